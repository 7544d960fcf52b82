// A workpiece of a 2-D project made from an imported profile: the profile is copied into the project's
// workpiece model, and a four-point profile that outlines a rectangle, a half disc on the axis or a
// full disc centred on it becomes that primitive (Model.Kind 1, 2 or 3 with its dimensions in
// Local_A[0..2] and Local_B[0]) and takes the name of the solid it sweeps ("Cube", "Cylindrical
// Pipe", "Circular Cylinder" or "Sphere").
#pragma once

#include "mesh/model_record.h"

// Copies the profile whole into the workpiece, then, in a 2-D project (PRJ.Info.Type) only,
// recognises the primitive (model/dxf/profile_primitives.h). A profile that is no primitive keeps what the
// copy gave it: Model.Kind 4 and the profile's name.
void PRJ_Profile_To_Workpiece(const Model& profile, Model& workpiece);
