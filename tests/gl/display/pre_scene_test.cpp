// The pre-processing scene: the depth order of a paint (far to near, equal keys in list order, list
// order in a 2-D project) kept in the paint and never written into the stage's list, any number of
// entries, the choice of the tool overlay, the dies' direction arrows and the symmetry planes.
#include "gl/pre_scene.h"

#include "gl/frame_draw.h"
#include "lit_frame.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "pre_stage_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace pre_fixture;

using Pre_Scene = Stage;

// The whole stage list, field by field, for comparison before and after a paint.
std::vector<std::vector<double>> Snapshot(const PROC& stage) {
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= stage.Models.Upper(); ++i) {
        const PRE_Stage_Model& e = stage.Models(i);
        std::vector<double> row{double(e.Select), double(e.Kind), double(e.Index), double(e.Display_Word),
                                double(e.Label_Word)};
        for (std::uint8_t c : e.Color) row.push_back(c);
        for (double r : e.Range) row.push_back(r);
        rows.push_back(row);
    }
    rows.push_back({double(stage.nMODL)});
    return rows;
}

// n upper dies, die i a unit cube at depth z = -i (so later entries lie farther from the viewer).
void Dies_Going_Away(int n) {
    PRE_Resize_Model2(PRE.UDIE, n);
    for (int i = 1; i <= n; ++i) {
        PRE.UDIE(i) = Outlined_Cube(1.0, {0, 0, -1.0 * i});
        Stage::Entry(34, i);
    }
}

void Set_3D(bool three_d) {
    PRJ.Info.Type = 0;
    if (!three_d)
        for (std::int32_t t = -100; t <= 100; ++t)
            if (PRJ_Type_Is_2D(t)) {
                PRJ.Info.Type = t;
                break;
            }
    ASSERT_EQ(PRJ_Type_Is_2D(PRJ.Info.Type), !three_d);
}

TEST_F(Pre_Scene, PaintOrdersFarToNearWithoutTouchingTheStageList) {
    Set_3D(true);
    Dies_Going_Away(3);
    const std::int32_t w = Window();
    PRE_Update_Face_Facing(w);
    const auto before = Snapshot(PRE.PROC(1));
    EXPECT_EQ(PRE_Order_Models(w), (Stage_Order{3, 2, 1}));
    Frame_List list;
    PRE_Scene_Emit(w, list);
    EXPECT_EQ(Snapshot(PRE.PROC(1)), before);
    // The faces still go out far to near: the first triangle is die 3's (blue 33).
    bool found = false;
    for (const Frame_Item& i : list.Items)
        if (i.What == Kind::Draw && i.Primitive == Frame_Primitive::Triangles && !found) {
            EXPECT_EQ(list.Color[4 * i.First + 2], 33);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(Pre_Scene, AnyNumberOfEntriesIsOrderedAndTheListKept) {
    Set_3D(true);
    Dies_Going_Away(150);
    const std::int32_t w = Window();
    const auto before = Snapshot(PRE.PROC(1));
    Stage_Order order;
    ASSERT_NO_THROW(order = PRE_Order_Models(w));
    ASSERT_EQ(order.size(), 150u);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], 150 - i);
    Frame_List list;
    ASSERT_NO_THROW(PRE_Scene_Emit(w, list));
    EXPECT_EQ(Snapshot(PRE.PROC(1)), before);
}

TEST_F(Pre_Scene, OrderKeysEqualKeysAndFlatProjects) {
    // Two cubes reaching the same largest z, and a third nearer one listed first.
    Body(30, 1, Outlined_Cube(1.0, {0, 0, 2}));
    Body(34, 1, Outlined_Cube(1.0, {2, 0, 0}));
    Body(38, 1, Outlined_Cube(1.0, {-2, 0, 0}));
    Entry(30, 1);
    Entry(34, 1);
    Entry(99, 1); // not a body: key 0, between the boxes reaching z = 1 and z = 3
    Entry(38, 1);
    const std::int32_t w = Window();
    Set_3D(true);
    EXPECT_EQ(PRE_Order_Models(w), (Stage_Order{3, 2, 4, 1}));
    Set_3D(false);
    EXPECT_EQ(PRE_Order_Models(w), (Stage_Order{1, 2, 3, 4}));
    EXPECT_TRUE(PRE_Order_Models(Window(7)).empty());
}

TEST_F(Pre_Scene, SortByKeyIsStableOverAnyRange) {
    struct Case {
        std::vector<double> keys;
        std::int32_t first, last;
        Stage_Order expected;
    } cases[] = {
        {{3, 1, 2}, 1, 3, {2, 3, 1}},
        {{1, 1, 0}, 1, 3, {3, 1, 2}},
        {{5, 4, 3}, 2, 3, {1, 3, 2}}, // only the range moves
        {{2, 2, 2, 1}, 1, 4, {4, 1, 2, 3}},
        {{1}, 1, 1, {1}},
        {{4, 3}, 1, 9, {2, 1}}, // a range beyond the arrays is cut to them
    };
    for (const Case& c : cases) {
        Stage_Order order;
        for (std::size_t i = 1; i <= c.keys.size(); ++i) order.push_back(static_cast<std::int32_t>(i));
        std::vector<double> keys = c.keys;
        PRE_Sort_Models_By_Key(keys, order, c.first, c.last);
        EXPECT_EQ(order, c.expected);
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(keys[i], c.keys[static_cast<std::size_t>(order[i] - 1)]);
    }
}

TEST_F(Pre_Scene, OverlayByFixedPriority) {
    const std::int32_t w = Window();
    const std::int32_t other = Window();
    struct Case {
        const char* what;
        std::int32_t symm, symm_window, stroke, stroke_window, measure, centering, positioner;
        PRE_Overlay expected;
    } cases[] = {
        {"nothing open", 0, 0, 0, 0, 0, 0, 0, PRE_Overlay::None},
        {"symmetry planes here", 1, w, 1, w, 1, 1, 1, PRE_Overlay::Symmetry_Planes},
        {"symmetry planes elsewhere hide the rest", 1, other, 1, w, 1, 1, 1, PRE_Overlay::None},
        {"stroke here", 0, 0, 1, w, 1, 1, 1, PRE_Overlay::Stroke},
        {"stroke elsewhere", 0, 0, 1, other, 1, 0, 0, PRE_Overlay::None},
        {"measuring before the positioner", 0, 0, 0, 0, 1, 0, 1, PRE_Overlay::Measure},
        {"centering", 0, 0, 0, 0, 0, 1, 1, PRE_Overlay::Centering},
        {"positioner", 0, 0, 0, 0, 0, 0, 1, PRE_Overlay::Positioner},
        {"open flags other than 1", 2, w, -1, w, 2, 0, 1, PRE_Overlay::Positioner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SYMM_Dialog.Open = c.symm, SYMM_Dialog.Window_ID = c.symm_window;
        Stroke_Pick.Open = c.stroke, Stroke_Pick.Window_ID = c.stroke_window;
        Tool.Measure_State.Open = c.measure;
        Tool.Centering_State.Open = c.centering;
        Tool.Positioner_State.Active = c.positioner;
        EXPECT_EQ(PRE_Scene_Overlay(w), c.expected);
    }
}

// Arrows in a list: each is a shaft at twice the line width.
int Arrows(const Frame_List& list) {
    int n = 0;
    for (const Frame_Item& i : list.Items) n += i.What == Kind::Line_Width && i.Size == 2.0f * GL_Line_Width;
    return n;
}

TEST_F(Pre_Scene, DiesShowTheirDirectionHiddenOrNot) {
    for (std::int32_t kind : {30, 34, 38}) {
        Model& b = Body(kind, 1, Outlined_Cube());
        b.Ref_P2[2] = 1.0;
        Entry(kind, 1, -1); // all hidden
    }
    const std::int32_t w = Window();
    Frame_List list;
    PRE_Die_Arrows_Emit(w, PRE_Order_Models(w), list);
    EXPECT_EQ(Arrows(list), 2);
    Frame_List scene;
    PRE_Scene_Emit(w, scene);
    EXPECT_EQ(Arrows(scene), 2);
    // While the symmetry-plane dialog works for another window: no overlay, the arrows stay.
    SYMM_Dialog.Open = 1, SYMM_Dialog.Window_ID = w + 1;
    Tool.Positioner_State.Active = 1;
    Frame_List other;
    PRE_Scene_Emit(w, other);
    EXPECT_EQ(Arrows(other), 2);
    EXPECT_TRUE(Texts(other).empty());
}

TEST_F(Pre_Scene, SymmetryPlanesInYellowFromBothSides) {
    PRE_Resize_SYMM(PRE.SYMM, 2);
    PRE.SYMM(1) = Outlined_Cube();
    PRE.SYMM(2) = Outlined_Cube(1.0, {2, 2, 2});
    PRE.SYMM(2).T3.nFace = 0; // edges only
    const std::int32_t w = Window(1, {1, 2, 3});
    SYMM_Dialog.Open = 1, SYMM_Dialog.Window_ID = w;
    Frame_List list;
    PRE_Scene_Emit(w, list); // no stage at all: the planes still show
    // Every face of the first seen from one side or the other; the second's sides as lines.
    EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), 36);
    EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), 48);
    for (int v = 0; v < list.Vertex_Count(); ++v)
        EXPECT_EQ(0, std::memcmp(list.Color.data() + 4 * v, "\xFF\xFF\x00", 3));
    EXPECT_EQ(Unbalanced(list), "");
}

TEST_F(Pre_Scene, WithoutAStageTheOverlayStillDraws) {
    Tool.Positioner_State.Active = 1;
    Transform_Pick.Word = 1;
    Transform_Pick.P[0] = {1001, 3, {0, 0, 0}};
    const std::int32_t w = Window(5);
    Frame_List list;
    PRE_Scene_Emit(w, list);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"P1"}));
    EXPECT_GT(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), 0);
    EXPECT_EQ(Unbalanced(list), "");
}

} // namespace

namespace {

using namespace pre_fixture;

// On screen: two blended bodies, the near one red and the far one blue, over a white background.
// Whatever their order in the stage list, the far one is drawn first, so the near one's colour leads.
class Pre_Scene_On_Screen : public Stage {
protected:
    static constexpr int SIZE = 100;

    bool Begin_Frame(std::int32_t id) { return Begin_Lit_Frame(context_, id, SIZE, 5, 50); }

    static QColor Centre() { return Frame_Pixel(SIZE / 2, SIZE / 2); }

    Offscreen_Context context_;
};

TEST_F(Pre_Scene_On_Screen, NearBlendedBodyLeadsWhateverTheListOrder) {
    Set_3D(true);
    Body(30, 1, Outlined_Cube(2.0, {-1, -1, 1}));  // near
    Body(30, 2, Outlined_Cube(2.0, {-1, -1, -3})); // far
    for (const bool near_first : {true, false}) {
        SCOPED_TRACE(near_first ? "near body listed first" : "far body listed first");
        PRE_Free_PROC(PRE.PROC);
        for (const int index : near_first ? std::vector<int>{1, 2} : std::vector<int>{2, 1}) {
            PRE_Stage_Model& e = Entry(30, index, 1, 1);
            const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(index == 1 ? 255 : 0), 0,
                                          static_cast<std::uint8_t>(index == 1 ? 0 : 255), 200};
            std::memcpy(e.Color, rgba, 4);
        }
        MDI_Init(MDI);
        const std::int32_t w = Window();
        PRE_Update_Face_Facing(w);
        ASSERT_TRUE(Begin_Frame(w)) << "no OpenGL context";
        PRE_Draw_Scene(w);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const QColor c = Centre();
        EXPECT_GT(c.red(), 2 * c.blue());
        EXPECT_GT(c.blue(), 5); // the far body shows through
    }
}

} // namespace
