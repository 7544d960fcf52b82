#include "mesh/stl_outline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int FLAT_PAIR_TYPE = 1000; // both triangles of this type: the edge between them is flat
constexpr int LAST_REMARKED_TYPE = 9000;
constexpr int EDGE_NO_NORMAL = 9002;
constexpr int EDGE_OPEN = 9003;

// Passes the percentage on only when it changes: the progress hook runs the event loop on every call,
// which would cost more than the pass itself on a large model.
class Progress_Steps {
public:
    void Show(std::int64_t percent) {
        const int p = static_cast<int>(percent);
        if (p == last_) return;
        last_ = p;
        Set_Progress(p);
    }

private:
    int last_ = INT_MIN;
};

// Twice the area and the largest squared side of triangle f, in single precision.
void Measure_Triangle(const STL_Model& model, int f, float& area2, float& side2) {
    const float* p[3];
    for (int j = 0; j < 3; ++j) p[j] = model.V3.XYZ.At(3 * model.T3.Face(3 * f - 2 + j) - 2);
    float a[3], b[3], c[3];
    Vec_Sub_R4(p[1], p[0], a, 3);
    Vec_Sub_R4(p[2], p[0], b, 3);
    Vec_Cross_R4(a, b, c, 3);
    Vec_Norm_R4(c, area2, 3);
    side2 = 0;
    for (int j = 0; j < 3; ++j) {
        float s = 0;
        Vec_Dist2_R4(p[j], p[(j + 1) % 3], s, 3);
        side2 = std::max(side2, s);
    }
}

// True when the bend between two triangles whose sizes compare as small / large exceeds 60 degrees
// times that ratio: a cos(bend) = d below cos(ratio * 60 degrees).
bool Bends_Beyond_Size_Ratio(float small, float large, float d) {
    const float r = std::max(small / large, 0.001f);
    return static_cast<double>(d) < std::cos(static_cast<double>(r) * Deg_To_Rad_R8(60.0));
}

} // namespace

void STL_Outline(STL_Model& model) {
    STL_Model_E2& E2 = model.E2;
    const STL_Model_T3& T3 = model.T3;
    const int n = E2.nEdge;
    if (n <= 0) return;
    const int nf = T3.nFace;
    if (E2.Angl.Count() < n) E2.Angl.Resize(n);
    std::int32_t* type = E2.Type.Data();
    float* angle = E2.Angl.Data();
    // Triangle on side i (1 or 2) of edge k; a number outside the model counts as no triangle.
    auto side = [&](int k, int i) {
        const int f = E2.Face(2 * k - 2 + i);
        return f >= 1 && f <= nf ? f : 0;
    };
    auto normal = [&](int f) { return T3.Norm.At(3 * f - 2); };
    Progress_Steps progress;

    // Dihedral angles; an edge with one triangle keeps pi.
    int interior = 0;
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1) continue;
        angle[k - 1] = PI_R4;
        const int f1 = side(k, 1), f2 = side(k, 2);
        if (f1 == 0 || f2 == 0) continue;
        float d = 0;
        Vec_Dot_R4(normal(f1), normal(f2), d, 3);
        d = std::copysign(std::min(std::fabs(d), 1.0f), d);
        angle[k - 1] = std::acos(d);
        if (T3.Type(f1) == FLAT_PAIR_TYPE && T3.Type(f2) == FLAT_PAIR_TYPE) angle[k - 1] = 0;
        ++interior;
        progress.Show(50LL * k / n);
    }

    // Feature angle of this model: from the sharpest angle down until more than one interior edge in
    // twenty is sharper; below 60 degrees only. A model with few sharp edges takes 30 degrees.
    float min_angle = HUGE_R4, max_angle = -HUGE_R4;
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1) continue;
        min_angle = std::min(min_angle, angle[k - 1]);
        max_angle = std::max(max_angle, angle[k - 1]);
    }
    auto sharper_than = [&](float t) {
        int count = 0;
        for (int k = 1; k <= n; ++k)
            if (type[k - 1] >= 1 && angle[k - 1] > t) ++count;
        return count;
    };
    const float deg60 = Deg_To_Rad_R4(60.0f), deg30 = Deg_To_Rad_R4(30.0f);
    const float goal = 0.05f * static_cast<float>(interior);
    float feature = 0;
    if (max_angle >= min_angle) { // at least one active edge
        const float top = std::min(max_angle, Deg_To_Rad_R4(179.0f));
        const float bottom = std::max(min_angle, Deg_To_Rad_R4(1.0f));
        float step = (top - bottom) / 10.0f, t = top;
        for (int stage = 1; stage <= 2; ++stage) {
            for (int attempt = 1; attempt <= 5; ++attempt) {
                t -= step;
                if (t <= deg60 && static_cast<float>(sharper_than(t)) > goal) break;
            }
            if (stage == 1) {
                t += step;
                step /= 10.0f;
            }
        }
        if (t > deg30 && static_cast<float>(sharper_than(deg30)) < 0.2f * static_cast<float>(interior))
            t = deg30;
        feature = t;
    }

    // Outline edges: sharper than the feature angle, or bent more than the sizes of the two triangles
    // allow (a small triangle beside a large one marks a corner even at a gentle bend).
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1 || type[k - 1] > LAST_REMARKED_TYPE) continue;
        type[k - 1] = 1;
        const float a = angle[k - 1];
        if (a < EPS_R4) continue;
        if (a >= feature) {
            type[k - 1] = 2;
            continue;
        }
        const int f1 = side(k, 1), f2 = side(k, 2);
        if (f1 == 0 || f2 == 0) continue;
        float d = 0;
        Vec_Dot_R4(normal(f1), normal(f2), d, 3);
        float area1, area2, side1, side2;
        Measure_Triangle(model, f1, area1, side1);
        Measure_Triangle(model, f2, area2, side2);
        const float area_max = std::max(area1, area2);
        if (area_max >= EPS_R4 && Bends_Beyond_Size_Ratio(std::min(area1, area2), area_max, d)) {
            type[k - 1] = 2;
            continue;
        }
        const float side_max = std::max(side1, side2);
        if (side_max >= EPS_R4 && Bends_Beyond_Size_Ratio(std::min(side1, side2), side_max, d))
            type[k - 1] = 2;
    }

    if (2LL * n == 3LL * nf) progress.Show(100);

    // Defects: open edges, and the edges of triangles without a normal. Marks above 9000 stay, so a
    // triangle is counted once, at the first of its edges examined here.
    auto check_triangle = [&](int f) {
        const float* nrm = normal(f);
        if (std::max({std::fabs(nrm[0]), std::fabs(nrm[1]), std::fabs(nrm[2])}) >= EPS_R4) return;
        ++model.nNull;
        for (int j = 0; j < 3; ++j) {
            const int e = T3.Edge(3 * f - 2 + j);
            if (e >= 1 && e <= n && type[e - 1] >= 1 && type[e - 1] <= LAST_REMARKED_TYPE)
                type[e - 1] = EDGE_NO_NORMAL;
        }
    };
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1 || type[k - 1] > LAST_REMARKED_TYPE || angle[k - 1] < EPS_R4) continue;
        const int f1 = side(k, 1), f2 = side(k, 2);
        if (f1 == 0 || f2 == 0) {
            type[k - 1] = EDGE_OPEN;
            ++model.nOpen;
            Log_Write_Values("STL_Outline ** Warning ** - Open Surface", {static_cast<double>(k)});
        } else {
            check_triangle(f1);
            check_triangle(f2);
        }
        progress.Show(50 + 50LL * k / n);
    }
}
