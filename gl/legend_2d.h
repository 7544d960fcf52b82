// The legend at the right edge of a post-processing window: a colour bar of the shown result
// variable with its labels and the word of its range mode, or a categorical legend (elastic and
// plastic region, filled and underfilled region), or the die legend of the contact and boundary
// variables, and on request the local minimum and maximum of the shown step. Drawn in the window's
// pixel projection (origin at the viewport's lower left, y up, one unit a pixel) after the scene.
//
// Sizes grow with the screen through the scale s of the font of the window's target (the frame's on
// screen, the pictures' while its target is 1, also on a printed page whose lines are finer): text
// height u = 13 s, label pitch p = 1.2 u; the bar is u wide,
// its left side at W - 20 s - 7 u for a viewport W pixels wide and its bottom at p + 20 s; labels
// start 1.5 u right of the bar's left side. Vertices and text positions are whole pixels. Texts go
// with a halo, in the font of the window's target (the pictures' font while its target is 1), black
// on a flat or printed background and white on the shaded one; their words (the range word, the
// categories, the die names) in the user-interface language.
//
// Reads the legend tables (model/post_view/color_maps.h), the post-processing record, the window's record and
// the display options; changes none of them. The routines append to a frame list; the one without a
// list draws into the current context. A window number outside the table draws nothing.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>
#include <string>

// The legend of the shown variable: nothing without a post-processing stage, or for a picture
// (target 1) while the export's "Hide &Legend" is checked; nothing for the variable codes 5, 10 and
// 11; categorical for 14 ("Elastic", "Plastic") and 90 ("Filled", "Underfilled"); the die legend for
// 91, 106 and 108 to 111 (with a symmetry axis for axisymmetric 2-D results, with symmetry planes for
// other 2-D and for 3-D results); the bar alone for 107; else the bar and the local block.
void Legend_Draw_2D(std::int32_t window, Frame_List& list);
void Legend_Draw_2D(std::int32_t window);

// The colour bar: a gradient from the first stop at the bottom to the last at the top, (nLabel - 1)
// pitches high, black outline, a tick and a label at each legend label value, and the range word
// ("LOCAL", "GLOBAL", "USER") above it. Nothing without a current legend.
void Legend_Draw_Bar(std::int32_t window, Frame_List& list);

// Above the bar: a red disk with the local minimum, a blue one with the local maximum, and "LOCAL";
// only while the local minimum and maximum are shown, and for the die-load variable 81 only when
// a die of the step has results.
void Legend_Draw_Local_MinMax(std::int32_t window, Frame_List& list);

// Die legends: one band a pitch high per body, in the legend colour of its number: band 0 without
// text, then "Symm_Axis" (axis) or "Plane_" n for each symmetry plane from the last, then
// "Lower_Die_" n and "Upper_Die_" n, each from the last.
void Legend_Draw_Die_Axis(std::int32_t window, Frame_List& list);
void Legend_Draw_Die_Planes(std::int32_t window, Frame_List& list);

// A label value as the bar shows it, in the format chosen by g (the larger size of the two end
// labels): below 1e10 three decimals and a one-digit exponent, values below 1e-9 in size as 0; below
// 1e100 two decimals and a two-digit exponent, values below 1e-99 as 0; else one decimal and a
// three-digit exponent. One digit before the point, no leading blanks, every "-" written "- ".
std::string Legend_Number_Text(double value, double g);
