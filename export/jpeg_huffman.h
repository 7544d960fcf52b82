// Huffman tables made for each picture and the entropy coding of its scans. A first pass counts the
// symbols the coding pass will emit from the stored coefficients, keeping them in the record's
// Symbols, and builds code lengths limited to 16 bits and the canonical codes; the second pass codes
// the kept symbols (or, for a plan not counted, the blocks) through the bit writer into the
// encoder's Out buffer (export/jpeg_encoder.h), stuffing a 0 after every coded 0xFF byte. There are
// no restart intervals.
//
// A scan plan lists components (indices into Comp) with their DC and AC table numbers; list
// positions first ... last are grouped into scans of at most three components whose H x V add up
// to at most 10.
#pragma once

#include "export/jpeg_encoder.h"

#include <cstdint>
#include <vector>

// Builds Bits, Huffval and the per-symbol codes of `table` from the counts of symbols 0 ... 255
// (`counts` has 257 entries; the last, the reserved symbol, is overwritten).
void JPEG_Build_Huff_Table(std::vector<std::int64_t> counts, JPEG_Huff_Table& table);

// Counts the symbols of every scan of the plan and keeps them for JPEG_Write_Scans, fills the DC and
// AC tables the plan uses and returns the size of the coded data in bytes, the stuffed zeros and
// fill bits left out.
std::int32_t JPEG_Optimize_Huffman(const std::vector<std::int32_t>& components,
                                   const std::vector<std::int32_t>& dc_tables,
                                   const std::vector<std::int32_t>& ac_tables, const std::int32_t& first,
                                   const std::int32_t& last);

// Appends DC table t (AC table t when is_ac is non-zero) to the DHT segment that begins at `start`
// in Out, opening the segment when nOut < start + 4.
void JPEG_Write_DHT(std::int32_t start, std::int32_t t, std::int32_t is_ac);

// Groups the listed components into scans and codes each: header and entropy-coded data, ending on a
// byte boundary. Releases the kept symbols.
void JPEG_Write_Scans(const std::vector<std::int32_t>& components, const std::vector<std::int32_t>& dc_tables,
                      const std::vector<std::int32_t>& ac_tables, const std::int32_t& first,
                      const std::int32_t& last);

// For tests only: off, the coding pass codes every block from its coefficients, as it does when no
// counting pass was made for its plan; on (as the program runs), it codes the symbols the counting
// pass kept. Returns the setting before.
bool JPEG_Code_From_Symbols(bool on);

// The longest file the encoder makes: nOut counts it in 32 bits.
constexpr std::int64_t JPEG_MOST_OUT = 0x7FFFFFFF;

// Makes room in Out for `count` more bytes at nOut (it grows by half as much again, at least 64 KiB,
// never past JPEG_MOST_OUT). Throws std::bad_alloc, as when memory runs out, where the file would
// pass JPEG_MOST_OUT bytes.
void JPEG_Out_Room(std::int64_t count);
