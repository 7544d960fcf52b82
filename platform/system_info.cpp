#include "platform/system_info.h"

#include <algorithm>
#include <string>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

#include "platform/log.h"

OS_Module OS;

std::uint32_t OS_Processor_Count() {
    unsigned n = std::thread::hardware_concurrency();
#if defined(_SC_NPROCESSORS_ONLN)
    if (n == 0) {
        long online = ::sysconf(_SC_NPROCESSORS_ONLN);
        if (online > 0) n = static_cast<unsigned>(std::min<long>(online, 0x7FFFFFFF));
    }
#endif
    return std::max(1u, n);
}

void Setup_Module_OS(int mode) {
    if (mode == 0) {
        OS.SysInfo.dwNumberOfProcessors = OS_Processor_Count();
        // Labels padded so that the values of the report line up.
        std::string label = "OS.SysInfo.dwNumberOfProcessors";
        label.resize(39, ' ');
        Log_Write_Values(label, {static_cast<double>(OS.SysInfo.dwNumberOfProcessors)});
    }
    Log_Label(" Setup_Module_OS", mode);
}
