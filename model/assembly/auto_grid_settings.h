// The four AutoGrid settings of a 2-D workpiece, as the AutoGrid dialog shows and sets them:
// horizontal flow lines, vertical flow lines, horizontal grid lines, vertical grid lines. A negative
// value marks a count that the user fixed. The save's AutoGrid step reads and writes them, so they
// hold the counts of the last workpiece it handled.
#pragma once

#include <cstdint>

extern std::int32_t AutoGrid_Settings[4];
