// The loop construction of the quadrilateral mesher: turns the loop table of the Looping record
// (loop 1 the boundary, as the set-up loads it) into quadrilaterals. It works in passes over the
// table: a loop of four nodes becomes one quadrilateral (five where that one would turn the wrong way
// between boundary nodes, Looping_Quad_From_Four), a loop of six nodes is closed by a template
// (unless it has a reflex corner of 216 degrees or more), and any other loop is cut in two along a
// chain of new interior nodes between two of its nodes; loops made in a pass wait for the next one.
// The passes end after the first pass that cuts nothing. Sizes (Looping.V2.Size) must be set on the
// boundary nodes before; the edges and the final numbering come afterwards from the topology rebuild.
#pragma once

// status = 1 when every loop was closed. A loop for which the split search finds no acceptable cut
// is logged ("** error ** nLoop, nList" with its number and node count, then its box) and given up,
// and status becomes 0: the region it covers has no quadrilaterals. A cut that would bring the nodes
// past LOOPING_MAX_NODES ends the construction the same way (log line "Looping_Build_Loops: more
// nodes than a mesh may have", every loop given up). A loop of fewer than four nodes,
// a loop whose entries lie outside the entry list, or a cut that the split search or the cut chain
// hands back inconsistent stops through Fatal_Stop.
void Looping_Build_Loops(int& status);

// Whether the split searches of a pass's short loops are made ahead, side by side on the threads of
// the parallel steps (the mesh is the same either way). Tests change it.
extern bool Looping_Split_Foresight;
