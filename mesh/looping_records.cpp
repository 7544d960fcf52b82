/*
 * Defines the process-wide meshing records, which are groups of parallel lists, and clears,
 * resizes and fits them group by group. Each group has n-counts for the items in use and k-counts
 * for the capacity: clearing releases the lists and zeroes both, resizing changes list lengths
 * only, and fitting resizes to the n-counts. Looping_Load_Loop copies one loop from the shared SV
 * lists into the L2 work lists and grows those when needed.
 */
#include "mesh/looping_records.h"

#include <algorithm>
#include <climits>

#include "base/group_length.h"

WPCS_Record WPCS;
Looping_Record Looping;
Candidate_Record Candidate;
double Split_Angles[4] = {};
double Split_Areas[2] = {};

// The counts drop to 0 together with the lists, so that no count claims elements that are gone.
// The other group clears below keep the same pairing.
void WPCS_Clear_V2(WPCS_V2_Group& v2) {
    Array_Free_R8(v2.XY);
    Array_Free_I4(v2.Node);
    Array_Free_I4(v2.Edge);
    Array_Free_I4(v2.Type);
    Array_Free_I4(v2.Actv);
    Array_Free_I4(v2.Iter);
    Array_Free_I4(v2.Stay);
    Array_Free_I4(v2.Move);
    Array_Free_R8(v2.Curv);
    Array_Free_R8(v2.Size);
    Array_Free_R8(v2.Parm);
    v2.nXYZ = 0;
    v2.kXYZ = 0;
}

void WPCS_Clear_E2(WPCS_E2_Group& e2) {
    Array_Free_I4(e2.Edge);
    Array_Free_I4(e2.Type);
    Array_Free_I4(e2.Actv);
    Array_Free_R8(e2.Norm);
    Array_Free_R8(e2.Leng);
    Array_Free_R8(e2.Work);
    Array_Free_R8(e2.Lext);
    Array_Free_I4(e2.Curve);
    e2.nEdge = 0;
    e2.kEdge = 0;
}

void WPCS_Clear(WPCS_Record& wpcs) {
    WPCS_Clear_V2(wpcs.V2);
    WPCS_Clear_E2(wpcs.E2);
    wpcs.Area = 0;
    wpcs.Touch = 0;
    std::fill(std::begin(wpcs.Extra), std::end(wpcs.Extra), 0.0);
    std::fill(std::begin(wpcs.Flag), std::end(wpcs.Flag), std::uint8_t(0));
}

// XY, Node and Edge hold two values per vertex, the other lists one. A list added to the group has
// to be added here and in WPCS_Clear_V2, or it falls out of step with the rest.
void WPCS_Resize_V2(WPCS_Record& wpcs, int n) {
    WPCS_V2_Group& v2 = wpcs.V2;
    const int n2 = Group_Length(2, n);
    Array_Resize_R8(v2.XY, n2);
    Array_Resize_I4(v2.Node, n2);
    Array_Resize_I4(v2.Edge, n2);
    Array_Resize_I4(v2.Type, n);
    Array_Resize_I4(v2.Actv, n);
    Array_Resize_I4(v2.Iter, n);
    Array_Resize_I4(v2.Stay, n);
    Array_Resize_I4(v2.Move, n);
    Array_Resize_R8(v2.Curv, n);
    Array_Resize_R8(v2.Size, n);
    Array_Resize_R8(v2.Parm, n);
}

// Edge and Norm hold two values per edge, the other lists one.
void WPCS_Resize_E2(WPCS_E2_Group& e2, int n) {
    const int n2 = Group_Length(2, n);
    Array_Resize_I4(e2.Edge, n2);
    Array_Resize_I4(e2.Type, n);
    Array_Resize_I4(e2.Actv, n);
    Array_Resize_R8(e2.Norm, n2);
    Array_Resize_R8(e2.Leng, n);
    Array_Resize_R8(e2.Work, n);
    Array_Resize_R8(e2.Lext, n);
    Array_Resize_I4(e2.Curve, n);
}

// Entries stored beyond nXYZ or nEdge are cut off, so both counts have to be final before the
// call.
void WPCS_Fit(WPCS_Record& wpcs) {
    WPCS_Resize_V2(wpcs, wpcs.V2.nXYZ);
    WPCS_Resize_E2(wpcs.E2, wpcs.E2.nEdge);
}

void Looping_Clear_V2(Looping_V2_Group& v2) {
    Array_Free_R8(v2.XY);
    Array_Free_I4(v2.Edge);
    Array_Free_I4(v2.Face);
    Array_Free_I4(v2.Type);
    Array_Free_I4(v2.Move);
    Array_Free_I4(v2.Mark);
    Array_Free_I4(v2.Ideal);
    Array_Free_I4(v2.Valence);
    Array_Free_I4(v2.Work_I1);
    Array_Free_I4(v2.Work_I2);
    Array_Free_R8(v2.Angle);
    Array_Free_R8(v2.Size);
    Array_Free_R8(v2.Work_R1);
    Array_Free_R8(v2.Work_R2);
    v2.nXYZ = 0;
    v2.kXYZ = 0;
    v2.Flag_A = 0;
    v2.Flag_B = 0;
}

void Looping_Clear_E2(Looping_E2_Group& e2) {
    Array_Free_I4(e2.Edge);
    Array_Free_I4(e2.Face);
    Array_Free_I4(e2.Type);
    Array_Free_R8(e2.Leng);
    Array_Free_R8(e2.Lext);
    Array_Free_R8(e2.Work_R);
    Array_Free_I4(e2.Work_I);
    e2.nEdge = 0;
    e2.kEdge = 0;
    e2.Flag_A = 0;
    e2.Flag_B = 0;
}

void Looping_Clear_Q4(Looping_Q4_Group& q4) {
    Array_Free_I4(q4.Face);
    Array_Free_I4(q4.Edge);
    Array_Free_I4(q4.Type);
    Array_Free_R8(q4.Area);
    Array_Free_R8(q4.Angle);
    Array_Free_R8(q4.Aext);
    Array_Free_R8(q4.Aspect);
    q4.nFace = 0;
    q4.kFace = 0;
    q4.Flag_A = 0;
    q4.Flag_B = 0;
}

// SV has two pairs of counts: nLoop and kLoop for the table of loops, nList and kList for the
// entry lists that the loops share.
void Looping_Clear_SV(Looping_SV_Group& sv) {
    Array_Free_I4(sv.Loop);
    Array_Free_R8(sv.Box);
    Array_Free_R8(sv.Area);
    Array_Free_R8(sv.Angle);
    Array_Free_I4(sv.Node);
    sv.nLoop = 0;
    sv.kLoop = 0;
    sv.nList = 0;
    sv.kList = 0;
}

// Type, Box and Loop_Area keep their values; the next successful Looping_Load_Loop overwrites
// them.
void Looping_Clear_L2(Looping_L2_Group& l2) {
    Array_Free_R8(l2.Area);
    Array_Free_I4(l2.Node);
    Array_Free_I4(l2.Aux);
    l2.nList = 0;
    l2.kList = 0;
}

void Looping_Clear(Looping_Record& looping) {
    Looping_Clear_V2(looping.V2);
    Looping_Clear_E2(looping.E2);
    Looping_Clear_Q4(looping.Q4);
    LV_Clear(looping.LV);
    Looping_Clear_SV(looping.SV);
    Looping_Clear_L2(looping.L2);
    std::fill(std::begin(looping.Extra), std::end(looping.Extra), 0.0);
    // Candidate is the global record and not part of the argument, so clearing any Looping_Record
    // empties it too.
    Candidate_Clear(Candidate);
}

// Edge takes one value per vertex here, against two in WPCS_Resize_V2 and Candidate_Resize_V2.
void Looping_Resize_V2(Looping_Record& looping, int n) {
    Looping_V2_Group& v2 = looping.V2;
    Array_Resize_R8(v2.XY, Group_Length(2, n));
    Array_Resize_I4(v2.Edge, n);
    Array_Resize_I4(v2.Face, n);
    Array_Resize_I4(v2.Type, n);
    Array_Resize_I4(v2.Move, n);
    Array_Resize_I4(v2.Mark, n);
    Array_Resize_I4(v2.Ideal, n);
    Array_Resize_I4(v2.Valence, n);
    Array_Resize_I4(v2.Work_I1, n);
    Array_Resize_I4(v2.Work_I2, n);
    Array_Resize_R8(v2.Angle, n);
    Array_Resize_R8(v2.Size, n);
    Array_Resize_R8(v2.Work_R1, n);
    Array_Resize_R8(v2.Work_R2, n);
}

void Looping_Resize_E2(Looping_E2_Group& e2, int n) {
    const int n2 = Group_Length(2, n);
    Array_Resize_I4(e2.Edge, n2);
    Array_Resize_I4(e2.Face, n2);
    Array_Resize_I4(e2.Type, n);
    Array_Resize_R8(e2.Leng, n);
    Array_Resize_R8(e2.Lext, n);
    Array_Resize_R8(e2.Work_R, n);
    Array_Resize_I4(e2.Work_I, n);
}

// Face, Edge and Angle hold four values per quadrilateral, the other lists one.
void Looping_Resize_Q4(Looping_Q4_Group& q4, int n) {
    const int n4 = Group_Length(4, n);
    Array_Resize_I4(q4.Face, n4);
    Array_Resize_I4(q4.Edge, n4);
    Array_Resize_I4(q4.Type, n);
    Array_Resize_R8(q4.Area, n);
    Array_Resize_R8(q4.Angle, n4);
    Array_Resize_R8(q4.Aext, n);
    Array_Resize_R8(q4.Aspect, n);
}

// n counts loops, with three Loop values and four Box values each. m counts entries and is passed
// separately, because the number of entries differs from loop to loop.
void Looping_Resize_SV(Looping_SV_Group& sv, int n, int m) {
    Array_Resize_I4(sv.Loop, Group_Length(3, n));
    Array_Resize_R8(sv.Box, Group_Length(4, n));
    Array_Resize_R8(sv.Area, n);
    Array_Resize_R8(sv.Angle, m);
    Array_Resize_I4(sv.Node, m);
}

// Takes the larger of need plus a reserve and one and a half times the old capacity, so that
// repeated growth reallocates rarely. Capacity 1000, need 1001 and extra 100 give max(1101, 1500)
// = 1500. The sums are 64-bit because either can pass the int range.
int Looping_Grown_Capacity(int capacity, int need, int extra) {
    // Up to this limit a list with four values per item still has a length that fits an int: 4 *
    // 536870911 = 2147483644.
    const std::int64_t most = INT_MAX / 4;
    const std::int64_t grown =
        std::max(std::int64_t(need) + std::max(extra, 0), std::int64_t(capacity) + std::max(capacity, 0) / 2);
    // A need above the limit wins over it, so the result is never less than need.
    return static_cast<int>(std::min(grown, std::max(most, std::int64_t(need))));
}

void Looping_Resize_L2(Looping_L2_Group& l2, int n) {
    Array_Resize_R8(l2.Area, n);
    Array_Resize_I4(l2.Node, n);
    Array_Resize_I4(l2.Aux, n);
}

// LV, SV and L2 are not fitted and keep their lengths.
void Looping_Fit(Looping_Record& looping) {
    Looping_Resize_V2(looping, looping.V2.nXYZ);
    Looping_Resize_E2(looping.E2, looping.E2.nEdge);
    Looping_Resize_Q4(looping.Q4, looping.Q4.nFace);
}

// Each loop has three values in sv.Loop: its type, the position of its first entry and its number
// of entries. For c = 2 they lie at 4, 5 and 6, and the box at 5 to 8.
void Looping_Load_Loop(const Looping_SV_Group& sv, int c, Looping_L2_Group& l2) {
    // The products are 64-bit so that a large c cannot overflow and pass the test. A rejected loop
    // changes nList alone; the other fields of l2 stay as they were.
    if (c < 1 || static_cast<std::int64_t>(3) * c > sv.Loop.Count() ||
        static_cast<std::int64_t>(4) * c > sv.Box.Count() || c > sv.Area.Count()) {
        l2.nList = 0;
        return;
    }
    const int h = sv.Loop(3 * c - 2);
    const int s = sv.Loop(3 * c - 1);
    const int d = std::max(sv.Loop(3 * c), 0);
    // Entries s to s + d - 1 must lie inside both lists: s = 3 and d = 5 need lengths of at least
    // 7. An empty loop reads no entries, so its start is not checked.
    if (d > 0 &&
        (s < 1 || static_cast<std::int64_t>(s) + d - 1 > std::min(sv.Angle.Count(), sv.Node.Count()))) {
        l2.nList = 0;
        return;
    }
    // Grows when the loop exceeds the capacity, or the lists are shorter than the capacity claims.
    if (d > l2.kList || d > std::min({l2.Area.Count(), l2.Node.Count(), l2.Aux.Count()})) {
        // The 1000 spare entries let somewhat longer loops reuse the lists: a first loop of 200
        // entries gives a capacity of 1200.
        const int k = static_cast<int>(std::min<std::int64_t>(std::int64_t(d) + 1000, INT_MAX));
        Looping_Resize_L2(l2, k);
        l2.kList = k;
    }
    l2.nList = d;
    l2.Type = h;
    for (int i = 0; i < 4; ++i) l2.Box[i] = sv.Box(4 * c - 3 + i);
    l2.Loop_Area = sv.Area(c);
    // The Angle values of SV go into the Area list of L2, while the area of the loop itself is in
    // Loop_Area. Aux is sized along with these lists but not filled here.
    for (int i = 1; i <= d; ++i) {
        l2.Area(i) = sv.Angle(s + i - 1);
        l2.Node(i) = sv.Node(s + i - 1);
    }
}

void LV_Clear(LV_Record& lv) {
    Array_Free_I4(lv.Node);
    Array_Free_I4(lv.Edge);
    Array_Free_I4(lv.Face);
    Array_Free_I4(lv.Type);
    Array_Free_R8(lv.Leng);
    Array_Free_R8(lv.Angle);
    Array_Free_R8(lv.Area);
    Array_Free_I4(lv.Side);
    Array_Free_R8(lv.Lext);
    Array_Free_R8(lv.Aext);
    Array_Free_R8(lv.Aspect);
    Array_Free_R8(lv.Work1);
    Array_Free_R8(lv.Work2);
    Array_Free_R8(lv.Work3);
    lv.nList = 0;
    lv.kList = 0;
    lv.Open = 0;
}

// Node and Side hold two values per entry, the other lists one.
void LV_Resize(LV_Record& lv, int n) {
    const int n2 = Group_Length(2, n);
    Array_Resize_I4(lv.Node, n2);
    Array_Resize_I4(lv.Edge, n);
    Array_Resize_I4(lv.Face, n);
    Array_Resize_I4(lv.Type, n);
    Array_Resize_R8(lv.Leng, n);
    Array_Resize_R8(lv.Angle, n);
    Array_Resize_R8(lv.Area, n);
    Array_Resize_I4(lv.Side, n2);
    Array_Resize_R8(lv.Lext, n);
    Array_Resize_R8(lv.Aext, n);
    Array_Resize_R8(lv.Aspect, n);
    Array_Resize_R8(lv.Work1, n);
    Array_Resize_R8(lv.Work2, n);
    Array_Resize_R8(lv.Work3, n);
}

void Candidate_Clear_V2(Candidate_V2_Group& v2) {
    Array_Free_R8(v2.XY);
    Array_Free_I4(v2.Node);
    Array_Free_I4(v2.Edge);
    Array_Free_R8(v2.Size);
    Array_Free_I4(v2.Type);
    Array_Free_I4(v2.Active);
    Array_Free_I4(v2.Count);
    v2.nXYZ = 0;
    v2.kXYZ = 0;
}

void Candidate_Clear_E2(Candidate_E2_Group& e2) {
    Array_Free_I4(e2.Edge);
    Array_Free_R8(e2.Leng);
    Array_Free_R8(e2.Lext);
    Array_Free_I4(e2.Type);
    e2.nEdge = 0;
    e2.kEdge = 0;
}

// Also runs as the last step of Looping_Clear, so candidates do not outlast a clearing of the
// looping record.
void Candidate_Clear(Candidate_Record& candidate) {
    Candidate_Clear_V2(candidate.V2);
    Candidate_Clear_E2(candidate.E2);
}

void Candidate_Resize_V2(Candidate_Record& candidate, int n) {
    Candidate_V2_Group& v2 = candidate.V2;
    const int n2 = Group_Length(2, n);
    Array_Resize_R8(v2.XY, n2);
    Array_Resize_I4(v2.Node, n2);
    Array_Resize_I4(v2.Edge, n2);
    Array_Resize_R8(v2.Size, n);
    Array_Resize_I4(v2.Type, n);
    Array_Resize_I4(v2.Active, n);
    Array_Resize_I4(v2.Count, n);
}

void Candidate_Resize_E2(Candidate_E2_Group& e2, int n) {
    Array_Resize_I4(e2.Edge, Group_Length(2, n));
    Array_Resize_R8(e2.Leng, n);
    Array_Resize_R8(e2.Lext, n);
    Array_Resize_I4(e2.Type, n);
}

// As in WPCS_Fit, the counts decide what is kept, so they have to be final first.
void Candidate_Fit(Candidate_Record& candidate) {
    Candidate_Resize_V2(candidate, candidate.V2.nXYZ);
    Candidate_Resize_E2(candidate.E2, candidate.E2.nEdge);
}
