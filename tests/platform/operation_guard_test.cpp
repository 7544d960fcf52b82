// The guard of a user's operation: every stop of an operation (an internal check, a failed
// allocation such as a file larger than memory, any other standard exception) reaches the entry
// point's report with a text and is logged, and the program goes on.
#include "platform/fatal.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(Run_Operation, EveryStandardStopIsShownAndLogged) {
    struct Case {
        const char* what;
        std::function<void()> operation;
        bool completes;
        std::string shown; // a part of the text shown
    };
    const Case cases[] = {
        {"completes", [] {}, true, ""},
        {"internal check", [] { Fatal_Stop("E2 -> Face"); }, false, "E2 -> Face"},
        {"file larger than memory", [] { throw std::bad_alloc(); }, false, "Not enough memory"},
        {"size beyond the container",
         [] { std::vector<double>().reserve(std::vector<double>().max_size() + 1); }, false,
         "The operation stopped"},
        {"other standard exception", [] { throw std::out_of_range("row 7"); }, false, "row 7"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Log_Capture(&log);
        std::vector<std::string> shown;
        const bool done =
            Run_Operation([&shown](const Fatal_Stop_Error& e) { shown.emplace_back(e.what()); }, c.operation);
        Log_Capture(nullptr);
        EXPECT_EQ(done, c.completes) << c.what;
        if (c.completes) {
            EXPECT_TRUE(shown.empty()) << c.what;
            EXPECT_TRUE(log.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_NE(shown[0].find(c.shown), std::string::npos) << c.what << ": " << shown[0];
        ASSERT_EQ(log.size(), 1u) << c.what; // once: where raised, or here
        EXPECT_NE(log[0].find(shown[0]), std::string::npos) << c.what;
    }
}

TEST(Run_Operation, ExceptionsOfNoStandardKindPassOn) {
    EXPECT_THROW(Run_Operation([](const Fatal_Stop_Error&) {}, [] { throw 7; }), int);
}

} // namespace
