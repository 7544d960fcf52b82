// The upkeep of the open project's records: unit conversions of the whole project with the material
// labels that follow them, the forming-temperature fill, the information and process copies and the
// file state of a new project.
#include "model/records/project_record_upkeep.h"

#include "model/conditions/record_units.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "model/tree/material_item_commands.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using project_3d_fixture::Add;
using project_3d_fixture::Start_Tree;

constexpr double PROJECT_RECORD_UPKEEP_F = 9.80665;

// Every value that a unit change may touch, so that a round trip compares them all.
std::vector<double> Project_Record_Upkeep_Values(const Material& m) {
    std::vector<double> v(std::begin(m.FormConstants), std::end(m.FormConstants));
    v.insert(v.end(), std::begin(m.FlowTable), std::end(m.FlowTable));
    v.insert(v.end(), std::begin(m.Limits), std::end(m.Limits));
    v.insert(v.end(), std::begin(m.LimitsShown), std::end(m.LimitsShown));
    v.push_back(m.YoungsModulus);
    return v;
}
std::vector<double> Project_Record_Upkeep_Values(const TypeDIES& d) {
    std::vector<double> v(std::begin(d.SpringData), std::end(d.SpringData));
    for (const auto& row : d.ForceTable) v.insert(v.end(), std::begin(row), std::end(row));
    v.insert(v.end(), std::begin(d.ContactData), std::end(d.ContactData));
    return v;
}

void Expect_Close(const std::vector<double>& a, const std::vector<double>& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_LE(std::fabs(a[i] - b[i]), 1e-12 * std::fmax(std::fabs(a[i]), std::fabs(b[i])))
            << what << " value " << i;
}

class ProjectUpkeep : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PRJ_Init_Info(PRJ.Info);
        PRJ.Info.Unit = 1;
        PRJ_Set_Tree_Update_Item_Sink([this](PRJ_Tree_Target& item) { updated.push_back(item.Param); });
    }
    void TearDown() override {
        PRJ_Set_Tree_Update_Item_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        Init_Module_PRJ(0);
        File_Names_Reset(0);
    }
    static void Convert_All() {
        PRJ_Convert_Units_Material();
        PRJ_Convert_Units_Friction();
        PRJ_Convert_Units_Press();
        PRJ_Convert_Units_HeatWPCS();
        PRJ_Convert_Units_HeatDIES();
        PRJ_Convert_Units_TypeDIES();
    }
    std::vector<std::int32_t> updated;
};

// Materials of every stress-carrying model and die types of every force-carrying type go to N and
// back; values come back within 1e-12 relative and a record without a unit is never scaled.
TEST_F(ProjectUpkeep, UnitRoundTripsOfMaterialsAndDieTypes) {
    const int models[] = {1, 4, 5, 6, 7, 8, 13, 0};
    const int n_mat = static_cast<int>(std::size(models));
    PRJ_Resize_Material(PRJ.Material, n_mat);
    for (int i = 1; i <= n_mat; ++i) {
        Material& m = PRJ.Material(i);
        m.PlasticityModel = static_cast<std::int8_t>(models[i - 1]);
        m.Unit = 1;
        m.nRow = 5;
        m.YoungsModulus = 21000.0 + 0.123 * i;
        for (int k = 0; k < 6; ++k) m.FormConstants[k] = 1.7 * (k + 1) + 0.01 * i;
        for (int k = 0; k < 30; ++k) m.FlowTable[k] = 3.3 * (k + 1) + 0.1 * i;
        for (int k = 0; k < 6; ++k) m.Limits[k] = m.LimitsShown[k] = 11.1 * (k + 1) + i;
    }
    const int types[] = {1, 2, 3, 4, 7, 8, 5};
    const int n_die = static_cast<int>(std::size(types));
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, n_die);
    for (int i = 1; i <= n_die; ++i) {
        TypeDIES& d = PRJ.TypeDIES(i);
        d.TypeDIESModel = types[i - 1];
        d.Unit = 1;
        d.nRow = 3;
        for (int k = 0; k < 10; ++k) d.SpringData[k] = d.ContactData[k] = 2.9 * (k + 1) + 0.01 * i;
        for (int r = 0; r < 3; ++r) d.ForceTable[r][0] = r, d.ForceTable[r][1] = 123.4 * (r + 1);
    }
    PRJ_Resize_Material(PRJ.Material, n_mat + 1); // a material whose unit was never set
    PRJ.Material(n_mat + 1) = PRJ.Material(1);
    PRJ.Material(n_mat + 1).Unit = 0;

    std::vector<std::vector<double>> before;
    for (int i = 1; i <= PRJ.nMaterial; ++i) before.push_back(Project_Record_Upkeep_Values(PRJ.Material(i)));
    std::vector<std::vector<double>> before_dies;
    for (int i = 1; i <= n_die; ++i) before_dies.push_back(Project_Record_Upkeep_Values(PRJ.TypeDIES(i)));

    PRJ.Info.Unit = 2;
    Convert_All();
    EXPECT_DOUBLE_EQ(PRJ.Material(1).FormConstants[0],
                     before[0][0] * PROJECT_RECORD_UPKEEP_F); // model 1 scaled
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(1).SpringData[0], before_dies[0][0] * PROJECT_RECORD_UPKEEP_F);
    Expect_Close(Project_Record_Upkeep_Values(PRJ.Material(n_mat + 1)), before[n_mat], "unit byte 0");
    EXPECT_EQ(PRJ.Material(n_mat + 1).Unit, 2);
    const std::vector<double> once = Project_Record_Upkeep_Values(PRJ.Material(2));
    Convert_All(); // the same unit again: nothing moves
    Expect_Close(Project_Record_Upkeep_Values(PRJ.Material(2)), once, "second conversion");

    PRJ.Info.Unit = 1;
    Convert_All();
    for (int i = 1; i <= n_mat; ++i) {
        Expect_Close(Project_Record_Upkeep_Values(PRJ.Material(i)), before[i - 1],
                     "material model " + std::to_string(models[i - 1]));
        EXPECT_EQ(PRJ.Material(i).Unit, 1);
    }
    for (int i = 1; i <= n_die; ++i) {
        Expect_Close(Project_Record_Upkeep_Values(PRJ.TypeDIES(i)), before_dies[i - 1],
                     "die type " + std::to_string(types[i - 1]));
        EXPECT_EQ(PRJ.TypeDIES(i).Unit, 1);
    }
}

// Friction, press and heat records take the unit byte and keep every value; the material items of
// the tree (and only they) are relabelled from their converted records and pushed to the pane.
TEST_F(ProjectUpkeep, ByteOnlyKindsAndMaterialLabels) {
    PRJ_Resize_Friction(PRJ.Friction, 2);
    PRJ.Friction(1).Unit = 1, PRJ.Friction(1).Coulomb = 0.2, PRJ.Friction(1).TouchLimit = -0.05;
    PRJ.Friction(2).Unit = 1, PRJ.Friction(2).ShearFactor = 0.6;
    PRJ_Resize_Press(PRJ.Press, 1);
    PRJ.Press(1).Unit = 1, PRJ.Press(1).PressTable[0] = 7.0;
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
    PRJ.HeatWPCS(1).Unit = 1;
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 1);
    PRJ.HeatDIES(1).Unit = 1;
    const Friction friction = PRJ.Friction(1);
    const Press press = PRJ.Press(1);

    PRJ_Resize_Material(PRJ.Material, 2);
    for (int i = 1; i <= 2; ++i) {
        Material& m = PRJ.Material(i);
        m.PlasticityModel = 1, m.Unit = 1;
        m.FormConstants[0] = 100.0 * i, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
    }
    const std::int32_t root = Start_Tree();
    const std::int32_t stage = Add(root, PRJ_ITEM_STAGE, 1);
    const std::int32_t wp = Add(stage, PRJ_ITEM_WORKPIECE, 1);
    const std::int32_t wp_material = Add(wp, PRJ_ITEM_MATERIAL, 1);
    const std::int32_t up = Add(stage, PRJ_ITEM_UPPER_DIE, 1);
    const std::int32_t die_material = Add(up, PRJ_ITEM_DIE_MATERIAL, 2);
    Add(up, PRJ_ITEM_FRICTION, 1);
    Add(up, PRJ_ITEM_MATERIAL, 9); // names no material record: left as it is
    const std::string stale = std::string(PRJ.Tree_Item.Name(PRJ.Tree_Item.nItem).View());

    PRJ.Info.Unit = 2;
    Convert_All();
    for (auto* unit : {&PRJ.Friction(1).Unit, &PRJ.Friction(2).Unit, &PRJ.Press(1).Unit,
                       &PRJ.HeatWPCS(1).Unit, &PRJ.HeatDIES(1).Unit})
        EXPECT_EQ(*unit, 2);
    EXPECT_EQ(PRJ.Friction(1).Coulomb, friction.Coulomb);
    EXPECT_EQ(PRJ.Friction(1).TouchLimit, friction.TouchLimit);
    EXPECT_EQ(PRJ.Friction(2).ShearFactor, 0.6);
    EXPECT_TRUE(std::equal(std::begin(press.PressTable), std::end(press.PressTable),
                           std::begin(PRJ.Press(1).PressTable)));

    EXPECT_EQ(PRJ.Tree_Item.Name(wp_material + 1).View(), "980.665(1+e/0.01)^0.2");
    EXPECT_EQ(PRJ.Tree_Item.Name(die_material + 1).View(), "1961.33(1+e/0.01)^0.2");
    EXPECT_GE(PRJ.Tree_Item.Kind(die_material + 1), PRJ_ITEM_DIE_MATERIAL); // stays a die material
    EXPECT_EQ(PRJ.Tree_Item.Name(PRJ.Tree_Item.nItem).View(), stale);
    EXPECT_EQ(updated, (std::vector<std::int32_t>{wp_material, die_material}));

    // Without material items nothing is pushed to the pane.
    updated.clear();
    Start_Tree();
    PRJ.Info.Unit = 1;
    PRJ_Convert_Units_Material();
    EXPECT_TRUE(updated.empty());
    EXPECT_NEAR(PRJ.Material(1).FormConstants[0], 100.0, 1e-12);
}

TEST_F(ProjectUpkeep, InformationProcessAndFormingCopies) {
    // The information copy keeps the target's dimension; the unit copy takes it.
    PRJ_Info three_d;
    PRJ_Init_Info(three_d);
    three_d.Type = 3, three_d.Unit = 2, three_d.Zaveduv = 2;
    three_d.Title.Set("Gear");
    PRJ.Info.Type = 2;
    PRJ_Info_Copy(three_d, PRJ.Info);
    EXPECT_EQ(PRJ.Info.Type, 2);
    EXPECT_EQ(PRJ.Info.Title.View(), "Gear");
    EXPECT_EQ(PRJ.Info.Unit, 2);
    PRJ_Unit_Copy(three_d, PRJ.Info);
    EXPECT_EQ(PRJ.Info, three_d);

    // The process copy carries the remembered solver and remeshing settings and their flags only.
    Process from, to;
    from.Control.Solver = 2, from.Control.Cores = 8, from.Control.Incompressibility = 1;
    from.Velocity_Pressure_Error = 0.001, from.FE_Error = 0.002, from.Remeshing_Type = 3;
    from.Angle_Max = 80, from.Distortion = 0.1, from.Penetration = 0.2, from.Expansion = 0.3;
    from.After_Remeshing = 4, from.Local_Remeshing = 1, from.Node_Separation_Step = 5;
    from.Contact_R1 = 0.01, from.Contact_R2 = 0.02;
    from.Save_Remeshing_Default = 1, from.Save_Solver_Default = 1;
    from.First_Step = 7, from.Last_Step = 99, from.Expert_I[5] = 3, from.Damage_Constant[1] = 0.5;
    from.Control.Stage_Control = -1, from.Name.Set("Process");
    to.First_Step = 1, to.Last_Step = 50, to.Expert_I[5] = 1, to.Damage_Constant[1] = 0.25;
    PRJ_Process_Copy(from, to);
    Process expected = from;
    expected.First_Step = 1, expected.Last_Step = 50, expected.Expert_I[5] = 1;
    expected.Damage_Constant[1] = 0.25, expected.Control.Stage_Control = 0, expected.Name = Process().Name;
    EXPECT_EQ(to, expected);

    // The forming temperature goes into every stage; the rest of each record stays.
    PRJ_Resize_Forming(PRJ.Zaveduv, 3);
    for (int s = 1; s <= 3; ++s)
        PRJ.Zaveduv(s).Reset_Temperature_Value = 20.0, PRJ.Zaveduv(s).Stroke_Value = s;
    Zaveduv hot;
    hot.Reset_Temperature_Value = 1100.0;
    PRJ_Forming_Fill(hot);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(PRJ.Zaveduv(s).Reset_Temperature_Value, 1100.0);
        EXPECT_EQ(PRJ.Zaveduv(s).Stroke_Value, s);
    }
}

// After the reset the project counts as never saved: the next save asks for a name.
TEST_F(ProjectUpkeep, ResetFlagsAndRootLabelEdit) {
    File_Names.File_Kind = 7;
    for (File_Name_Entry& e : File_Names.Table[2]) e.Flag = 1;
    File_Names.Table[2][2].Name.Set("Bolt.q3dprj");
    File_Names.Table[1][0].Flag = 1; // the last opened project stays
    PRJ_Reset_Flags();
    EXPECT_EQ(File_Names.File_Kind, 1);
    for (const File_Name_Entry& e : File_Names.Table[2]) EXPECT_EQ(e.Flag, 0);
    EXPECT_EQ(File_Names.Table[1][0].Flag, 1);

    std::vector<Tree_Node_Key> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Node); });
    PRJ_Tree_Target root;
    root.Node = 4711;
    PRJ_Root_Edit_Label(root);
    EXPECT_EQ(edited, (std::vector<Tree_Node_Key>{4711}));
}

} // namespace
