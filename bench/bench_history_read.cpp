// The history readers against a plain pread of the same blocks, timed in the same run: 2-D load
// histories of 100, 500 and 1000 rows of 16 dies (a version-60 result: key record, directory, history
// count and history block) and 3-D time-step histories of as many steps (version 20: key record,
// directory, count and value block), and 3-D load histories of as many points of 16 dies, read, scaled
// and filtered. Each iteration reads the curve anew (the loads at every call, the
// time steps because the result's file time moves on).
// Counters: read_ms the reader, pread_ms the plain reads of the same blocks (the anchor), of_pread
// their ratio, rows what the record holds after the read.
#include "q2dsrf_test_file.h"
#include "q3dsrf_writer.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_2d.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_history.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using History_Bench_Clock = std::chrono::steady_clock;

std::string History_Bench_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("bench_history_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// The plain reads: each (first record, records) run in one pread, records of 256 bytes.
double History_Bench_Pread(int fd, const std::vector<std::pair<std::int64_t, std::int64_t>>& runs,
                           std::vector<char>& buffer) {
    const auto start = History_Bench_Clock::now();
    std::int64_t sum = 0;
    for (const auto& [first, records] : runs) {
        const std::size_t bytes = static_cast<std::size_t>(records * 256);
        if (buffer.size() < bytes) buffer.resize(bytes);
        const ssize_t got = ::pread(fd, buffer.data(), bytes, static_cast<off_t>((first - 1) * 256));
        if (got > 0) sum += buffer[static_cast<std::size_t>(got - 1)];
    }
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(History_Bench_Clock::now() - start).count();
}

void History_Bench_Counters(benchmark::State& state, double read, double plain, std::int32_t rows) {
    const double n = static_cast<double>(state.iterations());
    state.counters["read_ms"] = 1e3 * read / n;
    state.counters["pread_ms"] = 1e3 * plain / n;
    state.counters["of_pread"] = plain > 0 ? read / plain : 0;
    state.counters["rows"] = rows;
}

using History_Bench_Runs = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Times `read` and then the plain reads of `runs` of the file at `path`, in turn at every iteration.
template <class Read>
void History_Bench_Time(benchmark::State& state, const std::string& path, const History_Bench_Runs& runs,
                        Read read, const std::int32_t& rows) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("the result could not be opened");
        return;
    }
    std::vector<char> buffer;
    double reader = 0, plain = 0;
    for (auto _ : state) {
        const auto start = History_Bench_Clock::now();
        read();
        reader += std::chrono::duration<double>(History_Bench_Clock::now() - start).count();
        plain += History_Bench_Pread(fd, runs, buffer);
    }
    History_Bench_Counters(state, reader, plain, rows);
    ::close(fd);
}

void BM_Load_History_2D(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string path = History_Bench_Path("loads.q2dsrf");
    Q2D_Test_File file;
    Q2D_Test_History h;
    h.Count = rows;
    for (int r = 1; r <= rows; ++r) {
        h.Reals[r] = 0.01 * r;
        h.Words[q2d_test::History_Step_Word(r)] = 1 + r / 100;
        for (int d = 1; d <= 16; ++d) h.Reals[q2d_test::History_YY(true, r, d)] = 1000.0 + r + d;
    }
    file.History = h;
    if (!Q2D_Write_Test_File(path, file)) {
        state.SkipWithError("the result could not be written");
        return;
    }
    PST_Reset(PST);
    PST.Variable = Model_Word(0, 116);
    PST.nUDIE = 8;
    PST.nLDIE = 8;
    PST.JVERSION = 60;
    PST.File_Time = 1;
    PST.Step.nStep = 1;
    PST.Load_History.Filter = state.range(1);
    Q2DSRF_Unit unit;
    int error = 0;
    if (Q2DSRF_Open(path, unit, error) != 1) {
        state.SkipWithError("the result could not be opened");
        return;
    }
    // Key record, directory (the record layer reads 1521 words of it), history count, history block.
    History_Bench_Time(
        state, path, {{1, 1}, {2, 24}, {38, 1}, {39, 1110}}, [&unit] { PST_Read_Load_History_2D(unit); },
        PST.Load_History.nRow);
    Q2DSRF_Close(unit);
    std::filesystem::remove(path);
}

// Writes a version-20 result of one step with `lead_in` before its grid at `path` and opens it into
// `unit`; false (the benchmark told why) when either fails.
bool History_Bench_Open_3D(benchmark::State& state, const std::string& path,
                           std::vector<std::vector<std::int32_t>> lead_in, Q3DSRF_Unit& unit) {
    Q3D_Test_File file;
    file.Version = 20;
    file.Grid.Present = true;
    file.Grid.Lead_In = std::move(lead_in);
    Q3D_Test_Step step;
    step.Step_Number = 1;
    file.Steps.push_back(step);
    if (!Q3D_Test_Write(path, file)) {
        state.SkipWithError("the result could not be written");
        return false;
    }
    int error = 0;
    if (Q3DSRF_Open(path, unit, error) != 1) {
        state.SkipWithError("the result could not be opened");
        return false;
    }
    return true;
}

void BM_Time_Step_History_3D(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    const std::string path = History_Bench_Path("time_steps.q3dsrf");
    std::vector<double> values(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) values[static_cast<std::size_t>(k)] = 0.001 * (k + 1);
    Q3DSRF_Unit unit;
    if (!History_Bench_Open_3D(state, path, Q3D_Test_Time_Step_Lead_In(20, values), unit)) return;
    PST_Reset(PST);
    PST.Variable = Model_Word(0, 123);
    PST.JVERSION = 20;
    PST.Step.nStep = steps;
    // Key record, directory, count block, value block; the result changes before every read, so that
    // the curve is read again.
    History_Bench_Time(
        state, path, {{1, 1}, {2, 32}, {34, 1}, {35, 1688}},
        [&unit] {
            ++PST.File_Time;
            PST_Read_Time_Step_History_3D(unit, 1, 1);
        },
        PST.Time_Step_History.nRow);
    Q3DSRF_Close(unit);
    std::filesystem::remove(path);
}

// 3-D load histories of 16 dies as a graph shows them: read, scaled to the whole part (two sections)
// and filtered (Q3DSRF_Read_Load_History, Full on, the filter as the second argument).
void BM_Load_History_3D(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const std::string path = History_Bench_Path("loads.q3dsrf");
    Q3D_Test_Load_History h;
    h.Loads[1].resize(16);
    for (int i = 1; i <= points; ++i) {
        h.Stroke.push_back(-0.01 * i);
        h.Stage.push_back(1 + i / 100);
        for (int d = 0; d < 16; ++d)
            h.Loads[1][static_cast<std::size_t>(d)].push_back(9810.0 * (i + d) + (i % 7 == 0 ? 5e5 : 0.0));
    }
    Q3DSRF_Unit unit;
    if (!History_Bench_Open_3D(state, path, Q3D_Test_Load_Lead_In(20, h), unit)) return;
    PST_Reset(PST);
    PST.Variable = Model_Word(0, 116);
    PST.nUDIE = 8;
    PST.nLDIE = 8;
    PST.Mirror.nMax = 2;
    PST.File_Time = 1;
    PST.Step.nStep = 1;
    PST.Load_History.Filter = state.range(1);
    PST_Set_History_Full(PST.Load_History, 1);
    // Key record, directory, history count, history block.
    History_Bench_Time(
        state, path, {{1, 1}, {2, 32}, {34, 1}, {35, 1688}},
        [&unit] { Q3DSRF_Read_Load_History(unit, 1, 1); }, PST.Load_History.nRow);
    Q3DSRF_Close(unit);
    std::filesystem::remove(path);
}

} // namespace

// Second argument: the filter pass after the read (0 off, 1 on).
BENCHMARK(BM_Load_History_2D)
    ->Args({100, 0})
    ->Args({500, 0})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Time_Step_History_3D)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_History_3D)
    ->Args({100, 0})
    ->Args({500, 0})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);
