// The information step that ends both parts of a 2-D open: the take-over of the condition record
// and the project rebuild from the process model.
#include "model/assembly/after_open_2d.h"

#include "model/assembly/pm2d_after_open.h"
#include "model/conditions/scf_from_tree.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class AfterOpenInfo2D : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        File_Names = File_Names_Module{};
    }
    static void Reset() {
        Init_Module_PRJ(0);
        PM2D_Free();
        PM3D.SCF = SCF{};
        PRJ_Scratch = PRJ_Scratch_Records{};
        WSP.Info = PRJ_Info{};
        WSP_Material_Work = Material{};
    }

    // A 2-D project as its readers leave it (one stage, two bodies of a cold and a hot form, plane
    // strain), with the materials of an earlier 3-D project still in the 3-D record.
    static void Read_Project() {
        Q2DSCF_Size_Arrays(1, 2);
        SCF& r = PM2D.SCF;
        r.Title.Set("Gear blank");
        r.Unit = 2;
        r.Plastic = 1;
        r.Class_Code = 7;
        r.Material_Model(1) = 1;
        r.Material_Model(2) = 9;
        r.Material_Name(2).Set("S45C hot");
        r.Material_Unit(2) = 1;
        r.Material_Table_Count(2) = 6;
        PM2D.SIF.Simulation = 2;
        PRJ_Scratch.Info.Problem = 1;
        File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Name.Set("blank.q2dprj");
        File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Folder.Set("/data/");

        SCF& old = PM3D.SCF;
        old.nStage = old.Workpiece_Count = 1;
        Array_Alloc_Chr(old.Material_Name, 1);
        Array_Alloc_I4(old.Material_Model, 1);
        old.Material_Name(1).Set("last 3-D material");
        old.Material_Model(1) = 13;
    }
};

// Both parts of the open end with the same information, and the workspace's working material is the
// last material of the project just read, not of the 3-D project read before it.
TEST_F(AfterOpenInfo2D, BothPartsOfTheOpenSetTheSameInformation) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"take-over of the condition record", PRJ_After_Open_2D},
        {"project rebuild", PM2D_Corner_Angles},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        Reset();
        Read_Project();
        step();
        for (const PRJ_Info* info : {&PRJ.Info, &WSP.Info, &PRJ_Scratch.Info}) {
            EXPECT_EQ(info->Title.View(), "Gear blank");
            EXPECT_EQ(info->File_Name.View(), "blank.q2dprj");
            EXPECT_EQ(info->File_Folder.View(), "/data/");
            EXPECT_EQ(info->Zaveduv, 3);
            EXPECT_EQ(info->Simulation, 2);
            EXPECT_EQ(info->Unit, 2);
            EXPECT_EQ(info->Plastic, 1);
            EXPECT_EQ(info->Class, 3);
        }
        EXPECT_EQ(WSP_Material_Work.Name.View(), "S45C hot");
        EXPECT_EQ(WSP_Material_Work.PlasticityModel, 9);
        EXPECT_EQ(WSP_Material_Work.FromLibrary, 1);
        EXPECT_EQ(WSP_Material_Work.nRow, 6);
    }
}

} // namespace
