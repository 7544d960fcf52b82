// Mesh-density regions: the target element size at any point of the meshing domain. Away from every
// region the size is the base size BD; near a region it falls smoothly to the region's finest size
// BD / Ratio; where regions overlap the finest size wins. Regions are entered in the cells of the
// bucket grid that they may reach, so a size lookup evaluates only the few regions of one cell.
//
// Order of use: set BD and set up the bucket grid (Bucket_Setup), register regions, ask for sizes,
// then Density_Clear and Bucket_Clear. A new bucket set-up empties the cells but not the region
// list: regions registered before it no longer show in lookups.
//
// Region types (A and B the two vectors of Shape, p1, p2, p3 the values of Param; d the distance
// from the centre A for the sphere types, from the segment A-B for the capsule and pipe types):
//   11 sphere graded from its centre (R)          12 sphere with a core (R, W)
//  -11 spherical surface (R, half width W)       -12 thick spherical shell (R, thickness T, W)
//   21, 22, -21, -22: the capsules about the segment A-B, with the rules of 11, 12, -11, -12
//  -31 pipe wall surface rounded at the ends (R, W)   -32 thick pipe wall (R, T, W)
//   42 box from corner A to corner B (width)       52 half-space on the side of normal B of the plane
//      through A (width)                           61 torus about centre A, axis B (core radius R, W)
// The transition of a region runs over the normalised distance t from 0 (finest size) to 1 (BD):
// a straight rise over the inner half, then half a cosine wave that flattens out at BD.
//
// One record per process, used on the user-interface thread.
#pragma once

#include <cstdint>

#include "base/typed_array.h"

// The base size before anyone has set it: no size can be derived from it.
constexpr double DENSITY_BD_UNSET = -9999.0;

struct Density_Region {
    std::int32_t Type = 0;
    double Ratio = 1.0;   // the finest size is BD / Ratio
    double Shape[6] = {}; // vector A, then vector B
    double Param[3] = {}; // radii and widths p1, p2, p3
};

// Regions numbered from 1; the length is the capacity.
using Density_Region_Array = Typed_Array<Density_Region>;

struct Density_Module {
    std::int32_t Graded = 1;      // 1: the quadrilateral mesher takes its node sizes from here
    double BD = DENSITY_BD_UNSET; // base element size
    Density_Region_Array Region;  // the first ND are in use
    std::int32_t ND = 0;
};

extern Density_Module Density;

// Appends a region as number ND + 1 and enters it in the bucket grid. Shape holds 3 values (A) for
// the sphere types and 6 (A, B) for the others; Param the values the type uses (the rest stay 0).
// The region list grows by 1000 spare regions at a time. A type outside the thirteen codes stops with
// "Unsupported type (Density_Register)" and stores nothing.
void Density_Register(int Type, const double* Shape, const double* Param, double Ratio);

// The target size at P (three coordinates; 2-D points pass z = 0): the smallest of BD and the sizes
// of the regions entered in P's bucket cell, status = 1. With no bucket cells the size is BD. Before
// a base size has been set (BD not a positive finite number, as at program start) there is no size:
// status = 0 and size = 0. Regions whose finest size cannot lower the size (Ratio below 1 or not
// positive) are skipped.
void Density_Size_At_Point(const double* P, double& size, int& status);

// The size that one region gives at P with base size BD: BD outside its reach, BD / Ratio in its
// core, the transition in between. Where the transition width is below the geometric tolerance the
// region gives no value and size is left as it was. A type of another shape family than the
// routine's stops with "Unsupported Type (Density_...)" and the type number.
// Density_Sphere: 11, 12, -11, -12. Density_Capsule: 21, 22, -21, -22. Density_Pipe: -31, -32.
// Density_Box: 42. Density_Plane: 52. Density_Torus: 61.
void Density_Sphere(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                    double BD, double& size);
void Density_Capsule(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                     double BD, double& size);
void Density_Pipe(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                  double BD, double& size);
void Density_Box(const double* P, int Type, const double* Shape, const double* Param, double Ratio, double BD,
                 double& size);
void Density_Plane(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                   double BD, double& size);
void Density_Torus(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                   double BD, double& size);

// Enters region number `number` into every bucket cell that the region's outer zone may reach, once
// per cell, after the entries already there. The reach of the box and half-space types is their
// transition width max(BD, p1) as the size law uses it. A type of the sphere, capsule/pipe or torus
// family that is not one of the codes stops with "Sphere-Type error (Bucket_Register)",
// "Capsule-Type error (Bucket_Register)" or "Torus-Type error (Bucket_Register)"; other unknown
// types, or a grid without cells, register nothing.
void Bucket_Register(int Type, int number, const double* Shape, const double* Param);

// Releases the region list and sets ND to 0; Graded and BD are kept.
void Density_Clear(Density_Module& density);
// Gives a region list n elements keeping the first ones (new ones hold the defaults: Type 0, Ratio 1,
// zeros); the same length changes nothing; n <= 0 releases it.
void Density_Resize_Regions(Density_Region_Array& regions, int n);
// Resizes the region list to ND elements.
void Density_Fit_Regions(Density_Module& density);
// Releases a region list; ND is not touched.
void Density_Free_Regions(Density_Region_Array& regions);
// Reorders the entries of every bucket cell by decreasing Ratio of their regions, so that the regions
// that give the finest sizes are met first.
void Density_Sort_Cells();
