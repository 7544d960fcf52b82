// BMP files of rendered pictures and the PPM test pictures: the bytes a BMP file starts with, its
// padded rows, what python3-pil reads back from each file, failed writes that leave the old file,
// and the byte-order and resolution helpers.
#include "export/bmp_file.h"

#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A picture whose pixel (x, y) (y = 0 the bottom row) has blue, green, red values that differ from
// every neighbour's; the bytes that are no pixel bytes (row padding, the fourth byte of a 32-bit
// pixel) hold 0xEE, which must never reach a file.
Picture_Buffer Bmp_Test_Picture(std::int32_t bits, std::int32_t width, std::int32_t height,
                                std::int64_t row_bytes) {
    Picture_Buffer p;
    p.Bits_Per_Pixel = bits;
    p.Width = width;
    p.Height = height;
    p.Row_Bytes = row_bytes;
    // The buffer is filled with 0xEE first and the loop below overwrites the colour bytes alone,
    // so the marker survives in the padding and in the fourth byte of 32-bit pixels.
    p.Pixels.assign(static_cast<std::size_t>(row_bytes * height), 0xEE);
    const int step = bits / 8;
    // The sum wraps modulo 256: green (c = 1) of pixel (1, 2) is 37 + 182 + 53 + 11 = 283, stored
    // as 27. Neither the depth nor the row length enters it, so a 24-bit and a 32-bit picture of
    // one size hold the same colours and can be expected to give identical files.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                p.Pixels[static_cast<std::size_t>(y * row_bytes + x * step + c)] =
                    static_cast<std::uint8_t>(x * 37 + y * 91 + c * 53 + 11);
    return p;
}

// The picture's pixels as a decoder gives them: red, green, blue, the top row first.
std::string Bmp_Test_Top_Down_RGB(const Picture_Buffer& p) {
    std::string rgb;
    const int step = p.Bits_Per_Pixel / 8;
    // Rows are walked from the last in memory to the first and channels from 2 down to 0, which
    // turns the bottom-up blue, green, red layout into a decoder's order. Row_Bytes only locates a
    // row, so its padding never gets into the string.
    for (int y = p.Height - 1; y >= 0; --y)
        for (int x = 0; x < p.Width; ++x)
            for (int c = 2; c >= 0; --c)
                rgb += static_cast<char>(p.Pixels[static_cast<std::size_t>(y * p.Row_Bytes + x * step + c)]);
    return rgb;
}

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// alike here; tests that care use file_size or exists.
std::string Bmp_Test_Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Bmp_Test_U32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // The highest byte is shifted in first, so the bytes 54, 0, 0, 0 give 54. The cast to an
    // unsigned byte is needed where char is signed: 0xC4 would otherwise extend to a negative
    // number and spoil the upper bits. The caller must know that four bytes exist at this offset.
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(bytes[at + k]);
    return v;
}

std::uint32_t Bmp_Test_U16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

// What python3-pil makes of a picture file: "format mode width height" and the pixels as RGB.
constexpr const char* BMP_TEST_PIL_READ = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1])
im.load()
print(im.format, im.mode, im.size[0], im.size[1])
open(sys.argv[2], 'wb').write(im.convert('RGB').tobytes())
)";

struct Bmp_Test_Decoded {
    int Exit = -1;
    std::string Said; // the first line
    std::string RGB;
};

// Each test gets an empty folder of its own and a recorder for message boxes and progress calls.
// Tests write into the folder and judge a writer by three things: the bytes on disk, the names
// left in the folder, and what the recorder caught.
class Bmp_File : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder;
        // the removal that follows clears what an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("bmp_file_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The armed failure outlives the test body, and a failed ASSERT can leave a test before
        // its own reset, so it is disarmed here for the tests that follow.
        Replace_Fail_At(Replace_Step::None, 0);
        fs::remove_all(dir_);
    }

    // Hands the file to Python and collects both results: the printed line through the redirected
    // output, the pixels through a second file. Both helper files are deleted again, so that
    // Files() counts nothing but the pictures under test.
    Bmp_Test_Decoded Decode(const fs::path& file) {
        Bmp_Test_Decoded d;
        const fs::path said = dir_ / "pil.txt", raw = dir_ / "pil.rgb";
        // With -c, Python puts the first argument after the script text in sys.argv[1], so the
        // picture must come before the path for the raw pixels.
        d.Exit = Test_Run_Program({"/usr/bin/python3", "-c", BMP_TEST_PIL_READ, file.string(), raw.string()},
                                  said.string());
        d.Said = Bmp_Test_Read(said);
        if (!d.Said.empty() && d.Said.back() == '\n') d.Said.pop_back();
        d.RGB = Bmp_Test_Read(raw);
        fs::remove(said);
        fs::remove(raw);
        return d;
    }

    // Writes the picture through BMP_Save_DC as a flow does and commits: the status of the writer.
    int Save(const fs::path& path, const Picture_Buffer& picture, std::int32_t progress = 0) {
        Replacing_File file(path.string());
        EXPECT_EQ(file.Open_Error(), 0);
        const int status = BMP_Save_DC(file, progress, picture);
        // Returning here destroys the Replacing_File without a commit, which leaves the file at
        // the path as it was. Commit is reached only after a status of 0.
        if (status != 0) return status;
        bool at_close = false;
        EXPECT_EQ(file.Commit({}, at_close), 0);
        return 0;
    }

    // The directory iterator promises no order, so a test that compares more than one name has to
    // sort them first.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
    Scoped_Hook_Recorder hooks_;
};

TEST_F(Bmp_File, HeadersAndPaddedRowsReadBackUnchanged) {
    // The file's stride is three bytes a pixel rounded up to a multiple of 4: width 5 gives 15,
    // then 16. It is listed apart from row_bytes because the picture in memory may have longer
    // rows, which the writer must not copy in full.
    const struct Case {
        std::int32_t width, height;
        std::int64_t row_bytes; // of the 24-bit picture; the 32-bit one has 4 w
        std::uint32_t stride;   // of the file
    } cases[] = {
        {1, 3, 4, 4},        // one pixel and one padding byte a row
        {4, 3, 12, 12},      // no padding
        {5, 3, 16, 16},      // 15 pixel bytes and one padding byte
        {5, 2, 24, 16},      // a picture whose rows are longer than the file's
        {300, 400, 900, 900} // more rows than one piece of writing holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Picture_Buffer p24 = Bmp_Test_Picture(24, c.width, c.height, c.row_bytes);
        const Picture_Buffer p32 = Bmp_Test_Picture(32, c.width, c.height, 4 * c.width);
        ASSERT_EQ(Save(dir_ / "p24.bmp", p24), 0);
        ASSERT_EQ(Save(dir_ / "p32.bmp", p32), 0);
        const std::string bytes = Bmp_Test_Read(dir_ / "p24.bmp");
        // For 300 x 400 this is 900 * 400 = 360000 bytes, and the file is 360054 long with its
        // headers of 14 and 40 bytes.
        const std::uint32_t image = c.stride * static_cast<std::uint32_t>(c.height);
        ASSERT_EQ(bytes.size(), 54u + image);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Bmp_Test_U32(bytes, 2), 54u + image);
        EXPECT_EQ(Bmp_Test_U32(bytes, 6), 0u); // the two reserved words
        EXPECT_EQ(Bmp_Test_U32(bytes, 10), 54u);
        EXPECT_EQ(Bmp_Test_U32(bytes, 14), 40u);
        EXPECT_EQ(Bmp_Test_U32(bytes, 18), static_cast<std::uint32_t>(c.width));
        // A positive height in a BMP header means that the bottom row is stored first, the order
        // the pictures already have in memory.
        EXPECT_EQ(Bmp_Test_U32(bytes, 22), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(Bmp_Test_U16(bytes, 26), 1u);
        EXPECT_EQ(Bmp_Test_U16(bytes, 28), 24u);
        EXPECT_EQ(Bmp_Test_U32(bytes, 30), 0u);
        EXPECT_EQ(Bmp_Test_U32(bytes, 34), image);
        // 96 dots per inch are 96 / 0.0254 = 3779.5 pixels per metre, rounded to 3780, the same in
        // both directions.
        EXPECT_EQ(Bmp_Test_U32(bytes, 38), 3780u);
        EXPECT_EQ(Bmp_Test_U32(bytes, 42), 3780u);
        EXPECT_EQ(Bmp_Test_U32(bytes, 46), 0u);
        EXPECT_EQ(Bmp_Test_U32(bytes, 50), 0u);
        // The bottom row comes first: its first pixel is pixel (0, 0).
        EXPECT_EQ(bytes.substr(54, 3), std::string(reinterpret_cast<const char*>(p24.Pixels.data()), 3));
        // Width 5 has one padding byte a row, at k = 15; width 4 has none and the inner loop does
        // not run. A 0xEE found here would mean that source padding was copied.
        for (std::int32_t r = 0; r < c.height; ++r)
            for (std::uint32_t k = 3 * c.width; k < c.stride; ++k)
                EXPECT_EQ(bytes[54 + r * c.stride + k], '\0') << "row " << r << " byte " << k;
        EXPECT_EQ(Bmp_Test_Read(dir_ / "p32.bmp"), bytes) << "a 32-bit picture gives the same file";

        const Bmp_Test_Decoded d = Decode(dir_ / "p24.bmp");
        EXPECT_EQ(d.Exit, 0) << d.Said;
        EXPECT_EQ(d.Said, "BMP RGB " + std::to_string(c.width) + " " + std::to_string(c.height));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both pixel strings, up to
        // 360000 bytes each.
        EXPECT_TRUE(d.RGB == Bmp_Test_Top_Down_RGB(p24)) << "the pixels read back differ";
    }
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Bmp_File, WriteBmpFileWritesTheSameFileOnItsOwn) {
    const Picture_Buffer p = Bmp_Test_Picture(24, 4, 2, 12);
    ASSERT_EQ(Save(dir_ / "flow.bmp", p), 0);
    ASSERT_EQ(Write_BMP_File((dir_ / "alone.bmp").string(), p), 0);
    const std::string bytes = Bmp_Test_Read(dir_ / "alone.bmp");
    // Four pixels take 12 bytes and need no padding, so two rows and the headers make 24 + 54 =
    // 78.
    EXPECT_EQ(bytes.size(), 78u);
    EXPECT_EQ(Bmp_Test_U32(bytes, 10), 54u);
    EXPECT_EQ(bytes, Bmp_Test_Read(dir_ / "flow.bmp"));
}

TEST_F(Bmp_File, ARefusedPictureWritesNothingAndTellsTheUser) {
    Picture_Buffer p = Bmp_Test_Picture(24, 4, 2, 12);
    // Only the depth is changed; the buffer still holds valid 24-bit rows. The refusal therefore
    // has to come from the depth itself, before a byte or a progress call goes out.
    p.Bits_Per_Pixel = 16;
    {
        Replacing_File file((dir_ / "refused.bmp").string());
        EXPECT_EQ(BMP_Save_DC(file, 1, p), -1);
        bool at_close = false;
        EXPECT_EQ(file.Commit({}, at_close), 0); // a caller that commits anyway gets an empty file
    }
    EXPECT_EQ(fs::file_size(dir_ / "refused.bmp"), 0u);
    // The unnamed stream is closed at the end of this statement, so the old text is on disk before
    // the writer is called.
    std::ofstream(dir_ / "old.bmp") << "old picture";
    EXPECT_EQ(Write_BMP_File((dir_ / "old.bmp").string(), p), -1);
    EXPECT_EQ(Bmp_Test_Read(dir_ / "old.bmp"), "old picture");
    {
        Replacing_File file((dir_ / "refused.ppm").string());
        EXPECT_EQ(PPM_Write_Picture(file, p), -1);
    }
    // One box for each of the three refused calls: BMP_Save_DC, Write_BMP_File and
    // PPM_Write_Picture.
    ASSERT_EQ(hooks_.Boxes.size(), 3u);
    for (const Recorded_Message_Box& box : hooks_.Boxes)
        EXPECT_EQ(box.Text, "Display properties are not supported.\rImage not saved...");
    EXPECT_TRUE(hooks_.Progress_Calls.empty());
    // The two names are refused.bmp, committed empty, and old.bmp; refused.ppm was never committed
    // and so does not exist.
    EXPECT_EQ(Files().size(), 2u) << "no temporary file is left behind";
}

TEST_F(Bmp_File, AFailedWriteReturnsItsErrorAndTheOldFileStays) {
    const Picture_Buffer p = Bmp_Test_Picture(32, 300, 400, 1200); // several pieces
    const fs::path path = dir_ / "view.bmp";
    {
        // A flow: the writer's status stops it before the commit.
        std::ofstream(path) << "old picture";
        Replace_Fail_At(Replace_Step::Write, ENOSPC);
        Replacing_File file(path.string());
        EXPECT_EQ(BMP_Save_DC(file, 1, p), ENOSPC);
        Replace_Fail_At(Replace_Step::None, 0);
    }
    EXPECT_EQ(Bmp_Test_Read(path), "old picture");
    EXPECT_EQ(Files(), std::vector<std::string>{"view.bmp"});

    // One case for each step of replacing a file. The error must come back unchanged whether it
    // strikes before any data is written or as late as the rename.
    const struct Case {
        Replace_Step step;
        int error;
    } cases[] = {{Replace_Step::Open, EACCES},
                 {Replace_Step::Write, ENOSPC},
                 {Replace_Step::Flush, EIO},
                 {Replace_Step::Close, EIO},
                 {Replace_Step::Rename, EXDEV}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Replace_Fail_At(c.step, c.error);
        EXPECT_EQ(Write_BMP_File(path.string(), p), c.error);
        // The failure stays armed until it is reset below, so the second writer meets it too. The
        // check of the folder then also proves that no frame file was left.
        EXPECT_EQ(PPM_Write_Frame(dir_, p, 1), c.error);
        Replace_Fail_At(Replace_Step::None, 0);
        EXPECT_EQ(Bmp_Test_Read(path), "old picture");
        EXPECT_EQ(Files(), std::vector<std::string>{"view.bmp"});
    }
    // A folder that cannot exist: a path under a regular file.
    EXPECT_EQ(Write_BMP_File((path / "x.bmp").string(), p), ENOTDIR);
    EXPECT_EQ(PPM_Write_Frame(path, p, 1), ENOTDIR);
    EXPECT_TRUE(hooks_.Boxes.empty()) << "the flow tells the user, not the writer";
}

TEST_F(Bmp_File, ASinglePictureReportsItsProgressASeriesDoesNot) {
    const Picture_Buffer p = Bmp_Test_Picture(24, 5, 7, 16);
    ASSERT_EQ(Save(dir_ / "single.bmp", p, 1), 0);
    std::vector<int> codes;
    for (const Recorded_Progress& r : hooks_.Progress_Calls) codes.push_back(r.Code);
    // One report a row, as a whole percentage rounded down: after 2 of 7 rows 200 / 7 = 28.57
    // gives 28, and the last row gives exactly 100.
    EXPECT_EQ(codes, (std::vector<int>{14, 28, 42, 57, 71, 85, 100}));
    hooks_.Clear();
    ASSERT_EQ(Save(dir_ / "series.bmp", p, 0), 0);
    EXPECT_TRUE(hooks_.Progress_Calls.empty());
}

TEST_F(Bmp_File, ByteOrderAndResolution) {
    // The low byte comes first: 258 is 1 * 256 + 2 and becomes 2, 1. 19778 is 0x4D42, which is how
    // the letters B and M at the start of a BMP file come out of a 16-bit number.
    const struct U16_Case {
        std::uint16_t value;
        std::vector<std::uint8_t> bytes;
    } u16[] = {{258, {2, 1}}, {19778, {'B', 'M'}}, {65535, {255, 255}}};
    for (const U16_Case& c : u16) {
        std::vector<std::uint8_t> b(2);
        Put_U16_LE(c.value, b.data());
        EXPECT_EQ(b, c.bytes) << c.value;
    }
    const struct U32_Case {
        std::uint32_t value;
        std::vector<std::uint8_t> bytes;
    } u32[] = {
        {65536, {0, 0, 1, 0}}, {0x12345678u, {0x78, 0x56, 0x34, 0x12}}, {0xFFFFFFFFu, {255, 255, 255, 255}}};
    for (const U32_Case& c : u32) {
        std::vector<std::uint8_t> b(4);
        Put_U32_LE(c.value, b.data());
        EXPECT_EQ(b, c.bytes) << c.value;
    }
    // Dots per inch divided by 0.0254 and rounded to the nearest: 72 gives 2834.6, so 2835, while
    // 120 gives 4724.4, so 4724. Cutting off the fraction would fail the first, rounding up the
    // second.
    const struct Dpi_Case {
        std::int32_t dpi, per_metre;
    } dpi[] = {{96, 3780}, {120, 4724}, {72, 2835}, {300, 11811}};
    for (const Dpi_Case& c : dpi) EXPECT_EQ(BMP_Pixels_Per_Metre(c.dpi), c.per_metre) << c.dpi;
}

TEST_F(Bmp_File, PpmPicturesReadBackUnchanged) {
    Picture_Buffer frame7, frame8;
    PPM_Test_Pattern(frame7, 7);
    PPM_Test_Pattern(frame8, 8);
    ASSERT_EQ(frame7.Width, 128);
    ASSERT_EQ(frame7.Height, 128);
    EXPECT_NE(frame7.Pixels, frame8.Pixels) << "the rings move from frame to frame";
    std::set<std::uint8_t> reds, greens, blues;
    // A row of 128 pixels is 384 bytes, already a multiple of 4, so steps of three stay on pixel
    // borders through the whole buffer. The counts below rule out a flat or nearly flat pattern.
    for (std::size_t i = 0; i + 2 < frame7.Pixels.size(); i += 3) {
        blues.insert(frame7.Pixels[i]);
        greens.insert(frame7.Pixels[i + 1]);
        reds.insert(frame7.Pixels[i + 2]);
    }
    EXPECT_GT(reds.size(), 100u);
    EXPECT_GT(greens.size(), 100u);
    EXPECT_GT(blues.size(), 100u);

    ASSERT_EQ(PPM_Write_Frame(dir_, frame7, 7), 0);
    const std::string bytes = Bmp_Test_Read(dir_ / "smpl007.ppm");
    // Width and height are padded to five places each, which keeps the header at 17 bytes for
    // small and large pictures alike. The single blank after 255 ends it, and the pixels follow at
    // once.
    EXPECT_EQ(bytes.substr(0, 17), "P6  128  128 255 ");
    EXPECT_EQ(bytes.size(), 17u + 49152u);
    Bmp_Test_Decoded d = Decode(dir_ / "smpl007.ppm");
    EXPECT_EQ(d.Exit, 0) << d.Said;
    EXPECT_EQ(d.Said, "PPM RGB 128 128");
    EXPECT_TRUE(d.RGB == Bmp_Test_Top_Down_RGB(frame7)) << "the pixels read back differ";

    // A rendered picture of 32 bits and an odd width, as the benchmarks write them.
    const Picture_Buffer p = Bmp_Test_Picture(32, 5, 3, 20);
    {
        Replacing_File file((dir_ / "picture.ppm").string());
        ASSERT_EQ(PPM_Write_Picture(file, p), 0);
        bool at_close = false;
        ASSERT_EQ(file.Commit({}, at_close), 0);
    }
    EXPECT_EQ(Bmp_Test_Read(dir_ / "picture.ppm").substr(0, 17), "P6    5    3 255 ");
    d = Decode(dir_ / "picture.ppm");
    EXPECT_EQ(d.Said, "PPM RGB 5 3");
    EXPECT_TRUE(d.RGB == Bmp_Test_Top_Down_RGB(p)) << "the pixels read back differ";

    // The number is filled with zeros to three digits but never cut: frame 1234 keeps all four.
    const struct Name_Case {
        std::int32_t frame;
        const char* name;
    } names[] = {{0, "smpl000.ppm"}, {7, "smpl007.ppm"}, {50, "smpl050.ppm"}, {1234, "smpl1234.ppm"}};
    for (const Name_Case& c : names) EXPECT_EQ(PPM_Frame_Name(c.frame), c.name);
    EXPECT_TRUE(hooks_.Boxes.empty());
}

} // namespace

TEST_F(Bmp_File, RowStrideOfEachDepth) {
    // Rows are filled up to whole groups of 4 bytes. One bit by 33 pixels needs 5 bytes and gets
    // 8; 24 bits by 5 pixels need 15 and get 16; 24 bits by 100 pixels are 300 and stay so.
    const struct Case {
        std::int32_t bits, width, stride;
    } cases[] = {{1, 1, 4},  {4, 1, 4},      {8, 1, 4}, {24, 1, 4}, {32, 1, 4},  {24, 100, 300},
                 {1, 33, 8}, {32, 100, 400}, {8, 5, 8}, {4, 9, 8},  {24, 5, 16}, {16, 5, 16}};
    for (const Case& c : cases) {
        // BMP_Row_Stride takes the width in pixels and puts the stride in bytes into the same
        // variable, so it works on a copy and the message can still show the original width.
        std::int32_t width = c.width;
        BMP_Row_Stride(c.bits, width);
        EXPECT_EQ(width, c.stride) << c.bits << " bits, " << c.width << " pixels";
    }
}

// A renderer that draws the test picture of the size asked for, as the program's renderer draws a
// window, and records what it was asked.
class Bmp_Test_Renderer : public Offscreen_Renderer {
public:
    std::vector<std::string> Calls;
    std::int32_t Open(std::int32_t id, std::int32_t, std::int32_t width, std::int32_t height) override {
        Calls.push_back("Open " + std::to_string(id) + " " + std::to_string(width) + "x" +
                        std::to_string(height));
        // The size is kept for Render, which is not given one; Open must therefore come before it.
        width_ = width, height_ = height;
        return 7;
    }
    void Fit(std::int32_t mode) override { Calls.push_back("Fit " + std::to_string(mode)); }
    std::int32_t Render(std::int32_t, Picture_Buffer& picture) override {
        // The whole picture is replaced, so nothing the caller had in it survives. Render adds
        // nothing to Calls; that it ran shows in the pixels of the file.
        picture = Bmp_Test_Picture(24, width_, height_, Picture_Row_Bytes(24, width_));
        return OFFSCREEN_DONE;
    }
    void Close() override { Calls.push_back("Close"); }

private:
    std::int32_t width_ = 0, height_ = 0;
};

TEST_F(Bmp_File, AWindowsPictureWrittenAsABitmapFileReadsBack) {
    Bmp_Test_Renderer renderer;
    Install_Offscreen_Renderer(&renderer);
    ASSERT_EQ(Write_DIB_File(1, 4, 2, (dir_ / "window.bmp").string()), 0);
    // The installed pointer refers to a local object, so it is taken out before that goes away.
    // This also sets up the second half of the test, where no renderer is there.
    Install_Offscreen_Renderer(nullptr);
    // The exact list also checks that the renderer is closed, and only once, after a successful
    // picture.
    EXPECT_EQ(renderer.Calls, (std::vector<std::string>{"Open 1 4x2", "Fit 0", "Close"}));
    const std::string bytes = Bmp_Test_Read(dir_ / "window.bmp");
    EXPECT_EQ(bytes.size(), 78u); // 54 + 2 rows of 12
    EXPECT_EQ(Bmp_Test_U32(bytes, 10), 54u);
    const Bmp_Test_Decoded d = Decode(dir_ / "window.bmp");
    EXPECT_EQ(d.Said, "BMP RGB 4 2");
    EXPECT_TRUE(d.RGB == Bmp_Test_Top_Down_RGB(Bmp_Test_Picture(24, 4, 2, 12)))
        << "the pixels read back differ";

    // Without a renderer there is no picture: the user is told, and no file is written.
    hooks_.Clear();
    EXPECT_EQ(Write_DIB_File(1, 4, 2, (dir_ / "none.bmp").string()), -1);
    EXPECT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "none.bmp"));
}

TEST_F(Bmp_File, TheTestSequenceWritesFiftyMovingFramesAndSaysEach) {
    std::ostringstream said;
    ASSERT_EQ(PPM_Test_Sequence(dir_, said), 0);
    std::vector<std::string> names = Files();
    // Sorting by name gives the frame order because the numbers are filled to three digits. The
    // list is taken before Decode puts its helper files in the folder.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 50u);
    EXPECT_EQ(names.front(), "smpl001.ppm");
    EXPECT_EQ(names.back(), "smpl050.ppm");
    const std::string text = said.str();
    EXPECT_EQ(text.substr(0, 40), "Now writing PPM (P6) file : smpl001.ppm\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);
    // The pattern depends on the frame number alone, so frame 50 can be computed again here and
    // compared with the file.
    Picture_Buffer frame50;
    PPM_Test_Pattern(frame50, 50);
    const Bmp_Test_Decoded last = Decode(dir_ / "smpl050.ppm");
    EXPECT_EQ(last.Said, "PPM RGB 128 128");
    EXPECT_TRUE(last.RGB == Bmp_Test_Top_Down_RGB(frame50)) << "the pixels read back differ";
    EXPECT_FALSE(Decode(dir_ / "smpl001.ppm").RGB == last.RGB) << "the frames do not move";

    // A folder that cannot take the files stops at the first frame with its error.
    std::ostringstream none;
    // The path given as the folder is a regular file from the first run, which gives ENOTDIR
    // whatever rights the user has.
    EXPECT_EQ(PPM_Test_Sequence(dir_ / "smpl001.ppm", none), ENOTDIR);
    const std::string none_said = none.str();
    // The single line shows that a frame is announced before its write is tried, and that the
    // sequence does not go on to the other 49.
    EXPECT_EQ(std::count(none_said.begin(), none_said.end(), '\n'), 1);
}
