// The swept display bodies of a 2-D result under the mirror display: sections revolved (axisymmetric)
// or extruded (plane strain) into solids.
//
// A sweep rewrites the body in place: the section's nodes stay nodes 1..n (ring 0) and m further
// rings follow, each the one before moved by one step (a turn of PST.Mirror.Angl degrees about the
// axis PST.Mirror.P, or a shift of PST.Mirror.Angl along -z); the section's faces are the front cap,
// a reversed copy on the last ring the back cap (none for a full revolution), and the outline
// (Line_Point, loops in Line_Set) sweeps out the side wall. Edges with their faces, face normals and
// face types are built for the whole surface; quadrilateral sections also get their hexahedra.
// With the flip byte set the section is first moved m steps back, so that the last ring lands where
// the section was.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Sweeps the workpiece bodies of PST (quadrilateral sections only), with the workpiece copy count
// while the mirror display is on, else one copy; nothing unless the result is axisymmetric or plane
// strain (high half of PST.Kind 1 or 2).
void Q2DSRF_Workpiece_Bodies();
// The same for the upper-die and the lower-die bodies: triangulated sections by the triangle sweep,
// quadrilateral ones by the quadrilateral sweep.
void Q2DSRF_Upper_Die_Bodies();
void Q2DSRF_Lower_Die_Bodies();

// Whether the workpiece sweep takes `body`: a section of quadrilaterals only.
bool Q2DSRF_Workpiece_Swept(const Model& body);
// Whether the step read sweeps the bodies it reads: the mirror display is on.
bool Q2DSRF_Mirror_Sweeps();
// The steps by which the step read moved the section of workpiece `body` back: the workpiece copy
// count when the mirror display sweeps it under "Flip Direction" (an axisymmetric or plane-strain
// result, a body the workpiece sweep takes), else 0, the section lying where the result put it.
// What is drawn over the section in the result's own place (the 2-D flow lines) is held against it
// moved forward again by as many steps.
std::int32_t Q2DSRF_Workpiece_Section_Back(const Model& body);
// The move of a section `copies` steps back (points as rows, 4 x 4 by column; a negative count
// moves it forward): a turn by -copies PST.Mirror.Angl degrees about the mirror axis PST.Mirror.P
// (axisymmetric), a shift by +copies Angl along z (plane strain). The identity, and false, for
// another kind of result or an axis of no length.
bool Q2DSRF_Section_Back_Transform(double copies, double M[16]);

// One sweep of a body into m copies: a die of triangles, a die of quadrilaterals (whose result lists
// are released unless the shown field is die wear or a die temperature), a workpiece of
// quadrilaterals; the outline is walked loop by loop (one loop when Line_Set holds none). A body
// whose outline names no node of it, or
// whose sizes would not fit the lists, is left as it is.
void Q2DSRF_Sweep_Tri_Body(Model& body, std::int32_t m);
void Q2DSRF_Sweep_Quad_Body(Model& body, std::int32_t m);
void Q2DSRF_Workpiece_Body_Pass(Model& body, std::int32_t m);

// For every outline entry, the first boundary edge (type 2) joining its node to the next entry's in
// its loop, into Line_Point.Point_Aux2 (kept when there is none). With no loops (Line_Set.nSet 0)
// all entries form one loop.
void Q2DSRF_Boundary_Edge_Map(Model& body);
