/*
 * Freezes the item counts of the bodies in PST and writes symmetry type words on workpiece and die
 * faces. Both marking passes share one face test and differ in how a corner node qualifies: by
 * condition codes or by its position against the plane. The mirror pass uses both results, the
 * kept counts as the source size of its copies and type words of 1000 or more to find faces it may
 * hide, so this work has to come before copies are appended.
 */
#include "post/q3dsrf_keep.h"

#include "base/plane.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_symmetry.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// With 500 nodes shown in 4 copies, nXYZ becomes 2000 while kXYZ stays 500, so mirroring again
// starts from 500. Called after mirroring, this would keep 2000 and the next pass would build
// 8000.
void Keep_Body_Counts(Model& m) {
    m.R1.kVal = m.R1.nVal;
    m.R2.kVal = m.R2.nVal;
    m.V3.kXYZ = m.V3.nXYZ;
    m.E2.kEdge = m.E2.nEdge;
    m.T3.kFace = m.T3.nFace;
    m.Q4.kFace = m.Q4.nFace;
    m.T4.kPoly = m.T4.nPoly;
    m.H8.kPoly = m.H8.nPoly;
}

void Keep_Array_Counts(Model_Array& bodies, std::int32_t count) {
    for (int i = 1; i <= std::min(count, bodies.Count()); ++i) Keep_Body_Counts(bodies(i));
}

// Gives 1000 + j to the faces of the group whose corners all pass `on` and whose normal looks away
// from the plane's normal (dot product at most -0.9).
template <int C, class On> void Keep_Mark_Faces(Model_Face_Group<C>& g, const double* normal, int j, On on) {
    for (int f = 1; f <= g.nFace; ++f) {
        bool all = true;
        for (int c = 1; c <= C && all; ++c) all = on(g.Face(C * (f - 1) + c));
        if (!all) continue;
        const double* n = g.Norm.At(3 * f - 2);
        // The plane normal points into the body, so a face lying on the plane gives about -1,
        // while a side wall that merely touches it gives about 0 and keeps its type.
        if (normal[0] * n[0] + normal[1] * n[1] + normal[2] * n[2] <= -0.9) g.Type(f) = 1000 + j;
    }
}

// Marks in `marks` (one per node, its own number or 0) the nodes of the body on the plane's signed
// side within 0.001 of the body's diagonal.
void Keep_Plane_Marks(const Model& b, const Plane& plane, std::vector<std::int32_t>& marks) {
    const double* r = b.Range;
    const double dx = r[1] - r[0], dy = r[3] - r[2], dz = r[5] - r[4];
    // A box of 30 x 40 x 0 has diagonal 50, so the tolerance is 0.05.
    const double tol = 0.001 * std::sqrt(dx * dx + dy * dy + dz * dz);
    marks.assign(static_cast<std::size_t>(b.V3.nXYZ), 0);
    for (int v = 1; v <= b.V3.nXYZ; ++v) {
        double s;
        Plane_Eval(b.V3.XYZ.At(3 * v - 2), plane, s);
        if (s <= tol) marks[v - 1] = v;
    }
}

// Marks the faces of body b on symmetry surface j by the plane test of its nodes.
void Keep_Mark_By_Plane(Model& b, int j, std::vector<std::int32_t>& marks) {
    Plane plane;
    double normal[3];
    // The counts are tested first because the node loop reads three coordinates per node.
    if (b.V3.nXYZ <= 0 || b.V3.XYZ.Count() < 3 * b.V3.nXYZ || !Q3DSRF_Symmetry_Plane(j, b, plane, normal))
        return;
    Keep_Plane_Marks(b, plane, marks);
    auto on = [&marks](std::int32_t v) {
        // A corner number outside the node list counts as off the plane, which leaves its face
        // unmarked.
        return v >= 1 && static_cast<std::size_t>(v) <= marks.size() && marks[v - 1] != 0;
    };
    Keep_Mark_Faces(b.T3, normal, j, on);
    Keep_Mark_Faces(b.Q4, normal, j, on);
}

} // namespace

void PST_Keep_Group_Counts(std::int32_t wpcs, std::int32_t dies, std::int32_t symmetry) {
    if (wpcs == 1) Keep_Array_Counts(PST.WPCS, PST.nWPCS);
    if (dies == 1) {
        Keep_Array_Counts(PST.UDIE, PST.nUDIE);
        Keep_Array_Counts(PST.LDIE, PST.nLDIE);
    }
    if (symmetry == 1) Keep_Array_Counts(PST.SYMM, PST.nSYMM);
}

void PST_Mark_WPCS_Symmetry_Faces() { PST_Mark_WPCS_Symmetry_Faces(Q3DSRF_Reader()); }

void PST_Mark_WPCS_Symmetry_Faces(Q3DSRF_Unit& unit) {
    const int surfaces = std::min(PST.nSYMM, PST.SYMM.Count());
    const int bodies = std::min(PST.nWPCS, PST.WPCS.Count());
    if (surfaces < 1 || bodies < 1 || Q3DSRF_Ring_On()) return;
    const std::int32_t n = unit.Head.NUMNP;
    if (n < 1) return;
    const std::int32_t current = PST.Step.Current;
    // A current index outside the step list is treated like step number 0: no codes are read and
    // the plane test decides.
    const bool initial =
        !(current >= 1 && current <= PST.Step.Step_Number.Count()) || PST.Step.Step_Number(current) == 0;
    std::vector<std::int32_t> codes;
    if (!initial && Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 14, 3 * std::int64_t{n},
                                      "W5(15) - W5(14) < NUMNP * 3", codes) != Q3DSRF_Section::Read)
        codes.clear(); // no codes: no node counts as constrained
    auto constrained = [&codes](std::int32_t v) {
        // Node 5 uses words 12 to 14, so 15 must be present; one code in 1..9999 among the three
        // is enough.
        if (v < 1 || 3 * static_cast<std::size_t>(v) > codes.size()) return false;
        for (int k = 0; k < 3; ++k) {
            const std::int32_t c = codes[3 * static_cast<std::size_t>(v - 1) + k];
            if (c > 0 && c < 10000) return true;
        }
        return false;
    };
    std::vector<std::int32_t> marks;
    // Surfaces run in ascending order, so a face on 1 and 3 gets 1001 first and ends as 1003.
    for (int j = 1; j <= surfaces; ++j)
        for (int i = 1; i <= bodies; ++i) {
            Model& b = PST.WPCS(i);
            Plane plane;
            double normal[3];
            if (initial) {
                Keep_Mark_By_Plane(b, j, marks);
            } else if (Q3DSRF_Symmetry_Plane(j, b, plane, normal)) {
                Keep_Mark_Faces(b.T3, normal, j, constrained);
                Keep_Mark_Faces(b.Q4, normal, j, constrained);
            }
        }
}

// Each die is judged by its own diagonal, so a smaller die gets a tighter tolerance.
void PST_Mark_Die_Symmetry_Faces() {
    const int surfaces = std::min(PST.nSYMM, PST.SYMM.Count());
    if (surfaces < 1 || PST.nUDIE < 1) return;
    std::vector<std::int32_t> marks;
    for (int j = 1; j <= surfaces; ++j) {
        for (int i = 1; i <= std::min(PST.nUDIE, PST.UDIE.Count()); ++i)
            Keep_Mark_By_Plane(PST.UDIE(i), j, marks);
        for (int i = 1; i <= std::min(PST.nLDIE, PST.LDIE.Count()); ++i)
            Keep_Mark_By_Plane(PST.LDIE(i), j, marks);
    }
}
