#include "mesh/modl_tools.h"

#include "base/vector.h"
#include "mesh/modl_parallel.h"
#include "mesh/percent_progress.h"
#include "platform/hooks.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// The vertices that exist in every list the loops read (a count larger than a list is not trusted).
template <class Rec> int Vertex_Count(const Rec& r) {
    return std::max(0, std::min({r.V3.nXYZ, r.V3.XYZ.Count() / 3, r.V3.Type.Count()}));
}

template <class Rec> int Face_Count(const Rec& r) {
    return std::max(0, std::min({r.T3.nFace, r.T3.Face.Count() / 3, r.T3.Type.Count()}));
}

// The box of the vertices in use (xmin, xmax, ymin, ymax, zmin, zmax) into out; progress only when
// asked (the work record's range).
template <class Rec> void Box_Of(const Rec& r, bool progress, double* out) {
    const int n = Vertex_Count(r);
    if (r.V3.nXYZ <= 0) {
        std::fill(out, out + 6, 0.0);
        return;
    }
    if (progress) Set_Progress(999, "MODL Range...");
    // Boxes of runs of vertices side by side, joined in run order by the same tests: each bound is
    // the first vertex in order that reaches it, as one pass over all vertices would give.
    const double* xyz = r.V3.XYZ.Data();
    const std::int32_t* type = r.V3.Type.Data();
    const int runs = Parallel_Run_Count(n, 65536);
    std::vector<std::array<double, 6>> boxes(static_cast<std::size_t>(std::max(runs, 1)));
    Reached_Percents report(n, 100, 0);
    Parallel_Runs(n, 65536, [&](int run, std::int64_t from, std::int64_t to) {
        double b[6] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8};
        for (std::int64_t q = from; q < to; ++q) {
            if (type[q] <= 0) continue;
            const double* p = xyz + 3 * q;
            for (int k = 0; k < 3; ++k) {
                // A coordinate that is not a number fails both tests and leaves the box as it is.
                if (p[k] < b[2 * k]) b[2 * k] = p[k];
                if (p[k] > b[2 * k + 1]) b[2 * k + 1] = p[k];
            }
            if (progress) report(static_cast<int>(q + 1));
        }
        std::copy(b, b + 6, boxes[static_cast<std::size_t>(run)].begin());
    });
    double b[6] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8};
    for (int run = 0; run < runs; ++run) {
        const std::array<double, 6>& x = boxes[static_cast<std::size_t>(run)];
        for (int k = 0; k < 3; ++k) {
            if (x[2 * k] < b[2 * k]) b[2 * k] = x[2 * k];
            if (x[2 * k + 1] > b[2 * k + 1]) b[2 * k + 1] = x[2 * k + 1];
        }
    }
    if (progress) report.Report();
    if (b[0] > b[1] + EPS_R8) std::fill(b, b + 6, 0.0);
    std::copy(b, b + 6, out);
    if (progress) Set_Progress(-999);
}

// One range routine for both records.
template <class Rec> void Range_Of(Rec& r, bool progress) { Box_Of(r, progress, r.Range); }

// Signed volume of the triangles with the origin; for a record flat in z by its stored range (a range
// never computed is all zeros and so flat) the signed x-y area of its triangles in use. The area is
// summed over the triangles, not over the vertices taken as one polygon: the compaction sorts the
// vertices, so their stored order is no outline.
template <class Rec> void Volume_Of(Rec& r, bool progress = true) {
    if (progress) Set_Progress(999, "MODL Volume...");
    double sum = 0;
    const double* xyz = r.V3.XYZ.Data();
    const int nv = Vertex_Count(r);
    if (r.Range[5] - r.Range[4] < EPS_R8) {
        // Each triangle in use adds its signed area, positive when it runs counter-clockwise.
        const int nf = Face_Count(r);
        Percent_Progress report(nf);
        for (int f = 1; f <= nf; ++f) {
            const std::int32_t* v = r.T3.Face.Data() + 3 * (f - 1);
            if (r.T3.Type.Data()[f - 1] > 0 && std::min({v[0], v[1], v[2]}) >= 1 &&
                std::max({v[0], v[1], v[2]}) <= nv) {
                const double* p = xyz + 3 * (v[0] - 1);
                const double* q = xyz + 3 * (v[1] - 1);
                const double* w = xyz + 3 * (v[2] - 1);
                const double u[2] = {q[0] - p[0], q[1] - p[1]}, t[2] = {w[0] - p[0], w[1] - p[1]};
                double c[2] = {0, 0}; // the 2-D cross product writes two values
                Vec_Cross_R8(u, t, c, 2);
                sum += 0.5 * c[0];
            }
            if (progress) report(f);
        }
    } else {
        const int nf = Face_Count(r);
        const std::int32_t* face = r.T3.Face.Data();
        const std::int32_t* type = r.T3.Type.Data();
        // Each triangle's share side by side, then added in triangle order (a triangle left out adds
        // a zero, which leaves the sum as it is: it never is -0).
        std::unique_ptr<double[]> share(new double[static_cast<std::size_t>(std::max(nf, 1))]);
        Reached_Percents report(nf, 100, 0);
        Parallel_Runs(nf, 65536, [&](int, std::int64_t from, std::int64_t to) {
            for (std::int64_t q = from; q < to; ++q) {
                share[q] = 0;
                if (type[q] <= 0) continue;
                const std::int32_t* v = face + 3 * q;
                // A triangle naming a vertex that does not exist adds nothing.
                if (std::min({v[0], v[1], v[2]}) < 1 || std::max({v[0], v[1], v[2]}) > nv) continue;
                double c[3], d = 0;
                Vec_Cross_R8(xyz + 3 * (v[0] - 1), xyz + 3 * (v[1] - 1), c, 3);
                Vec_Dot_R8(c, xyz + 3 * (v[2] - 1), d, 3);
                share[q] = d / 6.0;
                if (progress) report(static_cast<int>(q + 1));
            }
        });
        for (int f = 0; f < nf; ++f) sum += share[f];
        if (progress) report.Report();
    }
    r.Volume = sum;
    if (progress) Set_Progress(-999);
}

} // namespace

void WSP_Range(Model& m) { Range_Of(m, false); }
void MODL_Range(MODL_Record& modl) { Range_Of(modl, true); }
void WSP_Volume(Model& m, bool progress) { Volume_Of(m, progress); }
void MODL_Volume(MODL_Record& modl) { Volume_Of(modl); }
