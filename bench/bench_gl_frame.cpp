// Frames of a project window showing one large body, each beside a bare client-array draw of the same
// primitives: the renderer's own limit on this machine. Run under a display at 1280 x 1024, for
// instance
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_gl_frame
//
// The body is die-like: a stepped disc (a base disc with a boss on it), flat caps across the axis and
// turned sides, triangulated at about 10^4, 10^5, 10^6 and 4·10^6 triangles (the largest for the
// frames and their parts only); its ring edges at the steps are the outline (edge kind 2), every
// other edge a mesh edge (kind 1).
//
// Cases, per size (tri:N) and display mode (mode:2 shaded with its outline, mode:3 shaded with every
// mesh edge); one benchmark iteration is one frame, glFinish included:
//   Orbit: fit, then orbit steps of about 10 degrees (drags of 1/36 of the height), each with the
//     release (which leaves the facing refresh to the frame, as the program's does) and a full repaint
//     through the pipeline.
//   Bare_Sent: at the same views, the very triangles and lines that our frame sent, from float client
//     arrays built beforehand (lit, depth-tested, one colour, no colour array), over the window's own
//     clear, background and labels: only the draw is timed.
//   Orbit_Pairs: the two above frame by frame in turn in one process, with both sides' medians and
//     their ratio.
//   Bare_All: every triangle of the body and its outline or every edge, from float client arrays in
//     world coordinates under the GL model-view matrix (no CPU work at all).
//   Quick: the quick frame of a drag rotation through the pipeline (outline edges and annotations,
//     no faces).
//   Facing: the facing-flag refresh alone; Emit: the scene's frame list alone (no GL); Draw: the draw
//     layer alone (one frame list sent again and again); Parts: where an orbit step's time goes.
//   Pick (cpu:0 OpenGL's selection mode, cpu:1 the CPU pick): one click at the window's centre with
//     the measuring tool open.
//   Stage_Pick (plane:0 a stroke-control node on a die, plane:1 a symmetry plane from a workpiece
//     face): one click at the centre of a stage window, the CPU pick and the dispatch of its hits
//     (first_ms: the selection pass of the first click, before the timed ones; select_ms: the pass
//     alone in the timed clicks).
#include "die_body.h"
#include "gl/annotations.h"
#include "gl/color_textures.h"
#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/frame_list.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/vector_arrows.h"
#include "gl/view_gestures.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "gl/view_render.h"
#include "gl/window_background.h"
#include "gl/window_labels.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "platform/software_renderer.h"

#include "gl/project_scene.h"
#include "gl/select_render.h"
#include "model/records/pick_buffer.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/tools/mirror_plane_builder.h"
#include "model/tools/stroke_node_hits.h"
#include "ui/tools/pick_hit_dispatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>
// X11 last: its macros (None, Bool, Status, ...) would spoil ordinary names in the headers above.
// X's own Font type would clash with the font record of the drawing base.
#define Font Xlib_Font
#include <GL/glx.h>
#include <X11/Xlib.h>
#undef Font

namespace {

using die_body::Die_Body;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 1024;
constexpr int ORBIT_STEPS = 36;

// ---------------------------------------------------------------------------------------------------
// A double-buffered GLX window on the display, current for the whole run.

struct Glx_Window {
    Display* display = nullptr;
    ::Window window = 0;
    GLXContext context = nullptr;

    bool Make() {
        // As the program does at start, before anything draws.
        Prepare_Drawing_Process();
        display = XOpenDisplay(nullptr);
        if (display == nullptr) return false;
        int attributes[] = {GLX_RGBA,
                            GLX_DOUBLEBUFFER,
                            GLX_DEPTH_SIZE,
                            24,
                            GLX_STENCIL_SIZE,
                            8,
                            GLX_RED_SIZE,
                            8,
                            GLX_GREEN_SIZE,
                            8,
                            GLX_BLUE_SIZE,
                            8,
                            0};
        XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
        if (visual == nullptr) return false;
        const ::Window root = RootWindow(display, visual->screen);
        XSetWindowAttributes set{};
        set.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
        set.event_mask = StructureNotifyMask;
        window = XCreateWindow(display, root, 0, 0, WIDTH, HEIGHT, 0, visual->depth, InputOutput,
                               visual->visual, CWColormap | CWEventMask, &set);
        XMapWindow(display, window);
        XEvent event;
        do XNextEvent(display, &event);
        while (event.type != MapNotify);
        context = glXCreateContext(display, visual, nullptr, True);
        XFree(visual);
        return context != nullptr && glXMakeCurrent(display, window, context);
    }
    void Swap() {
        glXSwapBuffers(display, window);
        glFinish();
    }
};

bool Gl_Ready(benchmark::State& state) {
    static Glx_Window gl;
    static const bool made = [] {
        const bool ok = gl.Make();
        if (ok)
            std::fprintf(stderr, "renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return ok;
    }();
    if (!made) state.SkipWithError("no GLX window (run under xvfb-run)");
    return made;
}

// ---------------------------------------------------------------------------------------------------
// The project window showing the die as workpiece 1, fitted and tilted.

int Sizes_Made = 0; // triangles of the body now in PRJ.WPCS(1)

std::int32_t Project_Window(int triangles, std::int16_t mode) {
    if (Sizes_Made != triangles) {
        die_body::Show_In_Project_Window(Die_Body(triangles), WIDTH, HEIGHT);
        Sizes_Made = triangles;
        std::fprintf(stderr, "die of %d triangles, %d nodes, %d edges\n", PRJ.WPCS(1).T3.nFace,
                     PRJ.WPCS(1).V3.nXYZ, PRJ.WPCS(1).E2.nEdge);
    }
    PRJ.WPCS(1).Display_Word = Model_Word(mode, -1);
    GL_Set_Default_State(1, 0);
    View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
    View_Zoom(1, 2);
    View_Update_Face_Facing(1);
    return 1;
}

// One drag step of the orbit (10 degrees about the view's y axis) and the release.
void Orbit_Step(std::int32_t id, bool release) {
    Mouse_Drag.P1[0] = 600, Mouse_Drag.P1[1] = 500;
    Mouse_Drag.P2[0] = 600 + static_cast<int>(std::lround(HEIGHT / double(ORBIT_STEPS)));
    Mouse_Drag.P2[1] = 500;
    View_Rotate(id, 0);
    View_Take_Quick_Redraw(id);
    // The release of an orbit: the facing refresh waits for the next frame, as the program's does.
    if (release) View_Gesture_Acts().Update_Facing(id);
}

// The body's scene in display mode 2 or 3 into a frame list: the project scene's own emitter.
void Scene_Emit(std::int32_t id, std::int16_t /*mode*/, Frame_List& list) { PRJ_Scene_Emit(id, list); }

// A full repaint of the window.
void Full_Frame(std::int32_t id, std::int16_t /*mode*/) {
    View_Render(id);
    glFinish();
}

// The quick frame of a drag: the rotation asks for it and the next paint draws it.
void Quick_Frame(std::int32_t id) {
    View_Quick_Redraw(id);
    View_Render(id);
    glFinish();
}

// ---------------------------------------------------------------------------------------------------
// Bare draws: float client arrays, one glDrawArrays for the triangles and one for the lines.

struct Bare_Arrays {
    std::vector<float> tri_v, tri_n, line_v;
};

// The end of a bare draw after its faces: lines unlit in the outline colour, state back, finished.
void Bare_Lines_Last(const std::vector<float>& line_v) {
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_LIGHTING);
    glColor3ub(2, 0, 0);
    glVertexPointer(3, GL_FLOAT, 0, line_v.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(line_v.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_DEPTH_TEST);
    glFinish();
}

// The frame around the body as our frame draws it: the window's own clear, background and labels, the
// projection left set for the body.
void Bare_Window(std::int32_t id) {
    GL_Clear_All();
    View_Set_Pixel_Projection(id);
    View_Draw_Background(id);
    View_Set_Projection(id);
    GL_Draw_Window_Labels(id);
}

// The bare triangles and lines in the window's frame (Bare_Window), so that the two frames draw the same
// pixels.
void Bare_Draw(std::int32_t id, const Bare_Arrays& a, const std::uint8_t rgb[3]) {
    Bare_Window(id);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glColor3ub(rgb[0], rgb[1], rgb[2]);
    glVertexPointer(3, GL_FLOAT, 0, a.tri_v.data());
    glNormalPointer(GL_FLOAT, 0, a.tri_n.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(a.tri_v.size() / 3));
    Bare_Lines_Last(a.line_v);
}

// What a frame list sent: its triangles with their normals and its lines, as floats.
void Bare_From_List(const Frame_List& list, Bare_Arrays& a) {
    a.tri_v.clear(), a.tri_n.clear(), a.line_v.clear();
    for (const Frame_Item& item : list.Items) {
        if (item.What != Frame_Item::Kind::Draw) continue;
        const std::size_t b = static_cast<std::size_t>(item.First) * 3,
                          e = b + static_cast<std::size_t>(item.Count) * 3;
        if (item.Primitive == Frame_Primitive::Triangles) {
            a.tri_v.insert(a.tri_v.end(), list.Vertex.begin() + b, list.Vertex.begin() + e);
            a.tri_n.insert(a.tri_n.end(), list.Normal.begin() + b, list.Normal.begin() + e);
        } else if (item.Primitive == Frame_Primitive::Lines) {
            a.line_v.insert(a.line_v.end(), list.Vertex.begin() + b, list.Vertex.begin() + e);
        }
    }
}

// Every triangle and the edges of kind >= min_kind of the body, in world coordinates.
void Bare_From_Body(const Model& m, int min_kind, Bare_Arrays& a) {
    a.tri_v.clear(), a.tri_n.clear(), a.line_v.clear();
    for (int f = 1; f <= m.T3.nFace; ++f)
        for (int k = 0; k < 3; ++k) {
            const double* p = m.V3.XYZ.At(3 * m.T3.Face(3 * f - 2 + k) - 2);
            const double* n = m.T3.Norm.At(3 * f - 2);
            a.tri_v.insert(a.tri_v.end(), {float(p[0]), float(p[1]), float(p[2])});
            a.tri_n.insert(a.tri_n.end(), {float(n[0]), float(n[1]), float(n[2])});
        }
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        if (m.E2.Type(e) < min_kind) continue;
        for (int k = 0; k < 2; ++k) {
            const double* p = m.V3.XYZ.At(3 * m.E2.Edge(2 * e - 1 + k) - 2);
            a.line_v.insert(a.line_v.end(), {float(p[0]), float(p[1]), float(p[2])});
        }
    }
}

// The window's view matrix on the GL model-view (ours maps rows, GL's columns: the transpose).
void Load_View_Matrix(std::int32_t id) {
    const double* m = MDI.MDI_Table(id).View_Matrix;
    double t[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t[4 * c + r] = m[4 * r + c];
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(t);
}

// ---------------------------------------------------------------------------------------------------
// A result body: the die with a result field, drawn as the post-processing window draws a result in
// banded contours: lit faces through the contour texture, the outline over them, and solid arrows at
// every RESULT_ARROW_STEP-th node (about 10^4 of them at the largest size).

constexpr int RESULT_ARROWS = 10000;

void Result_Body(std::int32_t id) {
    Model& m = PRJ.WPCS(1);
    if (m.R1.nVal != m.V3.nXYZ) die_body::Die_Result(m, std::max(1, m.V3.nXYZ / RESULT_ARROWS));
    // The vector drawer's length scale: a three-dimensional result of nodal velocities whose step
    // has one workpiece body.
    PST.Kind = 3;
    PST.Variable = 12;
    if (PST.nWPCS != 1) {
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.nWPCS = 1;
    }
    PST.WPCS(1).Volume = m.Volume;
    die_body::Spread_Legend(m);
    static bool textures = false;
    if (!textures) GL_Build_Contour_Textures(Contour_Textures_Frame);
    textures = true;
    (void)id;
}

void Result_Emit(std::int32_t id, Frame_List& list) {
    const Window_View& view = MDI.MDI_Table(id);
    const Model& m = PRJ.WPCS(1);
    list.Clear();
    const Contour_Textures& set = Contour_Textures_Of(view);
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    list.Bind_Texture_1D(set.Texture[1], set.List[1]);
    list.Enable(Frame_Cap::Texture_1D);
    list.Set_Color(255, 255, 255);
    list.Begin(Frame_Primitive::Triangles, true, true);
    GL_Model_Faces(view, m, 'T', "CULL", list);
    list.End();
    list.Disable(Frame_Cap::Texture_1D);
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Shade_Model(true);
    GL_PST_Node_Arrows(view, m, MODEL_SHOW_FACES_EDGES, 0, "M", list);
    list.Shade_Model(false);
    list.Disable(Frame_Cap::Lighting);
    list.Set_Color(2, 0, 0);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices(view, m, 'S', "CULL", list);
    list.End();
    list.Disable(Frame_Cap::Depth_Test);
}

void Result_Frame(std::int32_t id, Frame_List& list) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    View_Set_Projection(id);
    Result_Emit(id, list);
    Frame_Draw(list);
    glFinish();
}

// The same frame from float client arrays prepared beforehand: the textured faces, the lines, and the
// lit triangles with a colour per vertex (the arrows), one glDrawArrays each.
struct Bare_Result {
    std::vector<float> face_v, face_n, face_t, line_v, glyph_v, glyph_n;
    std::vector<std::uint8_t> glyph_c;
};

void Bare_Result_From_List(const Frame_List& list, Bare_Result& a) {
    a = Bare_Result{};
    const float* f = list.Vertex.data();
    for (const Frame_Item& item : list.Items) {
        if (item.What != Frame_Item::Kind::Draw) continue;
        const std::size_t b = static_cast<std::size_t>(item.First),
                          e = b + static_cast<std::size_t>(item.Count);
        for (std::size_t v = b; v < e; ++v) {
            const float p[3] = {f[3 * v], f[3 * v + 1], f[3 * v + 2]};
            if (item.Primitive == Frame_Primitive::Lines) {
                a.line_v.insert(a.line_v.end(), p, p + 3);
            } else if (item.Primitive == Frame_Primitive::Triangles && item.Tex) {
                a.face_v.insert(a.face_v.end(), p, p + 3);
                a.face_n.insert(a.face_n.end(), &list.Normal[3 * v], &list.Normal[3 * v] + 3);
                a.face_t.push_back(list.Tex[2 * (static_cast<std::size_t>(item.Tex_First) + v - b)]);
            } else if (item.Primitive == Frame_Primitive::Triangles) {
                a.glyph_v.insert(a.glyph_v.end(), p, p + 3);
                a.glyph_n.insert(a.glyph_n.end(), &list.Normal[3 * v], &list.Normal[3 * v] + 3);
                a.glyph_c.insert(a.glyph_c.end(), &list.Color[4 * v], &list.Color[4 * v] + 4);
            }
        }
    }
}

void Bare_Result_Draw(const Bare_Result& a, const Contour_Textures& set) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(set.Texture[1]));
    glCallList(static_cast<GLuint>(set.List[1]));
    glEnable(GL_TEXTURE_1D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glColor3ub(255, 255, 255);
    glVertexPointer(3, GL_FLOAT, 0, a.face_v.data());
    glNormalPointer(GL_FLOAT, 0, a.face_n.data());
    glTexCoordPointer(1, GL_FLOAT, 0, a.face_t.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(a.face_v.size() / 3));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_1D);
    if (!a.glyph_v.empty()) {
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, a.glyph_v.data());
        glNormalPointer(GL_FLOAT, 0, a.glyph_n.data());
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, a.glyph_c.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(a.glyph_v.size() / 3));
        glDisableClientState(GL_COLOR_ARRAY);
    }
    Bare_Lines_Last(a.line_v);
}

// ---------------------------------------------------------------------------------------------------

void Set_Labels(benchmark::State& state, double frames) {
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

// The time of each frame, for the median beside the mean: on a software renderer frames fall in a
// fast and a slow mode (a renderer thread held up stalls a scene), so the mean of 36 swings with how
// many fall in the slow one, while the median says what most frames took.
double Median_Of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Frame_Times {
public:
    void Start() { at_ = Clock::now(); }
    // The frame's time in milliseconds, kept.
    double Stop() {
        ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - at_).count());
        return ms_.back();
    }
    double Median() const { return Median_Of(ms_); }
    void Report(benchmark::State& state) {
        if (!ms_.empty()) state.counters["median_ms"] = Median();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point at_;
    std::vector<double> ms_;
};

void BM_Orbit(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const int triangles = static_cast<int>(state.range(0));
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(triangles, mode);
    // One orbit step before the timed ones: the first frame of a body grows the frame list's storage
    // and takes its pages (about 30 ms at 10^6 triangles, 60 to 90 ms at 4·10^6), as the bare draws
    // build and fill their arrays outside the timing; the 36 steps are then the frames of an orbit.
    Orbit_Step(id, true);
    Full_Frame(id, mode);
    double frames = 0;
    Frame_Times times;
    for (auto _ : state) {
        times.Start();
        Orbit_Step(id, true);
        Full_Frame(id, mode);
        times.Stop();
        ++frames;
    }
    Set_Labels(state, frames);
    times.Report(state);
}

// The window's pixels as they stand (RGBA rows from the bottom).
std::vector<std::uint8_t> Read_Pixels() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The bare draw of what our frame sends at the window's current view: the scene's list built again and
// its triangles and lines copied into float arrays (Prepare, outside any timing), then drawn.
struct Bare_Of_Frame {
    std::int32_t Id = 0;
    std::int16_t Mode = 0;
    Frame_List List;
    Bare_Arrays Bare;

    void Prepare() {
        List.Clear();
        Scene_Emit(Id, Mode, List);
        Bare_From_List(List, Bare);
        View_Set_Projection(Id);
        glFinish();
    }
    void Draw() const { Bare_Draw(Id, Bare, PRJ.WPCS(1).Color); }
};

void BM_Bare_Sent(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const int triangles = static_cast<int>(state.range(0));
    const auto mode = static_cast<std::int16_t>(state.range(1));
    Bare_Of_Frame bare;
    bare.Id = Project_Window(triangles, mode), bare.Mode = mode;
    // One draw before the timed ones, as the orbit has its untimed step: the renderer's first frame of
    // so many primitives takes its own storage (45 to 75 ms more at 10^6 triangles).
    Orbit_Step(bare.Id, true);
    bare.Prepare();
    bare.Draw();
    double frames = 0;
    Frame_Times times;
    for (auto _ : state) {
        state.PauseTiming();
        Orbit_Step(bare.Id, true);
        bare.Prepare();
        state.ResumeTiming();
        times.Start();
        bare.Draw();
        times.Stop();
        ++frames;
    }
    Set_Labels(state, frames);
    times.Report(state);
}

// Our orbit step and the bare draw of what it sent, frame by frame in turn in one process: both sides
// then meet the machine as it is from one frame to the next (separate processes, one after the other,
// meet different spells of a busy machine). Each frame is timed on its own; the counters give both
// sides' medians (ours_ms, bare_ms), their ratio (ratio) and the median of the frame-by-frame ratios
// (pair_ratio). The benchmark's own time is our frames'.
void BM_Orbit_Pairs(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const int triangles = static_cast<int>(state.range(0));
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(triangles, mode);
    Bare_Of_Frame bare;
    bare.Id = id, bare.Mode = mode;
    // The first frame of each side is not timed (both take their storage then); they are read back, and
    // the pixels where they differ counted (differing_pixels: a few hundred along the outline, where our
    // outline lines show a pixel and the bare ones do not), so that the figures compare frames that look
    // the same.
    Orbit_Step(id, true);
    Full_Frame(id, mode);
    const std::vector<std::uint8_t> ours_pixels = Read_Pixels();
    bare.Prepare();
    bare.Draw();
    const std::vector<std::uint8_t> bare_pixels = Read_Pixels();
    double differing = 0;
    for (std::size_t k = 0; k + 3 < ours_pixels.size(); k += 4)
        differing += std::memcmp(&ours_pixels[k], &bare_pixels[k], 3) != 0;
    Frame_Times ours, anchor;
    std::vector<double> ratios;
    for (auto _ : state) {
        ours.Start();
        Orbit_Step(id, true);
        Full_Frame(id, mode);
        const double a = ours.Stop();
        state.PauseTiming();
        bare.Prepare();
        anchor.Start();
        bare.Draw();
        const double b = anchor.Stop();
        ratios.push_back(a / b);
        state.ResumeTiming();
    }
    const double o = ours.Median(), n = anchor.Median();
    state.counters["ours_ms"] = o;
    state.counters["bare_ms"] = n;
    state.counters["ratio"] = n > 0 ? o / n : 0;
    state.counters["pair_ratio"] = Median_Of(ratios);
    state.counters["differing_pixels"] = differing;
}

void BM_Bare_All(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const int triangles = static_cast<int>(state.range(0));
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(triangles, mode);
    Bare_Arrays bare;
    Bare_From_Body(PRJ.WPCS(1), mode == MODEL_SHOW_FACES_VALUE_EDGES ? 1 : 2, bare);
    double frames = 0;
    for (auto _ : state) {
        Orbit_Step(id, false);
        View_Set_Projection(id);
        Load_View_Matrix(id);
        Bare_Draw(id, bare, PRJ.WPCS(1).Color);
        ++frames;
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Set_Labels(state, frames);
}

void BM_Quick(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const std::int32_t id = Project_Window(static_cast<int>(state.range(0)), MODEL_SHOW_FACES_EDGES);
    double frames = 0;
    for (auto _ : state) {
        Orbit_Step(id, false);
        Quick_Frame(id);
        ++frames;
    }
    Set_Labels(state, frames);
}

void BM_Facing(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const std::int32_t id = Project_Window(static_cast<int>(state.range(0)), MODEL_SHOW_FACES_EDGES);
    for (auto _ : state) {
        Orbit_Step(id, false);
        View_Update_Face_Facing(id);
    }
}

void BM_Emit(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(static_cast<int>(state.range(0)), mode);
    Frame_List list;
    for (auto _ : state) {
        list.Clear();
        Scene_Emit(id, mode, list);
        benchmark::DoNotOptimize(list.Vertex.data());
    }
}

// The draw layer alone: one frame list, built once, sent again each iteration.
void BM_Draw(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(static_cast<int>(state.range(0)), mode);
    Frame_List list;
    Scene_Emit(id, mode, list);
    View_Set_Projection(id);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Frame_Draw(list);
        glFinish();
    }
}

// One click at the window's centre with the measuring tool open: the selection pass of the window by
// OpenGL's selection mode or by the CPU pick (range 1: 0 GL, 1 CPU).
void BM_Pick(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const std::int32_t id = Project_Window(static_cast<int>(state.range(0)), MODEL_SHOW_FACES_EDGES);
    Tool.Measure_State.Open = 1;
    Select_Pick_Method = state.range(1) == 1 ? Select_Method::CPU : Select_Method::GL;
    for (int k = 0; k < 2; ++k) {
        Mouse_Drag.P0[k] = Mouse_Drag.P1[k] = Mouse_Drag.P2[k] = (k == 0 ? WIDTH : HEIGHT) / 2;
    }
    double hits = 0;
    for (auto _ : state) {
        View_Select_Render(id);
        glFinish();
        hits = Pick.nHit;
    }
    state.counters["hits"] = hits;
    Tool.Measure_State.Open = 0;
    Select_Pick_Method = Select_Method::Auto;
}

// A pre-processing window of stage 1 showing the die as upper die 1 (kind 34) or as workpiece 1
// (kind 30), fitted and tilted, with the stroke-control or the symmetry-plane picking open on it.
int Pre_Made = 0; // triangles of the body in the pre-processing arrays
std::int32_t Pre_Kind = 0;

std::int32_t Pre_Window(int triangles, std::int32_t kind) {
    if (Pre_Made != triangles || Pre_Kind != kind) {
        Model body = Die_Body(triangles);
        PRE_Free_Model1(PRE.WPCS);
        PRE_Free_Model2(PRE.UDIE);
        if (kind == 30) {
            PRE_Resize_Model1(PRE.WPCS, 1);
            PRE.WPCS(1) = std::move(body);
        } else {
            PRE_Resize_Model2(PRE.UDIE, 1);
            PRE.UDIE(1) = std::move(body);
        }
        PRE_Resize_PROC(PRE.PROC, 1);
        PRE_Resize_Models(PRE.PROC(1).Models, 1);
        PRE_Stage_Model& e = PRE.PROC(1).Models(1);
        e.Kind = kind, e.Index = 1, e.Display_Word = Model_Word(MODEL_SHOW_FACES_EDGES, -1);
        PRE.PROC(1).nMODL = 1;
        MDI_Init(MDI);
        MDI_Resize(MDI.MDI_Table, 1);
        Window_View& w = MDI.MDI_Table(1);
        w.Kind = MDI_KIND_PREPROCESSING;
        w.Index = 1;
        const std::int32_t area[4] = {0, 0, WIDTH, HEIGHT};
        std::memcpy(w.Client_Area, area, sizeof area);
        std::memcpy(w.Viewport, area, sizeof area);
        Pre_Made = triangles, Pre_Kind = kind;
        Sizes_Made = 0; // the project window's record is gone
    }
    GL_Set_Default_State(1, 0);
    View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
    View_Zoom(1, 2);
    View_Update_Face_Facing(1);
    return 1;
}

// One click at the window's centre of a stage window: the CPU selection pass and the dispatch of its
// hits (range 1: 0 the stroke-control node, the corner nearest to the click of the nearest die face;
// 1 the symmetry plane of the nearest workpiece face, removed again after each click).
void BM_Stage_Pick(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const bool plane = state.range(1) == 1;
    const std::int32_t id = Pre_Window(static_cast<int>(state.range(0)), plane ? 30 : 34);
    if (plane) {
        SYMM_Dialog.Open = 1;
        Select.Pick_Tool = PICK_TOOL_SYMMETRY;
    } else {
        Stroke_Pick.Open = 1;
        Stroke_Pick.Window_ID = id;
        Select.Pick_Tool = PICK_TOOL_STROKE;
    }
    Select.Pick_Mode = 1;
    for (int k = 0; k < 2; ++k) {
        Mouse_Drag.P0[k] = Mouse_Drag.P1[k] = Mouse_Drag.P2[k] = (k == 0 ? WIDTH : HEIGHT) / 2;
    }
    double hits = 0, found = 0, node = 0, select_ms = 0;
    using Clock = std::chrono::steady_clock;
    // The window is painted once with the dialog open, as the program shows it before any click.
    Full_Frame(id, 0);
    // The first click after that still pays for scratch memory of its own: timed apart.
    const auto first = Clock::now();
    View_Select_Render_CPU(id);
    state.counters["first_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    for (auto _ : state) {
        const auto a = Clock::now();
        View_Select_Render_CPU(id);
        select_ms += std::chrono::duration<double, std::milli>(Clock::now() - a).count();
        std::int32_t changed = 0;
        Pick_Hit_Dispatch(id, PICK_GESTURE_CLICK, changed);
        hits = Pick.nHit;
        found = changed;
        if (plane) {
            std::int32_t k = 0, e = 0;
            if (SYMM_Workpiece_Hit(k, e)) node = e;
            PRE_Free_SYMM(PRE.SYMM);
        } else {
            std::int32_t die = 0, face = 0;
            if (Stroke_Die_Hit(die, face)) node = Pick_Face_Nearest_Node(id, PRE.UDIE(1), face);
        }
    }
    state.counters["hits"] = hits;
    state.counters["found"] = found;
    state.counters[plane ? "face" : "node"] = node;
    state.counters["select_ms"] = select_ms / static_cast<double>(state.iterations());
    SYMM_Dialog = {};
    Stroke_Pick = {};
    Select = {};
}

// Orbit steps of the result body in banded contours with its outline and arrows: the facing refresh,
// the frame list and its draw (range 1: 0 ours, 1 the bare draw of what ours sent).
void BM_Result(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const std::int32_t id = Project_Window(static_cast<int>(state.range(0)), MODEL_SHOW_FACES_EDGES);
    Result_Body(id);
    const bool bare = state.range(1) == 1;
    Frame_List list;
    Bare_Result arrays;
    const auto Prepare_Bare = [&] {
        Orbit_Step(id, true);
        Result_Emit(id, list);
        Bare_Result_From_List(list, arrays);
        View_Set_Projection(id);
        glFinish();
    };
    // One frame of each side before the timed ones: the first frame of so many primitives takes its
    // storage, the frame list's as the renderer's.
    if (bare) {
        Prepare_Bare();
        Bare_Result_Draw(arrays, Contour_Textures_Frame);
    } else {
        Orbit_Step(id, true);
        Result_Frame(id, list);
    }
    double frames = 0;
    Frame_Times times;
    for (auto _ : state) {
        if (bare) {
            state.PauseTiming();
            Prepare_Bare();
            state.ResumeTiming();
            times.Start();
            Bare_Result_Draw(arrays, Contour_Textures_Frame);
        } else {
            times.Start();
            Orbit_Step(id, true);
            Result_Frame(id, list);
        }
        times.Stop();
        ++frames;
    }
    times.Report(state);
    state.counters["vertices"] = list.Vertex_Count();
    Set_Labels(state, frames);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {10000, 100000, 1000000, 4000000})
        for (const int mode : {MODEL_SHOW_FACES_EDGES, MODEL_SHOW_FACES_VALUE_EDGES}) b->Args({n, mode});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->ArgNames({"tri", "mode"});
}

// Where the time of one orbit step goes: the drag step, the facing refresh, the scene's frame list
// alone (no GL), and the whole repaint (which builds that list again and draws it).
void BM_Parts(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(static_cast<int>(state.range(0)), mode);
    double t[4] = {};
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    for (auto _ : state) {
        const auto a = Clock::now();
        Orbit_Step(id, false);
        const auto b = Clock::now();
        View_Update_Face_Facing(id);
        const auto c = Clock::now();
        {
            Frame_List list;
            Scene_Emit(id, mode, list);
            benchmark::DoNotOptimize(list.Vertex.data());
        }
        const auto d = Clock::now();
        Full_Frame(id, mode);
        const auto e = Clock::now();
        t[0] += ms(a, b), t[1] += ms(b, c), t[2] += ms(c, d), t[3] += ms(d, e);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rotate_ms"] = t[0] / n;
    state.counters["facing_ms"] = t[1] / n;
    state.counters["emit_ms"] = t[2] / n;
    state.counters["repaint_ms"] = t[3] / n;
}

void Sizes_Only(benchmark::internal::Benchmark* b) {
    for (const int n : {10000, 100000, 1000000}) b->Args({n});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->ArgNames({"tri"});
}

BENCHMARK(BM_Orbit)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Bare_Sent)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Orbit_Pairs)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Bare_All)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Quick)->Apply(Sizes_Only)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Facing)->Apply(Sizes_Only)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Emit)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Parts)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Draw)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Result)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"tri", "bare"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Pick)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"tri", "cpu"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_Stage_Pick)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"tri", "plane"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
