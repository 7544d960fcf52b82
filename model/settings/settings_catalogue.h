// The rules of the user settings that both settings stores apply: how a value read for a window
// placement, a column-width list, the language or the dialog units becomes program state, what a
// value that is missing or unusable leaves, and which section and keys hold the process-control
// defaults of a new project. The registry store (model/settings/settings_registry.h) is read first at start
// and the INI file (model/settings/settings_ini.h) second, so the file's values win; both are written at
// project close and at exit.
//
// Every placement read is checked against the screen (system metrics) before it is used, so a
// stored size can never open a window off the screen or larger than it.
#pragma once

#include "base/typed_array.h"
#include "model/records/online_module.h"
#include "model/records/project_info.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view SETTINGS_INI_FILE_NAME = "QUELM_2014.ini";

// Areas: INI sections and registry subkeys.
constexpr std::string_view SETTINGS_AREA_WINDOWPOSI = "WindowPosi";
constexpr std::string_view SETTINGS_AREA_PRJ = "PRJ";           // registry subkey of the project defaults
constexpr std::string_view SETTINGS_AREA_PRJ_INFO = "PRJ_Info"; // INI section of the project defaults
constexpr std::string_view SETTINGS_AREA_PROCESS_2D = "PRJ_Process2D";
constexpr std::string_view SETTINGS_AREA_PROCESS_3D = "PRJ_Process3D";
constexpr std::string_view SETTINGS_AREA_PST = "PST";
constexpr std::string_view SETTINGS_AREA_JOB = "JOB";
constexpr std::string_view SETTINGS_AREA_VEQ = "VEQ";
constexpr std::string_view SETTINGS_AREA_LANG = "Lang";
constexpr std::string_view SETTINGS_AREA_TOOL_POSITIONER = "Tool_Positioner";
constexpr std::string_view SETTINGS_AREA_TOOL_BACKGROUND = "Tool_Background";
constexpr std::string_view SETTINGS_AREA_E2D = "E2D";
constexpr std::string_view SETTINGS_AREA_E3D = "E3D";
constexpr std::string_view SETTINGS_AREA_MDI = "MDI";
constexpr std::string_view SETTINGS_AREA_DIALOG = "Dialog";
constexpr std::string_view SETTINGS_AREA_LIBRARY = "Library"; // INI section of the library folders

// "Window(0)" to "Window(5)".
std::string Settings_Window_Key(int window);

// The language of a locale identifier (its low 16 bits): Korean 5, Japanese 4, Chinese of the
// People's Republic 2, of Taiwan or Hong Kong 3, anything else English 0.
std::int32_t Settings_Language_From_Locale(int locale_id);

// The language a stored value names: the value itself for the five known languages, English for
// any other value.
std::int32_t Settings_Language_From_Value(std::int32_t value);

// Language_Index from the system's default locale, for when no store holds a usable value.
void Settings_Language_From_System();

// The frame window, Window(0), from x, y, width, height. A rectangle that covers the whole maximised
// area (x <= 0, y <= 0, width and height at least the maximised window's) opens maximised at the
// system's default rectangle; any other rectangle is taken, shown normal, when it lies on the screen
// with a positive size. False, and nothing changed, when the rectangle cannot be used.
bool Settings_Take_Frame_Placement(const std::int32_t* rect);
// What an unusable or missing frame rectangle leaves: the system's default rectangle, shown normal.
void Settings_Default_Frame_Placement();

// Window(1), (2), (3) or (5) from x, y, width, height: taken when the rectangle lies on the screen
// with a positive size; false, and nothing changed, otherwise.
bool Settings_Take_Pane_Placement(int window, const std::int32_t* rect);
// x, y, width and height of the window record set to 0 (the pane lays itself out).
void Settings_Clear_Placement(int window);

// The post-processing pane, Window(4), from x, y, width, height, divider state and divider position.
// The rectangle is checked as for the other panes; the state is the low byte of the fifth value
// (6 minimised, 3 maximised, anything else stored as 1); the position is brought within the pane.
// False, and nothing changed, when the rectangle cannot be used.
bool Settings_Take_Post_Placement(const std::int32_t* values);
// The value is absent: the rectangle 0, the divider left as it is.
void Settings_Post_Placement_Missing();
// The value is present but unusable: the rectangle 0, the divider free (1) at position 0.
void Settings_Post_Placement_Malformed();

// The divider position for a pane of height h from the stored position s and the state (6, 3 or 1).
std::int32_t Settings_Post_Split(int state, std::int32_t height, std::int32_t split);

// The shortcut toolbar's left, top, right, bottom: taken when the rectangle lies on the screen with a
// positive size; false, and nothing changed, otherwise.
bool Settings_Take_Toolbar(const std::int32_t* rect);
void Settings_Clear_Toolbar();

// A list of n column widths: the values read, each raised to 0 when negative; without values
// (read == nullptr) every width 0, which the panes take as "lay the columns out afresh".
void Settings_Take_Widths(std::int32_t* widths, int n, const std::int32_t* read);

// Left and top of the property dialogs' rectangle: taken when the point lies on the screen. The
// rectangle keeps its size.
bool Settings_Take_Dialog_Position(const std::int32_t* left_top);
// The dialogs' cell width and row height (Menu_Height): taken when both are positive and no larger
// than the screen.
bool Settings_Take_Dialog_Size(const std::int32_t* width_height);

// The section of the process-control defaults for the project's information: 2-D for a simulation
// kind of 2 or less, else 3-D.
std::string_view Settings_Process_Section(const PRJ_Info& info);

// True when the hot-forming error and contact keys apply (Zaveduv above 1), else the cold ones.
bool Settings_Process_Hot(const PRJ_Info& info);

// The four error and contact keys of the hot or the cold set, in file order.
struct Settings_Process_Error_Keys {
    std::string_view Velocity_Pressure_Error;
    std::string_view FE_Error;
    std::string_view Contact_R1;
    std::string_view Contact_R2;
};
Settings_Process_Error_Keys Settings_Process_Keys(bool hot);

// The six library folders the browsers list (Library_Folder slots 1 to 6), kept from one run to the
// next. The key of a slot is the name of its folder beside the program ("Library_Material" ...);
// empty for a slot outside 1 to 6.
constexpr int SETTINGS_LIBRARY_FOLDERS = 6;
std::string_view Settings_Library_Key(int slot);
// A stored folder becomes the slot's folder when it is a whole path the slot can hold (at most 260
// bytes) of a folder that exists; false, and the slot as the start found it, otherwise (a folder
// removed since the last run falls back to the one beside the program).
bool Settings_Take_Library_Folder(int slot, std::string_view text);

// Copies a stored text into a fixed-length field: cut to at most length - 1 bytes without splitting
// a UTF-8 character, followed by a zero and blanks (an empty text is a zero followed by blanks).
void Settings_Set_Text(char* field, std::size_t length, std::string_view text);
template <std::size_t L> void Settings_Set_Text(Fixed_Text<L>& field, std::string_view text) {
    Settings_Set_Text(field.C, L, text);
}

// The online edition's deployment settings (VEQ_Module.Settings), one row per key, for both stores:
// the key, its text as written, and the rule that takes a stored text. A text that is empty or
// unusable is refused and leaves its field as it is: these settings come from the deployment, and a
// store that lacks one must not wipe what the other store gave. Numbers are integers within the
// key's range; the host list is names joined by commas.
struct Settings_Online_Key {
    std::string_view Key;
    std::string (*Text)(const VEQ_Settings_Record& settings);
    bool (*Take)(VEQ_Settings_Record& settings, std::string_view text);
    // The reader hands over the whole value (a list may be longer than a path).
    bool Whole;
};
const std::vector<Settings_Online_Key>& Settings_Online_Keys();

// Host names joined by commas.
std::string Settings_Host_List_Text(const std::vector<std::string>& hosts);
// Splits at commas, blanks and tabs, dropping empty entries. False, and hosts unchanged, when no
// entry is left or an entry holds a control character or a quotation mark.
bool Settings_Read_Host_List(std::string_view text, std::vector<std::string>& hosts);
