// The STL import's own texts in the five user-interface languages: what the import says of a file
// that gives no model, and the words with which a refused file's box names the item, the field and
// what was expected there. One row per text; a language without a version of its own shows the
// English text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

enum STL_Text_Id : int {
    STL_TEXT_NO_MODEL, // the first line of the notice
    STL_TEXT_NO_FACET, // why: no facet, or none whose corners stay apart
    // The line a refusal adds: %1 the item, %2 the field, %3 what was expected, %4 what was found
    // (FOUND quotes it as text of the file, FOUND_PLAIN names it in words).
    STL_TEXT_FIELD,
    STL_TEXT_FIELD_FOUND,
    STL_TEXT_FIELD_FOUND_PLAIN,
    // Items (%1 the number, from 1 in the file).
    STL_TEXT_FACET,
    STL_TEXT_SOLID,
    STL_TEXT_BLOCK,
    STL_TEXT_LINE,
    STL_TEXT_FILE,
    // Fields.
    STL_TEXT_KEYWORD,
    STL_TEXT_VERTEX_LINES,
    STL_TEXT_COORDINATE, // %1 the corner (1 to 3), %2 the axis letter
    STL_TEXT_NORMAL,     // %1 the axis letter
    STL_TEXT_TRIANGLE_COUNT,
    STL_TEXT_CHARACTERS,
    STL_TEXT_FACETS,
    STL_TEXT_SOLIDS,
    STL_TEXT_RECORD,
    // What was expected, and what was found.
    STL_TEXT_KEYWORD_BEFORE, // %1 the keyword expected before the keyword %2 found
    STL_TEXT_THREE_VERTICES,
    STL_TEXT_SINGLE_NUMBER,
    STL_TEXT_FINITE_NUMBER,
    STL_TEXT_AT_MOST,       // %1 the largest value
    STL_TEXT_AT_MOST_FOUND, // %1 the facets that follow a triangle count
    STL_TEXT_BYTES,         // %1 a count of bytes
    STL_TEXT_TEXT,
    STL_TEXT_END_OF_FILE,
    STL_TEXT_ZERO_BYTE,
    STL_TEXT_FOURTH_VERTEX,
    STL_TEXT_COUNT
};

// The text in the current language, "%1", "%2", ... replaced by the arguments.
std::string STL_Text(STL_Text_Id id, std::initializer_list<std::string_view> arguments = {});

// The line that a refusal adds for one field, in the current language: "<item>, <field>: expected
// <expected>", then ", found "<found>"" (found as text of the file, quoted, control characters shown as
// "?", at most 40 characters) or ", found <found>" (found_text false: what was found, in words).
std::string STL_Field_Text(std::string_view item, std::string_view field, std::string_view expected,
                           std::string_view found = {}, bool found_text = true);

// The line of a refusal for one value of facet `facet` (from 1 in the file): corner 1 to 3, or the
// facet's normal for corner 0; axis 0 to 2 (x, y, z); `expected` the text of what was expected,
// `found` the value's text as the file holds it (none when empty).
std::string STL_Value_Text(std::int64_t facet, int corner, int axis, STL_Text_Id expected,
                           std::string_view found);

// What the last reading pass or writer that refused its file found wrong at the row it gave, in the
// current language (STL_Field_Text); empty when it had nothing to add to the row. Every pass and
// writer empties it at its start and sets it where it refuses.
const std::string& STL_Refusal_Detail();
void STL_Set_Refusal_Detail(std::string detail);
