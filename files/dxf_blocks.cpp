/*
 * Turns the INSERT entities of a DXF drawing into placed copies of their blocks' entities,
 * appended to the shared DXF record. Indexing notes where each block definition starts, and
 * reading an INSERT only stores its name and ten values. Expansion then looks the block up by
 * name, reads its content on first use, places it, and descends into nested inserts with the
 * placements composed. Content is read through that same record as scratch space, so the record's
 * counts are put back before anything is placed. The index must exist before expansion starts, and
 * a negative row signals failure from one function to the next.
 */
#include "files/dxf_blocks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/vector.h"
#include "files/dxf_text_code.h"
#include "files/formatted_file.h"
#include "model/dxf/entity_2d.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/memory_status.h"

// The entities of one block definition as read from the file, numbered from 1 within the block.
struct DXF_Block_Content {
    std::vector<double> Points;  // 3 values per point
    std::vector<double> Lines;   // 6 per line
    std::vector<double> Arcs;    // 9 per arc
    std::vector<double> Circles; // 9 per circle
    // Closed polylines: members as in the record (block line and arc numbers), first member (from 1)
    // and member count per polyline.
    std::vector<double> Member;
    // Runs parallel to Member: 2 marks a line number, 3 an arc number. A negative arc entry means
    // the polyline travels that arc against its own direction.
    std::vector<std::uint8_t> Member_Kind;
    std::vector<std::int32_t> First, Count;
    struct Spline {
        std::uint8_t Flags, nDeg;
        std::int16_t nCPS, nKnt, nFit, nWgt;
        std::size_t First; // position of its first value in Spline_Data (from 0)
    };
    std::vector<Spline> Splines;
    // Each spline's values lie together: control points first, 3 values each, then nKnt + nWgt
    // values that a placement copies unchanged.
    std::vector<double> Spline_Data;
    struct Insert {
        std::string Name;
        double Values[DXF_Insert_Stride];
    };
    std::vector<Insert> Inserts;
};

namespace {

// Bounds the size of Expansion::Open. With 32 blocks already open, one more nested insert is
// refused with a warning while the rest of the expansion goes on.
constexpr int MAX_DEPTH = 32;
// What the block copies of one drawing cost through the import, for the expansion bound: every placed
// value (coordinate, angle, member, spline datum) is one double of the record; every closed loop and
// every circle placed becomes a profile of its own, whose record with its outline and triangles takes
// some two kilobytes.
constexpr std::int64_t BYTES_PER_VALUE = 8;
constexpr std::int64_t BYTES_PER_LOOP = 2048;
// Relative tolerance within which a placement counts as keeping circles round.
constexpr double ROUND = 1e-6;

// The record's counts, to know what a block's entities added and to take them back.
struct Counts {
    // Holds counts only. Array capacity is not part of it, so memory grown while a block is read
    // stays with the record for later use.
    std::int32_t nPoint, nLine, nArc, nCircle, nPLine, nMember, nSpline, nData, nInsert;
};

// The initialisers are positional, so their order must stay that of the fields in Counts.
Counts Take_Counts() {
    return {DXF.Point.nPoint,  DXF.Line.nLine,     DXF.Arc.nArc,     DXF.Circle.nCircle, DXF.PLine.nPLine,
            DXF.PLine.nMember, DXF.Spline.nSpline, DXF.Spline.nData, DXF.Insert.nInsert};
}

// Values beyond the restored counts remain in the arrays and are overwritten by the next append.
// Whatever is still wanted has to be copied out before this call.
void Restore_Counts(const Counts& c) {
    DXF.Point.nPoint = c.nPoint;
    DXF.Line.nLine = c.nLine;
    DXF.Arc.nArc = c.nArc;
    DXF.Circle.nCircle = c.nCircle;
    DXF.PLine.nPLine = c.nPLine;
    DXF.PLine.nMember = c.nMember;
    DXF.Spline.nSpline = c.nSpline;
    DXF.Spline.nData = c.nData;
    DXF.Insert.nInsert = c.nInsert;
}

// Takes the half-open range from..to, counted from 0; equal bounds give an empty vector.
template <class T> std::vector<T> Range_Of(const T* data, std::int64_t from, std::int64_t to) {
    return std::vector<T>(data + from, data + to);
}

// The block's entities, read with the ordinary entity readers into the record and moved from there.
// False (row negative) when a line could not be read.
bool Read_Content(DXF_File& file, const DXF_Block_Def& def, std::int32_t& row, DXF_Block_Content& c) {
    // A block is read in the middle of an expansion, so the reading position is borrowed. Next
    // goes back on success and on failure, but row goes back only on success, because its negative
    // value carries the failure to the callers.
    const std::size_t saved_next = file.Next;
    const std::int32_t saved_row = row;
    file.Next = def.First_Line;
    row = static_cast<std::int32_t>(def.First_Line);
    const Counts from = Take_Counts();
    std::string text;
    for (;;) {
        std::int32_t code = 0;
        // Leaving the loop here with row not negative counts as the end of the block and keeps
        // what was read. A negative row alone means failure.
        if (!DXF_Read_Code(file, code, row)) break;
        if (!DXF_Read_Line(file, text, row)) break;
        // Groups that do not start an entity are passed over, so entity kinds not listed below are
        // skipped up to their next code 0.
        if (code != 0) continue;
        if (DXF_Starts(text, "ENDBLK") || DXF_Starts(text, "ENDSEC") || DXF_Starts(text, "EOF")) break;
        const std::string_view word = DXF_Trim(text);
        const DXF_Item_Scope item(file, DXF_TEXT_ITEM_BLOCK_ENTITY, std::string(word), def.Name);
        if (word == "POINT")
            DXF_Entity_Point(file, text, row, "R");
        else if (word == "LINE")
            DXF_Entity_Line(file, text, row, "R");
        else if (word == "ARC")
            DXF_Entity_Arc(file, text, row, "R");
        else if (word == "CIRCLE")
            DXF_Entity_Circle(file, text, row, "R");
        else if (word == "POLYLINE")
            DXF_Entity_Polyline(file, text, row);
        else if (word == "LWPOLYLINE")
            DXF_Entity_LWPolyline(file, text, row);
        else if (word == "SPLINE")
            DXF_Entity_Spline(file, text, row);
        else if (word == "INSERT")
            DXF_Read_Insert(file, text, row);
        if (row < 0) break;
    }
    const bool ok = row >= 0;
    if (ok) {
        // The counts serve as zero-based bounds: with 4 lines before the block and 6 after it, the
        // values 24 to 35 are copied. This has to happen before Restore_Counts.
        c.Points = Range_Of(DXF.Point.Data.Data(), 3LL * from.nPoint, 3LL * DXF.Point.nPoint);
        c.Lines = Range_Of(DXF.Line.Data.Data(), 6LL * from.nLine, 6LL * DXF.Line.nLine);
        c.Arcs = Range_Of(DXF.Arc.Data.Data(), 9LL * from.nArc, 9LL * DXF.Arc.nArc);
        c.Circles = Range_Of(DXF.Circle.Data.Data(), 9LL * from.nCircle, 9LL * DXF.Circle.nCircle);
        const DXF_PLine_Group& p = DXF.PLine;
        for (std::int32_t m = from.nMember + 1; m <= p.nMember; ++m) {
            const double v = p.Member(m);
            const double base = p.Member_Kind(m) == 2 ? from.nLine : from.nArc;
            c.Member.push_back(v > 0 ? v - base : v + base);
            c.Member_Kind.push_back(p.Member_Kind(m));
        }
        for (std::int32_t i = from.nPLine + 1; i <= p.nPLine; ++i) {
            // Stays numbered from 1: with 20 members before the block, a first member of 21
            // becomes 1.
            c.First.push_back(p.First_Member(i) - from.nMember);
            c.Count.push_back(p.Member_Count(i));
        }
        const DXF_Spline_Group& s = DXF.Spline;
        for (std::int32_t i = from.nSpline + 1; i <= s.nSpline; ++i)
            c.Splines.push_back({s.Flags(i), s.nDeg(i), s.nCPS(i), s.nKnt(i), s.nFit(i), s.nWgt(i),
                                 static_cast<std::size_t>(s.First_Data(i) - 1 - from.nData)});
        c.Spline_Data = Range_Of(s.Data.Data(), from.nData, s.nData);
        for (std::int32_t i = from.nInsert + 1; i <= DXF.Insert.nInsert; ++i) {
            DXF_Block_Content::Insert insert;
            insert.Name = std::string(DXF.Insert.Block_Name(i).View());
            for (int k = 0; k < DXF_Insert_Stride; ++k)
                insert.Values[k] = DXF.Insert.Data(DXF_Insert_Stride * (i - 1) + 1 + k);
            c.Inserts.push_back(std::move(insert));
        }
    }
    // Runs after a failure too, so a half-read block leaves no entities in the record.
    Restore_Counts(from);
    file.Next = saved_next;
    if (ok) row = saved_row;
    return ok;
}

// An affine placement: x -> L x + T (L by rows).
struct Affine {
    double L[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double T[3] = {0, 0, 0};

    // Collects the result in r first, so that v and out may be the same array. Place_Content
    // relies on this when it maps control points in place.
    void Linear(const double* v, double* out) const {
        double r[3];
        for (int i = 0; i < 3; ++i) r[i] = L[3 * i] * v[0] + L[3 * i + 1] * v[1] + L[3 * i + 2] * v[2];
        out[0] = r[0], out[1] = r[1], out[2] = r[2];
    }
    // For positions. Directions and axis vectors go through Linear, since the translation must not
    // act on them.
    void Point(const double* p, double* out) const {
        Linear(p, out);
        for (int i = 0; i < 3; ++i) out[i] += T[i];
    }
    // this after inner: x -> this(inner(x)).
    Affine After(const Affine& inner) const {
        // The linear parts multiply as this->L times inner.L, and the inner translation is itself
        // mapped by the outer placement. Swapping the two operands would give a different
        // placement.
        Affine a;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                a.L[3 * i + j] =
                    L[3 * i] * inner.L[j] + L[3 * i + 1] * inner.L[3 + j] + L[3 * i + 2] * inner.L[6 + j];
        Point(inner.T, a.T);
        return a;
    }
};

// v holds the insertion point (0-2), the scales (3-5), the rotation in degrees (6) and the
// extrusion (7-9), in the order DXF_Read_Insert stores them. Example with extrusion +z: insertion
// point (10,0,0), scales 2, rotation 90, base (1,0,0). L maps the base to (0,2,0), T becomes
// (10,-2,0), and so the base lands on (10,0,0).
Affine Insert_Placement(const double* v, const double* base) {
    double s[3];
    // A scale of practically zero counts as 1. DXF_Read_Insert leaves 0 where the file gives no
    // scale, so this is also the default. Negative scales pass through and mirror the block.
    for (int i = 0; i < 3; ++i) s[i] = std::fabs(v[3 + i]) < EPS_R8 ? 1.0 : v[3 + i];
    double n[3] = {v[7], v[8], v[9]}, u[3];
    int ok = 0;
    Vec_Unit_R8(n, u, ok, 3);
    // An extrusion that cannot be normalised, such as a zero vector, falls back to +z.
    if (ok != 1) u[0] = 0, u[1] = 0, u[2] = 1;
    double ocs[9]; // columns Ax, Ay, N
    DXF_Arbitrary_Axis(u, ocs);
    const double angle = Deg_To_Rad_R8(v[6]);
    const double c = std::cos(angle), sn = std::sin(angle);
    // R diag(s) by rows.
    const double rs[9] = {c * s[0], -sn * s[1], 0, sn * s[0], c * s[1], 0, 0, 0, s[2]};
    Affine a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a.L[3 * i + j] = ocs[i] * rs[j] + ocs[3 + i] * rs[3 + j] + ocs[6 + i] * rs[6 + j];
    // T = OCS P - L B.
    double lb[3];
    // Subtracting the mapped base point makes the block's base, not its origin, land on the
    // insertion point.
    a.Linear(base, lb);
    for (int i = 0; i < 3; ++i) a.T[i] = ocs[i] * v[0] + ocs[3 + i] * v[1] + ocs[6 + i] * v[2] - lb[i];
    return a;
}

double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double Dxf_Blocks_Length(const double* a) { return std::sqrt(Dot(a, a)); }

std::int32_t Append_Line(const double* start, const double* end) {
    Entity_Line_Group& g = DXF.Line;
    const std::int32_t n = g.nLine + 1;
    if (n > g.Used.Count()) DXF_Resize_Line(g, DXF_Grown_Capacity(n, g.Used.Count()));
    g.nLine = n;
    double* v = g.Data.At(6 * n - 5);
    for (int k = 0; k < 3; ++k) v[k] = start[k], v[3 + k] = end[k];
    return n;
}

// What became of one block arc or circle under a placement.
struct Placed_Curve {
    std::int32_t Entity = 0; // the arc (or circle) stored, 0 when it became lines
    bool Flipped = false;    // stored from the image of its end: a member's travel sign turns
    std::int32_t First = 0;  // else its first chord line
    std::int32_t Chords = 0; // and the number of chords, in the curve's own direction of travel
};

// Appends a placed arc or circle record.
void Store_Curve(const double* record, bool circle, Placed_Curve& out) {
    // Both records have nine values: centre in object coordinates (0-2), radius (3), start and end
    // angle in radians (4-5), extrusion (6-8). Curve i begins at position 9i-8, so curve 2 fills
    // 10 to 18.
    if (circle) {
        Entity_Circle_Group& g = DXF.Circle;
        const std::int32_t i = g.nCircle + 1;
        if (i > g.Used.Count()) DXF_Resize_Circle(g, DXF_Grown_Capacity(i, g.Used.Count()));
        g.nCircle = i;
        for (int k = 0; k < 9; ++k) g.Data(9 * i - 8 + k) = record[k];
        out.Entity = i;
    } else {
        Entity_Arc_Group& g = DXF.Arc;
        const std::int32_t i = g.nArc + 1;
        if (i > g.Used.Count()) DXF_Resize_Arc(g, DXF_Grown_Capacity(i, g.Used.Count()));
        g.nArc = i;
        for (int k = 0; k < 9; ++k) g.Data(9 * i - 8 + k) = record[k];
        out.Entity = i;
    }
}

// Places one arc or circle record (nine values). reverse: chords run from the end to the start.
Placed_Curve Place_Curve(const Affine& a, const double* curve, bool circle, bool reverse, bool& uneven) {
    // Three ways out: a turn and even scale in the x-y plane adjusts the record directly, another
    // placement that keeps circles round rebuilds it in a new object frame, and anything else is
    // drawn as chords. Only the chord route sets uneven; it is never cleared here, so the caller
    // sets it to false first.
    double n[3] = {curve[6], curve[7], curve[8]}, unit[3];
    int ok = 0;
    Vec_Unit_R8(n, unit, ok, 3);
    if (ok != 1) unit[0] = 0, unit[1] = 0, unit[2] = 1;
    double s[9];
    DXF_Arbitrary_Axis(unit, s);
    const double* ax = s;
    const double* ay = s + 3;
    const double r = curve[3];
    double sweep = circle ? 2.0 * PI_R8 : curve[5] - curve[4];
    // An arc may pass through angle 0: from 5.5 to 0.5 the difference is -5, which becomes a sweep
    // of about 1.283.
    if (sweep < 0) sweep += 2.0 * PI_R8;
    const double start = circle ? 0.0 : curve[4];
    // World point of the curve at angle t, placed.
    const auto placed_at = [&](double t, double* out) {
        const double x = curve[0] + r * std::cos(t), y = curve[1] + r * std::sin(t);
        double w[3];
        for (int k = 0; k < 3; ++k) w[k] = x * s[k] + y * s[3 + k] + curve[2] * s[6 + k];
        a.Point(w, out);
    };
    Placed_Curve out;
    // The common case: a curve about +z placed by a turn and a scale in the x-y plane, which keeps
    // its extrusion and adds the turn to its angles.
    if (curve[6] == 0 && curve[7] == 0 && curve[8] > 0 && a.L[2] == 0 && a.L[5] == 0 && a.L[6] == 0 &&
        a.L[7] == 0 && a.L[8] > 0) {
        // lx and ly are the lengths of the images of the x and y axes. Equal lengths and a right
        // angle between them keep circles round, while a positive determinant rules out mirroring,
        // which the general route below handles. Scale 2 with a turn of 90 degrees gives lx = ly =
        // 2, determinant 4 and product 0, so it passes.
        const double lx = std::hypot(a.L[0], a.L[3]), ly = std::hypot(a.L[1], a.L[4]);
        const double det = a.L[0] * a.L[4] - a.L[1] * a.L[3];
        if (det > 0 && std::fabs(lx - ly) <= ROUND * std::max(lx, ly) &&
            std::fabs(a.L[0] * a.L[1] + a.L[3] * a.L[4]) <= ROUND * lx * ly) {
            double angle = start + std::atan2(a.L[3], a.L[0]);
            // Brings the start into 0 to 2 pi: a start of 3 pi/2 turned by pi gives 5 pi/2 and is
            // stored as pi/2. Values within 1e-10 of a full turn become 0, so rounding does not
            // put a start just below 2 pi. The end is start plus sweep and may exceed 2 pi.
            angle = std::fmod(angle, 2.0 * PI_R8);
            if (angle < 0) angle += 2.0 * PI_R8;
            if (angle <= 1e-10 || 2.0 * PI_R8 - angle <= 1e-10) angle = 0;
            double record[9] = {
                0, 0, 0, r * 0.5 * (lx + ly), circle ? 0.0 : angle, circle ? 2.0 * PI_R8 : angle + sweep,
                0, 0, 1};
            // Fills the centre. With extrusion +z, object and world coordinates agree, so the
            // centre can be placed without a change of frame.
            a.Point(curve, record);
            Store_Curve(record, circle, out);
            return out;
        }
    }
    // u and v are the images of the curve's two plane axes. The curve stays a circle only if they
    // are equally long and perpendicular within ROUND; a zero length fails the test as well.
    double u[3], v[3];
    a.Linear(ax, u);
    a.Linear(ay, v);
    const double lu = Dxf_Blocks_Length(u), lv = Dxf_Blocks_Length(v);
    const bool round = lu > 0 && lv > 0 && std::fabs(lu - lv) <= ROUND * std::max(lu, lv) &&
                       std::fabs(Dot(u, v)) <= ROUND * lu * lv;
    if (!round) {
        uneven = true;
        // Steps of at most 5 degrees, with no fewer than 4 chords: a sweep of 1 radian takes 12
        // chords, and one of 0.1 would need 2 but gets 4.
        const int chords = std::clamp(static_cast<int>(std::ceil(sweep / (PI_R8 / 36.0))), 4, 360);
        double p[3], q[3];
        placed_at(reverse ? start + sweep : start, p);
        out.Chords = chords;
        for (int k = 1; k <= chords; ++k) {
            const double t = reverse ? start + sweep * (chords - k) / chords : start + sweep * k / chords;
            placed_at(t, q);
            const std::int32_t line = Append_Line(p, q);
            // No other line is appended during this loop, so the chords are numbered First, First
            // + 1 and so on. Place_Content depends on that run. Each chord starts at the very
            // point where the previous one ended, which keeps the outline connected.
            if (k == 1) out.First = line;
            for (int c = 0; c < 3; ++c) p[c] = q[c];
        }
        return out;
    }
    double plane[3];
    // u and v are non-zero and nearly perpendicular here, so the cross product has a length to
    // divide by.
    Vec_Cross_R8(u, v, plane, 3);
    const double lp = Dxf_Blocks_Length(plane);
    for (double& x : plane) x /= lp;
    double natural[3];
    a.Linear(unit, natural);
    // The placement mirrors when the image of the extrusion points against u x v. The normal keeps
    // to the side of that image, so the direction of travel turns round and the stored arc must
    // start at the image of the old end. Mirroring x for an arc from 0 to pi/2 about +z gives an
    // arc from pi/2 to pi, with Flipped set.
    out.Flipped = Dot(natural, plane) < 0;
    double normal[3];
    for (int k = 0; k < 3; ++k) normal[k] = out.Flipped ? -plane[k] : plane[k];
    double centre_object[3] = {curve[0], curve[1], curve[2]}, centre[3], w[3];
    // The centre is stored in the curve's object frame, so it goes to world axes first and is then
    // placed. The record below projects it onto the new frame.
    for (int k = 0; k < 3; ++k)
        w[k] = centre_object[0] * s[k] + centre_object[1] * s[3 + k] + centre_object[2] * s[6 + k];
    a.Point(w, centre);
    double from[3];
    placed_at(out.Flipped ? start + sweep : start, from);
    double frame[9];
    DXF_Arbitrary_Axis(normal, frame);
    const double d[3] = {from[0] - centre[0], from[1] - centre[1], from[2] - centre[2]};
    // The start angle is measured in the frame that DXF_Arbitrary_Axis derives from the new
    // normal, the same construction used above to interpret a record's angles.
    double angle = std::atan2(Dot(d, frame + 3), Dot(d, frame));
    if (angle < 0) angle += 2.0 * PI_R8;
    if (angle <= 1e-10 || 2.0 * PI_R8 - angle <= 1e-10) angle = 0;
    const double record[9] = {Dot(centre, frame),
                              Dot(centre, frame + 3),
                              Dot(centre, frame + 6),
                              r * 0.5 * (lu + lv),
                              circle ? 0.0 : angle,
                              circle ? 2.0 * PI_R8 : angle + sweep,
                              normal[0],
                              normal[1],
                              normal[2]};
    Store_Curve(record, circle, out);
    return out;
}

void Append_Member(double entry, std::uint8_t kind) {
    DXF_Append_PLine_Member(DXF.PLine, entry, kind, DXF.PLine.nMember);
}

// Appends the block's entities placed by a; uneven is set when arcs or circles became lines.
void Place_Content(const DXF_Block_Content& c, const Affine& a, bool& uneven) {
    const std::size_t n_point = c.Points.size() / 3;
    if (n_point > 0) {
        Entity_Point_Group& g = DXF.Point;
        const std::int64_t need = static_cast<std::int64_t>(g.nPoint) + static_cast<std::int64_t>(n_point);
        // Room for all points is made once, before the loop, so the loop itself has no capacity to
        // check. The lines below do the same.
        if (need > g.Used.Count()) DXF_Resize_Point(g, DXF_Grown_Capacity(need, g.Used.Count()));
        for (std::size_t i = 0; i < n_point; ++i) {
            const std::int32_t n = ++g.nPoint;
            a.Point(&c.Points[3 * i], g.Data.At(3 * n - 2));
        }
    }
    const std::int32_t line_base = DXF.Line.nLine;
    const std::size_t n_line = c.Lines.size() / 6;
    if (n_line > 0) {
        Entity_Line_Group& g = DXF.Line;
        const std::int64_t need = static_cast<std::int64_t>(g.nLine) + static_cast<std::int64_t>(n_line);
        if (need > g.Used.Count()) DXF_Resize_Line(g, DXF_Grown_Capacity(need, g.Used.Count()));
        for (std::size_t i = 0; i < n_line; ++i) {
            const std::int32_t n = ++g.nLine;
            a.Point(&c.Lines[6 * i], g.Data.At(6 * n - 5));
            a.Point(&c.Lines[6 * i + 3], g.Data.At(6 * n - 2));
        }
    }
    // Arcs travelled clockwise by their polyline become chords in that direction.
    const std::size_t n_arc = c.Arcs.size() / 9;
    std::vector<bool> reverse(n_arc, false);
    for (std::size_t m = 0; m < c.Member.size(); ++m)
        if (c.Member_Kind[m] == 3 && c.Member[m] < 0) {
            const std::size_t j = static_cast<std::size_t>(-c.Member[m]);
            // Entries that name no arc of the block are ignored here and again when the polylines
            // are built.
            if (j >= 1 && j <= n_arc) reverse[j - 1] = true;
        }
    // Arcs are placed before the polylines, because the members need the new arc numbers or chord
    // runs.
    std::vector<Placed_Curve> arcs(n_arc);
    for (std::size_t j = 0; j < n_arc; ++j)
        arcs[j] = Place_Curve(a, &c.Arcs[9 * j], false, reverse[j], uneven);
    // The results are dropped: polyline members refer to lines and arcs, not to circles.
    for (std::size_t j = 0; j < c.Circles.size() / 9; ++j)
        Place_Curve(a, &c.Circles[9 * j], true, false, uneven);

    for (std::size_t i = 0; i < c.First.size(); ++i) {
        // Remembers where this polyline's members begin. The count is taken from what was really
        // appended, since one arc may turn into many chords: a line and an arc drawn as 12 chords
        // give 13 members.
        const std::int32_t entry = DXF.PLine.nMember;
        for (std::int32_t m = c.First[i]; m < c.First[i] + c.Count[i]; ++m) {
            const std::size_t at = static_cast<std::size_t>(m - 1);
            if (at >= c.Member.size()) break;
            const double v = c.Member[at];
            if (c.Member_Kind[at] == 2) {
                Append_Member(v + line_base, 2);
                continue;
            }
            const std::size_t j = static_cast<std::size_t>(std::fabs(v));
            if (j < 1 || j > n_arc) continue;
            const Placed_Curve& p = arcs[j - 1];
            if (p.Entity > 0) {
                // A flipped arc reverses the meaning of the sign: block entry -2, stored as arc 7
                // with Flipped set, becomes +7.
                const double sign = (v > 0) != p.Flipped ? 1.0 : -1.0;
                Append_Member(sign * p.Entity, 3);
            } else {
                // Chord entries are positive in either case, because Place_Curve has already drawn
                // them in the polyline's direction of travel.
                for (std::int32_t k = 0; k < p.Chords; ++k) Append_Member(p.First + k, 2);
            }
        }
        DXF_PLine_Group& g = DXF.PLine;
        const std::int32_t n = g.nPLine + 1;
        // The arrays are parallel, so the shortest decides whether there is room.
        const int room = std::min(g.First_Member.Count(), g.Member_Count.Count());
        if (n > room) DXF_Resize_PLine(g, DXF_Grown_Capacity(n, room));
        g.nPLine = n;
        g.First_Member(n) = entry + 1;
        g.Member_Count(n) = g.nMember - entry;
    }

    if (!c.Splines.empty()) {
        DXF_Spline_Group& s = DXF.Spline;
        const std::int64_t need =
            static_cast<std::int64_t>(s.nSpline) + static_cast<std::int64_t>(c.Splines.size());
        const int room = std::min({s.Flags.Count(), s.nDeg.Count(), s.nCPS.Count(), s.nKnt.Count(),
                                   s.nFit.Count(), s.nWgt.Count(), s.First_Data.Count()});
        if (need > room) DXF_Resize_Spline(s, DXF_Grown_Capacity(need, room));
        const std::int64_t values =
            static_cast<std::int64_t>(s.nData) + static_cast<std::int64_t>(c.Spline_Data.size());
        // Data and its recorded size kData are checked and raised together. Room for the whole
        // block is made here, before pointers into Data are taken.
        if (values > s.kData || values > s.Data.Count()) {
            const int grown = DXF_Grown_Capacity(values, std::max(s.kData, s.Data.Count()));
            s.Data.Resize(grown);
            s.kData = grown;
        }
        for (const DXF_Block_Content::Spline& sp : c.Splines) {
            const std::int32_t i = ++s.nSpline;
            s.Flags(i) = sp.Flags;
            s.nDeg(i) = sp.nDeg;
            s.nCPS(i) = sp.nCPS;
            s.nKnt(i) = sp.nKnt;
            s.nFit(i) = sp.nFit;
            s.nWgt(i) = sp.nWgt;
            // First_Data counts from 1 and must be set before nData moves on below.
            s.First_Data(i) = s.nData + 1;
            // With 4 control points, 8 knots and 4 weights, 3 * 4 + 8 + 4 = 24 values are copied.
            const std::size_t size = 3 * static_cast<std::size_t>(sp.nCPS) +
                                     static_cast<std::size_t>(sp.nKnt) + static_cast<std::size_t>(sp.nWgt);
            double* out = s.Data.At(s.nData + 1);
            std::copy(c.Spline_Data.begin() + static_cast<std::ptrdiff_t>(sp.First),
                      c.Spline_Data.begin() + static_cast<std::ptrdiff_t>(sp.First + size), out);
            // B-splines, rational ones too, follow an affine map of their control points.
            for (int k = 0; k < sp.nCPS; ++k) a.Point(out + 3 * k, out + 3 * k);
            s.nData += static_cast<std::int32_t>(size);
        }
    }
}

// Compares only the beginning, ignoring case, so names with a suffix such as *Paper_Space0 match
// too.
bool Paper_Space_Block(std::string_view name) {
    constexpr std::string_view PAPER = "*PAPER_SPACE";
    if (name.size() < PAPER.size()) return false;
    for (std::size_t i = 0; i < PAPER.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != PAPER[i]) return false;
    return true;
}

// The expansion of the inserts of one read: the blocks being placed, for the cycle guard, and what
// the copies placed so far cost against what the drawing may expand to.
struct Expansion {
    // Row refers to the caller's row, which is how a failure deep in the nesting reaches it. Open
    // points at the definitions in File.Blocks, so that list must not change while an expansion
    // runs. Placed only grows.
    DXF_File& File;
    std::int32_t& Row;
    std::vector<const DXF_Block_Def*> Open;
    std::int64_t Placed = 0; // bytes placed so far
    std::int64_t Limit = 0;  // bytes the copies may take
    std::string Top;         // the block of the insert of the ENTITIES section being expanded
};

Expansion Start_Expansion(DXF_File& file, std::int32_t& row) {
    // Available memory is asked for once, so the limit stays fixed for the whole expansion.
    std::uint64_t avail = 0;
    const bool known = Available_Memory_Bytes(avail);
    return Expansion{
        file, row, {}, 0, DXF_Expansion_Limit(static_cast<std::int64_t>(file.Content.size()), known, avail),
        {}};
}

// Places block `name` by the insert values v inside the placement `outer`; false after a read failure.
bool Place_Block(Expansion& e, const std::string& name, const double* v, const Affine& outer, bool& placed) {
    // The return value says whether the expansion may go on, placed whether this block was put
    // into the drawing. An unknown name, a definition that is off, a cycle or too deep a nesting
    // returns true with placed still false.
    placed = false;
    if (Paper_Space_Block(name)) return true;
    const auto found = e.File.Block_Index.find(name);
    if (found == e.File.Block_Index.end()) return true;
    DXF_Block_Def& def = e.File.Blocks[found->second];
    if (def.Off) return true;
    // Only blocks still being placed count as a cycle. If A inserts B and B inserts A, the inner A
    // is refused, while A may insert B twice side by side because B is taken off the list in
    // between.
    if (std::find(e.Open.begin(), e.Open.end(), &def) != e.Open.end()) {
        Log_Write(" ### Warning - Block " + name + " inserts itself: the insert is refused");
        return true;
    }
    if (static_cast<int>(e.Open.size()) >= MAX_DEPTH) {
        Log_Write(" ### Warning - Block " + name + " is nested deeper than " + std::to_string(MAX_DEPTH) +
                  " blocks: the insert is refused");
        return true;
    }
    // Read on the first insert and kept in the definition, so further inserts of the block cost no
    // reading. Content is set only after a successful read.
    if (!def.Content) {
        auto content = std::make_shared<DXF_Block_Content>();
        if (!Read_Content(e.File, def, e.Row, *content)) return false;
        def.Content = std::move(content);
    }
    const DXF_Block_Content& c = *def.Content;
    const std::int64_t values =
        static_cast<std::int64_t>(c.Points.size() + c.Lines.size() + c.Arcs.size() + c.Circles.size() +
                                  c.Member.size() + c.Spline_Data.size());
    const std::int64_t loops = static_cast<std::int64_t>(c.First.size() + c.Circles.size() / 9);
    // Charged before placing, so the limit takes effect before the copies use the memory. A block
    // of 2 lines and 1 circle costs 21 values at 8 bytes plus one loop at 2048, that is 2216
    // bytes.
    e.Placed += BYTES_PER_VALUE * values + BYTES_PER_LOOP * loops;
    if (e.Placed > e.Limit) {
        // Rounded up to whole megabytes: a limit of 1.5 MB is reported as 2 MB.
        const std::string limit = std::to_string((e.Limit + (1 << 20) - 1) >> 20) + " MB";
        Log_Write(" ### Error - the inserts of block " + e.Top + " place more than " + limit +
                  ": the drawing is refused");
        // Makes row negative whatever it was; row 0 becomes -1, because zero would not read as a
        // failure.
        e.Row = -std::max<std::int32_t>(1, std::abs(e.Row));
        // A fault text that is already set is kept.
        if (e.File.Fault.empty()) {
            e.File.Fault = DXF_Fault_Text(DXF_TEXT_INSERT_TOO_LARGE,
                                          {e.Top, limit, std::to_string(e.File.Content.size())});
            e.File.Fault_At_Row = false;
        }
        return false;
    }
    // The insert's own placement acts first, then that of the enclosing block.
    const Affine a = outer.After(Insert_Placement(v, def.Base));
    bool uneven = false;
    Place_Content(*def.Content, a, uneven);
    if (uneven)
        Log_Write(" ### Warning - INSERT of block " + name +
                  " is scaled unevenly: its arcs and circles are kept as lines");
    placed = true;
    // Pushed only while the nested inserts are placed. A failure below returns without the pop,
    // which is enough because the callers stop at false.
    e.Open.push_back(&def);
    // The content stays alive (the definition keeps it) while nested blocks are placed.
    const std::shared_ptr<DXF_Block_Content> content = def.Content;
    for (const DXF_Block_Content::Insert& nested : content->Inserts) {
        // Not passed on: a refused nested insert leaves this block counted as placed.
        bool done = false;
        if (!Place_Block(e, nested.Name, nested.Values, a, done)) return false;
    }
    e.Open.pop_back();
    return true;
}

// Finds the BLOCKS section of a file whose sections were not read (an expansion called directly).
void Index_If_Needed(DXF_File& file, std::int32_t& row) {
    if (file.Blocks_Indexed) return;
    // Set before the scan, so a file without a BLOCKS section, or with one that fails, is not
    // scanned again.
    file.Blocks_Indexed = true;
    const std::size_t saved = file.Next;
    // The scan counts rows for itself and the reading position is restored, so the caller's place
    // is not disturbed. Only a failure is handed over to row.
    std::int32_t scan = 0;
    file.Next = 0;
    std::string text;
    std::int32_t code = 0;
    while (DXF_Read_Code(file, code, scan) && DXF_Read_Line(file, text, scan)) {
        if (code == 2 && DXF_Trim(text) == "BLOCKS") {
            DXF_Index_Blocks(file, text, scan);
            break;
        }
        if (DXF_Starts(text, "EOF")) break;
    }
    if (scan < 0 && row >= 0) row = scan;
    file.Next = saved;
}

} // namespace

std::int64_t DXF_Expansion_Limit(std::int64_t file_bytes, bool available_known, std::uint64_t available) {
    std::int64_t limit =
        std::clamp<std::int64_t>(DXF_EXPANSION_PER_BYTE * std::max<std::int64_t>(file_bytes, 0),
                                 DXF_EXPANSION_LEAST, DXF_EXPANSION_MOST);
    // Memory has the last word: with 1 GB available the limit is at most 256 MB, even if that lies
    // below DXF_EXPANSION_LEAST.
    if (available_known) limit = std::min(limit, OS_Large_Integer_Copy(available) / 4);
    return limit;
}

void DXF_Read_Insert(DXF_File& file, std::string& text, std::int32_t& row) {
    if (row < 0) return;
    // Defaults for groups the file leaves out: point and rotation 0, extrusion +z, and scales of
    // 0, which Insert_Placement takes as 1.
    double values[DXF_Insert_Stride] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    std::string name;
    bool skip = false;
    std::int32_t code = 0;
    if (!DXF_Read_Code(file, code, row)) return;
    while (code != 0) {
        std::int32_t type = 0;
        DXF_Group_Code_Type(code, type);
        int slot = -1;
        if (type == 2) {
            // The position of a code is its slot in values, and Insert_Placement reads the slots
            // by number, so the two must keep the same order. Code 50, the rotation, goes to slot
            // 6. If a code is repeated, the last value stays.
            static constexpr std::int32_t codes[DXF_Insert_Stride] = {10, 20, 30,  41,  42,
                                                                      43, 50, 210, 220, 230};
            for (int i = 0; i < DXF_Insert_Stride; ++i)
                if (codes[i] == code) slot = i;
        }
        if (slot >= 0) {
            if (!DXF_Read_Real(file, text, values[slot], row)) return;
        } else {
            if (!DXF_Read_Line(file, text, row)) return;
            if (type == 3 && code == 2) {
                const std::string_view value = DXF_Trim(text);
                // Anonymous blocks of dimensions (*D) and hatches (*X) are not expanded.
                if (DXF_Starts(value, "*D") || DXF_Starts(value, "*X")) skip = true;
                name = DXF_Decode_Text(value);
            } else if (code == 67 && DXF_Paper_Space(text)) {
                skip = true;
            }
        }
        if (!DXF_Read_Code(file, code, row)) return;
    }
    // Gives the code 0 group back, so the caller's loop meets the next entity. This comes before
    // the test for skipped inserts, because they have been read to their end as well.
    if (!DXF_Step_Back(file, row)) return;
    // Without a block name there is nothing to expand.
    if (skip || name.empty()) return;
    DXF_Insert_Group& g = DXF.Insert;
    const std::int32_t n = g.nInsert + 1;
    // Counted in whole inserts, ten values each; insert 2 fills positions 11 to 20 of Data.
    const int room = std::min(g.Block_Name.Count(), g.Data.Count() / DXF_Insert_Stride);
    if (n > room) DXF_Resize_Insert(g, DXF_Grown_Capacity(n, room));
    g.nInsert = n;
    g.Block_Name(n).Set(name);
    for (int i = 0; i < DXF_Insert_Stride; ++i) g.Data(DXF_Insert_Stride * (n - 1) + 1 + i) = values[i];
}

void DXF_Index_Blocks(DXF_File& file, std::string& text, std::int32_t& row) {
    // Set even when the section is empty, so Index_If_Needed does not search for it again.
    file.Blocks_Indexed = true;
    if (row < 0 || DXF_Starts(text, "ENDSEC")) return;
    DXF_Block_Def def;
    bool in_block = false, header = false;
    std::int32_t code = 0;
    const auto note = [&](DXF_Block_Def& d) {
        if (d.Name.empty()) return;
        // Stores the position the definition will take, so the push_back below has to follow in
        // the same call. For a repeated name the first definition stays in force, with the
        // exception below.
        const auto [it, fresh] = file.Block_Index.try_emplace(d.Name, file.Blocks.size());
        if (!fresh) {
            // A later definition serves only where the first lies on a layer that is off.
            if (!file.Blocks[it->second].Off || d.Off) return;
            it->second = file.Blocks.size();
        }
        file.Blocks.push_back(std::move(d));
    };
    for (;;) {
        if (!DXF_Read_Code(file, code, row) || !DXF_Read_Line(file, text, row)) return;
        if (DXF_Starts(text, "ENDSEC")) {
            // A definition cut short by the end of its section adds nothing.
            if (in_block) {
                def.Off = true;
                note(def);
            }
            return;
        }
        if (code == 0) {
            if (DXF_Trim(text) == "BLOCK") {
                // A new BLOCK before the ENDBLK of the last one leaves that one incomplete; it is
                // noted as off and its inserts place nothing.
                if (in_block) {
                    def.Off = true;
                    note(def);
                }
                def = DXF_Block_Def();
                // header lasts from BLOCK to the first code 0 after it and marks the groups that
                // describe the block itself.
                in_block = header = true;
                continue;
            }
            if (!in_block) continue;
            if (header) {
                // Goes back over the code and value lines just read, so Read_Content meets this
                // first entity again: with Next at 120, First_Line is 118. For an empty block it
                // points at ENDBLK and the content stays empty.
                def.First_Line = file.Next - 2;
                header = false;
            }
            if (DXF_Starts(text, "ENDBLK")) {
                note(def);
                in_block = false;
            }
            continue;
        }
        // Entities use codes 10, 20, 30 and 8 as well. Without the header test their values would
        // overwrite the base point or switch the block off.
        if (!in_block || !header) continue;
        if (code == 10 || code == 20 || code == 30) {
            // Codes 10, 20 and 30 map to Base[0], Base[1] and Base[2].
            if (!DXF_Parse_Real(text, def.Base[code / 10 - 1])) {
                row = -row;
                const DXF_Item_Scope item(file, "BLOCK " + def.Name);
                DXF_Fault(file, {}, File_Expect_Text(FILE_EXPECT_NUMBER), text);
                return;
            }
        } else if ((code == 2 || code == 3) && def.Name.empty()) {
            // The first non-empty name from code 2 or 3 is kept. It is trimmed and decoded just as
            // in DXF_Read_Insert, so that both spellings meet in Block_Index.
            def.Name = DXF_Decode_Text(DXF_Trim(text));
        } else if (code == 8 && DXF_Layer_Off(DXF, text)) {
            def.Off = true;
        }
    }
}

void DXF_Expand_Inserts(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0 || mode != "R" || DXF.Insert.nInsert <= 0) return;
    (void)text;
    Index_If_Needed(file, row);
    if (row < 0) return;
    // Fixed before the loop. Nested inserts are placed from the block content and do not lengthen
    // this list.
    const std::int32_t n = DXF.Insert.nInsert;
    Expansion e = Start_Expansion(file, row);
    const Affine world;
    for (std::int32_t k = 1; k <= n; ++k) {
        // Name and values are copied out, because reading a block for the first time appends to
        // DXF.Insert and may resize its arrays.
        const std::string name(DXF.Insert.Block_Name(k).View());
        double v[DXF_Insert_Stride];
        for (int i = 0; i < DXF_Insert_Stride; ++i)
            v[i] = DXF.Insert.Data(DXF_Insert_Stride * (k - 1) + 1 + i);
        bool placed = false;
        e.Top = name;
        // Ends the whole expansion with row negative; copies placed up to then stay in the record.
        if (!Place_Block(e, name, v, world, placed)) return;
        // Looks at the progress on every 256th insert and reports it only when the percentage
        // changes. This stage runs from 80 to 99: insert 512 of 1024 gives 80 + 9 = 89.
        if (file.Progress_Span > 0 && (k & 0xFF) == 0) {
            const int percent = 80 + static_cast<int>(19.0 * k / n);
            if (percent != file.Progress_Shown) {
                file.Progress_Shown = percent;
                Set_Progress(percent);
            }
        }
    }
}

// Expands insert k alone, under a limit of its own for each call. done is 1 only if the block was
// placed; with done 0, a negative row tells a failure from an insert that was refused or out of
// range.
void DXF_Expand_Block(DXF_File& file, std::string& text, std::int32_t k, std::int32_t& row,
                      std::int32_t& done) {
    done = 0;
    (void)text;
    if (row < 0 || k < 1 || k > DXF.Insert.nInsert) return;
    Index_If_Needed(file, row);
    if (row < 0) return;
    const std::string name(DXF.Insert.Block_Name(k).View());
    double v[DXF_Insert_Stride];
    for (int i = 0; i < DXF_Insert_Stride; ++i) v[i] = DXF.Insert.Data(DXF_Insert_Stride * (k - 1) + 1 + i);
    Expansion e = Start_Expansion(file, row);
    e.Top = name;
    bool placed = false;
    if (Place_Block(e, name, v, Affine(), placed) && placed) done = 1;
}
