#include "model/result_element_type.h"

#include "platform/log.h"

#include <string>
#include <utility>

namespace {

Result_Element_Type_Hook& Hook_3D() {
    static Result_Element_Type_Hook hook;
    return hook;
}
Result_Element_Type_Hook& Hook_2D() {
    static Result_Element_Type_Hook hook;
    return hook;
}

void Ask(const Result_Element_Type_Hook& hook, std::string_view name, std::string_view path,
         std::int32_t step, std::int32_t& code) {
    code = 0;
    if (hook) {
        code = hook(path, step);
        return;
    }
    Log_Write(std::string(name) + " " + std::string(path));
}

} // namespace

void Check_QUELM3D_Q3DSRF_NELTYPE(std::string_view path, std::int32_t step, std::int32_t& code) {
    Ask(Hook_3D(), "Check_QUELM3D_Q3DSRF_NELTYPE", path, step, code);
}

void Check_QUELM2D_Q2DSRF_NELTYPE(std::string_view path, std::int32_t step, std::int32_t& code) {
    Ask(Hook_2D(), "Check_QUELM2D_Q2DSRF_NELTYPE", path, step, code);
}

void Set_Q3DSRF_Element_Type_Hook(Result_Element_Type_Hook hook) { Hook_3D() = std::move(hook); }
void Set_Q2DSRF_Element_Type_Hook(Result_Element_Type_Hook hook) { Hook_2D() = std::move(hook); }
