#include "base/free_format_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

TEST(Free_Format_Reader, StatementsSpanLinesSkipBlankLinesAndIgnoreTheRest) {
    std::istringstream in("  1, 2\r\n\r\n   \n3 4.5D+01 tail\n7 8\n");
    Free_Format_Reader r(in);
    std::int32_t a = 0, b = 0, c = 0;
    double x = 0;
    ASSERT_TRUE(r.Read({a, b, c, x}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_DOUBLE_EQ(x, 45.0);
    // "tail" after the last value needed is ignored; the next statement starts on a new line.
    std::int32_t d = 0;
    ASSERT_TRUE(r.Read({d}));
    EXPECT_EQ(d, 7);
    // The same line again, as numbers and as text.
    ASSERT_TRUE(r.Back());
    std::string line;
    ASSERT_TRUE(r.Read_Text(line));
    EXPECT_EQ(line, "7 8");
    // At the end of the file a text read gives an empty line; a number read fails.
    EXPECT_TRUE(r.Read_Text(line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(r.Read({d}));
}

TEST(Free_Format_Reader, ValuesOfTheWrongKindFail) {
    struct Case {
        const char* text;
        bool as_int;
        bool ok;
    } cases[] = {
        {"12", true, true},          {"-12", true, true},   {"1.0", true, false},  {"2*4", true, false},
        {"3000000000", true, false}, {"12/", true, false},  {"5", false, true},    {"-1.5E-03", false, true},
        {"nan", false, false},       {"inf", false, false}, {"abc", false, false}, {"1.0E+400", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        Free_Format_Reader r(in);
        std::int32_t i = 0;
        double x = 0;
        bool ok = c.as_int ? r.Read({i}) : r.Read({x});
        EXPECT_EQ(ok, c.ok);
    }
}
