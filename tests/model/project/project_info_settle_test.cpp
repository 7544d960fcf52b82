// The project information taken over from the project-information dialog.
#include "model/module_init.h"
#include "model/project/project_info_settle.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

namespace {

PRJ_Info Info(std::int32_t type, std::int32_t zaveduv, std::int32_t simulation, std::int32_t unit = 1,
              std::int32_t problem = 1) {
    PRJ_Info i;
    PRJ_Init_Info(i);
    i.Type = type, i.Zaveduv = zaveduv, i.Simulation = simulation, i.Unit = unit, i.Problem = problem;
    return i;
}

TEST(ProjectInfoSettle, OnlyKindHeatAndDimensionChangeTheDefaults) {
    const PRJ_Info old = Info(2, 1, 1);
    const struct {
        const char* Label;
        PRJ_Info Edited;
        bool Changed;
    } cases[] = {
        {"same", Info(2, 1, 1), false},
        {"units and problem", Info(2, 1, 1, 2, 3), false},
        {"axisymmetric to plane strain", Info(2, 1, 2), false},
        {"2-D to 3-D simulation", Info(2, 1, 3), true},
        {"cold to hot", Info(2, 2, 1), true},
        {"analysis kind", Info(3, 1, 1), true},
        {"kind with another high half", Info(0x00010002, 1, 1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(PRJ_Info_Kind_Changed(old, c.Edited), c.Changed) << c.Label;
}

TEST(ProjectInfoSettle, TheWorkingCopyBecomesTheProjectsInformation) {
    Scoped_Settings_Env env;
    Init_Modules(1);
    PRJ.Info = Info(3, 1, 4);
    PRJ_Info_Edit = Info(2, 1, 1);
    PRJ_Info_Edit.Title.Set("Bolt");
    PRJ.Process.Name.Set("edited");
    // A file named for the next save, in another slot than the project file's.
    File_Names.Table[2][1].Flag = 1;
    File_Names.File_Kind = 3;
    EXPECT_TRUE(PRJ_Info_Take_Working_Copy());
    // Files of the other kind: the project counts as never saved.
    EXPECT_EQ(File_Names.File_Kind, 1);
    EXPECT_EQ(File_Names.Table[2][1].Flag, 0);
    EXPECT_EQ(PRJ.Info.Type, 2);
    EXPECT_EQ(WSP.Info.Type, 2);
    EXPECT_EQ(PST.Kind, 2);
    EXPECT_EQ(PRJ_Scratch.Info.Type, 2);
    EXPECT_EQ(PRJ.Info.Title.View(), "Bolt");
    EXPECT_EQ(PRJ_Scratch.Info.Title.View(), "Bolt");
    EXPECT_EQ(PRJ.Process.Name.View(), "Process"); // the defaults of the new dimension

    // Only the title changes: the process record stays as the user left it.
    PRJ.Process.Name.Set("edited");
    PRJ_Info_Edit.Title.Set("Nut");
    File_Names.Table[2][1].Flag = 1;
    File_Names.File_Kind = 3;
    EXPECT_FALSE(PRJ_Info_Take_Working_Copy());
    EXPECT_EQ(File_Names.File_Kind, 3);
    EXPECT_EQ(File_Names.Table[2][1].Flag, 1);
    EXPECT_EQ(PRJ.Info.Title.View(), "Nut");
    EXPECT_EQ(PRJ.Process.Name.View(), "edited");
    Init_Modules(1);
    File_Names.Table[2][1].Flag = 0;
    File_Names.File_Kind = 0;
}

} // namespace
