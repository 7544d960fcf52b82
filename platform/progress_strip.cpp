#include "platform/progress_strip.h"

#include "platform/hooks.h"

#include <limits>

std::string Progress_Percentage_Text(int value) {
    if (value >= 100) return "100%";
    std::string text = "   %";
    if (value <= 0) {
        text[2] = '0';
    } else if (value < 10) {
        text[2] = static_cast<char>('0' + value);
    } else {
        text[1] = static_cast<char>('0' + value / 10);
        text[2] = static_cast<char>('0' + value % 10);
    }
    return text;
}

void Progress_Strip::Update(int value, Progress_Strip_View& view) {
    if (value == last_value_) return;
    last_value_ = value;
    percentage_text_ = Progress_Percentage_Text(value);
    view.Set_Percentage(percentage_text_, value);
}

void Progress_Strip::Set(int code, const std::string& message, Progress_Strip_View& view) {
    if (code == PROGRESS_CLOSE) {
        if (open_) {
            open_ = false;
            view.Close();
        }
        last_value_ = -1;
        return;
    }
    if (code == PROGRESS_RESTART || code == PROGRESS_CAPTION) {
        if (!open_) {
            open_ = view.Open(message);
            last_value_ = -1;
            return;
        }
        view.Set_Message(message);
        // 999 restarts the percentage: the next one is shown even when it equals the last.
        if (code == PROGRESS_RESTART) last_value_ = -1;
        return;
    }
    if (!open_) {
        // A negative code has nothing to show; it only moves the remembered value.
        if (code < 0) {
            last_value_ = code;
            return;
        }
        open_ = view.Open(message);
        last_value_ = -1;
        if (!open_ || code == 0) return;
    }
    Update(code, view);
}

void Progress_Strip::Repaint(Progress_Strip_View& view) {
    if (!open_) return;
    const int former = last_value_;
    // Anything but the former value, so that it is sent again.
    last_value_ = former == std::numeric_limits<int>::min() ? former + 1 : former - 1;
    Update(former, view);
}

void Progress_Strip::Forget() {
    open_ = false;
    last_value_ = -1;
}
