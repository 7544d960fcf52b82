// A small driver of the quadrilateral mesher for tests and the benchmark, until the mesh generation
// with its improvement cycles takes over.
#pragma once

// Meshes the closed loop of kind-1 edges of WPCS with the mesher's construction steps in the
// driver's order: set-up, node sizes and edge extents, loop construction, topology rebuild, then
// sizes and extents again. Returns 1 when Looping holds the finished quadrilateral mesh; 0 on a
// failure (a refused boundary, a stopped check or a loop left unsplit), with the reason in the log
// and Looping cleared.
int Looping_Run_Construction();
