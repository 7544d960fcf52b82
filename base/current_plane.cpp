/*
 * Holds the single definition of the plane that callers share.
 */
#include "base/current_plane.h"

Plane Current_Plane = {};
