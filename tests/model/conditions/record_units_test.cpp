// Records moved between kgf/mm^2 and MPa: which values of each kind scale, which stay.
#include "model/conditions/record_units.h"

#include "model/conditions/die_type_checks.h"
#include "model/module_init.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr double F = 9.80665;

// A material whose every value is distinct, so any value touched by mistake shows.
Material Filled_Material(int model, int unit, int rows) {
    Material m;
    m.PlasticityModel = static_cast<std::int8_t>(model);
    m.Unit = static_cast<std::uint8_t>(unit);
    m.YoungsModulus = 21000.0;
    for (int k = 0; k < 6; ++k) m.FormConstants[k] = 100.0 + k;
    for (int k = 0; k < MATERIAL_FLOW_TABLE_SIZE; ++k) m.FlowTable[k] = 1000.0 + k;
    m.nRow = rows;
    for (int k = 0; k < 6; ++k) m.Limits[k] = m.LimitsShown[k] = m.TableExtent[k] = 10.0 + k;
    for (int k = 0; k < 8; ++k) m.PlotRange[k] = 50.0 + k;
    m.MassDensity = 7.8e-9;
    return m;
}

// Stress fields of each model: Young's modulus, the form constants (from 0) and the table column
// (width, column from 1) that scale; every other value stays.
TEST(MaterialSetUnit, ScalesTheStressFieldsOfEachModel) {
    struct Case {
        int model;
        bool young;
        std::set<int> constants;
        int width, column;
    };
    const Case cases[] = {
        {1, true, {0}, 0, 0},     {2, true, {0}, 0, 0},        {3, true, {0}, 0, 0},
        {9, true, {0}, 0, 0},     {10, true, {0, 3, 4}, 0, 0}, {-1, true, {0}, 0, 0},
        {-2, true, {0}, 0, 0},    {-3, true, {0}, 0, 0},       {4, true, {0, 1}, 0, 0},
        {-4, true, {0, 1}, 0, 0}, {101, true, {0, 1}, 0, 0},   {5, true, {4}, 0, 0},
        {6, true, {}, 6, 3},      {7, true, {}, 4, 2},         {8, true, {5}, 3, 2},
        {13, true, {}, 4, 3},     {16, true, {}, 4, 3},        {0, false, {}, 0, 0},
        {12, false, {}, 0, 0},
    };
    const int rows = 3;
    for (const Case& c : cases) {
        const Material before = Filled_Material(c.model, 1, rows);
        Material m = before;
        Material_Set_Unit(2, m);
        EXPECT_EQ(m.Unit, 2) << c.model;
        EXPECT_DOUBLE_EQ(m.YoungsModulus, before.YoungsModulus * (c.young ? F : 1.0)) << c.model;
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(m.FormConstants[k], before.FormConstants[k] * (c.constants.count(k) ? F : 1.0))
                << c.model << " constant " << k;
        std::set<int> scaled;
        if (c.width > 0)
            for (int r = 1; r <= rows; ++r) scaled.insert((r - 1) * c.width + c.column - 1);
        for (int k = 0; k < MATERIAL_FLOW_TABLE_SIZE; ++k)
            ASSERT_DOUBLE_EQ(m.FlowTable[k], before.FlowTable[k] * (scaled.count(k) ? F : 1.0))
                << c.model << " table " << k;
        // The flow-stress limits scale for every model; strain, temperature, extent and plot do not.
        EXPECT_DOUBLE_EQ(m.Limits[0], before.Limits[0] * F) << c.model;
        EXPECT_DOUBLE_EQ(m.Limits[1], before.Limits[1] * F) << c.model;
        EXPECT_DOUBLE_EQ(m.LimitsShown[0], before.LimitsShown[0] * F) << c.model;
        EXPECT_DOUBLE_EQ(m.LimitsShown[1], before.LimitsShown[1] * F) << c.model;
        for (int k = 2; k < 6; ++k) {
            EXPECT_EQ(m.Limits[k], before.Limits[k]);
            EXPECT_EQ(m.LimitsShown[k], before.LimitsShown[k]);
        }
        for (int k = 0; k < 6; ++k) EXPECT_EQ(m.TableExtent[k], before.TableExtent[k]);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(m.PlotRange[k], before.PlotRange[k]);
        EXPECT_EQ(m.MassDensity, before.MassDensity);
    }
}

TEST(MaterialSetUnit, FactorByTheRecordsOwnUnitAndTheCap) {
    struct Case {
        int from, to;
        double factor;
    };
    // Same unit and a record without a unit only take the byte; the maximum flow stress is capped
    // at 100000 in every case.
    const Case cases[] = {{1, 2, F},  {2, 1, 0.10197162129779283}, {1, 1, 1.0}, {2, 2, 1.0}, {0, 2, 1.0},
                          {0, 1, 1.0}};
    for (const Case& c : cases) {
        Material m = Filled_Material(1, c.from, 0);
        m.Limits[1] = m.LimitsShown[1] = 50000.0;
        Material_Set_Unit(c.to, m);
        EXPECT_EQ(m.Unit, c.to);
        EXPECT_DOUBLE_EQ(m.FormConstants[0], 100.0 * c.factor) << c.from << "->" << c.to;
        EXPECT_DOUBLE_EQ(m.Limits[1], std::min(50000.0 * c.factor, 100000.0)) << c.from << "->" << c.to;
        EXPECT_DOUBLE_EQ(m.LimitsShown[1], std::min(50000.0 * c.factor, 100000.0));
    }
    Material same = Filled_Material(1, 2, 0);
    same.Limits[1] = same.LimitsShown[1] = 250000.0;
    Material_Set_Unit(2, same);
    EXPECT_EQ(same.Limits[1], 100000.0);
    EXPECT_EQ(same.LimitsShown[1], 100000.0);

    // There and back gives the values again.
    Material m = Filled_Material(6, 1, 4);
    const Material before = m;
    Material_Set_Unit(2, m);
    Material_Set_Unit(1, m);
    EXPECT_NEAR(m.FlowTable[2], before.FlowTable[2], 1e-9);
    EXPECT_NEAR(m.YoungsModulus, before.YoungsModulus, 1e-9);
}

// kgf/mm^2 to MPa and back gives every value of every model again, to rounding; only the maximum
// flow stress that the cap cut stays cut.
TEST(MaterialSetUnit, ThereAndBackForEveryModel) {
    const int models[] = {1, -1, 2, -2, 3, -3, 4, -4, 5, 6, 7, 8, 9, 10, 13, 16, 101, 0, 11};
    for (int model : models) {
        SCOPED_TRACE(model);
        Material m = Filled_Material(model, 1, 100);
        m.Limits[1] = m.LimitsShown[1] = 5000.0; // within the cap in both units
        const Material before = m;
        Material_Set_Unit(2, m);
        Material_Set_Unit(1, m);
        EXPECT_EQ(m.Unit, 1);
        const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); };
        EXPECT_PRED2(same, m.YoungsModulus, before.YoungsModulus);
        for (int k = 0; k < 6; ++k) {
            EXPECT_PRED2(same, m.FormConstants[k], before.FormConstants[k]) << k;
            EXPECT_PRED2(same, m.Limits[k], before.Limits[k]) << k;
            EXPECT_PRED2(same, m.LimitsShown[k], before.LimitsShown[k]) << k;
        }
        for (int k = 0; k < MATERIAL_FLOW_TABLE_SIZE; ++k)
            ASSERT_PRED2(same, m.FlowTable[k], before.FlowTable[k]) << k;
    }
    // 50000 kgf/mm^2 is more than the cap in MPa: it comes back as the cap converted.
    Material m = Filled_Material(1, 1, 0);
    m.Limits[1] = 50000.0;
    Material_Set_Unit(2, m);
    EXPECT_EQ(m.Limits[1], 100000.0);
    Material_Set_Unit(1, m);
    EXPECT_DOUBLE_EQ(m.Limits[1], 100000.0 * 0.10197162129779283);
}

// A row count beyond the table scales only what the table holds.
TEST(MaterialSetUnit, RowCountBeyondTheTable) {
    Material m = Filled_Material(8, 1, 5000);
    const Material before = m;
    Material_Set_Unit(2, m);
    EXPECT_DOUBLE_EQ(m.FlowTable[MATERIAL_FLOW_TABLE_SIZE - 2],
                     before.FlowTable[MATERIAL_FLOW_TABLE_SIZE - 2] * F);
    EXPECT_EQ(m.FlowTable[MATERIAL_FLOW_TABLE_SIZE - 1], before.FlowTable[MATERIAL_FLOW_TABLE_SIZE - 1]);
    EXPECT_EQ(m.nConductivity, before.nConductivity);
}

TypeDIES Filled_Type(int model, int unit, int rows) {
    TypeDIES d;
    d.TypeDIESModel = static_cast<std::int8_t>(model);
    d.Unit = static_cast<std::uint8_t>(unit);
    for (int k = 0; k < 10; ++k) d.SpringData[k] = 10.0 + k, d.ContactData[k] = 20.0 + k;
    for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) d.ForceTable[r][0] = r, d.ForceTable[r][1] = 100.0 + r;
    d.nRow = rows;
    return d;
}

// Forces of each die type: spring data (from 0), binder data (from 0), and the force column of the
// used rows.
TEST(TypeDIESSetUnit, ScalesTheForcesOfEachType) {
    struct Case {
        int model;
        std::set<int> spring, binder;
        bool table;
    };
    const Case cases[] = {{1, {0, 1}, {}, false},   {2, {}, {}, true},        {3, {}, {}, true},
                          {4, {1}, {}, false},      {5, {}, {}, false},       {6, {}, {}, false},
                          {7, {}, {1, 4, 7}, true}, {8, {}, {1, 4, 7}, true}, {0, {}, {}, false}};
    const int rows = 3;
    for (const Case& c : cases) {
        TypeDIES before = Filled_Type(c.model, 1, rows);
        if (!c.binder.empty()) before.ContactData[1] = -21.0; // a user-defined interfacial stress
        TypeDIES d = before;
        TypeDIES_Set_Unit(2, d);
        EXPECT_EQ(d.Unit, 2);
        for (int k = 0; k < 10; ++k) {
            EXPECT_DOUBLE_EQ(d.SpringData[k], before.SpringData[k] * (c.spring.count(k) ? F : 1.0))
                << c.model << " spring " << k;
            EXPECT_DOUBLE_EQ(d.ContactData[k], before.ContactData[k] * (c.binder.count(k) ? F : 1.0))
                << c.model << " binder " << k;
        }
        for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) {
            EXPECT_EQ(d.ForceTable[r][0], before.ForceTable[r][0]);
            EXPECT_DOUBLE_EQ(d.ForceTable[r][1], before.ForceTable[r][1] * (c.table && r < rows ? F : 1.0))
                << c.model << " row " << r;
        }
    }
}

TEST(TypeDIESSetUnit, EdgeCases) {
    // A non-positive third binder force is a mark and keeps its value.
    TypeDIES binder = Filled_Type(7, 2, 0);
    binder.ContactData[7] = -1.0;
    binder.ContactData[1] = -21.0;
    TypeDIES_Set_Unit(1, binder);
    EXPECT_EQ(binder.ContactData[7], -1.0);
    EXPECT_DOUBLE_EQ(binder.ContactData[1], -21.0 * 0.10197162129779283);

    // Same unit or no unit: only the byte.
    for (int from : {0, 2}) {
        TypeDIES d = Filled_Type(1, from, 0);
        TypeDIES_Set_Unit(2, d);
        EXPECT_EQ(d.Unit, 2);
        EXPECT_EQ(d.SpringData[0], 10.0);
    }

    // A row count beyond the table scales the table's rows and nothing after it.
    TypeDIES d = Filled_Type(2, 1, 25);
    TypeDIES_Set_Unit(2, d);
    EXPECT_DOUBLE_EQ(d.ForceTable[TYPEDIES_ROWS_MAX - 1][1], (100.0 + TYPEDIES_ROWS_MAX - 1) * F);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(d.ContactData[k], 20.0 + k);
}

// Each kind there and back: every value within 1e-12 of where it started, the unit byte back at 1.
TEST(TypeDIESSetUnit, ThereAndBackForEveryKind) {
    for (int model = 1; model <= 8; ++model) {
        SCOPED_TRACE(model);
        TypeDIES before = Filled_Type(model, 1, 3);
        before.ContactData[1] = -0.37; // a user-defined interfacial stress
        TypeDIES d = before;
        TypeDIES_Set_Unit(2, d);
        TypeDIES_Set_Unit(1, d);
        EXPECT_EQ(d.Unit, 1);
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); };
        for (int k = 0; k < 10; ++k) {
            EXPECT_TRUE(near(d.SpringData[k], before.SpringData[k])) << "spring " << k;
            EXPECT_TRUE(near(d.ContactData[k], before.ContactData[k])) << "binder " << k;
        }
        for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) {
            EXPECT_EQ(d.ForceTable[r][0], before.ForceTable[r][0]);
            EXPECT_TRUE(near(d.ForceTable[r][1], before.ForceTable[r][1])) << "row " << r;
        }
    }
}

// The values a user sees: a spring's constant and preload in N, a binder's Automatic interfacial
// stress scaled and still Automatic, a preload of 0 kept, the aux value and the largest stroke never
// scaled.
TEST(TypeDIESSetUnit, ValuesOfTheDialog) {
    TypeDIES spring;
    spring.TypeDIESModel = 1, spring.Unit = 1;
    spring.SpringData[0] = 10.0, spring.SpringData[1] = 100.0, spring.SpringData[2] = 12.5;
    spring.SpringData[3] = 5.0, spring.SpringData[4] = 12.5;
    TypeDIES_Set_Unit(2, spring);
    EXPECT_DOUBLE_EQ(spring.SpringData[0], 98.0665);
    EXPECT_DOUBLE_EQ(spring.SpringData[1], 980.665);
    EXPECT_EQ(spring.SpringData[2], 12.5);
    EXPECT_EQ(spring.SpringData[3], 5.0);
    EXPECT_EQ(spring.SpringData[4], 12.5);

    for (int model : {7, 8}) {
        TypeDIES binder;
        binder.TypeDIESModel = static_cast<std::int8_t>(model), binder.Unit = 1;
        binder.ContactData[0] = 0.5;  // penetration depth
        binder.ContactData[1] = 1.0;  // Automatic
        binder.ContactData[4] = 20.0; // binder spring constant
        binder.ContactData[7] = 0.0;  // no preload
        TypeDIES_Set_Unit(2, binder);
        EXPECT_EQ(binder.ContactData[0], 0.5);
        EXPECT_DOUBLE_EQ(binder.ContactData[1], F);
        EXPECT_TRUE(TypeDIES_Limits_Automatic(binder));
        EXPECT_DOUBLE_EQ(binder.ContactData[4], 20.0 * F);
        EXPECT_EQ(binder.ContactData[7], 0.0);
    }

    // A target that is no unit system only takes the byte.
    TypeDIES d = Filled_Type(1, 1, 0);
    TypeDIES_Set_Unit(3, d);
    EXPECT_EQ(d.Unit, 3);
    EXPECT_EQ(d.SpringData[0], 10.0);
}

TEST(RecordSetUnit, OtherKindsOnlyTakeTheUnitByte) {
    Friction f;
    f.Unit = 1, f.TouchLimit = 0.1, f.Coulomb = 0.2, f.ShearFactor = 0.3;
    Friction_Set_Unit(2, f);
    EXPECT_EQ(f.Unit, 2);
    EXPECT_EQ(f.TouchLimit, 0.1);
    EXPECT_EQ(f.Coulomb, 0.2);
    EXPECT_EQ(f.ShearFactor, 0.3);

    Press p;
    p.Unit = 1, p.PressTable[0] = 5.0, p.StrokeDistance = 3.0;
    Press_Set_Unit(2, p);
    EXPECT_EQ(p.Unit, 2);
    EXPECT_EQ(p.PressTable[0], 5.0);
    EXPECT_EQ(p.StrokeDistance, 3.0);

    HeatWPCS hw;
    hw.Unit = 2, hw.Convection[0] = 0.02;
    HeatWPCS_Set_Unit(1, hw);
    EXPECT_EQ(hw.Unit, 1);
    EXPECT_EQ(hw.Convection[0], 0.02);

    HeatDIES hd;
    hd.Unit = 2, hd.InitialTemp = 200.0;
    HeatDIES_Set_Unit(0x102, hd); // the low byte of the unit
    EXPECT_EQ(hd.Unit, 2);
    EXPECT_EQ(hd.InitialTemp, 200.0);
}

class WorkspaceUnits : public ::testing::Test {
protected:
    void SetUp() override { Init_Module_WSP(0); }
    void TearDown() override {
        WSP_Set_Material_Row_Sink(nullptr);
        Init_Module_WSP(0);
    }
    static void Add_Row(std::int32_t kind, std::int32_t index) {
        WSP_List_Record& l = WSP.WSP_List;
        const int r = l.nList + 1;
        WSP_Resize_List(l, r);
        l.nList = r;
        l.Kind(r) = kind;
        l.Index(r) = index;
    }
};

// Every workspace family follows the workspace's unit; material rows are rebuilt, others not.
TEST_F(WorkspaceUnits, EveryFamilyFollowsTheWorkspaceUnit) {
    WSP.Info.Unit = 2;
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 2);
    WSP.Material(1) = Filled_Material(1, 1, 0);
    WSP.Material(2) = Filled_Material(1, 2, 0);
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
    WSP.Friction(1).Unit = 1, WSP.Friction(1).Coulomb = 0.2;
    WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
    WSP.Press(1).Unit = 1, WSP.Press(1).PressTable[0] = 7.0;
    WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
    WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
    WSP.TypeDIES(1) = Filled_Type(1, 1, 0);
    Add_Row(30, 1);
    Add_Row(50, 1);
    Add_Row(60, 1);
    Add_Row(53, 2);
    std::vector<int> rows;
    std::vector<double> row_constants;
    WSP_Set_Material_Row_Sink([&](int row) {
        rows.push_back(row);
        row_constants.push_back(WSP_Material_Work.FormConstants[0]);
    });

    WSP_Convert_Units_Material();
    WSP_Convert_Units_Friction();
    WSP_Convert_Units_Press();
    WSP_Convert_Units_HeatWPCS();
    WSP_Convert_Units_HeatDIES();
    WSP_Convert_Units_TypeDIES();

    EXPECT_DOUBLE_EQ(WSP.Material(1).FormConstants[0], 100.0 * F);
    EXPECT_EQ(WSP.Material(2).FormConstants[0], 100.0); // already in MPa
    EXPECT_EQ(WSP.Friction(1).Unit, 2);
    EXPECT_EQ(WSP.Friction(1).Coulomb, 0.2);
    EXPECT_EQ(WSP.Press(1).Unit, 2);
    EXPECT_EQ(WSP.Press(1).PressTable[0], 7.0);
    EXPECT_EQ(WSP.HeatWPCS(1).Unit, 2);
    EXPECT_EQ(WSP.HeatDIES(1).Unit, 2);
    EXPECT_DOUBLE_EQ(WSP.TypeDIES(1).SpringData[0], 10.0 * F);
    EXPECT_EQ(rows, (std::vector<int>{2, 4}));
    EXPECT_EQ(row_constants, (std::vector<double>{100.0 * F, 100.0})); // each row's converted record

    // Empty arrays and a list without material rows: nothing to do, nothing rebuilt.
    Init_Module_WSP(0);
    rows.clear();
    WSP.Info.Unit = 1;
    Add_Row(60, 1);
    WSP_Convert_Units_Material();
    WSP_Convert_Units_TypeDIES();
    EXPECT_TRUE(rows.empty());
}

} // namespace
