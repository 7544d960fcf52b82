// Apply and undo of the positioner's Move, Rotate and Mirror pages. The apply turns the active page
// and option (Transform_Mode) and its points (model/tools/model_transform_points.h) into one 4 x 4
// transform, Transform_Matrix, and applies it to the selected models of the stage shown in the
// remembered pre-processing window (Drag_Window), with the die chaining of the positioner and the
// stage's symmetry planes following a moved workpiece (PRE_Movers_Rule::Selected,
// model/tools/stage_movers.h). The undo applies the inverse once, to exactly the
// models the apply moved, whatever the selection has become since.
//
// Refused input shows one error box (task-modal, in the user's language) and changes nothing, the
// matrix included:
//   "Invalid value for displacement", "Invalid value for first point", "Invalid value for second
//   point", "Invalid value for third point", "The distance between 2-point is zero", "Invalid value
//   for angle", "The distance between first and second point is zero", "The distance between second
//   and third point is zero", "Three points are on a line".
// A window that is not a pre-processing window, a stage out of range or without models, and a model
// index beyond its array are skipped without a message.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <string_view>

// One model by the positioner's last transform: Transform_Matrix with the kind in the low half of
// Applied_Mode (1 move, 2 rotate, 3 mirror); see the three-argument form in mesh/model_record.h.
void Model_Transform(Model& m);

// The apply button of page 1 (Move), 2 (Rotate) or 3 (Mirror); angle_text is the text of the Rotate
// page's angle box (degrees; empty, or no number, refused with "Invalid value for angle"). On reaching a
// stage with models, Applied_Mode := Transform_Mode and this page's "&Undo" is the one enabled.
void Transform_Apply(std::int32_t page, std::string_view angle_text);

// The "&Undo" button of a page: nothing while no transform was applied since the positioner opened;
// otherwise the inverse of Transform_Matrix is applied (as the same kind) to the models the last
// apply moved, every "&Undo" is disabled and the matrix becomes the identity.
void Transform_Undo(std::int32_t page);

// Forgets the models of the last apply: a later undo moves nothing.
void Transform_Undo_Forget();
