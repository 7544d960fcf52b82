/*
 * Checks Model_Init, which transfers the global work record MODL into a Model. The tests typically
 * fill MODL with a small known surface, run the transfer on a fresh or previously used model, and
 * compare lists, counts and header members. They pin down which lists are resized, released or
 * left alone, and what happens with zero, negative or too large counts. Because MODL is shared by
 * the whole program, the fixture clears it after each test.
 */
#include "mesh/model_init.h"

#include "mesh/modl_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copying into a vector lets one comparison cover both length and contents, and gives a snapshot
// that outlives a later clearing of the array.
template <class T> std::vector<T> Values(const Typed_Array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}

// Writes as many elements as the list already has, so the list must be allocated first. The
// running values make a shifted or shortened copy visible.
template <class T> void Fill_Ramp(Typed_Array<T>& a, T start) {
    for (int i = 0; i < a.Count(); ++i) a.Data()[i] = static_cast<T>(start + i);
}

// MODL holding a small surface: 4 vertices, 5 edges, 2 triangles, a profile of 4 points, a header
// and a tail away from their defaults.
void Fill_MODL() {
    // Clearing drops lists and counts of an earlier fill but leaves the header as it was, so the
    // header members the tests compare are set explicitly below.
    MODL_Clear(MODL);
    MODL.Ref_P1[0] = 1.5;
    MODL.Ref_P2[2] = -2.5;
    MODL.Model_Flag = 1;
    MODL.Kind = 5;
    MODL.Layer_Exp = 2;
    MODL.Tag = 7;
    MODL.Dim = 3;
    MODL.Local_A[1] = 4;
    MODL.Local_V[2] = 1;
    MODL.Grid_Mode = 1;
    MODL.Grid_Count[1] = -12;
    MODL.Flow_Count[2] = 20;
    MODL.Grid_Aux[0] = 150;
    MODL.Grid_Aux[1] = 250;
    // The counts come before MODL_Allocate, which gets no sizes of its own and takes the list
    // lengths from them.
    MODL.V3.nXYZ = 4;
    MODL.E2.nEdge = 5;
    MODL.T3.nFace = 2;
    MODL.Line.nLine = 4;
    MODL_Allocate(MODL);
    Fill_Ramp(MODL.V3.XYZ, 0.5);
    Fill_Ramp(MODL.V3.Edge, 10);
    Fill_Ramp(MODL.V3.Face, 20);
    Fill_Ramp(MODL.V3.Type, 1);
    Fill_Ramp(MODL.E2.Edge, 1);
    Fill_Ramp(MODL.E2.Face, 2);
    Fill_Ramp(MODL.E2.Angl, 0.25);
    Fill_Ramp(MODL.E2.Type, 3);
    Fill_Ramp(MODL.T3.Face, 1);
    Fill_Ramp(MODL.T3.Norm, -1.0);
    Fill_Ramp(MODL.T3.Edge, 5);
    MODL.T3.Type(1) = 1;
    // A negative type checks that the sign survives the transfer.
    MODL.T3.Type(2) = -1;
    Fill_Ramp(MODL.Line.Line_Val, 100.0);
    Fill_Ramp(MODL.Line.Line_Idx, 200);
    MODL.Name.Set("die surface");
    MODL.Name_Flag = 1;
    MODL.Display_Word = 0x00020003;
    MODL.Label_Word = 0x00010000;
    MODL.Color[0] = 11, MODL.Color[1] = 12, MODL.Color[2] = 13, MODL.Color[3] = 14;
    for (int k = 0; k < 6; ++k) MODL.Range[k] = k - 2.0;
    MODL.Volume = 123.5;
    // Differs on purpose from the 77 in Used_Model, so a transfer of this member would be noticed.
    MODL.Measure_2 = 9.0;
    MODL.nMulti = 1, MODL.nNull = 2, MODL.nOpen = 3;
}

// A body that held other things: tetrahedra, hexahedra, quadrilaterals, result values, item bytes.
Model Used_Model() {
    Model m;
    Model_Reset(m);
    m.V3.nXYZ = 4;
    Model_Resize_V3(m, 4);
    // The vertex count equals the one in Fill_MODL, so these lists already have the right length.
    // The zeros expected later must therefore come from an explicit clear, not from a new
    // allocation.
    for (auto& b : m.V3.Item_Flag) b = 5;
    for (auto& b : m.V3.Show) b = -1;
    m.Q4.nFace = 3;
    Model_Resize_Q4(m, 3);
    m.T4.nPoly = 2;
    Model_Resize_T4(m, 2);
    Fill_Ramp(m.T4.Poly, 1);
    m.H8.nPoly = 1;
    Model_Resize_H8(m, 1);
    m.R1.nVal = 3;
    Model_Resize_R1(m, 3);
    m.R2.nVal = 2;
    // This and the odd values below mark members the transfer must not touch; the first test reads
    // them back.
    m.V3.kXYZ = 99;
    m.Seq_Flag_A = 4;
    m.Range_Min = -3;
    m.Measure_2 = 77.0;
    m.Line_Set.nSet = 2;
    Model_Resize_Line_Set(m, 2);
    return m;
}

class ModelInitTest : public ::testing::Test {
protected:
    void TearDown() override { MODL_Clear(MODL); }
};

TEST_F(ModelInitTest, CopiesHeaderGroupsAndTailFromTheWorkRecord) {
    Fill_MODL();
    Model m = Used_Model();
    Model_Init(m);

    EXPECT_EQ(m.Ref_P1[0], 1.5);
    EXPECT_EQ(m.Ref_P2[2], -2.5);
    EXPECT_EQ(m.Model_Flag, 1);
    EXPECT_EQ(m.Kind, 5);
    EXPECT_EQ(m.Layer_Exp, 2);
    EXPECT_EQ(m.Tag, 7);
    EXPECT_EQ(m.Dim, 3);
    EXPECT_EQ(m.Local_A[1], 4);
    EXPECT_EQ(m.Local_V[2], 1);
    EXPECT_EQ(m.Grid_Mode, 1);
    EXPECT_EQ(m.Grid_Count[1], -12);
    EXPECT_EQ(m.Flow_Count[2], 20);
    EXPECT_EQ(m.Grid_Aux[0], 150);
    EXPECT_EQ(m.Grid_Aux[1], 250);

    EXPECT_EQ(m.V3.nXYZ, 4);
    // Compares length and elements together, so surplus room left from the old body would fail as
    // well.
    EXPECT_EQ(Values(m.V3.XYZ), Values(MODL.V3.XYZ));
    EXPECT_EQ(Values(m.V3.Edge), Values(MODL.V3.Edge));
    EXPECT_EQ(Values(m.V3.Face), Values(MODL.V3.Face));
    EXPECT_EQ(Values(m.V3.Type), Values(MODL.V3.Type));
    EXPECT_EQ(Values(m.V3.Item_Flag), std::vector<std::int8_t>(4, 0));
    EXPECT_EQ(Values(m.V3.Show), std::vector<std::int8_t>(4, 0));
    EXPECT_EQ(m.E2.nEdge, 5);
    EXPECT_EQ(Values(m.E2.Edge), Values(MODL.E2.Edge));
    EXPECT_EQ(Values(m.E2.Face), Values(MODL.E2.Face));
    EXPECT_EQ(Values(m.E2.Angl), Values(MODL.E2.Angl));
    EXPECT_EQ(Values(m.E2.Type), Values(MODL.E2.Type));
    EXPECT_EQ(m.E2.Item_Flag.Count(), 5);
    EXPECT_EQ(m.T3.nFace, 2);
    EXPECT_EQ(Values(m.T3.Face), Values(MODL.T3.Face));
    EXPECT_EQ(Values(m.T3.Norm), Values(MODL.T3.Norm));
    EXPECT_EQ(Values(m.T3.Edge), Values(MODL.T3.Edge));
    EXPECT_EQ(Values(m.T3.Type), (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(Values(m.T3.Show), std::vector<std::int8_t>(2, 0));

    // Profile of 4 points: 12 values and 16 flags; the other two sequences released.
    EXPECT_EQ(m.Line.nLine, 4);
    EXPECT_EQ(m.Line.Line_Val.Count(), 12);
    EXPECT_EQ(m.Line.Line_Idx.Count(), 16);
    EXPECT_EQ(Values(m.Line.Line_Idx), Values(MODL.Line.Line_Idx));
    EXPECT_EQ(m.Line_Set.nSet, 0);
    EXPECT_FALSE(m.Line_Set.Set_Idx.Allocated());
    EXPECT_EQ(m.Line_Point.nLinePt, 0);
    EXPECT_FALSE(m.Line_Point.Point_Vtx.Allocated());

    // Quadrilaterals released; tetrahedra, hexahedra and result values keep their lists, count 0.
    EXPECT_EQ(m.Q4.nFace, 0);
    EXPECT_FALSE(m.Q4.Face.Allocated());
    EXPECT_FALSE(m.Q4.Norm.Allocated());
    EXPECT_FALSE(m.Q4.Show.Allocated());
    EXPECT_EQ(m.T4.nPoly, 0);
    EXPECT_EQ(m.T4.Poly.Count(), 8);
    // The list was filled with 1 to 8, so this shows that its contents survive and not just its
    // length.
    EXPECT_EQ(m.T4.Poly(8), 8);
    EXPECT_EQ(m.H8.nPoly, 0);
    EXPECT_EQ(m.H8.Poly.Count(), 8);
    EXPECT_EQ(m.R1.nVal, 0);
    EXPECT_TRUE(m.R1.Val1.Allocated());
    EXPECT_EQ(m.R2.nVal, 0);

    EXPECT_EQ(m.Name, MODL.Name);
    EXPECT_EQ(m.Name_Flag, 1);
    EXPECT_EQ(m.Display_Word, 0x00020003);
    EXPECT_EQ(m.Label_Word, 0x00010000);
    EXPECT_EQ(m.Color[3], 14);
    EXPECT_EQ(m.Range[5], 3.0);
    EXPECT_EQ(m.Volume, 123.5);
    EXPECT_EQ(m.nMulti, 1);
    EXPECT_EQ(m.nNull, 2);
    EXPECT_EQ(m.nOpen, 3);

    // Members the transfer does not name keep their values.
    EXPECT_EQ(m.Measure_2, 77.0);
    EXPECT_EQ(m.V3.kXYZ, 99);
    EXPECT_EQ(m.Seq_Flag_A, 4);
    EXPECT_EQ(m.Range_Min, -3);
}

TEST_F(ModelInitTest, NothingIsSharedWithTheWorkRecord) {
    Fill_MODL();
    Model m;
    Model_Init(m);
    // The expected values are saved before the work record is cleared. If the model merely pointed
    // at the lists of MODL, the comparison after the clear would fail.
    const std::vector<double> xyz = Values(m.V3.XYZ);
    MODL_Clear(MODL);
    EXPECT_EQ(Values(m.V3.XYZ), xyz);
    // Two triangles give six corner entries filled from 1, so the last one is 6.
    EXPECT_EQ(m.T3.Face(6), 6);
}

TEST_F(ModelInitTest, ClearedWorkRecordEmptiesTheGroups) {
    Fill_MODL();
    Model m;
    Model_Init(m);
    MODL_Clear(MODL); // counts 0; the header stays
    Model_Init(m);
    EXPECT_EQ(m.V3.nXYZ, 0);
    EXPECT_EQ(m.E2.nEdge, 0);
    EXPECT_EQ(m.T3.nFace, 0);
    EXPECT_EQ(m.Line.nLine, 0);
    EXPECT_FALSE(m.V3.XYZ.Allocated());
    EXPECT_FALSE(m.V3.Item_Flag.Allocated());
    EXPECT_FALSE(m.E2.Edge.Allocated());
    EXPECT_FALSE(m.T3.Norm.Allocated());
    EXPECT_FALSE(m.Line.Line_Val.Allocated());
    // Kind and Grid_Aux belong to the header, which MODL_Clear leaves alone, so they keep their
    // filled values, while the name flag, volume and open count below arrive as zero.
    EXPECT_EQ(m.Kind, 5);
    EXPECT_EQ(m.Grid_Aux[1], 250);
    EXPECT_EQ(m.Name_Flag, 0);
    EXPECT_EQ(m.Volume, 0.0);
    EXPECT_EQ(m.nOpen, 0);
    // Compared with whatever MODL holds after clearing, so the test does not depend on the cleared
    // value itself.
    EXPECT_EQ(m.Display_Word, MODL.Display_Word);
}

TEST_F(ModelInitTest, NegativeCountReachesTheModelWithItsListsReleased) {
    Fill_MODL();
    // Set after the lists were allocated, so MODL still has edge data. The sign of the count alone
    // must decide that nothing is copied.
    MODL.E2.nEdge = -3;
    Model m = Used_Model();
    Model_Init(m);
    // The count arrives unchanged rather than as zero, so code reading nEdge has to treat anything
    // below 1 as empty. The vertex group next to it is still transferred normally.
    EXPECT_EQ(m.E2.nEdge, -3);
    EXPECT_FALSE(m.E2.Edge.Allocated());
    EXPECT_FALSE(m.E2.Type.Allocated());
    EXPECT_EQ(m.V3.nXYZ, 4);
}

TEST_F(ModelInitTest, ListOfTheRightLengthKeepsItsStorage) {
    Fill_MODL();
    Model m;
    Model_Init(m);
    // Addresses are taken after the first transfer. The second one has the same counts, so it must
    // write into the same storage.
    const double* xyz = m.V3.XYZ.Data();
    const std::int32_t* face = m.T3.Face.Data();
    // Without a changed value, a second call that did nothing would pass the address checks too.
    MODL.V3.XYZ(1) = -42.0;
    Model_Init(m);
    EXPECT_EQ(m.V3.XYZ.Data(), xyz);
    EXPECT_EQ(m.T3.Face.Data(), face);
    EXPECT_EQ(m.V3.XYZ(1), -42.0);
}

TEST_F(ModelInitTest, ShortWorkListGivesWhatItHoldsAndZeros) {
    Fill_MODL();
    // Raising the count after allocation makes it promise 18 coordinates where 12 exist.
    MODL.V3.nXYZ = 6; // the lists hold 4 vertices
    Model m;
    Model_Init(m);
    ASSERT_EQ(m.V3.XYZ.Count(), 18);
    // Coordinate 12 is the last one the work list holds; 13 to 18 belong to the two vertices
    // without data and must read as zero.
    EXPECT_EQ(m.V3.XYZ(12), MODL.V3.XYZ(12));
    for (int i = 13; i <= 18; ++i) EXPECT_EQ(m.V3.XYZ(i), 0.0) << i;
    // The same rule holds for lists with one value per vertex: four types are copied and two zeros
    // appended.
    EXPECT_EQ(m.V3.Type.Count(), 6);
    EXPECT_EQ(m.V3.Type(6), 0);
}

} // namespace
