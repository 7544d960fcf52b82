#include "model/assembly/project_conditions_3d.h"

#include "model/module_init.h"
#include "model/records/library_records.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void Project_Conditions_3d_Fill(Array_R8& a, const std::vector<double>& v) {
    Array_Alloc_R8(a, static_cast<int>(v.size()));
    for (int i = 0; i < static_cast<int>(v.size()); ++i) a(i + 1) = v[static_cast<std::size_t>(i)];
}

std::vector<double> Ramp(int n, double first, double step) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(first + step * i);
    return v;
}

// Appends a die record as a reader leaves it and returns it (valid until the next append).
Q3DSIF_Die& Project_Conditions_3d_Add_Die(int stage, int side, const std::string& name) {
    auto& dies = PM3D.SIF.Die_Data;
    const int n = dies.Count() + 1;
    dies.Resize(n);
    PM3D.SIF.nDie = n;
    Q3DSIF_Die& d = dies(n);
    d.Index = -n;
    d.Stage = stage;
    d.Side = side;
    d.Die_Kind = 1;
    d.Name.Set(name);
    d.Friction_Name.Set("fr " + name);
    d.Press_Name.Set("pr " + name);
    d.Type_Name.Set("ty " + name);
    d.Material_Name.Set("ma " + name);
    d.Heat_Name.Set("he " + name);
    d.Press_Kind = 1;
    d.nPress_Row = 1;
    for (auto& c : d.Press_Col) Project_Conditions_3d_Fill(c, {0});
    return d;
}

class ProjectConditions3D : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
        PRJ_Scratch = PRJ_Scratch_Records{};
        PRJ_Scratch.Info.Problem = 1;
        PM3D.SCF.Unit = 2;
        PM3D.SCF.nStage = 2;
    }
};

TEST_F(ProjectConditions3D, CoupledRunAppendsDieMaterialsAndHeatOnePerDieRecord) {
    PRJ_Scratch.Info.Problem = 2;
    PRJ_Resize_Material(PRJ.Material, 4);
    for (int i = 1; i <= 4; ++i) PRJ.Material(i).Name.Set("workpiece " + std::to_string(i));
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 1, "punch");
        d.Material_Name_Set = 1;
        d.Material[0] = 250.0; // first die-heat value
        d.Material[1] = 21000.0;
        d.Material[2] = 0.3;
        d.Material[3] = 1.2e-5;
        d.nMat_Row1 = 20; // more rows than a material holds
        Project_Conditions_3d_Fill(d.Mat1_X, Ramp(20, 100, 10));
        Project_Conditions_3d_Fill(d.Mat1_Y, Ramp(20, 0.5, 0.01));
        d.nMat_Row2 = 5; // more rows than its columns carry
        Project_Conditions_3d_Fill(d.Mat2_X, {20, 400, 800});
        Project_Conditions_3d_Fill(d.Mat2_Y, {3.1, 3.6, 4.2});
        d.Heat_Name_Set = 1;
        d.Heat_Value = 0.035;
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 2, "die");
        d.Die_Kind = 0; // no die type, still every other record
        d.nMat_Row1 = -3;
        d.Material[0] = 150.0;
        d.Heat_Value = 0.02;
    }

    Q3DSIF_Conditions_To_Project();

    ASSERT_EQ(PRJ.nMaterial, 6);
    ASSERT_EQ(PRJ.Material.Count(), 6);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(PRJ.Material(i).Name.View(), "workpiece " + std::to_string(i));
    const Material& m = PRJ.Material(5);
    EXPECT_EQ(m.Name.View(), "ma punch");
    EXPECT_EQ(m.FromLibrary, 1);
    EXPECT_EQ(m.PlasticityModel, 1);
    EXPECT_EQ(m.Unit, 2);
    EXPECT_EQ(m.YoungsModulus, 21000.0);
    EXPECT_EQ(m.PoissonsRatio, 0.3);
    EXPECT_EQ(m.ThermalExpansion, 1.2e-5);
    EXPECT_EQ(m.MassDensity, 0.0);
    EXPECT_EQ(m.nRow, 0);
    EXPECT_EQ(m.FlowTable[0], 0.0);
    EXPECT_EQ(m.nConductivity, 15);
    EXPECT_EQ(m.ConductivityTemp[14], 240.0);
    EXPECT_DOUBLE_EQ(m.Conductivity[14], 0.64);
    EXPECT_EQ(m.nCapacity, 3);
    EXPECT_EQ(m.CapacityTemp[2], 800.0);
    EXPECT_EQ(m.Capacity[2], 4.2);
    EXPECT_EQ(m.TableExtentAuto, 1);
    EXPECT_EQ(m.LimitsAuto, 0);
    EXPECT_EQ(PRJ.Material(6).Name.View(), "ma die");
    EXPECT_EQ(PRJ.Material(6).nConductivity, 0);

    ASSERT_EQ(PRJ.nHeatDIES, 2);
    EXPECT_EQ(PRJ.HeatDIES(1).Name.View(), "he punch");
    EXPECT_EQ(PRJ.HeatDIES(1).FromLibrary, 1);
    EXPECT_EQ(PRJ.HeatDIES(1).InitialTemp, 250.0);
    EXPECT_EQ(PRJ.HeatDIES(1).ContactCoefficient, 0.035);
    EXPECT_EQ(PRJ.HeatDIES(1).Unit, 2);
    EXPECT_EQ(PRJ.HeatDIES(2).InitialTemp, 150.0);
    EXPECT_EQ(PRJ.nPress, 2);
    EXPECT_EQ(PRJ.nFriction, 2);
    EXPECT_EQ(PRJ.nTypeDIES, 0);
}

TEST_F(ProjectConditions3D, FlowAnalysisKeepsMaterialsAndFreesDieHeat) {
    PRJ_Resize_Material(PRJ.Material, 4);
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 3);
    Project_Conditions_3d_Add_Die(1, 1, "punch");
    Project_Conditions_3d_Add_Die(1, 2, "die");
    PM3D.SIF.nDie = -2; // with flash: the magnitude counts

    Q3DSIF_Conditions_To_Project();

    EXPECT_EQ(PRJ.nMaterial, 4);
    EXPECT_EQ(PRJ.nHeatDIES, 0);
    EXPECT_FALSE(PRJ.HeatDIES.Allocated());
    ASSERT_EQ(PRJ.nPress, 2);
    ASSERT_EQ(PRJ.nFriction, 2);
    EXPECT_EQ(PRJ.Press(2).Name.View(), "pr die");
}

TEST_F(ProjectConditions3D, DieCountIsCheckedAgainstTheRecordsHeld) {
    PRJ_Resize_Press(PRJ.Press, 5);
    PRJ_Resize_Friction(PRJ.Friction, 5);
    // Zero dies: every replaced array ends empty.
    Q3DSIF_Conditions_To_Project();
    EXPECT_EQ(PRJ.nPress, 0);
    EXPECT_EQ(PRJ.nFriction, 0);
    EXPECT_EQ(PRJ.nTypeDIES, 0);

    // A count above the records held: only the records held are read.
    Project_Conditions_3d_Add_Die(1, 1, "punch");
    PM3D.SIF.nDie = -7;
    PRJ_Scratch.Info.Problem = 3;
    Q3DSIF_Conditions_To_Project();
    EXPECT_EQ(PRJ.nPress, 1);
    EXPECT_EQ(PRJ.nFriction, 1);
    EXPECT_EQ(PRJ.nHeatDIES, 1);
    EXPECT_EQ(PRJ.nMaterial, 1);
}

TEST_F(ProjectConditions3D, PressTablesByKind) {
    struct Case {
        int kind;
        int rows_in;
        int column_length;
        int rows_out;
    };
    const Case cases[] = {
        {1, 3, 3, 3},       // tabular motion
        {1, 0, 0, 1},       // no row: one row, nothing in the columns to read
        {2, 5, 2, 5},       // fewer values than rows: the missing ones are 0
        {-2, -3, 3, 3},     // periodic motion: the magnitude
        {-2, 0, 1, 1},      //
        {102, 2, 2, 2},     // slave motion
        {2, 150, 150, 100}, // beyond the table's 100 rows
        {7, -4, 0, 4},      // unknown kind: rows, no values
    };
    for (const Case& c : cases) {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 1, "k" + std::to_string(c.kind));
        d.Press_Kind = c.kind;
        d.nPress_Row = c.rows_in;
        for (int col = 0; col < 5; ++col)
            Project_Conditions_3d_Fill(d.Press_Col[col], Ramp(c.column_length, 10.0 * (col + 1), 1.0));
    }
    Q3DSIF_Presses_To_Project();

    ASSERT_EQ(PRJ.nPress, static_cast<int>(std::size(cases)));
    for (int k = 1; k <= PRJ.nPress; ++k) {
        const Case& c = cases[k - 1];
        const Press& p = PRJ.Press(k);
        SCOPED_TRACE(k);
        EXPECT_EQ(p.PressModel, static_cast<std::int8_t>(c.kind));
        EXPECT_EQ(p.nRow, c.rows_out);
        EXPECT_EQ(p.Unit, 2);
        const bool table = c.kind != 7;
        for (int i = 1; i <= c.rows_out; ++i)
            for (int col = 1; col <= 5; ++col) {
                double expected = 0;
                if (table && i <= c.column_length) expected = 10.0 * col + (i - 1);
                if (col == 2) expected /= 6.0;
                EXPECT_DOUBLE_EQ(p.PressTable[(i - 1) * 5 + col - 1], expected) << i << "," << col;
            }
    }
    EXPECT_EQ(PRJ.Press(1).PressTable[1], 20.0 / 6.0); // 360 per minute becomes 60
}

TEST_F(ProjectConditions3D, HammerCrankAndSlavePressValues) {
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 1, "hammer");
        d.Press_Kind = 3;
        d.nPress_Row = 1;
        d.Press_A[0] = 1, d.Press_A[1] = 2, d.Press_A[2] = 3;
        for (int j = 0; j < 5; ++j) d.Press_B[j] = 11 + j;
        d.Press_N1 = 10;
        d.Press_N2 = 5;
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 2, "crank");
        d.Press_Kind = 4;
        for (int j = 0; j < 6; ++j) d.Press_C[j] = 21 + j;
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(2, 1, "slave");
        d.Press_Kind = 102;
        d.Press_D_Value = 4.5;
        d.Press_D_Index = -1;
        d.Press_D_First = 1;
        d.Press_D_Int[0] = 7;
        d.Press_D_Int[1] = 2;
        d.Press_D_Int[2] = 9;
        d.Press_Extra[0] = 99; // not taken over
    }
    Q3DSIF_Presses_To_Project();

    const Press& h = PRJ.Press(1);
    EXPECT_EQ(h.nRow, 1);
    const double hammer[10] = {1, 2, 3, 11, 12, 13, 14, 15, 0, 0};
    for (int j = 0; j < 10; ++j) EXPECT_EQ(h.PressTable[j], hammer[j]) << j;
    EXPECT_EQ(h.Hammer_I1, 10);
    EXPECT_EQ(h.Hammer_I2, 5);
    const Press& c = PRJ.Press(2);
    EXPECT_EQ(c.nRow, 1);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(c.PressTable[j], 21 + j);
    EXPECT_EQ(c.PressTable[6], 0.0);
    const Press& s = PRJ.Press(3);
    EXPECT_EQ(s.PressModel, 102);
    EXPECT_EQ(s.StrokeDistance, 4.5);
    EXPECT_EQ(s.StrokeDirection, -1.0);
    const int nodes[4] = {1, 7, 2, 9};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(s.Stroke_Nodes[j], nodes[j]);
}

TEST_F(ProjectConditions3D, FrictionsOnePerDieRecord) {
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 1, "punch");
        d.Friction_Name_Set = 1;
        d.Friction_Set = 2;
        d.Friction[0] = 0.1, d.Friction[1] = 0.05, d.Friction[2] = 0.3, d.Friction[3] = 1e7;
    }
    Project_Conditions_3d_Add_Die(1, 2, "die");
    Q3DSIF_Frictions_To_Project();
    ASSERT_EQ(PRJ.nFriction, 2);
    const Friction& f = PRJ.Friction(1);
    EXPECT_EQ(f.Name.View(), "fr punch");
    EXPECT_EQ(f.FromLibrary, 1);
    EXPECT_EQ(f.FrictionModel, 2);
    EXPECT_EQ(f.Unit, 2);
    EXPECT_EQ(f.TouchLimit, 0.1);
    EXPECT_EQ(f.Coulomb, 0.05);
    EXPECT_EQ(f.ShearFactor, 0.3);
    EXPECT_EQ(PRJ.Friction(2).TouchLimit, 0.0);
}

TEST_F(ProjectConditions3D, DieTypesStageByStageUpperFirst) {
    PM3D.SCF.nStage = 2;
    {
        Q3DSIF_Die& d =
            Project_Conditions_3d_Add_Die(2, 1, "binder"); // stage 2, upper: after the stage 1 dies
        d.Die_Kind = 17;
        d.Type17_N2 = 2;
        for (int j = 0; j < 10; ++j) d.Type17[j] = 100 + j;
        d.nType_Row = 25; // beyond the 20 rows a die type holds
        Project_Conditions_3d_Fill(d.Type_X, Ramp(25, 0, 1));
        Project_Conditions_3d_Fill(d.Type_Y, Ramp(25, 1000, 10));
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 2, "spring"); // stage 1, lower
        d.Die_Kind = 16;
        for (int j = 0; j < 5; ++j) d.Type16[j] = 1 + j;
        d.nType_Row = 2;
        Project_Conditions_3d_Fill(d.Type_X, {1, 2});
        Project_Conditions_3d_Fill(d.Type_Y, {3, 4});
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(1, 1, "limit"); // stage 1, upper: first
        d.Die_Kind = 3;
        d.Friction[4] = 5000.0;
    }
    Project_Conditions_3d_Add_Die(1, 1, "plain"); // Die_Kind 1: no die type
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(3, 1, "late"); // beyond the stages: never visited
        d.Die_Kind = 11;
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(2, 2, "back pressure");
        d.Die_Kind = 16;
        d.Type16[1] = -1.0;
        d.Type16_N = 1;
        d.nType_Row = 3; // more rows than the columns carry
        Project_Conditions_3d_Fill(d.Type_X, {0.5, 1.5});
        Project_Conditions_3d_Fill(d.Type_Y, {10, 20});
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(2, 2, "by distance");
        d.Die_Kind = 16;
        d.Type16[1] = -2.0;
        d.Type16_N = 2;
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(2, 2, "sliding");
        d.Die_Kind = -1;
    }
    {
        Q3DSIF_Die& d = Project_Conditions_3d_Add_Die(2, 2, "sticking");
        d.Die_Kind = 11;
    }

    Q3DSIF_Die_Types_To_Project();

    const char* order[] = {"ty limit",       "ty spring",  "ty binder",  "ty back pressure",
                           "ty by distance", "ty sliding", "ty sticking"};
    ASSERT_EQ(PRJ.nTypeDIES, 7);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(PRJ.TypeDIES(i).Name.View(), order[i - 1]) << i;

    const TypeDIES& limit = PRJ.TypeDIES(1);
    EXPECT_EQ(limit.TypeDIESModel, 4);
    EXPECT_EQ(limit.SpringData[0], 0.0);
    EXPECT_EQ(limit.SpringData[1], 5000.0);
    EXPECT_EQ(limit.nRow, 0);

    const TypeDIES& spring = PRJ.TypeDIES(2);
    EXPECT_EQ(spring.TypeDIESModel, 1);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(spring.SpringData[j], 1 + j);
    EXPECT_EQ(spring.nRow, 0); // a spring keeps no table
    EXPECT_EQ(spring.ForceTable[0][0], 0.0);

    const TypeDIES& binder = PRJ.TypeDIES(3);
    EXPECT_EQ(binder.TypeDIESModel, 8);
    EXPECT_EQ(binder.nRow, 20);
    EXPECT_EQ(binder.ForceTable[19][0], 19.0);
    EXPECT_EQ(binder.ForceTable[19][1], 1190.0);
    for (int j = 0; j < 10; ++j) EXPECT_EQ(binder.ContactData[j], 100 + j);

    const TypeDIES& back = PRJ.TypeDIES(4);
    EXPECT_EQ(back.TypeDIESModel, 2);
    EXPECT_EQ(back.SpringData[1], -1.0);
    EXPECT_EQ(back.nRow, 2);
    EXPECT_EQ(back.ForceTable[1][0], 1.5);
    EXPECT_EQ(back.ForceTable[1][1], 20.0);

    EXPECT_EQ(PRJ.TypeDIES(5).TypeDIESModel, 3);
    EXPECT_EQ(PRJ.TypeDIES(5).nRow, 0);
    EXPECT_EQ(PRJ.TypeDIES(6).TypeDIESModel, 5);
    EXPECT_EQ(PRJ.TypeDIES(7).TypeDIESModel, 6);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(PRJ.TypeDIES(i).Unit, 2);
}

} // namespace
