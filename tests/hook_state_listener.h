// Every test of a program that includes this leaves the hooks of the core as it found them: a hook
// or sink installed while the test ran (by the program's wiring, a frame, a dialog) is emptied once the
// test and its fixture are done. Without this a dialog hook that one test installs would open a real
// modal dialog in a later test, which then waits for a click that never comes.
#pragma once

#include "platform/hook_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

class Hook_State_Listener : public ::testing::EmptyTestEventListener {
public:
    // The names of the hooks installed now.
    static std::set<std::string> Installed() {
        std::set<std::string> names;
        for (const Hook_Registration* h : Hook_Registrations())
            if (h->Installed()) names.insert(h->Name());
        return names;
    }

private:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = Installed(); }
    // Runs after the fixture's tear-down and destructor. Every hook not found installed is emptied,
    // also one whose record the test filled in part (such a record does not count as installed).
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const Hook_Registration* h : Hook_Registrations())
            if (before_.count(h->Name()) == 0) h->Empty();
    }

    std::set<std::string> before_;
};

// Registered once per test program, before main runs.
inline const bool Hook_State_Listener_Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Hook_State_Listener);
    return true;
}();
