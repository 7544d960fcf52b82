// The parts of the 2-D step read that other parts of the program supply later: the flow lines, the
// passes over the mirror copies after a field read, the history curves and the relocation of tracked
// points. The step read calls each where it needs it, through readers installed here; until a
// reader is installed its call does nothing.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <functional>
#include <string_view>

struct Q2DSRF_Later_Readers {
    // The flow lines of the shown step (a = 1: built anew over the whole result).
    std::function<void(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b)> Flow_Lines;
    // The values and flags of the mirror copies of the workpiece, upper-die and lower-die bodies
    // after a field was read, while the mirror display is on (the three passes in this order).
    std::function<void()> Contact_Flags;
    // The history curves of `code` (115-117 load, 118-120 torque, power and energy, 121 volume,
    // 122 node and element, 123 time step) from the open file, through the shared history blocks
    // unit.History_Old and unit.History_New.
    std::function<void(Q2DSRF_Unit& unit, std::int32_t code)> History;
    // Locates every tracked point in the mesh of the new step again.
    std::function<void()> Tracking_Update;
};
Q2DSRF_Later_Readers Q2DSRF_Set_Later_Readers(Q2DSRF_Later_Readers readers);

void Q2DSRF_Read_Flow_Lines(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// Q2DSRF_Contact_Flags_WPCS, _Upper_Die and _Lower_Die in turn.
void Q2DSRF_Contact_Flag_Passes();
// The history reader of code `code` (the absolute high half of PST.Variable); other codes read none.
void Q2DSRF_Read_History(Q2DSRF_Unit& unit, std::int32_t code);
void Tracking_Update_Step_2D();
