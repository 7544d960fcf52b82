// The zones of the table exports: one finite-element zone per body (a zone line, a node row per node,
// a connectivity row per element). TECPLOT text and data files have fixed-width rows; in a CSV table
// (Table_Sink::CSV) every row is values without blanks joined by ", ", the zone line
// "ZONE, T=Workpiece_01, N=8, E=1, DATAPACKING=POINT, ZONETYPE=FEBRICK, C=BLACK". A value that is no
// finite number refuses the table (Table_Sink::Finite) naming the zone, the node and the column. A body with
// cells gives one zone per cell kind, hexahedra first, then tetrahedra; a body without cells gives one zone
// of its quadrilaterals, else of its triangles, without the deleted faces (Type below 0). Every node
// is written in list order, so the connectivity rows carry the stored node numbers.
#pragma once

#include "export/table_text.h"

#include <string>
#include <string_view>

struct Model;

// The zone title of body `number` of a kind: the prefix ("Workpiece_", "Upper_Die_", "Lower_Die_",
// "Model_") and the number in at least two digits ("Workpiece_01", "Workpiece_100").
std::string Zone_Name(std::string_view prefix, int number);

// True for the field codes whose node rows carry the value and the value times the node's vector.
bool Zone_Vector_Field(int field_code);

// The writers. `field_code` is the shown variable's code (its sign is ignored); with `show_progress`
// each row sets the percentage of the zone through Set_Progress. Nothing is written once the sink
// has failed.
// Workpieces of a result step: X, Y, Z and the node's value; for vector fields also the value times
// each entry of the node's vector.
void Write_Zone_WPCS(const Model& body, Table_Sink& sink, bool show_progress, std::string_view zone_name,
                     int field_code);
// Dies of a result step: as many columns as a workpiece zone, zeros except the die's own node value
// for the die-temperature codes (not in triangle zones, unless `value_in_every_group`, as the tables
// of 2-D analyses have it: their die outlines are triangles).
void Write_Zone_DIES(const Model& body, Table_Sink& sink, bool show_progress, std::string_view zone_name,
                     int field_code, bool value_in_every_group = false);
// Geometry tables: X, Y, Z only; the die writer behaves alike.
void Write_Zone_Geometry(const Model& body, Table_Sink& sink, bool show_progress, std::string_view zone_name);
inline void Write_Zone_Geometry_DIES(const Model& body, Table_Sink& sink, bool show_progress,
                                     std::string_view zone_name) {
    Write_Zone_Geometry(body, sink, show_progress, zone_name);
}
