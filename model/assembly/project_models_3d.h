// The body arrays of a 3-D project rebuilt, on open, from the simulation model PM3D.SIF: workpieces
// (PRJ_WPCS) from the workpiece records, upper dies (PRJ_UDIE, die records of Side 1) and lower dies
// (PRJ_LDIE, all other die records) from the die records, symmetry planes (PRJ_SYMM) from the
// symmetry records. Shapes are generated again from their dimensions, surfaces and die meshes are
// taken over node by node, a tetrahedral workpiece gets its boundary surface from its volume mesh.
// Every body also gets its outline edges, range and volume, display mode 1 (opaque) and its colour.
//
// The fields of the simulation records map onto a body as follows: the six reference reals (Box) onto
// Ref_P1 and Ref_P2; the shape kind onto Kind, the workpiece sub-kind onto Layer_Exp, the generator
// mode (Mesh_Option) onto Tag, and the dimension 3 onto Dim; the four shape dimensions onto Local_A
// and Local_B[0], the two mesh sizes onto Local_B[1] and Local_B[2]; the shape's frame (origin, first
// and second direction) onto Local_O, Local_U and Local_V; the nine settings onto Grid_Mode,
// Grid_Count, Flow_Count and Grid_Aux (a die's two element-count settings are the last two).
//
// Body colours continue across the arrays: the n-th body takes basic colour n (as an imported body
// does, n counted over workpieces, then upper dies, then lower dies) with the current opacity;
// symmetry planes are yellow (255, 255, 0) with the current opacity.
//
// Counts and node numbers of the records are checked before use: a count never exceeds what the
// record's lists hold, and a triangle (or tetrahedron) naming a node outside the record's nodes is
// left out and logged.
#pragma once

// Resizes PRJ_WPCS to the workpiece records and rebuilds every entry: kinds 1 to 3 generated from
// their dimensions, kind 5 from its triangles (stored reversed), kind 6 from its tetrahedra with its
// boundary surface; any other kind leaves an empty entry.
void Q3DSIF_Workpieces_To_Project();

// Resizes PRJ_UDIE to the die records of Side 1 and PRJ_LDIE to the others and rebuilds each from
// its die model mesh in record order: a face (a, b, c, 0) gives the triangle (c, b, a), a face with a
// positive fourth node d also the triangle (d, c, a).
void Q3DSIF_Dies_To_Project();

// Resizes PRJ_SYMM to the symmetry records and rebuilds each from its mesh like a die, except that its
// triangles keep their stored order, as the simulation files keep them for symmetry planes.
void Q3DSIF_Symmetry_To_Project();
