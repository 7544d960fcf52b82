// The workspace's die-type rows: their texts composed from the die-type record, and the commands of
// their popup (copy, delete, to library, apply to the dies, properties).
#include "model/workspace/die_type_list_commands.h"

#include "model/conditions/die_type_row_texts.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/workspace_row_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using workspace_row_fixture::Rows;

// A die type of `type` with every value set, so that what a copy leaves out shows.
TypeDIES Make_Type(int type, const std::string& name = "", int unit = 1) {
    TypeDIES d;
    TypeDIES_Clear(d);
    d.TypeDIESModel = static_cast<std::int8_t>(type);
    d.Unit = static_cast<std::uint8_t>(unit);
    for (int k = 0; k < 10; ++k) {
        d.SpringData[k] = 100.0 * (k + 1) + 0.5;
        d.ContactData[k] = 10.0 * (k + 1) + 0.25;
    }
    for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) {
        d.ForceTable[r][0] = 0.5 * (r + 1);
        d.ForceTable[r][1] = 1000.0 * (r + 1);
    }
    d.nRow = 4;
    if (!name.empty()) {
        d.Name.Set(name);
        d.FromLibrary = 1;
    }
    return d;
}

// Every field alike (the record's padding aside).
bool Die_Type_Rows_Same(const TypeDIES& a, const TypeDIES& b) {
    return a.Name == b.Name && a.FromLibrary == b.FromLibrary && a.TypeDIESModel == b.TypeDIESModel &&
           a.Unit == b.Unit && std::memcmp(a.SpringData, b.SpringData, sizeof a.SpringData) == 0 &&
           std::memcmp(a.ForceTable, b.ForceTable, sizeof a.ForceTable) == 0 &&
           std::memcmp(a.ContactData, b.ContactData, sizeof a.ContactData) == 0 && a.nRow == b.nRow;
}

// A workspace of two die-type rows around a press row, and a project of as many stages as a test
// inserts.
class DieTypeRows : public Rows {
protected:
    void SetUp() override {
        Rows::SetUp();
        spring = Add_Type(Make_Type(1, "Spring-A"));
        WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
        press = Add_Row(63, 1, "Hammer", "Hammer Die");
        binder = Add_Type(Make_Type(7));
    }
    void TearDown() override {
        Set_WSP_TypeDIES_Dialog_Hook(nullptr);
        WSP_Set_TypeDIES_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_TypeDIES_Writer(nullptr);
        Rows::TearDown();
    }

    // A die-type row whose texts follow its record, as the new-record commands make them.
    static std::int32_t Add_Type(const TypeDIES& d) {
        WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, WSP.nTypeDIES + 1);
        WSP.TypeDIES(WSP.nTypeDIES) = d;
        const std::int32_t row = Add_Row(90, WSP.nTypeDIES, "", "");
        TypeDIES_Item_Texts(d, row);
        return row;
    }

    std::int32_t spring = 0, press = 0, binder = 0;
};

// Name, kind, note and type of every die type, composed from the values or the running number; a
// named record shows its own 80-character name as it stands.
TEST_F(DieTypeRows, RowTextsFollowTheDieType) {
    struct Case {
        int type;
        double k, f;
        const char* name;
        std::int32_t kind;
        const char* note;
    };
    // Rows above the row relabelled: a spring, a press and a binder vs. time.
    const Case cases[] = {
        {1, 1500.0, 9.0, "k=1500", 90, "with Spring"},
        {1, 2.123456, 9.0, "k=2.12346", 90, "with Spring"},
        {2, 0, 0, "Back-Pressure1", 91, "with Back-Pressure vs. Time"},
        {3, 0, 0, "Back-Pressure1", 92, "with Back-Pressure vs. Distance"},
        {4, 7.0, -3.0, "F=-3", 93, "with Force Limit"},
        {5, 0, 0, "Sliding1", 94, "Sliding"},
        {6, 0, 0, "Sticking1", 95, "Sticking"},
        {7, 0, 0, "Binder2", 96, "Binder vs. Time"},
        {8, 0, 0, "Binder2", 97, "Binder vs. Distance"},
    };
    const std::int32_t row = Add_Type(Make_Type(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeDIES d = Make_Type(c.type);
        d.SpringData[0] = c.k;
        d.SpringData[1] = c.f;
        TypeDIES_Item_Texts(d, row);
        EXPECT_EQ(Name(row), c.name);
        EXPECT_EQ(Kind(row), c.kind);
        EXPECT_EQ(Note(row), c.note);
        EXPECT_EQ(Type(row), "Die");
        EXPECT_EQ(Index(row), 3);
    }
    TypeDIES named = Make_Type(8, std::string(79, 'n') + "N");
    TypeDIES_Item_Texts(named, row);
    EXPECT_EQ(std::memcmp(WSP.WSP_List.Name(row + 1).C, named.Name.C, 80), 0);
    EXPECT_EQ(Kind(row), 97);
}

TEST_F(DieTypeRows, CommandsRunOnlyOnDieTypeRows) {
    const std::int32_t rows = WSP.WSP_List.nList;
    for (std::int32_t command : {4081, 4082, 4083, 4084, 4085, 4086, 4087, 4088, 4089, 4090}) {
        std::int32_t row = press;
        std::int32_t answer = -1;
        WSP_TypeDIES_Command(row, command, &answer);
        EXPECT_EQ(row, press) << command;
        EXPECT_EQ(answer, -1) << command;
    }
    std::int32_t row = spring;
    for (std::int32_t command : {4080, 4088, 4089, 4091}) WSP_TypeDIES_Command(row, command);
    EXPECT_EQ(WSP.WSP_List.nList, rows);
    EXPECT_EQ(WSP.nTypeDIES, 2);
    EXPECT_TRUE(edited.empty());
    WSP_TypeDIES_Command(row, WSP_TYPEDIES_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{spring}));
}

// The copy is a new last row named after the row, with its kind, note and type; its record equals the
// source record in every value, the name flag 1 and the name aside.
TEST_F(DieTypeRows, CopyAppendsANamedRowWithEveryValue) {
    std::int32_t row = spring;
    WSP_TypeDIES_Command(row, WSP_TYPEDIES_COPY);
    ASSERT_EQ(row, 3);
    EXPECT_EQ(Name(3), "Copy-Spring-A");
    EXPECT_EQ(Kind(3), 90);
    EXPECT_EQ(Index(3), 3);
    EXPECT_EQ(Note(3), "with Spring");
    EXPECT_EQ(Type(3), "Die");
    EXPECT_EQ(pane_shown, 1) << "the pane is shown before the row";
    EXPECT_EQ(selections.back(), 3);
    TypeDIES expected = WSP.TypeDIES(1);
    expected.Name.Set("Copy-Spring-A");
    EXPECT_TRUE(Die_Type_Rows_Same(WSP.TypeDIES(3), expected));
    EXPECT_TRUE(Die_Type_Rows_Same(WSP_TypeDIES_Work, WSP.TypeDIES(1)));

    WSP_TypeDIES_Copy(row);
    EXPECT_EQ(Name(4), "Copy-Copy-Spring-A");

    // A row named after its values: the copy keeps that name, flagged as its own.
    row = binder;
    WSP_TypeDIES_Copy(row);
    EXPECT_EQ(Name(row), "Copy-Binder1");
    EXPECT_EQ(WSP.TypeDIES(WSP.nTypeDIES).FromLibrary, 1);
    EXPECT_EQ(WSP.TypeDIES(WSP.nTypeDIES).Name.View(), "Copy-Binder1");
    EXPECT_EQ(WSP.TypeDIES(WSP.nTypeDIES).ContactData[9], WSP.TypeDIES(2).ContactData[9]);

    // A long name is cut to the field, at a character boundary.
    WSP.WSP_List.Name(spring + 1).Set(std::string(74, 'a') + "가나");
    row = spring;
    WSP_TypeDIES_Copy(row);
    EXPECT_EQ(Name(row), "Copy-" + std::string(74, 'a'));
    EXPECT_EQ(WSP.nTypeDIES, 6);
}

// The proposal is the row's name made a plain file name in the die-type folder; the file gets the
// forces in N (unit 2) while the row's record keeps its kgf; cancel writes nothing.
TEST_F(DieTypeRows, ToLibraryWritesAUnitTwoCopy) {
    Library_Folder[6].Set("/lib/Library_TypeDIES/");
    WSP.WSP_List.Name(spring + 1).Set("../Spring/A");
    std::vector<std::string> proposals, written;
    std::vector<TypeDIES> records;
    bool cancel = true;
    WSP_Set_TypeDIES_To_Library_Dialog_Hook([&] {
        EXPECT_EQ(File_Names.File_Kind, 6);
        const File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_LIBRARY][6];
        EXPECT_EQ(e.Flag, 1);
        proposals.push_back(File_Name_Entry_Path(e));
        if (cancel) File_Names.File_Kind = 0;
    });
    WSP_Set_Library_TypeDIES_Writer([&](const std::string& path) {
        written.push_back(path);
        records.push_back(LIB.TypeDIES);
    });
    const TypeDIES before = WSP.TypeDIES(1);
    WSP_TypeDIES_Work = Make_Type(3);
    const TypeDIES work = WSP_TypeDIES_Work;
    std::int32_t row = spring;
    WSP_TypeDIES_Command(row, WSP_TYPEDIES_TO_LIBRARY);
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(Die_Type_Rows_Same(WSP_TypeDIES_Work, work));

    cancel = false;
    WSP_TypeDIES_Command(row, WSP_TYPEDIES_TO_LIBRARY);
    WSP_TypeDIES_To_Library(binder);
    EXPECT_EQ(proposals,
              (std::vector<std::string>{"/lib/Library_TypeDIES/SpringA", "/lib/Library_TypeDIES/SpringA",
                                        "/lib/Library_TypeDIES/Binder1"}));
    EXPECT_EQ(written,
              (std::vector<std::string>{"/lib/Library_TypeDIES/SpringA", "/lib/Library_TypeDIES/Binder1"}));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Unit, 2);
    EXPECT_DOUBLE_EQ(records[0].SpringData[0], 100.5 * 9.80665);
    EXPECT_DOUBLE_EQ(records[0].SpringData[1], 200.5 * 9.80665);
    EXPECT_EQ(records[0].SpringData[2], 300.5);
    EXPECT_EQ(records[0].Name.View(), "Spring-A");
    EXPECT_EQ(records[1].Unit, 2);
    EXPECT_DOUBLE_EQ(records[1].ContactData[4], 50.25 * 9.80665);
    EXPECT_DOUBLE_EQ(records[1].ForceTable[3][1], 4000.0 * 9.80665);
    EXPECT_EQ(records[1].ForceTable[4][1], 5000.0) << "only the rows in use are forces";
    EXPECT_TRUE(Die_Type_Rows_Same(WSP.TypeDIES(1), before));
    EXPECT_EQ(Name(spring), "../Spring/A") << "the row keeps its texts";

    // Without a writer the user is told it is not available.
    WSP_Set_Library_TypeDIES_Writer(nullptr);
    Scoped_Hook_Recorder recorder;
    WSP_TypeDIES_To_Library(spring);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
}

// Each side's groups get one die-type item with the row's name and kind; upper dies first for 4085;
// a second die type replaces the first; without groups nothing happens.
TEST_F(DieTypeRows, ToDiesGivesEachGroupOneDieType) {
    std::int32_t row = spring;
    WSP_TypeDIES_Command(row, WSP_TYPEDIES_TO_UPPER_DIES);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(PRJ.nTypeDIES, 0);

    Insert_Stage();
    Insert_Stage();
    using Groups = std::vector<std::vector<std::string>>;
    EXPECT_EQ(WSP_TypeDIES_To_Upper_Dies(spring), 2);
    EXPECT_EQ(Children(12, 90, 97), (Groups{{"Spring-A"}, {"Spring-A"}}));
    EXPECT_EQ(Children(14, 90, 97), (Groups{{}, {}}));
    ASSERT_EQ(PRJ.nTypeDIES, 2);
    EXPECT_TRUE(Die_Type_Rows_Same(PRJ.TypeDIES(1), WSP.TypeDIES(1)));

    selected.clear();
    row = binder;
    WSP_TypeDIES_Command(row, WSP_TYPEDIES_TO_DIES);
    EXPECT_EQ(Children(12, 90, 97), (Groups{{"Binder1"}, {"Binder1"}}));
    EXPECT_EQ(Children(14, 90, 97), (Groups{{"Binder1"}, {"Binder1"}}));
    ASSERT_EQ(PRJ.nTypeDIES, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Die_Type_Rows_Same(PRJ.TypeDIES(i), WSP.TypeDIES(2))) << i;
    ASSERT_EQ(selected.size(), 4u);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int k = 0; k < 4; ++k) {
        const std::int32_t parent = t.Parent_ID(selected[static_cast<std::size_t>(k)]) + 1;
        EXPECT_EQ(t.Kind(parent), k < 2 ? 12 : 14) << k;
    }
    Expect_Invariant();
}

// The dialog edits a copy and the row is remembered; OK commits and relabels, cancel and a missing
// dialog change nothing.
TEST_F(DieTypeRows, PropertiesCommitOnlyOnOk) {
    // A spring named after its value.
    const std::int32_t row = Add_Type(Make_Type(1));
    ASSERT_EQ(Name(row), "k=100.5");
    std::vector<std::int32_t> remembered;
    int answer = 0;
    Set_WSP_TypeDIES_Dialog_Hook([&](TypeDIES& work) {
        remembered.push_back(WSP.SelRow);
        EXPECT_EQ(&work, &WSP_TypeDIES_Work);
        work.SpringData[0] = 2500.0;
        return answer;
    });
    const TypeDIES before = WSP.TypeDIES(3);
    std::int32_t r = row;
    WSP_TypeDIES_Command(r, WSP_TYPEDIES_PROPERTIES);
    EXPECT_EQ(remembered, (std::vector<std::int32_t>{row + 1}));
    EXPECT_TRUE(Die_Type_Rows_Same(WSP.TypeDIES(3), before));
    EXPECT_EQ(Name(row), "k=100.5");
    EXPECT_EQ(selections.back(), row) << "the row is selected again";
    EXPECT_EQ(WSP.SelRow, 0);

    answer = 1;
    Open_Dialog_TypeDIES_WSP(row);
    EXPECT_EQ(WSP.TypeDIES(3).SpringData[0], 2500.0);
    EXPECT_EQ(Name(row), "k=2500");
    EXPECT_EQ(Kind(row), 90);

    // A named die type keeps its name; a missing dialog says so and changes nothing.
    Open_Dialog_TypeDIES_WSP(spring);
    EXPECT_EQ(Name(spring), "Spring-A");
    Set_WSP_TypeDIES_Dialog_Hook(nullptr);
    Scoped_Hook_Recorder recorder;
    const TypeDIES kept = WSP.TypeDIES(3);
    Open_Dialog_TypeDIES_WSP(row);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("The die type dialog"), std::string::npos);
    EXPECT_TRUE(Die_Type_Rows_Same(WSP.TypeDIES(3), kept));
}

} // namespace
