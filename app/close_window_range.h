// Closing a run of windows that a dialog keeps in a table (its page windows, for instance).
#pragma once

#include "base/window_key.h"

#include <span>

// Asks every live window of windows[first .. last] (positions from 0, both included) to close, as
// its own close button would; keys of windows that are gone, 0 and positions outside the table are
// passed over. A range with last below first does nothing.
void Close_Window_Range(std::span<const Window_Key> windows, int first, int last);
