#include "gl/window_face_mode.h"

#include "gl/facing_flags.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/scene_bodies.h"
#include "model/shell/window_table.h"

#include <vector>

namespace {

// The body the window shows when the window is of the given kind.
const Model* Shown_Of_Kind(std::int32_t window, std::int32_t kind) {
    if (!Scene_Window_Valid(window) || MDI.MDI_Table(window).Kind != kind) return nullptr;
    return Window_Shown_Model(window, true);
}

bool Hidden(const Model& m) { return Scene_Hidden(m.Display_Word); }

} // namespace

void Window_Draw_Model(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Hidden(model)) return;
    const Model& m = model;
    const Window_View& view = MDI.MDI_Table(window);
    const bool transparent = Model_Word_High(m.Display_Word) > 0;
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    Model_Draw_Shade(window, m, list);
    list.Disable(Frame_Cap::Polygon_Offset_Fill);

    list.Enable(Frame_Cap::Depth_Test);
    // A body seen through writes no depth for its nodes and edges either.
    if (transparent) list.Depth_Mask(false);
    list.Set_Color(Mesh_Line_Color[0], Mesh_Line_Color[1], Mesh_Line_Color[2]);
    const int first = list.Vertex_Count();
    const bool cull = !transparent && Model_Is_Closed(m);
    // The ends are read back below as points: they are written now, not when the draw reaches them;
    // except where the frame works out the facing flags that choose them, as the faces are drawn:
    // then the points are copied from them once they are written.
    const bool late = list.Late_Fills_Allowed();
    const std::shared_ptr<Facing_Job> job = cull && late ? Facing_Job_Of(m) : nullptr;
    const bool rooms = job && job->Spread_In_Draw();
    const auto before = list.Last_Late_Fill();
    list.Allow_Late_Fills(rooms);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices(view, m, 'S', cull ? "CULL" : "NONE", list);
    list.End();
    list.Allow_Late_Fills(late);
    // With late fills allowed, the edges' only fill is their room (every other vertex is written).
    const auto edges = list.Last_Late_Fill();
    if (edges != before) {
        list.Begin(Frame_Primitive::Points);
        const int at = list.Grow_Vertices(edges->Piece_Begin(1) - edges->Piece_Begin(0));
        if (at >= 0) list.Add_Late_Fill(std::make_shared<Frame_Copy_Fill>(edges, at));
        list.End();
    } else {
        const std::vector<float> ends(list.Vertex.begin() + 3 * first, list.Vertex.end());
        list.Begin(Frame_Primitive::Points);
        for (std::size_t i = 0; i + 2 < ends.size(); i += 3)
            list.Add_Vertex(ends[i], ends[i + 1], ends[i + 2]);
        list.End();
    }
    if (transparent) list.Depth_Mask(true);
    list.Disable(Frame_Cap::Depth_Test);
}

void Window_Draw_PRJ_Model(std::int32_t window, Frame_List& list) {
    if (const Model* m = Shown_Of_Kind(window, MDI_KIND_PROJECT)) Window_Draw_Model(window, *m, list);
}

void Window_Draw_WSP_Model(std::int32_t window, Frame_List& list) {
    if (const Model* m = Shown_Of_Kind(window, MDI_KIND_WORKSPACE)) Window_Draw_Model(window, *m, list);
}

void Window_Set_Face_Mode(std::int32_t window, Frame_List& list) {
    Window_Draw_PRJ_Model(window, list);
    Window_Draw_WSP_Model(window, list);
}

void Window_Edges_Model(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Hidden(model)) return;
    list.Set_Color(model.Color[0], model.Color[1], model.Color[2]);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices_Colored(MDI.MDI_Table(window), model, 'S', list);
    list.End();
}

void Window_Edges_PRJ_Model(std::int32_t window, Frame_List& list) {
    if (const Model* m = Shown_Of_Kind(window, MDI_KIND_PROJECT)) Window_Edges_Model(window, *m, list);
}

void Window_Edges_WSP_Model(std::int32_t window, Frame_List& list) {
    if (const Model* m = Shown_Of_Kind(window, MDI_KIND_WORKSPACE)) Window_Edges_Model(window, *m, list);
}

void Window_Model_Draw_Edges(std::int32_t window, Frame_List& list) {
    Window_Edges_PRJ_Model(window, list);
    Window_Edges_WSP_Model(window, list);
}
