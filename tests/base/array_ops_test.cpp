/*
 * Runs the bulk array helpers on small local buffers and compares the results with exact values,
 * without a tolerance. Many buffers hold more elements than the count passed, and the extra ones
 * keep a known value that shows a write past the run. Raw text is one flat block of fixed-length
 * elements, so those calls take a count and element lengths, while typed text arrays carry the
 * length in their type and are indexed from 1. The tests share no state and can run in any order.
 */
#include "base/array_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// A negative count must act like zero, not turn into a huge unsigned length. The buffers are
// rebuilt for each count with distinct nonzero values, so a stray write shows up as a changed
// element.
TEST(ArrayOps, NonPositiveCountsTouchNothing) {
    for (int n : {0, -1}) {
        SCOPED_TRACE(n);
        std::vector<double> a = {1, 2}, b = {3, 4};
        std::vector<float> f = {5, 6};
        std::vector<std::int32_t> i = {7, 8}, j = {9, 10};
        std::vector<std::int8_t> c = {11, 12};
        std::string text = "abcdef";
        Array_Copy_R8(a.data(), b.data(), n);
        Array_Copy_R8_To_R4(a.data(), f.data(), n);
        Array_Copy_I4_To_I1(i.data(), c.data(), n);
        Array_Zero_R8(a.data(), n);
        Array_Fill_I4(0, i.data(), n);
        Array_Ramp_R8(0.0, 1.0, a.data(), n);
        Array_Ramp_I1(0, 1, c.data(), n);
        Swap_Array_R8(a.data(), b.data(), n);
        Swap_Array_I4(i.data(), j.data(), n);
        Array_Copy_Chr("xyz", text.data(), n, 3, 3);
        Array_Clear_Chr(text.data(), n, 3);
        EXPECT_EQ(a, (std::vector<double>{1, 2}));
        EXPECT_EQ(b, (std::vector<double>{3, 4}));
        EXPECT_EQ(f, (std::vector<float>{5, 6}));
        EXPECT_EQ(i, (std::vector<std::int32_t>{7, 8}));
        EXPECT_EQ(j, (std::vector<std::int32_t>{9, 10}));
        EXPECT_EQ(c, (std::vector<std::int8_t>{11, 12}));
        EXPECT_EQ(text, "abcdef");
    }
}

TEST(ArrayOps, CopiesConvertAndStopAtTheCount) {
    // Narrowing keeps the low byte: 300 - 256 = 44, 255 - 256 = -1 and -129 + 256 = 127, with no
    // clamping to the int8 range. The fifth target element, 99, lies beyond the count.
    const std::int32_t wide[4] = {300, -1, 255, -129};
    std::int8_t narrow[5] = {0, 0, 0, 0, 99};
    Array_Copy_I4_To_I1(wide, narrow, 4);
    EXPECT_EQ(narrow[0], 44);
    EXPECT_EQ(narrow[1], -1);
    EXPECT_EQ(narrow[2], -1);
    EXPECT_EQ(narrow[3], 127);
    EXPECT_EQ(narrow[4], 99);

    // Widening must keep the sign: -128 stays -128 and does not become 128.
    const std::int8_t bytes[3] = {-128, 127, -5};
    std::int32_t ints[3];
    Array_Copy_I1_To_I4(bytes, ints, 3);
    EXPECT_EQ(ints[0], -128);
    EXPECT_EQ(ints[1], 127);
    EXPECT_EQ(ints[2], -5);

    // 1e300 is beyond the float range and becomes infinity. The last value lies exactly halfway
    // between 1 and the next float, 1 + 2^-23.
    const double d[4] = {0.1, 1e300, -1e300, 1.0 + std::ldexp(1.0, -24)};
    float f[4];
    Array_Copy_R8_To_R4(d, f, 4);
    EXPECT_EQ(f[0], 0.1f);
    EXPECT_EQ(f[1], std::numeric_limits<float>::infinity());
    EXPECT_EQ(f[2], -std::numeric_limits<float>::infinity());
    EXPECT_EQ(f[3], 1.0f); // a tie goes to the even neighbour

    // Widening is exact, so the rounding from the earlier narrowing remains: the result equals
    // 0.1f, not the double 0.1.
    double back[2] = {0, 7};
    Array_Copy_R4_To_R8(f, back, 1);
    EXPECT_EQ(back[0], static_cast<double>(0.1f));
    EXPECT_EQ(back[1], 7);

    std::vector<std::int16_t> s = {1, -2, 3}, t(4, 9);
    Array_Copy_I2(s.data(), t.data(), 3);
    EXPECT_EQ(t, (std::vector<std::int16_t>{1, -2, 3, 9}));
}

TEST(ArrayOps, TextCopyCutsOrPadsEachElement) {
    // Three elements of length 5 into length 3, and back into length 5.
    const std::string source = std::string("abcde") + "xy   " + "Q    ";
    // Three elements of three characters need nine; the lengths are passed source first, then
    // target.
    std::string shorter(9, '#');
    Array_Copy_Chr(source.data(), shorter.data(), 3, 5, 3);
    EXPECT_EQ(shorter, "abcxy Q  ");
    std::string longer(15, '#');
    Array_Copy_Chr(shorter.data(), longer.data(), 3, 3, 5);
    EXPECT_EQ(longer, "abc  xy   Q    ");

    // The empty text stays empty; a cut never splits a UTF-8 character.
    const std::string mixed = std::string("\0   ", 4) + "ab\xC3\xA9";
    // Three bytes of the second element would end inside the two-byte character, so it is dropped
    // whole and a blank fills its place.
    std::string cut(6, '#');
    Array_Copy_Chr(mixed.data(), cut.data(), 2, 4, 3);
    EXPECT_EQ(cut, std::string("\0  ab ", 6));

    // Typed arrays of text pass their elements directly.
    Array_Chr<5> names;
    Array_Alloc_Chr(names, 2);
    names(1).Set("north");
    names(2).Set("sud");
    Array_Chr<3> shortNames;
    Array_Alloc_Chr(shortNames, 2);
    // Only the count is passed here; the lengths 5 and 3 come from the element types.
    Array_Copy_Chr(names.At(1), shortNames.At(1), 2);
    EXPECT_EQ(shortNames(1).View(), "nor");
    EXPECT_EQ(shortNames(2).View(), "sud");
}

TEST(ArrayOps, ClearAndZeroWriteTheRunOnly) {
    std::string text = "abcdefghijkl";
    // A cleared element is a NUL followed by blanks, which is also what a default Fixed_Text
    // holds.
    Array_Clear_Chr(text.data(), 2, 4);
    EXPECT_EQ(text, std::string("\0   \0   ijkl", 12));

    Array_Chr<4> a;
    Array_Alloc_Chr(a, 3);
    for (int i = 1; i <= 3; ++i) a(i).Set("full");
    Array_Clear_Chr(a.At(2), 2);
    EXPECT_EQ(a(1).View(), "full");
    EXPECT_EQ(a(2), Fixed_Text<4>());
    EXPECT_EQ(a(3), Fixed_Text<4>());

    std::vector<double> r = {-1.5, 2, 3};
    Array_Zero_R8(r.data(), 2);
    EXPECT_EQ(r, (std::vector<double>{0, 0, 3}));
    // -0.0 compares equal to 0, so the sign bit needs its own check.
    EXPECT_FALSE(std::signbit(r[0]));
    std::vector<std::int8_t> b = {1, 2, 3};
    Array_Zero_I1(b.data() + 1, 2);
    EXPECT_EQ(b, (std::vector<std::int8_t>{1, 0, 0}));
    std::vector<float> f(3, 4.0f);
    Array_Fill_R4(-0.5f, f.data(), 2);
    EXPECT_EQ(f, (std::vector<float>{-0.5f, -0.5f, 4.0f}));
}

TEST(ArrayOps, RampsStartOneStepInAndDoNotAccumulate) {
    double r[10];
    // Element k, counted from 1, is start + k * step computed afresh, so the eighth is exactly 8 *
    // 0.1 and rounding does not build up.
    Array_Ramp_R8(0.0, 0.1, r, 10);
    EXPECT_EQ(r[0], 0.1);
    EXPECT_EQ(r[7], 0.8); // not the running sum 0.7999999999999999
    EXPECT_EQ(r[9], 1.0); // not 0.9999999999999999
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(r[k - 1], k * 0.1);

    float f[3];
    Array_Ramp_R4(1.0f, 0.5f, f, 3);
    EXPECT_EQ(f[0], 1.5f);
    EXPECT_EQ(f[2], 2.5f);

    std::int32_t i[4];
    Array_Ramp_I4(10, -2, i, 4);
    EXPECT_EQ(std::vector<std::int32_t>(i, i + 4), (std::vector<std::int32_t>{8, 6, 4, 2}));
    // Integer ramps wrap: the first element is the largest int32 and the next the smallest.
    Array_Ramp_I4(std::numeric_limits<std::int32_t>::max() - 1, 1, i, 2);
    EXPECT_EQ(i[1], std::numeric_limits<std::int32_t>::min());

    std::int8_t b[5];
    // 100 + 4 * 7 = 128 wraps to -128, and 135 to -121.
    Array_Ramp_I1(100, 7, b, 5);
    EXPECT_EQ(std::vector<std::int8_t>(b, b + 5), (std::vector<std::int8_t>{107, 114, 121, -128, -121}));
    std::int16_t s[2];
    Array_Ramp_I2(32000, 500, s, 2);
    EXPECT_EQ(s[0], 32500);
    EXPECT_EQ(s[1], -32536);
}

TEST(ArrayOps, SwapsExchangeExactlyTheRun) {
    // Five of six pairs are swapped; the sixth must stay in place.
    std::vector<double> a = {1, 2, 3, 4, 5, 6}, b = {-1, -2, -3, -4, -5, -6};
    Swap_Array_R8(a.data(), b.data(), 5);
    EXPECT_EQ(a, (std::vector<double>{-1, -2, -3, -4, -5, 6}));
    EXPECT_EQ(b, (std::vector<double>{1, 2, 3, 4, 5, -6}));

    std::vector<float> f = {1, 2}, g = {3, 4};
    Swap_Array_R4(f.data(), g.data(), 2);
    EXPECT_EQ(f, (std::vector<float>{3, 4}));

    std::int32_t x = 1, y = 2;
    Swap_I4(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    double p = 0.5, q = -0.5;
    Swap_R8(p, q);
    EXPECT_EQ(p, -0.5);
    float s = 1, t = 2;
    Swap_R4(s, t);
    EXPECT_EQ(s, 2);
}
