// Mouse-drag translation and rotation of models, armed by the positioner (Select.Pick_Mode 8888 for
// translation, 9999 for rotation). The document windows' gesture machine calls one step per mouse
// move of a plain left drag once the pointer is 3 pixels or more from the reference point
// (Mouse_Drag.P1; the current point is Mouse_Drag.P2, both y up from the viewport's bottom).
//
// The movers are the selected models of the stage with the highest number that has a selected
// workpiece or die, with the positioner's die chaining and the symmetry planes of that stage
// following a moved workpiece (PRE_Movers_Rule::Selected, model/tools/stage_movers.h). A translation
// runs along the positioner direction, a rotation turns about the line through the world origin
// along it. With stepping on (Pitch) a step is exactly one pitch once the pointer has travelled that
// far; otherwise the models follow the pointer. A refused step leaves the reference point, so motion
// adds up until a step is taken; a taken step moves the reference point to the current point and
// remembers the window in Drag_Window.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// One translation step in document window `window`; redraw := 1 when models moved.
void Drag_Translate_Models(std::int32_t window, std::int32_t& redraw);
// One rotation step; the facing flags of the window are brought up to date after it.
void Drag_Rotate_Models(std::int32_t window, std::int32_t& redraw);

// Moves a model by s along the positioner direction (positions only).
void Model_Translate_Direction(Model& model, double s);
// Turns a model by angle degrees about the line through the origin along the positioner direction.
void Model_Rotate_Direction(Model& model, double angle);
