// "File >> Open" and the opening of one file by its extension: a 3-D or 2-D project, a simulation,
// die-analysis or spring-back result, or a model (STL, DXF, Bulk Data) for the workspace. A project
// or result chosen while a project or workspace is open goes to a further instance of the program;
// models always go to this instance's workspace.
#pragma once

#include <functional>
#include <string>

// The open dialog of the frame menu. The caller sets File_Names.File_Kind to 1; it is 0 afterwards
// when nothing was opened.
// (Open_File_Dialog and Open_File_By_Extension are declared in app/shell.h.)

// Opens a file named on the command line or dropped on the frame by its extension, as
// Open_File_By_Extension does, except that: it writes no log lines of its own; a model while no
// project exists sets the project up without the project-information dialog, its project pane
// hidden; a result keeps its name and folder apart and the frame caption keeps the result's
// extension; the tool-window marks are left to the caller, who sets them once after the last file.
void Open_Named_File(const std::string& path);

// The panes after a result was read: the post-processing pane (created first when `steps` were
// read, and then showing the last of them) and the project pane shown or hidden, the workspace pane
// hidden, the frame laid out.
void Open_Show_Result_Panes(bool steps, bool project_pane_shown);

// Starts a further instance of the program on a path (tests replace it; an empty one puts the real
// start back). The instance is started without a shell, with the program's absolute path and the
// path as its one argument; it is neither waited for nor heard from again.
using Second_Instance_Starter = std::function<void(const std::string& path)>;
void Set_Second_Instance_Starter(Second_Instance_Starter starter);
