// The flow grid of the run and its positions at a step, for the flow lines (field code 10) and flow
// surfaces (11).
//
// The solver stores the grid once per run in the lead-in after the step directory: a run of blocks
// whose lengths depend on the file's version, from version 19 on ended by a grid header (word 2 the
// cells NUMELORG, word 3 the points NUMNPORG), then a record table of the grid with its own N, W6, D
// and E tables: N section 37 the initial x, y, z of each point, W6 section 10 four point numbers per
// cell (the fourth 0 in a triangle grid). Every step stores the positions of the points in its N
// section 36. Files before version 19 have no grid header: the counts are then those of the loaded
// step, (N(37) - N(36)) / 3 points and (W6(11) - W6(10)) / 4 cells.
//
// The grid lands in PST.Flow3D (model/records/flow_lines.h) under these names:
//   grid points   Point (3 per point, the initial coordinates, replaced by the parameter
//                 coordinates), nPoint
//   positions     Point2 (3 per point at the shown step), nPoint2
//   triangles     Tria (3 per triangle, points c, b, a of the cell), Tria_Word (its type: 1000, or
//                 1000 / 2000 after the split between two symmetry planes, by the plane a triangle
//                 lies nearer), Tria_Real (unit normal; on a symmetry plane it faces the way the
//                 workpiece's faces there look, whichever way round the cell is given),
//                 nTria
//   quadrilaterals Quad (4 per cell, points b, a, c, d), nQuad; each cell a, b, c, d of a
//                 quadrilateral grid also gives the triangles a, b, c and a, c, d, so that the flow
//                 lines and the parameter pass treat both kinds of grid alike
//   axis          Reader_Vector[0], [1]: the ends A and B of the reference axis (the workpiece's
//                 outlines on the symmetry surfaces put the part of it they cover in Reader_Real)
//   shape         List_Choice: 1 circular cylinder, 2 cube, 3 sphere
//
// A grid cell naming a point outside 1..NUMNPORG is dropped; a grid whose counts, lead-in lengths or
// sections do not fit the file is not read (the record is left reset, so nothing is drawn).
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The lead-in from the record after the directory: on success `record` names the record after it,
// the grid header (versions 19 and later) has set unit.NUMNPORG and NUMELORG, and `index` is the
// version-20 lead-in's die count (0 in other versions). False (logged) when it does not lie in the
// file.
bool Flow_Read_Lead_In(Q3DSRF_Unit& unit, std::int32_t& record, std::int32_t& index);
// The grid's record table at `record` and its N, W6, D and E tables into `grid`; false (logged) when
// they do not lie in the file.
bool Flow_Read_Grid_Tables(Q3DSRF_Unit& unit, std::int32_t record, Q3DSRF_Step_Tables& grid);
// Mode 1 reads the flow grid, any other mode its positions at the loaded step. Both first set the
// last workpiece body's value count to the node count and size its value lists.
void Q3DSRF_Read_Flow_Lines(Q3DSRF_Unit& unit, std::int32_t mode, std::int32_t spare);
// Reads the flow grid from the lead-in of the file. Afterwards unit.Head holds the grid's record
// table and its N, W6, D and E tables (and no step: Head.Step 0), so a step read must follow before
// any section of a step is read. Failures are logged, not shown.
void Q3DSRF_Read_Flow_Grid(Q3DSRF_Unit& unit);
// The reference axis of the grid and the parameter coordinates of its points.
void Flow_Grid_Parameters();
