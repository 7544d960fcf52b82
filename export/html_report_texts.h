// The HTML report's own texts in the five user-interface languages: what kept the report from being
// written ("%k" places are filled by the caller; the reason in words follows on its own line), and the
// words of the page itself, which is written in the language of the frame that writes it.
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

// A word the report's page shows (a title, a banner, a field's label, the unknown unit system),
// keyed by its English text, in the current language; the units in it stay ("Load: XX (ton)"). A
// text the table does not hold comes back as it is. The page's markup and its comments stay English.
std::string_view Html_Report_Word(std::string_view english);
