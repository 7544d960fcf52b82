// Copy and Delete on several workspace rows: each selected row handed once to its kind's handler,
// the rows taken before any handler changes the list or its selection.
#include "model/workspace/workspace_multi_commands.h"

#include "model/records/workspace_module.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/workspace_row_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using workspace_row_fixture::Rows;

// One row of every kind the popup serves, in this order (rows 0 to 6), and a row no popup serves.
class MultiRows : public Rows {
protected:
    void SetUp() override {
        Rows::SetUp();
        Add_Model_Row(30, "Billet");
        WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
        Add_Row(50, 1, "S45C", "Cold");
        WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
        WSP.Press(1).PressModel = 1;
        Add_Row(60, 1, "Crank-A", "Press");
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        WSP.Friction(1).FrictionModel = 1;
        WSP.Friction(1).Coulomb = 0.1;
        Add_Row(70, 1, "u=0.1", "Coulomb");
        WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
        Add_Row(80, 1, "HeatWPCS1", "Workpiece");
        WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
        Add_Row(81, 1, "HeatDIES1", "Die");
        WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
        WSP.TypeDIES(1).TypeDIESModel = 5;
        Add_Row(94, 1, "Sliding1", "Sliding");
        Add_Row(7, 1, "stray", "none"); // row 7: no popup serves its kind
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (std::int32_t r = 0; r < WSP.WSP_List.nList; ++r) out.push_back(Name(r));
        return out;
    }
};

TEST_F(MultiRows, KindTableAndPopupTexts) {
    struct Kind_Case {
        std::int32_t kind, copy, del;
    };
    const Kind_Case kinds[] = {{30, 4032, 4033}, {33, 4032, 4033}, {50, 4052, 4053}, {53, 4052, 4053},
                               {60, 4072, 4073}, {65, 4072, 4073}, {70, 4042, 4043}, {73, 4042, 4043},
                               {80, 4412, 4413}, {81, 4402, 4403}, {90, 4082, 4083}, {97, 4082, 4083}};
    for (const Kind_Case& c : kinds) {
        const WSP_Multi_Kind* k = WSP_Multi_Kind_Of(c.kind);
        ASSERT_NE(k, nullptr) << c.kind;
        EXPECT_EQ(k->Copy, c.copy) << c.kind;
        EXPECT_EQ(k->Delete, c.del) << c.kind;
    }
    for (std::int32_t kind : {0, 29, 34, 54, 66, 74, 79, 82, 89, 98})
        EXPECT_EQ(WSP_Multi_Kind_Of(kind), nullptr) << kind;

    struct Text_Case {
        std::int32_t language;
        const char *copy, *del;
    };
    const Text_Case texts[] = {{0, "&Copy", "Dele&te"},       {1, "&Copy", "Dele&te"},
                               {2, "复制(&C)", "删除(&T)"},   {3, "複製(&C)", "删除(&T)"},
                               {4, "コピー(&C)", "削除(&T)"}, {5, "복사하기(&C)", "지우기(&T)"},
                               {7, "&Copy", "Dele&te"}};
    const auto& entries = WSP_Multi_Popup_Entries();
    EXPECT_EQ(entries[0].Position, 0);
    EXPECT_EQ(entries[0].Command, WSP_MULTI_COPY);
    EXPECT_EQ(entries[1].Position, 1);
    EXPECT_EQ(entries[1].Command, WSP_MULTI_DELETE);
    for (const Text_Case& c : texts) {
        Language_Index = c.language;
        EXPECT_EQ(WSP_Condition_Popup_Text(entries[0]), c.copy) << c.language;
        EXPECT_EQ(WSP_Condition_Popup_Text(entries[1]), c.del) << c.language;
    }
}

// Every kind copied once, in list order, after the last row; the handlers select their new rows as
// they go, which does not change what the pass copies, and a copy is never copied again.
TEST_F(MultiRows, CopyEveryKindOnceInListOrder) {
    const std::vector<std::string> before = Names();
    Scoped_Hook_Recorder recorder;
    // Out of order, twice, past the list and a row no popup serves: each served row once.
    const std::vector<std::int32_t> selected = {6, 0, 1, 2, 3, 4, 5, 2, 7, 40, -1};
    EXPECT_EQ(WSP_Copy_Selected(selected), 7);
    std::vector<std::string> expected = before;
    for (const char* name : {"Billet", "S45C", "Crank-A", "u=0.1", "HeatWPCS1", "HeatDIES1", "Sliding1"})
        expected.push_back(std::string("Copy-") + name);
    EXPECT_EQ(Names(), expected);
    EXPECT_FALSE(selections.empty()) << "the handlers moved the selection";
    const std::int32_t kinds[] = {30, 50, 60, 70, 80, 81, 94};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Kind(8 + i), kinds[i]) << i;
    EXPECT_EQ(WSP.nMaterial, 2);
    EXPECT_EQ(WSP.nPress, 2);
    EXPECT_EQ(WSP.nFriction, 2);
    EXPECT_EQ(WSP.nHeatWPCS, 2);
    EXPECT_EQ(WSP.nHeatDIES, 2);
    EXPECT_EQ(WSP.nTypeDIES, 2);
    EXPECT_EQ(WSP.nModel, 2);
    EXPECT_TRUE(recorder.Boxes.empty());

    // The popup's command runs the same pass; other identifiers do nothing.
    WSP_Multi_Command(4023, std::vector<std::int32_t>{1, 3});
    WSP_Multi_Command(WSP_MULTI_COPY, std::vector<std::int32_t>{1, 3});
    EXPECT_EQ(WSP.WSP_List.nList, 17);
    EXPECT_EQ(Name(15), "Copy-S45C");
    EXPECT_EQ(Name(16), "Copy-u=0.1");
}

// Each selected row asked about once, from the top of the list down, each at the row it has moved up
// to; No keeps a row, Cancel ends the pass and keeps the row asked about and the rows below it.
TEST_F(MultiRows, DeleteAsksEachRowOnceFromTheTopDown) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> selected;
        std::vector<int> answers;
        std::vector<std::string> asked;
        std::vector<std::string> left;
        std::int32_t deleted;
        std::int32_t last_row; // the last row handed on
    };
    const Case cases[] = {
        {"Yes, No, Yes",
         {1, 3, 6},
         {IDYES, IDNO, IDYES},
         {"S45C", "u=0.1", "Sliding1"},
         {"Billet", "Crank-A", "u=0.1", "HeatWPCS1", "HeatDIES1", "stray"},
         2,
         5},
        {"Cancel at the second",
         {0, 4, 5},
         {IDYES, IDCANCEL},
         {"Billet", "HeatWPCS1"},
         {"S45C", "Crank-A", "u=0.1", "HeatWPCS1", "HeatDIES1", "Sliding1", "stray"},
         1,
         3},
        {"rows no popup serves are not asked about",
         {2, 7, 12},
         {IDYES},
         {"Crank-A"},
         {"Billet", "S45C", "u=0.1", "HeatWPCS1", "HeatDIES1", "Sliding1", "stray"},
         1,
         2},
        {"every kind",
         {0, 1, 2, 3, 4, 5, 6},
         std::vector<int>(7, IDYES),
         {"Billet", "S45C", "Crank-A", "u=0.1", "HeatWPCS1", "HeatDIES1", "Sliding1"},
         {"stray"},
         7,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons(c.answers);
        std::int32_t row = -1;
        EXPECT_EQ(WSP_Delete_Selected(c.selected, row), c.deleted);
        std::vector<std::string> asked;
        for (const auto& box : recorder.Boxes) {
            const std::string& t = box.Text;
            const std::size_t open = t.find('\''), close = t.rfind('\'');
            ASSERT_NE(open, close) << t;
            asked.push_back(t.substr(open + 1, close - open - 1));
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(Names(), c.left);
        EXPECT_EQ(row, c.last_row);
    }
}

// A deleted row moves the selected rows below it up: each is still asked about by its own name, and
// the rows kept show the records they showed before.
TEST_F(MultiRows, RowsMovedUpByADeleteKeepTheirRecords) {
    // Three more materials: rows 8, 9, 10 on records 2, 3, 4.
    for (const char* name : {"M2", "M3", "M4"}) {
        WSP_Resize_Material(WSP.Material, WSP.nMaterial, WSP.nMaterial + 1);
        WSP.Material(WSP.nMaterial).YoungsModulus = 1000.0 * WSP.nMaterial;
        Add_Row(50, WSP.nMaterial, name, "Cold");
    }
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES, IDNO, IDYES});
    WSP_Multi_Command(WSP_MULTI_DELETE, std::vector<std::int32_t>{1, 8, 10});
    ASSERT_EQ(recorder.Boxes.size(), 3u);
    EXPECT_NE(recorder.Boxes[0].Text.find("'S45C'"), std::string::npos);
    EXPECT_NE(recorder.Boxes[1].Text.find("'M2'"), std::string::npos);
    EXPECT_NE(recorder.Boxes[2].Text.find("'M4'"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Billet", "Crank-A", "u=0.1", "HeatWPCS1", "HeatDIES1",
                                                 "Sliding1", "stray", "M2", "M3"}));
    ASSERT_EQ(WSP.nMaterial, 2);
    EXPECT_EQ(WSP.Material(Index(7)).YoungsModulus, 2000.0);
    EXPECT_EQ(WSP.Material(Index(8)).YoungsModulus, 3000.0);
}

} // namespace
