// Values of the mirror copies of 2-D result bodies. While the mirror display is on, a body of the shown
// 2-D step holds its section's N nodes and C further copies of them (nodes jN + 1 .. (j + 1)N for copy
// j; C the high half of the body kind's word PST.Mirror.WPCS, UDIE or LDIE), the copies built by the
// sweep of post/q2dsrf_sweep.h: each copy the one before turned by PST.Mirror.Angl degrees about the
// axis PST.Mirror.P (axisymmetric) or shifted by Angl along -z (plane strain); with the flip byte the
// section itself is first moved C steps back. After the section reader of the shown field has filled
// the section's values (R1.nVal = N), these passes extend the lists over the copies so that each
// copy shows the section's values where its nodes are: scalars copied, workpiece vectors turned with
// the copy, die points moved with it. Afterwards R1.nVal = N (C + 1) and R2.nVal = 0.
//
// Workpiece, by the field code (|low half of PST.Variable|), nothing while the Mother Ring is shown:
//   90, 91, 108: value and vector copied unchanged; 93 die wear, 81 die temperature: nothing at all;
//   10, 11: counts only; the vector fields (12, 28-30, 48-50, 68-70, 94, 95, 106, 107, 109-111):
//   vector turned, value copied, nothing unless the result is axisymmetric or plane strain; any other
//   code: the value copied.
// Dies, only for the codes 81, 82 (a point and a value per node: point moved, value copied) and 93 (die
// wear, post/q2dsrf_wear.h: the arrow and the wear in four reals of R1.Val2, the arrow turned as a
// direction and the wear copied; the wear point in three reals of R1.Val1, moved), only for
// axisymmetric and plane-strain results.
// A copy count of 0 or less copies nothing. Lists too short for the copies are grown; a body whose
// copies would not fit a list is left as it is.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// How a pass extends the values of one body.
enum class Q2DSRF_Mirror_Rule : int {
    Nothing,       // lists and counts untouched
    Counts,        // counts only
    Scalar,        // R1.Val1 copied
    Scalar_Vector, // R1.Val1 and the three R1.Val2 values copied unchanged
    Vector,        // R1.Val2 turned as a direction, R1.Val1 copied
    Die_Point,     // R1.Val2 moved as a point, R1.Val1 copied
    Die_Wear,      // R1.Val2 four per node (arrow turned, wear copied), R1.Val1 three per node (moved)
};

// The rule of the workpiece pass and of the die passes for a field code and symmetry kind (high half
// of PST.Kind).
Q2DSRF_Mirror_Rule Q2DSRF_Mirror_Workpiece_Rule(std::int32_t code, std::int32_t symmetry);
Q2DSRF_Mirror_Rule Q2DSRF_Mirror_Die_Rule(std::int32_t code, std::int32_t symmetry);

// Extends one body's values over `copies` copies by the rule, with the shown result's mirror settings
// (PST.Mirror: Angl, P, Flip) and symmetry kind.
void Q2DSRF_Mirror_Body_Values(Model& body, std::int32_t copies, Q2DSRF_Mirror_Rule rule);

// The three passes over PST.WPCS, PST.UDIE and PST.LDIE, called in this order after the section
// reader while the mirror display is on.
void Q2DSRF_Mirror_Values_WPCS();
void Q2DSRF_Mirror_Values_Upper_Die();
void Q2DSRF_Mirror_Values_Lower_Die();
// The three in turn: the mirror-copy passes of the 2-D step read (Q2DSRF_Later_Readers::Contact_Flags,
// post/q2dsrf_later.h), which the program installs.
void Q2DSRF_Mirror_Value_Passes();
