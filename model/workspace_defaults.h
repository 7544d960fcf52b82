// Workspace defaults that follow the project's forming kind (cold or hot): the workspace's working
// material and friction records belong to the workspace commands, which install the update here.
#pragma once

#include "model/project_info.h"

#include <functional>

// Asks the workspace to set its friction values, working friction defaults and working material
// form from the information's Zaveduv (1 cold, 2 hot, 3 both). Does nothing while no update is
// installed.
void PRJ_Update_Friction_Defaults(const PRJ_Info& info);

// Installs the workspace's update (an empty function removes it).
void PRJ_Set_Friction_Defaults_Sink(std::function<void(const PRJ_Info&)> sink);
