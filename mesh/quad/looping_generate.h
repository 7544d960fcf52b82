// Quadrilateral mesh generation for the 2-D remeshing: the looping mesher fills the region bounded
// by the loops of the working boundary WPCS, and two fixed phases of topological clean-up (edge
// swaps, edge splits, collapses, splits of distorted quadrilaterals), each followed by Laplace
// smoothing, improve the mesh; every stage ends with the repair of inverted and flat quadrilaterals. Quality
// histograms go to the program log after meshing and after each phase. Works on the process-wide Looping and
// Candidate records on the user-interface thread.
#pragma once

#include <string>

// Meshes WPCS into Looping. value is handed on to the boundary set-up, which ignores it.
// status := 1 when the whole sequence ran: Looping then holds the compacted mesh with target sizes,
// edge extents, areas and aspect measures up to date, the boundary nodes exactly where they were
// before the mesher ran, no inverted or flat quadrilateral, and the mesher's work records
// (Looping.L2, Candidate) empty.
// An inverted or flat quadrilateral left by the construction or a phase is untangled (free nodes
// moved, never making a sound quadrilateral unsound); after the last phase a quadrilateral with a
// corner no free node can mend is also replaced by five around a ring of new nodes. Where the last
// phase leaves one all the same, the mesh before it is kept if it had none (log line "... the mesh
// before it is kept"); where there is no such mesh (a narrow notch whose corner a clean-up step
// folded), both phases run once more from the construction's mesh with every clean-up step that
// would leave more unsound quadrilaterals taken back (mesh/quad/looping_guard.h; log line
// "Looping_Mesh_Generate: improved again with guarded clean-up steps ..."). At the end corners of
// scaled Jacobian below 0.3 are raised where free nodes allow.
// status := 0 when the boundary was refused, the mesher left a loop unfilled, or no mesh without an
// inverted or flat quadrilateral was reached (log line "Looping_Mesh_Generate: inverted or flat
// quadrilaterals" with their count, then for each a line "Looping_Mesh_Generate: no sound
// quadrilateral at x .. to .., y .. to .." with the places of the boundary nodes among its
// corners): the caller does not use Looping. Internal consistency checks of the called operations
// stop through Fatal_Stop; this routine catches nothing, so the caller must.
// Opens the progress dialog (code 999) and leaves it open for its owner to close.
void Looping_Mesh_Generate(double value, int& status);

// Where the last Looping_Mesh_Generate left a quadrilateral no repair made sound: the box of the
// first one's corners, as its log line gives it; not Known when the last run left none (or reached
// none).
struct Looping_Place {
    bool Known = false;
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0;
};
Looping_Place Looping_Unsound_Box();
