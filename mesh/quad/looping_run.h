// A small driver of the quadrilateral mesher for tests and the benchmark, until the mesh generation
// with its improvement cycles takes over.
#pragma once

// Meshes the closed loop of kind-1 edges of WPCS with the mesher's construction steps in the
// driver's order: set-up, node sizes and edge extents, loop construction, topology rebuild, then
// sizes and extents again; a quadrilateral that turns the wrong way is then untangled (corners left
// straight by a chain point on its cut stay for the smoothing). Returns 1 when Looping holds the
// finished quadrilateral mesh with no inverted quadrilateral; 0 on a failure (a refused boundary, a
// stopped check, a loop left unsplit or an inverted quadrilateral left), with the reason in the log
// and Looping cleared.
int Looping_Run_Construction();
