// Reads of a 2-D result against a plain sequential read of the same file in the same run (the
// page-cache bandwidth of this machine). The results are written by the test writer at about 10^4,
// 10^5 and 10^6 quadrilaterals (square plates, 100^2, 316^2 and 1000^2), five steps, each with node
// coordinates, element connectivity, loop and fixed-DOF codes, the strain-rate and stress tensors,
// effective strain and temperature, and three dies whose outlines sample to about 2,000 points each
// (six half-circle bumps of 360 steps closed by three lines).
//   Plain_Read: pread of the whole file, 1 MiB at a time (the anchor, bytes_per_second).
//   Step_Directory: the look-up of step 3 alone (key record, directory, record table, every fixed
//     block).
//   Section_Reads: what a full read of step 3 with its effective stress reads through the record
//     layer: the look-up, coordinates, connectivity, loop codes, fixed-DOF codes, the die real and
//     integer tables and the stress tensor, each section in one read.
//   Step_Read: the full read of step 3 with its effective stress through the step read driver (field
//     code -61): the workpiece body with its loops and edges, the three dies sampled and ear-cut, the
//     stage registration and the field.
//   Play_Step: the next step with its effective stress (-61), steps 1 .. 5 round.
//   Mirror_Play_Step: Play_Step with the mirror display on, the workpiece and the dies revolved into
//     72 sectors (a full revolution), the values of the copies filled in as the program does, at
//     10^3, 10^4 and 10^5 quadrilaterals; copy_ms is a plain copy of as many bytes as the swept
//     bodies' lists hold, timed in the same run (the anchor).
//   Mirror_First_Step: the first such step after the result is opened (step 3), when every list of
//     the swept bodies grows (the open itself is not timed).
//   Mirror_First_Step_Frame, Mirror_Play_Step_Frame: those two steps with the frame the user waits
//     for, 72 copies of every quadrilateral drawn in a post-processing window of 1280 x 1024 (facing
//     flags and the window's whole repaint, glFinish included; the window's fit after the open is
//     not timed), under a display as First_Frame; read_ms and frame_ms split the time, cold_ms is
//     the run's first iteration (in the process's first run nothing is reused yet). The frame draws
//     the swept solid's surface (caps and side wall; quads counts them) with the dies' copies. A
//     later play step reuses storage: the swept bodies' lists keep their room from the step before
//     (no list grows, no page is mapped afresh), and so do the frame list's vertex arrays (kept by
//     the drawing thread from frame to frame). The first step after an open grows the bodies' lists
//     anew but, as in the program, draws into the frame arrays an earlier frame left.
//   First_Frame: the first frame of the step just read (full read, effective stress) in a
//     post-processing window of 1280 x 1024 (facing flags and the window's whole repaint, glFinish
//     included; the read and the fit are not timed); with Step_Read it gives the time the step takes
//     to stand drawn. It needs a display: run under
//       LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_q2dsrf_read
// Counters: data_MB the blocks and sections the case reads, of_anchor their rate as a fraction of the
// plain read's, file_MB the file; nodes, values and dies what the post record holds after the read.
#include "plain_read.h"
#include "q2d_bench_plate.h"

#include "model/records/post_record.h"
#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_mirror_values.h"
#include "post/q2dsrf_records.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#ifdef QUELM_BENCH_POST_FRAME
#include "post_frame.h" // last: see there
#endif
#include <vector>

namespace {

void Q2D_Bench_Counters(benchmark::State& state, const Q2D_Bench_Result& r, std::int64_t bytes,
                        double seconds) {
    const double rate =
        seconds > 0 ? static_cast<double>(bytes) * static_cast<double>(state.iterations()) / seconds : 0;
    const auto anchor = Q2D_Bench_Store().Anchor.find(static_cast<int>(state.range(0)));
    state.counters["data_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["of_anchor"] =
        anchor != Q2D_Bench_Store().Anchor.end() && anchor->second > 0 ? rate / anchor->second : 0;
    state.counters["file_MB"] = static_cast<double>(r.Bytes) / 1e6;
    state.SetBytesProcessed(bytes * static_cast<std::int64_t>(state.iterations()));
    const bool body = PST.nWPCS >= 1;
    state.counters["nodes"] = body ? PST.WPCS(PST.nWPCS).V3.nXYZ : 0;
    state.counters["values"] = body ? PST.WPCS(PST.nWPCS).R1.nVal : 0;
    state.counters["dies"] = PST.nUDIE + PST.nLDIE;
}

void BM_Plain_Read(benchmark::State& state) {
    const auto* r = Q2D_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    const double rate = Plain_Read_Bench(state, r->Path, r->Bytes);
    if (rate > 0) Q2D_Bench_Store().Anchor[static_cast<int>(state.range(0))] = rate;
}

// The blocks of the step look-up: key record, directory, record table and the fixed blocks.
constexpr std::int64_t Q2D_Bench_Lookup_Bytes =
    4 * (20 + 1521 + 1000 + 40 + 30 + 10 + 20 + 20 + 10 + 104 + 1 + 10 + 30 + 41);

bool Q2D_Bench_Open(const Q2D_Bench_Result& r, Q2DSRF_Unit& unit) {
    int error = 0;
    std::int32_t status = -1;
    if (Q2DSRF_Open(r.Path, unit, error) != 1) return false;
    Q2DSRF_Check_Capacity(unit, status);
    return status == 0;
}

void BM_Step_Directory(benchmark::State& state) {
    const auto* r = Q2D_Bench_File(state.range(0));
    Q2DSRF_Unit unit;
    if (!r || !Q2D_Bench_Open(*r, unit)) {
        state.SkipWithError("the result could not be written or opened");
        return;
    }
    double seconds = 0;
    std::int32_t answer = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::int32_t a = 0;
        Q2DSRF_Read_Step_Directory(unit, 3, a);
        answer = std::min(answer, a);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (answer != 1) state.SkipWithError("the step could not be looked up");
    Q2D_Bench_Counters(state, *r, Q2D_Bench_Lookup_Bytes, seconds);
}

void BM_Section_Reads(benchmark::State& state) {
    const auto* r = Q2D_Bench_File(state.range(0));
    Q2DSRF_Unit unit;
    if (!r || !Q2D_Bench_Open(*r, unit)) {
        state.SkipWithError("the result could not be written or opened");
        return;
    }
    using F = Q2DSRF_Family;
    // A buffer per section, kept from one read to the next as the readers keep their work arrays.
    std::vector<double> xy, die_table, stress;
    std::vector<std::int32_t> quads, loops, fixed, die_rows;
    std::int64_t bytes = 0;
    double seconds = 0;
    bool whole = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::int32_t answer = 0;
        Q2DSRF_Read_Step_Directory(unit, 3, answer);
        const Q2DSRF_Step_Header& h = unit.Head;
        const std::int64_t n = h.NUMNP, e = h.NUMEL;
        const std::int64_t die_reals = h.R[2] - h.R[1], die_words = h.I[2] - h.I[1];
        whole = whole && answer == 1;
        whole = whole && Q2DSRF_Read_Reals(unit, F::N, 1, 2 * n, "", xy) == Result_Section::Read;
        whole = whole && Q2DSRF_Read_Words_At(unit, 503, 4 * e, quads) == Result_Section::Read;
        whole = whole && Q2DSRF_Read_Words(unit, F::C, 2, n, "", loops) == Result_Section::Read;
        whole = whole && Q2DSRF_Read_Words(unit, F::C, 1, 2 * n, "", fixed) == Result_Section::Read;
        whole = whole && Q2DSRF_Read_Reals_At(unit, 301, die_reals, die_table) == Result_Section::Read;
        whole = whole && Q2DSRF_Read_Words_At(unit, 601, die_words, die_rows) == Result_Section::Read;
        whole = whole && Q2DSRF_Read_Reals(unit, F::N, 17, 5 * n, "", stress) == Result_Section::Read;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes = Q2D_Bench_Lookup_Bytes + n * (16 + 4 + 8 + 40) + e * 16 + die_reals * 8 + die_words * 4;
    }
    if (!whole) state.SkipWithError("a section could not be read");
    Q2D_Bench_Counters(state, *r, bytes, seconds);
}

// The bytes of the sections a full read of a step with its effective stress takes.
std::int64_t Q2D_Bench_Step_Bytes(const Q2D_Bench_Result& r) {
    return Q2D_Bench_Lookup_Bytes + r.Nodes * (16 + 4 + 8 + 40) + r.Elements * 16;
}

// Reads step `step` as the post view does after a change of step or variable.
void Q2D_Bench_Read(std::int32_t step, std::int32_t variable) {
    PST.Variable_Previous = PST.Variable;
    PST.Step.Current = step;
    PST.Variable = Model_Word(static_cast<std::int16_t>(variable), 0);
    Open_QUELM2D_Q2DSRF(PST.File.View());
}

enum class Q2D_Bench_Case { Step_Read, Play_Step, Mirror_Play_Step, Mirror_First_Step };

template <class L> std::int64_t Q2D_Bench_List_Bytes(const L& list) {
    return static_cast<std::int64_t>(list.Count()) * static_cast<std::int64_t>(sizeof(*list.Data()));
}

// The bytes the lists of the shown bodies hold.
std::int64_t Q2D_Bench_Body_Bytes() {
    std::int64_t bytes = 0;
    auto add = [&](Model_Array& bodies, std::int32_t count) {
        for (std::int32_t i = 1; i <= std::min(count, bodies.Count()); ++i) {
            const Model& b = bodies(i);
            bytes += Q2D_Bench_List_Bytes(b.V3.XYZ) + Q2D_Bench_List_Bytes(b.V3.Type) +
                     Q2D_Bench_List_Bytes(b.E2.Edge) + Q2D_Bench_List_Bytes(b.E2.Face) +
                     Q2D_Bench_List_Bytes(b.E2.Type) + Q2D_Bench_List_Bytes(b.T3.Face) +
                     Q2D_Bench_List_Bytes(b.T3.Edge) + Q2D_Bench_List_Bytes(b.T3.Norm) +
                     Q2D_Bench_List_Bytes(b.Q4.Face) + Q2D_Bench_List_Bytes(b.Q4.Edge) +
                     Q2D_Bench_List_Bytes(b.Q4.Norm) + Q2D_Bench_List_Bytes(b.H8.Poly) +
                     Q2D_Bench_List_Bytes(b.R1.Val1) + Q2D_Bench_List_Bytes(b.R1.Val2);
        }
    };
    add(PST.WPCS, PST.nWPCS);
    add(PST.UDIE, PST.nUDIE);
    add(PST.LDIE, PST.nLDIE);
    return bytes;
}

// Milliseconds of a plain copy of `bytes`, the best of five.
double Q2D_Bench_Copy_Ms(std::int64_t bytes) {
    std::vector<char> from(static_cast<std::size_t>(bytes), 1), to(static_cast<std::size_t>(bytes));
    double best = 1e30;
    for (int k = 0; k < 5; ++k) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
        best = std::min(
            best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    benchmark::DoNotOptimize(to.data());
    return best;
}

// Opens the result as the program opens it: a fresh post record, the directory loaded (field code 0).
void Q2D_Bench_Open_Result(const Q2D_Bench_Result& r) {
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    PST.File.Set(r.Path);
    PST.File_Loaded = 1;
    PST.Kind = Model_Word(2, 1);
    PST.Variable = 0;
    Open_QUELM2D_Q2DSRF(r.Path);
}

// The mirror display on: the workpiece and the dies revolved into 72 sectors.
void Q2D_Bench_Mirror_On() {
    PST.Mirror.On = Model_Word(1, 0);
    PST.Mirror.WPCS = PST.Mirror.UDIE = PST.Mirror.LDIE = Model_Word(0, 72);
}

// The result opened afresh with the mirror display on.
void Q2D_Bench_Open_Mirrored(const Q2D_Bench_Result& r) {
    Q2D_Bench_Open_Result(r);
    Q2D_Bench_Mirror_On();
}

void Q2D_Bench_Driver(benchmark::State& state, Q2D_Bench_Case which) {
    const auto* r = Q2D_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    const bool first = which == Q2D_Bench_Case::Mirror_First_Step;
    const bool mirror = first || which == Q2D_Bench_Case::Mirror_Play_Step;
    // The values of the mirror copies as the program installs them.
    Q2DSRF_Later_Readers later;
    if (mirror) later.Contact_Flags = Q2DSRF_Mirror_Value_Passes;
    const Q2DSRF_Later_Readers before = Q2DSRF_Set_Later_Readers(later);
    Q2D_Bench_Open_Result(*r);
    if (mirror) Q2D_Bench_Mirror_On();
    double seconds = 0;
    std::int32_t step = 0;
    for (auto _ : state) {
        if (first) {
            // A result just opened: every list of the swept bodies grows in this step.
            state.PauseTiming();
            Q2D_Bench_Open_Mirrored(*r);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        step = which == Q2D_Bench_Case::Play_Step || which == Q2D_Bench_Case::Mirror_Play_Step
                   ? step % Q2D_Bench_Steps + 1
                   : 3;
        Q2D_Bench_Read(step, -61);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Q2DSRF_Set_Later_Readers(before);
    if (PST.nWPCS < 1) state.SkipWithError("the step was not read");
    Q2D_Bench_Counters(state, *r, Q2D_Bench_Step_Bytes(*r), seconds);
    if (mirror) {
        const std::int64_t out = Q2D_Bench_Body_Bytes();
        state.counters["out_MB"] = static_cast<double>(out) / 1e6;
        state.counters["copy_ms"] = Q2D_Bench_Copy_Ms(out);
    }
    PST_Reset(PST);
}

void BM_Step_Read(benchmark::State& state) { Q2D_Bench_Driver(state, Q2D_Bench_Case::Step_Read); }
void BM_Play_Step(benchmark::State& state) { Q2D_Bench_Driver(state, Q2D_Bench_Case::Play_Step); }
void BM_Mirror_Play_Step(benchmark::State& state) {
    Q2D_Bench_Driver(state, Q2D_Bench_Case::Mirror_Play_Step);
}
void BM_Mirror_First_Step(benchmark::State& state) {
    Q2D_Bench_Driver(state, Q2D_Bench_Case::Mirror_First_Step);
}

#ifdef QUELM_BENCH_POST_FRAME
// The post window looking at the bodies read, fitted to them, as after a result is opened.
void Q2D_Bench_Fit_Window() {
    GL_Set_Default_State(1, 0);
    View_Set_Orientation(1, VIEW_XY, 0, 0, 0);
    View_Zoom(1, 2);
}

// The window's whole frame of the step just read.
void Q2D_Bench_Draw_Frame() {
    View_Update_Face_Facing(1);
    View_Render(1);
    glFinish();
}

// The case's result with a GLX surface current for its frames; nullptr, the case skipped with the
// reason, when either is missing.
const Q2D_Bench_Result* Q2D_Bench_Frame_File(benchmark::State& state) {
    const auto* r = Q2D_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return nullptr;
    }
    if (!Post_Frame_Gl_Current()) {
        state.SkipWithError("no GLX surface (run under xvfb-run)");
        return nullptr;
    }
    return r;
}

void Q2D_Bench_Mirror_Frame(benchmark::State& state, bool first) {
    const auto* r = Q2D_Bench_Frame_File(state);
    if (!r) return;
    Q2DSRF_Later_Readers later;
    later.Contact_Flags = Q2DSRF_Mirror_Value_Passes;
    const Q2DSRF_Later_Readers before = Q2DSRF_Set_Later_Readers(later);
    Post_Frame_Window();
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    if (!first) {
        // The step before the play, read and fitted: the play starts from a window standing drawn.
        Q2D_Bench_Open_Mirrored(*r);
        Q2D_Bench_Read(3, -61);
        Q2D_Bench_Fit_Window();
        Q2D_Bench_Draw_Frame();
    }
    double read_ms = 0, frame_ms = 0, cold_ms = -1;
    std::int32_t step = 3;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            Q2D_Bench_Open_Mirrored(*r);
            state.ResumeTiming();
        } else {
            step = step % Q2D_Bench_Steps + 1;
        }
        const auto start = Clock::now();
        Q2D_Bench_Read(step, -61);
        const auto read = Clock::now();
        auto drawn_from = read;
        if (first) {
            state.PauseTiming();
            Q2D_Bench_Fit_Window();
            state.ResumeTiming();
            drawn_from = Clock::now();
        }
        Q2D_Bench_Draw_Frame();
        const auto drawn = Clock::now();
        read_ms += ms(start, read);
        frame_ms += ms(drawn_from, drawn);
        if (cold_ms < 0) cold_ms = ms(start, read) + ms(drawn_from, drawn);
    }
    Q2DSRF_Set_Later_Readers(before);
    if (PST.nWPCS < 1) state.SkipWithError("the step was not read");
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["read_ms"] = read_ms / n;
    state.counters["frame_ms"] = frame_ms / n;
    if (first) state.counters["cold_ms"] = cold_ms;
    std::int64_t faces = 0;
    for (std::int32_t i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) faces += PST.WPCS(i).Q4.nFace;
    state.counters["quads"] = static_cast<double>(faces);
    state.counters["out_MB"] = static_cast<double>(Q2D_Bench_Body_Bytes()) / 1e6;
    MDI_Init(MDI);
    PST_Reset(PST);
}

void BM_Mirror_First_Step_Frame(benchmark::State& state) { Q2D_Bench_Mirror_Frame(state, true); }
void BM_Mirror_Play_Step_Frame(benchmark::State& state) { Q2D_Bench_Mirror_Frame(state, false); }

void BM_First_Frame(benchmark::State& state) {
    const auto* r = Q2D_Bench_Frame_File(state);
    if (!r) return;
    Q2D_Bench_Open_Result(*r);
    Post_Frame_Window();
    for (auto _ : state) {
        state.PauseTiming();
        Q2D_Bench_Read(3, -61);
        Q2D_Bench_Fit_Window();
        state.ResumeTiming();
        Q2D_Bench_Draw_Frame();
    }
    const bool body = PST.nWPCS >= 1;
    state.counters["nodes"] = body ? PST.WPCS(PST.nWPCS).V3.nXYZ : 0;
    state.counters["faces"] = body ? PST.WPCS(PST.nWPCS).Q4.nFace : 0;
    state.counters["dies"] = PST.nUDIE + PST.nLDIE;
    MDI_Init(MDI);
    PST_Reset(PST);
}
#endif

} // namespace

BENCHMARK(BM_Plain_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step_Directory)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Section_Reads)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Play_Step)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirror_Play_Step)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirror_First_Step)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
#ifdef QUELM_BENCH_POST_FRAME
BENCHMARK(BM_First_Frame)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirror_First_Step_Frame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->MinTime(4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirror_Play_Step_Frame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->MinTime(4)
    ->Unit(benchmark::kMillisecond);
#endif
