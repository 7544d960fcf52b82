#include "mesh/stl_ring.h"

#include <algorithm>
#include <string>

#include "platform/folders.h"
#include "platform/log.h"
#include "platform/safe_file.h"

namespace {

constexpr int RING_START = 101; // entries of a ring record's first lists
constexpr int RING_STEP = 100;  // spare entries added whenever a ring outgrows its lists

constexpr const char* TEXT_START = "STL_Supporting_Triangles";
constexpr const char* TEXT_START_CCW = "STL_Supporting_Triangles(CCW)";
constexpr const char* TEXT_NEXT = "nT_n Fail-STL_Supporting_Triangles(CCW)";
constexpr const char* TEXT_SPOKE_CCW = "eee123";
constexpr const char* TEXT_SPOKE_CW = "eee";
constexpr const char* TEXT_RANGE = "STL_Supporting_Triangles: item number outside the model";
constexpr const char* TEXT_ENDLESS =
    "STL_Supporting_Triangles: the walk does not close within the triangle count";

// Triangle positions 1 .. 5 taken cyclically within 1 .. 3.
int Stl_Ring_Cyc(int j) { return (j - 1) % 3 + 1; }

// Read access to the topology of one model, limited to the items that both the counts and the lists
// cover, so that broken numbers are caught before they are used as indices.
class Stl_Ring_Topology {
public:
    explicit Stl_Ring_Topology(const STL_Model& m) : m_(m) {
        nV = std::min({m.V3.nXYZ, m.V3.Edge.Count(), m.V3.Face.Count(), m.V3.Type.Count()});
        nE = std::min(
            {m.E2.nEdge, m.E2.Edge.Count() / 2, m.E2.Face.Count() / 2, m.E2.Type.Count(), m.E2.Leng.Count()});
        nT = std::min({m.T3.nFace, m.T3.Face.Count() / 3, m.T3.Edge.Count() / 3, m.T3.Norm.Count() / 3});
    }

    bool Vertex_Ok(int v) const { return v >= 1 && v <= nV; }
    bool Edge_Ok(int e) const { return e >= 1 && e <= nE; }
    // A triangle whose number, vertices and edges all lie within the model.
    bool Triangle_Ok(int t) const {
        if (t < 1 || t > nT) return false;
        for (int j = 1; j <= 3; ++j) {
            if (!Vertex_Ok(Face(t, j)) || !Edge_Ok(Edge(t, j))) return false;
        }
        return true;
    }

    int Face(int t, int j) const { return m_.T3.Face(3 * (t - 1) + Stl_Ring_Cyc(j)); }
    int Edge(int t, int j) const { return m_.T3.Edge(3 * (t - 1) + Stl_Ring_Cyc(j)); }
    int End(int e, int i) const { return m_.E2.Edge(2 * (e - 1) + i); }
    int Side(int e, int i) const { return m_.E2.Face(2 * (e - 1) + i); }
    bool Touches(int e, int v) const { return End(e, 1) == v || End(e, 2) == v; }

    // Position (1 .. 3) of edge e in triangle t, 0 when t does not hold it.
    int Edge_Position(int t, int e) const {
        for (int j = 1; j <= 3; ++j) {
            if (Edge(t, j) == e) return j;
        }
        return 0;
    }
    // The triangle of edge e other than t (0 for none); false when e does not name t exactly once.
    bool Other_Face(int e, int t, int& other) const {
        int a = Side(e, 1), b = Side(e, 2);
        if (a == t && b != t) {
            other = b;
        } else if (b == t && a != t) {
            other = a;
        } else {
            return false;
        }
        return true;
    }

    const STL_Model& m_;
    int nV = 0, nE = 0, nT = 0;
};

int Ring_Capacity(const STL_Ring& r) {
    return std::min({r.Node.Count(), r.Edge.Count(), r.Face.Count(), r.Type.Count(), r.Leng.Count(),
                     r.Aux1.Count(), r.Aux2.Count(), r.Norm.Count() / 3, r.Link.Count()});
}

void Append(STL_Ring& ring, const Stl_Ring_Topology& tp, int node, int spoke, int face, int link) {
    int k = ring.nList + 1;
    if (k > Ring_Capacity(ring)) STL_Resize_LV(ring, k + RING_STEP);
    ring.Node(k) = node;
    ring.Edge(k) = spoke;
    ring.Face(k) = face;
    ring.Type(k) = tp.m_.E2.Type(spoke);
    ring.Leng(k) = tp.m_.E2.Leng(spoke);
    ring.Aux1(k) = 0.0f;
    ring.Link(k) = link;
    ring.nList = k;
}

// Detects a walk that runs round a loop which does not pass its start (Brent's method on the walk's
// state, the triangle entered and the edge crossed), long before the triangle-count bound is reached.
struct Loop_Guard {
    int t = 0, w = 0, power = 1, steps = 0;
    bool Seen(int nt, int nw) {
        if (nt == t && nw == w) return true;
        if (++steps == power) {
            t = nt;
            w = nw;
            power *= 2;
            steps = 0;
        }
        return false;
    }
};

// The entries found so far, with the vertices and edges of their triangles, for finding the fault.
void Write_Dump(const STL_Ring& ring, const Stl_Ring_Topology& tp, int c) {
    std::string text;
    auto line = [&](std::initializer_list<int> values, const char* tail) {
        for (int v : values) text += std::to_string(v) + ' ';
        text += tail;
        text += "\r\n";
    };
    for (int k = 1; k <= ring.nList; ++k) {
        int t = ring.Face(k);
        line({k, ring.Node(k), t, c}, "");
        if (!tp.Triangle_Ok(t)) continue;
        line({tp.Face(t, 1), tp.Face(t, 2), tp.Face(t, 3)}, "F");
        line({tp.Edge(t, 1), tp.Edge(t, 2), tp.Edge(t, 3)}, "E");
        const char* tails[3] = {"E1", "E2", "E3"};
        for (int j = 1; j <= 3; ++j) line({tp.End(tp.Edge(t, j), 1), tp.End(tp.Edge(t, j), 2)}, tails[j - 1]);
    }
    Write_File_Replacing(Temp_Folder() + STL_RING_DUMP_FILE, text);
}

void Stl_Ring_Fail(STL_Ring& ring, int& status, const char* text) {
    Log_Write(text);
    ring.nList = 0;
    ring.Open = 0;
    status = 0;
}

// A walk edge that names the triangle just entered not at all, or twice.
void Fail_Next(STL_Ring& ring, int& status) {
    Log_Write(std::to_string(ring.nList));
    Stl_Ring_Fail(ring, status, TEXT_NEXT);
}

// Entries found by the clockwise walk (after the first nF) come first, the last found first.
template <class A> void Put_Clockwise_First(A& list, int n, int nF) {
    auto* b = list.At(1);
    std::reverse(b, b + n);
    std::reverse(b + (n - nF), b + n);
}

void Copy_Normals(STL_Ring& ring, const STL_Model& model, int last) {
    for (int k = 1; k <= last; ++k) {
        int t = ring.Face(k);
        for (int i = 1; i <= 3; ++i) ring.Norm(3 * (k - 1) + i) = model.T3.Norm(3 * (t - 1) + i);
    }
}

} // namespace

void STL_Supporting_Triangles(int c, const STL_Model& model, STL_Ring& ring, int& status) {
    status = 1;
    ring.nList = 0;
    ring.Open = 0;
    if (c < 1) return;
    const Stl_Ring_Topology tp(model);
    if (!tp.Vertex_Ok(c)) return Stl_Ring_Fail(ring, status, TEXT_RANGE);
    const int e = model.V3.Edge(c);
    if (e < 1) return;
    if (!tp.Edge_Ok(e)) return Stl_Ring_Fail(ring, status, TEXT_RANGE);

    // The start triangle and the place of c in it.
    const int t0 = std::max(tp.Side(e, 1), tp.Side(e, 2));
    if (t0 < 1) {
        Log_Write(std::to_string(c) + ' ' + std::to_string(e) + ' ' + std::to_string(t0) + ' ' +
                  std::to_string(tp.End(e, 1)) + ' ' + std::to_string(tp.End(e, 2)));
        return Stl_Ring_Fail(ring, status, TEXT_START);
    }
    if (!tp.Triangle_Ok(t0)) return Stl_Ring_Fail(ring, status, TEXT_RANGE);
    int p = 0;
    if (int j = tp.Edge_Position(t0, e); j > 0) {
        if (tp.Face(t0, j) == c) {
            p = j;
        } else if (tp.Face(t0, j + 1) == c) {
            p = Stl_Ring_Cyc(j + 1);
        }
    }
    if (p == 0) return Stl_Ring_Fail(ring, status, TEXT_START_CCW);

    if (Ring_Capacity(ring) < 1) STL_Resize_LV(ring, RING_START);
    const int spoke1 = tp.Edge(t0, p);
    Append(ring, tp, tp.Face(t0, p + 1), spoke1, t0, tp.Edge(t0, p + 1));
    int w = tp.Edge(t0, p + 2); // the walk edge, from the pending vertex v to c
    int v = tp.Face(t0, p + 2);
    if (!tp.Touches(spoke1, c) || !tp.Touches(w, c)) {
        Write_Dump(ring, tp, c);
        return Stl_Ring_Fail(ring, status, TEXT_SPOKE_CCW);
    }
    int tn = 0;
    if (!tp.Other_Face(w, t0, tn)) return Fail_Next(ring, status);

    // Counter-clockwise walk. Every triangle is entered once at most, so more steps than the model
    // has triangles means the walk is caught in a loop.
    int visited = 1;
    Loop_Guard guard;
    while (tn != 0 && tn != t0) {
        if (++visited > tp.nT || guard.Seen(tn, w)) return Stl_Ring_Fail(ring, status, TEXT_ENDLESS);
        const int t = tn;
        if (!tp.Triangle_Ok(t)) return Stl_Ring_Fail(ring, status, TEXT_RANGE);
        const int j = tp.Edge_Position(t, w);
        if (j == 0) return Fail_Next(ring, status);
        const int node = tp.Face(t, j + 1), link = tp.Edge(t, j + 1);
        const int w2 = tp.Edge(t, j + 2), v2 = tp.Face(t, j + 2);
        int tn2 = 0;
        if (!tp.Other_Face(w2, t, tn2)) return Fail_Next(ring, status);
        if (!tp.Touches(w2, c)) {
            Write_Dump(ring, tp, c);
            return Stl_Ring_Fail(ring, status, TEXT_SPOKE_CCW);
        }
        Append(ring, tp, node, w, t, link);
        w = w2;
        v = v2;
        tn = tn2;
    }
    if (tn == t0) {
        Copy_Normals(ring, model, ring.nList);
        return;
    }

    // Open ring: the pending vertex closes the counter-clockwise side; then walk clockwise from
    // entry 1 across its spoke.
    Append(ring, tp, v, w, 0, 0);
    ring.Open = 1;
    const int nF = ring.nList;
    w = spoke1;
    int t = 0;
    if (!tp.Other_Face(w, t0, t)) return Fail_Next(ring, status);
    guard = Loop_Guard();
    while (t != 0) {
        if (++visited > tp.nT || guard.Seen(t, w)) return Stl_Ring_Fail(ring, status, TEXT_ENDLESS);
        if (!tp.Triangle_Ok(t)) return Stl_Ring_Fail(ring, status, TEXT_RANGE);
        const int j = tp.Edge_Position(t, w);
        if (j == 0) return Fail_Next(ring, status);
        const int node = tp.Face(t, j + 2), spoke = tp.Edge(t, j + 1), link = tp.Edge(t, j + 2);
        int next = 0;
        if (!tp.Other_Face(spoke, t, next)) return Fail_Next(ring, status);
        if (!tp.Touches(spoke, c)) {
            Write_Dump(ring, tp, c);
            return Stl_Ring_Fail(ring, status, TEXT_SPOKE_CW);
        }
        Append(ring, tp, node, spoke, t, link);
        w = spoke;
        t = next;
    }

    const int n = ring.nList;
    if (n > nF) {
        Put_Clockwise_First(ring.Node, n, nF);
        Put_Clockwise_First(ring.Edge, n, nF);
        Put_Clockwise_First(ring.Face, n, nF);
        Put_Clockwise_First(ring.Type, n, nF);
        Put_Clockwise_First(ring.Leng, n, nF);
        Put_Clockwise_First(ring.Aux1, n, nF);
        Put_Clockwise_First(ring.Aux2, n, nF);
        Put_Clockwise_First(ring.Link, n, nF);
    }
    Copy_Normals(ring, model, n - 1);
}
