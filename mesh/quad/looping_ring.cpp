/*
 * Collects the quadrilaterals around a node in counter-clockwise order and offers small lookups
 * and edits of the links between nodes, edges and quadrilaterals. Looping_Supporting_Quadrangles
 * steps from one quadrilateral to the next through Across and Edge_Slot, appending one sector per
 * step; at a boundary it closes the ring and walks the other way. The walk rests on one layout:
 * edge slot s of a quadrilateral joins corners s and s + 1, cyclically, with corners
 * counter-clockwise. The setters write links as given, so callers must keep the E2 and Q4 sides in
 * agreement, or a later walk can stop the run.
 */
#include "mesh/quad/looping_ring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "mesh/quad/looping_numerics.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Bounds the walks: on damaged links that circle without meeting the start again, Check_Count ends
// the run instead of letting the ring grow for ever.
constexpr int RING_MAX = 1000;

// Corner slot s + d of a quadrilateral, slots 1 .. 4 taken cyclically.
int Slot(int s, int d) { return (s - 1 + d) % 4 + 1; }

bool Quad_Ok(int q) { return q >= 1 && q <= Looping.Q4.nFace && 4 * q <= Looping.Q4.Face.Count(); }
bool Edge_Ok(int e) { return e >= 1 && e <= Looping.E2.nEdge && 2 * e <= Looping.E2.Edge.Count(); }

// The quadrilateral of edge e on the other side from q; -1 when q is neither of its two.
int Across(int e, int q) {
    // A face slot of 0 means boundary, so callers must tell 0 (no neighbour) from -1 (the links
    // disagree).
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
    // A fresh record gets room for 101 entries at first; later growth adds 100 spare, so asking
    // for 102 makes 202.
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
    // With the centre at corner c, edge c is the spoke and leads to corner c + 1; corner c + 2 is
    // the one diagonally opposite. For c = 3 these are corners 4 and 1.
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
    // These are the two outer sides, which do not touch the centre. The fourth edge, slot c + 3,
    // is left out because it becomes the next entry's spoke.
    lv.Side(2 * k - 1) = Looping.Q4.Edge(off + Slot(c, 1));
    lv.Side(2 * k) = Looping.Q4.Edge(off + Slot(c, 2));
}

// Appends the closing entry of an open ring: the incoming boundary edge e of the centre nV.
void Append_Closing(LV_Record& lv, int e, int nV) {
    Ensure(lv, lv.nList + 1);
    const int k = ++lv.nList;
    const int n1 = Looping.E2.Edge(2 * e - 1);
    lv.Node(2 * k - 1) = n1 == nV ? Looping.E2.Edge(2 * e) : n1;
    // The zeros mark an entry with a spoke but no quadrilateral; Looping_Mark_Ring skips node 0
    // and Log_Quad ignores face 0.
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

// Every per-entry list filled by Append_Sector must be swapped here too, or reordering an open
// ring would pair values with the wrong sector.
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

int Node_Of(int e, int end) { return Edge_Ok(e) ? Looping.E2.Edge(2 * e - 2 + end) : 0; }

// Corners ("F"), edges ("E") and the end nodes of each edge ("E1" .. "E4") of quadrilateral q.
void Log_Quad(int q) {
    if (!Quad_Ok(q)) return;
    const int off = 4 * q - 4;
    Log_Write_Values("F", {double(Looping.Q4.Face(off + 1)), double(Looping.Q4.Face(off + 2)),
                           double(Looping.Q4.Face(off + 3)), double(Looping.Q4.Face(off + 4))});
    Log_Write_Values("E", {double(Looping.Q4.Edge(off + 1)), double(Looping.Q4.Edge(off + 2)),
                           double(Looping.Q4.Edge(off + 3)), double(Looping.Q4.Edge(off + 4))});
    static const char* const labels[] = {"E1", "E2", "E3", "E4"};
    for (int s = 1; s <= 4; ++s) {
        const int e = Looping.Q4.Edge(off + s);
        Log_Write_Values(labels[s - 1], {double(Node_Of(e, 1)), double(Node_Of(e, 2))});
    }
}

// Every entry so far: its index, spoke, quadrilateral and the centre, then the quadrilateral.
void Log_Entries(const LV_Record& lv, int nV) {
    for (int k = 1; k <= lv.nList; ++k) {
        Log_Write_Values("nList", {double(k), double(lv.Edge(k)), double(lv.Face(k)), double(nV)});
        Log_Quad(lv.Face(k));
    }
}

// The centre nV is not an end of edge e of quadrilateral q: the state goes to the log and the mesh
// to the dump before the run stops.
[[noreturn]] void Stop_Not_At_Centre(int e, int q, int nV) {
    Log_Write_Values("nE_n", {double(e), double(nV)});
    Log_Write_Values("nQ_n", {double(q), double(nV)});
    Log_Write_Values("A1", {double(Node_Of(e, 1)), double(Node_Of(e, 2))});
    Log_Write_Values("A2", {double(Quad_Ok(q) ? Edge_Slot(q, e) : 0)});
    if (Quad_Ok(q)) {
        const int off = 4 * q - 4;
        Log_Write_Values("A3", {double(Looping.Q4.Edge(off + 1)), double(Looping.Q4.Edge(off + 2)),
                                double(Looping.Q4.Edge(off + 3)), double(Looping.Q4.Edge(off + 4))});
        Log_Write_Values("A4", {double(Looping.Q4.Face(off + 1)), double(Looping.Q4.Face(off + 2)),
                                double(Looping.Q4.Face(off + 3)), double(Looping.Q4.Face(off + 4))});
        static const char* const labels[] = {"E1", "E2", "E3", "E4"};
        for (int s = 1; s <= 4; ++s) {
            const int se = Looping.Q4.Edge(off + s);
            Log_Write_Values(labels[s - 1], {double(Node_Of(se, 1)), double(Node_Of(se, 2))});
        }
    }
    Log_Write_Values("Looping.Q4.nFace", {double(Looping.Q4.nFace)});
    Looping_Dump_Mesh();
    Fatal_Stop("eee123");
}

} // namespace

void Looping_Supporting_Quadrangles(int nV, LV_Record& lv) {
    // Emptied before the checks, so a deleted or out-of-range node leaves an empty ring rather
    // than the previous one.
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
    // On a boundary edge one face is 0, and the larger number picks the real quadrilateral: faces
    // 0 and 12 start the walk at 12.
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
    // Edge slot i joins corners i and i + 1, so the centre must be one of them. At corner i the
    // edge e is the first spoke; at corner i + 1 it is the incoming edge, and the first spoke is
    // the edge of the next slot.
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
    if (!Edge_Ok(incoming) || !Edge_Has_Node(incoming, nV)) Stop_Not_At_Centre(incoming, start, nV);
    int t = Across(incoming, start);
    if (t < 0) {
        Log_Entries(lv, nV);
        Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW)");
    }

    // Counter-clockwise from the start quadrilateral, across each sector's incoming edge.
    while (t != 0) {
        // The last sector's incoming edge is this one's spoke, so its slot j must have the centre
        // at corner j. A neighbour with its corners in the opposite order fails that test below
        // and stops the run.
        const int j = Quad_Ok(t) ? Edge_Slot(t, incoming) : 0;
        if (j == 0) {
            Log_Entries(lv, nV);
            Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW)");
        }
        const int next_in = Looping.Q4.Edge(4 * t - 4 + Slot(j, 3));
        if (Looping.Q4.Face(4 * t - 4 + j) != nV || !Edge_Ok(next_in) || !Edge_Has_Node(next_in, nV))
            Stop_Not_At_Centre(next_in, t, nV);
        const int following = Across(next_in, t);
        if (following < 0) {
            Log_Entries(lv, nV);
            Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW)");
        }
        Append_Sector(lv, t, j);
        // Back at the start, the ring is closed: Open stays 0 and there is one entry per
        // quadrilateral, with no closing entry.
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
    // If the first spoke is itself a boundary edge this is 0, and the ring is already complete and
    // in order.
    int cur = Across(spoke, start);
    while (cur > 0) {
        const int j = Quad_Ok(cur) ? Edge_Slot(cur, spoke) : 0;
        if (j == 0) {
            Log_Write_Values("nList", {double(lv.nList)});
            Fatal_Stop("nQ_n Fail-Looping_Supporting_Quadrangles(CCW), open");
        }
        // Walking clockwise, the shared edge is the new quadrilateral's incoming edge, so the
        // centre is at its second end, corner j + 1, and the new spoke is the edge of that slot.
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
        // Two reversals rotate the list in place. With A B X from the first walk (p = 3) and C D
        // from the second, the whole reversal gives D C X B A and the tail reversal D C A B X.
        Reverse_Entries(lv, 1, lv.nList);
        Reverse_Entries(lv, lv.nList - p + 1, lv.nList);
    }
}

std::string Looping_Dump_Mesh() {
    std::string text;
    char line[64];
    for (int q = 1; q <= Looping.Q4.nFace && 4 * q <= Looping.Q4.Face.Count(); ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        std::snprintf(line, sizeof line, "%5d\r\n", 1);
        text += line;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            const int n = Looping.Q4.Face(k);
            // A corner whose number is out of range is written as 0, 0, so a damaged mesh can
            // still be dumped. Each live quadrilateral takes five lines, one holding 1 and then
            // its four corners.
            const bool ok = n >= 1 && 2 * n <= Looping.V2.XY.Count();
            std::snprintf(line, sizeof line, "%20.11f%20.11f\r\n", ok ? Looping.V2.XY(2 * n - 1) : 0.0,
                          ok ? Looping.V2.XY(2 * n) : 0.0);
            text += line;
        }
    }
    return Write_Log_Dump("looping", text);
}

void Looping_Mark_Node(int n) {
    if (n < 1 || n > Looping.V2.nXYZ) return;
    Looping.V2.Move(n) = 1;
    Looping.V2.Mark(n) = -1;
}

void Looping_Mark_Ring(int n) {
    LV_Record& lv = Looping.LV;
    // The shared Looping.LV is overwritten, so a ring the caller kept there is lost. The loop
    // below marks two nodes per sector, the spoke's far end and the opposite corner; marking n
    // itself is left to the caller.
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
    // The swaps and collapses ask this for nearly every edge they look at: read straight from the
    // lists, with Looping_Across's answer (0 for an edge outside the list, -1 made 0).
    const int* face = Looping.Q4.Face.At(4 * q - 3);
    const int* edge = Looping.Q4.Edge.At(4 * q - 3);
    const int* pair = Looping.E2.Face.At(1); // pair[2 e - 2], pair[2 e - 1]: the faces of edge e
    const int nEdge = Looping.E2.nEdge;
    for (int k = 1; k <= 4; ++k) {
        // Turns the slots so that entry 1 is slot s: for s = 3, k = 1 .. 4 reads i = 2, 3, 0, 1.
        const int i = (s + k - 2) & 3;
        const int e = edge[i];
        w.V[k] = face[i];
        w.E[k] = e;
        if (e >= 1 && e <= nEdge) {
            const int f1 = pair[2 * e - 2], f2 = pair[2 * e - 1];
            w.Q[k] = f1 == q ? std::max(0, f2) : f2 == q ? std::max(0, f1) : 0;
        }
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

// At most one side changes, and an edge that lists old_q on neither side is left as it was,
// without a message.
void Looping_Replace_Face(int e, int old_q, int new_q) {
    if (e < 1) return;
    if (Looping.E2.Face(2 * e - 1) == old_q) {
        Looping.E2.Face(2 * e - 1) = new_q;
    } else if (Looping.E2.Face(2 * e) == old_q) {
        Looping.E2.Face(2 * e) = new_q;
    }
}

// Writes links only: type, length and extent keep their old values until set elsewhere, and e must
// already lie within the reserved storage.
void Looping_Set_Edge(int e, int n1, int n2, int f1, int f2) {
    Looping.E2.Edge(2 * e - 1) = n1;
    Looping.E2.Edge(2 * e) = n2;
    Looping.E2.Face(2 * e - 1) = f1;
    Looping.E2.Face(2 * e) = f2;
}

// edges[k] must join corners[k] and corners[k + 1], the last one leading back to corners[0], since
// the ring walk reads the slots that way.
void Looping_Set_Quad(int q, const int* corners, const int* edges) {
    for (int k = 0; k < 4; ++k) {
        Looping.Q4.Face(4 * q - 3 + k) = corners[k];
        Looping.Q4.Edge(4 * q - 3 + k) = edges[k];
    }
}

// One corner of Type 1 is enough to give the quadrilateral type 1. The write also overrides a
// negative type, so calling this on a deleted quadrilateral makes it live again.
void Looping_Set_Quad_Type(int q) {
    int type = 0;
    for (int k = 4 * q - 3; k <= 4 * q; ++k) {
        const int n = Looping.Q4.Face(k);
        if (n >= 1 && n <= Looping.V2.nXYZ && Looping.V2.Type(n) == 1) type = 1;
    }
    Looping.Q4.Type(q) = type;
}

// Makes room for that many further items beyond the current counts. The counts themselves do not
// change, so callers raise nXYZ, nEdge and nFace as they append; a list with enough room is not
// touched.
void Looping_Reserve(int nodes, int edges, int quads) {
    if (Looping.V2.kXYZ < Looping.V2.nXYZ + nodes) {
        Looping.V2.kXYZ = Looping_Grown_Capacity(Looping.V2.kXYZ, Looping.V2.nXYZ + nodes, 1000);
        Looping_Resize_V2(Looping, Looping.V2.kXYZ);
    }
    if (Looping.E2.kEdge < Looping.E2.nEdge + edges) {
        Looping.E2.kEdge = Looping_Grown_Capacity(Looping.E2.kEdge, Looping.E2.nEdge + edges, 1000);
        Looping_Resize_E2(Looping.E2, Looping.E2.kEdge);
    }
    if (Looping.Q4.kFace < Looping.Q4.nFace + quads) {
        Looping.Q4.kFace = Looping_Grown_Capacity(Looping.Q4.kFace, Looping.Q4.nFace + quads, 1000);
        Looping_Resize_Q4(Looping.Q4, Looping.Q4.kFace);
    }
}
