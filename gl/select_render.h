// The selection pass: a pick with the mouse in a document window draws again, around the mouse and
// without touching the screen, only what the active tool can pick, each entity under its three names
// (object code, model number, entity number; model/records/pick_buffer.h), and leaves the hit count in
// Pick.nHit and the hit records in Pick.Buffer for the hit dispatcher.
//
// Two ways give the same records in the same order (depths within the renderer's float precision):
// OpenGL's selection mode, and the CPU pick, which clips the frame lists' triangles, lines and points
// against the pick region itself. The CPU pick serves large scenes (Select_CPU_THRESHOLD); both run
// over the same frame lists, from which the pick emitters have already left out what lies wholly
// outside the region.
#pragma once

#include "gl/frame_list.h"
#include "gl/view_navigation.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

// The pick region in window pixels (device pixels): centre and size. A click is a 5 x 5 region; a
// drag spans its start and current points, at least 5 pixels each way. Mouse y counts from the bottom
// of the client area, so the region's y is shifted by the viewport's y.
struct Pick_Rectangle {
    double Centre[2] = {};
    double Size[2] = {};
};
Pick_Rectangle Select_Pick_Rectangle(const Mouse_Drag_Module& track, const std::int32_t viewport[4]);

// The projection of the selection pass, by column as GL keeps it: the pick matrix of the rectangle
// in the viewport, times the window's orthographic projection of its View_Box and camera (as
// View_Set_Projection sets them).
void Select_Projection(const Window_View& view, const Pick_Rectangle& rect, const std::int32_t viewport[4],
                       double projection[16]);

// One pass of a selection: its name, its emitter, and whether the slice clip plane applies to it.
struct Select_Pass {
    const char* Name = nullptr;
    void (*Emit)(std::int32_t window, Frame_List& list) = nullptr;
    bool Clipped = false;
};

// True when a picking tool is active: the measuring, centering or rotation-axis tool, the positioner,
// the symmetry-plane or stroke-control dialog, the post probe mode or point tracking.
bool Select_Tool_Active();

// The passes window `id` draws for the active tools, in order: a project or workspace window its
// model's faces (measuring or rotation-axis tool); a pre-processing window the workpieces or the
// symmetry planes (symmetry-plane dialog, by the pick mode), else the dies (stroke control, in its own
// window only), else every model (measuring, centering, positioner); a post-processing window the
// bodies' faces under the clip plane and the sections after it, for each of the measuring tool and
// the probe, and the bodies for point tracking. Other kinds: none.
std::vector<Select_Pass> Select_Passes(std::int32_t id);

// The CPU pick: takes frame lists as the draw layer would send them in selection mode, under one
// projection (model-view the identity) and an optional clip plane (a, b, c, d in view coordinates;
// points with a x + b y + c z + d >= 0 kept), and writes hit records like OpenGL: a record when the
// names change after a hit and at the end. Culling follows the lists' Cull_Face items from the
// default state (culling on, back faces, counter-clockwise front). Lines and points count as thin:
// their width and size do not widen the region.
class CPU_Select {
public:
    CPU_Select(const double projection[16], std::uint32_t* buffer, std::int64_t words);
    void Clip_Plane(bool on, const double plane[4] = nullptr);
    void Draw(const Frame_List& list);
    // Writes the last record; returns the number of records, or -1 when they did not fit.
    std::int32_t Finish();

private:
    void Name_Change(const Frame_Names* run);
    void Hit(double z);
    // Corners as the frame list holds them (single precision), taken in double from there on.
    void Triangle(const float* a, const float* b, const float* c);
    void Line(const float* a, const float* b);
    void Point(const float* a);

    double p_[16];
    std::uint32_t* buffer_;
    std::int64_t words_;
    std::int64_t used_ = 0;
    std::int32_t hits_ = 0;
    bool overflow_ = false;
    bool hit_ = false;
    double zmin_ = 0, zmax_ = 0;
    std::uint32_t names_[3] = {0, 0, 0};
    int name_count_ = 1;
    bool cull_ = true;
    bool cull_front_ = false;
    bool clip_ = false;
    double plane_[4] = {};
};

// How View_Select_Render picks: by OpenGL's selection mode or the CPU pick, or (Auto) the CPU pick
// when the lists hold more than Select_CPU_THRESHOLD vertices.
enum class Select_Method { Auto, GL, CPU };
extern Select_Method Select_Pick_Method;
constexpr int Select_CPU_THRESHOLD = 30000;

// Runs `pick`, which writes its records into Pick.Buffer and returns their number or -1 when they did
// not fit, until they fit: after each overflow the buffer grows to `bound` words (what the pick can
// give at most, as far as is known) or to twice its length, whichever is more, and the pick runs
// again. A buffer that cannot grow further (`most` words, at most the largest 32-bit count) ends the
// pick without a hit, logged and told to the user. Returns the number of records.
std::int32_t Select_Until_Fits(const std::function<std::int32_t()>& pick, std::int64_t bound,
                               std::int64_t most = std::numeric_limits<std::int32_t>::max());

// The selection pass of window `id` (needs its context current for the OpenGL way): hit count 0;
// nothing more when no picking tool is active. Otherwise, under the wait cursor: the pick region
// around Mouse_Drag, the buffer sized (Init_Module_Pick), the passes drawn in selection mode, the hit
// count and records left in Pick; a buffer that overflowed is grown and the pass repeated until its
// records fit (Select_Until_Fits). Afterwards the projection stack is selected and then the
// model-view one, and the depth, accumulation and stencil buffers are cleared (the colour buffer is
// the picture on screen and stays). The region is in device pixels, as Viewport and Mouse_Drag are.
void View_Select_Render(std::int32_t id);

// The same pass by the CPU pick alone, without a context: for tests and the speed measurements.
void View_Select_Render_CPU(std::int32_t id);
