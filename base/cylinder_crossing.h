// Crossings of a line or a segment with a finite cylinder closed by two end caps (n = 3), hollow
// (mode 1, mantle and caps) or solid (mode 2). The infinite cylinder's entry and exit parameters are
// clipped against the two cap planes. A cap plane is n + 1 doubles, the outward normal followed by
// the offset: x lies outside the cap when normal.x + offset > 0. Every routine clears its flag or
// count first.
#pragma once

// The line o + t*d (parameters in units of d) against the cylinder of radius r and height h centred
// at base about the unit direction axis, its caps at base +- (h/2) axis. On ok = 1, [t_in, t_out] is
// the part of the line inside; a line that only touches the mantle or a rim within the height gives
// ok = 1 too. A crossing that lies wholly behind o (both parameters negative) is a miss.
void Int_Line_Capped_Cylinder(int n, const double* o, const double* d, const double* base, const double* axis,
                              double r, double h, double& t_in, double& t_out, int& ok);

// The decision of Int_Line_Capped_Cylinder without the parameters.
void Test_Line_Capped_Cylinder(int n, const double* o, const double* d, const double* base,
                               const double* axis, double r, double h, int& ok);

// Clips the parameter interval [t_in, t_out] of the line o + t*d against the cap planes bottom, then
// top. surf_in and surf_out tell which cap now bounds the interval (-1 bottom, +1 top, 0 neither). A
// line that misses a cap's half-space leaves t_in and t_out unchanged with ok = 0; otherwise they are
// clipped and ok = 1 when the interval is not empty.
void Clip_Line_Caps(int n, const double* o, const double* d, const double* top, const double* bottom,
                    double& t_in, double& t_out, int& surf_in, int& surf_out, int& ok);

// The line from p through q against the cylinder of radius r whose axis runs from a to b; mode is
// not used. p and q closer than EPS_R8 give a line along the axis.
void Test_Line2P_Cylinder(int n, const double* p, const double* q, const double* a, const double* b, double r,
                          int mode, int& ok);

// As Test_Line2P_Cylinder, with the entry and exit points x1 and x2 (not limited to p-q).
void Int_Line2P_Cylinder(int n, const double* p, const double* q, const double* a, const double* b, double r,
                         double* x1, double* x2, int mode, int& ok);

// Crossings of segment p-q with the cylinder whose axis runs from a to b: hollow, the entry and exit
// points that lie on the segment (no tolerance at its ends); solid, 1 when p is inside, else as
// hollow. Any other mode counts 0.
void Count_Segment_Cylinder(int n, const double* p, const double* q, const double* a, const double* b,
                            double r, int mode, int& count);

// As Count_Segment_Cylinder, with the crossing points in x1 (and x2), entry first. A segment starting
// inside the solid cylinder counts 1 and writes no point.
void Int_Segment_Cylinder_Find(int n, const double* p, const double* q, const double* a, const double* b,
                               double r, double* x1, double* x2, int mode, int& count);
