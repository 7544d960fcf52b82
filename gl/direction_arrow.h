// The rotation-axis symbol of a body (a die's or a workspace model's stored axis: the two reference
// points Ref_P1, Ref_P2 at the start of its Model record, positive from P1 towards P2), drawn over the
// scene: a straight arrow from P1 along the axis and, in the plane through P1 across the axis, an arc
// of 250 degrees with a curved arrow head that turns positively about the axis (right-hand rule).
// Points go through the window's View_Matrix on the processor; everything is appended to the frame
// list.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"

#include <cstdint>

// With S the sum of the three sides of the body's stored box (Range), L = S / 20 and h = 0.00525 S,
// u the unit axis: in red (255, 0, 0) at 2 x GL_Line_Width (back to 1 x GL_Line_Width at the end),
//   - a lit cone (GL_Cone_Glyph, base radius h, pointed) from B = P1 + L u to
//     C = P1 + (1 + 20 degrees in radians) L u, when the x-y box of B and C overlaps the view box;
//   - the line P1-B when its x-y box overlaps the view box;
//   - with k the axis of u's largest component (ties to the lower axis), e the next axis (x to y, y to
//     z, z to x), b = unit(u x e), a = unit(b x u) and P(t) = P1 + L (a cos t + b sin t): a lit cone
//     from P(250 degrees) to P(270 degrees) when their x-y box overlaps the view box, then a line strip
//     through P(0), P(10), .. P(250 degrees), keeping only the points inside the view box.
// Lighting is switched on and off around each cone. Nothing at all for a window outside the table, a
// body without nodes or outside the view (GL_Model_In_View), axis points less than 0.001 apart, or a
// box without a positive size.
void GL_Direction_Arrow(std::int32_t window, const Model& model, Frame_List& list);
