// Solid arrows of vector results on the bodies of a post-processing window: one arrow per node of a
// result body, or per stored item of a die body's die-wear data, as long as its vector scaled by the
// body's length scale and coloured by the legend. The arrows are GL_Arrow_Glyph shapes (lit
// triangles, gl/arrow_glyphs.h) appended to a frame list; the caller switches depth test, lighting
// and smooth shading around them.
//
// Of a body record the arrows read the node count R1.nVal, per node its value R1.Val1(t) and its
// vector R1.Val2(3t-2 .. 3t), its position V3.XYZ, its kind V3.Type and its facing flag V3.Show, and
// the body's value range Value_Min .. Value_Max. A die's wear data hold per item i the position in
// R1.Val1(3i-2 .. 3i) and the vector and its signed magnitude in R1.Val2(4i-3 .. 4i). Items beyond
// what the arrays hold are left out, so a short or inconsistent record never reads past its lists.
//
// Points are taken through the window's View_Matrix on the CPU; a body whose turned box misses the
// window's View_Box draws nothing, and each arrow whose tail-tip box misses it is left out.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/post_view/arrow_length.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// The factor k of the arrow length by variable code: 2 for the nodal velocity or displacement (12),
// the nodal force (94), the interfacial stress (95) and the die velocity (107), 1 otherwise: the
// factor k of PST_Arrow_Length (model/post_view/arrow_length.h) on the screen.
double PST_Arrow_Length_Factor(int code);

// One arrow per node of a result body for the shown variable (absolute value of the low half of
// PST.Variable): tail at the node and tip at node + s V for velocities and principal directions (12,
// 28-30, 48-50, 68-70); tip on the node and tail at node - s V for forces, interfacial stresses and
// constraints (94, 95, 106, 107, 109-111); the head takes the last 30 % of the arrow. The reference
// magnitude m is the larger absolute value of Value_Min and Value_Max (nothing when below 1e-5), or 1
// for the constraints 106, 109, 110, 111; s = W / m (PST_Arrow_Length with the variable's factor).
// Shaft and head radii are 0.05 s |v| and 0.15 s |v|, for the constraints 0.075 s and 0.225 s. A node
// without a value (no finite number) gets none; another gets an arrow when its |value| is at least
// 1e-5 m and, with display mode 4 or above or transparency above 0, its kind is 0 or above;
// otherwise its kind is above 0 and it lies on a face (facing flag not 0). Option "S" or "M" (trailing blanks
// ignored): each arrow in the legend colour of its value; "T": each arrow takes the contour texture
// coordinate of its value. Another option, variable or analysis kind draws nothing. Without a legend the
// arrows keep the colour the list had on entry (the caller's body colour), or texture coordinate 0.
void GL_PST_Node_Arrows(const Window_View& view, const Model& body, std::int32_t mode,
                        std::int32_t transparency, std::string_view option, Frame_List& list);

// One arrow per die-wear item of a die body: tail at the item's position Q, tip at Q + s U (U its
// vector), with s = length / reference; radii 0.05 s |w| and 0.15 s |w| for the item's magnitude w.
// Nothing when the reference value is below 1e-5; otherwise `reference` returns s, and items with |w|
// below 1e-5 x the reference, or without a wear (no finite number), are left out. Colouring by the
// option as GL_PST_Node_Arrows, from w with its sign. `mode` and `transparency` are not read.
void GL_PST_Die_Wear_Arrows(const Window_View& view, const Model& die, std::int32_t mode,
                            std::int32_t transparency, std::string_view option, double length,
                            double& reference, Frame_List& list);
