// A tiny 3-D project "Cup" written by the program's own writers into a folder: its project,
// condition and information files, titled "tiny 3-D case". The caller resets the records afterwards.
#pragma once

#include "files/project_list_files.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/records/process_settings.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_dialog_names.h"

#include <gtest/gtest.h>

#include <string>

inline void Write_Tiny_Project_3D(const std::string& folder) {
    PRJ_Scratch.Info.Problem = 1;
    const char* ext[] = {"q3dscf", "q3dsif", "q3dsrf", "q3dspf"};
    for (int k = 0; k < 4; ++k)
        File_Names.Table[FILE_NAME_TABLE_SAVE_AS][4 + k].Name.Set(std::string("Cup.") + ext[k]);
    PM3D.SCF.Title.Set("tiny 3-D case");
    ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(folder + "Cup.q3dprj", "W"));
    ASSERT_TRUE(Open_QUELM3D_Q3DSCF(folder + "Cup.q3dscf", "W"));
    ASSERT_TRUE(Open_QUELM3D_Q3DSIF(folder + "Cup.q3dsif", "W"));
}
