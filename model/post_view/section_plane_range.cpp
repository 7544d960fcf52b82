/*
 * Works out the cutting plane of the post view from the settings in PST.Cut and the bodies of the
 * shown step. Section_Plane_Range is the full pass: it picks a kind and direction if none is set,
 * brings the position into range, has the box and plane rectangle stored, builds the plane
 * equation and then calls for the section update. The order matters, since rectangle and plane
 * both read the position settled first. Section_Plane_Set_Range settles the range and position
 * alone and leaves box, plane and sections as they were.
 */
#include "model/post_view/section_plane_range.h"

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "platform/fatal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MAXD = HUGE_R8;
// The cutting plane lies this far beyond the nominal plane, so that faces lying exactly in the
// nominal plane fall on one side of it.
constexpr double PLANE_SHIFT = 0.001;

// Places in PST.Cut.Range. POSITION is a coordinate along the plane normal for a translation and
// an angle in degrees for a rotation.
enum { LOW = 0, HIGH = 1, SPAN = 2, POSITION = 3 };

// The three body lists of the shown step with their counts, each kept within its array.
template <typename Visit> void For_Each_Body(Visit visit) {
    const struct {
        const Model_Array& Bodies;
        std::int32_t Count;
    } lists[] = {{PST.WPCS, PST.nWPCS}, {PST.UDIE, PST.nUDIE}, {PST.LDIE, PST.nLDIE}};
    for (const auto& list : lists) {
        const int n = std::min<int>(list.Count, list.Bodies.Count());
        for (int i = 1; i <= n; ++i) visit(list.Bodies(i));
    }
}

bool Any_Body() { return PST.nWPCS > 0 || PST.nUDIE > 0 || PST.nLDIE > 0; }

// Must hold before Axis_Vector is used: it writes at direction - 1, so a value outside 1 to 3
// would land outside its array.
bool Known_Direction(std::int32_t d) { return d >= SECTION_DIRECTION_1 && d <= SECTION_DIRECTION_3; }

// The coordinate (0 x, 1 y, 2 z) along the normal of a translation plane: +XY z, +YZ x, +ZX y.
int Normal_Axis(std::int32_t direction) { return direction == 1 ? 2 : direction == 2 ? 0 : 1; }

// The unit vector of a rotation axis: +X, +Y, +Z for directions 1, 2, 3.
void Axis_Vector(std::int32_t direction, double axis[3]) {
    axis[0] = axis[1] = axis[2] = 0.0;
    axis[direction - 1] = 1.0;
}

// v (three values, a fourth 0) as a row times the rotation by `angle` degrees about the axis of
// `direction` through the origin; the first three values are kept.
void Section_Plane_Range_Turn(std::int32_t direction, double angle, double v[3]) {
    double axis[3];
    Axis_Vector(direction, axis);
    const double centre[3] = {0.0, 0.0, 0.0};
    double m[16];
    Mat_Rotation(2, centre, axis, angle, m);
    double row[4] = {v[0], v[1], v[2], 0.0};
    Mat_Mul(row, m, row, 1, 4, 4);
    v[0] = row[0], v[1] = row[1], v[2] = row[2];
}

} // namespace

// Returns false, with the three outputs untouched, when the low word of PST.Kind is neither 2 nor
// 3 in magnitude. The sign of that word makes no difference.
bool Section_Plane_Default_Kind(std::int32_t& kind, std::int32_t& direction, std::int32_t& flip) {
    const std::int16_t analysis = Model_Word_Low(PST.Kind);
    if (analysis == 2 || analysis == -2) {
        flip = 0;
        if (Model_Word_High(PST.Kind) == 2) {
            kind = SECTION_TRANSLATION, direction = 1;
        } else {
            kind = SECTION_ROTATION, direction = 2;
        }
        return true;
    }
    if (analysis != 3 && analysis != -3) return false;
    if (PST.nSYMM <= 0) {
        kind = SECTION_TRANSLATION, direction = 1, flip = 0;
    } else if (PST.nSYMM >= 2) {
        kind = SECTION_ROTATION, direction = 2, flip = 0;
    } else {
        // The plane of the one symmetry body, read from its first face normal (none: a zero normal).
        double v[3] = {0.0, 0.0, 0.0};
        if (PST.SYMM.Count() >= 1) {
            const Array_R8& norm = PST.SYMM(1).T3.Norm;
            if (norm.Lower() <= 1 && norm.Upper() >= 3)
                for (int i = 0; i < 3; ++i) v[i] = norm(i + 1);
        }
        const double ax = std::abs(v[0]), ay = std::abs(v[1]), az = std::abs(v[2]);
        double deciding;
        kind = SECTION_TRANSLATION;
        // The largest component picks the axis. Normal (0, -1, 0) gives ay = 1, so direction 3
        // with a negative deciding value and flip 1. A zero normal fails both tests and ends as
        // direction 2 with flip 0.
        if (az > std::max(ax, ay)) {
            direction = 1, deciding = v[2];
        } else if (ax < ay) {
            direction = 3, deciding = v[1];
        } else {
            direction = 2, deciding = v[0];
        }
        flip = deciding < 0.0 ? 1 : 0;
    }
    return true;
}

// Only bodies with tetrahedra or hexahedra count here, unlike in Section_Plane_Box, which takes
// every listed body. On false the outputs still hold a usable range, 0 to 1.
bool Section_Plane_Solid_Range(std::int32_t direction, double& low, double& high) {
    low = MAXD, high = -MAXD;
    bool found = false;
    if (Known_Direction(direction)) {
        const int axis = Normal_Axis(direction);
        For_Each_Body([&](const Model& body) {
            if (body.T4.nPoly == 0 && body.H8.nPoly == 0) return;
            low = std::min(low, body.Range[2 * axis]);
            high = std::max(high, body.Range[2 * axis + 1]);
            found = true;
        });
    }
    // Without a solid body there is no extent: a unit range keeps the span finite.
    if (!found || !(low <= high)) {
        low = 0.0, high = 1.0;
        return false;
    }
    return true;
}

void Section_Plane_Set_Range(std::int32_t kind, std::int32_t direction) {
    double* r = PST.Cut.Range;
    if (kind == SECTION_TRANSLATION) {
        double low, high;
        const bool solid = Section_Plane_Solid_Range(direction, low, high);
        r[LOW] = low, r[HIGH] = high;
        // Zero lies inside the unit range 0 to 1, so the test below keeps it instead of moving the
        // position to 0.5.
        if (!solid) r[POSITION] = 0.0;
        r[SPAN] = high - low;
        // A position outside the new range goes to its middle, not to the nearer end: with 10 to
        // 30, an old position of 50 becomes 20.
        if (r[POSITION] < low || r[POSITION] > high) r[POSITION] = (low + high) / 2.0;
    } else if (kind == SECTION_ROTATION) {
        r[LOW] = 0.0, r[HIGH] = 360.0, r[SPAN] = 360.0;
        if (r[POSITION] < 0.0 || r[POSITION] > 360.0) r[POSITION] = 180.0;
    } else {
        Fatal_Stop("nLow == 0");
    }
}

void Section_Plane_Range() {
    PST_Cut_Settings& s = PST.Cut;
    std::int32_t k = Model_Word_Low(s.Kind);
    std::int32_t d = Model_Word_High(s.Kind);
    double* r = s.Range;
    // A kind that is neither translation nor rotation counts as not chosen yet. If no default is
    // found either, k and d keep their old values and no plane is built below.
    if (k != SECTION_TRANSLATION && k != SECTION_ROTATION) {
        Section_Plane_Default_Kind(k, d, s.Option);
        r[POSITION] = 0.0;
        s.Kind = Model_Word(static_cast<std::int16_t>(k), static_cast<std::int16_t>(d));
    }
    r[LOW] = MAXD, r[HIGH] = -MAXD, r[SPAN] = MAXD;

    if (k == SECTION_TRANSLATION) {
        // The result is ignored because low and high are usable either way. Without solid bodies a
        // position already between 0 and 1 is kept here, whereas Section_Plane_Set_Range sets it
        // to 0.
        Section_Plane_Solid_Range(d, r[LOW], r[HIGH]);
        r[SPAN] = r[HIGH] - r[LOW];
        if (r[POSITION] < r[LOW] || r[POSITION] > r[HIGH]) r[POSITION] = (r[LOW] + r[HIGH]) / 2.0;
    } else if (k == SECTION_ROTATION) {
        r[LOW] = 0.0, r[HIGH] = 360.0, r[SPAN] = 360.0;
        if (r[POSITION] < 0.0 || r[POSITION] > 360.0) r[POSITION] = 180.0;
    }

    // Needs the kind word and the position in their final state, as it reads both back from
    // PST.Cut.
    Section_Plane_Box();

    double* normal = s.Plane;     // 0..2
    double& offset = s.Plane[3];  // 3
    double* origin = s.Plane + 4; // 4..6, then the spare 7
    const double p = r[POSITION];
    bool built = false;
    if (k == SECTION_TRANSLATION && Known_Direction(d)) {
        for (int i = 0; i < 3; ++i) normal[i] = origin[i] = 0.0;
        const int axis = Normal_Axis(d);
        normal[axis] = 1.0;
        origin[axis] = p;
        built = true;
    } else if (k == SECTION_ROTATION && Known_Direction(d)) {
        // The origin stays at zero for a rotation, because the axis runs through the coordinate
        // origin and so does the plane at every angle.
        for (int i = 0; i < 3; ++i) normal[i] = origin[i] = 0.0;
        // The plane at angle 0 holds the axis: +X turns the XZ plane, +Y the XY plane, +Z the YZ plane.
        normal[d == 1 ? 1 : d == 2 ? 2 : 0] = 1.0;
        Section_Plane_Range_Turn(d, p, normal);
        built = true;
    }
    if (built) {
        offset = 0.0;
        s.Plane[7] = 0.0;
        // Option 0 reverses the normal. This has to come before the shift, which follows the final
        // normal.
        if (s.Option == 0)
            for (int i = 0; i < 3; ++i) normal[i] = -normal[i];
        // Example: direction 1, position 5, Option 0 gives normal (0, 0, -1) and origin z 4.999,
        // so the offset is 4.999. With another Option the normal is (0, 0, 1), origin z 5.001 and
        // the offset -5.001.
        Vec_Combine_R8(origin, 1.0, normal, PLANE_SHIFT, origin, 3);
        double dot = 0.0;
        Vec_Dot_R8(normal, origin, dot, 3);
        offset = -dot;
    }

    // Runs even if no plane was built; s.Plane then still holds its earlier values.
    CUT_Update_Sections(0, 'C');
}

void Section_Plane_Box() {
    PST_Cut_Settings& s = PST.Cut;
    double b[6] = {MAXD, -MAXD, MAXD, -MAXD, MAXD, -MAXD};
    For_Each_Body([&](const Model& body) {
        for (int a = 0; a < 3; ++a) {
            b[2 * a] = std::min(b[2 * a], body.Range[2 * a]);
            b[2 * a + 1] = std::max(b[2 * a + 1], body.Range[2 * a + 1]);
        }
    });
    // With no bodies the limits would still be the huge start values, so the box collapses to
    // zeros.
    if (!Any_Body()) std::fill(b, b + 6, 0.0);
    std::copy(b, b + 6, s.Box);

    const std::int32_t k = Model_Word_Low(s.Kind);
    const std::int32_t d = Model_Word_High(s.Kind);
    // The box is already stored at this point; only the corners keep their previous values.
    if (!Known_Direction(d)) return;
    const double p = s.Range[POSITION];
    double c[4][3];
    if (k == SECTION_TRANSLATION) {
        const double cx = (b[0] + b[1]) / 2.0, cy = (b[2] + b[3]) / 2.0, cz = (b[4] + b[5]) / 2.0;
        // Half lengths of 0.6 make the rectangle 1.2 times the box: x from 0 to 10 gives centre 5
        // and half length 6, so -1 to 11.
        const double hx = 0.6 * (b[1] - b[0]), hy = 0.6 * (b[3] - b[2]), hz = 0.6 * (b[5] - b[4]);
        if (d == 1) {
            const double t[4][3] = {
                {cx - hx, cy - hy, p}, {cx - hx, cy + hy, p}, {cx + hx, cy + hy, p}, {cx + hx, cy - hy, p}};
            std::copy(&t[0][0], &t[0][0] + 12, &c[0][0]);
        } else if (d == 2) {
            const double t[4][3] = {
                {p, cy - hy, cz - hz}, {p, cy + hy, cz - hz}, {p, cy + hy, cz + hz}, {p, cy - hy, cz + hz}};
            std::copy(&t[0][0], &t[0][0] + 12, &c[0][0]);
        } else {
            const double t[4][3] = {
                {cx + hx, p, cz - hz}, {cx - hx, p, cz - hz}, {cx - hx, p, cz + hz}, {cx + hx, p, cz + hz}};
            std::copy(&t[0][0], &t[0][0] + 12, &c[0][0]);
        }
    } else if (k == SECTION_ROTATION) {
        // Measured from the coordinate origin, not from the box centre, because the rotation axis
        // passes through the origin.
        const auto reach = [&](int axis) {
            return std::max(std::abs(b[2 * axis]), std::abs(b[2 * axis + 1]));
        };
        const int along = d - 1;
        const double A = 1.1 * reach(along);
        // The factor 1.5 exceeds the square root of 2, so the rectangle reaches past the box
        // corners at any angle. For direction 2 with x from -4 to 10 and z from 0 to 6, R is the
        // larger of 9 and 15.
        const double R = std::max(1.5 * reach((along + 1) % 3), 1.5 * reach((along + 2) % 3));
        if (d == 1) {
            const double t[4][3] = {{A, 0, -R}, {-A, 0, -R}, {-A, 0, R}, {A, 0, R}};
            std::copy(&t[0][0], &t[0][0] + 12, &c[0][0]);
        } else if (d == 2) {
            const double t[4][3] = {{-R, -A, 0}, {-R, A, 0}, {R, A, 0}, {R, -A, 0}};
            std::copy(&t[0][0], &t[0][0] + 12, &c[0][0]);
        } else {
            const double t[4][3] = {{0, -R, -A}, {0, R, -A}, {0, R, A}, {0, -R, A}};
            std::copy(&t[0][0], &t[0][0] + 12, &c[0][0]);
        }
        // The corners above lie in the angle 0 plane that Section_Plane_Range starts from, and get
        // the same turn as its normal, so rectangle and plane agree except for the small shift.
        for (auto& corner : c) Section_Plane_Range_Turn(d, p, corner);
    } else {
        return;
    }
    std::copy(&c[0][0], &c[0][0] + 12, s.Corner);
}

// Position 15 with low 10, span 20 and 100 steps gives step 25; fractions are cut off.
int Section_Plane_Step(double position, double low, double span, int steps) {
    const double step = (position - low) / span * steps;
    // A zero span divides to infinity or NaN, which would otherwise reach the integer cast.
    if (!std::isfinite(step)) return 0;
    return static_cast<int>(std::clamp(std::trunc(step), 0.0, static_cast<double>(steps)));
}

// Any kind other than rotation gets the translation count.
int Section_Plane_Steps(std::int32_t kind) {
    return kind == SECTION_ROTATION ? SECTION_ROTATION_STEPS : SECTION_TRANSLATION_STEPS;
}
