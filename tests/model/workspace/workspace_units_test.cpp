// The workspace following the project's unit system and forming kind: values there and back, the
// kinds that only take the unit byte, the material rows composed anew, the progress strip, and the
// defaults of cold and hot forming.
#include "model/workspace/workspace_units.h"

#include "model/conditions/material_row_texts.h"
#include "model/conditions/record_units.h"
#include "model/module_init.h"
#include "model/records/library_records.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/workspace/workspace_condition_commands.h"
#include "model/workspace/workspace_defaults.h"
#include "platform/recorder.h"
#include "tests/model/workspace_rows_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using workspace_rows_fixture::Add_Row;

constexpr double WORKSPACE_UNITS_F = 9.80665;

// A material of the given flow-stress model whose values are all distinct and small enough that
// the flow-stress cap never applies.
Material Test_Material(int model, int unit) {
    Material m;
    m.PlasticityModel = static_cast<std::int8_t>(model);
    m.Unit = static_cast<std::uint8_t>(unit);
    m.YoungsModulus = 21000.0 + model;
    for (int k = 0; k < 6; ++k) m.FormConstants[k] = 10.0 + k + 0.125 * model;
    for (int k = 0; k < 6; ++k) m.Limits[k] = m.LimitsShown[k] = 1.0 + k;
    for (int k = 0; k < MATERIAL_FLOW_TABLE_SIZE; ++k) m.FlowTable[k] = 3.0 + 0.01 * k;
    m.nRow = 12;
    return m;
}

TypeDIES Test_Type(int model, int unit) {
    TypeDIES d;
    d.TypeDIESModel = static_cast<std::int8_t>(model);
    d.Unit = static_cast<std::uint8_t>(unit);
    for (int k = 0; k < 10; ++k) d.SpringData[k] = 5.0 + k, d.ContactData[k] = 7.0 + k;
    for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) d.ForceTable[r][0] = r, d.ForceTable[r][1] = 40.0 + r;
    d.nRow = 4;
    return d;
}

// Every double of a material that a conversion may touch, in one list.
std::vector<double> Workspace_Units_Values(const Material& m) {
    std::vector<double> v{m.YoungsModulus};
    v.insert(v.end(), std::begin(m.FormConstants), std::end(m.FormConstants));
    v.insert(v.end(), std::begin(m.Limits), std::end(m.Limits));
    v.insert(v.end(), std::begin(m.LimitsShown), std::end(m.LimitsShown));
    v.insert(v.end(), std::begin(m.FlowTable), std::end(m.FlowTable));
    return v;
}
std::vector<double> Workspace_Units_Values(const TypeDIES& d) {
    std::vector<double> v(std::begin(d.SpringData), std::end(d.SpringData));
    v.insert(v.end(), std::begin(d.ContactData), std::end(d.ContactData));
    for (const auto& row : d.ForceTable) v.insert(v.end(), std::begin(row), std::end(row));
    return v;
}

void Expect_Near_Relative(const std::vector<double>& got, const std::vector<double>& want,
                          const std::string& what) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_LE(std::fabs(got[k] - want[k]), 1e-12 * std::fabs(want[k])) << what << " value " << k;
}

class WorkspaceUnitsAll : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        Init_Module_PRJ(0);
        WSP_Material_Work = Material{};
        WSP_Friction_Work = Friction{};
        WSP_Set_List_View_Sinks([this] { ++refreshes; }, nullptr, nullptr);
    }
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_Material_Row_Sink(nullptr);
        Init_Module_WSP(0);
        Init_Module_PRJ(0);
        WSP_Material_Work = Material{};
        WSP_Friction_Work = Friction{};
        Q3DSIF_Reset();
    }
    // Runs the whole conversion to `unit` with forming kind `zaveduv`.
    static void Convert_To(int unit, int zaveduv = 1) {
        WSP.Info.Unit = unit;
        PRJ_Info info;
        info.Zaveduv = zaveduv;
        WSP_Convert_Units_All(info);
    }
    int refreshes = 0;
};

// Materials of every stress-carrying model and die types of every force-carrying type go to N and
// back to kgf: the first step scales, the second brings every value back within 1e-12 relative.
TEST_F(WorkspaceUnitsAll, MaterialsAndDieTypesRoundTrip) {
    const int materials[] = {1, 2, 4, 5, 6, 7, 8, 13, 16, -2};
    const int types[] = {1, 2, 3, 4, 7, 8};
    const int nm = static_cast<int>(std::size(materials));
    const int nt = static_cast<int>(std::size(types));
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, nm);
    for (int i = 1; i <= nm; ++i) WSP.Material(i) = Test_Material(materials[i - 1], 1);
    WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, nt);
    for (int i = 1; i <= nt; ++i) WSP.TypeDIES(i) = Test_Type(types[i - 1], 1);

    Convert_To(2);
    for (int i = 1; i <= nm; ++i) {
        EXPECT_EQ(WSP.Material(i).Unit, 2);
        EXPECT_DOUBLE_EQ(WSP.Material(i).YoungsModulus, (21000.0 + materials[i - 1]) * WORKSPACE_UNITS_F)
            << materials[i - 1];
    }
    for (int i = 1; i <= nt; ++i) {
        EXPECT_EQ(WSP.TypeDIES(i).Unit, 2);
        EXPECT_NE(Workspace_Units_Values(WSP.TypeDIES(i)), Workspace_Units_Values(Test_Type(types[i - 1], 1)))
            << "type " << types[i - 1];
    }

    Convert_To(1);
    for (int i = 1; i <= nm; ++i) {
        EXPECT_EQ(WSP.Material(i).Unit, 1);
        Expect_Near_Relative(Workspace_Units_Values(WSP.Material(i)),
                             Workspace_Units_Values(Test_Material(materials[i - 1], 1)),
                             "material model " + std::to_string(materials[i - 1]));
    }
    for (int i = 1; i <= nt; ++i) {
        EXPECT_EQ(WSP.TypeDIES(i).Unit, 1);
        Expect_Near_Relative(Workspace_Units_Values(WSP.TypeDIES(i)),
                             Workspace_Units_Values(Test_Type(types[i - 1], 1)),
                             "die type " + std::to_string(types[i - 1]));
    }
}

// Which records change by the record's own unit byte and the workspace's unit. A record without a
// unit (byte 0) is never scaled; a workspace whose information holds no unit system (0, as a reset
// record may) changes nothing at all, since giving the records that byte would forget their unit.
TEST_F(WorkspaceUnitsAll, UnitBytesDecideWhatScales) {
    struct Case {
        int record_unit, workspace_unit;
        double factor;
        int byte_after;
    };
    const Case cases[] = {{1, 2, WORKSPACE_UNITS_F, 2},
                          {2, 1, 1.0 / WORKSPACE_UNITS_F, 1},
                          {1, 1, 1.0, 1},
                          {2, 2, 1.0, 2},
                          {0, 2, 1.0, 2},
                          {0, 1, 1.0, 1},
                          {1, 0, 1.0, 1},
                          {2, 0, 1.0, 2},
                          {1, 3, 1.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.record_unit) + " in workspace unit " +
                     std::to_string(c.workspace_unit));
        Init_Module_WSP(0);
        WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
        WSP.Material(1) = Test_Material(1, c.record_unit);
        WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
        WSP.TypeDIES(1) = Test_Type(1, c.record_unit);
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        WSP.Friction(1).Unit = static_cast<std::uint8_t>(c.record_unit);
        Convert_To(c.workspace_unit);
        EXPECT_EQ(WSP.Material(1).Unit, c.byte_after);
        EXPECT_NEAR(WSP.Material(1).FormConstants[0], 10.125 * c.factor, 1e-12 * 10.125 * WORKSPACE_UNITS_F);
        EXPECT_EQ(WSP.TypeDIES(1).Unit, c.byte_after);
        EXPECT_NEAR(WSP.TypeDIES(1).SpringData[0], 5.0 * c.factor, 1e-12 * 5.0 * WORKSPACE_UNITS_F);
        EXPECT_EQ(WSP.Friction(1).Unit, c.byte_after);
    }
}

// Friction, press and both heat kinds take the workspace's unit byte and keep every value.
TEST_F(WorkspaceUnitsAll, ByteOnlyKindsKeepTheirValues) {
    Friction f;
    f.Unit = 1, f.FrictionModel = 4, f.TouchLimit = -1.0, f.Coulomb = 0.12, f.ShearFactor = 0.34;
    f.Name.Set("mine");
    Press p;
    p.Unit = 1, p.PressModel = 4, p.nRow = 3, p.StrokeDistance = 2.5, p.StrokeDirection = -1.0;
    p.Hammer_I1 = 11, p.Hammer_I2 = 5;
    for (int k = 0; k < PRESS_TABLE_SIZE; ++k) p.PressTable[k] = 0.5 * k;
    HeatWPCS hw;
    hw.Unit = 1, hw.Ambient[0] = 20.0, hw.Convection[1] = 0.02, hw.Radiation[0] = 4e-14,
    hw.PhaseTime[2] = 3.0;
    hw.PhaseDivision[3] = 7;
    HeatDIES hd;
    hd.Unit = 1, hd.InitialTemp = 250.0, hd.ContactCoefficient = 0.03;
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
    WSP.Friction(1) = f;
    WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
    WSP.Press(1) = p;
    WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
    WSP.HeatWPCS(1) = hw;
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
    WSP.HeatDIES(1) = hd;

    Convert_To(2, 0); // a reset forming kind: the unset touch limit stays unset

    const Friction& f2 = WSP.Friction(1);
    EXPECT_EQ(f2.Unit, 2);
    EXPECT_EQ(f2.Name.View(), "mine");
    EXPECT_EQ(f2.FrictionModel, 4);
    EXPECT_EQ(f2.TouchLimit, -1.0);
    EXPECT_EQ(f2.Coulomb, 0.12);
    EXPECT_EQ(f2.ShearFactor, 0.34);
    const Press& p2 = WSP.Press(1);
    EXPECT_EQ(p2.Unit, 2);
    EXPECT_EQ(p2.nRow, 3);
    EXPECT_EQ(p2.StrokeDistance, 2.5);
    EXPECT_EQ(p2.StrokeDirection, -1.0);
    EXPECT_EQ(p2.Hammer_I1, 11);
    EXPECT_EQ(p2.Hammer_I2, 5);
    for (int k = 0; k < PRESS_TABLE_SIZE; ++k) ASSERT_EQ(p2.PressTable[k], 0.5 * k) << k;
    const HeatWPCS& hw2 = WSP.HeatWPCS(1);
    EXPECT_EQ(hw2.Unit, 2);
    EXPECT_EQ(hw2.Ambient[0], 20.0);
    EXPECT_EQ(hw2.Convection[1], 0.02);
    EXPECT_EQ(hw2.Radiation[0], 4e-14);
    EXPECT_EQ(hw2.PhaseTime[2], 3.0);
    EXPECT_EQ(hw2.PhaseDivision[3], 7);
    EXPECT_EQ(WSP.HeatDIES(1).Unit, 2);
    EXPECT_EQ(WSP.HeatDIES(1).InitialTemp, 250.0);
    EXPECT_EQ(WSP.HeatDIES(1).ContactCoefficient, 0.03);
}

// Each material row is composed anew from its own converted record; rows of other kinds and a row
// whose Index names no material keep their texts; the list view reads the list once.
TEST_F(WorkspaceUnitsAll, MaterialRowsComposedFromTheirConvertedRecords) {
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 2);
    WSP.Material(1) = Test_Material(1, 1);
    WSP.Material(2) = Test_Material(4, 2);
    WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
    Add_Row(30, 1, "MODL01_part.stl", "STL File", "Model");
    Add_Row(50, 2, "stale", "stale", "stale");
    Add_Row(60, 1, "press", "Crank", "Press");
    Add_Row(50, 1, "stale", "stale", "stale");
    Add_Row(51, 7, "orphan", "stale", "stale"); // names no material
    std::vector<int> told;
    std::vector<double> told_young;
    WSP_Set_Material_Row_Sink([&](int row) {
        told.push_back(row);
        told_young.push_back(WSP_Material_Work.YoungsModulus);
    });

    Convert_To(2);

    EXPECT_EQ(told, (std::vector<int>{2, 4}));
    EXPECT_EQ(told_young,
              (std::vector<double>{21004.0, 21001.0 * WORKSPACE_UNITS_F})); // each row's converted record
    EXPECT_EQ(refreshes, 1);
    // The working record ends holding the last material row's record (the kind's model code then
    // follows the forming kind).
    EXPECT_DOUBLE_EQ(WSP_Material_Work.FormConstants[0], WSP.Material(1).FormConstants[0]);

    // The texts are those the row composer gives for the row's own converted record.
    const WSP_List_Record& l = WSP.WSP_List;
    std::vector<std::string> composed;
    for (int r = 1; r <= l.nList; ++r)
        composed.push_back(std::string(l.Name(r).View()) + "|" + std::string(l.Note(r).View()) + "|" +
                           std::string(l.Type(r).View()) + "|" + std::to_string(l.Kind(r)));
    for (int r : {2, 4}) {
        WSP.WSP_List.Name(r).Set("stale");
        Material_Copy(WSP.Material(l.Index(r)), WSP_Material_Work);
        WSP_Material_Row_Text(r - 1);
        EXPECT_EQ(std::string(l.Name(r).View()) + "|" + std::string(l.Note(r).View()) + "|" +
                      std::string(l.Type(r).View()) + "|" + std::to_string(l.Kind(r)),
                  composed[r - 1])
            << "row " << r;
    }
    EXPECT_NE(composed[1], "stale|stale|stale|50"); // the rows were composed, not left
    EXPECT_NE(composed[3], "stale|stale|stale|50");
    EXPECT_NE(composed[1], composed[3]); // each from its own record
    EXPECT_EQ(composed[0], "MODL01_part.stl|STL File|Model|30");
    EXPECT_EQ(composed[2], "press|Crank|Press|60");
    EXPECT_EQ(composed[4], "orphan|stale|stale|51");

    // A list of models and presses only: the materials convert, no row is composed or read again.
    Init_Module_WSP(0);
    told.clear();
    refreshes = 0;
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
    WSP.Material(1) = Test_Material(1, 2);
    Add_Row(30, 1, "MODL01_part.stl");
    Add_Row(60, 1, "press");
    Convert_To(1);
    EXPECT_DOUBLE_EQ(WSP.Material(1).YoungsModulus, 21001.0 / WORKSPACE_UNITS_F);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(refreshes, 0);
}

// The progress strip opens, rises to 100 and closes while there are records; an empty workspace
// shows none.
TEST_F(WorkspaceUnitsAll, ProgressWhileRecordsConvert) {
    {
        Scoped_Hook_Recorder recorder;
        Convert_To(2);
        EXPECT_TRUE(recorder.Progress_Calls.empty());
    }
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 3);
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 2);
    WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 5);
    Scoped_Hook_Recorder recorder;
    Convert_To(1);
    const std::vector<Recorded_Progress>& calls = recorder.Progress_Calls;
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().Code, 999);
    EXPECT_FALSE(calls.front().Caption.empty());
    EXPECT_EQ(calls.back().Code, PROGRESS_CLOSE);
    EXPECT_EQ(calls[calls.size() - 2].Code, 100);
    for (std::size_t k = 2; k + 1 < calls.size(); ++k) EXPECT_GT(calls[k].Code, calls[k - 1].Code);
}

// The defaults by forming kind, run one after the other on the same workspace (hot then cold again
// shows that each run sets the touch limits anew): the working material's model code, the touch
// limit of every set workspace friction (an unset one, -1, stays), and the working friction values.
TEST_F(WorkspaceUnitsAll, FrictionDefaultsFollowTheFormingKind) {
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 3);
    WSP.Friction(1).TouchLimit = 0.5, WSP.Friction(1).Coulomb = 0.11, WSP.Friction(1).ShearFactor = 0.22;
    WSP.Friction(2).TouchLimit = -1.0, WSP.Friction(2).Coulomb = 0.33;
    WSP.Friction(3).TouchLimit = 0.0; // zero is a set value
    struct Case {
        int zaveduv;
        int model;
        double touch;
        double work[3];
    };
    const Case cases[] = {
        {1, 3, 0.1, {0.1, 0.05, 0.1}}, {2, 2, 0.2, {0.2, 0.3, 0.6}},  {1, 3, 0.1, {0.1, 0.05, 0.1}},
        {0, 3, 0.1, {0.1, 0.05, 0.1}}, {3, 2, 0.1, {0.1, 0.05, 0.1}}, {4, 1, 0.1, {0.1, 0.05, 0.1}},
        {2, 2, 0.2, {0.2, 0.3, 0.6}},  {7, 1, 0.1, {0.1, 0.05, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zaveduv);
        PRJ_Info info;
        info.Zaveduv = c.zaveduv;
        PRJ_Update_Friction_Defaults(info);
        EXPECT_EQ(WSP_Material_Work.PlasticityModel, c.model);
        EXPECT_EQ(WSP.Friction(1).TouchLimit, c.touch);
        EXPECT_EQ(WSP.Friction(2).TouchLimit, -1.0);
        EXPECT_EQ(WSP.Friction(3).TouchLimit, c.touch);
        EXPECT_EQ(WSP.Friction(1).Coulomb, 0.11);
        EXPECT_EQ(WSP.Friction(1).ShearFactor, 0.22);
        EXPECT_EQ(WSP.Friction(2).Coulomb, 0.33);
        EXPECT_EQ(WSP_Friction_Work.TouchLimit, c.work[0]);
        EXPECT_EQ(WSP_Friction_Work.Coulomb, c.work[1]);
        EXPECT_EQ(WSP_Friction_Work.ShearFactor, c.work[2]);
    }

    // Without workspace frictions the working values are still set.
    Init_Module_WSP(0);
    WSP_Friction_Work = Friction{};
    Convert_To(2, 2);
    EXPECT_EQ(WSP_Friction_Work.TouchLimit, 0.2);
    EXPECT_EQ(WSP_Friction_Work.Coulomb, 0.3);
    EXPECT_EQ(WSP_Friction_Work.ShearFactor, 0.6);
}

// After an open the defaults run first and the forming conditions' materials then load the working
// material: a list of three leaves the third (its model code replacing the default one); an empty
// list leaves what the defaults set.
TEST_F(WorkspaceUnitsAll, OpenedMaterialsFollowTheDefaults) {
    PRJ_Info hot;
    hot.Zaveduv = 2;
    WSP_Material_Work.Name.Set("before");
    PRJ_Update_Friction_Defaults(hot);
    PRJ_Update_Items();
    EXPECT_EQ(WSP_Material_Work.PlasticityModel, 2);
    EXPECT_EQ(WSP_Material_Work.Name.View(), "before");

    SCF& r = PM3D.SCF;
    r.nStage = 3;
    r.Workpiece_Count = 1;
    Array_Alloc_Chr(r.Material_Name, 3);
    Array_Alloc_I1(r.Material_Unit, 3);
    Array_Alloc_I4(r.Material_Model, 3);
    Array_Alloc_R8(r.Material_Constant, 36);
    Array_Alloc_R8(r.Material_Table, 1800);
    Array_Alloc_I4(r.Material_Table_Count, 3);
    Array_Alloc_I4(r.Material_Int_2, 3);
    for (int e = 1; e <= 3; ++e) {
        r.Material_Name(e).Set("steel " + std::to_string(e));
        r.Material_Model(e) = 5 + e;
    }
    PRJ_Update_Friction_Defaults(hot);
    PRJ_Update_Items();
    EXPECT_EQ(WSP_Material_Work.Name.View(), "steel 3");
    EXPECT_EQ(WSP_Material_Work.PlasticityModel, 8);
}

// The project's records and the workspace's follow in one call, with the forming defaults.
TEST_F(WorkspaceUnitsAll, ProjectAndWorkspaceTogether) {
    PRJ.Info.Unit = 2;
    PRJ_Resize_Material(PRJ.Material, 1);
    PRJ.Material(1) = Test_Material(1, 1);
    WSP.Info.Unit = 2;
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
    WSP.Material(1) = Test_Material(1, 1);
    PRJ_Info hot;
    hot.Zaveduv = 2;
    PRJ_Convert_Units_All(hot);
    EXPECT_DOUBLE_EQ(PRJ.Material(1).YoungsModulus, 21001.0 * WORKSPACE_UNITS_F);
    EXPECT_DOUBLE_EQ(WSP.Material(1).YoungsModulus, 21001.0 * WORKSPACE_UNITS_F);
    EXPECT_EQ(WSP_Friction_Work.Coulomb, 0.3);
}

} // namespace
