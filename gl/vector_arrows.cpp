#include "gl/vector_arrows.h"

#include "gl/arrow_glyphs.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/model_faces.h"
#include "gl/parallel_ranges.h"
#include "gl/scene_pass.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <thread>
#include <vector>

namespace {

// Values below this are taken as zero: the reference magnitude, and (times it) a node's value.
constexpr double SMALL = 1e-5;

enum class Colouring { None, Color, Tex };

Colouring Colouring_Of(std::string_view option) {
    while (!option.empty() && option.back() == ' ') option.remove_suffix(1);
    if (option == "S" || option == "M") return Colouring::Color;
    if (option == "T") return Colouring::Tex;
    return Colouring::None;
}

// Whole items of `stride` entries that a 1-based list holds.
template <class T> int Items_Held(const Typed_Array<T>& a, int stride) {
    return a.Lower() == 1 ? a.Count() / stride : 0;
}

// Sets the colour or texture coordinate of the next arrow from its value. Each lookup starts from the
// colour the list had on entry (or coordinate 0), so that without a legend no arrow takes the colour
// of the one before it.
struct Arrow_Paint {
    Colouring How = Colouring::None;
    double Start[3] = {};

    Arrow_Paint(Colouring how, const Frame_List& list) : How(how) {
        const std::uint8_t* c = list.Current_Color();
        for (int i = 0; i < 3; ++i) Start[i] = c[i] / 255.0;
    }

    void Apply(double value, Frame_List& list) const {
        if (How == Colouring::Tex) {
            double s = 0;
            Result_Value_To_TexCoord(value, s);
            list.Set_Tex(s, 0.0);
            return;
        }
        double r = Start[0], g = Start[1], b = Start[2], alpha = 1.0;
        Result_Value_To_Color(value, r, g, b, alpha);
        list.Set_Color(Scene_Color_Byte(r), Scene_Color_Byte(g), Scene_Color_Byte(b));
    }
};

// Points a + f v for the three factors, taken through the view.
void Arrow_Points(const Window_View& view, const double* a, const double* v, const double f[3],
                  double out[3][3]) {
    for (int p = 0; p < 3; ++p) {
        double q[3];
        for (int i = 0; i < 3; ++i) q[i] = a[i] + f[p] * v[i];
        View_Transform_Point(view, q, out[p]);
    }
}

// One arrow to draw: tail, head base and tip in view coordinates, its size and the value it shows.
struct Arrow_Job {
    double P[3][3];
    double Size;
    double Value;
};

// Fewest arrows worth a piece of their own on another core.
constexpr int ARROWS_PER_PIECE = 256;

// The list of arrows, reused from frame to frame (drawing runs on one thread).
std::vector<Arrow_Job>& Arrow_Jobs() {
    static std::vector<Arrow_Job> jobs;
    return jobs;
}

void Draw_Arrow(const Arrow_Job& a, const Arrow_Paint& paint, Frame_List& list) {
    paint.Apply(a.Value, list);
    GL_Arrow_Glyph(a.P[0], a.P[1], a.P[2], 0.05 * a.Size, 0.15 * a.Size, 0.0, list);
}

// Draws the arrows in order. A large field is cut into consecutive pieces laid out on all cores, each
// into a list of its own that starts in the caller's colour, normal and coordinate; the pieces are
// then copied one after the other into one triangle block of the caller's list, and the caller's
// list is left in the state of the last arrow: the same arrays and state as drawing them one by one.
void Draw_Arrows_Of(const std::vector<Arrow_Job>& jobs, const Arrow_Paint& paint, Frame_List& list) {
    const int n = static_cast<int>(jobs.size());
    const int pieces =
        std::thread::hardware_concurrency() < 2 ? 1 : std::min(PARALLEL_MAX_PIECES, n / ARROWS_PER_PIECE);
    if (pieces < 2) {
        for (const Arrow_Job& a : jobs) Draw_Arrow(a, paint, list);
        return;
    }
    // The pieces' lists are kept from frame to frame with their storage (drawing runs on one thread).
    static std::vector<Frame_List> kept;
    if (kept.size() < static_cast<std::size_t>(pieces)) kept.resize(static_cast<std::size_t>(pieces));
    const auto parts = std::span<Frame_List>(kept).first(static_cast<std::size_t>(pieces));
    const std::uint8_t* c = list.Current_Color();
    const float* nrm = list.Current_Normal();
    const float* tex = list.Current_Tex();
    for (Frame_List& part : parts) {
        part.Clear();
        part.Always_Tex(paint.How == Colouring::Tex);
        part.Set_Color(c[0], c[1], c[2], c[3]);
        part.Set_Normal(nrm[0], nrm[1], nrm[2]);
        part.Set_Tex(tex[0], tex[1]);
    }
    Parallel_Run(n, pieces, [&](int p, int b, int e) {
        Frame_List& part = parts[static_cast<std::size_t>(p)];
        for (int i = b; i < e; ++i) Draw_Arrow(jobs[static_cast<std::size_t>(i)], paint, part);
    });
    // Each piece's place in the caller's list, then the copies, also on all cores.
    std::vector<std::size_t> at(static_cast<std::size_t>(pieces) + 1, 0);
    for (int p = 0; p < pieces; ++p)
        at[static_cast<std::size_t>(p) + 1] =
            at[static_cast<std::size_t>(p)] +
            static_cast<std::size_t>(parts[static_cast<std::size_t>(p)].Vertex_Count());
    const std::size_t total = at.back();
    if (total > 0) {
        list.Begin(Frame_Primitive::Triangles, true);
        const std::size_t first = static_cast<std::size_t>(list.Grow_Vertices(static_cast<int>(total)));
        Parallel_Run(pieces, pieces, [&](int, int b, int e) {
            for (int p = b; p < e; ++p) {
                const Frame_List& part = parts[static_cast<std::size_t>(p)];
                const std::size_t k = static_cast<std::size_t>(part.Vertex_Count());
                const std::size_t to = first + at[static_cast<std::size_t>(p)];
                std::copy_n(part.Vertex.data(), 3 * k, list.Vertex.data() + 3 * to);
                std::copy_n(part.Normal.data(), 3 * k, list.Normal.data() + 3 * to);
                std::copy_n(part.Color.data(), 4 * k, list.Color.data() + 4 * to);
                if (float* t = list.Tex_Of(to)) std::copy_n(part.Tex.data(), 2 * k, t);
            }
        });
        list.End();
    }
    const Frame_List& last = parts.back();
    list.Set_Color(last.Current_Color()[0], last.Current_Color()[1], last.Current_Color()[2],
                   last.Current_Color()[3]);
    list.Set_Normal(last.Current_Normal()[0], last.Current_Normal()[1], last.Current_Normal()[2]);
    list.Set_Tex(last.Current_Tex()[0], last.Current_Tex()[1]);
}

// The arrows in order, under "T" sent with the texture coordinate each vertex took.
void Draw_Arrows(const std::vector<Arrow_Job>& jobs, const Arrow_Paint& paint, Frame_List& list) {
    list.Always_Tex(paint.How == Colouring::Tex);
    Draw_Arrows_Of(jobs, paint, list);
    list.Always_Tex(false);
}

} // namespace

double PST_Arrow_Length_Factor(int code) {
    return code == 12 || code == 94 || code == 95 || code == 107 ? 2.0 : 1.0;
}

void GL_PST_Node_Arrows(const Window_View& view, const Model& body, std::int32_t mode,
                        std::int32_t transparency, std::string_view option, Frame_List& list) {
    if (!GL_Model_In_View(view, body)) return;
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    const PST_Arrow_Form form = PST_Arrow_Form_Of(code);
    if (form == PST_Arrow_Form::None) return;
    double w = 0;
    if (!PST_Arrow_Length(body, PST_Arrow_Length_Factor(code), w)) return;
    double m = 1.0;
    if (form != PST_Arrow_Form::Constraint) {
        m = std::max(std::abs(body.Value_Min), std::abs(body.Value_Max));
        if (!(m >= SMALL)) return;
    }
    const double s = w / m, threshold = SMALL * m;
    const Colouring how = Colouring_Of(option);
    if (how == Colouring::None) return;

    // Displays that show the inside of the body take every node in use; solid ones only nodes on faces.
    const bool inside_seen = mode >= 4 || transparency > 0;
    const int n = PST_Arrow_Nodes(body, !inside_seen);
    if (n <= 0) return;
    Facing_Ready(body);

    // Factors of the tail, head base and tip along the vector.
    const double along[3] = {0.0, 0.7 * s, s}, back[3] = {-s, -0.3 * s, 0.0};
    const double* f = form == PST_Arrow_Form::From_Node ? along : back;
    const Arrow_Paint paint(how, list);
    std::vector<Arrow_Job>& jobs = Arrow_Jobs();
    jobs.clear();
    for (int t = 1; t <= n; ++t) {
        const std::int32_t kind = body.V3.Type(t);
        if (inside_seen ? kind < 0 : (kind <= 0 || body.V3.Show(t) == 0)) continue;
        const double value = body.R1.Val1(t);
        // A node without a value (no finite number) has no arrow.
        if (!std::isfinite(value) || !(std::abs(value) >= threshold)) continue;
        Arrow_Job a;
        Arrow_Points(view, body.V3.XYZ.At(3 * t - 2), body.R1.Val2.At(3 * t - 2), f, a.P);
        if (!View_Points_In_Box(view, {a.P[0], a.P[2]})) continue;
        a.Size = form == PST_Arrow_Form::Constraint ? 1.5 * s : s * std::abs(value);
        a.Value = value;
        jobs.push_back(a);
    }
    Draw_Arrows(jobs, paint, list);
}

void GL_PST_Die_Wear_Arrows(const Window_View& view, const Model& die, std::int32_t /*mode*/,
                            std::int32_t /*transparency*/, std::string_view option, double length,
                            double& reference, Frame_List& list) {
    if (!GL_Model_In_View(view, die)) return;
    if (!(reference >= SMALL)) return;
    const double threshold = SMALL * reference, s = length / reference;
    reference = s;
    const Colouring how = Colouring_Of(option);
    if (how == Colouring::None) return;
    const int n = std::min({die.R1.nVal, Items_Held(die.R1.Val1, 3), Items_Held(die.R1.Val2, 4)});
    if (n <= 0) return;

    const double f[3] = {0.0, 0.7 * s, s};
    const Arrow_Paint paint(how, list);
    std::vector<Arrow_Job>& jobs = Arrow_Jobs();
    jobs.clear();
    for (int i = 1; i <= n; ++i) {
        const double w = die.R1.Val2(4 * i);
        if (!std::isfinite(w) || !(std::abs(w) >= threshold)) continue;
        Arrow_Job a;
        Arrow_Points(view, die.R1.Val1.At(3 * i - 2), die.R1.Val2.At(4 * i - 3), f, a.P);
        if (!View_Points_In_Box(view, {a.P[0], a.P[2]})) continue;
        a.Size = s * std::abs(w);
        a.Value = w;
        jobs.push_back(a);
    }
    Draw_Arrows(jobs, paint, list);
}
