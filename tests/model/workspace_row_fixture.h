// The workspace row commands' tests share this fixture: the small project of the tree-command tests,
// the list view's acts recorded through its sinks, the texts of a row read back by its 0-based row,
// and the items a row's apply command left under the project's groups.
#pragma once

#include "model/records/workspace_rows.h"
#include "model/tree/project_tree_view.h"
#include "tests/model/tree_commands_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace workspace_row_fixture {

class Rows : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Project::SetUp();
        WSP_Set_List_View_Sinks([this] { ++refreshed; },
                                [this](std::int32_t row) { selections.push_back(row); },
                                [this] { ++pane_shown; });
        WSP_Set_List_Edit_Label_Sink([this](std::int32_t row) { edited.push_back(row); });
        PRJ_Set_Tree_Rebuild_Sink([this] { ++rebuilt; });
    }
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Edit_Label_Sink(nullptr);
        PRJ_Set_Tree_Rebuild_Sink(nullptr);
        Project::TearDown();
    }

    static std::string Name(std::int32_t row) { return std::string(WSP.WSP_List.Name(row + 1).View()); }
    static std::string Note(std::int32_t row) { return std::string(WSP.WSP_List.Note(row + 1).View()); }
    static std::string Type(std::int32_t row) { return std::string(WSP.WSP_List.Type(row + 1).View()); }
    static std::int32_t Kind(std::int32_t row) { return WSP.WSP_List.Kind(row + 1); }
    static std::int32_t Index(std::int32_t row) { return WSP.WSP_List.Index(row + 1); }

    // The labels of the children of kinds first to last under every group of kinds group_first and
    // group_first + 1, group by group in table order.
    static std::vector<std::vector<std::string>> Children(std::int32_t group_first, std::int32_t first,
                                                          std::int32_t last) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        std::vector<std::vector<std::string>> groups;
        for (int g = 1; g <= t.nItem; ++g) {
            if (t.Kind(g) != group_first && t.Kind(g) != group_first + 1) continue;
            groups.emplace_back();
            for (int i = 1; i <= t.nItem; ++i)
                if (t.Parent_ID(i) == g - 1 && t.Kind(i) >= first && t.Kind(i) <= last)
                    groups.back().push_back(Label(i));
        }
        return groups;
    }

    int refreshed = 0, pane_shown = 0, rebuilt = 0;
    std::vector<std::int32_t> selections, edited;
};

} // namespace workspace_row_fixture
