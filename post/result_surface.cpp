#include "post/result_surface.h"

#include "base/matrix_transform.h"
#include "base/parallel_parts.h"
#include "base/row_sort.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "platform/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr double SRF_EPS = 4.5341508325691393e-13;
constexpr double SRF_PI = 3.141592653589793;
constexpr double SRF_HUGE = 1.7976931348623157e308;
constexpr std::int64_t SRF_GRAIN = 65536; // items per run of a parallel step

double Srf_Deg(double degrees) { return degrees / 180.0 * SRF_PI; }

// Makes every list of the edge group hold at least `edges` items (contents kept, never shrunk).
void Srf_Reserve_Edges(Model& body, int edges) {
    const Model_E2& e2 = body.E2;
    const int held = std::min({e2.Edge.Count() / 2, e2.Face.Count() / 2, e2.Type.Count(), e2.Angl.Count(),
                               e2.Item_Flag.Count(), e2.Show.Count()});
    if (held >= edges) return;
    const int most = std::max({e2.Edge.Count() / 2, e2.Face.Count() / 2, e2.Type.Count(), e2.Angl.Count(),
                               e2.Item_Flag.Count(), e2.Show.Count()});
    Model_Resize_E2(body, std::max(edges, most));
}

// Drops degenerate faces and every face whose vertex set occurs more than once (all copies), keeping
// the order and the corner order of the rest. order: work list.
template <int C> void Srf_Clean_Faces(Model_Face_Group<C>& g, std::vector<int>& order) {
    const int F = g.nFace;
    std::vector<std::uint8_t> single(static_cast<std::size_t>(std::max(F, 0)));
    std::vector<std::int32_t> corners(static_cast<std::size_t>(C) * std::max(F, 0));
    auto move_row = [&g](int to, int from) {
        for (int k = 0; k < 3; ++k) g.Norm(3 * (to - 1) + 1 + k) = g.Norm(3 * (from - 1) + 1 + k);
        for (int k = 0; k < C; ++k) g.Edge(C * (to - 1) + 1 + k) = g.Edge(C * (from - 1) + 1 + k);
        g.Type(to) = g.Type(from);
        g.Item_Flag(to) = g.Item_Flag(from);
        g.Show(to) = g.Show(from);
    };
    int K = 0;
    for (int f = 1; f <= F; ++f) {
        if (g.Type(f) < 0) continue;
        std::int32_t a[C], s[C];
        for (int k = 0; k < C; ++k) a[k] = s[k] = g.Face(C * (f - 1) + 1 + k);
        std::sort(s, s + C);
        bool degenerate;
        if constexpr (C == 3)
            degenerate = s[0] == s[1] || s[1] == s[2];
        else
            degenerate = s[0] == s[2] || s[1] == s[3] || (s[0] == s[1] && s[2] == s[3]);
        if (degenerate) continue;
        ++K;
        for (int k = 0; k < C; ++k) {
            corners[static_cast<std::size_t>(C) * (K - 1) + k] = a[k];
            g.Face(C * (K - 1) + 1 + k) = s[k];
        }
        if (K != f) move_row(K, f);
    }
    // Faces whose sorted corners occur once: order the keys, then walk the runs of equal rows.
    Order_Rows_I4(g.Face.Data(), K, C, order);
    for (int p = 0; p < K;) {
        int q = p + 1;
        const std::int32_t* a = g.Face.Data() + static_cast<std::size_t>(C) * order[p];
        while (q < K && std::equal(a, a + C, g.Face.Data() + static_cast<std::size_t>(C) * order[q])) ++q;
        for (int r = p; r < q; ++r) single[order[r]] = q - p == 1;
        p = q;
    }
    int M = 0;
    for (int j = 1; j <= K; ++j) {
        if (!single[j - 1]) continue;
        ++M;
        for (int k = 0; k < C; ++k)
            g.Face(C * (M - 1) + 1 + k) = corners[static_cast<std::size_t>(C) * (j - 1) + k];
        if (M != j) move_row(M, j);
    }
    g.nFace = M;
}

// The grouping of the sorted n x 3 table xyz (Group_Near_Rows_R8) where its only near rows are copies
// (equal as numbers) lying side by side, as the doubled seam points and the axis points of a revolved
// die are: the runs of copies are found on all threads and the grouping is asked only of one row per
// run. When those rows all stay apart, each run is a group of its own (its first row starts a group,
// its copies join it, and no other row lies near it), so the result is the grouping's: ids become the
// groups, the table holds one row per group (the values of its last row) and groups their count; true.
// False, with nothing changed, when some rows are not finite, there are no copies, or the one-per-run
// rows group further: then the grouping of the whole table decides.
bool Srf_Group_Copies(int* ids, double* xyz, int n, double tol, int& groups) {
    const int runs = std::max(Parallel_Run_Count(n, SRF_GRAIN), 1);
    std::vector<int> heads(static_cast<std::size_t>(runs) + 1, 0);
    std::atomic<bool> finite{true};
    auto same = [xyz](std::int64_t p, std::int64_t q) {
        return xyz[3 * p] == xyz[3 * q] && xyz[3 * p + 1] == xyz[3 * q + 1] &&
               xyz[3 * p + 2] == xyz[3 * q + 2];
    };
    auto head = [&](std::int64_t p) { return p == 0 || !same(p, p - 1); };
    Parallel_Runs(n, SRF_GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        int c = 0;
        for (std::int64_t p = b; p < e; ++p) {
            if (!std::isfinite(xyz[3 * p]) || !std::isfinite(xyz[3 * p + 1]) ||
                !std::isfinite(xyz[3 * p + 2]))
                finite = false;
            c += head(p);
        }
        heads[static_cast<std::size_t>(run) + 1] = c;
    });
    if (!finite) return false;
    for (int r = 0; r < runs; ++r) heads[r + 1] += heads[r];
    const int D = heads[static_cast<std::size_t>(runs)];
    if (D == n) return false; // no copies: the grouping itself is as fast
    // The run of each row (from 1) and the last row of each run (its copies may differ in the sign of
    // a zero, and a group keeps the values of its last row).
    std::vector<int> run_of(static_cast<std::size_t>(n));
    std::vector<double> last(3 * static_cast<std::size_t>(D));
    Parallel_Runs(n, SRF_GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        int d = heads[static_cast<std::size_t>(run)];
        for (std::int64_t p = b; p < e; ++p) {
            d += head(p);
            run_of[static_cast<std::size_t>(p)] = d;
            if (p == n - 1 || !same(p, p + 1)) std::copy_n(xyz + 3 * p, 3, last.data() + 3 * (d - 1));
        }
    });
    std::vector<int> last_ids(static_cast<std::size_t>(D)), jd(last_ids.size());
    for (int d = 0; d < D; ++d) last_ids[d] = d + 1;
    int last_groups = D, last_singles = 0;
    Group_Near_Rows_R8(last_ids.data(), jd.data(), last.data(), tol, last_groups, last_singles, 3);
    if (last_groups != D) return false;
    Parallel_Runs(n, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i) {
            const int v = ids[i], row = v < 0 ? -v : v;
            if (row < 1 || row > n) continue;
            const int g = run_of[static_cast<std::size_t>(row) - 1];
            ids[i] = v <= 0 ? -g : g;
        }
    });
    std::copy(last.begin(), last.end(), xyz);
    groups = D;
    return true;
}

// Merges the vertices closer than a tenth of the body's reference length (at least 1e-5) and renumbers
// the corners of the faces in use; R1.Val1 (three values per vertex) follows when it holds them.
void Srf_Merge_Vertices(Model& body) {
    const int V = body.V3.nXYZ;
    if (V < 1 || body.V3.XYZ.Count() < 3 * V) return;
    std::vector<int> pos(static_cast<std::size_t>(V)), flag(pos.size()), order(pos.size());
    double tol = std::max(body.Measure_2 / 10.0, 1.0e-5); // Measure_2 itself stays
    for (int i = 0; i < V; ++i) {
        pos[i] = i + 1;
        flag[i] = 0;
    }
    int groups = V, singles = 0;
    if (V >= 2) {
        Sort_Copied_Rows_R8(pos.data(), order.data(), body.V3.XYZ.Data(), V, 3);
        if (!Srf_Group_Copies(pos.data(), body.V3.XYZ.Data(), V, tol, groups))
            Group_Near_Rows_R8(pos.data(), flag.data(), body.V3.XYZ.Data(), tol, groups, singles, 3);
    }
    body.V3.nXYZ = groups;
    if (body.R1.Val1.Count() >= 3 * V) {
        std::vector<double> vals(body.R1.Val1.Data(), body.R1.Val1.Data() + 3 * V);
        for (int j = 0; j < V; ++j) {
            const int to = std::abs(pos[j]);
            for (int k = 0; k < 3; ++k) body.R1.Val1(3 * (to - 1) + 1 + k) = vals[3 * j + k];
        }
    }
    Parallel_Runs(std::max(body.Q4.nFace, 0), SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t q = b; q < e; ++q) {
            if (body.Q4.Type.Data()[q] < 0) continue;
            for (std::int32_t* v = body.Q4.Face.Data() + 4 * q; v < body.Q4.Face.Data() + 4 * q + 4; ++v)
                if (*v >= 1 && *v <= V) *v = std::abs(pos[static_cast<std::size_t>(*v) - 1]);
        }
    });
}

// The edges of the ns sides of the faces by their lower vertex, on all threads: the sides go into
// buckets of their lower vertex (from lo on, `spread` values), each bucket put in order of the higher
// vertex and the side, so the edges are numbered as ordering the pairs and grouping the equal ones
// numbers them, and within an edge its sides stand in face order. Writes the distinct pairs, their first
// two faces and types (1, or 9001 for a triangle edge of more faces) and the face group's edge lists;
// counts the sides past the second face of their edge (extra; each of a triangle's also in nMulti) and
// the triangle edges of more faces (multi_edges).
template <int C>
int Srf_Bucket_Edges(Model& body, Model_Face_Group<C>& g, int ns, std::int32_t lo, std::int64_t spread,
                     bool quads, std::int64_t& extra, std::int64_t& multi_edges) {
    const std::int32_t* pair = body.E2.Edge.Data(); // the sides' pairs, read before they are overwritten
    const auto keys = static_cast<std::size_t>(spread);
    std::unique_ptr<int[]> start(new int[keys + 1]), next(new int[keys]);
    std::unique_ptr<std::uint64_t[]> entry(new std::uint64_t[static_cast<std::size_t>(ns)]);
    auto key = [&](std::int64_t s) { return static_cast<std::size_t>(pair[2 * s] - std::int64_t(lo)); };
    Parallel_Fill(start.get(), spread + 1, 0);
    Parallel_Runs(ns, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t s = b; s < e; ++s)
            std::atomic_ref<int>(start[key(s) + 1]).fetch_add(1, std::memory_order_relaxed);
    });
    for (std::size_t k = 1; k <= keys; ++k) start[k] += start[k - 1];
    Parallel_Runs(spread, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        std::copy(start.get() + b, start.get() + e, next.get() + b);
    });
    // An entry: the higher vertex (from lo on) above the side's number, so entries order by both.
    Parallel_Runs(ns, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t s = b; s < e; ++s) {
            const int at = std::atomic_ref<int>(next[key(s)]).fetch_add(1, std::memory_order_relaxed);
            entry[static_cast<std::size_t>(at)] =
                static_cast<std::uint64_t>(pair[2 * s + 1] - std::int64_t(lo)) << 32 |
                static_cast<std::uint64_t>(s);
        }
    });
    const auto high = [](std::uint64_t x) { return static_cast<std::uint32_t>(x >> 32); };
    const int parts = Parallel_Run_Count(spread, 16384);
    std::vector<int> first_edge(static_cast<std::size_t>(parts) + 1, 0);
    Parallel_Parts(parts, [&](int p) {
        int count = 0;
        for (std::int64_t k = Parallel_Run_Begin(spread, parts, p),
                          e = Parallel_Run_Begin(spread, parts, p + 1);
             k < e; ++k) {
            std::uint64_t* b = entry.get() + start[k];
            std::uint64_t* f = entry.get() + start[k + 1];
            Sort_Bucket(b, f, std::less<std::uint64_t>());
            for (const std::uint64_t* q = b; q < f; ++q) count += q == b || high(q[-1]) != high(*q);
        }
        first_edge[static_cast<std::size_t>(p) + 1] = count;
    });
    for (int p = 0; p < parts; ++p) first_edge[p + 1] += first_edge[p];
    std::int32_t* edge = body.E2.Edge.Data();
    std::int32_t* link = body.E2.Face.Data();
    std::int32_t* type = body.E2.Type.Data();
    std::int32_t* slot = g.Edge.Data();
    std::vector<std::int64_t> extras(static_cast<std::size_t>(parts), 0), multi(extras), edges_multi(extras);
    Parallel_Parts(parts, [&](int p) {
        int n = first_edge[static_cast<std::size_t>(p)]; // edges numbered so far
        int met = 0;                                     // faces met on edge n
        for (std::int64_t k = Parallel_Run_Begin(spread, parts, p),
                          e = Parallel_Run_Begin(spread, parts, p + 1);
             k < e; ++k) {
            for (const std::uint64_t *b = entry.get() + start[k], *q = b; q < entry.get() + start[k + 1];
                 ++q) {
                const int side = static_cast<int>(static_cast<std::uint32_t>(*q));
                const int face = side / C + 1;
                if (q == b || high(q[-1]) != high(*q)) {
                    edge[2 * n] = static_cast<std::int32_t>(k + lo);
                    edge[2 * n + 1] = static_cast<std::int32_t>(high(*q) + std::int64_t(lo));
                    link[2 * n] = face;
                    link[2 * n + 1] = 0;
                    type[n] = 1;
                    ++n;
                    met = 1;
                } else if (met == 1) {
                    link[2 * n - 1] = face;
                    met = 2;
                } else if (quads) {
                    ++extras[static_cast<std::size_t>(p)];
                } else {
                    if (type[n - 1] != 9001) ++edges_multi[static_cast<std::size_t>(p)];
                    ++multi[static_cast<std::size_t>(p)];
                    type[n - 1] = 9001;
                }
                slot[side] = n;
            }
        }
    });
    for (int p = 0; p < parts; ++p) {
        extra += extras[static_cast<std::size_t>(p)];
        multi_edges += edges_multi[static_cast<std::size_t>(p)];
        body.nMulti += static_cast<std::int32_t>(multi[static_cast<std::size_t>(p)]);
    }
    return first_edge[static_cast<std::size_t>(parts)];
}

template <int C> void Srf_Build_Edge_Faces(Model& body, Model_Face_Group<C>& g, bool quads) {
    body.nMulti = 0;
    body.nNull = 0;
    body.nOpen = 0;
    const int F = std::max(g.nFace, 0);
    const std::int64_t sides = static_cast<std::int64_t>(C) * F;
    const std::int64_t N = std::max<std::int64_t>(sides, body.V3.nXYZ);
    if (N == 0) return;
    if (2 * sides > std::numeric_limits<int>::max()) return; // no list can hold them
    if (quads && body.V3.Flag_A == 1 && body.V3.Flag_B == 1) Srf_Merge_Vertices(body);
    if (g.Flag_A == 1 && g.Flag_B == 1 && F > 0) {
        std::vector<int> order;
        Srf_Clean_Faces(g, order);
    }
    const int nf = g.nFace;
    const int ns = C * nf;
    Srf_Reserve_Edges(body, ns);
    // Each side's pair, the lower vertex first; the lowest and highest vertex named.
    std::int32_t* face = g.Face.Data();
    std::int32_t* edge = body.E2.Edge.Data();
    const int runs = std::max(Parallel_Run_Count(ns, SRF_GRAIN), 1);
    std::vector<std::int32_t> run_lo(static_cast<std::size_t>(runs),
                                     std::numeric_limits<std::int32_t>::max()),
        run_hi(static_cast<std::size_t>(runs), std::numeric_limits<std::int32_t>::min());
    auto ends = [&](std::int64_t s, std::int32_t& a, std::int32_t& b) {
        const std::int32_t x = face[s], y = face[s % C == C - 1 ? s - (C - 1) : s + 1];
        a = std::min(x, y), b = std::max(x, y);
    };
    Parallel_Runs(ns, SRF_GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        std::int32_t lo = run_lo[static_cast<std::size_t>(run)], hi = run_hi[static_cast<std::size_t>(run)];
        for (std::int64_t s = b; s < e; ++s) {
            ends(s, edge[2 * s], edge[2 * s + 1]);
            lo = std::min(lo, edge[2 * s]), hi = std::max(hi, edge[2 * s + 1]);
        }
        run_lo[static_cast<std::size_t>(run)] = lo, run_hi[static_cast<std::size_t>(run)] = hi;
    });
    const std::int32_t lo = *std::min_element(run_lo.begin(), run_lo.end());
    const std::int64_t spread =
        ns > 0 ? std::int64_t(*std::max_element(run_hi.begin(), run_hi.end())) - lo + 1 : 0;
    std::int64_t extra_quads = 0; // quadrilateral sides beyond the second face of their edge
    std::int64_t multi_edges = 0; // triangle edges of more than two faces
    int edges = 0;
    if (ns > 0 && spread <= 4 * static_cast<std::int64_t>(ns) + 65536) {
        edges = Srf_Bucket_Edges(body, g, ns, lo, spread, quads, extra_quads, multi_edges);
    } else if (ns > 0) {
        // Vertex numbers too sparse for buckets: order the pairs, then number the runs of equal pairs.
        std::vector<std::int32_t> pairs(edge, edge + 2 * static_cast<std::size_t>(ns));
        std::vector<int> order;
        Order_Rows_I4(pairs.data(), ns, 2, order);
        for (int p = 0; p < ns;) {
            const std::int32_t a = pairs[2 * static_cast<std::size_t>(order[p])];
            const std::int32_t b = pairs[2 * static_cast<std::size_t>(order[p]) + 1];
            ++edges;
            body.E2.Edge(2 * edges - 1) = a;
            body.E2.Edge(2 * edges) = b;
            body.E2.Face(2 * edges - 1) = body.E2.Face(2 * edges) = 0;
            body.E2.Type(edges) = 1;
            int q = p;
            for (; q < ns && pairs[2 * static_cast<std::size_t>(order[q])] == a &&
                   pairs[2 * static_cast<std::size_t>(order[q]) + 1] == b;
                 ++q)
                g.Edge(order[q] + 1) = edges;
            p = q;
        }
        for (int f = 1; f <= nf; ++f) {
            for (int k = 1; k <= C; ++k) {
                const int e = g.Edge(C * (f - 1) + k);
                if (body.E2.Face(2 * e - 1) == 0) {
                    body.E2.Face(2 * e - 1) = f;
                } else if (body.E2.Face(2 * e) == 0) {
                    body.E2.Face(2 * e) = f;
                } else if (quads) {
                    ++extra_quads;
                } else {
                    if (body.E2.Type(e) != 9001) ++multi_edges;
                    ++body.nMulti;
                    body.E2.Type(e) = 9001;
                }
            }
        }
    }
    body.E2.nEdge = edges;
    // The rows past the edges hold the sides' pairs, without faces, type 0.
    Parallel_Runs(ns - edges, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = edges + b; i < edges + e; ++i) {
            ends(i, edge[2 * i], edge[2 * i + 1]);
            body.E2.Face.Data()[2 * i] = body.E2.Face.Data()[2 * i + 1] = 0;
            body.E2.Type.Data()[i] = 0;
        }
    });
    // One line per body: a torn mesh can have more such edges than the log should hold lines.
    if (extra_quads > 0) Log_Write("Q4.Edge -> E2.Face: " + std::to_string(extra_quads) + " sides");
    if (multi_edges > 0) Log_Write("T3.Edge -> E2.Face 9001: " + std::to_string(multi_edges) + " edges");
    const int nv = std::min(body.V3.nXYZ, body.V3.Type.Count());
    std::int32_t* vertex_type = body.V3.Type.Data();
    Parallel_Runs(ns, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i) {
            const std::int32_t v = face[i];
            if (v >= 1 && v <= nv)
                std::atomic_ref<std::int32_t>(vertex_type[v - 1]).store(1, std::memory_order_relaxed);
        }
    });
}

// Corner position of face f's corner k (1-based), nullptr when the corner names no vertex.
template <int C> const double* Srf_Corner(const Model& body, const Model_Face_Group<C>& g, int f, int k) {
    const std::int32_t v = g.Face(C * (f - 1) + k);
    if (v < 1 || v > body.V3.nXYZ || 3 * v > body.V3.XYZ.Count()) return nullptr;
    return body.V3.XYZ.At(3 * v - 2);
}

// Doubled area and largest squared side of face f; false when a corner names no vertex.
template <int C>
bool Srf_Face_Size(const Model& body, const Model_Face_Group<C>& g, int f, double& area, double& side) {
    const double* p[C];
    for (int k = 0; k < C; ++k)
        if (!(p[k] = Srf_Corner(body, g, f, k + 1))) return false;
    Tri_Double_Area_3D(p[0], p[1], p[2], area);
    if constexpr (C == 4) {
        double a2 = 0;
        Tri_Double_Area_3D(p[0], p[2], p[3], a2);
        area += a2;
    }
    side = 0;
    for (int k = 0; k < C; ++k) {
        const double* a = p[k];
        const double* b = p[(k + 1) % C];
        const double d =
            (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
        side = std::max(side, d);
    }
    return true;
}

// Sums count(b, e) over runs of the items 0 .. n - 1 spread over the threads (an exact integer sum,
// whatever the thread count).
template <class Count> std::int64_t Srf_Parallel_Count(std::int64_t n, const Count& count) {
    std::vector<std::int64_t> sums(static_cast<std::size_t>(std::max(Parallel_Run_Count(n, SRF_GRAIN), 1)),
                                   0);
    Parallel_Runs(n, SRF_GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        sums[static_cast<std::size_t>(run)] = count(b, e);
    });
    std::int64_t total = 0;
    for (const std::int64_t c : sums) total += c;
    return total;
}

template <int C> void Srf_Outline(Model& body, Model_Face_Group<C>& g) {
    const int ne =
        std::min({body.E2.nEdge, body.E2.Type.Count(), body.E2.Angl.Count(), body.E2.Face.Count() / 2});
    const int nf = g.nFace;
    std::int32_t* type = body.E2.Type.Data(); // edge i at type[i - 1]
    double* angle = body.E2.Angl.Data();
    const std::int32_t* faces = body.E2.Face.Data();
    auto face_of = [&](std::int64_t i, int side) {
        const std::int32_t f = faces[2 * i - 3 + side];
        return f >= 1 && f <= nf ? f : 0;
    };
    auto normal = [&g](int f) { return g.Norm.At(3 * f - 2); };
    // The doubled area and largest squared side of every face, found once; ok[f - 1] 0 where a corner
    // names no vertex.
    std::vector<double> size(2 * static_cast<std::size_t>(std::max(nf, 0)));
    std::vector<std::uint8_t> ok(static_cast<std::size_t>(std::max(nf, 0))), null(ok.size());
    std::atomic<bool> any_null{false};
    Parallel_Runs(std::max(nf, 0), SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        bool found = false;
        for (std::int64_t j = b; j < e; ++j) {
            const int f = static_cast<int>(j) + 1;
            ok[j] = Srf_Face_Size(body, g, f, size[2 * j], size[2 * j + 1]);
            const double* n = normal(f);
            null[j] = !(std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])}) >= SRF_EPS);
            found = found || null[j];
        }
        if (found) any_null = true;
    });
    // 1. Angles.
    const std::int64_t inner = Srf_Parallel_Count(ne, [&](std::int64_t b, std::int64_t e) {
        std::int64_t c = 0;
        for (std::int64_t i = b + 1; i <= e; ++i) {
            if (type[i - 1] <= 0) continue;
            angle[i - 1] = SRF_PI;
            const int f1 = face_of(i, 1), f2 = face_of(i, 2);
            if (f1 == 0 || f2 == 0) continue;
            const double* a = normal(f1);
            const double* n = normal(f2);
            double d = a[0] * n[0] + a[1] * n[1] + a[2] * n[2];
            d = std::isnan(d) ? 1.0 : std::clamp(d, -1.0, 1.0);
            angle[i - 1] = std::acos(d);
            if (g.Type(f1) == 1000 && g.Type(f2) == 1000) angle[i - 1] = 0;
            ++c;
        }
        return c;
    });
    // 2. Range of the angles and the count above a threshold.
    const int runs = std::max(Parallel_Run_Count(ne, SRF_GRAIN), 1);
    std::vector<double> run_min(static_cast<std::size_t>(runs), SRF_HUGE),
        run_max(static_cast<std::size_t>(runs), -SRF_HUGE);
    Parallel_Runs(ne, SRF_GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        double lo = SRF_HUGE, hi = -SRF_HUGE;
        for (std::int64_t i = b; i < e; ++i) {
            if (type[i] <= 0) continue;
            lo = std::min(lo, angle[i]);
            hi = std::max(hi, angle[i]);
        }
        run_min[static_cast<std::size_t>(run)] = lo;
        run_max[static_cast<std::size_t>(run)] = hi;
    });
    const double min_a = *std::min_element(run_min.begin(), run_min.end());
    const double max_a = *std::max_element(run_max.begin(), run_max.end());
    const double hi = std::min(max_a, Srf_Deg(179));
    const double lo = std::max(min_a, Srf_Deg(1));
    const double step = (hi - lo) / 10.0;
    const double limit = 0.05 * static_cast<double>(inner);
    auto count_above = [&](double t) {
        return Srf_Parallel_Count(ne, [&](std::int64_t b, std::int64_t e) {
            std::int64_t c = 0;
            for (std::int64_t i = b; i < e; ++i)
                if (type[i] > 0 && angle[i] > t) ++c;
            return c;
        });
    };
    const double window = Srf_Deg(60);
    // 3, 4. Coarse and fine search for the feature angle.
    double t = hi;
    for (int s = 0; s < 5; ++s) {
        t -= step;
        if (t <= window && count_above(t) > limit) break;
    }
    const double step2 = step / 10.0;
    t += step;
    for (int s = 0; s < 5; ++s) {
        t -= step2;
        if (t <= window && count_above(t) > limit) break;
    }
    // 5. Fallback.
    if (t > Srf_Deg(30) && count_above(Srf_Deg(30)) < 0.2 * static_cast<double>(inner)) t = Srf_Deg(30);
    const double T = t;
    // 6. Marking: each edge from its own faces.
    Parallel_Runs(ne, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b + 1; i <= e; ++i) {
            std::int32_t& ty = type[i - 1];
            if (ty > 9000 || ty <= 0) continue; // deleted edges take no part
            ty = 1;
            const double a = angle[i - 1];
            if (a < SRF_EPS) continue;
            if (a >= T) {
                ty = 2;
                continue;
            }
            const int f1 = face_of(i, 1), f2 = face_of(i, 2);
            if (f1 == 0 || f2 == 0) continue;
            const double* n1 = normal(f1);
            const double* n2 = normal(f2);
            const double d = n1[0] * n2[0] + n1[1] * n2[1] + n1[2] * n2[2];
            if (!ok[f1 - 1] || !ok[f2 - 1]) continue;
            const double A1 = size[2 * f1 - 2], L1 = size[2 * f1 - 1];
            const double A2 = size[2 * f2 - 2], L2 = size[2 * f2 - 1];
            double M = std::max(A1, A2);
            if (M < SRF_EPS) continue;
            double r = std::min(A1, A2) / M;
            if (std::cos(std::max(r, 0.001) * window) > d) {
                ty = 2;
                continue;
            }
            M = std::max(L1, L2);
            if (M < SRF_EPS) continue;
            r = std::min(L1, L2) / M;
            if (std::cos(std::max(r, 0.001) * window) > d) ty = 2;
        }
    });
    // 7. Open edges and degenerate faces. An edge beside a face without a normal marks that face's
    // edges, so the later ones are passed over: that walk keeps the edge order. Without such a face
    // every edge is classed alone.
    auto open_edge = [&](std::int64_t i) {
        const std::int32_t ty = type[i - 1];
        if (ty < 1 || ty > 9000 || !(angle[i - 1] >= SRF_EPS)) return false;
        return faces[2 * i - 2] == 0 || faces[2 * i - 1] == 0;
    };
    if (!any_null) {
        body.nOpen += static_cast<std::int32_t>(Srf_Parallel_Count(ne, [&](std::int64_t b, std::int64_t e) {
            std::int64_t c = 0;
            for (std::int64_t i = b + 1; i <= e; ++i)
                if (open_edge(i)) type[i - 1] = 9003, ++c;
            return c;
        }));
    } else {
        for (int i = 1; i <= ne; ++i) {
            const std::int32_t ty = type[i - 1];
            if (ty < 1 || ty > 9000 || !(angle[i - 1] >= SRF_EPS)) continue;
            if (open_edge(i)) {
                type[i - 1] = 9003;
                ++body.nOpen;
                continue;
            }
            for (const std::int32_t f : {faces[2 * i - 2], faces[2 * i - 1]}) {
                if (f < 1 || f > nf) break;
                if (!null[f - 1]) continue;
                ++body.nNull;
                for (int k = 1; k <= C; ++k) {
                    const std::int32_t e = g.Edge(C * (f - 1) + k);
                    if (e >= 1 && e <= ne) type[e - 1] = 9002;
                }
            }
        }
    }
    if (body.nOpen > 0)
        Log_Write("SRF_Outline ** Warning ** - Open Surface: " + std::to_string(body.nOpen) + " edges");
}

// The face check: the parts of the volume worked out per face on all threads, then summed in face
// order (the sum the same to the bit whatever the thread count).
template <int C, class Group> double Srf_Check_Faces(const Model& body, Group& g, bool mark) {
    const int nf = std::max(g.nFace, 0);
    std::vector<double> part(static_cast<std::size_t>(C - 2) * nf);
    std::vector<std::uint8_t> used(static_cast<std::size_t>(nf));
    Parallel_Runs(nf, SRF_GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t j = b; j < e; ++j) {
            const int f = static_cast<int>(j) + 1;
            used[j] = 0;
            if (g.Type(f) <= 0) continue;
            const double* p[C];
            bool ok = true;
            for (int k = 0; k < C && ok; ++k) ok = (p[k] = Srf_Corner(body, g, f, k + 1)) != nullptr;
            if (!ok) {
                if constexpr (!std::is_const_v<Group>)
                    if (mark) g.Type(f) = -1;
                continue;
            }
            auto triple = [](const double* a, const double* b, const double* c) {
                return ((a[1] * b[2] - a[2] * b[1]) * c[0] + (a[2] * b[0] - a[0] * b[2]) * c[1] +
                        (a[0] * b[1] - a[1] * b[0]) * c[2]) /
                       6.0;
            };
            used[j] = 1;
            part[(C - 2) * j] = triple(p[0], p[1], p[2]);
            if constexpr (C == 4) part[2 * j + 1] = triple(p[0], p[2], p[3]);
        }
    });
    double volume = 0;
    for (int j = 0; j < nf; ++j) {
        if (!used[j]) continue;
        volume += part[(C - 2) * j];
        if constexpr (C == 4) volume += part[2 * j + 1];
    }
    return volume;
}

} // namespace

void Result_Empty_Counts(Model& b) {
    b.R1.nVal = 0;
    b.R2.nVal = 0;
    b.V3.nXYZ = b.E2.nEdge = b.T3.nFace = b.Q4.nFace = b.T4.nPoly = b.H8.nPoly = 0;
    b.Line.nLine = b.Line_Set.nSet = b.Line_Point.nLinePt = 0;
    Result_Clear_Group_Flags(b);
}

void Result_Clear_Group_Flags(Model& b) {
    b.V3.Flag_A = b.V3.Flag_B = b.E2.Flag_A = b.E2.Flag_B = 0;
    b.T3.Flag_A = b.T3.Flag_B = b.Q4.Flag_A = b.Q4.Flag_B = 0;
    b.T4.Flag_A = b.T4.Flag_B = b.H8.Flag_A = b.H8.Flag_B = 0;
}

void PST_Build_T3_Edge_Faces(Model& body) { Srf_Build_Edge_Faces(body, body.T3, false); }

void PST_Build_Q4_Edge_Faces(Model& body) { Srf_Build_Edge_Faces(body, body.Q4, true); }

void PST_Check_Q4_Faces(Model& body) {
    if (body.T3.nFace > 0)
        body.Volume = Srf_Check_Faces<3>(body, body.T3, true);
    else if (body.Q4.nFace > 0)
        body.Volume = Srf_Check_Faces<4>(body, body.Q4, true);
    else
        body.Volume = 0;
}

double PST_Face_Volume(const Model& body) {
    if (body.T3.nFace > 0) return Srf_Check_Faces<3>(body, body.T3, false);
    if (body.Q4.nFace > 0) return Srf_Check_Faces<4>(body, body.Q4, false);
    return 0;
}

void PST_Check_Faces_Volume(Model& body) { PST_Check_Q4_Faces(body); }

void PST_Model_Extent(Model& body) {
    for (double& r : body.Range) r = 0;
    const int n = std::min({body.V3.nXYZ, body.V3.Type.Count(), body.V3.XYZ.Count() / 3});
    if (n <= 0) return;
    double lo[3] = {SRF_HUGE, SRF_HUGE, SRF_HUGE}, hi[3] = {-SRF_HUGE, -SRF_HUGE, -SRF_HUGE};
    for (int v = 1; v <= n; ++v) {
        if (body.V3.Type(v) <= 0) continue;
        const double* p = body.V3.XYZ.At(3 * v - 2);
        for (int k = 0; k < 3; ++k) {
            if (p[k] < lo[k]) lo[k] = p[k];
            if (p[k] > hi[k]) hi[k] = p[k];
        }
    }
    if (lo[0] > hi[0] + SRF_EPS) return;
    for (int k = 0; k < 3; ++k) {
        body.Range[2 * k] = lo[k];
        body.Range[2 * k + 1] = hi[k];
    }
}

void SRF_Outline(Model& body) {
    if (body.E2.nEdge <= 0) return;
    if (body.T3.nFace > 0)
        Srf_Outline(body, body.T3);
    else if (body.Q4.nFace > 0)
        Srf_Outline(body, body.Q4);
}

bool PST_Rotate_By_Rate_Table(const std::vector<double>& reals, std::int32_t rows, std::int64_t block,
                              std::int32_t NR, double frame[16], bool* logged) {
    const auto held = static_cast<std::int64_t>(reals.size());
    auto R = [&](std::int64_t w) { return block + w >= 0 && block + w < held ? reals[block + w] : 0.0; };
    // Rows that lie in the block and in the list.
    const std::int64_t table = block + NR - 2000;
    std::int64_t n = std::max<std::int64_t>(rows, 0);
    if (NR < 2000) n = 0;
    n = std::min<std::int64_t>(n, 400);
    while (n > 0 && (table < 0 || table + 5 * (n - 1) + 1 >= held)) --n;
    auto x = [&](std::int64_t j) { return reals[table + 5 * (j - 1)]; };
    auto r = [&](std::int64_t j) { return reals[table + 5 * (j - 1) + 1]; };
    const double a = R(175), b = R(176), c = R(177);
    double theta = 0.0;
    if (a < b) {
        theta = 0.0;
    } else if (a > c) {
        if (n > 1) {
            for (std::int64_t j = 1; j < n; ++j) theta += r(j) * (x(j + 1) - x(j));
            theta += (a - c) * r(n - 1);
        }
    } else {
        const double d = a - b;
        for (std::int64_t j = 2; j <= n; ++j) {
            if (d > x(j)) {
                theta += r(j - 1) * (x(j) - x(j - 1));
                continue;
            }
            if (std::fabs(x(j) - x(j - 1)) >= SRF_EPS) theta += r(j - 1) * (d - x(j - 1));
            break;
        }
    }
    const double P1[3] = {R(191), R(192), R(193)}, P2[3] = {R(194), R(195), R(196)};
    double axis[3], unit_axis[3];
    int ok = 0;
    Vec_Sub_R8(P2, P1, axis, 3);
    Vec_Unit_R8(axis, unit_axis, ok, 3);
    if (ok != 1 || !std::isfinite(theta)) {
        if (logged == nullptr || !*logged)
            Log_Write_Values(ok != 1 ? "die turn skipped, axis points coincide"
                                     : "die turn skipped, angle undefined",
                             {P1[0], P1[1], P1[2], P2[0], P2[1], P2[2]});
        if (logged != nullptr) *logged = true;
        return false;
    }
    double rotation[16];
    Mat_Rotation(2, P1, unit_axis, Rad_To_Deg_R8(theta), rotation);
    Mat_Mul(frame, rotation, frame, 4, 4, 4);
    return true;
}
