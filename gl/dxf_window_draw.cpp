#include "gl/dxf_window_draw.h"

#include "base/text_helpers.h"
#include "base/vector.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/entity_2d.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/view_pixel_scale.h"
#include "model/tree/process_tree_items.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr std::uint8_t GREY_PROFILE = 100;
constexpr std::uint8_t GREY_STAGE = 150;
// Points of an open arc that count towards the reference size.
constexpr int ARC_EXTENT_POINTS = 101;

struct Extent {
    double Min[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double Max[2] = {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    bool Empty() const { return Min[0] > Max[0]; }
    void Add(double x, double y) {
        Min[0] = std::min(Min[0], x);
        Max[0] = std::max(Max[0], x);
        Min[1] = std::min(Min[1], y);
        Max[1] = std::max(Max[1], y);
    }
};

std::uint8_t Contrast() { return Tool.Background_Mode == 1 ? 0 : 255; }

// World point of an arc record at angle a (object system of its extrusion, elevation its centre z).
void Arc_Point(const double* arc, double a, double out[3]) {
    double axes[9];
    DXF_Arbitrary_Axis(arc + 6, axes);
    const double x = arc[0] + arc[3] * std::cos(a), y = arc[1] + arc[3] * std::sin(a), z = arc[2];
    for (int k = 0; k < 3; ++k) out[k] = x * axes[k] + y * axes[3 + k] + z * axes[6 + k];
}

double Arc_Sweep(const double* arc) {
    double sweep = arc[5] - arc[4];
    if (sweep < 0) sweep += 2.0 * PI_R8;
    return sweep;
}

std::int8_t Line_Mark(int i) { return i <= DXF.Line.Used.Count() ? DXF.Line.Used(i) : 0; }
std::int8_t Arc_Mark(int i) { return i <= DXF.Arc.Used.Count() ? DXF.Arc.Used(i) : 0; }
int Lines_Held() { return std::min(DXF.Line.nLine, DXF.Line.Data.Count() / Entity_Line_Stride); }
int Arcs_Held() { return std::min(DXF.Arc.nArc, DXF.Arc.Data.Count() / Entity_Arc_Stride); }
int Profiles_Held() { return std::min(DXF.nModel, DXF.Model.Count()); }

void Vertex(const Window_View& view, Frame_List& list, double x, double y, double z = 0.0) {
    const double p[3] = {x, y, z};
    double out[3];
    View_Transform_Point(view, p, out);
    list.Add_Vertex(out[0], out[1], out[2]);
}

// Box outline: c1-c2, c2-c3, c3-c4 and, when closed, c4-c1 as lines, then the four corners as points.
void Box_Outline(const Window_View& view, Frame_List& list, const double* box, bool closed) {
    const double c[4][2] = {{box[0], box[2]}, {box[1], box[2]}, {box[1], box[3]}, {box[0], box[3]}};
    list.Begin(Frame_Primitive::Lines);
    for (int k = 0; k < (closed ? 4 : 3); ++k) {
        Vertex(view, list, c[k][0], c[k][1]);
        Vertex(view, list, c[(k + 1) % 4][0], c[(k + 1) % 4][1]);
    }
    list.Begin(Frame_Primitive::Points);
    for (const auto& p : c) Vertex(view, list, p[0], p[1]);
    list.End();
}

// A label with its halo at (x, y), its baseline `drop` view units lower.
void Label(const Window_View& view, Frame_List& list, const std::string& text, double x, double y,
           const std::uint8_t colours[6], double drop = 0.0) {
    const double p[3] = {x, y, 0.0};
    double at[3];
    View_Transform_Point(view, p, at);
    at[1] -= drop;
    const double halo = 0.35 * Symbol_Size;
    GL_Text_Halo_2D_Real(static_cast<int>(text.size()), text.data(), at, halo, halo, colours, list);
}

void Select_Font(const Window_View& view, Frame_List& list) {
    const Font& font = view.Target == 1 ? Font_Offscreen : Font_Frame;
    list.Select_Font(view.Target == 1 ? Frame_Font::Print : Frame_Font::Screen,
                     static_cast<int>(13.0f * font.Scale));
}

const DXF_Stage& Stage(int s) { return DXF.Stage_Frame(s); }
int Stages_Held() { return std::min(DXF.nStage_Frame, DXF.Stage_Frame.Count()); }

// A stage label stands under its stage's box, its letters' tops at the box's lower edge: inside the
// box it would lie over the die that sits on that edge. Its baseline lies one line of the font and
// the halo below the edge, in the view's units at `per_pixel` view units a pixel (the halo as
// Symbol_Size gives it at that scale).
double Stage_Label_Drop(const Window_View& view, double per_pixel) {
    const Font& font = view.Target == 1 ? Font_Offscreen : Font_Frame;
    const double symbol = 5.0 * std::min(view.Viewport[2], view.Viewport[3]) / 1000.0 * per_pixel;
    return 13.0 * font.Scale * per_pixel + 0.7 * symbol;
}

double View_Per_Pixel(const Window_View& view) {
    return view.Viewport[3] > 0 ? (view.View_Box[3] - view.View_Box[1]) / view.Viewport[3] : 0.0;
}

// The x of the divider between the reference profile (identifier 0) and the others, when it is drawn.
bool Divider_X(double& x) {
    const double none = std::numeric_limits<double>::max();
    double l0 = none, l1 = none;
    const int n = Profiles_Held();
    for (int s = 1; s <= Stages_Held(); ++s) {
        const DXF_Stage& stage = Stage(s);
        for (int k = 1; k <= std::min(stage.nProfile, stage.Profile.Count()); ++k) {
            const int i = stage.Profile(k);
            if (i < 1 || i > n) continue;
            const Model& m = DXF.Model(i);
            double& l = m.Profile.ID == 0 ? l0 : l1;
            l = std::min(l, m.Range[0]);
        }
    }
    if (l0 == none || l1 == none) return false;
    // A reference profile that stands inside a stage column (strictly between its sides) has no
    // border of its own to mark.
    for (int s = 1; s <= Stages_Held(); ++s)
        if (Stage(s).Frame[0] < l0 && l0 < Stage(s).Frame[1]) return false;
    x = std::max(l0, l1);
    return true;
}

} // namespace

std::string DXF_Profile_Label(std::int32_t id, double offset) {
    std::string text = std::to_string(id);
    if (offset >= EPS_R8) {
        text += " (" + Trimmed_Fixed_Text(offset, 5) + ")";
    }
    return text;
}

int DXF_Open_Arc_Segments(double sweep, double r, double d) {
    if (!(d > EPS_R8)) return 1;
    const double m = std::round(sweep * 180.0 / PI_R8 * r / d * 10.0);
    if (!(m >= 1.0)) return 1;
    return m > 360.0 ? 360 : static_cast<int>(m);
}

bool DXF_View_Extent(const Window_View& view, double box[4], double per_pixel) {
    Extent e;
    auto add = [&](const double* p) {
        double out[3];
        View_Transform_Point(view, p, out);
        e.Add(out[0], out[1]);
    };
    auto add_box = [&](const double* b) {
        for (const auto& c : {std::array<double, 3>{b[0], b[2], 0}, std::array<double, 3>{b[1], b[3], 0},
                              std::array<double, 3>{b[0], b[3], 0}, std::array<double, 3>{b[1], b[2], 0}})
            add(c.data());
    };
    for (int i = 1; i <= Profiles_Held(); ++i) add_box(DXF.Model(i).Range);
    for (int s = 1; s <= Stages_Held(); ++s) {
        add_box(Stage(s).Frame);
        // Room for the stage's label under its box, a third of a line more for the letters' feet.
        const double low[3] = {Stage(s).Frame[0], Stage(s).Frame[2], 0.0};
        double out[3];
        View_Transform_Point(view, low, out);
        e.Add(out[0], out[1] - 1.35 * Stage_Label_Drop(view, per_pixel));
    }
    for (int i = 1; i <= Lines_Held(); ++i) {
        add(DXF.Line.Data.At(6 * i - 5));
        add(DXF.Line.Data.At(6 * i - 2));
    }
    for (int i = 1; i <= Arcs_Held(); ++i) {
        const double* arc = DXF.Arc.Data.At(9 * i - 8);
        const double sweep = Arc_Sweep(arc);
        for (int k = 0; k <= 36; ++k) {
            double p[3];
            Arc_Point(arc, arc[4] + k * sweep / 36, p);
            add(p);
        }
    }
    if (e.Empty()) return false;
    box[0] = e.Min[0];
    box[1] = e.Max[0];
    box[2] = e.Min[1];
    box[3] = e.Max[1];
    return true;
}

void DXF_Profile_Draw(std::int32_t window, Frame_List& list) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (view.Kind != MDI_KIND_DXF) return;
    const std::uint8_t contrast = Contrast();
    const int n = Profiles_Held();

    // Faces, both sides, in each profile's colour.
    for (int i = 1; i <= n; ++i) {
        const Model& m = DXF.Model(i);
        if (m.T3.nFace < 1) continue;
        list.Set_Color(m.Color[0], m.Color[1], m.Color[2]);
        GL_Model_Faces(view, m, 'S', "SAME", list);
    }

    if (n > 0) {
        // Boxes: the profiles of the current click sequence stand out in the contrast colour.
        list.Set_Color(GREY_PROFILE, GREY_PROFILE, GREY_PROFILE);
        for (int i = 1; i <= n; ++i)
            if (DXF.Model(i).Profile.Picked == 0) Box_Outline(view, list, DXF.Model(i).Range, true);
        list.Set_Color(contrast, contrast, contrast);
        for (int i = 1; i <= n; ++i)
            if (DXF.Model(i).Profile.Picked != 0) Box_Outline(view, list, DXF.Model(i).Range, true);

        Select_Font(view, list);
        const std::uint8_t colours[6] = {255, 255, 255, 0, 0, 0};
        for (int i = 1; i <= n; ++i) {
            const Model& m = DXF.Model(i);
            Label(view, list, DXF_Profile_Label(m.Profile.ID, m.Profile.Offset),
                  (m.Range[0] + m.Range[1]) / 2 - 2 * Symbol_Size,
                  (m.Range[2] + m.Range[3]) / 2 - 2 * Symbol_Size, colours);
        }
    }

    const int stages = Stages_Held();
    if (stages > 0) {
        list.Set_Color(GREY_STAGE, GREY_STAGE, GREY_STAGE);
        for (int s = 1; s <= stages; ++s) Box_Outline(view, list, Stage(s).Frame, false);

        list.Set_Color(contrast, contrast, contrast);
        list.Line_Stipple(4, 0xFF99);
        list.Enable(Frame_Cap::Line_Stipple);
        list.Begin(Frame_Primitive::Lines);
        for (int s = 1; s <= stages; ++s) {
            const double* f = Stage(s).Frame;
            Vertex(view, list, f[0], f[2]);
            Vertex(view, list, f[0], f[3]);
        }
        double x = 0;
        if (Divider_X(x)) {
            Vertex(view, list, x, Stage(1).Frame[2]);
            Vertex(view, list, x, Stage(1).Frame[3]);
        }
        list.End();
        list.Disable(Frame_Cap::Line_Stipple);

        Select_Font(view, list);
        const std::uint8_t colours[6] = {GREY_STAGE, GREY_STAGE, GREY_STAGE, 0, 0, 0};
        // A translated frame names the stages as its project tree does.
        for (int s = 1; s <= stages; ++s)
            Label(view, list,
                  Language_Index == LANGUAGE_ENGLISH ? "stage" + std::to_string(s) : PRJ_Stage_Label_Text(s),
                  Stage(s).Frame[0], Stage(s).Frame[2], colours,
                  Stage_Label_Drop(view, View_Per_Pixel(view)));
    }

    DXF_Draw_Open_Entities(view, list);
}

void DXF_Profile_Draw(std::int32_t window) {
    static Frame_List list;
    list.Clear();
    DXF_Profile_Draw(window, list);
    if (list.Items.empty()) return;
    // Profiles may run either way round: both sides shown, lit from the viewer for the markers; the
    // next pass finds the state as it was.
    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_POINT_BIT);
    glDisable(GL_CULL_FACE);
    const GLfloat head_light[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, head_light);
    glEnable(GL_LIGHT0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glPointSize(3.0f);
    Frame_Draw(list);
    glPopAttrib();
}

void DXF_Draw_Open_Entities(const Window_View& view, Frame_List& list) {
    if (DXF_Import_Open_Entities() == 0) return;
    const int lines = Lines_Held(), arcs = Arcs_Held();

    // Reference size of the arc segment counts: the extent of the profiles and the open entities.
    Extent e;
    for (int i = 1; i <= Profiles_Held(); ++i) {
        const double* r = DXF.Model(i).Range;
        e.Add(r[0], r[2]);
        e.Add(r[1], r[3]);
    }
    for (int i = 1; i <= lines; ++i)
        if (Line_Mark(i) < 0) {
            const double* l = DXF.Line.Data.At(6 * i - 5);
            e.Add(l[0], l[1]);
            e.Add(l[3], l[4]);
        }
    for (int i = 1; i <= arcs; ++i)
        if (Arc_Mark(i) < 0) {
            const double* arc = DXF.Arc.Data.At(9 * i - 8);
            const double sweep = Arc_Sweep(arc);
            for (int k = 0; k < ARC_EXTENT_POINTS; ++k) {
                double p[3];
                Arc_Point(arc, arc[4] + k * sweep / (ARC_EXTENT_POINTS - 1), p);
                e.Add(p[0], p[1]);
            }
        }
    const double d = ((e.Max[0] - e.Min[0]) + (e.Max[1] - e.Min[1])) / 2;

    const std::uint8_t contrast = Contrast();
    list.Set_Color(contrast, contrast, contrast);
    list.Begin(Frame_Primitive::Lines);
    for (int i = 1; i <= lines; ++i)
        if (Line_Mark(i) < 0) {
            const double* l = DXF.Line.Data.At(6 * i - 5);
            Vertex(view, list, l[0], l[1], l[2]);
            Vertex(view, list, l[3], l[4], l[5]);
        }
    list.End();

    list.Set_Color(255, 255, 0);
    for (int i = 1; i <= arcs; ++i) {
        if (Arc_Mark(i) >= 0) continue;
        const double* arc = DXF.Arc.Data.At(9 * i - 8);
        const double sweep = Arc_Sweep(arc);
        const int m = DXF_Open_Arc_Segments(sweep, arc[3], d);
        list.Begin(Frame_Primitive::Line_Strip);
        for (int k = 0; k <= m; ++k) {
            double p[3];
            Arc_Point(arc, arc[4] + k * sweep / m, p);
            Vertex(view, list, p[0], p[1], p[2]);
        }
        list.End();
    }

    // Red balls at the loose ends.
    list.Set_Color(255, 0, 0);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Depth_Test);
    const double radius = 2 * Symbol_Size;
    auto ball = [&](const double* p) {
        double at[3];
        View_Transform_Point(view, p, at);
        GL_Sphere_At(at, radius, list);
    };
    for (int i = 1; i <= lines; ++i) {
        const std::int8_t mark = Line_Mark(i);
        if (mark == -1) ball(DXF.Line.Data.At(6 * i - 5));
        if (mark == -2) ball(DXF.Line.Data.At(6 * i - 2));
    }
    for (int i = 1; i <= arcs; ++i) {
        const std::int8_t mark = Arc_Mark(i);
        if (mark != -1 && mark != -2) continue;
        const double* arc = DXF.Arc.Data.At(9 * i - 8);
        double p[3];
        Arc_Point(arc, mark == -1 ? arc[4] : arc[5], p);
        ball(p);
    }
    list.Disable(Frame_Cap::Depth_Test);
    list.Disable(Frame_Cap::Lighting);
}
