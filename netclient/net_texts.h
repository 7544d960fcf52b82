// The library's own texts and the way its messages reach the user. The texts are numbered 1013 to
// 1057, each in the five user-interface languages; the library shows its Korean ones unless the
// program names the user's language through VEQ_Net_Dialogs::Language. Without installed dialogs
// every message goes to standard error as "VEQNet: <text>", and jobs run behind a dialog that shows
// nothing and is never cancelled.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "netclient/net_settings.h"
#include "netclient/veq_net_dialogs.h"

// Why an operation could not reach the server; message 1013 says which.
enum class Net_Connect_Failure : int {
    Unreachable = 0, // no connection could be opened
    Server_File = 1, // serverinfo.dat is refused
    Busy = 2,        // a job of the library is still running
};

// Text `number` in a language column (0 English, 1 Chinese (Simplified), 2 Chinese (Traditional),
// 3 Japanese, 4 Korean; another column gives English); for 1013 the cause's text. Empty for a number
// the library does not have.
std::string_view Net_Text_In(int number, int column,
                             Net_Connect_Failure cause = Net_Connect_Failure::Unreachable);
// The numbers of the library's texts, in increasing order.
std::span<const int> Net_Text_Numbers();

// A text of the library in the user's language (Korean where the program names none).
std::string Net_Text(int number);
// Message 1013 for its cause, in the user's language.
std::string Net_Connect_Failure_Text(Net_Connect_Failure cause);

// Milliseconds as seconds, exactly: "120", "2.003", "1.5".
std::string Net_Seconds_Text(int ms);
// Message 1056, the request ended at a limit of Net_Connection, with the receive time-out and the
// slowest rate it holds to.
std::string Net_Deadline_Text(const Net_Timeouts& timeouts);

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
