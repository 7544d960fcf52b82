// The job monitor pane as a user meets it: the progress bars' pixels, the toolbar's buttons by job
// state, the popup's texts and greyed items, the cells of both lists after the job changes, the size
// texts, the column widths, and what clicks, keys and the popup's commands do.
#include "../../qt_test_app.h"
#include "tests/fake_desktop_opener.h"
#include "tests/shots.h"
#include "tests/ui/popup_test_helpers.h"

#include "base/message_box.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "post/post_refresh.h"
#include "ui/jobs/job_monitor_models.h"
#include "ui/jobs/job_monitor_pane.h"
#include "ui/jobs/job_monitor_texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Job_Pane_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_language_ = Language_Index;
        saved_kind_ = PST.Kind;
        PST.Kind = 3;
        JOB_Init(JOB);
        for (std::int32_t& w : JOB.Column_Widths) w = 0;
        folder_ = fs::temp_directory_path() / ("job pane " + std::to_string(::getpid()));
        fs::create_directories(folder_);
        urls_.Install(folder_);
    }
    void TearDown() override {
        urls_.Remove();
        host_.reset();
        JOB_Set_Process_Command_Hook(nullptr);
        JOB_Init(JOB);
        for (std::int32_t& w : JOB.Column_Widths) w = 0;
        Language_Index = saved_language_;
        PST.Kind = saved_kind_;
        fs::remove_all(folder_);
    }

    // A job set up from a saved project, then running: case1 in the test's folder.
    void Running_Job() {
        JOB.Job.InputPath.Set(folder_.string() + "/case1.q3dsrf");
        JOB_Setup_Record(JOB);
        JOB.Job.RunState = JOB_RUN_RUNNING;
        JOB.Job.Analysis_Type = 1;
    }

    Job_Monitor_Pane* Make_Pane(int width = 800, int height = 200) {
        host_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        host_->resize(width, height);
        Job_Monitor_Pane* pane = Job_Pane_Create(host_.get());
        host_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        return pane;
    }

    static QString Queue_Cell(const Job_Monitor_Pane& pane, int column) {
        return pane.Queue_Model()->index(0, column).data().toString();
    }
    static QString Detail_Cell(const Job_Monitor_Pane& pane, int row) {
        return pane.Detail_Model()->index(row, 2).data().toString();
    }
    static void Set_Flags(std::initializer_list<int> flags) {
        for (std::uint8_t& f : JOB.Job.Changed) f = 0;
        for (int f : flags) JOB.Job.Changed[f] = 1;
    }

    std::int32_t saved_language_ = 0;
    std::int32_t saved_kind_ = 0;
    fs::path folder_;
    Fake_Desktop_Opener urls_;
    std::unique_ptr<QWidget> host_;
};

// ---- Texts ----

TEST(Job_Size_Text, ShortAndLongFormsByTheCountOfDigits) {
    const struct {
        std::int64_t size;
        const char* short_text;
        const char* long_text;
    } cases[] = {
        {0, "0 bytes", "0 bytes"},
        {999, "999 bytes", "999 bytes"},
        {1000, "0.98 kB", "0.98 kB (1,000 bytes)"},
        {123456, "120.56 kB", "120.56 kB (123,456 bytes)"},
        {999999, "976.56 kB", "976.56 kB (999,999 bytes)"},
        {1000000, "0.95 MB", "0.95 MB (1,000,000 bytes)"},
        {10606592, "10.12 MB", "10.12 MB (10,606,592 bytes)"},
        {1073741824, "1.00 GB", "1.00 GB (1,073,741,824 bytes)"},
        {10000000000000, "9.09 TB", "9.09 TB (10,000,000,000,000 bytes)"},
        {1000000000000000, "909.49 TB", "909.49 TB (1,000,000,000,000,000 bytes)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JOB_Size_Text(c.size, false), c.short_text) << c.size;
        EXPECT_EQ(JOB_Size_Text(c.size, true), c.long_text) << c.size;
    }
}

TEST(Job_Queue_Column_Widths, ProportionsOfTheStoredWidths) {
    const struct {
        const char* name;
        std::array<std::int32_t, JOB_COLUMN_COUNT> stored;
        int width, room;
        std::array<int, JOB_QUEUE_COLUMNS> widths;
        std::array<std::int32_t, JOB_COLUMN_COUNT> stored_after;
    } cases[] = {
        // 580 shared 8 : 8 : 8 : 4 : 4 : 4 gives 128, 128, 128, 64, 64 and the rest 68, each less 4.
        {"defaults",
         {0, 0, 0, 0, 0, 0, 0},
         600,
         19,
         {0, 20, 124, 124, 124, 60, 60, 64},
         {20, 8, 8, 8, 4, 4, 4}},
        {"one damaged entry",
         {20, 100, 100, -5, 50, 50, 50},
         600,
         19,
         {0, 20, 124, 124, 124, 60, 60, 64},
         {20, 8, 8, 8, 4, 4, 4}},
        {"the user's widths",
         {7, 300, 100, 100, 100, 100, 100},
         820,
         0,
         {0, 20, 300, 100, 100, 100, 100, 100},
         {20, 300, 100, 100, 100, 100, 100}},
        {"a list narrower than column 1",
         {20, 8, 8, 8, 4, 4, 4},
         10,
         19,
         {0, 20, 0, 0, 0, 0, 0, 0},
         {20, 8, 8, 8, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        std::int32_t stored[JOB_COLUMN_COUNT];
        std::copy(c.stored.begin(), c.stored.end(), stored);
        EXPECT_EQ(Job_Queue_Column_Widths(stored, c.width, c.room), c.widths) << c.name;
        EXPECT_EQ((std::array<std::int32_t, JOB_COLUMN_COUNT>{stored[0], stored[1], stored[2], stored[3],
                                                              stored[4], stored[5], stored[6]}),
                  c.stored_after)
            << c.name;
    }
}

// Columns short of the room their widest cell takes get it from those with room to spare, in
// proportion to what each spares; the widths still add up to the list's.
TEST(Job_Queue_Column_Widths, ANarrowColumnTakesTheRoomItsTextNeedsFromTheWideOnes) {
    const struct {
        const char* name;
        std::array<int, JOB_QUEUE_COLUMNS> needed;
        std::array<int, JOB_QUEUE_COLUMNS> widths;
    } cases[] = {
        // The defaults at 600 give 124, 124, 124, 60, 60, 64 (see above).
        {"every column holds its text", {0, 0, 80, 40, 40, 50, 50, 60}, {0, 20, 124, 124, 124, 60, 60, 64}},
        // The analysis column is 55 short; the three wide ones spare 44 each and give a third each.
        {"the analysis column short of its text",
         {0, 0, 80, 80, 80, 60, 60, 119},
         {0, 20, 106, 106, 105, 60, 60, 119}},
        // 90 short, 42 to spare: the column gets all there is, the others keep their own need.
        {"more needed than spared", {0, 0, 110, 110, 110, 60, 60, 154}, {0, 20, 110, 110, 110, 60, 60, 106}},
    };
    for (const auto& c : cases) {
        std::int32_t stored[JOB_COLUMN_COUNT] = {0, 0, 0, 0, 0, 0, 0};
        const std::array<int, JOB_QUEUE_COLUMNS> widths = Job_Queue_Column_Widths(stored, 600, 19, c.needed);
        EXPECT_EQ(widths, c.widths) << c.name;
        int sum = 0;
        for (int w : widths) sum += w;
        EXPECT_EQ(sum, 20 + 124 * 3 + 60 * 2 + 64) << c.name;
    }
}

// ---- Progress bars ----

// Whether a pixel is near a colour: each channel within 16 % of the full range of what a vertical
// gradient to black gives a few lines below its top.
bool Near(QRgb pixel, QColor expected) {
    auto close = [](int got, int want) { return got <= want + 12 && got >= want * 8 / 10 - 12; };
    return close(qRed(pixel), expected.red()) && close(qGreen(pixel), expected.green()) &&
           close(qBlue(pixel), expected.blue());
}

TEST_F(Job_Pane_Test, ProgressBarsArePaintedByPercentageAndJobState) {
    Running_Job();
    Job_Monitor_Pane* pane = Make_Pane();
    const QColor grey(100, 100, 100), green(0, 255, 0), blue(0, 0, 255), cyan(0, 255, 255), red(255, 0, 0),
        magenta(255, 0, 255);
    const struct {
        const char* name;
        int overall, current;
        std::int8_t state;
        QColor overall_left, overall_right, current_left, current_right;
        const char* overall_text;
        const char* current_text;
    } cases[] = {
        {"0 % and 100 %", 0, 100, JOB_RUN_RUNNING, grey, grey, green, green, "  0%", "100%"},
        {"half way", 50, 50, JOB_RUN_RUNNING, blue, grey, cyan, grey, " 50%", " 50%"},
        {"ended half way", 50, 50, JOB_RUN_ENDED, red, grey, magenta, grey, " 50%", " 50%"},
        {"ended after the last step", 100, 100, JOB_RUN_ENDED, green, green, green, green, "100%", "100%"},
    };
    for (const auto& c : cases) {
        JOB.Job.Overall = static_cast<std::int8_t>(c.overall);
        JOB.Job.Current = static_cast<std::int8_t>(c.current);
        JOB.Job.RunState = c.state;
        Set_Flags({JOB_CHANGED_OVERALL, JOB_CHANGED_CURRENT});
        JOB_Monitor_Refresh();
        QTableView* view = pane->Queue_View();
        const QImage picture = view->viewport()->grab().toImage();
        for (int column : {3, 4}) {
            const QRect cell = view->visualRect(pane->Queue_Model()->index(0, column));
            ASSERT_GT(cell.width(), 40) << c.name;
            const QColor left = column == 3 ? c.overall_left : c.current_left;
            const QColor right = column == 3 ? c.overall_right : c.current_right;
            const int y = cell.top() + 1;
            EXPECT_TRUE(Near(picture.pixel(cell.left() + 3, y), left))
                << c.name << " column " << column << " left " << std::hex
                << picture.pixel(cell.left() + 3, y);
            EXPECT_TRUE(Near(picture.pixel(cell.right() - 3, y), right))
                << c.name << " column " << column << " right " << std::hex
                << picture.pixel(cell.right() - 3, y);
            // Darker towards the bottom, and the percentage in white across the middle.
            EXPECT_LT(qGray(picture.pixel(cell.right() - 3, cell.bottom() - 2)),
                      qGray(picture.pixel(cell.right() - 3, y)))
                << c.name;
            int white = 0;
            for (int x = cell.left(); x <= cell.right(); ++x)
                for (int yy = cell.top(); yy <= cell.bottom(); ++yy)
                    if (qRed(picture.pixel(x, yy)) > 230 && qGreen(picture.pixel(x, yy)) > 230 &&
                        qBlue(picture.pixel(x, yy)) > 230)
                        ++white;
            EXPECT_GT(white, 8) << c.name << " column " << column;
        }
        EXPECT_EQ(Queue_Cell(*pane, 3), c.overall_text) << c.name;
        EXPECT_EQ(Queue_Cell(*pane, 4), c.current_text) << c.name;
    }
    shots::Save_Shot(*host_, "job_pane_bars.png");
}

// ---- Toolbar ----

TEST_F(Job_Pane_Test, ToolbarButtonsFollowTheJobState) {
    Language_Index = LANGUAGE_KOREAN;
    Running_Job();
    Job_Monitor_Pane* pane = Make_Pane();
    const struct {
        const char* name;
        std::int8_t state;
        std::int32_t row;
        bool stop, pause, resume;
    } cases[] = {
        {"set up, not read", JOB_RUN_NOT_READ, 1, true, true, false},
        {"running", JOB_RUN_RUNNING, 1, true, true, false},
        {"paused", JOB_RUN_PAUSED, 1, true, false, true},
        {"finished", JOB_RUN_SUCCESS, 1, false, false, false},
        {"ended", JOB_RUN_ENDED, 1, false, false, false},
        {"set up from a save", JOB_RUN_FROM_SAVE, 1, false, false, false},
        {"running without a current row", JOB_RUN_RUNNING, 0, false, false, false},
    };
    for (const auto& c : cases) {
        JOB.Job.RunState = c.state;
        JOB.List_State.Current_Row = c.row;
        JOB_Toolbar_Update(0);
        EXPECT_EQ(pane->Toolbar_Action(0)->isEnabled(), c.stop) << c.name;
        EXPECT_EQ(pane->Toolbar_Action(1)->isEnabled(), c.pause) << c.name;
        EXPECT_EQ(pane->Toolbar_Action(2)->isEnabled(), c.resume) << c.name;
        for (int k = 3; k < JOB_TOOLBAR_BUTTONS; ++k)
            EXPECT_FALSE(pane->Toolbar_Action(k)->isEnabled()) << c.name << " button " << k;
        auto* button = qobject_cast<QToolButton*>(pane->Toolbar()->widgetForAction(pane->Toolbar_Action(0)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.stop) << c.name;
    }
    // A skipped update leaves the buttons.
    JOB.Job.RunState = JOB_RUN_RUNNING;
    JOB.List_State.Current_Row = 1;
    JOB_Toolbar_Update(1);
    EXPECT_FALSE(pane->Toolbar_Action(0)->isEnabled());

    // The buttons carry their English labels in every language, as their pictures do; the tooltips
    // and the tab speak Korean; every button stands on the bar.
    const char* const labels[] = {"Stop", "Pause", "Resume", "Remove", "Move Up", "Move Down", "Setup"};
    const char* const tips[] = {"멈춤",      "잠시 멈춤",   "계속 실행", "지우기",
                                "위로 이동", "아래로 이동", "환경설정"};
    for (int k = 0; k < JOB_TOOLBAR_BUTTONS; ++k) {
        EXPECT_EQ(pane->Toolbar_Action(k)->text(), labels[k]);
        EXPECT_EQ(pane->Toolbar_Action(k)->toolTip(), QString::fromUtf8(tips[k]));
        QWidget* button = pane->Toolbar()->widgetForAction(pane->Toolbar_Action(k));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << k;
    }
    EXPECT_EQ(pane->Tabs()->tabText(0), QString::fromUtf8("작업 관리자"));
    EXPECT_EQ(pane->Tabs()->tabPosition(), QTabWidget::South);
}

TEST_F(Job_Pane_Test, ToolbarAndPopupCommandsGoToTheJobManager) {
    Running_Job();
    Job_Monitor_Pane* pane = Make_Pane();
    std::vector<std::int32_t> commands;
    JOB_Set_Process_Command_Hook([&commands](std::int32_t c) { commands.push_back(c); });
    JOB_Toolbar_Update(0);
    pane->Toolbar_Action(0)->trigger(); // Stop
    pane->Toolbar_Action(1)->trigger(); // Pause
    JOB.Job.RunState = JOB_RUN_PAUSED;
    JOB_Toolbar_Update(0);
    pane->Toolbar_Action(2)->trigger();       // Resume
    EXPECT_FALSE(JOB_Toolbar_Command(28834)); // Remove has no action
    EXPECT_EQ(commands, (std::vector<std::int32_t>{3, 4, 5}));

    // The popup at the mouse: Pause chosen (position 4) while running, Update while no job is listed.
    commands.clear();
    JOB.Job.RunState = JOB_RUN_RUNNING;
    Choose_Popup_Action_Later(4);
    JOB_Process_Popup();
    JOB.nJob = 0;
    Choose_Popup_Action_Later(2);
    JOB_Process_Popup();
    Choose_Popup_Action_Later(-1);
    JOB_Process_Popup();
    EXPECT_EQ(commands, (std::vector<std::int32_t>{4, 2}));
    EXPECT_TRUE(urls_.Seen(0).empty());

    // Explorer shows the job folder without its trailing '/'.
    JOB.nJob = 1;
    Choose_Popup_Action_Later(0);
    JOB_Process_Popup();
    ASSERT_EQ(urls_.Seen(1).size(), 1u);
    EXPECT_EQ(urls_.Seen(1)[0], QUrl::fromLocalFile(QString::fromStdString(folder_.string())));
    EXPECT_EQ(commands.size(), 2u);
}

// ---- Popup ----

TEST_F(Job_Pane_Test, KoreanPopupTextsAndGreyedItemsByJobState) {
    Language_Index = LANGUAGE_KOREAN;
    const struct {
        const char* name;
        std::int32_t jobs;
        bool short_folder;
        std::int32_t row;
        std::int8_t state;
        std::array<bool, 5> enabled; // Explorer, Update, Stop, Pause, Resume
    } cases[] = {
        {"no job", 0, false, 0, JOB_RUN_NOT_READ, {false, true, false, false, false}},
        {"a folder too short to name one", 1, true, 1, JOB_RUN_RUNNING, {false, true, false, false, false}},
        {"no current row", 1, false, 0, JOB_RUN_RUNNING, {true, true, false, false, false}},
        {"set up", 1, false, 1, JOB_RUN_NOT_READ, {true, true, true, true, false}},
        {"running", 1, false, 1, JOB_RUN_RUNNING, {true, true, true, true, false}},
        {"paused", 1, false, 1, JOB_RUN_PAUSED, {true, true, true, false, true}},
        {"finished", 1, false, 1, JOB_RUN_SUCCESS, {true, true, false, false, false}},
        {"ended", 1, false, 1, JOB_RUN_ENDED, {true, true, false, false, false}},
        {"set up from a save", 1, false, 1, JOB_RUN_FROM_SAVE, {true, true, false, false, false}},
    };
    const char* const texts[] = {"탐색기(&E)", "프로세스 업데이트(&U)", "프로세스 멈춤(&S)",
                                 "프로세스 잠시 멈춤(&P)", "프로세스 계속 실행(&R)"};
    const int positions[] = {0, 2, 3, 4, 5};
    for (const auto& c : cases) {
        Running_Job();
        if (c.short_folder) JOB.Job.Folder.Set("/a/");
        JOB.nJob = c.jobs;
        JOB.List_State.Current_Row = c.row;
        JOB.Job.RunState = c.state;
        std::unique_ptr<QMenu> menu = Job_Process_Popup_Build(nullptr);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 6) << c.name;
        EXPECT_TRUE(actions[1]->isSeparator()) << c.name;
        for (int k = 0; k < 5; ++k) {
            const QAction* a = actions[positions[k]];
            EXPECT_EQ(a->text(), QString::fromUtf8(texts[k])) << c.name;
            EXPECT_EQ(a->data().toInt(), k + 1) << c.name;
            EXPECT_EQ(a->isEnabled(), c.enabled[static_cast<std::size_t>(k)]) << c.name << " item " << k;
        }
        if (std::string(c.name) == "paused") Expect_Popup_Drawn(*menu, "job_popup_ko.png");
    }
}

// ---- Lists ----

TEST_F(Job_Pane_Test, CellsShowTheJobAfterEachChange) {
    Running_Job();
    Job_Monitor_Pane* pane = Make_Pane();
    // The job it was made with, as its current row.
    ASSERT_EQ(pane->Queue_Model()->rowCount(), 1);
    EXPECT_EQ(JOB.List_State.Current_Row, 1);
    EXPECT_EQ(Queue_Cell(*pane, 2), "case1");
    EXPECT_EQ(Queue_Cell(*pane, 5), "           00:00:00"); // the blanks of a cleared run time stay
    EXPECT_EQ(Queue_Cell(*pane, 6), "0 bytes");
    EXPECT_EQ(Queue_Cell(*pane, 7), "3D Flow");
    EXPECT_EQ(Detail_Cell(*pane, 0), QString::fromStdString(folder_.string() + "/"));
    EXPECT_EQ(Detail_Cell(*pane, 1), "Unknown...");
    EXPECT_EQ(Detail_Cell(*pane, 2), "0 bytes");
    EXPECT_EQ(Detail_Cell(*pane, 3), " / ");
    EXPECT_EQ(pane->Detail_Model()->index(1, 1).data().toString(), "Message");
    EXPECT_EQ(pane->Queue_Model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Overall");
    EXPECT_EQ(pane->Detail_Model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(),
              QColor(210, 30, 30));

    // The status file read: every changed value flagged as the poll does.
    JOB.Job.Overall = 40;
    JOB.Job.Current = 75;
    JOB.Job.Elapsed.Set("   1 00:12:34");
    JOB.Job.Job_Size = 10606592;
    JOB.Job.Analysis_Type = 3;
    JOB.Job.Start_Time.Set("2026/12/20 01:00:00");
    JOB.Job.Message.Set("Running...");
    Set_Flags({JOB_CHANGED_OVERALL, JOB_CHANGED_CURRENT, JOB_CHANGED_RUN_TIME, JOB_CHANGED_SIZE_ROW,
               JOB_CHANGED_SIZE_DETAILS, JOB_CHANGED_ANALYSIS, JOB_CHANGED_MESSAGE, JOB_CHANGED_START_END});
    JOB_Monitor_Refresh();
    EXPECT_EQ(Queue_Cell(*pane, 3), " 40%");
    EXPECT_EQ(Queue_Cell(*pane, 4), " 75%");
    EXPECT_EQ(Queue_Cell(*pane, 5), "   1 00:12:34");
    EXPECT_EQ(Queue_Cell(*pane, 6), "10.12 MB");
    EXPECT_EQ(Queue_Cell(*pane, 7), "3D Coupled");
    EXPECT_EQ(Detail_Cell(*pane, 1), "Running...");
    EXPECT_EQ(Detail_Cell(*pane, 2), "10.12 MB (10,606,592 bytes)");
    EXPECT_EQ(Detail_Cell(*pane, 3), "2026/12/20 01:00:00 / ");
    EXPECT_EQ(pane->Detail_Model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(),
              pane->palette().color(QPalette::Text));
    // The current row's name stands out.
    EXPECT_EQ(pane->Queue_Model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(),
              pane->palette().color(QPalette::Highlight));

    // A message of the solver's own and the end time; the other cells keep what they show.
    JOB.Job.Message.Set("Remeshing failed at step 12");
    JOB.Job.End_Time.Set("2026/12/20 01:30:00");
    JOB.Job.RunState = JOB_RUN_ENDED;
    Set_Flags({JOB_CHANGED_ICON, JOB_CHANGED_MESSAGE, JOB_CHANGED_START_END});
    JOB_Monitor_Refresh();
    EXPECT_EQ(Detail_Cell(*pane, 1), "Remeshing failed at step 12");
    EXPECT_EQ(Detail_Cell(*pane, 3), "2026/12/20 01:00:00 / 2026/12/20 01:30:00");
    EXPECT_EQ(pane->Detail_Model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(),
              QColor(210, 30, 30));
    EXPECT_EQ(Queue_Cell(*pane, 6), "10.12 MB");
    EXPECT_FALSE(pane->Queue_Model()->index(0, 1).data(Qt::DecorationRole).value<QImage>().isNull());
    shots::Save_Shot(*host_, "job_pane_en.png");

    // No job any more: the list empties, the details stay until their next refresh.
    JOB.Job.InputPath.Clear();
    JOB_Set_List_Clear_Sink(Job_Queue_List_Clear);
    JOB_Setup_Record(JOB);
    JOB_Set_List_Clear_Sink(nullptr);
    EXPECT_EQ(pane->Queue_Model()->rowCount(), 0);
    EXPECT_EQ(Detail_Cell(*pane, 1), "Remeshing failed at step 12");

    // A new job adds its row, which becomes current and is written in full.
    Running_Job();
    JOB.List_State.Current_Row = 0;
    JOB_Monitor_Refresh();
    ASSERT_EQ(pane->Queue_Model()->rowCount(), 1);
    EXPECT_EQ(JOB.List_State.Current_Row, 1);
    EXPECT_EQ(Queue_Cell(*pane, 2), "case1");
    EXPECT_EQ(Detail_Cell(*pane, 1), "Unknown...");
    EXPECT_TRUE(pane->Toolbar_Action(0)->isEnabled());
    // The columns as they were: column 0 still hidden, the state icon's column still narrow.
    EXPECT_TRUE(pane->Queue_View()->isColumnHidden(0));
    EXPECT_EQ(pane->Queue_View()->columnWidth(1), 20);
}

// The pane in each language: tab, column and row titles and the analysis of the job; a translated
// pane shows no English but its tab ("Job Monitor" in every language but Korean) and the buttons'
// labels.
TEST_F(Job_Pane_Test, ListsShowTitlesAndAnalysisInEveryLanguage) {
    // The program's own status words and the run time's day word are the language's too.
    const struct {
        std::int32_t language;
        const char *heat_2d, *coupled_2d, *flow_3d, *file_title, *start_end, *tab, *unknown, *days;
    } cases[] = {
        {LANGUAGE_ENGLISH, "2D Heat Transfer", "2D Coupled", "3D Flow", "File", "Start / End", "Job Monitor",
         "Unknown...", "    3 days 04:05:06"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "2D 传热(工件)", "2D 传热(工件+模具)", "3D 流动", "文件", "开始 / 结束",
         "Job Monitor", "未知...", "    3 天 04:05:06"},
        {LANGUAGE_CHINESE_TRADITIONAL, "2D 傳熱(工件)", "2D 傳熱(工件+模具)", "3D 流動", "文檔",
         "開始 / 結束", "Job Monitor", "未知...", "    3 天 04:05:06"},
        {LANGUAGE_JAPANESE, "2D 伝熱(素材)", "2D 伝熱(素材+金型)", "3D 流動", "ファイル", "開始 / 終了",
         "Job Monitor", "不明...", "    3 日 04:05:06"},
        {LANGUAGE_KOREAN, "2D 열전달(소재)", "2D 열전달(소재+금형)", "3D 유동", "이름", "시작 / 종료",
         "작업 관리자", "알 수 없음...", "    3 일 04:05:06"},
        {9, "2D Heat Transfer", "2D Coupled", "3D Flow", "File", "Start / End", "Job Monitor", "Unknown...",
         "    3 days 04:05:06"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        PST.Kind = 2;
        Running_Job();
        JOB.Job.Analysis_Type = 2;
        Job_Monitor_Pane* pane = Make_Pane();
        EXPECT_EQ(Queue_Cell(*pane, 7).toStdString(), c.heat_2d);
        JOB.Job.Analysis_Type = 3;
        Set_Flags({JOB_CHANGED_ANALYSIS});
        JOB_Monitor_Refresh();
        EXPECT_EQ(Queue_Cell(*pane, 7).toStdString(), c.coupled_2d);
        EXPECT_EQ(
            pane->Queue_Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
            c.file_title);
        EXPECT_EQ(pane->Detail_Model()->index(3, 1).data().toString().toStdString(), c.start_end);
        EXPECT_EQ(Job_Tab_Title(c.language), c.tab);
        EXPECT_EQ(Job_Analysis_Text(1, 3, c.language), c.flow_3d);
        EXPECT_EQ(Detail_Cell(*pane, 1).toStdString(), c.unknown);
        // Every cell stands whole: the analysis column takes the room the run time's column spares.
        for (int column : {5, 6, 7})
            EXPECT_GE(pane->Queue_View()->columnWidth(column),
                      static_cast<const QAbstractItemView*>(pane->Queue_View())->sizeHintForColumn(column))
                << column;
        const char* tag = c.language == LANGUAGE_CHINESE_SIMPLIFIED    ? "zh"
                          : c.language == LANGUAGE_CHINESE_TRADITIONAL ? "tw"
                          : c.language == LANGUAGE_JAPANESE            ? "ja"
                          : c.language == LANGUAGE_KOREAN              ? "ko"
                                                                       : "en";
        // The case's name is the user's.
        shots::Expect_Drawn_Translated(*host_, std::string("job_pane_") + tag + ".png", {"case"});
        JOB.Job.Elapsed.Set("    3 days 04:05:06");
        Set_Flags({JOB_CHANGED_RUN_TIME});
        JOB_Monitor_Refresh();
        EXPECT_EQ(Queue_Cell(*pane, 5).toStdString(), c.days);
        host_.reset();
    }
}

TEST_F(Job_Pane_Test, ClicksKeysAndColumnDrags) {
    Running_Job();
    Job_Monitor_Pane* pane = Make_Pane(600, 200);
    QTableView* queue = pane->Queue_View();
    QTableView* details = pane->Detail_View();
    // The detail list keeps its four rows at the bottom; the job list takes the rest.
    EXPECT_EQ(details->geometry().bottom(), queue->parentWidget()->height() - 1);
    EXPECT_EQ(queue->geometry().bottom() + 1, details->geometry().top());
    EXPECT_EQ(queue->columnWidth(1), 20);
    EXPECT_TRUE(queue->isColumnHidden(0));

    // A click below the row leaves no current row: details emptied, buttons disabled.
    QTest::mouseClick(queue->viewport(), Qt::LeftButton, {}, QPoint(100, queue->viewport()->height() - 3));
    EXPECT_EQ(JOB.List_State.Current_Row, 0);
    EXPECT_EQ(Detail_Cell(*pane, 0), "");
    EXPECT_FALSE(pane->Toolbar_Action(0)->isEnabled());
    // A click on the row makes it current again.
    const QRect row = queue->visualRect(pane->Queue_Model()->index(0, 2));
    QTest::mouseClick(queue->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(JOB.List_State.Current_Row, 1);
    EXPECT_EQ(Detail_Cell(*pane, 1), "Unknown...");
    EXPECT_TRUE(pane->Toolbar_Action(0)->isEnabled());

    // A double click on the row and Enter open the job folder; keys that cannot move do nothing.
    QTest::mouseDClick(queue->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(JOB_Monitor_Key(JOB_KEY_RETURN));
    EXPECT_FALSE(JOB_Monitor_Key(JOB_KEY_DOWN));
    EXPECT_FALSE(JOB_Monitor_Key(JOB_KEY_HOME));
    EXPECT_EQ(urls_.Seen(2).size(), 2u);
    EXPECT_EQ(JOB.List_State.Current_Row, 1);

    // Dragging a divider stores the seven widths; the next layout keeps their proportions.
    queue->horizontalHeader()->resizeSection(2, 200);
    EXPECT_EQ(JOB.Column_Widths[0], 20);
    EXPECT_EQ(JOB.Column_Widths[1], 200);
    host_->resize(900, 200);
    QCoreApplication::processEvents();
    const int two = queue->columnWidth(2);
    const int three = queue->columnWidth(3);
    EXPECT_GT(two, three * 3 / 2);
}

// Clicks and double clicks in either list bring the post-processing window (document 2, behind the
// project window 1) forward; without a job the lists bring nothing.
TEST_F(Job_Pane_Test, ClicksBringTheResultsWindowForward) {
    MDI_Init(MDI);
    MDI_Resize(MDI.MDI_Table, 2);
    MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    MDI.MDI_Table(2).Kind = MDI_KIND_POSTPROCESSING;
    std::vector<std::int32_t> activated;
    Pst_View_Acts acts;
    acts.State = [](std::int32_t) { return 0; };
    acts.Activate = [&](std::int32_t id) { activated.push_back(id); };
    const Pst_View_Acts kept = Pst_Set_View_Acts(acts);
    struct Restore {
        Pst_View_Acts acts;
        ~Restore() {
            Pst_Set_View_Acts(acts);
            MDI_Init(MDI);
        }
    } restore{kept};

    // No job yet: nothing comes forward.
    Job_Monitor_Pane* pane = Make_Pane(600, 200);
    QTest::mouseClick(pane->Queue_View()->viewport(), Qt::LeftButton, {}, QPoint(100, 5));
    QTest::mouseClick(pane->Detail_View()->viewport(), Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_TRUE(activated.empty());

    Running_Job();
    pane = Make_Pane(600, 200);
    QTableView* queue = pane->Queue_View();
    QTableView* details = pane->Detail_View();
    const QRect row = queue->visualRect(pane->Queue_Model()->index(0, 2));
    const QRect detail = details->visualRect(pane->Detail_Model()->index(0, 2));
    const struct {
        const char* What;
        QTableView* List;
        QPoint At;
        bool Double;
    } cases[] = {
        {"a click on the job", queue, row.center(), false},
        {"a click below the job", queue, QPoint(100, queue->viewport()->height() - 3), false},
        {"a click in the details", details, detail.center(), false},
        {"a double click on the job", queue, row.center(), true},
        {"a double click in the details", details, detail.center(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        activated.clear();
        if (c.Double)
            QTest::mouseDClick(c.List->viewport(), Qt::LeftButton, {}, c.At);
        else
            QTest::mouseClick(c.List->viewport(), Qt::LeftButton, {}, c.At);
        ASSERT_FALSE(activated.empty());
        for (std::int32_t id : activated) EXPECT_EQ(id, 2);
    }
}

TEST_F(Job_Pane_Test, FolderThatCannotBeShownIsReported) {
    Scoped_Hook_Recorder hooks;
    Running_Job();
    JOB.Job.Folder.Set(folder_.string() + "/gone/");
    JOB_Open_Folder();
    EXPECT_TRUE(urls_.Seen(0).empty());
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_NE(hooks.Boxes[0].Text.find(folder_.string() + "/gone"), std::string::npos);
    // Without a folder nothing is asked.
    JOB.Job.Folder.Clear();
    JOB_Open_Folder();
    EXPECT_EQ(hooks.Boxes.size(), 1u);
}

// No file manager set for folders: the opener fails after it has started, and the box says so, names
// the folder and what to do, in the user's language.
TEST_F(Job_Pane_Test, FolderWithoutAFileManagerIsNamedInTheBox) {
    struct Case {
        std::int32_t language;
        std::string text;
    };
    const std::string f = folder_.string();
    const std::vector<Case> cases = {
        {LANGUAGE_ENGLISH,
         "The job folder could not be shown: no file manager is set to open folders.\r\rThe folder is " + f +
             "\r\rOpen it in a file manager yourself, or set a file manager for folders (xdg-mime default "
             "<file manager>.desktop inode/directory) and try again."},
        {LANGUAGE_JAPANESE, "ジョブ フォルダーを表示できませんでした: フォルダーを開くファイル "
                            "マネージャーが設定されていません。\r\r"
                            "フォルダー: " +
                                f +
                                "\r\rファイル マネージャーでこのフォルダーを開くか、フォルダー用のファイル "
                                "マネージャーを設定して（xdg-mime default <ファイル マネージャー>.desktop "
                                "inode/directory）もう一度お試し"
                                "ください。"},
    };
    Running_Job();
    JOB.Job.Folder.Set(f + "/");
    urls_.Fail(true);
    std::size_t asked = 0;
    for (const Case& c : cases) {
        Scoped_Hook_Recorder hooks;
        Language_Index = c.language;
        JOB_Open_Folder();
        EXPECT_EQ(urls_.Seen(++asked).size(), asked);
        ASSERT_EQ(hooks.Boxes.size(), 1u) << c.language;
        EXPECT_EQ(hooks.Boxes[0].Text, c.text);
    }
    // An opener that succeeds shows no box.
    urls_.Fail(false);
    Scoped_Hook_Recorder hooks;
    JOB_Open_Folder();
    EXPECT_EQ(urls_.Seen(++asked).size(), asked);
    EXPECT_TRUE(hooks.Boxes.empty());
}

} // namespace
