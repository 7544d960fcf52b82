#include "model/shell/progress_captions.h"

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

// Every caption the core gives the progress strip, as it gives it: whole captions, a file kind's word
// with its ending, a file export's head with the format and the count.
const char* const CORE_CAPTIONS[] = {
    "Internal Mesh Generation using Looping Method...",
    "Optimal Mesh Smoothing...",
    "Boundary Node Optimization...",
    "Positioner: Forward Dropping...",
    "Positioner: Backward Dropping...",
    "Additional Check: Forward Dropping...",
    "Additional Check: Backward Dropping...",
    "Workspace Unit Converting...",
    "MODL Range...",
    "MODL Volume...",
    "Entities, Writting...",
    "DXF Profiles...",
    "Result Step...",
    "Result Body...",
    // The STL import's stages and the Bulk Data import.
    "STL File Aanlyzing...",
    "STL File Reading...",
    "STL Topology Info. Assigning...",
    "STL CCW Sorting...",
    "STL Outline Info. Extracting...",
    "STL Range Calculating...",
    "STL Volume Calculating...",
    "BDF File Reading...",
    // The table exports.
    "Workpiece geometry, Writting...",
    "Upper die geometry, Writting...",
    "Lower die geometry, Writting...",
    "Model geometry, Writting...",
    "Load, Writting...",
    "Work, Writting...",
    "Volume Change, Writting...",
    "Node / Element, Writting...",
    "Time Step, Writting...",
    // The file kinds' captions.
    "Q3DSIF Reading...",
    "Q2DSCF Writting...",
    "E3DDIF Reading...",
    "T3DCCF Writting...",
    "BAT Reading...",
    "HeatWPCS Reading...",
    "Q3DPRJ Writting...",
    // The exports' heads.
    "Saving File: HTML...",
    "Saving File: JPG...",
    "Saving File: DXF...",
    "Saving File: TXT... 002/005",
};

// The names that stay as they are in every language: file formats and file kinds.
const std::set<std::string> KEPT_NAMES = {"MODL",   "DXF", "STL",      "BDF",    "HTML",
                                          "JPG",    "TXT", "Q3DSIF",   "Q2DSCF", "E3DDIF",
                                          "T3DCCF", "BAT", "HeatWPCS", "Q3DPRJ"};

// The runs of two or more Latin letters in `text` that are no kept name.
std::string English_Words(const std::string& text) {
    std::string found;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && std::isalnum(static_cast<unsigned char>(text[j]))) ++j;
        if (j == i) {
            ++i;
            continue;
        }
        const std::string word = text.substr(i, j - i);
        int letters = 0;
        for (const char c : word) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
        if (letters >= 2 && KEPT_NAMES.count(word) == 0) found += word + " ";
        i = j;
    }
    return found;
}

} // namespace

TEST(Progress_Captions, EveryCoreCaptionReadsInEachTranslatedLanguageWithOnlyItsNamesKept) {
    for (const char* caption : CORE_CAPTIONS) {
        EXPECT_EQ(Progress_Caption_Text(caption, LANGUAGE_ENGLISH), caption);
        for (const std::int32_t language : {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                            LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
            const std::string shown = Progress_Caption_Text(caption, language);
            EXPECT_EQ(English_Words(shown), "") << caption << " in " << language << ": " << shown;
        }
    }
}

TEST(Progress_Captions, AKindsWordAFormatAndACountStandAndAnUnknownCaptionShowsAsGiven) {
    const struct {
        const char* Caption;
        std::int32_t Language;
        const char* Shown;
    } cases[] = {
        {"Q3DSIF Reading...", LANGUAGE_JAPANESE, "Q3DSIF 読み込み中..."},
        {"BAT Writting...", LANGUAGE_KOREAN, "BAT 쓰는 중..."},
        {"HeatWPCS Reading...", LANGUAGE_CHINESE_TRADITIONAL, "HeatWPCS 讀取中..."},
        // A whole caption wins over its ending.
        {"BDF File Reading...", LANGUAGE_CHINESE_SIMPLIFIED, "BDF 文件读取中..."},
        {"STL File Aanlyzing...", LANGUAGE_JAPANESE, "STL ファイル解析中..."},
        {"Saving File: TXT... 002/005", LANGUAGE_KOREAN, "파일 저장 중: TXT... 002/005"},
        // An ending alone is no kind's caption; other texts stand.
        {" Reading...", LANGUAGE_JAPANESE, " Reading..."},
        {"Something Else...", LANGUAGE_JAPANESE, "Something Else..."},
        {"Q3DSIF Reading...", 9, "Q3DSIF Reading..."},
    };
    for (const auto& c : cases) EXPECT_EQ(Progress_Caption_Text(c.Caption, c.Language), c.Shown) << c.Caption;
}
