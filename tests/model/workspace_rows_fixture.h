// Rows of the workspace list for the tests of the workspace's row commands and panes.
#pragma once

#include "model/records/workspace_module.h"

#include <cstdint>
#include <string>

namespace workspace_rows_fixture {

// Appends a row of kind `kind` naming record `index` (a body for kinds 30 to 33) to WSP.WSP_List.
inline void Add_Row(std::int32_t kind, std::int32_t index, const std::string& name,
                    const std::string& note = "", const std::string& type = "") {
    WSP_List_Record& l = WSP.WSP_List;
    WSP_Resize_List(l, l.nList + 1);
    ++l.nList;
    l.Kind(l.nList) = kind;
    l.Index(l.nList) = index;
    l.Name(l.nList).Set(name);
    l.Note(l.nList).Set(note);
    l.Type(l.nList).Set(type);
}

} // namespace workspace_rows_fixture
