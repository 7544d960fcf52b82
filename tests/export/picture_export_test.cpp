// The picture exports of a document window, driven with a recording renderer that paints each
// result step in a colour of its own: per-step names, captions and progress, the movie's frames,
// the extended view's box over the series, and every failure leaving the old file and nothing open.
// Every file written is decoded by the tools Debian ships (python3-pil, djpeg, giftext, gifbuild).
#include "export/picture_export.h"

#include "export/export_frame.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/offscreen_render_hook.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "tests/export/table_fixture.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Picture_Export_RGB {
    int R, G, B;
};

// The colour the renderer paints result step entry `i` in.
Picture_Export_RGB Picture_Export_Step_Colour(std::int32_t i) { return {20 * i, 100, 200 - 10 * i}; }

// The view-space scene box (left, bottom, right, top) of step entry `i`: the bodies move.
void Picture_Export_Scene_Box(std::int32_t i, double box[4]) {
    box[0] = -i;
    box[1] = 10 - i;
    box[2] = i;
    box[3] = 10 + 2 * i;
}

// Opens a picture as the program's renderer does (a temporary window record appended, removed at
// Close), paints the shown step's colour, grows the series box from the steps' scene boxes, and
// records every call with the step the records hold.
class Picture_Export_Renderer : public Offscreen_Renderer {
public:
    std::int32_t Open(std::int32_t, std::int32_t, std::int32_t width, std::int32_t height) override {
        Calls.push_back("Open " + std::to_string(width) + "x" + std::to_string(height));
        if (Open_Answer < 1) return Open_Answer;
        width_ = width;
        height_ = height;
        grown_ = false;
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        MDI.MDI_Table(MDI.nMDI).Target = 1;
        return MDI.nMDI;
    }
    void Fit(std::int32_t mode) override {
        std::string call = "Fit " + std::to_string(mode);
        if (mode == OFFSCREEN_FIT_SCENE_GROW) {
            double b[4];
            Picture_Export_Scene_Box(PST.Step.Current, b);
            if (!grown_) std::copy(b, b + 4, box_);
            box_[0] = std::min(box_[0], b[0]);
            box_[1] = std::min(box_[1], b[1]);
            box_[2] = std::max(box_[2], b[2]);
            box_[3] = std::max(box_[3], b[3]);
            grown_ = true;
            call += " step " + std::to_string(PST.Step.Current);
        } else if (mode == OFFSCREEN_FIT_SCENE_UNION) {
            std::ostringstream text;
            text << " box " << box_[0] << " " << box_[1] << " " << box_[2] << " " << box_[3];
            call += text.str();
        }
        Calls.push_back(call);
    }
    std::int32_t Render(std::int32_t what, Picture_Buffer& picture) override {
        Calls.push_back("Render " + std::to_string(what) + " step " + std::to_string(PST.Step.Current));
        if (++renders_ == Render_Fail_At) return OFFSCREEN_NO_CONTEXT;
        Picture_Buffer_Make(picture, 24, width_, height_);
        const Picture_Export_RGB c = Picture_Export_Step_Colour(PST.Step.Current);
        for (std::int32_t y = 0; y < height_; ++y)
            for (std::int32_t x = 0; x < width_; ++x) {
                std::uint8_t* px = picture.Pixels.data() + y * picture.Row_Bytes + 3 * x;
                px[0] = static_cast<std::uint8_t>(c.B);
                px[1] = static_cast<std::uint8_t>(c.G);
                px[2] = static_cast<std::uint8_t>(c.R);
            }
        return OFFSCREEN_DONE;
    }
    void Close() override {
        Calls.push_back("Close");
        if (MDI.nMDI >= 1 && MDI.MDI_Table(MDI.nMDI).Target == 1) MDI_Resize(MDI.MDI_Table, MDI.nMDI - 1);
    }

    // Forgets the calls and counts the renders from 1 again.
    void Restart() {
        Calls.clear();
        renders_ = 0;
    }

    std::vector<std::string> Calls;
    std::int32_t Open_Answer = 1;
    int Render_Fail_At = 0; // the render (from 1) that fails, 0 none

private:
    std::int32_t width_ = 0, height_ = 0;
    int renders_ = 0;
    bool grown_ = false;
    double box_[4] = {0, 0, 0, 0};
};

// A post-processing window over nine result steps (numbers 10, 20, ..., the seventh 1234567), the
// second shown, with a recording step reader (a step in `unreadable_` reads as no bodies).
class Picture_Export_Test : public table_fixture::Table_Records {
protected:
    void SetUp() override {
        Table_Records::SetUp();
        dir_ = fs::temp_directory_path() / ("picture_export_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Open_Window(MDI_KIND_PROJECT, 30, 1);
        window_ = Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
        PST_Resize_Step_Directory(PST.Step, 9);
        PST.Step.nStep = 9;
        for (std::int32_t i = 1; i <= 9; ++i) PST.Step.Step_Number(i) = 10 * i;
        PST.Step.Step_Number(7) = 1234567;
        PST.Step.Current = 2;
        PST.File.Set("/results/case.q3dsrf");
        PST.Variable = Model_Word(40, 0);
        PST.nWPCS = 1;
        File_Names.Picture_Width = 14; // drawn 16 wide
        File_Names.Picture_Height = 9;
        File_Names.Step_Select = 1;
        File_Names.Run_Time = 10;
        File_Names.Extended_View = 0;
        File_Names.Image_Size = 0;
        Export_Frame_Services services;
        services.Read_Step = [this](const std::string&, bool) {
            reads_.push_back(PST.Step.Current);
            PST.nWPCS = 1;
            for (std::int32_t u : unreadable_)
                if (u == PST.Step.Current) PST.nWPCS = 0;
        };
        services.Face_Facing = [](std::int32_t) {};
        previous_services_ = Export_Frame_Set_Services(std::move(services));
        Install_Offscreen_Renderer(&renderer_);
    }
    void TearDown() override {
        Install_Offscreen_Renderer(nullptr);
        Replace_Fail_At(Replace_Step::None, 0);
        Export_Frame_Set_Services(std::move(previous_services_));
        File_Names.Step_Flag.Resize(0);
        File_Names.Extended_View = 0;
        File_Names.Image_Size = 0;
        fs::remove_all(dir_);
        Table_Records::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs a Debian tool; its output; the exit status in `status`.
    std::string Run(const std::vector<std::string>& args, int& status) const {
        const std::string out = Path("tool_output.txt");
        status = Test_Run_Program(args, out);
        return table_fixture::File_Content(out);
    }
    // python3-pil's reading of a picture file: "W H MODE FRAMES" and, per frame, "R G B" of its
    // top-left pixel and whether every pixel has that colour.
    std::string Pil(const std::string& file) const {
        const std::string script =
            "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
            "n = getattr(im, 'n_frames', 1)\nprint(im.size[0], im.size[1], im.mode, n)\n"
            "for k in range(n):\n    im.seek(k)\n    rgb = im.convert('RGB')\n"
            "    c = rgb.getpixel((0, 0))\n"
            "    flat = all(abs(a - b) <= 3 for p in rgb.getdata() for a, b in zip(p, c))\n"
            "    print(c[0], c[1], c[2], 'flat' if flat else 'varied')\n";
        int status = 0;
        const std::string text = Run({"/usr/bin/python3", "-c", script, file}, status);
        EXPECT_EQ(status, 0) << "python3-pil failed on " << file << ":\n" << text;
        return text;
    }
    // The progress percentages (codes 1 to 100) shown after each caption of a series (code 888).
    std::vector<std::vector<int>> Shares() const {
        std::vector<std::vector<int>> shares;
        for (const Recorded_Progress& p : hooks_.Progress_Calls) {
            if (p.Code == 888)
                shares.emplace_back();
            else if (p.Code >= 1 && p.Code <= 100 && !shares.empty())
                shares.back().push_back(p.Code);
        }
        return shares;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const Recorded_Progress& p : hooks_.Progress_Calls)
            if (p.Code == 888 || p.Code == 999) captions.push_back(p.Caption);
        return captions;
    }

    fs::path dir_;
    std::int32_t window_ = 0;
    std::vector<std::int32_t> reads_;
    std::vector<std::int32_t> unreadable_;
    Export_Frame_Services previous_services_;
    Picture_Export_Renderer renderer_;
    Scoped_Hook_Recorder hooks_;
};

// A decoded colour within the JPEG's tolerance of the step's colour (exact for BMP and GIF).
void Picture_Export_Expect_Colour(const std::string& line, std::int32_t step, int tolerance,
                                  const std::string& file) {
    std::istringstream in(line);
    int r = -1, g = -1, b = -1;
    std::string flat;
    in >> r >> g >> b >> flat;
    const Picture_Export_RGB c = Picture_Export_Step_Colour(step);
    EXPECT_LE(std::abs(r - c.R), tolerance) << file << " step " << step << ": " << line;
    EXPECT_LE(std::abs(g - c.G), tolerance) << file << " step " << step << ": " << line;
    EXPECT_LE(std::abs(b - c.B), tolerance) << file << " step " << step << ": " << line;
    EXPECT_EQ(flat, "flat") << file;
}

std::vector<std::string> Picture_Export_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(Picture_Export_Test, ASeriesWritesOneDecodablePictureOfEachChosenStep) {
    const struct Case {
        bool (*entry)(const std::string&, char, std::int32_t);
        const char* ext;
        const char* format;
        const char* mode; // as python3-pil reads the file
        int tolerance;
    } cases[] = {
        {Save_Bmp_Window_2, ".bmp", "BMP", "RGB", 0},
        {Save_Jpg_Window, ".jpg", "JPG", "RGB", 3},
        {Save_Gif_Window, ".gif", "GIF", "P", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        renderer_.Restart();
        reads_.clear();
        hooks_.Progress_Calls.clear();
        PST.Step.Current = 2;
        table_fixture::Choose_Steps({1, 7, 9});
        const std::int32_t windows = MDI.nMDI;
        ASSERT_TRUE(c.entry(Path(std::string("pic") + c.ext), 'W', window_));
        EXPECT_EQ(MDI.nMDI, windows);
        EXPECT_EQ(renderer_.Calls, (std::vector<std::string>{"Open 16x9", "Fit 0", "Render 0 step 1",
                                                             "Render 0 step 7", "Render 0 step 9", "Close"}));
        // The steps in turn, then the one shown before.
        EXPECT_EQ(reads_, (std::vector<std::int32_t>{1, 7, 9, 2}));
        EXPECT_EQ(PST.Step.Current, 2);
        const std::string caption = std::string("Saving File: ") + c.format + "...";
        EXPECT_EQ(Captions(), (std::vector<std::string>{caption, caption + " 001/003", caption + " 002/003",
                                                        caption + " 003/003"}));
        EXPECT_FALSE(fs::exists(Path(std::string("pic") + c.ext)));
        const std::pair<const char*, std::int32_t> files[] = {
            {"pic_000010", 1}, {"pic_1234567", 7}, {"pic_000090", 9}};
        for (const auto& [stem, step] : files) {
            const std::string file = Path(std::string(stem) + c.ext);
            const std::vector<std::string> lines = Picture_Export_Lines(Pil(file));
            ASSERT_EQ(lines.size(), 2u) << file;
            EXPECT_EQ(lines[0], std::string("16 9 ") + c.mode + " 1") << file;
            Picture_Export_Expect_Colour(lines[1], step, c.tolerance, file);
            int status = 0;
            if (c.ext == std::string(".jpg")) {
                const std::string report = Run({"/usr/bin/djpeg", "-outfile", Path("d.ppm"), file}, status);
                EXPECT_EQ(status, 0) << report; // 2 is a warning
            } else if (c.ext == std::string(".gif")) {
                const std::string text = Run({"/usr/bin/giftext", file}, status);
                EXPECT_EQ(status, 0) << text;
                EXPECT_NE(text.find("GIF file terminated normally"), std::string::npos) << text;
            }
        }
        EXPECT_TRUE(hooks_.Boxes.empty());
    }
}

// A history curve (here Load vs. stroke, YY) shows the mark of the shown step: the pictures are made
// step by step as for a field, one file (or movie frame) of each chosen step.
TEST_F(Picture_Export_Test, AHistoryCurveShownStillGivesAPictureOfEachChosenStep) {
    PST.Variable = Model_Word(40, 116);
    const struct Case {
        bool (*entry)(const std::string&, char, std::int32_t);
        const char* ext;
        bool movie;
        int tolerance;
    } cases[] = {
        {Save_Bmp_Window_2, ".bmp", false, 0},
        {Save_Jpg_Window, ".jpg", false, 3},
        {Save_Gif_Window, ".gif", false, 0},
        {Save_Gif_Movie, ".gif", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + (c.movie ? " movie" : ""));
        renderer_.Restart();
        reads_.clear();
        hooks_.Boxes.clear();
        File_Names.Step_Select = c.movie ? 11 : 1;
        table_fixture::Choose_Steps({1, 2, 3, 4, 5, 6}); // "1-6"
        const std::string path = Path(std::string(c.movie ? "movie" : "curve") + c.ext);
        ASSERT_TRUE(c.entry(path, 'W', window_));
        const std::vector<std::int32_t> shown{1, 2, 3, 4, 5, 6};
        std::vector<std::string> calls{"Open 16x9", "Fit 0"};
        for (const std::int32_t step : shown) calls.push_back("Render 0 step " + std::to_string(step));
        calls.push_back("Close");
        EXPECT_EQ(renderer_.Calls, calls);
        EXPECT_EQ(PST.Step.Current, 2);
        EXPECT_TRUE(hooks_.Boxes.empty());
        if (c.movie) {
            const std::vector<std::string> lines = Picture_Export_Lines(Pil(path));
            ASSERT_EQ(lines.size(), 7u);
            EXPECT_EQ(lines[0], "16 9 P 6");
            for (std::size_t k = 0; k < shown.size(); ++k)
                Picture_Export_Expect_Colour(lines[k + 1], shown[k], 0, path);
            continue;
        }
        EXPECT_FALSE(fs::exists(path));
        for (const std::int32_t step : shown) {
            const std::string file = Path("curve_0000" + std::to_string(10 * step) + c.ext);
            const std::vector<std::string> lines = Picture_Export_Lines(Pil(file));
            ASSERT_EQ(lines.size(), 2u) << file;
            Picture_Export_Expect_Colour(lines[1], step, c.tolerance, file);
        }
    }
}

TEST_F(Picture_Export_Test, JpegPicturesOfASeriesFillTheirShareOfTheBar) {
    File_Names.Picture_Width = 64; // rows enough for the encoder to report
    File_Names.Picture_Height = 64;
    const struct Case {
        std::initializer_list<std::int32_t> steps;
        std::vector<int> starts;
        int width;
    } cases[] = {{{1, 3, 5, 8}, {0, 25, 50, 75}, 25}, {{2, 4, 6}, {0, 33, 66}, 33}};
    for (const Case& c : cases) {
        hooks_.Progress_Calls.clear();
        table_fixture::Choose_Steps(c.steps);
        ASSERT_TRUE(Save_Jpg_Window_2(Path("bar.jpg"), 'W', window_));
        const std::vector<std::vector<int>> shares = Shares();
        ASSERT_EQ(shares.size(), c.starts.size());
        const int n = static_cast<int>(c.starts.size());
        for (int k = 1; k <= n; ++k) {
            const std::vector<int>& s = shares[k - 1];
            const int start = c.starts[k - 1];
            SCOPED_TRACE("picture " + std::to_string(k) + " of " + std::to_string(n));
            ASSERT_GE(s.size(), 3u);
            if (start > 0) {
                EXPECT_EQ(s.front(), start);
            }
            for (std::size_t j = 0; j + 1 < s.size(); ++j) {
                EXPECT_GE(s[j], start);
                EXPECT_LT(s[j], start + c.width);
            }
            EXPECT_EQ(s.back(), 100 * k / n); // the frame's mark after the picture
        }
    }
}

// The movie of steps 3, 5 and 9 while step 2 is shown: three frames, each chosen step in order, for
// the run time of 10 s.
TEST_F(Picture_Export_Test, TheMovieShowsEveryChosenStepInOrder) {
    File_Names.Step_Select = 11;
    table_fixture::Choose_Steps({3, 5, 9});
    ASSERT_TRUE(Save_Gif_Movie(Path("movie.gif"), 'W', window_));
    EXPECT_EQ(renderer_.Calls, (std::vector<std::string>{"Open 16x9", "Fit 0", "Render 0 step 3",
                                                         "Render 0 step 5", "Render 0 step 9", "Close"}));
    EXPECT_EQ(PST.Step.Current, 2);
    EXPECT_EQ(reads_.back(), 2);
    const std::vector<std::vector<int>> shares = Shares();
    ASSERT_EQ(shares.size(), 3u);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(shares[k - 1], (std::vector<int>{100 * k / 3}));
    EXPECT_EQ(Captions()[3], "Saving File: GIF... 003/003");

    const std::vector<std::string> lines = Picture_Export_Lines(Pil(Path("movie.gif")));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "16 9 P 3");
    const std::int32_t shown[] = {3, 5, 9};
    for (int k = 0; k < 3; ++k) Picture_Export_Expect_Colour(lines[k + 1], shown[k], 0, "movie.gif");
    int status = 0;
    const std::string dump = Run({"/usr/bin/gifbuild", "-d", Path("movie.gif")}, status);
    EXPECT_EQ(status, 0) << dump;
    EXPECT_NE(dump.find("netscape loop 0"), std::string::npos) << dump;
    std::vector<std::string> delays;
    for (const std::string& line : Picture_Export_Lines(dump))
        if (line.find("delay ") != std::string::npos) delays.push_back(line.substr(line.find("delay ") + 6));
    EXPECT_EQ(delays, (std::vector<std::string>{"333", "334", "333"}));
    const std::string text = Run({"/usr/bin/giftext", Path("movie.gif")}, status);
    EXPECT_NE(text.find("GIF file terminated normally"), std::string::npos) << text;
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Picture_Export_Test, TheExtendedViewFitsEveryPictureToTheUnionOfTheStepsScenes) {
    File_Names.Extended_View = 1;
    table_fixture::Choose_Steps({4, 6, 8});
    ASSERT_TRUE(Save_Bmp_Window(Path("ext.bmp"), 'W', window_));
    // Scene boxes (-i, 10 - i, i, 10 + 2i): the union over 4, 6, 8 is (-8, 2, 8, 26).
    EXPECT_EQ(renderer_.Calls,
              (std::vector<std::string>{"Open 16x9", "Fit 2", "Fit 3 step 4", "Fit 3 step 6", "Fit 3 step 8",
                                        "Fit 4 box -8 2 8 26", "Render 0 step 4", "Render 0 step 6",
                                        "Render 0 step 8", "Close"}));
    EXPECT_EQ(PST.Step.Current, 2);
    for (const char* name : {"ext_000040.bmp", "ext_000060.bmp", "ext_000080.bmp"})
        EXPECT_TRUE(fs::exists(Path(name))) << name;
}

// With "Extended View" the survey of the chosen steps leaves the last of them in the records with
// the display data of the step shown before; a single chosen step is read again and its display
// rebuilt before its picture, as every other step of the series is.
TEST_F(Picture_Export_Test, TheExtendedViewDrawsEachStepWithItsOwnDisplayData) {
    File_Names.Extended_View = 1;
    Export_Frame_Services services;
    services.Read_Step = [this](const std::string&, bool) { reads_.push_back(PST.Step.Current); };
    services.Face_Facing = [this](std::int32_t) {
        renderer_.Calls.push_back("Display step " + std::to_string(PST.Step.Current));
    };
    Export_Frame_Set_Services(std::move(services));
    table_fixture::Choose_Steps({5});
    ASSERT_TRUE(Save_Bmp_Window_2(Path("one.bmp"), 'W', window_));
    EXPECT_EQ(renderer_.Calls, (std::vector<std::string>{"Open 16x9", "Fit 2", "Fit 3 step 5",
                                                         "Display step 5", "Fit 4 box -5 5 5 20",
                                                         "Render 0 step 5", "Display step 2", "Close"}));
    EXPECT_EQ(reads_, (std::vector<std::int32_t>{5, 5, 2}));
    EXPECT_TRUE(fs::exists(Path("one.bmp")));
}

// The 2-D BMP entry also sets the bar to the middle of a picture's share before the picture is
// made; the 3-D one marks only the end of each share.
TEST_F(Picture_Export_Test, The2DBmpSeriesMarksTheMiddleOfEachPicturesShare) {
    const struct Case {
        bool (*entry)(const std::string&, char, std::int32_t);
        std::vector<std::vector<int>> shares;
    } cases[] = {
        {Save_Bmp_Window, {{16, 33}, {50, 66}, {83, 100}}},
        {Save_Bmp_Window_2, {{33}, {66}, {100}}},
    };
    for (const Case& c : cases) {
        hooks_.Progress_Calls.clear();
        table_fixture::Choose_Steps({1, 7, 9});
        ASSERT_TRUE(c.entry(Path("bar.bmp"), 'W', window_));
        EXPECT_EQ(Shares(), c.shares);
    }
}

TEST_F(Picture_Export_Test, AModelWindowGivesOnePictureUnderThePathWhateverTheKind) {
    File_Names.Step_Select = 11; // a movie choice on a model window is still one picture
    File_Names.Image_Size = 2;
    ASSERT_TRUE(Save_Gif_Window(Path("model.gif"), 'W', 1));
    EXPECT_EQ(renderer_.Calls, (std::vector<std::string>{"Open 16x9", "Fit 1", "Render 0 step 2", "Close"}));
    const std::vector<std::string> lines = Picture_Export_Lines(Pil(Path("model.gif")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "16 9 P 1");
    EXPECT_TRUE(reads_.empty());
    EXPECT_EQ(Captions().front(), "Saving File: GIF...");
}

// Every failure: false, the old file as it was, no file of a later step, the picture closed and the
// temporary record gone; the user told (the renderer tells its own failures).
TEST_F(Picture_Export_Test, AFailureKeepsTheOldFileStopsTheSeriesAndClosesThePicture) {
    const struct Case {
        const char* what;
        bool movie;
        std::int32_t open_answer;
        int render_fail_at;
        Replace_Step replace;
        std::initializer_list<std::int32_t> steps;
        std::vector<std::string> tail; // the renderer's calls after Open
        const char* told;              // part of the one box, or nothing
        const char* replaced;          // the one file written before the failure, or nothing
    } cases[] = {
        {"failed open", false, OFFSCREEN_NO_SURFACE, 0, Replace_Step::None, {3, 5}, {}, nullptr, nullptr},
        {"failed render",
         false,
         1,
         2,
         Replace_Step::None,
         {3, 5},
         {"Fit 0", "Render 0 step 3", "Render 0 step 5", "Close"},
         nullptr,
         "out_000030.jpg"},
        {"failed write",
         false,
         1,
         0,
         Replace_Step::Write,
         {3, 5},
         {"Fit 0", "Render 0 step 3", "Close"},
         "out_000030.jpg",
         nullptr},
        {"failed rename",
         false,
         1,
         0,
         Replace_Step::Rename,
         {3, 5},
         {"Fit 0", "Render 0 step 3", "Close"},
         "out_000030.jpg",
         nullptr},
        {"movie failed write",
         true,
         1,
         0,
         Replace_Step::Write,
         {3, 5},
         {"Fit 0", "Render 0 step 3", "Close"},
         "out.jpg",
         nullptr},
        {"movie failed render",
         true,
         1,
         2,
         Replace_Step::None,
         {3, 5},
         {"Fit 0", "Render 0 step 3", "Render 0 step 5", "Close"},
         nullptr,
         nullptr},
        {"movie without a step",
         true,
         1,
         0,
         Replace_Step::None,
         {},
         {"Fit 0", "Close"},
         "No result step is selected",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_.Restart();
        renderer_.Open_Answer = c.open_answer;
        renderer_.Render_Fail_At = c.render_fail_at;
        hooks_.Boxes.clear();
        File_Names.Step_Select = c.movie ? 11 : 1;
        table_fixture::Choose_Steps(c.steps);
        // The old files, which must stay as they are.
        for (const char* name : {"out.jpg", "out_000030.jpg", "out_000050.jpg"}) {
            std::ofstream(Path(name)) << "old " << name;
        }
        Replace_Fail_At(c.replace, EIO);
        const std::int32_t windows = MDI.nMDI;
        const bool written = c.movie ? Save_Gif_Window(Path("out.jpg"), 'W', window_)
                                     : Save_Jpg_Window_2(Path("out.jpg"), 'W', window_);
        Replace_Fail_At(Replace_Step::None, 0);
        EXPECT_FALSE(written);
        EXPECT_EQ(MDI.nMDI, windows);
        std::vector<std::string> calls{"Open 16x9"};
        calls.insert(calls.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(renderer_.Calls, calls);
        if (c.told) {
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_NE(hooks_.Boxes[0].Text.find(c.told), std::string::npos) << hooks_.Boxes[0].Text;
        } else {
            EXPECT_TRUE(hooks_.Boxes.empty());
        }
        for (const char* name : {"out.jpg", "out_000030.jpg", "out_000050.jpg"}) {
            const std::string content = table_fixture::File_Content(Path(name));
            if (c.replaced && name == std::string(c.replaced))
                EXPECT_EQ(content.substr(0, 2), "\xFF\xD8") << name; // a JPEG
            else
                EXPECT_EQ(content, std::string("old ") + name) << name;
        }
        // Nothing left behind beside the old files.
        std::size_t files = 0;
        for (const auto& e : fs::directory_iterator(dir_)) files += e.path().filename() != "tool_output.txt";
        EXPECT_EQ(files, 3u);
        EXPECT_EQ(PST.Step.Current, 2);
        if (!hooks_.Progress_Calls.empty()) {
            EXPECT_EQ(hooks_.Progress_Calls.back().Code, -999);
        }
    }
}

TEST_F(Picture_Export_Test, AStepThatCannotBeReadIsSkippedAndTold) {
    unreadable_ = {5};
    const struct Case {
        bool movie;
        std::vector<std::string> renders;
        std::vector<std::int32_t> frames; // the steps the written file(s) show
    } cases[] = {{false, {"Render 0 step 3", "Render 0 step 9"}, {3, 9}},
                 {true, {"Render 0 step 3", "Render 0 step 9"}, {3, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movie ? "movie" : "series");
        renderer_.Restart();
        hooks_.Boxes.clear();
        File_Names.Step_Select = c.movie ? 11 : 1;
        table_fixture::Choose_Steps({3, 5, 9});
        EXPECT_FALSE(Save_Gif_Window(Path("skip.gif"), 'W', window_));
        std::vector<std::string> calls{"Open 16x9", "Fit 0"};
        calls.insert(calls.end(), c.renders.begin(), c.renders.end());
        calls.push_back("Close");
        EXPECT_EQ(renderer_.Calls, calls);
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_NE(hooks_.Boxes[0].Text.find("50"), std::string::npos) << hooks_.Boxes[0].Text;
        EXPECT_FALSE(fs::exists(Path("skip_000050.gif")));
        if (c.movie) {
            const std::vector<std::string> lines = Picture_Export_Lines(Pil(Path("skip.gif")));
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[0], "16 9 P 2");
            for (int k = 0; k < 2; ++k)
                Picture_Export_Expect_Colour(lines[k + 1], c.frames[k], 0, "skip.gif");
            int status = 0;
            const std::string text = Run({"/usr/bin/giftext", Path("skip.gif")}, status);
            EXPECT_NE(text.find("GIF file terminated normally"), std::string::npos) << text;
        } else {
            EXPECT_TRUE(fs::exists(Path("skip_000030.gif")));
            EXPECT_TRUE(fs::exists(Path("skip_000090.gif")));
        }
    }
}

TEST_F(Picture_Export_Test, SizesThePictureCannotTakeAreRefusedBeforeAnythingIsMade) {
    const struct Case {
        std::int32_t width, height;
        bool (*entry)(const std::string&, char, std::int32_t);
        const char* told;
    } cases[] = {
        {0, 9, Save_Bmp_Window, "0 x 9"},           {14, 0, Save_Gif_Window, "16 x 0"},
        {70000, 1, Save_Jpg_Window, "70000 x 1"}, // beyond the JPEG frame header
        {70000, 1, Save_Gif_Movie, "70000 x 1"},  // beyond the GIF descriptors' 16 bits
        {14, 65536, Save_Gif_Window, "16 x 65536"}, {2147483647, 1, Save_Bmp_Window_2, "2147483648 x 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        renderer_.Restart();
        hooks_.Boxes.clear();
        File_Names.Picture_Width = c.width;
        File_Names.Picture_Height = c.height;
        table_fixture::Choose_Steps({3});
        EXPECT_FALSE(c.entry(Path("size.bmp"), 'W', window_));
        EXPECT_TRUE(renderer_.Calls.empty());
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_NE(hooks_.Boxes[0].Text.find(c.told), std::string::npos) << hooks_.Boxes[0].Text;
        EXPECT_FALSE(fs::exists(Path("size.bmp")));
    }
}

// A GIF or JPEG side the file's 16-bit fields cannot hold: refused before anything is drawn, the
// user told the size and the largest side in the language of the program, the old file kept. 65533
// pixels wide are drawn 65536 wide (a multiple of 4).
TEST_F(Picture_Export_Test, AGifSideBeyond65535IsRefusedNamingTheLargestSide) {
    const std::int32_t language = Language_Index;
    const struct Case {
        const char* what;
        std::int32_t width, height, window, select;
        bool (*entry)(const std::string&, char, std::int32_t);
        std::int32_t language;
        const char* told;
    } cases[] = {
        {"a step", 65536, 9, 2, 1, Save_Gif_Window, LANGUAGE_ENGLISH,
         "A GIF picture of 65536 x 9 pixels cannot be written: a GIF file holds at most 65535 pixels a side; "
         "no file was written."},
        {"rounded up, a movie", 65533, 9, 2, 11, Save_Gif_Movie, LANGUAGE_ENGLISH,
         "A GIF picture of 65536 x 9 pixels cannot be written: a GIF file holds at most 65535 pixels a side; "
         "no file was written."},
        {"a model window, Japanese", 14, 70000, 1, -1, Save_Gif_Window, LANGUAGE_JAPANESE,
         "16 x 70000 ピクセルの GIF 画像は書き込めません。GIF ファイルの一辺は最大 65535 "
         "ピクセルです。ファイルは書き込まれていません。"},
        {"a JPEG, Korean", 65536, 9, 2, 1, Save_Jpg_Window_2, LANGUAGE_KOREAN,
         "65536 x 9 픽셀의 JPG 그림은 쓸 수 없습니다. JPG 파일은 한 변이 최대 65535 픽셀입니다. 파일을 쓰지 "
         "않았습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_.Restart();
        hooks_.Boxes.clear();
        Language_Index = c.language;
        File_Names.Picture_Width = c.width;
        File_Names.Picture_Height = c.height;
        File_Names.Step_Select = c.select;
        table_fixture::Choose_Steps({3});
        const std::string path = Path("wide.gif");
        std::ofstream(path) << "old picture";
        const bool written = c.entry(path, 'W', c.window == 1 ? 1 : window_);
        Language_Index = language;
        EXPECT_FALSE(written);
        EXPECT_TRUE(renderer_.Calls.empty());
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text, c.told);
        EXPECT_EQ(table_fixture::File_Content(path), "old picture");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
        EXPECT_EQ(PST.Step.Current, 2);
    }
}

} // namespace
