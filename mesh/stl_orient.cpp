#include "mesh/stl_orient.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/parallel_parts.h"
#include "base/vector.h"
#include "platform/hooks.h"

namespace {

constexpr int LAST_PLAIN_EDGE_TYPE = 9000; // edges above it are marked as defects

void Turn_Triangle(STL_Model& model, int k) {
    std::int32_t* face = model.T3.Face.At(3 * k - 2);
    std::int32_t* edge = model.T3.Edge.At(3 * k - 2);
    float* norm = model.T3.Norm.At(3 * k - 2);
    std::swap(face[0], face[2]);
    std::swap(edge[0], edge[1]);
    for (int i = 0; i < 3; ++i) norm[i] = -norm[i];
}

bool Orientable(const STL_Model& model) {
    return model.nMulti == 0 && model.nOpen == 0 && model.V3.nXYZ > 0 && model.T3.nFace > 0;
}

// The walk's list of (triangle, edge slot) entries still to examine, from Head to Tail. Entries
// before Head are done; they are dropped by moving the rest to the front, and the lists grow only
// while the examined part is small.
struct Orient_Queue {
    Array_I4 Tri;
    Array_I4 Slot;
    int Head = 1;
    int Tail = 0;
    int Capacity = 0;

    void Append(int tri, int slot) {
        ++Tail;
        Tri(Tail) = tri;
        Slot(Tail) = slot;
    }
    void Move_To_Front() {
        if (Head == 1) return;
        const int n = Tail - Head + 1;
        std::copy(Tri.At(Head), Tri.At(Head) + n, Tri.At(1));
        std::copy(Slot.At(Head), Slot.At(Head) + n, Slot.At(1));
        Head = 1;
        Tail = n;
    }
    // Keeps room for the next entry.
    void Upkeep(int growth) {
        if (Tail < Capacity) {
            if (Capacity < 2 * Head) Move_To_Front();
        } else if (Capacity > 4 * Head) {
            Capacity += growth;
            Tri.Resize(Capacity);
            Slot.Resize(Capacity);
        } else {
            Move_To_Front();
        }
    }
};

// Triangles joined across shared edges, as one set per connected piece: a union-find whose joins may
// run on several threads at once (each root is linked below a smaller one by an atomic exchange, so
// the pieces come out the same whatever the order of the joins).
class Pieces {
public:
    explicit Pieces(int n) : parent_(static_cast<std::size_t>(n) + 1) {
        Parallel_Runs(n + 1, 65536, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t i = b; i < e; ++i) parent_[static_cast<std::size_t>(i)] = static_cast<int>(i);
        });
    }
    int Find(int i) {
        for (;;) {
            int p = Parent(i).load(std::memory_order_relaxed);
            if (p == i) return i;
            const int g = Parent(p).load(std::memory_order_relaxed);
            // g is an ancestor of i for good: links are only ever made from roots.
            if (g != p) Parent(i).store(g, std::memory_order_relaxed);
            i = g;
        }
    }
    // True when the join made two pieces one. alone: no other thread joins meanwhile, so the link
    // needs no atomic exchange.
    bool Join(int a, int b, bool alone = false) {
        for (;;) {
            a = Find(a);
            b = Find(b);
            if (a == b) return false;
            if (a < b) std::swap(a, b);
            if (alone) {
                Parent(a).store(b, std::memory_order_relaxed);
                return true;
            }
            int expected = a;
            if (Parent(a).compare_exchange_strong(expected, b, std::memory_order_relaxed)) return true;
        }
    }

private:
    std::atomic_ref<int> Parent(int i) { return std::atomic_ref<int>(parent_[static_cast<std::size_t>(i)]); }
    std::vector<int> parent_;
};

// When every shared edge joins two triangles that run it in opposite directions and the links agree
// both ways (the edge slot of each side names the edge, whose sides are the two triangles), the spread
// from any seed flags every triangle of the seed's piece alike. Fills pieces and returns true then;
// false on any disagreement, where the step-by-step spread has to decide.
bool Consistent_Pieces(const STL_Model& model, Pieces& pieces) {
    const int nf = model.T3.nFace, ne = model.E2.nEdge;
    const std::int32_t* face = model.T3.Face.Data();
    const std::int32_t* slot = model.T3.Edge.Data();
    const std::int32_t* sides = model.E2.Face.Data();
    if (model.T3.Face.Count() < 3 * nf || model.T3.Edge.Count() < 3 * nf || model.E2.Face.Count() < 2 * ne)
        return false;
    std::atomic<bool> consistent{true};
    Parallel_Runs(nf, 32768, [&](int, std::int64_t from, std::int64_t to) {
        for (int t = static_cast<int>(from) + 1; t <= to && consistent.load(std::memory_order_relaxed); ++t) {
            const std::int32_t* c = face + 3 * static_cast<std::ptrdiff_t>(t - 1);
            for (int s = 0; s < 3; ++s) {
                const int e = slot[3 * static_cast<std::ptrdiff_t>(t - 1) + s];
                if (e < 1 || e > ne) continue;
                const int f1 = sides[2 * static_cast<std::ptrdiff_t>(e) - 2],
                          f2 = sides[2 * static_cast<std::ptrdiff_t>(e) - 1];
                if (f1 != t && f2 != t) {
                    consistent = false;
                    return;
                }
                const int d = f1 == t ? f2 : f1;
                if (d < 1 || d > nf) continue;
                if (d == t) {
                    consistent = false;
                    return;
                }
                // d must run the edge from corner s + 1 back to corner s, in the slot that names it.
                const std::int32_t q = c[s], p = c[(s + 1) % 3];
                const std::int32_t* dc = face + 3 * static_cast<std::ptrdiff_t>(d - 1);
                int r = -1;
                for (int j = 0; j < 3; ++j)
                    if (dc[j] == p && dc[(j + 1) % 3] == q) r = j;
                if (r < 0 || slot[3 * static_cast<std::ptrdiff_t>(d - 1) + r] != e) {
                    consistent = false;
                    return;
                }
                if (d < t) pieces.Join(t, d);
            }
        }
    });
    return consistent;
}

} // namespace

void STL_Orient_Seed(STL_Model& model, Array_I1& Orient_Flag, std::string_view direction, int& seed) {
    seed = 0;
    if (direction.size() != 2) return;
    const int sigma = direction[0] == '+' ? 1 : direction[0] == '-' ? -1 : 0;
    const int axis = direction[1] == 'X' ? 0 : direction[1] == 'Y' ? 1 : direction[1] == 'Z' ? 2 : -1;
    if (sigma == 0 || axis < 0) return;
    const int nv = model.V3.nXYZ, nf = model.T3.nFace;
    if (nv < 1 || nf < 1) return;
    if (Orient_Flag.Count() < nf) Orient_Flag.Resize(nf);

    // A merge tolerance that was never set means no merge distance.
    const double tol = model.Tol < STL_TOL_UNSET ? static_cast<double>(model.Tol) : 0.0;
    const double threshold = std::max(0.1 * tol * tol, 2.220446049250313e-16);
    auto coord = [&](int v) { return model.V3.XYZ(3 * v - 2 + axis); };

    // The extreme vertex in the direction; of equal ones the last.
    int extreme = 0;
    float extreme_value = 0;
    for (int v = 1; v <= nv; ++v) {
        const float x = coord(v);
        if (extreme == 0 || (sigma > 0 ? x >= extreme_value : x <= extreme_value)) {
            extreme = v;
            extreme_value = x;
        }
    }

    // Among the triangles at the extreme vertex: the one whose farthest-back corner lies farthest out
    // and, of those met in turn, the largest area projected on the axis.
    // The triangles there (unflagged, with a normal) are found on the threads, in order; the few of
    // them are then taken in turn.
    const int runs = Parallel_Run_Count(nf, 65536);
    std::vector<std::vector<int>> at_extreme(static_cast<std::size_t>(runs));
    Parallel_Parts(runs, [&](int r) {
        for (std::int64_t k = Parallel_Run_Begin(nf, runs, r) + 1,
                          k_end = Parallel_Run_Begin(nf, runs, r + 1);
             k <= k_end; ++k) {
            const int t = static_cast<int>(k);
            const std::int32_t* corner = model.T3.Face.At(3 * t - 2);
            if (corner[0] != extreme && corner[1] != extreme && corner[2] != extreme) continue;
            if (Orient_Flag(t) != 0) continue;
            const float* nrm = model.T3.Norm.At(3 * t - 2);
            if (std::max({std::fabs(nrm[0]), std::fabs(nrm[1]), std::fabs(nrm[2])}) < EPS_R4) continue;
            at_extreme[static_cast<std::size_t>(r)].push_back(t);
        }
    });
    float best_key = sigma > 0 ? -HUGE_R4 : HUGE_R4;
    double d = 0;
    int chosen = 0;
    for (const std::vector<int>& found : at_extreme)
        for (const int k : found) {
            const std::int32_t* corner = model.T3.Face.At(3 * k - 2);
            const float a1 = coord(corner[0]), a2 = coord(corner[1]), a3 = coord(corner[2]);
            const float key = sigma > 0 ? std::min({a1, a2, a3}) : std::max({a1, a2, a3});
            if (sigma > 0 ? key < best_key : key > best_key) continue;
            best_key = key;
            double p[3][3];
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) p[j][i] = model.V3.XYZ(3 * corner[j] - 2 + i);
            double u[3], w[3];
            for (int i = 0; i < 3; ++i) {
                u[i] = p[1][i] - p[0][i];
                w[i] = p[2][i] - p[0][i];
            }
            const int i1 = (axis + 1) % 3, i2 = (axis + 2) % 3;
            const double c = sigma * (u[i1] * w[i2] - u[i2] * w[i1]);
            if (std::fabs(c) >= std::fabs(d)) {
                d = c;
                chosen = k;
            }
        }
    if (chosen == 0) return;

    for (int j = 1; j <= 3; ++j) {
        const int e = model.T3.Edge(3 * chosen - 3 + j);
        if (e >= 1 && e <= model.E2.nEdge && model.E2.Type(e) > LAST_PLAIN_EDGE_TYPE) return;
    }
    if (d > threshold) {
        Orient_Flag(chosen) = 1;
        seed = chosen;
    } else if (d < -threshold) {
        Turn_Triangle(model, chosen);
        Orient_Flag(chosen) = 1;
        seed = chosen;
    }
}

void STL_Orient_Spread(const STL_Model& model, Array_I1& Orient_Flag, int seed) {
    const int nf = model.T3.nFace, ne = model.E2.nEdge;
    if (seed < 1 || seed > nf || seed > Orient_Flag.Count() || Orient_Flag(seed) == 0) return;
    if (Orient_Flag.Count() < nf) Orient_Flag.Resize(nf);

    auto corner = [&](int t, int s) { return model.T3.Face(3 * t - 3 + s); };
    // The triangle across edge slot s of triangle t, 0 when there is none.
    auto across = [&](int t, int s) {
        const int e = model.T3.Edge(3 * t - 3 + s);
        if (e < 1 || e > ne) return 0;
        const int f1 = model.E2.Face(2 * e - 1), f2 = model.E2.Face(2 * e);
        const int other = f1 == t ? f2 : f1;
        return other >= 1 && other <= nf ? other : 0;
    };

    Orient_Queue queue;
    queue.Capacity = std::max(nf, 6);
    queue.Tri.Resize(queue.Capacity);
    queue.Slot.Resize(queue.Capacity);
    if (Orient_Flag(seed) == 1) {
        for (int s = 1; s <= 3; ++s)
            if (across(seed, s) != 0) queue.Append(seed, s);
    }

    int reached = 0, shown = INT_MIN;
    while (queue.Head <= queue.Tail) {
        const int K = queue.Tri(queue.Head), s = queue.Slot(queue.Head);
        const int D = across(K, s);
        if (D == 0 || Orient_Flag(D) != 0) {
            ++queue.Head;
            continue;
        }
        // The shared edge as K runs once it is turned the way its flag says.
        int Q = corner(K, s), P = corner(K, s % 3 + 1);
        if (Orient_Flag(K) == -1) std::swap(Q, P);
        int r = 0, flag = 0;
        for (int j = 1; j <= 3 && r == 0; ++j)
            if (corner(D, j) == P && corner(D, j % 3 + 1) == Q) r = j, flag = 1;
        for (int j = 1; j <= 3 && r == 0; ++j)
            if (corner(D, j) == Q && corner(D, j % 3 + 1) == P) r = j, flag = -1;
        if (r == 0) {
            Orient_Flag(D) = 1;
            ++queue.Head;
            continue;
        }
        // D's other two edges are next: the first at once, in place of the entry just examined.
        Orient_Flag(D) = static_cast<std::int8_t>(flag);
        queue.Tri(queue.Head) = D;
        queue.Slot(queue.Head) = r % 3 + 1;
        queue.Append(D, (r + 1) % 3 + 1);
        ++reached;
        const int percent = static_cast<int>(100LL * reached / nf);
        if (percent != shown) {
            shown = percent;
            Set_Progress(percent);
        }
        queue.Upkeep(std::min(queue.Capacity, nf));
    }
}

namespace {

// The triangles joined across the edges' sides, on the threads: the number of joins that made two
// pieces one (the pieces are then the triangle count less these).
int Join_Sides(const STL_Model& model, Pieces& pieces) {
    const int nf = model.T3.nFace, ne = model.E2.nEdge;
    const std::int32_t* sides = model.E2.Face.Data();
    const int runs = Parallel_Run_Count(ne, 65536);
    // On one thread the runs are taken one after another.
    const bool alone = runs == 1 || Parallel_Threads() == 1;
    std::vector<int> joins(static_cast<std::size_t>(runs), 0);
    Parallel_Parts(runs, [&](int r) {
        int count = 0;
        for (std::int64_t e = Parallel_Run_Begin(ne, runs, r), e_end = Parallel_Run_Begin(ne, runs, r + 1);
             e < e_end; ++e) {
            const int f1 = sides[2 * e], f2 = sides[2 * e + 1];
            if (f1 >= 1 && f1 <= nf && f2 >= 1 && f2 <= nf) count += pieces.Join(f1, f2, alone);
        }
        joins[static_cast<std::size_t>(r)] = count;
    });
    int total = 0;
    for (const int j : joins) total += j;
    return total;
}

// Seed and spread once it is known whether the triangles on each shared edge run it in opposite
// directions (pieces then holds them joined across those edges; one_piece: all in one).
void Orient_Model(STL_Model& model, Pieces* pieces, bool one_piece) {
    const int nf = model.T3.nFace;
    Array_I1 Orient_Flag;
    Orient_Flag.Resize(nf);
    int seed = 0;
    for (const char* direction : {"+Y", "+Z", "+X", "-Y", "-Z", "-X"}) {
        STL_Orient_Seed(model, Orient_Flag, direction, seed);
        if (seed != 0) break;
    }
    if (seed == 0) return;
    if (pieces == nullptr) {
        STL_Orient_Spread(model, Orient_Flag, seed);
    } else {
        // The seed's piece takes the seed's turn: none, or all turned when the seed was turned
        // (seen on any neighbour, which then runs the shared edge the seed's way).
        int turn = 1;
        const std::int32_t* c = model.T3.Face.At(3 * seed - 2);
        for (int s = 0; s < 3 && turn == 1; ++s) {
            const int e = model.T3.Edge(3 * seed - 2 + s);
            if (e < 1 || e > model.E2.nEdge) continue;
            const int f1 = model.E2.Face(2 * e - 1), f2 = model.E2.Face(2 * e);
            const int d = f1 == seed ? f2 : f1;
            if (d < 1 || d > nf) continue;
            const std::int32_t* dc = model.T3.Face.At(3 * d - 2);
            for (int j = 0; j < 3; ++j)
                if (dc[j] == c[s] && dc[(j + 1) % 3] == c[(s + 1) % 3]) turn = -1;
        }
        const int root = one_piece ? 0 : pieces->Find(seed);
        // The triangles of the seed's piece take its turn, counted per run for the progress.
        const int runs = Parallel_Run_Count(nf, 65536);
        std::vector<int> in_run(static_cast<std::size_t>(runs), 0);
        Parallel_Parts(runs, [&](int r) {
            int count = 0;
            for (std::int64_t k = Parallel_Run_Begin(nf, runs, r) + 1,
                              k_end = Parallel_Run_Begin(nf, runs, r + 1);
                 k <= k_end; ++k) {
                if (k == seed || (!one_piece && pieces->Find(static_cast<int>(k)) != root)) continue;
                Orient_Flag(static_cast<int>(k)) = static_cast<std::int8_t>(turn);
                ++count;
            }
            in_run[static_cast<std::size_t>(r)] = count;
        });
        // The spread's progress: the percentages of triangles reached, as they rise.
        std::int64_t reached = 0;
        for (const int count : in_run) reached += count;
        for (std::int64_t c = 1; c <= reached;) {
            const auto percent = static_cast<int>(100 * c / nf);
            Set_Progress(percent);
            // The first count that shows the next percentage.
            c = std::max(c + 1, ((percent + 1) * static_cast<std::int64_t>(nf) + 99) / 100);
        }
    }
    // Each turn changes its own triangle's lists only.
    Parallel_Runs(nf, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t k = b + 1; k <= e; ++k)
            if (Orient_Flag(static_cast<int>(k)) == -1) Turn_Triangle(model, static_cast<int>(k));
    });
}

} // namespace

void STL_Orient_Model(STL_Model& model) {
    if (!Orientable(model)) return;
    // Mostly the surface is consistent already: the spread's outcome then follows from the pieces,
    // found in one pass in triangle order instead of a walk that jumps about the lists.
    Pieces pieces(model.T3.nFace);
    const bool consistent = Consistent_Pieces(model, pieces);
    Orient_Model(model, consistent ? &pieces : nullptr, false);
}

void STL_Orient_Model(STL_Model& model, bool sides_opposite) {
    if (!Orientable(model)) return;
    if (!sides_opposite) {
        Orient_Model(model, nullptr, false);
        return;
    }
    // The links of a compacted model agree both ways: only the pieces are to be found.
    Pieces pieces(model.T3.nFace);
    const bool one_piece = Join_Sides(model, pieces) == model.T3.nFace - 1;
    Orient_Model(model, &pieces, one_piece);
}

void STL_Orient_By_Volume(STL_Model& model) {
    // Only a negative volume turns the model: a small part's tiny positive volume is outward too.
    if (!Orientable(model) || !(model.Volume < 0.0)) return;
    model.Volume = -model.Volume;
    for (int k = 1; k <= model.T3.nFace; ++k)
        if (model.T3.Type(k) >= 0) Turn_Triangle(model, k);
}
