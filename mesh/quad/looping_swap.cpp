#include "mesh/quad/looping_swap.h"

#include <algorithm>
#include <array>

#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_collapse.h"
#include "mesh/quad/looping_guard.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_ring.h"
#include "mesh/quad/looping_untangle.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

constexpr int CASCADE_MAX = 100;
// Swaps one offer may make with all the cascade it starts: each swap offers six edges again, so a
// cascade bounded by its depth alone could grow as six to the power of the depth.
constexpr int CASCADE_TOTAL = 1000;

// The cascade under way: how deep the offers are nested and the swaps made since the outermost
// offer began.
int Cascade_Level = 0;
int Cascade_Swaps = 0;

struct Cascade_Scope {
    Cascade_Scope() {
        if (Cascade_Level++ == 0) Cascade_Swaps = 0;
    }
    ~Cascade_Scope() { --Cascade_Level; }
    Cascade_Scope(const Cascade_Scope&) = delete;
    Cascade_Scope& operator=(const Cascade_Scope&) = delete;
};
constexpr int SWEEP_MAX = 10;

const double* LOOPING_SWAP_XY(int n) { return Looping.V2.XY.At(2 * n - 1); }

bool Looping_Swap_Interior(int n) { return Looping.V2.Type(n) == 0; }

// Valence deviation of node n: its quadrilaterals less its ideal (4 inside).
int Looping_Swap_Deviation(int n) {
    return Looping.V2.Valence(n) - (Looping_Swap_Interior(n) ? 4 : Looping.V2.Ideal(n));
}

// The deviation of node n once a swap has changed its valence by delta. An interior node left with
// two quadrilaterals or fewer counts as settled: the doublet clean-up removes it.
int Deviation_After(int n, int delta) {
    const int d = Looping_Swap_Deviation(n) + delta;
    return (delta != 0 && Looping_Swap_Interior(n) && d < -1) ? 0 : d;
}

using Six = std::array<int, 6>;

// Squared deviations of the hexagon nodes A1, A2, A3, B3, A4, B4 in one configuration: dir 0 the
// current diagonal, 33 or 44 after that swap.
Six Squares(const Six& nodes, int dir) {
    Six s{};
    for (int i = 0; i < 6; ++i) {
        int delta = 0;
        if (dir != 0 && i < 2) delta = -1;
        if ((dir == 33 && (i == 2 || i == 3)) || (dir == 44 && (i == 4 || i == 5))) delta = 1;
        const int d = dir == 0 ? Looping_Swap_Deviation(nodes[i]) : Deviation_After(nodes[i], delta);
        s[i] = d * d;
    }
    return s;
}

int Score(const Six& s) {
    int sum = 0;
    for (int v : s) sum += v;
    return sum;
}

// Compares the sorted lists of two configurations from the largest entry down: -1 when a has the
// smaller entry at the first difference, 1 when b has, 0 when they are identical.
int Compare_Lists(Six a, Six b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    for (int i = 5; i >= 0; --i) {
        if (a[i] < b[i]) return -1;
        if (a[i] > b[i]) return 1;
    }
    return 0;
}

// Both other corners lie strictly left of every side of the quadrilateral c[0..3].
bool Strictly_Convex(const std::array<int, 4>& c) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 2; j <= 3; ++j) {
            int left = 0;
            Point2D_Is_Left(LOOPING_SWAP_XY(c[i]), LOOPING_SWAP_XY(c[(i + 1) % 4]),
                            LOOPING_SWAP_XY(c[(i + j) % 4]), left);
            if (!left) return false;
        }
    }
    return true;
}

// True when direction dir would leave a boundary node among A1, A2 and the new diagonal's ends
// further from its ideal than it is now.
bool Boundary_Veto(const Six& nodes, int dir) {
    const int lo = dir == 33 ? 2 : 4;
    for (int i : {0, 1, lo, lo + 1}) {
        const int n = nodes[i];
        if (Looping_Swap_Interior(n)) continue;
        const int d = Looping_Swap_Deviation(n);
        const int a = d + (i < 2 ? -1 : 1);
        if (a * a > d * d) return true;
    }
    return false;
}

// True when the rules of mode 0 are sure to decline the swap of edge e between P and the
// quadrilateral across it, judged on the valences before the hexagon is read: all six nodes have their
// ideal valence, an end of e has fewer than three quadrilaterals, or both other diagonals would raise
// the sum of squared deviations (a swap is then only taken through the shortcut for ends with three
// quadrilaterals each, which this leaves to the full reading). Most offers in a smoothed mesh end
// here. False when the two quadrilaterals do not read as a hexagon; the full reading then decides.
bool Valence_Rules_Decline(int e, int P) {
    const int Q = Looping.E2.Face(2 * e);
    if (P < 1 || P > Looping.Q4.nFace || Q < 1 || Q > Looping.Q4.nFace || P == Q) return false;
    const int k = Looping_Quad_Edge_Slot(P, e), m = Looping_Quad_Edge_Slot(Q, e);
    if (k == 0 || m == 0) return false;
    auto corner = [](int q, int s) { return Looping.Q4.Face(4 * q - 4 + (s - 1) % 4 + 1); };
    const int A1 = corner(P, k), A2 = corner(P, k + 1);
    if (corner(Q, m) != A2 || corner(Q, m + 1) != A1) return false;
    const Six nodes{A1, A2, corner(P, k + 2), corner(Q, m + 2), corner(P, k + 3), corner(Q, m + 3)};
    bool any = false;
    for (int n : nodes) any = any || Looping_Swap_Deviation(n) != 0;
    if (!any) return true;
    if (Looping.V2.Valence(A1) < 3 || Looping.V2.Valence(A2) < 3) return true;
    if (Looping.V2.Valence(A1) == 3 && Looping.V2.Valence(A2) == 3) return false;
    const int s0 = Score(Squares(nodes, 0));
    return Score(Squares(nodes, 33)) > s0 && Score(Squares(nodes, 44)) > s0;
}

// Whether edge e (its first quadrilateral P) joins two quadrilaterals away from the boundary at an
// interior end with only those two quadrilaterals: a doublet the swap removes instead.
bool Doublet_Between(int e, int P) {
    const int u = Looping.E2.Edge(2 * e - 1), w = Looping.E2.Edge(2 * e);
    const int Q = Looping.E2.Face(2 * e);
    const bool quads_ok = P >= 1 && P <= Looping.Q4.nFace && Q >= 1 && Q <= Looping.Q4.nFace;
    return quads_ok && Looping_Swap_Interior(u) && Looping_Swap_Interior(w) && Looping.Q4.Type(P) == 0 &&
           Looping.Q4.Type(Q) == 0 && (Looping.V2.Valence(u) == 2 || Looping.V2.Valence(w) == 2);
}

double Pair_Quality(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8) {
    const int nodes[8] = {c1, c2, c3, c4, c5, c6, c7, c8};
    double lengths[8], angles[8], quality[2];
    Quad_Pair_Quality(nodes, lengths, angles, quality);
    return std::min(quality[0], quality[1]);
}

// The smallest scaled Jacobian of the quadrilateral of the four corners (counter-clockwise) where
// the nodes are.
double Jacobian(const std::array<int, 4>& c) {
    const double* p[4] = {LOOPING_SWAP_XY(c[0]), LOOPING_SWAP_XY(c[1]), LOOPING_SWAP_XY(c[2]),
                          LOOPING_SWAP_XY(c[3])};
    return Quad_Smallest_Jacobian(p);
}

// What a swap changes, kept so that a swap that would leave an inverted or flat quadrilateral can be
// taken back: the two quadrilaterals' slots and types, the swapped edge, the face pairs of the
// hexagon's outer edges, and the valences, edges and faces of the hexagon's nodes.
struct Swap_Undo {
    int P = 0, Q = 0, e = 0;
    std::array<int, 4> Corner[2], Edge[2];
    int Type[2] = {};
    int Ends[2] = {}, Faces[2] = {};
    std::array<int, 6> Outer{}, Outer_Face1{}, Outer_Face2{};
    std::array<int, 6> Node{}, Valence{}, Node_Edge{}, Node_Face{};

    void Take(int p, int q, int edge, const std::array<int, 6>& outer, const std::array<int, 6>& nodes) {
        P = p;
        Q = q;
        e = edge;
        for (int k = 0; k < 2; ++k) {
            const int f = k == 0 ? P : Q;
            for (int s = 0; s < 4; ++s) {
                Corner[k][s] = Looping.Q4.Face(4 * f - 3 + s);
                Edge[k][s] = Looping.Q4.Edge(4 * f - 3 + s);
            }
            Type[k] = Looping.Q4.Type(f);
            Ends[k] = Looping.E2.Edge(2 * e - 1 + k);
            Faces[k] = Looping.E2.Face(2 * e - 1 + k);
        }
        Outer = outer;
        for (int i = 0; i < 6; ++i) {
            if (Outer[i] < 1) continue;
            Outer_Face1[i] = Looping.E2.Face(2 * Outer[i] - 1);
            Outer_Face2[i] = Looping.E2.Face(2 * Outer[i]);
        }
        Node = nodes;
        for (int i = 0; i < 6; ++i) {
            Valence[i] = Looping.V2.Valence(Node[i]);
            Node_Edge[i] = Looping.V2.Edge(Node[i]);
            Node_Face[i] = Looping.V2.Face(Node[i]);
        }
    }
    void Put_Back() const {
        for (int k = 0; k < 2; ++k) {
            const int f = k == 0 ? P : Q;
            Looping_Set_Quad(f, Corner[k].data(), Edge[k].data());
            Looping.Q4.Type(f) = Type[k];
        }
        Looping_Set_Edge(e, Ends[0], Ends[1], Faces[0], Faces[1]);
        for (int i = 0; i < 6; ++i) {
            if (Outer[i] < 1) continue;
            Looping.E2.Face(2 * Outer[i] - 1) = Outer_Face1[i];
            Looping.E2.Face(2 * Outer[i]) = Outer_Face2[i];
        }
        for (int i = 0; i < 6; ++i) {
            Looping.V2.Valence(Node[i]) = Valence[i];
            Looping.V2.Edge(Node[i]) = Node_Edge[i];
            Looping.V2.Face(Node[i]) = Node_Face[i];
        }
        Extent_Edge(e, e);
        Extent_Area(P, P);
        Extent_Area(Q, Q);
    }
};

void Log_Node(const char* label, int n) {
    if (n >= 1 && n <= Looping.V2.nXYZ) {
        Log_Write_Values(label, {LOOPING_SWAP_XY(n)[0], LOOPING_SWAP_XY(n)[1]});
    } else {
        Log_Write_Values(label, {double(n)});
    }
}

} // namespace

void Quad_Pair_Quality(const int* nodes, double* lengths, double* angles, double* quality) {
    for (int j = 0; j < 2; ++j) {
        const int* c = nodes + 4 * j;
        for (int i = 0; i < 4; ++i)
            Vec_Dist_R8(LOOPING_SWAP_XY(c[i]), LOOPING_SWAP_XY(c[(i + 1) % 4]), lengths[4 * j + i], 2);
        Quad_Corner_Angles(LOOPING_SWAP_XY(c[0]), LOOPING_SWAP_XY(c[1]), LOOPING_SWAP_XY(c[2]),
                           LOOPING_SWAP_XY(c[3]), angles + 4 * j);
        Quad_Quality(0, lengths + 4 * j, angles + 4 * j, quality[j]);
    }
}

void Looping_Swap_Compare(int code, int A1, int A2, int A3, int B3, int A4, int B4, int& result) {
    result = 0;
    auto q0 = [&] { return Pair_Quality(A1, A2, A3, A4, A2, A1, B3, B4); };
    auto q33 = [&] { return Pair_Quality(B3, A3, A4, A1, A3, B3, B4, A2); };
    auto q44 = [&] { return Pair_Quality(A4, B4, A2, A3, B4, A4, A1, B3); };
    switch (code) {
    case 33:
    case -33:
        result = q33() > q0() ? 33 : 0;
        break;
    case 44:
    case -44:
        result = q44() > q0() ? 44 : 0;
        break;
    case 34:
        result = q33() > q44() ? 33 : 44;
        break;
    case -34: {
        const double c = q0(), a = q33(), b = q44();
        if (a > c) {
            result = (b <= c || a > b) ? 33 : 44;
        } else {
            result = b > c ? 44 : 0;
        }
        break;
    }
    default:
        break;
    }
}

void Looping_Swap_Choose(int A1, int A2, int A3, int B3, int A4, int B4, int& code) {
    code = 0;
    if (Looping.V2.Valence(A1) < 3 || Looping.V2.Valence(A2) < 3) return;
    const Six nodes{A1, A2, A3, B3, A4, B4};
    bool any = false;
    for (int n : nodes) any = any || Looping_Swap_Deviation(n) != 0;
    if (!any) return;
    const Six l0 = Squares(nodes, 0), l33 = Squares(nodes, 33), l44 = Squares(nodes, 44);
    const int s0 = Score(l0), s33 = Score(l33), s44 = Score(l44);

    // Both ends of the diagonal with three quadrilaterals: a direction whose ends have three as well
    // is taken at once unless a boundary node would suffer.
    if (Looping.V2.Valence(A1) == 3 && Looping.V2.Valence(A2) == 3) {
        const bool three33 = std::min(Looping.V2.Valence(A3), Looping.V2.Valence(B3)) == 3;
        const bool three44 = std::min(Looping.V2.Valence(A4), Looping.V2.Valence(B4)) == 3;
        if (three33 && !Boundary_Veto(nodes, 33)) {
            code = 33;
            return;
        }
        if (three44 && !Boundary_Veto(nodes, 44)) {
            code = 44;
            return;
        }
    }

    const bool valid33 = Strictly_Convex({A1, B3, A3, A4}) && Strictly_Convex({A2, A3, B3, B4});
    const bool valid44 = Strictly_Convex({A1, B3, B4, A4}) && Strictly_Convex({A2, A3, A4, B4});
    int x = 0;
    if (valid33 && valid44) {
        if (s33 != s44) {
            x = s33 < s44 ? 33 : 44;
        } else {
            const int c = Compare_Lists(l33, l44);
            x = c < 0 ? 33 : c > 0 ? 44 : 34;
        }
    } else if (valid33) {
        x = 33;
    } else if (valid44) {
        x = 44;
    } else {
        return;
    }
    const int sx = x == 44 ? s44 : s33;
    int pick = 0;
    if (sx < s0) {
        pick = x;
    } else if (sx == s0) {
        if (x == 34) {
            pick = -34;
        } else {
            const int c = Compare_Lists(x == 33 ? l33 : l44, l0);
            pick = c < 0 ? x : c == 0 ? -x : 0;
        }
    }

    // No boundary node may end further from its ideal.
    const bool keep33 = !Boundary_Veto(nodes, 33), keep44 = !Boundary_Veto(nodes, 44);
    switch (pick) {
    case 33:
        code = keep33 ? 33 : 0;
        break;
    case 44:
        code = keep44 ? 44 : 0;
        break;
    case 34:
        if (keep33 && keep44) {
            Looping_Swap_Compare(34, A1, A2, A3, B3, A4, B4, code);
        } else {
            code = keep33 ? 33 : keep44 ? 44 : 0;
        }
        break;
    case -34:
        if (keep33 && keep44) {
            Looping_Swap_Compare(-34, A1, A2, A3, B3, A4, B4, code);
        } else if (keep33 || keep44) {
            Looping_Swap_Compare(keep33 ? -33 : -44, A1, A2, A3, B3, A4, B4, code);
        }
        break;
    case -33:
    case -44:
        if (pick == -33 ? keep33 : keep44) Looping_Swap_Compare(pick, A1, A2, A3, B3, A4, B4, code);
        break;
    default:
        break;
    }
}

bool Looping_Swap_Offer_Declined(int e) {
    if (e < 1 || e > Looping.E2.nEdge || Looping.E2.Type(e) != 0) return true;
    const int P = Looping.E2.Face(2 * e - 1);
    return !Doublet_Between(e, P) && Valence_Rules_Decline(e, P);
}

namespace {

// Looping_Swap_Edge; rules_passed: the valence rules of mode 0 are known not to decline the swap
// where there is no doublet (Looping_Swap_Offer_Declined gave false).
void Swap_Edge(int mode, int e, int& count, bool rules_passed) {
    if (e < 1 || e > Looping.E2.nEdge || Looping.E2.Type(e) != 0) return;
    const Cascade_Scope cascade;
    const int P = Looping.E2.Face(2 * e - 1);

    // A doublet at an end of the edge between two quadrilaterals away from the boundary is removed
    // instead of swapped.
    if (mode == 0 && Doublet_Between(e, P)) {
        rules_passed = false; // the offer asked no rules where it met the doublet
        const int u = Looping.E2.Edge(2 * e - 1), w = Looping.E2.Edge(2 * e);
        const int Q = Looping.E2.Face(2 * e);
        int done = 0;
        if (Looping.V2.Valence(u) == 2) {
            Looping_Collapse_Node(u, P, done);
        } else {
            Looping_Collapse_Node(w, Q, done);
        }
        if (done == 1) return;
    }

    if (mode == 0 && !rules_passed && Valence_Rules_Decline(e, P)) return;

    const Looping_Quad_View a = Looping_View_Quad(P, Looping_Quad_Edge_Slot(P, e));
    const int N1 = a.Q[1];
    const Looping_Quad_View b = Looping_View_Quad(N1, Looping_Quad_Edge_Slot(N1, e));
    const int A1 = a.V[1], A2 = a.V[2], A3 = a.V[3], A4 = a.V[4];
    const int B1 = b.V[1], B2 = b.V[2], B3 = b.V[3], B4 = b.V[4];
    const int E2 = a.E[2], E3 = a.E[3], E4 = a.E[4];
    const int F2 = b.E[2], F3 = b.E[3], F4 = b.E[4];

    if (b.Q[1] != P) {
        Log_Write_Values("Looping_Swap_Edge", {double(b.Q[1]), double(P)});
        Fatal_Stop("kQ1 /= nQ");
    }
    if (b.E[1] != a.E[1] || B2 != A1 || B1 != A2) {
        Log_Write_Values("Looping_Swap_Edge",
                         {double(a.E[1]), double(b.E[1]), double(A1), double(B2), double(A2), double(B1)});
        Log_Write_Values("Looping_Swap_Edge",
                         {double(a.Q[1]), double(a.Q[2]), double(a.Q[3]), double(a.Q[4])});
        Log_Write_Values("Looping_Swap_Edge",
                         {double(b.Q[1]), double(b.Q[2]), double(b.Q[3]), double(b.Q[4])});
        Log_Node("nV1", A1);
        Log_Node("nV2", A2);
        Log_Node("kV1", B1);
        Log_Node("kV2", B2);
        Fatal_Stop("nE1 /= kE1 .or. nV1 /= kV2 .or. nV2 /= kV1");
    }
    if (a.Q[1] == a.Q[4] || b.Q[1] == b.Q[4]) return;
    if (Looping.V2.Valence(A1) < 3 || Looping.V2.Valence(B1) < 3) return;

    int dir = 0;
    if (mode == 33 || mode == 44) {
        dir = mode;
    } else if (mode == 1) {
        Log_Write("Special case");
        Fatal_Stop("Special case");
    } else {
        Looping_Swap_Choose(A1, B1, A3, B3, A4, B4, dir);
        if (dir == 0 && mode == -1) {
            if (Looping_Swap_Interior(A3) && Looping_Swap_Interior(B3)) {
                dir = 33;
            } else if (Looping_Swap_Interior(A4) && Looping_Swap_Interior(B4)) {
                dir = 44;
            }
        }
    }
    if (dir != 33 && dir != 44) return;

    // A swap may not leave more inverted or flat quadrilaterals than there were (in the careful mode
    // nor turn a flat one inverted): where the new pair is worse, the free nodes of the hexagon are
    // moved to repair it, and where that fails the swap is taken back.
    const int Q = N1;
    const bool careful = Looping_Careful();
    const auto worse = [careful](const Looping_Unsound_Tally& now, const Looping_Unsound_Tally& was) {
        return careful ? now.Worse_Than(was) : now.Unsound > was.Unsound;
    };
    const Looping_Unsound_Tally before = Looping_Tally_Quads({P, Q});
    const std::array<int, 4> new_p =
        dir == 33 ? std::array<int, 4>{A1, B3, A3, A4} : std::array<int, 4>{B4, A2, A3, A4};
    const std::array<int, 4> new_q =
        dir == 33 ? std::array<int, 4>{A2, A3, B3, B4} : std::array<int, 4>{A4, A1, B3, B4};
    Looping_Unsound_Tally after;
    after.Add(Jacobian(new_p));
    after.Add(Jacobian(new_q));
    const bool guarded = worse(after, before);
    if (guarded && (Looping_Unmendable_Corner(new_p, true) || Looping_Unmendable_Corner(new_q, true))) return;
    const std::array<int, 6> hexagon{A1, B3, B4, A2, A3, A4};
    Swap_Undo undo;
    if (guarded) undo.Take(P, Q, e, {E2, E3, E4, F2, F3, F4}, hexagon);

    // The two quadrilaterals keep their slot order: the corner that leaves is replaced in its slot.
    Laplace_Q4_Note_Change();
    const int k = Looping_Quad_Edge_Slot(P, e), m = Looping_Quad_Edge_Slot(Q, e);
    auto set = [](int q, int s, const int* corners, const int* edges) {
        for (int i = 0; i < 4; ++i) {
            const int slot = 4 * q - 4 + (s - 1 + i) % 4 + 1;
            Looping.Q4.Face(slot) = corners[i];
            Looping.Q4.Edge(slot) = edges[i];
        }
    };
    if (dir == 33) {
        const int pc[4] = {A1, B3, A3, A4}, pe[4] = {F2, e, E3, E4};
        const int qc[4] = {A2, A3, B3, B4}, qe[4] = {E2, e, F3, F4};
        set(P, k, pc, pe);
        set(Q, m, qc, qe);
        Looping_Set_Edge(e, A3, B3, P, Q);
        Looping_Replace_Face(F2, Q, P);
        Looping_Replace_Face(E2, P, Q);
        Looping.V2.Valence(A3) += 1;
        Looping.V2.Valence(B3) += 1;
        Looping.V2.Face(A1) = P;
        Looping.V2.Face(A2) = Q;
    } else {
        const int pc[4] = {B4, A2, A3, A4}, pe[4] = {F4, E2, E3, e};
        const int qc[4] = {A4, A1, B3, B4}, qe[4] = {E4, F2, F3, e};
        set(P, k, pc, pe);
        set(Q, m, qc, qe);
        Looping_Set_Edge(e, B4, A4, P, Q);
        Looping_Replace_Face(F4, Q, P);
        Looping_Replace_Face(E4, P, Q);
        Looping.V2.Valence(A4) += 1;
        Looping.V2.Valence(B4) += 1;
        Looping.V2.Face(A1) = Q;
        Looping.V2.Face(A2) = P;
    }
    Looping.V2.Valence(A1) -= 1;
    Looping.V2.Valence(A2) -= 1;
    Looping.V2.Edge(A1) = E4;
    Looping.V2.Edge(A2) = F4;

    Extent_Edge(e, e);
    Extent_Area(P, P);
    Extent_Area(Q, Q);
    Looping_Set_Quad_Type(P);
    Looping_Set_Quad_Type(Q);

    if (guarded) {
        std::vector<Looping_Node_Place> moved;
        const bool repaired = Looping_Untangle_Nodes({hexagon.begin(), hexagon.end()}, 10, &moved) ||
                              !worse(Looping_Tally_Quads({P, Q}), before);
        if (!repaired) {
            Looping_Put_Back_Places(moved);
            undo.Put_Back();
            return;
        }
    }

    for (int n : {A1, B3, B4, A2, A3, A4}) Looping_Mark_Ring(n);
    for (int n : {A1, A2, A3, A4, B1, B2, B3, B4}) Looping_Mark_Node(n);

    count += 1;
    ++Cascade_Swaps;
    if (count > CASCADE_MAX || Cascade_Swaps >= CASCADE_TOTAL) return;
    for (int edge : {E2, E3, E4, F2, F3, F4}) {
        if (Cascade_Swaps >= CASCADE_TOTAL) break;
        int depth = count;
        Looping_Swap_Edge(0, edge, depth);
    }
}

} // namespace

void Looping_Swap_Edge(int mode, int e, int& count) { Swap_Edge(mode, e, count, false); }

void Looping_Swap_Edge_Offered(int e, int& count) { Swap_Edge(0, e, count, true); }

void Looping_Swap_Pass(int& count) {
    count = 0;
    for (int sweep = 1; sweep <= SWEEP_MAX; ++sweep) {
        int swaps = 0;
        const int n = Looping.E2.nEdge;
        for (int e = 1; e <= n; ++e) {
            if (Looping.E2.Type(e) != 0) continue;
            if (Looping.V2.Valence(Looping.E2.Edge(2 * e - 1)) < 3 ||
                Looping.V2.Valence(Looping.E2.Edge(2 * e)) < 3)
                continue;
            int depth = 0;
            Looping_Swap_Edge(0, e, depth);
            if (depth != 0) ++swaps;
        }
        count += swaps;
        Log_Write_Values("nC1", {double(sweep), double(swaps)});
        if (swaps == 0) break;
    }
}

void Looping_Swap_Boundary(int& count) {
    count = 0;
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) Looping.V2.Valence(n) = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            const int n = Looping.Q4.Face(k);
            if (n >= 1 && n <= Looping.V2.nXYZ) Looping.V2.Valence(n) += 1;
        }
    }
    for (int sweep = 1; sweep <= SWEEP_MAX; ++sweep) {
        int swaps = 0;
        const int n = Looping.E2.nEdge;
        for (int e = 1; e <= n; ++e) {
            if (Looping.E2.Type(e) != 0) continue;
            const int u = Looping.E2.Edge(2 * e - 1), w = Looping.E2.Edge(2 * e);
            const int tu = Looping.V2.Type(u), tw = Looping.V2.Type(w);
            int bnd = 0;
            if (tu == 0 && tw > 0) bnd = w;
            if (tw == 0 && tu > 0) bnd = u;
            if (bnd == 0) continue;
            const int valence = Looping.V2.Valence(bnd), ideal = Looping.V2.Ideal(bnd);
            if (valence == ideal) continue;
            int depth = 0;
            Looping_Swap_Edge(valence > ideal ? -1 : 0, e, depth);
            if (depth != 0) ++swaps;
        }
        Log_Write_Values("Looping_Swap_Boundary", {double(swaps)});
        count += swaps;
        if (swaps == 0) break;
    }
}
