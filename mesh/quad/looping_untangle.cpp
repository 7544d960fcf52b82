#include "mesh/quad/looping_untangle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_ring.h"
#include "mesh/quad/quad_mesh_measure.h"

namespace {

// Steps of each golden-section search: the interval shrinks to 2e-7 of the ring's box.
constexpr int GOLDEN_STEPS = 32;
constexpr double GOLDEN = 0.6180339887498949;

const double* LOOPING_UNTANGLE_XY(int n) { return Looping.V2.XY.At(2 * n - 1); }

bool Live(int q) { return q >= 1 && q <= Looping.Q4.nFace && Looping.Q4.Type(q) >= 0; }

int Corner_Node(int q, int s) { return Looping.Q4.Face(4 * q - 3 + (s + 4) % 4); }

// The scaled Jacobian of corner slot s (0..3) of quadrilateral q, with node n at T.
double Corner_Value(int q, int s, int n, const double* T) {
    const auto at = [&](int v) { return v == n ? T : LOOPING_UNTANGLE_XY(v); };
    return Quad_Corner_Jacobian(at(Corner_Node(q, s)), at(Corner_Node(q, s + 1)), at(Corner_Node(q, s - 1)));
}

// A corner that moves with node n: sound while n lies left of the line from A to B.
struct Half_Plane {
    int q = 0, s = 0; // the corner
    double A[2] = {}, B[2] = {};
    double L = 0; // |B - A|
};

// The corners at n and at its two neighbours in every quadrilateral of its ring, as half-planes.
struct Node_Corners {
    std::vector<Half_Plane> planes;
    double box[4] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8}; // xmin, xmax, ymin, ymax of the ring

    void Add(int q, int s, const double* a, const double* b) {
        Half_Plane h;
        h.q = q;
        h.s = s;
        std::copy(a, a + 2, h.A);
        std::copy(b, b + 2, h.B);
        h.L = std::hypot(b[0] - a[0], b[1] - a[1]);
        planes.push_back(h);
    }
    void Grow(const double* p) {
        box[0] = std::min(box[0], p[0]);
        box[1] = std::max(box[1], p[0]);
        box[2] = std::min(box[2], p[1]);
        box[3] = std::max(box[3], p[1]);
    }
    // The smallest signed distance of p from the lines (inside positive); lines without length are
    // passed over, their corners cannot be helped by n.
    double Depth(const double* p) const {
        double d = HUGE_R8;
        for (const Half_Plane& h : planes) {
            if (!(h.L > 0)) continue;
            const double c = (h.B[0] - h.A[0]) * (p[1] - h.A[1]) - (h.B[1] - h.A[1]) * (p[0] - h.A[0]);
            d = std::min(d, c / h.L);
        }
        return d;
    }
};

// Puts node n at T and refreshes its size and the measures of its spokes and quadrilaterals; lv
// holds its ring.
void Place_Node(int n, const double* T, const LV_Record& lv) {
    double* P = Looping.V2.XY.At(2 * n - 1);
    P[0] = T[0];
    P[1] = T[1];
    Density_At_Nodes(n, n);
    for (int j = 1; j <= lv.nList; ++j) Extent_Edge(lv.Edge(j), lv.Edge(j));
    for (int j = 1; j <= lv.nList; ++j)
        if (Live(lv.Face(j))) Extent_Area(lv.Face(j), lv.Face(j));
}

Node_Corners Gather(int n, LV_Record& lv) {
    Node_Corners c;
    Looping_Supporting_Quadrangles(n, lv);
    for (int j = 1; j <= lv.nList; ++j) {
        const int q = lv.Face(j);
        if (!Live(q)) continue;
        const int s = Looping_Quad_Node_Slot(q, n) - 1;
        if (s < 0) continue;
        const int next = Corner_Node(q, s + 1), opp = Corner_Node(q, s + 2), prev = Corner_Node(q, s - 1);
        c.Add(q, s, LOOPING_UNTANGLE_XY(next), LOOPING_UNTANGLE_XY(prev)); // the corner at n
        c.Add(q, (s + 1) % 4, LOOPING_UNTANGLE_XY(next),
              LOOPING_UNTANGLE_XY(opp)); // the corner at next, which comes after n
        c.Add(q, (s + 3) % 4, LOOPING_UNTANGLE_XY(opp),
              LOOPING_UNTANGLE_XY(prev)); // the corner at prev, which goes before n
        for (int v : {next, opp, prev}) c.Grow(LOOPING_UNTANGLE_XY(v));
    }
    return c;
}

// The place within [lo, hi] where the concave function f is largest (golden-section search).
template <class F> double Golden_Max(double lo, double hi, F f, double& best) {
    double a = lo, b = hi;
    double x1 = b - GOLDEN * (b - a), x2 = a + GOLDEN * (b - a);
    double f1 = f(x1), f2 = f(x2);
    for (int k = 0; k < GOLDEN_STEPS; ++k) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + GOLDEN * (b - a);
            f2 = f(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - GOLDEN * (b - a);
            f1 = f(x1);
        }
    }
    const double x = f1 < f2 ? x2 : x1;
    best = std::max(f1, f2);
    return x;
}

// The point of the ring's box deepest inside all the half-planes.
void Deepest_Point(const Node_Corners& c, double* T, double& depth) {
    const double* box = c.box;
    auto column = [&](double x, double& y) {
        double best = 0;
        y = Golden_Max(
            box[2], box[3],
            [&](double yy) {
                const double p[2] = {x, yy};
                return c.Depth(p);
            },
            best);
        return best;
    };
    double y = 0;
    const double x = Golden_Max(
        box[0], box[1],
        [&](double xx) {
            double yy = 0;
            return column(xx, yy);
        },
        depth);
    depth = column(x, y);
    T[0] = x;
    T[1] = y;
}

// Moves free node n deeper into its half-planes when that helps an unsound corner of its ring and
// no sound corner becomes unsound. True when it moved.
bool Improve_Node(int n, LV_Record& lv, std::vector<Looping_Node_Place>* moved) {
    if (n < 1 || n > Looping.V2.nXYZ || Looping.V2.Type(n) != 0) return false;
    const Node_Corners c = Gather(n, lv);
    if (c.planes.empty()) return false;
    double* P = Looping.V2.XY.At(2 * n - 1);
    bool unsound = false;
    for (const Half_Plane& h : c.planes) unsound = unsound || !(Corner_Value(h.q, h.s, n, P) > FLAT_JACOBIAN);
    if (!unsound) return false;

    double T[2], depth = 0;
    Deepest_Point(c, T, depth);
    const double now = c.Depth(P);
    const double scale = std::max(c.box[1] - c.box[0], c.box[3] - c.box[2]);
    if (!(depth > now + 1e-12 * scale)) return false;
    int before = 0, after = 0;
    for (const Half_Plane& h : c.planes) {
        const bool was = Corner_Value(h.q, h.s, n, P) > FLAT_JACOBIAN;
        const bool is = Corner_Value(h.q, h.s, n, T) > FLAT_JACOBIAN;
        if (was && !is) return false;
        before += !was;
        after += !is;
    }
    if (after >= before && depth <= 0) return false;

    if (moved != nullptr) moved->push_back({n, {P[0], P[1]}});
    Place_Node(n, T, lv);
    return true;
}

// The smallest scaled Jacobian of the corners that move with n when n is at T.
double Smallest_Moving(const Node_Corners& c, int n, const double* T) {
    double m = HUGE_R8;
    for (const Half_Plane& h : c.planes) m = std::min(m, Corner_Value(h.q, h.s, n, T));
    return m;
}

// Moves free node n to a place where the smallest scaled Jacobian of its moving corners is larger,
// when that smallest value lies below `below` now: a compass search from the better of the present
// place and the deepest point, eight and then sixteen directions, the step halving down to 1e-6 of
// the ring's size. True when it moved.
bool Lift_Node(int n, double below, LV_Record& lv) {
    if (n < 1 || n > Looping.V2.nXYZ || Looping.V2.Type(n) != 0) return false;
    const Node_Corners c = Gather(n, lv);
    if (c.planes.empty()) return false;
    double* P = Looping.V2.XY.At(2 * n - 1);
    const double now = Smallest_Moving(c, n, P);
    if (!(now < below)) return false;
    double best[2] = {P[0], P[1]}, value = now;
    double T[2], depth = 0;
    Deepest_Point(c, T, depth);
    const double deep = Smallest_Moving(c, n, T);
    if (deep > value) {
        best[0] = T[0];
        best[1] = T[1];
        value = deep;
    }
    const double scale = std::max(c.box[1] - c.box[0], c.box[3] - c.box[2]);
    double step = 0.125 * scale;
    for (int k = 0; k < 400 && step > 1e-6 * scale; ++k) {
        bool better = false;
        for (int d = 0; d < 16 && !better; ++d) {
            if (d >= 8 && d % 2 == 0) continue; // the second round takes the directions between
            const double t = (d < 8 ? 2 * d : d - 8 + (d % 2 ? 0 : 1)) * (PI_R8 / 8.0);
            const double trial[2] = {best[0] + step * std::cos(t), best[1] + step * std::sin(t)};
            const double v = Smallest_Moving(c, n, trial);
            if (v > value) {
                best[0] = trial[0];
                best[1] = trial[1];
                value = v;
                better = true;
            }
        }
        if (!better) step *= 0.5;
    }
    if (!(value > now)) return false;
    Place_Node(n, best, lv);
    return true;
}

// The free nodes whose moves reach an unsound corner of the quadrilaterals listed.
std::vector<int> Movers(const std::vector<int>& quads) {
    std::vector<int> nodes;
    for (int q : quads) {
        for (int s = 0; s < 4; ++s) {
            const double* p[3] = {LOOPING_UNTANGLE_XY(Corner_Node(q, s)),
                                  LOOPING_UNTANGLE_XY(Corner_Node(q, s + 1)),
                                  LOOPING_UNTANGLE_XY(Corner_Node(q, s - 1))};
            if (Quad_Corner_Jacobian(p[0], p[1], p[2]) > FLAT_JACOBIAN) continue;
            for (int d : {0, 1, -1}) {
                const int v = Corner_Node(q, s + d);
                if (Looping.V2.Type(v) == 0) nodes.push_back(v);
            }
        }
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

LV_Record& Work_Ring() {
    static LV_Record lv;
    return lv;
}

// The unsound live quadrilaterals that have one of the nodes as a corner.
std::vector<int> Unsound_At(const std::vector<int>& nodes, LV_Record& lv) {
    std::vector<int> quads;
    for (int n : nodes) {
        if (n < 1 || n > Looping.V2.nXYZ || Looping.V2.Type(n) < 0) continue;
        Looping_Supporting_Quadrangles(n, lv);
        for (int j = 1; j <= lv.nList; ++j)
            if (Live(lv.Face(j)) && !Looping_Quad_Sound(lv.Face(j))) quads.push_back(lv.Face(j));
    }
    std::sort(quads.begin(), quads.end());
    quads.erase(std::unique(quads.begin(), quads.end()), quads.end());
    return quads;
}

} // namespace

bool Looping_Quad_Sound(int q) { return Looping_Quad_Jacobian(q) > FLAT_JACOBIAN; }

double Looping_Quad_Jacobian(int q) {
    if (!Live(q)) return 1.0;
    const double* p[4];
    for (int s = 0; s < 4; ++s) p[s] = LOOPING_UNTANGLE_XY(Corner_Node(q, s));
    return Quad_Smallest_Jacobian(p);
}

void Looping_Unsound_Tally::Add(double jacobian) {
    if (jacobian > FLAT_JACOBIAN) return;
    ++Unsound;
    if (jacobian < -FLAT_JACOBIAN) ++Inverted;
}

Looping_Unsound_Tally Looping_Tally_Quads(std::initializer_list<int> quads) {
    Looping_Unsound_Tally t;
    for (int q : quads) t.Add(Looping_Quad_Jacobian(q));
    return t;
}

Looping_Unsound_Tally Looping_Tally_Mesh() {
    Looping_Unsound_Tally t;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) t.Add(Looping_Quad_Jacobian(q));
    return t;
}

std::vector<int> Looping_Unsound_Quads() {
    std::vector<int> quads;
    for (int q = 1; q <= Looping.Q4.nFace; ++q)
        if (Live(q) && !Looping_Quad_Sound(q)) quads.push_back(q);
    return quads;
}

int Looping_Untangle(int rounds) {
    LV_Record& lv = Work_Ring();
    std::vector<int> bad = Looping_Unsound_Quads();
    for (int round = 1; round <= rounds && !bad.empty(); ++round) {
        int moved = 0;
        for (int n : Movers(bad)) moved += Improve_Node(n, lv, nullptr) ? 1 : 0;
        if (moved == 0) break;
        bad = Looping_Unsound_Quads();
    }
    return static_cast<int>(bad.size());
}

bool Looping_Untangle_Nodes(const std::vector<int>& nodes, int rounds,
                            std::vector<Looping_Node_Place>* moved) {
    LV_Record& lv = Work_Ring();
    std::vector<int> bad = Unsound_At(nodes, lv);
    for (int round = 1; round <= rounds && !bad.empty(); ++round) {
        int count = 0;
        for (int n : Movers(bad)) count += Improve_Node(n, lv, moved) ? 1 : 0;
        if (count == 0) break;
        bad = Unsound_At(nodes, lv);
    }
    return bad.empty();
}

void Looping_Put_Back_Places(const std::vector<Looping_Node_Place>& moved) {
    LV_Record& lv = Work_Ring();
    for (auto m = moved.rbegin(); m != moved.rend(); ++m) {
        Looping_Supporting_Quadrangles(m->Node, lv);
        Place_Node(m->Node, m->XY, lv);
    }
}

int Looping_Lift_Poor(double below, int rounds) {
    LV_Record& lv = Work_Ring();
    int total = 0;
    for (int round = 1; round <= rounds; ++round) {
        // Only the free corners of quadrilaterals with a corner below the bound can have one of
        // their moving corners below it.
        std::vector<int> nodes;
        for (int q = 1; q <= Looping.Q4.nFace; ++q) {
            if (!Live(q)) continue;
            const double* p[4];
            for (int s = 0; s < 4; ++s) p[s] = LOOPING_UNTANGLE_XY(Corner_Node(q, s));
            if (!(Quad_Smallest_Jacobian(p) < below)) continue;
            for (int s = 0; s < 4; ++s)
                if (Looping.V2.Type(Corner_Node(q, s)) == 0) nodes.push_back(Corner_Node(q, s));
        }
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        int moved = 0;
        for (int n : nodes) moved += Lift_Node(n, below, lv) ? 1 : 0;
        total += moved;
        if (moved == 0) break;
    }
    return total;
}

bool Looping_Unmendable_Corner(const std::array<int, 4>& c, bool straight) {
    const Looping_V2_Group& v2 = Looping.V2;
    for (int k = 0; k < 4; ++k) {
        const int n = c[k], next = c[(k + 1) % 4], prev = c[(k + 3) % 4];
        if (v2.Type(n) == 0 || v2.Type(next) == 0 || v2.Type(prev) == 0) continue;
        const double j = Quad_Corner_Jacobian(LOOPING_UNTANGLE_XY(n), LOOPING_UNTANGLE_XY(next),
                                              LOOPING_UNTANGLE_XY(prev));
        if (j < -FLAT_JACOBIAN || (straight && !(j > FLAT_JACOBIAN))) return true;
    }
    return false;
}

void Looping_Ring_Of_Five(const std::array<int, 4>& c, int q) {
    Looping_V2_Group& v2 = Looping.V2;
    if (v2.nXYZ + 4 > v2.kXYZ) {
        const int k = Looping_Grown_Capacity(v2.kXYZ, v2.nXYZ + 4, 10000);
        Looping_Resize_V2(Looping, k);
        v2.kXYZ = k;
    }
    Looping_Q4_Group& q4 = Looping.Q4;
    if (q4.nFace + 5 > q4.kFace) {
        const int k = Looping_Grown_Capacity(q4.kFace, q4.nFace + 5, 1000);
        Looping_Resize_Q4(q4, k);
        q4.kFace = k;
    }
    double centre[2] = {0, 0}, size = 0;
    for (int n : c) {
        centre[0] += 0.25 * LOOPING_UNTANGLE_XY(n)[0];
        centre[1] += 0.25 * LOOPING_UNTANGLE_XY(n)[1];
        size += 0.25 * v2.Size(n);
    }
    int inner[4];
    for (int k = 0; k < 4; ++k) {
        const int node = inner[k] = ++v2.nXYZ;
        v2.XY(2 * node - 1) = 0.5 * (centre[0] + LOOPING_UNTANGLE_XY(c[k])[0]);
        v2.XY(2 * node) = 0.5 * (centre[1] + LOOPING_UNTANGLE_XY(c[k])[1]);
        v2.Type(node) = 0;
        v2.Size(node) = size;
    }
    const auto put = [&q4](int slot, int a, int b, int d, int e) {
        const int corners[4] = {a, b, d, e};
        for (int k = 0; k < 4; ++k) q4.Face(4 * slot - 3 + k) = corners[k];
        q4.Type(slot) = 0;
    };
    for (int k = 0; k < 4; ++k) put(++q4.nFace, c[k], c[(k + 1) % 4], inner[(k + 1) % 4], inner[k]);
    put(q > 0 ? q : ++q4.nFace, inner[0], inner[1], inner[2], inner[3]);
}

int Looping_Ring_Unmendable() {
    int filled = 0;
    for (int q : Looping_Unsound_Quads()) {
        const std::array<int, 4> c{Corner_Node(q, 0), Corner_Node(q, 1), Corner_Node(q, 2),
                                   Corner_Node(q, 3)};
        if (!Looping_Unmendable_Corner(c, true)) continue;
        Looping_Ring_Of_Five(c, q);
        ++filled;
    }
    return filled;
}
