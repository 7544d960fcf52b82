// The rules of the export configuration: step-ID texts, every m-th step with the stage ends, the
// picture sizes and the whole numbers typed into the fields.
#include "model/post_view/export_steps.h"

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

namespace {

// The marked steps of `flags` as a list.
std::vector<int> Marked(const Array_I4& flags) {
    std::vector<int> v;
    for (int i = flags.Lower(); i <= flags.Upper(); ++i)
        if (flags(i) == 1) v.push_back(i);
    return v;
}

Array_I4 Export_Steps_Cleared(int n) {
    Array_I4 flags;
    flags.Alloc(n);
    for (int i = 1; i <= n; ++i) flags(i) = 0;
    return flags;
}

} // namespace

TEST(Export_Mark_Step_IDs, NumbersAndRangesAreClippedToTheSteps) {
    struct Case {
        const char* Text;
        std::vector<int> Steps;
    };
    const Case cases[] = {
        {"1,3,5-12", {1, 3, 5, 6, 7, 8, 9, 10}},
        {"1 3 5-12", {1, 3, 5, 6, 7, 8, 9, 10}},
        {"12-5", {}},
        {"-3", {1, 2, 3}},
        {"8-", {8, 9, 10}},
        {"0-2", {1, 2}},
        {"1;1,1", {1}},
        {"-", {}},
        {"\t2 ,, ;4\r\n", {2, 4}},
        {"0 11 -0", {}},
        {"+2", {2}},
    };
    for (const Case& c : cases) {
        Array_I4 flags = Export_Steps_Cleared(10);
        EXPECT_TRUE(Export_Mark_Step_IDs(c.Text, 10, flags)) << c.Text;
        EXPECT_EQ(Marked(flags), c.Steps) << c.Text;
    }
}

TEST(Export_Mark_Step_IDs, ATokenThatIsNoWholeNumberIsRefusedWithNothingMarked) {
    for (const char* text : {"1.5", "3x", "2,a-4", "1-2-3", "--"}) {
        Array_I4 flags = Export_Steps_Cleared(10);
        EXPECT_FALSE(Export_Mark_Step_IDs(text, 10, flags)) << text;
        EXPECT_TRUE(Marked(flags).empty()) << text;
    }
    Array_I4 none;
    EXPECT_TRUE(Export_Mark_Step_IDs("1-5", 0, none)); // no result loaded: nothing to mark
}

TEST(Export_Mark_Multiple, EveryMthStepFirstLastAndStageEnds) {
    Array_I4 stage;
    stage.Alloc(10);
    for (int i = 1; i <= 10; ++i) stage(i) = 1;
    Array_I4 flags = Export_Steps_Cleared(10);
    Export_Mark_Multiple(10, 3, stage, flags);
    EXPECT_EQ(Marked(flags), (std::vector<int>{1, 3, 6, 9, 10}));

    for (int i = 5; i <= 10; ++i) stage(i) = 2 | (7 << 16); // the high half is not the stage
    stage(7) = 0;                                           // a step of no stage changes nothing
    flags = Export_Steps_Cleared(10);
    Export_Mark_Multiple(10, -3, stage, flags);
    EXPECT_EQ(Marked(flags), (std::vector<int>{1, 3, 4, 5, 6, 9, 10}));

    flags = Export_Steps_Cleared(1);
    Export_Mark_Multiple(1, 4, stage, flags);
    EXPECT_EQ(Marked(flags), (std::vector<int>{1}));
}

TEST(Export_Image_Size, TheListTextsGiveTheirSizes) {
    std::int32_t w = 0, h = 0;
    EXPECT_EQ(Export_Image_Size_Text(5, LANGUAGE_ENGLISH), "1152 \u00d7   900 pixels");
    ASSERT_TRUE(Export_Image_Size(5, w, h));
    EXPECT_EQ(w, 1152);
    EXPECT_EQ(h, 900);
    ASSERT_TRUE(Export_Image_Size(9, w, h));
    EXPECT_EQ(w, 2048);
    EXPECT_EQ(h, 1536);
    EXPECT_FALSE(Export_Image_Size(0, w, h));
    EXPECT_FALSE(Export_Image_Size(12, w, h));
    EXPECT_EQ(Export_Image_Size_Text(12, LANGUAGE_ENGLISH), "User defined...");
    EXPECT_EQ(Export_Image_Size_Text(13, LANGUAGE_ENGLISH), "");
    EXPECT_EQ(Export_Image_Size_Text(-1, LANGUAGE_JAPANESE), "");
}

// The list's words in each language, the numbers kept; an unknown language means English.
TEST(Export_Image_Size, TheListIsInTheUsersLanguage) {
    struct Case {
        std::int32_t language;
        const char *current, *first, *last, *user;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Current View", "  640 \u00d7   480 pixels", "4096 \u00d7 3072 pixels",
         "User defined..."},
        {LANGUAGE_CHINESE_SIMPLIFIED, "当前视图", "  640 \u00d7   480 像素", "4096 \u00d7 3072 像素",
         "用户定义..."},
        {LANGUAGE_CHINESE_TRADITIONAL, "當前視圖", "  640 \u00d7   480 像素", "4096 \u00d7 3072 像素",
         "用戶定義..."},
        {LANGUAGE_JAPANESE, "現在のビュー", "  640 \u00d7   480 ピクセル", "4096 \u00d7 3072 ピクセル",
         "ユーザ定義..."},
        {LANGUAGE_KOREAN, "현재 보기", "  640 \u00d7   480 픽셀", "4096 \u00d7 3072 픽셀", "사용자 정의..."},
        {1, "Current View", "  640 \u00d7   480 pixels", "4096 \u00d7 3072 pixels", "User defined..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Export_Image_Size_Text(EXPORT_IMAGE_SIZE_CURRENT, c.language), c.current);
        EXPECT_EQ(Export_Image_Size_Text(1, c.language), c.first);
        EXPECT_EQ(Export_Image_Size_Text(11, c.language), c.last);
        EXPECT_EQ(Export_Image_Size_Text(EXPORT_IMAGE_SIZE_USER, c.language), c.user);
    }
}

TEST(Export_First_Number, TakesTheFirstTokensWholeNumber) {
    std::int32_t m = -1;
    EXPECT_TRUE(Export_First_Number("  4 8", m));
    EXPECT_EQ(m, 4);
    EXPECT_FALSE(Export_First_Number("   ", m));
    EXPECT_FALSE(Export_First_Number("x", m));
}
