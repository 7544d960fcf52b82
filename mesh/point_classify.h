// Classification of a point against a closed triangulated surface by axis rays over a cell grid.
//
// The surface comes as flat arrays: XYZ (three doubles per vertex), Normal (three doubles per
// triangle, the plane normal of any length), Face (three vertex numbers from 1 per triangle), Box (per
// triangle xmin, xmax, ymin, ymax, zmin, zmax), and Mark (one integer per triangle, work space that
// every ray clears). The grid is a bucket grid (mesh/bucket_grid.h) over the surface's box whose
// cells tell, by their entry count nEntry:
//   > 0   the numbers of all triangles passing through the cell, ascending by xmin (the rays along y
//         and z end a cell's scan at the first triangle beyond the point in x); entries of 0 or below
//         are passed over;
//   0     no triangle, the cell lies wholly inside the surface;
//   -1/-2 no triangle, the cell lies wholly outside (-2 lets the near-surface search stop early when
//         the cells are larger than its reach).
// The caller builds the grid; nothing here fills it.
//
// A ray from the point along an axis counts its proper crossings of the surface; an odd count means
// inside. A ray that passes within 1e-7 of a triangle edge or vertex, as seen along the ray, is
// abandoned unless the point lies on that triangle (squared distance below 1e-7, so within about
// 3.16e-4); the point is then moved by a few millionths and another axis is tried; after nine
// undecided rays the point counts as outside.
//
// Answers: 'i' inside, 'o' outside, 'V', 'E', 'F' on the surface at a vertex, on an edge, on a face
// ('F' also for every on-surface finding that does not tell them apart), '?' not decided. Diagnostic
// lines go to the log. Single-threaded: Mark is shared work space.
#pragma once

#include "mesh/bucket_grid.h"

#include <cstdint>

// Cell of `grid` that holds point p: axis indices ix, iy, iz and the cell number, by the rule of the
// process grid's Bucket_Find_Cell (floor((p - Bmin) / Gdim) + 1 clamped to the axis, the number
// capped at nGrid).
void Bucket_Locate_Cell(const Bucket_Module& grid, const double* p, int& ix, int& iy, int& iz, int& cell);

// Classifies point P against the surface. '?' for an empty surface (nXYZ or nFace 0), a face naming a
// vertex outside 1..nXYZ, or a grid without cells; 'o' for a point beyond the grid box by more than
// the tolerance; 'i' / 'o' at once for a point in an empty cell of count 0 / below 0. Otherwise up to
// nine rays (+y with the near-surface search, then +y, -y, +z, -z, +x, -x, +y, -y from the point
// moved by a few millionths); 'o' when all nine are abandoned. With nDim below 3 no ray does
// anything. P is not changed.
void InSolid_Cell_AABB(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                       int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* P,
                       int nDim, char& Answer);

// One ray from W along an axis, of length Bdim + 1 on that axis, walking the column of cells of W.
// Answer: 'o' when W's cell is marked outside, 'F' when W lies on a triangle met by the crossing test,
// 'V', 'E' or 'F' when W lies on a triangle the ray grazes, else 'i' or 'o' by the parity of the
// crossings; Answer is left unchanged when the ray is abandoned, when nDim is below 3 or the grid
// has no cells. The face numbers must exist (InSolid_Cell_AABB checks them); cell entries above
// nFace are passed over. nXYZ is not read.
void InSolid_Ray_PosX(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer);
void InSolid_Ray_NegX(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer);
void InSolid_Ray_PosY(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer);
void InSolid_Ray_NegY(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer);
void InSolid_Ray_PosZ(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer);
void InSolid_Ray_NegZ(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer);

// The +y ray, which when abandoned looks for a triangle within 1e-7 of W (squared distance below
// 1e-7) in W's cell and the cells within 1e-7 of it: 'F' when one is found, else '?'. Triangles the
// ray already looked at are passed over.
void InSolid_Ray_PosY_Near(const double* XYZ, const double* Normal, const std::int32_t* Face,
                           std::int32_t* Mark, int nXYZ, int nFace, const double* Box,
                           const Bucket_Module& grid, const double* W, int nDim, char& Answer);
