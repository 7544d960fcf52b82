// The vector field readers of a 2-D result, turned from the nodal axes into global ones, and the
// reader steps they share with the deformed shape and the boundary-condition readers.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both); b = 1 also sets the legend range of every
// workpiece body. A reader writes the last workpiece body: R1.nVal = NUMNP, R2.nVal 0, R1.Val2 the
// vector of node i in global axes at 3i - 2 .. 3i (x, y, 0), R1.Val1 its scalar at i, Value_Min /
// Value_Max the body's range, and ends with the step time in PST.Time. The lists hold room for the
// mirror copies of the workpiece. Nothing is read while the Mother Ring is shown.
//
// The solver writes the vectors in per-node axes, a cosine and a sine per node (N section 2); a
// node whose axes lie within 1e-9 of the identity keeps its vector as read. Every section and
// block is read only as far as it reaches: one that holds fewer values than the nodes need refuses
// the field (the section-length box, once per file; the body keeps no values, never those of an
// earlier step); so does one whose records are not in the file. A step without nodal axes shows an
// empty field without a message.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <string_view>
#include <vector>

void Q2DSRF_Read_Velocity(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Nodal_Force(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Interfacial_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);

// ---- Steps the vector, deformed-shape and boundary-condition readers share ----

// The node count of the loaded step (never negative).
std::int64_t Q2DSRF_Vector_Nodes(const Q2DSRF_Unit& unit);

// The start of a reader (Q2DSRF_Field_Start) with its range 0 .. 0, with `legend` also its legend
// range (so too when the step has no node). nullptr when there is nothing to read: no workpiece body,
// the Mother Ring shown, no node, or a node count the file or the lists cannot hold (the field then
// cleared).
Model* Q2DSRF_Vector_Begin(const Q2DSRF_Unit& unit, bool legend);

// The field is empty (the step holds none of it): R1.nVal and R2.nVal 0, the four range reals 0,
// the first 3n vector values and, with `values`, the first 3n scalars 0.
void Q2DSRF_Vector_Empty(Model& body, std::int64_t n, bool values);

// Turns n vectors (u, w pairs) from their nodes' axes (cosine, sine pairs) into global axes.
void Q2DSRF_Turn_To_Global(const double* axes, double* uw, std::int64_t n);

// How a reader's fetch of one section or block ended.
enum class Q2DSRF_Fetch { Ok, Empty, Refused };

// Reads `needed` values of section k of a family: Ok with exactly that many, Empty when the section
// holds none, Refused when it holds fewer (the box with `check`, once per file) or cannot be read
// (the unreadable record's box, once per file).
// With `empty_is_short` an empty section is reported and refused as a short one.
Q2DSRF_Fetch Q2DSRF_Fetch_Reals(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                std::string_view check, bool empty_is_short, std::vector<double>& out);
Q2DSRF_Fetch Q2DSRF_Fetch_Words(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                std::string_view check, std::vector<std::int32_t>& out);

// The nodal axes of the step (N section 2, two reals per node).
Q2DSRF_Fetch Q2DSRF_Fetch_Axes(Q2DSRF_Unit& unit, std::vector<double>& out);
// The integer blocks of the boundary-condition block: loop codes (402, one per node, positive on a
// boundary loop), contact bodies (408, one per node, the body touched when positive) and fixed-DOF
// codes (401, two per node, positive where fixed).
Q2DSRF_Fetch Q2DSRF_Fetch_Loop_Codes(Q2DSRF_Unit& unit, std::vector<std::int32_t>& out);
Q2DSRF_Fetch Q2DSRF_Fetch_Contact_Bodies(Q2DSRF_Unit& unit, std::vector<std::int32_t>& out);
Q2DSRF_Fetch Q2DSRF_Fetch_Fixed_Codes(Q2DSRF_Unit& unit, std::vector<std::int32_t>& out);

// True when section k of a family holds at least one value.
bool Q2DSRF_Vector_Has(const Q2DSRF_Unit& unit, Q2DSRF_Family family, int k);

// The nodal velocities of the step (N section 3) into n nodes of the body: vectors in global axes
// and their lengths, with the body's range. Empty without nodal axes; Refused (the body keeps no
// values) when the axes or the velocities fall short, an empty velocity section reported as short.
Q2DSRF_Fetch Q2DSRF_Velocity_Field(Q2DSRF_Unit& unit, Model& body, std::int64_t n);

// n arrows (u, w pairs in global axes) into the body: R1.Val2 (u, w, 0 per node), their lengths into
// R1.Val1, and the body's range of the lengths.
void Q2DSRF_Store_Arrows(Model& body, const double* uw, std::int64_t n);
