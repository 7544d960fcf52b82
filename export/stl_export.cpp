#include "export/stl_export.h"

#include "base/io_status.h"
#include "base/plane.h"
#include "base/plane_crossing.h"
#include "base/tess_region.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "export/export_frame.h"
#include "export/model_cut_common.h"
#include "export/table_geometry.h"
#include "export/table_text.h"
#include "export/table_zones.h"
#include "files/stl_texts.h"
#include "files/stl_write.h"
#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::size_t STL_EXPORT_CHUNK = std::size_t(1) << 20;
constexpr const char* STL_EXPORT_SOLID = "solid QUELM_2014_SP0";
constexpr const char* STL_EXPORT_END_SOLID = "endsolid QUELM_2014_SP0 ";
constexpr const char* STL_EXPORT_MODEL_CAPTION = "Model geometry, Writting...";

// The number of face k of a group when its corners are nodes of the body and it is in use; a face
// whose lists do not hold it or whose corner lies outside the body's nodes is not written.
template <class Group> bool Stl_Export_Face_In_Use(const Model& body, const Group& g, int k) {
    if (k > g.Type.Count() || g.Type(k) <= 0) return false;
    if (Group::CORNERS * static_cast<long long>(k) > g.Face.Count()) return false;
    for (int j = 1; j <= Group::CORNERS; ++j) {
        const int v = g.Face(Group::CORNERS * (k - 1) + j);
        if (v < 1 || v > body.V3.nXYZ) return false;
    }
    return true;
}

// The body's node count when its coordinate list holds them, else 0.
int Stl_Export_Nodes(const Model& body) {
    if (body.V3.nXYZ < 1 || 3LL * body.V3.nXYZ > body.V3.XYZ.Count()) return 0;
    return body.V3.nXYZ;
}

// The faces of a group whose type and normal lists hold them.
template <class Group> int Stl_Export_Faces(const Group& g) {
    return std::max(0, std::min(g.nFace, std::min(g.Type.Count(), g.Norm.Count() / 3)));
}

// Where the facets go: the lines or bytes of the file, handed to the file in chunks. A value that is
// no finite number refuses the file at the facet that holds it.
class Stl_Export_Facets {
public:
    Stl_Export_Facets(Table_Sink& sink, STL_Export_Form form) : sink_(sink), form_(form) {}

    void Facet(const double* normal, const double* a, const double* b, const double* c) {
        if (sink_.Error() != 0) return;
        ++facet_;
        const double* parts[4] = {normal, a, b, c};
        if (form_ == STL_Export_Form::Binary) {
            float v[4][3];
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (!Finite(parts[j][i], j, i)) return;
                    // -0 is written as 0: readers that compare the bytes of corners then meet it too.
                    v[j][i] = parts[j][i] == 0 ? 0.0f : static_cast<float>(parts[j][i]);
                }
            std::string& out = sink_.Line();
            const std::size_t at = out.size();
            out.resize(at + STL_BINARY_FACET_SIZE);
            STL_Put_Facet(out.data() + at, v[0], v[1], v[2], v[3]);
            sink_.End_Record();
            if (out.size() >= STL_EXPORT_CHUNK) sink_.Flush();
            return;
        }
        if (!Numbers("  facet normal", normal, 0)) return;
        Text("    outer loop");
        for (int j = 1; j <= 3; ++j)
            if (!Numbers("      vertex", parts[j], j)) return;
        Text("    endloop");
        Text("  endfacet");
    }

    void Text(std::string_view text) {
        sink_.Line() += text;
        sink_.End_Line();
    }

private:
    // Whether value `axis` of corner `corner` (0 the normal) of the facet is finite; else the file is
    // refused, naming the facet and the value.
    bool Finite(double value, int corner, int axis) {
        if (std::isfinite(value)) return true;
        return sink_.Finite(value, STL_Text(STL_TEXT_FACET, {std::to_string(facet_)}), [&] {
            const std::string letter(1, "xyz"[axis]);
            return corner > 0 ? STL_Text(STL_TEXT_COORDINATE, {std::to_string(corner), letter})
                              : STL_Text(STL_TEXT_NORMAL, {letter});
        });
    }

    bool Numbers(std::string_view keyword, const double* v, int corner) {
        std::string& line = sink_.Line();
        line += keyword;
        for (int i = 0; i < 3; ++i) {
            if (!Finite(v[i], corner, i)) return false;
            STL_Append_Real(line, v[i], 13, 22);
        }
        sink_.End_Line();
        return true;
    }

    Table_Sink& sink_;
    STL_Export_Form form_;
    long long facet_ = 0;
};

// The facets of an uncut body: its triangles in use, then two per quadrilateral in use.
long long Stl_Export_Solid_Facets(const Model& body) {
    if (Stl_Export_Nodes(body) == 0) return 0;
    long long n = 0;
    for (int k = 1; k <= Stl_Export_Faces(body.T3); ++k) n += Stl_Export_Face_In_Use(body, body.T3, k);
    for (int k = 1; k <= Stl_Export_Faces(body.Q4); ++k) n += 2 * Stl_Export_Face_In_Use(body, body.Q4, k);
    return n;
}

void Stl_Export_Solid(const Model& body, Stl_Export_Facets& out, const Table_Sink& sink, bool show_progress) {
    if (Stl_Export_Nodes(body) == 0) return;
    const double* xyz = body.V3.XYZ.At(1);
    auto node = [&](int v) { return xyz + 3 * (v - 1); };
    Progress_Steps progress;
    const int nt = Stl_Export_Faces(body.T3);
    for (int k = 1; k <= nt && sink.Error() == 0; ++k) {
        if (!Stl_Export_Face_In_Use(body, body.T3, k)) continue;
        const int* f = body.T3.Face.At(3 * k - 2);
        out.Facet(body.T3.Norm.At(3 * k - 2), node(f[0]), node(f[1]), node(f[2]));
        if (show_progress) progress.Show(100LL * k / nt);
    }
    const int nq = Stl_Export_Faces(body.Q4);
    for (int k = 1; k <= nq && sink.Error() == 0; ++k) {
        if (!Stl_Export_Face_In_Use(body, body.Q4, k)) continue;
        const int* f = body.Q4.Face.At(4 * k - 3);
        const double* normal = body.Q4.Norm.At(3 * k - 2);
        out.Facet(normal, node(f[0]), node(f[1]), node(f[2]));
        out.Facet(normal, node(f[0]), node(f[2]), node(f[3]));
        if (show_progress) progress.Show(100LL * k / nq);
    }
}

// A body prepared for a cut file: its working lists and, when they leave it open, the section faces
// it is closed with instead.
struct Stl_Export_Cut {
    bool Written = false; // false: the body has no nodes or no faces and gives nothing at all
    STL_Cut_Work Work;
    std::vector<int> Sections;
    long long Facets = 0;
};

// A point as the file holds it: the single precision of a binary file, or the 13 digits of an ASCII
// file's three fields.
struct Stl_Export_Place {
    float F[3];
    std::string Text;
};
Stl_Export_Place Stl_Export_Place_Of(STL_Export_Form form, const double* x) {
    Stl_Export_Place p;
    for (int i = 0; i < 3; ++i) {
        p.F[i] = x[i] == 0 ? 0.0f : static_cast<float>(x[i]);
        if (form == STL_Export_Form::Ascii) STL_Append_Real(p.Text, x[i], 13, 22);
    }
    return p;
}

// Whether a section face keeps three distinct corners in the file's numbers: one whose corners fall
// together there is left out, which leaves its neighbours meeting edge to edge.
bool Stl_Export_Shows(STL_Export_Form form, const double* a, const double* b, const double* c) {
    const Stl_Export_Place p[3] = {Stl_Export_Place_Of(form, a), Stl_Export_Place_Of(form, b),
                                   Stl_Export_Place_Of(form, c)};
    auto same = [&](int j, int k) {
        if (form == STL_Export_Form::Ascii) return p[j].Text == p[k].Text;
        return std::memcmp(p[j].F, p[k].F, sizeof p[j].F) == 0;
    };
    return !same(0, 1) && !same(1, 2) && !same(2, 0);
}

// The unit normal of a facet as its corners stand in single precision, in which readers of either
// form take them and work its normal out again; the corners' own where those give none.
void Stl_Export_Facet_Normal(const double* a, const double* b, const double* c, double* normal) {
    double f[3][3];
    const double* v[3] = {a, b, c};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) f[j][i] = Single_Of_R8(v[j][i]);
    const double e1[3] = {f[1][0] - f[0][0], f[1][1] - f[0][1], f[1][2] - f[0][2]};
    const double e2[3] = {f[2][0] - f[0][0], f[2][1] - f[0][1], f[2][2] - f[0][2]};
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                         e1[0] * e2[1] - e1[1] * e2[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length > 0 && std::isfinite(length)) {
        for (int i = 0; i < 3; ++i) normal[i] = n[i] / length;
        return;
    }
    Tri_Unit_Normal(a, b, c, normal);
}

const double* Stl_Export_Work_Node(const STL_Cut_Work& w, int t, int j) {
    return w.XYZ.At(3 * w.Tri(3 * t - 3 + j) - 2);
}

const double* Stl_Export_Section_Node(const CUT_Section& s, int k, int j) {
    return s.V3.XYZ.At(3 * s.T3.Node(3 * k - 3 + j) - 2);
}

void Stl_Export_Prepare_Cut(const STL_Export_Body& entry, const STL_Cut_Plane& plane, STL_Export_Form form,
                            Stl_Export_Cut& cut) {
    const Model& body = *entry.Body;
    if (Stl_Export_Nodes(body) == 0 || (body.T3.nFace < 1 && body.Q4.nFace < 1)) return;
    cut.Written = true;
    const STL_Cut_Work& w = cut.Work;
    STL_Cut_Body(body, plane, form, cut.Work);
    for (int t = 1; t <= w.nTri; ++t) cut.Facets += w.Tag(t) > 0;
    const CUT_Section* s = entry.Section;
    if (!s || w.Capped) return;
    const int nodes = std::min(s->V3.nXYZ, s->V3.XYZ.Count() / 3);
    const int faces =
        std::min(s->T3.nFace, std::min({s->T3.Type.Count(), s->T3.Node.Count() / 3, s->T3.Norm.Count() / 3}));
    for (int k = 1; k <= faces; ++k) {
        if (s->T3.Type(k) <= 0) continue;
        const int* f = s->T3.Node.At(3 * k - 2);
        if (std::any_of(f, f + 3, [&](int v) { return v < 1 || v > nodes; })) continue;
        if (!Stl_Export_Shows(form, Stl_Export_Section_Node(*s, k, 1), Stl_Export_Section_Node(*s, k, 2),
                              Stl_Export_Section_Node(*s, k, 3)))
            continue;
        cut.Sections.push_back(k);
    }
    cut.Facets += static_cast<long long>(cut.Sections.size());
}

void Stl_Export_Cut_Solid(const STL_Export_Body& entry, const Stl_Export_Cut& cut, Stl_Export_Facets& out,
                          const Table_Sink& sink) {
    const STL_Cut_Work& w = cut.Work;
    for (int t = 1; t <= w.nTri && sink.Error() == 0; ++t) {
        if (w.Tag(t) <= 0) continue;
        // Written from the corner at its widest angle (opposite its longest side): a reader that works
        // the normal out from the sides at the first corner then takes the two that are furthest from
        // parallel, which keeps a needle's normal in single precision.
        const double* v[3] = {Stl_Export_Work_Node(w, t, 1), Stl_Export_Work_Node(w, t, 2),
                              Stl_Export_Work_Node(w, t, 3)};
        double side[3];
        for (int j = 0; j < 3; ++j) Vec_Dist2_R8(v[(j + 1) % 3], v[(j + 2) % 3], side[j], 3);
        const int first = side[0] >= side[1] && side[0] >= side[2] ? 0 : (side[1] >= side[2] ? 1 : 2);
        const double* a = v[first];
        const double* b = v[(first + 1) % 3];
        const double* c = v[(first + 2) % 3];
        double normal[3];
        Stl_Export_Facet_Normal(a, b, c, normal);
        out.Facet(normal, a, b, c);
    }
    const CUT_Section* s = entry.Section;
    for (int k : cut.Sections) {
        if (sink.Error() != 0) return;
        out.Facet(s->T3.Norm.At(3 * k - 2), Stl_Export_Section_Node(*s, k, 1),
                  Stl_Export_Section_Node(*s, k, 2), Stl_Export_Section_Node(*s, k, 3));
    }
}

// Body `number` of `bodies` (counted `count`) unless it lies outside them or `hidden` is set.
void Stl_Export_Add(std::vector<STL_Export_Body>& list, const Model_Array& bodies, int count, int number,
                    const char* prefix, const char* caption, bool hidden) {
    if (number < 1 || number > std::min(count, bodies.Count())) return;
    const Model& body = bodies(number);
    if (hidden || Model_Is_Hidden(body)) return;
    STL_Export_Body entry;
    entry.Body = &body;
    entry.Name = Zone_Name(prefix, number);
    entry.Caption = caption;
    list.push_back(std::move(entry));
}

// A project or pre-processing body of tree kind `kind` (30 to 41) from the three arrays given.
void Stl_Export_Add_Of_Kind(std::vector<STL_Export_Body>& list, std::int32_t kind, std::int32_t number,
                            bool hidden, const Model_Array& wpcs, int n_wpcs, const Model_Array& udie,
                            int n_udie, const Model_Array& ldie, int n_ldie) {
    if (kind >= 30 && kind <= 33)
        Stl_Export_Add(list, wpcs, n_wpcs, number, "Workpiece_", TABLE_WORKPIECE_CAPTION, hidden);
    else if (kind >= 34 && kind <= 37)
        Stl_Export_Add(list, udie, n_udie, number, "Upper_Die_", TABLE_UPPER_DIE_CAPTION, hidden);
    else if (kind >= 38 && kind <= 41)
        Stl_Export_Add(list, ldie, n_ldie, number, "Lower_Die_", TABLE_LOWER_DIE_CAPTION, hidden);
}

// The section record of body `number` of one of the module's arrays, or nullptr.
const CUT_Section* Stl_Export_Section(const CUT_Section_Array& sections, int count, int number) {
    if (number < 1 || number > std::min(count, sections.Upper()) || number < sections.Lower()) return nullptr;
    return &sections(number);
}

// Grows the working node lists to hold `n` nodes, keeping them.
void Stl_Cut_Room_Nodes(STL_Cut_Work& w, int n) {
    if (n <= w.kNode) return;
    w.kNode = std::max(n + 1000, 2 * w.kNode);
    w.XYZ.Resize(3 * w.kNode);
    w.Side.Resize(w.kNode);
}

void Stl_Cut_Room_Triangles(STL_Cut_Work& w, int n) {
    if (n <= w.kTri) return;
    w.kTri = std::max(n + 1000, 2 * w.kTri);
    w.Tri.Resize(3 * w.kTri);
    w.Tag.Resize(w.kTri);
}

} // namespace

STL_Export_Form STL_Export_Chosen_Form() {
    return File_Names_Filter == 1 ? STL_Export_Form::Ascii : STL_Export_Form::Binary;
}

STL_Cut_Plane STL_Cut_Plane_Of_View() {
    STL_Cut_Plane plane;
    for (int i = 0; i < 3; ++i) {
        plane.Normal[i] = PST.Cut.Plane[i];
        plane.Point[i] = PST.Cut.Plane[4 + i];
    }
    return plane;
}

bool STL_Export_Window_Bodies(std::int32_t window_id, std::vector<STL_Export_Body>& bodies, bool& cut) {
    bodies.clear();
    cut = false;
    const Window_View* window = MODL_Cut_Window(window_id);
    if (!window) return false;
    switch (window->Kind) {
    case MDI_KIND_PROJECT:
        Stl_Export_Add_Of_Kind(bodies, window->Sub_Kind, window->Index, false, PRJ.WPCS, PRJ.nWPCS, PRJ.UDIE,
                               PRJ.nUDIE, PRJ.LDIE, PRJ.nLDIE);
        return true;
    case MDI_KIND_WORKSPACE:
        if (window->Sub_Kind >= 30 && window->Sub_Kind <= 33)
            Stl_Export_Add(bodies, WSP.Model, WSP.nModel, window->Index, "Model_", STL_EXPORT_MODEL_CAPTION,
                           false);
        return true;
    case MDI_KIND_PREPROCESSING: {
        const std::int32_t stage = window->Index;
        if (stage < 1 || stage > PRE.nPROC || stage > PRE.PROC.Upper() || stage < PRE.PROC.Lower())
            return true;
        const PROC& entry = PRE.PROC(stage);
        const int models = std::min<int>(entry.nMODL, entry.Models.Upper());
        for (int u = entry.Models.Lower(); u <= models; ++u) {
            const PRE_Stage_Model& model = entry.Models(u);
            Stl_Export_Add_Of_Kind(bodies, model.Kind, model.Index, Model_Word_Low(model.Display_Word) < 0,
                                   PRE.WPCS, PRE.nWPCS, PRE.UDIE, PRE.nUDIE, PRE.LDIE, PRE.nLDIE);
        }
        return true;
    }
    case MDI_KIND_POSTPROCESSING: {
        cut = MODL_Cut_Mode() == 1;
        struct Kind_Of_Bodies {
            const Model_Array& Bodies;
            int Count;
            const CUT_Section_Array& Sections;
            int Cut_Count;
            const char* Prefix;
            const char* Caption;
        };
        const Kind_Of_Bodies kinds[3] = {
            {PST.WPCS, PST.nWPCS, CUT.WPCS, CUT.nWPCS, "Workpiece_", TABLE_WORKPIECE_CAPTION},
            {PST.UDIE, PST.nUDIE, CUT.UDIE, CUT.nUDIE, "Upper_Die_", TABLE_UPPER_DIE_CAPTION},
            {PST.LDIE, PST.nLDIE, CUT.LDIE, CUT.nLDIE, "Lower_Die_", TABLE_LOWER_DIE_CAPTION},
        };
        for (const Kind_Of_Bodies& kind : kinds)
            for (int i = 1; i <= std::min(kind.Count, kind.Bodies.Count()); ++i) {
                const std::size_t before = bodies.size();
                Stl_Export_Add(bodies, kind.Bodies, kind.Count, i, kind.Prefix, kind.Caption, false);
                if (cut && bodies.size() > before)
                    bodies.back().Section = Stl_Export_Section(kind.Sections, kind.Cut_Count, i);
            }
        return true;
    }
    default:
        return false;
    }
}

long long STL_Export_Write(Table_Sink& sink, STL_Export_Form form, const std::vector<STL_Export_Body>& bodies,
                           const STL_Cut_Plane* plane, bool show_progress) {
    // A cut file's bodies are cut first: the binary count comes before every facet.
    std::vector<Stl_Export_Cut> cuts(plane ? bodies.size() : 0);
    for (std::size_t i = 0; i < cuts.size(); ++i) Stl_Export_Prepare_Cut(bodies[i], *plane, form, cuts[i]);
    // The facets of each body: a body without one gives no solid in either form.
    std::vector<long long> facets(bodies.size());
    long long total = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        facets[i] = plane ? cuts[i].Facets : Stl_Export_Solid_Facets(*bodies[i].Body);
        total += facets[i];
    }
    if (total == 0) return 0;

    Stl_Export_Facets out(sink, form);
    if (form == STL_Export_Form::Binary) {
        if (total > std::numeric_limits<std::uint32_t>::max()) {
            sink.Fail(EOVERFLOW);
            return total;
        }
        std::string& head = sink.Line();
        head.append("QUELM_2014_SP0");
        head.resize(STL_BINARY_HEADER_SIZE + 4, ' ');
        STL_Put_Facet_Count(head.data() + STL_BINARY_HEADER_SIZE, static_cast<std::uint32_t>(total));
    }
    for (std::size_t i = 0; i < bodies.size() && sink.Error() == 0; ++i) {
        const STL_Export_Body& entry = bodies[i];
        if (facets[i] == 0) continue;
        if (show_progress) Set_Progress(999, entry.Caption);
        if (form == STL_Export_Form::Ascii) out.Text(std::string(STL_EXPORT_SOLID) + entry.Name);
        if (plane)
            Stl_Export_Cut_Solid(entry, cuts[i], out, sink);
        else
            Stl_Export_Solid(*entry.Body, out, sink, show_progress);
        if (form == STL_Export_Form::Ascii && sink.Error() == 0)
            out.Text(std::string(STL_EXPORT_END_SOLID) + entry.Name);
        if (show_progress) Set_Progress(PROGRESS_CLOSE);
    }
    return total;
}

bool STL_Export_File(const std::string& path, STL_Export_Form form,
                     const std::vector<STL_Export_Body>& bodies, const STL_Cut_Plane* plane,
                     bool show_progress, const char* caption) {
    return Export_Write_Table_File(path, caption, "STL", [&](Table_Sink& sink) {
        Export_Held held;
        held.Anything = STL_Export_Write(sink, form, bodies, plane, show_progress) > 0;
        held.Lacking = plane ? Export_Nothing::STL_Cut : Export_Nothing::STL_Bodies;
        return held;
    });
}

bool STL_Export_Window(const std::string& path, STL_Export_Form form, std::int32_t window_id,
                       bool show_progress) {
    std::vector<STL_Export_Body> bodies;
    bool cut = false;
    if (!STL_Export_Window_Bodies(window_id, bodies, cut)) return false;
    const STL_Cut_Plane plane = STL_Cut_Plane_Of_View();
    return STL_Export_File(path, form, bodies, cut ? &plane : nullptr, show_progress);
}

std::string STL_Export_Format_Real(double value) {
    std::string s;
    STL_Append_Real(s, value, 13, 22);
    return s;
}

namespace {

std::uint64_t Stl_Cut_Key(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

// The unit of the last place of a single precision number of magnitude m.
double Stl_Cut_Single_Unit(double m) {
    const float f = static_cast<float>(std::fabs(m));
    if (!(f > 0) || !std::isfinite(f)) return 0;
    return static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - f;
}

struct Stl_Cut_Single_Point {
    std::uint32_t Bits[3];
    bool operator==(const Stl_Cut_Single_Point& o) const {
        return Bits[0] == o.Bits[0] && Bits[1] == o.Bits[1] && Bits[2] == o.Bits[2];
    }
};
struct Stl_Cut_Single_Hash {
    std::size_t operator()(const Stl_Cut_Single_Point& p) const {
        return (static_cast<std::size_t>(p.Bits[0]) * 0x9E3779B97F4A7C15ull) ^
               (static_cast<std::size_t>(p.Bits[1]) * 0xC2B2AE3D27D4EB4Full) ^ p.Bits[2];
    }
};

// Makes the nodes on the plane of the kept triangles `touching` (those with a corner on the plane)
// that one point of the file stands for one node, the class's smallest: the single precision point of
// either form, and in an ASCII file also the 13-digit text. (A node off the plane lies further than the
// band from every node on it, so from every crossing too, and nodes off the plane are the body's own.)
// Those triangles take the classes' nodes; one left with two corners of one node is dropped.
void Stl_Cut_Join(STL_Cut_Work& w, STL_Export_Form form, const std::vector<int>& touching) {
    std::vector<int> nodes;
    for (int t : touching)
        for (int j = 0; j < 3; ++j) {
            const int v = w.Tri(3 * t - 2 + j);
            if (w.Side(v) == 0) nodes.push_back(v);
        }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    // Classes over the positions in `nodes`, each led by its smallest.
    std::vector<std::size_t> up(nodes.size());
    std::iota(up.begin(), up.end(), std::size_t(0));
    auto find = [&](std::size_t k) {
        while (up[k] != k) k = up[k] = up[up[k]];
        return k;
    };
    bool joined = false;
    auto unite = [&](std::size_t a, std::size_t b) {
        a = find(a), b = find(b);
        if (a == b) return;
        up[std::max(a, b)] = std::min(a, b);
        joined = true;
    };
    std::unordered_map<Stl_Cut_Single_Point, std::size_t, Stl_Cut_Single_Hash> singles;
    std::unordered_map<std::string, std::size_t> texts;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const double* x = w.XYZ.At(3 * nodes[k] - 2);
        Stl_Cut_Single_Point key;
        for (int i = 0; i < 3; ++i) {
            const float f = x[i] == 0 ? 0.0f : static_cast<float>(x[i]);
            std::memcpy(&key.Bits[i], &f, sizeof f);
        }
        const auto [at, fresh] = singles.emplace(key, k);
        if (!fresh) unite(at->second, k);
        if (form != STL_Export_Form::Ascii) continue;
        std::string text;
        for (int i = 0; i < 3; ++i) STL_Append_Real(text, x[i], 13, 22);
        const auto [same, new_text] = texts.emplace(std::move(text), k);
        if (!new_text) unite(same->second, k);
    }
    if (!joined) return;
    for (int t : touching) {
        int* c = w.Tri.At(3 * t - 2);
        for (int j = 0; j < 3; ++j)
            if (w.Side(c[j]) == 0) {
                const auto at = std::lower_bound(nodes.begin(), nodes.end(), c[j]);
                c[j] = nodes[find(static_cast<std::size_t>(at - nodes.begin()))];
            }
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) w.Tag(t) = -1;
    }
}

// Closes the kept faces with a cap: their open edges in the plane, reversed, chained into loops and
// triangulated in the plane's coordinates (seen from the removed side). The cap's triangles are
// appended to the working list. False when the edges do not close into loops (an open surface cut
// across its border) or the loops give no cap: nothing is appended then.
bool Stl_Cut_Close(STL_Cut_Work& w, const Plane& p, std::vector<std::pair<int, int>> open) {
    std::sort(open.begin(), open.end());
    struct Edge {
        int From, To;
        bool Used;
    };
    std::vector<Edge> edges;
    std::unordered_map<int, std::vector<std::size_t>> out;
    std::unordered_map<int, int> local;
    std::vector<double> xy;
    for (const auto& [a, b] : open) {
        out[b].push_back(edges.size());
        edges.push_back({b, a, false});
        for (int v : {a, b})
            if (local.emplace(v, static_cast<int>(local.size())).second) {
                double u, t;
                Plane_To_UV(w.XYZ.At(3 * v - 2), p, u, t);
                xy.push_back(u);
                xy.push_back(-t);
            }
    }
    auto x_of = [&](int v) { return xy[2 * static_cast<std::size_t>(local.at(v))]; };
    auto y_of = [&](int v) { return xy[2 * static_cast<std::size_t>(local.at(v)) + 1]; };

    // Loops: where several meet at a node, the sharpest right turn keeps each of them simple. Every
    // node has as many edges in as out on a closed surface, so each walk comes back to its start.
    std::vector<std::vector<int>> loops;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].Used) continue;
        edges[start].Used = true;
        std::vector<int> loop{edges[start].From};
        int from = edges[start].From, at = edges[start].To;
        while (at != loop.front()) {
            if (loop.size() > edges.size()) return false;
            loop.push_back(at);
            const auto it = out.find(at);
            std::size_t best = edges.size();
            double best_angle = 0;
            if (it != out.end())
                for (std::size_t e : it->second) {
                    if (edges[e].Used) continue;
                    const double ix = x_of(at) - x_of(from), iy = y_of(at) - y_of(from);
                    const double ox = x_of(edges[e].To) - x_of(at), oy = y_of(edges[e].To) - y_of(at);
                    const double angle = std::atan2(ix * oy - iy * ox, ix * ox + iy * oy);
                    if (best == edges.size() || angle < best_angle) best = e, best_angle = angle;
                }
            if (best == edges.size()) return false;
            edges[best].Used = true;
            from = at;
            at = edges[best].To;
        }
        for (int& v : loop) v = local.at(v);
        loops.push_back(std::move(loop));
    }
    std::vector<int> cap;
    if (!Tess_Region(xy, loops, cap)) return false;
    std::vector<int> node(local.size());
    for (const auto& [v, k] : local) node[static_cast<std::size_t>(k)] = v;
    for (std::size_t k = 0; k + 2 < cap.size(); k += 3) {
        Stl_Cut_Room_Triangles(w, w.nTri + 1);
        ++w.nTri;
        for (int j = 0; j < 3; ++j) w.Tri(3 * w.nTri - 2 + j) = node[static_cast<std::size_t>(cap[k + j])];
        w.Tag(w.nTri) = 1;
        ++w.nCap;
    }
    return true;
}

// Twice the area of the space triangle of nodes a, b, c.
double Stl_Cut_Twice_Area(const STL_Cut_Work& w, int a, int b, int c) {
    double area;
    Tri_Double_Area_3D(w.XYZ.At(3 * a - 2), w.XYZ.At(3 * b - 2), w.XYZ.At(3 * c - 2), area);
    return area;
}

// A facet's doubled area vector from its corners as the file holds them (single precision, in which
// readers of either form take them), and its perimeter there; with `longest` also its longest side.
double Stl_Cut_Stored_Normal(const STL_Cut_Work& w, const int* c, double* n, double* longest = nullptr) {
    double f[3][3];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) f[j][i] = Single_Of_R8(w.XYZ(3 * c[j] - 2 + i));
    double e[3][3];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) e[j][i] = f[(j + 1) % 3][i] - f[j][i];
    // (second - first) x (third - first): the facet's turn gives its direction.
    n[0] = e[2][1] * e[0][2] - e[2][2] * e[0][1];
    n[1] = e[2][2] * e[0][0] - e[2][0] * e[0][2];
    n[2] = e[2][0] * e[0][1] - e[2][1] * e[0][0];
    double perimeter = 0;
    for (const auto& side : e) {
        const double length = std::sqrt(side[0] * side[0] + side[1] * side[1] + side[2] * side[2]);
        perimeter += length;
        if (longest) *longest = std::max(*longest, length);
    }
    return perimeter;
}

// Merges away the kept facets whose normal the file's numbers cannot tell: moving each corner by one
// unit of the last place of single precision (in which readers of either form take the numbers) can
// turn the normal of a facet whose doubled area is at most STL_CUT_ORIENT_UNITS such units times its
// perimeter by a sixteenth of a radian or more. A short side of such a facet (a few of those units,
// as a cut a few bands past a node layer leaves them) is merged into one node: the facet and its
// neighbour across the side drop out and the surface stays closed. The node that stays lies on the
// plane when one of the two does, so that the cap stays in it. A merge is made only where every facet
// that moves keeps its plane to the last place of the ASCII form's digits (along an edge of the body
// or within a flat face), so the shape and the volume stay as the file's numbers hold them; a facet
// small enough to go whole or flat in the file's numbers, where no such merge is found, also by one
// that moves them off their planes by no more than half a unit of single precision (what the file's
// numbers round anyway). None is made where it would fold a facet over or join two parts of the
// surface that touch only there. A sliver across a long side keeps its normal and stays.
constexpr double STL_CUT_ORIENT_UNITS = 16;

void Stl_Cut_Merge_Unoriented(STL_Cut_Work& w, double magnitude) {
    const double unit = Stl_Cut_Single_Unit(magnitude);
    const double digits = 1e-12 * magnitude, held = unit / 2;
    if (!(unit > 0)) return;
    std::vector<std::vector<int>> at(static_cast<std::size_t>(w.nNode) + 1);
    for (int t = 1; t <= w.nTri; ++t)
        if (w.Tag(t) > 0)
            for (int j = 0; j < 3; ++j) at[static_cast<std::size_t>(w.Tri(3 * t - 3 + j + 1))].push_back(t);
    auto told_corners = [&](const int* c) {
        double n[3];
        const double perimeter = Stl_Cut_Stored_Normal(w, c, n);
        return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) > STL_CUT_ORIENT_UNITS * unit * perimeter;
    };
    auto told = [&](int t) { return told_corners(w.Tri.At(3 * t - 2)); };
    auto has = [&](int t, int v) {
        const int* c = w.Tri.At(3 * t - 2);
        return c[0] == v || c[1] == v || c[2] == v;
    };
    // How far merging node `gone` into `kept` moves it off the planes of its facets that stay, and with
    // `apply` the merge; nothing, with nothing changed, when the merge cannot be made.
    auto merge = [&](int kept, int gone, double limit, bool apply) -> std::optional<double> {
        std::vector<int> shared, moved;
        for (int t : at[static_cast<std::size_t>(gone)]) (has(t, kept) ? shared : moved).push_back(t);
        if (shared.size() != 2) return std::nullopt;
        // The two parts meet only across the merged side: no other node is a neighbour of both.
        std::vector<int> around_kept, around_gone, opposite;
        for (int t : at[static_cast<std::size_t>(kept)])
            for (int j = 0; j < 3; ++j) around_kept.push_back(w.Tri(3 * t - 2 + j));
        for (int t : moved)
            for (int j = 0; j < 3; ++j) around_gone.push_back(w.Tri(3 * t - 2 + j));
        for (int t : shared)
            for (int j = 0; j < 3; ++j)
                if (const int v = w.Tri(3 * t - 2 + j); v != kept && v != gone) opposite.push_back(v);
        for (auto* list : {&around_kept, &around_gone, &opposite}) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        std::vector<int> both;
        std::set_intersection(around_kept.begin(), around_kept.end(), around_gone.begin(), around_gone.end(),
                              std::back_inserter(both));
        both.erase(std::remove_if(both.begin(), both.end(),
                                  [&](int v) {
                                      return v == kept || v == gone ||
                                             std::binary_search(opposite.begin(), opposite.end(), v);
                                  }),
                   both.end());
        if (!both.empty()) return std::nullopt;
        // No facet that moves turns over; how far the node moves off the planes of the facets that move.
        const double* to = w.XYZ.At(3 * kept - 2);
        const double* from = w.XYZ.At(3 * gone - 2);
        const double step[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
        double off = 0;
        for (int t : moved) {
            const int* c = w.Tri.At(3 * t - 2);
            const double* x[3];
            for (int j = 0; j < 3; ++j) x[j] = w.XYZ.At(3 * c[j] - 2);
            double before[3], after[3];
            Tri_Normal_R8(x[0], x[1], x[2], before);
            for (int j = 0; j < 3; ++j)
                if (c[j] == gone) x[j] = to;
            Tri_Normal_R8(x[0], x[1], x[2], after);
            double along, length;
            Vec_Dot_R8(before, after, along, 3);
            if (!(along > 0)) return std::nullopt;
            Vec_Dot_R8(before, before, length, 3);
            Vec_Dot_R8(before, step, along, 3);
            off = std::max(off, std::fabs(along) / std::sqrt(length));
        }
        if (off > limit) return std::nullopt;
        // Nor where a facet that moves would come to lie on the corners of one round `kept`: the two would
        // close a piece of no volume (all a tetrahedron keeps of itself after the merge).
        for (int t : moved) {
            int c[3];
            std::copy(w.Tri.At(3 * t - 2), w.Tri.At(3 * t - 2) + 3, c);
            std::replace(c, c + 3, gone, kept);
            std::sort(c, c + 3);
            for (int u : at[static_cast<std::size_t>(kept)]) {
                int d[3];
                std::copy(w.Tri.At(3 * u - 2), w.Tri.At(3 * u - 2) + 3, d);
                std::sort(d, d + 3);
                if (std::equal(c, c + 3, d)) return std::nullopt;
            }
        }
        if (!apply) return off;
        for (int t : shared) w.Tag(t) = -1;
        for (int t : moved) {
            int* c = w.Tri.At(3 * t - 2);
            for (int j = 0; j < 3; ++j)
                if (c[j] == gone) c[j] = kept;
        }
        auto& list = at[static_cast<std::size_t>(kept)];
        list.erase(std::remove_if(list.begin(), list.end(), [&](int t) { return w.Tag(t) <= 0; }),
                   list.end());
        list.insert(list.end(), moved.begin(), moved.end());
        for (int v : opposite) {
            auto& l = at[static_cast<std::size_t>(v)];
            l.erase(std::remove_if(l.begin(), l.end(), [&](int t) { return w.Tag(t) <= 0; }), l.end());
        }
        at[static_cast<std::size_t>(gone)].clear();
        return off;
    };
    // A facet whose every side is within four times the units of the test is small enough to go whole.
    const double reach = 4 * STL_CUT_ORIENT_UNITS * unit;
    // A facet whose corners the file holds in a row or within a unit of it (a needle no merge takes,
    // such as three corners of the cap along one side of the body), so that it cannot tell which way
    // the facet faces: its longest side is turned over to the far corner of the facet across it. No node
    // moves, and the two facets that stand for the pair lie off the pair's surface by no more than the flat
    // corner lies off that side. Made only where neither folds over the neighbour's surface, each is told or
    // at least not flat in the file's numbers and facing as the pair did there, and the new side is none
    // already.
    auto flip = [&](int t) {
        int* c = w.Tri.At(3 * t - 2);
        double length[3];
        for (int j = 0; j < 3; ++j)
            Vec_Dist2_R8(w.XYZ.At(3 * c[j] - 2), w.XYZ.At(3 * c[(j + 1) % 3] - 2), length[j], 3);
        const int j = static_cast<int>(std::max_element(length, length + 3) - length);
        const int a = c[j], b = c[(j + 1) % 3], far = c[(j + 2) % 3];
        int across = 0;
        for (int u : at[static_cast<std::size_t>(a)]) {
            if (u == t || !has(u, b)) continue;
            if (across != 0) return false; // more than two facets on the side
            across = u;
        }
        if (across == 0) return false;
        int* o = w.Tri.At(3 * across - 2);
        int k = 0;
        while (k < 3 && !(o[k] == b && o[(k + 1) % 3] == a)) ++k;
        if (k == 3) return false; // the neighbour runs the side the same way: no surface to turn in
        const int near = o[(k + 2) % 3];
        for (int u : at[static_cast<std::size_t>(far)])
            if (has(u, near)) return false;
        double n[3], n1[3], n2[3], along1, along2;
        Tri_Normal_R8(w.XYZ.At(3 * b - 2), w.XYZ.At(3 * a - 2), w.XYZ.At(3 * near - 2), n);
        Tri_Normal_R8(w.XYZ.At(3 * a - 2), w.XYZ.At(3 * near - 2), w.XYZ.At(3 * far - 2), n1);
        Tri_Normal_R8(w.XYZ.At(3 * near - 2), w.XYZ.At(3 * b - 2), w.XYZ.At(3 * far - 2), n2);
        Vec_Dot_R8(n, n1, along1, 3);
        Vec_Dot_R8(n, n2, along2, 3);
        if (!(along1 > 0 && along2 > 0)) return false;
        auto standing = [&](const int* corners) {
            if (told_corners(corners)) return true;
            double m[3];
            Stl_Cut_Stored_Normal(w, corners, m);
            return m[0] * n[0] + m[1] * n[1] + m[2] * n[2] > 0;
        };
        const int first[3] = {a, near, far}, second[3] = {near, b, far};
        if (!standing(first) || !standing(second)) return false;
        std::copy(first, first + 3, c);
        std::copy(second, second + 3, o);
        auto drop = [&](int v, int u) {
            auto& l = at[static_cast<std::size_t>(v)];
            l.erase(std::remove(l.begin(), l.end(), u), l.end());
        };
        drop(a, across);
        drop(b, t);
        at[static_cast<std::size_t>(far)].push_back(across);
        at[static_cast<std::size_t>(near)].push_back(t);
        return true;
    };
    // The facets not told; the merge made first is the one of them all that moves its node least off the
    // planes of its facets: one along an edge of the body or within a face goes before one across it,
    // which keeps the shape and the volume.
    auto merge_all = [&] {
        bool merged = false;
        std::vector<int> open;
        for (int t = 1; t <= w.nTri; ++t)
            if (w.Tag(t) > 0 && !told(t)) open.push_back(t);
        while (!open.empty()) {
            int kept = 0, gone = 0;
            double least = 0, allowed = 0;
            std::vector<int> still;
            for (int t : open) {
                if (w.Tag(t) <= 0 || told(t)) continue;
                const int c[3] = {w.Tri(3 * t - 2), w.Tri(3 * t - 1), w.Tri(3 * t)};
                double length[3];
                for (int j = 0; j < 3; ++j)
                    Vec_Dist2_R8(w.XYZ.At(3 * c[j] - 2), w.XYZ.At(3 * c[(j + 1) % 3] - 2), length[j], 3);
                // Where no merge keeps the planes to the digits: a facet small enough to go whole goes by
                // one that moves the facets round it off their planes by no more than its own sides are
                // long (the file cannot tell it from a point), one whose corners the file holds in a row
                // by one that moves them no more than the file's single precision rounds them.
                double n[3];
                Stl_Cut_Stored_Normal(w, c, n);
                const bool tiny = std::max({length[0], length[1], length[2]}) <= reach * reach;
                const bool flat = n[0] == 0 && n[1] == 0 && n[2] == 0;
                const double limit = tiny ? reach : flat ? held : digits;
                bool short_side = false;
                for (int j = 0; j < 3; ++j) {
                    const int a = c[j], b = c[(j + 1) % 3];
                    // Only a side as short as the band of such facets: a sliver across a long side stays.
                    if (length[j] > reach * reach) continue;
                    short_side = true;
                    for (auto [k, g] : {std::pair{a, b}, std::pair{b, a}}) {
                        if (w.Side(k) != 0 && w.Side(g) == 0) continue;
                        const std::optional<double> change = merge(k, g, limit, false);
                        if (change && (kept == 0 || std::fabs(*change) < least))
                            kept = k, gone = g, least = std::fabs(*change), allowed = limit;
                    }
                }
                if (short_side) still.push_back(t);
            }
            open = std::move(still);
            if (kept == 0) break;
            merged = true;
            merge(kept, gone, allowed, true);
            for (int u : at[static_cast<std::size_t>(kept)])
                if (std::find(open.begin(), open.end(), u) == open.end() && !told(u)) open.push_back(u);
        }
        return merged;
    };
    // Merges leave facets flat in the file's numbers that flips take away, and flips facets that merges
    // do; a few rounds settle them.
    merge_all();
    for (int round = 0; round < 4; ++round) {
        bool flipped = false;
        for (int t = 1; t <= w.nTri; ++t) {
            if (w.Tag(t) <= 0 || told(t)) continue;
            double n[3], longest = 0;
            Stl_Cut_Stored_Normal(w, w.Tri.At(3 * t - 2), n, &longest);
            if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) <= unit * longest && flip(t))
                flipped = true;
        }
        if (!flipped || !merge_all()) break;
    }
    // A closed piece none of whose facets the numbers can orient (a corner of the body cut off a few
    // units from its tip) holds less than the file can tell: it goes whole, and no piece is left open.
    std::vector<int> up(static_cast<std::size_t>(w.nTri) + 1);
    std::iota(up.begin(), up.end(), 0);
    auto find = [&](int k) {
        while (up[static_cast<std::size_t>(k)] != k)
            k = up[static_cast<std::size_t>(k)] =
                up[static_cast<std::size_t>(up[static_cast<std::size_t>(k)])];
        return k;
    };
    std::unordered_map<std::uint64_t, int> side_of;
    for (int t = 1; t <= w.nTri; ++t) {
        if (w.Tag(t) <= 0) continue;
        for (int j = 0; j < 3; ++j) {
            const int a = w.Tri(3 * t - 2 + j), b = w.Tri(3 * t - 2 + (j + 1) % 3);
            const auto [it, fresh] = side_of.emplace(Stl_Cut_Key(std::min(a, b), std::max(a, b)), t);
            if (!fresh) up[static_cast<std::size_t>(find(t))] = find(it->second);
        }
    }
    std::vector<char> oriented(static_cast<std::size_t>(w.nTri) + 1, 0);
    for (int t = 1; t <= w.nTri; ++t)
        if (w.Tag(t) > 0 && told(t)) oriented[static_cast<std::size_t>(find(t))] = 1;
    for (int t = 1; t <= w.nTri; ++t)
        if (w.Tag(t) > 0 && !oriented[static_cast<std::size_t>(find(t))]) w.Tag(t) = -1;
}

} // namespace

void STL_Cut_Body(const Model& body, const STL_Cut_Plane& plane, STL_Export_Form form, STL_Cut_Work& w) {
    w.nNode = w.nTri = w.nCap = 0;
    w.Capped = false;
    const int nodes = Stl_Export_Nodes(body);
    if (nodes == 0 || (body.T3.nFace < 1 && body.Q4.nFace < 1)) return;

    // The faces in use as triangles: those of the body, or without any its quadrilaterals split in two.
    auto for_each_face = [&](auto visit) {
        if (body.T3.nFace > 0) {
            for (int k = 1; k <= Stl_Export_Faces(body.T3); ++k) {
                if (!Stl_Export_Face_In_Use(body, body.T3, k)) continue;
                const int* f = body.T3.Face.At(3 * k - 2);
                visit(f[0], f[1], f[2], body.T3.Type(k));
            }
            return;
        }
        for (int k = 1; k <= Stl_Export_Faces(body.Q4); ++k) {
            if (!Stl_Export_Face_In_Use(body, body.Q4, k)) continue;
            const int* f = body.Q4.Face.At(4 * k - 3);
            visit(f[0], f[1], f[2], body.Q4.Type(k));
            visit(f[0], f[2], f[3], body.Q4.Type(k));
        }
    };

    w.kNode = w.kTri = 0;
    Stl_Cut_Room_Nodes(w, nodes);
    Stl_Cut_Room_Triangles(w, std::max(body.T3.nFace, 2 * body.Q4.nFace));
    w.nNode = nodes;
    // The triangles with a corner on the plane: only they can meet the cut line.
    std::vector<int> touching;
    auto add_triangle = [&](int a, int b, int c, int tag) {
        Stl_Cut_Room_Triangles(w, w.nTri + 1);
        ++w.nTri;
        int* t = w.Tri.At(3 * w.nTri - 2);
        t[0] = a, t[1] = b, t[2] = c;
        w.Tag(w.nTri) = tag;
        if (w.Side(a) == 0 || w.Side(b) == 0 || w.Side(c) == 0) touching.push_back(w.nTri);
    };

    // Sides: a node not in use counts as behind the plane; one within EPS_R8 of the plane (as the
    // plane's value gives it) or within the band of single precision at the body's largest coordinate
    // is on it, so that no part of the cut is thinner than the file's numbers can hold.
    double magnitude = 0;
    bool some_not_finite = false;
    const int typed = std::min(nodes, body.V3.Type.Count());
    auto in_use = [&](int i) { return i > typed || body.V3.Type(i) >= 0; };
    const double* from = body.V3.XYZ.At(1);
    double* to = w.XYZ.At(1);
    for (int i = 1; i <= nodes; ++i, from += 3, to += 3) {
        const double* x = from;
        to[0] = x[0], to[1] = x[1], to[2] = x[2];
        if (!in_use(i)) continue;
        if (std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]))
            magnitude = std::max({magnitude, std::fabs(x[0]), std::fabs(x[1]), std::fabs(x[2])});
        else
            some_not_finite = true;
    }
    Plane p;
    Plane_Set(plane.Normal, plane.Point, p);
    double nn;
    Vec_Dot_R8(p.Normal, p.Normal, nn, 3);
    // The band's edge lies a small fraction of a unit past two units, far above the rounding of the
    // plane's value: a layer of nodes a whole or half number of units from the plane (where a plane
    // placed a few units past a layer puts it) is then wholly on the plane or wholly off it, not split
    // node by node by that rounding into faces partly on the plane that pinch what is kept.
    const double band = std::max(EPS_R8, (2 + 1.0 / 1024) * Stl_Cut_Single_Unit(magnitude));
    for (int i = 1; i <= nodes; ++i) {
        if (!in_use(i)) {
            w.Side(i) = -1;
            continue;
        }
        double s;
        Plane_Eval(w.XYZ.At(3 * i - 2), p, s);
        const bool on = std::fabs(s) <= EPS_R8 || s * s <= band * band * nn;
        w.Side(i) = on ? 0 : (s > 0 ? 1 : -1);
    }

    // One crossing per edge from a node in front to one behind, shared by the faces on both sides of
    // it and computed from the node in front, so both get the same point. Where none can be found it
    // is the node in front's place.
    std::unordered_map<std::uint64_t, int> crossings;
    auto crossing = [&](int kept, int removed) {
        const auto [it, fresh] = crossings.emplace(Stl_Cut_Key(kept, removed), 0);
        if (!fresh) return it->second;
        Stl_Cut_Room_Nodes(w, w.nNode + 1);
        const double* a = w.XYZ.At(3 * kept - 2);
        const double* b = w.XYZ.At(3 * removed - 2);
        double x[3] = {a[0], a[1], a[2]};
        double d2;
        Vec_Dist2_R8(a, b, d2, 3);
        if (d2 >= EPS_R8 * EPS_R8) {
            double found[3];
            int ok = 0;
            Int_Segment_Plane(3, a, b, p.Normal, p.Offset, found, ok);
            if (ok == 1) std::copy(found, found + 3, x);
        }
        ++w.nNode;
        std::copy(x, x + 3, w.XYZ.At(3 * w.nNode - 2));
        w.Side(w.nNode) = 0;
        it->second = w.nNode;
        return w.nNode;
    };
    // The part of a face in front of the plane: itself, a triangle, or a quadrilateral cut along the
    // diagonal that leaves the larger smaller half. The corners of a face that reaches behind the
    // plane are marked: the cut passes them.
    bool any_face = false, finite = true;
    std::vector<char> passed(static_cast<std::size_t>(nodes) + 1, 0);
    for_each_face([&](int a, int b, int c, int tag) {
        any_face = true;
        const int v[3] = {a, b, c};
        for (int j = 0; j < 3 && some_not_finite; ++j)
            for (int k = 0; k < 3; ++k) finite = finite && std::isfinite(w.XYZ(3 * v[j] - 2 + k));
        if (w.Side(a) < 0 || w.Side(b) < 0 || w.Side(c) < 0)
            passed[static_cast<std::size_t>(a)] = passed[static_cast<std::size_t>(b)] =
                passed[static_cast<std::size_t>(c)] = 1;
        if (w.Side(a) == 0 && w.Side(b) == 0 && w.Side(c) == 0) {
            // A face in the plane bounds what is kept when it faces away from the kept side (every face
            // does for a plane without a normal, which cuts nothing).
            double n[3];
            Tri_Normal_R8(w.XYZ.At(3 * a - 2), w.XYZ.At(3 * b - 2), w.XYZ.At(3 * c - 2), n);
            double along;
            Vec_Dot_R8(n, p.Normal, along, 3);
            if (along <= 0) add_triangle(a, b, c, tag);
            return;
        }
        int kept[4], n = 0;
        for (int j = 0; j < 3; ++j) {
            const int from = v[j], to = v[(j + 1) % 3];
            if (w.Side(from) >= 0) kept[n++] = from;
            if (w.Side(from) * w.Side(to) < 0)
                kept[n++] = w.Side(from) > 0 ? crossing(from, to) : crossing(to, from);
        }
        if (n == 3) add_triangle(kept[0], kept[1], kept[2], tag);
        if (n != 4) return;
        const double first = std::min(Stl_Cut_Twice_Area(w, kept[0], kept[1], kept[2]),
                                      Stl_Cut_Twice_Area(w, kept[0], kept[2], kept[3]));
        const double second = std::min(Stl_Cut_Twice_Area(w, kept[1], kept[2], kept[3]),
                                       Stl_Cut_Twice_Area(w, kept[1], kept[3], kept[0]));
        const int o = second > first ? 1 : 0;
        add_triangle(kept[o], kept[o + 1], kept[(o + 2) % 4], tag);
        add_triangle(kept[o], kept[(o + 2) % 4], kept[(o + 3) % 4], tag);
    });
    // Without a face in use there is no surface to cut: the view's section faces stand for it. A
    // coordinate that is no finite number leaves the faces as they are.
    if (!any_face) return;
    if (!finite) {
        w.nTri = 0;
        w.nNode = nodes;
        touching.clear();
        std::memcpy(w.XYZ.At(1), body.V3.XYZ.At(1), sizeof(double) * 3 * static_cast<std::size_t>(nodes));
        for_each_face(add_triangle);
        w.Capped = true;
        return;
    }
    // A node on the plane is moved onto it where the cut passes it: when it lies behind the plane or
    // one of its faces reaches behind it (a node in front whose faces all stay in front stays).
    for (int i = 1; i <= nodes && nn > 0; ++i) {
        if (w.Side(i) != 0) continue;
        double* x = w.XYZ.At(3 * i - 2);
        double s;
        Plane_Eval(x, p, s);
        if (s == 0 || (s > 0 && !passed[static_cast<std::size_t>(i)])) continue;
        for (int k = 0; k < 3; ++k) x[k] -= s / nn * p.Normal[k];
    }

    Stl_Cut_Join(w, form, touching);

    // Every directed edge of the kept faces in the plane that no kept face runs back along: the cut
    // line. An edge with a corner in front is kept whole or up to its shared crossing by both faces
    // on it, so only edges in the plane can be left open; an open edge off the plane is the body's
    // own border, which no cap closes.
    bool any = false;
    for (int t = 1; t <= w.nTri && !any; ++t) any = w.Tag(t) > 0;
    std::unordered_map<std::uint64_t, int> runs;
    for (int t : touching) {
        if (w.Tag(t) <= 0) continue;
        const int* c = w.Tri.At(3 * t - 2);
        for (int j = 0; j < 3; ++j)
            if (w.Side(c[j]) == 0 && w.Side(c[(j + 1) % 3]) == 0) ++runs[Stl_Cut_Key(c[j], c[(j + 1) % 3])];
    }
    // Nothing kept: an empty body.
    if (!any) {
        w.Capped = true;
        return;
    }
    std::vector<std::pair<int, int>> cut_line;
    for (const auto& [key, count] : runs) {
        const int a = static_cast<int>(key >> 32), b = static_cast<int>(key & 0xffffffffu);
        const auto back = runs.find(Stl_Cut_Key(b, a));
        for (int k = back == runs.end() ? 0 : back->second; k < count; ++k) cut_line.emplace_back(a, b);
    }
    w.Capped = cut_line.empty() || Stl_Cut_Close(w, p, std::move(cut_line));
    if (w.Capped) Stl_Cut_Merge_Unoriented(w, magnitude);
}
