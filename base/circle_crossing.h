// Crossings of straight lines with circles and circular arcs in the plane, and of a line with an
// infinite circular cylinder in space. Points are n doubles with n first. The planar routines work on
// x and y and are meant for n = 2 (with n = 3 a computed crossing gets its x and y only); any n other
// than 2 or 3 answers a count of 0. Every routine clears its count or status first and writes points
// or parameters only for the crossings found.
//
// An arc is a circle (centre c, radius r) run counter-clockwise from P(a1) to P(a2), with
// P(a) = c + r (cos a, sin a) and the angles in radians. Only the end points enter the test, so any
// pair of angles is valid. Angles closer than EPS_R8 make the arc a point (the midpoint of its ends);
// a2 = a1 + 2 pi within EPS_R8 makes it the full circle. A circle or arc of radius below EPS_R8 is
// its centre, and a line through two points closer than EPS_R8 is their midpoint.
#pragma once

// Crossings of the line through p and q with the circle about c of radius r: count 0, 1 (touching,
// or a degenerate case) or 2. Of two crossings x1 is the one with the larger y (on a line parallel to
// x, the one met first going from p to q).
void Count_Line_Circle(int n, const double* p, const double* q, const double* c, double r, int& count);
void Int_Line_Circle(int n, const double* p, const double* q, const double* c, double r, double* x1,
                     double* x2, int& count);

// As Int_Line_Circle, counting only crossings on the segment p-q (within EPS_R8). When only the
// second crossing counts it is moved into x1.
void Count_Segment_Circle(int n, const double* p, const double* q, const double* c, double r, int& count);
void Int_Segment_Circle(int n, const double* p, const double* q, const double* c, double r, double* x1,
                        double* x2, int& count);

// Crossings of the line through p with direction v (not normalised) with the circle; the parameter
// form gives t = (x - p).v of each crossing, the larger first (t1 >= t2). With a unit v the
// parameters are signed distances from p. Only t1 is written for a single crossing.
void Count_Line_Dir_Circle(int n, const double* p, const double* v, const double* c, double r, int& count);
void Param_Line_Circle(int n, const double* p, const double* v, const double* c, double r, double& t1,
                       double& t2, int& count);

// The same four forms against the arc from angle a1 to a2: crossings of the circle that do not lie on
// the arc (the arc's end points included) do not count; a surviving second crossing moves into x1.
void Count_Line_Arc(int n, const double* p, const double* q, const double* c, double r, double a1, double a2,
                    int& count);
void Int_Line_Arc(int n, const double* p, const double* q, const double* c, double r, double a1, double a2,
                  double* x1, double* x2, int& count);
void Count_Segment_Arc(int n, const double* p, const double* q, const double* c, double r, double a1,
                       double a2, int& count);
void Int_Segment_Arc(int n, const double* p, const double* q, const double* c, double r, double a1, double a2,
                     double* x1, double* x2, int& count);
void Count_Line_Dir_Arc(int n, const double* p, const double* v, const double* c, double r, double a1,
                        double a2, int& count);
void Param_Line_Arc(int n, const double* p, const double* v, const double* c, double r, double a1, double a2,
                    double& t1, double& t2, int& count);

// The line p + t v against the infinite cylinder of radius r about the axis through c with the unit
// direction axis (n = 3; any other n answers status 0). status 2: the line enters at tin and leaves
// at tout (tin < tout); 1: it touches the mantle at tin = tout; 0: it passes by (tin = tout = 0).
// A line parallel to the axis gives tin = -HUGE_R8, tout = HUGE_R8 and status 3 when it lies within
// the cylinder, else 0. With a unit v the parameters are signed distances from p.
void Int_Line_Cylinder(int n, const double* p, const double* v, const double* c, const double* axis, double r,
                       double& tin, double& tout, int& status);
