// Moves a read forming-condition record (SCF, 2-D or 3-D) into the project's own records. The
// 2-D and 3-D after-open steps share these parts: the information fields, the process settings, and
// per stage the forming condition with its local remeshing, per slot a material and per stage a
// workpiece heat condition. Every table of the record is read within its extent (a value beyond it
// reads as zero), so a record left short by a failed read gives zeros, never a fault.
#pragma once

#include "base/typed_array.h"
#include "model/records/process_settings.h"
#include "model/records/project_info.h"

#include <cstdint>

// The workpiece thermal tables of a simulation information record: thermal conductivity and
// volumetric heat capacity over temperature.
struct SCF_Thermal_Tables {
    std::int32_t n1 = 0;
    const Array_R8* x1 = nullptr;
    const Array_R8* y1 = nullptr;
    std::int32_t n2 = 0;
    const Array_R8* x2 = nullptr;
    const Array_R8* y2 = nullptr;
};

// The forming kind of the record's slots: 3 when both hot (2, 5, 6, 7, 9, 16) and cold (1, 3, 4, 8,
// 10, 13) material models occur, 2 when only hot ones, 1 otherwise. Every slot of every stage
// counts, sign ignored.
std::int32_t SCF_Forming_Kind(const SCF& r);

// Sets the information fields the record decides: title, file name and folder of the opened project
// file (entry 1 of the project file table; File_Kind becomes 1), Unit, Plastic and Class.
void SCF_Take_Information(const SCF& r, PRJ_Info& info);

// Puts the record's header back into the working Process record and copies it into the project's.
// The processor count and core limit are not in the file and stay as they are.
void SCF_Take_Process(const SCF& r);

// Rebuilds the project's Zaveduv and Local_Remesh arrays (one per stage), Material array (one per
// slot, stage by stage) and HeatWPCS array (one per stage when problem > 1, released otherwise).
// Every record starts from its new-entry values. Thermal tables go into the materials only when
// problem > 1, limited to the material table's capacity.
void SCF_Take_Records(const SCF& r, const SCF_Thermal_Tables& thermal, std::int32_t problem, bool three_d);
