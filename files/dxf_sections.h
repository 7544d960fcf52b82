// The section parser of the DXF reader and the section routines that both read (mode "R") and
// write (mode "W") their section. Every routine does nothing when the row counter is negative on
// entry or the mode is neither "R" nor "W"; a failure leaves the row counter negative.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/dxf_file.h"

// The section pass: from the first line (row 0) up to the value "EOF", handing HEADER, TABLES,
// BLOCKS and ENTITIES to their routines and passing CLASSES, OBJECTS and unknown sections over; then
// expands the stored inserts (duplicate check off) and logs the eight counts of the record.
void DXF_Read_Sections(DXF_File& file, std::int32_t& row);

// Logs the eight counts of the record (layers, inserts, points, lines, arcs, circles, polylines,
// splines), after a read and after a write.
void DXF_Log_Counts();

// Reading: entered with the section's name in text, returns after the value "ENDSEC" (left in text).
// Writing: the pair "2" / the section's name and its contents; SECTION and ENDSEC are the writer's.
// HEADER keeps only "$ACADVER" (DXF.Version = the number after "AC"); TABLES reads the LAYER table
// and writes it when the record has layers; BLOCKS passes its definitions over (their entities come
// in through the inserts) and writes its name only; ENTITIES reads the entities and the inserts and
// writes the record's points, lines, arcs and circles.
void DXF_Section_Header(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Section_Tables(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Section_Blocks(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Section_Entities(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);

// Reading: one entry of the layer table, entered after a "LAYER" value (the table's own header
// counts as the first entry, without a name): name (2) and state (62: 1 when the colour number is 1
// or more, else -1 = off), up to the next group 0 (stepped back over). The layer list grows as
// needed. Writing: the whole table, every named layer with colour 7 and linetype CONTINUOUS.
void DXF_Table_Layer(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
