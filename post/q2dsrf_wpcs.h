// The workpiece body of a 2-D result step: its quadrilateral mesh with boundary loops and corners.
//
// A step has exactly one workpiece body, record 1 of PST.WPCS (kind MODEL_KIND_2D, dimension 2): every
// node with z = 0 and every element as a quadrilateral (also one that repeats a node), all its boundary
// loops inside it (Line_Set and Line_Point, post/q2dsrf_models.h), the edge table with the boundary
// marked, the bounding box and the signed area in Volume. Its lists are sized for every mirror copy
// (Q2DSRF_Copy_Factor of PST.Mirror.WPCS), grown only when a step needs more and otherwise reused.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <vector>

// Reads the loaded step's workpiece into record 1 of PST.WPCS (the only workpiece body) and sets the step's
// node and element counts; a step that cannot be read leaves no workpiece.
//
// Read from the step: the node coordinates (N section 1, two reals per node), the connectivity (four
// node numbers per element at the record of RECTAB word 503), the loop codes (BC section 2, one per
// node) and the fixed-degree-of-freedom codes (BC section 1, two per node). With the Mother Ring shown
// the counts become 0 and the bodies stay. A step of no nodes or no elements empties every workpiece
// body (nWPCS 0). Coordinates or elements that cannot be read (a short coordinate section after its
// box, records outside the file) or a connectivity naming a node outside 1..NUMNP empty the bodies as
// well and report the step as unreadable once per file; short or missing code sections leave the body
// without loops or without codes.
void Q2DSRF_Read_Workpiece(Q2DSRF_Unit& unit);
// Checks the loaded step before any of its bodies is read: the workpiece coordinates, the die outlines
// and, while die temperatures are shown, the die temperature meshes. False with Fault naming the step, the
// body and the node when one is not a finite number, so that the step is refused whole and the bodies
// held stay as they are.
bool Q2DSRF_Step_Coordinates_Finite(Q2DSRF_Unit& unit);

// The body from the mesh as read: xy two reals per node, conn four node numbers per element, loops one
// code per node (empty: no loops), codes two per node (empty: none fixed); then the deformed shape
// (Q2DSRF_Read_Deformed_Shape on the unit), the edge table, the extent and the area. false, the bodies
// emptied and the step reported as unreadable, when the lists hold fewer values than the counts ask,
// an element names a node outside 1..numnp or the lists could not be held; malformed loop codes are
// reported and leave the body without loops.
bool Q2DSRF_Build_Workpiece(const std::vector<double>& xy, const std::vector<std::int32_t>& conn,
                            const std::vector<std::int32_t>& loops, const std::vector<std::int32_t>& codes,
                            std::int32_t numnp, std::int32_t numel, Q2DSRF_Unit& unit);

// The boundary loops of the body from its nodes' loop codes (numnp of them): a code k > 0 puts its node
// at position p of loop L, k = (L - 1) * numnp + p with p in 1..numnp; 0 is on no loop. Each loop is
// listed from its highest position down to 1, the lowest-numbered node of a position taken when two
// carry it; a loop whose positions do not add up holds the nodes found and writes "nC /= NUMLP" with
// the found and the expected count to the log. Every loop is stored with its end (nSet loops, one
// with no entries when no node has a code), corners marked. False, with bad_node the node whose code
// does not fit (negative, or naming more loops than there are coded nodes), leaving no outline.
bool Q2DSRF_Build_Outline_Loops(Model& body, const std::int32_t* loop_codes, std::int32_t numnp,
                                std::int32_t& bad_node);
