// The record layer shared by the readers of the solvers' result files (2-D q2dsrf, 3-D q3dsrf),
// which the outside solvers write and the program only reads, possibly while a solver still
// appends to it.
//
// A result file is a run of fixed-length records numbered from 1; of each record only its first 64
// four-byte words (256 bytes, little-endian) carry data. Solvers write records of 256 bytes or of
// 1024 bytes (the 64 words and unused space); each reader tells which from the file itself, so both
// read alike. A block of n words starts at word 1 of its first record and runs over ceil(n / 64)
// consecutive records. Integers are single words, reals two words (lower word first).
//
// Every run is checked against the size of the file before it is read, so that a count or record
// number read from the file can never make a reader size or read past what the file holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int32_t RESULT_RECORD_WORDS = 64;
constexpr std::int64_t RESULT_RECORD_DATA_BYTES = 4 * RESULT_RECORD_WORDS;
// Places in each list of a step directory: word 1 the entry count n, words 2 .. 501 the step numbers
// of entries 1 .. 500, words 502 .. 1000 the first records of the record tables of entries 2 .. 500.
constexpr std::int32_t RESULT_DIRECTORY_LIST = 500;

// One open result file. Closed when it goes.
struct Result_Record_File {
    Result_Record_File() = default;
    ~Result_Record_File();
    Result_Record_File(const Result_Record_File&) = delete;
    Result_Record_File& operator=(const Result_Record_File&) = delete;

    int Fd = -1;
    std::string Path;
    std::int64_t Size = 0;           // bytes when opened (or last measured)
    std::int64_t Write_Time = 0;     // its last write (nanoseconds) when opened or last measured
    std::int32_t Record_Bytes = 256; // 256 or 1024
    // Set when the last directory or step read was refused for a block that runs past the end of the
    // file (a step not yet, or never, written whole); cleared by each read of the directory.
    bool Past_End = false;
    std::vector<char> Scratch; // spans of records of 1024 bytes
};

// Opens the file at `path` for reading (never locking it); the record length stays 256 for the
// caller to decide. Answers 1 when open, 0 when no file is there (or the path is a folder), -1 when
// it is there but cannot be opened, with `error` the errno. Any file open before is closed.
int Result_Records_Open(std::string_view path, Result_Record_File& file, int& error);
void Result_Records_Close(Result_Record_File& file);
// Measures the file again (a solver may have appended since it was opened); false when it cannot.
bool Result_Records_Measure(Result_Record_File& file);

// Bytes the layer has read from result files since the program started (every file, every read),
// and the seconds its reads took.
std::int64_t Result_Records_Bytes_Read();
double Result_Records_Read_Seconds();

// True when a run of `count` words starting at record `record` lies wholly inside the file.
bool Result_Run_Fits(const Result_Record_File& file, std::int64_t record, std::int64_t count);

// The steps a directory whose last record is `after` has written, when it lays them out as a
// solver writes them: the record tables of the entries it lists after the first (`tables`, those of
// entries 2 .. n) lie past the directory, each past the one before, up to the entries not written
// yet (0, and only 0, from there on). -1 when it does not (the words of another layout read as a
// directory).
std::int32_t Result_Directory_Written_Steps(std::int64_t after, const std::vector<std::int32_t>& tables);

// The record tables of entries 2 .. n of a directory (`words`, 1-based), of at most the entries its
// lists hold.
std::vector<std::int32_t> Result_Directory_Tables(const std::vector<std::int32_t>& words);

// Whether record 1, which begins as a key record of the current layout (its kind) but gives another
// version, is the directory of an older layout that it reads as: `words` (1-based) read from record 1
// on, the directory's last record `after`. No older layout has a key record, so it is one when it
// lays out the steps it has written past itself; one that has written none is taken for it unless
// the key record is followed by a directory of `keyed_words` words at record 2 that lays out written
// steps, in records of either length (the file's own is not known yet when this decides).
bool Result_Record_One_Is_Directory(Result_Record_File& file, const std::vector<std::int32_t>& words,
                                    std::int64_t after, std::int32_t keyed_words);

// Whether the lists of a directory (`words`, 1-based) name no step number and no record table
// (words 2 .. 1000), as in a directory of no entries that a solver writes.
bool Result_Directory_Lists_Nothing(const std::vector<std::int32_t>& words);

// How plausible a step directory read under one record length is, for the choice between the two:
// -1 when it lists steps none of whose record tables (`tables`, those of entries 2 .. n) lies after
// the directory's last record `after` in ascending order (the scattered words a file of the other
// record length gives), or when it holds no entry but its lists name steps (`lists_nothing` false:
// the unused rest of a longer key record, and the directory's words after it); else above all the
// tables that lie in the file, then those in place that the file does not reach yet (a file cut
// short), then whether the directory holds an entry at all.
std::int64_t Result_Directory_Score(const Result_Record_File& file, std::int64_t after, std::int32_t entries,
                                    const std::vector<std::int32_t>& tables, std::int32_t table_words,
                                    bool lists_nothing);
// The score of a file that the reader refuses under the record length set (its key record, version
// or directory), or whose directory the file does not reach (Past_End set).
constexpr std::int64_t RESULT_DIRECTORY_REFUSED = -2;

// Sets the file's record length to the one under which `score` (a directory score as above, or
// RESULT_DIRECTORY_REFUSED) is the higher, 256 on a tie and unless 1024 places a step's record
// table. A directory the file does not reach yet under 1024 is one still being written when 256
// reads a directory that is none (-1); a refusal under 256 stands.
template <class Score> void Result_Choose_Record_Bytes(Result_Record_File& file, Score score) {
    file.Record_Bytes = 256;
    const std::int64_t small = score(file);
    const bool small_short = file.Past_End;
    file.Record_Bytes = 1024;
    const std::int64_t large = score(file);
    const bool large_short = file.Past_End;
    // 1024 only for a directory that places a step table (a stepless one is no better than refusal).
    bool large_wins = large > small && large > 1;
    if (large < 0 && large_short && small == -1 && !small_short) large_wins = true;
    file.Record_Bytes = large_wins ? 1024 : 256;
    file.Past_End = false;
}

// Moves `count` words between `words` and consecutive records from `record` on, 64 words a record,
// and advances `record` past the run. Mode 2 reads; the file is open for reading only, so any other
// mode transfers nothing and fails. status 1 when every record was transferred; 0 at the first that
// was not (a record beyond the end of the file), `record` then naming it and the words before it
// delivered. count <= 0 transfers nothing and leaves `record`. Shows no message.
void Result_Record_IO(Result_Record_File& file, std::int32_t& record, void* words, std::int64_t count,
                      std::int32_t mode, std::int32_t& status);

// How a section read ended.
enum class Result_Section : int {
    Read,   // every value the reader needs was read
    Empty,  // the section holds no value: the reader clears its field without a message
    Short,  // the section holds fewer values than needed: refused, reported once per file
    Failed, // a record of it lies outside the file or could not be read (a step still being
            // written, or a torn file): refused
};

// Reads `count` values (doubles of two words, or single words) from record `record` on in one
// transfer into `values`, sized to exactly `count` on Read. Failed when the run does not lie in
// the file or a record cannot be read; count <= 0 is Empty.
Result_Section Result_Read_Run(Result_Record_File& file, std::int32_t record, std::int64_t count,
                               std::vector<double>& values);
Result_Section Result_Read_Run(Result_Record_File& file, std::int32_t record, std::int64_t count,
                               std::vector<std::int32_t>& values);

// A section of `length` values by its index table (the difference of its two entries), from record
// `record`, of which a reader needs `needed`: Empty when none is needed or the section holds none,
// Short (after `on_short`, which says so) when it holds fewer, a table that runs backwards (a negative
// length) among them, else the one read of exactly `needed` values.
template <class T, class On_Short>
Result_Section Result_Read_Section(Result_Record_File& file, std::int64_t length, std::int32_t record,
                                   std::int64_t needed, On_Short on_short, std::vector<T>& values) {
    if (needed <= 0 || length == 0) return Result_Section::Empty;
    if (length < needed) {
        on_short();
        return Result_Section::Short;
    }
    return Result_Read_Run(file, record, needed, values);
}

// A block of `count` values from the record that word `word` of a record table (1-based, `words`
// words) names: Empty for no value, Failed for a word outside the table.
template <class T>
Result_Section Result_Read_Table_Block(Result_Record_File& file, const std::int32_t* table, int words,
                                       int word, std::int64_t count, std::vector<T>& values) {
    if (count <= 0) return Result_Section::Empty;
    if (word < 1 || word > words) return Result_Section::Failed;
    return Result_Read_Run(file, table[word], count, values);
}
