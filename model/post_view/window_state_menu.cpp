/*
 * Supplies the items and the greyed position of the pane's window-state popup and carries out the
 * choice. A choice is first written to PST.Layout.Show_State and then announced through two
 * callbacks that the pane installs; the order matters because the relayout callback takes no
 * argument and can learn the new state only from the record.
 */
#include "model/post_view/window_state_menu.h"

#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"

#include <utility>

namespace {

// A function-local static is built on first use, so the sinks can be reached during static
// initialisation, whatever the order of the source files.
std::function<bool()>& Visible_Sink() {
    static std::function<bool()> sink;
    return sink;
}
std::function<void()>& Relayout_Sink() {
    static std::function<void()> sink;
    return sink;
}

} // namespace

const std::array<Window_State_Popup_Entry, 3>& Window_State_Popup_Entries() {
    static const std::array<Window_State_Popup_Entry, 3> entries = {{
        {0,
         WINDOW_STATE_RESTORE,
         {"&Restore", "恢复(&R)", "恢復(&R)", "元のサイズに戻す(&R)", "이전 크기로(&R)"}},
        {2, WINDOW_STATE_MINIMIZE, {"Mi&nimize", "最小化(&N)", "最小化(&N)", "最小化(&N)", "최소화(&N)"}},
        {3, WINDOW_STATE_MAXIMIZE, {"Ma&ximize", "最大化(&X)", "最大化(&X)", "最大化(&X)", "최대화(&X)"}},
    }};
    return entries;
}

std::string_view Window_State_Popup_Text(const Window_State_Popup_Entry& entry) {
    // The texts are passed in array order, so reordering Text in an entry would show the words of
    // another language.
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

// The result is a menu position and not a command: restore is position 0 but command 1.
int Window_State_Popup_Greyed_Position(std::uint8_t split_state) {
    if (split_state == PST_SPLIT_MINIMIZED) return 2;
    if (split_state == PST_SPLIT_MAXIMIZED) return 3;
    return 0;
}

void Window_State_Apply(std::int32_t command) {
    std::uint8_t& state = PST.Layout.Show_State;
    switch (command) {
    case WINDOW_STATE_RESTORE:
        state = PST_SPLIT_RESTORE;
        break;
    case WINDOW_STATE_MINIMIZE:
        state = PST_SPLIT_MINIMIZED;
        break;
    case WINDOW_STATE_MAXIMIZE:
        state = PST_SPLIT_MAXIMIZED;
        break;
    default:
        // Dismissed: the pane keeps its layout until its next one, which is then a normal layout.
        state = PST_SPLIT_NORMAL;
        return;
    }
    // Calling an empty std::function throws, so each sink is tested before its call. With a hidden
    // pane the new state simply stays in the record.
    if (Visible_Sink() && Visible_Sink()() && Relayout_Sink()) Relayout_Sink()();
}

namespace {
// The last function empties both sinks, after which the pane counts as hidden again.
const Hook_Registration PST_Set_Pane_Relayout_Sinks_Registration(
    "PST_Set_Pane_Relayout_Sinks", [] { return Hooks_Set(Visible_Sink(), Relayout_Sink()); },
    [] {
        Visible_Sink() = {};
        Relayout_Sink() = {};
    });
} // namespace

void PST_Set_Pane_Relayout_Sinks(std::function<bool()> visible, std::function<void()> relayout) {
    Visible_Sink() = std::move(visible);
    Relayout_Sink() = std::move(relayout);
}
