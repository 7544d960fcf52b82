/*
 * Keeps the list of hook registrations: each object enters its own address when constructed and
 * takes it out when destroyed.
 */
#include "platform/hook_registry.h"

#include <algorithm>

namespace {

// Built at the first registration, so that it exists before any module's registration runs.
std::vector<const Hook_Registration*>& Registry() {
    // The first registration's constructor completes this list before itself, so the list is
    // destroyed after it and the destructors can still use it.
    static std::vector<const Hook_Registration*> registry;
    return registry;
}

} // namespace

Hook_Registration::Hook_Registration(const char* name, bool (*installed)(), void (*empty)(), Hook_Kind kind)
    : name_(name), installed_(installed), empty_(empty), kind_(kind) {
    Registry().push_back(this);
}

Hook_Registration::~Hook_Registration() {
    std::vector<const Hook_Registration*>& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Returns a copy of the list, but the pointers still lead to the modules' own objects.
std::vector<const Hook_Registration*> Hook_Registrations() { return Registry(); }

void Hook_Registrations_Empty() {
    for (const Hook_Registration* h : Registry()) h->Empty();
}
