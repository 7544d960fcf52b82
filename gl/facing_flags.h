// Facing flags: one byte per vertex, edge, triangle and quadrilateral of every body, and per node,
// edge and face of every section record, that says whether the item faces the viewer of the window
// that shows it. The drawers use them in place of GL culling (face mode "CULL") and to draw only the
// edges and nodes of the visible side; the pick passes offer only what faces the viewer.
//
// The flags follow a window's View_Matrix: its third column (elements 9, 10, 11 counted from 1) is the
// world direction v towards the viewer, and a face faces the viewer when n . v > EPS_R8 for its unit
// normal n (a face seen exactly edge-on faces away). They are recomputed after every change of view
// (not during mouse drags; the release of an orbit leaves it to the window's next frame, below), before
// every pick and before every off-screen picture; a body shown in two windows carries the flags of the
// window refreshed last.
//
// Values (the `Show` lists, signed bytes): FACING_FRONT 1, FACING_BACK -1 (255 as an unsigned byte),
// FACING_NONE 0 (not decided: an inactive or degenerate face, an item no face uses).
//
// Two-dimensional analyses (the low half of the analysis word 2 or -2) show flat bodies in the x-y
// plane: their flags are all 1, except in a post-processing window that shows the mirror copies.
//
// Every routine takes a document id 1..MDI.nMDI; another id changes nothing. The window's context
// need not be current: nothing here talks to OpenGL.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"

#include <atomic>
#include <cstdint>
#include <memory>

constexpr std::int8_t FACING_FRONT = 1;
constexpr std::int8_t FACING_BACK = -1;
constexpr std::int8_t FACING_NONE = 0;

// Everything the window shows, by its kind: project (PRJ_Update_Face_Facing), workspace (the shown
// workspace body, sub-kinds 30 to 33), pre-processing (PRE_Update_Face_Facing), post-processing
// (bodies, flow-line surface, sections, in that order); other kinds nothing.
void View_Update_Face_Facing(std::int32_t id);

// One body against window id. The four flag lists are cleared over their used counts; each active face
// (Type > 0) with a normal longer than the tolerance in some component gets 1 or -1; then every vertex
// and edge of a back face gets -1, after which every vertex and edge of a face that is not back-facing
// (skipped faces included) gets 1. So a vertex or edge is 1 when one face around it is not
// back-facing, -1 when all its faces face away, 0 when no face uses it. Vertex and edge numbers
// outside the group's used count are skipped.
void Model_Update_Face_Facing(std::int32_t id, Model& model);

// All four flag lists of a flat body := 1 over their used counts.
void Model_Set_Facing_Front(Model& model);

// The body a project window shows: sub-kinds 30-33 workpiece, 34-37 upper die, 38-41 lower die, when
// the window's index is within the array's count; 1 everywhere in a two-dimensional project. Other
// sub-kinds (16, symmetry planes) are left alone.
void PRJ_Update_Face_Facing(std::int32_t id);

// The bodies of a pre-processing window's stage (the window's index): every entry of kind 30-41 whose
// index is within the count of the matching pre-processing array; 1 everywhere in a two-dimensional
// project. Nothing for a stage outside 1..PRE.nPROC or one without entries.
void PRE_Update_Face_Facing(std::int32_t id);

// Post-processing windows work on the stage of the current step of the result; nothing when no step is
// current, its stage is not stored or lists no bodies. Entries beyond their body array are skipped.
//
// The bodies of the stage: computed in a three-dimensional result or while the mirror copies are
// shown, else 1 everywhere.
void PST_Update_Body_Facing(std::int32_t id);
// The flow-line surface, only while the flow line (field code 10) is shown and the stage holds a
// workpiece: each active face by its normal (a degenerate one keeps its flag), or 1 for every active
// face in a flat result without mirror copies.
void PST_Update_Flow_Facing(std::int32_t id);
// The section records of the stage's bodies, only while the slice display is on: as
// CUT_Update_Face_Facing, or 1 everywhere in a flat result without mirror copies.
void PST_Update_Section_Facing(std::int32_t id);

// One section record against window id, whatever the analysis kind. With p the cutting plane's normal
// (CUT.Normal) and d = -p . v: when d < EPS_R8 (the cut face turns away or is edge-on) every node, edge
// and face flag := 0 and then the nodes and edges of kind 2 (the body's outline) := 1; otherwise every
// flag := 1.
void CUT_Update_Face_Facing(std::int32_t id, CUT_Section& section);

// The refresh at the end of an orbit waits for the window's next frame, which works out the flags of
// its body while it draws (Facing_Frame) instead of before its first vertex. Whatever reads flags
// before that frame settles it first (View_Settle_Face_Facing): the program's event filter before
// every event but the paint and the toolkit's bookkeeping, the frame of another window, any refresh,
// and the emitters that read the flags (Facing_Ready). A second deferral settles the first.
void View_Defer_Face_Facing(std::int32_t id);
void View_Settle_Face_Facing();
// The window whose refresh is deferred, 0 when none.
std::int32_t View_Face_Facing_Deferred();

// The work of one body's refresh inside a frame. The count of the body's faces, before the draw,
// works out the face flags of the groups it takes (all threads, in the pass that reads the faces
// anyway); the spread to the vertices and edges waits for the draw, where the fill of the culled
// edges runs it first (Spread), beside the renderer drawing the faces, or else the frame's end.
class Facing_Job {
public:
    Facing_Job(Model& model, const double view[3]);
    Facing_Job(const Facing_Job&) = delete;
    Facing_Job& operator=(const Facing_Job&) = delete;

    // On the emitting thread: whether the count of a group of `corners` (3 or 4) corners takes its
    // face flags; false once they are worked out or the flags are whole.
    bool Take_Group(int corners);
    // Whether every face flag is worked out and the spread is left; Spread_In_Draw: and the body is
    // large enough for an edge fill to wait for the spread while the faces are drawn (a small body's
    // spread takes less than waking the late writers would).
    bool Faces_In_Frame() const;
    bool Spread_In_Draw() const;
    // From the count, on any thread: the flags of faces b .. e - 1 of the group; then, once they all
    // are, Group_Counted.
    void Face_Flags(int corners, int b, int e) const;
    void Group_Counted();
    // Waits for every taken group's flags, then spreads them to the vertices and edges (once).
    void Spread();
    // On the emitting thread: the flags whole now, by the spread after the counts or else by the whole
    // refresh.
    void Finish();
    const Model& Body() const { return model_; }

private:
    Model& model_;
    double view_[3];
    int nt_ = 0, nq_ = 0;
    bool taken_[2] = {false, false};
    bool done_ = false;
    std::atomic<int> groups_left_{0};
    std::atomic<int> spread_{0}; // 0 not begun, 1 running, 2 done
};

// The frame of window id (View_Render): takes the window's deferred refresh, if any, making a job of
// each body the frame works the flags out for (the shown body of a project or workspace window) and
// refreshing the others at once. When it ends every flag is whole. Any other window's deferred
// refresh is settled first.
class Facing_Frame {
public:
    explicit Facing_Frame(std::int32_t id);
    ~Facing_Frame();
    Facing_Frame(const Facing_Frame&) = delete;
    Facing_Frame& operator=(const Facing_Frame&) = delete;
};

// The job of a body whose flags the frame being emitted works out; nullptr for any other body.
std::shared_ptr<Facing_Job> Facing_Job_Of(const Model& model);
// For emitters that read a body's flags before the frame is drawn: they are whole when it returns.
void Facing_Ready(const Model& model);
