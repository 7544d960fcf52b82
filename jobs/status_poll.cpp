#include "jobs/status_poll.h"

#include "jobs/job_view.h"
#include "jobs/process_check.h"
#include "jobs/solver_children.h"
#include "platform/log.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::function<std::int64_t()>& Test_Clock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

// The longest status file read: seven short lines and a message need far less.
constexpr std::size_t STATUS_READ_LIMIT = 64 * 1024;
constexpr std::size_t STATUS_TIME_KEPT = 19;
constexpr std::size_t STATUS_MESSAGE_KEPT = 260;

// The whole lines of a status file, LF or CR LF ended. A last line without its end is the solver
// still writing it ("9" of "95"): it is not taken.
class Status_Lines {
public:
    explicit Status_Lines(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) return false;
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

enum class Read { Ok, End, Bad };

// One free-form read of `n` integers into `out` (each with its bounds); a null value or a "/" leaves
// a field as it was.
struct Integer_Field {
    std::int64_t* Value;
    std::int64_t Low, High;
};

Read Read_Integers(Status_Lines& lines, std::vector<Integer_Field> fields) {
    std::size_t k = 0;
    std::string_view line;
    while (k < fields.size()) {
        if (!lines.Next(line)) return Read::End;
        bool value_since_comma = false;
        std::size_t p = 0;
        while (p < line.size() && k < fields.size()) {
            const char c = line[p];
            if (c == ' ' || c == '\t') {
                ++p;
                continue;
            }
            if (c == '/') return Read::Ok;
            if (c == ',') {
                if (!value_since_comma) ++k; // a null value
                value_since_comma = false;
                ++p;
                continue;
            }
            std::size_t e = p;
            while (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != ',' && line[e] != '/')
                ++e;
            std::string_view token = line.substr(p, e - p);
            if (!token.empty() && token[0] == '+') token.remove_prefix(1);
            std::int64_t v = 0;
            const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
            if (ec != std::errc() || ptr != token.data() + token.size() || token.empty()) return Read::Bad;
            if (v < fields[k].Low || v > fields[k].High) return Read::Bad;
            *fields[k].Value = v;
            ++k;
            value_since_comma = true;
            p = e;
        }
    }
    return Read::Ok;
}

// A text line into a status text field: the first `kept` bytes (cut at a character boundary), the
// rest of the field blanks, no NUL; control characters become blanks.
template <std::size_t L> void Set_Read_Text(Fixed_Text<L>& field, std::string_view line, std::size_t kept) {
    std::size_t n = std::min(line.size(), kept);
    if (n < line.size())
        while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
    std::memset(field.C, ' ', L);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        field.C[i] = (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    }
}

// Texts compared within their field, letter case ignored (ASCII letters; other bytes as they are).
template <std::size_t L> bool Same_Text(const Fixed_Text<L>& a, const Fixed_Text<L>& b) {
    if (std::memcmp(a.C, b.C, L) == 0) return true;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < L; ++i)
        if (lower(a.C[i]) != lower(b.C[i])) return false;
    return true;
}

Job_Status_Values Values_Of(const Job_Record& job) {
    Job_Status_Values v;
    v.ProcessId = job.ProcessId;
    v.Analysis_Type = job.Analysis_Type;
    v.Overall = job.Overall;
    v.Current = job.Current;
    v.Job_Size = job.Job_Size;
    v.Elapsed = job.Elapsed;
    v.Start_Time = job.Start_Time;
    v.End_Time = job.End_Time;
    v.Message = job.Message;
    return v;
}

void Store_Values(const Job_Status_Values& v, Job_Record& job) {
    job.ProcessId = v.ProcessId;
    job.Analysis_Type = v.Analysis_Type;
    job.Overall = v.Overall;
    job.Current = v.Current;
    job.Job_Size = v.Job_Size;
    job.Elapsed = v.Elapsed;
    job.Start_Time = v.Start_Time;
    job.End_Time = v.End_Time;
    job.Message = v.Message;
}

// The status file's text, at most STATUS_READ_LIMIT bytes: read into `small` when it fits, else into
// `large`. False when it cannot be opened or read.
bool Read_Status_File(const std::string& path, char (&small)[4096], std::string& large,
                      std::string_view& text) {
    // Never blocks: a FIFO or a device put in the file's place is opened without waiting for a
    // writer and refused unread.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    char* buffer = small;
    std::size_t room = sizeof small;
    std::size_t got = 0;
    bool ok = true;
    for (;;) {
        if (got == room) {
            if (room >= STATUS_READ_LIMIT) break;
            if (buffer == small) large.assign(small, got);
            large.resize(STATUS_READ_LIMIT);
            buffer = large.data();
            room = large.size();
        }
        const ssize_t n = ::read(fd, buffer + got, room - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text = std::string_view(buffer, got);
    return ok;
}

// The last read of a status file whose last line had no end: the file, its write time, its length.
struct Unended_Status_Read {
    std::string File;
    std::int64_t Write_Time = 0;
    std::size_t Length = 0;
};

Unended_Status_Read& Unended_Status_Seen() {
    static Unended_Status_Read seen;
    return seen;
}

// A status file that cannot be taken is logged once, until it is read whole again.
std::string& Refused_Logged_For() {
    static std::string path;
    return path;
}

void Log_Refused(const std::string& file, std::string_view why) {
    if (Refused_Logged_For() == file) return;
    Log_Write("Solver_Status_Poll: " + file + " ignored: " + std::string(why));
    Refused_Logged_For() = file;
}

} // namespace

std::int64_t Job_Clock_Milliseconds() {
    if (Test_Clock()) return Test_Clock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Job_Set_Test_Clock(std::function<std::int64_t()> milliseconds) {
    Test_Clock() = std::move(milliseconds);
}

std::uint32_t Job_Tick_Tenths() { return static_cast<std::uint32_t>(Job_Clock_Milliseconds() / 100); }

bool Job_Poll_Due(std::uint32_t now, std::int32_t last) {
    return static_cast<std::uint32_t>(now - static_cast<std::uint32_t>(last)) >= 5;
}

Job_Status_Read Job_Status_Parse(std::string_view text, Job_Status_Values& values, std::string& why) {
    Job_Status_Values v = values;
    v.Overall = 0;
    v.Current = 0;
    Status_Lines lines(text);
    std::int64_t pid = v.ProcessId, analysis = v.Analysis_Type, overall = v.Overall, current = v.Current,
                 size = v.Job_Size;
    auto finish = [&](Job_Status_Read r) {
        v.ProcessId = static_cast<std::int32_t>(pid);
        v.Analysis_Type = static_cast<std::int32_t>(analysis);
        v.Overall = static_cast<std::int8_t>(overall);
        v.Current = static_cast<std::int8_t>(current);
        v.Job_Size = size;
        values = v;
        return r;
    };
    auto bad = [&](const char* what) {
        why = what;
        return Job_Status_Read::Hostile;
    };

    const std::int32_t known_pid = values.ProcessId;
    Read r = Read_Integers(lines, {{&pid, INT32_MIN, INT32_MAX}, {&analysis, 0, 3}});
    if (r == Read::Bad) return bad("line 1 holds no pid and analysis code (0 to 3)");
    if (pid < 0 || pid == 1 || (pid == 0 && known_pid > 1)) return bad("line 1 names no solver pid");
    if (r == Read::End) return finish(Job_Status_Read::Short);
    r = Read_Integers(lines, {{&overall, 0, 100}, {&current, 0, 100}});
    if (r == Read::Bad) return bad("line 2 holds no percentages from 0 to 100");
    if (r == Read::End) return finish(Job_Status_Read::Short);
    r = Read_Integers(lines, {{&size, 0, INT64_MAX}});
    if (r == Read::Bad) return bad("line 3 holds no size in bytes");
    if (r == Read::End) return finish(Job_Status_Read::Short);

    v.Elapsed.Clear();
    v.Start_Time.Clear();
    v.End_Time.Clear();
    v.Message.Clear();
    std::string_view line;
    if (!lines.Next(line)) return finish(Job_Status_Read::Short);
    Set_Read_Text(v.Elapsed, line, STATUS_TIME_KEPT);
    if (!lines.Next(line)) return finish(Job_Status_Read::Short);
    Set_Read_Text(v.Start_Time, line, STATUS_TIME_KEPT);
    if (!lines.Next(line)) return finish(Job_Status_Read::Short);
    Set_Read_Text(v.End_Time, line, STATUS_TIME_KEPT);
    if (!lines.Next(line)) return finish(Job_Status_Read::Short);
    Set_Read_Text(v.Message, line, STATUS_MESSAGE_KEPT);
    return finish(Job_Status_Read::Complete);
}

std::int32_t Job_Status_File_Pid(const std::string& path) {
    char small[4096];
    std::string large;
    std::string_view text;
    if (!Read_Status_File(path, small, large, text)) return 0;
    Job_Status_Values values;
    std::string why;
    if (Job_Status_Parse(text, values, why) == Job_Status_Read::Hostile) return 0;
    return values.ProcessId;
}

namespace {

// The Changed flags set anew from what the poll changed since `before`, the toolbar updated when
// the run's state moved, the monitor redrawn when asked.
void Finish_Poll(Job_Record& job, const Job_Record& before, bool redraw) {
    std::uint8_t* f = job.Changed;
    for (int i = 0; i < JOB_CHANGED_COUNT; ++i) f[i] = 0;
    if (job.ProcessId != before.ProcessId) {
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) f[i] = 1;
    } else if (job.RunState != before.RunState) {
        for (int i : {0, 1, 2, 3, 8}) f[i] = 1;
    }
    if (!Same_Text(job.Case, before.Case)) f[JOB_CHANGED_FILE] = 1;
    if (job.Overall != before.Overall) f[JOB_CHANGED_OVERALL] = 1;
    if (job.Current != before.Current) f[JOB_CHANGED_CURRENT] = 1;
    if (!Same_Text(job.Elapsed, before.Elapsed)) f[JOB_CHANGED_RUN_TIME] = 1;
    if (job.Job_Size != before.Job_Size) f[JOB_CHANGED_SIZE_ROW] = f[JOB_CHANGED_SIZE_DETAILS] = 1;
    if (job.Analysis_Type != before.Analysis_Type) f[JOB_CHANGED_ANALYSIS] = 1;
    if (!Same_Text(job.Message, before.Message)) f[JOB_CHANGED_MESSAGE] = 1;
    if (!Same_Text(job.Start_Time, before.Start_Time) || !Same_Text(job.End_Time, before.End_Time))
        f[JOB_CHANGED_START_END] = 1;
    if (!Same_Text(job.Folder, job.SolverPath)) {
        f[JOB_CHANGED_PATH] = 1;
        job.SolverPath = job.Folder;
    }
    if (job.RunState != before.RunState) Job_View_Toolbar_Update(0);
    if (redraw) Job_View_Monitor_Refresh();
}

// Whether a regular status file stands at `file` now and opens for reading (never blocking).
bool Status_File_Came(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

// A status file that cannot be read (missing, no regular file, refused): its write time forgotten, so
// that it is read once it can be, and the solver's process tells whether the job goes on. While no
// process is known the run started for the job tells it: still starting, or ended without ever
// reporting. Whichever ends the job names the run's log.
void Poll_Without_Status_File(Job_Record& job, const std::string& file) {
    job.WriteTime = 0;
    job.CPU_Time_Parts = Job_Time_Parts{};
    if (job.State != JOB_STATE_POLLED) return;
    const Job_Record before = job;
    std::string log;
    if (job.ProcessId == 0) {
        // A solver that writes its first report and ends between the look at the file and the look at
        // the run has reported: its file is read at the next poll.
        if (!Solver_Job_Run_Ended(file, log) || Status_File_Came(file)) {
            for (std::uint8_t& flag : job.Changed) flag = 0;
            return;
        }
        Solver_Job_End(job, log);
        return Finish_Poll(job, before, true);
    }
    log = Solver_Job_Log(file);
    // A job this program did not start: the log a run of its case writes.
    if (log.empty()) log = std::string(job.Folder.View()) + std::string(job.Case.View()) + ".log";
    std::int32_t refresh = 0;
    Solver_Process_Check(refresh, log);
    Finish_Poll(job, before, refresh != 0);
}

} // namespace

void Solver_Status_Poll(std::string_view path, std::string_view mode) {
    if (mode != "U") return;
    Job_Record& job = JOB.Job;
    const std::uint32_t tick = Job_Tick_Tenths();
    if (!Job_Poll_Due(tick, job.Last_Poll_Tick)) return;
    job.Last_Poll_Tick = static_cast<std::int32_t>(tick);

    const std::string file(path);
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0) {
        const int error = file.empty() ? ENOENT : errno;
        if (error == ENOENT && job.RunState == JOB_RUN_FROM_SAVE) {
            // The project has no run to watch.
            job.WriteTime = 0;
            job.CPU_Time_Parts = Job_Time_Parts{};
            job.State = JOB_STATE_NONE;
            return;
        }
        return Poll_Without_Status_File(job, file);
    }
    if (!S_ISREG(st.st_mode)) {
        // Something else stands in its place (a FIFO, a device, a folder): never opened, so the
        // poll cannot block; it is read once a solver has written a file there again.
        Log_Refused(file, "it is no regular file");
        return Poll_Without_Status_File(job, file);
    }
    const std::int64_t write_time = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 +
                                    static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    bool read = false;
    if (write_time != job.WriteTime) {
        job.WriteTime = write_time;
        read = true;
    } else if (job.ProcessId == 0) {
        read = true;
    }

    const Job_Record before = job;
    bool complete = false;
    if (read) {
        char small[4096];
        std::string large;
        std::string_view text;
        if (!Read_Status_File(file, small, large, text)) return Poll_Without_Status_File(job, file);
        // A last line without its end is the solver still writing it: read again at the next poll,
        // also when the solver ends it within the same tick of the file time. Found the same at the
        // next read (same write time, same length), the writer has left it so and it is whole.
        std::string ended;
        if (!text.empty() && text.back() != '\n') {
            Unended_Status_Read& seen = Unended_Status_Seen();
            if (seen.File == file && seen.Write_Time == write_time && seen.Length == text.size()) {
                ended.assign(text);
                ended += '\n';
                text = ended;
                seen = {};
            } else {
                seen = {file, write_time, text.size()};
                job.WriteTime = 0;
            }
        }
        Job_Status_Values values = Values_Of(job);
        std::string why;
        const Job_Status_Read outcome = Job_Status_Parse(text, values, why);
        if (outcome == Job_Status_Read::Hostile) {
            Log_Refused(file, why);
        } else {
            Store_Values(values, job);
            complete = outcome == Job_Status_Read::Complete;
            if (complete) Refused_Logged_For().clear();
        }
    }

    std::int32_t refresh = 0;
    Solver_Process_Check(refresh);
    Finish_Poll(job, before, complete || refresh != 0);
}
