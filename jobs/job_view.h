// The job monitor as the job manager sees it: two sinks that the program installs at start, one that
// sets the monitor toolbar's Stop, Pause and Resume by the job's state and one that redraws the
// monitor's cells whose Changed flags are set. Without a sink the calls do nothing.
#pragma once

#include <cstdint>
#include <functional>

// Installs both sinks (an empty function removes one).
void JOB_Set_View_Sinks(std::function<void(std::int32_t skip)> toolbar_update,
                        std::function<void()> monitor_refresh);

// The toolbar's update (skip 0: every button set by the job's state).
void Job_View_Toolbar_Update(std::int32_t skip);
// The monitor's redraw of the flagged cells.
void Job_View_Monitor_Refresh();
