/*
 * Draws a window's frame in layers: the background in pixel coordinates, the scene in model
 * coordinates, then legends and graphs in pixels again. A projection switch that takes effect also
 * clears depth, accumulation and stencil but keeps colour, so a later layer is not hidden by an
 * earlier one. The window kind picks a constant table of passes, and Run reports each pass to the
 * optional recorder before drawing it. A pending quick-frame request replaces the scene by the
 * edge passes. The window's OpenGL context must be current throughout.
 */
#include "gl/view_render.h"

#include "gl/center_line.h"
#include "gl/dxf_window_draw.h"
#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/gl_state.h"
#include "gl/graph_draw.h"
#include "gl/legend_2d.h"
#include "gl/legend_heading.h"
#include "gl/model_edges.h"
#include "gl/post_models.h"
#include "gl/post_overlays.h"
#include "gl/post_slice.h"
#include "gl/pre_scene.h"
#include "gl/project_scene.h"
#include "gl/section_edges.h"
#include "gl/view_navigation.h"
#include "gl/window_background.h"
#include "gl/window_labels.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>
#include <span>

// Set by the latest View_Set_Triad_Projection call and shared by all windows, so the values belong
// to the window it was last called for.
std::int32_t Triad_Viewport[4] = {};
double Triad_Box[6] = {};

namespace {

View_Pass_Recorder view_render_recorder = nullptr;

void View_Render_Record(const char* pass, std::int32_t id) {
    if (view_render_recorder) view_render_recorder(pass, id);
}

const Window_View* View_Render_Record_Of(std::int32_t id) {
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Count()) return nullptr;
    return &MDI.MDI_Table(id);
}

// These kinds have no model scene: they get no model projection and skip the scene passes in full
// and quick frames.
bool Graph_Or_Plot(std::int32_t kind) {
    return (kind >= MDI_KIND_GRAPH_FIRST && kind <= MDI_KIND_GRAPH_LAST) || kind == MDI_KIND_PLOT;
}

// Colour is left out, so that switching the projection between layers keeps what is already drawn.
constexpr GLbitfield DEPTH_ACCUM_STENCIL = GL_DEPTH_BUFFER_BIT | GL_ACCUM_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

// One pass of a table: the routine, and the condition under which it runs (none: always).
struct Pass {
    const char* Name;
    void (*Draw)(std::int32_t);
    bool (*Condition)();
};

// The conditions are read anew for each frame, so opening or closing a tool shows at the next
// paint with no change to the tables.
bool View_Render_Measure_Open() { return Tool.Measure_State.Open == 1; }
bool Probe_Shown() { return PST_Probe_Picking(); }
bool Tracking_Shown() { return PST_Tracking_Picking(); }
bool Node_Spheres_Shown() { return PST.Contour_MinMax == 1; }

#define PASS(name)                                                                                           \
    Pass { #name, &name, nullptr }
#define PASS_IF(name, condition)                                                                             \
    Pass { #name, &name, &condition }

const Pass PROJECT_SCENE[] = {PASS(GL_Draw_Window_Labels), PASS(PRJ_Draw_Scene)};
const Pass WORKSPACE_SCENE[] = {PASS(GL_Draw_Window_Labels), PASS(WSP_Draw_Scene)};
const Pass PRE_SCENE[] = {PASS(GL_Draw_Window_Labels), PASS(PRE_Draw_Scene)};
// The bodies inside the slice clip plane, the sections after it, then the tool overlays.
const Pass POST_SCENE[] = {PASS(GL_Clip_Planes_On),
                           PASS(PST_Draw_Process_Models),
                           PASS(GL_Clip_Planes_Off),
                           PASS(PST_Draw_Sections),
                           PASS_IF(Measure_Draw, View_Render_Measure_Open),
                           PASS_IF(PST_Probe_Draw, Probe_Shown),
                           PASS_IF(Tracking_Points_Draw, Tracking_Shown),
                           PASS_IF(PST_Node_Spheres_Draw, Node_Spheres_Shown)};

// The stage window's profiles, their marker sizes taken from this window's own scale.
void Stage_Profiles_Draw(std::int32_t id) {
    View_Pixel_Scale(id);
    DXF_Profile_Draw(id);
}
const Pass STAGE_SCENE[] = {{"DXF_Profile_Draw", &Stage_Profiles_Draw, nullptr}};

#undef PASS
#undef PASS_IF

// The spans point at constant arrays that live as long as the program. An unknown kind gives an
// empty span, and Run then draws nothing.
std::span<const Pass> Scene_Passes(std::int32_t kind) {
    switch (kind) {
    case MDI_KIND_PROJECT:
        return PROJECT_SCENE;
    case MDI_KIND_WORKSPACE:
        return WORKSPACE_SCENE;
    case MDI_KIND_PREPROCESSING:
        return PRE_SCENE;
    case MDI_KIND_POSTPROCESSING:
        return POST_SCENE;
    case MDI_KIND_STAGE:
        return STAGE_SCENE;
    default:
        return {};
    }
}

void Run(std::span<const Pass> passes, std::int32_t id) {
    for (const Pass& p : passes) {
        // Tested before the record is made, so the recorder sees just the passes that are run.
        if (p.Condition && !p.Condition()) continue;
        View_Render_Record(p.Name, id);
        p.Draw(id);
    }
}

// The history-curve code of the post variable word: its high half, signed, made absolute.
int History_Code() {
    // 0x00730005 has the high half 0x0073 = 115; 0xFF8D in the high half reads as -115 and also
    // gives 115. Widening to int before abs keeps -32768 in range.
    const auto high = static_cast<std::int16_t>((static_cast<std::uint32_t>(PST.Variable) >> 16) & 0xFFFF);
    return std::abs(static_cast<int>(high));
}

// The quick frame of a drag draws the bodies' edges in place of the scene, and the slice as its
// section outlines after the clip plane is off.
void Draw_Model_Edges(std::int32_t id) {
    Frame_List list;
    View_Draw_Model_Edges(id, list);
    Frame_Draw(list);
}
void Draw_Section_Outlines_Quick(std::int32_t id) { PST_Draw_Section_Outlines_Quick(id); }

// Serves the kinds other than graph, plot and stage. Annotations are listed here because
// View_Render_Scene, which otherwise draws them, is not called; the centre line is left out.
const Pass QUICK_SCENE[] = {{"GL_Clip_Planes_On", &GL_Clip_Planes_On, nullptr},
                            {"View_Draw_Model_Edges", &Draw_Model_Edges, nullptr},
                            {"GL_Clip_Planes_Off", &GL_Clip_Planes_Off, nullptr},
                            {"PST_Draw_Section_Outlines_Quick", &Draw_Section_Outlines_Quick, nullptr},
                            {"View_Draw_Annotations", &View_Draw_Annotations, nullptr}};

// These wrappers fix the second argument so that Graph_Draw fits the table's signature: 0 for
// graph windows, 1 for the graph laid over a post-processing window.
void Graph_Draw_0(std::int32_t id) { Graph_Draw(id, 0); }
void Graph_Draw_1(std::int32_t id) { Graph_Draw(id, 1); }
void Legend_Draw(std::int32_t id) { Legend_Draw_2D(id); }

// Orthographic box and camera on the projection matrix, identity model-view, cleared depth.
void Projection(const GLint viewport[4], const double box[6], const double eye[3], const double centre[3]) {
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // glOrtho rejects a range with equal ends. Such a box leaves the projection as the identity,
    // without the camera.
    if (box[1] != box[0] && box[3] != box[2] && box[5] != box[4]) {
        glOrtho(box[0], box[1], box[2], box[3], box[4], box[5]);
        // The camera goes on the projection matrix too, so the model-view matrix can start as the
        // identity.
        gluLookAt(eye[0], eye[1], eye[2], centre[0], centre[1], centre[2], 0.0, 1.0, 0.0);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(DEPTH_ACCUM_STENCIL);
}

} // namespace

void View_Set_Pass_Recorder(View_Pass_Recorder r) { view_render_recorder = r; }

void View_Record_Pass(const char* pass, std::int32_t id) { View_Render_Record(pass, id); }

void GL_Clear_All() { glClear(GL_COLOR_BUFFER_BIT | DEPTH_ACCUM_STENCIL); }

void View_Set_Projection(std::int32_t id) {
    const Window_View* v = View_Render_Record_Of(id);
    if (!v || Graph_Or_Plot(v->Kind)) return;
    View_Render_Record("View_Set_Projection", id);
    const double* b = v->View_Box; // xmin, ymin, xmax, ymax, zmin, zmax
    const double box[6] = {b[0], b[2], b[1], b[3], b[4], b[5]};
    // The z range counts as distances in front of the eye: with e = 10 and zmin to zmax of -50 to
    // 50, looking down -z shows z from -40 to 60.
    const double e = v->Rotation_Centre[2];
    const double eye[3] = {0.0, 0.0, e};
    // Boxes wholly below z = 0 are seen from below.
    const double centre[3] = {0.0, 0.0, (b[4] < 0 && b[5] < 0) ? e + 1.0 : e - 1.0};
    Projection(v->Viewport, box, eye, centre);
}

void View_Set_Pixel_Projection(std::int32_t id) {
    const Window_View* v = View_Render_Record_Of(id);
    if (!v) return;
    View_Render_Record("View_Set_Pixel_Projection", id);
    const std::int32_t* p = v->Viewport;
    // Edges in the order left, right, bottom, top. A viewport of 0, 0, 800, 600 gives one unit per
    // pixel with the origin at the lower left.
    const double box[6] = {double(p[0]), double(p[2]), double(p[1]), double(p[3]), -1.0, 1.0};
    const double eye[3] = {0.0, 0.0, 0.0};
    const double centre[3] = {0.0, 0.0, -1.0};
    Projection(p, box, eye, centre);
}

void View_Set_Triad_Projection(std::int32_t id) {
    const Window_View* v = View_Render_Record_Of(id);
    if (!v) return;
    View_Render_Record("View_Set_Triad_Projection", id);
    const double w = v->Viewport[2], h = v->Viewport[3];
    const double s = std::min(w, h) / 1000.0 * 70.0;
    const double line = GL_Line_Width;
    // Upper right corner, 20 line widths in from the edges. For 1000 x 800 pixels and line width
    // 1, s = 56, so the square starts at (868, 668) and is 112 wide.
    Triad_Viewport[0] = static_cast<std::int32_t>(w - 20.0 * line - 2.0 * s);
    Triad_Viewport[1] = static_cast<std::int32_t>(h - 20.0 * line - 2.0 * s);
    Triad_Viewport[2] = Triad_Viewport[3] = static_cast<std::int32_t>(2.0 * s);
    const double box[6] = {-1.2, 1.2, -1.2, 1.2, -1.2, 1.2};
    std::copy(box, box + 6, Triad_Box);
    const double eye[3] = {0.0, 0.0, 0.0};
    const double centre[3] = {0.0, 0.0, -1.0};
    Projection(Triad_Viewport, Triad_Box, eye, centre);
}

void View_Render_Scene(std::int32_t id) {
    const Window_View* v = View_Render_Record_Of(id);
    if (!v) return;
    const std::int32_t kind = v->Kind;
    View_Render_Record("View_Draw_Center_Line", id);
    View_Draw_Center_Line(id);
    if (Graph_Or_Plot(kind)) return;
    Run(Scene_Passes(kind), id);
    View_Render_Record("View_Draw_Annotations", id);
    View_Draw_Annotations(id);
}

// Expects the pixel projection to be in force. Kinds other than graph and post-processing draw
// nothing here.
void View_Render_Overlay(std::int32_t id) {
    const Window_View* v = View_Render_Record_Of(id);
    if (!v) return;
    const std::int32_t kind = v->Kind;
    if (kind >= MDI_KIND_GRAPH_FIRST && kind <= MDI_KIND_GRAPH_LAST) {
        const Pass passes[] = {{"Graph_Draw", &Graph_Draw_0, nullptr}};
        Run(passes, id);
    } else if (kind == MDI_KIND_POSTPROCESSING) {
        const Pass passes[] = {{"PST_Legend_Variable_Title", &PST_Legend_Variable_Title, nullptr},
                               {"Legend_Draw_2D", &Legend_Draw, nullptr}};
        Run(passes, id);
        const int history = History_Code();
        const Pass graph[] = {{"Graph_Draw", &Graph_Draw_1, nullptr}};
        if (history >= 115 && history <= 123) Run(graph, id);
    }
}

void View_Render(std::int32_t id) {
    const Window_View* v = View_Render_Record_Of(id);
    if (!v) return;
    // A refresh of the facing flags deferred to this frame is worked out while it draws; one of another
    // window's is settled first.
    const Facing_Frame facing(id);
    // A drag asked for the reduced frame (the flag is taken by every kind, so none stays pending).
    // The stage window's profiles are cheap enough to follow a drag whole.
    const bool quick = View_Take_Quick_Redraw(id) && v->Kind != MDI_KIND_STAGE;
    View_Render_Record("GL_Clear_All", id);
    GL_Clear_All();
    // The colour of the next frame's first clear, which shows only outside the viewport.
    if (Tool.Background_Mode == 1)
        glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    else
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    View_Set_Pixel_Projection(id);
    View_Render_Record("View_Draw_Background", id);
    View_Draw_Background(id);
    // Clears the depth left by the background. For graph and plot windows it returns early, and
    // the pixel projection stays.
    View_Set_Projection(id);
    if (!quick)
        View_Render_Scene(id);
    else if (!Graph_Or_Plot(v->Kind))
        Run(QUICK_SCENE, id);
    // Back to pixels with cleared depth, so the overlay lies over the model.
    View_Set_Pixel_Projection(id);
    View_Render_Overlay(id);
}
