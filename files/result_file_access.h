// The open result file as the opening sees it: reading it into post-processing and keeping its
// last-write time for the idle watch.
#pragma once

#include "model/records/history_curves.h"

#include <cstdint>
#include <functional>
#include <string_view>

// Reads the result file named by PST.File (dimension 2 or 3) into the post-processing records; the
// number of steps read is PST.Step.nStep afterwards. A missing file (a project never run) reads no
// step and shows nothing, unless the program's job on it ended with Success: then the user is told
// that its solver wrote no result (Result_File_Tell_Not_Written). A result is read through the reader of its
// dimension that the program installs (Set_Result_2D_Reader, Set_Result_3D_Reader); without one an existing
// result is reported to the user as not readable here and no step is read.
void Result_File_Read(std::int32_t dimension);
// Keeps the last-write time of the file named by PST.File in PST.File_Time (0 when it is missing),
// so that the idle watch re-reads the file only when the solver writes it again. Paths shorter than
// 8 characters are ignored. The keep mode of both result readers' watch routines
// (Q2DSRF_Keep_File_Time, Q3DSRF_Keep_File_Time): the same for the file at `path`.
void Result_File_Keep_Time();
void Result_File_Keep_Time(std::string_view path);
// The last-write time of the file at `path` in nanoseconds since the epoch; 0 when it cannot be
// told (no such file).
PST_File_Time Result_File_Write_Time(std::string_view path);

// True when the program's job (the JOB module's) is the run that writes the result file at `path`.
bool Result_File_Is_Job_Result(std::string_view path);
// True while that job's solver runs on it: set up, running or paused.
bool Result_File_Job_Runs(std::string_view path);
// When that job ended with Success and no file is at `path`: says so (which file was expected and
// that the solver wrote none), once per run, and answers true; otherwise false and says nothing.
bool Result_File_Tell_Not_Written(std::string_view path);

// The reader of an existing 3-D (2-D) result file (its path).
using Result_3D_Reader = std::function<void(std::string_view path)>;
Result_3D_Reader Set_Result_3D_Reader(Result_3D_Reader reader);
Result_3D_Reader Set_Result_2D_Reader(Result_3D_Reader reader);
