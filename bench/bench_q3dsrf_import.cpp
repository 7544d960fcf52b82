// The import of one step of a 3-D result (Insert, Model: the step chosen, its workpiece surface and its
// dies read into the import buffer) and the die rebuild of a play step, each beside a plain sequential
// read of the same file in the same run (the page-cache bandwidth of this machine).
//
// Import: results of about 10^5, 3·10^5 and 10^6 hexahedra (46^3, 67^3, 100^3), three steps, each
// with three dies: an upper and a lower triangulated die (a stepped disc of a tenth as many triangles
// as hexahedra, real-die and analysis-die mesh) and a revolved upper die (a polygon profile). The
// chooser takes the last step. Cases: the sections the import reads (element block, coordinates,
// connectivity, node flags, both die tables) through the record layer, and the whole import.
//
// Play step: results of a workpiece of 10^3 hexahedra whose two triangulated dies hold 10^5, 3·10^5
// and 10^6 triangles between them (half each) beside a small revolved die, three steps. Cases: the die
// tables of a step through the record layer, and the play step of the shown result to the next step
// (step tables, workpiece, die tables read, die models built and finished).
//
// The files are written once per size by the tests' writer into a fresh folder under /tmp (removed at
// the end); having just been written they are in the page cache.
#include "die_body.h"
#include "plain_read.h"
#include "q3dsrf_writer.h"

#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_import.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Q3D_Import_Bench_Steps = 3;

struct Q3D_Import_Bench_Result {
    std::string Path;
    std::int64_t Bytes = 0;
};

enum class Q3D_Import_Bench_Kind { Import, Play };

struct Q3D_Import_Bench_Files {
    std::string Folder;
    std::map<std::pair<int, std::int64_t>, Q3D_Import_Bench_Result> By_Size;
    std::map<std::pair<int, std::int64_t>, double> Anchor; // bytes per second of the plain read
    Q3D_Import_Bench_Files() {
        char pattern[] = "/tmp/quelm_bench_q3dimp_XXXXXX";
        if (::mkdtemp(pattern)) Folder = pattern;
    }
    ~Q3D_Import_Bench_Files() {
        if (!Folder.empty()) std::filesystem::remove_all(Folder);
    }
};

Q3D_Import_Bench_Files& Q3D_Import_Bench_Store() {
    static Q3D_Import_Bench_Files files;
    return files;
}

// Edge of the workpiece block: 46^3, 67^3 and 100^3 hexahedra for the import, 10^3 for the play step.
int Q3D_Import_Bench_Edge(Q3D_Import_Bench_Kind kind, std::int64_t size) {
    if (kind == Q3D_Import_Bench_Kind::Play) return 10;
    return size <= 100000 ? 46 : size <= 300000 ? 67 : 100;
}

// A triangulated die of about `triangles` triangles: the stepped disc of the drawing benchmarks scaled
// to the block of edge L, above it (upper, turned over) or below it, moved down by `lift` per step.
Q3D_Test_Die_Block Q3D_Import_Bench_Mesh_Die(std::int64_t triangles, bool upper, double L, double lift) {
    const Model disc = die_body::Die_Body(static_cast<int>(triangles));
    Q3D_Test_Die_Block die;
    die.Kind = 1;
    die.Upper = upper;
    die.Tol = 0.01;
    const double scale = L / 100.0;
    die.XYZ.resize(3 * static_cast<std::size_t>(disc.V3.nXYZ));
    for (int v = 0; v < disc.V3.nXYZ; ++v) {
        const double* p = disc.V3.XYZ.At(3 * v + 1);
        die.XYZ[3 * v] = L / 2 + scale * p[0];
        die.XYZ[3 * v + 1] = L / 2 + scale * p[1];
        die.XYZ[3 * v + 2] = upper ? L + lift + scale * (35.0 - p[2]) : -lift - scale * (35.0 - p[2]);
    }
    // The file holds the triangles facing inward (the reader turns them).
    die.Tri.resize(3 * static_cast<std::size_t>(disc.T3.nFace));
    for (int f = 0; f < disc.T3.nFace; ++f)
        for (int c = 0; c < 3; ++c) die.Tri[3 * f + c] = disc.T3.Face(3 * f + 3 - c);
    if (upper) // turned over: the corner order flips again
        for (std::size_t f = 0; f < die.Tri.size(); f += 3) std::swap(die.Tri[f + 1], die.Tri[f + 2]);
    die.Real_XYZ = die.XYZ;
    die.Real_Tri = die.Tri;
    return die;
}

// A revolved upper die: a punch profile of straight segments about the block's vertical centre line.
Q3D_Test_Die_Block Q3D_Import_Bench_Profile_Die(double L, double lift) {
    const double top = L + lift;
    Q3D_Test_Profile_Die die = Q3D_Test_Polygon_Profile(
        {top, 0.0, top, 0.2 * L, top + 0.05 * L, 0.25 * L, top + 0.3 * L, 0.25 * L, top + 0.3 * L, 0.0});
    die.Upper = true;
    die.P1[0] = die.P2[0] = L / 2;
    die.P1[1] = die.P2[1] = L / 2;
    die.P1[2] = 0.0;
    die.P2[2] = 1.0;
    return Q3D_Test_Profile_Block(die);
}

const Q3D_Import_Bench_Result* Q3D_Import_Bench_File(Q3D_Import_Bench_Kind kind, std::int64_t size) {
    auto& store = Q3D_Import_Bench_Store();
    const std::pair<int, std::int64_t> key(static_cast<int>(kind), size);
    const auto found = store.By_Size.find(key);
    if (found != store.By_Size.end()) return &found->second;
    if (store.Folder.empty()) return nullptr;
    const int n = Q3D_Import_Bench_Edge(kind, size);
    const double L = n;
    const std::int64_t die_triangles = kind == Q3D_Import_Bench_Kind::Import ? size / 10 : size / 2;
    Q3D_Test_File head;
    head.Version = 20;
    for (int p = 0; p < 60; p += 2) head.Range_Table[p + 1] = 1.0;
    Q3D_Import_Bench_Result result;
    result.Path = store.Folder + (kind == Q3D_Import_Bench_Kind::Import ? "/import" : "/play") +
                  std::to_string(size) + ".q3dsrf";
    Q3D_Test_Writer writer;
    if (!writer.Open(result.Path, head)) return nullptr;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(n, n, n, 1.0);
    for (int s = 1; s <= Q3D_Import_Bench_Steps; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.1 * s);
        for (std::size_t i = 2; i < step.N[1].size(); i += 3) step.N[1][i] *= 1.0 - 0.02 * s;
        step.N[17].assign(7 * static_cast<std::size_t>(mesh.NUMNP), 1.0 + s);
        const double lift = 0.1 * L * (Q3D_Import_Bench_Steps - s);
        Q3D_Test_Add_Die_Surfaces(step, {Q3D_Import_Bench_Mesh_Die(die_triangles, true, L, lift),
                                         Q3D_Import_Bench_Mesh_Die(die_triangles, false, L, lift),
                                         Q3D_Import_Bench_Profile_Die(L, lift)});
        if (!writer.Append_Step(step)) return nullptr;
    }
    if (!writer.Write_Directory() || !writer.Close()) return nullptr;
    result.Bytes = static_cast<std::int64_t>(std::filesystem::file_size(result.Path));
    return &(store.By_Size[key] = result);
}

double Q3D_Import_Bench_Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The plain read of the whole file: the anchor of the cases of the same size.
void Q3D_Import_Bench_Plain(benchmark::State& state, Q3D_Import_Bench_Kind kind) {
    const auto* r = Q3D_Import_Bench_File(kind, state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    const double rate = Plain_Read_Bench(state, r->Path, r->Bytes);
    if (rate > 0) Q3D_Import_Bench_Store().Anchor[{static_cast<int>(kind), state.range(0)}] = rate;
}

// The rate of `bytes` per iteration over `seconds`, as a share of the same size's anchor.
void Q3D_Import_Bench_Rate(benchmark::State& state, Q3D_Import_Bench_Kind kind, std::int64_t bytes,
                           double seconds) {
    const double rate =
        seconds > 0 ? static_cast<double>(bytes) * static_cast<double>(state.iterations()) / seconds : 0;
    const auto& anchors = Q3D_Import_Bench_Store().Anchor;
    const auto anchor = anchors.find({static_cast<int>(kind), state.range(0)});
    state.counters["data_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["of_anchor"] = anchor != anchors.end() && anchor->second > 0 ? rate / anchor->second : 0;
    state.SetBytesProcessed(bytes * static_cast<std::int64_t>(state.iterations()));
}

// A unit with the last step of the file loaded, as the import and the play step leave it.
bool Q3D_Import_Bench_Load(const Q3D_Import_Bench_Result& r, Q3DSRF_Unit& unit) {
    int error = 0;
    std::int32_t status = 0;
    if (Q3DSRF_Open(r.Path, unit, error) != 1) return false;
    Q3DSRF_Check_Capacity(unit, status);
    if (status < 0) return false;
    Q3DSRF_Read_Step_Directory(unit, unit.Dir.Step[unit.Dir.nEntry], status);
    return status == 1;
}

// The die tables of the loaded step (D and E section 1) through the record layer; the bytes read.
bool Q3D_Import_Bench_Die_Tables(Q3DSRF_Unit& unit, std::vector<double>& reals,
                                 std::vector<std::int32_t>& words, std::int64_t& bytes) {
    const std::int64_t d1 = Q3DSRF_Section_Length(unit, Q3DSRF_Family::D, 1);
    const std::int64_t e1 = Q3DSRF_Section_Length(unit, Q3DSRF_Family::E, 1);
    bytes = 8 * d1 + 4 * e1;
    return Q3DSRF_Read_Reals(unit, Q3DSRF_Family::D, 1, d1, "", reals) == Q3DSRF_Section::Read &&
           Q3DSRF_Read_Words(unit, Q3DSRF_Family::E, 1, e1, "", words) == Q3DSRF_Section::Read;
}

// Every section the import reads of its step: the element block, coordinates, connectivity, node
// flags and both die tables.
void BM_Import_Sections(benchmark::State& state) {
    const auto* r = Q3D_Import_Bench_File(Q3D_Import_Bench_Kind::Import, state.range(0));
    Q3DSRF_Unit unit;
    if (!r || !Q3D_Import_Bench_Load(*r, unit)) {
        state.SkipWithError("the step could not be loaded");
        return;
    }
    const std::int64_t n = unit.Head.NUMNP, e = unit.Head.NUMEL;
    std::vector<double> reals;
    std::vector<std::int32_t> words;
    std::int64_t bytes = 0, die_bytes = 0;
    double seconds = 0;
    bool whole = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        whole = whole && Q3DSRF_Read_Words_At(unit, 501, 12, words) == Q3DSRF_Section::Read;
        whole =
            whole && Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 3 * n, "", reals) == Q3DSRF_Section::Read;
        whole =
            whole && Q3DSRF_Read_Words(unit, Q3DSRF_Family::W6, 3, 8 * e, "", words) == Q3DSRF_Section::Read;
        whole = whole && Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 2, n, "", words) == Q3DSRF_Section::Read;
        whole = whole && Q3D_Import_Bench_Die_Tables(unit, reals, words, die_bytes);
        seconds += Q3D_Import_Bench_Seconds(start);
    }
    Q3DSRF_Close(unit);
    if (!whole) state.SkipWithError("a section could not be read");
    bytes = 12 * 4 + n * (3 * 8 + 4) + e * 8 * 4 + die_bytes;
    Q3D_Import_Bench_Rate(state, Q3D_Import_Bench_Kind::Import, bytes, seconds);
    state.counters["file_MB"] = static_cast<double>(r->Bytes) / 1e6;
}

// The whole import: file opened, directory read, the last step chosen, its tables, workpiece surface
// and three dies read and finished into SRF.
void BM_Import_Step(benchmark::State& state) {
    const auto* r = Q3D_Import_Bench_File(Q3D_Import_Bench_Kind::Import, state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    Set_Q3DSRF_Step_Chooser([](const std::vector<Extract_Step_Row>& rows, const Extract_Step_File&) {
        return static_cast<std::int32_t>(rows.size());
    });
    PST_Reset(PST);
    for (auto _ : state) {
        state.PauseTiming();
        SRF_Reset(SRF);
        state.ResumeTiming();
        Q3DSRF_Read_Step_Info(r->Path);
    }
    const bool body = SRF.nWPCS == 1 && SRF.nUDIE == 2 && SRF.nLDIE == 1;
    if (!body) state.SkipWithError("the step's workpiece and three dies were not imported");
    state.counters["wp_faces"] = body ? SRF.WPCS(1).T3.nFace : 0;
    state.counters["die_faces"] =
        body ? SRF.UDIE(1).T3.nFace + SRF.LDIE(1).T3.nFace + SRF.UDIE(2).Q4.nFace : 0;
    state.counters["file_MB"] = static_cast<double>(r->Bytes) / 1e6;
    SRF_Reset(SRF);
    Set_Q3DSRF_Step_Chooser({});
}

// The die tables of a step, as a play step reads them.
void BM_Die_Tables(benchmark::State& state) {
    const auto* r = Q3D_Import_Bench_File(Q3D_Import_Bench_Kind::Play, state.range(0));
    Q3DSRF_Unit unit;
    if (!r || !Q3D_Import_Bench_Load(*r, unit)) {
        state.SkipWithError("the step could not be loaded");
        return;
    }
    std::vector<double> reals;
    std::vector<std::int32_t> words;
    std::int64_t bytes = 0;
    double seconds = 0;
    bool whole = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        whole = whole && Q3D_Import_Bench_Die_Tables(unit, reals, words, bytes);
        seconds += Q3D_Import_Bench_Seconds(start);
    }
    Q3DSRF_Close(unit);
    if (!whole) state.SkipWithError("a die table could not be read");
    Q3D_Import_Bench_Rate(state, Q3D_Import_Bench_Kind::Play, bytes, seconds);
}

// The shown result stepping on through its steps: each iteration reads the next step's bodies (the
// workpiece small, the dies large) with the effective stress, as the post view's play does.
void BM_Die_Play_Step(benchmark::State& state) {
    const auto* r = Q3D_Import_Bench_File(Q3D_Import_Bench_Kind::Play, state.range(0));
    if (!r) {
        state.SkipWithError("the result could not be written");
        return;
    }
    PST_Reset(PST);
    PST.File.Set(r->Path);
    PST.File_Loaded = 1;
    PST.Mirror.On = 0;
    PST.Mirror.WPCS = 1 << 16;
    Open_QUELM3D_Q3DSRF(r->Path);
    std::int32_t step = 0;
    for (auto _ : state) {
        step = step % Q3D_Import_Bench_Steps + 1;
        PST.Variable_Previous = PST.Variable;
        PST.Step.Current = step;
        PST.Variable = -61;
        Open_QUELM3D_Q3DSRF(PST.File.View());
    }
    const bool dies = PST.nUDIE == 2 && PST.nLDIE == 1;
    if (!dies) state.SkipWithError("the step's dies were not built");
    state.counters["die_tri"] = dies ? PST.UDIE(1).T3.nFace + PST.LDIE(1).T3.nFace : 0;
    state.counters["die_quad"] = dies ? PST.UDIE(2).Q4.nFace : 0;
    PST_Reset(PST);
}

void BM_Import_Plain_Read(benchmark::State& state) {
    Q3D_Import_Bench_Plain(state, Q3D_Import_Bench_Kind::Import);
}
void BM_Play_Plain_Read(benchmark::State& state) {
    Q3D_Import_Bench_Plain(state, Q3D_Import_Bench_Kind::Play);
}

} // namespace

// The plain reads first: each size's anchor is measured before the cases beside it use it.
BENCHMARK(BM_Import_Plain_Read)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import_Sections)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import_Step)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Play_Plain_Read)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Die_Tables)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Die_Play_Step)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);
