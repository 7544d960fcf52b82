#include "mesh/quad/looping_six.h"

#include <cmath>

#include "base/angle.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "platform/log.h"

int Corner_Flags[6] = {};

namespace {

// Position p of the six-node loop, wrapped once past 6.
int Looping_Six_Wrap(int p) { return (p - 1) % 6 + 1; }

int Node_At(int p) { return Looping.L2.Node(Looping_Six_Wrap(p)); }
double Angle_At(int p) { return Looping.L2.Area(Looping_Six_Wrap(p)); }
const double* XY_At(int p) { return Looping.V2.XY.At(2 * Node_At(p) - 1); }

int Type_At(int p) { return Looping.V2.Type(Node_At(p)); }
bool Free_At(int p) { return Type_At(p) == 0; }
bool Sharp_At(int p) { return Angle_At(p) < Deg_To_Rad_R8(120.0); }
bool Wide_At(int p) { return Angle_At(p) > Deg_To_Rad_R8(120.0); }

// Room for k more nodes and q more quadrilaterals (also where the lists are shorter than the
// capacity claims).
void Reserve(int k, int q) {
    Looping_Record& lp = Looping;
    if (k > 0 && (lp.V2.kXYZ < lp.V2.nXYZ + k || lp.V2.XY.Count() < 2 * (lp.V2.nXYZ + k))) {
        const int n = Looping_Grown_Capacity(lp.V2.kXYZ, lp.V2.nXYZ + k, 1000);
        Looping_Resize_V2(lp, n);
        lp.V2.kXYZ = n;
    }
    if (q > 0 && (lp.Q4.kFace < lp.Q4.nFace + q || lp.Q4.Face.Count() < 4 * (lp.Q4.nFace + q))) {
        const int n = Looping_Grown_Capacity(lp.Q4.kFace, lp.Q4.nFace + q, 1000);
        Looping_Resize_Q4(lp.Q4, n);
        lp.Q4.kFace = n;
    }
}

// Appends a node at xy; returns its number.
int Add_Node(const double* xy) {
    const int i = ++Looping.V2.nXYZ;
    Looping.V2.XY(2 * i - 1) = xy[0];
    Looping.V2.XY(2 * i) = xy[1];
    return i;
}

// Appends the quadrilateral of the four nodes.
void Add_Quad(int n1, int n2, int n3, int n4) {
    const int q = ++Looping.Q4.nFace;
    Looping.Q4.Face(4 * q - 3) = n1;
    Looping.Q4.Face(4 * q - 2) = n2;
    Looping.Q4.Face(4 * q - 1) = n3;
    Looping.Q4.Face(4 * q) = n4;
}

// One centre node joined to s+1, s+3, s+5.
void Centre_Template(int s, int& status) {
    status = 0;
    Reserve(1, 3);
    double c[2];
    Tri_Centroid(XY_At(s + 1), XY_At(s + 3), XY_At(s + 5), c, 2);
    const int nc = Add_Node(c);
    Add_Quad(Node_At(s), Node_At(s + 1), nc, Node_At(s + 5));
    Add_Quad(Node_At(s + 1), Node_At(s + 2), Node_At(s + 3), nc);
    Add_Quad(Node_At(s + 3), Node_At(s + 4), Node_At(s + 5), nc);
    status = 1;
}

// The four quadrilaterals of C4Q4 and C3Q4 with the new nodes a and b.
void Two_Node_Quads(int s, int a, int b) {
    Add_Quad(Node_At(s), Node_At(s + 1), b, a);
    Add_Quad(Node_At(s + 1), Node_At(s + 2), Node_At(s + 3), b);
    Add_Quad(Node_At(s + 3), Node_At(s + 4), a, b);
    Add_Quad(Node_At(s + 4), Node_At(s + 5), Node_At(s), a);
}

// Whether the two quadrilaterals of the split from s (those of Looping_Six_C4Q2) turn left at every
// corner. A split of a loop whose non-corner nodes lie straight (as the nodes of a straight cut do)
// would keep such a node as a corner of 180 degrees, a quadrilateral without area at that corner.
bool Split_Turns_Left(int s) {
    static const int corners[8] = {0, 1, 2, 3, 3, 4, 5, 0};
    for (int h = 0; h < 2; ++h) {
        const int* q = corners + 4 * h;
        for (int k = 0; k < 4; ++k) {
            const double* a = XY_At(s + q[(k + 3) % 4]);
            const double* b = XY_At(s + q[k]);
            const double* c = XY_At(s + q[(k + 1) % 4]);
            const double u[2] = {b[0] - a[0], b[1] - a[1]}, v[2] = {c[0] - b[0], c[1] - b[1]};
            const double cross = u[0] * v[1] - u[1] * v[0];
            if (!(cross > 1e-6 * std::hypot(u[0], u[1]) * std::hypot(v[0], v[1]))) return false;
        }
    }
    return true;
}

// The next sweep of the corner window: flags every position whose angle lies below lo or above hi
// (degrees), then narrows the window; returns the number of flags.
int Corner_Sweep(double& lo, double& hi) {
    int c = 0;
    for (int p = 1; p <= 6; ++p) {
        const double angle = Looping.L2.Area(p);
        Corner_Flags[p - 1] = (angle < Deg_To_Rad_R8(lo) || angle > Deg_To_Rad_R8(hi)) ? 1 : 0;
        c += Corner_Flags[p - 1];
    }
    lo += 9.6;
    hi -= 9.6;
    return c;
}

// Three corners. pt: the positions p0 .. p5 (pt[k] = p_k), pattern the flags there as digits.
void Classify_Three(const int* pt, int pattern, int& a, int& b, int& s) {
    a = 0;
    b = 0;
    s = pt[0];
    // A (3, 4) start s splits its corner at s+3 or s+4 between two quadrilaterals, and the non-corners
    // s, s+1 and s+3 or s+4 too: all four must be wide.
    auto three_four = [&](int k) {
        const int q = pt[k];
        if (Wide_At(q) && Wide_At(q + 1) && Wide_At(q + 3) && Wide_At(q + 4)) {
            a = 3;
            b = 4;
            s = q;
        }
    };
    switch (pattern) {
    case 10101: { // alternating corners p1, p3, p5: a triangle with a node in the middle of each side
        const int p0 = pt[0], p1 = pt[1], p2 = pt[2], p3 = pt[3], p4 = pt[4], p5 = pt[5];
        a = 4;
        b = 2;
        if ((Free_At(p5) || Sharp_At(p5)) && (Free_At(p1) || Sharp_At(p1)) && Free_At(p2) && Free_At(p4) &&
            (Free_At(p3) || Wide_At(p3)) && Split_Turns_Left(p3)) {
            s = p3;
        } else if ((Free_At(p1) || Sharp_At(p1)) && (Free_At(p3) || Sharp_At(p3)) && Free_At(p4) &&
                   Free_At(p0) && (Free_At(p5) || Wide_At(p5)) && Split_Turns_Left(p5)) {
            s = p5;
        } else if ((Free_At(p3) || Sharp_At(p3)) && (Free_At(p5) || Sharp_At(p5)) && Free_At(p0) &&
                   Free_At(p2) && (Free_At(p1) || Wide_At(p1)) && Split_Turns_Left(p1)) {
            s = p1;
        } else {
            a = 3;
            b = 3;
            s = p0;
        }
        break;
    }
    case 10011:
        three_four(2);
        break;
    case 1101:
        three_four(0);
        break;
    case 11010:
        three_four(5);
        break;
    case 11001:
        three_four(3);
        break; // the corner tested is p1 (s+4), as in the two patterns below
    case 1011:
        three_four(0);
        break;
    case 10110:
        three_four(5);
        break;
    case 111:
        a = 3;
        b = 5;
        s = pt[5];
        break;
    case 1110:
        a = 3;
        b = 5;
        s = pt[4];
        break;
    case 11100:
        a = 3;
        b = 5;
        s = pt[3];
        break;
    default:
        break;
    }
}

void Classify_Four(const int* pt, int pattern, int& a, int& b, int& s) {
    const int p0 = pt[0], p1 = pt[1], p2 = pt[2], p3 = pt[3], p4 = pt[4], p5 = pt[5];
    auto set = [&](int aa, int bb, int ss) {
        a = aa;
        b = bb;
        s = ss;
    };
    a = 0;
    b = 0;
    s = p0;
    switch (pattern) {
    case 11011:
        set(4, 2, p0);
        break;
    case 10111:
        set(4, 3, p1);
        break;
    case 11101:
        set(4, 3, p5);
        break;
    case 1111: // non-corners p0, p1
        if (Type_At(p0) == 1 && Type_At(p1) == 1) {
            set(4, 4, p0);
        } else if (!Free_At(p1) || (!Free_At(p4) && !Sharp_At(p4))) {
            if (Free_At(p0) && (Free_At(p3) || Sharp_At(p3)))
                set(4, 2, p1);
            else
                set(4, 4, p0);
        } else {
            set(4, 2, p0);
        }
        if (b == 2 && !Split_Turns_Left(s)) set(4, 4, p0);
        break;
    case 11110: // non-corners p5, p0
        if (Type_At(p5) == 1 && Type_At(p0) == 1) {
            set(4, 4, p5);
        } else if (Free_At(p0) && (Free_At(p3) || Sharp_At(p3))) {
            set(4, 2, p5);
        } else if (!Free_At(p5) || (!Free_At(p2) && !Sharp_At(p2))) {
            set(4, 4, p5);
        } else {
            set(4, 2, p0);
        }
        if (b == 2 && !Split_Turns_Left(s)) set(4, 4, p5);
        break;
    default:
        break;
    }
}

} // namespace

void Looping_Six_Classify(int& a, int& b, int& s) {
    a = 0;
    b = 0;
    s = 1;
    double lo = 120.0, hi = 264.0;
    int sweeps = 1;
    int c = Corner_Sweep(lo, hi);
    // Narrow the window until four corners show, or the five sweeps are spent.
    while (c < 4 && sweeps < 5) {
        c = Corner_Sweep(lo, hi);
        ++sweeps;
    }
    if (c < 3) return;

    if (c == 6) {
        auto d = [](int p) { return std::fabs(Looping.L2.Area(p) - PI_R8 / 2) / (PI_R8 / 2); };
        const double m1 = (d(5) + d(3) + d(1)) * 2 * 0.25;
        const double m2 = ((d(6) + d(4) + d(2)) * 2 + m1) * 0.25;
        a = 6;
        b = 3;
        s = m1 <= m2 ? 1 : 6;
        return;
    }

    int p0 = 1;
    while (Corner_Flags[p0 - 1] != 0) ++p0;
    int pt[6];
    int pattern = 0;
    for (int k = 0; k < 6; ++k) {
        pt[k] = Looping_Six_Wrap(p0 + k);
        pattern = pattern * 10 + Corner_Flags[pt[k] - 1];
    }

    if (c == 3) {
        Classify_Three(pt, pattern, a, b, s);
    } else if (c == 4) {
        Classify_Four(pt, pattern, a, b, s);
    } else { // five corners, the one non-corner at p0
        if ((Free_At(pt[2]) || Sharp_At(pt[2])) && (Free_At(pt[3]) || Wide_At(pt[3])) &&
            (Free_At(pt[4]) || Sharp_At(pt[4])) && Split_Turns_Left(pt[0])) {
            a = 4;
            b = 2;
            s = pt[0];
        } else {
            a = 5;
            b = 3;
            s = pt[5];
        }
    }
}

void Looping_Six_C6Q3(int s, int& status) { Centre_Template(s, status); }

void Looping_Six_C5Q3(int s, int& status) { Centre_Template(s, status); }

void Looping_Six_C4Q3(int s, int& status) { Centre_Template(s, status); }

void Looping_Six_C3Q3(int s, int& status) {
    status = 0;
    Reserve(1, 3);
    double c[2];
    Tri_Centroid(XY_At(s + 2), XY_At(s + 4), XY_At(s), c, 2);
    const int nc = Add_Node(c);
    Add_Quad(Node_At(s + 1), Node_At(s + 2), nc, Node_At(s));
    Add_Quad(Node_At(s + 2), Node_At(s + 3), Node_At(s + 4), nc);
    Add_Quad(Node_At(s + 4), Node_At(s + 5), Node_At(s), nc);
    status = 1;
}

void Looping_Six_C4Q4(int s, int& status) {
    status = 0;
    Reserve(2, 4);
    double pa[2], pb[2];
    Vec_Mid_R8(XY_At(s + 1), XY_At(s + 4), pa, 2);
    Vec_Mid_R8(XY_At(s), XY_At(s + 3), pb, 2);
    const int na = Add_Node(pa);
    const int nb = Add_Node(pb);
    Two_Node_Quads(s, na, nb);
    status = 1;
}

void Looping_Six_C3Q4(int s, int& status) {
    status = 0;
    Reserve(2, 4);
    double pa[2], pb[2];
    if (std::fabs(Angle_At(s + 3) - Deg_To_Rad_R8(168.0)) <
        std::fabs(Angle_At(s + 4) - Deg_To_Rad_R8(168.0))) {
        Vec_Mid_R8(XY_At(s), XY_At(s + 3), pa, 2);
        Tri_Centroid(XY_At(s), XY_At(s + 2), XY_At(s + 3), pb, 2);
        Tri_Centroid(pb, XY_At(s + 3), pa, pb, 2);
    } else {
        // The mirror image of the placement above (s + k and s + 1 - k exchanged, A and B exchanged):
        // the same placement with A and B the other way round gives crossing quadrilaterals.
        Vec_Mid_R8(XY_At(s + 1), XY_At(s + 4), pb, 2);
        Tri_Centroid(XY_At(s + 1), XY_At(s + 4), XY_At(s + 5), pa, 2);
        Tri_Centroid(pa, XY_At(s + 4), pb, pa, 2);
    }
    const int na = Add_Node(pa);
    const int nb = Add_Node(pb);
    Two_Node_Quads(s, na, nb);
    status = 1;
}

void Looping_Six_C3Q5(int s, int& status) {
    status = 0;
    Reserve(3, 5);
    double pa[2], pb[2], pc[2];
    Tri_Centroid(XY_At(s), XY_At(s + 3), XY_At(s + 5), pa, 2);
    Tri_Centroid(XY_At(s + 1), XY_At(s + 4), XY_At(s + 5), pc, 2);
    Tri_Centroid(XY_At(s + 2), pc, pa, pb, 2);
    const int na = Add_Node(pa);
    const int nb = Add_Node(pb);
    const int nc = Add_Node(pc);
    Add_Quad(Node_At(s), Node_At(s + 1), na, Node_At(s + 5));
    Add_Quad(Node_At(s + 1), Node_At(s + 2), nb, na);
    Add_Quad(Node_At(s + 2), Node_At(s + 3), nc, nb);
    Add_Quad(Node_At(s + 3), Node_At(s + 4), Node_At(s + 5), nc);
    Add_Quad(Node_At(s + 5), na, nb, nc);
    status = 1;
}

void Looping_Six_C4Q2(int s, int& status) {
    status = 0;
    Reserve(0, 2);
    Add_Quad(Node_At(s), Node_At(s + 1), Node_At(s + 2), Node_At(s + 3));
    Add_Quad(Node_At(s + 3), Node_At(s + 4), Node_At(s + 5), Node_At(s));
    status = 1;
}

void Looping_Six_Best_Diagonal(int& status) {
    status = 0;
    int kept = 0;
    double best = HUGE_R8;
    const double right = PI_R8 / 2;
    for (int k = 1; k <= Looping.L2.nList / 2; ++k) {
        const double* p[6];
        for (int i = 0; i < 6; ++i) p[i] = XY_At(k + i);
        // Corner angles of (p0, p1, p2, p3) and (p3, p4, p5, p0), each as previous, corner, next.
        static const int corner[8][3] = {{3, 0, 1}, {0, 1, 2}, {1, 2, 3}, {2, 3, 0},
                                         {5, 0, 3}, {0, 3, 4}, {3, 4, 5}, {4, 5, 0}};
        double sum = 0.0, worst = 0.0;
        for (const auto& t : corner) {
            double angle = 0.0;
            Vertex_Angle(1, p[t[0]], p[t[1]], p[t[2]], angle);
            const double d = 2 * std::fabs(angle - right) / right;
            sum += d;
            if (d > worst) worst = d;
        }
        const double mean = sum * 0.125;
        const double score = mean + 0.3 * (worst - mean > 0 ? worst - mean : 0.0);
        if (score <= best) {
            best = score;
            kept = k;
        }
    }
    if (kept == 0) {
        Log_Write("nXYZ == 0");
        kept = 1;
    }
    Reserve(0, 2);
    const int k = kept;
    Add_Quad(Node_At(k), Node_At(k + 1), Node_At(k + 2), Node_At(k + 3));
    Add_Quad(Node_At(k), Node_At(k + 3), Node_At(k + 4), Node_At(k + 5));
    status = 1;
}

void Looping_Six_Template(int a, int b, int s, int& status) {
    status = 0;
    if (a == 6 && b == 3) {
        Looping_Six_C6Q3(s, status);
    } else if (a == 5 && b == 3) {
        Looping_Six_C5Q3(s, status);
    } else if (a == 4 && b == 3) {
        Looping_Six_C4Q3(s, status);
    } else if (a == 3 && b == 3) {
        Looping_Six_C3Q3(s, status);
    } else if (a == 4 && b == 4) {
        Looping_Six_C4Q4(s, status);
    } else if (a == 3 && b == 4) {
        Looping_Six_C3Q4(s, status);
    } else if (a == 3 && b == 5) {
        Looping_Six_C3Q5(s, status);
    } else if (a == 4 && b == 2) {
        Looping_Six_C4Q2(s, status);
    } else {
        Looping_Six_Best_Diagonal(status);
    }
}
