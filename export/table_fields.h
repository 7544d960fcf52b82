// The header of a post-processing window's field table: the title name and the column names after
// X, Y and Z for a field code. Every code gets a header whose columns match the node rows that the
// zone writers write for it (three more for the vector fields); a code without a name of its own is
// named by its number ("VARIABLE 130"). The names are the tables' of model/post_view/variable_titles.h.
#pragma once

#include <string>
#include <vector>

struct Result_Header {
    std::string Title;                // inside the parentheses of the title line
    std::vector<std::string> Columns; // after X, Y, Z
};

// The header of field code `field_code` (its sign is ignored).
Result_Header Result_Header_Table(int field_code);
