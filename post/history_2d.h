// The run-wide curves of a 2-D result: loads against the stroke, torque, power and energy, volume
// change and time step, read from the open result file by its version, and the filter passes over
// the load and torque curves. Each reader fills its record of PST (model/records/history_curves.h)
// or resets it.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>

// By the file's version (PST.JVERSION below 60: the older layout), then for a shown load or torque
// code with curves read and the record's filter on, the filter pass.
void PST_Read_Load_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Torque_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Volume_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Time_Step_History_2D(Q2DSRF_Unit& unit);

// The curves that history code `code` (115 to 123) names; other codes read none.
void PST_Read_History_2D(Q2DSRF_Unit& unit, std::int32_t code);

void PST_Read_Load_History_2D_V1(Q2DSRF_Unit& unit);
void PST_Read_Load_History_2D_V60(Q2DSRF_Unit& unit);
void PST_Read_Torque_History_2D_V1(Q2DSRF_Unit& unit);
void PST_Read_Torque_History_2D_V60(Q2DSRF_Unit& unit);
void PST_Read_Volume_History_2D_V1(Q2DSRF_Unit& unit);
void PST_Read_Volume_History_2D_V60(Q2DSRF_Unit& unit);
void PST_Read_Time_Step_History_2D_V60(Q2DSRF_Unit& unit);

void PST_Filter_Load_History_2D();
void PST_Filter_Torque_History_2D();
