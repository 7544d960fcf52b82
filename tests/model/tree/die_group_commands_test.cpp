// The upper-die group popup: greying, the preparation of the die structural analysis (element types,
// stage, key, body number, touch limit, element count), the delete and the analysis command.
#include "model/tree/die_group_commands.h"

#include "base/message_box.h"
#include "mesh/analysis_records.h"
#include "model/dxf/profile_transfer.h"
#include "model/post_view/result_element_type.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_document.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/model/analysis_group_fixture.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

class Die_Group : public analysis_group_fixture::Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Edition = 0;
    }

    // An upper-die model record of the given volume and its item below the group.
    static void Add_Die_Model(std::int32_t group_param, double volume) {
        PRJ_Resize_UDIE(PRJ_UDIE, PRJ.nUDIE + 1);
        PRJ_UDIE(PRJ.nUDIE).Volume = volume;
        Add(34, PRJ.nUDIE, group_param, "die");
    }

    // Two stages from the stage insert; the upper-die group of stage s.
    PRJ_Tree_Target Two_Stages_Group(int s) {
        Insert_Stage();
        Insert_Stage();
        return Target_Of(Entry_Of(12, s));
    }

    static std::int32_t Prepare(PRJ_Tree_Target item) {
        std::int32_t ok = -1;
        PRJ_Type_UDIE_Prepare_Analysis(item, ok);
        return ok;
    }
    static const Analysis_Setting& Setting() {
        return PRJ_Type_Is_2D(PRJ.Info.Type) ? E2D.Die_Run.Setting : E3D.Die_Run.Setting;
    }
    static std::string Key() {
        return std::string(PRJ_Type_Is_2D(PRJ.Info.Type) ? E2D.Die_Run.File_Name.View()
                                                         : E3D.Die_Run.File_Name.View());
    }
};

using analysis_group_fixture::Mask;
using analysis_group_fixture::Steps_List;

TEST_F(Die_Group, Greying_By_Window_Edition_And_Preparation) {
    struct Case {
        std::int32_t kind, edition, prepare_ok;
        const char* enabled; // positions 0 to 10
    };
    const Case cases[] = {
        {0, 0, 1, "00000010000"},  // no active window
        {2, 0, 1, "00000010000"},  // workspace window: only delete
        {1, 0, 1, "00000010100"},  // project window: analysis by the preparation
        {1, 0, 0, "00000010000"},  //
        {-1, 0, 0, "11100010000"}, // pre-processing window
        {-2, 0, 1, "11100010100"}, // post-processing window
        {-2, 1, 1, "11100010000"}, // online edition: never the analysis
        {20, 0, 0, "11100010100"}, // graph window: no preparation, nothing greyed here
        {40, 1, 0, "11100010000"}, //
        {-7, 0, 0, "11100010100"}, // any other kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mask(PRJ_Type_UDIE_Popup_Enabled(c.kind, c.edition, c.prepare_ok)), c.enabled)
            << "kind " << c.kind << " edition " << c.edition << " ok " << c.prepare_ok;

    // The states run the preparation only for project, pre- and post-processing windows.
    PRJ_Tree_Target group = Two_Stages_Group(1);
    Steps({{1, 2}});
    E3D.Die_Run.File_Name.Set("stale");
    EXPECT_EQ(Mask(PRJ_Type_UDIE_Popup_States(group, 20)), "11100010100");
    EXPECT_EQ(Key(), "stale");
    EXPECT_EQ(Mask(PRJ_Type_UDIE_Popup_States(group, -2)), "11100010100");
    EXPECT_EQ(Key(), "upper_die01");
    Steps({});
    EXPECT_EQ(Mask(PRJ_Type_UDIE_Popup_States(group, -2)), "11100010000");
    EXPECT_EQ(Key(), "");

    // Active window by document id: outside the table means none.
    MDI.nMDI = 1;
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.MDI_Table(1).Kind = MDI_KIND_WORKSPACE;
    EXPECT_EQ(MDI_Active_Kind(1), MDI_KIND_WORKSPACE);
    EXPECT_EQ(MDI_Active_Kind(0), 0);
    EXPECT_EQ(MDI_Active_Kind(2), 0);
    MDI_Free(MDI.MDI_Table);
    MDI.nMDI = 0;
}

TEST_F(Die_Group, Preparation_By_Element_Types_And_Stage) {
    struct Case {
        bool two_d;
        Steps_List steps;
        int die_stage;
        std::int32_t ok;
    };
    const Case cases[] = {
        {false, {{1, 2}, {2, 2}}, 2, 1},         // tetrahedral throughout
        {false, {{1, 1}, {2, 1}}, 2, 0},         // hexahedral throughout
        {false, {{1, 0}, {2, 2}}, 2, 0},         // first step unreadable
        {false, {{1, 2}, {2, 0}}, 2, 0},         // last step unreadable
        {false, {{1, 1}, {2, 2}}, 2, 1},         // changes, the die's stage tetrahedral
        {false, {{1, 1}, {2, 2}}, 1, 0},         // changes, the die's stage hexahedral
        {false, {{1, 2}, {2, 2}, {2, 1}}, 2, 0}, // equal ends? no: 2 and 1, stage 2 ends hexahedral
        {false, {{1, 1}, {1, 1}, {3, 2}}, 2, 0}, // changes, no step of the die's stage
        {false, {{1, 2}, {1, 2}}, 2, 0},         // stage beyond the result
        {false, {}, 1, 0},                       // no result
        {true, {{1, 1}, {2, 1}}, 2, 1},          // 2-D: both ends code 1
        {true, {{1, 1}, {2, 2}}, 2, 0},          //
        {true, {{1, 2}, {2, 1}}, 1, 0},          //
    };
    PRJ_Tree_Target group[3] = {{}, Two_Stages_Group(1), Target_Of(Entry_Of(12, 2))};
    int row = 0;
    for (const Case& c : cases) {
        PRJ.Info.Type = c.two_d ? 2 : 3;
        Steps(c.steps);
        E3D.Die_Run.File_Name.Set("stale");
        E2D.Die_Run.File_Name.Set("stale");
        EXPECT_EQ(Prepare(group[c.die_stage]), c.ok) << "row " << row;
        // A refused preparation leaves only the reset file records.
        EXPECT_EQ(Key(), c.ok ? PRJ_Die_Result_Key(1) : "") << "row " << row;
        ++row;
    }

    // The 2-D codes are logged.
    std::vector<std::string> log;
    Log_Capture(&log);
    PRJ.Info.Type = 2;
    Steps({{1, 1}, {2, 2}});
    Prepare(group[2]);
    Log_Capture(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"iret1 1", "iret2 2"}));

    // An item without parent (the root) is never ready.
    PRJ.Info.Type = 3;
    Steps({{1, 2}});
    EXPECT_EQ(Prepare(Target_Of(1)), 0);
}

TEST_F(Die_Group, Key_Body_Number_And_Stage) {
    // Stage 1 with upper-die groups 1 to 3, stage 2 with 4 and 5 and no lower die.
    const std::int32_t stage1 = Add(2, 1, 0);
    for (int o : {1, 2, 3}) Add(12, o, stage1);
    const std::int32_t stage2 = Add(2, 2, 0);
    Add(12, 4, stage2);
    const PRJ_Tree_Target die5{0, Add(12, 5, stage2)};
    const PRJ_Tree_Target die100{0, Add(12, 100, stage1)};

    struct Case {
        int type;
        Steps_List steps;
        PRJ_Tree_Target item;
        const char* key;
        std::int32_t body, stage;
    };
    const Case cases[] = {
        {3, {{1, 2}, {2, 2}}, die5, "upper_die02", 5, 2},      // 3-D, equal types: o + L - 1
        {3, {{1, 1}, {2, 2}}, die5, "upper_die02", 2, 2},      // 3-D, stage 1 hexahedral: less 4 + 1 - 2
        {2, {{1, 1}, {2, 1}}, die5, "upper_die02", 2, 2},      // 2-D: the die's number in its stage
        {3, {{1, 2}, {2, 2}}, die100, "upper_die100", 100, 1}, // a die number of three digits
    };
    for (const Case& c : cases) {
        PRJ.Info.Type = c.type;
        Steps(c.steps);
        ASSERT_EQ(Prepare(c.item), 1) << c.key;
        EXPECT_EQ(Key(), c.key);
        const Analysis_Setting& set = Setting();
        EXPECT_EQ(set.Body_Index, c.body) << c.key;
        EXPECT_EQ(set.Body_Index_Copy, c.body);
        EXPECT_EQ(set.Body_Flag, 0);
        EXPECT_EQ(c.type == 2 ? E2D.Die_Run.Stage_Number : E3D.Die_Run.Stage_Number, c.stage);
    }

    EXPECT_EQ(PRJ_Die_Result_Key(1), "upper_die01");
    EXPECT_EQ(PRJ_Die_Result_Key(12), "upper_die12");
    EXPECT_EQ(PRJ_Die_Result_Key(1234), "upper_die1234");
}

TEST_F(Die_Group, Touch_Limit_From_Friction) {
    PRJ_Tree_Target plain = Two_Stages_Group(1);
    PRJ_Tree_Target rubbed = Target_Of(Entry_Of(12, 2));
    Add_Friction(rubbed.Param, -0.2);
    Steps({{1, 2}, {2, 2}});
    for (auto [item, touch] : {std::pair{plain, 0.01}, std::pair{rubbed, 0.2}}) {
        ASSERT_EQ(Prepare(item), 1);
        EXPECT_DOUBLE_EQ(E3D.Die_Run.Setting.Touch_Limit, touch);
        EXPECT_DOUBLE_EQ(E3D.Die_Run.Setting.Touch_Auto, touch);
    }
}

TEST_F(Die_Group, Element_Count_Estimate) {
    struct Case {
        bool two_d;
        std::int32_t f;
        double vd, vw;
        std::int32_t low, high; // the recomputation may come out one below the share
    };
    const Case cases[] = {
        {false, 20000, 10, 100000, 100, 100},             // share 2 raised to 100, recomputation clamped back
        {true, 20000, 10, 100000, 100, 100},              //
        {false, -20000, 10, 100000, 100, 100},            // a count fixed by the user counts by its size
        {false, 0, 10, 100000, 10000, 10000},             // no forming count: the default
        {true, 0, 10, 100000, 3000, 3000},                //
        {false, 10000, 300, 1000, 2999, 3000},            // the die's share
        {true, 10000, 300, 1000, 2999, 3000},             //
        {false, 2000000, 1e6, 1, 49999, 50000},           // upper bounds
        {true, 2000000, 1e6, 1, 9999, 10000},             //
        {false, 2147483647, 1e300, 1e-300, 49999, 50000}, // a share beyond every integer
        {false, 20000, 10, 0, 10000, 10000},              // no workpiece volume
        {false, 20000, 0, 100, 10000, 10000},             // no die volume
        {true, 20000, 10, -50, 3000, 3000},               // a profile area below 0
    };
    for (const Case& c : cases) {
        const std::int32_t n = PRJ_Die_Element_Count(c.two_d, c.f, c.vd, c.vw);
        EXPECT_GE(n, c.low) << c.two_d << " " << c.f << " " << c.vd << " " << c.vw;
        EXPECT_LE(n, c.high) << c.two_d << " " << c.f << " " << c.vd << " " << c.vw;
    }

    // Through the preparation: the forming count of the die's stage, its first die model and the
    // last workpiece (the project's, else the result's).
    PRJ_Tree_Target group = Two_Stages_Group(2);
    Steps({{1, 2}, {2, 2}});
    PRJ.Zaveduv(2).Number_Of_Elements = -10000;
    ASSERT_EQ(Prepare(group), 1);
    EXPECT_EQ(E3D.Die_Run.Setting.Elem_Count, 10000); // no die model
    Add_Die_Model(group.Param, 300);
    ASSERT_EQ(Prepare(group), 1);
    EXPECT_EQ(E3D.Die_Run.Setting.Elem_Count, 10000); // no workpiece anywhere
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.WPCS(1).Volume = 1000;
    ASSERT_EQ(Prepare(group), 1);
    EXPECT_GE(E3D.Die_Run.Setting.Elem_Count, 2999); // the result's workpiece
    EXPECT_LE(E3D.Die_Run.Setting.Elem_Count, 3000);
    EXPECT_EQ(E3D.Die_Run.Setting.Elem_Auto, E3D.Die_Run.Setting.Elem_Count);
    Add_Workpiece(30000);
    ASSERT_EQ(Prepare(group), 1);
    EXPECT_EQ(E3D.Die_Run.Setting.Elem_Count, 100); // the project's workpiece first
}

TEST_F(Die_Group, Delete_Asks_With_The_Whole_Label_And_Keeps_The_Tree) {
    PRJ_Tree_Target first = Two_Stages_Group(1);
    PRJ_Tree_Target second = Target_Of(Entry_Of(12, 2));
    Add_Die_Model(first.Param, 1);
    Add_Friction(first.Param, 0.1);
    Add_Die_Model(second.Param, 2);
    Add_Friction(second.Param, 0.3);
    const std::string label = "Upper Die " + std::string(240, 'x') + " end";
    PRJ.Tree_Item.Name(first.Param + 1) = PRJ_Label_Text(label.substr(0, 250));
    const std::string shown(PRJ.Tree_Item.Name(first.Param + 1).View());
    Expect_Invariant();

    std::vector<std::int32_t> shown_stage;
    std::vector<std::tuple<int, int, int>> to_pre;
    MDI_Set_Show_Document_Sink([&](std::int32_t s) { shown_stage.push_back(s); });
    PRJ_Set_To_PRE_Sink([&](int kind, std::int32_t a, std::int32_t b) { to_pre.emplace_back(kind, a, b); });

    Scoped_Hook_Recorder rec;
    const std::int32_t items = PRJ.Tree_Item.nItem;
    for (int answer : {IDNO, IDCANCEL}) {
        rec.Script_Buttons({answer});
        PRJ_Type_UDIE_Delete(first);
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        EXPECT_EQ(PRJ.nUDIE, 2);
    }
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text, "Are you sure you want to delete '" + shown + "' ?");
    EXPECT_GT(rec.Boxes[0].Text.size(), 261u);
    EXPECT_EQ(rec.Boxes[0].Style, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    EXPECT_TRUE(shown_stage.empty());

    selected.clear();
    rec.Script_Buttons({IDYES});
    PRJ_Type_UDIE_Delete(first);
    EXPECT_EQ(PRJ.Tree_Item.nItem, items - 3);
    ASSERT_EQ(PRJ.nUDIE, 1);
    EXPECT_DOUBLE_EQ(PRJ_UDIE(1).Volume, 2);
    ASSERT_EQ(PRJ.nFriction, 1);
    EXPECT_DOUBLE_EQ(PRJ.Friction(1).TouchLimit, 0.3);
    Expect_Invariant();
    EXPECT_EQ(Entry_Of(12, 2), 0);
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(Entry_Of(12)), 1); // the second group renumbered
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), Entry_Of(2, 1)); // its stage selected again
    EXPECT_EQ(shown_stage, std::vector<std::int32_t>{1});
    ASSERT_FALSE(to_pre.empty());
    EXPECT_EQ(to_pre.back(), std::make_tuple(2, 1, 1));

    // The root has no parent: nothing is deleted.
    rec.Script_Buttons({IDYES});
    PRJ_Tree_Target root{0, 0};
    PRJ_Type_UDIE_Delete(root);
    EXPECT_EQ(PRJ.Tree_Item.nItem, items - 3);
}

TEST_F(Die_Group, Die_Analysis_Command) {
    PRJ_Tree_Target group = Two_Stages_Group(1);
    group.Node = 42;
    std::vector<Tree_Node_Key> reactivated;
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { reactivated.push_back(node); });
    int runs = 0;
    std::int32_t answer = 0;
    E3D_Set_Die_Analysis_Dialog_Hook([&] { return answer; });
    E3D_Set_Die_Analysis_Run_Hook([&](std::int32_t& status) {
        ++runs;
        status = 1;
    });

    // 3-D: the run follows only a dialog ended with a nonzero result; the record is cleared, its
    // Advanced word kept.
    for (std::int32_t a : {0, 1}) {
        answer = a;
        E3D.Advanced = 5;
        E3D.Die_Run.File_Name.Set("upper_die01");
        PRJ_Type_UDIE_Menu_Command(group, PRJ_CMD_UDIE_ANALYSIS);
        EXPECT_EQ(E3D.Advanced, 5);
        EXPECT_EQ(E3D.Die_Run.File_Name.View(), "");
        EXPECT_EQ(PRJ.Pending_Item, 0);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(reactivated, (std::vector<Tree_Node_Key>{42, 42}));

    // 2-D: refused while the die mesh generator runs, else the modeless dialog's window is kept.
    PRJ.Info.Type = 2;
    E2D_Set_Die_Analysis_Dialog_Hook([] { return Window_Key{99}; });
    Scoped_Hook_Recorder rec;
    DIE2.Mesh_Running = 1;
    PRJ_Type_UDIE_Menu_Command(group, PRJ_CMD_UDIE_ANALYSIS);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Mesh Generation Module is still running...");
    EXPECT_EQ(E2D.Dialog_Window, 0);
    EXPECT_EQ(reactivated.size(), 2u);
    DIE2.Mesh_Running = 0;
    PRJ_Type_UDIE_Menu_Command(group, PRJ_CMD_UDIE_ANALYSIS);
    EXPECT_EQ(E2D.Dialog_Window, 99);
    EXPECT_EQ(reactivated.size(), 3u);
}

TEST_F(Die_Group, Show_Rename_Copy_And_Properties_Commands) {
    PRJ_Tree_Target group = Two_Stages_Group(2);
    group.Node = 7;
    std::vector<std::int32_t> frame;
    std::vector<Tree_Node_Key> edited, reactivated;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { frame.push_back(c); });
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& t) { edited.push_back(t.Node); });
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key n) { reactivated.push_back(n); });
    selected.clear();
    for (std::int32_t c : {4171, 4172, 4173, 4174, 4175, 4178, 4170, 4179})
        PRJ_Type_UDIE_Menu_Command(group, c);
    PRJ_Type_UDIE_Properties(group);
    EXPECT_EQ(frame, (std::vector<std::int32_t>{2368, 2369, 2367}));
    EXPECT_EQ(selected, (std::vector<std::int32_t>(3, group.Param + 1)));
    EXPECT_EQ(edited, std::vector<Tree_Node_Key>{7});
    EXPECT_EQ(reactivated, (std::vector<Tree_Node_Key>{7, 7, 7}));
}

TEST_F(Die_Group, Popup_Texts_By_Language) {
    const auto& entries = PRJ_Type_UDIE_Popup_Entries();
    std::vector<int> positions;
    for (const auto& e : entries) positions.push_back(e.Position);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 10}));
    struct Case {
        std::int32_t language;
        const char* first;
        const char* analysis;
    };
    for (const Case& c : {Case{0, "Show Selected Upper &Die Only", "&Die Structural Analysis"},
                          Case{1, "Show Selected Upper &Die Only", "&Die Structural Analysis"},
                          Case{4, "選択上型のみ表示(&W)", "&Die Structural Analysis"},
                          Case{5, "선택된 상부금형만 보기(&D)", "금형 구조해석(&D)"},
                          Case{9, "Show Selected Upper &Die Only", "&Die Structural Analysis"}}) {
        Language_Index = c.language;
        EXPECT_EQ(PRJ_Type_UDIE_Popup_Text(entries[0]), c.first);
        EXPECT_EQ(PRJ_Type_UDIE_Popup_Text(entries[6]), c.analysis);
    }
}

} // namespace
