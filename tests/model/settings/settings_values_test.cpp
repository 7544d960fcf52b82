/*
 * Checks how setting values become text and are read back, and how that behaves once the texts
 * pass through the registry and an INI file. The first tests call the text and read functions
 * directly; the later ones move a small sample struct through both stores. What ties them together
 * is that a failed read leaves its target untouched. So a struct can start at its defaults, take
 * the registry's values and then the INI file's, and a missing or damaged text at either step
 * keeps what the field already held.
 */
#include "model/settings/settings_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "platform/profile_file.h"
#include "platform/registry_store.h"
#include "tests/platform/settings_env.h"

TEST(Settings_Values, TextsOfEachForm) {
    EXPECT_EQ(Settings_Int_Text(0), "0");
    EXPECT_EQ(Settings_Int_Text(-1), "-1");
    EXPECT_EQ(Settings_Int_Text(1936), "1936");
    EXPECT_EQ(Settings_Int_Text(INT_MIN), "-2147483648"); // written whole, never cut
    // Bytes are written as signed numbers, so 200 appears as 200 - 256 = -56. Halves follow the
    // same rule at 16 bits, which turns 65535 into -1.
    EXPECT_EQ(Settings_Byte_Text(200), "-56");
    EXPECT_EQ(Settings_Byte_Text(255), "-1");
    EXPECT_EQ(Settings_Byte_Text(1), "1");
    EXPECT_EQ(Settings_Half_Text(65535), "-1");
    EXPECT_EQ(Settings_Half_Text(-2), "-2");
    // A word holds two signed 16-bit halves and is written low half first, so 10 is the low half
    // and 3 the high one.
    EXPECT_EQ(Settings_Word_Text(Settings_Pack_Word(10, 3)), "10,3");
    EXPECT_EQ(Settings_Word_Text(Settings_Pack_Word(-2, 0)), "-2,0");
    EXPECT_EQ(Settings_Word_Text(-1), "-1,-1");
    const std::int32_t rect[4] = {100, 50, 800, 600};
    EXPECT_EQ(Settings_Int_List_Text(rect, 4), "100,50,800,600");
    const std::uint8_t axis[3] = {1, 255, 1};
    EXPECT_EQ(Settings_Byte_List_Text(axis, 3), "1,-1,1");

    // The INI form keeps eight decimals after the leading digit, so its precision is relative to
    // the size of the value. The registry form below keeps eleven decimals after the point, so its
    // precision is absolute.
    EXPECT_EQ(Settings_INI_Real_Text(80.0), "8.00000000E+01");
    EXPECT_EQ(Settings_INI_Real_Text(-0.001), "-1.00000000E-03");
    EXPECT_EQ(Settings_INI_Real_Text(0.0), "0.00000000E+00");
    EXPECT_EQ(Settings_INI_Real_Text(1e300), "1.00000000E+300");
    EXPECT_EQ(Settings_Registry_Real_Text(0.5), "0.50000000000");
    EXPECT_EQ(Settings_Registry_Real_Text(-0.001), "-0.00100000000");
    EXPECT_EQ(Settings_Registry_Real_Text(12.0), "12.00000000000");
    EXPECT_EQ(Settings_Registry_Real_Text(123456789.0), "123456789.00000000000");
}

TEST(Settings_Values, ReadingIsAllOrNothing) {
    struct Case {
        std::string Text;
        bool Ok;
        std::int32_t Expected[4];
    };
    // Blanks, tabs, commas and semicolons all separate, and a run of them counts as one, so ",,"
    // makes no empty item. The explicit length 8 in the last case carries the text past its zero
    // character, which a plain literal would not do.
    const Case cases[] = {
        {"10;20 30,,40", true, {10, 20, 30, 40}},
        {" \t\v10 , 20 ;30 40 50 junk", true, {10, 20, 30, 40}}, // surplus ignored
        {"+1,-2,3,4", true, {1, -2, 3, 4}},
        {"1,2,3", false, {}}, // too few: missing
        {"", false, {}},
        {",,;", false, {}},
        {"1,2,x,4", false, {}}, // not a number: malformed
        {"1,2,3.5,4", false, {}},
        {"1,2,3,99999999999", false, {}},         // out of range
        {std::string("1,2\0,3,4", 8), false, {}}, // a zero character ends the text
    };
    for (const Case& c : cases) {
        // The sevens reveal partial writes: "1,2,x,4" fails at its third item, and even the first
        // two places must still hold 7.
        std::int32_t v[4] = {7, 7, 7, 7};
        EXPECT_EQ(Settings_Read_Ints(c.Text, v, 4), c.Ok) << c.Text;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(v[k], c.Ok ? c.Expected[k] : 7) << c.Text << " item " << k;
    }

    std::int32_t word = 99;
    EXPECT_TRUE(Settings_Read_Word("3, 7", word));
    EXPECT_EQ(Settings_Low_Half(word), 3);
    EXPECT_EQ(Settings_High_Half(word), 7);
    EXPECT_TRUE(Settings_Read_Word("-1,-1", word));
    EXPECT_EQ(word, -1);
    EXPECT_TRUE(Settings_Read_Word("65534 70000", word)); // each half keeps its low 16 bits
    // 65534 - 65536 = -2, while 70000 loses one whole 65536 and leaves 4464.
    EXPECT_EQ(Settings_Low_Half(word), -2);
    EXPECT_EQ(Settings_High_Half(word), 70000 - 65536);
    word = 99;
    EXPECT_FALSE(Settings_Read_Word("3", word));
    EXPECT_EQ(word, 99);

    std::uint8_t bytes[3] = {9, 9, 9};
    // Signed text goes back into either byte type: -1 is stored as 255 in an unsigned byte, and
    // -56 stays -56 in a signed one.
    EXPECT_TRUE(Settings_Read_Bytes("1;-1 1", bytes, 3));
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 255);
    EXPECT_EQ(bytes[2], 1);
    std::int8_t color = 0;
    EXPECT_TRUE(Settings_Read_Bytes("-56", &color, 1));
    EXPECT_EQ(color, -56);

    double r = 5.0;
    EXPECT_TRUE(Settings_Read_Real("-1e-3", r));
    EXPECT_EQ(r, -0.001);
    EXPECT_TRUE(Settings_Read_Real("8.00000000E+01 junk", r));
    EXPECT_EQ(r, 80.0);
    EXPECT_TRUE(Settings_Read_Real("-0.00100000000", r));
    EXPECT_EQ(r, -0.001);
    r = 5.0;
    // Text after a separator is ignored, as in "8.00000000E+01 junk", but text joined to the
    // number, as in "1.5x", spoils it. Infinity, not-a-number and values too large for a double
    // are refused as well.
    for (const char* bad : {"", "abc", "inf", "nan", "1e999", "1.5x"}) {
        EXPECT_FALSE(Settings_Read_Real(bad, r)) << bad;
    }
    EXPECT_EQ(r, 5.0);

    std::int32_t i = 4;
    // A single integer takes the first item and ignores the rest, like the lists above.
    EXPECT_TRUE(Settings_Read_Int("1, 0", i));
    EXPECT_EQ(i, 1);
}

TEST(Settings_Values, WrittenTextsReadBack) {
    for (double v : {-0.001, 90.0, 0.0, 1.0 / 3.0, -12345.678, 1e-7}) {
        double ini = 0, reg = 0;
        ASSERT_TRUE(Settings_Read_Real(Settings_INI_Real_Text(v), ini));
        ASSERT_TRUE(Settings_Read_Real(Settings_Registry_Real_Text(v), reg));
        // Rounding to eight decimals of the leading digit costs at most 5e-9 of the value, inside
        // the 1e-8 allowed. For 0.0 the allowance is zero, so that value must come back exactly.
        EXPECT_NEAR(ini, v, std::abs(v) * 1e-8) << v;
        // Eleven fixed decimals are off by at most 5e-12, whatever the size of the value.
        EXPECT_NEAR(reg, v, 1e-11) << v;
    }
    // The packed pair joins the lowest and the highest half, so a sign leaking from one half into
    // the other would show.
    for (std::int32_t w : {0, -1, INT_MIN, INT_MAX, Settings_Pack_Word(-32768, 32767)}) {
        std::int32_t back = 0;
        ASSERT_TRUE(Settings_Read_Word(Settings_Word_Text(w), back));
        EXPECT_EQ(back, w);
    }
    const std::int32_t widths[7] = {20, 0, INT_MIN, INT_MAX, -5, 80, 80};
    std::int32_t back[7] = {};
    ASSERT_TRUE(Settings_Read_Ints(Settings_Int_List_Text(widths, 7), back, 7));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(back[k], widths[k]);
}

namespace {

// A few settings of different forms, as a settings area fills them.
struct Sample_Settings {
    std::int32_t Lang = 0;
    std::int32_t Widths[7] = {};
    double Tolerance = -0.001;
    // Both halves are 1, so the default reads "1,1" as text.
    std::int32_t Pitch = 0x00010001;
};

void Write_Registry(const Sample_Settings& s) {
    Registry_Area_Writer w("Sample");
    w.Write("Lang_ID", Settings_Int_Text(s.Lang));
    w.Write("Monitor_widSubItem", Settings_Int_List_Text(s.Widths, 7));
    w.Write("Tolerance", Settings_Registry_Real_Text(s.Tolerance));
    w.Write("Pitch", Settings_Word_Text(s.Pitch));
}

// Each value from the user's hive, else the machine's, else kept as it was.
void Read_Registry(Sample_Settings& s) {
    Registry_Area_Reader r("Sample");
    std::string text;
    // The callback's result tells the reader whether the text was usable. A refused text has not
    // touched the field, so the machine's copy can still be tried, or the default kept.
    r.Read("Lang_ID", text, [&](std::string_view t) { return Settings_Read_Int(t, s.Lang); });
    r.Read("Monitor_widSubItem", text,
           [&](std::string_view t) { return Settings_Read_Ints(t, s.Widths, 7); });
    r.Read("Tolerance", text, [&](std::string_view t) { return Settings_Read_Real(t, s.Tolerance); });
    r.Read("Pitch", text, [&](std::string_view t) { return Settings_Read_Word(t, s.Pitch); });
}

void Write_INI(const Sample_Settings& s, const std::string& path) {
    Profile_File f;
    // Loading first lets the new values go into the existing file, so lines that are not settings
    // survive the save.
    f.Load(path);
    f.Set("Lang", "Lang_ID", Settings_Int_Text(s.Lang));
    f.Set("JOB", "Monitor_widSubItem", Settings_Int_List_Text(s.Widths, 7));
    f.Set("Tool_Positioner", "Tolerance", Settings_INI_Real_Text(s.Tolerance));
    f.Set("Tool_Positioner", "Pitch", Settings_Word_Text(s.Pitch));
    ASSERT_TRUE(f.Save(path));
}

// Values present in the file replace what the fields hold; others are kept.
void Read_INI(Sample_Settings& s, const std::string& path) {
    Profile_File f;
    f.Load(path);
    // A key the file lacks yields a text that the read functions refuse. Their results can
    // therefore be dropped below: the field simply keeps its value.
    auto text = [&](const char* section, const char* key) { return f.Get(section, key).value_or(""); };
    Settings_Read_Int(text("Lang", "Lang_ID"), s.Lang);
    Settings_Read_Ints(text("JOB", "Monitor_widSubItem"), s.Widths, 7);
    Settings_Read_Real(text("Tool_Positioner", "Tolerance"), s.Tolerance);
    Settings_Read_Word(text("Tool_Positioner", "Pitch"), s.Pitch);
}

std::string Ini_Path() { return Settings_Folder() + "QUELM_2014.ini"; }

} // namespace

TEST(Settings_Stores, INIValuesOverrideTheRegistryAndMissingOnesKeepIt) {
    Scoped_Settings_Env env;
    Sample_Settings saved;
    saved.Lang = 4;
    for (int k = 0; k < 7; ++k) saved.Widths[k] = 10 * (k + 1);
    saved.Tolerance = -0.25;
    saved.Pitch = Settings_Pack_Word(10, 3);
    Write_Registry(saved);

    Sample_Settings in_ini = saved;
    // Only the language and the tolerance differ between the stores, so these two show which store
    // won.
    in_ini.Lang = 5;
    in_ini.Tolerance = 0.5;
    Write_INI(in_ini, Ini_Path());
    // Take the width list out of the INI file: the registry's value must survive.
    std::string text = Scoped_Settings_Env::Read(Ini_Path());
    std::size_t at = text.find("Monitor_widSubItem");
    // The erased length runs from the key through its line feed, so the whole line goes and the
    // next one stays intact.
    text.erase(at, text.find('\n', at) + 1 - at);
    Scoped_Settings_Env::Write(Ini_Path(), text);

    Sample_Settings s;
    // The registry must be read before the INI file, since the later read wins.
    Read_Registry(s);
    EXPECT_EQ(s.Lang, 4);
    EXPECT_EQ(s.Tolerance, -0.25);
    Read_INI(s, Ini_Path());
    EXPECT_EQ(s.Lang, 5);
    EXPECT_EQ(s.Tolerance, 0.5);
    EXPECT_EQ(s.Pitch, saved.Pitch);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(s.Widths[k], saved.Widths[k]);
}

TEST(Settings_Stores, DamagedFilesGiveDefaultsOnlyForTheDamagedValues) {
    Scoped_Settings_Env env;
    Sample_Settings saved;
    saved.Lang = 3;
    for (int k = 0; k < 7; ++k) saved.Widths[k] = 100 + k;
    saved.Tolerance = -0.5;
    saved.Pitch = Settings_Pack_Word(4, 5);
    Write_INI(saved, Ini_Path());
    Write_Registry(saved);

    // INI: a byte-order mark, LF line ends, a junk line, a list cut short, a number spoiled.
    std::string ini = Scoped_Settings_Env::Read(Ini_Path());
    for (std::size_t p; (p = ini.find('\r')) != std::string::npos;) ini.erase(p, 1);
    ini = "\xEF\xBB\xBF" + ini;
    // The hex escape \x01 ends at the g, which is not a hex digit; a word starting with a to f
    // would be swallowed into it.
    ini.insert(ini.find("[JOB]"), "\x7F\x01garbage line\n");
    // 27 is the length of the full list: seven numbers of three digits and six commas.
    ini.replace(ini.find("100,101,102,103,104,105,106"), 27, "100,101,102");
    ini.replace(ini.find("Pitch=4,5"), 9, "Pitch=4,x");
    Scoped_Settings_Env::Write(Ini_Path(), ini);

    // Registry: the hive cut short inside its last value (Pitch).
    const std::string hive = Registry_Hive_Path(Registry_Hive::Current_User);
    std::string reg = Scoped_Settings_Env::Read(hive);
    // If the last line ends like the machine's text below, four bytes are the 5, the closing quote
    // and the line end, leaving a pair with one half.
    reg.resize(reg.size() - 4);
    Scoped_Settings_Env::Write(hive, reg);
    // The machine's copy holds only a width list.
    Scoped_Settings_Env::Write(
        Registry_Hive_Path(Registry_Hive::Local_Machine),
        "[SOFTWARE\\TOVK\\QUELM_2014\\Sample]\r\nMonitor_widSubItem=\"1,2,3,4,5,6,7\"\r\n");

    Sample_Settings from_registry;
    Read_Registry(from_registry);
    EXPECT_EQ(from_registry.Lang, 3);
    EXPECT_EQ(from_registry.Widths[6], 106); // the user's values, not the machine's
    EXPECT_EQ(from_registry.Tolerance, -0.5);
    EXPECT_EQ(from_registry.Pitch, Sample_Settings().Pitch); // damaged, and nowhere else: default

    Sample_Settings from_ini;
    Read_INI(from_ini, Ini_Path());
    EXPECT_EQ(from_ini.Lang, 3);
    EXPECT_EQ(from_ini.Tolerance, -0.5);
    // Three of seven widths are present, yet not even the 100 is taken over.
    EXPECT_EQ(from_ini.Widths[0], 0); // cut list: default
    EXPECT_EQ(from_ini.Pitch, Sample_Settings().Pitch);

    // Writing again repairs the damaged values and keeps the junk line where it was.
    Write_INI(saved, Ini_Path());
    // A fresh struct, so the values checked can only come from the repaired file.
    Sample_Settings again;
    Read_INI(again, Ini_Path());
    EXPECT_EQ(again.Widths[6], 106);
    EXPECT_EQ(again.Pitch, saved.Pitch);
    EXPECT_NE(Scoped_Settings_Env::Read(Ini_Path()).find("garbage line"), std::string::npos);
}
