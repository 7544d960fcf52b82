// The flow lines of a three-dimensional result in the hidden-line drawing: the segments of a
// workpiece's iso record on the flow-line faces, chosen by display mode, transparency, the facing of
// the faces and the mirror display (whose last copy is placed by reflections about the symmetry
// planes), and the symmetry axis, appended to the record it is given. User-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/iso_lines.h"

#include <cstdint>

void HDN_Add_Flow_Lines(HDN_Module& hdn, std::int32_t window, const Model& body, const ISO_Record& iso,
                        std::int32_t mode, std::int32_t transparency);
