// The speed of three things the user meets when moving through a project and its results:
//
//   Drag (needs a display): an orbit drag through the program's own window and mouse path. A frame
//     window holds one project window showing the die body of the frame benchmark (die_body.h) at
//     about 10^4, 10^5 and 10^6 triangles, shaded with its outline. A Ctrl+left press at the middle
//     of the drawing area, 100 mouse moves round a circle of 150 pixels (each about 9 pixels from the
//     last) and the release are sent to the window as toolkit events; they pass through the window's
//     mouse handlers, the key-state conversion and the gesture machine to the orbit step, and each
//     move is timed until its quick frame has been drawn and shown (the window's frameSwapped). The
//     release is timed the same way up to its full frame (facing flags refreshed). One iteration is
//     one whole drag; fps is moves per second of the drag, quick the frames that were quick frames.
//   Depth_Order, Depth_Sort (no display): the far-to-near order of a post-processing stage of 50, 200
//     and 800 result bodies, a third each workpieces, upper and lower dies, scattered in depth: the
//     per-paint order with its keys (each body's turned box) and the sort of prepared keys alone.
//   Result_To_Model, STL_Import (no display): turning a three-dimensional result body of the die's
//     surface into a project body (Model_From_Result_Body: the surface finished in the work record,
//     compaction with merge, outline, range and volume) beside the import of the same surface from a
//     binary STL file (Open_STL_File "R"), at about 10^4, 10^5 and 10^6 triangles. The files are
//     written into /tmp on first use (/tmp/quelm_bench_drag_die_<triangles>.stl). hooks:0 runs both
//     with hooks that only count the progress reports, hooks:1 with the program's own (its progress
//     dialog, a pass of the event loop at each report; needs the display).
//
// As the program does at start, freed large blocks stay in the heap and the software renderer takes
// half the processors (Prepare_Drawing_Process).
// Besides the benchmarks,
//   bench_view_drag --steps N
// converts the result die of about N triangles once and prints the time between its progress
// reports where it was long: where the conversion's time goes.
//
// Run under a display at 1280 x 1024 with Mesa's software renderer, for instance
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_view_drag
// or only the parts without a display by a filter: --benchmark_filter='Depth|Result|STL'.
#include "die_body.h"

#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/program.h"
#include "files/stl_file.h"
#include "gl/facing_flags.h"
#include "gl/post_models.h"
#include "gl/scene_bodies.h"
#include "gl/scene_extents.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "gl/view_render.h"
#include "mesh/model_record.h"
#include "mesh/stl_record.h"
#include "model/post_view/result_to_model.h"
#include "model/records/post_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/qt/qt_hooks.h"
#include "platform/software_renderer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Hooks that answer every box at once and only count the progress reports (the fallback hooks would
// keep every report).
class Quiet_Hooks : public Platform_Hooks {
public:
    int Message_Box(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Progress(int, const std::string&) override { ++Progress_Calls; }
    void Status_Text(const std::string&) override {}
    void Wait_Cursor(bool) override {}
    void Beep() override {}
    void Keep_Alive() override {}
    long long Progress_Calls = 0;
};

Quiet_Hooks& Hooks() {
    static Quiet_Hooks hooks;
    static const bool installed = (Install_Hooks(&hooks), true);
    (void)installed;
    return hooks;
}

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// ---------------------------------------------------------------------------------------------------
// The orbit drag through the window.

constexpr int DRAG_MOVES = 100;
constexpr int DRAG_RADIUS = 150;

// The passes of the paints since the last reset: quick frames draw the model edges alone, full ones the
// project scene.
int Quick_Paints = 0;
int Full_Paints = 0;
void Count_Pass(const char* pass, std::int32_t) {
    if (std::strcmp(pass, "View_Draw_Model_Edges") == 0) ++Quick_Paints;
    if (std::strcmp(pass, "PRJ_Draw_Scene") == 0) ++Full_Paints;
}

// The program's application, its frame at the screen's size and the project window, made once.
struct Drag_Window {
    std::unique_ptr<Frame_Window> frame;
    Document_View* view = nullptr;
    int triangles = 0; // of the body now shown
    bool ok = false;
};

// The drag window record, made or not.
Drag_Window& Drag_Setup_Made() {
    static Drag_Window w;
    return w;
}

Drag_Window& Drag_Setup() {
    Drag_Window& w = Drag_Setup_Made();
    static bool made = false;
    if (made) return w;
    made = true;
    Hooks();
    static int argc = 1;
    static char name[] = "bench_view_drag";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + "/quelm_bench_runtime";
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return w;
    Program_Prepare_Graphics();
    new QApplication(argc, argv);
    MDI_Init(MDI);
    for (Window_Record& r : Window) r = Window_Record{};
    Window[WINDOW_FRAME].X = WINDOW_DEFAULT_PLACEMENT;
    PRJ.Info.Type = 0; // three-dimensional
    w.frame = std::make_unique<Frame_Window>();
    w.frame->setGeometry(QApplication::primaryScreen()->geometry());
    w.frame->show();
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    w.ok = true;
    return w;
}

// Processes events until the view has shown a frame (false after 20 s without one).
bool Wait_For_Frame(QOpenGLWidget* view, const std::function<void()>& send) {
    QEventLoop loop;
    bool shown = false;
    const auto done = QObject::connect(view, &QOpenGLWidget::frameSwapped, &loop, [&] {
        shown = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(20000);
    send();
    if (!shown) loop.exec();
    QObject::disconnect(done);
    return shown;
}

// The project window showing the die of about `triangles` triangles as workpiece 1, in the isometric
// view fitted to it, painted once.
std::int32_t Drag_Window_Of(Drag_Window& w, int triangles) {
    constexpr std::int32_t id = 1;
    if (w.triangles != triangles) {
        Model body = die_body::Die_Body(triangles);
        body.Display_Word = Model_Word(MODEL_SHOW_FACES_EDGES, -1);
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = std::move(body);
        if (w.view == nullptr) {
            // The records the depth-order cases left go; no document window is open yet.
            MDI_Init(MDI);
            MDI_Resize(MDI.MDI_Table, 1);
            Window_View& v = MDI.MDI_Table(id);
            v.Kind = MDI_KIND_PROJECT;
            v.Sub_Kind = 30;
            v.Index = 1;
            v.Client_Area[2] = 800, v.Client_Area[3] = 600;
            if (!Set_MDI_Title(id, "Die")) return 0;
            QCoreApplication::processEvents();
            w.view = Document_Window_Of(id)->View();
            w.view->grabFramebuffer(); // the context exists from here on
        }
        w.triangles = triangles;
        std::fprintf(stderr, "die of %d triangles, %d nodes, %d edges\n", PRJ.WPCS(1).T3.nFace,
                     PRJ.WPCS(1).V3.nXYZ, PRJ.WPCS(1).E2.nEdge);
    }
    Document_With_Context(id, [] {
        View_Set_Orientation(id, VIEW_ISO, 0, 0, 0);
        View_Zoom(id, 2);
        View_Update_Face_Facing(id);
    });
    Wait_For_Frame(w.view, [&] { w.view->update(); });
    return id;
}

void Send_Mouse(QWidget* view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent e(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, Qt::ControlModifier);
    QApplication::sendEvent(view, &e);
}

void BM_Drag(benchmark::State& state) {
    Drag_Window& w = Drag_Setup();
    if (!w.ok) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::int32_t id = Drag_Window_Of(w, static_cast<int>(state.range(0)));
    if (id == 0) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    Document_View* view = w.view;
    const Window_View& v = MDI.MDI_Table(id);
    // The middle of the drawing area, in the widget's logical pixels.
    const double ratio = view->devicePixelRatioF();
    const QPoint centre(static_cast<int>(v.Viewport[2] / ratio / 2),
                        static_cast<int>((v.Client_Area[3] - v.Viewport[3] / 2.0) / ratio));
    double drag_ms = 0, release_ms = 0, slowest = 0, handler_ms = 0, compose_ms = 0;
    int moves = 0, quick = 0, full_in_drag = 0, missed = 0;
    // When the window's frame, drawn, starts to be composed into the top level.
    Clock::time_point composing;
    const auto watch =
        QObject::connect(view, &QOpenGLWidget::aboutToCompose, [&composing] { composing = Clock::now(); });
    View_Set_Pass_Recorder(&Count_Pass);
    for (auto _ : state) {
        double this_drag = 0;
        Send_Mouse(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, centre);
        Quick_Paints = Full_Paints = 0;
        for (int k = 1; k <= DRAG_MOVES; ++k) {
            const double a = 2 * 3.141592653589793 * k / DRAG_MOVES;
            const QPoint at = centre + QPoint(static_cast<int>(std::lround(DRAG_RADIUS * std::sin(a))),
                                              static_cast<int>(std::lround(DRAG_RADIUS * (1 - std::cos(a)))));
            const auto t0 = Clock::now();
            Clock::time_point handled;
            const bool shown = Wait_For_Frame(view, [&] {
                Send_Mouse(view, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at);
                handled = Clock::now();
            });
            const auto t1 = Clock::now();
            const double t = Ms(t0, t1);
            handler_ms += Ms(t0, handled);
            compose_ms += Ms(composing, t1);
            this_drag += t, slowest = std::max(slowest, t);
            missed += !shown;
            ++moves;
        }
        drag_ms += this_drag;
        quick += Quick_Paints, full_in_drag += Full_Paints;
        const auto t0 = Clock::now();
        missed += !Wait_For_Frame(view, [&] {
            Send_Mouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, centre);
        });
        release_ms += Ms(t0, Clock::now());
        state.SetIterationTime(this_drag / 1000.0);
    }
    QObject::disconnect(watch);
    View_Set_Pass_Recorder(nullptr);
    Set_Select_State(1);
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = moves / (drag_ms / 1000.0);
    state.counters["move_ms"] = drag_ms / moves;
    // Of a move: the mouse handlers with the orbit step; the window's frame up to its composition
    // (the paint, the quick frame drawn); the composition into the top level and its swap.
    state.counters["handler_ms"] = handler_ms / moves;
    state.counters["paint_ms"] = (drag_ms - handler_ms - compose_ms) / moves;
    state.counters["compose_ms"] = compose_ms / moves;
    state.counters["slowest_ms"] = slowest;
    state.counters["release_ms"] = release_ms / n;
    state.counters["quick"] = quick / n;
    state.counters["full"] = full_in_drag / n;
    state.counters["missed"] = missed;
    state.counters["width"] = v.Viewport[2];
    state.counters["height"] = v.Viewport[3];
}

// ---------------------------------------------------------------------------------------------------
// The depth order of a post-processing stage.

// A post-processing window in the isometric view and stage 1 of the shown step holding `bodies`
// entries, a third each kinds 30, 34 and 38, each an eight-node body whose box lies at a scattered
// place and depth.
void Post_Stage(int bodies) {
    static int made = 0;
    if (made == bodies) return;
    made = bodies;
    MDI_Init(MDI);
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& w = MDI.MDI_Table(1);
    w.Kind = MDI_KIND_POSTPROCESSING;
    const std::int32_t area[4] = {0, 0, 1280, 1024};
    std::memcpy(w.Client_Area, area, sizeof area);
    std::memcpy(w.Viewport, area, sizeof area);
    View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
    PST.Kind = Model_Word(3, 0);
    PST.Mirror.On = 0;
    PST_Resize_PROC(PST.PROC, 1);
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = PST.Step.Current = 1;
    PST.Step.Stage_Word(1) = Model_Word(1, 0);
    const int per_kind = (bodies + 2) / 3;
    PST_Resize_WPCS(PST.WPCS, per_kind);
    PST_Resize_Upper_Die(PST.UDIE, per_kind);
    PST_Resize_Lower_Die(PST.LDIE, per_kind);
    PST_Stage& stage = PST.PROC(1);
    PST_Resize_Model_List(stage.Models, bodies);
    stage.nMODL = bodies;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 1; i <= bodies; ++i) {
        const int group = (i - 1) % 3, k = (i - 1) / 3 + 1;
        Model& m = (group == 0 ? PST.WPCS : group == 1 ? PST.UDIE : PST.LDIE)(k);
        Model_Resize_V3(m, 8);
        m.V3.nXYZ = 8;
        const double c[3] = {200 * next(), 200 * next(), 200 * next()}, s = 5 + 10 * next();
        for (int a = 0; a < 3; ++a) m.Range[2 * a] = c[a] - s, m.Range[2 * a + 1] = c[a] + s;
        PST_Stage_Model& e = stage.Models(i);
        e.Kind = 30 + 4 * group;
        e.Index = k;
        e.Display_Word = Model_Word(1, -1);
    }
    View_Zoom(1, 2);
}

void BM_Depth_Order(benchmark::State& state) {
    Post_Stage(static_cast<int>(state.range(0)));
    std::size_t n = 0;
    for (auto _ : state) {
        const Stage_Order order = PST_Order_Models(1);
        n = order.size();
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["bodies"] = static_cast<double>(n);
}

// The sort alone, over the keys the order computes (copied afresh each time, outside the timing).
void BM_Depth_Sort(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    Post_Stage(bodies);
    const PST_Stage& stage = PST.PROC(1);
    std::vector<double> keys0(static_cast<std::size_t>(bodies));
    Stage_Order order0(static_cast<std::size_t>(bodies));
    for (int i = 1; i <= bodies; ++i) {
        const PST_Stage_Model& e = stage.Models(i);
        double box[6] = {1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
        Model_View_Box(1, *PST_Body(e.Kind, e.Index), box);
        keys0[i - 1] = box[5];
        order0[i - 1] = i;
    }
    std::vector<double> keys;
    Stage_Order order;
    for (auto _ : state) {
        state.PauseTiming();
        keys = keys0, order = order0;
        state.ResumeTiming();
        PST_Sort_Models_By_Depth(keys, order, 1, bodies);
        benchmark::DoNotOptimize(order.data());
    }
}

// ---------------------------------------------------------------------------------------------------
// A result body into a project body, beside the STL import of the same surface.

// The die's surface as a binary STL file, written when it is not there yet.
std::string Die_STL(const Model& m, int triangles) {
    const std::string path = "/tmp/quelm_bench_drag_die_" + std::to_string(triangles) + ".stl";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && st.st_size > 0) return path;
    std::string buf(80, ' ');
    Put_U32(buf, static_cast<std::uint32_t>(m.T3.nFace));
    for (int f = 1; f <= m.T3.nFace; ++f) {
        for (int k = 0; k < 3; ++k) Put_F32(buf, m.T3.Norm(3 * f - 2 + k));
        for (int k = 0; k < 3; ++k) {
            const double* p = m.V3.XYZ.At(3 * m.T3.Face(3 * f - 2 + k) - 2);
            for (int c = 0; c < 3; ++c) Put_F32(buf, p[c]);
        }
        buf.append(2, '\0');
    }
    const std::string temp = path + ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    const bool ok = out && std::fwrite(buf.data(), 1, buf.size(), out) == buf.size();
    if (out) std::fclose(out);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return path;
}

// The die of about `triangles` triangles as a result body: nodes and boundary triangles with their
// normals and a value per node, as the result readers leave a three-dimensional body (no edges).
const Model& Result_Die(int triangles) {
    static Model body;
    static int made = 0;
    if (made != triangles) {
        body = die_body::Die_Body(triangles);
        die_body::Die_Result(body, 1);
        body.E2 = Model_E2{};
        for (int f = 1; f <= 3 * body.T3.nFace; ++f) body.T3.Edge(f) = 0;
        made = triangles;
    }
    return body;
}

// Installs the hooks of range 1: 0 those that only count the progress reports, 1 the program's own
// (its progress dialog and the event-loop pass of each report; needs the display). False after
// an error.
bool Use_Hooks(benchmark::State& state) {
    static Qt_Hooks* program_hooks = nullptr;
    if (state.range(1) == 0) {
        Install_Hooks(&Hooks());
        return true;
    }
    Drag_Window& w = Drag_Setup();
    if (!w.ok) {
        state.SkipWithError("no display (run under xvfb-run)");
        return false;
    }
    if (program_hooks == nullptr) {
        program_hooks = new Qt_Hooks;
        program_hooks->Set_Owner(w.frame.get());
    }
    Install_Hooks(program_hooks);
    return true;
}

// Range 1: 0 with hooks that only count the progress reports, 1 with the program's own hooks (its
// progress dialog and the event-loop pass of each report; needs the display).
void BM_Result_To_Model(benchmark::State& state) {
    if (!Use_Hooks(state)) return;
    const Model& body = Result_Die(static_cast<int>(state.range(0)));
    Model target;
    Hooks().Progress_Calls = 0;
    for (auto _ : state) {
        Model_From_Result_Body(body, target, 30, 1);
        if (target.T3.nFace <= 0) state.SkipWithError("nothing converted");
    }
    Install_Hooks(&Hooks());
    state.counters["triangles"] = target.T3.nFace;
    state.counters["nodes"] = target.V3.nXYZ;
    state.counters["edges"] = target.E2.nEdge;
    state.counters["open"] = target.nOpen;
    if (state.range(1) == 0)
        state.counters["progress"] = static_cast<double>(Hooks().Progress_Calls) / state.iterations();
}

void BM_STL_Import(benchmark::State& state) {
    const int triangles = static_cast<int>(state.range(0));
    const std::string path = Die_STL(Result_Die(triangles), triangles);
    if (!Use_Hooks(state)) return;
    int faces = 0, nodes = 0, edges = 0;
    Hooks().Progress_Calls = 0;
    for (auto _ : state) {
        Open_STL_File(path, "R");
        if (STL.nModel != 1 || STL.Model(1).nOpen != 0) state.SkipWithError("not read as a closed surface");
        if (STL.nModel == 1)
            faces = STL.Model(1).T3.nFace, nodes = STL.Model(1).V3.nXYZ, edges = STL.Model(1).E2.nEdge;
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.counters["triangles"] = faces;
    state.counters["nodes"] = nodes;
    Install_Hooks(&Hooks());
    state.counters["edges"] = edges;
    if (state.range(1) == 0)
        state.counters["progress"] = static_cast<double>(Hooks().Progress_Calls) / state.iterations();
}

void Die_Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {10000, 100000, 1000000}) b->Args({n});
    b->ArgNames({"tri"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Depth_Order)->Arg(50)->Arg(200)->Arg(800)->ArgNames({"bodies"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Depth_Sort)->Arg(50)->Arg(200)->Arg(800)->ArgNames({"bodies"})->Unit(benchmark::kMicrosecond);
void Hooked_Sizes(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
        ->ArgNames({"tri", "hooks"})
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Result_To_Model)->Apply(Hooked_Sizes);
BENCHMARK(BM_STL_Import)->Apply(Hooked_Sizes);
BENCHMARK(BM_Drag)->Apply(Die_Sizes)->UseManualTime()->Iterations(3);

// Hooks that print the time between progress reports that took long: where a conversion's time goes.
class Step_Hooks : public Quiet_Hooks {
public:
    void Progress(int code, const std::string& caption) override {
        const auto now = Clock::now();
        if (!caption.empty()) caption_ = caption;
        if (Ms(last_, now) >= 2.0)
            std::printf("%8.1f ms  before %d (%s)\n", Ms(last_, now), code, caption_.c_str());
        last_ = now;
    }
    void Start() { last_ = Clock::now(); }

private:
    Clock::time_point last_;
    std::string caption_;
};

} // namespace

int main(int argc, char** argv) {
    Prepare_Drawing_Process();
    // bench_view_drag --steps N: one conversion of the result die of about N triangles, with the time
    // between its progress reports.
    if (argc == 3 && std::strcmp(argv[1], "--steps") == 0) {
        const Model& body = Result_Die(std::atoi(argv[2]));
        Model target;
        Step_Hooks steps;
        Install_Hooks(&steps);
        steps.Start();
        const auto t0 = Clock::now();
        Model_From_Result_Body(body, target, 30, 1);
        std::printf("%8.1f ms  whole conversion, %d triangles\n", Ms(t0, Clock::now()), target.T3.nFace);
        Install_Hooks(&Hooks());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows go before the program's records do.
    Drag_Window& w = Drag_Setup_Made();
    if (w.frame) {
        w.frame.reset();
        QCoreApplication::processEvents();
    }
    Install_Hooks(&Hooks());
    return 0;
}
