/*
 * Turns the lines, arcs, polylines and circles of the shared DXF record into closed profiles in
 * DXF.Model. Profile_Build_From_DXF drives the run: polylines and circles become profiles
 * directly, the loose lines and arcs are chained with a widening tolerance, and then corners are
 * built and profiles without corners dropped. The steps communicate through the record itself: a
 * Used mark of 1 means an entity belongs to a profile, a mark of 0 or less that it is still loose,
 * and nModel counts the profiles in use while kModel is the array length.
 */
#include "model/dxf/dxf_profile_build.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/vector.h"
#include "model/dxf/dxf_chain.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_corners.h"
#include "platform/log.h"

namespace {

// Arcs and circles left out because they do not lie in the drawing plane, counted by the current
// pass for its log line.
int Tilted_Circles = 0;

// DXF.Model holds n records with DXF.kModel = n; the profile count stays as it was.
void Resize_Profiles(int n) {
    // DXF_Resize_Model sets nModel to the new length, so the count is saved first and put back,
    // cut to the array when it shrinks. With 3 profiles in use and n = 13, nModel stays 3 and
    // kModel becomes 13.
    std::int32_t in_use = DXF.nModel;
    DXF_Resize_Model(DXF.Model, n);
    DXF.nModel = std::min(in_use, DXF.Model.Count());
    DXF.kModel = DXF.Model.Count();
}

bool Tilted(const double* arc) { return !Profile_Along_Plus_Z(arc) && !Profile_Along_Minus_Z(arc); }

// Entries start at entity 0, kind 0, so a segment the caller skips stays recognisable as empty
// although nSegment counts it.
void Size_Segments(Model& m, int n) {
    m.Profile.Segment_Entity.Alloc(n);
    m.Profile.Segment_Kind.Alloc(n);
    m.Profile.Segment_Aux.Alloc(n);
    for (int k = 1; k <= n; ++k) {
        m.Profile.Segment_Entity(k) = 0;
        m.Profile.Segment_Kind(k) = 0;
        m.Profile.Segment_Aux(k) = 0;
    }
    m.Profile.nSegment = n;
}

// The smaller of count and array length, so that every index up to it has a Used mark.
int Line_Count() { return std::min(DXF.Line.nLine, DXF.Line.Used.Count()); }
int Arc_Count() { return std::min(DXF.Arc.nArc, DXF.Arc.Used.Count()); }

// Lines and arcs with a negative mark, tilted arcs (kept out for good) not counted.
int Open_Count(const std::vector<char>& tilted) {
    int n = 0;
    for (int i = 1; i <= Line_Count(); ++i)
        if (DXF.Line.Used(i) < 0) ++n;
    for (int i = 1; i <= Arc_Count(); ++i)
        if (DXF.Arc.Used(i) < 0 && !tilted[static_cast<std::size_t>(i)]) ++n;
    return n;
}

} // namespace

void DXF_Normalize_Mirrored_Arcs() {
    // Entry i is 1 when arc i is rewritten below; the member pass needs this because afterwards
    // the normal no longer tells.
    std::vector<char> mirrored(static_cast<std::size_t>(std::max(0, DXF.Arc.nArc)) + 1, 0);
    for (int i = 1; i <= DXF.Arc.nArc; ++i) {
        double* arc = DXF.Arc.Data.At(9 * i - 8);
        if (!Profile_Along_Minus_Z(arc)) continue;
        mirrored[static_cast<std::size_t>(i)] = 1;
        double frame[9];
        DXF_Arbitrary_Axis(arc + 6, frame);
        // Both coordinates are copied because arc[0] is overwritten before arc[1] is computed. For
        // a normal of (0, 0, -1) the axes are (-1, 0, 0) and (0, 1, 0), so a centre (3, 2) moves
        // to (-3, 2).
        double x = arc[0], y = arc[1];
        arc[0] = x * frame[0] + y * frame[3];
        arc[1] = x * frame[1] + y * frame[4];
        arc[2] = 0.0;
        // The sweep has to be read before the angles change. Mirroring takes angle a to PI - a and
        // swaps the ends: an arc from 0 to PI/2 becomes PI/2 to PI. The new end may exceed 2 PI:
        // PI/2 to 3 PI/2 becomes 3 PI/2 to 5 PI/2.
        double sweep = Profile_Arc_Sweep(arc);
        double start = PI_R8 - arc[5];
        if (start < 0.0) start += 2.0 * PI_R8;
        arc[4] = start;
        arc[5] = start + sweep;
        arc[6] = 0.0;
        arc[7] = 0.0;
        arc[8] = 1.0;
    }
    // Seen from +z the rewritten arc runs from the image of its old end: a polyline that travelled it
    // from start to end (a -z polyline's counter-clockwise bulge) now travels it from end to start.
    DXF_PLine_Group& p = DXF.PLine;
    const int members = std::min({p.nMember, p.Member.Count(), p.Member_Kind.Count()});
    for (int m = 1; m <= members; ++m) {
        if (p.Member_Kind(m) != 3) continue;
        const double e = std::fabs(std::trunc(p.Member(m)));
        if (e >= 1 && e < static_cast<double>(mirrored.size()) && mirrored[static_cast<std::size_t>(e)])
            p.Member(m) = -p.Member(m);
    }
}

// Appends one profile per polyline behind the nModel profiles present and marks the members as
// used, which keeps them out of the later chaining.
void Profile_From_Polylines() {
    const int n_pline = DXF.PLine.nPLine;
    if (n_pline < 1) return;
    const int base = DXF.nModel;
    Resize_Profiles(base + n_pline);
    for (int j = 1; j <= n_pline; ++j) {
        Model& m = DXF.Model(base + j);
        Model_Reset(m);
        const int count = std::max(0, DXF.PLine.Member_Count(j));
        const int first = DXF.PLine.First_Member(j);
        Size_Segments(m, count);
        for (int k = 1; k <= count; ++k) {
            int pos = first + k - 1;
            // A position outside the member lists leaves its segment at 0.
            if (pos < 1 || pos > DXF.PLine.Member.Count() || pos > DXF.PLine.Member_Kind.Count()) continue;
            double value = DXF.PLine.Member(pos);
            int v = static_cast<int>(std::trunc(value));
            int e = std::abs(v);
            int kind = DXF.PLine.Member_Kind(pos);
            if (kind == 2 && e >= 1 && e <= DXF.Line.Used.Count()) {
                DXF.Line.Used(e) = 1;
            } else if (kind == 3 && e >= 1 && e <= DXF.Arc.Used.Count()) {
                DXF.Arc.Used(e) = 1;
            } else {
                continue;
            }
            m.Profile.Segment_Entity(k) = e;
            // The sign moves from the member to the kind: member -7 of kind 3 becomes entity 7,
            // kind -3.
            m.Profile.Segment_Kind(k) = v >= 0 ? kind : -kind;
        }
    }
    DXF.nModel = base + n_pline;
    // The polylines are consumed, so another call adds no second set of profiles.
    DXF.PLine.nPLine = 0;
}

void Profile_From_Circles() {
    const int n_circle = DXF.Circle.nCircle;
    if (n_circle < 1) return;
    const int base = DXF.nModel;
    Resize_Profiles(base + n_circle);
    // Room for four arcs per circle at once.
    if (DXF.Arc.nArc + 4 * n_circle > DXF.Arc.Used.Count())
        DXF_Resize_Arc(DXF.Arc, DXF.Arc.nArc + 4 * n_circle);

    // The quarters run counter-clockwise from the leftmost point, each ending where the next
    // begins; the third starts at 0, the same point as 2 PI.
    const double quarter[4][2] = {
        {PI_R8, 1.5 * PI_R8}, {1.5 * PI_R8, 2.0 * PI_R8}, {0.0, 0.5 * PI_R8}, {0.5 * PI_R8, PI_R8}};
    int made = 0;
    for (int i = 1; i <= n_circle; ++i) {
        const double* circle = DXF.Circle.Data.At(9 * i - 8);
        double r = circle[3];
        if (r < EPS_R8) continue;
        double centre[3] = {circle[0], circle[1], circle[2]};
        if (Profile_Along_Minus_Z(circle)) {
            double frame[9];
            DXF_Arbitrary_Axis(circle + 6, frame);
            centre[0] = circle[0] * frame[0] + circle[1] * frame[3];
            centre[1] = circle[0] * frame[1] + circle[1] * frame[4];
            centre[2] = 0.0;
        } else if (!Profile_Along_Plus_Z(circle)) {
            ++Tilted_Circles;
            continue;
        }
        // Only accepted circles advance made, so skipped ones leave no gap, just spare records
        // behind nModel.
        Model& m = DXF.Model(base + ++made);
        Model_Reset(m);
        Size_Segments(m, 4);
        for (int q = 0; q < 4; ++q) {
            int a = ++DXF.Arc.nArc;
            double* arc = DXF.Arc.Data.At(9 * a - 8);
            arc[0] = centre[0];
            arc[1] = centre[1];
            arc[2] = centre[2];
            arc[3] = r;
            arc[4] = quarter[q][0];
            arc[5] = quarter[q][1];
            arc[6] = 0.0;
            arc[7] = 0.0;
            arc[8] = 1.0;
            DXF.Arc.Used(a) = 1;
            m.Profile.Segment_Entity(q + 1) = a;
            m.Profile.Segment_Kind(q + 1) = 3;
        }
    }
    DXF.nModel = base + made;
    DXF.Circle.nCircle = 0;
}

namespace {
// Holds the refusals of the latest build only; the reference handed out by Profile_Build_Flat sees
// the list change with the next build.
std::vector<Profile_Refusal> Flat_Profiles;
} // namespace

const std::vector<Profile_Refusal>& Profile_Build_Flat() { return Flat_Profiles; }

void Profile_Build_From_DXF() {
    Flat_Profiles.clear();
    DXF.nModel = 0;
    // Noted now because both conversions below set their counts to 0.
    const bool grows = DXF.PLine.nPLine > 0 || DXF.Circle.nCircle > 0;
    Tilted_Circles = 0;
    // Must precede Profile_From_Polylines, which copies the member signs corrected here into the
    // segment kinds.
    DXF_Normalize_Mirrored_Arcs();

    // Arcs out of the drawing plane would mix two frames in one profile: they stay out, marked open.
    std::vector<char> tilted(static_cast<std::size_t>(Arc_Count()) + 1, 0);
    int n_tilted = 0;
    for (int i = 1; i <= Arc_Count(); ++i) {
        if (DXF.Arc.Used(i) == 1 || !Tilted(DXF.Arc.Data.At(9 * i - 8))) continue;
        tilted[static_cast<std::size_t>(i)] = 1;
        DXF.Arc.Used(i) = -10;
        ++n_tilted;
    }

    Profile_From_Polylines();
    Profile_From_Circles();
    if (n_tilted + Tilted_Circles > 0) {
        Log_Write("DXF profiles: " + std::to_string(n_tilted) + " arcs and " +
                  std::to_string(Tilted_Circles) + " circles out of the drawing plane are left out");
    }
    // The circles have appended arcs; their new entries are 0, not tilted.
    tilted.resize(static_cast<std::size_t>(Arc_Count()) + 1, 0);

    int loose = 0;
    for (int i = 1; i <= Line_Count(); ++i)
        if (DXF.Line.Used(i) <= 0) ++loose;
    for (int i = 1; i <= Arc_Count(); ++i)
        if (DXF.Arc.Used(i) <= 0 && !tilted[static_cast<std::size_t>(i)]) ++loose;
    if (loose == 0 && DXF.nModel == 0) {
        // Circles of no size only: the records made for them go again.
        if (grows) Resize_Profiles(0);
        return;
    }

    if (loose > 0) {
        Resize_Profiles(DXF.nModel + 10);
        double tol = 0.001;
        // In an import the first chaining takes the percentages 1 to 30, each widening pass 4 more.
        DXF_Import_Part(1, 30);
        Profile_Chain_Segments(tol);
        for (int k = 1; k <= 6; ++k) {
            // Entities with a negative mark after a chaining are still open; they are set back to
            // 0 and tried again.
            if (Open_Count(tilted) == 0 || !DXF_Import_Going(0, 0)) break;
            DXF_Import_Part(26 + 4 * k, 30 + 4 * k);
            if (DXF.nModel + 1 > DXF.kModel) Resize_Profiles(DXF.kModel + 10);
            for (int i = 1; i <= Line_Count(); ++i)
                if (DXF.Line.Used(i) < 0) DXF.Line.Used(i) = 0;
            for (int i = 1; i <= Arc_Count(); ++i)
                if (DXF.Arc.Used(i) < 0 && !tilted[static_cast<std::size_t>(i)]) DXF.Arc.Used(i) = 0;
            // The factors accumulate: the passes run at 0.001, 0.002, 0.006, 0.024, 0.12 and 0.72.
            tol *= k;
            Profile_Chain_Segments(tol);
        }
    }

    Profile_Orient_CCW();
    DXF_Import_Part(54, 60);
    Profile_Build_Corners();
    Profile_Clean_Corners();
    Profile_Remove_Collinear();

    int kept = 0;
    for (int p = 1; p <= DXF.nModel; ++p) {
        const Model& m = DXF.Model(p);
        // A record with neither corners nor segments is dropped without a note.
        if (m.Line.nLine < 1 && m.Profile.nSegment >= 1) {
            // A loop left without corners encloses nothing: noted, so the import can say why it went.
            Profile_Refusal r;
            r.Flat = true;
            r.Segments = m.Profile.nSegment;
            r.Range[0] = r.Range[2] = HUGE_VAL;
            r.Range[1] = r.Range[3] = -HUGE_VAL;
            for (int k = 1; k <= std::min(m.Profile.nSegment, m.Profile.Segment_Entity.Count()); ++k) {
                const std::int32_t e = m.Profile.Segment_Entity(k), kind = m.Profile.Segment_Kind(k);
                const bool known = ((kind == 2 || kind == -2) && e >= 1 && e <= Line_Count()) ||
                                   ((kind == 3 || kind == -3) && e >= 1 && e <= Arc_Count());
                if (!known) continue;
                // Only end points enter the range, not the bulge of an arc: a half circle from (0,
                // 0) to (2, 0) gives a y range of 0 to 0.
                double ends[2][3] = {};
                Profile_Segment_Ends(e, kind, ends[0], ends[1]);
                for (const auto& e : ends) {
                    r.Range[0] = std::min(r.Range[0], e[0]);
                    r.Range[1] = std::max(r.Range[1], e[0]);
                    r.Range[2] = std::min(r.Range[2], e[1]);
                    r.Range[3] = std::max(r.Range[3], e[1]);
                }
            }
            // Without a known segment the range is still inverted and becomes all zeros.
            if (!(r.Range[0] <= r.Range[1])) std::fill(r.Range, r.Range + 4, 0.0);
            Flat_Profiles.push_back(r);
        }
        if (m.Line.nLine < 1) continue;
        ++kept;
        // Closes the gaps in order: if profile 2 of 4 is dropped, 3 moves to 2 and 4 to 3. The
        // target was already moved or dropped, so nothing kept is overwritten.
        if (kept != p) DXF.Model(kept) = std::move(DXF.Model(p));
    }
    DXF.nModel = kept;
    Resize_Profiles(kept);
    DXF.nModel = kept;
}
