// The texts of the 3-D result file layer that the 2-D layer has no equivalent of, in the five
// user-interface languages (the shared ones, such as the capacity message and a record past the end
// of the file, are the 2-D layer's, post/q2dsrf_texts.h). "%k" places are filled by the caller.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum Q3DSRF_Text_Id : int {
    Q3DSRF_TEXT_DEVELOPER_CONTACT,
    Q3DSRF_TEXT_VERSION,       // %1 the version the file gives
    Q3DSRF_TEXT_INITIAL_STATE, // %1 the step
    Q3DSRF_TEXT_DIE_TABLE,     // %1 the step, %2 the count of die meshes, %3 the most the table holds
    Q3DSRF_TEXT_MISSING_STEP,  // %1 the step, %2 the path (2-D and 3-D results alike)
    Q3DSRF_TEXT_COUNT_TEXTS
};

std::string Q3DSRF_Text(Q3DSRF_Text_Id id, std::initializer_list<std::string_view> arguments = {});

// `head`, then the contact lines of the result readers' capacity and section-length boxes, 2-D and
// 3-D alike: the request to contact the sales representative or developer, "Developer contact
// information" and the telephone and e-mail lines of the support setting (those that are set).
std::string Result_Contact_Message(std::string_view head);
