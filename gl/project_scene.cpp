/*
 * Builds the picture of a project or workspace window as a list of drawing commands. Two constant
 * tables of function pointers hold what differs between the two kinds, so one emitter and one
 * measuring routine serve both, and the public PRJ_ and WSP_ entry points pass in their table. The
 * emitter finds the body, picks a drawing routine from its display word and then lays the tool
 * displays over it. Its input is the shared state in MDI, PRJ, WSP, Tool and Measure, which this
 * code reads without writing. The draw routines emit into a fresh list and render it before they
 * return.
 */
#include "gl/project_scene.h"

#include "gl/bitmap_font.h"
#include "gl/direction_arrow.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/marked_edges.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/rotation_axis.h"
#include "gl/scene_bodies.h"
#include "gl/window_face_mode.h"
#include "model/dxf/autoedit_state.h"
#include "model/records/measure_tool.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

namespace {

// What tells the two scenes apart.
struct Scene_Data {
    std::int32_t Kind;                                         // window kind drawn
    Model* (*Body)(std::int32_t sub_kind, std::int32_t index); // shown body, nullptr when none
    std::int32_t (*Analysis_Type)();                           // analysis-kind word
    Model* (*Measure_Body)(std::int32_t code);
    void (*Axis_Tool)(std::int32_t window, Frame_List& list);
    void (*Own_Axis)(std::int32_t window, Frame_List& list);
};

Model* PRJ_Shown(std::int32_t sub_kind, std::int32_t index) { return PRJ_Body(sub_kind, index); }

// The sub-kind only admits the window. Unlike in the project, the four sub-kinds share one array,
// so the index alone picks the model.
Model* WSP_Shown(std::int32_t sub_kind, std::int32_t index) {
    if (sub_kind < 30 || sub_kind > 33) return nullptr;
    return Scene_Body_At(WSP.Model, WSP.nModel, index);
}

std::int32_t PRJ_Analysis_Type() { return PRJ.Info.Type; }
std::int32_t WSP_Analysis_Type() { return WSP.Info.Type; }

// The entries are positional and must follow the field order of Scene_Data. The last two have the
// same signature, so swapping them would still compile.
const Scene_Data PRJ_SCENE{MDI_KIND_PROJECT,  &PRJ_Shown,          &PRJ_Analysis_Type,
                           &PRJ_Measure_Body, &PRJ_Draw_Axis_Tool, &PRJ_Draw_Die_Arrows};
const Scene_Data WSP_SCENE{MDI_KIND_WORKSPACE, &WSP_Shown,          &WSP_Analysis_Type,
                           &WSP_Measure_Body,  &WSP_Draw_Axis_Tool, &WSP_Draw_Model_Arrows};

// The body the window shows, when the window is of the scene's kind.
Model* Shown_Body(const Scene_Data& data, std::int32_t window) {
    if (!Scene_Window_Valid(window)) return nullptr;
    const Window_View& view = MDI.MDI_Table(window);
    // Sub-kinds 30 to 33 name bodies in both scenes. Without this test a workspace window passed
    // to the project scene would show the project workpiece of the same index.
    if (view.Kind != data.Kind) return nullptr;
    return data.Body(view.Sub_Kind, view.Index);
}

// Model code of a pick, low half, and whether the pick is set.
std::int16_t Code_Low(std::int32_t code) { return Model_Word_Low(code); }

// Code 1002 with node 5 is set. Code 65537 is not, since its low half is 1 but its high half is 1
// too.
bool Pick_Set(std::int32_t code, std::int32_t node) {
    return Code_Low(code) != 0 && Model_Word_High(code) == 0 && node != 0;
}

// Node `node` (from 1) of the body, or nullptr when the body holds no such node.
const double* Node_Of(const Model& body, std::int32_t node) {
    // Coordinates lie flat, three to a node and counted from 1, so node 4 takes elements 10 to 12.
    // The array size is tested beside the node count so that a count ahead of the array cannot
    // lead past its end.
    if (node < 1 || node > body.V3.nXYZ || 3 * node > body.V3.XYZ.Count()) return nullptr;
    return body.V3.XYZ.At(3 * node - 2);
}

void Draw_Measure_Points(const Scene_Data& data, std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    const std::int32_t codes[2] = {Measure.P1_Code, Measure.P2_Code};
    const std::int32_t nodes[2] = {Measure.P1_Node, Measure.P2_Node};
    bool set[2];
    // An entry stays unwritten while its pick is unset, so set[i] must be tested before at[i] is
    // read.
    double at[2][3];
    // Both picks are resolved before the first command enters the list, so a stale second pick
    // leaves nothing half drawn.
    for (int i = 0; i < 2; ++i) {
        set[i] = Pick_Set(codes[i], nodes[i]);
        if (!set[i]) continue;
        const Model* body = data.Measure_Body(codes[i]);
        const double* p = body != nullptr ? Node_Of(*body, nodes[i]) : nullptr;
        // A pick of a body or node that no longer exists: no measuring display at all.
        if (p == nullptr) return;
        View_Transform_Point(view, p, at[i]);
    }
    if (!set[0] && !set[1]) return;

    const std::uint8_t g = Tool_Contrast_Grey(view);
    const std::uint8_t grey[3] = {g, g, g};
    const double r = 1.5 * Symbol_Size;
    Measure_Markers_Emit(view, at, set, list);
    const bool picture = view.Target == 1;
    const double f = picture ? Font_Offscreen.Scale : GL_Line_Width;
    // The cast cuts the fraction off: a factor of 1.5 gives 19.5 and so a height of 19 pixels.
    const int height = static_cast<int>(13.0 * f);
    list.Select_Font(picture ? Frame_Font::Print : Frame_Font::Screen, height);
    const char* labels[2] = {"P1", "P2"};
    for (int i = 0; i < 2; ++i) {
        if (!set[i]) continue;
        // The label is shifted on a copy, so the marker stays on the picked node when the text has
        // to move inward.
        double q[3] = {at[i][0] + 2.0 * r, at[i][1], at[i][2] + 2.0 * r};
        Label_Inside_View(view, height, labels[i], q);
        list.Text(labels[i], q, grey);
    }
}

void Scene_Emit(const Scene_Data& data, std::int32_t window, Frame_List& list) {
    const Model* body = Shown_Body(data, window);
    if (body == nullptr || Scene_Hidden(body->Display_Word)) return;

    const std::int16_t analysis = Model_Word_Low(data.Analysis_Type());
    // Analysis 2 and -2 are treated alike. The test follows the body lookup, so a window with a
    // hidden body or none gets no overlay either.
    if ((analysis == 2 || analysis == -2) && AutoEdit_State.Open == 1 && AutoEdit_State.Doc == window) {
        Profile_Overlay_Draw(window, list);
        return;
    }

    // Negative modes have already returned as hidden, so the default receives zero or a positive
    // mode that has no case here.
    switch (Model_Word_Low(body->Display_Word)) {
    case MODEL_SHOW_FACES_EDGES:
        Window_Set_Face_Mode(window, list);
        break;
    case MODEL_SHOW_FACES_VALUE_EDGES:
        Window_Model_Draw_Shade_Mesh(window, list);
        break;
    case MODEL_SHOW_EDGES:
        View_Draw_Model_Edges(window, list);
        break;
    case MODEL_SHOW_VALUE_EDGES:
        Window_Model_Draw_Edges(window, list);
        break;
    default:
        Window_Model_Draw_Shade(window, list);
        break;
    }

    if (Tool.Measure_State.Open == 1 && Measure.Count != 0 && Measure.Window_ID == window)
        Draw_Measure_Points(data, window, list);

    const Tool_Axis& axis = Tool.Axis_State;
    // A tool that is open for another window does not suppress the stored axis in this one.
    if (axis.Open == 1 && axis.MDI_ID == window)
        data.Axis_Tool(window, list);
    else
        data.Own_Axis(window, list);

    Window_Model_Draw_Marked_Edges(window, list);
}

} // namespace

void Label_Inside_View(const Window_View& view, int height, std::string_view text, double at[3]) {
    const double* b = view.View_Box; // xmin, ymin, xmax, ymax, zmin, zmax
    const double w = view.Viewport[2], h = view.Viewport[3];
    // The comparisons are negated as a group so that a NaN limit also leaves the label alone.
    // Passing them also rules out a division by zero below.
    if (!(b[2] > b[0] && b[3] > b[1] && w > 0 && h > 0)) return;
    // A box 200 units wide over 400 pixels gives 0.5 units per pixel.
    const double ux = (b[2] - b[0]) / w, uy = (b[3] - b[1]) / h; // view units per pixel
    const double width = Bitmap_Font_Layout_Width(height, text);
    constexpr double margin = 2; // pixels
    // A box wholly below z = 0 is seen from below, its x mirrored on the screen.
    const bool below = b[4] < 0 && b[5] < 0;
    // The label's own width comes off the right limit. With x from 0 to 200, 0.5 units per pixel
    // and a text of 60 pixels, x may run from 1 to 169. For a text wider than the view, std::max
    // folds the range onto its low end, because std::clamp needs low <= high.
    const double low_x = b[0] + margin * ux, high_x = std::max(low_x, b[2] - (width + margin) * ux);
    const double low_y = b[1] + margin * uy, high_y = std::max(low_y, b[3] - (height + margin) * uy);
    // For a mirrored view x is negated, clamped and negated back: with limits 1 and 169, a stored
    // -190 becomes 190, then 169, and ends as -169.
    const double x = std::clamp(below ? -at[0] : at[0], low_x, high_x);
    at[0] = below ? -x : x;
    at[1] = std::clamp(at[1], low_y, high_y);
}

Model* PRJ_Measure_Body(std::int32_t code) {
    // Widening to 32 bits first keeps the negation below in range even for -32768.
    const std::int32_t c = Code_Low(code);
    // This test must come first, since codes above 1000 would also pass the next one. Code 1000
    // itself still means upper die 1000.
    if (c > 1000) return Scene_Body_At(PRJ.WPCS, PRJ.nWPCS, c - 1000);
    if (c >= 1) return Scene_Body_At(PRJ.UDIE, PRJ.nUDIE, c);
    if (c < 0) return Scene_Body_At(PRJ.LDIE, PRJ.nLDIE, -c);
    return nullptr;
}

Model* WSP_Measure_Body(std::int32_t code) {
    const std::int32_t c = Code_Low(code);
    // Codes 1003, 3 and -3 all lead to model 3 here.
    const std::int32_t k = c > 1000 ? c - 1000 : c >= 1 ? c : -c;
    return k == 0 ? nullptr : Scene_Body_At(WSP.Model, WSP.nModel, k);
}

void Measure_Markers_Emit(const Window_View& view, const double at[2][3], const bool set[2],
                          Frame_List& list) {
    const std::uint8_t g = Tool_Contrast_Grey(view);
    // Lighting is on for the spheres alone. It goes off again before the line, so emitters that
    // follow find it disabled.
    list.Enable(Frame_Cap::Lighting);
    list.Set_Color(g, g, g);
    for (int i = 0; i < 2; ++i)
        if (set[i]) GL_Sphere_At(at[i], 1.5 * Symbol_Size, list);
    list.Disable(Frame_Cap::Lighting);
    if (set[0] && set[1]) {
        list.Begin(Frame_Primitive::Lines);
        list.Add_Vertex(at[0][0], at[0][1], at[0][2]);
        list.Add_Vertex(at[1][0], at[1][1], at[1][2]);
        list.End();
    }
}

void PRJ_Scene_Emit(std::int32_t window, Frame_List& list) { Scene_Emit(PRJ_SCENE, window, list); }

void WSP_Scene_Emit(std::int32_t window, Frame_List& list) { Scene_Emit(WSP_SCENE, window, list); }

void PRJ_Draw_Measure_Points(std::int32_t window, Frame_List& list) {
    Draw_Measure_Points(PRJ_SCENE, window, list);
}

void WSP_Draw_Measure_Points(std::int32_t window, Frame_List& list) {
    Draw_Measure_Points(WSP_SCENE, window, list);
}

void PRJ_Draw_Die_Arrows(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    // PRJ_Body also resolves 30 to 33, so it is this range test that keeps workpieces from getting
    // an arrow.
    if (view.Sub_Kind < 34 || view.Sub_Kind > 41) return;
    if (const Model* die = PRJ_Body(view.Sub_Kind, view.Index)) GL_Direction_Arrow(window, *die, list);
}

void WSP_Draw_Model_Arrows(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    // WSP_Shown does the sub-kind test itself. The window kind is not tested here; within the
    // scene Shown_Body has already done so.
    if (const Model* body = WSP_Shown(view.Sub_Kind, view.Index)) GL_Direction_Arrow(window, *body, list);
}

void PRJ_Draw_Scene(std::int32_t window) {
    Frame_List list;
    // Drawn right away: the faces of large bodies are written while the renderer draws.
    list.Allow_Late_Fills(true);
    PRJ_Scene_Emit(window, list);
    Frame_Draw(list);
}

void WSP_Draw_Scene(std::int32_t window) {
    Frame_List list;
    // Drawn right away: the faces of large bodies are written while the renderer draws.
    list.Allow_Late_Fills(true);
    WSP_Scene_Emit(window, list);
    Frame_Draw(list);
}
