// The press dialog driven as the user does: the kind selector shows its page and sets the kind, the
// motion table is edited in place with Add, Delete and the row limit, OK copies into the project's
// press and relabels its item while Cancel changes nothing, the workspace's dialog keeps the slave
// distance, and the slave's stroke-control nodes are picked through the node dialog and reach the
// project only through the reopened dialog's OK. Pictures of every kind page in English and Korean.
#include "ui/conditions/press_dialog.h"

#include "tests/model/tree_commands_fixture.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/on_modal.h"

#include "app/program_wiring.h"
#include "model/conditions/press_row_texts.h"
#include "model/module_init.h"
#include "model/records/tool_picks.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/die_press_commands.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"
#include "ui/conditions/press_crank_page.h"
#include "ui/conditions/press_hammer_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/conditions/press_motion_page.h"
#include "ui/conditions/press_slave_page.h"
#include "ui/conditions/press_table_grid.h"
#include "ui/process/stroke_nodes_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using On_Press_Dialog = On_Modal<Press_Dialog>;

std::string Press_Dialog_Text(const QLineEdit* e) { return e->text().toStdString(); }

// A dialog on its own record, shown.
class Press_Window : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Language_Index = LANGUAGE_ENGLISH;
    }
    Press_Dialog& Open(const Press_Dialog_Context& context = {2, 1, true}) {
        dialog = std::make_unique<Press_Dialog>(work, context);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    Press_Kind_Host& Host() { return *dialog->Host(); }
    // Chooses an entry of the kind selector with the keyboard, as the user does.
    void Choose(int entry) {
        QComboBox* box = Host().Kind_Box();
        box->setFocus();
        while (box->currentIndex() < entry) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > entry) QTest::keyClick(box, Qt::Key_Up);
    }
    static std::vector<std::string> Row(Press_Table_Grid* grid, int r) {
        std::vector<std::string> out;
        for (int c = 1; c <= 5; ++c) out.push_back(grid->Cell_Text(r, c).toStdString());
        return out;
    }
    static void Click_Cell(Press_Table_Grid* grid, int r, int c) {
        const QRect cell = grid->visualRect(grid->model()->index(r, c - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    Press work;
    std::unique_ptr<Press_Dialog> dialog;
};

// The dialog's frame (caption, tab, OK and Cancel) reads "Press" in English in both Chinese and
// Japanese and in Korean only in Korean; the die-type dialog on the same frame alike.
TEST_F(Press_Window, FrameReadsInEnglishButKorean) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* ok;
        const char* cancel;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Press", "&OK", "&Cancel"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Press", "&OK", "&Cancel"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Press", "&OK", "&Cancel"},
        {LANGUAGE_JAPANESE, "Press", "&OK", "&Cancel"},
        {LANGUAGE_KOREAN, "프레스", "확인(&O)", "취소(&C)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        work = Press{};
        Press_Dialog& d = Open();
        EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
        ASSERT_EQ(d.Tabs()->count(), 1);
        EXPECT_EQ(d.Tabs()->tabText(0).toStdString(), c.caption);
        EXPECT_EQ(d.OK_Button()->text().toStdString(), c.ok);
        EXPECT_EQ(d.Cancel_Button()->text().toStdString(), c.cancel);
        dialog.reset();
    }
}

// The kind selector in each language: the Chinese frames call a tabular motion a custom
// (piecewise-linear) one and a slave motion an outer-slide motion, the Japanese frame calls the
// slave motion a sleeve motion.
TEST_F(Press_Window, KindSelectorWordsInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char* entries[PRESS_ENTRY_COUNT];
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, {"Tabular Motion", "Periodic Motion", "Hammer", "Crank Press", "Slave Motion"}},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"自定义(分段线性)运动", "周期运动", "锻锤", "曲柄压力机", "外滑块运动"}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"自訂(分段線性)運動", "週期運動", "鍛錘", "曲柄壓力機", "外滑塊運動"}},
        {LANGUAGE_JAPANESE, {"テーブル運動", "周期運動", "ハンマー", "クランクプレス", "スリーブ運動"}},
        {LANGUAGE_KOREAN, {"테이블 운동", "주기 운동", "해머", "크랭크 프레스", "종속 운동"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        work = Press{};
        Open();
        QComboBox* box = Host().Kind_Box();
        ASSERT_EQ(box->count(), PRESS_ENTRY_COUNT);
        for (int e = 0; e < PRESS_ENTRY_COUNT; ++e)
            EXPECT_EQ(box->itemText(e).toStdString(), c.entries[e]) << e;
        dialog.reset();
    }
}

// The value pages in each language (a coupled analysis, so the hammer has its nine rows): the Chinese
// frames call the hammer's mass the ram's mass, its load the maximum blow force and the crank
// diameter the crank length; the Korean one calls the hammer's interval a time.
TEST_F(Press_Window, ValuePageWordsInEveryLanguage) {
    struct Case {
        std::int32_t language;
        int entry, row; // row from 0
        const char* label;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, PRESS_ENTRY_HAMMER, 3, " Mass"},
        {LANGUAGE_ENGLISH, PRESS_ENTRY_HAMMER, 4, " Load (Pneumatic Load+Deadweight)"},
        {LANGUAGE_ENGLISH, PRESS_ENTRY_HAMMER, 7, " Time Interval"},
        {LANGUAGE_ENGLISH, PRESS_ENTRY_CRANK, 1, " Crank Diameter (D=2R)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, PRESS_ENTRY_HAMMER, 3, " 锤头质量"},
        {LANGUAGE_CHINESE_SIMPLIFIED, PRESS_ENTRY_HAMMER, 4, " 最大打击力"},
        {LANGUAGE_CHINESE_SIMPLIFIED, PRESS_ENTRY_CRANK, 1, " 曲柄长度 (D=2R)"},
        {LANGUAGE_CHINESE_TRADITIONAL, PRESS_ENTRY_HAMMER, 3, " 錘頭質量"},
        {LANGUAGE_CHINESE_TRADITIONAL, PRESS_ENTRY_HAMMER, 4, " 最大打擊力"},
        {LANGUAGE_CHINESE_TRADITIONAL, PRESS_ENTRY_CRANK, 1, " 曲柄長度 (D=2R)"},
        {LANGUAGE_JAPANESE, PRESS_ENTRY_HAMMER, 3, " 質量"},
        {LANGUAGE_JAPANESE, PRESS_ENTRY_CRANK, 1, " クランク直径 (D=2R)"},
        {LANGUAGE_KOREAN, PRESS_ENTRY_HAMMER, 7, " 시간"},
        {LANGUAGE_KOREAN, PRESS_ENTRY_CRANK, 1, " 크랭크 직경 (D=2R)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " entry " << c.entry << " row " << c.row);
        Language_Index = c.language;
        work = Press{};
        work.PressModel = static_cast<std::int8_t>(Press_Kind_Of_Entry(c.entry));
        Open({2, 2, true});
        const Press_Value_Page* page = c.entry == PRESS_ENTRY_HAMMER
                                           ? static_cast<const Press_Value_Page*>(Host().Hammer_Page())
                                           : Host().Crank_Page();
        ASSERT_GT(page->Row_Count(), c.row);
        EXPECT_EQ(page->Label(c.row)->text().toStdString(), c.label);
        dialog.reset();
    }
}

// The selector opens on the record's kind; each choice shows its page alone, sets the kind and lists
// the one table on the motion pages.
TEST_F(Press_Window, ChoosingAKindShowsItsPage) {
    work.PressModel = -2;
    work.nRow = 2;
    work.PressTable[5] = 12.5;
    work.PressTable[6] = 3;
    work.PressTable[9] = -0.25;
    Open();
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Press");
    EXPECT_EQ(dialog->Tabs()->count(), 1);
    EXPECT_EQ(Host().Entry(), PRESS_ENTRY_PERIODIC);
    EXPECT_EQ(Host().Tabular_Page()->Grid()->model()->rowCount(), 0);
    EXPECT_EQ(Row(Host().Periodic_Page()->Grid(), 1),
              (std::vector<std::string>{"12.5", "3", "0", "0", "-0.25"}));
    struct Case {
        int entry;
        int kind;
    };
    for (const Case& c :
         {Case{PRESS_ENTRY_TABULAR, 2}, Case{PRESS_ENTRY_HAMMER, 3}, Case{PRESS_ENTRY_CRANK, 4},
          Case{PRESS_ENTRY_SLAVE, 102}, Case{PRESS_ENTRY_PERIODIC, -2}}) {
        SCOPED_TRACE(c.entry);
        Choose(c.entry);
        EXPECT_EQ(work.PressModel, c.kind);
        for (int e = 0; e < PRESS_ENTRY_COUNT; ++e) EXPECT_EQ(Host().Page(e)->isVisible(), e == c.entry) << e;
        EXPECT_EQ(Host().Shown_Page(), Host().Page(c.entry));
        EXPECT_TRUE(Host().Kind_Box()->isVisible());
        EXPECT_EQ(work.nRow, 2); // the rows stay through every kind
    }
    Choose(PRESS_ENTRY_SLAVE);
    EXPECT_EQ(Row(Host().Slave_Page()->Grid(), 1),
              (std::vector<std::string>{"12.5", "3", "0", "0", "-0.25"}));
    // The hammer and crank pages show what they showed when the dialog opened: a periodic press's zeros.
    EXPECT_EQ(Press_Dialog_Text(Host().Hammer_Page()->Edit(0)), "0");
    EXPECT_EQ(Press_Dialog_Text(Host().Crank_Page()->Edit(0)), "0");

    // A cleared record opens on the tabular page with one row of zeros.
    dialog.reset();
    work = Press{};
    Open();
    EXPECT_EQ(Host().Entry(), PRESS_ENTRY_TABULAR);
    EXPECT_EQ(work.PressModel, 2);
    EXPECT_EQ(work.nRow, 1);
    EXPECT_EQ(Row(Host().Tabular_Page()->Grid(), 0), (std::vector<std::string>(5, "0")));
}

// Add appends a zero row and opens its time cell; the 101st row is refused with the message; Delete
// takes the selected row and opens the one in its place; typed texts stay as typed, their numbers go
// into the table; Tab walks on, Esc drops the cell.
TEST_F(Press_Window, MotionTableEditsInPlace) {
    work.PressModel = 1;
    work.nRow = 99;
    for (int r = 0; r < 99; ++r) work.PressTable[5 * r] = r;
    Open();
    Press_Motion_Page* page = Host().Tabular_Page();
    Press_Table_Grid* grid = page->Grid();
    Scoped_Hook_Recorder recorder;
    QTest::mouseClick(page->Add_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, 100);
    EXPECT_EQ(grid->model()->rowCount(), 100);
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, 99);
    EXPECT_EQ(Cell_Editor.Column, 0);
    EXPECT_TRUE(recorder.Boxes.empty());
    QTest::mouseClick(page->Add_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, 100);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Maximum # of Items should be <= 100...!");
    EXPECT_EQ(recorder.Boxes[0].Style, 8208u);

    // Row 3 (from 0): 12abc into the angular velocity is refused naming the cell and opens again;
    // 12 is taken, Tab on to the x velocity, Esc there.
    grid->scrollToTop();
    Click_Cell(grid, 3, 2);
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(grid->Editor()->text().toStdString(), "0");
    grid->Editor()->selectAll();
    QTest::keyClicks(grid->Editor(), "12abc");
    recorder.Clear();
    QTest::keyClick(grid->Editor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "2 (4) must be a number.");
    EXPECT_EQ(work.PressTable[5 * 3 + 1], 0.0);
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, 3);
    EXPECT_EQ(Cell_Editor.Column, 1);
    grid->Editor()->selectAll();
    QTest::keyClicks(grid->Editor(), "12");
    QTest::keyClick(grid->Editor(), Qt::Key_Tab);
    EXPECT_EQ(work.PressTable[5 * 3 + 1], 12.0);
    EXPECT_EQ(grid->Cell_Text(3, 2).toStdString(), "12");
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, 3);
    EXPECT_EQ(Cell_Editor.Column, 2);
    QTest::keyClicks(grid->Editor(), "7");
    QTest::keyClick(grid->Editor(), Qt::Key_Escape);
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(work.PressTable[5 * 3 + 2], 0.0);
    // An emptied cell stores 0 and stays empty.
    Click_Cell(grid, 3, 1);
    ASSERT_NE(grid->Editor(), nullptr);
    grid->Editor()->clear();
    QTest::keyClick(grid->Editor(), Qt::Key_Return);
    QCoreApplication::processEvents(); // Enter commits once the editor has seen the key
    EXPECT_TRUE(dialog->isVisible());  // and ends the cell's edit only, as Esc did
    EXPECT_EQ(work.PressTable[5 * 3], 0.0);
    EXPECT_EQ(grid->Cell_Text(3, 1).toStdString(), "");

    // Delete row 2: rows 3 on move up with their typed texts, row 2 is selected and its time opened.
    grid->selectRow(2);
    QTest::mouseClick(page->Delete_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, 99);
    EXPECT_EQ(grid->model()->rowCount(), 99);
    EXPECT_EQ(grid->Cell_Text(2, 2).toStdString(), "12");
    EXPECT_EQ(work.PressTable[5 * 2 + 1], 12.0);
    EXPECT_EQ(work.PressTable[5 * 3], 4.0);
    EXPECT_EQ(grid->Selected_Row(), 2);
    EXPECT_EQ(Cell_Editor.Row, 2);
    EXPECT_EQ(Cell_Editor.Column, 0);
    grid->Commit_Edit();

    // Down to one row, then none: no editor is left; Add then makes one row and opens nothing.
    work.nRow = 1;
    Host().Select_Entry(PRESS_ENTRY_TABULAR); // listed again
    grid->selectRow(0);
    QTest::mouseClick(page->Delete_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, 0);
    EXPECT_EQ(grid->Editor(), nullptr);
    QTest::mouseClick(page->Delete_Button(), Qt::LeftButton); // nothing selected: nothing happens
    QTest::mouseClick(page->Add_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, 1);
    EXPECT_EQ(grid->Editor(), nullptr);
    // OK turns the one-row table into kind 1.
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(work.PressModel, 1);
    EXPECT_EQ(work.Unit, 1);
}

// The workspace's dialog: the slave distance shown but not editable, "..." without action, OK stamps
// the workspace's unit system and keeps the distance; the hammer's load is in N under unit system 2.
TEST_F(Press_Window, WorkspaceDialogKeepsTheSlaveDistance) {
    work.PressModel = 102;
    work.nRow = 1;
    work.StrokeDistance = 7.25;
    Open({1, 2, false});
    Press_Slave_Page* slave = Host().Slave_Page();
    EXPECT_TRUE(slave->isVisible());
    EXPECT_EQ(Press_Dialog_Text(slave->Distance_Edit()), "7.25");
    EXPECT_FALSE(slave->Distance_Edit()->isEnabled());
    EXPECT_FALSE(slave->Pick_Button()->isEnabled());
    EXPECT_EQ(Host().Hammer_Page()->Unit_Box(4)->itemText(0).toStdString(), "N");
    EXPECT_FALSE(Host().Hammer_Page()->Coupled());
    Scoped_Hook_Recorder recorder;
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(work.Unit, 2);
    EXPECT_EQ(work.StrokeDistance, 7.25);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// The library browser's preview: choosing a kind only shows its page, the record stays as loaded;
// the table takes no edits and has no Add or Delete; the pages show what the browser fills in.
TEST_F(Press_Window, ReadOnlyHostOnlyShowsPages) {
    work.PressModel = -2;
    work.nRow = 0;
    work.StrokeDistance = 4;
    Press_Kind_Host host(work, {2, 1, false}, false);
    host.resize(540, 330);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(host.Entry(), PRESS_ENTRY_TABULAR);
    EXPECT_EQ(host.Periodic_Page()->Grid()->model()->rowCount(), 0); // nothing listed by itself
    host.Select_Entry(PRESS_ENTRY_PERIODIC);
    host.Periodic_Page()->Refresh(); // as the browser fills it
    EXPECT_EQ(work.PressModel, -2);
    EXPECT_EQ(work.nRow, 1);
    Press_Table_Grid* grid = host.Periodic_Page()->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    Click_Cell(grid, 0, 1);
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_FALSE(host.Periodic_Page()->Add_Button()->isVisible());
    EXPECT_FALSE(host.Periodic_Page()->Delete_Button()->isVisible());
    host.Select_Entry(PRESS_ENTRY_HAMMER);
    EXPECT_EQ(work.PressModel, -2);
    EXPECT_TRUE(host.Hammer_Page()->isVisible());
    EXPECT_TRUE(host.Hammer_Page()->Edit(0)->isReadOnly());
    host.Select_Entry(PRESS_ENTRY_SLAVE);
    EXPECT_FALSE(host.Slave_Page()->Distance_Edit()->isEnabled());
    EXPECT_FALSE(host.Slave_Page()->Pick_Button()->isEnabled());
    EXPECT_EQ(work.PressModel, -2);
}

// The project's press items through their Properties: the dialog is the installed one.
class Press_Item_Dialog : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        Condition_Dialogs_Install();
        Insert_Stage();
        hammer.PressModel = 3;
        const double values[8] = {0, 0, -1.234567, 12, 1500.0000001, -30, 80, -2};
        std::copy(values, values + 8, hammer.PressTable);
        hammer.Hammer_I1 = 10;
        Add_Press(hammer);
        PRJ.Info.Problem = 2;
        PRJ.Info.Unit = 2;
        item = Entry_Of(63);
        ASSERT_NE(item, 0);
    }
    void TearDown() override {
        if (Stroke_Nodes_Window* d = Stroke_Nodes_Open_Dialog()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Set_Press_Type_Page_PRJ_Hook(nullptr);
        Set_Press_Type_Page_WSP_Hook(nullptr);
        WSP_Set_New_Press_Dialog(nullptr);
        PRJ_Press_Stroke_Forget();
        PRE_Set_Window_Acts({});
        Project::TearDown();
    }
    static void Add_Press(const Press& p) {
        WSP_Resize_Press(WSP.Press, WSP.nPress, WSP.nPress + 1);
        WSP.Press(WSP.nPress) = p;
        const std::int32_t row = Add_Row(60, WSP.nPress, "", "");
        WSP_Press_Work = p;
        WSP_Press_Row_Text(row);
        WSP_Press_To_Upper_Dies(row);
    }
    Press& Record() { return PRJ.Press(PRJ.Tree_Item.Ordinal(item)); }
    void Properties() {
        PRJ_Tree_Target target{0, item - 1};
        PRJ_Press_Properties(target);
    }

    Press hammer;
    std::int32_t item = 0;
};

// Cancel changes nothing; an OK without edits keeps every value exactly; an OK after choosing the crank
// and typing its values writes them, relabels the item and gives it the crank's kind.
TEST_F(Press_Item_Dialog, OkCopiesIntoTheProjectPressAndCancelChangesNothing) {
    const Press before = Record();
    {
        On_Press_Dialog act([](Press_Dialog& d) {
            d.Host()->Select_Entry(PRESS_ENTRY_CRANK);
            d.Host()->Crank_Page()->Edit(0)->setText("25");
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        });
        Properties();
        EXPECT_EQ(act.Seen(), 1);
    }
    EXPECT_EQ(Record().PressModel, 3);
    EXPECT_EQ(std::vector<double>(Record().PressTable, Record().PressTable + 8),
              std::vector<double>(before.PressTable, before.PressTable + 8));
    EXPECT_EQ(Label(item), "Hammer");
    {
        On_Press_Dialog act([](Press_Dialog& d) {
            Press_Hammer_Page* h = d.Host()->Hammer_Page();
            EXPECT_TRUE(h->isVisible());
            EXPECT_EQ(Press_Dialog_Text(h->Edit(2)), "-1.23457");
            EXPECT_EQ(Press_Dialog_Text(h->Edit(5)), "30");
            EXPECT_EQ(h->Efficiency_Unit_Box()->currentIndex(), 1);
            EXPECT_EQ(h->Position_Box()->currentIndex(), 0);
            EXPECT_EQ(h->Unit_Box(4)->itemText(0).toStdString(), "N");
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        });
        Properties();
        EXPECT_EQ(act.Seen(), 1);
    }
    EXPECT_EQ(std::vector<double>(Record().PressTable, Record().PressTable + 8),
              std::vector<double>(before.PressTable, before.PressTable + 8));
    EXPECT_EQ(Record().Unit, 2);
    EXPECT_EQ(Record().Hammer_I1, 10);
    {
        On_Press_Dialog act([](Press_Dialog& d) {
            d.Host()->Select_Entry(PRESS_ENTRY_CRANK);
            Press_Crank_Page* c = d.Host()->Crank_Page();
            const char* texts[6] = {"20", "350", "700", "-250", "12.5", "5"};
            for (int k = 0; k < 6; ++k) c->Edit(k)->setText(texts[k]);
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        });
        Properties();
        EXPECT_EQ(act.Seen(), 1);
    }
    EXPECT_EQ(Record().PressModel, 4);
    EXPECT_EQ(std::vector<double>(Record().PressTable, Record().PressTable + 6),
              (std::vector<double>{20, 350, 700, 250, 12.5, 5}));
    EXPECT_EQ(Label(item), "Crank");
    EXPECT_EQ(PRJ.Tree_Item.Kind(item), 64);
    Expect_Invariant();
}

// The workspace's new press and a press row's Properties open the workspace's dialog: OK appends the
// press or writes it back, stamped with the workspace's unit system; Cancel appends nothing.
TEST_F(Press_Item_Dialog, WorkspaceCommandsOpenTheDialog) {
    WSP.Info.Unit = 1;
    WSP.Info.Problem = 1;
    const std::int32_t presses = WSP.nPress;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        On_Press_Dialog act([ok](Press_Dialog& d) {
            EXPECT_FALSE(d.Host()->Hammer_Page()->Coupled());
            d.Host()->Select_Entry(PRESS_ENTRY_CRANK);
            Press_Crank_Page* c = d.Host()->Crank_Page();
            for (int k = 0; k < 6; ++k) c->Edit(k)->setText(QString::number(k + 1));
            QTest::mouseClick(ok ? d.OK_Button() : d.Cancel_Button(), Qt::LeftButton);
        });
        WSP_New_Press();
        EXPECT_EQ(act.Seen(), 1);
        EXPECT_EQ(WSP.nPress, presses + (ok ? 1 : 0));
    }
    const Press& added = WSP.Press(WSP.nPress);
    EXPECT_EQ(added.PressModel, 4);
    EXPECT_EQ(added.Unit, 1);
    EXPECT_EQ(std::vector<double>(added.PressTable, added.PressTable + 6),
              (std::vector<double>{1, 2, 3, 4, 5, 6}));

    On_Press_Dialog act([](Press_Dialog& d) {
        EXPECT_EQ(d.Host()->Entry(), PRESS_ENTRY_CRANK);
        d.Host()->Crank_Page()->Edit(0)->setText("30");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    });
    WSP_Press_Properties(WSP.WSP_List.nList - 1);
    EXPECT_EQ(act.Seen(), 1);
    EXPECT_EQ(WSP.Press(WSP.nPress).PressTable[0], 30.0);
    EXPECT_EQ(WSP.Press(WSP.nPress).PressTable[1], 2.0);
}

// "..." closes the dialog for the picking; the node dialog opens for the slave (the upper die beside
// the press), the node on the slave becomes P1, and the dialog comes back on the working record with
// the row added before "...": its OK writes rows and nodes. When the project is closed during the
// picking, closing the node dialog opens nothing and writes nothing.
TEST_F(Press_Item_Dialog, SlaveNodesArePickedThroughTheNodeDialog) {
    Init_Module_MDI(0);
    Window[WINDOW_MDI_CLIENT].Width = 800;
    Window[WINDOW_MDI_CLIENT].Height = 600;
    PRE_Set_Window_Acts({[](std::int32_t doc, std::string_view) {
                             MDI.MDI_Table(doc).hWnd = 1000 + doc;
                             return true;
                         },
                         nullptr, nullptr, nullptr, nullptr});
    // The press's die group holds upper die 2; the stage's lower-die group lower die 1.
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t group = t.Parent_ID(item);
    const std::int32_t lower_group = Entry_Of(PRJ_ITEM_LOWER_DIE) - 1;
    t.nItem = PRJ_Append_Item(t, PRJ_Label_Text("Punch"), PRJ_ITEM_UDIE_MODEL, 2, group) + 1;
    t.nItem = PRJ_Append_Item(t, PRJ_Label_Text("Die"), PRJ_ITEM_LDIE_MODEL, 1, lower_group) + 1;
    Record().PressModel = 102;
    Record().nRow = 1;
    Record().StrokeDistance = 5;

    const auto pick_then_reopen = [&](bool close_project) {
        On_Press_Dialog first([](Press_Dialog& d) {
            EXPECT_EQ(d.Host()->Entry(), PRESS_ENTRY_SLAVE);
            Press_Slave_Page* slave = d.Host()->Slave_Page();
            EXPECT_TRUE(slave->Pick_Button()->isEnabled());
            QTest::mouseClick(slave->Add_Button(), Qt::LeftButton);
            slave->Distance_Edit()->setText("9"); // not kept: the distance is read by OK only
            QTest::mouseClick(slave->Pick_Button(), Qt::LeftButton);
        });
        const std::int32_t rows = Record().nRow;
        Properties();
        EXPECT_EQ(first.Seen(), 1);
        EXPECT_EQ(Record().nRow, rows); // closed without OK
        QTest::qWait(50);
        Stroke_Nodes_Window* nodes = Stroke_Nodes_Open_Dialog();
        if (!nodes) {
            ADD_FAILURE() << "no node dialog";
            return -1;
        }
        EXPECT_EQ(Stroke_Pick.Mode & 0xFFFF, 1);
        EXPECT_EQ(static_cast<std::int16_t>(Stroke_Pick.Mode >> 16), 2);
        Stroke_Pick.P1 = {-1, 8};
        Stroke_Pick.P2 = {2, 7};
        if (close_project) {
            Init_Module_PRJ(1);
            Init_Module_WSP(0);
            tree_commands_fixture::Add_Process_Tree(0);
            Insert_Stage();
            Add_Press(hammer); // the same press item again
            EXPECT_EQ(Entry_Of(63), item);
        }
        On_Press_Dialog second([](Press_Dialog& d) {
            Press_Slave_Page* slave = d.Host()->Slave_Page();
            EXPECT_EQ(Press_Dialog_Text(slave->Distance_Edit()), "5");
            EXPECT_EQ(slave->Grid()->model()->rowCount(), 2);
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        });
        Scoped_Hook_Recorder recorder;
        nodes->Command(IDOK);
        QTest::qWait(100);
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_EQ(Stroke_Nodes_Open_Dialog(), nullptr);
        return second.Seen();
    };
    EXPECT_EQ(pick_then_reopen(false), 1);
    const std::vector<std::int32_t> nodes(Record().Stroke_Nodes, Record().Stroke_Nodes + 4);
    EXPECT_EQ(nodes, (std::vector<std::int32_t>{2, 7, -1, 8}));
    EXPECT_EQ(Record().nRow, 2);
    EXPECT_EQ(Record().StrokeDistance, 5.0);

    EXPECT_EQ(pick_then_reopen(true), 0);
    EXPECT_EQ(Record().PressModel, 3); // the reopened project's press, untouched
    EXPECT_EQ(Record().Stroke_Nodes[0], 0);
    Init_Module_MDI(0);
    Window[WINDOW_MDI_CLIENT].Width = 0;
    Window[WINDOW_MDI_CLIENT].Height = 0;
}

// In each of the five languages the dialog's texts are drawn with real glyphs for each kind of press;
// the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Press_Window, EveryLanguageAndKindIsDrawn) {
    const char* names[PRESS_ENTRY_COUNT] = {"tabular", "periodic", "hammer", "crank", "slave"};
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (int e = 0; e < PRESS_ENTRY_COUNT; ++e) {
            work = Press{};
            work.PressModel = static_cast<std::int8_t>(Press_Kind_Of_Entry(e));
            work.nRow = 7;
            for (int r = 0; r < 7; ++r) {
                work.PressTable[5 * r] = 0.1 * r;
                work.PressTable[5 * r + 2] = -10.5 * r;
            }
            if (e == PRESS_ENTRY_HAMMER) {
                const double values[8] = {0, 0, -3500, 250, 1500, 30, 80, -2};
                std::copy(values, values + 8, work.PressTable);
            }
            if (e == PRESS_ENTRY_CRANK) {
                const double values[6] = {20, 350, 700, 250, 12.5, 5};
                std::copy(values, values + 6, work.PressTable);
            }
            work.StrokeDistance = 12.5;
            Open({3, 2, true});
            EXPECT_EQ(Host().Entry(), e);
            QTest::qWait(20);
            // The hammer's mass is in "kgm", a unit like "kgf".
            shots::Expect_Drawn_Translated(*dialog, QString("press_%1_%2").arg(names[e], l.Tag), {"kgm"});
            dialog.reset();
        }
    }
}

// The taller Japanese font a Japanese locale gives: every kind's page stands whole.
TEST_F(Press_Window, EveryKindStandsWholeInTheJapaneseFont) {
    const QFont saved_font = QApplication::font();
    const char* names[PRESS_ENTRY_COUNT] = {"tabular", "periodic", "hammer", "crank", "slave"};
    for (const shots::Font_Language& l : shots::FONT_LANGUAGES) {
        SCOPED_TRACE(l.Tag);
        ASSERT_TRUE(shots::Use_Font_Language(l, saved_font)) << l.Font << " is installed";
        for (int e = 0; e < PRESS_ENTRY_COUNT; ++e) {
            work = Press{};
            work.PressModel = static_cast<std::int8_t>(Press_Kind_Of_Entry(e));
            work.nRow = 3;
            work.StrokeDistance = 12.5;
            Open({3, 2, true});
            QTest::qWait(20);
            shots::Expect_Drawn_Translated(*dialog, QString("press_%1_font_%2").arg(names[e], l.Tag),
                                           {"kgm"});
            dialog.reset();
        }
    }
    QApplication::setFont(saved_font);
}

} // namespace
