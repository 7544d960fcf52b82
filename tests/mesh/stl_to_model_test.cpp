#include "mesh/stl_to_model.h"

#include "base/parallel_parts.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "mesh/stl_record.h"
#include "platform/fatal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

// A tetrahedron surface as the reader leaves it, with lists longer than their counts (the reader's
// capacity) and a spare item past every count that must not be carried over.
STL_Model Tetrahedron(bool with_edges = true) {
    STL_Model s;
    const int nv = 4, ne = 6, nf = 4;
    STL_Alloc_V3(s.V3, nv + 1);
    STL_Alloc_E2(s.E2, ne + 1);
    STL_Alloc_T3(s.T3, nf + 1);
    const float xyz[] = {0.1f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1.3f, 7, 7, 7};
    for (int i = 0; i < 15; ++i) s.V3.XYZ(i + 1) = xyz[i];
    for (int i = 1; i <= nv + 1; ++i) {
        s.V3.Edge(i) = i;
        s.V3.Face(i) = i;
        s.V3.Type(i) = i <= nv ? 1 : -1;
    }
    const int edges[] = {1, 2, 1, 3, 1, 4, 2, 3, 2, 4, 3, 4, 9, 9};
    for (int i = 0; i < 14; ++i) s.E2.Edge(i + 1) = edges[i];
    for (int i = 1; i <= 2 * (ne + 1); ++i) s.E2.Face(i) = (i % nf) + 1;
    for (int i = 1; i <= ne + 1; ++i) {
        s.E2.Angl(i) = 0.25f * static_cast<float>(i);
        s.E2.Leng(i) = 9;
        s.E2.Type(i) = i == 2 ? 9001 : 1;
    }
    const int faces[] = {1, 3, 2, 1, 2, 4, 1, 4, 3, 2, 3, 4, 5, 5, 5};
    for (int i = 0; i < 15; ++i) {
        s.T3.Face(i + 1) = faces[i];
        s.T3.Edge(i + 1) = (i % ne) + 1;
        s.T3.Norm(i + 1) = 0.1f * static_cast<float>(i);
    }
    for (int i = 1; i <= nf + 1; ++i) s.T3.Type(i) = i <= nf ? 1 : -1;
    s.V3.nXYZ = nv;
    s.E2.nEdge = with_edges ? ne : 0;
    s.T3.nFace = nf;
    const float range[] = {0.1f, 1, 0, 1, 0, 1.3f};
    for (int i = 0; i < 6; ++i) s.Range[i] = range[i];
    s.Volume = 0.2f;
    s.nMulti = 1;
    s.nNull = 2;
    s.nOpen = 300; // wider than a byte
    return s;
}

class StlToModel : public ::testing::Test {
protected:
    void SetUp() override { Init_Module_Color(0); }
};

// Every list is copied up to its used count only, reals widened exactly, one-byte lists zeroed, and
// the record gets the defaults of an imported surface.
TEST_F(StlToModel, CopiesUsedItemsWidenedWithImportDefaults) {
    const STL_Model s = Tetrahedron();
    Model m;
    Model_Reset(m);
    m.Name.Set("old");
    m.Name_Flag = 1;
    m.T4.nPoly = 3; // what an earlier use left must not survive
    STL_To_Model(s, m, 3);

    EXPECT_EQ(m.Kind, MODEL_KIND_SURFACE);
    EXPECT_EQ(m.Dim, 3);
    EXPECT_EQ(m.Name.View(), "");
    EXPECT_EQ(m.Name_Flag, 0);
    EXPECT_EQ(m.Grid_Mode, 1);
    EXPECT_EQ(m.Grid_Count[1], 100);
    EXPECT_EQ(m.Flow_Count[2], 20);
    EXPECT_EQ(m.Local_U[0], 1.0);
    EXPECT_EQ(m.Local_V[1], 1.0);
    EXPECT_EQ(m.T4.nPoly, 0);
    EXPECT_EQ(m.Q4.nFace, 0);
    EXPECT_EQ(m.H8.nPoly, 0);

    struct Group {
        const char* what;
        int count, length, expected_count, expected_length;
    };
    const Group groups[] = {
        {"V3 count", m.V3.nXYZ, m.V3.XYZ.Count(), 4, 12},
        {"V3 type", m.V3.nXYZ, m.V3.Type.Count(), 4, 4},
        {"V3 flags", m.V3.nXYZ, m.V3.Show.Count(), 4, 4},
        {"E2 edge", m.E2.nEdge, m.E2.Edge.Count(), 6, 12},
        {"E2 real", m.E2.nEdge, m.E2.Angl.Count(), 6, 6},
        {"E2 flags", m.E2.nEdge, m.E2.Item_Flag.Count(), 6, 6},
        {"T3 face", m.T3.nFace, m.T3.Face.Count(), 4, 12},
        {"T3 normal", m.T3.nFace, m.T3.Norm.Count(), 4, 12},
        {"T3 edge", m.T3.nFace, m.T3.Edge.Count(), 4, 12},
        {"T3 flags", m.T3.nFace, m.T3.Show.Count(), 4, 4},
    };
    for (const Group& g : groups) {
        EXPECT_EQ(g.count, g.expected_count) << g.what;
        EXPECT_EQ(g.length, g.expected_length) << g.what;
    }
    // Widening is exact: the double holds the single value, not the decimal it was typed as.
    EXPECT_EQ(m.V3.XYZ(1), static_cast<double>(0.1f));
    EXPECT_EQ(m.V3.XYZ(12), static_cast<double>(1.3f));
    EXPECT_EQ(m.E2.Angl(6), 1.5);
    EXPECT_EQ(m.T3.Norm(12), static_cast<double>(0.1f * 11.0f));
    EXPECT_EQ(m.E2.Type(2), 9001);
    EXPECT_EQ(m.E2.Edge(12), 4);
    EXPECT_EQ(m.T3.Face(12), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m.V3.Type(i), 1);
        EXPECT_EQ(m.V3.Item_Flag(i), 0);
        EXPECT_EQ(m.T3.Show(i), 0);
    }
    EXPECT_EQ(m.Range[0], static_cast<double>(0.1f));
    EXPECT_EQ(m.Range[5], static_cast<double>(1.3f));
    EXPECT_EQ(m.Volume, static_cast<double>(0.2f));
    EXPECT_EQ(m.nMulti, 1);
    EXPECT_EQ(m.nNull, 2);
    EXPECT_EQ(m.nOpen, 300);
    std::uint8_t third[4];
    Import_Color_Bytes(3, third);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.Color[i], third[i]) << i;
}

// A group without items gets no lists; the others are still converted.
TEST_F(StlToModel, GroupWithoutItemsHasNoLists) {
    Model m;
    Model_Reset(m);
    Model_Resize_E2(m, 5); // lists of an earlier use
    STL_To_Model(Tetrahedron(false), m, 1);
    EXPECT_EQ(m.E2.nEdge, 0);
    EXPECT_FALSE(m.E2.Edge.Allocated());
    EXPECT_FALSE(m.E2.Angl.Allocated());
    EXPECT_FALSE(m.E2.Show.Allocated());
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.T3.nFace, 4);
    EXPECT_EQ(m.T3.Face.Count(), 12);

    STL_Model empty;
    STL_To_Model(empty, m, 1);
    EXPECT_EQ(m.V3.nXYZ, 0);
    EXPECT_FALSE(m.V3.XYZ.Allocated());
    EXPECT_FALSE(m.T3.Face.Allocated());
}

// A count larger than its list stops the conversion before the target changes.
TEST_F(StlToModel, ListShorterThanItsCountStopsBeforeAnyChange) {
    const struct {
        const char* what;
        void (*spoil)(STL_Model&);
    } cases[] = {
        {"vertices", [](STL_Model& s) { s.V3.nXYZ = 6; }},
        {"edges", [](STL_Model& s) { s.E2.Angl.Resize(3); }},
        {"normals", [](STL_Model& s) { s.T3.Norm.Resize(10); }},
    };
    for (const auto& c : cases) {
        STL_Model s = Tetrahedron();
        c.spoil(s);
        Model m;
        Model_Reset(m);
        m.Name.Set("kept");
        EXPECT_THROW(STL_To_Model(s, m, 1), Fatal_Stop_Error) << c.what;
        EXPECT_EQ(m.Name.View(), "kept") << c.what;
        EXPECT_EQ(m.Kind, 0) << c.what;
        EXPECT_FALSE(m.V3.XYZ.Allocated()) << c.what;
    }
}

// A large part is copied on several threads in short runs: every item lands in its own place, the
// last run's tail included, and flag lists an earlier use left at the same length come out cleared.
TEST_F(StlToModel, LargeListsCopiedInRunsLandInPlace) {
    Set_Parallel_Threads(4);
    Set_Parallel_Short_Runs(true);
    const int nv = 5001, ne = 7003, nf = 3001;
    STL_Model s;
    STL_Alloc_V3(s.V3, nv);
    STL_Alloc_E2(s.E2, ne);
    STL_Alloc_T3(s.T3, nf);
    for (int i = 1; i <= 3 * nv; ++i) s.V3.XYZ(i) = 0.5f * static_cast<float>(i);
    for (int i = 1; i <= nv; ++i) s.V3.Type(i) = i;
    for (int i = 1; i <= 2 * ne; ++i) s.E2.Face(i) = -i;
    for (int i = 1; i <= ne; ++i) s.E2.Angl(i) = 0.25f * static_cast<float>(i);
    for (int i = 1; i <= 3 * nf; ++i) {
        s.T3.Face(i) = 7 * i;
        s.T3.Norm(i) = static_cast<float>(i) / 8.0f;
    }
    s.V3.nXYZ = nv;
    s.E2.nEdge = ne;
    s.T3.nFace = nf;
    Model m;
    Model_Reset(m);
    Model_Resize_V3(m, nv);
    Model_Resize_T3(m, nf);
    for (int i = 1; i <= nv; ++i) m.V3.Show(i) = 1;
    for (int i = 1; i <= nf; ++i) m.T3.Item_Flag(i) = 1;
    STL_To_Model(s, m, 1);
    Set_Parallel_Short_Runs(false);
    Set_Parallel_Threads(0);

    int wrong = 0;
    for (int i = 1; i <= 3 * nv; ++i) wrong += m.V3.XYZ(i) != 0.5 * i;
    for (int i = 1; i <= nv; ++i) wrong += m.V3.Type(i) != i || m.V3.Show(i) != 0;
    for (int i = 1; i <= 2 * ne; ++i) wrong += m.E2.Face(i) != -i;
    for (int i = 1; i <= ne; ++i) wrong += m.E2.Angl(i) != 0.25 * i || m.E2.Item_Flag(i) != 0;
    for (int i = 1; i <= 3 * nf; ++i) wrong += m.T3.Face(i) != 7 * i || m.T3.Norm(i) != i / 8.0;
    for (int i = 1; i <= nf; ++i) wrong += m.T3.Item_Flag(i) != 0;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(m.V3.XYZ.Count(), 3 * nv);
    EXPECT_EQ(m.E2.Face.Count(), 2 * ne);
    EXPECT_EQ(m.T3.Norm.Count(), 3 * nf);
}

// The import's form releases each list of the surface once copied: the body is the one the copying
// form gives, and the surface keeps its counts and no list.
TEST_F(StlToModel, MovingFormGivesTheSameBodyAndReleasesTheSurface) {
    const STL_Model source = Tetrahedron();
    Model copied, moved;
    Model_Reset(copied);
    Model_Reset(moved);
    STL_To_Model(source, copied, 2);
    STL_Model s = Tetrahedron();
    STL_Move_To_Model(s, moved, 2);
    auto same = [](const auto& a, const auto& b) {
        return a.Count() == b.Count() && std::equal(a.begin(), a.end(), b.begin());
    };
    EXPECT_TRUE(same(moved.V3.XYZ, copied.V3.XYZ) && same(moved.V3.Edge, copied.V3.Edge) &&
                same(moved.V3.Face, copied.V3.Face) && same(moved.V3.Type, copied.V3.Type));
    EXPECT_TRUE(same(moved.E2.Edge, copied.E2.Edge) && same(moved.E2.Face, copied.E2.Face) &&
                same(moved.E2.Angl, copied.E2.Angl) && same(moved.E2.Type, copied.E2.Type));
    EXPECT_TRUE(same(moved.T3.Face, copied.T3.Face) && same(moved.T3.Edge, copied.T3.Edge) &&
                same(moved.T3.Norm, copied.T3.Norm) && same(moved.T3.Type, copied.T3.Type));
    EXPECT_TRUE(std::equal(moved.Range, moved.Range + 6, copied.Range));
    EXPECT_EQ(moved.Volume, copied.Volume);
    EXPECT_EQ(moved.nOpen, 300);
    EXPECT_EQ(std::make_tuple(moved.V3.nXYZ, moved.E2.nEdge, moved.T3.nFace), std::make_tuple(4, 6, 4));
    EXPECT_EQ(std::memcmp(moved.Color, copied.Color, 4), 0);
    for (const bool held : {s.V3.XYZ.Allocated(), s.V3.Type.Allocated(), s.E2.Edge.Allocated(),
                            s.E2.Leng.Allocated(), s.T3.Face.Allocated(), s.T3.Norm.Allocated()})
        EXPECT_FALSE(held);
    EXPECT_EQ(s.T3.nFace, 4);
}

} // namespace
