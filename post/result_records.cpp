/*
 * Reads runs of words out of fixed-length records and judges whether words read that way form a
 * step directory. Opening a file sets its descriptor, size and a record length of 256; the caller
 * may then change the length, on which both the fit check and the transfer depend. The typed reads
 * check a run against the stored size, size the vector and pass it to the one transfer routine.
 * The directory functions work on 1-based word lists and record numbers, and use the file only for
 * its size or for a trial read. Two atomic counters total the bytes and time of reads over all
 * files.
 */
#include "post/result_records.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(std::endian::native == std::endian::little, "result words are read as they lie in the file");

namespace {

constexpr std::int64_t RESULT_SPAN_RECORDS = 1024; // records of 1024 bytes read at once

std::atomic<std::int64_t> Result_Bytes_Read{0};
std::atomic<std::int64_t> Result_Read_Nanoseconds{0};

// Reads up to n bytes at offset; the number read (short at the end of the file or on an error).
std::int64_t Result_Read_At(int fd, char* to, std::int64_t n, std::int64_t offset) {
    const auto start = std::chrono::steady_clock::now();
    std::int64_t got = 0;
    // One pread may deliver fewer bytes than asked, so the loop continues after those it has. An
    // interrupted call is repeated; 0 (end of file) or another error ends the loop with the bytes
    // so far.
    while (got < n) {
        const ssize_t r = ::pread(fd, to + got, static_cast<std::size_t>(n - got), offset + got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += r;
    }
    // Relaxed order is enough because no other data is published through these totals. Reads
    // overlapping on several threads each add their full time, so the sum can exceed the elapsed
    // time.
    Result_Bytes_Read.fetch_add(got, std::memory_order_relaxed);
    Result_Read_Nanoseconds.fetch_add(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count(),
        std::memory_order_relaxed);
    return got;
}

std::int64_t Result_Records_Time_Of(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

std::int64_t Result_Records_Bytes_Read() { return Result_Bytes_Read.load(std::memory_order_relaxed); }

double Result_Records_Read_Seconds() {
    return 1e-9 * static_cast<double>(Result_Read_Nanoseconds.load(std::memory_order_relaxed));
}

Result_Record_File::~Result_Record_File() { Result_Records_Close(*this); }

// Resetting the descriptor makes a second close harmless, such as the destructor's after an
// explicit one. Path, size and write time stay as they were.
void Result_Records_Close(Result_Record_File& file) {
    if (file.Fd >= 0) ::close(file.Fd);
    file.Fd = -1;
}

int Result_Records_Open(std::string_view path, Result_Record_File& file, int& error) {
    error = 0;
    Result_Records_Close(file);
    file.Path = std::string(path);
    // Size 0 is set before the attempt, so after a failed open Result_Run_Fits refuses every run
    // of one word or more.
    file.Size = 0;
    file.Write_Time = 0;
    file.Record_Bytes = 256;
    if (file.Path.empty()) return 0;
    const int fd = ::open(file.Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        // A missing file answers 0, yet error still holds the errno; only an empty path answers 0
        // with error 0.
        return (error == ENOENT || error == ENOTDIR) ? 0 : -1;
    }
    struct stat st {};
    // Opening a folder for reading only can succeed, so it is recognised here. If fstat fails, st
    // is still zeroed and S_ISDIR is false, so errno is taken, before close can change it.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return S_ISDIR(st.st_mode) ? 0 : -1;
    }
    file.Fd = fd;
    file.Size = st.st_size;
    file.Write_Time = Result_Records_Time_Of(st);
    return 1;
}

// Measures through the open descriptor, so it follows the file that was opened even if the path
// now names another. On failure the earlier size and time stay.
bool Result_Records_Measure(Result_Record_File& file) {
    struct stat st {};
    if (file.Fd < 0 || ::fstat(file.Fd, &st) != 0) return false;
    file.Size = st.st_size;
    file.Write_Time = Result_Records_Time_Of(st);
    return true;
}

bool Result_Run_Fits(const Result_Record_File& file, std::int64_t record, std::int64_t count) {
    if (count <= 0) return true;
    if (record < 1) return false;
    // For 130 words from record 3, last is 3 + 129 / 64 = 5 and rest is 130 - 128 = 2. The file
    // must then reach 4 * 256 + 8 = 1032 bytes, or 4 * 1024 + 8 = 4104 with long records; the last
    // record need not be whole.
    const std::int64_t last = record + (count - 1) / RESULT_RECORD_WORDS;
    const std::int64_t rest = count - (last - record) * RESULT_RECORD_WORDS;
    return (last - 1) * file.Record_Bytes + 4 * rest <= file.Size;
}

void Result_Record_IO(Result_Record_File& file, std::int32_t& record, void* words, std::int64_t count,
                      std::int32_t mode, std::int32_t& status) {
    status = 1;
    if (count <= 0) return;
    if (mode != 2 || file.Fd < 0 || record < 1) {
        status = 0;
        return;
    }
    char* out = static_cast<char*>(words);
    const std::int64_t records = (count + RESULT_RECORD_WORDS - 1) / RESULT_RECORD_WORDS;
    const std::int64_t bytes = 4 * count;
    if (static_cast<std::int64_t>(record) + records - 1 > INT32_MAX) {
        status = 0;
        return;
    }
    if (file.Record_Bytes == RESULT_RECORD_DATA_BYTES) {
        // Records of 256 bytes: the run lies in the file as one piece.
        const std::int64_t got = Result_Read_At(
            file.Fd, out, bytes, (static_cast<std::int64_t>(record) - 1) * RESULT_RECORD_DATA_BYTES);
        if (got < bytes) {
            // Only whole records advance the number: if 300 of 520 bytes arrive from record 3 on,
            // record becomes 4, the first incomplete one.
            record += static_cast<std::int32_t>(got / RESULT_RECORD_DATA_BYTES);
            status = 0;
            return;
        }
        record += static_cast<std::int32_t>(records);
        return;
    }
    // Longer records: read spans of whole records and keep the first 256 bytes of each.
    const std::int64_t rb = file.Record_Bytes;
    std::int64_t done = 0; // records delivered
    while (done < records) {
        const std::int64_t m = std::min(RESULT_SPAN_RECORDS, records - done);
        // The last record of a span counts only its needed bytes, since the file may end right
        // after them. For 130 words, tail is 520 - 512 = 8 and span is 2 * 1024 + 8 = 2056; a span
        // with more records after it gets a tail of 256.
        const std::int64_t tail =
            std::min(RESULT_RECORD_DATA_BYTES, bytes - (done + m - 1) * RESULT_RECORD_DATA_BYTES);
        const std::int64_t span = (m - 1) * rb + tail;
        // The buffer grows but never shrinks, and later reads reuse it. It belongs to the file
        // object, so two simultaneous reads of long records through one object would overwrite
        // each other.
        if (static_cast<std::int64_t>(file.Scratch.size()) < span)
            file.Scratch.resize(static_cast<std::size_t>(span));
        const std::int64_t got =
            Result_Read_At(file.Fd, file.Scratch.data(), span, (static_cast<std::int64_t>(record) - 1) * rb);
        for (std::int64_t k = 0; k < m; ++k) {
            const std::int64_t n = k + 1 < m ? RESULT_RECORD_DATA_BYTES : tail;
            if (k * rb + n > got) {
                record += static_cast<std::int32_t>(k);
                status = 0;
                return;
            }
            std::memcpy(out + (done + k) * RESULT_RECORD_DATA_BYTES, file.Scratch.data() + k * rb,
                        static_cast<std::size_t>(n));
        }
        record += static_cast<std::int32_t>(m);
        done += m;
    }
}

namespace {

template <class T>
Result_Section Result_Read_Values(Result_Record_File& file, std::int32_t record, std::int64_t count,
                                  std::vector<T>& values) {
    if (count <= 0) return Result_Section::Empty;
    constexpr std::int64_t words_per_value = sizeof(T) / 4;
    const std::int64_t words = count * words_per_value;
    // The check comes before the resize, so a huge count taken from a damaged file allocates
    // nothing. Up to here values is untouched; if the transfer itself fails, it is already resized
    // and may be partly filled.
    if (record < 1 || !Result_Run_Fits(file, record, words)) return Result_Section::Failed;
    values.resize(static_cast<std::size_t>(count));
    std::int32_t io = 0;
    Result_Record_IO(file, record, values.data(), words, 2, io);
    return io == 1 ? Result_Section::Read : Result_Section::Failed;
}

} // namespace

Result_Section Result_Read_Run(Result_Record_File& file, std::int32_t record, std::int64_t count,
                               std::vector<double>& values) {
    return Result_Read_Values(file, record, count, values);
}

Result_Section Result_Read_Run(Result_Record_File& file, std::int32_t record, std::int64_t count,
                               std::vector<std::int32_t>& values) {
    return Result_Read_Values(file, record, count, values);
}

// With after = 17, tables 18, 20, 0, 0 give 2, while 20, 18 or 18, 0, 20 give -1. An empty list
// gives 0, so a directory holding just its first entry also counts as 0.
std::int32_t Result_Directory_Written_Steps(std::int64_t after, const std::vector<std::int32_t>& tables) {
    std::int64_t previous = after;
    std::size_t written = 0;
    for (; written < tables.size() && tables[written] != 0; ++written) {
        if (tables[written] <= previous) return -1;
        previous = tables[written];
    }
    for (std::size_t i = written; i < tables.size(); ++i)
        if (tables[i] != 0) return -1;
    return static_cast<std::int32_t>(written);
}

std::vector<std::int32_t> Result_Directory_Tables(const std::vector<std::int32_t>& words) {
    std::vector<std::int32_t> tables;
    // Word 0 is unused, so the list needs more than 1000 items for word 1000 to exist. A count of
    // 3 picks words 502 and 503; a count below 2 picks none.
    const std::int32_t n =
        words.size() > 2 * RESULT_DIRECTORY_LIST ? std::clamp(words[1], 0, RESULT_DIRECTORY_LIST) : 0;
    for (std::int32_t i = 2; i <= n; ++i)
        tables.push_back(words[static_cast<std::size_t>(RESULT_DIRECTORY_LIST + i)]);
    return tables;
}

bool Result_Record_One_Is_Directory(Result_Record_File& file, const std::vector<std::int32_t>& words,
                                    std::int64_t after, std::int32_t keyed_words) {
    const std::int32_t written = Result_Directory_Written_Steps(after, Result_Directory_Tables(words));
    if (written != 0) return written > 0;
    const std::int32_t bytes = file.Record_Bytes;
    bool keyed = false;
    // The fit check and the transfer both take the record length from the file, so each trial sets
    // it there and the caller's value is put back after the loop. A run that does not fit leaves
    // io at 0 and proves nothing.
    for (const std::int32_t length : {256, 1024}) {
        file.Record_Bytes = length;
        std::vector<std::int32_t> directory(static_cast<std::size_t>(keyed_words) + 1, 0);
        std::int32_t record = 2, io = 0;
        if (Result_Run_Fits(file, record, keyed_words))
            Result_Record_IO(file, record, directory.data() + 1, keyed_words, 2, io);
        keyed =
            keyed || (io == 1 && Result_Directory_Written_Steps(2 + (keyed_words - 1) / RESULT_RECORD_WORDS,
                                                                Result_Directory_Tables(directory)) > 0);
    }
    file.Record_Bytes = bytes;
    return !keyed;
}

bool Result_Directory_Lists_Nothing(const std::vector<std::int32_t>& words) {
    const std::size_t end = std::min<std::size_t>(words.size(), 2 * RESULT_DIRECTORY_LIST + 1);
    return end <= 2 || std::all_of(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(end),
                                   [](std::int32_t w) { return w == 0; });
}

std::int64_t Result_Directory_Score(const Result_Record_File& file, std::int64_t after, std::int32_t entries,
                                    const std::vector<std::int32_t>& tables, std::int32_t table_words,
                                    bool lists_nothing) {
    if (entries <= 0 && !lists_nothing) return -1;
    std::int64_t fit = 0, placed = 0, previous = after;
    for (const std::int32_t table : tables) {
        // A table out of order, or 0, is passed over without moving previous, so later ones are
        // still measured against the last one in place.
        if (table <= previous) continue;
        previous = table;
        ++placed;
        fit += Result_Run_Fits(file, table, table_words);
    }
    if (!tables.empty() && placed == 0) return -1;
    // The weights keep the ranks apart: at most 499 tables from a directory's lists give 499 *
    // 1024 + 1 = 510977, less than the 1048576 of a single table that fits. Without a placed table
    // the score is at most 1, the bound Result_Choose_Record_Bytes tests.
    return fit * (std::int64_t{1} << 20) + placed * 1024 + (entries >= 1 ? 1 : 0);
}
