#include "mesh/quad/looping_setup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "base/free_format_reader.h"
#include "base/group_length.h"
#include "base/parallel_parts.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"
#include "mesh/quad/looping_numerics.h"
#include "platform/log.h"
#include "platform/number_text.h"

namespace {

struct Capacities {
    int n = 0, m = 0, kLoop = 0, kList = 0;
};

// Steps common to both loaders once the boundary is known to be sound: size every list, set the
// counts and log them.
void Size_Records(const Capacities& c) {
    const int n = c.n, m = c.m;
    // The lists of a node or quadrilateral capacity can be large: they are cleared on all threads
    // first, and the resizing below then finds them at their length (the same cleared lists).
    {
        Looping_V2_Group& v = Looping.V2;
        Looping_Q4_Group& q = Looping.Q4;
        Parallel_Resize_Cleared(v.XY, Group_Length(2, m));
        for (Array_I4* list :
             {&v.Edge, &v.Face, &v.Type, &v.Move, &v.Mark, &v.Ideal, &v.Valence, &v.Work_I1, &v.Work_I2})
            Parallel_Resize_Cleared(*list, m);
        for (Array_R8* list : {&v.Angle, &v.Size, &v.Work_R1, &v.Work_R2}) Parallel_Resize_Cleared(*list, m);
        for (Array_I4* list : {&q.Face, &q.Edge}) Parallel_Resize_Cleared(*list, Group_Length(4, m));
        Parallel_Resize_Cleared(q.Type, m);
        Parallel_Resize_Cleared(q.Angle, Group_Length(4, m));
        for (Array_R8* list : {&q.Area, &q.Aext, &q.Aspect}) Parallel_Resize_Cleared(*list, m);
    }
    Looping_Resize_V2(Looping, m);
    Looping.V2.nXYZ = n;
    Looping.V2.kXYZ = m;
    Looping.E2.nEdge = 0;
    Looping.E2.kEdge = 0;
    Looping_Resize_Q4(Looping.Q4, m);
    Looping.Q4.nFace = 0;
    Looping.Q4.kFace = m;
    Looping_Resize_SV(Looping.SV, c.kLoop, c.kList);
    Looping.SV.nLoop = 1;
    Looping.SV.kLoop = c.kLoop;
    Looping.SV.nList = n;
    Looping.SV.kList = c.kList;
    Looping_Resize_L2(Looping.L2, 2 * n);
    Looping.L2.nList = n;
    Looping.L2.kList = 2 * n;
    Candidate_Resize_V2(Candidate, n);
    Candidate_Resize_E2(Candidate.E2, n);
    Candidate.V2.nXYZ = 0;
    Candidate.V2.kXYZ = n;
    Candidate.E2.nEdge = 0;
    Candidate.E2.kEdge = n;

    Log_Write_Values("           nXYZ ", {double(n)});
    Log_Write_Values("Looping.V2.nXYZ ", {double(n)});
    Log_Write_Values("Looping.V2.kXYZ ", {double(m)});
    Log_Write_Values("Looping.E2.nEdge", {0.0});
    Log_Write_Values("Looping.E2.kEdge", {0.0});
    Log_Write_Values("Looping.Q4.nFace", {0.0});
    Log_Write_Values("Looping.Q4.kFace", {double(m)});
    Log_Write_Values("Looping.SV.nLoop", {1.0});
    Log_Write_Values("Looping.SV.kLoop", {double(c.kLoop)});
    Log_Write_Values("Looping.SV.nList", {double(n)});
    Log_Write_Values("Looping.SV.kList", {double(c.kList)});
    Log_Write_Values("Looping.L2.nList", {double(n)});
    Log_Write_Values("Looping.L2.kList", {double(2 * n)});
    Log_Write_Values("Candidate.V2.nXYZ ", {0.0});
    Log_Write_Values("Candidate.V2.kXYZ ", {double(n)});
    Log_Write_Values("Candidate.E2.nEdge", {0.0});
    Log_Write_Values("Candidate.E2.kEdge", {double(n)});
}

// The reason a loop of n points (xy, loop order, closed implicitly) is not simple, or empty when it
// is: a degenerate edge, an edge that folds back onto its neighbour, or two edges that are not
// neighbours crossing or touching. Edges are swept in order of their smallest x, so each is tested
// only against the edges whose x-range overlaps its own.
std::string Loop_Fault(const std::vector<double>& xy, int n) {
    auto P = [&](int i) { return &xy[2 * static_cast<std::size_t>((i % n + n) % n)]; };
    for (int i = 0; i < n; ++i) {
        const double *p = P(i - 1), *q = P(i), *r = P(i + 1);
        double d = 0;
        Vec_Dist_R8(q, r, d, 2);
        if (d < EPS_R8) return "degenerate edge at node position " + std::to_string(i + 1);
        int back = 0, ahead = 0;
        Point2D_On_Segment(q, p, r, back);
        Point2D_On_Segment(q, r, p, ahead);
        if (back || ahead) return "edges fold back at node position " + std::to_string(i + 1);
    }
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    auto xmin = [&](int i) { return std::min(P(i)[0], P(i + 1)[0]); };
    auto xmax = [&](int i) { return std::max(P(i)[0], P(i + 1)[0]); };
    auto ymin = [&](int i) { return std::min(P(i)[1], P(i + 1)[1]); };
    auto ymax = [&](int i) { return std::max(P(i)[1], P(i + 1)[1]); };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return xmin(a) < xmin(b); });
    for (int a = 0; a < n; ++a) {
        const int i = order[static_cast<std::size_t>(a)];
        const double reach = xmax(i) + EPS_R8;
        for (int b = a + 1; b < n; ++b) {
            const int j = order[static_cast<std::size_t>(b)];
            if (xmin(j) > reach) break;
            const int gap = std::abs(i - j);
            if (gap == 1 || gap == n - 1) continue; // neighbours: judged by the fold test above
            if (ymin(j) > ymax(i) + EPS_R8 || ymin(i) > ymax(j) + EPS_R8) continue;
            int meet = 0;
            Segments2D_Intersect(P(i), P(i + 1), P(j), P(j + 1), meet);
            if (meet)
                return "edges " + std::to_string(std::min(i, j) + 1) + " and " +
                       std::to_string(std::max(i, j) + 1) + " meet";
        }
    }
    return {};
}

void Refuse(const char* routine, const std::string& reason) {
    Log_Write(std::string(routine) + ": boundary refused, " + reason);
}

// Steps after the nodes are written (V2.XY, V2.Type, L2.Node of positions 1 .. n): the loop's box,
// area and angles, loop 1 of the table, the wanted quadrilateral counts and the density mode.
void Finish_Loop(int n) {
    Node_Range_Bounds(1, n);
    Loop_Cross_Sum(1, n);
    Loop_Vertex_Angles(1, n);
    int type = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = Looping.L2.Area(i);
        Looping.V2.Angle(Looping.L2.Node(i)) = a;
        if (Looping_Reflex_Angle(a)) type = 1;
    }
    Looping.L2.Type = type;
    Looping_SV_Group& sv = Looping.SV;
    sv.Loop(1) = type;
    sv.Loop(2) = 1;
    sv.Loop(3) = n;
    for (int i = 0; i < 4; ++i) sv.Box(1 + i) = Looping.L2.Box[i];
    sv.Area(1) = Looping.L2.Loop_Area;
    for (int j = 1; j <= n; ++j) {
        sv.Node(j) = Looping.L2.Node(j);
        sv.Angle(j) = Looping.L2.Area(j);
    }
    sv.nList = n;
    for (int j = 1; j <= n; ++j)
        Looping.V2.Ideal(Looping.L2.Node(j)) = Looping_Ideal_Count(Looping.L2.Area(j));
    Density.Graded = 1;
}

std::string Column(double v, int width) {
    std::string s = Format_Shortest(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string Column(int v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

} // namespace

bool Looping_Boundary_Capacities(int n, const double* xy, int& m, int& kLoop, int& kList) {
    if (n < 0) return false;
    // The enclosed area in squares of the mean boundary spacing: the quadrilaterals of a mesh of
    // that spacing, and about as many nodes beyond those of the boundary.
    double area = 0, perimeter = 0;
    for (int i = 0; i < n; ++i) {
        const double* p = xy + 2 * i;
        const double* q = xy + 2 * ((i + 1) % n);
        area += p[0] * q[1] - q[0] * p[1];
        perimeter += std::hypot(q[0] - p[0], q[1] - p[1]);
    }
    area = 0.5 * std::fabs(area);
    const double spacing = n > 0 ? perimeter / n : 0;
    const double squares = spacing > 0 ? 11.0 * area / (10.0 * spacing * spacing) : 0;
    if (!(squares + n <= LOOPING_MAX_NODES)) return false;
    const std::int64_t mm = n + static_cast<std::int64_t>(std::ceil(squares));
    std::int64_t loops = 1;
    std::int64_t t = 2 * static_cast<std::int64_t>(n);
    for (int i = 1; i <= 17 && t > 0; ++i) {
        t /= 2;
        loops += std::int64_t(1) << (i + 1);
    }
    std::int64_t list = mm;
    t = mm;
    while (t > 6) {
        t /= 2;
        list += 2 * t;
    }
    m = static_cast<int>(mm);
    kLoop = static_cast<int>(loops);
    kList = static_cast<int>(list);
    return true;
}

int Looping_Ideal_Count(double angle) {
    if (angle < Deg_To_Rad_R8(120.0)) return 1;
    if (angle < Deg_To_Rad_R8(216.0)) return 2;
    if (angle < Deg_To_Rad_R8(308.571)) return 3;
    return 4;
}

bool Looping_Reflex_Angle(double angle) { return angle > PI_R8 + Deg_To_Rad_R8(0.1); }

int Looping_Load_Boundary() {
    static const char* const ROUTINE = "Looping_Load_Boundary";
    Looping_Clear(Looping);

    int n = 0;
    const int nEdge = std::min(WPCS.E2.nEdge, WPCS.E2.Type.Count());
    for (int e = 1; e <= nEdge; ++e) {
        if (WPCS.E2.Type(e) % 1000 == 1) ++n;
    }

    // The boundary walk, checked before anything is sized or written: every link must lead to a
    // boundary node that exists, the links must close at the start node after exactly n nodes, and
    // the loop must be simple with finite coordinates.
    std::string fault;
    std::vector<double> xy;
    const WPCS_V2_Group& w = WPCS.V2;
    const int nNode = std::min({w.nXYZ, w.Type.Count(), w.Node.Count() / 2, w.XY.Count() / 2});
    int s = 0;
    for (int k = 1; k <= nNode && s == 0; ++k) {
        if (w.Type(k) > 0) s = k;
    }
    if (n < 4 || n % 2 != 0) {
        fault = "the loop needs an even number of at least four nodes, it has " + std::to_string(n);
    } else if (s == 0) {
        fault = "no boundary node";
    } else {
        xy.reserve(2 * static_cast<std::size_t>(n));
        int k = s;
        for (int p = 1; p <= n; ++p) {
            if (!std::isfinite(w.XY(2 * k - 1)) || !std::isfinite(w.XY(2 * k))) {
                fault = "coordinate not finite at node " + std::to_string(k);
                break;
            }
            xy.push_back(w.XY(2 * k - 1));
            xy.push_back(w.XY(2 * k));
            const int next = w.Node(2 * k);
            if (next < 1 || next > nNode || w.Type(next) <= 0) {
                fault = "broken link after node " + std::to_string(k);
                break;
            }
            if (next == s && p < n) {
                fault = "the loop closes after " + std::to_string(p) + " of " + std::to_string(n) + " nodes";
                break;
            }
            if (next != s && p == n) {
                fault = "the loop does not close after " + std::to_string(n) + " nodes";
                break;
            }
            k = next;
        }
        if (fault.empty()) fault = Loop_Fault(xy, n);
    }
    Capacities c;
    c.n = n;
    if (fault.empty() && !Looping_Boundary_Capacities(n, xy.data(), c.m, c.kLoop, c.kList))
        fault = "the mesh would need more than " + std::to_string(LOOPING_MAX_NODES) + " nodes";
    if (!fault.empty()) {
        Refuse(ROUTINE, fault);
        Looping_Clear(Looping);
        return 0;
    }

    Size_Records(c);
    for (int p = 1; p <= n; ++p) {
        Looping.V2.XY(2 * p - 1) = xy[2 * static_cast<std::size_t>(p - 1)];
        Looping.V2.XY(2 * p) = xy[2 * static_cast<std::size_t>(p - 1) + 1];
        Looping.V2.Type(p) = 1;
        Looping.L2.Node(p) = p;
    }
    Finish_Loop(n);
    return 1;
}

int Looping_Load_Boundary_File(std::string_view path) {
    static const char* const ROUTINE = "Looping_Load_Boundary_File";
    while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
    const std::string name(path);
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        Log_Write(std::string(ROUTINE) + ": cannot open " + name);
        return 0;
    }
    Free_Format_Reader reader(in);
    // The row is the number of the read statement, as the text-file frame counts it.
    int row = 1;
    auto malformed = [&](const std::string& what) {
        Log_Write(std::string(ROUTINE) + ": " + name + " is illegal, check on " + std::to_string(row) +
                  " row (" + what + ")");
        return 0;
    };
    std::int32_t n = 0;
    if (!reader.Read({n})) return malformed("no node count");
    if (n < 4 || n % 2 != 0) return malformed("the node count must be even and at least 4");
    if (n > LOOPING_MAX_NODES) return malformed("too many nodes");

    // Read the whole loop before anything is changed; the lists grow as records arrive, so a count
    // larger than the file holds allocates nothing in advance.
    std::vector<double> xy;
    std::vector<int> node;
    std::vector<char> seen;
    for (int i = 1; i <= n; ++i) {
        row = i + 1;
        std::int32_t k = 0;
        double x = 0, y = 0;
        if (!reader.Read({k, x, y})) return malformed("a node record \"k x y\" is missing or does not read");
        if (k < 1 || k > n) return malformed("node number " + std::to_string(k) + " outside 1 .. n");
        if (seen.empty()) seen.assign(static_cast<std::size_t>(n) + 1, 0);
        if (seen[static_cast<std::size_t>(k)]) return malformed("node " + std::to_string(k) + " repeated");
        if (!std::isfinite(x) || !std::isfinite(y)) return malformed("coordinate not finite");
        seen[static_cast<std::size_t>(k)] = 1;
        node.push_back(k);
        xy.push_back(x);
        xy.push_back(y);
    }
    const std::string fault = Loop_Fault(xy, n);
    if (!fault.empty()) {
        Refuse(ROUTINE, fault);
        return 0;
    }
    Capacities c;
    c.n = n;
    if (!Looping_Boundary_Capacities(n, xy.data(), c.m, c.kLoop, c.kList)) {
        Refuse(ROUTINE, "the mesh would need more than " + std::to_string(LOOPING_MAX_NODES) + " nodes");
        return 0;
    }

    Looping_Clear(Looping);
    Size_Records(c);
    for (int i = 1; i <= n; ++i) {
        const int k = node[static_cast<std::size_t>(i - 1)];
        Looping.V2.XY(2 * k - 1) = xy[2 * static_cast<std::size_t>(i - 1)];
        Looping.V2.XY(2 * k) = xy[2 * static_cast<std::size_t>(i - 1) + 1];
        Looping.V2.Type(k) = 1;
        Looping.L2.Node(i) = k;
    }
    Finish_Loop(n);

    Log_Write_Values("Looping.L2.Area", {Looping.L2.Loop_Area});
    for (int i = 1; i <= n; ++i) {
        const int k = Looping.L2.Node(i);
        Log_Write(Column(i, 5) + Column(Looping.V2.XY(2 * k - 1), 20) + Column(Looping.V2.XY(2 * k), 20));
        Log_Write(Column(i, 5) + Column(Looping.L2.Area(i), 20));
    }
    return 1;
}
