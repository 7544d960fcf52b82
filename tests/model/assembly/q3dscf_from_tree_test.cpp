/*
 * Checks how Q3DSCF_From_Tree turns the project in PRJ and its process tree into the flat record
 * PM3D.SCF. A test fills PRJ records, adds tree items with Add(kind, record number), runs the
 * conversion and compares the result; the order of the items decides which stage and workpiece
 * group they belong to. Tables in the record are flat and count from 1, one block per stage or per
 * material slot. PRJ and PM3D are shared state, so the fixture resets them around each test. The
 * parameterised tests run one body over a table of named cases.
 */
#include "model/assembly/q3dscf_from_tree.h"

#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "tests/model/process_tree_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using process_tree_fixture::Add;
using process_tree_fixture::Start_Process_Tree;

// Both modules are reset and the tree restarted before a test, so each one begins without stages
// or records. Tests then only set the fields they look at and rely on the reset values for the
// rest.
class Q3dscfFromTree : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
        Start_Process_Tree();
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
    }
};

// ---------------------------------------------------------------------------------------------
// Stages and workpiece slots

struct Layout_Case {
    // Becomes part of the test's name through the generator at the end of the case list, so it
    // must be unique there and hold only letters, digits and underscores. The same goes for the
    // other case structs below.
    const char* Label;
    std::vector<int> Groups; // workpiece groups per stage
    // The largest number of groups in any stage, 0 without stages: {2, 0, 3} gives 3.
    int Workpieces;          // expected slot count per stage
};

class Q3dscfLayout : public Q3dscfFromTree, public ::testing::WithParamInterface<Layout_Case> {};

// Every workpiece group carries its own material, named "s<stage>w<group>"; a stage's materials must
// land in its slots (s - 1) * W + w whichever stage has the most groups, the others keep the
// default material without a name.
TEST_P(Q3dscfLayout, EveryGroupHasItsSlot) {
    const Layout_Case& c = GetParam();
    int n_material = 0;
    // One material record per group over all stages, so that a slot filled from the wrong group
    // shows up by its name.
    for (int g : c.Groups) n_material += g;
    PRJ_Resize_Material(PRJ.Material, n_material);
    int m = 0;
    Add(1, 1); // process item
    for (std::size_t s = 1; s <= c.Groups.size(); ++s) {
        Add(2, static_cast<int>(s));
        for (int w = 1; w <= c.Groups[s - 1]; ++w) {
            ++m;
            PRJ.Material(m).Name.Set("s" + std::to_string(s) + "w" + std::to_string(w));
            // Differs from the default model 1, so used and unused slots can be told apart by the
            // model too.
            PRJ.Material(m).PlasticityModel = 3;
            // The first group of a stage uses kind 10 and the further ones kind 11; both have to
            // open a new slot.
            Add(w == 1 ? 10 : 11, 0);
            Add(30, 1);                   // workpiece model: not a material
            // Even record numbers go in as kind 51 and odd ones as kind 50, so cases with two or
            // more groups use both.
            Add(m % 2 == 0 ? 51 : 50, m); // both material kinds count
            Add(52, m);                   // a die material is not taken
        }
        // These items follow the last group and carry record number 0, which names no record; they
        // must not add a slot.
        Add(12, 0);
        Add(17, 0);
    }
    Q3DSCF_From_Tree();
    const SCF& r = PM3D.SCF;
    const int S = static_cast<int>(c.Groups.size());
    ASSERT_EQ(r.nStage, S);
    // The loops below index by this width, so a wrong value ends the test here.
    ASSERT_EQ(r.Workpiece_Count, c.Workpieces);
    ASSERT_EQ(r.Material_Name.Count(), S * c.Workpieces);
    // Each slot has a block of 600 flow table values, whether it is used or not.
    EXPECT_EQ(r.Material_Table.Count(), S * c.Workpieces * 600);
    EXPECT_EQ(r.Stroke_Control_Type.Count(), S);
    EXPECT_EQ(r.Storage_List.Count(), S * 100);
    for (int s = 1; s <= S; ++s)
        for (int w = 1; w <= c.Workpieces; ++w) {
            // With W = 3, group 2 of stage 2 sits in slot (2 - 1) * 3 + 2 = 5.
            const int k = (s - 1) * c.Workpieces + w;
            SCOPED_TRACE("slot " + std::to_string(k));
            // For groups {1, 3}, slots 2 and 3 of stage 1 are unused and must show model 1 and an
            // empty name.
            const bool used = w <= c.Groups[s - 1];
            EXPECT_EQ(r.Material_Name(k).View(),
                      used ? "s" + std::to_string(s) + "w" + std::to_string(w) : std::string());
            EXPECT_EQ(r.Material_Model(k), used ? 3 : 1);
            EXPECT_EQ(r.Material_Flag(k), 0);
        }
}

// NoStage leaves only the process item, so all tables must come out with length 0.
// MiddleStageEmpty makes slots 4 to 6 defaults and still starts stage 3 at slot 7, so an empty
// stage may not be skipped in the numbering.
INSTANTIATE_TEST_SUITE_P(
    Cases, Q3dscfLayout,
    ::testing::Values(Layout_Case{"NoStage", {}, 0}, Layout_Case{"OneStageOneWorkpiece", {1}, 1},
                      Layout_Case{"LaterStageHasMore", {1, 3}, 3},
                      Layout_Case{"FirstStageHasMore", {2, 1}, 2},
                      Layout_Case{"MiddleStageEmpty", {2, 0, 3}, 3}, Layout_Case{"TwoAndTwo", {2, 2}, 2}),
    [](const ::testing::TestParamInfo<Layout_Case>& i) { return std::string(i.param.Label); });

// ---------------------------------------------------------------------------------------------
// Materials

struct Material_Case {
    const char* Label;
    // The value 3 selects the porous treatment, where the slot's model becomes 0 and its flag 1.
    std::int32_t Plastic;
    std::int8_t Model;
    std::int32_t Expected_Model;
    std::int32_t Expected_Flag;
    // For a porous case this stands for the elastic constants alone, since constants, limits and
    // table stay zero there.
    bool Data_Kept; // coefficients, table and elastic constants carried
};

class Q3dscfMaterial : public Q3dscfFromTree, public ::testing::WithParamInterface<Material_Case> {};

TEST_P(Q3dscfMaterial, SlotFromMaterial) {
    const Material_Case& c = GetParam();
    PRJ.Info.Plastic = c.Plastic;
    PRJ_Resize_Material(PRJ.Material, 1);
    Material& m = PRJ.Material(1);
    m.Name.Set("S45C");
    m.FromLibrary = 1;
    m.PlasticityModel = c.Model;
    // Constants 1 to 6 and limits 10 to 60 never share a value, so a swap between the two halves
    // of the slot's twelve numbers is noticed.
    for (int i = 0; i < 6; ++i) {
        m.FormConstants[i] = i + 1;
        m.Limits[i] = 10 * (i + 1);
    }
    // Only the first and last of the 600 values are set, which catches a copy that starts late or
    // stops early.
    m.FlowTable[0] = 5.0;
    m.FlowTable[599] = 9.0;
    m.nRow = 7, m.ME = 2, m.MT = 3, m.FormOption = 1, m.FormSwitch = 1;
    m.YoungsModulus = 210000, m.PoissonsRatio = 0.3, m.ThermalExpansion = 1.2e-5, m.MassDensity = 7.8e-9;
    Add(2, 1);
    Add(10, 0);
    Add(50, 1);
    Q3DSCF_From_Tree();
    const SCF& r = PM3D.SCF;
    ASSERT_EQ(r.Workpiece_Count, 1);
    EXPECT_EQ(r.Plastic, c.Plastic);
    EXPECT_EQ(r.Material_Name(1).View(), "S45C"); // always carried
    // The name and the library mark are carried even when the model cannot be used and the slot
    // falls back to defaults.
    EXPECT_EQ(r.Material_Unit(1), 1);
    EXPECT_EQ(r.Material_Model(1), c.Expected_Model);
    EXPECT_EQ(r.Material_Flag(1), c.Expected_Flag);
    const bool porous = c.Plastic == 3;
    for (int j = 1; j <= 6; ++j) {
        // The slot's twelve constants are the six form constants followed by the six limits, so
        // limit 1 = 10 is found at place 7.
        EXPECT_EQ(r.Material_Constant(j), c.Data_Kept && !porous ? j : 0.0) << j;
        EXPECT_EQ(r.Material_Constant(6 + j), c.Data_Kept && !porous ? 10 * j : 0.0) << j;
    }
    EXPECT_EQ(r.Material_Table(1), c.Data_Kept && !porous ? 5.0 : 0.0);
    EXPECT_EQ(r.Material_Table(600), c.Data_Kept && !porous ? 9.0 : 0.0);
    if (c.Data_Kept && !porous) {
        EXPECT_EQ(r.Material_Table_Count(1), 7);
        EXPECT_EQ(r.Material_Int_2(1), 2);
        EXPECT_EQ(r.Material_Int_3(1), 3);
        EXPECT_EQ(r.Material_Int_4(1), 1);
    } else {
        EXPECT_EQ(r.Material_Table_Count(1), 0);
    }
    const double elastic[4] = {210000, 0.3, 1.2e-5, 7.8e-9};
    for (int j = 1; j <= 10; ++j) {
        // The block is ten wide, but only the first four places hold elastic constants; the others
        // must stay zero. A porous slot keeps them as well.
        EXPECT_EQ(r.Material_Block_A(j), c.Data_Kept && j <= 4 ? elastic[j - 1] : 0.0) << j;
        EXPECT_EQ(r.Material_Block_C(j), 0.0) << j;
    }
    // A porous slot takes the porous coefficients from constants 4, 5, 6, 1, 2, 3.
    const double porous_coef[10] = {4, 5, 6, 1, 2, 3, 0, 0, 0, 0};
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(r.Material_Block_B(j), porous ? porous_coef[j - 1] : 0.0) << j;
}

// Models 16 and -3 pass unchanged, while 0, 11, 15 and 17 give the default model 1 with no data.
// Under Plastic 3 the model number plays no part: 2 and the otherwise unusable 11 lead to the same
// slot.
INSTANTIATE_TEST_SUITE_P(Cases, Q3dscfMaterial,
                         ::testing::Values(Material_Case{"ColdModel1", 1, 1, 1, 0, true},
                                           Material_Case{"Model16", 2, 16, 16, 0, true},
                                           Material_Case{"NegativeModelKept", 1, -3, -3, 0, true},
                                           Material_Case{"Model11Defaults", 1, 11, 1, 0, false},
                                           Material_Case{"Model15Defaults", 1, 15, 1, 0, false},
                                           Material_Case{"ModelOutOfRangeDefaults", 1, 17, 1, 0, false},
                                           Material_Case{"Model0Defaults", 1, 0, 1, 0, false},
                                           Material_Case{"PorousAnyModel", 3, 2, 0, 1, true},
                                           Material_Case{"PorousUnusableModel", 3, 11, 0, 1, true}),
                         [](const ::testing::TestParamInfo<Material_Case>& i) {
                             return std::string(i.param.Label);
                         });

// ---------------------------------------------------------------------------------------------
// Friction check

struct Friction_Case {
    const char* Label;
    std::int8_t Model;
    double Coulomb;
    double Shear;
    // 102 when a friction in the tree reaches a limit, 1 when none does.
    std::int32_t Expected;
};

class Q3dscfFriction : public Q3dscfFromTree, public ::testing::WithParamInterface<Friction_Case> {};

TEST_P(Q3dscfFriction, SwitchFromTreeFrictions) {
    const Friction_Case& c = GetParam();
    // Three records, so the item naming record 9 points past the end.
    PRJ_Resize_Friction(PRJ.Friction, 3);
    // Record 1 is within every limit, record 3 is far above them but no item names it.
    PRJ.Friction(1).FrictionModel = 1;
    PRJ.Friction(1).Coulomb = 0.1;
    PRJ.Friction(2).FrictionModel = c.Model;
    PRJ.Friction(2).Coulomb = c.Coulomb;
    PRJ.Friction(2).ShearFactor = c.Shear;
    // Model 4 with both values at 9 would give 102 in every case, so the cases expecting 1 prove
    // that unnamed records are ignored.
    PRJ.Friction(3).FrictionModel = 4;
    PRJ.Friction(3).Coulomb = 9;
    PRJ.Friction(3).ShearFactor = 9;
    // Neither possible result, so the check on the project side shows that the switch is really
    // written back.
    PRJ.Process.Control.Friction_Switch = 7;
    Add(2, 1);
    Add(12, 0);
    Add(70, 1);
    Add(13, 0);
    // Record 2, the one under test, hangs under a second group and a different friction kind than
    // record 1, so the search may not stop at the first friction found.
    Add(71, 2);
    Add(72, 9); // no record: passed over
    Q3DSCF_From_Tree();
    EXPECT_EQ(PM3D.SCF.Friction_Switch, c.Expected);
    EXPECT_EQ(PRJ.Process.Control.Friction_Switch, c.Expected);
}

// The limits are 0.2 for Coulomb and 0.4 for shear, and reaching one exactly counts. Coulomb is
// taken by size, so -0.25 gives 102. Models 1, 0 and -1 look at Coulomb only, which is why a shear
// of 0.9 still gives 1; model 2 looks at shear only; model 4 gives 102 if either limit is reached;
// models 3 and 5 never do.
INSTANTIATE_TEST_SUITE_P(Cases, Q3dscfFriction,
                         ::testing::Values(Friction_Case{"CoulombAtLimit", 1, 0.2, 0, 102},
                                           Friction_Case{"CoulombBelow", 1, 0.19, 0.9, 1},
                                           Friction_Case{"CoulombNegative", 1, -0.25, 0, 102},
                                           Friction_Case{"ModelZeroIsCoulomb", 0, 0.21, 0, 102},
                                           Friction_Case{"ModelNegativeIsCoulomb", -1, 0.21, 0, 102},
                                           Friction_Case{"ShearAtLimit", 2, 0, 0.4, 102},
                                           Friction_Case{"ShearBelow", 2, 0.9, 0.39, 1},
                                           Friction_Case{"SticksNeverHits", 3, 5, 5, 1},
                                           Friction_Case{"HybridCoulomb", 4, 0.21, 0.1, 102},
                                           Friction_Case{"HybridShear", 4, 0.1, 0.41, 102},
                                           Friction_Case{"HybridBelow", 4, 0.19, 0.39, 1},
                                           Friction_Case{"UnknownModel", 5, 5, 5, 1}),
                         [](const ::testing::TestParamInfo<Friction_Case>& i) {
                             return std::string(i.param.Label);
                         });

// ---------------------------------------------------------------------------------------------
// Header, forming conditions and heat

TEST_F(Q3dscfFromTree, HeaderFromInformationAndProcess) {
    // No tree items are added here: the header must be filled even when the process has no stages.
    PRJ.Info.Title.Set("Flange");
    PRJ.Info.Unit = 2;
    PRJ.Info.Plastic = 2;
    // A reference into PRJ, so values the conversion writes back to the project can be read
    // through it afterwards.
    Process& p = PRJ.Process;
    // Comes out as Version in the record, although the field names share nothing.
    p.Control.Control_Int_1 = 60;
    p.Control.Solver = -1;
    p.Control.Cores = 6;
    p.Control.Stage_Control = -3;
    p.Control.Check_Folding = 4;
    p.Control.Control_Int_18 = 18;
    p.Velocity_Pressure_Error = 0.001;
    p.First_Step = 2, p.Last_Step = 300;
    p.Angle_Max = 15.5;
    p.Node_Separation_Step = 9;
    p.Contact_R2 = 0.75;
    // The arrays get a different value at each index, so a shifted or shortened copy fails at a
    // known place.
    for (int i = 0; i < PROCESS_EXPERT_I_SIZE; ++i) p.Expert_I[i] = 100 + i;
    for (int i = 0; i < PROCESS_DAMAGE_SIZE; ++i) p.Damage_Constant[i] = 0.5 + i;
    for (int i = 0; i < PROCESS_EXPERT_R_SIZE; ++i) p.Expert_R[i] = 1.25 * i;
    for (int i = 0; i < PROCESS_SOLVER_REAL_SIZE; ++i) p.Solver_Real[i] = 3.5 + i;

    // Class -> class code: 1 -> 3, 2 -> 4, 3 -> 7, anything else 3.
    for (const auto& [klass, code] :
         std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {3, 7}, {0, 3}, {9, 3}}) {
        SCOPED_TRACE(klass);
        PRJ.Info.Class = klass;
        // The conversion runs once per class and refills the record each time. The checks after
        // the loop therefore read the result of the last run, with class 9, while all other inputs
        // stayed the same.
        Q3DSCF_From_Tree();
        EXPECT_EQ(PM3D.SCF.Class_Code, code);
        EXPECT_EQ(p.Control.Class_Code, code);
    }
    const SCF& r = PM3D.SCF;
    EXPECT_EQ(r.Title.View(), "Flange");
    EXPECT_EQ(r.Version, 60);
    EXPECT_EQ(r.Unit, 2);
    // Unit and plasticity come from the project information and are copied to the process control
    // block as well as to the record, so both places must agree.
    EXPECT_EQ(p.Control.Unit, 2);
    EXPECT_EQ(r.Plastic, 2);
    EXPECT_EQ(p.Control.Plastic, 2);
    EXPECT_EQ(r.Solver, -1);
    EXPECT_EQ(r.Cores, 6);
    EXPECT_EQ(r.Stage_Control, -3);
    EXPECT_EQ(r.Check_Folding, 4);
    EXPECT_EQ(r.Control_Int_18, 18);
    EXPECT_EQ(r.Velocity_Pressure_Error, 0.001);
    EXPECT_EQ(r.First_Step, 2);
    EXPECT_EQ(r.Last_Step, 300);
    EXPECT_EQ(r.Angle_Max, 15.5);
    EXPECT_EQ(r.Node_Separation_Step, 9);
    EXPECT_EQ(r.Contact_R2, 0.75);
    for (int i = 0; i < PROCESS_EXPERT_I_SIZE; ++i) EXPECT_EQ(r.Expert_I[i], 100 + i) << i;
    for (int i = 0; i < PROCESS_DAMAGE_SIZE; ++i) EXPECT_EQ(r.Damage_Constant[i], 0.5 + i) << i; // all ten
    for (int i = 0; i < PROCESS_EXPERT_R_SIZE; ++i) EXPECT_EQ(r.Expert_R[i], 1.25 * i) << i;
    for (int i = 0; i < PROCESS_SOLVER_REAL_SIZE; ++i) EXPECT_EQ(r.Solver_Real[i], 3.5 + i) << i;
}

TEST_F(Q3dscfFromTree, FormingConditionsAndHeatPerStage) {
    PRJ.Info.Problem = 2;
    PRJ_Resize_Forming(PRJ.Zaveduv, 3);
    // One local remesh record goes with each forming record under the same number: the item
    // Add(17, 1) brings in both Zaveduv(1) and Local_Remesh(1).
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, 3);
    Zaveduv& z1 = PRJ.Zaveduv(1);
    z1.Transfer_Type = 2;
    z1.Stroke_Control = 60;
    z1.Stroke_Value = 12.5;
    z1.Stroke_Limit = 3.0;
    // Two pairs of body and node: (1, 7) for the first point and (-2, 9) for the second.
    z1.Stroke_Nodes[0] = 1, z1.Stroke_Nodes[1] = 7, z1.Stroke_Nodes[2] = -2, z1.Stroke_Nodes[3] = 9;
    // Gives 0.5, 1.0 up to 7.0, so Subtype_Real_8 must read element 7, which is 4.0.
    for (int i = 0; i < 14; ++i) z1.Transfer_Value[i] = 0.5 * (i + 1);
    z1.Output_Division_Type = -1;
    z1.Output_Division_Count = 3;
    z1.Output_Division_Weight = -4;
    // The last of the 100 values of a stage, found at Storage_List(100) for stage 1.
    z1.Output_Division_Values[99] = 3.0;
    z1.Reset_Damage = 2;
    z1.Reset_Damage_Rows = 1;
    z1.Reset_Damage_Table[39] = 0.25;
    z1.Friction_Compensation = 1;
    z1.Friction_Compensation_Coef[4] = 0.5;
    z1.Density_Upper_Limit = 0.99;
    z1.Volume_Compensation_Direction = 4;
    z1.Volume_Compensation_Extra[0] = 5, z1.Volume_Compensation_Extra[1] = 6,
    z1.Volume_Compensation_Extra[2] = 7;
    z1.Volume_Compensation_Factor = 1.05;
    z1.Spring_Back_Steps = 7, z1.Spring_Back_Output_Multiple = 3;
    // The mode and the bonding flag are joined into one stage code, here 51. Mode 4 in stage 2
    // gives 0 instead.
    z1.Crack_Mode = 5, z1.Crack_Bonding = 1;
    z1.Crack_Remaining_Part = 2, z1.Crack_Bonding_Mode = 3;
    // The fifth weight arrives at place 7 of Stage_Code_Real, so it is moved by two places against
    // its index counted from 1.
    z1.Crack_Weights[4] = 0.125;
    z1.Crack_Smoothing_Angle = 30.0;
    z1.Number_Of_Elements = 12;
    z1.Element_Extra[1] = 8;
    z1.Rigid_Zone_Param_5 = 2.5;
    z1.Solution_Step_Count = -150;
    z1.Trapping_Analysis = 1;
    z1.Trapping_Max_Pressure_Ratio = 4.0;
    // The tail is split into three parts of 3, 3 and 4 values: element 0 opens triple A, element 5
    // closes triple B and element 9 closes the quad.
    z1.Forming_Tail[0] = 41, z1.Forming_Tail[5] = 46, z1.Forming_Tail[9] = 50;
    Local_Remesh& l1 = PRJ.Local_Remesh(1);
    l1.Local_Remesh_Type = 2;
    l1.Local_Densify_Factor[1] = 150;
    l1.Local_Densify_Point[3] = 6.5;
    l1.Local_Region_Radius = 4.0;
    l1.Local_Boundary_Density = 80;
    Zaveduv& z2 = PRJ.Zaveduv(2);
    z2.Stroke_Control = 1;
    z2.Crack_Mode = 4;        // no crack code
    z2.Trapping_Analysis = 2; // only 1 switches trapping on
    // Negative and not a multiple of 5, to pin down the rounding of the group count.
    z2.Number_Of_Elements = -20003;
    PRJ.Zaveduv(3).Stroke_Control = 2; // no stage names it

    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 2);
    HeatWPCS& h1 = PRJ.HeatWPCS(1);
    h1.Name.Set("Air");
    h1.FromLibrary = 1;
    // Index 0 of these three fields goes to the Heat_Forming values, index 1 to Heat_Stage_Real_5,
    // 6 and 7.
    h1.Ambient[0] = 20, h1.Radiation[0] = 0.6, h1.Convection[0] = 0.02;
    h1.PhaseOn[3] = 1, h1.PhaseDivision[0] = 4;
    h1.PhaseTime[2] = 5.5;
    h1.Ambient[1] = 30, h1.Radiation[1] = 0.7, h1.Convection[1] = 0.03;
    PRJ.HeatWPCS(2).Name.Set("Oil");

    Add(1, 1);
    Add(2, 1);  // stage 1
    Add(10, 0); //   workpiece
    // Both heat items stand in the same stage, and the order of adding decides: "Oil" has record 2
    // but comes first, so neither the highest number nor the first item wins.
    Add(80, 2); //     heat "Oil", replaced by the later item
    Add(80, 1); //     heat "Air"
    Add(17, 1); //   forming 1
    Add(2, 2);  // stage 2
    Add(17, 2); //   forming 2
    // A stage without any items still takes its place in every per-stage table.
    Add(2, 3);  // stage 3: no forming, no heat
    Q3DSCF_From_Tree();
    const SCF& r = PM3D.SCF;
    ASSERT_EQ(r.nStage, 3);

    // Stage 1.
    EXPECT_EQ(r.Forming_Subtype(1), 2);
    EXPECT_EQ(r.Stroke_Control_Type(1), 60);
    EXPECT_EQ(r.Stroke_Control_Value(1), 12.5);
    EXPECT_EQ(r.Stroke_Control_Value_2(1), 3.0);
    EXPECT_EQ(r.Stroke_P1_Body(1), 1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 7);
    EXPECT_EQ(r.Stroke_P2_Body(1), -2);
    EXPECT_EQ(r.Stroke_P2_Node(1), 9);
    EXPECT_EQ(r.Subtype_Real_1(1), 0.5);
    EXPECT_EQ(r.Subtype_Real_8(1), 4.0);
    EXPECT_EQ(r.Subtype_Real_14(1), 7.0);
    EXPECT_EQ(r.Storage_Mode(1), -1);
    EXPECT_EQ(r.Storage_Count(1), 3);
    EXPECT_EQ(r.Storage_Number(1), -4);
    EXPECT_EQ(r.Storage_List(100), 3.0);
    EXPECT_EQ(r.Reset_Option_3(1), 2);
    EXPECT_EQ(r.Reset_Table_Count_3(1), 1);
    // Stage 1 occupies the first 40 places of the table, so element 39 is the last one of its
    // block.
    EXPECT_EQ(r.Reset_Table_3(40), 0.25);
    EXPECT_EQ(r.Reset_Coefficient_Flag(1), 1);
    EXPECT_EQ(r.Reset_Coefficient(5), 0.5);
    // The density limit is the third entry of the reset parameters.
    EXPECT_EQ(r.Reset_Parameter(3), 0.99);
    EXPECT_EQ(r.Stage_Option_1(1), 4);
    EXPECT_EQ(r.Stage_Option_2(1), 5);
    EXPECT_EQ(r.Stage_Option_3(1), 6);
    EXPECT_EQ(r.Stage_Option_4(1), 7);
    EXPECT_EQ(r.Stage_Option_Value(1), 1.05);
    EXPECT_EQ(r.Stage_Option_5(1), 7);
    EXPECT_EQ(r.Stage_Option_6(1), 3);
    EXPECT_EQ(r.Local_Remesh_Type(1), 2);
    EXPECT_EQ(r.Local_Densify_Factor(2), 150);
    EXPECT_EQ(r.Local_Densify_Point(4), 6.5);
    EXPECT_EQ(r.Local_Region_Radius(1), 4.0);
    EXPECT_EQ(r.Local_Boundary_Density(1), 80);
    EXPECT_EQ(r.Stage_Code(1), 51); // crack option 5 with the bonding flag
    EXPECT_EQ(r.Stage_Code_Int(1), 2);
    EXPECT_EQ(r.Stage_Code_Int(2), 3);
    EXPECT_EQ(r.Stage_Code_Real(7), 0.125);
    EXPECT_EQ(r.Stage_Code_Limit(2), 30.0);
    // Whole division by 5: 12 / 5 = 2, the rest is dropped.
    EXPECT_EQ(r.Stage_Int_Group(1), 2); // 12 / 5
    EXPECT_EQ(r.Stage_Int_1(1), 12);
    EXPECT_EQ(r.Stage_Int_3(1), 8);
    EXPECT_EQ(r.Stage_Real_5(1), 2.5);
    EXPECT_EQ(r.Stage_Flag(1), -150);
    EXPECT_EQ(r.Stage_Switch(1), 1);
    EXPECT_EQ(r.Stage_Switch_Real(4), 4.0);
    EXPECT_EQ(r.Stage_Triple_A(1), 41);
    EXPECT_EQ(r.Stage_Triple_B(3), 46);
    EXPECT_EQ(r.Stage_Quad(4), 50);
    // Stage 2.
    EXPECT_EQ(r.Stroke_Control_Type(2), 1);
    EXPECT_EQ(r.Stage_Code(2), 0);
    EXPECT_EQ(r.Stage_Switch(2), 0);
    // -20003 / 5 is -4000.6, so truncation gives -4000 where rounding down would give -4001.
    EXPECT_EQ(r.Stage_Int_Group(2), -4000); // truncated towards zero
    // Stage 3 has no forming item: zero.
    EXPECT_EQ(r.Stroke_Control_Type(3), 0);
    EXPECT_EQ(r.Local_Distortion_Angle(3), 0.0);
    // The file-only tables are sized and zero.
    EXPECT_EQ(r.Table_A_Real.Count(), 300);
    EXPECT_EQ(r.Table_B_Int_2.Count(), 30);
    EXPECT_EQ(r.Stage_Table_Real.Count(), 30);

    // Heat: the later item of stage 1 wins; stages without a heat item stay empty.
    EXPECT_EQ(r.Heat_Name(1).View(), "Air");
    EXPECT_EQ(r.Heat_Unit(1), 1);
    EXPECT_EQ(r.Heat_Forming_1(1), 20.0);
    EXPECT_EQ(r.Heat_Forming_2(1), 0.6);
    EXPECT_EQ(r.Heat_Forming_3(1), 0.02);
    // Taken from PhaseOn[3], while the 4 in the next check is PhaseDivision[0].
    EXPECT_EQ(r.Heat_Stage_Int_4(1), 1);
    EXPECT_EQ(r.Heat_Stage_Int_5(1), 4);
    EXPECT_EQ(r.Heat_Stage_Real_3(1), 5.5);
    EXPECT_EQ(r.Heat_Stage_Real_5(1), 30.0);
    EXPECT_EQ(r.Heat_Stage_Real_6(1), 0.7);
    EXPECT_EQ(r.Heat_Stage_Real_7(1), 0.03);
    EXPECT_EQ(r.Heat_Name(2).View(), "");
    EXPECT_EQ(r.Heat_Name(3).View(), "");
    EXPECT_EQ(r.Heat_Forming_1(3), 0.0);
}

TEST_F(Q3dscfFromTree, RefillReplacesEverything) {
    // A second save after stages were removed leaves nothing of the first.
    PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    PRJ.Zaveduv(2).Stroke_Control = 60;
    Add(2, 1);
    Add(2, 2);
    Add(17, 2);
    Q3DSCF_From_Tree();
    // Proves that the first run really wrote stage 2; otherwise the checks after the second run
    // would say nothing.
    ASSERT_EQ(PM3D.SCF.Stroke_Control_Type(2), 60);
    // A value set by hand between the runs, which only a full reset of the record can remove.
    PM3D.SCF.Heat_Int_2 = 5;
    Start_Process_Tree();
    // One stage without a forming item, so the stroke control of 60 has no way back into the
    // record.
    Add(2, 1);
    Q3DSCF_From_Tree();
    EXPECT_EQ(PM3D.SCF.nStage, 1);
    EXPECT_EQ(PM3D.SCF.Stroke_Control_Type.Count(), 1);
    EXPECT_EQ(PM3D.SCF.Stroke_Control_Type(1), 0);
    EXPECT_EQ(PM3D.SCF.Heat_Int_2, 100); // reset value
}

// ---------------------------------------------------------------------------------------------
// Reference temperature and contact scale

struct Temperature_Case {
    const char* Label;
    std::int32_t Zaveduv; // project: 1 cold, 2 hot, 3 mixed
    bool Stage;           // a stage with a forming item
    // 1 is a single value, 2 a horizontal table and 3 a vertical one; any other kind falls back to
    // the project's default.
    std::int32_t Kind;    // initial-temperature kind of stage 1
    std::int32_t Rows;    // table rows of stage 1
    // The default is 25 for a cold or unset project and 1100 for a hot or mixed one.
    double Expected;
};

class Q3dscfTemperature : public Q3dscfFromTree, public ::testing::WithParamInterface<Temperature_Case> {};

TEST_P(Q3dscfTemperature, ReferenceTemperature) {
    const Temperature_Case& c = GetParam();
    PRJ.Info.Zaveduv = c.Zaveduv;
    PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    Zaveduv& z = PRJ.Zaveduv(1);
    z.Reset_Temperature = c.Kind;
    // Set in every case, including those with a table or without a stage, so that 950 appears only
    // where kind 1 is really used.
    z.Reset_Temperature_Value = 950.0;
    z.Reset_Temperature_Rows = c.Rows;
    // Positions 0, 10, 20 ... with temperatures 100, 200, 300 ...: the mean is of the temperatures.
    for (int p = 0; p < 20; ++p) {
        // Position and temperature alternate, and all 20 rows are filled whatever c.Rows says.
        z.Reset_Temperature_Table[2 * p] = 10.0 * p;
        z.Reset_Temperature_Table[2 * p + 1] = 100.0 * (p + 1);
    }
    PRJ.Zaveduv(2).Reset_Temperature = 1; // a later stage does not decide
    // A value far from the other expected ones, so a result taken from stage 2 or averaged over
    // stages stands out.
    PRJ.Zaveduv(2).Reset_Temperature_Value = 5.0;
    // Without these items the forming records exist but belong to no stage, and the project's
    // default has to be used.
    if (c.Stage) {
        Add(2, 1);
        Add(17, 1);
        Add(2, 2);
        Add(17, 2);
    }
    Q3DSCF_From_Tree();
    EXPECT_DOUBLE_EQ(PM3D.SCF.Heat_Real_2, c.Expected);
}

// Three rows give (100 + 200 + 300) / 3 = 200 and four rows give 250. A row count of 500 is cut to
// the 20 rows the table holds, with the mean 1050. With 0 rows there is nothing to average, so the
// default 1100 is used instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, Q3dscfTemperature,
                         ::testing::Values(Temperature_Case{"ColdNoStage", 1, false, 1, 0, 25.0},
                                           Temperature_Case{"HotNoStage", 2, false, 1, 0, 1100.0},
                                           Temperature_Case{"MixedNoStage", 3, false, 1, 0, 1100.0},
                                           Temperature_Case{"UnsetIsCold", 0, true, 0, 0, 25.0},
                                           Temperature_Case{"HotSingleValue", 2, true, 1, 0, 950.0},
                                           Temperature_Case{"HorizontalTable", 1, true, 2, 3, 200.0},
                                           Temperature_Case{"VerticalTable", 2, true, 3, 4, 250.0},
                                           Temperature_Case{"TableWithoutRows", 2, true, 2, 0, 1100.0},
                                           Temperature_Case{"RowsAboveTable", 1, true, 3, 500, 1050.0},
                                           Temperature_Case{"UnknownKind", 1, true, 4, 3, 25.0}),
                         [](const ::testing::TestParamInfo<Temperature_Case>& i) {
                             return std::string(i.param.Label);
                         });

TEST_F(Q3dscfFromTree, ContactScaleFromEveryFriction) {
    // No friction: 0.1. Otherwise 5 x the mean |touch limit| of all friction records, whether an
    // item names them or not.
    Q3DSCF_From_Tree();
    EXPECT_EQ(PM3D.SCF.Heat_Real_6, 0.1);
    PRJ_Resize_Friction(PRJ.Friction, 3);
    PRJ.Friction(1).TouchLimit = 0.1;
    // The negative limit tells the mean of sizes from a plain mean: 0.1 - 0.3 + 0.2 is 0, but with
    // sizes it is 0.6 / 3 = 0.2, and 5 * 0.2 = 1.0.
    PRJ.Friction(2).TouchLimit = -0.3;
    PRJ.Friction(3).TouchLimit = 0.2;
    // Well above the Coulomb limit of 0.2, yet the switch stays at 1. The contact scale reads all
    // records, the friction check only those named in the tree.
    PRJ.Friction(3).Coulomb = 0.9;
    Q3DSCF_From_Tree();
    EXPECT_DOUBLE_EQ(PM3D.SCF.Heat_Real_6, 1.0);
    EXPECT_EQ(PM3D.SCF.Friction_Switch, 1); // record 3 is in no tree item
}

} // namespace
