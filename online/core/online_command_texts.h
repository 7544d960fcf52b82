// The online pane's own texts in the five user-interface languages: the questions of the Remove and
// Download commands, the refusals of a download whose case name or path cannot be used, and why the
// case list cannot be fetched after the private network stayed silent at the start. Texts with a
// place carry "%1", which the caller fills.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum VEQ_Pane_Text_Id : int {
    VEQ_PANE_TEXT_REMOVE_QUESTION, // %1 the case name
    VEQ_PANE_TEXT_OPEN_QUESTION,   // %1 the case name
    VEQ_PANE_TEXT_NAME_REFUSED,    // %1 the case name
    VEQ_PANE_TEXT_PATH_TOO_LONG,   // %1 the path
    VEQ_PANE_TEXT_USER_TOO_LONG,
    VEQ_PANE_TEXT_NETWORK_SILENT, // %1 the check host inside the private network
    VEQ_PANE_TEXT_COUNT
};

// The text in the current user-interface language, its places filled.
std::string VEQ_Pane_Text(VEQ_Pane_Text_Id id, std::initializer_list<std::string_view> arguments = {});
