// The STL file routine: reads text and binary STL files into the STL module record (one model per
// solid, then compacted, oriented, outlined and measured) and writes the record in the form that
// STL.Mode names (1 text, 0 binary). Failures are reported to the user here; a refused file leaves
// the record cleared, never half filled.
#pragma once

#include "files/stl_read.h"
#include "mesh/stl_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// Mode "R" runs STL_Read, "W" writes STL into the file (exact letters, trailing blanks ignored);
// any other mode does nothing and gives false. The wait cursor shows for the whole call. True when
// the file was read (also when the user cancelled at the question about several solids: STL.nModel
// is then 0) or written; a failure gives false after it has been shown to the user.
bool Open_STL_File(std::string_view path, std::string_view mode);

// The reading pipeline: detection, counting pass, reading pass, then per model compaction,
// orientation and outline, range, volume and the outward turn by the volume sign. True when the file
// was read. A failure, also an internal check stopping a step, leaves the record cleared.
bool STL_Read(std::string_view path);

// The reading alone: detection and the two passes, with the failure handling of the pipeline; the
// models are left as read (no topology; the corners stored as `corners` says: three of its own per
// triangle, or equal corners merged). True when the file was read.
bool STL_Read_Models(std::string_view path, STL_Corners corners = STL_Corners::Own);

// Writes the record as mode "W" does, failures reported; true when the file was written. The file is
// written to a temporary file beside it, which replaces the old file only once it is complete: a
// refused record (a value that is not finite, named in the box) leaves the old file as it was.
bool STL_Write(std::string_view path);

// Range of the vertices in use (xmin, xmax, ymin, ymax, zmin, zmax); all 0 when there is none.
void STL_Range(STL_Model& model);

// Volume: signed volume enclosed by the active triangles, positive when they run counter-clockwise
// seen from outside; 0 without triangles.
void STL_Volume(STL_Model& model);

// Shows the percentage of a long loop through the progress dialog, only when it changes.
class STL_Percent {
public:
    explicit STL_Percent(std::int64_t total) : total_(total) {}
    void Show(std::int64_t done);

private:
    std::int64_t total_;
    int shown_ = -1;
};
