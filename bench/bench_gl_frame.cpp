// Frames of a project window showing one large body, each beside a bare client-array draw of the same
// primitives: the renderer's own limit on this machine. Run under a display at 1280 x 1024, for
// instance
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_gl_frame
//
// The body is die-like: a stepped disc (a base disc with a boss on it), flat caps across the axis and
// turned sides, triangulated at about 10^4, 10^5 and 10^6 triangles; its ring edges at the steps are
// the outline (edge kind 2), every other edge a mesh edge (kind 1).
//
// Cases, per size (tri:N) and display mode (mode:2 shaded with its outline, mode:3 shaded with every
// mesh edge); one benchmark iteration is one frame, glFinish included:
//   Orbit: fit, then orbit steps of about 10 degrees (drags of 1/36 of the height), each with the
//     release (facing flags refreshed) and a full repaint through the pipeline.
//   Bare_Sent: at the same views, the very triangles and lines that our frame sent, from float client
//     arrays built beforehand (lit, depth-tested, one colour, no colour array): only the draw is timed.
//   Bare_All: every triangle of the body and its outline or every edge, from float client arrays in
//     world coordinates under the GL model-view matrix (no CPU work at all).
//   Quick: the quick frame of a drag rotation through the pipeline (outline edges and annotations,
//     no faces).
//   Facing: the facing-flag refresh alone; Emit: the scene's frame list alone (no GL); Draw: the draw
//     layer alone (one frame list sent again and again); Parts: where an orbit step's time goes.
//   Pick (cpu:0 OpenGL's selection mode, cpu:1 the CPU pick): one click at the window's centre with
//     the measuring tool open.
#include "gl/annotations.h"
#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/frame_list.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "gl/view_render.h"
#include "mesh/model_record.h"
#include "model/project_record.h"
#include "model/window_table.h"
#include "platform/memory_status.h"

#include "gl/project_scene.h"
#include "gl/select_render.h"
#include "model/pick_buffer.h"
#include "model/tool_module.h"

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
        Keep_Frame_Blocks_In_Heap();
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
// The die: a stepped disc turned about z. Profile (r, z) from the axis at the bottom out, up, in to the
// boss, up and in to the axis at the top; outward normals (dz, -dr) along it.

struct Die_Shape {
    std::vector<std::array<double, 2>> profile; // discretised profile points
    int sectors = 0;
};

Die_Shape Die_Profile(int triangles) {
    const std::array<double, 2> corners[] = {{0, 0}, {50, 0}, {50, 20}, {25, 20}, {25, 35}, {0, 35}};
    double length = 0;
    for (int i = 0; i + 1 < 6; ++i)
        length += std::hypot(corners[i + 1][0] - corners[i][0], corners[i + 1][1] - corners[i][1]);
    Die_Shape s;
    s.sectors = std::max(8, static_cast<int>(std::lround(std::sqrt(triangles * 1.25))));
    const int pieces = std::max(5, static_cast<int>(std::lround(triangles / (2.0 * s.sectors))));
    const double h = length / pieces;
    s.profile.push_back(corners[0]);
    for (int i = 0; i + 1 < 6; ++i) {
        const double dr = corners[i + 1][0] - corners[i][0], dz = corners[i + 1][1] - corners[i][1];
        const int n = std::max(1, static_cast<int>(std::lround(std::hypot(dr, dz) / h)));
        for (int k = 1; k <= n; ++k)
            s.profile.push_back({corners[i][0] + dr * k / n, corners[i][1] + dz * k / n});
    }
    return s;
}

Model Die_Body(int triangles) {
    const Die_Shape s = Die_Profile(triangles);
    const int np = static_cast<int>(s.profile.size()), ns = s.sectors;
    const double pi = 3.141592653589793;
    // Vertices: one on the axis for the first and last profile points, a ring for each other one.
    std::vector<double> xyz;
    std::vector<int> ring_first(np);
    for (int p = 0; p < np; ++p) {
        const double r = s.profile[p][0], z = s.profile[p][1];
        ring_first[p] = static_cast<int>(xyz.size() / 3) + 1;
        if (r == 0) {
            xyz.insert(xyz.end(), {0.0, 0.0, z});
            continue;
        }
        for (int k = 0; k < ns; ++k) {
            const double t = 2 * pi * k / ns;
            xyz.insert(xyz.end(), {r * std::cos(t), r * std::sin(t), z});
        }
    }
    auto vertex = [&](int p, int k) { return s.profile[p][0] == 0 ? ring_first[p] : ring_first[p] + k % ns; };
    std::vector<std::array<int, 3>> faces;
    for (int p = 0; p + 1 < np; ++p)
        for (int k = 0; k < ns; ++k) {
            const int a = vertex(p, k), b = vertex(p, k + 1), c = vertex(p + 1, k + 1), d = vertex(p + 1, k);
            if (a != b) faces.push_back({a, b, c});
            if (c != d) faces.push_back({a, c, d});
        }
    Model m;
    const int nv = static_cast<int>(xyz.size() / 3), nf = static_cast<int>(faces.size());
    Model_Resize_V3(m, nv);
    m.V3.nXYZ = nv;
    std::copy(xyz.begin(), xyz.end(), m.V3.XYZ.Data());
    std::fill(m.V3.Type.Data(), m.V3.Type.Data() + nv, 1);
    Model_Resize_T3(m, nf);
    m.T3.nFace = nf;
    // Faces turned outwards, unit normals.
    for (int f = 0; f < nf; ++f) {
        std::array<int, 3>& c = faces[f];
        const double* a = m.V3.XYZ.At(3 * c[0] - 2);
        const double* b = m.V3.XYZ.At(3 * c[1] - 2);
        const double* d = m.V3.XYZ.At(3 * c[2] - 2);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                     w[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        // Outward: away from the body's axis point at the face's height band centre (the body is
        // star-shaped about (0, 0, 17.5) for these proportions only roughly, so use the profile's normal).
        const double cx = (a[0] + b[0] + d[0]) / 3, cy = (a[1] + b[1] + d[1]) / 3,
                     cz = (a[2] + b[2] + d[2]) / 3;
        const double rc = std::hypot(cx, cy);
        // Which profile segment: caps are horizontal (normal along z), sides vertical.
        double out[3];
        if (std::abs(n[2]) > std::hypot(n[0], n[1])) { // a cap: bottom looks down, the others up
            out[0] = out[1] = 0;
            out[2] = cz < 1e-9 ? -1 : 1;
        } else {
            out[0] = cx / rc, out[1] = cy / rc, out[2] = 0;
        }
        if (n[0] * out[0] + n[1] * out[1] + n[2] * out[2] < 0) {
            std::swap(c[1], c[2]);
            for (double& x : n) x = -x;
        }
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (int k = 0; k < 3; ++k) {
            m.T3.Face(3 * f + 1 + k) = c[k];
            m.T3.Norm(3 * f + 1 + k) = n[k] / len;
        }
        m.T3.Type(f + 1) = 1;
    }
    // Edges: one per vertex pair; kind 2 where the faces meet at more than 30 degrees.
    std::vector<std::pair<std::uint64_t, int>> keys; // (pair, 3 f + k)
    keys.reserve(3 * faces.size());
    for (int f = 0; f < nf; ++f)
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t a = static_cast<std::uint64_t>(faces[f][k]), b = faces[f][(k + 1) % 3];
            keys.push_back({std::min(a, b) << 32 | std::max(a, b), 3 * f + k});
        }
    std::sort(keys.begin(), keys.end());
    std::vector<std::array<int, 2>> ends;
    std::vector<std::array<int, 2>> edge_faces;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i == 0 || keys[i].first != keys[i - 1].first) {
            ends.push_back(
                {static_cast<int>(keys[i].first >> 32), static_cast<int>(keys[i].first & 0xFFFFFFFFu)});
            edge_faces.push_back({keys[i].second / 3, -1});
        } else {
            edge_faces.back()[1] = keys[i].second / 3;
        }
        m.T3.Edge(keys[i].second + 1) = static_cast<int>(ends.size());
    }
    const int ne = static_cast<int>(ends.size());
    Model_Resize_E2(m, ne);
    m.E2.nEdge = ne;
    for (int e = 0; e < ne; ++e) {
        m.E2.Edge(2 * e + 1) = ends[e][0];
        m.E2.Edge(2 * e + 2) = ends[e][1];
        int kind = 2; // an open edge is outline
        if (edge_faces[e][1] >= 0) {
            const double* p = m.T3.Norm.At(3 * edge_faces[e][0] + 1);
            const double* q = m.T3.Norm.At(3 * edge_faces[e][1] + 1);
            kind = p[0] * q[0] + p[1] * q[1] + p[2] * q[2] < std::cos(pi / 6) ? 2 : 1;
        }
        m.E2.Type(e + 1) = kind;
    }
    WSP_Range(m);
    m.Color[0] = 120, m.Color[1] = 160, m.Color[2] = 220, m.Color[3] = 255;
    m.Display_Word = Model_Word(MODEL_SHOW_FACES_EDGES, -1);
    return m;
}

// ---------------------------------------------------------------------------------------------------
// The project window showing the die as workpiece 1, fitted and tilted.

int Sizes_Made = 0; // triangles of the body now in PRJ.WPCS(1)

std::int32_t Project_Window(int triangles, std::int16_t mode) {
    if (Sizes_Made != triangles) {
        MDI_Init(MDI);
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = Die_Body(triangles);
        MDI_Resize(MDI.MDI_Table, 1);
        Window_View& w = MDI.MDI_Table(1);
        w.Kind = MDI_KIND_PROJECT;
        w.Sub_Kind = 30;
        w.Index = 1;
        const std::int32_t area[4] = {0, 0, WIDTH, HEIGHT};
        std::memcpy(w.Client_Area, area, sizeof area);
        std::memcpy(w.Viewport, area, sizeof area);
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
    Mouse_Track.Previous[0] = 600, Mouse_Track.Previous[1] = 500;
    Mouse_Track.Current[0] = 600 + static_cast<int>(std::lround(HEIGHT / double(ORBIT_STEPS)));
    Mouse_Track.Current[1] = 500;
    View_Rotate(id, 0);
    View_Take_Quick_Redraw(id);
    if (release) View_Update_Face_Facing(id);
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

void Bare_Draw(const Bare_Arrays& a, const std::uint8_t rgb[3]) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glColor3ub(rgb[0], rgb[1], rgb[2]);
    glVertexPointer(3, GL_FLOAT, 0, a.tri_v.data());
    glNormalPointer(GL_FLOAT, 0, a.tri_n.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(a.tri_v.size() / 3));
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_LIGHTING);
    glColor3ub(2, 0, 0);
    glVertexPointer(3, GL_FLOAT, 0, a.line_v.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(a.line_v.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_DEPTH_TEST);
    glFinish();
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

void Set_Labels(benchmark::State& state, double frames) {
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_Orbit(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const int triangles = static_cast<int>(state.range(0));
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(triangles, mode);
    double frames = 0;
    for (auto _ : state) {
        Orbit_Step(id, true);
        Full_Frame(id, mode);
        ++frames;
    }
    Set_Labels(state, frames);
}

void BM_Bare_Sent(benchmark::State& state) {
    if (!Gl_Ready(state)) return;
    const int triangles = static_cast<int>(state.range(0));
    const auto mode = static_cast<std::int16_t>(state.range(1));
    const std::int32_t id = Project_Window(triangles, mode);
    Frame_List list;
    Bare_Arrays bare;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Orbit_Step(id, true);
        list.Clear();
        Scene_Emit(id, mode, list);
        Bare_From_List(list, bare);
        View_Set_Projection(id);
        glFinish();
        state.ResumeTiming();
        Bare_Draw(bare, PRJ.WPCS(1).Color);
        ++frames;
    }
    Set_Labels(state, frames);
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
        Bare_Draw(bare, PRJ.WPCS(1).Color);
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
        Mouse_Track.Start[k] = Mouse_Track.Previous[k] = Mouse_Track.Current[k] =
            (k == 0 ? WIDTH : HEIGHT) / 2;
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

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {10000, 100000, 1000000})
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
BENCHMARK(BM_Bare_All)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Quick)->Apply(Sizes_Only)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Facing)->Apply(Sizes_Only)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Emit)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Parts)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Draw)->Apply(Sizes)->Iterations(ORBIT_STEPS);
BENCHMARK(BM_Pick)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"tri", "cpu"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
