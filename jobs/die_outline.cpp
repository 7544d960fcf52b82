/*
 * Turns the analysed die's row of a step's body tables into a closed loop of points for meshing.
 * DIE2_Gather_Die_Mesh sizes and reads the real and integer tables and hands them to
 * DIE2_Discretize_Outline, which picks the die, checks its counts and reals, and lets Add_Line and
 * Add_Arc append to one list that is finally copied into DIE2.Mesh. DIE2.Pass decides how far this
 * goes: pass 0 builds the loop, its area and the die reference, while pass 1 stops after the step
 * reference. The count checks have to precede the reads of points and segments, which index the
 * tables by those counts.
 */
#include "jobs/die_outline.h"

#include "base/angle_2d_node.h"
#include "base/vector.h"
#include "mesh/analysis_records.h"
#include "mesh/density_regions.h"
#include "post/q2dsrf_die_outline.h"
#include "post/q2dsrf_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr std::int64_t ROW_WORDS_MIN = 12; // the words every die row is scanned for

struct Outline_Point {
    double X, Y;
    std::int32_t Flag;
};

// Adds 0.5 to a non-negative value (subtracts it from a negative one) and drops the fraction,
// within the range of the counts it feeds.
double Round_Half(double v) { return v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5); }

// n held to least .. most (a value that is no number, from coordinates that are none, to least),
// then made even.
int Even_Count(double n, int most, int least) {
    if (std::isnan(n)) n = least;
    int k = static_cast<int>(std::clamp(n, static_cast<double>(least), static_cast<double>(most)));
    // Both callers pass an even upper limit, so stepping up from an odd count cannot exceed it:
    // 999 becomes 1000, 7 becomes 8.
    if (k % 2 != 0) ++k;
    return k;
}

// Polar angle of p about c, counter-clockwise from +x, in [0, 2 pi).
double Polar_Angle(const double* p, const double* c) {
    // Three points packed as x, y pairs: p, the centre, and a point one unit to the right of it;
    // the angle is taken at the second.
    const double x[6] = {p[0], p[1], c[0], c[1], c[0] + 1.0, c[1]};
    double a = 0;
    Angle2D_At_Node(x, 1, 2, 3, a);
    return a;
}

// Appends the points of a straight segment after its start, which is left to the previous
// segment's end so that no corner is stored twice. A line too short against l_min or bd adds
// nothing, and the loop runs straight on to the next stored point.
void Add_Line(std::vector<Outline_Point>& store, const double* s, const double* f, double l_min, double bd) {
    double l = 0;
    Vec_Dist_R8(s, f, l, 2);
    if (l < l_min || l < 2 * l_min || l < 0.1 * bd) return;
    // Two intervals per bd of length: l = 10 and bd = 3 give 6.67, rounded to 7 and made even, so
    // 8 steps of 1.25. Without a usable bd the line gets 4.
    const int n = bd <= EPS_R8 ? 4 : Even_Count(Round_Half(2 * l / bd), 1000, 4);
    double t = 0;
    for (int i = 1; i <= n; ++i) {
        t += 1.0 / n;
        store.push_back({s[0] + t * (f[0] - s[0]), s[1] + t * (f[1] - s[1]), 1});
    }
    store.back().Flag = 2;
}

// Appends an arc by stepping its angle from start to end about the centre. A radius below l_min or
// 0.0001 e drops the arc, a short arc shrinks to a single point, and any other is divided like a
// line, without storing its start.
void Add_Arc(std::vector<Outline_Point>& store, std::int32_t kind, const double* seg, double l_min, double e,
             double bd) {
    const double r = seg[0];
    const double* c = seg + 1;
    const double* s = seg + 3;
    const double* f = seg + 5;
    if (r < l_min || r < 0.0001 * e) return;
    const double ts = Polar_Angle(s, c), tf = Polar_Angle(f, c);
    double phi = kind == 1 ? tf - ts : ts - tf;
    // The sweep is measured in the arc's own direction, so crossing the +x axis makes it negative:
    // counter-clockwise from 350 to 10 degrees gives -340, turned into 20.
    if (phi < 0) phi += TWO_PI;
    const double len = phi * r;
    const double delta = kind == 1 ? phi : -phi;
    if (len < l_min || len < 2 * l_min || r < 0.0002 * e || len < 0.1 * bd) {
        // A small arc stands as its middle point, in place of the last point stored.
        const double m[2] = {c[0] + r * std::cos(ts + delta / 2), c[1] + r * std::sin(ts + delta / 2)};
        // The last point is normally the previous segment's end, hence this arc's start; replacing
        // it turns the corner into one point. In a run of small arcs just the last middle remains.
        if (store.empty())
            store.push_back({m[0], m[1], 2});
        else
            store.back() = {m[0], m[1], 2};
        return;
    }
    int n = 4;
    if (bd > EPS_R8) {
        const double deg = Rad_To_Deg_R8(phi);
        // A 90 degree arc of radius 0.3 with e = 30 has a length of 0.471, which gives 28 points
        // by length against 9 by angle, so 28 is used.
        const double by_length = Round_Half(20 * len * deg / e);
        const double by_angle = Round_Half(deg / 10);
        // std::max would hand on a first argument that is NaN, as 0 / 0 gives, so the angle count
        // steps in; an infinite count from e = 0 is clamped to 360.
        n = Even_Count(std::max(std::isnan(by_length) ? by_angle : by_length, by_angle), 360, 2);
    }
    double theta = ts;
    for (int i = 1; i <= n; ++i) {
        theta += delta / n;
        store.push_back({c[0] + r * std::cos(theta), c[1] + r * std::sin(theta), 1});
    }
    store.back().Flag = 2;
}

bool Refuse_Word(std::string& fault, std::int32_t step, std::int64_t body, int word, std::int64_t value) {
    fault = Q2DSRF_Text(Q2DSRF_TEXT_DIE_WORD, {std::to_string(step), std::to_string(body),
                                               std::to_string(word), std::to_string(value)});
    return false;
}

// Checks one die body size against the file: 0 <= read part <= whole, whole within the file.
bool Check_Part(Q2DSRF_Unit& unit, const char* read_name, std::int64_t read, const char* whole_name,
                std::int64_t whole, std::int64_t most) {
    const std::string step = std::to_string(unit.Head.Step);
    if (whole > most)
        return Q2DSRF_Refuse(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE,
                              {step, whole_name, std::to_string(whole), "1", std::to_string(most)}));
    if (read < 0 || read > whole)
        return Q2DSRF_Refuse(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE,
                              {step, read_name, std::to_string(read), "0", std::to_string(whole)}));
    return true;
}

bool Read_Part(Q2DSRF_Unit& unit, std::int32_t record, void* to, std::int64_t words, const char* name) {
    if (!Q2DSRF_Run_Fits(unit, record, words))
        return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {std::to_string(unit.Head.Step), name,
                                                                      std::to_string(record)}));
    std::int32_t status = 0;
    Q2DSRF_Record_IO(unit, record, to, static_cast<std::int32_t>(words), 2, status);
    if (status != 1)
        return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {std::to_string(record)}));
    return true;
}

} // namespace

bool DIE2_Gather_Die_Mesh(Q2DSRF_Unit& unit) {
    const Q2DSRF_Step_Header& h = unit.Head;
    // The density pass keeps the loop and die reference that the geometry pass left; the step
    // reference is cleared in both.
    if (DIE2.Pass == 0) {
        DIE2.Mesh.nMesh = 0;
        DIE2.Die_Reference[0] = DIE2.Die_Reference[1] = 0;
    }
    DIE2.Step_Reference[0] = DIE2.Step_Reference[1] = 0;
    const std::int64_t t = std::llabs(static_cast<long long>(h.Body_Count));
    const std::int64_t real_all = static_cast<std::int64_t>(h.R[10]) - h.R[1];
    const std::int64_t int_all = static_cast<std::int64_t>(h.I[10]) - h.I[1];
    if (t == 0 || real_all <= 0 || int_all <= 0) return true;
    const std::int64_t real_read = static_cast<std::int64_t>(h.R[2]) - h.R[1];
    const std::int64_t int_read = static_cast<std::int64_t>(h.I[2]) - h.I[1];
    // No list is sized beyond what the whole file could hold.
    const std::int64_t words =
        std::min<std::int64_t>(unit.Size / 4, std::numeric_limits<std::int32_t>::max() / 2);
    // A real takes two 4-byte words, hence half the limit for reals. Both checks come before the
    // allocations, and they also keep the later casts to int in range.
    if (!Check_Part(unit, "R(2) - R(1)", real_read, "R(10) - R(1)", real_all, words / 2) ||
        !Check_Part(unit, "I(2) - I(1)", int_read, "I(10) - I(1)", int_all, words))
        return false;
    Array_R8 real;
    Array_I4 integer;
    real.Alloc(static_cast<int>(real_all));
    integer.Alloc(static_cast<int>(int_all));
    if (!Read_Part(unit, h.R_Record(), real.Data(), 2 * real_read, "R(1)") ||
        !Read_Part(unit, h.I_Record(), integer.Data(), int_read, "I(1)"))
        return false;
    // The tables hold t + 1 equal rows, so the row lengths come from the whole sizes and not from
    // the part that was read: 3600 reals with t = 2 make rows of 1200.
    return DIE2_Discretize_Outline(real, integer, t, real_all / (t + 1), int_all / (t + 1), h.Step,
                                   unit.Fault);
}

bool DIE2_Discretize_Outline(const Array_R8& real, const Array_I4& integer, std::int64_t t, std::int64_t RB,
                             std::int64_t IB, std::int32_t step, std::string& fault) {
    if (t <= 0) return true;
    // Words up to 12 are read below before a die's counts are looked at, and in a shorter row they
    // would run into the next one.
    if (IB < ROW_WORDS_MIN) {
        fault = Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE,
                            {std::to_string(step), "I(10) - I(1)", std::to_string(IB * (t + 1)),
                             std::to_string(ROW_WORDS_MIN * (t + 1)),
                             std::to_string(std::numeric_limits<std::int32_t>::max())});
        return false;
    }
    // Word w and real p of body b (all from 1).
    const auto word = [&](std::int64_t b, int w) -> std::int64_t {
        return integer(static_cast<int>((b - 1) * IB + w));
    };
    const auto value = [&](std::int64_t b, std::int64_t p) {
        return real(static_cast<int>((b - 1) * RB + p));
    };
    const auto considered = [&](std::int64_t b) { return std::llabs(word(b, 5)) == std::llabs(word(b, 7)); };

    bool any = false;
    for (std::int64_t b = 1; b <= t && !any; ++b) any = considered(b);
    if (!any) return true;

    Analysis_Setting& setting = E2D.Die_Run.Setting;
    std::int64_t d = 0;
    for (std::int64_t b = 1; b <= t; ++b) {
        if (!considered(b) || word(b, 2) != 3) continue;
        // Dies are numbered in row order, and one that fails the test on words 6 and 7 still uses
        // up its number. As d only grows, at most one body can match Body_Index_Copy.
        ++d;
        const bool passes = word(b, 6) == 1 ? word(b, 7) > 0 : word(b, 7) != 0;
        if (d != setting.Body_Index_Copy || !passes) continue;
        setting.Body_Index = static_cast<std::int32_t>(b);
        // Body_Index is already set here, even for a die whose word 11 or 12 is zero and which
        // gives no outline.
        if (word(b, 11) == 0 || word(b, 12) == 0) continue;

        // The die's counts against its rows.
        if (IB < 53) return Refuse_Word(fault, step, b, 53, 0);
        const std::int64_t np = word(b, 51);
        const std::int64_t ns = word(b, 53);
        // The real die's counts against its rows and the room the rows' layout gives them, as the
        // post view's die builder checks them.
        Die_Outline_Place place;
        place.Point_At = 1000;
        place.Segment_At = 1200;
        place.Kind_At = 200;
        place.nPoint = np;
        place.nSegment = ns;
        std::int64_t past = 0;
        const auto row_length = [](std::int64_t n) {
            return static_cast<std::int32_t>(
                std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max()));
        };
        if (const std::int32_t w = Q2DSRF_Die_Place_Past(place, false, row_length(RB), row_length(IB), past))
            return Refuse_Word(fault, step, b, w, past);

        // The reals this pass uses, finite.
        const auto finite_from = [&](std::int64_t p, std::int64_t count) {
            for (std::int64_t k = p; k < p + count; ++k)
                if (!std::isfinite(value(b, k))) {
                    fault = Q2DSRF_Text(Q2DSRF_TEXT_DIE_REAL,
                                        {std::to_string(step), std::to_string(b), std::to_string(k)});
                    return false;
                }
            return true;
        };
        if (np >= 1 && !finite_from(1, 2)) return false;
        if (DIE2.Pass == 0) {
            // The shortest segment length only matters to segments, which the row holds beyond it.
            if (ns > 0 && !finite_from(155, 1)) return false;
            for (std::int64_t j = 1; j <= np; ++j)
                if (!finite_from(1001 + 3 * (j - 1), 2)) return false;
            if (ns > 0 && !finite_from(1201, 7 * ns)) return false;
        }
        const double ref[2] = {np >= 1 ? value(b, 1) : 0.0, np >= 1 ? value(b, 2) : 0.0};
        DIE2.Step_Reference[0] = DIE2.Pass == 1 ? ref[0] : 0.0;
        DIE2.Step_Reference[1] = DIE2.Pass == 1 ? ref[1] : 0.0;
        if (DIE2.Pass == 1) continue;
        DIE2.Die_Reference[0] = ref[0];
        DIE2.Die_Reference[1] = ref[1];

        double lo[2] = {HUGE_R8, HUGE_R8}, hi[2] = {-HUGE_R8, -HUGE_R8};
        for (std::int64_t j = 1; j <= np; ++j)
            for (int a = 0; a < 2; ++a) {
                const double v = value(b, 1001 + 3 * (j - 1) + a);
                lo[a] = std::min(lo[a], v);
                hi[a] = std::max(hi[a], v);
            }
        // The mean of the outline's width and height is the size that arcs are measured against:
        // 40 by 20 gives 30.
        const double e = ((hi[0] - lo[0]) + (hi[1] - lo[1])) / 2;
        const double l_min = ns > 0 ? value(b, 155) : 0.0;
        const double bd = Density.BD;

        std::vector<Outline_Point> store;
        store.reserve(static_cast<std::size_t>(std::min<std::int64_t>(ns * 8 + 1000, 1 << 20)));
        for (std::int64_t k = 1; k <= ns; ++k) {
            double seg[7];
            for (int a = 0; a < 7; ++a) seg[a] = value(b, 1201 + 7 * (k - 1) + a);
            const std::int32_t kind = static_cast<std::int32_t>(word(b, static_cast<int>(200 + k)));
            if (kind == 3)
                Add_Line(store, seg + 3, seg + 5, l_min, bd);
            else
                Add_Arc(store, kind, seg, l_min, e, bd);
        }
        if (store.size() < 3) continue;
        // Done after all segments are stored, because the adders overwrite the last flag with a
        // plain 2; an end point on the axis becomes 1002.
        for (Outline_Point& p : store)
            if (std::fabs(p.X) < 0.001) p.Flag += 1000;

        const int n = static_cast<int>(store.size());
        DIE2_Mesh_Resize(DIE2.Mesh, n);
        double area = 0;
        for (int j = 1; j <= n; ++j) {
            const Outline_Point& p = store[static_cast<std::size_t>(j - 1)];
            // The remainder joins the last point to the first, closing the loop in the shoelace
            // sum; a counter-clockwise unit square sums to 2, halved to 1.
            const Outline_Point& q = store[static_cast<std::size_t>(j % n)];
            DIE2.Mesh.Mesh_XY(2 * j - 1) = p.X;
            DIE2.Mesh.Mesh_XY(2 * j) = p.Y;
            DIE2.Mesh.Mesh_Node(j) = p.Flag;
            area += p.X * q.Y - q.X * p.Y;
        }
        DIE2.Mesh.nMesh = n;
        DIE2.Area = area / 2;
    }
    return true;
}
