// The heading of a post-processing window, in English whatever the user-interface language: in its
// upper left corner the title of the shown field variable, the time of the shown step and the
// variable's unit; while the deformed shape is shown, the deformation scale factor in red near the
// lower left corner. Drawn in the window's pixel projection (origin at the viewport's lower left, y
// up, one unit a pixel) before the legends.
//
// Sizes follow the font scale s of the window's target (Font_Frame.Scale on screen, Font_Offscreen's
// for a picture, target 1): lines start at x = int(20 s); the title in the int(20 s) font at
// int(H - 40 s) for a viewport H pixels high, then "TIME: " and "UNIT:  " in the int(13 s) font one
// step of 23 s lower each, and "DEFORMATION SCALE FACTOR:  " at
// int(1.2 x 13 s + 20 s) from the bottom. Every line has a halo int(s) pixels wide: black text on
// white on a flat background (or a picture on white or transparent), white on black on the shaded
// one.
//
// The title comes from the field code (absolute low half of PST.Variable; the history code plays no
// part), the unit from the code and the result's unit system (PST.Unit 1 kgf and mm, else N and mm);
// a code without a title draws nothing. The heading keeps the last title and unit it found: the flow
// codes 10 and 11 whose settings give no title (no direction on, an unknown shape or grid word) show
// those (the titles and units are model/post_view/variable_titles.h's, shared with the drawing caption
// and the tables, which write them in English). Nothing for a picture while the export's "Hide
// &Title" is checked.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>
#include <string>

// The heading of window `window` into the list; the form without a list draws into the current
// context. A window number outside the table draws nothing.
void PST_Legend_Variable_Title(std::int32_t window, Frame_List& list);
void PST_Legend_Variable_Title(std::int32_t window);

// The step time as the heading writes it: one digit before the point, six after it and a signed
// exponent of at least two digits (1.5 is "1.500000E+00").
std::string PST_Heading_Time_Text(double time);

// The scale factor as the heading writes it: rounded to four decimals, trailing zeros and a bare
// point dropped (2.5 is "2.5", 1 is "1", 1.23456 is "1.2346").
std::string PST_Heading_Scale_Text(double factor);
