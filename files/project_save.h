// Saving the open project as its file family: the project file, the solver batch script, the forming
// condition file, the simulation information file, the 3-D mesh-control file and the simulation list
// file, and the solver's output files (result, spf and status files) carried over to a new project
// name.
//
// The family lives in the file-name tables (model/shell/file_names.h): the save table (2) names the family
// under which the project is saved now, the open table (1) the family as it was last saved or opened.
// Entry 1 is the project file as chosen in the save-as dialog; entries 2 to 8 the project file, the
// solver script, the forming condition, simulation information, result, spf and list files. The full
// path of an entry is its folder followed by its name. The project is 2-D when
// PRJ_Type_Is_2D(PRJ.Info.Type).
#pragma once

#include "model/records/job_module.h"
#include "model/records/project_info.h"
#include "model/shell/file_names.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

constexpr int PROJECT_OPEN_TABLE = 1;
constexpr int PROJECT_SAVE_TABLE = 2;
constexpr int PROJECT_CHOSEN_ENTRY = 1;
constexpr int PROJECT_FILE_ENTRY = 2;
constexpr int PROJECT_SCRIPT_ENTRY = 3;
constexpr int PROJECT_CONDITION_ENTRY = 4;
constexpr int PROJECT_INFORMATION_ENTRY = 5;
constexpr int PROJECT_RESULT_ENTRY = 6;
constexpr int PROJECT_SPF_ENTRY = 7;
constexpr int PROJECT_LIST_ENTRY = 8;

// The full path of entry `entry` of table `table`: folder followed by name.
std::string Project_Entry_Path(int table, int entry);

// The question before the open project is saved or left, in the current language: "Save changes to
// '<project file>' ?" when the project has a file name, else "Save changes to a file?". When the
// workspace holds bodies that no tree holds (WSP_Models_In_No_Tree), a paragraph before it says how
// many will be gone: the workspace is not saved with the project, and leaving the project empties it.
std::string Save_Project_Question();

// The project as a save would write it: the save table's names and the project, condition and
// simulation files' contents, assembled from the tree as a save does. Empty when it cannot be written.
std::string Project_Save_Image(bool two_d);

// Takes the project as it stands as the one on disk: called when it has been saved or opened, and
// when New has made it (a project nobody has touched since holds nothing to save).
void Project_Mark_Saved(bool two_d);
// Forgets the project on disk: the open project was never saved (closed, new).
void Project_Mark_Unsaved();
// True when a save would write something else than the last save or opening did (or there was
// neither): the question before leaving the project is asked only then. A Run saves first, and an
// export writes files outside the project, so neither leaves the project changed.
bool Project_Changed_Since_Save(bool two_d);

// Names entries 2 to 8 of the save table after entry 1: the chosen name up to and including its last
// "." followed by each member's extension (2-D: q2dprj, sh, q2dscf, q2dsif, q2dsrf, q2dspf, q2dslf;
// 3-D the q3d ones), all in entry 1's folder, each marked set. A chosen name without a "." gets one
// (case -> case.q3dprj), so that two projects saved without an extension into one folder never
// share their member files.
void Project_Family_Names(bool two_d);

// Copies entries first to last of the save table into the open table.
void Project_Family_Copy(int first, int last);

// Copies the file `from` over `to` when `from` exists: through a temporary file in the target folder
// that replaces `to` only when complete, so a failed copy leaves `to` as it was. Nothing happens when
// `from` is missing or both name the same file. False when an existing source could not be copied
// (the failure is shown and logged).
bool Copy_File_If_Exists(const std::string& from, const std::string& to);

// The solver's output files of the family carried over to the save table's names: the result file
// (entry n + 5), the spf file (entry n + 6) and the status file (the result file's path with its last
// three characters replaced by "job"). `n` is the entry of the chosen project file (1). Nothing is
// copied when the open and save paths are the same (compared with case kept: on this system two
// spellings name two files). False when a copy failed.
bool Copy_SRF_File(int n);
bool Copy_SPF_File(int n);
bool Copy_JOB_File(int n);

// The file-writing part of a save, in this order: the derived values and the assembly of the
// simulation records from the project tree, the project file, the solver script, the forming
// condition and simulation information files, the solver output files carried over, entries 6 to 8
// copied into the open table, the simulation list file, the assembled simulation records released;
// the 3-D mesh-control file last. The members replace the old files together, only when every one
// was written: the first failure stops the save with one message from its writer (naming the file
// and why) and leaves every file on disk as it was. True when every file was written and copied.
bool Project_Save_Files(bool two_d);

// What a save may change in the names before it knows whether it succeeds: the open and save
// tables, the file kind and the project's file name and folder. A failed save puts them back, so the
// project keeps its name.
struct Project_Names_Kept {
    File_Name_Entry Open[FILE_NAME_ENTRIES];
    File_Name_Entry Save[FILE_NAME_ENTRIES];
    std::int32_t File_Kind = 0;
    decltype(PRJ_Info::File_Name) File_Name;
    decltype(PRJ_Info::File_Folder) File_Folder;
};
Project_Names_Kept Project_Names_Keep();
void Project_Names_Restore(const Project_Names_Kept& kept);

// What follows a save: the recent-file list gets the project file (only after a complete save) and
// the project record takes the chosen file's name and folder.
void Project_After_Save(bool saved);

// The result-file reference of post-processing becomes the family's result file (watched, write time
// unknown) and the job is set up again from it (JOB_Set_State with JOB_STATE_AFTER_SAVE).
void Project_Result_Reference();

// True when the result file that post-processing shows is not the save table's result file (the
// paths compared with case kept).
bool Project_Result_Moved();

// Empties the post-processing data of the shown result: the four body arrays, the load, torque,
// volume and node-element histories, the stage records (PST.PROC), the result-file reference, the
// step directory, the shown variable (with the step time), the iso-line and the section records and
// the picked node.
void Project_Post_Data_Empty();
// The same but for the result-file reference: what a result reader empties when the file it reads
// holds no step to show.
void Project_Post_Step_Empty();
// Project_Post_Data_Empty but for the result-file reference, which stays, watched from the file's
// next write on (its present write time kept): what a run that rewrites the result from its start
// empties, so that the watch follows the result as the run's solver writes it anew and never reads
// the old one again.
void Project_Run_Post_Empty();

// The frame caption after a save: the project file's name up to its last "." (empty without one),
// " - ", the program caption and " 2D" or " 3D".
std::string Project_Saved_Caption(std::string_view program_caption, bool two_d);

// True when the project holds a record that a save would write: any material, press, friction,
// workpiece or die heat, die type, or workpiece or die body.
bool Project_Holds_Records();

// The job of the open project set up again from the save table's result file: a held solver process
// handle is released, the job record is cleared and rebuilt for the result file's status file, and
// the job's run state becomes `state` (JOB_STATE_AFTER_SAVE, JOB_STATE_AFTER_OPEN or
// JOB_STATE_PANE_FOR_RUN of model/records/job_module.h). Then the sink the job manager installs polls
// the status file once and redraws the job monitor.
void JOB_Set_State(std::int32_t state);
// Installs what JOB_Set_State does after rebuilding the record (an empty function removes it).
void JOB_Set_State_Follow_Sink(std::function<void()> sink);
