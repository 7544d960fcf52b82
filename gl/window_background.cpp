/*
 * Picks a background style for a window, records it as two triangles in a Frame_List and, in the
 * drawing entry, hands that list to Frame_Draw. Choosing and recording make no GL call here, so a
 * list can be built apart from drawing it. The vertices are viewport pixels, so the pixel
 * projection must be set before they are drawn.
 */
#include "gl/window_background.h"

#include "gl/frame_draw.h"
#include "gl/scene_bodies.h"
#include "model/records/tool_module.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"

#include <GL/gl.h>

namespace {

bool Window_Background_Graph_Or_Plot(std::int32_t kind) {
    return (kind >= 20 && kind <= 22) || (kind >= 30 && kind <= 32);
}

Background_Style Screen_Style() {
    return Tool.Background_Mode == 1 ? Background_Style::Flat : Background_Style::Shaded;
}

} // namespace

Background_Style View_Background_Style(std::int32_t window) {
    if (!Scene_Window_Valid(window)) return Background_Style::None;
    if (MDI.MDI_Table(window).Target != 1) return Screen_Style();
    const std::int32_t picture = File_Names.Background;
    if (picture == 1) return Screen_Style();
    if (picture == 2 || picture < 0) return Background_Style::Flat;
    return Background_Style::None;
}

void View_Background_Emit(std::int32_t window, Frame_List& list) {
    const Background_Style style = View_Background_Style(window);
    if (style == Background_Style::None) return;
    const Window_View& view = MDI.MDI_Table(window);
    const double x0 = view.Viewport[0], y0 = view.Viewport[1];
    const double x1 = view.Viewport[2], y1 = view.Viewport[3];
    // Elements 2 and 3 serve as the right and top edges, not as extents added to x0 and y0. The
    // negated test also turns away NaN.
    if (!(x1 > x0 && y1 > y0)) return;
    // The strip (x0, y0), (x1, y0), (x0, y1), (x1, y1) as its two triangles.
    const double corner[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    // Both triangles run counter-clockwise and share the diagonal from lower right to upper left.
    const int order[6] = {0, 1, 2, 1, 3, 2};

    if (style == Background_Style::Flat) {
        list.Shade_Model(false);
        list.Set_Color(Tool.Background_RGB[0], Tool.Background_RGB[1], Tool.Background_RGB[2]);
        list.Begin(Frame_Primitive::Triangles);
        for (int k : order) list.Add_Vertex(corner[k][0], corner[k][1], 0.0);
        list.End();
        return;
    }
    const std::uint8_t light = Window_Background_Graph_Or_Plot(view.Kind) ? 128 : 255;
    list.Disable(Frame_Cap::Blend);
    list.Disable(Frame_Cap::Lighting);
    list.Shade_Model(true);
    list.Begin(Frame_Primitive::Triangles);
    for (int k : order) {
        // Corner 0 occurs once in the order, so the gradient lies wholly in the first triangle;
        // the second has three black corners.
        const std::uint8_t c = k == 0 ? light : 0;
        list.Set_Color(c, c, c);
        list.Add_Vertex(corner[k][0], corner[k][1], 0.0);
    }
    list.End();
    // Blending and lighting stay off; only the shade model is put back.
    list.Shade_Model(false);
}

void View_Draw_Background(std::int32_t window) {
    Frame_List list;
    View_Background_Emit(window, list);
    // Returning here leaves the GL state untouched when there is nothing to draw.
    if (list.Items.empty()) return;
    glDisable(GL_DITHER);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_2D);
    Frame_Draw(list);
}
