// The popups and commands of the project tree's model items in their three families (workpieces,
// upper dies, lower dies), checked as tables over the families: texts, greying, the dispatch of the
// popup commands, delete with the family's records and display copies, export of the family's model,
// the model's own window (properties and the refresh after an insert) and the rotation-axis request,
// which must name the model by kind and ordinal (lower die 2 is not workpiece 2).
#include "model/tree/die_model_commands.h"
#include "model/tree/single_model_window.h"

#include "model/bodies/model_export.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_tree_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_document.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/stage_inserts.h"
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

constexpr std::int32_t WPCS = PRJ_ITEM_WPCS_MODEL, UDIE = PRJ_ITEM_UDIE_MODEL, LDIE = PRJ_ITEM_LDIE_MODEL;

// What differs between the families, as the tests see it.
struct Family {
    std::int32_t First;
    std::int32_t Group; // the group kind the models hang under
    const char* Name;
    Model_Array& Records;
    std::int32_t& Count;
    Model_Array& Display;
    std::int32_t& Display_Count;
};
const Family& Family_Of(std::int32_t first) {
    static const Family families[] = {
        {WPCS, PRJ_ITEM_WORKPIECE, "workpiece", PRJ.WPCS, PRJ.nWPCS, PRE.WPCS, PRE.nWPCS},
        {UDIE, PRJ_ITEM_UPPER_DIE, "upper die", PRJ.UDIE, PRJ.nUDIE, PRE.UDIE, PRE.nUDIE},
        {LDIE, PRJ_ITEM_LOWER_DIE, "lower die", PRJ.LDIE, PRJ.nLDIE, PRE.LDIE, PRE.nLDIE},
    };
    return families[first == WPCS ? 0 : first == UDIE ? 1 : 2];
}
constexpr std::int32_t FAMILIES[] = {WPCS, UDIE, LDIE};

class Tree_Models : public model_window_fixture::Windows {
protected:
    void SetUp() override {
        Windows::SetUp();
        // In every family stage 1 holds models 1 and 2, stage 2 model 3; the same ordinals in all three
        // families, so that a lookup by ordinal alone picks the wrong model.
        for (std::int32_t f : FAMILIES) {
            const Family& fam = Family_Of(f);
            for (int n = 1; n <= 3; ++n)
                Add_Model(fam, Entry_Of(fam.Group, n <= 2 ? 1 : 2),
                          std::string(fam.Name) + " " + std::to_string(n), 100.0 * f + n);
        }
        PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
        PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
        PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
    }

    // A model of the family whose one triangle lies at height z, and its item below group `group`.
    static void Add_Model(const Family& fam, std::int32_t group, const std::string& name, double z) {
        const std::int32_t n = fam.Count + 1;
        if (fam.First == WPCS)
            PRJ_Resize_WPCS(fam.Records, n);
        else if (fam.First == UDIE)
            PRJ_Resize_UDIE(fam.Records, n);
        else
            PRJ_Resize_LDIE(fam.Records, n);
        ASSERT_EQ(fam.Count, n);
        project_3d_fixture::Make_Mesh(fam.Records(n), {{0, 0, z}, {1, 0, z}, {0, 1, z}}, {{1, 2, 3}}, 0);
        fam.Records(n).Name.Set(name);
        const std::int32_t e =
            PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(name), fam.First, n, group - 1) + 1;
        PRJ.Tree_Item.Node(e) = 7000 + e;
    }
    // The item of the family's model n.
    static PRJ_Tree_Target Item(std::int32_t family, int n) {
        const std::int32_t e = Entry_Of(family, n);
        return {PRJ.Tree_Item.Node(e), e - 1};
    }
    void Clear_Records() {
        created.clear();
        shown.clear();
        frame_commands.clear();
        edited.clear();
        stage_shown.clear();
        reactivated.clear();
        selected.clear();
        axis_asked.clear();
    }
};

const PRJ_Model_Popup_Entry& Tree_Model_Commands_Entry_At(std::int32_t family, int position) {
    return model_window_fixture::Popup_Entry_At(PRJ_Model_Popup_Entries(family), position);
}

TEST(Tree_Model_Popups, Texts_By_Family_And_Language) {
    struct Case {
        std::int32_t family, language;
        int position;
        const char* text;
    };
    const Case cases[] = {
        // The menu's own texts stay with language 1 and unknown indexes.
        {WPCS, 1, 0, "Show Selected Workpiece &Only"},
        {WPCS, 1, 2, "&Swap Visibility on Selected Workpiece"},
        {WPCS, 9, 9, "Metal &Flow Lines"},
        {LDIE, 1, 0, "Show Selected Die &Only"},
        {LDIE, -1, 1, "Show &All Except Selected Die"},
        {UDIE, 1, 9, "Rotation &Axis"},
        // The labels name the family.
        {WPCS, LANGUAGE_ENGLISH, 0, "Show Selected &Workpiece Only"},
        {WPCS, LANGUAGE_ENGLISH, 1, "Show &All Except Selected Workpiece"},
        {WPCS, LANGUAGE_KOREAN, 1, "선택된 소재를 제외한 모두 보기(&A)"},
        {WPCS, LANGUAGE_JAPANESE, 2, "選択素材の表示/非表示反転(&S)"},
        {WPCS, LANGUAGE_CHINESE_SIMPLIFIED, 9, "Metal &Flow Lines"},
        {WPCS, LANGUAGE_KOREAN, 13, "속성(&P)"},
        {LDIE, LANGUAGE_ENGLISH, 0, "Show Selected Lower &Die Only"},
        {LDIE, LANGUAGE_ENGLISH, 2, "&Swap Visibility on Selected Lower Die"},
        {LDIE, LANGUAGE_KOREAN, 1, "선택된 하부금형를 제외한 모두 보기(&A)"},
        {LDIE, LANGUAGE_JAPANESE, 2, "選択下型の表示 / 非表示反転(&S)"},
        {LDIE, LANGUAGE_CHINESE_TRADITIONAL, 0, "只顯示下模(&W)"},
        {LDIE, LANGUAGE_KOREAN, 9, "회전축(&A)"},
        {LDIE, LANGUAGE_CHINESE_SIMPLIFIED, 11, "调出(&E)"},
        {UDIE, LANGUAGE_ENGLISH, 0, "Show Selected Upper &Die Only"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(PRJ_Model_Popup_Text(Tree_Model_Commands_Entry_At(c.family, c.position)), c.text)
            << c.family << " language " << c.language << " @" << c.position;
    }
    Language_Index = LANGUAGE_ENGLISH;

    // Every family: commands 4031 to 4040 in order, skipping the separators 3, 7, 10 and 12.
    for (std::int32_t f : FAMILIES) model_window_fixture::Expect_Popup_Layout(PRJ_Model_Popup_Entries(f), f);
}

TEST(Tree_Model_Popups, Greying_By_Family_Active_Window_And_Dimension) {
    struct Case {
        std::int32_t family, active_kind;
        bool two_d;
        const char* enabled; // by position 0 to 13, '-' for a separator
    };
    const Case cases[] = {
        {WPCS, 0, false, "000-101-00-1-1"},                      // metal flow lines always greyed
        {WPCS, MDI_KIND_PROJECT, false, "000-101-00-1-1"},       //
        {WPCS, MDI_KIND_WORKSPACE, false, "000-101-00-1-1"},     //
        {WPCS, MDI_KIND_PREPROCESSING, false, "111-101-00-1-1"}, //
        {WPCS, MDI_KIND_POSTPROCESSING, true, "111-101-00-1-1"}, //
        {LDIE, 0, false, "000-101-01-1-1"},                      //
        {LDIE, MDI_KIND_PREPROCESSING, false, "111-101-01-1-1"}, //
        {LDIE, MDI_KIND_PREPROCESSING, true, "111-101-00-1-1"},  // 2-D: no rotation axis
        {LDIE, MDI_KIND_PROJECT, true, "000-101-00-1-1"},        //
        {UDIE, MDI_KIND_PREPROCESSING, false, "111-101-01-1-1"},
    };
    for (const Case& c : cases) {
        std::string mask(PRJ_MODEL_POPUP_SIZE, '-');
        for (const PRJ_Model_Popup_Entry& e : PRJ_Model_Popup_Entries(c.family))
            mask[static_cast<std::size_t>(e.Position)] =
                PRJ_Model_Popup_Greyed(c.family, e, c.active_kind, c.two_d) ? '0' : '1';
        EXPECT_EQ(mask, c.enabled) << c.family << " window " << c.active_kind << (c.two_d ? " 2-D" : " 3-D");
    }
}

TEST_F(Tree_Models, Popup_Commands_Reach_The_Items_Own_Family) {
    struct Case {
        std::int32_t family, command;
        std::vector<std::int32_t> frame; // display commands sent
        bool selects, edits;
        std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> axis;
    };
    const Case cases[] = {
        {WPCS, PRJ_CMD_MODEL_SHOW_ONLY, {2368}, true, false, {}},
        {WPCS, PRJ_CMD_MODEL_SHOW_OTHERS, {2369}, true, false, {}},
        {WPCS, PRJ_CMD_MODEL_SWAP, {2367}, true, false, {}},
        {LDIE, PRJ_CMD_MODEL_SWAP, {2367}, true, false, {}},
        {WPCS, PRJ_CMD_MODEL_RENAME, {}, false, true, {}},
        {LDIE, PRJ_CMD_MODEL_RENAME, {}, false, true, {}},
        // Copy, coarsener, the workpieces' metal flow lines and unknown identifiers do nothing.
        {WPCS, PRJ_CMD_MODEL_COPY, {}, false, false, {}},
        {LDIE, PRJ_CMD_MODEL_COARSENER, {}, false, false, {}},
        {WPCS, PRJ_CMD_MODEL_AXIS, {}, false, false, {}},
        {LDIE, 4041, {}, false, false, {}},
        // The lower die's rotation axis: its window, then the dialog for lower die 2, not workpiece 2.
        {LDIE, PRJ_CMD_MODEL_AXIS, {}, false, false, {{MDI_KIND_PROJECT, LDIE, 2}}},
        {UDIE, PRJ_CMD_MODEL_AXIS, {}, false, false, {{MDI_KIND_PROJECT, UDIE, 2}}},
    };
    for (const Case& c : cases) {
        MDI_Init(MDI);
        Clear_Records();
        PRJ_Tree_Target item = Item(c.family, 2);
        const std::int32_t items = PRJ.Tree_Item.nItem;
        if (c.family == WPCS)
            PRJ_WPCS_Command(item, c.command);
        else if (c.family == LDIE)
            PRJ_LDIE_Command(item, c.command);
        else
            PRJ_UDIE_Popup_Command(item, c.command);
        const std::string what = std::to_string(c.family) + "/" + std::to_string(c.command);
        EXPECT_EQ(frame_commands, c.frame) << what;
        EXPECT_EQ(selected,
                  c.selects ? std::vector<std::int32_t>{item.Param + 1} : std::vector<std::int32_t>{})
            << what;
        EXPECT_EQ(edited, c.edits ? std::vector<std::int32_t>{item.Param} : std::vector<std::int32_t>{})
            << what;
        EXPECT_EQ(axis_asked, c.axis) << what;
        EXPECT_EQ(PRJ.Tree_Item.nItem, items) << what;
        EXPECT_TRUE(rec.Boxes.empty()) << what;
        // Only the axis command opens a window, the die's own.
        EXPECT_EQ(MDI.nMDI, c.axis.empty() ? 0 : 1) << what;
        if (!c.axis.empty()) {
            EXPECT_EQ(MDI.MDI_Table(1).Sub_Kind, c.family) << what;
        }
    }
}

void Delete(std::int32_t family, PRJ_Tree_Target& item) {
    if (family == WPCS)
        PRJ_WPCS_Delete(item);
    else if (family == LDIE)
        PRJ_LDIE_Delete(item);
    else
        PRJ_UDIE_Delete(item);
}

TEST_F(Tree_Models, Delete_Removes_The_Model_Of_Its_Family_Only) {
    // Model 1 of every family has its window open; they are deleted one family after the other.
    for (std::int32_t f : FAMILIES) Open_Document(MDI_KIND_PROJECT, f, 1);
    std::int32_t windows = 3;
    for (std::int32_t f : FAMILIES) {
        SCOPED_TRACE(f);
        const Family& fam = Family_Of(f);
        std::int32_t own = 0;
        for (std::int32_t d = 1; d <= MDI.nMDI; ++d)
            if (MDI.MDI_Table(d).Sub_Kind == f) own = d;
        const std::int32_t group = Entry_Of(fam.Group, 1);
        const std::int32_t items = PRJ.Tree_Item.nItem;
        const std::int32_t others = PRJ.nWPCS + PRJ.nUDIE + PRJ.nLDIE - fam.Count;
        Clear_Records();
        rec.Clear();

        rec.Script_Buttons({IDNO});
        PRJ_Tree_Target item = Item(f, 1);
        Delete(f, item);
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        EXPECT_EQ(fam.Count, 3);
        // Its own window came forward before the question.
        EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{own, false}}));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "Are you sure you want to delete '" + std::string(fam.Name) + " 1' ?");
        EXPECT_EQ(rec.Boxes[0].Style, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
        EXPECT_TRUE(stage_shown.empty());

        rec.Script_Buttons({IDYES});
        Delete(f, item);
        ASSERT_EQ(fam.Count, 2);
        EXPECT_EQ(PRJ.nWPCS + PRJ.nUDIE + PRJ.nLDIE - fam.Count, others);
        Expect_Invariant();
        EXPECT_EQ(std::string(fam.Records(1).Name.View()), std::string(fam.Name) + " 2");
        // The display copies follow the family's records.
        ASSERT_GE(fam.Display_Count, 2);
        EXPECT_EQ(fam.Display(1).V3.XYZ(3), 100.0 * f + 2);
        EXPECT_EQ(fam.Display(2).V3.XYZ(3), 100.0 * f + 3);
        // Only the family's window closed.
        ASSERT_EQ(MDI.nMDI, --windows);
        for (std::int32_t d = 1; d <= MDI.nMDI; ++d) EXPECT_NE(MDI.MDI_Table(d).Sub_Kind, f);
        ASSERT_FALSE(selected.empty());
        EXPECT_EQ(selected.back(), group);
        EXPECT_EQ(stage_shown, std::vector<std::int32_t>{1});
    }
}

TEST_F(Tree_Models, Delete_Moves_The_Later_Windows_Of_Its_Family_Only) {
    // Model 3 of every family has its window open (lower die 3 carries an axis, kind 39, and so does its
    // window); model 1 of each family is deleted in turn.
    PRJ.Tree_Item.Kind(Item(LDIE, 3).Param + 1) = PRJ_ITEM_LDIE_MODEL_AXIS;
    std::int32_t doc[3] = {};
    for (int i = 0; i < 3; ++i)
        doc[i] =
            Open_Document(MDI_KIND_PROJECT, FAMILIES[i] == LDIE ? PRJ_ITEM_LDIE_MODEL_AXIS : FAMILIES[i], 3);
    const std::int32_t stage_window = Open_Document(MDI_KIND_PREPROCESSING, WPCS, 3);
    // The entry of the family's item with ordinal o, whatever kind of the family it has.
    const auto entry_of = [](std::int32_t family, std::int32_t o) {
        for (std::int32_t e = 1; e <= PRJ.Tree_Item.nItem; ++e)
            if (PRJ_Model_Family_Of(PRJ.Tree_Item.Kind(e)) == family && PRJ.Tree_Item.Ordinal(e) == o)
                return e;
        return 0;
    };
    for (int deleted = 0; deleted < 3; ++deleted) {
        rec.Script_Buttons({IDYES});
        PRJ_Tree_Target item = Item(FAMILIES[deleted], 1);
        Delete(FAMILIES[deleted], item);
        ASSERT_EQ(MDI.nMDI, 4) << FAMILIES[deleted];
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(MDI.MDI_Table(doc[i]).Index, i <= deleted ? 2 : 3)
                << "window of family " << FAMILIES[i] << " after deleting in " << FAMILIES[deleted];
            // The window is still the one of its own model's item.
            EXPECT_EQ(PRJ_Model_Document_Of(entry_of(FAMILIES[i], i <= deleted ? 2 : 3)), doc[i]);
        }
        EXPECT_EQ(MDI.MDI_Table(stage_window).Index, 3); // no project window: left alone
    }
    Expect_Invariant();
}

TEST_F(Tree_Models, Deleting_Every_Workpiece_Empties_Its_Display_Copies) {
    for (int left = 3; left >= 1; --left) {
        rec.Script_Buttons({IDYES});
        PRJ_Tree_Target item = Item(WPCS, left);
        PRJ_WPCS_Delete(item);
        EXPECT_EQ(PRJ.nWPCS, left - 1);
    }
    EXPECT_EQ(PRE.nWPCS, 0);
    EXPECT_EQ(PRE.nLDIE, 3);
    EXPECT_EQ(stage_shown, (std::vector<std::int32_t>{2, 1, 1}));
    Expect_Invariant();
}

TEST_F(Tree_Models, Export_Writes_The_Model_Of_The_Items_Family) {
    struct Case {
        std::int32_t family;
        int type, filter;
        std::int32_t kind; // the dialog kind asked for
    };
    const Case cases[] = {
        {WPCS, 3, MODEL_EXPORT_ASCII_STL, MODEL_EXPORT_KIND_3D},
        {WPCS, 3, MODEL_EXPORT_BINARY_STL, MODEL_EXPORT_KIND_3D},
        {WPCS, 3, MODEL_EXPORT_BULK_DATA, MODEL_EXPORT_KIND_3D},
        {WPCS, 2, 1, MODEL_EXPORT_KIND_2D},
        {LDIE, 3, MODEL_EXPORT_BULK_DATA, MODEL_EXPORT_KIND_3D},
        {LDIE, -2, 1, MODEL_EXPORT_KIND_2D},
        {UDIE, 3, MODEL_EXPORT_BINARY_STL, MODEL_EXPORT_KIND_3D},
    };
    for (const Case& c : cases) {
        const Family& fam = Family_Of(c.family);
        PRJ.Info.Type = c.type;
        std::int32_t asked = -1;
        std::string proposed;
        Set_Model_Export_Dialog_Hook([&] {
            asked = File_Names.File_Kind;
            File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][asked];
            proposed = std::string(e.Name.View());
            File_Name_Entry_Set(e, "part.out", "/nonexistent/");
            File_Names_Filter = c.filter;
        });
        std::vector<std::tuple<const Model*, std::int32_t, std::int32_t, std::string>> writes;
        Set_Model_Export_Writer([&](const Model& m, std::string_view, std::int32_t kind, std::int32_t filter,
                                    const std::string& path) {
            writes.emplace_back(&m, kind, filter, path);
            return true;
        });
        reactivated.clear();
        PRJ_Tree_Target item = Item(c.family, 2);
        PRJ_Model_Popup_Command(c.family, item, PRJ_CMD_MODEL_EXPORT);
        const std::string what = std::to_string(c.family) + "/" + std::to_string(c.type);
        EXPECT_EQ(asked, c.kind) << what;
        EXPECT_EQ(proposed, std::string(fam.Name) + " 2") << what;
        ASSERT_EQ(writes.size(), 1u) << what;
        EXPECT_EQ(std::get<0>(writes[0]), &fam.Records(2)) << what;
        EXPECT_EQ(std::get<2>(writes[0]), c.filter) << what;
        EXPECT_EQ(std::get<3>(writes[0]), "/nonexistent/part.out");
        EXPECT_EQ(reactivated, std::vector<Tree_Node_Key>{item.Node}) << what;
    }

    // Cancelled: nothing written, the pane not re-activated. A routine of one family given another
    // family's item writes nothing either.
    Set_Model_Export_Dialog_Hook([] { File_Names.File_Kind = 0; });
    int writes = 0;
    Set_Model_Export_Writer(
        [&](const Model&, std::string_view, std::int32_t, std::int32_t, const std::string&) {
            ++writes;
            return true;
        });
    reactivated.clear();
    PRJ_Tree_Target item = Item(LDIE, 1);
    PRJ_LDIE_Export(item);
    Set_Model_Export_Dialog_Hook([] { File_Names_Filter = 1; });
    PRJ_WPCS_Export(item);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(reactivated.empty());
}

TEST_F(Tree_Models, Properties_Open_One_Window_Per_Model_Captioned_By_Family) {
    struct Case {
        std::int32_t family;
        int n;
        const char* title;
        std::int32_t language = LANGUAGE_ENGLISH; // the caption's prefix is in the interface language
    };
    const Case cases[] = {
        {WPCS, 2, "Project->Workpiece: workpiece 2"},
        {LDIE, 2, "Project->Lower Die: lower die 2"},
        {UDIE, 2, "Project->Upper Die: upper die 2"},
        {WPCS, 3, "Project->Workpiece: workpiece 3"},
        {LDIE, 3, "プロジェクト->下型: lower die 3", LANGUAGE_JAPANESE},
        {UDIE, 3, "工程->上模: upper die 3", LANGUAGE_CHINESE_SIMPLIFIED},
        {UDIE, 1, "프로젝트->상부금형: upper die 1", LANGUAGE_KOREAN},
    };
    std::int32_t expected_docs = 0;
    for (const Case& c : cases) {
        Language_Index = c.language;
        PRJ_Tree_Target item = Item(c.family, c.n);
        created.clear();
        shown.clear();
        reactivated.clear();
        if (c.family == WPCS)
            PRJ_WPCS_Properties(item);
        else if (c.family == LDIE)
            PRJ_LDIE_Properties(item);
        else
            PRJ_UDIE_Properties(item);
        ++expected_docs;
        // One new window, not one that shows the same ordinal of another family.
        ASSERT_EQ(MDI.nMDI, expected_docs) << c.title;
        const Window_View& v = MDI.MDI_Table(MDI.nMDI);
        EXPECT_EQ(v.Kind, MDI_KIND_PROJECT);
        EXPECT_EQ(v.Sub_Kind, c.family);
        EXPECT_EQ(v.Index, c.n);
        EXPECT_EQ(v.Item, item.Param + 1);
        EXPECT_EQ(v.Client_Area[2], 520);
        EXPECT_EQ(v.Client_Area[3], 610);
        EXPECT_EQ(v.Viewport[3], 610);
        EXPECT_EQ(created, (std::vector<std::pair<std::int32_t, std::string>>{{MDI.nMDI, c.title}}));
        EXPECT_EQ(reactivated, std::vector<Tree_Node_Key>{item.Node});
        EXPECT_EQ(PRJ_Model_Document_Of(item.Param + 1), MDI.nMDI);
        // Again: no second window, the open one comes forward.
        if (c.family == WPCS)
            PRJ_WPCS_Properties(item);
        else
            PRJ_Model_Document(item, c.family);
        EXPECT_EQ(MDI.nMDI, expected_docs);
        EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{expected_docs, false}}));
        EXPECT_EQ(reactivated.size(), 2u);
    }

    // A window that cannot be made leaves no record and does not re-activate the pane; an item that is
    // not a model of the routine's family opens nothing.
    refuse_create = true;
    reactivated.clear();
    PRJ_Tree_Target first = Item(WPCS, 1);
    PRJ_WPCS_Properties(first);
    EXPECT_EQ(MDI.nMDI, expected_docs);
    refuse_create = false;
    PRJ_LDIE_Properties(first);
    PRJ_Tree_Target group = Target_Of(Entry_Of(PRJ_ITEM_WORKPIECE, 1));
    PRJ_WPCS_Properties(group);
    PRJ_Tree_Target outside{0, 999};
    PRJ_WPCS_Properties(outside);
    EXPECT_EQ(MDI.nMDI, expected_docs);
    EXPECT_TRUE(reactivated.empty());
}

TEST_F(Tree_Models, The_First_Window_Of_Kind_And_Ordinal_Is_Taken) {
    // Two windows show lower die 2 (not made here); a pre-processing window and a workpiece 2 window
    // come before them.
    Open_Document(MDI_KIND_PREPROCESSING, LDIE, 2);
    Open_Document(MDI_KIND_PROJECT, WPCS, 2);
    const std::int32_t first = Open_Document(MDI_KIND_PROJECT, LDIE, 2);
    Open_Document(MDI_KIND_PROJECT, LDIE, 2);
    PRJ_Tree_Target item = Item(LDIE, 2);
    PRJ_LDIE_Properties(item);
    EXPECT_EQ(MDI.nMDI, 4);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{first, false}}));
    std::int32_t index = 0;
    PRJ_Activate_Document(item, index);
    EXPECT_EQ(index, first);

    // A model panel, when the program has one, goes into the new window.
    PRJ_Set_Model_Panel_Hook([](std::int32_t doc) { return Window_Key(7700 + doc); });
    PRJ_Tree_Target part = Item(WPCS, 1);
    PRJ_WPCS_Properties(part);
    ASSERT_EQ(MDI.nMDI, 5);
    EXPECT_EQ(MDI.MDI_Table(5).hWnd_Panel, 7705);
}

TEST_F(Tree_Models, The_Window_Of_An_Inserted_Model_Is_Refreshed_Through_Its_Family) {
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    PRJ_Set_Model_Window_Sink(
        [&](std::int32_t kind, std::int32_t param) { asked.emplace_back(kind, param); });
    PRJ_Tree_Target part = Item(WPCS, 2), die = Item(LDIE, 3), punch = Item(UDIE, 1), appended{0, 0};
    PRJ_Show_Workpiece_Window(part);
    PRJ_Show_Lower_Die_Window(die);
    PRJ_Show_Upper_Die_Window(punch);
    PRJ_Show_Workpiece_Window(appended); // an appended item: no window shows it yet
    PRJ_Show_Lower_Die_Window(appended);
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                         {WPCS, part.Param}, {LDIE, die.Param}, {UDIE, punch.Param}}));
}

TEST_F(Tree_Models, Rotation_Axis_Names_The_Lower_Die_By_Kind_And_Ordinal) {
    // Lower die 2 carries an axis (kind 39); workpiece 2's window is open and was asked for before.
    PRJ_Tree_Target die = Item(LDIE, 2);
    PRJ.Tree_Item.Kind(die.Param + 1) = PRJ_ITEM_LDIE_MODEL_AXIS;
    Open_Document(MDI_KIND_PROJECT, WPCS, 2);
    WSP.SelRow = 3;
    PRJ_LDIE_Rotation_Axis(die);
    // The lower die's own window was made first, and the dialog asked for it, not for workpiece 2.
    ASSERT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(MDI.MDI_Table(2).Sub_Kind, PRJ_ITEM_LDIE_MODEL_AXIS);
    EXPECT_EQ(axis_asked, (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{
                              {MDI_KIND_PROJECT, PRJ_ITEM_LDIE_MODEL_AXIS, 2}}));
    EXPECT_EQ(WSP.SelRow, 0);
    EXPECT_EQ(PRJ.Pending_Item, die.Node);

    // Workpieces have no axis; a workpiece item given to the lower-die routine opens nothing.
    axis_asked.clear();
    PRJ_Tree_Target part = Item(WPCS, 2);
    PRJ_Model_Rotation_Axis(WPCS, part);
    PRJ_LDIE_Rotation_Axis(part);
    EXPECT_TRUE(axis_asked.empty());
    EXPECT_EQ(MDI.nMDI, 2);
}

} // namespace
