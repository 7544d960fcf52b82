// The whole steps of a result whose newest step is not whole, for the step list refresh of both
// result readers.
//
// A solver appends a step under a write lock, and may list it in the directory before its records
// are all written; a solver that crashed or was stopped leaves the file ending inside that step. The
// refresh walks the directory down from its newest entry to the newest one whose tables and sections
// lie in the file whole. While the file is being written (another process holds a write lock on it,
// the program's own solver job on it is set up, running or paused, or the file changed during the
// walk) the refresh leaves what is shown for the next watch step. Otherwise it lists the whole steps
// and tells the user, once for each state of the file, where the file ends and which steps it shows.
#pragma once

#include "post/result_records.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// How one directory entry lies in the file, as its read found it.
enum class Result_Entry_State {
    Whole,   // its tables read and everything they name lies in the file
    Cut,     // a block or section of it runs past the end of the file
    Refused, // it lies in the file but cannot be read (a malformed step)
};

struct Result_Whole_Steps {
    enum class Outcome {
        Whole,         // the newest entry is whole
        Refused,       // the newest entry lies in the file and cannot be read: Newest is the step shown
        Being_Written, // the newest entry is cut and the file is still being written: try later
        Cut,           // the newest entry is cut and nothing writes the file: Newest is the step shown
    };
    Outcome What = Outcome::Whole;
    std::int32_t Newest = 0;    // the newest whole entry (n when Whole, 1 when none is), its tables loaded
    std::int32_t Cut_Entry = 0; // the entry the file ends inside (Cut)
};

// True while the file at `path` is being written: another process holds a write lock on it or has
// it open for writing, or the program's solver job on that result is set up, running or paused.
bool Result_Being_Written(const Result_Record_File& file, std::string_view path);

// A measure of the open file: its size and last write time.
struct Result_File_Measure {
    std::int64_t Size = -1;
    std::int64_t Write_Time = -1;
    bool operator==(const Result_File_Measure&) const = default;
};
// Measures the open file now (Size -1 when it cannot be).
Result_File_Measure Result_Measure(Result_Record_File& file);

// The one rule before a cut or malformed file is told: what a read found stands only when nothing
// writes the file now and a new measure agrees with `before`, the one taken before the read. A solver
// that took its lock, wrote and let go in between leaves another measure; one that has created its
// file and not yet locked it holds it open for writing. False: look again at the next watch step.
bool Result_Settled(Result_Record_File& file, std::string_view path, const Result_File_Measure& before);
// Result_Settled against the file's own last measure (when it was opened or measured since): for a
// reader that tells a refusal straight after the check against that measure which made it.
bool Result_Settled_As_Measured(Result_Record_File& file);

// How an entry lies in the file from its read: `read` whether its tables were read, `fits` whether
// they and what they name lie in the file, `past_end` whether the read was refused for a block past
// the end of the file.
Result_Entry_State Result_Entry_State_Of(bool read, bool fits, bool past_end);

// A block or section that a step's record table names: the table word (1-based) that holds its first
// record, and its length in words.
struct Result_Step_Block {
    int Word;
    std::int64_t Words;
};

// The sections of a pointer-table family: section k (1 .. entries - 1) spans pointers[k + 1] -
// pointers[k] values (`pointers` 1-based) of `per_value` words from record-table word base + k. A
// table that runs backwards names no values there (its reader refuses the section).
void Result_Add_Family(std::vector<Result_Step_Block>& blocks, const std::int32_t* pointers, int entries,
                       int base, int per_value);

// The die temperature meshes of a die table `t` (1-based: [1] the meshes, at most 20; [1 + j] the
// nodes and [21 + j] the elements of mesh j): node coordinates at record-table word 705 + 5j
// (`node_words` per node), temperatures at 706 + 5j (one real per node), elements at 746 + 5j
// (`element_words` per element).
void Result_Add_Die_Meshes(std::vector<Result_Step_Block>& blocks, const std::int32_t* t, int node_words,
                           int element_words);

// Whether a step lies in the file whole, the one rule of both readers: its record table of
// `table_words` words at record `table_record` and, when that table is the one loaded in `table`
// (1-based; `loaded`), every block the table names: each of `blocks` for its length, and every other
// word that names a record for at least the first word there, so that no block of the step is left
// unchecked. A table not loaded names no block. The file is measured again first.
bool Result_Step_In_File(Result_Record_File& file, std::int32_t table_record, int table_words, bool loaded,
                         const std::int32_t* table, const std::vector<Result_Step_Block>& blocks);

// Walks the directory entries n, n - 1, ... 2 of the open file at `path`: `read(entry)` loads the
// entry's tables and tells how it lies in the file. The walk stops at the first whole entry. A newest
// entry that is not whole is left for later (Being_Written), also one that is refused (a solver may
// not have filled it yet), unless the file is settled since `before` (Result_Settled), the measure
// taken before its directory was read.
Result_Whole_Steps Result_Find_Whole_Steps(Result_Record_File& file, std::string_view path, std::int32_t n,
                                           const Result_File_Measure& before,
                                           const std::function<Result_Entry_State(std::int32_t)>& read);

// The message for a file that ends inside step `cut_step`, of which `shown` whole steps are shown,
// steps `first` to `last`: the file ends inside the step, which steps are shown (or that none can
// be), "file : " and the path.
std::string Result_Cut_Text(std::string_view path, std::int64_t cut_step, std::int32_t shown,
                            std::int64_t first, std::int64_t last);

// Tells, once for each state of the file, the message of a Cut outcome; `number(entry)` is the
// step number directory entry `entry` lists (its absolute value is shown).
void Result_Tell_Cut(std::set<std::string>& told, bool quiet, std::string_view path,
                     const Result_Whole_Steps& whole,
                     const std::function<std::int32_t(std::int32_t)>& number);

// For a file whose directory runs past its end (`fault` says where): unless the file is settled since
// `before` (Result_Settled) nothing is told and true is answered (look again later); else the user is
// told once, for each state of the file, where it ends and that nothing can be shown.
bool Result_Directory_Cut(Result_Record_File& file, std::set<std::string>& told, bool quiet,
                          std::string_view path, std::string_view fault, const Result_File_Measure& before);

// Shows `text` in a warning box unless `told` holds it already (a message shown once for each
// state of a file) or `quiet`.
void Result_Tell_Once(std::set<std::string>& told, bool quiet, const std::string& text);
