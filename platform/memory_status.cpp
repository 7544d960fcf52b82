#include "platform/memory_status.h"

#include <cstdio>
#include <malloc.h>
#include <string>

bool Available_Memory_From_Meminfo(std::string_view text, std::uint64_t& bytes) {
    bytes = 0;
    constexpr std::string_view key = "MemAvailable:";
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.substr(0, key.size()) != key) continue;

        std::size_t p = key.size();
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        std::uint64_t value = 0;
        std::size_t digits = 0;
        for (; p < line.size() && line[p] >= '0' && line[p] <= '9'; ++p, ++digits) {
            const std::uint64_t d = static_cast<std::uint64_t>(line[p] - '0');
            if (value > (UINT64_MAX - d) / 10) return false;
            value = value * 10 + d;
        }
        if (digits == 0) return false;
        while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
        std::string_view unit = line.substr(p);
        while (!unit.empty() && (unit.back() == '\r' || unit.back() == ' ')) unit.remove_suffix(1);
        std::uint64_t scale = 1;
        if (unit == "kB") {
            scale = 1024;
        } else if (!unit.empty()) {
            return false;
        }
        if (value > UINT64_MAX / scale) return false;
        bytes = value * scale;
        return true;
    }
    return false;
}

bool Available_Memory_Bytes(std::uint64_t& bytes) {
    bytes = 0;
    std::FILE* file = std::fopen("/proc/meminfo", "rb");
    if (!file) return false;
    std::string text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return Available_Memory_From_Meminfo(text, bytes);
}

std::int64_t OS_Large_Integer_Copy(std::uint64_t value) {
    if (value == UINT64_MAX) return 0;
    return static_cast<std::int64_t>(value);
}

bool Keep_Frame_Blocks_In_Heap() {
    const bool mmap_ok = mallopt(M_MMAP_THRESHOLD, 512 << 20) == 1;
    const bool trim_ok = mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1;
    return mmap_ok && trim_ok;
}
