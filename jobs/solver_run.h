// Run: the simulation of the open project started on this machine. A case whose solver still runs,
// whoever started it (jobs/solver_case.h), is refused with a box saying so, before the save and again
// after it, and the job monitor is shown with that job (rebuilt as Update Process rebuilds it unless
// it shows it already): a second solver would write the same status and result files. The project is saved
// (which writes the solver script, files/batch_files.h); a script without an absolute path or a launcher
// missing beside the program (the box names its file and that folder) refuses the run before anything else
// changes. Then the job record is set up for the run's status file and the status file of an earlier run
// deleted; an initial run empties the post-processing data (stages, pick, the pane's step list, the open view
// redrawn); and the script is started by /bin/sh in the project folder in a session of its own, its
// output going to "<case>.log" beside it (jobs/solver_children.h). The program never waits on it:
// the poll follows it (jobs/status_poll.h).
//
// In the online edition the run is refused while working offline ("You can not run in offline
// mode"); otherwise the project is saved, its files named by role for the service
// (VEQ_Module.Run_Files), its preview pictures written into the project folder (jobs/job_preview.h)
// and its case kind set (VEQ_Module.Run_Kind); then the calling dialog is closed, the job pane (the
// online pane in that edition) shown and the run handed to it.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>

// What the run needs of the program's windows.
struct Solver_Run_Acts {
    // -1 (after its message) while the die mesh generation runs, else 1.
    std::function<void(std::int32_t& status)> Mesh_Running_Check;
    // Saves the project without asking (a project without a file asks for one); negative when the
    // project was not saved.
    std::function<std::int32_t()> Save_Project;
    // Shows the job pane, creating it (which sets the job up with state 0) when it does not exist.
    std::function<void()> Show_Job_Pane;
    // Redraws the post-processing view after the post data were emptied.
    std::function<void()> Post_View_Emptied;
    // Closes the dialog the run was started from (0: none).
    std::function<void(Window_Key dialog)> Close_Dialog;
    // Hands the run described by VEQ_Module to the online pane, which starts it on the service.
    std::function<void()> Online_Pane_Run;
};

// The run (installed as JOB_Run_Simulation, model/project/job_run.h). result: 0 nothing started (the
// user was told why), 1 the solver started here, 2 handed to the online pane.
void Solver_Run(Window_Key dialog, std::int32_t& result, const Solver_Run_Acts& acts);

// The script of the run (folder and name of the save table's script entry), the folder it runs in
// (without its trailing '/') and its log. False with `failure` when the names do not give absolute
// paths.
bool Solver_Run_Paths(std::string& script, std::string& folder, std::string& log, std::string& failure);
