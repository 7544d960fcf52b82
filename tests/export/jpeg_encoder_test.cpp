// The JPEG encoder's tables, configuration, block transform, quantiser, colour conversion, progress
// and Huffman coding, checked against worked values.
#include "export/jpeg_encoder.h"
#include "export/jpeg_file.h"
#include "export/jpeg_huffman.h"
#include "jpeg_fixture.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace jpeg_fixture;

class Jpeg_Encoder_Test : public ::testing::Test {
protected:
    void SetUp() override {
        JPEG_Free();
        JPEG_Init_Tables();
    }
    void TearDown() override { JPEG_Free(); }
};

std::vector<int> Jpeg_Values(const JPEG_Quant_Table& t, int from, int n) {
    std::vector<int> v;
    for (int i = from; i < from + n; ++i) v.push_back(t.Value[i]);
    return v;
}

TEST_F(Jpeg_Encoder_Test, InitTablesGivesTheConstantTablesAndTheDefaults) {
    const JPEG_Encoder_Record& J = JPEG_Encoder;
    EXPECT_EQ(J.Quant[0].Value[0], 8);
    EXPECT_EQ(J.Quant[0].Mult[0], 2048);
    EXPECT_EQ(J.Quant[1].Value[0], 9);
    EXPECT_EQ(J.Quant[1].Mult[0], 1820);
    EXPECT_EQ(J.Quality, 75);
    ASSERT_EQ(J.nComp, 3);
    EXPECT_EQ(J.Hmax, 2);
    EXPECT_EQ(J.Vmax, 2);
    for (const JPEG_Component& c : J.Comp) {
        EXPECT_EQ(c.ID, 0);
        EXPECT_TRUE(c.Coef.empty());
    }
    EXPECT_EQ(std::vector<int>(J.Base_Luma.begin(), J.Base_Luma.begin() + 8),
              (std::vector<int>{16, 11, 12, 14, 12, 10, 16, 14}));
    EXPECT_EQ(std::vector<int>(J.Base_Chroma.begin(), J.Base_Chroma.begin() + 8),
              (std::vector<int>{17, 18, 18, 24, 21, 24, 47, 26}));

    // Zig-zag places: a permutation of 0 ... 63 whose neighbours in the walk are neighbours in the
    // block (a step right, down or diagonal).
    struct Place {
        int r, c, k;
    } places[] = {{0, 0, 0}, {0, 1, 1},  {1, 0, 2},  {2, 0, 3}, {1, 1, 4},
                  {0, 2, 5}, {0, 7, 28}, {7, 0, 35}, {7, 7, 63}};
    for (const Place& p : places) EXPECT_EQ(J.Zigzag[p.r * 8 + p.c], p.k) << p.r << "," << p.c;
    std::vector<int> where(64, -1);
    for (int i = 0; i < 64; ++i) where[J.Zigzag[i]] = i;
    for (int k = 1; k < 64; ++k) {
        ASSERT_GE(where[k], 0);
        EXPECT_LE(std::abs(where[k] / 8 - where[k - 1] / 8), 1) << k;
        EXPECT_LE(std::abs(where[k] % 8 - where[k - 1] % 8), 1) << k;
    }

    EXPECT_EQ(std::vector<int>(J.DCT_Scale.begin() + 16, J.DCT_Scale.begin() + 24),
              (std::vector<int>{25080, 25080, 38390, 35468, 50159, 35468, 32768, 50159}));
    const std::set<int> distinct(J.DCT_Scale.begin(), J.DCT_Scale.end());
    EXPECT_EQ(distinct, (std::set<int>{16384, 21407, 23170, 25080, 27969, 30274, 32768, 35468, 38390, 42813,
                                       46341, 50159, 65536}));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(J.DCT_Scale[r * 8 + c], J.DCT_Scale[c * 8 + r]);
    EXPECT_EQ(J.Bit_Top[1], 1);
    EXPECT_EQ(J.Bit_Top[31], 1 << 30);
}

TEST_F(Jpeg_Encoder_Test, CategoryIsTheNumberOfSignificantBits) {
    const std::pair<int, int> cases[] = {{0, 0},     {1, 1},      {-1, 1},     {2, 2},
                                         {3, 2},     {255, 8},    {256, 9},    {-1024, 11},
                                         {2047, 11}, {32767, 15}, {32768, 16}, {-70000, 16}};
    for (const auto& c : cases) EXPECT_EQ(JPEG_Category(c.first), c.second) << c.first;
    for (int n = 0; n < 256; ++n) EXPECT_EQ(JPEG_Category(n), JPEG_Encoder.Category[n]) << n;
}

TEST_F(Jpeg_Encoder_Test, FreeAndResetLeaveTheirStates) {
    JPEG_Free();
    for (int round = 0; round < 2; ++round) {
        const JPEG_Encoder_Record& J = JPEG_Encoder;
        EXPECT_EQ(J.Quality, 75);
        EXPECT_EQ(J.nComp, 0);
        EXPECT_TRUE(J.Comp.empty() && J.Quant.empty() && J.Zigzag.empty() && J.Out.empty() &&
                    J.Block.empty() && J.Category.empty() && J.Bit_Top.empty() && J.DC_Huff.empty());
        JPEG_Free(); // a second one changes nothing
    }
    JPEG_Reset();
    EXPECT_EQ(JPEG_Encoder.Quality, 0);
    EXPECT_EQ(JPEG_Encoder.Comp.size(), 2u);
    EXPECT_EQ(JPEG_Encoder.Zigzag.size(), 4u);
    JPEG_Init_Bit_Top();
    EXPECT_EQ(JPEG_Encoder.Bit_Top[5], 16);
}

TEST_F(Jpeg_Encoder_Test, QualityScalesTheStandardTables) {
    JPEG_Set_Quality(92);
    EXPECT_EQ(JPEG_Encoder.Quality, 92);
    EXPECT_EQ(Jpeg_Values(JPEG_Encoder.Quant[0], 0, 16),
              (std::vector<int>{3, 2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3, 3, 3, 4, 6}));
    EXPECT_EQ(Jpeg_Values(JPEG_Encoder.Quant[1], 0, 16),
              (std::vector<int>{3, 3, 3, 4, 3, 4, 8, 4, 4, 8, 16, 11, 9, 11, 16, 16}));
    EXPECT_EQ(Jpeg_Values(JPEG_Encoder.Quant[1], 16, 48), std::vector<int>(48, 16));
    EXPECT_EQ(JPEG_Encoder.Quant[0].Mult[0], 5461); // (16384 + 1) / 3

    struct Case {
        int quality, kept;
        int luma0, chroma0; // first steps
        int all;            // every step, or 0
    } cases[] = {{0, 75, 8, 9, 0},    {-5, 75, 8, 9, 0},   {101, 75, 8, 9, 0},
                 {50, 50, 16, 17, 0}, {100, 100, 1, 1, 1}, {1, 1, 255, 255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        JPEG_Set_Quality(c.quality);
        EXPECT_EQ(JPEG_Encoder.Quality, c.kept);
        EXPECT_EQ(JPEG_Encoder.Quant[0].Value[0], c.luma0);
        EXPECT_EQ(JPEG_Encoder.Quant[1].Value[0], c.chroma0);
        if (c.all != 0) {
            EXPECT_EQ(Jpeg_Values(JPEG_Encoder.Quant[0], 0, 64), std::vector<int>(64, c.all));
            EXPECT_EQ(Jpeg_Values(JPEG_Encoder.Quant[1], 0, 64), std::vector<int>(64, c.all));
        }
        if (c.kept == 50) {
            for (int i = 0; i < 64; ++i) EXPECT_EQ(JPEG_Encoder.Quant[0].Value[i], JPEG_Encoder.Base_Luma[i]);
        }
    }
}

TEST_F(Jpeg_Encoder_Test, ComponentsFollowTheSamplingFactors) {
    struct Case {
        int f[6];
        int n, hmax, vmax, h0;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, 3, 1, 1, 1}, {{2, 2, 1, 1, 1, 1}, 3, 2, 2, 2}, {{2, 2, 0, 1, 1, 1}, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        JPEG_Set_Components(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5]);
        EXPECT_EQ(JPEG_Encoder.nComp, c.n);
        ASSERT_EQ(static_cast<int>(JPEG_Encoder.Comp.size()), c.n);
        EXPECT_EQ(JPEG_Encoder.Hmax, c.hmax);
        EXPECT_EQ(JPEG_Encoder.Vmax, c.vmax);
        EXPECT_EQ(JPEG_Encoder.Comp[0].H, c.h0);
        EXPECT_EQ(JPEG_Encoder.Comp[0].TQ, 0);
        if (c.n == 3) {
            EXPECT_EQ(JPEG_Encoder.Comp[2].TQ, 1);
        }
    }
}

// One 8 x 8 picture of a single colour loaded at quality 92: the coefficients of each component.
void Jpeg_Load_Flat(int r, int g, int b) {
    JPEG_Set_Components(1, 1, 1, 1, 1, 1);
    JPEG_Set_Quality(92);
    const Picture_Buffer p = Jpeg_Picture(8, 8, [&](int, int) { return Rgb{r, g, b}; });
    std::int32_t w = 8, h = 8;
    JPEG_Load_Bitmap(0, p, w, h);
}

TEST_F(Jpeg_Encoder_Test, FlatLuminanceBlocksGiveTheirDC) {
    struct Case {
        int sample;
        int output; // transform output at (0, 0): the sum of the 64 inputs
        int dc;     // quantised with step 3
    } cases[] = {
        {128, 0, 0},
        {255, 64 * 127 * 65536, 339},
        {0, -64 * 128 * 65536, -341},
        {127, -64 * 65536, -3},
        {129, 64 * 65536, 3}, // the nearest integer, alike for both signs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        JPEG_Set_Quality(92);
        for (int i = 0; i < 64; ++i) JPEG_Encoder.Block[i] = (c.sample - 128) * 65536;
        JPEG_FDCT();
        EXPECT_EQ(JPEG_Encoder.Block[0], c.output);
        for (int i = 1; i < 64; ++i) EXPECT_EQ(JPEG_Encoder.Block[i], 0) << i;
        std::int16_t coef[64];
        JPEG_Quantize_Block(JPEG_Encoder.Quant[0].Mult.data(), coef);
        EXPECT_EQ(coef[0], c.dc);
        // The same through the loader, grey pixels of that value.
        Jpeg_Load_Flat(c.sample, c.sample, c.sample);
        ASSERT_EQ(JPEG_Encoder.Comp[0].Coef.size(), 64u);
        EXPECT_EQ(JPEG_Encoder.Comp[0].Coef[0], c.dc);
        EXPECT_EQ(JPEG_Encoder.Comp[1].Coef[0], 0);
        EXPECT_EQ(JPEG_Encoder.Comp[2].Coef[0], 0);
    }
}

TEST_F(Jpeg_Encoder_Test, FrequenciesLandInTheirZigzagPlaces) {
    JPEG_Set_Quality(92);
    // One column set: after the column pass each column is its DC, so only row 0 (horizontal
    // frequencies) is left.
    for (int i = 0; i < 64; ++i) JPEG_Encoder.Block[i] = (i % 8 == 2) ? 1000 * 65536 : 0;
    JPEG_FDCT();
    for (int r = 1; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(JPEG_Encoder.Block[r * 8 + c], 0) << r << "," << c;
    for (int c = 0; c < 8; ++c) EXPECT_NE(JPEG_Encoder.Block[c], 0) << c;

    // A ramp across stores its first horizontal frequency at 1; a ramp down at 2.
    struct Case {
        bool across;
        int filled, empty;
    } cases[] = {{true, 1, 2}, {false, 2, 1}};
    for (const Case& c : cases) {
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col)
                JPEG_Encoder.Block[r * 8 + col] = (c.across ? col : r) * 20 * 65536;
        JPEG_FDCT();
        std::int16_t coef[64];
        JPEG_Quantize_Block(JPEG_Encoder.Quant[0].Mult.data(), coef);
        EXPECT_NE(coef[c.filled], 0);
        EXPECT_EQ(coef[c.empty], 0);
    }
}

TEST_F(Jpeg_Encoder_Test, ColoursConvertWithTheStandardWeightsToWholeSamples) {
    // The DC output of a flat block is 64 times the converted value of its pixels: 65536 times the
    // component's 8-bit sample centred on zero, the weighted sum rounded to the nearest sample, halves
    // down (so that pure blue, whose blue difference is 127.5 above the centre, stays at sample 255).
    struct Case {
        Rgb pixel;
        int y, cb, cr;
    } cases[] = {
        {{255, 255, 255}, 127 * 65536, 0, 0},
        {{0, 0, 0}, -128 * 65536, 0, 0},
        {{128, 128, 128}, 0, 0, 0},
        {{255, 0, 0}, -52 * 65536, -43 * 65536, 127 * 65536}, // sums -51.76, -43.03, 127.5
        {{0, 0, 255}, -99 * 65536, 127 * 65536, -21 * 65536}, // -98.93, 127.5, -20.74
        {{0, 255, 0}, 22 * 65536, -84 * 65536, -107 * 65536}, // 21.69, -84.47, -106.76
        {{1, 2, 3}, -126 * 65536, 1 * 65536, -1 * 65536},     // -126.18, 0.67, -0.58
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixel.R * 65536 + c.pixel.G * 256 + c.pixel.B);
        JPEG_Set_Components(1, 1, 1, 1, 1, 1);
        std::vector<std::uint8_t> samples(192);
        for (int i = 0; i < 64; ++i) {
            samples[3 * i] = static_cast<std::uint8_t>(c.pixel.B);
            samples[3 * i + 1] = static_cast<std::uint8_t>(c.pixel.G);
            samples[3 * i + 2] = static_cast<std::uint8_t>(c.pixel.R);
        }
        const int expected[3] = {c.y, c.cb, c.cr};
        for (int index = 0; index < 3; ++index) {
            JPEG_Load_Component(0, samples, index, JPEG_Encoder.Quant[0].Mult.data(), 8, 8, 24);
            EXPECT_EQ(JPEG_Encoder.Block[0], 64 * expected[index]) << index;
        }
    }
}

TEST_F(Jpeg_Encoder_Test, PaddingRepeatsTheLastColumnAndRow) {
    // 9 x 9: the right and bottom blocks are padded with the pixels of column 8 and row 8, so a
    // picture whose last column and row share one colour gives flat padded blocks.
    JPEG_Set_Components(1, 1, 1, 1, 1, 1);
    JPEG_Set_Quality(92);
    const Picture_Buffer p = Jpeg_Picture(9, 9, [](int x, int y) {
        return (x == 8 || y == 8) ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    });
    std::int32_t w = 9, h = 9;
    JPEG_Load_Bitmap(0, p, w, h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    EXPECT_EQ(JPEG_Encoder.Width, 9);
    const JPEG_Coefficients& y = JPEG_Encoder.Comp[0].Coef;
    ASSERT_EQ(y.size(), 4u * 64u);
    EXPECT_EQ(y[0], -341); // the black block
    for (int b = 1; b < 4; ++b) {
        EXPECT_EQ(y[64 * b], 339) << b; // white, flat
        for (int k = 1; k < 64; ++k) EXPECT_EQ(y[64 * b + k], 0) << b << " " << k;
    }
}

TEST_F(Jpeg_Encoder_Test, TheLoaderGivesTheCoefficientsOfTheTransformAndQuantiserBlockByBlock) {
    // The loader works several values at a time; each block must still give what the one-block
    // transform and the 64-bit quantiser give for it, the extremes of every component included.
    struct Case {
        const char* what;
        Rgb (*colour)(int, int);
    } cases[] = {
        {"noise",
         [](int x, int y) {
             const unsigned h = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
             return Rgb{static_cast<int>(h >> 24), static_cast<int>((h >> 16) & 255),
                        static_cast<int>((h >> 8) & 255)};
         }},
        {"black and white checks",
         [](int x, int y) {
             return (x + y) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
         }},
        {"blue and yellow stripes",
         [](int x, int) {
             return x % 2 ? Rgb{0, 0, 255} : Rgb{255, 255, 0};
         }},
        {"red and cyan halves",
         [](int x, int y) {
             return (x % 8 < 4) == (y % 8 < 4) ? Rgb{255, 0, 0} : Rgb{0, 255, 255};
         }},
    };
    // Sides and depths around the loader's groups of pixels: whole groups, a tail, padded blocks.
    const struct Size {
        int w, h, bpp;
    } sizes[] = {{24, 16, 24}, {37, 9, 24}, {40, 8, 32}, {10, 8, 24}, {11, 3, 32}, {17, 8, 24}};
    for (int quality : {92, 100, 10})
        for (const Size& z : sizes)
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + " at quality " + std::to_string(quality) + ", " +
                             std::to_string(z.w) + " x " + std::to_string(z.h) + " at " +
                             std::to_string(z.bpp));
                JPEG_Set_Components(1, 1, 1, 1, 1, 1);
                JPEG_Set_Quality(quality);
                const Picture_Buffer p = Jpeg_Picture(z.w, z.h, c.colour, z.bpp);
                std::int32_t w = z.w, h = z.h;
                JPEG_Load_Bitmap(0, p, w, h);
                // The work block keeps the transform of the last block loaded (the last component's).
                const std::vector<std::int32_t> loaded_block = JPEG_Encoder.Block;
                const int across = w / 8, blocks = across * (h / 8);
                const int weights[3][3] = {
                    {19595, 38470, 7471}, {-11059, -21709, 32768}, {32768, -27439, -5329}};
                for (int index = 0; index < 3; ++index) {
                    const JPEG_Coefficients& coef = JPEG_Encoder.Comp[index].Coef;
                    ASSERT_EQ(coef.size(), static_cast<std::size_t>(64 * blocks));
                    const std::int32_t* mult = JPEG_Encoder.Quant[index == 0 ? 0 : 1].Mult.data();
                    for (int b = 0; b < blocks; ++b) {
                        for (int r = 0; r < 8; ++r)
                            for (int col = 0; col < 8; ++col) {
                                const Rgb px = Jpeg_Source_Pixel(p, std::min(8 * (b % across) + col, z.w - 1),
                                                                 std::min(8 * (b / across) + r, z.h - 1));
                                // The whole sample nearest to the weighted sum (halves down),
                                // centred, times 65536.
                                const double sum = (weights[index][0] * px.R + weights[index][1] * px.G +
                                                    weights[index][2] * px.B) /
                                                   65536.0;
                                JPEG_Encoder.Block[r * 8 + col] =
                                    (static_cast<int>(std::ceil(sum - 0.5)) - (index == 0 ? 128 : 0)) * 65536;
                            }
                        JPEG_FDCT();
                        if (index == 2 && b == blocks - 1) {
                            EXPECT_EQ(JPEG_Encoder.Block, loaded_block);
                        }
                        std::int16_t expected[64];
                        JPEG_Quantize_Block(mult, expected);
                        for (int k = 0; k < 64; ++k)
                            ASSERT_EQ(coef[64 * b + k], expected[k]) << index << " " << b << " " << k;
                    }
                }
            }
}

// Components at the picture's own size are read straight from its rows; they must give the very
// coefficients of the sample rows drawn first (top row first, the last column and row repeated up to
// the multiples of 8), at both depths and for sides that leave a part block or a single row.
TEST_F(Jpeg_Encoder_Test, ThePicturesRowsGiveTheCoefficientsOfItsPaddedSamples) {
    const auto scattered = [](int x, int y) {
        const unsigned s = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
        return Rgb{static_cast<int>(s >> 3 & 255), (16 * x + y) & 255, static_cast<int>(s >> 11 & 255)};
    };
    const struct Case {
        int w, h, bpp;
    } cases[] = {{13, 11, 24}, {13, 11, 32}, {8, 8, 24}, {17, 1, 32}, {1, 9, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.bpp));
        JPEG_Set_Components(1, 1, 1, 1, 1, 1);
        const Picture_Buffer p = Jpeg_Picture(c.w, c.h, scattered, c.bpp);
        std::int32_t w = c.w, h = c.h;
        JPEG_Load_Bitmap(0, p, w, h);
        std::vector<std::vector<std::int16_t>> read;
        for (const JPEG_Component& comp : JPEG_Encoder.Comp)
            read.emplace_back(comp.Coef.begin(), comp.Coef.end());
        // The padded sample rows, blue, green, red.
        std::vector<std::uint8_t> samples(static_cast<std::size_t>(3 * w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgb rgb = scattered(std::min(x, c.w - 1), std::min(y, c.h - 1));
                std::uint8_t* s = samples.data() + 3 * (x + w * y);
                s[0] = static_cast<std::uint8_t>(rgb.B);
                s[1] = static_cast<std::uint8_t>(rgb.G);
                s[2] = static_cast<std::uint8_t>(rgb.R);
            }
        for (int index = 0; index < 3; ++index) {
            JPEG_Load_Component(0, samples, index, JPEG_Encoder.Quant[index == 0 ? 0 : 1].Mult.data(), w, h,
                                3 * w);
            EXPECT_EQ(std::vector<std::int16_t>(JPEG_Encoder.Comp[index].Coef.begin(),
                                                JPEG_Encoder.Comp[index].Coef.end()),
                      read[static_cast<std::size_t>(index)])
                << "component " << index;
        }
    }
}

// The stores of a picture of a few hundred thousand pixels share one block of memory: a store kept
// past the encoder's release keeps its coefficients, and the next picture, which cannot have that
// block, still gets the coefficients it would have had alone.
TEST_F(Jpeg_Encoder_Test, AStoreKeptPastTheReleaseKeepsItsCoefficients) {
    const auto shaded = [](int x, int y) { return Rgb{(3 * x + y) % 256, (x * y) % 256, (2 * y) % 256}; };
    const auto load = [](const Picture_Buffer& p) {
        JPEG_Free();
        JPEG_Init_Tables();
        JPEG_Set_Components(1, 1, 1, 1, 1, 1);
        JPEG_Set_Quality(92);
        std::int32_t w = p.Width, h = p.Height;
        JPEG_Load_Bitmap(0, p, w, h);
    };
    const Picture_Buffer first = Jpeg_Picture(512, 384, shaded),
                         second = Jpeg_Picture(512, 384, Jpeg_Mid_Grey);
    load(second);
    const std::vector<std::int16_t> second_alone(JPEG_Encoder.Comp[1].Coef.begin(),
                                                 JPEG_Encoder.Comp[1].Coef.end());
    load(first);
    const std::vector<std::int16_t> first_y(JPEG_Encoder.Comp[0].Coef.begin(),
                                            JPEG_Encoder.Comp[0].Coef.end());
    JPEG_Coefficients kept;
    kept.swap(JPEG_Encoder.Comp[0].Coef);
    load(second);
    EXPECT_EQ(std::vector<std::int16_t>(JPEG_Encoder.Comp[1].Coef.begin(), JPEG_Encoder.Comp[1].Coef.end()),
              second_alone);
    JPEG_Free();
    EXPECT_EQ(std::vector<std::int16_t>(kept.begin(), kept.end()), first_y);
}

TEST_F(Jpeg_Encoder_Test, ProgressCoversThePicturesShareOfTheBar) {
    Scoped_Hook_Recorder hooks;
    JPEG_Set_Components(1, 1, 1, 1, 1, 1);
    const Picture_Buffer p = Jpeg_Picture(8, 80, Jpeg_Mid_Grey);
    std::int32_t w = 8, h = 80;
    JPEG_Load_Bitmap(10 + (60 << 16), p, w, h);
    std::vector<int> codes;
    for (const Recorded_Progress& r : hooks.Progress_Calls) {
        EXPECT_EQ(r.Caption, "");
        codes.push_back(r.Code);
    }
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), 10);
    EXPECT_NE(std::find(codes.begin(), codes.end(), 30), codes.end());
    EXPECT_EQ(codes.back(), 68);

    hooks.Clear();
    w = 8;
    h = 80;
    JPEG_Load_Bitmap(0, p, w, h);
    EXPECT_TRUE(hooks.Progress_Calls.empty());
}

// A one-block grey picture with hand-set coefficients, coded into a whole file.
std::vector<std::uint8_t> Jpeg_File_Of_Block(const std::vector<std::int16_t>& block) {
    JPEG_Set_Components(1, 1, 0, 0, 0, 0);
    JPEG_Set_Quality(92);
    JPEG_Encoder.Precision = 8;
    JPEG_Encoder.Width = 8;
    JPEG_Encoder.Height = 8;
    JPEG_Encoder.Comp[0].ID = 1;
    JPEG_Encoder.Comp[0].Coef.assign(block.begin(), block.end());
    JPEG_Build_File();
    return std::vector<std::uint8_t>(JPEG_Encoder.Out.begin(), JPEG_Encoder.Out.begin() + JPEG_Encoder.nOut);
}

TEST_F(Jpeg_Encoder_Test, BlocksCodeTheirRunsAndDifferences) {
    struct Case {
        const char* what;
        int dc;
        int at;                  // the one non-zero AC coefficient, or 0
        std::vector<int> coded;  // AC symbols that get codes
        std::vector<int> absent; // AC symbols that must not
        int data;                // the scan's one coded byte, or -1
    } cases[] = {
        {"flat", 0, 0, {0x00}, {0xF0}, 0x3F},
        {"DC -3", -3, 0, {0x00}, {}, 0x0F},
        {"DC 3", 3, 0, {0x00}, {}, 0x6F},
        {"DC -1", -1, 0, {0x00}, {}, 0x1F},
        {"16 zeros", 0, 17, {0xF0, 0x01, 0x00}, {0xF1}, -1},
        {"15 zeros", 0, 16, {0xF1, 0x00}, {0xF0}, -1},
        {"last coefficient", 0, 63, {0xF0, 0xE1}, {0x00}, -1},
    };
    Jpeg_Temp_Folder dir("jpeg_blocks");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::int16_t> block(64, 0);
        block[0] = static_cast<std::int16_t>(c.dc);
        if (c.at != 0) block[c.at] = 1;
        const std::vector<std::uint8_t> b = Jpeg_File_Of_Block(block);
        for (int s : c.coded) EXPECT_NE(JPEG_Encoder.AC_Huff[0].Code_Mask[s], 0) << s;
        for (int s : c.absent) EXPECT_EQ(JPEG_Encoder.AC_Huff[0].Code_Mask[s], 0) << s;
        // DC: one symbol, coded "0"; with the single AC symbol of a flat block coded "0" too.
        if (c.data >= 0) {
            ASSERT_GE(b.size(), 13u);
            EXPECT_EQ(b[b.size() - 3], c.data);
        }
        const fs::path file = dir.Path() / "block.jpg";
        Jpeg_Write_Bytes(file, b);
        const Jpeg_Decoded d = Jpeg_Djpeg(file);
        EXPECT_EQ(d.Width, 8);
    }
}

TEST_F(Jpeg_Encoder_Test, ScatteredCoefficientsOfBothSignsGiveTheirRuns) {
    // Non-zero coefficients found four at a time: each sign, each place in a group of four and runs
    // that cross the groups.
    std::vector<std::int16_t> block(64, 0);
    block[0] = 5;
    block[1] = -1;    // run 0, category 1
    block[5] = 2;     // run 3, category 2
    block[6] = -7;    // run 0, category 3
    block[40] = 1;    // run 33: twice 16 zeros, then run 1
    block[47] = -300; // run 6, category 9
    Jpeg_File_Of_Block(block);
    for (int s : {0x01, 0x32, 0x03, 0xF0, 0x11, 0x69, 0x00})
        EXPECT_NE(JPEG_Encoder.AC_Huff[0].Code_Mask[s], 0) << s;
    for (int s : {0x02, 0x12, 0x21, 0x31, 0x61, 0xF1})
        EXPECT_EQ(JPEG_Encoder.AC_Huff[0].Code_Mask[s], 0) << s;
}

TEST_F(Jpeg_Encoder_Test, MidGreyCodesEachBlockAsTwoZeroBits) {
    std::vector<std::uint8_t> b;
    ASSERT_EQ(JPEG_Encode_Picture(Jpeg_Picture(8, 8, Jpeg_Mid_Grey), 0, b), 0);
    // Four one-code tables (one symbol "0" each), then the scan: six 0-bits and two fill bits.
    std::size_t at = 260;
    for (int t = 0; t < 4; ++t) {
        ASSERT_EQ(b[at + 1], 0xC4);
        EXPECT_EQ(b[at + 5], 1);  // Bits(0)
        EXPECT_EQ(b[at + 21], 0); // Huffval(0)
        at += 2 + b[at + 2] * 256u + b[at + 3];
    }
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + static_cast<std::ptrdiff_t>(at + 14), b.end()),
              (std::vector<std::uint8_t>{0x03, 0xFF, 0xD9}));
}

TEST_F(Jpeg_Encoder_Test, HuffmanTablesAreOptimalAndLimitedTo16Bits) {
    // Counts 8, 4, 2, 1: lengths 1, 2, 3, 4, canonical codes 0, 10, 110, 1110.
    std::vector<std::int64_t> counts(257, 0);
    counts[0] = 8;
    counts[1] = 4;
    counts[2] = 2;
    counts[3] = 1;
    JPEG_Huff_Table t;
    JPEG_Build_Huff_Table(counts, t);
    EXPECT_EQ(std::vector<int>(t.Bits.begin(), t.Bits.begin() + 5), (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(std::vector<int>(t.Huffval.begin(), t.Huffval.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(std::vector<int>(t.Code.begin(), t.Code.begin() + 5), (std::vector<int>{0, 2, 6, 14, -1}));
    EXPECT_EQ(std::vector<int>(t.Code_Mask.begin(), t.Code_Mask.begin() + 5),
              (std::vector<int>{1, 2, 4, 8, 0}));

    // Counts growing like a Fibonacci series over 20 symbols would need codes of 20 bits.
    std::fill(counts.begin(), counts.end(), 0);
    std::int64_t a = 1, b = 1;
    for (int s = 0; s < 20; ++s) {
        counts[s * 7] = a;
        const std::int64_t next = a + b;
        a = b;
        b = next;
    }
    JPEG_Build_Huff_Table(counts, t);
    int sum = 0;
    double kraft = 0;
    for (int i = 0; i < 16; ++i) {
        sum += t.Bits[i];
        kraft += t.Bits[i] / static_cast<double>(1 << (i + 1));
    }
    EXPECT_EQ(sum, 20);
    EXPECT_LT(kraft, 1.0); // no code of all 1-bits
    std::set<int> symbols(t.Huffval.begin(), t.Huffval.begin() + 20);
    EXPECT_EQ(symbols.size(), 20u);
    // Prefix-free: no code is the start of another.
    for (int s : symbols)
        for (int u : symbols) {
            if (s == u || t.Code_Len[s] > t.Code_Len[u]) continue;
            const int shift = t.Code_Len[u] - t.Code_Len[s];
            EXPECT_NE(t.Code[u] >> shift, t.Code[s]) << s << " " << u;
        }

    // A table of 12 symbols has a segment of 2 + 1 + 16 + 12 bytes.
    std::fill(counts.begin(), counts.end(), 0);
    for (int s = 0; s < 12; ++s) counts[s] = 1 + s;
    JPEG_Build_Huff_Table(counts, JPEG_Encoder.DC_Huff[0]);
    JPEG_Encoder.Out.assign(100, 0);
    JPEG_Encoder.nOut = 0;
    JPEG_Write_DHT(0, 0, 0);
    EXPECT_EQ(JPEG_Encoder.nOut, 33);
    EXPECT_EQ(JPEG_Encoder.Out[2] * 256 + JPEG_Encoder.Out[3], 31);
}

} // namespace
