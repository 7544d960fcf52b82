// The open result file as the opening sees it: reading it into post-processing and keeping its
// last-write time for the idle watch.
#pragma once

#include <cstdint>

// Reads the result file named by PST.File (dimension 2 or 3) into the post-processing records; the
// number of steps read is PST.Step.nStep afterwards. A missing file (a project never run) reads no
// step and shows nothing. This build has no result reader yet: an existing result file is reported
// to the user as not readable here and no step is read.
void Result_File_Read(std::int32_t dimension);
// Keeps the last-write time of the file named by PST.File in PST.File_Time (0 when it is missing),
// so that the idle watch re-reads the file only when the solver writes it again. Paths shorter than
// 8 characters are ignored.
void Result_File_Keep_Time();
