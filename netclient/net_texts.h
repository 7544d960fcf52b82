// The library's own texts and the way its messages reach the user. The texts are numbered 1013 to
// 1055 and are the library's Korean ones; the program may give them in the user's language through
// VEQ_Net_Dialogs::Text. Without installed dialogs every message goes to standard error as
// "VEQNet: <text>", and jobs run behind a dialog that shows nothing and is never cancelled.
#pragma once

#include <memory>
#include <string>

#include "netclient/veq_net_dialogs.h"

// A text of the library in the user's language; the Korean text where the program gives none, an
// empty text for a number the library does not have.
std::string Net_Text(int number);

// The library's own Korean text, whatever the program installed.
const char* Net_Own_Text(int number);

// Installs the dialogs; an empty Make removes the whole set.
void Net_Install_Dialogs(VEQ_Net_Dialogs dialogs);

// A message box of the library owned by `owner`; returns once the user has confirmed it.
void Net_Message_Box(void* owner, const std::string& text);

// The progress dialog of a job: the installed one, or the headless one when none is installed or the
// program's Make gives none.
std::unique_ptr<VEQ_Progress_Dialog> Net_Make_Dialog(int resource, void* owner, bool modal,
                                                     const std::string& text);

// The dialog of a job run without a user interface: ready from the start, never cancelled by itself,
// errors to standard error; Run_Modal returns once JobEnded was called.
std::unique_ptr<VEQ_Progress_Dialog> Net_Headless_Dialog();
