// A dialog's texts by language as a table of cases. The dialogs whose texts exist in English and
// Korean only show the English texts for every index but Korean: simplified and traditional Chinese,
// Japanese, 1 and an unknown index.
#pragma once

#include "model/shell/shell_settings.h"

#include <cstdint>
#include <string>
#include <vector>

// The cases for every language index from one English and one Korean case. `Case` has the fields
// `language` and `shot`, the name of the picture a test saves of the dialog (empty: none): pictures of
// English, simplified Chinese, Japanese and Korean are named `prefix` and "_en.png", "_zh.png",
// "_ja.png", "_ko.png".
template <class Case>
std::vector<Case> Language_Cases(const Case& english, const Case& korean, const std::string& prefix) {
    const struct {
        std::int32_t language;
        const char* shot;
    } languages[] = {{LANGUAGE_ENGLISH, "_en.png"},
                     {LANGUAGE_CHINESE_SIMPLIFIED, "_zh.png"},
                     {LANGUAGE_CHINESE_TRADITIONAL, nullptr},
                     {LANGUAGE_JAPANESE, "_ja.png"},
                     {LANGUAGE_KOREAN, "_ko.png"},
                     {1, nullptr},
                     {9, nullptr}};
    std::vector<Case> cases;
    for (const auto& l : languages) {
        Case c = l.language == LANGUAGE_KOREAN ? korean : english;
        c.language = l.language;
        c.shot = l.shot ? prefix + l.shot : std::string();
        cases.push_back(c);
    }
    return cases;
}

// The cases for every language index from one case per language, for dialogs whose texts exist in
// all five: 1 and an unknown index take the English case. Pictures are named `prefix` and "_en.png",
// "_zh.png", "_tw.png", "_ja.png", "_ko.png".
template <class Case>
std::vector<Case> Language_Cases(const Case& english, const Case& chinese_simplified,
                                 const Case& chinese_traditional, const Case& japanese, const Case& korean,
                                 const std::string& prefix) {
    const struct {
        std::int32_t language;
        const Case* from;
        const char* shot;
    } languages[] = {{LANGUAGE_ENGLISH, &english, "_en.png"},
                     {LANGUAGE_CHINESE_SIMPLIFIED, &chinese_simplified, "_zh.png"},
                     {LANGUAGE_CHINESE_TRADITIONAL, &chinese_traditional, "_tw.png"},
                     {LANGUAGE_JAPANESE, &japanese, "_ja.png"},
                     {LANGUAGE_KOREAN, &korean, "_ko.png"},
                     {1, &english, nullptr},
                     {9, &english, nullptr}};
    std::vector<Case> cases;
    for (const auto& l : languages) {
        Case c = *l.from;
        c.language = l.language;
        c.shot = l.shot ? prefix + l.shot : std::string();
        cases.push_back(c);
    }
    return cases;
}
