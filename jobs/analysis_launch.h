// The launches that the analysis dialogs start once their values are stored: the 2-D die structural
// analysis (from E2D.Die_Run, mesh/analysis_records.h) and the 2-D to 3-D result conversion (from
// T3D_Files, model/post_view/t3d_files.h). Each writes its case's files and starts its outside
// program; ok is 1 when it was started, 0 after a message that says why not.
//
// This build has neither launch yet: each tells the user that the analysis is not available and
// answers 0.
#pragma once

#include <cstdint>
#include <string_view>

// The edition gate of the auxiliary analyses: true in the offline edition, which starts them on the
// user's machine. The online edition refuses: working offline with "You can not run in offline
// mode", connected with a message that `what` (the analysis, "The die structural analysis") is not
// available online, as this build cannot hand it to the service.
bool Analysis_Edition_Allows(std::string_view what);

void E2D_Die_Analysis_Launch(std::int32_t& ok);
void T3D_Convert_Launch(std::int32_t& ok);
