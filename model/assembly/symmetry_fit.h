// Symmetry planes of an opened 3-D project fitted to its bodies. The simulation files keep a
// symmetry plane as a small rigid surface; after an open only its plane is kept, and the surface
// becomes a rectangle in that plane covering the project's bodies.
#pragma once

// Refits every symmetry-plane record of PM3D.SIF (1 .. nSymm) that has at least 3 points and 1 face:
// the plane is the one of the first face with a usable unit normal (through its first point; in-plane
// axes as Plane_Set gives them), and the record becomes the four points and two triangles (1, 2, 3),
// (1, 3, 4) of the rectangle that just covers, projected into the plane, the corners of the Range box
// of the first workpiece of the project, or when there is no workpiece, of every upper and lower
// die. Without workpieces and dies, nothing changes. A record without a usable face, or whose
// counts exceed its lists or name points outside them, is left as it is. Leaves Current_Plane on
// the last plane set.
void Q3DSIF_Fit_Symm();
