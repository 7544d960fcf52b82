// The run-wide curves of a 2-D result: loads against the stroke, torque, power and energy, volume
// change and time step, read from the open result file by its version, and the filter passes over
// the load and torque curves. Each reader fills its record of PST (model/records/history_curves.h)
// or resets it. The blocks they read are those of post/history_2d_blocks.h.
//
// Loads and torque: one curve per die body of the shown result (PST.nUDIE upper dies, then PST.nLDIE
// lower ones) over the rows of the history, and with Average 1 a combined curve after them (loads:
// half the sum while the result has upper and lower dies, else the sum; torque, power and energy:
// the mean). Each record holds the quantity of the shown history code (115 XX, 116 YY, 117 ZZ load;
// 118 torque, 119 power, 120 energy). Units as the graphs show them, by the result's unit system
// PST.Unit (1 kgf and mm, any other N and mm): torque N·m, power W, energy J by 0.01 (not 0.00980665)
// or 0.001; loads in tons by 1/981 (not 1/1000) or 1/9810, the factors of the 3-D readers as well.
// The readers of version 60 set PST.JVERSION and PST.Unit from the file; the older ones use them.
// Volume change in per cent of the first row (of the second when the first is 0); time steps as the
// absolute times with their increments.
//
// Loads, torque and volume are read at every call while the result has steps; the time step is kept
// while the result's last-write time and step count are unchanged. Every count and record number
// taken from the file is checked against its block and the file: rows above the 1000 a block holds
// (34000 time steps), more dies than a row's places (16, or 8 in the older load block), die blocks of
// fewer than 174 reals or 7 integers, a block or record past the end of the file, a failed read or a
// value that is no finite number (post/history_read.h) reset the record and show the malformed-file
// box once per file and reason. A directory of more than 500 entries is cut to 500 with the capacity
// message. The older loads take the step words of their rows from the steps the file holds, however
// many the post record lists.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>

// By the file's version (PST.JVERSION below 60: the older layout), then for a shown load or torque
// code with curves read and the record's filter on, the filter pass.
void PST_Read_Load_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Torque_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Volume_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Time_Step_History_2D(Q2DSRF_Unit& unit);

// The curves that history code `code` (115 to 123) names; other codes read none. A refusal's box
// shows once the read has ended, over the record as the read left it.
void PST_Read_History_2D(Q2DSRF_Unit& unit, std::int32_t code);

// The readers of the two layouts, below version 60 (_V1) and from 60 on (_V60, second name _V2:
// PST_Read_Load_History_2D_V2, PST_Read_Torque_History_2D_V2, PST_Read_Volume_History_2D_V2,
// PST_Read_Time_Step_History_2D_V2).
void PST_Read_Load_History_2D_V1(Q2DSRF_Unit& unit);
void PST_Read_Load_History_2D_V60(Q2DSRF_Unit& unit);
void PST_Read_Torque_History_2D_V1(Q2DSRF_Unit& unit);
void PST_Read_Torque_History_2D_V60(Q2DSRF_Unit& unit);
void PST_Read_Volume_History_2D_V1(Q2DSRF_Unit& unit);
void PST_Read_Volume_History_2D_V60(Q2DSRF_Unit& unit);
void PST_Read_Time_Step_History_2D_V60(Q2DSRF_Unit& unit);

void PST_Filter_Load_History_2D();
void PST_Filter_Torque_History_2D();
