#include "platform/menu.h"

#include <map>
#include <vector>

namespace {

struct Menu_Record {
    std::vector<Menu_Item> Items;
    Menu_Handle Parent = 0;
    std::uint64_t Changes = 0;
};

std::map<Menu_Handle, Menu_Record>& Menus() {
    static std::map<Menu_Handle, Menu_Record> menus;
    return menus;
}

Menu_Handle next_handle = 0;

Menu_Record* Find(Menu_Handle menu) {
    auto it = Menus().find(menu);
    return it == Menus().end() ? nullptr : &it->second;
}

// A change counts for the menu and for every menu that holds it.
void Changed(Menu_Handle menu) {
    for (int depth = 0; menu != 0 && depth < 64; ++depth) {
        Menu_Record* r = Find(menu);
        if (!r) return;
        ++r->Changes;
        menu = r->Parent;
    }
}

struct Located {
    Menu_Handle Menu = 0;
    Menu_Item* Item = nullptr;
};

Located Locate_Command(Menu_Handle menu, std::int32_t id, int depth) {
    Menu_Record* r = Find(menu);
    if (!r || depth > 64) return {};
    for (Menu_Item& item : r->Items) {
        if (!item.Separator && item.Popup == 0 && item.Id == id) return {menu, &item};
        if (item.Popup != 0) {
            Located found = Locate_Command(item.Popup, id, depth + 1);
            if (found.Item) return found;
        }
    }
    return {};
}

Located Locate(Menu_Handle menu, std::int32_t item, std::uint32_t flags) {
    if (flags & MENU_BY_POSITION) {
        Menu_Record* r = Find(menu);
        if (!r || item < 0 || item >= static_cast<int>(r->Items.size())) return {};
        return {menu, &r->Items[static_cast<std::size_t>(item)]};
    }
    return Locate_Command(menu, item, 0);
}

// Sets or clears one mark of an item (greying or check) as `bit` in `flags` says; returns `bit` when
// the mark was set before, 0 when not, MENU_NOT_FOUND when there is no such item.
std::int32_t Set_Mark(Menu_Handle menu, std::int32_t item, std::uint32_t flags, bool Menu_Item::*mark,
                      std::uint32_t bit) {
    Located at = Locate(menu, item, flags);
    if (!at.Item) return MENU_NOT_FOUND;
    bool& on = at.Item->*mark;
    const std::int32_t before = on ? static_cast<std::int32_t>(bit) : 0;
    const bool wanted = (flags & bit) != 0;
    if (on != wanted) {
        on = wanted;
        Changed(at.Menu);
    }
    return before;
}

bool Append(Menu_Handle menu, Menu_Item item) {
    Menu_Record* r = Find(menu);
    if (!r) return false;
    r->Items.push_back(std::move(item));
    Changed(menu);
    return true;
}

} // namespace

Menu_Handle Menu_Create() {
    const Menu_Handle h = ++next_handle;
    Menus()[h] = Menu_Record{};
    return h;
}

void Menu_Destroy(Menu_Handle menu) {
    Menu_Record* r = Find(menu);
    if (!r) return;
    std::vector<Menu_Handle> popups;
    for (const Menu_Item& item : r->Items)
        if (item.Popup != 0) popups.push_back(item.Popup);
    Menus().erase(menu);
    for (Menu_Handle p : popups) Menu_Destroy(p);
}

bool Menu_Exists(Menu_Handle menu) { return Find(menu) != nullptr; }

bool Menu_Append_Item(Menu_Handle menu, std::int32_t id, std::string_view text, std::uint32_t flags) {
    Menu_Item item;
    item.Id = id;
    item.Text = std::string(text);
    item.Grayed = (flags & MENU_GRAYED) != 0;
    item.Checked = (flags & MENU_CHECKED) != 0;
    return Append(menu, std::move(item));
}

bool Menu_Append_Separator(Menu_Handle menu) {
    Menu_Item item;
    item.Separator = true;
    return Append(menu, std::move(item));
}

bool Menu_Append_Popup(Menu_Handle menu, Menu_Handle popup, std::string_view text) {
    Menu_Record* p = Find(popup);
    if (!Find(menu) || !p || popup == menu) return false;
    Menu_Item item;
    item.Text = std::string(text);
    item.Popup = popup;
    p->Parent = menu;
    return Append(menu, std::move(item));
}

bool Menu_Delete_By_Position(Menu_Handle menu, int position) {
    Menu_Record* r = Find(menu);
    if (!r || position < 0 || position >= static_cast<int>(r->Items.size())) return false;
    const Menu_Handle popup = r->Items[static_cast<std::size_t>(position)].Popup;
    r->Items.erase(r->Items.begin() + position);
    Changed(menu);
    Menu_Destroy(popup);
    return true;
}

int Menu_Item_Count(Menu_Handle menu) {
    const Menu_Record* r = Find(menu);
    return r ? static_cast<int>(r->Items.size()) : MENU_NOT_FOUND;
}

const Menu_Item* Menu_Item_At(Menu_Handle menu, int position) {
    return Locate(menu, position, MENU_BY_POSITION).Item;
}

Menu_Handle Menu_Sub_Menu(Menu_Handle menu, int position) {
    const Menu_Item* item = Menu_Item_At(menu, position);
    return item ? item->Popup : 0;
}

std::int32_t Menu_Item_Id(Menu_Handle menu, int position) {
    const Menu_Item* item = Menu_Item_At(menu, position);
    return item && item->Popup == 0 ? item->Id : MENU_NOT_FOUND;
}

bool Menu_Modify_By_Position(Menu_Handle menu, int position, std::int32_t id, std::string_view text) {
    Located at = Locate(menu, position, MENU_BY_POSITION);
    if (!at.Item) return false;
    at.Item->Id = id;
    at.Item->Text = std::string(text);
    at.Item->Separator = false;
    at.Item->Grayed = false;
    at.Item->Checked = false;
    Changed(menu);
    return true;
}

std::int32_t Menu_Enable_Item(Menu_Handle menu, std::int32_t item, std::uint32_t flags) {
    return Set_Mark(menu, item, flags, &Menu_Item::Grayed, MENU_GRAYED);
}

std::int32_t Menu_Check_Item(Menu_Handle menu, std::int32_t item, std::uint32_t flags) {
    return Set_Mark(menu, item, flags, &Menu_Item::Checked, MENU_CHECKED);
}

std::int32_t Menu_Item_State(Menu_Handle menu, std::int32_t item, std::uint32_t flags) {
    Located at = Locate(menu, item, flags);
    if (!at.Item) return MENU_NOT_FOUND;
    std::int32_t state = 0;
    if (at.Item->Grayed) state |= MENU_GRAYED;
    if (at.Item->Checked) state |= MENU_CHECKED;
    if (at.Item->Separator) state |= MENU_SEPARATOR;
    if (at.Item->Popup != 0) state |= MENU_POPUP;
    return state;
}

std::string Menu_Item_Text(Menu_Handle menu, std::int32_t item, std::uint32_t flags) {
    Located at = Locate(menu, item, flags);
    return at.Item ? at.Item->Text : std::string();
}

std::uint64_t Menu_Changes(Menu_Handle menu) {
    const Menu_Record* r = Find(menu);
    return r ? r->Changes : 0;
}
