// Inserting workspace rows and result bodies into stage groups through the tree command handler.
#include "tests/model/tree_commands_fixture.h"

#include "model/dxf/profile_transfer.h"
#include "model/records/post_record.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_commands.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <utility>

using tree_commands_fixture::Project;

namespace {

// Fixture for the insertion tests: a 3-D project with two stages, the log captured, and the (kind,
// first) pairs sent to the preprocessor collected in to_pre.
class Insert : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        // Set before the stages go in, because a stage's symmetry label is built for the dimension
        // the project has at that moment.
        PRJ.Info.Type = 3;
        Insert_Stage();
        Insert_Stage();
        // Capture starts after the two stages are in, so log holds lines from the test's own
        // commands and Log_Lines can be compared exactly.
        Log_Capture(&log);
        PRJ_Set_To_PRE_Sink([this](int kind, std::int32_t first, std::int32_t last) {
            to_pre.push_back({kind, first});
            (void)last;
        });
        // Inserting a stage selects it. Emptying the list here lets selected.empty() mean that the
        // command under test selected nothing.
        selected.clear();
    }
    // The log capture points at a member, the first sink holds this, and the chooser sink of
    // ResultBodyChooser holds references to that test's locals. They must be detached before those
    // objects go out of scope.
    void TearDown() override {
        Log_Capture(nullptr);
        PRJ_Set_To_PRE_Sink(nullptr);
        PST_Set_Extract_Choose_Sink(nullptr);
        Project::TearDown();
    }
    // The group of a stage (1 or 2): 10 workpiece, 12 upper die, 14 lower die.
    static PRJ_Tree_Target Group(std::int32_t kind, int stage = 1) {
        // Entry_Of counts entries of one kind, so the stage number picks the first or second group
        // of that kind in tree order.
        return Target_Of(Entry_Of(kind, stage));
    }

    // Runs command 4130 from the workspace; returns the row afterwards.
    static std::int32_t Drop(PRJ_Tree_Target target, std::int32_t row, std::string_view source = "WSP") {
        PRJ_Insert_Menu_Command(target, row, PRJ_CMD_INSERT_SOURCE, source);
        return row;
    }
    std::vector<std::string> Log_Lines(std::string_view prefix) const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // prefix test that doesn't scan the rest of the line.
        for (const std::string& l : log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    std::vector<std::string> log;
    std::vector<std::pair<int, std::int32_t>> to_pre;
};

TEST_F(Insert, ModelOnLowerDieGroupAppendsThenReplacesInPlace) {
    const std::int32_t a = Add_Model_Row(30, "punch_a");
    const std::int32_t b = Add_Model_Row(30, "punch_b");
    // Two stages give 2 + 2 x 6 = 14 entries, so the appended model becomes entry 15.
    const std::int32_t items = PRJ.Tree_Item.nItem;
    // The project window of a replaced model is brought up; an appended one has no window yet.
    std::vector<std::pair<int, std::int32_t>> windows;
    PRJ_Set_Model_Window_Sink([&windows](std::int32_t kind, std::int32_t param) {
        windows.push_back({kind, param});
    });
    Drop(Group(14), a);
    EXPECT_TRUE(windows.empty());
    ASSERT_EQ(PRJ.Tree_Item.nItem, items + 1);
    const std::int32_t e = PRJ.Tree_Item.nItem;
    // A reference, not a copy: the checks after the second drop read the changed tree through it.
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    EXPECT_EQ(t.Kind(e), 38);
    EXPECT_EQ(t.Ordinal(e), 1);
    EXPECT_EQ(t.Expanded(e), 1);
    // Parent_ID holds the parent's entry number less one, so a child of entry 6 stores 5.
    EXPECT_EQ(t.Parent_ID(e), Entry_Of(14) - 1);
    EXPECT_EQ(Label(e), "punch_a");
    ASSERT_EQ(PRJ.nLDIE, 1);
    EXPECT_EQ(PRJ_LDIE(1).V3.XYZ(1), 7.0);
    WSP_Model(1).V3.XYZ(1) = 99.0; // a deep copy: the workspace edit does not reach the project
    EXPECT_EQ(PRJ_LDIE(1).V3.XYZ(1), 7.0);
    // The first number in the line is 0 when the model is appended; the second is the kind of the
    // dropped row.
    EXPECT_EQ(Log_Lines("Menu_Popup_PRJ_Insert_LDIE_from_WSP"),
              std::vector<std::string>{"Menu_Popup_PRJ_Insert_LDIE_from_WSP 0 30"});
    EXPECT_EQ(to_pre, (std::vector<std::pair<int, std::int32_t>>{{3, 1}}));
    EXPECT_EQ(selected.back(), e);

    // Dropped on the model item itself: the handler moves to its group, which replaces the model.
    WSP_Model(2).V3.XYZ(1) = 8.0;
    Drop(Target_Of(e), b);
    EXPECT_EQ(PRJ.Tree_Item.nItem, e);
    EXPECT_EQ(PRJ.nLDIE, 1);
    EXPECT_EQ(t.Ordinal(e), 1);
    EXPECT_EQ(Label(e), "punch_b");
    EXPECT_EQ(PRJ_LDIE(1).V3.XYZ(1), 8.0);
    // On a replacement the first number is the replaced item's entry less one: 14 for entry 15.
    EXPECT_EQ(Log_Lines("Menu_Popup_PRJ_Insert_LDIE_from_WSP").back(),
              "Menu_Popup_PRJ_Insert_LDIE_from_WSP " + std::to_string(e - 1) + " 30");
    EXPECT_EQ(windows, (std::vector<std::pair<int, std::int32_t>>{{38, e - 1}}));
    // This sink refers to the local windows and TearDown doesn't reset it, so it has to be cleared
    // here.
    PRJ_Set_Model_Window_Sink(nullptr);
    Expect_Invariant();
}

// The cases share one project and build on each other. Every accepted case goes to a group that
// holds no item of its sort yet; otherwise the drop could replace in place and the item count
// would not grow by one.
TEST_F(Insert, KindsByGroupFamilyAndSelection) {
    // Rows refer to records by index, so the records must exist first. Two materials are needed
    // because one case uses index 2.
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 2);
    WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
    WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
    WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
    struct Case {
        const char* name;
        // A row_index of 0 asks for a row with a model of its own; other values name an existing
        // record of the row's kind.
        std::int32_t row_kind, row_index, group, stage;
        std::int32_t new_kind; // 0: refused, nothing changes; else the tree is rebuilt and the item selected
    };
    // The target group decides the new kind. Row kind 32 becomes 36 under an upper die and 40
    // under a lower one, and material 50 becomes 52 under a die but stays 50 under the workpiece.
    const Case cases[] = {
        {"display state 32 in an upper die", 32, 0, 12, 1, 36},
        {"display state 32 in a lower die", 32, 0, 14, 1, 40},
        {"model in a workpiece group", 31, 0, 10, 1, 31},
        {"material under a die", 50, 1, 12, 1, 52},
        {"material under the workpiece", 50, 1, 10, 1, 50},
        {"die material under the workpiece", 53, 2, 10, 2, 53},
        {"die material under a die", 52, 1, 14, 1, 0},
        {"friction under the workpiece", 70, 1, 10, 1, 0},
        {"friction under a lower die", 71, 1, 14, 1, 71},
        {"press on an upper die of stage 2", 62, 1, 12, 2, 62},
        {"press again on stage 1", 60, 1, 12, 1, 60},
        {"workpiece heat under a die", 80, 1, 12, 1, 0},
        {"workpiece heat under the workpiece", 80, 1, 10, 1, 80},
        {"die type", 93, 1, 14, 2, 93},
        {"unknown kind", 17, 1, 14, 1, 0},
    };
    for (const Case& c : cases) {
        const std::int32_t row =
            c.row_index == 0 ? Add_Model_Row(c.row_kind, c.name) : Add_Row(c.row_kind, c.row_index, c.name);
        const std::int32_t items = PRJ.Tree_Item.nItem;
        std::vector<std::string> before = log;
        selected.clear();
        Drop(Group(c.group, c.stage), row);
        if (c.new_kind == 0) {
            EXPECT_EQ(PRJ.Tree_Item.nItem, items) << c.name;
            EXPECT_TRUE(selected.empty()) << c.name;
            continue;
        }
        const std::int32_t e = PRJ.Tree_Item.nItem;
        // ASSERT rather than EXPECT, since e is used as an index into the tree below.
        ASSERT_EQ(e, items + 1) << c.name;
        EXPECT_EQ(PRJ.Tree_Item.Kind(e), c.new_kind) << c.name;
        EXPECT_EQ(PRJ.Tree_Item.Parent_ID(e), Entry_Of(c.group, c.stage) - 1) << c.name;
        ASSERT_FALSE(selected.empty()) << c.name;
        EXPECT_EQ(selected.back(), e) << c.name;
        Expect_Invariant();
    }
    // The second press went to another stage's group: it was appended, its ordinal counts both.
    EXPECT_EQ(PRJ.nPress, 2);
}

// In a 3-D project die kinds 1 and 3 become 5, in a 2-D project kind 2 becomes 4, and dies that
// already have kind 5 or 6 keep it.
TEST_F(Insert, ShapeKindOfDiesFollowsTheDimension) {
    struct Case {
        std::int32_t type, kind, expected;
    };
    const Case cases[] = {{3, 1, 5}, {3, 3, 5}, {2, 2, 4}, {3, 5, 5}, {2, 6, 6}};
    for (const Case& c : cases) {
        PRJ.Info.Type = c.type;
        const std::int32_t row = Add_Model_Row(30, "die");
        // The row just added owns the last workspace model, so its kind can be changed before the
        // drop.
        WSP_Model(WSP.nModel).Kind = c.kind;
        Drop(Group(12), row);
        // The drops go to the same group: the first appends and the later ones replace, so nUDIE
        // indexes the die just dropped in both situations.
        EXPECT_EQ(PRJ_UDIE(PRJ.nUDIE).Kind, c.expected) << c.type << " " << c.kind;
    }
    // The workpiece keeps its shape kind.
    const std::int32_t row = Add_Model_Row(30, "billet");
    // The project type is still 2 from the last case. The same kind 2 that turned into 4 for a die
    // has to stay 2 here.
    WSP_Model(WSP.nModel).Kind = 2;
    Drop(Group(10), row);
    EXPECT_EQ(PRJ_WPCS(1).Kind, 2);
}

TEST_F(Insert, RowsOutsideTheListOrWithoutRecordChangeNothing) {
    Add_Model_Row(30, "die");
    const std::int32_t orphan = Add_Row(30, 5, "no such model");
    const std::int32_t material = Add_Row(50, 3, "no such material");
    const std::int32_t items = PRJ.Tree_Item.nItem;
    // Rows 7 and -5 lie outside the three-row list, orphan names model 5 where one model exists,
    // and material names a record that was not created.
    for (std::int32_t row : {std::int32_t{7}, std::int32_t{-5}, orphan, material}) {
        Drop(Group(14), row);
        Drop(Group(10), row);
    }
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    EXPECT_EQ(PRJ.nLDIE, 0);
    EXPECT_EQ(PRJ.nMaterial, 0);
    // The refusal must come before the command writes its log line, so not even the attempt is
    // recorded.
    EXPECT_TRUE(Log_Lines("Menu_Popup").empty());
}

TEST_F(Insert, TargetsOutsideAGroupAndOtherCommandsDoNothing) {
    const std::int32_t row = Add_Model_Row(30, "die");
    const std::int32_t items = PRJ.Tree_Item.nItem;
    // These are the root, process control, stage, symmetry and forming entries, none of which is a
    // workpiece or die group.
    for (std::int32_t kind : {0, 1, 2, 16, 17}) Drop(Target_Of(Entry_Of(kind)), row);
    Drop(Group(14), row, "XYZ");
    Drop(Target_Of(items + 5), row);
    // The target, row and source are valid here, so the command number alone must keep the handler
    // from inserting.
    for (std::int32_t command : {4136, 4137, 4129, 4139}) {
        // Target and row are set anew for every command, because a handler that changed them would
        // spoil the next call.
        PRJ_Tree_Target target = Group(14);
        std::int32_t r = row;
        PRJ_Insert_Menu_Command(target, r, command, "WSP");
    }
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    EXPECT_EQ(PRJ.nLDIE, 0);
}

TEST_F(Insert, ResultBodyChooser) {
    std::vector<std::string> shown;
    std::int32_t answer = 0;
    // The sink stands in for the popup: it records the labels it was given and returns a 1-based
    // answer, with 0 meaning dismissed.
    PST_Set_Extract_Choose_Sink([&](const std::vector<std::string>& labels) {
        shown = labels;
        return answer;
    });
    PST_Resize_Extract_Lists(PST.Extract, 3);
    PST.Extract.nItem = 3;
    PST.Extract.Name(1).Set("Workpiece");
    PST.Extract.Name(2).Set("Punch");
    PST.Extract.Name(3).Set("Die");
    struct Case {
        std::int32_t wpcs, udie, ldie, answer, choice;
        bool popup;
    };
    // The body counts decide whether a popup is needed; the labels come from the extract list.
    // Answers are 1-based and choices 0-based, so answer 2 gives choice 1. With a single body the
    // answer 2 is not asked for and the choice is 0.
    const Case cases[] = {
        {0, 0, 0, 2, -1, false}, // no body
        {0, 1, 0, 2, 0, false},  // one body: no popup
        {1, 1, 1, 2, 1, true},   // the second label is entry 1
        {1, 1, 1, 5, -1, true},  // "&Cancel"
        {1, 1, 1, 0, -1, true},  // dismissed
    };
    for (const Case& c : cases) {
        PST.nWPCS = c.wpcs;
        PST.nUDIE = c.udie;
        PST.nLDIE = c.ldie;
        answer = c.answer;
        shown.clear();
        // No case expects 7, so an output that was left untouched would fail the check.
        std::int32_t choice = 7;
        PST_Extract_Choose(choice);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(!shown.empty(), c.popup);
        if (c.popup) {
            EXPECT_EQ(shown, (std::vector<std::string>{"Workpiece", "Punch", "Die"}));
        }
    }
    // A cancelled chooser inserts nothing, and neither does an entry naming no body of the step.
    const std::int32_t items = PRJ.Tree_Item.nItem;
    // The counts are still 1, 1, 1 from the last case, so the popup opens again. The cancelled
    // choice of -1 comes back through the row.
    answer = 0;
    EXPECT_EQ(Drop(Group(10), 0, "PST"), -1);
    // Answer 2 picks the entry "Punch", whose Kind and Index this test does not fill in.
    answer = 2;
    Drop(Group(10), 0, "PST");
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    EXPECT_EQ(PRJ.nWPCS, 0);
    EXPECT_TRUE(selected.empty());
}

// ---------------------------------------------------------------------------------------------

TEST(Profile_Restart, StartsAtTheReferenceCorner) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        bool upper_left;
        std::vector<std::pair<double, double>> expected_first_two;
    };
    const std::vector<std::pair<double, double>> box = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    // In the third case xmin is -2, so the profile crosses the axis and the reference becomes (0,
    // 0), not (-2, 0). The squared distances are 25, 5, 1 and 25, so (1, 0) wins; measured from
    // (-2, 0) it would have been (-2, 1).
    const Case cases[] = {
        {"lower die: upper left", box, true, {{0, 5}, {0, 0}}},
        {"upper die: lower left already first", box, false, {{0, 0}, {10, 0}}},
        {"over the axis: nearest (0, ymin) among all",
         {{4, 3}, {-2, 1}, {1, 0}, {3, 4}},
         false,
         {{1, 0}, {3, 4}}},
        {"tie goes to the later point", {{5, 5}, {0, 1}, {5, 0}, {0, -1}}, false, {{0, -1}, {5, 5}}},
    };
    for (const Case& c : cases) {
        Model m;
        const int n = static_cast<int>(c.points.size());
        Model_Resize_Line(m, n);
        m.Line.nLine = n;
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (int i = 0; i < n; ++i) {
            // Arrays count from 1, with three values and four integers per point. Point i = 2 has
            // x at 7, y at 8 and its first integer at 9.
            m.Line.Line_Val(3 * i + 1) = c.points[i].first;
            m.Line.Line_Val(3 * i + 2) = c.points[i].second;
            m.Line.Line_Idx(4 * i + 1) = i + 1; // Weight1 names the old position
            xmin = std::min(xmin, c.points[i].first);
            xmax = std::max(xmax, c.points[i].first);
            ymin = std::min(ymin, c.points[i].second);
            ymax = std::max(ymax, c.points[i].second);
        }
        // Range is laid out as xmin, xmax, ymin, ymax and has to agree with the points entered
        // above.
        m.Range[0] = xmin;
        m.Range[1] = xmax;
        m.Range[2] = ymin;
        m.Range[3] = ymax;
        Profile_Restart_At_Corner(m, c.upper_left);
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(m.Line.Line_Val(3 * j + 1), c.expected_first_two[j].first) << c.name;
            EXPECT_EQ(m.Line.Line_Val(3 * j + 2), c.expected_first_two[j].second) << c.name;
        }
        // The integers moved with their points.
        for (int j = 0; j < n; ++j) {
            // The stored old position leads back to the source point. In the first case the new
            // first point carries 4, so it is compared with points[3].
            const int old = m.Line.Line_Idx(4 * j + 1) - 1;
            EXPECT_EQ(m.Line.Line_Val(3 * j + 1), c.points[old].first) << c.name;
        }
    }
}

// The note of the row marks a DXF profile whatever its letter case: "dxf file" is restarted in the
// 2-D project, while "STL File" is not.
TEST_F(Insert, DxfRowsAreRestartedOnlyInTwoDimensionalProjects) {
    // Builds a row with a 10 x 5 box starting at (0, 0), so a restart at the upper left shows as a
    // first y of 5 instead of 0.
    auto profile_row = [](const std::string& note) {
        const std::int32_t row = Add_Model_Row(30, "profile", note);
        Model& m = WSP_Model(WSP.nModel);
        m.Kind = MODEL_KIND_2D;
        Model_Resize_Line(m, 4);
        m.Line.nLine = 4;
        const double xy[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
        for (int i = 0; i < 4; ++i) {
            m.Line.Line_Val(3 * i + 1) = xy[i][0];
            m.Line.Line_Val(3 * i + 2) = xy[i][1];
        }
        m.Range[1] = 10;
        m.Range[3] = 5;
        return row;
    };
    PRJ.Info.Type = 2;
    Drop(Group(14), profile_row("dxf file"));
    EXPECT_EQ(PRJ_LDIE(1).Line.Line_Val(2), 5.0); // starts at (0, 5)
    // Stage 2 has no lower die yet, so this one is appended as die 2 and leaves die 1 alone.
    Drop(Group(14, 2), profile_row("STL File"));
    EXPECT_EQ(PRJ_LDIE(2).Line.Line_Val(2), 0.0);
    PRJ.Info.Type = 3;
    // Stage 1 already has a die, so die 1 is replaced and its first y goes from 5.0 back to 0.0.
    Drop(Group(14), profile_row("DXF File"));
    EXPECT_EQ(PRJ_LDIE(1).Line.Line_Val(2), 0.0);
}

// A model of the other dimension than the project's never joins a stage, from the workspace or from
// a result step, and the user is told which; one of the project's dimension joins.
TEST_F(Insert, ModelsOfTheOtherDimensionStayOutOfTheStages) {
    Scoped_Hook_Recorder rec;
    struct Case {
        std::int32_t type, dim, group;
        bool joins;
        const char* message;
    };
    // Type -2 counts as 2-D too. The two joining cases use different groups, so each appends and
    // the model total really rises by one.
    const Case cases[] = {
        {2, 3, 12, false, "3-D models cannot join a stage of a 2-D project; not added: \"body\""},
        {3, 2, 10, false, "2-D models cannot join a stage of a 3-D project; not added: \"body\""},
        {-2, 3, 14, false, "3-D models cannot join a stage of a 2-D project; not added: \"body\""},
        {3, 3, 14, true, nullptr},
        {2, 2, 10, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.dim));
        // Boxes gather over the cases, and the check for exactly one box needs an empty list to
        // start from.
        rec.Clear();
        PRJ.Info.Type = c.type;
        const std::int32_t row = Add_Model_Row(30, "body");
        WSP_Model(WSP.nModel).Dim = c.dim;
        WSP_Model(WSP.nModel).Name.Set("body");
        const std::int32_t items = PRJ.Tree_Item.nItem;
        // Summing the three model counts lets one check serve whichever group the case names.
        const std::int32_t models = PRJ.nWPCS + PRJ.nUDIE + PRJ.nLDIE;
        Drop(Group(c.group, 2), row);
        EXPECT_EQ(PRJ.nWPCS + PRJ.nUDIE + PRJ.nLDIE, models + (c.joins ? 1 : 0));
        if (c.joins) {
            EXPECT_TRUE(rec.Boxes.empty());
            continue;
        }
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, c.message);
    }
    Expect_Invariant();

    // A 2-D body of the shown result step into a 3-D project.
    rec.Clear();
    PRJ.Info.Type = 3;
    PST_Resize_Extract_Lists(PST.Extract, 1);
    PST.Extract.nItem = 1;
    // Kind and Index tie the list entry to workpiece 1 of the result step; the chooser's choice is
    // resolved through them.
    PST.Extract.Kind(1) = 30;
    PST.Extract.Index(1) = 1;
    PST.Extract.Name(1).Set("Workpiece");
    Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
    PST.WPCS(1).Dim = 2;
    // The body's name differs from its list label "Workpiece" on purpose: the message must quote
    // the model's own name.
    PST.WPCS(1).Name.Set("Workpiece_1");
    // With one body in total the chooser picks entry 0 without a popup, so no chooser sink is
    // needed.
    PST.nUDIE = PST.nLDIE = 0;
    const std::int32_t models = PRJ.nWPCS;
    Drop(Group(10), 0, "PST");
    EXPECT_EQ(PRJ.nWPCS, models);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              "2-D models cannot join a stage of a 3-D project; not added: \"Workpiece_1\"");
}

// ---------------------------------------------------------------------------------------------

TEST(Root_Popup, TextsAndGreyedShowCommands) {
    const auto& entries = PRJ_Root_Popup_Entries();
    std::vector<int> positions;
    for (const auto& e : entries) positions.push_back(e.Position);
    // Positions 3, 5 and 7 are left out, so an index into entries is not a menu position:
    // entries[3] sits at 4 and entries[5] at 8.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6, 8}));
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_EQ(PRJ_Root_Popup_Text(entries[3]), "단 추가(&I)");
    // Japanese has no text of its own for this entry and falls back to the English one.
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_EQ(PRJ_Root_Popup_Text(entries[3]), "&Insert Stage");
    Language_Index = 1;
    EXPECT_EQ(PRJ_Root_Popup_Text(entries[5]), "&Properties");
    // Language_Index is global, so the value left here is what later tests in the same process
    // start with.
    Language_Index = LANGUAGE_ENGLISH;
    // The kinds from -1 to 2 are greyed, while -2 and the larger kinds tried here are not.
    const std::pair<std::int32_t, bool> kinds[] = {{0, true},   {1, true},   {2, true},   {-1, true},
                                                   {-2, false}, {20, false}, {30, false}, {40, false}};
    for (const auto& [kind, greyed] : kinds) EXPECT_EQ(PRJ_Root_Popup_Show_Greyed(kind), greyed) << kind;
}

TEST_F(Insert, RootCommandsInsertAStageAndSendShowCommands) {
    std::vector<std::int32_t> frame;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { frame.push_back(c); });
    int checks = 0;
    PRJ_Set_Check_Dialog_Sink([&] { ++checks; });
    PRJ_Tree_Target root;
    std::int32_t scratch = -1;
    // Together the six calls add one stage, pass three commands on to the frame and ask for the
    // check dialog twice.
    for (std::int32_t c : {4131, 4132, 4133, 4134, 4135, 4135})
        PRJ_Insert_Menu_Command(root, scratch, c, "PRJ");
    EXPECT_EQ(frame, (std::vector<std::int32_t>{2370, 2371, 2372}));
    EXPECT_EQ(selected.front(), 1);
    // The fixture made two stages, so a third stage entry can only come from these commands.
    EXPECT_GT(Entry_Of(2, 3), 0);
    EXPECT_EQ(checks, 2);
    std::int32_t done = 0;
    Dialog_CHK_Data_Open(done);
    EXPECT_EQ(done, 1);
    // Both sinks refer to locals of this test. Clearing the check sink also sets up the next part,
    // which needs the dialog to be absent.
    PRJ_Set_Frame_Command_Sink(nullptr);
    PRJ_Set_Check_Dialog_Sink(nullptr);
    Expect_Invariant();

    // Without the check dialog the command says so instead of doing nothing.
    Scoped_Hook_Recorder recorder;
    done = 0;
    Dialog_CHK_Data_Open(done);
    // The command reports itself done in this situation too, so a caller waiting on the flag isn't
    // left hanging.
    EXPECT_EQ(done, 1);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text,
              "Check Simulation Data is not available in this version of the program.");
}

} // namespace

namespace {

TEST_F(Insert, TwoDimensionalWorkpieceRectangleTakesThePrimitiveLabelAndKeepsItsName) {
    PRJ.Info.Type = 2;
    WSP.Info.Type = 2;
    // The note says DXF, so the shape arrives as a plain profile and nothing but its points tells
    // that it is a rectangle.
    const std::int32_t row = Add_Model_Row(30, "billet", "DXF File");
    Model& m = WSP_Model(WSP.nModel);
    m.Name.Set("billet");
    m.Kind = MODEL_KIND_2D;
    Model_Resize_Line(m, 4);
    m.Line.nLine = 4;
    const double xy[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    for (int i = 0; i < 4; ++i) {
        m.Line.Line_Val(3 * i + 1) = xy[i][0];
        m.Line.Line_Val(3 * i + 2) = xy[i][1];
        m.Line.Line_Idx(4 * i + 1) = 100;
        m.Line.Line_Idx(4 * i + 2) = 1;
    }
    m.Range[1] = 10;
    m.Range[3] = 5;
    Drop(Group(10), row);
    ASSERT_EQ(PRJ.nWPCS, 1);
    // The kind went in as MODEL_KIND_2D and comes out as 1: the four corners from (0, 0) to (10,
    // 5) were recognised as a primitive. The tree label follows the primitive, while the record
    // keeps its own name.
    EXPECT_EQ(PRJ_WPCS(1).Kind, 1);
    EXPECT_EQ(Label(PRJ.Tree_Item.nItem), "Circular Cylinder");
    EXPECT_EQ(PRJ_WPCS(1).Name.View(), "billet");
    Expect_Invariant();
}

} // namespace
