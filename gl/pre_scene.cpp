/*
 * Works out one drawing order per paint and hands it to every stage pass and to the die arrows, so
 * labels, faces and edges agree on which body comes first. The order holds positions (from 1) in
 * the stage's model list, not bodies, so it is good only while that list stays unchanged.
 * PRE_Scene_Emit is the main path: order, stage passes, at most one tool overlay, arrows. The
 * overlay choice depends on the global tool states, while the emitters only append to the list
 * they are given. The PRE_Draw functions put single emitters, or the whole scene, into the current
 * context.
 */
#include "gl/pre_scene.h"

#include "gl/direction_arrow.h"
#include "gl/frame_draw.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/pre_tool_overlays.h"
#include "gl/scene_bodies.h"
#include "gl/scene_extents.h"
#include "gl/scene_pass.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::uint8_t YELLOW[3] = {255, 255, 0};

bool Project_2D() { return PRJ_Type_Is_2D(PRJ.Info.Type); }

} // namespace

// Sorts an index array instead of the pairs, then writes both arrays back by it, so a key cannot
// part from its position. A range reaching outside the arrays is clamped, and one with fewer than
// two elements is left as it is. Example: keys {5, 2, 9} with order {1, 2, 3} give the indices {1,
// 0, 2}, hence keys {2, 5, 9} and order {2, 1, 3}.
void PRE_Sort_Models_By_Key(std::vector<double>& keys, Stage_Order& order, std::int32_t first,
                            std::int32_t last) {
    const std::int32_t n = static_cast<std::int32_t>(std::min(keys.size(), order.size()));
    first = std::max(first, 1);
    last = std::min(last, n);
    if (last <= first) return;
    std::vector<std::size_t> idx(static_cast<std::size_t>(last - first + 1));
    std::iota(idx.begin(), idx.end(), static_cast<std::size_t>(first - 1));
    std::stable_sort(idx.begin(), idx.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // Gathered into copies first: writing straight into keys and order would overwrite values that
    // later indices still have to read.
    std::vector<double> k2;
    Stage_Order o2;
    for (const std::size_t i : idx) k2.push_back(keys[i]), o2.push_back(order[i]);
    std::copy(k2.begin(), k2.end(), keys.begin() + (first - 1));
    std::copy(o2.begin(), o2.end(), order.begin() + (first - 1));
}

Stage_Order PRE_Order_Models(std::int32_t window) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return {};
    Stage_Order order = PRE_List_Order(*stage);
    if (Project_2D()) return order;
    std::vector<double> keys(order.size(), 0.0);
    // The key is filed under i, the place in order, while the entry is looked up through order[i];
    // the sort relies on this pairing.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PRE_Stage_Model& e = stage->Models(order[i]);
        const Model* body = PRE_Body(e.Kind, e.Index);
        if (body == nullptr) continue;
        double box[6];
        // box is uninitialised at this point, so it has to be cleared before Model_View_Box works
        // on it.
        Scene_Box_Clear(box);
        Model_View_Box(window, *body, box);
        keys[i] = box[5];
    }
    PRE_Sort_Models_By_Key(keys, order, 1, static_cast<std::int32_t>(order.size()));
    return order;
}

PRE_Overlay PRE_Scene_Overlay(std::int32_t window) {
    if (SYMM_Dialog.Open == 1)
        return SYMM_Dialog.Window_ID == window ? PRE_Overlay::Symmetry_Planes : PRE_Overlay::None;
    if (Stroke_Pick.Open == 1)
        return Stroke_Pick.Window_ID == window ? PRE_Overlay::Stroke : PRE_Overlay::None;
    // From here on the window is not compared. The measuring and centering point emitters test
    // their own Window_ID, and the positioner's points show in every window.
    if (Tool.Measure_State.Open == 1) return PRE_Overlay::Measure;
    if (Tool.Centering_State.Open == 1) return PRE_Overlay::Centering;
    if (Tool.Positioner_State.Active == 1) return PRE_Overlay::Positioner;
    return PRE_Overlay::None;
}

void PRE_Symmetry_Planes_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    // Limited by the array's real size as well as by nSYMM, and a negative count becomes 0, so
    // both loops below stay inside PRE.SYMM.
    const int n = std::max(0, std::min(PRE.nSYMM, PRE.SYMM.Count()));
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    for (int k = 1; k <= n; ++k) {
        const Model& plane = PRE.SYMM(k);
        if (plane.T3.nFace <= 0 && plane.Q4.nFace <= 0) continue;
        list.Begin(Frame_Primitive::Triangles, true);
        list.Set_Color(YELLOW[0], YELLOW[1], YELLOW[2]);
        GL_Model_Faces(view, plane, 'S', "SAME", list);
        list.End();
    }
    // The edges are drawn in a second loop with lighting off, so they keep the plain yellow; a
    // separate loop also means lighting is switched once and not for each plane.
    list.Disable(Frame_Cap::Lighting);
    for (int k = 1; k <= n; ++k) {
        list.Begin(Frame_Primitive::Lines);
        list.Set_Color(YELLOW[0], YELLOW[1], YELLOW[2]);
        GL_Model_Edge_Vertices(view, PRE.SYMM(k), 'S', "NONE", list);
        list.End();
    }
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Stroke_Overlay_Emit(std::int32_t window, Frame_List& list) {
    if (Project_2D()) {
        PRE_Stroke_Outlines_2D_Emit(window, list);
        PRE_Stroke_Points_2D_Emit(window, list);
    } else {
        PRE_Stroke_Points_3D_Emit(window, list);
    }
}

void PRE_Die_Arrows_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const int n = std::min(stage->nMODL, stage->Models.Upper());
    for (const std::int32_t pos : order) {
        // The order comes from the caller, so each position is checked against the list before it
        // is used as an index.
        if (pos < 1 || pos > n) continue;
        const PRE_Stage_Model& e = stage->Models(pos);
        // Kinds 34 to 41 are the dies. Display_Word is not looked at, which is why hidden dies get
        // an arrow too.
        if (e.Kind < 34 || e.Kind > 41) continue;
        if (const Model* die = PRE_Body(e.Kind, e.Index)) GL_Direction_Arrow(window, *die, list);
    }
}

void PRE_Scene_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    // Computed once and passed on; a pass that worked out its own order would repeat the box
    // calculation for every body.
    const Stage_Order order = PRE_Order_Models(window);
    PRE_Labels_Emit(window, order, list);
    PRE_Opaque_Emit(window, order, list);
    PRE_Transparent_Emit(window, order, list);
    PRE_Colored_Edges_Emit(window, order, list);
    PRE_Outline_Edges_Emit(window, order, list);
    PRE_Stage_Box_Emit(window, order, list);
    switch (PRE_Scene_Overlay(window)) {
    case PRE_Overlay::Symmetry_Planes:
        PRE_Symmetry_Planes_Emit(window, list);
        break;
    case PRE_Overlay::Stroke:
        PRE_Stroke_Overlay_Emit(window, list);
        break;
    case PRE_Overlay::Measure:
        PRE_Measure_Points_Emit(window, list);
        break;
    case PRE_Overlay::Centering:
        PRE_Model_Frames_Emit(window, list);
        PRE_Centering_Points_Emit(window, list);
        break;
    case PRE_Overlay::Positioner:
        PRE_Model_Frames_Emit(window, list);
        PRE_Transform_Points_Emit(window, list);
        break;
    case PRE_Overlay::None:
        break;
    }
    PRE_Die_Arrows_Emit(window, order, list);
}

void PRE_Draw_Symmetry_Planes(std::int32_t window) { Scene_Draw_Pass(window, PRE_Symmetry_Planes_Emit); }
void PRE_Draw_Stroke_Overlay(std::int32_t window) { Scene_Draw_Pass(window, PRE_Stroke_Overlay_Emit); }
// Does not go through Scene_Draw_Pass like its neighbours, because the arrow emitter needs the
// order as an additional argument.
void PRE_Draw_Die_Arrows(std::int32_t window) {
    if (!Scene_Window_Valid(window)) return;
    Frame_List list;
    PRE_Die_Arrows_Emit(window, PRE_Order_Models(window), list);
    Frame_Draw(list);
}
void PRE_Draw_Scene(std::int32_t window) { Scene_Draw_Pass(window, PRE_Scene_Emit); }
