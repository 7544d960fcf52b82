// The shown result on the sections: each section point takes, from the nodal lists of its body, the
// values its recipe gives (W1 times the value of node N1 plus W2 times that of node N2), and each
// section its value range. Only bodies with tetrahedra or hexahedra get values; the sections of
// surface bodies keep what their lists hold.
//
// By the field code c of the shown variable (|low half of PST.Variable|):
//   10, 11 (flow lines, surfaces), 3-D: IP.Scal 3 per point from R1.Val1 (3 per node), IP.Vect from
//           R1.Val2, range 0 to 1; in a 2-D result (PST.Kind low half 2 or -2) both cleared, range 0.
//   12, 14, 28-30, 48-50, 68-70: IP.Scal(i) from R1.Val1 (one per node), IP.Vect(3i-2..3i) from
//           R1.Val2, the range from IP.Scal.
//   21-27, 31-33, 40-47, 51-53, 60-67, 71-73, 80-82, 101-103: IP.Scal from R1.Val1, IP.Vect kept,
//           the range from IP.Scal.
//   94, 95, 106, 107, 109-111: both cleared, the range kept.
//   anything else: both cleared, range 0.
// A section without points keeps its lists and gets the range 0 in the first three rows. A source
// node outside the body's node list or outside the values stored gives 0.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"

#include <cstdint>

// The document id of the first post-processing window, 0 when none is open.
void Pst_Find_Post_Window(std::int32_t& index);

// The values of every section of the shown step: workpieces unless c is 81 or 93, upper and lower
// dies when c is 81 or 82, each only when its body has cells. Body i pairs with section i of its
// kind; bodies beyond their section array (the bodies grew since the last cut) are skipped. Nothing
// while the section-plane slider is dragged (PST.Cut_Slider_Code 5).
void CUT_Update_Section_Values();

// The values and the value range of one section from its body; the range is that of the finite
// values (0 .. 0 when none is).
void CUT_Section_Values(CUT_Section& section, const Model& body);
