// Cleaning the working boundary WPCS (mesh/looping_records.h) of the 2-D remeshing: short stretches
// between corner nodes of the freshly built die boundary, spikes and self-crossings, and free edges
// far shorter than their target size.
//
// Indices are 1-based. A code's kind is its remainder modulo 1000 with the code's sign: kind 1
// ordinary nodes and free edges, kind 2 corner nodes; codes above 1000 carry the die extraction's
// mark (1001 on an edge between two marked nodes); -1 marks a deleted item, which keeps its slot.
#pragma once

// Once, right after the boundary was built from the die (nodes in loop order): every pair of
// consecutive corner nodes (by index; the pair across the end of the numbering is not looked at)
// whose stretch is shorter than the mean target size along it (length times sqrt(2) at most the
// mean size) is cleaned. A straight stretch keeps its nodes; its corners whose own angle is within
// 10 degrees of straight become ordinary nodes (code 1). A bent stretch (a node between turning by
// 0.1 degree or more) between two unmarked corners shrinks to its middle node, which becomes a
// corner (log line "CCC" with it), unless the stretch is the whole loop; with a marked corner (code
// above 1000) at either end the corners are joined directly and the nodes between go (log line
// "BBB"). Logs "DIES_Clean" with the number of stretches removed. A relinking step that finds a
// link not holding the node it expects logs and stops through Fatal_Stop
// ("all(WPCS.V2.Node(noff1:noff1+1) /= nV" and its three siblings).
void DIES_Clean();

// Removes the spikes of the whole loop (an angle of at most 1 degree between a node's neighbours)
// and then cuts its self-crossings. changed = 1 when it removed or cut anything, else 0; the caller
// runs Remesh_Clean after it and repeats both while changed is 1.
void Remesh_Untangle(int& changed);

// Collapses the free edges whose normalised length is at most 0.1, shortest first (the
// lowest-numbered among equals), each tried once unless a collapse nearby wakes it again. Before the
// collapse the end to give way is chosen: the other end of a node marked above 1001, else, between
// two corners, the end towards a degenerate neighbour, the end whose shorter neighbouring edge can
// absorb the edge, else the end where the boundary runs straighter; that end becomes an ordinary
// node. A 1001 edge between two nodes marked above 1001 is never collapsed. Stops at the first
// candidate longer than 0.1 and after at most as many tries as there were edge slots. Logs
// "Remesh_Clean" with the number of collapses.
void Remesh_Clean();
