// The Run command end to end, as a user meets it in the running frame. Run under a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_run_command
//
// Run_To_First_Contour: the upset project of the end-to-end run (a billet between two plates, built
// through the program's commands and checked, none of it timed), then Run pressed in the data-check
// window: the project saved with its batch files, the launcher beside the program started (it runs
// the fake 3-D solver writing one step of a block of about 10^4, 10^5 or 10^6 hexahedra), the job
// pane shown. From then on the program's own event loop runs with its idle timer: the job monitor
// polls the status file and the result watch probes the result at its own pace. The user opens
// View, Post Processing once the result file has its head, waits for step 1, chooses the effective
// strain (contour bands), and the post-processing window's frame is drawn and read back
// (grabFramebuffer). Counters: check_ms the data check before Run (not timed), run_ms the Run command
// itself, result_ms until the result's head was there, step_ms until the program had read step 1,
// read_ms the plain read of the result's bytes from the page cache once step 1 was shown (best of
// five, same run), of_read the whole time over it, colours the distinct colours of the frame's
// coloured pixels (the billet's bands and the legend); the label is the post window's size.
#include "tests/e2e/forming_3d_project.h"

#include "app/message_loop.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QImage>
#include <QOpenGLWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Run_Bench_Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Edge of the block for a size: 22^3, 46^3 and 100^3 hexahedra.
int Run_Bench_Edge(std::int64_t hexahedra) {
    return hexahedra <= 10000 ? 22 : hexahedra <= 100000 ? 46 : 100;
}

// The best of five plain reads of the first `bytes` of `path`, in milliseconds.
double Run_Bench_Plain_Read_Ms(const std::string& path, std::int64_t bytes) {
    std::vector<char> buffer(1 << 20);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    double best = 1e300;
    std::int64_t sum = 0;
    for (int pass = 0; pass < 5; ++pass) {
        const Clock::time_point start = Clock::now();
        for (off_t at = 0; at < bytes;) {
            const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), at);
            if (got <= 0) break;
            sum += buffer[static_cast<std::size_t>(got - 1)];
            at += got;
        }
        best = std::min(best, Run_Bench_Ms(start, Clock::now()));
    }
    ::close(fd);
    benchmark::DoNotOptimize(sum);
    return best;
}

// What one run measured.
struct Run_Bench_Times {
    double Run = 0, Result = 0, Step = 0, Frame = 0, Check = 0;
    std::int64_t Step_Bytes = 0;
    std::int64_t Colours = 0, Body = 0, Dark = 0, Nodes = 0;
    int Width = 0, Height = 0;
};

// The end-to-end run's project fixture outside a test: set up, built and torn down per run.
class Run_Bench_Project : public forming_3d::Forming_3D_Project {
public:
    void TestBody() override {}

    // Builds the project, saves it and writes the launcher beside the program that runs the fake
    // solver on an n^3 block, one step, no pause. False when any of it failed.
    bool Prepare(int n) {
        before_ = Hook_State_Listener::Installed();
        SetUp();
        if (HasFailure()) return false;
        Build_Project();
        if (HasFailure()) return false;
        chosen_ = {folder_ + "Upset.q3dprj"};
        if (Save_Project(1) != SAVE_SAVED) return false;
        Install_Fake_Solver(0, "--size " + std::to_string(n));
        if (HasFailure()) return false;
        ::setenv("QUELM_EXAMPLE_SOLVER_STEPS", "1", 1);
        return hooks_.Boxes.empty();
    }

    // Check, then Run from the data-check window, followed in the program's event loop up to the
    // first contour frame read back; the solver is then followed to its end. False with `failure`.
    bool Run(Run_Bench_Times& t, std::string& failure) {
        Run_Check_Window* check = Run_Check_Window_Open(frame_.get(), {});
        if (!check) return (failure = "no data-check window", false);
        const Clock::time_point checking = Clock::now();
        check->Command(CHK_ID_CHECK);
        t.Check = Run_Bench_Ms(checking, Clock::now());
        for (std::int32_t i = 1; i <= CHK.nItem; ++i)
            if (CHK.Item(i).Status == CHK_STATUS_ERROR) return (failure = "the data check failed", false);
        const std::string result = folder_ + "Upset.q3dsrf";
        hooks_.Clear();
        Message_Loop_Start(); // the idle timer as in the program
        const Clock::time_point start = Clock::now();
        check->Command(CHK_ID_RUN);
        t.Run = Run_Bench_Ms(start, Clock::now());
        if (JOB.Job.State != JOB_STATE_POLLED) {
            Message_Loop_Stop();
            return (failure = "the run did not start", false);
        }

        // The user's eye on the frame, a glance every 2 ms between the program's own events.
        bool done = false;
        QTimer eye;
        eye.setInterval(2);
        QObject::connect(&eye, &QTimer::timeout, [&] {
            std::error_code ec;
            if (!opened_) {
                const std::uintmax_t bytes = fs::file_size(result, ec);
                if (!ec && bytes > 4096) {
                    t.Result = Run_Bench_Ms(start, Clock::now());
                    Toggle_Tool_Window_Command(3); // View, Post Processing
                    opened_ = true;
                }
                return;
            }
            if (t.Step == 0 && PST.Step.nStep >= 1 && PST.Step.Current >= 1 && PST.nWPCS >= 1) {
                t.Step = Run_Bench_Ms(start, Clock::now());
                t.Step_Bytes = static_cast<std::int64_t>(fs::file_size(result, ec));
                Show_Effective_Strain();
                Document_Window* window = Post_Window();
                if (!window) {
                    failure = "no post-processing window";
                    done = true;
                    return;
                }
                const QImage image = window->View()->grabFramebuffer();
                t.Frame = Run_Bench_Ms(start, Clock::now());
                Count_Body(image, t);
                t.Nodes = PST.WPCS(1).V3.nXYZ;
            }
            if (t.Step > 0 && JOB.Job.RunState == JOB_RUN_SUCCESS) done = true;
        });
        eye.start();
        while (!done && Run_Bench_Ms(start, Clock::now()) < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        eye.stop();
        Message_Loop_Stop();
        if (!failure.empty()) return false;
        if (!done) {
            std::error_code ec;
            failure = "the run was not followed to its end (post pane " +
                      std::string(opened_ ? "open" : "not open") + ", steps " +
                      std::to_string(PST.Step.nStep) + ", shown " + std::to_string(PST.Step.Current) +
                      ", bodies " + std::to_string(PST.nWPCS) + ", job " + std::to_string(JOB.Job.RunState) +
                      ", result " + std::to_string(static_cast<long long>(fs::file_size(result, ec))) +
                      " bytes)";
            return false;
        }
        if (!hooks_.Boxes.empty()) return (failure = "the program said: " + hooks_.Boxes.front().Text, false);
        if (HasFailure()) return (failure = "a Qt warning", false);
        // The billet in bands covers much of the window; the legend alone would not.
        if (t.Body < t.Width * t.Height / 10 || t.Dark * 10 > t.Body || t.Colours < 3)
            return (failure = "no lit contour bands in the frame", false);
        return true;
    }

    std::string Result_Path() const { return folder_ + "Upset.q3dsrf"; }

    void Finish() {
        TearDown();
        for (const Hook_Registration* h : Hook_Registrations())
            if (before_.count(h->Name()) == 0) h->Empty();
    }

private:
    static Document_Window* Post_Window() {
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) return Document_Window_Of(i);
        return nullptr;
    }
    // The coloured pixels of the frame (the background, lines and anything grey left out), their
    // distinct colours and how many of them are dark (a band face that lost its light).
    static void Count_Body(const QImage& picture, Run_Bench_Times& t) {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        t.Width = image.width();
        t.Height = image.height();
        std::set<QRgb> shades;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) continue;
                ++t.Body;
                if (std::max({qRed(c), qGreen(c), qBlue(c)}) <= 0x40) ++t.Dark;
                shades.insert(c);
            }
        t.Colours = static_cast<std::int64_t>(shades.size());
    }

    std::set<std::string> before_;
};

void BM_Run_To_First_Contour(benchmark::State& state) {
    const int n = Run_Bench_Edge(state.range(0));
    Run_Bench_Times last;
    double read = 0;
    for (auto _ : state) {
        Run_Bench_Project project;
        std::string failure;
        Run_Bench_Times t;
        if (!project.Prepare(n)) failure = "the project could not be built";
        if (failure.empty() && project.Run(t, failure)) {
            state.SetIterationTime(t.Frame / 1e3);
            read = Run_Bench_Plain_Read_Ms(project.Result_Path(), t.Step_Bytes);
            last = t;
        }
        project.Finish();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    state.counters["check_ms"] = last.Check;
    state.counters["run_ms"] = last.Run;
    state.counters["result_ms"] = last.Result;
    state.counters["step_ms"] = last.Step;
    state.counters["read_ms"] = read;
    state.counters["of_read"] = read > 0 ? last.Frame / read : 0;
    state.counters["step_MB"] = static_cast<double>(last.Step_Bytes) / 1e6;
    state.counters["nodes"] = static_cast<double>(last.Nodes);
    state.counters["colours"] = static_cast<double>(last.Colours);
    state.SetLabel(std::to_string(last.Width) + "x" + std::to_string(last.Height));
}

} // namespace

int main(int argc, char** argv) {
    for (std::int64_t n : {10000, 100000, 1000000})
        benchmark::RegisterBenchmark("BM_Run_To_First_Contour", BM_Run_To_First_Contour)
            ->Arg(n)
            ->Iterations(1)
            ->Repetitions(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Test_Application();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
