#include "model/post_view/legend_words.h"

#include "model/post_view/flow_titles.h"
#include "model/post_view/graph_axes.h"
#include "model/post_view/variable_titles.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t TRANSLATED[] = {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                       LANGUAGE_JAPANESE, LANGUAGE_KOREAN};

// The runs of three Latin letters or more of `text` that are no unit or axis code it keeps: what a
// reader of the language would find English.
std::string English_Left(const std::string& text) {
    static const char* const kept[] = {"von", "Mises", "ton", "THETA", "PHI"};
    std::string left, word;
    auto end_word = [&] {
        bool stays = word.size() < 3;
        for (const char* k : kept) stays = stays || word == k;
        if (!stays) left += (left.empty() ? "" : " ") + word;
        word.clear();
    };
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80 && std::isalpha(static_cast<unsigned char>(c)))
            word += c;
        else
            end_word();
    }
    end_word();
    return left;
}

// The words of composed titles, part by part, with the joins, blanks, units and codes kept.
TEST(LegendWords, PutsEachPartIntoTheLanguage) {
    const struct {
        const char* English;
        std::int32_t Language;
        const char* Shown;
    } cases[] = {
        {"EFFECTIVE STRAIN", LANGUAGE_JAPANESE, "相当塑性ひずみ"},
        {"STRAIN RATE: XX", LANGUAGE_CHINESE_SIMPLIFIED, "应变速率: XX"},
        {"|SHEAR STRAIN RATE: MAX |", LANGUAGE_KOREAN, "|전단변형률속도: 최대 |"},
        {"FLOW LINE: CYLINDER (RR & THETA)", LANGUAGE_CHINESE_TRADITIONAL, "金屬流線: 圓柱 (RR & THETA)"},
        {"LOAD vs. STROKE: YY", LANGUAGE_JAPANESE, "荷重 vs. ストローク: YY"},
        {"Time (s)", LANGUAGE_KOREAN, "시간 (s)"},
        {"ton vs. s", LANGUAGE_JAPANESE, "ton vs. s"}, // a unit stays
        {"EFFECTIVE STRAIN", LANGUAGE_ENGLISH, "EFFECTIVE STRAIN"},
        {"EFFECTIVE STRAIN", 99, "EFFECTIVE STRAIN"}, // an unknown language is English
        {"", LANGUAGE_JAPANESE, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Legend_Words(c.English, c.Language), c.Shown) << c.English;
}

// Every title the heading, the legend and the history graphs can show reads in each translated
// language without an English word.
TEST(LegendWords, EveryHeadingAndGraphTitleIsTranslated) {
    std::vector<std::string> texts = {"TIME", "UNIT", "DEFORMATION SCALE FACTOR", "LOCAL", "GLOBAL", "USER",
                                      "MIN",  "MAX",  "Elastic", "Plastic", "Filled", "Underfilled"};
    // The flow codes' rows hold no title: theirs are composed below.
    for (int code = 1; code <= 123; ++code)
        if (const PST_Variable_Title_Row* row = PST_Variable_Title_Of(code); row && row->Title)
            texts.push_back(row->Title);
    texts.push_back("NODAL DISPLACEMENT");
    for (int code = 115; code <= 123; ++code)
        for (const int curves : {0, 2}) {
            std::string title, units;
            ASSERT_TRUE(Graph_History_Titles(code, curves, 0, title, units));
            texts.push_back(title);
            texts.push_back(units);
        }

    // The flow titles of every shape, pattern and set of directions.
    const PST_Flow_3D flow_3d = PST.Flow3D;
    const PST_Flow_2D flow_2d = PST.Flow2D;
    const std::int32_t kind = PST.Kind;
    PST.Kind = 3;
    PST.Flow3D.Horizontal = PST.Flow3D.Vertical = PST.Flow3D.Rotational = 1;
    for (int shape = 1; shape <= 3; ++shape) {
        PST.Flow3D.List_Choice = shape;
        texts.push_back(PST_Flow_Variable_Title(10));
    }
    for (const std::int32_t high : {1, 2}) {
        PST.Kind = (high << 16) | 2;
        PST.Flow2D.Setting[GRID_NSEG] = high == 2 ? 1 : 0;
        for (int pattern = 1; pattern <= 2; ++pattern)
            for (int directions = 1; directions <= 3; ++directions) {
                PST.Flow2D.Options = (directions << 16) | pattern;
                texts.push_back(PST_Flow_Variable_Title(10));
                texts.push_back(PST_Flow_Variable_Title(11));
            }
    }
    PST.Flow3D = flow_3d;
    PST.Flow2D = flow_2d;
    PST.Kind = kind;

    for (const std::string& text : texts) {
        ASSERT_FALSE(text.empty());
        for (const std::int32_t language : TRANSLATED)
            EXPECT_EQ(English_Left(Legend_Words(text, language)), "") << text << " in language " << language;
    }
}

} // namespace
