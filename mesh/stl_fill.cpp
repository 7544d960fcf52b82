#include "mesh/stl_fill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int OPEN_EDGE = 9003;
constexpr int T3_STEP = 100; // triangles of room added when the lists are full

std::uint64_t Pair_Key(int a, int b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b)),
               hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// The open edges of a model with the vertices they meet and the way the triangles beside them run.
class Open_Edges {
public:
    Open_Edges(const STL_Model& m, int nV, int nE) : m_(m), nV_(nV) {
        first_.assign(static_cast<std::size_t>(nV) + 2, 0);
        for (int e = 1; e <= nE; ++e) {
            if (Usable(e)) {
                ++first_[End(e, 1) + 1];
                ++first_[End(e, 2) + 1];
            }
        }
        for (int v = 1; v <= nV + 1; ++v) first_[v] += first_[v - 1];
        at_.assign(static_cast<std::size_t>(first_[nV + 1]), 0);
        std::vector<int> fill(first_.begin(), first_.end() - 1);
        for (int e = 1; e <= nE; ++e) {
            if (!Usable(e)) continue;
            at_[fill[End(e, 1)]++] = e;
            at_[fill[End(e, 2)]++] = e;
            run_.emplace(Pair_Key(End(e, 1), End(e, 2)), UNSEEN);
        }
    }

    int End(int e, int i) const { return m_.E2.Edge(2 * (e - 1) + i); }
    bool Still_Open(int e) const { return m_.E2.Type(e) == OPEN_EDGE; }

    // The edges at v that are still open; the count alone when out is null.
    int Open_At(int v, int* out) const {
        int n = 0;
        for (int i = first_[v]; i < first_[v + 1]; ++i) {
            if (!Still_Open(at_[i])) continue;
            if (out != nullptr && n < 2) out[n] = at_[i];
            ++n;
        }
        return n;
    }

    // Records how triangle side a -> b runs when it lies on an open edge: +1 from the lower vertex to
    // the higher, -1 the other way, 0 when two triangles disagree. Returns whether the side is open.
    bool Note_Side(int a, int b) {
        auto it = run_.find(Pair_Key(a, b));
        if (it == run_.end()) return false;
        const int way = a < b ? 1 : -1;
        it->second = it->second == UNSEEN ? way : (it->second == way ? way : 0);
        return true;
    }
    // +1 when the triangle beside the open edge a-b runs a -> b, -1 when b -> a, 0 when unknown.
    int Runs(int a, int b) const {
        auto it = run_.find(Pair_Key(a, b));
        if (it == run_.end() || it->second == 0 || it->second == UNSEEN) return 0;
        return (a < b ? 1 : -1) * it->second;
    }

private:
    bool Usable(int e) const {
        const int a = End(e, 1), b = End(e, 2);
        return m_.E2.Type(e) == OPEN_EDGE && a >= 1 && a <= nV_ && b >= 1 && b <= nV_ && a != b;
    }

    static constexpr int UNSEEN = 2;
    const STL_Model& m_;
    int nV_;
    std::vector<int> first_; // edges at vertex v: at_[first_[v]] .. at_[first_[v + 1] - 1]
    std::vector<int> at_;
    std::unordered_map<std::uint64_t, int> run_;
};

// Traces the loop of open edges that starts with edge i (its first vertex first). True when it closes
// within four edges through vertices that each meet exactly two open edges.
bool Trace_Loop(const Open_Edges& open, int i, std::vector<int>& loop, std::vector<int>& edges) {
    loop.clear();
    edges.clear();
    const int a = open.End(i, 1);
    int cur = open.End(i, 2), prev = i;
    if (open.Open_At(a, nullptr) != 2) return false;
    loop = {a, cur};
    edges = {i};
    for (;;) {
        int at[2] = {0, 0};
        if (open.Open_At(cur, at) != 2) return false;
        const int j = at[0] == prev ? at[1] : at[0];
        const int w = open.End(j, 1) == cur ? open.End(j, 2) : open.End(j, 1);
        edges.push_back(j);
        if (w == a) return edges.size() >= 3;
        if (loop.size() == 4 || std::find(loop.begin(), loop.end(), w) != loop.end()) return false;
        loop.push_back(w);
        prev = j;
        cur = w;
    }
}

// Unit normal, computed in double precision, of the triangle a, b, c: 0 when it has none.
void Fill_Normal(const STL_Model& m, int a, int b, int c, float* normal) {
    double p[3][3];
    const int v[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) p[i][j] = m.V3.XYZ(3 * v[i] - 2 + j);
    }
    double d[3], u[3], w[3], x[3], n[3];
    int ok = 0;
    Vec_Sub_R8(p[1], p[0], d, 3);
    Vec_Unit_R8(d, u, ok, 3);
    Vec_Sub_R8(p[2], p[0], d, 3);
    Vec_Unit_R8(d, w, ok, 3);
    Vec_Cross_R8(u, w, x, 3);
    Vec_Unit_R8(x, n, ok, 3);
    for (int j = 0; j < 3; ++j) normal[j] = static_cast<float>(n[j]);
}

int T3_Room(const STL_Model& m) {
    return std::min({m.T3.Face.Count() / 3, m.T3.Edge.Count() / 3, m.T3.Norm.Count() / 3, m.T3.Type.Count()});
}

int E2_Room(const STL_Model& m) {
    return std::min({m.E2.Edge.Count() / 2, m.E2.Face.Count() / 2, m.E2.Angl.Count(), m.E2.Leng.Count(),
                     m.E2.Type.Count()});
}

void Add_Triangle(STL_Model& m, int a, int b, int c) {
    const int t = ++m.T3.nFace;
    const int v[3] = {a, b, c};
    for (int j = 0; j < 3; ++j) {
        m.T3.Face(3 * t - 2 + j) = v[j];
        m.T3.Edge(3 * t - 2 + j) = 0;
    }
    Fill_Normal(m, a, b, c, m.T3.Norm.At(3 * t - 2));
    m.T3.Type(t) = 1;
}

} // namespace

void STL_Filling(STL_Model& model, int& added) {
    added = 0;
    const int n_edge = model.E2.nEdge;
    if (n_edge <= 0) return;
    const int nE = std::min({n_edge, model.E2.Edge.Count() / 2, model.E2.Type.Count()});
    const int nV = std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3);
    int n_open = 0;
    for (int e = 1; e <= nE; ++e) n_open += model.E2.Type(e) == OPEN_EDGE ? 1 : 0;
    if (n_open < 3) return;

    Open_Edges open(model, nV, nE);
    // Which way the triangles beside the open edges run, and the triangles that are all open sides.
    std::set<std::array<int, 3>> lone;
    const int nT = std::min(model.T3.nFace, T3_Room(model));
    for (int t = 1; t <= nT; ++t) {
        if (model.T3.Type(t) < 0) continue;
        std::array<int, 3> v = {model.T3.Face(3 * t - 2), model.T3.Face(3 * t - 1), model.T3.Face(3 * t)};
        int sides = 0;
        for (int j = 0; j < 3; ++j) sides += open.Note_Side(v[j], v[(j + 1) % 3]) ? 1 : 0;
        if (sides == 3) {
            std::sort(v.begin(), v.end());
            lone.insert(v);
        }
    }
    std::unordered_set<std::uint64_t> edge_keys; // every edge, built at the first four-edge hole
    bool keys_built = false;
    auto edge_exists = [&](int a, int b) {
        if (!keys_built) {
            for (int e = 1; e <= nE; ++e) {
                if (model.E2.Type(e) >= 0) edge_keys.insert(Pair_Key(open.End(e, 1), open.End(e, 2)));
            }
            keys_built = true;
        }
        return edge_keys.count(Pair_Key(a, b)) != 0;
    };

    std::vector<int> loop, edges;
    int shown = -1;
    for (int i = 1; i <= nE; ++i) {
        if (!open.Still_Open(i)) continue;
        const int percent = static_cast<int>(100LL * i / n_edge);
        if (percent != shown) {
            Set_Progress(percent, std::string());
            shown = percent;
        }
        const int a = open.End(i, 1), b = open.End(i, 2);
        if (a < 1 || a > nV || b < 1 || b > nV || a == b) continue;
        if (!Trace_Loop(open, i, loop, edges)) continue;
        const int c = static_cast<int>(loop.size());

        // Turn against the triangles beside the loop.
        int vote = 0;
        for (int j = 0; j < c; ++j) vote += open.Runs(loop[j], loop[(j + 1) % c]);
        if (vote == 0) vote = open.Runs(loop[0], loop[1]);
        if (vote > 0) std::reverse(loop.begin() + 1, loop.end());

        int fan = 0; // the corner the new triangles share
        if (c == 3) {
            std::array<int, 3> v = {loop[0], loop[1], loop[2]};
            std::sort(v.begin(), v.end());
            if (lone.count(v) != 0) continue;
        } else if (edge_exists(loop[0], loop[2])) {
            if (edge_exists(loop[1], loop[3])) continue;
            fan = 1;
        }

        for (int e : edges) model.E2.Type(e) = 1;
        if (model.T3.nFace + 2 > T3_Room(model)) STL_Resize_T3(model.T3, model.T3.nFace + T3_STEP);
        auto N = [&](int j) { return loop[(fan + j - 1) % c]; };
        Add_Triangle(model, N(1), N(2), N(3));
        ++added;
        if (c == 4) {
            Add_Triangle(model, N(1), N(3), N(4));
            ++added;
            if (keys_built) edge_keys.insert(Pair_Key(N(1), N(3)));
        }
    }

    if (added == 0) return;
    Log_Write_Values("STL_Filling", {static_cast<double>(added)});
    const int n_new = std::max(3 * model.T3.nFace, n_edge);
    if (E2_Room(model) < n_new) STL_Resize_E2(model.E2, n_new);
    for (int e = n_edge + 1; e <= n_new; ++e) {
        model.E2.Edge(2 * e - 1) = model.E2.Edge(2 * e) = 0;
        model.E2.Face(2 * e - 1) = model.E2.Face(2 * e) = 0;
        model.E2.Type(e) = -1;
    }
    model.E2.nEdge = n_new;
}
