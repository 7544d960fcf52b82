// The online pane in a real frame: in the online edition the job dock holds the online pane, and the
// list keys pressed in its case list reach it through the frame's key routing while a case is selected.
#include "frame_fixture.h"

#include "app/message_loop.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "model/records/online_module.h"
#include "model/shell/display_state.h"
#include "online/case_list_page.h"
#include "online/core/case_list_contents.h"
#include "online/online_pane.h"
#include "ui/jobs/job_monitor_pane.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace {

class Online_Pane_Frame_Test : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        edition_ = Edition;
        Edition = 1;
        VEQ_Init(VEQ_Module);
    }
    void TearDown() override {
        if (Pane_Exists(WINDOW_JOB)) Pane_Destroy(WINDOW_JOB);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Key_Routes.Online_Key = nullptr;
        Key_Routes.Online_Listing = nullptr;
        Edition = edition_;
        VEQ_Init(VEQ_Module);
        VEQ_Lists = VEQ_Lists_Record{};
        Frame_Fixture::TearDown();
    }
    std::int32_t edition_ = 0;
};

TEST_F(Online_Pane_Frame_Test, TheJobDockHoldsTheOnlinePaneWhoseCaseListTakesTheListKeys) {
    Make_Frame();
    VEQ_Resize_Cases(VEQ_Module, 2);
    for (int i = 1; i <= 2; ++i) VEQ_Module.Case(i).CaseState = VEQ_CASE_SUCCESS;
    Toggle_Tool_Window_Command(-4);
    ASSERT_TRUE(Pane_Visible(WINDOW_JOB));
    VEQ_Pane* pane = VEQ_Pane_Current();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(Pane_Contents(WINDOW_JOB)->isAncestorOf(pane));
    EXPECT_EQ(Job_Pane(), nullptr);
    QTableView* list = pane->Page()->Case_List();
    EXPECT_EQ(Key_Routes.Online_Case_List.data(), list);
    EXPECT_EQ(pane->Page()->Case_Model()->rowCount(), 2);

    Key_Message down;
    down.Key = Qt::Key_Down;
    // No case selected: the list keeps its keys.
    EXPECT_FALSE(Message_Loop_Route_Key(down, list));
    VEQ_Module.iCase = 1;
    EXPECT_TRUE(Message_Loop_Route_Key(down, list));
    EXPECT_EQ(VEQ_Module.iCase, 2);
    EXPECT_TRUE(pane->Toolbar_Action(VEQ_COMMAND_REMOVE)->isEnabled());
    // Hidden, the pane takes no key.
    Toggle_Tool_Window_Command(4);
    Key_Message up;
    up.Key = Qt::Key_Up;
    EXPECT_FALSE(Message_Loop_Route_Key(up, list));
    EXPECT_EQ(VEQ_Module.iCase, 2);
}

} // namespace
