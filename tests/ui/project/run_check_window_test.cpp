// The "Check Simulation Data" dialog as the user drives it: opened from the project root's popup and
// the shortcut toolbar (one dialog, brought back when open), Check listing a project's errors and
// warnings with the first problem current, the list keys through the message loop, Esc and the other
// modeless dialogs closing it, and Run handing over to the job starter. With QUELM_SCREENSHOTS set to
// a folder the checked dialog is saved there in English, Korean, Japanese and Chinese.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"
#include "tests/ui/language_cases.h"

#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "app/tree_window_sinks.h"
#include "model/module_init.h"
#include "model/project/job_run.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/tree_commands.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"
#include "ui/project/run_check_window.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using project_3d_fixture::Add;

constexpr std::int32_t TOOLBAR_IMAGE_CHECK = 71; // the simulation button set to "Simulation: Check"

// Every test here works on the same program globals: the PRJ records, the CHK state,
// Language_Index and the installed hooks. The fixture empties them before and after each test, so
// the order in which tests run does not matter. The helpers drive the dialog through the popup
// command, real mouse events and the key routing, and they rely on the wiring that SetUp installs.
class Check_Window_Test : public ::testing::Test {
protected:
    // The application object comes first because Qt cannot build a widget without one. The wiring
    // has to be installed again for each test, since TearDown takes the check dialog's sinks away.
    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        CHK_Reset(CHK);
        Language_Index = LANGUAGE_ENGLISH;
        Program_Window_Wiring_Install();
    }
    // The dialog goes first, while the hooks and records it was opened with still stand; only then
    // are those cleared.
    void TearDown() override {
        // A failed ASSERT leaves a test early with its dialog still open, so the closing cannot be
        // left to the test bodies.
        if (Run_Check_Window* d = Run_Check_Window_Current()) d->close();
        Close_Deferred();
        // The hook set by the run test captures that test's locals by reference. They are gone by
        // now, so the hook must not outlive the test.
        JOB_Set_Run_Simulation_Hook(nullptr);
        PRJ_Set_Check_Dialog_Sink(nullptr);
        Run_Check_Window_Set_Open_Sink(nullptr);
        CHK_Reset(CHK);
        Init_Module_PRJ(0);
        Language_Index = LANGUAGE_ENGLISH;
    }

    // Qt carries out deleteLater only when control returns to an event loop, and a test body has
    // none running. Sending the posted DeferredDelete events by hand destroys closed dialogs at a
    // known point. Pointers to such a dialog must not be used after this call.
    static void Close_Deferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // One 3-D stage: a workpiece group without a model, dies with models but no press or friction.
    static void Project_With_Problems() {
        // Add returns the index of the new item, which the next call takes as its parent. The
        // nested calls therefore build root, process and stage as a chain, and stage becomes the
        // parent of the three groups below.
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t stage = Add(Add(root, PRJ_ITEM_PROCESS, 1), PRJ_ITEM_STAGE, 1);
        // Unlike the two dies, this group gets no child. That is the single workpiece error the
        // tests look for in row 1 of the list.
        Add(stage, PRJ_ITEM_WORKPIECE, 0);
        Add(Add(stage, PRJ_ITEM_UPPER_DIE, 0), PRJ_ITEM_UDIE_MODEL, 1);
        Add(Add(stage, PRJ_ITEM_LOWER_DIE, 0), PRJ_ITEM_LDIE_MODEL, 2);
        PRJ.Info.Type = 3;
        PRJ.Info.Problem = 1;
        PRJ.Process.First_Step = 1;
        PRJ.Process.Last_Step = 100;
    }

    // Returns the dialog that is current after the command, which is the existing one if it was
    // already open. ASSERT macros can only be used in functions returning void, so a missing
    // dialog is recorded with EXPECT and null is returned. Callers must therefore check the
    // pointer themselves before using it.
    static Run_Check_Window* Open_From_Root_Popup() {
        PRJ_Tree_Target root;
        std::int32_t scratch = -1;
        PRJ_Insert_Menu_Command(root, scratch, PRJ_CMD_CHECK_DATA, "PRJ");
        Run_Check_Window* d = Run_Check_Window_Current();
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }

    // A closed dialog stays among the top-level widgets until its deferred deletion is delivered,
    // so only visible ones are counted. Qt still reports a minimised window as visible.
    static int Open_Dialogs() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Run_Check_Window*>(w) && w->isVisible()) ++n;
        return n;
    }

    // QTableWidget gives null for a cell that was never set. Returning an empty text makes the
    // comparison fail with a readable message instead of crashing the test run.
    static std::string Cell_Text(QTableWidget* list, int row, int column) {
        const QTableWidgetItem* cell = list->item(row, column);
        return cell ? cell->text().toStdString() : std::string();
    }
    // Column 2 stands for the whole row, because the picture in column 1 is not coloured with it.
    // Without a background set, the role yields an invalid variant, which is what tells a plain
    // row from a highlighted one.
    static bool Highlighted(QTableWidget* list, int row) {
        const QTableWidgetItem* cell = list->item(row, 2);
        return cell && cell->data(Qt::BackgroundRole).isValid();
    }
    // A row past the end means a click on the empty area: with 8 rows, row 99 clicks 3 pixels
    // above the viewport's bottom edge. This works only while the rows do not fill the viewport.
    // The event goes to the viewport because that is the widget that receives a table's mouse
    // input.
    static void Click_Row(QTableWidget* list, int row) {
        const QPoint at = row < list->rowCount() ? list->visualRect(list->model()->index(row, 2)).center()
                                                 : QPoint(30, list->viewport()->height() - 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The focus widget is handed over as an argument, so the test decides where a key is aimed
    // without needing real keyboard focus. The result tells whether the loop took the key.
    static bool Route(int key, QWidget* focus) {
        Key_Message message;
        message.Key = key;
        return Message_Loop_Route_Key(message, focus);
    }
};

TEST_F(Check_Window_Test, RootPopupAndToolbarOpenOneDialogThatDoesNotCheckYet) {
    Run_Check_Window* d = Open_From_Root_Popup();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CHK.Opened, 1);
    EXPECT_EQ(d->windowTitle().toStdString(), "Check Simulation Data...");
    QTableWidget* items = d->Items();
    ASSERT_EQ(items->rowCount(), 8);
    // The project is still empty here, and no check has run, so zeros must show in every row
    // rather than blanks.
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(Cell_Text(items, r, 3), "0");
        EXPECT_EQ(Cell_Text(items, r, 4), "0");
        EXPECT_FALSE(Highlighted(items, r));
    }
    EXPECT_EQ(Cell_Text(items, 0, 2), "Process control...");
    EXPECT_EQ(Cell_Text(items, 7, 2), "Material data for heat transfer analysis...");
    // CHK numbers its items from 1 while the table counts rows from 0, so Item(1) belongs to row
    // 0. The same shift explains each "- 1" passed to Click_Row.
    EXPECT_EQ(CHK.Item(1).Status, CHK_STATUS_NOT_RUN);
    EXPECT_EQ(d->Lines()->rowCount(), 0);
    EXPECT_EQ(items->horizontalHeaderItem(2)->text().toStdString(), "List");
    EXPECT_EQ(d->Lines()->horizontalHeaderItem(2)->text().toStdString(), "Message");

    // Checked, minimised and opened again from the toolbar: the same dialog comes back unchanged.
    Project_With_Problems();
    QTest::mouseClick(d->Button(CHK_ID_CHECK), Qt::LeftButton);
    // The count is kept as text before minimising, to compare with what the dialog shows when it
    // returns. The last line of the test pins it to "1", so two empty cells could not pass as
    // unchanged.
    const std::string errors = Cell_Text(items, 1, 3);
    d->showMinimized();
    Toolbar_Show_Action(TOOLBAR_IMAGE_CHECK);
    EXPECT_EQ(Run_Check_Window_Current(), d);
    EXPECT_FALSE(d->isMinimized());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Open_Dialogs(), 1);
    EXPECT_EQ(Cell_Text(items, 1, 3), errors);
    EXPECT_EQ(errors, "1");
}

TEST_F(Check_Window_Test, CheckListsTheSeededErrorWithTheFirstProblemCurrent) {
    Project_With_Problems();
    Run_Check_Window* d = Open_From_Root_Popup();
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Button(CHK_ID_CHECK), Qt::LeftButton);
    QTableWidget* items = d->Items();
    QTableWidget* lines = d->Lines();
    // Process control in row 0 has no error, so the selection passes over it and lands on the
    // workpiece in row 1.
    EXPECT_EQ(CHK.ItemSel, CHK_ITEM_WORKPIECE);
    // With the focus in the list, the arrow keys can go on from the row that Check selected.
    EXPECT_EQ(d->focusWidget(), items);
    EXPECT_TRUE(Highlighted(items, 1));
    EXPECT_FALSE(items->item(1, 1)->data(Qt::BackgroundRole).isValid()) << "the picture keeps its colours";
    EXPECT_EQ(Cell_Text(items, 0, 3), "0");
    EXPECT_EQ(Cell_Text(items, 1, 3), "1");
    ASSERT_EQ(lines->rowCount(), 1);
    EXPECT_EQ(Cell_Text(lines, 0, 2), "The workpiece of 1st stage does not have geometry data.");

    // The press check lists its error before its warnings.
    Click_Row(items, CHK_ITEM_PRESS - 1);
    EXPECT_EQ(CHK.ItemSel, CHK_ITEM_PRESS);
    EXPECT_FALSE(Highlighted(items, 1));
    const CHK_Item& press = CHK.Item(CHK_ITEM_PRESS);
    // Both counts must be above zero, or the order of errors and warnings would not be tested at
    // all. The table then needs one line for each of them.
    ASSERT_GT(press.nError, 0);
    ASSERT_GT(press.nWarning, 0);
    ASSERT_EQ(lines->rowCount(), press.nError + press.nWarning);
    EXPECT_EQ(Cell_Text(lines, 0, 2), "The translation/rotational velocity has not been entered in stage1.");

    // Checking again gives the same rows, not doubled lines.
    const int shown = lines->rowCount();
    // Check makes the first problem current again, so the press row has to be clicked once more
    // before its lines are counted.
    QTest::mouseClick(d->Button(CHK_ID_CHECK), Qt::LeftButton);
    Click_Row(items, CHK_ITEM_PRESS - 1);
    EXPECT_EQ(lines->rowCount(), shown);

    // A click below the last item: no current item, the lines stay without a current line.
    Click_Row(items, 99);
    // Item numbers start at 1, which leaves 0 free to mean that no item is current. The lines of
    // the press check stay listed all the same.
    EXPECT_EQ(CHK.ItemSel, 0);
    EXPECT_EQ(lines->rowCount(), shown);
    for (int r = 0; r < 8; ++r) EXPECT_FALSE(Highlighted(items, r));
}

TEST_F(Check_Window_Test, ListKeysComeThroughTheMessageLoopAndEscCloses) {
    Project_With_Problems();
    Run_Check_Window* d = Open_From_Root_Popup();
    ASSERT_NE(d, nullptr);
    QTableWidget* items = d->Items();
    // Routing is tried before Check on purpose: the focus is right, but without a current row
    // there is nothing to move from.
    EXPECT_FALSE(Route(Qt::Key_Down, items)) << "no current row: the list keys are not taken";
    QTest::mouseClick(d->Button(CHK_ID_CHECK), Qt::LeftButton);
    ASSERT_EQ(CHK.ItemSel, CHK_ITEM_WORKPIECE);
    EXPECT_TRUE(Route(Qt::Key_Down, items));
    EXPECT_EQ(CHK.ItemSel, CHK_ITEM_DIES);
    EXPECT_TRUE(Highlighted(items, 2));
    EXPECT_FALSE(Highlighted(items, 1));
    EXPECT_TRUE(Route(Qt::Key_End, items));
    // ItemSel runs from 1 to 8, so End gives 8 and Home gives 1. Home also shows that the keys
    // reach items without a problem, which Check itself passes over.
    EXPECT_EQ(CHK.ItemSel, 8);
    EXPECT_TRUE(Route(Qt::Key_Home, items));
    EXPECT_EQ(CHK.ItemSel, 1);
    // A current row exists at this point, so the key is refused only because of where it is aimed.
    EXPECT_FALSE(Route(Qt::Key_Down, nullptr)) << "a key aimed elsewhere is not the dialog's";

    // The lines can be walked once one was clicked.
    Click_Row(items, CHK_ITEM_PRESS - 1);
    QTableWidget* lines = d->Lines();
    Click_Row(lines, 0);
    // ListSel counts from 1 as well: clicking row 0 gives 1, and Down gives 2. Walking the lines
    // must leave the current item alone.
    EXPECT_EQ(CHK.ListSel, 1);
    EXPECT_TRUE(Route(Qt::Key_Down, lines));
    EXPECT_EQ(CHK.ListSel, 2);
    EXPECT_EQ(CHK.ItemSel, CHK_ITEM_PRESS);

    // The key is aimed at a button, not at a list, because Esc has to work wherever the focus is
    // in the dialog.
    EXPECT_TRUE(Route(Qt::Key_Escape, d->Button(CHK_ID_RUN)));
    EXPECT_EQ(Run_Check_Window_Current(), nullptr);
    EXPECT_EQ(CHK.Opened, 0);
    EXPECT_EQ(CHK.nItem, 0);
    // The routes must let go of the dialog when it closes, otherwise later keys would still be
    // offered to it.
    EXPECT_TRUE(Key_Routes.Check_Data_Dialog.isNull());
    EXPECT_FALSE(Key_Routes.Check_Data_Key);
    Close_Deferred();
    EXPECT_EQ(Open_Dialogs(), 0);

    // Without the loop the dialog's own Esc closes it as well, before any check.
    d = Open_From_Root_Popup();
    ASSERT_NE(d, nullptr);
    // keyClick delivers the key straight to the widget and so bypasses Message_Loop_Route_Key.
    QTest::keyClick(d->Items(), Qt::Key_Escape);
    EXPECT_EQ(Run_Check_Window_Current(), nullptr);
}

TEST_F(Check_Window_Test, OtherModelessDialogsCommandClosesIt) {
    Run_Check_Window* d = Open_From_Root_Popup();
    ASSERT_NE(d, nullptr);
    Close_Modeless_Dialogs();
    EXPECT_EQ(Run_Check_Window_Current(), nullptr);
    EXPECT_EQ(CHK.Opened, 0);
}

TEST_F(Check_Window_Test, RunHandsOverToTheJobStarter) {
    Project_With_Problems();
    Run_Check_Window* d = Open_From_Root_Popup();
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Button(CHK_ID_CHECK), Qt::LeftButton);
    {
        // Without the job manager's run the user is told, and the dialog comes back as it was.
        JOB_Set_Run_Simulation_Hook(nullptr);
        // The recorder catches the message box so that the test can read its text. It lives only
        // inside this block.
        Scoped_Hook_Recorder recorder;
        QTest::mouseClick(d->Button(CHK_ID_RUN), Qt::LeftButton);
        // ASSERT is needed here, since the next line reads Boxes[0].
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Simulation: Run is not available in this version of the program.");
    }
    // The same pointer, selection and counts show that the dialog was hidden and shown again, not
    // rebuilt.
    EXPECT_EQ(Run_Check_Window_Current(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(CHK.ItemSel, CHK_ITEM_WORKPIECE);
    EXPECT_EQ(Cell_Text(d->Items(), 1, 3), "1");

    // Both outcomes must end with no dialog, but by different ways. With status 1 the starter
    // leaves the dialog open and Run has to close it; with status 2 the starter has already closed
    // it, and Run must cope with that on return.
    const struct {
        const char* Name;
        std::int32_t Status;
        bool Starter_Closes;
    } cases[] = {{"started here", 1, false}, {"handed to the online pane", 2, true}};
    for (const auto& c : cases) {
        // On the first pass this brings back the dialog left open above; on the second it opens a
        // new one, because the first run closed it.
        d = Open_From_Root_Popup();
        ASSERT_NE(d, nullptr) << c.Name;
        bool hidden_while_running = false;
        JOB_Set_Run_Simulation_Hook([&](Window_Key dialog, std::int32_t& status) {
            // The flag is set inside the hook because the dialog's state during the run cannot be
            // seen afterwards. It stays false if the hook is never called, so the one check covers
            // the call, the hiding and the window key passed.
            hidden_while_running = !d->isVisible() && dialog == reinterpret_cast<Window_Key>(d);
            if (c.Starter_Closes) d->close();
            status = c.Status;
        });
        QTest::mouseClick(d->Button(CHK_ID_RUN), Qt::LeftButton);
        EXPECT_TRUE(hidden_while_running) << c.Name;
        EXPECT_EQ(Run_Check_Window_Current(), nullptr) << c.Name;
        EXPECT_EQ(CHK.Opened, 0) << c.Name;
        // The old dialog is destroyed before the next pass opens another.
        Close_Deferred();
    }
}

// Caption, column titles and check names in English but in Korean, the buttons in English in every
// language, and the lines of the checks in each of the five languages (English for an unknown index).
TEST_F(Check_Window_Test, ShowsTextsInEveryLanguage) {
    // The language and shot fields are left 0 and empty in the list below, and Language_Cases
    // fills them in.
    struct Case {
        std::int32_t language;
        const char *caption, *error_title, *run, *item_2, *line, *press_line;
        std::string shot;
    };
    // The entries are told apart by position alone: English, simplified Chinese, traditional
    // Chinese, Japanese, Korean. Swapping two of them would pair texts with the wrong language.
    const auto cases =
        Language_Cases<Case>({0,
                              "Check Simulation Data...",
                              "Error",
                              "&Run",
                              "Workpiece geometry...",
                              "The workpiece of 1st stage does not have geometry data.",
                              "The translation/rotational velocity has not been entered in stage1.",
                              {}},
                             {0,
                              "Check Simulation Data...",
                              "Error",
                              "&Run",
                              "Workpiece geometry...",
                              "第1工步的工件没有几何数据。",
                              "第1工步未输入平移/旋转速度。",
                              {}},
                             {0,
                              "Check Simulation Data...",
                              "Error",
                              "&Run",
                              "Workpiece geometry...",
                              "第1工步的工件沒有幾何數據。",
                              "第1工步未輸入平移/旋轉速度。",
                              {}},
                             {0,
                              "Check Simulation Data...",
                              "Error",
                              "&Run",
                              "Workpiece geometry...",
                              "ステージ1の素材に形状データがありません。",
                              "ステージ1の並進/回転速度が入力されていません。",
                              {}},
                             {0,
                              "해석 데이터 체크...",
                              "에러",
                              "&Run",
                              "소재 형상...",
                              "1단 소재형상이 입력되지 않았습니다.",
                              "1단의 병진/회전 속도가 입력되지 않았습니다.",
                              {}},
                             "run_check_window");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the dialog opens, so that its texts are made in that language
        // from the start.
        Language_Index = c.language;
        Project_With_Problems();
        Run_Check_Window* d = Open_From_Root_Popup();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d->Items()->horizontalHeaderItem(3)->text().toStdString(), c.error_title);
        EXPECT_EQ(d->Button(CHK_ID_RUN)->text().toStdString(), c.run);
        QTest::mouseClick(d->Button(CHK_ID_CHECK), Qt::LeftButton);
        // Nothing has been clicked in the list yet, so these lines belong to the workpiece, the
        // item Check made current. The press line is read only after its row is clicked.
        EXPECT_EQ(Cell_Text(d->Lines(), 0, 2), c.line);
        EXPECT_EQ(Cell_Text(d->Items(), 1, 2), c.item_2);
        Click_Row(d->Items(), CHK_ITEM_PRESS - 1);
        EXPECT_EQ(Cell_Text(d->Lines(), 0, 2), c.press_line);
        Click_Row(d->Lines(), 1);
        // The wait lets Qt handle pending paint events before the picture is examined and saved.
        QTest::qWait(50);
        // Its caption, column titles and check names read in English in every language but Korean,
        // the buttons in every language; the lines in the language.
        QStringList kept = {"Check", "Run"};
        if (c.language != LANGUAGE_KOREAN)
            kept += kept_words::Own_English_Words(*d->Items(), kept_words::TEXTS) +
                    QStringList{"Simulation", "Data", "List", "Error", "Warning", "Message"};
        shots::Expect_Drawn_Translated(*d, c.shot, kept);
        // An open dialog would be brought back instead of a new one being built, and would carry
        // the last language's texts into the next pass.
        d->close();
        Close_Deferred();
    }
}

} // namespace
