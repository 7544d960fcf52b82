// The table exports on a block of hexahedra of about 10^4, 10^5 and 10^6 nodes: the field table of a
// vector code (seven values a row) and the geometry table of the same body, each formatted into a
// replacing file in a folder under /tmp, beside the page-cache bandwidth of a plain write of as many
// bytes into the same folder in the same run. A sample of the field table's node rows is compared
// byte for byte with printf("%15.7E"). The files are removed afterwards.
//
#include <benchmark/benchmark.h>

#include "export/table_text.h"
#include "export/table_writers.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A block of d^3 nodes and (d - 1)^3 hexahedra with a value and a vector on every node that spread
// over many decades, so that every exponent form is formatted.
void Table_Bench_Body(Model& m, int d) {
    const int n = d * d * d;
    m.V3.XYZ.Resize(3 * n);
    m.V3.nXYZ = n;
    m.R1.Val1.Resize(n);
    m.R1.Val2.Resize(3 * n);
    int k = 0;
    for (int z = 0; z < d; ++z)
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) {
                ++k;
                m.V3.XYZ(3 * k - 2) = 0.731 * x;
                m.V3.XYZ(3 * k - 1) = -1.17 * y;
                m.V3.XYZ(3 * k) = 2.3e-3 * z;
                m.R1.Val1(k) = std::sin(0.37 * k) * std::pow(10.0, (k % 41) - 20);
                for (int c = 1; c <= 3; ++c) m.R1.Val2(3 * k - 3 + c) = std::cos(0.11 * k * c) - 0.5;
            }
    const int e = (d - 1) * (d - 1) * (d - 1);
    m.H8.Poly.Resize(8 * e);
    m.H8.nPoly = e;
    int j = 0;
    auto node = [d](int x, int y, int z) { return 1 + x + d * (y + d * z); };
    for (int z = 0; z + 1 < d; ++z)
        for (int y = 0; y + 1 < d; ++y)
            for (int x = 0; x + 1 < d; ++x) {
                const int corners[8] = {node(x, y, z),
                                        node(x + 1, y, z),
                                        node(x + 1, y + 1, z),
                                        node(x, y + 1, z),
                                        node(x, y, z + 1),
                                        node(x + 1, y, z + 1),
                                        node(x + 1, y + 1, z + 1),
                                        node(x, y + 1, z + 1)};
                for (int c : corners) m.H8.Poly(++j) = c;
            }
}

double Table_Bench_Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Writes one table into `path` through a replacing file: the seconds to format and write it (the
// final flush to disk and the rename apart, in `commit_seconds`) and its size.
template <class Writer>
double Table_Bench_Write(const std::string& path, Writer&& writer, double& commit_seconds, long long& bytes) {
    const auto start = std::chrono::steady_clock::now();
    Replacing_File file(path);
    Table_Sink sink([&file](std::string_view chunk) { return file.Write(chunk); });
    writer(sink);
    if (sink.Flush() != 0) {
        std::fprintf(stderr, "the table could not be written: errno %d\n", sink.Error());
        std::exit(1);
    }
    const double seconds = Table_Bench_Seconds(start);
    const auto commit_start = std::chrono::steady_clock::now();
    bool at_close = false;
    if (file.Commit("", at_close) != 0) {
        std::fprintf(stderr, "the table could not be committed\n");
        std::exit(1);
    }
    commit_seconds = Table_Bench_Seconds(commit_start);
    bytes = static_cast<long long>(fs::file_size(path));
    return seconds;
}

// A plain write of `bytes` bytes in pieces of 1 MiB into a new file at `path`, without flushing
// it to disk: the page cache's bandwidth.
double Table_Bench_Plain_Write(const std::string& path, long long bytes) {
    std::vector<char> piece(std::size_t(1) << 20, 'x');
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    for (long long left = bytes; left > 0;) {
        const ssize_t n =
            ::write(fd, piece.data(), static_cast<std::size_t>(std::min<long long>(left, piece.size())));
        if (n <= 0) {
            std::perror("write");
            std::exit(1);
        }
        left -= n;
    }
    ::close(fd);
    return Table_Bench_Seconds(start);
}

std::string Table_Bench_Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares every 997th node row of the field table of `m` with the printf layout; the number of
// rows compared, -1 at the first difference.
long long Table_Bench_Check_Sample(const std::string& text, const Model& m) {
    std::size_t at = 0;
    for (int skip = 0; skip < 3; ++skip) at = text.find("\r\n", at) + 2; // title, variables, zone line
    long long compared = 0;
    for (int i = 1; i <= m.V3.nXYZ; ++i) {
        const std::size_t end = text.find("\r\n", at);
        if (i % 997 == 1 || i == m.V3.nXYZ) {
            const double v = m.R1.Val1(i);
            const double values[7] = {
                m.V3.XYZ(3 * i - 2),      m.V3.XYZ(3 * i - 1),      m.V3.XYZ(3 * i),     v,
                v * m.R1.Val2(3 * i - 2), v * m.R1.Val2(3 * i - 1), v * m.R1.Val2(3 * i)};
            std::string expected;
            char field[32];
            for (int c = 0; c < 7; ++c) {
                std::snprintf(field, sizeof field, c == 0 ? "%15.7E" : "   %15.7E", values[c]);
                expected += field;
            }
            if (text.compare(at, end - at, expected) != 0) {
                std::fprintf(stderr, "row %d differs:\n  %s\n  %s\n", i, text.substr(at, end - at).c_str(),
                             expected.c_str());
                return -1;
            }
            ++compared;
        }
        at = end + 2;
    }
    return compared;
}

// The records of one size: the body as the post window's workpiece (field table) and as the project
// window's model (geometry table), the sizes of both tables and the printf check of a sample, made
// once per size.
struct Table_Bench_Case {
    long Target = 0;
    long long Field_Bytes = 0;
    long long Geometry_Bytes = 0;
    bool Sample_Identical = false;
};

const fs::path& Table_Bench_Folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("bench_table_export_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void Table_Bench_Field(Table_Sink& sink) { Write_PST_Variable(sink, false, Table_Form::Tecplot_3D); }
void Table_Bench_Geometry(Table_Sink& sink) { Write_Window_Table(sink, false, Table_Form::Tecplot_3D, 1); }

const Table_Bench_Case& Table_Bench_Setup(long target) {
    static Table_Bench_Case current;
    if (current.Target == target) return current;
    const int d = std::max(2, static_cast<int>(std::lround(std::cbrt(static_cast<double>(target)))));
    PST_Resize_WPCS(PST.WPCS, 1);
    Table_Bench_Body(PST.WPCS(1), d);
    PST.Variable = 12; // nodal velocity: seven values a row
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = PST.WPCS(1);
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    MDI.MDI_Table(1).Sub_Kind = 30;
    MDI.MDI_Table(1).Index = 1;
    current.Target = target;
    const std::string field_path = (Table_Bench_Folder() / "field.txt").string();
    const std::string geometry_path = (Table_Bench_Folder() / "geometry.txt").string();
    double commit = 0;
    Table_Bench_Write(field_path, Table_Bench_Field, commit, current.Field_Bytes);
    Table_Bench_Write(geometry_path, Table_Bench_Geometry, commit, current.Geometry_Bytes);
    current.Sample_Identical = Table_Bench_Check_Sample(Table_Bench_Read(field_path), PST.WPCS(1)) > 0;
    fs::remove(field_path);
    fs::remove(geometry_path);
    return current;
}

template <class Writer> void Table_Bench_Table(benchmark::State& state, Writer writer, bool field) {
    const Table_Bench_Case& c = Table_Bench_Setup(state.range(0));
    if (!c.Sample_Identical) {
        state.SkipWithError("the field table differs from printf(\"%15.7E\")");
        return;
    }
    const std::string path = (Table_Bench_Folder() / "table.txt").string();
    long long bytes = 0;
    double commit_total = 0;
    for (auto _ : state) {
        double commit = 0;
        const double seconds = Table_Bench_Write(path, writer, commit, bytes);
        state.SetIterationTime(seconds);
        commit_total += commit;
        fs::remove(path);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["nodes"] = PST.WPCS(1).V3.nXYZ;
    state.counters["MB"] = bytes / 1e6;
    state.counters["commit_s"] = commit_total / static_cast<double>(state.iterations());
    state.SetLabel(field ? "field table, 7 values a row" : "geometry table");
}

void BM_Table_Field(benchmark::State& state) { Table_Bench_Table(state, Table_Bench_Field, true); }
void BM_Table_Geometry(benchmark::State& state) { Table_Bench_Table(state, Table_Bench_Geometry, false); }

// The page-cache bandwidth beside them: a plain write of as many bytes as the field table (second
// argument 0) or the geometry table (1) of the size, into the same folder.
void BM_Plain_Write(benchmark::State& state) {
    const Table_Bench_Case& c = Table_Bench_Setup(state.range(0));
    const long long bytes = state.range(1) == 0 ? c.Field_Bytes : c.Geometry_Bytes;
    const std::string path = (Table_Bench_Folder() / "plain.txt").string();
    for (auto _ : state) {
        state.SetIterationTime(Table_Bench_Plain_Write(path, bytes));
        fs::remove(path);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.SetLabel(state.range(1) == 0 ? "as many bytes as the field table"
                                       : "as many bytes as the geometry table");
}

} // namespace

int main(int argc, char** argv) {
    // Size by size, so that each table stands beside the plain write of as many bytes.
    for (long n : {10000L, 100000L, 1000000L}) {
        benchmark::RegisterBenchmark("BM_Table_Field", BM_Table_Field)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Plain_Write", BM_Plain_Write)
            ->Args({n, 0})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Table_Geometry", BM_Table_Geometry)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Plain_Write", BM_Plain_Write)
            ->Args({n, 1})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(Table_Bench_Folder(), ignored);
    return 0;
}
