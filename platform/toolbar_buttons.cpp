/*
 * Stores toolbars as records in one map keyed by handle; the public functions look the record up
 * first and report an unknown handle through their return value. Changes to buttons raise the
 * record's counter, which a reader can compare with the last value it saw.
 */
#include "platform/toolbar_buttons.h"

#include <map>
#include <vector>

namespace {

struct Toolbar_Record {
    std::vector<Toolbar_Button> Buttons;
    std::uint64_t Changes = 0;
};

std::map<Toolbar_Handle, Toolbar_Record>& Toolbars() {
    static std::map<Toolbar_Handle, Toolbar_Record> toolbars;
    return toolbars;
}

// Raised before use, so the first handle is 1 and 0 stays free for "no toolbar". Destroying a
// toolbar does not give its number back.
Toolbar_Handle toolbar_buttons_next_handle = 0;

Toolbar_Record* Toolbar_Buttons_Find(Toolbar_Handle toolbar) {
    auto it = Toolbars().find(toolbar);
    return it == Toolbars().end() ? nullptr : &it->second;
}

// Accepts a null record, so callers can pass a failed lookup straight on. Separators are skipped
// even when their Id matches.
Toolbar_Button* Find_Button(Toolbar_Record* r, std::int32_t id) {
    if (!r) return nullptr;
    for (Toolbar_Button& b : r->Buttons)
        if (b.Id == id && b.Style != BUTTON_STYLE_SEPARATOR) return &b;
    return nullptr;
}

} // namespace

Toolbar_Handle Toolbar_Create() {
    const Toolbar_Handle h = ++toolbar_buttons_next_handle;
    Toolbars()[h] = Toolbar_Record{};
    return h;
}

void Toolbar_Destroy(Toolbar_Handle toolbar) { Toolbars().erase(toolbar); }

bool Toolbar_Exists(Toolbar_Handle toolbar) { return Toolbar_Buttons_Find(toolbar) != nullptr; }

bool Toolbar_Add_Button(Toolbar_Handle toolbar, const Toolbar_Button& button) {
    Toolbar_Record* r = Toolbar_Buttons_Find(toolbar);
    if (!r) return false;
    // Growing the list may move the buttons, so pointers from Toolbar_Button_At must not be kept
    // across this call.
    r->Buttons.push_back(button);
    ++r->Changes;
    return true;
}

int Toolbar_Button_Count(Toolbar_Handle toolbar) {
    const Toolbar_Record* r = Toolbar_Buttons_Find(toolbar);
    return r ? static_cast<int>(r->Buttons.size()) : -1;
}

const Toolbar_Button* Toolbar_Button_At(Toolbar_Handle toolbar, int position) {
    const Toolbar_Record* r = Toolbar_Buttons_Find(toolbar);
    if (!r || position < 0 || position >= static_cast<int>(r->Buttons.size())) return nullptr;
    return &r->Buttons[static_cast<std::size_t>(position)];
}

std::int32_t Toolbar_Get_State(Toolbar_Handle toolbar, std::int32_t id) {
    const Toolbar_Button* b = Find_Button(Toolbar_Buttons_Find(toolbar), id);
    return b ? b->State : -1;
}

bool Toolbar_Set_State(Toolbar_Handle toolbar, std::int32_t id, std::int32_t state) {
    Toolbar_Record* r = Toolbar_Buttons_Find(toolbar);
    Toolbar_Button* b = Find_Button(r, id);
    if (!b) return false;
    // Writing the same state again succeeds without raising the counter, which spares a needless
    // redraw.
    if (b->State != state) {
        b->State = state;
        ++r->Changes;
    }
    return true;
}

bool Toolbar_Enable_Button(Toolbar_Handle toolbar, std::int32_t id, bool enable) {
    const std::int32_t state = Toolbar_Get_State(toolbar, id);
    if (state < 0) return false;
    // Other bits are kept: enabling 0x11 (checked, indeterminate) gives 0x05, and disabling that
    // gives 0x01.
    const std::int32_t next =
        enable ? (state | BUTTON_ENABLED) & ~BUTTON_INDETERMINATE : state & ~BUTTON_ENABLED;
    return Toolbar_Set_State(toolbar, id, next);
}

std::uint64_t Toolbar_Changes(Toolbar_Handle toolbar) {
    const Toolbar_Record* r = Toolbar_Buttons_Find(toolbar);
    return r ? r->Changes : 0;
}
