// The job as the project and the user set it: JOB_Set_State rebuilds the job from the open project
// (files/project_save.h) and then polls it once and redraws the monitor; JOB_Process_Command carries
// out the job monitor's commands on the solver (the popup's and the toolbar's), with their record
// changes and redraws. A command that fails leaves the record as it was and tells the user why.
#pragma once

#include <cstdint>

// Job-monitor commands.
constexpr std::int32_t JOB_COMMAND_UPDATE = 2;
constexpr std::int32_t JOB_COMMAND_STOP = 3;
constexpr std::int32_t JOB_COMMAND_PAUSE = 4;
constexpr std::int32_t JOB_COMMAND_RESUME = 5;

// The job rebuilt from the project's result file with RunState `state`, polled once, the monitor
// redrawn (the routine of files/project_save.h, whose last steps jobs/ installs).
void JOB_Set_State(std::uint8_t& state);

// 2 Update: the job rebuilt with state 0. 3 Stop: the solver's group stopped (SIGTERM, SIGKILL after
// the grace), the job polled again with "Running..." until the poll finds the end. 4 Pause, 5
// Resume: the solver's group stopped or continued, the job "Paused..." (not polled) or "Running..."
// (polled), the state icon, progress and message cells redrawn and the toolbar updated. Stop, Pause
// and Resume act only in the states whose menu items are enabled: Stop and Pause while the job is
// set up or running (0, 1; Stop also paused, 4), Resume while paused. Other commands do nothing.
void JOB_Process_Command(std::int32_t command);

// What JOB_Set_State does after rebuilding the record: one poll and the monitor's redraw. Installed
// into files/ by the program's wiring.
void JOB_Set_State_Follow();
