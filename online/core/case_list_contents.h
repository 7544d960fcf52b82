// What the online pane's case list page shows, as data: the cells of the case list (one row per case
// of VEQ_Module.Case, row r for case r + 1) and the four detail values of the selected case, the
// enabled states of the pane's toolbar buttons and the items of the case popup. The page and the pane
// mirror these tables; they never work out a cell themselves.
//
// The writers follow the cases' Changed flags: a cell is written only when its flag asks for it, and
// the writers never clear a flag (the merge of a listing and a change of selection set and clear
// them). Each writer that returns an int gives 1 when it wrote or emptied at least one cell or row.
//
// The headers, labels, kind names and size units are the same in every language; the commands'
// texts and the state messages are shown in the user-interface language.
#pragma once

#include "model/records/online_module.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pane's commands (toolbar buttons, popup items; Run comes from the program's run command).
constexpr int VEQ_COMMAND_UPDATE = 28841;
constexpr int VEQ_COMMAND_STOP = 28842;
constexpr int VEQ_COMMAND_REMOVE = 28843;
constexpr int VEQ_COMMAND_DOWNLOAD = 28844;
constexpr int VEQ_COMMAND_USER = 28845;
constexpr int VEQ_COMMAND_RUN = 28846;
constexpr int VEQ_TOOLBAR_BUTTON_COUNT = 5; // Update to User

// Columns of the case list: 0 (width 0, empty), 1 state image, 2 file, 3 percent bar, 4 run time,
// 5 size, 6 analysis kind.
constexpr int VEQ_CASE_LIST_COLUMN_IMAGE = 1;
constexpr int VEQ_CASE_LIST_COLUMN_PERCENT = 3;
// Their headers: none, "...", then VEQ_TEXT_HEADER_FILE to VEQ_TEXT_HEADER_ANALYSIS (online_texts.h).

// Rows of the details list, in the label column; their values are VEQ_Lists.Details.
constexpr int VEQ_DETAILS_ROW_COUNT = 4;
// Their titles are VEQ_TEXT_DETAIL_CASE_ID to VEQ_TEXT_DETAIL_START_END (online_texts.h).

// The state messages the merge stores in a case (the page compares them to colour the message).
inline constexpr const char* VEQ_MESSAGE_READY = "Ready...";
inline constexpr const char* VEQ_MESSAGE_RUNNING = "Running...";
inline constexpr const char* VEQ_MESSAGE_CANCELLED = "User cancelled...";
inline constexpr const char* VEQ_MESSAGE_SUCCESS = "Congratulations on your successful run";
inline constexpr const char* VEQ_MESSAGE_ERROR = "Unknown error...";

struct VEQ_Case_List_Row {
    std::array<std::string, VEQ_COLUMN_COUNT> Text;
    std::int32_t Image = -1; // state image of column 1 (the case's CaseState); -1 none yet
};

struct VEQ_Lists_Record {
    std::vector<VEQ_Case_List_Row> Rows;                    // the case list's rows
    std::array<std::string, VEQ_DETAILS_ROW_COUNT> Details; // the details' values
    // Update, Stop, Remove, Download, User: 1 enabled, 0 greyed.
    std::uint8_t Button_Enabled[VEQ_TOOLBAR_BUTTON_COUNT] = {};
};

extern VEQ_Lists_Record VEQ_Lists;

// A text of a fixed-length field as it is shown: without leading and trailing blanks.
template <std::size_t L> std::string_view VEQ_Shown_Text(const Fixed_Text<L>& text) {
    std::string_view view = text.View();
    while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
    return view;
}

// True when two texts are the same ignoring the letter case of ASCII letters (as case names and
// messages of the service are compared).
bool VEQ_Same_Ignoring_Case(std::string_view a, std::string_view b);

// "N bytes" up to three digits; else bytes / 2^10, 2^20, 2^30 or 2^40 with two decimals and kB, MB,
// GB or TB, chosen by the decimal digit count (so 1000 bytes give "0.98 kB"). The long form adds the
// digits grouped by commas: "0.98 kB (1,000 bytes)".
std::string VEQ_Size_Text(std::int64_t bytes, bool long_form);
// "2D Flow", "2D Coupled", "2D Die Analysis", "3D Flow", "3D Coupled", "3D Die Analysis" for kinds 1,
// 2, 3, 6, 7, 8; "Unknown" for any other.
std::string_view VEQ_Kind_Text(std::int32_t kind);
// The text of a case-list cell of a case ("Percent" in column 3: the page paints the bar; the run
// time's day word in the user-interface language).
std::string VEQ_Case_Cell_Text(const VEQ_Case& c, int column);
// A state message in the user-interface language; any other message (the service's) as it stands.
std::string VEQ_Shown_Message(std::string_view message);

// Fills the case list anew from the cases, every cell whatever the flags, column 1 showing "..."
// without an image until the next update.
void VEQ_Case_List_Init();
// Empties the detail values.
void VEQ_Details_Init();
// Appends rows up to nCase or drops those beyond it, then writes the flagged cells.
int VEQ_Case_List_Update();
// The detail values of the selected case: with no valid selection each non-empty value is emptied;
// otherwise the values whose flag is set are written.
int VEQ_Details_Update();
int VEQ_Details_CaseID();
int VEQ_Details_Message();
int VEQ_Details_Size();
int VEQ_Details_Start_End();
// VEQ_Case_List_Update, then VEQ_Details_Update: after every command that changed the cases.
void VEQ_Lists_Refresh();
// Empties the four detail values.
void VEQ_Details_Clear();
// Deletes every row of the case list (the module reset's list sink).
void VEQ_Case_List_Clear();
// Removes row `row` (from 0) of the case list, as the Remove command deletes a case.
void VEQ_Case_List_Delete_Row(int row);

// The toolbar at the selection of the pane's tab: Update enabled while Online_State is not 0, the
// other four greyed.
void VEQ_Toolbar_Initial_States();
// Stop, Remove, Download and User from the selected case's state and kind.
void VEQ_Toolbar_States();
// Whether a toolbar command's button is enabled; false for any other identifier.
bool VEQ_Button_Enabled(int command);

// The commands' texts in the user-interface language: the toolbar's tooltip and the popup item.
std::string_view VEQ_Command_Tooltip(int command);
std::string_view VEQ_Command_Item_Text(int command);

// One item of the case popup: a command (0 for a separator), its text and whether it is enabled.
struct VEQ_Popup_Item {
    int Command = 0;
    std::string_view Text;
    bool Enabled = true;
};
// The case popup of the selected case, by position: Update, separator, Stop, Remove, separator,
// Download, separator, User.
std::vector<VEQ_Popup_Item> VEQ_Case_Popup_Items();
