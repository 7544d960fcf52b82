#include "model/settings/settings_ini.h"

#include "model/conditions/folder_slots.h"
#include "model/settings/settings_registry.h"
#include "model/shell/file_names.h"
#include "platform/folders.h"
#include "platform/hooks.h"
#include "tests/model/settings_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using namespace settings_test;

class Settings_INI_Test : public Settings_Test {
protected:
    void Write_Ini(const std::string& text) { Scoped_Settings_Env::Write(Ini_File(), text); }
    std::string Read_Ini() const { return Scoped_Settings_Env::Read(Ini_File()); }
    // The value of a key as the file holds it.
    std::optional<std::string> Ini_Value(std::string_view section, std::string_view key) const {
        Profile_File f;
        f.Load(Ini_File());
        return f.Find(section, key);
    }
};

TEST_F(Settings_INI_Test, EverySettingWrittenAndReadBack) {
    Fill_Settings();
    const Snapshot written = Take_Snapshot(INI);
    Settings_INI("W");
    Reset_Settings_Records();
    // The remeshing keys are read while the process-control dialog's box is ticked in this run.
    Process_Accepted.Save_Remeshing_Default = 1;
    Settings_INI("R");
    Expect_Same(written, Take_Snapshot(INI));
    // The open project takes the project defaults; its analysis kind stays its own.
    EXPECT_EQ(PRJ.Info.Title.View(), PRJ_Info_Edit.Title.View());
    EXPECT_EQ(PRJ.Info.Simulation, 4);
    EXPECT_EQ(PRJ.Info.Type, 0);
    EXPECT_EQ(PRJ_Info_Edit.Type, 0xFFFE); // -2 in the low 16 bits, 0 in the high ones
    EXPECT_EQ(PRJ.Process.FE_Error, 0.0125);
    EXPECT_EQ(PRJ.Process.Remeshing_Type, 2);
    // The store reports nothing and the wait cursor came and went each time.
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(hooks_.Wait_Cursor_Calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Settings_INI_Test, ValueTextsAsWritten) {
    Fill_Settings();
    Tool.Positioner_State.Tolerance = -0.001;
    Tool.Background_Mode = 200;
    PRJ.Info.Zaveduv = 1; // cold forming: the cold keys are written
    Settings_INI("W");
    struct Case {
        std::string_view Section, Key, Text;
    } cases[] = {
        {"WindowPosi", "Toolbar_Show", "300,40,700,70"},
        {"WindowPosi", "Window(0)", "100,50,800,600"},
        {"WindowPosi", "Window(4)", "5,6,300,500,6,100"},
        {"PRJ_Info", "Title", "Flange, stage 2 \xC3\xBC"},
        {"PRJ_Info", "Type", "-2"},
        {"PRJ_Process3D", "Remeshing_Type", "2"},
        {"PRJ_Process3D", "Angle_Max", "3.50000000E+01"},
        {"PRJ_Process3D", "FE_Error_Cold", "1.25000000E-02"},
        {"PRJ_Process3D", "Velocity_Pressure_Error_Cold", "2.50000000E-04"},
        {"PST", "Grid_Advanced", "1,0,1"},
        {"PST", "Contour_MinMax", "1"},
        {"JOB", "Monitor_widSubItem", "20,30,40,50,60,70,80"},
        {"VEQ", "Download_Path", "/home/user/Velquon results"},
        {"VEQ", "User_Auto", ""},
        {"VEQ", "User_ID", ""},
        {"VEQ", "User_Name", ""},
        {"VEQ", "User_PW", ""},
        {"Lang", "Lang_ID", "4"},
        {"Tool_Positioner", "Chain", "3,7"},
        {"Tool_Positioner", "Pitch", "10,-3"},
        {"Tool_Positioner", "Tolerance", "-1.00000000E-03"},
        {"Tool_Positioner", "PitchRotate", "4.50000000E+01"},
        {"Tool_Background", "Color", "-56"},
        {"E2D", "Advanced", "1"},
        {"MDI", "Axis", "-1,1,-1"},
        {"Dialog", "Rect", "120,80"},
        {"Dialog", "Size", "90,22"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ini_Value(c.Section, c.Key), std::string(c.Text)) << c.Key;
    EXPECT_FALSE(Ini_Value("PRJ_Process3D", "FE_Error_Hot"));
    EXPECT_FALSE(Ini_Value("PRJ_Process2D", "Solver"));
    // Sections in the order of the areas, lines ended by CR LF.
    const std::string text = Read_Ini();
    EXPECT_LT(text.find("[WindowPosi]"), text.find("[PRJ_Info]"));
    EXPECT_LT(text.find("[PRJ_Info]"), text.find("[PRJ_Process3D]"));
    EXPECT_LT(text.find("[Tool_Background]"), text.find("[Dialog]"));
    EXPECT_EQ(text.substr(0, 14), "[WindowPosi]\r\n");

    // A colour of 200 reads back as the same byte.
    Tool.Background_Mode = 0;
    Settings_INI("R");
    EXPECT_EQ(Tool.Background_Mode, 200);
    EXPECT_EQ(Tool.Positioner_State.Tolerance, -0.001);
}

TEST_F(Settings_INI_Test, FirstStartWithoutStoresGivesTheStartState) {
    struct Case {
        const char* Locale;
        int Language;
    } locales[] = {{"ko_KR.UTF-8", 5}, {"ja_JP", 4}, {"zh_CN.UTF-8", 2}, {"zh_SG", 2},
                   {"zh_TW.Big5", 3},  {"zh_HK", 3}, {"de_DE.UTF-8", 0}, {"C", 0}};
    for (const Case& c : locales) {
        Scoped_Env_Var locale("LC_ALL", c.Locale);
        Reset_Settings_Records();
        PST.Contour_MinMax = 1;
        Settings_Registry("R");
        Settings_INI("R");
        EXPECT_EQ(Language_Index, c.Language) << c.Locale;
        EXPECT_EQ(Window[WINDOW_FRAME].X, WINDOW_DEFAULT_PLACEMENT);
        EXPECT_EQ(Window[WINDOW_FRAME].Height, WINDOW_DEFAULT_PLACEMENT);
        EXPECT_EQ(Window[WINDOW_FRAME].Show, WINDOW_SHOW_NORMAL);
        for (int k = 0; k < JOB_COLUMN_COUNT; ++k) EXPECT_EQ(JOB.Column_Widths[k], 0);
        EXPECT_EQ(Settings_Byte_List_Text(PST.Flow2D.Grid_Advanced, 3), "0,1,0");
        EXPECT_EQ(Settings_Byte_List_Text(PST.Flow3D.Flow_Advanced, 3), "0,1,0");
        EXPECT_EQ(PST.Contour_MinMax, 0);
        EXPECT_EQ(VEQ_Module.Download_Path.View(), "");
        // New projects are titled "Process" until the user saves other defaults.
        EXPECT_EQ(PRJ_Info_Edit.Title.View(), "Process");
        EXPECT_EQ(PRJ.Info.Title.View(), "Process");
        EXPECT_EQ(E2D.Advanced, -1);
        EXPECT_EQ(Dialog_Placement.W, 88);
    }
    // The read made the folders; the file itself waits for the first write.
    struct stat st {};
    EXPECT_EQ(::stat((env_.Config_Home() + "TOVK/QUELM_2014").c_str(), &st), 0);
    EXPECT_NE(::stat(Ini_File().c_str(), &st), 0);
}

// The title new projects take: "Process" from a file that keeps no project defaults (what every run
// writes until the user saves defaults), the stored title otherwise, an empty one only when stored.
TEST_F(Settings_INI_Test, NewProjectsTitleProcessUntilDefaultsAreSaved) {
    const struct {
        const char* What;
        std::string File;
        const char* Title;
    } cases[] = {
        {"a run's file without defaults", "[WindowPosi]\r\nWindow(0)=0,0,800,600\r\n[Lang]\r\nLang_ID=4\r\n",
         "Process"},
        {"an empty file", "", "Process"},
        {"a saved title", "[PRJ_Info]\r\nTitle=Flange\r\nClass=1\r\n", "Flange"},
        {"a saved empty title", "[PRJ_Info]\r\nTitle=\r\nClass=1\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Reset_Settings_Records();
        Write_Ini(c.File);
        Settings_INI("R");
        EXPECT_EQ(PRJ_Info_Edit.Title.View(), c.Title);
        EXPECT_EQ(PRJ.Info.Title.View(), c.Title);
    }
}

// One key in the file, and what the setting becomes.
struct Read_Case {
    const char* Section;
    const char* Key;
    std::string Value;
    std::string Setting; // name in the catalogue table
    std::string Expected;
};

TEST_F(Settings_INI_Test, EachKeyReadByItsRule) {
    Fill_Settings(); // every setting away from its start value, so that a kept value shows
    const Snapshot filled = Take_Snapshot(INI);
    const Read_Case cases[] = {
        {"Tool_Positioner", "Chain", "4, 9", "Chain", "4,9"},
        {"Tool_Positioner", "Pitch", "65535;2", "Pitch", "-1,2"},
        {"Tool_Positioner", "Tolerance", "-1e-3", "Tolerance", "-0.00100000000"},
        {"Tool_Positioner", "PitchRotate", "1.5D1", "PitchRotate", "15.00000000000"},
        {"Tool_Positioner", "Advanced", "-1 trailing words", "Tool Advanced", "-1"},
        {"Tool_Background", "Color", "200", "Color", "200"},
        {"MDI", "Axis", "1;-1 1", "Axis", "1,-1,1"},
        {"MDI", "Axis", "255,255,1", "Axis", "-1,-1,1"},
        {"Lang", "Lang_ID", "1", "Lang_ID", "0"}, // the separator's place names no language
        {"Lang", "Lang_ID", "7", "Lang_ID", "0"},
        {"Lang", "Lang_ID", "3", "Lang_ID", "3"},
        {"Lang", "Lang_ID", "", "Lang_ID", "0"}, // empty: from the locale (en_US)
        {"JOB", "Monitor_widSubItem", "20,100,-5,80,80,80", "JOB Monitor_widSubItem", "0,0,0,0,0,0,0"},
        {"JOB", "Monitor_widSubItem", "20,100,-5,80,80,80,9,99", "JOB Monitor_widSubItem",
         "20,100,0,80,80,80,9"},
        {"PST", "Play_widSubItem", "120,-5,80,60", "Play_widSubItem", "120,0,80,60"},
        {"PST", "Grid_Advanced", "1,1", "Grid_Advanced", "0,1,0"},
        {"PST", "Contour_MinMax", "x", "Contour_MinMax", "0"},
        {"WindowPosi", "Window(0)", "-8,-8,1936,1056", "Window(0)",
         "-2147483648,-2147483648,-2147483648,-2147483648/3"},
        {"WindowPosi", "Window(0)", "0,0,800,600", "Window(0)", "0,0,800,600/1"},
        {"WindowPosi", "Window(0)", "100,100,0,600", "Window(0)",
         "-2147483648,-2147483648,-2147483648,-2147483648/1"},
        {"WindowPosi", "Window(2)", "0,0,200,-1", "Window(2)", "0,0,0,0"},
        {"WindowPosi", "Window(2)", "0,0,5000,300", "Window(2)", "0,0,0,0"}, // larger than the screen
        {"WindowPosi", "Window(4)", "0,0,300,500,6,600", "Window(4) divider", "6,375"},
        {"WindowPosi", "Window(4)", "0,0,300,500,6", "Window(4) divider", "1,0"},
        {"WindowPosi", "Toolbar_Show", "1,2,3,4,5", "Toolbar_Show", "1,2,3,4"},
        {"Dialog", "Size", "5000,20", "Size", "90,22"}, // kept: taller than the screen
        {"Dialog", "Size", "100", "Size", "90,22"},     // kept: too few values
        {"Dialog", "Rect", "-40,10", "Rect", "120,80"}, // kept: off the screen
        {"E3D", "Advanced", "-1", "E3D Advanced", "-1"},
        {"E3D", "Advanced", "one", "E3D Advanced", "1"}, // kept
        {"PRJ_Info", "Type", "-3", "Type", "65533"},     // -3 in the low 16 bits, 0 in the high ones
        {"PRJ_Info", "Class", "2", "Title", ""},         // no Title in a section with other keys: empty
        {"VEQ", "Download_Path", std::string(300, 'd'), "Download_Path", std::string(259, 'd')},
    };
    for (const Read_Case& c : cases) {
        Fill_Settings();
        Write_Ini("[" + std::string(c.Section) + "]\r\n" + c.Key + "=" + c.Value + "\r\n");
        Settings_INI("R");
        Snapshot now = Take_Snapshot(INI);
        EXPECT_EQ(now[c.Setting], c.Expected) << c.Section << " " << c.Key << "=" << c.Value;
        // Kept settings of other areas are untouched by this key.
        EXPECT_EQ(now["E2D Advanced"], filled.at("E2D Advanced"));
        EXPECT_EQ(now["PitchTrans"], filled.at("PitchTrans"));
    }
    // A Window(4) key that is missing leaves the divider alone.
    Fill_Settings();
    Write_Ini("[WindowPosi]\r\nWindow(1)=1,2,300,400\r\n");
    Settings_INI("R");
    EXPECT_EQ(Take_Snapshot(INI)["Window(4) divider"], "6,100");
    EXPECT_EQ(Take_Snapshot(INI)["Window(4)"], "0,0,0,0");
}

TEST_F(Settings_INI_Test, DamagedFileGivesDefaultsForTheDamagedValuesOnly) {
    Fill_Settings();
    Snapshot expected = Take_Snapshot(INI);
    Settings_INI("W");
    std::string text = Read_Ini();

    auto replace = [&text](const std::string& from, const std::string& to) {
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("Lang_ID=4", "Lang_ID=abc");
    replace("Window(0)=100,50,800,600", "Window(0)=100,50");
    replace("Play_widSubItem=120,80,60,40", "Play_widSubItem=120,x,60,40");
    replace("Tolerance=-2.50000000E-03", "Tolerance=1e999");
    replace("Chain=3,7", "Chain=");
    replace("[E2D]", "\x01\x02\xFF garbage line\r\n[E2D]");
    // The file ends in the middle of the MDI section: "Axis=-1,1,-" and nothing after.
    text.resize(text.find("Axis=-1,1,-") + 11);
    Write_Ini(text);

    Reset_Settings_Records();
    Process_Accepted.Save_Remeshing_Default = 1;
    Settings_INI("R");

    expected["Lang_ID"] = "0"; // from the locale
    expected["Window(0)"] = "-2147483648,-2147483648,-2147483648,-2147483648/1";
    expected["Play_widSubItem"] = "0,0,0,0";
    expected["Tolerance"] = "-0.00100000000"; // kept: the start value
    expected["Chain"] = "1,1";
    expected["Axis"] = "1,1,1";
    expected["Rect"] = "0,0";
    expected["Size"] = "88," + std::to_string(Menu_Height);
    Expect_Same(expected, Take_Snapshot(INI));

    // The next write keeps the damaged lines' neighbours and writes every key again (the process
    // defaults stay as the file has them).
    Process_Accepted.Save_Remeshing_Default = 0;
    Settings_INI("W");
    Reset_Settings_Records();
    Process_Accepted.Save_Remeshing_Default = 1;
    Settings_INI("R");
    Expect_Same(expected, Take_Snapshot(INI));
}

TEST_F(Settings_INI_Test, UpdateReadsOnlyTheProcessDefaultsOfTheOpenProject) {
    Write_Ini(
        "[PRJ_Process2D]\r\nSolver=21\r\nFE_Error_Cold=2.1E-01\r\nFE_Error_Hot=2.2E-01\r\n"
        "Remeshing_Type=3\r\nAngle_Max=2.0E+01\r\n"
        "[PRJ_Process3D]\r\nSolver=31\r\nFE_Error_Cold=3.1E-01\r\nFE_Error_Hot=3.2E-01\r\n"
        "Remeshing_Type=0\r\nAngle_Max=3.0E+01\r\nLocal_Remeshing=5\r\n"
        "[Lang]\r\nLang_ID=5\r\n[WindowPosi]\r\nWindow(2)=0,0,200,700\r\n[PRJ_Info]\r\nTitle=Other\r\n");
    struct Case {
        int Simulation, Zaveduv, Save_Remeshing;
        int Solver;
        double FE_Error;
        int Remeshing_Type;
        double Angle_Max;
        int Local_Remeshing;
    } cases[] = {
        {2, 1, 0, 21, 0.21, -100, -100, -100}, // 2-D cold, remeshing keys not read
        {1, 2, 1, 21, 0.22, 3, 20.0, -100},    // 2-D hot with the remeshing keys
        {3, 3, 1, 31, 0.32, -100, 30.0, 5},    // 3-D hot: a stored method of 0 leaves the field
        {4, 0, 0, 31, 0.31, -100, -100, -100},
    };
    for (const Case& c : cases) {
        Reset_Settings_Records();
        PRJ.Info.Simulation = c.Simulation;
        PRJ.Info.Zaveduv = c.Zaveduv;
        Process_Accepted.Save_Remeshing_Default = static_cast<std::uint8_t>(c.Save_Remeshing);
        PRJ.Process.Remeshing_Type = -100;
        PRJ.Process.Angle_Max = -100;
        Process_Edit.Local_Remeshing = -100;
        const Process open = PRJ.Process;
        const Snapshot others = Take_Snapshot(BOTH);

        Settings_INI("U");
        EXPECT_EQ(Process_Edit.Control.Solver, c.Solver) << c.Simulation;
        EXPECT_EQ(Process_Edit.FE_Error, c.FE_Error) << c.Simulation;
        EXPECT_EQ(Process_Edit.Remeshing_Type, c.Remeshing_Type) << c.Simulation;
        EXPECT_EQ(Process_Edit.Angle_Max, c.Angle_Max) << c.Simulation;
        EXPECT_EQ(Process_Edit.Local_Remeshing, c.Local_Remeshing) << c.Simulation;
        EXPECT_EQ(PRJ.Process, open); // the caller copies
        // Nothing but the process record moved.
        Snapshot now = Take_Snapshot(BOTH);
        for (const auto& [name, value] : others) {
            if (name == "Solver" || name == "FE_Error" || name == "Remeshing_Type" || name == "Angle_Max" ||
                name == "Local_Remeshing")
                continue;
            EXPECT_EQ(now[name], value) << name;
        }
    }
}

TEST_F(Settings_INI_Test, ProjectDefaultsWrittenOnlyWhenAskedFor) {
    const std::string saved = "[PRJ_Info]\r\nTitle=Saved earlier\r\nClass=1\r\n"
                              "[PRJ_Process2D]\r\nSolver=9\r\nAngle_Max=1.0E+01\r\n";
    struct Case {
        int Save_Info, Save_Remeshing, Save_Solver;
        bool Info_Written, Remeshing_Written, Solver_Written;
    } cases[] = {
        {0, 0, 0, false, false, false},
        {1, 0, 0, true, false, false},
        {0, 1, 0, false, true, false},
        {0, 0, 1, false, false, true},
        {2, 1, 1, true, true, true}, // any non-zero Save_As_Default; the
                                     // process flags must be 1
        {0, 2, 2, false, false, false},
    };
    for (const Case& c : cases) {
        Reset_Settings_Records();
        Write_Ini(saved);
        Settings_Set_Text(PRJ_Info_Accepted.Title, "New default");
        PRJ_Info_Accepted.Save_As_Default = static_cast<std::uint8_t>(c.Save_Info);
        Process_Accepted.Angle_Max = 42.0;
        Process_Accepted.Control.Solver = 4;
        Process_Accepted.Save_Remeshing_Default = static_cast<std::uint8_t>(c.Save_Remeshing);
        Process_Accepted.Save_Solver_Default = static_cast<std::uint8_t>(c.Save_Solver);
        Settings_INI("W");
        EXPECT_EQ(*Ini_Value("PRJ_Info", "Title"), c.Info_Written ? "New default" : "Saved earlier");
        EXPECT_EQ(*Ini_Value("PRJ_Info", "Class"), c.Info_Written ? "0" : "1");
        EXPECT_EQ(*Ini_Value("PRJ_Process2D", "Angle_Max"),
                  c.Remeshing_Written ? "4.20000000E+01" : "1.0E+01");
        EXPECT_EQ(*Ini_Value("PRJ_Process2D", "Solver"), c.Solver_Written ? "4" : "9");
        EXPECT_EQ(Ini_Value("PRJ_Process2D", "FE_Error_Cold").has_value(), c.Solver_Written);
        EXPECT_EQ(Ini_Value("PRJ_Process2D", "Local_Remeshing").has_value(), c.Remeshing_Written);
        EXPECT_FALSE(Ini_Value("PRJ_Process3D", "Solver"));
        EXPECT_TRUE(Ini_Value("Lang", "Lang_ID")); // the other areas are written every time
    }
}

TEST_F(Settings_INI_Test, OtherModesOnlyBuildThePath) {
    for (const char* mode : {"X", "r", "RW", "", " R"}) {
        Fill_Settings();
        const Snapshot before = Take_Snapshot(BOTH);
        hooks_.Clear();
        Settings_INI(mode);
        Expect_Same(before, Take_Snapshot(BOTH));
        EXPECT_EQ(hooks_.Wait_Cursor_Calls, (std::vector<bool>{true, false})) << mode;
    }
    EXPECT_EQ(Settings_INI_Path, Ini_File());
    struct stat st {};
    EXPECT_EQ(::stat((env_.Config_Home() + "TOVK/QUELM_2014").c_str(), &st), 0);
    EXPECT_NE(::stat(Ini_File().c_str(), &st), 0);
    // Trailing blanks of the mode do not count.
    Fill_Settings();
    Settings_INI("W  ");
    EXPECT_EQ(::stat(Ini_File().c_str(), &st), 0);
}

TEST_F(Settings_INI_Test, AFileThatCannotBeReadIsNeitherTakenNorWrittenOver) {
    // A folder where the file should be: nothing can be read, and the write leaves it alone.
    ASSERT_TRUE(Make_Folders(Ini_File()));
    Fill_Settings();
    Settings_INI("W");
    struct stat st {};
    ASSERT_EQ(::stat(Ini_File().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The settings it may hold are unknown: every field keeps what it has (here the registry's),
    // rather than the values of a file without keys.
    const Snapshot before = Take_Snapshot(BOTH);
    Settings_INI("R");
    Settings_INI("U");
    Expect_Same(before, Take_Snapshot(BOTH));
}

} // namespace

// The support contact is the deployment's: read from its section when the file has one, kept
// otherwise, and never written by the program.
TEST_F(Settings_INI_Test, SupportContactReadNeverWritten) {
    Support_Contact = {};
    Write_Ini("[Support]\nTelephone=Tel: +1 555 0100\nEMail=E-mail: support@example.com\n");
    Settings_INI("R");
    EXPECT_EQ(Support_Contact.Telephone, "Tel: +1 555 0100");
    EXPECT_EQ(Support_Contact.Email, "E-mail: support@example.com");
    Write_Ini("[Lang]\nLang_ID=0\n");
    Settings_INI("R");
    EXPECT_EQ(Support_Contact.Telephone, "Tel: +1 555 0100");
    Settings_INI("W");
    EXPECT_FALSE(Ini_Value("Support", "Telephone").has_value());
    Support_Contact = {};
}

namespace {

// The library folders from one run to the next: each start finds the folders beside the program, then
// reads the settings file; the run's choices in the browsers' folder chooser are written at its exit.
class Settings_Library_Folders_Test : public Settings_INI_Test {
protected:
    void TearDown() override {
        Library_Folders_Reset(0);
        Settings_INI_Test::TearDown();
    }
    std::string Scratch() const { return env_.Config_Home() + "libraries/"; }
    // A start of the program placed in `program`: the six folders beside it, then the stored ones.
    void Start(const std::string& program) {
        Library_Folders_Reset(0);
        const char* const names[] = {"Library_Material", "Library_Friction", "Library_Press",
                                     "Library_HeatWPCS", "Library_HeatDIES", "Library_TypeDIES"};
        for (int slot = 1; slot <= 6; ++slot) Library_Folder[slot].Set(program + names[slot - 1] + "/");
        Settings_INI("R");
    }
    static std::string Folder(int slot) { return std::string(Library_Folder[slot].View()); }
};

TEST_F(Settings_Library_Folders_Test, AChosenFolderOpensAtTheNextStartWhileItExists) {
    const std::string program = Scratch() + "program/";
    const std::string mine = Scratch() + "my presses";
    const std::string gone = Scratch() + "old frictions";
    ASSERT_TRUE(Make_Folders(mine + "/"));
    ASSERT_TRUE(Make_Folders(gone + "/"));
    Scoped_Settings_Env::Write(Scratch() + "a file", "not a folder");

    Start(program);
    EXPECT_EQ(Folder(3), program + "Library_Press/"); // nothing stored yet
    // The run's choices, as the folder chooser stores them; the material folder is left beside the
    // program, the die-heat folder named a file.
    ASSERT_EQ(Folder_Choice_Store(3, mine), IDOK);
    ASSERT_EQ(Folder_Choice_Store(2, gone), IDOK);
    ASSERT_EQ(Folder_Choice_Store(5, Scratch() + "a file"), IDOK);
    Settings_INI("W");
    EXPECT_EQ(Ini_Value("Library", "Library_Press"), mine);
    EXPECT_EQ(Ini_Value("Library", "Library_Material"), "");
    ASSERT_EQ(::rmdir(gone.c_str()), 0);

    // The next start, of the program moved elsewhere.
    const std::string moved = Scratch() + "moved/";
    Start(moved);
    const struct {
        int Slot;
        std::string Folder;
        const char* Why;
    } cases[] = {
        {3, mine, "the chosen folder"},
        {2, moved + "Library_Friction/", "a folder removed since"},
        {5, moved + "Library_HeatDIES/", "a file, not a folder"},
        {1, moved + "Library_Material/", "left beside the program: beside it again"},
        {6, moved + "Library_TypeDIES/", "never chosen"},
    };
    for (const auto& c : cases) EXPECT_EQ(Folder(c.Slot), c.Folder) << c.Why;

    // A run that changes nothing keeps the choice for the one after.
    Settings_INI("W");
    Start(moved);
    EXPECT_EQ(Folder(3), mine);
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Settings_Library_Folders_Test, AStoredFolderTooLongForTheSlotIsNotTakenCut) {
    // 261 bytes: one more than a slot holds; the folder exists, made in steps below the scratch folder.
    std::string path = Scratch();
    while (path.size() < 250) path += std::string(40, 'd') + "/";
    path = path.substr(0, 260);
    while (path.back() == '/') path.pop_back();
    path += "xx";
    ASSERT_GT(path.size(), 260u);
    ASSERT_TRUE(Make_Folders(path + "/"));
    Write_Ini("[Library]\r\nLibrary_Press=" + path + "\r\n");
    Start("/opt/Quelm/");
    EXPECT_EQ(Folder(3), "/opt/Quelm/Library_Press/");
}

} // namespace
