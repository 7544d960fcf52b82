// Natural order of names as the workspace and library lists sort them.
#include "base/natural_order.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Natural_Order_Compare(const std::string& a, const std::string& b) {
    int result = 0;
    Compare_Names_Natural(std::span<const char>(a.data(), a.size() + 1),
                          std::span<const char>(b.data(), b.size() + 1), result);
    return result;
}

TEST(Natural_Order, CompareNamesTable) {
    struct Case {
        const char *a, *b;
        int result;
    };
    const Case cases[] = {
        {"MODL2", "MODL10", 1},   // digit runs by value
        {"MODL10", "MODL2", 3},   //
        {"Model10", "model3", 3}, // case ignored around numbers
        {"S45C", "s45c", 2},      // case ignored
        {"B", "a", 3},            //
        {"a05b", "a5c", 1},       // leading zeros skipped: 05 = 5, then b before c
        {"x007", "x7", 3},        // equal values: the shorter spelling first
        {"part0", "part00", 1},   // a run of zeros keeps its last digit
        {"", "a", 1},             // the empty name first
        {"a", "", 3},             //
        {"", "", 2},              //
        {"abc", "abcd", 1},       //
        {"File9", "file10", 1},   //
        {"d99999999999999999999", "d100000000000000000000", 1}, // runs longer than any integer
    };
    for (const Case& c : cases) EXPECT_EQ(Natural_Order_Compare(c.a, c.b), c.result) << c.a << " / " << c.b;
}

TEST(Natural_Order, NameReadUpToItsZeroOrItsField) {
    // A full 6-character field without a closing zero, against the same name with zero and blanks.
    const char full[6] = {'M', 'O', 'D', 'L', '1', '0'};
    const char padded[8] = {'M', 'O', 'D', 'L', '1', '0', '\0', ' '};
    int result = 0;
    Compare_Names_Natural(full, padded, result);
    EXPECT_EQ(result, 2);
    const char shorter[8] = {'M', 'O', 'D', 'L', '9', '\0', 'Z', 'Z'};
    Compare_Names_Natural(shorter, full, result);
    EXPECT_EQ(result, 1);
}

} // namespace
