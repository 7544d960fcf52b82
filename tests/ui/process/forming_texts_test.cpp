#include "model/process/process_texts.h"
#include "ui/process/forming_texts.h"

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Every row of the area tables has its three languages, and no English text has two translations.
TEST(Forming_Texts, Tables_Are_Whole) {
    EXPECT_EQ(Translation_Table_Faults({FORMING_TEXTS_PROCESS, FORMING_TEXTS_CONDITIONS,
                                        FORMING_TEXTS_LIBRARIES, FORMING_TEXTS_TOOLS}),
              "");
}

// The process records' own table is whole, and a text it shares with the forming tables (the process
// dialog shows both) reads the same in both.
TEST(Forming_Texts, Process_Table_Agrees_With_The_Forming_Tables) {
    EXPECT_EQ(Translation_Table_Faults({PROCESS_TEXTS}), "");
    EXPECT_EQ(Translation_Table_Faults({FORMING_TEXTS_PROCESS, PROCESS_TEXTS}), "");
}

namespace {

// The value markers ("%1" to "%9") of a text, sorted: a translation that drops or adds one shows a
// row number or a value the English does not, or none.
std::string Forming_Texts_Markers(const char* text) {
    std::string markers;
    for (const char* c = text; c && *c; ++c)
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') markers += c[1];
    std::sort(markers.begin(), markers.end());
    return markers;
}

} // namespace

// Every translation of a pattern carries the same value markers as its English text.
TEST(Forming_Texts, Translations_Keep_The_Value_Markers) {
    int patterns = 0;
    for (const Text_Translation_Table& table : {FORMING_TEXTS_PROCESS, PROCESS_TEXTS})
        for (std::size_t i = 0; i < table.Count; ++i) {
            const Text_Translation& row = table.Rows[i];
            const std::string english = Forming_Texts_Markers(row.English);
            if (!english.empty()) ++patterns;
            for (const char* text : {row.Chinese_Simplified, row.Chinese_Traditional, row.Japanese})
                EXPECT_EQ(Forming_Texts_Markers(text), english) << row.English << " / " << text;
        }
    // The constant's number of the friction-compensation box is among them.
    EXPECT_GE(patterns, 1);
}
