#include "mesh/quad/looping_ring.h"

#include <algorithm>
#include <cmath>

#include "mesh/quad/looping_numerics.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

constexpr int RING_MAX = 1000;

// Corner slot s + d of a quadrilateral, slots 1 .. 4 taken cyclically.
int Slot(int s, int d) { return (s - 1 + d) % 4 + 1; }

bool Quad_Ok(int q) { return q >= 1 && q <= Looping.Q4.nFace && 4 * q <= Looping.Q4.Face.Count(); }
bool Edge_Ok(int e) { return e >= 1 && e <= Looping.E2.nEdge && 2 * e <= Looping.E2.Edge.Count(); }

// The quadrilateral of edge e on the other side from q; -1 when q is neither of its two.
int Across(int e, int q) {
    const int f1 = Looping.E2.Face(2 * e - 1);
    const int f2 = Looping.E2.Face(2 * e);
    if (f1 == q) return f2;
    if (f2 == q) return f1;
    return -1;
}

// First slot of quadrilateral q whose edge is e, 0 when there is none.
int Edge_Slot(int q, int e) {
    for (int s = 1; s <= 4; ++s) {
        if (Looping.Q4.Edge(4 * q - 4 + s) == e) return s;
    }
    return 0;
}

bool Edge_Has_Node(int e, int n) { return Looping.E2.Edge(2 * e - 1) == n || Looping.E2.Edge(2 * e) == n; }

void Ensure(LV_Record& lv, int n) {
    if (lv.kList < 1 || lv.Edge.Count() < lv.kList) {
        const int k = std::max(101, lv.kList);
        LV_Resize(lv, k);
        lv.kList = k;
    }
    if (n > lv.kList) {
        LV_Resize(lv, n + 100);
        lv.kList = n + 100;
    }
}

// Appends the sector of quadrilateral q whose corner c is the centre.
void Append_Sector(LV_Record& lv, int q, int c) {
    Ensure(lv, lv.nList + 1);
    const int k = ++lv.nList;
    const int off = 4 * q - 4;
    const int spoke = Looping.Q4.Edge(off + c);
    lv.Node(2 * k - 1) = Looping.Q4.Face(off + Slot(c, 1));
    lv.Node(2 * k) = Looping.Q4.Face(off + Slot(c, 2));
    lv.Edge(k) = spoke;
    lv.Face(k) = q;
    lv.Type(k) = Looping.E2.Type(spoke);
    lv.Leng(k) = Looping.E2.Leng(spoke);
    lv.Lext(k) = Looping.E2.Lext(spoke);
    lv.Angle(k) = Looping.Q4.Angle(off + c);
    lv.Area(k) = Looping.Q4.Area(q);
    lv.Aext(k) = Looping.Q4.Aext(q);
    lv.Aspect(k) = Looping.Q4.Aspect(q);
    lv.Side(2 * k - 1) = Looping.Q4.Edge(off + Slot(c, 1));
    lv.Side(2 * k) = Looping.Q4.Edge(off + Slot(c, 2));
}

// Appends the closing entry of an open ring: the incoming boundary edge e of the centre nV.
void Append_Closing(LV_Record& lv, int e, int nV) {
    Ensure(lv, lv.nList + 1);
    const int k = ++lv.nList;
    const int n1 = Looping.E2.Edge(2 * e - 1);
    lv.Node(2 * k - 1) = n1 == nV ? Looping.E2.Edge(2 * e) : n1;
    lv.Node(2 * k) = 0;
    lv.Edge(k) = e;
    lv.Face(k) = 0;
    lv.Type(k) = Looping.E2.Type(e);
    lv.Leng(k) = Looping.E2.Leng(e);
    lv.Lext(k) = Looping.E2.Lext(e);
    lv.Angle(k) = 0;
    lv.Area(k) = 0;
    lv.Aext(k) = 0;
    lv.Aspect(k) = 0;
    lv.Side(2 * k - 1) = 0;
    lv.Side(2 * k) = 0;
}

void Swap_Entries(LV_Record& lv, int a, int b) {
    std::swap(lv.Node(2 * a - 1), lv.Node(2 * b - 1));
    std::swap(lv.Node(2 * a), lv.Node(2 * b));
    std::swap(lv.Edge(a), lv.Edge(b));
    std::swap(lv.Face(a), lv.Face(b));
    std::swap(lv.Type(a), lv.Type(b));
    std::swap(lv.Leng(a), lv.Leng(b));
    std::swap(lv.Lext(a), lv.Lext(b));
    std::swap(lv.Angle(a), lv.Angle(b));
    std::swap(lv.Area(a), lv.Area(b));
    std::swap(lv.Aext(a), lv.Aext(b));
    std::swap(lv.Aspect(a), lv.Aspect(b));
    std::swap(lv.Side(2 * a - 1), lv.Side(2 * b - 1));
    std::swap(lv.Side(2 * a), lv.Side(2 * b));
}

void Reverse_Entries(LV_Record& lv, int first, int last) {
    while (first < last) Swap_Entries(lv, first++, last--);
}

void Check_Count(const LV_Record& lv) {
    if (lv.nList > RING_MAX) Fatal_Stop("LV.nList > 1000");
}

void Log_Entries(const LV_Record& lv, int nV) {
    for (int k = 1; k <= lv.nList; ++k) {
        Log_Write_Values("nList", {double(k), double(lv.Edge(k)), double(lv.Face(k)), double(nV)});
    }
}

} // namespace

void Looping_Supporting_Quadrangles(int nV, LV_Record& lv) {
    lv.nList = 0;
    if (nV < 1 || nV > Looping.V2.nXYZ) return;
    if (Looping.V2.Type(nV) < 0) {
        Log_Write("Looping.V2.Type(nV) < 0");
        return;
    }
    const int e = Looping.V2.Edge(nV);
    if (!Edge_Ok(e)) {
        Log_Write_Values("Looping.V2.Edge(nV)", {double(nV), double(e)});
        Fatal_Stop("Looping_Supporting_Quadrangles");
    }
    const int start = std::max(Looping.E2.Face(2 * e - 1), Looping.E2.Face(2 * e));
    if (!Quad_Ok(start)) {
        Log_Write_Values("nV, nE, nQ", {double(nV), double(e), double(start)});
        Log_Write_Values("Looping.E2.Edge",
                         {double(Looping.E2.Edge(2 * e - 1)), double(Looping.E2.Edge(2 * e))});
        Log_Write_Values("Looping.E2.Face",
                         {double(Looping.E2.Face(2 * e - 1)), double(Looping.E2.Face(2 * e))});
        Fatal_Stop("Looping_Supporting_Quadrangles");
    }
    const int i = Edge_Slot(start, e);
    int c = 0;
    if (i > 0 && Looping.Q4.Face(4 * start - 4 + i) == nV) {
        c = i;
    } else if (i > 0 && Looping.Q4.Face(4 * start - 4 + Slot(i, 1)) == nV) {
        c = Slot(i, 1);
    } else {
        Fatal_Stop("Looping_Supporting_Quadrangles(CCW)");
    }

    Ensure(lv, 1);
    lv.Open = 0;
    Append_Sector(lv, start, c);
    int incoming = Looping.Q4.Edge(4 * start - 4 + Slot(c, 3));
    if (!Edge_Ok(incoming) || !Edge_Has_Node(incoming, nV)) Fatal_Stop("eee123");
    int t = Across(incoming, start);
    if (t < 0) Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW)");

    // Counter-clockwise from the start quadrilateral, across each sector's incoming edge.
    while (t != 0) {
        const int j = Quad_Ok(t) ? Edge_Slot(t, incoming) : 0;
        if (j == 0) {
            Log_Entries(lv, nV);
            Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW)");
        }
        const int next_in = Looping.Q4.Edge(4 * t - 4 + Slot(j, 3));
        if (Looping.Q4.Face(4 * t - 4 + j) != nV || !Edge_Ok(next_in) || !Edge_Has_Node(next_in, nV)) {
            Log_Write_Values("nE_n", {double(next_in), double(nV)});
            Log_Write_Values("nQ_n", {double(t), double(nV)});
            Log_Write_Values("Looping.Q4.nFace", {double(Looping.Q4.nFace)});
            Fatal_Stop("eee123");
        }
        const int following = Across(next_in, t);
        if (following < 0) {
            Log_Entries(lv, nV);
            Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW)");
        }
        Append_Sector(lv, t, j);
        if (following == start) return;
        Check_Count(lv);
        incoming = next_in;
        t = following;
    }

    // The boundary was met: close the ring with the last incoming edge, then walk clockwise from
    // the start quadrilateral across its spoke.
    Append_Closing(lv, incoming, nV);
    lv.Open = 1;
    const int p = lv.nList;
    int spoke = lv.Edge(1);
    int cur = Across(spoke, start);
    while (cur > 0) {
        const int j = Quad_Ok(cur) ? Edge_Slot(cur, spoke) : 0;
        if (j == 0) {
            Log_Write_Values("nList", {double(lv.nList)});
            Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW), open");
        }
        const int cc = Slot(j, 1);
        const int new_spoke = Looping.Q4.Edge(4 * cur - 4 + cc);
        if (Looping.Q4.Face(4 * cur - 4 + cc) != nV || !Edge_Ok(new_spoke) || !Edge_Has_Node(new_spoke, nV)) {
            Log_Entries(lv, nV);
            Fatal_Stop("eee");
        }
        const int next = Across(new_spoke, cur);
        if (next < 0) {
            Log_Write_Values("nList", {double(lv.nList)});
            Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW), open");
        }
        Append_Sector(lv, cur, cc);
        Check_Count(lv);
        spoke = new_spoke;
        cur = next;
    }
    // The clockwise sectors were found nearest first; put them, farthest first, in front of the
    // counter-clockwise run so that the whole ring reads counter-clockwise.
    if (lv.nList > p) {
        Reverse_Entries(lv, 1, lv.nList);
        Reverse_Entries(lv, lv.nList - p + 1, lv.nList);
    }
}

namespace {

// Sine of the corner at p between the legs to prev and next of a counter-clockwise polygon: negative
// when the corner turns the wrong way, 0 for a degenerate leg.
double Corner_Sine(const double* prev, const double* p, const double* next) {
    const double ax = next[0] - p[0], ay = next[1] - p[1];
    const double bx = prev[0] - p[0], by = prev[1] - p[1];
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la <= 0 || lb <= 0) return 0;
    return (ax * by - ay * bx) / (la * lb);
}

const double* XY(int n) { return Looping.V2.XY.At(2 * n - 1); }

// The worst corner that moves with the centre n placed at p: in every quadrilateral of the closed
// ring (n, a, o, b) the corners at n, a and b.
double Worst_Corner(const LV_Record& lv, const double* p) {
    const int m = lv.nList;
    double worst = 1.0;
    for (int j = 1; j <= m; ++j) {
        const double* a = XY(lv.Node(2 * j - 1));
        const double* o = XY(lv.Node(2 * j));
        const double* b = XY(lv.Node(j == m ? 1 : 2 * j + 1));
        worst = std::min(worst, Corner_Sine(b, p, a));
        worst = std::min(worst, Corner_Sine(p, a, o));
        worst = std::min(worst, Corner_Sine(o, b, p));
    }
    return worst;
}

} // namespace

void Laplace_Q4_Smoothing_Local(LV_Record& lv, int first, int last, int& moved) {
    moved = 0;
    for (int n = std::max(first, 1); n <= last && n <= Looping.V2.nXYZ; ++n) {
        if (Looping.V2.Type(n) != 0 || Looping.V2.Move(n) != 1) continue;
        Looping_Supporting_Quadrangles(n, lv);
        const int m = lv.nList;
        if (m < 2 || lv.Open != 0 || Looping.V2.Mark(n) > 0) {
            Looping.V2.Move(n) = 0;
            continue;
        }
        double* p = Looping.V2.XY.At(2 * n - 1);
        double target[2] = {0, 0};
        double reach = 0;
        for (int j = 1; j <= m; ++j) {
            const double* a = XY(lv.Node(2 * j - 1));
            target[0] += a[0] / m;
            target[1] += a[1] / m;
            reach = std::max(reach, std::hypot(a[0] - p[0], a[1] - p[1]));
        }
        const double step = std::hypot(target[0] - p[0], target[1] - p[1]);
        const double before = Worst_Corner(lv, p);
        const double after = Worst_Corner(lv, target);
        // A step far below the ring's edge lengths is rest; a step that turns a corner the wrong
        // way (or further the wrong way) is refused.
        if (step <= 1e-9 * reach || (after <= 0 && after < before)) {
            Looping.V2.Move(n) = 0;
            continue;
        }
        p[0] = target[0];
        p[1] = target[1];
        Looping.V2.Mark(n) += 1;
        ++moved;
        Density_At_Nodes(n, n);
        for (int j = 1; j <= m; ++j) Extent_Edge(lv.Edge(j), lv.Edge(j));
        for (int j = 1; j <= m; ++j) Extent_Area(lv.Face(j), lv.Face(j));
        for (int j = 1; j <= m; ++j) {
            int depth = 0;
            Looping_Swap_Edge(0, lv.Edge(j), depth);
        }
    }
}

void Looping_Swap_Edge(int mode, int nE, int& depth) {
    (void)mode;
    (void)nE;
    (void)depth;
}

void Looping_Mark_Node(int n) {
    if (n < 1 || n > Looping.V2.nXYZ) return;
    Looping.V2.Move(n) = 1;
    Looping.V2.Mark(n) = -1;
}

void Looping_Mark_Ring(int n) {
    LV_Record& lv = Looping.LV;
    Looping_Supporting_Quadrangles(n, lv);
    for (int k = 1; k <= 2 * lv.nList; ++k) {
        if (lv.Node(k) > 0) Looping_Mark_Node(lv.Node(k));
    }
}

int Looping_Across(int e, int q) {
    if (e < 1 || e > Looping.E2.nEdge) return 0;
    return Across(e, q);
}

Looping_Quad_View Looping_View_Quad(int q, int s) {
    Looping_Quad_View w;
    if (!Quad_Ok(q) || s < 1 || s > 4) return w;
    for (int k = 1; k <= 4; ++k) {
        const int slot = 4 * q - 4 + Slot(s, k - 1);
        w.V[k] = Looping.Q4.Face(slot);
        w.E[k] = Looping.Q4.Edge(slot);
        w.Q[k] = std::max(0, Looping_Across(w.E[k], q));
    }
    return w;
}

int Looping_Quad_Edge_Slot(int q, int e) { return Quad_Ok(q) ? Edge_Slot(q, e) : 0; }

int Looping_Quad_Node_Slot(int q, int n) {
    if (!Quad_Ok(q)) return 0;
    for (int s = 1; s <= 4; ++s) {
        if (Looping.Q4.Face(4 * q - 4 + s) == n) return s;
    }
    return 0;
}

void Looping_Replace_Face(int e, int old_q, int new_q) {
    if (e < 1) return;
    if (Looping.E2.Face(2 * e - 1) == old_q) {
        Looping.E2.Face(2 * e - 1) = new_q;
    } else if (Looping.E2.Face(2 * e) == old_q) {
        Looping.E2.Face(2 * e) = new_q;
    }
}

void Looping_Set_Edge(int e, int n1, int n2, int f1, int f2) {
    Looping.E2.Edge(2 * e - 1) = n1;
    Looping.E2.Edge(2 * e) = n2;
    Looping.E2.Face(2 * e - 1) = f1;
    Looping.E2.Face(2 * e) = f2;
}

void Looping_Set_Quad(int q, const int* corners, const int* edges) {
    for (int k = 0; k < 4; ++k) {
        Looping.Q4.Face(4 * q - 3 + k) = corners[k];
        Looping.Q4.Edge(4 * q - 3 + k) = edges[k];
    }
}

void Looping_Set_Quad_Type(int q) {
    int type = 0;
    for (int k = 4 * q - 3; k <= 4 * q; ++k) {
        const int n = Looping.Q4.Face(k);
        if (n >= 1 && n <= Looping.V2.nXYZ && Looping.V2.Type(n) == 1) type = 1;
    }
    Looping.Q4.Type(q) = type;
}

void Looping_Reserve(int nodes, int edges, int quads) {
    if (Looping.V2.kXYZ < Looping.V2.nXYZ + nodes) {
        Looping.V2.kXYZ = Looping.V2.nXYZ + nodes + 1000;
        Looping_Resize_V2(Looping, Looping.V2.kXYZ);
    }
    if (Looping.E2.kEdge < Looping.E2.nEdge + edges) {
        Looping.E2.kEdge = Looping.E2.nEdge + edges + 1000;
        Looping_Resize_E2(Looping.E2, Looping.E2.kEdge);
    }
    if (Looping.Q4.kFace < Looping.Q4.nFace + quads) {
        Looping.Q4.kFace = Looping.Q4.nFace + quads + 1000;
        Looping_Resize_Q4(Looping.Q4, Looping.Q4.kFace);
    }
}
