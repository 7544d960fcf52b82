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

std::vector<double>& Node_Scratch() {
    static std::vector<double> nodes;
    return nodes;
}

int Nodes_Held(const Model& model) { return std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3)); }

bool Node_In_Use(const Model& model, int i) {
    return model.V3.Type.Count() < i + 1 || model.V3.Type.Data()[i] > 0;
}

// Centre of the stored box and the half-axis length (mean of the three sides).
bool Frame_Of(const Model& model, double centre[3], double& half) {
    if (model.V3.nXYZ < 1) return false;
    const double* r = model.Range;
    for (int j = 0; j < 3; ++j) centre[j] = 0.5 * (r[2 * j] + r[2 * j + 1]);
    half = ((r[1] - r[0]) + (r[3] - r[2]) + (r[5] - r[4])) / 3.0;
    return half > 0;
}

// The end of axis k at distance s from the centre, through the view.
void Axis_End(const Window_View& view, const double centre[3], int k, double s, double out[3]) {
    double p[3] = {centre[0], centre[1], centre[2]};
    p[k] += s;
    View_Transform_Point(view, p, out);
}

void Label_At(const double p[3], int number, Frame_List& list) {
    const std::string text = std::to_string(number);
    list.Text(text, p, list.Current_Color());
}

template <class Group> void Face_Labels(const Group& g, const std::vector<double>& nodes, Frame_List& list) {
    constexpr int C = Group::CORNERS;
    const int n = std::max(0, std::min({g.nFace, g.Type.Count(), g.Face.Count() / C}));
    const int nv = static_cast<int>(nodes.size() / 3);
    for (int f = 0; f < n; ++f) {
        if (g.Type.Data()[f] <= 0) continue;
        const std::int32_t* c = g.Face.Data() + C * f;
        double centre[3] = {0, 0, 0};
        bool valid = true;
        for (int k = 0; k < C && valid; ++k) {
            valid = c[k] >= 1 && c[k] <= nv;
            if (valid)
                for (int j = 0; j < 3; ++j)
                    centre[j] += nodes[3 * static_cast<std::size_t>(c[k] - 1) + j] / C;
        }
        if (valid) Label_At(centre, f + 1, list);
    }
}

} // namespace

void GL_Model_Node_Vertices(const Window_View& view, const Model& model, char option,
                            std::string_view face_mode, Frame_List& list) {
    if (option != 'S' || !GL_Model_In_View(view, model)) return;
    std::vector<double>& nodes = Node_Scratch();
    View_Transform_Nodes(view, model, nodes);
    const int n = static_cast<int>(nodes.size() / 3);
    const bool cull = face_mode == "CULL";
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

void GL_Model_Node_Labels(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if (option != 'S' || !GL_Model_In_View(view, model)) return;
    std::vector<double> nodes;
    View_Transform_Nodes(view, model, nodes);
    const int n = std::min(Nodes_Held(model), static_cast<int>(nodes.size() / 3));
    for (int i = 0; i < n; ++i)
        if (Node_In_Use(model, i)) Label_At(nodes.data() + 3 * static_cast<std::size_t>(i), i + 1, list);
}

void GL_Model_Element_Labels(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if (option != 'S' || !GL_Model_In_View(view, model)) return;
    std::vector<double> nodes;
    View_Transform_Nodes(view, model, nodes);
    Face_Labels(model.T3, nodes, list);
    Face_Labels(model.Q4, nodes, list);
}

void GL_Frame_Axes(const Window_View& view, const Model& model, Frame_List& list) {
    double c[3], half = 0;
    if (!Frame_Of(model, c, half)) return;
    double o[3];
    View_Transform_Point(view, c, o);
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
        Axis_End(view, c, k, half * (1.0 - ARROW_LENGTH), neck);
        Axis_End(view, c, k, half, tip);
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        GL_Axis_Cylinder(neck, neck, tip, 0.0, ARROW_RADIUS * half, 0.0, list);
    }
}
