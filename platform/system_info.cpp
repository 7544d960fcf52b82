/*
 * Gathers facts about the machine from uname, sysconf and text under /proc, stores them in the
 * global OS record and logs them. Parsing is kept apart from reading: the parsers take text and
 * look up "key : value" lines, while their callers fetch the files. Setup_Module_OS in mode 0
 * fixes the order, since the architecture code comes from the uname machine name and the memory
 * query needs the two application addresses that Fill_System_Info sets. A source that cannot be
 * read gives a fallback or 0 and does not stop the report.
 */
#include "platform/system_info.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/system_metrics.h"

OS_Module OS;

namespace {

// An unreadable file gives an empty string, which the parsers below treat as text without the key.
// The stream is copied to its end because files under /proc report a size of 0.
std::string Read_Text(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of the first "key : value" line whose key is `key` (blanks and tabs around it ignored).
bool Field(std::string_view text, std::string_view key, std::string_view& value) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // The last line may lack a newline; pos then passes the end of the text and the loop
        // stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view name = line.substr(0, colon);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
        // The whole name must match, so "model" does not pick up the "model name" line of
        // /proc/cpuinfo.
        if (name != key) continue;
        // The result is a view into `text`, so the caller's text must outlive it. Only the first
        // colon splits the line; later ones stay in the value.
        value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.remove_suffix(1);
        return true;
    }
    return false;
}

// Reads the leading digits and ignores what follows, so "2048 kB" gives 2048 and a trailing
// newline does no harm. False means no digit or an overflow; `value` has been overwritten even
// then, so callers set their fallback afterwards.
bool Number(std::string_view text, std::uint64_t& value) {
    value = 0;
    std::size_t digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, as unsigned arithmetic would wrap silently. With
        // 1844674407370955161 read so far, a next digit 5 just fits and a 6 is refused.
        if (value > (UINT64_MAX - d) / 10) return false;
        value = value * 10 + d;
        ++digits;
    }
    return digits > 0;
}

// A /proc/meminfo figure in bytes (its lines are in kB).
bool Kilobytes(std::string_view text, std::string_view key, std::uint64_t& bytes) {
    std::string_view value;
    std::uint64_t kb = 0;
    // `bytes` is written only on success, so a caller's preset value survives a missing line. The
    // last test keeps the product within 64 bits.
    if (!Field(text, key, value) || !Number(value, kb) || kb > UINT64_MAX / 1024) return false;
    bytes = kb * 1024;
    return true;
}

// Labels padded to a fixed width so that the report's values line up.
void Report(std::string label, std::size_t width, std::uint64_t value) {
    // Taking the larger size stops resize from cutting a label longer than the width.
    label.resize(std::max(width, label.size()), ' ');
    Log_Write(label + " " + std::to_string(value));
}

// The highest user-space address of the running architecture.
std::uint64_t Highest_User_Address(std::uint16_t architecture) {
    // The pointer size of the build comes first: a 32-bit program has the small address space even
    // when uname names a 64-bit machine.
    if (sizeof(void*) == 4) return 0xBFFFFFFFull;
    if (architecture == OS_ARCHITECTURE_ARM64) return 0xFFFFFFFFFFFFull;
    return 0x7FFFFFFFFFFFull;
}

void Fill_System_Info(OS_System_Info& info, const OS_Version_Info& version) {
    info.wProcessorArchitecture = OS_Architecture_Code(version.Machine);
    info.wReserved = 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    info.dwPageSize = page > 0 ? static_cast<std::uint32_t>(page) : 4096;
    std::uint64_t min_address = 0;
    // A failed Number leaves its own value in min_address, so the page size is assigned here;
    // dwPageSize must already be set.
    if (!Number(Read_Text("/proc/sys/vm/mmap_min_addr"), min_address)) min_address = info.dwPageSize;
    info.lpMinimumApplicationAddress = min_address;
    info.lpMaximumApplicationAddress = Highest_User_Address(info.wProcessorArchitecture);
    info.dwNumberOfProcessors = OS_Processor_Count();
    // Shifting a 64-bit value by 64 is undefined, so 64 or more processors get all bits set. Eight
    // processors give (1 << 8) - 1 = 0xFF.
    info.dwActiveProcessorMask =
        info.dwNumberOfProcessors >= 64 ? ~0ull : (1ull << info.dwNumberOfProcessors) - 1;
    info.dwProcessorType = OS_Processor_Type(info.wProcessorArchitecture);
    info.dwAllocationGranularity = info.dwPageSize;
    OS_Processor_From_Cpuinfo(Read_Text("/proc/cpuinfo"), info.wProcessorLevel, info.wProcessorRevision);
}

// Gives 0 when the VmSize line is missing, and the whole address space then counts as available.
std::uint64_t Process_Virtual_Size() {
    std::uint64_t bytes = 0;
    Kilobytes(Read_Text("/proc/self/status"), "VmSize", bytes);
    return bytes;
}

} // namespace

std::uint32_t OS_Processor_Count() {
    unsigned n = std::thread::hardware_concurrency();
#if defined(_SC_NPROCESSORS_ONLN)
    // hardware_concurrency may return 0 when it cannot tell; sysconf is asked next, and its -1 for
    // failure is ignored.
    if (n == 0) {
        long online = ::sysconf(_SC_NPROCESSORS_ONLN);
        if (online > 0) n = static_cast<unsigned>(std::min<long>(online, 0x7FFFFFFF));
    }
#endif
    return std::max(1u, n);
}

std::uint16_t OS_Architecture_Code(std::string_view machine) {
    if (machine == "x86_64" || machine == "amd64") return OS_ARCHITECTURE_AMD64;
    // Covers i386 to i686. The length is tested first, so the index and substr(2) stay in range.
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return OS_ARCHITECTURE_INTEL;
    if (machine == "aarch64" || machine == "arm64") return OS_ARCHITECTURE_ARM64;
    // Must follow the exact test for "arm64", which also begins with "arm"; names such as "armv7l"
    // end up here.
    if (machine.substr(0, 3) == "arm") return OS_ARCHITECTURE_ARM;
    if (machine == "ia64") return OS_ARCHITECTURE_IA64;
    return OS_ARCHITECTURE_UNKNOWN;
}

std::uint32_t OS_Processor_Type(std::uint16_t architecture) {
    switch (architecture) {
    case OS_ARCHITECTURE_AMD64:
        return 8664;
    case OS_ARCHITECTURE_INTEL:
        return 586;
    case OS_ARCHITECTURE_IA64:
        return 2200;
    default:
        return 0;
    }
}

bool OS_Processor_From_Cpuinfo(std::string_view text, std::uint16_t& level, std::uint16_t& revision) {
    level = 0;
    revision = 0;
    std::string_view value;
    std::uint64_t family = 0;
    if (!Field(text, "cpu family", value) || !Number(value, family)) return false;
    std::uint64_t model = 0;
    std::uint64_t stepping = 0;
    // Model and stepping are optional: a missing line leaves its 0 and the family still counts.
    if (Field(text, "model", value)) Number(value, model);
    if (Field(text, "stepping", value)) Number(value, stepping);
    level = static_cast<std::uint16_t>(std::min<std::uint64_t>(family, 0xFFFF));
    // Each part is capped at 255 so that a large stepping cannot spill into the model byte. Model
    // 158 and stepping 10 give 158 * 256 + 10 = 40458.
    revision = static_cast<std::uint16_t>((std::min<std::uint64_t>(model, 0xFF) << 8) |
                                          std::min<std::uint64_t>(stepping, 0xFF));
    return true;
}

bool OS_Memory_From_Meminfo(std::string_view text, OS_Memory_Status& memory) {
    std::uint64_t total = 0;
    // Returns before anything is written, so `memory` keeps what the caller put there.
    if (!Kilobytes(text, "MemTotal", total)) return false;
    std::uint64_t avail = 0;
    // Kernels without MemAvailable still list MemFree, a lower figure because it leaves out
    // reclaimable cache.
    if (!Kilobytes(text, "MemAvailable", avail)) Kilobytes(text, "MemFree", avail);
    // Keeps total - avail below from wrapping round.
    avail = std::min(avail, total);
    std::uint64_t swap_total = 0;
    std::uint64_t swap_free = 0;
    Kilobytes(text, "SwapTotal", swap_total);
    Kilobytes(text, "SwapFree", swap_free);
    memory.ullTotalPhys = total;
    memory.ullAvailPhys = avail;
    memory.ullTotalPageFile = total + swap_total;
    memory.ullAvailPageFile = avail + std::min(swap_free, swap_total);
    // Multiplies before dividing, as the integer quotient would otherwise be 0 for any partial
    // load. With 8 GiB in total and 6 GiB available the load is 2 * 100 / 8 = 25.
    memory.dwMemoryLoad = total > 0 ? static_cast<std::uint32_t>((total - avail) * 100 / total) : 0;
    return true;
}

bool OS_Memory_Query(OS_Memory_Status& memory, const OS_System_Info& info) {
    // Clears figures of an earlier query and restores the default dwLength, which the parser does
    // not set.
    memory = OS_Memory_Status{};
    const bool known = OS_Memory_From_Meminfo(Read_Text("/proc/meminfo"), memory);
    // Both end addresses belong to the range, hence the + 1: 65536 to 0x7FFFFFFFFFFF gives 2^47 -
    // 65536 bytes.
    memory.ullTotalVirtual = info.lpMaximumApplicationAddress - info.lpMinimumApplicationAddress + 1;
    memory.ullAvailVirtual =
        memory.ullTotalVirtual - std::min(memory.ullTotalVirtual, Process_Virtual_Size());
    return known;
}

void OS_Memory_Report(const OS_Memory_Status& memory, bool avail_known) {
    Report("OS.Memory.dwLength", 26, memory.dwLength);
    Report("OS.Memory.dwMemoryLoad", 26, memory.dwMemoryLoad);
    Report("OS.Memory.ullTotalPhys", 26, memory.ullTotalPhys);
    if (avail_known) {
        Report("OS.Memory.ullAvailPhys", 26, memory.ullAvailPhys);
    } else {
        // The label's 22 characters and five blanks put the word in the column where Report starts
        // its values at width 26.
        Log_Write("OS.Memory.ullAvailPhys     unknown");
    }
    Report("OS.Memory.ullTotalPageFile", 26, memory.ullTotalPageFile);
    Report("OS.Memory.ullAvailPageFile", 26, memory.ullAvailPageFile);
    Report("OS.Memory.ullTotalVirtual", 26, memory.ullTotalVirtual);
    Report("OS.Memory.ullAvailVirtual", 26, memory.ullAvailVirtual);
}

void Setup_Module_OS(int mode) {
    if (mode == 0) {
        OS_Version_Info version;
        struct utsname names {};
        const bool named = ::uname(&names) == 0;
        // errno is saved at once, since the calls made before it is logged may overwrite it.
        const int error = named ? 0 : errno;
        if (named) version = {names.sysname, names.release, names.version, names.machine};
        OS.Version = version;

        OS_System_Info& info = OS.SysInfo;
        // `info` refers to OS.SysInfo, so the global record is filled in place. If uname failed,
        // the empty machine name gives the unknown architecture code.
        Fill_System_Info(info, version);
        Report("OS.SysInfo.wProcessorArchitecture", 38, info.wProcessorArchitecture);
        Report("OS.SysInfo.wReserved", 38, info.wReserved);
        Report("OS.SysInfo.dwPageSize", 38, info.dwPageSize);
        Report("OS.SysInfo.lpMinimumApplicationAddress", 38, info.lpMinimumApplicationAddress);
        Report("OS.SysInfo.lpMaximumApplicationAddress", 38, info.lpMaximumApplicationAddress);
        Report("OS.SysInfo.dwNumberOfProcessors", 39, info.dwNumberOfProcessors);
        Report("OS.SysInfo.dwProcessorType", 39, info.dwProcessorType);
        Report("OS.SysInfo.dwAllocationGranularity", 39, info.dwAllocationGranularity);
        Report("OS.SysInfo.wProcessorLevel", 39, info.wProcessorLevel);
        Report("OS.SysInfo.wProcessorRevision", 39, info.wProcessorRevision);

        if (named) {
            Log_Write("OS.Version: " + version.System + " " + version.Release + " " + version.Version + " " +
                      version.Machine);
        } else {
            Log_Write("Could not extract OS: " + std::to_string(error));
        }

        OS_Memory_Status memory;
        OS_Memory_Query(memory, info);
        OS.Memory = memory;
        OS_Memory_Report(memory);

        // Each size is limited to 16 bits so that neither runs into the other's half. A 1920 x
        // 1080 desktop packs to 1080 * 65536 + 1920 = 70780800.
        const auto width = static_cast<std::uint32_t>(std::clamp(Get_System_Metric(SM_CXSCREEN), 0, 0xFFFF));
        const auto height = static_cast<std::uint32_t>(std::clamp(Get_System_Metric(SM_CYSCREEN), 0, 0xFFFF));
        OS.Desktop_Size = width | (height << 16);
    }
    Log_Label(" Setup_Module_OS", mode);
}
