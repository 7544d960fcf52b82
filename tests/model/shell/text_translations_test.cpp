/*
 * Looks up English texts in small translation tables and checks which column, table or fallback
 * gives the shown text. The rows hold the two Chinese texts and the Japanese one, while Korean
 * comes from the caller's own argument. A second test runs the fault report that finds gaps and
 * contradicting rows in such tables.
 */
#include "model/shell/text_translations.h"

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const Text_Translation FIRST_ROWS[] = {{"Friction", "摩擦", "摩擦", "摩擦"},
                                       {"Time", "时间", "時間", "時間"}};
// "Time" is here again with other words on purpose: the lookup must take the first table's row,
// and the fault report must name the clash.
const Text_Translation SECOND_ROWS[] = {{"Time", "时刻", "時刻", "時刻"},
                                        {"Stroke", "行程", "行程", "ストローク"}};

TEST(Text_Translations, Each_Language_Takes_Its_Column) {
    const Text_Translation_Table first = Translation_Table(FIRST_ROWS);
    const Text_Translation_Table second = Translation_Table(SECOND_ROWS);
    const struct {
        const char* english;
        const char* korean;
        std::int32_t language;
        std::string shown;
    } cases[] = {
        {"Time", "시간", LANGUAGE_ENGLISH, "Time"},
        {"Time", "시간", LANGUAGE_CHINESE_SIMPLIFIED, "时间"}, // the first table holding it wins
        {"Time", "시간", LANGUAGE_CHINESE_TRADITIONAL, "時間"},
        {"Stroke", "스트로크", LANGUAGE_JAPANESE, "ストローク"},
        {"Stroke", "스트로크", LANGUAGE_KOREAN, "스트로크"},
        {"Stroke", nullptr, LANGUAGE_KOREAN, "Stroke"},
        {"Stroke", "스트로크", 1, "Stroke"},
        {"Stroke", "스트로크", 9, "Stroke"},
        {"Velocity", "속도", LANGUAGE_JAPANESE, "Velocity"}, // in no table
        {nullptr, nullptr, LANGUAGE_JAPANESE, ""},
    };
    // A text found nowhere, an unknown language or a null Korean text falls back to the English; a
    // null English text shows as empty.
    for (const auto& c : cases)
        EXPECT_EQ(Translated_Text({first, second}, c.english, c.korean, c.language), c.shown)
            << (c.english ? c.english : "(null)") << " " << c.language;
}

TEST(Text_Translations, Faults_Name_Missing_Columns_And_Differing_Rows) {
    EXPECT_EQ(Translation_Table_Faults({Translation_Table(FIRST_ROWS)}), "");
    EXPECT_EQ(Translation_Table_Faults({Translation_Table(FIRST_ROWS), Translation_Table(SECOND_ROWS)}),
              "\"Time\": two rows that differ\n");
    // An empty text and a null pointer both count as missing. The traditional Chinese column is
    // reported as language 3 and the Japanese one as language 4.
    const Text_Translation holes[] = {{"Load", "载荷", "", "荷重"}, {"Press", "压力机", "壓力機", nullptr}};
    EXPECT_EQ(Translation_Table_Faults({Translation_Table(holes)}),
              "\"Load\": no text in language 3\n\"Press\": no text in language 4\n");
}

} // namespace
