// The flow net of the reference state of a 2-D result, stored once per file in the global block that
// follows the global header: the reference coordinates of the flow-net points and how they are
// joined, as four-point cells (edge form, grid kind 1) or as a grid of nI x nJ intervals (grid form,
// grid kind 2). Q2DSRF_Read_Reference_Flow_Net loads it into the 2-D flow-line record PST.Flow2D
// (model/records/flow_lines.h): the points, the cells and their sorted edges with the reference length
// of each (edge form), or the grid size, the default line counts and the reference lengths of the
// inner lines' edges (grid form). The flow lines of every step are then built on top of it.
//
// The walk: KEY_DT and the directory (2021 words from record 2) and the header blocks of the keyed
// layout put NRECG, the record table of the global block, at record 2920; older files (the directory
// of 1521 words from record 1, then blocks of 1, 21000, 40, 2000 and 600 words) at record 398. NRECG
// word 2 names NG (real-section index, 40 words), word 6 NIG (integer-section index, 20 words); real
// section k spans NG(k) .. NG(k+1) - 1 from record NRECG(100 + k), integer section k NIG(k) ..
// NIG(k+1) - 1 from NRECG(500 + k). Integer section 10 is the grid section (kind, NUMNPORG, NUMELORG,
// nI, nJ), real section 35 the reference coordinates (x, y per point), integer section 3 the cells.
//
// The history block of the header (the layout's, as the history readers read it) is read on the way
// into the shared history blocks of the unit, so the plastic region's limit is the file's from the
// first step on.
//
// A result without a stored net (no global block in the file, an empty grid section, a grid kind
// other than 1 and 2, empty coordinates or cells) leaves PST.Flow2D reset without a message. A net
// whose counts reach past its sections, whose cells name a point outside 1 .. NUMNPORG, whose
// coordinates are no numbers or whose sections run past the end of the file is refused with one
// section-length box naming the failed check (once per file), and PST.Flow2D is left reset.
#pragma once

#include "model/records/flow_lines.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// The tables of the global block as the last reference read left them (1-based; [0] unused).
// IGRID: grid kind, NUMELORG, NUMNPORG, nI, nJ (grid section words 1, 3, 2, 4, 5).
struct Q2DSRF_Global_Block {
    std::int32_t IGRID[6] = {};
    std::int32_t NRECG[Q2DSRF_TABLE_WORDS + 1] = {};
    std::int32_t NG[41] = {};
    std::int32_t NIG[21] = {};
};

// The global block of the program's 2-D reader.
Q2DSRF_Global_Block& Q2DSRF_Global();

// Record of NRECG: 2920 in the keyed layout (version 60), 398 in older files.
std::int32_t Q2DSRF_Global_Table_Record(bool keyed);

// Reads the reference net of the open file into `flow` (reset first) and the block's tables into
// `global`; true when a net was loaded. The file stays open.
bool Q2DSRF_Read_Reference_Flow_Net(Q2DSRF_Unit& unit, PST_Flow_2D& flow, Q2DSRF_Global_Block& global);
// The same into PST.Flow2D and the program's global block.
void Q2DSRF_Read_Reference_Flow_Net(Q2DSRF_Unit& unit);
