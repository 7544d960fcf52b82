// The GIF block writer and its LZW encoder: the bytes of the blocks, and index pictures read back by
// giflib's decoder, across code-width growth and the reset of the full code table.
#include "export/gif_writer.h"
#include "tests/export/gif_fixture.h"

#include <random>

namespace {

class Gif_Writer : public Gif_Test_Files {
protected:
    std::string Save(const std::string& name, const std::string& bytes) {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// A palette whose entries all differ, so a decoder cannot merge two of them.
std::vector<std::uint8_t> Gif_Writer_Distinct_Palette() {
    std::vector<std::uint8_t> pal(768);
    for (int j = 0; j < 256; ++j) {
        pal[3 * j] = static_cast<std::uint8_t>(j);
        pal[3 * j + 1] = static_cast<std::uint8_t>(255 - j);
        pal[3 * j + 2] = static_cast<std::uint8_t>(j / 2);
    }
    return pal;
}

std::string Gif_Writer_Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

TEST_F(Gif_Writer, APictureOfOnePixelIsWrittenByteForByte) {
    const std::vector<std::uint8_t> pal = Gif_Writer_Distinct_Palette();
    const std::uint8_t pixel = 5;
    const std::string loop = Gif_Writer_Bytes({0x21, 0xFF, 0x0B}) + "NETSCAPE2.0" +
                             Gif_Writer_Bytes({0x03, 0x01, 0x00, 0x00, 0x00});
    // Clear code 256, the pixel 5 and the end code 257 at 9 bits each, least significant bit first.
    const std::string data = Gif_Writer_Bytes({0x08, 0x04, 0x00, 0x0B, 0x04, 0x04, 0x00});
    const std::string table(reinterpret_cast<const char*>(pal.data()), 768);
    const std::string descriptor = Gif_Writer_Bytes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x87});

    std::string plain;
    GIF_Write_Picture(plain, &pixel, pal.data(), 256, 1, 1, 1);
    EXPECT_EQ(plain,
              "GIF89a" + Gif_Writer_Bytes({1, 0, 1, 0, 0x77, 0, 0}) + loop + descriptor + table + data + ";");

    std::string transparent;
    GIF_Write_Picture(transparent, &pixel, pal.data(), 256, 1, 1, 1, 255);
    EXPECT_EQ(transparent, "GIF89a" + Gif_Writer_Bytes({1, 0, 1, 0, 0x77, 255, 0}) + loop +
                               Gif_Writer_Bytes({0x21, 0xF9, 0x04, 0x01, 0, 0, 255, 0}) + descriptor + table +
                               data + ";");
    EXPECT_EQ(Giftext_End(Save("one.gif", transparent)), "GIF file terminated normally.");
}

TEST_F(Gif_Writer, TheColourCountSetsTheTableAndTheFirstCodeWidth) {
    const std::vector<std::uint8_t> pal = Gif_Writer_Distinct_Palette();
    const struct {
        std::int32_t n, bits, min_code;
    } cases[] = {{0, 1, 2}, {1, 1, 2}, {2, 2, 2}, {3, 2, 2}, {4, 3, 3}, {16, 5, 5}, {255, 8, 8}, {256, 8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const std::uint8_t pixel = 0;
        std::string out;
        GIF_Write_Picture(out, &pixel, pal.data(), c.n, 1, 1, 1);
        EXPECT_EQ(static_cast<std::uint8_t>(out[10]), 17 * (c.bits - 1));
        const std::size_t table = 3u << c.bits;
        const std::size_t descriptor = 6 + 7 + 19;
        EXPECT_EQ(static_cast<std::uint8_t>(out[descriptor + 9]), 0x80 + c.bits - 1);
        EXPECT_EQ(static_cast<std::uint8_t>(out[descriptor + 10 + table]), c.min_code);
        // The last table entry repeats palette entry n where the table is larger than n + 1.
        const std::size_t last = descriptor + 10 + table - 3;
        const std::int32_t entry = std::min((1 << c.bits) - 1, c.n);
        EXPECT_EQ(static_cast<std::uint8_t>(out[last]), pal[3 * static_cast<std::size_t>(entry)]);
        // A frame without a local table still carries the bits in its descriptor.
        std::string frame;
        GIF_Write_Frame(frame, 0, 0, &pixel, pal.data(), c.n, 1, 1, 1);
        EXPECT_EQ(static_cast<std::uint8_t>(frame[8 + 9]), c.bits - 1);
        EXPECT_EQ(static_cast<std::uint8_t>(frame[8 + 10]), c.min_code);
    }
}

TEST_F(Gif_Writer, IndexPicturesDecodeToTheirIndices) {
    const std::vector<std::uint8_t> pal = Gif_Writer_Distinct_Palette();
    std::mt19937 random(61);
    const struct Case {
        const char* what;
        std::int32_t w, h, n, values; // pixels drawn from 0 .. values - 1
        std::int32_t stride_pad;
        bool random;
    } cases[] = {
        // About 30 000 codes: the table fills and is reset several times at 12 bits.
        {"random, 256 colours", 300, 200, 256, 256, 0, true},
        {"random, 4 colours, padded rows", 97, 61, 4, 4, 3, true},
        {"random, 2 colours", 64, 64, 1, 2, 0, true},
        {"one colour: long strings, every width", 400, 400, 256, 1, 0, false},
        {"values above the table wrap", 8, 3, 3, 8, 0, false},
        {"strings across row ends", 5, 7, 256, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t stride = c.w + c.stride_pad;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(stride * c.h), 0xEE);
        std::vector<std::vector<int>> expected(static_cast<std::size_t>(c.h));
        int bits = 1;
        while (bits < 8 && (1 << bits) - 1 < c.n) ++bits;
        const int clear = 1 << std::max(2, bits); // the values wrap modulo the clear code
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const int v = c.random ? static_cast<int>(random() % static_cast<unsigned>(c.values))
                                       : (x + y * c.w) % c.values;
                px[static_cast<std::size_t>(y * stride + x)] = static_cast<std::uint8_t>(v);
                expected[static_cast<std::size_t>(y)].push_back(v % clear);
            }
        std::string out;
        GIF_Write_Picture(out, px.data(), pal.data(), c.n, stride, c.w, c.h);
        const std::string path = Save("pic.gif", out);
        EXPECT_EQ(Gif_Test_Image_Rows(Dump(path), 0), expected);
        EXPECT_EQ(Giftext_End(path), "GIF file terminated normally.");
    }
}

// Index pictures whose files were made by the coder before it was rewritten for speed: its bytes stay
// the same through any change meant only to make it faster (the string table filling and reset at 12
// bits many times, strings of every length, small tables, values that wrap).
TEST_F(Gif_Writer, TheCodedBytesStayTheSame) {
    const std::vector<std::uint8_t> pal = Gif_Writer_Distinct_Palette();
    const struct Case {
        const char* what;
        std::int32_t w, h, n, stride_pad;
        bool ramp;                  // pixel values: a ramp across and down, or 0, plus
        std::uint32_t seed, spread; // a random offset of 0 .. spread - 1
        std::size_t bytes;
        std::uint64_t fnv;
    } cases[] = {
        {"random, 256 colours", 300, 200, 256, 0, false, 7, 256, 83263, 0x4a3801c0624316a0ull},
        {"dithered ramp", 640, 90, 256, 5, true, 11, 6, 52795, 0xd1b60857d33feeedull},
        {"random, 4 colours, padded rows", 97, 61, 4, 3, false, 13, 4, 1847, 0xdeb5cbe9c75f2082ull},
        {"random, 2 colours", 64, 64, 1, 0, false, 17, 2, 708, 0x9c42d0d44afbc4e2ull},
        {"one colour", 400, 400, 256, 0, false, 19, 1, 1494, 0x11a78ce3991b06ddull},
        {"values above the table wrap", 8, 3, 3, 0, true, 23, 8, 68, 0x748042f3f5032f92ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t stride = c.w + c.stride_pad;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(stride * c.h), 0xEE);
        std::uint32_t state = c.seed;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                state = state * 1664525u + 1013904223u;
                const std::uint32_t ramp = c.ramp ? static_cast<std::uint32_t>(x / 3 + y) : 0;
                px[static_cast<std::size_t>(y * stride + x)] =
                    static_cast<std::uint8_t>((ramp + (state >> 16) % c.spread) & 255);
            }
        std::string out;
        GIF_Write_Picture(out, px.data(), pal.data(), c.n, stride, c.w, c.h);
        std::uint64_t fnv = 0xcbf29ce484222325ull; // FNV-1a of the file
        for (const char b : out) fnv = (fnv ^ static_cast<std::uint8_t>(b)) * 0x100000001b3ull;
        EXPECT_EQ(out.size(), c.bytes);
        EXPECT_EQ(fnv, c.fnv);
    }
}

} // namespace
