// The history section of a 3-D result file that the load, torque, volume and time-step readers
// share: the count block and the value block after the step directory, laid out by the file's
// version.
#pragma once

#include "model/records/history_curves.h"
#include "post/history_filter.h"
#include "post/q3dsrf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

struct PST_History_3D_Block {
    std::int32_t Version = 0;
    std::int32_t Unit_Flag = 0;     // 1 kgf and mm, else N and mm
    std::int32_t Count = 0;         // word 1 of the count block, unchecked
    std::int32_t Count_Record = 0;  // where the count block starts (for the messages)
    std::int32_t Value_Words = 0;   // words of the value block
    std::int32_t Next_Record = 0;   // the record after the value block (the torque block's)
    const double* Values = nullptr; // the value block (Value_Words words, zero padded to a double)
};

// Reads the directory through the record layer (the capacity message once per file), then the count
// and value blocks. False when nothing was read: no entries (no message), or a block past the end
// of the file or a failed read (the malformed-file box shown).
bool PST_Read_History_3D_Block(Q3DSRF_Unit& unit, PST_History_3D_Block& block);

// Refuses the file with `text` as the reason and shows the malformed-file box once; false.
bool PST_History_3D_Fault(Q3DSRF_Unit& unit, std::string text);

// The signed 32-bit word `word` (from 0) of the value block.
std::int32_t PST_History_3D_Word(const PST_History_3D_Block& block, std::int64_t word);

// Reads `words` words from `record` into `to`, a block past the end of the file or a failed read
// refused with the malformed-file box (false).
bool PST_Read_History_3D_Run(Q3DSRF_Unit& unit, std::int32_t record, void* to, std::int64_t words);

// The point count of the block against the `points` the layout holds and the result's `dies`
// against its `columns` (0 columns: no check); false with the malformed-file box when outside.
bool PST_History_3D_Counts_Fit(Q3DSRF_Unit& unit, const PST_History_3D_Block& block, std::int32_t points,
                               std::int32_t dies, std::int32_t columns);

// The die columns the load and torque blocks of a version hold, and the points of the block: the one
// bound of the header's point count for every reader of it (load, torque, volume, time step).
std::int32_t PST_History_3D_Columns(std::int32_t version);
std::int32_t PST_History_3D_Points(std::int32_t version);

// The first word of the stage numbers in the value block of a version; -1 where it has none.
std::int64_t PST_History_3D_Stage_Word(std::int32_t version);

// Points 1 .. n of the block into a record (a load, torque or volume history sized to n): X the
// stroke magnitudes, Step the stage numbers (0 where the version has none), Xmin 0, Xmax the largest
// magnitude (0 for no point).
template <class Record>
void PST_History_3D_Abscissa(const PST_History_3D_Block& block, std::int32_t n, Record& record) {
    const std::int64_t stage = PST_History_3D_Stage_Word(block.Version);
    record.Xmin = 0;
    record.Xmax = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        record.X(i) = std::fabs(block.Values[i - 1]);
        record.Xmax = std::max(record.Xmax, record.X(i));
        record.Step(i) = stage < 0 ? 0 : PST_History_3D_Word(block, stage + i - 1);
    }
}

// What the load and torque readers do before their values: the refresh test (the record reset while
// its time is the result's and the result has no steps), the curve count from the result's dies
// (none: count 0, the record kept), the blocks read and their point and die counts checked, the
// record sized to the points with their strokes and stages. False when no values follow; a failed
// read or a count outside the layout has reset the record.
bool PST_Die_History_3D_Begin(Q3DSRF_Unit& unit, PST_Die_History& record, std::int32_t& curves,
                              PST_History_3D_Block& block);

// What they do after their values: the strokes and die curves checked as the file gave them (a
// value that is no finite number refuses the file with the malformed-file box and resets the
// record), then the combined curve by `rule` and the result's file time.
void PST_Die_History_3D_Finish(Q3DSRF_Unit& unit, PST_Die_History& record, std::int32_t& curves,
                               PST_Combined_Rule rule);
