// Triangulation of the DXF profiles and its check. The boundary of a profile is its outline (the V3
// vertices in order, see model/dxf/dxf_profile_outline.h), cut into triangles by ear cutting
// (base/ear_cut.h). The import drops the profiles that give no triangle; the contour-editing dialog
// keeps them in place and checks the work profile it edits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesh/model_record.h"

// Triangulates every profile 1 .. DXF.nModel with at least one corner: T3 gets the triangles (normal
// 0, 0, 1, type 1, the sides that lie on the outline carry its edge numbers, inner sides 0), the
// quadrilateral, tetrahedron and hexahedron counts become 0, range and volume (signed area) are
// recomputed. Profiles without corners are left as they are.
// A profile left without triangles is discarded: the DXF lines and arcs of its segment list get the
// open mark -10, its segment list and corner flags are released and counted 0. With keep 0 (the
// import) the discarded profiles leave DXF.Model and DXF.nModel = DXF.kModel = the number kept; with
// keep not 0 (the contour-editing dialog) every profile keeps its place and the counts stay.
void Profile_Triangulate(const std::int32_t& keep);

// A profile the import refused because its outline crosses itself or touches itself off its corners,
// so that ear cutting could not fill it whole (fewer than n - 2 triangles), or (Flat) because it
// encloses no area and gives no triangle: its segment count and the box of its outline, which name
// it to the user.
struct Profile_Refusal {
    std::int32_t Segments = 0;
    double Range[4] = {0, 0, 0, 0}; // xmin, xmax, ymin, ymax
    bool Flat = false;
};
// Profile_Triangulate as above; with keep 0 a profile not filled whole is discarded as well, and
// every profile discarded is noted in `refused`.
void Profile_Triangulate(const std::int32_t& keep, std::vector<Profile_Refusal>& refused);

// The message that tells the user of the refused profiles, in a user-interface language
// (Language_Index values): those that cross or touch themselves, then those without area, each group
// under its own heading with at most ten named, then how many more.
std::string Profile_Refusal_Text(const std::vector<Profile_Refusal>& refused, std::int32_t language);

// ok = 1 when the triangulation of the profile is complete and counter-clockwise: at least 3
// vertices, exactly nXYZ - 2 triangles, each with a signed area of at least EPS_R8; else 0.
void Profile_Check_Triangulation(const Model& profile, std::int32_t& ok);
