// The two passes that read an STL file into the STL module record. Each takes the file as a stream
// (read in pieces, from its start; the forms taking bytes wrap them in one) and the row counter (0 at
// the start): lines of a text file, items of a binary file (header,
// each triangle count, five per facet). A pass that finds the file malformed negates the counter at
// the row concerned and stops. No count written in the file is trusted: a binary file's counts must
// match its size, a text file is counted by its keywords.
#pragma once

#include "files/stl_stream.h"
#include "mesh/stl_record.h"

#include <cstdint>
#include <string_view>

// Largest number of triangles the reader takes from one file, and of solids (models) in one file.
constexpr std::int64_t STL_MAX_FACETS = 100000000;
constexpr std::int64_t STL_MAX_SOLIDS = 100000;

// How the passes store the corners of the facets: Own, three vertices of its own per facet; Merged,
// corners with equal coordinates (0 and -0 alike) one vertex, the vertices in the order first met,
// each with the coordinates of its first corner. Merged is the compaction's first step done while
// reading, and gives the compaction the same result.
enum class STL_Corners { Own, Merged };

// 1 when the bytes of a whole file are to be read as text STL, 0 for binary. A file whose size fits
// its binary triangle counts exactly (80-byte header, then blocks of a 4-byte count and 50-byte
// facets) is binary. Otherwise a file shorter than 128 bytes is text; among the first 128 bytes a
// zero byte (never in a text file: a binary file cut short) makes it binary, and so does a byte
// above 127 unless the file begins with "solid" (a text file with a name in accented letters),
// after the byte-order mark of UTF-8 if it has one. The stream is left at its start.
std::uint8_t STL_Detect_Mode(STL_Stream& file);
std::uint8_t STL_Detect_Mode(std::string_view bytes);

// Counting pass. Finds the solids (text: ended by "endsolid"; binary: one per block) and their facet
// counts, asks whether several solids are to be joined into one model (Cancel leaves STL.nModel 0),
// then sizes STL.Model and every model's lists for its triangles with three corners each (merged
// corners: the vertex lists are left to the reading pass). A text
// file is counted by its keywords, each facet checked for its three vertices and its end; a line
// holding a zero byte is not text. A binary file's counts must be met exactly by its size. The
// byte-order mark of UTF-8 before the first line of a text file is passed over.
void STL_Count_Ascii(STL_Stream& file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);
void STL_Count_Binary(STL_Stream& file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);
void STL_Count_Ascii(std::string_view file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);
void STL_Count_Binary(std::string_view file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);

// Reading pass over the models the counting pass sized (with the same corners): every facet becomes
// a triangle with its corners stored as `corners` says and a normal recomputed from the corners (the
// file's normal is not used). Every model ends with STL_Touch.
void STL_Read_Ascii(STL_Stream& file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);
void STL_Read_Binary(STL_Stream& file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);
void STL_Read_Ascii(std::string_view file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);
void STL_Read_Binary(std::string_view file, std::int32_t& row, STL_Corners corners = STL_Corners::Own);

// Range of the model and its merge tolerance (Tol): the shortest triangle side that is at least the
// touching tolerance of the model's size, but no more than 100 times that tolerance. Nothing for a
// model without triangles.
void STL_Touch(STL_Model& model);
