/*
 * Answers from the window's own table record.
 */
#include "gl/model_draw_rules.h"

#include "gl/scene_bodies.h"

bool Window_Is_2D(std::int32_t window) {
    // Must come first: the number indexes the table below.
    if (!Scene_Window_Valid(window)) return false;
    return Window_View_Is_2D(MDI.MDI_Table(window));
}
