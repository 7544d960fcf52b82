// The history tables of the table exports: the history curve the post-processing record holds for
// the shown variable (codes 115 to 123), written as it stands; nothing is read again and the records
// are not changed. Two flavours: TECPLOT text (title, variables line, a zone per die curve) for the
// ".txt" and ".dat" exports, and comma-separated text (title, header, one row per point with every
// die curve side by side) for ".csv". `dimension` 2 gives the "QUELM2D" titles, any other value the
// "QUELM3D" ones. The volume, node/element and time-step tables draw a step function (a point's value
// holds up to the next point: two rows a point), except the CSV tables of 2-D analyses, which write
// each point once.
//
// Every writer appends its lines to the sink and stops at the first failed write; a sink that has
// already failed gets nothing. Each row sets the percentage of the points written through
// Set_Progress (the caller opened the dialog with its caption). Counts and step numbers are written
// rounded, halves away from zero, with every digit (a count beyond the 64-bit integers widens its
// field). The load and torque tables write the curves the record's own curve count names
// (PST.nLoad_Curves, PST.nTorque_Curves): the upper dies, the lower dies, then the
// average; the node/element table needs its two curves read, the time-step table its one. Every value
// written is checked first: one that is no finite number refuses the table (Table_Sink::Finite), the
// stroke of a load or torque row also where no die column follows it.
#pragma once

#include "export/table_text.h"

#include <cstdint>

// Loads (115 to 117) or torque, power and energy (118 to 120), by `history_code`.
void Write_Tecplot_Load_History(Table_Sink& sink, int dimension, std::int32_t history_code);
void Write_Tecplot_Torque_History(Table_Sink& sink, int dimension, std::int32_t history_code);
void Write_Tecplot_Volume_History(Table_Sink& sink, int dimension);
void Write_Tecplot_Node_Element_History(Table_Sink& sink, int dimension);
void Write_Tecplot_Time_Step_History(Table_Sink& sink, int dimension);

void Write_CSV_Load_History(Table_Sink& sink, int dimension, std::int32_t history_code);
void Write_CSV_Torque_History(Table_Sink& sink, int dimension, std::int32_t history_code);
void Write_CSV_Volume_History(Table_Sink& sink, int dimension);
void Write_CSV_Node_Element_History(Table_Sink& sink, int dimension);
void Write_CSV_Time_Step_History(Table_Sink& sink, int dimension);
