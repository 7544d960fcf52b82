#include "model/recent_files.h"

#include "model/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

File_Name_Entry* List() { return File_Names.Table[FILE_NAME_TABLE_RECENT]; }

void Clear() {
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) File_Name_Entry_Clear(List()[k]);
}

TEST(Recent_File_Add, NewestFirstWithoutRepeatsAndTheOldestFallsOff) {
    Clear();
    Recent_File_Add("A.q2dprj", "/w/");
    Recent_File_Add("b.q3dprj", "/w/");
    Recent_File_Add("a.q2dprj", "/w/"); // case counts: another file
    EXPECT_EQ(List()[0].Name.View(), "a.q2dprj");
    EXPECT_EQ(List()[1].Name.View(), "b.q3dprj");
    EXPECT_EQ(List()[2].Name.View(), "A.q2dprj");
    EXPECT_EQ(List()[2].Flag, 1);

    Recent_File_Add("A.q2dprj", "/w/"); // moved up, not repeated
    EXPECT_EQ(List()[0].Name.View(), "A.q2dprj");
    EXPECT_EQ(List()[1].Name.View(), "a.q2dprj");
    EXPECT_EQ(List()[2].Name.View(), "b.q3dprj");
    EXPECT_EQ(List()[3].Flag, 0);

    Recent_File_Add("", "/w/"); // nothing
    EXPECT_EQ(List()[0].Name.View(), "A.q2dprj");

    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) Recent_File_Add("f" + std::to_string(k), "/x/");
    EXPECT_EQ(List()[0].Name.View(), "f" + std::to_string(FILE_NAME_ENTRIES - 1));
    EXPECT_EQ(List()[FILE_NAME_ENTRIES - 1].Name.View(), "f0");
    Clear();
}

} // namespace
