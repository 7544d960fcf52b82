// Appending stages and the process-control item, and the default element and step counts.
#include "tests/model/tree_commands_fixture.h"

#include "model/records/preprocessor_module.h"

#include <cmath>
#include <limits>

using tree_commands_fixture::Project;

namespace {

class Stage_Insert : public Project {};

TEST_F(Stage_Insert, FirstStageHasFiveChildrenItsFormingRecordAndIsSelected) {
    PRJ.Info.Type = 3;
    // The default record is global. It is put back right after the insertion, before an ASSERT can
    // leave the test early.
    const Zaveduv saved = Zaveduv_New_Stage;
    Zaveduv_New_Stage.Reset_Temperature_Value = 1100.0;
    Insert_Stage();
    Zaveduv_New_Stage = saved;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    ASSERT_EQ(t.nItem, 8); // root, process control, stage and its five children
    EXPECT_EQ(t.Kind(2), 1);
    EXPECT_EQ(Label(2), "Process Control");
    struct Row {
        std::int32_t kind, ordinal, expanded, parent;
        const char* label;
    };
    // Parents are stored as entry number less one. The stage is entry 3, so its children store 2,
    // and the stage stores 0 for the root at entry 1.
    const Row rows[] = {{2, 1, 1, 0, "Stage1"},          {10, 1, 0, 2, "Workpiece"},
                        {12, 1, 0, 2, "Upper Die"},      {14, 1, 0, 2, "Lower Die"},
                        {16, 0, 0, 2, "Symm_Plane (0)"}, {17, 1, 0, 2, "Zaveduv1"}};
    for (int i = 0; i < 6; ++i) {
        const int e = 3 + i;
        EXPECT_EQ(t.Kind(e), rows[i].kind) << e;
        EXPECT_EQ(t.Ordinal(e), rows[i].ordinal) << e;
        EXPECT_EQ(t.Expanded(e), rows[i].expanded) << e;
        EXPECT_EQ(t.Parent_ID(e), rows[i].parent) << e;
        EXPECT_EQ(Label(e), rows[i].label) << e;
    }
    EXPECT_EQ(PRJ.nForming, 1);
    EXPECT_EQ(PRJ.nLocal_Remesh, 1);
    EXPECT_EQ(PRJ.Zaveduv(1).Reset_Temperature_Value, 1100.0);
    ASSERT_FALSE(selected.empty());
    // The stage itself ends up selected, not the last child added under it.
    EXPECT_EQ(selected.back(), 3);
    Expect_Invariant();
}

// A new stage takes the default forming temperature, never the one an open forming dialog shows, and
// leaves that dialog's working record as it was, though the default counts pass through it.
TEST_F(Stage_Insert, ANewStageTakesTheDefaultAndLeavesAnOpenDialogsRecord) {
    const Zaveduv saved_edit = Zaveduv_Edit, saved_new = Zaveduv_New_Stage;
    Insert_Stage();
    PRJ_Resize_WPCS(PRJ_WPCS, 1); // a workpiece, so that the default counts run
    Zaveduv_Edit.Dialog_Open = 1;
    // The dialog is made to look open on stage 1, with values that differ from the stored record,
    // so an overwrite by the insertion would show.
    Zaveduv_Edit.Ordinal = 1;
    PRJ_Copy_Forming(PRJ.Zaveduv(1), Zaveduv_Edit);
    Zaveduv_Edit.Reset_Temperature_Value = 640.0; // typed into the open dialog
    Zaveduv_Edit.Number_Of_Elements = 1234;
    // A full copy, so the later comparison covers the whole record and not just the two edited
    // fields.
    const Zaveduv open = Zaveduv_Edit;
    Zaveduv_New_Stage.Reset_Temperature_Value = 1100.0;
    Insert_Stage();
    ASSERT_EQ(PRJ.nForming, 2);
    EXPECT_EQ(PRJ.Zaveduv(2).Reset_Temperature_Value, 1100.0);
    EXPECT_EQ(Zaveduv_Edit, open);
    EXPECT_EQ(Zaveduv_New_Stage.Reset_Temperature_Value, 1100.0);
    // With the dialog closed the counts still leave the default alone.
    Zaveduv_Edit.Dialog_Open = 0;
    Insert_Stage();
    EXPECT_EQ(PRJ.Zaveduv(3).Reset_Temperature_Value, 1100.0);
    EXPECT_EQ(Zaveduv_New_Stage.Reset_Temperature_Value, 1100.0);
    Zaveduv_Edit = saved_edit;
    Zaveduv_New_Stage = saved_new;
}

TEST_F(Stage_Insert, SecondStageCountsBothKindsOfEachGroupFamily) {
    Insert_Stage();
    // A group shown in its second state still counts for the family's ordinals.
    PRJ.Tree_Item.Kind(Entry_Of(12)) = 13;
    Insert_Stage();
    const std::int32_t stage2 = Entry_Of(2, 2);
    ASSERT_GT(stage2, 0);
    EXPECT_EQ(Label(stage2), "Stage2");
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(stage2 + 2), 2); // upper-die group after a kind-13 group
    EXPECT_EQ(Label(stage2 + 5), "Zaveduv2");
    EXPECT_EQ(PRJ.nForming, 2);
    EXPECT_EQ(selected.back(), stage2);
    Expect_Invariant();
}

TEST_F(Stage_Insert, LabelsFollowLanguageAndDimension) {
    struct Case {
        std::int32_t language, type, simulation, planes;
        const char *stage, *symmetry, *forming, *process;
    };
    // The number in brackets is the plane count in 3-D. In 2-D it follows Simulation instead: 2
    // gives 0 and 1 gives 1. Both Chinese settings keep the English process label.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 3, 3, 2, "Stage1", "Symm_Plane (2)", "Zaveduv1", "Process Control"},
        {LANGUAGE_ENGLISH, 2, 2, 0, "Stage1", "Symm_Axis (0)", "Zaveduv1", "Process Control"},
        {LANGUAGE_ENGLISH, -2, 1, 0, "Stage1", "Symm_Axis (1)", "Zaveduv1", "Process Control"},
        {LANGUAGE_KOREAN, 3, 3, 1, "1단", "대칭면 (1)", "성형조건1", "공정제어"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 2, 1, 0, "1工步", "对称轴 (1)", "成型条件1", "Process Control"},
        {LANGUAGE_JAPANESE, 3, 3, 0, "1ステージ", "対称面 (0)", "成形条件1", "プロセス制御"},
        {LANGUAGE_CHINESE_TRADITIONAL, 3, 3, 0, "1工步", "對稱面 (0)", "成型條件1", "Process Control"},
    };
    for (const Case& c : cases) {
        // Starts each case on a fresh project. The framework's own SetUp and TearDown enclose the
        // test body, so the calls stay paired.
        TearDown();
        SetUp();
        Language_Index = c.language;
        PRJ.Info.Type = c.type;
        PRJ.Info.Simulation = c.simulation;
        PRJ_Resize_SYMM(PRJ_SYMM, c.planes);
        PRJ_Tree_Target root;
        // Labels are made on insertion, and the process item from SetUp predates the language
        // change. A second one is added to be checked, hence Entry_Of(1, 2) and ordinal 2.
        PRJ_Tree_Insert_Process(root);
        Insert_Stage();
        const std::int32_t s = Entry_Of(2);
        EXPECT_EQ(Label(s), c.stage) << c.language;
        EXPECT_EQ(Label(s + 4), c.symmetry) << c.language;
        EXPECT_EQ(Label(s + 5), c.forming) << c.language;
        EXPECT_EQ(Label(Entry_Of(1, 2)), c.process) << c.language;
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(Entry_Of(1, 2)), 2);
    }
}

// ---------------------------------------------------------------------------------------------

class Stage_Counts : public Project {
protected:
    // n stages of press type `type`, one workpiece model (full 3-D surface unless changed).
    void Stages(int n, std::int32_t type, std::int32_t project_type = 3) {
        PRJ.Info.Type = project_type;
        for (int i = 0; i < n; ++i) Insert_Stage();
        for (int i = 1; i <= n; ++i) PRJ.Zaveduv(i).Stroke_Control = type;
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_WPCS(1).Kind = MODEL_KIND_SURFACE;
    }
    void Plane(const double normal[3]) {
        PRJ_Resize_SYMM(PRJ_SYMM, PRJ.nSYMM + 1);
        Model& m = PRJ_SYMM(PRJ.nSYMM);
        Model_Resize_T3(m, 1);
        m.T3.nFace = 1;
        for (int k = 0; k < 3; ++k) m.T3.Norm(1 + k) = normal[k];
    }
    // One upper and one lower die of `points` profile points in stage i's window.
    void Dies(int stage, int points, double xmin = 0.0) {
        // Taking the larger size keeps the windows of earlier stages when the helper is called for
        // one stage after another.
        PRE_Resize_PROC(PRE.PROC, std::max(PRE.nPROC, stage));
        PRE_Resize_Model2(PRE_UDIE, 1);
        PRE_Resize_Model3(PRE_LDIE, 1);
        for (Model* m : {&PRE_UDIE(1), &PRE_LDIE(1)}) {
            Model_Resize_Line(*m, points);
            m->Line.nLine = points;
            m->Range[0] = xmin;
            m->Range[1] = xmin + 10.0;
            m->Range[2] = 0.0;
            m->Range[3] = 10.0;
            m->Volume = 50.0;
        }
        PRE_Add_Stage_Model(PRE.PROC(stage), 34, 1, PRE_UDIE(1));
        PRE_Add_Stage_Model(PRE.PROC(stage), 38, 1, PRE_LDIE(1));
    }
    static std::int32_t Elements(int i) { return PRJ.Zaveduv(i).Number_Of_Elements; }
    static std::int32_t Steps(int i) { return PRJ.Zaveduv(i).Solution_Step_Count; }
};

TEST_F(Stage_Counts, ThreeDimensionalSectorsFromSymmetryPlanesAndShapes) {
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    // Opposite unit normals whose dot product rounds beyond -1 must not turn into NaN.
    const double x_out[3] = {-1.0000000000000002, 0, 0};
    struct Case {
        const char* name;
        int planes; // 0 to 3, built from the normals below
        const double* normals[3];
        std::int32_t elements;
    };
    // A full body gets 100000 elements and a sector its share. One plane leaves half, and planes
    // at right angles leave 90 of 360 degrees, so 25000. Opposite normals leave no wedge, hence 0.
    const Case cases[] = {
        {"full body", 0, {}, 100000},
        {"one plane", 1, {x}, 50000},
        {"two planes at right angles", 2, {x, y}, 25000},
        {"two opposite planes rounded past -1", 2, {x, x_out}, 0},
        {"three planes", 3, {x, y, x}, 0},
    };
    for (const Case& c : cases) {
        // Plane appends to the symmetry list, so planes of the previous case would add up without
        // a fresh project.
        TearDown();
        SetUp();
        Stages(1, 1);
        for (int p = 0; p < c.planes; ++p) Plane(c.normals[p]);
        PRJ_Stage_Counts_Default();
        EXPECT_EQ(Elements(1), c.elements) << c.name;
        EXPECT_EQ(Steps(1), 100) << c.name;
    }
}

TEST_F(Stage_Counts, ThreeStagesGrowToTwiceTheFirstAndPressSixtyTakesFiftySteps) {
    Stages(3, 1);
    // Type 60 fixes the number of steps but not the elements: stage 2 still gets the doubled
    // element count.
    PRJ.Zaveduv(2).Stroke_Control = 60;
    PRJ_Stage_Counts_Default();
    EXPECT_EQ(Elements(1), 100000);
    EXPECT_EQ(Steps(1), 100);
    EXPECT_EQ(Elements(2), 200000); // 2.0 x 1.5 clamped to 2.0
    EXPECT_EQ(Steps(2), 50);
    EXPECT_EQ(Elements(3), 200000);
    EXPECT_EQ(Steps(3), 200);
    // The working record holds the last stage afterwards.
    EXPECT_EQ(Zaveduv_Edit.Number_Of_Elements, 200000);
}

// A 10-degree wedge would get about 2778 of 100000 elements by its share of the circle; here it
// gets 10000, which the second stage doubles.
TEST_F(Stage_Counts, ThinWedgeInSeveralStagesUsesTenThousandAndNegativeCountsStay) {
    Stages(2, 1);
    Model& w = PRJ_WPCS(1);
    w.Kind = 1;
    w.Tag = 1;
    w.Local_B[1] = 5.0;
    w.Local_B[2] = 15.0; // a 10-degree wedge
    // A negative step count must survive the recalculation, although the same stage's element
    // count is replaced.
    PRJ.Zaveduv(2).Solution_Step_Count = -7;
    PRJ_Stage_Counts_Default();
    EXPECT_EQ(Elements(1), 10000);
    EXPECT_EQ(Elements(2), 20000);
    EXPECT_EQ(Steps(1), 100);
    EXPECT_EQ(Steps(2), -7);
}

TEST_F(Stage_Counts, TwoDimensionalDiesAndRatioPresses) {
    struct Case {
        const char* name;
        std::int32_t type;
        double ratio;
        int die_points; // 0: no dies in the window
        double die_xmin;
        std::int32_t elements, steps;
    };
    // The 2-D base is 1000 elements and 100 steps. Four-point dies give factor 1, three-point dies
    // 1.5 and a fill ratio of 0.5 gives 2. Type 11 reads the ratio in per cent: 30 gives |1 - 0.3|
    // * 50 = 35 steps. Type 12 reads a fraction, so 1.0 gives 0, raised to 1.
    const Case cases[] = {
        {"four-point dies", 1, 0.0, 4, 0.0, 1000, 100},
        {"three-point dies", 1, 0.0, 3, 0.0, 1500, 150},
        {"profiles: fill ratio 0.5 both", 1, 0.0, 6, 0.0, 2000, 200},
        {"profiles right of the axis: stage growth", 1, 0.0, 6, 5.0, 1000, 100},
        {"ratio 30 per cent", 11, 30.0, 0, 0.0, 1500, 35},
        {"ratio 1.0", 12, 1.0, 0, 0.0, 1500, 1},
        {"ratio 0: full stroke", 11, 0.0, 0, 0.0, 1500, 1},
        // |1 - x| * 50 beyond the range of a count: the largest count, never undefined.
        {"ratio 1e12 per cent", 11, 1e12, 0, 0.0, 1500, 2147483647},
        {"ratio 1e300 per cent", 12, 1e300, 0, 0.0, 1500, 2147483647},
        {"infinite ratio", 12, std::numeric_limits<double>::infinity(), 0, 0.0, 1500, 2147483647},
        {"ratio not a number: full stroke", 11, std::numeric_limits<double>::quiet_NaN(), 0, 0.0, 1500, 1},
        {"fixed motion", -111, 0.0, 0, 0.0, 1500, 100},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Stages(1, c.type, 2);
        PRJ.Zaveduv(1).Stroke_Value = c.ratio;
        if (c.die_points > 0) Dies(1, c.die_points, c.die_xmin);
        PRJ_Stage_Counts_Default();
        EXPECT_EQ(Elements(1), c.elements) << c.name;
        EXPECT_EQ(Steps(1), c.steps) << c.name;
    }
}

// Without dies of this shape later stages grow up to twice the first. Here the factor stays 1, so
// the stage number must make no difference.
TEST_F(Stage_Counts, FourPointDiesFixTheFactorInEveryStage) {
    Stages(3, 1, 2);
    for (int s = 1; s <= 3; ++s) Dies(s, 4);
    PRJ_Stage_Counts_Default();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(Elements(s), 1000) << s;
        EXPECT_EQ(Steps(s), 100) << s;
    }
}

TEST_F(Stage_Counts, InsertingAStageWithoutWorkpieceLeavesCountsAndWithOneRecomputes) {
    Insert_Stage();
    PRJ.Zaveduv(1).Number_Of_Elements = 1234;
    Insert_Stage();
    EXPECT_EQ(Elements(1), 1234);
    // The type is set before the insertion that triggers the counts, since a 2-D project would
    // start from 1000 elements instead of 100000.
    PRJ.Info.Type = 3;
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    Insert_Stage();
    // With a workpiece present the insertion recomputes the existing stages too, so the 1234
    // entered by hand is replaced.
    EXPECT_EQ(Elements(1), 100000);
    EXPECT_EQ(Elements(3), 200000);
}

} // namespace
