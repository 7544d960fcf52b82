// The result overlays of a post-processing window in the hidden-line drawing: arrows of vector and
// boundary-condition results, contour lines, iso-surfaces, flow lines and flow surfaces, each pass
// deciding from the post view's settings whether its overlay shows and handing the bodies of the
// shown stage to the routine that appends it to the record it is given. User-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/iso_lines.h"

#include <cstdint>

void HDN_PST_Vectors(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Contour_Lines(HDN_Module& hdn, std::int32_t window);
void HDN_PST_ISO_Surfaces(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Lines(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Surfaces(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Lines_2D(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Surfaces_2D(HDN_Module& hdn, std::int32_t window);

// The drawn segments of an iso record as edges; its triangles as faces.
void HDN_Add_ISO_Lines(HDN_Module& hdn, std::int32_t window, const Model& body, const ISO_Record& iso,
                       std::int32_t mode, std::int32_t transparency);
void HDN_Add_ISO_Triangles(HDN_Module& hdn, std::int32_t window, const Model& body, const ISO_Record& iso,
                           std::int32_t mode, std::int32_t transparency);
