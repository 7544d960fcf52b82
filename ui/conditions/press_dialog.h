// The press property dialog ("Press"): one tab holding the kind page host (ui/conditions/press_kind_host.h)
// with the five kind pages, and OK and Cancel. It edits the working press record it is given: the project's
// (PRJ_Press_Work) or the workspace's (WSP_Press_Work). OK reads and checks the selected page and
// stamps the record with the unit system of the project or of the workspace's copy of the project
// information (Press_Dialog_Accept, model/conditions/press_checks.h): 1 when every check passed; a refusal
// keeps the dialog open. Cancel, Esc and the close box end with 0; the opener then leaves its record alone.
//
// The dialog opens where the last property dialog was closed and leaves its own frame there; while it
// is open the status bar reads "Press". In the project's dialog "..." of the slave-motion page ends the
// dialog with 0 for the picking of the two stroke-control nodes: the working record keeps its edits and
// the picking dialog opens once this one has gone (Open_Dialog_Stroke mode 1); when the picking ends,
// the press dialog opens again on the working record (PRJ_Press_Properties_Stroke).
#pragma once

#include "model/conditions/press_checks.h"
#include "model/records/library_records.h"
#include "ui/conditions/tab_property_dialog.h"

class Press_Kind_Host;

class Press_Dialog : public Tab_Property_Dialog {
    Q_OBJECT
public:
    Press_Dialog(Press& work, const Press_Dialog_Context& context, QWidget* owner = nullptr);

    Press_Kind_Host* Host() const { return host_; }
    // The dialog ended for the picking of the stroke-control nodes.
    bool Picking_Requested() const { return picking_; }

protected:
    bool Take_Values() override;

private:
    Press& work_;
    Press_Dialog_Context context_;
    Press_Kind_Host* host_ = nullptr;
    bool picking_ = false;
};

// The context of the project's dialog (the open project's analysis and unit system) and of the
// workspace's (the workspace's copy of the project information).
Press_Dialog_Context Press_Project_Context();
Press_Dialog_Context Press_Workspace_Context();

// Runs the dialog modally over `owner` on `work`: 1 after OK, 0 otherwise. After "..." of the project's
// dialog the picking dialog opens (owned by `owner`) once the caller has finished with the answer 0.
int Press_Dialog_Run(Press& work, const Press_Dialog_Context& context, QWidget* owner);
