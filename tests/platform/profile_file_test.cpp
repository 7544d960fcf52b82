#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/platform/settings_env.h"

namespace {

struct Lookup_Case {
    const char* Label;
    std::string Text;
    const char* Section;
    const char* Key;
    std::optional<std::string> Expected; // as Get returns it
};

} // namespace

TEST(Profile_File, LooksUpKeysByThePrivateProfileRules) {
    const std::string dup = "[A]\r\nk=1\r\nk=2\r\n[B]\r\nk=3\r\n[a]\r\nk=4\r\nonly_later=5\r\n";
    const Lookup_Case cases[] = {
        {"LF line ends", "[Lang]\nLang_ID=5\n", "Lang", "Lang_ID", "5"},
        {"CR LF line ends", "[Lang]\r\nLang_ID=5\r\n", "Lang", "Lang_ID", "5"},
        {"no final line end", "[Lang]\r\nLang_ID=5", "Lang", "Lang_ID", "5"},
        {"byte-order mark", "\xEF\xBB\xBF[Lang]\r\nLang_ID=4\r\n", "Lang", "Lang_ID", "4"},
        {"names ignore case", "[lang]\r\nLANG_id=3\r\n", "Lang", "Lang_ID", "3"},
        {"blanks around names and value", "  [ Lang ]  \r\n  Lang_ID  =  2  \r\n", "Lang", "Lang_ID", "2"},
        {"first key wins", dup, "A", "k", "1"},
        {"first section of the name wins", dup, "a", "k", "1"},
        {"a later section of the same name still serves its keys", dup, "A", "only_later", "5"},
        {"other section", dup, "B", "k", "3"},
        {"missing key", dup, "B", "none", std::nullopt},
        {"missing section", dup, "C", "k", std::nullopt},
        {"key before every section belongs to none", "k=1\r\n[A]\r\n", "A", "k", std::nullopt},
        {"comment is no key", "[A]\r\n;k=1\r\nk=2\r\n", "A", "k", "2"},
        {"value keeps later equals signs", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"empty value is present", "[A]\r\nk=\r\n", "A", "k", ""},
        {"quotes removed", "[A]\r\nk=\" x \"\r\n", "A", "k", " x "},
        {"single quotes removed", "[A]\r\nk='x'\r\n", "A", "k", "x"},
        {"unmatched quote kept", "[A]\r\nk=\"x\r\n", "A", "k", "\"x"},
        {"malformed lines are skipped", "[A]\r\ngarbage\r\n=5\r\n\x01\x02\r\nk=7\r\n", "A", "k", "7"},
        {"header without its bracket still opens its section", "[A]\r\nk=1\r\n[B\r\nk=2\r\n", "B", "k", "2"},
        {"... and ends the section before", "[A]\r\n[B\r\nk=2\r\n", "A", "k", std::nullopt},
    };
    for (const Lookup_Case& c : cases) {
        Profile_File file;
        file.Parse(c.Text);
        EXPECT_EQ(file.Get(c.Section, c.Key), c.Expected) << c.Label;
    }
}

TEST(Profile_File, SetKeepsEveryOtherLineAsItWas) {
    Profile_File file;
    file.Parse("; settings\n[A]\nk = 1\nodd line\n\n[B]\nx=2\n");
    EXPECT_TRUE(file.Set("a", "K", "10"));      // replaced where it stands
    EXPECT_TRUE(file.Set("A", "new", "n"));     // after the section's last line, before the blank one
    EXPECT_TRUE(file.Set("C", "Color", "-56")); // a new section at the end
    EXPECT_EQ(file.Text(), "; settings\r\n[A]\r\nk=10\r\nodd line\r\nnew=n\r\n\r\n[B]\r\nx=2\r\n"
                           "\r\n[C]\r\nColor=-56\r\n");
    Profile_File again;
    again.Parse(file.Text());
    EXPECT_EQ(again.Get("A", "k"), "10");
    EXPECT_EQ(again.Get("B", "x"), "2");
    EXPECT_EQ(again.Get("C", "Color"), "-56");
}

TEST(Profile_File, AValueCannotAddLinesAndBadNamesAreRefused) {
    Profile_File file;
    file.Parse("[A]\r\nk=1\r\n");
    EXPECT_TRUE(file.Set("A", "Title", "x\r\n[B]\r\ny=2"));
    EXPECT_TRUE(file.Set("A", "Path", std::string_view("abc\0def", 7)));
    Profile_File again;
    again.Parse(file.Text());
    EXPECT_EQ(again.Get("A", "Title"), "x  [B]  y=2");
    EXPECT_FALSE(again.Has_Section("B"));
    EXPECT_EQ(again.Get("A", "Path"), "abc");

    const std::string before = file.Text();
    EXPECT_FALSE(file.Set("A", "a=b", "1"));
    EXPECT_FALSE(file.Set("A", "", "1"));
    EXPECT_FALSE(file.Set("A", "k\n", "1"));
    EXPECT_FALSE(file.Set("A]", "k", "1"));
    EXPECT_FALSE(file.Set("", "k", "1"));
    EXPECT_EQ(file.Text(), before);
}

TEST(Profile_File, ReadsAndWritesWholeFiles) {
    Scoped_Settings_Env env;
    const std::string path = env.Config_Home() + "TOVK/QUELM_2014/QUELM_2014.ini";
    std::string value;

    // No file: the default, cut to the buffer without splitting a character.
    EXPECT_EQ(Profile_Get_String("Lang", "Lang_ID", "dflt", value, 260, path), 4);
    EXPECT_EQ(value, "dflt");
    EXPECT_EQ(Profile_Get_String("VEQ", "Download_Path", "a\xC3\xA9z", value, 3, path), 1);
    EXPECT_EQ(value, "a");
    EXPECT_EQ(Profile_Get_String("VEQ", "Download_Path", "abc", value, 0, path), 0);

    // The first write creates the folders and the file.
    ASSERT_TRUE(Profile_Write_String("Lang", "Lang_ID", "5", path));
    ASSERT_TRUE(Profile_Write_String("E2D", "Advanced", "1", path));
    ASSERT_TRUE(Profile_Write_String("Lang", "Lang_ID", "2", path));
    EXPECT_EQ(Scoped_Settings_Env::Read(path), "[Lang]\r\nLang_ID=2\r\n\r\n[E2D]\r\nAdvanced=1\r\n");
    EXPECT_EQ(Profile_Get_String("Lang", "Lang_ID", "", value, 260, path), 1);
    EXPECT_EQ(value, "2");

    // A long value arrives cut to the buffer.
    ASSERT_TRUE(Profile_Write_String("VEQ", "Download_Path", std::string(300, 'p'), path));
    EXPECT_EQ(Profile_Get_String("VEQ", "Download_Path", "", value, 260, path), 259);
    EXPECT_EQ(value, std::string(259, 'p'));
}

TEST(Profile_File, NeverWritesOverAFileItCouldNotRead) {
    Scoped_Settings_Env env;
    // A folder where the file should be: it cannot be read, so it must not be replaced.
    const std::string path = env.Root() + "blocked.ini";
    ASSERT_TRUE(Make_Folders(path));
    Profile_File file;
    EXPECT_EQ(file.Load(path), Profile_Load_Status::Failed);
    EXPECT_FALSE(Profile_Write_String("Lang", "Lang_ID", "5", path));
    EXPECT_TRUE(Is_Writable_Folder(path));
    EXPECT_EQ(file.Load(env.Root() + "none.ini"), Profile_Load_Status::Missing);
}
