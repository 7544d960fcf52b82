// What the start-up system report learns about the machine, so that a log sent in by a user tells on
// what machine it was written: processor, operating system, memory and desktop size, read from
// /proc, uname and sysinfo. The processor count is also the default number of cores that a new
// simulation set-up gives the solver.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Processor architecture codes as the system report has always written them.
constexpr std::uint16_t OS_ARCHITECTURE_INTEL = 0;
constexpr std::uint16_t OS_ARCHITECTURE_ARM = 5;
constexpr std::uint16_t OS_ARCHITECTURE_IA64 = 6;
constexpr std::uint16_t OS_ARCHITECTURE_AMD64 = 9;
constexpr std::uint16_t OS_ARCHITECTURE_ARM64 = 12;
constexpr std::uint16_t OS_ARCHITECTURE_UNKNOWN = 0xFFFF;

struct OS_System_Info {
    std::uint16_t wProcessorArchitecture = OS_ARCHITECTURE_UNKNOWN;
    std::uint16_t wReserved = 0;
    std::uint32_t dwPageSize = 0;
    std::uint64_t lpMinimumApplicationAddress = 0;
    std::uint64_t lpMaximumApplicationAddress = 0;
    std::uint64_t dwActiveProcessorMask = 0;
    // Logical processors of the machine; 1 until the start-up report has run, never less.
    std::uint32_t dwNumberOfProcessors = 1;
    std::uint32_t dwProcessorType = 0;
    std::uint32_t dwAllocationGranularity = 0;
    std::uint16_t wProcessorLevel = 0;    // the processor family
    std::uint16_t wProcessorRevision = 0; // model in the high byte, stepping in the low byte
};

// The operating system as uname tells it; all empty when it could not be asked.
struct OS_Version_Info {
    std::string System;  // "Linux"
    std::string Release; // kernel release
    std::string Version; // kernel build
    std::string Machine; // "x86_64", "aarch64", ...
};

// Memory in bytes; the load is the share of physical memory in use, in per cent.
struct OS_Memory_Status {
    std::uint32_t dwLength = 64;
    std::uint32_t dwMemoryLoad = 0;
    std::uint64_t ullTotalPhys = 0;
    std::uint64_t ullAvailPhys = 0;
    std::uint64_t ullTotalPageFile = 0; // physical memory and swap
    std::uint64_t ullAvailPageFile = 0;
    std::uint64_t ullTotalVirtual = 0; // the program's address space
    std::uint64_t ullAvailVirtual = 0;
};

// The process-wide system record, filled once at start-up by Setup_Module_OS.
struct OS_Module {
    OS_Version_Info Version;
    OS_Memory_Status Memory;
    OS_System_Info SysInfo;
    // Desktop width in the low 16 bits, height in the high 16 bits.
    std::uint32_t Desktop_Size = 0;
};

extern OS_Module OS;

// The machine's logical processor count from the operating system, at least 1.
std::uint32_t OS_Processor_Count();

// The architecture code of a uname machine name.
std::uint16_t OS_Architecture_Code(std::string_view machine);
// The processor type the report gives an architecture (8664 AMD64, 586 Intel, 2200 IA64, else 0).
std::uint32_t OS_Processor_Type(std::uint16_t architecture);
// The first processor's family (level) and model and stepping (revision) from the text of
// /proc/cpuinfo; false, leaving both 0, when the text has no "cpu family" line.
bool OS_Processor_From_Cpuinfo(std::string_view text, std::uint16_t& level, std::uint16_t& revision);
// Physical memory and swap from the text of /proc/meminfo; false when MemTotal is missing.
bool OS_Memory_From_Meminfo(std::string_view text, OS_Memory_Status& memory);

// The memory status from the operating system: physical memory and swap (/proc/meminfo) and the
// address space of the program between the two application addresses of `info`. False when
// /proc/meminfo gives no figures; the physical and swap figures are then 0.
bool OS_Memory_Query(OS_Memory_Status& memory, const OS_System_Info& info);
// Writes the eight figures of a memory status to the log, each after its 26-character label; the
// available physical memory reads "unknown" when the query could not tell it.
void OS_Memory_Report(const OS_Memory_Status& memory, bool avail_known = true);

// Start-up system report. Mode 0 fills OS from the operating system and logs the processor, the
// operating system and the memory; every mode then logs " Setup_Module_OS" with the mode.
void Setup_Module_OS(int mode);
