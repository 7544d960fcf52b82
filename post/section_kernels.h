// Where the cutting plane (CUT.Normal, CUT.Origin) crosses one body's mesh: each kernel appends to
// the body's section record what one element kind gives. The surface kernels (triangles, and
// quadrilaterals as the two triangles 1-2-3 and 1-3-4) give the section outline as segments; the
// volume kernels give the triangles that cover the cut face: a tetrahedron its triangle or the two of
// its quadrilateral, a hexahedron the polygon (or polygons) its cut edges bound, fanned from its first
// point. On a face of a hexahedron the two cut edges are joined; a warped face cut at all four edges
// has each corner below the plane cut off on its own, which both cells at the face do alike. The
// points are shared only among the elements of one run of the threads (each point of an edge once
// there); CUT_Merge_Section joins the copies that runs bring of one point, and any points that
// coincide.
//
// Side of a node: s = Normal . (X - Origin); above when s > EPS_R8, below when s < -EPS_R8, else on
// the plane. A node on the plane counts with those above when an element is classified, so that a
// face in the plane is covered once (by the cells below it) and an edge in the plane is outlined once
// (by the face below it). The points an element makes lie where its edges from a node below to a node
// not below meet the plane: at the crossing for a node above, at the node itself for one on the plane.
// Points that are the same node are one point, and a triangle or segment whose points fall together
// is not made, so a plane through nodes gives neither zero-length segments nor zero-area triangles.
//
// Each point carries its recipe in IP: P = W1 X(N1) + W2 X(N2), W1 + W2 = 1, 0 < W1 < 1 on a cut edge
// with N1 < N2 (the same edge gives the same point to the bit in every element), W1 = 1 and N1 = N2
// for a node on the plane. Segments get E2.Type 1, triangles T3.Type 1 with their corners turned so
// that (p2 - p1) x (p3 - p1) points along -Normal (the side the cut face is seen from); their normals
// are set after the merge.
//
// Nodes whose V3.Type is below 1 (surface kernels) or below 0 (volume kernels), and node numbers
// outside 1..nXYZ or the coordinates stored, leave the elements that use them uncut. The side of each
// node is kept in a scratch list of the cut, never in the body. The lists of the record grow only when
// a cut needs more than they hold; the counts say what is in use.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"

void CUT_Cut_T3(CUT_Section& section, const Model& body);
void CUT_Cut_Q4(CUT_Section& section, const Model& body);
void CUT_Cut_T4(CUT_Section& section, const Model& body);
void CUT_Cut_Hexa(CUT_Section& section, const Model& body);

// The cells and then the surface faces of a solid body, the sides of its nodes found once: what
// CUT_Cut_T4 then CUT_Cut_T3 give for a body with tetrahedra, else CUT_Cut_Hexa then CUT_Cut_Q4.
void CUT_Cut_Solid(CUT_Section& section, const Model& body);
