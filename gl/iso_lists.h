// How many points, segments and triangles of an iso record the drawers may read: the stored counts
// of model/records/iso_counts.h, shared with the drawing export.
#pragma once

#include "model/records/iso_counts.h"
