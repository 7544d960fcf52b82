#include "model/records/tool_module.h"

#include <algorithm>
#include <iterator>

Tool_Record Tool;

// Each reset builds a fresh group, whose member initialisers are the reset values, and carries the
// kept fields over into it.

void Tool_Reset_Positioner(Tool_Record& tool) {
    Tool_Positioner fresh;
    const Tool_Positioner& old = tool.Positioner_State;
    fresh.Drag_Window.Window = old.Drag_Window.Window;
    std::copy(std::begin(old.Transform_Matrix), std::end(old.Transform_Matrix), fresh.Transform_Matrix);
    tool.Positioner_State = fresh;
}

void Tool_Reset_Centering(Tool_Centering& state) {
    Tool_Centering fresh;
    std::copy(std::begin(state.State_R2), std::end(state.State_R2), fresh.State_R2);
    state = fresh;
}

void Tool_Reset_Measure(Tool_Measure& state) { state = Tool_Measure(); }

void Tool_Reset_Axis(Tool_Axis& state) {
    Tool_Axis fresh;
    std::copy(std::begin(state.P1), std::end(state.P1), fresh.P1);
    std::copy(std::begin(state.P2), std::end(state.P2), fresh.P2);
    state = fresh;
}

void Tool_Init(Tool_Record& tool) {
    Tool_Reset_Positioner(tool);
    Tool_Reset_Centering(tool.Centering_State);
    Tool_Reset_Measure(tool.Measure_State);
    Tool_Reset_Axis(tool.Axis_State);
    // Background_Mode and Background_RGB are the user's choice and survive every reset.
}
