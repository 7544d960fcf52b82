/*
 * Turns the state of the picking tools into markers, body frames and point loops over the stage.
 * The point emitters collect view positions in a Marker_Points value, and the Marker_ helpers draw
 * spheres, lines and labels from it, so all tools look alike. Positioner and centering points
 * carry a stored world position, whereas measuring and stroke picks name a body and a node that
 * are looked up again at each paint. A pick that has gone stale is therefore handled here:
 * measuring drops its whole overlay, and stroke control clears the pick in the shared record.
 */
#include "gl/pre_tool_overlays.h"

#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/model_frame.h"
#include "gl/project_scene.h"
#include "gl/rotation_axis.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "gl/stage_models.h"
#include "model/records/measure_tool.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/display_state.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Up to three picked points as the marker set draws them.
struct Marker_Points {
    double At[3][3] = {}; // view positions
    bool Shown[3] = {};   // drawn
    const char* Label[3] = {"P1", "P2", "P3"};
    int Count = 2;     // 2 or 3 points; 3 also joins P2-P3 and P3-P1
    bool Lines = true; // false: no lines at all
};

double Marker_Radius() { return 1.5 * Symbol_Size; }

// The height is cut to a whole number: a scale of 1.5 gives 19.5, hence 19. Marker_Labels computes
// the same height for its edge test, so the two formulas must change together.
void Pre_Tool_Overlays_Select_Label_Font(const Window_View& view, Frame_List& list) {
    const bool print = view.Target == 1;
    const double scale = print ? Font_Offscreen.Scale : GL_Line_Width;
    list.Select_Font(print ? Frame_Font::Print : Frame_Font::Screen,
                     static_cast<int>(std::trunc(13.0 * scale)));
}

// Adds a segment only when both ends are shown. A hidden point still has its initial position (0,
// 0, 0), and a line to it would run to the origin. Must be called between Begin and End of a line
// list.
void Line_If(const Marker_Points& p, int a, int b, Frame_List& list) {
    if (!p.Shown[a] || !p.Shown[b]) return;
    list.Add_Vertex(p.At[a][0], p.At[a][1], p.At[a][2]);
    list.Add_Vertex(p.At[b][0], p.At[b][1], p.At[b][2]);
}

void Marker_Lines(const Marker_Points& p, Frame_List& list) {
    if (!p.Lines) return;
    list.Begin(Frame_Primitive::Lines);
    Line_If(p, 0, 1, list);
    // Three points close a triangle; if P2 is hidden, only the line P3-P1 is left.
    if (p.Count == 3) {
        Line_If(p, 1, 2, list);
        Line_If(p, 2, 0, list);
    }
    list.End();
}

// Each label beside its point, moved inside the view where the point lies at its edge.
void Marker_Labels(const Window_View& view, const Marker_Points& p, Frame_List& list) {
    const double r = Marker_Radius();
    Pre_Tool_Overlays_Select_Label_Font(view, list);
    const bool print = view.Target == 1;
    const int height = static_cast<int>(std::trunc(13.0 * (print ? Font_Offscreen.Scale : GL_Line_Width)));
    for (int i = 0; i < p.Count; ++i) {
        if (!p.Shown[i]) continue;
        // The sphere has radius r, so 2r in x leaves a gap of one radius before the text, and 2r
        // in z brings the label in front of the sphere. The array is a copy, so moving the label
        // inside the view does not move the marker.
        double at[3] = {p.At[i][0] + 2 * r, p.At[i][1], p.At[i][2] + 2 * r};
        Label_Inside_View(view, height, p.Label[i], at);
        // The text takes the colour current in the list, so the caller has to set the grey before
        // the labels are emitted.
        list.Text(p.Label[i], at, list.Current_Color());
    }
}

void Marker_Spheres(const Marker_Points& p, Frame_List& list) {
    for (int i = 0; i < p.Count; ++i)
        if (p.Shown[i]) GL_Sphere_At(p.At[i], Marker_Radius(), list);
}

// The marker set: spheres (lit), lines, labels, all in the contrast grey.
void Marker_Set(const Window_View& view, const Marker_Points& p, Frame_List& list) {
    const std::uint8_t g = Tool_Contrast_Grey(view);
    list.Set_Color(g, g, g);
    list.Enable(Frame_Cap::Lighting);
    Marker_Spheres(p, list);
    list.Disable(Frame_Cap::Lighting);
    Marker_Lines(p, list);
    Marker_Labels(view, p, list);
}

// Nodes count from 1, so node 0 means no pick, and code 0 likewise. Both numbers must be set.
bool Point_Set(std::int32_t code, std::int32_t node) { return code != 0 && node != 0; }

// Points of the positioner or the centering tool from their stored positions; false when none is set.
bool Stored_Points(const Window_View& view, const Tool_Pick_Point (&from)[3], Marker_Points& p) {
    bool any = false;
    // Stays 3 even when fewer points are set; the drawing helpers skip the hidden ones.
    p.Count = 3;
    for (int i = 0; i < 3; ++i) {
        p.Shown[i] = Point_Set(from[i].Code, from[i].Node);
        if (p.Shown[i]) View_Transform_Point(view, from[i].XYZ, p.At[i]);
        any = any || p.Shown[i];
    }
    return any;
}

// The body a model code names (workpiece above 1000, upper die 1 to 1000, lower die 0 and below), or
// nullptr when there is none.
const Model* Coded_Body(std::int32_t code) {
    // The last line negates the code, and -INT_MIN overflows an int32.
    if (code == INT_MIN) return nullptr;
    // Code 1003 gives workpiece 3, code 7 upper die 7 and code -2 lower die 2.
    if (code > 1000) return Scene_Body_At(PRE.WPCS, PRE.nWPCS, code - 1000);
    if (code >= 1) return Scene_Body_At(PRE.UDIE, PRE.nUDIE, code);
    return Scene_Body_At(PRE.LDIE, PRE.nLDIE, -code);
}

// The smaller of the stored count and what the array really holds, never below 0: with nXYZ 4 but
// only 10 coordinates, the result is 3. A node number within this limit keeps Node_At inside the
// array.
int Nodes_3D(const Model& m) { return std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3)); }
// The same limit for the point list, where each point takes MODEL_LINE_VAL_STRIDE values and
// Node_At reads the first two.
int Nodes_2D(const Model& m) {
    return std::max(0, std::min(m.Line.nLine, m.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE));
}

// Node k (from 1) of the 3-D node list or, flat, of the point list at z = 0; world coordinates.
void Node_At(const Model& m, int k, bool flat, double p[3]) {
    if (flat) {
        // k is not checked here; callers compare it with Nodes_2D or Nodes_3D first.
        const double* v = m.Line.Line_Val.Data() + MODEL_LINE_VAL_STRIDE * (k - 1);
        p[0] = v[0], p[1] = v[1], p[2] = 0.0;
    } else {
        // Node 3 starts at offset 6 and takes the values 6, 7 and 8.
        const double* v = m.V3.XYZ.Data() + 3 * (k - 1);
        p[0] = v[0], p[1] = v[1], p[2] = v[2];
    }
}

// Shared by the 2-D and 3-D forms, with flat choosing the node source. Besides drawing, it writes
// to Stroke_Pick, hence the pointers to non-const picks. It repeats the steps of Marker_Set, with
// the picks resolved along the way and the depth test on around them.
void Stroke_Points(std::int32_t window, bool flat, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    Tool_Pick_Node* picks[2] = {&Stroke_Pick.P1, &Stroke_Pick.P2};
    // With neither point picked it returns before any state goes into the list.
    if (!Point_Set(picks[0]->Code, picks[0]->Node) && !Point_Set(picks[1]->Code, picks[1]->Node)) return;
    const Window_View& view = MDI.MDI_Table(window);
    Marker_Points p;
    list.Enable(Frame_Cap::Depth_Test);
    const std::uint8_t g = Tool_Contrast_Grey(view);
    list.Set_Color(g, g, g);
    list.Enable(Frame_Cap::Lighting);
    for (int i = 0; i < 2; ++i) {
        Tool_Pick_Node& pick = *picks[i];
        if (!Point_Set(pick.Code, pick.Node)) continue;
        const Model* body = Coded_Body(pick.Code);
        // A missing body counts as 0 nodes, so every node number fails the next test and the null
        // pointer is never dereferenced.
        const int nodes = body == nullptr ? 0 : (flat ? Nodes_2D(*body) : Nodes_3D(*body));
        if (pick.Node < 1 || pick.Node > nodes) {
            // The node no longer exists: the dialog sees the point as not picked.
            pick.Code = 0;
            pick.Node = 0;
            // Shown[i] stays false, so the other point is still drawn, but without a joining line.
            continue;
        }
        double w[3];
        Node_At(*body, pick.Node, flat, w);
        View_Transform_Point(view, w, p.At[i]);
        p.Shown[i] = true;
    }
    Marker_Spheres(p, list);
    list.Disable(Frame_Cap::Lighting);
    Marker_Lines(p, list);
    Marker_Labels(view, p, list);
    list.Disable(Frame_Cap::Depth_Test);
}

} // namespace

void PRE_Model_Frames_Emit(std::int32_t window, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    const int n = std::min(stage->nMODL, stage->Models.Upper());
    // Runs one filter for both rounds below, so the arrow heads belong to exactly the bodies whose
    // axes were drawn.
    auto each = [&](auto visit) {
        for (int i = 1; i <= n; ++i) {
            const PRE_Stage_Model& e = stage->Models(i);
            if (e.Select == 0 || Scene_Hidden(e.Display_Word)) continue;
            if (const Model* body = PRE_Body(e.Kind, e.Index)) visit(*body);
        }
    };
    const std::uint8_t g = Tool_Contrast_Grey(view);
    list.Enable(Frame_Cap::Depth_Test);
    list.Line_Width(2.0f * GL_Line_Width);
    list.Set_Color(g, g, g);
    Pre_Tool_Overlays_Select_Label_Font(view, list);
    each([&](const Model& body) {
        GL_Frame_Axes(view, body, list);
        GL_Frame_Axis_Labels(view, body, list);
    });
    // The arrow heads get their own round because they are lit and the axes and labels are not;
    // lighting and line width are then switched once and not per body.
    list.Line_Width(GL_Line_Width);
    list.Enable(Frame_Cap::Lighting);
    each([&](const Model& body) { GL_Frame_Axis_Arrows(view, body, list); });
    list.Disable(Frame_Cap::Lighting);
    // PRE_Scene_Emit draws the centering or positioner points right after the frames, and
    // Marker_Set does not touch the depth test. Leaving it off here is what lets those markers
    // show over the models.
    list.Disable(Frame_Cap::Depth_Test);
}

void PRE_Transform_Points_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Model_Word_Low(Transform_Pick.Word) == 0) return;
    const Window_View& view = MDI.MDI_Table(window);
    Marker_Points p;
    if (!Stored_Points(view, Transform_Pick.P, p)) return;
    Marker_Set(view, p, list);
}

void PRE_Centering_Points_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Centering_Pick.Window_ID != window) return;
    const Window_View& view = MDI.MDI_Table(window);
    Marker_Points p;
    // Mode 1 is handled before the test of Count, so the centre is shown whatever Count holds.
    if (Centering_Pick.Mode == 1) {
        const Tool_Pick_Point& c = Centering_Pick.P[0];
        if (!Point_Set(c.Code, c.Node)) return;
        View_Transform_Point(view, c.XYZ, p.At[0]);
        p.Shown[0] = true;
        // With Count 1 the loops stop after the first point, which is the one relabelled "C".
        p.Count = 1;
        p.Label[0] = "C";
        p.Lines = false;
        Marker_Set(view, p, list);
        return;
    }
    if (Centering_Pick.Count == 0) return;
    if (!Stored_Points(view, Centering_Pick.P, p)) return;
    Marker_Set(view, p, list);
}

void PRE_Measure_Points_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Measure.Count == 0 || Measure.Window_ID != window) return;
    const Window_View& view = MDI.MDI_Table(window);
    const std::int32_t codes[2] = {Measure.P1_Code, Measure.P2_Code};
    const std::int32_t nodes[2] = {Measure.P1_Node, Measure.P2_Node};
    Marker_Points p;
    for (int i = 0; i < 2; ++i) {
        // The low half is read as a signed 16-bit number, so a lower die is stored with its high
        // half 0: code 65534 reads as -2, lower die 2. A plain 32-bit -2 has a non-zero high half
        // and is skipped by the next test.
        const std::int16_t low = Model_Word_Low(codes[i]);
        if (low == 0 || nodes[i] == 0 || Model_Word_High(codes[i]) != 0) continue;
        const Model* body = Coded_Body(low);
        // A shown point that names a missing model or node suppresses the whole overlay.
        if (body == nullptr || nodes[i] < 1 || nodes[i] > Nodes_3D(*body)) return;
        double w[3];
        Node_At(*body, nodes[i], false, w);
        View_Transform_Point(view, w, p.At[i]);
        p.Shown[i] = true;
    }
    // Nothing has been emitted up to here, so the early return in the loop leaves the list exactly
    // as it was.
    Marker_Set(view, p, list);
}

void PRE_Stroke_Points_3D_Emit(std::int32_t window, Frame_List& list) { Stroke_Points(window, false, list); }

void PRE_Stroke_Points_2D_Emit(std::int32_t window, Frame_List& list) { Stroke_Points(window, true, list); }

void PRE_Stroke_Outlines_2D_Emit(std::int32_t window, Frame_List& list) {
    const PROC* stage = PRE_Window_Stage(window);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    const std::uint8_t g = Tool_Contrast_Grey(view);
    const int n = std::min(stage->nMODL, stage->Models.Upper());
    for (int i = 1; i <= n; ++i) {
        const PRE_Stage_Model& e = stage->Models(i);
        const Model* body = PRE_Body(e.Kind, e.Index);
        if (body == nullptr) continue;
        list.Set_Color(g, g, g);
        list.Begin(Frame_Primitive::Lines);
        const int points = Nodes_2D(*body);
        // A body without points or outside the view still gets its Begin and End, with no vertices
        // between them.
        if (points > 0 && GL_Model_In_View(view, *body)) {
            double first[3], a[3], b[3], w[3];
            Node_At(*body, 1, true, w);
            View_Transform_Point(view, w, first);
            std::copy(first, first + 3, a);
            // Each pass emits the segment from point k to the next one: three points give 1-2, 2-3
            // and 3-1, and a single point gives a segment of length zero.
            for (int k = 1; k <= points; ++k) {
                if (k < points) {
                    Node_At(*body, k + 1, true, w);
                    View_Transform_Point(view, w, b);
                } else {
                    // The last segment reuses the saved first position, so the loop closes on
                    // exactly the same coordinates.
                    std::copy(first, first + 3, b);
                }
                list.Add_Vertex(a[0], a[1], a[2]);
                list.Add_Vertex(b[0], b[1], b[2]);
                // The end becomes the next start, so each point is transformed only once.
                std::copy(b, b + 3, a);
            }
        }
        list.End();
    }
}

void PRE_Draw_Model_Frames(std::int32_t window) { Scene_Draw_Pass(window, PRE_Model_Frames_Emit); }
void PRE_Draw_Transform_Points(std::int32_t window) { Scene_Draw_Pass(window, PRE_Transform_Points_Emit); }
void PRE_Draw_Centering_Points(std::int32_t window) { Scene_Draw_Pass(window, PRE_Centering_Points_Emit); }
void PRE_Draw_Measure_Points(std::int32_t window) { Scene_Draw_Pass(window, PRE_Measure_Points_Emit); }
void PRE_Draw_Stroke_Points_3D(std::int32_t window) { Scene_Draw_Pass(window, PRE_Stroke_Points_3D_Emit); }
void PRE_Draw_Stroke_Points_2D(std::int32_t window) { Scene_Draw_Pass(window, PRE_Stroke_Points_2D_Emit); }
void PRE_Draw_Stroke_Outlines_2D(std::int32_t window) {
    Scene_Draw_Pass(window, PRE_Stroke_Outlines_2D_Emit);
}
