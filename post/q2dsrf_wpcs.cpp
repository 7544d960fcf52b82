/*
 * Turns the mesh sections of a 2-D step into the one workpiece body and its outline. The reader
 * fetches coordinates, connectivity, loop codes and fixed codes and hands them to the build, which
 * checks sizes and node numbers before it fills the body, derives the loops, snaps fixed nodes to
 * the axis and then runs the edge, extent and area passes. Both work on the global PST record, and
 * the reader fills the unit's buffers. An unusable mesh empties the body, while a coordinate that
 * is no finite number leaves the held one standing.
 */
#include "post/q2dsrf_wpcs.h"

#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q2dsrf_deformed.h"
#include "post/q2dsrf_dies.h"
#include "post/q2dsrf_models.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_values.h"
#include "post/result_coordinates.h"
#include "post/result_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Workpiece_Number(std::int64_t v) { return std::to_string(v); }

// Empties every workpiece body; no workpiece is left.
void Workpiece_Empty_All() {
    // The smaller of the two counts bounds the loop, so no record beyond those allocated is
    // touched.
    for (int i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) Result_Empty_Counts(PST.WPCS(i));
    PST.nWPCS = 0;
}

// Refuses the step's workpiece: the bodies emptied and the text shown once per file.
bool Workpiece_Refuse(Q2DSRF_Unit& unit, std::string text) {
    Workpiece_Empty_All();
    // The refusal goes into the unit first, because the message shown next is made from the unit.
    // The result is false in every case, so callers can return it directly.
    Q2DSRF_Refuse(unit, std::move(text));
    Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
    return false;
}

bool Workpiece_Unreadable(Q2DSRF_Unit& unit, std::int64_t n, std::int64_t e) {
    return Workpiece_Refuse(
        unit, Q2DSRF_Text(Q2DSRF_TEXT_WORKPIECE_UNREADABLE,
                          {Workpiece_Number(unit.Head.Step), Workpiece_Number(n), Workpiece_Number(e)}));
}

// Moves the nodes fixed in x onto the axis of an axisymmetric result shown with mirror copies, so
// that the swept copies close on the axis.
void Workpiece_Snap_To_Axis(Model& b, const std::vector<std::int32_t>& codes, std::int32_t copies) {
    // Needs Q4.nFace and V3.nXYZ already set: with either at 0 no node moves.
    if (PST.nMirror_Source <= 0 || b.Q4.nFace <= 0 || Model_Word_Low(PST.Mirror.On) == 0 || copies <= 1 ||
        Model_Word_High(PST.Kind) != 1)
        return;
    // Two codes per node, the first for x; an empty code list gives n = 0 and moves nothing.
    const int n = std::min<std::int64_t>(b.V3.nXYZ, static_cast<std::int64_t>(codes.size()) / 2);
    for (int i = 1; i <= n; ++i)
        if (b.V3.Type(i) != 0 && codes[2 * static_cast<std::size_t>(i - 1)] != 0) b.V3.XYZ(3 * i - 2) = 0.0;
}

// False (Fault set, naming the step, the workpiece and the node) when a coordinate of the n nodes is
// not a finite number.
bool Workpiece_Coordinates_Finite(Q2DSRF_Unit& unit, const std::vector<double>& xy, std::int64_t n) {
    const std::int64_t bad =
        Result_First_Non_Finite_Node(xy.data(), std::min<std::int64_t>(n, xy.size() / 2), 2);
    // Node numbers count from 1, so 0 can stand for "every coordinate is finite".
    if (bad == 0) return true;
    return Q2DSRF_Refuse(unit, Result_Node_Not_Finite_Text(unit.Head.Step, Result_Body_Name(0, 1), bad));
}

} // namespace

// Only reads and checks, filling unit.Reals but no body. The section length is tested first, so a
// section too short for n nodes is passed over here instead of being refused.
bool Q2DSRF_Step_Coordinates_Finite(Q2DSRF_Unit& unit) {
    const std::int32_t n = unit.Head.NUMNP;
    if (!Q3DSRF_Ring_On() && n > 0 && unit.Head.NUMEL > 0) {
        std::vector<double>& xy = unit.Reals;
        // A section that cannot be read is the workpiece reader's to tell.
        if (Q2DSRF_Section_Length(unit, Q2DSRF_Family::N, 1) >= 2 * std::int64_t{n} &&
            Q2DSRF_Read_Reals_At(unit, 101, 2 * std::int64_t{n}, xy) == Result_Section::Read &&
            !Workpiece_Coordinates_Finite(unit, xy, n))
            return false;
    }
    return Q2DSRF_Die_Coordinates_Finite(unit);
}

bool Q2DSRF_Build_Outline_Loops(Model& body, const std::int32_t* loop_codes, std::int32_t numnp,
                                std::int32_t& bad_node) {
    // The outline is emptied before any code is looked at, so each early return leaves the body
    // without loops.
    bad_node = 0;
    body.Line_Set.nSet = 0;
    body.Line_Point.nLinePt = 0;
    // With n = 0 none of the node loops run, so the divisions by n are never reached; the result
    // is one loop without entries.
    const std::int32_t n = std::max(numnp, 0);
    // Loop of each coded node; a code names at most as many loops as there are coded nodes, so nothing
    // sized by the codes grows beyond the mesh.
    std::int64_t coded = 0, loops = 1;
    std::int32_t highest = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t k = loop_codes[i];
        if (k < 0) {
            bad_node = i + 1;
            return false;
        }
        if (k == 0) continue;
        ++coded;
        // With 10 nodes, code 13 gives (13 - 1) / 10 + 1 = loop 2, and code 10 still gives loop 1.
        const std::int64_t L = (static_cast<std::int64_t>(k) - 1) / n + 1;
        if (L > loops) {
            loops = L;
            highest = i + 1;
        }
    }
    // Bounds the lists sized by loop number. With 10 nodes of which 3 are coded, code 35 names
    // loop 4, more than 3, and the node that carries it is returned as bad_node.
    if (loops > std::max<std::int64_t>(coded, 1)) {
        bad_node = highest;
        return false;
    }
    const int nL = static_cast<int>(loops);
    // Here loops count from 0 and positions from 1: with n = 10, code 13 is loop 1 at position 3,
    // and code 10 is loop 0 at position 10.
    auto loop_of = [n](std::int32_t k) { return static_cast<int>((static_cast<std::int64_t>(k) - 1) / n); };
    auto position_of = [n](std::int32_t k) {
        return static_cast<std::int32_t>(k - static_cast<std::int64_t>(k - 1) / n * n);
    };
    // Expected count of each loop, then the first node of each position 1..count.
    std::vector<std::int32_t> expected(static_cast<std::size_t>(nL), 0);
    for (std::int32_t i = 0; i < n; ++i)
        if (loop_codes[i] > 0) ++expected[loop_of(loop_codes[i])];
    std::vector<std::int64_t> start(static_cast<std::size_t>(nL) + 1, 0);
    // Running sums give each loop its own stretch of node_at: counts 4 and 3 make starts 0, 4, 7.
    for (int L = 0; L < nL; ++L) start[L + 1] = start[L] + expected[L];
    std::vector<std::int32_t> node_at(static_cast<std::size_t>(start[nL]), 0);
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t k = loop_codes[i];
        if (k <= 0) continue;
        const int L = loop_of(k);
        const std::int32_t p = position_of(k);
        // Without this test the slot would fall into the next loop's stretch or past the end.
        // Positions 1, 2 and 5 make a count of 3: position 5 is dropped, slot 3 stays 0, and the
        // log line reads 2 found, 3 expected.
        if (p > expected[L]) continue; // positions above the loop's count are never listed
        std::int32_t& slot = node_at[static_cast<std::size_t>(start[L] + p - 1)];
        // Nodes come in ascending order, so keeping the first one keeps the lowest number.
        if (slot == 0) slot = i + 1;
    }
    Model_Resize_Line_Set(body, nL);
    body.Line_Set.kSet = body.Line_Set.Set_Idx.Count();
    Model_Line_Point& lp = body.Line_Point;
    const int total = static_cast<int>(start[nL]);
    // The three point lists are used side by side, so the shortest decides whether they must grow.
    if (std::min({lp.Point_Vtx.Count(), lp.Point_Aux1.Count(), lp.Point_Aux2.Count()}) < total)
        Model_Resize_Line_Point(body, total);
    lp.kLinePt = lp.Point_Vtx.Count();
    int listed = 0;
    for (int L = 0; L < nL; ++L) {
        const int before = listed;
        for (std::int32_t c = expected[L]; c >= 1; --c) {
            const std::int32_t v = node_at[static_cast<std::size_t>(start[L] + c - 1)];
            if (v != 0) lp.Point_Vtx(++listed) = v;
        }
        if (listed - before != expected[L])
            Log_Write("nC /= NUMLP " + std::to_string(listed - before) + " " + std::to_string(expected[L]));
        // Each entry is the running end over all loops, so a loop starts one past the end of the
        // loop before it.
        body.Line_Set.Set_Idx(L + 1) = listed;
    }
    body.Line_Set.nSet = nL;
    lp.nLinePt = listed;
    // Runs after all ends are stored. Ends 4 and 7 give the ranges 1..4 and 5..7.
    for (int L = 0; L < nL; ++L)
        Q2DSRF_Mark_Corners(body, L == 0 ? 1 : body.Line_Set.Set_Idx(L) + 1, body.Line_Set.Set_Idx(L + 1));
    return true;
}

bool Q2DSRF_Build_Workpiece(const std::vector<double>& xy, const std::vector<std::int32_t>& conn,
                            const std::vector<std::int32_t>& loops, const std::vector<std::int32_t>& codes,
                            std::int32_t numnp, std::int32_t numel, Q2DSRF_Unit& unit) {
    PST.Step.Header_Count[0] = numnp;
    PST.Step.Header_Count[1] = numel;
    if (numnp == 0 || numel == 0) {
        Workpiece_Empty_All();
        return true;
    }
    const std::int64_t n = numnp, e = numel;
    const std::int32_t copies = Q2DSRF_Copy_Factor(PST.Mirror.WPCS);
    const std::int64_t most = std::numeric_limits<int>::max();
    // Computed in 64 bits, because list indices are int: three coordinates per node copy, and two
    // entries for each of the four edges per element copy. The counts are tested for negatives
    // before they are compared with the list sizes.
    if (n < 0 || e < 0 || static_cast<std::int64_t>(xy.size()) < 2 * n ||
        static_cast<std::int64_t>(conn.size()) < 4 * e || 3 * copies * n > most || 8 * copies * e > most)
        return Workpiece_Unreadable(unit, n, e);
    // A coordinate that is no finite number refuses the step: the bodies held stay as they are.
    if (!Workpiece_Coordinates_Finite(unit, xy, n)) {
        Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
        return false;
    }
    // All node numbers are checked before the body is filled, since they later serve as indices
    // into the node list. Entry j = 9 belongs to element 9 / 4 + 1 = 3.
    for (std::int64_t j = 0; j < 4 * e; ++j) {
        const std::int32_t v = conn[static_cast<std::size_t>(j)];
        if (v < 1 || v > n)
            return Workpiece_Refuse(
                unit, Q2DSRF_Text(Q2DSRF_TEXT_ELEMENT_NODE,
                                  {Workpiece_Number(unit.Head.Step), Workpiece_Number(j / 4 + 1),
                                   Workpiece_Number(v), Workpiece_Number(n)}));
    }
    PST.nWPCS = 1;
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.nWPCS = 1;
    Model& b = PST.WPCS(1);
    Result_Empty_Counts(b);
    b.Kind = MODEL_KIND_2D;
    b.Dim = 2;
    b.Layer_Exp = 0;
    b.Tag = 0;
    // Room is made for every mirror copy, but only the first numnp nodes and numel elements are
    // filled below.
    Result_Grow_Group(b, b.V3, static_cast<int>(copies * n), Model_Resize_V3);
    Result_Grow_Group(b, b.E2, static_cast<int>(4 * copies * e), Model_Resize_E2);
    Result_Grow_Group(b, b.Q4, static_cast<int>(copies * e), Model_Resize_Q4);
    for (int i = 1; i <= numnp; ++i) {
        b.V3.Type(i) = 1;
        // Node 2 takes xy[2] and xy[3] into XYZ(4) and XYZ(5); the lists of the body count from 1,
        // the vectors from 0.
        for (int c = 0; c < 2; ++c) b.V3.XYZ(3 * i - 2 + c) = xy[2 * static_cast<std::size_t>(i - 1) + c];
        b.V3.XYZ(3 * i) = 0.0;
    }
    for (int j = 1; j <= numel; ++j) {
        b.Q4.Type(j) = 1;
        std::copy(conn.begin() + 4 * static_cast<std::ptrdiff_t>(j - 1),
                  conn.begin() + 4 * static_cast<std::ptrdiff_t>(j), b.Q4.Face.At(4 * j - 3));
        // The normal is +z whichever way round the element's nodes run.
        b.Q4.Norm(3 * j - 2) = 0.0;
        b.Q4.Norm(3 * j - 1) = 0.0;
        b.Q4.Norm(3 * j) = 1.0;
    }
    b.V3.nXYZ = numnp; // the corner angles read the coordinates
    // The loop builder reads numnp codes without knowing the list's length, so a shorter list must
    // not reach it. A bad code is reported but does not end the build: the body goes on without an
    // outline.
    if (static_cast<std::int64_t>(loops.size()) >= n) {
        std::int32_t bad = 0;
        if (!Q2DSRF_Build_Outline_Loops(b, loops.data(), numnp, bad)) {
            Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_LOOP_CODE,
                                            {Workpiece_Number(unit.Head.Step), Workpiece_Number(bad),
                                             Workpiece_Number(loops[bad - 1])}));
            Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
        }
    }
    // Four per element, so a side shared by two elements counts twice here.
    b.E2.nEdge = 4 * numel;
    b.T3.nFace = 0;
    b.Q4.nFace = numel;
    b.T4.nPoly = b.H8.nPoly = 0;
    b.Line.nLine = 0;
    b.Measure_2 = 0.0;
    b.nMulti = b.nNull = b.nOpen = 0;
    Workpiece_Snap_To_Axis(b, codes, copies);
    // Comes before the edge, extent and area passes, so that these work on the body as this call
    // leaves it.
    Q2DSRF_Read_Deformed_Shape(unit);
    // The edge build marks the boundary edges and nodes.
    for (int i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) {
        Model& w = PST.WPCS(i);
        if (w.T3.nFace > 0)
            Q2DSRF_Build_T3_Edge_Faces(w);
        else if (w.Q4.nFace > 0)
            Q2DSRF_Build_Q4_Edge_Faces(w);
    }
    for (int i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) Q2DSRF_Model_Extent(PST.WPCS(i));
    for (int i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) Q2DSRF_Model_Area(PST.WPCS(i));
    return true;
}

void Q2DSRF_Read_Workpiece(Q2DSRF_Unit& unit) {
    // With the ring shown only the counts change; the bodies held are not emptied.
    if (Q3DSRF_Ring_On()) {
        PST.Step.Header_Count[0] = PST.Step.Header_Count[1] = 0;
        return;
    }
    const std::int32_t n = unit.Head.NUMNP, e = unit.Head.NUMEL;
    PST.Step.Header_Count[0] = n;
    PST.Step.Header_Count[1] = e;
    if (n == 0 || e == 0) {
        Workpiece_Empty_All();
        return;
    }
    if (n < 0 || e < 0) {
        Workpiece_Unreadable(unit, n, e);
        return;
    }
    std::vector<double>& xy = unit.Reals;
    std::vector<std::int32_t>& conn = unit.Words;
    const std::int32_t held[2] = {PST.Step.Header_Count[0], PST.Step.Header_Count[1]};
    // Coordinates go into unit.Reals and the connectivity into unit.Words, so both stay available
    // until the build.
    const Result_Section read_xy =
        Q2DSRF_Read_Reals(unit, Q2DSRF_Family::N, 1, 2 * std::int64_t{n}, "N(2) - N(1) < NUMNP * 2", xy);
    if (read_xy != Result_Section::Read) {
        // A short section has shown its own box.
        if (read_xy == Result_Section::Short)
            Workpiece_Empty_All();
        else
            Workpiece_Unreadable(unit, n, e);
        return;
    }
    // Stops before the connectivity is read and keeps the bodies held, unlike a section that
    // cannot be read, which empties them.
    if (!Workpiece_Coordinates_Finite(unit, xy, n)) {
        PST.Step.Header_Count[0] = held[0];
        PST.Step.Header_Count[1] = held[1];
        Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
        return;
    }
    if (Q2DSRF_Read_Words_At(unit, 503, 4 * std::int64_t{e}, conn) != Result_Section::Read) {
        Workpiece_Unreadable(unit, n, e);
        return;
    }
    // The codes read only from their own sections: a missing or short one (its box shown) leaves the
    // body without loops or without fixed nodes.
    std::vector<std::int32_t> loops, codes;
    // These go into lists of their own, because unit.Words still holds the connectivity the build
    // needs.
    const Result_Section read_loops =
        Q2DSRF_Read_Words(unit, Q2DSRF_Family::C, 2, n, "BC(3) - BC(2) < NUMNP", loops);
    const Result_Section read_codes =
        Q2DSRF_Read_Words(unit, Q2DSRF_Family::C, 1, 2 * std::int64_t{n}, "BC(2) - BC(1) < NUMNP * 2", codes);
    // Only a failed read refuses the step; any other result short of a full read just drops the
    // codes concerned.
    if (read_loops == Result_Section::Failed || read_codes == Result_Section::Failed) {
        Workpiece_Unreadable(unit, n, e);
        return;
    }
    // The build takes an empty list to mean no codes, so whatever an incomplete read left must be
    // cleared.
    if (read_loops != Result_Section::Read) loops.clear();
    if (read_codes != Result_Section::Read) codes.clear();
    // The result can be dropped, since the build reports its own refusals.
    Q2DSRF_Build_Workpiece(xy, conn, loops, codes, n, e, unit);
}
