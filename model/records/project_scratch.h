// Scratch records of the project module: one record of each kind through which the 2-D project
// files are read and written and the save and the after-open step copy records. They live for the
// whole run; the open flow puts the dimension and the problem kind of the file being opened into
// the scratch information before the after-open step runs.
#pragma once

#include "model/records/library_records.h"
#include "model/records/process_record.h"
#include "model/records/project_conditions.h"
#include "model/records/project_info.h"

struct PRJ_Scratch_Records {
    PRJ_Info Info;
    ::Process Process;
    ::Zaveduv Zaveduv;
    ::Local_Remesh Local_Remesh;
    ::Material Material;
    ::HeatWPCS HeatWPCS;
    ::Friction Friction;
};

extern PRJ_Scratch_Records PRJ_Scratch;
