// The watch of a result that the solver is still writing while the post-processing pane is shown: the
// pane may have been opened before the file held a step, when the post toolbar stays greyed; the first
// steps the watch finds switch the toolbar on.
#include "post/result_access.h"

#include "files/result_file_access.h"
#include "model/project/post_toolbar_column.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(Result_Watch_Pane, TheFirstStepsOfAShownPaneSwitchThePostToolbarOn) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("result_watch_pane_" + std::to_string(::getpid()) + ".q3dsrf"))
                                 .string();
    std::ofstream(path) << "being written";
    const Toolbar_Show_Record saved_palette = Toolbar_Show_Palette;
    int shown = 0;
    const Result_Watch_Frame saved_frame =
        Result_Set_Watch_Frame({[] { return true; }, [] { return true; }, [&shown] { ++shown; }, [] {}});
    const Result_Pane_Sinks saved_sinks = Result_Set_Pane_Sinks({[] {}, [] {}});
    struct Case {
        const char* Name;
        std::int32_t Found; // steps the refresh finds in the file
        bool Enabled;
    } cases[] = {{"still no step", 0, false}, {"the first steps", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        PST.File.Set(path);
        PST.File_Time = 0;
        PST.File_Watch_Tick = 0;
        PST.Kind = Model_Word(3, 0);
        // The pane shown on a file without a step: the toolbar greyed.
        Pst_Toolbar_Buttons(Toolbar_Show_Palette.Post);
        Toolbar_Show_Palette.Exists = true;
        Pst_Enable_Controls(PST_TOOLBAR_PANE_SHOWN);
        const Result_Watch_Reader reader{[&c](std::string_view) {
                                             PST.Step.nStep = c.Found;
                                             PST.Step.Header_Count[0] = c.Found > 0 ? 27 : 0;
                                             PST.Step.Header_Count[1] = c.Found > 0 ? 8 : 0;
                                         },
                                         [] { return false; }};
        Result_Watch_Step(path, 1000, reader);
        EXPECT_EQ(PST.Step.nStep, c.Found);
        for (const Toolbar_Show_Button& b : Toolbar_Show_Palette.Post)
            if (b.Command != 0) {
                EXPECT_EQ((b.State & BUTTON_ENABLED) != 0, c.Enabled) << b.Command;
            }
    }
    EXPECT_EQ(shown, 0) << "the pane was shown already";
    Result_Set_Pane_Sinks(saved_sinks);
    Result_Set_Watch_Frame(saved_frame);
    Toolbar_Show_Palette = saved_palette;
    PST_Reset(PST);
    std::filesystem::remove(path);
}

} // namespace
