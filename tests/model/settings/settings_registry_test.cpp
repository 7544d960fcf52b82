/*
 * Checks how settings travel between the program's global records and two registry hives kept as
 * files, one for the user and one for the machine. Most tests plant hive text or fill the records,
 * run a write or read, then compare a snapshot of the records, the stored texts and the collected
 * log lines. A round trip has to reset the records between write and read, or stale values would
 * pass for stored ones. On reading, the user's hive comes first, then the machine's, then a
 * default, and an INI file read afterwards can override the result.
 */
#include "model/settings/settings_registry.h"

#include "model/settings/settings_ini.h"
#include "tests/model/settings_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using namespace settings_test;

// The hives are planted as raw text, so a test can include short lists, stray bytes or a cut-off
// value. User_Value goes the other way, through the registry functions.
class Settings_Registry_Test : public Settings_Test {
protected:
    // A hive file: for each area its values, written as the store writes them (in quotation marks)
    // unless a value brings its own marks.
    static std::string Hive(std::initializer_list<std::pair<std::string, std::string>> areas) {
        std::string text;
        for (const auto& [area, values] : areas) {
            // The area's values follow the header unchanged, so they must bring their own line
            // ends, or the next header would land on the last value's line. Empty values give a
            // key that exists but holds nothing.
            text += "[" + Registry_Key_Path(area) + "]\r\n" + values;
        }
        return text;
    }
    void Write_User(const std::string& text) { Scoped_Settings_Env::Write(User_Hive(), text); }
    void Write_Machine(const std::string& text) { Scoped_Settings_Env::Write(Machine_Hive(), text); }

    // A value of the user's hive as a reader sees it.
    static std::optional<std::string> User_Value(std::string_view area, std::string_view name) {
        Registry_Key key;
        std::string text;
        // A missing key and a missing value both give nullopt. A test that has to tell them apart
        // opens the key itself.
        if (!Registry_Open_Key(Registry_Hive::Current_User, area, key)) return std::nullopt;
        if (!Registry_Query_Value(key, name, text)) return std::nullopt;
        return text;
    }
    bool File_Exists(const std::string& path) const {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }
};

TEST_F(Settings_Registry_Test, EverySettingWrittenToTheUserAndReadBack) {
    Fill_Settings();
    // Taken before the write, so it also catches a write that alters the records.
    const Snapshot written = Take_Snapshot(REGISTRY);
    Settings_Registry("W");
    EXPECT_TRUE(File_Exists(User_Hive()));
    EXPECT_FALSE(File_Exists(Machine_Hive())); // the machine's settings are only read

    // With the records cleared, a match below has to come from the hive.
    Reset_Settings_Records();
    Settings_Registry("R");
    Expect_Same(written, Take_Snapshot(REGISTRY));
    EXPECT_EQ(PRJ.Info.Title.View(), PRJ_Info_Edit.Title.View());
    EXPECT_EQ(PRJ.Info.Simulation, 4);
    EXPECT_EQ(PRJ.Info.Type, 0); // the analysis kind reaches the dialog's record only
    // The front line is streamed only when the check fails, which means the log has a line to
    // show.
    EXPECT_TRUE(log_.empty()) << log_.front();
    // One true and false pair per call: the first for the write, the second for the read.
    EXPECT_EQ(hooks_.Wait_Cursor_Calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Settings_Registry_Test, ValueTextsAsWritten) {
    Fill_Settings();
    // A small negative number shows that the sign and the leading zero survive the fixed eleven
    // decimals: -0.001 becomes -0.00100000000.
    Tool.Positioner_State.Tolerance = -0.001;
    E3D.Advanced = -1;
    Language_Index = 5;
    Settings_Registry("W");
    struct Case {
        std::string_view Area, Name, Text;
    } cases[] = {
        {"WindowPosi", "Window(0)", "100,50,800,600"},
        {"WindowPosi", "Window(4)", "5,6,300,500,6,100"},
        {"WindowPosi", "Toolbar_Show", "300,40,700,70"},
        {"PRJ", "Title", "Flange, stage 2 \xC3\xBC"},
        {"PRJ", "Type", "-2"},
        {"PRJ", "Simulation", "4"},
        {"PST", "Play_widSubItem", "120,80,60,40"},
        {"PST", "Grid_Advanced", "1,0,1"},
        {"JOB", "Monitor_widSubItem", "20,30,40,50,60,70,80"},
        {"VEQ", "Monitor_widSubItem", "30,35,40,45,50,55,60"},
        {"VEQ", "Download_Path", "/home/user/Velquon results"},
        {"Lang", "Lang_ID", "5"},
        {"Tool_Positioner", "Tolerance", "-0.00100000000"},
        {"Tool_Positioner", "Pitch", "10,-3"},
        {"Tool_Positioner", "PitchRotate", "45.00000000000"},
        {"Tool_Positioner", "PitchTrans", "2.50000000000"},
        {"Tool_Positioner", "Chain", "3,7"},
        {"Tool_Positioner", "Advanced", "1"},
        {"E2D", "Advanced", "1"},
        {"E3D", "Advanced", "-1"},
    };
    // The optional itself is compared, so a missing value is reported under its name and the loop
    // goes on.
    for (const Case& c : cases) EXPECT_EQ(User_Value(c.Area, c.Name), std::string(c.Text)) << c.Name;
    // Settings the registry does not keep, and credentials, never reach it.
    for (auto [area, name] : {std::pair{"PST", "Contour_MinMax"},
                              {"VEQ", "User_PW"},
                              {"VEQ", "User_ID"},
                              {"Tool_Positioner", "Color"},
                              {"PRJ", "File_Name"}}) {
        // The table above found other values in these same areas, so nullopt here means the value
        // is absent, not its key.
        EXPECT_FALSE(User_Value(area, name)) << name;
    }
    // Searches the raw file, so the name may appear neither as a key nor inside a value.
    EXPECT_EQ(Scoped_Settings_Env::Read(User_Hive()).find("PRJ_Process"), std::string::npos);
}

TEST_F(Settings_Registry_Test, EachValueFallsBackOnItsOwnToTheMachineThenToItsDefault) {
    // Good and bad values share a key on purpose: a refused value must not spoil its neighbours.
    // Window(3) has two numbers instead of four, Class is not a number, and Pitch has one number
    // of two.
    Write_User(Hive({{"WindowPosi", "Window(0)=\"0,0,800,600\"\r\nWindow(1)=\"10,20,300,400\"\r\n"
                                    "Window(3)=\"1,2\"\r\nWindow(4)=\"0,0,400,600,3,100\"\r\n"
                                    "Window(5)=\"0,0,5000,300\"\r\n\x01\x02 not a value\r\n"},
                     {"PRJ", "Title=\"\"\r\nClass=\"x\"\r\nUnit=\"2\"\r\n"},
                     {"Tool_Positioner", "Tolerance=\"-0.5\"\r\nPitch=\"7\"\r\n"},
                     // The file ends inside this value: its closing mark is lost.
                     {"VEQ", "Monitor_widSubItem=\"9,9,9,9,9,9,9\"\r\nDownload_Path=\"/data/res"}}));
    // Where both hives hold a value the texts differ, so the result shows which hive it came from.
    Write_Machine(
        Hive({{"WindowPosi", "Window(0)=\"5,5,640,480\"\r\nWindow(1)=\"1,1,100,100\"\r\n"
                             "Window(2)=\"7,8,300,200\"\r\nWindow(5)=\"2,3,400,300\"\r\n"
                             "Toolbar_Show=\"1,2,3,4\"\r\n"},
              {"PRJ", "Title=\"Machine title\"\r\nClass=\"7\"\r\nSimulation=\"3\"\r\nUnit=\"1\"\r\n"},
              {"Tool_Positioner", "Pitch=\"2,5\"\r\nPitchTrans=\"1.25\"\r\n"},
              {"VEQ", "Download_Path=\"/srv/results\"\r\nMonitor_widSubItem=\"1,2,3,4,5,6,7\"\r\n"},
              {"Lang", "Lang_ID=\"2\"\r\n"},
              {"E2D", "Advanced=\"1\"\r\n"}}));
    // Starts from the records as they stand before the read, so an entry not replaced below is
    // expected to stay unchanged.
    Snapshot expected = Take_Snapshot(REGISTRY);
    // From the user's key, though the machine's has values too.
    expected["Window(0)"] = "0,0,800,600/1";
    expected["Window(1)"] = "10,20,300,400";
    // One stored text feeds two entries: of 0,0,400,600,3,100 the first four numbers are the
    // placement and the last two the divider.
    expected["Window(4)"] = "0,0,400,600";
    expected["Window(4) divider"] = "3,100";
    // For a text an empty value is a real value, so it hides the machine's title. For the Advanced
    // settings an empty value counts as missing instead.
    expected["Title"] = "";
    expected["Unit"] = "2";
    expected["Tolerance"] = "-0.50000000000";
    // Stands although the next value in the same key is cut off.
    expected["VEQ Monitor_widSubItem"] = "9,9,9,9,9,9,9";
    // From the machine's key: missing, malformed, off the screen or damaged for the user.
    expected["Window(2)"] = "7,8,300,200";
    // The user's width of 5000 is refused, and the whole placement then comes from the machine.
    expected["Window(5)"] = "2,3,400,300";
    expected["Toolbar_Show"] = "1,2,3,4";
    expected["Class"] = "7";
    expected["Simulation"] = "3";
    // The pair is taken whole from one hive: the user's lone 7 is dropped, not joined with the
    // machine's 5.
    expected["Pitch"] = "2,5";
    expected["PitchTrans"] = "1.25000000000";
    expected["Download_Path"] = "/srv/results";
    expected["Lang_ID"] = "2";
    expected["E2D Advanced"] = "1";
    // In neither: the value's default (a placement 0, the lists 0); kept fields stay.
    expected["Window(3)"] = "0,0,0,0";
    expected["Play_widSubItem"] = "0,0,0,0";
    expected["Grid_Advanced"] = "0,0,0";
    expected["Flow_Advanced"] = "0,0,0";
    expected["JOB Monitor_widSubItem"] = "0,0,0,0,0,0,0";
    expected["Chain"] = "1,1";
    expected["E3D Advanced"] = "-1";

    Settings_Registry("R");
    Expect_Same(expected, Take_Snapshot(REGISTRY));
    EXPECT_EQ(PRJ.Info.Class, 7);
    EXPECT_EQ(PRJ.Info.Title.View(), "");

    // A value missing for the user is logged for the user; a malformed one is not.
    EXPECT_EQ(Log_Count("RegQueryValueEx(Window(2)) /= ERROR_SUCCESS"), 1);
    EXPECT_EQ(Log_Count("RegQueryValueEx(Window(3)) /= ERROR_SUCCESS"), 1); // the machine lacks it
    // The user's "x" is present though unusable, and the machine has a 7, so neither lookup writes
    // a line.
    EXPECT_EQ(Log_Count("RegQueryValueEx(Class) /= ERROR_SUCCESS"), 0);
    // Without its closing mark the user's value counts as absent, so unlike the malformed Class it
    // is logged.
    EXPECT_EQ(Log_Count("RegQueryValueEx(Download_Path) /= ERROR_SUCCESS"), 1);
    EXPECT_EQ(Log_Count("RegQueryValueEx(Window(0)) /= ERROR_SUCCESS"), 0);
    // No JOB, PST or E3D key in either hive; no Lang or E2D key for the user.
    EXPECT_EQ(Log_Count("RegOpenKeyEx /= ERROR_SUCCESS"), 2 + 2 + 2 + 1 + 1);
}

TEST_F(Settings_Registry_Test, TheINIFileOverridesTheRegistry) {
    Fill_Settings();
    // Taken before the records change, so it holds what the registry receives.
    const Snapshot in_registry = Take_Snapshot(BOTH);
    Settings_Registry("W");
    // Other values in the file; three keys taken out of it.
    Language_Index = 5;
    Tool.Positioner_State.PitchTrans = 7.5;
    Tool.Positioner_State.Tolerance = -0.125;
    E2D.Advanced = -1;
    for (int k = 0; k < JOB_COLUMN_COUNT; ++k) JOB.Column_Widths[k] = 11;
    Settings_INI("W");
    std::string text = Scoped_Settings_Env::Read(Ini_File());
    // Several areas have an Advanced key, so the search includes the -1 given to E2D above.
    for (const char* key : {"Tolerance=", "Advanced=-1", "Window(2)="}) {
        std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // Removes the line with its line end: a key at 40 with the line end at 55 loses 16
        // characters. If no line end follows, npos + 1 wraps to 0 and the count becomes huge, so
        // erase stops at the end of the text.
        text.erase(at, text.find('\n', at) + 1 - at);
    }
    Scoped_Settings_Env::Write(Ini_File(), text);

    Reset_Settings_Records();
    Process_Accepted.Save_Remeshing_Default = 1;
    // The order decides who wins: read last, the registry would put its own values back over the
    // file's.
    Settings_Registry("R");
    Settings_INI("R");
    Snapshot expected = in_registry;
    expected["Lang_ID"] = "5";                                   // the file's value wins
    expected["PitchTrans"] = "7.50000000000";                    // the file's value wins
    expected["JOB Monitor_widSubItem"] = "11,11,11,11,11,11,11"; // the file's value wins
    expected["Tolerance"] = in_registry.at("Tolerance");         // not in the file: the registry's stays
    expected["E2D Advanced"] = in_registry.at("E2D Advanced");   // not in the file: the registry's stays
    expected["Window(2)"] = "0,0,0,0";                           // not in the file: the file's rule sets it
    Expect_Same(expected, Take_Snapshot(BOTH));
}

TEST_F(Settings_Registry_Test, SmallAreasFromUserMachineOrLocale) {
    // No hive text below stores 5 for Advanced, so finding it afterwards means the read left the
    // field alone.
    constexpr std::int32_t KEPT = 5;
    struct Case {
        const char* Name;
        std::string User, Machine; // hive texts; empty for no file
        const char* Locale;
        std::int32_t E3D, E2D, Language;
        // Failed opens are counted over the three reads and both hives, so with no hive files at
        // all the count is 3 * 2 = 6.
        int Open_Failures, Advanced_Query_Failures;
    } cases[] = {
        // E2D and Lang: no key in either hive (two lines each).
        {"first token only", Hive({{"E3D", "Advanced=\" 1 , 0\"\r\n"}}), "", "C", 1, KEPT, 0, 4, 0},
        // An empty value is found, so it writes no line, and counts as missing.
        {"empty user value, machine -1", Hive({{"E3D", "Advanced=\"\"\r\n"}}),
         Hive({{"E3D", "Advanced=\"-1\"\r\n"}, {"E2D", "Advanced=\"1\"\r\n"}}), "C", -1, 1, 0, 1 + 2, 0},
        {"user key without the value", Hive({{"E3D", ""}}), "", "C", KEPT, KEPT, 0, 1 + 2 + 2, 1},
        // The machine's hive and the locale are not consulted.
        {"Lang_ID 7 means English", Hive({{"Lang", "Lang_ID=\"7\"\r\n"}}),
         Hive({{"Lang", "Lang_ID=\"3\"\r\n"}}), "ko_KR", KEPT, KEPT, 0, 2 + 2, 0},
        {"Lang_ID not a number", Hive({{"Lang", "Lang_ID=\"abc\"\r\n"}}),
         Hive({{"Lang", "Lang_ID=\"3\"\r\n"}}), "ko_KR", KEPT, KEPT, 3, 2 + 2, 0},
        {"no Lang anywhere, Japanese", "", "", "ja_JP.UTF-8", KEPT, KEPT, 4, 6, 0},
        {"no Lang anywhere, Hong Kong", "", "", "zh_HK", KEPT, KEPT, 3, 6, 0},
        {"no Lang anywhere, English", "", "", "en_GB", KEPT, KEPT, 0, 6, 0},
    };
    for (const Case& c : cases) {
        ::unlink(User_Hive().c_str());
        ::unlink(Machine_Hive().c_str());
        if (!c.User.empty()) Write_User(c.User);
        if (!c.Machine.empty()) Write_Machine(c.Machine);
        // In POSIX LC_ALL outranks LANG and the other LC_ variables, so the language set on the
        // host should not decide the outcome.
        Scoped_Env_Var locale("LC_ALL", c.Locale);
        E3D.Advanced = KEPT;
        E2D.Advanced = KEPT;
        // 9 is not an expected result in any case, so the language read has to replace it every
        // time.
        Language_Index = 9;
        // Drops the lines of the previous case, as the counts below are exact.
        log_.clear();
        Settings_Registry_Read_E3D();
        Settings_Registry_Read_E2D();
        Settings_Registry_Read_Lang();
        EXPECT_EQ(E3D.Advanced, c.E3D) << c.Name;
        EXPECT_EQ(E2D.Advanced, c.E2D) << c.Name;
        // A number outside the known languages, such as 7, settles on 0 at once, while "abc" is no
        // number and lets the machine's 3 through.
        EXPECT_EQ(Language_Index, c.Language) << c.Name;
        // For the user key without the value, E3D fails to open for the machine alone, and E2D and
        // Lang fail in both hives: 1 + 2 + 2 = 5.
        EXPECT_EQ(Log_Count("RegOpenKeyEx /= ERROR_SUCCESS"), c.Open_Failures) << c.Name;
        EXPECT_EQ(Log_Count("RegQueryValueEx(Advanced) /= ERROR_SUCCESS"), c.Advanced_Query_Failures)
            << c.Name;
    }
}

TEST_F(Settings_Registry_Test, OpenKeyReadersCloseTheirKey) {
    Write_User(
        Hive({{"Lang", "Other=\"1\"\r\n"}, {"E3D", "Advanced=\"1\"\r\n"}, {"E2D", "Advanced=\"x\"\r\n"}}));
    Registry_Key key;
    // Neither of the two results a reader reports, so the first check proves that status was set.
    int status = -1;

    ASSERT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "Lang", key));
    Language_Index = 4;
    Settings_Registry_Get_Lang_ID(key, status);
    EXPECT_EQ(status, 0);
    // The preset 4 is overwritten even though nothing was found.
    EXPECT_EQ(Language_Index, 0); // no locale fallback here
    EXPECT_FALSE(key.Is_Open());
    EXPECT_EQ(Log_Count("RegQueryValueEx(Lang_ID) /= ERROR_SUCCESS"), 1);

    ASSERT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "E3D", key));
    E3D.Advanced = -1;
    Settings_Registry_Get_E3D_Advanced(key, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(E3D.Advanced, 1);
    EXPECT_FALSE(key.Is_Open());

    ASSERT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "E2D", key));
    E2D.Advanced = -1;
    Settings_Registry_Get_E2D_Advanced(key, status);
    EXPECT_EQ(status, 0);
    // Unlike the language reader, this one leaves its field as it was when the value cannot be
    // used.
    EXPECT_EQ(E2D.Advanced, -1);
    EXPECT_FALSE(key.Is_Open());
    EXPECT_EQ(Log_Count("RegQueryValueEx(Advanced) /= ERROR_SUCCESS"), 0); // present, only unusable
}

TEST_F(Settings_Registry_Test, ProjectDefaultsWrittenOnlyWhenAskedFor) {
    Write_User(Hive({{"PRJ", "Title=\"Old default\"\r\n"}}));
    Fill_Settings();
    // Has to follow Fill_Settings, after which project values would otherwise be written, as
    // ValueTextsAsWritten shows.
    PRJ_Info_Accepted.Save_As_Default = 0;
    Settings_Registry("W");
    // The write updates the hive in place: an area it skips keeps its old values.
    EXPECT_EQ(User_Value("PRJ", "Title"), "Old default");
    EXPECT_FALSE(User_Value("PRJ", "Class"));

    ::unlink(User_Hive().c_str());
    Settings_Registry("W");
    Registry_Key key;
    EXPECT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "PRJ", key)); // created, without values
    EXPECT_FALSE(User_Value("PRJ", "Title"));
    // The flag holds back the project values, not the other areas.
    EXPECT_TRUE(User_Value("WindowPosi", "Window(0)"));
}

TEST_F(Settings_Registry_Test, AHiveThatCannotBeWrittenIsLeftAndLogged) {
    // A folder cannot be opened for writing as a file, whatever rights the test runs with, so this
    // is steadier than removing permissions.
    ASSERT_TRUE(Make_Folders(User_Hive())); // a folder where the user's hive should be
    Fill_Settings();
    Settings_Registry("W");
    // Only the window area logs a key that cannot be created.
    EXPECT_EQ(log_, std::vector<std::string>{"RegCreateKeyEx /= ERROR_SUCCESS"});
    // A failed write for the user must not be diverted to the machine's hive.
    EXPECT_FALSE(File_Exists(Machine_Hive()));
}

TEST_F(Settings_Registry_Test, OtherModesDoNothingButShowTheWaitCursor) {
    Write_User(Hive({{"Lang", "Lang_ID=\"5\"\r\n"}}));
    for (const char* mode : {"U", "X", "r", "", " W"}) {
        Fill_Settings();
        const Snapshot before = Take_Snapshot(BOTH);
        const std::string hive = Scoped_Settings_Env::Read(User_Hive());
        // Clears the recorded calls, so the pair checked below belongs to this mode alone.
        hooks_.Clear();
        Settings_Registry(mode);
        Expect_Same(before, Take_Snapshot(BOTH));
        EXPECT_EQ(Scoped_Settings_Env::Read(User_Hive()), hive) << mode;
        EXPECT_EQ(hooks_.Wait_Cursor_Calls, (std::vector<bool>{true, false})) << mode;
    }
    // A trailing space does not matter, whereas the leading space in " W" and the lower-case "r"
    // above made the mode unknown.
    Settings_Registry("R ");
    EXPECT_EQ(Language_Index, 5);

    int status = 0;
    Settings_Registry_Read_All(status);
    EXPECT_EQ(status, 1);
    // Back to 0, so the 1 checked next must come from the write and not be left over from the
    // read.
    status = 0;
    Settings_Registry_Write_All(status);
    EXPECT_EQ(status, 1);
}

TEST_F(Settings_Registry_Test, ModuleResetsGetTheirListsBack) {
    Write_User(Hive({{"JOB", "Monitor_widSubItem=\"20,100,-5,80,80,80,70\"\r\n"},
                     {"VEQ", "Monitor_widSubItem=\"1,2,3\"\r\nDownload_Path=\"/srv/r\"\r\n"}}));
    Settings_Registry_Read_JOB();
    Settings_Registry_Read_VEQ();
    // A negative width becomes 0 by itself, and the six others are kept.
    EXPECT_EQ(Ints(JOB.Column_Widths, JOB_COLUMN_COUNT), "20,100,0,80,80,80,70");
    // A list that is too short is refused as a whole: the widths become 0 instead of starting with
    // 1,2,3.
    EXPECT_EQ(Ints(VEQ_Module.widSubItem, VEQ_COLUMN_COUNT), "0,0,0,0,0,0,0"); // too few values
    // The path is read on its own, so the refused list beside it does no harm.
    EXPECT_EQ(VEQ_Module.Download_Path.View(), "/srv/r");
}

} // namespace
