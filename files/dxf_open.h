// The DXF file entry: moves a drawing between a DXF file and the DXF record.
#pragma once

#include <string_view>

// Mode "R": frees the record, then reads the file into it (counting pass, section pass, insert
// expansion). Mode "W": writes the record to the file, replacing the old file only when everything
// was written. Any other mode (compared exactly) does nothing and returns false. A file that cannot
// be opened gets the status box; a malformed one (or a failed write) the box "severe : DXF file is
// illegal" with the path and the row; in both cases the record is freed and false returned.
bool Open_DXF_File(std::string_view path, std::string_view mode);
