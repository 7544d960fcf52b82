// Curves over a whole forming run, as the result file carries them beside the field values of each
// step: die loads against the stroke (variable codes 115 to 117, directions XX, YY, ZZ), torque,
// power and energy (118 to 120), volume change (121), node and element counts (122) and the time
// step (123). The post-processing record holds one record per family (PST.Load_History ...
// PST.Time_Step_History) and beside each a curve count (PST.nLoad_Curves ...), 0 while the record
// holds no curve.
//
// Every list of a record has one element per curve point (the values of a die history one per point
// and curve, curve after curve), numbered from 1; nRow is the number of points. The readers size the
// lists and set nRow and the curve count; the option words are the user's graph choices and survive
// every reset, so a new result is shown the way the user last chose.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

// Last-write time of a file as the operating system reports it; 0 when unknown.
using PST_File_Time = std::uint64_t;

// Loads against the stroke (PST.Load_History) or torque, power and energy (PST.Torque_History). The
// curve count is PST.nUDIE + PST.nLDIE, plus 1 while the average curve is on.
struct PST_Die_History {
    PST_File_Time File_Time = 0; // of the result file when the curves were read
    std::int32_t Filter = 1;     // 1: "Apply Fil&ter" on
    // 1: the section's curves ("Section Load"), 0: the full body's ("&Full Load"). The graph's Full
    // switch is this word inverted: read and set it through PST_History_Full / PST_Set_History_Full.
    std::int32_t Section = 0;
    std::int32_t Average = 0; // 1: "Show &Average" adds an average curve
    double Xmin = 0;          // abscissa range (the readers start it at 0.0); second names XMin, XMax
    double Xmax = 0;
    double Vmin = 0; // ordinate range of the shown component; second names YMin, YMax
    double Vmax = 0;
    Array_R8 X;    // stroke of each point
    Array_R8 V;    // nRow values per curve, curve after curve (second name Y)
    Array_I4 Step; // the stage word of each point (second name Stage_No): the graphs put the marker of
                   // the shown step on its stage
    std::int32_t nRow = 0; // second name n
};

// Volume change in per cent (PST.Volume_History); one curve once read.
struct PST_Volume_History {
    PST_File_Time File_Time = 0;
    double Xmin = 0;
    double Xmax = 0;
    double Vmin = 0;
    double Vmax = 0;
    Array_R8 X;            // stroke
    Array_R8 V;            // volume change, per cent (second name Y)
    Array_I4 Step;         // a word per point read with the curve (second name Stage_No)
    std::int32_t nRow = 0; // second name n
};

// Node and element counts (PST.Node_Element_History); two curves once read.
struct PST_Node_Element_History {
    PST_File_Time File_Time = 0;
    std::int32_t Show_Node = 1;    // 1: the node-count curve is shown ("&Node")
    std::int32_t Show_Element = 1; // 1: the element-count curve is shown ("&Element")
    // 0: plotted against the step number ("vs. &Step"), 1: the time ("vs. &Time"); second name Vs_Time
    std::int32_t Versus_Time = 1;
    Array_R8 X;            // abscissa of each point
    Array_R8 T;            // the time of each step, kept for the abscissa (second name Time)
    Array_R8 Nodes;        // node count of each step, 0.00001 below it (second name Node)
    Array_R8 Elements;     // element count of each step, likewise (second name Element)
    std::int32_t nRow = 0; // second name n
};

// Time step (PST.Time_Step_History); one curve once read.
struct PST_Time_Step_History {
    PST_File_Time File_Time = 0;
    double Xmin = 0;
    double Xmax = 0;
    double Vmin = 0;
    double Vmax = 0;
    Array_R8 X;            // time
    Array_R8 DT;           // time step (second name Y)
    std::int32_t nRow = 0; // second name n
};

// Resets of one record: zero file time, every list released, the range reals 0.0, nRow 0, and the
// family's curve count in the post-processing record (PST.nLoad_Curves, PST.nTorque_Curves,
// PST.nVolume_Curves, PST.nNode_Element_Curves, PST.nTime_Step_Curves) 0, whichever record is given.
// The option words keep their values.
void PST_Reset_Load_History(PST_Die_History& record);
void PST_Reset_Torque_History(PST_Die_History& record);
void PST_Reset_Volume_History(PST_Volume_History& record);
void PST_Reset_Node_Element_History(PST_Node_Element_History& record);
void PST_Reset_Time_Step_History(PST_Time_Step_History& record);

// The same resets with the curve count to clear given explicitly.
void PST_History_Reset(PST_Die_History& record, std::int32_t& curve_count);
void PST_History_Reset(PST_Volume_History& record, std::int32_t& curve_count);
void PST_History_Reset(PST_Node_Element_History& record, std::int32_t& curve_count);
void PST_History_Reset(PST_Time_Step_History& record, std::int32_t& curve_count);

// Sizes X, T, Nodes and Elements (node / element) or X and DT (time step) to n points keeping the
// first min(old, n) points; new points are 0.0, n <= 0 releases. nRow is the caller's.
void PST_Grow_Node_Element_History(PST_Node_Element_History& record, std::int32_t n);
void PST_Grow_Time_Step_History(PST_Time_Step_History& record, std::int32_t n);
// Sizes X and Step to `rows` points and V to rows * curves values (X, V, Step of the volume history
// to n points), keeping the first elements; new ones are 0, a size <= 0 releases. nRow is the
// caller's.
void PST_Grow_Die_History(PST_Die_History& record, std::int32_t rows, std::int32_t curves);
void PST_Grow_Volume_History(PST_Volume_History& record, std::int32_t n);

// The points of the history curve of code `code` (115 to 123) that the post-processing record holds
// and its lists bear out: nRow while the family's curve count is set (the node and element counts
// once both are read) and every list of the curve's points holds that many (of a load or torque
// record the strokes and the values of its first curve), else 0: a curve not read, one its reader refused (a
// value that is no finite number, a count too large), or a record whose lists fall short. Any other code
// holds no points. Every export of a shown curve asks this one rule whether there is anything to write.
std::int32_t PST_History_Points(std::int32_t code);

// The Full switch of a load or torque record (1: the whole body's curves, "&Full Load"), which the
// record keeps as its Section word inverted: Full 1 is Section 0, any other Section reads as Full 0.
std::int32_t PST_History_Full(const PST_Die_History& record);
// Full 1 sets Section 0; any other value sets Section 1.
void PST_Set_History_Full(PST_Die_History& record, std::int32_t full);
