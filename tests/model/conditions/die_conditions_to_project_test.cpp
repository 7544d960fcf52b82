// The condition records rebuilt from the die records on open: the 2-D and the 3-D open give the same
// records from the same die data (they differ only in the die-type codes of their files), every
// record carries the unit system of the condition record, and nothing of an earlier project or of a
// working record stays in a rebuilt record.
#include "mesh/modl_record.h"
#include "model/assembly/pm2d_after_open.h"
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

void Die_Conditions_To_Project_Fill(Array_R8& a, const std::vector<double>& v) {
    a.Resize(static_cast<int>(v.size()));
    for (int i = 1; i <= a.Count(); ++i) a(i) = v[static_cast<std::size_t>(i - 1)];
}

// The same press, friction, material and heat data on a 2-D or a 3-D die record; `name` empty gives
// unnamed records. Die kind 3 (a force limit) has the same code in both files.
template <class Die>
void Die_Conditions_To_Project_Fill_Die(Die& d, int side, const std::string& name, double seed) {
    d.Side = side;
    d.Die_Kind = 3;
    const std::uint8_t named = name.empty() ? 0 : 1;
    d.Friction_Name.Set("fr" + name);
    d.Friction_Name_Set = named;
    d.Friction_Set = 0x102; // the low byte is the friction model
    const double friction[5] = {0.1 * seed, 0.2, 0.3, 1e7, 40.0};
    std::copy(friction, friction + 5, d.Friction);
    d.Press_Name.Set("pr" + name);
    d.Press_Name_Set = named;
    d.Press_Kind = 2;
    d.nPress_Row = 2;
    for (int c = 0; c < 5; ++c) Die_Conditions_To_Project_Fill(d.Press_Col[c], {seed + c, 360.0 * seed + c});
    d.Type_Name.Set("ty" + name);
    d.Type_Name_Set = named;
    d.Material_Name.Set("ma" + name);
    d.Material_Name_Set = named;
    const double material[4] = {200.0 + seed, 210000.0, 0.3, 1.2e-5};
    std::copy(material, material + 4, d.Material);
    d.nMat_Row1 = 2;
    Die_Conditions_To_Project_Fill(d.Mat1_X, {20.0, 400.0});
    Die_Conditions_To_Project_Fill(d.Mat1_Y, {0.04, 0.03});
    d.Heat_Name.Set("he" + name);
    d.Heat_Name_Set = named;
    d.Heat_Value = 0.005 * seed;
}

// A 2-D die record with a small rectangle as its model, so that its body can be generated.
PM2D_Die& Add_2D_Die(int stage, int side, const std::string& name, double seed) {
    PM2D_SIF& sif = PM2D.SIF;
    const int n = sif.Die_Data.Count() + 1;
    sif.Die_Data.Resize(n);
    sif.nDie = n;
    PM2D_Die& d = sif.Die_Data(n);
    d.Index = n;
    d.Stage_No = stage;
    Die_Conditions_To_Project_Fill_Die(d, side, name, seed);
    const double y = side == 1 ? 20.0 : -20.0;
    Die_Conditions_To_Project_Fill(d.Model_XYZ, {0, y, 0, 30, y, 0, 30, y + 10, 0, 0, y + 10, 0});
    d.nModel_Node = 4;
    d.Model_Flag.Resize(16);
    return d;
}

Q3DSIF_Die& Add_3D_Die(int stage, int side, const std::string& name, double seed) {
    PM3D_SIF& sif = PM3D.SIF;
    const int n = sif.Die_Data.Count() + 1;
    sif.Die_Data.Resize(n);
    sif.nDie = n;
    Q3DSIF_Die& d = sif.Die_Data(n);
    d.Index = -n;
    d.Stage = stage;
    Die_Conditions_To_Project_Fill_Die(d, side, name, seed);
    return d;
}

class Die_Conditions_To_Project : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Init_Module_PRJ(0);
        PM2D_Free();
        Q3DSIF_Reset();
        MODL_Clear(MODL);
        PRJ_Scratch = PRJ_Scratch_Records{};
    }

    // Opens the die records of `two_d` (PM2D or PM3D) as a project of one stage in unit system
    // `unit`; `coupled` sets the working Problem to 2, else 1.
    static void Open(bool two_d, std::int32_t unit, bool coupled) {
        PRJ_Scratch.Info.Problem = coupled ? 2 : 1;
        if (two_d) {
            PM2D.SCF.Unit = unit;
            PM2D.SCF.nStage = 1;
            PM2D_To_Project();
        } else {
            PM3D.SCF.Unit = unit;
            PM3D.SCF.nStage = 1;
            Q3DSIF_Conditions_To_Project();
        }
    }
};

// What a rebuilt record holds, field by field, with its unit byte.
struct Records {
    std::vector<double> press, friction, material, heat, type;
    std::vector<std::string> names;
    bool operator==(const Records&) const = default;
};

Records Project_Records() {
    Records r;
    for (int k = 1; k <= PRJ.nPress; ++k) {
        const Press& p = PRJ.Press(k);
        r.names.emplace_back(p.Name.View());
        r.press.insert(r.press.end(), {double(p.FromLibrary), double(p.PressModel), double(p.Unit),
                                       double(p.nRow), double(p.Hammer_I1), double(p.Hammer_I2)});
        r.press.insert(r.press.end(), p.PressTable, p.PressTable + 12);
        r.press.insert(r.press.end(), p.Spare_R8, p.Spare_R8 + 6);
    }
    for (int k = 1; k <= PRJ.nFriction; ++k) {
        const Friction& f = PRJ.Friction(k);
        r.names.emplace_back(f.Name.View());
        r.friction.insert(r.friction.end(), {double(f.FromLibrary), double(f.FrictionModel), double(f.Unit),
                                             f.TouchLimit, f.Coulomb, f.ShearFactor});
    }
    for (int k = 1; k <= PRJ.nMaterial; ++k) {
        const Material& m = PRJ.Material(k);
        r.names.emplace_back(m.Name.View());
        r.material.insert(r.material.end(),
                          {double(m.FromLibrary), double(m.PlasticityModel), double(m.Unit), m.YoungsModulus,
                           m.PoissonsRatio, m.ThermalExpansion, double(m.nConductivity), m.Conductivity[1],
                           m.ConductivityTemp[1], double(m.nCapacity), double(m.TableExtentAuto),
                           double(m.LimitsAuto)});
        r.material.insert(r.material.end(), std::begin(m.TableExtent), std::end(m.TableExtent));
    }
    for (int k = 1; k <= PRJ.nHeatDIES; ++k) {
        const HeatDIES& h = PRJ.HeatDIES(k);
        r.names.emplace_back(h.Name.View());
        r.heat.insert(r.heat.end(),
                      {double(h.FromLibrary), double(h.Unit), h.InitialTemp, h.ContactCoefficient});
    }
    for (int k = 1; k <= PRJ.nTypeDIES; ++k) {
        const TypeDIES& t = PRJ.TypeDIES(k);
        r.names.emplace_back(t.Name.View());
        r.type.insert(r.type.end(), {double(t.FromLibrary), double(t.TypeDIESModel), double(t.Unit),
                                     t.SpringData[1], double(t.nRow)});
    }
    return r;
}

TEST_F(Die_Conditions_To_Project, two_d_and_three_d_opens_give_the_same_records_in_the_files_unit) {
    struct Case {
        std::int32_t unit;
        bool coupled;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << (c.coupled ? " coupled" : " flow"));
        Records got[2];
        for (int two_d = 0; two_d < 2; ++two_d) {
            Reset();
            if (two_d) {
                Add_2D_Die(1, 1, " punch", 1.0);
                Add_2D_Die(1, 2, "", 2.0);
            } else {
                Add_3D_Die(1, 1, " punch", 1.0);
                Add_3D_Die(1, 2, "", 2.0);
            }
            Open(two_d == 1, c.unit, c.coupled);
            got[two_d] = Project_Records();
        }
        EXPECT_EQ(got[0], got[1]);

        // Every record of every kind carries the unit system of the condition record.
        ASSERT_EQ(PRJ.nPress, 2);
        ASSERT_EQ(PRJ.nFriction, 2);
        ASSERT_EQ(PRJ.nTypeDIES, 2);
        ASSERT_EQ(PRJ.nMaterial, c.coupled ? 2 : 0);
        ASSERT_EQ(PRJ.nHeatDIES, c.coupled ? 2 : 0);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(PRJ.Press(k).Unit, c.unit);
            EXPECT_EQ(PRJ.Friction(k).Unit, c.unit);
            EXPECT_EQ(PRJ.TypeDIES(k).Unit, c.unit);
            if (!c.coupled) continue;
            EXPECT_EQ(PRJ.Material(k).Unit, c.unit);
            EXPECT_EQ(PRJ.HeatDIES(k).Unit, c.unit);
        }
        EXPECT_DOUBLE_EQ(PRJ.Press(1).PressTable[6], 361.0 * 60.0 / 360.0); // row 2, column 2
        EXPECT_EQ(PRJ.Friction(1).FrictionModel, 2);
        EXPECT_EQ(PRJ.TypeDIES(2).SpringData[1], 40.0);
    }
}

// A second 2-D project opened after a first must show its own records only: the working friction
// record holds the first project's friction (as the save's touch-size step leaves it) and the
// project arrays hold the first project's records.
TEST_F(Die_Conditions_To_Project, second_two_d_open_carries_nothing_of_the_first) {
    Add_2D_Die(1, 1, " first", 3.0);
    Add_2D_Die(1, 2, " first", 4.0);
    Open(true, 1, true);
    ASSERT_EQ(PRJ.nFriction, 2);
    PRJ.Press(1).Spare_R8[0] = 9.0;
    PRJ_Scratch.Friction = PRJ.Friction(1);
    PRJ_Scratch.Friction.Unit = 1;

    PM2D_Free();
    const std::int32_t materials_before = PRJ.nMaterial;
    Add_2D_Die(1, 1, "", 1.0).Die_Kind = 0; // no die type
    Open(true, 2, false);

    ASSERT_EQ(PRJ.nFriction, 1);
    const Friction& f = PRJ.Friction(1);
    EXPECT_EQ(f.Name.View(), "fr");
    EXPECT_EQ(f.FromLibrary, 0);
    EXPECT_EQ(f.Unit, 2);
    EXPECT_EQ(f.TouchLimit, 0.1);
    ASSERT_EQ(PRJ.nPress, 1);
    EXPECT_EQ(PRJ.Press(1).Unit, 2);
    EXPECT_EQ(PRJ.Press(1).FromLibrary, 0);
    EXPECT_EQ(PRJ.Press(1).Spare_R8[0], 0.0);
    EXPECT_EQ(PRJ.nTypeDIES, 0);
    EXPECT_EQ(PRJ.nHeatDIES, 0);
    EXPECT_EQ(PRJ.nMaterial, materials_before); // a flow analysis adds no die material
}

} // namespace
