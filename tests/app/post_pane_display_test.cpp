// The post-processing pane in the frame as a new user meets it, in English and Korean: a click on a
// step row and Page Down show steps (the current step and the status text), the toolbar's tips and the
// step list's headings speak the language, the row colours follow stage and blow, and the shown step
// dragged onto the workspace list adds its bodies, onto empty frame area nothing.
#include "frame_fixture.h"

#include "../shots.h"
#include "app/frame_layout.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "ui/post_view/post_pane.h"
#include "ui/workspace/workspace_pane.h"

#include <QAction>
#include <QDropEvent>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// One triangle with its node list and normal: a body the workspace takes.
Model Post_Pane_Triangle() {
    Model m;
    m.Kind = 30;
    m.Dim = 3;
    m.V3.nXYZ = m.V3.kXYZ = 3;
    m.V3.XYZ.Alloc(9);
    const double xyz[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    for (int k = 0; k < 9; ++k) m.V3.XYZ(k + 1) = xyz[k];
    m.T3.nFace = m.T3.kFace = 1;
    m.T3.Face.Alloc(3);
    for (int k = 0; k < 3; ++k) m.T3.Face(k + 1) = k + 1;
    m.T3.Norm.Alloc(3);
    m.T3.Norm(1) = 0, m.T3.Norm(2) = 0, m.T3.Norm(3) = 1;
    return m;
}

class Post_Pane_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Module_PST(0);
        Init_Module_WSP(0);
        Init_Module_SRF(0);
        PST.Kind = 3;
        PST.Variable = 62;
        // Three steps: stages 1, 1, 2; blows 1, 2, 2.
        PST_Resize_Step_Directory(PST.Step, 3);
        PST.Step.nStep = 3;
        const std::int16_t stages[3] = {1, 1, 2};
        for (std::int32_t r = 1; r <= 3; ++r) {
            PST.Step.Step_Number(r) = 5 * r;
            PST.Step.Stage_Word(r) = Model_Word(stages[r - 1], 0);
            PST.Step.Step_Word(r) = r == 1 ? 1 : 2;
        }
        PST.Step.Current = 3;
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        PST.WPCS(1) = Post_Pane_Triangle();
    }
    void TearDown() override {
        Pane_Destroy(WINDOW_POSTPROCESSING);
        Pane_Destroy(WINDOW_WORKSPACE);
        QCoreApplication::processEvents();
        Language_Index = LANGUAGE_ENGLISH;
        Init_Module_PST(0);
        Init_Module_WSP(0);
        Init_Module_SRF(0);
        Frame_Fixture::TearDown();
    }
    Post_Pane& Open_Pane() {
        Make_Frame().resize(1000, 700);
        EXPECT_TRUE(Pane_Create(WINDOW_POSTPROCESSING));
        Pane_Show(WINDOW_POSTPROCESSING, true);
        Relayout_Frame();
        QCoreApplication::processEvents();
        Post_Pane* pane = Post_Pane_Current();
        EXPECT_NE(pane, nullptr);
        return *pane;
    }
    static void Click_Row(Post_Pane& pane, int row) {
        QTableWidget* list = pane.Steps();
        const QRect cell = list->visualItemRect(list->item(row, 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(Post_Pane_Display, ARowClickAndPageDownShowStepsInEnglishAndKorean) {
    struct Case {
        std::int32_t language;
        const char* step_heading;
        const char* next_tip;
        const char* status_row_1;
        const char* status_row_2;
        const char* shot;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Step", "Next Step", "Step 5 (1/3)", "Step 10 (2/3)", "post_pane_en.png"},
        {LANGUAGE_KOREAN, "스텝", "다음 스텝", "스텝 5 (1/3)", "스텝 10 (2/3)", "post_pane_ko.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        PST.Step.Current = 3;
        PST.Variable = 62;
        hooks_.Status_Texts.clear();
        Post_Pane& pane = Open_Pane();
        QTableWidget* list = pane.Steps();
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_EQ(list->horizontalHeaderItem(2)->text().toStdString(), c.step_heading);
        EXPECT_EQ(list->columnWidth(0), 0);
        EXPECT_EQ(pane.Button(5226)->toolTip().toStdString(), c.next_tip);
        EXPECT_EQ(pane.Tree()->topLevelItemCount(), 2); // "Deformation", "Clear state variables"
        EXPECT_EQ(list->item(1, 2)->text().toStdString(), "10");

        Click_Row(pane, 0);
        EXPECT_EQ(PST.Step.Current, 1);
        EXPECT_EQ(Model_Word_Low(PST.Variable), -62);
        ASSERT_FALSE(hooks_.Status_Texts.empty());
        EXPECT_EQ(hooks_.Status_Texts.back(), c.status_row_1);
        // The current row stands out: its step cell is no longer the stage's colour.
        const QColor stage_colour = list->item(1, 2)->background().color();
        EXPECT_EQ(stage_colour, QColor(255, 255, 230));
        EXPECT_NE(list->item(0, 2)->background().color(), stage_colour);

        list->setFocus();
        QTest::keyClick(list, Qt::Key_PageDown);
        EXPECT_EQ(PST.Step.Current, 2);
        EXPECT_EQ(hooks_.Status_Texts.back(), c.status_row_2);
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_NE(list->item(1, 2)->background().color(), stage_colour);
        // A stage 2 row is coloured apart from stage 1.
        EXPECT_EQ(list->item(2, 2)->background().color(), QColor(230, 230, 255));
        shots::Save_Shot(*Frame(), c.shot);

        // The toolbar's last step.
        pane.Button(5227)->trigger();
        EXPECT_EQ(PST.Step.Current, 3);
        EXPECT_EQ(PST.Play.State & 0xFFFF, 6);
        Pane_Destroy(WINDOW_POSTPROCESSING);
        QCoreApplication::processEvents();
    }
}

TEST_F(Post_Pane_Display, TheSplitStateDecidesTheTreesHeight) {
    Post_Pane& pane = Open_Pane();
    PST.Layout.Show_State = 3;
    pane.Relayout();
    EXPECT_EQ(pane.Splitter()->sizes().front(), 0);
    PST.Layout.Show_State = 6;
    pane.Relayout();
    EXPECT_EQ(pane.Splitter()->sizes().front(), pane.Splitter()->height() - 32);
    PST.Layout.Show_State = 9;
    PST.Layout.Split = 150;
    pane.Relayout();
    EXPECT_EQ(pane.Splitter()->sizes().front(), 148);
    EXPECT_EQ(PST.Layout.Show_State, 1);
}

TEST_F(Post_Pane_Display, TheStepDroppedOnTheWorkspaceAddsItsBodiesAndElsewhereNothing) {
    Post_Pane& pane = Open_Pane();
    ASSERT_TRUE(Pane_Create(WINDOW_WORKSPACE));
    Pane_Show(WINDOW_WORKSPACE, true);
    QCoreApplication::processEvents();
    Workspace_List_View* view = Workspace_Pane_View();
    ASSERT_NE(view, nullptr);

    // Onto empty frame area: nothing is added, the lists are emptied.
    std::unique_ptr<QMimeData> data = pane.Begin_Step_Drag();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(PST.Extract.nItem, 1);
    EXPECT_EQ(PST.Extract.Name(1).View(), "Workpiece_1_step_15");
    pane.End_Step_Drag(false);
    EXPECT_EQ(WSP.nModel, 0);
    EXPECT_EQ(PST.Extract.nItem, 0);

    // Onto the workspace list: the step's workpiece becomes a model named after it.
    data = pane.Begin_Step_Drag();
    ASSERT_NE(data, nullptr);
    const QPoint at = view->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    pane.End_Step_Drag(true);
    ASSERT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP.Model(1).Name.View(), "Workpiece_1_step_15");
    EXPECT_EQ(PST.Extract.nItem, 0);
    // A 2-D step dropped elsewhere gives back the bodies loaded for it.
    PST.Kind = Model_Word(2, 0);
    Model_Array_Resize(SRF.WPCS, SRF.nWPCS, 1);
    data = pane.Begin_Step_Drag();
    ASSERT_NE(data, nullptr);
    pane.End_Step_Drag(false);
    EXPECT_EQ(SRF.nWPCS, 0);
    EXPECT_EQ(WSP.nModel, 1);
    // Data of another kind is not taken by the workspace list.
    QMimeData other;
    other.setData("text/plain", "x");
    QDragEnterEvent stranger(at, Qt::CopyAction, &other, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &stranger);
    EXPECT_FALSE(stranger.isAccepted());
}

} // namespace
