// The JPEG files the program writes: their layout byte by byte, every file decoded by the Debian
// decoders (djpeg, rdjpgcom, python3-pil) and compared with its source, and what a refused picture,
// a failed write or a failed allocation leaves.
#include "export/jpeg_encoder.h"
#include "export/jpeg_file.h"
#include "jpeg_fixture.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using namespace jpeg_fixture;

// Red repeats every 64 columns, since 64 * 4 = 256, and green jumps after row 51, where 52 * 5 =
// 260 gives 4. A picture of 64 x 48 stays short of these wraps and is smooth throughout; a wider
// one has hard edges where a channel falls back towards 0.
Rgb Jpeg_Gradient(std::int32_t x, std::int32_t y) {
    return {(x * 4) % 256, (y * 5) % 256, (x + y) * 2 % 256};
}
// Each bar is 10 pixels wide and the eight repeat after 80, so a width of 80 shows each colour
// once. The edge at x = 10 lies inside the block of columns 8 to 15, which gives the transform a
// sharp step to code.
Rgb Jpeg_Bars(std::int32_t x, std::int32_t) {
    static const Rgb bars[8] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    return bars[(x / 10) % 8];
}
// A flat colour has no detail to lose: what separates the decoded picture from it is rounding
// alone.
Rgb Jpeg_Orange(std::int32_t, std::int32_t) { return {240, 120, 30}; }
// Neighbouring pixels differ in both directions, the highest frequency a block can hold and the
// one that quantising hurts most.
Rgb Jpeg_Checks(std::int32_t x, std::int32_t y) {
    return ((x + y) % 2) ? Rgb{200, 40, 90} : Rgb{30, 180, 220};
}

// Half bars, half a diagonal ramp: edges and smooth shading in two blocks.
Rgb Jpeg_Golden(std::int32_t x, std::int32_t y) {
    // Jpeg_Bars divides x by 10 again, so the factor here makes each bar one column wide: columns
    // 0 to 7 take all eight colours within one block.
    if (x < 8) return Jpeg_Bars(x * 10, y);
    // The channels stay within 0..255 for the sizes used here: at (15, 7) the colour is 168, 115,
    // 130. From y = 13 on green would go below 0 and wrap when Jpeg_Picture stores it as a byte.
    return {16 * (x - 8) + 8 * y, 255 - 20 * y, 60 + 10 * (x - 8)};
}

// EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value and
// cannot stand in a function that returns one. After a failure the caller goes on with whatever
// bytes it gets.
std::vector<std::uint8_t> Jpeg_Encode(const Picture_Buffer& p) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(JPEG_Encode_Picture(p, 0, bytes), 0);
    return bytes;
}

// A range that runs past the end gives an empty vector, so a file that is too short fails the
// comparison instead of being read out of bounds.
std::vector<std::uint8_t> Jpeg_Slice(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
    if (at + n > b.size()) return {};
    return std::vector<std::uint8_t>(b.begin() + static_cast<std::ptrdiff_t>(at),
                                     b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

// The offsets add up from segments of fixed length: 2 for SOI and 18 for APP0 make 20, COM takes
// 83 up to 103, the two DQT segments 69 each up to 172 and 241, and the frame header 19 up to 260.
// A change in the length of the comment moves all that follow it.
TEST(Jpeg_File, AColourPictureHasTheFixedLayout) {
    const std::vector<std::uint8_t> b = Jpeg_Encode(Jpeg_Picture(100, 60, Jpeg_Gradient));
    ASSERT_GT(b.size(), 400u);
    EXPECT_EQ(
        Jpeg_Slice(b, 0, 24),
        (std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01,
                                   0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xFE, 0x00, 0x51}));
    // COM 83 bytes; then the two DQT segments of 69 bytes at quality 92.
    EXPECT_EQ(Jpeg_Slice(b, 103, 13),
              (std::vector<std::uint8_t>{0xFF, 0xDB, 0x00, 0x43, 0x00, 3, 2, 2, 2, 2, 2, 3, 2}));
    // Table 1, for chrominance, in zigzag order. The values agree with the usual quality scaling:
    // 92 gives 200 - 2 * 92 = 16 %, so the standard table's 17 becomes (17 * 16 + 50) / 100 = 3
    // and its 47 becomes 8.
    EXPECT_EQ(Jpeg_Slice(b, 172, 13),
              (std::vector<std::uint8_t>{0xFF, 0xDB, 0x00, 0x43, 0x01, 3, 3, 3, 4, 3, 4, 8, 4}));
    // The height (0x003C = 60) comes before the width (0x0064 = 100). The length 17 is 8 + 3 * 3,
    // and each component's three bytes are its id, its sampling factors (0x11 is 1 x 1) and its
    // quantisation table.
    EXPECT_EQ(Jpeg_Slice(b, 241, 19),
              (std::vector<std::uint8_t>{0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x3C, 0x00, 0x64, 0x03, 0x01,
                                         0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01}));
    // 260 bytes before the first DHT; four DHT segments, DC 0, AC 0, DC 1, AC 1, each its own.
    std::size_t at = 260;
    // The high half of the byte is the class, 0 for DC and 1 for AC; the low half is the table's
    // number.
    const int classes[4] = {0x00, 0x10, 0x01, 0x11};
    for (int t = 0; t < 4; ++t) {
        ASSERT_EQ(Jpeg_Slice(b, at, 2), (std::vector<std::uint8_t>{0xFF, 0xC4})) << "table " << t;
        EXPECT_EQ(b[at + 4], classes[t]);
        int symbols = 0;
        // The 16 bytes count the codes of each length from 1 to 16 bits, so their sum is the
        // number of symbol bytes that follow. The tables are fitted to the picture, so the test
        // derives their size rather than expecting a fixed one.
        for (int i = 0; i < 16; ++i) symbols += b[at + 5 + i];
        const std::size_t length = b[at + 2] * 256u + b[at + 3];
        EXPECT_EQ(length, 2u + 1u + 16u + static_cast<std::size_t>(symbols));
        // The stored length counts its own two bytes but not the marker's two.
        at += 2 + length;
    }
    // Luminance uses DC and AC table 0 (0x00), both chrominance components table 1 (0x11). The
    // last three bytes describe one baseline scan of all coefficients, 0 to 63.
    EXPECT_EQ(Jpeg_Slice(b, at, 14), (std::vector<std::uint8_t>{0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00,
                                                                0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00}));
    // The coded data: every 0xFF is stuffed; the only marker after it is the EOI that ends the file.
    for (std::size_t i = at + 14; i + 2 < b.size(); ++i) {
        // The loop stops before the two bytes of the EOI. Any other marker within the data, a
        // restart marker included, fails here too.
        if (b[i] == 0xFF) {
            EXPECT_EQ(b[i + 1], 0x00) << "at " << i;
        }
    }
    EXPECT_EQ(Jpeg_Slice(b, b.size() - 2, 2), (std::vector<std::uint8_t>{0xFF, 0xD9}));
}

TEST(Jpeg_File, AGreyPictureHasOneTableOfEachKindAndOneComponentScan) {
    // The encoder configured for one grey component, built directly (the program writes colour only).
    JPEG_Free();
    // These calls work on the one global JPEG_Encoder, so JPEG_Free comes first to drop what
    // earlier use left, and the components and quality are set before the picture is loaded.
    JPEG_Init_Tables();
    // The arguments are pairs of horizontal and vertical sampling factors, one pair per component;
    // the zero pairs leave the second and third out.
    JPEG_Set_Components(1, 1, 0, 0, 0, 0);
    JPEG_Set_Quality(92);
    const Picture_Buffer p = Jpeg_Picture(20, 10, Jpeg_Gradient);
    std::int32_t w = p.Width, h = p.Height;
    // The loader changes w and h to the size in whole blocks: 20 x 10 becomes 24 x 16. The frame
    // header must still give 20 x 10, which is checked below.
    JPEG_Load_Bitmap(0, p, w, h);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 16);
    JPEG_Build_File();
    // nOut is the number of bytes written and bounds the copy, whatever the size of Out. The copy
    // has to be made before JPEG_Free.
    const std::vector<std::uint8_t> b(JPEG_Encoder.Out.begin(), JPEG_Encoder.Out.begin() + JPEG_Encoder.nOut);
    JPEG_Free();
    EXPECT_EQ(Jpeg_Slice(b, 103, 5), (std::vector<std::uint8_t>{0xFF, 0xDB, 0x00, 0x43, 0x00}));
    // With a single DQT the frame header comes at 172. One component makes its length 8 + 3 = 11,
    // and with the marker it takes 13 bytes, so the first DHT is at 185.
    EXPECT_EQ(Jpeg_Slice(b, 172, 13), (std::vector<std::uint8_t>{0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x0A,
                                                                 0x00, 0x14, 0x01, 0x01, 0x11, 0x00}));
    std::size_t at = 185;
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(Jpeg_Slice(b, at, 2), (std::vector<std::uint8_t>{0xFF, 0xC4}));
        EXPECT_EQ(b[at + 4], t == 0 ? 0x00 : 0x10);
        at += 2 + b[at + 2] * 256u + b[at + 3];
    }
    EXPECT_EQ(Jpeg_Slice(b, at, 10),
              (std::vector<std::uint8_t>{0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00}));

    Jpeg_Temp_Folder dir("jpeg_grey");
    const fs::path file = dir.Path() / "grey.jpg";
    Jpeg_Write_Bytes(file, b);
    const Jpeg_Decoded d = Jpeg_Djpeg(file);
    EXPECT_EQ(d.Width, 20);
    EXPECT_EQ(d.Height, 10);
}

// The program writes every picture unsubsampled; the encoder also codes subsampled chrominance, with
// the dummy blocks an interleaved scan needs at the right and bottom edges.
TEST(Jpeg_File, SubsampledChrominanceDecodes) {
    // f holds the sampling factors in the order JPEG_Set_Components takes them. For 20 x 12 at 2 x
    // 2 the scan's units are 16 x 16 pixels: two units span four luminance blocks across, while 20
    // pixels fill only three, so the fourth is a dummy.
    struct Case {
        int f[6];
        std::int32_t width, height;
    } cases[] = {{{2, 2, 1, 1, 1, 1}, 20, 12}, {{2, 1, 1, 1, 1, 1}, 41, 9}, {{1, 2, 1, 1, 1, 1}, 7, 30}};
    Jpeg_Temp_Folder dir("jpeg_subsampled");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        JPEG_Free();
        JPEG_Init_Tables();
        JPEG_Set_Components(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5]);
        JPEG_Set_Quality(92);
        const Picture_Buffer p = Jpeg_Picture(c.width, c.height, Jpeg_Gradient);
        std::int32_t w = p.Width, h = p.Height;
        JPEG_Load_Bitmap(0, p, w, h);
        JPEG_Build_File();
        const std::vector<std::uint8_t> b(JPEG_Encoder.Out.begin(),
                                          JPEG_Encoder.Out.begin() + JPEG_Encoder.nOut);
        JPEG_Free();
        // Eleven bytes into the frame header, after marker, length, precision, height, width,
        // component count and the first id. Factors 2 and 1 give 2 * 16 + 1 = 0x21.
        EXPECT_EQ(b[241 + 11], c.f[0] * 16 + c.f[1]); // the luminance factors in the frame header
        const fs::path file = dir.Path() / "sub.jpg";
        Jpeg_Write_Bytes(file, b);
        const Jpeg_Decoded d = Jpeg_Djpeg(file);
        // The size must be right before Jpeg_PSNR runs: it walks the source's width and height
        // through the decoded bytes without a check, and a failed decode returns no bytes at all.
        ASSERT_EQ(d.Width, c.width);
        ASSERT_EQ(d.Height, c.height);
        // Lower than the bounds of the unsubsampled gradients, as averaged chrominance cannot be
        // restored.
        EXPECT_GE(Jpeg_PSNR(p, d), 30.0);
    }
}

TEST(Jpeg_File, TheCommentNamesTheEncoderAndReadsBack) {
    const std::string_view text = JPEG_Identification_Text();
    // The segment length 0x51 = 81 is these 79 bytes and the length field's own two. The text is
    // 31 characters, two line ends of two bytes each and 44 characters more.
    ASSERT_EQ(text.size(), 79u);
    EXPECT_EQ(text.substr(31, 4), "\r\n\r\n");
    EXPECT_NE(text.find("QUELM"), std::string_view::npos);

    Jpeg_Temp_Folder dir("jpeg_com");
    const fs::path file = dir.Path() / "com.jpg";
    Jpeg_Write_Bytes(file, Jpeg_Encode(Jpeg_Picture(8, 8, Jpeg_Orange)));
    const fs::path out = dir.Path() / "com.txt";
    ASSERT_EQ(Test_Run_Program({"/usr/bin/rdjpgcom", file.string()}, out.string()), 0);
    const std::string shown = Jpeg_Read_Text(out);
    // The two parts are looked for separately because rdjpgcom prints each CR LF as a single
    // newline, so the text as a whole would not be found.
    EXPECT_NE(shown.find(std::string(text.substr(0, 31))), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::string(text.substr(35))), std::string::npos) << shown;
    const Jpeg_Decoded d = Jpeg_Djpeg(file);
}

// Every fixture decodes cleanly, keeps its size and matches its source within the stated PSNR; the
// same files open in PIL as RGB pictures of that size.
TEST(Jpeg_File, FixturesDecodeToTheirSource) {
    struct Case {
        const char* name;
        Picture_Buffer picture;
        // The bound follows the content: highest for the flat colour, lowest for the one-pixel
        // checks. The wide gradient sits between them because its channels wrap many times over
        // 1000 columns.
        double min_psnr; // dB
    } cases[] = {
        {"gradient", Jpeg_Picture(64, 48, Jpeg_Gradient), 42.0},
        {"gradient32", Jpeg_Picture(64, 48, Jpeg_Gradient, 32), 42.0},
        {"bars", Jpeg_Picture(80, 40, Jpeg_Bars), 37.0},
        {"one", Jpeg_Picture(1, 1, Jpeg_Orange), 45.0},
        {"seven_by_five", Jpeg_Picture(7, 5, Jpeg_Gradient), 41.0},
        {"nine_by_seventeen", Jpeg_Picture(9, 17, Jpeg_Gradient), 41.0},
        {"checks", Jpeg_Picture(16, 16, Jpeg_Checks), 27.0},
        {"wide", Jpeg_Picture(1000, 3, Jpeg_Gradient), 34.0},
    };
    Jpeg_Temp_Folder dir("jpeg_fixtures");
    // The file names are appended in the loop and reach the script as sys.argv[1:]. Image.open
    // reads only the header; load() makes PIL decode the whole picture.
    std::vector<std::string> pil_args = {"/usr/bin/python3", "-c",
                                         "import sys\nfrom PIL import Image\n"
                                         "for f in sys.argv[1:]:\n"
                                         "    im = Image.open(f); im.load()\n"
                                         "    print(im.format, im.size[0], im.size[1], im.mode)\n"};
    std::string pil_expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir.Path() / (std::string(c.name) + ".jpg");
        ASSERT_EQ(Jpeg_Save_File(file, c.picture), 0);
        const Jpeg_Decoded d = Jpeg_Djpeg(file);
        ASSERT_EQ(d.Width, c.picture.Width);
        ASSERT_EQ(d.Height, c.picture.Height);
        const double psnr = Jpeg_PSNR(c.picture, d);
        EXPECT_GE(psnr, c.min_psnr);
        pil_args.push_back(file.string());
        // The script prints one line per file in the order of its arguments, so this text must
        // grow in step with pil_args.
        pil_expected +=
            "JPEG " + std::to_string(c.picture.Width) + " " + std::to_string(c.picture.Height) + " RGB\n";
    }
    const fs::path out = dir.Path() / "pil.txt";
    EXPECT_EQ(Test_Run_Program(pil_args, out.string()), 0);
    EXPECT_EQ(Jpeg_Read_Text(out), pil_expected);
}

// The file of a small fixed picture, made once by this encoder and checked by djpeg: any change to
// the transform, the quantiser, the tables or the coder shows here byte by byte.
constexpr std::uint8_t JPEG_GOLDEN_16X8[] = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00,
    0x01, 0x00, 0x00, 0xFF, 0xFE, 0x00, 0x51, 0x51, 0x55, 0x45, 0x4C, 0x4D, 0x20, 0x62, 0x61, 0x73, 0x65,
    0x6C, 0x69, 0x6E, 0x65, 0x20, 0x4A, 0x50, 0x45, 0x47, 0x20, 0x65, 0x6E, 0x63, 0x6F, 0x64, 0x65, 0x72,
    0x20, 0x31, 0x2E, 0x30, 0x0D, 0x0A, 0x0D, 0x0A, 0x49, 0x6E, 0x74, 0x65, 0x67, 0x65, 0x72, 0x20, 0x74,
    0x72, 0x61, 0x6E, 0x73, 0x66, 0x6F, 0x72, 0x6D, 0x2C, 0x20, 0x6F, 0x70, 0x74, 0x69, 0x6D, 0x69, 0x73,
    0x65, 0x64, 0x20, 0x48, 0x75, 0x66, 0x66, 0x6D, 0x61, 0x6E, 0x20, 0x74, 0x61, 0x62, 0x6C, 0x65, 0x73,
    0x2E, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x02, 0x02, 0x02, 0x03, 0x02, 0x02, 0x02, 0x03,
    0x03, 0x03, 0x03, 0x04, 0x06, 0x04, 0x04, 0x04, 0x04, 0x04, 0x08, 0x06, 0x06, 0x05, 0x06, 0x09, 0x08,
    0x0A, 0x0A, 0x09, 0x08, 0x09, 0x09, 0x0A, 0x0C, 0x0F, 0x0C, 0x0A, 0x0B, 0x0E, 0x0B, 0x09, 0x09, 0x0D,
    0x11, 0x0D, 0x0E, 0x0F, 0x10, 0x10, 0x11, 0x10, 0x0A, 0x0C, 0x12, 0x13, 0x12, 0x10, 0x13, 0x0F, 0x10,
    0x10, 0x10, 0xFF, 0xDB, 0x00, 0x43, 0x01, 0x03, 0x03, 0x03, 0x04, 0x03, 0x04, 0x08, 0x04, 0x04, 0x08,
    0x10, 0x0B, 0x09, 0x0B, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
    0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
    0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
    0x10, 0x10, 0x10, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x10, 0x03, 0x01, 0x11, 0x00, 0x02,
    0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xC4, 0x00, 0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x06, 0xFF, 0xC4, 0x00, 0x1E, 0x10, 0x00,
    0x01, 0x01, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06,
    0x07, 0x09, 0x24, 0x33, 0x41, 0x45, 0x51, 0x81, 0xC2, 0xFF, 0xC4, 0x00, 0x15, 0x01, 0x01, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0xFF, 0xC4,
    0x00, 0x21, 0x11, 0x00, 0x01, 0x02, 0x04, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x06, 0x07, 0x04, 0x21, 0x22, 0x31, 0x32, 0x44, 0x47, 0x84, 0x85, 0xC2, 0xC6, 0xFF,
    0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00, 0x1E, 0xA7, 0x76, 0xDF,
    0x01, 0xA2, 0xCD, 0x6E, 0xFD, 0x08, 0x6E, 0x75, 0x03, 0x87, 0xEA, 0x56, 0xA2, 0x5A, 0xAC, 0xB8, 0x9C,
    0x54, 0x9A, 0x40, 0xA7, 0xED, 0x22, 0x18, 0x93, 0x6D, 0x30, 0xD0, 0x7F, 0xFF, 0xD9,
};

TEST(Jpeg_File, ASmallPictureGivesTheGoldenFileByteForByte) {
    Jpeg_Temp_Folder dir("jpeg_golden");
    const fs::path file = dir.Path() / "golden.jpg";
    const Picture_Buffer p = Jpeg_Picture(16, 8, Jpeg_Golden);
    ASSERT_EQ(Jpeg_Save_File(file, p), 0);
    const std::string bytes = Jpeg_Read_Text(file);
    // The length is passed explicitly because the file contains zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(JPEG_GOLDEN_16X8), sizeof(JPEG_GOLDEN_16X8)));
    const Jpeg_Decoded d = Jpeg_Djpeg(file);
    EXPECT_GE(Jpeg_PSNR(p, d), 43.5); // cjpeg's file of the same pixels: 43.60 dB
}

TEST(Jpeg_File, A32BitPictureGivesTheFileOfThe24BitOne) {
    // Both sizes end in part blocks: 7 x 5 lies within one, and 33 x 20 leaves one column and four
    // rows over. The fourth byte that Jpeg_Picture sets in 32-bit pixels would change the file if
    // the loader took it for colour.
    for (const auto& size : {std::pair{7, 5}, std::pair{33, 20}}) {
        EXPECT_EQ(Jpeg_Encode(Jpeg_Picture(size.first, size.second, Jpeg_Bars, 32)),
                  Jpeg_Encode(Jpeg_Picture(size.first, size.second, Jpeg_Bars, 24)));
    }
}

// The loader has code for AVX2 processors beside that of every x86-64 one: the files must be the same
// byte for byte, for sides that end in part groups of pixels and part blocks, at both depths.
TEST(Jpeg_File, TheAVX2LoaderGivesTheFileOfThePlainOne) {
    // A hash of the coordinates, so the noise is the same on every run. The sum stays small enough
    // for int at these sizes; the product is taken as unsigned, where overflow wraps by
    // definition.
    const auto noise = [](std::int32_t x, std::int32_t y) {
        const unsigned h = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
        return Rgb{static_cast<int>(h >> 24), static_cast<int>((h >> 16) & 255),
                   static_cast<int>((h >> 8) & 255)};
    };
    const struct Case {
        std::int32_t w, h, bpp;
        Rgb (*colour)(std::int32_t, std::int32_t);
    } cases[] = {{1, 1, 24, Jpeg_Orange},      {9, 3, 24, Jpeg_Checks}, {10, 8, 32, Jpeg_Gradient},
                 {17, 9, 24, Jpeg_Golden},     {64, 16, 24, Jpeg_Bars}, {61, 23, 32, Jpeg_Gradient},
                 {203, 37, 24, Jpeg_Gradient}, {33, 20, 32, Jpeg_Bars}};
    // Without this stop, a processor lacking AVX2 would compare the plain loader with itself and
    // pass.
    ASSERT_TRUE(JPEG_Allow_AVX2(true)) << "this processor has no AVX2: its loader is not checked here";
    for (const Case& c : cases) {
        for (const bool scattered : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.bpp) +
                         (scattered ? ", noise" : ""));
            const Picture_Buffer p =
                scattered ? Jpeg_Picture(c.w, c.h, noise, c.bpp) : Jpeg_Picture(c.w, c.h, c.colour, c.bpp);
            // The same picture goes through both loaders, plain first. AVX2 is allowed again
            // before any assertion can leave the loop, so later tests do not inherit the plain
            // setting.
            JPEG_Allow_AVX2(false);
            const std::vector<std::uint8_t> plain = Jpeg_Encode(p);
            JPEG_Allow_AVX2(true);
            const std::vector<std::uint8_t> wide = Jpeg_Encode(p);
            // Two failed encodings would both be empty and compare equal.
            ASSERT_FALSE(plain.empty());
            EXPECT_EQ(wide, plain);
        }
    }
}

TEST(Jpeg_File, RefusedPicturesWriteNothing) {
    struct Case {
        const char* what;
        Picture_Buffer picture;
    } cases[] = {
        {"16 bits", Jpeg_Picture(8, 8, Jpeg_Orange)},
        {"width 0", Jpeg_Picture(8, 8, Jpeg_Orange)},
        {"height 0", Jpeg_Picture(8, 8, Jpeg_Orange)},
        {"short rows", Jpeg_Picture(8, 8, Jpeg_Orange)},
        {"few pixels", Jpeg_Picture(8, 8, Jpeg_Orange)},
        {"wider than a frame", Jpeg_Picture(65536, 1, Jpeg_Orange)},
    };
    // Each of the first five pictures starts out valid and has one property spoilt, so its refusal
    // has a single cause. Eight 24-bit pixels need 24 bytes a row, not 20, and the whole picture
    // 192, not 100. The sixth is too wide as made: a frame header holds sizes in 16 bits, up to
    // 65535.
    cases[0].picture.Bits_Per_Pixel = 16;
    cases[1].picture.Width = 0;
    cases[2].picture.Height = 0;
    cases[3].picture.Row_Bytes = 20;
    cases[4].picture.Pixels.resize(100);
    Jpeg_Temp_Folder dir("jpeg_refused");
    const fs::path file = dir.Path() / "refused.jpg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Replacing_File out(file.string());
        EXPECT_EQ(JPEG_Save_DC(out, JPEG_PROGRESS_WHOLE, c.picture), -1);
        bool at_close = false;
        // Committing in spite of the refusal puts on disk whatever reached the file; a size of 0
        // proves that nothing did.
        ASSERT_EQ(out.Commit({}, at_close), 0);
        EXPECT_EQ(fs::file_size(file), 0u);
        EXPECT_TRUE(JPEG_Encoder.Comp.empty());
        // Filled beforehand, so that an empty vector shows the call cleared it rather than left it
        // untouched.
        std::vector<std::uint8_t> bytes{1, 2};
        EXPECT_EQ(JPEG_Encode_Picture(c.picture, 0, bytes), -1);
        EXPECT_TRUE(bytes.empty());
    }
}

class Jpeg_File_Failures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Write_File_Replacing(file_.string(), "old picture")); }
    // The injected failures are global and would spread to later tests. GoogleTest runs TearDown
    // even when an ASSERT ends the test body early.
    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        JPEG_Fail_Allocations(false);
    }
    // Declared before file_, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    Jpeg_Temp_Folder dir_{"jpeg_failures"};
    fs::path file_ = dir_.Path() / "picture.jpg";
};

TEST_F(Jpeg_File_Failures, AFailedWriteReturnsItsErrnoAndTheOldFileStays) {
    Replace_Fail_At(Replace_Step::Write, ENOSPC);
    {
        // The inner scope destroys the Replacing_File without a Commit before the old file is read
        // back.
        Replacing_File out(file_.string());
        ASSERT_EQ(out.Open_Error(), 0);
        // A failed write gives the positive errno, which tells it apart from the -1 of a refused
        // picture or of missing memory.
        EXPECT_EQ(JPEG_Save_DC(out, 0, Jpeg_Picture(40, 30, Jpeg_Gradient)), ENOSPC);
    }
    EXPECT_EQ(Jpeg_Read_Text(file_), "old picture");
    EXPECT_TRUE(JPEG_Encoder.Out.empty());
    EXPECT_EQ(JPEG_Encoder.nComp, 0);

    // A file that could not be opened (its folder is a file) reports the open's errno.
    Replace_Fail_At(Replace_Step::None, 0);
    // The injected failure is switched off first, so ENOTDIR comes from the system itself:
    // picture.jpg is a file and cannot serve as a folder.
    Replacing_File under(file_.string() + "/inside.jpg");
    EXPECT_EQ(JPEG_Save_DC(under, 0, Jpeg_Picture(40, 30, Jpeg_Gradient)), ENOTDIR);
    EXPECT_EQ(Jpeg_Read_Text(file_), "old picture");
}

TEST_F(Jpeg_File_Failures, MemoryThatCannotBeHadGivesNoPictureAndFreesTheEncoder) {
    JPEG_Fail_Allocations(true);
    std::vector<std::string> log;
    // The capture holds a pointer to a local vector, so it is ended below before the vector goes
    // out of scope.
    Log_Capture(&log);
    {
        Replacing_File out(file_.string());
        EXPECT_EQ(JPEG_Save_DC(out, 0, Jpeg_Picture(40, 30, Jpeg_Gradient)), -1);
    }
    Log_Capture(nullptr);
    // 40 x 30 is loaded as 40 x 32: 3840 bytes.
    EXPECT_EQ(log, (std::vector<std::string>{"BI.bmiHeader.biSizeImage 3840", "allocatation error 3840"}));
    EXPECT_EQ(Jpeg_Read_Text(file_), "old picture");
    EXPECT_TRUE(JPEG_Encoder.Comp.empty());
    EXPECT_TRUE(JPEG_Encoder.Zigzag.empty());
    // Not the 92 that the files are written with: the failure also put the encoder's settings
    // back.
    EXPECT_EQ(JPEG_Encoder.Quality, 75);
    // The next picture is written as if nothing had happened.
    JPEG_Fail_Allocations(false);
    ASSERT_EQ(Jpeg_Save_File(file_, Jpeg_Picture(40, 30, Jpeg_Gradient)), 0);
    const Jpeg_Decoded d = Jpeg_Djpeg(file_);
    EXPECT_EQ(d.Width, 40);
}

TEST(Jpeg_File, ASinglePictureShowsItsProgressOverTheWholeBar) {
    // Records the progress calls made while it is in scope, so it must exist before the encoding
    // starts.
    Scoped_Hook_Recorder hooks;
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(JPEG_Encode_Picture(Jpeg_Picture(16, 80, Jpeg_Gradient), JPEG_PROGRESS_WHOLE, bytes), 0);
    std::vector<int> codes;
    for (const Recorded_Progress& p : hooks.Progress_Calls) codes.push_back(p.Code);
    // Ten block rows per component, three components: from 3 % up to 96 %.
    ASSERT_FALSE(codes.empty());
    // 80 rows are 10 block rows, 30 over the three components. An even share of 96 is 3.2, which
    // cut to a whole number gives 3 for the first.
    EXPECT_EQ(codes.front(), 3);
    EXPECT_EQ(codes.back(), 96);
    // Strictly rising: the bar neither repeats a value nor starts again when the next component
    // begins.
    for (std::size_t i = 1; i < codes.size(); ++i) EXPECT_GT(codes[i], codes[i - 1]);
}

} // namespace
