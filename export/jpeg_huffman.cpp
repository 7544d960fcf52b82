#include "export/jpeg_huffman.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        const std::int64_t cw = JPEG_Component_Samples(c).Across;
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

// Bits gathered in a 64-bit word, the oldest highest, and stored eight bytes at a time straight into
// Out: big-endian at once when none of the eight is 0xFF, else byte by byte with a 0x00 after each
// 0xFF. Room in Out is made once a block (Room), for the most bits a block can have.
class JPEG_Bit_Writer {
public:
    JPEG_Bit_Writer() {
        JPEG_Encoder.Bit_Buffer = 0;
        JPEG_Encoder.Bit_Mask = 128;
        Take_Out();
    }
    // Room for one block: at most 65 codes with their extra bits of 32 bits each, every byte stuffed,
    // and the word that waits.
    void Room() {
        if (end_ - at_ < BLOCK_ROOM) {
            JPEG_Encoder.nOut = static_cast<std::int32_t>(at_ - JPEG_Encoder.Out.data());
            JPEG_Out_Room(BLOCK_ROOM);
            Take_Out();
        }
    }
    // `bits` (below 2^length), top bit first; length at most 32. The word may keep stale bits above
    // its valid ones: every word stored is filled to its 64 bits by shifts that push those out.
    void Put(std::uint64_t bits, int length) {
        free_ -= length;
        if (free_ >= 0) {
            acc_ = (acc_ << length) | bits;
            return;
        }
        const int over = -free_;
        Store((acc_ << (length - over)) | (bits >> over));
        acc_ = bits;
        free_ += 64;
    }
    // Fills the last byte with 1-bits and stores the bytes that wait; Out's length is then nOut.
    void Flush() {
        const int pad = (free_ & 7);
        Put((1u << pad) - 1u, pad);
        for (int shift = 56 - free_; shift >= 0; shift -= 8)
            Store_Byte(static_cast<std::uint8_t>(acc_ >> shift));
        acc_ = 0;
        free_ = 64;
        JPEG_Encoder.nOut = static_cast<std::int32_t>(at_ - JPEG_Encoder.Out.data());
        JPEG_Encoder.Bit_Buffer = 0;
        JPEG_Encoder.Bit_Mask = 128;
    }

private:
    static constexpr std::ptrdiff_t BLOCK_ROOM = 1024;
    void Take_Out() {
        at_ = JPEG_Encoder.Out.data() + JPEG_Encoder.nOut;
        end_ = JPEG_Encoder.Out.data() + JPEG_Encoder.Out.size();
    }
    void Store_Byte(std::uint8_t byte) {
        *at_++ = byte;
        if (byte == 0xFF) *at_++ = 0;
    }
    void Store(std::uint64_t word) {
        constexpr std::uint64_t ones = 0x0101010101010101ull, tops = 0x8080808080808080ull;
        if ((~(word + ones) & word & tops) == 0) { // no byte is 0xFF
            const std::uint64_t big =
                std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
            std::memcpy(at_, &big, sizeof big);
            at_ += sizeof big;
            return;
        }
        for (int shift = 56; shift >= 0; shift -= 8) Store_Byte(static_cast<std::uint8_t>(word >> shift));
    }
    std::uint64_t acc_ = 0;
    int free_ = 64; // bits of acc_ not yet holding code
    std::uint8_t* at_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

// A table's codes as the coder takes them: per symbol the code and its length, 0 where the symbol
// has none (its code is then left out, its extra bits are not).
struct JPEG_Coder_Codes {
    std::uint32_t Code[256];
    std::uint8_t Length[256];
};

JPEG_Coder_Codes JPEG_Coder_Codes_Of(const JPEG_Huff_Table& t) {
    JPEG_Coder_Codes c;
    for (int s = 0; s < 256; ++s) {
        const bool coded = t.Code_Mask[s] != 0;
        c.Code[s] = coded ? static_cast<std::uint32_t>(t.Code[s]) : 0u;
        c.Length[s] = static_cast<std::uint8_t>(coded ? t.Code_Len[s] + 1 : 0);
    }
    return c;
}

// A code followed by the extra bits of a value of category c: the value itself when positive, and
// value - 1 in c bits, that is 2^c + value - 1, when negative, which is the code plus one at 2^c
// and value - 1 added: no mask of c bits is needed.
inline std::uint64_t JPEG_Code_And_Extra(std::uint32_t code, std::int32_t v, std::int32_t c) {
    const std::int64_t sign = v >> 31;
    return static_cast<std::uint64_t>(((std::int64_t{code} - sign) << c) + v + sign);
}

// The most words one block gives (its DC symbol, 63 AC symbols, an end of block) and the words of
// a block of memory of symbols (2 MiB).
constexpr std::int64_t JPEG_BLOCK_WORDS = 65;
constexpr std::int64_t JPEG_SYMBOL_BLOCK = std::int64_t{1} << 19;

// The word of a symbol of table slot `slot` (already in bits 29-31) with the c extra bits of v
// (JPEG_Symbols).
inline std::uint32_t JPEG_Symbol_Word(std::uint32_t slot, std::int32_t symbol, std::int32_t v,
                                      std::int32_t c) {
    const std::uint32_t extra = static_cast<std::uint32_t>(v + (v >> 31)) & (0xFFFFu >> (16 - c));
    return slot | static_cast<std::uint32_t>(symbol) << 21 | static_cast<std::uint32_t>(c) << 16 | extra;
}

// What the symbols of a counting pass are kept for: the plan's lists and range.
std::vector<std::int32_t> JPEG_Plan_Key(const std::vector<std::int32_t>& components,
                                        const std::vector<std::int32_t>& dc_tables,
                                        const std::vector<std::int32_t>& ac_tables, std::int32_t first,
                                        std::int32_t last) {
    std::vector<std::int32_t> key{first, last};
    for (const std::vector<std::int32_t>* list : {&components, &dc_tables, &ac_tables}) {
        key.push_back(static_cast<std::int32_t>(list->size()));
        key.insert(key.end(), list->begin(), list->end());
    }
    return key;
}

bool jpeg_code_from_symbols = true;

// Bit k set for each AC coefficient block[k] (k = 1 .. 63) that is not zero: the coders walk the set
// bits, the zero runs being the gaps between them.
std::uint64_t JPEG_AC_Nonzero(const std::int16_t* block) {
#if defined(__SSE2__)
    // Sixteen coefficients at a time: the lanes equal to zero, packed to bytes, their top bits.
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i + 8));
        const __m128i zeros = _mm_packs_epi16(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
        mask |= std::uint64_t{~static_cast<std::uint32_t>(_mm_movemask_epi8(zeros)) & 0xFFFFu} << (16 * i);
    }
    return mask & ~std::uint64_t{1};
#else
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
#endif
}

// Codes one block (or a dummy block: DC difference 0, every AC coefficient 0): each symbol's code
// and its extra bits in one put.
void JPEG_Code_Block(JPEG_Bit_Writer& writer, const std::int16_t* block, std::int32_t& previous_dc,
                     const JPEG_Coder_Codes& dc, const JPEG_Coder_Codes& ac) {
    // A copy of the writer that no stored byte can alias, so that its word and count stay in
    // registers.
    JPEG_Bit_Writer bw = writer;
    bw.Room();
    if (block == nullptr) {
        bw.Put(dc.Code[0], dc.Length[0]);
        bw.Put(ac.Code[0x00], ac.Length[0x00]);
        writer = bw;
        return;
    }
    const std::int32_t v = block[0];
    const std::int32_t diff = v - previous_dc;
    previous_dc = v;
    const std::int32_t d = JPEG_Significant_Bits(diff);
    bw.Put(JPEG_Code_And_Extra(dc.Code[d], diff, d), dc.Length[d] + d);
    int last = 0;
    for (std::uint64_t mask = JPEG_AC_Nonzero(block); mask != 0; mask &= mask - 1) {
        const int k = __builtin_ctzll(mask);
        int run = k - last - 1;
        while (run > 15) {
            bw.Put(ac.Code[0xF0], ac.Length[0xF0]);
            run -= 16;
        }
        const std::int32_t a = block[k];
        const std::int32_t c = JPEG_Significant_Bits<true>(a);
        const std::int32_t s = 16 * run + c;
        bw.Put(JPEG_Code_And_Extra(ac.Code[s], a, c), ac.Length[s] + c);
        last = k;
    }
    if (last < 63) bw.Put(ac.Code[0x00], ac.Length[0x00]);
    writer = bw;
}

// Codes n words of JPEG_Symbols through the flat tables of the scan's slots (slot * 256 + symbol).
void JPEG_Code_Words(JPEG_Bit_Writer& writer, const std::uint32_t* word, std::int64_t n,
                     const std::uint32_t* code, const std::uint8_t* length) {
    JPEG_Bit_Writer bw = writer; // in registers, as in JPEG_Code_Block
    while (n > 0) {
        bw.Room(); // a block's room holds 64 words
        const std::int64_t batch = std::min<std::int64_t>(n, 64);
        for (std::int64_t j = 0; j < batch; ++j) {
            const std::uint32_t w = word[j];
            const std::uint32_t at = w >> 21;
            const std::int32_t c = static_cast<std::int32_t>(w >> 16 & 31);
            bw.Put(std::uint64_t{code[at]} << c | (w & 0xFFFF), length[at] + c);
        }
        word += batch;
        n -= batch;
    }
    writer = bw;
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
    if (need > JPEG_MOST_OUT) throw std::bad_alloc();
    if (need > static_cast<std::int64_t>(J.Out.size()))
        J.Out.resize(static_cast<std::size_t>(
            std::min(JPEG_MOST_OUT, need + std::max<std::int64_t>(need / 2, 65536))));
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

    // The symbols as they are counted, for the coding pass: blocks of memory of at most 2 MiB, each
    // no larger than the blocks still to come could fill. The first is made for eight words a block
    // (most pictures need fewer), so that a small picture does not take a whole huge page.
    JPEG_Symbols symbols;
    symbols.Plan = JPEG_Plan_Key(components, dc_tables, ac_tables, first, last);
    std::int64_t blocks_left = 0;
    for (std::int32_t k = first; k <= last; ++k)
        blocks_left += static_cast<std::int64_t>(J.Comp[components[k]].Coef.size() / 64);
    std::uint32_t *out = nullptr, *out_end = nullptr;
    auto room = [&] {
        if (out_end - out >= JPEG_BLOCK_WORDS) return;
        if (!symbols.Blocks.empty())
            symbols.Used.back() = static_cast<std::size_t>(out - symbols.Blocks.back().data());
        const std::int64_t per_block = symbols.Blocks.empty() ? 8 : JPEG_BLOCK_WORDS;
        const std::int64_t words =
            std::min<std::int64_t>(JPEG_SYMBOL_BLOCK, per_block * blocks_left + 2 * JPEG_BLOCK_WORDS);
        symbols.Blocks.emplace_back(static_cast<std::size_t>(words));
        symbols.Used.push_back(0);
        out = symbols.Blocks.back().data();
        out_end = out + words;
    };

    for (const JPEG_Scan_Range& scan : JPEG_Group_Scans(components, first, last)) {
        for (std::int32_t k = scan.First; k <= scan.Last; ++k) {
            previous[k] = 0;
            dc_used[dc_tables[k]] = true;
            ac_used[ac_tables[k]] = true;
        }
        std::int64_t words = 0;
        JPEG_Visit_Scan(components, scan, [&](std::int32_t k, const std::int16_t* block) {
            room();
            std::int64_t* dc = dc_counts[dc_tables[k]].data();
            std::int64_t* ac = ac_counts[ac_tables[k]].data();
            const std::uint32_t dc_slot = static_cast<std::uint32_t>(2 * (k - scan.First)) << 29;
            const std::uint32_t ac_slot = dc_slot + (1u << 29);
            std::uint32_t* o = out;
            if (block == nullptr) {
                ++dc[0];
                ++ac[0x00];
                *o++ = dc_slot;
                *o++ = ac_slot;
            } else {
                --blocks_left;
                const std::int32_t diff = block[0] - previous[k];
                previous[k] = block[0];
                const std::int32_t d = JPEG_Significant_Bits(diff);
                ++dc[d];
                *o++ = JPEG_Symbol_Word(dc_slot, d, diff, d);
                int last = 0;
                for (std::uint64_t mask = JPEG_AC_Nonzero(block); mask != 0; mask &= mask - 1) {
                    const int i = __builtin_ctzll(mask);
                    int run = i - last - 1;
                    while (run > 15) {
                        ++ac[0xF0];
                        *o++ = ac_slot | 0xF0u << 21;
                        run -= 16;
                    }
                    const std::int32_t a = block[i];
                    const std::int32_t c = JPEG_Significant_Bits<true>(a);
                    ++ac[16 * run + c];
                    *o++ = JPEG_Symbol_Word(ac_slot, 16 * run + c, a, c);
                    last = i;
                }
                if (last < 63) {
                    ++ac[0x00];
                    *o++ = ac_slot;
                }
            }
            words += o - out;
            out = o;
        });
        symbols.Per_Scan.push_back(words);
    }
    if (!symbols.Blocks.empty())
        symbols.Used.back() = static_cast<std::size_t>(out - symbols.Blocks.back().data());
    J.Symbols = std::move(symbols);

    std::int64_t estimate = 0;
    auto build = [&](const std::vector<std::int64_t>& counts, JPEG_Huff_Table& table, bool is_ac) {
        JPEG_Build_Huff_Table(counts, table);
        // Each symbol's code and its extra bits: the DC symbol is the category, an AC symbol's low
        // four bits are.
        std::int64_t bits = 0;
        for (int s = 0; s < 256; ++s)
            if (counts[s] != 0) bits += counts[s] * (table.Code_Len[s] + 1 + (is_ac ? s & 15 : s));
        estimate += (bits + 7) / 8;
    };
    for (int t = 0; t < 4; ++t)
        if (dc_used[t]) build(dc_counts[t], J.DC_Huff[t], false);
    for (int t = 0; t < 4; ++t)
        if (ac_used[t]) build(ac_counts[t], J.AC_Huff[t], true);
    return static_cast<std::int32_t>(std::min(estimate, JPEG_MOST_OUT));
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
    std::vector<JPEG_Coder_Codes> dc_codes, ac_codes;
    for (const JPEG_Huff_Table& t : J.DC_Huff) dc_codes.push_back(JPEG_Coder_Codes_Of(t));
    for (const JPEG_Huff_Table& t : J.AC_Huff) ac_codes.push_back(JPEG_Coder_Codes_Of(t));
    const std::vector<JPEG_Scan_Range> scans = JPEG_Group_Scans(components, first, last);
    // The symbols the counting pass kept for this plan, else every block from its coefficients.
    JPEG_Symbols symbols = std::move(J.Symbols);
    J.Symbols = JPEG_Symbols{};
    const bool counted = jpeg_code_from_symbols && symbols.Per_Scan.size() == scans.size() &&
                         symbols.Plan == JPEG_Plan_Key(components, dc_tables, ac_tables, first, last);
    std::size_t block = 0, at = 0; // the next word of the symbols
    for (std::size_t n = 0; n < scans.size(); ++n) {
        const JPEG_Scan_Range& scan = scans[n];
        JPEG_Scan_Header(components, dc_tables, ac_tables, scan);
        for (std::int32_t k = scan.First; k <= scan.Last; ++k) previous[k] = 0;
        JPEG_Bit_Writer bw;
        if (counted) {
            std::vector<std::uint32_t> code(8 * 256, 0);
            std::vector<std::uint8_t> length(8 * 256, 0);
            for (std::int32_t k = scan.First; k <= scan.Last; ++k) {
                const std::size_t slot = 2 * static_cast<std::size_t>(k - scan.First);
                for (const auto& [table, offset] : {std::pair{&dc_codes[dc_tables[k]], slot},
                                                    std::pair{&ac_codes[ac_tables[k]], slot + 1}}) {
                    std::copy(table->Code, table->Code + 256, code.begin() + 256 * offset);
                    std::copy(table->Length, table->Length + 256, length.begin() + 256 * offset);
                }
            }
            for (std::int64_t left = symbols.Per_Scan[n]; left > 0;) {
                const std::int64_t here =
                    std::min<std::int64_t>(left, static_cast<std::int64_t>(symbols.Used[block] - at));
                JPEG_Code_Words(bw, symbols.Blocks[block].data() + at, here, code.data(), length.data());
                left -= here;
                at += static_cast<std::size_t>(here);
                if (at == symbols.Used[block]) ++block, at = 0;
            }
        } else {
            JPEG_Visit_Scan(components, scan, [&](std::int32_t k, const std::int16_t* block) {
                JPEG_Code_Block(bw, block, previous[k], dc_codes[dc_tables[k]], ac_codes[ac_tables[k]]);
            });
        }
        bw.Flush();
    }
}

bool JPEG_Code_From_Symbols(bool on) {
    const bool was = jpeg_code_from_symbols;
    jpeg_code_from_symbols = on;
    return was;
}
