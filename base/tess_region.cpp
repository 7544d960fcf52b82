#include "base/tess_region.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// The sum of `n` doubles decided exactly: the sign of an expansion grown one term at a time (each
// partial sum kept as non-overlapping pieces of increasing size, the largest last).
int Tess_Exact_Sign(const double* terms, int n) {
    double e[32];
    int m = 0;
    for (int k = 0; k < n; ++k) {
        double q = terms[k];
        int kept = 0;
        for (int i = 0; i < m; ++i) {
            const double s = q + e[i];
            const double bv = s - q;
            const double av = s - bv;
            const double err = (q - av) + (e[i] - bv);
            q = s;
            if (err != 0) e[kept++] = err;
        }
        if (q != 0) e[kept++] = q;
        m = kept;
    }
    return m == 0 ? 0 : (e[m - 1] > 0 ? 1 : -1);
}

// The product a b as the rounded product and its rounding error.
void Tess_Two_Product(double a, double b, double* out) {
    out[0] = a * b;
    out[1] = std::fma(a, b, -out[0]);
}

// An edge as one key, whichever way it runs.
std::uint64_t Tess_Edge_Key(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

// The working triangulation: vertices (the region's points, then the three corners of a frame
// triangle around them), triangles with their corners counter-clockwise and, across each side k (from
// corner k to corner k + 1), the triangle beyond it (-1: none), and the sides that are ring sides.
class Tess_Region_Mesh {
public:
    std::vector<double> X, Y;
    std::vector<std::array<int, 3>> V, N;
    std::vector<int> At; // a triangle at each vertex
    std::unordered_set<std::uint64_t> Fixed;
    std::vector<std::pair<int, int>> Turned; // edges made while ring sides were brought in

    int Orient(int a, int b, int c) const {
        const double pa[2] = {X[a], Y[a]}, pb[2] = {X[b], Y[b]}, pc[2] = {X[c], Y[c]};
        return Tess_Orient_Exact(pa, pb, pc);
    }

    // Positive when d lies inside the circle through a, b, c (counter-clockwise), beyond rounding.
    bool In_Circle(int a, int b, int c, int d) const {
        const long double adx = X[a] - static_cast<long double>(X[d]),
                          ady = Y[a] - static_cast<long double>(Y[d]);
        const long double bdx = X[b] - static_cast<long double>(X[d]),
                          bdy = Y[b] - static_cast<long double>(Y[d]);
        const long double cdx = X[c] - static_cast<long double>(X[d]),
                          cdy = Y[c] - static_cast<long double>(Y[d]);
        const long double al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
        const long double t1 = al * (bdx * cdy - cdx * bdy), t2 = bl * (cdx * ady - adx * cdy),
                          t3 = cl * (adx * bdy - bdx * ady);
        const long double det = t1 + t2 + t3;
        const long double size = std::fabs(al * bdx * cdy) + std::fabs(al * cdx * bdy) +
                                 std::fabs(bl * cdx * ady) + std::fabs(bl * adx * cdy) +
                                 std::fabs(cl * adx * bdy) + std::fabs(cl * bdx * ady);
        return det > 1e-12L * size;
    }

    int Add_Triangle(int a, int b, int c) {
        V.push_back({a, b, c});
        N.push_back({-1, -1, -1});
        return static_cast<int>(V.size()) - 1;
    }

    void Replace_Neighbour(int t, int old_t, int new_t) {
        if (t < 0) return;
        for (int& n : N[t])
            if (n == old_t) n = new_t;
    }

    // The side of t that runs from a to b, or -1.
    int Side(int t, int a, int b) const {
        for (int k = 0; k < 3; ++k)
            if (V[t][k] == a && V[t][(k + 1) % 3] == b) return k;
        return -1;
    }

    int Corner(int t, int a) const {
        for (int k = 0; k < 3; ++k)
            if (V[t][k] == a) return k;
        return -1;
    }

    // The triangles round vertex a, counter-clockwise from At[a] (every vertex of the region lies
    // inside the frame, so its ring of triangles is closed).
    template <class Visit> bool Around(int a, Visit visit) const {
        const int first = At[a];
        int t = first;
        for (std::size_t guard = 0; guard <= V.size(); ++guard) {
            if (visit(t)) return true;
            const int k = Corner(t, a);
            t = N[t][(k + 2) % 3];
            if (t < 0 || t == first) return false;
        }
        return false;
    }

    // The triangle with the side from a to b and the side's number in it; false when there is none.
    bool Find_Side(int a, int b, int& t, int& k) const {
        return Around(a, [&](int u) {
            k = Side(u, a, b);
            if (k < 0) return false;
            t = u;
            return true;
        });
    }

    // The two triangles on side k of t: t = (a, b, c) and u = (b, a, d), and the triangles beyond
    // their other sides.
    struct Pair {
        int U, A, B, C, D, T_bc, T_ca, U_ad, U_db;
    };
    Pair Pair_At(int t, int k) const {
        Pair q;
        q.U = N[t][k];
        q.A = V[t][k], q.B = V[t][(k + 1) % 3], q.C = V[t][(k + 2) % 3];
        const int j = Side(q.U, q.B, q.A);
        q.D = V[q.U][(j + 2) % 3];
        q.T_bc = N[t][(k + 1) % 3], q.T_ca = N[t][(k + 2) % 3];
        q.U_ad = N[q.U][(j + 1) % 3], q.U_db = N[q.U][(j + 2) % 3];
        return q;
    }

    // Turns the side k of t, shared with u: the triangles (a, b, c) and (b, a, d) become (c, a, d)
    // and (d, b, c).
    void Flip(int t, int k) {
        const auto [u, a, b, c, d, t_bc, t_ca, u_ad, u_db] = Pair_At(t, k);
        V[t] = {c, a, d};
        N[t] = {t_ca, u_ad, u};
        V[u] = {d, b, c};
        N[u] = {u_db, t_bc, t};
        Replace_Neighbour(u_ad, u, t);
        Replace_Neighbour(t_bc, t, u);
        At[a] = t, At[c] = t, At[d] = t, At[b] = u;
    }

    // Whether turning side k of t gives two triangles that both turn counter-clockwise.
    bool Can_Flip(int t, int k) const {
        const int u = N[t][k];
        if (u < 0) return false;
        const int a = V[t][k], b = V[t][(k + 1) % 3], c = V[t][(k + 2) % 3];
        const int d = V[u][(Side(u, b, a) + 2) % 3];
        return Orient(c, a, d) > 0 && Orient(d, b, c) > 0;
    }

    // The triangle that holds p (inside or on a side), walking from `start`; `side` is the side p lies
    // on, or -1. Every point lies inside the frame.
    int Locate(int p, int start, int& side) const {
        int t = start;
        unsigned turn = 0;
        for (std::size_t steps = 0; steps < 4 * V.size() + 16; ++steps) {
            bool moved = false;
            for (int i = 0; i < 3 && !moved; ++i) {
                const int k = static_cast<int>((i + turn) % 3);
                if (Orient(V[t][k], V[t][(k + 1) % 3], p) < 0) {
                    t = N[t][k];
                    moved = true;
                }
            }
            ++turn;
            if (!moved) return Where_In(t, p, side);
        }
        // A walk that went round in circles: look at every triangle.
        for (int u = 0; u < static_cast<int>(V.size()); ++u)
            if (Orient(V[u][0], V[u][1], p) >= 0 && Orient(V[u][1], V[u][2], p) >= 0 &&
                Orient(V[u][2], V[u][0], p) >= 0)
                return Where_In(u, p, side);
        side = -1;
        return -1;
    }

    int Where_In(int t, int p, int& side) const {
        side = -1;
        for (int k = 0; k < 3; ++k)
            if (Orient(V[t][k], V[t][(k + 1) % 3], p) == 0) side = k;
        return t;
    }

    // Restores the Delaunay property round the new point p from the triangles in `todo`.
    void Legalise(int p, std::vector<int>& todo) {
        while (!todo.empty()) {
            const int t = todo.back();
            todo.pop_back();
            const int at = Corner(t, p);
            if (at < 0) continue;
            const int k = (at + 1) % 3; // the side facing p
            const int u = N[t][k];
            if (u < 0) continue;
            const int a = V[t][k], b = V[t][(k + 1) % 3];
            const int d = V[u][(Side(u, b, a) + 2) % 3];
            if (!In_Circle(a, b, p, d) || !Can_Flip(t, k)) continue;
            Flip(t, k);
            todo.push_back(t);
            todo.push_back(u);
        }
    }

    void Insert(int p, int& last) {
        int side = -1;
        const int t = Locate(p, last, side);
        if (t < 0) return;
        std::vector<int> todo;
        if (side < 0) {
            const int a = V[t][0], b = V[t][1], c = V[t][2];
            const int n1 = N[t][1], n2 = N[t][2];
            const int t1 = Add_Triangle(b, c, p), t2 = Add_Triangle(c, a, p);
            V[t] = {a, b, p};
            N[t] = {N[t][0], t1, t2};
            N[t1] = {n1, t2, t};
            N[t2] = {n2, t, t1};
            Replace_Neighbour(n1, t, t1);
            Replace_Neighbour(n2, t, t2);
            At[a] = t, At[b] = t, At[c] = t1, At[p] = t;
            todo = {t, t1, t2};
        } else {
            const auto [u, a, b, c, d, t_bc, t_ca, u_ad, u_db] = Pair_At(t, side);
            const int t2 = Add_Triangle(p, b, c), u2 = Add_Triangle(p, a, d);
            V[t] = {a, p, c};
            V[u] = {b, p, d};
            N[t] = {u2, t2, t_ca};
            N[t2] = {u, t_bc, t};
            N[u] = {t2, u2, u_db};
            N[u2] = {t, u_ad, u};
            Replace_Neighbour(t_bc, t, t2);
            Replace_Neighbour(u_ad, u, u2);
            At[a] = t, At[c] = t, At[b] = u, At[d] = u, At[p] = t;
            todo = {t, t2, u, u2};
        }
        last = t;
        Legalise(p, todo);
    }

    // Makes the side from a to b an edge of the triangulation (split at the points that lie on it)
    // and marks it and its pieces; the pieces are appended to `pieces`. False when the edge cannot
    // be recovered (it can always in exact arithmetic; the bound only guards against a fault).
    bool Insert_Side(int a, int b, std::vector<std::pair<int, int>>& pieces) {
        std::vector<std::pair<int, int>> todo{{a, b}};
        for (std::size_t guard = 0; !todo.empty(); ++guard) {
            if (guard > 4 * V.size() + 64) return false;
            auto [s, e] = todo.back();
            todo.pop_back();
            int split = -1;
            if (!Recover(s, e, split)) return false;
            if (split >= 0) {
                todo.push_back({split, e});
                todo.push_back({s, split});
                continue;
            }
            Fixed.insert(Tess_Edge_Key(s, e));
            pieces.push_back({s, e});
        }
        return true;
    }

    // Brings the edge s-e into the triangulation by turning the edges that cross it; a point met on
    // the way at the segment itself is handed back in `split` instead.
    bool Recover(int s, int e, int& split) {
        int t = -1, k = -1;
        if (Find_Side(s, e, t, k) || Find_Side(e, s, t, k)) return true;
        // The triangle at s that the segment leaves s through, or a point at s on the segment.
        int left = -1, right = -1, first = -1;
        Around(s, [&](int u) {
            const int at = Corner(u, s);
            const int next = V[u][(at + 1) % 3], prev = V[u][(at + 2) % 3];
            if (Orient(s, e, next) == 0 && Towards(s, e, next)) {
                split = next;
                return true;
            }
            if (Orient(s, next, e) > 0 && Orient(s, prev, e) < 0) {
                right = next, left = prev, first = u;
                return true;
            }
            return false;
        });
        if (split >= 0) return true;
        if (first < 0) return false;
        // The edges the segment crosses, from s to e.
        std::deque<std::pair<int, int>> crossing{{right, left}};
        int u = first;
        for (std::size_t guard = 0;; ++guard) {
            if (guard > V.size()) return false;
            const int kk = Side(u, right, left);
            const int w_t = N[u][kk];
            if (w_t < 0) return false;
            const int w = V[w_t][(Side(w_t, left, right) + 2) % 3];
            if (w == e) break;
            const int o = Orient(s, e, w);
            if (o == 0) {
                split = w;
                return true;
            }
            if (o > 0)
                left = w;
            else
                right = w;
            crossing.push_back({right, left});
            u = w_t;
        }
        // A ring side already in place across this one: the rings cross.
        for (const auto& [x, y] : crossing)
            if (Fixed.count(Tess_Edge_Key(x, y))) return false;
        // Turns the crossing edges until none is left (Sloan's way: an edge whose quadrilateral is not
        // convex waits for its neighbours to be turned first).
        for (std::size_t guard = 0; !crossing.empty(); ++guard) {
            if (guard > 64 * (crossing.size() + 8) * (crossing.size() + 8)) return false;
            const auto [x, y] = crossing.front();
            crossing.pop_front();
            int tt = -1, kk = -1;
            if (!Find_Side(x, y, tt, kk)) return false;
            if (!Can_Flip(tt, kk)) {
                crossing.push_back({x, y});
                continue;
            }
            Flip(tt, kk);
            // The new edge is side 2 of tt, from its corner 2 to its corner 0.
            const int c = V[tt][0], d = V[tt][2];
            const int oc = Orient(s, e, c), od = Orient(s, e, d);
            if (oc * od < 0)
                crossing.push_back({c, d});
            else
                Turned.push_back({c, d});
        }
        return true;
    }

    // Whether q lies on the side of s that e does, along the line s-e.
    bool Towards(int s, int e, int q) const {
        return (X[e] - X[s]) * (X[q] - X[s]) + (Y[e] - Y[s]) * (Y[q] - Y[s]) > 0;
    }

    // Turns the edges in `todo` that are not ring sides, and the edges round each one turned, until
    // each is locally Delaunay again (within a bound: the rounding of the circle test must not keep
    // two triangles turning).
    void Delaunay_Edges(std::vector<std::pair<int, int>> todo) {
        for (std::size_t flips = 0; !todo.empty() && flips < 16 * V.size() + 64;) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            if (Fixed.count(Tess_Edge_Key(x, y))) continue;
            int t = -1, k = -1;
            if (!Find_Side(x, y, t, k) || N[t][k] < 0) continue;
            const int u = N[t][k];
            const int c = V[t][(k + 2) % 3];
            const int d = V[u][(Side(u, y, x) + 2) % 3];
            if (!In_Circle(x, y, c, d) || !Can_Flip(t, k)) continue;
            Flip(t, k);
            ++flips;
            todo.insert(todo.end(), {{x, d}, {d, y}, {y, c}, {c, x}});
        }
    }
};

} // namespace

int Tess_Orient_Exact(const double* a, const double* b, const double* c) {
    const double left = (a[0] - c[0]) * (b[1] - c[1]);
    const double right = (a[1] - c[1]) * (b[0] - c[0]);
    const double det = left - right;
    double sum;
    if (left > 0) {
        if (right <= 0) return det > 0 ? 1 : (det < 0 ? -1 : 0);
        sum = left + right;
    } else if (left < 0) {
        if (right >= 0) return det > 0 ? 1 : (det < 0 ? -1 : 0);
        sum = -left - right;
    } else {
        return det > 0 ? 1 : (det < 0 ? -1 : 0);
    }
    // The bound of the rounding of det (3 + 16 eps) eps |sum|: beyond it the sign is certain.
    const double bound = 3.3306690738754716e-16 * sum;
    if (det >= bound || -det >= bound) return det > 0 ? 1 : -1;
    // Exactly: ax by - ax cy - cx by - ay bx + ay cx + bx cy, each product as two doubles.
    double terms[12];
    Tess_Two_Product(a[0], b[1], terms);
    Tess_Two_Product(-a[0], c[1], terms + 2);
    Tess_Two_Product(-c[0], b[1], terms + 4);
    Tess_Two_Product(-a[1], b[0], terms + 6);
    Tess_Two_Product(a[1], c[0], terms + 8);
    Tess_Two_Product(b[0], c[1], terms + 10);
    return Tess_Exact_Sign(terms, 12);
}

bool Tess_Region(const std::vector<double>& xy, const std::vector<std::vector<int>>& rings,
                 std::vector<int>& triangles) {
    triangles.clear();
    const int points = static_cast<int>(xy.size() / 2);
    // One vertex per place, in the order the rings meet them.
    Tess_Region_Mesh m;
    std::vector<int> vertex_of(static_cast<std::size_t>(points), -1), point_of;
    std::unordered_map<std::uint64_t, std::vector<int>> by_place;
    auto bits = [](double v) {
        if (v == 0) v = 0; // -0 is 0
        std::uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        return u;
    };
    for (const std::vector<int>& ring : rings)
        for (int p : ring) {
            if (p < 0 || p >= points) return false;
            if (vertex_of[static_cast<std::size_t>(p)] >= 0) continue;
            const double x = xy[2 * static_cast<std::size_t>(p)], y = xy[2 * static_cast<std::size_t>(p) + 1];
            if (!std::isfinite(x) || !std::isfinite(y)) return false;
            std::vector<int>& same = by_place[bits(x) * 0x9E3779B97F4A7C15ull ^ bits(y)];
            int v = -1;
            for (int w : same)
                if (m.X[static_cast<std::size_t>(w)] == x && m.Y[static_cast<std::size_t>(w)] == y) v = w;
            if (v < 0) {
                v = static_cast<int>(m.X.size());
                m.X.push_back(x);
                m.Y.push_back(y);
                point_of.push_back(p);
                same.push_back(v);
            }
            vertex_of[static_cast<std::size_t>(p)] = v;
        }
    const int n = static_cast<int>(m.X.size());
    if (n < 3) return true;

    // The frame: a triangle far round every point.
    const auto [x_low, x_high] = std::minmax_element(m.X.begin(), m.X.end());
    const auto [y_low, y_high] = std::minmax_element(m.Y.begin(), m.Y.end());
    const double x0 = *x_low, x1 = *x_high, y0 = *y_low, y1 = *y_high;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double r = std::max({x1 - x0, y1 - y0, std::fabs(cx) * 1e-12, std::fabs(cy) * 1e-12});
    if (!(r > 0) || !std::isfinite(r)) return true;
    m.X.insert(m.X.end(), {cx - 40 * r, cx + 40 * r, cx});
    m.Y.insert(m.Y.end(), {cy - 40 * r, cy - 40 * r, cy + 40 * r});
    m.At.assign(static_cast<std::size_t>(n + 3), 0);
    m.Add_Triangle(n, n + 1, n + 2);
    // In an order that looks random (a fixed one, so that a region is always cut alike): points taken
    // in the order of their rings would each take a fan of edges and make the insertion quadratic.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v) order[static_cast<std::size_t>(v)] = v;
    std::uint64_t seed = 0x2545F4914F6CDD1Dull;
    for (int v = n - 1; v > 0; --v) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        std::swap(order[static_cast<std::size_t>(v)],
                  order[static_cast<std::size_t>((seed >> 33) % (v + 1))]);
    }
    // Each point's walk starts at a point already in that lies in its cell of a grid of about one
    // point per cell.
    const int cells = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    std::vector<int> hint(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells), -1);
    auto cell_of = [&](int v) {
        auto at = [&](double x, double lo, double hi) {
            const double f = hi > lo ? (x - lo) / (hi - lo) : 0;
            return std::clamp(static_cast<int>(f * cells), 0, cells - 1);
        };
        return static_cast<std::size_t>(at(m.Y[v], y0, y1)) * static_cast<std::size_t>(cells) +
               static_cast<std::size_t>(at(m.X[v], x0, x1));
    };
    int last = 0;
    for (int v : order) {
        int& near = hint[cell_of(v)];
        int start = near >= 0 ? m.At[static_cast<std::size_t>(near)] : last;
        m.Insert(v, start);
        last = start;
        near = v;
    }

    // The ring sides, and how often each edge is run one way less the other (its pieces alike).
    std::unordered_map<std::uint64_t, int> runs;
    for (const std::vector<int>& ring : rings)
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const int a = vertex_of[static_cast<std::size_t>(ring[k])];
            const int b = vertex_of[static_cast<std::size_t>(ring[(k + 1) % ring.size()])];
            if (a == b) continue;
            std::vector<std::pair<int, int>> pieces;
            if (!m.Insert_Side(a, b, pieces)) return false;
            for (const auto& [s, e] : pieces) runs[Tess_Edge_Key(s, e)] += s < e ? 1 : -1;
        }
    m.Delaunay_Edges(std::move(m.Turned));

    // How often the rings wind round each triangle: 0 outside the frame's corners, changed by the
    // runs of each edge crossed.
    const int nt = static_cast<int>(m.V.size());
    std::vector<int> winding(static_cast<std::size_t>(nt), 0);
    std::vector<char> known(static_cast<std::size_t>(nt), 0);
    std::vector<int> todo{m.At[static_cast<std::size_t>(n)]};
    known[static_cast<std::size_t>(todo[0])] = 1;
    while (!todo.empty()) {
        const int t = todo.back();
        todo.pop_back();
        for (int k = 0; k < 3; ++k) {
            const int u = m.N[t][k];
            if (u < 0) continue;
            const int a = m.V[t][k], b = m.V[t][(k + 1) % 3];
            const auto it = runs.find(Tess_Edge_Key(a, b));
            const int run = it == runs.end() ? 0 : (a < b ? it->second : -it->second);
            const int w = winding[static_cast<std::size_t>(t)] - run;
            if (known[static_cast<std::size_t>(u)]) {
                if (winding[static_cast<std::size_t>(u)] != w) return false;
                continue;
            }
            known[static_cast<std::size_t>(u)] = 1;
            winding[static_cast<std::size_t>(u)] = w;
            todo.push_back(u);
        }
    }
    for (int t = 0; t < nt; ++t)
        if (winding[static_cast<std::size_t>(t)] < 0 || winding[static_cast<std::size_t>(t)] > 1)
            return false;
    auto inside = [&](int t) { return t >= 0 && winding[static_cast<std::size_t>(t)] == 1; };

    for (int t = 0; t < nt; ++t) {
        if (!inside(t)) continue;
        for (int v : m.V[t])
            if (v >= n) return triangles.clear(), false;
        for (int v : m.V[t]) triangles.push_back(point_of[static_cast<std::size_t>(v)]);
    }
    return true;
}
