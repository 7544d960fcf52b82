/*
 * Keeps one packed role word per profile in a 1-based list that grows when a role is stored beyond
 * its end.
 */
#include "model/dxf/dxf_profile_roles.h"

#include "mesh/model_record.h"

Array_I4 DXF_Profile_Role;

std::int32_t DXF_Profile_Role_Word(std::int32_t i) {
    if (i < 1 || i > DXF_Profile_Role.Count()) return 0;
    return DXF_Profile_Role(i);
}

void DXF_Set_Profile_Role(std::int32_t i, std::int16_t stage, std::int16_t body_kind) {
    if (i < 1) return;
    if (DXF_Profile_Role.Count() < i) DXF_Profile_Role.Resize(i, 1);
    DXF_Profile_Role(i) = Model_Word(stage, body_kind);
}
