/*
 * Turns the measures stored on quadrilaterals and edges into smoothing flags on their nodes.
 * Laplace_Q4_Mark_Nodes picks the passes by mode; each pass grades one element at a time and sends
 * a write kind through Mark_Quad or straight to Looping_Marking_Mark. The passes read Angle, Aext,
 * Aspect and Lext as they stand, so Extent_Edge and Extent_Area must have run on the current
 * positions. Pass order matters, because a later Flag_Set replaces an earlier counter.
 */
#include "mesh/quad/looping_marking.h"

#include <algorithm>
#include <cmath>

#include "base/array_ops.h"
#include "base/vector.h"
#include "mesh/looping_records.h"

namespace {

// How a node's flags are written: Cap keeps Move and lowers a positive counter to 0; Flag_Cap also
// sets Move; Flag_Set sets Move and replaces the counter.
enum class Looping_Marking_Write { Cap, Flag_Cap, Flag_Set };

void Looping_Marking_Mark(int n, Looping_Marking_Write w, int value) {
    if (n < 1 || n > Looping.V2.nXYZ) return;
    if (w != Looping_Marking_Write::Cap) Looping.V2.Move(n) = 1;
    if (w == Looping_Marking_Write::Flag_Set) {
        Looping.V2.Mark(n) = value;
    } else {
        // A counter of 3 becomes 0 here, while -2 stays -2, so free moves already granted survive
        // a milder verdict.
        Looping.V2.Mark(n) = std::min(Looping.V2.Mark(n), 0);
    }
}

void Mark_Quad(int q, Looping_Marking_Write w, int value = 0) {
    for (int k = 4 * q - 3; k <= 4 * q; ++k) Looping_Marking_Mark(Looping.Q4.Face(k), w, value);
}

// Graded size tiers of a normalised length or area: outside [0.5, 2] sets the counter to -1,
// outside [1/sqrt(2), sqrt(2)] flags and caps, else only caps.
void Size_Tier(double d, Looping_Marking_Write& w, int& value) {
    // With d = 0.4 the counter is set to -1, with 0.6 the node is flagged and capped, with 1.2
    // only capped. value is written in the outer tier alone, so callers start it at 0.
    if (d < 0.5 || d > 2.0) {
        w = Looping_Marking_Write::Flag_Set;
        value = -1;
    } else if (d < 1.0 / std::sqrt(2.0) || d > std::sqrt(2.0)) {
        w = Looping_Marking_Write::Flag_Cap;
    } else {
        w = Looping_Marking_Write::Cap;
    }
}

void Shape_Pass(int mode) {
    const double limit = mode == 0 ? 0.8 : 0.9;
    const double deg0 = Deg_To_Rad_R8(0.0), deg180 = Deg_To_Rad_R8(180.0);
    const double deg30 = Deg_To_Rad_R8(30.0), deg150 = Deg_To_Rad_R8(150.0);
    const double deg60 = Deg_To_Rad_R8(60.0), deg120 = Deg_To_Rad_R8(120.0);
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        if (Looping.Q4.Aspect(q) < limit) {
            Mark_Quad(q, Looping_Marking_Write::Flag_Cap);
        } else {
            Looping_Marking_Write w;
            int value = 0;
            Size_Tier(Looping.Q4.Aext(q), w, value);
            // A plain cap needs no write here, since the angle chain below ends in at least a cap
            // for the same nodes.
            if (w != Looping_Marking_Write::Cap) Mark_Quad(q, w, value);
        }
        double amin = Looping.Q4.Angle(4 * q - 3), amax = amin;
        for (int k = 4 * q - 2; k <= 4 * q; ++k) {
            amin = std::min(amin, Looping.Q4.Angle(k));
            amax = std::max(amax, Looping.Q4.Angle(k));
        }
        // This runs after the size tier, so its Flag_Set wins: a reflex corner leaves -2 even
        // where the area had just given -1. In mode 1 a smallest angle of 25 degrees skips the
        // middle tier and is only flagged and capped, where mode 0 sets -1.
        if (amin < deg0 || amax > deg180) {
            Mark_Quad(q, Looping_Marking_Write::Flag_Set, -2);
        } else if (mode == 0 && (amin < deg30 || amax > deg150)) {
            Mark_Quad(q, Looping_Marking_Write::Flag_Set, -1);
        } else if (amin < deg60 || amax > deg120) {
            Mark_Quad(q, Looping_Marking_Write::Flag_Cap);
        } else {
            Mark_Quad(q, Looping_Marking_Write::Cap);
        }
    }
}

void Edge_Pass() {
    for (int e = 1; e <= Looping.E2.nEdge; ++e) {
        if (Looping.E2.Type(e) < 0) continue;
        Looping_Marking_Write w;
        int value = 0;
        Size_Tier(Looping.E2.Lext(e), w, value);
        Looping_Marking_Mark(Looping.E2.Edge(2 * e - 1), w, value);
        Looping_Marking_Mark(Looping.E2.Edge(2 * e), w, value);
    }
}

// Quadrilaterals whose longest edge is far longer than their shortest, in normalised lengths.
void Ratio_Pass() {
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        double lmin = Looping.E2.Lext(Looping.Q4.Edge(4 * q - 3)), lmax = lmin;
        for (int k = 4 * q - 2; k <= 4 * q; ++k) {
            const double l = Looping.E2.Lext(Looping.Q4.Edge(k));
            lmin = std::min(lmin, l);
            lmax = std::max(lmax, l);
        }
        // The ratio is tested by multiplication, so a zero shortest length divides nothing: a
        // range of 0 to 0.5 falls in the outer tier, four zeros give a cap.
        if (lmax > 2.0 * lmin) {
            Mark_Quad(q, Looping_Marking_Write::Flag_Set, -1);
        } else if (lmax > std::sqrt(2.0) * lmin) {
            Mark_Quad(q, Looping_Marking_Write::Flag_Cap);
        } else {
            Mark_Quad(q, Looping_Marking_Write::Cap);
        }
    }
}

} // namespace

void Laplace_Q4_Mark_Nodes(int mode) {
    if (mode == 0 || mode == 1) {
        Shape_Pass(mode);
        Edge_Pass();
        Ratio_Pass();
    } else if (mode == 2) {
        if (Looping.V2.nXYZ > 0) {
            Array_Fill_I4(0, Looping.V2.Move.At(1), Looping.V2.nXYZ);
            Array_Fill_I4(0, Looping.V2.Mark.At(1), Looping.V2.nXYZ);
        }
        Ratio_Pass();
    }
}
