#include "model/project_info.h"

#include <gtest/gtest.h>

// The workspace takes the project's information with this copy: everything but the analysis kind,
// which the target keeps.
TEST(ProjectInfo, CopyKeepsTheTargetsType) {
    PRJ_Info from;
    from.Title.Set("Bolt forging");
    from.File_Name.Set("bolt.q3d");
    from.File_Folder.Set("/home/user/projects/");
    from.Class = 2;
    from.Type = 2;
    from.Zaveduv = 2;
    from.Problem = 3;
    from.Simulation = 4;
    from.Unit = 2;
    from.Plastic = 3;
    from.Save_As_Default = 1;

    PRJ_Info to;
    to.Type = -3;
    PRJ_Info_Copy(from, to);
    EXPECT_EQ(to.Title, from.Title);
    EXPECT_EQ(to.File_Name, from.File_Name);
    EXPECT_EQ(to.File_Folder.View(), "/home/user/projects/");
    EXPECT_EQ(to.Class, 2);
    EXPECT_EQ(to.Type, -3);
    EXPECT_EQ(to.Zaveduv, 2);
    EXPECT_EQ(to.Problem, 3);
    EXPECT_EQ(to.Simulation, 4);
    EXPECT_EQ(to.Unit, 2);
    EXPECT_EQ(to.Plastic, 3);
    EXPECT_EQ(to.Save_As_Default, 1);
}
