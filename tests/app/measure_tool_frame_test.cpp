// The distance-measuring tool in the frame: command 2850 opens it (a second one brings it back), a
// change of document window starts the measuring afresh, Esc closes it.
#include "app/program_wiring.h"
#include "frame_fixture.h"
#include "platform/hook_registry.h"

#include "app/message_loop.h"
#include "app/shell.h"
#include "mesh/model_record.h"
#include "model/records/measure_tool.h"
#include "model/records/model_arrays.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/tools/distance_measure.h"
#include "model/tools/pick_dispatch.h"
#include "model/tools/pick_handlers.h"
#include "ui/tools/measure_dialog.h"

#include <QLineEdit>
#include <QMdiArea>

namespace {

// Puts one workpiece of two vertices, (0,0,0) and (6,8,0), into the project, so the distance
// between them is sqrt(36 + 64) = 10, the text the test later expects in field 10. Tool, Select,
// Measure, PRJ and the dialog slots are globals that outlive a test, so set-up and tear-down both
// bring the ones they touch to a known state.
class Measure_Frame : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Program_Window_Wiring_Install();
        Tool.Measure_State = {};
        Select = Select_Module{};
        Model body;
        Model_Resize_V3(body, 2);
        body.V3.nXYZ = 2;
        const double xyz[6] = {0, 0, 0, 6, 8, 0};
        // XYZ is one flat list counted from 1, three numbers to a vertex: vertex 2 fills places 4
        // to 6, taken from xyz[3] to xyz[5].
        for (int k = 1; k <= 6; ++k) body.V3.XYZ(k) = xyz[k - 1];
        Model_Array_Resize(PRJ.WPCS, PRJ.nWPCS, 1);
        PRJ.WPCS(1) = body;
    }
    void TearDown() override {
        // The dialog goes first, while the workpiece and the tool state still exist. After a test
        // that closed it, Window is null and there is nothing to do.
        if (QWidget* d = Modeless_Dialogs[MODELESS_MEASURING].Window) d->close();
        QCoreApplication::processEvents();
        Model_Array_Resize(PRJ.WPCS, PRJ.nWPCS, 0);
        Measure = {};
        Tool.Measure_State = {};
        Select = Select_Module{};
        Hook_Registrations_Empty();
        Frame_Fixture::TearDown();
    }
    static void Pick(std::int32_t window, std::int32_t node) {
        std::int32_t workpiece = 1, upper = 0, lower = 0, model = 0;
        Measure_Pick(window, workpiece, upper, lower, model, node);
    }
    // Null both when no measuring dialog exists and when the slot's window is of another class.
    static Measure_Dialog* Dialog() {
        return qobject_cast<Measure_Dialog*>(Modeless_Dialogs[MODELESS_MEASURING].Window.data());
    }
};

} // namespace

TEST_F(Measure_Frame, CommandOpensItAWindowChangeClearsItEscClosesIt) {
    Make_Frame();
    const std::int32_t first = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 300, 250), "Project 1");
    const std::int32_t second = Open_Document(MDI_KIND_PROJECT, QRect(20, 20, 300, 250), "Project 2");
    QMdiArea* area = frame_->Mdi_Area();
    // The picks below name the first document, so it is made the active one before the tool opens;
    // otherwise the later switch to the second would be no change of window.
    area->setActiveSubWindow(Document_Window_Of(first));

    Tool_Menu_Command(2850);
    Measure_Dialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Tool.Measure_State.Open, 1);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_MEASURING].Open, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_MEASURE);
    Tool_Menu_Command(2850); // brings the open one back
    EXPECT_EQ(Dialog(), dialog);

    Pick(first, 1);
    Pick(first, 2);
    EXPECT_EQ(dialog->Field(10)->text(), "10");
    // The frame regaining the focus reports the same window again: nothing changes.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(Document_Window_Of(first));
    EXPECT_EQ(Measure.Count, 2);
    // Another document window: the picks are gone.
    area->setActiveSubWindow(Document_Window_Of(second));
    QCoreApplication::processEvents();
    EXPECT_EQ(Measure.Count, 0);
    EXPECT_EQ(dialog->Field(10)->text(), "");

    // The key goes to an edit field and not to the dialog itself, so this also checks that Esc
    // typed while editing closes the tool. Closing has to clear both Open flags and give the pick
    // tool back.
    QTest::keyClick(dialog->Field(1), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_MEASURING].Open, 0);
    EXPECT_EQ(Tool.Measure_State.Open, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
}
