// What the job monitor pane shows and offers, without widgets: its texts in the five languages (toolbar
// tooltips, tab title, column and row titles, popup items, analysis kinds), the size text, which
// toolbar buttons and popup items a job state allows, the current-row rule and the proportional
// column widths of the job list. The pane (ui/jobs/job_monitor_pane.h) puts these on screen.
#pragma once

#include "model/records/job_module.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// ---- Toolbar ----

constexpr int JOB_TOOLBAR_BUTTONS = 7;
// Command identifiers of the toolbar, in toolbar order: Stop, Pause, Resume, then Remove, Move Up,
// Move Down and Setup, which have no action and stay disabled.
constexpr std::int32_t JOB_TOOLBAR_STOP = 28831;
constexpr std::int32_t JOB_TOOLBAR_PAUSE = 28832;
constexpr std::int32_t JOB_TOOLBAR_RESUME = 28833;
constexpr std::int32_t JOB_TOOLBAR_FIRST = JOB_TOOLBAR_STOP;

// The label drawn on toolbar button `position` (0 to 6): the English words of its tooltip, in every
// language, as the button's picture carries it.
std::string_view Job_Toolbar_Label(int position, std::int32_t language);
// The tooltip of toolbar button `position` in a language (Language_Index values).
std::string_view Job_Toolbar_Tooltip(int position, std::int32_t language);

// Which of Stop, Pause and Resume a user may press.
struct Job_Toolbar_States {
    bool Stop = false;
    bool Pause = false;
    bool Resume = false;
    bool operator==(const Job_Toolbar_States&) const = default;
};
// None without a current row (Current_Row outside 1 to nJob); set up or running (RunState 0 or 1):
// Stop and Pause; paused (4): Stop and Resume; finished, ended or set up from a save: none.
Job_Toolbar_States Job_Toolbar_Enabled(const JOB_Module& module);

// ---- Pane and lists ----

// The title of the pane's one tab.
std::string_view Job_Tab_Title(std::int32_t language);

constexpr int JOB_QUEUE_COLUMNS = 8; // column 0 hidden, 1 the state icon, 2 to 7 the values
constexpr int JOB_DETAIL_ROWS = 4;   // Path, Message, Size, Start / End

std::string_view Job_Queue_Column_Title(int column, std::int32_t language);
std::string_view Job_Detail_Row_Title(int row, std::int32_t language);

// The analysis kind of the job list: "2D Flow", "3D Heat Transfer" ... by the job's Analysis_Type (1
// flow, 2 heat transfer, 3 coupled, any other flow) and the result kind shown (PST.Kind: 2 or -2 in
// its low half 2-D, else 3-D), in the five languages.
std::string_view Job_Analysis_Text(std::int32_t analysis_type, std::int32_t pst_kind, std::int32_t language);

// The size of a job: below 1000 bytes "N bytes"; else by its count of decimal digits (4 to 6 kB, 7 to
// 9 MB, 10 to 12 GB, 13 and more TB) the size in that unit of 1024 powers with two decimals, so that
// 1000 bytes show as "0.98 kB". The long form adds " (1,000 bytes)" with the digits grouped in threes.
std::string JOB_Size_Text(std::int64_t size, bool long_form);

// A percentage as the progress bars write it: right-aligned in three characters and "%".
std::string Job_Percent_Text(int percent);

// True when the message is one the program writes for a healthy job ("Running...", "Ready...",
// "Success..."), shown in the normal colour; any other message is shown in red.
bool Job_Message_Is_Normal(const Fixed_Text<JOB_MESSAGE_LENGTH>& message);

// The message as the detail list shows it: the program's own status words ("Running...", "Paused...",
// "Unknown...", "Success...", "Ready...") in a language; any other message (a solver's) as it is.
std::string_view Job_Message_Text(std::string_view message, std::int32_t language);

// ---- Current row ----

// Makes `row` (from 1, 0 none) the current row of the job list: the old one becomes Previous_Row and
// every Changed flag is set, so that the next refresh rewrites every cell.
void Job_Current_Row_Set(JOB_Module& module, std::int32_t row);

// Keys of the job list (Windows key codes, as the frame's key routing passes them).
constexpr int JOB_KEY_RETURN = 0x0D;
constexpr int JOB_KEY_ESCAPE = 0x1B;
constexpr int JOB_KEY_END = 0x23;
constexpr int JOB_KEY_HOME = 0x24;
constexpr int JOB_KEY_LEFT = 0x25;
constexpr int JOB_KEY_UP = 0x26;
constexpr int JOB_KEY_RIGHT = 0x27;
constexpr int JOB_KEY_DOWN = 0x28;
constexpr int JOB_KEY_DELETE = 0x2E;

// What a key asks of the job list while a row is current.
struct Job_Key_Action {
    bool Handled = false;     // the key is used up
    bool Open_Folder = false; // Enter: open the job folder, nothing else
    bool Tail = false;        // flags set, rows repainted, details refreshed and buttons updated
};
// Applies a key to the current row: Home, End and the arrows move it within 1 to nJob (a move that is
// not possible does nothing); Esc and Delete only refresh. Nothing while no row is current.
Job_Key_Action Job_List_Key(JOB_Module& module, int key);

// ---- Popup ----

// The popup's commands: 1 open the job folder, 2 update, 3 stop, 4 pause, 5 resume.
constexpr std::int32_t JOB_POPUP_EXPLORER = 1;
constexpr std::int32_t JOB_POPUP_UPDATE = 2;
constexpr std::int32_t JOB_POPUP_STOP = 3;
constexpr std::int32_t JOB_POPUP_PAUSE = 4;
constexpr std::int32_t JOB_POPUP_RESUME = 5;
constexpr int JOB_POPUP_POSITIONS = 6; // position 1 is a separator

struct Job_Popup_Entry {
    int Position;
    std::int32_t Command;
    const char* Text[5]; // English, simplified Chinese, traditional Chinese, Japanese, Korean
};
const std::array<Job_Popup_Entry, 5>& Job_Popup_Entries();
std::string_view Job_Popup_Text(const Job_Popup_Entry& entry, std::int32_t language);

// Which popup positions are available: without a job (or with a folder shorter than 5 characters)
// Update only; without a current row Explorer and Update; running Resume greyed; paused Pause greyed;
// finished, ended or set up from a save Stop, Pause and Resume greyed.
std::array<bool, JOB_POPUP_POSITIONS> Job_Popup_Enabled(const JOB_Module& module);

// ---- Column widths ----

// The widths of a list's columns where each should hold `needed` (the room its widest cell takes): a
// column narrower than its need gets it from the columns wider than theirs, in proportion to what
// each has to spare, as far as they spare it; the sum of the widths stays the same.
void Column_Widths_Give_Way(std::span<int> widths, std::span<const int> needed);

// The widths of the job list's columns 0 to 7 for a list `width` pixels wide: column 0 hidden (0),
// column 1 20, columns 2 to 7 share the rest in the proportions of Column_Widths entries 2 to 7, each
// less a sixth (rounded up) of `room`, the vertical scroll bar and the edge, so that the columns fit
// when the scroll bar shows. Stored proportions of 0 or below give the defaults 8 : 8 : 8 : 4 : 4 : 4,
// which are stored; entry 1 is always stored as 20. No width is below 0.
// A column whose share is narrower than `needed` (the room its widest cell takes) gets that room as
// Column_Widths_Give_Way gives it; the stored proportions stay as they are.
std::array<int, JOB_QUEUE_COLUMNS>
Job_Queue_Column_Widths(std::int32_t (&column_widths)[JOB_COLUMN_COUNT], int width, int room,
                        const std::array<int, JOB_QUEUE_COLUMNS>& needed = {});
