#include "model/dxf/dxf_profile_stage.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/dxf/dxf_profile_roles.h"
#include "model/dxf/dxf_stage_groups.h"
#include "tests/model/dxf_numbering_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dxf_numbering_fixture;

namespace {

class DXF_Profile_Stage : public ::testing::Test {
protected:
    void SetUp() override {
        DXF_Free(DXF);
        DXF_Profile_Role.Free();
    }
    void TearDown() override {
        DXF_Free(DXF);
        DXF_Profile_Role.Free();
        DXF.Tool_Mode = 0;
    }
    // A column of two squares at x .. x + 10, the upper one numbered top, the lower top + 1.
    void Column_Of_Two(double x, std::int32_t top) {
        Add_Numbered_Square(x, 60, 10, top);
        Add_Numbered_Square(x, 10, 10, top + 1);
    }
    static std::vector<int> List(int s) {
        const DXF_Stage& st = DXF.Stage_Frame(s);
        std::vector<int> l;
        for (int k = 1; k <= st.nProfile; ++k) l.push_back(st.Profile(k));
        return l;
    }
    static std::vector<int> Stages() {
        std::vector<int> s;
        for (int i = 1; i <= DXF.nModel; ++i) s.push_back(Model_Word_Low(DXF_Profile_Role_Word(i)));
        return s;
    }
    static std::vector<int> Codes() {
        std::vector<int> c;
        for (int i = 1; i <= DXF.nModel; ++i) c.push_back(Model_Word_High(DXF_Profile_Role_Word(i)));
        return c;
    }
};

TEST_F(DXF_Profile_Stage, ReferenceProfileJoinsTheFirstStage) {
    Add_Numbered_Square(0, 40, 10, 0); // the reference profile, far left
    Column_Of_Two(30, 1);
    Column_Of_Two(60, 3);
    Profile_Renumber();
    ASSERT_EQ(DXF.nStage_Frame, 2);
    EXPECT_EQ(List(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(List(2), (std::vector<int>{4, 5}));
    const double* f1 = DXF.Stage_Frame(1).Frame;
    const double* f2 = DXF.Stage_Frame(2).Frame;
    EXPECT_EQ((std::vector<double>{f1[0], f1[1], f1[2], f1[3]}), (std::vector<double>{0, 40, 10, 70}));
    EXPECT_EQ((std::vector<double>{f2[0], f2[1], f2[2], f2[3]}), (std::vector<double>{60, 70, 10, 70}));

    Profile_Assign_Stages();
    EXPECT_EQ(Stages(), (std::vector<int>{1, 1, 1, 2, 2}));
    EXPECT_EQ(Codes(), (std::vector<int>{-1, 1, 2, 1, 2}));
}

TEST_F(DXF_Profile_Stage, ThreeColumnsFollowTheDirectionOfTheIdentifiers) {
    // Array order right, left, middle.
    Column_Of_Two(60, 0);
    Column_Of_Two(0, 0);
    Column_Of_Two(30, 0);
    DXF_Set_Tool_Mode(2, 1);
    Profile_Sort_Left_To_Right(); // 1 .. 6 growing to the right
    ASSERT_EQ(IDs(), (std::vector<std::int32_t>{5, 6, 1, 2, 3, 4}));
    Profile_Renumber();
    ASSERT_EQ(DXF.nStage_Frame, 3);
    EXPECT_EQ(List(1), (std::vector<int>{3, 4}));
    EXPECT_EQ(List(2), (std::vector<int>{5, 6}));
    EXPECT_EQ(List(3), (std::vector<int>{1, 2}));
    Profile_Assign_Stages();
    EXPECT_EQ(Stages(), (std::vector<int>{3, 3, 1, 1, 2, 2}));
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 1, 2, 1, 2}));

    Profile_Sort_By_Position(); // "Mirror ID": identifiers grow to the left, stage 1 is the right column
    Profile_Renumber();
    EXPECT_EQ(List(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(List(3), (std::vector<int>{3, 4}));
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(DXF.Stage_Frame(s).Frame[2], 10.0);
        EXPECT_EQ(DXF.Stage_Frame(s).Frame[3], 70.0);
    }
}

TEST_F(DXF_Profile_Stage, LoneProfilesJoinANeighbouringColumn) {
    struct Case {
        const char* what;
        double lone_x;
        bool lone_first;         // the lone profile first in the array, else last
        std::vector<int> stages; // per profile: column A (2), column C (2), then the lone one
    };
    // Column A at x 0 .. 10, column C at x 64 .. 74 (right of it), the lone square 10 wide.
    const std::vector<Case> cases = {
        {"in the middle, nearer the right column", 50, false, {1, 1, 2, 2, 2}},
        {"in the middle, nearer the left column", 14, false, {1, 1, 2, 2, 1}},
        {"at the right end", 100, false, {1, 1, 2, 2, 2}},
        // Column numbers follow the drawing, not the array: a lone profile left of everything joins
        // its right neighbour even when it comes last in the array or first.
        {"at the left end, last in the array", -14, false, {1, 1, 2, 2, 1}},
        {"at the left end, first in the array", -14, true, {1, 1, 2, 2, 1}},
        {"in the middle, first in the array", 50, true, {1, 1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        DXF_Free(DXF);
        if (c.lone_first) Add_Numbered_Square(c.lone_x, 40, 10, 9);
        Column_Of_Two(0, 1);
        Column_Of_Two(64, 3);
        if (!c.lone_first) Add_Numbered_Square(c.lone_x, 40, 10, 9);
        // Identifiers grow to the right whatever the lone one's: make the leftmost the smallest.
        for (int i = 1; i <= DXF.nModel; ++i)
            DXF.Model(i).Profile.ID = static_cast<std::int32_t>(DXF.Model(i).Range[0] + 100);
        Profile_Assign_Stages();
        std::vector<int> got = Stages();
        if (c.lone_first) got.push_back(got.front()), got.erase(got.begin());
        EXPECT_EQ(got, c.stages) << c.what;
        Profile_Renumber();
        EXPECT_EQ(DXF.nStage_Frame, 2) << c.what;
    }
}

TEST_F(DXF_Profile_Stage, MarginOfOnePercentOfTheMeanWidth) {
    for (double gap : {0.15, 0.3}) {
        DXF_Free(DXF);
        Add_Rectangle(0, 0, 10, 10, 1);
        Add_Rectangle(0, 20, 10, 30, 2);
        Add_Rectangle(10 + gap, 0, 20.3 + gap, 10, 3);
        Add_Rectangle(10 + gap, 20, 20.3 + gap, 30, 4);
        Profile_Renumber();
        EXPECT_EQ(DXF.nStage_Frame, gap < 0.2 ? 1 : 2) << gap;
    }
}

TEST_F(DXF_Profile_Stage, SingleProfilesAndPositionCodes) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> boxes; // x0, y0, x1, y1, id
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        {"one profile numbered 0", {{0, 0, 10, 10, 0}}, {-1}},
        {"one profile numbered 5 (reference height 0)", {{0, 5, 10, 15, 5}}, {1}},
        {"one profile below the origin", {{0, -15, 10, -5, 5}}, {2}},
        {"two in a stage: the higher one upper", {{0, 0, 10, 10, 1}, {0, 20, 10, 30, 2}}, {2, 1}},
        {"two with equal centres: the first lower", {{0, 0, 10, 10, 1}, {5, 0, 15, 10, 2}}, {2, 1}},
        {"three without a reference: the middle of the stage",
         {{0, 0, 10, 10, 1}, {0, 20, 10, 30, 2}, {0, 40, 10, 50, 3}},
         {2, 1, 1}},
        {"three beside a reference: its height",
         {{-30, 22, -20, 32, 0}, {0, 0, 10, 10, 1}, {0, 20, 10, 30, 2}, {0, 40, 10, 50, 3}},
         {-1, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        DXF_Free(DXF);
        for (const auto& b : c.boxes) Add_Rectangle(b[0], b[1], b[2], b[3], static_cast<std::int32_t>(b[4]));
        Profile_Renumber();
        EXPECT_EQ(DXF.nStage_Frame, 1) << c.what;
        Profile_Assign_Stages();
        EXPECT_EQ(Codes(), c.codes) << c.what;
        EXPECT_EQ(Stages(), std::vector<int>(c.codes.size(), 1)) << c.what;
    }
}

TEST_F(DXF_Profile_Stage, ListsGrowByElevenAndTheTableFollowsTheProfiles) {
    for (int k = 0; k < 12; ++k) Add_Numbered_Square(0, 20 * k, 10, k + 1);
    Profile_Renumber();
    ASSERT_EQ(DXF.nStage_Frame, 1);
    EXPECT_EQ(DXF.Stage_Frame(1).nProfile, 12);
    EXPECT_EQ(DXF.Stage_Frame(1).kProfile, 22);
    EXPECT_EQ(DXF.Stage_Frame(1).Profile.Count(), 22);
    Profile_Assign_Stages();
    EXPECT_EQ(DXF_Profile_Role.Count(), 12);

    // Fewer profiles: one role each, the stage array kept at its length, only the stages in use counted.
    Column_Of_Two(40, 20);
    Profile_Renumber();
    EXPECT_EQ(DXF.nStage_Frame, 2);
    DXF.nModel = 5;
    Profile_Assign_Stages();
    EXPECT_EQ(DXF_Profile_Role.Count(), 5);
    Profile_Renumber();
    EXPECT_EQ(DXF.nStage_Frame, 1);
    EXPECT_EQ(DXF.Stage_Frame.Count(), 2);
    EXPECT_EQ(DXF.Stage_Frame(1).kProfile, 22);

    DXF.nModel = 0;
    Profile_Renumber();
    EXPECT_EQ(DXF.nStage_Frame, 0);
}

// A delete leaves no stage to reuse: the next numbering sizes the array to the stages it finds.
TEST_F(DXF_Profile_Stage, NumberingAfterADeleteSizesTheStagesAfresh) {
    Column_Of_Two(0, 1);
    Column_Of_Two(30, 3);
    Column_Of_Two(60, 5);
    Profile_Renumber();
    ASSERT_EQ(DXF.Stage_Frame.Count(), 3);
    EXPECT_EQ(DXF.kStage_Frame, 3);
    DXF_Delete_Stage(DXF.Stage_Frame, 3, 3);
    EXPECT_EQ(DXF.nStage_Frame, 2);
    EXPECT_EQ(DXF.kStage_Frame, 0);
    DXF.nModel = 2; // one column left
    Profile_Renumber();
    EXPECT_EQ(DXF.nStage_Frame, 1);
    EXPECT_EQ(DXF.kStage_Frame, 1);
    EXPECT_EQ(DXF.Stage_Frame.Count(), 1);
    EXPECT_EQ(List(1), (std::vector<int>{1, 2}));
}

} // namespace
