// The program's wiring: after the one routine that runs at start, every hook the core declares is
// installed, except those listed there as waiting for a later piece of the program; the lists name
// only hooks that exist and (for the waiting ones) stand empty.
#include "../qt_test_app.h"

#include "app/program_wiring.h"
#include "model/module_init.h"
#include "model/project/project_info_properties.h"
#include "model/tree/project_tree_rebuild.h"
#include "platform/hook_registry.h"
#include "platform/qt/qt_hooks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += "\n  " + n;
    return text;
}

std::map<std::string, std::string> Notes(const std::vector<Program_Hook_Note>& notes) {
    std::map<std::string, std::string> by_name;
    for (const Program_Hook_Note& n : notes) {
        EXPECT_TRUE(by_name.emplace(n.Name, n.Reason).second) << n.Name << " is listed twice";
        EXPECT_FALSE(std::string(n.Reason).empty()) << n.Name << " is listed without its reason";
    }
    return by_name;
}

TEST(Program_Wiring, EveryHookOfTheCoreIsInstalledAtStart) {
    Test_Application();
    // Nothing an earlier test left behind counts.
    Hook_Registrations_Empty();
    Qt_Hooks hooks;
    Program_Wiring_Install(hooks);

    const std::map<std::string, std::string> waiting = Notes(Program_Waiting_Hooks());
    const std::map<std::string, std::string> unfollowed = Notes(Program_Unfollowed_Observers());
    std::set<std::string> registered;
    std::vector<std::string> empty, waiting_but_installed, observer_not_listed;
    for (const Hook_Registration* h : Hook_Registrations()) {
        const std::string name = h->Name();
        registered.insert(name);
        if (h->Kind() == Hook_Kind::Observer) {
            if (!h->Installed() && !unfollowed.count(name)) observer_not_listed.push_back(name);
        } else if (!h->Installed() && !waiting.count(name)) {
            empty.push_back(name);
        } else if (h->Installed() && waiting.count(name)) {
            waiting_but_installed.push_back(name);
        }
    }
    EXPECT_TRUE(empty.empty()) << "hooks the program leaves empty:" << Listed(empty);
    EXPECT_TRUE(waiting_but_installed.empty())
        << "hooks listed as waiting that the program installs:" << Listed(waiting_but_installed);
    EXPECT_TRUE(observer_not_listed.empty())
        << "observers neither followed nor listed:" << Listed(observer_not_listed);
    for (const auto& [name, reason] : waiting) EXPECT_TRUE(registered.count(name)) << name << " is no hook";
    for (const auto& [name, reason] : unfollowed)
        EXPECT_TRUE(registered.count(name)) << name << " is no observer";
    // The hooks that once only the tests installed are among those checked.
    for (const char* name : {"PRE_Set_Show_Inserted_Model_Sink", "WSP_Set_Material_Row_Sink",
                             "PRJ_Set_To_PRE_Sink", "PRJ_Set_Top_Contact_Sink", "Install_Hooks",
                             "Set_Open_Case_Sinks", "PRJ_Set_Tree_Rebuild_Sink", "View_Pick_Hit_Sink"})
        EXPECT_TRUE(registered.count(name)) << name;

    // The root's Properties reach the project-information dialog through the routine installed here,
    // not through the tree's own commands.
    int dialogs = 0;
    PRJ_Set_Info_Dialog_Hook([&dialogs](PRJ_Info&) {
        ++dialogs;
        return 0;
    });
    Init_Module_PRJ(0);
    PRJ_Tree_Init_Items();
    PRJ_Tree_Target root; // ID 0: the root
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, root);
    EXPECT_EQ(dialogs, 1);
    Init_Module_PRJ(0);

    Program_Wiring_Remove();
    Hook_Registrations_Empty();
}

} // namespace
