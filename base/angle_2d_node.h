// Direction angles in a table of plane points: the counter-clockwise turn between two rays that leave
// one node. Used with a direction point, the origin and a point on the positive x axis it gives the
// polar angle of a direction.
#pragma once

// x holds plane points, two doubles each, numbered from 1 (node n at x[2n - 2], x[2n - 1]). angle is
// the counter-clockwise angle at node j from the ray j -> k to the ray j -> i, in [0, 2 pi): for a
// counter-clockwise polygon with i before j and k after it, the interior angle at j. A ray of no
// length counts as the zero vector, which gives 0 instead of a value that is not a number.
void Angle2D_At_Node(const double* x, int i, int j, int k, double& angle);
