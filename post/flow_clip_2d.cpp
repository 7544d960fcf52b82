#include "post/flow_clip_2d.h"

#include "base/line_crossing.h"
#include "base/matrix_transform.h"
#include "base/vector.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double FLOW_CLIP_TOUCH2 = 2.055852377248742e-25; // squared distance at which A is on the outline
constexpr std::int32_t FLOW_CLIP_ROOM_STEP = 400;          // cut points added at a time

int Flow_Clip_Strip_Of(const Flow_Clip_Outline& o, double x) {
    const double d = (x - o.X0) / o.Width;
    if (!(d >= 0)) return 0;
    if (d >= o.nStrip) return o.nStrip - 1;
    return static_cast<int>(d);
}

// The crossing test of Point2D_In_Polygon at vertex i of its loop: adds the downward-ray crossings
// it finds to count, or returns 3 (on a vertex) or 4 (on a side).
int Flow_Clip_Vertex_Test(const Flow_Clip_Outline& o, int i, double px, double py, int& count) {
    const double* v = o.XY.data();
    const int next = o.Next[i], prev = o.Prev[i];
    const double xi = v[2 * i], yi = v[2 * i + 1];
    const double xn = v[2 * next], yn = v[2 * next + 1];
    const double xv = v[2 * prev], yv = v[2 * prev + 1];
    if ((xi < px && px < xn) || (xn < px && px < xi)) {
        const double t = (px - xn) / (xi - xn);
        const double y = yi * t + yn * (1.0 - t);
        if (py == y) return 4;
        if (py > y) ++count;
    }
    if (xi == px) {
        if (yi == py) return 3;
        if (yi < py) {
            if (xn == px) {
                if (yn >= py) return yn == py ? 3 : 4;
            } else if (xn > px) {
                ++count;
            }
            if (xv == px) {
                if (yv >= py) return yv == py ? 3 : 4;
            } else if (xv > px) {
                ++count;
            }
        }
    }
    return 0;
}

// Where the edge test stores its answer and finds the reference length.
struct Flow_Clip_Slot {
    Array_I1* Flags;
    const Array_R8* Lengths;
};

// What one run of the clipping works with.
struct Flow_Clip_Run {
    PST_Flow_2D& Flow;
    Flow_Clip_Outline& Outline;
    std::int64_t Held = 0; // net points the lists hold: 1 .. min(nXYZ, Point entries)

    // Point k of the net, or nullptr when it is absent (not held, lost, or no number).
    const double* Point(std::int64_t k) const {
        if (k < 1 || k > Held) return nullptr;
        const double* p = Flow.Point.Data() + 3 * (k - 1);
        if (!(std::fabs(p[0]) <= 999999.0) || !std::isfinite(p[1])) return nullptr;
        return p;
    }

    void Test_Edge(std::int64_t a, std::int64_t b, Flow_Clip_Slot slot, std::int64_t index) {
        if (index < 1 || index > slot.Flags->Count()) return;
        std::int8_t& flag = (*slot.Flags)(static_cast<int>(index));
        flag = 0;
        const double* p1 = Point(a);
        const double* p2 = Point(b);
        if (!p1 || !p2) return;
        flag = 1;
        const double reference =
            index <= slot.Lengths->Count() ? (*slot.Lengths)(static_cast<int>(index)) : 0.0;
        if (!(reference >= EPS_R8)) return;
        double d = 0;
        Vec_Dist_R8(p1, p2, d, 2);
        if (Flow.Factor * reference > d) return;
        const double v[2] = {p1[0] - p2[0], p1[1] - p2[1]};
        for (const double t : {0.5, 0.25, 0.75}) {
            const double q[2] = {p2[0] + t * v[0], p2[1] + t * v[1]};
            if (Flow_Clip_Locate(Outline, q) == 2) {
                flag = 0;
                const double A[2] = {p1[0], p1[1]}, B[2] = {p2[0], p2[1]};
                Flow_Clip_Cut_Edge(A, B, Outline, Flow);
                return;
            }
        }
    }
};

// Room for 4 more cut points behind the net; false when the list cannot grow so far, or does not
// hold the net's points (the count does not belong to the list: nothing is placed behind it).
bool Flow_Clip_Room(PST_Flow_2D& flow) {
    const std::int64_t n = std::max(flow.Setting[GRID_NXYZ], 0);
    const std::int64_t cut = flow.Setting[GRID_NCUT];
    if (flow.Point.Count() < 3 * n) return false;
    std::int64_t room = std::max(flow.Setting[GRID_KCUT], 0);
    if (room >= cut + 4 && flow.Point.Count() >= 3 * (n + cut + 4)) return true;
    room = std::max(room, cut + 4) + FLOW_CLIP_ROOM_STEP;
    if (3 * (n + room) > std::numeric_limits<int>::max()) return false;
    flow.Point.Resize(static_cast<int>(3 * (n + room)));
    flow.Setting[GRID_KCUT] = static_cast<std::int32_t>(room);
    return true;
}

void Flow_Clip_Append(PST_Flow_2D& flow, const double* I, const double* E) {
    double d = 0;
    Vec_Dist_R8(I, E, d, 2);
    if (!(d > EPS_R8)) return;
    const std::int64_t at = std::max(flow.Setting[GRID_NXYZ], 0) + flow.Setting[GRID_NCUT];
    double* p = flow.Point.Data() + 3 * at;
    p[0] = I[0], p[1] = I[1], p[2] = 0;
    p[3] = E[0], p[4] = E[1], p[5] = 0;
    flow.Setting[GRID_NCUT] += 2;
}

// The workpiece outline of the shown step, loop by loop, its entries that name no node of the body
// passed over; turned forward by the flipped sweep's steps when `turn` is given.
void Flow_Clip_Workpiece_Outline(const Model& w, const double* turn, Flow_Clip_Outline& outline) {
    const int L = std::max(0, std::min(w.Line_Point.nLinePt, w.Line_Point.Point_Vtx.Count()));
    const int nodes = std::max(0, std::min(w.V3.nXYZ, w.V3.XYZ.Count() / 3));
    std::vector<std::int32_t> loop_ends;
    const int nSet = w.Line_Set.nSet;
    if (nSet > 0 && nSet <= w.Line_Set.Set_Idx.Count()) {
        std::int32_t last = 0;
        for (int s = 1; s <= nSet; ++s) {
            const std::int32_t end = w.Line_Set.Set_Idx(s);
            if (end < last || end > L) {
                loop_ends.clear(); // loop ends that do not fit: one loop
                break;
            }
            if (end > last) loop_ends.push_back(end);
            last = end;
        }
    }
    if (loop_ends.empty() || loop_ends.back() < L) loop_ends.push_back(L);
    std::vector<double> xy;
    std::vector<std::int32_t> ends;
    xy.reserve(2 * static_cast<std::size_t>(L));
    int entry = 1;
    for (const std::int32_t end : loop_ends) {
        for (; entry <= end; ++entry) {
            const std::int32_t v = w.Line_Point.Point_Vtx(entry);
            if (v < 1 || v > nodes) continue;
            const double* p = w.V3.XYZ.Data() + 3 * (v - 1);
            double q[3] = {p[0], p[1], p[2]};
            if (turn)
                for (int j = 0; j < 3; ++j)
                    q[j] = p[0] * turn[4 * j] + p[1] * turn[4 * j + 1] + p[2] * turn[4 * j + 2] +
                           turn[4 * j + 3];
            if (!std::isfinite(q[0]) || !std::isfinite(q[1])) continue;
            xy.push_back(q[0]);
            xy.push_back(q[1]);
        }
        const auto count = static_cast<std::int32_t>(xy.size() / 2);
        if (ends.empty() ? count > 0 : count > ends.back()) ends.push_back(count);
    }
    Flow_Clip_Outline_Build(outline, xy.data(), static_cast<int>(xy.size() / 2), ends.data(),
                            static_cast<int>(ends.size()));
}

// The turn of the outline for an axisymmetric result whose section the flipped sweep moved back.
bool Flow_Clip_Turn(double* M) {
    if (Model_Word_High(PST.Kind) != 1 || PST.Mirror.Flip != 1) return false;
    double axis[3] = {PST.Mirror.P[3], PST.Mirror.P[4], PST.Mirror.P[5]};
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (!(length > EPS_R8)) return false; // no axis: the sweep turns nothing either
    for (double& a : axis) a /= length;
    const double copies = Q3DSRF_Copy_Count(PST.Mirror.WPCS);
    Mat_Identity4(M);
    Mat_Rotation(2, PST.Mirror.P, axis, copies * PST.Mirror.Angl, M);
    return true;
}

// The edges the settings select, each through Test_Edge.
void Flow_Clip_Select(Flow_Clip_Run& run) {
    PST_Flow_2D& f = run.Flow;
    const std::int32_t nI = f.Setting[GRID_NI], nJ = f.Setting[GRID_NJ];
    const std::int32_t nEdge = f.Setting[GRID_NSEG], nCell = f.Setting[GRID_NCELL];
    if (nEdge != 0 || nCell != 0) {
        const int edges = std::min(nEdge, f.List2.Count() / 2);
        const std::int32_t* e = f.List2.Data();
        for (int k = 1; k <= edges; ++k) run.Test_Edge(e[2 * k - 2], e[2 * k - 1], {&f.Flag1, &f.Value1}, k);
        return;
    }
    // A lattice of (nI + 1) x (nJ + 1) points, all held.
    if (nI < 1 || nJ < 1 ||
        (static_cast<std::int64_t>(nI) + 1) * (static_cast<std::int64_t>(nJ) + 1) > run.Held)
        return;
    const std::int64_t row = static_cast<std::int64_t>(nI) + 1;
    auto knot = [row](std::int64_t i, std::int64_t j) { return (j - 1) * row + i; };
    auto horizontal = [&](std::int64_t i) {
        for (std::int64_t m = 1; m <= nJ; ++m)
            run.Test_Edge(knot(i, m), knot(i, m + 1), {&f.Flag1, &f.Value1}, (i - 1) * nJ + m);
    };
    auto vertical = [&](std::int64_t j) {
        for (std::int64_t m = 1; m <= nI; ++m)
            run.Test_Edge(knot(m, j), knot(m + 1, j), {&f.Flag2, &f.Value2}, (j - 1) * nI + m);
    };
    const int pattern = Model_Word_Low(f.Options), families = Model_Word_High(f.Options);
    const bool h = families == 1 || families == 3, v = families == 2 || families == 3;
    if (pattern == 1) {
        const std::int32_t n1 = f.Setting[GRID_NFULL_H], n2 = f.Setting[GRID_NFULL_V];
        const std::int32_t s1 = n1 != 0 ? nI / n1 : 1, s2 = n2 != 0 ? nJ / n2 : 1;
        // With a step of 0 every count names the first line: it is tested once.
        if (h)
            for (std::int64_t k = 2; k <= n1 && (s1 > 0 || k == 2); ++k) horizontal(1 + (k - 1) * s1);
        if (v)
            for (std::int64_t k = 2; k <= n2 && (s2 > 0 || k == 2); ++k) vertical(1 + (k - 1) * s2);
    } else if (pattern == 2) {
        const std::int32_t e1 = std::min(f.Setting[GRID_NBOUND_H], nI / 2);
        const std::int32_t e2 = std::min(f.Setting[GRID_NBOUND_V], nJ / 2);
        if (h) {
            for (std::int64_t i = nI - e1 + 1; i <= nI; ++i) horizontal(i);
            for (std::int64_t i = 2; i <= e1 + 1; ++i) horizontal(i);
        }
        if (v) {
            for (std::int64_t j = nJ - e2 + 1; j <= nJ; ++j) vertical(j);
            for (std::int64_t j = 2; j <= e2 + 1; ++j) vertical(j);
        }
    }
}

} // namespace

void Flow_Clip_Outline_Build(Flow_Clip_Outline& o, const double* xy, int n, const std::int32_t* ends,
                             int nEnds) {
    n = std::max(n, 0);
    o.XY.assign(xy, xy + 2 * static_cast<std::size_t>(n));
    o.Next.assign(static_cast<std::size_t>(n), 0);
    o.Prev.assign(static_cast<std::size_t>(n), 0);
    int first = 0;
    for (int l = 0; l <= nEnds && first < n; ++l) {
        const int end = l < nEnds ? std::clamp<int>(ends[l], first, n) : n;
        for (int k = first; k < end; ++k) {
            o.Next[k] = k + 1 < end ? k + 1 : first;
            o.Prev[k] = k > first ? k - 1 : end - 1;
        }
        first = end;
    }
    double lo = HUGE_R8, hi = -HUGE_R8;
    for (int k = 0; k < n; ++k) lo = std::min(lo, o.XY[2 * k]), hi = std::max(hi, o.XY[2 * k]);
    o.nStrip = std::max(n, 1);
    o.X0 = n > 0 ? lo : 0;
    o.Width = (hi - lo) / o.nStrip;
    if (!(o.Width > 0) || !std::isfinite(o.Width)) o.nStrip = 1, o.Width = 1;
    // Each side in every strip its x range meets, ascending within a strip (counting sort).
    o.Strip_First.assign(static_cast<std::size_t>(o.nStrip) + 1, 0);
    auto range = [&](int k, int& a, int& b) {
        const double x1 = o.XY[2 * k], x2 = o.XY[2 * o.Next[k]];
        a = Flow_Clip_Strip_Of(o, std::min(x1, x2));
        b = Flow_Clip_Strip_Of(o, std::max(x1, x2));
    };
    for (int k = 0; k < n; ++k) {
        int a = 0, b = 0;
        range(k, a, b);
        for (int s = a; s <= b; ++s) ++o.Strip_First[s + 1];
    }
    for (int s = 0; s < o.nStrip; ++s) o.Strip_First[s + 1] += o.Strip_First[s];
    o.Strip_Side.assign(static_cast<std::size_t>(o.Strip_First[o.nStrip]), 0);
    std::vector<std::int32_t> at(o.Strip_First.begin(), o.Strip_First.end() - 1);
    for (int k = 0; k < n; ++k) {
        int a = 0, b = 0;
        range(k, a, b);
        for (int s = a; s <= b; ++s) o.Strip_Side[at[s]++] = k;
    }
    o.Seen.assign(static_cast<std::size_t>(n), 0);
    o.Pass = 0;
}

int Flow_Clip_Locate(const Flow_Clip_Outline& o, const double* p) {
    if (o.XY.empty()) return 2;
    const int s = Flow_Clip_Strip_Of(o, p[0]);
    int count = 0;
    for (int j = o.Strip_First[s]; j < o.Strip_First[s + 1]; ++j)
        if (const int code = Flow_Clip_Vertex_Test(o, o.Strip_Side[j], p[0], p[1], count)) return code;
    return count % 2 == 1 ? 1 : 2;
}

void Flow_Clip_Cut_Edge(const double* A, const double* B, Flow_Clip_Outline& o, PST_Flow_2D& flow) {
    const int n = static_cast<int>(o.XY.size() / 2);
    if (n <= 0) return;
    // The sides whose strips the edge's x range (widened by the crossing tolerance) meets, in side order.
    const int a = Flow_Clip_Strip_Of(o, std::min(A[0], B[0]) - 2 * EPS_R8);
    const int b = Flow_Clip_Strip_Of(o, std::max(A[0], B[0]) + 2 * EPS_R8);
    if (++o.Pass == 0) {
        std::fill(o.Seen.begin(), o.Seen.end(), 0u);
        o.Pass = 1;
    }
    o.Gathered.clear();
    for (int s = a; s <= b; ++s)
        for (int j = o.Strip_First[s]; j < o.Strip_First[s + 1]; ++j) {
            const std::int32_t k = o.Strip_Side[j];
            if (o.Seen[k] != o.Pass) o.Seen[k] = o.Pass, o.Gathered.push_back(k);
        }
    if (a != b) std::sort(o.Gathered.begin(), o.Gathered.end());

    bool a_on = false;
    int hits = 0;
    double I[3][2] = {};
    bool cut = false;
    for (const std::int32_t k : o.Gathered) {
        double x[3] = {};
        int status = 0;
        Int_Segment_Segment(2, A, B, &o.XY[2 * k], &o.XY[2 * o.Next[k]], x, status);
        if (status == 0) continue;
        if (!a_on) {
            double d2 = 0;
            Vec_Dist2_R8(A, x, d2, 2);
            if (d2 < FLOW_CLIP_TOUCH2) a_on = true;
        }
        I[hits][0] = x[0], I[hits][1] = x[1];
        ++hits;
        if (hits == 2) {
            if (!a_on) {
                cut = true;
                break;
            }
            const double mid[2] = {(I[0][0] + I[1][0]) * 0.5, (I[0][1] + I[1][1]) * 0.5};
            if (Flow_Clip_Locate(o, mid) == 2) {
                cut = true;
                break;
            }
        } else if (hits == 3) {
            I[0][0] = I[1][0], I[0][1] = I[1][1];
            I[1][0] = I[2][0], I[1][1] = I[2][1];
            cut = true;
            break;
        }
    }
    if (!cut && hits != 2) return;
    if (!Flow_Clip_Room(flow)) return;
    double dA1 = 0, dA2 = 0, dB1 = 0, dB2 = 0;
    Vec_Dist_R8(A, I[0], dA1, 2);
    Vec_Dist_R8(A, I[1], dA2, 2);
    Vec_Dist_R8(B, I[0], dB1, 2);
    Vec_Dist_R8(B, I[1], dB2, 2);
    const double *E1 = nullptr, *E2 = nullptr; // the end points that go with I1 and I2
    if (std::min(dB1, dB2) > std::min(dA1, dA2)) {
        const bool first = dA2 > dA1;
        E1 = first ? A : B, E2 = first ? B : A;
    } else {
        const bool first = dB2 > dB1;
        E1 = first ? B : A, E2 = first ? A : B;
    }
    Flow_Clip_Append(flow, I[0], E1);
    Flow_Clip_Append(flow, I[1], E2);
}

void PST_Cut_Flow_Edge_2D(const double* A, const double* B, const double* outline, const std::int32_t& n) {
    if (n <= 0) return;
    Flow_Clip_Outline o;
    Flow_Clip_Outline_Build(o, outline, n, nullptr, 0);
    Flow_Clip_Cut_Edge(A, B, o, PST.Flow2D);
}

void PST_Clip_Flow_Lines_2D() {
    PST_Flow_2D& f = PST.Flow2D;
    f.Setting[GRID_NCUT] = 0;
    const std::int32_t n = f.Setting[GRID_NXYZ];
    if (n < 1) return;
    const std::int16_t symmetry = Model_Word_High(PST.Kind);
    if (symmetry != 1 && symmetry != 2) return;
    Flow_Clip_Outline outline;
    if (PST.nWPCS >= 1 && PST.nWPCS <= PST.WPCS.Count()) {
        double M[16];
        const bool turn = Flow_Clip_Turn(M);
        Flow_Clip_Workpiece_Outline(PST.WPCS(PST.nWPCS), turn ? M : nullptr, outline);
    } else {
        Flow_Clip_Outline_Build(outline, nullptr, 0, nullptr, 0);
    }
    Flow_Clip_Run run{f, outline, std::min<std::int64_t>(n, f.Point.Count() / 3)};
    Flow_Clip_Select(run);
}
