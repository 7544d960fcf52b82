// The caption of a post-processing drawing: what the window shows (the result variable's title), the
// time of the shown step, the variable's unit and, while the deformed shape is shown, its scale
// factor, as texts of the hidden-line record in the drawing's view coordinates. The DXF export
// writes them as TEXT entities with the legend labels.
#pragma once

#include "mesh/hidden_line_records.h"

#include <cstdint>
#include <string>
#include <string_view>

// The title and unit texts of the shown variable (|low half of PST.Variable|): upper-case titles;
// stresses and forces in the result's unit system (PST.Unit 1 kgf and mm, else N and mm); code 12
// nodal displacement for a die analysis (low half of PST.Kind -2 or -3), else nodal velocity; flow
// lines (10) and flow surfaces (11) by the 3-D flow settings' shape and shown directions, or by the
// 2-D grid's pattern and directions (a plane-strain result with a listed grid: the circle form).
// False for a code without a caption. Flow settings that match no form give empty texts. The titles
// are model/post_view/variable_titles.h's, shared with the heading and the tables.
bool HDN_Caption_Texts(std::string& caption, std::string& unit);

// Appends the legend lines to hdn's texts, with s = max(xmax - xmin, ymax - ymin) / 800 of hdn.Range
// and h = 20 s: the caption at (xmin, ymax + 4h), h high; "TIME: " and PST.Time (1.250000E-02) at
// (xmin, ymax + 2h) and "UNIT:  " and the unit at (xmin, ymax + h), both 13 s high; while
// PST.Deformed_Switch is 1, "DEFORMATION SCALE FACTOR:  " and PST.Scale.Factor (four decimals, trailing
// zeros dropped) in red at (xmin, ymin). The others are black. Room for four texts is always taken.
// An empty drawing (nothing collected) gets nothing.
void HDN_Add_Legend_Texts(std::string_view caption, std::string_view unit, HDN_Module& hdn);

// The caption of post-processing window `window` in HDN's texts: the title of the shown variable, the
// step's time, the unit and, with the deformed shape, its scale factor, above and at the foot of the
// drawing. Nothing for a window outside the table, a picture target while "Hide &Title" is checked
// (File_Names.Show_Title 0), a variable without a caption or an empty drawing.
void HDN_Result_Caption(std::int32_t window);
