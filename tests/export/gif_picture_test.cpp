// GIF files of rendered pictures, single and animated, as giflib's and PIL's decoders read them:
// the blocks, the palettes, the exact colours of small pictures, transparency, frame delays, and
// pictures that are refused or whose file cannot be written.
#include "base/parallel_parts.h"
#include "export/gif_picture.h"
#include "export/palette_map.h"
#include "model/shell/file_names.h"
#include "tests/export/gif_fixture.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

class Gif_Picture : public Gif_Test_Files {
protected:
    void SetUp() override {
        Gif_Test_Files::SetUp();
        File_Names_Reset(0);
    }
    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        File_Names_Reset(0);
        Gif_Test_Files::TearDown();
    }

    // Writes one picture as a GIF through a replaced file; the writer's status.
    int Save(const std::string& path, const Picture_Buffer& picture) {
        Replacing_File file(path);
        EXPECT_EQ(file.Open_Error(), 0);
        const int status = GIF_Save_DC(file, 0, picture);
        bool at_close = false;
        if (status == 0) {
            EXPECT_EQ(file.Commit({}, at_close), 0);
        }
        return status;
    }

    // Writes the pictures as the frames of one animated GIF.
    void Save_Movie(const std::string& path, const std::vector<Picture_Buffer>& frames) {
        Replacing_File file(path);
        ASSERT_EQ(file.Open_Error(), 0);
        const std::int32_t t = static_cast<std::int32_t>(frames.size());
        for (std::int32_t k = 1; k <= t; ++k) ASSERT_EQ(GIF_Save_Frames(file, 0, frames[k - 1], k, t), 0);
        bool at_close = false;
        ASSERT_EQ(file.Commit({}, at_close), 0);
    }

    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // The values following `label` in the dump, in order ("delay 250" gives 250).
    static std::vector<std::string> Values(const std::string& dump, const std::string& label) {
        std::vector<std::string> v;
        std::istringstream in(dump);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t at = line.find(label + " ");
            if (at != std::string::npos && line.find_first_not_of('\t') == at)
                v.push_back(line.substr(at + label.size() + 1));
        }
        return v;
    }
};

// Five colours besides black and white; the palette holds them at the top, below white, ascending.
const Gif_Test_RGB Gif_Picture_Colours[] = {{0, 0, 0},     {255, 255, 255}, {200, 30, 30}, {30, 200, 30},
                                            {30, 30, 200}, {30, 30, 201},   {128, 64, 32}};
const int Gif_Picture_Index[] = {0, 255, 254, 252, 250, 251, 253};

Gif_Test_RGB Gif_Picture_Small(int x, int y) { return Gif_Picture_Colours[(x + 3 * y) % 7]; }

TEST_F(Gif_Picture, ASmallPictureKeepsItsColoursAndIndices) {
    // 7 x 5 at 24 bits has padded rows; the 32-bit picture gives the same file.
    const Picture_Buffer p24 = Gif_Test_Picture(7, 5, 24, Gif_Picture_Small);
    const Picture_Buffer p32 = Gif_Test_Picture(7, 5, 32, Gif_Picture_Small);
    ASSERT_EQ(Save(Path("24.gif"), p24), 0);
    ASSERT_EQ(Save(Path("32.gif"), p32), 0);
    EXPECT_EQ(Read(Path("24.gif")), Read(Path("32.gif")));

    const std::string dump = Dump(Path("24.gif"));
    EXPECT_EQ(Values(dump, "screen width"), std::vector<std::string>{"7"});
    EXPECT_EQ(Values(dump, "screen height"), std::vector<std::string>{"5"});
    EXPECT_EQ(Values(dump, "screen background"), std::vector<std::string>{"0"});
    EXPECT_EQ(Count(dump, "screen map"), 0) << "no global colour table";
    EXPECT_EQ(Count(dump, "netscape loop 0"), 1);
    EXPECT_EQ(Count(dump, "graphics control"), 0);
    EXPECT_EQ(Count(dump, "image map"), 1);
    EXPECT_EQ(Count(dump, "\trgb "), 256);
    std::vector<std::vector<int>> expected(5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) expected[y].push_back(Gif_Picture_Index[(x + 3 * y) % 7]);
    EXPECT_EQ(Gif_Test_Image_Rows(dump, 0), expected);
    EXPECT_EQ(Giftext_End(Path("24.gif")), "GIF file terminated normally.");

    std::string size;
    const std::vector<std::string> frames = Decode_Frames(Path("24.gif"), size);
    EXPECT_EQ(size, "7 5");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], Gif_Test_RGB_Bytes(p24));
}

TEST_F(Gif_Picture, TheNumberOfColoursChoosesThePalette) {
    const struct Case {
        const char* what;
        std::int32_t w, h;
        std::function<Gif_Test_RGB(int, int)> colour;
        std::function<Gif_Test_RGB(Gif_Test_RGB)> shown; // what the decoder must give, or none
        double min_psnr;                                 // when not shown exactly
    } cases[] = {
        {"254 colours besides black and white: exact", 32, 9,
         [](int x, int y) -> Gif_Test_RGB {
             const int k = x + 32 * y; // 0 .. 287
             if (k == 0 || k > 255) return {0, 0, 0};
             if (k == 255) return {255, 255, 255};
             return {std::uint8_t(k), std::uint8_t(7 * k), 99};
         },
         [](Gif_Test_RGB c) { return c; }, 0},
        // 256 colours in 128 blocks of 2 x 2 x 2: the blocks' even corners, no dithering.
        {"255 colours or more in at most 254 blocks: the blocks' colours", 128, 4,
         [](int x, int y) -> Gif_Test_RGB {
             return {std::uint8_t(2 * x), std::uint8_t(100 + y % 2), 100};
         },
         [](Gif_Test_RGB c) {
             return Gif_Test_RGB{c[0], 100, 100};
         },
         0},
        {"a gradient of thousands of colours: box splitting and dithering", 256, 64,
         [](int x, int y) -> Gif_Test_RGB {
             return {std::uint8_t(x), std::uint8_t(4 * y), std::uint8_t(255 - x / 2)};
         },
         nullptr, 30.0},
        // The box representatives alone gave 24.7 dB: the Lloyd passes spread the entries over the cube.
        {"noise: the palette moved to its colours", 64, 48,
         [](int x, int y) -> Gif_Test_RGB {
             const std::uint32_t v = ((static_cast<std::uint32_t>(x) * 73856093u) ^
                                      (static_cast<std::uint32_t>(y) * 19349663u) ^ 0x5bd1e995u) *
                                     2654435761u;
             return {std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
         },
         nullptr, 25.5},
        // The box representatives alone gave 30.4 dB.
        {"ramps across, down and out from the centre", 160, 120,
         [](int x, int y) -> Gif_Test_RGB {
             const double out = 2.5 * std::sqrt(double((x - 80) * (x - 80) + (y - 60) * (y - 60)));
             return {std::uint8_t(x * 255 / 159), std::uint8_t(255 - y * 255 / 119),
                     std::uint8_t(std::min(static_cast<int>(out), 255))};
         },
         nullptr, 31.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture_Buffer p = Gif_Test_Picture(c.w, c.h, 24, c.colour);
        ASSERT_EQ(Save(Path("p.gif"), p), 0);
        const std::string dump = Dump(Path("p.gif"));
        EXPECT_EQ(Count(dump, "\trgb "), 256);
        std::string size;
        const std::vector<std::string> frames = Decode_Frames(Path("p.gif"), size);
        ASSERT_EQ(frames.size(), 1u);
        ASSERT_EQ(frames[0].size(), static_cast<std::size_t>(3 * c.w * c.h));
        double squared = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const Gif_Test_RGB want = c.colour(x, y);
                const char* got = frames[0].data() + 3 * (x + c.w * y);
                for (int a = 0; a < 3; ++a) {
                    const int g = static_cast<std::uint8_t>(got[a]);
                    if (c.shown) {
                        ASSERT_EQ(g, c.shown(want)[a]) << x << " " << y;
                    }
                    squared += double(g - want[a]) * double(g - want[a]);
                }
            }
        if (!c.shown) {
            const double psnr = 10 * std::log10(255.0 * 255.0 / (squared / (3.0 * c.w * c.h)));
            EXPECT_GT(psnr, c.min_psnr);
        }
    }
}

// A result window: a few contour bands over most of the picture, and some hundreds of colours of
// edges and blends too far apart to share blocks, each on a pixel. The bands must come out exactly
// (no dithering noise in them) and every edge colour near itself, with less error than dithering.
TEST_F(Gif_Picture, AWindowOfBandsAndEdgeColoursKeepsItsBandsAndItsFarColours) {
    const Gif_Test_RGB bands[] = {{0, 0, 200},   {0, 120, 255}, {0, 200, 160}, {80, 220, 0},
                                  {230, 230, 0}, {255, 140, 0}, {220, 20, 0},  {128, 128, 128}};
    const int w = 160, h = 96;
    // Edge colours, one pixel each, on every fourth pixel of every other row of the lower half:
    // 9 x 9 x 8 levels 28 apart, 648 colours in as many blocks.
    const auto colour = [&](int x, int y) -> Gif_Test_RGB {
        const int e = x / 4 + 40 * ((y - 48) / 2);
        if (y >= 48 && x % 4 == 0 && y % 2 == 0 && e < 648)
            return {std::uint8_t(8 + 28 * (e % 9)), std::uint8_t(8 + 28 * (e / 9 % 9)),
                    std::uint8_t(10 + 28 * (e / 81))};
        return bands[(x / 20) % 8];
    };
    const Picture_Buffer p = Gif_Test_Picture(w, h, 24, colour);
    ASSERT_EQ(Save(Path("window.gif"), p), 0);
    EXPECT_EQ(Count(Dump(Path("window.gif")), "\trgb "), 256);
    std::string size;
    const std::vector<std::string> frames = Decode_Frames(Path("window.gif"), size);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].size(), static_cast<std::size_t>(3 * w * h));
    std::set<std::uint32_t> edges;
    double squared = 0;
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Gif_Test_RGB want = colour(x, y);
            const char* got = frames[0].data() + 3 * (x + w * y);
            bool band = false;
            for (const Gif_Test_RGB& b : bands) band = band || b == want;
            if (!band) edges.insert(want[0] | want[1] << 8 | want[2] << 16);
            for (int a = 0; a < 3; ++a) {
                const int d = static_cast<std::uint8_t>(got[a]) - want[a];
                if (band) {
                    ASSERT_EQ(d, 0) << "band pixel " << x << " " << y;
                }
                squared += double(d) * d;
                worst = std::max(worst, std::abs(d));
            }
        }
    ASSERT_GT(edges.size(), 600u) << "the picture has too many blocks for the palette";
    EXPECT_LE(worst, 28) << "an edge colour shown as one of its neighbours at most";
    // Box splitting with dithering gave this picture 29 dB.
    EXPECT_GT(10 * std::log10(255.0 * 255.0 / (squared / (3.0 * w * h))), 36.0);
}

// A picture of about 6,000 colours with ramps, scattered levels and black and white corners, made
// once by this writer and checked by giflib: its file stays the same byte for byte through any change
// that is meant only to make the palette, the dithering or the coding faster.
TEST_F(Gif_Picture, ADitheredPictureGivesTheGoldenFileByteForByte) {
    const Picture_Buffer p = Gif_Test_Picture(96, 64, 24, [](int x, int y) -> Gif_Test_RGB {
        if (x < 4 && y < 4) return {0, 0, 0};
        if (x >= 92 && y >= 60) return {255, 255, 255};
        const std::uint32_t s =
            (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
        return {std::uint8_t((x * 8 + (s & 15)) & 255), std::uint8_t((y * 4 + (s >> 4 & 31)) & 255),
                std::uint8_t(((x + y) * 3 + (s >> 9 & 63)) & 255)};
    });
    ASSERT_EQ(Save(Path("golden.gif"), p), 0);
    std::ifstream in(Path("golden.gif"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::uint64_t fnv = 0xcbf29ce484222325ull; // FNV-1a of the file
    for (const char b : bytes) fnv = (fnv ^ static_cast<std::uint8_t>(b)) * 0x100000001b3ull;
    EXPECT_EQ(bytes.size(), 6414u);
    EXPECT_EQ(fnv, 0xf961dff3d35713ecull);
    EXPECT_EQ(Count(Dump(Path("golden.gif")), "\trgb "), 256);
}

// Dithered pictures, smooth and noisy, of one row, one column, rows narrower than the threads and
// wider ones: the files are the same byte for byte on one thread and on several (rows cut into
// segments of a few pixels), with the AVX2 code of the dithering and without.
TEST_F(Gif_Picture, DitheredFilesAreTheSameOnAnyNumberOfThreads) {
    const struct {
        int w, h;
        bool noisy;
    } pictures[] = {{2000, 1, false}, {1, 2000, true}, {3, 700, true},
                    {50, 41, false},  {300, 40, true}, {1000, 5, false}};
    const bool has_avx2 = Palette_Map_Allow_AVX2(true);
    for (const auto& pic : pictures) {
        SCOPED_TRACE(std::to_string(pic.w) + " x " + std::to_string(pic.h) +
                     (pic.noisy ? " noisy" : " smooth"));
        const Picture_Buffer p = Gif_Test_Picture(pic.w, pic.h, 24, [&](int x, int y) -> Gif_Test_RGB {
            if (pic.noisy) {
                const std::uint32_t s = (static_cast<std::uint32_t>(x) * 73856093u) ^
                                        (static_cast<std::uint32_t>(y) * 19349663u) ^ 0x5bd1e995u;
                const std::uint32_t v = s * 2654435761u;
                return {std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
            }
            const int t = x + y;
            return {std::uint8_t(255 * t / (pic.w + pic.h)), std::uint8_t(7 * t),
                    std::uint8_t(13 * x + 5 * y)};
        });
        // More than 1024 colours and more than 254 blocks of 2 x 2 x 2: a palette by box splitting, dithered.
        std::set<std::uint32_t> colours, blocks;
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                const std::uint8_t* b = p.Pixels.data() + (pic.h - 1 - y) * p.Row_Bytes + 3 * x;
                colours.insert(b[0] | b[1] << 8 | b[2] << 16);
                blocks.insert((b[0] | b[1] << 8 | b[2] << 16) & 0xFEFEFEu);
            }
        ASSERT_GT(colours.size(), 1024u);
        ASSERT_GT(blocks.size(), 254u);
        std::string first;
        for (const int threads : {1, 2, 5})
            for (const bool avx2 : {true, false}) {
                if (!avx2 && !has_avx2) continue;
                SCOPED_TRACE(std::to_string(threads) + (avx2 ? " threads" : " threads, no AVX2"));
                Set_Parallel_Threads(threads);
                Set_Parallel_Short_Runs(threads > 1);
                Palette_Map_Allow_AVX2(avx2);
                ASSERT_EQ(Save(Path("d.gif"), p), 0);
                const std::string bytes = Read(Path("d.gif"));
                if (first.empty()) first = bytes;
                EXPECT_EQ(bytes, first);
            }
    }
    Set_Parallel_Threads(0);
    Set_Parallel_Short_Runs(false);
    Palette_Map_Allow_AVX2(true);
}

TEST_F(Gif_Picture, TransparentMakesIndex255Transparent) {
    File_Names.Background = -2;
    ASSERT_EQ(Save(Path("t.gif"), Gif_Test_Picture(7, 5, 24, Gif_Picture_Small)), 0);
    const std::string dump = Dump(Path("t.gif"));
    EXPECT_EQ(Values(dump, "screen background"), std::vector<std::string>{"255"});
    EXPECT_EQ(Values(dump, "transparent index"), std::vector<std::string>{"255"});
    EXPECT_EQ(Values(dump, "disposal mode"), std::vector<std::string>{"0"});
    EXPECT_EQ(Gif_Test_Image_Rows(dump, 0)[0][1], 255) << "the white pixel";
}

// The delays of a movie's frames add up to its run time, shared out evenly: no frame is held longer
// than the others but for a hundredth of the remainder, none shorter than 7 hundredths or longer
// than a delay holds.
TEST_F(Gif_Picture, FrameDelaysShareTheRunTime) {
    const struct {
        std::int32_t total, run_time;
        std::vector<std::int32_t> delays;
    } cases[] = {
        {4, 10, {250, 250, 250, 250}},
        {4, 2, {50, 50, 50, 50}},
        {3, 10, {333, 334, 333}},
        {3, 1, {33, 34, 33}},
        {3, 7, {233, 234, 233}},
        {11, 10, {91, 91, 91, 91, 91, 90, 91, 91, 91, 91, 91}},
        {16, 10, {62, 63, 62, 63, 62, 63, 62, 63, 62, 63, 62, 63, 62, 63, 62, 63}}, // 62.5 each
        {2, 99, {4950, 4950}},
        {1, 99, {9900}},
        {20, 1, std::vector<std::int32_t>(20, 7)}, // 5 each is too short: the movie plays 1.4 s
        {3, 3000, {65535, 65535, 65535}},
        {3, 2147483647, {65535, 65535, 65535}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " frames, " + std::to_string(c.run_time) + " s");
        std::vector<std::int32_t> delays;
        for (std::int32_t k = 1; k <= c.total; ++k) delays.push_back(GIF_Frame_Delay(k, c.total, c.run_time));
        EXPECT_EQ(delays, c.delays);
        EXPECT_EQ(GIF_Frame_Delay(0, c.total, c.run_time), 0);
        EXPECT_EQ(GIF_Frame_Delay(c.total + 1, c.total, c.run_time), 0);
    }
    // Every frame total of a run time that gives each frame its shortest time at least: the delays
    // add up to the run time, none more than a hundredth from another.
    for (std::int32_t run_time : {1, 2, 3, 10, 37})
        for (std::int32_t t = 1; 7 * t <= 100 * run_time; ++t) {
            std::int64_t sum = 0;
            std::int32_t low = 65535, high = 0;
            for (std::int32_t k = 1; k <= t; ++k) {
                const std::int32_t d = GIF_Frame_Delay(k, t, run_time);
                sum += d;
                low = std::min(low, d);
                high = std::max(high, d);
            }
            EXPECT_EQ(sum, 100 * run_time) << t << " frames, " << run_time << " s";
            EXPECT_LE(high - low, 1) << t << " frames, " << run_time << " s";
        }
}

TEST_F(Gif_Picture, AMovieOfStepsThreeFiveNineTwelve) {
    // Each step's picture has colours of its own; a frame per step, in order.
    auto step_picture = [](int step) {
        return Gif_Test_Picture(6, 4, 24, [step](int x, int y) -> Gif_Test_RGB {
            if (x == 0) return {255, 255, 255};
            return {std::uint8_t(20 * step), std::uint8_t(10 * x + y), std::uint8_t(200 - step)};
        });
    };
    const std::vector<int> steps = {3, 5, 9, 12};
    std::vector<Picture_Buffer> frames;
    for (int s : steps) frames.push_back(step_picture(s));
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        File_Names.Background = transparent ? -1 : 1;
        File_Names.Run_Time = 10;
        Save_Movie(Path("movie.gif"), frames);
        const std::string dump = Dump(Path("movie.gif"));
        EXPECT_EQ(Count(dump, "screen width 6"), 1);
        EXPECT_EQ(Count(dump, "screen map"), 0);
        EXPECT_EQ(Values(dump, "screen background"), std::vector<std::string>{transparent ? "255" : "0"});
        EXPECT_EQ(Count(dump, "netscape loop 0"), 1);
        EXPECT_EQ(Count(dump, "image map"), 4);
        EXPECT_EQ(Count(dump, "\trgb "), 4 * 256);
        EXPECT_EQ(Values(dump, "delay"), std::vector<std::string>(4, "250"));
        EXPECT_EQ(Values(dump, "disposal mode"), std::vector<std::string>(4, transparent ? "2" : "0"));
        // gifbuild writes -1 for a frame without a transparent colour.
        EXPECT_EQ(Values(dump, "transparent index"), std::vector<std::string>(4, transparent ? "255" : "-1"));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Gif_Test_Image_Rows(dump, k)[2][0], 255) << "white, frame " << k;
        EXPECT_EQ(Giftext_End(Path("movie.gif")), "GIF file terminated normally.");
        std::string size;
        const std::vector<std::string> decoded = Decode_Frames(Path("movie.gif"), size);
        EXPECT_EQ(size, "6 4");
        ASSERT_EQ(decoded.size(), 4u);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(decoded[k], Gif_Test_RGB_Bytes(frames[k])) << "frame " << k;
    }
}

TEST_F(Gif_Picture, EveryFrameTotalEndsTheFile) {
    // A total of one frame also writes the trailer.
    for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(t);
        std::vector<Picture_Buffer> frames;
        for (int k = 0; k < t; ++k)
            frames.push_back(Gif_Test_Picture(3, 2, 24, [k](int x, int) {
                return Gif_Test_RGB{std::uint8_t(50 + k), std::uint8_t(x), 9};
            }));
        Save_Movie(Path("t.gif"), frames);
        EXPECT_EQ(Giftext_End(Path("t.gif")), "GIF file terminated normally.");
        EXPECT_EQ(Read(Path("t.gif")).back(), ';');
        EXPECT_EQ(Count(Dump(Path("t.gif")), "image map"), t);
    }
}

// The widest and highest pictures a GIF holds: their sides read back whole, as a picture and as a movie.
TEST_F(Gif_Picture, SidesOf65535PixelsAreWrittenWhole) {
    for (const auto& [w, h] : {std::pair{65535, 2}, std::pair{2, 65535}}) {
        const std::string want = std::to_string(w) + " " + std::to_string(h);
        SCOPED_TRACE(want);
        const Picture_Buffer picture = Gif_Test_Picture(w, h, 24, Gif_Picture_Small);
        ASSERT_EQ(Save(Path("side.gif"), picture), 0);
        ASSERT_NO_FATAL_FAILURE(Save_Movie(Path("side_movie.gif"), {picture, picture}));
        for (const char* name : {"side.gif", "side_movie.gif"}) {
            std::string size;
            const std::vector<std::string> frames = Decode_Frames(Path(name), size);
            EXPECT_EQ(size, want) << name;
            ASSERT_FALSE(frames.empty()) << name;
            EXPECT_EQ(frames[0], Gif_Test_RGB_Bytes(picture)) << name;
        }
    }
}

TEST_F(Gif_Picture, RefusedPicturesAndFailedWritesLeaveTheOldFile) {
    const std::string path = Path("old.gif");
    std::ofstream(path, std::ios::binary) << "old";
    const Picture_Buffer good = Gif_Test_Picture(4, 3, 24, Gif_Picture_Small);
    Picture_Buffer sixteen = good, no_width = good, short_rows = good, few_pixels = good;
    // One pixel more than the descriptors' 16 bits hold (written, 65536 would read as 0).
    const Picture_Buffer too_wide = Gif_Test_Picture(65536, 1, 24, Gif_Picture_Small);
    const Picture_Buffer too_high = Gif_Test_Picture(1, 65536, 32, Gif_Picture_Small);
    sixteen.Bits_Per_Pixel = 16;
    no_width.Width = 0;
    short_rows.Row_Bytes = 8;
    few_pixels.Pixels.resize(20);
    const struct Case {
        const char* what;
        const Picture_Buffer* picture;
        std::int32_t frame, total;
        Replace_Step fail;
        int status;
    } cases[] = {
        {"16 bits per pixel", &sixteen, 0, 0, Replace_Step::None, -1},
        {"no width", &no_width, 0, 0, Replace_Step::None, -1},
        {"rows too short", &short_rows, 0, 0, Replace_Step::None, -1},
        {"pixels missing", &few_pixels, 0, 0, Replace_Step::None, -1},
        {"a failed write", &good, 0, 0, Replace_Step::Write, ENOSPC},
        {"65536 wide", &too_wide, 0, 0, Replace_Step::None, -1},
        {"65536 high", &too_high, 0, 0, Replace_Step::None, -1},
        {"a frame 65536 wide", &too_wide, 1, 1, Replace_Step::None, -1},
        {"the second frame 65536 high", &too_high, 2, 2, Replace_Step::None, -1},
        {"a frame of a movie, 16 bits", &sixteen, 1, 2, Replace_Step::None, -1},
        {"frame 3 of 2", &good, 3, 2, Replace_Step::None, -1},
        {"frame 0", &good, 0, 2, Replace_Step::None, -1},
        {"a frame whose write fails", &good, 1, 2, Replace_Step::Write, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Replace_Fail_At(c.fail, c.status);
        {
            Replacing_File file(path);
            const int status = c.total == 0 ? GIF_Save_DC(file, 0, *c.picture)
                                            : GIF_Save_Frames(file, 0, *c.picture, c.frame, c.total);
            EXPECT_EQ(status, c.status);
            // Not committed: the caller keeps the old file after a failure.
        }
        Replace_Fail_At(Replace_Step::None, 0);
        EXPECT_EQ(Read(path), "old");
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()),
            1);
    }
}

} // namespace
