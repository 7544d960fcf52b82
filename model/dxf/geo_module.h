// The 2-D geometry record: a process-wide store of plain drawing entities (points, lines, arcs,
// circles) in the layouts of the DXF record, meant to collect the entities of one or more DXF
// drawings, and an array of bodies. It starts empty and GEO_Free returns it to that state; no module
// initialiser resets it. The arc and circle helpers of model/dxf/entity_2d.h work on its entities as on
// the DXF record's.
#pragma once

#include <cstdint>
#include <ostream>

#include "base/typed_array.h"
#include "model/dxf/entity_2d.h"
#include "model/records/model_arrays.h"

// A group of the same shape as the entity groups that nothing fills; only the release touches it.
struct GEO_Spare_Group {
    Array_R8 Data;
    Array_I1 Used;
    std::int32_t nSpare = 0;
};

struct GEO_Record {
    Entity_Point_Group Point;
    Entity_Line_Group Line;
    Entity_Arc_Group Arc;
    Entity_Circle_Group Circle;
    GEO_Spare_Group Spare_1;
    GEO_Spare_Group Spare_2;
    Model_Array Model; // the module's bodies, also reachable as GEO_Model
    std::int32_t nModel = 0;
};

extern GEO_Record GEO;
extern Model_Array& GEO_Model; // GEO.Model

// Releases the six entity groups (Data and Used, counts 0) and the body array.
void GEO_Free(GEO_Record& record);

// Sizes Data and Used of the point, line, arc and circle groups to their counts (3, 6, 9 and 9 values
// per entity), keeping contents and clearing new entries; a count of 0 or less releases the group.
void GEO_Allocate_Entities(GEO_Record& record);

// Per-group release: Data and Used released, the count 0.
void GEO_Free_Point(Entity_Point_Group& point);
void GEO_Free_Line(Entity_Line_Group& line);
void GEO_Free_Arc(Entity_Arc_Group& arc);
void GEO_Free_Circle(Entity_Circle_Group& circle);
void GEO_Free_Spare(GEO_Spare_Group& spare);

// Per-group resize to n entities keeping contents: Data to stride n, Used to n; the count is the
// caller's.
void GEO_Resize_Point(Entity_Point_Group& point, int n);
void GEO_Resize_Line(Entity_Line_Group& line, int n);
void GEO_Resize_Arc(Entity_Arc_Group& arc, int n);
void GEO_Resize_Circle(Entity_Circle_Group& circle, int n);

// The body array: resize (kept records move, new ones in the reset state), release, delete records
// first .. last, each setting GEO.nModel to the new extent; and the deep copy of one body.
void GEO_Resize_Model(Model_Array& bodies, std::int32_t n);
void GEO_Free_Model(Model_Array& bodies);
void GEO_Delete_Model(Model_Array& bodies, std::int32_t first, std::int32_t last);
void GEO_Copy_Model(const Model& source, Model& destination);

// The lines and arcs of the record as point lists, in the layout of Entity_Dump_Lines_Arcs.
void GEO_Dump_Lines_Arcs(std::ostream& unit);

// Appends the DXF record's points, lines, arcs and circles (their values; the new entities' states are
// 0) behind the GEO record's and logs the four new GEO counts.
void GEO_Append_DXF();

// Replaces the DXF record's points, lines, arcs and circles by the GEO record's; the DXF states of the
// replaced entities are cleared, as they described the old ones. Layers, inserts, polylines and
// splines of the DXF record stay.
void GEO_To_DXF();

// Releases the whole DXF record (DXF_Free).
void DXF_Reset();
