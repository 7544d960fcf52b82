// Reading of DXF drawings (Open_DXF_File "R": counting pass, section pass, duplicate search, insert
// expansion) at three sizes of a drawing of closed profiles and on a drawing of 200,000 lines. Times
// per entity that stay level across the sizes show that the cost grows linearly.
//
// A profile is a closed outline of 48 segments, lines and arcs in turn, round a centre. Half of the
// profiles stand in the ENTITIES section; the other half come from blocks of one profile each, every
// block inserted 500 times (fewer in the smallest drawing). The files are written into /tmp on first
// use (/tmp/quelm_bench_dxf_profiles_<profiles>.dxf, /tmp/quelm_bench_dxf_lines_200000.dxf).
//
// Besides the benchmarks the program takes one command, for whole-process comparisons
// (bench/compare_ezdxf.sh, which reads with bench/dxf_read_file):
//   bench_dxf_read --write          writes the four files and prints their paths
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "files/dxf_open.h"
#include "model/dxf/dxf_module.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SEGMENTS = 48;
const int PROFILES[] = {500, 2000, 8000};
constexpr int LINES = 200000;

struct Writer {
    std::FILE* F;
    unsigned Handle = 0x100;
    void Pair(int code, const char* value) { std::fprintf(F, "%d\n%s\n", code, value); }
    void Real(int code, double v) { std::fprintf(F, "%d\n%.6f\n", code, v); }
    void Entity(const char* name) {
        Pair(0, name);
        std::fprintf(F, "5\n%X\n", Handle++);
        Pair(8, "0");
    }
    void Line(double x1, double y1, double x2, double y2) {
        Entity("LINE");
        Real(10, x1), Real(20, y1), Real(30, 0), Real(11, x2), Real(21, y2), Real(31, 0);
    }
    // The arc of bulge b from (x1, y1) to (x2, y2), counter-clockwise.
    void Arc(double x1, double y1, double x2, double y2, double b) {
        const double f = (1 / b - b) / 2;
        const double cx = (x1 + x2 - (y2 - y1) * f) / 2, cy = (y1 + y2 + (x2 - x1) * f) / 2;
        const double r = std::hypot(x1 - cx, y1 - cy);
        double a1 = std::atan2(y1 - cy, x1 - cx) * 180 / PI, a2 = std::atan2(y2 - cy, x2 - cx) * 180 / PI;
        if (a1 < 0) a1 += 360;
        if (a2 < 0) a2 += 360;
        Entity("ARC");
        Real(10, cx), Real(20, cy), Real(30, 0), Real(40, r), Real(50, a1), Real(51, a2);
    }
    // A closed profile of lines and arcs round (x, y).
    void Profile(double x, double y) {
        for (int k = 0; k < SEGMENTS; ++k) {
            const double t1 = 2 * PI * k / SEGMENTS, t2 = 2 * PI * (k + 1) / SEGMENTS;
            const double r1 = k % 4 < 2 ? 10 : 8, r2 = (k + 1) % 4 < 2 ? 10 : 8;
            const double x1 = x + r1 * std::cos(t1), y1 = y + r1 * std::sin(t1);
            const double x2 = x + r2 * std::cos(t2), y2 = y + r2 * std::sin(t2);
            if (k % 2 == 0)
                Line(x1, y1, x2, y2);
            else
                Arc(x1, y1, x2, y2, 0.2);
        }
    }
    void Header() {
        Pair(0, "SECTION"), Pair(2, "HEADER"), Pair(9, "$ACADVER"), Pair(1, "AC1009"), Pair(0, "ENDSEC");
        Pair(0, "SECTION"), Pair(2, "TABLES"), Pair(0, "TABLE"), Pair(2, "LAYER"), Pair(70, "1");
        Pair(0, "LAYER"), Pair(2, "0"), Pair(70, "0"), Pair(62, "7"), Pair(6, "CONTINUOUS");
        Pair(0, "ENDTAB"), Pair(0, "ENDSEC");
    }
};

bool Exists(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

std::string Profiles_Path(int n) { return "/tmp/quelm_bench_dxf_profiles_" + std::to_string(n) + ".dxf"; }
std::string Lines_Path() { return "/tmp/quelm_bench_dxf_lines_" + std::to_string(LINES) + ".dxf"; }

// n profiles on a grid 30 apart; the second half placed by inserts of blocks of one profile each.
void Write_Profiles(int n) {
    const std::string path = Profiles_Path(n);
    if (Exists(path)) return;
    const std::string temp = path + ".part";
    Writer w{std::fopen(temp.c_str(), "w")};
    if (!w.F) return;
    const int direct = n / 2, placed = n - direct;
    const int per_block = std::min(500, placed);
    const int blocks = (placed + per_block - 1) / per_block;
    const int columns = static_cast<int>(std::ceil(std::sqrt(n)));
    w.Header();
    w.Pair(0, "SECTION"), w.Pair(2, "BLOCKS");
    for (int b = 0; b < blocks; ++b) {
        const std::string name = "P" + std::to_string(b);
        w.Pair(0, "BLOCK"), w.Pair(8, "0"), w.Pair(2, name.c_str()), w.Pair(70, "0");
        w.Real(10, 0), w.Real(20, 0), w.Real(30, 0), w.Pair(3, name.c_str());
        w.Profile(0, 0);
        w.Pair(0, "ENDBLK"), w.Pair(8, "0");
    }
    w.Pair(0, "ENDSEC");
    w.Pair(0, "SECTION"), w.Pair(2, "ENTITIES");
    for (int i = 0; i < n; ++i) {
        const double x = 30.0 * (i % columns), y = 30.0 * (i / columns);
        if (i < direct) {
            w.Profile(x, y);
            continue;
        }
        const std::string name = "P" + std::to_string((i - direct) / per_block);
        w.Entity("INSERT");
        w.Pair(2, name.c_str());
        w.Real(10, x), w.Real(20, y), w.Real(30, 0);
        w.Real(50, 15.0 * (i % 24));
    }
    w.Pair(0, "ENDSEC"), w.Pair(0, "EOF");
    std::fclose(w.F);
    std::rename(temp.c_str(), path.c_str());
}

void Write_Lines() {
    const std::string path = Lines_Path();
    if (Exists(path)) return;
    const std::string temp = path + ".part";
    Writer w{std::fopen(temp.c_str(), "w")};
    if (!w.F) return;
    w.Header();
    w.Pair(0, "SECTION"), w.Pair(2, "ENTITIES");
    for (int i = 0; i < LINES; ++i) {
        const double x = 3.0 * (i % 500), y = 2.0 * (i / 500);
        w.Line(x, y, x + 1.5 + 0.001 * (i % 7), y + 1.0);
    }
    w.Pair(0, "ENDSEC"), w.Pair(0, "EOF");
    std::fclose(w.F);
    std::rename(temp.c_str(), path.c_str());
}

void Write_All() {
    for (int n : PROFILES) Write_Profiles(n);
    Write_Lines();
}

void Read(benchmark::State& state, const std::string& path) {
    Write_All();
    std::int64_t entities = 0;
    for (auto _ : state) {
        if (!Open_DXF_File(path, "R")) {
            state.SkipWithError("the drawing could not be read");
            return;
        }
        entities = DXF.Line.nLine + DXF.Arc.nArc;
        DXF_Free(DXF);
    }
    state.counters["entities"] = static_cast<double>(entities);
    state.counters["ns/entity"] =
        benchmark::Counter(static_cast<double>(entities) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DXF_Read_Profiles(benchmark::State& state) {
    Read(state, Profiles_Path(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DXF_Read_Profiles)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_DXF_Read_Lines(benchmark::State& state) { Read(state, Lines_Path()); }
BENCHMARK(BM_DXF_Read_Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--write") == 0) {
        Write_All();
        for (int n : PROFILES) std::printf("%s\n", Profiles_Path(n).c_str());
        std::printf("%s\n", Lines_Path().c_str());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
