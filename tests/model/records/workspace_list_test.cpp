// Sorting the workspace list and storing edited row names.
#include "model/records/workspace_list.h"

#include "model/module_init.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Workspace_List : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        WSP_Sort_Direction = -1;
    }
    void TearDown() override {
        Init_Module_WSP(0);
        WSP_Sort_Direction = -1;
    }
    // Appends a row; Index doubles as the row's identity in the sort tests.
    static void Add(const std::string& name, const std::string& type, std::int32_t kind = 30,
                    std::int32_t index = 0) {
        WSP_List_Record& l = WSP.WSP_List;
        const int r = l.nList + 1;
        WSP_Resize_List(l, r);
        l.nList = r;
        l.Name(r).Set(name);
        l.Type(r).Set(type);
        l.Note(r).Set("note " + name);
        l.Kind(r) = kind;
        l.Index(r) = index == 0 ? r : index;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int r = 1; r <= WSP.WSP_List.nList; ++r) out.emplace_back(WSP.WSP_List.Name(r).View());
        return out;
    }
    static std::vector<std::int32_t> Indices() {
        std::vector<std::int32_t> out;
        for (int r = 1; r <= WSP.WSP_List.nList; ++r) out.push_back(WSP.WSP_List.Index(r));
        return out;
    }
};

TEST_F(Workspace_List, NameHeaderSortsByTypeThenNameTurningTheDirection) {
    Add("Model2", "Model");  // 1
    Add("hot", "Heat", 80);  // 2
    Add("Model10", "Model"); // 3
    Add("model3", "Model");  // 4
    Add("cold", "Heat", 81); // 5
    WSP.SelRow = 3;          // Model10
    const std::vector<std::int32_t> from = WSP_List_Sort(0);
    EXPECT_EQ(WSP_Sort_Direction, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"cold", "hot", "Model2", "model3", "Model10"}));
    EXPECT_EQ(from, (std::vector<std::int32_t>{5, 2, 1, 4, 3}));
    // Every column moved with its row.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(WSP.WSP_List.Index(r), from[r - 1]);
        EXPECT_EQ(WSP.WSP_List.Note(r).View(), "note " + std::string(WSP.WSP_List.Name(r).View()));
    }
    EXPECT_EQ(WSP.WSP_List.Kind(1), 81);
    EXPECT_EQ(WSP.SelRow, 5); // the remembered row follows Model10

    WSP_List_Sort(0);
    EXPECT_EQ(WSP_Sort_Direction, -1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Model10", "model3", "Model2", "hot", "cold"}));
    EXPECT_EQ(WSP.SelRow, 1);
}

TEST_F(Workspace_List, ClicksThatDoNotSort) {
    Add("b", "Model");
    Add("a", "Model");
    for (std::int32_t column : {1, 2, -1, 3}) {
        EXPECT_TRUE(WSP_List_Sort(column).empty()) << column;
        EXPECT_EQ(WSP_Sort_Direction, -1) << column;
        EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"})) << column;
    }
    // One row: not sorted, the direction stays.
    WSP_Delete_List(WSP.WSP_List, 1, 1);
    EXPECT_TRUE(WSP_List_Sort(0).empty());
    EXPECT_EQ(WSP_Sort_Direction, -1);
    Init_Module_WSP(0);
    EXPECT_TRUE(WSP_List_Sort(0).empty());
}

TEST_F(Workspace_List, EqualRowsKeepTheirOrderBothWays) {
    // Enough equal keys that a quicksort would shuffle them; Index tells the rows apart.
    std::vector<std::int32_t> a_rows, b_rows;
    for (int k = 1; k <= 60; ++k) {
        const bool a = (k * 7) % 3 != 0;
        // Names that differ in case only are equal keys.
        Add(a ? (k % 2 ? "Part01" : "pART01") : "part2", "Model", 30, k);
        (a ? a_rows : b_rows).push_back(k);
    }
    std::vector<std::int32_t> expected = a_rows;
    expected.insert(expected.end(), b_rows.begin(), b_rows.end());
    WSP_List_Sort(0);
    EXPECT_EQ(Indices(), expected);
    // Descending reverses the keys but not the rows within one key.
    expected = b_rows;
    expected.insert(expected.end(), a_rows.begin(), a_rows.end());
    WSP_List_Sort(0);
    EXPECT_EQ(Indices(), expected);
}

TEST_F(Workspace_List, SortRangeLeavesTheRestAndReportsStatus) {
    for (const char* n : {"d", "c", "b", "a", "e"}) Add(n, "Model");
    std::int32_t status = 0;
    std::vector<std::int32_t> from;
    WSP_List_Sort_Range(WSP.WSP_List, 1, 2, 4, status, &from);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
    EXPECT_EQ(from, (std::vector<std::int32_t>{1, 4, 3, 2, 5}));
    status = 0;
    WSP_List_Sort_Range(WSP.WSP_List, 1, 3, 3, status);
    WSP_List_Sort_Range(WSP.WSP_List, 1, 4, 9, status); // clamped to the rows in use: 4..5 in order
    WSP_List_Sort_Range(WSP.WSP_List, 1, -4, 0, status);
    EXPECT_EQ(Names(), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
}

TEST_F(Workspace_List, StoredNamesReachTheRecordOfTheRow) {
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 2);
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
    WSP_Resize_Model(WSP_Model, 1);
    Add("m", "Material", 51, 2);
    Add("f", "Friction", 72, 1);
    Add("body", "Model", 31, 1);
    Add("gone", "Material", 50, 3); // no third material: the row alone is renamed
    Add("odd", "Other", 17, 1);

    const std::string long_name(100, 'x');
    ASSERT_TRUE(WSP_List_Store_Name(0, long_name));
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), std::string(79, 'x'));
    EXPECT_EQ(WSP.WSP_List.Name(1).C[79], ' '); // the field keeps no 80th character
    EXPECT_EQ(WSP.Material(2).Name.View(), std::string(79, 'x'));
    EXPECT_EQ(WSP.Material(2).FromLibrary, 1);
    EXPECT_EQ(WSP.Material(1).FromLibrary, 0);

    // A cut never splits a character: 78 ASCII bytes, then a two-byte character that would end at 80.
    const std::string wide = std::string(78, 'y') + "\xC3\xA9";
    ASSERT_TRUE(WSP_List_Store_Name(1, wide));
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), std::string(78, 'y'));
    EXPECT_EQ(WSP.Friction(1).Name.View(), std::string(78, 'y'));
    EXPECT_EQ(WSP.Friction(1).FromLibrary, 1);

    ASSERT_TRUE(WSP_List_Store_Name(2, "punch"));
    EXPECT_EQ(WSP_Model(1).Name.View(), "punch");
    EXPECT_EQ(WSP_Model(1).Name_Flag, 1);

    ASSERT_TRUE(WSP_List_Store_Name(3, "still a row"));
    EXPECT_EQ(WSP.WSP_List.Name(4).View(), "still a row");
    ASSERT_TRUE(WSP_List_Store_Name(4, ""));
    EXPECT_EQ(WSP.WSP_List.Name(5).C[0], '\0');

    EXPECT_FALSE(WSP_List_Store_Name(5, "beyond"));
    EXPECT_FALSE(WSP_List_Store_Name(-1, "before"));
}

} // namespace
