/*
 * Reads the curves that run over a whole 3-D result and applies the full-part and filter passes to
 * the loads and torques. A block read measures the file again, checks its directory and loads the
 * count block and value block behind it, whose sizes depend on the file's version. The time-step
 * reader then checks the count and fills its record from that block. A malformed block is refused
 * through PST_History_3D_Fault, and the reader stops there. Q3DSRF_Read_History selects a reader
 * by the history code it is given, while the load and energy entry points take the code from
 * PST.Variable.
 */
#include "post/q3dsrf_history.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_3d_blocks.h"
#include "post/history_filter.h"
#include "post/history_read.h"
#include "post/history_texts.h"
#include "post/q2dsrf_texts.h"
#include "post/result_whole_steps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

void PST_Read_Time_Step_History_3D(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    // PST.JVERSION can still be that of an earlier read here, since the block read sets it later.
    // Both branches end in the same reader, which picks the layout from the file's own directory.
    PST.JVERSION < 20 ? PST_Read_Time_Step_History_3D_V1(unit) : PST_Read_Time_Step_History_3D_V20(unit);
}

namespace {

// The time-step block of a 3-D file by its version: the words of the count block and of the value
// block that follow the directory.
struct PST_Time_Step_Layout_3D {
    // Both sizes are in 4-byte words, so a value block of 29002 words holds 14501 doubles.
    std::int32_t Count_Words;
    std::int32_t Value_Words;
};

// The exact tests for 0 and 10 must stand before the range test, which would otherwise give both
// versions the 29502-word layout.
PST_Time_Step_Layout_3D PST_Time_Step_Layout_Of(std::int32_t version) {
    if (version == 0) return {1, 21000};
    if (version == 10) return {2, 29002};
    if (version < 20) return {2, 29502};
    return {2, 108002};
}

std::string PST_Time_Step_3D_Number(std::int64_t v) { return std::to_string(v); }

// Both versions' time-step reader: the header's point count checked against the points the block
// holds, the bound the load and volume readers of the same header take; a larger count would read
// the load table as time steps.
void PST_Read_Time_Step_History_3D_Any(Q3DSRF_Unit& unit) {
    const PST_History_Freshness fresh = PST_Time_Step_Freshness();
    // Keep leaves the record as it is and reads nothing; Reset empties it and reads nothing; any
    // other answer empties it and goes on to the file.
    if (fresh == PST_History_Freshness::Keep) return;
    PST_Reset_Time_Step_History(PST.Time_Step_History);
    if (fresh == PST_History_Freshness::Reset) return;
    PST_History_3D_Block block;
    if (!PST_Read_History_3D_Block(unit, block)) return;
    // The time-step curve has no dies, and a column count of 0 turns the die check off.
    if (!PST_History_3D_Counts_Fit(unit, block, PST_History_3D_Points(block.Version), 0, 0)) return;
    std::string refused = PST_Fill_Time_Step_History(block.Values, block.Count);
    if (!refused.empty()) PST_History_3D_Fault(unit, std::move(refused));
}

} // namespace

// Reads `words` 4-byte words from the start of `record`; `to` must have room for all of them. The
// extent is checked against the file first, and after the read only status 1 counts as success.
bool PST_Read_History_3D_Run(Q3DSRF_Unit& unit, std::int32_t record, void* to, std::int64_t words) {
    if (!Q3DSRF_Run_Fits(unit, record, words))
        return PST_History_3D_Fault(
            unit, PST_History_Text(PST_HISTORY_TEXT_BLOCK_PAST,
                                   {PST_Time_Step_3D_Number(words), PST_Time_Step_3D_Number(record)}));
    std::int32_t status = 0, at = record;
    Q3DSRF_Record_IO(unit, at, to, words, 2, status);
    if (status != 1)
        return PST_History_3D_Fault(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {PST_Time_Step_3D_Number(at)}));
    return true;
}

bool PST_History_3D_Counts_Fit(Q3DSRF_Unit& unit, const PST_History_3D_Block& block, std::int32_t points,
                               std::int32_t dies, std::int32_t columns) {
    const std::int32_t n = block.Count;
    // A count of 0 and a full table both pass: a version 19 file may hold 500 points, and 501 are
    // refused.
    if (n < 0 || n > points)
        return PST_History_3D_Fault(
            unit, PST_History_Text(PST_HISTORY_TEXT_ROWS,
                                   {PST_Time_Step_3D_Number(block.Count_Record), PST_Time_Step_3D_Number(n),
                                    PST_Time_Step_3D_Number(points)}));
    if (columns > 0 && dies > columns)
        return PST_History_3D_Fault(
            unit, PST_History_Text(PST_HISTORY_TEXT_DIES,
                                   {PST_Time_Step_3D_Number(dies), PST_Time_Step_3D_Number(columns)}));
    return true;
}

std::int32_t PST_History_3D_Columns(std::int32_t version) { return version >= 20 ? 16 : 8; }
// Version 0 keeps the strokes of 1000 points before its loads; versions 1 to 19 of 500.
std::int32_t PST_History_3D_Points(std::int32_t version) {
    return version >= 20 || version == 0 ? 1000 : 500;
}

// The word is counted from 0, as PST_History_3D_Word takes it, and -1 means there is none. Version
// 10's value block ends after 29002 words, so word 29002 would lie just past it; version 19 has
// 500 more words from there, one for each of its 500 points.
std::int64_t PST_History_3D_Stage_Word(std::int32_t version) {
    if (version >= 20) return 106002;
    return version == 0 || version == 10 ? -1 : 29002;
}

// Always returns false, so a reader can refuse and leave in one return statement.
bool PST_History_3D_Fault(Q3DSRF_Unit& unit, std::string text) {
    Q3DSRF_Refuse(unit, std::move(text));
    PST_History_Tell_Malformed(unit);
    return false;
}

bool PST_Read_History_3D_Block(Q3DSRF_Unit& unit, PST_History_3D_Block& block) {
    std::int32_t status = 0;
    Result_Records_Measure(unit); // a solver may have appended since the file was opened
    Q3DSRF_Check_Capacity(unit, status);
    if (status < 0) {
        // A file too short for even a plain directory fails without the malformed-file message.
        if (Q3DSRF_Run_Fits(unit, 1, 1 + Q3DSRF_PLAIN_DIRECTORY_WORDS)) PST_History_Tell_Malformed(unit);
        return false;
    }
    const Q3DSRF_Directory& dir = unit.Dir;
    // The version and unit go to PST before the remaining checks, so they have changed even when
    // the read fails further on.
    PST.JVERSION = dir.JVERSION;
    PST.Unit = dir.Unit_System;
    block.Version = dir.JVERSION;
    block.Unit_Flag = dir.Unit_System;
    // A directory without entries gives no curve and no message.
    if (dir.nEntry < 1) return false;
    const PST_Time_Step_Layout_3D layout = PST_Time_Step_Layout_Of(dir.JVERSION);
    const std::int64_t directory = dir.Wide ? Q3DSRF_WIDE_DIRECTORY_WORDS : Q3DSRF_PLAIN_DIRECTORY_WORDS;
    // A record holds 64 words and each block starts on a new one, so lengths are rounded up: 65
    // words would take 2 records.
    std::int32_t record = dir.Directory_Record + static_cast<std::int32_t>((directory + 63) / 64);
    std::int32_t count[2] = {};
    if (!PST_Read_History_3D_Run(unit, record, count, layout.Count_Words)) return false;
    block.Count = count[0];
    block.Count_Record = record;
    record += static_cast<std::int32_t>((layout.Count_Words + 63) / 64);
    // block.Values points into this vector after the return. The next call overwrites it and may
    // move it, so a block must be used up before another is read.
    static std::vector<double> values; // the module's value block, kept between reads
    // The read fills every word of the block; only the padding double after it needs clearing.
    values.resize(static_cast<std::size_t>(layout.Value_Words / 2) + 1);
    values.back() = 0.0;
    if (!PST_Read_History_3D_Run(unit, record, values.data(), layout.Value_Words)) return false;
    block.Value_Words = layout.Value_Words;
    // For version 20 the 108002 words take 1688 records, and the following block starts after
    // them.
    block.Next_Record = record + static_cast<std::int32_t>((layout.Value_Words + 63) / 64);
    block.Values = values.data();
    return true;
}

// The word is counted from 0 and not checked against Value_Words. Word 3 is bytes 12 to 15, the
// second half of the second double; copying the bytes lets an integer be read out of the double
// array.
std::int32_t PST_History_3D_Word(const PST_History_3D_Block& block, std::int64_t word) {
    std::int32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const char*>(block.Values) + 4 * word, sizeof v);
    return v;
}

void PST_Read_Time_Step_History_3D_V1(Q3DSRF_Unit& unit) { PST_Read_Time_Step_History_3D_Any(unit); }
void PST_Read_Time_Step_History_3D_V20(Q3DSRF_Unit& unit) { PST_Read_Time_Step_History_3D_Any(unit); }
namespace {

// The whole part's curves: every value of the record times the section count (at least 1), Vmax
// after it; a record without values gets Vmax 0.
void PST_Scale_Die_History_3D(PST_Die_History& record, std::int32_t curves) {
    const double copies = std::max(PST.Mirror.nMax, 1);
    // The product is formed in 64 bits and held to the size of V, so a row or curve count larger
    // than the storage cannot run past it.
    const std::int64_t values = std::min<std::int64_t>(
        static_cast<std::int64_t>(std::max(record.nRow, 0)) * std::max(curves, 0), record.V.Count());
    double* V = record.V.Data();
    // The values are changed in place, so a second pass without a new read would multiply them
    // again: 5 with 4 sections becomes 20, then 80.
    for (std::int64_t k = 0; k < values; ++k) V[k] *= copies;
    // This is the largest signed value, not the largest magnitude.
    record.Vmax = values > 0 ? *std::max_element(V, V + values) : 0.0;
}

} // namespace

void PST_Scale_Load_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Scale_Die_History_3D(PST.Load_History, PST.nLoad_Curves);
}
void PST_Scale_Torque_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Scale_Die_History_3D(PST.Torque_History, PST.nTorque_Curves);
}
void PST_Filter_Load_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Filter_History(PST_Filter_Twin_Load());
}
void PST_Filter_Torque_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Filter_History(PST_Filter_Twin_Torque());
}

namespace {

// The readers by version, then the passes the graph's switches ask for when h (absolute) is one of
// the family's codes and curves were read.
void Q3DSRF_Load_History_For(Q3DSRF_Unit& unit, std::int32_t h, std::int32_t a, std::int32_t b) {
    // The curves are read for whatever code h is; only the passes below depend on it.
    unit.Dir.JVERSION >= 20 ? PST_Read_Load_History_3D(unit, a, b) : PST_Read_Load_History_3D_V1(unit, a, b);
    if (h < 115 || h > 117 || PST.nLoad_Curves <= 0) return;
    // Scaling comes before the filter, so the filter starts from whole-part values.
    if (PST_History_Full(PST.Load_History) == 1) PST_Scale_Load_History_3D(unit, a, b);
    if (PST.Load_History.Filter == 1) PST_Filter_Load_History_3D(unit, a, b);
}

void Q3DSRF_Torque_History_For(Q3DSRF_Unit& unit, std::int32_t h, std::int32_t a, std::int32_t b) {
    unit.Dir.JVERSION >= 20 ? PST_Read_Torque_History_3D(unit, a, b)
                            : PST_Read_Torque_History_3D_V1(unit, a, b);
    if (h < 118 || h > 120 || PST.nTorque_Curves <= 0) return;
    if (PST_History_Full(PST.Torque_History) == 1) PST_Scale_Torque_History_3D(unit, a, b);
    if (PST.Torque_History.Filter == 1) PST_Filter_Torque_History_3D(unit, a, b);
}

// The code sits in the high half of PST.Variable and may be negative there; -116 names the same
// curve as 116.
std::int32_t Q3DSRF_Shown_History_Code() {
    return std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
}

} // namespace

void Q3DSRF_Read_Volume_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    unit.Dir.JVERSION >= 20 ? PST_Read_Volume_History_3D(unit, a, b)
                            : PST_Read_Volume_History_3D_V1(unit, a, b);
}

void Q3DSRF_Read_Energy_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q3DSRF_Torque_History_For(unit, Q3DSRF_Shown_History_Code(), a, b);
}

void Q3DSRF_Read_Load_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q3DSRF_Load_History_For(unit, Q3DSRF_Shown_History_Code(), a, b);
}

void Q3DSRF_Read_History(Q3DSRF_Unit& unit, std::int32_t h) {
    // This object has to live until the function returns, because it holds a refusal's box back
    // until the read is over.
    const PST_History_Read_Scope read;
    h = std::abs(h);
    if (h >= 115 && h <= 117) {
        // h is handed on so that the passes follow the argument and not the code in PST.Variable.
        Q3DSRF_Load_History_For(unit, h, 1, 1);
    } else if (h >= 118 && h <= 120) {
        Q3DSRF_Torque_History_For(unit, h, 1, 1);
    } else if (h == 121) {
        Q3DSRF_Read_Volume_History(unit, 1, 1);
    } else if (h == 122) {
        PST_Read_Node_Element_History_3D(unit, 1, 1);
    } else if (h == 123) {
        PST_Read_Time_Step_History_3D(unit, 1, 1);
    }
}
