// The window-state popup of the post-processing pane: restore, minimise or maximise the lower part of
// the pane. The popup's items, which of them is greyed, and what a choice does to the pane's split
// state (PST.Layout.Show_State, model/records/post_record.h) live here without widgets;
// ui/post_view/window_state_popup.h shows the menu. The popup performs no window command of its own: it
// records the choice and asks a shown pane to lay itself out again through the relayout sink.
//
// Split states: 6 lower part minimised, 3 maximised, 9 restore requested, 1 normal (the pane's layout
// sets 1 again after a normal layout). Every state other than 6 and 3 counts as normal.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

constexpr std::uint8_t PST_SPLIT_NORMAL = 1;
constexpr std::uint8_t PST_SPLIT_MAXIMIZED = 3;
constexpr std::uint8_t PST_SPLIT_MINIMIZED = 6;
constexpr std::uint8_t PST_SPLIT_RESTORE = 9;

// Command identifiers of the popup; 0 is a dismissed popup.
constexpr std::int32_t WINDOW_STATE_RESTORE = 1;
constexpr std::int32_t WINDOW_STATE_MINIMIZE = 2;
constexpr std::int32_t WINDOW_STATE_MAXIMIZE = 3;

// One item: its menu position (position 1 is the separator), its command and its text in English,
// simplified Chinese, traditional Chinese, Japanese and Korean.
struct Window_State_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};

const std::array<Window_State_Popup_Entry, 3>& Window_State_Popup_Entries();

// The item's text in the current Language_Index; an unknown language shows the English text.
std::string_view Window_State_Popup_Text(const Window_State_Popup_Entry& entry);

// The one greyed position for a split state: 2 (minimise) while minimised, 3 (maximise) while
// maximised, else 0 (restore).
int Window_State_Popup_Greyed_Position(std::uint8_t split_state);

// Applies the popup's result to PST.Layout.Show_State: restore 9, minimise 6, maximise 3, then the
// relayout sink when the pane is shown; anything else (a dismissed popup) sets 1 and asks nothing.
void Window_State_Apply(std::int32_t command);

// What the pane offers the popup: whether it is shown, and a request to lay itself out by the new
// split state. Without sinks the pane counts as hidden and nothing is asked.
void PST_Set_Pane_Relayout_Sinks(std::function<bool()> visible, std::function<void()> relayout);
