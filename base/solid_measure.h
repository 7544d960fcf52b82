// Measures and tests of volume elements given by their corner points (three doubles each): the
// orientation and volume of a tetrahedron, its inscribed and circumscribed spheres and shape
// measures, the volume and centroid of a hexahedron, and point-in-element tests.
//
// Corner numbering: tetrahedron 1-4; wedge: triangle 1, 2, 3 and the opposite triangle 4, 5, 6 with
// 4 over 1, 5 over 2, 6 over 3; hexahedron: face 1, 2, 3, 4 and the opposite face 5, 6, 7, 8 with 5
// over 1 and so on. An element is positively oriented when its first face runs counter-clockwise seen
// from the rest of the element. Arrays of corners hold corner i at positions 3(i - 1) .. 3(i - 1) + 2.
#pragma once

// s = 1 when corners 1, 2, 3 run clockwise seen from corner 4 (the opposite of the positive
// orientation), -1 when counter-clockwise, 0 when undecided: the triple product
// ((p1 - p4) x (p2 - p4)) . (p3 - p4) divided by the extent of the corners must pass +-EPS_R8.
void Tet_Orientation(const double* p1, const double* p2, const double* p3, const double* p4, int& s);

// vol = ((p1 - p4) x (p2 - p4)) . (p3 - p4) / 6: positive when Tet_Orientation is 1.
void Tet_Volume(const double* p1, const double* p2, const double* p3, const double* p4, double& vol);

// The volume from the six edge lengths when Tet_Orientation gives 1, else 0.
void Tet_Volume_Edges(const double* p1, const double* p2, const double* p3, const double* p4, double& vol);

// Root mean square of the six edge lengths.
void Tet_RMS_Edge(const double* p1, const double* p2, const double* p3, const double* p4, double& length);

// Inscribed sphere with flag 1; when the sum of the face areas is not significant, the mean of the
// corners, radius 0 and flag 0.
void Tet_Insphere(const double* p1, const double* p2, const double* p3, const double* p4, double* centre,
                  double& radius, int& flag);

// Circumscribed sphere with flag 1 for a positively oriented tetrahedron, -1 for a negative one; when
// the determinant is within the tolerance band, the mean of the corners, radius HUGE_R8 and flag 0.
void Tet_Circumsphere(const double* p1, const double* p2, const double* p3, const double* p4, double* centre,
                      double& radius, int& flag);

// Shape measure q in [0, 1], 1 for the regular positively oriented tetrahedron: 1 volume over the cube
// of the RMS edge; 2 (and any mode other than 1 to 6) radius ratio 3 r / R; 3 2 r / longest edge
// (1 / sqrt 6 at best, either orientation); 4 the regular dihedral angle over the largest dihedral
// angle (either orientation); 5 volume against circumradius; 6 volume against the sum of the squared
// edges. Inverted or degenerate tetrahedra give 0 except where stated.
void Tet_Quality(int mode, const double* p1, const double* p2, const double* p3, const double* p4, double& q);

// Volume of the hexahedron (24 doubles), positive for a positive orientation; faces need not be planar.
void Hex_Volume(const double* corners, double& vol);

// Volume and centroid of the hexahedron, from 24 tetrahedra over its faces. When the volume is
// negligible against the cube of the corners' extent, centroid holds the volume-weighted sum of the
// tetrahedra's corner sums undivided.
void Hex_Volume_Centroid(const double* corners, double* centroid, double& vol);

// flag = 1 when p lies inside the tetrahedron (12 doubles), 0 on its boundary (within the tolerance
// band of a face plane) or when a face is degenerate, -1 outside.
void Point_In_Tet(const double* corners, const double* p, int& flag);

// The same for the wedge (18 doubles); its quadrilateral faces are taken as planar.
void Point_In_Wedge(const double* corners, const double* p, int& flag);
