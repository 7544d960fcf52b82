// The element type of a 2-D result step as the project-tree commands ask it: written result files of
// either element type word, damaged mesh blocks, a directory without a step, read beside a shown
// result whose tables must stay as they are.
#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_element_type.h"

#include "model/post_view/result_element_type.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Q2d_Element_Type_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_element_type_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A result of three steps (numbers 10, 20, 30) whose mesh block has element type word `type`.
Q2D_Test_File Q2d_Element_Type_File(std::int32_t type) {
    Q2D_Test_File file;
    for (int s = 1; s <= 3; ++s) {
        Q2D_Test_Step st;
        st.Number = 10 * s;
        st.XY = {0, 0, 1, 0, 1, 1, 0, 1};
        st.Elements = {1, 2, 3, 4};
        st.Analysis_Words[5] = type;
        file.Steps.push_back(st);
    }
    return file;
}

} // namespace

// The answer per step: type word 1 gives 1 (first and last step), type 2 gives 0 without a log line,
// the same as a mesh block or record table past the end of the file, a step outside the directory or
// a missing file, which give 0 with one line naming the routine and the path; a directory of the
// initial state only gives 0 without one. No box, whatever the file.
TEST(Q2DSRF_Element_Type, CodesPerStepAndFailures) {
    struct Case {
        const char* Name;
        std::int32_t Type; // element type word written
        std::int32_t Step; // ordinal asked
        int Damage;        // 0 none, 1 mesh block past the end, 2 record table past the end,
                           // 3 no step in the directory, 4 no file, 5 a directory longer than the lists
        std::int32_t Code;
        bool Logged;
    };
    const std::vector<Case> cases = {
        {"quad_first", 1, 1, 0, 1, false},     {"quad_last", 1, 3, 0, 1, false},
        {"type_two", 2, 1, 0, 0, false},       {"type_two_last", 2, 3, 0, 0, false},
        {"block_past_end", 1, 2, 1, 0, true},  {"table_past_end", 1, 2, 2, 0, true},
        {"step_zero", 1, 0, 0, 0, true},       {"step_past_last", 1, 4, 0, 0, true},
        {"initial_only", 1, 1, 3, 0, false},   {"missing", 1, 1, 4, 0, true},
        {"long_directory", 1, 3, 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file = Q2d_Element_Type_File(c.Type);
        if (c.Damage == 1) file.Steps[1].Table_Words[501] = 1 << 28;
        if (c.Damage == 2) file.Directory_Words[500 + 3] = 1 << 28; // record table of entry 3
        if (c.Damage == 3) file.Steps.clear();
        if (c.Damage == 5) file.Entries = 600;
        const std::string path = Q2d_Element_Type_Path(c.Name);
        if (c.Damage != 4) {
            ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        }
        std::vector<std::string> lines;
        Scoped_Hook_Recorder recorder;
        Log_Capture(&lines);
        EXPECT_EQ(Q2DSRF_Step_Element_Type(path, c.Step), c.Code);
        Log_Capture(nullptr);
        EXPECT_TRUE(recorder.Boxes.empty());
        if (c.Logged) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "Check_QUELM2D_Q2DSRF_NELTYPE " + path);
        } else {
            EXPECT_TRUE(lines.empty());
        }
        std::filesystem::remove(path);
    }
}

// Asking about a step of the shown file or of another leaves the shown result's record table and
// header blocks as the post view loaded them; the question goes through the routine the tree asks,
// with the reader the program installs.
TEST(Q2DSRF_Element_Type, ShownTablesUnchanged) {
    const std::string shown_path = Q2d_Element_Type_Path("shown");
    const std::string other_path = Q2d_Element_Type_Path("other");
    ASSERT_TRUE(Q2D_Write_Test_File(shown_path, Q2d_Element_Type_File(1)));
    ASSERT_TRUE(Q2D_Write_Test_File(other_path, Q2d_Element_Type_File(2)));
    Q2DSRF_Unit& shown = Q2DSRF_Reader();
    int error = 0;
    ASSERT_EQ(Q2DSRF_Open(shown_path, shown, error), 1);
    std::int32_t status = 0;
    Q2DSRF_Read_Step_Directory(shown, 20, status);
    ASSERT_EQ(status, 1) << shown.Fault;
    Q2DSRF_Close(shown);
    const std::vector<std::int32_t> table(shown.Head.Table, shown.Head.Table + Q2DSRF_TABLE_WORDS + 1);
    const std::vector<std::int32_t> n(shown.Head.N, shown.Head.N + 41);

    Set_Q2DSRF_Element_Type_Hook(Q2DSRF_Step_Element_Type);
    std::int32_t first = -1, last = -1, other = -1;
    Check_QUELM2D_Q2DSRF_NELTYPE(shown_path, 1, first);
    Check_QUELM2D_Q2DSRF_NELTYPE(shown_path, 3, last);
    Check_QUELM2D_Q2DSRF_NELTYPE(other_path, 3, other);
    Set_Q2DSRF_Element_Type_Hook(nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(shown.Head.Step, 20);
    EXPECT_EQ(shown.Head.NUMNP, 4);
    EXPECT_TRUE(std::equal(table.begin(), table.end(), shown.Head.Table));
    EXPECT_TRUE(std::equal(n.begin(), n.end(), shown.Head.N));
    EXPECT_EQ(shown.State_Path, shown_path);
    Q2DSRF_Clear_State(shown);
    std::filesystem::remove(shown_path);
    std::filesystem::remove(other_path);
}
