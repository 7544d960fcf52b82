// The run-wide curves of a 3-D result (loads against the stroke, torque, power and energy, volume
// change, node and element counts, time step) as the step read names them by the history code, and
// the passes over the load and torque curves. Every reader refuses a value that is no finite number
// as it refuses a block past the end of the file (post/history_read.h).
#pragma once

#include "post/q3dsrf_file.h"

#include <cstdint>

// The load readers (from version 20, and before; both follow the layout of the file they find): one
// curve per die of the shown step, upper dies first, of the direction the history code names (115
// XX, 116 YY, 117 ZZ; another code sizes the record and copies none), in tons (1/981 in kgf results,
// else 1/9810; from version 19 divided by the section count), with Average 1 the combined curve
// after them; the stroke as magnitudes, the stage of each point in Step. No dies: no curve, the
// former points kept. More points or dies than the layout holds, a block past the end of the file or
// a failed read resets the record with the malformed-file box.
void PST_Read_Load_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Read_Load_History_3D_V1(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// The torque readers, the same way from the torque block behind the history block (from version 20,
// and 16 to 19; older files hold none and give curves of 0): torque, power or energy by the history
// code (118, 119, 120) in N m, W or J (0.01 in kgf results, else 0.001; from version 19 divided by
// the section count), the combined curve the mean of the dies.
void PST_Read_Torque_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Read_Torque_History_3D_V1(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// The volume readers: one curve, the workpiece volume of each point as its change in per cent of the
// first volume (of the second when the first is below 1e-10, the first point then 0), limited to
// -100 .. 100, with its range in Vmin and Vmax; a zero reference gives no change and a line in the
// log. More points than the layout holds (1000 from version 20 and in version 0, else 500), a block
// past the end of the file or a failed read resets the record with the malformed-file box.
void PST_Read_Volume_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Read_Volume_History_3D_V1(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Read_Node_Element_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Read_Time_Step_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// The time-step readers by version (below 20 the older layout; both follow the layout of the file
// they find): the count and value block after the directory (at most 10500, 14501 (version 10),
// 14751 or, from version 20, 54001 values), times as absolute values with their increments; PST.JVERSION
// and PST.Unit from the file. Kept while the result's last-write time and step count are unchanged;
// a count beyond the block, a block past the end of the file or a failed read resets the record with
// the malformed-file box. The node and element counts are read by post/history_refresh.cpp.
void PST_Read_Time_Step_History_3D_V1(Q3DSRF_Unit& unit);
void PST_Read_Time_Step_History_3D_V20(Q3DSRF_Unit& unit); // second name: PST_Read_Time_Step_History_3D_V2
// The full-part passes over the load and the torque curves (every value times the section count,
// at least 1, and Vmax after it; the arguments unused), and the filter passes (post/history_filter.h:
// the load and the torque twin, the same as after a 2-D read).
void PST_Scale_Load_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Scale_Torque_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Filter_Load_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void PST_Filter_Torque_History_3D(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);

// The history curves by the file's version (the older readers before version 20), for the history
// code in the high half of PST.Variable (taken as its absolute value): volume change; torque, power
// and energy, then for codes 118 to 120 with curves read the full-part pass and the filter pass as
// their switches (Full and Filter exactly 1) ask; loads, then for codes 115 to 117 the same passes over the
// loads. a and b go to the readers unchanged.
void Q3DSRF_Read_Volume_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q3DSRF_Read_Energy_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q3DSRF_Read_Load_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b);

// Reads the curve that history code h names (its absolute value, 115 to 123); any other code reads
// none. A refusal's box shows once the read has ended, over the record as the read left it.
void Q3DSRF_Read_History(Q3DSRF_Unit& unit, std::int32_t h);
