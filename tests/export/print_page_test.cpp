// Printing a window on one page: where the picture goes on the page, the size the window is drawn
// at for the page, which of the printer's two ways draws it, what the log and the user are told, and
// the off-screen picture opened and closed around the print.
#include "export/print_page.h"

#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "platform/system_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A printer page that records what is drawn on it.
class Print_Test_Page : public Print_Page_Device {
public:
    std::int32_t Caps = RC_STRETCHDIB | RC_STRETCHBLT;
    std::int32_t Cx = 4000, Cy = 6000;
    int DIB_Answer = 1, Blt_Answer = 1;
    std::vector<std::string> Calls;
    Picture_Buffer Drawn;

    std::int32_t Raster_Caps() const override { return Caps; }
    void Page_Size(std::int32_t& cx, std::int32_t& cy) const override { cx = Cx, cy = Cy; }
    int Stretch_DIB(const Print_Placement& p, const Picture_Buffer& picture) override {
        Calls.push_back("DIB " + Text(p));
        Drawn = picture;
        return DIB_Answer;
    }
    int Stretch_Blt(const Print_Placement& p, const Picture_Buffer& picture) override {
        Calls.push_back("BLT " + Text(p));
        Drawn = picture;
        return Blt_Answer;
    }
    static std::string Text(const Print_Placement& p) {
        return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.w) + " " +
               std::to_string(p.h);
    }
};

// A renderer that paints its picture one grey and records its calls, with a window record of its own
// while a picture is open, as the program's renderer has.
class Print_Test_Renderer : public Offscreen_Renderer {
public:
    std::int32_t Render_Answer = OFFSCREEN_DONE;
    std::vector<std::string> Calls;
    std::int32_t Open(std::int32_t id, std::int32_t, std::int32_t width, std::int32_t height) override {
        Calls.push_back("Open " + std::to_string(id) + " " + std::to_string(width) + "x" +
                        std::to_string(height));
        width_ = width, height_ = height;
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        MDI.MDI_Table(MDI.nMDI).Target = 1;
        return MDI.nMDI;
    }
    void Fit(std::int32_t mode) override { Calls.push_back("Fit " + std::to_string(mode)); }
    void Line_Width(float width) override {
        char text[32];
        std::snprintf(text, sizeof text, "Line_Width %g", width);
        Calls.push_back(text);
    }
    std::int32_t Render(std::int32_t what, Picture_Buffer& picture) override {
        Calls.push_back("Render " + std::to_string(what));
        if (Render_Answer != OFFSCREEN_DONE) return Render_Answer;
        Picture_Buffer_Make(picture, 24, width_, height_);
        for (std::uint8_t& b : picture.Pixels) b = 77;
        return OFFSCREEN_DONE;
    }
    void Close() override {
        Calls.push_back("Close");
        MDI_Delete(MDI.MDI_Table, MDI.nMDI, MDI.nMDI);
    }

private:
    std::int32_t width_ = 0, height_ = 0;
};

Picture_Buffer Print_Test_Picture(std::int32_t w, std::int32_t h) {
    Picture_Buffer p;
    Picture_Buffer_Make(p, 24, w, h);
    return p;
}

class Print_Page : public ::testing::Test {
protected:
    void SetUp() override {
        Print = Print_Module();
        MDI_Init(MDI);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Install_Offscreen_Renderer(nullptr);
        MDI_Init(MDI);
    }
    // A document window whose drawing area is w x h.
    std::int32_t Window(std::int32_t w, std::int32_t h) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = MDI_KIND_PROJECT;
        v.Client_Area[2] = v.Viewport[2] = w;
        v.Client_Area[3] = v.Viewport[3] = h;
        return MDI.nMDI;
    }
    std::vector<std::string> log_;
    Scoped_Hook_Recorder hooks_;
};

} // namespace

TEST_F(Print_Page, ThePictureFillsThePageWidthOrHeightCentredWithItsShapeKept) {
    const struct Case {
        std::int32_t bw, bh, cx, cy;
        Print_Placement expected;
    } cases[] = {
        {1000, 500, 4000, 6000, {0, 2000, 4000, 2000}},
        {500, 1000, 4000, 6000, {500, 0, 3000, 6000}},
        {400, 600, 4000, 6000, {0, 0, 4000, 6000}}, // the page's own shape
        {3, 1, 10, 10, {0, 3, 10, 3}},              // 10 / 3, and (10 - 3) / 2 toward zero
        {1, 1000, 4000, 6000, {1997, 0, 6, 6000}},
        {0, 500, 4000, 6000, {0, 0, 0, 0}}, // no pixels: nothing to place
        {1000, 500, 0, 6000, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Print_Placement p = Print_Fit_Page(c.bw, c.bh, c.cx, c.cy);
        SCOPED_TRACE(std::to_string(c.bw) + "x" + std::to_string(c.bh) + " on " + std::to_string(c.cx) + "x" +
                     std::to_string(c.cy));
        EXPECT_EQ(Print_Test_Page::Text(p), Print_Test_Page::Text(c.expected));
    }
}

TEST_F(Print_Page, TheWindowIsDrawnAtThePageSizeWithItsShapeAndAWidthOfWholeWords) {
    constexpr std::int64_t plenty = std::int64_t{1} << 40;
    const struct Case {
        std::int32_t w, h, pw, ph;
        std::int64_t budget;
        std::int32_t width, height;
        double scale;
    } cases[] = {
        {1000, 500, 4800, 6600, plenty, 4800, 2400, 1.0}, // wider than the page in shape
        {601, 500, 2000, 1000, plenty, 1204, 1000, 1.0},  // 1202 wide, rounded up to 1204
        {500, 500, 4000, 3000, plenty, 3000, 3000, 1.0},
        {1000, 500, 4800, 6600, 3 * 4800 * 2400 - 1, 2400, 1200, 0.5}, // halved once
        {1000, 500, 4800, 6600, 3 * 1200 * 600, 1200, 600, 0.25},      // twice: the budget reached
        {0, 500, 4800, 6600, plenty, 0, 0, 0.0},                       // a minimised window
        {1000, 500, 4800, 0, plenty, 0, 0, 0.0},                       // a page without pixels
        {1, 100000, 6000, 6000, plenty, 4, 6000, 1.0},                 // 0 wide, one word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " on " + std::to_string(c.pw) + "x" +
                     std::to_string(c.ph));
        const Print_Picture_Size s = Print_Window_Picture_Size(c.w, c.h, c.pw, c.ph, c.budget);
        EXPECT_EQ(s.Width, c.width);
        EXPECT_EQ(s.Height, c.height);
        EXPECT_DOUBLE_EQ(s.Scale, c.scale);
    }
}

// With the budget of the machine the test runs on (between 64 and 512 MiB), an A4 page at 300 dots
// per inch takes the whole picture and one at 2400 is printed from a halved one.
TEST_F(Print_Page, ABigPageIsPrintedFromAPictureHalvedToTheMachinesBudget) {
    const std::int64_t budget = Offscreen_Budget_Bytes();
    const Print_Picture_Size small = Print_Window_Picture_Size(1000, 500, 3508, 2480, budget);
    EXPECT_EQ(small.Width, 3508);
    EXPECT_EQ(small.Height, 1754);
    EXPECT_DOUBLE_EQ(small.Scale, 1.0);
    const Print_Picture_Size big = Print_Window_Picture_Size(1000, 500, 28062, 19842, budget);
    EXPECT_LE(big.Scale, 0.5);
    EXPECT_LE(3 * std::int64_t{big.Width} * big.Height, budget);
    EXPECT_GT(3 * std::int64_t{big.Width} * big.Height * 4, budget) << "halved more than needed";
    EXPECT_EQ(big.Width, (static_cast<std::int32_t>(28062 * big.Scale) + 3) / 4 * 4);
}

// The lines of a print are min(w, h) / 1200 of the window's viewport wide, at least 1, whatever the
// page: the picture's font scale (2.68 for a picture 2400 high) is not taken.
TEST_F(Print_Page, ThePrintsLinesFollowTheWindowsViewport) {
    const struct Case {
        std::int32_t w, h;
        float width;
    } cases[] = {{1000, 500, 1.0f},
                 {1280, 1024, 1.0f},
                 {1800, 2000, 1.5f},
                 {3000, 2400, 2.0f},
                 {3840, 2160, 1.8f},
                 {0, 0, 1.0f},
                 {1201, 9000, 1201.0f / 1200.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Print_Line_Width(c.w, c.h), c.width) << c.w << " x " << c.h;

    Print_Test_Renderer renderer;
    Install_Offscreen_Renderer(&renderer);
    const std::int32_t id = Window(2400, 2000);
    // The viewport, not the drawing area, is what the window shows.
    MDI.MDI_Table(id).Viewport[3] = 1800;
    Print_Test_Page page;
    page.Cx = 1200, page.Cy = 1000;
    EXPECT_TRUE(Print_Window_Offscreen(page, id));
    EXPECT_EQ(renderer.Calls,
              (std::vector<std::string>{"Open 1 1200x1000", "Line_Width 1.5", "Render 0", "Close"}));
}

TEST_F(Print_Page, ThePrinterDrawsByItsBestWayAndTheLogSaysWhere) {
    const struct Case {
        const char* name;
        std::int32_t caps;
        int dib_answer, blt_answer;
        std::vector<std::string> calls;
        const char* dib_bit;
        const char* blt_bit;
        bool box;
    } cases[] = {
        {"both", RC_STRETCHDIB | RC_STRETCHBLT, 1, 1, {"DIB 0 2000 4000 2000"}, "8192", "2048", false},
        {"bitmaps only", RC_STRETCHBLT, 1, 1, {"BLT 0 2000 4000 2000"}, "0", "2048", false},
        {"neither", 0, 1, 1, {}, "0", "0", false},
        {"a failed stretch", RC_STRETCHDIB, PRINT_GDI_ERROR, 1, {"DIB 0 2000 4000 2000"}, "8192", "0", true},
        {"a failed bitmap", RC_STRETCHBLT, 1, 0, {"BLT 0 2000 4000 2000"}, "0", "2048", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        hooks_.Clear();
        Print_Test_Page page;
        page.DIB_Answer = c.dib_answer;
        page.Blt_Answer = c.blt_answer;
        const Picture_Buffer picture = Print_Test_Picture(1000, 500);
        Print_GL_Bitmap(page, picture, c.caps, 4000, 6000);
        EXPECT_EQ(page.Calls, c.calls);
        ASSERT_EQ(log_.size(), 5u);
        EXPECT_EQ(log_[0], " ImageOffset.cx, ImageOffset.cy 0 2000");
        EXPECT_EQ(log_[1], " PageSize.cx, PageSize.cy 4000 2000");
        EXPECT_EQ(log_[2], " BitmapInfo.bmiHeader.biWidth, BitmapInfo.bmiHeader.biHeight 1000 500");
        EXPECT_EQ(log_[3], std::string("iand(nRasterCaps,RC_STRETCHDIB) ") + c.dib_bit);
        EXPECT_EQ(log_[4], std::string("iand(nRasterCaps,RC_STRETCHBLT) ") + c.blt_bit);
        if (c.box) {
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_EQ(hooks_.Boxes[0].Text, "Failed in StretchDIBits");
            EXPECT_EQ(hooks_.Boxes[0].Style, 8208u); // task-modal, error icon
        } else {
            EXPECT_TRUE(hooks_.Boxes.empty());
        }
    }
    // The failure speaks the frame's language; the call keeps its name.
    const std::int32_t kept = Language_Index;
    Language_Index = LANGUAGE_JAPANESE;
    hooks_.Clear();
    Print_Test_Page page;
    page.DIB_Answer = PRINT_GDI_ERROR;
    Print_GL_Bitmap(page, Print_Test_Picture(1000, 500), RC_STRETCHDIB, 4000, 6000);
    Language_Index = kept;
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text, "StretchDIBits に失敗しました");
}

TEST_F(Print_Page, AWindowIsPrintedFromAPictureOfThePageSizeAndThePictureIsClosed) {
    Print_Test_Renderer renderer;
    Install_Offscreen_Renderer(&renderer);
    const std::int32_t id = Window(1000, 500);
    Print_Test_Page page;
    page.Cx = 4800, page.Cy = 6600;
    EXPECT_TRUE(Print_Window_Offscreen(page, id));
    EXPECT_EQ(renderer.Calls,
              (std::vector<std::string>{"Open 1 4800x2400", "Line_Width 1", "Render 0", "Close"}));
    EXPECT_EQ(page.Calls, (std::vector<std::string>{"DIB 0 2100 4800 2400"}));
    EXPECT_EQ(page.Drawn.Width, 4800);
    EXPECT_EQ(page.Drawn.Pixels.at(0), 77);
    EXPECT_EQ(MDI.nMDI, 1); // the picture's record went with it
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Print_Page, NoPictureMeansNothingOnThePageAndTheReasonInTheLog) {
    const std::int32_t id = Window(1000, 500);
    {
        SCOPED_TRACE("no renderer");
        Print_Test_Page page;
        EXPECT_FALSE(Print_Window_Offscreen(page, id));
        EXPECT_TRUE(page.Calls.empty());
        EXPECT_EQ(hooks_.Boxes.size(), 1u); // no picture of a window can be made
    }
    Print_Test_Renderer renderer;
    Install_Offscreen_Renderer(&renderer);
    {
        SCOPED_TRACE("the drawing fails");
        renderer.Render_Answer = OFFSCREEN_NO_CONTEXT;
        log_.clear();
        Print_Test_Page page;
        EXPECT_FALSE(Print_Window_Offscreen(page, id));
        EXPECT_TRUE(page.Calls.empty());
        EXPECT_EQ(renderer.Calls.back(), "Close");
        EXPECT_EQ(log_.back(), "iret -2");
        EXPECT_EQ(MDI.nMDI, 1);
    }
    {
        SCOPED_TRACE("a window without pixels, and no window");
        renderer.Calls.clear();
        Print_Test_Page page;
        EXPECT_FALSE(Print_Window_Offscreen(page, Window(0, 0)));
        EXPECT_FALSE(Print_Window_Offscreen(page, 9));
        EXPECT_TRUE(renderer.Calls.empty());
        EXPECT_TRUE(page.Calls.empty());
    }
}
