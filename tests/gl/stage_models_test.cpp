// The stage passes of a pre-processing window: what each display mode and transparency draws in which
// pass, the transparent batches, labels, the box around the selected bodies, and the passes that
// must not touch the state at all.
#include "gl/stage_models.h"

#include "model/shell/display_state.h"
#include "pre_stage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace pre_fixture;

using Stage_Models_Emitter = void (*)(std::int32_t, const Stage_Order&, Frame_List&);
const Stage_Models_Emitter PASSES[] = {PRE_Labels_Emit,        PRE_Opaque_Emit,        PRE_Transparent_Emit,
                                       PRE_Colored_Edges_Emit, PRE_Outline_Edges_Emit, PRE_Stage_Box_Emit};

Frame_List Stage_Models_Emit(Stage_Models_Emitter pass, std::int32_t window) {
    Frame_List list;
    const PROC* stage = PRE_Window_Stage(window);
    pass(window, stage ? PRE_List_Order(*stage) : Stage_Order{}, list);
    return list;
}

// Vertices of a primitive in a colour.
int Vertices_In(const Frame_List& list, Frame_Primitive p, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    int n = 0;
    for (const Frame_Item& i : list.Items) {
        if (i.What != Kind::Draw || i.Primitive != p) continue;
        for (int v = i.First; v < i.First + i.Count; ++v) {
            const std::uint8_t* c = list.Color.data() + 4 * v;
            n += c[0] == r && c[1] == g && c[2] == b;
        }
    }
    return n;
}

using Stage_Models = Stage;

TEST_F(Stage_Models, DisplayModesAndTransparencyDecideThePasses) {
    // Seen along (1, 2, 3): three sides of the cube (6 triangles, 9 of its 12 sides, 12 of its 18 mesh
    // edges, 7 of its 8 corners) face the viewer.
    struct Case {
        std::int16_t mode, transparency;
        int opaque_faces, opaque_points, opaque_lines;
        int blended_faces, blended_points, blended_lines;
        int wireframe, outline;
    } cases[] = {
        {1, -1, 18, 0, 0, 0, 0, 0, 0, 0},  {0, -1, 18, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 72, 0, 0, 0, 0},   {1, 0, 18, 0, 0, 72, 0, 0, 0, 0},
        {2, -1, 18, 7, 18, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 72, 8, 24, 0, 0},
        {3, -1, 18, 0, 24, 0, 0, 0, 0, 0}, {3, 0, 18, 0, 24, 72, 0, 36, 0, 0},
        {4, 1, 0, 0, 0, 0, 0, 0, 0, 24},   {5, -1, 0, 0, 0, 0, 0, 0, 36, 0},
        {6, -1, 0, 0, 0, 0, 0, 0, 0, 0},   {-2, -1, 0, 0, 0, 0, 0, 0, 0, 0},
        {-3, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " transparency " << c.transparency);
        Reset_Modules();
        // Nodes of Type 2: only those above Type 1 are drawn as points.
        Model& cube = Body(30, 1, Outlined_Cube());
        for (int v = 1; v <= cube.V3.nXYZ; ++v) cube.V3.Type(v) = 2;
        const PRE_Stage_Model& e = Entry(30, 1, c.mode, c.transparency);
        const std::int32_t w = Window(1, {1, 2, 3});
        PRE_Update_Face_Facing(w);
        const std::uint8_t* rgb = e.Color;

        const Frame_List opaque = Stage_Models_Emit(PRE_Opaque_Emit, w);
        EXPECT_EQ(Vertices_In(opaque, Frame_Primitive::Triangles, rgb[0], rgb[1], rgb[2]), c.opaque_faces);
        EXPECT_EQ(Drawn_Vertex_Count(opaque, Frame_Primitive::Triangles), c.opaque_faces);
        EXPECT_EQ(Vertices_In(opaque, Frame_Primitive::Points, 0, 0, 0), c.opaque_points);
        EXPECT_EQ(Vertices_In(opaque, Frame_Primitive::Lines, 0, 0, 0), c.opaque_lines);
        EXPECT_EQ(Drawn_Vertex_Count(opaque, Frame_Primitive::Lines), c.opaque_lines);

        const Frame_List blended = Stage_Models_Emit(PRE_Transparent_Emit, w);
        EXPECT_EQ(Drawn_Vertex_Count(blended, Frame_Primitive::Triangles), c.blended_faces);
        EXPECT_EQ(Vertices_In(blended, Frame_Primitive::Points, 0, 0, 0), c.blended_points);
        EXPECT_EQ(Vertices_In(blended, Frame_Primitive::Lines, 0, 0, 0), c.blended_lines);

        const Frame_List wire = Stage_Models_Emit(PRE_Colored_Edges_Emit, w);
        EXPECT_EQ(Vertices_In(wire, Frame_Primitive::Lines, rgb[0], rgb[1], rgb[2]), c.wireframe);
        const Frame_List outline = Stage_Models_Emit(PRE_Outline_Edges_Emit, w);
        EXPECT_EQ(Vertices_In(outline, Frame_Primitive::Lines, rgb[0], rgb[1], rgb[2]), c.outline);

        for (const Frame_List* l : {&opaque, &blended, &wire, &outline}) EXPECT_EQ(Unbalanced(*l), "");
    }
}

TEST_F(Stage_Models, TransparentBodyBlendsFarSideThenNearSideInItsFourBytes) {
    Body(34, 1, Outlined_Cube());
    const PRE_Stage_Model& e = Entry(34, 1, 1, 1);
    const std::int32_t w = Window();
    const Frame_List list = Stage_Models_Emit(PRE_Transparent_Emit, w);
    std::vector<bool> culled_front;
    bool writes = true, blending = false;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Kind::Cull_Side) culled_front.push_back(i.Cull_Front);
        if (i.What == Kind::Depth_Mask) writes = i.Depth_Write;
        if (i.What == Kind::Enable && i.Cap == Frame_Cap::Blend) blending = true;
        if (i.What == Kind::Disable && i.Cap == Frame_Cap::Blend) blending = false;
        if (i.What == Kind::Draw && i.Primitive == Frame_Primitive::Triangles) {
            EXPECT_FALSE(writes);
            EXPECT_TRUE(blending);
            for (int v = i.First; v < i.First + i.Count; ++v)
                EXPECT_EQ(0, std::memcmp(list.Color.data() + 4 * v, e.Color, 4));
        }
    }
    // The far side first; culling ends on back faces, the default.
    EXPECT_EQ(culled_front, (std::vector<bool>{true, false}));
    EXPECT_EQ(Unbalanced(list), "");
}

TEST_F(Stage_Models, DepthOrderOfTheEntriesIsTheDrawingOrder) {
    Body(30, 1, Outlined_Cube());
    Body(34, 1, Outlined_Cube(1.0, {1, 1, 1}));
    Entry(30, 1);
    Entry(34, 1);
    const std::int32_t w = Window();
    PRE_Update_Face_Facing(w);
    Frame_List list;
    PRE_Opaque_Emit(w, Stage_Order{2, 1}, list);
    // Entry 2's faces (blue 32) come before entry 1's (blue 31).
    ASSERT_GT(list.Vertex_Count(), 0);
    EXPECT_EQ(list.Color[2], 32);
    EXPECT_EQ(list.Color[4 * (list.Vertex_Count() - 1) + 2], 31);
}

TEST_F(Stage_Models, LabelsOfShownEntriesOnly) {
    Body(30, 1, Outlined_Cube());
    Body(38, 1, Outlined_Cube());
    Entry(30, 1, 6, 1); // mode 6: labels still drawn
    Entry(38, 1, -1);   // hidden: never
    PRE_Stage_Model& a = PRE.PROC(1).Models(1);
    PRE_Stage_Model& b = PRE.PROC(1).Models(2);
    const std::int32_t w = Window();

    // Nobody asks: not even the depth test is touched.
    b.Label_Word = Model_Word(1, 1);
    EXPECT_TRUE(Stage_Models_Emit(PRE_Labels_Emit, w).Items.empty());

    a.Label_Word = Model_Word(1, 0);
    Frame_List nodes = Stage_Models_Emit(PRE_Labels_Emit, w);
    EXPECT_EQ(Texts(nodes), (std::vector<std::string>{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}));
    EXPECT_EQ(Unbalanced(nodes), "");
    for (const Frame_Item& i : nodes.Items)
        if (i.What == Kind::Text) {
            EXPECT_EQ(i.Color[0], PRE_LABEL_GREY);
            EXPECT_EQ(i.Font, Frame_Font::Screen);
            EXPECT_EQ(i.Font_Size, 15); // 10 x 1.5
        }

    a.Label_Word = Model_Word(0, 1);
    EXPECT_EQ(Texts(Stage_Models_Emit(PRE_Labels_Emit, w)).size(), 12u); // the cube's twelve triangles

    // A picture takes the print font at its own scale.
    a.Label_Word = Model_Word(1, 1);
    MDI.MDI_Table(w).Target = 1;
    const float saved = Font_Offscreen.Scale;
    Font_Offscreen.Scale = 2.35f;
    const Frame_List print = Stage_Models_Emit(PRE_Labels_Emit, w);
    Font_Offscreen.Scale = saved;
    EXPECT_EQ(Texts(print).size(), 20u);
    for (const Frame_Item& i : print.Items)
        if (i.What == Kind::Text) {
            EXPECT_EQ(i.Font, Frame_Font::Print);
            EXPECT_EQ(i.Font_Size, 23);
        }
}

TEST_F(Stage_Models, StageBoxAroundSelectedShownBodies) {
    // A flat plate 4 x 2 x 0 at the origin, and a selected hidden cube far away that must not count.
    Model plate = Outlined_Cube(1.0, {0, 0, 0});
    for (int i = 1; i <= plate.V3.nXYZ; ++i) {
        plate.V3.XYZ(3 * i - 2) *= 4.0;
        plate.V3.XYZ(3 * i - 1) *= 2.0;
        plate.V3.XYZ(3 * i) = 0.0;
    }
    WSP_Range(plate);
    Body(30, 1, plate);
    Body(34, 1, Outlined_Cube(1.0, {3, 3, 3}));
    Body(38, 1, Outlined_Cube(1.0, {-3, -3, -3}));
    Entry(30, 1, 6);                             // drawn nothing but still boxed
    Entry(34, 1, -1);                            // hidden
    PRE_Stage_Model& c = Entry(38, 1, 1, -1, 0); // not selected
    const std::int32_t w = Window();

    const Frame_List list = Stage_Models_Emit(PRE_Stage_Box_Emit, w);
    ASSERT_EQ(Vertices_In(list, Frame_Primitive::Lines, PRE_BOX_GREY, PRE_BOX_GREY, PRE_BOX_GREY), 24);
    EXPECT_EQ(Unbalanced(list), "");
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int v = 0; v < list.Vertex_Count(); ++v)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], static_cast<double>(list.Vertex[3 * v + k]));
            hi[k] = std::max(hi[k], static_cast<double>(list.Vertex[3 * v + k]));
        }
    // Padded by 1 % of the largest side (4): a thin box round the plate.
    const double expected_lo[3] = {-0.04, -0.04, -0.04}, expected_hi[3] = {4.04, 2.04, 0.04};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lo[k], expected_lo[k], 1e-6);
        EXPECT_NEAR(hi[k], expected_hi[k], 1e-6);
    }
    // Every one of the twelve box edges runs along one axis.
    for (int v = 0; v < list.Vertex_Count(); v += 2) {
        int differ = 0;
        for (int k = 0; k < 3; ++k) differ += list.Vertex[3 * v + k] != list.Vertex[3 * v + 3 + k];
        EXPECT_EQ(differ, 1);
    }

    // Nothing selected and shown: no box, no state.
    PRE.PROC(1).Models(1).Select = 0;
    c.Select = 0;
    EXPECT_TRUE(Stage_Models_Emit(PRE_Stage_Box_Emit, w).Items.empty());
}

TEST_F(Stage_Models, NoStageOrEmptyStageTouchesNoState) {
    Body(30, 1, Outlined_Cube());
    Entry(30, 1, 2, 0).Label_Word = Model_Word(1, 1);
    PRE_Resize_PROC(PRE.PROC, 2); // stage 2 stays empty
    struct Case {
        const char* what;
        std::int32_t jd;
    } cases[] = {{"stage 0", 0}, {"beyond the stages", 3}, {"empty stage", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t w = Window(c.jd);
        for (Stage_Models_Emitter pass : PASSES) EXPECT_TRUE(Stage_Models_Emit(pass, w).Items.empty());
    }
    // An entry of another kind or beyond its array is skipped, the state still balanced.
    Entry(16, 1, 1);
    Entry(30, 2, 1);
    const std::int32_t w = Window(1);
    PRE_Update_Face_Facing(w);
    for (Stage_Models_Emitter pass : PASSES) EXPECT_EQ(Unbalanced(Stage_Models_Emit(pass, w)), "");
    EXPECT_EQ(Drawn_Vertex_Count(Stage_Models_Emit(PRE_Opaque_Emit, w), Frame_Primitive::Triangles),
              6); // the side facing +z
}

} // namespace
