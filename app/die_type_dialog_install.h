// The die-type dialog and the die-type library browser in the program, over the frame: a project die
// type's Properties (its popup and its tree item) runs the project's dialog on the record the project
// commands hand it (model/condition_item_commands.h), a workspace row's Properties and a new workspace
// die type the workspace's dialog on WSP_TypeDIES_Work, and the workspace's new die type from the
// library the browser on WSP_TypeDIES_Work.
#pragma once

// Installs the four hooks; running it again changes nothing.
void TypeDIES_Dialogs_Install();
