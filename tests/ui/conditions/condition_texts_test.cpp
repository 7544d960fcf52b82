// The condition dialogs' table of translations.
#include "model/shell/shell_settings.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_texts.h"

#include "tests/qt_test_app.h"

#include <gtest/gtest.h>

namespace {

// Every row has its three languages and no text is held twice.
TEST(Condition_Texts, Tables_Are_Whole_And_Agree) {
    EXPECT_EQ(Translation_Table_Faults({FORMING_TEXTS_CONDITIONS}), "");
}

// A text by language: Korean from the caller, the table for Chinese and Japanese, English for English
// and for an unknown language.
TEST(Condition_Texts, Each_Language_Reads_Its_Own_Text) {
    Test_Application();
    struct Case {
        std::int32_t language;
        const char *sticking, *cancel;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Sticking", "&Cancel"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "粘着", "取消(&C)"},
        {LANGUAGE_CHINESE_TRADITIONAL, "黏著", "取消(&C)"},
        {LANGUAGE_JAPANESE, "固着", "キャンセル(&C)"},
        {LANGUAGE_KOREAN, "접착", "취소(&C)"},
        {1, "Sticking", "&Cancel"},
        {9, "Sticking", "&Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        EXPECT_EQ(Forming_Text("Sticking", "접착").toStdString(), c.sticking);
        EXPECT_EQ(Forming_Text("&Cancel", "취소(&C)").toStdString(), c.cancel);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
