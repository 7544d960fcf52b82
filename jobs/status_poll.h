// The poll of a running solver: the idle work calls Solver_Status_Poll while the job monitor shows a
// polled job; it reads the solver's status file into the job record (JOB, model/records/job_module.h)
// when the file's write time moved, checks the solver process (jobs/process_check.h), sets the job's
// Changed flags anew and has the monitor redraw what changed (jobs/job_view.h).
//
// The status file has seven lines: "pid analysis", "overall current" (percent), the size in bytes,
// then the run-time, start-time and end-time texts (19 bytes each kept) and the message (260 kept).
// The first three are read free form: values separated by blanks or commas, a line with too few
// values continued on the next, values left over skipped, a "/" ending the read (the rest keep their
// values), an empty value between two commas leaving its field. Only whole lines are read: a last
// line without its line end is the solver still writing it, is not taken, and has the file read
// again at the next poll. A short file (the solver writing it) keeps what was read before its end.
// Only a regular file is opened: anything else in its place (a FIFO, a device, a folder) is logged
// once and left unread, so the poll never blocks. While the file cannot be read (missing, no regular
// file, refused) the solver's process is the truth: the job runs on while it lives and ends once it
// has gone, saying the solver ended without reporting and naming the run's log. A hostile file (a
// value that is no number or does not fit, a pid of 1 or below after a pid was known, a negative
// pid, a percentage outside 0-100, a negative size, an analysis code outside 0-3) changes nothing
// and is written to the log once.
//
// WriteTime holds the status file's st_mtim in nanoseconds since the epoch. It is only compared for
// equality: any change of the write time, forward or back, has the file read again.
#pragma once

#include "model/records/job_module.h"

#include <cstdint>
#include <functional>
#include <string_view>

// Polls (mode "U" only; any other mode does nothing). At most once every 500 ms by the job clock: a
// call sooner after the last one returns at once.
void Solver_Status_Poll(std::string_view path, std::string_view mode);

// The job clock in tenths of a second as an unsigned 32-bit count that wraps around.
std::uint32_t Job_Tick_Tenths();
// Whether a poll is due at `now` after the poll at `last`: 5 tenths or more have passed, counted in
// unsigned 32-bit arithmetic so that the wrap of the count never stops the polling.
bool Job_Poll_Due(std::uint32_t now, std::int32_t last);
// The job clock in milliseconds (steady_clock), or the one a test gives (an empty function gives the
// steady clock back).
std::int64_t Job_Clock_Milliseconds();
void Job_Set_Test_Clock(std::function<std::int64_t()> milliseconds);

// What a status file says; a field not read keeps the value it came in with.
struct Job_Status_Values {
    std::int32_t ProcessId = 0;
    std::int32_t Analysis_Type = 0;
    std::int8_t Overall = 0;
    std::int8_t Current = 0;
    std::int64_t Job_Size = 0;
    Fixed_Text<JOB_TIME_LENGTH> Elapsed;
    Fixed_Text<JOB_TIME_LENGTH> Start_Time;
    Fixed_Text<JOB_TIME_LENGTH> End_Time;
    Fixed_Text<JOB_MESSAGE_LENGTH> Message;
};

enum class Job_Status_Read { Complete, Short, Hostile };

// Reads the text of a status file into `values`, which hold the job's last values: the percentages
// become 0 first, the four texts are emptied once the first three lines were read. Complete when all
// seven lines were read, Short when the text ended before (the values read so far kept), Hostile
// (with `why` naming the line) when the caller must keep every last value.
Job_Status_Read Job_Status_Parse(std::string_view text, Job_Status_Values& values, std::string& why);

// The solver pid that the status file at `path` names; 0 when it names none or cannot be read.
std::int32_t Job_Status_File_Pid(const std::string& path);
