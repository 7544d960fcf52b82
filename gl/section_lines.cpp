/*
 * Turns ready-made iso records into coloured points and lines over the section caps.
 * Section_Kernel does the work for the part that section cutting appended, and the three public
 * section kernels differ only in the Line_Colour they pass to it. Section_ISO stands above them:
 * it checks window, variable and contour mode, sets the drawing state, pairs the stage entries
 * with their iso records and calls the legend kernel. GL_Flow_Lines_2D has loops of its own over
 * the front part of the same lists. The kernels open and close their own blocks, so they must be
 * called with no block open.
 */
#include "gl/section_lines.h"

#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "gl/section_edges.h"
#include "model/post_view/color_maps.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Legend derives the colour from scalar values, the other two read red, green and blue from the
// record.
enum class Line_Colour { Legend, Stored, Stored_Cyan };

void Set_Color_3d(Frame_List& list, const double rgb[3]) {
    list.Set_Color(Scene_Color_Byte(rgb[0]), Scene_Color_Byte(rgb[1]), Scene_Color_Byte(rgb[2]));
}

// Segment a-b of the point list (np points held): false for an end outside 1..np or a segment whose
// x-y box misses the view rectangle; else its ends taken through the view.
bool Segment_In_View(const Window_View& view, const ISO_Point_Group& pt, int np, int a, int b, double pa[3],
                     double pb[3]) {
    // The range test must come before the coordinates are read, because the end numbers come
    // straight from the record. Numbering starts at 1, so an end of 0 also drops the segment.
    if (a < 1 || a > np || b < 1 || b > np) return false;
    View_Transform_Point(view, pt.XYZ.At(3 * a - 2), pa);
    View_Transform_Point(view, pt.XYZ.At(3 * b - 2), pb);
    return View_Points_In_Box(view, {pa, pb});
}

// Points the lists of the group hold: coordinates, values (3 per point) and flags.
int Section_Lines_Stored_Points(const ISO_Point_Group& g) {
    // The shortest list sets the limit: 30 coordinates, 27 normals and 12 flags give min(10, 9,
    // 12) = 9 points. Three entries of Normal are asked for even when the legend reads just one.
    return std::max(0, std::min({g.XYZ.Count() / 3, g.Normal.Count() / 3, g.List1.Count()}));
}
int Stored_Segments(const ISO_Segment_Group& g) {
    return std::max(0, std::min({g.Ends.Count() / 2, g.Value.Count() / 3, g.List1.Count()}));
}

// The cyan rule of flow surfaces: black drawn cyan while only the section data are shown.
void Apply_Cyan(double rgb[3]) {
    // All three components have to be dark: (0, 0, 0.5) keeps its colour.
    if (rgb[0] < 0.001 && rgb[1] < 0.001 && rgb[2] < 0.001) {
        rgb[0] = 0.0;
        rgb[1] = rgb[2] = 1.0;
    }
}

bool Cyan_Rule_On() { return Model_Word_Low(PST.Cut_Word) == 1 && PST.Cut_Section_Only == 1; }

void Section_Kernel(const Window_View& view, const ISO_Record& iso, std::int32_t mode,
                    std::int32_t transparency, Line_Colour how, Frame_List& list) {
    const ISO_Point_Group& pt = iso.Point;
    const ISO_Segment_Group& sg = iso.Segment;
    // This return and the one for the facing test come before the first Begin, so no block is left
    // open.
    if (pt.kPoint == 0 || sg.kSegment == 0) return;
    if (mode < 4 && transparency <= 0) {
        // Only the side of the section that faces the viewer carries lines over an opaque cap.
        double d = 0;
        // The offset 8 is the third column of the matrix, so d is the z part of the cutting normal
        // in the view. With d = -0.5 the lines are drawn, with d = 0.2 or d = 0 they are not.
        Vec_Dot_R8(CUT.Normal, view.View_Matrix + 8, d, 3);
        if (-d < EPS_R8) return;
    }
    const bool cyan = how == Line_Colour::Stored_Cyan && Cyan_Rule_On();
    const int np = Section_Lines_Stored_Points(pt);

    list.Begin(Frame_Primitive::Points);
    const int last_point = std::min(pt.nPoint2, np);
    // With a base count of 40 and an end count of 46 the loop takes points 41 to 46. A negative
    // base count is treated as 0.
    for (int i = std::max(pt.nPoint, 0) + 1; i <= last_point; ++i) {
        if (pt.List1(i) <= 0) continue;
        double p[3];
        View_Transform_Point(view, pt.XYZ.At(3 * i - 2), p);
        if (!View_Points_In_Box(view, {p})) continue;
        double rgb[3] = {0, 0, 0};
        if (how == Line_Colour::Legend) {
            double alpha = 1;
            // In legend mode the values lie one per point, so point 2 reads Normal(2); with stored
            // colours it reads Normal(4) to Normal(6).
            Result_Value_To_Color(pt.Normal(i), rgb[0], rgb[1], rgb[2], alpha);
        } else {
            for (int c = 0; c < 3; ++c) rgb[c] = pt.Normal(3 * i - 2 + c);
            if (cyan) Apply_Cyan(rgb);
        }
        Set_Color_3d(list, rgb);
        list.Add_Vertex(p[0], p[1], p[2]);
    }
    list.End();

    list.Begin(Frame_Primitive::Lines);
    const int last_segment = std::min(sg.nSegment2, Stored_Segments(sg));
    // The appended segments may end on any stored point, the body's own included, since the ends
    // are checked against np and not against the base count.
    for (int s = std::max(sg.nSegment, 0) + 1; s <= last_segment; ++s) {
        if (sg.List1(s) <= 0) continue;
        const int a = sg.Ends(2 * s - 1), b = sg.Ends(2 * s);
        double pa[3], pb[3];
        // Besides clipping, this proves a and b to be within 1..np, which the reads of pt.Normal
        // below rely on.
        if (!Segment_In_View(view, pt, np, a, b, pa, pb)) continue;
        double rgb[3] = {0, 0, 0};
        if (how == Line_Colour::Legend) {
            double alpha = 1;
            // Both ends share one colour, without a gradient: end values 200 and 300 give the
            // legend colour of 250.
            Result_Value_To_Color(0.5 * (pt.Normal(a) + pt.Normal(b)), rgb[0], rgb[1], rgb[2], alpha);
        } else {
            for (int c = 0; c < 3; ++c) rgb[c] = sg.Value(3 * s - 2 + c);
            if (cyan) Apply_Cyan(rgb);
        }
        Set_Color_3d(list, rgb);
        list.Add_Vertex(pa[0], pa[1], pa[2]);
        list.Add_Vertex(pb[0], pb[1], pb[2]);
    }
    list.End();
}

// The iso record of body n of a stage-entry kind, or nullptr beyond the ISO array of that kind.
const ISO_Record* Section_Lines_Iso_Of(std::int32_t kind, std::int32_t n) {
    const ISO_Record_Array* a = nullptr;
    std::int32_t count = 0;
    if (kind >= 30 && kind <= 33)
        a = &ISO.WPCS, count = ISO.nWPCS;
    else if (kind >= 34 && kind <= 37)
        a = &ISO.UDIE, count = ISO.nUDIE;
    else if (kind >= 38 && kind <= 41)
        a = &ISO.LDIE, count = ISO.nLDIE;
    // A kind outside 30..41 leaves the array null. The body number is held against both the count
    // and the array's upper bound, as the two are kept separately.
    if (a == nullptr || n < 1 || n > count || n > a->Upper()) return nullptr;
    return &(*a)(n);
}

bool Without_Contour_Lines(int c) {
    switch (c) {
    case 5:
    case 10:
    case 11:
    case 90:
    case 91:
    case 94:
    case 95:
        return true;
    default:
        return c >= 106 && c <= 111;
    }
}

void Section_ISO(std::int32_t window, std::int32_t contour_mode, Frame_List& list) {
    if (PST.Cut_Slider_Code == 5 || !Scene_Window_Valid(window)) return;
    const int c = PST_Variable_Code();
    // The contour mode keeps the two public routines apart: for a given Contour_Display at most
    // one of them draws.
    if (Without_Contour_Lines(c) || PST.Contour_Display != contour_mode) return;
    std::int32_t entries = 0;
    const PST_Stage* stage = PST_Slice_Stage(entries);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);

    // The state is changed only after the last early return, so the lines that set it back at the
    // end are reached whenever it was changed.
    list.Enable(Frame_Cap::Depth_Test);
    list.Line_Width(2.0f * GL_Line_Width);
    list.Point_Size(2.0f * GL_Line_Width);
    for (int k = 1; k <= entries; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        const std::int32_t mode = Model_Word_Low(e.Display_Word);
        // A negative low half of the display word marks an entry that is not shown.
        if (mode < 0) continue;
        const bool workpiece = e.Kind >= 30 && e.Kind <= 33;
        const bool die = e.Kind >= 34 && e.Kind <= 41;
        if (!workpiece && !die) continue;
        const CUT_Section* section = CUT_Section_Of(e.Kind, e.Index);
        const ISO_Record* iso = Section_Lines_Iso_Of(e.Kind, e.Index);
        if (section == nullptr || iso == nullptr) continue;
        // Together with the die test below, code 81 draws dies alone, code 82 draws workpieces and
        // dies, and the other codes that get this far draw workpieces alone.
        if (workpiece && c == 81) continue;
        // Dies carry section lines only for the die temperatures.
        if (die && (section->IP.nIP == 0 || (c != 81 && c != 82))) continue;
        list.Set_Color(0, 0, 0);
        GL_Section_Value_Lines(view, *iso, mode, Model_Word_High(e.Display_Word), list);
    }
    list.Point_Size(GL_Line_Width);
    list.Line_Width(GL_Line_Width);
    list.Disable(Frame_Cap::Depth_Test);
}

} // namespace

void GL_Section_Value_Lines(const Window_View& view, const ISO_Record& iso, std::int32_t mode,
                            std::int32_t transparency, Frame_List& list) {
    Section_Kernel(view, iso, mode, transparency, Line_Colour::Legend, list);
}

void GL_Section_Flow_Lines(const Window_View& view, const ISO_Record& iso, std::int32_t mode,
                           std::int32_t transparency, Frame_List& list) {
    Section_Kernel(view, iso, mode, transparency, Line_Colour::Stored, list);
}

void GL_Section_Flow_Surfaces(const Window_View& view, const ISO_Record& iso, std::int32_t mode,
                              std::int32_t transparency, Frame_List& list) {
    Section_Kernel(view, iso, mode, transparency, Line_Colour::Stored_Cyan, list);
}

void GL_Flow_Lines_2D(const Window_View& view, const Model& body, const ISO_Record& iso, Frame_List& list) {
    if (!GL_Model_In_View(view, body)) return;
    const ISO_Point_Group& pt = iso.Point;
    const ISO_Segment_Group& sg = iso.Segment;
    if (pt.nPoint == 0 || sg.nSegment == 0) return;
    // Only the coordinates limit the count here, because neither the flags nor the stored colours
    // are read.
    const int np = std::min(pt.nPoint, pt.XYZ.Count() / 3);
    const int ns = std::min(sg.nSegment, sg.Ends.Count() / 2);

    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Points);
    for (int i = 1; i <= np; ++i) {
        double p[3];
        View_Transform_Point(view, pt.XYZ.At(3 * i - 2), p);
        if (View_Points_In_Box(view, {p})) list.Add_Vertex(p[0], p[1], p[2]);
    }
    list.End();
    list.Begin(Frame_Primitive::Lines);
    for (int s = 1; s <= ns; ++s) {
        const int a = sg.Ends(2 * s - 1), b = sg.Ends(2 * s);
        double pa[3], pb[3];
        // Here np ends at the base count, so a segment that reaches an appended point is dropped:
        // with 40 own points, segment 40-41 is left out.
        if (!Segment_In_View(view, pt, np, a, b, pa, pb)) continue;
        list.Add_Vertex(pa[0], pa[1], pa[2]);
        list.Add_Vertex(pb[0], pb[1], pb[2]);
    }
    list.End();
}

void PST_Draw_Section_ISO_Lines(std::int32_t window, Frame_List& list) { Section_ISO(window, 2, list); }

void PST_Draw_Section_ISO_Surfaces(std::int32_t window, Frame_List& list) { Section_ISO(window, 3, list); }
