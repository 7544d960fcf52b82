/*
 * Runs the press dialog around one editable kind host and turns its outcome into 1 or 0. On OK,
 * Take_Values hands the host's values to Press_Dialog_Accept, and a refusal puts the focus back on
 * the box concerned. A request to pick nodes also ends with 0, so picking_ is what tells it from a
 * cancel.
 */
#include "ui/conditions/press_dialog.h"

#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/tree/die_press_commands.h"
#include "platform/hooks.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/conditions/press_crank_page.h"
#include "ui/conditions/press_hammer_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/conditions/press_slave_page.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/stroke_nodes_window.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

Press_Dialog::Press_Dialog(Press& work, const Press_Dialog_Context& context, QWidget* owner)
    : Tab_Property_Dialog(owner, QStringLiteral("Dialog_Press"), Forming_Own_Text("Press", "프레스"), 15, 10),
      work_(work), context_(context) {
    host_ = new Press_Kind_Host(work_, context_, true);
    Add_Page(host_, windowTitle());
    connect(host_, &Press_Kind_Host::Pick_Nodes_Requested, this, [this] {
        picking_ = true;
        Close_Frame(0);
    });
    const int w = Press_Column_Width(), h = Press_Row_Height();
    // At the smallest units, w = 40 and h = 22, this gives 272 by 369 pixels.
    setFixedSize(6 * w + 32, 16 * h + 17);
    Set_Status_Text("Press");
}

bool Press_Dialog::Take_Values() {
    const Press_Page_Values values = host_->Values();
    // Stays -1 unless the check names a row, in which case that row counts within the selected
    // page; edit then remains null.
    int refused = -1;
    if (Press_Dialog_Accept(values, work_, context_, &refused) == 1) return true;
    // A box that holds no number: the focus goes back to it.
    QLineEdit* edit = nullptr;
    if (refused >= 0 && values.Entry == PRESS_ENTRY_HAMMER) edit = host_->Hammer_Page()->Edit(refused);
    if (refused >= 0 && values.Entry == PRESS_ENTRY_CRANK) edit = host_->Crank_Page()->Edit(refused);
    if (refused >= 0 && values.Entry == PRESS_ENTRY_SLAVE) edit = host_->Slave_Page()->Distance_Edit();
    Typed_Field_Focus(edit);
    return false;
}

Press_Dialog_Context Press_Project_Context() { return {PRJ.Info.Problem, PRJ.Info.Unit, true}; }
Press_Dialog_Context Press_Workspace_Context() { return {WSP.Info.Problem, WSP.Info.Unit, false}; }

// The zero timer fires only once control is back in an event loop, after the caller has received
// the 0. The QPointer becomes null if the owner is destroyed before that.
int Press_Dialog_Run(Press& work, const Press_Dialog_Context& context, QWidget* owner) {
    bool picking = false;
    int result = 0;
    {
        // The block destroys the dialog before the picking dialog is scheduled, so the flag is
        // copied out first.
        Press_Dialog dialog(work, context, owner);
        result = dialog.exec();
        picking = dialog.Picking_Requested();
    }
    // The picking dialog opens after the opener has taken the answer and activated its item again.
    if (picking && context.Project)
        QTimer::singleShot(0, [o = QPointer<QWidget>(owner)] { Open_Dialog_Stroke(o.data(), 1); });
    return result == 1 ? 1 : 0;
}
