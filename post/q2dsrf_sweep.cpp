#include "post/q2dsrf_sweep.h"

#include "base/matrix_transform.h"
#include "base/triangle_measure.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_models.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

constexpr double SWEEP_GEOM_EPS = 4.5341508325691393e-13;
constexpr double SWEEP_AXIS_RADIUS = 1.0e-4;             // a node this close to the y axis lies on it
constexpr double SWEEP_COS_FEATURE = 0.9659258262890683; // cos 15 degrees
constexpr std::int16_t SWEEP_AXISYMMETRIC = 1;
constexpr std::int16_t SWEEP_PLANE_STRAIN = 2;

enum class Sweep_Pass { Tri_Die, Quad_Die, Workpiece };

// The loop structure of the outline: for every entry (1-based) its next and previous entry.
struct Sweep_Loops {
    std::vector<std::int32_t> Next, Prev; // [j], 1-based, [0] unused
};

// Entries 1..L as loops: by Line_Set (cumulative loop ends) when `by_sets`, else one loop; with no
// loop ends all entries form one loop, and entries past the last end one more. False when the loop
// ends do not fit the entries.
bool Sweep_Build_Loops(const Model& body, bool by_sets, Sweep_Loops& loops) {
    const std::int32_t L = body.Line_Point.nLinePt;
    loops.Next.assign(static_cast<std::size_t>(L) + 1, 0);
    loops.Prev.assign(static_cast<std::size_t>(L) + 1, 0);
    std::vector<std::int32_t> ends;
    if (by_sets && body.Line_Set.nSet > 0) {
        if (body.Line_Set.Set_Idx.Count() < body.Line_Set.nSet) return false;
        std::int32_t last = 0;
        for (std::int32_t l = 1; l <= body.Line_Set.nSet; ++l) {
            const std::int32_t end = body.Line_Set.Set_Idx(l);
            if (end < last || end > L) return false;
            if (end > last) ends.push_back(end);
            last = end;
        }
    }
    if (ends.empty() || ends.back() < L) ends.push_back(L);
    std::int32_t first = 1;
    for (const std::int32_t end : ends) {
        for (std::int32_t j = first; j <= end; ++j) {
            loops.Next[static_cast<std::size_t>(j)] = j == end ? first : j + 1;
            loops.Prev[static_cast<std::size_t>(j)] = j == first ? end : j - 1;
        }
        first = end + 1;
    }
    return true;
}

std::uint64_t Sweep_Edge_Key(std::int32_t a, std::int32_t b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b));
    const auto hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

// p' = p * T for the point rows of a column-stored 4 x 4 transform.
void Sweep_Transform(const double* T, const double* p, double* q) {
    const double x = p[0], y = p[1], z = p[2];
    for (int j = 0; j < 3; ++j) q[j] = x * T[4 * j] + y * T[1 + 4 * j] + z * T[2 + 4 * j] + T[3 + 4 * j];
}

double Sweep_Largest(const double* v) { return std::max({std::abs(v[0]), std::abs(v[1]), std::abs(v[2])}); }

// Grows a group to `items` when its first flag list is shorter, keeping its contents, and clears its
// two flag lists. They are cleared before they grow, as the growth clears what it adds, so that room
// the sweep never reaches is not touched.
template <class Group, class Resize>
void Sweep_Grow(Model& body, Group& g, std::int64_t items, Resize resize) {
    if (g.Item_Flag.Count() >= items) return;
    std::fill_n(g.Item_Flag.Data(), g.Item_Flag.Count(), 0);
    std::fill_n(g.Show.Data(), g.Show.Count(), 0);
    resize(body, static_cast<int>(items));
}

bool Sweep_On_Axis(const double* xyz, std::int32_t node) {
    const double* p = xyz + 3 * static_cast<std::int64_t>(node - 1);
    return std::sqrt(p[0] * p[0] + p[2] * p[2]) < SWEEP_AXIS_RADIUS;
}

template <int C> void Sweep_Body(Model& body, std::int32_t m, Model_Face_Group<C>& faces, Sweep_Pass pass) {
    Q2DSRF_Boundary_Edge_Map(body);
    const std::int16_t symmetry = Model_Word_High(PST.Kind);
    if (symmetry != SWEEP_AXISYMMETRIC && symmetry != SWEEP_PLANE_STRAIN) return;
    if (m < 0) return;

    const std::int64_t n = body.V3.nXYZ, e = body.E2.nEdge, f = faces.nFace, L = body.Line_Point.nLinePt;
    // The section as the body builders leave it: every count within its lists, every outline entry
    // naming a node of the section and an edge of it (or none).
    if (n <= 0 || f <= 0 || e < 0 || L < 0) return;
    if (body.V3.XYZ.Count() < 3 * n || body.V3.Type.Count() < n || body.E2.Edge.Count() < 2 * e ||
        body.E2.Face.Count() < 2 * e || body.E2.Type.Count() < e || faces.Face.Count() < C * f ||
        faces.Edge.Count() < C * f || faces.Type.Count() < f || faces.Norm.Count() < 3 * f ||
        body.Line_Point.Point_Vtx.Count() < L || body.Line_Point.Point_Aux1.Count() < L ||
        body.Line_Point.Point_Aux2.Count() < L)
        return;
    for (std::int64_t j = 1; j <= L; ++j) {
        const std::int32_t a = body.Line_Point.Point_Vtx(static_cast<int>(j));
        const std::int32_t edge = body.Line_Point.Point_Aux2(static_cast<int>(j));
        if (a < 1 || a > n || edge < 0 || edge > e) return;
    }
    Sweep_Loops loops;
    // Loop by loop for every body: a die mesh with a hole or of several pieces holds several loops,
    // and one wall over all of its entries would join the end of one loop to the start of the next.
    if (!Sweep_Build_Loops(body, true, loops)) return;

    const std::int64_t NV = (m + 1) * n;
    const std::int64_t NE = 2 * e + 2 * m * L;
    const std::int64_t NF = C == 3 ? 2 * f + 2 * m * L : 2 * f + m * L;
    const std::int64_t NH = C == 4 ? m * f : 0;
    constexpr std::int64_t limit = std::numeric_limits<int>::max() / 8;
    if (NV > limit || NE > limit || NF > limit || NH > limit) return;

    // The step transform (one step back is minus one step), and the flip that moves the section m
    // steps back first.
    double T[16];
    if (!Q2DSRF_Section_Back_Transform(-1, T)) return; // no axis to turn about
    double* xyz = body.V3.XYZ.Data();
    if (PST.Mirror.Flip == 1) {
        double back[16];
        Q2DSRF_Section_Back_Transform(m, back);
        for (std::int64_t i = 0; i < n; ++i) Sweep_Transform(back, xyz + 3 * i, xyz + 3 * i);
    }

    if (pass == Sweep_Pass::Quad_Die) {
        const int field = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
        if (field != 93 && field != 81 && field != 82) {
            for (Model_Result_Group* r : {&body.R1, &body.R2}) {
                r->Val1.Free();
                r->Val2.Free();
                r->nVal = r->kVal = 0;
                r->Flag_A = r->Flag_B = 0;
            }
        }
    }

    Sweep_Grow(body, body.V3, NV, Model_Resize_V3);
    Sweep_Grow(body, body.E2, NE, Model_Resize_E2);
    if constexpr (C == 3)
        Sweep_Grow(body, faces, NF, Model_Resize_T3);
    else
        Sweep_Grow(body, faces, NF, Model_Resize_Q4);
    if (NH > 0 && body.H8.Item_Flag.Count() < NH) {
        // Every corner of the hexahedra is written below: their list is not cleared first.
        body.H8.Poly.Resize_Unset(static_cast<int>(8 * NH));
        std::fill_n(body.H8.Item_Flag.Data(), body.H8.Item_Flag.Count(), 0);
        body.H8.Item_Flag.Resize(static_cast<int>(NH));
    }

    xyz = body.V3.XYZ.Data();
    std::int32_t* vtype = body.V3.Type.Data();
    std::int32_t* enode = body.E2.Edge.Data();
    std::int32_t* eface = body.E2.Face.Data();
    std::int32_t* etype = body.E2.Type.Data();
    std::int32_t* fnode = faces.Face.Data();
    std::int32_t* fedge = faces.Edge.Data();
    std::int32_t* ftype = faces.Type.Data();
    double* fnorm = faces.Norm.Data();
    const std::int32_t* outline = body.Line_Point.Point_Vtx.Data();
    const std::int32_t* corner = body.Line_Point.Point_Aux1.Data();
    const std::int32_t* oedge = body.Line_Point.Point_Aux2.Data();
    // 1-based element access of the flat lists.
    auto EN = [&](std::int64_t k, int s) -> std::int32_t& { return enode[2 * (k - 1) + s]; };
    auto EF = [&](std::int64_t k, int s) -> std::int32_t& { return eface[2 * (k - 1) + s]; };
    auto FN = [&](std::int64_t t, int s) -> std::int32_t& { return fnode[C * (t - 1) + s]; };
    auto FE = [&](std::int64_t t, int s) -> std::int32_t& { return fedge[C * (t - 1) + s]; };

    // Rings 1..m, each the one before moved by one step.
    for (std::int64_t r = 1; r <= m; ++r)
        for (std::int64_t i = 0; i < n; ++i) {
            vtype[r * n + i] = vtype[i];
            Sweep_Transform(T, xyz + 3 * ((r - 1) * n + i), xyz + 3 * (r * n + i));
        }

    // Caps: a back cap of reversed faces on the last ring, or none for a full revolution.
    const bool full = symmetry == SWEEP_AXISYMMETRIC && m == PST.Mirror.nMax;
    const std::int64_t shift = m * n;
    if (!full) {
        for (std::int64_t i = 1; i <= e; ++i) {
            EN(e + i, 0) = static_cast<std::int32_t>(EN(i, 0) + shift);
            EN(e + i, 1) = static_cast<std::int32_t>(EN(i, 1) + shift);
            etype[e + i - 1] = etype[i - 1];
            const std::int32_t g1 = EF(i, 0) ? static_cast<std::int32_t>(EF(i, 0) + f) : 0;
            const std::int32_t g2 = EF(i, 1) ? static_cast<std::int32_t>(EF(i, 1) + f) : 0;
            EF(e + i, 0) = std::max(g1, g2);
            EF(e + i, 1) = std::min(g1, g2);
        }
        for (std::int64_t t = 1; t <= f; ++t) {
            ftype[t - 1] = ftype[f + t - 1] = 1;
            FN(f + t, 0) = static_cast<std::int32_t>(FN(t, 0) + shift);
            for (int s = 1; s < C; ++s) FN(f + t, s) = static_cast<std::int32_t>(FN(t, C - s) + shift);
            for (int s = 0; s < C; ++s) FE(f + t, s) = static_cast<std::int32_t>(FE(t, C - 1 - s) + e);
        }
    } else {
        std::fill_n(etype, 2 * e, -1);
        for (std::int64_t j = 0; j < L; ++j)
            if (oedge[j] > 0) etype[oedge[j] - 1] = 1;
        std::fill_n(ftype, 2 * f, -1);
    }

    // Side wall: per sector k and outline entry j a circumferential edge c(k, j) from a(k - 1) to
    // a(k), a ring edge r(k, j) = c(k, j) + 1 from a(k) to b(k), and the faces between rings k - 1
    // and k.
    auto c_edge = [&](std::int64_t k, std::int64_t j) { return 2 * e + 2 * L * (k - 1) + 2 * j - 1; };
    for (std::int64_t k = 1; k <= m; ++k) {
        for (std::int64_t j = 1; j <= L; ++j) {
            const std::int64_t s = loops.Next[static_cast<std::size_t>(j)];
            const std::int64_t p = loops.Prev[static_cast<std::size_t>(j)];
            const std::int64_t a = outline[j - 1], b = outline[s - 1];
            const std::int64_t a0 = a + (k - 1) * n, a1 = a + k * n, b0 = b + (k - 1) * n, b1 = b + k * n;
            const std::int64_t c = c_edge(k, j), r = c + 1;
            const std::int64_t own = oedge[j - 1];
            const std::int64_t low = k == 1 ? own : c_edge(k - 1, j) + 1;
            const std::int64_t high = k == m ? (own > 0 ? e + own : 0) : r;
            EN(c, 0) = static_cast<std::int32_t>(a0);
            EN(c, 1) = static_cast<std::int32_t>(a1);
            etype[c - 1] = corner[j - 1];
            EN(r, 0) = static_cast<std::int32_t>(a1);
            EN(r, 1) = static_cast<std::int32_t>(b1);
            etype[r - 1] = 1;
            if constexpr (C == 3) {
                auto U = [&](std::int64_t kk, std::int64_t jj) {
                    return 2 * f + 2 * L * (kk - 1) + 2 * jj - 1;
                };
                const std::int64_t u = U(k, j), d = u + 1;
                FN(u, 0) = static_cast<std::int32_t>(a1);
                FN(u, 1) = static_cast<std::int32_t>(b1);
                FN(u, 2) = static_cast<std::int32_t>(b0);
                FE(u, 0) = static_cast<std::int32_t>(high);
                FE(u, 1) = static_cast<std::int32_t>(c_edge(k, s));
                FE(u, 2) = 0;
                FN(d, 0) = static_cast<std::int32_t>(b0);
                FN(d, 1) = static_cast<std::int32_t>(a0);
                FN(d, 2) = static_cast<std::int32_t>(a1);
                FE(d, 0) = static_cast<std::int32_t>(low);
                FE(d, 1) = static_cast<std::int32_t>(c);
                FE(d, 2) = 0;
                ftype[u - 1] = ftype[d - 1] = 1;
                EF(c, 0) = static_cast<std::int32_t>(d);
                EF(c, 1) = static_cast<std::int32_t>(U(k, p));
                EF(r, 0) = static_cast<std::int32_t>(u);
                EF(r, 1) = k == m ? 0 : static_cast<std::int32_t>(U(k + 1, j) + 1);
            } else {
                auto S = [&](std::int64_t kk, std::int64_t jj) { return 2 * f + L * (kk - 1) + jj; };
                const std::int64_t q = S(k, j);
                FN(q, 0) = static_cast<std::int32_t>(a1);
                FN(q, 1) = static_cast<std::int32_t>(b1);
                FN(q, 2) = static_cast<std::int32_t>(b0);
                FN(q, 3) = static_cast<std::int32_t>(a0);
                FE(q, 0) = static_cast<std::int32_t>(high);
                FE(q, 1) = static_cast<std::int32_t>(c_edge(k, s));
                FE(q, 2) = static_cast<std::int32_t>(low);
                FE(q, 3) = static_cast<std::int32_t>(c);
                ftype[q - 1] = 1;
                EF(c, 0) = static_cast<std::int32_t>(q);
                EF(c, 1) = static_cast<std::int32_t>(S(k, p));
                EF(r, 0) = static_cast<std::int32_t>(q);
                EF(r, 1) = k == m ? 0 : static_cast<std::int32_t>(S(k + 1, j));
            }
        }
    }
    if constexpr (C == 4) {
        // Hexahedra: per sector the section's faces between its two rings.
        std::int32_t* hex = body.H8.Poly.Data();
        for (std::int64_t k = 1; k <= m; ++k)
            for (std::int64_t q = 1; q <= f; ++q) {
                std::int32_t* h = hex + 8 * ((k - 1) * f + q - 1);
                for (int s = 0; s < 4; ++s) {
                    h[s] = static_cast<std::int32_t>(FN(q, 3 - s) + (k - 1) * n);
                    h[4 + s] = static_cast<std::int32_t>(FN(q, 3 - s) + k * n);
                }
            }
    }

    // Normals of every face built here; a face of no area is deleted.
    for (std::int64_t t = f + 1; t <= NF; ++t) {
        if (ftype[t - 1] < 0) continue;
        auto P = [&](int s) { return xyz + 3 * static_cast<std::int64_t>(FN(t, s) - 1); };
        double* out = fnorm + 3 * (t - 1);
        double n1[3];
        Tri_Unit_Normal(P(0), P(1), P(2), n1);
        const double a1 = Sweep_Largest(n1);
        if constexpr (C == 3) {
            if (a1 < SWEEP_GEOM_EPS) {
                ftype[t - 1] = -1;
                continue;
            }
            std::copy(n1, n1 + 3, out);
        } else {
            double n2[3];
            Tri_Unit_Normal(P(0), P(2), P(3), n2);
            const double a2 = Sweep_Largest(n2);
            if (a1 < SWEEP_GEOM_EPS && a2 < SWEEP_GEOM_EPS) {
                ftype[t - 1] = -1;
                continue;
            }
            std::copy(a1 > a2 ? n1 : n2, (a1 > a2 ? n1 : n2) + 3, out);
        }
    }

    if (symmetry == SWEEP_AXISYMMETRIC) {
        auto on_axis = [&](std::int64_t k) {
            return Sweep_On_Axis(xyz, EN(k, 0)) && Sweep_On_Axis(xyz, EN(k, 1));
        };
        // The caps share the section edges on the axis; their back-cap copies go.
        for (std::int64_t i = 1; i <= e; ++i) {
            if (etype[i - 1] < 2 || !on_axis(i)) continue;
            const std::int32_t g1 = EF(i, 0), g2 = EF(i, 1);
            if (g1 == 0 && g2 != 0) {
                EF(i, 0) = static_cast<std::int32_t>(f + g2);
                etype[e + i - 1] = -1;
            } else if (g1 != 0 && g2 == 0) {
                EF(i, 0) = static_cast<std::int32_t>(f + g1);
                EF(i, 1) = g1;
                etype[e + i - 1] = -1;
            }
        }
        // Section edges between two faces: a feature edge unless they meet within 15 degrees.
        for (std::int64_t i = 1; i <= e; ++i) {
            const std::int32_t g1 = EF(i, 0), g2 = EF(i, 1);
            if (etype[i - 1] < 2 || g1 == 0 || g2 == 0 || g1 > NF || g2 > NF) continue;
            const double* u = fnorm + 3 * static_cast<std::int64_t>(g1 - 1);
            const double* v = fnorm + 3 * static_cast<std::int64_t>(g2 - 1);
            etype[i - 1] = u[0] * v[0] + u[1] * v[1] + u[2] * v[2] > SWEEP_COS_FEATURE ? 1 : 2;
        }
        // Edges of the first sector on the axis go in every sector (no sector without copies: the
        // room past the caps holds no edge of this sweep then).
        for (std::int64_t c = 2 * e + 1; c <= std::min(2 * e + 2 * L, NE); ++c) {
            if (etype[c - 1] < 0 || !on_axis(c)) continue;
            for (std::int64_t k = c; k <= NE; k += 2 * L) etype[k - 1] = -1;
        }
        // Generated edges with no face left.
        for (std::int64_t k = e + 1; k <= NE; ++k) {
            if (etype[k - 1] < 0) continue;
            const std::int32_t g1 = EF(k, 0), g2 = EF(k, 1);
            if (g1 == 0 && g2 == 0)
                etype[k - 1] = -1;
            else if (g1 != 0 && g2 != 0 && g1 <= NF && g2 <= NF && ftype[g1 - 1] < 0 && ftype[g2 - 1] < 0)
                etype[k - 1] = -1;
        }
    }

    body.V3.nXYZ = static_cast<std::int32_t>(NV);
    body.E2.nEdge = static_cast<std::int32_t>(NE);
    body.T3.nFace = C == 3 ? static_cast<std::int32_t>(NF) : 0;
    body.Q4.nFace = C == 4 ? static_cast<std::int32_t>(NF) : 0;
    body.T4.nPoly = 0;
    body.H8.nPoly = static_cast<std::int32_t>(NH);
    Q2DSRF_Model_Extent(body);
}

bool Sweep_Symmetric() {
    const std::int16_t symmetry = Model_Word_High(PST.Kind);
    return symmetry == SWEEP_AXISYMMETRIC || symmetry == SWEEP_PLANE_STRAIN;
}

void Sweep_Dies(Model_Array& bodies, std::int32_t count, std::int32_t word) {
    if (!Sweep_Symmetric()) return;
    const std::int32_t m = Q3DSRF_Copy_Count(word);
    for (std::int32_t i = 1; i <= std::min(count, bodies.Count()); ++i) {
        Model& body = bodies(i);
        if (body.T3.nFace != 0)
            Q2DSRF_Sweep_Tri_Body(body, m);
        else if (body.Q4.nFace != 0)
            Q2DSRF_Sweep_Quad_Body(body, m);
    }
}

} // namespace

void Q2DSRF_Boundary_Edge_Map(Model& body) {
    const std::int32_t L = body.Line_Point.nLinePt;
    const std::int32_t e = body.E2.nEdge;
    if (L <= 0 || e <= 0 || body.Line_Point.Point_Vtx.Count() < L || body.Line_Point.Point_Aux2.Count() < L ||
        body.E2.Edge.Count() < 2 * e || body.E2.Type.Count() < e)
        return;
    Sweep_Loops loops;
    if (!Sweep_Build_Loops(body, true, loops)) return;
    // The first boundary edge of each node pair, in edge order.
    std::unordered_map<std::uint64_t, std::int32_t> first;
    first.reserve(static_cast<std::size_t>(2 * L));
    const std::int32_t* nodes = body.E2.Edge.Data();
    const std::int32_t* type = body.E2.Type.Data();
    for (std::int32_t k = 1; k <= e; ++k)
        if (type[k - 1] == 2) first.emplace(Sweep_Edge_Key(nodes[2 * k - 2], nodes[2 * k - 1]), k);
    const std::int32_t* outline = body.Line_Point.Point_Vtx.Data();
    std::int32_t* edge = body.Line_Point.Point_Aux2.Data();
    for (std::int32_t j = 1; j <= L; ++j) {
        const std::int32_t next = loops.Next[static_cast<std::size_t>(j)];
        const auto found = first.find(Sweep_Edge_Key(outline[j - 1], outline[next - 1]));
        if (found != first.end()) edge[j - 1] = found->second;
    }
}

void Q2DSRF_Sweep_Tri_Body(Model& body, std::int32_t m) { Sweep_Body(body, m, body.T3, Sweep_Pass::Tri_Die); }

void Q2DSRF_Sweep_Quad_Body(Model& body, std::int32_t m) {
    Sweep_Body(body, m, body.Q4, Sweep_Pass::Quad_Die);
}

void Q2DSRF_Workpiece_Body_Pass(Model& body, std::int32_t m) {
    Sweep_Body(body, m, body.Q4, Sweep_Pass::Workpiece);
}

bool Q2DSRF_Workpiece_Swept(const Model& body) { return body.T3.nFace == 0 && body.Q4.nFace != 0; }

void Q2DSRF_Workpiece_Bodies() {
    if (!Sweep_Symmetric()) return;
    const std::int32_t m = Q3DSRF_Copy_Count(PST.Mirror.WPCS);
    for (std::int32_t i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) {
        Model& body = PST.WPCS(i);
        if (Q2DSRF_Workpiece_Swept(body)) Q2DSRF_Workpiece_Body_Pass(body, m);
    }
}

bool Q2DSRF_Mirror_Sweeps() { return Model_Word_Low(PST.Mirror.On) != 0; }

std::int32_t Q2DSRF_Workpiece_Section_Back(const Model& body) {
    if (PST.Mirror.Flip != 1 || !Q2DSRF_Mirror_Sweeps() || !Sweep_Symmetric() ||
        !Q2DSRF_Workpiece_Swept(body))
        return 0;
    return std::max<std::int32_t>(Q3DSRF_Copy_Count(PST.Mirror.WPCS), 0);
}

bool Q2DSRF_Section_Back_Transform(double copies, double M[16]) {
    Mat_Identity4(M);
    const std::int16_t symmetry = Model_Word_High(PST.Kind);
    const double shift = copies * PST.Mirror.Angl;
    if (symmetry == SWEEP_AXISYMMETRIC) {
        double axis[3] = {PST.Mirror.P[3], PST.Mirror.P[4], PST.Mirror.P[5]};
        const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
        if (!(length > SWEEP_GEOM_EPS)) return false;
        for (double& a : axis) a /= length;
        Mat_Rotation(2, PST.Mirror.P, axis, -shift, M);
        return true;
    }
    if (symmetry == SWEEP_PLANE_STRAIN) {
        M[11] = shift; // row 4, column 3: a point's z raised
        return true;
    }
    return false;
}

void Q2DSRF_Upper_Die_Bodies() { Sweep_Dies(PST.UDIE, PST.nUDIE, PST.Mirror.UDIE); }

void Q2DSRF_Lower_Die_Bodies() { Sweep_Dies(PST.LDIE, PST.nLDIE, PST.Mirror.LDIE); }
