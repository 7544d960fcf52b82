// The word a result legend shows for the range its levels span: for the boundary-condition codes
// 106, 107 and 109 to 111 "USER" in user range mode and "LOCAL" otherwise; for every other code
// "LOCAL", "GLOBAL" or "USER" by its range mode (PST.Contour_Mode). The screen legend and the drawing
// exports show the same word.
#pragma once

// The word of field code `code`, or nullptr for a code outside the legend tables whose mode is none of
// the three.
const char* PST_Legend_Range_Word(int code);
