// The off-screen picture path of the core: image sizes in 64-bit bytes against the picture budget,
// and the order in which the core's calls reach an installed renderer.
#include "platform/offscreen_render_hook.h"
#include "platform/system_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Picture_Size, RowsArePaddedToFourBytes) {
    struct Case {
        std::int32_t bits, width;
        std::int64_t row;
    } cases[] = {{24, 1, 4},
                 {24, 4, 12},
                 {24, 5, 16},
                 {24, 1202, 3608},
                 {32, 3, 12},
                 {32, 1, 4},
                 {24, 0, 0},
                 {24, -7, 0},
                 // The depths of other bitmaps: one pixel is one padded word at each; 16 bits count as 24.
                 {1, 1, 4},
                 {1, 33, 8},
                 {4, 1, 4},
                 {4, 9, 8},
                 {8, 1, 4},
                 {8, 5, 8},
                 {32, 100, 400},
                 {24, 100, 300},
                 {16, 2, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(Picture_Row_Bytes(c.bits, c.width), c.row) << c.bits << " " << c.width;
}

TEST(Picture_Size, BytesAreCountedIn64Bits) {
    // Large enough that 3 w h and the budget both leave 32-bit arithmetic.
    EXPECT_EQ(Picture_Bytes(24, 16384, 16384), std::int64_t{3} * 16384 * 16384);
    EXPECT_EQ(Picture_Bytes(24, 40000, 40000), std::int64_t{120000} * 40000);
    EXPECT_EQ(Picture_Bytes(32, 50000, 50000), std::int64_t{200000} * 50000);
    EXPECT_EQ(Picture_Bytes(24, 0, 10), 0);
    EXPECT_EQ(Picture_Bytes(24, 10, 0), 0);
    EXPECT_EQ(Picture_Bytes(24, 10, -1), 0);
}

class Budget : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Print.Bitmap_Limit; }
    void TearDown() override { Print.Bitmap_Limit = saved_; }
    std::int32_t saved_ = 0;
};

// A sixteenth of the machine's free memory between 64 and 512 MiB, never above the print set-up's
// limit, which is scaled by 1024 in 64 bits.
TEST_F(Budget, TheBudgetIsAShareOfTheFreeMemoryWithinTheSetting) {
    constexpr std::int64_t MiB = std::int64_t{1} << 20;
    constexpr std::uint64_t GiB = std::uint64_t{1} << 30;
    const struct Case {
        std::int32_t limit;
        bool known;
        std::uint64_t available;
        std::int64_t budget;
    } cases[] = {
        {51200000, true, 24 * GiB, 512 * MiB}, // the cap: an A4 page at 1200 dots per inch fits
        {51200000, true, 4 * GiB, 256 * MiB},
        {51200000, true, GiB / 2, 64 * MiB}, // the floor
        {51200000, true, 0, 64 * MiB},
        {51200000, true, ~std::uint64_t{0}, 512 * MiB},
        {51200000, false, 0, 256 * MiB}, // the free memory unknown
        {2000, true, 24 * GiB, 2048000}, // the setting below the machine's share
        {1, false, 0, 1024},
        // 4,295,065,600 bytes, which 32-bit arithmetic would wrap to 98,304.
        {4194400, true, 24 * GiB, 512 * MiB},
        {4194400, true, 128 * GiB, 512 * MiB},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Offscreen_Budget_Of(c.limit, c.known, c.available), c.budget)
            << c.limit << " " << c.known << " " << c.available;
    }
    // This machine's: within the bounds, and what a 24-bit picture is checked against.
    Print.Bitmap_Limit = 51200000;
    const std::int64_t budget = Offscreen_Budget_Bytes();
    EXPECT_GE(budget, 64 * MiB);
    EXPECT_LE(budget, 512 * MiB);
    EXPECT_TRUE(Offscreen_Size_Allowed(24, 3840, 2160));
    EXPECT_FALSE(Offscreen_Size_Allowed(24, 16384, 16384)); // 805 MB
}

TEST_F(Budget, ZeroAndOversizedPicturesAreRefused) {
    Print.Bitmap_Limit = 1; // 1024 bytes
    struct Case {
        std::int32_t bits, width, height;
        bool allowed;
    } cases[] = {
        {24, 16, 16, true},  // 768 bytes
        {24, 20, 17, true},  // 60 x 17 = 1020
        {24, 20, 18, false}, // 1080
        {32, 16, 16, true},  // the budget is set for the 24-bit picture
        {24, 0, 16, false},  {24, 16, 0, false}, {24, -1, 16, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Offscreen_Size_Allowed(c.bits, c.width, c.height), c.allowed)
            << c.bits << " " << c.width << " x " << c.height;
    Picture_Buffer picture;
    EXPECT_FALSE(Picture_Buffer_Make(picture, 24, 20, 18));
    EXPECT_TRUE(picture.Pixels.empty());
    EXPECT_EQ(picture.Width, 0);
    ASSERT_TRUE(Picture_Buffer_Make(picture, 24, 5, 3));
    EXPECT_EQ(picture.Row_Bytes, 16);
    EXPECT_EQ(picture.Pixels.size(), 48u);
}

// A renderer that keeps the calls it gets.
class Call_Recorder : public Offscreen_Renderer {
public:
    std::int32_t Open(std::int32_t id, std::int32_t bits, std::int32_t width, std::int32_t height) override {
        Calls.push_back("Open " + std::to_string(id) + " " + std::to_string(bits) + " " +
                        std::to_string(width) + " " + std::to_string(height));
        return Open_Answer;
    }
    void Fit(std::int32_t mode) override { Calls.push_back("Fit " + std::to_string(mode)); }
    std::int32_t Render(std::int32_t what, Picture_Buffer& picture) override {
        Calls.push_back("Render " + std::to_string(what));
        Picture_Buffer_Make(picture, 24, 2, 2);
        return OFFSCREEN_DONE;
    }
    void Close() override { Calls.push_back("Close"); }
    std::vector<std::string> Calls;
    std::int32_t Open_Answer = 7;
};

class Renderer_Calls : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Print.Bitmap_Limit; }
    void TearDown() override {
        Install_Offscreen_Renderer(nullptr);
        Print.Bitmap_Limit = saved_;
    }
    std::int32_t saved_ = 0;
};

TEST_F(Renderer_Calls, WithoutARendererNothingCanBeMade) {
    Install_Offscreen_Renderer(nullptr);
    EXPECT_FALSE(Offscreen_Renderer_Installed());
    EXPECT_EQ(Offscreen_Render_Open(1, 24, 100, 100), OFFSCREEN_NO_RENDERER);
    Picture_Buffer picture;
    EXPECT_EQ(Offscreen_Render_Picture(OFFSCREEN_WINDOW, picture), OFFSCREEN_NO_RENDERER);
    Offscreen_Render_Fit(OFFSCREEN_FIT_SCENE);
    Offscreen_Render_Close();
}

TEST_F(Renderer_Calls, CallsReachTheRendererInOrderAndOnlyWhileOpen) {
    Call_Recorder r;
    Install_Offscreen_Renderer(&r);
    Picture_Buffer picture;
    // Nothing open yet: neither a picture nor a fit nor a close reaches the renderer.
    EXPECT_EQ(Offscreen_Render_Picture(OFFSCREEN_WINDOW, picture), OFFSCREEN_NOT_OPEN);
    Offscreen_Render_Fit(OFFSCREEN_FIT_ASPECT);
    Offscreen_Render_Close();
    EXPECT_TRUE(r.Calls.empty());

    EXPECT_EQ(Offscreen_Render_Open(3, 24, 640, 480), 7);
    Offscreen_Render_Fit(OFFSCREEN_FIT_SCENE);
    EXPECT_EQ(Offscreen_Render_Picture(OFFSCREEN_GRAPH, picture), OFFSCREEN_DONE);
    Offscreen_Render_Close();
    Offscreen_Render_Close(); // a second close does nothing
    EXPECT_EQ(r.Calls, (std::vector<std::string>{"Open 3 24 640 480", "Fit 2", "Render 1", "Close"}));
}

// The budget an open picture was checked against holds until it is closed, so its renderer's own
// checks (the buffer it reads into) cannot refuse what the open allowed.
TEST_F(Renderer_Calls, AnOpenPictureKeepsTheBudgetItWasOpenedWith) {
    Call_Recorder r;
    Install_Offscreen_Renderer(&r);
    Print.Bitmap_Limit = 1000;                            // 1,024,000 bytes
    ASSERT_EQ(Offscreen_Render_Open(1, 24, 400, 400), 7); // 480,000 bytes
    Print.Bitmap_Limit = 100;
    EXPECT_EQ(Offscreen_Budget_Bytes(), 1024000);
    Picture_Buffer picture;
    EXPECT_TRUE(Picture_Buffer_Make(picture, 24, 400, 400));
    Offscreen_Render_Close();
    EXPECT_EQ(Offscreen_Budget_Bytes(), 102400);
    EXPECT_FALSE(Picture_Buffer_Make(picture, 24, 400, 400));
    // A refused or failed open holds nothing.
    EXPECT_EQ(Offscreen_Render_Open(1, 24, 400, 400), OFFSCREEN_BAD_SIZE);
    Print.Bitmap_Limit = 1000;
    r.Open_Answer = OFFSCREEN_NO_CONTEXT;
    EXPECT_EQ(Offscreen_Render_Open(1, 24, 400, 400), OFFSCREEN_NO_CONTEXT);
    Print.Bitmap_Limit = 100;
    EXPECT_EQ(Offscreen_Budget_Bytes(), 102400);
}

TEST_F(Renderer_Calls, RefusedSizesAndFailedOpensLeaveNothingOpen) {
    Call_Recorder r;
    Install_Offscreen_Renderer(&r);
    Print.Bitmap_Limit = 1;
    EXPECT_EQ(Offscreen_Render_Open(1, 24, 0, 10), OFFSCREEN_BAD_SIZE);
    EXPECT_EQ(Offscreen_Render_Open(1, 24, 100, 100), OFFSCREEN_BAD_SIZE);
    EXPECT_TRUE(r.Calls.empty());

    Print.Bitmap_Limit = 51200000;
    r.Open_Answer = OFFSCREEN_NO_CONTEXT;
    EXPECT_EQ(Offscreen_Render_Open(1, 24, 100, 100), OFFSCREEN_NO_CONTEXT);
    Picture_Buffer picture;
    EXPECT_EQ(Offscreen_Render_Picture(OFFSCREEN_WINDOW, picture), OFFSCREEN_NOT_OPEN);
    Offscreen_Render_Close();
    EXPECT_EQ(r.Calls, (std::vector<std::string>{"Open 1 24 100 100"}));
}

TEST_F(Renderer_Calls, ASecondOpenOrARemovalClosesThePictureOpenBefore) {
    Call_Recorder r;
    Install_Offscreen_Renderer(&r);
    Offscreen_Render_Open(1, 24, 10, 10);
    Offscreen_Render_Open(2, 24, 20, 20);
    Install_Offscreen_Renderer(nullptr);
    EXPECT_EQ(r.Calls, (std::vector<std::string>{"Open 1 24 10 10", "Close", "Open 2 24 20 20", "Close"}));
}

} // namespace
