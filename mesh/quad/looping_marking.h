// Choosing the nodes of the Looping mesh that the smoothing pass visits, and how freely each may move.
#pragma once

// Grades every live quadrilateral and edge of Looping against tiered thresholds on shape, size and
// angles and writes the smoothing flags of their nodes: Looping.V2.Move 1 (to be smoothed) and the
// counter Looping.V2.Mark, where 0 or less grants free moves onto the target (-2 three, -1 two, 0
// one). Modes 0 and 1 (1 the stricter on shape, without the middle angle tier) run the quadrilateral
// pass, the edge pass and the edge-ratio pass; mode 2 first settles every node (Move and Mark 0) and
// runs the edge-ratio pass alone; any other mode changes nothing. Marks accumulate: a node ends with
// the write of the last element that touched it, and a cap (Mark := min(Mark, 0)) never raises it.
void Laplace_Q4_Mark_Nodes(int mode);
