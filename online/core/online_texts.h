// The online mode's own texts in the five user-interface languages: the pane's commands as tooltips
// and popup items, the state messages of a listed case as the details show them, the refusals of a
// run whose case name the service already lists, and the question before a run without its preview
// pictures. Texts with a place carry "%1", which the caller
// fills.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum VEQ_Text_Id : int {
    VEQ_TEXT_TIP_UPDATE,
    VEQ_TEXT_TIP_STOP,
    VEQ_TEXT_TIP_REMOVE,
    VEQ_TEXT_TIP_DOWNLOAD,
    VEQ_TEXT_TIP_USER,
    VEQ_TEXT_ITEM_UPDATE,
    VEQ_TEXT_ITEM_STOP,
    VEQ_TEXT_ITEM_REMOVE,
    VEQ_TEXT_ITEM_DOWNLOAD,
    VEQ_TEXT_ITEM_USER,
    VEQ_TEXT_MESSAGE_READY,
    VEQ_TEXT_MESSAGE_RUNNING,
    VEQ_TEXT_MESSAGE_CANCELLED,
    VEQ_TEXT_MESSAGE_SUCCESS,
    VEQ_TEXT_MESSAGE_ERROR,
    VEQ_TEXT_SAME_NAME_RUNNING, // %1 the case name
    VEQ_TEXT_SAME_NAME_EXISTS,  // %1 the case name
    VEQ_TEXT_NO_PREVIEW,        // %1 the case name
    VEQ_TEXT_COUNT
};

// The text in the current user-interface language.
std::string_view VEQ_Text(VEQ_Text_Id id);
// The text with its places filled.
std::string VEQ_Text(VEQ_Text_Id id, std::initializer_list<std::string_view> arguments);
