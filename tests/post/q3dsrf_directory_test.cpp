// The step header reads that may fail without failing the step (the Mother Ring counts and the die
// table): a failure there leaves them empty, never holding the counts of the step read before.
#include "post/q3dsrf_file.h"

#include "tests/post/q3dsrf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

TEST(Q3DSRF_Step_Header, OptionalBlocksPastTheEndLeaveNothingOfTheStepBefore) {
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    for (int s = 1; s <= 2; ++s) {
        // The steps are numbered 10 and 20, the numbers by which the two directory reads below ask
        // for them.
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 10 * s, 0.1 * s);
        step.NUMNPRING = 8;
        step.NUMELRING = 3;
        Q3D_Test_Die_Mesh die;
        die.XYZ = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
        die.Temperature = {20, 20, 20, 20};
        // Four node numbers, then one flag per face; with all four flags 0 the mesh has no surface
        // triangle, but its counts still enter the die table.
        die.Tetra = {1, 2, 3, 4, 0, 0, 0, 0};
        step.Die_Meshes.push_back(die);
        file.Steps.push_back(step);
    }
    // Only the second step is altered: 1 << 28 (268435456) lies far beyond the end of this small
    // file, while step 10 stays readable.
    file.Steps[1].Table_Override[15] = 1 << 28;
    file.Steps[1].Table_Override[701] = 1 << 28;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("q3dsrf_directory_" + std::to_string(::getpid()) + "_optional"))
                                 .string();
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    Q3DSRF_Unit unit;
    int error = 0;
    ASSERT_EQ(Q3DSRF_Open(path, unit, error), 1);
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, 10, status);
    ASSERT_EQ(status, 1);
    // These nonzero values must be seen first, or the zeros expected after step 20 would prove
    // nothing.
    EXPECT_EQ(unit.Head.NUMNPRING, 8);
    EXPECT_EQ(unit.Head.NUMELRING, 3);
    EXPECT_EQ(unit.Head.Die_Table[1], 1);
    // The one mesh has 4 nodes (12 coordinates).
    EXPECT_EQ(unit.Head.Die_Table[2], 4);

    // The same unit is used again without reopening, so its header still holds step 10's counts
    // when this read begins.
    Q3DSRF_Read_Step_Directory(unit, 20, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(unit.Head.Step, 20);
    EXPECT_EQ(unit.Head.NUMNPRING, 0);
    EXPECT_EQ(unit.Head.NUMELRING, 0);
    EXPECT_TRUE(std::all_of(std::begin(unit.Head.Die_Table), std::end(unit.Head.Die_Table),
                            [](std::int32_t v) { return v == 0; }));
    Q3DSRF_Close(unit);
    std::filesystem::remove(path);
}
