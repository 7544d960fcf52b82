// How the program presents itself between the creation of the frame and the first pass of the
// event loop: the offline edition shows its logo for about a second; the online edition takes the
// user's credentials ("-uwid" and "-uwname" from the command line, the password from standard input
// or QUELM_UWPASS, never from the command line) and shows its splash, or asks whether to work offline
// or to visit the service's web site. Both end by showing the frame, but for the web site, which ends
// the program.
#pragma once

#include "model/records/online_module.h"
#include "platform/process.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QDialog;
class QWidget;

// Logo size in pixels, centred on the screen's full-screen area.
constexpr int LOGO_WIDTH = 432;
constexpr int LOGO_HEIGHT = 392;
// The logo closes on the second tick of its timer.
constexpr int LOGO_TICK_MS = 500;

// The environment variable that may carry the online password.
constexpr const char* ONLINE_PASSWORD_VARIABLE = PROCESS_PASSWORD_VARIABLE;

// The start's secrets out of every place another process can read them, on every start road and in
// both editions; main calls it first, before anything else is started. The value of
// ONLINE_PASSWORD_VARIABLE is kept in the program's memory for the log-in (Online_Password_Input),
// every entry of the variable is overwritten where the environment block holds it
// (/proc/<pid>/environ shows that block for the process's whole life) and the variable is unset, so
// no program started later inherits it; the value after each -uwpass switch (which is refused), and
// any text joined to the switch in one argument ("-uwpass=...", of which "-uwpass=" is left), is
// overwritten in the argument block (/proc/<pid>/cmdline). Calling it again takes what the
// environment holds by then.
void Online_Start_Secrets_Take(int argc, char** argv);
// Lets the password the start took go, on a road that will not log in (the program ends, or works
// offline); called before any dialog of that road waits.
void Online_Start_Secrets_Forget();

// The log-in switches found among the start arguments. A switch is looked for in lower case, then
// in upper case; its value is the argument after it (none when that is another switch), trailing
// blanks removed.
struct Online_Start_Switches {
    bool User_ID_Found = false;
    bool User_Name_Found = false;
    bool Password_Found = false; // refused, its value joined to it ("-uwpass=...") too: never used
    std::string User_ID;
    std::string User_Name;
};

Online_Start_Switches Online_Start_From_Arguments(const std::vector<std::string>& args);

// The log-in state that the switches and the password give: 1 when identifier, name and password
// are all given, 2 when the switches are there but a value is missing. Only meaningful when both
// switches were found.
std::int32_t Online_Login_State(const Online_Start_Switches& switches, bool password_given);

// The text of the message that refuses a password on the command line, in English and in a
// user-interface language (Language_Index values).
extern const char* const ONLINE_PASSWORD_SWITCH_REFUSED;
std::string_view Online_Password_Switch_Refused_Text(std::int32_t language);

// The online password: QUELM_UWPASS as the start took it (or as the environment still holds it,
// taken the same way), else one line of standard input when that is not a terminal; else empty. The
// line is read straight from the descriptor a byte at a time up to its end, so nothing of it waits in
// an input buffer and what follows it stays unread; every copy made on the way is wiped. The password
// is handed out once: the taken copy is wiped.
Secret_Text<VEQ_TEXT_LENGTH> Online_Password_Input();

// The logo dialog, centred and topmost, drawn in code; closes itself after two ticks. The caller
// runs it with exec().
QDialog* Logo_Dialog_Create(QWidget* owner, bool online_edition);

// Runs the logo (offline edition) or the online edition's start with the frame hidden: the log-in
// switches (texts longer than the service takes are refused whole with a message naming the field)
// and the splash; with a file to open, the splash and the offline mode; else the start choice. Then
// shows the frame (Frame_Show_And_Login, app/frame_window.h), which runs the log-in step where one is
// pending. False when the start choice opened the service's web site: the program ends at once, the
// frame never shown.
bool Online_Logo_Login(QWidget& frame);
