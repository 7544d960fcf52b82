#include "gl/model_faces.h"

#include "base/vector.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/model_draw_rules.h"
#include "gl/model_edges.h"
#include "gl/parallel_ranges.h"
#include "gl/scene_bodies.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Face_Mode = GL_Face_Mode;

// Corner colours (4 bytes per node) and texture coordinates (1 per node) of the result values, reused
// from frame to frame.
std::vector<std::uint8_t>& Node_Color_Scratch() {
    static std::vector<std::uint8_t> colors;
    return colors;
}
std::vector<float>& Node_Tex_Scratch() {
    static std::vector<float> tex;
    return tex;
}

// What the corners carry besides their place and the face's normal.
enum class Corner_Data { Plain, Color, Tex };

// Which faces a pass sends by the values of their nodes: every face, the faces whose corners all hold
// a finite value (or none), or the faces with a corner whose value is no finite number.
enum class Value_Faces { All, Finite, No_Value };

// How one call sends its faces.
struct Face_Pass {
    bool Facing_Test = false; // only faces whose facing flag is 1
    bool Turning = false;     // faces seen from behind turned to the viewer, faces seen edge-on left out
    bool Grey_Back = false;   // turned faces in grey
    bool Hatch = false;       // the faces of the hatch pattern in Hatch_RGBA
    bool Inside_View = false; // the body's box lies inside the view box: no face's box is tested
    Corner_Data Data = Corner_Data::Plain;
    Value_Faces Select = Value_Faces::All;
    const double* Values = nullptr; // Value_Faces other than All: the nodes' values, Value_Count of them
    int Value_Count = 0;
    std::uint8_t Caller[4] = {}; // the list's colour when the call began
    std::uint8_t Grey[4] = {TURNED_FACE_GREY, TURNED_FACE_GREY, TURNED_FACE_GREY, 255};
    std::uint8_t Hatch_RGBA[4] = {};         // the colour of the hatched faces
    std::uint8_t Restore[4] = {};            // the colour once a grey or hatched face was sent
    float Tex[2] = {};                       // the list's texture coordinate when the call began
    const std::uint8_t* Node_RGBA = nullptr; // Corner_Data::Color: 4 bytes per node
    const float* Node_Tex = nullptr;         // Corner_Data::Tex: 1 per node
};

// Writes whole vertices in place from vertex `first` on, each with its own colour and, where the open
// item takes them, texture coordinate.
class Corner_Writer {
public:
    Corner_Writer(Frame_List& list, std::size_t first)
        : vertex_(list.Vertex.data() + 3 * first), normal_(list.Normal.data() + 3 * first),
          color_(list.Color.data() + 4 * first), tex_(list.Tex_Of(first)) {}
    void Put(const double p[3], const float n[3], const std::uint8_t rgba[4], float s, float t) {
        vertex_[0] = static_cast<float>(p[0]), vertex_[1] = static_cast<float>(p[1]);
        vertex_[2] = static_cast<float>(p[2]);
        normal_[0] = n[0], normal_[1] = n[1], normal_[2] = n[2];
        color_[0] = rgba[0], color_[1] = rgba[1], color_[2] = rgba[2], color_[3] = rgba[3];
        if (tex_) tex_[0] = s, tex_[1] = t, tex_ += 2;
        vertex_ += 3, normal_ += 3, color_ += 4;
    }

private:
    float* vertex_;
    float* normal_;
    std::uint8_t* color_;
    float* tex_;
};

// Faces of the hatch pattern: even numbers and the multiples of 5 and 7.
bool Hatched_Face(std::int32_t k) { return k % 2 == 0 || k % 5 == 0 || k % 7 == 0; }

// The red of the post-processing bodies while the analysis dies are shown.
bool Red_Highlight() { return PST.Die_Mode != 0; }

// Luma of a colour, 16..235, computed in single precision.
int Luma(int r, int g, int b) {
    const float y = (65.738f * static_cast<float>(r) + 129.057f * static_cast<float>(g) +
                     25.064f * static_cast<float>(b)) /
                    256.0f;
    return std::clamp(16 + static_cast<int>(std::round(y)), 16, 235);
}

// The hatch colour of a body (Face_Hatch_Color without the face rule).
void Hatch_Color_Of(const Model& model, char variant, std::uint8_t out[4]) {
    int c[3] = {model.Color[0], model.Color[1], model.Color[2]};
    if (Red_Highlight()) c[0] = 255, c[1] = 0, c[2] = 0;
    const int m = std::max({c[0], c[1], c[2]});
    const int step = m < 16 ? 32 : m < 128 ? 16 : -8;
    const int y0 = Luma(c[0], c[1], c[2]);
    const int steps = variant == 'O' ? 2 : variant == 'T' ? 5 : 0;
    const int reach = variant == 'O' ? 5 : 17;
    for (int i = 0; i < steps; ++i) {
        for (int& x : c) x = std::clamp(x + step, 0, 255);
        if (std::abs(y0 - Luma(c[0], c[1], c[2])) >= reach) break;
    }
    for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(c[k]);
    out[3] = model.Color[3];
}

// Corner colours and coordinates are halved while velocity or displacement (code 12) is shown.
double Result_Shade() {
    const std::int16_t code = Model_Word_Low(PST.Variable);
    return code == 12 || code == -12 ? 0.5 : 1.0;
}

// Values of the nodes 1..nv that the body holds (nv at most): their count, and the first of them.
int Node_Values(const Model& model, int nv, const double*& value) {
    const int nval = std::max(0, std::min({model.R1.nVal, model.R1.Val1.Count(), nv}));
    value = nval > 0 ? model.R1.Val1.Data() : nullptr;
    return nval;
}

// Whether one of the C corners (node numbers from 1, within the nodes) holds a value that is no
// finite number.
bool No_Value_Corner(const Face_Pass& pass, const std::int32_t* c, int C) {
    for (int k = 0; k < C; ++k) {
        const int node = c[k] - 1;
        if (node < pass.Value_Count && !std::isfinite(pass.Values[node])) return true;
    }
    return false;
}

// The legend colour ('M') or contour coordinate ('T') of every node 1..nv, from its result value.
// Each lookup starts from the body's colour or from 0, which a missing legend leaves as they are;
// nodes beyond the values keep that start. `alpha` keeps the legend's alpha, else 255 is sent. A pass
// that selects faces by their values gets the values here.
void Node_Corner_Data(const Model& model, Corner_Data data, bool alpha, int nv, Face_Pass& pass) {
    const double* value = nullptr;
    const int nval = Node_Values(model, nv, value);
    if (pass.Select != Value_Faces::All) pass.Values = value, pass.Value_Count = nval;
    const double shade = Result_Shade();
    if (data == Corner_Data::Color) {
        std::vector<std::uint8_t>& rgba = Node_Color_Scratch();
        rgba.resize(4 * static_cast<std::size_t>(nv));
        std::uint8_t* to = rgba.data();
        const std::uint8_t* body = model.Color;
        Parallel_For(nv, [=](int, int b, int e) {
            for (int i = b; i < e; ++i) {
                double c[4] = {body[0] / 255.0, body[1] / 255.0, body[2] / 255.0, body[3] / 255.0};
                if (i < nval) Result_Value_To_Color(value[i], c[0], c[1], c[2], c[3]);
                std::uint8_t* q = to + 4 * static_cast<std::size_t>(i);
                for (int k = 0; k < 3; ++k) q[k] = Scene_Color_Byte(c[k] * shade);
                q[3] = alpha ? Scene_Color_Byte(c[3]) : 255;
            }
        });
        pass.Node_RGBA = to;
    } else if (data == Corner_Data::Tex) {
        std::vector<float>& tex = Node_Tex_Scratch();
        tex.resize(static_cast<std::size_t>(nv));
        float* to = tex.data();
        Parallel_For(nv, [=](int, int b, int e) {
            for (int i = b; i < e; ++i) {
                double s = 0.0;
                if (i < nval) Result_Value_To_TexCoord(value[i], s);
                to[i] = static_cast<float>(s * shade);
            }
        });
        pass.Node_Tex = to;
    }
}

// Appends the faces of one group as triangles, writing the list's arrays in place. Large groups are
// split over the cores: each piece counts the faces it keeps (and whether one of them changes the
// current colour), the list grows once by the total, and each piece writes its faces at the count of
// the pieces before it, so the order and colours are the faces' own. The corners are taken through
// the view as they are read. Where the list allows it, the pieces are written when the draw layer
// reaches them (a late fill), else at once.
template <class Group> class Face_Group_Fill final : public Frame_Late_Fill {
public:
    static constexpr int C = Group::CORNERS;
    static constexpr int V = C == 3 ? 3 : 6; // vertices sent per face

    Face_Group_Fill(const Window_View& view, const Group& g, const Face_Pass& pass, const double* world,
                    int nv)
        : view_(view), pass_(pass), corners_(g.Face.Data()), n_(Usable_Faces(g)),
          rule_(view_, g, world, nv, pass.Facing_Test, pass.Turning) {
        if (pass.Inside_View) rule_.Every_Face_In_View();
    }
    Face_Group_Fill(const Face_Group_Fill&) = delete;
    Face_Group_Fill& operator=(const Face_Group_Fill&) = delete;

    // The count pass: the state of every face and what each piece keeps; returns the faces kept.
    // With `facing`, each piece first works out the facing flags of its faces, for the job.
    int Count(const Facing_Job* facing = nullptr) {
        const int even = Parallel_Pieces(n_);
        // A split group leads with a short piece: the draw writes the first piece of a frame itself
        // before the renderer gets anything (gl/frame_draw.cpp), so the shorter it is, the sooner the
        // renderer starts, while the helpers write the pieces after it.
        lead_ = even > 1 ? std::max(1, n_ / even / LEAD_PART) : 0;
        pieces_ = even > 1 ? even + 1 : 1;
        // Every state is written below: the list is not cleared first.
        states_.reset(new std::int8_t[static_cast<std::size_t>(std::max(n_, 0))]);
        before_.assign(static_cast<std::size_t>(pieces_) + 1, 0);
        changes_.assign(static_cast<std::size_t>(pieces_) + 1, 0);
        Parallel_Run(n_, pieces_, [this, facing](int p, int, int) {
            int b = 0, e = 0;
            Range(p, b, e);
            if (facing != nullptr) facing->Face_Flags(C, b, e);
            int kept = 0;
            bool change = false;
            for (int f = b; f < e;) {
                // A run of faces turned away (about half of a body's faces lie in such runs) is left
                // out by its facing flags alone.
                const int end = std::min(f + FLAG_RUN, e);
                if (rule_.None_Facing(f, end)) {
                    std::fill(states_.get() + f, states_.get() + end, std::int8_t{0});
                    f = end;
                    continue;
                }
                // So is a run of faces all sent as stored, in the caller's colour.
                if (pass_.Select == Value_Faces::All && !pass_.Hatch && rule_.All_As_Stored(f, end)) {
                    std::fill(states_.get() + f, states_.get() + end, std::int8_t{1});
                    kept += end - f;
                    f = end;
                    continue;
                }
                for (; f < end; ++f) {
                    const int s = State(f);
                    states_[static_cast<std::size_t>(f)] = static_cast<std::int8_t>(s);
                    if (s == 0) continue;
                    ++kept;
                    change = change || Colored(f, s);
                }
            }
            before_[static_cast<std::size_t>(p) + 1] = kept;
            changes_[static_cast<std::size_t>(p) + 1] = change;
        });
        for (int p = 0; p < pieces_; ++p) {
            before_[p + 1] += before_[p];
            changes_[p + 1] = changes_[p + 1] || changes_[p];
        }
        return n_ > 0 ? before_[static_cast<std::size_t>(pieces_)] : 0;
    }
    // The faces go to the vertices from `first` on.
    void Place(int first) { first_ = first; }
    // Whether a face changed the current colour.
    bool Changed() const { return n_ > 0 && changes_[static_cast<std::size_t>(pieces_)] != 0; }

    int Pieces() const override { return n_ > 0 ? pieces_ : 0; }
    // Plain corners without grey or hatched faces all take the caller's colour.
    const std::uint8_t* One_Color(int) const override {
        const bool one = pass_.Data == Corner_Data::Plain && !pass_.Grey_Back && !pass_.Hatch;
        return one ? pass_.Caller : nullptr;
    }
    int Piece_Begin(int p) const override { return first_ + before_[static_cast<std::size_t>(p)] * V; }
    void Write(Frame_List& list, int p) const override {
        int b = 0, e = 0;
        Range(p, b, e);
        Corner_Writer out(list, static_cast<std::size_t>(Piece_Begin(p)));
        bool changed = changes_[static_cast<std::size_t>(p)] != 0;
        for (int f = b; f < e; ++f) {
            const int s = states_[static_cast<std::size_t>(f)];
            if (s == 0) continue;
            const std::int32_t* c = corners_ + C * f;
            float normal[3];
            const int* order = rule_.Send_Order(f, s, normal);
            const std::uint8_t* face_rgba = changed ? pass_.Restore : pass_.Caller;
            if (s < 0 && pass_.Grey_Back) {
                face_rgba = pass_.Grey;
                changed = true;
            } else if (pass_.Hatch && Hatched_Face(f + 1)) {
                face_rgba = pass_.Hatch_RGBA;
                changed = true;
            }
            for (int k = 0; k < V; ++k) {
                const std::size_t node = static_cast<std::size_t>(c[order[k]] - 1);
                const std::uint8_t* rgba =
                    pass_.Data == Corner_Data::Color ? pass_.Node_RGBA + 4 * node : face_rgba;
                const float tex = pass_.Data == Corner_Data::Tex ? pass_.Node_Tex[node] : pass_.Tex[0];
                double q[3];
                rule_.Node(node, q);
                out.Put(q, normal, rgba, tex, pass_.Tex[1]);
            }
        }
    }

private:
    // The lead piece of a split group holds this part of an even piece.
    static constexpr int LEAD_PART = 8;
    // Faces whose facing flags the count pass looks at together.
    static constexpr int FLAG_RUN = 64;

    // Faces [b, e) of piece p: the lead piece, then the rest of the group in even pieces.
    void Range(int p, int& b, int& e) const {
        if (pieces_ <= 1) {
            b = 0, e = n_;
        } else if (p == 0) {
            b = 0, e = lead_;
        } else {
            Parallel_Piece(n_ - lead_, pieces_ - 1, p - 1, b, e);
            b += lead_, e += lead_;
        }
    }

    // 0: face left out, 1: sent as stored, -1: sent turned (normal negated, corners reversed): the rule,
    // and the faces the pass takes by their nodes' values (their corners are valid once the rule sends
    // them).
    int State(int f) const {
        const int s = rule_(f);
        if (s == 0 || pass_.Select == Value_Faces::All) return s;
        return No_Value_Corner(pass_, corners_ + C * f, C) == (pass_.Select == Value_Faces::No_Value) ? s : 0;
    }
    // Whether a face sent in state s sets its own colour (grey or hatch).
    bool Colored(int f, int s) const {
        return (s < 0 && pass_.Grey_Back) || (pass_.Hatch && Hatched_Face(f + 1));
    }

    const Window_View view_; // the rule reads its matrix and box
    const Face_Pass pass_;
    const std::int32_t* corners_;
    int n_;
    Face_Send_Rule<Group> rule_;
    int pieces_ = 1, first_ = 0, lead_ = 0;
    std::unique_ptr<std::int8_t[]> states_;
    std::vector<int> before_;
    std::vector<char> changes_;
};

// The faces of one group into the open triangle block; returns whether a face changed the current
// colour. With a job that takes the group's facing flags, the count works them out first.
template <class Group>
bool Model_Faces_Emit_Group(const Window_View& view, const Group& g, const Face_Pass& pass,
                            const double* world, int nv, Facing_Job* job, Frame_List& list) {
    auto fill = std::make_shared<Face_Group_Fill<Group>>(view, g, pass, world, nv);
    const bool flags = job != nullptr && job->Take_Group(Group::CORNERS);
    const int total = fill->Count(flags ? job : nullptr);
    if (flags) job->Group_Counted();
    if (total == 0) return false;
    // Every entry of the new vertices is written by the fill, the texture coordinate and the colour too.
    const int first = list.Grow_Vertices(total * Face_Group_Fill<Group>::V);
    if (first < 0) return false;
    fill->Place(first);
    // A late fill writes no texture coordinates: the open block sends none.
    if (list.Late_Fills_Allowed() && pass.Data == Corner_Data::Plain &&
        list.Tex_Of(static_cast<std::size_t>(first)) == nullptr) {
        list.Add_Late_Fill(fill);
    } else {
        Parallel_Run(fill->Pieces(), fill->Pieces(), [&](int, int b, int e) {
            for (int p = b; p < e; ++p) fill->Write(list, p);
        });
    }
    return fill->Changed();
}

// Sends the faces of a body by the pass: the whole-body test, the corner data, the triangles and then
// the quadrilaterals into one triangle block; then the colour or coordinate the faces leave current.
// `alpha`: the legend colours keep their alpha ('M' of the transparent faces).
void Model_Faces_Emit_Faces(const Window_View& view, const Model& model, Face_Pass& pass, bool alpha,
                            Frame_List& list) {
    if (!GL_Model_In_View(view, model)) return;
    pass.Inside_View = GL_Model_Inside_View(view, model);
    const int nv = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    const double* world = model.V3.XYZ.Data();
    Node_Corner_Data(model, pass.Data, alpha, nv, pass);
    for (int k = 0; k < 4; ++k) pass.Caller[k] = list.Current_Color()[k];
    pass.Tex[0] = list.Current_Tex()[0], pass.Tex[1] = list.Current_Tex()[1];
    // Into the caller's triangle block; one is opened (or the last one continued) when there is none.
    list.Begin(Frame_Primitive::Triangles, true, pass.Data == Corner_Data::Tex);
    const int start = list.Vertex_Count();
    // The face flags of a body the frame works them out for come from the count of its faces; the
    // flags of any other body are whole before they are read.
    const std::shared_ptr<Facing_Job> job = Facing_Job_Of(model);
    if (!job) Facing_Ready(model);
    bool changed = Model_Faces_Emit_Group(view, model.T3, pass, world, nv, job.get(), list);
    // The quadrilaterals after a grey or hatched triangle start in the colour it left.
    if (changed) std::copy(pass.Restore, pass.Restore + 4, pass.Caller);
    changed = Model_Faces_Emit_Group(view, model.Q4, pass, world, nv, job.get(), list) || changed;
    if (list.Vertex_Count() == start) return;
    const std::size_t last = static_cast<std::size_t>(list.Vertex_Count() - 1);
    if (pass.Data == Corner_Data::Color) {
        const std::uint8_t* c = &list.Color[4 * last];
        list.Set_Color(c[0], c[1], c[2], c[3]);
    } else if (pass.Data == Corner_Data::Tex) {
        const float* t = list.Tex_Of(last);
        list.Set_Tex(t[0], t[1]);
    }
    if (changed) list.Set_Color(pass.Restore[0], pass.Restore[1], pass.Restore[2], pass.Restore[3]);
}

// The corner data and the faces of an option letter; false for a letter that draws nothing.
bool Corner_Data_Of(char option, Face_Pass& pass) {
    switch (option) {
    case 'S':
        pass.Data = Corner_Data::Plain;
        return true;
    case 'M':
        pass.Data = Corner_Data::Color;
        return true;
    case 'T':
        // The band image holds no colour for a value that is no number: such faces go untextured ('N').
        pass.Data = Corner_Data::Tex;
        pass.Select = Value_Faces::Finite;
        return true;
    case 'N':
        pass.Data = Corner_Data::Plain;
        pass.Select = Value_Faces::No_Value;
        return true;
    default:
        return false;
    }
}

// The colour a hatched face leaves current: red with the body's alpha while the analysis dies are
// shown, else the body's colour; `alpha` false for the opaque faces, which send no alpha (255).
void Hatch_Restore(const Model& model, bool alpha, std::uint8_t out[4]) {
    if (Red_Highlight())
        out[0] = 255, out[1] = 0, out[2] = 0;
    else
        out[0] = model.Color[0], out[1] = model.Color[1], out[2] = model.Color[2];
    out[3] = alpha ? model.Color[3] : 255;
}

bool Has_Faces(const Model& model) { return model.T3.nFace > 0 || model.Q4.nFace > 0; }

bool Open_Surface(const Model& model) { return model.nMulti != 0 || model.nOpen != 0; }

// The faces of a transparent body in two batches: the far side (front faces culled), then the near
// side (back faces culled), each in the body's four colour bytes. Culling ends on back faces.
void Transparent_Batches(const Window_View& view, const Model& model, Frame_List& list) {
    if (!Has_Faces(model)) return;
    for (const bool front : {true, false}) {
        list.Cull_Face(front);
        list.Set_Color(model.Color[0], model.Color[1], model.Color[2], model.Color[3]);
        list.Begin(Frame_Primitive::Triangles, true);
        GL_Model_Faces_Transparent(view, model, 'S', list);
        list.End();
    }
}

void Opaque_Faces(const Window_View& view, const Model& model, Frame_List& list) {
    if (!Has_Faces(model)) return;
    list.Set_Color(model.Color[0], model.Color[1], model.Color[2]);
    list.Begin(Frame_Primitive::Triangles, true);
    GL_Model_Faces(view, model, 'S', Open_Surface(model) ? "DIFF" : "CULL", list);
    list.End();
}

void Mesh_Lines(const Window_View& view, const Model& model, std::string_view mode, Frame_List& list) {
    list.Set_Color(Mesh_Line_Color[0], Mesh_Line_Color[1], Mesh_Line_Color[2]);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Outline_Vertices(view, model, 'S', mode, list);
    list.End();
}

} // namespace

GL_Face_Mode GL_Face_Mode_Of(std::string_view word) {
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    if (word == "CULL") return GL_Face_Mode::Cull;
    if (word == "SAME") return GL_Face_Mode::Same;
    if (word == "DIFF") return GL_Face_Mode::Diff;
    return GL_Face_Mode::None;
}

void Face_Hatch_Color(const Model& model, std::int32_t face, char variant, std::uint8_t colour[4],
                      std::int32_t& flag) {
    flag = 0;
    if (model.Hatch == 0 || !Hatched_Face(face)) return;
    Hatch_Color_Of(model, variant, colour);
    flag = 1;
}

namespace {

// The x-y box of the body's stored box's eight corners through the view.
void Turned_Box(const Window_View& view, const Model& model, double lo[2], double hi[2]) {
    const double* r = model.Range;
    lo[0] = lo[1] = 1.7976931348623157e308;
    hi[0] = hi[1] = -1.7976931348623157e308;
    for (int i = 0; i < 8; ++i) {
        const double p[3] = {r[(i & 1) ? 1 : 0], r[(i & 2) ? 3 : 2], r[(i & 4) ? 5 : 4]};
        double q[3];
        View_Transform_Point(view, p, q);
        for (int k = 0; k < 2; ++k) lo[k] = std::min(lo[k], q[k]), hi[k] = std::max(hi[k], q[k]);
    }
}

} // namespace

bool GL_Model_In_View(const Window_View& view, const Model& model) {
    if (model.V3.nXYZ < 1) return false;
    double lo[2], hi[2];
    Turned_Box(view, model, lo, hi);
    return View_Box_Overlap(view, lo, hi);
}

bool GL_Model_Inside_View(const Window_View& view, const Model& model) {
    if (model.V3.nXYZ < 1) return false;
    double lo[2], hi[2];
    Turned_Box(view, model, lo, hi);
    const double* b = view.View_Box; // xmin, ymin, xmax, ymax
    return lo[0] >= b[0] && hi[0] <= b[2] && lo[1] >= b[1] && hi[1] <= b[3];
}

bool GL_Model_No_Value_Nodes(const Model& model) {
    const double* value = nullptr;
    const int n = Node_Values(model, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3), value);
    return std::any_of(value, value + n, [](double v) { return !std::isfinite(v); });
}

void View_Transform_Nodes(const Window_View& view, const Model& model, std::vector<double>& out) {
    const int nv = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    out.resize(3 * static_cast<std::size_t>(nv));
    if (nv == 0) return;
    const double* m = view.View_Matrix;
    const double* xyz = model.V3.XYZ.Data();
    double* to = out.data();
    Parallel_For(nv, [=](int, int b, int e) {
        const double* p = xyz + 3 * static_cast<std::size_t>(b);
        double* q = to + 3 * static_cast<std::size_t>(b);
        for (int i = b; i < e; ++i, p += 3, q += 3) View_Node(m, p, q);
    });
}

void GL_Model_Faces(const Window_View& view, const Model& model, char option, std::string_view face_mode,
                    Frame_List& list) {
    Face_Pass pass;
    if (!Corner_Data_Of(option, pass)) return;
    // Two-dimensional sections are seen from both sides.
    const Face_Mode mode = Window_View_Is_2D(view) ? Face_Mode::Same : GL_Face_Mode_Of(face_mode);
    pass.Facing_Test = mode == Face_Mode::Cull;
    pass.Turning = mode == Face_Mode::Same || mode == Face_Mode::Diff;
    const bool plain = pass.Data == Corner_Data::Plain && pass.Select == Value_Faces::All;
    pass.Grey_Back = mode == Face_Mode::Diff && plain;
    pass.Hatch = plain && !pass.Turning && model.Hatch != 0;
    if (pass.Grey_Back)
        for (int k = 0; k < 4; ++k) pass.Restore[k] = k < 3 ? model.Color[k] : 255;
    if (pass.Hatch) {
        Hatch_Color_Of(model, 'O', pass.Hatch_RGBA);
        pass.Hatch_RGBA[3] = 255;
        Hatch_Restore(model, false, pass.Restore);
    }
    Model_Faces_Emit_Faces(view, model, pass, false, list);
}

void GL_Model_Faces_Transparent(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if (Window_View_Is_2D(view)) {
        GL_Model_Faces_Transparent_2D(view, model, option, list);
        return;
    }
    Face_Pass pass;
    if (!Corner_Data_Of(option, pass)) return;
    pass.Hatch = pass.Data == Corner_Data::Plain && pass.Select == Value_Faces::All && model.Hatch != 0;
    if (pass.Hatch) {
        Hatch_Color_Of(model, 'T', pass.Hatch_RGBA);
        Hatch_Restore(model, true, pass.Restore);
    }
    Model_Faces_Emit_Faces(view, model, pass, true, list);
}

void GL_Model_Faces_Transparent_2D(const Window_View& view, const Model& model, char option,
                                   Frame_List& list) {
    Face_Pass pass;
    if (!Corner_Data_Of(option, pass)) return;
    pass.Turning = true;
    Model_Faces_Emit_Faces(view, model, pass, true, list);
}

Model* Window_Shown_Model(std::int32_t window, bool symmetry) {
    if (!Scene_Window_Valid(window)) return nullptr;
    const Window_View& view = MDI.MDI_Table(window);
    const std::int32_t sub = view.Sub_Kind, k = view.Index;
    if (view.Kind == MDI_KIND_PROJECT) {
        if (sub == 16) return symmetry ? Scene_Body_At(PRJ.SYMM, PRJ.nSYMM, k) : nullptr;
        if (sub >= 30 && sub <= 33) return Scene_Body_At(PRJ.WPCS, PRJ.nWPCS, k);
        if (sub >= 34 && sub <= 37) return Scene_Body_At(PRJ.UDIE, PRJ.nUDIE, k);
        if (sub >= 38 && sub <= 41) return Scene_Body_At(PRJ.LDIE, PRJ.nLDIE, k);
        return nullptr;
    }
    if (view.Kind == MDI_KIND_WORKSPACE && sub >= 30 && sub <= 33)
        return Scene_Body_At(WSP.Model, WSP.nModel, k);
    return nullptr;
}

void Model_Draw_Shade(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Model_Word_Low(model.Display_Word) < 0) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (Model_Word_High(model.Display_Word) > 0) {
        list.Enable(Frame_Cap::Depth_Test);
        list.Depth_Mask(false);
        list.Enable(Frame_Cap::Lighting);
        list.Enable(Frame_Cap::Blend);
        Transparent_Batches(view, model, list);
        list.Disable(Frame_Cap::Blend);
        list.Disable(Frame_Cap::Lighting);
        list.Depth_Mask(true);
        list.Disable(Frame_Cap::Depth_Test);
        return;
    }
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    Opaque_Faces(view, model, list);
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Depth_Test);
}

void Model_Draw_Shade_Mesh(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Model_Word_Low(model.Display_Word) < 0) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (Model_Word_High(model.Display_Word) > 0) {
        list.Enable(Frame_Cap::Depth_Test);
        list.Depth_Mask(false);
        list.Enable(Frame_Cap::Lighting);
        list.Enable(Frame_Cap::Blend);
        list.Enable(Frame_Cap::Polygon_Offset_Fill);
        Transparent_Batches(view, model, list);
        list.Disable(Frame_Cap::Polygon_Offset_Fill);
        list.Disable(Frame_Cap::Blend);
        list.Disable(Frame_Cap::Lighting);
        // The body is seen through: every mesh line, the far ones too.
        Mesh_Lines(view, model, "NONE", list);
        list.Depth_Mask(true);
        list.Disable(Frame_Cap::Depth_Test);
        return;
    }
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    Opaque_Faces(view, model, list);
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Disable(Frame_Cap::Lighting);
    Mesh_Lines(view, model, Open_Surface(model) ? "NONE" : "CULL", list);
    list.Disable(Frame_Cap::Depth_Test);
}

void Window_Model_Draw_Shade(std::int32_t window, Frame_List& list) {
    if (const Model* model = Window_Shown_Model(window, true)) Model_Draw_Shade(window, *model, list);
}

void Window_Model_Draw_Shade_Mesh(std::int32_t window, Frame_List& list) {
    if (const Model* model = Window_Shown_Model(window, true)) Model_Draw_Shade_Mesh(window, *model, list);
}
