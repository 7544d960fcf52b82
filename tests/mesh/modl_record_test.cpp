/*
 * Checks how a record's lists follow its counts, through allocation, resizing and clearing. A
 * shared builder sets the counts, allocates, then gives the header and tail values that a reset
 * would not leave, so a later clear has something visible to undo. Two of the tests start from
 * that record; the resize test starts from an empty one, because the resize calls take their size
 * as an argument. Clearing also reads the global colour state, which its test sets beforehand and
 * initialises again at the end.
 */
#include "mesh/modl_record.h"

#include "mesh/color_module.h"

#include <gtest/gtest.h>

namespace {

// A record holding one body: header, every group sized by its count, tail away from its reset.
MODL_Record Filled_MODL() {
    MODL_Record m;
    m.Kind = 5;
    m.Dim = 3;
    m.Local_U[0] = 1;
    m.Grid_Count[1] = -7;
    m.Grid_Aux[0] = 150;
    m.V3.nXYZ = 4;
    m.E2.nEdge = 5;
    m.T3.nFace = 2;
    m.T3_Aux.nFace = 1;
    m.Line.nLine = 3;
    m.Line_Set.nSet = 2;
    m.Line_Point.nLinePt = 6;
    m.Line.kLine = 3;
    // The counts must be set before this call, since it sizes the lists from them.
    MODL_Allocate(m);
    m.Name.Set("sphere");
    m.Name_Flag = 1;
    m.Display_Word = 0x00010004;
    m.Label_Word = 0x00010001;
    m.Color[0] = m.Color[1] = m.Color[2] = m.Color[3] = 9;
    m.Range[1] = 5;
    m.Volume = 6;
    m.Measure_2 = 7;
    m.nMulti = 1, m.nNull = 2, m.nOpen = 300;
    return m;
}

// One row of the table: the name printed on a mismatch, the length found and the length wanted.
struct Length_Case {
    const char* list;
    int count, expected;
};

TEST(ModlRecord, AllocateSizesEveryListByItsCountAndStride) {
    MODL_Record m = Filled_MODL();
    // The lengths are read while this array is built, so they stay those of the first allocation
    // whatever is resized later. Each expected value is count times stride: 4 vertices give 12 in
    // V3.XYZ (stride 3), 5 edges give 10 in E2.Edge (stride 2), 3 lines give 12 in Line_Idx
    // (stride 4).
    const Length_Case cases[] = {
        {"V3.XYZ", m.V3.XYZ.Count(), 12},
        {"V3.Type", m.V3.Type.Count(), 4},
        {"V3.Work_I4", m.V3.Work_I4.Count(), 4},
        {"V3.Work_R3", m.V3.Work_R3.Count(), 4},
        {"V3.Work_V3", m.V3.Work_V3.Count(), 12},
        {"E2.Edge", m.E2.Edge.Count(), 10},
        {"E2.Face", m.E2.Face.Count(), 10},
        {"E2.Type", m.E2.Type.Count(), 5},
        {"E2.Angl", m.E2.Angl.Count(), 5},
        {"E2.Work_I2", m.E2.Work_I2.Count(), 5},
        {"E2.Work_V3", m.E2.Work_V3.Count(), 15},
        {"T3.Face", m.T3.Face.Count(), 6},
        {"T3.Edge", m.T3.Edge.Count(), 6},
        {"T3.Work_R1", m.T3.Work_R1.Count(), 2},
        {"T3.Work_V3", m.T3.Work_V3.Count(), 6},
        {"T3.Norm", m.T3.Norm.Count(), 6},
        {"T3.Work_R3", m.T3.Work_R3.Count(), 2},
        {"T3_Aux.Norm", m.T3_Aux.Norm.Count(), 3},
        {"T3_Aux.Type", m.T3_Aux.Type.Count(), 1},
        {"Line_Val", m.Line.Line_Val.Count(), 9},
        {"Line_Idx", m.Line.Line_Idx.Count(), 12},
        {"Set_Idx", m.Line_Set.Set_Idx.Count(), 2},
        {"Point_Vtx", m.Line_Point.Point_Vtx.Count(), 6},
        {"Point_Aux2", m.Line_Point.Point_Aux2.Count(), 6},
    };
    for (const Length_Case& c : cases) EXPECT_EQ(c.count, c.expected) << c.list;

    // Growing a count keeps what was filled.
    m.T3.Norm(6) = 0.25;
    m.V3.nXYZ = 10;
    m.T3.nFace = 3;
    MODL_Allocate(m);
    EXPECT_EQ(m.V3.XYZ.Count(), 30);
    EXPECT_EQ(m.T3.Norm(6), 0.25);

    // All counts 0 release every list of the allocated groups.
    m.V3.nXYZ = m.E2.nEdge = m.T3.nFace = m.T3_Aux.nFace = 0;
    // Line.kLine stays 3 here and the line lists must still go, so their release depends on nLine.
    m.Line.nLine = m.Line_Set.nSet = m.Line_Point.nLinePt = 0;
    MODL_Allocate(m);
    EXPECT_FALSE(m.V3.XYZ.Allocated() || m.V3.Work_I1.Allocated() || m.V3.Work_V3.Allocated());
    EXPECT_FALSE(m.E2.Edge.Allocated() || m.E2.Angl.Allocated() || m.E2.Work_V3.Allocated());
    EXPECT_FALSE(m.T3.Face.Allocated() || m.T3.Norm.Allocated() || m.T3_Aux.Work_R2.Allocated());
    EXPECT_FALSE(m.Line.Line_Val.Allocated() || m.Line.Line_Idx.Allocated() ||
                 m.Line_Set.Set_Idx.Allocated() || m.Line_Point.Point_Aux1.Allocated());
}

TEST(ModlRecord, ResizeT3KeepsCornersAndNormalsAndLeavesTheCount) {
    MODL_Record m;
    m.T3.nFace = 2;
    MODL_Resize_T3(m.T3, 2);
    for (int i = 1; i <= 6; ++i) m.T3.Face(i) = i, m.T3.Norm(i) = 0.1 * i;
    // Growing the lists does not add triangles: they now have room for 5 while nFace stays 2, so a
    // caller raises the count itself.
    MODL_Resize_T3(m.T3, 5);
    EXPECT_EQ(m.T3.nFace, 2);
    ASSERT_EQ(m.T3.Face.Count(), 15);
    EXPECT_EQ(m.T3.Type.Count(), 5);
    EXPECT_EQ(m.T3.Work_V3.Count(), 15);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(m.T3.Face(i), i);
        EXPECT_DOUBLE_EQ(m.T3.Norm(i), 0.1 * i);
    }
    // Entry 15 is the last corner of slot 5, beyond the six values copied over; new room reads as
    // 0.
    EXPECT_EQ(m.T3.Face(15), 0);

    // No vertex or edge count is set in this record, so these lengths come from the argument
    // alone: 2 vertices give 6 coordinates.
    MODL_Resize_V3(m.V3, 2);
    MODL_Resize_E2(m.E2, 2);
    EXPECT_EQ(m.V3.XYZ.Count(), 6);
    EXPECT_EQ(m.V3.Work_V3.Count(), 6);
    EXPECT_EQ(m.V3.Edge.Count(), 2);
    EXPECT_EQ(m.E2.Face.Count(), 4);
    EXPECT_EQ(m.E2.Work_V3.Count(), 6);
    EXPECT_EQ(m.E2.Work_R1.Count(), 2);
    MODL_Resize_E2(m.E2, 0);
    EXPECT_FALSE(m.E2.Edge.Allocated() || m.E2.Work_V3.Allocated());
}

TEST(ModlRecord, ClearReleasesGroupsResetsTheTailAndKeepsTheHeader) {
    Init_Module_Color(0);
    Color.Red = 11, Color.Green = 22, Color.Blue = 33, Color.Alpha = 0x1234;
    MODL_Record m = Filled_MODL();
    // A second clear, on a cleared record, resets the tail again with the colour current then.
    for (int red : {11, 44}) {
        Color.Red = static_cast<std::uint8_t>(red);
        MODL_Clear(m);
        EXPECT_EQ(m.V3.nXYZ + m.E2.nEdge + m.T3.nFace + m.T3_Aux.nFace, 0);
        EXPECT_EQ(m.Line.nLine + m.Line.kLine + m.Line_Set.nSet + m.Line_Point.nLinePt, 0);
        EXPECT_FALSE(m.V3.XYZ.Allocated() || m.V3.Work_R2.Allocated() || m.E2.Work_I1.Allocated() ||
                     m.T3.Work_V3.Allocated() || m.T3_Aux.Face.Allocated() || m.Line.Line_Val.Allocated() ||
                     m.Line_Point.Point_Vtx.Allocated());
        EXPECT_EQ(m.Name.C[0], '\0');
        EXPECT_EQ(m.Name.C[79], ' ');
        EXPECT_EQ(m.Name_Flag, 0);
        EXPECT_EQ(Model_Word_Low(m.Display_Word), 1);
        EXPECT_EQ(Model_Word_High(m.Display_Word), -1);
        EXPECT_EQ(m.Label_Word, 0);
        EXPECT_EQ(m.Color[0], red);
        EXPECT_EQ(m.Color[1], 22);
        EXPECT_EQ(m.Color[2], 33);
        // Only the low byte of Alpha arrives: 0x1234 becomes 0x34.
        EXPECT_EQ(m.Color[3], 0x34);
        EXPECT_EQ(m.Range[1], 0.0);
        EXPECT_EQ(m.Volume, 0.0);
        EXPECT_EQ(m.Measure_2, 0.0);
        EXPECT_EQ(m.nMulti + m.nNull + m.nOpen, 0);
        // The header of the previous body stays.
        EXPECT_EQ(m.Kind, 5);
        EXPECT_EQ(m.Dim, 3);
        EXPECT_EQ(m.Local_U[0], 1.0);
        EXPECT_EQ(m.Grid_Count[1], -7);
        EXPECT_EQ(m.Grid_Aux[0], 150);
        // The tail is changed again so that the second pass has to reset it even though the groups
        // are already released.
        m.Name.Set("again");
        m.Display_Word = 5;
        m.Label_Word = 1;
    }
    // Color is global and outlives this test, so the values set above must not carry over into
    // later ones.
    Init_Module_Color(0);
}

} // namespace
