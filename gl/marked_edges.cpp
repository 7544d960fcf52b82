/*
 * Turns the edge kinds stored in a body's E2 table into coloured lines and cones in a frame list.
 * The window form looks up the shown body and passes it to the model form, which sets the drawing
 * state and runs a line pass, then a cone pass. Both passes walk the edges through one shared
 * filter but cull separately, so an edge can keep its cone and lose its line, or the reverse.
 * Points are view-transformed here, before they enter the list.
 */
#include "gl/marked_edges.h"

#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>

namespace {

constexpr double CONE_LENGTH = 7.0; // cone length in Symbol_Size
constexpr double CONE_RADIUS = 0.3; // base radius per cone length
constexpr std::uint8_t LINE_RGB[3] = {255, 200, 200};

// The bounds leave out 9000 itself: 9001 to 9998 and everything from 10000 up count as marked.
bool Marked(std::int32_t kind) { return kind > 9000 && kind != 9999; }

// Calls f(kind, first node, second node) for every marked edge with both ends among the nodes; an edge
// naming a node outside the body is skipped.
template <class F> void For_Marked_Edges(const Model& model, F f) {
    const Model_E2& e = model.E2;
    // The smallest count wins, so the loop stays inside both arrays: nEdge 10 with 10 types but 14
    // node entries gives 7 edges. A negative count becomes 0.
    const int n = std::max(0, std::min({e.nEdge, e.Type.Count(), e.Edge.Count() / 2}));
    const int nv = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    for (int i = 1; i <= n; ++i) {
        const std::int32_t kind = e.Type(i);
        if (!Marked(kind)) continue;
        // Numbering starts at 1: edge 3 has its nodes at entries 5 and 6, and node 4 has its
        // coordinates from entry 10.
        const std::int32_t a = e.Edge(2 * i - 1), b = e.Edge(2 * i);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        f(kind, model.V3.XYZ.At(3 * a - 2), model.V3.XYZ.At(3 * b - 2));
    }
}

} // namespace

void Defect_Color(std::int32_t kind, std::uint8_t rgb[3]) {
    switch (kind) {
    case 9001:
        rgb[0] = 255, rgb[1] = 0, rgb[2] = 0;
        return;
    case 9002:
        rgb[0] = 0, rgb[1] = 64, rgb[2] = 0;
        return;
    case 9003:
        rgb[0] = 0, rgb[1] = 128, rgb[2] = 255;
        return;
    default:
        rgb[0] = rgb[1] = rgb[2] = 255;
        return;
    }
}

void GL_Model_Edges_One_Color(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if ((option != 'M' && option != 'S') || !GL_Model_In_View(view, model)) return;
    For_Marked_Edges(model, [&](std::int32_t kind, const double* a, const double* b) {
        double p[3], q[3];
        View_Transform_Point(view, a, p);
        View_Transform_Point(view, b, q);
        // Leaving before either vertex is added keeps the vertices in pairs, which the caller's
        // line block relies on.
        if (!View_Points_In_Box(view, {p, q})) return;
        if (option == 'M') {
            std::uint8_t rgb[3];
            Defect_Color(kind, rgb);
            list.Set_Color(rgb[0], rgb[1], rgb[2]);
        }
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
    });
}

void GL_Model_Edge_Arrows(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if ((option != 'M' && option != 'S') || !GL_Model_In_View(view, model)) return;
    const double length = CONE_LENGTH * Symbol_Size;
    const double radius = CONE_RADIUS * length;
    // The view z of the body's +y direction (0, 1, 0, 0): the cones stand on the viewer's side.
    const double side = view.View_Matrix[9] > 0 ? 1.0 : -1.0;
    For_Marked_Edges(model, [&](std::int32_t kind, const double* a, const double* b) {
        double mid[3];
        Vec_Mid_R8(a, b, mid, 3);
        // The offset is added in body coordinates, before the transform, so the cone turns with
        // the body. Midpoint (1, 2, 3), length 14 and side -1 give (1, -12, 3).
        const double from[3] = {mid[0], mid[1] + side * length, mid[2]};
        double tip[3], base[3];
        View_Transform_Point(view, mid, tip);
        View_Transform_Point(view, from, base);
        if (!View_Points_In_Box(view, {base, tip})) return;
        std::uint8_t rgb[3];
        Defect_Color(kind, rgb);
        list.Set_Color(rgb[0], rgb[1], rgb[2]);
        GL_Cone_Glyph(base, tip, radius, 0.0, list);
    });
}

void Model_Draw_Marked_Edges(std::int32_t window, const Model& model, Frame_List& list) {
    if (model.nMulti == 0 && model.nNull == 0 && model.nOpen == 0) return;
    // The window number must pass this check before it indexes the window table.
    if (!Scene_Window_Valid(window) || Model_Word_Low(model.Display_Word) < 0) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Set_Color(LINE_RGB[0], LINE_RGB[1], LINE_RGB[2]);
    list.Enable(Frame_Cap::Depth_Test);
    // Width and depth test are set ahead of the block because OpenGL accepts no such changes
    // between Begin and End.
    list.Line_Width(3.0f * GL_Line_Width);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edges_One_Color(view, model, 'M', list);
    list.End();
    list.Line_Width(GL_Line_Width);
    list.Disable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Set_Color(LINE_RGB[0], LINE_RGB[1], LINE_RGB[2]);
    GL_Model_Edge_Arrows(view, model, 'S', list);
    // Depth test and lighting are both off on return, whatever they were before the call.
    list.Disable(Frame_Cap::Lighting);
}

void Window_Model_Draw_Marked_Edges(std::int32_t window, Frame_List& list) {
    if (const Model* model = Window_Shown_Model(window, false)) Model_Draw_Marked_Edges(window, *model, list);
}
