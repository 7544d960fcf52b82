/*
 * Fills the cut faces of the current step's shown bodies and then outlines them. Draw_Caps serves
 * both the opaque and the transparent pass: it picks entries by transparency, lets Die_Fill or
 * Workpiece_Fill choose the fill from the variable code and contour mode, and hands the section to
 * Draw_Cap. Draw_Cap puts back the shading, texture and light switches it changes, so one cap does
 * not affect the next. The outlines come last because PST_Draw_Section_Outlines switches off the
 * depth test that the caps need.
 */
#include "gl/section_caps.h"

#include "gl/color_textures.h"
#include "gl/gl_state.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "gl/section_edges.h"
#include "gl/section_emit.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

namespace {

enum class Cap_Pass { Opaque, Transparent };
enum class Fill { None, Plain, Smooth, Banded };

struct Cap_Fill {
    Fill How = Fill::None;
    int Slot = 0; // texture slot of a banded fill
};

bool Is_Workpiece(std::int32_t kind) { return kind >= 30 && kind <= 33; }
bool Is_Die(std::int32_t kind) { return kind >= 34 && kind <= 41; }

// The shown field variable code.

// Codes whose workpiece caps are plain in the body's colour: the flow lines and surfaces and the
// results drawn over the section in their own way.
bool Plain_Workpiece_Code(int c) {
    return c == 10 || c == 11 || c == 90 || c == 91 || c == 94 || c == 95 || c == 108;
}

// Codes 81 and 82 alone colour a die by result: bands in mode 1, smooth in mode 0. Any other code
// or mode falls through to the plain fill.
Cap_Fill Die_Fill(int c, std::int32_t mode) {
    if (c == 81 || c == 82) {
        if (mode == 1) return {Fill::Banded, 2};
        if (mode == 0) return {Fill::Smooth, 0};
    }
    return {Fill::Plain, 0};
}

// The plain codes are tested first and so win over the mode. In mode 1 code 13 reads texture slot
// 3, codes 80 and 82 slot 2 and the rest slot 1. For other codes a mode outside 0 to 2 yields
// Fill::None, and Draw_Cap then emits nothing.
Cap_Fill Workpiece_Fill(int c, std::int32_t mode) {
    if (Plain_Workpiece_Code(c)) return {Fill::Plain, 0};
    if (mode == 1) {
        if (c == 13) return {Fill::Banded, 3};
        if (c == 80 || c == 82) return {Fill::Banded, 2};
        return {Fill::Banded, 1};
    }
    if (mode == 2) return {Fill::Plain, 0};
    if (mode == 0) return {Fill::Smooth, 0};
    return {};
}

void Set_Die_Color(const PST_Stage_Model& e, Frame_List& list) {
    if (PST.Die_Mode != 0)
        list.Set_Color(255, 0, 0);
    else
        list.Set_Color(e.Color[0], e.Color[1], e.Color[2]);
}

void Draw_Cap(const Window_View& view, const CUT_Section& s, Cap_Fill fill, const std::uint8_t rgb[3],
              std::string_view face_mode, Frame_List& list) {
    switch (fill.How) {
    case Fill::None:
        return;
    case Fill::Plain:
        list.Begin(Frame_Primitive::Triangles, true);
        list.Set_Color(rgb[0], rgb[1], rgb[2]);
        GL_Section_Faces(view, s, "S", face_mode, list);
        list.End();
        return;
    case Fill::Smooth:
        // Smooth shading blends the vertex colours across a triangle; flat is put back afterwards
        // because the other fills do not set it themselves.
        list.Shade_Model(true);
        list.Begin(Frame_Primitive::Triangles, true);
        list.Set_Color(rgb[0], rgb[1], rgb[2]);
        GL_Section_Faces(view, s, "M", face_mode, list);
        list.End();
        list.Shade_Model(false);
        return;
    case Fill::Banded: {
        // The bands are lit by light 1 alone, which keeps their colours apart from the head light.
        list.Disable(Frame_Cap::Light_0);
        list.Enable(Frame_Cap::Light_1);
        list.Enable(Frame_Cap::Texture_1D);
        const Contour_Textures& set = Contour_Textures_Of(view);
        list.Bind_Texture_1D(set.Texture[fill.Slot], set.List[fill.Slot]);
        list.Begin(Frame_Primitive::Triangles, true, true);
        list.Set_Color(255, 255, 255);
        GL_Section_Faces(view, s, "T", face_mode, list);
        list.End();
        if (GL_Section_No_Value_Nodes(s))
            Contour_No_Value_Faces(255, list, [&] { GL_Section_Faces(view, s, "N", face_mode, list); });
        list.Bind_Texture_1D(0, 0);
        list.Disable(Frame_Cap::Texture_1D);
        list.Disable(Frame_Cap::Light_1);
        list.Enable(Frame_Cap::Light_0);
        return;
    }
    }
}

void Draw_Caps(std::int32_t window, Cap_Pass pass, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    std::int32_t n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    const int c = PST_Variable_Code();
    // Like the returns above, these two come before the first Enable, so a skipped pass adds
    // nothing to the list, outlines included.
    if (c == 11) return;
    // Mode 3 lets through codes 10, 90, 91 and 108, which are all plain codes, so Workpiece_Fill
    // does not reach its empty result in that mode.
    if (PST.Contour_Display == 3 && c != 10 && c != 90 && c != 91 && c != 108) return;

    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    const bool opaque = pass == Cap_Pass::Opaque;
    for (std::int32_t k = 1; k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        if (Scene_Hidden(e.Display_Word)) continue;
        const std::int16_t transparency = Model_Word_High(e.Display_Word);
        // The high half of the display word is the transparency. A value of -20 is drawn in the
        // opaque pass only, 30 in the transparent pass only and 0 in both.
        if (opaque ? transparency > 0 : transparency < 0) continue;
        Cap_Fill fill;
        std::uint8_t rgb[3] = {e.Color[0], e.Color[1], e.Color[2]};
        std::string_view face_mode = opaque ? "CULL" : "SAME";
        if (Is_Die(e.Kind)) {
            if (c == 80) continue;
            fill = Die_Fill(c, PST.Contour_Display);
            if (PST.Die_Mode != 0) rgb[0] = 255, rgb[1] = 0, rgb[2] = 0;
        } else if (Is_Workpiece(e.Kind)) {
            if (c == 81) continue;
            fill = Workpiece_Fill(c, PST.Contour_Display);
            if (Plain_Workpiece_Code(c)) face_mode = "CULL";
        } else {
            continue;
        }
        const CUT_Section* s = CUT_Section_Of(e.Kind, e.Index);
        if (s == nullptr || s->IP.nIP == 0 || s->T3.nFace <= 0) continue;
        Draw_Cap(view, *s, fill, rgb, face_mode, list);
    }
    // Polygon offset and lighting are for the filled faces; the outlines are drawn unlit. The
    // depth test stays on for them and is switched off at their end.
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Disable(Frame_Cap::Lighting);
    PST_Draw_Section_Outlines(window, list);
}

} // namespace

void PST_Draw_Section_Opaque(std::int32_t window, Frame_List& list) {
    Draw_Caps(window, Cap_Pass::Opaque, list);
}

void PST_Draw_Section_Transparent(std::int32_t window, Frame_List& list) {
    Draw_Caps(window, Cap_Pass::Transparent, list);
}

void PST_Draw_Section_Outlines(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    std::int32_t n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    for (std::int32_t k = 1; stage != nullptr && k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        if (Scene_Hidden(e.Display_Word)) continue;
        const CUT_Section* s = CUT_Section_Of(e.Kind, e.Index);
        if (s == nullptr) continue;
        // CUT_Section_Of gives a record for kinds 30 to 41 alone, so what is not a die here is a
        // workpiece.
        if (Is_Die(e.Kind)) {
            list.Line_Width(2.0f * GL_Line_Width);
            list.Point_Size(2.0f * GL_Line_Width);
            Set_Die_Color(e, list);
        } else {
            list.Line_Width(1.5f * GL_Line_Width);
            list.Point_Size(1.5f * GL_Line_Width);
            list.Set_Color(0, 0, 0);
        }
        // Points as wide as the lines cover the notches where wide segments meet.
        list.Begin(Frame_Primitive::Points);
        GL_Section_Nodes(view, *s, "S", list);
        list.End();
        list.Begin(Frame_Primitive::Lines);
        GL_Section_Edges(view, *s, "S", list);
        list.End();
    }
    list.Point_Size(GL_Line_Width);
    list.Line_Width(GL_Line_Width);
    list.Disable(Frame_Cap::Depth_Test);
}

// The pointer type Scene_Draw_Pass expects selects the overload that takes a list, so these forms
// do not call themselves.
void PST_Draw_Section_Opaque(std::int32_t window) { Scene_Draw_Pass(window, PST_Draw_Section_Opaque); }
void PST_Draw_Section_Transparent(std::int32_t window) {
    Scene_Draw_Pass(window, PST_Draw_Section_Transparent);
}
void PST_Draw_Section_Outlines(std::int32_t window) { Scene_Draw_Pass(window, PST_Draw_Section_Outlines); }
