#include "model/conditions/pre_save_update.h"
#include "model/records/project_record_upkeep.h"

#include "model/assembly/pm2d_build.h"
#include "model/assembly/q3dsif_from_tree.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DefaultTouchSize : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Init_Module_PRJ(0);
        PM2D_Free();
        PM3D.SCF = SCF{};
        PRJ.Info.Zaveduv = PRJ_Scratch.Info.Zaveduv = 1;
    }
    // One stage of n workpiece elements in the project, the 2-D and the 3-D condition records.
    static void One_Stage(std::int32_t n) {
        PRJ_Resize_Forming(PRJ.Zaveduv, 1);
        PRJ.Zaveduv(1).Number_Of_Elements = n;
        for (SCF* r : {&PM2D.SCF, &PM3D.SCF}) {
            r->nStage = 1;
            r->Stage_Int_1.Resize(1);
            r->Stage_Int_1(1) = n;
        }
    }
};

// A 2-D profile that runs clockwise carries a negative area. Every default touch size (the pre-save
// update, both assemblies) takes the summed magnitudes of the areas: the same finite value for
// either orientation, also when bodies of both orientations are mixed.
TEST_F(DefaultTouchSize, ClockwiseProfilesCountByTheirSize) {
    struct Case {
        const char* what;
        double area1;
        double area2;
    };
    const Case cases[] = {
        {"anticlockwise", 600.0, 200.0},
        {"clockwise", -600.0, -200.0},
        {"mixed", 600.0, -200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        PRJ.Info.Type = 2;
        One_Stage(2000);
        PRJ_Resize_WPCS(PRJ_WPCS, 2);
        PRJ_WPCS(1).Volume = c.area1;
        PRJ_WPCS(2).Volume = c.area2;
        const double expected = 0.5 * std::sqrt(800.0 / 2000.0) / 10.0;
        EXPECT_DOUBLE_EQ(PRJ_Workpiece_Size(), 800.0);
        EXPECT_DOUBLE_EQ(PRJ_Default_Touch_Size(2000), expected);
        EXPECT_DOUBLE_EQ(PM2D_Touch_Size(1), expected);
        EXPECT_DOUBLE_EQ(Q3DSIF_Touch_Size(1), expected);

        // The automatic touch limit of a friction below the stage, through the pre-save update.
        PRJ_Resize_Friction(PRJ.Friction, 1);
        PRJ.Friction(1).TouchLimit = 0.0; // automatic
        const std::int32_t stage = project_3d_fixture::Add(project_3d_fixture::Start_Tree(), 2, 1);
        project_3d_fixture::Add(project_3d_fixture::Add(stage, 12, 0), 70, 1);
        PRJ_Update_Before_Save();
        EXPECT_DOUBLE_EQ(PRJ.Friction(1).TouchLimit, expected);
    }
}

TEST_F(DefaultTouchSize, StagesWithoutCountsAndProjectsWithoutBodies) {
    PRJ.Info.Type = 3;
    PRJ_Scratch.Info.Zaveduv = 2; // hot: a fifth of the element size
    One_Stage(0);
    EXPECT_EQ(PRJ_Default_Touch_Size(0), 0.0);
    EXPECT_EQ(PM2D_Touch_Size(1), 0.0);
    EXPECT_EQ(PM2D_Touch_Size(0), 0.0);
    // No workpiece body: the element size of a unit volume.
    const double unit = std::cbrt(12.0 / (20000.0 * std::sqrt(2.0))) / 5.0 / 5.0;
    EXPECT_DOUBLE_EQ(PRJ_Default_Touch_Size(-5000), unit);
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    PRJ_WPCS(1).Volume = -8.0;
    EXPECT_DOUBLE_EQ(PRJ_Default_Touch_Size(5000), 2.0 * unit);
}

} // namespace
