#include "model/assembly/project_load_3d.h"

#include "mesh/color_module.h"
#include "mesh/modl_record.h"
#include "model/dxf/profile_transfer.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/workspace/workspace_defaults.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

template <class A, class T> void Project_Load_3d_Fill(A& a, const std::vector<T>& v) {
    a.Alloc(static_cast<int>(v.size()));
    for (int i = 0; i < static_cast<int>(v.size()); ++i) a(i + 1) = v[static_cast<std::size_t>(i)];
}

const std::vector<double> TETRA_XYZ = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
// The outward triangles of the tetrahedron, reversed as the file holds them.
const std::vector<std::int32_t> TETRA_FILE_TRIANGLES = {2, 3, 1, 4, 2, 1, 3, 4, 1, 4, 3, 2};

// Stage material slots with the given model codes (one workpiece per stage).
void Project_Load_3d_Stages(const std::vector<int>& kinds) {
    SCF& r = PM3D.SCF;
    const int n = static_cast<int>(kinds.size());
    r.nStage = n;
    r.Workpiece_Count = 1;
    Array_Alloc_Chr(r.Material_Name, n);
    Array_Alloc_I4(r.Material_Model, n);
    for (int e = 1; e <= n; ++e) {
        r.Material_Name(e).Set("material " + std::to_string(e));
        r.Material_Model(e) = kinds[static_cast<std::size_t>(e - 1)];
    }
}

Q3DSIF_Die& Project_Load_3d_Add_Die(int stage, int side, const std::string& name) {
    auto& a = PM3D.SIF.Die_Data;
    const int n = a.Count() + 1;
    a.Resize(n);
    PM3D.SIF.nDie = n;
    Q3DSIF_Die& d = a(n);
    d.Index = -n;
    d.Stage = stage;
    d.Side = side;
    d.Die_Kind = 1;
    d.Name.Set(name);
    d.Name_Set = 1;
    // A square plate at height z.
    const double z = side == 1 ? 2.0 : -1.0;
    d.nModel_Node = 4;
    Project_Load_3d_Fill(d.Model_XYZ, std::vector<double>{-1, -1, z, 2, -1, z, 2, 2, z, -1, 2, z});
    d.nModel_Elem = 1;
    Project_Load_3d_Fill(d.Model_Conn, std::vector<std::int32_t>{1, 2, 3, 4});
    d.Friction_Name.Set("friction " + name);
    d.Friction_Set = 1;
    d.Friction[0] = 0.1;
    d.Friction[1] = 0.05;
    d.Friction[2] = 0.2;
    d.Press_Name.Set("press " + name);
    d.Press_Kind = 1;
    d.nPress_Row = 1;
    for (auto& c : d.Press_Col) Project_Load_3d_Fill(c, std::vector<double>{360.0});
    d.Material_Name.Set("die steel " + name);
    d.Material[0] = 200;
    d.Material[1] = 21000;
    d.Heat_Name.Set("heat " + name);
    d.Heat_Value = 0.03;
    return d;
}

class ProjectLoad3D : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        PRJ_Set_To_PRE_Sink([this](int kind, std::int32_t first, std::int32_t last) {
            to_pre.push_back({kind, first, last});
        });
        PRJ_Set_Friction_Defaults_Sink(
            [this](const PRJ_Info& info) { defaults_zaveduv.push_back(info.Zaveduv); });
    }
    void TearDown() override {
        PRJ_Set_To_PRE_Sink(nullptr);
        PRJ_Set_Friction_Defaults_Sink(nullptr);
        Reset();
    }
    static void Reset() {
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_MODL(0);
        Init_Module_Color(0);
        Q3DSIF_Reset();
        File_Names_Reset(0);
        PRJ_Scratch = PRJ_Scratch_Records{};
        WSP_Material_Work = Material{};
    }
    std::vector<std::array<int, 3>> to_pre;
    std::vector<int> defaults_zaveduv;
};

TEST_F(ProjectLoad3D, ProjectRebuiltFromTheSimulationModel) {
    // The open flow has read the files and run the after-open step of the forming conditions.
    PRJ_Scratch.Info.Problem = 2;
    PRJ_Scratch.Info.Class = 3;
    PRJ_Scratch.Info.Plastic = 1;
    PRJ_Resize_Material(PRJ.Material, 2);
    PRJ.Material(1).Name.Set("material 1");
    PRJ.Material(2).Name.Set("material 2");
    PM3D.SCF.Title.Set("Gear blank");
    PM3D.SCF.Unit = 2;
    Project_Load_3d_Stages({1, -2});
    File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Name.Set("gear.q3dprj");
    File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Folder.Set("/work/gear/");

    {
        auto& a = PM3D.SIF.Workpiece_Data;
        a.Resize(2);
        PM3D.SIF.nWorkpiece = 2;
        a(1).Kind = 5;
        a(1).Name.Set("billet");
        a(1).nNode = 4;
        Project_Load_3d_Fill(a(1).XYZ, TETRA_XYZ);
        a(1).nElem = 4;
        Project_Load_3d_Fill(a(1).Conn, TETRA_FILE_TRIANGLES);
        a(2).Kind = 4; // no geometry
    }
    {
        Q3DSIF_Die& d = Project_Load_3d_Add_Die(2, 1, "punch");
        d.Die_Kind = 11; // sticking
    }
    Project_Load_3d_Add_Die(1, 2, "die");
    PM3D.SIF.nDie = -2; // with flash
    {
        auto& s = PM3D.SIF.Symmetry_Data;
        s.Resize(1);
        PM3D.SIF.nSymm = 1;
        s(1).nModel_Node = 3;
        Project_Load_3d_Fill(s(1).Model_XYZ,
                             std::vector<double>{0, 0, 0, 0, 5, 0, 0, 0, 5}); // the plane x = 0
        s(1).nModel_Elem = 1;
        Project_Load_3d_Fill(s(1).Model_Conn, std::vector<std::int32_t>{1, 2, 3, 0});
    }

    PRJ_Load_Model_3D();

    // Bodies.
    ASSERT_EQ(PRJ.nWPCS, 2);
    EXPECT_EQ(PRJ_WPCS(1).T3.nFace, 4);
    EXPECT_NEAR(PRJ_WPCS(1).Volume, 1.0 / 6.0, 1e-12);
    EXPECT_EQ(PRJ_WPCS(2).V3.nXYZ, 0);
    ASSERT_EQ(PRJ.nUDIE, 1);
    ASSERT_EQ(PRJ.nLDIE, 1);
    EXPECT_EQ(PRJ_UDIE(1).Name.View(), "punch");
    EXPECT_EQ(PRJ_UDIE(1).T3.nFace, 2);
    EXPECT_EQ(PRJ_LDIE(1).Name.View(), "die");
    const std::uint32_t c3 = Body_Color_Table(3);
    EXPECT_EQ(PRJ_UDIE(1).Color[0], c3 & 0xFF);
    const std::uint32_t c4 = Body_Color_Table(4);
    EXPECT_EQ(PRJ_LDIE(1).Color[1], (c4 >> 8) & 0xFF);

    // The symmetry plane fitted to the first workpiece's box in its own plane.
    ASSERT_EQ(PRJ.nSYMM, 1);
    const Model& s = PRJ_SYMM(1);
    EXPECT_EQ(PM3D.SIF.Symmetry_Data(1).nModel_Node, 4);
    EXPECT_EQ(s.V3.nXYZ, 4);
    EXPECT_EQ(s.T3.nFace, 2);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(s.Range[k], 0.0, 1e-12);
    EXPECT_NEAR(s.Range[2], 0.0, 1e-12);
    EXPECT_NEAR(s.Range[3], 1.0, 1e-12);
    EXPECT_NEAR(s.Range[5], 1.0, 1e-12);
    EXPECT_EQ(s.Color[2], 0);

    // Conditions: one per die record; die materials behind the project's.
    ASSERT_EQ(PRJ.nMaterial, 4);
    EXPECT_EQ(PRJ.Material(2).Name.View(), "material 2");
    EXPECT_EQ(PRJ.Material(3).Name.View(), "die steel punch");
    EXPECT_EQ(PRJ.Material(4).Name.View(), "die steel die");
    EXPECT_EQ(PRJ.Material(4).YoungsModulus, 21000.0);
    ASSERT_EQ(PRJ.nPress, 2);
    EXPECT_EQ(PRJ.Press(1).Name.View(), "press punch");
    EXPECT_EQ(PRJ.Press(1).PressTable[1], 60.0);
    ASSERT_EQ(PRJ.nFriction, 2);
    EXPECT_EQ(PRJ.Friction(2).Name.View(), "friction die");
    EXPECT_EQ(PRJ.Friction(2).Coulomb, 0.05);
    ASSERT_EQ(PRJ.nTypeDIES, 1);
    EXPECT_EQ(PRJ.TypeDIES(1).TypeDIESModel, 6);
    ASSERT_EQ(PRJ.nHeatDIES, 2);
    EXPECT_EQ(PRJ.HeatDIES(1).InitialTemp, 200.0);
    EXPECT_EQ(PRJ.HeatDIES(2).ContactCoefficient, 0.03);

    // Project information, in the working record and both copies.
    for (const PRJ_Info* info : {&PRJ_Scratch.Info, &PRJ.Info, &WSP.Info}) {
        EXPECT_EQ(info->Title.View(), "Gear blank");
        EXPECT_EQ(info->File_Name.View(), "gear.q3dprj");
        EXPECT_EQ(info->File_Folder.View(), "/work/gear/");
        EXPECT_EQ(info->Zaveduv, 3);
        EXPECT_EQ(info->Simulation, 3);
        EXPECT_EQ(info->Unit, 2);
        EXPECT_EQ(info->Problem, 2);
        EXPECT_EQ(info->Class, 3);
        EXPECT_EQ(info->Plastic, 1);
    }
    EXPECT_EQ(File_Names.File_Kind, 1);
    EXPECT_EQ(defaults_zaveduv, std::vector<int>{3});
    EXPECT_EQ(WSP_Material_Work.Name.View(), "material 2");

    // Work record emptied, display copies refreshed for every array.
    EXPECT_EQ(MODL.V3.nXYZ, 0);
    EXPECT_EQ(MODL.T3.nFace, 0);
    const std::vector<std::array<int, 3>> expected = {{1, 1, 2}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}};
    EXPECT_EQ(to_pre, expected);
}

TEST_F(ProjectLoad3D, FormingKindAndSimulationKind) {
    struct Case {
        std::vector<int> kinds;
        int n_die;
        int zaveduv;
        int simulation;
    };
    const Case cases[] = {
        {{}, 0, 0, 4},         // no stage record
        {{11, 11}, 0, 1, 4},   // kinds in neither set
        {{1, 2}, -2, 3, 3},    // cold and hot
        {{-1, -3}, 0, 1, 4},   // negative kinds count by their magnitude
        {{-5, 16}, 0, 2, 4},   // hot only
        {{4, 12, 9}, 1, 3, 4}, //
    };
    for (const Case& c : cases) {
        Q3DSIF_Reset();
        Project_Load_3d_Stages(c.kinds);
        auto& dies = PM3D.SIF.Die_Data;
        const int n = std::abs(c.n_die);
        dies.Resize(n);
        for (int k = 1; k <= n; ++k) dies(k).Side = k;
        PM3D.SIF.nDie = c.n_die;
        PRJ_Scratch.Info.Problem = 1;

        PRJ_Load_Model_3D();

        SCOPED_TRACE(c.zaveduv);
        EXPECT_EQ(PRJ.Info.Zaveduv, c.zaveduv);
        EXPECT_EQ(PRJ.Info.Simulation, c.simulation);
        EXPECT_EQ(PRJ.nPress, n);
        EXPECT_EQ(PRJ.nFriction, n);
        EXPECT_EQ(PRJ.nHeatDIES, 0);
    }
}

} // namespace
