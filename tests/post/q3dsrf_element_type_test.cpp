// The element type of a 3-D result step as the project-tree commands ask it: written result files of
// hexahedra and tetrahedra, damaged element blocks, a directory without a step, read beside a shown
// result whose tables must stay as they are.
#include "post/q3dsrf_element_type.h"

#include "model/post_view/result_element_type.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q3dsrf_file.h"
#include "tests/post/q3dsrf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Element_Type_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_element_type_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A result of three steps whose workpiece has element type `type` in every step.
Q3D_Test_File Element_Type_File(std::int32_t type) {
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = type == 2 ? Q3D_Test_Tet_Cube(1.0) : Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    for (int s = 1; s <= 3; ++s) file.Steps.push_back(Q3D_Test_Mesh_Step(mesh, 10 * s, 0.1 * s, type));
    return file;
}

} // namespace

// The answer per step: hexahedra 1, tetrahedra 2 (first and last step), another type 0 without a log
// line; an element block or record table past the end of the file, a step outside the directory or a
// missing file 0 with one line naming the routine and the path; a directory of the initial state
// only 0 without one; a directory longer than the lists answers without a box.
TEST(Q3DSRF_Element_Type, CodesPerStepAndFailures) {
    struct Case {
        const char* Name;
        std::int32_t Type; // element type written
        std::int32_t Step; // ordinal asked
        int Damage;        // 0 none, 1 element block past the end, 2 record table past the end,
                           // 3 no step in the directory, 4 no file
        std::int32_t Code;
        bool Logged;
    };
    const std::vector<Case> cases = {
        {"hex_first", 1, 1, 0, 1, false},     {"hex_last", 1, 3, 0, 1, false},
        {"tet_first", 2, 1, 0, 2, false},     {"tet_last", 2, 3, 0, 2, false},
        {"other_type", 7, 2, 0, 0, false},    {"block_past_end", 1, 2, 1, 0, true},
        {"table_past_end", 1, 2, 2, 0, true}, {"step_zero", 1, 0, 0, 0, true},
        {"step_past_last", 1, 4, 0, 0, true}, {"initial_only", 1, 1, 3, 0, false},
        {"missing", 1, 1, 4, 0, true},        {"long_directory", 2, 3, 5, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Test_File file = Element_Type_File(c.Type);
        if (c.Damage == 1) file.Steps[1].Table_Override[501] = 1 << 28;
        if (c.Damage == 2) file.Directory_Override[501 + 2] = 1 << 28; // record table of entry 3
        if (c.Damage == 3) file.Steps.clear();
        if (c.Damage == 5) file.Entry_Count_Override = 600;
        const std::string path = Element_Type_Path(c.Name);
        if (c.Damage != 4) {
            ASSERT_TRUE(Q3D_Test_Write(path, file));
        }
        std::vector<std::string> lines;
        Scoped_Hook_Recorder recorder;
        Log_Capture(&lines);
        EXPECT_EQ(Q3DSRF_Step_Element_Type(path, c.Step), c.Code);
        Log_Capture(nullptr);
        EXPECT_TRUE(recorder.Boxes.empty()); // no box, whatever the file
        if (c.Logged) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "Check_QUELM3D_Q3DSRF_NELTYPE " + path);
        } else {
            EXPECT_TRUE(lines.empty());
        }
        std::filesystem::remove(path);
    }
}

// Asking about another step (or another file) leaves the shown result's record table and header
// blocks as the post view loaded them; the question goes through the routine the tree asks.
TEST(Q3DSRF_Element_Type, ShownTablesUnchanged) {
    const std::string shown_path = Element_Type_Path("shown");
    const std::string other_path = Element_Type_Path("other");
    ASSERT_TRUE(Q3D_Test_Write(shown_path, Element_Type_File(1)));
    ASSERT_TRUE(Q3D_Test_Write(other_path, Element_Type_File(2)));
    Q3DSRF_Unit& shown = Q3DSRF_Reader();
    int error = 0;
    ASSERT_EQ(Q3DSRF_Open(shown_path, shown, error), 1);
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(shown, 30, status);
    ASSERT_EQ(status, 1);
    Q3DSRF_Close(shown);
    const std::vector<std::int32_t> table(shown.Head.Table, shown.Head.Table + Q3DSRF_TABLE_WORDS + 1);
    const std::vector<std::int32_t> n(shown.Head.N, shown.Head.N + 41);

    Set_Q3DSRF_Element_Type_Hook(Q3DSRF_Step_Element_Type);
    std::int32_t first = -1, other = -1;
    Check_QUELM3D_Q3DSRF_NELTYPE(shown_path, 1, first);
    Check_QUELM3D_Q3DSRF_NELTYPE(other_path, 3, other);
    Set_Q3DSRF_Element_Type_Hook(nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(shown.Head.Step, 30);
    EXPECT_TRUE(std::equal(table.begin(), table.end(), shown.Head.Table));
    EXPECT_TRUE(std::equal(n.begin(), n.end(), shown.Head.N));
    EXPECT_EQ(shown.State_Path, shown_path);
    Q3DSRF_Clear_State(shown);
    std::filesystem::remove(shown_path);
    std::filesystem::remove(other_path);
}
