// Model files into the workspace of the running program, timed from the call of the import to the
// first frame of the new body's window: the import of a binary STL file of the die-like part of
// bench_stl_read (a block with a hole, faces on the coordinate planes) at 10^6 triangles, with the
// reading, the conversion into a workspace body, the row, the window and its first frame; the same for
// a Bulk Data deck of about 10^5 tetrahedra (a block of cubes, six tetrahedra each). The unit
// conversion of a whole workspace is measured by bench_workspace_units.
//
// Commands (each prints one line; run under a display, for instance
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_workspace_import ...):
//   bench_workspace_import --import FILE   imports FILE (STL or Bulk Data) into the workspace of a frame
//                                          window and prints the time up to the first frame, with the
//                                          time of the import call alone and the peak resident memory
//                                          of the process up to the first frame
//   bench_workspace_import --deck N        writes /tmp/quelm_bench_tetra_<N>.bdf, a deck of about N
//                                          tetrahedra, and prints its path
// bench/compare_admesh.sh --workspace runs the STL case beside admesh -e -d (best of three each).
#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/program.h"
#include "app/program_wiring.h"
#include "files/bdf_file.h"
#include "files/stl_file.h"
#include "files/workspace_import.h"
#include "mesh/bdf_record.h"
#include "mesh/bdf_to_model.h"
#include "mesh/bdf_topology.h"
#include "mesh/stl_record.h"
#include "mesh/stl_to_model.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/memory_status.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QOpenGLWidget>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Hooks that answer every box with No (one model per solid) and show nothing.
class Quiet_Hooks : public Platform_Hooks {
public:
    int Message_Box(const std::string& text, const std::string&, unsigned) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
        return IDNO;
    }
    void Progress(int, const std::string&) override {}
    void Status_Text(const std::string&) override {}
    void Wait_Cursor(bool) override {}
    void Beep() override {}
    void Keep_Alive() override {}
};

bool Is_STL(const char* path) {
    const std::size_t n = std::strlen(path);
    return n >= 4 && (std::strcmp(path + n - 4, ".stl") == 0 || std::strcmp(path + n - 4, ".STL") == 0);
}

int Import(const char* path) {
    static Quiet_Hooks hooks;
    Install_Hooks(&hooks);
    Keep_Frame_Blocks_In_Heap();
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + "/quelm_bench_runtime";
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "no display (run under xvfb-run)\n");
        return 2;
    }
    Program_Prepare_Graphics();
    static int argc = 1;
    static char name[] = "bench_workspace_import";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Init_Modules(1);
    MDI_Init(MDI);
    for (Window_Record& r : Window) r = Window_Record{};
    Window[WINDOW_FRAME].X = WINDOW_DEFAULT_PLACEMENT;
    PRJ.Info.Type = WSP.Info.Type = 3;
    auto frame = std::make_unique<Frame_Window>();
    frame->resize(1280, 1000);
    frame->show();
    Program_Window_Wiring_Install();
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    const Clock::time_point start = Clock::now();
    const bool imported = Import_Model_File(path);
    const Clock::time_point returned = Clock::now();
    if (!imported || MDI.nMDI < 1 || Document_Window_Of(MDI.nMDI) == nullptr) {
        std::fprintf(stderr, "nothing imported\n");
        return 1;
    }
    QOpenGLWidget* view = Document_Window_Of(MDI.nMDI)->View();
    QEventLoop loop;
    bool shown = false;
    QObject::connect(view, &QOpenGLWidget::frameSwapped, &loop, [&] {
        shown = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(60000);
    loop.exec();
    const Clock::time_point drawn = Clock::now();
    // The peak resident memory of the process up to its first frame (before the reading alone below).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // The file's reading alone afterwards (in a heap the import has warmed): the share of the reader.
    const Clock::time_point read_start = Clock::now();
    const bool read = Is_STL(path) ? Open_STL_File(path, "R") : Open_BDF_File(path, "R");
    const double read_ms = Ms(read_start, Clock::now());
    if (!read) return 1;
    // The conversion of what was read into a workspace body, alone.
    const Clock::time_point convert_start = Clock::now();
    {
        Model body;
        Model_Reset(body);
        if (Is_STL(path)) {
            if (STL.nModel >= 1) STL_To_Model(STL.Model(1), body, 1);
        } else {
            BDF_Topology();
            BDF_To_Model(BDF, body, 1);
        }
    }
    const double convert_ms = Ms(convert_start, Clock::now());
    const Model& m = WSP_Model(WSP.nModel);
    std::printf("%s: reading alone (after) %.0f ms, conversion alone %.0f ms; %d models, last %d vertices %d "
                "triangles %d tetrahedra; import "
                "%.0f ms, first frame %s at %.0f ms, peak %.1f MiB at the first frame\n",
                path, read_ms, convert_ms, WSP.nModel, m.V3.nXYZ, m.T3.nFace, m.T4.nPoly, Ms(start, returned),
                shown ? "drawn" : "NOT drawn", Ms(start, drawn), peak_mib);
    return shown ? 0 : 1;
}

// A block of n x n x n unit cubes, each cut into six tetrahedra along its main diagonal (the cut of
// neighbouring cubes matches).
std::string Write_Deck(long tetrahedra) {
    const int n = std::max(1, static_cast<int>(std::lround(std::cbrt(tetrahedra / 6.0))));
    const std::string path = "/tmp/quelm_bench_tetra_" + std::to_string(tetrahedra) + ".bdf";
    std::ofstream out(path, std::ios::binary);
    out << "BEGIN BULK\n";
    const auto id = [n](int i, int j, int k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
    char line[160];
    for (int k = 0; k <= n; ++k)
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                std::snprintf(line, sizeof line, "GRID,%d,,%d.,%d.,%d.\n", id(i, j, k), i, j, k);
                out << line;
            }
    const int order[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    long e = 0;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                for (const auto& o : order) {
                    int c[3] = {i, j, k};
                    int g[4];
                    g[0] = id(c[0], c[1], c[2]);
                    for (int s = 0; s < 3; ++s) {
                        ++c[o[s]];
                        g[s + 1] = id(c[0], c[1], c[2]);
                    }
                    std::snprintf(line, sizeof line, "CTETRA,%ld,1,%d,%d,%d,%d\n", ++e, g[0], g[1], g[2],
                                  g[3]);
                    out << line;
                }
    out << "ENDDATA\n";
    return path;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0) return Import(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--deck") == 0) {
        std::printf("%s\n", Write_Deck(std::atol(argv[2])).c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: bench_workspace_import --import FILE | --deck N\n");
    return 2;
}
