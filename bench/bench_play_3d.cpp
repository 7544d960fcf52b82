// Playing a 3-D result: one play command after another (forward play with repeat on, without the
// idle timer's pacing), each reading the next step, its legend and the step's display data in
// iso-line mode, beside a plain pread of the same bytes in the same run (the page-cache bandwidth of
// this machine). The results are blocks of about 10^4, 10^5 and 10^6 hexahedra (as many nodes)
// written by the tests' writer, each step with coordinates, connectivity and the effective strain;
// 100 steps at 10^4 and 10^5, 10 steps at 10^6 (a 100-step file of that size would take 7 GB of
// disk) played round ten times, so every size plays 100 steps.
//   Plain_Read: pread of the whole file, 1 MiB at a time (the anchor).
//   Play_100_Steps: 100 forward play commands (Pst_Play_Step 5225, the refresh installed as the
//     program installs it, effective strain shown, iso lines).
// Counters: steps_per_s the play rate, read_MB_per_step the bytes the record layer read per step
// (Result_Records_Bytes_Read), pread_ms_per_step the time a plain pread of those bytes takes at the
// anchor's rate, step_ms the time of one step, file_MB the file, iso_segments the iso lines of the
// workpiece in the last step shown.
#include "plain_read.h"
#include "q3dsrf_writer.h"

#include "model/post_view/color_maps.h"
#include "model/post_view/post_services.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "post/post_play.h"
#include "post/post_refresh.h"
#include "post/q3dsrf_driver.h"
#include "post/result_records.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

struct Play_Bench_Result {
    std::string Path;
    std::int64_t Bytes = 0;
    int Steps = 0;
};

struct Play_Bench_Files {
    std::string Folder;
    std::map<int, Play_Bench_Result> By_Size;
    std::map<int, double> Anchor; // bytes per second of the plain read, by size
    Play_Bench_Files() {
        char pattern[] = "/tmp/quelm_bench_play_XXXXXX";
        if (::mkdtemp(pattern)) Folder = pattern;
    }
    ~Play_Bench_Files() {
        if (!Folder.empty()) std::filesystem::remove_all(Folder);
    }
};

Play_Bench_Files& Play_Bench_Store() {
    static Play_Bench_Files files;
    return files;
}

const Play_Bench_Result* Play_Bench_File(std::int64_t hexahedra) {
    auto& store = Play_Bench_Store();
    const auto found = store.By_Size.find(static_cast<int>(hexahedra));
    if (found != store.By_Size.end()) return &found->second;
    if (store.Folder.empty()) return nullptr;
    const int n = hexahedra <= 10000 ? 22 : hexahedra <= 100000 ? 46 : 100;
    Play_Bench_Result result;
    result.Steps = hexahedra <= 100000 ? 100 : 10;
    Q3D_Test_File head;
    head.Version = 20;
    for (int p = 0; p < 60; p += 2) head.Range_Table[p + 1] = 1.0;
    result.Path = store.Folder + "/play" + std::to_string(hexahedra) + ".q3dsrf";
    Q3D_Test_Writer writer;
    if (!writer.Open(result.Path, head)) return nullptr;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(n, n, n, 1.0);
    const auto nodes = static_cast<std::size_t>(mesh.NUMNP);
    for (int s = 1; s <= result.Steps; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.01 * s);
        for (std::size_t i = 2; i < step.N[1].size(); i += 3) step.N[1][i] *= 1.0 - 0.002 * s;
        // The effective strain grows along x, so every level crosses the block.
        step.N[18].resize(nodes);
        for (std::size_t p = 0; p < nodes; ++p) step.N[18][p] = 0.01 * s * step.N[1][3 * p];
        if (!writer.Append_Step(step)) return nullptr;
    }
    if (!writer.Write_Directory() || !writer.Close()) return nullptr;
    result.Bytes = static_cast<std::int64_t>(std::filesystem::file_size(result.Path));
    return &(store.By_Size[static_cast<int>(hexahedra)] = result);
}

void BM_Plain_Read(benchmark::State& state) {
    const auto* r = Play_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    const double rate = Plain_Read_Bench(state, r->Path, r->Bytes);
    if (rate > 0) Play_Bench_Store().Anchor[static_cast<int>(state.range(0))] = rate;
}

void BM_Play_100_Steps(benchmark::State& state) {
    const auto* r = Play_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    // The result opened as the program opens one; the refresh installed as the program does.
    PST_Reset(PST);
    Color_Set_Defaults(0); // the legends' stops and level counts, as at program start
    PRJ.Info.Type = 3;
    PST.Kind = 3;
    PST.File.Set(r->Path);
    Open_QUELM3D_Q3DSRF(r->Path);
    if (PST.Step.nStep < 2) {
        state.SkipWithError("the result could not be opened");
        return;
    }
    Post_Service_Hooks hooks;
    hooks.Update = [](char mode) { Pst_Refresh(std::string_view(&mode, 1)); };
    const Post_Service_Hooks saved = Set_Post_Service_Hooks(std::move(hooks));
    PST.Variable = 40;
    PST.Contour_Display = 2; // iso lines
    PST.Step.Current = 1;
    PST.Play.State = 0x10004; // forward play, repeat on
    constexpr int plays = 100;
    std::int64_t bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        const std::int64_t before = Result_Records_Bytes_Read();
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < plays; ++k) {
            std::int32_t handled = 0;
            Pst_Play_Step(5225, handled);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes += Result_Records_Bytes_Read() - before;
    }
    const double steps = static_cast<double>(plays) * static_cast<double>(state.iterations());
    const double per_step = steps > 0 ? static_cast<double>(bytes) / steps : 0;
    const auto anchor = Play_Bench_Store().Anchor.find(static_cast<int>(state.range(0)));
    const double rate = anchor != Play_Bench_Store().Anchor.end() ? anchor->second : 0;
    state.counters["steps_per_s"] = seconds > 0 ? steps / seconds : 0;
    state.counters["step_ms"] = steps > 0 ? 1e3 * seconds / steps : 0;
    state.counters["read_MB_per_step"] = per_step / 1e6;
    state.counters["pread_ms_per_step"] = rate > 0 ? 1e3 * per_step / rate : 0;
    state.counters["file_MB"] = static_cast<double>(r->Bytes) / 1e6;
    state.counters["file_steps"] = r->Steps;
    state.counters["values"] = PST.nWPCS >= 1 ? PST.WPCS(1).R1.nVal : 0;
    // The iso lines of the last step shown: the preparations ran.
    state.counters["iso_segments"] = ISO.nWPCS >= 1 ? ISO.WPCS(1).Segment.nSegment : 0;
    Set_Post_Service_Hooks(saved);
    PST_Reset(PST);
}

} // namespace

// The plain reads first: each size's anchor is measured before the play uses it.
BENCHMARK(BM_Plain_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Play_100_Steps)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
