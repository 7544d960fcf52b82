// The entry to the 2-D result file by mode letter and the watch that follows a solver still writing it.
//
// Every other part of the program reaches a 2-D result through Read_QUELM2D_Q2DSRF: "R" reads the
// shown step (post/q2dsrf_driver.h), "I" the step information for the step-import dialog, "U" one
// watch step (post/result_access.h, shared with the 3-D reader), "W" and any other letter nothing;
// the letter is compared with trailing blanks dropped, case kept. A path shorter than 8 characters
// is ignored by the watch in both modes. In the online edition the watch does nothing; keeping the
// write time works in both editions.
#pragma once

#include <cstdint>
#include <string_view>

void Read_QUELM2D_Q2DSRF(std::string_view path, std::string_view mode);
// Mode 0 keeps the file's write time (Result_File_Keep_Time), mode 1 runs one watch step, any other
// mode nothing.
void Q2DSRF_Watch_File_Time(std::string_view path, std::int32_t mode);
// The same routine, the entry the file-opening commands call.
void Q2DSRF_Keep_File_Time(std::string_view path, std::int32_t mode);
// One watch step at tick `now` (tenths of a second).
void Q2DSRF_Watch_Step(std::string_view path, std::uint32_t now);

// Opens the 2-D result at `path` for the post view: loads the step directory (a first look) and
// reads the newest step whole, its bodies with the mesh alone shown. False when there is no file.
bool Q2DSRF_Open_Result(std::string_view path);
