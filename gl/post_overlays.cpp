/*
 * Emits the marks that the post-processing tools lay over the bodies into a frame list, and offers
 * a draw pass for each emitter. An emitter first checks that its tool has something to show, then
 * takes nodes from the shared PST, CUT and Measure records, turns their world coordinates into
 * view coordinates and adds spheres and labels. Stored picks go through PST_Pick_Point_Locate, the
 * extremes through PST_Find_Extreme_Nodes. Labels take the list's current colour and need the
 * height that Select_Label_Font returns, so colour and font must be set before a label is emitted.
 */
#include "gl/post_overlays.h"

#include "gl/gl_scene_least.h" // View_Transform_Point
#include "gl/gl_state.h"
#include "gl/pick_draw.h"
#include "gl/project_scene.h"
#include "gl/rotation_axis.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "model/records/cutting_planes.h"
#include "model/records/measure_tool.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model/tools/pick_dispatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The recorded node count is capped by the complete coordinate triples really stored, and a
// negative count becomes 0. With nXYZ = 5 but 12 coordinates the result is 4, so loops over the
// nodes stay inside the array.
int Model_Nodes(const Model& m) { return std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3)); }
int Section_Nodes(const CUT_Section& s) { return std::max(0, std::min(s.V3.nXYZ, s.V3.XYZ.Count() / 3)); }

// Section k, counted from 1, or nullptr when k lies outside either the recorded count n or the
// array itself; the two may differ.
const CUT_Section* Section_At(const CUT_Section_Array& a, std::int32_t n, std::int32_t k) {
    if (k < 1 || k > n || k > a.Count()) return nullptr;
    return &a(k);
}

// The label font of the window: the print font in a picture, else the screen font; its height.
int Select_Label_Font(const Window_View& view, Frame_List& list) {
    const bool picture = view.Target == 1;
    const double scale = picture ? Font_Offscreen.Scale : GL_Line_Width;
    // The fraction is cut off, not rounded: a scale of 1.5 gives 19.5 and so a height of 19.
    const int height = static_cast<int>(std::trunc(13.0 * scale));
    list.Select_Font(picture ? Frame_Font::Print : Frame_Font::Screen, height);
    return height;
}

void View_Point(std::int32_t window, const double world[3], double at[3]) {
    View_Transform_Point(MDI.MDI_Table(window), world, at);
}

// A label `height` pixels high beside a marker of radius r at view point p, lowered by `drop` x r,
// kept inside the window's view.
void Post_Overlays_Label(const Window_View& view, int height, const double p[3], double r, double drop,
                         const std::string& text, Frame_List& list) {
    double at[3] = {p[0] + 2.0 * r, p[1] - drop * r, p[2] + 2.0 * r};
    Label_Inside_View(view, height, text, at);
    // The text inherits the colour set for the marker before it, which is why the emitters set no
    // separate label colour.
    list.Text(text, at, list.Current_Color());
}

bool No_Nodal_Field(int code) {
    switch (code) {
    case 5:
    case 10:
    case 11:
    case 90:
    case 91:
    case 106:
    case 107:
    case 108:
    case 109:
    case 110:
    case 111:
        return true;
    default:
        return false;
    }
}

// One body with a positive value count is enough; the values themselves are not looked at.
bool Any_Values(const Model_Array& a, std::int32_t n) {
    for (int i = 1; i <= std::min(n, a.Count()); ++i)
        if (a(i).R1.nVal > 0) return true;
    return false;
}

// Continues from the extremes already in e, so several body arrays can be searched one after
// another as a single set. The caller must seed Min and Max before the first call.
void Search_Extremes(const Model_Array& a, std::int32_t n, PST_Extreme_Nodes& e) {
    for (int i = 1; i <= std::min(n, a.Count()); ++i) {
        const Model& body = a(i);
        if (body.R1.nVal <= 0) continue;
        // Values, stored values and nodes may differ in number; only nodes that have both a value
        // and coordinates are compared.
        const int nodes = std::min({body.R1.nVal, body.R1.Val1.Count(), Model_Nodes(body)});
        const double* value = body.R1.Val1.Data();
        const double* xyz = body.V3.XYZ.Data();
        for (int k = 0; k < nodes; ++k) {
            const double v = value[k];
            // The two tests are independent because the first value met normally becomes both
            // extremes. For the values 5, 2, 2, 9 the minimum stays at the second node and the
            // maximum moves to the fourth. A NaN fails both comparisons and is passed over.
            if (v < e.Min) {
                e.Min = v;
                e.Found_Min = true;
                std::copy(xyz + 3 * k, xyz + 3 * k + 3, e.Min_At);
            }
            if (v > e.Max) {
                e.Max = v;
                e.Found_Max = true;
                std::copy(xyz + 3 * k, xyz + 3 * k + 3, e.Max_At);
            }
        }
    }
}

} // namespace

// Writes world only when it returns Located; in the other two states the caller's array keeps its
// old content and must not be read.
PST_Pick_Point_State PST_Pick_Point_Locate(std::int32_t code, std::int32_t node, double world[3]) {
    const std::int16_t low = Model_Word_Low(code);
    if (low == 0 || node == 0) return PST_Pick_Point_State::Unset;
    if (node < 0) return PST_Pick_Point_State::Invalid;
    const bool section = Model_Word_High(code) != 0;
    // Body kind and index of the low half.
    int kind = 0, index = 0;
    // The sign and size of the low half select the array: 1003 is workpiece 3, 1000 is still upper
    // die 1000, and -2 is lower die 2.
    if (low > 1000)
        kind = 1, index = low - 1000;
    else if (low > 0)
        kind = 2, index = low;
    else
        kind = 3, index = -low;
    const double* xyz = nullptr;
    int nodes = 0;
    if (section) {
        const CUT_Section* s = kind == 1   ? Section_At(CUT.WPCS, CUT.nWPCS, index)
                               : kind == 2 ? Section_At(CUT.UDIE, CUT.nUDIE, index)
                                           : Section_At(CUT.LDIE, CUT.nLDIE, index);
        if (s != nullptr) xyz = s->V3.XYZ.Data(), nodes = Section_Nodes(*s);
    } else {
        const Model* m = kind == 1   ? Scene_Body_At(PST.WPCS, PST.nWPCS, index)
                         : kind == 2 ? Scene_Body_At(PST.UDIE, PST.nUDIE, index)
                                     : Scene_Body_At(PST.LDIE, PST.nLDIE, index);
        if (m != nullptr) xyz = m->V3.XYZ.Data(), nodes = Model_Nodes(*m);
    }
    // An index out of range left xyz null and nodes 0, so a missing body and a node number beyond
    // the body's last node end in the same answer.
    if (xyz == nullptr || node > nodes) return PST_Pick_Point_State::Invalid;
    // Node numbers start at 1 and coordinates at 0: node 4 copies the values 9 to 11.
    std::copy(xyz + 3 * (node - 1), xyz + 3 * node, world);
    return PST_Pick_Point_State::Located;
}

PST_Extreme_Nodes PST_Find_Extreme_Nodes(int code) {
    PST_Extreme_Nodes e;
    // The seeds lie at the opposite ends of the range so that ordinary values replace them.
    // Without any node they remain, with Min above Max, so callers must test the Found flags
    // before using a position.
    e.Min = std::numeric_limits<double>::max();
    e.Max = -std::numeric_limits<double>::max();
    if (code != 81) Search_Extremes(PST.WPCS, PST.nWPCS, e);
    if (code == 81 || code == 82) {
        Search_Extremes(PST.UDIE, PST.nUDIE, e);
        Search_Extremes(PST.LDIE, PST.nLDIE, e);
    }
    return e;
}

void Measure_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Measure.Count == 0 || Measure.Window_ID != window) return;
    const std::int32_t codes[2] = {Measure.P1_Code, Measure.P2_Code};
    const std::int32_t nodes[2] = {Measure.P1_Node, Measure.P2_Node};
    double at[2][3] = {};
    bool set[2] = {};
    // Both points are resolved before anything is emitted, so the return for an invalid second
    // point cannot leave the first one's marker in the list.
    for (int i = 0; i < 2; ++i) {
        double w[3];
        const PST_Pick_Point_State s = PST_Pick_Point_Locate(codes[i], nodes[i], w);
        // A point whose node is gone hides the whole tool rather than a half of it.
        if (s == PST_Pick_Point_State::Invalid) return;
        set[i] = s == PST_Pick_Point_State::Located;
        if (set[i]) View_Point(window, w, at[i]);
    }
    if (!set[0] && !set[1]) return;
    const Window_View& view = MDI.MDI_Table(window);
    const double r = 1.5 * Symbol_Size;
    Measure_Markers_Emit(view, at, set, list); // leaves the contrast grey current for the labels
    const int height = Select_Label_Font(view, list);
    const char* labels[2] = {"P1", "P2"};
    for (int i = 0; i < 2; ++i)
        if (set[i]) Post_Overlays_Label(view, height, at[i], r, 0.0, labels[i], list);
}

void PST_Probe_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || !PST_Probe_On()) return;
    double w[3];
    if (PST_Pick_Point_Locate(PST.Pick.Node, PST.Pick.Aux, w) != PST_Pick_Point_State::Located) return;
    double at[3];
    View_Point(window, w, at);
    // With Symbol_Size worth 5 pixels the sphere has a radius of 7.5 pixels, and its label is
    // placed 15 pixels to the right and 3.75 pixels down, before it is fitted into the view.
    const double r = 1.5 * Symbol_Size;
    list.Enable(Frame_Cap::Lighting);
    list.Set_Color(255, 255, 255);
    GL_Sphere_At(at, r, list);
    // Lighting must be off before the label, so that its text shows the plain current colour.
    list.Disable(Frame_Cap::Lighting);
    const Window_View& view = MDI.MDI_Table(window);
    const int height = Select_Label_Font(view, list);
    Post_Overlays_Label(view, height, at, r, 0.5, "Probe at N" + std::to_string(PST.Pick.Aux), list);
}

void Tracking_Points_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || !PST_Tracking_On()) return;
    const PST_Track& track = PST.Track;
    const int n = std::max(0, std::min(track.nPoint, track.Point.Count() / 3));
    if (n == 0) return;
    const double* p = track.Point.Data();
    // Only the first coordinate is tested; j counts from 1, as in the label.
    auto located = [&](int j) { return std::fabs(p[3 * (j - 1)]) <= TRACK_NOT_FOUND; };
    const double r = 1.5 * Symbol_Size;
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Set_Color(255, 0, 0);
    for (int j = 1; j <= n; ++j) {
        if (!located(j)) continue;
        double at[3];
        View_Point(window, p + 3 * (j - 1), at);
        GL_Sphere_At(at, r, list);
    }
    list.Disable(Frame_Cap::Lighting);
    const Window_View& view = MDI.MDI_Table(window);
    const int height = Select_Label_Font(view, list);
    // A second loop keeps all labels after all spheres, so lighting and font are switched once
    // instead of at each point. The depth test is still on here; a label's z + 2r lies in front of
    // its own sphere, which reaches only to z + r.
    for (int j = 1; j <= n; ++j) {
        if (!located(j)) continue;
        double at[3];
        View_Point(window, p + 3 * (j - 1), at);
        // The number is the position in the track array: with point 2 not located, the labels read
        // P1 and P3.
        Post_Overlays_Label(view, height, at, r, 0.5, "P" + std::to_string(j), list);
    }
    list.Disable(Frame_Cap::Depth_Test);
}

void PST_Node_Spheres_Emit(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || PST.Contour_MinMax != 1) return;
    // A workpiece is required even when the variable is searched on the dies alone.
    if (std::min(PST.nWPCS, PST.WPCS.Count()) < 1 || PST.Step.nStep < 1) return;
    // The low half may be negative, and the sign does not matter here: -82 is handled as 82.
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if (No_Nodal_Field(code)) return;
    if (code == 81 && !Any_Values(PST.UDIE, PST.nUDIE) && !Any_Values(PST.LDIE, PST.nLDIE)) return;
    const PST_Extreme_Nodes e = PST_Find_Extreme_Nodes(code);
    const double r = Symbol_Size;
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    double at[3];
    // Each flag guards its own sphere, since the position stays at the origin when nothing was
    // found. A field with one value everywhere puts both spheres at the first node.
    if (e.Found_Min) {
        list.Set_Color(255, 0, 0);
        View_Point(window, e.Min_At, at);
        GL_Sphere_At(at, r, list);
    }
    if (e.Found_Max) {
        list.Set_Color(0, 0, 255);
        View_Point(window, e.Max_At, at);
        GL_Sphere_At(at, r, list);
    }
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Depth_Test);
}

// The passes reuse the emitters unchanged, so a change to an emitter reaches direct drawing as
// well as lists built by other callers.
void Measure_Draw(std::int32_t window) { Scene_Draw_Pass(window, Measure_Emit); }
void PST_Probe_Draw(std::int32_t window) { Scene_Draw_Pass(window, PST_Probe_Emit); }
void Tracking_Points_Draw(std::int32_t window) { Scene_Draw_Pass(window, Tracking_Points_Emit); }
void PST_Node_Spheres_Draw(std::int32_t window) { Scene_Draw_Pass(window, PST_Node_Spheres_Emit); }
