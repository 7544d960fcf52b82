// The thread count of the parallel steps: a cap on the default count for small steps leaves a count
// that was set explicitly alone, holds for its own thread only and ends with its scope.
#include "base/parallel_parts.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Parallel_Parts, DefaultCapLimitsOnlyTheDefaultThreadCount) {
    Set_Parallel_Threads(0);
    const int machine = Parallel_Threads();
    ASSERT_GE(machine, 1);
    {
        const Parallel_Default_Cap cap(1);
        EXPECT_EQ(Parallel_Threads(), 1);
        {
            const Parallel_Default_Cap wider(8);
            EXPECT_EQ(Parallel_Threads(), machine);
        }
        EXPECT_EQ(Parallel_Threads(), 1);
        // A count set explicitly (tests, measurements) is kept.
        Set_Parallel_Threads(3);
        EXPECT_EQ(Parallel_Threads(), 3);
        Set_Parallel_Threads(0);
        EXPECT_EQ(Parallel_Threads(), 1);
        // Steps under the cap run on the calling thread.
        const std::thread::id caller = std::this_thread::get_id();
        int elsewhere = 0;
        Parallel_Parts(16, [&](int) { elsewhere += std::this_thread::get_id() != caller; });
        EXPECT_EQ(elsewhere, 0);
        // Another thread's steps, started meanwhile, keep the machine's count.
        int other = 0;
        std::thread([&] { other = Parallel_Threads(); }).join();
        EXPECT_EQ(other, machine);
    }
    EXPECT_EQ(Parallel_Threads(), machine);
}

} // namespace
