/*
 * Turns the bodies of a pre-processing stage into frame lists: labels, opaque and transparent
 * faces, edges and the box round the selected bodies. The emitters find their stage through
 * PRE_Window_Stage and walk it with For_Stage_Bodies, picking bodies by the mode and transparency
 * held in the display word. They append to the list they are given and switch off again the
 * capabilities they switched on, so they can follow one another in one list. The PRE_Draw
 * functions wrap them through Stage_Models_Draw, which supplies the stage's own order and sends
 * the finished list.
 */
#include "gl/stage_models.h"

#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/model_labels.h"
#include "gl/scene_bodies.h"
#include "gl/scene_extents.h"
#include "model/shell/display_state.h"

#include <algorithm>
#include <cmath>

namespace {

// One drawable entry of the stage in drawing order, with its body and the halves of its display word.
struct Stage_Body {
    // Both pointers are borrowed from the stage and the body tables, so a Stage_Body is meant to
    // last no longer than the visit it is passed to.
    const PRE_Stage_Model* Entry;
    const Model* Body;
    // 0 to 3 draw faces, 2 adds nodes and outline edges, 3 adds mesh edges, 4 and 5 draw edges
    // without faces. A negative mode keeps the body out of every emitter here.
    std::int16_t Mode;
    // Above 0 the body belongs to the transparent pass, below 0 to the opaque one; 0 is accepted
    // by both.
    std::int16_t Transparency;
};

// Calls visit for every drawable entry (kind 30-41 with a number within its array) in `order`;
// positions outside the stage's list are skipped.
template <class Visit> void For_Stage_Bodies(const PROC& stage, const Stage_Order& order, Visit visit) {
    // The stated count may exceed the array, so the smaller of the two is the limit. With n = 3,
    // an order of 3, 0, 4, 1 visits entries 3 and 1; a position given twice is visited twice.
    const int n = std::min(stage.nMODL, stage.Models.Upper());
    for (const std::int32_t pos : order) {
        if (pos < 1 || pos > n) continue;
        const PRE_Stage_Model& e = stage.Models(pos);
        const Model* body = PRE_Body(e.Kind, e.Index);
        if (body == nullptr) continue;
        visit(Stage_Body{&e, body, Model_Word_Low(e.Display_Word), Model_Word_High(e.Display_Word)});
    }
}

bool Stage_Models_Face_Mode(const Stage_Body& b) { return b.Mode >= 0 && b.Mode <= 3; }

bool Stage_Models_Has_Faces(const Model& m) { return m.T3.nFace > 0 || m.Q4.nFace > 0; }

// Nodes as points and outline edges (mode 2), or every mesh edge (mode 3), in black.
void Outline_And_Mesh(const Window_View& view, const PROC& stage, const Stage_Order& order, bool transparent,
                      const char* face_mode, Frame_List& list) {
    // The same split by transparency as for the faces, so a body's black lines are drawn in the
    // same pass as its faces.
    auto wanted = [transparent](const Stage_Body& b) {
        return transparent ? b.Transparency >= 0 : b.Transparency <= 0;
    };
    For_Stage_Bodies(stage, order, [&](const Stage_Body& b) {
        if (b.Mode != 2 || !wanted(b)) return;
        list.Set_Color(0, 0, 0);
        list.Begin(Frame_Primitive::Points);
        GL_Model_Node_Vertices(view, *b.Body, 'S', face_mode, list);
        list.End();
        list.Begin(Frame_Primitive::Lines);
        GL_Model_Edge_Vertices(view, *b.Body, 'S', face_mode, list);
        list.End();
    });
    // A second walk, so the mesh edges of mode 3 follow the points and outlines of all mode 2
    // bodies, whatever the order says.
    For_Stage_Bodies(stage, order, [&](const Stage_Body& b) {
        if (b.Mode != 3 || !wanted(b)) return;
        list.Begin(Frame_Primitive::Lines);
        list.Set_Color(0, 0, 0);
        GL_Model_Outline_Vertices(view, *b.Body, 'S', face_mode, list);
        list.End();
    });
}

// The stage is looked up here for its order and again inside the emitter, because emitters can
// also be called directly with another order and list.
void Stage_Models_Draw(std::int32_t window, void (*emit)(std::int32_t, const Stage_Order&, Frame_List&)) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    Frame_List list;
    emit(window, PRE_List_Order(*stage), list);
    Frame_Draw(list);
}

} // namespace

// Returns null for an invalid window, a stage number outside 1 to nPROC or outside the array, and
// a stage without models. A result that is not null therefore has at least one entry, and it
// points into PRE.PROC, so it must not outlive a change of that array.
const PROC* PRE_Window_Stage(std::int32_t window) {
    if (!Scene_Window_Valid(window)) return nullptr;
    const std::int32_t jd = MDI.MDI_Table(window).Index;
    if (jd < 1 || jd > PRE.nPROC || jd > PRE.PROC.Upper()) return nullptr;
    const PROC& stage = PRE.PROC(jd);
    if (stage.nMODL < 1 || stage.Models.Upper() < 1) return nullptr;
    return &stage;
}

Stage_Order PRE_List_Order(const PROC& stage) {
    // The lower limit of 0 matters: a negative count cast to std::size_t would ask for an enormous
    // vector. Three models give the order 1, 2, 3.
    const int n = std::max(0, std::min(stage.nMODL, stage.Models.Upper()));
    Stage_Order order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i + 1;
    return order;
}

void PRE_Labels_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    // A first walk only looks for a label to draw, so that a stage without labels causes no font
    // selection or state change.
    bool any = false;
    For_Stage_Bodies(*stage, order, [&any](const Stage_Body& b) {
        if (b.Mode >= 0 &&
            (Model_Word_Low(b.Entry->Label_Word) > 0 || Model_Word_High(b.Entry->Label_Word) > 0))
            any = true;
    });
    if (!any) return;
    list.Enable(Frame_Cap::Depth_Test);
    list.Set_Color(PRE_LABEL_GREY, PRE_LABEL_GREY, PRE_LABEL_GREY);
    const bool print = view.Target == 1;
    const double scale = print ? Font_Offscreen.Scale : GL_Line_Width;
    list.Select_Font(print ? Frame_Font::Print : Frame_Font::Screen,
                     static_cast<int>(std::trunc(10.0 * scale)));
    For_Stage_Bodies(*stage, order, [&](const Stage_Body& b) {
        if (b.Mode < 0) return;
        if (Model_Word_Low(b.Entry->Label_Word) > 0) GL_Model_Node_Labels(view, *b.Body, 'S', list);
        if (Model_Word_High(b.Entry->Label_Word) > 0) GL_Model_Element_Labels(view, *b.Body, 'S', list);
    });
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Opaque_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    // Shifts the depth of filled triangles but not of lines, so the black edges drawn later on the
    // same surfaces do not flicker against them.
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    For_Stage_Bodies(*stage, order, [&](const Stage_Body& b) {
        if (!Stage_Models_Face_Mode(b) || b.Transparency > 0 || !Stage_Models_Has_Faces(*b.Body)) return;
        const std::uint8_t* c = b.Entry->Color;
        list.Begin(Frame_Primitive::Triangles, true);
        list.Set_Color(c[0], c[1], c[2]);
        GL_Model_Faces(view, *b.Body, 'S', "CULL", list);
        list.End();
    });
    // Lighting goes off before the lines, which are to stay plain black; the depth test stays on
    // so that nearer faces still hide them.
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    Outline_And_Mesh(view, *stage, order, false, "CULL", list);
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Transparent_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    // Transparent faces are tested against the depth buffer but do not write to it, so they do not
    // block what is blended behind or after them. Opaque bodies have to be drawn earlier to hide
    // them.
    list.Depth_Mask(false);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Blend);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    // Blending depends on drawing order. Within a body the two culling passes take care of it;
    // between bodies only `order` does, and PRE_Draw_Transparent passes the plain list order, not
    // one sorted by depth.
    For_Stage_Bodies(*stage, order, [&](const Stage_Body& b) {
        if (!Stage_Models_Face_Mode(b) || b.Transparency < 0 || !Stage_Models_Has_Faces(*b.Body)) return;
        const std::uint8_t* c = b.Entry->Color;
        // The far side first, the near side blended over it; culling ends on back faces.
        for (const bool front : {true, false}) {
            list.Cull_Face(front);
            list.Begin(Frame_Primitive::Triangles, true);
            list.Set_Color(c[0], c[1], c[2], c[3]);
            GL_Model_Faces_Transparent(view, *b.Body, 'S', list);
            list.End();
        }
    });
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Disable(Frame_Cap::Blend);
    list.Disable(Frame_Cap::Lighting);
    Outline_And_Mesh(view, *stage, order, true, "NONE", list);
    // Must be restored: with the mask off, later drawing would leave no depth, and in OpenGL even
    // clearing the depth buffer would have no effect.
    list.Depth_Mask(true);
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Colored_Edges_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    For_Stage_Bodies(*stage, order, [&](const Stage_Body& b) {
        // Transparency is not looked at for modes 4 and 5, so these edges are drawn whatever its
        // value.
        if (b.Mode != 5) return;
        const std::uint8_t* c = b.Entry->Color;
        list.Begin(Frame_Primitive::Lines);
        list.Set_Color(c[0], c[1], c[2]);
        GL_Model_Edge_Vertices_Colored(view, *b.Body, 'S', list);
        list.End();
    });
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Outline_Edges_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    For_Stage_Bodies(*stage, order, [&](const Stage_Body& b) {
        if (b.Mode != 4) return;
        const std::uint8_t* c = b.Entry->Color;
        list.Begin(Frame_Primitive::Lines);
        list.Set_Color(c[0], c[1], c[2]);
        GL_Model_Edge_Vertices(view, *b.Body, 'S', "NONE", list);
        list.End();
    });
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Stage_Box_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    double box[6];
    // The box has to start out empty, since the loop below can only widen it.
    Scene_Box_Clear(box);
    For_Stage_Bodies(*stage, order, [&box](const Stage_Body& b) {
        // A body without nodes is left out, as its range would describe nothing. Range holds the
        // minimum and maximum of x, then y, then z.
        if (b.Entry->Select == 0 || b.Mode < 0 || b.Body->V3.nXYZ < 1) return;
        const double* r = b.Body->Range;
        for (int j = 0; j < 3; ++j) {
            box[2 * j] = std::min(box[2 * j], r[2 * j]);
            box[2 * j + 1] = std::max(box[2 * j + 1], r[2 * j + 1]);
        }
    });
    // With no selected, visible body there is nothing to enclose, and the list is left untouched.
    if (Scene_Box_Is_Empty(box)) return;
    // One hundredth of the longest side goes on at both ends of each axis: 200 x 100 x 50 gets a
    // pad of 2 and becomes 204 x 104 x 54. A flat body thus still gets a box with some depth.
    const double pad = 0.01 * std::max({box[5] - box[4], box[3] - box[2], box[1] - box[0]});
    for (int j = 0; j < 3; ++j) box[2 * j] -= pad, box[2 * j + 1] += pad;
    // Corners 0-3 round the face at the lower y, 4-7 the same at the upper y.
    double q[8][3];
    // Indices into box: 0 and 1 are the x limits, 4 and 5 the z limits. Corner 6 takes row 2, so
    // it lies at the maximum of x, y and z.
    const int xz[4][2] = {{0, 4}, {1, 4}, {1, 5}, {0, 5}};
    for (int c = 0; c < 8; ++c) {
        const double p[3] = {box[xz[c % 4][0]], box[c < 4 ? 2 : 3], box[xz[c % 4][1]]};
        View_Transform_Point(view, p, q[c]);
    }
    list.Enable(Frame_Cap::Depth_Test);
    list.Begin(Frame_Primitive::Lines);
    list.Set_Color(PRE_BOX_GREY, PRE_BOX_GREY, PRE_BOX_GREY);
    auto line = [&list, &q](int a, int b) {
        list.Add_Vertex(q[a][0], q[a][1], q[a][2]);
        list.Add_Vertex(q[b][0], q[b][1], q[b][2]);
    };
    // The remainder closes the ring, joining corner 3 to corner 0. The three loops give 4 edges
    // each, 12 in all.
    for (int k = 0; k < 4; ++k) line(k, (k + 1) % 4);
    for (int k = 0; k < 4; ++k) line(4 + k, 4 + (k + 1) % 4);
    for (int k = 0; k < 4; ++k) line(k, 4 + k);
    list.End();
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Draw_Labels(std::int32_t window) { Stage_Models_Draw(window, PRE_Labels_Emit); }
void PRE_Draw_Opaque(std::int32_t window) { Stage_Models_Draw(window, PRE_Opaque_Emit); }
void PRE_Draw_Transparent(std::int32_t window) { Stage_Models_Draw(window, PRE_Transparent_Emit); }
void PRE_Draw_Colored_Edges(std::int32_t window) { Stage_Models_Draw(window, PRE_Colored_Edges_Emit); }
void PRE_Draw_Outline_Edges(std::int32_t window) { Stage_Models_Draw(window, PRE_Outline_Edges_Emit); }
void PRE_Draw_Stage_Box(std::int32_t window) { Stage_Models_Draw(window, PRE_Stage_Box_Emit); }
