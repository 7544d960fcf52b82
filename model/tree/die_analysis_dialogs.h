// The die structural and springback analyses as the project tree starts them: the modal 3-D
// dialogs and their runs, the modal 2-D springback dialog and its run, the modeless 2-D die
// analysis dialog. The dialogs work on the analysis records E3D and E2D (mesh/analysis_records.h)
// that the body-group popups have prepared; they belong to the user interface, which installs them
// here. Until a dialog is installed, asking for it tells the user that the analysis is not available
// in this version: the modal dialogs answer 0 (not run), the 2-D die dialog gives no window; a run
// without an installed launcher says the same and starts nothing.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>

// Shows the modal 3-D die structural analysis dialog; nonzero when the user asked to run it.
std::int32_t E3D_Die_Analysis_Dialog();
void E3D_Set_Die_Analysis_Dialog_Hook(std::function<std::int32_t()> hook);

// Runs the prepared 3-D die structural analysis; status 1 when it was started, else 0.
void E3D_Die_Analysis_Run(std::int32_t& status);
void E3D_Set_Die_Analysis_Run_Hook(std::function<void(std::int32_t& status)> hook);

// Creates the modeless 2-D die structural analysis dialog and gives its window; 0 when none exists.
Window_Key E2D_Die_Analysis_Dialog();
void E2D_Set_Die_Analysis_Dialog_Hook(std::function<Window_Key()> hook);

// Shows the modal springback dialog on the workpiece body record of E3D (3-D) or E2D (2-D); nonzero
// when the user asked to run it.
std::int32_t E3D_Springback_Dialog();
void E3D_Set_Springback_Dialog_Hook(std::function<std::int32_t()> hook);
std::int32_t E2D_Springback_Dialog();
void E2D_Set_Springback_Dialog_Hook(std::function<std::int32_t()> hook);

// Runs the prepared springback analysis; status 1 when it was started, else 0.
void E3D_Springback_Run(std::int32_t& status);
void E3D_Set_Springback_Run_Hook(std::function<void(std::int32_t& status)> hook);
void E2D_Springback_Run(std::int32_t& status);
void E2D_Set_Springback_Run_Hook(std::function<void(std::int32_t& status)> hook);
