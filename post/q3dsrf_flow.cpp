#include "post/q3dsrf_flow.h"

#include "base/message_box.h"
#include "base/plane.h"
#include "base/plane_crossing.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/q3dsrf_symmetry.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double FLOW_TOL = EPS_R8;
constexpr double FLOW_BIG = std::numeric_limits<double>::max();
// Triangle types of the flow grid: on the first and on the second symmetry plane.
constexpr std::int32_t FLOW_TRIA_FIRST = 1000;
constexpr std::int32_t FLOW_TRIA_SECOND = 2000;
// The lead-in index n (word 1 of the 103-word block) addresses the 102-word block at n + 1 and
// 52 + n, so it lies in 0..50.
constexpr std::int32_t FLOW_LEAD_INDEX_MAX = 50;

const char* const FLOW_NO_RESULTS[5] = {"Could Not Find Flow Line Results...!", "找不到金属流线结果...!",
                                        "找不到金屬流線結果...!", "鍛流線の結果が見つかりません...!",
                                        "금속유동선 결과를 찾을 수 없습니다...!"};

// Lead-in blocks after the first, by version. Negative entries are blocks of the version-20 lead-in
// whose length the file gives, and the grid header.
constexpr std::int64_t FLOW_BLOCK_L1 = -1;      // 103 words; word 1 the index n
constexpr std::int64_t FLOW_BLOCK_L3 = -2;      // 102 words
constexpr std::int64_t FLOW_BLOCK_L3_PAIR = -3; // 2 * L3(n + 1) words
constexpr std::int64_t FLOW_BLOCK_L3_TAIL = -4; // L3(52 + n) words
constexpr std::int64_t FLOW_BLOCK_HEADER = -5;  // the grid header, 6 words

std::vector<std::int64_t> Flow_Lead_In_Blocks(std::int32_t version) {
    if (version == 0) return {21000, 40, 2000, 600};
    if (version == 10) return {29002, 40, 2000, 600};
    if (version >= 16 && version <= 18) return {29502, 24300, 40, 2000, 600, 20, 40};
    if (version == 19) return {29502, 24300, 10000, 5000, 40, 2000, 600, 50, 100, FLOW_BLOCK_HEADER};
    if (version >= 20)
        return {108002,
                96300,
                10000,
                5000,
                2000,
                600,
                50,
                100,
                FLOW_BLOCK_L1,
                51,
                FLOW_BLOCK_L3,
                FLOW_BLOCK_L3_PAIR,
                FLOW_BLOCK_L3_TAIL,
                51,
                153000,
                FLOW_BLOCK_HEADER};
    return {29502, 24300, 40, 2000, 600};
}

bool Flow_Grid_Refused(const std::string& why) {
    Log_Write("Q3DSRF_Read_Flow_Grid: " + why);
    return false;
}

// Reads a block of n words at `record` into `words` and moves `record` past it; a block of 0 words
// moves nothing. False when the block does not lie in the file.
bool Flow_Read_Block(Q3DSRF_Unit& unit, std::int32_t& record, std::int64_t n,
                     std::vector<std::int32_t>& words) {
    if (n < 0 || !Q3DSRF_Run_Fits(unit, record, n)) return false;
    words.resize(static_cast<std::size_t>(n));
    if (n == 0) return true;
    std::int32_t status = 0;
    Q3DSRF_Record_IO(unit, record, words.data(), n, 2, status);
    return status == 1;
}

// Reads `n` words into a fixed table block (1-based) from the record of a record-table word.
bool Flow_Read_Table(Q3DSRF_Unit& unit, std::int32_t record, std::int32_t* first, std::int64_t n) {
    if (record < 1 || !Q3DSRF_Run_Fits(unit, record, n)) return false;
    std::int32_t status = 0;
    Q3DSRF_Record_IO(unit, record, first, n, 2, status);
    return status == 1;
}

} // namespace

// Reads the lead-in from the record after the directory; on success `record` names the record after
// it, the grid header (when the version has one) has set the grid counts and `index` is the
// version-20 lead-in's die count (0 in other versions).
bool Flow_Read_Lead_In(Q3DSRF_Unit& unit, std::int32_t& record, std::int32_t& index) {
    const Q3DSRF_Directory& dir = unit.Dir;
    const std::int64_t words = dir.Wide ? Q3DSRF_WIDE_DIRECTORY_WORDS : Q3DSRF_PLAIN_DIRECTORY_WORDS;
    record = dir.Directory_Record +
             static_cast<std::int32_t>((words + RESULT_RECORD_WORDS - 1) / RESULT_RECORD_WORDS);
    std::vector<std::int32_t>& block = unit.Words;
    if (!Flow_Read_Block(unit, record, dir.JVERSION == 0 ? 1 : 2, block))
        return Flow_Grid_Refused("the lead-in lies past the end of the file");
    if (dir.nEntry < 1) return Flow_Grid_Refused("the step directory has no entry");

    index = 0;
    std::int32_t l3[103] = {};
    for (const std::int64_t kind : Flow_Lead_In_Blocks(dir.JVERSION)) {
        std::int64_t n = kind;
        if (kind == FLOW_BLOCK_L1) n = 103;
        if (kind == FLOW_BLOCK_L3) n = 102;
        if (kind == FLOW_BLOCK_L3_PAIR) n = 2 * static_cast<std::int64_t>(l3[index + 1]);
        if (kind == FLOW_BLOCK_L3_TAIL) n = l3[52 + index];
        if (kind == FLOW_BLOCK_HEADER) n = 6;
        if (n < 0) return Flow_Grid_Refused("a lead-in block of " + std::to_string(n) + " words");
        if (!Flow_Read_Block(unit, record, n, block))
            return Flow_Grid_Refused("a lead-in block of " + std::to_string(n) +
                                     " words past the end of the file");
        if (kind == FLOW_BLOCK_L1) {
            index = block[0];
            if (index < 0 || index > FLOW_LEAD_INDEX_MAX)
                return Flow_Grid_Refused("the lead-in index " + std::to_string(index) +
                                         " lies outside 0 to 50");
        }
        if (kind == FLOW_BLOCK_L3) std::copy(block.begin(), block.end(), l3 + 1);
        if (kind == FLOW_BLOCK_HEADER) {
            unit.NUMELORG = block[1];
            unit.NUMNPORG = block[2];
        }
    }
    return true;
}

// Reads the grid's record table and its N, W6, D and E tables from `record` on into `grid`.
bool Flow_Read_Grid_Tables(Q3DSRF_Unit& unit, std::int32_t record, Q3DSRF_Step_Tables& grid) {
    if (!Flow_Read_Table(unit, record, grid.Table + 1, Q3DSRF_TABLE_WORDS))
        return Flow_Grid_Refused("the grid record table lies past the end of the file");
    if (!Flow_Read_Table(unit, grid.Table[2], grid.N + 1, 40) ||
        !Flow_Read_Table(unit, grid.Table[6], grid.W6 + 1, 20) ||
        !Flow_Read_Table(unit, grid.Table[4], grid.D + 1, 10) ||
        !Flow_Read_Table(unit, grid.Table[7], grid.E + 1, 10))
        return Flow_Grid_Refused("a pointer table of the grid lies past the end of the file");
    return true;
}

namespace {

// Point i of the grid (3 doubles).
const double* Flow_Grid_Point(const PST_Flow_3D& flow, std::int32_t i) { return flow.Point.At(3 * i - 2); }

// Triangle `t` of the grid: its points (stored c, b, a of the corners a, b, c), type and unit normal.
void Flow_Grid_Triangle(PST_Flow_3D& flow, std::int32_t t, std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::int32_t p[3] = {c, b, a};
    for (int k = 0; k < 3; ++k) flow.Tria(3 * t - 2 + k) = p[k];
    flow.Tria_Word(t) = FLOW_TRIA_FIRST;
    Tri_Unit_Normal(Flow_Grid_Point(flow, p[0]), Flow_Grid_Point(flow, p[1]), Flow_Grid_Point(flow, p[2]),
                    flow.Tria_Real.At(3 * t - 2));
}

// Builds the triangles or quadrilaterals of the grid from the cell words (4 per cell), dropping a
// cell that names a point outside the grid. A quadrilateral a, b, c, d also gives the triangles
// a, b, c and a, c, d, from which its flow lines are cut as from those of a triangle grid.
void Flow_Grid_Cells(PST_Flow_3D& flow, const std::vector<std::int32_t>& cells, std::int32_t ncell) {
    const std::int32_t np = flow.nPoint;
    const auto in_grid = [np](std::int32_t p) { return p >= 1 && p <= np; };
    const bool triangles = cells[3] == 0;
    std::int32_t kept = 0, t = 0;
    for (std::int32_t e = 0; e < ncell; ++e) {
        const std::int32_t* w = cells.data() + 4 * static_cast<std::size_t>(e);
        if (!in_grid(w[0]) || !in_grid(w[1]) || !in_grid(w[2]) || (!triangles && !in_grid(w[3]))) continue;
        ++kept;
        Flow_Grid_Triangle(flow, ++t, w[0], w[1], w[2]);
        if (triangles) continue;
        Flow_Grid_Triangle(flow, ++t, w[0], w[2], w[3]);
        const std::int32_t q[4] = {w[1], w[0], w[2], w[3]};
        for (int k = 0; k < 4; ++k) flow.Quad(4 * kept - 3 + k) = q[k];
    }
    if (kept < ncell)
        Log_Write("Q3DSRF_Read_Flow_Grid: " + std::to_string(ncell - kept) +
                  " grid cells name a missing point");
    flow.nTria = t;
    flow.nQuad = triangles ? 0 : kept;
}

// The first triangle of a symmetry body whose stored normal is not zero: its normal and first node.
bool Flow_Usable_Face(const Model& body, double n[3], double p[3]) {
    const int nf = std::min({body.T3.nFace, body.T3.Face.Count() / 3, body.T3.Norm.Count() / 3});
    const int nv = std::min(body.V3.nXYZ, body.V3.XYZ.Count() / 3);
    for (int i = 1; i <= nf; ++i) {
        const double* m = body.T3.Norm.At(3 * i - 2);
        if (std::abs(m[0]) < FLOW_TOL && std::abs(m[1]) < FLOW_TOL && std::abs(m[2]) < FLOW_TOL) continue;
        const std::int32_t a = body.T3.Face(3 * i - 2);
        if (a < 1 || a > nv) continue;
        std::copy(m, m + 3, n);
        std::copy(body.V3.XYZ.At(3 * a - 2), body.V3.XYZ.At(3 * a - 2) + 3, p);
        return true;
    }
    return false;
}

const Model* Flow_Symmetry_Body(int j) {
    if (j < 1 || j > PST.nSYMM || j > PST.SYMM.Upper() || j < PST.SYMM.Lower()) return nullptr;
    return &PST.SYMM(j);
}

// Triangles nearer the second symmetry plane than the first take type 2000: a triangle lies on the
// plane it is nearest, whichever way round the file gives the planes.
void Flow_Split_Two_Planes(PST_Flow_3D& flow) {
    const Model* b1 = Flow_Symmetry_Body(1);
    const Model* b2 = Flow_Symmetry_Body(2);
    double n1[3], p1[3], n2[3], p2[3];
    if (b1 == nullptr || b2 == nullptr || !Flow_Usable_Face(*b1, n1, p1) || !Flow_Usable_Face(*b2, n2, p2))
        return;
    Plane plane1{}, plane2{};
    Plane_Set(n1, p1, plane1);
    Plane_Set(n2, p2, plane2);
    for (std::int32_t e = 1; e <= flow.nTria; ++e) {
        if (flow.Tria_Word(e) != FLOW_TRIA_FIRST) continue;
        double c[3] = {};
        for (int k = 0; k < 3; ++k) {
            const double* x = Flow_Grid_Point(flow, flow.Tria(3 * e - 2 + k));
            for (int i = 0; i < 3; ++i) c[i] += x[i] / 3.0;
        }
        double e1 = 0, e2 = 0;
        Plane_Eval(c, plane1, e1);
        Plane_Eval(c, plane2, e2);
        flow.Tria_Word(e) = std::abs(e2) > std::abs(e1) ? FLOW_TRIA_FIRST : FLOW_TRIA_SECOND;
    }
}

// A grid triangle on symmetry plane k faces the way the workpiece's faces on that plane look, against
// the plane's normal taken into the workpiece: the file may give its cells either way round, and the
// drawing shows a flow plane's lines only when it faces the viewer. A triangle whose corners lie
// within a thousandth of the grid's extent of its plane counts as on it; without a workpiece the
// normals stay as the cells give them.
void Flow_Face_Out_Of_The_Planes(PST_Flow_3D& flow) {
    if (PST.nSYMM < 1 || PST.nWPCS < 1 || PST.WPCS.Count() < 1) return;
    double lo[3] = {FLOW_BIG, FLOW_BIG, FLOW_BIG}, hi[3] = {-FLOW_BIG, -FLOW_BIG, -FLOW_BIG};
    for (std::int32_t i = 1; i <= flow.nPoint; ++i) {
        const double* x = Flow_Grid_Point(flow, i);
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], x[k]), hi[k] = std::max(hi[k], x[k]);
    }
    double extent = 0;
    Vec_Dist_R8(lo, hi, extent, 3);
    const double tol = 0.001 * extent;
    for (std::int32_t k = 1; k <= PST.nSYMM; ++k) {
        Plane plane{};
        double inward[3];
        if (!Q3DSRF_Symmetry_Plane(k, PST.WPCS(1), plane, inward)) continue;
        for (std::int32_t e = 1; e <= flow.nTria; ++e) {
            if (flow.Tria_Word(e) != FLOW_TRIA_FIRST * k) continue;
            bool on = true;
            for (int c = 0; c < 3 && on; ++c) {
                double d = 0;
                Plane_Eval(Flow_Grid_Point(flow, flow.Tria(3 * e - 2 + c)), plane, d);
                on = std::abs(d) <= tol;
            }
            double* n = flow.Tria_Real.At(3 * e - 2);
            if (on && n[0] * inward[0] + n[1] * inward[1] + n[2] * inward[2] > 0)
                for (int c = 0; c < 3; ++c) n[c] = -n[c];
        }
    }
}

// The axis of a grid without two usable symmetry planes, from the box of its points.
void Flow_Box_Axis(const PST_Flow_3D& flow, bool one_plane, double a[3], double b[3]) {
    double lo[3] = {FLOW_BIG, FLOW_BIG, FLOW_BIG}, hi[3] = {-FLOW_BIG, -FLOW_BIG, -FLOW_BIG};
    for (std::int32_t i = 1; i <= flow.nPoint; ++i) {
        const double* x = Flow_Grid_Point(flow, i);
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], x[k]), hi[k] = std::max(hi[k], x[k]);
    }
    double c[3];
    for (int k = 0; k < 3; ++k) c[k] = 0.5 * (lo[k] + hi[k]);
    // The span of y, else z, else x gives the second coordinate of the ends.
    const int s = hi[1] - lo[1] > FLOW_TOL ? 1 : hi[2] - lo[2] > FLOW_TOL ? 2 : 0;
    if (one_plane) {
        a[0] = lo[0], a[1] = lo[1], a[2] = lo[2];
    } else {
        a[0] = c[0], a[1] = 2.0 * c[s] - hi[s], a[2] = c[2];
    }
    b[0] = lo[0], b[1] = hi[s], b[2] = lo[2];
}

// The axis where the first two usable symmetry planes meet, ordered along its main direction; false
// when fewer than two planes are usable or they do not meet in a line.
bool Flow_Plane_Axis(double a[3], double b[3]) {
    double n[2][3], q[2];
    int found = 0;
    for (int j = 1; j <= PST.nSYMM && found < 2; ++j) {
        const Model* body = Flow_Symmetry_Body(j);
        double p[3];
        if (body == nullptr || !Flow_Usable_Face(*body, n[found], p)) continue;
        Vec_Dot_R8(n[found], p, q[found], 3);
        q[found] = -q[found];
        ++found;
    }
    if (found < 2) return false;
    int code = 0;
    Int_Plane_Plane(3, n[0], q[0], n[1], q[1], a, b, code);
    if (code != 2) return false;
    double v[3];
    Vec_Sub_R8(b, a, v, 3);
    int k = std::abs(v[0]) < std::abs(v[1]) ? 1 : 0;
    if (std::abs(v[2]) > std::max(std::abs(v[0]), std::abs(v[1]))) k = 2;
    if (a[k] > b[k]) std::swap_ranges(a, a + 3, b);
    return true;
}

// (v - lo) / (hi - lo), 0 when the span is empty.
double Flow_Unit_Parameter(double v, double lo, double hi) { return hi > lo ? (v - lo) / (hi - lo) : 0.0; }

// Shape 3: each point measured from the axis centre as (distance, angle), both normalised.
void Flow_Sphere_Parameters(PST_Flow_3D& flow, double tmin, double tmax) {
    const double tc = 0.5 * (tmin + tmax);
    double rlo = FLOW_BIG, rhi = -FLOW_BIG, alo = FLOW_BIG, ahi = -FLOW_BIG;
    for (std::int32_t i = 1; i <= flow.nPoint; ++i) {
        double* x = flow.Point.At(3 * i - 2);
        const double c[3] = {0.0, tc, 0.0};
        double r = 0;
        Vec_Dist_R8(x, c, r, 3);
        const double angle = r < FLOW_TOL ? 0.0 : std::acos(std::clamp((tc - x[1]) / r, -1.0, 1.0));
        x[0] = r, x[1] = angle, x[2] = 0.0;
        rlo = std::min(rlo, r), rhi = std::max(rhi, r), alo = std::min(alo, angle),
        ahi = std::max(ahi, angle);
    }
    for (std::int32_t i = 1; i <= flow.nPoint; ++i) {
        double* x = flow.Point.At(3 * i - 2);
        x[0] = Flow_Unit_Parameter(x[0], rlo, rhi);
        x[1] = Flow_Unit_Parameter(x[1], alo, ahi);
    }
}

// Clears the positions of the step: a position read that failed leaves none of the step before.
void Flow_Clear_Positions(PST_Flow_3D& flow) {
    flow.nPoint2 = 0;
    Array_Free_R8(flow.Point2);
}

void Flow_No_Results(Q3DSRF_Unit& unit) {
    PST_Reset_Flow_Lines_3D(PST.Flow3D);
    const std::string text(Language_Text(FLOW_NO_RESULTS, Language_Index));
    // Shown once per file: a play through the steps would show it on every step.
    if (!unit.Reported.insert(text).second) return;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box_UTF8(MsgBox);
}

// The positions of the grid points at the loaded step (N section 36).
void Flow_Read_Positions(Q3DSRF_Unit& unit) {
    PST_Flow_3D& flow = PST.Flow3D;
    const std::int64_t need = 3 * static_cast<std::int64_t>(unit.NUMNPORG);
    const std::int64_t held = Q3DSRF_Section_Length(unit, Q3DSRF_Family::N, 36);
    if (unit.NUMNPORG < 1 || held < need || flow.nPoint != unit.NUMNPORG) {
        Flow_No_Results(unit);
        return;
    }
    std::vector<double>& values = unit.Reals;
    if (unit.Head.Step == 0 || need > std::numeric_limits<int>::max() ||
        Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 36, need, "N(37) - N(36) < NUMNPORG * 3", values) !=
            Q3DSRF_Section::Read) {
        Flow_Clear_Positions(flow);
        return;
    }
    flow.nPoint2 = unit.NUMNPORG;
    Array_Resize_R8(flow.Point2, static_cast<int>(need));
    std::copy(values.begin(), values.begin() + need, flow.Point2.Data());
    PST.Time = unit.Head.Header[1];
}

} // namespace

void Q3DSRF_Read_Flow_Lines(Q3DSRF_Unit& unit, std::int32_t mode, std::int32_t /*spare*/) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    body->R1.nVal = n;
    body->R2.nVal = 0;
    if (!Q3DSRF_Reserve_Values(*body, n, Q3DSRF_Copy_Count(PST.Mirror.WPCS))) body->R1.nVal = 0;
    if (Q3DSRF_Ring_On()) {
        // No flow data on the Mother Ring mesh.
        PST.Time = unit.Head.Header[1];
        return;
    }
    if (mode == 1) {
        Q3DSRF_Read_Flow_Grid(unit);
        return;
    }
    Flow_Read_Positions(unit);
}

void Q3DSRF_Read_Flow_Grid(Q3DSRF_Unit& unit) {
    PST_Flow_3D& flow = PST.Flow3D;
    // The shape chosen on the flow-line page outlives the read: the page re-reads the grid for it.
    const std::int32_t shape = flow.List_Choice;
    PST_Reset_Flow_Lines_3D(flow);
    flow.List_Choice = shape;
    // No axis until this file's grid gives one (the reset keeps it).
    for (int end = 0; end < 2; ++end)
        std::fill(flow.Reader_Vector[end], flow.Reader_Vector[end] + 3, FLOW_UNSET);

    std::int32_t status = 0;
    Q3DSRF_Check_Capacity(unit, status);
    if (status < 0) {
        Flow_Grid_Refused("the step directory cannot be read");
        return;
    }
    PST.JVERSION = unit.Dir.JVERSION;
    std::int32_t record = 0, index = 0;
    // Files before version 19 carry no grid header: the counts follow from the loaded step's
    // position section (three doubles a point) and cell section (four words a cell).
    const Q3DSRF_Step_Tables& step = unit.Head;
    if (unit.Dir.JVERSION < 19 && step.Step != 0) {
        unit.NUMNPORG = static_cast<std::int32_t>((static_cast<std::int64_t>(step.N[37]) - step.N[36]) / 3);
        unit.NUMELORG = static_cast<std::int32_t>((static_cast<std::int64_t>(step.W6[11]) - step.W6[10]) / 4);
    }
    if (!Flow_Read_Lead_In(unit, record, index)) return;
    const std::int32_t np = unit.NUMNPORG, nc = unit.NUMELORG;
    if (np < 1 || nc < 1 || 3 * static_cast<std::int64_t>(np) > std::numeric_limits<int>::max() ||
        6 * static_cast<std::int64_t>(nc) > std::numeric_limits<int>::max()) {
        Flow_Grid_Refused("the grid holds " + std::to_string(np) + " points and " + std::to_string(nc) +
                          " cells");
        return;
    }

    Q3DSRF_Step_Tables grid;
    if (!Flow_Read_Grid_Tables(unit, record, grid)) return;
    // The grid's tables take the place of the step's; only the die count block stays, which the
    // symmetry surfaces of the grid are read by, with the lead-in's die count in version 20. No step
    // is loaded once the grid read ends.
    std::copy(unit.Head.DC, unit.Head.DC + 5, grid.DC);
    if (unit.Dir.JVERSION >= 20) grid.DC[1] = index;
    grid.Step = unit.Head.Step;
    grid.Entry = unit.Head.Entry;
    unit.Head = grid;
    struct No_Step_After {
        Q3DSRF_Step_Tables& Head;
        ~No_Step_After() { Head.Step = Head.Entry = 0; }
    } no_step_after{unit.Head};

    const Q3DSRF_Step_Tables& g = unit.Head;
    if (g.N[35] != g.N[36] || g.N[38] - g.N[37] < 1 || g.W6[11] - g.W6[10] < 1) {
        Flow_Grid_Refused("the grid's pointer tables hold no grid");
        return;
    }
    std::vector<double>& xyz = unit.Reals;
    std::vector<std::int32_t>& cells = unit.Words;
    if (Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 37, 3 * static_cast<std::int64_t>(np),
                          "N(38) - N(37) < NUMNPORG * 3", xyz) != Q3DSRF_Section::Read ||
        Q3DSRF_Read_Words(unit, Q3DSRF_Family::W6, 10, 4 * static_cast<std::int64_t>(nc),
                          "W6(11) - W6(10) < NUMELORG * 4", cells) != Q3DSRF_Section::Read) {
        Flow_Grid_Refused("the grid's sections cannot be read");
        return;
    }

    const bool triangles = cells[3] == 0;
    flow.nPoint = np;
    flow.nPoint2 = 0;
    flow.nTria = triangles ? nc : 2 * nc;
    flow.nQuad = triangles ? 0 : nc;
    PST_Grow_Flow_Lines_3D(flow);
    std::copy(xyz.begin(), xyz.begin() + 3 * static_cast<std::int64_t>(np), flow.Point.Data());
    Flow_Grid_Cells(flow, cells, nc);

    Q3DSRF_Read_Symmetry_Surfaces(unit);
    Flow_Grid_Parameters();
}

void Flow_Grid_Parameters() {
    PST_Flow_3D& flow = PST.Flow3D;
    const std::int32_t np = std::min(flow.nPoint, flow.Point.Count() / 3);
    if (np < 1) return;
    if (flow.List_Choice == 0) flow.List_Choice = 1;
    if (flow.Horizontal == 0 && flow.Vertical == 0 && flow.Rotational == 0) flow.Horizontal = 1;
    if (PST.nSYMM == 2) Flow_Split_Two_Planes(flow);
    Flow_Face_Out_Of_The_Planes(flow);

    double a[3], b[3];
    if (PST.nSYMM < 2 || !Flow_Plane_Axis(a, b)) Flow_Box_Axis(flow, PST.nSYMM == 1, a, b);

    // Each point becomes (distance from the axis, position along it, z).
    double v[3], k[3];
    Vec_Sub_R8(b, a, v, 3);
    int unit_ok = 0;
    Vec_Unit_R8(v, k, unit_ok, 3);
    double kk = 0;
    Vec_Dot_R8(k, k, kk, 3);
    double dmin = FLOW_BIG, dmax = -FLOW_BIG, tmin = FLOW_BIG, tmax = -FLOW_BIG;
    if (kk >= FLOW_TOL) {
        for (std::int32_t i = 1; i <= np; ++i) {
            double* x = flow.Point.At(3 * i - 2);
            double r[3], t = 0, f[3], d = 0;
            Vec_Sub_R8(x, a, r, 3);
            Vec_Dot_R8(r, k, t, 3);
            t /= kk;
            Vec_Combine_R8(a, 1.0, k, t, f, 3);
            Vec_Dist_R8(x, f, d, 3);
            x[0] = d, x[1] = t;
            dmin = std::min(dmin, d), dmax = std::max(dmax, d), tmin = std::min(tmin, t),
            tmax = std::max(tmax, t);
        }
    }
    if (tmax > tmin) {
        // The ends become the feet of the extreme projections (t is measured along the unit axis).
        double a2[3], b2[3];
        Vec_Combine_R8(a, 1.0, k, tmin, a2, 3);
        Vec_Combine_R8(a, 1.0, k, tmax, b2, 3);
        std::copy(a2, a2 + 3, a);
        std::copy(b2, b2 + 3, b);
    } else {
        // All points at one height (or none counted): no range along the axis, the distances keep
        // theirs.
        tmin = tmax = 0;
        if (dmin > dmax) dmin = dmax = 0;
    }

    if (flow.List_Choice == 1 || flow.List_Choice == 2) {
        for (std::int32_t i = 1; i <= np; ++i) {
            double* x = flow.Point.At(3 * i - 2);
            x[0] = Flow_Unit_Parameter(x[0], dmin, dmax);
            x[1] = Flow_Unit_Parameter(x[1], tmin, tmax);
            x[2] = 0.0;
        }
    } else if (flow.List_Choice == 3) {
        Flow_Sphere_Parameters(flow, tmin, tmax);
    }
    std::copy(a, a + 3, flow.Reader_Vector[0]);
    std::copy(b, b + 3, flow.Reader_Vector[1]);
}
