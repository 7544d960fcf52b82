/*
 * Turns the environment's locale name into one of the six identifiers. Default_Locale_ID passes
 * the real environment to Choose_Default_Locale_ID, which picks one variable and has
 * Locale_ID_From_Name map it.
 */
#include "platform/default_locale.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char above 127 can have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

int Locale_ID_From_Name(std::string_view name) {
    // Cut the codeset and modifier, then split language and territory.
    std::size_t end = name.find_first_of(".@");
    if (end != std::string_view::npos) name = name.substr(0, end);
    // "zh_TW.UTF-8" is cut to "zh_TW" and split into "zh" and "tw", giving 1028. Without a
    // separator the whole name is the language.
    std::size_t split = name.find_first_of("_-");
    std::string language = Lower(name.substr(0, split));
    std::string territory = split == std::string_view::npos ? std::string() : Lower(name.substr(split + 1));

    if (language == "ko") return LOCALE_ID_KOREAN;
    if (language == "ja") return LOCALE_ID_JAPANESE;
    if (language == "zh") {
        if (territory == "cn" || territory == "sg") return LOCALE_ID_CHINESE_PRC;
        if (territory == "tw") return LOCALE_ID_CHINESE_TAIWAN;
        if (territory == "hk") return LOCALE_ID_CHINESE_HONG_KONG;
    }
    // Chinese with no territory or another one, such as "zh_MO", also ends here.
    return LOCALE_ID_ENGLISH;
}

int Choose_Default_Locale_ID(const Env_Lookup& env) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(variable);
        // The first non-empty variable decides even when its name is not recognised: LC_ALL=C
        // gives English although LANG may say ko_KR.
        if (value != nullptr && value[0] != '\0') return Locale_ID_From_Name(value);
    }
    return LOCALE_ID_ENGLISH;
}

int Default_Locale_ID() {
    return Choose_Default_Locale_ID([](const char* name) { return std::getenv(name); });
}
