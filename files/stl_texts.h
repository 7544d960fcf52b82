// The STL import's own texts in the five user-interface languages: what the import says of a file
// that gives no model. One row per text; a language without a version of its own shows the English
// text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum STL_Text_Id : int {
    STL_TEXT_NO_MODEL, // the first line of the notice
    STL_TEXT_NO_FACET, // why: no facet, or none whose corners stay apart
    STL_TEXT_COUNT
};

// The text in the current language, "%1", "%2", ... replaced by the arguments.
std::string STL_Text(STL_Text_Id id, std::initializer_list<std::string_view> arguments = {});
