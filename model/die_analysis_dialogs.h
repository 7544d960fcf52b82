// The die structural analysis as the project tree starts it: the modal 3-D dialog and its run, the
// modeless 2-D dialog. The dialogs work on the analysis records E3D and E2D (mesh/analysis_records.h)
// that the die-group popup has prepared; they belong to the user interface, which installs them
// here. Without an installed dialog nothing is shown: the 3-D dialog answers 0 (not run), the 2-D
// dialog gives no window, and the run does nothing but log.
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
