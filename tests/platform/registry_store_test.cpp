/*
 * Checks the registry store, which keeps keys and values in one text file per hive, through its
 * key functions and through the area reader and writer built for whole areas. Each test first
 * makes a Scoped_Settings_Env, so that the hive paths point into a temporary folder, and then
 * writes hives through the store or by hand. Reads try the user's hive first and the machine's
 * second, value by value, and report which one answered. Where failures matter, a Log_Lines object
 * collects the log, and its exact lines are part of the expectation.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "tests/platform/settings_env.h"

namespace {

// Keeps the log lines written while it lives.
class Log_Lines {
public:
    // The log is given the address of lines_, so the destructor has to detach it before the vector
    // is destroyed.
    Log_Lines() { Log_Capture(&lines_); }
    ~Log_Lines() { Log_Capture(nullptr); }
    // The reference is not const, so a test can clear the lines between two phases.
    std::vector<std::string>& operator()() { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Start of a section line in a hive file; a test appends the area's name and "]".
const std::string AREA_HEADER = "[SOFTWARE\\TOVK\\QUELM_2014\\";

// Accepts a value only when it holds a comma, as a stand-in for a value's own check.
bool Has_Comma(std::string_view text) { return text.find(',') != std::string_view::npos; }

} // namespace

TEST(Registry_Store, HivesLieWhereTheSettingsFolderAndXdgSay) {
    Scoped_Settings_Env env;
    EXPECT_EQ(Registry_Hive_Path(Registry_Hive::Current_User),
              env.Config_Home() + "TOVK/QUELM_2014/registry.ini");
    EXPECT_EQ(Registry_Hive_Path(Registry_Hive::Local_Machine), env.Machine_Folder() + "registry.ini");
    EXPECT_EQ(Registry_Key_Path("PST"), "SOFTWARE\\TOVK\\QUELM_2014\\PST");
    ::unsetenv("XDG_CONFIG_DIRS");
    // Without XDG_CONFIG_DIRS the machine hive lies under /etc/xdg. The variable need not be put
    // back here, since env restores it on leaving the test.
    EXPECT_EQ(Registry_Hive_Path(Registry_Hive::Local_Machine), "/etc/xdg/TOVK/QUELM_2014/registry.ini");
}

TEST(Registry_Store, WrittenValuesReadBackFromTheUsersHive) {
    Scoped_Settings_Env env;
    Log_Lines log;
    {
        // This writer is not closed explicitly; leaving the block has to be enough for its values
        // to reach the file.
        Registry_Area_Writer w("WindowPosi");
        ASSERT_TRUE(w.Is_Open());
        EXPECT_TRUE(w.Write("Window(0)", "100,100,800,600"));
        EXPECT_TRUE(w.Write("Window(4)", "0,0,300,500,6,600"));
        // The new value takes the place of the old one: the file expected below has a single
        // Window(0) line, still ahead of Window(4).
        EXPECT_TRUE(w.Write("Window(0)", "1,2,3,4")); // the last value set wins
    }
    {
        Registry_Area_Writer w("VEQ");
        // Blanks at the ends and quotes inside must survive. The quotes are written without
        // escapes, so a reader has to take the outermost pair as the limits of the value.
        EXPECT_TRUE(w.Write("Download_Path", "  /data/with \"quotes\" and blanks  "));
        EXPECT_TRUE(w.Write("Empty", ""));
        EXPECT_TRUE(w.Close());
    }
    const std::string text = Scoped_Settings_Env::Read(Registry_Hive_Path(Registry_Hive::Current_User));
    // The exact layout: CRLF line ends, areas in the order they were written, and an empty line
    // between areas but not after the last.
    EXPECT_EQ(text, AREA_HEADER +
                        "WindowPosi]\r\nWindow(0)=\"1,2,3,4\"\r\nWindow(4)=\"0,0,300,500,6,600\"\r\n\r\n" +
                        AREA_HEADER +
                        "VEQ]\r\nDownload_Path=\"  /data/with \"quotes\" and blanks  \"\r\nEmpty=\"\"\r\n");

    std::string value;
    // Area and value names are given in another case than they were written in, and must still
    // match.
    Registry_Area_Reader windows("windowposi");
    EXPECT_EQ(windows.Read("WINDOW(0)", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "1,2,3,4");
    Registry_Area_Reader veq("VEQ");
    EXPECT_EQ(veq.Read("Download_Path", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "  /data/with \"quotes\" and blanks  ");
    // An empty value that exists counts as found: the source is the user's hive, not None.
    EXPECT_EQ(veq.Read("Empty", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "");
    EXPECT_TRUE(log().empty());
}

TEST(Registry_Store, EachValueFallsBackOnItsOwnToTheMachineHive) {
    Scoped_Settings_Env env;
    // The user's hive uses CRLF and the machine's plain LF, so both line ends are read here. "7"
    // has no comma and will fail Has_Comma.
    Scoped_Settings_Env::Write(Registry_Hive_Path(Registry_Hive::Current_User),
                               AREA_HEADER + "JOB]\r\nKept=\"1,1\"\r\nMalformed=\"7\"\r\n");
    Scoped_Settings_Env::Write(Registry_Hive_Path(Registry_Hive::Local_Machine),
                               AREA_HEADER + "JOB]\nKept=\"9,9\"\nMissing=\"2,2\"\nMalformed=\"3,3\"\n");
    Log_Lines log;
    Registry_Area_Reader reader("JOB");
    std::string value;
    // The user's good value stands even though the machine holds another one.
    EXPECT_EQ(reader.Read("Kept", value, Has_Comma), Registry_Source::Current_User);
    EXPECT_EQ(value, "1,1");
    EXPECT_EQ(reader.Read("Missing", value, Has_Comma), Registry_Source::Local_Machine);
    EXPECT_EQ(value, "2,2");
    // The check rejects the user's "7", and the reader goes on to the machine's "3,3" as if the
    // user had no such value.
    EXPECT_EQ(reader.Read("Malformed", value, Has_Comma), Registry_Source::Local_Machine);
    EXPECT_EQ(value, "3,3");
    // The variable still holds "3,3" at this point, so the empty result shows that a failed read
    // clears it. Of the log lines, Missing gives one, as only the user's hive lacks it, and
    // Nowhere gives two, one for each hive.
    EXPECT_EQ(reader.Read("Nowhere", value, Has_Comma), Registry_Source::None);
    EXPECT_EQ(value, "");
    // Failed queries are logged per hive; a malformed value is not.
    EXPECT_EQ(log(), (std::vector<std::string>{"RegQueryValueEx(Missing) /= ERROR_SUCCESS",
                                               "RegQueryValueEx(Nowhere) /= ERROR_SUCCESS",
                                               "RegQueryValueEx(Nowhere) /= ERROR_SUCCESS"}));
}

TEST(Registry_Store, KeysThatDoNotOpenAreLoggedOncePerHive) {
    Scoped_Settings_Env env;
    Log_Lines log;
    Registry_Area_Reader reader("E2D");
    std::string value;
    EXPECT_EQ(reader.Read("Advanced", value), Registry_Source::None);
    // With neither hive present, two reads over two hives could give four lines; two are expected,
    // because a key that did not open is not reported again for the next value.
    EXPECT_EQ(reader.Read("Other", value), Registry_Source::None);
    EXPECT_EQ(log(),
              (std::vector<std::string>{"RegOpenKeyEx /= ERROR_SUCCESS", "RegOpenKeyEx /= ERROR_SUCCESS"}));
}

TEST(Registry_Store, TheMachineHiveIsNeverWritten) {
    Scoped_Settings_Env env;
    const std::string machine = Registry_Hive_Path(Registry_Hive::Local_Machine);
    const std::string machine_text = AREA_HEADER + "Lang]\r\nLang_ID=\"4\"\r\n";
    Scoped_Settings_Env::Write(machine, machine_text);

    Registry_Key key;
    Registry_Disposition disposition{};
    // Creating a key in the machine hive fails and leaves the key closed, and setting a value
    // through a closed key fails as well.
    EXPECT_FALSE(Registry_Create_Key(Registry_Hive::Local_Machine, "Lang", key, disposition));
    EXPECT_FALSE(key.Is_Open());
    EXPECT_FALSE(Registry_Set_Value(key, "Lang_ID", "5"));
    {
        // The area writer works on the user's hive, so this write succeeds. From then on the
        // user's "5" hides the machine's "4", whose file stays the same byte for byte.
        Registry_Area_Writer w("Lang");
        EXPECT_TRUE(w.Write("Lang_ID", "5"));
    }
    EXPECT_EQ(Scoped_Settings_Env::Read(machine), machine_text);
    std::string value;
    Registry_Area_Reader reader("Lang");
    EXPECT_EQ(reader.Read("Lang_ID", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "5");
}

TEST(Registry_Store, ADamagedHiveLosesOnlyTheDamagedValues) {
    Scoped_Settings_Env env;
    const std::string user = Registry_Hive_Path(Registry_Hive::Current_User);
    {
        Registry_Area_Writer w("PST");
        w.Write("Play_widSubItem", "120,0,80,60");
        w.Write("Grid_Advanced", "0,1,0");
    }
    {
        Registry_Area_Writer w("JOB");
        w.Write("Monitor_widSubItem", "20,100,80,80,80,80,80");
    }
    // PST was written first and JOB second, so the Monitor_widSubItem line ends the file and is
    // the one that the cut below hits.
    std::string text = Scoped_Settings_Env::Read(user);
    // Junk between the lines, then the file cut short inside the last value.
    text.insert(text.find("Grid_Advanced"), "\x01\x02 junk\r\n=\r\n;Grid_Advanced=\"9,9,9\"\r\n");
    // The last eight characters are "80,80", the closing quote, CR and LF. What remains is an
    // opening quote and "20,100,80,80,80," with no end.
    text.resize(text.size() - 8);
    Scoped_Settings_Env::Write(user, text);
    Scoped_Settings_Env::Write(Registry_Hive_Path(Registry_Hive::Local_Machine),
                               AREA_HEADER + "JOB]\r\nMonitor_widSubItem=\"1,2,3,4,5,6,7\"\r\n");

    std::string value;
    Registry_Area_Reader pst("PST");
    EXPECT_EQ(pst.Read("Play_widSubItem", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "120,0,80,60");
    Registry_Area_Reader job("JOB");
    // A value without its closing quote is not returned in part; it counts as missing, and the
    // machine's value answers.
    EXPECT_EQ(job.Read("Monitor_widSubItem", value), Registry_Source::Local_Machine);
    EXPECT_EQ(value, "1,2,3,4,5,6,7");

    // The line starting with a semicolon has a different name and must not pass its "9,9,9" on to
    // Grid_Advanced, whose own line follows the junk intact.
    EXPECT_EQ(pst.Read("Grid_Advanced", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "0,1,0");

    // Writing the area again repairs it and keeps the rest.
    {
        Registry_Area_Writer w("JOB");
        w.Write("Monitor_widSubItem", "7,6,5,4,3,2,1");
    }
    // New readers are made after the repair. The source of Monitor_widSubItem moves back from the
    // machine's hive to the user's, while PST still has its value.
    Registry_Area_Reader pst2("PST"), job2("JOB");
    EXPECT_EQ(pst2.Read("Play_widSubItem", value), Registry_Source::Current_User);
    EXPECT_EQ(job2.Read("Monitor_widSubItem", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "7,6,5,4,3,2,1");
}

TEST(Registry_Store, QueriesFollowTheRegistryRules) {
    Scoped_Settings_Env env;
    // A hive written by hand: a key that exists only as the parent of Deeper, a section in lower
    // case, an unquoted value, one value on each side of the length limit, and one without its
    // closing quote.
    Scoped_Settings_Env::Write(Registry_Hive_Path(Registry_Hive::Current_User),
                               "[SOFTWARE\\TOVK\\QUELM_2014\\Tool_Positioner\\Deeper]\r\n"
                               "[software\\tovk\\quelm_2014\\E3D]\r\n"
                               "Advanced=1, 0\r\n"
                               "Fits=\"" +
                                   std::string(1023, 'x') +
                                   "\"\r\n"
                                   "TooLong=\"" +
                                   std::string(1024, 'x') +
                                   "\"\r\n"
                                   "Cut=\"abc\r\n");
    Registry_Key key;
    // A key opens when it or one of its subkeys exists, values or not; names ignore case.
    EXPECT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "Tool_Positioner", key));
    // An empty area name stands for the key above all areas, which exists because its subkeys do.
    EXPECT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "", key));
    // "Tool" is only the beginning of Tool_Positioner. Keys are matched by whole names between
    // backslashes, not by leading characters.
    EXPECT_FALSE(Registry_Open_Key(Registry_Hive::Current_User, "Tool", key));
    EXPECT_FALSE(Registry_Open_Key(Registry_Hive::Local_Machine, "E3D", key));
    ASSERT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "E3D", key));

    std::string value;
    EXPECT_TRUE(Registry_Query_Value(key, "advanced", value)); // written by hand, without quotes
    EXPECT_EQ(value, "1, 0");
    EXPECT_TRUE(Registry_Query_Value(key, "Fits", value));
    EXPECT_EQ(value.size(), 1023u);
    // 1023 characters are the most a query returns. One more makes it fail and empties the result,
    // which still held the 1023 from Fits.
    EXPECT_FALSE(Registry_Query_Value(key, "TooLong", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(Registry_Query_Value(key, "Cut", value));
    EXPECT_TRUE(Registry_Close_Key(key));
    // Fits could be read a moment ago; after the close the same query fails.
    EXPECT_FALSE(Registry_Query_Value(key, "Fits", value));

    Registry_Disposition disposition{};
    ASSERT_TRUE(Registry_Create_Key(Registry_Hive::Current_User, "E3D", key, disposition));
    // The section is spelled in lower case in the file, yet it counts as the same key, so no
    // second one is created.
    EXPECT_EQ(disposition, Registry_Disposition::Opened_Existing_Key);
    // Values are stored as name=value lines, so a name containing "=" would be split in the wrong
    // place, and an empty name would leave nothing to look up. Both are refused.
    EXPECT_FALSE(Registry_Set_Value(key, "a=b", "1"));
    EXPECT_FALSE(Registry_Set_Value(key, "", "1"));
    EXPECT_TRUE(Registry_Close_Key(key));
    // A created key exists afterwards even without values.
    ASSERT_TRUE(Registry_Create_Key(Registry_Hive::Current_User, "PRJ", key, disposition));
    EXPECT_EQ(disposition, Registry_Disposition::Created_New_Key);
    EXPECT_TRUE(Registry_Close_Key(key));
    EXPECT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "PRJ", key));
}

// Both keys are open before either is closed. If closing b wrote back the hive as it was when b
// was created, the "1" set through a would be lost.
TEST(Registry_Store, KeysOpenAtTheSameTimeDoNotUndoEachOther) {
    Scoped_Settings_Env env;
    Registry_Key a, b;
    Registry_Disposition disposition{};
    ASSERT_TRUE(Registry_Create_Key(Registry_Hive::Current_User, "E2D", a, disposition));
    ASSERT_TRUE(Registry_Create_Key(Registry_Hive::Current_User, "E3D", b, disposition));
    EXPECT_TRUE(Registry_Set_Value(a, "Advanced", "1"));
    EXPECT_TRUE(Registry_Set_Value(b, "Advanced", "-1"));
    EXPECT_TRUE(Registry_Close_Key(a));
    EXPECT_TRUE(Registry_Close_Key(b));
    std::string value;
    Registry_Area_Reader e2d("E2D"), e3d("E3D");
    EXPECT_EQ(e2d.Read("Advanced", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "1");
    EXPECT_EQ(e3d.Read("Advanced", value), Registry_Source::Current_User);
    EXPECT_EQ(value, "-1");
}

TEST(Registry_Store, FailedWritesAreLoggedAndReported) {
    Scoped_Settings_Env env;
    Log_Lines log;
    // The settings folder cannot be made: a file stands where its parent folder should be.
    Scoped_Settings_Env::Write(env.Config_Home() + "TOVK", "not a folder");
    {
        Registry_Area_Writer w("Tool_Positioner");
        // Opening the area succeeds although its folder cannot be made; the failure only shows
        // when the values have to be stored.
        ASSERT_TRUE(w.Is_Open());
        w.Write("Tolerance", "-0.00100000000");
        w.Write("Pitch", "10,3");
        EXPECT_FALSE(w.Close());
        // A second Close repeats the failure but not the work: the log below has one line per
        // value, in the order they were written, and none twice.
        EXPECT_FALSE(w.Close());
    }
    EXPECT_EQ(log(), (std::vector<std::string>{"RegSetValueEx(Tolerance) /= ERROR_SUCCESS",
                                               "RegSetValueEx(Pitch) /= ERROR_SUCCESS"}));

    // A hive that cannot be read is never written over: the key is not created.
    log().clear();
    ::unlink((env.Config_Home() + "TOVK").c_str());
    // This makes a folder at the path of the hive file itself, so the hive exists but cannot be
    // read as a file.
    ASSERT_TRUE(Make_Folders(Registry_Hive_Path(Registry_Hive::Current_User)));
    {
        Registry_Area_Writer w("WindowPosi");
        EXPECT_FALSE(w.Is_Open());
        EXPECT_FALSE(w.Write("Window(0)", "1,2,3,4"));
    }
    // Only the failed creation is logged; the refused Write adds no line of its own.
    EXPECT_EQ(log(), (std::vector<std::string>{"RegCreateKeyEx /= ERROR_SUCCESS"}));
    // The folder must still stand where it was, which shows that nothing was put in its place.
    EXPECT_TRUE(Is_Writable_Folder(Registry_Hive_Path(Registry_Hive::Current_User)));
}
