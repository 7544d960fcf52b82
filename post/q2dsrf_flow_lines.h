// The flow lines of a 2-D step: what the step read's flow-line call (Q2DSRF_Read_Flow_Lines,
// post/q2dsrf_later.h) runs. The reference flow net (post/q2dsrf_flow_net.h) says how the flow-net
// points are joined; every step stores their current positions as x, y per point in its N section 35.
// Q2DSRF_Flow_Lines_Of_Step brings PST.Flow2D (model/records/flow_lines.h) to the step the reader has
// loaded (unit.Head): the positions, the four mark points, the clipping at the workpiece outline
// (post/flow_clip_2d.h) and the step time.
//
// Marks (PST.Flow2D.Bound, three values each, FLOW_UNSET when unset). Grid form: with the line step
// s = nI / nFull1 (1 when nFull1 is 0), mark 1 is the first present point of row j = 1 looking from
// i = nI + 1 down by s, mark 2 the same on row j = nJ + 1; results that are not axisymmetric get marks
// 3 and 4 on the same rows looking from i = 1 up by s. A grid of no rows (nJ < 1, as a reset record
// has), of no step (s < 1, nFull1 above nI) or of more points than its list holds sets none. Edge
// form: mark 1 the point nI, the next mark the point nJ, each only when it names a present point. A
// point is present when the section holds it and its x and y are numbers, x of magnitude at most
// 999999.
//
// The section must hold two values per point of the reference net (IGRID word 3): a shorter one, or a
// net of no points, resets PST.Flow2D and tells "Could Not Find  Flow Line Results...!" once per file.
// A section that holds that much but fewer than two values per point of PST.Flow2D is read as far as
// it goes; the points it does not reach are absent in the step. Values past the net's points are not
// read.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>

// a = 1: the reference flow net is read anew (Q2DSRF_Read_Reference_Flow_Net); any other value: the
// flow lines of the loaded step. b is not read. Both do nothing without a workpiece body or while the
// Mother Ring is shown. The last workpiece body's value lists are made ready for the step's NUMNP
// nodes (and its mirror copies) before the section is read; a section that cannot be read ends the
// call there, PST.Flow2D as it was.
void Q2DSRF_Flow_Lines_Of_Step(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
