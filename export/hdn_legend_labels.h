// The legend of a post-processing view as texts of the hidden-line record (HDN's label lists), for the
// drawing export: one label per legend level, or per named state, die or symmetry element, in a
// column right of the drawing, each in the colour the legend gives it. With the drawing's extent
// (HDN.Range) w wide and h high and s = max(w, h) / 800, every label stands at x = xmax + 0.05 w with
// the height 13 s, the label of row r (from 0) at y = ymin + 16.9 r s. Per label: x, y and height in
// Label_Value, the colour bytes in Label_Flag, the text in Label_Text; the lists grow to exactly the
// number of labels needed.
#pragma once

#include "mesh/hidden_line_records.h"

#include <cstdint>
#include <string>
#include <string_view>

// Appends the legend labels of the variable shown in post-processing window `window`: nothing without
// steps, for a picture target while "Hide &Legend" is checked, or without a current legend; none for
// the codes 5, 10 and 11; "Elastic" / "Plastic" for 14, "Filled" / "Underfilled" for 90 (a third or
// later level repeats the second text); the die labels for 91, 106 and 108 to 111 ("Symm_Axis" for an
// axisymmetric 2-D result, else "Plane_" n for each symmetry plane, then "Lower_Die_" n and
// "Upper_Die_" n, each counted down, row r in the colour of the value r + 1); for every other code the
// numbers of the levels and, one row above the top one, the range word in black.
void DXF_Build_Legend_Labels(std::int32_t window);

// A level as the drawing's legend writes it, in the form chosen by g (the larger size of the end
// levels): below 1e10 three decimals and a one-digit exponent, values below 1e-9 in size as 0; below
// 1e100 two decimals and a two-digit exponent, values below 1e-99 as 0; else one decimal and a
// three-digit exponent. An explicit sign before the number and the exponent, no blanks: 25 gives
// "+2.500E+1", -0.05 "-5.000E-2", 0 "+0.000E+0".
std::string DXF_Legend_Number_Text(double value, double g);

// The legend's drawing-size unit of hdn.Range: s = max(xmax - xmin, ymax - ymin) / 800, the larger side
// of the drawing counting as 800 units. False for an empty drawing (the extent as cleared, nothing
// collected) or a size that is not finite: such a drawing gets no legend texts.
bool HDN_Legend_Scale(const HDN_Module& hdn, double& s);

// Room for n texts in the text lists: when n exceeds kLabel (or a list is shorter) the lists take n
// texts, contents kept, and kLabel becomes n.
void HDN_Reserve_Labels(HDN_Module& hdn, int n);

// Appends one text in the reserved room: x, y and its height (stored as 32-bit reals), its colour
// bytes, and the text cut to 260 bytes (never inside a UTF-8 character) followed by a NUL and blanks.
void HDN_Append_Label(HDN_Module& hdn, double x, double y, double height, const std::uint8_t* rgb,
                      std::string_view text);
