// The section plane's geometry: ranges over the shown bodies, the plane of each kind and direction,
// the default kind of a result, the patch corners, and the opener's and Cancel's record handling.
#include "model/post_view/section_plane_range.h"

#include "model/post_view/post_services.h"
#include "model/post_view/section_settings.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "platform/fatal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Section_Plane_Range_Box = std::array<double, 6>; // xmin, xmax, ymin, ymax, zmin, zmax
using Vec = std::array<double, 3>;

enum Body_List { WORKPIECE, UPPER_DIE, LOWER_DIE };

// Appends a body with the given box to a list; a solid one has one tetrahedron.
void Add_Body(Body_List list, const Section_Plane_Range_Box& box, bool solid = true) {
    Model_Array& bodies = list == WORKPIECE ? PST.WPCS : list == UPPER_DIE ? PST.UDIE : PST.LDIE;
    // The count is taken before the resize, which makes n + 1 the new last place whichever list is
    // chosen.
    const std::int32_t n = list == WORKPIECE ? PST.nWPCS : list == UPPER_DIE ? PST.nUDIE : PST.nLDIE;
    if (list == WORKPIECE) PST_Resize_WPCS(bodies, n + 1);
    if (list == UPPER_DIE) PST_Resize_Upper_Die(bodies, n + 1);
    if (list == LOWER_DIE) PST_Resize_Lower_Die(bodies, n + 1);
    Model& body = bodies(n + 1);
    std::copy(box.begin(), box.end(), body.Range);
    // The tetrahedron count is what makes a body solid here. A body with 0 still widens the box of
    // all bodies, but not the range of plane positions.
    body.T4.nPoly = solid ? 1 : 0;
}

// A symmetry-plane body whose first face has the given normal.
void Add_Symmetry_Body(const Vec& normal) {
    // This relies on the resize raising nSYMM itself, so the new body is found at PST.nSYMM and
    // not one past it.
    PST_Resize_Model_Array4(PST.SYMM, PST.nSYMM + 1);
    Model& body = PST.SYMM(PST.nSYMM);
    Model_Resize_T3(body, 1);
    body.T3.nFace = 1;
    for (int i = 0; i < 3; ++i) body.T3.Norm(i + 1) = normal[i];
}

// Kind packs two 16-bit halves, the kind low and the direction high; kind 0 leaves the choice to
// Section_Plane_Range. Kind 1 moves the plane along an axis and kind 2 turns it about one, so the
// position is a coordinate or an angle in degrees.
void Set_Plane(std::int32_t kind, std::int32_t direction, double position, std::int32_t flip) {
    PST.Cut.Kind = Model_Word(static_cast<std::int16_t>(kind), static_cast<std::int16_t>(direction));
    PST.Cut.Range[3] = position;
    PST.Cut.Option = flip;
}

// Plane holds the normal in 0 .. 2, the offset in 3 and a point of the plane in 4 .. 6. The normal
// times the point plus the offset is 0: for +XY at 5, -1 * 4.999 + 4.999.
Vec Normal() { return {PST.Cut.Plane[0], PST.Cut.Plane[1], PST.Cut.Plane[2]}; }
Vec Origin() { return {PST.Cut.Plane[4], PST.Cut.Plane[5], PST.Cut.Plane[6]}; }
Vec Corner(int i) { return {PST.Cut.Corner[3 * i], PST.Cut.Corner[3 * i + 1], PST.Cut.Corner[3 * i + 2]}; }

Vec Minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const Vec& a) { return std::sqrt(Dot(a, a)); }

void Section_Plane_Range_Expect_Near(const Vec& got, const Vec& want, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << what << " component " << i;
}

class Section_Plane_Range_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clear();
        // The hook only notes the letter it is called with, so a test can count how often new
        // sections were asked for.
        Post_Service_Hooks hooks;
        hooks.Update_Sections = [this](std::int32_t, char what) { cuts_.push_back(what); };
        saved_ = Set_Post_Service_Hooks(hooks);
    }
    void TearDown() override {
        // The hook captures this fixture, so the former hooks must be back before the object is
        // destroyed.
        Set_Post_Service_Hooks(saved_);
        Clear();
    }
    // Tables of cases also call this between cases, so that bodies, analysis kind and settings of
    // one case do not reach the next.
    static void Clear() {
        PST_Reset(PST);
        PST_Free_WPCS(PST.WPCS);
        PST_Free_Upper_Die(PST.UDIE);
        PST_Free_Lower_Die(PST.LDIE);
        PST_Free_Model_Array4(PST.SYMM);
        PST.Kind = 0;
        PST.Cut_Word = 0;
        PST.Cut_Section_Only = 0;
        CUT_Reset(CUT);
    }
    Post_Service_Hooks saved_;
    std::vector<char> cuts_;
};

} // namespace

// The plane of each kind and direction, with and without flip, around a solid cube of -10 .. 10.
TEST_F(Section_Plane_Range_Fixture, PlaneOfEachKindDirectionAndFlip) {
    Add_Body(WORKPIECE, {-10, 10, -10, 10, -10, 10});
    // The stored plane lies 0.001 from the nominal one, in the direction of its normal: at 5 with
    // normal -z it is at 4.999, flipped at 5.001. Rotations turn about an axis through the origin.
    // Their flipped normals are (0, cos, sin) for +X, (sin, 0, cos) for +Y and (cos, sin, 0) for
    // +Z, so +Y at 90 unflipped gives (-1, 0, 0).
    const struct {
        const char* name;
        std::int32_t kind, direction;
        double position;
        std::int32_t flip;
        Vec normal, origin;
        double offset;
    } cases[] = {
        {"+XY at 5", 1, 1, 5, 0, {0, 0, -1}, {0, 0, 4.999}, 4.999},
        {"+XY at 5 flipped", 1, 1, 5, 1, {0, 0, 1}, {0, 0, 5.001}, -5.001},
        {"+YZ at 2", 1, 2, 2, 0, {-1, 0, 0}, {1.999, 0, 0}, 1.999},
        {"+YZ at 2 flipped", 1, 2, 2, 1, {1, 0, 0}, {2.001, 0, 0}, -2.001},
        {"+ZX at -3", 1, 3, -3, 0, {0, -1, 0}, {0, -3.001, 0}, -3.001},
        {"+ZX at -3 flipped", 1, 3, -3, 1, {0, 1, 0}, {0, -2.999, 0}, 2.999},
        {"+X at 0", 2, 1, 0, 0, {0, -1, 0}, {0, -0.001, 0}, -0.001},
        {"+X at 90 flipped", 2, 1, 90, 1, {0, 0, 1}, {0, 0, 0.001}, -0.001},
        {"+Y at 0 flipped", 2, 2, 0, 1, {0, 0, 1}, {0, 0, 0.001}, -0.001},
        {"+Y at 180 flipped", 2, 2, 180, 1, {0, 0, -1}, {0, 0, -0.001}, -0.001},
        {"+Y at 90", 2, 2, 90, 0, {-1, 0, 0}, {-0.001, 0, 0}, -0.001},
        {"+Z at 0 flipped", 2, 3, 0, 1, {1, 0, 0}, {0.001, 0, 0}, -0.001},
        {"+Z at 90 flipped", 2, 3, 90, 1, {0, 1, 0}, {0, 0.001, 0}, -0.001},
    };
    for (const auto& c : cases) {
        Set_Plane(c.kind, c.direction, c.position, c.flip);
        Section_Plane_Range();
        Section_Plane_Range_Expect_Near(Normal(), c.normal, std::string(c.name) + " normal");
        Section_Plane_Range_Expect_Near(Origin(), c.origin, std::string(c.name) + " origin");
        EXPECT_NEAR(PST.Cut.Plane[3], c.offset, 1e-12) << c.name;
        EXPECT_EQ(PST.Cut.Plane[7], 0.0) << c.name;
        EXPECT_EQ(PST.Cut.Range[3], c.position) << c.name << ": a position in range stays";
        EXPECT_EQ(PST.Cut.Kind, Model_Word(c.kind, c.direction)) << c.name;
    }
    // Each recomputation cuts the bodies again.
    EXPECT_EQ(cuts_, std::vector<char>(std::size(cases), 'C'));
}

// Ranges and positions: over the solid bodies only, 0 .. 1 without them, positions moved into range.
TEST_F(Section_Plane_Range_Fixture, RangeOverSolidBodiesAndPositionKeptInside) {
    // A position outside goes to the middle, not to the nearer end: with -10 .. 40 both 100 and
    // -20 become -10 + 50 / 2 = 15. The ends count as inside, so 8 in 3 .. 8 and 360 degrees stay.
    const struct {
        const char* name;
        // Surfaces must leave the range alone: the die of -99 .. 99 does not widen the -10 .. 40
        // spanned by the two solids.
        std::vector<std::pair<Body_List, Section_Plane_Range_Box>> solids, surfaces;
        std::int32_t kind, direction;
        double position;
        double low, high, span, moved_to;
    } cases[] = {
        {"no bodies", {}, {}, 1, 1, 5, 0, 1, 1, 0.5},
        {"no bodies, inside", {}, {}, 1, 2, 0.25, 0, 1, 1, 0.25},
        {"only surface dies", {}, {{UPPER_DIE, {0, 5, 0, 5, 20, 30}}}, 1, 1, 7, 0, 1, 1, 0.5},
        {"z over all solids",
         {{WORKPIECE, {0, 1, 0, 1, -10, 5}}, {LOWER_DIE, {0, 1, 0, 1, 2, 40}}},
         {{UPPER_DIE, {-99, 99, -99, 99, -99, 99}}},
         1,
         1,
         100,
         -10,
         40,
         50,
         15},
        {"below the range", {{WORKPIECE, {0, 1, 0, 1, -10, 40}}}, {}, 1, 1, -20, -10, 40, 50, 15},
        {"x of +YZ", {{UPPER_DIE, {3, 8, -1, 1, -2, 2}}}, {}, 1, 2, 8, 3, 8, 5, 8},
        {"y of +ZX", {{WORKPIECE, {3, 8, -1, 1, -2, 2}}}, {}, 1, 3, 0, -1, 1, 2, 0},
        {"rotation 400", {{WORKPIECE, {0, 1, 0, 1, 0, 1}}}, {}, 2, 2, 400, 0, 360, 360, 180},
        {"rotation -1", {}, {}, 2, 1, -1, 0, 360, 360, 180},
        {"rotation 360", {}, {}, 2, 3, 360, 0, 360, 360, 360},
    };
    for (const auto& c : cases) {
        Clear();
        for (const auto& [list, box] : c.solids) Add_Body(list, box, true);
        for (const auto& [list, box] : c.surfaces) Add_Body(list, box, false);
        Set_Plane(c.kind, c.direction, c.position, 1);
        Section_Plane_Range();
        EXPECT_EQ(PST.Cut.Range[0], c.low) << c.name;
        EXPECT_EQ(PST.Cut.Range[1], c.high) << c.name;
        EXPECT_EQ(PST.Cut.Range[2], c.span) << c.name;
        EXPECT_EQ(PST.Cut.Range[3], c.moved_to) << c.name;
    }
}

// The box takes every body of the three lists, solid or not; without bodies it is all zeros.
TEST_F(Section_Plane_Range_Fixture, BoxOfAllBodies) {
    Set_Plane(1, 1, 0.5, 1);
    Section_Plane_Range();
    for (double v : PST.Cut.Box) EXPECT_EQ(v, 0.0);
    // No bodies: the +XY patch collapses onto (0, 0, position).
    for (int i = 0; i < 4; ++i) Section_Plane_Range_Expect_Near(Corner(i), {0, 0, 0.5}, "collapsed corner");

    // The z extent 5 .. 6 shows that the search does not start from the zeros of the empty case,
    // which would give a lower end of 0.
    Add_Body(UPPER_DIE, {-1, 2, -3, 4, 5, 6}, false);
    Section_Plane_Range();
    EXPECT_EQ(Section_Plane_Range_Box(std::to_array(PST.Cut.Box)),
              (Section_Plane_Range_Box{-1, 2, -3, 4, 5, 6}))
        << "only an upper die";

    // Now each list supplies some extreme: the lower die -7 and -9, the workpiece 8, the upper die
    // -3, 4 and 6.
    Add_Body(LOWER_DIE, {-7, 0, 0, 1, -9, -8}, true);
    Add_Body(WORKPIECE, {0, 8, -1, 0, 0, 1}, true);
    Section_Plane_Range();
    EXPECT_EQ(Section_Plane_Range_Box(std::to_array(PST.Cut.Box)),
              (Section_Plane_Range_Box{-7, 8, -3, 4, -9, 6}));
}

// The four corners of each kind and direction go around a rectangle in the nominal plane, 1.2 times
// the box across a translation plane and, for a rotation, 2.2 times the reach along the axis and 3
// times the largest reach across it.
TEST_F(Section_Plane_Range_Fixture, CornersGoAroundThePatchInThePlane) {
    // The box has spans 10, 4 and 6 and its centre at (3, 1, 7), so a +XY patch is 12 by 4.8. For
    // a rotation the reach is measured from the origin: about x it is 8 along the axis and 10
    // across, the larger of 3 and 10, giving 17.6 by 30.
    Add_Body(WORKPIECE, {-2, 8, -1, 3, 4, 10});
    const struct {
        std::int32_t kind, direction;
        double position;
        double side_a, side_b; // the two side lengths, in either order
        Vec first;             // corner 1 where it follows from the box alone
    } cases[] = {
        {1, 1, 6, 12, 4.8, {3 - 6, 1 - 2.4, 6}},
        {1, 2, 0, 4.8, 7.2, {0, 1 - 2.4, 7 - 3.6}},
        {1, 3, 2, 12, 7.2, {3 + 6, 2, 7 - 3.6}},
        {2, 1, 0, 2.2 * 8, 2 * 1.5 * 10, {1.1 * 8, 0, -15}},
        {2, 2, 30, 2.2 * 3, 2 * 1.5 * 10, {NAN, NAN, NAN}},
        {2, 3, 135, 2.2 * 10, 2 * 1.5 * 8, {NAN, NAN, NAN}},
    };
    for (const auto& c : cases) {
        Set_Plane(c.kind, c.direction, c.position, 1);
        Section_Plane_Range();
        const std::string name = std::to_string(c.kind) + "/" + std::to_string(c.direction);
        const Vec n = Normal();
        // The corners lie in the nominal plane, 0.001 short of the stored one. For +XY at 6 the
        // flipped offset is -6.001, so each corner gives 6 - 6.001 = -0.001.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(Dot(n, Corner(i)) + PST.Cut.Plane[3], -0.001, 1e-9) << name << " corner " << i;
        // Edges in corner order. Opposite edges that are equal and reversed, together with a right
        // angle, make a rectangle; corners stored in a crossing order would fail.
        const Vec e1 = Minus(Corner(1), Corner(0)), e2 = Minus(Corner(2), Corner(1));
        const Vec e3 = Minus(Corner(3), Corner(2)), e4 = Minus(Corner(0), Corner(3));
        EXPECT_NEAR(Dot(e1, e2), 0.0, 1e-9) << name;
        EXPECT_NEAR(Dot(e2, e3), 0.0, 1e-9) << name;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e1[i], -e3[i], 1e-9) << name;
        const double a = Length(e1), b = Length(e2);
        const bool sides = (std::abs(a - c.side_a) < 1e-9 && std::abs(b - c.side_b) < 1e-9) ||
                           (std::abs(a - c.side_b) < 1e-9 && std::abs(b - c.side_a) < 1e-9);
        EXPECT_TRUE(sides) << name << ": sides " << a << " and " << b;
        EXPECT_GT(Length(e4), 0.0) << name;
        // NaN in the table marks a first corner that is not compared.
        if (!std::isnan(c.first[0])) Section_Plane_Range_Expect_Near(Corner(0), c.first, name + " corner 1");
    }
}

// The kind a result suggests when none is chosen; a result of an unknown kind keeps the kind unset
// and leaves the plane where it was, however often the range is recomputed.
TEST_F(Section_Plane_Range_Fixture, DefaultKindOfTheResult) {
    // With a single symmetry plane, the component of its normal with the largest size picks the
    // direction: x gives 2, y gives 3 and z gives 1, and a negative one sets flip. So (0.1, -0.2,
    // -0.9) leads to +XY flipped.
    const struct {
        const char* name;
        std::int32_t analysis;
        std::vector<Vec> symmetry;
        std::int32_t kind, direction, flip;
    } cases[] = {
        {"2-D plane strain", Model_Word(2, 2), {}, 1, 1, 0},
        {"2-D axisymmetric", Model_Word(2, 1), {}, 2, 2, 0},
        {"2-D die, other symmetry", Model_Word(-2, 0), {}, 2, 2, 0},
        {"3-D without symmetry", 3, {}, 1, 1, 0},
        {"3-D two symmetry planes", 3, {{0, 0, 1}, {1, 0, 0}}, 2, 2, 0},
        {"3-D die, normal -y", -3, {{0, -1, 0}}, 1, 3, 1},
        {"x and y tie goes to x", 3, {{0.6, 0.6, 0.5}}, 1, 2, 0},
        {"normal -z", 3, {{0.1, -0.2, -0.9}}, 1, 1, 1},
        {"normal -x", 3, {{-1, 0, 0}}, 1, 2, 1},
    };
    for (const auto& c : cases) {
        Clear();
        PST.Kind = c.analysis;
        for (const Vec& n : c.symmetry) Add_Symmetry_Body(n);
        // The old 77 and flip 1 must not survive. 77 would be a valid angle for a rotation, and a
        // translation without bodies would move it to 0.5, so a position of 0 proves a real
        // restart.
        Set_Plane(0, 0, 77, 1);
        Section_Plane_Range();
        EXPECT_EQ(Model_Word_Low(PST.Cut.Kind), c.kind) << c.name;
        EXPECT_EQ(Model_Word_High(PST.Cut.Kind), c.direction) << c.name;
        EXPECT_EQ(PST.Cut.Option, c.flip) << c.name;
        EXPECT_EQ(PST.Cut.Range[3], 0.0) << c.name << ": a new kind starts at 0";
    }

    Clear();
    PST.Kind = 0;
    Set_Plane(0, 0, 77, 0);
    // A plane at z = 2 to be left alone. Two passes are made because flipping it or shifting it by
    // 0.001 again on each call would show as drift.
    const double plane[8] = {0, 0, 1, -2, 0, 0, 2, 0};
    std::copy(plane, plane + 8, PST.Cut.Plane);
    for (int pass = 0; pass < 2; ++pass) {
        Section_Plane_Range();
        EXPECT_EQ(PST.Cut.Kind, 0);
        EXPECT_EQ(PST.Cut.Option, 0);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(PST.Cut.Plane[i], plane[i]) << "pass " << pass << " value " << i;
    }
}

// What the dialog shows for a kind: the translation position restarts at 0 without solid bodies;
// an unknown kind is an internal error that changes nothing.
TEST_F(Section_Plane_Range_Fixture, DialogRangeOfAKind) {
    Add_Body(UPPER_DIE, {0, 1, 0, 1, 20, 30}, false);
    // 0.7 is inside 0 .. 1, yet it is reset: without solid bodies Section_Plane_Set_Range starts
    // at 0, whereas Section_Plane_Range keeps a position such as 0.25.
    PST.Cut.Range[3] = 0.7;
    Section_Plane_Set_Range(1, 1);
    EXPECT_EQ(PST.Cut.Range[0], 0.0);
    EXPECT_EQ(PST.Cut.Range[1], 1.0);
    EXPECT_EQ(PST.Cut.Range[2], 1.0);
    EXPECT_EQ(PST.Cut.Range[3], 0.0);

    Add_Body(WORKPIECE, {0, 1, 0, 100, 0, 1});
    PST.Cut.Range[3] = 200; // rotation at 200 switched to translation of 0 .. 100: the middle
    Section_Plane_Set_Range(1, 3);
    EXPECT_EQ(PST.Cut.Range[3], 50.0);
    PST.Cut.Range[3] = 12.5; // translation at 12.5 switched to rotation: 12.5 degrees
    Section_Plane_Set_Range(2, 3);
    EXPECT_EQ(PST.Cut.Range[3], 12.5);
    EXPECT_EQ(PST.Cut.Range[2], 360.0);

    // Compared after the error to show that Range was not half written: the kind has to be
    // rejected before any of its values is stored.
    const PST_Cut_Settings before = PST.Cut;
    try {
        Section_Plane_Set_Range(3, 1);
        ADD_FAILURE() << "kind 3 accepted";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_EQ(std::string(e.what()), "nLow == 0");
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PST.Cut.Range[i], before.Range[i]);
    EXPECT_TRUE(cuts_.empty()) << "filling the dialog's range cuts nothing";
}

// The step is the covered part of the span times the step count, rounded down: (12.5 - 0) / 100 *
// 100 gives 12. Positions outside are held to 0 or the last step, and a span of 0 gives 0 instead
// of a division.
TEST(Section_Plane_Step, StepOfAPosition) {
    const struct {
        double position, low, span;
        int steps, step;
    } cases[] = {
        {12.5, 0, 100, 100, 12},   {40, -10, 50, 100, 100},  {1e9, -10, 50, 100, 100},
        {-11, -10, 50, 100, 0},    {-9.99, -10, 50, 100, 0}, {200, 0, 360, 360, 200},
        {359.9, 0, 360, 360, 359}, {5, 5, 0, 100, 0},        {6, 5, 0, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Section_Plane_Step(c.position, c.low, c.span, c.steps), c.step)
            << c.position << " in " << c.low << " + " << c.span;
}

// The opener saves the record and the slice word and switches the sections on; Cancel brings both
// back, keeping "section only", and releases the sections when they had been off.
TEST_F(Section_Plane_Range_Fixture, OpenerSavesAndCancelRestores) {
    Add_Body(WORKPIECE, {-10, 10, -10, 10, -10, 10});
    const struct {
        const char* name;
        // The low half switches the sections on. The high half must come through the opener
        // unchanged, so the two cases carry different ones.
        std::int32_t slice_word;
        bool was_off;
    } cases[] = {{"display off", Model_Word(0, 1), true}, {"display on", Model_Word(1, 0), false}};
    for (const auto& c : cases) {
        cuts_.clear();
        PST.Cut_Word = c.slice_word;
        Set_Plane(1, 1, 3, 1);
        PST.Cut.Flag = 0;
        // Set again for each case, since Cancel leaves the 1 of the case before in place.
        PST.Cut_Section_Only = 0;
        // Gives Cancel one workpiece section to act on: the count must fall to 0 if the sections
        // had been off and stay 1 otherwise.
        CUT_Resize_Array1(CUT.WPCS, 1);
        const PST_Cut_Settings before = PST.Cut;

        // The opener answers whether the sections had been off; Cancel below answers the opposite,
        // whether they stay on.
        EXPECT_EQ(Section_Settings_Open(), c.was_off) << c.name;
        EXPECT_EQ(Model_Word_Low(PST.Cut_Word), 1) << c.name;
        EXPECT_EQ(Model_Word_High(PST.Cut_Word), Model_Word_High(c.slice_word)) << c.name;

        // The dialog changes everything it can.
        PST.Cut.Flag = 1;
        Set_Plane(2, 3, 45, 0);
        Section_Plane_Range();
        PST.Cut_Section_Only = 1;
        // Forgets the cuts asked for so far, so that only those made by Cancel are counted.
        cuts_.clear();

        EXPECT_EQ(Section_Settings_Cancel(), !c.was_off) << c.name;
        EXPECT_EQ(PST.Cut_Word, c.slice_word) << c.name;
        EXPECT_EQ(PST.Cut.Kind, before.Kind) << c.name;
        EXPECT_EQ(PST.Cut.Option, before.Option) << c.name;
        EXPECT_EQ(PST.Cut.Flag, 0) << c.name;
        EXPECT_EQ(PST.Cut.Range[3], 3.0) << c.name;
        EXPECT_EQ(PST.Cut_Section_Only, 1) << c.name << ": section only keeps its state";
        if (c.was_off) {
            EXPECT_EQ(CUT.nWPCS, 0) << c.name << ": sections released";
            EXPECT_TRUE(cuts_.empty()) << c.name;
        } else {
            EXPECT_EQ(CUT.nWPCS, 1) << c.name;
            EXPECT_EQ(cuts_, std::vector<char>{'C'}) << c.name << ": cut again by the saved plane";
            // The saved settings were +XY at 3 with flip 1, so the normal is +z and the plane
            // stands at 3 + 0.001.
            Section_Plane_Range_Expect_Near(Normal(), {0, 0, 1}, c.name);
            Section_Plane_Range_Expect_Near(Origin(), {0, 0, 3.001}, c.name);
        }
    }
}
