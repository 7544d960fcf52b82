/*
 * Defines the shell's shared settings records, which begin with their member defaults.
 */
#include "model/shell/shell_settings.h"

Pane_Layout_Record Pane_Layout;
Dialog_Placement_Record Dialog_Placement;

Support_Contact_Record Support_Contact;
