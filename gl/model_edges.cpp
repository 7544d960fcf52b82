#include "gl/model_edges.h"

#include "base/vector.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_draw_rules.h"
#include "gl/model_faces.h"
#include "gl/parallel_ranges.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "gl/section_edges.h"
#include "model/dxf/dxf_module.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/selected_point.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t MODEL_EDGES_RED[3] = {255, 0, 0};

// Legend colours of the nodes for option 'M', 3 bytes per node, reused from frame to frame.
std::vector<std::uint8_t>& Color_Scratch() {
    static std::vector<std::uint8_t> colors;
    return colors;
}

// The window's view rectangle widened by EPS_R8 on each side (the test of View_Box_Overlap, with the
// limits worked out once per call).
struct View_Rect {
    double Lo[2], Hi[2];
    explicit View_Rect(const Window_View& view) {
        const double* b = view.View_Box; // xmin, ymin, xmax, ymax
        for (int k = 0; k < 2; ++k) Lo[k] = b[k] - 2 * EPS_R8, Hi[k] = b[2 + k] + 2 * EPS_R8;
    }
    bool Point(const double* p) const {
        return p[0] >= Lo[0] && p[0] <= Hi[0] && p[1] >= Lo[1] && p[1] <= Hi[1];
    }
    bool Segment(const double* a, const double* b) const {
        for (int k = 0; k < 2; ++k)
            if (std::min(a[k], b[k]) > Hi[k] || std::max(a[k], b[k]) < Lo[k]) return false;
        return true;
    }
};

bool Shape_Option(char option) { return option == 'S' || option == 'M'; }

// Appends `per` vertices for every item i < n that kept(i) accepts, written by write(out, i), in item
// order, into the list's arrays in place. Large ranges are split over the cores as the faces are
// (gl/parallel_ranges.h): count per piece, grow once, write each piece at the count before it.
template <class Kept, class Write>
void Emit_Kept(int n, int per, Frame_List& list, const Kept& kept, const Write& write) {
    const int pieces = Parallel_Pieces(n);
    std::vector<int> before(static_cast<std::size_t>(pieces) + 1, 0);
    Parallel_Run(n, pieces, [&](int p, int b, int end) {
        int count = 0;
        for (int i = b; i < end; ++i) count += kept(i);
        before[static_cast<std::size_t>(p) + 1] = count;
    });
    for (int p = 0; p < pieces; ++p) before[p + 1] += before[p];
    const int total = before[static_cast<std::size_t>(pieces)];
    if (total == 0) return;
    // Every entry of the new vertices is written below: the coordinates, and the current normal,
    // colour and texture coordinate (or the colour given).
    const int first = list.Grow_Vertices(per * total);
    if (first < 0) return;
    Parallel_Run(n, pieces, [&](int p, int b, int end) {
        Frame_Vertex_Writer out(list,
                                static_cast<std::size_t>(first) +
                                    static_cast<std::size_t>(per) * static_cast<std::size_t>(before[p]));
        for (int i = b; i < end; ++i)
            if (kept(i)) write(out, i);
    });
}

// The legend colour of every node from its result value, each lookup started from the body's colour
// (so that without a legend the body's colour is drawn). Returns the nodes that have a value.
int Node_Colors(const Model& model, int nv, std::vector<std::uint8_t>& out) {
    const int nr = std::max(0, std::min({nv, model.R1.nVal, model.R1.Val1.Count()}));
    out.resize(3 * static_cast<std::size_t>(nr));
    if (nr == 0) return 0;
    const double* value = model.R1.Val1.Data();
    const double body[3] = {model.Color[0] / 255.0, model.Color[1] / 255.0, model.Color[2] / 255.0};
    std::uint8_t* to = out.data();
    Parallel_For(nr, [=](int, int b, int e) {
        for (int i = b; i < e; ++i) {
            double rgb[3] = {body[0], body[1], body[2]}, alpha = 1;
            Result_Value_To_Color(value[i], rgb[0], rgb[1], rgb[2], alpha);
            for (int k = 0; k < 3; ++k) to[3 * static_cast<std::size_t>(i) + k] = Scene_Color_Byte(rgb[k]);
        }
    });
    return nr;
}

// The plain edges of one body (both ends in the list's current normal and colour), written in place
// in pieces as the faces are: the count pass keeps the edges by their type, facing flag and x-y box,
// each end taken through the view as it is read (no turned copy of the nodes), and each piece is then
// written at the count of the pieces before it, at once or, where the list allows it, when the draw
// layer reaches it (a late fill).
class Edge_Fill final : public Frame_Late_Fill {
public:
    // `later_cull`: the count leaves the facing test to Recount_Piece (flags the frame works out).
    Edge_Fill(const Window_View& view, const Model& model, int n, std::int32_t min_type, bool cull,
              bool later_cull = false)
        : rect_(view), type_(model.E2.Type.Data()), ends_(model.E2.Edge.Data()),
          show_(model.E2.Show.Count() >= n ? model.E2.Show.Data() : nullptr), xyz_(model.V3.XYZ.Data()),
          n_(n), nv_(std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3))), min_type_(min_type),
          cull_(cull && !later_cull), later_cull_(cull && later_cull) {
        std::copy(view.View_Matrix, view.View_Matrix + 12, m_);
    }
    Edge_Fill(const Edge_Fill&) = delete;
    Edge_Fill& operator=(const Edge_Fill&) = delete;

    // The count pass; returns the edges kept.
    int Count() {
        pieces_ = Parallel_Pieces(n_);
        // Every entry is written below: the list is not cleared first.
        kept_.reset(new char[static_cast<std::size_t>(std::max(n_, 0))]);
        before_.assign(static_cast<std::size_t>(pieces_) + 1, 0);
        Parallel_Run(n_, pieces_, [this](int p, int b, int e) {
            int count = 0;
            for (int i = b; i < e;) {
                // A run of edges none of whose kinds is drawn (most runs under an outline) is passed by
                // its kinds alone, in a loop without a branch per edge.
                const int end = std::min(i + KIND_RUN, e);
                unsigned drawn = 0;
                for (int k = i; k < end; ++k)
                    drawn |= static_cast<unsigned>(type_[k] >= min_type_) &
                             static_cast<unsigned>(type_[k] != 9999);
                if (drawn == 0) {
                    std::memset(kept_.get() + i, 0, static_cast<std::size_t>(end - i));
                    i = end;
                    continue;
                }
                for (; i < end; ++i) {
                    const bool kept = Kept(i);
                    kept_[static_cast<std::size_t>(i)] = kept;
                    count += kept;
                }
            }
            before_[static_cast<std::size_t>(p) + 1] = count;
        });
        for (int p = 0; p < pieces_; ++p) before_[p + 1] += before_[p];
        return before_[static_cast<std::size_t>(pieces_)];
    }
    // The edges go to the vertices from `first` on, in the list's current normal, colour and texture
    // coordinate.
    void Place(Frame_List& list, int first) {
        first_ = first;
        // Only the open item says whether its vertices carry texture coordinates: asked here, not when
        // a late piece is written.
        tex_ = list.Tex_Of(static_cast<std::size_t>(first)) != nullptr;
        std::copy(list.Current_Normal(), list.Current_Normal() + 3, normal_);
        std::copy(list.Current_Color(), list.Current_Color() + 4, rgba_);
        std::copy(list.Current_Tex(), list.Current_Tex() + 2, st_);
    }

    // Whether the vertices carry texture coordinates (a late fill writes none).
    bool Tex() const { return tex_; }

    int Pieces() const override { return pieces_; }
    // Both ends of every edge take the colour given when the fill was placed.
    const std::uint8_t* One_Color(int) const override { return rgba_; }
    int Piece_Begin(int p) const override { return first_ + 2 * before_[static_cast<std::size_t>(p)]; }
    void Write(Frame_List& list, int p) const override { Write_Piece(list, p, Piece_Begin(p)); }

    // For a count that left the facing test for later: the edges of piece p kept once their flags
    // are known (the others no longer marked); returns how many.
    int Recount_Piece(int p) const {
        if (before_[static_cast<std::size_t>(p) + 1] == before_[static_cast<std::size_t>(p)]) return 0;
        int b = 0, e = 0;
        Parallel_Piece(n_, pieces_, p, b, e);
        int count = 0;
        for (int i = Next_Kept(b, e); i < e; i = Next_Kept(i + 1, e)) {
            const bool kept = !later_cull_ || (show_ != nullptr && show_[i] == 1);
            kept_[static_cast<std::size_t>(i)] = kept;
            count += kept;
        }
        return count;
    }
    // The kept edges of piece p from vertex `at_vertex` on.
    void Write_Piece(Frame_List& list, int p, int at_vertex) const {
        // A piece without kept edges (most pieces of a body's outline) is not read through.
        if (before_[static_cast<std::size_t>(p) + 1] == before_[static_cast<std::size_t>(p)]) return;
        int b = 0, e = 0;
        Parallel_Piece(n_, pieces_, p, b, e);
        const std::size_t at = static_cast<std::size_t>(at_vertex);
        float* vertex = list.Vertex.data() + 3 * at;
        float* normal = list.Normal.data() + 3 * at;
        std::uint8_t* color = list.Color.data() + 4 * at;
        float* tex = tex_ ? list.Tex_Of(at) : nullptr;
        for (int i = Next_Kept(b, e); i < e; i = Next_Kept(i + 1, e)) {
            for (int k = 0; k < 2; ++k) {
                double q[3];
                View_Node(m_, xyz_ + 3 * static_cast<std::size_t>(ends_[2 * i + k] - 1), q);
                for (int j = 0; j < 3; ++j) vertex[j] = static_cast<float>(q[j]), normal[j] = normal_[j];
                for (int j = 0; j < 4; ++j) color[j] = rgba_[j];
                if (tex) tex[0] = st_[0], tex[1] = st_[1], tex += 2;
                vertex += 3, normal += 3, color += 4;
            }
        }
    }

private:
    // Edges whose kinds the count pass looks at together.
    static constexpr int KIND_RUN = 64;

    // The first edge from i on, before e, that the count pass kept (e when none). The kept edges of an
    // outline are few and spread over the whole list, and the drawing thread writes them: the marks
    // are skipped eight at a time.
    int Next_Kept(int i, int e) const {
        const char* kept = kept_.get();
        for (; i < e && (i & 7) != 0; ++i)
            if (kept[i]) return i;
        for (; i + 8 <= e; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, kept + i, 8);
            if (word != 0) break;
        }
        for (; i < e; ++i)
            if (kept[i]) return i;
        return e;
    }

    bool Kept(int i) const {
        const std::int32_t kind = type_[i];
        if (kind < min_type_ || kind == 9999) return false;
        if (cull_ && (show_ == nullptr || show_[i] != 1)) return false;
        const std::int32_t a = ends_[2 * i], b = ends_[2 * i + 1];
        // Vertex numbers come from files: an edge naming a node that is not there is not drawn.
        if (a < 1 || a > nv_ || b < 1 || b > nv_) return false;
        double qa[2], qb[2];
        View_Node_XY(m_, xyz_ + 3 * static_cast<std::size_t>(a - 1), qa);
        View_Node_XY(m_, xyz_ + 3 * static_cast<std::size_t>(b - 1), qb);
        return rect_.Segment(qa, qb);
    }

    const View_Rect rect_;
    double m_[12];
    const std::int32_t* type_;
    const std::int32_t* ends_;
    const std::int8_t* show_;
    const double* xyz_;
    int n_, nv_;
    std::int32_t min_type_;
    bool cull_, later_cull_;
    int pieces_ = 1, first_ = 0;
    std::unique_ptr<char[]> kept_;
    std::vector<int> before_;
    float normal_[3] = {};
    std::uint8_t rgba_[4] = {};
    bool tex_ = false;
    float st_[2] = {};
};

// The culled edges of a body whose facing flags the frame works out (a Facing_Job's): room for every
// edge that passes the other tests, counted by their flags while the list is drawn, after the spread.
class Edge_Room final : public Frame_Compact_Fill {
public:
    Edge_Room(std::shared_ptr<Edge_Fill> fill, std::shared_ptr<Facing_Job> job, int room)
        : fill_(std::move(fill)), job_(std::move(job)), room_(room) {}
    void Place(int first) { Place_Room(first, room_, fill_->Pieces()); }
    const std::uint8_t* One_Color(int) const override { return fill_->One_Color(0); }

private:
    void Before_Count() const override { job_->Spread(); }
    int Count_Part(int k) const override { return 2 * fill_->Recount_Piece(k); }
    void Write_Part(Frame_List& list, int k, int at) const override { fill_->Write_Piece(list, k, at); }

    std::shared_ptr<Edge_Fill> fill_;
    std::shared_ptr<Facing_Job> job_;
    int room_;
};

// The plain edges (Edge_Fill) into the open line block.
void Emit_Plain_Edges(const Window_View& view, const Model& model, int n, std::int32_t min_type, bool cull,
                      Frame_List& list) {
    // Flags the frame works out: the edges are counted by them while the faces draw, once the spread
    // is done beside them (a room); else the flags are made whole now.
    std::shared_ptr<Facing_Job> job = cull ? Facing_Job_Of(model) : nullptr;
    if (job && !(job->Spread_In_Draw() && list.Late_Fills_Allowed() &&
                 list.Tex_Of(static_cast<std::size_t>(list.Vertex_Count())) == nullptr))
        job.reset();
    if (cull && !job) Facing_Ready(model);
    auto fill = std::make_shared<Edge_Fill>(view, model, n, min_type, cull, job != nullptr);
    const int total = fill->Count();
    if (total == 0) return;
    const int first = list.Grow_Vertices(2 * total);
    if (first < 0) return;
    fill->Place(list, first);
    if (job) {
        auto room = std::make_shared<Edge_Room>(fill, job, 2 * total);
        room->Place(first);
        list.Add_Late_Fill(room);
        return;
    }
    if (list.Late_Fills_Allowed() && !fill->Tex()) {
        list.Add_Late_Fill(fill);
        return;
    }
    // Edges too few to split (the outline among a body's mesh edges) are written here: waking every
    // helper for them costs more than the writing, on the path of every frame.
    const int pieces = Parallel_Pieces(total) > 1 ? fill->Pieces() : 1;
    Parallel_Run(fill->Pieces(), pieces, [&](int, int b, int e) {
        for (int p = b; p < e; ++p) fill->Write(list, p);
    });
}

// Both ends of every edge whose type is at least `min_type` and not 9999, with `cull` only the edges
// whose facing flag is 1, whose x-y box meets the window's view rectangle. With `colored` each end
// takes its node's legend colour (edges at nodes without a value are left out) and the list's current
// colour is left at the last end's. Edges naming a node outside 1 .. nXYZ are left out.
void Emit_Edges(const Window_View& view, const Model& model, std::int32_t min_type, bool cull, bool colored,
                Frame_List& list) {
    if (!GL_Model_In_View(view, model)) return;
    const Model_E2& e = model.E2;
    const int n = std::max(0, std::min({e.nEdge, e.Type.Count(), e.Edge.Count() / 2}));
    if (n == 0) return;
    if (!colored) {
        // Into the caller's line block; one is opened (or the last one continued) when there is none.
        list.Begin(Frame_Primitive::Lines);
        Emit_Plain_Edges(view, model, n, min_type, cull, list);
        return;
    }
    if (cull) Facing_Ready(model);
    // The nodes in view space, freed once the body is emitted, so that the renderer can take the memory.
    std::vector<double> nodes;
    View_Transform_Nodes(view, model, nodes);
    const int nv = static_cast<int>(nodes.size() / 3);
    std::vector<std::uint8_t>& colors = Color_Scratch();
    const int nc = Node_Colors(model, nv, colors);
    // Into the caller's line block; one is opened (or the last one continued) when there is none.
    list.Begin(Frame_Primitive::Lines);
    const std::int32_t* type = e.Type.Data();
    const std::int32_t* ends = e.Edge.Data();
    const std::int8_t* show = e.Show.Count() >= n ? e.Show.Data() : nullptr;
    const double* xyz = nodes.data();
    const View_Rect rect(view);
    auto kept = [=](int i) {
        const std::int32_t kind = type[i];
        if (kind < min_type || kind == 9999) return false;
        if (cull && (show == nullptr || show[i] != 1)) return false;
        const std::int32_t a = ends[2 * i], b = ends[2 * i + 1];
        // Vertex numbers come from files: an edge naming a node that is not there is not drawn.
        if (a < 1 || a > nc || b < 1 || b > nc) return false;
        return rect.Segment(xyz + 3 * static_cast<std::size_t>(a - 1),
                            xyz + 3 * static_cast<std::size_t>(b - 1));
    };
    const int last = list.Vertex_Count();
    const float* normal = list.Current_Normal();
    const float n3[3] = {normal[0], normal[1], normal[2]};
    const std::uint8_t* rgb = colors.data();
    Emit_Kept(n, 2, list, kept, [=](Frame_Vertex_Writer& out, int i) {
        for (int k = 0; k < 2; ++k) {
            const std::size_t v = static_cast<std::size_t>(ends[2 * i + k] - 1);
            out.Put(xyz + 3 * v, n3, rgb + 3 * v);
        }
    });
    // The colour of the last end emitted stays current, as a colour set before each vertex would.
    if (list.Vertex_Count() > last) {
        const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(list.Vertex_Count() - 1)];
        list.Set_Color(c[0], c[1], c[2]);
    }
}

void Draw_Edges(const Window_View& view, const Model& model, const std::uint8_t rgb[3], Frame_List& list) {
    list.Set_Color(rgb[0], rgb[1], rgb[2]);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices(view, model, 'S', "NONE", list);
    list.End();
}

int Model_Edges_Profiles_Held() { return std::max(0, std::min(DXF.nModel, DXF.Model.Count())); }

int Points_Held(const Model& profile) {
    return std::max(0, std::min(profile.Line.nLine, profile.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE));
}

// Point i (from 1) of a profile at z = 0, through the view.
void Profile_Point(const Window_View& view, const Model& profile, int i, double out[3], double dx = 0.0) {
    const double* v = profile.Line.Line_Val.At(MODEL_LINE_VAL_STRIDE * (i - 1) + 1);
    const double p[3] = {v[0] + dx, v[1] + dx, 0.0};
    View_Transform_Point(view, p, out);
}

std::uint8_t Model_Edges_Contrast() { return Tool.Background_Mode == 1 ? 0 : 255; }

// The selected point P counted from 1 (0 when none).
int Selected_P() { return Selected_Point >= 0 ? Selected_Point + 1 : 0; }

} // namespace

void GL_Model_Node_Vertices(const Window_View& view, const Model& model, char option,
                            std::string_view face_mode, Frame_List& list) {
    if (!Shape_Option(option) || !GL_Model_In_View(view, model)) return;
    // The nodes in view space, freed once the body is emitted, so that the renderer can take the memory.
    std::vector<double> nodes;
    View_Transform_Nodes(view, model, nodes);
    const int n = std::min(static_cast<int>(nodes.size() / 3), model.V3.Type.Count());
    if (n < 1) return;
    const bool cull = Face_Mode_Is(face_mode, "CULL");
    if (cull) Facing_Ready(model);
    const std::int32_t* type = model.V3.Type.Data();
    const std::int8_t* show = model.V3.Show.Count() >= n ? model.V3.Show.Data() : nullptr;
    const double* xyz = nodes.data();
    const View_Rect rect(view);
    // Into the caller's point block; one is opened (or the last one continued) when there is none.
    list.Begin(Frame_Primitive::Points);
    auto kept = [=](int i) {
        if (type[i] <= 1 || type[i] == 9999) return false;
        if (cull && (show == nullptr || show[i] != 1)) return false;
        return rect.Point(xyz + 3 * static_cast<std::size_t>(i));
    };
    Emit_Kept(n, 1, list, kept,
              [=](Frame_Vertex_Writer& out, int i) { out.Put(xyz + 3 * static_cast<std::size_t>(i)); });
}

void GL_Model_Edge_Vertices(const Window_View& view, const Model& model, char option,
                            std::string_view face_mode, Frame_List& list) {
    if (!Shape_Option(option)) return;
    Emit_Edges(view, model, 2, Face_Mode_Is(face_mode, "CULL"), false, list);
}

void GL_Model_Outline_Vertices(const Window_View& view, const Model& model, char option,
                               std::string_view face_mode, Frame_List& list) {
    if (!Shape_Option(option)) return;
    // Every edge of a two-dimensional section is drawn, whichever way its faces turn.
    const bool cull = !Window_View_Is_2D(view) && Face_Mode_Is(face_mode, "CULL");
    Emit_Edges(view, model, 1, cull, false, list);
}

void GL_Model_Edge_Vertices_Colored(const Window_View& view, const Model& model, char option,
                                    Frame_List& list) {
    if (!Shape_Option(option)) return;
    Emit_Edges(view, model, 1, false, option == 'M', list);
}

void View_Draw_Model_Edges(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    switch (view.Kind) {
    case MDI_KIND_PROJECT:
    case MDI_KIND_WORKSPACE: {
        const Model* m = Window_Shown_Model(window, true);
        if (m != nullptr && !Scene_Hidden(m->Display_Word)) Draw_Edges(view, *m, m->Color, list);
        return;
    }
    case MDI_KIND_PREPROCESSING: {
        const std::int32_t js = view.Index;
        if (js < 1 || js > PRE.nPROC || js > PRE.PROC.Upper()) return;
        const PROC& stage = PRE.PROC(js);
        const int n = std::min(stage.nMODL, stage.Models.Upper());
        for (int i = 1; i <= n; ++i) {
            const PRE_Stage_Model& entry = stage.Models(i);
            if (Scene_Hidden(entry.Display_Word)) continue;
            if (const Model* m = PRE_Body(entry.Kind, entry.Index)) Draw_Edges(view, *m, entry.Color, list);
        }
        return;
    }
    case MDI_KIND_POSTPROCESSING: {
        std::int32_t n = 0;
        const PST_Stage* stage = PST_Slice_Stage(n);
        if (stage == nullptr) return;
        for (int i = 1; i <= n; ++i) {
            const PST_Stage_Model& entry = stage->Models(i);
            if (Scene_Hidden(entry.Display_Word)) continue;
            const Model* m = PST_Body(entry.Kind, entry.Index);
            if (m == nullptr) continue;
            const bool die = entry.Kind >= 34 && entry.Kind <= 41;
            Draw_Edges(view, *m, die && PST.Die_Mode != 0 ? MODEL_EDGES_RED : entry.Color, list);
        }
        return;
    }
    case MDI_KIND_STAGE:
        for (int i = 1; i <= Model_Edges_Profiles_Held(); ++i)
            Draw_Edges(view, DXF.Model(i), DXF.Model(i).Color, list);
        return;
    default:
        return;
    }
}

void Profile_Draw_Lines(std::int32_t window, const Model& profile, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    const int n = Points_Held(profile);
    if (n < 1) return;
    const int p = Selected_P();
    const double* b = view.View_Box; // xmin, ymin, xmax, ymax
    auto segment = [&](int i) {
        const int j = i % n + 1;
        double a[3], c[3];
        Profile_Point(view, profile, i, a);
        Profile_Point(view, profile, j, c);
        for (int k = 0; k < 2; ++k)
            if (std::min(a[k], c[k]) > b[2 + k] + 2 * EPS_R8 || std::max(a[k], c[k]) < b[k] - 2 * EPS_R8)
                return;
        list.Add_Vertex(a[0], a[1], a[2]);
        list.Add_Vertex(c[0], c[1], c[2]);
    };
    const std::uint8_t g = Model_Edges_Contrast();
    list.Set_Color(g, g, g);
    for (int i = 1; i <= n; ++i)
        if (i != p && i % n + 1 != p) segment(i);
    if (p < 1 || p > n) return;
    list.Set_Color(MODEL_EDGES_RED[0], MODEL_EDGES_RED[1], MODEL_EDGES_RED[2]);
    for (int i = 1; i <= n; ++i)
        if (i == p || i % n + 1 == p) segment(i);
}

void Profile_Draw_Points(std::int32_t window, const Model& profile, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    const int n = Points_Held(profile);
    const int p = Selected_P();
    const std::uint8_t g = Model_Edges_Contrast();
    list.Set_Color(g, g, g);
    double at[3];
    for (int i = 1; i <= n; ++i) {
        if (i == p) continue;
        Profile_Point(view, profile, i, at);
        list.Add_Vertex(at[0], at[1], at[2]);
    }
    if (p < 1 || p > n) return;
    Profile_Point(view, profile, p, at);
    list.Add_Vertex(at[0], at[1], at[2]);
}

void Profile_Draw_Labels(std::int32_t window, const Model& profile, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    const bool picture = view.Target == 1;
    const Font& font = picture ? Font_Offscreen : Font_Frame;
    const Frame_Font which = picture ? Frame_Font::Print : Frame_Font::Screen;
    const int n = Points_Held(profile);
    const int p = Selected_P();
    const double d = 2.0 * Symbol_Size;
    const std::uint8_t g = Model_Edges_Contrast();
    const std::uint8_t grey[3] = {g, g, g};
    list.Select_Font(which, static_cast<int>(std::floor(13.0 * font.Scale)));
    double at[3];
    for (int i = 1; i <= n; ++i) {
        if (i == p) continue;
        Profile_Point(view, profile, i, at, d);
        list.Text(std::to_string(i), at, grey);
    }
    if (p < 1 || p > n) return;
    list.Select_Font(which, static_cast<int>(std::floor(16.0 * font.Scale)));
    Profile_Point(view, profile, p, at, d);
    list.Text(std::to_string(p), at, MODEL_EDGES_RED);
}

void Profile_Draw_Marker(std::int32_t window, const Model& profile, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Selected_Point < 0) return;
    const int p = Selected_P();
    if (p > Points_Held(profile)) return;
    double at[3];
    Profile_Point(MDI.MDI_Table(window), profile, p, at);
    list.Enable(Frame_Cap::Lighting);
    GL_Sphere_At(at, 1.5 * Symbol_Size, list);
    list.Disable(Frame_Cap::Lighting);
}

void Profile_Overlay_Draw(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const int n = Model_Edges_Profiles_Held();
    if (n < 1) return;
    const Window_View& view = MDI.MDI_Table(window);
    for (int i = 1; i <= n; ++i) {
        list.Begin(Frame_Primitive::Lines);
        Profile_Draw_Lines(window, DXF.Model(i), list);
        list.End();
        list.Begin(Frame_Primitive::Points);
        Profile_Draw_Points(window, DXF.Model(i), list);
        list.End();
    }
    list.Line_Width(1.25f * GL_Line_Width);
    list.Point_Size(1.25f * GL_Line_Width);
    for (int i = 1; i <= n; ++i) Draw_Edges(view, DXF.Model(i), DXF.Model(i).Color, list);
    list.Line_Width(GL_Line_Width);
    list.Point_Size(GL_Line_Width);
    for (int i = 1; i <= n; ++i) Profile_Draw_Labels(window, DXF.Model(i), list);
    list.Set_Color(MODEL_EDGES_RED[0], MODEL_EDGES_RED[1], MODEL_EDGES_RED[2]);
    for (int i = 1; i <= n; ++i) Profile_Draw_Marker(window, DXF.Model(i), list);
}
