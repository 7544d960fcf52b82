// Plot and validity ranges of a material.
#pragma once

#include "model/library_records.h"

// Brings the material's shown limits and its table extent up to date. With LimitsAuto 0 the six
// limits are the user's and are copied into LimitsShown; with LimitsAuto 1 the limits are taken as
// computed and are copied as well. With TableExtentAuto 1 the table extent is cleared for every form
// but 13 and 16, whose extent and derived constants come from the flow table and are left as they
// are here.
void Material_Axis_Range(Material& material);
