// The exporters' picture of a window: what the user is told when none can be made, and that a made
// picture always releases its off-screen context.
#include "export/window_picture.h"
#include "model/shell/program_texts.h"
#include "platform/recorder.h"
#include "platform/system_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the real renderer and writes down each call in order, so a test can check the
// sequence as well as the result. The two answers can be changed beforehand to make opening or
// rendering fail; a picture is made only when Render_Answer is OFFSCREEN_DONE.
class Fake_Renderer : public Offscreen_Renderer {
public:
    std::int32_t Open(std::int32_t, std::int32_t, std::int32_t width, std::int32_t height) override {
        Calls.push_back("Open");
        width_ = width;
        height_ = height;
        return Open_Answer;
    }
    void Fit(std::int32_t mode) override { Calls.push_back("Fit " + std::to_string(mode)); }
    std::int32_t Render(std::int32_t what, Picture_Buffer& picture) override {
        Calls.push_back("Render " + std::to_string(what));
        if (Render_Answer == OFFSCREEN_DONE) {
            Picture_Buffer_Make(picture, 24, width_, height_);
            picture.Pixels[2] = 255; // red lower-left pixel
        }
        return Render_Answer;
    }
    void Close() override { Calls.push_back("Close"); }

    std::vector<std::string> Calls;
    std::int32_t Open_Answer = 2;
    std::int32_t Render_Answer = OFFSCREEN_DONE;

private:
    std::int32_t width_ = 0, height_ = 0;
};

class Window_Picture : public ::testing::Test {
protected:
    // The fakes are local variables of the tests. Taking the pointer out here also covers a test
    // that an ASSERT ends early, so the next test does not meet a renderer that is gone.
    void TearDown() override { Install_Offscreen_Renderer(nullptr); }
    Scoped_Hook_Recorder hooks_;
};

TEST_F(Window_Picture, WithoutARendererTheUserIsToldNoPictureCanBeMade) {
    Install_Offscreen_Renderer(nullptr);
    Picture_Buffer picture;
    picture.Width = 3; // whatever was there goes
    EXPECT_FALSE(Export_Window_Picture(1, 640, 480, OFFSCREEN_FIT_KEEP, OFFSCREEN_WINDOW, picture));
    EXPECT_EQ(picture.Width, 0);
    EXPECT_TRUE(picture.Pixels.empty());
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(
        hooks_.Boxes[0].Text,
        "No picture of the window can be made: drawing off screen is not available; no file was written.");
}

TEST_F(Window_Picture, APictureIsOpenedFittedRenderedAndClosed) {
    Fake_Renderer r;
    Install_Offscreen_Renderer(&r);
    Picture_Buffer picture;
    ASSERT_TRUE(Export_Window_Picture(1, 5, 3, OFFSCREEN_FIT_SCENE, OFFSCREEN_GRAPH, picture));
    EXPECT_EQ(r.Calls, (std::vector<std::string>{"Open", "Fit 2", "Render 1", "Close"}));
    EXPECT_EQ(picture.Width, 5);
    // Five pixels of 24 bits take 15 bytes, and a row is filled up to a multiple of four, which
    // gives 16.
    EXPECT_EQ(picture.Row_Bytes, 16);
    EXPECT_EQ(picture.Pixels[2], 255);
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Window_Picture, FailuresMakeNoPictureAndLeaveNothingOpen) {
    const std::int32_t saved_limit = Print.Bitmap_Limit;
    // The failures differ in how far they get. A bad size is refused before Open and the user is
    // told the size. A failed Open needs no Close and shows no box. A failed Render must still be
    // followed by Close, also without a box.
    struct Case {
        const char* what;
        std::int32_t width, height, open, render;
        std::vector<std::string> calls;
        const char* told; // the size in the box, or nothing
    } cases[] = {
        {"zero width", 0, 480, 2, OFFSCREEN_DONE, {}, "0 x 480"},
        {"beyond the budget", 2000, 2000, 2, OFFSCREEN_DONE, {}, "2000 x 2000"},
        {"no context", 640, 480, OFFSCREEN_NO_CONTEXT, OFFSCREEN_DONE, {"Open"}, nullptr},
        {"render fails", 640, 480, 2, OFFSCREEN_NO_SURFACE, {"Open", "Fit 0", "Render 0", "Close"}, nullptr},
    };
    for (const Case& c : cases) {
        // At three bytes a pixel, 640 x 480 takes 921,600 bytes and 2000 x 2000 takes 12,000,000.
        Print.Bitmap_Limit = 2000; // 2,048,000 bytes: 640 x 480 fits, 2000 x 2000 does not
        Fake_Renderer r;
        r.Open_Answer = c.open;
        r.Render_Answer = c.render;
        Install_Offscreen_Renderer(&r);
        // The recorder lasts for the whole test, so its boxes are cleared to make the counts below
        // belong to one case.
        hooks_.Clear();
        Picture_Buffer picture;
        EXPECT_FALSE(
            Export_Window_Picture(1, c.width, c.height, OFFSCREEN_FIT_KEEP, OFFSCREEN_WINDOW, picture))
            << c.what;
        EXPECT_TRUE(picture.Pixels.empty()) << c.what;
        EXPECT_EQ(r.Calls, c.calls) << c.what;
        if (c.told) {
            ASSERT_EQ(hooks_.Boxes.size(), 1u) << c.what;
            EXPECT_NE(hooks_.Boxes[0].Text.find(c.told), std::string::npos) << hooks_.Boxes[0].Text;
        } else {
            EXPECT_TRUE(hooks_.Boxes.empty()) << c.what;
        }
        // The fake ends with this round of the loop, so it is uninstalled first.
        Install_Offscreen_Renderer(nullptr);
    }
    Print.Bitmap_Limit = saved_limit;
}

} // namespace
