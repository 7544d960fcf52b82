#include "gl/facing_flags.h"

#include "base/vector.h"
#include "gl/parallel_ranges.h"
#include "gl/scene_bodies.h"
#include "gl/section_edges.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The world direction towards the viewer: the third column of the view matrix.
void View_Direction(std::int32_t id, double v[3]) {
    const double* m = MDI.MDI_Table(id).View_Matrix;
    v[0] = m[8];
    v[1] = m[9];
    v[2] = m[10];
}

bool Analysis_2D(std::int32_t word) {
    const std::int16_t low = Model_Word_Low(word);
    return low == 2 || low == -2;
}

// The flag list holds at least n entries (a record built without it gets one); returns n.
int Flag_List(Array_I1& show, int n) {
    if (n <= 0) return 0;
    if (show.Count() < n) show.Resize(n);
    return n;
}

void Fill_Flags(Array_I1& show, int n, std::int8_t value) {
    n = Flag_List(show, n);
    std::fill(show.Data(), show.Data() + n, value);
}

// Work in phases, one job of the helper threads for all of them (gl/parallel_ranges.h): each phase's
// items are split into pieces as Parallel_For splits them, the pieces of a phase are handed out after
// those of the phase before, and a piece starts only once every piece of the phases before it is
// done. One wake-up of the helpers serves the whole refresh (each job costs the calling thread the
// wake-up of every helper, and the helpers their start, a few hundred microseconds a job on a busy
// machine); a body too small to split runs its phases in turn on the calling thread.
template <int PHASES> class Phases {
public:
    explicit Phases(const int (&items)[PHASES]) {
        int first = 0;
        for (int k = 0; k < PHASES; ++k) {
            items_[k] = std::max(0, items[k]);
            pieces_[k] = items_[k] > 0 ? Parallel_Pieces(items_[k]) : 0;
            first_[k] = first;
            first += pieces_[k];
        }
        total_ = first;
    }

    // Calls work(phase, begin, end) for every piece.
    template <class Work> void Run(Work&& work) {
        bool small = true;
        for (int k = 0; k < PHASES; ++k) small = small && pieces_[k] <= 1;
        if (small) {
            for (int k = 0; k < PHASES; ++k)
                if (items_[k] > 0) work(k, 0, items_[k]);
            return;
        }
        Parallel_Run(total_, total_, [&](int, int b, int e) {
            for (int q = b; q < e; ++q) Piece(q, work);
        });
    }

private:
    template <class Work> void Piece(int q, Work& work) {
        int k = PHASES - 1;
        while (q < first_[k]) --k;
        // The pieces of the phases before were all handed out before this one: those not done yet
        // are being worked on. A thread that has to wait for them sleeps rather than yields, so that
        // on a busy machine its core is left free instead of being handed to whatever else runs (the
        // orbit step of 10^6 triangles with half the cores busy: 1.080 to 1.117 of the bare draw,
        // median 1.090, against 1.083 to 1.132, median 1.097, eight rounds in turn).
        for (int spin = 0;; ++spin) {
            const int done = done_.load(std::memory_order_acquire);
            if (done >= first_[k]) break;
            if (spin > 64) done_.wait(done, std::memory_order_acquire);
        }
        int b = 0, e = 0;
        Parallel_Piece(items_[k], pieces_[k], q - first_[k], b, e);
        work(k, b, e);
        done_.fetch_add(1, std::memory_order_acq_rel);
        done_.notify_all();
    }

    int items_[PHASES] = {}, pieces_[PHASES] = {}, first_[PHASES] = {};
    int total_ = 0;
    std::atomic<int> done_{0};
};

// Faces of one group that the lists really hold.
template <class Group> int Face_Count(const Group& g) {
    constexpr int C = Group::CORNERS;
    return std::max(0, std::min({g.nFace, g.Type.Count(), g.Norm.Count() / 3, g.Face.Count() / C}));
}

// Flag of one face from its normal: 0 when degenerate.
std::int8_t Face_Flag(const double* n, const double v[3]) {
    if (std::max({std::abs(n[0]), std::abs(n[1]), std::abs(n[2])}) < EPS_R8) return FACING_NONE;
    // The dot product written out: called for every face of every refresh.
    const double d = n[0] * v[0] + n[1] * v[1] + n[2] * v[2];
    return d > EPS_R8 ? FACING_FRONT : FACING_BACK;
}

// Spreads the face flags of one group to the vertices and edges of its faces. A vertex or edge ends
// up FACING_FRONT when some face around it is not back-facing, FACING_BACK when all its faces face
// away, FACING_NONE (the cleared value) when no face uses it. The back faces of a group spread first,
// each storing FACING_BACK, and the others after them, each storing FACING_FRONT over whatever a back
// face stored, each in a pass of its own: the stores of one pass all carry the same value, so that
// the pieces of a large body agree through plain (relaxed atomic) stores, without a locked exchange
// and without reading the entry first (a load and a branch per corner that the processor could not
// foresee made the refresh of 10^6 faces about a tenth slower).
template <class Group> struct Face_Spread {
    static constexpr int C = Group::CORNERS;
    const std::int32_t* corners = nullptr;
    const std::int32_t* face_edges = nullptr; // nullptr when the group has no edge list
    std::int8_t* vertex_show = nullptr;
    std::int8_t* edge_show = nullptr;
    int nv = 0, ne = 0;

    Face_Spread(Model& m, const Group& g, int n) {
        nv = m.V3.nXYZ, ne = m.E2.nEdge;
        corners = g.Face.Data();
        face_edges = g.Edge.Count() >= n * C ? g.Edge.Data() : nullptr;
        vertex_show = nv > 0 ? m.V3.Show.Data() : nullptr;
        edge_show = ne > 0 ? m.E2.Show.Data() : nullptr;
    }

    static void Put(std::int8_t& flag, bool back) {
        std::atomic_ref<std::int8_t>(flag).store(back ? FACING_BACK : FACING_FRONT,
                                                 std::memory_order_relaxed);
    }

    void Face(int i, bool back) const {
        for (int k = 0; k < C; ++k) {
            const int p = corners[C * i + k];
            if (p >= 1 && p <= nv) Put(vertex_show[p - 1], back);
            if (face_edges == nullptr) continue;
            const int x = face_edges[C * i + k];
            if (x >= 1 && x <= ne) Put(edge_show[x - 1], back);
        }
    }
};

// The faces of one group for the refresh: their count, and the flag list sized, its entries beyond the
// faces the lists hold cleared.
template <class Group> int Group_Faces(Group& g) {
    const int n = Face_Count(g);
    const int held = Flag_List(g.Show, g.nFace);
    if (held > n) std::fill(g.Show.Data() + n, g.Show.Data() + held, FACING_NONE);
    return n;
}

// What a pass over faces b .. e - 1 of one group does: the flag of each from its normal (FACING_NONE
// for an inactive face), alone or with the spread of the back faces to the vertices and edges; the
// spread of the back faces from their flags; or the spread of the other faces (once every face has
// its flag and every back face has spread). Each face writes only its own flag.
enum class Face_Pass_Kind { Flags, Flags_And_Back, Back, Front };

template <class Group>
void Group_Face_Flags(Group& g, const Face_Spread<Group>* spread, const double view[3], Face_Pass_Kind kind,
                      int b, int e) {
    const std::int32_t* type = g.Type.Data();
    const double* norm = g.Norm.Data();
    std::int8_t* show = g.Show.Data();
    switch (kind) {
    case Face_Pass_Kind::Flags:
        for (int i = b; i < e; ++i) show[i] = type[i] > 0 ? Face_Flag(norm + 3 * i, view) : FACING_NONE;
        break;
    case Face_Pass_Kind::Flags_And_Back:
        for (int i = b; i < e; ++i) {
            const std::int8_t flag = type[i] > 0 ? Face_Flag(norm + 3 * i, view) : FACING_NONE;
            show[i] = flag;
            if (flag == FACING_BACK) spread->Face(i, true);
        }
        break;
    case Face_Pass_Kind::Back:
        for (int i = b; i < e; ++i)
            if (show[i] == FACING_BACK) spread->Face(i, true);
        break;
    case Face_Pass_Kind::Front:
        for (int i = b; i < e; ++i)
            if (show[i] != FACING_BACK) spread->Face(i, false);
        break;
    }
}

// The refresh of one body along the world direction v towards the viewer. With `flags` the faces get
// their flags in the pass that spreads the back faces; without, they hold them already.
void Body_Facing(Model& m, const double v[3], bool flags) {
    // The vertex and edge flags := FACING_NONE; the flags of the faces of both groups with the spread
    // of their back faces; then the spread of the other faces (Face_Spread), each phase after the last.
    const int nv = Flag_List(m.V3.Show, m.V3.nXYZ), ne = Flag_List(m.E2.Show, m.E2.nEdge);
    const int nt = Group_Faces(m.T3), nq = Group_Faces(m.Q4);
    std::int8_t* vertex = m.V3.Show.Data();
    std::int8_t* edge = m.E2.Show.Data();
    const Face_Spread<Model_Face_Group<3>> tri(m, m.T3, nt);
    const Face_Spread<Model_Face_Group<4>> quad(m, m.Q4, nq);
    const Face_Pass_Kind back = flags ? Face_Pass_Kind::Flags_And_Back : Face_Pass_Kind::Back;
    const int items[5] = {nv + ne, nt, nq, nt, nq};
    Phases<5> phases(items);
    phases.Run([&](int phase, int b, int e) {
        switch (phase) {
        case 0:
            if (b < nv) std::fill(vertex + b, vertex + std::min(e, nv), FACING_NONE);
            if (e > nv) std::fill(edge + (std::max(b, nv) - nv), edge + (e - nv), FACING_NONE);
            break;
        case 1:
        case 3:
            Group_Face_Flags(m.T3, &tri, v, phase == 1 ? back : Face_Pass_Kind::Front, b, e);
            break;
        default:
            Group_Face_Flags(m.Q4, &quad, v, phase == 2 ? back : Face_Pass_Kind::Front, b, e);
            break;
        }
    });
}

void Refresh_Body(std::int32_t id, Model& m, bool flat) {
    if (flat)
        Model_Set_Facing_Front(m);
    else
        Model_Update_Face_Facing(id, m);
}

// Flat result whose bodies are shown without their mirror copies.
bool PST_Flat_Without_Mirror() { return Analysis_2D(PST.Kind) && Model_Word_Low(PST.Mirror.On) == 0; }

void Section_Fill(CUT_Section& s, std::int8_t value) {
    Fill_Flags(s.V3.Show, s.V3.nXYZ, value);
    Fill_Flags(s.E2.Show, s.E2.nEdge, value);
    Fill_Flags(s.T3.Show, s.T3.nFace, value);
}

} // namespace

void Model_Set_Facing_Front(Model& m) {
    Fill_Flags(m.V3.Show, m.V3.nXYZ, FACING_FRONT);
    Fill_Flags(m.E2.Show, m.E2.nEdge, FACING_FRONT);
    Fill_Flags(m.T3.Show, m.T3.nFace, FACING_FRONT);
    Fill_Flags(m.Q4.Show, m.Q4.nFace, FACING_FRONT);
}

void Model_Update_Face_Facing(std::int32_t id, Model& m) {
    if (!Scene_Window_Valid(id)) return;
    double v[3];
    View_Direction(id, v);
    Body_Facing(m, v, true);
}

void PRJ_Update_Face_Facing(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    const Window_View& w = MDI.MDI_Table(id);
    if (Model* m = PRJ_Body(w.Sub_Kind, w.Index)) Refresh_Body(id, *m, PRJ_Type_Is_2D(PRJ.Info.Type));
}

void PRE_Update_Face_Facing(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    const std::int32_t js = MDI.MDI_Table(id).Index;
    if (js < 1 || js > PRE.nPROC || js > PRE.PROC.Upper()) return;
    const PROC& stage = PRE.PROC(js);
    const int n = std::min(stage.nMODL, stage.Models.Upper());
    const bool flat = PRJ_Type_Is_2D(PRJ.Info.Type);
    for (int k = 1; k <= n; ++k) {
        const PRE_Stage_Model& e = stage.Models(k);
        if (Model* m = PRE_Body(e.Kind, e.Index)) Refresh_Body(id, *m, flat);
    }
}

void PST_Update_Body_Facing(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    int n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    const bool flat = PST_Flat_Without_Mirror();
    for (int k = 1; k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        if (Model* m = PST_Body(e.Kind, e.Index)) Refresh_Body(id, *m, flat);
    }
}

void PST_Update_Flow_Facing(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    if (std::abs(static_cast<int>(Model_Word_Low(PST.Variable))) != 10) return;
    int n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    // The surface is shared by the workpieces of the stage: one pass serves them all.
    bool workpiece = false;
    for (int k = 1; k <= n && !workpiece; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        workpiece = e.Kind >= 30 && e.Kind <= 33 && PST_Body(e.Kind, e.Index) != nullptr;
    }
    if (!workpiece) return;
    PST_Flow_3D& f = PST.Flow3D;
    const int nf =
        std::max(0, std::min({f.nTria, f.Tria_Word.Upper(), f.Tria_Flag.Upper(), f.Tria_Real.Upper() / 3}));
    const bool flat = PST_Flat_Without_Mirror();
    double v[3];
    View_Direction(id, v);
    for (int i = 1; i <= nf; ++i) {
        if (f.Tria_Word(i) <= 0) continue;
        if (flat) {
            f.Tria_Flag(i) = FACING_FRONT;
            continue;
        }
        const std::int8_t flag = Face_Flag(f.Tria_Real.At(3 * i - 2), v);
        if (flag != FACING_NONE) f.Tria_Flag(i) = flag;
    }
}

void PST_Update_Section_Facing(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    if (Model_Word_Low(PST.Cut_Word) != 1) return;
    int n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    const bool flat = PST_Flat_Without_Mirror();
    for (int k = 1; k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        CUT_Section* s = CUT_Section_Of(e.Kind, e.Index);
        if (s == nullptr) continue;
        if (flat)
            Section_Fill(*s, FACING_FRONT);
        else
            CUT_Update_Face_Facing(id, *s);
    }
}

void CUT_Update_Face_Facing(std::int32_t id, CUT_Section& s) {
    if (!Scene_Window_Valid(id)) return;
    double v[3], d = 0;
    View_Direction(id, v);
    const double p[3] = {-CUT.Normal[0], -CUT.Normal[1], -CUT.Normal[2]};
    Vec_Dot_R8(p, v, d, 3);
    if (!(d < EPS_R8)) {
        Section_Fill(s, FACING_FRONT);
        return;
    }
    Section_Fill(s, FACING_NONE);
    // The outline of the cut stays visible from behind.
    const int nv = std::min(s.V3.nXYZ, s.V3.Type.Upper());
    for (int i = 1; i <= nv; ++i)
        if (s.V3.Type(i) == 2) s.V3.Show(i) = FACING_FRONT;
    const int ne = std::min(s.E2.nEdge, s.E2.Type.Upper());
    for (int i = 1; i <= ne; ++i)
        if (s.E2.Type(i) == 2) s.E2.Show(i) = FACING_FRONT;
}

namespace {

// The window whose refresh waits for its next frame (0: none), and the jobs of the frame being drawn.
std::int32_t deferred_window = 0;
std::vector<std::shared_ptr<Facing_Job>>& Frame_Jobs() {
    static std::vector<std::shared_ptr<Facing_Job>> jobs;
    return jobs;
}

// The refresh of window id as it is, with no deferral in the way.
void Refresh_Window(std::int32_t id);

} // namespace

void View_Defer_Face_Facing(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    if (deferred_window != id) View_Settle_Face_Facing();
    deferred_window = id;
}

void View_Settle_Face_Facing() {
    const std::int32_t id = deferred_window;
    if (id == 0) return;
    deferred_window = 0;
    Refresh_Window(id);
}

std::int32_t View_Face_Facing_Deferred() { return deferred_window; }

Facing_Job::Facing_Job(Model& model, const double view[3]) : model_(model) {
    std::copy(view, view + 3, view_);
    // Sized before the frame's fills read them; the vertex and edge flags are cleared by the spread.
    nt_ = Group_Faces(model.T3), nq_ = Group_Faces(model.Q4);
    Flag_List(model.V3.Show, model.V3.nXYZ);
    Flag_List(model.E2.Show, model.E2.nEdge);
}

bool Facing_Job::Take_Group(int corners) {
    const int g = corners == 4 ? 1 : 0;
    if (done_ || taken_[g] || (g == 0 ? nt_ : nq_) == 0) return false;
    taken_[g] = true;
    groups_left_.fetch_add(1, std::memory_order_relaxed);
    return true;
}

bool Facing_Job::Faces_In_Frame() const {
    return !done_ && (nt_ == 0 || taken_[0]) && (nq_ == 0 || taken_[1]) &&
           groups_left_.load(std::memory_order_acquire) == 0;
}

bool Facing_Job::Spread_In_Draw() const {
    // Faces of a body whose spread is left to the draw: at about 4 ns a face on one thread, the
    // spread of fewer takes less than the late writers' start.
    constexpr int SPREAD_IN_DRAW_FACES = 32768;
    return Faces_In_Frame() && nt_ + nq_ >= SPREAD_IN_DRAW_FACES;
}

void Facing_Job::Face_Flags(int corners, int b, int e) const {
    if (corners == 4)
        Group_Face_Flags(model_.Q4, static_cast<const Face_Spread<Model_Face_Group<4>>*>(nullptr), view_,
                         Face_Pass_Kind::Flags, b, std::min(e, nq_));
    else
        Group_Face_Flags(model_.T3, static_cast<const Face_Spread<Model_Face_Group<3>>*>(nullptr), view_,
                         Face_Pass_Kind::Flags, b, std::min(e, nt_));
}

void Facing_Job::Group_Counted() {
    if (groups_left_.fetch_sub(1, std::memory_order_acq_rel) == 1) groups_left_.notify_all();
}

void Facing_Job::Spread() {
    if (spread_.load(std::memory_order_acquire) == 2) return;
    for (int left = groups_left_.load(std::memory_order_acquire); left > 0;
         left = groups_left_.load(std::memory_order_acquire))
        groups_left_.wait(left, std::memory_order_acquire);
    int idle = 0;
    if (spread_.compare_exchange_strong(idle, 1, std::memory_order_acq_rel)) {
        Body_Facing(model_, view_, false);
        spread_.store(2, std::memory_order_release);
        spread_.notify_all();
        return;
    }
    for (int s = spread_.load(std::memory_order_acquire); s != 2; s = spread_.load(std::memory_order_acquire))
        spread_.wait(s, std::memory_order_acquire);
}

void Facing_Job::Finish() {
    if (done_) return;
    // Every face flag worked out: the spread is what may be left. Otherwise (a group not counted: the
    // body out of view or shown without faces) the whole refresh, and its spread stands.
    if (Faces_In_Frame()) {
        done_ = true;
        Spread();
        return;
    }
    done_ = true;
    Body_Facing(model_, view_, true);
    spread_.store(2, std::memory_order_release);
    spread_.notify_all();
}

Facing_Frame::Facing_Frame(std::int32_t id) {
    if (deferred_window == 0) return;
    if (deferred_window != id) {
        View_Settle_Face_Facing();
        return;
    }
    deferred_window = 0;
    if (!Scene_Window_Valid(id)) return;
    const Window_View& w = MDI.MDI_Table(id);
    Model* body = nullptr;
    bool flat = false;
    if (w.Kind == MDI_KIND_PROJECT) {
        body = PRJ_Body(w.Sub_Kind, w.Index);
        flat = PRJ_Type_Is_2D(PRJ.Info.Type);
    } else if (w.Kind == MDI_KIND_WORKSPACE && w.Sub_Kind >= 30 && w.Sub_Kind <= 33) {
        body = Scene_Body_At(WSP.Model, WSP.nModel, w.Index);
        flat = PRJ_Type_Is_2D(WSP.Info.Type);
    }
    if (body == nullptr || flat) {
        Refresh_Window(id);
        return;
    }
    double v[3];
    View_Direction(id, v);
    Frame_Jobs().push_back(std::make_shared<Facing_Job>(*body, v));
}

Facing_Frame::~Facing_Frame() {
    auto& jobs = Frame_Jobs();
    for (const auto& job : jobs) job->Finish();
    jobs.clear();
}

std::shared_ptr<Facing_Job> Facing_Job_Of(const Model& model) {
    for (const auto& job : Frame_Jobs())
        if (&job->Body() == &model) return job;
    return nullptr;
}

void Facing_Ready(const Model& model) {
    if (auto job = Facing_Job_Of(model))
        job->Finish();
    else
        View_Settle_Face_Facing();
}

void View_Update_Face_Facing(std::int32_t id) {
    // A refresh deferred for another window comes first, as it would have without the deferral.
    if (deferred_window == id)
        deferred_window = 0;
    else
        View_Settle_Face_Facing();
    Refresh_Window(id);
}

namespace {

void Refresh_Window(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    const Window_View& w = MDI.MDI_Table(id);
    switch (w.Kind) {
    case MDI_KIND_PROJECT:
        PRJ_Update_Face_Facing(id);
        break;
    case MDI_KIND_WORKSPACE:
        if (w.Sub_Kind >= 30 && w.Sub_Kind <= 33)
            if (Model* m = Scene_Body_At(WSP.Model, WSP.nModel, w.Index))
                Refresh_Body(id, *m, PRJ_Type_Is_2D(WSP.Info.Type));
        break;
    case MDI_KIND_PREPROCESSING:
        PRE_Update_Face_Facing(id);
        break;
    case MDI_KIND_POSTPROCESSING:
        PST_Update_Body_Facing(id);
        PST_Update_Flow_Facing(id);
        PST_Update_Section_Facing(id);
        break;
    default:
        break;
    }
}

} // namespace
