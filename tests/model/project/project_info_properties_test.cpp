// The project root's Properties: the information dialog applied to the open project and workspace,
// and the process-control defaults of a new analysis kind.
#include "model/project/project_info_properties.h"
#include "model/tree/project_tree_rebuild.h"

#include "model/conditions/die_type_checks.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/post_record.h"
#include "model/records/project_conditions.h"
#include "model/shell/file_names.h"
#include "model/tree/forming_item_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "model/workspace/workspace_defaults.h"
#include "tests/model/tree_commands_fixture.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double PROJECT_INFO_PROPERTIES_F = 9.80665;

// A record whose every field is set to a marker, so that defaults and kept fields both show.
Process Marked_Process(std::int32_t first_step) {
    Process p;
    p.Name.Set("mine");
    Process_Control& c = p.Control;
    c.Control_Int_1 = 61, c.Class_Code = 62, c.Control_Int_3 = 63, c.Solver = 64, c.Processors = 65;
    c.Core_Limit = 66, c.Plastic = 67, c.Cores = 68, c.Control_Int_9 = 69;
    c.Control_Int_10 = c.Stage_Control = c.Incompressibility = c.Unit = c.Check_Folding = 77;
    c.Friction_Switch = c.Control_Int_16 = c.Control_Int_17 = c.Control_Int_18 = 77;
    p.Velocity_Pressure_Error = p.FE_Error = p.Angle_Max = p.Distortion = p.Penetration = p.Expansion = 7.7;
    p.Contact_R1 = p.Contact_R2 = 7.7;
    p.First_Step = first_step;
    p.Last_Step = p.Remeshing_Type = p.After_Remeshing = p.Node_Separation_Step = 77;
    p.Local_Remeshing = 88;
    for (auto& v : p.Expert_I) v = 77;
    for (auto& v : p.Damage_Constant) v = 7.7;
    for (auto& v : p.Expert_R) v = 7.7;
    for (auto& v : p.Solver_Real) v = 7.7;
    p.Save_Remeshing_Default = p.Save_Solver_Default = 1;
    return p;
}

TEST(ProcessDefaults, TheTableByDimensionAndForming) {
    struct Case {
        std::int32_t type, zaveduv;
        bool two_d;
        double contact;
    };
    const Case cases[] = {{3, 1, false, 0.01}, {3, 2, false, 0.05}, {0, 3, false, 0.03},
                          {2, 1, true, 0.01},  {-2, 2, true, 0.05}, {2, 0, true, 0.03}};
    const PRJ_Info saved_info = PRJ.Info, saved_edit = PRJ_Info_Edit;
    for (const Case& c : cases) {
        PRJ.Info.Type = c.type;
        PRJ_Info_Edit.Zaveduv = c.zaveduv;
        PRJ_Info_Edit.Type = 99; // the project's kind decides, not the working copy's
        Process p = Marked_Process(0);
        PRJ_Process_Defaults(p);
        SCOPED_TRACE(testing::Message() << "type " << c.type << " zaveduv " << c.zaveduv);

        // Kept.
        EXPECT_EQ(p.Name.View(), "mine");
        const Process_Control& k = p.Control;
        EXPECT_EQ(
            std::vector<std::int32_t>({k.Control_Int_1, k.Class_Code, k.Control_Int_3, k.Solver, k.Processors,
                                       k.Core_Limit, k.Plastic, k.Cores, k.Control_Int_9}),
            std::vector<std::int32_t>({61, 62, 63, 64, 65, 66, 67, 68, 69}));
        EXPECT_EQ(p.Local_Remeshing, 88);
        EXPECT_EQ(p.Save_Remeshing_Default, 1);
        EXPECT_EQ(p.Save_Solver_Default, 1);

        // Set.
        EXPECT_EQ(std::vector<std::int32_t>({k.Control_Int_10, k.Stage_Control, k.Incompressibility, k.Unit,
                                             k.Check_Folding, k.Friction_Switch, k.Control_Int_16,
                                             k.Control_Int_17, k.Control_Int_18}),
                  c.two_d ? std::vector<std::int32_t>({1, -3, 2, 1, 0, 1, 200, 0, 20})
                          : std::vector<std::int32_t>({1, -3, 2, 1, 0, -100, 5, 0, 1}));
        EXPECT_EQ(p.Velocity_Pressure_Error, 0.0001);
        EXPECT_EQ(p.FE_Error, 0.5);
        EXPECT_EQ(p.First_Step, 1);
        EXPECT_EQ(p.Last_Step, 2000);
        EXPECT_EQ(p.Remeshing_Type, 1);
        EXPECT_EQ(p.Angle_Max, c.two_d ? 80.0 : 179.9999);
        EXPECT_EQ(p.Distortion, c.two_d ? 0.9 : 0.25);
        EXPECT_EQ(p.Penetration, c.two_d ? 2.0 : 0.5);
        EXPECT_EQ(p.Expansion, 2.5);
        EXPECT_EQ(p.After_Remeshing, 50);
        EXPECT_EQ(p.Node_Separation_Step, 1);
        EXPECT_EQ(p.Contact_R1, c.contact);
        EXPECT_EQ(p.Contact_R2, c.contact);

        std::vector<std::int32_t> expert_i(30, 0);
        expert_i[2] = expert_i[3] = expert_i[5] = 1;
        expert_i[8] = -1;
        expert_i[22] = c.two_d ? 0 : -1;
        expert_i[28] = 10;
        EXPECT_EQ(std::vector<std::int32_t>(std::begin(p.Expert_I), std::end(p.Expert_I)), expert_i);
        std::vector<double> damage(10, 0.0);
        damage[0] = 1.0, damage[5] = 3.9, damage[7] = 0.427;
        EXPECT_EQ(std::vector<double>(std::begin(p.Damage_Constant), std::end(p.Damage_Constant)), damage);
        std::vector<double> expert_r(30, 0.0);
        expert_r[0] = c.two_d ? 10.0 : 0.0;
        expert_r[1] = c.two_d ? 1.0 : 0.0;
        expert_r[2] = 2.0;
        expert_r[3] = c.two_d ? 0.5 : 0.0;
        expert_r[20] = 0.01, expert_r[26] = 1.0e7, expert_r[28] = 10.0;
        EXPECT_EQ(std::vector<double>(std::begin(p.Expert_R), std::end(p.Expert_R)), expert_r);
        EXPECT_EQ(std::vector<double>(std::begin(p.Solver_Real), std::end(p.Solver_Real)),
                  std::vector<double>({3.0, 0.05, 0.9}));
    }
    PRJ.Info = saved_info;
    PRJ_Info_Edit = saved_edit;
}

TEST(ProcessDefaults, FirstStepAtLeastOne) {
    const struct { std::int32_t before, after; } cases[] = {{5, 5}, {1, 1}, {0, 1}, {-4, 1}};
    for (const auto& c : cases) {
        Process p = Marked_Process(c.before);
        PRJ_Process_Defaults(p);
        EXPECT_EQ(p.First_Step, c.after) << c.before;
    }
}

// A project of two stages with a workpiece material item, a friction, a press, heat and die-type
// records in the project and the workspace; the dialog is a hook that edits the working copy.
class InfoProperties : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Project::SetUp();
        PRJ_Init_Info(PRJ.Info);
        PRJ.Info.Type = 3, PRJ.Info.Zaveduv = 1, PRJ.Info.Simulation = 3, PRJ.Info.Unit = 1;
        PRJ.Info.Title.Set("Bolt");
        PRJ.Tree_Item.Name(1).Set("Bolt");
        PRJ_Info_Edit.Type = 3;
        Insert_Stage();
        Insert_Stage();
        for (int i = 1; i <= PRJ.nForming; ++i) PRJ.Zaveduv(i).Reset_Temperature_Value = 20.0;

        PRJ_Resize_Material(PRJ.Material, 1);
        Material& m = PRJ.Material(1);
        m.PlasticityModel = 1, m.Unit = 1, m.YoungsModulus = 21000.0;
        m.FormConstants[0] = 100.0, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
        PRJ_Tree_Add_Material(1, PRJ.Tree_Item.ID(Entry_Of(PRJ_ITEM_WORKPIECE)));
        material_entry = Entry_Of(PRJ_ITEM_MATERIAL);
        PRJ_Resize_Friction(PRJ.Friction, 1);
        PRJ.Friction(1).Unit = 1, PRJ.Friction(1).Coulomb = 0.2;
        PRJ_Resize_Press(PRJ.Press, 1);
        PRJ.Press(1).Unit = 1, PRJ.Press(1).PressTable[0] = 7.0;
        PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
        PRJ_Resize_HeatDIES(PRJ.HeatDIES, 1);
        PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1);
        PRJ.TypeDIES(1).TypeDIESModel = 4, PRJ.TypeDIES(1).Unit = 1, PRJ.TypeDIES(1).SpringData[1] = 500.0;

        WSP.Info = PRJ.Info;
        WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
        WSP.Material(1) = PRJ.Material(1);
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        WSP.Friction(1) = PRJ.Friction(1);
        WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
        WSP.TypeDIES(1) = PRJ.TypeDIES(1);

        PRJ.Process = Marked_Process(3);
        PRJ_Set_Tree_Update_Item_Sink([this](PRJ_Tree_Target& item) { updated.push_back(item.Param); });
        PRJ_Set_Tree_Relabel_Symmetry_Sink([this] { ++symmetry_pushes; });
        Toolbar_Set_Show_States_Sink([this](std::int32_t mode) { toolbar_modes.push_back(mode); });
        PRJ_Set_Friction_Defaults_Sink([this](const PRJ_Info& info) { friction_zaveduv = info.Zaveduv; });
        PRJ_Info_Install_Actions(); // as the program does at start
    }
    void TearDown() override {
        PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_ROOT, PRJ_ITEM_ROOT, {});
        PRJ_Set_Info_Dialog_Hook(nullptr);
        PRJ_Set_Tree_Update_Item_Sink(nullptr);
        PRJ_Set_Tree_Relabel_Symmetry_Sink(nullptr);
        Toolbar_Set_Show_States_Sink(nullptr);
        PRJ_Set_Friction_Defaults_Sink(nullptr);
        Project::TearDown();
    }

    // Runs the root's Properties through the tree command handler with a dialog that applies `edit`
    // and answers `answer`.
    void Run(std::function<void(PRJ_Info&)> edit, int answer = 1) {
        PRJ_Set_Info_Dialog_Hook([edit, answer](PRJ_Info& working) {
            edit(working);
            return answer;
        });
        PRJ_Tree_Target root = Target_Of(1);
        root.Node = 4711;
        std::int32_t row = -1;
        PRJ_Insert_Menu_Command(root, row, PRJ_CMD_PROPERTIES, "PRJ");
    }
    std::string Symmetry_Label() const { return Label(Entry_Of(PRJ_ITEM_SYMMETRY)); }

    Scoped_Settings_Env env;
    std::int32_t material_entry = 0;
    std::vector<std::int32_t> updated, toolbar_modes;
    int symmetry_pushes = 0;
    std::int32_t friction_zaveduv = -1;
};

TEST_F(InfoProperties, CancelChangesNothing) {
    const Process process = PRJ.Process;
    const PRJ_Info info = PRJ.Info;
    Run([](PRJ_Info& w) { w.Unit = 2, w.Zaveduv = 2, w.Title.Set("Nut"); }, 0);
    EXPECT_EQ(PRJ.Info, info);
    EXPECT_EQ(PRJ.Process, process);
    EXPECT_EQ(PRJ.Material(1).FormConstants[0], 100.0);
    EXPECT_EQ(PRJ.Zaveduv(1).Reset_Temperature_Value, 20.0);
    EXPECT_EQ(Label(1), "Bolt");
    EXPECT_TRUE(updated.empty());
    EXPECT_TRUE(toolbar_modes.empty());
    EXPECT_EQ(PRJ.Pending_Item, 0); // the tree was reactivated on the root

    // Without a dialog the command counts as cancelled.
    PRJ_Set_Info_Dialog_Hook(nullptr);
    PRJ_Tree_Target root = Target_Of(1);
    PRJ_Info_Properties(root);
    EXPECT_EQ(PRJ.Info, info);
}

TEST_F(InfoProperties, OkWithoutChangesRefreshesButKeepsTheProcess) {
    const Process process = PRJ.Process;
    PRJ.Friction(1).Unit = 0; // a record without a unit takes the project's
    PRJ.Tree_Item.Name(material_entry).Set("stale");
    PRJ.Tree_Item.Name(Entry_Of(PRJ_ITEM_SYMMETRY)).Set("stale");
    Run([](PRJ_Info&) {});
    EXPECT_EQ(PRJ.Process, process);
    EXPECT_EQ(PRJ.Zaveduv(1).Reset_Temperature_Value, 20.0);
    EXPECT_EQ(Label(1), "Bolt");
    EXPECT_EQ(PRJ.Friction(1).Unit, 1);
    EXPECT_EQ(PRJ.Material(1).FormConstants[0], 100.0);
    EXPECT_EQ(Label(material_entry), "100(1+e/0.01)^0.2");
    EXPECT_EQ(Symmetry_Label(), "Symm_Plane (0)");
    EXPECT_EQ(updated, (std::vector<std::int32_t>{0, material_entry - 1})); // root, then the material
    EXPECT_EQ(toolbar_modes, std::vector<std::int32_t>{1004});
    EXPECT_EQ(symmetry_pushes, 1);
    EXPECT_EQ(friction_zaveduv, 1);
}

TEST_F(InfoProperties, ColdToHotResetsTemperaturesAndProcess) {
    Run([](PRJ_Info& w) { w.Zaveduv = 2, w.Title.Set("Hot bolt"); });
    EXPECT_EQ(PRJ.Info.Zaveduv, 2);
    EXPECT_EQ(WSP.Info.Zaveduv, 2);
    EXPECT_EQ(Label(1), "Hot bolt");
    for (int i = 1; i <= PRJ.nForming; ++i) EXPECT_EQ(PRJ.Zaveduv(i).Reset_Temperature_Value, 1100.0);
    EXPECT_EQ(Zaveduv_New_Stage.Reset_Temperature_Value, 1100.0);
    // The 3-D defaults of hot forming (no saved defaults in this settings file); solver and cores
    // stay the user's.
    EXPECT_EQ(PRJ.Process.Contact_R1, 0.05);
    EXPECT_EQ(PRJ.Process.Angle_Max, 179.9999);
    EXPECT_EQ(PRJ.Process.First_Step, 3);
    EXPECT_EQ(PRJ.Process.Control.Solver, 64);
    EXPECT_EQ(PRJ.Process.Local_Remeshing, 88);
    EXPECT_EQ(friction_zaveduv, 2);

    // And back to cold.
    Run([](PRJ_Info& w) { w.Zaveduv = 1; });
    for (int i = 1; i <= PRJ.nForming; ++i) EXPECT_EQ(PRJ.Zaveduv(i).Reset_Temperature_Value, 25.0);
    EXPECT_EQ(PRJ.Process.Contact_R1, 0.01);
}

// A new classification (analysis kind, cold or hot, two or three dimensions) resets the file-slot
// selection of the file dialogs; the same classification keeps it.
TEST_F(InfoProperties, ClassificationChangeResetsTheFileSlots) {
    struct Case {
        const char* name;
        std::function<void(PRJ_Info&)> edit;
        bool reset;
    };
    const Case cases[] = {
        {"title and unit only", [](PRJ_Info& w) { w.Unit = 2, w.Title.Set("Nut"); }, false},
        {"3-D with flash to without", [](PRJ_Info& w) { w.Simulation = 4; }, false},
        {"cold to hot", [](PRJ_Info& w) { w.Zaveduv = 2; }, true},
        {"3-D to 2-D", [](PRJ_Info& w) { w.Simulation = 1, w.Type = 2; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        File_Names.File_Kind = 3;
        for (File_Name_Entry& entry : File_Names.Table[2]) entry.Flag = 1;
        const PRJ_Info before = PRJ.Info;
        Run(c.edit);
        EXPECT_EQ(File_Names.File_Kind, c.reset ? 1 : 3);
        for (const File_Name_Entry& entry : File_Names.Table[2]) EXPECT_EQ(entry.Flag, c.reset ? 0 : 1);
        PRJ.Info = before;
        PRJ_Info_Edit.Type = before.Type;
    }
}

TEST_F(InfoProperties, SimulationChangesInTwoDimensions) {
    PRJ.Info.Type = 2, PRJ.Info.Simulation = 1;
    PRJ_Info_Edit.Type = 2;
    PRJ.Tree_Item.Name(Entry_Of(PRJ_ITEM_SYMMETRY)).Set("Symm_Axis (1)");
    const Process process = PRJ.Process;

    // Axisymmetric to plane strain: only the symmetry label changes.
    Run([](PRJ_Info& w) { w.Simulation = 2; });
    EXPECT_EQ(Symmetry_Label(), "Symm_Axis (0)");
    EXPECT_EQ(Label(Entry_Of(PRJ_ITEM_SYMMETRY, 2)), "Symm_Axis (0)");
    EXPECT_EQ(PRJ.Process, process);
    EXPECT_EQ(PRJ.Zaveduv(1).Reset_Temperature_Value, 20.0);

    // Plane strain to 3-D with flash: the 3-D column of the defaults.
    Run([](PRJ_Info& w) { w.Simulation = 3, w.Type = 3; });
    EXPECT_EQ(PRJ.Info.Type, 3);
    EXPECT_EQ(WSP.Info.Type, 3);
    EXPECT_EQ(PST.Kind, 3);
    EXPECT_EQ(PRJ.Process.Angle_Max, 179.9999);
    EXPECT_EQ(PRJ.Process.Control.Friction_Switch, -100);
    EXPECT_EQ(Symmetry_Label(), "Symm_Plane (0)");

    // 3-D back to 2-D plane strain: the 2-D column.
    Run([](PRJ_Info& w) { w.Simulation = 2, w.Type = 2; });
    EXPECT_EQ(PRJ.Process.Angle_Max, 80.0);
    EXPECT_EQ(PRJ.Process.Control.Control_Int_16, 200);
}

TEST_F(InfoProperties, UnitSwitchConvertsProjectAndWorkspace) {
    // Forming conditions: a force limit and the trapping pressures carry the unit, a radius does not.
    Zaveduv& force = PRJ.Zaveduv(1);
    force.Stroke_Control = 51, force.Stroke_Limit = 1000.0;
    force.Trapping_Initial_Pressure = 0.0103, force.Trapping_Bulk_Modulus = 220.0;
    PRJ.Zaveduv(2).Stroke_Control = 22, PRJ.Zaveduv(2).Stroke_Limit = 5.0;
    Run([](PRJ_Info& w) { w.Unit = 2; });
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Limit, 1000.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Trapping_Initial_Pressure, 0.0103 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Trapping_Bulk_Modulus, 220.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Limit, 5.0);
    EXPECT_EQ(PRJ.Info.Unit, 2);
    EXPECT_EQ(WSP.Info.Unit, 2);
    EXPECT_DOUBLE_EQ(PRJ.Material(1).FormConstants[0], 100.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_DOUBLE_EQ(PRJ.Material(1).YoungsModulus, 21000.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_EQ(Label(material_entry), "980.665(1+e/0.01)^0.2"); // the label follows the stress constant
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(1).SpringData[1], 500.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_EQ(PRJ.Friction(1).Unit, 2);
    EXPECT_EQ(PRJ.Friction(1).Coulomb, 0.2);
    EXPECT_EQ(PRJ.Press(1).Unit, 2);
    EXPECT_EQ(PRJ.Press(1).PressTable[0], 7.0);
    EXPECT_EQ(PRJ.HeatWPCS(1).Unit, 2);
    EXPECT_EQ(PRJ.HeatDIES(1).Unit, 2);
    EXPECT_DOUBLE_EQ(WSP.Material(1).FormConstants[0], 100.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_DOUBLE_EQ(WSP.TypeDIES(1).SpringData[1], 500.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_EQ(WSP.Friction(1).Unit, 2);
    EXPECT_EQ(WSP.Friction(1).Coulomb, 0.2);

    // A second OK in the same unit converts nothing again; back to kgf restores the values.
    Run([](PRJ_Info&) {});
    EXPECT_DOUBLE_EQ(PRJ.Material(1).FormConstants[0], 100.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Limit, 1000.0 * PROJECT_INFO_PROPERTIES_F);
    Run([](PRJ_Info& w) { w.Unit = 1; });
    EXPECT_NEAR(PRJ.Material(1).FormConstants[0], 100.0, 1e-9);
    EXPECT_NEAR(PRJ.Zaveduv(1).Stroke_Limit, 1000.0, 1e-9);
    EXPECT_NEAR(PRJ.Zaveduv(1).Trapping_Bulk_Modulus, 220.0, 1e-12);
    EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Limit, 5.0);
    EXPECT_NEAR(WSP.TypeDIES(1).SpringData[1], 500.0, 1e-9);
}

// A binder die type's interfacial stress is a stress of the record's unit whatever it marks: the
// Automatic one that the last save computed (positive), the dialog's Automatic mark and a user's
// limit (negative) all follow the switch, and the Automatic ones stay Automatic; the penetration
// depth beside them is a length.
TEST_F(InfoProperties, UnitSwitchScalesEveryBinderStress) {
    struct Case {
        const char* what;
        double stress;
    };
    const Case cases[] = {
        {"computed by the last save", 5.0 * 100.0}, {"Automatic mark", 1.0}, {"user's limit", -21.0}};
    const int n = static_cast<int>(std::size(cases));
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1 + n);
    for (int i = 0; i < n; ++i) {
        TypeDIES& binder = PRJ.TypeDIES(2 + i);
        binder.TypeDIESModel = static_cast<std::int8_t>(7 + i % 2), binder.Unit = 1;
        binder.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = cases[i].stress < 0 ? -0.5 : 0.5;
        binder.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] = cases[i].stress;
    }
    Run([](PRJ_Info& w) { w.Unit = 2; });
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].what);
        const TypeDIES& binder = PRJ.TypeDIES(2 + i);
        EXPECT_EQ(binder.Unit, 2);
        EXPECT_DOUBLE_EQ(binder.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS],
                         cases[i].stress * PROJECT_INFO_PROPERTIES_F);
        EXPECT_EQ(binder.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH], cases[i].stress < 0 ? -0.5 : 0.5);
        EXPECT_EQ(TypeDIES_Limits_Automatic(binder), cases[i].stress > 0);
    }
}

// An open forming dialog's working record follows a unit switch with the stages (the dialog is told
// what it held), so that its OK writes values of the new unit; a switch to hot forming fills the
// stages and the new-stage default but leaves the temperature the dialog shows.
TEST_F(InfoProperties, AnOpenFormingDialogFollowsTheUnitAndKeepsItsTemperature) {
    const Zaveduv saved_edit = Zaveduv_Edit, saved_new = Zaveduv_New_Stage;
    std::vector<Zaveduv_Carried> told;
    PRJ_Forming_Acts acts;
    acts.Units_Converted = [&](const Zaveduv_Carried& before) { told.push_back(before); };
    PRJ_Forming_Set_Acts(acts);
    Zaveduv& stage = PRJ.Zaveduv(2);
    stage.Stroke_Control = 52, stage.Stroke_Limit = 1000.0;
    stage.Trapping_Initial_Pressure = 1.0, stage.Trapping_Bulk_Modulus = 220.0;
    Zaveduv_Edit.Dialog_Open = 1;
    Zaveduv_Edit.Ordinal = 2;
    PRJ_Copy_Forming(stage, Zaveduv_Edit);
    const Zaveduv_Carried opened = Zaveduv_Edit;

    Run([](PRJ_Info& w) { w.Unit = 2; });
    EXPECT_EQ(Zaveduv_Edit.Trapping_Initial_Pressure, PROJECT_INFO_PROPERTIES_F);
    EXPECT_DOUBLE_EQ(Zaveduv_Edit.Trapping_Bulk_Modulus, 220.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_DOUBLE_EQ(Zaveduv_Edit.Stroke_Limit, 1000.0 * PROJECT_INFO_PROPERTIES_F);
    EXPECT_EQ(static_cast<const Zaveduv_Carried&>(Zaveduv_Edit), static_cast<const Zaveduv_Carried&>(stage));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], opened);

    // The same unit again converts nothing and tells nothing.
    Run([](PRJ_Info&) {});
    EXPECT_EQ(Zaveduv_Edit.Trapping_Initial_Pressure, PROJECT_INFO_PROPERTIES_F);
    EXPECT_EQ(told.size(), 1u);

    Zaveduv_Edit.Reset_Temperature_Value = 640.0; // typed into the open dialog
    Run([](PRJ_Info& w) { w.Zaveduv = 2; });
    for (int i = 1; i <= PRJ.nForming; ++i) EXPECT_EQ(PRJ.Zaveduv(i).Reset_Temperature_Value, 1100.0);
    EXPECT_EQ(Zaveduv_New_Stage.Reset_Temperature_Value, 1100.0);
    EXPECT_EQ(Zaveduv_Edit.Reset_Temperature_Value, 640.0);

    // A closed dialog's record is no one's: it stays as it is.
    Zaveduv_Edit.Dialog_Open = 0;
    Run([](PRJ_Info& w) { w.Unit = 1; });
    EXPECT_EQ(Zaveduv_Edit.Trapping_Initial_Pressure, PROJECT_INFO_PROPERTIES_F);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_NEAR(stage.Trapping_Initial_Pressure, 1.0, 1e-15);

    PRJ_Forming_Set_Acts({});
    Zaveduv_Edit = saved_edit;
    Zaveduv_New_Stage = saved_new;
}

} // namespace
