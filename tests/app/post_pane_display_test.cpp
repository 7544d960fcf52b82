// The post-processing pane in the frame as a new user meets it, in English and Korean: a click on a
// step row and Page Down show steps, forward play runs on under the idle timer to the last step and
// a backward play with repeat until Esc, the toolbar's tips and the step list's headings speak the
// language, the stage and blow columns, the row colours follow stage and blow, the right-click
// menus of the tree and of the step list, and the shown step dragged onto the workspace list adds its
// bodies (a 2-D result's flat bodies read from its file), onto empty frame area nothing; a 2-D forming
// result's whole variable tree, and a chosen variable drawn in the post-processing window.
#include "frame_fixture.h"
#include "tests/drag_cursor_probe.h"

#include "../q2dsrf_import_steps.h"
#include "../shots.h"
#include "../ui/popup_test_helpers.h"
#include "../window_body_rect.h"
#include "app/document_windows.h"
#include "app/frame_layout.h"
#include "app/message_loop.h"
#include "app/open_dialogs.h"
#include "app/post_pane_install.h"
#include "app/program_wiring.h"
#include "gl/model_faces.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"
#include "post/post_play.h"
#include "post/q2dsrf_records.h"
#include "ui/post_view/post_pane.h"
#include "ui/tree/project_pane.h"
#include "ui/workspace/workspace_pane.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
        // The steps here are hand-made, with no file behind them: no refresh an earlier test left
        // installed may read them away.
        saved_services_ = Set_Post_Service_Hooks({});
        Init_Module_PST(0);
        Init_Module_WSP(0);
        Init_Module_SRF(0);
        // A 3-D workspace takes the 3-D step's bodies, whatever kind an earlier test left.
        WSP.Info.Type = 3;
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
        Set_Post_Service_Hooks(saved_services_);
        if (!result_path_.empty()) {
            Q2DSRF_Clear_State(Q2DSRF_Reader());
            PRJ.Info.Type = type_before_;
            std::filesystem::remove(result_path_);
        }
        if (wired_) Hook_Registrations_Empty(); // a test that installed the program's wiring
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

    // What a popup showed: each item's text ("-" for a separator), a checked one ending in " [x]".
    struct Popup_Seen {
        std::vector<std::string> Texts;
    };
    // Right-clicks `widget` (the window system's context-menu event at its centre), and once the popup
    // is up reads it and chooses its action `index` (counting separators; negative: Esc).
    static Popup_Seen Right_Click_Choose(QWidget* widget, int index) {
        auto seen = std::make_shared<Popup_Seen>();
        Choose_Popup_Action_Later(index, [seen](const QMenu& menu) {
            for (const QAction* a : menu.actions())
                seen->Texts.push_back(
                    a->isSeparator() ? "-" : a->text().toStdString() + (a->isChecked() ? " [x]" : ""));
        });
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        // The popup runs its own loop inside the event; a popup queued from it opens here.
        QCoreApplication::processEvents();
        return *seen;
    }
    // Writes `file` as a temporary 2-D result named after `tag` and opens it as the program opens a
    // file, with the program's wiring installed; the file goes and the project type is put back at
    // the end of the test.
    void Open_2D_Result(const Q2D_Test_File& file, const char* tag) {
        result_path_ = (std::filesystem::temp_directory_path() /
                        ("post_pane_" + std::string(tag) + "_" + std::to_string(::getpid()) + ".q2dsrf"))
                           .string();
        ASSERT_TRUE(Q2D_Write_Test_File(result_path_, file));
        type_before_ = PRJ.Info.Type;
        PRJ.Info.Type = 0;
        Program_Window_Wiring_Install();
        wired_ = true;
        Make_Frame().resize(1000, 700);
        Open_Named_File(result_path_);
        ASSERT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    }

    Post_Service_Hooks saved_services_;
    bool wired_ = false;
    std::string result_path_;
    std::int32_t type_before_ = 0;

    // The expanded state of the tree's headings, top to bottom.
    static std::vector<bool> Headings_Open(const Post_Pane& pane) {
        std::vector<bool> open;
        for (int k = 0; k < pane.Tree()->topLevelItemCount(); ++k)
            open.push_back(pane.Tree()->topLevelItem(k)->isExpanded());
        return open;
    }
};

TEST_F(Post_Pane_Display, TheTreeMenuCollapsesExpandsAndRestoresTheDefaultView) {
    const struct {
        std::int32_t Language;
        std::vector<std::string> Texts;
    } cases[] = {
        {LANGUAGE_ENGLISH, {"&Collapse All", "&Expand All", "-", "Defa&ult"}},
        {LANGUAGE_KOREAN, {"모두 닫기(&C)", "모두 늘이기(&E)", "-", "기본 설정(&D)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        Post_Pane& pane = Open_Pane();
        QWidget* tree = pane.Tree()->viewport();
        // The default view of the 3-D forming tree: clearing, porous, temperature, microstructure,
        // torque and analysis information closed.
        const std::vector<bool> default_view{false, true, true, false, false, false,
                                             true,  true, true, false, false};
        EXPECT_EQ(Headings_Open(pane), default_view);
        EXPECT_EQ(Right_Click_Choose(tree, 0).Texts, c.Texts); // "&Collapse All"
        EXPECT_EQ(Headings_Open(pane), std::vector<bool>(11, false));
        Right_Click_Choose(tree, 1); // "&Expand All"
        EXPECT_EQ(Headings_Open(pane), std::vector<bool>(11, true));
        Right_Click_Choose(tree, 3); // "Defa&ult"
        EXPECT_EQ(Headings_Open(pane), default_view);
        Right_Click_Choose(tree, -1); // dismissed: nothing changes
        EXPECT_EQ(Headings_Open(pane), default_view);
        Pane_Destroy(WINDOW_POSTPROCESSING);
        QCoreApplication::processEvents();
    }
}

TEST_F(Post_Pane_Display, ThePlayMenuPlaysStepsAndTogglesRepeatInEnglishAndKorean) {
    const struct {
        std::int32_t Language;
        std::vector<std::string> Texts;
        const char* Repeat_Checked;
        const char* Repeat_Tip;
        const char* Esc_Hint;
    } cases[] = {
        {LANGUAGE_ENGLISH,
         {"&Update...", "-", "&First Step", "&Previous Step", "&Backward Play", "&Stop", "&Forward Play",
          "&Next Step", "&Last Step", "-", "&Repeat"},
         "&Repeat [x]",
         "Repeat: On",
         "Press ESC to Stop"},
        {LANGUAGE_KOREAN,
         {"업데이트(&U)...", "-", "처음 스텝(&F)", "이전 스텝(&P)", "역재생(&B)", "정지(&S)", "재생(&F)",
          "다음 스텝(&N)", "마지막 스텝(&L)", "-", "반복(&R)"},
         "반복(&R) [x]",
         "반복: 켜기",
         "ESC 키를 누르면 정지합니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        PST.Step.Current = 1;
        PST.Play.State = 0;
        Post_Pane& pane = Open_Pane();
        QWidget* list = pane.Steps()->viewport();
        QAction* repeat = pane.Button(5228);
        const QImage repeat_off = repeat->icon().pixmap(16, 16).toImage();

        // "&Forward Play": the hint first, then the play runs one step and stays on.
        hooks_.Status_Texts.clear();
        EXPECT_EQ(Right_Click_Choose(list, 6).Texts, c.Texts);
        ASSERT_FALSE(hooks_.Status_Texts.empty());
        EXPECT_EQ(hooks_.Status_Texts.front(), c.Esc_Hint);
        EXPECT_EQ(PST.Play.State & 0xFFFF, 4);
        EXPECT_EQ(PST.Step.Current, 2);
        EXPECT_EQ(pane.Steps()->currentRow(), 1);
        // "&Stop" ends it, with no hint.
        hooks_.Status_Texts.clear();
        Right_Click_Choose(list, 5);
        EXPECT_EQ(PST.Play.State & 0xFFFF, 0);
        EXPECT_TRUE(hooks_.Status_Texts.empty());

        // "&Repeat" turns repeat on: the button shows the other picture and its tip, and the menu
        // shows the item checked; chosen again it turns repeat off and the picture back.
        Right_Click_Choose(list, 10);
        EXPECT_EQ((PST.Play.State >> 16) & 0xFFFF, 1);
        EXPECT_NE(repeat->icon().pixmap(16, 16).toImage(), repeat_off);
        EXPECT_EQ(repeat->toolTip().toStdString(), c.Repeat_Tip);
        EXPECT_EQ(Right_Click_Choose(list, 10).Texts.back(), c.Repeat_Checked);
        EXPECT_EQ((PST.Play.State >> 16) & 0xFFFF, 0);
        EXPECT_EQ(repeat->icon().pixmap(16, 16).toImage(), repeat_off);

        // The toolbar's right click gives the play menu too; dismissed, it does nothing.
        EXPECT_EQ(Right_Click_Choose(pane.Toolbar(), -1).Texts, c.Texts);
        EXPECT_EQ(PST.Step.Current, 2);

        Pane_Destroy(WINDOW_POSTPROCESSING);
        QCoreApplication::processEvents();
    }
}

// Every language draws every item of both menus with real glyphs; language 1 has no items, and a
// right click then opens nothing.
TEST_F(Post_Pane_Display, TheMenusAreDrawnInEveryLanguageAndLanguageOneOpensNone) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Expect_Popup_Drawn(*Post_Pane::Tree_Popup_Build(), QString("post_tree_popup_%1").arg(l.Tag));
        Expect_Popup_Drawn(*Post_Pane::Play_Popup_Build(), QString("post_play_popup_%1").arg(l.Tag));
    }
    Language_Index = 1;
    Post_Pane& pane = Open_Pane();
    EXPECT_TRUE(Post_Pane::Play_Popup_Build()->actions().isEmpty());
    EXPECT_TRUE(Right_Click_Choose(pane.Steps()->viewport(), 0).Texts.empty());
    EXPECT_TRUE(Right_Click_Choose(pane.Tree()->viewport(), 0).Texts.empty());
    EXPECT_EQ(PST.Step.Current, 3);
}

TEST_F(Post_Pane_Display, ARowClickAndPageDownShowStepsInEnglishAndKorean) {
    struct Case {
        std::int32_t language;
        const char* step_heading;
        const char* next_tip;
        const char* shot;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Step", "Next Step", "post_pane_en.png"},
        {LANGUAGE_KOREAN, "스텝", "다음 스텝", "post_pane_ko.png"},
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
        EXPECT_EQ(pane.Tree()->topLevelItemCount(), 11); // the groups of the 3-D forming tree
        EXPECT_EQ(list->item(1, 2)->text().toStdString(), "10");

        Click_Row(pane, 0);
        EXPECT_EQ(PST.Step.Current, 1);
        EXPECT_EQ(Model_Word_Low(PST.Variable), -62);
        EXPECT_EQ(list->currentRow(), 0);
        // The current row stands out: its step cell is no longer the stage's colour.
        const QColor stage_colour = list->item(1, 2)->background().color();
        EXPECT_EQ(stage_colour, QColor(255, 255, 230));
        EXPECT_NE(list->item(0, 2)->background().color(), stage_colour);

        list->setFocus();
        QTest::keyClick(list, Qt::Key_PageDown);
        EXPECT_EQ(PST.Step.Current, 2);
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

// A result shown with no variable chosen opens with "None" highlighted, its group open: a click on
// the highlighted item chooses it, a second click asks for nothing more.
TEST_F(Post_Pane_Display, AClickOnTheHighlightedItemOfNoVariableChoosesIt) {
    PST.Variable = 0;
    Post_Pane& pane = Open_Pane();
    QTreeWidgetItem* current = pane.Tree()->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(0).toStdString(), "None");
    ASSERT_NE(current->parent(), nullptr);
    EXPECT_TRUE(current->parent()->isExpanded());
    EXPECT_EQ(PST.Variable, 0);
    const QRect row = pane.Tree()->visualItemRect(current);
    ASSERT_FALSE(row.isEmpty());
    QTest::mouseClick(pane.Tree()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(PST.Variable, 5);
    EXPECT_EQ(pane.Tree()->currentItem(), current);
    PST.Variable_Previous = 7;
    QTest::mouseClick(pane.Tree()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(PST.Variable, 5);
    EXPECT_EQ(PST.Variable_Previous, 7); // no second choice
}

TEST_F(Post_Pane_Display, PlayingRunsUnderTheIdleTimerAndEscStopsItInEnglishAndKorean) {
    struct Case {
        std::int32_t language;
        const char* forward_tip;
        const char* blow_heading;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Forward Play", "Blow"},
        {LANGUAGE_KOREAN, "재생", "타격"},
    };
    // The program's play acts: the idle timer's steps mark the list's row through them.
    Post_Pane_Sinks_Install();
    wired_ = true;
    Message_Loop_Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        PST.Step.Current = 1;
        PST.Play.State = 0;
        PST.JVERSION = 18; // a result with blows
        Post_Pane& pane = Open_Pane();
        QTableWidget* list = pane.Steps();
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_EQ(pane.Button(5225)->toolTip().toStdString(), c.forward_tip);
        EXPECT_EQ(list->horizontalHeaderItem(4)->text().toStdString(), c.blow_heading);
        EXPECT_EQ(list->item(1, 4)->text().toStdString(), "2");
        EXPECT_EQ(list->item(2, 3)->text().toStdString(), "2"); // the stage number

        // Forward play: one step at once, the rest by the timer, then it stops at the last step.
        pane.Button(5225)->trigger();
        EXPECT_EQ(PST.Step.Current, 2);
        EXPECT_EQ(Pst_Play_Mode(), 4);
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_TRUE(QTest::qWaitFor([] { return Pst_Play_Mode() == 0; }, 3000));
        EXPECT_EQ(PST.Step.Current, 3);
        EXPECT_EQ(list->currentRow(), 2);

        // Repeat on, backward play: it wraps round until Esc stops it, repeat kept.
        pane.Button(5228)->trigger();
        pane.Button(5223)->trigger();
        EXPECT_EQ(PST.Step.Current, 2);
        EXPECT_TRUE(QTest::qWaitFor([] { return PST.Step.Current == 3; }, 3000)); // 2, 1, then 3
        EXPECT_EQ(Pst_Play_Mode(), 3);
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_EQ(Pst_Play_Mode(), 0);
        EXPECT_TRUE(Pst_Play_Repeat_On());
        const std::int32_t stopped_at = PST.Step.Current;
        QTest::qWait(3 * IDLE_INTERVAL_MS);
        EXPECT_EQ(PST.Step.Current, stopped_at);
        EXPECT_EQ(list->currentRow(), stopped_at - 1);
        shots::Save_Shot(*Frame(), c.language == LANGUAGE_KOREAN ? "post_play_ko.png" : "post_play_en.png");

        Pane_Destroy(WINDOW_POSTPROCESSING);
        QCoreApplication::processEvents();
    }
    Message_Loop_Stop();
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

// The shown step dragged with the mouse shows the hand cursor, pointing with its fingertip, until the
// drag ends.
TEST_F(Post_Pane_Display, ADragOfTheShownStepShowsTheHandCursor) {
    Post_Pane& pane = Open_Pane();
    QTableWidget* list = pane.Steps();
    ASSERT_GE(list->currentRow(), 0);
    const QPoint at = list->visualItemRect(list->item(list->currentRow(), 2)).center();
    const Drag_Cursor_Seen seen = Drag_Cursor_Probe(list->viewport(), at, {at + QPoint(40, 30)});
    EXPECT_TRUE(seen.Started);
    EXPECT_TRUE(seen.Hand);
    EXPECT_TRUE(seen.Tip_At_Point);
    EXPECT_TRUE(seen.Restored);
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
    // A 2-D step whose result file is not there has nothing to carry: no drag, nothing stale left.
    PST.Kind = Model_Word(2, 0);
    Model_Array_Resize(SRF.WPCS, SRF.nWPCS, 1);
    EXPECT_EQ(pane.Begin_Step_Drag(), nullptr);
    EXPECT_EQ(SRF.nWPCS, 0);
    EXPECT_EQ(PST.Extract.nItem, 0);
    EXPECT_EQ(WSP.nModel, 1);
    // Data of another kind is not taken by the workspace list.
    QMimeData other;
    other.setData("text/plain", "x");
    QDragEnterEvent stranger(at, Qt::CopyAction, &other, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &stranger);
    EXPECT_FALSE(stranger.isAccepted());
}

// A 2-D result opened as the program opens it: the step the user shows is dragged, its workpiece
// loop and dies read from the file as flat profile models; dropped on the workspace list they become
// models, dropped elsewhere nothing stays behind. Over the project tree the item under the cursor is
// selected, and its empty area takes nothing.
TEST_F(Post_Pane_Display, AShown2DStepDraggedOntoTheWorkspaceAddsItsFlatBodies) {
    ASSERT_NO_FATAL_FAILURE(Open_2D_Result(Import2D_Three_Steps(), "drag"));
    Post_Pane* pane = Post_Pane_Current();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->Steps()->rowCount(), 3);
    EXPECT_EQ(PST.Step.Current, 3);
    ASSERT_TRUE(Pane_Create(WINDOW_WORKSPACE));
    Pane_Show(WINDOW_WORKSPACE, true);
    QCoreApplication::processEvents();
    Workspace_List_View* view = Workspace_Pane_View();
    ASSERT_NE(view, nullptr);

    // The user shows step 1 (number 10) and drags it onto the workspace list.
    Click_Row(*pane, 0);
    ASSERT_EQ(PST.Step.Current, 1);
    std::unique_ptr<QMimeData> data = pane->Begin_Step_Drag();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(PST.Extract.nItem, 3);
    EXPECT_EQ(PST.Extract.Name(1).View(), "Workpiece_1_step_10");
    EXPECT_EQ(PST.Extract.Name(2).View(), "Upper_Die_1_step_10");
    EXPECT_EQ(PST.Extract.Name(3).View(), "Lower_Die_1_step_10");
    // The picture under the cursor lists the three bodies, each behind its project-tree picture:
    // the workpiece's blue box, the upper die's red one, the lower die's green one, then the name.
    {
        const QFontMetrics metrics = pane->Steps()->fontMetrics();
        const QImage picture = Step_Drag_Picture(metrics).toImage();
        const int line = std::max(metrics.height() + 2, 18);
        ASSERT_EQ(picture.size(), QSize(200, 3 * line + 2));
        const std::function<bool(QColor)> hue[3] = {
            [](QColor c) { return c.blue() > c.red() + 60; },
            [](QColor c) { return c.red() > c.blue() + 60; },
            [](QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }};
        for (int row = 0; row < 3; ++row) {
            int coloured = 0, text = 0;
            for (int y = 1 + row * line; y < 1 + (row + 1) * line; ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    if (x < 20 && hue[row](c)) ++coloured;
                    if (x >= 22 && c.lightness() < 100) ++text;
                }
            EXPECT_GT(coloured, 40) << "row " << row << ": its body's picture";
            EXPECT_GT(text, 20) << "row " << row << ": its name";
        }
        shots::Save_Picture(Step_Drag_Picture(metrics), "post_step_drag_picture");
    }
    const QPoint at = view->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    pane->End_Step_Drag(true);
    ASSERT_EQ(WSP.nModel, 3);
    const Model& workpiece = WSP.Model(1);
    EXPECT_EQ(workpiece.Name.View(), "Workpiece_1_step_10");
    EXPECT_EQ(workpiece.Dim, 2);
    // Step 1's loop of eight corners, 2 wide (the newest step's is 6 wide).
    ASSERT_EQ(workpiece.Line.nLine, 8);
    EXPECT_DOUBLE_EQ(workpiece.Line.Line_Val(10), 2.0);
    EXPECT_EQ(WSP.Model(2).Name.View(), "Upper_Die_1_step_10");
    EXPECT_DOUBLE_EQ(WSP.Model(2).Line.Line_Val(1), 1.0); // step 1's die, shifted by 1
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE + SRF.nLDIE, 0);

    // Over the project tree the item under the cursor becomes the selected one; its empty area
    // takes nothing, and the cancelled drag leaves nothing in SRF.
    ASSERT_TRUE(Pane_Create(WINDOW_PROJECT));
    Pane_Show(WINDOW_PROJECT, true);
    QCoreApplication::processEvents();
    Project_Tree_View* tree = Project_Pane_View();
    ASSERT_NE(tree, nullptr);
    const QModelIndex first = tree->model()->index(0, 0);
    ASSERT_TRUE(first.isValid());
    tree->setCurrentIndex(QModelIndex());
    Click_Row(*pane, 1);
    data = pane->Begin_Step_Drag();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(SRF.nWPCS, 1);
    const QPoint over = tree->visualRect(first).center();
    QDragEnterEvent tree_enter(over, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &tree_enter);
    QDragMoveEvent move(over, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &move);
    EXPECT_EQ(tree->currentIndex(), first);
    const QPoint empty(5, tree->viewport()->height() - 5);
    ASSERT_FALSE(tree->indexAt(empty).isValid());
    QDropEvent miss(QPointF(empty), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &miss);
    EXPECT_FALSE(miss.isAccepted() && miss.dropAction() == Qt::CopyAction);
    pane->End_Step_Drag(false);
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE + SRF.nLDIE, 0);
    EXPECT_EQ(WSP.nModel, 3);

    Pane_Destroy(WINDOW_PROJECT);
}

// A 2-D forming result opened through the program shows its whole variable tree, in English and, in
// a pane made again, in Korean: the eleven group headings in order, every row under its heading, the
// default groups open, the row of what the window shows current: "None" while the opening shows the
// mesh alone, "Effective strain" in the pane made again after it was chosen. Choosing "None" and
// then "Effective strain" changes the shown variable and the post-processing window's picture: the
// body's plain colour, then the legend's colours over the strain.
TEST_F(Post_Pane_Display, A2DFormingResultOffersItsWholeTreeAndShowsTheChosenVariable) {
    Q2D_Test_File file = Import2D_Three_Steps();
    for (Q2D_Test_Step& st : file.Steps) {
        st.N_Sections[18] = {0.0, 0.5, 1.0, 0.0, 0.5, 1.0, 0.0, 0.5, 1.0}; // effective strain along x
        // The run's strain range 0 to 1, which the strain's legend shows by default.
        st.Ranges.assign(60, 0.0);
        st.Ranges[1] = 1.0;
    }
    ASSERT_NO_FATAL_FAILURE(Open_2D_Result(file, "tree"));
    ASSERT_EQ(Model_Word_Low(PST.Kind), 2);
    EXPECT_EQ(PST.Variable, 5); // the open shows the mesh alone
    std::int32_t view_id = 0;
    for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
        if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) view_id = i;
    Document_Window* window = view_id > 0 ? Document_Window_Of(view_id) : nullptr;
    ASSERT_NE(window, nullptr);
    // The legend of the strain's range 0 to 1 on map 1, as the legend class gives it.
    const std::uint8_t map_before = Color_Map_Current;
    Color_Set_Defaults(0);
    Color_Map_Current = 1;
    Color_Map[1].Stop[1] = 0.0;
    Color_Map[1].Stop[Color_Map[1].nStop] = 1.0;
    Color_Set_Defaults(2);

    // The colours inside the workpiece's rectangle on the window (its nodes taken through the view),
    // two pixels in from its outline, so that neither the legend nor the background counts.
    const auto picture_colours = [window, view_id](const QString& name) {
        QCoreApplication::processEvents();
        const QImage image = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        shots::Save_Picture(QPixmap::fromImage(image), name);
        const QRect body = Window_Body_Rect(MDI.MDI_Table(view_id), PST.WPCS(1), image);
        EXPECT_GE(body.width(), 100) << "the body's rectangle on the window";
        EXPECT_GE(body.height(), 50) << "the body's rectangle on the window";
        std::set<QRgb> colours;
        for (int y = body.top(); y <= body.bottom(); ++y)
            for (int x = body.left(); x <= body.right(); ++x) colours.insert(image.pixel(x, y));
        return colours;
    };

    const struct {
        std::int32_t Language;
        std::vector<std::string> Headings;
        const char* None;
        const char* Force_Stress;
        const char* Effective_Strain;
    } cases[] = {
        {LANGUAGE_ENGLISH,
         {"Clear state variables", "Strain / Strain rate", "Stress / Pressure", "Porous", "Temperature",
          "Microstructure", "Deformation", "Die / Boundary", "Load vs. stroke", "Torque / Power / Energy",
          "FEA Information"},
         "None",
         "Force / Stress",
         "Effective strain"},
        {LANGUAGE_JAPANESE,
         {"現在のステップ内容をクリア", "ひずみ / ひずみ速度", "応力 / 圧力", "Porous", "温度", "微細構造",
          "変形", "金型 / 境界", "荷重 vs. ストローク", "トルク / パワー / エネルギー", "FEA 情報"},
         "なし",
         "力 / 応力",
         "相当塑性ひずみ"},
        {LANGUAGE_KOREAN,
         {"등고선 지우기", "변형률 / 변형률속도", "응력 / 압력", "다공질", "온도", "미세구조", "변형",
          "금형 / 경계", "하중 vs. 스트로크", "토크 / 파워 / 에너지", "FEA 정보"},
         "없음",
         "힘 / 응력",
         "유효변형률"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        if (c.Language != LANGUAGE_ENGLISH) {
            // The pane made again builds its tree in the language now in force.
            Pane_Destroy(WINDOW_POSTPROCESSING);
            QCoreApplication::processEvents();
            Language_Index = c.Language;
            ASSERT_TRUE(Pane_Create(WINDOW_POSTPROCESSING));
            Pane_Show(WINDOW_POSTPROCESSING, true);
            QCoreApplication::processEvents();
        }
        Post_Pane* pane = Post_Pane_Current();
        ASSERT_NE(pane, nullptr);
        QTreeWidget* tree = pane->Tree();

        std::vector<std::string> headings;
        for (int k = 0; k < tree->topLevelItemCount(); ++k)
            headings.push_back(tree->topLevelItem(k)->text(0).toStdString());
        EXPECT_EQ(headings, c.Headings);
        // Under "Die / Boundary" its inner heading stands before the variables listed ahead of it.
        ASSERT_GE(tree->topLevelItem(7)->childCount(), 1);
        EXPECT_EQ(tree->topLevelItem(7)->child(0)->text(0).toStdString(), c.Force_Stress);
        // The clearing group is open only after the opening, to show its highlighted "None".
        const bool opened = c.Language == LANGUAGE_ENGLISH;
        EXPECT_EQ(Headings_Open(*pane), (std::vector<bool>{opened, true, true, false, false, false, true,
                                                           true, true, false, false}));
        // Every row once, under the row it names as its parent, with its text in the language.
        std::vector<int> seen(72, 0);
        QTreeWidgetItem* strain = nullptr;
        QTreeWidgetItem* none = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const int row = (*it)->data(0, Qt::UserRole).toInt() + 1;
            ASSERT_TRUE(row >= 1 && row <= 71) << row;
            ++seen[static_cast<std::size_t>(row)];
            const QTreeWidgetItem* parent = (*it)->parent();
            EXPECT_EQ(parent ? parent->data(0, Qt::UserRole).toInt() + 1 : 0, PST.Tree.Parent(row)) << row;
            EXPECT_EQ((*it)->text(0).toStdString(), PST.Tree.Name(row).View()) << row;
            if (row == 15) strain = *it;
            if (row == 2) none = *it;
        }
        EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), 71);
        ASSERT_NE(strain, nullptr);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(strain->text(0).toStdString(), c.Effective_Strain);
        EXPECT_EQ(none->text(0).toStdString(), c.None);
        EXPECT_EQ(tree->currentItem(), opened ? none : strain);

        const auto choose = [tree](QTreeWidgetItem* item) {
            if (item->parent()) item->parent()->setExpanded(true);
            tree->scrollToItem(item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        };
        choose(none);
        EXPECT_EQ(PST.Variable, 5);
        const std::set<QRgb> plain = picture_colours(QString("post_tree_2d_none_%1").arg(c.Language));
        choose(strain);
        EXPECT_EQ(tree->currentItem(), strain);
        EXPECT_EQ(PST.Variable, 40);
        EXPECT_EQ(PST.Variable_Previous, 5);
        // The legend takes the run's range of the strain.
        EXPECT_EQ(Color_Map_Current, 1);
        EXPECT_DOUBLE_EQ(Color_Map[1].Stop[1], 0.0);
        EXPECT_DOUBLE_EQ(Color_Map[1].Stop[Color_Map[1].nStop], 1.0);
        const std::set<QRgb> shown = picture_colours(QString("post_tree_2d_strain_%1").arg(c.Language));
        shots::Save_Shot(*pane, QString("post_tree_2d_pane_%1").arg(c.Language));
        // The body's faces spread the strain over many colours the plain body does not have.
        std::size_t new_colours = 0;
        for (QRgb rgb : shown) new_colours += plain.count(rgb) == 0 ? 1 : 0;
        EXPECT_GE(new_colours, 20u) << plain.size() << " plain, " << shown.size() << " shown";
    }
    Color_Set_Defaults(0);
    Color_Map_Current = map_before;
}

} // namespace
