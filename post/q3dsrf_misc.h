// Small operations on the 3-D result data of the post-processing record: the step time from the
// loaded step header, points turned by a matrix each, the mirror passes in their order, a scale
// that applies while the fourth body array holds a body, the edge-to-face map by face kind and a
// test for a value that is not negligible in a strided run.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>

// PST.Time = the step time of the step header the program's reader state holds (its first double).
void PST_Set_Step_Time();

// The temperatures of the workpiece and of the dies of the loaded step (the readers of field codes
// 80 and 81 with the same arguments), then PST.Time = the step time of unit's step header.
void Q3DSRF_Read_Both_Temperatures(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);

// Replaces each of the n points (three reals each) by its own matrix (nine reals each, stored order
// m1 .. m9) times the point: mode 1 takes the matrix by columns (x' = m1 x + m4 y + m7 z ...), any
// other mode by rows (x' = m1 x + m2 y + m3 z ...); for a rotation stored by columns mode 1 turns the
// point and any other mode turns it back. n <= 0 changes nothing.
void Points_Apply_Matrices(double* points, const double* matrices, std::int32_t n, std::int32_t mode);

// The mirror copies of the meshes: of the workpiece bodies when wpcs is 1, then of the upper and the
// lower dies when dies is 1; nothing for other values.
void PST_Mirror_Rotate_Passes(std::int32_t wpcs, std::int32_t dies);

// value *= factor while PST's fourth body array holds a body (PST.nAUX > 0); else nothing.
void PST_Scale_If_Array4(double& value, std::int32_t factor);

// The three sector passes of the mirror values in order: workpiece, upper dies, lower dies.
void PST_Mirror_Sector_Passes();

// The edge-to-face map of a body by its faces: the triangles when it has any, else the
// quadrilaterals, else nothing.
void PST_Build_Edge_Faces(Model& body);

// 1 when one of the `count` values at 0-based positions s + 1, s + 6, s + 11, ... (s = offset1 +
// offset2 - 2000) has a magnitude of at least EPS_R8, else 0 (also for count <= 0). Positions outside
// 0 .. size - 1 are not read.
void Any_Strided_Nonzero(const double* values, std::int64_t size, std::int32_t count, std::int32_t offset1,
                         std::int32_t offset2, std::int32_t& answer);
