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
    // The case list's headers, columns 2 to 6.
    VEQ_TEXT_HEADER_FILE,
    VEQ_TEXT_HEADER_PERCENT,
    VEQ_TEXT_HEADER_RUNTIME,
    VEQ_TEXT_HEADER_SIZE,
    VEQ_TEXT_HEADER_ANALYSIS,
    // The details list's row titles.
    VEQ_TEXT_DETAIL_CASE_ID,
    VEQ_TEXT_DETAIL_MESSAGE,
    VEQ_TEXT_DETAIL_SIZE,
    VEQ_TEXT_DETAIL_START_END,
    VEQ_TEXT_PANE_TAB,
    // The kinds of analysis a case holds.
    VEQ_TEXT_KIND_2D_FLOW,
    VEQ_TEXT_KIND_2D_COUPLED,
    VEQ_TEXT_KIND_2D_DIE,
    VEQ_TEXT_KIND_3D_FLOW,
    VEQ_TEXT_KIND_3D_COUPLED,
    VEQ_TEXT_KIND_3D_DIE,
    VEQ_TEXT_KIND_UNKNOWN,
    VEQ_TEXT_COUNT
};

// The text in the current user-interface language.
std::string_view VEQ_Text(VEQ_Text_Id id);
// The text with its places filled.
std::string VEQ_Text(VEQ_Text_Id id, std::initializer_list<std::string_view> arguments);
