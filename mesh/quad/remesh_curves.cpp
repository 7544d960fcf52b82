#include "mesh/quad/remesh_curves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/cubic_spline.h"
#include "base/curve_eval.h"
#include "base/vector.h"
#include "mesh/curve_list.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Growth step of the work lists, in points.
constexpr int POINT_STEP = 100;
// Growth step of the curve list, in curves.
constexpr int CURVE_STEP = 1000;

const double* Remesh_Curves_Node_XY(int i) { return WPCS.V2.XY.At(2 * i - 1); }
int Remesh_Curves_Next_Node(int i) { return WPCS.V2.Node(2 * i); }

// A next link that leaves the node slots ends a walk instead of reading past the lists.
bool Remesh_Curves_Valid_Node(int i) { return i >= 1 && i <= WPCS.V2.nXYZ; }

// The first node (lowest number) of kind 1 or more: the start of the loop worked on; 0 for none.
int First_Loop_Node() {
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i)
        if (WPCS_Kind(WPCS.V2.Type(i)) > 0) return i;
    return 0;
}

// The nodes of the loop from i0 in walk order; at most nXYZ of them, so broken links cannot hang.
std::vector<int> Loop_Nodes(int i0) {
    std::vector<int> nodes;
    int i = i0;
    do {
        nodes.push_back(i);
        i = Remesh_Curves_Next_Node(i);
    } while (Remesh_Curves_Valid_Node(i) && i != i0 && static_cast<int>(nodes.size()) < WPCS.V2.nXYZ);
    return nodes;
}

// The points of the curve being collected: (x, y, 0) triples, their nodes and the edge to the next
// point. Capacity grows in steps of POINT_STEP points.
struct Curve_Work {
    std::vector<double> XYZ;
    std::vector<int> Node;
    std::vector<int> Edge;

    void Reserve_For(int more) {
        if (static_cast<int>(Node.capacity()) - static_cast<int>(Node.size()) >= more) return;
        std::size_t cap = Node.capacity() + POINT_STEP;
        XYZ.reserve(3 * cap);
        Node.reserve(cap);
        Edge.reserve(cap);
    }
    void Append(int node, int edge) {
        const double* p = Remesh_Curves_Node_XY(node);
        XYZ.insert(XYZ.end(), {p[0], p[1], 0.0});
        Node.push_back(node);
        Edge.push_back(edge);
    }
    void Clear() {
        XYZ.clear();
        Node.clear();
        Edge.clear();
    }
};

// Appends points first .. last (1-based positions of the work lists) to CL as one curve.
void Store_Curve(const Curve_Work& work, int first, int last) {
    const int n = last - first + 1;
    ++CL.nCL;
    if (CL.nCL > CL.kCL) {
        CL_Resize_Eqs(CL, CL.kCL + CURVE_STEP);
        CL.kCL += CURVE_STEP;
    }
    CL_Curve& curve = CL.Eqs(CL.nCL);
    const int nseg = n - 1;
    curve.Coef.Alloc(3 * 4 * nseg);
    curve.Knot.Alloc(nseg);
    curve.Pat_Off.Alloc(nseg);
    curve.Ends.Alloc(2);
    curve.Ends(1) = work.Node[first - 1];
    curve.Ends(2) = work.Node[last - 1];
    Curve_Spline_Fit(3, work.XYZ.data() + 3 * (first - 1), n, curve.Coef.Data(), curve.Knot.Data(),
                     curve.Pat_Off.Data(), curve.nPat, curve.nDeg);
    for (int j = 2; j <= n - 1; ++j) {
        int segment = j;
        double parm = 0.0;
        Curve_Locate_Parameter(0.0, parm, segment, 1, curve.Knot.Data(), curve.nPat);
        WPCS.V2.Parm(work.Node[first + j - 2]) = parm;
    }
    for (int j = 1; j <= n - 1; ++j) WPCS.E2.Curve(work.Edge[first + j - 2]) = CL.nCL;
}

// Pass 1 (pass = 1) marks turns of 30 degrees or more; pass 2 lowers the threshold where the two
// edges at a node differ much in length.
void Corner_Pass(int pass, const std::vector<int>& nodes) {
    const double cos30 = 0.8660254037844387;
    for (int i : nodes) {
        if (WPCS_Kind(WPCS.V2.Type(i)) == 2) continue;
        const int e1 = WPCS.V2.Edge(2 * i - 1);
        const int e2 = WPCS.V2.Edge(2 * i);
        if (WPCS.E2.Lext(e1) < EPS_R8 && WPCS.E2.Lext(e2) < EPS_R8) continue;
        const int a = WPCS.V2.Node(2 * i - 1);
        const int c = WPCS.V2.Node(2 * i);
        double v1[2], v2[2], u1[2], u2[2];
        int ok1 = 0, ok2 = 0;
        Vec_Sub_R8(Remesh_Curves_Node_XY(a), Remesh_Curves_Node_XY(i), v1, 2);
        Vec_Sub_R8(Remesh_Curves_Node_XY(i), Remesh_Curves_Node_XY(c), v2, 2);
        Vec_Unit_R8(v1, u1, ok1, 2);
        Vec_Unit_R8(v2, u2, ok2, 2);
        if (ok1 == 0 || ok2 == 0) continue;
        double d = 0.0;
        Vec_Dot_R8(u1, u2, d, 2);
        if (pass == 1) {
            if (d > cos30) continue;
            WPCS.V2.Type(i) = 2;
            Log_Write_Values("Corner", {double(i), Remesh_Curves_Node_XY(i)[0], Remesh_Curves_Node_XY(i)[1]});
            continue;
        }
        const double l1 = WPCS.E2.Leng(e1);
        const double l2 = WPCS.E2.Leng(e2);
        const double lmin = std::min(l1, l2);
        const double lmax = std::max(l1, l2);
        if (lmin < EPS_R8) continue;
        double w = 1.0;
        if (2.0 * lmin <= lmax) {
            w = lmin / (lmax - lmin);
            if (11.0 * lmin <= lmax) w = 10.0 * w * w;
        }
        if (d > std::cos(w * Deg_To_Rad_R8(30.0))) continue;
        WPCS.V2.Type(i) = 2;
        Log_Write_Values("Additional Corner",
                         {double(i), Remesh_Curves_Node_XY(i)[0], Remesh_Curves_Node_XY(i)[1]});
    }
}

// The parameter of an edge end on curve k: 0 or 1 for a corner by its place in Ends, else the node's
// stored parameter.
double End_Parameter(int k, int node, const char* check) {
    if (WPCS_Kind(WPCS.V2.Type(node)) != 2) return WPCS.V2.Parm(node);
    const CL_Curve& curve = CL.Eqs(k);
    if (curve.Ends(1) == node) return 0.0;
    if (curve.Ends(2) == node) return 1.0;
    Log_Write_Values(check, {double(k), double(node), double(curve.Ends(1)), double(curve.Ends(2))});
    Fatal_Stop(check);
}

} // namespace

void Curve_Gen_Driver() {
    Curve_Corners();
    Curve_Gen();
}

void Curve_Corners() {
    if (WPCS.V2.nXYZ <= 0) return;
    const int i0 = First_Loop_Node();
    if (i0 == 0) return;
    const std::vector<int> nodes = Loop_Nodes(i0);
    Corner_Pass(1, nodes);
    Corner_Pass(2, nodes);
}

void Curve_Gen() {
    if (WPCS.V2.nXYZ <= 0) return;
    const int i0 = First_Loop_Node();
    if (i0 == 0) return;
    const std::vector<int> nodes = Loop_Nodes(i0);
    int c0 = 0;
    for (int i : nodes)
        if (WPCS_Kind(WPCS.V2.Type(i)) == 2) {
            c0 = i;
            break;
        }
    if (c0 == 0) return;

    Curve_Work work;
    work.Reserve_For(POINT_STEP);
    int start = c0;
    do {
        work.Clear();
        int p = start;
        int q = 0;
        bool ended = false;
        // A curve never runs longer than the loop; the bound keeps a broken link from hanging.
        for (int steps = 0; steps <= WPCS.V2.nXYZ; ++steps) {
            q = Remesh_Curves_Next_Node(p);
            work.Reserve_For(2);
            work.Append(p, WPCS.V2.Edge(2 * p));
            if (!Remesh_Curves_Valid_Node(q)) break;
            if (WPCS_Kind(WPCS.V2.Type(q)) == 2) {
                work.Append(q, 0);
                ended = true;
                break;
            }
            p = q;
        }
        // The loop's links must lead back to a corner; anything else is a broken working boundary.
        if (!ended) Fatal_Stop("Curve_Gen - open loop");
        const int n = static_cast<int>(work.Node.size());
        if (n >= 2 && work.Node.front() == work.Node.back()) {
            Log_Write("Curve_Gen - Closed");
            if (n <= 2) Fatal_Stop("nP3 <= 2");
            const int m = (n + 1) / 2;
            WPCS.V2.Type(work.Node[m - 1]) = 2;
            Store_Curve(work, 1, m);
            Store_Curve(work, m, n);
        } else {
            Log_Write_Values("Curve_Gen - Open", {double(n)});
            if (n <= 1) Fatal_Stop("nP3 <= 1");
            Store_Curve(work, 1, n);
        }
        start = work.Node.back();
    } while (start != c0);

    long long segments = 0;
    for (int k = 1; k <= CL.nCL; ++k) segments += CL.Eqs(k).nPat;
    int corners = 0;
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i)
        if (WPCS.V2.Type(i) == 2) ++corners;
    Log_Write_Values("sum(CL.Eqs(1:CL.nCL).nPat)", {double(segments)});
    Log_Write_Values("sum(CL.Eqs(1:CL.nCL).nPat)", {double(corners)});
    Log_Write_Values("CL.nCL", {double(CL.nCL)});
}

void Curve_Point(int& k, int nA, int nB, double& t, double* P) {
    if (k < 1 || k > CL.nCL) {
        Vec_Mid_R8(Remesh_Curves_Node_XY(nA), Remesh_Curves_Node_XY(nB), P, 2);
        k = 0;
        return;
    }
    double tA = End_Parameter(k, nA, "CL.Eqs(nCL).Ends(nA)");
    double tB = End_Parameter(k, nB, "CL.Eqs(nCL).Ends(nB)");
    tA = std::clamp(tA, 0.0, 1.0);
    tB = std::clamp(tB, 0.0, 1.0);
    const double f = std::clamp(t, 0.0, 1.0);
    t = std::clamp(tA + (tB - tA) * f, 0.0, 1.0);
    const CL_Curve& curve = CL.Eqs(k);
    int segment = 1;
    double u = 0.0;
    Curve_Locate_Parameter(t, u, segment, 0, curve.Knot.Data(), curve.nPat);
    Poly_Eval_UV(3, curve.Coef.At(curve.Pat_Off(segment)), curve.nDeg + 1, 1, u, 0.0, P);
}
