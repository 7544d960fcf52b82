// Helpers on fixed-length texts: blank-padded character buffers of known length, many of them
// ended by a zero character. Positions count from 1. Texts are passed as spans so that the length
// of the buffer is always known; a Fixed_Text<L> passes its buffer as `t.C`.
#pragma once

#include "base/typed_array.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every character of the text becomes the character whose code is the low byte of code.
void Str_Fill_Char(std::span<char> text, int code);

// dst = src with every character of code `from` replaced by the character of code `to` (low bytes).
// src and dst have the same length and may be the same buffer.
void Str_Replace_Char(std::span<const char> src, int from, int to, std::span<char> dst);

// out = text (up to its terminating zero) with every occurrence of find (up to its zero) replaced by
// repl (up to its zero), then a zero and blanks. out keeps at most 260 characters before the zero
// (fewer when its buffer is shorter); a longer result is cut, never inside a UTF-8 character.
// An empty find copies the text unchanged.
void Str_Replace(std::span<const char> text, std::span<const char> find, std::span<const char> repl,
                 std::span<char> out);

// A number text as legends and graphs draw it: every "-" followed by a blank (Str_Replace into a
// 261-character text), so that a minus stands apart from the digits in the bitmap font.
std::string Str_Spaced_Minus(std::string_view text);

// Trims a number written as text in place, writing only blanks (and a "0" where a bare point is
// left): trailing zeros of the fraction go, then a point left last. A text with an exponent after
// the point is left as it is. len = the length of the result without trailing blanks.
void Str_Trim_Zeros(std::span<char> text, int& len);

// A number as a dialog, a tree label or a message shows it: fixed point with `decimals` decimals
// (locale-independent), trailing zeros and a bare point dropped, no leading blanks; a value that
// rounds to zero is "0" whatever its sign. Infinities and NaN come out as "inf", "-inf" and "nan".
// Every trimmed number text of the program is written here.
std::string Trimmed_Fixed_Text(double value, int decimals);

// The next token of the text from position first: separators (tab, vertical tab, blank, "," and
// ";") are skipped, a zero character ends the text. On return the token is text(first ... last);
// it ends before a zero, line feed, carriage return or separator. With no token left,
// first = last = length + 1.
void Str_Next_Token(std::span<const char> text, int& first, int& last);

// The first value of the text read in free format (leading blanks skipped, the value ends at a blank,
// a comma or a slash; a zero character ends the text). Nothing when the text is blank or the value
// is not a number that fits: an integer is an optional sign and digits; a real may carry a point
// and an exponent introduced by E or D or by its sign alone ("1.5-3" is 0.0015).
std::optional<int> Str_Read_Int(std::span<const char> text);
std::optional<double> Str_Read_Real(std::span<const char> text);

// The same, with 0 for a blank text and for one that does not read as a number.
int Str_To_Int(std::span<const char> text);
double Str_To_Real(std::span<const char> text);

// Natural-order comparison of two zero-terminated texts: digit runs compare by value, other
// characters ignoring case (punctuation before digits before letters). result: 1 a is less,
// 2 equal, 3 greater. Equal runs with different spellings order by total length: abc < abcd,
// a2 < a10, x7 < x007.
void Str_Compare_Natural(std::span<const char> a, std::span<const char> b, int& result);

// Sorts texts lo ... hi (indices of the arrays) in natural order, ascending for direction 1 and
// descending otherwise, moving ids(k) with texts(k). Indices outside either array are not touched.
template <std::size_t L>
void Sort_Texts_Natural(Array_I4& ids, Array_Chr<L>& texts, int direction, int lo, int hi) {
    lo = std::max({lo, texts.Lower(), ids.Lower()});
    hi = std::min({hi, texts.Upper(), ids.Upper()});
    const int less = direction == 1 ? 1 : 3;
    const int greater = direction == 1 ? 3 : 1;
    auto compare = [](const Fixed_Text<L>& a, const Fixed_Text<L>& b) {
        int result = 2;
        Str_Compare_Natural(a.C, b.C, result);
        return result;
    };
    // The smaller part is sorted by recursion and the larger one in this loop, so the depth of the
    // recursion stays logarithmic whatever the order of the input.
    while (lo < hi) {
        const Fixed_Text<L> pivot = texts(lo + (hi - lo) / 2);
        int i = lo, j = hi;
        while (j >= i) {
            while (i < hi && compare(texts(i), pivot) == less) ++i;
            while (j > lo && compare(texts(j), pivot) == greater) --j;
            if (j < i) break;
            if (compare(texts(i), texts(j)) != 2) {
                std::swap(texts(i), texts(j));
                std::swap(ids(i), ids(j));
            }
            ++i;
            --j;
        }
        if (j - lo < hi - i) {
            if (lo < j) Sort_Texts_Natural(ids, texts, direction, lo, j);
            lo = i;
        } else {
            if (i < hi) Sort_Texts_Natural(ids, texts, direction, i, hi);
            hi = j;
        }
    }
}
