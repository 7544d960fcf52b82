/*
 * Checks how the process tree is built as a flat table of items from the global project, 2-D, 3-D
 * and model records. Tests either run a whole build through PRJ_Build_Tree_2D or
 * PRJ_Build_Tree_3D, or restart the table with a single root and call the functions that append
 * one group. Table entries are numbered from 1, but an item's ID and the parent it names count
 * from 0. A whole build consumes its set-up record, so a second build needs new input. As this
 * state is global, the fixture resets it before and after each test.
 */
#include "model/conditions/tree_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/preprocessor_module.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_tree.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One table entry reduced to what the tests compare. The parent is given as a 0-based ID, so it is
// one less than the table entry of the parent.
struct Process_Tree_Row {
    std::string label;
    int kind, ordinal, parent_id;
    bool operator==(const Process_Tree_Row&) const = default;
};

// Prints a row in the form of the initializers used below, so the output of a failed comparison
// can be read against the expected table.
std::ostream& operator<<(std::ostream& os, const Process_Tree_Row& r) {
    return os << "{\"" << r.label << "\", " << r.kind << ", " << r.ordinal << ", " << r.parent_id << "}";
}

std::vector<Process_Tree_Row> Process_Tree_Rows() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::vector<Process_Tree_Row> out;
    // The loop stops at nItem, not at the length of the arrays, which may stay longer after a
    // bigger project.
    for (int i = 1; i <= t.nItem; ++i)
        out.push_back({std::string(t.Name(i).View()), t.Kind(i), t.Ordinal(i), t.Parent_ID(i)});
    return out;
}

// A die of `points` profile points (its model) whose solver outline has twice as many: the project's
// stroke and press points number the profile's points.
void Process_Tree_Add_Die(int stage, int side, int points) {
    const int n = PM2D.SIF.Die_Data.Count() + 1;
    PM2D.SIF.Die_Data.Resize(n);
    PM2D.SIF.nDie = n;
    PM2D_Die& d = PM2D.SIF.Die_Data(n);
    d.Index = n;
    d.Stage_No = stage;
    d.Side = side;
    // With 20 points the outline gets 40, so a node number such as 21 fits the outline but not the
    // profile. That lets the tests tell which of the two limits is applied.
    d.nOutline = d.nOutline_ID = 2 * points;
    d.nModel_Node = points;
    Array_Alloc_R8(d.Model_XYZ, 3 * points);
}

// Sets the stroke control of one stage: the code, the value and two points, each a die number with
// a node number on that die. Die numbers here count through the whole die list, upper and lower
// together.
void Set_Stroke(int stage, int code, double value, int b1, int m1, int b2, int m2) {
    SCF& s = PM2D.SCF;
    for (Array_I4* a :
         {&s.Stroke_Control_Type, &s.Stroke_P1_Body, &s.Stroke_P1_Node, &s.Stroke_P2_Body, &s.Stroke_P2_Node})
        if (a->Count() < stage) Array_Resize_I4(*a, stage);
    if (s.Stroke_Control_Value.Count() < stage) Array_Resize_R8(s.Stroke_Control_Value, stage);
    s.Stroke_Control_Type(stage) = code;
    s.Stroke_Control_Value(stage) = value;
    s.Stroke_P1_Body(stage) = b1;
    s.Stroke_P1_Node(stage) = m1;
    s.Stroke_P2_Body(stage) = b2;
    s.Stroke_P2_Node(stage) = m2;
}

class ProcessTree : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Puts the global records, the language and the sinks back to their defaults. The sinks must
    // go because the lambdas in them refer to locals of a finished test.
    static void Reset() {
        PRJ = PRJ_Module{};
        PM2D_Free();
        Q3DSIF_Reset();
        PRE_Free_PROC(PRE.PROC);
        Language_Index = 0;
        PRJ_Set_Tree_Rebuild_Sink(nullptr);
        MDI_Set_Menu_States_Sink(nullptr);
    }

    // A 2-D axisymmetric project of two stages, one workpiece, per stage an upper and a lower die, a
    // named workpiece material and a workpiece heat record, and a forming record.
    static void Two_Stage_Project() {
        PRJ.Info.Title.Set("Gear blank");
        // The title has ten characters, so index 10 is the first place after it and ends the text
        // there.
        PRJ.Info.Title.C[10] = '\0';
        PRJ.Info.Simulation = 1;
        PRJ.Info.Problem = 1;
        PM2D.SCF.nStage = 2;
        PM2D.SIF.nWorkpiece = 1;
        Process_Tree_Add_Die(1, 1, 20);
        Process_Tree_Add_Die(1, 2, 30);
        Process_Tree_Add_Die(2, 1, 20);
        Process_Tree_Add_Die(2, 2, 30);
        // There is one workpiece model for two stages, so only the first stage gets an item of
        // kind 30.
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 2);
        PRJ_Resize_LDIE(PRJ_LDIE, 2);
        // Only the second upper die is given a name with its flag set; the other dies show a
        // default text with their number, such as Upper Die1.
        PRJ_UDIE(2).Name.Set("Punch B");
        PRJ_UDIE(2).Name_Flag = 1;
        PRJ_Resize_Material(PRJ.Material, 2); // one per stage
        PRJ.Material(1).Name.Set("AISI1045");
        PRJ.Material(1).FromLibrary = 1;
        PRJ.Material(2).Name.Set("C45");
        PRJ.Material(2).FromLibrary = 1;
        PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 2);
        PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    }
};

// Builds a complete project and compares the table row by row, then checks the notifications and
// what is left of the input.
TEST_F(ProcessTree, TwoStage2DProjectBuildsTheExpectedTable) {
    Two_Stage_Project();
    int rebuilds = 0, menus = 0;
    PRJ_Set_Tree_Rebuild_Sink([&] { ++rebuilds; });
    MDI_Set_Menu_States_Sink([&] { ++menus; });

    PRJ_Build_Tree_2D();

    // The last number of a row is the ID of its parent. Punch B is table entry 19 with parent 17,
    // which is entry 18, the Upper Die group of the second stage. Die numbers run on across the
    // stages, so the second stage shows dies numbered 2.
    const std::vector<Process_Tree_Row> expected = {
        {"Gear blank", 0, 0, 0},      {"Process Control", 1, 1, 0}, {"Stage1", 2, 1, 0},
        {"Workpiece", 10, 1, 2},      {"Workpiece", 30, 1, 3},      {"AISI1045", 50, 1, 3},
        {"HeatWPCS1", 80, 1, 3},      {"Upper Die", 12, 1, 2},      {"Upper Die1", 34, 1, 7},
        {"Lower Die", 14, 1, 2},      {"Lower Die1", 38, 1, 9},     {"Symm_Axis (1)", 16, 0, 2},
        {"Zaveduv1", 17, 1, 2},       {"Stage2", 2, 2, 0},          {"Workpiece", 10, 2, 13},
        {"C45", 50, 2, 14},           {"HeatWPCS2", 80, 2, 14},     {"Upper Die", 12, 2, 13},
        {"Punch B", 34, 2, 17},       {"Lower Die", 14, 2, 13},     {"Lower Die2", 38, 2, 19},
        {"Symm_Axis (1)", 16, 0, 13}, {"Zaveduv2", 17, 2, 13},
    };
    EXPECT_EQ(Process_Tree_Rows(), expected);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int i = 1; i <= t.nItem; ++i) {
        EXPECT_EQ(t.ID(i), i - 1);
        EXPECT_EQ(t.Expanded(i), 1);
    }
    // A named record keeps its 80 characters, trailing blanks included, then the NUL.
    EXPECT_EQ(std::string(t.Name(19).C, 81), std::string("Punch B") + std::string(73, ' ') + '\0');

    // Both sinks are called once for the whole build, not once for each of the 23 items.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(PRE.nPROC, 2);
    EXPECT_EQ(PM2D.SCF.nStage, 0); // the set-up record is consumed
    EXPECT_EQ(PM2D.SIF.Die_Data.Count(), 0);
}

TEST_F(ProcessTree, RebuildRestartsTheTableAndKeepsItsStorage) {
    Two_Stage_Project();
    PRJ_Build_Tree_2D();
    // The length of the arrays after the 23 items of the first build; the second build has to
    // reuse this storage.
    const int extent = PRJ.Tree_Item.Kind.Count();
    // The first build set the stage count to 0, so it is set again. Dies and workpieces are not,
    // which is why the stage has no items for them.
    PM2D.SCF.nStage = 1; // a smaller project opened next
    PRJ_Build_Tree_2D();
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    EXPECT_EQ(t.nItem, 5); // PM2D was consumed: root, process control, stage, symmetry, forming
    EXPECT_EQ(t.Kind.Count(), extent);
    EXPECT_EQ(t.ID(1), 0);
    EXPECT_EQ(t.Kind(3), PRJ_ITEM_STAGE);
}

TEST_F(ProcessTree, StageAndProcessLabelsFollowTheLanguage) {
    struct Case {
        int language;
        std::vector<std::string> labels;
    } cases[] = {
        {0, {"Process Control", "Stage1", "Stage2", "Stage3"}},
        {1, {"Process Control", "Stage1", "Stage2", "Stage3"}},
        {2, {"Process Control", "1工步", "2工步", "3工步"}},
        {3, {"Process Control", "1工步", "2工步", "3工步"}},
        {4, {"プロセス制御", "1ステージ", "2ステージ", "3ステージ"}},
        {5, {"공정제어", "1단", "2단", "3단"}},
    };
    for (const Case& c : cases) {
        // Each language needs a fresh start, and the language is set only afterwards because Reset
        // returns it to 0.
        Reset();
        Language_Index = c.language;
        PM2D.SCF.nStage = 3;
        PRJ_Build_Tree_2D();
        std::vector<std::string> got;
        for (const Process_Tree_Row& r : Process_Tree_Rows())
            if (r.kind == 1 || r.kind == 2) got.push_back(r.label);
        EXPECT_EQ(got, c.labels) << "language " << c.language;
    }
}

// The die number of a press point is rewritten as a signed one: positive counts the upper dies,
// negative the lower dies. Of the three dies added here, 1 and 3 are upper and 2 is lower, so die
// 3 becomes 2 and die 2 becomes -1. A point that does not exist becomes 0, 0.
TEST_F(ProcessTree, SlavePressDiePointsBecomeSignedDieNumbers) {
    Process_Tree_Add_Die(1, 1, 20);
    Process_Tree_Add_Die(1, 2, 30);
    Process_Tree_Add_Die(1, 1, 40);
    struct Case {
        int model, die, node, want_die, want_node;
    } cases[] = {
        {102, 3, 5, 2, 5},  // second upper die
        {102, 2, 5, -1, 5}, // first lower die
        {102, 3, 41, 0, 0}, // node beyond the die's points
        {102, 3, 0, 0, 0},  // no node
        {102, 0, 5, 0, 0},  // no die
        {102, 4, 1, 0, 0},  // a die the list does not hold
        {1, 3, 5, 3, 5},    // not a slave press: unchanged
    };
    const int n = static_cast<int>(std::size(cases));
    // One press record for each case, so that a single call converts them all and a bad point in
    // one press cannot affect the next.
    PRJ_Resize_Press(PRJ.Press, n);
    for (int i = 0; i < n; ++i) {
        Press& p = PRJ.Press(i + 1);
        p.PressModel = static_cast<std::int8_t>(cases[i].model);
        p.Stroke_Nodes[0] = cases[i].die;
        p.Stroke_Nodes[1] = cases[i].node;
        p.Stroke_Nodes[2] = 1;
        // The second point is on the last profile point of die 1, which has 20, so it checks that
        // the upper limit is included.
        p.Stroke_Nodes[3] = 20;
    }
    PRJ_Press_Die_Points_2D();
    for (int i = 0; i < n; ++i) {
        const Press& p = PRJ.Press(i + 1);
        EXPECT_EQ(p.Stroke_Nodes[0], cases[i].want_die) << "case " << i;
        EXPECT_EQ(p.Stroke_Nodes[1], cases[i].want_node) << "case " << i;
        EXPECT_EQ(p.Stroke_Nodes[2], 1); // die 1 is the first upper die either way
        EXPECT_EQ(p.Stroke_Nodes[3], 20);
    }
}

TEST_F(ProcessTree, FormingItemCarriesTheStrokePointsAsSignedDieNumbers) {
    Process_Tree_Add_Die(1, 1, 20); // die 1: upper 1
    Process_Tree_Add_Die(1, 2, 30); // die 2: lower 1
    Process_Tree_Add_Die(1, 1, 40); // die 3: upper 2
    PRJ_Resize_Forming(PRJ.Zaveduv, 4);
    Set_Stroke(1, 2, 12.5, 3, 10, 1, 5);   // both points valid
    Set_Stroke(2, 2, 12.5, 3, 10, 0, 0);   // second point missing: value dropped
    Set_Stroke(3, 1, 12.5, 3, 10, 1, 5);   // time control: record untouched
    Set_Stroke(4, -11, 7.0, 2, 31, 2, 30); // first point beyond the die: (0, 0), value kept
    // A marker value: under time control the stroke points are not copied, so it has to survive.
    PRJ.Zaveduv(3).Stroke_Nodes[0] = 99;
    const double kept = PRJ.Zaveduv(3).Stroke_Value;
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
    for (int s = 1; s <= 4; ++s) {
        // Starts at a value no item can have, which proves that the call fills it in.
        std::int32_t own = -1;
        PRJ_Tree_Add_Forming_2D(0, own, s);
        // The root has ID 0, so the forming items get the IDs 1 to 4, and their table entries are
        // one higher.
        EXPECT_EQ(own, s);
        EXPECT_EQ(PRJ.Tree_Item.Name(s + 1).View(), "Zaveduv" + std::to_string(s));
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(s + 1), s);
    }
    const auto nodes = [](int s) {
        const std::int32_t* n = PRJ.Zaveduv(s).Stroke_Nodes;
        return std::vector<int>{n[0], n[1], n[2], n[3]};
    };
    EXPECT_EQ(nodes(1), (std::vector<int>{2, 10, 1, 5}));
    EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Value, 12.5);
    EXPECT_EQ(nodes(2), (std::vector<int>{2, 10, 0, 0}));
    // With control code 2 a missing point sets the value to 0, while stage 4 with code -11 also
    // loses a point and keeps its 7.0.
    EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Value, 0.0);
    EXPECT_EQ(PRJ.Zaveduv(3).Stroke_Nodes[0], 99);
    EXPECT_EQ(PRJ.Zaveduv(3).Stroke_Value, kept);
    // Die 2 has 30 points, so node 31 is refused and node 30 accepted; as the first lower die it
    // becomes -1.
    EXPECT_EQ(nodes(4), (std::vector<int>{0, 0, -1, 30}));
    EXPECT_EQ(PRJ.Zaveduv(4).Stroke_Control, -11);
    EXPECT_EQ(PRJ.Zaveduv(4).Stroke_Value, 7.0);
}

TEST_F(ProcessTree, SymmetryLabels) {
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
    std::int32_t own = 0;
    // The number in brackets after the axis is 1 when Simulation is 1 and 0 for the value 2 used
    // here.
    PRJ.Info.Simulation = 2;
    PRJ_Tree_Add_Symm_Axis(0, own, 1);
    PRJ.Info.Simulation = 1;
    Language_Index = 4;
    PRJ_Tree_Add_Symm_Axis(0, own, 1);
    Language_Index = 0;
    // Both plane items show the number of planes, 2, in brackets. The call for 1 gets ordinal 1,
    // and the call for 2 gets ordinal 0.
    PRJ_Resize_SYMM(PRJ_SYMM, 2);
    PRJ_Tree_Add_Symm_Plane(0, own, 1);
    PRJ_Tree_Add_Symm_Plane(0, own, 2);
    const std::vector<Process_Tree_Row> expected = {{"P", 0, 0, 0},
                                                    {"Symm_Axis (0)", 16, 0, 0},
                                                    {"対称軸 (1)", 16, 0, 0},
                                                    {"Symm_Plane (2)", 16, 1, 0},
                                                    {"Symm_Plane (2)", 16, 0, 0}};
    EXPECT_EQ(Process_Tree_Rows(), expected);
    // The last call leaves the ID of the item it appended, the fifth in the table.
    EXPECT_EQ(own, 4);
}

// Each group shows the material of its own slot, stage by stage, and the first group the stage's heat:
// a stage never shows the records of another.
TEST_F(ProcessTree, WorkpieceGroupsOf2DProjectShowTheirOwnStagesRecords) {
    PM2D.SIF.nWorkpiece = -2; // the magnitude counts
    PM2D.SCF.Workpiece_Count = 2;
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    // Two stages with two workpieces need four material slots. The slot is (stage - 1) * 2 +
    // group, so the first group of stage 2 uses slot 3 and its second group slot 4.
    PRJ_Resize_Material(PRJ.Material, 4);
    // Different models in slots 2 and 3 make the labels differ, so a group that took the wrong
    // slot would be noticed. The constants are not set, hence the zeros in the formula of slot 3.
    PRJ.Material(2).PlasticityModel = 9;
    PRJ.Material(3).PlasticityModel = 2;
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 2);
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
    Language_Index = 5;
    std::int32_t own = -1;
    PRJ_Tree_Add_Workpiece_2D(0, own, 1);
    PRJ_Tree_Add_Workpiece_2D(0, own, 2);
    // This is the ID of the last group, not of the last item: the material below that group has ID
    // 11.
    EXPECT_EQ(own, 10);
    const std::vector<Process_Tree_Row> expected = {
        {"P", 0, 0, 0},          {"소재", 10, 1, 0},      {"Workpiece", 30, 1, 1},
        {"MAT=0", 50, 1, 1},     {"HeatWPCS1", 80, 1, 1}, {"소재2", 10, 2, 0},
        {"MAT=9", 51, 2, 5},     {"소재", 10, 3, 0},      {"max(0e^0, 0*0^0)", 51, 3, 7},
        {"HeatWPCS2", 80, 2, 7}, {"소재2", 10, 4, 0},     {"MAT=0", 50, 4, 10},
    };
    EXPECT_EQ(Process_Tree_Rows(), expected);
}

TEST_F(ProcessTree, WorkpieceGroupOf3DProjectShowsTheStagesRecords) {
    // One material but three heat records: stages 2 and 3 have no material slot and so show only
    // their heat.
    PRJ_Resize_Material(PRJ.Material, 1);
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 3);
    PRJ.HeatWPCS(2).Name.Set("Preheat");
    // A heat record flagged as coming from the library shows its name; the others show the default
    // text with their number.
    PRJ.HeatWPCS(2).FromLibrary = 1;
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
    std::int32_t own = 0;
    for (int s = 1; s <= 3; ++s) PRJ_Tree_Add_Workpiece_3D(0, own, s);
    const std::vector<Process_Tree_Row> expected = {
        {"P", 0, 0, 0},          {"Workpiece", 10, 1, 0}, {"MAT=0", 50, 1, 1},     {"HeatWPCS1", 80, 1, 1},
        {"Workpiece", 10, 2, 0}, {"Preheat", 80, 2, 4},   {"Workpiece", 10, 3, 0}, {"HeatWPCS3", 80, 3, 6},
    };
    EXPECT_EQ(Process_Tree_Rows(), expected);
}

// The model item shows the record its ordinal names: with two workpiece models (the second one an
// empty model left by a profile of a later stage) the first stage shows model 1.
TEST_F(ProcessTree, WorkpieceModelItemShowsTheModelItsOrdinalNames) {
    PRJ_Resize_WPCS(PRJ_WPCS, 2);
    PRJ_WPCS(1).Name.Set("Billet");
    PRJ_WPCS(1).Name_Flag = 1;
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
    PRJ_Tree_Add_WPCS_Model(2, 0); // only index 1 appends
    PRJ_Tree_Add_WPCS_Model(1, 0);
    // With the name flag of model 1 cleared and a kind set on model 2, the second item can only
    // read Brick(T4) if it takes its text from model 2.
    PRJ_WPCS(1).Name_Flag = 0;
    PRJ_WPCS(2).Kind = 6;
    PRJ_Tree_Add_WPCS_Model(1, 0);
    // Both models already have an item, so this call adds nothing.
    PRJ_Tree_Add_WPCS_Model(1, 0); // no third model
    const std::vector<Process_Tree_Row> expected = {
        {"P", 0, 0, 0}, {"Billet", 30, 1, 0}, {"Brick(T4)", 30, 2, 0}};
    EXPECT_EQ(Process_Tree_Rows(), expected);
}

TEST_F(ProcessTree, ShapeNamesByCodeAndMode) {
    struct Case {
        int code, mode;
        double value;
        const char* name; // nullptr: unchanged
    } cases[] = {
        {1, 0, 0.0, "Circular Cylinder"},
        {1, 0, -1.0, "Cube"},
        {2, 1, 0.0, "Cylindrical Pipe"},
        {4, 0, 0.0, "Sphere"},
        {5, 1, 0.0, "Elliptic Cylinder"},
        {5, 0, 0.0, nullptr},
        {3, 2, 0.0, "Cube"},
        {4, 2, 0.0, "Circular Cylinder"},
        {2, 2, 0.0, nullptr},
        {1, 3, 0.0, nullptr},
    };
    for (const Case& c : cases) {
        PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("Workpiece"));
        Model_Shape_Label(30, 4, 1, c.code, c.mode, c.value);
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        EXPECT_EQ(t.Name(1).View(), c.name ? c.name : "Workpiece") << c.code << " " << c.mode;
        // Kind and ordinal are written together with the name, so without a name they keep the 0
        // of the restarted root.
        EXPECT_EQ(t.Kind(1), c.name ? 30 : 0);
        EXPECT_EQ(t.Ordinal(1), c.name ? 4 : 0);
    }
}

TEST_F(ProcessTree, ThreeDProjectInJapanese) {
    Language_Index = 4;
    // Only the number of stages is set, without title, dies, materials or heat records, so the
    // root has an empty label and the workpiece groups have no children.
    PM3D.SCF.nStage = 2;
    PRJ.nSYMM = 0;
    PRJ_Build_Tree_3D();
    std::vector<std::string> stage_children;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int i = 1; i <= t.nItem; ++i)
        if (t.Parent_ID(i) == 0 && i > 1) stage_children.emplace_back(t.Name(i).View());
    EXPECT_EQ(stage_children, (std::vector<std::string>{"プロセス制御", "1ステージ", "2ステージ"}));
    // each stage: workpiece group first, then symmetry, then forming
    const std::vector<Process_Tree_Row> expected = {
        {"", 0, 0, 0},           {"プロセス制御", 1, 1, 0}, {"1ステージ", 2, 1, 0},
        {"素材", 10, 1, 2},      {"対称面 (0)", 16, 0, 2},  {"成形条件1", 17, 1, 2},
        {"2ステージ", 2, 2, 0},  {"素材", 10, 2, 6},        {"対称面 (0)", 16, 0, 6},
        {"成形条件2", 17, 2, 6},
    };
    EXPECT_EQ(Process_Tree_Rows(), expected);
    EXPECT_EQ(PM3D.SCF.nStage, 0);
}

} // namespace
