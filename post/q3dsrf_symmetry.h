// Symmetry surfaces of a half or sector model, the symmetry plane and copy axis derived from them,
// and the outline loops of the workpiece on them.
//
// The symmetry surfaces are the rigid surfaces of kind 1 or 5 of die section 6: both sections are cut
// into m + 1 equal slices (reals and words), surface i owning slice i. Each becomes a triangulated body
// of PST.SYMM (count PST.nSYMM): its nodes, its triangles in the reverse of the file's node order with
// their unit normals, edges, outline and extent, Measure_2 its reference length and Table_Flag 1 when a
// row of its motion table has a non-zero fifth value. A surface whose counts reach beyond its slices is
// refused (its body stays empty) with the malformed-file message, once per file; a triangle naming a
// node the surface does not have is dropped.
#pragma once

#include "base/plane.h"
#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads the rigid symmetry surfaces (die section 6) of the loaded record table into PST.SYMM. The
// bodies of the last read are emptied first; a section that cannot be read whole gives none.
void Q3DSRF_Read_Symmetry_Surfaces(Q3DSRF_Unit& unit);
// Builds the symmetry surface bodies from the sections read: a the reals, b the words, m surfaces,
// slices of real_slice reals and word_slice words.
void PST_Build_Symmetry_Surfaces(const std::vector<double>& a, const std::vector<std::int32_t>& b,
                                 std::int32_t m, std::int32_t real_slice, std::int32_t word_slice);
// The same, answering false with `fault` saying why when a surface (or every one) had to be refused.
bool PST_Build_Symmetry_Surfaces(const std::vector<double>& a, const std::vector<std::int32_t>& b,
                                 std::int32_t m, std::int32_t real_slice, std::int32_t word_slice,
                                 std::string& fault);
// Derives the mirror geometry (PST.Mirror: angle, axis point and direction, nMax and the copy words)
// from the first two symmetry surfaces and logs it. A geometry equal to the stored one keeps the
// record, the user's copy words included. Nothing without a workpiece body.
void QUELM3D_Q3DSRF_MIRROR_PLANE();
// The plane of symmetry surface j (1 .. PST.nSYMM): through its first node with the unit normal of its
// first triangle (into `normal`), that normal turned round when `body` lies on the side it points
// away from (the mean of the body's nodes below the plane), so that it points into the body: a file
// may give the surface either way round. False when the surface has no node or no triangle.
bool Q3DSRF_Symmetry_Plane(int j, const Model& body, Plane& plane, double normal[3]);
// Outline loops of the workpiece on the symmetry surfaces, for the flow lines (field codes 10 and 11):
// the chains of edges of body 1 of PST.WPCS that bound its faces (the triangles of a tetrahedral
// mesh's surface, else the quadrilaterals of a hexahedral one's) marked 1000 + i, as loops in Line_Set
// (cumulative ends in Set_Idx) over the nodes in Line_Point.Point_Vtx, surface after surface; and, with two
// or more surfaces, the segment of the flow grid's axis (PST.Flow3D.Reader_Vector[0] to [1]) that the edges
// between two surfaces cover, in PST.Flow3D.Reader_Real (9999999.0 in each component when there is none).
void Q3DSRF_Symmetry_Outlines(Q3DSRF_Unit& unit);
// The number of the last loop of symmetry surface `surface` after the last outline pass: the loops of
// surface i are those after the end of surface i - 1 up to this one (none when they are equal).
std::int32_t Q3DSRF_Symmetry_Outline_Surface_End(int surface);
