// The record layer of the 2-D result file (q2dsrf), which the outside 2-D solvers write and the
// program only reads, possibly while a solver still appends to it.
//
// The file is a run of fixed-length records numbered from 1; of each record only its first 64
// four-byte words (256 bytes, little-endian) carry data. Solvers write records of 256 bytes or of
// 1024 bytes (post/result_records.h); Q2DSRF_Open tells which from the file itself (the length under
// which the directory is plausible: a known version, entries whose record tables lie in the file), so
// both read alike. A block of n words starts at word 1 of its first record and runs over
// ceil(n / 64) consecutive records. Integers are single words, reals two words (lower word first).
//
// Layouts:
// - keyed (version 60): record 1 is the key record KEY_DT (word 1 modulo 100 is 1 or 2, word 2 the
//   version, word 4 the unit system); the step directory starts at record 2. A key record of that
//   kind naming a later version is refused, never read as an older file; one naming an earlier
//   version is read as the older file only when record 1 is an older directory that lays out its
//   steps (Result_Record_One_Is_Directory), else the file is damaged.
// - older (versions 0 to 59): the directory starts at record 1; its word 1001 is the version and
//   word 1501 the unit system.
// STEPDIR (1521 words): word 1 the number of entries n, word 1 + i the step number of entry i, word
// 500 + i the first record of entry i's record table RECTAB (1000 words, each the first record of one
// block or section of the step), word 1001 + i the packed kind word of entry i. Entry 1 is the initial
// state and never read as a step.
//
// Fixed blocks of a step, at the records of RECTAB words: 2 N (40 words), 3 NE (30, or 20 in older
// files), 4 die block A (10), 5 the boundary-condition index BC (20), 6 a block of 20 words, 7 die
// block B (10), 8 STEPHEAD (104; NUMNP, NUMEL), 11 the die count word, 12 STEPTIME (10 words, 8
// below version 20), 13 RANGES (120 words, only in the directory's last entry), 22 NQ (30), 701
// DIEINFO (41 words, version 12 on; an older form of 11 words is moved into the current one) and 702
// DIEDATA (240 words, or 60 in the older form).
//
// Every record number, count and position read from the file is checked against what the file
// holds before anything is sized or read by it. A refused or failed read gives status 0 (or -1) and
// leaves in the unit's Fault a sentence in the user's language that says what is wrong; the caller
// shows it in the malformed-file box (Q2DSRF_Illegal_Message). The layer itself shows only the
// capacity message of Q2DSRF_Check_Capacity.
#pragma once

#include "post/result_records.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int32_t Q2DSRF_RECORD_WORDS = RESULT_RECORD_WORDS;
constexpr std::int32_t Q2DSRF_STEP_CAPACITY = 500; // directory entries kept
constexpr std::int32_t Q2DSRF_DIRECTORY_WORDS = 1521;
constexpr std::int32_t Q2DSRF_TABLE_WORDS = 1000;
constexpr std::int32_t Q2DSRF_KEYED_VERSION = 60;        // the one version of the keyed layout
constexpr std::int32_t Q2DSRF_NEWEST_OLDER_VERSION = 59; // older files: versions 0 .. 59
constexpr std::int32_t Q2DSRF_RANGE_PAIRS = 30;          // pairs of RANGES
constexpr std::int32_t Q2DSRF_DIE_MESH_LIMIT = 20;       // die temperature entries of DIEINFO
constexpr std::int32_t Q2DSRF_HISTORY_OLD_WORDS = 21000; // shared history block, versions below 60
constexpr std::int32_t Q2DSRF_HISTORY_NEW_WORDS = 71000; // shared history block, 60 and above

// The steps of the file, as the capacity check reads them from the directory.
struct Q2DSRF_Step_Store {
    std::int32_t Layout = 0;           // KEY_DT word 1 (in older files the directory's word 1)
    std::int32_t Directory_Record = 1; // 2 in files of the current layout
    bool Keyed = false;                // current layout: KEY_DT at record 1, the directory at 2
    std::int32_t JVERSION = 0;         // KEY_DT word 2 (current layout), else STEPDIR word 1001
    std::int32_t Unit_System = 0;      // 1 kgf and mm, else N and mm (KEY_DT word 4, else STEPDIR 1501)
    std::int32_t nEntry = 0;           // entries kept, at most Q2DSRF_STEP_CAPACITY
    std::int32_t nEntry_File = 0;      // entries the directory says it holds
    std::vector<std::int32_t> Step;    // entry i at [i - 1]: its step number
    std::vector<std::int32_t> Table;   // entry i at [i - 1]: first record of its RECTAB
    std::vector<std::int32_t> Kind;    // entry i at [i - 1]: its packed kind word (STEPDIR 1001 + i)
};

// What the step-directory read loads of one step: its record table, the index tables of the
// node sections (N) and of the boundary-condition sections (C, the words BC), the positions of the
// die real data (R, die block A) and the die integer data (I, die block B), the node count and the
// signed die body count. Index arrays are used 1-based ([0] stays 0): section k of N spans
// N[k] .. N[k + 1] - 1 reals and starts at record Table[100 + k]; section k of C spans C[k] ..
// C[k + 1] - 1 integers from record Table[400 + k]; the die real data starts at record Table[301],
// the die integer data at Table[601].
struct Q2DSRF_Step_Header {
    std::int32_t Step = 0;  // step number loaded; 0 when none is (after every failed look-up)
    std::int32_t Entry = 0; // its directory entry
    std::int32_t Table[Q2DSRF_TABLE_WORDS + 1] = {};
    std::int32_t N[41] = {};
    std::int32_t C[21] = {};
    std::int32_t R[11] = {};
    std::int32_t I[11] = {};
    std::int32_t NE[31] = {};
    std::int32_t NE_Words = 30; // 20 when the file holds the short form
    std::int32_t NQ[31] = {};   // porous-material sections: NQ[k] .. NQ[k + 1] - 1 from Table[150 + k]
    bool NQ_Loaded = false;     // false when the step has no NQ table (RECTAB word 22 names none)
    std::int32_t W6[21] = {};   // the word-6 block, read with the others
    std::int32_t NUMNP = 0;
    std::int32_t NUMEL = 0;
    std::int32_t Head_Words[105] = {}; // STEPHEAD words 1..104 (NUMNP, NUMEL the first two)
    std::int32_t Body_Count = 0;       // signed; its magnitude is the number of die bodies
    double Time[6] = {};               // STEPTIME reals 1..5 (4 below version 20); [1] the step time
    // DIEINFO in the current layout: [1] the die temperature entries c (at most 20), [1 + j] the node
    // count and [21 + j] the quadrilateral count of entry j; older files' 11-word form is moved into
    // it on reading, and all of it is 0 below version 12.
    std::int32_t DIEINFO[42] = {};
    std::int32_t DIEDATA[241] = {};
    bool Die_Info_Old = false; // the file holds the older form (11-word DIEINFO, 60-word DIEDATA)

    std::int32_t N_Record(int k) const { return Table[100 + k]; }
    std::int32_t C_Record(int k) const { return Table[400 + k]; }
    std::int32_t R_Record() const { return Table[301]; }
    std::int32_t I_Record() const { return Table[601]; }
};

// An open 2-D result file with the reader's step store and step header. Closed when it goes.
// The reader's state outlives the open file: the step read opens and closes the file on every call,
// and a field read works on the tables the last look-up of a step left here. It is kept while the
// same path is opened again and cleared when another is (Q2DSRF_Open), and by Q2DSRF_Clear_State.
struct Q2DSRF_Unit : Result_Record_File {
    Q2DSRF_Step_Store Steps;
    Q2DSRF_Step_Header Head;
    // RANGES, kept from the last read of the directory's last entry: (min, max) of pair p at
    // [2p - 1], [2p]; other steps' reads leave it as it is.
    double Range_Table[2 * Q2DSRF_RANGE_PAIRS + 1] = {};
    bool Range_Loaded = false;
    // The history blocks the 2-D history readers share (zero until they read them); the plastic
    // region takes the limit strain rate of a step from them.
    std::vector<double> History_Old = std::vector<double>(Q2DSRF_HISTORY_OLD_WORDS / 2, 0.0);
    std::vector<double> History_New = std::vector<double>(Q2DSRF_HISTORY_NEW_WORDS / 2, 0.0);
    std::string State_Path;         // the file the state belongs to
    std::set<std::string> Reported; // messages already shown for this file (each shown once)
    bool Quiet = false;             // shows no box (a look-up beside the shown result)
    std::string Fault;              // why the last refused read was refused, in the user's language
    // Work buffers of the section readers, kept from step to step so that reading a step allocates
    // nothing once the first step is read.
    std::vector<double> Reals;
    std::vector<std::int32_t> Words;
};

// The reader state of the program: one, for the 2-D result the post view shows.
Q2DSRF_Unit& Q2DSRF_Reader();
// Clears the state (directory, tables, ranges, history blocks, messages shown).
void Q2DSRF_Clear_State(Q2DSRF_Unit& unit);
// Closes the file, keeping the state.
void Q2DSRF_Close(Q2DSRF_Unit& unit);

// Opens the file at `path` for reading (never locking it) and tells its record length; the state is
// kept when it belongs to the same path, else cleared. Answers 1
// when open, 0 when no file is there (or the path is a folder), -1 when it is there but cannot be
// opened, with `error` the errno.
int Q2DSRF_Open(std::string_view path, Q2DSRF_Unit& unit, int& error);

// True when a run of `count` words starting at record `record` lies wholly inside the file.
bool Q2DSRF_Run_Fits(const Q2DSRF_Unit& unit, std::int64_t record, std::int64_t count);

// Moves `count` words between `words` and consecutive records from `record` on, 64 words a record,
// and advances `record` past the run. Mode 2 reads; the file is open for reading only, so any other
// mode transfers nothing and fails. status 1 when every record was transferred; 0 at the first that
// was not (a record beyond the end of the file), `record` then naming it and the words before it
// delivered. count <= 0 transfers nothing and leaves `record`. Shows no message.
void Q2DSRF_Record_IO(Q2DSRF_Unit& unit, std::int32_t& record, void* words, std::int32_t count,
                      std::int32_t mode, std::int32_t& status);

// Reads the key record and the step directory into unit.Steps. A directory of more than 500 entries
// keeps 500 and shows the capacity message (task-modal error box, once per file). status 0, or -1
// when a read failed, the directory is not one or the version is one this reader does not know
// (Fault says why); the store and the step header are then empty.
void Q2DSRF_Check_Capacity(Q2DSRF_Unit& unit, std::int32_t& status);

// Reads the key record and the step directory again (the file may have grown; no capacity message),
// finds the first entry with the step number `step` (one that is the initial state, entry 1, is no
// step) and loads its record table and every fixed block into unit.Head, RANGES into
// unit.Range_Table when the entry is the directory's last. answer 1 after the reads; 0 when the
// step is not in the file, a record number or count lies outside what the file holds or a read
// failed (Fault says why), and then the whole header is cleared (Head.Step 0).
void Q2DSRF_Read_Step_Directory(Q2DSRF_Unit& unit, std::int32_t step, std::int32_t& answer);

// Families of sections named by the index tables of the loaded step: section k of N (reals) spans
// N[k] .. N[k + 1] - 1 from the record of Table[100 + k]; of NQ (reals) NQ[k] .. from Table[150 + k];
// of C (the boundary-condition block, integers) C[k] .. from Table[400 + k].
enum class Q2DSRF_Family : int { N, NQ, C };

// The number of values section k of a family holds by its index table (0 outside the table, never
// negative), and the record it starts at.
std::int64_t Q2DSRF_Section_Length(const Q2DSRF_Unit& unit, Q2DSRF_Family family, int k);
std::int32_t Q2DSRF_Section_Record(const Q2DSRF_Unit& unit, Q2DSRF_Family family, int k);

// Reads section k of a family whole (one read) into `values`, sized to exactly `needed` values on
// Read. `check` is the failed comparison shown when the section is short, as "N(17) - N(16) < NUMNP *
// 5": Short shows the section-length box once per file (and check text) and reads nothing; Empty
// (no such section, or needed <= 0) and Failed show nothing.
Result_Section Q2DSRF_Read_Reals(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<double>& values);
Result_Section Q2DSRF_Read_Words(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<std::int32_t>& values);
// The same for a block that starts at the record of record-table word `word` and holds `count`
// values by a count the caller took from the file (die tables, die temperature meshes, the element
// connectivity): Failed when it does not lie in the file.
Result_Section Q2DSRF_Read_Reals_At(Q2DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<double>& values);
Result_Section Q2DSRF_Read_Words_At(Q2DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<std::int32_t>& values);

// The section-length box: the check text, two carriage returns and the contact lines; shown once per
// file for each check text (task-modal, error icon).
void Q2DSRF_Section_Length_Message(Q2DSRF_Unit& unit, std::string_view check);
// Shows `text` in a task-modal error box unless the same text was shown for this file already or
// the unit is quiet.
void Q2DSRF_Report_Once(Q2DSRF_Unit& unit, const std::string& text);
// The same in a task-modal information box.
void Q2DSRF_Notice_Once(Q2DSRF_Unit& unit, const std::string& text);
// A task-modal information box at every call, unless the unit is quiet.
void Q2DSRF_Notice(Q2DSRF_Unit& unit, const std::string& text);

// Refuses the file: Fault = text, and false for the caller to pass on.
bool Q2DSRF_Refuse(Q2DSRF_Unit& unit, std::string text);

// The malformed-file box text for the unit's file with its Fault.
std::string Q2DSRF_Illegal_Message(const Q2DSRF_Unit& unit);
