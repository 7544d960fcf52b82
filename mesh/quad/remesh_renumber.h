// Profile-reducing renumbering of the nodes of a finite-element mesh (Sloan's profile and wavefront
// reduction). The profile of a numbering is, summed over the nodes, how far a node's number lies above
// the lowest number among its neighbours, plus one for the node itself; two nodes are neighbours when
// they belong to a common element (so the diagonal corners of a quadrilateral are neighbours too).
//
// For each connected part of the mesh a start node and an end node far apart are found from rooted
// level structures; the part is then numbered from the start node, always taking next the waiting
// node of highest priority W1 * (distance from the end node) - W2 * (neighbours not yet reached).
// Numbers continue from one part to the next. A labelling that comes out with a larger profile than
// the incoming numbering is replaced by the identity.
//
// Lists are passed as a pointer to their first entry and read 1-based: entry j of list p is p[j - 1].
// Node numbers run from 1 to N. Coordinates hold D doubles per node, node after node; element node
// lists hold K node numbers per element, element after element; the start list NXNPN (E + 1 entries)
// gives the first position of element e in NPN, entry E + 1 one past the last. The adjacency is kept
// compressed: the neighbours of node i are the adjacency entries index(i) .. index(i + 1) - 1, in the
// order in which the elements, then their slot pairs, first bring them.
//
// Callers guarantee node numbers in 1 .. N and counts that are not negative; Renumber_Graph checks
// both the node numbers and the room of the adjacency list, and a failure stops the operation through
// Fatal_Stop (after the "***ERROR IN GRAPH***" lines in the log). Profiles are counted in 64 bits, so
// that a large mesh numbered badly cannot overflow them. Nothing here allocates apart from the two
// drivers, which hold their work for the length of the call.
#pragma once

#include <cstdint>
#include <iosfwd>

// Renumbers a quadrilateral mesh in place (K = 4): eight labellings with the weights (W1, W2) =
// (1, 2), (1, 4), ... (1, 16), the one of smallest profile kept (the later one of equals). Old node k
// moves to position new(k) in the coordinates and in the per-node values (one integer per node that
// travels with its node), and every element entry n becomes new(n). The program log gets, per trial,
// " W1 W2", " N E" and "NOLDPRO = <old>  NEWPRO = <new>"; when the kept trial is not the last, it is
// run once more with the line "!!!!!!       PROFILE OPTIMIZATION       !!!!!!" after its counts.
void Renumber_Nodes(double* coordinates, std::int32_t* elements, std::int32_t* values, int N, int E, int D);

// The same trials and rewrite for K nodes per element and no per-node values; the report goes to
// `out`. new_numbers (N entries) receives the kept new number of every old node, NOLDPRO and NEWPRO
// the kept trial's profiles.
void Renumber_Nodes_General(double* coordinates, std::int32_t* elements, int N, int E, int K, int D,
                            std::int32_t* new_numbers, std::int64_t& NOLDPRO, std::int64_t& NEWPRO,
                            std::ostream& out);

// One trial with the caller's weights: NXNPN for K nodes per element (E + 1 entries), the adjacency
// (room for K * (K - 1) * E entries; index N + 1 entries), one labelling into new_numbers and the
// profile line to `out`. work holds 3 * N + 1 entries. The mesh is not rewritten.
void Renumber_Label_Mesh(int N, int E, const std::int32_t* NPN, std::int32_t* adjacency, std::int32_t* NXNPN,
                         std::int32_t* index, std::int32_t* new_numbers, std::int32_t* work, int K, int W1,
                         int W2, std::int64_t& NOLDPRO, std::int64_t& NEWPRO, std::ostream& out);

// One complete labelling of a graph of N nodes: new_numbers(k) := the new number of node k; work holds
// 3 * N + 1 entries. Writes nothing.
void Renumber_Label(int N, int adjacency_length, const std::int32_t* adjacency, const std::int32_t* index,
                    std::int32_t* new_numbers, std::int32_t* work, int W1, int W2, std::int64_t& NOLDPRO,
                    std::int64_t& NEWPRO);

// Builds the compact adjacency of the elements (E of them, described by NPN of NPN_length entries and
// NXNPN) in adjacency (capacity entries) and index (N + 1 entries). A node whose list has no room left
// for a new neighbour, or a node number outside 1 .. N, stops the operation.
void Renumber_Graph(int N, int E, int NPN_length, const std::int32_t* NPN, const std::int32_t* NXNPN,
                    int capacity, std::int32_t* adjacency, std::int32_t* index);

// Pseudo-diameter of one connected part among the nodes whose mark is 0: start := the start node found
// (the part's minimum-degree node or a deeper one), size := the part's node count. On return the
// level node list holds the part's nodes level by level from the end node, and each of them has as its
// mark its distance from the end node. level_nodes and end_level hold N entries, level_starts N + 1.
void Renumber_Diameter(int N, int adjacency_length, const std::int32_t* adjacency, const std::int32_t* index,
                       std::int32_t* marks, std::int32_t* level_nodes, std::int32_t* level_starts,
                       std::int32_t* end_level, int& start, int& size);

// Rooted level structure from root, breadth first among the nodes whose mark is 0: the nodes level by
// level in level_nodes, level l starting at level_starts(l) (depth + 1 entries, the last one past the
// end). It is abandoned as soon as a level reaches width_limit nodes: width is then at least the limit.
// The marks are 0 again afterwards.
void Renumber_Level_Structure(int N, int root, int width_limit, int adjacency_length,
                              const std::int32_t* adjacency, const std::int32_t* index, std::int32_t* marks,
                              std::int32_t* level_nodes, std::int32_t* level_starts, int& depth, int& width);

// Sorts the first count entries of nodes by increasing key(node); equal keys keep their order.
void Renumber_Sort_Key(int count, std::int32_t* nodes, int N, const std::int32_t* key);

// Numbers one connected part of size nodes from start, continuing after last_number (updated). On entry
// queue holds the part's nodes and each has its distance from the end node as its mark (as
// Renumber_Diameter leaves them); on return each has its new number as its mark. queue and priorities
// hold N entries.
void Renumber_Number(int N, int size, int start, int& last_number, int adjacency_length,
                     const std::int32_t* adjacency, const std::int32_t* index, std::int32_t* marks,
                     std::int32_t* queue, std::int32_t* priorities, int W1, int W2);

// Profiles of the old numbering (node k is number k) and of new_numbers.
void Renumber_Profiles(int N, const std::int32_t* new_numbers, int adjacency_length,
                       const std::int32_t* adjacency, const std::int32_t* index, std::int64_t& NOLDPRO,
                       std::int64_t& NEWPRO);

// Copy n entries from source to destination (destination first); nothing for n <= 0.
void Renumber_Copy_I4(std::int32_t* destination, const std::int32_t* source, int n);
void Renumber_Copy_R8(double* destination, const double* source, int n);
