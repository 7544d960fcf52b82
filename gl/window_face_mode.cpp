#include "gl/window_face_mode.h"

#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/scene_bodies.h"
#include "model/window_table.h"

#include <vector>

namespace {

const Model* Shown(std::int32_t window) {
    const Model* m = Window_Shown_Model(window, true);
    return m != nullptr && !Scene_Hidden(m->Display_Word) ? m : nullptr;
}

} // namespace

void Window_Set_Face_Mode(std::int32_t window, Frame_List& list) {
    const Model* m = Shown(window);
    if (m == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    const bool transparent = Model_Word_High(m->Display_Word) > 0;
    if (!transparent) list.Enable(Frame_Cap::Polygon_Offset_Fill);
    Model_Draw_Shade(window, *m, list);
    if (!transparent) list.Disable(Frame_Cap::Polygon_Offset_Fill);

    list.Enable(Frame_Cap::Depth_Test);
    list.Set_Color(Mesh_Line_Color[0], Mesh_Line_Color[1], Mesh_Line_Color[2]);
    const int first = list.Vertex_Count();
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices(view, *m, 'S', transparent || !Model_Is_Closed(*m) ? "NONE" : "CULL", list);
    list.End();
    const std::vector<double> ends(list.Vertex.begin() + 3 * first, list.Vertex.end());
    list.Begin(Frame_Primitive::Points);
    for (std::size_t i = 0; i + 2 < ends.size(); i += 3) list.Add_Vertex(ends[i], ends[i + 1], ends[i + 2]);
    list.End();
    list.Disable(Frame_Cap::Depth_Test);
}

void Window_Model_Draw_Edges(std::int32_t window, Frame_List& list) {
    const Model* m = Shown(window);
    if (m == nullptr) return;
    list.Set_Color(m->Color[0], m->Color[1], m->Color[2]);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Outline_Vertices(MDI.MDI_Table(window), *m, 'S', "NONE", list);
    list.End();
}
