/*
 * Defines the one shared index of the selected point, none at start.
 */
#include "model/shell/selected_point.h"

std::int32_t Selected_Point = -1;
