#include "mesh/quad/looping_utilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_six.h"
#include "mesh/quad/looping_split_cost.h"
#include "mesh/quad/looping_untangle.h"
#include "platform/fatal.h"

namespace {

// The interior points of the cut chain in order from the first end (point 1) to the last end (the
// point of Type 2), checked link by link: every link leads to a live point whose back link returns,
// and the walk reaches the last end before it has passed every point.
std::vector<int> Chain_Interior_Points() {
    const Candidate_V2_Group& cv = Candidate.V2;
    const int n = cv.nXYZ;
    const auto broken = [] { Fatal_Stop("Candidate chain broken (Looping_Append_Subloops)"); };
    if (n < 2 || cv.Type.Count() < n || cv.Node.Count() < 2 * n || cv.Type(1) != 1) broken();
    std::vector<int> chain;
    int k = 1;
    for (int steps = 0;; ++steps) {
        if (steps >= n) broken();
        const int next = cv.Node(2 * k);
        if (next < 1 || next > n || cv.Type(next) < 0 || cv.Node(2 * next - 1) != k) broken();
        if (cv.Type(next) == 2) break;
        if (cv.Type(next) != 0) broken();
        chain.push_back(next);
        k = next;
    }
    return chain;
}

// Entry list and loop table room for one more loop of `count` entries.
void Ensure_Loop_Room(int count) {
    Looping_SV_Group& sv = Looping.SV;
    const int loops = sv.nLoop + 1;
    const int list = sv.nList + count;
    if (loops <= sv.kLoop && list <= sv.kList && 3 * loops <= sv.Loop.Count() &&
        4 * loops <= sv.Box.Count() && loops <= sv.Area.Count() && list <= sv.Node.Count() &&
        list <= sv.Angle.Count())
        return;
    const int kLoop = Looping_Grown_Capacity(sv.kLoop, loops, 10);
    const int kList = Looping_Grown_Capacity(sv.kList, list, 1000);
    Looping_Resize_SV(sv, kLoop, kList);
    sv.kLoop = kLoop;
    sv.kList = kList;
}

// Stores the header of loop nLoop + 1 and makes it the last loop; its entries must be in place.
void Close_Loop_Header(int parent_type, int count, int first_copied, double area) {
    Looping_SV_Group& sv = Looping.SV;
    const int m = sv.nLoop + 1;
    const int first = sv.nList + 1;
    int type = 0;
    if (parent_type == 1) {
        // A sub-loop keeps the reflex mark only when one of the angles it takes over is reflex.
        const double reflex = PI_R8 + Deg_To_Rad_R8(0.1);
        for (int e = first + first_copied; e < first + count; ++e) {
            if (sv.Angle(e) > reflex) {
                type = 1;
                break;
            }
        }
    }
    sv.Loop(3 * m - 2) = type;
    sv.Loop(3 * m - 1) = first;
    sv.Loop(3 * m) = count;
    for (int k = 0; k < 4; ++k) sv.Box(4 * m - 3 + k) = Looping.L2.Box[k];
    sv.Area(m) = area;
    sv.nLoop = m;
    sv.nList += count;
}

} // namespace

void Looping_Append_Subloops(int i, int j, const double* angles, const double* areas) {
    Looping_L2_Group& l2 = Looping.L2;
    Looping_SV_Group& sv = Looping.SV;
    const int N = l2.nList;
    if (i < 1 || j > N || j - i < 2 || (i == 1 && j == N))
        Fatal_Stop("Split positions do not fit the loop (Looping_Append_Subloops)");
    const std::vector<int> chain = Chain_Interior_Points();
    const int inner = static_cast<int>(chain.size());
    const int c = inner + 2; // the chain's live points, both ends included

    // The chain's interior points become interior nodes.
    Looping_V2_Group& v2 = Looping.V2;
    if (v2.nXYZ + c > v2.kXYZ) {
        const int k = Looping_Grown_Capacity(v2.kXYZ, v2.nXYZ + c, 10000);
        Looping_Resize_V2(Looping, k);
        v2.kXYZ = k;
    }
    for (const int p : chain) {
        const int node = ++v2.nXYZ;
        v2.XY(2 * node - 1) = Candidate.V2.XY(2 * p - 1);
        v2.XY(2 * node) = Candidate.V2.XY(2 * p);
        v2.Type(node) = 0;
        v2.Size(node) = Candidate.V2.Size(p);
        Candidate.V2.Edge(p) = node;
    }

    const int parent_type = l2.Type;
    const auto put = [&sv](int e, int node, double angle) {
        sv.Node(e) = node;
        sv.Angle(e) = angle;
    };

    // First sub-loop: chain from i to j, then j .. N, 1 .. i.
    const int count1 = N + i - j + c - 1;
    Ensure_Loop_Room(count1);
    int e = sv.nList;
    for (const int p : chain) put(++e, Candidate.V2.Edge(p), PI_R8);
    const int at_j1 = e + 1;
    for (int k = j; k <= N; ++k) put(++e, l2.Node(k), l2.Area(k));
    for (int k = 1; k <= i; ++k) put(++e, l2.Node(k), l2.Area(k));
    sv.Angle(at_j1) = angles[1];
    sv.Angle(e) = angles[0];
    Node_Range_Bounds(1, i);
    double box[4];
    std::copy(l2.Box, l2.Box + 4, box);
    Node_Range_Bounds(j, N);
    l2.Box[0] = std::min(box[0], l2.Box[0]);
    l2.Box[1] = std::max(box[1], l2.Box[1]);
    l2.Box[2] = std::min(box[2], l2.Box[2]);
    l2.Box[3] = std::max(box[3], l2.Box[3]);
    Close_Loop_Header(parent_type, count1, inner, areas[1]);

    // Second sub-loop: chain from j back to i, then i .. j.
    const int count2 = j - i + c - 1;
    Ensure_Loop_Room(count2);
    e = sv.nList;
    for (auto p = chain.rbegin(); p != chain.rend(); ++p) put(++e, Candidate.V2.Edge(*p), PI_R8);
    const int at_i2 = e + 1;
    for (int k = i; k <= j; ++k) put(++e, l2.Node(k), l2.Area(k));
    sv.Angle(at_i2) = angles[3];
    sv.Angle(e) = angles[2];
    Node_Range_Bounds(i, j);
    Close_Loop_Header(parent_type, count2, inner, areas[0]);
}

void Looping_Quad_From_Four(int& done) {
    done = 0;
    const Looping_L2_Group& l2 = Looping.L2;
    if (l2.nList < 4) return;
    const std::array<int, 4> c{l2.Node(1), l2.Node(2), l2.Node(3), l2.Node(4)};
    bool fixed = true;
    for (int n : c) fixed = fixed && Looping.V2.Type(n) != 0;
    // A straight corner with a free node in the quadrilateral is left to the improvement, which
    // splits such quadrilaterals.
    if (Looping_Unmendable_Corner(c, fixed)) {
        Looping_Ring_Of_Five(c, 0);
        done = 2;
        return;
    }
    Looping_Q4_Group& q4 = Looping.Q4;
    if (q4.nFace + 1 > q4.kFace) {
        const int k = Looping_Grown_Capacity(q4.kFace, q4.nFace + 1, 1000);
        Looping_Resize_Q4(q4, k);
        q4.kFace = k;
    }
    const int q = ++q4.nFace;
    for (int k = 0; k < 4; ++k) q4.Face(4 * q - 3 + k) = c[k];
    done = 1;
}

void Looping_Six_Node_Fill(int& done) {
    done = 0;
    int a = 0, b = 0, q = 0;
    Looping_Six_Classify(a, b, q);
    int status = 0;
    Looping_Six_Template(a, b, q, status);
    done = status == 1 ? 1 : 0;
}

void Loop_Principal_Widths(double& wmin, double& wmax) {
    const Looping_L2_Group& l2 = Looping.L2;
    const int n = l2.nList;
    if (n < 3) return;
    const auto P = [&l2](int k) { return Looping.V2.XY.At(2 * l2.Node(k) - 1); };
    // The centre: the plain mean of the centroids of the fan triangles from position 1.
    double gx = 0, gy = 0;
    for (int k = 2; k <= n - 1; ++k) {
        gx += (P(1)[0] + P(k)[0] + P(k + 1)[0]) / 3.0;
        gy += (P(1)[1] + P(k)[1] + P(k + 1)[1]) / 3.0;
    }
    gx /= n - 2;
    gy /= n - 2;
    double sxy = 0, sd = 0;
    for (int k = 1; k <= n; ++k) {
        const double dx = P(k)[0] - gx, dy = P(k)[1] - gy;
        sxy += dx * dy;
        sd += dx * dx - dy * dy;
    }
    // atan2 picks the same pair of axes as the plain arc tangent (only their order may differ) and
    // stays defined when the spread is the same in every direction.
    const double theta = 0.5 * std::atan2(2.0 * sxy, sd);
    const double axes[2][2] = {{std::cos(theta), std::sin(theta)},
                               {std::cos(theta + 0.5 * PI_R8), std::sin(theta + 0.5 * PI_R8)}};
    for (const auto& axis : axes) {
        double lo = HUGE_R8, hi = -HUGE_R8;
        for (int k = 1; k <= n; ++k) {
            const double d = P(k)[0] * axis[0] + P(k)[1] * axis[1];
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        wmin = std::min(wmin, hi - lo);
        wmax = std::max(wmax, hi - lo);
    }
}

void Loop_Rotated_Widths(double& wmin, double& wmax) {
    const Looping_L2_Group& l2 = Looping.L2;
    const int n = l2.nList;
    if (n < 1) return;
    for (const double degrees : {22.5, 45.0, 67.5}) {
        const double phi = Deg_To_Rad_R8(degrees);
        const double c = std::cos(phi), s = std::sin(phi);
        double xlo = HUGE_R8, xhi = -HUGE_R8, ylo = HUGE_R8, yhi = -HUGE_R8;
        for (int k = 1; k <= n; ++k) {
            const double* p = Looping.V2.XY.At(2 * l2.Node(k) - 1);
            const double dx = p[0] - l2.Box[0], dy = p[1] - l2.Box[2];
            const double x = c * dx + s * dy, y = -s * dx + c * dy;
            xlo = std::min(xlo, x);
            xhi = std::max(xhi, x);
            ylo = std::min(ylo, y);
            yhi = std::max(yhi, y);
        }
        wmin = std::min(wmin, std::min(xhi - xlo, yhi - ylo));
        wmax = std::max(wmax, std::max(xhi - xlo, yhi - ylo));
    }
}

void Loop_Reference_Sizes(int code, double& smin, double& sref) {
    if (code % 100 == 0) {
        Looping_Box_Sizes_Convex(smin, sref);
    } else {
        Looping_Box_Sizes(smin, sref);
        const Looping_L2_Group& l2 = Looping.L2;
        if (l2.nList > 0) {
            double s = HUGE_R8;
            for (int k = 1; k <= l2.nList; ++k) s = std::min(s, Looping.V2.Size(l2.Node(k)));
            smin = s;
        }
    }
    if (sref < EPS_R8) {
        smin = 1.0;
        sref = 1.0;
    }
}
