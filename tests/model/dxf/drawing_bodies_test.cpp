// A DXF profile copied into a workspace body: geometry and display kept, the header of a new 2-D
// region, one zero flag per item, and the degenerate triangles counted and their edges marked.
#include "mesh/model_record.h"
#include "model/dxf/drawing_bodies.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

template <class T> std::vector<T> List(const Typed_Array<T>& a) { return std::vector<T>(a.begin(), a.end()); }

template <class T> void Drawing_Bodies_Fill(Typed_Array<T>& a, const std::vector<T>& values) {
    a.Alloc(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) a(static_cast<int>(i) + 1) = values[i];
}

// A 10 x 20 rectangle as the DXF profile code leaves it: four boundary nodes and edges, two triangles
// whose inner diagonal is no edge (entry 0), the corner list with room for one more point, an empty
// second point-sequence group that still holds a list, and the dialog's name and colour.
Model Rectangle() {
    Model p;
    Model_Reset(p);
    Drawing_Bodies_Fill<double>(p.V3.XYZ, {0, 0, 0, 10, 0, 0, 10, 20, 0, 0, 20, 0});
    Drawing_Bodies_Fill<std::int32_t>(p.V3.Edge, {1, 2, 3, 4});
    Drawing_Bodies_Fill<std::int32_t>(p.V3.Face, {1, 1, 1, 2});
    Drawing_Bodies_Fill<std::int32_t>(p.V3.Type, {2, 2, 2, 2});
    Drawing_Bodies_Fill<std::int8_t>(p.V3.Item_Flag, {1, 1, 1, 1});
    p.V3.nXYZ = 4;
    Drawing_Bodies_Fill<std::int32_t>(p.E2.Edge, {1, 2, 2, 3, 3, 4, 4, 1});
    Drawing_Bodies_Fill<std::int32_t>(p.E2.Face, {1, 0, 1, 0, 2, 0, 2, 0});
    Drawing_Bodies_Fill<double>(p.E2.Angl, {0, 0, 0, 0});
    Drawing_Bodies_Fill<std::int32_t>(p.E2.Type, {2, 2, 2, 2});
    p.E2.nEdge = 4;
    Drawing_Bodies_Fill<std::int32_t>(p.T3.Face, {1, 2, 3, 1, 3, 4});
    Drawing_Bodies_Fill<double>(p.T3.Norm, {0, 0, 1, 0, 0, 1});
    Drawing_Bodies_Fill<std::int32_t>(p.T3.Edge, {1, 2, 0, 0, 3, 4});
    Drawing_Bodies_Fill<std::int32_t>(p.T3.Type, {1, 1});
    Drawing_Bodies_Fill<std::int8_t>(p.T3.Show, {1, -1});
    p.T3.nFace = 2;
    Drawing_Bodies_Fill<double>(p.Line.Line_Val, {0, 0, 0, 10, 0, 0, 10, 20, 0, 0, 20, 0, 0, 0, 0});
    Drawing_Bodies_Fill<std::int32_t>(p.Line.Line_Idx, std::vector<std::int32_t>(20, 7));
    p.Line.nLine = 4;
    Drawing_Bodies_Fill<std::int32_t>(p.Line_Set.Set_Idx, {4});
    p.Line_Set.nSet = 0;
    Drawing_Bodies_Fill<std::int32_t>(p.Line_Point.Point_Vtx, {1, 2, 3, 4});
    Drawing_Bodies_Fill<std::int32_t>(p.Line_Point.Point_Aux1, {5, 6, 7, 8});
    Drawing_Bodies_Fill<std::int32_t>(p.Line_Point.Point_Aux2, {9, 10, 11, 12});
    p.Line_Point.nLinePt = 4;
    p.Kind = 9, p.Dim = 3, p.Grid_Mode = 0, p.Layer_Exp = 3, p.Tag = 4;
    p.Name.Set("MODL00_part.dxf");
    p.Name_Flag = 1;
    p.Display_Word = Model_Word(1, -1);
    p.Label_Word = Model_Word(1, 0);
    p.Color[0] = 11, p.Color[1] = 22, p.Color[2] = 33, p.Color[3] = 44;
    const double range[6] = {0, 10, 0, 20, 0, 0};
    std::copy(range, range + 6, p.Range);
    p.Volume = 200;
    p.Measure_2 = 22.36;
    p.nMulti = 1, p.nNull = 2, p.nOpen = 3;
    return p;
}

Model Converted(const Model& profile) {
    Model m;
    Model_Reset(m);
    Profile_To_WSP_Model(profile, m);
    return m;
}

} // namespace

TEST(DrawingBodies, ARectangleKeepsItsGeometryAndDisplayUnderANewHeader) {
    const Model p = Rectangle();
    const Model before = p;
    const Model m = Converted(p);

    EXPECT_EQ(List(m.V3.XYZ), List(p.V3.XYZ));
    EXPECT_EQ(List(m.V3.Type), List(p.V3.Type));
    EXPECT_EQ(List(m.E2.Edge), List(p.E2.Edge));
    EXPECT_EQ(List(m.E2.Type), List(p.E2.Type)); // no triangle is degenerate
    EXPECT_EQ(List(m.T3.Face), List(p.T3.Face));
    EXPECT_EQ(List(m.T3.Edge), List(p.T3.Edge));
    EXPECT_EQ((std::vector<std::int32_t>{m.V3.nXYZ, m.E2.nEdge, m.T3.nFace}),
              (std::vector<std::int32_t>{4, 4, 2}));
    // Byte lists: one zero per item, whatever the profile held.
    const std::pair<const Array_I1*, int> flags[] = {{&m.V3.Item_Flag, 4}, {&m.V3.Show, 4},
                                                     {&m.E2.Item_Flag, 4}, {&m.E2.Show, 4},
                                                     {&m.T3.Item_Flag, 2}, {&m.T3.Show, 2}};
    for (const auto& [list, n] : flags) EXPECT_EQ(List(*list), std::vector<std::int8_t>(n, 0));
    // Point sequences over their whole lists, the empty group released; capacities follow the lists.
    EXPECT_EQ(List(m.Line.Line_Val), List(p.Line.Line_Val));
    EXPECT_EQ(m.Line.Line_Idx.Count(), 20);
    EXPECT_EQ(m.Line.nLine, 4);
    EXPECT_EQ(m.Line.kLine, 5);
    EXPECT_FALSE(m.Line_Set.Set_Idx.Allocated());
    EXPECT_EQ(m.Line_Set.kSet, 0);
    EXPECT_EQ(List(m.Line_Point.Point_Aux2), List(p.Line_Point.Point_Aux2));
    EXPECT_EQ(m.Line_Point.nLinePt, 4);

    // Header of a new 2-D region.
    EXPECT_EQ(m.Kind, MODEL_KIND_2D);
    EXPECT_EQ(m.Dim, 2);
    EXPECT_EQ(m.Layer_Exp, 0);
    EXPECT_EQ(m.Tag, 0);
    EXPECT_EQ((std::vector<double>{m.Local_U[0], m.Local_U[1], m.Local_V[0], m.Local_V[1], m.Local_O[0]}),
              (std::vector<double>{1, 0, 0, 1, 0}));
    EXPECT_EQ((std::vector<std::int32_t>{m.Grid_Mode, m.Grid_Count[0], m.Grid_Count[1], m.Grid_Count[2],
                                         m.Flow_Count[0], m.Flow_Count[1], m.Flow_Count[2], m.Grid_Aux[0],
                                         m.Grid_Aux[1]}),
              (std::vector<std::int32_t>{1, 100, 100, 100, 20, 20, 20, 100, 100}));

    // What the dialog gave it and its measures.
    EXPECT_EQ(m.Name.View(), "MODL00_part.dxf");
    EXPECT_EQ(m.Name_Flag, 1);
    EXPECT_EQ(m.Display_Word, p.Display_Word);
    EXPECT_EQ(m.Label_Word, p.Label_Word);
    EXPECT_EQ(std::vector<int>(m.Color, m.Color + 4), (std::vector<int>{11, 22, 33, 44}));
    EXPECT_EQ(std::vector<double>(m.Range, m.Range + 6), std::vector<double>(p.Range, p.Range + 6));
    EXPECT_EQ(m.Volume, 200);
    EXPECT_EQ(m.Measure_2, 22.36);
    EXPECT_EQ((std::vector<std::int32_t>{m.nMulti, m.nNull, m.nOpen}), (std::vector<std::int32_t>{1, 2, 3}));

    // The profile is read only.
    EXPECT_EQ(List(p.T3.Show), List(before.T3.Show));
    EXPECT_EQ(List(p.E2.Type), List(before.E2.Type));
    EXPECT_EQ(p.nNull, before.nNull);
}

TEST(DrawingBodies, DegenerateTrianglesAreCountedAndTheirEdgesMarked) {
    const struct {
        const char* What;
        double Normal[3];
        std::int32_t Type;
        std::int32_t Edges[3];
        std::vector<std::int32_t> Edge_Types; // of the body's four edges
        std::int32_t Null;                    // the body's counter (the profile's is 2)
    } cases[] = {
        {"no normal: the numbered edges", {0, 0, 0}, 1, {1, 2, 0}, {9002, 9002, 2, 2}, 3},
        {"largest component just above the limit", {0, 0, 1.0e-12}, 1, {1, 2, 0}, {2, 2, 2, 2}, 2},
        {"largest component below the limit", {0, 0, 1.0e-13}, 1, {1, 2, 0}, {9002, 9002, 2, 2}, 3},
        {"components taken by size", {-1.0e-13, 4.0e-13, -4.0e-13}, 1, {3, 0, 4}, {2, 2, 9002, 9002}, 3},
        {"a downward normal is proper", {0, 0, -1}, 1, {1, 2, 0}, {2, 2, 2, 2}, 2},
        {"a deleted triangle is skipped", {0, 0, 0}, -1, {1, 2, 0}, {2, 2, 2, 2}, 2},
        {"edge numbers beyond the edges are no edges", {0, 0, 0}, 1, {5, -3, 4}, {2, 2, 2, 9002}, 3},
    };
    for (const auto& c : cases) {
        Model p = Rectangle();
        for (int k = 0; k < 3; ++k) {
            p.T3.Norm(k + 1) = c.Normal[k];
            p.T3.Edge(k + 1) = c.Edges[k];
        }
        p.T3.Type(1) = c.Type;
        const Model m = Converted(p);
        EXPECT_EQ(List(m.E2.Type), c.Edge_Types) << c.What;
        EXPECT_EQ(m.nNull, c.Null) << c.What;
        EXPECT_EQ(List(p.E2.Type), (std::vector<std::int32_t>{2, 2, 2, 2})) << c.What;
    }
}

// Hundreds of slivers in one drawing: the counter goes on counting (a one-byte counter would wrap).
TEST(DrawingBodies, TheDegenerateCounterDoesNotWrap) {
    Model p = Rectangle();
    const int n = 300;
    Drawing_Bodies_Fill<std::int32_t>(p.T3.Face, std::vector<std::int32_t>(3 * n, 1));
    Drawing_Bodies_Fill<double>(p.T3.Norm, std::vector<double>(3 * n, 0.0));
    Drawing_Bodies_Fill<std::int32_t>(p.T3.Edge, std::vector<std::int32_t>(3 * n, 1));
    Drawing_Bodies_Fill<std::int32_t>(p.T3.Type, std::vector<std::int32_t>(n, 1));
    p.T3.nFace = n;
    p.nNull = 100;
    const Model m = Converted(p);
    EXPECT_EQ(m.nNull, 400);
    EXPECT_EQ(m.E2.Type(1), 9002);
    EXPECT_EQ(m.T3.Show.Count(), n);
}

// A profile without triangles (or points) gives released lists even in a record that held some, and
// the groups the profile has no part in stay as they were.
TEST(DrawingBodies, EmptyGroupsLeaveReleasedListsAndOtherGroupsAlone) {
    Model p = Rectangle();
    p.T3.nFace = 0;
    p.Line_Point.nLinePt = 0;
    Model m = Converted(Rectangle()); // a record with every list in use
    Drawing_Bodies_Fill<std::int32_t>(m.Q4.Face, {1, 2, 3, 4});
    m.Q4.nFace = 1;
    m.R1.nVal = 4;
    Profile_To_WSP_Model(p, m);
    for (const bool allocated : {m.T3.Face.Allocated(), m.T3.Norm.Allocated(), m.T3.Edge.Allocated(),
                                 m.T3.Type.Allocated(), m.T3.Item_Flag.Allocated(), m.T3.Show.Allocated(),
                                 m.Line_Point.Point_Vtx.Allocated(), m.Line_Point.Point_Aux1.Allocated()})
        EXPECT_FALSE(allocated);
    EXPECT_EQ(m.T3.nFace, 0);
    EXPECT_EQ(m.Line_Point.kLinePt, 0);
    EXPECT_EQ(m.Q4.nFace, 0);
    EXPECT_EQ(m.Q4.Face.Count(), 4); // counts only: its lists are not touched
    EXPECT_EQ(m.R1.nVal, 0);
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.nNull, 2);

    // A profile with nothing at all: an empty body with the header of a 2-D region.
    Model none;
    Model_Reset(none);
    const Model e = Converted(none);
    EXPECT_FALSE(e.V3.XYZ.Allocated());
    EXPECT_FALSE(e.E2.Show.Allocated());
    EXPECT_EQ(e.Kind, MODEL_KIND_2D);
    EXPECT_EQ(e.Dim, 2);
}

// The import's messages go through the one message record, which holds 260 bytes: every language
// must fit whole; an unknown language gets English.
TEST(DrawingBodies, ProjectMessagesFitTheMessageRecordInEveryLanguage) {
    for (const std::int32_t language : {0, 1, 2, 3, 4, 5, 9, -1}) {
        for (const std::string_view text :
             {DXF_Import_Refuse_Text(language), DXF_Import_Refuse_3D_Workspace_Text(language)}) {
            EXPECT_FALSE(text.empty()) << language;
            EXPECT_LE(text.size(), 260u) << language;
        }
    }
    EXPECT_EQ(DXF_Import_Refuse_Text(9), DXF_Import_Refuse_Text(0));
    EXPECT_NE(DXF_Import_Refuse_Text(5), DXF_Import_Refuse_Text(0));
}
