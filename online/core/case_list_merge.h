// The merge of the user's cases as the client last listed them into the online module's case table
// (VEQ_Module.Case, nCase rows): every row is rewritten from the client's list in its order, the
// service's kind and state codes become the pane's, the rows' Changed flags mark exactly the cells
// that must be drawn again, the run time and the size in bytes are worked out, and the selection
// stays on its case when the rows move.
#pragma once

#include "model/records/online_module.h"

#include <cstdint>
#include <string_view>

// The pane's kind of a service kind: from its low byte b taken as signed, 0 below 101; b mod 100
// where that is 1, 2, 3, 6, 7 or 8; else b itself (104 stays 104 and shows as unknown).
std::int8_t VEQ_Case_Kind(std::int32_t service_kind);
// The pane's state of a service state (its low byte, signed): 0, 1, 2, 3, 4, 5 give ready, running,
// cancelled, success, cancelled, error; any other ready.
std::int8_t VEQ_Case_State(std::int32_t service_state);

// The elapsed time from start to end ("YYYY-MM-DD hh:mm:ss"; an empty end is now, local time) as
// "hh:mm:ss", "1 day hh:mm:ss" or "N days hh:mm:ss": 1 when made. A start under 19 characters gives
// an empty output and 0; an unreadable time, an end before the start or a text that does not fit
// 19 characters give 0 and leave the output alone.
int VEQ_Run_Time_Text(std::string_view start, std::string_view end, Fixed_Text<VEQ_TIME_LENGTH>& output);

// Merges the client's list into the table (after a fetch that gave 1): 1 when the client lists at
// least one case.
int VEQ_Case_Merge();
