#include "export/jpeg_encoder.h"

#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/processor_features.h"

#include <sys/mman.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

JPEG_Encoder_Record JPEG_Encoder;

namespace {

// The standard's example quantisation tables for luminance and chrominance, row by row.
constexpr std::uint8_t JPEG_STANDARD_LUMA[64] = {
    16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
    69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
constexpr std::uint8_t JPEG_STANDARD_CHROMA[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

bool jpeg_encoder_allocations_fail = false;

// The zig-zag index of each place (row * 8 + column) of a block.
constexpr std::array<std::uint8_t, 64> JPEG_Standard_Zigzag() {
    std::array<std::uint8_t, 64> zz{};
    int r = 0, c = 0;
    bool up = true; // moving up-right
    for (int k = 0; k < 64; ++k) {
        zz[r * 8 + c] = static_cast<std::uint8_t>(k);
        if (up) {
            if (c == 7) {
                ++r;
                up = false;
            } else if (r == 0) {
                ++c;
                up = false;
            } else {
                --r;
                ++c;
            }
        } else {
            if (r == 7) {
                ++c;
                up = true;
            } else if (c == 0) {
                ++r;
                up = true;
            } else {
                ++r;
                --c;
            }
        }
    }
    return zz;
}
constexpr std::array<std::uint8_t, 64> JPEG_STANDARD_ZIGZAG = JPEG_Standard_Zigzag();

void JPEG_Make_Zigzag(std::vector<std::int32_t>& zz) {
    zz.assign(JPEG_STANDARD_ZIGZAG.begin(), JPEG_STANDARD_ZIGZAG.end());
}

void JPEG_Set_Hmax_Vmax() {
    JPEG_Encoder.Hmax = -1;
    JPEG_Encoder.Vmax = -1;
    for (const JPEG_Component& c : JPEG_Encoder.Comp) {
        if (c.H > JPEG_Encoder.Hmax) JPEG_Encoder.Hmax = c.H;
        if (c.V > JPEG_Encoder.Vmax) JPEG_Encoder.Vmax = c.V;
    }
}

// Four 32-bit lanes: the transform runs on four columns (then four rows) at once, in single
// precision, whose 24-bit mantissa keeps every output within a thousandth of a sample level.
using JPEG_Lanes = std::int32_t __attribute__((vector_size(16)));
using JPEG_Lane_Index = std::int32_t __attribute__((vector_size(16)));
using JPEG_Float_Lanes = float __attribute__((vector_size(16)));

// x / 2^K rounded to the nearest integer, halves away from zero: the same for -x as for x, so that
// dark and bright, negative and positive coefficients lose alike.
template <int K> inline JPEG_Lanes JPEG_Round_Div(JPEG_Lanes x) {
    const JPEG_Lanes sign = x >> 31; // 0 or -1
    const JPEG_Lanes magnitude = ((x ^ sign) - sign + (1 << (K - 1))) >> K;
    return (magnitude ^ sign) - sign;
}

// The lifting steps of the three rotations: tan(pi / 8) and sin(pi / 8) cos(pi / 8) for the even
// part, tan(3 pi / 32) and sin(3 pi / 16), tan(pi / 32) and sin(pi / 16) for the odd part. With these
// values the passes are the exact cosine transform, each output scaled by 2 sqrt 2 / f of its
// frequency (DCT_Scale undoes f).
constexpr float JPEG_LIFT_EVEN_A = 0.41421356237309503f;
constexpr float JPEG_LIFT_EVEN_B = 0.35355339059327373f;
constexpr float JPEG_LIFT_3_P = 0.30334668360734239f;
constexpr float JPEG_LIFT_3_S = 0.55557023301960218f;
constexpr float JPEG_LIFT_1_P = 0.098491403357164253f;
constexpr float JPEG_LIFT_1_S = 0.19509032201612825f;

// The transform of eight values (each lane on its own; four lanes, or eight where AVX2 runs).
template <class Lanes = JPEG_Float_Lanes> inline void JPEG_FDCT_1D(Lanes* x) {
    const Lanes a07 = x[0] + x[7], d07 = x[0] - x[7];
    const Lanes a16 = x[1] + x[6], d16 = x[1] - x[6];
    const Lanes a25 = x[2] + x[5], d25 = x[2] - x[5];
    const Lanes a34 = x[3] + x[4], d34 = x[3] - x[4];

    const Lanes e = a25 + a16;
    const Lanes y0 = a07 + a34 + e;
    const Lanes y4 = y0 * 0.5f - e;
    const Lanes t = a07 - a34;
    const Lanes y6 = (a25 - a16) + t * JPEG_LIFT_EVEN_A;
    const Lanes y2 = t - y6 * JPEG_LIFT_EVEN_B;

    const Lanes u = d07 - d34 * JPEG_LIFT_3_P;
    const Lanes w = d34 + u * JPEG_LIFT_3_S;
    const Lanes z = u - w * JPEG_LIFT_3_P;
    const Lanes p = d16 - d25 * JPEG_LIFT_1_P;
    const Lanes q = d25 + p * JPEG_LIFT_1_S;
    const Lanes rr = p - q * JPEG_LIFT_1_P;
    const Lanes s = rr + w;
    const Lanes y1 = z + q + s;

    x[0] = y0;
    x[1] = y1;
    x[2] = y2;
    x[3] = z - q;
    x[4] = y4;
    x[5] = w - rr;
    x[6] = y6;
    x[7] = y1 * 0.5f - s;
}

// Transposes the 4 x 4 matrix of rows a[0], a[s], a[2s], a[3s] into the rows b[0], b[s], b[2s], b[3s].
inline void JPEG_Transpose_4(const JPEG_Float_Lanes* a, JPEG_Float_Lanes* b, int s) {
    const JPEG_Float_Lanes t0 = __builtin_shuffle(a[0], a[s], JPEG_Lane_Index{0, 4, 1, 5});
    const JPEG_Float_Lanes t1 = __builtin_shuffle(a[0], a[s], JPEG_Lane_Index{2, 6, 3, 7});
    const JPEG_Float_Lanes t2 = __builtin_shuffle(a[2 * s], a[3 * s], JPEG_Lane_Index{0, 4, 1, 5});
    const JPEG_Float_Lanes t3 = __builtin_shuffle(a[2 * s], a[3 * s], JPEG_Lane_Index{2, 6, 3, 7});
    b[0] = __builtin_shuffle(t0, t2, JPEG_Lane_Index{0, 1, 4, 5});
    b[s] = __builtin_shuffle(t0, t2, JPEG_Lane_Index{2, 3, 6, 7});
    b[2 * s] = __builtin_shuffle(t1, t3, JPEG_Lane_Index{0, 1, 4, 5});
    b[3 * s] = __builtin_shuffle(t1, t3, JPEG_Lane_Index{2, 3, 6, 7});
}

// An 8 x 8 block as lanes: m[2 r] holds columns 0-3 of row r, m[2 r + 1] columns 4-7. The column
// pass runs on the left and the right half, each as eight rows of four lanes.
inline void JPEG_FDCT_Columns(JPEG_Float_Lanes* m) {
    JPEG_Float_Lanes half[8];
    for (int h = 0; h < 2; ++h) {
        for (int r = 0; r < 8; ++r) half[r] = m[2 * r + h];
        JPEG_FDCT_1D(half);
        for (int r = 0; r < 8; ++r) m[2 * r + h] = half[r];
    }
}

// m transposed into t (both in the layout of JPEG_FDCT_Columns).
inline void JPEG_Transpose_8(const JPEG_Float_Lanes* m, JPEG_Float_Lanes* t) {
    JPEG_Transpose_4(m, t, 2);         // top left
    JPEG_Transpose_4(m + 1, t + 8, 2); // top right to bottom left
    JPEG_Transpose_4(m + 8, t + 1, 2); // bottom left to top right
    JPEG_Transpose_4(m + 9, t + 9, 2); // bottom right
}

// The whole transform of an 8 x 8 block in the lane layout, rows r then columns c at m[2 r + c / 4];
// the outputs rounded to the nearest integer.
inline void JPEG_FDCT_Lanes(JPEG_Lanes* m) {
    JPEG_Float_Lanes f[16], t[16];
    for (int i = 0; i < 16; ++i) f[i] = __builtin_convertvector(m[i], JPEG_Float_Lanes);
    JPEG_FDCT_Columns(f);
    JPEG_Transpose_8(f, t);
    JPEG_FDCT_Columns(t); // the row pass, on the transposed block
    JPEG_Transpose_8(t, f);
    for (int i = 0; i < 16; ++i) {
        const JPEG_Float_Lanes half = f[i] < 0.0f ? JPEG_Float_Lanes{} - 0.5f : JPEG_Float_Lanes{} + 0.5f;
        m[i] = __builtin_convertvector(f[i] + half, JPEG_Lanes);
    }
}

// Component weights of the conversion from blue, green and red, scaled by 65536, and the offset
// that centres luminance on zero. A converted value is the component's 8-bit sample, centred on zero,
// times 65536: the weighted sum rounded to the nearest whole sample (halves down, so that no sample
// passes 255). The frame declares 8-bit samples and the decoder gives back whole ones; a value kept
// between two samples would spend the quantiser on a fraction no decoder shows, and a smooth ramp would
// lose the steps between the samples it does show (its slope within a block falls below the first
// step of the table and is cut to nothing).
struct JPEG_Conversion {
    std::int32_t R, G, B, Offset;
};

JPEG_Conversion JPEG_Conversion_Of(std::int32_t index) {
    switch (index) {
    case 0:
        return {19595, 38470, 7471, 8388608};
    case 1:
        return {-11059, -21709, 32768, 0};
    case 2:
        return {32768, -27439, -5329, 0};
    default:
        return {0, 0, 0, 0};
    }
}

// The weighted sum of a pixel (65536 times the exact component value) to its whole sample, times 65536.
constexpr std::int32_t JPEG_SAMPLE_HALF = 32767;
constexpr std::int32_t JPEG_SAMPLE_MASK = ~std::int32_t{0xFFFF};

} // namespace

void JPEG_Init_Bit_Top() {
    JPEG_Encoder.Bit_Top.assign(32, 0);
    for (int k = 1; k <= 31; ++k) JPEG_Encoder.Bit_Top[k] = static_cast<std::int32_t>(1u << (k - 1));
}

void JPEG_Init_Tables() {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    JPEG_Make_Zigzag(J.Zigzag);
    J.Base_Luma.assign(64, 0);
    J.Base_Chroma.assign(64, 0);
    for (int i = 0; i < 64; ++i) {
        J.Base_Luma[J.Zigzag[i]] = JPEG_STANDARD_LUMA[i];
        J.Base_Chroma[J.Zigzag[i]] = JPEG_STANDARD_CHROMA[i];
    }
    const double pi = std::acos(-1.0);
    const double f[8] = {1.0,
                         1.0,
                         4.0 * std::sin(pi / 8.0),
                         std::sqrt(2.0),
                         2.0,
                         std::sqrt(2.0),
                         std::sqrt(2.0) * std::cos(pi / 8.0),
                         2.0};
    J.DCT_Scale.assign(64, 0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            J.DCT_Scale[r * 8 + c] = static_cast<std::int32_t>(std::lround(16384.0 * f[r] * f[c]));
    JPEG_Init_Bit_Top();
    J.Category.assign(256, 0);
    for (int n = 1; n < 256; ++n) {
        int bits = 0;
        for (int v = n; v != 0; v >>= 1) ++bits;
        J.Category[n] = static_cast<std::uint8_t>(bits);
    }
    J.Block.assign(64, 0);
    J.Quant.assign(4, JPEG_Quant_Table{});
    J.DC_Huff.assign(4, JPEG_Huff_Table{});
    J.AC_Huff.assign(4, JPEG_Huff_Table{});

    J.nComp = 3;
    J.Comp.assign(3, JPEG_Component{});
    J.Comp[0].H = 2;
    J.Comp[0].V = 2;
    J.Comp[0].TQ = 0;
    for (int i = 1; i < 3; ++i) {
        J.Comp[i].H = 1;
        J.Comp[i].V = 1;
        J.Comp[i].TQ = 1;
    }
    JPEG_Set_Hmax_Vmax();

    J.Quality = 75;
    for (int i = 0; i < 64; ++i) {
        auto half = [](int v) { return static_cast<std::int16_t>(v < 1 ? 1 : (v > 255 ? 255 : v)); };
        J.Quant[0].Value[i] = half((J.Base_Luma[i] + 1) / 2);
        J.Quant[1].Value[i] = half((J.Base_Chroma[i] + 1) / 2);
    }
    JPEG_Set_Multipliers(0);
    JPEG_Set_Multipliers(1);
}

void JPEG_Free() {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    // Swapping with empty vectors gives the memory back, not only the size.
    std::vector<std::uint8_t>().swap(J.Base_Luma);
    std::vector<std::uint8_t>().swap(J.Base_Chroma);
    std::vector<std::int32_t>().swap(J.Bit_Top);
    std::vector<std::uint8_t>().swap(J.Category);
    std::vector<std::int32_t>().swap(J.DCT_Scale);
    std::vector<std::int32_t>().swap(J.Zigzag);
    JPEG_Bytes().swap(J.Out);
    std::vector<std::int32_t>().swap(J.Block);
    std::vector<JPEG_Quant_Table>().swap(J.Quant);
    std::vector<JPEG_Huff_Table>().swap(J.DC_Huff);
    std::vector<JPEG_Huff_Table>().swap(J.AC_Huff);
    std::vector<JPEG_Component>().swap(J.Comp);
    J.Symbols = JPEG_Symbols{};
    J.Precision = J.Height = J.Width = J.nComp = J.Hmax = J.Vmax = 0;
    J.Bit_Buffer = J.nOut = J.Bit_Mask = 0;
    J.Quality = 75;
}

void JPEG_Reset() {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    J.Base_Luma.assign(2, 0);
    J.Base_Chroma.assign(2, 0);
    J.Bit_Top.assign(2, 0);
    J.Category.assign(2, 0);
    J.DCT_Scale.assign(4, 0);
    J.Zigzag.assign(4, 0);
    J.Block.assign(4, 0);
    J.Out.assign(2, 0);
    J.Quant.assign(2, JPEG_Quant_Table{});
    J.DC_Huff.assign(2, JPEG_Huff_Table{});
    J.AC_Huff.assign(2, JPEG_Huff_Table{});
    J.Comp.assign(2, JPEG_Component{});
    J.Symbols = JPEG_Symbols{};
    J.Precision = J.Height = J.Width = J.nComp = J.Hmax = J.Vmax = 0;
    J.Bit_Buffer = J.nOut = J.Bit_Mask = 0;
    J.Quality = 0;
}

void JPEG_Set_Components(const std::int32_t& hY, const std::int32_t& vY, const std::int32_t& hCb,
                         const std::int32_t& vCb, const std::int32_t& hCr, const std::int32_t& vCr) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    const bool colour = hCb != 0 && hCr != 0 && vCb != 0 && vCr != 0;
    J.nComp = colour ? 3 : 1;
    J.Comp.assign(J.nComp, JPEG_Component{});
    if (colour) {
        J.Comp[0].H = hY;
        J.Comp[0].V = vY;
        J.Comp[0].TQ = 0;
        J.Comp[1].H = hCb;
        J.Comp[1].V = vCb;
        J.Comp[1].TQ = 1;
        J.Comp[2].H = hCr;
        J.Comp[2].V = vCr;
        J.Comp[2].TQ = 1;
    } else {
        J.Comp[0].H = 1;
        J.Comp[0].V = 1;
        J.Comp[0].TQ = 0;
    }
    JPEG_Set_Hmax_Vmax();
}

JPEG_Samples JPEG_Component_Samples(const JPEG_Component& comp) {
    const JPEG_Encoder_Record& J = JPEG_Encoder;
    return {static_cast<std::int32_t>(static_cast<double>(J.Width) * comp.H / J.Hmax),
            static_cast<std::int32_t>(static_cast<double>(J.Height) * comp.V / J.Vmax)};
}

void JPEG_Set_Multipliers(const std::int32_t& t) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    if (t < 0 || t >= static_cast<std::int32_t>(J.Quant.size())) return;
    JPEG_Quant_Table& table = J.Quant[t];
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const int k = J.Zigzag[r * 8 + c];
            const std::int32_t q = table.Value[k] < 1 ? 1 : table.Value[k];
            table.Mult[k] = (J.DCT_Scale[r * 8 + c] + q / 2) / q;
        }
}

void JPEG_Set_Quality(const std::int32_t& quality) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    std::int32_t s = 50;
    if (quality < 1 || quality > 100) {
        J.Quality = 75;
    } else {
        J.Quality = quality;
        s = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    }
    auto scaled = [s](int base) {
        const int v = (base * s + 50) / 100;
        return static_cast<std::int16_t>(v <= 0 ? 1 : (v > 255 ? 255 : v));
    };
    for (int i = 0; i < 64; ++i) {
        J.Quant[0].Value[i] = scaled(J.Base_Luma[i]);
        J.Quant[1].Value[i] = scaled(J.Base_Chroma[i]);
    }
    JPEG_Set_Multipliers(0);
    JPEG_Set_Multipliers(1);
}

void JPEG_FDCT() {
    std::int32_t* b = JPEG_Encoder.Block.data();
    JPEG_Lanes m[16];
    std::memcpy(m, b, sizeof m);
    JPEG_FDCT_Lanes(m);
    std::memcpy(b, m, sizeof m);
}

void JPEG_Quantize_Block(const std::int32_t* mult, std::int16_t* coef) {
    const std::int32_t* b = JPEG_Encoder.Block.data();
    const std::int32_t* zz = JPEG_Encoder.Zigzag.data();
    // Nearest integers, halves away from zero, at both stages.
    auto round_div = [](std::int64_t x, int k) {
        const std::int64_t half = std::int64_t{1} << (k - 1);
        return x < 0 ? -((half - x) >> k) : (x + half) >> k;
    };
    for (int i = 0; i < 64; ++i) {
        const int k = zz[i];
        coef[k] = static_cast<std::int16_t>(round_div(round_div(b[i], 14) * mult[k], 19));
    }
}

namespace {

// One row of `count` pixels of `Pixel` bytes (blue, green, red first) converted by the weights.
template <int Pixel>
inline void JPEG_Convert_Row(const std::uint8_t* s, std::int32_t count, const JPEG_Conversion& w,
                             std::int32_t* v) {
    const std::int32_t r = w.R, g = w.G, b = w.B, offset = w.Offset;
    for (std::int32_t x = 0; x < count; ++x, s += Pixel)
        v[x] = ((r * s[2] + g * s[1] + b * s[0] + JPEG_SAMPLE_HALF) & JPEG_SAMPLE_MASK) - offset;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same row eight pixels at a time on processors with AVX2: the same integer products and sums,
// so the same values. Two products of 16-bit samples and weights summed per lane (vpmaddwd) take
// the place of three 32-bit products: the largest weight, which need not fit in 16 bits, is split
// in two halves, one paired with each of the other two weights. The loads stop where they would
// read past the row's last pixel.
template <int Pixel>
__attribute__((target("avx2"))) void JPEG_Convert_Row_AVX2(const std::uint8_t* s, std::int32_t count,
                                                           const JPEG_Conversion& w, std::int32_t* v) {
    // Red, green and blue: weight and byte in the pixel; the split one last.
    std::int32_t weight[3] = {w.R, w.G, w.B}, at[3] = {2, 1, 0};
    const int split = std::abs(w.R) >= std::abs(w.G) && std::abs(w.R) >= std::abs(w.B) ? 0
                      : std::abs(w.G) >= std::abs(w.B)                                 ? 1
                                                                                       : 2;
    std::swap(weight[split], weight[2]);
    std::swap(at[split], at[2]);
    const std::int32_t half = weight[2] / 2, other_half = weight[2] - half;
    const auto fits = [](std::int32_t x) { return x >= -32768 && x <= 32767; };
    if (!fits(weight[0]) || !fits(weight[1]) || !fits(half) || !fits(other_half)) {
        JPEG_Convert_Row<Pixel>(s, count, w, v);
        return;
    }
    // Per 32-bit lane of four pixels a lane: the first sample in its low 16 bits, the split one in
    // its high 16 bits (-1 gives zero bytes).
    alignas(16) std::int8_t take[2][16];
    for (int pair = 0; pair < 2; ++pair)
        for (int i = 0; i < 4; ++i) {
            take[pair][4 * i] = static_cast<std::int8_t>(Pixel * i + at[pair]);
            take[pair][4 * i + 1] = -1;
            take[pair][4 * i + 2] = static_cast<std::int8_t>(Pixel * i + at[2]);
            take[pair][4 * i + 3] = -1;
        }
    const __m256i take_0 =
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(take[0])));
    const __m256i take_1 =
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(take[1])));
    // The pairs' weights, the first in the low 16 bits, the half of the split one in the high.
    const std::int32_t pair_0 = static_cast<std::int32_t>(static_cast<std::uint32_t>(weight[0] & 0xFFFF) |
                                                          static_cast<std::uint32_t>(half) << 16);
    const std::int32_t pair_1 = static_cast<std::int32_t>(static_cast<std::uint32_t>(weight[1] & 0xFFFF) |
                                                          static_cast<std::uint32_t>(other_half) << 16);
    const __m256i weights_0 = _mm256_set1_epi32(pair_0), weights_1 = _mm256_set1_epi32(pair_1);
    const __m256i offset = _mm256_set1_epi32(w.Offset);
    const __m256i sample_half = _mm256_set1_epi32(JPEG_SAMPLE_HALF);
    const __m256i sample_mask = _mm256_set1_epi32(JPEG_SAMPLE_MASK);
    // Two loads of 16 bytes, 4 Pixel bytes apart: 3 pixels read 4 bytes beyond the eighth pixel.
    const std::int32_t last = Pixel == 3 ? count - 10 : count - 8;
    std::int32_t x = 0;
    for (; x <= last; x += 8, s += 8 * Pixel) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * Pixel));
        const __m256i px = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
        const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(px, take_0), weights_0),
                                             _mm256_madd_epi16(_mm256_shuffle_epi8(px, take_1), weights_1));
        const __m256i sample = _mm256_and_si256(_mm256_add_epi32(sum, sample_half), sample_mask);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + x), _mm256_sub_epi32(sample, offset));
    }
    JPEG_Convert_Row<Pixel>(s, count - x, w, v + x);
}

using JPEG_Lanes_8 = std::int32_t __attribute__((vector_size(32)));
using JPEG_Float_Lanes_8 = float __attribute__((vector_size(32)));

// The eight rows of x transposed in place.
__attribute__((target("avx2"))) inline void JPEG_Transpose_8_AVX2(JPEG_Float_Lanes_8* x) {
    __m256 t[8], u[8];
    for (int i = 0; i < 4; ++i) {
        t[2 * i] = _mm256_unpacklo_ps(x[2 * i], x[2 * i + 1]);
        t[2 * i + 1] = _mm256_unpackhi_ps(x[2 * i], x[2 * i + 1]);
    }
    for (int h = 0; h < 2; ++h) {
        const int o = 4 * h;
        u[o] = _mm256_shuffle_ps(t[o], t[o + 2], 0x44);
        u[o + 1] = _mm256_shuffle_ps(t[o], t[o + 2], 0xEE);
        u[o + 2] = _mm256_shuffle_ps(t[o + 1], t[o + 3], 0x44);
        u[o + 3] = _mm256_shuffle_ps(t[o + 1], t[o + 3], 0xEE);
    }
    for (int i = 0; i < 4; ++i) {
        x[i] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x20);
        x[i + 4] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x31);
    }
}

// The byte shuffles that put a quantised block into zig-zag order (the standard one, which
// JPEG_Make_Zigzag gives). The block comes as eight sources of eight 16-bit lanes: source
// 2 (c / 2) + (r >= 4) holds rows r % 4 of columns c and c + 1, lane 4 (c % 2) + r % 4. Output o
// gets zig-zag places 8 o ... 8 o + 7 from the sources that hold some of them (26 in all).
struct JPEG_Zigzag_Gather {
    alignas(16) std::int8_t Mask[8][8][16] = {};
    bool Used[8][8] = {};
};

constexpr JPEG_Zigzag_Gather JPEG_Zigzag_Gather_Of() {
    JPEG_Zigzag_Gather g;
    std::int32_t from[64] = {}; // zig-zag index to block index
    for (int i = 0; i < 64; ++i) from[JPEG_STANDARD_ZIGZAG[i]] = i;
    for (int o = 0; o < 8; ++o)
        for (int l = 0; l < 8; ++l) {
            const int r = from[8 * o + l] / 8, c = from[8 * o + l] % 8;
            for (int source = 0; source < 8; ++source) {
                const bool here = source == 2 * (c / 2) + (r >= 4 ? 1 : 0);
                const int lane = 4 * (c % 2) + r % 4;
                g.Used[o][source] = g.Used[o][source] || here;
                g.Mask[o][source][2 * l] = static_cast<std::int8_t>(here ? 2 * lane : -1);
                g.Mask[o][source][2 * l + 1] = static_cast<std::int8_t>(here ? 2 * lane + 1 : -1);
            }
        }
    return g;
}
constexpr JPEG_Zigzag_Gather JPEG_ZIGZAG_GATHER = JPEG_Zigzag_Gather_Of();

template <int O, int Source>
__attribute__((target("avx2"), always_inline)) inline __m128i JPEG_Zigzag_Part(const __m128i* source,
                                                                               __m128i out) {
    if constexpr (JPEG_ZIGZAG_GATHER.Used[O][Source]) {
        const __m128i mask =
            _mm_load_si128(reinterpret_cast<const __m128i*>(JPEG_ZIGZAG_GATHER.Mask[O][Source]));
        return _mm_or_si128(out, _mm_shuffle_epi8(source[Source], mask));
    }
    return out;
}

template <int O, std::size_t... Source>
__attribute__((target("avx2"), always_inline)) inline void
JPEG_Zigzag_Store_Part(const __m128i* source, std::int16_t* coef, std::index_sequence<Source...>) {
    __m128i out = _mm_setzero_si128();
    ((out = JPEG_Zigzag_Part<O, static_cast<int>(Source)>(source, out)), ...);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(coef + 8 * O), out);
}

template <std::size_t... O>
__attribute__((target("avx2"), always_inline)) inline void
JPEG_Zigzag_Store(const __m128i* source, std::int16_t* coef, std::index_sequence<O...>) {
    (JPEG_Zigzag_Store_Part<static_cast<int>(O)>(source, coef, std::make_index_sequence<8>{}), ...);
}

// The blocks of one block row (eight rows of cw8 converted values) transformed and quantised, a row
// of a block in eight lanes: per lane the very steps of the four-lane code, so the same coefficients.
// The row pass leaves the block transposed (a column in eight lanes), and so it is quantised and
// gathered into zig-zag order. mult: the 64 multipliers in the block's order; last gets the last
// block's rounded transform.
__attribute__((target("avx2"))) void JPEG_Block_Row_AVX2(const std::int32_t* strip, std::int32_t cw8,
                                                         const std::int32_t* mult, std::int16_t* coef,
                                                         std::int32_t* last) {
    __m256i mult_columns[8];
    for (int c = 0; c < 8; ++c) {
        alignas(32) std::int32_t column[8];
        for (int r = 0; r < 8; ++r) column[r] = mult[8 * r + c];
        mult_columns[c] = _mm256_load_si256(reinterpret_cast<const __m256i*>(column));
    }
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256i half_14 = _mm256_set1_epi32(1 << 13), half_19 = _mm256_set1_epi32(1 << 18);
    const std::int32_t blocks = cw8 / 8;
    for (std::int32_t j = 0; j < blocks; ++j, coef += 64) {
        JPEG_Float_Lanes_8 f[8];
        for (int r = 0; r < 8; ++r) {
            JPEG_Lanes_8 v;
            std::memcpy(&v, strip + static_cast<std::size_t>(r) * cw8 + 8 * j, sizeof v);
            f[r] = __builtin_convertvector(v, JPEG_Float_Lanes_8);
        }
        JPEG_FDCT_1D(f);
        JPEG_Transpose_8_AVX2(f);
        JPEG_FDCT_1D(f); // the row pass, on the transposed block: f[c] is column c
        if (j + 1 == blocks) {
            JPEG_Float_Lanes_8 t[8];
            std::memcpy(t, f, sizeof t);
            JPEG_Transpose_8_AVX2(t);
            for (int r = 0; r < 8; ++r) {
                const JPEG_Float_Lanes_8 h =
                    t[r] < 0.0f ? JPEG_Float_Lanes_8{} - 0.5f : JPEG_Float_Lanes_8{} + 0.5f;
                const JPEG_Lanes_8 m = __builtin_convertvector(t[r] + h, JPEG_Lanes_8);
                std::memcpy(last + 8 * r, &m, sizeof m);
            }
        }
        // Per lane the value v rounded to m (halves away from zero), JPEG_Round_Div of m by 2^14, the
        // product and JPEG_Round_Div by 2^19, taken on magnitudes: |m| = trunc(|v| + 1/2) exactly, as
        // the negative sum is the positive one negated, and the quotient then gets v's sign.
        __m256i q[8];
        for (int c = 0; c < 8; ++c) {
            const __m256 v = reinterpret_cast<__m256>(f[c]);
            const __m256i m = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_and_ps(v, magnitude), half));
            const __m256i a = _mm256_srli_epi32(_mm256_add_epi32(m, half_14), 14);
            const __m256i p = _mm256_mullo_epi32(a, mult_columns[c]);
            q[c] = _mm256_sign_epi32(_mm256_srli_epi32(_mm256_add_epi32(p, half_19), 19),
                                     _mm256_castps_si256(v));
        }
        // To 16 bits, two columns at a time: the quotients lie far inside them, so the saturation
        // never acts. Rows 0-3 of both in the low half, rows 4-7 in the high.
        __m128i source[8];
        for (int k = 0; k < 4; ++k) {
            const __m256i pair = _mm256_packs_epi32(q[2 * k], q[2 * k + 1]);
            source[2 * k] = _mm256_castsi256_si128(pair);
            source[2 * k + 1] = _mm256_extracti128_si256(pair, 1);
        }
        JPEG_Zigzag_Store(source, coef, std::make_index_sequence<8>{});
    }
}

const bool jpeg_has_avx2 = OS_Processor_Has_AVX2();
bool jpeg_use_avx2 = jpeg_has_avx2;
#endif

// The row by the fastest of the two that the processor runs.
template <int Pixel>
inline void JPEG_Convert_Row_Fast(const std::uint8_t* s, std::int32_t count, const JPEG_Conversion& w,
                                  std::int32_t* v) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (jpeg_use_avx2) return JPEG_Convert_Row_AVX2<Pixel>(s, count, w, v);
#endif
    JPEG_Convert_Row<Pixel>(s, count, w, v);
}

// Component `index` of cw8 x ch8 samples into its quantised blocks: row_at(y) gives sample row y
// (0 = top, y < ch8) as blue, green, red bytes `pixel` bytes apart, of which the first `width` are
// pixels of the picture; the columns beyond repeat the last of them. row_length is the length of a
// padded row of three bytes a pixel, by which the progress is shared out.
template <class Row_At>
void JPEG_Load_Component_Rows(const std::int32_t& progress, Row_At row_at, const std::int32_t pixel,
                              const std::int32_t width, const std::int32_t& index, const std::int32_t* mult,
                              const std::int32_t& cw8, const std::int32_t& ch8,
                              const std::int32_t& row_length) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    const JPEG_Conversion w = JPEG_Conversion_Of(index);
    JPEG_Component& comp = J.Comp[index];
    JPEG_Coefficients().swap(comp.Coef);
    comp.Coef.resize(static_cast<std::size_t>(cw8) *
                     static_cast<std::size_t>(ch8)); // every block written below

    const std::int16_t start = static_cast<std::int16_t>(progress & 0xFFFF);
    const std::int16_t span =
        static_cast<std::int16_t>((static_cast<std::uint32_t>(progress) >> 16) & 0xFFFF);
    const double total = static_cast<double>(ch8) * row_length;
    Progress_Steps shown;

    // The multipliers in the block's own order. Converted samples lie within +-2^23, a transformed
    // value v at (r, c) is 2^19 F / (f(r) f(c)) with |F| <= 1024 the standard coefficient, so its
    // rounded quotient by 2^14 times a multiplier (16384 f(r) f(c) / step) is about 2^19 F / step,
    // within 2^30 even at step 1: the same quotients as JPEG_Quantize_Block's 64-bit arithmetic, four
    // at a time.
    std::uint8_t zz[64];
    for (int i = 0; i < 64; ++i) zz[i] = static_cast<std::uint8_t>(J.Zigzag[i]);
    JPEG_Lanes mult_lanes[16];
    std::int32_t mult_block[64];
    for (int i = 0; i < 64; ++i) mult_lanes[i / 4][i % 4] = mult_block[i] = mult[zz[i]];

#if defined(__x86_64__) && defined(__GNUC__)
    // The AVX2 code gathers the standard zig-zag order, which the record holds unless a caller
    // changed it.
    const bool wide = jpeg_use_avx2 && std::equal(zz, zz + 64, JPEG_STANDARD_ZIGZAG.begin());
#endif
    // One block row of converted values, eight rows of cw8.
    std::vector<std::int32_t> strip(static_cast<std::size_t>(cw8) * 8);
    JPEG_Lanes m[16] = {};
    bool transformed = false;
    std::int16_t* coef = comp.Coef.data();
    const std::int32_t drawn = std::min(width, cw8);
    for (std::int32_t n = 0; n < ch8 / 8; ++n) {
        const std::size_t o = static_cast<std::size_t>(8) * n * row_length;
        const double share = (static_cast<double>(o) / total + index) * span / J.nComp;
        const long long p = static_cast<long long>(start + share);
        if (p >= 1) shown.Show(p);
        for (int r = 0; r < 8; ++r) {
            const std::uint8_t* s = row_at(8 * n + r);
            std::int32_t* v = strip.data() + static_cast<std::size_t>(r) * cw8;
            if (pixel == 3)
                JPEG_Convert_Row_Fast<3>(s, drawn, w, v);
            else
                JPEG_Convert_Row_Fast<4>(s, drawn, w, v);
            for (std::int32_t x = drawn; x < cw8; ++x) v[x] = v[drawn - 1];
        }
#if defined(__x86_64__) && defined(__GNUC__)
        if (wide) {
            if (cw8 < 8) continue;
            std::int32_t block[64];
            JPEG_Block_Row_AVX2(strip.data(), cw8, mult_block, coef, block);
            std::memcpy(m, block, sizeof m);
            coef += static_cast<std::size_t>(cw8 / 8) * 64;
            transformed = true;
            continue;
        }
#endif
        for (std::int32_t j = 0; j < cw8 / 8; ++j) {
            for (int r = 0; r < 8; ++r)
                std::memcpy(m + 2 * r, strip.data() + static_cast<std::size_t>(r) * cw8 + 8 * j,
                            8 * sizeof(std::int32_t));
            JPEG_FDCT_Lanes(m);
            for (int i = 0; i < 16; ++i) {
                const JPEG_Lanes q = JPEG_Round_Div<19>(JPEG_Round_Div<14>(m[i]) * mult_lanes[i]);
                for (int l = 0; l < 4; ++l) coef[zz[4 * i + l]] = static_cast<std::int16_t>(q[l]);
            }
            coef += 64;
            transformed = true;
        }
    }
    // The work block holds the last block's transform, as when each block passes through JPEG_FDCT.
    if (transformed) std::memcpy(J.Block.data(), m, sizeof m);
}

} // namespace

void JPEG_Load_Component(const std::int32_t& progress, const std::vector<std::uint8_t>& samples,
                         const std::int32_t& index, const std::int32_t* mult, const std::int32_t& cw8,
                         const std::int32_t& ch8, const std::int32_t& row_length) {
    const std::uint8_t* rows = samples.data();
    JPEG_Load_Component_Rows(
        progress, [&](std::int32_t y) { return rows + static_cast<std::size_t>(y) * row_length; }, 3, cw8,
        index, mult, cw8, ch8, row_length);
}

void JPEG_Fail_Allocations(bool on) { jpeg_encoder_allocations_fail = on; }

bool JPEG_Allow_AVX2(bool on) {
#if defined(__x86_64__) && defined(__GNUC__)
    jpeg_use_avx2 = on && jpeg_has_avx2;
    return jpeg_has_avx2;
#else
    (void)on;
    return false;
#endif
}

namespace {

constexpr std::size_t JPEG_HUGE_PAGE = std::size_t{2} << 20;

// `bytes` in whole huge pages where the system gives them (a refusal only costs the page faults);
// nullptr when the memory cannot be had.
void* JPEG_Huge_Pages(std::size_t bytes) {
    const std::size_t whole = (bytes + JPEG_HUGE_PAGE - 1) / JPEG_HUGE_PAGE * JPEG_HUGE_PAGE;
    void* p = std::aligned_alloc(JPEG_HUGE_PAGE, whole);
    if (p != nullptr) madvise(p, whole, MADV_HUGEPAGE);
    return p;
}

// One block for the coefficient stores of a picture whose components each take less than a huge
// page but together half of one or more (a picture of a few hundred thousand pixels): open while
// the picture loads, so that only its stores are taken from it, and given back when the last of
// them is.
struct JPEG_Store_Arena {
    std::uint8_t* Base = nullptr;
    std::size_t Size = 0;
    std::size_t Used = 0;
    std::int64_t Live = 0; // stores taken and not given back
    bool Open = false;
};
JPEG_Store_Arena jpeg_arena;

bool JPEG_In_Arena(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p),
               base = reinterpret_cast<std::uintptr_t>(jpeg_arena.Base);
    return jpeg_arena.Base != nullptr && at >= base && at < base + jpeg_arena.Size;
}

void JPEG_Drop_Arena_If_Unused() {
    if (jpeg_arena.Base == nullptr || jpeg_arena.Live != 0 || jpeg_arena.Open) return;
    std::free(jpeg_arena.Base);
    jpeg_arena = JPEG_Store_Arena{};
}

// Opens an arena of `bytes` for the stores of the picture being loaded (none for 0, or while stores
// of an earlier picture are still held elsewhere); closes it when the load ends.
class JPEG_Arena_Of_Load {
public:
    explicit JPEG_Arena_Of_Load(std::size_t bytes) {
        JPEG_Drop_Arena_If_Unused();
        if (bytes == 0 || jpeg_arena.Base != nullptr) return;
        void* p = JPEG_Huge_Pages(bytes);
        if (p == nullptr) return; // each store then asks on its own
        jpeg_arena = JPEG_Store_Arena{static_cast<std::uint8_t*>(p), bytes, 0, 0, true};
    }
    ~JPEG_Arena_Of_Load() {
        jpeg_arena.Open = false;
        JPEG_Drop_Arena_If_Unused();
    }
    JPEG_Arena_Of_Load(const JPEG_Arena_Of_Load&) = delete;
    JPEG_Arena_Of_Load& operator=(const JPEG_Arena_Of_Load&) = delete;
};

// A component's store in bytes, kept to whole cache lines in an arena.
std::size_t JPEG_Store_Bytes(std::size_t coefficients) {
    return (coefficients * sizeof(std::int16_t) + 63) & ~std::size_t{63};
}

} // namespace

void* JPEG_Store_Allocate(std::size_t bytes) {
    JPEG_Store_Arena& a = jpeg_arena;
    const std::size_t taken = (bytes + 63) & ~std::size_t{63};
    if (a.Open && a.Size - a.Used >= taken && bytes > 0) {
        void* p = a.Base + a.Used;
        a.Used += taken;
        ++a.Live;
        return p;
    }
    void* p = bytes >= JPEG_HUGE_PAGE ? JPEG_Huge_Pages(bytes) : std::malloc(bytes == 0 ? 1 : bytes);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void JPEG_Store_Release(void* p) noexcept {
    if (JPEG_In_Arena(p)) {
        --jpeg_arena.Live;
        JPEG_Drop_Arena_If_Unused();
        return;
    }
    std::free(p);
}

void JPEG_Load_Bitmap(const std::int32_t& progress, const Picture_Buffer& picture, std::int32_t& width,
                      std::int32_t& height) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    J.Precision = 8;
    J.Width = width;
    J.Height = height;
    const std::int32_t w8 = (width + 7) & ~7;
    const std::int32_t h8 = (height + 7) & ~7;
    width = w8;
    height = h8;
    const std::int32_t row_length = 3 * w8;
    const std::size_t image_size = static_cast<std::size_t>(row_length) * static_cast<std::size_t>(h8);
    Log_Write_Values("BI.bmiHeader.biSizeImage", {static_cast<double>(image_size)});
    // Components at the picture's own size read its rows straight; only subsampled ones are drawn
    // into the sample buffer first.
    bool subsampled = false;
    for (std::int32_t i = 0; i < J.nComp; ++i) {
        const JPEG_Component& comp = J.Comp[i];
        subsampled = subsampled || comp.H != J.Hmax || comp.V != J.Vmax;
    }
    std::vector<std::uint8_t> samples;
    try {
        if (jpeg_encoder_allocations_fail) throw std::bad_alloc();
        if (subsampled) samples.resize(image_size);
    } catch (const std::bad_alloc&) {
        Log_Write_Values("allocatation error", {static_cast<double>(image_size)});
        throw;
    }

    // The stores of an earlier picture go first; this picture's share an arena where each is smaller
    // than a huge page and all together are at least half of one.
    std::size_t stores = 0, largest = 0;
    for (JPEG_Component& comp : J.Comp) {
        JPEG_Coefficients().swap(comp.Coef);
        const auto [cw, ch] = JPEG_Component_Samples(comp);
        if (cw < 1 || ch < 1) continue;
        const std::size_t bytes = JPEG_Store_Bytes(static_cast<std::size_t>((cw + 7) & ~7) * ((ch + 7) & ~7));
        stores += bytes;
        largest = std::max(largest, bytes);
    }
    const JPEG_Arena_Of_Load arena(largest < JPEG_HUGE_PAGE && stores >= JPEG_HUGE_PAGE / 2 ? stores : 0);

    const std::int32_t src_pixel = picture.Bits_Per_Pixel == 32 ? 4 : 3;
    std::int32_t drawn_w = -1, drawn_h = -1;
    for (std::int32_t i = 0; i < J.nComp; ++i) {
        JPEG_Component& comp = J.Comp[i];
        comp.ID = i + 1;
        const auto [cw, ch] = JPEG_Component_Samples(comp);
        const std::int32_t cw8 = (cw + 7) & ~7;
        const std::int32_t ch8 = (ch + 7) & ~7;
        if (cw < 1 || ch < 1) {
            JPEG_Coefficients().swap(comp.Coef);
            continue;
        }
        const std::array<std::int32_t, 64> mult = J.Quant[comp.TQ].Mult;
        if (cw == J.Width && ch == J.Height) {
            // Top row first; the rows below the picture repeat its last.
            const std::uint8_t* pixels = picture.Pixels.data();
            const std::int64_t row_bytes = picture.Row_Bytes;
            const std::int32_t height = J.Height;
            JPEG_Load_Component_Rows(
                progress,
                [&](std::int32_t y) { return pixels + (height - 1 - std::min(y, height - 1)) * row_bytes; },
                src_pixel, cw, i, mult.data(), cw8, ch8, row_length);
            continue;
        }
        if (cw != drawn_w || ch != drawn_h) {
            // Top row first, each component at its own size (nearest source pixel), then the last
            // column and row repeated up to the multiples of 8.
            for (std::int32_t y = 0; y < ch8; ++y) {
                const std::int32_t yc = y < ch ? y : ch - 1;
                const std::int64_t sy = static_cast<std::int64_t>(yc) * J.Height / ch;
                const std::uint8_t* src = picture.Pixels.data() + (J.Height - 1 - sy) * picture.Row_Bytes;
                std::uint8_t* dst = samples.data() + static_cast<std::size_t>(y) * row_length;
                for (std::int32_t x = 0; x < cw8; ++x) {
                    const std::int32_t xc = x < cw ? x : cw - 1;
                    const std::int64_t sx = cw == J.Width ? xc : static_cast<std::int64_t>(xc) * J.Width / cw;
                    const std::uint8_t* px = src + sx * src_pixel;
                    dst[3 * x] = px[0];
                    dst[3 * x + 1] = px[1];
                    dst[3 * x + 2] = px[2];
                }
            }
            drawn_w = cw;
            drawn_h = ch;
        }
        JPEG_Load_Component(progress, samples, i, mult.data(), cw8, ch8, row_length);
    }
}
