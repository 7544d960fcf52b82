// What a test that followed a fake solver checks of the passes (tests/post/fake_solver_process.h).
#pragma once

#include "fake_solver_process.h"

#include "post/result_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The passes met the solver writing (its lock held: "EXCLUSIVE_ACCESS" in the log `lines`) and went
// on without waiting (no pass that showed no step took 50 ms, its waits for a processor left out); the solver
// finished; every step 1 .. steps was shown, in order, the last one last. A refresh that found a new step
// count is followed by one more (a second write within the resolution of the write time would not change it),
// which may show the same step again.
inline void Fake_Solver_Expect_Followed(const std::vector<std::string>& lines,
                                        const Fake_Solver_Followed& followed,
                                        const std::vector<std::int32_t>& shown, std::int32_t steps) {
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.find("EXCLUSIVE_ACCESS") != std::string::npos; }),
        lines.end());
    EXPECT_TRUE(followed.Finished) << "the solver did not finish";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), steps);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1], shown[i]) << "a step shown out of order";
    for (std::int32_t n = 1; n <= steps; ++n)
        EXPECT_NE(std::find(shown.begin(), shown.end(), n), shown.end()) << "step " << n << " never shown";
    EXPECT_TRUE(followed.Measured) << "/proc/thread-self/schedstat could not be read";
    EXPECT_LT(followed.Longest_Ms, 50.0) << "an idle pass waited for the solver";
}

// The post-processing pane of a follow test, as long as it lives: it exists and is shown (or, with
// `exists` false, is shown anew with every step) and shows the last step through `last_step`.
struct Fake_Solver_Pane {
    Result_Watch_Frame Frame_Before;
    Result_Pane_Sinks Sinks_Before;
    Fake_Solver_Pane(bool exists, std::function<void()> last_step) {
        Result_Watch_Frame frame;
        frame.Pane_Exists = [exists] { return exists; };
        frame.Pane_Visible = [exists] { return exists; };
        frame.Show_Pane = [] {};
        frame.Layout = [] {};
        Result_Pane_Sinks sinks;
        sinks.Step_List = [] {};
        sinks.Last_Step = std::move(last_step);
        Frame_Before = Result_Set_Watch_Frame(std::move(frame));
        Sinks_Before = Result_Set_Pane_Sinks(std::move(sinks));
    }
    ~Fake_Solver_Pane() {
        Result_Set_Watch_Frame(Frame_Before);
        Result_Set_Pane_Sinks(Sinks_Before);
    }
    Fake_Solver_Pane(const Fake_Solver_Pane&) = delete;
    Fake_Solver_Pane& operator=(const Fake_Solver_Pane&) = delete;
};
