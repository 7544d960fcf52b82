// Set-up of the looping mesher: empties and sizes the records Looping and Candidate and loads the
// closed boundary loop as loop 1 of the loop table, with the interior angle of the domain and the
// number of quadrilaterals wanted at every boundary node. The loop construction takes over from here.
//
// After a successful set-up Looping holds the n boundary nodes 1 .. n in loop order (Type 1), no edges,
// no quadrilaterals and one loop (Type 1 when it has a corner above 180.1 degrees, else 0; list
// position i holds node i); Candidate is empty with room for n points; Density.Graded is 1.
//
// The boundary must be one closed, simple loop of an even number of at least four nodes with finite
// coordinates: the links from the start node must close after exactly n nodes (n the number of
// kind-1 edges), no two edges may cross or touch except neighbours at their shared node, and no edge
// may be degenerate or fold back onto its neighbour. A boundary that is not is refused before
// anything is sized: the reason goes to the log and the routine returns 0.
//
// Capacities: m nodes and quadrilaterals, kLoop loops and kList loop entries as
// Looping_Boundary_Capacities gives them for the loop; the current loop has room for 2n positions.
// The lists grow as the construction needs more.
#pragma once

#include <string_view>

// The most nodes a mesh of the looping mesher may need: a boundary whose mesh would need more is
// refused (about 700 MB of mesher records, and hours of construction).
constexpr int LOOPING_MAX_NODES = 4000000;

// m, kLoop and kList for the boundary loop of n nodes whose coordinates xy (x, y pairs) are given in
// loop order. m is what the mesh will need: the n boundary nodes and, beyond them, a tenth more than
// the number of squares of the mean boundary spacing that the loop encloses (that many
// quadrilaterals of the boundary's spacing fill it, with about as many nodes). kLoop: 1, and 2^(i+1)
// added for each halving i = 1 .. 17 that 2n survives; kList: m plus twice each halving of m above
// 6. False when the mesh would need more than LOOPING_MAX_NODES nodes (the values are then left
// unset).
bool Looping_Boundary_Capacities(int n, const double* xy, int& m, int& kLoop, int& kList);

// The number of quadrilaterals wanted at a boundary node of interior angle `angle` (radians): 1 below
// 120 degrees, 2 below 216, 3 below 308.571, else 4; an angle equal to a threshold takes the higher
// class.
int Looping_Ideal_Count(double angle);
// True when an interior angle makes its loop reflex: above 180.1 degrees.
bool Looping_Reflex_Angle(double angle);

// Loads the boundary loop from the working boundary WPCS: the edges of kind 1 count the nodes, the
// walk starts at the lowest-numbered node of positive Type and follows the "next" links. Writes the
// 17 count lines to the log once the boundary is accepted. Returns 1 on success; 0 when the boundary
// is refused (Looping is then left empty: Looping_Clear, and nothing sized).
int Looping_Load_Boundary();

// The same from a loop file (first record the node count n, then n records "k x y", free format,
// nodes numbered 1 .. n in loop order), echoing the area and each node's coordinates and angle to the
// log. Trailing blanks of path are ignored. A file that cannot be opened or is malformed (a record
// that does not read, a count below 4 or odd, a node number outside 1 .. n or repeated) is reported
// in the log with the record's row, and a loop that is not closed and simple is refused; in every such
// case the routine returns 0 and Looping and Candidate stay as they were. Returns 1 on success.
int Looping_Load_Boundary_File(std::string_view path);
