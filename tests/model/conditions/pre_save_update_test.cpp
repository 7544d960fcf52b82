#include "model/conditions/pre_save_update.h"

#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using project_3d_fixture::Add;
using project_3d_fixture::Start_Tree;

TEST(PreSaveUpdate, ElementSizeByAnalysisKind) {
    struct Case {
        double volume;
        std::int64_t n;
        bool two_d;
        double expected;
    };
    const Case cases[] = {
        {1000.0, 50000, false, 0.1107289},  // edge of a tetrahedron of volume 0.02, over 5
        {1000.0, -50000, false, 0.1107289}, // a user-fixed (negative) count counts by its magnitude
        {1000.0, 5000, false, 0.1107289 * std::cbrt(50000.0 / 20000.0)},    // raised to 20000
        {1000.0, 500000, false, 0.1107289 * std::cbrt(50000.0 / 200000.0)}, // lowered to 200000
        {400.0, 1000, true, 0.2236068}, // 2-D: raised to 2000, 0.5 sqrt(0.2)
        {400.0, 40000, true, 0.1},      // 2-D: lowered to 10000
    };
    for (const Case& c : cases) EXPECT_NEAR(PRJ_Element_Size(c.volume, c.n, c.two_d), c.expected, 1e-6);
    EXPECT_DOUBLE_EQ(PRJ_Touch_Size(0.2, 1), 0.02);
    EXPECT_DOUBLE_EQ(PRJ_Touch_Size(0.2, 2), 0.04);
}

class PreSave : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PRJ.Info.Type = 0;
        PRJ.Info.Zaveduv = 1;
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_WPCS(1).Volume = 1000.0;
        PRJ_Resize_Forming(PRJ.Zaveduv, 2);
        // Stage 1's count typed by the user (stored negative, so the save keeps it); stage 2's is
        // automatic, still the new stage's 1000 (its workpiece came after it).
        PRJ.Zaveduv(1).Number_Of_Elements = -50000;
        PRJ.Zaveduv(2).Number_Of_Elements = 1000;
        PRJ_Resize_Friction(PRJ.Friction, 6);
        const double touch[6] = {0.0, -0.05, 1.0, 0.7, 0.7, 3.0};
        for (int i = 1; i <= 6; ++i) PRJ.Friction(i).TouchLimit = touch[i - 1];
        PRJ_Resize_Material(PRJ.Material, 2);
        PRJ.Material(1).Limits[1] = 200.0; // upper flow-stress limits
        PRJ.Material(2).Limits[1] = 300.0;
        PRJ_Resize_TypeDIES(PRJ.TypeDIES, 5);
        const double binder[5][2] = {{1.0, 1.0}, {-0.3, -50.0}, {-0.3, 1.0}, {2.0, 2.0}, {0.0, -80.0}};
        for (int i = 1; i <= 5; ++i) {
            PRJ.TypeDIES(i).ContactData[0] = binder[i - 1][0];
            PRJ.TypeDIES(i).ContactData[1] = binder[i - 1][1];
        }

        // Stage 1: frictions 1 to 3 and 6, materials 1 and 2, binders 1 to 3 and 5; stage 2: friction 4
        // and binder 4; friction 5 outside every stage.
        const std::int32_t root = Start_Tree();
        const std::int32_t s1 = Add(root, 2, 1);
        const std::int32_t wp = Add(s1, 10, 0);
        Add(wp, 50, 1);
        const std::int32_t up = Add(s1, 12, 0);
        Add(up, 70, 1);
        Add(up, 70, 2);
        Add(up, 52, 2);
        Add(up, 96, 1);
        Add(up, 97, 2);
        const std::int32_t lo = Add(s1, 14, 0);
        Add(lo, 71, 3);
        Add(lo, 73, 6);
        Add(lo, 96, 3);
        Add(lo, 97, 5);
        Add(lo, 70, 99); // names no friction record
        const std::int32_t s2 = Add(root, 2, 2);
        Add(Add(s2, 12, 0), 70, 4);
        Add(Add(s2, 14, 0), 97, 4);
        Add(root, 70, 5);
    }
    void TearDown() override {
        PRJ_Set_Top_Contact_Sink(nullptr);
        Init_Module_PRJ(0);
    }
};

// The save first brings the stages' automatic counts up to the workpiece (stage 2 of 2 with a full
// body: factor 2, 200000 elements and 200 steps); the typed count stays; the touch limits take them.
TEST_F(PreSave, TouchLimitsOfAutomaticFrictionsFollowTheirStage) {
    PRJ_Update_Before_Save();
    EXPECT_EQ(PRJ.Zaveduv(1).Number_Of_Elements, -50000);
    EXPECT_EQ(PRJ.Zaveduv(2).Number_Of_Elements, 200000);
    EXPECT_EQ(PRJ.Zaveduv(2).Solution_Step_Count, 200);
    const double x = PRJ_Element_Size(1000.0, 50000, false);
    EXPECT_NEAR(PRJ.Friction(1).TouchLimit, 0.0110729, 1e-6);
    EXPECT_DOUBLE_EQ(PRJ.Friction(1).TouchLimit, x / 10.0);
    EXPECT_DOUBLE_EQ(PRJ.Friction(2).TouchLimit, -0.05); // typed by the user
    EXPECT_DOUBLE_EQ(PRJ.Friction(3).TouchLimit, x / 10.0);
    EXPECT_DOUBLE_EQ(PRJ.Friction(4).TouchLimit, PRJ_Element_Size(1000.0, 200000, false) / 10.0);
    EXPECT_DOUBLE_EQ(PRJ.Friction(5).TouchLimit, 0.7); // outside every stage
    EXPECT_DOUBLE_EQ(PRJ.Friction(6).TouchLimit, x / 10.0);
    EXPECT_DOUBLE_EQ(PRJ_Scratch.Friction.TouchLimit, 0.1);
    EXPECT_DOUBLE_EQ(PRJ_Scratch.Friction.Coulomb, 0.05);
    EXPECT_DOUBLE_EQ(PRJ_Scratch.Friction.ShearFactor, 0.1);
}

TEST_F(PreSave, HotFormingHalvesTheDivisor) {
    PRJ.Info.Zaveduv = 2;
    PRJ_Update_Before_Save();
    EXPECT_NEAR(PRJ.Friction(1).TouchLimit, 0.0221458, 1e-6);
    EXPECT_DOUBLE_EQ(PRJ_Scratch.Info.Zaveduv, 2);
    EXPECT_DOUBLE_EQ(PRJ_Scratch.Friction.TouchLimit, 0.2);
    EXPECT_DOUBLE_EQ(PRJ_Scratch.Friction.Coulomb, 0.3);
    EXPECT_DOUBLE_EQ(PRJ_Scratch.Friction.ShearFactor, 0.6);
}

TEST_F(PreSave, WithoutWorkpieceOrFormingTheTouchLimitsStay) {
    PRJ_Free_Forming(PRJ.Zaveduv);
    PRJ_Update_Before_Save();
    EXPECT_DOUBLE_EQ(PRJ.Friction(1).TouchLimit, 0.0);
    EXPECT_DOUBLE_EQ(PRJ.Friction(3).TouchLimit, 1.0);
}

TEST_F(PreSave, BinderLimitsFromTheirStagesFrictionsAndMaterials) {
    const double shown = PRJ.Material(2).LimitsShown[1];
    PRJ_Update_Before_Save();
    // Stage 1 frictions after the update: x/10, -0.05, x/10, x/10 (friction 6); magnitudes averaged.
    const double t = PRJ_Element_Size(1000.0, 50000, false) / 10.0;
    const double depth = 5.0 * (3.0 * t + 0.05) / 4.0;
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(1).ContactData[0], depth);
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(1).ContactData[1], 5.0 * 300.0);
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(2).ContactData[0], -0.3); // both typed: kept
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(2).ContactData[1], -50.0);
    // Only one typed: the pair counts as automatic and both are recomputed (the dialog types both or
    // neither).
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(3).ContactData[0], depth);
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(3).ContactData[1], 1500.0);
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(5).ContactData[0], depth);
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(5).ContactData[1], 1500.0);
    // Stage 2 has friction 4 and no material.
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(4).ContactData[0], 5.0 * PRJ_Element_Size(1000.0, 200000, false) / 10.0);
    EXPECT_DOUBLE_EQ(PRJ.TypeDIES(4).ContactData[1], 0.0);
    // The project's materials are not changed by the range computation.
    EXPECT_DOUBLE_EQ(PRJ.Material(2).LimitsShown[1], shown);
}

// A 2-D project takes the element size of its profile area: V = 400 and 1000 elements (raised to
// 2000) give 0.5 sqrt(0.2), a tenth of it cold.
TEST_F(PreSave, TwoDimensionalTouchLimitsFromTheGivenSize) {
    PRJ.Info.Type = 2;
    PRJ_Scratch.Info.Zaveduv = 1;
    PRJ.Zaveduv(1).Number_Of_Elements = 1000;
    PRJ.Zaveduv(2).Number_Of_Elements = 0; // a stage without an element count keeps its frictions
    PRJ_Auto_Touch_Limits(400.0);
    EXPECT_NEAR(PRJ.Friction(1).TouchLimit, 0.022361, 1e-6);
    EXPECT_DOUBLE_EQ(PRJ.Friction(2).TouchLimit, -0.05);
    EXPECT_DOUBLE_EQ(PRJ.Friction(4).TouchLimit, 0.7);
}

TEST_F(PreSave, TopContactOfTheLastWorkpieceWhenThereIsOne) {
    std::vector<std::pair<bool, std::int32_t>> calls;
    PRJ_Set_Top_Contact_Sink([&](bool two_d, std::int32_t body) { calls.push_back({two_d, body}); });
    PRJ_Resize_WPCS(PRJ_WPCS, 2);
    PRJ_Update_Before_Save();
    PRJ.Info.Type = -2;
    PRJ_WPCS_Top_Contact();
    PRJ_Free_WPCS(PRJ_WPCS);
    PRJ_WPCS_Top_Contact();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(false, 2));
    EXPECT_EQ(calls[1], std::make_pair(true, 2));
}

} // namespace
