// The reads the 2-D history readers share: the key record and step directory through the record
// layer, the history blocks at the head of the file by its layout, and one block read checked
// against the file. A refused read leaves its reason in the unit's Fault and shows the
// malformed-file box (once per file and reason); the caller then resets its record.
//
// Head of a 2-D result file, in records of 64 words, each block on fresh records:
// - version 60 (keyed): KEY_DT (20 words) at record 1, the directory (2021 words) from record 2, a
//   block of 200 words, the history count (1 word, record 38), the history block (71000 words from
//   record 39: reals 1..1000 the abscissa of rows 1..1000, reals 2001.. the YY loads and 18001.. the
//   XX loads of 16 die places per row, reals 34001..35000 the volume, words 70001..71000 the step
//   word of each row) and the die history block (96300 words from record 1149: torque, power and
//   energy of 16 die places per row from reals 1, 16001 and 32001);
// - older files: the directory (1521 words) at record 1, the history count (1 word, record 25) and
//   the history block (21000 words from record 26: reals 1..1000 the abscissa, 1001.. the YY loads of
//   8 die places per row, 9002.. the volume of each step).
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

constexpr std::int32_t PST_HISTORY_2D_ROWS = 1000;         // rows of the history and die blocks
constexpr std::int32_t PST_HISTORY_2D_NEW_SLOTS = 16;      // die places per row, version 60
constexpr std::int32_t PST_HISTORY_2D_OLD_SLOTS = 8;       // in the older history block
constexpr std::int32_t PST_HISTORY_2D_DIE_WORDS = 96300;   // die history block, version 60
constexpr std::int32_t PST_HISTORY_2D_TIME_VALUES = 34000; // times before the volumes begin

// Records the fault, shows the malformed-file box; false.
bool PST_History_2D_Fault(Q2DSRF_Unit& unit, std::string text);

// Reads the key record and the directory into unit.Steps (capacity message once per file above 500
// entries); false, the box shown, when they cannot be read. With `keep_version` PST.JVERSION and
// PST.Unit follow the file.
bool PST_History_2D_Directory(Q2DSRF_Unit& unit, bool keep_version);

// Reads `words` words from `record` on, checked against the file first; false, the box shown, when
// the run does not lie in the file or a record cannot be read.
bool PST_History_2D_Read(Q2DSRF_Unit& unit, std::int32_t record, void* to, std::int64_t words);

// The history count and the history block of the file's layout (unit.Steps) into rows and
// unit.History_New (keyed) or unit.History_Old (older), with the die history block into `die` when
// asked for; the count is checked against 0 .. `most` (not at all with `most` < 0, a count the
// caller does not use). False, the box shown and the blocks zero,
// when they cannot be read.
bool PST_History_2D_Blocks(Q2DSRF_Unit& unit, std::int32_t most, std::int32_t& rows,
                           std::vector<double>* die);

// Word w (from 0) of a block of reals; 0 outside it.
inline std::int32_t PST_History_2D_Word(const std::vector<double>& block, std::int64_t w) {
    std::int32_t word = 0;
    if (w >= 0 && static_cast<std::size_t>(w) < 2 * block.size())
        std::memcpy(&word, reinterpret_cast<const char*>(block.data()) + 4 * w, 4);
    return word;
}

// The die history block the version-60 torque reader keeps between reads.
std::vector<double>& PST_History_2D_Die_Block();

// The first real of the step time block of directory entry `entry` (2 .. nEntry), through its
// record table; false, the box shown, when a record lies outside the file or cannot be read.
bool PST_History_2D_Step_Time(Q2DSRF_Unit& unit, std::int32_t entry, double& time);

// Reads the record table of directory entry `entry` (1000 words, 1-based in table[1..1000]).
bool PST_History_2D_Step_Table(Q2DSRF_Unit& unit, std::int32_t entry, std::int32_t* table);

// Whether a block of `words` words at the record that record-table word `word` (1-based) names lies
// in the file (the box shown when not), and the block read.
bool PST_History_2D_Table_Fits(Q2DSRF_Unit& unit, std::int32_t entry, const std::int32_t* table, int word,
                               std::int64_t words);
bool PST_History_2D_Table_Block(Q2DSRF_Unit& unit, std::int32_t entry, const std::int32_t* table, int word,
                                void* to, std::int64_t words);
