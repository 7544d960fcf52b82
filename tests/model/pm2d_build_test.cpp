#include "model/pm2d_build.h"

#include "model/module_init.h"
#include "model/process_settings.h"
#include "model/project_record.h"
#include "model/scf_from_tree.h"
#include "platform/recorder.h"
#include "tests/model/process_tree_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using process_tree_fixture::Add;

void Set_Nodes(Model& m, const std::vector<double>& ys) {
    const int n = static_cast<int>(ys.size());
    Model_Resize_V3(m, n);
    m.V3.nXYZ = n;
    for (int k = 1; k <= n; ++k) m.V3.XYZ(3 * k - 1) = ys[k - 1];
}

class Pm2dBuild : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PM2D_Free();
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        PM2D_Free();
    }
};

TEST_F(Pm2dBuild, SaveWritesDieNumbersUpperPointFirst) {
    // Stage 1: lower die (model L1) listed before the upper die (model U1); stage 2: upper die U2.
    // The forming of stage 2 names its points on U2 and L1 the other way round.
    PRJ_Resize_UDIE(PRJ_UDIE, 2);
    PRJ_Resize_LDIE(PRJ_LDIE, 1);
    Set_Nodes(PRJ_UDIE(1), {50.0, 60.0});
    Set_Nodes(PRJ_UDIE(2), {40.0});
    Set_Nodes(PRJ_LDIE(1), {0.0, 10.0, 20.0});
    PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    PRJ.Zaveduv(1).Stroke_Control = 1;
    Zaveduv& z = PRJ.Zaveduv(2);
    z.Stroke_Control = 2;
    z.Stroke_Nodes[0] = -1;
    z.Stroke_Nodes[1] = 3;
    z.Stroke_Nodes[2] = 2;
    z.Stroke_Nodes[3] = 1;

    process_tree_fixture::Start_Tree();
    Add(2, 1);
    Add(14, 1);
    Add(38, 1);
    Add(12, 1);
    Add(34, 1);
    Add(17, 1);
    Add(2, 2);
    Add(12, 2);
    Add(34, 2);
    Add(17, 2);

    Scoped_Hook_Recorder rec;
    Q2DSCF_From_Tree();
    PM2D_Build_From_Tree();

    const PM2D_SIF& sif = PM2D.SIF;
    ASSERT_EQ(sif.nDie, 3);
    EXPECT_EQ(sif.Die_Data(1).Side, 2);
    EXPECT_EQ(sif.Die_Data(2).Side, 1);
    EXPECT_EQ(sif.Die_Data(3).Stage_No, 2);
    EXPECT_EQ(sif.Die_Data(1).nModel_Node, 3);

    const SCF& r = PM2D.SCF;
    EXPECT_EQ(r.Stroke_P1_Body(2), 3);
    EXPECT_EQ(r.Stroke_P1_Node(2), 1);
    EXPECT_EQ(r.Stroke_P2_Body(2), 1);
    EXPECT_EQ(r.Stroke_P2_Node(2), 3);
    EXPECT_TRUE(rec.Boxes.empty());
    // The project keeps the points as the user entered them.
    EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Nodes[0], -1);
}

} // namespace
