// Pre-processing stage windows in the frame: opened once per stage with their title, brought forward
// when opened again, and forgotten by their stage record when closed while later stages follow their
// windows down the document table.
#include "frame_fixture.h"

#include "app/program_wiring.h"
#include "app/stage_windows_qt.h"
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/stages/stage_document.h"
#include "model/stages/stage_model_lists.h"
#include "model/stages/stage_windows.h"
#include "model/tree/tree_commands.h"
#include "platform/hook_registry.h"

#include <QMdiArea>

namespace {

class Stage_Windows_Frame : public Frame_Fixture {
protected:
    std::int32_t stage_entry[3] = {};

    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Stage_Windows_Install();
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        PRJ_Append_Item(t, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
        for (int s = 1; s <= 3; ++s) {
            const std::int32_t id =
                PRJ_Append_Item(t, PRJ_Label_Text("Stage" + std::to_string(s)), PRJ_ITEM_STAGE, s, 0);
            stage_entry[s - 1] = id + 1;
        }
    }
    void TearDown() override {
        PRE_Set_Window_Acts({});
        Frame_Fixture::TearDown();
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
    }
};

TEST_F(Stage_Windows_Frame, OpenAgainCloseAndShow) {
    Make_Frame();
    Window[WINDOW_MDI_CLIENT].Width = 400;
    Window[WINDOW_MDI_CLIENT].Height = 300;
    std::int32_t doc[3] = {};
    for (int s = 0; s < 3; ++s) {
        doc[s] = Open_PRE_Window(stage_entry[s]);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(doc[0], 1);
    EXPECT_EQ(doc[2], 3);
    ASSERT_EQ(PRE.nPROC, 3);
    ASSERT_NE(Document_Window_Of(2), nullptr);
    EXPECT_EQ(Document_Window_Of(2)->windowTitle().toStdString(), "PRE Window: Stage2");
    EXPECT_EQ(PRE.PROC(2).hMDI, MDI.MDI_Table(2).hWnd);

    // Opening stage 1 again activates its window and makes no other.
    QMdiArea* area = frame_->Mdi_Area();
    EXPECT_EQ(Open_PRE_Window(stage_entry[0]), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(MDI.nMDI, 3);
    EXPECT_EQ(area->subWindowList().size(), 3);
    EXPECT_EQ(area->currentSubWindow(), Document_Window_Of(1));

    // Closing stage 2's window: stage 3's record follows its window to document 2.
    Document_Window* third = Document_Window_Of(3);
    Document_Close(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(PRE.PROC(2).iMDI, 0);
    EXPECT_EQ(PRE.PROC(2).hMDI, 0);
    EXPECT_EQ(PRE.PROC(3).iMDI, 2);
    EXPECT_EQ(Document_Window_Of(2), third);

    // Showing the closed stage does nothing; a minimised stage window is restored.
    MDI_Show_Document(2);
    EXPECT_EQ(MDI.nMDI, 2);
    third->showMinimized();
    QCoreApplication::processEvents();
    MDI_Show_Document(3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(third->isMinimized());
}

// An inserted or dropped model's stage window comes forward through the hook the program's insert
// wiring installs: the window of the stage that lists the model becomes the current one.
TEST_F(Stage_Windows_Frame, AnInsertedModelBringsItsStageWindowForward) {
    Insert_Commands_Install();
    Make_Frame();
    Window[WINDOW_MDI_CLIENT].Width = 400;
    Window[WINDOW_MDI_CLIENT].Height = 300;
    for (int s = 0; s < 3; ++s) {
        Open_PRE_Window(stage_entry[s]);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(PRE.nPROC, 3);
    PRE_Resize_Model1(PRE.WPCS, 1);
    PRE_Add_Stage_Model(PRE.PROC(2), 30, 1, PRE.WPCS(1));
    QMdiArea* area = frame_->Mdi_Area();
    ASSERT_EQ(area->currentSubWindow(), Document_Window_Of(3));
    PRE_Show_Inserted_Model(30, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->currentSubWindow(), Document_Window_Of(2));
    Hook_Registrations_Empty();
}

} // namespace
