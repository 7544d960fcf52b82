/*
 * Checks the spline converter's settings dialog without opening a window. The first test passes
 * box texts straight to the OK handler and looks at three results together: the return value, the
 * message boxes caught by a recorder, and the two settings in a record. The second test covers the
 * text helpers: captions and messages by language, the name for a spline's type flags, and the
 * tolerance as shown to the user. The sign of the stored tolerance carries the mode, so a relative
 * value is stored positive and an absolute one negated.
 */
#include "model/dxf/dxf_spline_dialog.h"

#include "base/message_box.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>

TEST(DXF_Spline_Dialog_OK, ChecksTheChosenBoxAndStoresBothSettings) {
    struct Case {
        bool relative;
        const char* relative_text;
        const char* absolute_text;
        bool point_list;
        const char* message; // nullptr: accepted
        double tolerance;    // stored when accepted
    };
    // Only the box picked by the mode counts: "junk" in the absolute box passes in relative mode
    // and fails in absolute mode. The smallest accepted value is pinned between 9e-07, refused,
    // and 1e-06, accepted. Surrounding blanks are allowed, but a trailing unit, a non-finite value
    // or an overflow such as 1e999 is refused.
    const Case cases[] = {
        {true, "0.001", "", false, nullptr, 0.001},
        {false, "0.001", "0.5", true, nullptr, -0.5},
        {true, "1e-06", "", true, nullptr, 1e-6},
        {false, "", "-0.001", false, "Negative tolerance...!", 0},
        {true, "9e-07", "", false, "Too small tolerance...!", 0},
        {true, "0", "", false, "Too small tolerance...!", 0},
        {true, "-1e-14", "", false, "Too small tolerance...!", 0},
        {true, "", "0.5", false, "Enter tolerance ?", 0},
        {false, "0.2", "junk", false, "Too small tolerance...!", 0},
        {true, "0.2", "junk", true, nullptr, 0.2},
        {true, "  0.25 ", "", false, nullptr, 0.25},
        {true, "  0.25mm", "", false, "Too small tolerance...!", 0}, // no number: as small as none
        {true, "+0.5", "", false, nullptr, 0.5},
        {true, "inf", "", false, "Too small tolerance...!", 0},
        {true, "-inf", "", false, "Too small tolerance...!", 0},
        {true, "nan", "", false, "Too small tolerance...!", 0},
        {true, "1e999", "", false, "Too small tolerance...!", 0},
        {true, "--1", "", false, "Too small tolerance...!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.relative ? "relative " : "absolute ") + c.relative_text + " | " +
                     c.absolute_text);
        // A fresh recorder for each case keeps the box count below free of boxes from earlier
        // cases.
        Scoped_Hook_Recorder hooks;
        DXF_Record d;
        // No case stores 0.007, so finding it afterwards proves that a refusal left the tolerance
        // alone.
        d.Spline_Tol = 0.007;
        // Starts at the opposite of what an accepted case must store, so a handler that never
        // wrote the kind would fail.
        d.Spline_Kind = c.point_list ? 0 : 1;
        const int result =
            DXF_Spline_Dialog_OK(d, c.relative, c.relative_text, c.absolute_text, c.point_list);
        if (c.message) {
            EXPECT_EQ(result, 0);
            // Must stop the test on failure, because the next lines index the first box.
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text, c.message);
            EXPECT_EQ(hooks.Boxes[0].Style, 8256u);
            EXPECT_EQ(d.Spline_Tol, 0.007);
            EXPECT_EQ(d.Spline_Kind, c.point_list ? 0 : 1);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(hooks.Boxes.empty());
            EXPECT_EQ(d.Spline_Tol, c.tolerance);
            EXPECT_EQ(d.Spline_Kind, c.point_list ? 1 : 0);
        }
    }
}

TEST(DXF_Spline_Dialog, TextsTypesAndToleranceText) {
    EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_CAPTION, LANGUAGE_ENGLISH), "Spline Converter...");
    EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_CAPTION, LANGUAGE_KOREAN), "스플라인 변환");
    EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_BIARC_LIST, LANGUAGE_KOREAN), "원호 리스트(&B)");
    // The dialog's own texts in English but in Korean; its messages in every language.
    const std::pair<std::int32_t, const char*> relative[] = {{LANGUAGE_CHINESE_SIMPLIFIED, "&Relative"},
                                                             {LANGUAGE_CHINESE_TRADITIONAL, "&Relative"},
                                                             {LANGUAGE_JAPANESE, "&Relative"},
                                                             {1, "&Relative"},
                                                             {99, "&Relative"}};
    for (const auto& [language, text] : relative) {
        EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_RELATIVE, language), text) << language;
        EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_COLUMN_FIT_POINTS, language), "Fit Points") << language;
    }
    EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_COLUMN_FIT_POINTS, LANGUAGE_KOREAN), "보간점");
    EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_TOO_SMALL_TOLERANCE, LANGUAGE_JAPANESE), "公差が小さすぎます...!");
    EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_ENTER_TOLERANCE, LANGUAGE_CHINESE_TRADITIONAL), "請輸入公差 ?");
    EXPECT_EQ(DXF_Spline_Text(SPLINE_TEXT_NEGATIVE_TOLERANCE, 99), "Negative tolerance...!");
    for (int id = 0; id < SPLINE_TEXT_COUNT; ++id) {
        for (std::int32_t language : {0, 2, 3, 4, 5})
            EXPECT_FALSE(DXF_Spline_Text(static_cast<DXF_Spline_Text_Id>(id), language).empty());
    }

    // Only a single flag has a name: combinations such as 9 (8 + 1) and 3 (2 + 1) give an empty
    // text, as does 0.
    const std::pair<int, const char*> types[] = {{1, "Closed"}, {2, "Periodic"}, {4, "Rational"},
                                                 {8, "Planar"}, {16, "Linear"},  {0, ""},
                                                 {9, ""},       {3, ""}};
    for (const auto& [flags, text] : types) EXPECT_EQ(DXF_Spline_Type_Text(flags), text) << flags;

    // The sign that marks an absolute tolerance is dropped, so -0.5 shows as "0.5". Small values
    // appear without an exponent, and 1e-11 comes out as "0".
    const std::pair<double, const char*> tolerances[] = {
        {0.001, "0.001"}, {-0.5, "0.5"}, {1e-6, "0.000001"}, {12.0, "12"}, {1e-11, "0"}};
    for (const auto& [value, text] : tolerances) EXPECT_EQ(DXF_Spline_Tolerance_Text(value), text) << value;
}
