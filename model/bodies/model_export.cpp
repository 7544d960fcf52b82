/*
 * Runs the export of one body through two installed hooks, and turns a 2-D body into DXF line
 * entities. The command and the dialog talk through the shared File_Names state: the kind and the
 * proposed name go in, and the kind, filter, name and folder are read back once the hook returns.
 * The DXF conversion does not use the hooks; it gathers boundary segments as pairs of vertex
 * numbers, drops the unusable ones and then writes lines, while a body given as a corner list is
 * written directly.
 */
#include "model/bodies/model_export.h"

#include "model/shell/file_dialog_names.h"
#include "model/shell/recent_files.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

std::function<void()> Model_Export_Dialog_Hook;
Model_Export_Writer Writer;

// The label up to a zero character, without trailing blanks (a fixed field hands in its padding).
std::string_view Label_Text(std::string_view label) {
    // Without a zero character find gives npos, and the minimum then keeps the whole label.
    label = label.substr(0, std::min(label.find('\0'), label.size()));
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return label;
}

using Segment = std::pair<std::int32_t, std::int32_t>; // vertex numbers

// A body read from a file may count more than its arrays hold: only what they hold is read.
bool Vertex_Ok(const Model& m, std::int32_t v) {
    // Vertex numbers start at 1 with three coordinates each: a count of 100 over 270 stored values
    // accepts 1 to 90.
    return v >= 1 && v <= std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3);
}

// Edges in use that border at most one face.
void Edge_Segments(const Model& m, std::vector<Segment>& out) {
    const std::int32_t edges =
        std::min({m.E2.nEdge, m.E2.Type.Count(), m.E2.Edge.Count() / 2, m.E2.Face.Count() / 2});
    for (std::int32_t k = 1; k <= edges; ++k) {
        if (m.E2.Type(k) <= 0) continue;
        // Edge k keeps its two faces at 2k-1 and 2k, and 0 in the second slot means no second
        // face. Type 2 passes whatever that slot holds.
        if (m.E2.Type(k) != 2 && m.E2.Face(2 * k) != 0) continue;
        out.emplace_back(m.E2.Edge(2 * k - 1), m.E2.Edge(2 * k));
    }
}

// Calls side(a, b) for every side of the faces in use, in the order of the faces and their corners.
template <class Group, class Side> void For_Each_Side(const Group& g, Side side) {
    constexpr int C = Group::CORNERS;
    const std::int32_t faces = std::min({g.nFace, g.Type.Count(), g.Face.Count() / C});
    for (std::int32_t f = 1; f <= faces; ++f) {
        if (g.Type(f) <= 0) continue;
        // The modulo closes the face: with three corners, face 2 occupies slots 4 to 6 and gives
        // the sides 4-5, 5-6 and 6-4.
        for (int s = 0; s < C; ++s) side(g.Face(C * (f - 1) + 1 + s), g.Face(C * (f - 1) + 1 + (s + 1) % C));
    }
}

// Smaller number first, so that side 7-3 of one face and side 3-7 of its neighbour count as the
// same side.
Segment Key(std::int32_t a, std::int32_t b) { return {std::min(a, b), std::max(a, b)}; }

// Sides of the faces in use that no other face shares, in the order of the faces.
template <class Group> void Count_Sides(const Group& g, std::map<Segment, int>& count) {
    For_Each_Side(g, [&](std::int32_t a, std::int32_t b) { ++count[Key(a, b)]; });
}
template <class Group>
void Boundary_Sides(const Group& g, const std::map<Segment, int>& count, std::vector<Segment>& out) {
    For_Each_Side(g, [&](std::int32_t a, std::int32_t b) {
        // at() throws for a side that was never counted, so Count_Sides must have run over the
        // same group before. The segment keeps the direction of its face, not the sorted order of
        // the key.
        if (count.at(Key(a, b)) == 1) out.emplace_back(a, b);
    });
}

void Put_Line(DXF_Record& dxf, std::int32_t i, double x1, double y1, double x2, double y2) {
    // Line i starts after the values of the i-1 lines before it; Data itself counts from 1, hence
    // the +1 below.
    const std::int32_t o = Entity_Line_Stride * (i - 1);
    const double v[Entity_Line_Stride] = {x1, y1, 0.0, x2, y2, 0.0};
    for (int j = 0; j < Entity_Line_Stride; ++j) dxf.Line.Data(o + 1 + j) = v[j];
    dxf.Line.Used(i) = 0;
}

const Hook_Registration Set_Model_Export_Dialog_Hook_Registration(
    "Set_Model_Export_Dialog_Hook", [] { return static_cast<bool>(Model_Export_Dialog_Hook); },
    [] { Model_Export_Dialog_Hook = {}; });
} // namespace

void Set_Model_Export_Dialog_Hook(std::function<void()> hook) { Model_Export_Dialog_Hook = std::move(hook); }

namespace {
const Hook_Registration Set_Model_Export_Writer_Registration(
    "Set_Model_Export_Writer", [] { return static_cast<bool>(Writer); }, [] { Writer = {}; });
} // namespace

void Set_Model_Export_Writer(Model_Export_Writer writer) { Writer = std::move(writer); }

bool Model_Export_Command(const Model& model, std::string_view label, bool two_d) {
    const std::int32_t kind = two_d ? MODEL_EXPORT_KIND_2D : MODEL_EXPORT_KIND_3D;
    // A reference, so the path and the recent-file entry below see what the dialog changed in the
    // table.
    File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][kind];
    File_Names.File_Kind = kind;
    File_Name_Entry_Set(entry, Label_Text(label), std::string_view());
    // A missing dialog sets the same kind 0 that a cancelled one leaves, so one test covers both.
    if (Model_Export_Dialog_Hook)
        Model_Export_Dialog_Hook();
    else
        File_Names.File_Kind = 0;
    if (File_Names.File_Kind == 0) return false;

    const std::string path = File_Name_Entry_Path(entry);
    if (!Writer || !Writer(model, Label_Text(label), kind, File_Names_Filter, path)) return false;
    Recent_File_Add(entry.Name.View(), entry.Folder.View());
    return true;
}

void Model_To_DXF(const Model& model, DXF_Record& dxf) {
    // Released before anything else, so the early returns below leave no lines of an earlier body
    // behind.
    DXF_Free(dxf);

    std::vector<Segment> segments;
    bool corners = false;
    // The source is chosen by the counts alone: a body with edges does not fall back to its faces,
    // even when none of its edges qualifies.
    if (model.E2.nEdge > 0) {
        Edge_Segments(model, segments);
    } else if (model.T3.nFace > 0 || model.Q4.nFace > 0) {
        std::map<Segment, int> count;
        // Both groups are counted before either is collected. A side shared by a triangle and a
        // quadrilateral thus reaches 2 and is left out as interior.
        Count_Sides(model.T3, count);
        Count_Sides(model.Q4, count);
        Boundary_Sides(model.T3, count, segments);
        Boundary_Sides(model.Q4, count, segments);
    } else {
        corners = model.Line.nLine >= 2;
    }

    if (corners) {
        const std::int32_t n =
            std::min(model.Line.nLine, model.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE);
        if (n < 2) return;
        DXF_Resize_Line(dxf.Line, n);
        dxf.Line.nLine = n;
        const auto& c = model.Line.Line_Val;
        for (std::int32_t i = 1; i <= n; ++i) {
            // Next corner with wrap-around: for n = 4, corner 1 joins 2 and corner 4 joins 1.
            const std::int32_t j = i % n + 1;
            Put_Line(dxf, i, c(3 * i - 2), c(3 * i - 1), c(3 * j - 2), c(3 * j - 1));
        }
        return;
    }

    // Filtered before the record is sized, so that nLine equals the number of lines written and no
    // coordinate is read outside the array.
    std::erase_if(segments, [&](const Segment& s) {
        return !Vertex_Ok(model, s.first) || !Vertex_Ok(model, s.second);
    });
    const auto n = static_cast<std::int32_t>(segments.size());
    if (n == 0) return;
    DXF_Resize_Line(dxf.Line, n);
    dxf.Line.nLine = n;
    const auto& xyz = model.V3.XYZ;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t a = segments[i - 1].first;
        const std::int32_t b = segments[i - 1].second;
        Put_Line(dxf, i, xyz(3 * a - 2), xyz(3 * a - 1), xyz(3 * b - 2), xyz(3 * b - 1));
    }
}
