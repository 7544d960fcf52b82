/*
 * Cuts the faces of a body at a set of iso values and appends the resulting points and segments to
 * the body's iso record. The entry tests come first, since they rebuild the shared level table in
 * PST from the current legend and fill the field of usable nodes that the cutting reads. Triangles
 * and then quadrilaterals are taken level by level: their edges are cut into a small local buffer,
 * which is copied to the record once its segments are known to have length. Room is reserved
 * before anything is appended, because the append steps do not check capacity.
 */
#include "post/post_contour_lines.h"

#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Spans below these give no iso values: a flat body, a flat legend.
constexpr double CONTOUR_FLAT_BODY = 1e-4;
constexpr double CONTOUR_FLAT_LEGEND = 1e-4;

// The number of segments that fit in the shortest of the group's lists, at two ends and three
// values per segment, so that a capacity larger than the real storage is noticed.
std::int32_t Contour_Stored_Segments(const ISO_Segment_Group& g) {
    return std::min({g.Ends.Count() / 2, g.Value.Count() / 3, g.List1.Count(), g.List2.Count()});
}

// The points one face gives at one level, in the order found, with the body edge each lies on.
struct Contour_Face_Cut {
    // P and Edge run in parallel; four places suffice because a level cuts at most four of the
    // five edges of a split quadrilateral.
    ISO_Cut_Point P[4];
    std::int32_t Edge[4];
    int n = 0;
};

// Appends the face's points and the segments between cut points a and b of `pairs` (local numbers
// 0 .. n - 1); a segment whose two ends are one node is left out, and so is every point no segment
// keeps.
void Contour_Append(ISO_Record& record, const Contour_Face_Cut& cut, const int (*pairs)[2], int npairs,
                    double level, std::int32_t face, std::int32_t step) {
    bool keep[2] = {};
    bool used[4] = {};
    int kept = 0;
    for (int s = 0; s < npairs; ++s) {
        const ISO_Cut_Point& a = cut.P[pairs[s][0]];
        const ISO_Cut_Point& b = cut.P[pairs[s][1]];
        // Both ends on one node happen where the level just touches a corner. Two points inside
        // their edges both have Node 0 and must not be taken for the same node.
        keep[s] = !(a.Node != 0 && a.Node == b.Node);
        if (!keep[s]) continue;
        used[pairs[s][0]] = used[pairs[s][1]] = true;
        ++kept;
    }
    // Leaving before the reservation means a face merely touched at a corner adds no points to the
    // record.
    if (kept == 0) return;
    ISO_Reserve_Points(record.Point, cut.n, step);
    ISO_Reserve_Segments(record.Segment, kept, step);
    // Translates local cut numbers to record numbers. A point shared by two segments is therefore
    // stored once, and both segments name it.
    std::int32_t number[4] = {};
    for (int i = 0; i < cut.n; ++i)
        if (used[i]) number[i] = ISO_Append_Point(record.Point, cut.P[i].X, level, 1, cut.Edge[i]);
    ISO_Segment_Group& g = record.Segment;
    for (int s = 0; s < npairs; ++s) {
        if (!keep[s]) continue;
        // Segment k owns places 2k - 1 and 2k of Ends, so segment 3 uses places 5 and 6.
        const std::int32_t k = ++g.nSegment;
        g.Ends(2 * k - 1) = number[pairs[s][0]];
        g.Ends(2 * k) = number[pairs[s][1]];
        g.List1(k) = 1;
        g.List2(k) = face;
    }
}

// The nodes of a face when every one is usable and has a finite value, with the face's value range.
template <int N>
bool Contour_Face_Nodes(const ISO_Body_Field& field, const std::int32_t* face, std::int32_t* node, double& lo,
                        double& hi) {
    lo = HUGE_VAL, hi = -HUGE_VAL;
    for (int k = 0; k < N; ++k) {
        node[k] = face[k];
        // The number must be tested before it indexes Value. On a false return, node, lo and hi
        // may be partly filled, so callers look at the result before using them.
        if (!ISO_Node_Ok(field, node[k])) return false;
        const double v = field.Value[node[k] - 1];
        if (!std::isfinite(v)) return false;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    return true;
}

// Splits the face along the diagonal from corner 1 to corner 3. A level cuts either none or two
// sides of a triangle, so a cut diagonal gives three points in total and an uncut one gives none,
// two or four.
void Contour_Quadrilaterals(const Model& body, const ISO_Body_Field& field, std::int32_t nlevel,
                            ISO_Record& record, std::int32_t step) {
    const Model_Q4& q4 = body.Q4;
    const std::int32_t n = std::min({q4.nFace, q4.Face.Count() / 4, q4.Type.Count()});
    const std::int32_t with_edges = q4.Edge.Count() / 4;
    static const std::int32_t no_edges[4] = {};
    // Corners of the five edges and the entry of the face's edge list each stands for (-1: the diagonal).
    static const int side[5][3] = {{0, 1, 0}, {1, 2, 1}, {2, 0, -1}, {2, 3, 2}, {3, 0, 3}};
    static const int two[1][2] = {{0, 1}};
    // Edge order puts the diagonal point second of three, which makes it the joint of the line.
    // Corner values 0, 0, 1, 1 at level 0.5 cut (2,3), the diagonal and (4,1).
    static const int three[2][2] = {{0, 1}, {1, 2}};
    // Values 0, 1, 0, 1 at level 0.5 leave the diagonal uncut: the first two points belong to
    // triangle (1,2,3), the last two to (1,3,4).
    static const int four[2][2] = {{0, 1}, {2, 3}};
    for (std::int32_t q = 1; q <= n; ++q) {
        if (q4.Type(q) <= 0) continue;
        std::int32_t node[4];
        double lo, hi;
        if (!Contour_Face_Nodes<4>(field, q4.Face.At(4 * q - 3), node, lo, hi) || !(hi > lo)) continue;
        const std::int32_t* edge = q <= with_edges ? q4.Edge.At(4 * q - 3) : no_edges;
        for (std::int32_t i = 1; i <= nlevel; ++i) {
            const double level = PST.Level[i];
            // A level equal to lo has no corner below it and cuts nothing, while one equal to hi
            // does cut. With corner values 0, 1 and 2, level 0 is skipped and level 2 is cut,
            // though it may shrink to the top corner and be dropped on appending.
            if (!(level > lo && level <= hi)) continue;
            Contour_Face_Cut cut;
            for (int e = 0; e < 5 && cut.n < 4; ++e) {
                // The cut is written to the next free place, which counts as taken only once cut.n
                // is raised below.
                if (!ISO_Cut_Edge(field, node[side[e][0]], node[side[e][1]], level, cut.P[cut.n])) continue;
                cut.Edge[cut.n++] = side[e][2] < 0 ? 0 : edge[side[e][2]];
            }
            if (cut.n == 2) Contour_Append(record, cut, two, 1, level, q, step);
            if (cut.n == 3) Contour_Append(record, cut, three, 2, level, q, step);
            if (cut.n == 4) Contour_Append(record, cut, four, 2, level, q, step);
        }
    }
}

} // namespace

void ISO_Contour_Triangles(const ISO_Triangle_List& triangles, const ISO_Body_Field& field,
                           std::int32_t nlevel, ISO_Record& record, std::int32_t step) {
    static const std::int32_t no_edges[3] = {};
    static const int pair[1][2] = {{0, 1}};
    static const int side[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (std::int32_t j = 1; j <= triangles.nFace; ++j) {
        if (triangles.Type[j - 1] <= 0) continue;
        std::int32_t node[3];
        double lo, hi;
        if (!Contour_Face_Nodes<3>(field, triangles.Node + 3 * (j - 1), node, lo, hi) || !(hi > lo)) continue;
        const std::int32_t* edge =
            triangles.Edge != nullptr && j <= triangles.nEdge_Face ? triangles.Edge + 3 * (j - 1) : no_edges;
        for (std::int32_t i = 1; i <= nlevel; ++i) {
            const double level = PST.Level[i];
            if (!(level > lo && level <= hi)) continue;
            Contour_Face_Cut cut;
            // Once two sides are cut the third cannot be, so the loop may stop early.
            for (int e = 0; e < 3 && cut.n < 2; ++e) {
                if (!ISO_Cut_Edge(field, node[side[e][0]], node[side[e][1]], level, cut.P[cut.n])) continue;
                cut.Edge[cut.n++] = edge[e];
            }
            if (cut.n == 2) Contour_Append(record, cut, pair, 1, level, j, step);
        }
    }
}

bool ISO_Legend_Levels(std::int32_t& count) {
    count = 0;
    if (Color_Map_Current < 1 || Color_Map_Current > nColor_Map) return false;
    const Color_Map_Record& map = Color_Map[Color_Map_Current];
    if (map.nStop < 1 || map.nStop > COLOR_MAP_STOPS) return false;
    const double first = map.Stop[1], last = map.Stop[map.nStop];
    // Written as a negated comparison so that a stop that is not a number is refused too. A
    // falling legend passes, as the difference is taken without sign.
    if (!(std::fabs(last - first) >= CONTOUR_FLAT_LEGEND)) return false;

    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
    // A code outside the table yields -1, which matches none of the modes below, so the existing
    // levels are kept.
    const std::int32_t mode = code >= 1 && code <= PST_VARIABLE_CODE_MAX ? PST.Contour_Mode[code] : -1;
    if (mode == PST_CONTOUR_LOCAL || mode == PST_CONTOUR_GLOBAL || mode == PST_CONTOUR_USER) {
        const std::int32_t n = std::min<std::int32_t>(map.nBand, PST_LEVEL_MAX);
        // Three bands on a legend from 0 to 1 give a step of 0.25 and levels 0.25, 0.5 and 0.75. A
        // falling legend gives a negative step and falling levels, which the cutting accepts
        // because it tests each level by itself.
        const double step = (last - first) / (n + 1);
        PST.nLevel = n;
        for (std::int32_t i = 1; i <= n; ++i) PST.Level[i] = first + i * step;
    }
    // The clamp matters for modes that keep the table as it stands, where nLevel was not set here.
    count = std::clamp<std::int32_t>(PST.nLevel, 0, PST_LEVEL_MAX);
    return count >= 1;
}

// The body tests come before the legend call, so a body without values or with a flat range leaves
// the shared level table alone. Callers must go by the return value: count can be above zero
// although no node is usable.
bool ISO_Body_Levels(const Model& body, ISO_Body_Field& field, std::int32_t& count) {
    count = 0;
    if (body.R1.nVal == 0) return false;
    if (!(std::fabs(body.Value_Max - body.Value_Min) >= CONTOUR_FLAT_BODY)) return false;
    if (!ISO_Legend_Levels(count)) return false;

    field.nNode =
        std::max(0, std::min({body.V3.nXYZ, body.V3.XYZ.Count() / 3, body.R1.nVal, body.R1.Val1.Count()}));
    // The field borrows the body's lists and stays usable only as long as their storage does.
    field.XYZ = body.V3.XYZ.Data();
    field.Value = body.R1.Val1.Data();
    return field.nNode > 0;
}

bool ISO_Cut_Edge(const ISO_Body_Field& field, std::int32_t a, std::int32_t b, double level,
                  ISO_Cut_Point& p) {
    ISO_Edge_Place c;
    if (!ISO_Place_Cut(a, b, field.Value[a - 1], field.Value[b - 1], level, c)) return false;
    // A level within rounding of a node value is taken through that node: the points its edges
    // would give there could round to one place from different edges and leave pieces of no length
    // that do not join.
    p.Node = c.Node;
    // Copying the node's coordinates instead of interpolating gives identical points for the
    // different edges that meet there.
    if (c.Node != 0) {
        const double* x = field.XYZ + 3 * (c.Node - 1);
        p.X[0] = x[0], p.X[1] = x[1], p.X[2] = x[2];
        return true;
    }
    const double* xa = field.XYZ + 3 * (c.Low - 1);
    const double* xb = field.XYZ + 3 * (c.High - 1);
    // With end values 2 and 6 and level 3, T is 0.25 from the lower end, whichever way round the
    // edge was passed.
    for (int k = 0; k < 3; ++k) p.X[k] = xa[k] + c.T * (xb[k] - xa[k]);
    return true;
}

void ISO_Reserve_Points(ISO_Point_Group& g, std::int32_t m, std::int32_t step) {
    if (g.nPoint < 0) g.nPoint = 0;
    const std::int32_t need = g.nPoint + m;
    const std::int32_t stored =
        std::min({g.XYZ.Count() / 3, g.Normal.Count() / 3, g.List1.Count(), g.List2.Count()});
    if (need <= std::min(g.kPoint, stored)) return;
    // With 10 points, m = 4 and step = 6, need is 14 and the capacity becomes 28; a step of 100
    // would make it 114.
    g.kPoint = need + std::max(step, need);
    ISO_Grow_Lines(g, g.kPoint);
}

void ISO_Reserve_Segments(ISO_Segment_Group& g, std::int32_t m, std::int32_t step) {
    if (g.nSegment < 0) g.nSegment = 0;
    const std::int32_t need = g.nSegment + m;
    if (need <= std::min(g.kSegment, Contour_Stored_Segments(g))) return;
    g.kSegment = need + std::max(step, need);
    ISO_Grow_Segments(g, g.kSegment);
}

// Follows the same growth rule as points and segments, with the storage measured by three corners,
// three entries in each value list and one List entry per triangle.
void ISO_Reserve_Triangles(ISO_Facet_Group& g, std::int32_t m, std::int32_t step) {
    if (g.nFacet < 0) g.nFacet = 0;
    const std::int32_t need = g.nFacet + m;
    const std::int32_t stored =
        std::min({g.Corner.Count() / 3, g.Value.Count() / 3, g.List.Count(), g.Value2.Count() / 3});
    if (need <= std::min(g.kFacet, stored)) return;
    g.kFacet = need + std::max(step, need);
    ISO_Grow_Triangles(g, g.kFacet);
}

std::int32_t ISO_Append_Point(ISO_Point_Group& g, const double* x, double value, std::int32_t kind,
                              std::int32_t edge) {
    const std::int32_t p = ++g.nPoint;
    // Point p starts at place 3p - 2, so point 2 fills places 4 to 6. The caller must have
    // reserved the room.
    double* xyz = g.XYZ.At(3 * p - 2);
    xyz[0] = x[0], xyz[1] = x[1], xyz[2] = x[2];
    g.Normal(p) = value;
    g.List1(p) = kind;
    g.List2(p) = edge;
    return p;
}

void Pst_Contour_Body(const Model& body, ISO_Record& record) {
    ISO_Body_Field field;
    std::int32_t nlevel = 0;
    // On this return the record is left untouched, including its second counts.
    if (!ISO_Body_Levels(body, field, nlevel)) return;
    const std::int32_t step = std::max<std::int32_t>(body.E2.nEdge, 0);
    // Asking for no extra room brings a negative count to 0 and grows the lists if they fall short
    // of the count; an empty record is not enlarged yet.
    ISO_Reserve_Points(record.Point, 0, step);
    ISO_Reserve_Segments(record.Segment, 0, step);
    const Model_T3& t3 = body.T3;
    ISO_Triangle_List triangles;
    triangles.Node = t3.Face.Data();
    triangles.Type = t3.Type.Data();
    triangles.Edge = t3.Edge.Data();
    triangles.nFace = std::min({t3.nFace, t3.Face.Count() / 3, t3.Type.Count()});
    triangles.nEdge_Face = t3.Edge.Count() / 3;
    ISO_Contour_Triangles(triangles, field, nlevel, record, step);
    Contour_Quadrilaterals(body, field, nlevel, record, step);
    // Must follow both face passes, so that the second counts take in the lines of the
    // quadrilaterals as well.
    record.Point.nPoint2 = record.Point.nPoint;
    record.Segment.nSegment2 = record.Segment.nSegment;
}
