/*
 * Gives the program one shared settings array, which starts at zero.
 */
#include "model/assembly/auto_grid_settings.h"

std::int32_t AutoGrid_Settings[4] = {};
