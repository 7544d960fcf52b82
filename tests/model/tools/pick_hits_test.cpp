// The node hit routines and the point tracking's pick, fed with hit records written by hand.
#include "tests/model/pick_hits_fixture.h"

#include "model/tools/pick_dispatch.h"
#include "model/tools/pick_handlers.h"
#include "model/tools/pick_hits.h"
#include "model/tools/tracking_pick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace pick_fixture;

// What the measuring tool's handler received.
struct Received {
    int Calls = 0;
    Hit_Result R;
};

class Node_Hits : public Pick_Test {
protected:
    void SetUp() override {
        Pick_Test::SetUp();
        Measure_Set_Pick_Handler([this](std::int32_t& w, std::int32_t& a, std::int32_t& b, std::int32_t& c,
                                        std::int32_t& s, std::int32_t& n) {
            ++got.Calls;
            got.R = {w, a, b, c, s, n};
        });
        Select.Pick_Tool = PICK_TOOL_MEASURE;
    }
    void TearDown() override {
        Measure_Set_Pick_Handler(nullptr);
        Pick_Test::TearDown();
    }
    // One click in window `w` as the measuring tool; the found flag.
    std::int32_t Click(std::int32_t w) {
        got = {};
        std::int32_t found = -1;
        Pick_Route_Hits(w, PICK_GESTURE_CLICK, found);
        EXPECT_EQ(got.Calls, found) << "the handler is called exactly when a pick was found";
        return found;
    }
    Received got;
};

// Bodies 99, 100 and 150 of the pre-processing workpieces are told apart from each other and from the
// upper and lower dies by the body name, whatever their number; a number beyond the array is none.
TEST_F(Node_Hits, BodyNumbersBeyondNinetyNineDecodeIntoTheirOwnArray) {
    const std::int32_t w = Window(MDI_KIND_PREPROCESSING);
    Fill(PRE.WPCS, PRE.nWPCS, 150, Square());
    Fill(PRE.UDIE, PRE.nUDIE, 1, Square());
    Fill(PRE.LDIE, PRE.nLDIE, 1, Square());
    Press_At(69, 52); // nearest to corner 2 (pixel 70, 50)
    const struct {
        Hit H;
        std::int32_t Workpiece, Upper, Lower, Node; // 0 found nothing
    } cases[] = {
        {{10, 4300, 99, 1}, 99, 0, 0, 2},   {{10, 4300, 100, 1}, 100, 0, 0, 2},
        {{10, 4300, 150, 1}, 150, 0, 0, 2}, {{10, 4100, 100, 3}, 100, 0, 0, 3},
        {{10, 4200, 150, 1}, 150, 0, 0, 2}, {{10, 4300, 151, 1}, 0, 0, 0, 0},
        {{10, 4600, 1, 1}, 0, 1, 0, 2},     {{10, 4700, 1, 4}, 0, 0, 1, 4},
        {{10, 4400, 2, 1}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Set_Hits({c.H});
        const std::string at = std::to_string(c.H.Code) + "/" + std::to_string(c.H.Body);
        ASSERT_EQ(Click(w), c.Node != 0 ? 1 : 0) << at;
        if (c.Node == 0) continue;
        EXPECT_EQ(got.R.Window, w);
        EXPECT_EQ(got.R.Workpiece, c.Workpiece) << at;
        EXPECT_EQ(got.R.Upper_Die, c.Upper) << at;
        EXPECT_EQ(got.R.Lower_Die, c.Lower) << at;
        EXPECT_EQ(got.R.Spare, 0);
        EXPECT_EQ(got.R.Node, c.Node) << at;
    }
}

// A routine takes its nearest record and only then checks it: one that names nothing (a body, entity
// or node outside its body, a face of a body without faces) picks nothing but keeps its depth, so it
// hides the farther hits of its own routine and of the routines after it, while a pick that an earlier
// routine made stays. A body or entity number 0 changes nothing. Among valid hits the nearest wins,
// ties go to the routine called later (workpiece, upper die, lower die) and, within one routine, to
// the first record; records of other name counts are stepped over.
TEST_F(Node_Hits, NearestHitWinsAndAnInvalidNearerHitBlocksTheFartherOnes) {
    const std::int32_t w = Window(MDI_KIND_PREPROCESSING);
    Fill(PRE.WPCS, PRE.nWPCS, 2, Square());
    Fill(PRE.UDIE, PRE.nUDIE, 1, Square());
    Fill(PRE.LDIE, PRE.nLDIE, 2, Square());
    PRE.LDIE(2) = Body({{0, 0, 0}, {1, 0, 0}}, {}, {}); // nodes only
    Model broken = Square();
    broken.Q4.Face(3) = 9; // corner 3 names a node the body does not have
    PRE.WPCS(2) = broken;
    Press_At(69, 52);
    const struct {
        const char* What;
        std::vector<Hit> Hits;
        std::int32_t Workpiece, Upper, Lower; // the slot words expected, all 0: nothing
    } cases[] = {
        {"upper die beyond its array", {{5, 4600, 7, 1}, {50, 4300, 1, 1}}, 1, 0, 0},
        {"face beyond the body", {{5, 4300, 1, 9}, {50, 4300, 1, 1}}, 0, 0, 0},
        {"node beyond the body", {{5, 4700, 1, 99}, {60, 4600, 1, 1}}, 0, 1, 0},
        {"edge beyond the body", {{5, 4500, 1, 2}, {60, 4600, 1, 1}}, 0, 0, 0},
        {"face of a body without faces", {{5, 4900, 2, 1}, {70, 4300, 1, 1}}, 1, 0, 0},
        {"entity 0", {{5, 4300, 1, 0}, {70, 4600, 1, 1}}, 0, 1, 0},
        {"body 0", {{5, 4900, 0, 1}, {70, 4600, 1, 1}}, 0, 1, 0},
        {"corner outside the body", {{5, 4300, 2, 1}, {70, 4900, 1, 1}}, 0, 0, 0},
        {"face of a body without faces hides the farther same-routine hit",
         {{5, 4900, 2, 1}, {70, 4900, 1, 1}},
         0,
         0,
         0},
        {"only invalid hits", {{5, 4300, 2, 1}, {6, 4600, 3, 1}}, 0, 0, 0},
        {"nearer valid workpiece", {{5, 4300, 1, 1}, {6, 4900, 1, 1}}, 1, 0, 0},
        {"equal depth: lower die called later", {{9, 4900, 1, 1}, {9, 4300, 1, 1}}, 0, 0, 1},
        {"equal depth: upper die over workpiece", {{9, 4300, 1, 1}, {9, 4600, 1, 1}}, 0, 1, 0},
        {"equal depth in one routine: first record", {{9, 4100, 2, 1}, {9, 4300, 1, 1}}, 2, 0, 0},
        {"farther die loses", {{4, 4100, 1, 3}, {8, 4400, 1, 1}}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> words;
        for (const Hit& h : c.Hits)
            words.insert(words.end(), {3u, h.Depth, h.Depth, h.Code, h.Body, h.Entity});
        Set_Buffer(words, static_cast<std::int32_t>(c.Hits.size()));
        const bool expect = c.Workpiece + c.Upper + c.Lower != 0;
        ASSERT_EQ(Click(w), expect ? 1 : 0) << c.What;
        if (!expect) continue;
        EXPECT_EQ(got.R.Workpiece, c.Workpiece) << c.What;
        EXPECT_EQ(got.R.Upper_Die, c.Upper) << c.What;
        EXPECT_EQ(got.R.Lower_Die, c.Lower) << c.What;
    }

    // Records of one and of two names between valid ones are stepped over by their own length.
    Set_Buffer({1, 1, 1, 0, 2, 2, 2, 4600, 1, 3, 5, 5, 4300, 1, 1, 3, 9, 9, 4600, 1, 1}, 4);
    ASSERT_EQ(Click(w), 1);
    EXPECT_EQ(got.R.Upper_Die, 0);
    EXPECT_EQ(got.R.Workpiece, 1);
    // A record cut off by the end of the buffer ends the walk; an overflowed pass picks nothing.
    Set_Buffer({3, 5, 5, 4300, 1, 1, 3, 1, 1, 4600}, 2);
    ASSERT_EQ(Click(w), 1);
    EXPECT_EQ(got.R.Workpiece, 1);
    Set_Buffer({3, 5, 5, 4300, 1, 1}, -1);
    EXPECT_EQ(Click(w), 0);
}

// Which node a hit gives: a node itself, the nearer end of an edge, the nearest corner of a face,
// measured on the screen from the press position through the view matrix; first of equal ones.
TEST_F(Node_Hits, EdgesAndFacesGiveTheCornerNearestToThePress) {
    const std::int32_t w = Window(MDI_KIND_PROJECT);
    Fill(PRJ.WPCS, PRJ.nWPCS, 1, Square_Mixed());
    const struct {
        int X, Y;
        Hit H;
        std::int32_t Node;
        double Shift_X = 0; // view x translation of the window
    } cases[] = {
        {50, 50, {1, 2100, 1, 4}, 4},      // a node, wherever the press
        {69, 52, {1, 2200, 1, 1}, 2},      // edge 1-2, near its second end
        {60, 40, {1, 2200, 1, 1}, 1},      // edge ends at equal distance: the first
        {69, 69, {1, 2300, 1, 1}, 3},      // triangle 1-2-3
        {69, 69, {1, 2300, 1, 2}, 3},      // triangle 1-3-4
        {51, 69, {1, 2300, 1, 3}, 4},      // the quadrilateral after the two triangles
        {75, 60, {1, 2300, 1, 3}, 2},      // corners 2 and 3 at equal distance: corner 2
        {89, 69, {1, 2300, 1, 3}, 3, 4.0}, // the view moved 4 units (20 pixels) to the right
        {51, 51, {1, 2300, 1, 4}, 0},      // no face 4
    };
    for (const auto& c : cases) {
        Window_View& v = MDI.MDI_Table(w);
        v.View_Matrix[3] = c.Shift_X;
        Press_At(c.X, c.Y);
        Set_Hits({c.H});
        const std::string at = std::to_string(c.H.Code) + " " + std::to_string(c.H.Body) + " at " +
                               std::to_string(c.X) + "," + std::to_string(c.Y);
        ASSERT_EQ(Click(w), c.Node != 0 ? 1 : 0) << at;
        if (c.Node != 0) {
            EXPECT_EQ(got.R.Node, c.Node) << at;
        }
    }
}

// Post-processing measuring and read-out: sections carry the source 1 in every slot word and are
// pickable only while the section view is shown; with the die temperature shown the read-out never
// picks a workpiece, however near, and picks the die behind it.
TEST_F(Node_Hits, PostSectionsAndReadoutGates) {
    const std::int32_t w = Window(MDI_KIND_POSTPROCESSING);
    Fill(PST.WPCS, PST.nWPCS, 1, Square());
    Fill(PST.UDIE, PST.nUDIE, 1, Square());
    Fill(PST.LDIE, PST.nLDIE, 1, Square());
    CUT_Resize_Array1(CUT.WPCS, 1);
    CUT_Resize_Array2(CUT.UDIE, 1);
    CUT_Resize_Array3(CUT.LDIE, 1);
    Section_Of_Square(CUT.WPCS(1));
    Section_Of_Square(CUT.UDIE(1));
    Section_Of_Square(CUT.LDIE(1));
    Pst_Readout_Set_Pick_Handler([this](std::int32_t& win, std::int32_t& a, std::int32_t& b, std::int32_t& c,
                                        std::int32_t& s, std::int32_t& n) {
        ++got.Calls;
        got.R = {win, a, b, c, s, n};
    });
    Press_At(69, 69);
    const std::int32_t S = Body_Word(0, PICK_SOURCE_SECTION); // 65536
    const struct {
        const char* What;
        std::int32_t Tool;
        int Variable;
        bool Sections;
        std::vector<Hit> Hits;
        std::int32_t Workpiece, Upper, Lower, Node; // Node 0: nothing picked
    } cases[] = {
        {"section workpiece", PICK_TOOL_MEASURE, 1, true, {{5, 8300, 1, 1}}, Body_Word(1, 1), S, S, 3},
        {"section edge", PICK_TOOL_MEASURE, 1, true, {{5, 8500, 1, 1}}, S, Body_Word(1, 1), S, 2},
        {"section view off", PICK_TOOL_MEASURE, 1, false, {{5, 8300, 1, 1}, {9, 8900, 1, 1}}, 0, 0, 0, 0},
        {"body behind an unshown section",
         PICK_TOOL_MEASURE,
         1,
         false,
         {{5, 8300, 1, 1}, {9, 6900, 1, 1}},
         0,
         0,
         1,
         3},
        {"section ties lose to bodies",
         PICK_TOOL_MEASURE,
         1,
         true,
         {{5, 8900, 1, 1}, {5, 6300, 1, 1}},
         1,
         0,
         0,
         3},
        {"read-out workpiece", PICK_TOOL_READOUT, 1, false, {{5, 6300, 1, 1}, {9, 6600, 1, 1}}, 1, 0, 0, 3},
        {"read-out 81: die behind the workpiece",
         PICK_TOOL_READOUT,
         -81,
         false,
         {{5, 6300, 1, 1}, {9, 6600, 1, 1}},
         0,
         1,
         0,
         3},
        {"read-out 81: no die, nothing",
         PICK_TOOL_READOUT,
         81,
         true,
         {{5, 6300, 1, 1}, {6, 8300, 1, 1}},
         0,
         0,
         0,
         0},
        {"read-out 82: the nearest of all",
         PICK_TOOL_READOUT,
         82,
         true,
         {{9, 6900, 1, 1}, {5, 8300, 1, 1}},
         Body_Word(1, 1),
         S,
         S,
         3},
        {"read-out other variable: dies never",
         PICK_TOOL_READOUT,
         7,
         true,
         {{1, 6600, 1, 1}, {2, 8600, 1, 1}},
         0,
         0,
         0,
         0},
        {"read-out 81: die section",
         PICK_TOOL_READOUT,
         81,
         true,
         {{5, 8600, 1, 1}, {3, 8300, 1, 1}},
         S,
         Body_Word(1, 1),
         S,
         3},
    };
    for (const auto& c : cases) {
        Select.Pick_Tool = c.Tool;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Variable), 0);
        PST.Cut_Word = Model_Word(c.Sections ? 1 : 0, 0);
        std::vector<std::uint32_t> words;
        for (const Hit& h : c.Hits)
            words.insert(words.end(), {3u, h.Depth, h.Depth, h.Code, h.Body, h.Entity});
        Set_Buffer(words, static_cast<std::int32_t>(c.Hits.size()));
        ASSERT_EQ(Click(w), c.Node != 0 ? 1 : 0) << c.What;
        if (c.Node == 0) continue;
        EXPECT_EQ(got.R.Workpiece, c.Workpiece) << c.What;
        EXPECT_EQ(got.R.Upper_Die, c.Upper) << c.What;
        EXPECT_EQ(got.R.Lower_Die, c.Lower) << c.What;
        EXPECT_EQ(got.R.Node, c.Node) << c.What;
    }
    Pst_Readout_Set_Pick_Handler(nullptr);
}

// Stroke-control nodes as die codes; in a two-dimensional project the node becomes the die's
// profile point nearest to it, and a die without profile points cannot be picked there.
TEST_F(Node_Hits, StrokeNodesAsDieCodesAndProfilePointsIn2D) {
    const std::int32_t w = Window(MDI_KIND_PREPROCESSING);
    Fill(PRE.UDIE, PRE.nUDIE, 1, Square());
    Fill(PRE.LDIE, PRE.nLDIE, 2, Square());
    Model_Resize_Line(PRE.LDIE(1), 3);
    PRE.LDIE(1).Line.nLine = 3;
    const double profile[9] = {0, 0, 0, 5, 1, 0, 3.5, 0.5, 0}; // x, y, radius: nearest to node 2 (4, 0)
    for (int i = 0; i < 9; ++i) PRE.LDIE(1).Line.Line_Val(i + 1) = profile[i];
    Press_At(69, 52);
    const struct {
        bool Two_D;
        std::vector<Hit> Hits;
        std::int32_t Die, Node; // Die 0: nothing
    } cases[] = {
        {false, {{5, 4600, 1, 1}, {9, 4900, 1, 1}}, 1, 2},
        {false, {{9, 4600, 1, 1}, {5, 4900, 2, 1}}, -2, 2},
        {true, {{5, 4900, 1, 1}}, -1, 3},
        {true, {{9, 4600, 1, 1}, {5, 4900, 1, 1}}, -1, 3},
        // The upper die has no profile: its nearer hit picks nothing and hides the lower die.
        {true, {{5, 4600, 1, 1}, {9, 4900, 1, 1}}, 0, 0},
        {true, {{5, 4600, 1, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        PRJ.Info.Type = c.Two_D ? 2 : 3;
        std::vector<std::uint32_t> words;
        for (const Hit& h : c.Hits)
            words.insert(words.end(), {3u, h.Depth, h.Depth, h.Code, h.Body, h.Entity});
        Set_Buffer(words, static_cast<std::int32_t>(c.Hits.size()));
        std::int64_t nearest = PICK_NEAREST_START;
        std::int32_t win = w, die = 0, node = 0, found_u = 0, found_l = 0;
        Pick_Hit_Stroke_UDIE(win, nearest, die, node, found_u);
        Pick_Hit_Stroke_LDIE(win, nearest, die, node, found_l);
        EXPECT_EQ(std::max(found_u, found_l), c.Die != 0 ? 1 : 0);
        EXPECT_EQ(die, c.Die);
        EXPECT_EQ(node, c.Node);
    }
}

// ---- The point tracking ----

class Tracking_Hits : public Pick_Test {
protected:
    void SetUp() override {
        Pick_Test::SetUp();
        w = Window(MDI_KIND_POSTPROCESSING);
        // On the screen the trapezoid (50, 50), (70, 50), (80, 70), (50, 70); in space its corners rise.
        Fill(PST.WPCS, PST.nWPCS, 2,
             Body({{0, 0, 0}, {4, 0, 2}, {6, 4, 4}, {0, 4, 0}}, {}, {}, {{1, 2, 3, 4}}));
        PST.WPCS(2) = Square_Mixed();
        Fill(PST.UDIE, PST.nUDIE, 1, Square());
    }
    std::int32_t Pick_At(int x, int y) {
        Press_At(x, y);
        std::int64_t nearest = PICK_NEAREST_START;
        std::int32_t found = -1;
        Pick_Hit_Tracking(w, nearest, found);
        return found;
    }
    static Point Last() {
        const int n = PST.Track.nPoint;
        return {PST.Track.Point(3 * n - 2), PST.Track.Point(3 * n - 1), PST.Track.Point(3 * n)};
    }
    std::int32_t w = 0;
};

// The press (60, 60) lies at the natural coordinates (0.4, 0.5) of the face on the screen, so the
// point is (1 - v)((1 - u) C1 + u C2) + v((1 - u) C4 + u C3) = (2, 2, 1.2) of the body; a press just
// outside the face goes onto its edge first. The view's own shift does not reach the stored point.
TEST_F(Tracking_Hits, QuadrilateralGivesThePointAtItsNaturalCoordinates) {
    const struct {
        int X, Y;
        double Shift_X;
        Point Expect;
    } cases[] = {
        {60, 60, 0, {2.0, 2.0, 1.2}},
        {80, 60, 4, {2.0, 2.0, 1.2}},
        {49, 60, 0, {0.0, 2.0, 0.0}}, // beside edge 4-1: onto it, u = 0, v = 0.5
        {60, 49, 0, {2.0, 0.0, 1.0}}, // below edge 1-2: u = 0.5, v = 0
    };
    int n = 0;
    for (const auto& c : cases) {
        MDI.MDI_Table(w).View_Matrix[3] = c.Shift_X;
        Set_Hits({{5, 6300, 1, 1}});
        ASSERT_EQ(Pick_At(c.X, c.Y), 1) << c.X << "," << c.Y;
        ++n;
        ASSERT_EQ(PST.Track.nPoint, n);
        const Point p = Last();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], c.Expect[k], 1e-12) << c.X << "," << c.Y << " " << k;
    }
    // Every per-point list holds the points, the new ones not located yet.
    EXPECT_EQ(PST.Track.Point.Count(), 3 * n);
    EXPECT_EQ(PST.Track.Location.Count(), n);
    EXPECT_EQ(PST.Track.Point_Real.Count(), 2 * n);
    EXPECT_EQ(PST.Track.Point_Word.Count(), n);
    EXPECT_EQ(PST.Track.Value.Count(), n);
    for (int j = 1; j <= n; ++j) EXPECT_EQ(PST.Track.Location(j), 0);
    // The first point kept its place while the others were added.
    EXPECT_NEAR(PST.Track.Point(3), 1.2, 1e-12);
}

// No point: the die temperature shown, a triangle, a node or a face beyond the body nearest to the
// cursor (a quadrilateral behind it included), no workpiece face, or a window of another kind. A die
// face in front does not hide the workpiece.
TEST_F(Tracking_Hits, OnlyWorkpieceQuadrilateralsGivePoints) {
    const struct {
        const char* What;
        int Variable;
        std::vector<Hit> Hits;
        bool Stored;
    } cases[] = {
        {"die face in front", 1, {{1, 6600, 1, 1}, {5, 6300, 1, 1}}, true},
        {"die temperature", 81, {{5, 6300, 1, 1}}, false},
        {"triangle in front", 1, {{1, 6300, 2, 1}, {5, 6300, 1, 1}}, false},
        {"quadrilateral after the triangles", 1, {{1, 6300, 2, 3}}, true},
        {"face beyond the body, then a face", 1, {{1, 6300, 1, 2}, {5, 6300, 1, 1}}, false},
        {"node record in front of a face", 1, {{1, 6100, 1, 1}, {5, 6300, 1, 1}}, false},
        {"face in front of a node record", 1, {{5, 6100, 1, 1}, {1, 6300, 1, 1}}, true},
        {"a node only", 1, {{1, 6100, 1, 1}}, false},
        {"a body beyond the array", 1, {{1, 6300, 3, 1}}, false},
    };
    for (const auto& c : cases) {
        PST_Free_Tracking(PST.Track);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Variable), 0);
        std::vector<std::uint32_t> words;
        for (const Hit& h : c.Hits)
            words.insert(words.end(), {3u, h.Depth, h.Depth, h.Code, h.Body, h.Entity});
        Set_Buffer(words, static_cast<std::int32_t>(c.Hits.size()));
        EXPECT_EQ(Pick_At(60, 60), c.Stored ? 1 : 0) << c.What;
        EXPECT_EQ(PST.Track.nPoint, c.Stored ? 1 : 0) << c.What;
    }
    MDI.MDI_Table(w).Kind = MDI_KIND_PREPROCESSING;
    PST.Variable = 0;
    Set_Hits({{5, 6300, 1, 1}});
    EXPECT_EQ(Pick_At(60, 60), 0);
}

// "+Multiple": the picks fill the first, then the second end point; the third moves the second into
// the first and starts the count again, so the fourth replaces the second.
TEST_F(Tracking_Hits, MultipleTypeKeepsTwoEndPoints) {
    Tracking_Pick.Tracking_Type = 1;
    Set_Hits({{5, 6300, 1, 1}});
    const struct {
        int X, Y;
        std::int32_t Count;
        double First_X, Second_X;
    } picks[] = {{60, 60, 1, 2, 0}, {49, 60, 2, 2, 0}, {60, 49, 1, 0, 2}, {60, 60, 2, 0, 2}};
    for (const auto& p : picks) {
        ASSERT_EQ(Pick_At(p.X, p.Y), 1);
        EXPECT_EQ(Tracking_Pick.nEnd, p.Count);
        EXPECT_NEAR(Tracking_Pick.End[0][0], p.First_X, 1e-12);
        if (p.Count == 2 || p.Second_X != 0) {
            EXPECT_NEAR(Tracking_Pick.End[1][0], p.Second_X, 1e-12);
        }
    }
    EXPECT_NEAR(Tracking_Pick.End[1][2], 1.2, 1e-12); // the fourth pick, (2, 2, 1.2)
    EXPECT_EQ(PST.Track.nPoint, 0);
}

} // namespace

// Every member, called on its own, picks a face of its own array only in a window of its own kind (the
// sections only while the section view is shown) and only from its own object codes; whenever it picks
// nothing, found is 0 and every other output keeps what it held before the call.
TEST_F(Node_Hits, EachMemberPicksOnlyInItsOwnWindowKindAndFromItsOwnCodes) {
    constexpr std::int32_t KINDS[] = {MDI_KIND_PROJECT, MDI_KIND_WORKSPACE, MDI_KIND_PREPROCESSING,
                                      MDI_KIND_POSTPROCESSING};
    std::int32_t window_of[4];
    for (int k = 0; k < 4; ++k) window_of[k] = Window(KINDS[k]);
    Fill(PRJ.WPCS, PRJ.nWPCS, 1, Square());
    Fill(PRJ.UDIE, PRJ.nUDIE, 1, Square());
    Fill(PRJ.LDIE, PRJ.nLDIE, 1, Square());
    Fill(WSP.Model, WSP.nModel, 1, Square());
    Fill(PRE.WPCS, PRE.nWPCS, 1, Square());
    Fill(PRE.UDIE, PRE.nUDIE, 1, Square());
    Fill(PRE.LDIE, PRE.nLDIE, 1, Square());
    Fill(PST.WPCS, PST.nWPCS, 1, Square());
    Fill(PST.UDIE, PST.nUDIE, 1, Square());
    Fill(PST.LDIE, PST.nLDIE, 1, Square());
    CUT_Resize_Array1(CUT.WPCS, 1);
    CUT_Resize_Array2(CUT.UDIE, 1);
    CUT_Resize_Array3(CUT.LDIE, 1);
    Section_Of_Square(CUT.WPCS(1));
    Section_Of_Square(CUT.UDIE(1));
    Section_Of_Square(CUT.LDIE(1));
    Press_At(69, 69); // the face's corner 3 (pixel 70, 70)

    enum { WP, UD, LD };
    const struct {
        const char* Name;
        Pick_Hit_Routine Routine;
        std::int32_t Kind;
        std::uint32_t Face_Code;
        int Slot;
        std::int32_t Source;
    } members[] = {
        {"PRJ_WPCS", Pick_Hit_PRJ_WPCS, MDI_KIND_PROJECT, 2300, WP, PICK_SOURCE_BODY},
        {"PRJ_UDIE", Pick_Hit_PRJ_UDIE, MDI_KIND_PROJECT, 2600, UD, PICK_SOURCE_BODY},
        {"PRJ_LDIE", Pick_Hit_PRJ_LDIE, MDI_KIND_PROJECT, 2900, LD, PICK_SOURCE_BODY},
        {"WSP", Pick_Hit_WSP, MDI_KIND_WORKSPACE, 1300, WP, PICK_SOURCE_BODY},
        {"PRE_WPCS", Pick_Hit_PRE_WPCS, MDI_KIND_PREPROCESSING, 4300, WP, PICK_SOURCE_BODY},
        {"PRE_UDIE", Pick_Hit_PRE_UDIE, MDI_KIND_PREPROCESSING, 4600, UD, PICK_SOURCE_BODY},
        {"PRE_LDIE", Pick_Hit_PRE_LDIE, MDI_KIND_PREPROCESSING, 4900, LD, PICK_SOURCE_BODY},
        {"PST_WPCS", Pick_Hit_PST_WPCS, MDI_KIND_POSTPROCESSING, 6300, WP, PICK_SOURCE_BODY},
        {"PST_UDIE", Pick_Hit_PST_UDIE, MDI_KIND_POSTPROCESSING, 6600, UD, PICK_SOURCE_BODY},
        {"PST_LDIE", Pick_Hit_PST_LDIE, MDI_KIND_POSTPROCESSING, 6900, LD, PICK_SOURCE_BODY},
        {"CUT_WPCS", Pick_Hit_CUT_WPCS, MDI_KIND_POSTPROCESSING, 8300, WP, PICK_SOURCE_SECTION},
        {"CUT_UDIE", Pick_Hit_CUT_UDIE, MDI_KIND_POSTPROCESSING, 8600, UD, PICK_SOURCE_SECTION},
        {"CUT_LDIE", Pick_Hit_CUT_LDIE, MDI_KIND_POSTPROCESSING, 8900, LD, PICK_SOURCE_SECTION},
    };
    constexpr std::int32_t KEPT = 777;
    for (const auto& m : members) {
        // The face codes of all the other members, nearer than the member's own hit.
        std::vector<std::uint32_t> others;
        for (const auto& o : members)
            if (o.Face_Code != m.Face_Code) others.insert(others.end(), {3u, 1u, 1u, o.Face_Code, 1u, 1u});
        const std::int32_t n_others = static_cast<std::int32_t>(others.size() / 6);
        std::vector<std::uint32_t> with_own = others;
        with_own.insert(with_own.end(), {3u, 5u, 5u, m.Face_Code, 1u, 1u});
        const bool section = m.Source == PICK_SOURCE_SECTION;
        for (int k = 0; k < 4; ++k) {
            for (int view_on = section ? 0 : 1; view_on <= 1; ++view_on) {
                PST.Cut_Word = Model_Word(static_cast<std::int16_t>(view_on), 0);
                for (const bool own_hit : {false, true}) {
                    SCOPED_TRACE(std::string(m.Name) + " in kind " + std::to_string(KINDS[k]) +
                                 (view_on ? "" : ", section view off") + (own_hit ? "" : ", others' hits"));
                    if (own_hit)
                        Set_Buffer(with_own, n_others + 1);
                    else
                        Set_Buffer(others, n_others);
                    std::int64_t nearest = PICK_NEAREST_START;
                    std::int32_t w = window_of[k], slot[3] = {KEPT, KEPT, KEPT}, node = KEPT, found = -1;
                    m.Routine(w, nearest, slot[WP], slot[UD], slot[LD], node, found);
                    const bool picks = own_hit && KINDS[k] == m.Kind && view_on == 1;
                    ASSERT_EQ(found, picks ? 1 : 0);
                    EXPECT_EQ(w, window_of[k]);
                    if (!picks) {
                        EXPECT_EQ(nearest, PICK_NEAREST_START);
                        EXPECT_EQ(node, KEPT);
                        for (std::int32_t s : slot) EXPECT_EQ(s, KEPT);
                        continue;
                    }
                    EXPECT_EQ(nearest, 5);
                    EXPECT_EQ(node, 3);
                    for (int s = 0; s < 3; ++s)
                        EXPECT_EQ(slot[s], Body_Word(s == m.Slot ? 1 : 0, m.Source)) << "slot " << s;
                }
            }
        }
    }

    // The stroke members: pre-processing windows only; a 2-D die without profile points picks
    // nothing and leaves the die code and node as they were.
    PST.Cut_Word = 0;
    const struct {
        const char* Name;
        void (*Routine)(std::int32_t&, std::int64_t&, std::int32_t&, std::int32_t&, std::int32_t&);
        std::uint32_t Face_Code;
        std::int32_t Die;
    } strokes[] = {{"Stroke_UDIE", Pick_Hit_Stroke_UDIE, 4600, 1},
                   {"Stroke_LDIE", Pick_Hit_Stroke_LDIE, 4900, -1}};
    for (const auto& s : strokes) {
        for (int k = 0; k < 4; ++k) {
            for (const std::int32_t type : {3, 2}) {
                SCOPED_TRACE(std::string(s.Name) + " in kind " + std::to_string(KINDS[k]) + " type " +
                             std::to_string(type));
                PRJ.Info.Type = type;
                Set_Hits({{5, s.Face_Code, 1, 1}});
                std::int64_t nearest = PICK_NEAREST_START;
                std::int32_t w = window_of[k], die = KEPT, node = KEPT, found = -1;
                s.Routine(w, nearest, die, node, found);
                const bool picks = KINDS[k] == MDI_KIND_PREPROCESSING && type == 3;
                ASSERT_EQ(found, picks ? 1 : 0);
                EXPECT_EQ(die, picks ? s.Die : KEPT);
                EXPECT_EQ(node, picks ? 3 : KEPT);
            }
        }
    }
}
