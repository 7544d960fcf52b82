/*
 * Feeds raw stored values straight to the rules that judge them and checks what ends up in the
 * settings records, with no settings file involved. Placements, the toolbar and dialog values are
 * taken or refused as a whole, while dividers, widths, languages and texts are brought into range
 * instead. The take functions return the verdict and write to global records such as Window, PST
 * and Dialog_Placement, so the tests call Reset_Settings_Records to keep one case from leaking
 * into the next. Widths, languages, section names and texts are checked through arguments and
 * return values alone.
 */
#include "model/settings/settings_catalogue.h"

#include "tests/model/settings_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using settings_test::Reset_Settings_Records;

constexpr std::int32_t SETTINGS_CATALOGUE_D = WINDOW_DEFAULT_PLACEMENT;

// A rectangle is X, Y, width and height. One equal to the maximised window is recognised before
// the on-screen check, which its -8 origin would fail; its numbers are then dropped for the
// default marker and only the show state remembers it. Others must fit: 0 + 1920 reaches the right
// edge and passes, 1500 + 800 = 2300 does not.
TEST(Settings_Catalogue, FramePlacementOnTheScreenMaximisedOrDefault) {
    // Default screen 1920 x 1080, maximised window 1936 x 1056.
    struct Case {
        std::int32_t Rect[4];
        bool Taken;
        std::int32_t Expected[4];
        int Show;
    } cases[] = {
        {{-8, -8, 1936, 1056},
         true,
         {SETTINGS_CATALOGUE_D, SETTINGS_CATALOGUE_D, SETTINGS_CATALOGUE_D, SETTINGS_CATALOGUE_D},
         WINDOW_SHOW_MAXIMIZED},
        {{0, 0, 800, 600}, true, {0, 0, 800, 600}, WINDOW_SHOW_NORMAL},
        {{0, 0, 1920, 1040}, true, {0, 0, 1920, 1040}, WINDOW_SHOW_NORMAL},
        {{100, 100, 0, 600}, false, {}, 0},   // no width
        {{100, 100, 600, -5}, false, {}, 0},  // no height
        {{-20, 10, 800, 600}, false, {}, 0},  // partly left of the screen, not maximised
        {{1500, 10, 800, 600}, false, {}, 0}, // partly right of the screen
        {{0, 0, 2500, 900}, false, {}, 0},    // wider than the screen but not maximised
        {{SETTINGS_CATALOGUE_D, SETTINGS_CATALOGUE_D, SETTINGS_CATALOGUE_D, SETTINGS_CATALOGUE_D},
         false,
         {},
         0}, // the default rectangle written back
    };
    for (const Case& c : cases) {
        Reset_Settings_Records();
        // A copy, not a reference: the call below writes to this same record, and a refusal has to
        // be compared with the values from before it.
        const Window_Record before = Window[WINDOW_FRAME];
        EXPECT_EQ(Settings_Take_Frame_Placement(c.Rect), c.Taken) << c.Rect[0] << "," << c.Rect[2];
        const Window_Record& w = Window[WINDOW_FRAME];
        if (c.Taken) {
            EXPECT_EQ(w.X, c.Expected[0]);
            EXPECT_EQ(w.Y, c.Expected[1]);
            EXPECT_EQ(w.Width, c.Expected[2]);
            EXPECT_EQ(w.Height, c.Expected[3]);
            EXPECT_EQ(w.Show, c.Show);
        } else {
            EXPECT_EQ(w.X, before.X);
            EXPECT_EQ(w.Width, before.Width);
        }
    }
    // Starts from maximised so that the return to the normal show state is visible.
    Window[WINDOW_FRAME].Show = WINDOW_SHOW_MAXIMIZED;
    Settings_Default_Frame_Placement();
    EXPECT_EQ(Window[WINDOW_FRAME].X, SETTINGS_CATALOGUE_D);
    EXPECT_EQ(Window[WINDOW_FRAME].Height, SETTINGS_CATALOGUE_D);
    EXPECT_EQ(Window[WINDOW_FRAME].Show, WINDOW_SHOW_NORMAL);

    // The maximised test follows the screen the user interface reports.
    Reset_Settings_Records();
    // With a larger maximised size reported, 1936 x 1056 no longer counts as maximised, so the
    // rectangle is judged as an ordinary one and its -8 origin refuses it.
    Set_System_Metric(SM_CXMAXIMIZED, 2576);
    Set_System_Metric(SM_CYMAXIMIZED, 1416);
    const std::int32_t old_screen[4] = {-8, -8, 1936, 1056};
    EXPECT_FALSE(Settings_Take_Frame_Placement(old_screen));
    Reset_Settings_Records();
}

// Values are X, Y, width, height, state and divider. The limit is the height less 32: for 500 that
// is 468, so a free divider of 700 stops at 468, whereas state 6 with 600 falls back to 3 * 500 /
// 4 = 375. Zero means three quarters only in the free state, and negatives become 0 in the states
// tried. State 262 is 256 + 6, hence 6.
TEST(Settings_Catalogue, PostPaneDividerFollowsStateAndHeight) {
    struct Case {
        std::int32_t Values[6];
        int State;
        int Split;
    } cases[] = {
        {{0, 0, 300, 500, 6, 600}, 6, 375}, // beyond h - 32: three quarters of h
        {{0, 0, 300, 500, 3, 0}, 3, 0},
        {{0, 0, 300, 500, 2, 0}, 1, 375}, // any other state is stored as free; 0 means 3h/4
        {{0, 0, 300, 500, 1, 700}, 1, 468},
        {{0, 0, 400, 600, 6, 700}, 6, 450},
        {{0, 0, 400, 600, 6, 0}, 6, 0},
        {{0, 0, 400, 600, 6, -4}, 6, 0},
        {{0, 0, 400, 600, 3, -1}, 3, 0},
        {{0, 0, 400, 600, 3, 500}, 3, 500},
        {{0, 0, 400, 600, 2, 900}, 1, 568},
        {{0, 0, 400, 600, 2, -7}, 1, 0},
        {{0, 0, 400, 600, 262, 100}, 6, 100}, // only the low byte of the state counts
        {{0, 0, 400, 20, 1, 10}, 1, 0},       // a pane lower than the margin keeps its divider at its top
    };
    for (const Case& c : cases) {
        Reset_Settings_Records();
        ASSERT_TRUE(Settings_Take_Post_Placement(c.Values));
        EXPECT_EQ(PST.Layout.Show_State, c.State) << c.Values[4] << "," << c.Values[5];
        EXPECT_EQ(PST.Layout.Split, c.Split) << c.Values[4] << "," << c.Values[5];
        EXPECT_EQ(Window[WINDOW_POSTPROCESSING].Height, c.Values[3]);
    }

    // An unusable rectangle changes nothing; the two failure actions differ in the divider.
    PST.Layout.Show_State = 3;
    // An arbitrary divider that no rule here would produce, so a kept value can be told from a
    // rewritten one.
    PST.Layout.Split = 77;
    const std::int32_t off_screen[6] = {0, 0, 400, 6000, 3, 10};
    EXPECT_FALSE(Settings_Take_Post_Placement(off_screen));
    EXPECT_EQ(PST.Layout.Split, 77);
    // A missing entry clears the rectangle but keeps state and divider; a malformed one, below,
    // also puts them back to free and 0.
    Settings_Post_Placement_Missing();
    EXPECT_EQ(Window[WINDOW_POSTPROCESSING].Width, 0);
    EXPECT_EQ(PST.Layout.Show_State, 3);
    EXPECT_EQ(PST.Layout.Split, 77);
    Settings_Post_Placement_Malformed();
    EXPECT_EQ(PST.Layout.Show_State, 1);
    EXPECT_EQ(PST.Layout.Split, 0);
    Reset_Settings_Records();
}

TEST(Settings_Catalogue, PanesToolbarAndDialogsStayOnTheScreen) {
    Reset_Settings_Records();
    const std::int32_t pane[4] = {0, 0, 200, 700};
    EXPECT_TRUE(Settings_Take_Pane_Placement(WINDOW_PROJECT, pane));
    EXPECT_EQ(Window[WINDOW_PROJECT].Height, 700);
    // Refused in turn for a negative height, a width beyond the screen, and a right edge at 1900 +
    // 200 = 2100.
    for (const auto& bad :
         {std::array<std::int32_t, 4>{0, 0, 200, -1}, std::array<std::int32_t, 4>{0, 0, 5000, 300},
          std::array<std::int32_t, 4>{1900, 0, 200, 300}}) {
        EXPECT_FALSE(Settings_Take_Pane_Placement(WINDOW_PROJECT, bad.data()));
        EXPECT_EQ(Window[WINDOW_PROJECT].Width, 200);
    }
    Settings_Clear_Placement(WINDOW_PROJECT);
    EXPECT_EQ(Window[WINDOW_PROJECT].Height, 0);

    const std::int32_t toolbar[4] = {1, 2, 3, 4};
    EXPECT_TRUE(Settings_Take_Toolbar(toolbar));
    EXPECT_EQ(Pane_Layout.Toolbar_Show[3], 4);
    // The toolbar is stored as left, top, right, bottom, so 300 to 100 is inverted. The second
    // rectangle's width is 2^32 - 1, which does not fit in 32 bits and must still be refused.
    const std::int32_t inverted[4] = {300, 40, 100, 70}, huge[4] = {INT32_MIN, 0, INT32_MAX, 10};
    EXPECT_FALSE(Settings_Take_Toolbar(inverted));
    EXPECT_FALSE(Settings_Take_Toolbar(huge));
    EXPECT_EQ(Pane_Layout.Toolbar_Show[0], 1);

    // Rect holds edges, not a size. Moving the corner to 100, 50 therefore has to shift the far
    // edges too: 100 + 530 = 630 and 50 + 308 = 358.
    Dialog_Placement.Rect[2] = 530, Dialog_Placement.Rect[3] = 308;
    const std::int32_t corner[2] = {100, 50}, off[2] = {-10, 50};
    EXPECT_TRUE(Settings_Take_Dialog_Position(corner));
    EXPECT_FALSE(Settings_Take_Dialog_Position(off));
    const std::int32_t rect[4] = {100, 50, 630, 358}; // the size is kept
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Dialog_Placement.Rect[k], rect[k]) << k;

    // The second value of the dialog size also becomes Menu_Height, so a refused pair must leave
    // that global alone as well.
    const int menu = Menu_Height;
    const std::int32_t too_big[2] = {88, 5000}, zero[2] = {0, 21}, fine[2] = {96, 24};
    EXPECT_FALSE(Settings_Take_Dialog_Size(too_big));
    EXPECT_FALSE(Settings_Take_Dialog_Size(zero));
    EXPECT_EQ(Menu_Height, menu);
    EXPECT_TRUE(Settings_Take_Dialog_Size(fine));
    EXPECT_EQ(Dialog_Placement.W, 96);
    EXPECT_EQ(Menu_Height, 24);
    Reset_Settings_Records();
}

TEST(Settings_Catalogue, LanguageFromLocaleAndFromStoredValue) {
    // Both Chinese locales 1028 and 3076 share language 3, and locales without a language of their
    // own give 0. The hexadecimal entries repeat 1041 and 3076.
    const std::pair<int, int> locales[] = {
        {1042, 5},   {1041, 4},  {2052, 2}, {1028, 3},
        {3076, 3},   {1033, 0},  {1031, 0}, {0x10000 + 1041, 4}, // only the low 16 bits count
        {0x0411, 4}, {0x0C04, 3}};
    for (auto [id, language] : locales) EXPECT_EQ(Settings_Language_From_Locale(id), language) << id;

    // Stored values 0 and 2 to 5 stand for themselves; 1 and anything outside the range fall back
    // to 0.
    const std::pair<int, int> values[] = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 4},
                                          {5, 5}, {6, 0}, {7, 0}, {-1, 0}};
    for (auto [value, language] : values) EXPECT_EQ(Settings_Language_From_Value(value), language) << value;
}

TEST(Settings_Catalogue, WidthsProcessSectionsAndTexts) {
    // Filled with 9 so that an entry the call fails to write shows up.
    std::int32_t widths[7] = {9, 9, 9, 9, 9, 9, 9};
    const std::int32_t read[7] = {20, 100, -5, 80, 80, 80, 0};
    Settings_Take_Widths(widths, 7, read);
    const std::int32_t expected[7] = {20, 100, 0, 80, 80, 80, 0};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(widths[k], expected[k]) << k;
    // A null list means nothing usable was read: all widths become 0 rather than keeping their
    // earlier values.
    Settings_Take_Widths(widths, 7, nullptr);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(widths[k], 0) << k;

    struct Case {
        int Simulation, Zaveduv;
        std::string_view Section;
        std::string_view Error_Key;
    } cases[] = {
        {1, 1, "PRJ_Process2D", "FE_Error_Cold"}, {2, 2, "PRJ_Process2D", "FE_Error_Hot"},
        {3, 3, "PRJ_Process3D", "FE_Error_Hot"},  {4, 0, "PRJ_Process3D", "FE_Error_Cold"},
        {0, 1, "PRJ_Process2D", "FE_Error_Cold"},
    };
    // Two independent choices: Simulation 3 and 4 select the 3D section and 0 to 2 the 2D one,
    // while Zaveduv 2 and 3 select the hot keys and 0 and 1 the cold ones.
    for (const Case& c : cases) {
        PRJ_Info info;
        info.Simulation = c.Simulation;
        info.Zaveduv = c.Zaveduv;
        EXPECT_EQ(Settings_Process_Section(info), c.Section);
        EXPECT_EQ(Settings_Process_Keys(Settings_Process_Hot(info)).FE_Error, c.Error_Key);
    }

    // Stored texts end with a zero inside the field and never split a character.
    Fixed_Text<8> field;
    // The comparison covers all 8 bytes, including the blanks after the zero; the explicit length
    // keeps the expected string from ending at its embedded zero.
    Settings_Set_Text(field, "abc");
    EXPECT_EQ(std::string(field.C, 8), std::string("abc\0    ", 8));
    // The text is 8 bytes and the zero leaves room for 7. Cutting there would halve the final
    // two-byte character, so it is dropped entirely and 6 bytes remain.
    Settings_Set_Text(field, "abcdef\xC3\xBC");
    EXPECT_EQ(std::string(field.C, 8), std::string("abcdef\0 ", 8));
    Settings_Set_Text(field, "");
    EXPECT_EQ(std::string(field.C, 8), std::string("\0       ", 8));
}

} // namespace
