// The files of the JPEG writer, held by their lengths and hashes: the entropy coder, the symbol
// counts, the coefficient stores and the output buffer may be made faster, never change a byte. The
// figures are those of the writer of 2026 (bit by bit, one symbol at a time) on the components rounded
// to whole 8-bit samples, on pictures of sides that are and are not multiples of 8 and 16, smooth,
// edged and noisy (many coded 0xFF bytes, codes of up to 15 bits), for the program's one setting and
// for the grey and subsampled plans the encoder also codes.
#include "export/jpeg_encoder.h"
#include "export/jpeg_file.h"
#include "export/jpeg_huffman.h"
#include "jpeg_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace jpeg_fixture;

Rgb Coder_Noise(std::int32_t x, std::int32_t y) {
    const unsigned h = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
    return {static_cast<int>(h >> 24), static_cast<int>((h >> 16) & 255), static_cast<int>((h >> 8) & 255)};
}
Rgb Coder_Smooth(std::int32_t x, std::int32_t y) {
    return {(x * 3 + y) % 256, (y * 2 + 40) % 256, (x + 2 * y) / 3 % 256};
}
// Flat fields with thin dark lines and a few lone dots: long zero runs and isolated coefficients.
Rgb Coder_Lines(std::int32_t x, std::int32_t y) {
    if (x % 23 == 5 || y % 31 == 7) return {20, 20, 30};
    if ((x * 13 + y * 7) % 97 == 0) return {250, 10, 10};
    return {230, 235, 240};
}
// Colour bands with hard edges and shading across them, as a contour plot has.
Rgb Coder_Bands(std::int32_t x, std::int32_t y) {
    const int band = (x + 2 * y) / 9 % 6;
    static const Rgb colours[6] = {{0, 0, 255},   {0, 160, 255}, {0, 255, 120},
                                   {200, 255, 0}, {255, 140, 0}, {255, 0, 0}};
    const Rgb c = colours[band];
    const int shade = (x * y) % 40;
    return {std::min(255, c.R + shade), std::min(255, c.G + shade), std::min(255, c.B + shade)};
}

std::uint64_t Coder_Hash(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// The file of a picture in the encoder configured by the six sampling factors (the grey plan when the
// chrominance factors are 0).
std::vector<std::uint8_t> Coder_File(const Picture_Buffer& p, const int (&f)[6]) {
    JPEG_Free();
    JPEG_Init_Tables();
    JPEG_Set_Components(f[0], f[1], f[2], f[3], f[4], f[5]);
    JPEG_Set_Quality(92);
    std::int32_t w = p.Width, h = p.Height;
    JPEG_Load_Bitmap(0, p, w, h);
    JPEG_Build_File();
    std::vector<std::uint8_t> b(JPEG_Encoder.Out.begin(), JPEG_Encoder.Out.begin() + JPEG_Encoder.nOut);
    JPEG_Free();
    return b;
}

using Colour = Rgb (*)(std::int32_t, std::int32_t);
struct Coder_Case {
    const char* what;
    int f[6]; // sampling factors; all 1 is the program's setting
    std::int32_t w, h, bpp;
    Colour colour;
    std::size_t length;
    std::uint64_t hash;
};
const Coder_Case CODER_CASES[] = {
    {"1 x 1", {1, 1, 1, 1, 1, 1}, 1, 1, 24, Coder_Smooth, 368, 2807106810969085957ull},
    {"noise 7 x 5", {1, 1, 1, 1, 1, 1}, 7, 5, 24, Coder_Noise, 491, 4413771105044199293ull},
    {"noise 16 x 16", {1, 1, 1, 1, 1, 1}, 16, 16, 32, Coder_Noise, 838, 12200121325900640117ull},
    {"noise 203 x 37", {1, 1, 1, 1, 1, 1}, 203, 37, 24, Coder_Noise, 14817, 15530918029603082990ull},
    {"noise 640 x 48", {1, 1, 1, 1, 1, 1}, 640, 48, 24, Coder_Noise, 53743, 11218290381131167545ull},
    {"smooth 8 x 8", {1, 1, 1, 1, 1, 1}, 8, 8, 24, Coder_Smooth, 378, 7198394973414840938ull},
    {"smooth 129 x 67", {1, 1, 1, 1, 1, 1}, 129, 67, 32, Coder_Smooth, 2358, 11874793419991915491ull},
    {"lines 17 x 9", {1, 1, 1, 1, 1, 1}, 17, 9, 24, Coder_Lines, 517, 2228477531777306403ull},
    {"lines 320 x 200", {1, 1, 1, 1, 1, 1}, 320, 200, 24, Coder_Lines, 48611, 11746850631714432561ull},
    {"bands 61 x 23", {1, 1, 1, 1, 1, 1}, 61, 23, 24, Coder_Bands, 2619, 14790209508158823829ull},
    {"bands 256 x 128", {1, 1, 1, 1, 1, 1}, 256, 128, 32, Coder_Bands, 47708, 14232466933091135521ull},
    // Stores of a picture that share one block of memory (each under 2 MiB, together over 1 MiB), and
    // more symbols than one block of them holds (2^19).
    {"bands 640 x 480", {1, 1, 1, 1, 1, 1}, 640, 480, 24, Coder_Bands, 444423, 13745935325449071010ull},
    {"noise 1024 x 512", {1, 1, 1, 1, 1, 1}, 1024, 512, 24, Coder_Noise, 911077, 16499802432732886721ull},
    {"grey noise 33 x 20", {1, 1, 0, 0, 0, 0}, 33, 20, 24, Coder_Noise, 813, 1728928236872517699ull},
    {"grey bands 100 x 75", {1, 1, 0, 0, 0, 0}, 100, 75, 24, Coder_Bands, 4653, 8502211802320010551ull},
    {"2 x 2 noise 41 x 30", {2, 2, 1, 1, 1, 1}, 41, 30, 24, Coder_Noise, 1701, 5890522771844711583ull},
    {"2 x 2 bands 97 x 51", {2, 2, 1, 1, 1, 1}, 97, 51, 24, Coder_Bands, 4707, 4754271654133453597ull},
    {"2 x 1 lines 41 x 9", {2, 1, 1, 1, 1, 1}, 41, 9, 24, Coder_Lines, 615, 820159123135635468ull},
    {"1 x 2 smooth 7 x 30", {1, 2, 1, 1, 1, 1}, 7, 30, 24, Coder_Smooth, 405, 579900109204145624ull},
};

TEST(Jpeg_Coder, FilesKeepEveryByte) {
    for (const Coder_Case& c : CODER_CASES) {
        SCOPED_TRACE(c.what);
        const Picture_Buffer p = Jpeg_Picture(c.w, c.h, c.colour, c.bpp);
        const std::vector<std::uint8_t> b = Coder_File(p, c.f);
        EXPECT_EQ(b.size(), c.length);
        EXPECT_EQ(Coder_Hash(b), c.hash);
    }
}

// The coding pass codes the symbols the counting pass kept; coded straight from the coefficients,
// block by block, as it is for a plan that was not counted, the files are the same.
TEST(Jpeg_Coder, TheCountedSymbolsCodeAsTheBlocksDo) {
    std::vector<Coder_Case> cases(std::begin(CODER_CASES), std::end(CODER_CASES));
    // A plan of two scans: luminance 4 x 4 takes a scan of its own.
    cases.push_back({"4 x 4 bands 75 x 45", {4, 4, 1, 1, 1, 1}, 75, 45, 24, Coder_Bands, 0, 0});
    for (const Coder_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture_Buffer p = Jpeg_Picture(c.w, c.h, c.colour, c.bpp);
        const bool was = JPEG_Code_From_Symbols(false);
        const std::vector<std::uint8_t> direct = Coder_File(p, c.f);
        JPEG_Code_From_Symbols(true);
        const std::vector<std::uint8_t> counted = Coder_File(p, c.f);
        JPEG_Code_From_Symbols(was);
        ASSERT_FALSE(direct.empty());
        EXPECT_EQ(counted, direct);
    }
}

// nOut counts the file in 32 bits: room that would take it past them is refused, as memory that
// cannot be had, and the writers then return -1; granted, nOut would count round to a negative length
// and the coder would write before the buffer.
TEST(Jpeg_Coder, RoomPastWhatTheFilesLengthCountsIsRefused) {
    JPEG_Free();
    JPEG_Init_Tables();
    JPEG_Encoder.nOut = static_cast<std::int32_t>(JPEG_MOST_OUT - 100);
    EXPECT_THROW(JPEG_Out_Room(1024), std::bad_alloc);
    EXPECT_EQ(JPEG_Encoder.Out.size(), 0u); // refused before any room is made
    JPEG_Free();
}

} // namespace
