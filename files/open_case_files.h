// Opening a case whose file arrives from outside the file dialogs: the online pane downloads a
// case, leaves the full path of the downloaded file in the online record (VEQ_Module.Open_Path) and
// asks for it to be opened. The open project is closed (after asking whether to save it), the case's
// project, condition and information files are read by their extension (q2dprj a 2-D project,
// q3dprj a 3-D one), the project is rebuilt, its result is read into post-processing and the recent
// list and frame caption are updated.
//
// The records are worked on here; every act on windows (closing document windows and panes,
// toolbars, creating and laying out panes, the frame caption, the tool-window check marks) and the
// steps that belong to other commands (saving the open project, reading the result file, the job
// state) go through the sinks the user interface registers. Each sink is a no-op while none is
// registered; a missing save sink counts as a failed save, a missing result sink as no step read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct Open_Case_Sinks {
    // Closes every document window and the project, workspace and post-processing panes (the last
    // after its step label is cleared), disables the shortcut and post-processing commands and
    // hides the shortcut toolbar and the job pane.
    std::function<void()> Close_Windows;
    // Creates the project pane again (empty, hidden).
    std::function<void()> Create_Project_Pane;
    // Saves the open project before it is closed; true when it was saved.
    std::function<bool()> Save_Project;
    // Sets the frame caption from the case name (the project file's name without its extension)
    // and the dimension, 2 or 3.
    std::function<void(const std::string& case_name, std::int32_t dimension)> Set_Frame_Caption;
    // Sets the job state (the job monitor's state after an open).
    std::function<void(std::int32_t state)> Set_Job_State;
    // Reads the result file named by PST.File for the dimension; true when a step was read.
    std::function<bool(std::int32_t dimension)> Read_Result;
    // Shows the project, post-processing and job panes, hides the workspace pane, enables the
    // post-processing commands and lays the frame out; with `step_read` the post-processing pane is
    // created first, shows the current step and its window is zoomed to its extents.
    std::function<void(bool step_read)> Show_Result_Panes;
    // Keeps the result file's last-write time so that the idle watch re-reads it only on a change.
    std::function<void(std::int32_t dimension)> Keep_Result_File_Time;
    // Sets the check marks of the tool-window menu items by the panes' visibility.
    std::function<void()> Check_Tool_Window_Items;
};

// Registers the sinks (a default-constructed record removes them all).
void Set_Open_Case_Sinks(Open_Case_Sinks sinks);

// Opens the case at VEQ_Module.Open_Path. Refused with a message, nothing changed: a path that does
// not lie inside the download folder (VEQ_Module.Download_Path; without one, a path that is not
// absolute or holds a ".." component) and a file kind other than q2dprj or q3dprj (the extension
// compared without regard to case). An empty path does nothing. When the open project holds any
// body or condition record, the user is asked whether to save it: Yes saves it (a failed save stops
// with the project kept), No discards it, Cancel stops with nothing changed. The path keeps its case.
// A project, condition or information file that cannot be read stops the opening with every module
// record reset (its reader has shown why); so does a stop inside the readers or the project build
// (an internal check, a failed allocation, any standard exception), whose text is shown in an error
// box. True when the case was opened.
bool Open_Case_Files();
