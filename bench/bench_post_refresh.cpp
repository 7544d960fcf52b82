// The post display refresh on 2-D results, beside a plain read of the same file in the same run (the
// page-cache bandwidth of this machine). The results are the plates of q2d_bench_plate.h at about
// 10^4, 10^5 and 10^6 quadrilaterals, each with a flow net of about as many edges. Nothing is drawn:
// no post-processing window is open, so the refresh ends after the display data.
//   Plain_Read: pread of the whole file, 1 MiB at a time (the anchor, bytes_per_second).
//   Refresh_Read: a step change refreshed with "R", as the pane's step list does: the step read
//     whole with its effective stress (field code -61: the workpiece with its loops and edges, the
//     dies sampled and ear-cut, the field), then status text, legend range, display data and
//     sections; steps 1 .. 5 round.
//   Refresh_Read_Flow: the same with the flow lines shown (code -10): the positions of the flow net
//     read and its over-stretched edges clipped at the workpiece outline.
//   Refresh_Update: the refresh with "U" of the step just read (a post dialog confirmed, the file
//     grown): nothing is read.
// Counters: read_MB the bytes the record layer read per refresh and layer_of_anchor their rate over
// the time of the layer's own reads as a fraction of the plain read's (both counted by the layer),
// read_ms that time per refresh, pread_ms the plain read's time for the whole file, file_MB the file.
#include "plain_read.h"
#include "q2d_bench_plate.h"

#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "post/post_refresh.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_flow_lines.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_records.h"
#include "post/result_records.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_Plain_Read(benchmark::State& state) {
    const auto* r = Q2D_Bench_File(state.range(0), true);
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    const double rate = Plain_Read_Bench(state, r->Path, r->Bytes);
    if (rate > 0) Q2D_Bench_Store().Anchor[static_cast<int>(state.range(0))] = rate;
}

// Opens the result as the program opens one: a fresh post record, the newest step read.
const Q2D_Bench_Result* Refresh_Bench_Open(benchmark::State& state) {
    const auto* r = Q2D_Bench_File(state.range(0), true);
    if (!r) {
        state.SkipWithError("the result could not be written");
        return nullptr;
    }
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    // The flow lines as the program installs them.
    Q2DSRF_Later_Readers later;
    later.Flow_Lines = Q2DSRF_Flow_Lines_Of_Step;
    Q2DSRF_Set_Later_Readers(later);
    PRJ.Info.Type = 2;
    PST.File.Set(r->Path);
    if (!Q2DSRF_Open_Result(r->Path) || PST.Step.nStep != Q2D_Bench_Steps) {
        state.SkipWithError("the result could not be opened");
        return nullptr;
    }
    return r;
}

void Refresh_Bench_Counters(benchmark::State& state, const Q2D_Bench_Result& r, std::int64_t bytes,
                            double seconds) {
    // `seconds`: the layer's own read time over the iterations.
    const double iterations = static_cast<double>(state.iterations());
    const double per = iterations > 0 ? static_cast<double>(bytes) / iterations : 0;
    const auto anchor = Q2D_Bench_Store().Anchor.find(static_cast<int>(state.range(0)));
    const double rate = anchor != Q2D_Bench_Store().Anchor.end() ? anchor->second : 0;
    state.counters["read_MB"] = per / 1e6;
    state.counters["layer_of_anchor"] = seconds > 0 && rate > 0 ? per * iterations / seconds / rate : 0;
    state.counters["read_ms"] = iterations > 0 ? 1e3 * seconds / iterations : 0;
    state.counters["pread_ms"] = rate > 0 ? 1e3 * static_cast<double>(r.Bytes) / rate : 0;
    state.counters["file_MB"] = static_cast<double>(r.Bytes) / 1e6;
    state.counters["nodes"] = PST.nWPCS >= 1 ? PST.WPCS(PST.nWPCS).V3.nXYZ : 0;
    state.counters["flow_points"] = PST.Flow2D.Setting[FLOW2D_POINT_COUNT];
}

void Refresh_Bench_Read(benchmark::State& state, std::int16_t code) {
    const auto* r = Refresh_Bench_Open(state);
    if (!r) return;
    std::int64_t bytes = 0;
    double seconds = 0;
    std::int32_t step = 0;
    for (auto _ : state) {
        step = step % Q2D_Bench_Steps + 1;
        PST.Step.Current = step;
        PST.Variable_Previous = PST.Variable;
        PST.Variable = Model_Word(code, 0);
        const std::int64_t before = Result_Records_Bytes_Read();
        const double started = Result_Records_Read_Seconds();
        Pst_Refresh("R");
        seconds += Result_Records_Read_Seconds() - started;
        bytes += Result_Records_Bytes_Read() - before;
    }
    if (PST.nWPCS < 1) state.SkipWithError("the step was not read");
    Refresh_Bench_Counters(state, *r, bytes, seconds);
    PST_Reset(PST);
}

void BM_Refresh_Read(benchmark::State& state) { Refresh_Bench_Read(state, -61); }

void BM_Refresh_Read_Flow(benchmark::State& state) { Refresh_Bench_Read(state, -10); }

void BM_Refresh_Update(benchmark::State& state) {
    const auto* r = Refresh_Bench_Open(state);
    if (!r) return;
    PST.Step.Current = 3;
    PST.Variable = Model_Word(-61, 0);
    Pst_Refresh("R");
    PST.Variable = Model_Word(61, 0);
    std::int64_t bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        const std::int64_t before = Result_Records_Bytes_Read();
        const double started = Result_Records_Read_Seconds();
        Pst_Refresh("U");
        seconds += Result_Records_Read_Seconds() - started;
        bytes += Result_Records_Bytes_Read() - before;
    }
    Refresh_Bench_Counters(state, *r, bytes, seconds);
    PST_Reset(PST);
}

} // namespace

BENCHMARK(BM_Plain_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refresh_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refresh_Read_Flow)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refresh_Update)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
