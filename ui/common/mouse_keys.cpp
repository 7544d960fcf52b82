/*
 * Turns toolkit mouse state into key bits and wheel angles into whole notches.
 */
#include "ui/common/mouse_keys.h"

#include "gl/view_gestures.h"

namespace {

constexpr int NOTCH = 120;

} // namespace

std::int32_t Mouse_Keys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::int32_t keys = 0;
    if (buttons & Qt::LeftButton) keys |= MOUSE_KEY_LEFT;
    if (buttons & Qt::RightButton) keys |= MOUSE_KEY_RIGHT;
    if (buttons & Qt::MiddleButton) keys |= MOUSE_KEY_MIDDLE;
    if (modifiers & Qt::ShiftModifier) keys |= MOUSE_KEY_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= MOUSE_KEY_CONTROL;
    return keys;
}

int Wheel_Notches::Add(int angle) {
    // Angles 50 and 80 sum to 130: 120 is returned and 10 stays. A following -30 drops that 10,
    // returns 0 and leaves -30.
    if ((angle > 0 && rest_ < 0) || (angle < 0 && rest_ > 0)) rest_ = 0;
    rest_ += angle;
    const int notches = rest_ / NOTCH;
    rest_ -= notches * NOTCH;
    return notches * NOTCH;
}
