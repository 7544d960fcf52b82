/*
 * Carries the job monitor's commands to the solver and mirrors their outcome in JOB.Job. Stop,
 * Pause and Resume first check the run state, then call the solver, and change the record only
 * once that has succeeded, so a failure leaves it as it was. Update instead rebuilds the record,
 * after which JOB_Set_State_Follow polls once and redraws.
 */
#include "jobs/job_state.h"

#include "files/project_save.h"
#include "jobs/job_texts.h"
#include "jobs/job_view.h"
#include "jobs/process_control.h"
#include "jobs/status_poll.h"
#include "model/records/job_module.h"

#include <string>

namespace {

// Pause (SIGSTOP, the job no longer polled) or Resume (SIGCONT, polled again); the state icon,
// progress and message cells redrawn and the toolbar updated. A failure changes nothing.
void Pause_Or_Resume(Job_Record& job, bool resume) {
    std::string why;
    if (Solver_Suspend_Resume(job, resume ? 1 : 0, why) == 0) {
        Job_Error_Box(Job_Text(resume ? JOB_TEXT_RESUME_FAILED : JOB_TEXT_PAUSE_FAILED, why));
        return;
    }
    job.State = resume ? JOB_STATE_POLLED : JOB_STATE_SHOWN;
    job.RunState = resume ? JOB_RUN_RUNNING : JOB_RUN_PAUSED;
    job.Message.Set(resume ? "Running..." : "Paused...");
    // Old marks are cleared first, so the refresh finds just the four cells this change touches.
    for (std::uint8_t& flag : job.Changed) flag = 0;
    for (int i : {JOB_CHANGED_ICON, JOB_CHANGED_OVERALL, JOB_CHANGED_CURRENT, JOB_CHANGED_MESSAGE})
        job.Changed[i] = 1;
    Job_View_Monitor_Refresh();
    Job_View_Toolbar_Update(0);
}

} // namespace

// The cast selects the 32-bit overload from files/project_save.h; without it this function would
// call itself without end.
void JOB_Set_State(std::uint8_t& state) { JOB_Set_State(static_cast<std::int32_t>(state)); }

void JOB_Set_State_Follow() {
    Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
    Job_View_Monitor_Refresh();
}

void JOB_Process_Command(std::int32_t command) {
    Job_Record& job = JOB.Job;
    const std::int8_t run = job.RunState;
    std::string why;
    switch (command) {
    case JOB_COMMAND_UPDATE:
        JOB_Set_State(JOB_RUN_NOT_READ);
        return;
    case JOB_COMMAND_STOP:
        if (run != JOB_RUN_NOT_READ && run != JOB_RUN_RUNNING && run != JOB_RUN_PAUSED) return;
        if (!Solver_Stop(job, why)) {
            Job_Error_Box(Job_Text(JOB_TEXT_STOP_FAILED, why));
            return;
        }
        // Pausing took the job out of the polled state, so a job stopped while paused has to be
        // put back for the poll to find its end.
        job.State = JOB_STATE_POLLED;
        job.RunState = JOB_RUN_RUNNING;
        job.Message.Set("Running...");
        return;
    case JOB_COMMAND_PAUSE:
        if (run == JOB_RUN_NOT_READ || run == JOB_RUN_RUNNING) Pause_Or_Resume(job, false);
        return;
    case JOB_COMMAND_RESUME:
        if (run == JOB_RUN_PAUSED) Pause_Or_Resume(job, true);
        return;
    default:
        return;
    }
}
