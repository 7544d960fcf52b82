// The upper-die model popup: its texts and greying, the visibility commands, delete with the
// renumbering and the display copies, the die's own window (properties), the window lookup by kind
// and ordinal, and the rotation-axis command.
#include "model/tree/die_model_commands.h"

#include "model/bodies/model_export.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_tree_items.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_document.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/recorder.h"
#include "tests/model/model_window_fixture.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

class Die_Model : public model_window_fixture::Windows {
protected:
    void SetUp() override {
        Windows::SetUp();
        // Stage 1's upper-die group holds dies 1 and 2, stage 2's die 3.
        Add_Die(Entry_Of(PRJ_ITEM_UPPER_DIE, 1), "Punch A", 10);
        Add_Die(Entry_Of(PRJ_ITEM_UPPER_DIE, 1), "Punch B", 20);
        Add_Die(Entry_Of(PRJ_ITEM_UPPER_DIE, 2), "Punch C", 30);
        PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
    }

    // A die record whose one node lies at height z, and its item below group entry `group`.
    static void Add_Die(std::int32_t group, const std::string& name, double z) {
        PRJ_Resize_UDIE(PRJ_UDIE, PRJ.nUDIE + 1);
        project_3d_fixture::Make_Mesh(PRJ_UDIE(PRJ.nUDIE), {{0, 0, z}, {1, 0, z}, {0, 1, z}}, {{1, 2, 3}}, 0);
        PRJ_UDIE(PRJ.nUDIE).Name.Set(name);
        const std::int32_t n =
            PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(name), PRJ_ITEM_UDIE_MODEL, PRJ.nUDIE, group - 1) +
            1;
        PRJ.Tree_Item.Node(n) = 7000 + n;
    }
    static PRJ_Tree_Target Die(int n) {
        const std::int32_t e = Entry_Of(PRJ_ITEM_UDIE_MODEL, n);
        return {PRJ.Tree_Item.Node(e), e - 1};
    }
    static double Display_Z(std::int32_t n) { return PRE.UDIE(n).V3.XYZ(3); }
};

const PRJ_UDIE_Popup_Entry& Entry_At(int position) {
    return model_window_fixture::Popup_Entry_At(PRJ_UDIE_Popup_Entries(), position);
}

TEST(Die_Model_Popup, Texts_By_Language_Keep_Positions_And_Commands) {
    struct Case {
        std::int32_t language;
        int position;
        const char* text;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 0, "Show Selected Upper &Die Only"},
        {LANGUAGE_ENGLISH, 2, "&Swap Visibility on Selected Upper Die"},
        {1, 0, "Show Selected Die &Only"}, // no language: the menu's own texts
        {1, 1, "Show &All Except Selected Die"},
        {1, 2, "&Swap Visibility on Selected Die"},
        {1, 13, "&Properties"},
        {77, 0, "Show Selected Die &Only"},
        {LANGUAGE_KOREAN, 1, "선택된 상부금형를 제외한 모두 보기(&A)"},
        {LANGUAGE_KOREAN, 11, "내 보내기(&E)"},
        {LANGUAGE_JAPANESE, 13, "タイプ(&P)"},
        {LANGUAGE_CHINESE_TRADITIONAL, 0, "只顯示上模(&W)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 11, "调出(&E)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 8, "Co&arsener"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(PRJ_UDIE_Popup_Text(Entry_At(c.position)), c.text) << c.language << " @" << c.position;
    }
    Language_Index = LANGUAGE_ENGLISH;

    // Commands 4031 to 4040 in order on the positions that skip the separators 3, 7, 10 and 12.
    model_window_fixture::Expect_Popup_Layout(PRJ_UDIE_Popup_Entries(), PRJ_ITEM_UDIE_MODEL);
}

TEST(Die_Model_Popup, Greying_By_Active_Window_And_Dimension) {
    struct Case {
        std::int32_t active_kind;
        bool two_d;
        const char* enabled; // by position 0 to 13, '-' for a separator
    };
    const Case cases[] = {
        {0, false, "000-101-01-1-1"},                      // no window
        {MDI_KIND_PROJECT, false, "000-101-01-1-1"},       // a project model window
        {MDI_KIND_WORKSPACE, false, "000-101-01-1-1"},     //
        {MDI_KIND_PREPROCESSING, false, "111-101-01-1-1"}, //
        {MDI_KIND_POSTPROCESSING, false, "111-101-01-1-1"},
        {MDI_KIND_GRAPH_FIRST, false, "111-101-01-1-1"},
        {MDI_KIND_PREPROCESSING, true, "111-101-00-1-1"}, // 2-D: no rotation axis
        {0, true, "000-101-00-1-1"},
    };
    for (const Case& c : cases) {
        std::string mask(PRJ_UDIE_POPUP_SIZE, '-');
        for (const PRJ_UDIE_Popup_Entry& e : PRJ_UDIE_Popup_Entries())
            mask[static_cast<std::size_t>(e.Position)] =
                PRJ_UDIE_Popup_Greyed(e, c.active_kind, c.two_d) ? '0' : '1';
        EXPECT_EQ(mask, c.enabled) << "window " << c.active_kind << (c.two_d ? " 2-D" : " 3-D");
    }
}

TEST_F(Die_Model, Visibility_Commands_Select_The_Die_Then_Send_The_Display_Command) {
    const struct {
        std::int32_t command, document_command;
    } cases[] = {{PRJ_CMD_UDIE_MODEL_SHOW_ONLY, 2368},
                 {PRJ_CMD_UDIE_MODEL_SHOW_OTHERS, 2369},
                 {PRJ_CMD_UDIE_MODEL_SWAP, 2367}};
    PRJ_Tree_Target die = Die(2);
    for (const auto& c : cases) {
        selected.clear();
        frame_commands.clear();
        PRJ_UDIE_Popup_Command(die, c.command);
        EXPECT_EQ(selected, std::vector<std::int32_t>{die.Param + 1});
        EXPECT_EQ(frame_commands, std::vector<std::int32_t>{c.document_command});
    }

    // Copy, coarsener and unknown commands do nothing; rename starts the label edit.
    selected.clear();
    frame_commands.clear();
    const std::int32_t items = PRJ.Tree_Item.nItem;
    for (std::int32_t c :
         {std::int32_t{PRJ_CMD_UDIE_MODEL_COPY}, std::int32_t{PRJ_CMD_UDIE_MODEL_COARSENER}, 4030, 4041})
        PRJ_UDIE_Popup_Command(die, c);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(frame_commands.empty());
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    PRJ_UDIE_Popup_Command(die, PRJ_CMD_UDIE_MODEL_RENAME);
    EXPECT_EQ(edited, std::vector<std::int32_t>{die.Param});
}

TEST_F(Die_Model, Delete_Renumbers_Refreshes_The_Copies_And_Selects_The_Group) {
    const std::int32_t group = Entry_Of(PRJ_ITEM_UPPER_DIE, 1);
    // Die 1's window is open; die 3's too (it moves down to die 2).
    const std::int32_t own = Open_Document(MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL, 1);
    Open_Document(MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL, 3);
    PRJ.Tree_Item.Name(Die(1).Param + 1) = PRJ_Label_Text("Punch A   ");

    const std::int32_t items = PRJ.Tree_Item.nItem;
    for (int answer : {IDNO, IDCANCEL}) {
        shown.clear();
        rec.Script_Buttons({answer});
        PRJ_Tree_Target die = Die(1);
        PRJ_UDIE_Delete(die);
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        EXPECT_EQ(PRJ.nUDIE, 3);
        // The die's window came forward before the question.
        EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{own, false}}));
    }
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text, "Are you sure you want to delete 'Punch A' ?");
    EXPECT_EQ(rec.Boxes[0].Style, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    EXPECT_TRUE(stage_shown.empty());

    rec.Script_Buttons({IDYES});
    PRJ_Tree_Target die = Die(1);
    PRJ_UDIE_Delete(die);
    EXPECT_EQ(PRJ.Tree_Item.nItem, items - 1);
    ASSERT_EQ(PRJ.nUDIE, 2);
    Expect_Invariant();
    EXPECT_EQ(std::string(PRJ_UDIE(1).Name.View()), "Punch B");
    // The display copies follow the project's dies.
    EXPECT_EQ(Display_Z(1), 20);
    EXPECT_EQ(Display_Z(2), 30);
    // Its window closed; die 3's window now shows die 2.
    ASSERT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(MDI.MDI_Table(1).Index, 2);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), group);
    EXPECT_EQ(stage_shown, std::vector<std::int32_t>{1});

    // The root, or an item outside the table: nothing, not even a question.
    rec.Clear();
    for (std::int32_t param : {0, 999}) {
        rec.Script_Buttons({IDYES});
        PRJ_Tree_Target other{0, param};
        PRJ_UDIE_Delete(other);
    }
    EXPECT_EQ(PRJ.nUDIE, 2);
    EXPECT_EQ(rec.Boxes.size(), 1u); // the root is asked about but has no parent
}

TEST_F(Die_Model, Deleting_Every_Die_Leaves_No_Display_Copies) {
    for (int left = 3; left >= 1; --left) {
        rec.Script_Buttons({IDYES});
        PRJ_Tree_Target die = Die(left);
        PRJ_UDIE_Delete(die);
        EXPECT_EQ(PRJ.nUDIE, left - 1);
        Expect_Invariant();
    }
    EXPECT_EQ(PRE.nUDIE, 0);
    EXPECT_EQ(stage_shown, (std::vector<std::int32_t>{2, 1, 1}));
}

TEST_F(Die_Model, A_Window_That_Refuses_To_Close_Keeps_The_Die) {
    Open_Document(MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL, 2);
    PRJ_Set_Close_Window_Sink([](Window_Key) { return false; });
    rec.Script_Buttons({IDYES});
    PRJ_Tree_Target die = Die(2);
    const std::int32_t items = PRJ.Tree_Item.nItem;
    PRJ_UDIE_Delete(die);
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    EXPECT_EQ(PRJ.nUDIE, 3);
    EXPECT_TRUE(stage_shown.empty());
}

TEST_F(Die_Model, Properties_Opens_One_Window_Per_Die) {
    PRJ_Tree_Target die = Die(2);
    PRJ_UDIE_Properties(die);
    ASSERT_EQ(MDI.nMDI, 1);
    const Window_View& v = MDI.MDI_Table(1);
    EXPECT_EQ(v.Kind, MDI_KIND_PROJECT);
    EXPECT_EQ(v.Sub_Kind, PRJ_ITEM_UDIE_MODEL);
    EXPECT_EQ(v.Index, 2);
    EXPECT_EQ(v.Item, die.Param + 1);
    EXPECT_EQ(v.Client_Area[2], 520);
    EXPECT_EQ(v.Client_Area[3], 610);
    EXPECT_EQ(v.Viewport[2], 520);
    EXPECT_EQ(created,
              (std::vector<std::pair<std::int32_t, std::string>>{{1, "Project->Upper Die: Punch B"}}));
    EXPECT_EQ(reactivated, std::vector<Tree_Node_Key>{die.Node});
    // Without a model panel the user is told in the status bar.
    ASSERT_EQ(rec.Status_Texts.size(), 1u);
    EXPECT_NE(rec.Status_Texts[0].find("model panel"), std::string::npos);

    // Again: the open window comes forward; another die gets its own, with its panel.
    PRJ_Set_Model_Panel_Hook([](std::int32_t doc) { return Window_Key(7700 + doc); });
    PRJ_UDIE_Properties(die);
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{1, false}}));
    PRJ_Tree_Target other = Die(3);
    PRJ_UDIE_Properties(other);
    ASSERT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(MDI.MDI_Table(2).Index, 3);
    EXPECT_EQ(MDI.MDI_Table(2).hWnd_Panel, 7702);
    EXPECT_EQ(reactivated.size(), 3u);

    // A window that cannot be made leaves no record; an item that is not an upper die opens nothing.
    refuse_create = true;
    PRJ_Tree_Target first = Die(1);
    PRJ_UDIE_Properties(first);
    EXPECT_EQ(MDI.nMDI, 2);
    PRJ_Tree_Target group{0, Entry_Of(PRJ_ITEM_UPPER_DIE, 1) - 1};
    refuse_create = false;
    PRJ_UDIE_Properties(group);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(reactivated.size(), 3u);
}

TEST_F(Die_Model, The_Window_Of_An_Item_Is_Matched_By_Kind_And_Ordinal) {
    // A workpiece 1 window and a lower die 1 window do not show upper die 1.
    const std::int32_t workpiece = Open_Document(MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1);
    Open_Document(MDI_KIND_PROJECT, PRJ_ITEM_LDIE_MODEL, 1);
    Open_Document(MDI_KIND_PREPROCESSING, PRJ_ITEM_UDIE_MODEL, 1);
    std::int32_t index = -1;
    PRJ_Tree_Target die = Die(1);
    PRJ_Activate_Document(die, index);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(shown.empty());

    const std::int32_t own = Open_Document(MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL, 1);
    PRJ_Activate_Document(die, index);
    EXPECT_EQ(index, own);
    EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{own, false}}));
    PRJ_Tree_Target outside{0, 999};
    PRJ_Activate_Document(outside, index);
    EXPECT_EQ(index, 0);

    // The rotation-axis dialog is asked for with the die's kind and ordinal, not the ordinal alone.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> asked;
    PRJ_Set_Rotation_Axis_Hook([&](std::int32_t dk, std::int32_t k, std::int32_t o) {
        asked.emplace_back(dk, k, o);
        return true;
    });
    PRJ_UDIE_Rotation_Axis(die);
    EXPECT_EQ(asked, (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{
                         {MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL, 1}}));
    (void)workpiece;
}

TEST_F(Die_Model, Rotation_Axis_Opens_The_Dies_Window_First) {
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> asked;
    // Die 2 has an axis: its item kind is 35.
    PRJ_Tree_Target die = Die(2);
    PRJ.Tree_Item.Kind(die.Param + 1) = PRJ_ITEM_UDIE_MODEL_AXIS;
    // Without a window, the command alone does nothing.
    PRJ_Set_Rotation_Axis_Hook([&](std::int32_t dk, std::int32_t k, std::int32_t o) {
        asked.emplace_back(dk, k, o);
        EXPECT_EQ(MDI.nMDI, 1); // the window exists when the dialog opens
        return true;
    });
    PRJ_UDIE_Rotation_Axis(die);
    EXPECT_TRUE(asked.empty());
    PRJ_UDIE_Popup_Command(die, PRJ_CMD_UDIE_MODEL_AXIS);
    ASSERT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(MDI.MDI_Table(1).Sub_Kind, PRJ_ITEM_UDIE_MODEL_AXIS);
    EXPECT_EQ(asked, (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{
                         {MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL_AXIS, 2}}));

    // Without the dialog the user is told it is not available.
    PRJ_Set_Rotation_Axis_Hook(nullptr);
    PRJ_UDIE_Rotation_Axis(die);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("rotation-axis dialog"), std::string::npos);
}

TEST_F(Die_Model, Export_Writes_The_Dies_Model_By_Dimension_And_Filter) {
    struct Case {
        int type, filter;
        bool cancel;
        std::int32_t kind; // the dialog kind asked for
        bool written;
    };
    const Case cases[] = {
        {3, MODEL_EXPORT_ASCII_STL, false, MODEL_EXPORT_KIND_3D, true},
        {3, MODEL_EXPORT_BINARY_STL, false, MODEL_EXPORT_KIND_3D, true},
        {3, MODEL_EXPORT_BULK_DATA, false, MODEL_EXPORT_KIND_3D, true},
        {2, 1, false, MODEL_EXPORT_KIND_2D, true},
        {-2, 1, false, MODEL_EXPORT_KIND_2D, true},
        {3, 1, true, MODEL_EXPORT_KIND_3D, false}, // cancelled: nothing written, the pane not reactivated
    };
    PRJ_Tree_Target die = Die(2);
    for (const Case& c : cases) {
        PRJ.Info.Type = c.type;
        std::int32_t asked = -1;
        std::string proposed;
        Set_Model_Export_Dialog_Hook([&] {
            asked = File_Names.File_Kind;
            File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][asked];
            proposed = std::string(e.Name.View());
            if (c.cancel) {
                File_Names.File_Kind = 0;
                return;
            }
            File_Name_Entry_Set(e, "punch.out", "/nonexistent/");
            File_Names_Filter = c.filter;
        });
        std::vector<std::tuple<const Model*, std::string, std::int32_t, std::int32_t, std::string>> writes;
        Set_Model_Export_Writer([&](const Model& m, std::string_view label, std::int32_t kind,
                                    std::int32_t filter, const std::string& path) {
            writes.emplace_back(&m, std::string(label), kind, filter, path);
            return true;
        });
        reactivated.clear();
        PRJ_UDIE_Popup_Command(die, PRJ_CMD_UDIE_MODEL_EXPORT);
        EXPECT_EQ(asked, c.kind) << c.type << "/" << c.filter;
        EXPECT_EQ(proposed, "Punch B");
        if (!c.written) {
            EXPECT_TRUE(writes.empty());
            EXPECT_TRUE(reactivated.empty());
            continue;
        }
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(std::get<0>(writes[0]), &PRJ_UDIE(2));
        EXPECT_EQ(std::get<2>(writes[0]), c.kind);
        EXPECT_EQ(std::get<3>(writes[0]), c.filter);
        EXPECT_EQ(std::get<4>(writes[0]), "/nonexistent/punch.out");
        EXPECT_EQ(reactivated, std::vector<Tree_Node_Key>{die.Node});
    }
}

} // namespace
