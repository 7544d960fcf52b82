// Workspace defaults that follow the project's forming kind (cold or hot): the flow-stress model of
// the workspace's working material, the touch limit of the workspace's friction records and the
// three values from which a friction made by hand starts.
#pragma once

#include "model/records/library_records.h"
#include "model/records/project_info.h"

#include <functional>

// By F = info.Zaveduv (1 cold, 2 hot; 0 in a reset record, 3 after some opens):
// - the plasticity-model code of WSP_Material_Work becomes 3 when F <= 1, 2 when F is 2 or 3, else 1;
// - every workspace friction whose touch limit is set gets 0.2 when F is 2, else 0.1 (each passes
//   through the working friction record WSP_Friction_Work, which keeps the last one's other fields);
//   Coulomb coefficient and shear factor stay;
// - WSP_Friction_Work's touch limit, Coulomb coefficient and shear factor become 0.2, 0.3, 0.6 when F is
//   2, else 0.1, 0.05, 0.1.
// Then the installed observer, if any, is told.
void PRJ_Update_Friction_Defaults(const PRJ_Info& info);

// Installs an observer told after each update (an empty function removes it).
void PRJ_Set_Friction_Defaults_Sink(std::function<void(const PRJ_Info&)> sink);
