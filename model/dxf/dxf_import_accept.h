// The OK step of the DXF import dialog: the profiles of the drawing (DXF.Model, 1 .. DXF.nModel) are
// laid out side by side by their stage group, their header fields reset for a 2-D profile, named and
// coloured, ready to be copied into the workspace.
//
// A profile's stage group is the low half of its stage role word (model/dxf/dxf_profile_roles.h), its
// identifier Profile.ID and its pending horizontal shift Profile.Offset. A move changes x and y of the
// outline points (V3), of the corner list (Line) and of the bounding box (Range).
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <string_view>

// Shifts closer than this count as none, and xmin values closer than it as equal.
inline constexpr double DXF_ACCEPT_SHIFT_EPS = 4.5341508325691393e-13;

// status 0 when there is no profile (nothing changes); otherwise every profile is placed, reset, named
// "MODL" + its number + "_" + file_name (the name of the DXF file being imported, cut to 80
// characters) and given its colour, and status 1.
//
// Placement: the stage groups are assigned afresh (Profile_Assign_Stages). With every profile
// numbered (smallest identifier not 0) each group is moved so that its leftmost profile starts at
// x = 0, all by the mean ymin. With a reference profile (the first numbered 0) the reference height is
// its ymin; when the last numbered profile of group 1 does not overlap the reference's x-range
// (each widened by 1 % of the mean profile width), or there is no such profile or only one profile,
// the unnumbered profiles move to the origin by the reference's corner and only the numbered ones are
// laid out by group; otherwise all are. Then the leftmost profile of each group hands its pending
// shift to the whole group, and every other pending shift moves its own profile.
//
// Names: the number is the identifier (plus smallest identifier - 1 when that is 2 or more), in as
// many digits as the profile count has, at least two. Colour of profile i: basic colour
// (i + the workspace rows of kind 30 among all rows but the last) mod 49, 0 taken as 1, with the
// Color module's alpha.
void DXF_Import_Accept(std::int32_t& status, std::string_view file_name);

// The header of a DXF profile as the accept leaves it: no axis, model flag 0, kind 4 (2-D profile),
// dimension 2, a unit in-plane frame (Local_U x and Local_V y 1), grid mode 0, grid counts 100, flow
// counts 20 and the two element counts 100.
void DXF_Profile_Reset_Header(Model& m);

// Moves a profile by (dx, dy): outline points, corners and bounding box.
void DXF_Profile_Move(Model& m, double dx, double dy);
