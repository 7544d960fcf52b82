// The document windows' side of the view gestures (gl/view_gestures.h): the toolkit's buttons and
// modifiers as key-state bits, the wheel's angle summed into whole notches, and the acts the gesture
// handlers ask of a window (repaint, quick frame, rubber band, selection pass in the window's
// context, context menus, zoom extents).
#pragma once

#include "gl/view_gestures.h"
#include "ui/common/mouse_keys.h"

#include <cstdint>

class View_Gesture_Acts;

// The acts of the document windows; the windows install them before they hand an event to the
// handlers.
View_Gesture_Acts& Document_Gesture_Acts();

// The history graph's popup of post-processing window `id` at a screen point, owned by the frame: the
// curve's options (ui/post_view/graph_popup.h); a choice redraws the active view.
void Graph_Popup_Menu(std::int32_t id, int x, int y);
