// The 3-D result file (q3dsrf) as the readers of the 3-D results see it: the layout of its key
// record and step directory, the per-step record table with its pointer tables and fixed blocks,
// and the reading of one section whole.
//
// Layouts (chosen from the file itself, per file):
// - keyed: record 1 is the key record KEY_DT (word 1 modulo 100 is 3, word 2 the version, 20 or
//   later), the wide directory (2021 words) starts at record 2; version and unit system come from
//   the key record. A key record of that kind with another version is refused (a later one as a
//   version the reader does not know, an earlier one as a damaged file) unless record 1 is an older
//   directory that lays out its steps (Result_Record_One_Is_Directory).
// - wide (versions 18 and 19): the directory of 2021 words at record 1.
// - plain (below 18): the directory of 1521 words at record 1.
// Outside the keyed layout directory words 1001 and 1501 hold the version and the unit system.
// A version the reader does not know (below 1, or above the newest it reads) is refused.
//
// Directory: word 1 the entry count n (entry 1 the initial state, without a record table), words
// 1 + i the step number of entry i, 501 + j the first record of the record table of entry j + 1,
// 1001 + i the packed kind word of entry i, 1502..1521 twenty run parameters, 1521 + i the step flag
// of entry i (wide layouts). The lists hold 500 entries; a directory of more is cut to 500.
//
// Record table (1000 words per step): word w names the first record of a block or section. Pointer
// tables (1-based, [0] unused): section k of a family spans Table(k) .. Table(k + 1) - 1 values and
// starts at the record of record-table word base + k:
//   N  (word 2, 40 words)  doubles,  base 100     NE (word 3, 30 or 20)  doubles,  base 200
//   NQ (word 22, 30)       doubles,  base 150     D  (word 4, 10)        doubles,  base 300
//   W5 (word 5, 20)        integers, base 400     W6 (word 6, 20)        integers, base 500
//   E  (word 7, 10)        integers, base 600
// Fixed blocks: word 8 header counts (NUMNP, NUMEL), 11 the die count block DC (4 words; 3 before
// version 14, kept as (a, 0, b, c)), 12 the step header (five doubles, the step time first), 13 the
// result range table (30 pairs of doubles; read only with the directory's last step), 15 the Mother
// Ring counts, 701 the die table and 702 the die block (version 14 and later).
//
// Every record number, count and position read from the file is checked against the size of the
// file before anything is sized or read by it; all counts are computed in 64 bits.
#pragma once

#include "post/result_records.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int32_t Q3DSRF_STEP_CAPACITY = 500; // directory entries the lists hold
constexpr std::int32_t Q3DSRF_PLAIN_DIRECTORY_WORDS = 1521;
constexpr std::int32_t Q3DSRF_WIDE_DIRECTORY_WORDS = 2021;
constexpr std::int32_t Q3DSRF_TABLE_WORDS = 1000;
constexpr std::int32_t Q3DSRF_NEWEST_VERSION = 20; // the newest layout this reader knows
constexpr std::int32_t Q3DSRF_DIE_MESH_LIMIT = 20; // die temperature meshes of the die table
constexpr std::int32_t Q3DSRF_RANGE_PAIRS = 30;    // pairs of the result range table

// The key record and the step directory of the file.
struct Q3DSRF_Directory {
    std::int32_t Key[21] = {}; // KEY_DT words 1..20 (keyed layout), [0] unused
    bool Keyed = false;
    bool Wide = false;                 // 2021-word directory with step flags
    std::int32_t Directory_Record = 1; // 2 in the keyed layout
    std::int32_t JVERSION = 0;
    std::int32_t Unit_System = 0; // 1 kgf and mm, else N and mm
    std::int32_t nEntry = 0;      // entries kept, at most Q3DSRF_STEP_CAPACITY
    std::int32_t nEntry_File = 0; // entries the file says it holds
    // Entry i at [i] (1-based, [0] unused): step number, first record of its record table (0 for
    // entry 1), packed kind word, step flag (0 in plain layouts).
    std::int32_t Step[Q3DSRF_STEP_CAPACITY + 1] = {};
    std::int32_t Table[Q3DSRF_STEP_CAPACITY + 1] = {};
    std::int32_t Kind[Q3DSRF_STEP_CAPACITY + 1] = {};
    std::int32_t Flag[Q3DSRF_STEP_CAPACITY + 1] = {};
    std::int32_t Param[21] = {}; // the 20 run parameters, [0] unused
};

// What the step directory read loads of one step (or, after the flow-grid read, of the grid).
// Arrays are 1-based ([0] stays 0).
struct Q3DSRF_Step_Tables {
    std::int32_t Step = 0;  // step number loaded; 0 when none is
    std::int32_t Entry = 0; // its directory entry
    std::int32_t Table[Q3DSRF_TABLE_WORDS + 1] = {};
    std::int32_t N[41] = {};
    std::int32_t NE[31] = {};
    std::int32_t NE_Words = 30; // 20 when the file holds the short form
    std::int32_t NQ[31] = {};   // loaded by the porous readers themselves (Q3DSRF_Load_NQ)
    bool NQ_Loaded = false;
    std::int32_t D[11] = {};
    std::int32_t W5[21] = {};
    std::int32_t W6[21] = {};
    std::int32_t E[11] = {};
    std::int32_t NUMNP = 0; // header counts, words 1 and 2
    std::int32_t NUMEL = 0;
    std::int32_t Counts[5] = {}; // the whole header-count block
    std::int32_t DC[5] = {};
    double Header[6] = {}; // step header: five doubles, [1] the step time
    std::int32_t NUMNPRING = 0;
    std::int32_t NUMELRING = 0;
    // Die table: [1] the number of die temperature meshes, [1 + j] node count of mesh j, [21 + j]
    // its tetrahedron count (j = 1..20); the old 11-word form is moved into this one on reading.
    std::int32_t Die_Table[42] = {};
    std::int32_t Die_Block[241] = {};
    bool Die_Table_Loaded = false;
    bool Die_Table_Old = false; // the file holds the old form (11-word table, 60-word die block)
};

// Families of sections named by the pointer tables.
enum class Q3DSRF_Family : int { N, NE, NQ, D, W5, W6, E };

// How a section read ended (post/result_records.h).
using Q3DSRF_Section = Result_Section;

// An open 3-D result file with the reader's state. The state (directory, tables, range table, grid
// counts) outlives the open file: the driver opens and closes the file on every read, and a section
// read works on the tables of the last full read of a step. It is cleared when another file is
// opened and by Q3DSRF_Clear_State (before each load of a result).
struct Q3DSRF_Unit : Result_Record_File {
    Q3DSRF_Directory Dir;
    Q3DSRF_Step_Tables Head;
    // The result range table, kept from the last read of the directory's last step: (min, max) of
    // pair p at [2p - 1], [2p].
    double Range_Table[2 * Q3DSRF_RANGE_PAIRS + 1] = {};
    bool Range_Loaded = false;
    std::int32_t NUMNPORG = 0; // points and cells of the flow grid, from the lead-in
    std::int32_t NUMELORG = 0;
    std::string State_Path;         // the file the state belongs to
    std::string Fault;              // why the last refused read was refused, in the user's language
    std::set<std::string> Reported; // messages already shown for this file (each shown once)
    bool Quiet = false;             // shows no box: a look-up beside the shown result, whose own reads report
    // Work buffers of the section readers, kept between reads.
    std::vector<double> Reals;
    std::vector<std::int32_t> Words;
    // The die tables of the last step read, kept apart so that stepping through a result, whose steps
    // have tables of one size, reads them into memory already in use (released with the state).
    std::vector<double> Die_Reals;
    std::vector<std::int32_t> Die_Words;
};

// The reader state of the program: one, for the result the post view shows.
Q3DSRF_Unit& Q3DSRF_Reader();

// Opens the file at `path` for reading (never locking it) and tells the record length from the
// file; the state is kept when it belongs to the same path, else cleared. Answers 1 when open, 0
// when no file is there (or the path is a folder), -1 when it is there but cannot be opened, with
// `error` the errno.
int Q3DSRF_Open(std::string_view path, Q3DSRF_Unit& unit, int& error);
// Closes the file, keeping the state.
void Q3DSRF_Close(Q3DSRF_Unit& unit);
// Clears the state (directory, tables, range table, grid counts, messages shown).
void Q3DSRF_Clear_State(Q3DSRF_Unit& unit);

// True when a run of `count` words from record `record` lies wholly inside the file.
bool Q3DSRF_Run_Fits(const Q3DSRF_Unit& unit, std::int64_t record, std::int64_t count);

// The record transfer of the result file (post/result_records.h): mode 2 reads, any other mode
// fails; every record is checked against the file size first.
void Q3DSRF_Record_IO(Q3DSRF_Unit& unit, std::int32_t& record, void* data, std::int64_t n, std::int32_t mode,
                      std::int32_t& status);

// Reads the key record and the step directory into unit.Dir. A directory of more than 500 entries
// keeps 500 and shows the capacity message once per file, with the contact lines. status 0, or -1 when a read
// failed, the directory is not one or its version is unknown (Fault says why).
void Q3DSRF_Check_Capacity(Q3DSRF_Unit& unit, std::int32_t& status);

// Reads the directory again and loads for the first entry with step number `step` its record
// table, pointer tables, fixed blocks and, when the entry is the directory's last, the range table
// (also copied into the legends' global ranges, PST.Global_Min / Global_Max by variable code).
// status 1 after the reads; 0 when a read failed, a record lies outside the file, the step is not
// in the directory, or its first match is entry 1 (the initial state, no step). On 0 the step
// tables are cleared (Head.Step 0) and Fault says why, so nothing of an earlier step is taken for
// this one.
void Q3DSRF_Read_Step_Directory(Q3DSRF_Unit& unit, std::int32_t step, std::int32_t& status);

// Loads the porous-material pointer table NQ (record-table word 22) of the loaded step, once per
// step; false when it cannot be read.
bool Q3DSRF_Load_NQ(Q3DSRF_Unit& unit);

// The number of values section k of a family holds by its pointer table (0 outside the table, never
// negative), and the record it starts at (record-table word base + k).
std::int64_t Q3DSRF_Section_Length(const Q3DSRF_Unit& unit, Q3DSRF_Family family, int k);
std::int32_t Q3DSRF_Section_Record(const Q3DSRF_Unit& unit, Q3DSRF_Family family, int k);

// Reads section k of a family whole (one read) into `values`, which is sized to exactly `needed`
// values on Read. `check` is the failed comparison shown when the section is short, such as
// "N(2) - N(1) < NUMNP * 3". Short shows the section-length box once per file (and per check text)
// and reads nothing; Empty and Failed show nothing. needed <= 0 is Empty.
Q3DSRF_Section Q3DSRF_Read_Reals(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<double>& values);
Q3DSRF_Section Q3DSRF_Read_Words(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<std::int32_t>& values);
// The same for a block that starts at the record of record-table word `word` and holds `count`
// values by a count the caller took from the file (the die meshes): Failed when the block does not
// lie in the file.
Q3DSRF_Section Q3DSRF_Read_Reals_At(Q3DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<double>& values);
Q3DSRF_Section Q3DSRF_Read_Words_At(Q3DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<std::int32_t>& values);

// The section-length box: the check text, the contact lines of the support setting; shown once per
// file for each check text (task-modal, error icon).
void Q3DSRF_Section_Length_Message(Q3DSRF_Unit& unit, std::string_view check);
// Shows `text` in a task-modal error box unless the same text was shown for this file already.
void Q3DSRF_Report_Once(Q3DSRF_Unit& unit, const std::string& text);
// Refuses the file: Fault = text, and false for the caller to pass on.
bool Q3DSRF_Refuse(Q3DSRF_Unit& unit, std::string text);
// The malformed-file box text for the unit's file with its Fault.
std::string Q3DSRF_Illegal_Message(const Q3DSRF_Unit& unit);
