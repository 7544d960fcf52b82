// The flow-curve plot of a material in a graph window (kinds 20 to 22): the flow stress its
// plasticity model gives against true strain or strain rate, one curve or one family of curves per
// temperature, with its own frame, dotted grid, axis labels and titles, the yield line and, for the
// table and grid models, a legend of the shown temperatures.
//
// Drawn in the window's pixel projection (origin at the viewport's lower left, one unit a pixel).
// With s the screen font's Scale (Font_Frame.Scale), a = 10 s, b = 20 s and t = 13 s, the plot
// rectangle runs from left = 3 t + a to right = W - 4 t and from bottom = b + t to top = H - 1.5 b
// for a viewport of W x H; a value x maps to left + x / xr (right - left) and a stress to
// bottom + stress / yr (top - bottom), with the axis ends xr and yr that Material_Axis_Range stored
// in PlotRange. Curves are not clipped to the frame.
//
// Frame, grid, texts and yield line are black on the flat background (Tool.Background_Mode 1) and
// white otherwise; texts carry a halo of the other colour, in the font of the window's target (the
// pictures' font while it is 1). Curves are coloured by temperature block i: i mod 6 = 1 red,
// 2 green, 3 blue, 4 cyan, 5 magenta, 0 yellow; single-curve models draw red. A curve of a table
// or grid model is drawn only while both its temperature flag (CurveOnMT) and its strain flag
// (CurveOnME) are non-zero.
//
// Reads the record, the window's record, the fonts and the background option; changes none of
// them. A point that a model cannot evaluate (an overflow, a negative base to a fractional power)
// is left out of its curve, so no value that is not finite reaches the frame list.
#pragma once

#include "gl/frame_list.h"
#include "model/records/library_records.h"

#include <cstdint>

// Draws the plot of `material` for window `window` into the list. Nothing at all for a record
// without a model (PlasticityModel 0) or a window number outside the table. Models 11, 12, 14, 15
// and other codes outside the catalogue get the frame, labels and yield line but no curve.
void Graph_Draw_Material_Curve(std::int32_t window, const Material& material, Frame_List& list);
