#include "platform/memory_status.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Memory_Status, ReadsAvailableMemoryFromMeminfoText) {
    struct Case {
        const char* text;
        bool ok;
        std::uint64_t bytes;
    } cases[] = {
        {"MemTotal:       24682120 kB\nMemFree:         1000 kB\nMemAvailable:   24211912 kB\n", true,
         24211912ull * 1024},
        {"MemAvailable: 5 kB\r\nBuffers: 7 kB\r\n", true, 5 * 1024},
        {"MemAvailable:\t\t0 kB", true, 0},
        {"MemAvailable: 300", true, 300},
        // No figure, a missing key (old kernels), a key that only starts alike, junk, overflow.
        {"MemAvailable:  kB\n", false, 0},
        {"MemTotal: 100 kB\nMemFree: 50 kB\n", false, 0},
        {"XMemAvailable: 100 kB\n", false, 0},
        {"MemAvailable: 100 MB\n", false, 0},
        {"MemAvailable: 18446744073709551615 kB\n", false, 0},
        {"MemAvailable: 99999999999999999999999 kB\n", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        std::uint64_t bytes = 77;
        EXPECT_EQ(Available_Memory_From_Meminfo(c.text, bytes), c.ok) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
}

TEST(Memory_Status, MachineReportsSomeAvailableMemory) {
    std::uint64_t bytes = 0;
    ASSERT_TRUE(Available_Memory_Bytes(bytes));
    EXPECT_GT(bytes, 0u);
}

TEST(Memory_Status, LargeIntegerCopyMapsAllBitsSetToZero) {
    EXPECT_EQ(OS_Large_Integer_Copy(UINT64_MAX), 0);
    EXPECT_EQ(OS_Large_Integer_Copy(0x7FFFFFFFFFFFFFFFull), INT64_MAX);
    EXPECT_EQ(OS_Large_Integer_Copy(0), 0);
    EXPECT_EQ(OS_Large_Integer_Copy(16ull << 30), std::int64_t(16) << 30);
    // Other values with the top bit set keep their bits.
    EXPECT_EQ(OS_Large_Integer_Copy(0xFFFFFFFFFFFFFFFEull), -2);
}
