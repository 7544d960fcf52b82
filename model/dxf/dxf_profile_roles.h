// The role of each profile of a DXF drawing in a forming process: which stage it belongs to and which
// body it becomes. The import marks every profile; the automatic process reads the marks. Entry i of
// DXF_Profile_Role belongs to profile i of DXF.Model (1-based): low half the stage number, high half the
// body kind (negative workpiece, 1 upper die, 2 lower die).
// The word is also known as the profile's Stage_Role; Profile_Assign_Stages (model/dxf/dxf_profile_stage.h)
// writes it.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

extern Array_I4 DXF_Profile_Role;

// The role word of profile i; 0 (no stage) for a profile the list does not reach.
std::int32_t DXF_Profile_Role_Word(std::int32_t i);

// Stores the role of profile i, growing the list as needed (new entries 0).
void DXF_Set_Profile_Role(std::int32_t i, std::int16_t stage, std::int16_t body_kind);
