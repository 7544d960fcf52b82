/*
 * Fills the volume and version-60 time-step curves of PST from the open 2-D result and supplies
 * the checked block reads that the load and torque readers use as well. A history code passes
 * through PST_Read_History_2D to a dispatcher, which picks the reader by PST.JVERSION. The readers
 * here read the directory first, because unit.Steps then tells which layout the blocks have and
 * how many entries there are; the blocks, the rows and the finite-number check follow. Failed
 * block reads go through PST_History_2D_Fault and come back as false, on which a reader leaves or
 * resets its record.
 */
#include "post/history_2d.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_2d_blocks.h"
#include "post/history_filter.h"
#include "post/history_read.h"
#include "post/history_refresh.h"
#include "post/history_texts.h"
#include "post/q2dsrf_texts.h"
#include "post/result_whole_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr std::int32_t PST_HISTORY_2D_VOLUME_ENTRIES = 500; // directory entries the volume reader takes

std::string PST_History_2D_Number(std::int64_t v) { return std::to_string(v); }

// The record after a block of `words` words that starts at `record`.
std::int32_t PST_History_2D_After(std::int32_t record, std::int64_t words) {
    // Rounds up to whole records, since the next block starts on a fresh one: with 64 words to a
    // record, a 200-word block at record 34 takes 4 records and the next begins at 38.
    return record + static_cast<std::int32_t>((words + Q2DSRF_RECORD_WORDS - 1) / Q2DSRF_RECORD_WORDS);
}

// The sign of the high half is dropped, so a negative code selects the same curve as its positive
// one.
std::int32_t PST_History_2D_Shown_Code() {
    return std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
}

// Percent change against the first row (the second when the first is 0), as the volume graph shows it.
void PST_History_2D_Volume_Percent(PST_Volume_History& record) {
    const std::int32_t n = record.nRow;
    // A single row has nothing to be compared with and shows 0; with no rows the loop does not
    // run.
    if (n <= 1) {
        for (std::int32_t k = 1; k <= n; ++k) record.V(k) = 0.0;
        return;
    }
    // With volumes 0, 200, 210 the base is the second row and the curve reads 0, 0, 5; with 200,
    // 210, 190 it is the first and the curve reads 0, 5, -5.
    std::int32_t first = 1;
    if (std::fabs(record.V(1)) < 1e-10) {
        record.V(1) = 0.0;
        first = 2;
    }
    // Copied out before the loop, whose first pass turns V(first) itself into 0.
    const double base = record.V(first);
    // Two zero volumes at the start give no base: no change rather than a division by zero.
    const double scale = std::fabs(base) < 1e-10 ? 0.0 : 100.0 / base;
    for (std::int32_t k = first; k <= n; ++k) record.V(k) = (record.V(k) - base) * scale;
}

// The volume record emptied for a read; false when none is to follow (the result's file time is the
// record's and the result has no steps).
bool PST_History_2D_Volume_Start(PST_Volume_History& record) {
    // Compared before the reset, so the answer rests on the time of the last read whatever the
    // reset does to the record.
    const bool same = record.File_Time == PST.File_Time;
    PST_Reset_Volume_History(record);
    // An unchanged file time alone does not stop the read: as long as the result has steps, the
    // volume is read again.
    return !same || PST.Step.nStep >= 1;
}

// The filled rows, checked as the file gave them, become the one curve of the record, in per cent, of
// the result's file time; a value that is no finite number refuses the file and resets the record.
void PST_History_2D_Volume_Finish(Q2DSRF_Unit& unit, PST_Volume_History& record, std::int32_t rows) {
    // Comes before the scaling, because a base that is not a number would spread into every row.
    // The row count is passed along since nRow is not set yet.
    std::string refused = PST_Volume_History_Not_Finite(record, rows);
    if (!refused.empty()) {
        PST_History_2D_Fault(unit, std::move(refused));
        PST_Reset_Volume_History(record);
        return;
    }
    record.nRow = rows;
    PST.nVolume_Curves = 1;
    PST_History_2D_Volume_Percent(record);
    record.File_Time = PST.File_Time;
}

} // namespace

// The constant false lets a caller return the fault directly or assign it to its own success flag.
bool PST_History_2D_Fault(Q2DSRF_Unit& unit, std::string text) {
    Q2DSRF_Refuse(unit, std::move(text));
    PST_History_Tell_Malformed(unit);
    return false;
}

bool PST_History_2D_Directory(Q2DSRF_Unit& unit, bool keep_version) {
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    if (status < 0) {
        // A file too short for its directory is one a solver has only begun: nothing to tell.
        if (Q2DSRF_Run_Fits(unit, 1, 1 + Q2DSRF_DIRECTORY_WORDS)) PST_History_Tell_Malformed(unit);
        return false;
    }
    // The dispatcher has chosen its reader by now, so a version that changed in the file steers
    // the next read; in this one the reader's test of Keyed catches the mismatch.
    if (keep_version) {
        PST.JVERSION = unit.Steps.JVERSION;
        PST.Unit = unit.Steps.Unit_System;
    }
    return true;
}

bool PST_History_2D_Read(Q2DSRF_Unit& unit, std::int32_t record, void* to, std::int64_t words) {
    // The upper bound keeps the cast to 32 bits below from cutting the word count.
    if (!Q2DSRF_Run_Fits(unit, record, words) || words > INT32_MAX)
        return PST_History_2D_Fault(
            unit, PST_History_Text(PST_HISTORY_TEXT_BLOCK_PAST,
                                   {PST_History_2D_Number(words), PST_History_2D_Number(record)}));
    std::int32_t status = 0, at = record;
    Q2DSRF_Record_IO(unit, at, to, static_cast<std::int32_t>(words), 2, status);
    if (status != 1)
        return PST_History_2D_Fault(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {PST_History_2D_Number(at)}));
    return true;
}

bool PST_History_2D_Blocks(Q2DSRF_Unit& unit, std::int32_t most, std::int32_t& rows,
                           std::vector<double>* die) {
    // Stays 0 on every failure; the count is handed out only after all blocks have been read.
    rows = 0;
    const bool keyed = unit.Steps.Keyed;
    std::vector<double>& block = keyed ? unit.History_New : unit.History_Old;
    const std::int64_t words = keyed ? Q2DSRF_HISTORY_NEW_WORDS : Q2DSRF_HISTORY_OLD_WORDS;
    // Keyed: 2021 words from record 2 end before record 34, and 200 words from there lead to the
    // count at 38. Older: 1521 words from record 1 lead to the count at 25.
    std::int32_t record = keyed ? PST_History_2D_After(PST_History_2D_After(2, 2021), 200)
                                : PST_History_2D_After(1, Q2DSRF_DIRECTORY_WORDS);
    std::int32_t count = 0;
    bool ok = PST_History_2D_Read(unit, record, &count, 1);
    if (ok && most >= 0 && (count < 0 || count > most))
        ok = PST_History_2D_Fault(unit,
                                  PST_History_Text(PST_HISTORY_TEXT_ROWS, {PST_History_2D_Number(record),
                                                                           PST_History_2D_Number(count),
                                                                           PST_History_2D_Number(most)}));
    // The count, though one word, takes a whole record, so the history block starts at 39 or 26.
    record = PST_History_2D_After(record, 1);
    // Done even when the count was refused, so that the zero fill below covers the block at its
    // full size.
    block.resize(static_cast<std::size_t>(words / 2)); // the reader's buffer: its size is the block's
    ok = ok && PST_History_2D_Read(unit, record, block.data(), words);
    // The die block follows the history block: 71000 words from record 39 take 1110 records, which
    // gives record 1149. If this read fails, the history block is zeroed too.
    if (ok && die != nullptr) {
        die->assign(PST_HISTORY_2D_DIE_WORDS / 2, 0.0);
        ok = PST_History_2D_Read(unit, PST_History_2D_After(record, words), die->data(),
                                 PST_HISTORY_2D_DIE_WORDS);
        if (!ok) std::fill(die->begin(), die->end(), 0.0);
    }
    if (!ok) {
        // No part of a torn block may stand for the file's.
        std::fill(block.begin(), block.end(), 0.0);
        return false;
    }
    rows = count;
    return true;
}

// One block for the whole run, shared by all units: it holds what the last read into it left, and
// the next one overwrites it.
std::vector<double>& PST_History_2D_Die_Block() {
    static std::vector<double> block;
    return block;
}

// Entries count from 1. The words go to table + 1, so that word w is table[w]; the caller's array
// therefore needs one place more than Q2DSRF_TABLE_WORDS, and table[0] is left alone.
bool PST_History_2D_Step_Table(Q2DSRF_Unit& unit, std::int32_t entry, std::int32_t* table) {
    const std::int32_t record = unit.Steps.Table[static_cast<std::size_t>(entry - 1)];
    if (!Q2DSRF_Run_Fits(unit, record, Q2DSRF_TABLE_WORDS))
        return PST_History_2D_Fault(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {PST_History_2D_Number(unit.Steps.Step[entry - 1]),
                                                     "RECTAB", PST_History_2D_Number(record)}));
    return PST_History_2D_Read(unit, record, table + 1, Q2DSRF_TABLE_WORDS);
}

// Kept apart from the read so that a caller can test a length taken from the file before it sizes
// a buffer by it.
bool PST_History_2D_Table_Fits(Q2DSRF_Unit& unit, std::int32_t entry, const std::int32_t* table, int word,
                               std::int64_t words) {
    const std::int32_t record = table[word];
    if (Q2DSRF_Run_Fits(unit, record, words) && words <= INT32_MAX) return true;
    return PST_History_2D_Fault(
        unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END,
                          {PST_History_2D_Number(unit.Steps.Step[entry - 1]),
                           "RECTAB(" + PST_History_2D_Number(word) + ")", PST_History_2D_Number(record)}));
}

bool PST_History_2D_Table_Block(Q2DSRF_Unit& unit, std::int32_t entry, const std::int32_t* table, int word,
                                void* to, std::int64_t words) {
    return PST_History_2D_Table_Fits(unit, entry, table, word, words) &&
           PST_History_2D_Read(unit, table[word], to, words);
}

bool PST_History_2D_Step_Time(Q2DSRF_Unit& unit, std::int32_t entry, double& time) {
    std::int32_t table[Q2DSRF_TABLE_WORDS + 1] = {};
    double block[5] = {};
    // The length goes by the file's own version, not PST.JVERSION; the longer form of 10 words
    // just fills the 5 reals of the buffer.
    const std::int64_t words = unit.Steps.JVERSION >= 20 ? 10 : 8;
    if (!PST_History_2D_Step_Table(unit, entry, table) ||
        !PST_History_2D_Table_Block(unit, entry, table, 12, block, words))
        return false;
    time = std::fabs(block[0]);
    return true;
}

// Dispatchers: by the version the result was opened with.
void PST_Read_Load_History_2D(Q2DSRF_Unit& unit) {
    PST.JVERSION < 60 ? PST_Read_Load_History_2D_V1(unit) : PST_Read_Load_History_2D_V60(unit);
    const std::int32_t code = PST_History_2D_Shown_Code();
    // Follows the reader, as the filter works on the curves just read; a result without die bodies
    // has a curve count of 0 and is passed over.
    if (code >= 115 && code <= 117 && PST.nLoad_Curves > 0 && PST.Load_History.Filter == 1)
        PST_Filter_Load_History_2D();
}

void PST_Read_Torque_History_2D(Q2DSRF_Unit& unit) {
    PST.JVERSION < 60 ? PST_Read_Torque_History_2D_V1(unit) : PST_Read_Torque_History_2D_V60(unit);
    const std::int32_t code = PST_History_2D_Shown_Code();
    if (code >= 118 && code <= 120 && PST.nTorque_Curves > 0 && PST.Torque_History.Filter == 1)
        PST_Filter_Torque_History_2D();
}

void PST_Read_Volume_History_2D(Q2DSRF_Unit& unit) {
    PST.JVERSION < 60 ? PST_Read_Volume_History_2D_V1(unit) : PST_Read_Volume_History_2D_V60(unit);
}

void PST_Read_Time_Step_History_2D(Q2DSRF_Unit& unit) {
    PST.JVERSION < 60 ? PST_Read_Time_Step_History_2D_Old(unit) : PST_Read_Time_Step_History_2D_V60(unit);
}

void PST_Read_History_2D(Q2DSRF_Unit& unit, std::int32_t code) {
    // Has to be a named object that lives to the end of the function; a temporary would end before
    // the readers run.
    const PST_History_Read_Scope read;
    // The argument picks only the reader. Which load or torque quantity is read, and whether the
    // filter runs, follows the shown code in PST.Variable, so the two should agree.
    if (code >= 115 && code <= 117) PST_Read_Load_History_2D(unit);
    if (code >= 118 && code <= 120) PST_Read_Torque_History_2D(unit);
    if (code == 121) PST_Read_Volume_History_2D(unit);
    if (code == 122) PST_Read_Node_Element_History_2D(unit);
    if (code == 123) PST_Read_Time_Step_History_2D(unit);
}

void PST_Read_Time_Step_History_2D_V60(Q2DSRF_Unit& unit) {
    PST_Time_Step_History& record = PST.Time_Step_History;
    const PST_History_Freshness fresh = PST_Time_Step_Freshness();
    if (fresh == PST_History_Freshness::Keep) return;
    // Reset ahead of the reads, so that each early return below leaves an empty record, not the
    // old curve.
    PST_Reset_Time_Step_History(record);
    if (fresh == PST_History_Freshness::Reset) return;
    std::int32_t rows = 0;
    // A file that is no longer of version 60 holds no such block: its curve is the older reader's.
    if (!PST_History_2D_Directory(unit, true) || !unit.Steps.Keyed ||
        !PST_History_2D_Blocks(unit, PST_HISTORY_2D_TIME_VALUES, rows, nullptr))
        return;
    std::string refused = PST_Fill_Time_Step_History(unit.History_New.data(), rows);
    if (!refused.empty()) PST_History_2D_Fault(unit, std::move(refused));
}

void PST_Read_Volume_History_2D_V1(Q2DSRF_Unit& unit) {
    PST_Volume_History& record = PST.Volume_History;
    if (!PST_History_2D_Volume_Start(record)) return;
    std::int32_t rows = 0;
    if (!PST_History_2D_Directory(unit, false) || unit.Steps.Keyed) return;
    // Entry 1 gives no row and entry i fills row i - 1, so the full 500 entries make 499 rows.
    const std::int32_t n = std::min(unit.Steps.nEntry, PST_HISTORY_2D_VOLUME_ENTRIES);
    if (n < 1 || !PST_History_2D_Blocks(unit, -1, rows, nullptr)) return; // its count is not used
    PST_Grow_Volume_History(record, n - 1);
    const std::vector<double>& block = unit.History_Old;
    for (std::int32_t i = 2; i <= n; ++i) {
        double time = 0.0;
        // Rows before this one are already filled, so a failure here has to reset the record.
        if (!PST_History_2D_Step_Time(unit, i, time)) {
            PST_Reset_Volume_History(record);
            return;
        }
        record.X(i - 1) = time;
        record.Step(i - 1) = unit.Steps.Kind[static_cast<std::size_t>(i - 1)];
        // Entry 2 takes index 9001; the last possible one, entry 500, takes 9499, inside the 10500
        // reals of the older block.
        record.V(i - 1) = block[static_cast<std::size_t>(9001 + (i - 2))];
    }
    PST_History_2D_Volume_Finish(unit, record, n - 1);
}

void PST_Read_Volume_History_2D_V60(Q2DSRF_Unit& unit) {
    PST_Volume_History& record = PST.Volume_History;
    if (!PST_History_2D_Volume_Start(record)) return;
    std::int32_t rows = 0;
    // Limiting the count to 1000 keeps the loop's indices inside the block: at most real 34999 of
    // 35500 and word 70999 of 71000.
    if (!PST_History_2D_Directory(unit, true) || !unit.Steps.Keyed || unit.Steps.nEntry < 1 ||
        !PST_History_2D_Blocks(unit, PST_HISTORY_2D_ROWS, rows, nullptr))
        return;
    PST_Grow_Volume_History(record, rows);
    const std::vector<double>& block = unit.History_New;
    for (std::int32_t k = 1; k <= rows; ++k) {
        record.X(k) = std::fabs(block[static_cast<std::size_t>(k - 1)]);
        record.V(k) = block[static_cast<std::size_t>(34000 + k - 1)];
        // Step words are packed two to a real, hence the index in words: rows 1 and 2 share the
        // real at index 35000.
        record.Step(k) = PST_History_2D_Word(block, 70000 + k - 1);
    }
    PST_History_2D_Volume_Finish(unit, record, rows);
}

// Both passes run the same routine; the twin tells it which record, curve count and combining rule
// to work with.
void PST_Filter_Load_History_2D() { PST_Filter_History(PST_Filter_Twin_Load()); }
void PST_Filter_Torque_History_2D() { PST_Filter_History(PST_Filter_Twin_Torque()); }
