/*
 * Turns the real and integer die tables of a result step into surface models: revolved dies are
 * swept from a profile around an axis, meshed dies are copied from their triangles.
 * Build_Die_Models empties the former dies, sizes the upper and lower arrays, builds block by
 * block, and then finishes edges, outlines, orientation, extents and volumes in that order.
 * Die_Models_Finite walks the same blocks and names the first value that is not finite, so its
 * skips and offsets have to match those of the build. Die_Word reads the tables with blocks
 * counted from 1 and words from 0.
 */
#include "post/result_die_models.h"

#include "base/angle_2d_node.h"
#include "base/matrix_transform.h"
#include "base/parallel_parts.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_bodies.h"
#include "post/q3dsrf_dies.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_values.h"
#include "post/result_coordinates.h"
#include "post/result_surface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

// Threshold under which a motion rate or a normal component counts as zero.
constexpr double DIE_EPS = 4.5341508325691393e-13;
constexpr double DIE_HUGE = 1.7976931348623157e308;
constexpr double DIE_TWO_PI = 6.283185307179586;
// Has to make a full circle together with DIE_SWEEP_STEPS: 90 steps of 4 degrees. The last ring
// stands at 356 degrees and is joined to the first by index, not by a repeated ring.
constexpr double DIE_SWEEP_STEP = 0.06981317007977318; // 4 degrees in radians
constexpr std::int64_t DIE_MOTION_ROWS = DIE_MOTION_WORDS / 5;

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Die_Text_Row {
    int Id;
    const char* Text[5];
};
constexpr Die_Text_Row DIE_TEXT_ROWS[] = {
    {0,
     {"A revolved die of this result has more than %1 profile nodes and is not shown.",
      "此结果中的一个旋转模具的轮廓节点超过 %1 个，不予显示。",
      "此結果中的一個旋轉模具的輪廓節點超過 %1 個，不予顯示。",
      "この結果の回転体金型に輪郭節点が %1 個を超えるものがあるため、表示しません。",
      "이 결과의 회전체 금형 중 윤곽 절점이 %1개를 넘는 것이 있어 표시하지 않습니다."}},
};
static_assert(Text_Rows_In_Order(DIE_TEXT_ROWS), "one row per text, in the order of the ids");

// The number in the text comes from the constant that the plan tests, so the message follows when
// the limit changes.
std::string Die_Node_Limit_Text() {
    return Text_Fill(Language_Text(DIE_TEXT_ROWS[0].Text, Language_Index),
                     {std::to_string(DIE_PROFILE_NODE_LIMIT)});
}

// Word w (from 0) of block k (from 1) of a table cut into blocks of `words`; 0 outside the block or
// the table.
template <class T>
T Die_Word(const std::vector<T>& table, std::int32_t k, std::int32_t words, std::int64_t w) {
    // The word is tested against the block before the table: word 100 of block 1 in blocks of 100
    // would otherwise be index 100, the first word of block 2.
    if (w < 0 || w >= words) return T{};
    const std::int64_t at = static_cast<std::int64_t>(k - 1) * words + w;
    return at >= 0 && at < static_cast<std::int64_t>(table.size()) ? table[static_cast<std::size_t>(at)]
                                                                   : T{};
}

// Widened before the sign change, since the lowest 32-bit value has no positive counterpart in 32
// bits.
std::int64_t Die_Abs(std::int32_t v) { return v < 0 ? -static_cast<std::int64_t>(v) : v; }

// Rows of the motion table that the block holds (at most 400, none when the block is shorter than
// the table).
std::int64_t Die_Motion_Rows(std::int32_t rows, std::int32_t NR) {
    if (NR < DIE_MOTION_WORDS) return 0;
    return std::clamp<std::int64_t>(rows, 0, DIE_MOTION_ROWS);
}

// 1 when some row of the motion table turns the die.
std::uint8_t Die_Rotating(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                          std::int32_t NR, std::int32_t NI) {
    // Integer word 21 counts the rows. The table fills the end of the real block, five reals a
    // row, and the second real of a row is the one that decides. A NaN fails the comparison and
    // does not count as turning.
    const std::int64_t rows = Die_Motion_Rows(Die_Word(I, k, NI, 21), NR);
    for (std::int64_t j = 1; j <= rows; ++j)
        if (std::fabs(Die_Word(R, k, NR, NR - DIE_MOTION_WORDS + 5 * (j - 1) + 1)) >= DIE_EPS) return 1;
    return 0;
}

// A normal that is no finite vector (coordinates so large that their differences overflow) is none.
void Die_Normal_Or_None(double* n) {
    if (!std::isfinite(n[0]) || !std::isfinite(n[1]) || !std::isfinite(n[2])) n[0] = n[1] = n[2] = 0.0;
}

// The first n entries of a list (at most its count) set to v, spread over the threads: the lists of a
// large die are long, and a fresh one is mapped into memory as it is first written.
template <class T, class V> void Die_Fill_First(Typed_Array<T>& list, int n, V v) {
    if (n > 0) Parallel_Fill(list.Data(), std::min(n, list.Count()), static_cast<T>(v));
}

// A list allocated to n entries without its contents, every entry 0.
template <class A> void Die_Fresh(A& list, int n) {
    // Freed first, so the old and the new storage need not exist side by side.
    list.Free();
    Parallel_Resize_Cleared(list, n);
}

} // namespace

// The count of Item_Flag stands for the capacity of its whole group, so the lists of a group must
// be sized together. A group that is large enough is left alone with its old contents, which is
// why the defaults are written separately. An edge takes two vertices and two faces, a face
// CORNERS vertices and as many edges.
template <class G> void Die_Make_Room(Model& die, int nv, int ne, G& g, int nf) {
    constexpr int C = G::CORNERS;
    if (die.V3.Item_Flag.Count() < nv) {
        Die_Fresh(die.V3.XYZ, 3 * nv);
        Die_Fresh(die.V3.Edge, nv);
        Die_Fresh(die.V3.Face, nv);
        Die_Fresh(die.V3.Type, nv);
        Die_Fresh(die.V3.Item_Flag, nv);
        Die_Fresh(die.V3.Show, nv);
    }
    if (die.E2.Item_Flag.Count() < ne) {
        Die_Fresh(die.E2.Edge, 2 * ne);
        Die_Fresh(die.E2.Face, 2 * ne);
        Die_Fresh(die.E2.Angl, ne);
        Die_Fresh(die.E2.Type, ne);
        Die_Fresh(die.E2.Item_Flag, ne);
        Die_Fresh(die.E2.Show, ne);
    }
    if (g.Item_Flag.Count() < nf) {
        Die_Fresh(g.Face, C * nf);
        Die_Fresh(g.Norm, 3 * nf);
        Die_Fresh(g.Edge, C * nf);
        Die_Fresh(g.Type, nf);
        Die_Fresh(g.Item_Flag, nf);
        Die_Fresh(g.Show, nf);
    }
}
template void Die_Make_Room<Model_T3>(Model&, int, int, Model_T3&, int);
template void Die_Make_Room<Model_Q4>(Model&, int, int, Model_Q4&, int);

// Needed even after Die_Make_Room, because reused lists still hold the values of an earlier die.
// Coordinates, face corners and face normals are not touched; the caller has to write them.
template <class G>
void Die_Fill_Defaults(Model& die, int nv, int ne, G& g, int nf, std::int32_t vertex_type,
                       std::int32_t edge_type) {
    constexpr int C = G::CORNERS;
    Die_Fill_First(die.V3.Edge, nv, 0);
    Die_Fill_First(die.V3.Face, nv, 0);
    Die_Fill_First(die.V3.Type, nv, vertex_type);
    Die_Fill_First(die.V3.Item_Flag, nv, 0);
    Die_Fill_First(die.V3.Show, nv, 0);
    Die_Fill_First(die.E2.Edge, 2 * ne, 0);
    Die_Fill_First(die.E2.Face, 2 * ne, 0);
    Die_Fill_First(die.E2.Angl, ne, 0.0);
    Die_Fill_First(die.E2.Type, ne, edge_type);
    Die_Fill_First(die.E2.Item_Flag, ne, 0);
    Die_Fill_First(die.E2.Show, ne, 0);
    Die_Fill_First(g.Edge, C * nf, 0);
    Die_Fill_First(g.Type, nf, 1);
    Die_Fill_First(g.Item_Flag, nf, 0);
    Die_Fill_First(g.Show, nf, 0);
}
template void Die_Fill_Defaults<Model_T3>(Model&, int, int, Model_T3&, int, std::int32_t, std::int32_t);
template void Die_Fill_Defaults<Model_Q4>(Model&, int, int, Model_Q4&, int, std::int32_t, std::int32_t);

namespace {

// Makes room for nv vertices, ne edges and nf faces of group g (all copies); then writes the defaults
// over one copy.
template <class G>
void Die_Size_Groups(Model& die, int nv, int ne, G& g, int nf, int nv_one, int ne_one, int nf_one) {
    // Room is made for the mirror copies too, but just the first copy gets defaults, as the
    // builders here write no other.
    Die_Make_Room(die, nv, ne, g, nf);
    Die_Fill_Defaults(die, nv_one, ne_one, g, nf_one, 1, 1);
}

// Size, length tolerance and point tolerance of a profile block.
struct Die_Profile_Scale {
    double Size = 0, Length_Tol = 0, Point_Tol = 0;
};
// The size is the mean of the two extents: a profile 100 long and 50 high has size 75, length
// tolerance 0.0075 and point tolerance 0.0001, since 0.000075 lies below the floor. A point takes
// three reals, of which the first two are read. The extents mean something only with at least one
// point.
Die_Profile_Scale Die_Measure_Profile(const std::vector<double>& R, std::int32_t k, std::int32_t NR,
                                      const Die_Outline_Place& place) {
    double umin = DIE_HUGE, umax = -DIE_HUGE, rmin = DIE_HUGE, rmax = -DIE_HUGE;
    for (std::int64_t i = 1; i <= place.nPoint; ++i) {
        const std::int64_t at = place.Point_At + 3 * (i - 1);
        const double u = Die_Word(R, k, NR, at), r = Die_Word(R, k, NR, at + 1);
        umin = std::min(umin, u);
        umax = std::max(umax, u);
        rmin = std::min(rmin, r);
        rmax = std::max(rmax, r);
    }
    Die_Profile_Scale s;
    s.Size = ((umax - umin) + (rmax - rmin)) / 2.0;
    s.Length_Tol = 0.0001 * s.Size;
    s.Point_Tol = std::max(0.0001, 0.000001 * s.Size);
    return s;
}

// Appends a profile point unless the list holds two or more and it lies within the point tolerance
// of the last one. False, nothing appended, for a point that is not finite.
bool Die_Append_Point(std::vector<double>& points, std::vector<std::int32_t>& flags, double u, double r,
                      double point_tol) {
    if (!std::isfinite(u) || !std::isfinite(r)) return false;
    // True also answers a point that was merged into the last one; false is kept for values that
    // are not finite. The first two points are taken without a distance test.
    if (flags.size() >= 2) {
        const double last[2] = {points[points.size() - 2], points.back()}, p[2] = {u, r};
        double d = 0;
        Vec_Dist_R8(last, p, d, 2);
        if (d < point_tol) return true;
    }
    // Two reals go with one flag, and later code takes the number of points from the flags. Flag 1
    // is an ordinary point, 2 the end of a segment.
    points.push_back(u);
    points.push_back(r);
    flags.push_back(1);
    return true;
}
// When the last point of a segment was merged away, the mark falls on the point it merged into, so
// the corner is not lost.
void Die_Mark_Segment_End(std::vector<std::int32_t>& flags) {
    if (!flags.empty()) flags.back() = 2;
}

// The profile points of a block whose segments lie in it. Answers 0, or the number (from 1) the first
// point that is not finite would have taken; the points end before it.
std::int64_t Die_Make_Points(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                             std::int32_t NR, std::int32_t NI, const Die_Outline_Place& place,
                             const Die_Profile_Scale& s, std::vector<double>& points,
                             std::vector<std::int32_t>& flags) {
    points.clear();
    flags.clear();
    const auto not_finite = [&flags]() { return static_cast<std::int64_t>(flags.size()) + 1; };
    // Real 154 holds the shortest length, used both to drop small arcs and to choose the number of
    // steps.
    const double shortest = Die_Word(R, k, NR, 154);
    for (std::int64_t q = 1; q <= place.nSegment; ++q) {
        // Seven reals a segment: radius, centre, start and end, the last three as (u, r) pairs.
        // The kind comes from the integer table.
        const std::int64_t w = place.Segment_At + 7 * (q - 1);
        const double rho = Die_Word(R, k, NR, w);
        const double c[2] = {Die_Word(R, k, NR, w + 1), Die_Word(R, k, NR, w + 2)};
        const double sp[2] = {Die_Word(R, k, NR, w + 3), Die_Word(R, k, NR, w + 4)};
        const double tp[2] = {Die_Word(R, k, NR, w + 5), Die_Word(R, k, NR, w + 6)};
        const std::int32_t type = Die_Word(I, k, NI, place.Kind_At + q - 1);
        if (type == 3) {
            // A straight segment adds its end point alone, as its start is the end of the segment
            // before it; for the first segment that is the end of the last one, the profile being
            // a closed ring. The point before it and the new point are both marked as corners.
            Die_Mark_Segment_End(flags);
            if (!Die_Append_Point(points, flags, tp[0], tp[1], s.Point_Tol)) return not_finite();
            Die_Mark_Segment_End(flags);
            continue;
        }
        // An arc whose radius is not finite has no point that is.
        if (!std::isfinite(rho)) return not_finite();
        // Arcs of a radius below the shortest length or the length tolerance are left out.
        if (!(rho >= shortest) || !(rho >= s.Length_Tol)) continue;
        double ts = 0, tt = 0;
        // Both angles are taken at the arc's centre, against a point one unit further along u, so
        // that they share a reference direction.
        const double xs[6] = {sp[0], sp[1], c[0], c[1], c[0] + 1.0, c[1]};
        const double xt[6] = {tp[0], tp[1], c[0], c[1], c[0] + 1.0, c[1]};
        Angle2D_At_Node(xs, 1, 2, 3, ts);
        Angle2D_At_Node(xt, 1, 2, 3, tt);
        // Type 1 runs from start to end in the direction of growing angle, other arcs the opposite
        // way. Until the sign is set below, the sweep is a positive amount: a start of 5.5 and an
        // end of 0.5 give -5, and with a full turn added 1.283. Equal angles stay 0 and do not
        // become a full circle.
        double sweep = type == 1 ? tt - ts : ts - tt;
        if (sweep < 0) sweep += DIE_TWO_PI;
        const double L = rho * sweep;
        std::int64_t steps = 1;
        if (!(shortest > L)) {
            // More steps for longer and wider arcs, relative to the profile: radius 10 over 90
            // degrees at size 100 gives 15.708 * 90 / 100 * 10, rounded to 141. The value is
            // clamped before the conversion, because converting an infinite or NaN double to an
            // integer is undefined; a size of 0 can produce both.
            const double x = std::round(L * Rad_To_Deg_R8(sweep) / s.Size * 10.0);
            steps = std::isnan(x) ? 4 : static_cast<std::int64_t>(std::clamp(x, 4.0, 360.0));
        }
        if (type != 1) sweep = -sweep;
        const double step = sweep / static_cast<double>(steps);
        double theta = ts;
        // The point reached so far is where the arc begins. It is marked as a corner and not
        // repeated: the loop adds one step to the angle before it appends.
        Die_Mark_Segment_End(flags);
        for (std::int64_t j = 1; j <= steps; ++j) {
            theta += step;
            if (!Die_Append_Point(points, flags, c[0] + rho * std::cos(theta), c[1] + rho * std::sin(theta),
                                  s.Point_Tol))
                return not_finite();
        }
        Die_Mark_Segment_End(flags);
    }
    return 0;
}

// Whether the segment words of a block lie before its motion table.
bool Die_Segments_Fit(std::int32_t segments, std::int32_t NR, std::int32_t NI) {
    // One integer and seven reals a segment: 10 segments need integers up to word 109 and reals up
    // to word 269, and the reals must end before the motion table. The sums are made in 64 bits,
    // so a wild count cannot wrap and pass.
    if (segments <= 0) return true;
    return 100 + static_cast<std::int64_t>(segments) <= NI &&
           200 + 7 * static_cast<std::int64_t>(segments) <= static_cast<std::int64_t>(NR) - DIE_MOTION_WORDS;
}

// The outline of a revolved die block: word 10 points from real 0, word 12 segments from real 200
// with their kinds from integer word 100.
Die_Outline_Place Die_Profile_Place(const std::vector<std::int32_t>& I, std::int32_t k, std::int32_t NI) {
    // The two counts are read from the block; the offsets stay at the defaults of the struct.
    Die_Outline_Place place;
    place.nPoint = Die_Word(I, k, NI, 10);
    place.nSegment = Die_Word(I, k, NI, 12);
    return place;
}

// Tells a usable normal from that of a collapsed triangle.
bool Die_Nonzero(const double* n) {
    return std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2]) &&
           std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])}) > DIE_EPS;
}

// The radii of the profile points, those within a hundred-thousandth of the largest of the nearest
// to the axis put on it.
std::vector<double> Die_Axis_Radii(const std::vector<double>& points, std::int64_t np) {
    std::vector<double> radius(static_cast<std::size_t>(np));
    for (std::int64_t i = 0; i < np; ++i)
        radius[static_cast<std::size_t>(i)] = points[static_cast<std::size_t>(2 * i + 1)];
    if (np == 0) return radius;
    const auto [lo_it, hi_it] = std::minmax_element(radius.begin(), radius.end());
    const double lo = *lo_it, hi = *hi_it;
    // The largest radius by magnitude sets the scale: with radii from 0.0004 to 50 the band is
    // 0.0005, and 0.0004 becomes 0. Points put exactly on the axis give one and the same place at
    // each sweep angle.
    const double big = std::fabs(lo) > std::fabs(hi) ? lo : hi;
    const double snap = std::fabs(big) / 100000.0;
    // Tested on the smallest signed radius, so a profile that reaches clearly below the axis is
    // left as it is, points near 0 included.
    if (std::fabs(lo) < snap)
        for (double& r : radius)
            if (std::fabs(r) <= snap) r = 0.0;
    return radius;
}

// The model point of profile point (u, r) swept to the angle of cosine ca and sine sa: the first three
// values of the row (u, r ca, r sa, 1) times the frame.
void Die_Swept_Point(const double frame[16], double u, double r, double ca, double sa, double out[3]) {
    const double row[4] = {u, r * ca, r * sa, 1.0};
    // frame[e + 4 * c] carries input e into coordinate c; the constant 1 brings in the translation
    // from places 3, 7 and 11.
    for (int c = 0; c < 3; ++c) {
        double p = 0;
        for (int e = 0; e < 4; ++e) p += row[e] * frame[e + 4 * c];
        out[c] = p;
    }
}

// The first swept vertex (i + (j - 1) np, from 1) that is not finite, 0 when every one is.
std::int64_t Die_Swept_Non_Finite(const std::vector<double>& points, const std::vector<double>& radius,
                                  const double frame[16]) {
    // A trial run of the sweep that stores nothing. The angle is summed up step by step exactly as
    // in Sweep_Profile_Die, so the values tested here are the ones written there; change both
    // loops together.
    const std::int64_t np = static_cast<std::int64_t>(radius.size());
    double a = 0.0;
    for (std::int64_t j = 1; j <= DIE_SWEEP_STEPS; ++j, a += DIE_SWEEP_STEP) {
        const double ca = std::cos(a), sa = std::sin(a);
        for (std::int64_t i = 1; i <= np; ++i) {
            double p[3];
            Die_Swept_Point(frame, points[static_cast<std::size_t>(2 * (i - 1))],
                            radius[static_cast<std::size_t>(i - 1)], ca, sa, p);
            if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) return i + (j - 1) * np;
        }
    }
    return 0;
}

} // namespace

namespace {
// Header words 5, 0, 0, 3 and every count and kept count 0 (the sequence groups' capacities stay).
void Die_Zero_Counts(Model& die) {
    // The storage of the groups is kept, so the next die can reuse it when it is large enough.
    die.Kind = MODEL_KIND_SURFACE;
    die.Layer_Exp = 0;
    die.Tag = 0;
    die.Dim = 3;
    die.R1.nVal = die.R2.nVal = die.R1.kVal = die.R2.kVal = 0;
    die.V3.nXYZ = die.V3.kXYZ = 0;
    die.E2.nEdge = die.E2.kEdge = 0;
    die.T3.nFace = die.T3.kFace = die.Q4.nFace = die.Q4.kFace = 0;
    die.T4.nPoly = die.T4.kPoly = die.H8.nPoly = die.H8.kPoly = 0;
    die.Line.nLine = die.Line_Set.nSet = die.Line_Point.nLinePt = 0;
}
} // namespace

// Clears the group flags as well but leaves Measure_2 and the edge tallies; Die_Model_Empty does
// it the other way round.
void Die_Model_Reset(Model& die) {
    Die_Zero_Counts(die);
    die.R1.Flag_A = die.R1.Flag_B = die.R2.Flag_A = die.R2.Flag_B = 0;
    die.V3.Flag_A = die.V3.Flag_B = die.E2.Flag_A = die.E2.Flag_B = 0;
    die.T3.Flag_A = die.T3.Flag_B = die.Q4.Flag_A = die.Q4.Flag_B = 0;
    die.T4.Flag_A = die.T4.Flag_B = die.H8.Flag_A = die.H8.Flag_B = 0;
}

void Die_Model_Empty(Model& die) {
    Die_Zero_Counts(die);
    die.Measure_2 = 0.0;
    die.nMulti = die.nNull = die.nOpen = 0;
}

// False means that nothing of the die was changed: the refusals come before the groups are sized.
// Kind, Dim and the group flags are not set here, so the caller prepares them, as
// Build_Die_Profile does through Die_Model_Empty. `points` holds two reals for each entry of
// `flags`.
bool Sweep_Profile_Die(const std::vector<double>& points, const std::vector<std::int32_t>& flags,
                       const double frame[16], double point_tol, std::uint8_t rotating, double shortest,
                       Model& die, std::int32_t copies) {
    const std::int64_t np = static_cast<std::int64_t>(flags.size());
    if (np < 3 || points.size() < 2 * flags.size()) return false;
    const std::int64_t m = std::max(copies, 1);
    // One vertex and one quad for each profile point and step, and two edges for each vertex: 100
    // points give 9000 vertices, 9000 quads and 18000 edges. The longest lists take four entries a
    // vertex, so the single test against INT_MAX covers the conversions to int below.
    const std::int64_t NV = DIE_SWEEP_STEPS * np, NE = 2 * NV;
    if (4 * NV * m > INT_MAX) {
        Log_Write_Values("revolved die too large to hold, profile points", {static_cast<double>(np)});
        return false;
    }
    const std::vector<double> radius = Die_Axis_Radii(points, np);
    // A profile or frame whose swept points are not finite gives no surface.
    if (Die_Swept_Non_Finite(points, radius, frame) != 0) return false;

    const int nv = static_cast<int>(NV), ne = static_cast<int>(NE);
    Die_Size_Groups(die, static_cast<int>(NV * m), static_cast<int>(NE * m), die.Q4, static_cast<int>(NV * m),
                    nv, ne, nv);
    // Vertices and quads share this numbering, and both directions wrap: with 100 points, v(101,
    // 1) is 1 and v(1, 0) is v(1, 90), or 8901. The profile and the sweep are thereby closed
    // without a doubled point or ring.
    auto v = [np](std::int64_t i, std::int64_t j) { // i 1..np, j 1..90, both closed rings
        i = (i - 1 + np) % np + 1;
        j = (j - 1 + DIE_SWEEP_STEPS) % DIE_SWEEP_STEPS + 1;
        return static_cast<std::int32_t>(i + (j - 1) * np);
    };
    // Raw pointers into the lists, taken after the sizing. Resizing a list while its pointer is in
    // use would leave it dangling.
    double* xyz = die.V3.XYZ.At(1);
    std::int32_t* vtype = die.V3.Type.At(1);
    double a = 0.0;
    for (std::int64_t j = 1; j <= DIE_SWEEP_STEPS; ++j, a += DIE_SWEEP_STEP) {
        const double ca = std::cos(a), sa = std::sin(a);
        for (std::int64_t i = 1; i <= np; ++i) {
            const std::int64_t at = v(i, j) - 1;
            Die_Swept_Point(frame, points[static_cast<std::size_t>(2 * (i - 1))],
                            radius[static_cast<std::size_t>(i - 1)], ca, sa, xyz + 3 * at);
            // The segment-end mark passes to the vertices of the ring, and below to the ring
            // edges.
            vtype[at] = flags[static_cast<std::size_t>(i - 1)];
        }
    }
    std::int32_t* edge = die.E2.Edge.At(1);
    std::int32_t* eface = die.E2.Face.At(1);
    std::int32_t* etype = die.E2.Type.At(1);
    std::int32_t* qface = die.Q4.Face.At(1);
    std::int32_t* qedge = die.Q4.Edge.At(1);
    for (std::int64_t j = 1; j <= DIE_SWEEP_STEPS; ++j)
        for (std::int64_t i = 1; i <= np; ++i) {
            const std::int64_t vv = v(i, j);
            // A vertex owns two edges: vertex 5 has edge 9 to the next profile point and edge 10
            // to the next sweep step. The far sides of a quad are found from its neighbours by
            // this rule, without a search.
            const std::int64_t pe = 2 * vv - 1, re = 2 * vv; // profile and ring edge, from 1
            edge[2 * (pe - 1)] = static_cast<std::int32_t>(vv);
            edge[2 * (pe - 1) + 1] = v(i + 1, j);
            // A profile edge lies between the quad of its own step and that of the step before.
            eface[2 * (pe - 1)] = v(i, j);
            eface[2 * (pe - 1) + 1] = v(i, j - 1);
            etype[pe - 1] = 1;
            edge[2 * (re - 1)] = static_cast<std::int32_t>(vv);
            edge[2 * (re - 1) + 1] = v(i, j + 1);
            // A ring edge lies between the quads on either side of its profile point.
            eface[2 * (re - 1)] = v(i, j);
            eface[2 * (re - 1) + 1] = v(i - 1, j);
            etype[re - 1] = flags[static_cast<std::size_t>(i - 1)];
            const std::int64_t q = vv - 1;
            // The quad takes the number of its first corner and goes round by the next point, the
            // next point of the next step, and the next step. Its edges follow the same order, so
            // edge c joins corners c and c + 1.
            qface[4 * q] = static_cast<std::int32_t>(vv);
            qface[4 * q + 1] = v(i + 1, j);
            qface[4 * q + 2] = v(i + 1, j + 1);
            qface[4 * q + 3] = v(i, j + 1);
            qedge[4 * q] = static_cast<std::int32_t>(pe);
            // The second and third edges belong to neighbouring vertices: the ring edge of the
            // next point and the profile edge of the next step.
            qedge[4 * q + 1] = 2 * v(i + 1, j);
            qedge[4 * q + 2] = 2 * v(i, j + 1) - 1;
            qedge[4 * q + 3] = static_cast<std::int32_t>(re);
        }
    double* qnorm = die.Q4.Norm.At(1);
    std::int32_t* qtype = die.Q4.Type.At(1);
    for (std::int64_t q = 0; q < NV; ++q) {
        const double* p[4];
        for (int c = 0; c < 4; ++c) p[c] = xyz + 3 * (static_cast<std::int64_t>(qface[4 * q + c]) - 1);
        // The quad is split along the diagonal from its first to its third corner. Where a profile
        // point sits on the axis, two corners coincide and one triangle collapses; the normal then
        // comes from the other one.
        double n1[3], n2[3];
        Tri_Unit_Normal(p[0], p[1], p[2], n1);
        Tri_Unit_Normal(p[0], p[2], p[3], n2);
        const bool h1 = Die_Nonzero(n1), h2 = Die_Nonzero(n2);
        double* out = qnorm + 3 * q;
        qtype[q] = 1;
        for (int c = 0; c < 3; ++c) {
            if (h1 && h2)
                out[c] = (n1[c] + n2[c]) * 0.5;
            else if (h1)
                out[c] = n1[c];
            else if (h2)
                out[c] = n2[c];
            else
                out[c] = 0.0;
        }
        // Both halves collapsed, as for a segment that runs along the axis; the edge pass below
        // relies on this negative type.
        if (!h1 && !h2) qtype[q] = -1;
    }
    auto near_x_axis = [&](std::int32_t vertex) {
        const double* p = xyz + 3 * (static_cast<std::int64_t>(vertex) - 1);
        return std::sqrt(p[1] * p[1] + p[2] * p[2]) < point_tol;
    };
    for (std::int64_t e = 0; e < NE; ++e) {
        if (etype[e] < 0) continue;
        if (near_x_axis(edge[2 * e]) && near_x_axis(edge[2 * e + 1])) {
            etype[e] = -1;
            continue;
        }
        const std::int32_t f1 = eface[2 * e], f2 = eface[2 * e + 1];
        // Face 0 stands for no face and is ruled out before it is used as an index. An edge
        // between two collapsed quads is taken out too.
        if (f1 != 0 && f2 != 0 && qtype[f1 - 1] < 0 && qtype[f2 - 1] < 0) etype[e] = -1;
    }
    // The profile points themselves (the vertices of the first sweep step) in the point list.
    if (die.Line_Point.Point_Vtx.Count() < np) Model_Resize_Line_Point(die, static_cast<int>(np));
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(np); ++i) {
        die.Line_Point.Point_Vtx(i) = i;
        die.Line_Point.Point_Aux1(i) = 0;
        die.Line_Point.Point_Aux2(i) = 0;
    }
    // The counts cover one copy, although there is room for more.
    die.V3.nXYZ = nv;
    die.Q4.nFace = nv;
    die.E2.nEdge = ne;
    die.T3.nFace = die.T4.nPoly = die.H8.nPoly = 0;
    die.Line.nLine = die.Line_Set.nSet = 0;
    // A point count other than 0 tells Build_Die_Models that this die already has its edges and
    // outline, so its edge-face and outline passes skip it.
    die.Line_Point.nLinePt = static_cast<std::int32_t>(np);
    die.Model_Flag = rotating;
    die.Measure_2 = shortest;
    die.nMulti = die.nNull = die.nOpen = 0;
    return true;
}

namespace {

// What a revolved block gives before its sweep: the profile points, the axis frame turned by the
// motion table, and whether the die turns.
struct Die_Profile_Plan {
    std::uint8_t Rotating = 0;
    Die_Profile_Scale Scale;
    double Frame[16] = {};
    std::vector<double> Points;
    std::vector<std::int32_t> Flags;
    std::int64_t Bad_Point = 0; // the first profile point that is not finite (from 1), 0 for none
};
// None is an ordinary block without a surface. Too_Many_Nodes is the one outcome that
// Build_Die_Profile answers with false, and Segments_Beyond is logged.
enum class Die_Plan_Outcome { Ready, None, Too_Many_Nodes, Segments_Beyond };

// The plan of revolved block k. Not Ready when the block builds no surface: no nodes or word 11 0, no
// axis (coincident axis points), more nodes than DIE_PROFILE_NODE_LIMIT, or segments beyond the block.
Die_Plan_Outcome Die_Profile_Make_Plan(const std::vector<double>& R, const std::vector<std::int32_t>& I,
                                       std::int32_t k, std::int32_t NR, std::int32_t NI,
                                       Die_Profile_Plan& plan, bool* turn_logged) {
    const std::int32_t nodes = Die_Word(I, k, NI, 10);
    // The counts are checked first, so nothing is measured or reserved for a block that is
    // refused.
    if (nodes <= 0 || Die_Word(I, k, NI, 11) == 0) return Die_Plan_Outcome::None;
    if (nodes > DIE_PROFILE_NODE_LIMIT) return Die_Plan_Outcome::Too_Many_Nodes;
    if (!Die_Segments_Fit(Die_Word(I, k, NI, 12), NR, NI)) return Die_Plan_Outcome::Segments_Beyond;
    plan.Rotating = Die_Rotating(R, I, k, NR, NI);
    const Die_Outline_Place place = Die_Profile_Place(I, k, NI);
    plan.Scale = Die_Measure_Profile(R, k, NR, place);
    const double P1[3] = {Die_Word(R, k, NR, 191), Die_Word(R, k, NR, 192), Die_Word(R, k, NR, 193)};
    const double P2[3] = {Die_Word(R, k, NR, 194), Die_Word(R, k, NR, 195), Die_Word(R, k, NR, 196)};
    double A[3], C[3], E[3], t[3];
    int ok = 0;
    // Coincident axis points give no direction; ok other than 1 then ends the plan.
    Vec_Sub_R8(P2, P1, t, 3);
    Vec_Unit_R8(t, A, ok, 3);
    if (ok != 1) return Die_Plan_Outcome::None;
    // m is the largest component of the axis, and the helper vector takes the coordinate after it,
    // so the two cannot be parallel. For the axis (0, 0, 1), m is 2, the helper is (1, 0, 0), C
    // becomes (0, 1, 0) and E (1, 0, 0).
    int m = 0;
    if (std::fabs(A[1]) > std::fabs(A[0])) m = 1;
    if (std::fabs(A[2]) > std::max(std::fabs(A[0]), std::fabs(A[1]))) m = 2;
    double e0[3] = {0, 0, 0};
    e0[(m + 1) % 3] = 1.0;
    Vec_Cross_R8(A, e0, t, 3);
    Vec_Unit_R8(t, C, ok, 3);
    if (ok != 1) return Die_Plan_Outcome::None;
    Vec_Cross_R8(C, A, t, 3);
    Vec_Unit_R8(t, E, ok, 3);
    if (ok != 1) return Die_Plan_Outcome::None;
    const double zero[3] = {0, 0, 0};
    // The axes go in as A, E, C, the order of the swept row: u along the axis, r times cosine, r
    // times sine.
    Mat_From_Axes(1, P1, A, E, C, zero, plan.Frame);
    // The turn changes the frame alone; the profile stays in its own (u, r) plane. The rate table
    // is found through the start of block k within the whole real table.
    if (plan.Rotating == 1)
        PST_Rotate_By_Rate_Table(R, Die_Word(I, k, NI, 21), static_cast<std::int64_t>(k - 1) * NR, NR,
                                 plan.Frame, turn_logged);
    plan.Points.reserve(2000);
    plan.Flags.reserve(1000);
    // A bad point does not end the plan here; it is kept for Die_Profile_Non_Finite, which can
    // name it.
    plan.Bad_Point = Die_Make_Points(R, I, k, NR, NI, place, plan.Scale, plan.Points, plan.Flags);
    return Die_Plan_Outcome::Ready;
}

// The first real (from 1 within block k) of `count` from word `from` that is not finite, 0 for none.
std::int64_t Die_First_Non_Finite_Real(const std::vector<double>& R, std::int32_t k, std::int32_t NR,
                                       std::int64_t from, std::int64_t count) {
    // `from` counts from 0 and the answer from 1: a NaN in word 191 answers 192. A count of 0
    // answers 0.
    for (std::int64_t w = from; w < from + count; ++w)
        if (!std::isfinite(Die_Word(R, k, NR, w))) return w + 1;
    return 0;
}

// What a ready plan of revolved block k takes that is not finite: a profile node, the shortest length,
// an axis point, a segment or, for a turning die, the motion table (Real); a profile point the
// segments give, or a swept vertex (Node).
Die_Non_Finite Die_Profile_Non_Finite(const std::vector<double>& R, const std::vector<std::int32_t>& I,
                                      std::int32_t k, std::int32_t NR, std::int32_t NI,
                                      const Die_Profile_Plan& plan) {
    // Words of the block are tested before the points derived from them, so that the fault names
    // the cause and not a swept vertex it spoiled.
    Die_Non_Finite at = Die_Outline_Words_Non_Finite(R, k, NR, Die_Profile_Place(I, k, NI));
    if (at.Node != 0 || at.Real != 0) return at;
    at.Real = Die_First_Non_Finite_Real(R, k, NR, 191, 6);
    if (at.Real == 0 && plan.Rotating == 1) {
        // Looked at only for a turning die, as the turn is not applied to others: reals 175 to 177
        // and the first two reals of each motion row, up to the first bad one.
        at.Real = Die_First_Non_Finite_Real(R, k, NR, 175, 3);
        const std::int64_t rows = Die_Motion_Rows(Die_Word(I, k, NI, 21), NR);
        for (std::int64_t j = 1; j <= rows && at.Real == 0; ++j)
            at.Real = Die_First_Non_Finite_Real(R, k, NR, NR - DIE_MOTION_WORDS + 5 * (j - 1), 2);
    }
    if (at.Real != 0) return at;
    at.Node = plan.Bad_Point;
    // Fewer than three points are not swept, so there are no vertices to test.
    if (at.Node == 0 && plan.Flags.size() >= 3)
        at.Node =
            Die_Swept_Non_Finite(plan.Points, Die_Axis_Radii(plan.Points, plan.Flags.size()), plan.Frame);
    return at;
}

} // namespace

Die_Non_Finite Die_Outline_Words_Non_Finite(const std::vector<double>& R, std::int32_t k, std::int32_t NR,
                                            const Die_Outline_Place& place) {
    Die_Non_Finite at;
    // Just the first two reals of a node are tested, as the profile uses no more; the answer
    // counts nodes from 1.
    for (std::int64_t v = 0; v < place.nPoint && at.Node == 0; ++v)
        if (Die_First_Non_Finite_Real(R, k, NR, place.Point_At + 3 * v, 2) != 0) at.Node = v + 1;
    if (at.Node != 0) return at;
    at.Real = Die_First_Non_Finite_Real(R, k, NR, 154, 1);
    // A negative segment count is taken as 0, so that no length below zero reaches the scan.
    if (at.Real == 0)
        at.Real = Die_First_Non_Finite_Real(R, k, NR, place.Segment_At,
                                            7 * std::max<std::int64_t>(place.nSegment, 0));
    return at;
}

void Die_Profile_Points(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                        std::int32_t NR, std::int32_t NI, std::vector<double>& points,
                        std::vector<std::int32_t>& flags) {
    // Cleared before the checks, so a refused block leaves both lists empty and not with the
    // points of an earlier call.
    points.clear();
    flags.clear();
    const std::int32_t nodes = Die_Word(I, k, NI, 10);
    if (nodes <= 0 || nodes > DIE_PROFILE_NODE_LIMIT || !Die_Segments_Fit(Die_Word(I, k, NI, 12), NR, NI))
        return;
    const Die_Outline_Place place = Die_Profile_Place(I, k, NI);
    Die_Make_Points(R, I, k, NR, NI, place, Die_Measure_Profile(R, k, NR, place), points, flags);
}

// For outlines whose offsets the caller supplies. Neither the node limit nor the fit of the
// segments is tested here, and words outside the block read as 0. `bad` is the number of the first
// point that is not finite, where the list ends, or 0; the answer is the point tolerance that
// merged the points.
double Die_Outline_Points(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                          std::int32_t NR, std::int32_t NI, const Die_Outline_Place& place,
                          std::vector<double>& points, std::vector<std::int32_t>& flags, std::int64_t& bad) {
    const Die_Profile_Scale scale = Die_Measure_Profile(R, k, NR, place);
    bad = Die_Make_Points(R, I, k, NR, NI, place, scale, points, flags);
    return scale.Point_Tol;
}

bool Build_Die_Profile(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                       std::int32_t NR, std::int32_t NI, Model& die, std::int32_t copies, bool* turn_logged) {
    // Emptied first, so that each early return below leaves a die without faces.
    Die_Model_Empty(die);
    die.V3.Flag_A = die.V3.Flag_B = 1;
    die.Q4.Flag_A = die.Q4.Flag_B = 1;
    Die_Profile_Plan plan;
    switch (Die_Profile_Make_Plan(R, I, k, NR, NI, plan, turn_logged)) {
    case Die_Plan_Outcome::None:
        return true;
    case Die_Plan_Outcome::Too_Many_Nodes:
        // The only false, by which the caller knows to report the node limit. Other blocks that
        // give no surface answer true.
        return false;
    case Die_Plan_Outcome::Segments_Beyond:
        Log_Write_Values(
            "revolved die segments beyond the die block, segments and block words",
            {static_cast<double>(Die_Word(I, k, NI, 12)), static_cast<double>(NR), static_cast<double>(NI)});
        return true;
    case Die_Plan_Outcome::Ready:
        break;
    }
    // The readers refuse such a step before its dies are built; built on its own the die stays empty.
    const Die_Non_Finite bad = Die_Profile_Non_Finite(R, I, k, NR, NI, plan);
    if (bad.Node != 0 || bad.Real != 0) {
        Log_Write_Values("revolved die left empty, a value of its block is not finite, node and real",
                         {static_cast<double>(bad.Node), static_cast<double>(bad.Real)});
        return true;
    }
    if (plan.Flags.size() < 3) return true;
    // The answer can be left aside: when the sweep refuses, it has not touched the die, which is
    // still empty from above.
    Sweep_Profile_Die(plan.Points, plan.Flags, plan.Frame, plan.Scale.Point_Tol, plan.Rotating,
                      Die_Word(R, k, NR, 154), die, copies);
    return true;
}

void Build_Triangulated_Die(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                            std::int32_t NR, std::int32_t NI, Model& die, bool analysis, std::int32_t version,
                            std::int32_t copies) {
    // From version 13 on, a run that does not ask for the analysis die takes the second mesh of
    // the block, with its own pair of counts.
    const bool real = version >= 13 && !analysis;
    const std::int32_t n = Die_Word(I, k, NI, real ? 12 : 10), t = Die_Word(I, k, NI, real ? 13 : 11);
    // The second mesh starts half of the remaining space further on: 9000 reals put it at 4000,
    // and 2500 integers at 1500. Die_Block_Non_Finite repeats the formula for the reals, so both
    // must change together.
    const std::int64_t BR = real ? (static_cast<std::int64_t>(NR) - 3000) / 2 + 1000 : 1000;
    const std::int64_t BI = real ? (static_cast<std::int64_t>(NI) - 500) / 2 + 500 : 500;
    Die_Model_Empty(die);
    if (n <= 0 || t <= 0) return;
    const std::int64_t m = std::max(copies, 1);
    // A node takes three reals and a triangle four integers, and the mesh has to end within its
    // block. The edge lists, two entries for three edges a triangle, are the longest of the
    // triangle lists, hence the factor 6 in the test against INT_MAX.
    if (BR < 0 || BI < 0 || BR + 3 * static_cast<std::int64_t>(n) > NR ||
        BI + 4 * static_cast<std::int64_t>(t) > NI || 6 * static_cast<std::int64_t>(t) * m > INT_MAX ||
        3 * static_cast<std::int64_t>(n) * m > INT_MAX) {
        Log_Write_Values("die mesh beyond its die block, nodes and triangles",
                         {static_cast<double>(n), static_cast<double>(t)});
        return;
    }
    // Read through a plain pointer, without the bounds test of Die_Word. The real and integer
    // tables must really hold block k; Build_Die_Models checks that for its blocks.
    const double* r = R.data() + static_cast<std::int64_t>(k - 1) * NR + BR;
    // The readers refuse such a step before its dies are built; built on its own the die stays empty.
    if (const std::int64_t bad = Result_First_Non_Finite_Node(r, n, 3); bad != 0) {
        Log_Write_Values("die mesh left empty, the coordinates of a node are not finite, node",
                         {static_cast<double>(bad)});
        return;
    }
    const std::uint8_t rotating = Die_Rotating(R, I, k, NR, NI);
    // Three edges a triangle is the most there can be, so there is room even if no two triangles
    // share one.
    Die_Size_Groups(die, static_cast<int>(n * m), static_cast<int>(3 * t * m), die.T3,
                    static_cast<int>(t * m), n, 3 * t, t);
    double* xyz = die.V3.XYZ.At(1);
    Parallel_Runs(3 * static_cast<std::int64_t>(n), 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t v = b; v < e; ++v) xyz[v] = r[v];
    });
    const std::int32_t* w = I.data() + static_cast<std::int64_t>(k - 1) * NI + BI;
    std::int32_t* face = die.T3.Face.At(1);
    double* norm = die.T3.Norm.At(1);
    // Of the four integers of a triangle the first three name nodes from 1 to n. Anything else
    // would make the normal read outside the coordinates.
    const auto usable = [w, n](std::int64_t f) {
        const std::int32_t a = w[4 * f], b = w[4 * f + 1], c = w[4 * f + 2];
        return a >= 1 && a <= n && b >= 1 && b <= n && c >= 1 && c <= n;
    };
    // The triangles in runs over the threads: each run counts its usable triangles first, so that it
    // writes them where the file order puts them among the kept ones.
    constexpr std::int64_t grain = 32768;
    // The run count must come from the same length and grain as the two parallel passes, because
    // `first` is indexed by run.
    const int runs = Parallel_Run_Count(t, grain);
    std::vector<std::int32_t> first(static_cast<std::size_t>(runs) + 1, 0);
    Parallel_Runs(t, grain, [&](int run, std::int64_t b, std::int64_t e) {
        std::int32_t count = 0;
        for (std::int64_t f = b; f < e; ++f) count += usable(f) ? 1 : 0;
        // Stored one place on, so that the sum below turns counts into starting places. A run
        // writes its own entry, and no lock is needed.
        first[static_cast<std::size_t>(run) + 1] = count;
    });
    // Counts of 10, 7 and 12 become 0, 10, 17 and 29: the third run starts at place 17, and 29
    // triangles are kept.
    for (int run = 0; run < runs; ++run) first[run + 1] += first[run];
    const std::int32_t kept = first[static_cast<std::size_t>(runs)];
    Parallel_Runs(t, grain, [&](int run, std::int64_t b, std::int64_t e) {
        std::int64_t at = first[static_cast<std::size_t>(run)];
        for (std::int64_t f = b; f < e; ++f) {
            if (!usable(f)) continue;
            const std::int32_t a = w[4 * f], bb = w[4 * f + 1], c = w[4 * f + 2];
            // The corners are written in reverse of the file's order, and the normal is computed
            // from the reversed order, so face and normal agree.
            face[3 * at] = c;
            face[3 * at + 1] = bb;
            face[3 * at + 2] = a;
            Tri_Unit_Normal(xyz + 3 * (c - 1), xyz + 3 * (bb - 1), xyz + 3 * (a - 1), norm + 3 * at);
            Die_Normal_Or_None(norm + 3 * at);
            ++at;
        }
    });
    if (kept < t)
        Log_Write_Values("die triangles dropped naming missing nodes, dropped and triangles",
                         {static_cast<double>(t - kept), static_cast<double>(t)});
    die.Model_Flag = rotating;
    die.Kind = MODEL_KIND_SURFACE;
    die.Layer_Exp = die.Tag = 0;
    die.Dim = 3;
    // The edge lists still hold defaults here. As the point count is 0, Build_Die_Models runs
    // PST_Build_T3_Edge_Faces on this die afterwards.
    die.E2.nEdge = 3 * kept;
    die.Q4.nFace = die.T4.nPoly = die.H8.nPoly = 0;
    die.Line.nLine = die.Line_Set.nSet = die.Line_Point.nLinePt = 0;
    // If no triangle was usable, the vertices are not counted either, and the die is as empty as
    // one without a mesh.
    die.V3.nXYZ = kept > 0 ? n : 0;
    die.T3.nFace = kept;
    if (kept == 0) die.E2.nEdge = 0;
    die.Measure_2 = Die_Word(R, k, NR, 20);
}

Die_Non_Finite Die_Block_Non_Finite(const std::vector<double>& R, const std::vector<std::int32_t>& I,
                                    std::int32_t k, std::int32_t NR, std::int32_t NI, bool analysis,
                                    std::int32_t version) {
    Die_Non_Finite at;
    const std::int32_t kind = Die_Word(I, k, NI, 1);
    const auto finite = [&](std::int64_t w) { return std::isfinite(Die_Word(R, k, NR, w)); };
    // Kinds 1 and 5 are meshes, 2 and 21 revolved profiles; other kinds are not built and so have
    // nothing to refuse.
    if (kind == 1 || kind == 5) {
        const bool real = version >= 13 && !analysis;
        const std::int64_t n = Die_Word(I, k, NI, real ? 12 : 10);
        const std::int64_t BR = real ? (static_cast<std::int64_t>(NR) - 3000) / 2 + 1000 : 1000;
        if (n <= 0 || BR < 0 || BR + 3 * n > NR) return at; // not built: the build says so
        for (std::int64_t v = 0; v < n && at.Node == 0; ++v)
            if (!finite(BR + 3 * v) || !finite(BR + 3 * v + 1) || !finite(BR + 3 * v + 2)) at.Node = v + 1;
        return at;
    }
    if (kind != 2 && kind != 21) return at;
    Die_Profile_Plan plan;
    bool quiet = true; // the build logs what its turn skips
    // A plan that is not ready builds no surface, so bad values in such a block do not refuse the
    // step.
    if (Die_Profile_Make_Plan(R, I, k, NR, NI, plan, &quiet) != Die_Plan_Outcome::Ready) return at;
    return Die_Profile_Non_Finite(R, I, k, NR, NI, plan);
}

bool Die_Models_Finite(const Die_Model_Target& target, const std::vector<double>& R,
                       const std::vector<std::int32_t>& I, std::int32_t n, std::int32_t NR, std::int32_t NI,
                       std::int32_t step, std::string& fault) {
    if (n < 1 || NR < 1 || NI < 1 ||
        static_cast<std::int64_t>(n) * NR > static_cast<std::int64_t>(R.size()) ||
        static_cast<std::int64_t>(n) * NI > static_cast<std::int64_t>(I.size()))
        return true; // nothing is built
    std::int32_t u = 0, l = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        // The same skips in the same order as in Build_Die_Models. If they differed, the fault
        // would name another die than the one shown, or refuse a step for a block that is not
        // built.
        if (Die_Abs(Die_Word(I, k, NI, 4)) != Die_Abs(Die_Word(I, k, NI, 6))) continue;
        const std::int32_t kind = Die_Word(I, k, NI, 1);
        if (kind != 1 && kind != 5 && kind != 2 && kind != 21) continue;
        const bool is_upper = Die_Word(I, k, NI, 5) == 1;
        // Counted before the build word is looked at, so a die that is not built keeps its number:
        // with the first upper die left out, the next is still upper die 2.
        const std::int32_t slot = is_upper ? ++u : ++l;
        const std::int32_t build = Die_Word(I, k, NI, 6);
        // An upper die is built for a positive word 6, a lower die for any value but 0.
        if ((is_upper && build <= 0) || (!is_upper && build == 0)) continue;
        const Die_Non_Finite at = Die_Block_Non_Finite(R, I, k, NR, NI, target.Analysis_Die, target.Version);
        const std::string body = Result_Body_Name(is_upper ? 1 : 2, slot);
        if (at.Node != 0) {
            // The first bad block ends the walk, and `fault` is written in that case only.
            fault = Result_Node_Not_Finite_Text(step, body, at.Node);
            return false;
        }
        if (at.Real != 0) {
            fault = Q2DSRF_Text(Q2DSRF_TEXT_DIE_REAL,
                                {std::to_string(step), std::to_string(k), std::to_string(at.Real)});
            return false;
        }
    }
    return true;
}

// Gathers pointers to the arrays and counts of PST, so a build through this target changes the
// shown dies directly. The step kind, copy counts, die mode and version are read at the time of
// the call, so the target should be made anew for each step.
Die_Model_Target PST_Die_Model_Target() {
    Die_Model_Target target;
    target.Upper = &PST.UDIE;
    target.nUpper = &PST.nUDIE;
    target.Lower = &PST.LDIE;
    target.nLower = &PST.nLDIE;
    target.Test_Step_Kind = true;
    target.Step_Kind = Q3DSRF_Shown_Step_Kind();
    target.Upper_Copies = Q3DSRF_Copy_Count(PST.Mirror.UDIE);
    target.Lower_Copies = Q3DSRF_Copy_Count(PST.Mirror.LDIE);
    target.Analysis_Die = PST.Die_Mode == 1;
    target.Unit = &Q3DSRF_Reader();
    target.Version = target.Unit->Dir.JVERSION;
    return target;
}

void Build_Die_Models(Die_Model_Target& target, const std::vector<double>& R,
                      const std::vector<std::int32_t>& I, std::int32_t n, std::int32_t NR, std::int32_t NI) {
    Model_Array& upper = *target.Upper;
    Model_Array& lower = *target.Lower;
    std::int32_t& nu = *target.nUpper;
    std::int32_t& nl = *target.nLower;
    // The dies of the step before are emptied. A transfer or cooling step after dies were shown shows
    // none of either kind; their counts stay over the emptied models, so that the next step of a run of
    // such steps finds them and shows none either, and the die curves of the histories keep their dies.
    const bool had = nu > 0 || nl > 0;
    for (std::int32_t d = 1; d <= std::min(nu, upper.Count()); ++d) Die_Model_Reset(upper(d));
    for (std::int32_t d = 1; d <= std::min(nl, lower.Count()); ++d) Die_Model_Reset(lower(d));
    if (had && target.Test_Step_Kind && (target.Step_Kind == 2 || target.Step_Kind == 3)) return;
    if (nu > 0) nu = 0;
    if (nl > 0) nl = 0;
    if (n < 1 || NR < 1 || NI < 1 ||
        static_cast<std::int64_t>(n) * NR > static_cast<std::int64_t>(R.size()) ||
        static_cast<std::int64_t>(n) * NI > static_cast<std::int64_t>(I.size())) {
        Log_Write_Values("die tables shorter than their blocks, blocks reals integers",
                         {static_cast<double>(n), static_cast<double>(NR), static_cast<double>(NI)});
        nu = std::max(nu, 0);
        nl = std::max(nl, 0);
        return;
    }
    // The first pass only sizes the arrays. It also counts blocks of kinds that are not built, so
    // it may ask for more places than the second pass uses, but not fewer.
    std::int32_t cu = 0, cl = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (Die_Abs(Die_Word(I, k, NI, 4)) != Die_Abs(Die_Word(I, k, NI, 6))) continue;
        (Die_Word(I, k, NI, 5) == 1 ? cu : cl) += 1;
    }
    if (cu == 0 && cl == 0) return;
    // Sized before the loop that takes references to the models, so no reference is held across a
    // resize.
    if (cu > nu) Model_Array_Resize(upper, nu, cu, 1);
    if (cl > nl) Model_Array_Resize(lower, nl, cl, 1);

    std::int32_t u = 0, l = 0;
    bool turn_logged = false, limit_reported = false;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (Die_Abs(Die_Word(I, k, NI, 4)) != Die_Abs(Die_Word(I, k, NI, 6))) continue;
        const std::int32_t kind = Die_Word(I, k, NI, 1);
        const bool profile = kind == 2 || kind == 21, mesh = kind == 1 || kind == 5;
        if (!profile && !mesh) continue;
        const bool is_upper = Die_Word(I, k, NI, 5) == 1;
        // The slot is taken before the build word is read, and a die that is not built is emptied
        // in its place, so the dies after it keep their numbers.
        Model& die = is_upper ? upper(++u) : lower(++l);
        const std::int32_t build = Die_Word(I, k, NI, 6);
        if ((is_upper && build <= 0) || (!is_upper && build == 0)) {
            Die_Model_Empty(die);
            continue;
        }
        const std::int32_t copies = is_upper ? target.Upper_Copies : target.Lower_Copies;
        if (mesh) {
            Build_Triangulated_Die(R, I, k, NR, NI, die, target.Analysis_Die, target.Version, copies);
        } else if (!Build_Die_Profile(R, I, k, NR, NI, die, copies, &turn_logged) && !limit_reported) {
            // One report a call, however many dies are too large. The build stands first in the
            // condition, so later dies are still built after the report.
            limit_reported = true;
            Log_Write_Values("revolved die beyond the profile node limit, nodes",
                             {static_cast<double>(Die_Word(I, k, NI, 10))});
            // Without a reader unit the limit is logged but not reported.
            if (target.Unit != nullptr) Q3DSRF_Report_Once(*target.Unit, Die_Node_Limit_Text());
        }
    }
    // The slots really filled, which can be fewer than were sized when blocks of other kinds were
    // counted.
    nu = u;
    nl = l;

    for (Model_Array* array : {&upper, &lower}) {
        const std::int32_t count = array == &upper ? u : l;
        for (std::int32_t d = 1; d <= count; ++d) {
            Model& die = (*array)(d);
            // Swept dies are passed over here and by the outline pass, as they wrote their edges,
            // neighbouring faces and point list themselves.
            if (die.Line_Point.nLinePt != 0) continue;
            if (die.T3.nFace > 0)
                PST_Build_T3_Edge_Faces(die);
            else if (die.Q4.nFace > 0)
                PST_Build_Q4_Edge_Faces(die);
        }
        for (std::int32_t d = 1; d <= count; ++d)
            if ((*array)(d).Line_Point.nLinePt == 0) SRF_Outline((*array)(d));
        // A closed die faces outward whichever way its profile or its triangles run, as the drawing
        // culls the faces seen from behind.
        for (std::int32_t d = 1; d <= count; ++d) {
            Model& die = (*array)(d);
            // An infinite or NaN volume has no sign to tell inside from outside, so such a die
            // keeps the direction it has.
            if (Result_Body_Closed(die) && std::isfinite(PST_Face_Volume(die))) Q3DSRF_Orient_Outward(die);
        }
        for (std::int32_t d = 1; d <= count; ++d) PST_Model_Extent((*array)(d));
        // Comes after the orientation, so that the volume is taken from the faces as they finally
        // stand.
        for (std::int32_t d = 1; d <= count; ++d) {
            Model& die = (*array)(d);
            PST_Check_Faces_Volume(die);
            // Coordinates near the largest double overflow the volume sum.
            if (!std::isfinite(die.Volume)) die.Volume = 0.0;
        }
    }
}

// `a` holds the reals and `b` the integers of m blocks, real_slice and word_slice long. The target
// may be a local, since it points into PST and not at copies.
void PST_Build_Die_Bodies(const std::vector<double>& a, const std::vector<std::int32_t>& b, std::int32_t m,
                          std::int32_t real_slice, std::int32_t word_slice) {
    Die_Model_Target target = PST_Die_Model_Target();
    Build_Die_Models(target, a, b, m, real_slice, word_slice);
}
