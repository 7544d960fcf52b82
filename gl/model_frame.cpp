/*
 * Draws the body's coordinate frame in three separate passes over the same six half-axes: lines,
 * labels and cone heads. Each pass takes centre and length from Frame_Of, gives up when that
 * returns false, and walks the HALF_ tables in step, so index h means the same half-axis in each.
 * Points are laid out in world coordinates and then taken through the view, so the frame turns
 * with the body.
 */
#include "gl/model_frame.h"

#include "gl/arrow_glyphs.h"
#include "gl/gl_scene_least.h"
#include "gl/scene_pass.h"
#include "model/shell/display_state.h"

#include <cmath>

namespace {

// One row per axis, not per half-axis: pick it through HALF_AXIS[h], never with h itself.
constexpr std::uint8_t MODEL_FRAME_AXIS_RGB[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// Half-axes in drawing order: axis and sign.
constexpr int HALF_AXIS[6] = {0, 0, 1, 1, 2, 2};
constexpr double HALF_SIGN[6] = {1, -1, 1, -1, 1, -1};
constexpr const char* HALF_LABEL[6] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};
// Above 1, so the text starts beyond the cone's tip: for a half-axis of 40 the tip is at 40 and
// the anchor at 43.
constexpr double LABEL_AT = 1.075;     // label anchor in half-axis lengths
constexpr double ARROW_LENGTH = 0.075; // cone length in half-axis lengths
constexpr double ARROW_RADIUS = 0.0225;
constexpr int LABEL_SIZE = 20; // label font size per unit of the font's scale

// Centre of the stored box and the half-axis length (mean of the three sides).
bool Frame_Of(const Model& model, double centre[3], double& half) {
    // On this return centre and half are not filled, so callers must test the result first.
    if (model.V3.nXYZ < 1) return false;
    const double* r = model.Range;
    for (int j = 0; j < 3; ++j) centre[j] = 0.5 * (r[2 * j] + r[2 * j + 1]);
    // The mean side serves as a half-length, so sides of 10, 20 and 60 give 30: the x axis ends
    // far outside the box, the z axis just at its face.
    half = ((r[1] - r[0]) + (r[3] - r[2]) + (r[5] - r[4])) / 3.0;
    // A NaN length fails the first comparison; an infinity or NaN in one centre coordinate carries
    // into the sum and is caught there.
    return half > 0 && std::isfinite(half) && std::isfinite(centre[0] + centre[1] + centre[2]);
}

// The point at distance s along axis k from the centre, through the view.
void Axis_Point(const Window_View& view, const double centre[3], int k, double s, double out[3]) {
    double p[3] = {centre[0], centre[1], centre[2]};
    p[k] += s;
    View_Transform_Point(view, p, out);
}

void Axis_Color(int h, Frame_List& list) {
    const std::uint8_t* c = MODEL_FRAME_AXIS_RGB[HALF_AXIS[h]];
    list.Set_Color(c[0], c[1], c[2]);
}

} // namespace

void GL_Frame_Axes(const Window_View& view, const Model& model, Frame_List& list) {
    double c[3], half = 0;
    if (!Frame_Of(model, c, half)) return;
    double o[3];
    View_Transform_Point(view, c, o);
    // Stays false until a negative half is really drawn, which need not be the first one, as those
    // out of view are skipped.
    bool pattern_set = false;
    for (int h = 0; h < 6; ++h) {
        Axis_Color(h, list);
        double end[3];
        Axis_Point(view, c, HALF_AXIS[h], HALF_SIGN[h] * half, end);
        // Skipping here, before stippling is enabled, keeps each Enable paired with its Disable.
        if (!View_Points_In_Box(view, {end, o})) continue;
        const bool stippled = HALF_SIGN[h] < 0;
        if (stippled) {
            list.Enable(Frame_Cap::Line_Stipple);
            // The pattern holds until it is set again: once per list is enough.
            if (!pattern_set) list.Line_Stipple(4, 0xAAAA);
            pattern_set = true;
        }
        list.Begin(Frame_Primitive::Lines);
        list.Add_Vertex(end[0], end[1], end[2]);
        list.Add_Vertex(o[0], o[1], o[2]);
        list.End();
        if (stippled) list.Disable(Frame_Cap::Line_Stipple);
    }
}

void GL_Frame_Axis_Labels(const Window_View& view, const Model& model, Frame_List& list) {
    double c[3], half = 0;
    if (!Frame_Of(model, c, half)) return;
    const bool picture = view.Target == 1;
    const float scale = picture ? Font_Offscreen.Scale : Font_Frame.Scale;
    // The size is cut, not rounded: a scale of 1.33 gives 26.6 and so font size 26.
    list.Select_Font(picture ? Frame_Font::Print : Frame_Font::Screen,
                     static_cast<int>(std::trunc(LABEL_SIZE * scale)));
    for (int h = 0; h < 6; ++h) {
        Axis_Color(h, list);
        double at[3];
        Axis_Point(view, c, HALF_AXIS[h], HALF_SIGN[h] * LABEL_AT * half, at);
        if (!View_Points_In_Box(view, {at})) continue;
        list.Text(HALF_LABEL[h], at, MODEL_FRAME_AXIS_RGB[HALF_AXIS[h]]);
    }
}

void GL_Frame_Axis_Arrows(const Window_View& view, const Model& model, Frame_List& list) {
    double c[3], half = 0;
    if (!Frame_Of(model, c, half)) return;
    for (int h = 0; h < 6; ++h) {
        Axis_Color(h, list);
        double base[3], tip[3];
        // The sign multiplies base and tip alike, so each cone points away from the centre: for a
        // half-axis of 40, from 37 to 40 or from -37 to -40.
        Axis_Point(view, c, HALF_AXIS[h], HALF_SIGN[h] * (1.0 - ARROW_LENGTH) * half, base);
        Axis_Point(view, c, HALF_AXIS[h], HALF_SIGN[h] * half, tip);
        if (!View_Points_In_Box(view, {base, tip})) continue;
        GL_Cone_Glyph(base, tip, ARROW_RADIUS * half, 0.0, list);
    }
}
