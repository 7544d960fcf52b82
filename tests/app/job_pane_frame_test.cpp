// The job monitor in a real frame: Tools, Tool Windows, Job makes the pane on first use and then shows
// and hides it, a run's show-only form never hides it, and the keys of its job list reach the pane
// through the frame's key routing.
#include "frame_fixture.h"
#include "tests/shots.h"

#include "app/frame_layout.h"
#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "jobs/job_view.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/shell/display_state.h"
#include "ui/jobs/job_monitor_models.h"
#include "ui/jobs/job_monitor_pane.h"

#include <QApplication>
#include <QDockWidget>
#include <QFont>
#include <QHeaderView>
#include <QMdiArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Job_Pane_Frame_Test : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        JOB_Init(JOB);
    }
    void TearDown() override {
        Key_Routes.Job_Key = nullptr;
        if (Pane_Exists(WINDOW_JOB)) Pane_Destroy(WINDOW_JOB);
        JOB_Init(JOB);
        Frame_Fixture::TearDown();
    }
    // Shows the pane (Tools, Tool Windows, Job) with one job set up by hand and running at `percent`,
    // as a run leaves it.
    Job_Monitor_Pane* Show_Running_Job(std::int8_t percent = 0) {
        Toggle_Tool_Window_Command(4);
        Job_Monitor_Pane* pane = Job_Pane();
        if (!pane) return nullptr;
        JOB.Job.InputPath.Set("/tmp/case1.q3dsrf");
        JOB_Setup_Record(JOB);
        JOB.Job.RunState = JOB_RUN_RUNNING;
        JOB.Job.Overall = JOB.Job.Current = percent;
        for (std::uint8_t& f : JOB.Job.Changed) f = 1;
        JOB_Monitor_Refresh();
        return pane;
    }
};

TEST_F(Job_Pane_Frame_Test, ToolWindowCommandMakesShowsAndHidesThePane) {
    Make_Frame();
    ASSERT_FALSE(Pane_Exists(WINDOW_JOB));
    // Made hidden; the command shows it.
    ASSERT_TRUE(Pane_Create(WINDOW_JOB));
    EXPECT_FALSE(Pane_Visible(WINDOW_JOB));
    Pane_Destroy(WINDOW_JOB);
    QCoreApplication::processEvents();

    Toggle_Tool_Window_Command(4);
    ASSERT_TRUE(Pane_Visible(WINDOW_JOB));
    Job_Monitor_Pane* pane = Job_Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(Pane_Contents(WINDOW_JOB)->isAncestorOf(pane));
    EXPECT_EQ(Key_Routes.Job_List.data(), pane->Queue_View());
    EXPECT_EQ(Key_Routes.Job_Details.data(), pane->Detail_View());
    QCoreApplication::processEvents();
    EXPECT_GT(pane->Queue_View()->height(), 0);

    Toggle_Tool_Window_Command(4);
    EXPECT_FALSE(Pane_Visible(WINDOW_JOB));
    Toggle_Tool_Window_Command(-4);
    EXPECT_TRUE(Pane_Visible(WINDOW_JOB));
    Toggle_Tool_Window_Command(-4);
    EXPECT_TRUE(Pane_Visible(WINDOW_JOB));
    EXPECT_EQ(Job_Pane(), pane);

    // The online edition keeps the place for its online pane.
    Pane_Destroy(WINDOW_JOB);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::int32_t edition = Edition;
    Edition = 1;
    ASSERT_TRUE(Pane_Create(WINDOW_JOB));
    Edition = edition;
    EXPECT_EQ(Job_Pane(), nullptr);
}

TEST_F(Job_Pane_Frame_Test, ListKeysReachThePaneWhileItIsShown) {
    Make_Frame();
    Job_Monitor_Pane* pane = Show_Running_Job();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(JOB.List_State.Current_Row, 1);

    std::vector<int> keys;
    const auto pane_keys = Key_Routes.Job_Key;
    Key_Routes.Job_Key = [&keys, pane_keys](int key) {
        keys.push_back(key);
        pane_keys(key);
    };
    Key_Message down;
    down.Key = Qt::Key_Down;
    Key_Message escape;
    escape.Key = Qt::Key_Escape;
    EXPECT_TRUE(Message_Loop_Route_Key(down, pane->Queue_View()));
    EXPECT_TRUE(Message_Loop_Route_Key(escape, pane->Queue_View()));
    EXPECT_FALSE(Message_Loop_Route_Key(down, pane->Detail_View())); // the details take Enter only
    Toggle_Tool_Window_Command(4);
    EXPECT_FALSE(Message_Loop_Route_Key(down, pane->Queue_View()));
    EXPECT_EQ(keys, (std::vector<int>{VK_DOWN, VK_ESCAPE}));
    EXPECT_EQ(JOB.List_State.Current_Row, 1); // one job: nowhere to move
}

// The program joins the monitor and the job manager: the manager's redraws reach the pane's cells,
// and the pane's Pause reaches the manager, which says why it could not pause a job without a solver.
TEST_F(Job_Pane_Frame_Test, TheMonitorAndTheJobManagerAreJoined) {
    Make_Frame();
    Jobs_Install();
    Toggle_Tool_Window_Command(4);
    Job_Monitor_Pane* pane = Job_Pane();
    ASSERT_NE(pane, nullptr);
    JOB.Job.InputPath.Set("/nonexistent/case1.q3dsrf");
    JOB_Setup_Record(JOB);
    JOB.Job.RunState = JOB_RUN_RUNNING;
    JOB_Monitor_Refresh();

    JOB.Job.Message.Set("Remeshing at step 3");
    JOB.Job.Changed[JOB_CHANGED_MESSAGE] = 1;
    Job_View_Monitor_Refresh();
    EXPECT_EQ(pane->Detail_Model()->index(1, 2).data().toString(), "Remeshing at step 3");

    ASSERT_TRUE(JOB_Toolbar_Command(28832)); // Pause
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text.rfind("The solver could not be paused: ", 0), 0u) << hooks_.Boxes[0].Text;
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    Program_Wiring_Remove();
}

// A job row stands whole in the job pane of a fresh frame in every language: with the Latin font and
// with the taller Japanese one (what the program gets under a Japanese locale), the list shows its
// header and the running job's row with its "50%" bars inside the list, above the details, and the
// pane is no shorter than its least height; the document area ends where the pane begins.
TEST_F(Job_Pane_Frame_Test, AJobRowStandsWholeInTheFreshPaneInEveryFont) {
    const QFont saved_font = QApplication::font();
    const std::int32_t saved_language = Language_Index;
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        const QString shot = QString("job_pane_row_") + c.Tag;
        SCOPED_TRACE(c.Tag);
        ASSERT_TRUE(shots::Use_Font_Language(c, saved_font)) << c.Font << " is installed";
        Window[WINDOW_JOB] = Window_Record{}; // no height kept from an earlier run
        Make_Frame().setGeometry(40, 40, 1024, 768);
        QTest::qWait(50);
        Job_Monitor_Pane* pane = Show_Running_Job(50);
        ASSERT_NE(pane, nullptr);
        QTest::qWait(50);

        QTableView* list = pane->Queue_View();
        ASSERT_EQ(list->model()->rowCount(), 1);
        EXPECT_EQ(list->model()->index(0, 3).data().toString().trimmed(), "50%");
        const QRect row = list->visualRect(list->model()->index(0, 3));
        const QRect shown = list->viewport()->rect();
        EXPECT_TRUE(shown.contains(row))
            << "row " << row.y() << "+" << row.height() << " in a list of " << shown.height();
        EXPECT_GE(list->horizontalHeader()->height(), list->horizontalHeader()->sizeHint().height());
        const QRect list_in_pane(list->mapTo(pane, QPoint(0, 0)), list->size());
        const QRect details(pane->Detail_View()->mapTo(pane, QPoint(0, 0)), pane->Detail_View()->size());
        EXPECT_LE(list_in_pane.bottom(), details.top());
        QTabBar* tabs = pane->findChild<QTabWidget*>()->tabBar();
        EXPECT_LE(details.bottom(), tabs->mapTo(pane, QPoint(0, 0)).y());
        EXPECT_TRUE(pane->rect().contains(QRect(tabs->mapTo(pane, QPoint(0, 0)), tabs->size())));
        // The record and the dock agree, and the document area stands above the pane.
        QDockWidget* dock = Pane_Dock(WINDOW_JOB);
        EXPECT_GE(Window[WINDOW_JOB].Height, PANE_JOB_MINIMUM_HEIGHT);
        EXPECT_EQ(dock->height(), Window[WINDOW_JOB].Height);
        const QRect area(frame_->Mdi_Area()->mapTo(frame_.get(), QPoint(0, 0)), frame_->Mdi_Area()->size());
        EXPECT_LE(area.bottom(), dock->geometry().top());
        shots::Save_Shot(*dock, shot);

        Pane_Destroy(WINDOW_JOB);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        JOB_Init(JOB);
        frame_.reset();
        QCoreApplication::processEvents();
    }
    QApplication::setFont(saved_font);
    Language_Index = saved_language;
}

} // namespace
