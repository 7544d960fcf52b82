// The filter pass over the die curves of a load or torque record, once the reader has filled it: the
// first row of each new segment (rows of one step word) drops to zero, a jump at a segment's last row
// is softened, small wiggles and gentle outliers become the mean of their neighbours, steep spikes
// are bridged by straight lines; passes repeat until nothing changes or ten are done. Then the
// combined curve (Average 1) is rebuilt from the filtered die curves and Vmax set.
//
// One algorithm serves every record; a twin (PST_Filter_Twin) says what a record's pass differs in:
// the record, its curve count and how its combined curve is made. The 2-D passes run the load and
// torque twins; the 3-D passes run the same twins on the records the 3-D readers fill.
#pragma once

#include "model/records/history_curves.h"

#include <cstdint>

// How the combined (last) curve is made from die curves 1 .. nCurve - 1.
enum class PST_Combined_Rule : int {
    Load_Sum, // half the sum while the result has upper and lower dies, else the sum
    Mean,     // the mean of the die curves
};

struct PST_Filter_Twin {
    const char* Name;
    PST_Die_History* Record;
    std::int32_t* Curves; // the record's curve count in PST
    PST_Combined_Rule Rule;
};

// Loads (codes 115 to 117: PST.Load_History, PST.nLoad_Curves) and torque, power and energy (118 to
// 120: PST.Torque_History, PST.nTorque_Curves).
const PST_Filter_Twin& PST_Filter_Twin_Load();
const PST_Filter_Twin& PST_Filter_Twin_Torque();

// The combined curve of `record` (last of `curves`, rows nRow) when Average is 1, curves > 1 and
// nRow > 0, by `rule` with the die counts of PST; then Vmax, the largest value of V (0 when none).
void PST_Combine_Die_Curves(PST_Die_History& record, std::int32_t curves, PST_Combined_Rule rule);

// The filter pass of a twin over die curves 1 .. min(curves, PST.nUDIE + PST.nLDIE); the number of
// passes run (0 with fewer than 3 rows). A record whose V holds fewer than nRow * curves values is
// left as it is.
int PST_Filter_History(const PST_Filter_Twin& twin);
