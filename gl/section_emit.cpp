/*
 * Appends the nodes and cap triangles of one section to a frame list whose block is already open.
 * The option word is first turned into what a corner carries (nothing, a colour or a texture
 * coordinate) and which faces pass. CUT_Section_Faces_In_View then walks the triangles and hands
 * them to a lambda that filters, turns, colours and appends them. Options "T" and "N" split the
 * same faces into two passes that complement each other, and GL_Section_No_Value_Nodes tells
 * whether a node calls for the second.
 */
#include "gl/section_emit.h"

#include "base/vector.h"
#include "gl/model_faces.h"
#include "gl/section_edges.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>

namespace {

// Options "S" and "N" both map to Plain, so this value alone does not tell them apart; no_value
// does.
enum class Section_Emit_Corner_Data { Plain, Color, Tex };
using Section_Emit_Face_Mode = GL_Face_Mode;

// The scalar value of node k (from 1): 0 beyond the values the section holds.
double Section_Value(const CUT_Section& section, std::int32_t k) {
    // The fallback 0.0 is finite, so a face whose corner has no stored value goes to pass "T", not
    // to "N".
    return k <= section.IP.Scal.Count() ? section.IP.Scal(k) : 0.0;
}

} // namespace

void GL_Section_Nodes(const Window_View& view, const CUT_Section& section, std::string_view option,
                      Frame_List& list) {
    if (option != "S" && option != "M") return;
    // The smaller count keeps Type(i) inside its list; three coordinates per listed kind are taken
    // for granted.
    const int nv = std::min(CUT_Section_Nodes(section), section.V3.Type.Count());
    for (int i = 1; i <= nv; ++i) {
        const std::int32_t kind = section.V3.Type(i);
        if (kind <= 1 || kind == 9999) continue;
        double p[3];
        View_Transform_Point(view, section.V3.XYZ.At(3 * i - 2), p);
        if (!View_Points_In_Box(view, {p})) continue;
        list.Add_Vertex(p[0], p[1], p[2]);
    }
}

bool GL_Section_No_Value_Nodes(const CUT_Section& section) {
    // A section without scalar values gives n = 0 and so false.
    const int n = std::min(CUT_Section_Nodes(section), section.IP.Scal.Count());
    for (int k = 1; k <= n; ++k)
        if (!std::isfinite(section.IP.Scal(k))) return true;
    return false;
}

void GL_Section_Faces(const Window_View& view, const CUT_Section& section, std::string_view option,
                      std::string_view face_mode, Frame_List& list) {
    Section_Emit_Corner_Data data;
    // "T" and "N" part the faces by whether a corner holds a value that is no finite number.
    bool by_value = false, no_value = false;
    if (option == "S") {
        data = Section_Emit_Corner_Data::Plain;
    } else if (option == "M") {
        data = Section_Emit_Corner_Data::Color;
    } else if (option == "T") {
        data = Section_Emit_Corner_Data::Tex;
        by_value = true;
    } else if (option == "N") {
        data = Section_Emit_Corner_Data::Plain;
        by_value = no_value = true;
    } else {
        return;
    }
    const Section_Emit_Face_Mode mode = GL_Face_Mode_Of(face_mode);
    // Velocity and displacement arrows are drawn over these caps: the caps go 25 % darker.
    const double shade = PST_Variable_Code() == 12 ? 0.75 : 1.0;
    const std::uint8_t* c0 = list.Current_Color();
    // The bytes are copied, so the caller's colour survives whatever later Set_Color calls do
    // behind the pointer.
    const std::uint8_t caller[4] = {c0[0], c0[1], c0[2], c0[3]};

    CUT_Section_Faces_In_View(
        view, section, mode == Section_Emit_Face_Mode::Cull,
        [&](int, const std::int32_t* c, auto p, double* n) {
            // Values (1, NaN, 3) give true: "T" (no_value false) skips the face, "N" (no_value
            // true) keeps it.
            if (by_value && std::any_of(c, c + 3, [&](std::int32_t k) {
                                return !std::isfinite(Section_Value(section, k));
                            }) != no_value)
                return;
            bool reversed = false;
            if (mode == Section_Emit_Face_Mode::Same || mode == Section_Emit_Face_Mode::Diff) {
                if (n[2] >= -EPS_R8 && n[2] <= EPS_R8) return; // seen edge-on
                reversed = n[2] < -EPS_R8;
            }
            if (reversed) n[0] = -n[0], n[1] = -n[1], n[2] = -n[2];
            // The no_value test keeps turned faces of pass "N" in the caller's colour.
            const bool grey = reversed && mode == Section_Emit_Face_Mode::Diff &&
                              data == Section_Emit_Corner_Data::Plain && !no_value;
            if (grey) list.Set_Color(TURNED_FACE_GREY, TURNED_FACE_GREY, TURNED_FACE_GREY);
            list.Set_Normal(n[0], n[1], n[2]);
            for (int j = 0; j < 3; ++j) {
                // A turned face is read in the order 2, 1, 0, so its winding agrees with the
                // negated normal.
                const int k = reversed ? 2 - j : j;
                if (data != Section_Emit_Corner_Data::Plain) {
                    const double value = Section_Value(section, c[k]);
                    if (data == Section_Emit_Corner_Data::Color) {
                        const std::uint8_t* cc = list.Current_Color();
                        double red = cc[0] / 255.0, green = cc[1] / 255.0, blue = cc[2] / 255.0, alpha = 1.0;
                        Result_Value_To_Color(value, red, green, blue, alpha);
                        // Shading comes before the conversion to bytes: 0.8 becomes 0.6 for code
                        // 12.
                        list.Set_Color(Scene_Color_Byte(red * shade), Scene_Color_Byte(green * shade),
                                       Scene_Color_Byte(blue * shade));
                    } else {
                        double s = 0.0;
                        Result_Value_To_TexCoord(value, s);
                        list.Set_Tex(s, 0.0);
                    }
                }
                list.Add_Vertex(p[k][0], p[k][1], p[k][2]);
            }
            // The section has no colour of its own: the turned face gives back the colour it was given.
            if (grey) list.Set_Color(caller[0], caller[1], caller[2], caller[3]);
        });
}
