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

// The frame lines "0" / "SECTION", "0" / "ENDSEC" and "0" / "EOF". Nothing when row is negative or
// mode is not "W"; text is the caller's line buffer and is left as it was.
void DXF_Write_Section_Start(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Write_Section_End(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Write_EOF(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
