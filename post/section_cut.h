// The section update: what CUT_Update_Sections (model/post_view/post_services.h) runs once the
// program has installed it. While the section display is on (low half of PST.Cut_Word not 0) and a
// post-processing window is open:
//   'C'  clears the distance measurement when one is shown and the picked read-out node when the probe
//        is on (their section nodes are gone), cuts every body again (CUT_Cut_Bodies), refreshes the
//        facing flags of the bodies, then the section values and the four section-line passes;
//   'U'  the section values and the four section-line passes on the existing cut.
// Any other letter, the display off or no post-processing window: nothing. While the section-plane
// slider is dragged (PST.Cut_Slider_Code 5) neither the cut nor the values change and of the line
// passes only the two contour passes run.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"

#include <cstdint>

void CUT_Section_Update(std::int32_t mode, char what);

// The new cut, for post-processing window `window`: unless the slider is dragged, the plane of
// PST.Cut (normal, offset, origin, corners) is copied into CUT, the three section arrays are sized to
// the workpiece, upper-die and lower-die counts, and section i of each kind is cut from body i,
// merged, given its normals and its facing flags.
void CUT_Cut_Bodies(std::int32_t window);

// Empties the section (counts 0, capacities the storage its lists hold) and, unless the slider is
// dragged, fills it with the kernels that fit the body: tetrahedra, then the triangles; else
// hexahedra, then the quadrilaterals; else the triangles; else the quadrilaterals.
void CUT_Cut_Body(CUT_Section& section, const Model& body);
