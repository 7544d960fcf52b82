#include "jobs/solver_run.h"

#include "files/batch_files.h"
#include "files/project_save.h"
#include "jobs/job_preview.h"
#include "jobs/job_texts.h"
#include "jobs/solver_case.h"
#include "jobs/solver_children.h"
#include "model/post_view/color_maps.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/project_record.h"
#include "model/tools/distance_measure.h"
#include "model/tree/item_command_notes.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/post_refresh.h"
#include "post/result_access.h"

#include <string>

namespace {

File_Name_Entry& Save_Entry(int entry) { return File_Names.Table[PROJECT_SAVE_TABLE][entry]; }

void Run_File(VEQ_Run_File& file, int entry) {
    file.Folder.Set(Save_Entry(entry).Folder.View());
    file.Name.Set(Save_Entry(entry).Name.View());
}

void Online_Run(Window_Key dialog, std::int32_t& result, const Solver_Run_Acts& acts) {
    if (VEQ_Module.Online_State == VEQ_LOGIN_OFFLINE) {
        Job_Error_Box(Job_Text(JOB_TEXT_OFFLINE_RUN));
        return;
    }
    if (!acts.Online_Pane_Run) {
        Tell_Not_Available("Online: Run");
        return;
    }
    if (!acts.Save_Project || acts.Save_Project() < 0) return;
    VEQ_Run_Files& files = VEQ_Module.Run_Files;
    Run_File(files.Project, PROJECT_FILE_ENTRY);
    Run_File(files.Condition, PROJECT_CONDITION_ENTRY);
    Run_File(files.Information, PROJECT_INFORMATION_ENTRY);
    Run_File(files.Result, PROJECT_RESULT_ENTRY);
    Run_File(files.Post, PROJECT_SPF_ENTRY);
    Run_File(files.List, PROJECT_LIST_ENTRY);
    VEQ_Module.Run_Picture_Folder.Set(Save_Entry(PROJECT_FILE_ENTRY).Folder.View());
    Job_Preview_Images(VEQ_Module.Run_Picture_Folder.View(), "W");
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    const bool coupled = PRJ.Info.Problem > 1;
    VEQ_Module.Run_Kind = two_d ? (coupled ? 2 : 1) : (coupled ? 7 : 6);
    if (dialog != 0 && acts.Close_Dialog) acts.Close_Dialog(dialog);
    if (acts.Show_Job_Pane) acts.Show_Job_Pane();
    result = 2;
    acts.Online_Pane_Run();
}

// Whether the case that the project's result entry names is being solved, whoever started its solver
// (jobs/solver_case.h): a run this program started for it still has a process, its status file names
// a live process of the case, or another process holds the write lock on its result. Then the run is
// refused, saying so, and the job monitor shows that job, so that it can be stopped there: a second
// solver would write the same status and result files.
bool Refuse_Run_While_Solving(const Solver_Run_Acts& acts) {
    const std::string result_path = Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_RESULT_ENTRY);
    const Solver_Case solving = Solver_Case_Of_Result(result_path);
    if (solving.Job_File.empty() || !Solver_Case_Being_Solved(solving)) return false;
    Log_Write("Solver_Run: " + solving.Job_File + " is still being solved, nothing started");
    const Job_Record& job = JOB.Job;
    const bool shown = job.JobPath.View() == solving.Job_File &&
                       (job.RunState == JOB_RUN_NOT_READ || job.RunState == JOB_RUN_RUNNING ||
                        job.RunState == JOB_RUN_PAUSED);
    if (!shown) JOB_Set_State(static_cast<std::int32_t>(JOB_RUN_NOT_READ)); // as Update Process does
    if (acts.Show_Job_Pane) acts.Show_Job_Pane();
    Job_Error_Box(Job_Text(JOB_TEXT_CASE_RUNNING, solving.Name));
    return true;
}

} // namespace

bool Solver_Run_Paths(std::string& script, std::string& folder, std::string& log, std::string& failure) {
    const File_Name_Entry& entry = Save_Entry(PROJECT_SCRIPT_ENTRY);
    folder = std::string(entry.Folder.View());
    const std::string name(entry.Name.View());
    script = folder + name;
    if (folder.empty() || folder[0] != '/' || name.empty()) {
        failure = Job_Text(JOB_TEXT_SCRIPT_NOT_ABSOLUTE, script);
        return false;
    }
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::size_t dot = name.rfind('.');
    log = folder + (folder == "/" ? "" : "/") + (dot == std::string::npos ? name : name.substr(0, dot)) +
          ".log";
    return true;
}

void Solver_Run(Window_Key dialog, std::int32_t& result, const Solver_Run_Acts& acts) {
    result = 0;
    std::int32_t free = 1;
    if (acts.Mesh_Running_Check) acts.Mesh_Running_Check(free);
    if (free < 0) return;
    if (Edition != 0) return Online_Run(dialog, result, acts);

    // Refused before the save, which would rewrite the files the running solver reads; and again
    // after it, for a first save that named a case being solved.
    if (Refuse_Run_While_Solving(acts)) return;
    if (!acts.Save_Project || acts.Save_Project() < 0) return;
    if (Refuse_Run_While_Solving(acts)) return;
    // A run that cannot start is refused before the job or the shown result is touched.
    std::string script, folder, log, failure;
    if (!Solver_Run_Paths(script, folder, log, failure)) {
        Job_Error_Box(Job_Text(JOB_TEXT_START_FAILED, failure));
        return;
    }
    if (const std::string why =
            Solver_Launcher_Refusal(Batch_Project_Launcher_Path(PRJ_Type_Is_2D(PRJ.Info.Type)));
        !why.empty()) {
        Log_Write("Solver_Run: " + why + ", nothing started");
        Job_Error_Box(Job_Text(JOB_TEXT_START_FAILED, why));
        return;
    }

    Job_Record& job = JOB.Job;
    JOB_Clear_Record(job);
    job.InputPath.Set(Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_RESULT_ENTRY));
    JOB_Setup_Record(JOB);
    JOB_Delete_Job_File(job);

    if (PRJ.Process.First_Step == 1) {
        // An initial run rewrites the result from its start: nothing of the old one stays shown, and
        // the watch follows the new one from its first step.
        Project_Run_Post_Empty();
        Pst_Step_Label();
        Measure_Reset();
        Color_Set_Defaults(1);
        Set_Status_Text("");
        std::int32_t view = 0;
        Pst_Find_View(view);
        if (acts.Post_View_Emptied) acts.Post_View_Emptied();
    }

    if (!Solver_Start(script, folder, log, job.JobPath.View(), failure)) {
        Job_Error_Box(Job_Text(JOB_TEXT_START_FAILED, failure));
        return;
    }
    if (acts.Show_Job_Pane) acts.Show_Job_Pane();
    result = 1;
}
