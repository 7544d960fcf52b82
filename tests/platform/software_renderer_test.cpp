/*
 * Checks how many threads the software renderer is given and when LP_NUM_THREADS is set to that
 * number. The rule is tested as plain arithmetic first, then through the real environment
 * variable, which the second test saves and puts back.
 */
#include "platform/software_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

// Half rounded up: 15 gives 8 and 3 gives 2. A count of 0, meaning unknown, still gives 1.
TEST(Software_Renderer, TakesHalfTheProcessorsRoundedUpAndAtLeastOne) {
    const struct {
        int Processors, Threads;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {8, 4}, {15, 8}, {16, 8}, {64, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(Software_Renderer_Threads_For(c.Processors), c.Threads) << c.Processors;
}

// Unset (or empty), the count is set for this machine; a count the user chose stays as it is.
TEST(Software_Renderer, SetsTheCountOnlyWhereTheUserHasNotChosenOne) {
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied, since the setenv calls below may invalidate the pointer.
    const std::string saved = before ? before : "";
    const int expected = Software_Renderer_Threads_For(static_cast<int>(std::thread::hardware_concurrency()));
    for (const char* start : {static_cast<const char*>(nullptr), ""}) {
        if (start)
            setenv("LP_NUM_THREADS", start, 1);
        else
            unsetenv("LP_NUM_THREADS");
        EXPECT_EQ(Set_Software_Renderer_Threads(), expected);
        const char* now = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(std::string(now), std::to_string(expected));
    }
    setenv("LP_NUM_THREADS", "3", 1);
    // 0 reports that nothing was set; a computed count is at least 1, so the two cannot be
    // confused.
    EXPECT_EQ(Set_Software_Renderer_Threads(), 0);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
    if (before)
        setenv("LP_NUM_THREADS", saved.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}
