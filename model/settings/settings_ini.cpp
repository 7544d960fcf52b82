#include "model/settings/settings_ini.h"

#include "mesh/analysis_records.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/settings/settings_catalogue.h"
#include "model/settings/settings_values.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/folders.h"
#include "platform/hooks.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

std::string Settings_INI_Path;

namespace {

// The library folders as the start found them (beside the program), before a stored one was taken:
// a folder the user left there is not written, so a program moved elsewhere finds its own again.
std::string Settings_INI_Library_Found[SETTINGS_LIBRARY_FOLDERS + 1];

// The profile reader gives a value into a buffer of 260 bytes: at most 259 characters arrive.
constexpr std::size_t INI_VALUE_LIMIT = 259;

// The key's value as the profile reader returns it; nothing when the key is absent or empty.
std::optional<std::string> Settings_Ini_Value(const Profile_File& file, std::string_view section,
                                              std::string_view key) {
    std::optional<std::string> value = file.Get(section, key);
    if (!value) return std::nullopt;
    std::string text = value->substr(0, value->find('\0'));
    if (text.size() > INI_VALUE_LIMIT) {
        std::size_t n = INI_VALUE_LIMIT;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        text.resize(n);
    }
    if (text.empty()) return std::nullopt;
    return text;
}

// Reads n integers of the key; false when the key is missing, has fewer tokens or a token that is no
// integer.
bool Ints(const Profile_File& file, std::string_view section, std::string_view key, std::int32_t* values,
          int n) {
    std::optional<std::string> text = Settings_Ini_Value(file, section, key);
    return text && Settings_Read_Ints(*text, values, n);
}

// A single integer, real, packed word or bytes: the field is set only from a usable value.
void Read_Int(const Profile_File& file, std::string_view section, std::string_view key, std::int32_t& field) {
    if (std::optional<std::string> text = Settings_Ini_Value(file, section, key))
        Settings_Read_Int(*text, field);
}

void Read_Real(const Profile_File& file, std::string_view section, std::string_view key, double& field) {
    if (std::optional<std::string> text = Settings_Ini_Value(file, section, key))
        Settings_Read_Real(*text, field);
}

void Read_Word(const Profile_File& file, std::string_view section, std::string_view key,
               std::int32_t& field) {
    if (std::optional<std::string> text = Settings_Ini_Value(file, section, key))
        Settings_Read_Word(*text, field);
}

template <class T>
bool Read_Bytes(const Profile_File& file, std::string_view section, std::string_view key, T* bytes, int n) {
    std::optional<std::string> text = Settings_Ini_Value(file, section, key);
    return text && Settings_Read_Bytes(*text, bytes, n);
}

void Read_Widths(const Profile_File& file, std::string_view section, std::string_view key,
                 std::int32_t* widths, int n) {
    std::int32_t read[JOB_COLUMN_COUNT > VEQ_COLUMN_COUNT ? JOB_COLUMN_COUNT : VEQ_COLUMN_COUNT] = {};
    Settings_Take_Widths(widths, n, Ints(file, section, key, read, n) ? read : nullptr);
}

// A text key: the text as it stands, empty when the key is missing.
template <std::size_t L>
void Read_Text(const Profile_File& file, std::string_view section, std::string_view key,
               Fixed_Text<L>& field) {
    Settings_Set_Text(field, Settings_Ini_Value(file, section, key).value_or(std::string()));
}

std::string Rect_Text(const Window_Record& w) {
    const std::int32_t rect[4] = {w.X, w.Y, w.Width, w.Height};
    return Settings_Int_List_Text(rect, 4);
}

std::string_view Without_Trailing_Blanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool File_Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Loads the file for reading; a missing file reads as one with no keys. False for a file that exists
// but cannot be read: its settings are unknown, so the caller reads nothing and every field keeps the
// value it has (the registry's or the start value) instead of taking the rules for missing keys.
bool Load(const std::string& path, Profile_File& file) {
    return file.Load(path) != Profile_Load_Status::Failed;
}

// Loads the file, lets write set its keys and replaces the file whole. A file that exists but cannot
// be read is never written over.
template <class Write> void Update(const std::string& path, Write write) {
    Profile_File file;
    if (file.Load(path) == Profile_Load_Status::Failed) return;
    write(file);
    file.Save(path);
}

} // namespace

// ---- the store ----

void Settings_INI(std::string_view mode) {
    Wait_Cursor_Scope wait;
    Settings_INI_Make_Path(Settings_INI_Path);
    if (Settings_INI_Path.empty()) return;
    mode = Without_Trailing_Blanks(mode);
    if (mode == "R") {
        Settings_INI_Read_All(Settings_INI_Path);
    } else if (mode == "W") {
        Settings_INI_Write_All(Settings_INI_Path);
    } else if (mode == "U") {
        Profile_File file;
        if (Load(Settings_INI_Path, file)) Settings_INI_Read_Process(file);
    }
}

void Settings_INI_Make_Path(std::string& path) {
    const std::string folder = Settings_Folder();
    path = folder + std::string(SETTINGS_INI_FILE_NAME);
    if (!File_Exists(path)) Make_Folders(folder);
}

void Settings_INI_Read_All(const std::string& path) {
    Profile_File file;
    if (!Load(path, file)) return;
    Settings_INI_Read_WindowPosi(file);
    Settings_INI_Read_PRJ_Info(file);
    PRJ_Info_Copy(PRJ_Info_Edit, PRJ.Info);
    Settings_INI_Read_Process(file);
    Process_Record_Copy(Process_Edit, PRJ.Process);
    Settings_INI_Read_PST(file);
    Settings_INI_Read_JOB(file);
    Settings_INI_Read_VEQ(file);
    Settings_INI_Read_Lang(file);
    Settings_INI_Read_Tool_Positioner(file);
    Settings_INI_Read_E2D(file);
    Settings_INI_Read_E3D(file);
    Settings_INI_Read_MDI(file);
    Settings_INI_Read_Dialog(file);
    Settings_INI_Read_Library(file);
    Settings_INI_Read_Support(file);
}

void Settings_INI_Write_All(const std::string& path) {
    Update(path, [](Profile_File& file) {
        Settings_INI_Write_WindowPosi(file);
        Settings_INI_Write_PRJ_Info(file);
        Settings_INI_Write_Process(file);
        Settings_INI_Write_PST(file);
        Settings_INI_Write_JOB(file);
        Settings_INI_Write_VEQ(file);
        Settings_INI_Write_Lang(file);
        Settings_INI_Write_Tool_Positioner(file);
        Settings_INI_Write_E2D(file);
        Settings_INI_Write_E3D(file);
        Settings_INI_Write_MDI(file);
        Settings_INI_Write_Dialog(file);
        Settings_INI_Write_Library(file);
    });
}

// ---- WindowPosi ----

void Settings_INI_Read_WindowPosi(const Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_WINDOWPOSI;
    std::int32_t v[6] = {};
    if (!Ints(file, section, "Toolbar_Show", v, 4) || !Settings_Take_Toolbar(v)) Settings_Clear_Toolbar();
    if (!Ints(file, section, Settings_Window_Key(WINDOW_FRAME), v, 4) || !Settings_Take_Frame_Placement(v))
        Settings_Default_Frame_Placement();
    for (int window = WINDOW_MDI_CLIENT; window < WINDOW_COUNT; ++window) {
        const std::string key = Settings_Window_Key(window);
        if (window == WINDOW_POSTPROCESSING) {
            if (!Settings_Ini_Value(file, section, key)) {
                Settings_Post_Placement_Missing();
            } else if (!Ints(file, section, key, v, 6) || !Settings_Take_Post_Placement(v)) {
                Settings_Post_Placement_Malformed();
            }
        } else if (!Ints(file, section, key, v, 4) || !Settings_Take_Pane_Placement(window, v)) {
            Settings_Clear_Placement(window);
        }
    }
}

void Settings_INI_Write_WindowPosi(Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_WINDOWPOSI;
    file.Set(section, "Toolbar_Show", Settings_Int_List_Text(Pane_Layout.Toolbar_Show, 4));
    for (int window = 0; window < WINDOW_COUNT; ++window) {
        std::string text = Rect_Text(Window[window]);
        if (window == WINDOW_POSTPROCESSING) {
            text +=
                "," + Settings_Int_Text(PST.Layout.Show_State) + "," + Settings_Int_Text(PST.Layout.Split);
        }
        file.Set(section, Settings_Window_Key(window), text);
    }
}

// ---- project defaults ----

void Settings_INI_Read_PRJ_Info(const Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_PRJ_INFO;
    PRJ_Info_Copy(PRJ.Info, PRJ_Info_Edit);
    PRJ_Info& info = PRJ_Info_Edit;
    // A file that keeps no project defaults (a first run, or runs that never saved them) leaves the
    // title as it was: the project module's "Process" or the registry's. A stored section without
    // the key gives an empty title.
    if (file.Has_Section(section)) Read_Text(file, section, "Title", info.Title);
    Read_Int(file, section, "Class", info.Class);
    std::int32_t type = 0;
    if (Ints(file, section, "Type", &type, 1)) info.Type = Settings_Pack_Word(type, 0);
    Read_Int(file, section, "Zaveduv", info.Zaveduv);
    Read_Int(file, section, "Problem", info.Problem);
    Read_Int(file, section, "Simulation", info.Simulation);
    Read_Int(file, section, "Unit", info.Unit);
    Read_Int(file, section, "Plastic", info.Plastic);
}

void Settings_INI_Write_PRJ_Info(Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_PRJ_INFO;
    const PRJ_Info& info = PRJ_Info_Accepted;
    if (info.Save_As_Default == 0) return;
    file.Set(section, "Title", info.Title.View());
    file.Set(section, "Class", Settings_Int_Text(info.Class));
    file.Set(section, "Type", Settings_Half_Text(Settings_Low_Half(info.Type)));
    file.Set(section, "Zaveduv", Settings_Int_Text(info.Zaveduv));
    file.Set(section, "Problem", Settings_Int_Text(info.Problem));
    file.Set(section, "Simulation", Settings_Int_Text(info.Simulation));
    file.Set(section, "Unit", Settings_Int_Text(info.Unit));
    file.Set(section, "Plastic", Settings_Int_Text(info.Plastic));
}

void Settings_INI_Read_Process(const Profile_File& file) {
    Process_Record_Copy(PRJ.Process, Process_Edit);
    const std::string_view section = Settings_Process_Section(PRJ.Info);
    const Settings_Process_Error_Keys keys = Settings_Process_Keys(Settings_Process_Hot(PRJ.Info));
    Process& p = Process_Edit;
    if (Process_Accepted.Save_Remeshing_Default == 1) {
        std::int32_t type = 0;
        // A stored method of 0 or less ("none") does not replace the one the project has.
        if (Ints(file, section, "Remeshing_Type", &type, 1) && type > 0) p.Remeshing_Type = type;
        Read_Real(file, section, "Angle_Max", p.Angle_Max);
        Read_Real(file, section, "Distortion", p.Distortion);
        Read_Real(file, section, "Penetration", p.Penetration);
        Read_Real(file, section, "Expansion", p.Expansion);
        Read_Int(file, section, "After_Remeshing", p.After_Remeshing);
        Read_Int(file, section, "Local_Remeshing", p.Local_Remeshing);
    }
    Read_Int(file, section, "Solver", p.Control.Solver);
    Read_Int(file, section, "Incompressibility", p.Control.Incompressibility);
    Read_Int(file, section, "Cores", p.Control.Cores);
    Read_Real(file, section, keys.Velocity_Pressure_Error, p.Velocity_Pressure_Error);
    Read_Real(file, section, keys.FE_Error, p.FE_Error);
    Read_Real(file, section, keys.Contact_R1, p.Contact_R1);
    Read_Real(file, section, keys.Contact_R2, p.Contact_R2);
}

void Settings_INI_Write_Process(Profile_File& file) {
    const Process& p = Process_Accepted;
    const bool remeshing = p.Save_Remeshing_Default == 1, solver = p.Save_Solver_Default == 1;
    if (!remeshing && !solver) return;
    const std::string_view section = Settings_Process_Section(PRJ.Info);
    if (remeshing) {
        file.Set(section, "Remeshing_Type", Settings_Int_Text(p.Remeshing_Type));
        file.Set(section, "Angle_Max", Settings_INI_Real_Text(p.Angle_Max));
        file.Set(section, "Distortion", Settings_INI_Real_Text(p.Distortion));
        file.Set(section, "Penetration", Settings_INI_Real_Text(p.Penetration));
        file.Set(section, "Expansion", Settings_INI_Real_Text(p.Expansion));
        file.Set(section, "After_Remeshing", Settings_Int_Text(p.After_Remeshing));
        file.Set(section, "Local_Remeshing", Settings_Int_Text(p.Local_Remeshing));
    }
    if (solver) {
        const Settings_Process_Error_Keys keys = Settings_Process_Keys(Settings_Process_Hot(PRJ.Info));
        file.Set(section, "Solver", Settings_Int_Text(p.Control.Solver));
        file.Set(section, "Incompressibility", Settings_Int_Text(p.Control.Incompressibility));
        file.Set(section, "Cores", Settings_Int_Text(p.Control.Cores));
        file.Set(section, keys.Velocity_Pressure_Error, Settings_INI_Real_Text(p.Velocity_Pressure_Error));
        file.Set(section, keys.FE_Error, Settings_INI_Real_Text(p.FE_Error));
        file.Set(section, keys.Contact_R1, Settings_INI_Real_Text(p.Contact_R1));
        file.Set(section, keys.Contact_R2, Settings_INI_Real_Text(p.Contact_R2));
    }
}

// ---- post-processing, job and online lists ----

void Settings_INI_Read_PST(const Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_PST;
    Read_Widths(file, section, "Play_widSubItem", PST.Play.Widths, 4);
    constexpr std::uint8_t advanced_default[3] = {0, 1, 0};
    if (!Read_Bytes(file, section, "Grid_Advanced", PST.Flow2D.Grid_Advanced, 3))
        std::copy(advanced_default, advanced_default + 3, PST.Flow2D.Grid_Advanced);
    if (!Read_Bytes(file, section, "Flow_Advanced", PST.Flow3D.Flow_Advanced, 3))
        std::copy(advanced_default, advanced_default + 3, PST.Flow3D.Flow_Advanced);
    if (!Ints(file, section, "Contour_MinMax", &PST.Contour_MinMax, 1)) PST.Contour_MinMax = 0;
}

void Settings_INI_Write_PST(Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_PST;
    file.Set(section, "Play_widSubItem", Settings_Int_List_Text(PST.Play.Widths, 4));
    file.Set(section, "Grid_Advanced", Settings_Byte_List_Text(PST.Flow2D.Grid_Advanced, 3));
    file.Set(section, "Flow_Advanced", Settings_Byte_List_Text(PST.Flow3D.Flow_Advanced, 3));
    file.Set(section, "Contour_MinMax", Settings_Int_Text(PST.Contour_MinMax));
}

void Settings_INI_Read_JOB(const Profile_File& file) {
    Read_Widths(file, SETTINGS_AREA_JOB, "Monitor_widSubItem", JOB.Column_Widths, JOB_COLUMN_COUNT);
}

void Settings_INI_Write_JOB(Profile_File& file) {
    file.Set(SETTINGS_AREA_JOB, "Monitor_widSubItem",
             Settings_Int_List_Text(JOB.Column_Widths, JOB_COLUMN_COUNT));
}

void Settings_INI_Read_VEQ(const Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_VEQ;
    Read_Text(file, section, "Download_Path", VEQ_Module.Download_Path);
    Read_Widths(file, section, "Monitor_widSubItem", VEQ_Module.widSubItem, VEQ_COLUMN_COUNT);
    // The user keys hold nothing: the login comes from the command line or the login dialog.
    for (const Settings_Online_Key& key : Settings_Online_Keys()) {
        std::optional<std::string> text =
            key.Whole ? file.Get(section, key.Key) : Settings_Ini_Value(file, section, key.Key);
        if (text) key.Take(VEQ_Module.Settings, *text);
    }
}

void Settings_INI_Write_VEQ(Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_VEQ;
    file.Set(section, "Download_Path", VEQ_Module.Download_Path.View());
    file.Set(section, "Monitor_widSubItem", Settings_Int_List_Text(VEQ_Module.widSubItem, VEQ_COLUMN_COUNT));
    for (std::string_view key : {"User_Auto", "User_ID", "User_Name", "User_PW"}) file.Set(section, key, "");
    for (const Settings_Online_Key& key : Settings_Online_Keys())
        file.Set(section, key.Key, key.Text(VEQ_Module.Settings));
}

// ---- language, tool, die-analysis dialogs, document windows, dialogs ----

void Settings_INI_Read_Support(const Profile_File& file) {
    if (std::optional<std::string> v = file.Get("Support", "Telephone")) Support_Contact.Telephone = *v;
    if (std::optional<std::string> v = file.Get("Support", "EMail")) Support_Contact.Email = *v;
}

void Settings_INI_Read_Lang(const Profile_File& file) {
    std::int32_t value = 0;
    if (Ints(file, SETTINGS_AREA_LANG, "Lang_ID", &value, 1)) {
        Language_Index = Settings_Language_From_Value(value);
    } else {
        Settings_Language_From_System();
    }
}

void Settings_INI_Write_Lang(Profile_File& file) {
    file.Set(SETTINGS_AREA_LANG, "Lang_ID", Settings_Int_Text(Language_Index));
}

void Settings_INI_Read_Tool_Positioner(const Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_TOOL_POSITIONER;
    Tool_Positioner& p = Tool.Positioner_State;
    Read_Int(file, section, "Advanced", p.Advanced);
    Read_Word(file, section, "Chain", p.Chain);
    Read_Word(file, section, "Pitch", p.Pitch);
    Read_Real(file, section, "PitchRotate", p.PitchRotate);
    Read_Real(file, section, "PitchTrans", p.PitchTrans);
    Read_Real(file, section, "Tolerance", p.Tolerance);
    Read_Bytes(file, SETTINGS_AREA_TOOL_BACKGROUND, "Color", &Tool.Background_Mode, 1);
}

void Settings_INI_Write_Tool_Positioner(Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_TOOL_POSITIONER;
    const Tool_Positioner& p = Tool.Positioner_State;
    file.Set(section, "Advanced", Settings_Int_Text(p.Advanced));
    file.Set(section, "Chain", Settings_Word_Text(p.Chain));
    file.Set(section, "Pitch", Settings_Word_Text(p.Pitch));
    file.Set(section, "PitchRotate", Settings_INI_Real_Text(p.PitchRotate));
    file.Set(section, "PitchTrans", Settings_INI_Real_Text(p.PitchTrans));
    file.Set(section, "Tolerance", Settings_INI_Real_Text(p.Tolerance));
    file.Set(SETTINGS_AREA_TOOL_BACKGROUND, "Color", Settings_Byte_Text(Tool.Background_Mode));
}

void Settings_INI_Read_E2D(const Profile_File& file) {
    Read_Int(file, SETTINGS_AREA_E2D, "Advanced", E2D.Advanced);
}

void Settings_INI_Write_E2D(Profile_File& file) {
    file.Set(SETTINGS_AREA_E2D, "Advanced", Settings_Int_Text(E2D.Advanced));
}

void Settings_INI_Read_E3D(const Profile_File& file) {
    Read_Int(file, SETTINGS_AREA_E3D, "Advanced", E3D.Advanced);
}

void Settings_INI_Write_E3D(Profile_File& file) {
    file.Set(SETTINGS_AREA_E3D, "Advanced", Settings_Int_Text(E3D.Advanced));
}

void Settings_INI_Read_MDI(const Profile_File& file) {
    Read_Bytes(file, SETTINGS_AREA_MDI, "Axis", MDI.Axis, 3);
}

void Settings_INI_Write_MDI(Profile_File& file) {
    file.Set(SETTINGS_AREA_MDI, "Axis", Settings_Byte_List_Text(MDI.Axis, 3));
}

void Settings_INI_Read_Dialog(const Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_DIALOG;
    std::int32_t v[2] = {};
    if (Ints(file, section, "Rect", v, 2)) Settings_Take_Dialog_Position(v);
    if (Ints(file, section, "Size", v, 2)) Settings_Take_Dialog_Size(v);
}

void Settings_INI_Write_Dialog(Profile_File& file) {
    constexpr std::string_view section = SETTINGS_AREA_DIALOG;
    file.Set(section, "Rect", Settings_Int_List_Text(Dialog_Placement.Rect, 2));
    const std::int32_t size[2] = {Dialog_Placement.W, Menu_Height};
    file.Set(section, "Size", Settings_Int_List_Text(size, 2));
}

// ---- library folders ----

void Settings_INI_Read_Library(const Profile_File& file) {
    for (int slot = 1; slot <= SETTINGS_LIBRARY_FOLDERS; ++slot) {
        Settings_INI_Library_Found[slot] = std::string(Library_Folder[slot].View());
        // The whole value: a folder is never taken cut.
        const std::optional<std::string> text = file.Get(SETTINGS_AREA_LIBRARY, Settings_Library_Key(slot));
        if (text) Settings_Take_Library_Folder(slot, *text);
    }
}

void Settings_INI_Write_Library(Profile_File& file) {
    for (int slot = 1; slot <= SETTINGS_LIBRARY_FOLDERS; ++slot) {
        const std::string_view folder = Library_Folder[slot].View();
        file.Set(SETTINGS_AREA_LIBRARY, Settings_Library_Key(slot),
                 folder == Settings_INI_Library_Found[slot] ? std::string_view() : folder);
    }
}
