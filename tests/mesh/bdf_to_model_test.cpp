#include "mesh/bdf_to_model.h"

#include "mesh/bdf_record.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "platform/fatal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The derived mesh of one tetrahedron (its four boundary triangles, six edges) with lists one item
// longer than their counts; `tetrahedra` 0 leaves only the surface.
BDF_Record Bdf_To_Model_Mesh(int tetrahedra) {
    BDF_Record b;
    BDF_Resize_V3(b.V3, 5);
    BDF_Resize_E2(b.E2, 7);
    BDF_Resize_T3(b.T3, 5);
    BDF_Resize_T4(b.T4, 2);
    for (int i = 1; i <= 15; ++i) b.V3.XYZ(i) = 0.1 * i;
    for (int i = 1; i <= 5; ++i) {
        b.V3.Edge(i) = i;
        b.V3.Face(i) = i;
        b.V3.Type(i) = i <= 4 ? 1 : 0;
    }
    for (int i = 1; i <= 14; ++i) {
        b.E2.Edge(i) = (i % 4) + 1;
        b.E2.Face(i) = (i % 4) + 1;
    }
    for (int i = 1; i <= 7; ++i) {
        b.E2.Type(i) = 2;
        b.E2.Angl(i) = 0.5 * i;
        b.E2.Value(i) = 99;
    }
    for (int i = 1; i <= 15; ++i) {
        b.T3.Face(i) = (i % 4) + 1;
        b.T3.Edge(i) = (i % 6) + 1;
        b.T3.Norm(i) = -0.25 * i;
    }
    for (int i = 1; i <= 5; ++i) b.T3.Type(i) = 1;
    for (int i = 1; i <= 8; ++i) b.T4.Poly(i) = (i % 4) + 1;
    b.V3.nXYZ = 4;
    b.E2.nEdge = 6;
    b.T3.nFace = 4;
    b.T4.nPoly = tetrahedra;
    b.Range[1] = 1.2;
    b.Volume = 1.0 / 6.0;
    b.nOpen = 2;
    return b;
}

// Kind follows the tetrahedra; every group is copied up to its count, the one-byte lists zeroed.
TEST(BdfToModel, KindAndGroupsFollowTheMesh) {
    Init_Module_Color(0);
    const struct {
        int tetrahedra, kind, poly_length;
    } cases[] = {{0, MODEL_KIND_SURFACE, 0}, {1, MODEL_KIND_VOLUME, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tetrahedra);
        const BDF_Record b = Bdf_To_Model_Mesh(c.tetrahedra);
        Model m;
        Model_Reset(m);
        Model_Resize_T4(m, 9); // lists of an earlier use
        m.T4.Item_Flag(1) = 7;
        BDF_To_Model(b, m, 50);
        EXPECT_EQ(m.Kind, c.kind);
        EXPECT_EQ(m.Dim, 3);
        EXPECT_EQ(m.T4.nPoly, c.tetrahedra);
        EXPECT_EQ(m.T4.Poly.Count(), c.poly_length);
        EXPECT_EQ(m.T4.Item_Flag.Count(), c.tetrahedra);
        if (c.tetrahedra > 0) {
            EXPECT_EQ(m.T4.Poly(4), 1);
            EXPECT_EQ(m.T4.Item_Flag(1), 0);
        }
        EXPECT_EQ(m.V3.XYZ.Count(), 12);
        EXPECT_DOUBLE_EQ(m.V3.XYZ(12), 1.2);
        EXPECT_EQ(m.E2.Edge.Count(), 12);
        EXPECT_EQ(m.E2.Angl.Count(), 6);
        EXPECT_EQ(m.E2.Angl(6), 3.0); // the angle, not the working value
        EXPECT_EQ(m.T3.Norm.Count(), 12);
        EXPECT_EQ(m.T3.Norm(12), -3.0);
        EXPECT_EQ(m.T3.Item_Flag.Count(), 4);
        EXPECT_EQ(m.V3.Show.Count(), 4);
        EXPECT_EQ(m.Range[1], 1.2);
        EXPECT_EQ(m.Volume, 1.0 / 6.0);
        EXPECT_EQ(m.nOpen, 2);
        // Place 50 of the workspace takes basic colour 1 (the cycle is 49 long).
        std::uint8_t first[4];
        Import_Color_Bytes(1, first);
        EXPECT_EQ(m.Color[0], first[0]);
        EXPECT_EQ(m.Color[2], first[2]);
    }
}

TEST(BdfToModel, MissingEdgesLeaveNoEdgeListsAndShortListsStop) {
    BDF_Record b = Bdf_To_Model_Mesh(0);
    b.E2.nEdge = 0;
    Model m;
    Model_Reset(m);
    BDF_To_Model(b, m, 1);
    EXPECT_FALSE(m.E2.Edge.Allocated());
    EXPECT_EQ(m.T3.nFace, 4);

    BDF_Record bad = Bdf_To_Model_Mesh(3); // three tetrahedra, lists for two
    Model untouched;
    Model_Reset(untouched);
    EXPECT_THROW(BDF_To_Model(bad, untouched, 1), Fatal_Stop_Error);
    EXPECT_EQ(untouched.Kind, 0);
    EXPECT_FALSE(untouched.V3.XYZ.Allocated());
}

} // namespace
