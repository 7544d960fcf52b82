/*
 * Keeps a replaceable callback for each of four pick consumers and forwards picks to it. Each
 * callback lives in a function-local static behind an accessor; the setter overwrites it and the
 * matching pick or refresh function reads it at call time, so a later set replaces the earlier
 * handler. The centering, read-out and tracking slots also have a Hook_Registration, which pairs a
 * name with a test for an installed handler and an action that empties the slot.
 */
#include "model/tools/pick_handlers.h"

#include "platform/hook_registry.h"

#include <utility>

namespace {

// A function-local static is built on first use, so the slot is ready even when code running
// during static initialisation of another source file asks for it.
Pick_Node_Handler& Measure_Handler() {
    static Pick_Node_Handler h;
    return h;
}
Pick_Node_Handler& Centering_Handler() {
    static Pick_Node_Handler h;
    return h;
}
Pick_Node_Handler& Readout_Handler() {
    static Pick_Node_Handler h;
    return h;
}
std::function<void(std::int32_t)>& Tracking_Refresh() {
    static std::function<void(std::int32_t)> h;
    return h;
}

// Calling an empty std::function throws std::bad_function_call, so an uninstalled handler is
// skipped and the arguments stay as the caller set them.
void Call(const Pick_Node_Handler& h, std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
          std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node) {
    if (h) h(window, workpiece, upper_die, lower_die, spare, node);
}

} // namespace

void Measure_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                  std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node) {
    Call(Measure_Handler(), window, workpiece, upper_die, lower_die, spare, node);
}
void Measure_Set_Pick_Handler(Pick_Node_Handler handler) { Measure_Handler() = std::move(handler); }

void Centering_Tool_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                         std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node) {
    Call(Centering_Handler(), window, workpiece, upper_die, lower_die, spare, node);
}
namespace {
// Assigning {} in the second lambda leaves an empty function, after which Centering_Tool_Pick does
// nothing until a handler is set again.
const Hook_Registration Centering_Set_Pick_Handler_Registration(
    "Centering_Set_Pick_Handler", [] { return static_cast<bool>(Centering_Handler()); },
    [] { Centering_Handler() = {}; });
} // namespace

void Centering_Set_Pick_Handler(Pick_Node_Handler handler) { Centering_Handler() = std::move(handler); }

void Pst_Readout_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                      std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node) {
    Call(Readout_Handler(), window, workpiece, upper_die, lower_die, spare, node);
}
namespace {
const Hook_Registration Pst_Readout_Set_Pick_Handler_Registration(
    "Pst_Readout_Set_Pick_Handler", [] { return static_cast<bool>(Readout_Handler()); },
    [] { Readout_Handler() = {}; });
} // namespace

void Pst_Readout_Set_Pick_Handler(Pick_Node_Handler handler) { Readout_Handler() = std::move(handler); }

void Tracking_Dialog_Refresh(std::int32_t mode) {
    if (Tracking_Refresh()) Tracking_Refresh()(mode);
}
namespace {
const Hook_Registration Tracking_Set_Dialog_Refresh_Registration(
    "Tracking_Set_Dialog_Refresh", [] { return static_cast<bool>(Tracking_Refresh()); },
    [] { Tracking_Refresh() = {}; });
} // namespace

void Tracking_Set_Dialog_Refresh(std::function<void(std::int32_t mode)> refresh) {
    Tracking_Refresh() = std::move(refresh);
}
