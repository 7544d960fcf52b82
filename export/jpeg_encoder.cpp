#include "export/jpeg_encoder.h"

#include "platform/hooks.h"
#include "platform/log.h"

#include <cmath>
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

void JPEG_Make_Zigzag(std::vector<std::int32_t>& zz) {
    zz.assign(64, 0);
    int r = 0, c = 0;
    bool up = true; // moving up-right
    for (int k = 0; k < 64; ++k) {
        zz[r * 8 + c] = k;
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
}

void JPEG_Set_Hmax_Vmax() {
    JPEG_Encoder.Hmax = -1;
    JPEG_Encoder.Vmax = -1;
    for (const JPEG_Component& c : JPEG_Encoder.Comp) {
        if (c.H > JPEG_Encoder.Hmax) JPEG_Encoder.Hmax = c.H;
        if (c.V > JPEG_Encoder.Vmax) JPEG_Encoder.Vmax = c.V;
    }
}

// The transform of eight values in place; every quotient truncates toward zero on its own.
inline void JPEG_FDCT_1D(std::int32_t& x0, std::int32_t& x1, std::int32_t& x2, std::int32_t& x3,
                         std::int32_t& x4, std::int32_t& x5, std::int32_t& x6, std::int32_t& x7) {
    const std::int32_t a07 = x0 + x7, d07 = x0 - x7;
    const std::int32_t a16 = x1 + x6, d16 = x1 - x6;
    const std::int32_t a25 = x2 + x5, d25 = x2 - x5;
    const std::int32_t a34 = x3 + x4, d34 = x3 - x4;

    const std::int32_t e = a25 + a16;
    const std::int32_t y0 = a07 + a34 + e;
    const std::int32_t y4 = y0 / 2 - e;
    const std::int32_t t = a07 - a34;
    const std::int32_t y6 = (a25 - a16) + t / 4 + t / 8 + t / 32;
    const std::int32_t y2 = t - y6 / 4 - (y6 / 16 + y6 / 32);

    const std::int32_t u = d07 - d34 / 4 - (d34 / 32 + d34 / 64);
    const std::int32_t w = d34 + u / 2 + u / 16;
    const std::int32_t z = u - w / 4 - (w / 32 + w / 64);
    const std::int32_t p = d16 - (d25 / 16 + d25 / 32);
    const std::int32_t q = d25 + p / 8 + p / 16;
    const std::int32_t rr = p - q / 16 - q / 32;
    const std::int32_t s = rr + w;
    const std::int32_t y1 = z + q + s;
    const std::int32_t y3 = z - q;
    const std::int32_t y5 = w - rr;
    const std::int32_t y7 = y1 / 2 - s;

    x0 = y0;
    x1 = y1;
    x2 = y2;
    x3 = y3;
    x4 = y4;
    x5 = y5;
    x6 = y6;
    x7 = y7;
}

// Component weights of the conversion from blue, green and red, scaled by 65536, and the offset
// that centres luminance on zero.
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
    std::vector<std::uint8_t>().swap(J.Out);
    std::vector<std::int32_t>().swap(J.Block);
    std::vector<JPEG_Quant_Table>().swap(J.Quant);
    std::vector<JPEG_Huff_Table>().swap(J.DC_Huff);
    std::vector<JPEG_Huff_Table>().swap(J.AC_Huff);
    std::vector<JPEG_Component>().swap(J.Comp);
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
    for (int c = 0; c < 8; ++c)
        JPEG_FDCT_1D(b[c], b[8 + c], b[16 + c], b[24 + c], b[32 + c], b[40 + c], b[48 + c], b[56 + c]);
    for (int r = 0; r < 8; ++r) {
        std::int32_t* x = b + 8 * r;
        JPEG_FDCT_1D(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
    }
}

void JPEG_Quantize_Block(const std::int32_t* mult, std::int16_t* coef) {
    const std::int32_t* b = JPEG_Encoder.Block.data();
    const std::int32_t* zz = JPEG_Encoder.Zigzag.data();
    for (int i = 0; i < 64; ++i) {
        const int k = zz[i];
        const std::int64_t t = (std::int64_t{b[i]} + 16384) / 32768;
        const std::int64_t p = t * mult[k];
        coef[k] = static_cast<std::int16_t>((p + 131072) / 262144);
    }
}

void JPEG_Load_Component(const std::int32_t& progress, const std::vector<std::uint8_t>& samples,
                         const std::int32_t& index, const std::int32_t* mult, const std::int32_t& cw8,
                         const std::int32_t& ch8, const std::int32_t& row_length) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    const JPEG_Conversion w = JPEG_Conversion_Of(index);
    JPEG_Component& comp = J.Comp[index];
    std::vector<std::int16_t>().swap(comp.Coef);
    comp.Coef.assign(static_cast<std::size_t>(cw8) * static_cast<std::size_t>(ch8), 0);

    const std::int16_t start = static_cast<std::int16_t>(progress & 0xFFFF);
    const std::int16_t span =
        static_cast<std::int16_t>((static_cast<std::uint32_t>(progress) >> 16) & 0xFFFF);
    const double total = static_cast<double>(ch8) * row_length;
    Progress_Steps shown;

    std::int32_t* block = J.Block.data();
    std::int16_t* coef = comp.Coef.data();
    for (std::int32_t n = 0; n < ch8 / 8; ++n) {
        const std::size_t o = static_cast<std::size_t>(8) * n * row_length;
        const double share = (static_cast<double>(o) / total + index) * span / J.nComp;
        const long long p = static_cast<long long>(start + share);
        if (p >= 1) shown.Show(p);
        for (std::int32_t j = 0; j < cw8 / 8; ++j) {
            for (int r = 0; r < 8; ++r) {
                const std::uint8_t* s =
                    samples.data() + o + static_cast<std::size_t>(r) * row_length + 24 * j;
                for (int c = 0; c < 8; ++c, s += 3)
                    block[r * 8 + c] = w.R * s[2] + w.G * s[1] + w.B * s[0] - w.Offset;
            }
            JPEG_FDCT();
            JPEG_Quantize_Block(mult, coef);
            coef += 64;
        }
    }
}

void JPEG_Fail_Allocations(bool on) { jpeg_encoder_allocations_fail = on; }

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
    std::vector<std::uint8_t> samples;
    try {
        if (jpeg_encoder_allocations_fail) throw std::bad_alloc();
        samples.resize(image_size);
    } catch (const std::bad_alloc&) {
        Log_Write_Values("allocatation error", {static_cast<double>(image_size)});
        throw;
    }

    const std::int32_t src_pixel = picture.Bits_Per_Pixel == 32 ? 4 : 3;
    std::int32_t drawn_w = -1, drawn_h = -1;
    for (std::int32_t i = 0; i < J.nComp; ++i) {
        JPEG_Component& comp = J.Comp[i];
        comp.ID = i + 1;
        const std::int32_t cw = static_cast<std::int32_t>(static_cast<double>(J.Width) * comp.H / J.Hmax);
        const std::int32_t ch = static_cast<std::int32_t>(static_cast<double>(J.Height) * comp.V / J.Vmax);
        const std::int32_t cw8 = (cw + 7) & ~7;
        const std::int32_t ch8 = (ch + 7) & ~7;
        if (cw < 1 || ch < 1) {
            std::vector<std::int16_t>().swap(comp.Coef);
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
        const std::array<std::int32_t, 64> mult = J.Quant[comp.TQ].Mult;
        JPEG_Load_Component(progress, samples, i, mult.data(), cw8, ch8, row_length);
    }
}
