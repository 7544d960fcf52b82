/*
 * Writes node and element numbers beside a body in two passes that share their setup, view test
 * and text output. Label_Start decides whether anything is drawn and fills the step and threshold;
 * each pass then takes its points through the view, shifts them and writes those whose anchor is
 * in view. Because the shift follows the view transform, labels keep the same offset on screen
 * however the body is turned. Loop counts are cut to what the lists hold, so a short list means
 * fewer labels, not a read past its end.
 */
#include "gl/model_labels.h"

#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "gl/model_faces.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// Display mode (low half of Display_Word) in which entities of type 0 are labelled too.
constexpr std::int16_t WIREFRAME_MODE = MODEL_SHOW_VALUE_EDGES;

// What both label passes share: the label step and the type threshold.
struct Label_Setup {
    // A length in view coordinates, added after the transform.
    double d = 0;
    // Lowest type word that still gets a label.
    int threshold = 1;
};

// The setup may be used only when this returns true: the early returns leave it at its defaults,
// with a step of 0.
bool Label_Start(const Window_View& view, const Model& model, char option, Label_Setup& s) {
    if (model.V3.nXYZ < 1) return false;
    if (!GL_Model_In_View(view, model)) return false;
    s.d = 1.5 * Symbol_Size;
    s.threshold = Model_Word_Low(model.Display_Word) == WIREFRAME_MODE ? 0 : 1;
    return option == 'S' || option == 'M';
}

// The anchor's x and y inside the view box, with the tolerance of the whole-body test.
bool Anchor_In_View(const Window_View& view, const double a[3]) {
    const double* b = view.View_Box; // xmin, ymin, xmax, ymax
    for (int k = 0; k < 2; ++k)
        if (a[k] > b[2 + k] + 2 * EPS_R8 || a[k] < b[k] - 2 * EPS_R8) return false;
    return true;
}

// Takes the colour current in the list at the time of the call, so the caller must set it before
// the label pass.
void Write_Label(char prefix, int number, const double a[3], Frame_List& list) {
    list.Text(Model_Label_Text(prefix, number), a, list.Current_Color());
}

template <class Group>
void Face_Labels(const Window_View& view, const Model& model, const Group& g, const Label_Setup& s,
                 Frame_List& list) {
    constexpr int C = Group::CORNERS;
    // Unlike Usable_Faces this leaves the normals out of the count, since a label needs none.
    const int n = std::max(0, std::min({g.nFace, g.Type.Count(), g.Face.Count() / C}));
    const int nv = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    const double* xyz = model.V3.XYZ.Data();
    for (int f = 0; f < n; ++f) {
        if (g.Type.Data()[f] < s.threshold) continue;
        const std::int32_t* c = g.Face.Data() + C * static_cast<std::size_t>(f);
        double centre[3] = {0, 0, 0};
        bool valid = true;
        // Stops at the first bad corner; the partial sum is then discarded with the face.
        for (int k = 0; k < C && valid; ++k) {
            valid = c[k] >= 1 && c[k] <= nv;
            if (valid) Vec_Add_R8(centre, xyz + 3 * static_cast<std::size_t>(c[k] - 1), centre, 3);
        }
        if (!valid) continue; // a corner outside the body's nodes: no centre to label
        if (C == 3)
            for (double& x : centre) x /= 3.0;
        else
            Vec_Scale_R8(centre, 0.25, centre, 3);
        double p[3];
        View_Transform_Point(view, centre, p);
        // With Symbol_Size 2 the step is 3, so a centre seen at (10, 10, 0) is labelled at (10,
        // 8.5, 3).
        const double a[3] = {p[0], p[1] - 0.5 * s.d, p[2] + s.d};
        if (Anchor_In_View(view, a)) Write_Label('E', f + 1, a, list);
    }
}

} // namespace

std::string Model_Label_Text(char prefix, std::int64_t number) {
    // Room for the prefix, a sign and the 19 digits of the largest 64-bit number, so the
    // conversion cannot run out of space. No terminating zero is written; the end pointer gives
    // the length.
    char buf[24];
    buf[0] = prefix;
    const auto r = std::to_chars(buf + 1, buf + sizeof buf, number);
    return std::string(buf, r.ptr);
}

void GL_Model_Node_Labels(const Window_View& view, const Model& model, char option, Frame_List& list) {
    Label_Setup s;
    if (!Label_Start(view, model, option, s)) return;
    const int n = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    // A body that keeps no types labels every node.
    const std::int32_t* type = model.V3.Type.Count() >= n ? model.V3.Type.Data() : nullptr;
    const double* xyz = model.V3.XYZ.Data();
    for (int i = 0; i < n; ++i) {
        if (type != nullptr && type[i] < s.threshold) continue;
        double p[3];
        View_Transform_Point(view, xyz + 3 * static_cast<std::size_t>(i), p);
        const double a[3] = {p[0] + s.d, p[1] - 0.5 * s.d, p[2] + s.d};
        // The shifted anchor is tested, not the node: with a step of 3, a node 1 inside the right
        // edge loses its label.
        if (Anchor_In_View(view, a)) Write_Label('N', i + 1, a, list);
    }
}

void GL_Model_Element_Labels(const Window_View& view, const Model& model, char option, Frame_List& list) {
    Label_Setup s;
    if (!Label_Start(view, model, option, s)) return;
    Face_Labels(view, model, model.T3, s, list);
    Face_Labels(view, model, model.Q4, s, list);
}
