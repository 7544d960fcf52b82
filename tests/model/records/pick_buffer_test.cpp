#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

namespace {

void Set_Entities(Model& m, int vertices, int edges, int faces) {
    m.V3.nXYZ = vertices;
    m.E2.nEdge = edges;
    m.T3.nFace = faces;
}

class Pick_Buffer : public ::testing::Test {
protected:
    void SetUp() override { Clear_All(); }
    void TearDown() override { Clear_All(); }

    static void Clear_All() {
        MDI_Init(MDI);
        PRJ_Free_WPCS(PRJ.WPCS);
        PRJ_Free_UDIE(PRJ.UDIE);
        PRJ_Free_LDIE(PRJ.LDIE);
        PRJ_Free_SYMM(PRJ.SYMM);
        WSP_Free_Model(WSP.Model);
        PRE_Free_PROC(PRE.PROC);
        PRE.JD = 0;
        PRE_Free_Model1(PRE.WPCS);
        PRE_Free_Model2(PRE.UDIE);
        PRE_Free_Model3(PRE.LDIE);
        PRE_Free_SYMM(PRE.SYMM);
        PST_Reset(PST);
        PST.JD = 0;
        CUT_Reset(CUT);
        Init_Module_Pick(0);
    }

    // Adds a document window of the given kind; returns its number.
    static int Add_Window(std::int32_t kind, std::int32_t sub_kind = 0, std::int32_t index = 0) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = kind, v.Sub_Kind = sub_kind, v.Index = index;
        v.hWnd = 500 + MDI.nMDI;
        return MDI.nMDI;
    }

    // Result with two stages; the current step (2 of 3) belongs to stage 2, which lists the given
    // kinds and indices.
    static void Make_Result(std::initializer_list<std::pair<int, int>> entries) {
        PST_Resize_WPCS(PST.WPCS, 2);
        Set_Entities(PST.WPCS(1), 10, 15, 6);
        Set_Entities(PST.WPCS(2), 100, 0, 0);
        PST_Resize_Upper_Die(PST.UDIE, 1);
        Set_Entities(PST.UDIE(1), 1, 1, 1);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        Set_Entities(PST.LDIE(1), 2, 2, 2);
        PST_Resize_Model_Array4(PST.AUX, 1);
        Set_Entities(PST.AUX(1), 0, 0, 4);

        PST_Resize_Step_Directory(PST.Step, 3);
        for (int s = 1; s <= 3; ++s)
            PST.Step.Stage_Word(s) = Model_Word(static_cast<std::int16_t>(s == 1 ? 1 : 2), 7);
        PST.Step.nStep = 3;
        PST.Step.Current = 2;
        PST_Resize_PROC(PST.PROC, 2);
        PST_Stage& stage = PST.PROC(2);
        PST_Resize_Model_List(stage.Models, static_cast<std::int32_t>(entries.size()));
        int e = 0;
        for (auto [kind, index] : entries) {
            ++e;
            stage.Models(e).Kind = kind;
            stage.Models(e).Index = index;
        }
        stage.nMODL = e;
    }
};

TEST_F(Pick_Buffer, ResetSetsTheNameBases) {
    Pick.Buffer.Resize(10);
    Pick.nHit = 4, Pick.nBuffer = 10, Pick.Render_Mode = PICK_SELECT;
    Init_Module_Pick(0);
    EXPECT_FALSE(Pick.Buffer.Allocated());
    EXPECT_EQ(Pick.nHit, 0);
    EXPECT_EQ(Pick.nBuffer, 0);
    EXPECT_EQ(Pick.Render_Mode, 7168);
    const std::int32_t expected[] = {1100, 1200, 1300, 2100, 3200, 4100, 5200, 6100, 7200, 8100, 9200};
    const int at[] = {0, 1, 2, 3, 14, 15, 26, 27, 38, 39, 50};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Pick.Base[at[i]], expected[i]) << at[i];
    for (int i = 4; i < PICK_BASES; ++i) {
        int step = Pick.Base[i] - Pick.Base[i - 1];
        EXPECT_EQ(step, (i - 3) % 12 == 0 ? 900 : 100) << i; // 100 apart within a group of twelve
    }
}

TEST_F(Pick_Buffer, WorkspaceWindowCountsItsModel) {
    WSP_Resize_Model(WSP.Model, 2);
    Set_Entities(WSP.Model(2), 10, 15, 6);
    int id = Add_Window(MDI_KIND_WORKSPACE, 31, 2);
    Init_Module_Pick(id);
    EXPECT_EQ(Pick.nBuffer, 6 * 31 + 6);
    EXPECT_EQ(Pick.Buffer.Count(), 192);
    EXPECT_EQ(Pick.Render_Mode, PICK_SELECT);

    // Beyond the workspace, or another sub-kind: only the header room.
    for (auto [sub_kind, index] : {std::pair{30, 3}, std::pair{34, 2}, std::pair{30, 0}}) {
        MDI.MDI_Table(id).Sub_Kind = sub_kind, MDI.MDI_Table(id).Index = index;
        Init_Module_Pick(id);
        EXPECT_EQ(Pick.nBuffer, 6) << sub_kind << " " << index;
    }
}

TEST_F(Pick_Buffer, ProjectWindowCountsTheObjectOfItsKind) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    Set_Entities(PRJ.WPCS(1), 1, 0, 0);
    PRJ_Resize_UDIE(PRJ.UDIE, 1);
    Set_Entities(PRJ.UDIE(1), 2, 0, 0);
    PRJ_Resize_LDIE(PRJ.LDIE, 2);
    Set_Entities(PRJ.LDIE(2), 3, 0, 0);
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    Set_Entities(PRJ.SYMM(1), 0, 0, 4);
    struct Case {
        int sub_kind, index, n;
    };
    const Case cases[] = {{30, 1, 1}, {33, 1, 1}, {34, 1, 2}, {41, 2, 3}, {16, 1, 4},
                          {30, 2, 0}, {38, 3, 0}, {17, 1, 0}, {0, 1, 0},  {30, -1, 0}};
    for (const Case& c : cases) {
        Init_Module_Pick(0);
        int id = Add_Window(MDI_KIND_PROJECT, c.sub_kind, c.index);
        Init_Module_Pick(id);
        EXPECT_EQ(Pick.nBuffer, 6 * c.n + 6) << c.sub_kind << " " << c.index;
        EXPECT_EQ(Pick.Render_Mode, PICK_SELECT) << c.sub_kind << " " << c.index;
    }
}

TEST_F(Pick_Buffer, SizingKeepsTheBufferContents) {
    int id = Add_Window(MDI_KIND_PLOT);
    Init_Module_Pick(id);
    Pick.Buffer(1) = 42;
    WSP_Resize_Model(WSP.Model, 1);
    Set_Entities(WSP.Model(1), 5, 0, 0);
    Init_Module_Pick(Add_Window(MDI_KIND_WORKSPACE, 30, 1));
    EXPECT_EQ(Pick.nBuffer, 36);
    EXPECT_EQ(Pick.Buffer(1), 42u);
}

TEST_F(Pick_Buffer, PreprocessingWindowCountsTheCurrentStage) {
    PRE_Resize_Model1(PRE.WPCS, 1);
    Set_Entities(PRE.WPCS(1), 1, 0, 0);
    PRE_Resize_Model2(PRE.UDIE, 1);
    Set_Entities(PRE.UDIE(1), 10, 0, 0);
    PRE_Resize_Model3(PRE.LDIE, 1);
    Set_Entities(PRE.LDIE(1), 100, 0, 0);
    PRE_Resize_SYMM(PRE.SYMM, 1);
    Set_Entities(PRE.SYMM(1), 1000, 0, 0);
    PRE_Resize_PROC(PRE.PROC, 2);
    PROC& stage = PRE.PROC(2);
    PRE_Resize_Models(stage.Models, 6);
    const std::pair<int, int> entries[] = {{30, 1}, {35, 1}, {39, 1}, {16, 1}, {30, 2}, {38, 1}};
    for (int e = 1; e <= 6; ++e)
        stage.Models(e).Kind = entries[e - 1].first, stage.Models(e).Index = entries[e - 1].second;
    stage.nMODL = 5; // the sixth entry is not in use
    PRE.JD = 2;
    Init_Module_Pick(Add_Window(MDI_KIND_PREPROCESSING));
    EXPECT_EQ(Pick.nBuffer, 6 * 1111 + 6);
    EXPECT_EQ(Pick.Render_Mode, PICK_SELECT);
}

TEST_F(Pick_Buffer, PreprocessingWindowCountsItsOwnStageAndQuadrilaterals) {
    // The selection pass draws the stage of the window's index, which need not be the current one: the
    // buffer must be sized for it. Quadrilaterals are picked like triangles and count as well.
    PRE_Resize_Model1(PRE.WPCS, 2);
    Set_Entities(PRE.WPCS(1), 1, 0, 0);
    Set_Entities(PRE.WPCS(2), 10, 0, 0);
    PRE.WPCS(2).Q4.nFace = 100;
    PRE_Resize_PROC(PRE.PROC, 2);
    for (int jd = 1; jd <= 2; ++jd) {
        PRE_Resize_Models(PRE.PROC(jd).Models, 1);
        PRE.PROC(jd).Models(1).Kind = 30, PRE.PROC(jd).Models(1).Index = jd;
        PRE.PROC(jd).nMODL = 1;
    }
    PRE.JD = 1;
    Init_Module_Pick(Add_Window(MDI_KIND_PREPROCESSING, 0, 2));
    EXPECT_EQ(Pick.nBuffer, 6 * 110 + 6);
}

TEST_F(Pick_Buffer, GrowingKeepsContentsAndNeverShrinks) {
    Pick.Buffer.Resize(12);
    Pick.nBuffer = 12;
    Pick.Buffer(12) = 7;
    Pick_Grow_Buffer(8);
    EXPECT_EQ(Pick.nBuffer, 12);
    EXPECT_EQ(Pick.Buffer.Count(), 12);
    Pick_Grow_Buffer(30);
    EXPECT_EQ(Pick.nBuffer, 30);
    EXPECT_EQ(Pick.Buffer.Count(), 30);
    EXPECT_EQ(Pick.Buffer(12), 7u);
}

TEST_F(Pick_Buffer, PreprocessingWindowWithoutAStageLeavesTheBuffer) {
    int id = Add_Window(MDI_KIND_PREPROCESSING);
    PRE_Resize_PROC(PRE.PROC, 1);
    for (int jd : {0, 2}) {
        Init_Module_Pick(0);
        Pick.Buffer.Resize(12);
        Pick.nBuffer = 12;
        PRE.JD = jd;
        Init_Module_Pick(id);
        EXPECT_EQ(Pick.nBuffer, 0) << jd;
        EXPECT_EQ(Pick.Buffer.Count(), 12) << jd;
        EXPECT_EQ(Pick.Render_Mode, PICK_RENDER) << jd;
    }
}

TEST_F(Pick_Buffer, PostprocessingWindowCountsTheStageOfTheShownStep) {
    Make_Result({{30, 1}, {34, 1}, {38, 1}, {16, 1}, {33, 2}, {30, 3}, {37, 2}});
    int id = Add_Window(MDI_KIND_POSTPROCESSING);
    Init_Module_Pick(id);
    EXPECT_EQ(PST.JD, 2);
    EXPECT_EQ(Pick.nBuffer, 6 * (31 + 3 + 6 + 4 + 100) + 6);
    EXPECT_EQ(Pick.Render_Mode, PICK_SELECT);

    // With sections shown, each workpiece entry adds its section (one beyond the sections adds none).
    CUT_Resize_Array1(CUT.WPCS, 1);
    Set_Entities(PST.WPCS(1), 10, 15, 6);
    CUT.WPCS(1).V3.nXYZ = 7, CUT.WPCS(1).E2.nEdge = 8, CUT.WPCS(1).T3.nFace = 9;
    PST.Display[1] = Model_Word(1, 0);
    Init_Module_Pick(id);
    EXPECT_EQ(Pick.nBuffer, 6 * (31 + 3 + 6 + 4 + 100 + 24) + 6);
    PST.Display[1] = Model_Word(0, 1); // only the low half shows sections
    Init_Module_Pick(id);
    EXPECT_EQ(Pick.nBuffer, 6 * (31 + 3 + 6 + 4 + 100) + 6);
}

TEST_F(Pick_Buffer, PostprocessingWindowWithoutAStageLeavesTheBuffer) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"no stages", [] { PST_Free_PROC(PST.PROC); }},
        {"no steps", [] { PST.Step.nStep = 0; }},
        {"current step 0", [] { PST.Step.Current = 0; }},
        {"current step beyond", [] { PST.Step.Current = 4; }},
        {"stage beyond", [] { PST.Step.Stage_Word(2) = Model_Word(3, 0); }},
        {"stage 0", [] { PST.Step.Stage_Word(2) = Model_Word(0, 2); }},
    };
    for (const Case& c : cases) {
        Clear_All();
        Make_Result({{30, 1}});
        int id = Add_Window(MDI_KIND_POSTPROCESSING);
        c.spoil();
        Pick.Buffer.Resize(12);
        Pick.nBuffer = 12;
        Init_Module_Pick(id);
        EXPECT_EQ(Pick.nBuffer, 0) << c.what;
        EXPECT_EQ(Pick.Buffer.Count(), 12) << c.what;
        EXPECT_EQ(Pick.Render_Mode, PICK_RENDER) << c.what;
    }
}

TEST_F(Pick_Buffer, OtherWindowsAndModes) {
    int id = Add_Window(MDI_KIND_STAGE);
    Init_Module_Pick(id);
    EXPECT_EQ(Pick.nBuffer, 6);
    EXPECT_EQ(Pick.Render_Mode, PICK_SELECT);

    Init_Module_Pick(id + 5); // no such window: nothing to pick in it
    EXPECT_EQ(Pick.nBuffer, 6);

    Init_Module_Pick(0);
    Init_Module_Pick(-1);
    EXPECT_EQ(Pick.nBuffer, 0);
    EXPECT_EQ(Pick.Render_Mode, PICK_RENDER);
}

} // namespace
