// Shaded faces of the one body a project or workspace window shows, opaque or transparent, alone or
// with its mesh lines over them, and the face emitters they, the post-processing bodies and the DXF
// window use.
//
// The emitters append the body's faces to the open triangle block of a frame list, each corner taken
// through the window's View_Matrix (the point as the row (x, y, z, 1)) and each face's normal through
// its 3 x 3 part; a face's normal is repeated at its corners. Triangles go first, then the
// quadrilaterals, each as two triangles (corners 1-2-3 and 1-3-4, turned: 4-3-2 and 4-2-1), so a body
// holding both groups is drawn whole from one block. A body whose turned box lies outside the window's
// View_Box in x and y, or without nodes, emits nothing; so does a face whose x-y box misses the view
// box, a face whose Type is 0 or less, and a face naming a vertex outside 1..nXYZ (a bad file never
// breaks a paint).
//
// Face mode words (trailing blanks ignored, case kept): "CULL" emits only the faces whose facing flag
// is 1 (gl/facing_flags.h); "SAME" emits every face, a face whose view-space normal z is below -EPS_R8
// with its normal negated and its corners reversed, and leaves out faces seen edge-on (|z| <= EPS_R8);
// "DIFF" is "SAME" with the turned faces in grey (140, 140, 140) under option 'S'; "NONE" and any other
// word emit every face as stored.
//
// Options: 'S' the faces in the list's current colour (the caller's); 'M' each corner in the legend
// colour of its node's result value (R1.Val1, Result_Value_To_Color); 'T' each corner with the contour
// texture coordinate of its node's value (Result_Value_To_TexCoord) in the current colour, into a block
// that sends texture coordinates, leaving out every face with a corner whose node value is no finite
// number (NaN, an infinity: the band image has no colour for it); 'N' only those faces, in the current
// colour, as 'S' without hatch or turned grey, for the untextured pass beside the bands. Without a
// current legend, or for a node beyond the result values, the corner takes the body's colour ('M') or
// the coordinate 0 ('T'). While the shown result variable (low half of PST.Variable) is 12 or -12 the
// corner colours and coordinates are halved. Any other option emits nothing.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include "base/vector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Red, green, blue of the mesh lines drawn over shaded faces.
constexpr std::uint8_t Mesh_Line_Color[3] = {2, 0, 0};

// Grey of the faces seen from behind in face mode "DIFF".
constexpr std::uint8_t TURNED_FACE_GREY = 140;

// The face mode words (above) as values: "CULL", "SAME", "DIFF", and None for "NONE" and any other word.
enum class GL_Face_Mode { Cull, Same, Diff, None };
GL_Face_Mode GL_Face_Mode_Of(std::string_view word);

// The hatch colour of face `face` (numbered from 1 within its group) of a body whose Hatch byte is set:
// flag 1 and the colour when the face belongs to the pattern (even numbers and the multiples of 5 and
// 7), else flag 0 and `colour` untouched. The colour starts from the body's four colour bytes, or from
// red (255, 0, 0) with the body's alpha while PST.Die_Mode (Red_Highlight) is set, and moves all three
// components by one step (+32 for a darkest component below 16, +16 below 128, else -8, each clamped to
// 0..255) until its luma differs from the start by 5 (variant 'O', opaque; at most two steps) or 17
// (variant 'T', transparent; at most five steps). Any other variant gives the start colour.
void Face_Hatch_Color(const Model& model, std::int32_t face, char variant, std::uint8_t colour[4],
                      std::int32_t& flag);

// Faces of a group (T3 or Q4) that every list of the group really holds.
template <class Group> int Usable_Faces(const Group& g) {
    constexpr int C = Group::CORNERS;
    return std::max(0, std::min({g.nFace, g.Type.Count(), g.Face.Count() / C, g.Norm.Count() / 3}));
}

// Point p (x, y, z) through the view matrix m as the row (x, y, z, 1); View_Node_XY gives x and y
// alone, the same values.
inline void View_Node(const double* m, const double* p, double q[3]) {
    const double x = p[0], y = p[1], z = p[2];
    q[0] = x * m[0] + y * m[1] + z * m[2] + m[3];
    q[1] = x * m[4] + y * m[5] + z * m[6] + m[7];
    q[2] = x * m[8] + y * m[9] + z * m[10] + m[11];
}
inline void View_Node_XY(const double* m, const double* p, double q[2]) {
    const double x = p[0], y = p[1], z = p[2];
    q[0] = x * m[0] + y * m[1] + z * m[2] + m[3];
    q[1] = x * m[4] + y * m[5] + z * m[6] + m[7];
}

// How the face emitters send face f (from 0) of a group whose nodes are already through the view
// (View_Transform_Nodes): 0 left out (Type 0 or below; with `facing_test` a facing flag other than 1;
// a vertex number outside the nodes; its x-y box outside the window's View_Box widened by 2 EPS_R8),
// 1 as stored, -1 turned (with `turning`: the view z of its normal below -EPS_R8; a face seen edge-on,
// |z| <= EPS_R8, is then left out).
template <class Group> class Face_Send_Rule {
public:
    static constexpr int C = Group::CORNERS;

    Face_Send_Rule(const Window_View& view, const Group& g, const std::vector<double>& nodes,
                   bool facing_test, bool turning)
        : Face_Send_Rule(view, g, nodes.data(), static_cast<int>(nodes.size() / 3), false, facing_test,
                         turning) {}

    // The same rule over nv nodes in world coordinates, each corner taken through the view as it is
    // read (View_Node), so that no turned copy of the nodes is held.
    Face_Send_Rule(const Window_View& view, const Group& g, const double* world, int nv, bool facing_test,
                   bool turning)
        : Face_Send_Rule(view, g, world, nv, true, facing_test, turning) {}

    // Node `node` (from 0) through the view.
    void Node(std::size_t node, double q[3]) const {
        const double* p = xyz_ + 3 * node;
        if (world_)
            View_Node(m_, p, q);
        else
            q[0] = p[0], q[1] = p[1], q[2] = p[2];
    }

    // The x-y box test of each face is left out: for a body whose box lies inside the view box, where
    // every face passes it (GL_Model_Inside_View).
    void Every_Face_In_View() { box_test_ = false; }

    // True when the rule leaves out every face b .. e - 1 by its facing flag alone (none is 1 under
    // the facing test); read without a branch per face, for the count passes over a large body, whose
    // back faces lie in long runs.
    bool None_Facing(int b, int e) const {
        if (!facing_test_) return false;
        if (show_ == nullptr) return true;
        unsigned facing = 0;
        for (int f = b; f < e; ++f) facing |= static_cast<unsigned>(show_[f] == 1);
        return facing == 0;
    }

    // True when the rule sends every face b .. e - 1 as stored: in use, facing the viewer under the
    // facing test, with valid vertex numbers, and neither box-tested nor turned. Read without a branch
    // per face, for the runs of faces a large body turns towards the viewer.
    bool All_As_Stored(int b, int e) const {
        if (box_test_ || turning_ || (facing_test_ && show_ == nullptr)) return false;
        unsigned left_out = 0;
        for (int f = b; f < e; ++f) left_out |= static_cast<unsigned>(type_[f] <= 0);
        if (facing_test_)
            for (int f = b; f < e; ++f) left_out |= static_cast<unsigned>(show_[f] != 1);
        for (std::size_t k = static_cast<std::size_t>(C) * b; k < static_cast<std::size_t>(C) * e; ++k)
            left_out |= static_cast<unsigned>(corners_[k] < 1) | static_cast<unsigned>(corners_[k] > nv_);
        return left_out == 0;
    }

    int operator()(int f) const {
        if (type_[f] <= 0) return 0;
        if (facing_test_ && (show_ == nullptr || show_[f] != 1)) return 0;
        const std::int32_t* c = corners_ + C * f;
        if (!box_test_) {
            for (int k = 0; k < C; ++k)
                if (c[k] < 1 || c[k] > nv_) return 0; // a bad vertex number: the face is left out
            return Turned(f);
        }
        double lo[2] = {1.7976931348623157e308, 1.7976931348623157e308};
        double hi[2] = {-1.7976931348623157e308, -1.7976931348623157e308};
        for (int k = 0; k < C; ++k) {
            if (c[k] < 1 || c[k] > nv_) return 0; // a bad vertex number: the face is left out
            const double* p = xyz_ + 3 * static_cast<std::size_t>(c[k] - 1);
            double q[2];
            if (world_) {
                View_Node_XY(m_, p, q);
                p = q;
            }
            lo[0] = std::min(lo[0], p[0]), hi[0] = std::max(hi[0], p[0]);
            lo[1] = std::min(lo[1], p[1]), hi[1] = std::max(hi[1], p[1]);
        }
        if (lo[0] > x1_ || hi[0] < x0_ || lo[1] > y1_ || hi[1] < y0_) return 0;
        return Turned(f);
    }

    // Face f's normal through the view, negated for a face sent turned (s < 0), and the corners (from
    // 0) of the triangles it is sent as: 0-1-2 (and 0-2-3 for a quadrilateral), turned 2-1-0 (3-2-1,
    // 3-1-0).
    const int* Send_Order(int f, int s, float normal[3]) const {
        static constexpr int FRONT[6] = {0, 1, 2, 0, 2, 3};
        static constexpr int BACK3[3] = {2, 1, 0};
        static constexpr int BACK4[6] = {3, 2, 1, 3, 1, 0};
        const double* a = normals_ + 3 * f;
        const float sign = s < 0 ? -1.0f : 1.0f;
        for (int k = 0; k < 3; ++k)
            normal[k] =
                sign * static_cast<float>(a[0] * m_[4 * k] + a[1] * m_[4 * k + 1] + a[2] * m_[4 * k + 2]);
        if (s >= 0) return FRONT;
        return C == 3 ? BACK3 : BACK4;
    }

private:
    // The state of a face in view: turned, as stored or left out seen edge-on.
    int Turned(int f) const {
        if (!turning_) return 1;
        const double* a = normals_ + 3 * f;
        const double z = a[0] * m_[8] + a[1] * m_[9] + a[2] * m_[10];
        if (std::abs(z) <= EPS_R8) return 0; // seen edge-on
        return z < -EPS_R8 ? -1 : 1;
    }

    Face_Send_Rule(const Window_View& view, const Group& g, const double* xyz, int nv, bool world,
                   bool facing_test, bool turning)
        : m_(view.View_Matrix), xyz_(xyz), type_(g.Type.Data()), corners_(g.Face.Data()),
          normals_(g.Norm.Data()), show_(g.Show.Count() >= Usable_Faces(g) ? g.Show.Data() : nullptr),
          nv_(nv), world_(world), facing_test_(facing_test), turning_(turning) {
        const double* box = view.View_Box; // xmin, ymin, xmax, ymax
        x0_ = box[0] - 2 * EPS_R8, y0_ = box[1] - 2 * EPS_R8;
        x1_ = box[2] + 2 * EPS_R8, y1_ = box[3] + 2 * EPS_R8;
    }

    const double* m_;
    const double* xyz_;
    const std::int32_t* type_;
    const std::int32_t* corners_;
    const double* normals_;
    const std::int8_t* show_;
    int nv_;
    bool world_, facing_test_, turning_;
    bool box_test_ = true;
    double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// True when a node of the body holds a result value that is no finite number: its banded faces need
// the untextured pass of option 'N'.
bool GL_Model_No_Value_Nodes(const Model& model);

// True when the body has nodes and the x-y box of its stored box's eight corners, taken through the
// view, overlaps the view's View_Box (each side widened by EPS_R8).
bool GL_Model_In_View(const Window_View& view, const Model& model);
// True when the body has nodes and that x-y box lies inside the view's View_Box (whose sides are not
// widened): every face of a body whose stored box holds its nodes then passes the faces' box test.
bool GL_Model_Inside_View(const Window_View& view, const Model& model);

// The body's nodes 1..nXYZ taken through the view: 3 doubles per node from out[0] (node k at 3(k-1)).
void View_Transform_Nodes(const Window_View& view, const Model& model, std::vector<double>& out);

// The faces by the option and face mode word (above). In a window drawn as two-dimensional
// (Window_View_Is_2D, gl/model_draw_rules.h) the word is "SAME" whatever the caller passed. Option 'S'
// under "CULL", "NONE" and other words draws the faces of the hatch pattern of a hatched body (variant
// 'O') in the hatch colour. Grey, hatch and legend colours of these opaque faces carry alpha 255.
// Colours left current, as the caller's following vertices see them: the body's colour (red while
// PST.Die_Mode is set, after hatched faces) once a grey or hatched face was emitted, so the faces after
// it take that colour; under 'M' the last corner's colour, under 'T' the last corner's coordinate. Call
// between Begin(Frame_Primitive::Triangles, true) (with texture coordinates for 'T') and End(); the faces
// join that block, or one is opened.
void GL_Model_Faces(const Window_View& view, const Model& model, char option, std::string_view face_mode,
                    Frame_List& list);

// Every face in use with its normal, whichever way it faces, for a transparent body: 'S' in the
// current colour and alpha (the faces of the hatch pattern in the transparent hatch colour 'T', with
// the body's alpha, the body's colour or red with its alpha after them), 'M' in the legend colours with
// the legend's alpha, 'T' with texture coordinates. In a window drawn as two-dimensional the call goes
// to GL_Model_Faces_Transparent_2D. The callers draw a body twice in one block (far and near side).
void GL_Model_Faces_Transparent(const Window_View& view, const Model& model, char option, Frame_List& list);

// The two-dimensional form: faces seen from behind are turned to the viewer (normal negated, corners
// reversed), faces seen edge-on are left out, nothing is hatched.
void GL_Model_Faces_Transparent_2D(const Window_View& view, const Model& model, char option,
                                   Frame_List& list);

// The body a project window (kind 1: sub-kind 16 symmetry plane when `symmetry`, 30-33 workpiece,
// 34-37 upper die, 38-41 lower die) or a workspace window (kind 2, sub-kinds 30-33) shows: element
// Index of its array, or nullptr for another kind or sub-kind or an index outside 1..the count.
Model* Window_Shown_Model(std::int32_t window, bool symmetry);

// The body's faces: nothing when hidden (display mode negative). Transparent (high half of the display
// word above 0): depth test on, depth writes off, lighting and blending on, the far side (front faces
// culled) and then the near side (back faces culled) in the body's four colour bytes; then blending,
// lighting and depth test off, depth writes on, back faces culled. Opaque: depth test and lighting
// on, the faces in the body's colour, "DIFF" when the surface is not closed (nMulti or nOpen not 0),
// else "CULL"; lighting and depth test off.
void Model_Draw_Shade(std::int32_t window, const Model& model, Frame_List& list);

// The faces as Model_Draw_Shade, pushed back by polygon offset, then the mesh lines (edge kinds 1 and
// above, not 9999) in Mesh_Line_Color: all of them over a transparent body or an open surface, only
// those facing the viewer ("CULL") over a closed opaque body. The lines are drawn also for a body
// without faces.
void Model_Draw_Shade_Mesh(std::int32_t window, const Model& model, Frame_List& list);

// The window's shown body (Window_Shown_Model with symmetry planes) through the kernels above.
void Window_Model_Draw_Shade(std::int32_t window, Frame_List& list);
void Window_Model_Draw_Shade_Mesh(std::int32_t window, Frame_List& list);
