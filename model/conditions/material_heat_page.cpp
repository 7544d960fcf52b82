#include "model/conditions/material_heat_page.h"

#include "base/message_box.h"
#include "model/conditions/condition_messages.h"
#include "model/conditions/material_cells.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

constexpr const char* POINTS_LIMIT = "Maximum # of Items should be <= 15...!";

struct Heat_Text {
    const char* English;
    const char* Korean;
};

constexpr Heat_Text TEXTS[] = {
    {"Thermal Conductivity (°C, W/(mm*°C))", "열전도율 (°C, W/(mm*°C))"},
    {"Volumetric Heat Capacity (°C, (W*s)/(mm^3*°C))", "체적 열용량 (°C, (W*s)/(mm^3*°C))"},
    {"&Add", "추가(&A)"},
    {"&Delete", "삭제(&D)"},
    {"Temerature", "온도"},
    {"Thermal Conductivity", "열전도율"},
    {"Volumetric Heat Capacity", "체적 열용량"},
};

// The count and the two point arrays of a table.
struct Heat_Table {
    std::int32_t* Count = nullptr;
    double* Temp = nullptr;
    double* Value = nullptr;
};

Heat_Table Material_Heat_Page_Table_Of(Material& m, int table) {
    if (table == MATERIAL_CELLS_CONDUCTIVITY) return {&m.nConductivity, m.ConductivityTemp, m.Conductivity};
    if (table == MATERIAL_CELLS_CAPACITY) return {&m.nCapacity, m.CapacityTemp, m.Capacity};
    return {};
}

} // namespace

std::string Material_Heat_Text(int id, int language) {
    if (id < 0 || id >= static_cast<int>(std::size(TEXTS))) return {};
    // Korean in Korean, English in every other language.
    return English_Or_Korean(TEXTS[id].English, TEXTS[id].Korean, language);
}

bool Material_Heat_Row_Add(Material& work, int table) {
    const Heat_Table t = Material_Heat_Page_Table_Of(work, table);
    if (!t.Count) return false;
    const int n = std::clamp(*t.Count, 0, MATERIAL_POINTS_MAX);
    if (n >= MATERIAL_POINTS_MAX) {
        MsgBox_Set_Text(MsgBox.Text, Condition_Message(POINTS_LIMIT, Language_Index));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONSTOP);
        Show_Message_Box(MsgBox);
        return false;
    }
    t.Temp[n] = 0.0;
    t.Value[n] = 0.0;
    *t.Count = n + 1;
    return true;
}

int Material_Heat_Row_Delete(Material& work, int table, int s) {
    const Heat_Table t = Material_Heat_Page_Table_Of(work, table);
    if (!t.Count) return -2;
    const int n = std::clamp(*t.Count, 0, MATERIAL_POINTS_MAX);
    if (s < 0 || s >= n) return -2;
    std::copy(t.Temp + s + 1, t.Temp + n, t.Temp + s);
    std::copy(t.Value + s + 1, t.Value + n, t.Value + s);
    *t.Count = n - 1;
    return n - 1 > 0 ? std::min(s, n - 2) : -1;
}
