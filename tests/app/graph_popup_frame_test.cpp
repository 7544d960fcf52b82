// A still right click in a post-processing window of the frame that shows the node and element
// counts: on the history graph's inset (lower left) the graph's popup opens, and "vs. &Step" switches
// the curve's abscissa; elsewhere in the window the document menu opens instead.
#include "frame_fixture.h"

#include "app/context_menu.h"
#include "app/mdi_menu.h"
#include "app/program_wiring.h"
#include "app/view_mouse.h"
#include "gl/view_gestures.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "platform/hook_registry.h"
#include "tests/ui/popup_test_helpers.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

class Graph_Popup_Frame : public Frame_Fixture {
protected:
    void TearDown() override {
        Context_Menu_Track = saved_track_;
        if (Menu_MDI != 0) Menu_Destroy(Menu_MDI);
        View_Set_Gesture_Acts(nullptr);
        Hook_Registrations_Empty(); // the program's wiring, installed by the test
        PST_Reset(PST);
        PST.Node_Element_History.Versus_Time = 1;
        Frame_Fixture::TearDown();
    }
    // The texts of the popup a still right click at (x, y) of window `id` opens, choosing its action
    // `index` (separators counted; negative: Esc).
    static std::vector<std::string> Right_Click(std::int32_t id, int x, int y, int index) {
        auto texts = std::make_shared<std::vector<std::string>>();
        Choose_Popup_Action_Later(index, [texts](const QMenu& menu) {
            for (const QAction* a : menu.actions())
                texts->push_back(a->isSeparator() ? "-" : a->text().toStdString());
        });
        View_Context_Menu(id, x, y);
        return *texts;
    }
    decltype(Context_Menu_Track) saved_track_ = Context_Menu_Track;
};

} // namespace

TEST_F(Graph_Popup_Frame, TheGraphInsetOpensTheGraphPopupElsewhereTheDocumentMenu) {
    Make_Frame();
    Program_Window_Wiring_Install();
    Menu_MDI = Menu_MDI_Build();
    const std::int32_t id = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 400, 300), "post");
    View_Set_Gesture_Acts(&Document_Gesture_Acts());
    PST.Kind = Model_Word(3, 1);
    PST.Variable = Model_Word(-40, 122);
    PST.Node_Element_History.Versus_Time = 1;
    const Window_View& v = MDI.MDI_Table(id);
    const int h = v.Viewport[3];

    EXPECT_EQ(Right_Click(id, 10, h - 10, 4),
              (std::vector<std::string>{"&Node", "&Element", "-", "vs. &Time", "vs. &Step"}));
    EXPECT_EQ(PST.Node_Element_History.Versus_Time, 0);

    // Elsewhere: the document menu, the graph's popup not opened.
    int document_menus = 0;
    Context_Menu_Track = [&document_menus](Menu_Handle, int, int, Window_Key) {
        ++document_menus;
        return 0;
    };
    EXPECT_TRUE(Right_Click(id, v.Viewport[2] - 10, 10, -1).empty());
    EXPECT_EQ(document_menus, 1);
    EXPECT_TRUE(Right_Click(id, 10, h - 10, -1).size() == 5);
    EXPECT_EQ(document_menus, 1);
    EXPECT_EQ(PST.Node_Element_History.Versus_Time, 0);
}
