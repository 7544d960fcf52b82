// Starting the simulation of the open project from outside the job monitor (the shortcut toolbar's run
// button). The job manager installs the routine that saves the project and starts the solver; until
// it does, the user is told that running is not available and nothing starts.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>

// Starts the simulation of the open project, saving it first. result is what the installed routine
// reports: 0 not started (the routine has told the user why), 1 started on this machine, 2 handed to
// the online pane, in which case the routine has closed `dialog` (0: none) first.
void JOB_Run_Simulation(Window_Key dialog, std::int32_t& result);
// Installs the routine; an empty one puts the "not available" notice back.
void JOB_Set_Run_Simulation_Hook(std::function<void(Window_Key dialog, std::int32_t& result)> hook);
