#include "app/post_toolbar_install.h"

#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/menu_states.h"
#include "app/shell.h"
#include "app/tracking_dialog_open.h"
#include "model/post_view/picked_node.h"
#include "model/project/post_toolbar_column.h"
#include "model/tools/pick_handlers.h"
#include "ui/post_view/contour_levels_dialog.h"
#include "ui/post_view/mirror_settings_dialog.h"
#include "ui/post_view/scale_dialog.h"
#include "ui/post_view/section_plane_dialog.h"
#include "ui/post_view/tracking_dialog.h"

#include <QEvent>
#include <QObject>

namespace {

// Shown and hidden events of the pane's contents that the program caused (not the frame minimised).
class Post_Toolbar_Pane_Watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!e->spontaneous()) {
            if (e->type() == QEvent::Show) Pst_Enable_Controls(PST_TOOLBAR_PANE_SHOWN);
            if (e->type() == QEvent::Hide) Pst_Enable_Controls(TOOLBAR_SHOW_DISABLE_ALL);
        }
        return QObject::eventFilter(watched, e);
    }
};

// The cutting dialog among the modeless dialogs that Close_Modeless_Dialogs closes.
void Post_Toolbar_Open_Cutting() {
    Section_Plane_Open(Frame());
    Dialog_PST_CUT* dialog = Section_Plane_Dialog();
    if (!dialog) return;
    Dialog_PST_Cut_State = {1, dialog};
    QObject::connect(dialog, &QObject::destroyed, [] { Dialog_PST_Cut_State = {}; });
}

void Post_Toolbar_Open_Scale() {
    Dialog_PST_Scale* dialog = Pst_Scale_Dialog_Open(Frame());
    Dialog_PST_Scale_State = {1, dialog};
    QObject::connect(dialog, &Dialog_PST_Scale::Closed, [] { Dialog_PST_Scale_State = {}; });
}

} // namespace

void Post_Toolbar_Install() {
    Pst_Toolbar_Acts acts;
    acts.Pane = [] {
        if (!Pane_Exists(WINDOW_POSTPROCESSING)) return -1;
        return Pane_Visible(WINDOW_POSTPROCESSING) ? 1 : 0;
    };
    acts.Close_Modeless = Close_Modeless_Dialogs;
    acts.Run_Mirror_Dialog = [] { return Pst_Mirror_Dialog_Proc(Frame()); };
    acts.Open_Cutting_Dialog = Post_Toolbar_Open_Cutting;
    acts.Contour_Levels = [] {
        Pst_Contour_Customize(Pst_Contour_Dialog_Acts(Frame(), Close_Modeless_Dialogs));
    };
    acts.Open_Scale_Dialog = Post_Toolbar_Open_Scale;
    acts.Scale_Dialog_Open = [] { return Dialog_PST_Scale_State.Open == 1 && Dialog_PST_Scale_State.Window; };
    Pst_Toolbar_Set_Acts(std::move(acts));
    // The tracking button opens the point-tracking dialog; its "Clear..." resets the open one.
    Pst_Toolbar_Set_Tracking_Acts(
        {Tracking_Dialog_Open, [] { return Tracking_Dialog() != nullptr; }, Tracking_Dialog_Clear});
    // The cutting dialog closes the other modeless dialogs before it opens and gives the slice button
    // its picture when it switches the section display on or off.
    Section_Plane_Set_Sinks(
        {Close_Modeless_Dialogs, [](int image) { Pst_Toolbar_Set_Image(PST_TOOLBAR_SLICE, image); }});
    // The probe takes the nodes the pick dispatch delivers for pick tool 11.
    Pst_Readout_Set_Pick_Handler([](std::int32_t&, std::int32_t& workpiece, std::int32_t& upper_die,
                                    std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node) {
        Pst_Readout_Node_Pick(1, workpiece, upper_die, lower_die, spare, node);
    });
}

void Post_Toolbar_Watch_Pane(QWidget* contents) {
    constexpr const char* NAME = "Post_Toolbar_Pane_Watch";
    if (!contents || contents->findChild<QObject*>(NAME, Qt::FindDirectChildrenOnly)) return;
    auto* watch = new Post_Toolbar_Pane_Watch(contents);
    watch->setObjectName(NAME);
    contents->installEventFilter(watch);
}
