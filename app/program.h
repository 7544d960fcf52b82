// Program start-up, the main loop and the shutdown after it.
#pragma once

#include <string>
#include <vector>

class QApplication;

// Must run before the QApplication exists: the default OpenGL surface (compatibility profile,
// depth buffer, double buffer) and contexts that share display lists and textures.
void Program_Prepare_Graphics();

// The program's widget style (ui/common/group_box_style.h), on the QApplication made after
// Program_Prepare_Graphics; Program_Run installs it, and so does whatever else makes the program's
// windows.
void Program_Install_Style();

// Brings the program up in its fixed order (command line, log, system report, module records,
// caption, library folders, the online edition's single-instance rule, settings, dialog font,
// recent-file list, menus, frame, logo or log-in, menu language, command-line files), runs the event
// loop until the frame is destroyed, then writes the user's state back and releases what it made.
// `args` are the program's arguments, program path first, Qt's own options already taken out.
// Returns the loop's exit code, 0 when the frame could not be created or another online instance
// runs.
int Program_Run(QApplication& app, const std::vector<std::string>& args);
// The same with the application's own arguments.
int Program_Run(QApplication& app);
