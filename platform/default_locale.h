// The system's default locale identifier, from which the user-interface language is chosen when no
// setting gives one. The identifiers keep the window system's numbering.
#pragma once

#include "platform/folders.h"

#include <string_view>

constexpr int LOCALE_ID_ENGLISH = 1033;
constexpr int LOCALE_ID_KOREAN = 1042;
constexpr int LOCALE_ID_JAPANESE = 1041;
constexpr int LOCALE_ID_CHINESE_PRC = 2052;
constexpr int LOCALE_ID_CHINESE_TAIWAN = 1028;
constexpr int LOCALE_ID_CHINESE_HONG_KONG = 3076;

// The identifier of a POSIX locale name (language[_territory][.codeset][@modifier], letters in any
// case): ko 1042, ja 1041, zh_CN and zh_SG 2052, zh_TW 1028, zh_HK 3076, anything else (C, POSIX,
// an empty name included) 1033.
int Locale_ID_From_Name(std::string_view name);

// The locale of the user's messages: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty, as the C library chooses it; 1033 when none is.
int Default_Locale_ID();
int Choose_Default_Locale_ID(const Env_Lookup& env);
