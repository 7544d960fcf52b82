// The frame keeps its place and size from one run to the next: what it stores through the settings
// file is what the next frame is given.
#include "../qt_test_app.h"

#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "model/settings/settings_ini.h"
#include "model/shell/display_state.h"
#include "platform/recorder.h"
#include "tests/platform/settings_env.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(Frame_Geometry, TheFrameKeepsItsRectangleOverThreeRestarts) {
    Test_Application();
    Scoped_Settings_Env env;
    Scoped_Hook_Recorder hooks;
    for (Window_Record& w : Window) w = Window_Record{};
    Window_Record& r = Window[WINDOW_FRAME];
    r.X = 40;
    r.Y = 30;
    r.Width = 900;
    r.Height = 640;
    r.Show = WINDOW_SHOW_NORMAL;

    std::vector<QRect> seen;
    for (int run = 0; run < 4; ++run) {
        {
            auto frame = std::make_unique<Frame_Window>();
            frame->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
            QCoreApplication::processEvents();
            seen.push_back(frame->geometry());
            // What the frame stores is its own rectangle, border left out.
            EXPECT_EQ(QRect(r.X, r.Y, r.Width, r.Height), frame->geometry());
        }
        // A new run: the records come from the settings file alone.
        Settings_INI("W");
        for (Window_Record& w : Window) w = Window_Record{};
        Settings_INI("R");
    }
    for (std::size_t run = 0; run < seen.size(); ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(seen[run].size(), QSize(900, 640));
        EXPECT_EQ(seen[run].topLeft(), seen[0].topLeft());
    }
    for (Window_Record& w : Window) w = Window_Record{};
}
