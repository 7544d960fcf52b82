/*
 * Three readers turn the loaded 2-D result into display values. The plastic-region reader replaces
 * the strain rates already in the workpiece body by 0/1 marks, using the limit looked up in the
 * unit's history blocks, so the rates must be in place before it runs. The folding reader walks
 * the stored outline as a ring and writes one angle per node. The grain-flow reader works from the
 * flow-line grid in PST alone and leaves its ellipses in PST.Grain2D.
 */
#include "post/q2dsrf_plastic.h"

#include "base/angle.h"
#include "base/vector.h"
#include "model/post_view/flow_grid_options.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_values.h"
#include "post/q3dsrf_scalars.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Q2DSRF_PLASTIC_NO_ENTRY = 0.0001; // limit of a step the directory does not hold
constexpr std::int32_t Q2DSRF_PLASTIC_NEW_BLOCK_VERSION = 60;

} // namespace

double Q2DSRF_Plastic_Limit(const Q2DSRF_Unit& unit) {
    const Q2DSRF_Step_Store& dir = unit.Steps;
    const std::int32_t c = PST.Step.Current;
    const std::int32_t entries =
        std::min<std::int32_t>(dir.nEntry, static_cast<std::int32_t>(dir.Step.size()));
    if (c < 0 || c + 1 > entries) return Q2DSRF_PLASTIC_NO_ENTRY;
    const std::int32_t step = dir.Step[static_cast<std::size_t>(c)]; // entry c + 1
    // The search starts again from entry 1, so when several entries carry the same step number the
    // first of them supplies the limit, even if a later one is shown.
    for (std::int32_t k = 1; k <= entries; ++k) {
        if (dir.Step[static_cast<std::size_t>(k - 1)] != step) continue;
        const bool newer = dir.JVERSION >= Q2DSRF_PLASTIC_NEW_BLOCK_VERSION;
        const std::vector<double>& block = newer ? unit.History_New : unit.History_Old;
        // Counted from 1, hence the minus one on access: entry 3 is real 9992 + 48 = 10040 of the
        // newer block, index 10039, or real 5000 + 24 = 5024 of the older one, index 5023. A block
        // too short for its entry yields the default limit.
        const std::size_t real =
            newer ? 9992 + 16 * static_cast<std::size_t>(k) : 5000 + 8 * static_cast<std::size_t>(k);
        return real <= block.size() ? block[real - 1] : Q2DSRF_PLASTIC_NO_ENTRY;
    }
    return Q2DSRF_PLASTIC_NO_ENTRY;
}

void Q2DSRF_Read_Plastic_Region(Q2DSRF_Unit& unit, std::int32_t, std::int32_t) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    const double limit = Q2DSRF_Plastic_Limit(unit);
    // The rates the strain-rate reader left; none when it refused the section.
    const std::int64_t n = body->R1.nVal < 1
                               ? 0
                               : std::min<std::int64_t>({std::max<std::int32_t>(unit.Head.NUMNP, 0),
                                                         body->R1.Val1.Count(), body->R1.Val2.Count() / 3});
    double* value = body->R1.Val1.Data();
    double* mark = body->R1.Val2.Data();
    // The marks overwrite the rates in place. A second pass without fresh rates would compare the
    // marks themselves with the limit.
    for (std::int64_t i = 0; i < n; ++i) {
        // Written as not below, so a rate equal to the limit is plastic.
        const double v =
            Result_Finite_Rule(value[i], [limit](double rate) { return !(rate < limit) ? 1.0 : 0.0; });
        value[i] = v;
        std::fill_n(mark + 3 * i, 3, v);
    }
    body->Value_Min = 0.0;
    body->Value_Max = 1.0;
    Q3DSRF_Set_Workpiece_Ranges(0.0, 1.0);
}

void Q2DSRF_Read_Folding(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    const std::int32_t n = unit.Head.NUMNP;
    // Nodes that the outline does not name keep this zero.
    Q3DSRF_Fill_List(body->R1.Val1, n, 0.0);
    // Outline entries name nodes of this step's body: 1 .. NUMNP, with a position.
    const std::int32_t nodes = std::min<std::int32_t>(n, body->V3.XYZ.Count() / 3);
    const Model_Line_Point& outline = body->Line_Point;
    const std::int32_t m = std::clamp(outline.nLinePt, 0, outline.Point_Vtx.Count());
    const std::int32_t* entry = outline.Point_Vtx.Data();
    const double* xyz = body->V3.XYZ.Data();
    double* value = body->R1.Val1.Data();
    auto known = [nodes](std::int32_t v) { return v >= 1 && v <= nodes; };
    for (std::int32_t k = 0; k < m; ++k) {
        // The neighbours wrap around: entry 0 follows entry m - 1, and entry m - 1 is followed by
        // entry 0.
        const std::int32_t p = entry[k == 0 ? m - 1 : k - 1], q = entry[k], r = entry[k == m - 1 ? 0 : k + 1];
        if (!known(q)) continue;
        double angle = 0.0;
        // With an unknown neighbour the angle stays 0 and is still stored. A node that occurs
        // twice in the outline ends with the angle of its last entry.
        if (known(p) && known(r))
            Vertex_Angle(1, xyz + 3 * (p - 1), xyz + 3 * (q - 1), xyz + 3 * (r - 1), angle);
        value[q - 1] = Rad_To_Deg_R8(angle);
    }
    Q2DSRF_Field_Range(*body, n);
    if (b == 1) {
        // Set after Q2DSRF_Field_Range, so the fixed legend stands whatever that call left here.
        body->Range_Min = 0.0;
        body->Range_Max = 360.0;
    }
    Q2DSRF_Copy_Step_Time(unit);
}

namespace {

constexpr double Q2DSRF_GRAIN_INVALID_X = 999999.0; // a grid point beyond this |x| is not valid
constexpr std::int32_t Q2DSRF_GRAIN_GROWTH = 1000;  // ellipses the list grows by

// Point j (from 1) of the grid, nullptr when it lies outside the grid's points or is not valid.
const double* Q2DSRF_Grain_Point(const double* points, std::int64_t count, std::int64_t j) {
    if (j < 1 || j > count) return nullptr;
    const double* p = points + 3 * (j - 1);
    // The comparison also fails for a NaN, which therefore counts as not valid; exactly 999999
    // still passes.
    return std::fabs(p[0]) <= Q2DSRF_GRAIN_INVALID_X ? p : nullptr;
}

double Q2DSRF_Grain_Distance(const double* a, const double* b) {
    double d = 0;
    Vec_Dist_R8(a, b, d, 2);
    return d;
}

} // namespace

void Q2DSRF_Read_Grain_Flow(Q2DSRF_Unit&, std::int32_t, std::int32_t) {
    // This exit leaves the stored ellipses as they were, unlike the plane-strain exit below, which
    // frees them.
    if (PST.nWPCS < 1 || Q3DSRF_Ring_On()) return;
    const PST_Flow_2D& grid = PST.Flow2D;
    PST_Grain_2D& grain = PST.Grain2D;
    if (Q2DSRF_Symmetry_Kind() == Q2DSRF_SYMMETRY_PLANE_STRAIN &&
        (grid.Setting[FLOW_GRID_FIXED_H] != 0 || grid.Setting[FLOW_GRID_FIXED_V] != 0)) {
        PST_Free_Grain_Flow_2D(grain);
        return;
    }
    const std::int64_t A = grid.Setting[FLOW_GRID_MAX_H], B = grid.Setting[FLOW_GRID_MAX_V];
    const std::int64_t NI = grid.Setting[FLOW_GRID_FULL_H], NJ = grid.Setting[FLOW_GRID_FULL_V];
    const std::int64_t pi = NI != 0 ? A / NI : 1, pj = NJ != 0 ? B / NJ : 1;
    // The neighbours lie one point short of a full part from the centre, but at least one point
    // away. With A = 40 and NI = 10, pi is 4 and di is 3.
    const std::int64_t di = std::max<std::int64_t>(pi - 1, 1), dj = std::max<std::int64_t>(pj - 1, 1);
    const std::int64_t row = A + 1;
    const std::int64_t count =
        std::clamp<std::int64_t>(grid.Setting[FLOW2D_POINT_COUNT], 0, grid.Point.Count() / 3);
    const double* points = grid.Point.Data();
    std::int32_t n = 0;
    // Parts of at least one interval each, so that the cells step along the grid and the walk ends
    // once it leaves the grid's points.
    if (NI >= 2 && NJ >= 2 && pi >= 1 && pj >= 1 && row >= 1) {
        // The condition tests the first centre of column I, the one for J = 2; once that lies past
        // the last point, so do the centres of all later columns.
        for (std::int64_t I = 2; I <= NI && (I - 1) * pi + 1 + pj * row <= count; I += 2) {
            for (std::int64_t J = 2; J <= NJ; J += 2) {
                // Points count from 1, row after row. With A = B = 40 and NI = NJ = 10, the cell I
                // = J = 2 has its centre at 4 + 1 + 4 * 41 = 169, row neighbours 166 and 172, and
                // column neighbours 46 and 292.
                const std::int64_t k = (I - 1) * pi + 1 + (J - 1) * pj * row;
                if (k > count) break;
                const double* c = Q2DSRF_Grain_Point(points, count, k);
                const double* rp = Q2DSRF_Grain_Point(points, count, k + di);
                const double* rm = Q2DSRF_Grain_Point(points, count, k - di);
                const double* kp = Q2DSRF_Grain_Point(points, count, k + row * dj);
                const double* km = Q2DSRF_Grain_Point(points, count, k - row * dj);
                if (!c || !rp || !rm || !kp || !km) continue;
                const double d1 = (Q2DSRF_Grain_Distance(rp, c) + Q2DSRF_Grain_Distance(rm, c)) * 0.5;
                const double d2 = (Q2DSRF_Grain_Distance(kp, c) + Q2DSRF_Grain_Distance(km, c)) * 0.5;
                // The longer mean distance gives the major axis; on a tie the column direction is
                // taken.
                const bool along_row = d1 > d2;
                const double* plus = along_row ? rp : kp;
                const double* minus = along_row ? rm : km;
                double v[2] = {(plus[0] - minus[0]) * 0.5, (plus[1] - minus[1]) * 0.5};
                // An axis has no sense: taken upwards, its angle against x lies in [0, pi).
                if (v[1] < 0) v[0] = -v[0], v[1] = -v[1];
                const double origin[2] = {0.0, 0.0}, x_axis[2] = {1.0, 0.0};
                double angle = 0.0;
                Vertex_Angle(0, v, origin, x_axis, angle);
                ++n;
                if (5 * static_cast<std::int64_t>(n) > grain.Value.Count())
                    PST_Grow_Grain_Flow_2D(grain.Value, n + Q2DSRF_GRAIN_GROWTH);
                // Fetched after the possible growth, because growing may move the storage. Each
                // ellipse takes five reals.
                double* out = grain.Value.Data() + 5 * (n - 1);
                out[0] = c[0];
                out[1] = c[1];
                out[2] = along_row ? d1 : d2;
                out[3] = along_row ? d2 : d1;
                out[4] = angle;
            }
        }
    }
    // Also reached with n = 0 when the grid has too few parts, so ellipses of an earlier call no
    // longer count.
    grain.nItem = n;
}
