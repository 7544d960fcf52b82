#include "model/workspace/die_heat_list_commands.h"

#include "base/vector.h"
#include "model/conditions/condition_record_copies.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/project_tree_view.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/workspace_row_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using workspace_row_fixture::Rows;

// Each unset value takes its default on its own: a coefficient below the tolerance (zero and negative
// included), a temperature below it only beside such a coefficient, since 0 C and below are real die
// temperatures.
TEST(HeatDIES_Defaults, FillsEachUnsetValueOnItsOwn) {
    struct Case {
        double temp, coefficient;
        double expected_temp, expected_coefficient;
    };
    const double below = std::nextafter(EPS_R8, 0.0);
    const Case cases[] = {
        {0.0, 0.0, 150.0, 0.03},        {-20.0, 0.05, -20.0, 0.05},    {200.0, 1e-14, 200.0, 0.03},
        {below, EPS_R8, below, EPS_R8}, {EPS_R8, below, EPS_R8, 0.03}, {1000.0, 0.5, 1000.0, 0.5},
        {-20.0, -1.0, 150.0, 0.03},     {0.0, 0.03, 0.0, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temp);
        HeatDIES h;
        h.InitialTemp = c.temp;
        h.ContactCoefficient = c.coefficient;
        h.Name.Set("Die-A");
        h.Unit = 1;
        HeatDIES_Defaults(h);
        EXPECT_EQ(h.InitialTemp, c.expected_temp);
        EXPECT_EQ(h.ContactCoefficient, c.expected_coefficient);
        EXPECT_EQ(h.Name.View(), "Die-A");
        EXPECT_EQ(h.Unit, 1);
    }
}

// A workspace with two die heat rows around a material row and a project of as many stages as a test
// inserts; the list view's acts are recorded.
class DieHeatingRows : public Rows {
protected:
    void SetUp() override {
        Rows::SetUp();
        die_a = Add_Heat("Die-A", 250.0, 0.02, "Temperature", "HeatDIES");
        Add_Row(50, 1, "SCM435", "Cold");
        unset = Add_Heat("Heat", 0.0, 0.0, "Die", "Heat");
    }
    void TearDown() override {
        Set_WSP_HeatDIES_Dialog_Hook(nullptr);
        WSP_Set_HeatDIES_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_HeatDIES_Writer(nullptr);
        Rows::TearDown();
    }

    // A die heat row with its record in unit system 1.
    static std::int32_t Add_Heat(const std::string& name, double temp, double coefficient,
                                 const std::string& note, const std::string& type) {
        WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, WSP.nHeatDIES + 1);
        HeatDIES& h = WSP.HeatDIES(WSP.nHeatDIES);
        h.Name.Set(name);
        h.HeatDIESModel = 1;
        h.Unit = 1;
        h.InitialTemp = temp;
        h.ContactCoefficient = coefficient;
        const std::int32_t row = Add_Row(81, WSP.nHeatDIES, name, note);
        WSP.WSP_List.Type(row + 1).Set(type);
        return row;
    }

    std::int32_t die_a = 0, unset = 0;
};

// Positions, identifiers and texts by language; nothing is ever greyed.
TEST_F(DieHeatingRows, PopupTableInEveryLanguage) {
    std::vector<int> positions;
    std::vector<std::int32_t> commands;
    for (const WSP_HeatDIES_Popup_Entry& e : WSP_HeatDIES_Popup_Entries()) {
        positions.push_back(e.Position);
        commands.push_back(e.Command);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6, 7, 8, 10}));
    EXPECT_EQ(commands, (std::vector<std::int32_t>{4401, 4402, 4403, 4404, 4405, 4406, 4407, 4410}));
    struct Case {
        int language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0,
         {"&Rename", "&Copy", "Dele&te", "To &Library", "To Upper && Lower &Dies", "To &Upper Dies",
          "To &Lower Dies", "&Properties"}},
        {2,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "保存到库(&L)", "施加到上/下模(&D)", "施加到上模(&U)",
          "施加到下模(&L)", "类型(&P)"}},
        {3,
         {"重命名(&R)", "複製(&C)", "删除(&T)", "保存到庫(&L)", "施加到上/下模(&D)", "施加到上模(&U)",
          "施加到下模(&L)", "類型(&P)"}},
        {4,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "ライブラリに保存(&L)", "金型（すべて）に適用(&D)",
          "上型に適用(&U)", "下型に適用(&L)", "タイプ(&P)"}},
        {5,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "라이브러리에 저장(&L)", "전체금형에 복사(&D)",
          "상부금형에 복사(&U)", "하부금형에 복사(&L)", "속성(&P)"}},
        {1,
         {"&Rename", "&Copy", "Dele&te", "To &Library", "To Upper && Lower &Dies", "To &Upper Dies",
          "To &Lower Dies", "&Properties"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        std::vector<std::string> texts;
        for (const WSP_HeatDIES_Popup_Entry& e : WSP_HeatDIES_Popup_Entries())
            texts.emplace_back(WSP_HeatDIES_Popup_Text(e));
        EXPECT_EQ(texts, c.texts);
    }
}

// Only the die heat identifiers act (4408 and 4409 are none), and only on die heat rows.
TEST_F(DieHeatingRows, CommandsActOnlyOnTheirOwnRows) {
    Scoped_Hook_Recorder recorder;
    std::int32_t answer = -5;
    std::int32_t row = die_a;
    for (std::int32_t id : {4400, 4408, 4409, 4411, 4052}) WSP_HeatDIES_Copy_Delete(row, id, &answer);
    for (std::int32_t other : {1, 3, -1}) {
        row = other;
        for (std::int32_t id = 4401; id <= 4410; ++id) WSP_HeatDIES_Copy_Delete(row, id, &answer);
    }
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(answer, -5);
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(WSP.nHeatDIES, 2);

    // A die heat row whose Index names no record: its commands touch no record.
    const std::int32_t stale = Add_Row(81, 0, "stale", "Die");
    Set_WSP_HeatDIES_Dialog_Hook([](HeatDIES&) {
        ADD_FAILURE() << "no dialog for a row without a record";
        return 1;
    });
    WSP_Set_HeatDIES_To_Library_Dialog_Hook([] { ADD_FAILURE() << "no file for a row without a record"; });
    for (std::int32_t id : {4402, 4404, 4410}) {
        row = stale;
        WSP_HeatDIES_Copy_Delete(row, id, &answer);
    }
    EXPECT_EQ(WSP.WSP_List.nList, 4);
    EXPECT_EQ(WSP.nHeatDIES, 2);
    EXPECT_TRUE(recorder.Boxes.empty());

    row = unset;
    WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{unset}));
}

// Copying Die-A gives a last row Copy-Die-A, selected alone, with the row's kind, note and type and a
// new record at the end of the array with the same model, unit and values.
TEST_F(DieHeatingRows, CopyAppendsASelectedNamedRow) {
    for (const std::int32_t source : {die_a, unset}) {
        SCOPED_TRACE(source);
        const int rows = WSP.WSP_List.nList, records = WSP.nHeatDIES;
        selections.clear();
        std::int32_t row = source;
        WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_COPY);
        ASSERT_EQ(WSP.WSP_List.nList, rows + 1);
        EXPECT_EQ(row, rows);
        EXPECT_EQ(Name(row), "Copy-" + Name(source));
        EXPECT_EQ(Kind(row), 81);
        EXPECT_EQ(Note(row), Note(source));
        EXPECT_EQ(Type(row), Type(source));
        ASSERT_EQ(WSP.nHeatDIES, records + 1);
        EXPECT_EQ(Index(row), records + 1);
        const HeatDIES& from = WSP.HeatDIES(Index(source));
        const HeatDIES& to = WSP.HeatDIES(records + 1);
        EXPECT_EQ(to.Name.View(), "Copy-" + Name(source));
        EXPECT_EQ(to.FromLibrary, 1);
        EXPECT_EQ(to.HeatDIESModel, from.HeatDIESModel);
        EXPECT_EQ(to.Unit, from.Unit);
        EXPECT_EQ(to.InitialTemp, from.InitialTemp); // unset values stay unset
        EXPECT_EQ(to.ContactCoefficient, from.ContactCoefficient);
        EXPECT_EQ(selections, (std::vector<std::int32_t>{-1, rows}));
    }
    // The name is cut within the field.
    WSP.WSP_List.Name(die_a + 1).Set(std::string(80, 'd'));
    std::int32_t row = die_a;
    WSP_HeatDIES_Copy_Row(row);
    EXPECT_EQ(Name(row), "Copy-" + std::string(75, 'd'));
}

// The library copy takes unit 2 with its numbers unchanged; the workspace record keeps unit 1; cancel
// writes nothing; without a writer the user is told it is not available.
TEST_F(DieHeatingRows, ToLibraryTakesTheUnitByteOnly) {
    Library_Folder[5].Set("/lib/heatdies/");
    WSP.WSP_List.Name(unset + 1).Set("/");
    std::vector<std::string> proposals, written;
    bool cancel = true;
    WSP_Set_HeatDIES_To_Library_Dialog_Hook([&] {
        EXPECT_EQ(File_Names.File_Kind, 5);
        proposals.push_back(File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][5]));
        if (cancel) File_Names.File_Kind = 0;
    });
    WSP_Set_Library_HeatDIES_Writer([&](const std::string& path) {
        written.push_back(path);
        EXPECT_EQ(LIB.HeatDIES.Unit, 2);
        EXPECT_EQ(LIB.HeatDIES.InitialTemp, WSP.HeatDIES(1).InitialTemp);
        EXPECT_EQ(LIB.HeatDIES.ContactCoefficient, WSP.HeatDIES(1).ContactCoefficient);
    });
    LIB.HeatDIES.Unit = 0;
    std::int32_t row = die_a;
    WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_TO_LIBRARY);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(LIB.HeatDIES.Unit, 0);

    cancel = false;
    WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_TO_LIBRARY);
    EXPECT_EQ(written, (std::vector<std::string>{"/lib/heatdies/Die-A"}));
    EXPECT_EQ(LIB.HeatDIES.Unit, 2);
    EXPECT_EQ(LIB.HeatDIES.InitialTemp, 250.0);
    EXPECT_EQ(WSP.HeatDIES(1).Unit, 1);

    WSP_Set_Library_HeatDIES_Writer(nullptr);
    Scoped_Hook_Recorder recorder;
    WSP_HeatDIES_To_Library(unset);
    EXPECT_EQ(proposals.back(), "/lib/heatdies/HeatDIES"); // a name that leaves no file name
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
}

// To Upper && Lower Dies gives the upper-die groups first, then the lower-die groups, one item each;
// a second row replaces the items; the workpieces get nothing; no group, nothing at all.
TEST_F(DieHeatingRows, ApplyReachesTheDieGroupsUpperFirst) {
    EXPECT_EQ(WSP_HeatDIES_To_Upper_Dies(die_a), 0);
    EXPECT_EQ(rebuilt, 0);
    Insert_Stage();
    Insert_Stage();
    using Groups = std::vector<std::vector<std::string>>;
    selected.clear();
    std::int32_t row = die_a;
    WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_TO_DIES);
    EXPECT_EQ(Children(12, 81, 81), (Groups{{"Die-A"}, {"Die-A"}}));
    EXPECT_EQ(Children(14, 81, 81), (Groups{{"Die-A"}, {"Die-A"}}));
    EXPECT_EQ(Children(10, 81, 81), (Groups{{}, {}}));
    ASSERT_EQ(selected.size(), 4u);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(t.Kind(t.Parent_ID(selected[static_cast<std::size_t>(k)]) + 1), k < 2 ? 12 : 14) << k;
    ASSERT_EQ(PRJ.nHeatDIES, 4);
    EXPECT_EQ(PRJ.HeatDIES(4).InitialTemp, 250.0);

    row = unset;
    WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_TO_LOWER_DIES);
    EXPECT_EQ(Children(14, 81, 81), (Groups{{"Heat"}, {"Heat"}}));
    EXPECT_EQ(Children(12, 81, 81), (Groups{{"Die-A"}, {"Die-A"}}));
    EXPECT_EQ(PRJ.nHeatDIES, 4);
    WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_TO_UPPER_DIES);
    EXPECT_EQ(Children(12, 81, 81), (Groups{{"Heat"}, {"Heat"}}));
    // The project holds copies.
    WSP.HeatDIES(1).InitialTemp = 1.0;
    int kept = 0;
    for (int i = 1; i <= 4; ++i) kept += PRJ.HeatDIES(i).InitialTemp == 0.0 ? 1 : 0;
    EXPECT_EQ(kept, 4);
    Expect_Invariant();
}

// The dialog shows the unset values filled; Cancel keeps the record unset, OK stores what was shown
// and edited; the row's texts never change; the row is selected again when the dialog has closed.
TEST_F(DieHeatingRows, PropertiesShowDefaultsAndCommitOnlyOnOk) {
    {
        Scoped_Hook_Recorder recorder;
        WSP_HeatDIES_Properties(unset);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
        EXPECT_EQ(WSP.HeatDIES(2).InitialTemp, 0.0);
    }
    for (const int ok : {0, 1}) {
        SCOPED_TRACE(ok);
        selections.clear();
        std::vector<double> shown;
        Set_WSP_HeatDIES_Dialog_Hook([&](HeatDIES& work) {
            shown = {work.InitialTemp, work.ContactCoefficient};
            EXPECT_EQ(WSP.SelRow, unset + 1);
            work.InitialTemp += 50.0;
            return ok;
        });
        std::int32_t row = unset;
        WSP_HeatDIES_Copy_Delete(row, WSP_HEATDIES_PROPERTIES);
        EXPECT_EQ(shown, (std::vector<double>{150.0, 0.03}));
        EXPECT_EQ(WSP.HeatDIES(2).InitialTemp, ok ? 200.0 : 0.0);
        EXPECT_EQ(WSP.HeatDIES(2).ContactCoefficient, ok ? 0.03 : 0.0);
        EXPECT_EQ(WSP.HeatDIES(2).Unit, 1);
        EXPECT_EQ(selections, (std::vector<std::int32_t>{unset}));
        EXPECT_EQ(Name(unset), "Heat");
        EXPECT_EQ(Note(unset), "Die");
        EXPECT_EQ(Type(unset), "Heat");
    }
    EXPECT_EQ(WSP.HeatDIES(1).InitialTemp, 250.0); // the other row's record is not touched
}

} // namespace
