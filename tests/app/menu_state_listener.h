// Every test of a program that includes this leaves the program's two menu handles naming menus that
// exist (or none): a test that rebuilt the menus and then put back the handles it found leaves the
// frame naming destroyed menus, and a later test that shows them finds an empty menu bar. The test
// that does so fails here, not the one after it.
#pragma once

#include "app/shell.h"
#include "platform/menu.h"

#include <gtest/gtest.h>

#include <utility>

class Menu_State_Listener : public ::testing::EmptyTestEventListener {
    // Runs after the fixture's tear-down, before the test's result is printed.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::pair<const char*, Menu_Handle*> menus[] = {{"Menu_Frame", &Menu_Frame},
                                                              {"Menu_MDI", &Menu_MDI}};
        for (const auto& [name, menu] : menus) {
            if (*menu == 0 || Menu_Exists(*menu)) continue;
            ADD_FAILURE() << "the test leaves " << name << " naming menu " << *menu
                          << ", which no longer exists";
            *menu = 0; // the next test starts as a fresh program does
        }
    }
};

// Registered once per test program, before main runs.
inline const bool Menu_State_Listener_Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Menu_State_Listener);
    return true;
}();
