/*
 * Pins down two lookups: system metrics, whose values persist between calls until a reset, and the
 * numeric locale ID chosen from a locale name or from environment variables. The locale cases are
 * tables run in a loop, and the variable lookup is passed in as a function, so the process
 * environment is never changed.
 */
#include "platform/default_locale.h"
#include "platform/system_metrics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(System_Metrics, DefaultsAndSetValues) {
    Reset_System_Metrics();
    EXPECT_EQ(Get_System_Metric(SM_CXSCREEN), 1920);
    EXPECT_EQ(Get_System_Metric(SM_CYSCREEN), 1080);
    EXPECT_EQ(Get_System_Metric(SM_CYMENUSIZE), 19);
    EXPECT_EQ(Get_System_Metric(SM_CYCAPTION), 23);
    EXPECT_EQ(Get_System_Metric(SM_CXMAXIMIZED), 1936);
    EXPECT_EQ(Get_System_Metric(SM_CYMAXIMIZED), 1056);

    Set_System_Metric(SM_CXSCREEN, 2560);
    EXPECT_EQ(Get_System_Metric(SM_CXSCREEN), 2560);
    // Numbers that are not kept read 0 and ignore writes.
    for (int index : {-1, 2, 63, 64, 1000}) {
        // 77 is nonzero, so a write that was wrongly kept would show in the read below.
        Set_System_Metric(index, 77);
        EXPECT_EQ(Get_System_Metric(index), 0) << index;
    }
    Reset_System_Metrics();
    EXPECT_EQ(Get_System_Metric(SM_CXSCREEN), 1920);
}

TEST(Default_Locale, LocaleNames) {
    struct Case {
        const char* name;
        int id;
    };
    // Case is ignored (ZH_tw gives 1028) and the language must match whole: kor_KR falls back to
    // 1033 although it begins with ko.
    const Case cases[] = {
        {"ko_KR.UTF-8", 1042},
        {"ko", 1042},
        {"ja_JP.eucJP", 1041},
        {"zh_CN.UTF-8", 2052},
        {"zh_SG", 2052},
        {"zh_TW.UTF-8", 1028},
        {"zh_HK.Big5-HKSCS", 3076},
        {"ZH_tw", 1028},
        {"zh", 1033},
        {"zh_MO.UTF-8", 1033},
        {"en_US.UTF-8", 1033},
        {"de_DE@euro", 1033},
        {"C", 1033},
        {"POSIX", 1033},
        {"", 1033},
        {"kor_KR", 1033},
    };
    for (const Case& c : cases) EXPECT_EQ(Locale_ID_From_Name(c.name), c.id) << c.name;
}

TEST(Default_Locale, VariablesInTheCLibrarysOrder) {
    using Vars = std::map<std::string, std::string>;
    struct Case {
        Vars vars;
        int id;
    };
    // An empty value counts as unset: in the second row LC_ALL is "", so LC_MESSAGES decides and
    // gives 1042.
    const Case cases[] = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_CN"}}, 1041},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_CN"}}, 1042},
        {{{"LANG", "zh_TW.UTF-8"}}, 1028},
        {{{"LC_MESSAGES", ""}, {"LANG", ""}}, 1033},
        {{}, 1033},
    };
    for (const Case& c : cases) {
        Vars vars = c.vars;
        // Returns null for an absent variable, as getenv does; the pointer stays valid only while
        // vars is alive and unchanged.
        auto env = [&vars](const char* name) -> const char* {
            auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Choose_Default_Locale_ID(env), c.id);
    }
}

} // namespace
