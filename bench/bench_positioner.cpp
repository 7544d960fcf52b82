// The positioner's solid drop: a die (a torus, a ring lying across the drop, off the axis by a little)
// dropped along -y onto a workpiece (a sphere whose top enters the ring's hole), both closed and
// smooth with about N triangles each, N = 10^4, 10^5, 10^6. The contact runs round the inside of the
// ring, so a large part of the die's front lies within reach of the workpiece: every such node and
// check point is dropped. One iteration is the whole driver call: work copies, front marks, the
// tolerance offset, both passes with their additional checks.
//
// Before timing, the 10^4-triangle pair is checked against the independent brute force of the tests
// (every vertex of each model against every triangle of the other, every edge against every edge);
// a disagreement beyond 1e-9 relative stops the benchmark with an error. Counters: the travel, the
// brute force's relative error (for 10^4) and how many additional checks ran.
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
#include <sys/resource.h>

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

// The driver's travel against the brute force's on the 10^4-triangle pair.
double Oracle_Error() {
    static const double error = [] {
        const Drop_Pair& p = Pair_Of(10000);
        bool hit;
        const double expected = Brute_Force_Travel(p.die, p.work, DOWN, TOLERANCE, hit);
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

// The timed loop: one whole driver call of the die onto the workpiece an iteration, the hooks recorded
// afresh each time.
void Time_Drops(benchmark::State& state, const Drop_Pair& p, double tolerance, Hook_Recorder& hooks,
                double& travel, std::int32_t& found) {
    Install_Hooks(&hooks);
    for (auto _ : state) {
        hooks.Clear();
        Positioner_Drop_Check(p.die, p.work, DOWN, tolerance, travel, found);
        benchmark::DoNotOptimize(travel);
    }
    Install_Hooks(nullptr);
}

void BM_Positioner_Drop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double error = Oracle_Error();
    if (!(error <= 1e-9)) {
        state.SkipWithError("the drop disagrees with the brute force");
        return;
    }
    const Drop_Pair& p = Pair_Of(n);
    Hook_Recorder hooks;
    double travel = 0;
    std::int32_t found = 0;
    Time_Drops(state, p, TOLERANCE, hooks, travel, found);
    int checks = 0;
    for (const Recorded_Progress& r : hooks.Progress_Calls)
        if (r.Code == 999 && r.Caption.rfind("Additional Check", 0) == 0) ++checks;
    state.counters["die_triangles"] = p.die.T3.nFace;
    state.counters["work_triangles"] = p.work.T3.nFace;
    state.counters["travel"] = travel;
    state.counters["found"] = found;
    state.counters["additional_checks"] = checks;
    if (n == 10000) state.counters["brute_force_rel_error"] = error;
}

// A sphere (radius 20, about 4,000 triangles) dropped along -y onto a flat disc of radius 50 fanned
// about its centre into N long, thin triangles, N = 10^4, 10^5, 10^6, the sphere over the centre so
// that every triangle of the fan crosses the grid. The travel is the height of the sphere's lowest node
// over the disc, 10; another travel stops the benchmark with an error. Counter: the peak resident
// memory of the process so far.
void BM_Positioner_Fan(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    static std::map<int, Drop_Pair> pairs;
    auto it = pairs.find(n);
    if (it == pairs.end()) {
        Drop_Pair p;
        p.die = To_Model(Sphere({0.3, 30, 0.7}, 20, 32, 64));
        p.work = To_Model(Fan_Disc({0, 0, 0}, 50, n));
        it = pairs.emplace(n, std::move(p)).first;
    }
    Hook_Recorder hooks;
    double travel = 0;
    std::int32_t found = 0;
    Time_Drops(state, it->second, 0.0, hooks, travel, found);
    if (found == 0 || std::fabs(travel - 10) > 1e-9) {
        state.SkipWithError("the drop onto the fan does not stop at the sphere's lowest node");
        return;
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["fan_triangles"] = it->second.work.T3.nFace;
    state.counters["travel"] = travel;
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

} // namespace

BENCHMARK(BM_Positioner_Drop)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Positioner_Fan)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
