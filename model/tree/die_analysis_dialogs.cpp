/*
 * Connects the project tree's die and springback analyses to dialogs and launchers that the user
 * interface installs as hooks. Each analysis has one hook for its dialog, and all but the 2-D die
 * analysis have a second one for the run. A caller shows the dialog first and starts the run only
 * when the answer is nonzero. Where a hook is missing, the user gets a message and the caller gets
 * 0, so the tree commands need no case of their own for it.
 */
#include "model/tree/die_analysis_dialogs.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <string>
#include <utility>

namespace {

using Die_Analysis_Dialog_Hook = std::function<std::int32_t()>;
using Die_Analysis_Run_Hook = std::function<void(std::int32_t&)>;

// Each hook sits in its own function-local static, built on first use, so setters and
// registrations do not depend on the order in which source files are initialised.
Die_Analysis_Dialog_Hook& Die_Dialog_3D() {
    static Die_Analysis_Dialog_Hook hook;
    return hook;
}
Die_Analysis_Run_Hook& Die_Run_3D() {
    static Die_Analysis_Run_Hook hook;
    return hook;
}
// This hook gives a window key and not an answer, because the 2-D die dialog is modeless and stays
// open after the call.
std::function<Window_Key()>& Die_Dialog_2D() {
    static std::function<Window_Key()> hook;
    return hook;
}
Die_Analysis_Dialog_Hook& Springback_Dialog_3D() {
    static Die_Analysis_Dialog_Hook hook;
    return hook;
}
Die_Analysis_Dialog_Hook& Springback_Dialog_2D() {
    static Die_Analysis_Dialog_Hook hook;
    return hook;
}
Die_Analysis_Run_Hook& Springback_Run_3D() {
    static Die_Analysis_Run_Hook hook;
    return hook;
}
Die_Analysis_Run_Hook& Springback_Run_2D() {
    static Die_Analysis_Run_Hook hook;
    return hook;
}

// A dialog that this build does not have: the user is told so.
void Not_Available(std::string_view what) {
    // The text goes through the shared MsgBox record, so whatever text and style it held before
    // are lost.
    MsgBox_Set_Text(MsgBox.Text, Program_Text(TEXT_COMMAND_NOT_AVAILABLE, what));
    // No button flag is given, which in the Windows message box means a single OK button.
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box(MsgBox);
}

// The 0 returned for a missing hook is the same answer as a dialog closed without Run, so callers
// go on to their usual clean-up.
std::int32_t Modal(const Die_Analysis_Dialog_Hook& hook, std::string_view what) {
    if (hook) return hook();
    Not_Available(what);
    return 0;
}

// These names are put into the message the user sees, and the 2-D and 3-D forms share them.
constexpr std::string_view DIE_ANALYSIS = "The die structural analysis";
constexpr std::string_view SPRINGBACK = "The springback analysis";

// A Run the dialog passed on: without a launcher the user is told that the analysis is not
// available, so that Run never ends in silence.
void Die_Analysis_Run(const Die_Analysis_Run_Hook& hook, std::string_view name, std::string_view what,
                      std::int32_t& status) {
    // Cleared before the launcher is called, so a launcher that leaves status alone reports that
    // nothing was started.
    status = 0;
    if (hook) {
        hook(status);
        return;
    }
    // The log line carries the function's name, which tells 2-D from 3-D; the message to the user
    // does not.
    Log_Write(std::string(name) + ": no launcher");
    Not_Available(what);
}

} // namespace

std::int32_t E3D_Die_Analysis_Dialog() { return Modal(Die_Dialog_3D(), DIE_ANALYSIS); }
namespace {
const Hook_Registration E3D_Set_Die_Analysis_Dialog_Hook_Registration(
    "E3D_Set_Die_Analysis_Dialog_Hook", [] { return static_cast<bool>(Die_Dialog_3D()); },
    [] { Die_Dialog_3D() = {}; });
} // namespace

void E3D_Set_Die_Analysis_Dialog_Hook(std::function<std::int32_t()> hook) {
    Die_Dialog_3D() = std::move(hook);
}

// Works on the E3D record as it stands, so it has to be called before the caller clears that
// record.
void E3D_Die_Analysis_Run(std::int32_t& status) {
    Die_Analysis_Run(Die_Run_3D(), "E3D_Die_Analysis_Run", DIE_ANALYSIS, status);
}
namespace {
const Hook_Registration E3D_Set_Die_Analysis_Run_Hook_Registration(
    "E3D_Set_Die_Analysis_Run_Hook", [] { return static_cast<bool>(Die_Run_3D()); },
    [] { Die_Run_3D() = {}; });
} // namespace

void E3D_Set_Die_Analysis_Run_Hook(std::function<void(std::int32_t&)> hook) {
    Die_Run_3D() = std::move(hook);
}

// Does not go through Modal, whose hook type returns an integer answer. A result of 0 means that
// there is no window to keep.
Window_Key E2D_Die_Analysis_Dialog() {
    if (Die_Dialog_2D()) return Die_Dialog_2D()();
    Not_Available(DIE_ANALYSIS);
    return 0;
}
namespace {
const Hook_Registration E2D_Set_Die_Analysis_Dialog_Hook_Registration(
    "E2D_Set_Die_Analysis_Dialog_Hook", [] { return static_cast<bool>(Die_Dialog_2D()); },
    [] { Die_Dialog_2D() = {}; });
} // namespace

void E2D_Set_Die_Analysis_Dialog_Hook(std::function<Window_Key()> hook) { Die_Dialog_2D() = std::move(hook); }

std::int32_t E3D_Springback_Dialog() { return Modal(Springback_Dialog_3D(), SPRINGBACK); }
namespace {
const Hook_Registration E3D_Set_Springback_Dialog_Hook_Registration(
    "E3D_Set_Springback_Dialog_Hook", [] { return static_cast<bool>(Springback_Dialog_3D()); },
    [] { Springback_Dialog_3D() = {}; });
} // namespace

void E3D_Set_Springback_Dialog_Hook(std::function<std::int32_t()> hook) {
    Springback_Dialog_3D() = std::move(hook);
}
// Shares Modal with the 3-D form: unlike the 2-D die dialog, this one is modal and answers whether
// to run.
std::int32_t E2D_Springback_Dialog() { return Modal(Springback_Dialog_2D(), SPRINGBACK); }
namespace {
const Hook_Registration E2D_Set_Springback_Dialog_Hook_Registration(
    "E2D_Set_Springback_Dialog_Hook", [] { return static_cast<bool>(Springback_Dialog_2D()); },
    [] { Springback_Dialog_2D() = {}; });
} // namespace

void E2D_Set_Springback_Dialog_Hook(std::function<std::int32_t()> hook) {
    Springback_Dialog_2D() = std::move(hook);
}

void E3D_Springback_Run(std::int32_t& status) {
    Die_Analysis_Run(Springback_Run_3D(), "E3D_Springback_Run", SPRINGBACK, status);
}
namespace {
const Hook_Registration E3D_Set_Springback_Run_Hook_Registration(
    "E3D_Set_Springback_Run_Hook", [] { return static_cast<bool>(Springback_Run_3D()); },
    [] { Springback_Run_3D() = {}; });
} // namespace

void E3D_Set_Springback_Run_Hook(std::function<void(std::int32_t&)> hook) {
    Springback_Run_3D() = std::move(hook);
}
// The 2-D springback run has its own launcher, so it can be missing while the 3-D one is
// installed.
void E2D_Springback_Run(std::int32_t& status) {
    Die_Analysis_Run(Springback_Run_2D(), "E2D_Springback_Run", SPRINGBACK, status);
}
namespace {
const Hook_Registration E2D_Set_Springback_Run_Hook_Registration(
    "E2D_Set_Springback_Run_Hook", [] { return static_cast<bool>(Springback_Run_2D()); },
    [] { Springback_Run_2D() = {}; });
} // namespace

// Installing an empty function takes the launcher away again; the next run then logs the fact and
// tells the user.
void E2D_Set_Springback_Run_Hook(std::function<void(std::int32_t&)> hook) {
    Springback_Run_2D() = std::move(hook);
}
