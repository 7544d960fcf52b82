// The analysis runs the popups start after their dialogs: without a launcher the user is told that
// the analysis is not available and nothing is started; with one it runs and answers.
#include "model/tree/die_analysis_dialogs.h"

#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Die_Analysis_Runs, WithoutALauncherTheUserIsTold) {
    using Run = void (*)(std::int32_t&);
    using Set = void (*)(std::function<void(std::int32_t&)>);
    const struct {
        Run run;
        Set set;
        const char* what;
    } cases[] = {
        {E3D_Die_Analysis_Run, E3D_Set_Die_Analysis_Run_Hook, "The die structural analysis"},
        {E3D_Springback_Run, E3D_Set_Springback_Run_Hook, "The springback analysis"},
        {E2D_Springback_Run, E2D_Set_Springback_Run_Hook, "The springback analysis"},
    };
    for (const auto& c : cases) {
        Scoped_Hook_Recorder rec;
        c.set(nullptr);
        std::int32_t status = 7;
        c.run(status);
        EXPECT_EQ(status, 0);
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text,
                  std::string(c.what) + " is not available in this version of the program.");
        EXPECT_EQ(rec.Boxes[0].Style & MB_ICONMASK, MB_ICONINFORMATION);

        int calls = 0;
        c.set([&](std::int32_t& s) {
            ++calls;
            s = 1;
        });
        c.run(status);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(rec.Boxes.size(), 1u);
        c.set(nullptr);
    }
}

} // namespace
