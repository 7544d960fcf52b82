/*
 * Appends a model's node points, its edges and a red, green and blue axis cross to a frame list.
 * Positions are formed in model coordinates and then taken through the view before they become
 * vertices. The three axis emitters share one centre and arm length, so lines, labels and arrow
 * heads meet when called for the same model and view.
 */
#include "gl/scene_emitters.h"

#include "gl/arrow_glyphs.h"
#include "gl/gl_scene_least.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t AXIS_RGB[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
constexpr const char* AXIS_PLUS[3] = {"+X", "+Y", "+Z"};
constexpr const char* AXIS_MINUS[3] = {"-X", "-Y", "-Z"};
constexpr double ARROW_LENGTH = 0.075;
constexpr double ARROW_RADIUS = 0.0225;

// The buffer outlives the call so that its capacity is reused. Callers share it, so one model's
// nodes must be used up before the next are transformed.
std::vector<double>& Node_Scratch() {
    static std::vector<double> nodes;
    return nodes;
}

// Index i counts from 0. A node beyond the end of the type list counts as in use.
bool Node_In_Use(const Model& model, int i) {
    return model.V3.Type.Count() < i + 1 || model.V3.Type.Data()[i] > 0;
}

// Centre of the stored box and the half-axis length (mean of the three sides).
bool Frame_Of(const Model& model, double centre[3], double& half) {
    if (model.V3.nXYZ < 1) return false;
    const double* r = model.Range;
    for (int j = 0; j < 3; ++j) centre[j] = 0.5 * (r[2 * j] + r[2 * j + 1]);
    // Sides of 30, 60 and 90 give 60. This is the reach to each side of the centre, so an arm can
    // stand well outside the box.
    half = ((r[1] - r[0]) + (r[3] - r[2]) + (r[5] - r[4])) / 3.0;
    return half > 0;
}

// The end of axis k at distance s from the centre, through the view.
void Axis_End(const Window_View& view, const double centre[3], int k, double s, double out[3]) {
    double p[3] = {centre[0], centre[1], centre[2]};
    // The shift comes before the transform, so the arms turn with the view.
    p[k] += s;
    View_Transform_Point(view, p, out);
}

} // namespace

void GL_Model_Node_Vertices(const Window_View& view, const Model& model, char option,
                            std::string_view face_mode, Frame_List& list) {
    if (option != 'S' || !GL_Model_In_View(view, model)) return;
    std::vector<double>& nodes = Node_Scratch();
    View_Transform_Nodes(view, model, nodes);
    const int n = static_cast<int>(nodes.size() / 3);
    const bool cull = face_mode == "CULL";
    // A list shorter than the node count is not used at all. Under "CULL" no point is then added,
    // while other modes ignore the list.
    const std::int8_t* show = model.V3.Show.Count() >= n ? model.V3.Show.Data() : nullptr;
    list.Begin(Frame_Primitive::Points);
    for (int i = 0; i < n; ++i) {
        if (!Node_In_Use(model, i)) continue;
        if (cull && (show == nullptr || show[i] != 1)) continue;
        const double* p = nodes.data() + 3 * static_cast<std::size_t>(i);
        list.Add_Vertex(p[0], p[1], p[2]);
    }
}

// The same edges as the whole-mesh emitter, each end in the current colour: that emitter serves.
void GL_Model_Edge_Vertices_Colored(const Window_View& view, const Model& model, char option,
                                    Frame_List& list) {
    GL_Model_Outline_Vertices(view, model, option, "NONE", list);
}

void GL_Frame_Axes(const Window_View& view, const Model& model, Frame_List& list) {
    double c[3], half = 0;
    if (!Frame_Of(model, c, half)) return;
    double o[3];
    View_Transform_Point(view, c, o);
    // The positive arms are drawn solid first, then the negative ones dashed. The stipple is
    // switched outside the Begin and End pairs and turned off afterwards, so later lines stay
    // solid.
    for (const bool negative : {false, true}) {
        if (negative) {
            list.Enable(Frame_Cap::Line_Stipple);
            list.Line_Stipple(4, 0xAAAA);
        }
        for (int k = 0; k < 3; ++k) {
            double end[3];
            Axis_End(view, c, k, negative ? -half : half, end);
            list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
            list.Begin(Frame_Primitive::Lines);
            list.Add_Vertex(o[0], o[1], o[2]);
            list.Add_Vertex(end[0], end[1], end[2]);
            list.End();
        }
        if (negative) list.Disable(Frame_Cap::Line_Stipple);
    }
}

void GL_Frame_Axis_Labels(const Window_View& view, const Model& model, Frame_List& list) {
    double c[3], half = 0;
    if (!Frame_Of(model, c, half)) return;
    for (int k = 0; k < 3; ++k) {
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        double end[3];
        Axis_End(view, c, k, half, end);
        list.Text(AXIS_PLUS[k], end, AXIS_RGB[k]);
        Axis_End(view, c, k, -half, end);
        list.Text(AXIS_MINUS[k], end, AXIS_RGB[k]);
    }
}

void GL_Frame_Axis_Arrows(const Window_View& view, const Model& model, Frame_List& list) {
    double c[3], half = 0;
    if (!Frame_Of(model, c, half)) return;
    for (int k = 0; k < 3; ++k) {
        double neck[3], tip[3];
        // With half = 60 the head runs from 55.5 to 60 along the axis, with a base radius of 1.35
        // that narrows to 0 at the tip.
        Axis_End(view, c, k, half * (1.0 - ARROW_LENGTH), neck);
        Axis_End(view, c, k, half, tip);
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        GL_Axis_Cylinder(neck, neck, tip, 0.0, ARROW_RADIUS * half, 0.0, list);
    }
}
