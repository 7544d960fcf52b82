// Six-node loops of the looping mesher: the loop construction cuts its loops until only loops of four
// or six nodes are left; a six-node loop is closed here by a template of two to five quadrilaterals
// with up to three new interior nodes, chosen from the loop's corners.
//
// All routines work on the current loop Looping.L2 (six positions, cyclic, in boundary order with the
// inside on the left; Looping.L2.Node(p) the node at position p, Looping.L2.Area(p) the loop's interior
// angle there in radians) and append to Looping.V2 and Looping.Q4. New nodes get their coordinates
// only; new quadrilaterals list their corners counter-clockwise, in the loop's order of travel. A
// group whose capacity is too small grows to the needed count plus 1000. Nothing here changes an
// existing node, quadrilateral or loop: marking the loop finished is the caller's work.
//
// A sharp position has an angle below 120 degrees, a wide one above 120; a free position's node has
// Looping.V2.Type 0.
#pragma once

// 1 where the last classification counted the position as a corner, 0 elsewhere (position p at
// index p - 1).
extern int Corner_Flags[6];

// Finds the corners of the current loop (positions whose angle leaves a window that narrows from
// 120..264 degrees in five sweeps of 9.6 degrees until at least three, preferably four, corners are
// found) and names the template for their pattern: a corners, b quadrilaterals, start position s
// (1..6). a = b = 0 when no template applies; the caller then closes the loop with
// Looping_Six_Best_Diagonal. A split into two quadrilaterals without new nodes (4, 2) is named only
// where both turn left at every corner; where a node of a straight side would stay a corner of 180
// degrees the pattern's template with new nodes is named instead.
void Looping_Six_Classify(int& a, int& b, int& s);

// The templates, each started from position s (1..6). status is 0 on entry and 1 when the loop is
// closed; none of them can fail and none checks the shape it makes.
// C6Q3, C5Q3, C4Q3: one new node C at the centroid of s+1, s+3, s+5; quadrilaterals
// (s, s+1, C, s+5), (s+1, s+2, s+3, C), (s+3, s+4, s+5, C).
void Looping_Six_C6Q3(int s, int& status);
void Looping_Six_C5Q3(int s, int& status);
void Looping_Six_C4Q3(int s, int& status);
// One new node C at the centroid of s, s+2, s+4 (the mid-side nodes of a triangle-shaped loop);
// quadrilaterals (s+1, s+2, C, s), (s+2, s+3, s+4, C), (s+4, s+5, s, C).
void Looping_Six_C3Q3(int s, int& status);
// Two new nodes A = mid(s+1, s+4), B = mid(s, s+3); quadrilaterals (s, s+1, B, A),
// (s+1, s+2, s+3, B), (s+3, s+4, A, B), (s+4, s+5, s, A). s and s+1 lie on a side of three segments.
void Looping_Six_C4Q4(int s, int& status);
// The quadrilaterals of C4Q4 on a loop with three corners, at s+2, s+5 and one of s+3, s+4 (the side
// from s+5 to s+2 has three segments). The new nodes are placed towards whichever of s+3, s+4 has its
// angle nearer 168 degrees: A at mid(s, s+3) and B pulled towards s+3, or B at mid(s+1, s+4) and A
// pulled towards s+4 (ties). The two placements are mirror images of each other.
void Looping_Six_C3Q4(int s, int& status);
// Three new nodes A = centroid(s, s+3, s+5), B = centroid(s+2, C, A), C = centroid(s+1, s+4, s+5);
// quadrilaterals (s, s+1, A, s+5), (s+1, s+2, B, A), (s+2, s+3, C, B), (s+3, s+4, s+5, C),
// (s+5, A, B, C). Corners at s, s+4 and s+5, with four segments from s to s+4.
void Looping_Six_C3Q5(int s, int& status);
// No new node: quadrilaterals (s, s+1, s+2, s+3) and (s+3, s+4, s+5, s).
void Looping_Six_C4Q2(int s, int& status);

// Closes the loop with two quadrilaterals along the best of its three long diagonals: the diagonal
// whose eight corner angles deviate least from a right angle (mean deviation plus 0.3 of the worst
// excess over the mean; on a tie the later diagonal). status 0 on entry, 1 when done.
void Looping_Six_Best_Diagonal(int& status);

// The template table: runs the template that the classifier's pair (a, b) names from position s, or
// Looping_Six_Best_Diagonal for any pair without a template.
void Looping_Six_Template(int a, int b, int s, int& status);
