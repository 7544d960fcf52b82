// What the start-up system report learns about the machine. Only the processor count is kept so
// far: it is the default number of cores that a new simulation set-up gives the solver.
#pragma once

#include <cstdint>

// The system information of the machine.
struct OS_System_Info {
    // Logical processors of the machine; 1 until the start-up report has run, never less.
    std::uint32_t dwNumberOfProcessors = 1;
};

// The process-wide system record, filled once at start-up by Setup_Module_OS.
struct OS_Module {
    OS_System_Info SysInfo;
};

extern OS_Module OS;

// The machine's logical processor count from the operating system, at least 1.
std::uint32_t OS_Processor_Count();

// Start-up system report. Mode 0 fills OS from the operating system and logs what it found; every
// mode then logs " Setup_Module_OS" with the mode.
void Setup_Module_OS(int mode);
