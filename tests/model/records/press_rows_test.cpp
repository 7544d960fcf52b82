// The workspace's press rows: their texts composed from the press record, and the commands of their
// popup (copy, delete, to library, apply to the dies, properties).
#include "model/workspace/press_list_commands.h"

#include "model/conditions/condition_item_labels.h"
#include "model/conditions/press_row_texts.h"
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

#include <string>
#include <vector>

namespace {

using workspace_row_fixture::Rows;

// One row of a motion table: w, then the velocity x, y, z (the first value is not shown).
struct Motion_Row {
    double W, X, Y, Z;
};

Press Make_Press(int type, const std::vector<Motion_Row>& rows, const std::string& name = "") {
    Press p;
    p.PressModel = static_cast<std::int8_t>(type);
    p.nRow = static_cast<std::int32_t>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double* v = p.PressTable + 5 * r;
        v[0] = 99.0;
        v[1] = rows[r].W;
        v[2] = rows[r].X;
        v[3] = rows[r].Y;
        v[4] = rows[r].Z;
    }
    if (!name.empty()) {
        p.Name.Set(name);
        p.FromLibrary = 1;
    }
    return p;
}

// A workspace of two press rows around a friction row, and a project of as many stages as a test
// inserts. The list view's acts are recorded.
class PressRows : public Rows {
protected:
    void SetUp() override {
        Rows::SetUp();
        press1 = Add_Press(Make_Press(1, {{0, 0, 0, -10}}));
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        friction = Add_Row(70, 1, "u=0.1", "Coulomb");
        press2 = Add_Press(Make_Press(-2, {{0, 0, 0, -1}, {0, 0, 0, -2}, {0.5, 0, 0, -3}}));
    }
    void TearDown() override {
        Set_Press_Type_Page_WSP_Hook(nullptr);
        Set_Press_To_Library_Dialog_Hook(nullptr);
        Set_Library_Press_Writer(nullptr);
        Rows::TearDown();
    }

    // A press row whose texts follow its record, as the new-press commands make them.
    static std::int32_t Add_Press(const Press& p) {
        WSP_Resize_Press(WSP.Press, WSP.nPress, WSP.nPress + 1);
        WSP.Press(WSP.nPress) = p;
        const std::int32_t row = Add_Row(60, WSP.nPress, "", "");
        WSP_Press_Work = p;
        WSP_Press_Row_Text(row);
        return row;
    }

    // The press items under every group of kinds group_first and group_first + 1, group by group in
    // table order, as label and kind.
    static std::vector<std::vector<std::pair<std::string, std::int32_t>>> Presses(std::int32_t group_first) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        std::vector<std::vector<std::pair<std::string, std::int32_t>>> groups;
        for (int g = 1; g <= t.nItem; ++g) {
            if (t.Kind(g) != group_first && t.Kind(g) != group_first + 1) continue;
            groups.emplace_back();
            for (int i = 1; i <= t.nItem; ++i)
                if (t.Parent_ID(i) == g - 1 && t.Kind(i) >= 60 && t.Kind(i) <= 65)
                    groups.back().emplace_back(Label(i), t.Kind(i));
        }
        return groups;
    }

    std::int32_t press1 = 0, friction = 0, press2 = 0;
};

// Name, kind, note and type by the motion; the project item's label and kind are the same.
TEST_F(PressRows, RowTextsFollowTheMotion) {
    struct Case {
        Press press;
        std::string name;
        std::int32_t kind;
        std::string note;
    };
    const std::string long_name = std::string(79, 'n') + "N";
    const Case cases[] = {
        {Make_Press(1, {{0, 0, 0, -10}}), "v=(0, 0, -10)", 60, "Tabular Motion"},
        {Make_Press(1, {{0.5, 0, 0, -10}}), "v=(0, 0, -10), w=0.5", 61, "Tabular Motion"},
        {Make_Press(1, {{-0.002, 2.0, 0.25, 1.234567}}), "v=(2, 0.25, 1.23457), w=-0.002", 61,
         "Tabular Motion"},
        {Make_Press(1, {{0.001, 0.000004, 1.5, -0.5}}), "v=(0, 1.5, -0.5)", 60, "Tabular Motion"},
        {Make_Press(2, {{0, 1, 0, 0}, {0, 2, 0, 0}}), "v=multiple", 60, "Tabular Motion"},
        {Make_Press(1, {}), "v=0", 60, "Tabular Motion"},
        {Make_Press(-2, {}), "v=0", 62, "Periodic Motion"},
        {Make_Press(-2, {{0, 0, 0, -1}, {0, 0, 0, -2}, {0.002, 0, 0, -3}}), "v=multiple, w=multiple", 61,
         "Periodic Motion"},
        {Make_Press(-2, {{0, 0, 0, -1}, {0, 0, 0, -2}, {0.001, 0, 0, -3}}), "v=multiple", 62,
         "Periodic Motion"},
        {Make_Press(-2, {{0, 0, 0, -1}}), "v=(0, 0, -1)", 62, "Periodic Motion"},
        {Make_Press(3, {}), "Hammer", 63, "Hammer Die"},
        {Make_Press(4, {}), "Crank", 64, "Crank Press"},
        {Make_Press(102, {}), "Slave", 65, "Slave"},
        {Make_Press(4, {}, "Line 3 crank"), "Line 3 crank", 64, "Crank Press"},
        {Make_Press(1, {{0.5, 0, 0, -10}}, "Ram"), "Ram", 61, "Tabular Motion"},
        {Make_Press(102, {}, long_name), long_name, 65, "Slave"},
    };
    Insert_Stage();
    WSP_Press_To_Upper_Dies(press1);
    const std::int32_t item = Entry_Of(60);
    ASSERT_NE(item, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WSP_Press_Work = c.press;
        WSP_Press_Row_Text(press2);
        EXPECT_EQ(Name(press2), c.name);
        EXPECT_EQ(Kind(press2), c.kind);
        EXPECT_EQ(Note(press2), c.note);
        EXPECT_EQ(Type(press2), "Press");
        EXPECT_EQ(Index(press2), 2); // the record stays the row's

        // The tree item of the same press reads the same.
        Press_Item_Texts(item - 1, c.press);
        EXPECT_EQ(Label(item), c.name);
        EXPECT_EQ(PRJ.Tree_Item.Kind(item), c.kind);
    }
    // Another motion type keeps the kind and stores the texts composed last.
    WSP_Press_Work = Make_Press(2, {{0, 1, 0, 0}, {0, 2, 0, 0}});
    WSP_Press_Row_Text(press2);
    WSP.WSP_List.Kind(press2 + 1) = 62;
    WSP_Press_Work = Make_Press(7, {});
    WSP_Press_Row_Text(press2);
    EXPECT_EQ(Name(press2), "v=multiple");
    EXPECT_EQ(Kind(press2), 62);
    EXPECT_EQ(Note(press2), "Tabular Motion");
    // A row outside the list changes nothing.
    WSP_Press_Work = Make_Press(3, {});
    WSP_Press_Row_Text(-1);
    WSP_Press_Row_Text(WSP.WSP_List.nList);
    EXPECT_EQ(Name(press1), "v=(0, 0, -10)");
    EXPECT_EQ(Name(friction), "u=0.1");
    EXPECT_EQ(Kind(friction), 70);
}

// Each identifier of the popup runs its command on press rows only; 4078, 4079 and others do nothing.
TEST_F(PressRows, CommandsRunOnlyOnPressRows) {
    Scoped_Hook_Recorder recorder;
    std::int32_t answer = -5;
    std::int32_t row = press1;
    for (std::int32_t id : {4078, 4079, 4070, 4081, 4041, 0}) WSP_Press_Copy_Delete(row, id, &answer);
    for (std::int32_t r : {friction, -1, 7}) {
        row = r;
        for (std::int32_t id : {4071, 4072, 4073, 4074, 4075, 4076, 4077, 4080})
            WSP_Press_Copy_Delete(row, id, &answer);
    }
    // A press row whose Index names no record.
    WSP.WSP_List.Index(press2 + 1) = 3;
    row = press2;
    for (std::int32_t id : {4071, 4072, 4073, 4074, 4080}) WSP_Press_Copy_Delete(row, id, &answer);
    WSP.WSP_List.Index(press2 + 1) = 2;
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(answer, -5);
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(WSP.nPress, 2);

    row = press2;
    WSP_Press_Copy_Delete(row, WSP_PRESS_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{press2}));
}

// A copy is the last row, selected alone, named "Copy-" and the row's name cut within the 80 bytes of
// the field; its record equals the source but for name and flag; it keeps its name when its motion
// changes later.
TEST_F(PressRows, CopyAppendsANamedRow) {
    WSP.Press(2).Hammer_I1 = 6;
    WSP.Press(2).Stroke_Nodes[3] = 17;
    WSP.Press(2).Unit = 2;
    struct Case {
        std::string row_name; // written over the row's name first; empty: keep
        std::string expected;
    };
    const Case cases[] = {
        {"", "Copy-v=multiple, w=multiple"},
        {std::string(80, 'x'), "Copy-" + std::string(75, 'x')},
        {std::string(74, 'y') + "\xEC\x86\x8C", "Copy-" + std::string(74, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        if (!c.row_name.empty()) WSP.WSP_List.Name(press2 + 1).Set(c.row_name);
        const int rows = WSP.WSP_List.nList;
        const int records = WSP.nPress;
        selections.clear();
        std::int32_t row = press2;
        WSP_Press_Copy_Delete(row, WSP_PRESS_COPY);
        ASSERT_EQ(WSP.WSP_List.nList, rows + 1);
        ASSERT_EQ(WSP.nPress, records + 1);
        EXPECT_EQ(row, rows);
        EXPECT_EQ(Name(row), c.expected);
        EXPECT_EQ(Kind(row), 61);
        EXPECT_EQ(Note(row), "Periodic Motion");
        EXPECT_EQ(Type(row), "Press");
        EXPECT_EQ(Index(row), records + 1);
        EXPECT_EQ(selections, (std::vector<std::int32_t>{-1, rows}));
        EXPECT_EQ(WSP.SelRow, 0);
        const Press& from = WSP.Press(2);
        const Press& to = WSP.Press(records + 1);
        EXPECT_EQ(to.Name.View(), c.expected);
        EXPECT_EQ(to.FromLibrary, 1);
        EXPECT_EQ(to.PressModel, -2);
        EXPECT_EQ(to.nRow, 3);
        EXPECT_EQ(to.PressTable[11], 0.5);
        EXPECT_EQ(to.Hammer_I1, 6);
        EXPECT_EQ(to.Stroke_Nodes[3], 17);
        EXPECT_EQ(to.Unit, 2);
        EXPECT_EQ(from.FromLibrary, 0);
        EXPECT_EQ(WSP_Press_Work.PressTable[11], 0.5); // the copy went through the working record
    }

    // The first copy changed into a crank press: the picture follows, the name stays.
    Set_Press_Type_Page_WSP_Hook([](Press& work) {
        work.PressModel = 4;
        return 1;
    });
    std::int32_t copy = 3;
    WSP_Press_Copy_Delete(copy, WSP_PRESS_PROPERTIES);
    EXPECT_EQ(Name(copy), "Copy-v=multiple, w=multiple");
    EXPECT_EQ(Kind(copy), 64);
    EXPECT_EQ(Note(copy), "Crank Press");
}

// The proposal is the row's name made a plain file name in the press folder; cancel writes nothing and
// leaves the working record; the written press is in unit system 2, the row's record keeps its own.
TEST_F(PressRows, ToLibraryWritesAUnitTwoCopy) {
    Library_Folder[3].Set("/lib/press/");
    WSP.WSP_List.Name(press2 + 1).Set("../v=multiple/..");
    WSP.Press(1).Unit = 1;
    std::vector<std::string> proposals, written;
    std::vector<int> models;
    bool cancel = true;
    Set_Press_To_Library_Dialog_Hook([&] {
        const int kind = File_Names.File_Kind;
        proposals.push_back(File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind]));
        if (cancel) File_Names.File_Kind = 0;
    });
    Set_Library_Press_Writer([&](const std::string& path) {
        written.push_back(path);
        EXPECT_EQ(LIB.Press.Unit, 2);
        models.push_back(LIB.Press.PressModel);
    });
    WSP_Press_Work = Make_Press(3, {});
    std::int32_t row = press1;
    WSP_Press_Copy_Delete(row, WSP_PRESS_TO_LIBRARY);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(WSP_Press_Work.PressModel, 3);

    cancel = false;
    WSP_Press_Copy_Delete(row, WSP_PRESS_TO_LIBRARY);
    WSP_Press_To_Library(press2);
    EXPECT_EQ(proposals, (std::vector<std::string>{"/lib/press/v=(0, 0, -10)", "/lib/press/v=(0, 0, -10)",
                                                   "/lib/press/v=multiple"}));
    EXPECT_EQ(written, (std::vector<std::string>{"/lib/press/v=(0, 0, -10)", "/lib/press/v=multiple"}));
    EXPECT_EQ(models, (std::vector<int>{1, -2}));
    EXPECT_EQ(WSP.Press(1).Unit, 1);

    // Without a writer the user is told it is not available.
    Set_Library_Press_Writer(nullptr);
    Scoped_Hook_Recorder recorder;
    WSP_Press_To_Library(press1);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
}

// Each side's groups get one press item with the row's name and kind; upper dies first for 4075; a
// second press replaces the first; without groups nothing happens.
TEST_F(PressRows, ToDiesGivesEachGroupOnePress) {
    EXPECT_EQ(WSP_Press_To_Upper_Dies(press1), 0);
    EXPECT_EQ(WSP_Press_To_Lower_Dies(press1), 0);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(PRJ.nPress, 0);

    Insert_Stage();
    Insert_Stage();
    using Groups = std::vector<std::vector<std::pair<std::string, std::int32_t>>>;
    std::int32_t row = press1;
    WSP_Press_Copy_Delete(row, WSP_PRESS_TO_UPPER_DIES);
    EXPECT_EQ(Presses(12), (Groups{{{"v=(0, 0, -10)", 60}}, {{"v=(0, 0, -10)", 60}}}));
    EXPECT_EQ(Presses(14), (Groups{{}, {}}));
    WSP_Press_Copy_Delete(row, WSP_PRESS_TO_LOWER_DIES);
    EXPECT_EQ(Presses(14), (Groups{{{"v=(0, 0, -10)", 60}}, {{"v=(0, 0, -10)", 60}}}));
    ASSERT_EQ(PRJ.nPress, 4);

    selected.clear();
    rebuilt = 0;
    row = press2;
    WSP_Press_Copy_Delete(row, WSP_PRESS_TO_DIES);
    EXPECT_EQ(rebuilt, 4);
    const std::pair<std::string, std::int32_t> turning{"v=multiple, w=multiple", 61};
    EXPECT_EQ(Presses(12), (Groups{{turning}, {turning}}));
    EXPECT_EQ(Presses(14), (Groups{{turning}, {turning}}));
    ASSERT_EQ(PRJ.nPress, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(PRJ.Press(i).PressModel, -2);
    ASSERT_EQ(selected.size(), 4u);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int k = 0; k < 4; ++k) {
        const std::int32_t parent = t.Parent_ID(selected[static_cast<std::size_t>(k)]) + 1;
        EXPECT_EQ(t.Kind(parent), k < 2 ? 12 : 14) << k;
    }
    // The project holds copies.
    WSP.Press(2).PressTable[11] = 9.0;
    EXPECT_EQ(PRJ.Press(1).PressTable[11], 0.5);
    Expect_Invariant();
}

// The dialog sees the counts prepared and the row remembered; OK commits and recomposes the row, cancel
// and a missing dialog change nothing.
TEST_F(PressRows, PropertiesPrepareCountsAndCommitOnlyOnOk) {
    struct Counts {
        std::int32_t first, second, first_seen, second_seen;
    };
    const Counts counts[] = {{0, 0, 10, 5}, {1, 0, 1, 1}, {7, -3, 7, 3}, {4, 9, 4, 9}, {-4, 0, 10, 5}};
    for (const Counts& c : counts) {
        SCOPED_TRACE(c.first);
        WSP.Press(1).Hammer_I1 = c.first;
        WSP.Press(1).Hammer_I2 = c.second;
        std::vector<std::int32_t> seen;
        Set_Press_Type_Page_WSP_Hook([&](Press& work) {
            seen = {work.Hammer_I1, work.Hammer_I2, WSP.SelRow};
            work.PressModel = 3;
            return 0;
        });
        std::int32_t row = press1;
        WSP_Press_Copy_Delete(row, WSP_PRESS_PROPERTIES);
        EXPECT_EQ(seen, (std::vector<std::int32_t>{c.first_seen, c.second_seen, press1 + 1}));
        EXPECT_EQ(WSP.SelRow, 0);                   // the row is selected again and no longer remembered
        EXPECT_EQ(WSP.Press(1).Hammer_I1, c.first); // cancelled: the record is as it was
        EXPECT_EQ(WSP.Press(1).PressModel, 1);
        EXPECT_EQ(Name(press1), "v=(0, 0, -10)");
        EXPECT_EQ(Kind(press1), 60);
    }

    // OK: a tabular press becomes a hammer with the prepared counts; the row follows.
    Set_Press_Type_Page_WSP_Hook([](Press& work) {
        work.PressModel = 3;
        return 1;
    });
    const int refreshes = refreshed;
    WSP_Press_Properties(press1);
    EXPECT_EQ(WSP.Press(1).PressModel, 3);
    EXPECT_EQ(WSP.Press(1).Hammer_I1, 10);
    EXPECT_EQ(WSP.Press(1).Hammer_I2, 5);
    EXPECT_EQ(Name(press1), "Hammer");
    EXPECT_EQ(Kind(press1), 63);
    EXPECT_EQ(Note(press1), "Hammer Die");
    EXPECT_EQ(Index(press1), 1);
    EXPECT_EQ(refreshed, refreshes + 1);

    // A dialog that removed the row: nothing is written where the row was.
    Set_Press_Type_Page_WSP_Hook([](Press& work) {
        WSP.WSP_List.nList = 0;
        work.PressModel = 4;
        return 1;
    });
    WSP_Press_Properties(press1);
    EXPECT_EQ(WSP.Press(1).PressModel, 3);
    WSP.WSP_List.nList = 3;

    // Without a dialog the user is told it is not available.
    Set_Press_Type_Page_WSP_Hook(nullptr);
    Scoped_Hook_Recorder recorder;
    WSP_Press_Properties(press2);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
    EXPECT_EQ(Name(press2), "v=multiple, w=multiple");
}

} // namespace
