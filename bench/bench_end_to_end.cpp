// A forming project's result as the user meets it, end to end. Run under a display, for instance
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_end_to_end
//
// First_Contour: the fake 3-D solver started as the run starts it (a process of its own writing the
//   result step by step, each step under a write lock) on a block of about 10^4, 10^5 or 10^6
//   hexahedra (one step: the pause the fake solver takes before each step would count), and the
//   program following it as its idle passes do (the watch probes the file every
//   few milliseconds here, its half-second pacing left out) until step 1 is read with the
//   effective strain in contour bands and the post-processing window's whole frame drawn off screen
//   by the program's renderer (1280 x 1024, read back; counter colours: its distinct colours). The
//   same step drawn once more by the window pipeline into the run's own surface must show lit bands
//   too (not timed). Beside it Solver_Step_1, the fake solver alone writing step 1 to its end, and
//   Step_1_Plain_Read, a plain pread of the bytes of the file once step 1 was shown.
// Export_All_Steps: every step of a 100-step result of about 10^3, 10^4 or 10^5 hexahedra (the
//   effective strain in contour bands) exported through the program's export entries to each format
//   in turn: TECPLOT, CSV, binary STL, the hidden-line DXF drawing, JPG, GIF, the animated GIF, BMP
//   (pictures of the window's size) and the HTML report; beside Result_Plain_Read, a plain pread of
//   the whole result file. Counters: of_read the export's time over the plain read's, out_MB what the
//   export wrote, files its files.
#include "picture_ppm_file.h"
#include "plain_read.h"
#include "q3dsrf_writer.h"
#include "quiet_hooks.h"

#include "export/drawing_entries.h"
#include "export/export_frame.h"
#include "export/html_report.h"
#include "export/picture_export.h"
#include "export/table_export.h"
#include "files/project_save.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "platform/offscreen_render_hook.h"
#include "platform/software_renderer.h"
#include "post/post_play.h"
#include "post/post_refresh.h"
#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_entry.h"
#include "post/result_access.h"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "gl_offscreen_maker.h" // likewise
#include "post_frame.h"         // after the others: see there

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double E2E_Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The hooks of the whole run.
Bench_Quiet_Hooks& E2E_Hooks() {
    static Bench_Quiet_Hooks hooks;
    static const bool installed = (Install_Hooks(&hooks), true);
    (void)installed;
    return hooks;
}

struct E2E_Folder {
    std::string Path;
    E2E_Folder() {
        char pattern[] = "/tmp/quelm_bench_e2e_XXXXXX";
        if (::mkdtemp(pattern)) Path = pattern;
    }
    ~E2E_Folder() {
        if (!Path.empty()) fs::remove_all(Path);
    }
};

const std::string& E2E_Dir() {
    static E2E_Folder folder;
    return folder.Path;
}

// Edge of the block for a size: 10^3, 22^3, 46^3 and 100^3 hexahedra.
int E2E_Edge(std::int64_t hexahedra) {
    return hexahedra <= 1000 ? 10 : hexahedra <= 10000 ? 22 : hexahedra <= 100000 ? 46 : 100;
}

// The program's off-screen renderer over GLX pixel buffers: what draws the window's frames here, with
// the fonts and contour textures of its own that it builds for each picture.
GL_Offscreen_Renderer& E2E_Renderer() {
    static Gl_Offscreen_Maker maker;
    static GL_Offscreen_Renderer renderer(maker);
    return renderer;
}

// The post record as the program has it after opening a 3-D result: the legends' stops, a 3-D
// project, the refresh installed as the program installs it, window 1 a post-processing window over
// the whole surface, the effective strain in contour bands once a step is shown.
void E2E_Post_State(const std::string& path) {
    PST_Reset(PST);
    Color_Set_Defaults(0);
    PRJ.Info.Type = 3;
    PST.Kind = 3;
    PST.File.Set(path);
    Post_Frame_Window();
    Post_Service_Hooks hooks = Set_Post_Service_Hooks({});
    hooks.Update = [](char mode) { Pst_Refresh(std::string_view(&mode, 1)); };
    Set_Post_Service_Hooks(std::move(hooks));
    PST.Contour_Display = 1; // "Banded Fill"
}

void E2E_Show_Effective_Strain() { PST.Variable = Model_Word(40, 0); }

// Window 1 as it first shows a result, the iso view fitted, drawn whole into a frame of the window's
// size and read back into `frame`; false when no frame could be made.
bool E2E_Draw_Frame(Picture_Buffer& frame) {
    View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
    View_Zoom(1, 2);
    View_Update_Face_Facing(1);
    GL_Offscreen_Renderer& renderer = E2E_Renderer();
    if (renderer.Open(1, 24, Post_Frame_Width, Post_Frame_Height) < 1) return false;
    renderer.Fit(OFFSCREEN_FIT_KEEP);
    const bool drawn = renderer.Render(OFFSCREEN_WINDOW, frame) == OFFSCREEN_DONE;
    renderer.Close();
    return drawn;
}

// The distinct colours of a frame (24 bits a pixel): contour bands show as many.
std::int64_t E2E_Frame_Colours(const Picture_Buffer& frame) {
    std::vector<std::uint32_t> colours;
    for (std::int32_t y = 0; y < frame.Height; ++y) {
        const std::uint8_t* row = frame.Pixels.data() + y * frame.Row_Bytes;
        for (std::int32_t x = 0; x < frame.Width; ++x)
            colours.push_back(std::uint32_t{row[3 * x]} << 16 | std::uint32_t{row[3 * x + 1]} << 8 |
                              row[3 * x + 2]);
    }
    std::sort(colours.begin(), colours.end());
    return std::unique(colours.begin(), colours.end()) - colours.begin();
}

// The coloured pixels of a frame of 24 bits a pixel (neither background, lines nor anything grey), and
// how many of them are dark.
std::int64_t E2E_Coloured(const std::uint8_t* pixels, std::int64_t row_bytes, std::int64_t& dark) {
    std::int64_t coloured = 0;
    dark = 0;
    for (std::int32_t y = 0; y < Post_Frame_Height; ++y)
        for (std::int32_t x = 0; x < Post_Frame_Width; ++x) {
            const std::uint8_t* p = pixels + y * row_bytes + 3 * x;
            if (p[0] == p[1] && p[1] == p[2]) continue;
            ++coloured;
            if (std::max({p[0], p[1], p[2]}) <= 0x40) ++dark;
        }
    return coloured;
}

// Window 1 drawn by the program's window pipeline into the run's own surface, as a document window's
// context draws it, and read back: true when its contour bands show lit as in the off-screen `frame`
// (at least half as many coloured pixels, few of them dark: a band face without its light comes out
// near black, one without its texture grey).
bool E2E_Window_Frame_Lit(const Picture_Buffer& frame) {
    View_Render(1);
    const std::int64_t row_bytes = 3 * Post_Frame_Width;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(row_bytes) * Post_Frame_Height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Post_Frame_Width, Post_Frame_Height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::int64_t dark = 0, ignored = 0;
    const std::int64_t coloured = E2E_Coloured(pixels.data(), row_bytes, dark);
    const std::int64_t expected = E2E_Coloured(frame.Pixels.data(), frame.Row_Bytes, ignored);
    return expected > 0 && 2 * coloured >= expected && dark * 10 < coloured;
}

// The fake 3-D solver writing `steps` steps of an n^3 block to `path`, `pause_ms` between steps.
struct E2E_Solver {
    pid_t Pid = -1;
    E2E_Solver(const std::string& path, int n, int steps, int pause_ms) {
        std::vector<std::string> args = {QUELM_FAKE_Q3D_SOLVER,    path,     std::to_string(steps),
                                         std::to_string(pause_ms), "--size", std::to_string(n)};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&Pid, QUELM_FAKE_Q3D_SOLVER, nullptr, nullptr, argv.data(), environ) != 0) Pid = -1;
    }
    // Waits for the solver's end; true when it ended well.
    bool Wait() {
        int status = 0;
        const bool ended = Pid > 0 && ::waitpid(Pid, &status, 0) == Pid;
        Pid = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ~E2E_Solver() {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
    }
    E2E_Solver(const E2E_Solver&) = delete;
    E2E_Solver& operator=(const E2E_Solver&) = delete;
};

// The bytes of the file when step 1 was first shown, by size: what Step_1_Plain_Read reads.
std::map<int, std::int64_t>& E2E_Step_1_Bytes() {
    static std::map<int, std::int64_t> bytes;
    return bytes;
}

std::string E2E_Run_Path(std::int64_t hexahedra) {
    return E2E_Dir() + "/run" + std::to_string(hexahedra) + ".q3dsrf";
}

void BM_First_Contour(benchmark::State& state) {
    if (!Post_Frame_Gl_Current()) {
        state.SkipWithError("no GLX surface (run under xvfb-run)");
        return;
    }
    Bench_Quiet_Hooks& quiet = E2E_Hooks();
    const int n = E2E_Edge(state.range(0));
    const std::string path = E2E_Run_Path(state.range(0));
    // The pane exists and shows the last step whenever the watch says so, as the program's pane does.
    bool shown = false;
    Result_Watch_Frame frame;
    frame.Pane_Exists = [] { return true; };
    frame.Pane_Visible = [] { return true; };
    frame.Show_Pane = [] {};
    frame.Layout = [] {};
    const Result_Watch_Frame frame_before = Result_Set_Watch_Frame(std::move(frame));
    Result_Pane_Sinks sinks;
    sinks.Step_List = [] {};
    sinks.Last_Step = [&shown] {
        Pst_Show_Last_Step();
        shown = true;
    };
    const Result_Pane_Sinks sinks_before = Result_Set_Pane_Sinks(std::move(sinks));
    const int boxes = quiet.Boxes;
    std::int64_t nodes = 0, values = 0, colours = 0;
    std::uint32_t tick = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(path);
        E2E_Post_State(path);
        E2E_Show_Effective_Strain();
        shown = false;
        state.ResumeTiming();
        E2E_Solver solver(path, n, 1, 0);
        if (solver.Pid <= 0) {
            state.SkipWithError("the fake solver could not be started");
            break;
        }
        const Clock::time_point start = Clock::now();
        while (!shown && E2E_Seconds(start) < 60) {
            Q3DSRF_Watch_Step(path, tick += 5);
            if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Picture_Buffer frame;
        const bool drawn = shown && E2E_Draw_Frame(frame);
        state.PauseTiming();
        if (!drawn || PST.Step.Current != 1 || PST.nWPCS < 1 || PST.WPCS(1).R1.nVal < 1) {
            state.SkipWithError("step 1 was not shown with its values");
            break;
        }
        E2E_Step_1_Bytes()[static_cast<int>(state.range(0))] = static_cast<std::int64_t>(fs::file_size(path));
        nodes = PST.WPCS(1).V3.nXYZ;
        values = PST.WPCS(1).R1.nVal;
        colours = E2E_Frame_Colours(frame);
        if (!E2E_Window_Frame_Lit(frame)) {
            state.SkipWithError("the window's own frame of step 1 shows dark or untextured bands");
            break;
        }
        solver.Wait();
        state.ResumeTiming();
    }
    Result_Set_Watch_Frame(frame_before);
    Result_Set_Pane_Sinks(sinks_before);
    if (quiet.Boxes != boxes) state.SkipWithError("a message box was shown");
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["values"] = static_cast<double>(values);
    state.counters["colours"] = static_cast<double>(colours);
    PST_Reset(PST);
}

// The fake solver alone writing step 1 of the same block, to its end.
void BM_Solver_Step_1(benchmark::State& state) {
    const int n = E2E_Edge(state.range(0));
    const std::string path = E2E_Dir() + "/solver" + std::to_string(state.range(0)) + ".q3dsrf";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(path);
        state.ResumeTiming();
        E2E_Solver solver(path, n, 1, 0);
        if (!solver.Wait()) {
            state.SkipWithError("the fake solver failed");
            break;
        }
    }
    std::error_code ignored;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path, ignored)) / 1e6;
    fs::remove(path, ignored);
}

void BM_Step_1_Plain_Read(benchmark::State& state) {
    const auto found = E2E_Step_1_Bytes().find(static_cast<int>(state.range(0)));
    if (found == E2E_Step_1_Bytes().end()) {
        state.SkipWithError("First_Contour did not run at this size");
        return;
    }
    Plain_Read_Bench(state, E2E_Run_Path(state.range(0)), found->second);
}

// The 100-step results of the export cases, by size, written once.
constexpr int E2E_Export_Steps = 100;

struct E2E_Result {
    std::string Path;
    std::int64_t Bytes = 0;
};

const E2E_Result* E2E_Export_Result(std::int64_t hexahedra) {
    static std::map<int, E2E_Result> made;
    const auto found = made.find(static_cast<int>(hexahedra));
    if (found != made.end()) return &found->second;
    const int n = E2E_Edge(hexahedra);
    Q3D_Test_File head;
    head.Version = 20;
    for (int p = 0; p < 60; p += 2) head.Range_Table[p + 1] = 1.0;
    // A load history of a point a step (the stroke, the upper die's load growing with it), so that
    // the report has its graphs.
    Q3D_Test_Load_History history;
    for (int s = 1; s <= E2E_Export_Steps; ++s) {
        history.Stroke.push_back(0.01 * s);
        history.Stage.push_back(1);
    }
    for (auto& loads : history.Loads) loads.assign(2, std::vector<double>(E2E_Export_Steps, 0.0));
    for (auto& work : history.Work) work.assign(2, std::vector<double>(E2E_Export_Steps, 0.0));
    for (int s = 1; s <= E2E_Export_Steps; ++s) {
        history.Loads[1][0][s - 1] = 1.0e4 * s;
        history.Work[2][0][s - 1] = 50.0 * s * s;
    }
    history.Volume.assign(E2E_Export_Steps, 1.0 * n * n * n);
    head.Grid.Present = true;
    head.Grid.Lead_In = Q3D_Test_Load_Lead_In(20, history);
    E2E_Result result;
    result.Path = E2E_Dir() + "/export" + std::to_string(hexahedra) + ".q3dsrf";
    Q3D_Test_Writer writer;
    if (!writer.Open(result.Path, head)) return nullptr;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(n, n, n, 1.0);
    const auto nodes = static_cast<std::size_t>(mesh.NUMNP);
    for (int s = 1; s <= E2E_Export_Steps; ++s) {
        // The block upset a little more each step, its effective strain growing along x.
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.01 * s);
        for (std::size_t i = 2; i < step.N[1].size(); i += 3) step.N[1][i] *= 1.0 - 0.004 * s;
        step.N[18].resize(nodes);
        for (std::size_t p = 0; p < nodes; ++p) step.N[18][p] = 0.01 * s * step.N[1][3 * p] / n;
        if (!writer.Append_Step(step)) return nullptr;
    }
    if (!writer.Write_Directory() || !writer.Close()) return nullptr;
    result.Bytes = static_cast<std::int64_t>(fs::file_size(result.Path));
    return &(made[static_cast<int>(hexahedra)] = result);
}

// The plain read of each export result, in bytes per second, by size.
std::map<int, double>& E2E_Export_Anchor() {
    static std::map<int, double> rate;
    return rate;
}

void BM_Result_Plain_Read(benchmark::State& state) {
    const E2E_Result* r = E2E_Export_Result(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    const double rate = Plain_Read_Bench(state, r->Path, r->Bytes);
    if (rate > 0) E2E_Export_Anchor()[static_cast<int>(state.range(0))] = rate;
}

// One format of the export dialog: its entry, the file name it is given and the step choice.
struct E2E_Format {
    const char* Name;
    const char* File;
    std::function<bool(const std::string& path)> Run;
    bool Movie = false;
};

const std::vector<E2E_Format>& E2E_Formats() {
    static const std::vector<E2E_Format> formats = {
        {"TECPLOT", "part.txt", [](const std::string& p) { return File_QUELM3D_TXT(p, 'W', 1); }},
        {"CSV", "part.csv", [](const std::string& p) { return File_QUELM3D_CSV(p, 'W', 1); }},
        {"STL", "part.stl", [](const std::string& p) { return File_QUELM3D_STL(p, 'W', 1); }},
        {"DXF", "part.dxf", [](const std::string& p) { return File_QUELM3D_DXF(p, 'W', 1); }},
        {"JPG", "part.jpg", [](const std::string& p) { return Save_Jpg_Window_2(p, 'W', 1); }},
        {"GIF", "part.gif", [](const std::string& p) { return Save_Gif_Window(p, 'W', 1); }},
        {"GIF_movie", "movie.gif", [](const std::string& p) { return Save_Gif_Window(p, 'W', 1); }, true},
        {"BMP", "part.bmp", [](const std::string& p) { return Save_Bmp_Window_2(p, 'W', 1); }},
        {"HTML", "report.htm", [](const std::string& p) { return Save_Html_Report(p, 'W', 1); }},
    };
    return formats;
}

// The sizes and count of the regular files under `folder`.
std::int64_t E2E_Written(const fs::path& folder, std::int64_t& files) {
    std::int64_t bytes = 0;
    files = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) {
            bytes += static_cast<std::int64_t>(e.file_size());
            ++files;
        }
    return bytes;
}

void BM_Export_All_Steps(benchmark::State& state) {
    const E2E_Format& format = E2E_Formats()[static_cast<std::size_t>(state.range(1))];
    state.SetLabel(format.Name);
    const E2E_Result* r = E2E_Export_Result(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    if (!Post_Frame_Gl_Current()) {
        state.SkipWithError("no GLX surface (run under xvfb-run)");
        return;
    }
    Install_Offscreen_Renderer(&E2E_Renderer());
    Bench_Quiet_Hooks& quiet = E2E_Hooks();
    const int boxes = quiet.Boxes;
    // The result opened and its first step shown, as after First_Contour.
    E2E_Post_State(r->Path);
    Open_QUELM3D_Q3DSRF(r->Path);
    if (PST.Step.nStep != E2E_Export_Steps) {
        state.SkipWithError("the result could not be opened");
        return;
    }
    E2E_Show_Effective_Strain();
    PST.Step.Current = 1;
    Pst_Step_Changed(0);
    Picture_Buffer frame;
    if (!E2E_Draw_Frame(frame)) {
        state.SkipWithError("the first frame could not be drawn");
        return;
    }
    Export_Frame_Services services = Export_Frame_Set_Services({});
    services.Face_Facing = View_Update_Face_Facing;
    const Export_Frame_Services services_before = Export_Frame_Set_Services(std::move(services));
    // Every step chosen; the pictures of the window's size; binary STL files.
    File_Names.Step_Flag.Resize(PST.Step.nStep);
    for (std::int32_t i = 1; i <= PST.Step.nStep; ++i) File_Names.Step_Flag(i) = 1;
    File_Names.Step_Select = format.Movie ? 11 : 0;
    File_Names.Picture_Width = Post_Frame_Width;
    File_Names.Picture_Height = Post_Frame_Height;
    File_Names_Filter = 2;
    // The project's result entry: where the report reads its series.
    File_Name_Entry_Set(File_Names.Table[PROJECT_OPEN_TABLE][PROJECT_RESULT_ENTRY],
                        fs::path(r->Path).filename().string(), E2E_Dir() + "/");
    const fs::path out = fs::path(E2E_Dir()) / "out";
    std::int64_t written = 0, files = 0;
    double seconds = 0;
    bool ok = true;
    for (auto _ : state) {
        fs::remove_all(out);
        fs::create_directories(out);
        const Clock::time_point start = Clock::now();
        ok = format.Run((out / format.File).string()) && ok;
        seconds += E2E_Seconds(start);
        written = E2E_Written(out, files);
    }
    fs::remove_all(out);
    Export_Frame_Set_Services(services_before);
    Install_Offscreen_Renderer(nullptr);
    File_Names.Step_Flag.Resize(0);
    File_Names.Step_Select = 0;
    if (!ok) state.SkipWithError("the export answered false");
    if (quiet.Boxes != boxes) state.SkipWithError("a message box was shown");
    const auto anchor = E2E_Export_Anchor().find(static_cast<int>(state.range(0)));
    const double read_s = anchor != E2E_Export_Anchor().end() && anchor->second > 0
                              ? static_cast<double>(r->Bytes) / anchor->second
                              : 0;
    const double per_export = seconds / static_cast<double>(state.iterations());
    state.counters["of_read"] = read_s > 0 ? per_export / read_s : 0;
    state.counters["read_ms"] = 1e3 * read_s;
    state.counters["out_MB"] = static_cast<double>(written) / 1e6;
    state.counters["files"] = static_cast<double>(files);
    state.counters["result_MB"] = static_cast<double>(r->Bytes) / 1e6;
    PST_Reset(PST);
    MDI_Init(MDI);
}

// Writes the result window's pictures (see the head of the file) into `folder`; the exit status.
int E2E_Write_Result_Pictures(const fs::path& folder) {
    const E2E_Result* r = E2E_Export_Result(10000);
    if (!r || !Post_Frame_Gl_Current()) {
        std::fprintf(stderr, "no result or no GLX surface (run under xvfb-run)\n");
        return 1;
    }
    E2E_Hooks();
    E2E_Post_State(r->Path);
    Open_QUELM3D_Q3DSRF(r->Path);
    if (PST.Step.nStep != E2E_Export_Steps) {
        std::fprintf(stderr, "%s could not be opened\n", r->Path.c_str());
        return 1;
    }
    E2E_Show_Effective_Strain();
    PST.Step.Current = 50;
    Pst_Step_Changed(0);
    File_Names.Show_Title = 1; // the heading and the legend's numbers, as a picture export shows them
    File_Names.Show_Legend = 1;
    const int sizes[3][2] = {{640, 480}, {1920, 1080}, {3840, 2160}};
    for (const auto& size : sizes) {
        View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
        View_Zoom(1, 2);
        View_Update_Face_Facing(1);
        GL_Offscreen_Renderer& renderer = E2E_Renderer();
        Picture_Buffer picture;
        bool drawn = renderer.Open(1, 24, size[0], size[1]) >= 1;
        if (drawn) {
            renderer.Fit(OFFSCREEN_FIT_SCENE);
            drawn = renderer.Render(OFFSCREEN_WINDOW, picture) == OFFSCREEN_DONE;
            renderer.Close();
        }
        if (!Bench_Write_Picture_PPM(folder, "result", size[0], size[1], drawn ? &picture : nullptr))
            return 1;
    }
    PST_Reset(PST);
    MDI_Init(MDI);
    return 0;
}

void E2E_Register() {
    for (std::int64_t n : {10000, 100000, 1000000}) {
        benchmark::RegisterBenchmark("BM_First_Contour", BM_First_Contour)
            ->Arg(n)
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Solver_Step_1", BM_Solver_Step_1)
            ->Arg(n)
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Step_1_Plain_Read", BM_Step_1_Plain_Read)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond);
    }
    // Size by size, the plain read first, so that every export stands beside the read of its result.
    for (std::int64_t n : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark("BM_Result_Plain_Read", BM_Result_Plain_Read)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond);
        for (std::size_t f = 0; f < E2E_Formats().size(); ++f)
            benchmark::RegisterBenchmark("BM_Export_All_Steps", BM_Export_All_Steps)
                ->Args({n, static_cast<std::int64_t>(f)})
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    Prepare_Drawing_Process();
    if (argc == 3 && std::strcmp(argv[1], "--write-ppm") == 0) return E2E_Write_Result_Pictures(argv[2]);
    E2E_Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
