// The windows the workspace opens in tests that add bodies: each gets a made-up handle (100 plus its
// document number) and, when a list is given, its title is kept there in the order of opening.
#pragma once

#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace import_windows_fixture {

inline void Record_Windows(std::vector<std::string>* titles = nullptr) {
    PRE_Window_Acts acts;
    acts.Create = [titles](std::int32_t doc, std::string_view title) {
        if (titles != nullptr) titles->emplace_back(title);
        MDI.MDI_Table(doc).hWnd = 100 + doc;
        return true;
    };
    acts.Show = [](std::int32_t, bool) {};
    PRE_Set_Window_Acts(acts);
}

} // namespace import_windows_fixture
