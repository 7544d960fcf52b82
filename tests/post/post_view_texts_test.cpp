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
#include "post/q3dsrf_import.h"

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
                // The contour-levels, flow grid, tracking and mirror dialogs' own texts are English but in
                // Korean; their messages speak every language.
                const bool own_text = (d.Dialog == std::string("contour levels") &&
                                       k < static_cast<int>(Pst_Contour_Text::User_Min)) ||
                                      d.Dialog == std::string("flow grid") ||
                                      d.Dialog == std::string("flow line") ||
                                      d.Dialog == std::string("mirror") ||
                                      (d.Dialog == std::string("tracking") && k < TRACKING_TEXT_CLOSE_CHECK);
                // The flow line page's width and pattern groups are English in Korean too.
                const bool english_in_korean =
                    d.Dialog == std::string("flow line") && k >= static_cast<int>(Flow_Line_Text::Line_Width);
                if (own_text && (language != LANGUAGE_KOREAN || english_in_korean)) {
                    EXPECT_EQ(text, english);
                    continue;
                }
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
        {"&Reset", "초기화(&R)", LANGUAGE_JAPANESE, "リセット(&R)"},
        {"&Reset", "초기화(&R)", LANGUAGE_CHINESE_TRADITIONAL, "重設(&R)"},
        {"&Reset", "초기화(&R)", LANGUAGE_KOREAN, "초기화(&R)"},
        {"&Reset", "초기화(&R)", LANGUAGE_ENGLISH, "&Reset"},
        {"&Reset", "초기화(&R)", 77, "&Reset"}, // an unknown language is English
        {"A text no table holds", nullptr, LANGUAGE_JAPANESE, "A text no table holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.English) + " " + std::to_string(c.Language));
        EXPECT_EQ(Post_View_Text(c.English, c.Korean, c.Language), c.Expected);
    }
    // A five-column row keeps its own columns and takes the empty ones from the table.
    const char* const row[5] = {"&Reset", nullptr, "重設!", nullptr, "초기화(&R)"};
    EXPECT_EQ(Post_View_Text(row, LANGUAGE_CHINESE_SIMPLIFIED), "重置(&R)");
    EXPECT_EQ(Post_View_Text(row, LANGUAGE_CHINESE_TRADITIONAL), "重設!");
    EXPECT_EQ(Post_View_Text(row, LANGUAGE_KOREAN), "초기화(&R)");
}

// The import's box for a body the chosen step lacks names the body, the step and the file in each
// language.
TEST(Post_View_Texts, AMissingBodyOfTheImportIsToldInEachLanguage) {
    const std::string path = "/cases/run/Forging.q3dsrf";
    struct Case {
        std::int32_t Language;
        int Kind;
        std::string Text;
    } cases[] = {
        {LANGUAGE_ENGLISH, 1, "Could not find upper die information from 20 step\r\rfile : " + path},
        {LANGUAGE_CHINESE_SIMPLIFIED, 0, "在第 20 步中找不到工件信息\r\r文件 : " + path},
        {LANGUAGE_CHINESE_TRADITIONAL, 2, "在第 20 步中找不到下模資訊\r\r檔案 : " + path},
        {LANGUAGE_JAPANESE, 1, "ステップ 20 に上型の情報が見つかりません\r\rファイル : " + path},
        {LANGUAGE_KOREAN, 2, "20 스텝에서 하부금형 정보를 찾을 수 없습니다\r\r파일 : " + path},
        {LANGUAGE_ENGLISH, 7, "Could not find lower die information from 20 step\r\rfile : " + path},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Language) + " " + std::to_string(c.Kind));
        Language_Index = c.Language;
        EXPECT_EQ(Result_Import_Missing_Body_Text(c.Kind, 20, path), c.Text);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
