// The entry to the 3-D result file by mode letter and the watch that follows a solver still writing it.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// "R" reads the shown step, "I" a step for the model import, "U" one watch step, "W" and others
// nothing.
void Read_QUELM3D_Q3DSRF(std::string_view path, std::string_view mode);
// Mode 0 keeps the file's write time, mode 1 runs one watch step.
void Q3DSRF_Watch_File_Time(std::string_view path, std::int32_t mode);
// The same routine, the entry the file-opening commands call.
void Q3DSRF_Keep_File_Time(std::string_view path, std::int32_t mode);
