// The Notes the die-type, press and friction records write into their workspace rows: stored in
// English as the workspace file carries them, shown in each interface language.
#include "model/conditions/condition_record_copies.h"
#include "model/conditions/condition_texts.h"
#include "model/conditions/die_type_row_texts.h"
#include "model/conditions/press_row_texts.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every Note the row routines write, from one record of each kind.
std::vector<std::string> Condition_Row_Notes() {
    std::vector<std::string> notes;
    for (std::int32_t type = 1; type <= 8; ++type) {
        TypeDIES die{};
        die.TypeDIESModel = type;
        TypeDIES_Row_Texts texts;
        EXPECT_TRUE(TypeDIES_Row_Of(die, 1, texts)) << type;
        notes.push_back(texts.Note);
    }
    for (std::int8_t model : {1, 2, -2, 3, 4, 102}) {
        Press press{};
        press.PressModel = model;
        const auto texts = Press_Row_Of(press);
        EXPECT_TRUE(texts.has_value()) << int(model);
        if (texts) notes.push_back(texts->Note);
    }
    for (std::int8_t model : {1, 2, 3, 4}) {
        Friction friction{};
        friction.FrictionModel = model;
        notes.push_back(Friction_Row_Of(friction).Note);
    }
    return notes;
}

bool Condition_Row_Has_Latin_Word(const std::string& text) {
    int run = 0;
    for (char c : text) {
        run = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? run + 1 : 0;
        if (run >= 3) return true;
    }
    return false;
}

TEST(Condition_Row_Texts, EveryNoteShowsInEachLanguage) {
    const std::vector<std::string> notes = Condition_Row_Notes();
    ASSERT_EQ(notes.size(), 18u);
    for (const std::string& note : notes) {
        SCOPED_TRACE(note);
        EXPECT_TRUE(Condition_Row_Has_Latin_Word(note)) << "stored in English";
        for (std::int32_t language : {LANGUAGE_ENGLISH, 1, 9})
            EXPECT_EQ(Condition_Row_Text(note, language), nullptr);
        for (std::int32_t language : {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                      LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
            const char* shown = Condition_Row_Text(note, language);
            ASSERT_NE(shown, nullptr) << language;
            EXPECT_FALSE(Condition_Row_Has_Latin_Word(shown)) << language << ": " << shown;
        }
    }
    // A few as the user reads them; the user's own texts show as stored.
    EXPECT_STREQ(Condition_Row_Text("with Back-Pressure vs. Time", LANGUAGE_JAPANESE), "背圧力 (時間)");
    EXPECT_STREQ(Condition_Row_Text("Crank Press", LANGUAGE_KOREAN), "크랭크 프레스");
    EXPECT_STREQ(Condition_Row_Text("Coulomb", LANGUAGE_CHINESE_SIMPLIFIED), "库仑摩擦");
    EXPECT_STREQ(Condition_Row_Text("Sticking", LANGUAGE_CHINESE_TRADITIONAL), "黏著");
    EXPECT_EQ(Condition_Row_Text("my die", LANGUAGE_JAPANESE), nullptr);
    EXPECT_EQ(Condition_Row_Text("", LANGUAGE_JAPANESE), nullptr);
}

} // namespace
