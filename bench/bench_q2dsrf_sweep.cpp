// Sweeps of 2-D result sections into solids under the mirror display: a workpiece section of about
// 10^3, 10^4 and 10^5 quadrilaterals (a square grid away from the axis) revolved into 72 sectors of
// 5 degrees (a full revolution), as a play step does after the step's bodies are read again: the
// section copied into the shown body, then swept.
//   Sweep: the copy and the sweep.
//   Plain_Copy: a copy of as many bytes as the swept body's lists hold (the anchor).
// Counters: out_MB the bytes of the swept body's lists, nodes and hexahedra it holds.
#include "q2dsrf_section_fixture.h"

#include "model/records/post_record.h"
#include "post/q2dsrf_sweep.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr std::int32_t Sweep_Bench_Copies = 72;

struct Sweep_Bench_Case {
    Model Section;
    std::int64_t Out_Bytes = 0;
    std::int32_t Nodes = 0, Hexahedra = 0;
};

void Sweep_Bench_Settings() {
    PST.Kind = Model_Word(2, 1);
    PST.Mirror.On = 1;
    PST.Mirror.Angl = 5.0;
    PST.Mirror.nMax = Sweep_Bench_Copies;
    const double axis[6] = {0, 0, 0, 0, 1, 0};
    std::copy(axis, axis + 6, PST.Mirror.P);
}

template <class L> std::int64_t Sweep_Bench_Bytes(const L& list) {
    return static_cast<std::int64_t>(list.Count()) * static_cast<std::int64_t>(sizeof(*list.Data()));
}

const Sweep_Bench_Case& Sweep_Bench_Section(int faces) {
    static std::map<int, Sweep_Bench_Case> cases;
    auto found = cases.find(faces);
    if (found != cases.end()) return found->second;
    Sweep_Bench_Case& c = cases[faces];
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(faces))));
    Sweep_Test_Section s;
    Sweep_Test_Grid(s, 10.0, 30.0, 0.0, 20.0, side, side);
    Sweep_Test_Body(s, c.Section, true);
    Sweep_Bench_Settings();
    Model swept;
    SRF_Copy_Model(c.Section, swept);
    Q2DSRF_Workpiece_Body_Pass(swept, Sweep_Bench_Copies);
    c.Out_Bytes = Sweep_Bench_Bytes(swept.V3.XYZ) + Sweep_Bench_Bytes(swept.V3.Type) +
                  Sweep_Bench_Bytes(swept.E2.Edge) + Sweep_Bench_Bytes(swept.E2.Face) +
                  Sweep_Bench_Bytes(swept.E2.Type) + Sweep_Bench_Bytes(swept.Q4.Face) +
                  Sweep_Bench_Bytes(swept.Q4.Edge) + Sweep_Bench_Bytes(swept.Q4.Norm) +
                  Sweep_Bench_Bytes(swept.Q4.Type) + Sweep_Bench_Bytes(swept.H8.Poly);
    c.Nodes = swept.V3.nXYZ;
    c.Hexahedra = swept.H8.nPoly;
    return c;
}

void Sweep_Bench_Counters(benchmark::State& state, const Sweep_Bench_Case& c) {
    state.counters["out_MB"] = static_cast<double>(c.Out_Bytes) / 1e6;
    state.counters["nodes"] = c.Nodes;
    state.counters["hexahedra"] = c.Hexahedra;
}

void BM_Sweep(benchmark::State& state) {
    const Sweep_Bench_Case& c = Sweep_Bench_Section(static_cast<int>(state.range(0)));
    Sweep_Bench_Settings();
    Model body;
    for (auto _ : state) {
        SRF_Copy_Model(c.Section, body);
        Q2DSRF_Workpiece_Body_Pass(body, Sweep_Bench_Copies);
        benchmark::DoNotOptimize(body.V3.XYZ.Data());
    }
    Sweep_Bench_Counters(state, c);
}

void BM_Plain_Copy(benchmark::State& state) {
    const Sweep_Bench_Case& c = Sweep_Bench_Section(static_cast<int>(state.range(0)));
    std::vector<char> from(static_cast<std::size_t>(c.Out_Bytes), 1);
    std::vector<char> to(static_cast<std::size_t>(c.Out_Bytes));
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    Sweep_Bench_Counters(state, c);
}

} // namespace

BENCHMARK(BM_Plain_Copy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sweep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
