/*
 * Passes the core's requests for display updates on to sinks that the user interface sets. Each
 * request has one sink, kept in a function static; setting a new one replaces the old, and an
 * empty one turns the request off. The requests run their sink directly, so its work is done when
 * they return.
 */
#include "model/tree/project_tree_view.h"

#include "model/records/project_record.h"
#include "platform/hook_registry.h"

#include <utility>

namespace {

std::function<void()>& Rebuild_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void()>& Menu_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void()>& Relabel_Symmetry_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void(std::int32_t)>& Toolbar_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

// The sink runs from the static that holds it, without a copy, so it must not replace or clear
// itself during the call.
void Project_Tree_View_Call(const std::function<void()>& sink) {
    if (sink) sink();
}

} // namespace

void PRJ_Tree_Rebuild() { Project_Tree_View_Call(Rebuild_Sink()); }
namespace {
// The registry can test and empty the sink by name, as with the three other registrations below.
const Hook_Registration PRJ_Set_Tree_Rebuild_Sink_Registration(
    "PRJ_Set_Tree_Rebuild_Sink", [] { return static_cast<bool>(Rebuild_Sink()); },
    [] { Rebuild_Sink() = {}; });
} // namespace

void PRJ_Set_Tree_Rebuild_Sink(std::function<void()> sink) { Rebuild_Sink() = std::move(sink); }

void MDI_Menu_States() { Project_Tree_View_Call(Menu_Sink()); }
namespace {
const Hook_Registration MDI_Set_Menu_States_Sink_Registration(
    "MDI_Set_Menu_States_Sink", [] { return static_cast<bool>(Menu_Sink()); }, [] { Menu_Sink() = {}; });
} // namespace

void MDI_Set_Menu_States_Sink(std::function<void()> sink) { Menu_Sink() = std::move(sink); }

void PRJ_Tree_Relabel_Symmetry() { Project_Tree_View_Call(Relabel_Symmetry_Sink()); }
namespace {
const Hook_Registration PRJ_Set_Tree_Relabel_Symmetry_Sink_Registration(
    "PRJ_Set_Tree_Relabel_Symmetry_Sink", [] { return static_cast<bool>(Relabel_Symmetry_Sink()); },
    [] { Relabel_Symmetry_Sink() = {}; });
} // namespace

void PRJ_Set_Tree_Relabel_Symmetry_Sink(std::function<void()> sink) {
    Relabel_Symmetry_Sink() = std::move(sink);
}

// Checks its sink itself because this one takes the mode, which the shared call helper cannot pass
// on.
void Toolbar_Show_States(std::int32_t mode) {
    if (Toolbar_Sink()) Toolbar_Sink()(mode);
}
namespace {
const Hook_Registration Toolbar_Set_Show_States_Sink_Registration(
    "Toolbar_Set_Show_States_Sink", [] { return static_cast<bool>(Toolbar_Sink()); },
    [] { Toolbar_Sink() = {}; });
} // namespace

void Toolbar_Set_Show_States_Sink(std::function<void(std::int32_t)> sink) {
    Toolbar_Sink() = std::move(sink);
}
