// Reads of a 3-D result through the step read driver against a plain sequential read of the same
// file in the same run (the page-cache bandwidth of this machine). The results are written by the
// test writer at about 10^4, 10^5 and 10^6 hexahedra (as many nodes), five steps, each with
// coordinates, connectivity, node flags and codes, the strain and stress tensors, temperature and
// effective strain; the block is a quarter model with symmetry surfaces on x = 0 and y = 0.
//   Plain_Read: pread of the whole file, 1 MiB at a time (the anchor, bytes_per_second).
//   Step_Read: a full read of step 3 with its effective stress (field code -61).
//   Change_Variable: the section read of a change of variable, effective stress and effective
//     strain by turns (61 -> 21 -> 61 ...).
//   Play_Step: the next step with its effective stress (-61), steps 1 .. 5 round.
//   Mirror_Step_Read: Step_Read with the mirror display on (four copies of the quarter model).
//   First_Frame: the first frame of the step just read in a post-processing window of 1280 x 1024
//     (facing flags and the window's whole repaint, glFinish included; the read and the fit are not
//     timed). It needs a display: run under
//       LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_q3dsrf_read
// Counters: data_MB the sections the case needs, of_anchor their rate as a fraction of the plain
// read's, nodes and values what the workpiece body holds after the read (0 while the readers are
// least forms).
#include "plain_read.h"
#include "q3dsrf_writer.h"

#include "model/records/post_record.h"
#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_file.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#ifdef QUELM_BENCH_POST_FRAME
#include "post_frame.h" // last: see there
#endif

namespace {

constexpr int Q3D_Bench_Steps = 5;

struct Q3D_Bench_Result {
    std::string Path;
    std::int64_t Bytes = 0;
    std::int64_t Nodes = 0, Elements = 0;
};

struct Q3D_Bench_Files {
    std::string Folder;
    std::map<int, Q3D_Bench_Result> By_Size;
    std::map<int, double> Anchor; // bytes per second of the plain read, by size
    Q3D_Bench_Files() {
        char pattern[] = "/tmp/quelm_bench_q3dsrf_XXXXXX";
        if (::mkdtemp(pattern)) Folder = pattern;
    }
    ~Q3D_Bench_Files() {
        if (!Folder.empty()) std::filesystem::remove_all(Folder);
    }
};

Q3D_Bench_Files& Q3D_Bench_Store() {
    static Q3D_Bench_Files files;
    return files;
}

// Edge of the block for a size: 22^3, 46^3 and 100^3 hexahedra.
int Q3D_Bench_Edge(std::int64_t hexahedra) {
    return hexahedra <= 10000 ? 22 : hexahedra <= 100000 ? 46 : 100;
}

// A planar rectangle of two triangles through the corners a, b, c, d (in that order).
Q3D_Test_Surface Q3D_Bench_Plane(std::initializer_list<double> corners) {
    Q3D_Test_Surface s;
    s.Kind = 1;
    s.XYZ = corners;
    s.Tri = {1, 2, 3, 1, 3, 4};
    return s;
}

const Q3D_Bench_Result* Q3D_Bench_File(std::int64_t hexahedra) {
    auto& store = Q3D_Bench_Store();
    const auto found = store.By_Size.find(static_cast<int>(hexahedra));
    if (found != store.By_Size.end()) return &found->second;
    if (store.Folder.empty()) return nullptr;
    const int n = Q3D_Bench_Edge(hexahedra);
    const double L = n;
    Q3D_Test_File head;
    head.Version = 20;
    for (int p = 0; p < 60; p += 2) head.Range_Table[p + 1] = 1.0;
    Q3D_Bench_Result result;
    result.Path = store.Folder + "/block" + std::to_string(hexahedra) + ".q3dsrf";
    Q3D_Test_Writer writer;
    if (!writer.Open(result.Path, head)) return nullptr;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(n, n, n, 1.0);
    const std::vector<Q3D_Test_Surface> planes = {
        Q3D_Bench_Plane({0, -1, -1, 0, L + 1, -1, 0, L + 1, L + 1, 0, -1, L + 1}),
        Q3D_Bench_Plane({-1, 0, -1, -1, 0, L + 1, L + 1, 0, L + 1, L + 1, 0, -1})};
    for (int s = 1; s <= Q3D_Bench_Steps; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.1 * s);
        const auto nodes = static_cast<std::size_t>(mesh.NUMNP);
        for (std::size_t i = 2; i < step.N[1].size(); i += 3) step.N[1][i] *= 1.0 - 0.02 * s;
        for (int k : {16, 17}) {
            auto& tensor = step.N[k];
            tensor.resize(7 * nodes);
            for (std::size_t p = 0; p < nodes; ++p)
                for (std::size_t c = 0; c < 7; ++c)
                    tensor[7 * p + c] = 0.001 * static_cast<double>((p + c) % 997) * s * (k - 15);
        }
        step.N[8].assign(nodes, 20.0 + s);
        step.N[18].assign(nodes, 0.01 * s);
        Q3D_Test_Add_Symmetry_Surfaces(step, planes);
        if (!writer.Append_Step(step)) return nullptr;
    }
    if (!writer.Write_Directory() || !writer.Close()) return nullptr;
    result.Bytes = static_cast<std::int64_t>(std::filesystem::file_size(result.Path));
    result.Nodes = mesh.NUMNP;
    result.Elements = mesh.NUMEL;
    return &(store.By_Size[static_cast<int>(hexahedra)] = result);
}

// The sections a step read with its effective stress takes: coordinates, connectivity, node flags
// and codes, the stress tensor.
std::int64_t Q3D_Bench_Step_Bytes(const Q3D_Bench_Result& r) {
    return r.Nodes * (3 * 8 + 4 + 3 * 4 + 7 * 8) + r.Elements * 8 * 4;
}

// Opens the result as the program does: a fresh post record, step list refreshed (field code 0).
void Q3D_Bench_Open(const Q3D_Bench_Result& r, bool mirror) {
    PST_Reset(PST);
    PST.File.Set(r.Path);
    PST.File_Loaded = 1;
    PST.Mirror.On = mirror ? 1 : 0;
    PST.Mirror.WPCS = mirror ? (4 << 16) : (1 << 16);
    Open_QUELM3D_Q3DSRF(r.Path);
}

void Q3D_Bench_Read(std::int32_t step, std::int32_t variable) {
    PST.Variable_Previous = PST.Variable;
    PST.Step.Current = step;
    PST.Variable = variable;
    Open_QUELM3D_Q3DSRF(PST.File.View());
}

void Q3D_Bench_Counters(benchmark::State& state, const Q3D_Bench_Result& r, std::int64_t bytes,
                        double seconds) {
    const double rate =
        seconds > 0 ? static_cast<double>(bytes) * static_cast<double>(state.iterations()) / seconds : 0;
    const auto anchor = Q3D_Bench_Store().Anchor.find(static_cast<int>(state.range(0)));
    state.counters["data_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["of_anchor"] =
        anchor != Q3D_Bench_Store().Anchor.end() && anchor->second > 0 ? rate / anchor->second : 0;
    state.counters["file_MB"] = static_cast<double>(r.Bytes) / 1e6;
    const bool body = PST.nWPCS >= 1;
    state.counters["nodes"] = body ? PST.WPCS(PST.nWPCS).V3.nXYZ : 0;
    state.counters["values"] = body ? PST.WPCS(PST.nWPCS).R1.nVal : 0;
    state.counters["steps"] = PST.Step.nStep;
    state.SetBytesProcessed(bytes * static_cast<std::int64_t>(state.iterations()));
}

void BM_Plain_Read(benchmark::State& state) {
    const auto* r = Q3D_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    const double rate = Plain_Read_Bench(state, r->Path, r->Bytes);
    if (rate > 0) Q3D_Bench_Store().Anchor[static_cast<int>(state.range(0))] = rate;
}

enum class Q3D_Bench_Case { Step_Read, Change_Variable, Play_Step, Mirror_Step_Read };

void Q3D_Bench_Driver(benchmark::State& state, Q3D_Bench_Case which) {
    const auto* r = Q3D_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    Q3D_Bench_Open(*r, which == Q3D_Bench_Case::Mirror_Step_Read);
    std::int64_t bytes = Q3D_Bench_Step_Bytes(*r);
    if (which == Q3D_Bench_Case::Change_Variable) {
        Q3D_Bench_Read(3, -61); // the bodies, once
        bytes = r->Nodes * 7 * 8;
    }
    double seconds = 0;
    std::int32_t step = 0, variable = 61;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        switch (which) {
        case Q3D_Bench_Case::Step_Read:
        case Q3D_Bench_Case::Mirror_Step_Read:
            Q3D_Bench_Read(3, -61);
            break;
        case Q3D_Bench_Case::Change_Variable:
            variable = variable == 61 ? 21 : 61;
            Q3D_Bench_Read(3, variable);
            break;
        case Q3D_Bench_Case::Play_Step:
            step = step % Q3D_Bench_Steps + 1;
            Q3D_Bench_Read(step, -61);
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Q3D_Bench_Counters(state, *r, bytes, seconds);
    PST_Reset(PST);
}

// The sections a full read of a step with its effective stress reads (coordinates, connectivity,
// node flags and codes, stress), through the record layer alone: what the reading itself costs,
// beside the anchor, without the body built from them.
void BM_Section_Reads(benchmark::State& state) {
    const auto* r = Q3D_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    Q3DSRF_Unit unit;
    int error = 0;
    std::int32_t status = 0;
    if (Q3DSRF_Open(r->Path, unit, error) == 1) {
        Q3DSRF_Check_Capacity(unit, status);
        Q3DSRF_Read_Step_Directory(unit, unit.Dir.Step[4], status);
    }
    if (status != 1) {
        state.SkipWithError("the step could not be loaded");
        return;
    }
    const std::int64_t n = unit.Head.NUMNP, e = unit.Head.NUMEL;
    std::vector<double> reals;
    std::vector<std::int32_t> words;
    double seconds = 0;
    bool whole = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        whole =
            whole && Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 3 * n, "", reals) == Q3DSRF_Section::Read;
        whole =
            whole && Q3DSRF_Read_Words(unit, Q3DSRF_Family::W6, 3, 8 * e, "", words) == Q3DSRF_Section::Read;
        whole = whole && Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 2, n, "", words) == Q3DSRF_Section::Read;
        whole =
            whole && Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 14, 3 * n, "", words) == Q3DSRF_Section::Read;
        whole =
            whole && Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 17, 7 * n, "", reals) == Q3DSRF_Section::Read;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!whole) state.SkipWithError("a section could not be read");
    Q3D_Bench_Counters(state, *r, Q3D_Bench_Step_Bytes(*r), seconds);
}

void BM_Step_Read(benchmark::State& state) { Q3D_Bench_Driver(state, Q3D_Bench_Case::Step_Read); }
void BM_Change_Variable(benchmark::State& state) { Q3D_Bench_Driver(state, Q3D_Bench_Case::Change_Variable); }
void BM_Play_Step(benchmark::State& state) { Q3D_Bench_Driver(state, Q3D_Bench_Case::Play_Step); }
void BM_Mirror_Step_Read(benchmark::State& state) {
    Q3D_Bench_Driver(state, Q3D_Bench_Case::Mirror_Step_Read);
}

#ifdef QUELM_BENCH_POST_FRAME
void BM_First_Frame(benchmark::State& state) {
    const auto* r = Q3D_Bench_File(state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    if (!Post_Frame_Gl_Current()) {
        state.SkipWithError("no GLX surface (run under xvfb-run)");
        return;
    }
    Q3D_Bench_Open(*r, false);
    Post_Frame_Window();
    for (auto _ : state) {
        state.PauseTiming();
        Q3D_Bench_Read(3, -61);
        GL_Set_Default_State(1, 0);
        View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
        View_Zoom(1, 2);
        state.ResumeTiming();
        View_Update_Face_Facing(1);
        View_Render(1);
        glFinish();
    }
    const bool body = PST.nWPCS >= 1;
    state.counters["nodes"] = body ? PST.WPCS(PST.nWPCS).V3.nXYZ : 0;
    state.counters["faces"] = body ? PST.WPCS(PST.nWPCS).Q4.nFace + PST.WPCS(PST.nWPCS).T3.nFace : 0;
    MDI_Init(MDI);
    PST_Reset(PST);
}
#endif

} // namespace

// The plain reads first: each size's anchor is measured before the driver's cases use it.
BENCHMARK(BM_Plain_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Section_Reads)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Change_Variable)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Play_Step)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirror_Step_Read)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
#ifdef QUELM_BENCH_POST_FRAME
BENCHMARK(BM_First_Frame)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
#endif
