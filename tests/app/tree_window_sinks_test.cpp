// The frame's sinks of the tree commands and tool dialogs: the project window of a replaced model
// brought up and re-captioned, the rotation-axis and symmetry-plane dialogs listed among the modeless
// tool dialogs while they are open (Esc, Enter and Close_Modeless_Dialogs reach them), and the
// window-state popup laying out the post-processing pane by the new split state.
#include "axis_dialog_fixture.h"
#include "frame_fixture.h"
#include "platform/hook_registry.h"

#include "app/frame_layout.h"
#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/tree_window_sinks.h"
#include "model/post_view/window_state_menu.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/symmetry_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/model/rotation_axis_fixture.h"
#include "ui/bodies/rotation_axis_dialog.h"
#include "ui/tools/mirror_planes_window.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Model_Window : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Module_PRJ(0);
        using project_3d_fixture::Add;
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t stage = Add(Add(root, PRJ_ITEM_PROCESS, 1), PRJ_ITEM_STAGE, 1);
        upper_ = Add(Add(stage, PRJ_ITEM_UPPER_DIE, 0), PRJ_ITEM_UDIE_MODEL, 1) + 1;
        lower_ = Add(Add(stage, PRJ_ITEM_LOWER_DIE, 0), PRJ_ITEM_LDIE_MODEL, 2) + 1;
        PRJ.Tree_Item.Name(lower_).Set("Die B");
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        PRJ_Set_Model_Window_Sink(nullptr);
        PRJ_Set_Close_Window_Sink(nullptr);
        Init_Module_PRJ(0);
        Frame_Fixture::TearDown();
        Hook_Registrations_Empty(); // the program's wiring goes with the test
    }
    std::int32_t Open_Model_Document(std::int32_t sub_kind, std::int32_t ordinal, const char* title) {
        const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 320, 240), title);
        MDI.MDI_Table(id).Sub_Kind = sub_kind;
        MDI.MDI_Table(id).Index = ordinal;
        return id;
    }
    static std::int32_t Entry_Of_Kind(std::int32_t kind) {
        for (std::int32_t i = 1; i <= PRJ.Tree_Item.nItem; ++i)
            if (PRJ.Tree_Item.Kind(i) == kind) return i;
        return 0;
    }
    std::int32_t upper_ = 0, lower_ = 0; // entries
};

} // namespace

TEST_F(Model_Window, AReplacedModelBringsUpTheProjectWindowOfItsFamilyAndOrdinal) {
    Make_Frame();
    const std::int32_t die1 = Open_Model_Document(38, 1, "lower 1");
    const std::int32_t die2 = Open_Model_Document(39, 2, "lower 2"); // shown with its axis before
    const std::int32_t punch = Open_Model_Document(34, 1, "upper 1");
    ASSERT_EQ(Document_Window_Of(punch), Document_Window_Of(punch)->mdiArea()->currentSubWindow());

    const struct {
        const char* Name;
        std::int32_t Kind, Param, Shown;
    } cases[] = {
        {"appended item", 38, 0, 0},
        {"other family's item", 38, upper_ - 1, 0},
        {"not a model family", 16, lower_ - 1, 0},
        {"beyond the table", 38, 999, 0},
        {"replaced lower die", 38, lower_ - 1, die2},
    };
    for (const auto& c : cases) EXPECT_EQ(Project_Model_Window_Show(c.Kind, c.Param), c.Shown) << c.Name;
    EXPECT_EQ(Document_Window_Of(die2)->mdiArea()->currentSubWindow(), Document_Window_Of(die2));
    EXPECT_EQ(Document_Window_Of(die2)->windowTitle().toStdString(), "Project->Lower Die - Die B");
    EXPECT_EQ(Document_Window_Of(die1)->windowTitle().toStdString(), "lower 1");

    // Through the inserts' sink, as a replace calls it.
    Document_Window_Of(punch)->mdiArea()->setActiveSubWindow(Document_Window_Of(punch));
    PRJ_Show_Model_Window(38, lower_ - 1);
    EXPECT_EQ(Document_Window_Of(die2)->mdiArea()->currentSubWindow(), Document_Window_Of(die2));

    // The caption in the user's language.
    const struct {
        std::int32_t Language;
        const char* Title;
    } titles[] = {{LANGUAGE_CHINESE_SIMPLIFIED, "工程->下模 - Die B"},
                  {LANGUAGE_JAPANESE, "プロジェクト->下型 - Die B"},
                  {LANGUAGE_KOREAN, "프로젝트->하부금형 - Die B"}};
    for (const auto& t : titles) {
        Language_Index = t.Language;
        EXPECT_EQ(Project_Model_Window_Show(38, lower_ - 1), die2);
        EXPECT_EQ(Document_Window_Of(die2)->windowTitle().toStdString(), t.Title) << t.Language;
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST_F(Model_Window, ARemovedItemsWindowClosesAndTheLaterOnesMoveDown) {
    Make_Frame();
    Open_Model_Document(38, 1, "lower 1");
    const std::int32_t die2 = Open_Model_Document(39, 2, "lower 2");
    const std::int32_t punch = Open_Model_Document(34, 1, "upper 1");
    const Window_Key gone = MDI.MDI_Table(die2).hWnd, kept = MDI.MDI_Table(punch).hWnd;
    EXPECT_TRUE(Document_Close_Removed(gone));
    QCoreApplication::processEvents();
    ASSERT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(MDI.MDI_Table(2).hWnd, kept);
    EXPECT_EQ(Document_Window_Of(2)->windowTitle().toStdString(), "upper 1");
    EXPECT_FALSE(Document_Close_Removed(gone));
    EXPECT_FALSE(Document_Close_Removed(0));
    EXPECT_EQ(MDI.nMDI, 2);
}

// The symmetry item's properties open the symmetry-plane dialog on the stage's window, listed among
// the modeless tool dialogs while open; asked again it is only brought back; Esc cancels it.
TEST_F(Model_Window, SymmetryItemOpensThePlaneDialogAsAModelessToolDialog) {
    Make_Frame();
    PRJ.Info.Type = 3;
    const std::int32_t stage = Entry_Of_Kind(PRJ_ITEM_STAGE);
    const std::int32_t item = project_3d_fixture::Add(stage - 1, PRJ_ITEM_SYMMETRY, 0) + 1;
    PRJ_Tree_Target target{0, item - 1};
    PRJ_SYMM_Properties(target);
    Mirror_Planes_Window* d = Mirror_Planes_Open_Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_SYMM].Open, 1);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_SYMM].Window.data(), d);
    EXPECT_EQ(SYMM_Dialog.Open, 1);
    ASSERT_GE(SYMM_Dialog.Window_ID, 1);
    EXPECT_EQ(MDI.MDI_Table(SYMM_Dialog.Window_ID).Kind, MDI_KIND_PREPROCESSING);
    EXPECT_EQ(PRJ_SYMM_Target.Item, item);

    PRJ_SYMM_Properties(target);
    EXPECT_EQ(Mirror_Planes_Open_Dialog(), d);

    Key_Message esc;
    esc.Key = Qt::Key_Escape;
    EXPECT_TRUE(Route_Dialog_Keys(esc, d->Count_Field()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Mirror_Planes_Open_Dialog(), nullptr);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_SYMM].Open, 0);
    EXPECT_EQ(SYMM_Dialog.Open, 0);
    EXPECT_EQ(Select.Pick_Mode, 0);
    Close_All_Children();
}

TEST_F(Model_Window, TheWindowStatePopupLaysOutOnlyAShownPostPane) {
    Make_Frame();
    PST.Layout.Show_State = PST_SPLIT_NORMAL;
    PST.Layout.Split = 200;
    // No pane yet: the state waits for the pane's first layout.
    Window_State_Apply(WINDOW_STATE_MINIMIZE);
    EXPECT_EQ(PST.Layout.Show_State, PST_SPLIT_MINIMIZED);
    ASSERT_TRUE(Pane_Create(WINDOW_POSTPROCESSING));
    Pane_Show(WINDOW_POSTPROCESSING, true);
    QCoreApplication::processEvents();
    // Restore asks for the layout, which makes the divider free again.
    Window_State_Apply(WINDOW_STATE_RESTORE);
    EXPECT_EQ(PST.Layout.Show_State, PST_SPLIT_NORMAL);
    Window_State_Apply(WINDOW_STATE_MAXIMIZE);
    EXPECT_EQ(PST.Layout.Show_State, PST_SPLIT_MAXIMIZED);
    Pane_Destroy(WINDOW_POSTPROCESSING);
    PST.Layout = PST_Layout_Record{};
}

namespace {

class Axis_Registration : public rotation_axis_fixture::Axis_Project {
protected:
    void SetUp() override {
        Test_Application();
        Axis_Project::SetUp();
        saved_close_ = Close_Dialog_Window;
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        axis_dialog_fixture::Close_And_Reset(saved_close_);
        Axis_Project::TearDown();
        Hook_Registrations_Empty(); // the program's wiring goes with the test
    }
    static bool Listed_Open() {
        for (const Modeless_Dialog_Entry& e : Modeless_Dialog_List())
            if (std::string(e.Name) == "Dialog_Axis") return e.Open;
        return false;
    }
    std::function<void(const Modeless_Dialog_Entry&)> saved_close_;
};

} // namespace

TEST_F(Axis_Registration, TheOpenDialogIsAModelessToolDialogUntilItCloses) {
    using namespace rotation_axis_fixture;
    EXPECT_FALSE(Listed_Open());
    Rotation_Axis_Dialog* d = Rotation_Axis_Command(MDI_KIND_PROJECT, 34, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Listed_Open());
    EXPECT_EQ(Modeless_Dialogs[MODELESS_AXIS].Window.data(), d);

    // Esc in the dialog cancels it through the loop's dialog keys, and the entry goes with it.
    Key_Message esc;
    esc.Key = Qt::Key_Escape;
    EXPECT_TRUE(Route_Dialog_Keys(esc, d->Table()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), nullptr);
    EXPECT_FALSE(Listed_Open());

    // Opening on another model closes the open tool dialogs first; on the same model it does not.
    std::vector<std::string> closed;
    Close_Dialog_Window = [&closed](const Modeless_Dialog_Entry& e) {
        closed.push_back(e.Name);
        if (e.Window) e.Window->close();
    };
    Rotation_Axis_Dialog* upper = Rotation_Axis_Command(MDI_KIND_PROJECT, 34, 1);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(Rotation_Axis_Command(MDI_KIND_PROJECT, 34, 1), upper);
    EXPECT_TRUE(closed.empty());
    Rotation_Axis_Dialog* lower = Rotation_Axis_Command(MDI_KIND_PROJECT, 39, 1);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(closed, std::vector<std::string>{"Dialog_Axis"});
    EXPECT_EQ(Modeless_Dialogs[MODELESS_AXIS].Window.data(), lower);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, DOC_LOWER_DIE);

    // The program's closing of every tool dialog closes it too.
    Close_Dialog_Window = saved_close_;
    Close_Modeless_Dialogs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), nullptr);
    EXPECT_FALSE(Listed_Open());
    EXPECT_EQ(Tool.Axis_State.Open, 0);
}
