// The distance-measuring tool's picks as the pick dispatch delivers them: the sliding pair of points,
// the records each window kind reads (section nodes included), the picks it refuses, the number texts
// of the read-out and the tool's opening and closing.
#include "tests/model/pick_hits_fixture.h"

#include "model/records/measure_tool.h"
#include "model/records/tool_module.h"
#include "model/tools/distance_measure.h"
#include "model/tools/pick_dispatch.h"
#include "model/tools/pick_handlers.h"
#include "model/tools/pick_hits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pick_fixture;

constexpr std::int32_t PROJECT = 1, WORKSPACE = 2, PRE_W = 3, POST = 4, GRAPH = 5; // window ids

// A body whose node 1 lies at (x, 0, 0) and node 2 at (x, 1, 2), so that every array of the fixture
// can be told apart by the x its nodes read.
Model Distance_Measure_Marked(double x) { return Body({{x, 0, 0}, {x, 1, 2}}, {}, {}); }

class Measure_Test : public Pick_Test {
protected:
    void SetUp() override {
        Pick_Test::SetUp();
        for (std::int32_t kind : {MDI_KIND_PROJECT, MDI_KIND_WORKSPACE, MDI_KIND_PREPROCESSING,
                                  MDI_KIND_POSTPROCESSING, std::int32_t{20}})
            Window(kind);
        for (std::int32_t id = 1; id <= MDI.nMDI; ++id) MDI.MDI_Table(id).hWnd = 100 + id;
        // The project workpiece carries the three points A, B and C.
        Fill(PRJ.WPCS, PRJ.nWPCS, 1, Body({{0, 0, 0}, {3, 4, 0}, {3, 4, 12.5}}, {}, {}));
        Fill(PRJ.UDIE, PRJ.nUDIE, 1, Distance_Measure_Marked(20));
        Fill(PRJ.LDIE, PRJ.nLDIE, 1, Distance_Measure_Marked(30));
        Fill(WSP.Model, WSP.nModel, 1, Distance_Measure_Marked(40));
        Fill(PRE.WPCS, PRE.nWPCS, 1, Distance_Measure_Marked(50));
        Fill(PRE.UDIE, PRE.nUDIE, 1, Distance_Measure_Marked(60));
        Fill(PRE.LDIE, PRE.nLDIE, 1, Distance_Measure_Marked(70));
        Fill(PST.WPCS, PST.nWPCS, 1, Distance_Measure_Marked(80));
        Fill(PST.UDIE, PST.nUDIE, 1, Distance_Measure_Marked(90));
        Fill(PST.LDIE, PST.nLDIE, 1, Distance_Measure_Marked(100));
        CUT_Resize_Array1(CUT.WPCS, 1);
        Section_Of_Square(CUT.WPCS(1)); // nodes (0, 0, 0), (4, 0, 0), (4, 4, 0), (0, 4, 0)
        PST.Cut_Word = Model_Word(1, 0);
        Measure_Set_Redraw_Sink([this](Window_Key w) { redrawn.push_back(w); });
        Measure_Set_Readout_Sink([this] { ++refreshed; });
        Measure_Tool_Open();
        redrawn.clear();
        refreshed = 0;
    }
    void TearDown() override {
        Measure_Tool_Close();
        Measure_Set_Redraw_Sink(nullptr);
        Measure_Set_Readout_Sink(nullptr);
        Measure = {};
        Measure_Reset();
        Tool.Measure_State = {};
        Pick_Test::TearDown();
    }

    // A click whose nearest hit is node `node` of body `body` in the node block `code`, routed as
    // the document window would route it.
    static std::int32_t Click(std::int32_t window, std::uint32_t code, std::uint32_t body,
                              std::uint32_t node) {
        Set_Hits({{10, code, body, node}});
        std::int32_t found = -1;
        Pick_Route_Hits(window, PICK_GESTURE_CLICK, found);
        return found;
    }
    // A pick handed straight to the tool, as the dispatch hands it over.
    static void Hand(std::int32_t window, std::int32_t workpiece, std::int32_t upper, std::int32_t lower,
                     std::int32_t node) {
        std::int32_t model = 0;
        Measure_Pick(window, workpiece, upper, lower, model, node);
    }
    static std::vector<std::string> Fields() {
        return {Measure_Readout.Text.begin(), Measure_Readout.Text.end()};
    }

    std::vector<Window_Key> redrawn;
    int refreshed = 0;
};

using Distance_Measure_Texts = std::vector<std::string>;

TEST_F(Measure_Test, ThreePicksShowTheFirstPairThenTheSecond) {
    ASSERT_EQ(Click(PROJECT, 2100, 1, 1), 1); // A (0, 0, 0)
    EXPECT_EQ(Fields(), (Distance_Measure_Texts{"0", "0", "0", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Measure.Count, 1);
    EXPECT_EQ(Measure.Window_ID, PROJECT);
    EXPECT_EQ(Measure.Window, Window_Key{101});

    Click(PROJECT, 2100, 1, 2); // B (3, 4, 0)
    EXPECT_EQ(Fields(), (Distance_Measure_Texts{"0", "0", "0", "3", "4", "0", "-3", "-4", "0", "5"}));
    EXPECT_EQ(Measure.P1_Node, 1);
    EXPECT_EQ(Measure.P2_Node, 2);

    Click(PROJECT, 2100, 1, 3); // C (3, 4, 12.5): B - C
    EXPECT_EQ(Fields(), (Distance_Measure_Texts{"3", "4", "0", "3", "4", "12.5", "0", "0", "-12.5", "12.5"}));
    EXPECT_EQ(Measure.Count, 3);
    EXPECT_EQ(Measure.P1_Node, 2);
    EXPECT_EQ(Measure.P2_Node, 3);
    EXPECT_EQ(Measure.P1_Code, 1001);
    EXPECT_EQ(Measure.P2_Code, 1001);
    EXPECT_EQ(refreshed, 3);
}

// Each window kind reads its own arrays, and the code names the body as the scenes decode it.
TEST_F(Measure_Test, EachWindowKindReadsItsOwnRecords) {
    const struct {
        std::int32_t Window;
        std::uint32_t Block;
        std::int32_t Code;
        const char* X; // x of node 2
    } cases[] = {
        {PROJECT, 2400, 1, "20"},
        {PROJECT, 2700, Model_Word(-1, 0), "30"},
        {WORKSPACE, 1100, 1001, "40"},
        {PRE_W, 4100, 1001, "50"},
        {PRE_W, 4400, 1, "60"},
        {PRE_W, 4700, Model_Word(-1, 0), "70"},
        {POST, 6100, 1001, "80"},
        {POST, 6400, 1, "90"},
        {POST, 6700, Model_Word(-1, 0), "100"},
        {POST, 8100, Model_Word(1001, 1), "4"}, // node 2 of the workpiece's section
    };
    for (const auto& c : cases) {
        Measure_Reset();
        ASSERT_EQ(Click(c.Window, c.Block, 1, 2), 1) << c.Block;
        EXPECT_EQ(Measure.P1_Code, c.Code) << c.Block;
        EXPECT_EQ(Measure.P1_Node, 2) << c.Block;
        EXPECT_EQ(Measure_Readout.Text[0], c.X) << c.Block;
    }
}

TEST_F(Measure_Test, SectionPointAndBodyPointCombineInThePostWindow) {
    Click(POST, 8100, 1, 3); // section node (4, 4, 0)
    Click(POST, 6100, 1, 2); // body node (80, 1, 2)
    EXPECT_EQ(Measure.P1_Code, Model_Word(1001, 1));
    EXPECT_EQ(Measure.P2_Code, 1001);
    EXPECT_EQ(Fields(),
              (Distance_Measure_Texts{"4", "4", "0", "80", "1", "2", "-76", "3", "-2", "76.08548"}));
}

// After a first pick in the window, none of these changes the points, the count or the read-out.
TEST_F(Measure_Test, PicksNamingNoNodeAreIgnored) {
    // 1001 upper dies: the code of the last would read back as workpiece 1.
    Fill(PRJ.UDIE, PRJ.nUDIE, 1001, Distance_Measure_Marked(20));
    const struct {
        const char* What;
        std::int32_t First_Window; // where the first pick is made
        std::uint32_t First_Block;
        std::int32_t Window, Workpiece, Upper, Lower, Node;
    } cases[] = {
        {"node beyond the body", PROJECT, 2100, PROJECT, 1, 0, 0, 4},
        {"node 0", PROJECT, 2100, PROJECT, 1, 0, 0, 0},
        {"body beyond the array", PROJECT, 2100, PROJECT, 2, 0, 0, 1},
        {"no body word", PROJECT, 2100, PROJECT, 0, 0, 0, 1},
        {"upper die 1001", PROJECT, 2100, PROJECT, 0, 1001, 0, 1},
        {"window 0", PROJECT, 2100, 0, 1, 0, 0, 1},
        {"window beyond the table", PROJECT, 2100, 9, 1, 0, 0, 1},
        {"graph window", PROJECT, 2100, GRAPH, 1, 0, 0, 1},
        {"workspace section", WORKSPACE, 1100, WORKSPACE, Model_Word(1, 1), 0, 0, 1},
        {"workspace model in the upper-die word", WORKSPACE, 1100, WORKSPACE, 0, 1, 0, 1},
        {"post section beyond the sections", POST, 6100, POST, 0, Model_Word(1, 1), 0, 1},
        {"post section node beyond the section", POST, 6100, POST, Model_Word(1, 1), 0, 0, 5},
    };
    for (const auto& c : cases) {
        Measure_Reset();
        ASSERT_EQ(Click(c.First_Window, c.First_Block, 1, 2), 1) << c.What;
        const Measure_Record kept = Measure;
        const Distance_Measure_Texts before = Fields();
        Hand(c.Window, c.Workpiece, c.Upper, c.Lower, c.Node);
        EXPECT_EQ(Measure.Count, 1) << c.What;
        EXPECT_EQ(Measure.Window_ID, c.First_Window) << c.What;
        EXPECT_EQ(Measure.P1_Code, kept.P1_Code) << c.What;
        EXPECT_EQ(Measure.P1_Node, 2) << c.What;
        EXPECT_EQ(Fields(), before) << c.What;
    }
    EXPECT_TRUE(redrawn.empty());
}

TEST_F(Measure_Test, APickInAnotherWindowStartsAgainThere) {
    Click(PROJECT, 2100, 1, 1);
    Click(PROJECT, 2100, 1, 2);
    Click(PRE_W, 4400, 1, 1);
    EXPECT_EQ(Measure.Count, 1);
    EXPECT_EQ(Measure.Window_ID, PRE_W);
    EXPECT_EQ(Measure.Window, Window_Key{103});
    EXPECT_EQ(Measure.P1_Code, 1);
    EXPECT_EQ(Measure.P2_Code, 0);
    EXPECT_EQ(Fields(), (Distance_Measure_Texts{"60", "0", "0", "", "", "", "", "", "", ""}));
    EXPECT_EQ(redrawn, (std::vector<Window_Key>{101})); // the old window loses its markers
}

// Closing a window before the measuring one in the table gives its id to the next window: a pick
// there is a pick in another window.
TEST_F(Measure_Test, AnIdThatNowNamesAnotherWindowStartsAgain) {
    Click(WORKSPACE, 1100, 1, 1);
    MDI_Delete(MDI.MDI_Table, PROJECT, PROJECT); // the workspace window becomes 1, pre-processing 2
    ASSERT_EQ(MDI.MDI_Table(WORKSPACE).Kind, MDI_KIND_PREPROCESSING);
    Click(WORKSPACE, 4400, 1, 1);
    EXPECT_EQ(Measure.Count, 1);
    EXPECT_EQ(Measure.Window, Window_Key{103});
    EXPECT_EQ(Measure.P1_Code, 1);
}

// The point that stays P1 was removed from its record after it was picked: the next pick starts
// afresh rather than measure to a point that is gone.
TEST_F(Measure_Test, AFirstPointThatIsGoneIsNotMeasuredTo) {
    Click(PRE_W, 4400, 1, 2);
    Fill(PRE.UDIE, PRE.nUDIE, 1, Body({{60, 0, 0}}, {}, {}));
    Click(PRE_W, 4100, 1, 1);
    EXPECT_EQ(Measure.Count, 1);
    EXPECT_EQ(Measure.P1_Code, 1001);
    EXPECT_EQ(Fields(), (Distance_Measure_Texts{"50", "0", "0", "", "", "", "", "", "", ""}));
}

TEST_F(Measure_Test, NumberTexts) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {12.5, "12.5"},
        {3.0, "3"},
        {0.0, "0"},
        {-0.25, "-0.25"},
        {1.234567, "1.23457"},
        {100.0, "100"},
        {-1e-7, "0"},
        {4e-6, "0"},
        {0.000005, "0.00001"},
        {-40.1, "-40.1"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Measure_Number_Text(c.Value), c.Text) << c.Value;
}

TEST_F(Measure_Test, OpeningClearingAndClosingTheTool) {
    EXPECT_EQ(Tool.Measure_State.Open, 1);
    EXPECT_EQ(Select.Pick_Mode, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_MEASURE);

    Click(WORKSPACE, 1100, 1, 1);
    Click(WORKSPACE, 1100, 1, 2);
    // A click into a field turns picking back on and keeps the points.
    Init_Module_Select(0);
    Measure_Resume_Picking();
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_MEASURE);
    EXPECT_EQ(Measure.Count, 2);
    EXPECT_EQ(Measure_Readout.Text[9], "2.23607");
    EXPECT_EQ(redrawn, (std::vector<Window_Key>{102}));

    // "&Clear": the window is redrawn without its markers and the read-out empties.
    redrawn.clear();
    Measure_Start();
    EXPECT_EQ(redrawn, (std::vector<Window_Key>{102}));
    EXPECT_EQ(Measure.Count, 0);
    EXPECT_EQ(Measure.Window_ID, 0);
    EXPECT_EQ(Fields(), Distance_Measure_Texts(10));

    // Closing ends picking; a later click reaches no tool, and a window that is gone is not redrawn.
    Click(WORKSPACE, 1100, 1, 1);
    redrawn.clear();
    Measure_Tool_Close();
    EXPECT_EQ(Tool.Measure_State.Open, 0);
    EXPECT_EQ(Select.Pick_Mode, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
    EXPECT_EQ(redrawn, (std::vector<Window_Key>{102}));
    EXPECT_EQ(Click(WORKSPACE, 1100, 1, 2), 0);
    EXPECT_EQ(Measure.Count, 1);

    Measure.Window = 999;
    redrawn.clear();
    Measure_Tool_Close();
    EXPECT_TRUE(redrawn.empty());
}

} // namespace
