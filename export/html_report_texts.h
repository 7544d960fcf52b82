// The HTML report's own box texts in the five user-interface languages: what kept the report from
// being written. "%k" places are filled by the caller; the reason in words follows on its own line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum Html_Report_Text_Id : int {
    HTML_REPORT_TEXT_FOLDER,      // %1 the picture folder that could not be created, %2 the reason
    HTML_REPORT_TEXT_OLD_PICTURE, // %1 a picture of an earlier report that could not be removed, %2 why
    HTML_REPORT_TEXT_COUNT_TEXTS
};

// The text in the current language (Language_Index) with its places filled.
std::string Html_Report_Text(Html_Report_Text_Id id, std::initializer_list<std::string_view> arguments = {});
