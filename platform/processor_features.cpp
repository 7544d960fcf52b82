#include "platform/processor_features.h"

#if defined(__x86_64__) && defined(__GNUC__) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif

bool OS_Processor_Has_AVX2() {
#if defined(__x86_64__) && defined(__GNUC__)
#if __has_include(<sys/platform/x86.h>)
    // Asked of the C library, which has read the processor at the start anyway; the compiler's own
    // test runs the CPUID instruction again, which a virtual machine traps.
    return CPU_FEATURE_ACTIVE(AVX2);
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#endif
#else
    return false;
#endif
}
