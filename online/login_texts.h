// The texts of the online edition's log-in dialogs, its splash and its start choice in the five
// user-interface languages (English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean):
// captions, labels, buttons and the messages that refuse a typed value. One row per text; a language
// without a version of its own shows the English text. Texts with places carry "%1", "%2".
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

enum Login_Text_Id : int {
    LOGIN_TEXT_CAPTION,          // the service's log-in dialog
    LOGIN_TEXT_VPN_CAPTION,      // the VPN log-in dialog
    LOGIN_TEXT_USER_INFORMATION, // the group box
    LOGIN_TEXT_USER_ID_LABEL,
    LOGIN_TEXT_PASSWORD_LABEL,
    LOGIN_TEXT_NAME_LABEL,
    LOGIN_TEXT_AUTO_LOGIN,
    LOGIN_TEXT_OK,
    LOGIN_TEXT_CANCEL,
    LOGIN_TEXT_PASSWORD_KEPT, // shown in an empty password field while a password is held
    LOGIN_TEXT_INVALID_USER_ID,
    LOGIN_TEXT_INVALID_PASSWORD,
    LOGIN_TEXT_INVALID_NAME,
    LOGIN_TEXT_USER_ID_TOO_LONG,  // %1 the most bytes the field takes
    LOGIN_TEXT_PASSWORD_TOO_LONG, // %1 the most bytes
    LOGIN_TEXT_NAME_TOO_LONG,     // %1 the most bytes
    LOGIN_TEXT_OFFLINE,           // the start choice's buttons
    LOGIN_TEXT_WEB,
    LOGIN_TEXT_WEB_NOT_OPENED,  // %1 the web site
    LOGIN_TEXT_WEB_NO_SITE,     // the greyed web button's tip: no web site in the settings
    LOGIN_TEXT_WEB_NO_INTERNET, // the greyed web button's tip: the internet check found no answer
    LOGIN_TEXT_COUNT
};

// The text in a language (Language_Index values; an unknown one gives English).
std::string_view Login_Text(Login_Text_Id id, std::int32_t language);
// The text in the current language with its places filled by `arguments` in turn.
std::string Login_Text(Login_Text_Id id, std::initializer_list<std::string_view> arguments = {});

// The text in the current language, for a widget.
QString Login_Widget_Text(Login_Text_Id id);

// Shows `text` in a task-modal error box with OK.
void Login_Error_Box(const std::string& text);
