// What a run on the service takes from the online module's run fields, which the program's run
// command fills before it starts the run: the case name (the project file's name without its
// extension), the four input files in upload order (project, information, condition, list) and the
// two preview pictures, and the refusal of a case name the service already lists.
#pragma once

#include "model/records/online_module.h"

#include <string>
#include <string_view>
#include <vector>

// The project file's name up to its last '.'; empty when it has none.
std::string VEQ_Run_Case_Name(const VEQ_Run_Files& files);
// Folder and name of the project, information, condition and list files, in this order.
std::vector<std::string> VEQ_Run_Input_Files(const VEQ_Run_Files& files);
// "image1.jpg" and "image2.jpg" of the run's picture folder.
std::vector<std::string> VEQ_Run_Picture_Files(const VEQ_Module_Record& module);
// Those of the two that were made for this run: regular files no older than the project file, which
// the run command saves before it draws them. A project without a stage gets no pictures, and a
// picture an earlier run left in the folder shows another model.
std::vector<std::string> VEQ_Run_Fresh_Pictures(const VEQ_Module_Record& module);
// The first row (from 1) of the case table whose name is `name` ignoring letter case; 0 for none.
int VEQ_Run_Same_Name_Row(const VEQ_Module_Record& module, std::string_view name);

// Hands the run of VEQ_Module to the online client: 1 when the client holds the case (its name, kind
// Run_Kind + 100, option 1, four input files and the fresh pictures, none from an earlier attempt),
// ready for Online_Run. Without both pictures the user is asked first whether the case goes without
// them. 0 when the service already lists a case of that name (an error box says whether it is
// running or exists), the name is too long for the service or the user keeps a case without its
// pictures back; the client is then left alone.
int VEQ_Run_Hand_Over();
