/*
 * Converts small hand-built models with Model_To_BDF and compares the resulting BDF_Record with
 * expected numbers. The sample model mixes items to keep with items to drop, so the expected
 * values show both the filtering and the renumbering of vertices and elements. A second model
 * holds vertices alone.
 */
#include "mesh/model_to_bdf.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Writes the values to consecutive items from the 1-based index first; the list must already be
// sized to hold them.
void Set_List(Array_I4& list, int first, std::initializer_list<int> values) {
    for (int v : values) list(first++) = v;
}

// Eleven vertices at (v, 10 v, 100 v). Vertex 3 is deleted, 10 is in use by no element, 11 is not
// in use.
Model Sample_Model() {
    Model m;
    m.V3.nXYZ = 11;
    Model_Resize_V3(m, 11);
    // Coordinates derived from the vertex number let a grid be traced back to its source vertex
    // after renumbering.
    for (int v = 1; v <= 11; ++v) {
        m.V3.XYZ(3 * v - 2) = v;
        m.V3.XYZ(3 * v - 1) = 10.0 * v;
        m.V3.XYZ(3 * v) = 100.0 * v;
        m.V3.Type(v) = 1;
    }
    m.V3.Type(3) = -1;
    m.V3.Type(11) = 0;
    m.T3.nFace = 4;
    Model_Resize_T3(m, 4);
    Set_List(m.T3.Face, 1, {1, 2, 4, 1, 2, 5, 2, 3, 4, 1, 2, 12});
    // The second is deleted, the third stands on deleted vertex 3, the fourth on no vertex.
    Set_List(m.T3.Type, 1, {1, 0, 1, 1});
    m.Q4.nFace = 1;
    Model_Resize_Q4(m, 1);
    Set_List(m.Q4.Face, 1, {1, 2, 4, 5});
    m.Q4.Type(1) = 1;
    m.T4.nPoly = 1;
    Model_Resize_T4(m, 1);
    Set_List(m.T4.Poly, 1, {1, 2, 4, 5});
    m.H8.nPoly = 1;
    Model_Resize_H8(m, 1);
    Set_List(m.H8.Poly, 1, {1, 2, 4, 5, 6, 7, 8, 9});
    return m;
}

TEST(ModelToBdf, WritesKeptItemsRenumberedWithReversedCellCorners) {
    BDF_Record b;
    Model_To_BDF(Sample_Model(), b);

    // Vertices 1, 2, 4 .. 10 become grids 1 .. 9.
    ASSERT_EQ(b.GRID.nGRID, 9);
    const int from[9] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(b.GRID.ID(i), i);
        EXPECT_EQ(b.GRID.X1(i), from[i - 1]);
        EXPECT_EQ(b.GRID.X2(i), 10.0 * from[i - 1]);
        EXPECT_EQ(b.GRID.X3(i), 100.0 * from[i - 1]);
        EXPECT_EQ(b.GRID.CP(i) + b.GRID.CD(i) + b.GRID.PS(i) + b.GRID.SEID(i), 0);
    }

    // Element identifiers run on across the kinds; every property is 1.
    ASSERT_EQ(b.CTRIA3.nCTRIA3, 1);
    // Face 1, 2, 4 becomes 1, 2, 3 because deleted vertex 3 closes the gap; shell corners keep
    // their order.
    EXPECT_EQ(
        (std::vector<int>{b.CTRIA3.EID(1), b.CTRIA3.PID(1), b.CTRIA3.G1(1), b.CTRIA3.G2(1), b.CTRIA3.G3(1)}),
        (std::vector<int>{1, 1, 1, 2, 3}));
    ASSERT_EQ(b.CQUAD4.nCQUAD4, 1);
    EXPECT_EQ((std::vector<int>{b.CQUAD4.EID(1), b.CQUAD4.PID(1), b.CQUAD4.G1(1), b.CQUAD4.G2(1),
                                b.CQUAD4.G3(1), b.CQUAD4.G4(1)}),
              (std::vector<int>{2, 1, 1, 2, 3, 4}));
    ASSERT_EQ(b.CTETRA.nCTETRA, 1);
    const BDF_CTETRA_Group& t = b.CTETRA;
    // Poly 1, 2, 4, 5 renumbers to 1, 2, 3, 4, then the first three corners are reversed, giving
    // 3, 2, 1, 4. The checked grids beyond the four corners are 0.
    EXPECT_EQ((std::vector<int>{t.EID(1), t.PID(1), t.G1(1), t.G2(1), t.G3(1), t.G4(1), t.G5(1), t.G10(1)}),
              (std::vector<int>{3, 1, 3, 2, 1, 4, 0, 0}));
    ASSERT_EQ(b.CHEXA.nCHEXA, 1);
    const BDF_CHEXA_Group& h = b.CHEXA;
    // The corners renumber to 1 .. 8 and each group of four is reversed on its own: 4, 3, 2, 1,
    // then 8, 7, 6, 5.
    EXPECT_EQ((std::vector<int>{h.EID(1), h.PID(1), h.G1(1), h.G2(1), h.G3(1), h.G4(1), h.G5(1), h.G6(1),
                                h.G7(1), h.G8(1), h.G9(1), h.G20(1)}),
              (std::vector<int>{4, 1, 4, 3, 2, 1, 8, 7, 6, 5, 0, 0}));
}

TEST(ModelToBdf, VerticesWithoutElementsStillBecomeGrids) {
    Model m;
    m.V3.nXYZ = 2;
    Model_Resize_V3(m, 2);
    m.V3.Type(1) = m.V3.Type(2) = 1;
    // Item 4 is the x coordinate of vertex 2.
    m.V3.XYZ(4) = 7.5;
    BDF_Record b;
    Model_To_BDF(m, b);
    EXPECT_EQ(b.GRID.nGRID, 2);
    EXPECT_EQ(b.GRID.X1(2), 7.5);
    EXPECT_EQ(b.CTRIA3.nCTRIA3 + b.CQUAD4.nCQUAD4 + b.CTETRA.nCTETRA + b.CHEXA.nCHEXA, 0);
}

} // namespace
