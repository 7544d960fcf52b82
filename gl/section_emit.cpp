#include "gl/section_emit.h"

#include "base/box_test.h"
#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "mesh/model_record.h"
#include "model/color_maps.h"
#include "model/post_record.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Corner_Data { Plain, Color, Tex };
enum class Face_Mode { Cull, Same, Diff, None };

Face_Mode Face_Mode_Of(std::string_view word) {
    if (word == "CULL") return Face_Mode::Cull;
    if (word == "SAME") return Face_Mode::Same;
    if (word == "DIFF") return Face_Mode::Diff;
    return Face_Mode::None;
}

std::uint8_t Byte_Of(double c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

bool In_Rect(const Window_View& view, const double lo[2], const double hi[2]) {
    const double rect_min[2] = {view.View_Box[0], view.View_Box[1]};
    const double rect_max[2] = {view.View_Box[2], view.View_Box[3]};
    int ok = 0;
    Box_Overlap(2, lo, hi, rect_min, rect_max, ok);
    return ok != 0;
}

// The nodes the geometry lists really hold.
int Geometry_Nodes(const CUT_Section& s) { return std::max(0, std::min(s.V3.nXYZ, s.V3.XYZ.Count() / 3)); }

} // namespace

void GL_Section_Nodes(const Window_View& view, const CUT_Section& section, std::string_view option,
                      Frame_List& list) {
    if (option != "S" && option != "M") return;
    const int nv = std::min(Geometry_Nodes(section), section.V3.Type.Count());
    for (int i = 1; i <= nv; ++i) {
        const std::int32_t kind = section.V3.Type(i);
        if (kind <= 1 || kind == 9999) continue;
        double p[3];
        View_Transform_Point(view, section.V3.XYZ.At(3 * i - 2), p);
        if (!In_Rect(view, p, p)) continue;
        list.Add_Vertex(p[0], p[1], p[2]);
    }
}

void GL_Section_Faces(const Window_View& view, const CUT_Section& section, std::string_view option,
                      std::string_view face_mode, Frame_List& list) {
    Corner_Data data;
    if (option == "S")
        data = Corner_Data::Plain;
    else if (option == "M")
        data = Corner_Data::Color;
    else if (option == "T")
        data = Corner_Data::Tex;
    else
        return;
    const Face_Mode mode = Face_Mode_Of(face_mode);
    const CUT_T3& g = section.T3;
    const int nf = std::max(0, std::min({g.nFace, g.Type.Count(), g.Node.Count() / 3, g.Norm.Count() / 3}));
    if (nf == 0) return;
    const int nv = Geometry_Nodes(section);
    const int nvalue = section.IP.Scal.Count();
    // Velocity and displacement arrows are drawn over these caps: the caps go 25 % darker.
    const double shade = std::abs(static_cast<int>(Model_Word_Low(PST.Variable))) == 12 ? 0.75 : 1.0;
    const std::uint8_t* c0 = list.Current_Color();
    const std::uint8_t caller[4] = {c0[0], c0[1], c0[2], c0[3]};
    const double* m = view.View_Matrix;

    for (int f = 1; f <= nf; ++f) {
        if (g.Type(f) <= 0) continue;
        if (mode == Face_Mode::Cull && (f > g.Show.Count() || g.Show(f) != 1)) continue;
        const std::int32_t c[3] = {g.Node(3 * f - 2), g.Node(3 * f - 1), g.Node(3 * f)};
        if (c[0] < 1 || c[0] > nv || c[1] < 1 || c[1] > nv || c[2] < 1 || c[2] > nv) continue;
        const double* a = g.Norm.At(3 * f - 2);
        double n[3] = {a[0] * m[0] + a[1] * m[1] + a[2] * m[2], a[0] * m[4] + a[1] * m[5] + a[2] * m[6],
                       a[0] * m[8] + a[1] * m[9] + a[2] * m[10]};
        double p[3][3];
        for (int k = 0; k < 3; ++k) View_Transform_Point(view, section.V3.XYZ.At(3 * c[k] - 2), p[k]);
        const double lo[2] = {std::min({p[0][0], p[1][0], p[2][0]}), std::min({p[0][1], p[1][1], p[2][1]})};
        const double hi[2] = {std::max({p[0][0], p[1][0], p[2][0]}), std::max({p[0][1], p[1][1], p[2][1]})};
        if (!In_Rect(view, lo, hi)) continue;

        bool reversed = false;
        if (mode == Face_Mode::Same || mode == Face_Mode::Diff) {
            if (n[2] >= -EPS_R8 && n[2] <= EPS_R8) continue; // seen edge-on
            reversed = n[2] < -EPS_R8;
        }
        if (reversed) n[0] = -n[0], n[1] = -n[1], n[2] = -n[2];
        const bool grey = reversed && mode == Face_Mode::Diff && data == Corner_Data::Plain;
        if (grey) list.Set_Color(140, 140, 140);
        list.Set_Normal(n[0], n[1], n[2]);
        for (int j = 0; j < 3; ++j) {
            const int k = reversed ? 2 - j : j;
            if (data != Corner_Data::Plain) {
                const double value = c[k] <= nvalue ? section.IP.Scal(c[k]) : 0.0;
                if (data == Corner_Data::Color) {
                    const std::uint8_t* cc = list.Current_Color();
                    double red = cc[0] / 255.0, green = cc[1] / 255.0, blue = cc[2] / 255.0, alpha = 1.0;
                    Result_Value_To_Color(value, red, green, blue, alpha);
                    list.Set_Color(Byte_Of(red * shade), Byte_Of(green * shade), Byte_Of(blue * shade));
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
    }
}
