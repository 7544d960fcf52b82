/*
 * Turns play commands into moves of PST.Step.Current, one step per command. Pst_Play_Step admits
 * one command at a time and hands it to the dispatcher, whose moves end in Pst_Step_Changed. That
 * stores the mode, marks the variable as belonging to a changed step and runs the "R" refresh.
 * Idle work calls back in while the stored mode is 3 or 4, so an animation lasts until some
 * command or Esc writes another mode.
 */
#include "post/post_play.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "post/post_refresh.h"
#include "post/q2dsrf_entry.h"
#include "post/q3dsrf_entry.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

Pst_Play_Acts Pst_Play_Installed;
bool Pst_Play_In_Command = false;

const Hook_Registration Pst_Set_Play_Acts_Registration(
    "Pst_Set_Play_Acts",
    [] {
        const Pst_Play_Acts& a = Pst_Play_Installed;
        return Hooks_Set(a.Raise_View, a.Window_State_Popup, a.Show_Step, a.Show_Repeat);
    },
    [] { Pst_Play_Installed = {}; });

// Only the low half is replaced, so the repeat flag survives: state 0x10004 with mode 0 becomes
// 0x10000.
void Pst_Play_Set_Mode(std::int32_t mode) {
    PST.Play.State = static_cast<std::int32_t>((static_cast<std::uint32_t>(PST.Play.State) & 0xFFFF0000u) |
                                               (static_cast<std::uint32_t>(mode) & 0xFFFFu));
}

void Pst_Play_Call(const std::function<void()>& act) {
    if (act) act();
}

// Moves the current step to `step` with play mode `mode`, the step list marked.
void Pst_Play_Move(std::int32_t step, std::int32_t mode) {
    PST.Step.Current = step;
    Pst_Play_Call(Pst_Play_Installed.Show_Step);
    Pst_Step_Changed(mode);
}

// The command proper; 1 carried out, 0 unknown, -1 nothing to do.
int Pst_Play_Carry_Out(std::int32_t command) {
    const std::int32_t n = Pst_Play_Step_Count();
    // A current step outside the list counts as the nearest valid one. An empty list is handled
    // apart because std::clamp needs its lower bound not above the upper.
    const std::int32_t current = n > 0 ? std::clamp(PST.Step.Current, 1, n) : 0;
    if (command >= 5220 && command <= 5227) Pst_Play_Call(Pst_Play_Installed.Raise_View);
    switch (command) {
    case 5220: {
        // The steps the solver added since the last read (nothing when the file did not change).
        const std::int16_t kind = Model_Word_Low(PST.Kind);
        if (kind == 2 || kind == -2)
            Read_QUELM2D_Q2DSRF(PST.File.View(), "U");
        else
            Read_QUELM3D_Q3DSRF(PST.File.View(), "U");
        return 1;
    }
    case 5224:
        Pst_Play_Set_Mode(0);
        return 1;
    case 5228:
        // Toggles the high half and keeps the mode, so a running play goes on: 4 becomes 0x10004,
        // and the next 5228 makes it 4 again.
        PST.Play.State = static_cast<std::int32_t>((static_cast<std::uint32_t>(PST.Play.State) & 0xFFFFu) |
                                                   (Pst_Play_Repeat_On() ? 0u : 0x10000u));
        Pst_Play_Call(Pst_Play_Installed.Show_Repeat);
        return 1;
    case 5229:
        Pst_Play_Call(Pst_Play_Installed.Window_State_Popup);
        return 1;
    case 5221:
        if (n == 0 || current == 1) return -1;
        Pst_Play_Move(1, 1);
        return 1;
    case 5222:
        if (n == 0 || current == 1) return -1;
        Pst_Play_Move(current - 1, 2);
        return 1;
    case 5226:
        if (n == 0 || current == n) return -1;
        Pst_Play_Move(current + 1, 5);
        return 1;
    case 5227:
        if (n == 0 || current == n) return -1;
        Pst_Play_Move(n, 6);
        return 1;
    case 5223:
    case 5225: {
        const bool forward = command == 5225;
        if (n == 0) return -1;
        // A single step ends the play even with repeat on; wrapping would read the same step again
        // on every idle pass.
        if (n == 1) {
            PST.Step.Current = 1;
            Pst_Play_Set_Mode(0);
            return -1;
        }
        std::int32_t next = forward ? current + 1 : current - 1;
        if (next < 1 || next > n) {
            // With 5 steps and current 5, forward play gets next = 6. Without repeat it stays on 5
            // with mode 0; with repeat it goes on at 1.
            if (!Pst_Play_Repeat_On()) {
                PST.Step.Current = forward ? n : 1;
                Pst_Play_Set_Mode(0);
                return -1;
            }
            next = forward ? 1 : n;
        }
        Pst_Play_Move(next, forward ? 4 : 3);
        return 1;
    }
    default:
        return 0;
    }
}

} // namespace

Pst_Play_Acts Pst_Set_Play_Acts(Pst_Play_Acts acts) {
    return std::exchange(Pst_Play_Installed, std::move(acts));
}

std::int32_t Pst_Play_Step_Count() {
    const PST_Step_Directory& s = PST.Step;
    // The smallest count wins, so a step up to this number can index all three lists; a negative
    // nStep gives 0.
    return std::max(std::min({s.nStep, s.Step_Number.Count(), s.Stage_Word.Count(), s.Step_Word.Count()}), 0);
}

std::int32_t Pst_Play_Mode() { return Model_Word_Low(PST.Play.State); }

bool Pst_Playing() { return Pst_Play_Mode() == 3 || Pst_Play_Mode() == 4; }

bool Pst_Play_Repeat_On() { return Model_Word_High(PST.Play.State) == 1; }

std::int32_t Pst_Repeat_Image() { return Pst_Play_Repeat_On() ? 8 : 7; }

void Pst_Play_Step(std::int32_t command, std::int32_t& handled) {
    if (Pst_Play_In_Command) return;
    Pst_Play_In_Command = true;
    // The destructor clears the flag on each way out, exceptions included; a flag left set would
    // block all later commands.
    struct Release {
        ~Release() { Pst_Play_In_Command = false; }
    } release;
    const int done = Pst_Play_Carry_Out(Model_Word_Low(command));
    if (done >= 0) handled = done;
}

bool Pst_Play_Running() { return Pst_Play_In_Command; }

void Pst_Play_Idle() {
    const std::int32_t mode = Pst_Play_Mode();
    if (Pst_Play_In_Command || (mode != 3 && mode != 4)) return;
    std::int32_t handled = 0;
    Pst_Play_Step(mode == 4 ? 5225 : 5223, handled);
}

bool Pst_Play_Escape() {
    if (!Pst_Playing()) return false;
    Pst_Play_Set_Mode(0);
    return true;
}

void Pst_Step_Changed(std::int32_t play_state) {
    Pst_Play_Set_Mode(play_state);
    // Saved before the sign changes. Field 40 becomes -40 and -40 stays so, while the refresh
    // compares absolute codes and thus sees no change of variable.
    PST.Variable_Previous = PST.Variable;
    const std::int32_t field = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
    PST.Variable = static_cast<std::int32_t>((static_cast<std::uint32_t>(PST.Variable) & 0xFFFF0000u) |
                                             (static_cast<std::uint32_t>(-field) & 0xFFFFu));
    Pst_Update('R');
}

bool Pst_Pick_Step_Row(std::int32_t row) {
    const std::int32_t n = Pst_Play_Step_Count();
    if (n == 0 || row < 0 || row >= n) return false;
    std::int32_t view = 0;
    Pst_Find_View(view);
    // With no window open, a click on the current row still goes on, so that the refresh can open
    // one.
    if (view != 0 && row + 1 == PST.Step.Current) return false;
    PST.Step.Current = row + 1;
    Pst_Step_Changed(0);
    return true;
}

void Pst_Show_Last_Step() {
    // Without steps this is 0, and the refresh then returns at its step check.
    PST.Step.Current = Pst_Play_Step_Count();
    Pst_Step_Changed(6);
}
