// Surface topology of the Bulk Data cards: vertices from the GRID cards and a surface from the
// element cards, compacted, with its outline, bounding box and enclosed volume. With solid elements
// the surface is their boundary: tetrahedra alone stay cells of the record and the compaction finds
// their boundary; with wedges or hexahedra among them, the faces that belong to one element only,
// each turned outward from its element. Without solids the shells are the surface. Elements with
// midside nodes give their faces by their corners; a quadrilateral face is split along its
// first-to-third diagonal; corners that repeat are dropped, so a collapsed element keeps the faces
// it really has. A solid element with the same corners as one before it would cancel that one's
// faces and take both out of the surface: it is left out and recorded in the record's Coincident.
#pragma once

#include "mesh/bdf_record.h"

// Builds the mesh groups of the BDF record from its card groups. Vertex i is GRID card i; element
// corners are resolved through the GRID identifier map (an element with a blank or unknown corner is
// left out). Nothing happens when the record has neither GRID nor element cards.
void BDF_Topology();

// Dihedral angle of every edge, the outline (type 2), open edges (9003, counted in nOpen) and the
// edges of triangles without a normal (9002, counted in nNull), in double precision.
void BDF_Outline(BDF_Record& record);

// Bounding box of the vertices in use (V3.Type > 0) into Range; six zeros when none is in use.
void BDF_Range(BDF_Record& record);

// Signed volume enclosed by the triangles in use (T3.Type > 0), positive when they face outward.
void BDF_Volume(BDF_Record& record);
