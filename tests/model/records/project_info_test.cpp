/*
 * Fills project information records field by field and checks what the copy and the reset leave in
 * them. The copy is tested between two local records, the reset on the shared records
 * PRJ_Info_Edit and PRJ_Info_Accepted. Each target is given values unlike the expected ones first,
 * so a field the code forgot to write shows up.
 */
#include "model/records/project_info.h"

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
    // Neither the source's 2 nor a likely start value, so an overwritten type cannot pass
    // unnoticed.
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

TEST(ProjectInfo, ResetValues) {
    for (PRJ_Info* info : {&PRJ_Info_Edit, &PRJ_Info_Accepted}) {
        info->Title.Set("Old title that is longer");
        info->File_Name.Set("old.q3d");
        info->File_Folder.Set("/old/");
        info->Class = 5;
        info->Type = 2;
        info->Zaveduv = 2;
        info->Problem = 3;
        info->Simulation = 4;
        info->Unit = 2;
        info->Plastic = 3;
        info->Save_As_Default = 1;
        PRJ_Init_Info(*info);

        EXPECT_EQ(info->Title.View(), "Process");
        EXPECT_EQ(info->Title.C[7], '\0'); // a text the program sets ends with a NUL
        // The old title had 'e' at index 8, so a blank here proves that the rest of the buffer is
        // refilled and not just cut off by the NUL.
        EXPECT_EQ(info->Title.C[8], ' ');
        EXPECT_EQ(info->File_Name, Fixed_Text<PRJ_INFO_TEXT_LENGTH>());
        EXPECT_EQ(info->File_Folder.C[0], '\0');
        EXPECT_EQ(info->File_Folder.C[260], ' ');
        const std::int32_t values[] = {info->Class,      info->Type, info->Zaveduv, info->Problem,
                                       info->Simulation, info->Unit, info->Plastic};
        // Same order as the list above; the loop prints the index k of a field that differs.
        const std::int32_t expected[] = {0, 0, 0, 1, 2, 1, 1};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(values[k], expected[k]) << k;
        EXPECT_EQ(info->Save_As_Default, 0);
        EXPECT_FALSE(PRJ_Type_Is_2D(info->Type)); // a reset project is 3-D
    }
    EXPECT_NE(&PRJ_Info_Edit, &PRJ_Info_Accepted);
}
