// The toolkit's side of mouse input shared by every window that hands its events to the view
// gestures (gl/view_gestures.h): buttons and modifiers as key-state bits, and the wheel's angle
// summed into whole notches.
#pragma once

#include <Qt>

#include <cstdint>

// The key state of a mouse event: the buttons held and Shift and Ctrl (Alt and the others play no
// part).
std::int32_t Mouse_Keys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// Sums wheel angles (eighths of a degree; touchpads send parts of a notch) and takes out the whole
// notches, as a delta in steps of 120. A turn against the direction of the rest starts a new sum.
class Wheel_Notches {
public:
    int Add(int angle);

private:
    int rest_ = 0;
};
