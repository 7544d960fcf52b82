// Test support for the settings stores: a private settings folder (temporary HOME and XDG folders),
// a fixed system locale, a log capture, a hook recorder, every record the settings touch put back to
// its start value, and a table of every setting with the stores that keep it, so that tests compare
// all settings at once.
#pragma once

#include "mesh/analysis_records.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/process_record.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/settings/settings_catalogue.h"
#include "model/settings/settings_values.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "platform/system_metrics.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace settings_test {

// Sets an environment variable for the life of the object.
class Scoped_Env_Var {
public:
    Scoped_Env_Var(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because that call may invalidate the pointer
        // getenv returned. A variable that was not set leaves old_ without a value, which is
        // different from one set to empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // A variable that did not exist before is removed again rather than left empty, since programs
    // can tell the two apart.
    ~Scoped_Env_Var() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    Scoped_Env_Var(const Scoped_Env_Var&) = delete;
    Scoped_Env_Var& operator=(const Scoped_Env_Var&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Every field the settings fill, at the value it has when the program starts.
inline void Reset_Settings_Records() {
    Reset_System_Metrics();
    for (Window_Record& w : Window) w = Window_Record{};
    // Must follow the loop above, which would otherwise wipe the frame's default placement.
    Window[WINDOW_FRAME].X = Window[WINDOW_FRAME].Y = WINDOW_DEFAULT_PLACEMENT;
    Window[WINDOW_FRAME].Width = Window[WINDOW_FRAME].Height = WINDOW_DEFAULT_PLACEMENT;
    Setup_Menu_Height();
    Pane_Layout = Pane_Layout_Record{};
    Dialog_Placement = Dialog_Placement_Record{};
    Language_Index = 0;
    PST.Layout = PST_Layout_Record{};
    for (std::int32_t& w : PST.Play.Widths) w = 0;
    for (int k = 0; k < 3; ++k) PST.Flow2D.Grid_Advanced[k] = PST.Flow3D.Flow_Advanced[k] = 0;
    PST.Contour_MinMax = 0;
    for (std::int32_t& w : JOB.Column_Widths) w = 0;
    for (std::int32_t& w : VEQ_Module.widSubItem) w = 0;
    VEQ_Module.Download_Path.Clear();
    VEQ_Module.Settings = VEQ_Settings_Record{};
    Tool_Init(Tool);
    // Set after Tool_Init, so it is 0 whatever that call leaves there.
    Tool.Background_Mode = 0;
    E2D.Advanced = -1;
    E3D.Advanced = -1;
    for (std::int8_t& a : MDI.Axis) a = 1;
    PRJ_Init_Info(PRJ.Info);
    PRJ_Init_Info(PRJ_Info_Edit);
    PRJ_Init_Info(PRJ_Info_Accepted);
    // Reads the project type, so PRJ.Info has to be initialised first. The working and accepted
    // copies below are taken afterwards so that all three start alike.
    PRJ_Process_Default(PRJ.Process, PRJ.Info.Type, false);
    Process_Edit = PRJ.Process;
    Process_Accepted = PRJ.Process;
}

// Bit flags: BOTH is REGISTRY | INI, so a mask test finds a setting that is kept in either of the
// chosen stores.
enum Store : unsigned { REGISTRY = 1, INI = 2, BOTH = 3 };

// One setting: its name in the tables below, the stores that keep it and its value as text.
struct Setting {
    // Serves as the key of a snapshot, so it must be unique: a second setting of the same name
    // would silently replace the first one's value.
    std::string Name;
    unsigned Stores;
    // Reads the live record at each call, which lets one table serve snapshots taken before and
    // after a change.
    std::function<std::string()> Get;
};

inline std::string Ints(const std::int32_t* v, int n) { return Settings_Int_List_Text(v, n); }
// Reals are compared as text with eleven decimals, whichever store they came from, so differences
// too small for that form do not show.
inline std::string Real(double v) { return Settings_Registry_Real_Text(v); }

// The catalogue, field by field. The project defaults are those of the dialog's working records,
// into which both stores read.
inline const std::vector<Setting>& Catalogue() {
    // Built once, on the first call, and shared from then on. It holds functions rather than
    // values, so resetting the records does not make it stale.
    static const std::vector<Setting> table = [] {
        std::vector<Setting> t;
        for (int i = 0; i < WINDOW_COUNT; ++i) {
            // The index is captured by value because the loop variable is gone by the time the
            // function runs.
            t.push_back({Settings_Window_Key(i), BOTH, [i] {
                             const Window_Record& w = Window[i];
                             const std::int32_t r[4] = {w.X, w.Y, w.Width, w.Height};
                             // Only window 0 has its show state added, after a slash, so for the
                             // other windows a change of that state goes unseen here.
                             return Ints(r, 4) + (i == 0 ? "/" + std::to_string(w.Show) : "");
                         }});
        }
        t.push_back({"Window(4) divider", BOTH, [] {
                         return std::to_string(PST.Layout.Show_State) + "," +
                                std::to_string(PST.Layout.Split);
                     }});
        t.push_back({"Toolbar_Show", BOTH, [] { return Ints(Pane_Layout.Toolbar_Show, 4); }});
        t.push_back({"Title", BOTH, [] { return std::string(PRJ_Info_Edit.Title.View()); }});
        t.push_back({"Class", BOTH, [] { return std::to_string(PRJ_Info_Edit.Class); }});
        t.push_back({"Type", BOTH, [] { return std::to_string(PRJ_Info_Edit.Type); }});
        t.push_back({"Zaveduv", BOTH, [] { return std::to_string(PRJ_Info_Edit.Zaveduv); }});
        t.push_back({"Problem", BOTH, [] { return std::to_string(PRJ_Info_Edit.Problem); }});
        t.push_back({"Simulation", BOTH, [] { return std::to_string(PRJ_Info_Edit.Simulation); }});
        t.push_back({"Unit", BOTH, [] { return std::to_string(PRJ_Info_Edit.Unit); }});
        t.push_back({"Plastic", BOTH, [] { return std::to_string(PRJ_Info_Edit.Plastic); }});
        // From here to Local_Remeshing the process settings belong to the INI file alone, so a
        // registry snapshot leaves them out.
        t.push_back({"Solver", INI, [] { return std::to_string(Process_Edit.Control.Solver); }});
        t.push_back({"Incompressibility", INI,
                     [] { return std::to_string(Process_Edit.Control.Incompressibility); }});
        t.push_back({"Cores", INI, [] { return std::to_string(Process_Edit.Control.Cores); }});
        t.push_back(
            {"Velocity_Pressure_Error", INI, [] { return Real(Process_Edit.Velocity_Pressure_Error); }});
        t.push_back({"FE_Error", INI, [] { return Real(Process_Edit.FE_Error); }});
        t.push_back({"Contact_R1", INI, [] { return Real(Process_Edit.Contact_R1); }});
        t.push_back({"Contact_R2", INI, [] { return Real(Process_Edit.Contact_R2); }});
        t.push_back({"Remeshing_Type", INI, [] { return std::to_string(Process_Edit.Remeshing_Type); }});
        t.push_back({"Angle_Max", INI, [] { return Real(Process_Edit.Angle_Max); }});
        t.push_back({"Distortion", INI, [] { return Real(Process_Edit.Distortion); }});
        t.push_back({"Penetration", INI, [] { return Real(Process_Edit.Penetration); }});
        t.push_back({"Expansion", INI, [] { return Real(Process_Edit.Expansion); }});
        t.push_back({"After_Remeshing", INI, [] { return std::to_string(Process_Edit.After_Remeshing); }});
        t.push_back({"Local_Remeshing", INI, [] { return std::to_string(Process_Edit.Local_Remeshing); }});
        t.push_back({"Play_widSubItem", BOTH, [] { return Ints(PST.Play.Widths, 4); }});
        t.push_back(
            {"Grid_Advanced", BOTH, [] { return Settings_Byte_List_Text(PST.Flow2D.Grid_Advanced, 3); }});
        t.push_back(
            {"Flow_Advanced", BOTH, [] { return Settings_Byte_List_Text(PST.Flow3D.Flow_Advanced, 3); }});
        t.push_back({"Contour_MinMax", INI, [] { return std::to_string(PST.Contour_MinMax); }});
        // The module's name is put in front because the job and VEQ lists share the key
        // Monitor_widSubItem and would collide in a snapshot. The Advanced entries below are told
        // apart the same way.
        t.push_back(
            {"JOB Monitor_widSubItem", BOTH, [] { return Ints(JOB.Column_Widths, JOB_COLUMN_COUNT); }});
        t.push_back(
            {"VEQ Monitor_widSubItem", BOTH, [] { return Ints(VEQ_Module.widSubItem, VEQ_COLUMN_COUNT); }});
        t.push_back({"Download_Path", BOTH, [] { return std::string(VEQ_Module.Download_Path.View()); }});
        // Each function keeps a reference to its key entry, so the list behind
        // Settings_Online_Keys must stay in place for as long as this table is used.
        for (const Settings_Online_Key& key : Settings_Online_Keys()) {
            t.push_back({std::string(key.Key), BOTH, [&key] { return key.Text(VEQ_Module.Settings); }});
        }
        t.push_back({"Lang_ID", BOTH, [] { return std::to_string(Language_Index); }});
        // Refers to the state inside the global Tool, not to a local copy, so the functions stay
        // valid after the table is built and see later changes.
        const Tool_Positioner& p = Tool.Positioner_State;
        t.push_back({"Tool Advanced", BOTH, [&p] { return std::to_string(p.Advanced); }});
        t.push_back({"Chain", BOTH, [&p] { return Settings_Word_Text(p.Chain); }});
        t.push_back({"Pitch", BOTH, [&p] { return Settings_Word_Text(p.Pitch); }});
        t.push_back({"PitchRotate", BOTH, [&p] { return Real(p.PitchRotate); }});
        t.push_back({"PitchTrans", BOTH, [&p] { return Real(p.PitchTrans); }});
        t.push_back({"Tolerance", BOTH, [&p] { return Real(p.Tolerance); }});
        t.push_back({"Color", INI, [] { return std::to_string(Tool.Background_Mode); }});
        t.push_back({"E2D Advanced", BOTH, [] { return std::to_string(E2D.Advanced); }});
        t.push_back({"E3D Advanced", BOTH, [] { return std::to_string(E3D.Advanced); }});
        t.push_back({"Axis", INI, [] { return Settings_Byte_List_Text(MDI.Axis, 3); }});
        t.push_back({"Rect", INI, [] { return Ints(Dialog_Placement.Rect, 2); }});
        // One text joins two separate variables; the values from Fill_Settings give "90,22".
        t.push_back({"Size", INI,
                     [] { return std::to_string(Dialog_Placement.W) + "," + std::to_string(Menu_Height); }});
        return t;
    }();
    return table;
}

using Snapshot = std::map<std::string, std::string>;

// The settings of the given stores as they stand.
inline Snapshot Take_Snapshot(unsigned stores = BOTH) {
    Snapshot s;
    for (const Setting& setting : Catalogue()) {
        // Any shared bit is enough. A snapshot of REGISTRY therefore holds the settings marked
        // BOTH as well, but not those marked INI.
        if (setting.Stores & stores) s[setting.Name] = setting.Get();
    }
    return s;
}

// Gives every setting a value unlike its start value that lies within its checks (windows on the
// 1920 x 1080 default screen). The project defaults go into the working and the confirmed records
// alike, with every save-as-default box ticked, and into the open project, whose dimension and forming
// kind choose the process section.
inline void Fill_Settings() {
    // Each rectangle is left, top, width, height and ends inside the screen: the last one reaches
    // 600 + 900 = 1500 across and 800 + 200 = 1000 down.
    const std::int32_t rects[WINDOW_COUNT][4] = {{100, 50, 800, 600}, {10, 20, 300, 400},
                                                 {0, 0, 200, 700},    {5, 700, 250, 300},
                                                 {5, 6, 300, 500},    {600, 800, 900, 200}};
    for (int i = 0; i < WINDOW_COUNT; ++i) {
        Window[i].X = rects[i][0], Window[i].Y = rects[i][1];
        Window[i].Width = rects[i][2], Window[i].Height = rects[i][3];
    }
    Window[WINDOW_FRAME].Show = WINDOW_SHOW_NORMAL;
    PST.Layout.Show_State = 6;
    PST.Layout.Split = 100;
    const std::int32_t toolbar[4] = {300, 40, 700, 70};
    std::copy(toolbar, toolbar + 4, Pane_Layout.Toolbar_Show);

    PRJ_Info info;
    PRJ_Init_Info(info);
    Settings_Set_Text(info.Title, "Flange, stage 2 \xC3\xBC"); // ends in a two-byte character
    info.Class = 3;
    // The snapshot prints this as one number: a low half of -2 under a high half of 0 gives 65534.
    info.Type = Settings_Pack_Word(-2, 0);
    info.Zaveduv = 2;
    info.Problem = 3;
    info.Simulation = 4;
    info.Unit = 2;
    info.Plastic = 2;
    info.Save_As_Default = 1;
    PRJ_Info_Edit = info;
    PRJ_Info_Accepted = info;
    PRJ.Info = info;

    // Starts from the open project's process, so fields not set below keep valid values. The
    // result goes to the working and accepted records only; PRJ.Process itself is not changed.
    Process p = PRJ.Process;
    p.Control.Solver = 2;
    p.Control.Incompressibility = 3;
    p.Control.Cores = 6;
    // The reals here have few digits, so neither text form rounds them and a snapshot taken after
    // reading back can match exactly.
    p.Velocity_Pressure_Error = 2.5e-4;
    p.FE_Error = 0.0125;
    p.Contact_R1 = 0.75;
    p.Contact_R2 = -1.5;
    p.Remeshing_Type = 2;
    p.Angle_Max = 35.0;
    p.Distortion = 0.45;
    p.Penetration = 0.125;
    p.Expansion = 3.5;
    p.After_Remeshing = 7;
    p.Local_Remeshing = 1;
    p.Save_Remeshing_Default = 1;
    p.Save_Solver_Default = 1;
    Process_Edit = p;
    Process_Accepted = p;

    const std::int32_t play[4] = {120, 80, 60, 40};
    std::copy(play, play + 4, PST.Play.Widths);
    // The two patterns differ, so a mix-up between the 2D and the 3D flags shows in a comparison.
    const std::uint8_t grid[3] = {1, 0, 1}, flow[3] = {1, 1, 0};
    std::copy(grid, grid + 3, PST.Flow2D.Grid_Advanced);
    std::copy(flow, flow + 3, PST.Flow3D.Flow_Advanced);
    PST.Contour_MinMax = 1;
    // The widths rise by column (20, 30, 40 and so on), so a shifted or swapped column is noticed.
    for (int k = 0; k < JOB_COLUMN_COUNT; ++k) JOB.Column_Widths[k] = 20 + 10 * k;
    for (int k = 0; k < VEQ_COLUMN_COUNT; ++k) VEQ_Module.widSubItem[k] = 30 + 5 * k;
    Settings_Set_Text(VEQ_Module.Download_Path, "/home/user/Velquon results");
    VEQ_Settings_Record& online = VEQ_Module.Settings;
    Settings_Set_Text(online.VPN_Client_Path, "/opt/vpn client/sslvpn");
    Settings_Set_Text(online.VPN_Gateway, "gw.velquon.example");
    Settings_Set_Text(online.VPN_Check_Host, "10.20.30.40");
    online.Internet_Check_Hosts = {"one.example", "two.example:443", "192.0.2.7"};
    Settings_Set_Text(online.VEQ_Web_Site, "https://www.velquon.example/start");
    online.VPN_Connect_Wait = 45000;
    online.Probe_Timeout = 750;
    online.Probe_Port = 9900;
    Language_Index = 4;
    Tool_Positioner& t = Tool.Positioner_State;
    t.Advanced = 1;
    // Unequal halves expose a swap: "3,7" would come back as "7,3". The pitch adds a negative high
    // half.
    t.Chain = Settings_Pack_Word(3, 7);
    t.Pitch = Settings_Pack_Word(10, -3);
    t.PitchRotate = 45.0;
    t.PitchTrans = 2.5;
    t.Tolerance = -0.0025;
    Tool.Background_Mode = 1;
    E2D.Advanced = 1;
    E3D.Advanced = 1;
    MDI.Axis[0] = -1;
    // The middle axis keeps its start value 1, so the list reads "-1,1,-1".
    MDI.Axis[2] = -1;
    Dialog_Placement.Rect[0] = 120, Dialog_Placement.Rect[1] = 80;
    Dialog_Placement.W = 90;
    Menu_Height = 22;
}

// The common set-up of the settings tests.
class Settings_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The members below are built before SetUp runs, so the records are reset with the private
        // folders and the locale already in place. Capture starts after the reset, which keeps any
        // lines the reset logs out of log_.
        Reset_Settings_Records();
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The capture must end while log_ still exists, or the log would go on holding a pointer
        // to a destroyed vector.
        Log_Capture(nullptr);
        Reset_Settings_Records();
    }

    std::string User_Hive() const { return env_.Config_Home() + "TOVK/QUELM_2014/registry.ini"; }
    std::string Machine_Hive() const { return env_.Machine_Folder() + "registry.ini"; }
    std::string Ini_File() const { return env_.Config_Home() + "TOVK/QUELM_2014/QUELM_2014.ini"; }

    // Log lines that name the text.
    int Log_Count(const std::string& line) const {
        int n = 0;
        // A line counts only if it equals the given text in full; one that merely contains it does
        // not.
        for (const std::string& l : log_) n += l == line ? 1 : 0;
        return n;
    }

    Scoped_Settings_Env env_;
    // LC_ALL overrides the other locale variables, so the language settings of the machine running
    // the tests have no influence.
    Scoped_Env_Var locale_{"LC_ALL", "en_US.UTF-8"};
    Scoped_Hook_Recorder hooks_;
    std::vector<std::string> log_;
};

// Compares two snapshots setting by setting, naming every difference.
inline void Expect_Same(const Snapshot& expected, const Snapshot& actual) {
    // Walks the expected settings only, so extra ones in the actual snapshot pass. A registry
    // snapshot can thus be checked against a full one.
    for (const auto& [name, value] : expected) {
        auto it = actual.find(name);
        // A missing setting ends the comparison here, since there is no value to look at; a
        // differing value is reported and the loop goes on.
        ASSERT_NE(it, actual.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }
}

} // namespace settings_test
