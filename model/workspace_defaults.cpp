/*
 * Holds one replaceable callback and passes the project information to it.
 */
#include "model/workspace_defaults.h"

#include <utility>

namespace {
// The function-local static is built on first use, so a sink can be installed even during static
// initialization.
std::function<void(const PRJ_Info&)>& Sink() {
    static std::function<void(const PRJ_Info&)> sink;
    return sink;
}
} // namespace

void PRJ_Update_Friction_Defaults(const PRJ_Info& info) {
    if (Sink()) Sink()(info);
}

void PRJ_Set_Friction_Defaults_Sink(std::function<void(const PRJ_Info&)> sink) { Sink() = std::move(sink); }
