#include "model/conditions/material_plastic_page.h"

#include "base/message_box.h"
#include "model/conditions/condition_messages.h"
#include "model/conditions/material_range.h"
#include "model/conditions/material_strength.h"
#include "model/conditions/record_units.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

constexpr const char* ME_MT_LIMIT = "Maximum # of ME*MT should be <= 100...!";

// Model 9's factor: 1 in kgf and mm, the standard gravity in N and mm.
double Misaka_Factor(int unit_system) { return unit_system <= 1 ? 1.0 : UNIT_KGF_TO_N; }

const Typed_Range ANY = Typed_Any();
const Typed_Range POSITIVE = Typed_Above(0);
const Typed_Range NOT_NEGATIVE = Typed_From(0);
const Typed_Range CELSIUS = {false, -273.15, std::nullopt, true, false}; // above absolute zero

// What a value box of rows 1 to 5 (numbered: #1 to #9) takes for a model: a stress that scales the
// flow stress (a yield strength, a strength coefficient) or a constant that divides (Y0's strain
// reduction ratio b, model 5's alpha and R) above 0; a strain, a strain rate or a damage factor 0
// or more; model 9's carbon content 0 to 1.2 % and its temperatures above absolute zero; exponents,
// offsets and the other constants any number.
Typed_Range Box_Range(int code, bool numbered, int row) {
    if (numbered) return code >= -4 && code <= -1 ? NOT_NEGATIVE : ANY;
    switch (code) {
    case 1:
    case -1:
        return row == 2 ? ANY : POSITIVE;
    case 2:
    case -2:
    case 3:
    case -3:
        return row == 1 ? POSITIVE : row == 3 ? NOT_NEGATIVE : ANY;
    case 5:
        return row == 3 ? NOT_NEGATIVE : POSITIVE;
    case 8:
        return row == 2 ? POSITIVE : ANY;
    case 9:
        return row == 1 ? Typed_From(0, 1.2) : row <= 3 ? NOT_NEGATIVE : CELSIUS;
    case 10:
        return row == 3 ? NOT_NEGATIVE : POSITIVE;
    default:
        return ANY;
    }
}

// A box read back: the start value when empty, the value shown when the text is as it was shown,
// else the typed number. A text that is no number, or out of the box's range, leaves its refusal
// in `refusal` (the first one only) and reads as the start value.
double Box_Value(const std::string& text, double start, const Material_Value_Box* shown,
                 const Typed_Field& field, std::string& refusal) {
    const std::string_view t = std::string_view(text).substr(0, 260);
    if (shown && shown->Filled && t == shown->Text) return shown->Value;
    if (t.empty()) return start;
    const Typed_Number v = Typed_Number_Read(t, field, Language_Index);
    if (v) return v.Value;
    if (refusal.empty()) refusal = v.Refusal;
    return start;
}

// A box's name in a refusal: its label as the page shows it.
std::string Box_Name(const Material_Constants_View& shown, int control) {
    std::string name = shown.Text[static_cast<std::size_t>(control)];
    name.erase(0, name.find_first_not_of(" \t"));
    const std::size_t tab = name.find('\t');
    if (tab != std::string::npos) name.erase(tab); // model 9's label carries its range after a tab
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// Six values spread evenly from a to b into elements first .. first + 5 (from 1) of the table.
void Spread(Material& m, int first, double a, double b) {
    for (int k = 0; k <= 5; ++k) m.FlowTable[first - 1 + k] = a + k * (b - a) / 5.0;
}

// The block count a list row gives, or the record's when the list has no row.
int Material_Plastic_Page_Count_Of(int selection, int stored) {
    return selection < 0 ? stored : selection + 1;
}
// A count as its list holds it: 1 to the table's rows, as far as the library file reaches.
int Count_In_List(int count) { return std::clamp(count, 1, MATERIAL_TABLE_ROWS_MAX); }

void Show_Limit_Message() {
    MsgBox_Set_Text(MsgBox.Text, Condition_Message(ME_MT_LIMIT, Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONSTOP);
    Show_Message_Box(MsgBox);
}

} // namespace

Material_Plastic_Values Material_Plastic_Values_Of(const Material_Constants_View& view) {
    Material_Plastic_Values page;
    page.Model_Index = Material_Model_Index(view.Code);
    for (int r = 0; r < 5; ++r) page.Value[r] = view.Value[r].Text;
    for (int r = 0; r < 9; ++r) page.Numbered[r] = view.Numbered[r].Text;
    for (int b = 0; b < 3; ++b) page.Count_Selection[b] = view.Count[b].Selected;
    page.Removing_Checked = view.Removing_Checked.value_or(false);
    return page;
}

void Material_Model_Choose(Material& work, int index) {
    if (index < 0 || index >= MATERIAL_MODEL_COUNT) return;
    work.PlasticityModel = MATERIAL_MODELS[index].Code;
}

int Material_Model_Open_Index(const Material& work) {
    return std::max(Material_Model_Index(work.PlasticityModel), 0);
}

int Material_Count_Choose(Material& m, int box, int selection, bool& refill) {
    refill = false;
    const int n = selection + 1;
    switch (box) {
    case 1:
    case 2: {
        const int me = box == 1 ? n : m.ME;
        const int mt = box == 2 ? n : m.MT;
        if (n < 1 || me * mt > MATERIAL_TABLE_ROWS_MAX) {
            if (n >= 1) Show_Limit_Message();
            return (box == 1 ? m.ME : m.MT) - 1;
        }
        m.ME = me;
        m.MT = mt;
        m.nRow = me * mt;
        refill = true;
        return selection;
    }
    case 3:
        if (n < 1) return selection;
        if (m.PlasticityModel == 6) {
            m.FormOption = n;
        } else if (m.PlasticityModel == 8) {
            m.nRow = std::min(n, MATERIAL_TABLE_ROWS_MAX);
            refill = true;
        }
        return selection;
    default:
        return selection;
    }
}

bool Material_Plastic_Read_Back(Material& work, const Material_Plastic_Values& page,
                                const Material_Constants_View& shown, int unit_system,
                                Material_Plastic_Refusal* refused) {
    // Everything into a copy first: a refused box leaves the working record as it was.
    Material m = work;
    if (refused) *refused = {};
    std::string refusal;
    int refused_box = -1;
    const int unit_before = m.Unit;
    if (page.Model_Index >= 0 && page.Model_Index < MATERIAL_MODEL_COUNT)
        m.PlasticityModel = MATERIAL_MODELS[page.Model_Index].Code;
    const int code = m.PlasticityModel;
    // The values shown stand only for the model they were shown for.
    const bool as_shown = shown.Known && shown.Code == code;
    auto read = [&](bool is_numbered, int row, double start) {
        const int control = (is_numbered ? MATERIAL_NUMBERED_LABEL : MATERIAL_ROW_LABEL) + row - 1;
        const Typed_Field field{as_shown ? Box_Name(shown, control) : std::string(),
                                Box_Range(code, is_numbered, row)};
        const std::string& text = is_numbered ? page.Numbered[row - 1] : page.Value[row - 1];
        const Material_Value_Box* box = !as_shown     ? nullptr
                                        : is_numbered ? &shown.Numbered[row - 1]
                                                      : &shown.Value[row - 1];
        const bool first = refusal.empty();
        const double v = Box_Value(text, start, box, field, refusal);
        if (first && !refusal.empty()) refused_box = (is_numbered ? 5 : 0) + row - 1;
        return v;
    };
    auto value = [&](int row, double start) { return read(false, row, start); };
    auto numbered = [&](int row, double start) { return read(true, row, start); };
    double* c = m.FormConstants;
    auto no_table = [&] { m.nRow = m.ME = m.MT = m.FormOption = 0; };
    // ME and MT from their lists; a product beyond the table keeps the stored blocks.
    auto blocks = [&](bool one_strain_block) {
        const int me = one_strain_block
                           ? 1
                           : Count_In_List(Material_Plastic_Page_Count_Of(page.Count_Selection[0], m.ME));
        const int mt = Count_In_List(Material_Plastic_Page_Count_Of(page.Count_Selection[1], m.MT));
        if (me * mt <= MATERIAL_TABLE_ROWS_MAX) {
            m.ME = me;
            m.MT = mt;
        }
        m.nRow = m.ME * m.MT;
    };

    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4: {
        const double c1 = value(1, 0), c2 = value(2, 0), c3 = value(3, 0);
        std::fill(c, c + 6, 0.0);
        c[0] = c1;
        c[1] = c2;
        c[2] = c3;
        no_table();
        m.FormSwitch = 0;
        break;
    }
    case -1:
    case -2:
    case -3:
    case -4:
    case 101: {
        const double k[6] = {value(1, 0),    value(2, 0),    value(3, 0),
                             numbered(1, 0), numbered(2, 0), numbered(3, 0)};
        std::copy(k, k + 6, c);
        m.FormSwitch = page.Removing_Checked ? 1 : 0;
        no_table();
        break;
    }
    case 5: {
        const double alpha = value(1, 0), r = value(2, 0), emin = value(3, 0.00001);
        double t[9];
        for (int i = 0; i < 9; ++i) t[i] = numbered(i + 1, 0);
        c[0] = emin;
        c[1] = 3.0;
        c[2] = 800.0;
        c[3] = 1250.0;
        c[4] = alpha;
        c[5] = r;
        std::copy(t, t + 9, m.FlowTable);
        const double grid[6] = {800, 900, 1000, 1100, 1200, 1250};
        std::copy(grid, grid + 6, m.FlowTable + 10);
        Spread(m, 31, c[0], c[1]);
        m.nRow = 36;
        m.ME = m.MT = 6;
        m.FormOption = m.FormSwitch = 0;
        break;
    }
    case 6:
        blocks(false);
        m.FormOption =
            std::clamp(Material_Plastic_Page_Count_Of(page.Count_Selection[2], m.FormOption), 1, 3);
        m.FormSwitch = 0;
        break;
    case 7:
        blocks(true);
        m.nRow = m.MT;
        m.FormOption = m.FormSwitch = 0;
        break;
    case 8: {
        const double n = value(1, 0), y0 = value(2, 0);
        std::fill(c, c + 6, 0.0);
        c[4] = n;
        c[5] = y0;
        m.nRow = Count_In_List(Material_Plastic_Page_Count_Of(page.Count_Selection[2], m.nRow));
        m.ME = m.MT = m.FormOption = m.FormSwitch = 0;
        double largest = 0;
        for (int i = 0; i < m.nRow; ++i) {
            m.FlowTable[3 * i + 2] = n;
            largest = std::max(largest, m.FlowTable[3 * i]);
        }
        c[1] = largest;
        break;
    }
    case 9: {
        double k[5];
        for (int r = 1; r <= 5; ++r) k[r - 1] = value(r, 0);
        c[0] = Misaka_Factor(unit_system);
        std::copy(k, k + 5, c + 1);
        Spread(m, 11, c[4], c[5]);
        Spread(m, 31, c[2], c[3]);
        m.nRow = 36;
        m.ME = m.MT = 6;
        m.FormOption = m.FormSwitch = 0;
        break;
    }
    case 10: {
        const double a = value(1, 0), b = value(2, 0), emin = value(3, 0);
        c[3] = a;
        c[4] = b;
        c[5] = emin;
        no_table();
        m.FormSwitch = 0;
        Material_Strength_Constants(m);
        break;
    }
    case 13:
    case 16:
        blocks(false);
        m.FormOption = m.FormSwitch = 0;
        break;
    default:
        break;
    }
    if (!refusal.empty()) {
        if (refused) *refused = {refused_box, refusal};
        return false;
    }
    Material_Set_Unit(unit_system, m);
    // The conversion scales model 9's factor like a stress; it is the unit system's own.
    if (code == 9) c[0] = Misaka_Factor(unit_system);
    Material_Axis_Range(m);
    work = m;
    return m.Unit != unit_before;
}
