/*
 * Runs hidden-line removal on STL solids from command words and writes the resulting line segments
 * as a text file. The stl form fills HDN from one solid at a time, scales it, builds the lines and
 * appends them to one wire file. The view form turns the solids into a pre-processing stage shown
 * in window 1 and takes the path of a window export. Both end in HDN_Write_Wire, which reads
 * HDN.L2, so the lines must be built before it and HDN cleared after it. HDN, STL, PRE and MDI are
 * shared by the whole process, so one run must end before the next starts.
 */
#include "export/hdn_driver.h"

#include "base/group_length.h"
#include "base/vector.h"
#include "export/dxf_view.h"
#include "export/hdn_collect.h"
#include "export/hdn_grid.h"
#include "export/hdn_visible.h"
#include "files/stl_file.h"
#include "mesh/stl_to_model.h"
#include "model/records/model_arrays.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/window_table.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

namespace {

constexpr const char* HDN_WIRE_NAME = "hidden.wir";
constexpr const char* HDN_LOG_NAME = "hidden.log";

std::string HDN_Driver_Path(const std::string& folder, const char* name) {
    return (std::filesystem::path(folder) / name).string();
}

std::string HDN_Driver_Errno(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Writes the wire file of HDN.L2 into folder; false with `error` on a failed open or write.
bool HDN_Driver_Write_Wire_File(const std::string& folder, std::string& error) {
    const std::string path = HDN_Driver_Path(folder, HDN_WIRE_NAME);
    Replacing_File wire(path);
    if (wire.Open_Error() != 0) {
        error = HDN_Driver_Errno("cannot open " + path, wire.Open_Error());
        return false;
    }
    int status = HDN_Write_Wire(wire);
    bool at_close = false;
    // Committed only when the segments were written without error; a failure of either step is
    // reported by the same message.
    if (status == 0) status = wire.Commit({}, at_close);
    if (status != 0) {
        error = HDN_Driver_Errno("cannot write " + path, status);
        return false;
    }
    return true;
}

double HDN_Driver_CPU_Seconds() {
    // Processor time of the whole process, so time spent waiting is not counted. The caller uses
    // just the difference of two readings.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Vertex j of the solid, or nullptr.
const float* HDN_STL_Vertex(const STL_Model& solid, int j) {
    // Vertex j ends at slot 3j, so the array is tested as well as the count: 10 stored values hold
    // vertices 1 to 3, and vertex 4 would need slot 12.
    if (j < 1 || j > solid.V3.nXYZ || 3 * j > solid.V3.XYZ.Count()) return nullptr;
    return solid.V3.XYZ.At(3 * j - 2);
}

// The normal z of triangle f, or nothing when the solid has no such triangle.
std::optional<double> HDN_STL_Normal_Z(const STL_Model& solid, int f) {
    if (f < 1 || f > solid.T3.nFace || 3 * f > solid.T3.Norm.Count()) return std::nullopt;
    // A normal takes three slots with z last: triangle 2 has its z in slot 6.
    return static_cast<double>(solid.T3.Norm(3 * f));
}

// The fill shared by both forms; `keep_edge` decides each edge from its type and its two normal z
// values (nothing where a triangle is missing).
template <class Keep> void HDN_STL_Fill(const STL_Model& solid, HDN_Module& target, Keep keep_edge) {
    // The division drops an incomplete last vertex, and a negative count becomes 0. All nv
    // vertices are copied in place, so kept edges and faces can use the solid's own vertex
    // numbers.
    const int nv = std::max(0, std::min(solid.V3.nXYZ, solid.V3.XYZ.Count() / 3));
    target.V3.nXYZ = target.V3.kXYZ = nv;
    Array_Alloc_R8(target.V3.XYZ, Group_Length(3, nv));
    Array_Alloc_I1(target.V3.Vertex_Flag, nv);
    for (int i = 1; i <= 3 * nv; ++i) target.V3.XYZ(i) = solid.V3.XYZ(i);

    const int ne =
        std::max(0, std::min({solid.E2.nEdge, solid.E2.Edge.Count() / 2, solid.E2.Face.Count() / 2}));
    // Room is taken for all candidates before the filter runs; nEdge is set to the number kept
    // afterwards and may be smaller.
    target.E2.kEdge = ne;
    Array_Alloc_I4(target.E2.Edge, Group_Length(2, ne));
    target.E2.Edge_RGB.Alloc(Group_Length(3, ne));
    Array_Alloc_I1(target.E2.Edge_Flag, ne);
    int kept = 0;
    for (int i = 1; i <= ne; ++i) {
        const int a = solid.E2.Edge(2 * i - 1), b = solid.E2.Edge(2 * i);
        if (!HDN_STL_Vertex(solid, a) || !HDN_STL_Vertex(solid, b)) continue;
        // An edge past the end of the type array reads as type 0, which the typed form handles
        // like type 1.
        const std::int32_t type = i <= solid.E2.Type.Count() ? solid.E2.Type(i) : 0;
        if (!keep_edge(type, HDN_STL_Normal_Z(solid, solid.E2.Face(2 * i - 1)),
                       HDN_STL_Normal_Z(solid, solid.E2.Face(2 * i))))
            continue;
        // Kept edges are packed without gaps: if edge 2 is dropped, edge 3 goes to slots 3 and 4.
        ++kept;
        target.E2.Edge(2 * kept - 1) = a;
        target.E2.Edge(2 * kept) = b;
    }
    target.E2.nEdge = kept;

    const int nf =
        std::max(0, std::min({solid.T3.nFace, solid.T3.Face.Count() / 3, solid.T3.Norm.Count() / 3}));
    target.T3.kFace = nf;
    Array_Alloc_I4(target.T3.Face, Group_Length(3, nf));
    Array_Alloc_R8(target.T3.Face_Range, Group_Length(5, nf));
    Array_Alloc_I1(target.T3.Face_Flag, nf);
    kept = 0;
    for (int f = 1; f <= nf; ++f) {
        const std::int32_t* v = solid.T3.Face.At(3 * f - 2);
        const float* p[3] = {HDN_STL_Vertex(solid, v[0]), HDN_STL_Vertex(solid, v[1]),
                             HDN_STL_Vertex(solid, v[2])};
        if (!p[0] || !p[1] || !p[2]) continue;
        // With culling on, a triangle whose normal z is below 0 is left out; one at exactly 0
        // stays. This holds for both forms, whatever their edge rule.
        if (target.Switch != 0 && solid.T3.Norm(3 * f) < 0.0f) continue;
        ++kept;
        // Holds xmin, xmax, ymin, ymax and zmax. The reversed start values give way to the first
        // corner: corners (0, 0, 1), (4, 0, 2) and (0, 3, 5) end as 0, 4, 0, 3, 5.
        double r[5] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, -HUGE_R8};
        for (int c = 0; c < 3; ++c) {
            target.T3.Face(3 * kept - 2 + c) = v[c];
            r[0] = std::min(r[0], double(p[c][0]));
            r[1] = std::max(r[1], double(p[c][0]));
            r[2] = std::min(r[2], double(p[c][1]));
            r[3] = std::max(r[3], double(p[c][1]));
            r[4] = std::max(r[4], double(p[c][2]));
        }
        std::copy(r, r + 5, target.T3.Face_Range.At(5 * kept - 4));
    }
    target.T3.nFace = kept;
    // The range is taken over from the solid, not measured again from the triangles and edges that
    // were kept.
    for (int k = 0; k < 6; ++k) target.Range[k] = solid.Range[k];
    target.Aux[0] = solid.Volume;
    target.Aux[1] = solid.Tol;
}

// The turn of the view: about x by ax, then y by ay, then z by az (degrees), as the 4 x 4 matrix
// applied to rows and stored by column.
void HDN_Driver_View_Matrix(double ax, double ay, double az, double* m) {
    const auto turn = [](int axis, double degrees, double r[3][3]) {
        const double a = degrees * PI_R8 / 180.0, c = std::cos(a), s = std::sin(a);
        // The two axes that turn, in cyclic order: axis 2 gives i = 0 and j = 1, so 90 degrees
        // about z takes (1, 0, 0) to (0, 1, 0).
        const int i = (axis + 1) % 3, j = (axis + 2) % 3;
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) r[p][q] = p == q ? 1.0 : 0.0;
        // Row-vector form: (.., u_i, .., u_j) maps to u_i c - u_j s into i and u_i s + u_j c into j.
        r[i][i] = c, r[i][j] = s, r[j][i] = -s, r[j][j] = c;
    };
    double rx[3][3], ry[3][3], rz[3][3], t[3][3], all[3][3];
    turn(0, ax, rx), turn(1, ay, ry), turn(2, az, rz);
    // Points are rows multiplied from the left, so the leftmost factor acts first: t is x then y,
    // and the next product adds z. Swapping factors changes the view.
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) t[p][q] = rx[p][0] * ry[0][q] + rx[p][1] * ry[1][q] + rx[p][2] * ry[2][q];
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) all[p][q] = t[p][0] * rz[0][q] + t[p][1] * rz[1][q] + t[p][2] * rz[2][q];
    std::fill(m, m + 16, 0.0);
    // Stored by column: row 0, column 1 goes to m[4]. The slots not set here or below stay 0, so
    // the view has no shift.
    for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) m[4 * q + p] = all[p][q];
    m[15] = 1.0;
}

// The number argument `name`, refused (false, message on err) when it is none or outside lo..hi.
bool HDN_Driver_Number(const std::string& text, const char* name, double lo, double hi, bool whole,
                       double& value, std::ostream& err) {
    const std::optional<double> v = Parse_Double(text);
    // The finite test can't be dropped: comparisons with a NaN are false, so it would pass both
    // range tests. The limits themselves are accepted, and value is left untouched on refusal.
    if (!v || !std::isfinite(*v) || *v < lo || *v > hi || (whole && std::floor(*v) != *v)) {
        err << "hidden_line_driver: " << name << " must be " << (whole ? "a whole number" : "a number")
            << " from " << Format_Shortest(lo) << " to " << Format_Shortest(hi) << ", not \"" << text
            << "\"\n";
        return false;
    }
    value = *v;
    return true;
}

void HDN_Driver_Usage(std::ostream& err) {
    err << "usage: hidden_line_driver stl FOLDER FILE [CULL [TYPED]]\n"
           "       hidden_line_driver view FOLDER FILE AX AY AZ [MODE]\n"
           "  CULL, TYPED 0 or 1; AX, AY, AZ degrees from -360 to 360; MODE 1 to 5\n";
}

// The solids of the STL record as the workpieces of one pre-processing stage shown in window 1.
void HDN_Driver_Stage_From_STL(const double* view_matrix, int mode) {
    const int n = std::min(STL.nModel, STL.Model.Count());
    Model_Array_Resize(PRE.WPCS, PRE.nWPCS, n);
    PRE_Resize_PROC(PRE.PROC, 1);
    // Taken after the resize, so that entry 1 exists.
    PROC& stage = PRE.PROC(1);
    PRE_Resize_Models(stage.Models, n);
    stage.nMODL = n;
    for (int i = 1; i <= n; ++i) {
        Model& body = PRE.WPCS(i);
        STL_To_Model(STL.Model(i), body, i);
        // The low half is the display mode; the high half of -1 is not above 0, so the body counts
        // as opaque and its faces can hide lines.
        body.Display_Word = Model_Word(static_cast<std::int16_t>(mode), -1);
        // Kind 30 lies in the workpiece range 30 to 33, and Index is the body's 1-based place in
        // PRE.WPCS.
        stage.Models(i).Kind = 30;
        stage.Models(i).Index = i;
        stage.Models(i).Display_Word = body.Display_Word;
    }
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& view = MDI.MDI_Table(1);
    view.Kind = MDI_KIND_PREPROCESSING;
    view.Index = 1;
    std::copy(view_matrix, view_matrix + 16, view.View_Matrix);
}

} // namespace

int HDN_Write_Wire(Replacing_File& wire) {
    const HDN_L2& l = HDN.L2;
    const int n = std::max(0, std::min(l.nLine, l.Segment.Count() / 4));
    Log_Write_Values("HDN.L2.nLine ", {double(n)});
    std::string chunk;
    for (int i = 1; i <= n; ++i) {
        // Four slots per segment, x and y of each end: segment 2 starts at slot 5. It becomes
        // three lines, the number 2 and then the two ends, with z written as 0.
        const double* s = l.Segment.At(4 * i - 3);
        chunk += Format_Int(2, 10);
        chunk += "\r\n";
        for (int end = 0; end < 2; ++end) {
            chunk += Format_Fixed(s[2 * end], 20, 11);
            chunk += Format_Fixed(s[2 * end + 1], 20, 11);
            chunk += Format_Fixed(0.0, 20, 11);
            chunk += "\r\n";
        }
        // Text is gathered to at least 65536 characters before a write. With fields 10 and 20 wide
        // a segment takes 136, so a write comes after 482 segments. The test for the last segment
        // sends the remainder, which would otherwise be lost.
        if (chunk.size() >= (1u << 16) || i == n) {
            if (const int status = wire.Write(chunk)) return status;
            chunk.clear();
        }
    }
    return 0;
}

void HDN_From_STL_Solid(const STL_Model& solid, HDN_Module& target) {
    // Read once here, so the caller must set Switch before the fill.
    const bool cull = target.Switch != 0;
    HDN_STL_Fill(solid, target, [cull](std::int32_t, std::optional<double> za, std::optional<double> zb) {
        // An edge goes only when both neighbours are known and both face away: -0.5 and 0.2 keeps
        // it, -0.5 and -0.2 drops it.
        return !(cull && za && zb && *za < 0 && *zb < 0);
    });
}

void HDN_From_STL_Solid_Typed(const STL_Model& solid, HDN_Module& target) {
    const bool cull = target.Switch != 0;
    HDN_STL_Fill(solid, target,
                 [cull](std::int32_t type, std::optional<double> za, std::optional<double> zb) {
                     // An edge missing a neighbour is kept whatever its type, which also makes the
                     // reads below valid.
                     if (!za || !zb) return true;
                     // Low types stay just where the surface turns from front to back or is seen
                     // nearly edge-on, with or without culling: 0.6 and 0.8 give 0.48 and are
                     // dropped, -0.6 and 0.8 give -0.48 and stay.
                     if (type <= 1) return *za * *zb <= EPS_R8;
                     return !(cull && *za < 0 && *zb < 0);
                 });
}

bool HDN_STL_Test(const std::string& folder, const std::string& stl_path, int cull, bool typed,
                  std::ostream& console, std::string& error) {
    if (!Log_Open(folder, HDN_LOG_NAME)) {
        error = HDN_Driver_Errno("cannot open " + HDN_Driver_Path(folder, HDN_LOG_NAME), errno);
        return false;
    }
    const std::string path = HDN_Driver_Path(folder, HDN_WIRE_NAME);
    // Opened before the solids are read, so a folder that can't be written to is reported first.
    // The log is already open by now, so each return from here on must close it.
    Replacing_File wire(path);
    if (wire.Open_Error() != 0) {
        error = HDN_Driver_Errno("cannot open " + path, wire.Open_Error());
        Log_Close();
        return false;
    }
    if (!Open_STL_File(stl_path, "R")) {
        error = "cannot read " + stl_path;
        Log_Close();
        return false;
    }
    int status = 0;
    const int solids = std::min(STL.nModel, STL.Model.Count());
    // All solids go into the same wire file; the first failed write ends the loop and its status
    // is reported below.
    for (int h = 1; h <= solids && status == 0; ++h) {
        const STL_Model& solid = STL.Model(h);
        console << "nSolid " << h << "\n";
        HDN_Clear(HDN);
        // Set after the clearing and before the fill, which reads it to decide on culling.
        HDN.Switch = static_cast<std::uint8_t>(cull);
        if (typed)
            HDN_From_STL_Solid_Typed(solid, HDN);
        else
            HDN_From_STL_Solid(solid, HDN);
        // First the solid's own counts, then what the fill kept of them.
        console << "\n"
                << solid.V3.nXYZ << " " << solid.E2.nEdge << " " << solid.T3.nFace << "\n"
                << HDN.V3.nXYZ << " " << HDN.E2.nEdge << " " << HDN.T3.nFace << "\n\n";
        HDN_Grid_Scale(HDN);
        // The two readings enclose the build alone, leaving scaling and file output out of the
        // printed time.
        const double t0 = HDN_Driver_CPU_Seconds();
        HDN_Grid_Build(HDN);
        const double t1 = HDN_Driver_CPU_Seconds();
        console << " This includes " << static_cast<float>(t1 - t0) << " seconds of user time\n";
        status = HDN_Write_Wire(wire);
    }
    bool at_close = false;
    // One commit after the last solid, skipped once a write has failed. The clearing below runs in
    // both cases.
    if (status == 0) status = wire.Commit({}, at_close);
    if (status != 0) error = HDN_Driver_Errno("cannot write " + path, status);
    HDN_Clear(HDN);
    STL_Clear(STL);
    Log_Close();
    return status == 0;
}

bool HDN_Debug_Wire_Export(const std::string& folder, std::int32_t window, std::string& error) {
    HDN_Clear(HDN);
    HDN.Switch = 1;
    // A window outside the table collects nothing, yet the wire file is still written.
    if (window >= 1 && window <= MDI.nMDI && window <= MDI.MDI_Table.Count()) {
        const std::int32_t kind = MDI.MDI_Table(window).Kind;
        // The collectors read these flags, so they must match the current view before
        // DXF_Prepare_View runs.
        HDN_Update_Face_Facing(window);
        // Graph and plot windows collect nothing; the visibility step then leaves no line.
        if ((kind >= MDI_KIND_GRAPH_FIRST && kind <= MDI_KIND_GRAPH_LAST) || kind == MDI_KIND_PLOT)
            HDN_Copy_Edges_To_Lines(HDN);
        else
            DXF_Prepare_View(window);
    }
    const bool ok = HDN_Driver_Write_Wire_File(folder, error);
    HDN_Clear(HDN);
    return ok;
}

int HDN_Driver_Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const bool stl = !args.empty() && args[0] == "stl", view = !args.empty() && args[0] == "view";
    if ((!stl && !view) || (stl && (args.size() < 3 || args.size() > 5)) ||
        (view && (args.size() < 6 || args.size() > 7))) {
        HDN_Driver_Usage(err);
        return 2;
    }
    const std::string& folder = args[1];
    std::error_code ec;
    // The form with an error code doesn't throw; a path that can't be examined is refused like one
    // that is no folder.
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "hidden_line_driver: FOLDER \"" << folder << "\" is no folder\n";
        return 2;
    }
    std::string error;
    bool ok = false;
    if (stl) {
        // Without the optional words, culling is on and the plain edge rule is used.
        double cull = 1, typed = 0;
        if (args.size() > 3 && !HDN_Driver_Number(args[3], "CULL", 0, 1, true, cull, err)) return 2;
        if (args.size() > 4 && !HDN_Driver_Number(args[4], "TYPED", 0, 1, true, typed, err)) return 2;
        ok = HDN_STL_Test(folder, args[2], static_cast<int>(cull), typed != 0, out, error);
    } else {
        double angle[3] = {}, mode = 2;
        const char* names[3] = {"AX", "AY", "AZ"};
        for (int k = 0; k < 3; ++k)
            if (!HDN_Driver_Number(args[3 + k], names[k], -360, 360, false, angle[k], err)) return 2;
        if (args.size() > 6 && !HDN_Driver_Number(args[6], "MODE", 1, 5, true, mode, err)) return 2;
        if (!Open_STL_File(args[2], "R")) {
            err << "hidden_line_driver: cannot read " << args[2] << "\n";
            return 1;
        }
        double m[16];
        HDN_Driver_View_Matrix(angle[0], angle[1], angle[2], m);
        HDN_Driver_Stage_From_STL(m, static_cast<int>(mode));
        // The solids have been converted into PRE.WPCS by now, so the STL record can be emptied
        // before the export.
        STL_Clear(STL);
        ok = HDN_Debug_Wire_Export(folder, 1, error);
        if (ok) out << "wrote " << HDN_Driver_Path(folder, HDN_WIRE_NAME) << "\n";
    }
    // A failed run returns 1, as an unreadable STL file does above; wrong arguments return 2.
    if (!ok) {
        err << "hidden_line_driver: " << error << "\n";
        return 1;
    }
    return 0;
}
