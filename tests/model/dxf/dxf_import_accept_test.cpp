// The OK step of the DXF import: where the profiles land by stage group, the pending shifts, the
// header, names and colours they take.
#include "mesh/color_module.h"
#include "model/dxf/dxf_import_accept.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_roles.h"
#include "model/records/workspace_module.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Box {
    double X0, Y0, X1, Y1;
};

struct DXF_Accept_Test : ::testing::Test {
    void SetUp() override {
        DXF_Free(DXF);
        Init_Module_Color(0);
        WSP.WSP_List.nList = 0;
    }
    void TearDown() override {
        DXF_Free(DXF);
        WSP.WSP_List.nList = 0;
    }

    // A rectangular profile: four outline points and four sharp corners.
    static int Add(std::int32_t id, Box b, double shift = 0) {
        const int i = DXF.nModel + 1;
        Model_Array_Resize(DXF.Model, DXF.nModel, i);
        DXF.kModel = DXF.nModel;
        Model& m = DXF.Model(i);
        const double p[4][2] = {{b.X0, b.Y0}, {b.X1, b.Y0}, {b.X1, b.Y1}, {b.X0, b.Y1}};
        Model_Resize_V3(m, 4);
        Model_Resize_Line(m, 4);
        m.V3.nXYZ = m.Line.nLine = 4;
        for (int k = 1; k <= 4; ++k) {
            m.V3.XYZ(3 * k - 2) = m.Line.Line_Val(3 * k - 2) = p[k - 1][0];
            m.V3.XYZ(3 * k - 1) = m.Line.Line_Val(3 * k - 1) = p[k - 1][1];
        }
        m.Range[0] = b.X0, m.Range[1] = b.X1, m.Range[2] = b.Y0, m.Range[3] = b.Y1;
        m.Profile.ID = id;
        m.Profile.Offset = shift;
        m.Kind = 5, m.Dim = 3, m.Ref_P2[0] = 7, m.Grid_Mode = 3, m.Label_Word = 0x10001;
        return i;
    }

    static int With_ID(std::int32_t id) {
        for (int i = 1; i <= DXF.nModel; ++i)
            if (DXF.Model(i).Profile.ID == id) return i;
        return 0;
    }

    // xmin and ymin of the profile numbered id; its first point and corner must have followed.
    static std::pair<double, double> Corner(std::int32_t id) {
        const Model& m = DXF.Model(With_ID(id));
        EXPECT_DOUBLE_EQ(m.V3.XYZ(1), m.Range[0]) << "identifier " << id;
        EXPECT_DOUBLE_EQ(m.V3.XYZ(2), m.Range[2]) << "identifier " << id;
        EXPECT_DOUBLE_EQ(m.Line.Line_Val(1), m.Range[0]) << "identifier " << id;
        EXPECT_DOUBLE_EQ(m.Line.Line_Val(2), m.Range[2]) << "identifier " << id;
        return {m.Range[0], m.Range[2]};
    }
};

// Two columns of an upper and a lower profile, 20 wide: x 10..30 and 60..80.
void Two_Stages(const std::map<std::int32_t, double>& shifts = {}, double x_lower_right = 60) {
    auto shift = [&](std::int32_t id) { return shifts.count(id) ? shifts.at(id) : 0.0; };
    DXF_Accept_Test::Add(1, {10, 50, 30, 60}, shift(1));
    DXF_Accept_Test::Add(2, {10, 0, 30, 10}, shift(2));
    DXF_Accept_Test::Add(3, {60, 50, 80, 60}, shift(3));
    DXF_Accept_Test::Add(4, {x_lower_right, 0, 80, 10}, shift(4));
}

} // namespace

TEST_F(DXF_Accept_Test, NoProfilesIsStatusZero) {
    std::int32_t status = 7;
    DXF_Import_Accept(status, "part.dxf");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(DXF.nModel, 0);
}

TEST_F(DXF_Accept_Test, PlacesEachStageGroupAtTheOriginAndNamesTheProfiles) {
    struct Case {
        const char* What;
        bool Reference;                                             // a profile numbered 0
        Box Reference_Box;                                          // where it lies
        std::map<std::int32_t, std::pair<double, double>> Expected; // id -> xmin, ymin after OK
    };
    const Case cases[] = {
        // Every profile numbered: groups start at x = 0, all lowered by the mean ymin 25.
        {"numbered", false, {}, {{1, {0, 25}}, {2, {0, -25}}, {3, {0, 25}}, {4, {0, -25}}}},
        // A reference apart from group 1 goes to the origin by its own corner; the others are
        // lowered by its ymin.
        {"reference apart",
         true,
         {-100, 5, -80, 35},
         {{0, {0, 0}}, {1, {0, 45}}, {2, {0, -5}}, {3, {0, 45}}, {4, {0, -5}}}},
        // A reference overlapping group 1 takes part in it: the group's leftmost xmin is 10.
        {"reference inside",
         true,
         {12, 20, 28, 45},
         {{0, {2, 0}}, {1, {0, 30}}, {2, {0, -20}}, {3, {0, 30}}, {4, {0, -20}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DXF_Free(DXF);
        if (c.Reference) Add(0, c.Reference_Box);
        Two_Stages();
        std::int32_t status = 0;
        DXF_Import_Accept(status, "part.dxf");
        ASSERT_EQ(status, 1);
        for (const auto& [id, corner] : c.Expected) {
            const auto at = Corner(id);
            EXPECT_NEAR(at.first, corner.first, 1e-12) << "identifier " << id;
            EXPECT_NEAR(at.second, corner.second, 1e-12) << "identifier " << id;
            const Model& m = DXF.Model(With_ID(id));
            EXPECT_EQ(std::string(m.Name.View()), "MODL0" + std::to_string(id) + "_part.dxf");
            EXPECT_EQ(m.Name_Flag, 1);
            EXPECT_EQ(m.Label_Word, 0);
        }
    }
}

TEST_F(DXF_Accept_Test, PendingShiftsMoveTheGroupOrTheProfile) {
    // Group 1: profiles 1 and 2 share xmin 10, the larger shift (1: 5) wins and moves the group.
    // Group 2: profile 3 is leftmost without shift; profile 4 (xmin 65) moves by its own 3.
    Two_Stages({{1, 5.0}, {2, 1.0}, {4, 3.0}}, 65);
    std::int32_t status = 0;
    DXF_Import_Accept(status, "part.dxf");
    ASSERT_EQ(status, 1);
    EXPECT_DOUBLE_EQ(Corner(1).first, 5);
    EXPECT_DOUBLE_EQ(DXF.Model(With_ID(1)).Profile.Offset, 0);
    EXPECT_DOUBLE_EQ(Corner(2).first, 5 + 1); // the group's 5, then its own 1
    EXPECT_DOUBLE_EQ(Corner(3).first, 0);
    EXPECT_DOUBLE_EQ(Corner(4).first, 5 + 3);
}

TEST_F(DXF_Accept_Test, HeaderIsThatOfATwoDimensionalProfile) {
    Two_Stages();
    std::int32_t status = 0;
    DXF_Import_Accept(status, "part.dxf");
    const Model& m = DXF.Model(1);
    EXPECT_EQ(m.Kind, MODEL_KIND_2D);
    EXPECT_EQ(m.Dim, 2);
    EXPECT_EQ(m.Ref_P2[0], 0);
    EXPECT_EQ(m.Model_Flag, 0);
    EXPECT_EQ(m.Local_U[0], 1);
    EXPECT_EQ(m.Local_V[1], 1);
    EXPECT_EQ(m.Local_A[0], 0);
    EXPECT_EQ(m.Grid_Mode, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.Grid_Count[k], 100);
        EXPECT_EQ(m.Flow_Count[k], 20);
    }
    EXPECT_EQ(m.Grid_Aux[0], 100);
    EXPECT_EQ(m.Grid_Aux[1], 100);
}

TEST_F(DXF_Accept_Test, NumbersTakeTheDigitsOfTheProfileCount) {
    struct Case {
        int Count;
        std::int32_t First_ID;
        const char* First_Name;
    };
    for (const Case& c : {Case{12, 1, "MODL01_a.dxf"}, Case{150, 1, "MODL001_a.dxf"},
                          Case{3, 2, "MODL03_a.dxf"}, Case{9, 0, "MODL00_a.dxf"}}) {
        DXF_Free(DXF);
        for (int i = 0; i < c.Count; ++i)
            Add(c.First_ID + i, {30.0 * (i / 2), 20.0 * (i % 2), 30.0 * (i / 2) + 10, 20.0 * (i % 2) + 10});
        std::int32_t status = 0;
        DXF_Import_Accept(status, "a.dxf");
        EXPECT_EQ(std::string(DXF.Model(With_ID(c.First_ID)).Name.View()), c.First_Name) << c.Count;
    }
    // A long file name is cut to the 80 characters of the name, never inside a character.
    DXF_Free(DXF);
    Add(1, {0, 0, 10, 10});
    Add(2, {0, 20, 10, 30});
    std::string long_name;
    for (int i = 0; i < 100; ++i) long_name += "\xED\x95\x9C"; // a Korean syllable, three bytes
    std::int32_t status = 0;
    DXF_Import_Accept(status, long_name);
    const std::string name(DXF.Model(1).Name.View());
    EXPECT_EQ(name.size(), 7u + 24 * 3); // "MODL01_" and the 24 whole characters that fit
}

TEST_F(DXF_Accept_Test, ColoursFollowTheWorkspaceModelsBeforeTheLastRow) {
    WSP_List_Record& list = WSP.WSP_List;
    list.Kind.Resize(50, 1);
    for (int r = 1; r <= 50; ++r) list.Kind(r) = 30;
    list.Kind(49) = 50; // a material row among them
    list.nList = 50;    // 48 rows of kind 30 before the last
    Add(1, {0, 0, 10, 10});
    Add(2, {0, 20, 10, 30});
    Add(3, {0, 40, 10, 50});
    std::int32_t status = 0;
    DXF_Import_Accept(status, "a.dxf");
    const std::uint32_t expected[3] = {Body_Color_Table(1), Body_Color_Table(1), Body_Color_Table(2)};
    for (int i = 1; i <= 3; ++i) {
        const std::uint8_t* c = DXF.Model(i).Color;
        EXPECT_EQ(c[0] | (c[1] << 8) | (c[2] << 16), expected[i - 1]) << "profile " << i;
        EXPECT_EQ(c[3], Color.Alpha & 0xFF);
    }
}
