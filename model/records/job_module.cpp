/*
 * Holds the one local job and derives its state, names and status file path from the input path.
 * The caller fills InputPath first; JOB_Setup_Record and JOB_Delete_Job_File then form the status
 * path through the same function, so both mean the same file. Emptying the monitor list and
 * closing a process handle go out through two registered functions, each tested before it is
 * called because it may be empty.
 */
#include "model/records/job_module.h"

#include "platform/hook_registry.h"
#include "platform/log.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

JOB_Module JOB;

namespace {

std::function<void()>& List_Clear_Sink() {
    // Built on first use, so code that runs during static initialisation can reach it in any
    // order.
    static std::function<void()> sink;
    return sink;
}

std::function<void(Job_Process_Handle)>& Process_Close_Hook() {
    static std::function<void(Job_Process_Handle)> hook;
    return hook;
}

// The shortest input path that names a job: one character, a point and a three-letter extension.
constexpr std::size_t JOB_INPUT_PATH_MIN = 5;

} // namespace

std::string JOB_Status_File_Of(std::string_view input_path) {
    if (input_path.size() < JOB_INPUT_PATH_MIN) return {};
    // Cuts three characters without looking at them: "/runs/a.dat" gives "/runs/a.job". The point
    // is kept from the input path.
    std::string path(input_path.substr(0, input_path.size() - 3));
    path += "job";
    return path;
}

Fixed_Text<JOB_TIME_LENGTH> Job_Elapsed_Zero() {
    Fixed_Text<JOB_TIME_LENGTH> text(std::string_view("           00:00:00"));
    // The literal has 19 characters, so index 19 is the one place left after it, and it must hold
    // a NUL instead of padding.
    text.C[JOB_TIME_LENGTH - 1] = '\0';
    return text;
}

void JOB_Init(JOB_Module& module) {
    JOB_Clear_Record(module.Job);
    module.nJob = 0;
    JOB_Reset_List_State(module.List_State);
    module.Tab_Index = 0;
}

void JOB_Reset_List_State(JOB_List_State& state) {
    state.Resizing = 0;
    state.Previous_Row = 0;
    state.Current_Row = 0;
}

void JOB_Clear_Record(Job_Record& job) {
    // A handle still held would leak when the record is reused for the next run.
    if (job.Process_Handle != 0 && Process_Close_Hook()) Process_Close_Hook()(job.Process_Handle);
    // Starting from a fresh record gives every field its declared initial value. A new field that
    // must outlive a reset has to be carried over as SolverPath is.
    Job_Record fresh;
    fresh.SolverPath = job.SolverPath;
    job = fresh;
}

void JOB_Setup_Record(JOB_Module& module) {
    Job_Record& job = module.Job;
    const std::string_view input = job.InputPath.View();
    if (input.size() < JOB_INPUT_PATH_MIN) {
        job.State = JOB_STATE_NONE;
        module.nJob = 0;
        JOB_List_Clear();
        return;
    }
    job.State = JOB_STATE_POLLED;
    module.nJob = 1;
    job.JobPath.Set(JOB_Status_File_Of(input));

    const std::size_t slash = input.rfind('/');
    const std::size_t name_begin = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t point = input.rfind('.');
    // The point must lie in the file name, not in a folder: "/runs.v2/case1" has its last point at
    // 5 and its name from 9, so Case becomes empty. "/runs/part.one.dat" gives "part.one".
    if (point != std::string_view::npos && point >= name_begin) {
        job.Case.Set(input.substr(name_begin, point - name_begin));
    } else {
        job.Case.Clear();
    }
    if (slash != std::string_view::npos) {
        job.Folder.Set(input.substr(0, slash + 1));
    } else {
        job.Folder.Clear();
    }

    job.Message.Set("Unknown...");
    for (std::uint8_t& flag : job.Changed) flag = 1;
}

void JOB_Delete_Job_File(Job_Record& job) {
    const std::string_view input = job.InputPath.View();
    if (input.size() < JOB_INPUT_PATH_MIN) return;
    const std::string path = JOB_Status_File_Of(input);
    job.JobPath.Set(path);
    if (::unlink(path.c_str()) == 0) return;
    // Saved at once, since building the log text may itself change errno.
    const int error = errno;
    if (error != ENOENT)
        Log_Write("JOB_Delete_Job_File: cannot delete " + path + ": " + std::strerror(error));
}

void JOB_List_Clear() {
    if (List_Clear_Sink()) List_Clear_Sink()();
}

namespace {
// Lets the hook registry ask whether a sink is set and remove it.
const Hook_Registration JOB_Set_List_Clear_Sink_Registration(
    "JOB_Set_List_Clear_Sink", [] { return static_cast<bool>(List_Clear_Sink()); },
    [] { List_Clear_Sink() = {}; });
} // namespace

void JOB_Set_List_Clear_Sink(std::function<void()> sink) { List_Clear_Sink() = std::move(sink); }

namespace {
const Hook_Registration JOB_Set_Process_Close_Hook_Registration(
    "JOB_Set_Process_Close_Hook", [] { return static_cast<bool>(Process_Close_Hook()); },
    [] { Process_Close_Hook() = {}; });
} // namespace

// Holds one hook at a time; a second registration replaces the first.
void JOB_Set_Process_Close_Hook(std::function<void(Job_Process_Handle)> hook) {
    Process_Close_Hook() = std::move(hook);
}
