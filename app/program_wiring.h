// The program's wiring: every hook and sink through which the core reaches the user interface (the
// platform's message boxes and pictures, the dialogs, the frame, its documents and panes, the tool
// windows, the popups) is installed in this one place, once, at start, so that this file shows how
// the program is put together. The hooks that wait for a later piece of the program are listed with
// the piece they wait for, and the observers the program follows nothing through with the reason.
// Every hook the core declares registers itself (platform/hook_registry.h); the wiring's test
// checks that each is installed here or listed.
#pragma once

#include <vector>

class Qt_Hooks;

// The platform's services through `hooks` (message boxes with the program's button texts,
// progress, status text, wait cursor, beep), the dialog font, the glyphs of the views and the
// pictures made off screen, then everything Program_Window_Wiring_Install installs. Needs the
// QApplication; `hooks` stays installed until Program_Wiring_Remove.
void Program_Wiring_Install(Qt_Hooks& hooks);

// The hooks of the dialogs, the frame and its documents, the panes, the tool windows and the
// popups of the tree and the workspace: Program_Wiring_Install without the platform's part, for the
// tests of windows that keep message boxes in a recorder.
void Program_Window_Wiring_Install();

// The parts of Program_Window_Wiring_Install, each for the tests of one area.
void Condition_Dialogs_Install(); // friction, heat, die-type and press dialogs and their libraries
void Forming_Commands_Install();  // the forming item's popup and dialog
void Insert_Commands_Install();   // the workspace's insert commands
void Stage_Windows_Install();     // the stage windows' acts and the selection highlight in them
void Jobs_Install();              // the job manager's run, solver handles and the poll after a job rebuild

// Takes back what the program must release before the application goes (the off-screen renderer)
// and empties every hook again.
void Program_Wiring_Remove();

// A hook left empty on purpose: its name (the routine that installs it) and why.
struct Program_Hook_Note {
    const char* Name;
    const char* Reason;
};
// The hooks the program leaves empty, each with the reason no routine of the program fills it.
const std::vector<Program_Hook_Note>& Program_Waiting_Hooks();
// The observers the program follows nothing through, each with why.
const std::vector<Program_Hook_Note>& Program_Unfollowed_Observers();
