// Quality figures of a quadrilateral mesh, for the mesher's tests and the benchmark that compares it
// with another mesher: the scaled Jacobian of every corner (the cross product of its two edge vectors
// over the product of their lengths: the sine of the corner angle, negative where the corner turns
// the wrong way), the corner angles and the area.
#pragma once

// Scaled Jacobians within this distance of 0 are straight corners (a node in the middle of a side)
// or corners without length, left by rounding either side of 0.
constexpr double FLAT_JACOBIAN = 1e-9;

struct Quad_Mesh_Figures {
    int nQuad = 0;
    int Inverted = 0;         // quadrilaterals with a corner that turns the wrong way (below -FLAT_JACOBIAN)
    int Flat = 0;             // quadrilaterals not inverted but with a straight or collapsed corner
    double Min_Jacobian = 0;  // smallest scaled Jacobian of any corner
    double Mean_Jacobian = 0; // mean over quadrilaterals of the smallest corner value
    double Angle_Share = 0;   // share of corner angles within 45..135 degrees
    double Area = 0;          // summed signed area
};

// The scaled Jacobian of the corner at c between its legs to next and to prev (0 for a leg without
// length), and the smallest over the four corners of the quadrilateral p[0..3], counter-clockwise.
double Quad_Corner_Jacobian(const double* c, const double* next, const double* prev);
double Quad_Smallest_Jacobian(const double* const* p);

// xy: 2 values per node, node 1 first; quads: 4 one-based corner numbers per quadrilateral,
// counter-clockwise. A corner without length (two corners at one place) has scaled Jacobian 0 and makes
// the quadrilateral flat. A quadrilateral naming a node outside 1..nNode counts as inverted, with scaled
// Jacobian -1 at every corner, no angle within the range and no area. No quadrilaterals give all figures 0.
Quad_Mesh_Figures Quad_Mesh_Measure(const double* xy, int nNode, const int* quads, int nQuad);

// The same for the live quadrilaterals (Type >= 0) of the Looping record.
Quad_Mesh_Figures Quad_Mesh_Measure_Looping();
