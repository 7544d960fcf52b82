/*
 * Runs AutoShape_Check over tables of dialog input and compares the record, the accepted flag and
 * the message boxes it leaves behind. Runs start from a record filled with marker values, so a
 * field that still holds its marker was not written. The dimension is read from that record, while
 * the checked buttons and the four texts come from an AutoShape_Input. AutoShape is shared by the
 * whole program, so a test that checks against it assigns it first, and the hook recorder must be
 * alive during the call to catch the boxes. The last test covers the mapping from a stored shape
 * to the one shown.
 */
#include "model/workspace/auto_shape_checks.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tables must not use 99 as an entered number, otherwise a written field could not be told
// from an untouched one.
constexpr double AUTO_SHAPE_CHECKS_S = 99; // value of every field before a run: tells what the run wrote

// Dimension is the one real input here, because the check chooses its rules by it. Shape and Mode
// get 9, which no expected result uses: accepted shapes run from 1 to 5 and modes from 0 to 2.
AutoShape_Record Stale_Record(std::int32_t dimension) {
    AutoShape_Record r;
    r.Dimension = dimension;
    r.Shape = 9;
    r.X1 = r.Y1 = r.X2 = r.Y2 = r.Radius = r.Sweep1 = r.Sweep2 = AUTO_SHAPE_CHECKS_S;
    r.Mode = 9;
    for (int i = 0; i < 3; ++i) r.Origin[i] = r.Axis1[i] = r.Axis2[i] = AUTO_SHAPE_CHECKS_S;
    return r;
}

// Button numbers count from 1 and land at index s - 1, so a 0 in the list would index far out of
// range. The order of the list is lost: {4, 2, 1} sets the same flags as {1, 2, 4}, so the case
// with several buttons tests the priority by number, not by order of entry.
AutoShape_Input Input(std::vector<int> checked, std::array<std::string, 4> fields) {
    AutoShape_Input in;
    for (int s : checked) in.Button[static_cast<std::size_t>(s - 1)] = true;
    in.Field = std::move(fields);
    return in;
}

struct Accepted_Case {
    const char* Name;
    std::int32_t Dimension;
    std::vector<int> Checked;
    // The meaning of a text depends on the shape. Cylinder: radius, height, unused, angle. Pipe
    // and elliptic cylinder: radius1, radius2, height, angle. Box: width, depth, height, unused.
    // Sphere: radius, two unused, angle. In 2-D the angle is not read.
    std::array<std::string, 4> Fields;
    // What the record holds afterwards.
    std::int32_t Shape, Mode;
    // The marker in one of these columns demands that the run leaves that field alone. Sweep2 is
    // the entered angle with its sign turned: an elliptic cylinder entered as 10, 4, 5, -30 gives
    // X1 = 10, X2 = 4, Y2 = 5 and Sweep2 = 30.
    double X1, Y1, X2, Y2, Radius, Sweep1, Sweep2;
};

// The angle limit has a small tolerance: 360.0000000000004 is accepted and cut to 360, stored as
// -360, whereas the refused table has -360.000000000001 as too large. Mode comes out as 0 for 2-D,
// 2 for the 3-D box and 1 for the other 3-D shapes.
TEST(AutoShapeCheck, AcceptedInputFillsTheRecord) {
    const Accepted_Case cases[] = {
        {"cylinder", 3, {1}, {"10", "20", "", "90"}, 1, 1, 0, 0, 10, 20, AUTO_SHAPE_CHECKS_S, 0, -90},
        {"blanks and signs around numbers",
         3,
         {1},
         {"12 ", " +5", "", "360"},
         1,
         1,
         0,
         0,
         12,
         5,
         AUTO_SHAPE_CHECKS_S,
         0,
         -360},
        {"negative full turn", 3, {1}, {"1", "1", "", "-360"}, 1, 1, 0, 0, 1, 1, AUTO_SHAPE_CHECKS_S, 0, 360},
        {"negative angle", 3, {1}, {"1", "1", "", "-90"}, 1, 1, 0, 0, 1, 1, AUTO_SHAPE_CHECKS_S, 0, 90},
        {"small angle", 3, {1}, {"1", "1", "", "0.5"}, 1, 1, 0, 0, 1, 1, AUTO_SHAPE_CHECKS_S, 0, -0.5},
        {"angle just above 360 is limited",
         3,
         {1},
         {"1", "1", "", "360.0000000000004"},
         1,
         1,
         0,
         0,
         1,
         1,
         AUTO_SHAPE_CHECKS_S,
         0,
         -360},
        {"negative angle just above 360",
         3,
         {1},
         {"1", "1", "", "-360.0000000000004"},
         1,
         1,
         0,
         0,
         1,
         1,
         AUTO_SHAPE_CHECKS_S,
         0,
         360},
        {"radius at the tolerance",
         3,
         {1},
         {"4.5341508325691393e-13", "1", "", "90"},
         1,
         1,
         0,
         0,
         4.5341508325691393e-13,
         1,
         AUTO_SHAPE_CHECKS_S,
         0,
         -90},
        {"first checked button wins",
         3,
         {4, 2, 1},
         {"3", "4", "", "90"},
         1,
         1,
         0,
         0,
         3,
         4,
         AUTO_SHAPE_CHECKS_S,
         0,
         -90},
        {"pipe", 3, {2}, {"5", "10", "20", "45"}, 2, 1, 5, 0, 10, 20, AUTO_SHAPE_CHECKS_S, 0, -45},
        {"box: depth in Sweep1",
         3,
         {3},
         {"10", "30", "20", "abc"},
         3,
         2,
         0,
         0,
         10,
         20,
         AUTO_SHAPE_CHECKS_S,
         30,
         0},
        {"sphere keeps the profile",
         3,
         {4},
         {"7", "", "", "180"},
         4,
         1,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         7,
         0,
         -180},
        {"elliptic cylinder, equal radii",
         3,
         {5},
         {"10", "10", "5", "90"},
         5,
         1,
         10,
         0,
         10,
         5,
         AUTO_SHAPE_CHECKS_S,
         0,
         -90},
        {"elliptic cylinder", 3, {5}, {"10", "4", "5", "-30"}, 5, 1, 10, 0, 4, 5, AUTO_SHAPE_CHECKS_S, 0, 30},
        {"2-D cylinder reads no angle",
         2,
         {1},
         {"10", "20", "x", ""},
         1,
         0,
         0,
         0,
         10,
         20,
         AUTO_SHAPE_CHECKS_S,
         0,
         0},
        {"2-D pipe", 2, {2}, {"5", "10", "20", ""}, 2, 0, 5, 0, 10, 20, AUTO_SHAPE_CHECKS_S, 0, 0},
        {"2-D sphere",
         2,
         {4},
         {"7", "", "", ""},
         4,
         0,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         7,
         0,
         0},
        // A box or elliptic button left checked from 3-D work is hidden in 2-D: the shape shown in its
        // place is read, never the stale record.
        {"2-D hidden box", 2, {3}, {"10", "20", "30", ""}, 1, 0, 0, 0, 10, 20, AUTO_SHAPE_CHECKS_S, 0, 0},
        {"2-D hidden elliptic",
         2,
         {5},
         {"10", "20", "30", ""},
         1,
         0,
         0,
         0,
         10,
         20,
         AUTO_SHAPE_CHECKS_S,
         0,
         0},
        {"2-D hidden box beside the sphere",
         2,
         {3, 4},
         {"6", "", "", ""},
         4,
         0,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         AUTO_SHAPE_CHECKS_S,
         6,
         0,
         0},
    };
    for (const Accepted_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder recorder;
        AutoShape = Stale_Record(c.Dimension);
        // 7 is neither answer, so the flag is right only if the call wrote it.
        std::int32_t accepted = 7;
        AutoShape_Check(Input(c.Checked, c.Fields), accepted);
        EXPECT_EQ(accepted, 1);
        EXPECT_TRUE(recorder.Boxes.empty());
        const AutoShape_Record& r = AutoShape;
        EXPECT_EQ(r.Dimension, c.Dimension);
        EXPECT_EQ(r.Shape, c.Shape);
        EXPECT_EQ(r.Mode, c.Mode);
        // Exact comparison is intended: the numbers are stored as entered, negated or cut to the
        // limit, with no rounding to allow for.
        EXPECT_EQ(r.X1, c.X1);
        EXPECT_EQ(r.Y1, c.Y1);
        EXPECT_EQ(r.X2, c.X2);
        EXPECT_EQ(r.Y2, c.Y2);
        EXPECT_EQ(r.Radius, c.Radius);
        EXPECT_EQ(r.Sweep1, c.Sweep1);
        EXPECT_EQ(r.Sweep2, c.Sweep2);
        // The frame must be reset to the origin with the x and y axes on every accepted run, for
        // 2-D and the sphere too. The markers set before would show a skipped component.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.Origin[i], 0);
            EXPECT_EQ(r.Axis1[i], i == 0 ? 1 : 0);
            EXPECT_EQ(r.Axis2[i], i == 1 ? 1 : 0);
        }
    }
}

// Message is the whole text of the single box expected, so a changed wording in the check fails
// here.
struct Refused_Case {
    std::int32_t Dimension;
    std::vector<int> Checked;
    std::array<std::string, 4> Fields;
    const char* Message;
};

// A text of blanks counts as entered but is no number, so it gives "Too small radius...!" and not
// "Enter radius...!"; nan and the overflowing 1e999 end the same way. The radius limit lies just
// above 4.5e-13, since 4.5341508325691393e-13 is accepted. The radii are ordered in opposite ways:
// a pipe needs radius1 below radius2, and 5 with 5 is refused, while an elliptic cylinder needs
// radius1 not below radius2, and 10 with 10 passes.
TEST(AutoShapeCheck, RefusedInputShowsOnlyTheFirstFailure) {
    const Refused_Case cases[] = {
        {3, {1}, {"", "0", "", "90"}, "Enter radius...!"},
        {3, {1}, {"1", "", "", "90"}, "Enter height...!"},
        {3, {1}, {"1", "1", "", ""}, "Enter angle...!"},
        {3, {1}, {"0", "0", "", "0"}, "Too small radius...!"},
        {3, {1}, {"-5", "1", "", "90"}, "Too small radius...!"},
        {3, {1}, {"   ", "1", "", "90"}, "Too small radius...!"},
        {3, {1}, {"12abc", "1", "", "90"}, "Too small radius...!"}, // text after a number: no number
        {3, {1}, {"abc", "1", "", "90"}, "Too small radius...!"},
        {3, {1}, {"4.5e-13", "1", "", "90"}, "Too small radius...!"},
        // Not finite numbers never reach the generator.
        {3, {1}, {"nan", "1", "", "90"}, "Too small radius...!"},
        {3, {1}, {"1e999", "1", "", "90"}, "Too small radius...!"},
        {3, {1}, {"1", "0", "", "90"}, "Too small height...!"},
        {3, {1}, {"1", "1", "", "0"}, "Too small angle...!"},
        {3, {1}, {"1", "1", "", "nan"}, "Too small angle...!"},
        {3, {1}, {"1", "1", "", "361"}, "Too large angle...!"},
        {3, {1}, {"1", "1", "", "-360.000000000001"}, "Too large angle...!"},
        {3, {2}, {"", "", "", ""}, "Enter radius1...!"},
        {3, {2}, {"1", "", "", ""}, "Enter radius2...!"},
        {3, {2}, {"1", "2", "", ""}, "Enter height...!"},
        {3, {2}, {"0", "2", "3", "90"}, "Too small radius1...!"},
        {3, {2}, {"1", "0", "3", "90"}, "Too small radius2...!"},
        {3, {2}, {"10", "5", "20", "90"}, "radius1 is greater than radius2...!"},
        {3, {2}, {"5", "5", "20", "90"}, "radius1 and radius2 is nearly same...!"},
        {3, {2}, {"5", "6", "0", "90"}, "Too small height...!"},
        {3, {2}, {"5", "6", "1", "400"}, "Too large angle...!"},
        {3, {3}, {"", "", "", ""}, "Enter width...!"},
        {3, {3}, {"1", "", "", ""}, "Enter depth...!"},
        {3, {3}, {"1", "1", "", ""}, "Enter height...!"},
        {3, {3}, {"0", "1", "1", ""}, "Too small width...!"},
        {3, {3}, {"1", "0", "1", ""}, "Too small depth...!"},
        {3, {3}, {"1", "1", "0", ""}, "Too small height...!"},
        {3, {4}, {"", "", "", "90"}, "Enter radius...!"},
        {3, {4}, {"1", "", "", ""}, "Enter angle...!"},
        {3, {4}, {"0", "", "", "90"}, "Too small radius...!"},
        {3, {4}, {"1", "", "", "-0"}, "Too small angle...!"},
        {3, {5}, {"1", "", "", ""}, "Enter radius2...!"},
        {3, {5}, {"0", "1", "1", "90"}, "Too small radius1...!"},
        {3, {5}, {"1", "0", "1", "90"}, "Too small radius2...!"},
        {3, {5}, {"5", "10", "5", "90"}, "radius1 is smaller than radius2...!"},
        {3, {5}, {"10", "5", "0", "90"}, "Too small height...!"},
        {3, {5}, {"10", "5", "1", "0"}, "Too small angle...!"},
        {2, {1}, {"", "", "", "90"}, "Enter radius...!"},
        {2, {1}, {"1", "0", "", "90"}, "Too small height...!"},
        {2, {2}, {"6", "5", "1", ""}, "radius1 is greater than radius2...!"},
        {2, {2}, {"5", "5", "1", ""}, "radius1 and radius2 is nearly same...!"},
        {2, {4}, {"abc", "", "", ""}, "Too small radius...!"},
        {2, {3}, {"", "20", "30", ""}, "Enter radius...!"},
    };
    for (const Refused_Case& c : cases) {
        // Many rows share a message, so the texts are added to tell them apart.
        SCOPED_TRACE(c.Message + std::string(" / ") + c.Fields[0] + "|" + c.Fields[1] + "|" + c.Fields[2] +
                     "|" + c.Fields[3]);
        Scoped_Hook_Recorder recorder;
        AutoShape = Stale_Record(c.Dimension);
        std::int32_t accepted = 7;
        AutoShape_Check(Input(c.Checked, c.Fields), accepted);
        EXPECT_EQ(accepted, 0);
        // Stops the test when no box was shown, since Boxes[0] below would then read past the end.
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, c.Message);
        EXPECT_EQ(recorder.Boxes[0].Style, 8208u);
    }
}

// A refusal does not roll the record back, so after accepted = 0 it may mix new and old values and
// must not be used as a shape.
TEST(AutoShapeCheck, RefusedRunKeepsWhatItRead) {
    Scoped_Hook_Recorder recorder;
    // An empty field stops before the shape is set; the fields before it are stored.
    AutoShape = Stale_Record(3);
    std::int32_t accepted = 0;
    AutoShape_Check(Input({2}, {"3", "", "7", "90"}), accepted);
    EXPECT_EQ(AutoShape.X1, 3);
    // X2 takes radius2, the empty text, so its marker stays although the height after it was
    // filled in.
    EXPECT_EQ(AutoShape.X2, AUTO_SHAPE_CHECKS_S);
    EXPECT_EQ(AutoShape.Shape, 9);
    // A failing value check comes after the shape and the angle as entered.
    AutoShape = Stale_Record(3);
    AutoShape_Check(Input({2}, {"10", "5", "20", "90"}), accepted);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(AutoShape.Shape, 2);
    EXPECT_EQ(AutoShape.Mode, 1);
    EXPECT_EQ(AutoShape.Sweep2, -90);
    // The height was stored although the failing test, 10 against 5, concerns only the radii.
    EXPECT_EQ(AutoShape.Y2, 20);
}

// These refusals are silent: a caller learns of them only from the flag, not from a box. With
// dimension 0 a checked cylinder and good numbers are not even read.
TEST(AutoShapeCheck, NothingCheckedOrNoDimensionAcceptsNothing) {
    Scoped_Hook_Recorder recorder;
    std::int32_t accepted = 7;
    AutoShape = Stale_Record(3);
    AutoShape_Check(Input({}, {"1", "1", "1", "90"}), accepted);
    EXPECT_EQ(accepted, 0);
    AutoShape = Stale_Record(0);
    // Set again, because the first run left 0 and the second must be seen to write its own.
    accepted = 7;
    AutoShape_Check(Input({1}, {"1", "1", "1", "90"}), accepted);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(AutoShape.X2, AUTO_SHAPE_CHECKS_S);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// The dimension too must come from the copy. The copy is 2-D, so the sphere's empty angle passes
// and Mode becomes 0; by the shared 3-D record the same input would be refused with "Enter
// angle...!".
TEST(AutoShapeCheck, CopyIsCheckedInPlaceOfTheSharedRecord) {
    Scoped_Hook_Recorder recorder;
    AutoShape = Stale_Record(3);
    AutoShape_Record copy = Stale_Record(2);
    std::int32_t accepted = 0;
    AutoShape_Check(Input({4}, {"7", "", "", ""}), accepted, copy);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(copy.Radius, 7);
    EXPECT_EQ(copy.Mode, 0);
    EXPECT_EQ(AutoShape.Radius, AUTO_SHAPE_CHECKS_S);
    EXPECT_EQ(AutoShape.Shape, 9);
}

// In 2-D only shapes 1, 2 and 4 are kept, and 3 and 5 fall back to 1. A stored number outside 1 to
// 5, such as 0 or 6, also gives 1, so the dialog has a shape to show even for an unset record.
TEST(AutoShapeCheck, ShownShapeIsAlwaysOffered) {
    struct Case {
        std::int32_t Dimension, Stored, Shown;
    };
    const Case cases[] = {{2, 1, 1}, {2, 2, 2}, {2, 3, 1}, {2, 4, 4}, {2, 5, 1},
                          {2, 0, 1}, {3, 3, 3}, {3, 5, 5}, {3, 0, 1}, {3, 6, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(AutoShape_Shown_Shape(c.Dimension, c.Stored), c.Shown) << c.Dimension << " " << c.Stored;
    }
}

} // namespace
