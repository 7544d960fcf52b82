// The history section of a 3-D result file that the load, torque, volume and time-step readers
// share: the count block and the value block after the step directory, laid out by the file's
// version.
#pragma once

#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string>

struct PST_History_3D_Block {
    std::int32_t Version = 0;
    std::int32_t Unit_Flag = 0;     // 1 kgf and mm, else N and mm
    std::int32_t Count = 0;         // word 1 of the count block, unchecked
    std::int32_t Count_Record = 0;  // where the count block starts (for the messages)
    std::int32_t Value_Words = 0;   // words of the value block
    const double* Values = nullptr; // the value block (Value_Words words, zero padded to a double)
};

// Reads the directory through the record layer (the capacity message once per file), then the count
// and value blocks. False when nothing was read: no entries (no message), or a block past the end
// of the file or a failed read (the malformed-file box shown).
bool PST_Read_History_3D_Block(Q3DSRF_Unit& unit, PST_History_3D_Block& block);

// Refuses the file with `text` as the reason and shows the malformed-file box once; false.
bool PST_History_3D_Fault(Q3DSRF_Unit& unit, std::string text);

// The signed 32-bit word `word` (from 0) of the value block.
std::int32_t PST_History_3D_Word(const PST_History_3D_Block& block, std::int64_t word);
