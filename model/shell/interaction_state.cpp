/*
 * Holds the process-wide interaction records and resets them by a mode number. The resets write
 * the records directly; the snap reset can also tell the user interface about it through two
 * sinks, which are empty until they are set and are tested before each call. Each sink is
 * registered with a pair of lambdas, one telling whether it is set and one emptying it.
 */
#include "model/shell/interaction_state.h"

#include "mesh/model_record.h"
#include "platform/hook_registry.h"
#include "platform/log.h"

#include <algorithm>
#include <utility>

Option_Module Option;
Select_Module Select;
Mouse_Drag_Module Mouse_Drag;
OSnap_Module OSnap;

namespace {

std::function<void(int)> osnap_control_clear;
std::function<void(int)> osnap_frame_command;

} // namespace

void Init_Module_Option(int mode) {
    if (mode == 0) Option.Value = 0.05;
    Log_Label(" Init_Module_Option", mode);
}

void Set_Select_State(int mode) {
    if (mode == 0) {
        Select.Mouse = 0;
    } else if (mode == 1) {
        // Low half 0 and high half 3, that is 0x00030000: Mouse_Gesture() then reads 0 and
        // Mouse_Mode() 3.
        Select.Mouse = Model_Word(0, SELECT_MOUSE_ROTATE);
    }
}

void Init_Module_Select(int mode) {
    if (mode == 0) {
        Select.Pick_Mode = 0;
        Select.Pick_Tool = 0;
    }
    Log_Label(" Init_Module_Select", mode);
}

void Init_Module_OSnap(int mode) {
    // Point keeps its old coordinates in both modes; Flag alone tells whether a slot holds a
    // point.
    if (mode == 0) {
        OSnap.Count = 0;
        std::fill(std::begin(OSnap.Flag), std::end(OSnap.Flag), 0);
        OSnap.Current = 0;
        OSnap.nSlot = OSNAP_SLOTS;
    } else if (mode == 1) {
        OSnap.Count = 0;
        OSnap.Flag[0] = 0;
        OSnap.Current = 0;
        // Keeps the loop inside Flag: an nSlot of 7 gives 3, one of -1 gives 0 and no pass.
        int last = std::clamp(OSnap.nSlot, 0, OSNAP_SLOTS);
        for (int i = 1; i <= last; ++i) {
            if (OSnap.Flag[i] <= 0) continue;
            // Cleared before the sink runs, so a sink that reads the record finds the slot already
            // empty.
            OSnap.Flag[i] = 0;
            OSnap.Count += 1;
            if (osnap_control_clear) osnap_control_clear(i);
        }
        // One redraw serves all cleared slots, and it comes after the last read-out is emptied.
        if (OSnap.Count > 0) {
            OSnap.Count = 0;
            if (osnap_frame_command) osnap_frame_command(OSNAP_REDRAW_COMMAND);
        }
    }
    Log_Label(" Init_Module_OSnap", mode);
}

namespace {
const Hook_Registration OSnap_Set_Control_Clear_Sink_Registration(
    "OSnap_Set_Control_Clear_Sink", [] { return static_cast<bool>(osnap_control_clear); },
    [] { osnap_control_clear = {}; });
} // namespace

void OSnap_Set_Control_Clear_Sink(std::function<void(int slot)> sink) {
    osnap_control_clear = std::move(sink);
}

namespace {
const Hook_Registration OSnap_Set_Frame_Command_Sink_Registration(
    "OSnap_Set_Frame_Command_Sink", [] { return static_cast<bool>(osnap_frame_command); },
    [] { osnap_frame_command = {}; });
} // namespace

void OSnap_Set_Frame_Command_Sink(std::function<void(int command)> sink) {
    osnap_frame_command = std::move(sink);
}
