// The post view's texts in the five languages: the area table is whole, and every text of the
// contour, flow grid, flow line, mirror and tracking dialogs reads in Chinese, Japanese and Korean
// without an English word, while English keeps the texts as given.
#include "model/post_view/contour_levels.h"
#include "model/post_view/flow_grid_options.h"
#include "model/post_view/flow_line_settings.h"
#include "model/post_view/post_mirror_settings.h"
#include "model/post_view/post_view_texts.h"
#include "model/shell/shell_settings.h"
#include "post/post_tracking.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// The words of three Latin letters or more that are not all capitals (a code such as "OK" or
// "YES" stays in every language).
std::vector<std::string> Post_View_English_Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto end_word = [&] {
        bool capitals = true;
        for (char c : word) capitals &= std::isupper(static_cast<unsigned char>(c)) != 0;
        if (word.size() >= 3 && !capitals) words.push_back(word);
        word.clear();
    };
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            word += c;
        else
            end_word();
    }
    end_word();
    return words;
}

struct Post_View_Dialog_Texts {
    const char* Dialog;
    int Count;
    std::function<std::string(int, std::int32_t)> Text;
};

TEST(Post_View_Texts, TheTableIsWholeAndEveryDialogTextReadsInEachLanguage) {
    EXPECT_EQ(Translation_Table_Faults({POST_VIEW_TEXTS}), "");
    const Post_View_Dialog_Texts dialogs[] = {
        {"contour levels", static_cast<int>(Pst_Contour_Text::Enter_Max) + 1,
         [](int k, std::int32_t l) { return Pst_Contour_Text_Of(static_cast<Pst_Contour_Text>(k), l); }},
        {"flow grid", static_cast<int>(Flow_Grid_Text::Fixed) + 1,
         [](int k, std::int32_t l) { return Flow_Grid_Text_Of(static_cast<Flow_Grid_Text>(k), l); }},
        {"flow line", static_cast<int>(Flow_Line_Text::Banded) + 1,
         [](int k, std::int32_t l) { return Flow_Line_Text_Of(static_cast<Flow_Line_Text>(k), l); }},
        {"mirror", static_cast<int>(Pst_Mirror_Text::Cancel) + 1,
         [](int k, std::int32_t l) { return Pst_Mirror_Text_Of(static_cast<Pst_Mirror_Text>(k), l); }},
        {"tracking", TRACKING_TEXT_COUNT,
         [](int k, std::int32_t l) {
             const std::int32_t saved = Language_Index;
             Language_Index = l;
             const std::string text = Tracking_Text(static_cast<Tracking_Text_Id>(k), 3);
             Language_Index = saved;
             return text;
         }},
    };
    for (const Post_View_Dialog_Texts& d : dialogs)
        for (int k = 0; k < d.Count; ++k) {
            SCOPED_TRACE(std::string(d.Dialog) + " text " + std::to_string(k));
            const std::string english = d.Text(k, LANGUAGE_ENGLISH);
            EXPECT_FALSE(english.empty());
            for (std::int32_t language : {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                          LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
                SCOPED_TRACE(language);
                const std::string text = d.Text(k, language);
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(Post_View_English_Words(text), std::vector<std::string>()) << text;
            }
        }
}

TEST(Post_View_Texts, ALookUpFallsBackOnlyWhereItMust) {
    struct Case {
        const char* English;
        const char* Korean;
        std::int32_t Language;
        const char* Expected;
    } cases[] = {
        {"Range", "영역", LANGUAGE_JAPANESE, "範囲"},
        {"Range", "영역", LANGUAGE_CHINESE_TRADITIONAL, "範圍"},
        {"Range", "영역", LANGUAGE_KOREAN, "영역"},
        {"Range", "영역", LANGUAGE_ENGLISH, "Range"},
        {"Range", "영역", 77, "Range"}, // an unknown language is English
        {"A text no table holds", nullptr, LANGUAGE_JAPANESE, "A text no table holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.English) + " " + std::to_string(c.Language));
        EXPECT_EQ(Post_View_Text(c.English, c.Korean, c.Language), c.Expected);
    }
    // A five-column row keeps its own columns and takes the empty ones from the table.
    const char* const row[5] = {"Range", nullptr, "範圍!", nullptr, "영역"};
    EXPECT_EQ(Post_View_Text(row, LANGUAGE_CHINESE_SIMPLIFIED), "范围");
    EXPECT_EQ(Post_View_Text(row, LANGUAGE_CHINESE_TRADITIONAL), "範圍!");
    EXPECT_EQ(Post_View_Text(row, LANGUAGE_KOREAN), "영역");
}

} // namespace
