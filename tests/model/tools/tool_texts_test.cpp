#include "model/tools/tool_texts.h"

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

// Every row of the tools' table has its three languages, and no English text has two translations.
TEST(Tool_Texts, TableIsWhole) { EXPECT_EQ(Translation_Table_Faults({TOOL_TEXTS}), ""); }

// A text by language: Korean from the caller, the two Chinese and Japanese from the table, English for
// English and an unknown language, and for a text the table does not hold.
TEST(Tool_Texts, TextByLanguage) {
    const char* english = "Three points are on a line";
    const char* korean = "세 점이 한 직선 위에 있습니다";
    const struct {
        std::int32_t language;
        const char* text;
        const char* expected;
    } cases[] = {
        {LANGUAGE_ENGLISH, english, english},
        {LANGUAGE_CHINESE_SIMPLIFIED, english, "三点在一条直线上"},
        {LANGUAGE_CHINESE_TRADITIONAL, english, "三點在一條直線上"},
        {LANGUAGE_JAPANESE, english, "3点が一直線上にあります"},
        {LANGUAGE_KOREAN, english, korean},
        {1, english, english},
        {LANGUAGE_JAPANESE, "No such row", "No such row"},
    };
    for (const auto& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(std::string(Tool_Text(c.text, korean)), c.expected) << c.language;
    }
    Language_Index = LANGUAGE_ENGLISH;
}
