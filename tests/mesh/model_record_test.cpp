#include "mesh/color_module.h"
#include "mesh/model_record.h"

#include "base/matrix_transform.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small tetrahedron surface: 4 vertices, 4 triangles, with the lists longer than the used items.
Model Tetra_Body() {
    Model m;
    Model_Reset(m);
    m.V3.nXYZ = 4;
    Model_Resize_V3(m, 6); // two spare vertices beyond the used ones
    const double xyz[12] = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3};
    for (int i = 0; i < 12; ++i) m.V3.XYZ(i + 1) = xyz[i];
    for (int i = 1; i <= 4; ++i) m.V3.Type(i) = 1;
    m.V3.XYZ(16) = 99; // beyond the used items
    m.T3.nFace = 4;
    Model_Resize_T3(m, 4);
    const int faces[12] = {1, 3, 2, 1, 2, 4, 2, 3, 4, 3, 1, 4};
    for (int i = 0; i < 12; ++i) m.T3.Face(i + 1) = faces[i];
    m.V3.kXYZ = 4;
    m.Grid_Aux[0] = 150;
    m.Grid_Aux[1] = 1500;
    m.Grid_Count[0] = -40; // "User Defined"
    m.Name.Set("Punch");
    m.Range_Min = -1;
    m.Value_Max = 7;
    return m;
}

} // namespace

TEST(ColorModule, ResetAndImportColours) {
    std::vector<std::string> log;
    Log_Capture(&log);
    Color.Red = 10;
    Color.Result = 0x123456;
    Init_Module_Color(1); // other modes keep the user's colour
    EXPECT_EQ(Color.Red, 10);
    Init_Module_Color(0);
    Log_Capture(nullptr);
    EXPECT_EQ(Color.Result, 0x123456u); // never reset
    std::uint8_t c[4];
    Current_Color_Bytes(c);
    EXPECT_EQ(std::vector<int>(c, c + 4), (std::vector<int>{0, 255, 0, 50}));
    EXPECT_EQ(Color.Index, 28);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find(" Init_Module_Color"), std::string::npos);

    // Body n takes basic colour n mod 49 (1 when 0); entry 0 is never used.
    struct {
        int n;
        std::uint32_t colour;
    } cases[] = {{1, 0x8080FF},  {48, 0xFFFFFF}, {49, 0x8080FF},
                 {50, 0x8080FF}, {0, 0x8080FF},  {51, 0x80FFFF}};
    for (auto& k : cases) {
        Import_Color_Bytes(k.n, c);
        std::uint32_t got = c[0] | (c[1] << 8) | (c[2] << 16);
        EXPECT_EQ(got, k.colour) << k.n;
        EXPECT_EQ(c[3], 50);
    }
}

TEST(ModelRecord, ResetState) {
    Init_Module_Color(0);
    Model m = Tetra_Body();
    Model_Reset(m);
    EXPECT_EQ(m.V3.nXYZ, 0);
    EXPECT_EQ(m.V3.XYZ.Count(), 0);
    EXPECT_EQ(m.Grid_Aux[0], 100);
    EXPECT_EQ(m.Grid_Aux[1], 100);
    EXPECT_EQ(m.Grid_Count[0], 0);
    EXPECT_EQ(m.Name.C[0], '\0');
    EXPECT_EQ(m.Name.C[79], ' ');
    EXPECT_EQ(Model_Word_Low(m.Display_Word), 1);
    EXPECT_EQ(Model_Word_High(m.Display_Word), -1);
    EXPECT_EQ(m.Label_Word, 0);
    EXPECT_EQ(m.Color[1], 255);
    EXPECT_EQ(m.Color[3], 50);
}

TEST(ModelRecord, CopyKeepsEveryFieldAndListsOfGroupsInUse) {
    Model src = Tetra_Body();
    src.T3.nFace = 0; // triangle lists present but not in use
    src.nOpen = 300;  // counters are not limited to one byte
    src.Table_Flag = 1;
    Model dst;
    Model_Reset(dst);
    EXPECT_EQ(dst.Table_Flag, 0);
    SRF_Copy_Model(src, dst);
    EXPECT_EQ(dst.Table_Flag, 1);
    EXPECT_EQ(dst.Grid_Aux[0], 150);
    EXPECT_EQ(dst.Grid_Aux[1], 1500);
    EXPECT_EQ(dst.Grid_Count[0], -40);
    EXPECT_EQ(dst.Range_Min, -1);
    EXPECT_EQ(dst.Value_Max, 7);
    EXPECT_EQ(dst.nOpen, 300);
    EXPECT_EQ(dst.V3.kXYZ, 4);
    EXPECT_EQ(dst.Name.View(), "Punch");
    // Vertex lists copied over their whole length, spare items included.
    ASSERT_EQ(dst.V3.XYZ.Count(), 18);
    EXPECT_EQ(dst.V3.XYZ(16), 99);
    EXPECT_EQ(dst.T3.Face.Count(), 0); // group not in use: not copied
    dst.V3.XYZ(1) = 5;
    EXPECT_EQ(src.V3.XYZ(1), 0); // no sharing

    // A target's own lists of a group the source does not use stay as they were.
    Model other = Tetra_Body();
    SRF_Copy_Model(src, other);
    EXPECT_EQ(other.T3.nFace, 0);
    ASSERT_EQ(other.T3.Face.Count(), 12);
    EXPECT_EQ(other.T3.Face(4), 1);

    SRF_Copy_Model(src, src); // copying a record onto itself changes nothing
    EXPECT_EQ(src.V3.XYZ.Count(), 18);
}

TEST(ModelRecord, HatchByteTravelsWithCopiesAndStartsCleared) {
    Init_Module_Color(0);
    Model src = Tetra_Body();
    src.Hatch = 1;
    Model dst;
    Model_Reset(dst);
    EXPECT_EQ(dst.Hatch, 0);
    SRF_Copy_Model(src, dst);
    EXPECT_EQ(dst.Hatch, 1);
    const Model copy = src; // records moved or copied when an array grows
    EXPECT_EQ(copy.Hatch, 1);
    Model_Reset(src); // a new element of a grown array
    EXPECT_EQ(src.Hatch, 0);
}

TEST(ModelRecord, ProfileFieldsTravelWithCopyAndGoWithRelease) {
    Model src;
    Model_Reset(src);
    src.Profile.Segment_Entity.Resize(2);
    src.Profile.Segment_Entity(2) = 7;
    src.Profile.nSegment = 2;
    src.Profile.Corner_Flag.Resize(1);
    src.Profile.nCorner_Flag = 1;
    src.Profile.ID = 12;
    src.Profile.Picked = 1;
    src.Profile.Offset = 0.25;
    Model dst;
    Model_Reset(dst);
    SRF_Copy_Model(src, dst);
    EXPECT_EQ(dst.Profile.Segment_Entity(2), 7);
    EXPECT_EQ(dst.Profile.nSegment, 2);
    EXPECT_EQ(dst.Profile.ID, 12);
    EXPECT_EQ(dst.Profile.Picked, 1);
    EXPECT_EQ(dst.Profile.Offset, 0.25);
    dst.Profile.Segment_Entity(2) = 1;
    EXPECT_EQ(src.Profile.Segment_Entity(2), 7); // no sharing

    Model_Release(dst);
    EXPECT_EQ(dst.Profile.Segment_Entity.Count(), 0);
    EXPECT_EQ(dst.Profile.nSegment, 0);
    EXPECT_EQ(dst.Profile.nCorner_Flag, 0);
}

TEST(ModelRecord, DisplayWordCommands) {
    Model m;
    Model_Reset(m);
    Model_Set_Display_Mode(m, 3);
    Model_Set_Hidden(m, true);
    EXPECT_EQ(Model_Word_Low(m.Display_Word), -3);
    EXPECT_TRUE(Model_Is_Hidden(m));
    EXPECT_EQ(Model_Draw_Mode(m), 3);
    Model_Set_Hidden(m, false);
    EXPECT_EQ(Model_Word_Low(m.Display_Word), 3);
    EXPECT_EQ(Model_Word_High(m.Display_Word), -1);
    Model_Toggle_Transparency(m);
    EXPECT_EQ(Model_Word_High(m.Display_Word), 1);
    Model_Toggle_Transparency(m);
    EXPECT_EQ(Model_Word_High(m.Display_Word), -1);
    Model_Set_Display_Mode(m, 9);
    EXPECT_EQ(Model_Draw_Mode(m), 1); // unknown modes draw as shaded faces
}

TEST(ModelRecord, RangeAndTransform) {
    Model m = Tetra_Body();
    WSP_Range(m);
    EXPECT_EQ(std::vector<double>(m.Range, m.Range + 6), (std::vector<double>{0, 1, 0, 2, 0, 3}));
    for (int i = 1; i <= 4; ++i) m.V3.Type(i) = 0;
    WSP_Range(m);
    EXPECT_EQ(std::vector<double>(m.Range, m.Range + 6), std::vector<double>(6, 0.0));
    for (int i = 1; i <= 4; ++i) m.V3.Type(i) = 1;

    // A 2-D profile point moves in its plane; its corner radius stays.
    m.Line.nLine = 1;
    Model_Resize_Line(m, 1);
    m.Line.Line_Val(1) = 1;
    m.Line.Line_Val(2) = 0;
    m.Line.Line_Val(3) = 0.5;
    m.T3.Norm(1) = 1;
    m.Local_U[0] = 1;
    // Quarter turn about z, then a shift of 10 along x.
    double M[16];
    const double centre[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
    Mat_Rotation(1, centre, axis, 90.0, M);
    M[3] = 10; // translation row, x
    Model_Transform(m, M, MODEL_TRANSFORM_ROTATE);
    EXPECT_NEAR(m.V3.XYZ(4), 10, 1e-12); // (1, 0, 0) -> (10, 1, 0)
    EXPECT_NEAR(m.V3.XYZ(5), 1, 1e-12);
    EXPECT_NEAR(m.Line.Line_Val(1), 10, 1e-12);
    EXPECT_NEAR(m.Line.Line_Val(2), 1, 1e-12);
    EXPECT_EQ(m.Line.Line_Val(3), 0.5);
    EXPECT_NEAR(m.T3.Norm(1), 0, 1e-12); // directions turn without the shift
    EXPECT_NEAR(m.T3.Norm(2), 1, 1e-12);
    EXPECT_NEAR(m.Local_O[0], 10, 1e-12);
    EXPECT_NEAR(m.Range[0], 8, 1e-12); // recomputed: (0, 2, 0) -> (8, 0, 0)
}
