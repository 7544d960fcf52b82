/*
 * Merges the centre vertex of a closed ring into one of its neighbours and recomputes edge lengths
 * and triangle normals. The ring of c must be built from the current model beforehand; the test
 * then looks for triangles or edges that the merge would double, and if it refuses nothing, the
 * merge that fits the ring's size rewrites the model's links in place. The ring itself is left as
 * it was, so it supplies the old numbers during a merge and is stale afterwards. The test may
 * overwrite the shared STL.LV with the ring of V(k).
 */
#include "mesh/stl_simplify.h"

#include <algorithm>

#include "base/vector.h"
#include "mesh/stl_ring.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// A closed ring of c read by cyclic position, with the outside triangles X(i) from the model.
class Ring_View {
public:
    Ring_View(const STL_Ring& ring, const STL_Model& model) : r_(ring), m_(model), n_(ring.nList) {}

    // The added n_ brings negative remainders back into range: with n_ = 5, P(0) = 5, P(-1) = 4
    // and P(6) = 1. An empty ring would divide by zero.
    int P(int i) const { return ((i - 1) % n_ + n_) % n_ + 1; }
    int V(int i) const { return r_.Node(P(i)); }
    int S(int i) const { return r_.Edge(P(i)); }
    int T(int i) const { return r_.Face(P(i)); }
    int L(int i) const { return r_.Link(P(i)); }
    int X(int i) const {
        int l = L(i);
        // The face pair comes from the live model, while L and T come from the ring as it was
        // built.
        if (l < 1 || 2 * l > m_.E2.Face.Count()) return 0;
        int a = m_.E2.Face(2 * l - 1), b = m_.E2.Face(2 * l);
        return a == T(i) ? b : a;
    }

private:
    const STL_Ring& r_;
    const STL_Model& m_;
    int n_;
};

bool Triangle_In_Lists(const STL_Model& m, int t) {
    // Widened so that 3 * t cannot overflow for a huge broken number.
    return t >= 1 && 3 * static_cast<long long>(t) <= std::min(m.T3.Face.Count(), m.T3.Edge.Count());
}

// Edge e now lies between triangles a and b: larger number first, so a missing one (0) is second.
void Set_Faces(STL_Model& m, int e, int a, int b) {
    m.E2.Face(2 * e - 1) = std::max(a, b);
    m.E2.Face(2 * e) = std::min(a, b);
}

// The first of the `stride` entries of item i equal to `from` becomes `to`.
void Replace_First(Array_I4& list, int i, int stride, int from, int to) {
    // When `from` is absent the list stays unchanged, without any report.
    for (int j = 1; j <= stride; ++j) {
        int& entry = list(stride * (i - 1) + j);
        if (entry == from) {
            entry = to;
            return;
        }
    }
}

// In outside triangle x (none when 0) the edge `from` becomes `to`.
void Replace_Outside_Edge(STL_Model& m, int x, int from, int to) {
    if (Triangle_In_Lists(m, x)) Replace_First(m.T3.Edge, x, 3, from, to);
}

void Merge_Three_Or_More(int c, int k, STL_Model& m, const STL_Ring& ring, const char* name) {
    Log_Write(name);
    const Ring_View r(ring, m);
    const int n = ring.nList;
    // With n = 5 and k = 2, T(1) and T(2) vanish; S(1) then separates T(5) from g, and S(3)
    // separates T(3) from o. With n = 3, k - 2 and k + 1 are the same position, so the one
    // surviving triangle borders both kept spokes.
    const int km2 = r.P(k - 2), km1 = r.P(k - 1), kp1 = r.P(k + 1);
    const int g = r.X(km1), o = r.X(k), v = r.X(kp1);
    const int vk = r.V(k);

    // S(k - 1) takes the place of L(k - 1), S(k + 1) that of L(k).
    Set_Faces(m, r.S(km1), r.T(km2), g);
    Set_Faces(m, r.S(kp1), r.T(kp1), o);
    Replace_Outside_Edge(m, g, r.L(km1), r.S(km1));
    Replace_Outside_Edge(m, o, r.L(k), r.S(kp1));

    for (int j = 1; j <= n; ++j) {
        if (j != k) Replace_First(m.E2.Edge, r.S(j), 2, c, vk);
        if (j != km1 && j != k) Replace_First(m.T3.Face, r.T(j), 3, c, vk);
    }

    // These three vertices may have pointed at an edge or triangle that is about to be deleted, so
    // each gets a surviving one that touches it.
    m.V3.Edge(r.V(km1)) = r.S(km1);
    m.V3.Face(r.V(km1)) = std::max(r.T(km2), g);
    m.V3.Edge(vk) = r.S(km1);
    m.V3.Face(vk) = std::max(r.T(km2), o);
    m.V3.Edge(r.V(kp1)) = r.S(kp1);
    m.V3.Face(r.V(kp1)) = std::max(r.T(kp1), v);

    m.V3.Type(c) = -1;
    m.E2.Type(r.L(km1)) = -1;
    m.E2.Type(r.S(k)) = -1;
    m.E2.Type(r.L(k)) = -1;
    m.T3.Type(r.T(km1)) = -1;
    m.T3.Type(r.T(k)) = -1;

    // Lengths and normals are read from the end points and corners, so this must follow the
    // replacement of c by V(k). The outside triangles never held c and keep their normals.
    for (int j = 1; j <= n; ++j) {
        if (j != k) STL_Edge_Lengths(r.S(j), r.S(j), m);
    }
    for (int j = 1; j <= n; ++j) {
        if (j != km1 && j != k) STL_Face_Normals(r.T(j), r.T(j), m);
    }
}

} // namespace

void STL_Edge_Lengths(int first, int last, STL_Model& model) {
    if (first < 1 || last < 1 || last < first) return;
    STL_Model_E2& e2 = model.E2;
    last = std::min({last, e2.Type.Count(), e2.Leng.Count(), e2.Edge.Count() / 2});
    const int nv = model.V3.XYZ.Count() / 3;
    for (int i = first; i <= last; ++i) {
        if (e2.Type(i) < 0) continue;
        int a = e2.Edge(2 * i - 1), b = e2.Edge(2 * i);
        // An edge with a broken vertex number is skipped and keeps its old length.
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        Vec_Dist_R4(model.V3.XYZ.At(3 * a - 2), model.V3.XYZ.At(3 * b - 2), e2.Leng(i), 3);
    }
}

void STL_Face_Normals(int first, int last, STL_Model& model) {
    if (first < 1 || last < 1 || last < first) return;
    STL_Model_T3& t3 = model.T3;
    // Clamping `last` also covers a `first` beyond the lists: the loop then does not run.
    last = std::min({last, t3.Type.Count(), t3.Face.Count() / 3, t3.Norm.Count() / 3});
    const int nv = model.V3.XYZ.Count() / 3;
    for (int t = first; t <= last; ++t) {
        if (t3.Type(t) < 0) continue;
        int p[3];
        bool inside = true;
        for (int j = 0; j < 3; ++j) {
            p[j] = t3.Face(3 * t - 2 + j);
            inside = inside && p[j] >= 1 && p[j] <= nv;
        }
        if (!inside) continue;
        const float* xyz = model.V3.XYZ.Data();
        STL_Triangle_Normal(xyz + 3 * (p[0] - 1), xyz + 3 * (p[1] - 1), xyz + 3 * (p[2] - 1),
                            t3.Norm.At(3 * t - 2));
    }
}

void STL_Triangle_Normal(const float* p1, const float* p2, const float* p3, float* n) {
    float a[3], b[3], cross[3];
    Vec_Sub_R4(p1, p2, a, 3);
    Vec_Sub_R4(p3, p2, b, 3);
    int ok_a = 0, ok_b = 0, ok = 0;
    Vec_Unit_R4(a, a, ok_a, 3);
    Vec_Unit_R4(b, b, ok_b, 3);
    if (ok_a == 0 || ok_b == 0) {
        n[0] = n[1] = n[2] = 0.0f;
        return;
    }
    // For p1 = (1, 0, 0), p2 = (0, 0, 0), p3 = (0, 1, 0) this gives (0, 0, -1), the side from
    // which the three run counter-clockwise. Swapping the operands would turn every normal round.
    Vec_Cross_R4(b, a, cross, 3);
    Vec_Unit_R4(cross, n, ok, 3); // a sine at p2 of the tolerance or less gives the zero vector
}

void STL_Edge_Collapse_Test(int c, int k, STL_Model& model, const STL_Ring& ring, int& refuse) {
    // The answer is preset before each group of checks, so a bare return means refused here and
    // allowed at the n <= 3 exit.
    refuse = 1;
    const int n = ring.nList;
    if (ring.Open != 0 || k < 1 || k > n) return;
    refuse = 0;
    if (n <= 3) return;
    refuse = 1;

    // An outside triangle shared by the two triangles that vanish on one side would be left with
    // two edges glued together.
    const Ring_View r(ring, model);
    // With k = 3, X(1) = X(2) means that the outside triangle has the corners V(1), V(2), V(3),
    // which T(1) would also get once c becomes V(3). The next line is the mirror case for T(k +
    // 1).
    if (r.X(k - 2) != 0 && r.X(k - 2) == r.X(k - 1)) return;
    if (r.X(k) != 0 && r.X(k) == r.X(k + 1)) return;

    // An outside triangle equal to the triangle that the merge makes on its inner side.
    for (int i = 1; i <= n; ++i) {
        const int x = r.X(i - 1);
        if (x == 0 || !Triangle_In_Lists(model, x)) continue;
        // Subtracting the two shared corners from the sum leaves the third: corners 7, 9, 12 with
        // shared 7 and 9 give 12. The sum is 64-bit so that three large numbers cannot overflow.
        long long z = static_cast<long long>(model.T3.Face(3 * x - 2)) + model.T3.Face(3 * x - 1) +
                      model.T3.Face(3 * x) - r.V(i - 1) - r.V(i);
        int w = r.V(k);
        // Across L(k) the inner triangle T(k) vanishes and T(k + 1) takes its place, so the corner
        // to compare is V(k + 2); across L(k - 1) it is likewise V(k - 2).
        if (r.P(i - 1) == k) {
            w = r.V(i + 1);
        } else if (r.P(i) == k) {
            w = r.V(i - 2);
        }
        if (z == w) return;
    }

    // A common neighbour of c and V(k) besides V(k - 1) and V(k + 1): the merge would double an edge.
    STL_Ring scratch;
    // Building a ring overwrites its target, and r and the loop below still read the caller's
    // ring.
    STL_Ring& other = (&ring == &STL.LV) ? scratch : STL.LV;
    int status = 0;
    STL_Supporting_Triangles(r.V(k), model, other, status);
    if (status == 0) return;
    const int vkm1 = r.V(k - 1), vk = r.V(k), vkp1 = r.V(k + 1);
    for (int a = 1; a <= n; ++a) {
        const int u = ring.Node(a);
        // V(k - 1) and V(k + 1) are expected in both rings, since they belong to the two vanishing
        // triangles, whose doubled edges the merge joins.
        if (u == vkm1 || u == vk || u == vkp1) continue;
        for (int b = 1; b <= other.nList; ++b) {
            const int u2 = other.Node(b);
            if (u2 != c && u2 == u) return;
        }
    }
    refuse = 0;
}

void Edge_Exist(int c, int k, STL_Model& model, const STL_Ring& ring, int& ok) {
    int refuse = 0;
    STL_Edge_Collapse_Test(c, k, model, ring, refuse);
    ok = 1;
    if (refuse != 0) {
        Log_Write("Edge_Exist");
        ok = 0;
    }
}

void STL_Edge_Collapse(int c, int k, STL_Model& model, const STL_Ring& ring, int& done) {
    done = 0;
    int refuse = 0;
    STL_Edge_Collapse_Test(c, k, model, ring, refuse);
    if (refuse != 0) {
        Log_Write("Edge_Exist");
        return;
    }
    // An empty ring was refused above, as no k fits 1..0, so this stops a ring of one entry.
    if (ring.nList <= 1) Fatal_Stop("LV.nList <= 1");
    if (ring.nList == 2) {
        STL_Edge_Collapse_List2(c, k, model, ring);
    } else if (ring.nList == 3) {
        STL_Edge_Collapse_List3(c, k, model, ring);
    } else {
        STL_Edge_Collapse_Listn(c, k, model, ring);
    }
    done = 1;
}

void STL_Edge_Collapse_List2(int c, int k, STL_Model& model, const STL_Ring& ring) {
    Log_Write("STL_Edge_Collapse_List2");
    // With k = 1, L(1) and L(2) both join V(1) and V(2); S(2) becomes that edge, between X(1) and
    // X(2).
    const Ring_View r(ring, model);
    const int kp1 = r.P(k + 1);
    const int f = r.X(k), o = r.X(kp1);
    const int vk = r.V(k);
    const int spoke = r.S(kp1);

    // The remaining spoke replaces both links.
    Set_Faces(model, spoke, o, f);
    Replace_Outside_Edge(model, f, r.L(k), spoke);
    Replace_Outside_Edge(model, o, r.L(kp1), spoke);
    for (int j = 1; j <= ring.nList; ++j) {
        if (j != k) Replace_First(model.E2.Edge, r.S(j), 2, c, vk);
    }

    model.V3.Edge(vk) = spoke;
    model.V3.Edge(r.V(kp1)) = spoke;
    model.V3.Face(vk) = std::max(o, f);
    model.V3.Face(r.V(kp1)) = std::max(o, f);

    model.V3.Type(c) = -1;
    model.E2.Type(r.S(k)) = -1;
    model.E2.Type(r.L(k)) = -1;
    model.E2.Type(r.L(kp1)) = -1;
    model.T3.Type(r.T(k)) = -1;
    model.T3.Type(r.T(kp1)) = -1;

    STL_Edge_Lengths(spoke, spoke, model);
    // A missing outside triangle is 0, which the range check in STL_Face_Normals turns into no
    // work.
    STL_Face_Normals(f, f, model);
    STL_Face_Normals(o, o, model);
}

void STL_Edge_Collapse_List3(int c, int k, STL_Model& model, const STL_Ring& ring) {
    // Both sizes share one merge and differ here just in the logged name. Neither runs the test,
    // so a direct caller must have done so.
    Merge_Three_Or_More(c, k, model, ring, "STL_Edge_Collapse_List3");
}

void STL_Edge_Collapse_Listn(int c, int k, STL_Model& model, const STL_Ring& ring) {
    Merge_Three_Or_More(c, k, model, ring, "STL_Edge_Collapse_Listn");
}
