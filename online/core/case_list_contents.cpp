#include "online/core/case_list_contents.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "online/core/online_texts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

VEQ_Lists_Record VEQ_Lists;

namespace {

// The flag of each case-list column (column 0 has none).
constexpr int COLUMN_FLAG[VEQ_COLUMN_COUNT] = {-1,
                                               VEQ_CHANGED_IMAGE,
                                               VEQ_CHANGED_NAME,
                                               VEQ_CHANGED_PERCENT,
                                               VEQ_CHANGED_RUN_TIME,
                                               VEQ_CHANGED_SIZE,
                                               VEQ_CHANGED_KIND};

struct Command_Texts {
    int Command;
    VEQ_Text_Id Tooltip;
    VEQ_Text_Id Item;
};

constexpr Command_Texts COMMAND_TEXTS[VEQ_TOOLBAR_BUTTON_COUNT] = {
    {VEQ_COMMAND_UPDATE, VEQ_TEXT_TIP_UPDATE, VEQ_TEXT_ITEM_UPDATE},
    {VEQ_COMMAND_STOP, VEQ_TEXT_TIP_STOP, VEQ_TEXT_ITEM_STOP},
    {VEQ_COMMAND_REMOVE, VEQ_TEXT_TIP_REMOVE, VEQ_TEXT_ITEM_REMOVE},
    {VEQ_COMMAND_DOWNLOAD, VEQ_TEXT_TIP_DOWNLOAD, VEQ_TEXT_ITEM_DOWNLOAD},
    {VEQ_COMMAND_USER, VEQ_TEXT_TIP_USER, VEQ_TEXT_ITEM_USER},
};

struct Message_Text {
    const char* Stored;
    VEQ_Text_Id Shown;
};

constexpr Message_Text MESSAGE_TEXTS[] = {
    {VEQ_MESSAGE_READY, VEQ_TEXT_MESSAGE_READY},         {VEQ_MESSAGE_RUNNING, VEQ_TEXT_MESSAGE_RUNNING},
    {VEQ_MESSAGE_CANCELLED, VEQ_TEXT_MESSAGE_CANCELLED}, {VEQ_MESSAGE_SUCCESS, VEQ_TEXT_MESSAGE_SUCCESS},
    {VEQ_MESSAGE_ERROR, VEQ_TEXT_MESSAGE_ERROR},
};

// The selected case, or null when iCase lies outside 1 .. nCase.
const VEQ_Case* Selected_Case() {
    const VEQ_Module_Record& m = VEQ_Module;
    if (m.iCase < 1 || m.iCase > m.nCase || m.iCase > m.Case.Count()) return nullptr;
    return &m.Case(m.iCase);
}

void Set_Button(int command, bool enabled) {
    VEQ_Lists.Button_Enabled[command - VEQ_COMMAND_UPDATE] = enabled ? 1 : 0;
}

// One detail value: emptied without a valid selection, written when its flag is set.
template <class Value> int Detail(int row, int flag, Value value) {
    std::string& cell = VEQ_Lists.Details[static_cast<std::size_t>(row)];
    const VEQ_Case* c = Selected_Case();
    if (c == nullptr) {
        if (cell.empty()) return 0;
        cell.clear();
        return 1;
    }
    if (c->Changed[flag] == 0) return 0;
    cell = value(*c);
    return 1;
}

std::string Grouped_Digits(std::string_view digits) {
    std::string sign;
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.remove_prefix(1);
    }
    std::string out;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return sign + out;
}

} // namespace

bool VEQ_Same_Ignoring_Case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string VEQ_Size_Text(std::int64_t bytes, bool long_form) {
    const std::string digits = std::to_string(bytes);
    const std::size_t n = digits.size();
    if (n <= 3) return digits + " bytes";
    double divisor = 1099511627776.0;
    const char* unit = " TB";
    if (n <= 6) {
        divisor = 1024.0;
        unit = " kB";
    } else if (n <= 9) {
        divisor = 1048576.0;
        unit = " MB";
    } else if (n <= 12) {
        divisor = 1073741824.0;
        unit = " GB";
    }
    char value[48];
    const auto written = std::to_chars(value, value + sizeof value, static_cast<double>(bytes) / divisor,
                                       std::chars_format::fixed, 2);
    std::string text(value, written.ptr);
    text += unit;
    if (long_form) text += " (" + Grouped_Digits(digits) + " bytes)";
    return text;
}

std::string_view VEQ_Kind_Text(std::int32_t kind) {
    switch (kind) {
    case 1:
        return VEQ_Text(VEQ_TEXT_KIND_2D_FLOW);
    case 2:
        return VEQ_Text(VEQ_TEXT_KIND_2D_COUPLED);
    case 3:
        return VEQ_Text(VEQ_TEXT_KIND_2D_DIE);
    case 6:
        return VEQ_Text(VEQ_TEXT_KIND_3D_FLOW);
    case 7:
        return VEQ_Text(VEQ_TEXT_KIND_3D_COUPLED);
    case 8:
        return VEQ_Text(VEQ_TEXT_KIND_3D_DIE);
    default:
        return VEQ_Text(VEQ_TEXT_KIND_UNKNOWN);
    }
}

std::string VEQ_Case_Cell_Text(const VEQ_Case& c, int column) {
    switch (column) {
    case 1:
        return "...";
    case 2:
        return std::string(VEQ_Shown_Text(c.CaseName));
    case 3:
        return "Percent";
    case 4:
        return Run_Time_Text(VEQ_Shown_Text(c.Runtime), Language_Index);
    case 5:
        return VEQ_Size_Text(c.Size, false);
    case 6:
        return std::string(VEQ_Kind_Text(c.CaseKind));
    default:
        return {};
    }
}

std::string VEQ_Shown_Message(std::string_view message) {
    for (const Message_Text& m : MESSAGE_TEXTS)
        if (message == m.Stored) return std::string(VEQ_Text(m.Shown));
    return std::string(message);
}

void VEQ_Case_List_Init() {
    VEQ_Lists.Rows.clear();
    const VEQ_Module_Record& m = VEQ_Module;
    for (int i = 1; i <= m.nCase && i <= m.Case.Count(); ++i) {
        VEQ_Case_List_Row row;
        for (int column = 1; column < VEQ_COLUMN_COUNT; ++column)
            row.Text[static_cast<std::size_t>(column)] = VEQ_Case_Cell_Text(m.Case(i), column);
        VEQ_Lists.Rows.push_back(std::move(row));
    }
}

void VEQ_Details_Init() { VEQ_Details_Clear(); }

int VEQ_Case_List_Update() {
    const VEQ_Module_Record& m = VEQ_Module;
    const int n = std::min(m.nCase, m.Case.Count());
    int changed = 0;
    while (static_cast<int>(VEQ_Lists.Rows.size()) < n) {
        VEQ_Lists.Rows.emplace_back();
        changed = 1;
    }
    // Rows of cases the service no longer lists would go on showing them.
    if (static_cast<int>(VEQ_Lists.Rows.size()) > n) {
        VEQ_Lists.Rows.resize(static_cast<std::size_t>(n));
        changed = 1;
    }
    for (int column = 1; column < VEQ_COLUMN_COUNT; ++column) {
        for (int i = 1; i <= n; ++i) {
            const VEQ_Case& c = m.Case(i);
            if (c.Changed[COLUMN_FLAG[column]] == 0) continue;
            VEQ_Case_List_Row& row = VEQ_Lists.Rows[static_cast<std::size_t>(i - 1)];
            if (column == VEQ_CASE_LIST_COLUMN_IMAGE)
                row.Image = c.CaseState;
            else
                row.Text[static_cast<std::size_t>(column)] = VEQ_Case_Cell_Text(c, column);
            changed = 1;
        }
    }
    return changed;
}

int VEQ_Details_CaseID() {
    return Detail(0, VEQ_CHANGED_ID, [](const VEQ_Case& c) { return std::to_string(c.CaseID); });
}

int VEQ_Details_Message() {
    return Detail(1, VEQ_CHANGED_MESSAGE,
                  [](const VEQ_Case& c) { return VEQ_Shown_Message(VEQ_Shown_Text(c.Message)); });
}

int VEQ_Details_Size() {
    return Detail(2, VEQ_CHANGED_SIZE_DETAILS, [](const VEQ_Case& c) { return VEQ_Size_Text(c.Size, true); });
}

int VEQ_Details_Start_End() {
    return Detail(3, VEQ_CHANGED_START_END, [](const VEQ_Case& c) {
        return std::string(VEQ_Shown_Text(c.StartTime)) + " / " + std::string(VEQ_Shown_Text(c.EndTime));
    });
}

int VEQ_Details_Update() {
    int changed = VEQ_Details_CaseID();
    changed |= VEQ_Details_Message();
    changed |= VEQ_Details_Size();
    changed |= VEQ_Details_Start_End();
    return changed;
}

void VEQ_Lists_Refresh() {
    VEQ_Case_List_Update();
    VEQ_Details_Update();
}

void VEQ_Details_Clear() {
    for (std::string& value : VEQ_Lists.Details) value.clear();
}

void VEQ_Case_List_Clear() { VEQ_Lists.Rows.clear(); }

void VEQ_Case_List_Delete_Row(int row) {
    if (row < 0 || row >= static_cast<int>(VEQ_Lists.Rows.size())) return;
    VEQ_Lists.Rows.erase(VEQ_Lists.Rows.begin() + row);
}

void VEQ_Toolbar_Initial_States() {
    Set_Button(VEQ_COMMAND_UPDATE, VEQ_Module.Online_State != VEQ_LOGIN_OFFLINE);
    for (int command = VEQ_COMMAND_STOP; command <= VEQ_COMMAND_USER; ++command) Set_Button(command, false);
}

void VEQ_Toolbar_States() {
    const VEQ_Case* c = Selected_Case();
    if (c == nullptr) {
        for (int command = VEQ_COMMAND_STOP; command <= VEQ_COMMAND_USER; ++command)
            Set_Button(command, false);
        return;
    }
    bool stop = true;
    bool remove = true;
    bool download = true;
    switch (c->CaseState) {
    case VEQ_CASE_READY:
        stop = remove = download = false;
        break;
    case VEQ_CASE_RUNNING:
        remove = download = false;
        break;
    case VEQ_CASE_SUCCESS:
    case VEQ_CASE_ERROR:
    case VEQ_CASE_CANCELLED:
        stop = false;
        break;
    default:
        break;
    }
    if (c->CaseKind == 0) download = false;
    Set_Button(VEQ_COMMAND_STOP, stop);
    Set_Button(VEQ_COMMAND_REMOVE, remove);
    Set_Button(VEQ_COMMAND_DOWNLOAD, download);
}

bool VEQ_Button_Enabled(int command) {
    if (command < VEQ_COMMAND_UPDATE || command > VEQ_COMMAND_USER) return false;
    return VEQ_Lists.Button_Enabled[command - VEQ_COMMAND_UPDATE] != 0;
}

std::string_view VEQ_Command_Tooltip(int command) {
    for (const Command_Texts& t : COMMAND_TEXTS)
        if (t.Command == command) return VEQ_Text(t.Tooltip);
    return {};
}

std::string_view VEQ_Command_Item_Text(int command) {
    for (const Command_Texts& t : COMMAND_TEXTS)
        if (t.Command == command) return VEQ_Text(t.Item);
    return {};
}

std::vector<VEQ_Popup_Item> VEQ_Case_Popup_Items() {
    bool update = true;
    bool stop = true;
    bool remove = true;
    bool download = true;
    bool user = true;
    const VEQ_Case* c = Selected_Case();
    if (VEQ_Module.Online_State == VEQ_LOGIN_OFFLINE) {
        update = stop = remove = download = user = false;
    } else if (c == nullptr) {
        stop = remove = download = user = false;
    } else {
        switch (c->CaseState) {
        case VEQ_CASE_READY:
            stop = remove = download = user = false;
            break;
        case VEQ_CASE_RUNNING:
            remove = download = user = false;
            break;
        case VEQ_CASE_SUCCESS:
        case VEQ_CASE_ERROR:
        case VEQ_CASE_CANCELLED:
            stop = user = false;
            break;
        default:
            break;
        }
        if (c->CaseKind == 0) download = false;
    }
    auto item = [](int command, bool enabled) {
        return VEQ_Popup_Item{command, VEQ_Command_Item_Text(command), enabled};
    };
    return {item(VEQ_COMMAND_UPDATE, update),
            VEQ_Popup_Item{},
            item(VEQ_COMMAND_STOP, stop),
            item(VEQ_COMMAND_REMOVE, remove),
            VEQ_Popup_Item{},
            item(VEQ_COMMAND_DOWNLOAD, download),
            VEQ_Popup_Item{},
            item(VEQ_COMMAND_USER, user)};
}
