/*
 * Clamps the range to the table and closes the windows still alive there, in ascending order.
 */
#include "app/close_window_range.h"

#include "platform/qt/window_keys.h"

#include <QWidget>

#include <algorithm>

void Close_Window_Range(std::span<const Window_Key> windows, int first, int last) {
    first = std::max(first, 0);
    // An empty table gives last = -1, so the loop never runs.
    last = std::min(last, static_cast<int>(windows.size()) - 1);
    for (int i = first; i <= last; ++i)
        if (QWidget* w = Widget_Of(windows[static_cast<std::size_t>(i)])) w->close();
}
