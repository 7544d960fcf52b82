/*
 * Turns two value ranges of a die record into local refinement regions of the global Density, then
 * refreshes the working boundary WPCS against them. Density_Adjust narrows each range to a window,
 * with percentile bounds from Density_Adjust_Window for one and a fixed floor for the other, and
 * converts each value to a weight between 0 and 1. Old regions are dropped before new ones are
 * offered, because each offer is first tested against the density as it stands. The node and edge
 * update comes last, so it sees the finished set.
 */
#include "mesh/quad/remesh_density.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vector.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

constexpr double WINDOW_SHIFT = 1e-5;
constexpr double COLLAPSE_GUARD = 4.534150832569139e-9;
constexpr double TOP_TRIM = 0.05;
constexpr double CURVATURE_FLOOR = 0.01745240643728351; // sin(1 degree)
constexpr double REGION_FACTOR = 7.5;                   // the largest refinement and the radius in BD
constexpr int REGION_KIND = 11;
constexpr double SIZE_SLACK = 1e-9;

struct Window {
    double lo, hi;
    double Width() const { return hi - lo; }
    // A window whose top is under EPS_R8 is inactive however wide it is, and so is one whose ends
    // have crossed.
    int Active() const { return hi >= EPS_R8 && Width() > EPS_R8 ? 1 : 0; }
};

void Log_Windows(const Window& strs, const Window& curv) {
    Log_Write_Values("strs_wd", {strs.Width(), strs.lo, strs.hi});
    Log_Write_Values("curv_wd", {curv.Width(), curv.lo, curv.hi});
    Log_Write_Values("nC_Strs", {static_cast<double>(strs.Active())});
    Log_Write_Values("nC_Curv", {static_cast<double>(curv.Active())});
}

// Bisection for one bound. Counts are percentages of the counted values (sorted) below (lower
// bound) or above (upper bound) mid. Returns whether the search came within one point of target;
// `last` is the midpoint of the last step.
bool Search_Bound(const std::vector<double>& sorted, double a, double b, double target, bool below,
                  double& last) {
    // The list must not be empty. Values equal to mid count on neither side. Few values or many
    // equal ones make the percentage jump: with 7 values it moves in steps of 14.3, so a target of
    // 10 is never met within one point and the result is false.
    const double s = 100.0 / static_cast<double>(sorted.size());
    double best = HUGE_R8;
    last = a;
    for (int step = 0; step < 100; ++step) {
        const double mid = 0.5 * (a + b);
        last = mid;
        const auto count = below ? std::lower_bound(sorted.begin(), sorted.end(), mid) - sorted.begin()
                                 : sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), mid);
        const double p = s * static_cast<double>(count);
        const double d = std::fabs(p - target);
        best = std::min(best, d);
        if (d < 0.1) break;
        // Below: too many under mid moves the bound down; above: too many over mid moves it up.
        if (below == (p > target))
            b = mid;
        else
            a = mid;
    }
    return best < 1.0;
}

// The weight of a value in an active window: 0 at or below its low end, rising from 0.25 to 1.
double Weight(double v, const Window& w) {
    // The weight jumps at the low end: in a window 0 to 100 a value of 0 gives 0, 20 gives 0.25 +
    // 0.15 = 0.40, and 100 or more gives 1. The window must be active, or the division has no
    // valid width.
    if (v - w.lo < EPS_R8) return 0.0;
    return std::min(1.0, 0.25 + 0.75 * (v - w.lo) / (w.hi - w.lo));
}

} // namespace

// True when the present size at P is larger than BD / f. With BD = 10 and f = 2.5 the size must
// exceed 4; the slack keeps rounding from passing an equal size as a refinement.
bool Density_Region_Refines(const double* P, double f) {
    double s = 0;
    int status = 0;
    Density_Size_At_Point(P, s, status);
    return status != 0 && s > Density.BD / f * (1.0 + SIZE_SLACK);
}

// Moves low and high inward in place; a bound whose search fails stays as it was.
void Density_Adjust_Window(int mode, const std::int32_t* codes, const double* values, double& low,
                           double& high, int n, double low_percent, double high_percent) {
    if (std::max(0.0, high - low) < EPS_R8) return;
    if (mode != 0 && mode != 1) Fatal_Stop("Unsupported type (Density_Adjust)");
    if (n < 1) return;
    std::vector<double> sorted;
    for (int i = 1; i <= n; ++i) {
        const std::int32_t code = codes[i - 1];
        if (mode == 0 ? code >= 0 : code > 0 && code != 1000) sorted.push_back(values[i - 1]);
    }
    if (sorted.empty()) return;
    std::sort(sorted.begin(), sorted.end());
    const double low0 = low, high0 = high;
    double mid;
    if (Search_Bound(sorted, low, high0, low_percent, true, mid)) low = mid;
    // Starts from the low just found, so high cannot fall below it, yet the percentage is still
    // taken over all the collected values.
    if (Search_Bound(sorted, low, high0, high_percent, false, mid)) high = mid;
    if (high0 - low0 > COLLAPSE_GUARD && high - low < EPS_R8) {
        low = low0;
        high = high0;
    }
}

void Density_Adjust(DIE2_Record& dies) {
    const double* mx = dies.Die_Box;
    Log_Write_Values("Model.MX.Strs", {mx[0], mx[1], mx[2], mx[3]});
    Log_Write_Values("Model.MX.Curv", {mx[4], mx[5], mx[6], mx[7]});
    Window strs{mx[2], mx[3]};
    Window curv{mx[6], mx[7]};
    const int strs_on = strs.Active();
    const int curv_on = curv.Active();
    Log_Write("Before Density_Adjust");
    Log_Windows(strs, curv);

    // Only the low end really moves: 0 to 100 becomes 0.001 to 100.
    for (Window* w : {&strs, &curv}) {
        const double width = w->Width();
        w->lo += WINDOW_SHIFT * width;
        w->hi = w->lo + 0.99999 * width;
    }
    Density.Graded = 1;

    const DIE2_Geom& v0 = dies.Geom;
    const DIE2_Mesh& v2 = dies.Mesh;
    if (strs_on) {
        if (v0.nGeom > 0)
            Density_Adjust_Window(1, &v0.Geom_Type(1), &v0.Geom_Value(1), strs.lo, strs.hi, v0.nGeom, 10.0,
                                  5.0);
        strs.hi -= TOP_TRIM * strs.Width();
    }
    if (curv_on) {
        // If the top lies under the floor the width turns negative, Active() gives 0 below and
        // these weights stay 0.
        curv.lo = std::max(curv.lo, CURVATURE_FLOOR);
        curv.hi -= TOP_TRIM * curv.Width();
    }
    Log_Write("After Density_Adjust");
    Log_Windows(strs, curv);

    // Codes 0 and 1000 receive weights here although mode 1 leaves them out of the percentile
    // search.
    std::vector<double> w0(std::max(0, v0.nGeom), 0.0), w2(std::max(0, v2.nMesh), 0.0);
    if (strs.Active())
        for (int i = 1; i <= v0.nGeom; ++i)
            if (v0.Geom_Type(i) >= 0) w0[i - 1] = Weight(v0.Geom_Value(i), strs);
    if (curv.Active())
        for (int i = 1; i <= v2.nMesh; ++i)
            if (v2.Mesh_Node(i) >= 0) w2[i - 1] = Weight(v2.Mesh_Weight(i), curv);

    // Every earlier region goes, with its entries in the bucket cells.
    Density.ND = 0;
    for (int c = 1; c <= Bucket.Cell.Count(); ++c) Bucket.Cell(c).nEntry = 0;
    int added = 0;
    const double radius = REGION_FACTOR * Density.BD;
    auto offer = [&](double x, double y, double weight) {
        double f = REGION_FACTOR * weight;
        // Non-zero weights start at 0.25, so f is at least 1.875 and only zero weights drop out
        // here.
        if (f < 1.0 + EPS_R8) return;
        f = std::min(f, REGION_FACTOR);
        const double P[3] = {x, y, 0.0};
        if (!Density_Region_Refines(P, f)) return;
        ++added;
        const double param[3] = {radius, 0.0, 0.0};
        Density_Register(REGION_KIND, P, param, f);
    };
    for (int i = 1; i <= v0.nGeom; ++i)
        if (v0.Geom_Type(i) >= 0) offer(v0.Geom_XY(2 * i - 1), v0.Geom_XY(2 * i), w0[i - 1]);
    for (int i = 1; i <= v2.nMesh; ++i)
        if (v2.Mesh_Node(i) >= 0) offer(v2.Mesh_XY(2 * i - 1), v2.Mesh_XY(2 * i), w2[i - 1]);

    Log_Write_Values("Remesh_Weight", {static_cast<double>(added)});
    Log_Write_Values("Density.ND ", {static_cast<double>(Density.ND)});
    Log_Write_Values("Density.BD ", {Density.BD});
    WPCS_V2_Update(1, WPCS.V2.nXYZ);
    WPCS_E2_Update(1, WPCS.E2.nEdge);
}
