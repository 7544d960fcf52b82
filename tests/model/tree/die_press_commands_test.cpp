// The project's press items: their popup table and commands (delete, to library, properties), and the
// stroke-control points carried from the press dialog through the point picking and back.
#include "model/tree/die_press_commands.h"

#include "model/conditions/press_row_texts.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "model/workspace/press_list_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

// One stage whose upper-die group holds a hammer press and whose lower-die group holds an unnamed
// tabular press of two rows, both applied from workspace rows as the user does it.
class DiePress : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        PRJ_Set_Tree_Update_Item_Sink([this](PRJ_Tree_Target& item) { updated.push_back(item.Param); });
        PRJ_Set_Tree_Reactivate_Sink([this](Tree_Node_Key node) { activated.push_back(node); });
        PRJ_Set_Tree_Edit_Label_Sink([this](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
        Build_Presses();
    }
    // The stage with its two presses, in a project as the fixture's set-up leaves it.
    void Build_Presses() {
        Insert_Stage();
        Press hammer;
        hammer.PressModel = 3;
        hammer.Hammer_I1 = 0; // passed to the project dialog as it is
        hammer.Stroke_Nodes[0] = 1001;
        hammer.Stroke_Nodes[1] = 5;
        hammer.Stroke_Nodes[2] = 1;
        hammer.Stroke_Nodes[3] = 9;
        hammer.Unit = 1;
        Press table;
        table.PressModel = 2;
        table.nRow = 2;
        table.PressTable[4] = -10.0;
        WSP_Press_To_Upper_Dies(Add_Press(hammer));
        WSP_Press_To_Lower_Dies(Add_Press(table));
        hammer_item = Entry_Of(63);
        table_item = Entry_Of(60);
        ASSERT_NE(hammer_item, 0);
        ASSERT_NE(table_item, 0);
        ASSERT_EQ(PRJ.nPress, 2);
    }
    void TearDown() override {
        Set_Press_Type_Page_PRJ_Hook(nullptr);
        Set_Press_To_Library_Dialog_Hook(nullptr);
        Set_Library_Press_Writer(nullptr);
        PRJ_Set_Tree_Update_Item_Sink(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        PRJ_Press_Stroke_Item = {};
        Project::TearDown();
    }

    static std::int32_t Add_Press(const Press& p) {
        WSP_Resize_Press(WSP.Press, WSP.nPress, WSP.nPress + 1);
        WSP.Press(WSP.nPress) = p;
        const std::int32_t row = Add_Row(60, WSP.nPress, "", "");
        WSP_Press_Work = p;
        WSP_Press_Row_Text(row);
        return row;
    }
    static PRJ_Tree_Target Item(std::int32_t entry) {
        return {static_cast<Tree_Node_Key>(100 + entry), entry - 1};
    }
    static Press& Record(std::int32_t entry) { return PRJ.Press(PRJ.Tree_Item.Ordinal(entry)); }

    std::int32_t hammer_item = 0, table_item = 0;
    std::vector<std::int32_t> updated, edited;
    std::vector<Tree_Node_Key> activated;
};

// Positions, identifiers, copy greyed, texts by language (1 and unknown values take English).
TEST_F(DiePress, PopupTable) {
    std::vector<int> positions;
    std::vector<std::int32_t> commands;
    std::vector<bool> greyed;
    for (const PRJ_Condition_Popup_Entry& e : PRJ_Press_Popup_Entries()) {
        positions.push_back(e.Position);
        commands.push_back(e.Command);
        greyed.push_back(PRJ_Condition_Popup_Greyed(e));
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6}));
    EXPECT_EQ(commands, (std::vector<std::int32_t>{4191, 4192, 4193, 4194, 4195}));
    EXPECT_EQ(greyed, (std::vector<bool>{false, true, false, false, false}));
    struct Case {
        int language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, {"&Rename", "&Copy", "Dele&te", "To &Library", "&Properties"}},
        {1, {"&Rename", "&Copy", "Dele&te", "To &Library", "&Properties"}},
        {9, {"&Rename", "&Copy", "Dele&te", "To &Library", "&Properties"}},
        {5, {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "라이브러리에 저장(&L)", "속성(&P)"}},
        {4, {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "ライブラリに保存(&L)", "タイプ(&P)"}},
        {2, {"重命名(&R)", "复制(&C)", "删除(&T)", "保存到库(&L)", "类型(&P)"}},
        {3, {"重命名(&R)", "複製(&C)", "删除(&T)", "保存到庫(&L)", "類型(&P)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        std::vector<std::string> texts;
        for (const PRJ_Condition_Popup_Entry& e : PRJ_Press_Popup_Entries())
            texts.emplace_back(PRJ_Condition_Popup_Text(e));
        EXPECT_EQ(texts, c.texts);
    }
}

// Rename starts the editor, copy only re-activates the pane; items of other kinds and other
// identifiers get nothing.
TEST_F(DiePress, CommandsRunOnPressItemsOnly) {
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target group = Item(Entry_Of(12));
    PRJ_Tree_Target outside{0, PRJ.Tree_Item.nItem};
    for (PRJ_Tree_Target* t : {&group, &outside})
        for (std::int32_t id : {4191, 4192, 4193, 4194, 4195}) PRJ_Press_Command(*t, id);
    PRJ_Tree_Target item = Item(hammer_item);
    for (std::int32_t id : {4190, 4196, 4071, 0}) PRJ_Press_Command(item, id);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_TRUE(edited.empty());
    EXPECT_TRUE(activated.empty());

    PRJ_Press_Command(item, PRJ_PRESS_RENAME);
    PRJ_Press_Command(item, PRJ_PRESS_COPY);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{hammer_item - 1}));
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{item.Node}));
    EXPECT_EQ(PRJ.nPress, 2);
}

// The label proposes the file name; the written copy is in unit system 2, the project record keeps its
// unit; cancel writes nothing.
TEST_F(DiePress, ToLibraryOffersTheLabel) {
    Library_Folder[3].Set("/lib/press/");
    std::vector<std::string> proposals, written;
    bool cancel = true;
    Set_Press_To_Library_Dialog_Hook([&] {
        proposals.push_back(
            File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][File_Names.File_Kind]));
        if (cancel) File_Names.File_Kind = 0;
    });
    Set_Library_Press_Writer([&](const std::string& path) {
        written.push_back(path);
        EXPECT_EQ(LIB.Press.Unit, 2);
        EXPECT_EQ(PRJ_Press_Work.Unit, 2);
    });
    PRJ_Tree_Target table = Item(table_item);
    PRJ_Tree_Target hammer = Item(hammer_item);
    PRJ_Press_Command(table, PRJ_PRESS_TO_LIBRARY);
    cancel = false;
    PRJ_Press_Command(table, PRJ_PRESS_TO_LIBRARY);
    PRJ_Press_To_Library(hammer);
    EXPECT_EQ(proposals, (std::vector<std::string>{"/lib/press/v=multiple", "/lib/press/v=multiple",
                                                   "/lib/press/Hammer"}));
    EXPECT_EQ(written, (std::vector<std::string>{"/lib/press/v=multiple", "/lib/press/Hammer"}));
    EXPECT_EQ(LIB.Press.PressModel, 3);
    EXPECT_EQ(LIB.Press.Stroke_Nodes[3], 9);
    EXPECT_EQ(Record(hammer_item).Unit, 1);
}

// The dialog edits a copy with the counts as they are; OK writes it back and relabels the item (a
// hammer made a crank press becomes Crank with kind 64, a named one keeps its name); cancel and a
// missing dialog change nothing.
TEST_F(DiePress, PropertiesRelabelOnOk) {
    {
        Scoped_Hook_Recorder recorder;
        PRJ_Tree_Target item = Item(hammer_item);
        PRJ_Press_Properties(item);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("not available"), std::string::npos);
        EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{item.Node})); // the pane is active again
    }
    struct Case {
        int ok;
        bool named;
        std::string label;
        std::int32_t kind;
    };
    const Case cases[] = {{0, false, "Hammer", 63}, {1, false, "Crank", 64}, {1, true, "Press 2", 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::int32_t entry = hammer_item;
        Record(entry).PressModel = 3;
        Record(entry).FromLibrary = c.named ? 1 : 0;
        Record(entry).Name.Set("Press 2");
        std::int32_t first_seen = -1;
        Set_Press_Type_Page_PRJ_Hook([&](Press& work) {
            first_seen = work.Hammer_I1;
            EXPECT_EQ(&work, &PRJ_Press_Work);
            work.PressModel = 4;
            return c.ok;
        });
        updated.clear();
        PRJ_Tree_Target item = Item(entry);
        PRJ_Press_Command(item, PRJ_PRESS_PROPERTIES);
        EXPECT_EQ(first_seen, 0);
        EXPECT_EQ(Record(entry).PressModel, c.ok ? 4 : 3);
        EXPECT_EQ(Record(entry).Hammer_I1, 0);
        if (c.ok) {
            EXPECT_EQ(Label(entry), c.label);
            EXPECT_EQ(PRJ.Tree_Item.Kind(entry), c.kind);
            EXPECT_EQ(updated, (std::vector<std::int32_t>{entry - 1}));
            hammer_item = Entry_Of(64);
        } else {
            EXPECT_EQ(Label(entry), "Hammer");
            EXPECT_TRUE(updated.empty());
        }
    }
    Expect_Invariant();
}

// Picking new points: the dialog closes for the picking (a cancel with the working record as edited),
// the points are loaded, picked and stored, and the dialog opens again on the working record as it is;
// only its OK writes the press, points included.
TEST_F(DiePress, StrokePointsReachTheProjectOnlyThroughOk) {
    PRJ_Tree_Target item = Item(hammer_item);
    Set_Press_Type_Page_PRJ_Hook([](Press& work) {
        work.Hammer_I2 = 4; // edited, then the page closes the dialog to pick points
        return 0;
    });
    PRJ_Press_Properties(item);
    EXPECT_EQ(PRJ_Press_Stroke_Item.Param, item.Param);
    EXPECT_EQ(PRJ_Press_Stroke_Item.Node, item.Node);

    Stroke_Pick_Record pick;
    pick.Window_ID = 3;
    Stroke_Load_Nodes_Press(PRJ_Press_Work, pick);
    EXPECT_EQ(pick.P1.Code, 1001);
    EXPECT_EQ(pick.P1.Node, 5);
    EXPECT_EQ(pick.P2.Code, 1);
    EXPECT_EQ(pick.P2.Node, 9);
    EXPECT_EQ(pick.Window_ID, 3);
    pick.P1 = {1002, 40};
    pick.P2 = {-1, 77};
    Stroke_Store_Nodes_Press(pick, PRJ_Press_Work);

    for (const int ok : {0, 1}) {
        SCOPED_TRACE(ok);
        std::vector<std::int32_t> seen;
        Set_Press_Type_Page_PRJ_Hook([&](Press& work) {
            seen = {work.Hammer_I2, work.Stroke_Nodes[0], work.Stroke_Nodes[1], work.Stroke_Nodes[2],
                    work.Stroke_Nodes[3]};
            return ok;
        });
        PRJ_Press_Properties_Stroke();
        EXPECT_EQ(seen, (std::vector<std::int32_t>{4, 1002, 40, -1, 77})); // not reloaded
        const Press& record = Record(hammer_item);
        const std::vector<std::int32_t> stored = {record.Hammer_I2, record.Stroke_Nodes[0],
                                                  record.Stroke_Nodes[1], record.Stroke_Nodes[2],
                                                  record.Stroke_Nodes[3]};
        EXPECT_EQ(stored, ok ? seen : (std::vector<std::int32_t>{0, 1001, 5, 1, 9}));
    }

    // The saved item is found by its identity: the dialog comes up for the hammer again whatever the
    // saved target says meanwhile.
    int opened = 0;
    Set_Press_Type_Page_PRJ_Hook([&](Press&) { return ++opened; });
    for (const std::int32_t entry : {Entry_Of(12), PRJ.Tree_Item.nItem + 1, 0}) {
        PRJ_Press_Stroke_Item = Item(entry);
        PRJ_Press_Properties_Stroke();
        EXPECT_EQ(PRJ_Press_Stroke_Item.Param, hammer_item - 1);
    }
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(Record(hammer_item).Stroke_Nodes[0], 1002);
}

// The picking is over when the project goes: the press dialog does not come back, not even in the same
// project opened again, and nothing of the closed project's working record reaches it. A press item
// that moved or was deleted meanwhile is no longer the saved one either.
TEST_F(DiePress, PickingEndsWithTheProjectOrTheItem) {
    const auto start_picking = [this](std::int32_t entry) {
        Set_Press_Type_Page_PRJ_Hook([](Press& work) {
            work.Hammer_I2 = 4;
            work.Stroke_Nodes[0] = 1002; // as the picking stores it
            return 0;                    // closed for the picking
        });
        PRJ_Tree_Target item = Item(entry);
        PRJ_Press_Properties(item);
        EXPECT_TRUE(PRJ_Press_Stroke_Current());
    };
    int opened = 0;
    const auto reopen = [&] {
        Set_Press_Type_Page_PRJ_Hook([&](Press&) { return ++opened; });
        PRJ_Press_Properties_Stroke();
    };

    start_picking(hammer_item);
    Init_Module_PRJ(1); // the project is closed
    EXPECT_FALSE(PRJ_Press_Stroke_Current());
    Init_Module_WSP(0);
    tree_commands_fixture::Add_Process_Tree(0); // and opened again, with the same items
    Build_Presses();
    ASSERT_EQ(Entry_Of(63), hammer_item);
    reopen();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Record(hammer_item).Hammer_I2, 0);
    EXPECT_EQ(Record(hammer_item).Stroke_Nodes[0], 1001);

    // The table press after the hammer: deleting the hammer moves it up, to the entry and the record
    // number the hammer had, and it is still the item the dialog was opened for.
    start_picking(table_item);
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES});
    PRJ_Tree_Target hammer = Item(hammer_item);
    PRJ_Press_Delete(hammer);
    ASSERT_EQ(PRJ.nPress, 1);
    table_item = Entry_Of(60);
    ASSERT_TRUE(PRJ_Press_Stroke_Current());
    EXPECT_EQ(PRJ_Press_Stroke_Item.Param, table_item - 1);
    reopen();
    EXPECT_EQ(opened, 1);

    // The press deleted itself.
    start_picking(table_item);
    PRJ_Tree_Target table = Item(table_item);
    recorder.Script_Buttons({IDYES});
    PRJ_Press_Delete(table);
    reopen();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PRJ.nPress, 0);
    Expect_Invariant();
}

// A press deleted while its points are picked, and another dropped on the same die group: the new one
// stands at the same entry, with the same record number and parent, but it is another item, and the
// picking writes nothing into it.
TEST_F(DiePress, ANewPressInTheDeletedOnesPlaceIsNotThePickedOne) {
    Scoped_Hook_Recorder recorder;
    const std::int32_t group = PRJ.Tree_Item.Parent_ID(table_item) + 1;
    Set_Press_Type_Page_PRJ_Hook([](Press& work) {
        work.Stroke_Nodes[0] = 1002; // as the picking stores it
        return 0;                    // closed for the picking
    });
    PRJ_Tree_Target item = Item(table_item);
    PRJ_Press_Properties(item);
    const std::int32_t entry = table_item;
    const std::int32_t ordinal = PRJ.Tree_Item.Ordinal(entry);

    recorder.Script_Buttons({IDYES});
    PRJ_Press_Delete(item);
    Press other;
    other.PressModel = 2;
    other.nRow = 1;
    WSP_Press_To_Lower_Dies(Add_Press(other));
    const std::int32_t added = Entry_Of(60);
    ASSERT_EQ(added, entry);
    ASSERT_EQ(PRJ.Tree_Item.Ordinal(added), ordinal);
    ASSERT_EQ(PRJ.Tree_Item.Parent_ID(added) + 1, group);

    EXPECT_FALSE(PRJ_Press_Stroke_Current());
    int opened = 0;
    Set_Press_Type_Page_PRJ_Hook([&](Press&) { return ++opened; });
    PRJ_Press_Properties_Stroke();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Record(added).Stroke_Nodes[0], 0);
}

} // namespace
