// Die wear of a 2-D result step, laid over the die bodies.
//
// A die part of kind 3 lists its wear points (at most 100) in its die rows: their count in integer
// word 26, point j at reals 2200 + 2j and 2201 + 2j and its wear (N mm) at real 2400 + j (positions
// from 0 at the start of the part's rows). Taken in order they close the die's outline; each point
// gets an arrow along the outline's unit normal (the left-hand normals of its two edges averaged)
// whose length is the wear there. The die body of a part is the k-th body of its side (integer word 5:
// 1 upper, else lower) among the parts of kind 3 whose words 4 and 6 have equal magnitudes, in row
// order, as the die-model builder makes them. Counts and positions are checked against the rows: a
// part whose points do not fit its rows shows none (the malformed-file box, once per file), and no
// body beyond those the builder made is written.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <vector>

constexpr std::int32_t Q2DSRF_WEAR_POINT_LIMIT = 100;

// The die wear field of the loaded step over the die bodies that stand (Q2DSRF_Read_Dies builds them
// from the same tables and says what is wrong with them): reads the die tables, lays the wear points
// over the bodies, scales each arrow by its wear, sets each body's range 0 .. its largest finite wear
// (a wear that is no finite number is no value and gets no arrow, post/q3dsrf_values.h) and, with
// c = 1, the legend range of every die body from the run's wear range (RANGES pair 24). A step
// without die parts or die tables, or whose tables cannot be read, leaves no die bodies.
void Q2DSRF_Die_Wear_Field(Q2DSRF_Unit& unit, std::int32_t c);

// Lays the wear points of rows 1 .. n of the die tables (real row of part i at (i - 1) * r_len, integer
// row at (i - 1) * i_len) over the die bodies: R1.Val1 three per point (x, y, 0), R1.Val2 four per
// point (normal x, normal y, 0, wear; wear in kgf mm for files in kgf and mm), R1.nVal the points.
// Sets PST.nUDIE and PST.nLDIE to the bodies of the parts, never above those that stand.
void Q2DSRF_Die_Wear_Points(Q2DSRF_Unit& unit, const std::vector<double>& R,
                            const std::vector<std::int32_t>& I, std::int64_t n, std::int64_t r_len,
                            std::int64_t i_len);

// Unit outline normals of np points (x, y pairs) taken as a closed outline, two per point; (0, 0)
// where the two edges cancel.
void Q2DSRF_Wear_Normals(const double* xy, std::int64_t np, double* normals);
