/*
 * Appends an arrow to a frame list for the eligible nodes of a body's section.
 * PST_Draw_Section_Glyphs is the way in: it runs its checks, gets from PST_Section_Glyph_Length
 * one length that the bodies share, then walks the stage's entries and hands the sections it can
 * show to GL_Section_Arrows. Those checks come before the first state change, so an early return
 * leaves the list as it was.
 */
#include "gl/slice_arrows.h"

#include "gl/arrow_glyphs.h"
#include "gl/gl_scene_least.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "gl/section_edges.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool Arrow_Code(int c) {
    return c == 12 || (c >= 28 && c <= 30) || (c >= 48 && c <= 50) || (c >= 68 && c <= 70);
}

} // namespace

// Example for kind 3 with the mirror off: V = 50000, m = 1 and 12500 tetrahedra give l0 = 1, n =
// 12500 and l = sqrt(4) = 2, doubled to 4 for code 12 and then held to the cap.
bool PST_Section_Glyph_Length(double& length) {
    length = 0;
    const Model* b = Scene_Body_At(PST.WPCS, PST.nWPCS, PST.nWPCS);
    if (b == nullptr) return false;
    // The size of the body: a two-dimensional body keeps a signed area here.
    const double v = std::abs(b->Volume);
    const int kind = Model_Word_Low(PST.Kind);
    double l = 0;
    if (kind == 2 || kind == -2) {
        l = std::sqrt(v / 300.0);
    } else if (kind == 3 || kind == -3) {
        const std::int64_t m = std::max<std::int32_t>(PST.Mirror.nMax, 0);
        const double l0 = std::cbrt(static_cast<double>(m) * v / 50000.0);
        std::int64_t k = 1;
        if (Model_Word_Low(PST.Mirror.On) != 0) k = Model_Word_High(PST.Mirror.WPCS);
        // A copy count below 1 while the mirror display is on would divide by zero: one copy.
        if (k < 1) k = 1;
        std::int64_t e = b->T4.nPoly;
        if (e <= 0) e = b->H8.nPoly;
        // The division is in whole numbers: 3 elements over 4 copies give n = 0. The infinity
        // chosen then survives the doubling, and std::min turns it into the cap.
        const std::int64_t n = e > 0 ? m * (e / k) : 50000;
        l = n > 0 ? l0 * std::sqrt(50000.0 / static_cast<double>(n))
                  : std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    if (PST_Variable_Code() == 12) l *= 2.0;
    length = std::min(l, 15.0 * Symbol_Size);
    return true;
}

void GL_Section_Arrows(const Window_View& view, const CUT_Section& section, const Model& body,
                       std::int32_t mode, std::int32_t transparency, std::string_view option, double length,
                       Frame_List& list) {
    if (option != "M" && option != "S") return;
    const double vmax = std::max(std::abs(body.Value_Min), std::abs(body.Value_Max));
    // Also keeps the division below away from zero.
    if (vmax < 0.001) return;
    // With values from -200 to 100 and length 10, vmax is 200, f is 0.05, and values smaller than
    // 0.2 in size get no arrow.
    const double f = length / vmax;
    const double threshold = 0.001 * vmax;
    const bool every_kind = mode >= 4 || transparency > 0;
    // The smallest count bounds the loop, so arrays filled to different lengths are not read past
    // their end.
    const int n = std::max(0, std::min({section.IP.nIP, section.V3.XYZ.Count() / 3, section.V3.Type.Count(),
                                        section.IP.Scal.Count(), section.IP.Vect.Count() / 3}));
    for (int i = 1; i <= n; ++i) {
        const std::int32_t kind = section.V3.Type(i);
        if (every_kind ? kind < 0 : kind <= 0) continue;
        const double value = section.IP.Scal(i);
        // A point without a value (no finite number) has no arrow.
        if (!std::isfinite(value) || std::abs(value) < threshold) continue;
        // Nodes count from 1: node 2 starts at element 4, and the pointer is read for x, y and z.
        const double* p = section.V3.XYZ.At(3 * i - 2);
        const double* d = section.IP.Vect.At(3 * i - 2);
        double neck[3], tip[3];
        for (int k = 0; k < 3; ++k) {
            neck[k] = p[k] + 0.7 * f * d[k];
            tip[k] = p[k] + f * d[k];
        }
        double vt[3], vn[3], vh[3];
        View_Transform_Point(view, p, vt);
        View_Transform_Point(view, neck, vn);
        View_Transform_Point(view, tip, vh);
        // The neck lies between tail and tip, so these two are enough for the box.
        if (!View_Points_In_Box(view, {vt, vh})) continue;
        double r = 0, g = 0, bl = 0, alpha = 1;
        Result_Value_To_Color(value, r, g, bl, alpha);
        list.Set_Color(Scene_Color_Byte(r), Scene_Color_Byte(g), Scene_Color_Byte(bl));
        // Thickness follows the scalar value, while length follows the vector. With f = 0.05 a
        // value of -100 gives size 5, shaft radius 0.25 and head radius 0.75.
        const double size = std::abs(value) * f;
        GL_Arrow_Glyph(vt, vn, vh, 0.05 * size, 0.15 * size, 0.0, list);
    }
}

void PST_Draw_Section_Glyphs(std::int32_t window, Frame_List& list) {
    if (PST.Cut_Slider_Code == 5 || !Scene_Window_Valid(window)) return;
    if (!Arrow_Code(PST_Variable_Code()) || PST.Contour_Display == 2 || PST.Contour_Display == 3) return;
    std::int32_t entries = 0;
    const PST_Stage* stage = PST_Slice_Stage(entries);
    if (stage == nullptr || PST.nWPCS <= 0) return;
    double length = 0;
    if (!PST_Section_Glyph_Length(length)) return;
    const Window_View& view = MDI.MDI_Table(window);

    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Shade_Model(true);
    for (int k = 1; k <= entries; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        const std::int32_t mode = Model_Word_Low(e.Display_Word);
        if (mode < 0) continue;
        const CUT_Section* section = CUT_Section_Of(e.Kind, e.Index);
        const Model* body = PST_Body(e.Kind, e.Index);
        if (section == nullptr || body == nullptr || section->IP.nIP == 0) continue;
        // The shared length is divided by the body's own largest value, so equally long arrows in
        // two bodies can stand for different magnitudes.
        GL_Section_Arrows(view, *section, *body, mode, Model_Word_High(e.Display_Word), "M", length, list);
    }
    list.Shade_Model(false);
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Depth_Test);
}
