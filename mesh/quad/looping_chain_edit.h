// Edits of the cut chain (the Candidate record): splitting a chain edge at its midpoint and
// collapsing a chain edge onto one of its points. Points 1 and 2 are the two ends of the chain and
// are never removed; a removed point (Type -1) and a deleted edge (Type -1) keep their slots and their
// last links, nothing is renumbered. Every edit keeps the links, the edge pairs and the edge extents
// consistent, keeps the edges oriented from the first end towards the last end, marks the points
// around the edit for relaxation (Active 1, Count 0) and relaxes them at once.
//
// mode selects that relaxation: 1 the balanced relaxation, any other value the one-sided one.
// A broken link is an internal consistency failure: the edit stops through Fatal_Stop with a short
// text naming the check.
#pragma once

// Adds a point at the middle of chain edge e; e keeps its first half, a new edge takes the second.
void Candidate_Split(int e, int mode);
// Removes one point of chain edge e: never an end; of two interior points the one whose other edge
// has the smaller extent (equal extents remove the second point).
void Candidate_Collapse(int e, int mode);
// Removes n1, the first point of edge e, together with e; n2 stays and takes over n1's other
// neighbour and edge.
void Candidate_Collapse_N1(int e, int n1, int n2, int mode);
// Removes n2, the second point of edge e, together with e; n1 stays and takes over n2's other
// neighbour and edge.
void Candidate_Collapse_N2(int e, int n1, int n2, int mode);
