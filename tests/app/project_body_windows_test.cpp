// The windows of project workpiece and lower-die models in the frame: Enter on the item opens the
// model's own window (once), drawn and captioned by its family, an insert re-captions it, and the
// lower die's rotation axis binds the axis dialog to the lower die's window even while the dialog is
// open on the workpiece with the same ordinal. Pictures of an open window in English and Korean.
#include "tests/shots.h"
#include "model_window_frame_fixture.h"

#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/tree_window_sinks.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/shell_settings.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/die_model_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/single_model_window.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_item_delete.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/model/rotation_axis_fixture.h"
#include "ui/bodies/rotation_axis_dialog.h"

#include <QDir>
#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

class Project_Body_Windows : public Model_Window_Frame {
protected:
    void SetUp() override {
        Model_Window_Frame::SetUp();
        PRJ_Resize_WPCS(PRJ_WPCS, 2);
        PRJ_Resize_LDIE(PRJ_LDIE, 2);
        for (int n = 1; n <= 2; ++n) {
            rotation_axis_fixture::Make_Body(PRJ_WPCS(n), 10.0 * n);
            rotation_axis_fixture::Make_Body(PRJ_LDIE(n), -10.0 * n);
        }
        rotation_axis_fixture::Set_Axis(PRJ_WPCS(2), {0, 0, 0}, {0, 0, 1});
        rotation_axis_fixture::Set_Axis(PRJ_LDIE(2), {3, 4, -20}, {3, 4, -40});
        using project_3d_fixture::Add;
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t stage = Add(Add(root, PRJ_ITEM_PROCESS, 1), PRJ_ITEM_STAGE, 1);
        const std::int32_t parts = Add(stage, PRJ_ITEM_WORKPIECE, 1);
        const std::int32_t dies = Add(stage, PRJ_ITEM_LOWER_DIE, 1);
        for (int n = 1; n <= 2; ++n) {
            part_[n] = Add(parts, PRJ_ITEM_WPCS_MODEL, n) + 1;
            die_[n] = Add(dies, PRJ_ITEM_LDIE_MODEL, n) + 1;
            PRJ.Tree_Item.Name(part_[n]).Set("Billet " + std::to_string(n));
            PRJ.Tree_Item.Name(die_[n]).Set("Anvil " + std::to_string(n));
        }
        PRJ_To_PRE_WPCS(1, 2);
        PRJ_To_PRE_LDIE(1, 2);
        Install_Sinks();
    }
    static std::string Title(std::int32_t doc) {
        Document_Window* w = Document_Window_Of(doc);
        return w ? w->windowTitle().toStdString() : std::string();
    }
    // Pixels of the window's drawing that differ from its corner (the background).
    static int Drawn_Pixels(std::int32_t doc) {
        const QImage image = Document_Window_Of(doc)->View()->grabFramebuffer();
        if (image.isNull()) return 0;
        const QRgb background = image.pixel(1, 1);
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixel(x, y) != background) ++n;
        return n;
    }
    std::int32_t part_[3] = {}, die_[3] = {}; // entries
};

TEST_F(Project_Body_Windows, EnterOpensOneDrawnWindowPerModelCaptionedByFamily) {
    Make_Frame();
    PRJ_Tree_Target part{0, part_[1] - 1}, die{0, die_[2] - 1};
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, part);
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, die);
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, part); // only brought forward
    QCoreApplication::processEvents();
    ASSERT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Title(1), "Project->Workpiece: Billet 1");
    EXPECT_EQ(Title(2), "Project->Lower Die: Anvil 2");
    EXPECT_EQ(MDI.MDI_Table(1).Sub_Kind, PRJ_ITEM_WPCS_MODEL);
    EXPECT_EQ(MDI.MDI_Table(2).Sub_Kind, PRJ_ITEM_LDIE_MODEL);
    EXPECT_EQ(MDI.MDI_Table(2).Index, 2);
    EXPECT_EQ(Document_Window_Of(1)->mdiArea()->currentSubWindow(), Document_Window_Of(1));
    EXPECT_GT(Drawn_Pixels(1), 50);
    EXPECT_GT(Drawn_Pixels(2), 50);

    // An insert that replaced lower die 2: its window is fitted, brought forward and captioned anew.
    PRJ.Tree_Item.Name(die_[2]).Set("Anvil 2b");
    PRJ_Show_Lower_Die_Window(die);
    EXPECT_EQ(Title(2), "Project->Lower Die - Anvil 2b");
    EXPECT_EQ(Document_Window_Of(2)->mdiArea()->currentSubWindow(), Document_Window_Of(2));
    EXPECT_EQ(Title(1), "Project->Workpiece: Billet 1");
}

TEST_F(Project_Body_Windows, TheLowerDiesAxisDialogBindsToTheLowerDieNotTheWorkpieceOfTheSameOrdinal) {
    Make_Frame();
    // The dialog is open on workpiece 2's window.
    PRJ_Tree_Target part{0, part_[2] - 1}, die{0, die_[2] - 1};
    PRJ_WPCS_Properties(part);
    const std::int32_t part_doc = MDI.nMDI;
    Rotation_Axis_Dialog* first = Rotation_Axis_Command(MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, part_doc);
    EXPECT_EQ(Tool.Axis_State.Ordinal, 2);

    // Lower die 2's rotation axis: its own window and a dialog on it, with the lower die's axis.
    PRJ_LDIE_Command(die, PRJ_CMD_MODEL_AXIS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Rotation_Axis_Dialog* second = Rotation_Axis_Open_Dialog();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(MDI.nMDI, 2);
    const std::int32_t die_doc = 2;
    EXPECT_EQ(MDI.MDI_Table(die_doc).Sub_Kind, PRJ_ITEM_LDIE_MODEL);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, die_doc);
    EXPECT_EQ(Tool.Axis_State.P2[2], -40);

    // Asked again for the same die, the open dialog is only shown again.
    PRJ_LDIE_Rotation_Axis(die);
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), second);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, die_doc);
    EXPECT_EQ(MDI.nMDI, 2);
}

// In each of the five languages the frame with a workpiece's and a die's window side by side: both
// drawings show, both captions carry the model's name in real glyphs, and every other text of the frame
// is drawn; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Project_Body_Windows, EveryLanguageDrawsBothWindowsAndTheirCaptions) {
    Make_Frame();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const char* label = l.Index == LANGUAGE_KOREAN ? "소재 1" : "Billet 1";
        PRJ.Tree_Item.Name(part_[1]).Set(label);
        PRJ_Tree_Target part{0, part_[1] - 1}, die{0, die_[1] - 1};
        PRJ_LDIE_Properties(die);
        PRJ_WPCS_Properties(part);
        ASSERT_EQ(MDI.nMDI, 2);
        // Side by side, so that both captions show.
        for (std::int32_t id = 1; id <= MDI.nMDI; ++id) {
            Document_Window* w = Document_Window_Of(id);
            ASSERT_NE(w, nullptr);
            w->showNormal();
            w->move(20 + 480 * (id - 1), 10);
        }
        QCoreApplication::processEvents();
        for (std::int32_t id = 1; id <= MDI.nMDI; ++id) {
            EXPECT_GT(Drawn_Pixels(id), 50) << id;
            const QString title = Document_Window_Of(id)->windowTitle();
            EXPECT_EQ(shots::Missing_Glyphs(Document_Window_Of(id)->font(), title), "")
                << title.toStdString();
        }
        EXPECT_NE(Title(2).find(label), std::string::npos) << Title(2);
        // The bodies' names are the user's.
        shots::Expect_Drawn_Translated(*frame_, QString("project_body_window_%1").arg(l.Tag),
                                       {"Billet", "Anvil"});
        while (MDI.nMDI > 0 && Document_Close_Removed(MDI.MDI_Table(MDI.nMDI).hWnd))
            QCoreApplication::processEvents();
        ASSERT_EQ(MDI.nMDI, 0);
    }
}

} // namespace
