// The shared work plane: one process-wide Plane that a caller fills with Plane_Set (or Plane_Set_3P)
// before it calls an operation that works in "the current plane", such as mirroring a DXF arc.
#pragma once

#include "base/plane.h"

extern Plane Current_Plane;
