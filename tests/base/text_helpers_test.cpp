/*
 * Checks the base text helpers on fixed-length buffers, where a text may be followed by blanks, by
 * a zero character, or by both. Each test fills such a buffer, calls a helper that writes through
 * its arguments or returns a value, and compares the result, often including the padding.
 * Positions in a text are counted from 1, and a comparison answers 1, 2 or 3 for before, equal or
 * after. The sorting tests rely on that same order, first on a short list checked in full, then on
 * a long one checked by its properties.
 */
#include "base/text_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// A text buffer of the given length holding s, blank-padded.
std::string Padded(const std::string& s, std::size_t length) {
    std::string t = s;
    // A text longer than length would be cut here. A zero character inside s is kept, which lets
    // the tests place text behind the terminator.
    t.resize(length, ' ');
    return t;
}

// Returns the comparison as a value: 1 when a sorts before b, 2 when they rank equal, 3 when a
// sorts after b.
int Text_Helpers_Compare(const std::string& a, const std::string& b) {
    int result = 0;
    Str_Compare_Natural(a, b, result);
    return result;
}

} // namespace

TEST(Text_Helpers, FillAndReplaceCharacters) {
    Fixed_Text<6> t("abc");
    // 0x141 keeps 0x41, the letter A. All six bytes are overwritten, padding included, so the
    // check below passes an explicit length instead of looking for a zero.
    Str_Fill_Char(t.C, 0x141); // only the low byte counts
    EXPECT_EQ(std::string(t.C, 6), "AAAAAA");

    std::string src = "a-b-c";
    std::string dst(5, '?');
    Str_Replace_Char(src, '-', '+', dst);
    EXPECT_EQ(dst, "a+b+c");
    EXPECT_EQ(src, "a-b-c");
    // 0x120 reduces to 0x20, a blank, so the replacement character is cut to its low byte as well.
    Str_Replace_Char(src, '-', 0x20 + 0x100, src); // same buffer as source and target
    EXPECT_EQ(src, "a b c");
}

TEST(Text_Helpers, ReplaceInsertsAfterEveryFindAndEndsWithAZero) {
    Fixed_Text<261> out;
    Str_Replace("0.5-1.0", "-", "- ", out.C);
    EXPECT_EQ(std::string(out.C), "0.5- 1.0");
    // The result has 8 characters with its zero at index 8; the last byte of the buffer still
    // reads blank. Only a result that fills the buffer puts the zero at index 260.
    EXPECT_EQ(out.C[260], ' ');

    // Only up to the text's own zero; the blanks of a blank-padded find and repl are not part of them.
    std::string text = Padded(std::string("-1-") + '\0' + "-", 20);
    // The two dashes before the zero each gain a blank, giving 5 characters; the dash behind the
    // zero must not show up in the result.
    Str_Replace(text, "-", "- ", out.C);
    EXPECT_EQ(std::string(out.C), "- 1- ");

    // A find of more than one character matches as a whole.
    Str_Replace("a--b-c", "--", "=", out.C);
    EXPECT_EQ(std::string(out.C), "a=b-c");
    // An empty find matches nowhere, so the text is copied unchanged.
    Str_Replace("abc", "", "x", out.C);
    EXPECT_EQ(std::string(out.C), "abc");
}

TEST(Text_Helpers, ReplaceCutsALongResultAtACharacterBoundary) {
    Fixed_Text<261> out;
    // 200 dashes would grow to 400 characters. The buffer takes 260 of them and keeps its last
    // byte for the zero.
    Str_Replace(std::string(200, '-'), "-", "- ", out.C);
    EXPECT_EQ(std::string(out.C).size(), 260u);
    EXPECT_EQ(out.C[260], '\0');

    // 259 ASCII characters then a two-byte character: 261 bytes do not fit, the character goes whole.
    std::string utf8 = std::string(259, 'x') + "\xC3\xA9";
    // Nothing is replaced here, so only the copy is tested. Cutting at 260 bytes would leave the
    // first byte of the two-byte character alone at the end, hence 259.
    Str_Replace(utf8, "-", "- ", out.C);
    EXPECT_EQ(std::string(out.C), std::string(259, 'x'));

    // A shorter output buffer bounds the result too.
    char small[5];
    // The full result "1- 2- 3" has 7 characters; 4 fit beside the zero.
    Str_Replace("1-2-3", "-", "- ", small);
    EXPECT_EQ(std::string(small), "1- 2");
}

TEST(Text_Helpers, TrimZerosOfNumbers) {
    struct Case {
        const char* in;
        const char* out;
        // Length after trimming, counting leading blanks but not the padding: "   3.10" becomes "
        // 3.1" with length 6. Texts with an exponent keep their zeros, since cutting at the end of
        // "1.5E+10" would change the value.
        int len;
    } cases[] = {
        {"1.500", "1.5", 3},
        {"2.000", "2", 1},
        {"2.", "2", 1},
        {"100.000", "100", 3},
        {"0.000", "0", 1},
        {".", "0", 1},
        {"-0.50", "-0.5", 4},
        {"1.25", "1.25", 4},
        {"100", "100", 3},
        {"12a", "12", 2},
        {"", "", 0},
        {"   3.10", "   3.1", 6},
        {"abc", "a", 1},
        {"-.000", "-0", 2},
        {"1.5E+10", "1.5E+10", 7},
        {"2.000D+00", "2.000D+00", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        std::string text = Padded(c.in, 12);
        // Starts at -1 so that the empty text, whose length is 0, also proves that the helper
        // writes it.
        int len = -1;
        Str_Trim_Zeros(text, len);
        EXPECT_EQ(len, c.len);
        // Compares all 12 characters, so whatever was trimmed must have turned into blanks.
        EXPECT_EQ(text, Padded(c.out, 12));
    }
}

TEST(Text_Helpers, TrimmedFixedTextCases) {
    // The value is rounded first and trimmed afterwards: 0.123456 with 5 decimals gives 0.12346,
    // and -0.000001 rounds to zero and loses its sign too.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {100.22631, 5, "100.22631"},
        {1.5, 5, "1.5"},
        {-2.0, 5, "-2"},
        {-0.000001, 5, "0"},
        {0.0, 11, "0"},
        {-0.0, 5, "0"},
        {1e-11, 11, "0.00000000001"},
        {123456789.0, 2, "123456789"},
        {0.123456, 5, "0.12346"},
        {1e15, 5, "1000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Trimmed_Fixed_Text(c.value, c.decimals), c.text);
    }
    EXPECT_EQ(Trimmed_Fixed_Text(std::numeric_limits<double>::infinity(), 5), "inf");
}

TEST(Text_Helpers, NextTokenWalksThroughALine) {
    const std::string line = "  12, 3.5;x";
    ASSERT_EQ(line.size(), 11u);
    // First and last position of each token, both inclusive. In the 11-character line "12" stands
    // at 3 to 4 and "3.5" at 7 to 9; when no token is left, both become the length plus one, 12.
    const int expected[][2] = {{3, 4}, {7, 9}, {11, 11}, {12, 12}};
    int first = 1, last = 0;
    for (const auto& e : expected) {
        Str_Next_Token(line, first, last);
        EXPECT_EQ(first, e[0]);
        EXPECT_EQ(last, e[1]);
        // The search resumes right behind the token, on its separator or past the end of the line.
        first = last + 1;
    }

    // A zero character ends the text, also inside the separators.
    std::string zero = Padded(std::string("ab ") + '\0' + "cd", 10);
    first = 3;
    Str_Next_Token(zero, first, last);
    // The zero stands at position 4, yet the answer is the buffer length 10 plus one, not the
    // position of the zero.
    EXPECT_EQ(first, 11);
    EXPECT_EQ(last, 11);
    // A token ends before a zero, a line feed or a carriage return.
    std::string ends = std::string("ab") + '\0' + "x" + " cd\r\nef";
    first = 1;
    Str_Next_Token(ends, first, last);
    EXPECT_EQ(last, 2);
    // Position 5 lies behind the zero at position 3. Only a zero met from the start position
    // onwards ends the search, so "cd" at 6 to 7 is found.
    first = 5;
    Str_Next_Token(ends, first, last);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(last, 7);
    // Start positions outside the text.
    first = 40;
    Str_Next_Token(line, first, last);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(last, 12);
    // A start below 1 is taken as the beginning of the line.
    first = 0;
    Str_Next_Token(line, first, last);
    EXPECT_EQ(first, 3);
}

TEST(Text_Helpers, ReadNumbersInFreeFormat) {
    EXPECT_EQ(Str_To_Int(Padded("   42   ", 20)), 42);
    EXPECT_EQ(Str_To_Int(Padded("", 20)), 0);
    // A comma or a slash ends the number, and what follows it is not looked at.
    EXPECT_EQ(Str_To_Int(std::string("-17,5")), -17);
    EXPECT_EQ(Str_To_Int(std::string("+8/")), 8);
    EXPECT_EQ(Str_To_Int(std::string("\t9 x")), 9);
    EXPECT_EQ(Str_To_Int(std::string("2147483647")), 2147483647);

    EXPECT_EQ(Str_To_Real(std::string("1.5e3")), 1500.0);
    EXPECT_EQ(Str_To_Real(std::string("  -2.5D-1 ")), -0.25);
    // A sign after the digits starts an exponent even without a letter, so this reads as 1.5e-3.
    EXPECT_EQ(Str_To_Real(std::string("1.5-3")), 0.0015);
    EXPECT_EQ(Str_To_Real(std::string("7")), 7.0);
    EXPECT_EQ(Str_To_Real(std::string(".5")), 0.5);
    EXPECT_EQ(Str_To_Real(std::string("5.")), 5.0);
    EXPECT_EQ(Str_To_Real(std::string("0.1,0.2")), 0.1);
    EXPECT_EQ(Str_To_Real(Padded("", 8)), 0.0);
    // A zero character ends the text.
    EXPECT_EQ(Str_To_Real(std::string("2.5") + '\0' + "99"), 2.5);
}

TEST(Text_Helpers, TextsThatAreNotNumbersReadAsNothing) {
    // A fraction or exponent is refused, not truncated, and the last two values lie one beyond the
    // 32-bit limits.
    for (const char* bad : {"abc", "12abc", "3.5", "1e5", "--4", "+", ",5", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Str_Read_Int(std::string(bad)).has_value());
        // The plain conversion turns a failed read into 0, so only the optional result tells a bad
        // text from a real zero.
        EXPECT_EQ(Str_To_Int(std::string(bad)), 0);
    }
    // Overflow counts as no number, and so do spellings such as "nan" or "0x10" that the C
    // library's strtod would accept.
    for (const char* bad : {"abc", "1.5x", "1.2.3", "1.5e", "e5", ".", "1e999", "nan", "inf", "0x10", "/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Str_Read_Real(std::string(bad)).has_value());
        EXPECT_EQ(Str_To_Real(std::string(bad)), 0.0);
    }
    EXPECT_FALSE(Str_Read_Int(std::string("   ")).has_value());
}

TEST(Text_Helpers, NaturalComparison) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"a2", "a10", 1},
        {"File9", "file10", 1},
        {"B", "a", 3},
        {"abc", "abc", 2},
        {"", "a", 1},
        {"a", "", 3},
        {"", "", 2},
        {"abc", "abcd", 1},
        {"x007", "x7", 3},
        {"x7", "x007", 1},
        {"a10b", "a10c", 1},
        {"ABC", "abc", 2},
        {"a_1", "a1", 1},
        {"1a", "a", 1},
        {"z9", "z08", 3},
        {"p12345678901234567890", "p99", 3},
        {"x\xC3\xA9", "xz", 3},
    };
    // Digit runs compare by value, so a2 precedes a10 and z9 follows z08. Only when values are
    // equal do more leading zeros sort later, as x007 after x7. Letter case is ignored, and bytes
    // above 127 rank after the letters.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(Text_Helpers_Compare(c.a, c.b), c.result);
    }
    // Only up to the terminating zero.
    EXPECT_EQ(Text_Helpers_Compare(Padded(std::string("a2") + '\0', 16),
                                   Padded(std::string("a2") + '\0' + "zz", 16)),
              2);
}

TEST(Text_Helpers, SortTextsNaturallyMovesTheIds) {
    const std::vector<std::string> names = {"b10", "a", "b2", "c", "b1"};
    Array_Chr<80> texts;
    Array_I4 ids;
    Array_Alloc_Chr(texts, 5);
    Array_Alloc_I4(ids, 5);
    for (int k = 1; k <= 5; ++k) {
        Fixed_Text<80>& t = texts(k);
        t.Set(names[k - 1]);
        // The zero must follow the name directly, because contents() reads the buffer as a C
        // string.
        t.C[names[k - 1].size()] = '\0';
        // The id records the starting place, 10 for b10 and 20 for a, so the expected lists show
        // that ids travel with their texts.
        ids(k) = 10 * k;
    }
    auto contents = [&]() {
        std::vector<std::string> out;
        for (int k = 1; k <= 5; ++k) out.push_back(std::string(texts(k).C) + "/" + std::to_string(ids(k)));
        return out;
    };
    Sort_Texts_Natural(ids, texts, 1, 1, 5);
    EXPECT_EQ(contents(), (std::vector<std::string>{"a/20", "b1/50", "b2/30", "b10/10", "c/40"}));
    // A direction of -1 sorts descending; the last two arguments are the first and last index,
    // both included.
    Sort_Texts_Natural(ids, texts, -1, 1, 5);
    EXPECT_EQ(contents(), (std::vector<std::string>{"c/40", "b10/10", "b2/30", "b1/50", "a/20"}));
    // Only the range given moves; a range beyond the arrays is held to them.
    Sort_Texts_Natural(ids, texts, 1, 2, 4);
    EXPECT_EQ(contents(), (std::vector<std::string>{"c/40", "b1/50", "b2/30", "b10/10", "a/20"}));
    // The bounds -3 and 99 shrink to 1 and 5, so the whole list is sorted.
    Sort_Texts_Natural(ids, texts, 1, -3, 99);
    EXPECT_EQ(contents(), (std::vector<std::string>{"a/20", "b1/50", "b2/30", "b10/10", "c/40"}));
}

TEST(Text_Helpers, SortManyTextsWithRepeats) {
    // A larger list with many equal names and sorted runs: the result is ordered and a permutation.
    const int n = 2000;
    Array_Chr<16> texts;
    Array_I4 ids;
    Array_Alloc_Chr(texts, n, 0);
    Array_Alloc_I4(ids, n, 0);
    for (int k = 0; k < n; ++k) {
        // The first half repeats the names n0 to n6, the second half holds n1000 to n1999 once
        // each and already in order.
        std::string s = std::string("n") + std::to_string(k < n / 2 ? k % 7 : k);
        texts(k).Set(s);
        texts(k).C[s.size()] = '\0';
        ids(k) = k;
    }
    Sort_Texts_Natural(ids, texts, 1, 0, n - 1);
    std::vector<int> seen(n, 0);
    for (int k = 0; k < n; ++k) {
        ++seen[ids(k)];
        std::string expect = "n";
        // Rebuilds the name from the id, for example n3 for id 10, which fails if a text and its
        // id were separated.
        expect += std::to_string(ids(k) < n / 2 ? ids(k) % 7 : ids(k));
        EXPECT_EQ(std::string(texts(k).C), expect);
        if (k > 0) {
            int r = 0;
            Str_Compare_Natural(texts(k - 1).C, texts(k).C, r);
            // Equal neighbours are allowed; only a text that ranks after its successor breaks the
            // order.
            EXPECT_NE(r, 3) << k;
        }
    }
    // A count of 0 or 2 would mean that an entry was lost or duplicated during the sort.
    for (int k = 0; k < n; ++k) EXPECT_EQ(seen[k], 1);
}
