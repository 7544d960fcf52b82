#include "export/jpeg_huffman.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

struct JPEG_Scan_Range {
    std::int32_t First, Last;
};

// The scans of plan positions first ... last, in order.
std::vector<JPEG_Scan_Range> JPEG_Group_Scans(const std::vector<std::int32_t>& components, std::int32_t first,
                                              std::int32_t last) {
    std::vector<JPEG_Scan_Range> scans;
    std::int32_t s = first;
    while (s <= last) {
        std::int32_t sum = 0;
        for (std::int32_t i = s;; ++i) {
            const JPEG_Component& c = JPEG_Encoder.Comp[components[i]];
            sum += c.H * c.V;
            if (sum > 10) {
                if (i > s) {
                    scans.push_back({s, i - 1});
                    s = i;
                } else {
                    scans.push_back({s, s});
                    s = i + 1;
                }
                break;
            }
            if (i - s + 1 == 3 || i == last) {
                scans.push_back({s, i});
                s = i + 1;
                break;
            }
        }
    }
    return scans;
}

// Visits the blocks of one scan in coding order: visit(plan position, block or nullptr for a dummy
// block of an interleaved scan).
template <class Visit>
void JPEG_Visit_Scan(const std::vector<std::int32_t>& components, const JPEG_Scan_Range& scan, Visit visit) {
    const JPEG_Encoder_Record& J = JPEG_Encoder;
    if (scan.First == scan.Last) {
        const JPEG_Coefficients& coef = J.Comp[components[scan.First]].Coef;
        for (std::size_t pos = 0; pos + 64 <= coef.size(); pos += 64) visit(scan.First, coef.data() + pos);
        return;
    }
    const std::int64_t mcu_cols = (J.Width + 8 * J.Hmax - 1) / (8 * J.Hmax);
    const std::int64_t mcu_rows = (J.Height + 8 * J.Vmax - 1) / (8 * J.Vmax);
    // Per component of the scan: its blocks across and its number of blocks.
    struct Scan_Component {
        const JPEG_Component* Comp;
        std::int64_t Across, Blocks;
    };
    std::vector<Scan_Component> in_scan;
    for (std::int32_t k = scan.First; k <= scan.Last; ++k) {
        const JPEG_Component& c = J.Comp[components[k]];
        const std::int64_t cw = static_cast<std::int64_t>(static_cast<double>(J.Width) * c.H / J.Hmax);
        in_scan.push_back({&c, (cw + 7) / 8, static_cast<std::int64_t>(c.Coef.size() / 64)});
    }
    for (std::int64_t mr = 0; mr < mcu_rows; ++mr)
        for (std::int64_t mc = 0; mc < mcu_cols; ++mc)
            for (std::int32_t k = scan.First; k <= scan.Last; ++k) {
                const Scan_Component& s = in_scan[k - scan.First];
                const JPEG_Component& c = *s.Comp;
                for (std::int32_t i = 0; i < c.V; ++i)
                    for (std::int32_t j = 0; j < c.H; ++j) {
                        const std::int64_t row = mr * c.V + i, col = mc * c.H + j;
                        const std::int64_t b = row * s.Across + col;
                        if (col >= s.Across || b >= s.Blocks)
                            visit(k, nullptr);
                        else
                            visit(k, c.Coef.data() + 64 * b);
                    }
            }
}

// The output position grows through JPEG_Out_Room; bits are gathered in an accumulator and stored a
// byte at a time, a coded 0xFF followed by 0x00.
class JPEG_Bit_Writer {
public:
    JPEG_Bit_Writer() {
        JPEG_Encoder.Bit_Buffer = 0;
        JPEG_Encoder.Bit_Mask = 128;
    }
    // The low `length` bits of value, top bit first.
    void Put(std::uint32_t value, int length) {
        if (length <= 0) return;
        acc_ = (acc_ << length) | (value & ((1u << length) - 1u));
        bits_ += length;
        while (bits_ >= 8) {
            bits_ -= 8;
            Store(static_cast<std::uint8_t>(acc_ >> bits_));
        }
        acc_ &= (std::uint64_t{1} << bits_) - 1;
    }
    // Fills the last byte with 1-bits.
    void Flush() {
        if (bits_ > 0) Put((1u << (8 - bits_)) - 1u, 8 - bits_);
        JPEG_Encoder.Bit_Buffer = 0;
        JPEG_Encoder.Bit_Mask = 128;
    }

private:
    void Store(std::uint8_t byte) {
        JPEG_Encoder_Record& J = JPEG_Encoder;
        if (static_cast<std::size_t>(J.nOut) + 2 > J.Out.size()) JPEG_Out_Room(2);
        J.Out[J.nOut++] = byte;
        if (byte == 0xFF) J.Out[J.nOut++] = 0;
    }
    std::uint64_t acc_ = 0;
    int bits_ = 0;
};

inline void JPEG_Put_Code(JPEG_Bit_Writer& bw, const JPEG_Huff_Table& t, int symbol) {
    if (t.Code_Mask[symbol] != 0) bw.Put(static_cast<std::uint32_t>(t.Code[symbol]), t.Code_Len[symbol] + 1);
}

// The extra bits of a value of category c: the value itself when positive, value - 1 when negative.
inline void JPEG_Put_Extra(JPEG_Bit_Writer& bw, std::int32_t v, std::int32_t c) {
    bw.Put(static_cast<std::uint32_t>(v > 0 ? v : v - 1), c);
}

// Codes one block (or a dummy block: DC difference 0, every AC coefficient 0).
// Bit k set for each AC coefficient block[k] (k = 1 .. 63) that is not zero: the coders walk the set
// bits, the zero runs being the gaps between them.
std::uint64_t JPEG_AC_Nonzero(const std::int16_t* block) {
    std::uint64_t mask = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four coefficients a word: the top bit of each 16-bit lane is set where the lane is not zero,
        // then the four top bits (15, 31, 47, 63) are gathered by one product into bits 48 to 51.
        constexpr std::uint64_t low = 0x7FFF7FFF7FFF7FFFull;
        constexpr std::uint64_t gather = 0x0001000200040008ull; // 2^48 + 2^33 + 2^18 + 2^3
        for (int w = 0; w < 16; ++w) {
            std::uint64_t x;
            std::memcpy(&x, block + 4 * w, sizeof x);
            const std::uint64_t top = (((x & low) + low) | x) & ~low;
            mask |= (((top >> 15) * gather) >> 48 & 0xF) << (4 * w);
        }
        return mask & ~std::uint64_t{1};
    }
    for (int k = 1; k < 64; ++k) mask |= std::uint64_t{block[k] != 0} << k;
    return mask;
}

void JPEG_Code_Block(JPEG_Bit_Writer& bw, const std::int16_t* block, std::int32_t& previous_dc,
                     const JPEG_Huff_Table& dc, const JPEG_Huff_Table& ac) {
    if (block == nullptr) {
        JPEG_Put_Code(bw, dc, 0);
        JPEG_Put_Code(bw, ac, 0x00);
        return;
    }
    const std::int32_t v = block[0];
    const std::int32_t diff = v - previous_dc;
    previous_dc = v;
    if (diff == 0) {
        JPEG_Put_Code(bw, dc, 0);
    } else {
        const std::int32_t c = JPEG_Category(diff);
        JPEG_Put_Code(bw, dc, c);
        JPEG_Put_Extra(bw, diff, c);
    }
    int last = 0;
    for (std::uint64_t mask = JPEG_AC_Nonzero(block); mask != 0; mask &= mask - 1) {
        const int k = __builtin_ctzll(mask);
        int run = k - last - 1;
        while (run > 15) {
            JPEG_Put_Code(bw, ac, 0xF0);
            run -= 16;
        }
        const std::int32_t a = block[k];
        const std::int32_t c = JPEG_Category(a);
        JPEG_Put_Code(bw, ac, 16 * run + c);
        JPEG_Put_Extra(bw, a, c);
        last = k;
    }
    if (last < 63) JPEG_Put_Code(bw, ac, 0x00);
}

void JPEG_Out_Bytes(std::initializer_list<std::int32_t> bytes) {
    JPEG_Out_Room(static_cast<std::int64_t>(bytes.size()));
    for (std::int32_t b : bytes) JPEG_Encoder.Out[JPEG_Encoder.nOut++] = static_cast<std::uint8_t>(b);
}

void JPEG_Scan_Header(const std::vector<std::int32_t>& components, const std::vector<std::int32_t>& dc_tables,
                      const std::vector<std::int32_t>& ac_tables, const JPEG_Scan_Range& scan) {
    const std::int32_t n = scan.Last - scan.First + 1;
    const std::int32_t length = 6 + 2 * n;
    JPEG_Out_Bytes({0xFF, 0xDA, length >> 8, length & 0xFF, n});
    for (std::int32_t k = scan.First; k <= scan.Last; ++k)
        JPEG_Out_Bytes({JPEG_Encoder.Comp[components[k]].ID, dc_tables[k] * 16 + ac_tables[k]});
    JPEG_Out_Bytes({0x00, 0x3F, 0x00});
}

} // namespace

void JPEG_Out_Room(std::int64_t count) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    const std::int64_t need = std::int64_t{J.nOut} + count;
    if (need > static_cast<std::int64_t>(J.Out.size()))
        J.Out.resize(static_cast<std::size_t>(need + std::max<std::int64_t>(need / 2, 65536)));
}

void JPEG_Build_Huff_Table(std::vector<std::int64_t> freq, JPEG_Huff_Table& table) {
    freq.resize(257, 0);
    freq[256] = 1;
    std::int32_t codesize[257] = {};
    std::int32_t others[257];
    std::fill(std::begin(others), std::end(others), -1);
    for (;;) {
        // The smallest non-zero count, the higher symbol on ties; then the next smallest.
        std::int32_t c1 = -1, c2 = -1;
        std::int64_t v = 0;
        for (std::int32_t i = 0; i <= 256; ++i)
            if (freq[i] != 0 && (c1 < 0 || freq[i] <= v)) {
                v = freq[i];
                c1 = i;
            }
        v = 0;
        for (std::int32_t i = 0; i <= 256; ++i)
            if (freq[i] != 0 && i != c1 && (c2 < 0 || freq[i] <= v)) {
                v = freq[i];
                c2 = i;
            }
        if (c1 < 0 || c2 < 0) break;
        freq[c1] += freq[c2];
        freq[c2] = 0;
        ++codesize[c1];
        while (others[c1] >= 0) {
            c1 = others[c1];
            ++codesize[c1];
        }
        others[c1] = c2;
        ++codesize[c2];
        while (others[c2] >= 0) {
            c2 = others[c2];
            ++codesize[c2];
        }
    }
    std::int32_t bits[258] = {};
    std::int32_t longest = 0;
    for (std::int32_t i = 0; i <= 256; ++i)
        if (codesize[i] != 0) {
            ++bits[codesize[i]];
            longest = std::max(longest, codesize[i]);
        }
    for (std::int32_t i = longest; i > 16; --i)
        while (bits[i] > 0) {
            std::int32_t j = i - 2;
            while (bits[j] == 0) --j;
            bits[i] -= 2;
            ++bits[i - 1];
            bits[j + 1] += 2;
            --bits[j];
        }
    if (longest > 16)
        --bits[16];
    else if (longest > 0)
        --bits[longest];

    table = JPEG_Huff_Table{};
    for (int i = 0; i < 16; ++i) table.Bits[i] = static_cast<std::uint8_t>(bits[i + 1]);
    int k = 0;
    for (std::int32_t len = 1; len <= longest; ++len)
        for (std::int32_t s = 0; s < 256; ++s)
            if (codesize[s] == len && k < 256) table.Huffval[k++] = static_cast<std::uint8_t>(s);

    table.Code.fill(-1);
    std::int32_t code = 0;
    k = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int n = 0; n < table.Bits[len - 1] && k < 256; ++n, ++k) {
            const int s = table.Huffval[k];
            table.Code_Mask[s] = 1 << (len - 1);
            table.Code_Len[s] = static_cast<std::uint8_t>(len - 1);
            table.Code[s] = code++;
        }
        code *= 2;
    }
}

std::int32_t JPEG_Optimize_Huffman(const std::vector<std::int32_t>& components,
                                   const std::vector<std::int32_t>& dc_tables,
                                   const std::vector<std::int32_t>& ac_tables, const std::int32_t& first,
                                   const std::int32_t& last) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    std::vector<std::vector<std::int64_t>> dc_counts(4, std::vector<std::int64_t>(257, 0));
    std::vector<std::vector<std::int64_t>> ac_counts(4, std::vector<std::int64_t>(257, 0));
    bool dc_used[4] = {}, ac_used[4] = {};
    std::vector<std::int32_t> previous(components.size(), 0);

    for (const JPEG_Scan_Range& scan : JPEG_Group_Scans(components, first, last)) {
        for (std::int32_t k = scan.First; k <= scan.Last; ++k) {
            previous[k] = 0;
            dc_used[dc_tables[k]] = true;
            ac_used[ac_tables[k]] = true;
        }
        JPEG_Visit_Scan(components, scan, [&](std::int32_t k, const std::int16_t* block) {
            std::vector<std::int64_t>& dc = dc_counts[dc_tables[k]];
            std::vector<std::int64_t>& ac = ac_counts[ac_tables[k]];
            if (block == nullptr) {
                ++dc[0];
                ++ac[0x00];
                return;
            }
            ++dc[JPEG_Category(block[0] - previous[k])];
            previous[k] = block[0];
            int last = 0;
            for (std::uint64_t mask = JPEG_AC_Nonzero(block); mask != 0; mask &= mask - 1) {
                const int i = __builtin_ctzll(mask);
                int run = i - last - 1;
                while (run > 15) {
                    ++ac[0xF0];
                    run -= 16;
                }
                ++ac[16 * run + JPEG_Category(block[i])];
                last = i;
            }
            if (last < 63) ++ac[0x00];
        });
    }

    std::int64_t estimate = 0;
    auto build = [&](const std::vector<std::int64_t>& counts, JPEG_Huff_Table& table) {
        JPEG_Build_Huff_Table(counts, table);
        std::int64_t bits = 0;
        for (int s = 0; s < 256; ++s)
            if (counts[s] != 0) bits += counts[s] * (table.Code_Len[s] + J.Category[s]);
        estimate += (bits + 7) / 8;
    };
    for (int t = 0; t < 4; ++t)
        if (dc_used[t]) build(dc_counts[t], J.DC_Huff[t]);
    for (int t = 0; t < 4; ++t)
        if (ac_used[t]) build(ac_counts[t], J.AC_Huff[t]);
    return static_cast<std::int32_t>(std::min<std::int64_t>(estimate, 0x7FFFFFFF));
}

void JPEG_Write_DHT(std::int32_t start, std::int32_t t, std::int32_t is_ac) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    const JPEG_Huff_Table& table = is_ac != 0 ? J.AC_Huff[t] : J.DC_Huff[t];
    JPEG_Out_Room(std::int64_t{start} + 4 + 1 + 16 + 256 - J.nOut);
    if (J.nOut < start + 4) {
        J.nOut = start;
        JPEG_Out_Bytes({0xFF, 0xC4, 0, 0});
    }
    JPEG_Out_Bytes({is_ac != 0 ? 0x10 + t : t});
    int sum = 0;
    for (int i = 0; i < 16; ++i) {
        J.Out[J.nOut++] = table.Bits[i];
        sum += table.Bits[i];
    }
    const int n = std::min(sum - 1, 255) + 1;
    for (int i = 0; i < n; ++i) J.Out[J.nOut++] = table.Huffval[i];
    const std::int32_t length = J.nOut - start - 2;
    J.Out[start + 2] = static_cast<std::uint8_t>(length >> 8);
    J.Out[start + 3] = static_cast<std::uint8_t>(length & 0xFF);
}

void JPEG_Write_Scans(const std::vector<std::int32_t>& components, const std::vector<std::int32_t>& dc_tables,
                      const std::vector<std::int32_t>& ac_tables, const std::int32_t& first,
                      const std::int32_t& last) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    std::vector<std::int32_t> previous(components.size(), 0);
    for (const JPEG_Scan_Range& scan : JPEG_Group_Scans(components, first, last)) {
        JPEG_Scan_Header(components, dc_tables, ac_tables, scan);
        for (std::int32_t k = scan.First; k <= scan.Last; ++k) previous[k] = 0;
        JPEG_Bit_Writer bw;
        JPEG_Visit_Scan(components, scan, [&](std::int32_t k, const std::int16_t* block) {
            JPEG_Code_Block(bw, block, previous[k], J.DC_Huff[dc_tables[k]], J.AC_Huff[ac_tables[k]]);
        });
        bw.Flush();
    }
}
