// Closing a run of a dialog's windows by their keys.
#include "app/close_window_range.h"

#include "../qt_test_app.h"

#include "platform/qt/window_keys.h"

#include <QWidget>

#include <array>
#include <memory>

namespace {

TEST(Close_Window_Range, ClosesTheLiveWindowsOfTheRangeOnly) {
    Test_Application();
    std::array<std::unique_ptr<QWidget>, 4> w;
    for (auto& p : w) {
        p = std::make_unique<QWidget>();
        p->show();
    }
    std::unique_ptr<QWidget> gone = std::make_unique<QWidget>();
    const Window_Key gone_key = Window_Key_Of(gone.get());
    gone.reset();
    const std::array<Window_Key, 7> table = {
        Window_Key_Of(w[0].get()), Window_Key_Of(w[1].get()), 0,    gone_key,
        Window_Key_Of(w[2].get()), Window_Key_Of(w[3].get()), 12345};

    Close_Window_Range(table, 3, 1);  // last below first
    Close_Window_Range(table, 7, 20); // beyond the table
    for (auto& p : w) EXPECT_TRUE(p->isVisible());

    Close_Window_Range(table, 1, 4); // passes over 0 and the destroyed window
    EXPECT_TRUE(w[0]->isVisible());
    EXPECT_FALSE(w[1]->isVisible());
    EXPECT_FALSE(w[2]->isVisible());
    EXPECT_TRUE(w[3]->isVisible());

    Close_Window_Range(table, -3, 99); // clamped to the table
    EXPECT_FALSE(w[0]->isVisible());
    EXPECT_FALSE(w[3]->isVisible());
}

} // namespace
