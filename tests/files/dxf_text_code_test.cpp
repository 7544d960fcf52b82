#include "files/dxf_text_code.h"

#include <gtest/gtest.h>

#include <string>

TEST(DXF_Text_Code, NonAsciiCharactersTravelAsEscapes) {
    struct Case {
        std::string Text, Coded;
    };
    const Case cases[] = {
        {"Contour 1", "Contour 1"},
        {"Kontur_ä", "Kontur_\\U+00E4"},
        {"轮廓", "\\U+8F6E\\U+5ED3"},
        {"a\xF0\x9F\x98\x80z", "a\\U+D83D\\U+DE00z"}, // beyond U+FFFF: two surrogate units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DXF_Encode_Text(c.Text), c.Coded) << c.Text;
        EXPECT_EQ(DXF_Decode_Text(c.Coded), c.Text) << c.Coded;
    }
    // Lower-case hex digits (as some writers use) read the same; what is no escape stays.
    EXPECT_EQ(DXF_Decode_Text("\\U+8f6e\\u+5ed3"), "轮廓");
    for (const char* kept : {"\\U+12", "\\U+12G4", "C:\\Users", "\\P"})
        EXPECT_EQ(DXF_Decode_Text(kept), kept);
    // A lone surrogate becomes the replacement character; a byte that starts no UTF-8 character is
    // taken as Latin-1.
    EXPECT_EQ(DXF_Decode_Text("\\U+D83Dx"), "\xEF\xBF\xBDx");
    EXPECT_EQ(DXF_Encode_Text("\xE4"), "\\U+00E4");
}
