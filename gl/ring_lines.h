// Two small line emitters of the drawing layer that no command draws with (tests and benchmarks use
// them): the side lines of the surface between two circles about one axis, and a closed circle. The
// points are model points; the caller's frame takes them as they are.
#pragma once

#include "gl/frame_list.h"

// The n side lines between the circle of radius a about p and the circle of radius b about q, both
// square to the axis p -> q: line k (k = 1 .. n) at k x 360 / n degrees about the axis from the
// direction axis x r. Nothing when p and q coincide, r lies along the axis or n is below 1.
void GL_Draw_Cylinder_Sides(Frame_List& list, const double* p, const double* q, const double* r, double a,
                            double b, int n);

// The circle of radius a about p square to the axis q -> p, as a line strip of n + 1 vertices (the
// last on the first) starting at axis x r. Nothing when p and q coincide, r lies along the axis or n
// is below 1.
void GL_Draw_Circle(Frame_List& list, const double* p, const double* q, const double* r, double a, int n);
