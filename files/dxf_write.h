// The DXF writer: the frame of a written drawing (section order, SECTION, ENDSEC and EOF lines) with
// each section's content from its section routine in mode "W".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/dxf_file.h"

// Writes HEADER, TABLES, BLOCKS and ENTITIES, each between "0" / "SECTION" and "0" / "ENDSEC", then
// "0" / "EOF", and logs the eight counts of the record. row is 0 on entry; on return it is the number
// of lines written, or negative when a write failed (the counts are then not logged).
void DXF_Write_File(DXF_File& file, std::int32_t& row);

// What the writer writes reads back whole. The reader drops a LINE, ARC, POINT or CIRCLE that lies on
// one it has read before, and a LINE or ARC too small to keep, while it keeps every segment of a
// polyline and every entity that an INSERT places; and it makes closed loops only of closed
// polylines. So the plan of a write (file.*_Form, file.Loops):
//   - a closed loop of the record whose members lie in one plane of constant z (lines, and arcs about
//     +z or -z) and run end to end becomes one closed POLYLINE (DXF_FORM_LOOP);
//   - a line or arc the reader would drop (it lies within 1.01e-4 of one written before it as its own
//     entity, or is no longer than 1.01e-4) becomes an open POLYLINE of its one segment
//     (DXF_FORM_POLYLINE);
//   - a point or circle that lies on one written before it, and such an arc of a whole turn (which no
//     one segment holds), goes into the block "COINCIDENT", placed by one INSERT at the origin
//     (DXF_FORM_BLOCK);
//   - everything else is its own entity. The margin over the reader's 1e-4 covers the rounding of the
//     written digits.
void DXF_Plan_Write(DXF_File& file);

// BLOCKS section, writing: the block "COINCIDENT" of the DXF_FORM_BLOCK points and circles, when the
// plan has any.
void DXF_Write_Plan_Block(DXF_File& file, std::int32_t& row);
// ENTITIES section, writing, after the plain entities: the loops as closed POLYLINEs, the
// DXF_FORM_POLYLINE lines and arcs as open ones, and the INSERT of the block when it was written.
void DXF_Write_Plan_Polylines(DXF_File& file, std::int32_t& row);

// The frame lines "0" / "SECTION", "0" / "ENDSEC" and "0" / "EOF". Nothing when row is negative or
// mode is not "W"; text is the caller's line buffer and is left as it was.
void DXF_Write_Section_Start(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Write_Section_End(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Write_EOF(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
