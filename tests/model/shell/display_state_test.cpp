/*
 * Checks the resets of the title, window and font records, the menu height worked out from system
 * metrics, and the rules a stored window placement must meet. The records are global, so a reset
 * test first fills them with values a reset would not leave, then calls the routine with a mode
 * number and compares what changed with what stayed. Mode 0 resets the most; the other modes tried
 * here clear less or nothing. Several tests also capture the log, where a reset writes one line
 * with its name and mode.
 */
#include "model/shell/display_state.h"
#include "platform/log.h"
#include "platform/system_metrics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Collects log lines while it lives. The log is handed the address of lines_, so the destructor
// withdraws it before the vector goes. It ends capture altogether instead of restoring an earlier
// target, so two of these must not overlap.
class Log_Lines {
public:
    Log_Lines() { Log_Capture(&lines_); }
    ~Log_Lines() { Log_Capture(nullptr); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

TEST(Display_State, TitleLabelsAreBlankPaddedWithoutNul) {
    // With x in the bytes beforehand, a byte the reset skips shows up as a mismatch.
    for (auto& label : Title.Label) std::memset(label.C, 'x', sizeof label.C);
    Log_Lines log;
    Init_Module_Title(0);
    const char* expected[] = {
        "Xmin-Xmax : ", "Ymin-Ymax : ", "Zmin-Zmax : ", "Vertexes  : ", "Facets    : ", "Volume    : "};
    for (int i = 1; i <= TITLE_LABELS; ++i) {
        // Takes the full array size, because reading up to a NUL would hide the very byte the test
        // looks for. From position 12 to the end there may be blanks only.
        std::string text(Title.Label[i].C, sizeof Title.Label[i].C);
        EXPECT_EQ(text.substr(0, 12), expected[i - 1]) << i;
        EXPECT_EQ(text.find_first_not_of(' ', 12), std::string::npos) << i;
    }
    EXPECT_EQ(log.Lines(), std::vector<std::string>{" Init_Module_Title 0"});

    Title.Label[1].Set("changed");
    Init_Module_Title(1);
    EXPECT_EQ(Title.Label[1].View(), "changed");
}

// Every window record with handles and a placement set.
void Dirty_Windows() {
    for (int i = 0; i < WINDOW_COUNT; ++i) {
        Window_Record& w = Window[i];
        w.hWnd = 100 + i;
        for (int k = 0; k < 7; ++k) w.Handle[k] = 200 + k;
        w.hAccel = 300;
        w.X = 10 + i, w.Y = 20, w.Width = 300, w.Height = 400;
        for (int k = 0; k < 4; ++k) w.Placement[k] = 5 + k;
        w.Show = WINDOW_SHOW_MAXIMIZED;
    }
}

// True only if both single handles and the whole array are zero. False means at least one is left,
// not that all are.
bool Handles_Cleared(const Window_Record& w) {
    if (w.hWnd != 0 || w.hAccel != 0) return false;
    for (Window_Key h : w.Handle)
        if (h != 0) return false;
    return true;
}

TEST(Display_State, WindowModeZeroRestoresTheDefaultPlacements) {
    Dirty_Windows();
    Init_Module_Window(0);
    for (int i = 0; i < WINDOW_COUNT; ++i) {
        const Window_Record& w = Window[i];
        EXPECT_TRUE(Handles_Cleared(w)) << i;
        EXPECT_EQ(w.Show, WINDOW_SHOW_NORMAL) << i;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(w.Placement[k], 0) << i;
        // Only the frame gets the most negative 32-bit value in its position and size; the other
        // windows get plain zeros.
        std::int32_t expected = i == WINDOW_FRAME ? std::int32_t(0x80000000u) : 0;
        EXPECT_EQ(w.X, expected) << i;
        EXPECT_EQ(w.Y, expected) << i;
        EXPECT_EQ(w.Width, expected) << i;
        EXPECT_EQ(w.Height, expected) << i;
    }
}

TEST(Display_State, WindowModesOneAndTwoKeepPlacementsAndTheFrame) {
    // Each row lists, by window index, whether the mode clears the handles and the show state.
    // Position, size and placement must survive even where reset is true: window 2 keeps X = 12
    // and Placement[3] = 5 + 3 = 8. Mode 3 clears nothing but still logs.
    struct Case {
        int mode;
        bool reset[WINDOW_COUNT];
    };
    const Case cases[] = {
        {1, {false, false, true, true, true, true}},
        {2, {false, false, true, true, true, false}},
        {3, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        Dirty_Windows();
        Log_Lines log;
        Init_Module_Window(c.mode);
        for (int i = 0; i < WINDOW_COUNT; ++i) {
            const Window_Record& w = Window[i];
            EXPECT_EQ(Handles_Cleared(w), c.reset[i]) << c.mode << " window " << i;
            EXPECT_EQ(w.Show, c.reset[i] ? WINDOW_SHOW_NORMAL : WINDOW_SHOW_MAXIMIZED) << c.mode << " " << i;
            EXPECT_EQ(w.X, 10 + i) << c.mode << " " << i;
            EXPECT_EQ(w.Height, 400) << c.mode << " " << i;
            EXPECT_EQ(w.Placement[3], 8) << c.mode << " " << i;
        }
        EXPECT_EQ(log.Lines(), std::vector<std::string>{" Init_Module_Window " + std::to_string(c.mode)});
    }
}

TEST(Display_State, MenuHeightFromSystemMetrics) {
    struct Case {
        int menu, border, caption, expected;
    };
    // The rows fit menu + 2 * border - 1, so 19 + 2 - 1 = 20 and 30 + 4 - 1 = 33. Where the
    // caption equals the menu size, 19 and 19, the result is one more, 21.
    for (Case c : {Case{19, 1, 23, 20}, Case{19, 1, 20, 20}, Case{19, 1, 19, 21}, Case{30, 2, 40, 33}}) {
        Set_System_Metric(SM_CYMENUSIZE, c.menu);
        Set_System_Metric(SM_CYBORDER, c.border);
        Set_System_Metric(SM_CYCAPTION, c.caption);
        Setup_Menu_Height();
        EXPECT_EQ(Menu_Height, c.expected) << c.menu << " " << c.border << " " << c.caption;
    }
    // The metrics and Menu_Height are global, so both go back to their defaults before another
    // test reads them.
    Reset_System_Metrics();
    Setup_Menu_Height();
    EXPECT_EQ(Menu_Height, 20); // the defaults without a user interface
}

TEST(Display_State, FontSetupReleasesBothRecordsInModeZero) {
    for (Font* f : {&Font_Frame, &Font_Offscreen}) {
        Font_Resize(*f, 30);
        // Scale is set to show that the reset drops the size and both arrays but leaves the scale
        // alone.
        f->Scale = 1.5f;
    }
    Init_Module_Window(0); // unrelated resets leave the fonts alone
    Setup_Module_Font(1);
    EXPECT_EQ(Font_Frame.nSize, 30);
    Log_Lines log;
    Setup_Module_Font(0);
    for (Font* f : {&Font_Frame, &Font_Offscreen}) {
        EXPECT_EQ(f->nSize, 0);
        EXPECT_FALSE(f->Used.Allocated());
        EXPECT_FALSE(f->Base.Allocated());
        EXPECT_EQ(f->Scale, 1.5f);
    }
    EXPECT_EQ(log.Lines(), std::vector<std::string>{" Setup_Module_Font 0"});
}

TEST(Display_State, StoredPlacementsAreCheckedAgainstTheScreen) {
    struct Case {
        std::int32_t x, y, w, h;
        bool ok;
    };
    const std::int32_t sw = 1920, sh = 1080;
    // A placement passes with x and y not negative, sizes above zero and both far edges on the
    // screen: 1120 + 800 = 1920 just fits, 1500 + 800 = 2300 does not. For x = 2147483000 a 32-bit
    // sum with 800 would wrap to a negative number and seem to fit.
    const Case cases[] = {
        {0, 0, 800, 600, true},
        {1120, 480, 800, 600, true}, // touching the right and bottom edges
        {0, 0, 1920, 1080, true},
        {0, 0, 0, 600, false},
        {0, 0, 800, -5, false},
        {-8, -8, 1936, 1056, false}, // a maximised frame's rectangle is larger than the screen
        {1500, 0, 800, 600, false},
        {0, 600, 800, 600, false},
        {-1, 0, 800, 600, false},
        {2147483000, 0, 800, 600, false}, // no wrap-round
        {0, 0, 2147483647, 2147483647, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window_Placement_Valid(c.x, c.y, c.w, c.h, sw, sh), c.ok)
            << c.x << "," << c.y << "," << c.w << "," << c.h;
    }
    // The size check takes no position; it wants both sides above zero and no larger than the
    // screen.
    EXPECT_TRUE(Window_Size_Valid(88, 20, sw, sh));
    EXPECT_FALSE(Window_Size_Valid(88, 0, sw, sh));
    EXPECT_FALSE(Window_Size_Valid(-88, 20, sw, sh));
    EXPECT_FALSE(Window_Size_Valid(88, 5000, sw, sh));
}

} // namespace
