// Outline edges of a triangulated surface: each edge's bend angle, a crease threshold searched per
// model from the spread of those angles, the marking of outline edges (a small bend is enough between
// triangles of very different size), and the marks of open edges and faces without normal.
#include "mesh/modl_tools.h"

#include "base/parallel_parts.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/modl_parallel.h"
#include "mesh/percent_progress.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double DEG_1 = 0.017453292519943295;
constexpr double DEG_30 = 0.5235987755982988;
constexpr double DEG_60 = 1.0471975511965976;
constexpr double DEG_179 = 3.12413936106985;
constexpr double DEG_180 = 3.141592653589793;
constexpr int FLAT_PAIR_TYPE = 1000; // both triangles of this type: the edge counts as flat
constexpr int LAST_REMARKED_TYPE = 9000;
constexpr int EDGE_NO_NORMAL = 9002;
constexpr int EDGE_OPEN = 9003;

// The faces the edges refer to: triangles, or (a Model without triangles) quadrilaterals.
struct Face_View {
    int Count = 0;
    int Corners = 3;
    const std::int32_t* Node = nullptr;
    const double* Norm = nullptr;
    const std::int32_t* Edge = nullptr;
    const std::int32_t* Type = nullptr;
    bool Measurable = true; // size tests need triangles
};

template <class G> Face_View View_Of(const G& g, int corners) {
    Face_View v;
    v.Corners = corners;
    v.Count = std::max(0, std::min({g.nFace, g.Face.Count() / corners, g.Norm.Count() / 3,
                                    g.Edge.Count() / corners, g.Type.Count()}));
    v.Node = g.Face.Data();
    v.Norm = g.Norm.Data();
    v.Edge = g.Edge.Data();
    v.Type = g.Type.Data();
    return v;
}

Face_View Modl_Outline_Faces_Of(const MODL_Record& r) { return View_Of(r.T3, 3); }

Face_View Modl_Outline_Faces_Of(const Model& m) {
    if (m.T3.nFace >= 1) return View_Of(m.T3, 3);
    Face_View v = View_Of(m.Q4, 4);
    v.Measurable = false;
    return v;
}

bool Valid_Face(const Face_View& fv, int f) { return f >= 1 && f <= fv.Count; }

constexpr std::int64_t MODL_OUTLINE_GRAIN = 65536; // items per run of a parallel step

// Largest squared side of triangle f and twice its area; false when a corner does not exist (the
// outputs are then left as they were).
bool Measure(const Face_View& fv, const double* xyz, int nv, int f, double& l2, double& a2) {
    const std::int32_t* v = fv.Node + 3 * (f - 1);
    for (int k = 0; k < 3; ++k)
        if (v[k] < 1 || v[k] > nv) return false;
    const double* p[3] = {xyz + 3 * (v[0] - 1), xyz + 3 * (v[1] - 1), xyz + 3 * (v[2] - 1)};
    l2 = 0;
    for (int k = 0; k < 3; ++k) {
        double d = 0;
        Vec_Dist2_R8(p[k], p[(k + 1) % 3], d, 3);
        l2 = std::max(l2, d);
    }
    Tri_Double_Area_3D(p[0], p[1], p[2], a2);
    return true;
}

template <class Rec> void Outline_Of(Rec& r, const char* warning, bool length_by_max) {
    const int n = std::max(0, std::min({r.E2.nEdge, r.E2.Face.Count() / 2, r.E2.Type.Count()}));
    if (n == 0) return;
    if (r.E2.Angl.Count() < n) r.E2.Angl.Resize(n);
    std::int32_t* type = r.E2.Type.Data();
    const std::int32_t* ef = r.E2.Face.Data();
    double* angle = r.E2.Angl.Data();
    const Face_View fv = Modl_Outline_Faces_Of(r);
    const double* xyz = r.V3.XYZ.Data();
    const int nv = std::max(0, std::min(r.V3.nXYZ, r.V3.XYZ.Count() / 3));

    // Angle pass: each edge on its own, side by side.
    Reached_Percents angle_progress(n, 50, 0);
    const int m = Count_Items(n, [&](int c) {
        if (type[c - 1] <= 0) return 0;
        angle[c - 1] = DEG_180;
        const int f1 = ef[2 * c - 2], f2 = ef[2 * c - 1];
        if (!Valid_Face(fv, f1) || !Valid_Face(fv, f2)) return 0;
        double d = 0;
        Vec_Dot_R8(fv.Norm + 3 * (f1 - 1), fv.Norm + 3 * (f2 - 1), d, 3);
        d = std::copysign(std::min(std::fabs(d), 1.0), d);
        angle[c - 1] = std::acos(d);
        if (fv.Type[f1 - 1] == FLAT_PAIR_TYPE && fv.Type[f2 - 1] == FLAT_PAIR_TYPE) angle[c - 1] = 0;
        angle_progress(c);
        return 1;
    });
    angle_progress.Report();

    // Threshold search: down from the sharpest angle until more than one edge in twenty is sharper.
    // The least and largest angles and the counts are the same whatever order the runs take.
    const int runs = Parallel_Run_Count(n, MODL_OUTLINE_GRAIN);
    std::vector<double> run_min(static_cast<std::size_t>(std::max(runs, 1)), HUGE_R8),
        run_max(static_cast<std::size_t>(std::max(runs, 1)), -HUGE_R8);
    Parallel_Runs(n, MODL_OUTLINE_GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        double lo = HUGE_R8, hi = -HUGE_R8;
        for (std::int64_t c = b; c < e; ++c) {
            if (type[c] <= 0) continue;
            lo = std::min(lo, angle[c]);
            hi = std::max(hi, angle[c]);
        }
        run_min[static_cast<std::size_t>(run)] = lo;
        run_max[static_cast<std::size_t>(run)] = hi;
    });
    double amin = HUGE_R8, amax = -HUGE_R8;
    for (const double a : run_min) amin = std::min(amin, a);
    for (const double a : run_max) amax = std::max(amax, a);
    auto sharper_than = [&](double t) {
        return Count_Items(n, [&](int c) { return type[c - 1] > 0 && angle[c - 1] > t ? 1 : 0; });
    };
    const double hi = std::min(amax, DEG_179), lo = std::max(amin, DEG_1);
    const double goal = 0.05 * m;
    double step = (hi - lo) / 10, theta = hi;
    for (int stage = 1; stage <= 2; ++stage) {
        for (int attempt = 1; attempt <= 5; ++attempt) {
            theta -= step;
            if (theta > DEG_60) continue;
            if (sharper_than(theta) > goal) break;
        }
        if (stage == 1) {
            theta += step;
            step /= 10;
        }
    }
    if (theta > DEG_30 && sharper_than(DEG_30) < 0.2 * m) theta = DEG_30;

    // Each triangle's largest squared side and twice its area, measured once for all its edges.
    struct Size {
        double l2 = 0, a2 = 0;
        bool ok = false;
    };
    std::vector<Size> sizes(fv.Measurable ? static_cast<std::size_t>(fv.Count) : 0);
    Parallel_Runs(static_cast<std::int64_t>(sizes.size()), MODL_OUTLINE_GRAIN,
                  [&](int, std::int64_t b, std::int64_t end) {
                      for (std::int64_t f = b; f < end; ++f) {
                          Size& z = sizes[static_cast<std::size_t>(f)];
                          z.ok = Measure(fv, xyz, nv, static_cast<int>(f) + 1, z.l2, z.a2);
                      }
                  });

    // Marking pass: each edge on its own, side by side.
    Parallel_Runs(n, MODL_OUTLINE_GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        for (int e = static_cast<int>(b) + 1; e <= static_cast<int>(end); ++e) {
            if (type[e - 1] <= 0 || type[e - 1] > LAST_REMARKED_TYPE) continue;
            type[e - 1] = 1;
            if (angle[e - 1] < EPS_R8) continue;
            if (angle[e - 1] >= theta) {
                type[e - 1] = 2;
                continue;
            }
            const int f1 = ef[2 * e - 2], f2 = ef[2 * e - 1];
            if (!Valid_Face(fv, f1) || !Valid_Face(fv, f2) || !fv.Measurable) continue;
            double d = 0;
            Vec_Dot_R8(fv.Norm + 3 * (f1 - 1), fv.Norm + 3 * (f2 - 1), d, 3);
            const Size& s1 = sizes[static_cast<std::size_t>(f1) - 1];
            const Size& s2 = sizes[static_cast<std::size_t>(f2) - 1];
            if (!s1.ok || !s2.ok) continue;
            const double l1 = s1.l2, a1 = s1.a2, l2 = s2.l2, a2 = s2.a2;
            if (std::max(a1, a2) < EPS_R8) continue;
            double ratio = std::min(a1, a2) / std::max(a1, a2);
            if (std::cos(std::max(ratio, 0.001) * DEG_60) > d) {
                type[e - 1] = 2;
                continue;
            }
            if ((length_by_max ? std::max(l1, l2) : std::min(l1, l2)) < EPS_R8) continue;
            ratio = std::min(l1, l2) / std::max(l1, l2);
            if (std::cos(std::max(ratio, 0.001) * DEG_60) > d) type[e - 1] = 2;
        }
    });

    if (3 * r.T3.nFace == 2 * n) Set_Progress(100);

    // Check pass: faces without normal and open edges.
    const int edge_count = n;
    auto check_face = [&](int f) {
        const double* nrm = fv.Norm + 3 * (f - 1);
        if (std::max({std::fabs(nrm[0]), std::fabs(nrm[1]), std::fabs(nrm[2])}) >= EPS_R8) return;
        ++r.nNull;
        for (int k = 0; k < fv.Corners; ++k) {
            const int e = fv.Edge[fv.Corners * (f - 1) + k];
            // Edges out of use and edges marked before keep their type.
            if (e > 0 && e <= edge_count && type[e - 1] >= 1 && type[e - 1] <= LAST_REMARKED_TYPE)
                type[e - 1] = EDGE_NO_NORMAL;
        }
    };
    auto checked = [&](int h) {
        return !(type[h - 1] < 1 || type[h - 1] > LAST_REMARKED_TYPE || angle[h - 1] < EPS_R8);
    };
    auto null_normal = [&](int f) {
        const double* nrm = fv.Norm + 3 * (f - 1);
        return Valid_Face(fv, f) &&
               std::max({std::fabs(nrm[0]), std::fabs(nrm[1]), std::fabs(nrm[2])}) < EPS_R8;
    };
    // Most surfaces have neither: looked for side by side first, the pass then changes nothing.
    Reached_Percents checked_progress(n, 50, 50);
    const int marked = Count_Items(n, [&](int h) {
        if (!checked(h)) return 0;
        checked_progress(h);
        const int f1 = ef[2 * h - 2], f2 = ef[2 * h - 1];
        return f1 == 0 || f2 == 0 || null_normal(f1) || null_normal(f2) ? 1 : 0;
    });
    if (marked == 0) {
        checked_progress.Report();
        Set_Progress(-999);
        return;
    }
    Percent_Progress check_progress(n, 50, 50);
    for (int h = 1; h <= n; ++h) {
        if (type[h - 1] < 1 || type[h - 1] > LAST_REMARKED_TYPE || angle[h - 1] < EPS_R8) continue;
        const int f1 = ef[2 * h - 2], f2 = ef[2 * h - 1];
        if (f1 != 0 && f2 != 0) {
            if (Valid_Face(fv, f1)) check_face(f1);
            if (Valid_Face(fv, f2)) check_face(f2);
        } else {
            ++r.nOpen;
            type[h - 1] = EDGE_OPEN;
            Log_Write(std::string(warning) + " " + std::to_string(h));
        }
        check_progress(h);
    }
    Set_Progress(-999);
}

} // namespace

void WSP_Outline(Model& m) { Outline_Of(m, "WSP_Outline ** Warning ** - Open Surface", true); }

void MODL_Outline(MODL_Record& modl) { Outline_Of(modl, "MODL_Outline ** Warning ** - Open Surface", false); }
