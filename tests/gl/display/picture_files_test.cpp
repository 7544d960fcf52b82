// Picture files of a window drawn through the real renderer: a project window at 640 x 480 drawn off
// screen as the exporters draw it, written as BMP, JPEG and GIF by the program's own writers, and
// read back by Debian's decoders (python3-pil for all three, djpeg for the JPEG file), each against
// the window's own frame on screen: the BMP file holds the off-screen picture exactly, the JPEG file
// keeps a floor of signal-to-noise ratio, and the GIF file stays close to it pixel by pixel and in
// every block's average. Also the job's preview pictures drawn through the same renderer.
#include "document_window_frame.h"
#include "export/bmp_file.h"
#include "export/gif_picture.h"
#include "export/jpeg_file.h"
#include "export/window_picture.h"
#include "jobs/job_preview.h"
#include "model/records/tool_module.h"
#include "model/shell/file_names.h"
#include "model_fixtures.h"
#include "platform/qt/qt_glyphs.h"
#include "platform/safe_file.h"
#include "pre_stage_fixture.h"
#include "tests/export/jpeg_fixture.h"
#include "ui/common/offscreen_context.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using jpeg_fixture::Jpeg_Decoded;
using jpeg_fixture::Rgb;

constexpr int PICTURE_FILES_W = 640, PICTURE_FILES_H = 480;

// Reads a picture file with python3-pil: the first line "format mode width height", then the pixels
// as RGB, top row first.
const char* const PICTURE_FILES_PIL_READ = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1])
head = "%s %s %d %d\n" % (im.format, im.mode, im.width, im.height)
with open(sys.argv[2], "wb") as out:
    out.write(head.encode())
    out.write(im.convert("RGB").tobytes())
)";

struct Picture_Files_Pil {
    std::string Head; // "format mode width height"
    Jpeg_Decoded Picture;
};

Picture_Files_Pil Picture_Files_Read_Pil(const fs::path& file) {
    const fs::path raw = file.string() + ".rgb", log = file.string() + ".pil.txt";
    const int rc = Test_Run_Program(
        {"/usr/bin/python3", "-c", PICTURE_FILES_PIL_READ, file.string(), raw.string()}, log.string());
    EXPECT_EQ(rc, 0) << file << ": " << jpeg_fixture::Jpeg_Read_Text(log);
    Picture_Files_Pil d;
    const std::string text = jpeg_fixture::Jpeg_Read_Text(raw);
    const std::size_t eol = text.find('\n');
    if (eol == std::string::npos) return d;
    d.Head = text.substr(0, eol);
    const std::size_t n = std::size_t{3} * PICTURE_FILES_W * PICTURE_FILES_H;
    if (text.size() != eol + 1 + n) return d;
    d.Picture.Width = PICTURE_FILES_W;
    d.Picture.Height = PICTURE_FILES_H;
    d.Picture.Rgb_Bytes.assign(text.begin() + static_cast<std::ptrdiff_t>(eol + 1), text.end());
    return d;
}

// The on-screen frame in the decoders' layout (top row first, red, green, blue).
Jpeg_Decoded Picture_Files_Of_Image(const QImage& image) {
    Jpeg_Decoded d;
    d.Width = image.width();
    d.Height = image.height();
    for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
            const QColor c = image.pixelColor(x, y);
            d.Rgb_Bytes.insert(d.Rgb_Bytes.end(),
                               {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())});
        }
    return d;
}

// Writes `picture` through one writer into `file` and commits it; the writer's status, or the
// commit's errno.
int Picture_Files_Write(const fs::path& file, const Picture_Buffer& picture,
                        const std::function<int(Replacing_File&, const Picture_Buffer&)>& writer) {
    Replacing_File out(file.string());
    if (out.Open_Error() != 0) return out.Open_Error();
    const int status = writer(out, picture);
    if (status != 0) return status;
    bool at_close = false;
    return out.Commit(std::string_view(), at_close);
}

// How far a decoded picture is from a reference, both top row first, red, green, blue: the largest
// difference of a channel, the pixels with a channel more than 8 off, the mean difference of a
// channel, the largest difference of a channel's average over 8 x 8 blocks (error diffusion keeps
// those averages) and the peak signal-to-noise ratio in dB.
struct Picture_Files_Error {
    int Largest = 255;
    int Differing = 0;
    double Mean = 255, Block_Largest = 255, Psnr = 0;
};

Picture_Files_Error Picture_Files_Compare(const Jpeg_Decoded& reference, const Jpeg_Decoded& d) {
    Picture_Files_Error e;
    if (d.Width != reference.Width || d.Height != reference.Height ||
        d.Rgb_Bytes.size() != reference.Rgb_Bytes.size() || d.Rgb_Bytes.empty()) {
        ADD_FAILURE() << "decoded " << d.Width << " x " << d.Height << " against " << reference.Width << " x "
                      << reference.Height;
        return e;
    }
    e = Picture_Files_Error{0, 0, 0, 0, 0};
    double sum = 0, squares = 0;
    for (int by = 0; by < d.Height; by += 8)
        for (int bx = 0; bx < d.Width; bx += 8) {
            double block[3] = {};
            int n = 0;
            for (int y = by; y < std::min(by + 8, d.Height); ++y)
                for (int x = bx; x < std::min(bx + 8, d.Width); ++x, ++n) {
                    const std::size_t at = 3 * (std::size_t(y) * d.Width + x);
                    int worst = 0;
                    for (int k = 0; k < 3; ++k) {
                        const int diff = d.Rgb_Bytes[at + k] - reference.Rgb_Bytes[at + k];
                        worst = std::max(worst, std::abs(diff));
                        sum += std::abs(diff);
                        squares += double(diff) * diff;
                        block[k] += diff;
                    }
                    e.Largest = std::max(e.Largest, worst);
                    if (worst > 8) ++e.Differing;
                }
            for (double b : block) e.Block_Largest = std::max(e.Block_Largest, std::abs(b) / n);
        }
    const double values = 3.0 * d.Width * d.Height;
    e.Mean = sum / values;
    e.Psnr = squares == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 * values / squares);
    return e;
}

// The renderer's picture (bottom row first, blue first) in the decoders' layout.
Jpeg_Decoded Picture_Files_Of_Picture(const Picture_Buffer& picture) {
    Jpeg_Decoded d;
    d.Width = picture.Width;
    d.Height = picture.Height;
    for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
            const Rgb c = jpeg_fixture::Jpeg_Source_Pixel(picture, x, y);
            d.Rgb_Bytes.insert(d.Rgb_Bytes.end(), {std::uint8_t(c.R), std::uint8_t(c.G), std::uint8_t(c.B)});
        }
    return d;
}

// The scene's settings of the screen background and the picture background, put back afterwards.
class Picture_Files : public ::testing::Test {
protected:
    void SetUp() override { fixtures::Reset_Modules(); }
    void TearDown() override {
        Tool.Background_Mode = saved_mode_;
        File_Names.Background = saved_background_;
        fixtures::Reset_Modules();
    }

    // A project window of the whole client area: a shaded cube in red with its sides outlined,
    // turned so that three sides face the viewer, before the shaded background of the screen (its
    // colour ramp gives the picture more colours than a GIF palette holds).
    static std::int32_t Scene_Window() {
        const std::int32_t id = Document_Window_Cube(
            PICTURE_FILES_W, PICTURE_FILES_H, 1.2, {-0.6, -0.6, -0.6}, {210, 70, 40}, {-0.7, 0.8, 0.5}, 1.6);
        Tool.Background_Mode = 0;
        File_Names.Background = 1;
        return id;
    }

    std::uint8_t saved_mode_ = Tool.Background_Mode;
    std::int32_t saved_background_ = File_Names.Background;
};

TEST_F(Picture_Files, BmpJpegAndGifOfAWindowDecodeToItsFrameOnScreen) {
    Test_Application();
    Qt_Glyphs_Install();
    const std::int32_t id = Scene_Window();
    Document_Window_Frame frame(id, PICTURE_FILES_W, PICTURE_FILES_H);
    const QImage shown = frame.Picture().convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(shown.width(), PICTURE_FILES_W);
    ASSERT_EQ(shown.height(), PICTURE_FILES_H);
    const Jpeg_Decoded screen = Picture_Files_Of_Image(shown);

    Offscreen_Render_Install();
    Picture_Buffer picture;
    const bool made = Export_Window_Picture(id, PICTURE_FILES_W, PICTURE_FILES_H, OFFSCREEN_FIT_KEEP,
                                            OFFSCREEN_WINDOW, picture);
    Offscreen_Render_Remove();
    ASSERT_TRUE(made);
    EXPECT_EQ(MDI.nMDI, id);

    // The scene is there: the cube's red sides and a background ramp of more colours than a GIF
    // palette holds (so the GIF is quantised and dithered).
    std::set<std::uint32_t> colours;
    int red = 0;
    for (int y = 0; y < PICTURE_FILES_H; ++y)
        for (int x = 0; x < PICTURE_FILES_W; ++x) {
            const Rgb p = jpeg_fixture::Jpeg_Source_Pixel(picture, x, y);
            colours.insert(std::uint32_t(p.R) << 16 | std::uint32_t(p.G) << 8 | std::uint32_t(p.B));
            if (p.R > 100 && p.G < p.R / 2 && p.B < p.R / 2) ++red;
        }
    EXPECT_GT(red, PICTURE_FILES_W * PICTURE_FILES_H / 20);
    EXPECT_GT(colours.size(), 256u);
    // The picture drawn off screen is the frame on screen but for a few pixels of the edges.
    const int edge_pixels = PICTURE_FILES_W * PICTURE_FILES_H / 200;
    const Jpeg_Decoded drawn = Picture_Files_Of_Picture(picture);
    const Picture_Files_Error off_screen = Picture_Files_Compare(screen, drawn);
    EXPECT_LE(off_screen.Differing, edge_pixels) << "largest " << off_screen.Largest;

    jpeg_fixture::Jpeg_Temp_Folder dir("quelm_picture_files");
    const fs::path bmp = dir.Path() / "window.bmp", jpg = dir.Path() / "window.jpg",
                   gif = dir.Path() / "window.gif";
    ASSERT_EQ(
        Picture_Files_Write(bmp, picture,
                            [](Replacing_File& f, const Picture_Buffer& p) { return BMP_Save_DC(f, 0, p); }),
        0);
    ASSERT_EQ(
        Picture_Files_Write(jpg, picture,
                            [](Replacing_File& f, const Picture_Buffer& p) { return JPEG_Save_DC(f, 0, p); }),
        0);
    ASSERT_EQ(
        Picture_Files_Write(gif, picture,
                            [](Replacing_File& f, const Picture_Buffer& p) { return GIF_Save_DC(f, 0, p); }),
        0);

    // BMP: the off-screen picture exactly, so the frame on screen as closely as that.
    const Picture_Files_Pil bmp_read = Picture_Files_Read_Pil(bmp);
    EXPECT_EQ(bmp_read.Head, "BMP RGB 640 480");
    EXPECT_EQ(Picture_Files_Compare(drawn, bmp_read.Picture).Largest, 0);
    EXPECT_LE(Picture_Files_Compare(screen, bmp_read.Picture).Differing, edge_pixels);

    // JPEG: both decoders give the same picture, above the floor against the picture and the frame.
    const Picture_Files_Pil jpg_read = Picture_Files_Read_Pil(jpg);
    EXPECT_EQ(jpg_read.Head, "JPEG RGB 640 480");
    const Jpeg_Decoded djpeg = jpeg_fixture::Jpeg_Djpeg(jpg);
    EXPECT_LE(Picture_Files_Compare(djpeg, jpg_read.Picture).Largest, 1);
    const Picture_Files_Error jpg_picture = Picture_Files_Compare(drawn, djpeg);
    const Picture_Files_Error jpg_screen = Picture_Files_Compare(screen, djpeg);
    EXPECT_GE(jpg_picture.Psnr, 38.0);
    EXPECT_GE(jpg_screen.Psnr, 30.0);
    EXPECT_LE(jpg_screen.Block_Largest, 6.0);

    // GIF: a palette picture whose pixels stay near their colours and whose dithering keeps each
    // block's average colour.
    const Picture_Files_Pil gif_read = Picture_Files_Read_Pil(gif);
    EXPECT_EQ(gif_read.Head, "GIF P 640 480");
    const Picture_Files_Error gif_picture = Picture_Files_Compare(drawn, gif_read.Picture);
    const Picture_Files_Error gif_screen = Picture_Files_Compare(screen, gif_read.Picture);
    EXPECT_LE(gif_picture.Mean, 3.0) << "largest " << gif_picture.Largest;
    EXPECT_LE(gif_picture.Block_Largest, 3.0);
    EXPECT_LE(gif_screen.Mean, 3.5);
    EXPECT_LE(gif_screen.Block_Largest, 6.0);
}

// The preview pictures of a project of two stages: the first stage's cube alone, fitted to the
// picture, in both files.
class Picture_Files_Preview : public pre_fixture::Stage {};

TEST_F(Picture_Files_Preview, TheJobPreviewShowsTheFirstStageFitted) {
    Test_Application();
    Qt_Glyphs_Install();
    Body(30, 1, fixtures::Outlined_Cube(2.0, {-1.0, -1.0, -1.0}));
    Body(30, 2, fixtures::Outlined_Cube(2.0, {20.0, 20.0, -1.0}));
    PRE_Stage_Model& first = Entry(30, 1, 2, -1, 0, 1);
    first.Color[0] = 220, first.Color[1] = 40, first.Color[2] = 30, first.Color[3] = 255;
    PRE_Stage_Model& second = Entry(30, 2, 2, -1, 0, 2);
    second.Color[0] = 30, second.Color[1] = 40, second.Color[2] = 220, second.Color[3] = 255;
    const std::int32_t saved_background = File_Names.Background;
    File_Names.Background = 2; // white, so the cube stands out

    jpeg_fixture::Jpeg_Temp_Folder dir("quelm_preview_pictures");
    Offscreen_Render_Install();
    Job_Preview_Images(dir.Path().string(), "W");
    Offscreen_Render_Remove();
    File_Names.Background = saved_background;
    EXPECT_EQ(MDI.nMDI, 0);
    EXPECT_EQ(PRE.JD, 1);

    const fs::path one = dir.Path() / "image1.jpg", two = dir.Path() / "image2.jpg";
    ASSERT_TRUE(fs::exists(one) && fs::exists(two));
    EXPECT_EQ(jpeg_fixture::Jpeg_Read_Text(one), jpeg_fixture::Jpeg_Read_Text(two));
    const Jpeg_Decoded d = jpeg_fixture::Jpeg_Djpeg(one);
    ASSERT_EQ(d.Width, JOB_PREVIEW_WIDTH);
    ASSERT_EQ(d.Height, JOB_PREVIEW_HEIGHT);
    int red = 0, blue = 0, left = d.Width, right = -1, top = d.Height, bottom = -1;
    for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
            const std::uint8_t* p = d.Rgb_Bytes.data() + 3 * (std::size_t(y) * d.Width + x);
            if (p[0] > 120 && p[1] < p[0] / 2 && p[2] < p[0] / 2) {
                ++red;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            if (p[2] > 120 && p[0] < p[2] / 2 && p[1] < p[2] / 2) ++blue;
        }
    EXPECT_EQ(blue, 0);
    // Seen along -z the cube is a square as high as the picture less the 5 % margin, centred.
    EXPECT_NEAR(bottom - top + 1, JOB_PREVIEW_HEIGHT / 1.05, 6.0);
    EXPECT_NEAR(right - left + 1, JOB_PREVIEW_HEIGHT / 1.05, 6.0);
    EXPECT_NEAR((left + right) / 2.0, JOB_PREVIEW_WIDTH / 2.0, 3.0);
    EXPECT_NEAR((top + bottom) / 2.0, JOB_PREVIEW_HEIGHT / 2.0, 3.0);
    EXPECT_GT(red, 300 * 300);
}

} // namespace
