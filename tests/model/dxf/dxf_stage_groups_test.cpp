#include "model/dxf/dxf_stage_groups.h"

#include "model/dxf/dxf_module.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stage with n profiles in a list of k entries (profile numbers base + 1 ...) and a frame.
void Make_Stage(DXF_Stage& s, int n, int k, int base) {
    s.Profile.Resize(k);
    for (int i = 1; i <= k; ++i) s.Profile(i) = base + i;
    s.nProfile = n;
    s.kProfile = k;
    s.Frame[0] = base, s.Frame[1] = base + 10, s.Frame[2] = -5, s.Frame[3] = 5;
}

std::vector<int> Profiles(const DXF_Stage& s) { return std::vector<int>(s.Profile.begin(), s.Profile.end()); }

void Expect_New(const DXF_Stage& s) {
    EXPECT_FALSE(s.Profile.Allocated());
    EXPECT_EQ(s.nProfile, 0);
    EXPECT_EQ(s.kProfile, 0);
    for (double v : s.Frame) EXPECT_EQ(v, 0.0);
}

class DXF_Stage_Groups : public ::testing::Test {
protected:
    void SetUp() override { DXF_Free(DXF); }
    void TearDown() override { DXF_Free(DXF); }

    // Four stages 1..4, stage s with s profiles in a list of 10 + s entries based at 100 s.
    void Four_Stages() {
        DXF_Resize_Stage(DXF.Stage_Frame, 4);
        for (int s = 1; s <= 4; ++s) Make_Stage(DXF.Stage_Frame(s), s, 10 + s, 100 * s);
    }
};

TEST_F(DXF_Stage_Groups, ResizeReleasedArrayGivesNewStages) {
    DXF_Resize_Stage(DXF.Stage_Frame, 3);
    ASSERT_EQ(DXF.Stage_Frame.Count(), 3);
    for (int s = 1; s <= 3; ++s) Expect_New(DXF.Stage_Frame(s));
    EXPECT_EQ(DXF.nStage_Frame, 3);
    EXPECT_EQ(DXF.kStage_Frame, 3);
}

TEST_F(DXF_Stage_Groups, GrowKeepsWholeListsAndShrinkDropsTail) {
    DXF_Resize_Stage(DXF.Stage_Frame, 2);
    Make_Stage(DXF.Stage_Frame(1), 3, 11, 0);
    DXF.Stage_Frame(2).nProfile = 0; // a reused stage: no profiles in use, its list of 5 kept
    DXF.Stage_Frame(2).Profile.Resize(5);
    DXF.Stage_Frame(2).kProfile = 5;

    DXF_Resize_Stage(DXF.Stage_Frame, 4);
    EXPECT_EQ(DXF.nStage_Frame, 4);
    EXPECT_EQ(DXF.kStage_Frame, 4);
    const DXF_Stage& s1 = DXF.Stage_Frame(1);
    EXPECT_EQ(s1.nProfile, 3);
    EXPECT_EQ(s1.kProfile, 11);
    EXPECT_EQ(Profiles(s1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(s1.Frame[1], 10.0);
    // The list and kProfile travel together, so appending within kProfile stays inside the list.
    EXPECT_EQ(DXF.Stage_Frame(2).kProfile, DXF.Stage_Frame(2).Profile.Count());
    EXPECT_EQ(DXF.Stage_Frame(2).kProfile, 5);
    Expect_New(DXF.Stage_Frame(3));
    Expect_New(DXF.Stage_Frame(4));

    DXF_Resize_Stage(DXF.Stage_Frame, 1);
    ASSERT_EQ(DXF.Stage_Frame.Count(), 1);
    EXPECT_EQ(Profiles(DXF.Stage_Frame(1)).size(), 11u);
    EXPECT_EQ(DXF.nStage_Frame, 1);
}

TEST_F(DXF_Stage_Groups, ResizeToCurrentLengthChangesNothingCountsIncluded) {
    Four_Stages();
    DXF.nStage_Frame = 2; // the numbering reuses two of the four allocated stages
    DXF.kStage_Frame = 4;
    DXF_Resize_Stage(DXF.Stage_Frame, 4);
    EXPECT_EQ(DXF.nStage_Frame, 2);
    EXPECT_EQ(DXF.kStage_Frame, 4);
    EXPECT_EQ(DXF.Stage_Frame(3).nProfile, 3);

    DXF_Resize_Stage(DXF.Stage_Frame, 0);
    EXPECT_FALSE(DXF.Stage_Frame.Allocated());
    EXPECT_EQ(DXF.nStage_Frame, 0);
    EXPECT_EQ(DXF.kStage_Frame, 0);
}

TEST_F(DXF_Stage_Groups, DeleteClosesTheGap) {
    Four_Stages();
    DXF_Delete_Stage(DXF.Stage_Frame, 2, 3);
    ASSERT_EQ(DXF.Stage_Frame.Count(), 2);
    EXPECT_EQ(DXF.Stage_Frame(1).nProfile, 1);
    EXPECT_EQ(DXF.Stage_Frame(2).nProfile, 4);
    EXPECT_EQ(DXF.Stage_Frame(2).kProfile, 14);
    EXPECT_EQ(DXF.Stage_Frame(2).Profile(1), 401);
    EXPECT_EQ(DXF.Stage_Frame(2).Frame[0], 400.0);
    EXPECT_EQ(DXF.nStage_Frame, 2);
    EXPECT_EQ(DXF.kStage_Frame, 0); // the next numbering sizes the array afresh
}

TEST_F(DXF_Stage_Groups, DeleteRangeThatDoesNotFitChangesNothing) {
    Four_Stages();
    DXF.nStage_Frame = 3;
    DXF.kStage_Frame = 4;
    const struct { int first, last; } ranges[] = {{3, 2}, {2, 5}, {5, 5}, {0, 1}, {-1, 2}};
    for (const auto& r : ranges) {
        DXF_Delete_Stage(DXF.Stage_Frame, r.first, r.last);
        EXPECT_EQ(DXF.Stage_Frame.Count(), 4) << r.first << ".." << r.last;
        EXPECT_EQ(DXF.nStage_Frame, 3);
        EXPECT_EQ(DXF.kStage_Frame, 4);
    }
    EXPECT_EQ(DXF.Stage_Frame(1).Profile(1), 101);
}

TEST_F(DXF_Stage_Groups, DeleteAllAndFreeRelease) {
    Four_Stages();
    DXF_Delete_Stage(DXF.Stage_Frame, 1, 4);
    EXPECT_FALSE(DXF.Stage_Frame.Allocated());
    EXPECT_EQ(DXF.nStage_Frame, 0);
    EXPECT_EQ(DXF.kStage_Frame, 0);

    DXF.nStage_Frame = 7; // a released array resets the counts, whatever they held
    DXF.kStage_Frame = 7;
    DXF_Delete_Stage(DXF.Stage_Frame, 1, 1);
    EXPECT_EQ(DXF.nStage_Frame, 0);
    EXPECT_EQ(DXF.kStage_Frame, 0);

    Four_Stages();
    DXF_Free_Stage(DXF.Stage_Frame);
    EXPECT_FALSE(DXF.Stage_Frame.Allocated());
    EXPECT_EQ(DXF.nStage_Frame, 0);
    DXF.kStage_Frame = 3;
    DXF_Free_Stage(DXF.Stage_Frame);
    EXPECT_EQ(DXF.kStage_Frame, 0);
}

TEST(DXF_Copy_Stage, CopiesWholeListAndKeepsCapacityEqualToListLength) {
    DXF_Stage source, target;
    Make_Stage(source, 3, 11, 0);
    Make_Stage(target, 1, 2, 50);
    DXF_Copy_Stage(source, target);
    EXPECT_EQ(target.nProfile, 3);
    EXPECT_EQ(target.kProfile, 11);
    EXPECT_EQ(Profiles(target), Profiles(source));
    EXPECT_EQ(target.Frame[1], 10.0);
    target.Profile(1) = -1; // the copy has a list of its own
    EXPECT_EQ(source.Profile(1), 1);

    // A reused stage (no profiles in use) keeps its list in the copy.
    source.nProfile = 0;
    DXF_Copy_Stage(source, target);
    EXPECT_EQ(target.nProfile, 0);
    EXPECT_EQ(target.kProfile, 11);
    EXPECT_EQ(target.Profile.Count(), 11);

    // A source without a list leaves the copy without one.
    const DXF_Stage empty;
    DXF_Copy_Stage(empty, target);
    Expect_New(target);
    DXF_Copy_Stage(source, source);
    EXPECT_EQ(source.kProfile, 11);
}

} // namespace
