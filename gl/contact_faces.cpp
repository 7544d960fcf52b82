#include "gl/contact_faces.h"

#include "base/vector.h"
#include "gl/model_draw_rules.h"
#include "gl/model_faces.h"
#include "gl/parallel_ranges.h"
#include "gl/scene_pass.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/contact_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// How a face is sent: as stored, or turned (normal negated, corners reversed) when it looks away.
struct Face_Rule {
    bool Cull = false; // only faces whose facing flag is 1
    bool Turn = false; // faces looking away turned, faces seen edge-on left out
};

std::string_view Word_Of(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Appends the faces of one group as triangles (see GL_Model_Faces in gl/model_faces.cpp for the
// counting and writing over the cores). `contact`: corners in contact colours; `harmonise`: the
// opaque value rule; `own_alpha`: the legend's alpha per corner, else 255.
template <class Group>
void Emit_Group(const Window_View& view, const Group& g, Face_Rule rule, bool contact, bool harmonise,
                bool own_alpha, const Contact_Entries& entries, const std::vector<double>& nodes,
                Frame_List& list) {
    constexpr int C = Group::CORNERS;
    constexpr int V = C == 3 ? 3 : 6; // vertices sent per face

    const int n = Usable_Faces(g);
    if (n == 0) return;
    const double* xyz = nodes.data();
    const std::int32_t* type = g.Type.Data();
    const std::int32_t* corners = g.Face.Data();
    // 0: face left out, 1: sent as stored, -1: sent turned.
    const Face_Send_Rule<Group> state(view, g, nodes, rule.Cull, rule.Turn);

    const int pieces = Parallel_Pieces(n);
    std::vector<int> before(static_cast<std::size_t>(pieces) + 1, 0);
    Parallel_Run(n, pieces, [&](int p, int b, int e) {
        int kept = 0;
        for (int f = b; f < e; ++f) kept += state(f) != 0;
        before[static_cast<std::size_t>(p) + 1] = kept;
    });
    for (int p = 0; p < pieces; ++p) before[p + 1] += before[p];
    const int total = before[static_cast<std::size_t>(pieces)];
    if (total == 0) return;
    const int first = list.Grow_Vertices(total * V);
    if (first < 0) return;
    // Without a current legend the lookups keep what they start from: the colour the call began with.
    const std::uint8_t* body = list.Current_Color();
    const double start[4] = {body[0] / 255.0, body[1] / 255.0, body[2] / 255.0, body[3] / 255.0};
    Parallel_Run(n, pieces, [&](int p, int b, int e) {
        const std::size_t at = static_cast<std::size_t>(first) + static_cast<std::size_t>(before[p]) * V;
        Frame_Vertex_Writer out(list, at);
        std::uint8_t* alpha = list.Color.data() + 4 * at + 3;
        for (int f = b; f < e; ++f) {
            const int s = state(f);
            if (s == 0) continue;
            const std::int32_t* c = corners + C * f;
            float normal[3];
            const int* order = state.Send_Order(f, s, normal);
            std::uint8_t rgba[C][4];
            if (contact) {
                double values[C];
                Contact_Corner_Values<C>(entries, type[f], c, harmonise, values);
                for (int k = 0; k < C; ++k) {
                    double r = start[0], gr = start[1], bl = start[2], al = start[3];
                    Result_Value_To_Color(values[k], r, gr, bl, al);
                    rgba[k][0] = Scene_Color_Byte(r), rgba[k][1] = Scene_Color_Byte(gr);
                    rgba[k][2] = Scene_Color_Byte(bl), rgba[k][3] = own_alpha ? Scene_Color_Byte(al) : 255;
                }
            } else {
                for (auto& x : rgba) std::copy(out.Color(), out.Color() + 4, x);
            }
            for (int k = 0; k < V; ++k) {
                const int corner = order[k];
                out.Put(xyz + 3 * static_cast<std::size_t>(c[corner] - 1), normal, rgba[corner]);
                *alpha = rgba[corner][3];
                alpha += 4;
            }
        }
    });
}

void Emit_Faces(const Window_View& view, const Model& model, std::string_view option, Face_Rule rule,
                bool harmonise, bool own_alpha, Frame_List& list) {
    const std::string_view letter = Word_Of(option);
    if (letter != "S" && letter != "M") return;
    if (!GL_Model_In_View(view, model)) return;
    // The nodes in view space, freed once the body is emitted, so that the renderer can take the memory.
    std::vector<double> nodes;
    View_Transform_Nodes(view, model, nodes);
    const bool contact = letter == "M";
    const Contact_Entries entries = contact ? Contact_Entries_Of(model) : Contact_Entries{};
    list.Begin(Frame_Primitive::Triangles, true);
    Emit_Group(view, model.T3, rule, contact, harmonise, own_alpha, entries, nodes, list);
    Emit_Group(view, model.Q4, rule, contact, harmonise, own_alpha, entries, nodes, list);
}

} // namespace

void GL_Model_Faces_Smooth(const Window_View& view, const Model& model, std::string_view option,
                           std::string_view face_mode, Frame_List& list) {
    Face_Rule rule;
    if (Window_View_Is_2D(view)) {
        rule.Turn = true;
    } else {
        const std::string_view word = Word_Of(face_mode);
        rule.Cull = word == "CULL";
        rule.Turn = word == "SAME" || word == "DIFF";
    }
    Emit_Faces(view, model, option, rule, true, false, list);
}

void GL_Model_Faces_Transparent_Smooth(const Window_View& view, const Model& model, std::string_view option,
                                       Frame_List& list) {
    Face_Rule rule;
    rule.Turn = Window_View_Is_2D(view);
    Emit_Faces(view, model, option, rule, false, true, list);
}
