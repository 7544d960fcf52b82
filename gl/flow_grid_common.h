// What the drawers of the two-dimensional flow-line grid share beyond the grid's lattice and sweep
// (model/post_view/flow_grid_lattice.h): the bytes of its option list and the placing of a grid point
// in a window.
#pragma once

#include "model/post_view/flow_grid_lattice.h"
#include "model/shell/window_table.h"

// The bytes of Grid_Advanced.
constexpr int GRID_OPTION_BYTE = 0;
constexpr int GRID_LINE_WIDTH = 1; // signed: > 0 automatic (1.5 x the default width), <= 0 user |value|
constexpr int GRID_PATTERN = 2;    // 0 "&Line", 1 "Line && &Knot", 2 "&Banded"

// The view position of grid point p, taken first through the sweep transform M (none when nullptr),
// then through the window's View_Matrix.
void Grid_Place(const Window_View& view, const double* M, const double p[3], double out[3]);
