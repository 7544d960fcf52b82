/*
 * Finds what lies under the mouse rectangle of a window and leaves hit records in Pick. Select_Run
 * builds a projection that blows the rectangle up to the whole clip volume, records the passes for
 * the window's kind into frame lists, and replays them through OpenGL selection or through
 * CPU_Select, which clips in software and writes records of the same layout. Either way a negative
 * count means that the buffer was too small; Select_Until_Fits then enlarges it and picks again
 * from the same lists. Pick.nHit is set to 0 first, so an early return leaves no hits of an
 * earlier pick.
 */
#include "gl/select_render.h"

#include "base/message_box.h"
#include "gl/clip_plane.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/pick_draw.h"
#include "gl/post_body_pick.h"
#include "gl/post_overlays.h"
#include "gl/post_pick.h"
#include "gl/scene_bodies.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

// Select_Run reads this at each pick. Auto takes the CPU once the lists hold more than
// Select_CPU_THRESHOLD vertices; View_Select_Render_CPU uses the CPU whatever is set here.
Select_Method Select_Pick_Method = Select_Method::Auto;

namespace {

// c = a b for 4 x 4 matrices by column.
void Multiply(const double a[16], const double b[16], double c[16]) {
    // The product is gathered in r first, so c may be the same array as a or b.
    double r[16];
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[col * 4 + k];
            r[col * 4 + row] = s;
        }
    std::copy(r, r + 16, c);
}

void Identity(double m[16]) {
    std::fill(m, m + 16, 0.0);
    m[0] = m[5] = m[10] = m[15] = 1.0;
}

// The camera of gluLookAt: eye, centre, up (0, 1, 0).
void Look_At(const double eye[3], const double centre[3], double m[16]) {
    // Eye and centre must differ and the view must not run along the y axis, or a length below
    // becomes 0 and the division fails. Select_Projection looks along z, which meets both: for f =
    // (0, 0, -1) the side vector is (1, 0, 0) and the upward one (0, 1, 0).
    double f[3] = {centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]};
    const double lf = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (double& x : f) x /= lf;
    const double up[3] = {0, 1, 0};
    double s[3] = {f[1] * up[2] - f[2] * up[1], f[2] * up[0] - f[0] * up[2], f[0] * up[1] - f[1] * up[0]};
    const double ls = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    for (double& x : s) x /= ls;
    const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
    Identity(m);
    for (int k = 0; k < 3; ++k) {
        m[k * 4 + 0] = s[k];
        m[k * 4 + 1] = u[k];
        m[k * 4 + 2] = -f[k];
    }
    // The last column moves the eye to the origin: an eye at z = 5 looking towards -z gives m[14]
    // = -5.
    for (int row = 0; row < 3; ++row)
        m[12 + row] = -(m[row] * eye[0] + m[4 + row] * eye[1] + m[8 + row] * eye[2]);
}

bool Measure_Open() { return Tool.Measure_State.Open == 1; }
bool Probe_Picks() { return PST_Probe_Picking(); }
bool Tracking_Picks() { return PST_Tracking_Picking(); }

// A clipped vertex: clip coordinates and the distance to the user plane.
struct Clip_Vertex {
    // The plane distance is the fifth entry so that Between interpolates it along with the
    // coordinates, and a corner made by one cut can still be tested against the user plane.
    double C[5];
};

double Distance(const Clip_Vertex& v, int plane) {
    // Planes 0 to 5 are the sides of the clip volume, and zero or more is inside: with w = 1 and x
    // = 1.2, plane 1 gives -0.2, outside. Any other number means the user plane.
    const double* c = v.C;
    switch (plane) {
    case 0:
        return c[3] + c[0];
    case 1:
        return c[3] - c[0];
    case 2:
        return c[3] + c[1];
    case 3:
        return c[3] - c[1];
    case 4:
        return c[3] + c[2];
    case 5:
        return c[3] - c[2];
    default:
        return c[4];
    }
}

Clip_Vertex Between(const Clip_Vertex& a, const Clip_Vertex& b, double t) {
    Clip_Vertex v;
    for (int k = 0; k < 5; ++k) v.C[k] = a.C[k] + t * (b.C[k] - a.C[k]);
    return v;
}

// Maps depth -1..1 to 0..1, for example -0.5 to 0.25. It is meant for vertices that have passed
// the clipping.
double Window_Z(const Clip_Vertex& v) { return 0.5 * v.C[2] / v.C[3] + 0.5; }

std::uint32_t Depth_Word(double z) {
    // The clamp keeps the cast within 32 bits when rounding leaves z just outside 0..1. The
    // fraction is cut off: 0.5 gives 2147483647.
    const double scaled = std::clamp(z, 0.0, 1.0) * 4294967295.0;
    return static_cast<std::uint32_t>(scaled);
}

// The lists of one selection, with whether the clip plane applies to each.
struct Pass_List {
    Frame_List List;
    bool Clipped = false;
};

// The pick region of the emitters, set for the life of a scope.
struct Region_Scope {
    explicit Region_Scope(const double projection[16]) { Pick_Set_Region(projection); }
    ~Region_Scope() { Pick_Clear_Region(); }
    // A copy would clear the region in its own destructor while the first scope still needs it.
    Region_Scope(const Region_Scope&) = delete;
    Region_Scope& operator=(const Region_Scope&) = delete;
};

std::vector<Pass_List> Select_Render_Build_Lists(std::int32_t id, const double projection[16]) {
    std::vector<Pass_List> lists;
    // The region has to be set before the first Emit and is cleared on leaving, also when an
    // emitter throws. Replaying the lists later does not need it.
    Region_Scope region(projection);
    for (const Select_Pass& pass : Select_Passes(id)) {
        lists.emplace_back();
        lists.back().Clipped = pass.Clipped;
        pass.Emit(id, lists.back().List);
    }
    return lists;
}

// Words enough for every record the lists can give: one per name run, one before the first run of
// each list and one more.
std::int64_t Record_Bound(const std::vector<Pass_List>& lists) {
    std::int64_t records = 1;
    for (const Pass_List& p : lists) records += static_cast<std::int64_t>(p.List.Names.size()) + 1;
    // Two lists with 3 and 5 name runs give 1 + 4 + 6 = 11 records, and with the spare one room
    // for 12.
    return PICK_RECORD_WORDS * records + PICK_RECORD_WORDS;
}

std::int32_t Run_CPU(std::int32_t id, const std::vector<Pass_List>& lists, const double projection[16]) {
    const bool clip = Clip_Plane_Active(id);
    double equation[4] = {};
    if (clip) {
        const double* plane = PST.Cut.Plane; // normal, offset, origin
        // The origin starts at entry 4, behind the three numbers of the normal and the offset.
        Clip_Plane_Equation(MDI.MDI_Table(id), plane, plane + 4, equation);
    }
    // A new object for each attempt starts with zero counts and picks up the current buffer
    // address and size, which may have changed since the last attempt.
    CPU_Select cpu(projection, Pick.Buffer.Data(), Pick.nBuffer);
    for (const Pass_List& p : lists) {
        cpu.Clip_Plane(clip && p.Clipped, equation);
        cpu.Draw(p.List);
    }
    return cpu.Finish();
}

std::int32_t Run_GL(std::int32_t id, const std::vector<Pass_List>& lists, const double projection[16]) {
    const Window_View& view = MDI.MDI_Table(id);
    // OpenGL wants the select buffer named before selection mode is entered. It is named again at
    // each attempt, as growing may have moved the buffer.
    glSelectBuffer(Pick.nBuffer, Pick.Buffer.Data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // One name 0 is put on the stack so that it is not empty; Name_Change with a null run stands
    // for the same state.
    glPushName(0);
    glViewport(view.Viewport[0], view.Viewport[1], view.Viewport[2], view.Viewport[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
    // The camera is already part of the projection, so the modelview matrix must stay the identity
    // or it would be applied twice.
    glLoadIdentity();
    glClear(GL_DEPTH_BUFFER_BIT | GL_ACCUM_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const Pass_List& p : lists) {
        if (p.Clipped) GL_Clip_Planes_On(id);
        Frame_Draw(p.List);
        if (p.Clipped) GL_Clip_Planes_Off(id);
    }
    // Leaving selection mode returns the number of hit records, or -1 when they did not fit.
    return glRenderMode(GL_RENDER);
}

std::size_t Vertices(const std::vector<Pass_List>& lists) {
    std::size_t n = 0;
    for (const Pass_List& p : lists) n += static_cast<std::size_t>(p.List.Vertex_Count());
    return n;
}

void Select_Run(std::int32_t id, bool gl_allowed) {
    Pick.nHit = 0;
    if (!Select_Tool_Active() || !Scene_Window_Valid(id)) return;
    Wait_Cursor_Scope wait;
    const Window_View& view = MDI.MDI_Table(id);
    std::copy(view.Viewport, view.Viewport + 4, Pick.Viewport);
    // A width or height of 0 would make the scale of the pick matrix 0 and squash the scene flat.
    if (view.Viewport[2] <= 0 || view.Viewport[3] <= 0) return;
    const Pick_Rectangle rect = Select_Pick_Rectangle(Mouse_Drag, view.Viewport);
    double projection[16];
    Select_Projection(view, rect, view.Viewport, projection);
    Init_Module_Pick(id);
    // Gives the first attempt room for at least one record; larger needs are met by the retry.
    Pick_Grow_Buffer(PICK_RECORD_WORDS);

    const std::vector<Pass_List> lists = Select_Render_Build_Lists(id, projection);
    // The method is settled before the retries, so a repeated pick runs the same way as the first.
    // The vertices are counted only in Auto mode.
    const bool cpu = !gl_allowed || Select_Pick_Method == Select_Method::CPU ||
                     (Select_Pick_Method == Select_Method::Auto && Vertices(lists) > Select_CPU_THRESHOLD);
    Pick.nHit = Select_Until_Fits(
        [&] { return cpu ? Run_CPU(id, lists, projection) : Run_GL(id, lists, projection); },
        Record_Bound(lists));
    if (!cpu) {
        // The window's picture is its frame buffer object, shown as it is: the colour stays until the
        // next paint, which sets its own projections.
        glMatrixMode(GL_PROJECTION);
        glMatrixMode(GL_MODELVIEW);
        glClear(GL_DEPTH_BUFFER_BIT | GL_ACCUM_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

using Select_Render_Emit = void (*)(std::int32_t, Frame_List&);

} // namespace

Pick_Rectangle Select_Pick_Rectangle(const Mouse_Drag_Module& track, const std::int32_t viewport[4]) {
    const double sx = track.P0[0], sy = track.P0[1] + viewport[1];
    const double x = track.P2[0], y = track.P2[1] + viewport[1];
    Pick_Rectangle r;
    // At least 5 pixels are taken in each direction, so a plain click still covers an area. A drag
    // from (100, 80) to (102, 120) with viewport[1] = 0 gives size 5 x 40 and centre (101, 100);
    // the direction of the drag makes no difference.
    r.Size[0] = std::max(std::abs(sx - x), 5.0);
    r.Size[1] = std::max(std::abs(sy - y), 5.0);
    r.Centre[0] = (sx + x) / 2;
    r.Centre[1] = (sy + y) / 2;
    return r;
}

void Select_Projection(const Window_View& view, const Pick_Rectangle& rect, const std::int32_t viewport[4],
                       double projection[16]) {
    // The pick matrix: the rectangle becomes the whole clip volume in x and y.
    double pick[16];
    Identity(pick);
    // For a viewport 800 wide starting at 0 and a rectangle 40 wide around x = 600, the scale is
    // 20 and the shift -10. Its left edge 580 lies at 0.45 in clip coordinates and goes to -1, its
    // right edge 620 at 0.55 goes to 1.
    pick[0] = viewport[2] / rect.Size[0];
    pick[5] = viewport[3] / rect.Size[1];
    pick[12] = (viewport[2] - 2 * (rect.Centre[0] - viewport[0])) / rect.Size[0];
    pick[13] = (viewport[3] - 2 * (rect.Centre[1] - viewport[1])) / rect.Size[1];

    // The window's orthographic box and camera, as View_Set_Projection sets them.
    const double* b = view.View_Box; // xmin, ymin, xmax, ymax, zmin, zmax
    double scene[16];
    Identity(scene);
    // A box without extent in one direction would divide by zero; the scene then stays the
    // identity and the pick matrix acts alone.
    if (b[2] != b[0] && b[3] != b[1] && b[5] != b[4]) {
        double ortho[16];
        Identity(ortho);
        ortho[0] = 2 / (b[2] - b[0]);
        ortho[5] = 2 / (b[3] - b[1]);
        // The negative scale treats the z limits as distances along the line of sight: camera z =
        // -zmin goes to -1 and z = -zmax to 1.
        ortho[10] = -2 / (b[5] - b[4]);
        ortho[12] = -(b[2] + b[0]) / (b[2] - b[0]);
        ortho[13] = -(b[3] + b[1]) / (b[3] - b[1]);
        ortho[14] = -(b[5] + b[4]) / (b[5] - b[4]);
        const double e = view.Rotation_Centre[2];
        const double eye[3] = {0.0, 0.0, e};
        // Only the direction counts, since Look_At normalises it. With both z limits negative the
        // camera looks towards +z instead of -z.
        const double centre[3] = {0.0, 0.0, (b[4] < 0 && b[5] < 0) ? e + 1.0 : e - 1.0};
        double camera[16];
        Look_At(eye, centre, camera);
        Multiply(ortho, camera, scene);
    }
    // The right factor acts first: camera, then box, then pick matrix.
    Multiply(pick, scene, projection);
}

bool Select_Tool_Active() {
    // This decides whether a pick runs at all. A tool may be on while Select_Passes has nothing
    // for the window; the lists are then empty and the pick ends with 0 hits.
    return Tool.Measure_State.Open == 1 || Tool.Centering_State.Open == 1 ||
           Tool.Positioner_State.Active == 1 || Tool.Axis_State.Open == 1 || PST_Probe_On() ||
           PST_Tracking_On() || SYMM_Dialog.Open == 1 || Stroke_Pick.Open == 1;
}

std::vector<Select_Pass> Select_Passes(std::int32_t id) {
    // Pass order is drawing order, and so the order of the records in the buffer. An invalid
    // window gives no passes.
    std::vector<Select_Pass> passes;
    if (!Scene_Window_Valid(id)) return passes;
    auto add = [&](const char* name, Select_Render_Emit emit, bool clipped = false) {
        passes.push_back({name, emit, clipped});
    };
    const bool measure = Measure_Open();
    switch (MDI.MDI_Table(id).Kind) {
    case MDI_KIND_PROJECT:
        if (measure || Tool.Axis_State.Open == 1)
            add("PRJ_Pick_Model_Faces", [](std::int32_t w, Frame_List& l) { PRJ_Pick_Model_Faces(w, l); });
        break;
    case MDI_KIND_WORKSPACE:
        if (measure || Tool.Axis_State.Open == 1)
            add("WSP_Pick_Model_Faces", [](std::int32_t w, Frame_List& l) { WSP_Pick_Model_Faces(w, l); });
        break;
    case MDI_KIND_PREPROCESSING:
        if (SYMM_Dialog.Open == 1) {
            // In this window kind the tools exclude each other: the symmetry dialog goes before
            // the stroke pick, and that before measuring, centering and positioning.
            if (Select.Pick_Mode == 1)
                add("PRE_Pick_Workpiece_Faces",
                    [](std::int32_t w, Frame_List& l) { PRE_Pick_Workpiece_Faces(w, l); });
            else
                add("PRE_Pick_Symmetry_Planes",
                    [](std::int32_t w, Frame_List& l) { PRE_Pick_Symmetry_Planes(w, l); });
        } else if (Stroke_Pick.Open == 1) {
            // While the stroke pick belongs to another window, this one gets no pass, even with
            // the measuring tool open.
            if (Stroke_Pick.Window_ID == id)
                add("PRE_Pick_Die_Faces", [](std::int32_t w, Frame_List& l) { PRE_Pick_Die_Faces(w, l); });
        } else if (measure || Tool.Centering_State.Open == 1 || Tool.Positioner_State.Active == 1) {
            add("PRE_Pick_Model_Faces", [](std::int32_t w, Frame_List& l) { PRE_Pick_Model_Faces(w, l); });
        }
        break;
    case MDI_KIND_POSTPROCESSING:
        // The bodies under the slice clip plane, then the sections; each tool adds its own passes.
        if (measure) add("PST_Pick_Faces_Draw_3", &PST_Pick_Faces_Draw_3, true);
        // These tests are independent, so with several tools on, the passes of each are added.
        if (Probe_Picks()) add("PST_Pick_Faces_Draw_2", &PST_Pick_Faces_Draw_2, true);
        if (Tracking_Picks()) add("PST_Pick_Faces_Draw", &PST_Pick_Faces_Draw, true);
        if (measure)
            add("GL_Pick_Post_Edges_Faces",
                [](std::int32_t w, Frame_List& l) { GL_Pick_Post_Edges_Faces(w, l); });
        if (Probe_Picks())
            add("GL_Pick_Post_Faces", [](std::int32_t w, Frame_List& l) { GL_Pick_Post_Faces(w, l); });
        break;
    default:
        break;
    }
    return passes;
}

std::int32_t Select_Until_Fits(const std::function<std::int32_t()>& pick, std::int64_t bound,
                               std::int64_t most) {
    // The buffer size is passed to OpenGL as a 32-bit integer, so a larger limit is cut down to
    // that.
    most = std::min<std::int64_t>(most, std::numeric_limits<std::int32_t>::max());
    std::int32_t hits = pick();
    while (hits < 0) {
        const std::int64_t before = Pick.nBuffer;
        // The new size is the larger of the bound and twice the old size, up to the limit. From
        // 1000 words a bound of 600 leads to 2000, a bound of 5000 to 5000.
        Pick_Grow_Buffer(std::min(most, std::max(bound, 2 * before)));
        // Without growth, because the limit is reached or the buffer did not get larger, another
        // attempt would fail in the same way and the loop would never end.
        if (Pick.nBuffer <= before) {
            Log_Write(" View_Select_Render: the hits do not fit " + std::to_string(before) + " words");
            Hook_Message_Box(Program_Text(TEXT_PICK_TOO_MANY), MsgBox_Text_Of(MsgBox.Caption),
                             MB_OK | MB_ICONEXCLAMATION);
            // The user has been told, and 0 hits keeps callers from reading a buffer that holds
            // only part of the records.
            return 0;
        }
        hits = pick();
    }
    return hits;
}

void View_Select_Render(std::int32_t id) { Select_Run(id, true); }

void View_Select_Render_CPU(std::int32_t id) { Select_Run(id, false); }

// ---- The CPU pick ----

CPU_Select::CPU_Select(const double projection[16], std::uint32_t* buffer, std::int64_t words)
    : buffer_(buffer), words_(buffer ? words : 0) {
    // With a null buffer the word count is 0: nothing is written, and the first hit record already
    // counts as an overflow.
    std::copy(projection, projection + 16, p_);
}

void CPU_Select::Clip_Plane(bool on, const double plane[4]) {
    // A null plane switches clipping off even when it is asked for.
    clip_ = on && plane != nullptr;
    if (clip_) std::copy(plane, plane + 4, plane_);
}

void CPU_Select::Name_Change(const Frame_Names* run) {
    // Closes the running name set: if something was hit since the last change, one record of
    // count, nearest depth, farthest depth and names is written. Sets without a hit leave no
    // trace.
    if (hit_) {
        const std::uint32_t record[6] = {static_cast<std::uint32_t>(name_count_),
                                         Depth_Word(zmin_),
                                         Depth_Word(zmax_),
                                         names_[0],
                                         names_[1],
                                         names_[2]};
        const int n = 3 + name_count_;
        // The position runs on past the end while the writing stops there, which is how an
        // overflow is noticed. With 10 words and records of 4, the third writes two words, ends at
        // 12 and sets the flag.
        for (int k = 0; k < n; ++k, ++used_)
            if (used_ < words_) buffer_[used_] = record[k];
        if (used_ > words_) overflow_ = true;
        ++hits_;
        hit_ = false;
    }
    if (run) {
        // A record has room for three names, so the count is held to 0..3. All three names are
        // copied, but only the counted ones are written.
        name_count_ = std::clamp(run->Count, 0, 3);
        std::copy(run->Name, run->Name + 3, names_);
    } else {
        name_count_ = 1;
        names_[0] = names_[1] = names_[2] = 0;
    }
}

void CPU_Select::Hit(double z) {
    // Only the depth range is kept here; the record itself is written at the next name change.
    if (!hit_) {
        zmin_ = zmax_ = z;
        hit_ = true;
    } else {
        zmin_ = std::min(zmin_, z);
        zmax_ = std::max(zmax_, z);
    }
}

namespace {

Clip_Vertex To_Clip(const double p_[16], bool clip, const double plane[4], const float* v) {
    Clip_Vertex c;
    const double x = v[0], y = v[1], z = v[2];
    for (int r = 0; r < 4; ++r) c.C[r] = p_[r] * x + p_[4 + r] * y + p_[8 + r] * z + p_[12 + r];
    // The plane is applied to the vertex as stored, before the projection. Without a clip plane
    // the constant 1.0 passes the seventh test.
    c.C[4] = clip ? plane[0] * x + plane[1] * y + plane[2] * z + plane[3] : 1.0;
    return c;
}

} // namespace

void CPU_Select::Point(const float* a) {
    const Clip_Vertex v = To_Clip(p_, clip_, plane_, a);
    for (int plane = 0; plane < 7; ++plane)
        if (Distance(v, plane) < 0) return;
    Hit(Window_Z(v));
}

void CPU_Select::Line(const float* a, const float* b) {
    const Clip_Vertex va = To_Clip(p_, clip_, plane_, a), vb = To_Clip(p_, clip_, plane_, b);
    double t0 = 0, t1 = 1;
    for (int plane = 0; plane < 7; ++plane) {
        // Entering planes raise t0 and leaving planes lower t1. Distances -1 and 3 give t0 = 0.25,
        // distances 3 and -1 give t1 = 0.75. Once t0 exceeds t1, no part of the segment is inside.
        const double da = Distance(va, plane), db = Distance(vb, plane);
        if (da < 0 && db < 0) return;
        if (da < 0)
            t0 = std::max(t0, da / (da - db));
        else if (db < 0)
            t1 = std::min(t1, da / (da - db));
        if (t0 > t1) return;
    }
    // The depth runs evenly between the two cut ends, so these two alone give its smallest and
    // largest value.
    Hit(Window_Z(Between(va, vb, t0)));
    Hit(Window_Z(Between(va, vb, t1)));
}

void CPU_Select::Triangle(const float* a, const float* b, const float* c) {
    // Cutting a convex polygon by a plane adds at most one corner, so seven planes make at most 10
    // of the 3, within the 16 places.
    Clip_Vertex poly[16] = {To_Clip(p_, clip_, plane_, a), To_Clip(p_, clip_, plane_, b),
                            To_Clip(p_, clip_, plane_, c)};
    if (cull_) {
        // Orientation in window space (the viewport and the pick matrix keep it): counter-clockwise
        // is the front; a triangle without area is culled.
        const double x0 = poly[0].C[0] / poly[0].C[3], y0 = poly[0].C[1] / poly[0].C[3];
        const double x1 = poly[1].C[0] / poly[1].C[3], y1 = poly[1].C[1] / poly[1].C[3];
        const double x2 = poly[2].C[0] / poly[2].C[3], y2 = poly[2].C[1] / poly[2].C[3];
        const double area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
        // Corners (0, 0), (1, 0), (0, 1) give an area of 1, a front face, which is dropped only
        // when cull_front_ is set.
        if (area == 0 || (area > 0) == cull_front_) return;
    }
    int n = 3;
    // Each plane cuts the polygon left by the one before. Inside corners are kept, and an edge
    // that changes sides adds its crossing: distances 2 and -2 cut it at the middle. The loop ends
    // early when no corner is left.
    for (int plane = 0; plane < 7 && n > 0; ++plane) {
        Clip_Vertex out[16];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Clip_Vertex& p = poly[i];
            const Clip_Vertex& q = poly[(i + 1) % n];
            const double dp = Distance(p, plane), dq = Distance(q, plane);
            if (dp >= 0) out[m++] = p;
            if ((dp >= 0) != (dq >= 0)) out[m++] = Between(p, q, dp / (dp - dq));
        }
        std::copy(out, out + m, poly);
        n = m;
    }
    // The polygon is flat, so its depth limits lie at its corners. A triangle that covers the
    // whole rectangle is hit too, through the corners made by clipping.
    for (int i = 0; i < n; ++i) Hit(Window_Z(poly[i]));
}

void CPU_Select::Draw(const Frame_List& list) {
    // A list without names does not close the running set; its hits join the set that is open when
    // it starts.
    const bool named = !list.Names.empty();
    std::size_t next = 0;
    const float* v = list.Vertex.data();
    for (const Frame_Item& item : list.Items) {
        switch (item.What) {
        case Frame_Item::Kind::Enable:
        case Frame_Item::Kind::Disable:
            // The culling state lives in the object and carries over into the next list drawn.
            if (item.Cap == Frame_Cap::Cull_Face) cull_ = item.What == Frame_Item::Kind::Enable;
            continue;
        case Frame_Item::Kind::Cull_Side:
            cull_front_ = item.Cull_Front;
            continue;
        case Frame_Item::Kind::Draw:
            break;
        default:
            continue;
        }
        const int end = item.First + item.Count;
        // The runs are expected in rising order of First. Those that start before this item and
        // were not used by an earlier draw are passed over.
        if (named)
            while (next < list.Names.size() && list.Names[next].First < item.First) ++next;
        int from = item.First;
        while (from < end) {
            if (named && next < list.Names.size() && list.Names[next].First == from)
                Name_Change(&list.Names[next++]);
            // The item is cut where the next run starts: vertices 0 to 11 with runs at 0 and 6 are
            // drawn as 0 to 5 and 6 to 11. Two runs with the same start give an empty piece, and
            // the loop still moves on because next has advanced.
            const int to = named && next < list.Names.size() && list.Names[next].First < end
                               ? list.Names[next].First
                               : end;
            switch (item.Primitive) {
            case Frame_Primitive::Points:
                for (int i = from; i < to; ++i) Point(v + 3 * i);
                break;
            case Frame_Primitive::Lines:
                // Vertices left over at the end of a piece are ignored, so a run has to start on a
                // whole primitive.
                for (int i = from; i + 1 < to; i += 2) Line(v + 3 * i, v + 3 * (i + 1));
                break;
            case Frame_Primitive::Line_Strip:
                for (int i = from; i + 1 < to; ++i) Line(v + 3 * i, v + 3 * (i + 1));
                break;
            case Frame_Primitive::Triangles:
                for (int i = from; i + 2 < to; i += 3) Triangle(v + 3 * i, v + 3 * (i + 1), v + 3 * (i + 2));
                break;
            }
            from = to;
        }
    }
    // Writes the record of the last run and goes back to the single name 0, so that a following
    // unnamed list does not count under it.
    if (named) Name_Change(nullptr);
}

std::int32_t CPU_Select::Finish() {
    // Hits of a last list without names are still pending here. The -1 on overflow matches what
    // glRenderMode returns, so Select_Until_Fits handles both methods alike.
    Name_Change(nullptr);
    return overflow_ ? -1 : hits_;
}
