// The anchor of the result-file benchmarks: a plain sequential read of a whole file in reads of 1 MiB,
// as fast as the page cache gives it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// Times the plain read of the file at `path` (of `bytes` bytes) over the benchmark's iterations and
// answers its bytes per second, 0 when the file cannot be opened (the benchmark told so).
inline double Plain_Read_Bench(benchmark::State& state, const std::string& path, std::int64_t bytes) {
    std::vector<char> buffer(1 << 20);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("the result could not be opened");
        return 0;
    }
    double seconds = 0;
    std::int64_t sum = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), at);
            if (got <= 0) break;
            sum += buffer[static_cast<std::size_t>(got - 1)];
            at += got;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ::close(fd);
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(bytes * static_cast<std::int64_t>(state.iterations()));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    return seconds > 0 ? static_cast<double>(bytes) * static_cast<double>(state.iterations()) / seconds : 0;
}
