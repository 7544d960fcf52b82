// The point picked in the profile point-editing dialogs, shared with the drawing of the profiles over
// project and workspace windows (its segments, number and marker stand out).
#pragma once

#include <cstdint>

// 0-based index of the selected profile point, -1 when none.
extern std::int32_t Selected_Point;
