// The positioner's solid drop: a die (a torus, a ring lying across the drop, off the axis by a little)
// dropped along -y onto a workpiece (a sphere whose top enters the ring's hole), both closed and
// smooth with about N triangles each, N = 10^4, 10^5, 10^6. The contact runs round the inside of the
// ring, so a large part of the die's front lies within reach of the workpiece: every such node and
// check point is dropped. One iteration is the whole driver call: work copies, front marks, the
// tolerance offset, both passes with their additional checks.
//
// Before timing, the 10^4-triangle pair is checked against the brute-force oracle of the tests
// (every front node and check point against every front triangle); a disagreement beyond 1e-9
// relative stops the benchmark with an error. Counters: the travel, the oracle's relative error (for
// 10^4), the cells of the last grid and how many additional checks ran.
#include <benchmark/benchmark.h>

#include "mesh/bucket_grid.h"
#include "mesh/positioner_solid.h"
#include "platform/memory_status.h"
#include "platform/recorder.h"
#include "tests/mesh/positioner_oracle.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace {

using namespace positioner_test;

constexpr double TOLERANCE = 0.05;
const double DOWN[3] = {0, -1, 0};

struct Drop_Pair {
    Model die, work;
};

const Drop_Pair& Pair_Of(int triangles) {
    // As the program does at start, freed large blocks stay in the heap.
    static const bool heap = Keep_Frame_Blocks_In_Heap();
    static_cast<void>(heap);
    static std::map<int, Drop_Pair> pairs;
    auto it = pairs.find(triangles);
    if (it != pairs.end()) return it->second;
    // Sphere: 2 n_lon (n_lat - 1) triangles with n_lon = 2 n_lat; torus: 2 nu nv with nu = 2 nv.
    const int n_lat = static_cast<int>(std::lround(std::sqrt(triangles / 4.0)));
    const int nv = static_cast<int>(std::lround(std::sqrt(triangles / 4.0)));
    Drop_Pair p;
    p.work = To_Model(Sphere({0, 0, 0}, 40, n_lat, 2 * n_lat));
    p.die = To_Model(Torus({1.3, 60, 0.7}, 30, 12, 2 * nv, nv));
    return pairs.emplace(triangles, std::move(p)).first->second;
}

// The driver's travel against the oracle's on the 10^4-triangle pair.
double Oracle_Error() {
    static const double error = [] {
        const Drop_Pair& p = Pair_Of(10000);
        bool hit;
        const double expected = Oracle_Solid(p.die, p.work, DOWN, TOLERANCE, hit);
        Hook_Recorder quiet;
        Install_Hooks(&quiet);
        double travel;
        std::int32_t found;
        Positioner_Drop_Check(p.die, p.work, DOWN, TOLERANCE, travel, found);
        Install_Hooks(nullptr);
        if (!hit || found == 0) return HUGE_R8;
        return std::fabs(travel - expected) / expected;
    }();
    return error;
}

void BM_Positioner_Drop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double error = Oracle_Error();
    if (!(error <= 1e-9)) {
        state.SkipWithError("the drop disagrees with the brute-force oracle");
        return;
    }
    const Drop_Pair& p = Pair_Of(n);
    Hook_Recorder hooks;
    Install_Hooks(&hooks);
    double travel = 0;
    std::int32_t found = 0;
    for (auto _ : state) {
        hooks.Clear();
        Positioner_Drop_Check(p.die, p.work, DOWN, TOLERANCE, travel, found);
        benchmark::DoNotOptimize(travel);
    }
    int checks = 0;
    for (const Recorded_Progress& r : hooks.Progress_Calls)
        if (r.Code == 999 && r.Caption.rfind("Additional Check", 0) == 0) ++checks;
    Install_Hooks(nullptr);
    state.counters["die_triangles"] = p.die.T3.nFace;
    state.counters["work_triangles"] = p.work.T3.nFace;
    state.counters["travel"] = travel;
    state.counters["found"] = found;
    state.counters["additional_checks"] = checks;
    if (n == 10000) state.counters["oracle_rel_error"] = error;
}

} // namespace

BENCHMARK(BM_Positioner_Drop)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
