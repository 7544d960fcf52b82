#include "mesh/surface_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/parallel_parts.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int SURFACE_OUTLINE_FLAT_PAIR_TYPE =
    1000; // both triangles of this type: the edge between them is flat
constexpr int SURFACE_OUTLINE_LAST_REMARKED_TYPE = 9000;
constexpr int SURFACE_OUTLINE_EDGE_NO_NORMAL = 9002;
constexpr int SURFACE_OUTLINE_EDGE_OPEN = 9003;

// The arithmetic of each precision: STL models are measured in single precision, Bulk Data surfaces
// in double.
struct Single {
    using Real = float;
    static constexpr Real PI = PI_R4, HUGE = HUGE_R4, EPS = EPS_R4;
    static Real Rad(Real deg) { return Deg_To_Rad_R4(deg); }
    static Real Dot(const Real* a, const Real* b) {
        Real d = 0;
        Vec_Dot_R4(a, b, d, 3);
        return d;
    }
    static Real Dist2(const Real* a, const Real* b) {
        Real d = 0;
        Vec_Dist2_R4(a, b, d, 3);
        return d;
    }
    static Real Double_Area(const Real* p, const Real* q, const Real* r) {
        Real a[3], b[3], c[3], n = 0;
        Vec_Sub_R4(q, p, a, 3);
        Vec_Sub_R4(r, p, b, 3);
        Vec_Cross_R4(a, b, c, 3);
        Vec_Norm_R4(c, n, 3);
        return n;
    }
};

struct Double {
    using Real = double;
    static constexpr Real PI = PI_R8, HUGE = HUGE_R8, EPS = EPS_R8;
    static Real Rad(Real deg) { return Deg_To_Rad_R8(deg); }
    static Real Dot(const Real* a, const Real* b) {
        Real d = 0;
        Vec_Dot_R8(a, b, d, 3);
        return d;
    }
    static Real Dist2(const Real* a, const Real* b) {
        Real d = 0;
        Vec_Dist2_R8(a, b, d, 3);
        return d;
    }
    static Real Double_Area(const Real* p, const Real* q, const Real* r) {
        Real a2 = 0;
        Tri_Double_Area_3D(p, q, r, a2);
        return a2;
    }
};

// Twice the area and the largest squared side of triangle f.
template <class A, class Model>
void Measure_Triangle(const Model& model, int f, typename A::Real& area2, typename A::Real& side2) {
    const typename A::Real* p[3];
    for (int j = 0; j < 3; ++j) p[j] = model.V3.XYZ.At(3 * model.T3.Face(3 * f - 2 + j) - 2);
    area2 = A::Double_Area(p[0], p[1], p[2]);
    side2 = 0;
    for (int j = 0; j < 3; ++j) side2 = std::max(side2, A::Dist2(p[j], p[(j + 1) % 3]));
}

// True when the bend between two triangles whose sizes compare as small / large exceeds 60 degrees
// times that ratio: cos(bend) = d below cos(ratio * 60 degrees).
template <class Real> bool Bends_Beyond_Size_Ratio(Real small, Real large, Real d) {
    const Real r = std::max(small / large, Real(0.001));
    return static_cast<double>(d) < std::cos(static_cast<double>(r) * Deg_To_Rad_R8(60.0));
}

template <class A, class Model> void Outline(Model& model, const char* warning) {
    using Real = typename A::Real;
    auto& E2 = model.E2;
    const auto& T3 = model.T3;
    const int n = E2.nEdge;
    if (n <= 0) return;
    const int nf = std::max(T3.nFace, 0);
    std::int32_t* type = E2.Type.Data();
    Real* angle = E2.Angl.Data();
    // Triangle on side i (1 or 2) of edge k; a number outside the model counts as no triangle.
    auto side = [&](int k, int i) {
        const int f = E2.Face(2 * k - 2 + i);
        return f >= 1 && f <= nf ? f : 0;
    };
    auto normal = [&](int f) { return T3.Norm.At(3 * f - 2); };
    Progress_Steps progress;
    // Each pass below works edge by edge, on every thread: an edge's result depends only on its own
    // triangles, and the sums are counts, so the outline is the same on any number of threads.
    const int runs = Parallel_Run_Count(n, 32768);
    // The sum of count(b, e) over the runs of edges b .. e - 1.
    auto sum_runs = [&](const auto& count) {
        std::vector<std::int64_t> part(static_cast<std::size_t>(runs), 0);
        Parallel_Parts(runs, [&](int r) {
            part[static_cast<std::size_t>(r)] =
                count(static_cast<int>(Parallel_Run_Begin(n, runs, r)) + 1,
                      static_cast<int>(Parallel_Run_Begin(n, runs, r + 1)) + 1);
        });
        std::int64_t total = 0;
        for (const std::int64_t c : part) total += c;
        return total;
    };

    // Dihedral angles; an edge with one triangle keeps pi. Each run also keeps the bounds of its
    // angles and the angles above 0, the only ones the feature angle's counts below can take in.
    std::vector<Real> low(static_cast<std::size_t>(runs), A::HUGE),
        high(static_cast<std::size_t>(runs), -A::HUGE);
    std::vector<std::vector<Real>> bent(static_cast<std::size_t>(runs));
    std::vector<std::int64_t> paired(static_cast<std::size_t>(runs), 0);
    Parallel_Parts(runs, [&](int r) {
        std::int64_t count = 0;
        Real lo = A::HUGE, hi = -A::HUGE;
        std::vector<Real> above; // kept apart from the other runs' lists while it grows
        for (int k = static_cast<int>(Parallel_Run_Begin(n, runs, r)) + 1,
                 k_end = static_cast<int>(Parallel_Run_Begin(n, runs, r + 1)) + 1;
             k < k_end; ++k) {
            if (type[k - 1] < 1) continue;
            angle[k - 1] = A::PI;
            const int f1 = side(k, 1), f2 = side(k, 2);
            if (f1 != 0 && f2 != 0) {
                Real d = A::Dot(normal(f1), normal(f2));
                d = std::copysign(std::min(std::fabs(d), Real(1)), d);
                // Most edges of a model of plane faces lie between triangles of one normal: acos(1) is 0.
                angle[k - 1] = d == Real(1) ? Real(0) : std::acos(d);
                if (T3.Type(f1) == SURFACE_OUTLINE_FLAT_PAIR_TYPE &&
                    T3.Type(f2) == SURFACE_OUTLINE_FLAT_PAIR_TYPE)
                    angle[k - 1] = 0;
                ++count;
            }
            const Real a = angle[k - 1];
            lo = std::min(lo, a);
            hi = std::max(hi, a);
            if (a != Real(0)) above.push_back(a);
        }
        low[static_cast<std::size_t>(r)] = lo;
        high[static_cast<std::size_t>(r)] = hi;
        paired[static_cast<std::size_t>(r)] = count;
        bent[static_cast<std::size_t>(r)] = std::move(above);
    });
    std::int64_t interior_count = 0;
    for (const std::int64_t c : paired) interior_count += c;
    const auto interior = static_cast<int>(interior_count);
    progress.Show(50);

    // Feature angle of this model: from the sharpest angle down until more than one interior edge in
    // twenty is sharper, testing at 60 degrees or below only. A model with few sharp edges takes 30.
    // The thresholds tested lie above 0, so the angles above 0 hold every edge that counts.
    Real min_angle = A::HUGE, max_angle = -A::HUGE;
    for (int r = 0; r < runs; ++r) {
        min_angle = std::min(min_angle, low[static_cast<std::size_t>(r)]);
        max_angle = std::max(max_angle, high[static_cast<std::size_t>(r)]);
    }
    auto sharper_than = [&](Real t) {
        std::int64_t count = 0;
        for (const std::vector<Real>& above : bent)
            for (const Real a : above) count += a > t;
        return static_cast<Real>(static_cast<int>(count));
    };
    const Real deg60 = A::Rad(60), deg30 = A::Rad(30);
    const Real goal = Real(0.05) * static_cast<Real>(interior);
    Real feature = 0;
    if (max_angle >= min_angle) { // at least one active edge
        const Real top = std::min(max_angle, A::Rad(179));
        const Real bottom = std::max(min_angle, A::Rad(1));
        Real step = (top - bottom) / 10, t = top;
        for (int stage = 1; stage <= 2; ++stage) {
            for (int attempt = 1; attempt <= 5; ++attempt) {
                t -= step;
                if (t <= deg60 && sharper_than(t) > goal) break;
            }
            if (stage == 1) {
                t += step;
                step /= 10;
            }
        }
        if (t > deg30 && sharper_than(deg30) < Real(0.2) * static_cast<Real>(interior)) t = deg30;
        feature = t;
    }

    // Defects: open edges, and the edges of triangles without a normal. Marks above 9000 stay, so a
    // triangle is counted once, at the first of its edges examined here. The marks depend on the order
    // of the edges, so they are made on one thread, and only when the search on all threads (while
    // the outline edges are marked) finds one.
    auto no_normal = [&](int f) {
        const Real* nrm = normal(f);
        return std::max({std::fabs(nrm[0]), std::fabs(nrm[1]), std::fabs(nrm[2])}) < A::EPS;
    };
    auto examined = [&](int k) {
        return !(type[k - 1] < 1 || type[k - 1] > SURFACE_OUTLINE_LAST_REMARKED_TYPE ||
                 angle[k - 1] < A::EPS);
    };

    // Outline edges: sharper than the feature angle, or bent more than the sizes of the two triangles
    // allow (a small triangle beside a large one marks a corner even at a gentle bend). Each edge
    // marked here with an angle of at least EPS is one the defects below examine.
    const std::int64_t defects = sum_runs([&](int b, int e) {
        std::int64_t found = 0;
        for (int k = b; k < e; ++k) {
            if (type[k - 1] < 1 || type[k - 1] > SURFACE_OUTLINE_LAST_REMARKED_TYPE) continue;
            type[k - 1] = 1;
            const Real a = angle[k - 1];
            if (a < A::EPS) continue;
            const int f1 = side(k, 1), f2 = side(k, 2);
            if (found == 0 && (f1 == 0 || f2 == 0 || no_normal(f1) || no_normal(f2))) found = 1;
            if (a >= feature) {
                type[k - 1] = 2;
                continue;
            }
            if (f1 == 0 || f2 == 0) continue;
            const Real d = A::Dot(normal(f1), normal(f2));
            Real area1, area2, side1, side2;
            Measure_Triangle<A>(model, f1, area1, side1);
            Measure_Triangle<A>(model, f2, area2, side2);
            const Real area_max = std::max(area1, area2);
            if (area_max >= A::EPS && Bends_Beyond_Size_Ratio(std::min(area1, area2), area_max, d)) {
                type[k - 1] = 2;
                continue;
            }
            const Real side_max = std::max(side1, side2);
            if (side_max >= A::EPS && Bends_Beyond_Size_Ratio(std::min(side1, side2), side_max, d))
                type[k - 1] = 2;
        }
        return found;
    });

    if (2LL * n == 3LL * nf) progress.Show(100);

    if (defects == 0) {
        progress.Show(50);
        progress.Show(100);
        return;
    }
    auto check_triangle = [&](int f) {
        if (!no_normal(f)) return;
        ++model.nNull;
        for (int j = 0; j < 3; ++j) {
            const int e = T3.Edge(3 * f - 2 + j);
            if (e >= 1 && e <= n && type[e - 1] >= 1 && type[e - 1] <= SURFACE_OUTLINE_LAST_REMARKED_TYPE)
                type[e - 1] = SURFACE_OUTLINE_EDGE_NO_NORMAL;
        }
    };
    for (int k = 1; k <= n; ++k) {
        if (!examined(k)) continue;
        const int f1 = side(k, 1), f2 = side(k, 2);
        if (f1 == 0 || f2 == 0) {
            type[k - 1] = SURFACE_OUTLINE_EDGE_OPEN;
            ++model.nOpen;
            Log_Write_Values(warning, {static_cast<double>(k)});
        } else {
            check_triangle(f1);
            check_triangle(f2);
        }
        progress.Show(50 + 50LL * k / n);
    }
}

} // namespace

void Surface_Outline(STL_Model& model, const char* warning) { Outline<Single>(model, warning); }

void Surface_Outline(BDF_Record& model, const char* warning) { Outline<Double>(model, warning); }
