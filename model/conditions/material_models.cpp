#include "model/conditions/material_models.h"

#include "base/text_helpers.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "platform/number_text.h"

#include <algorithm>
#include <span>

const Material_Model_Entry MATERIAL_MODELS[MATERIAL_MODEL_COUNT] = {
    {1, "Cold Forging Material Form ( + 1)", "냉간단조 수식모델 ( + 1)", 1},
    {-1, "Cold Forging Material Form ( - 1)", "냉간단조 수식모델 ( - 1)", 2},
    {2, "Hot   Forging Material Form ( + 2)", "열간단조 수식모델 ( + 2)", 3},
    {-2, "Hot   Forging Material Form ( - 2)", "열간단조 수식모델 ( - 2)", 4},
    {3, "Cold Forging Material Form ( + 3)", "냉간단조 수식모델 ( + 3)", 5},
    {-3, "Cold Forging Material Form ( - 3)", "냉간단조 수식모델 ( - 3)", 6},
    {4, "Cold Forging Material Form ( + 4)", "냉간단조 수식모델 ( + 4)", 7},
    {-4, "Cold Forging Material Form ( - 4)", "냉간단조 수식모델 ( - 4)", 8},
    {5, "Hot   Forging Material Form ( + 5)", "열간단조 수식모델 ( + 5)", 9},
    {6, "Hot   Forging Material Form ( + 6)", "열간단조 수식모델 ( + 6)", 10},
    {7, "Hot   Forging Material Form ( + 7)", "열간단조 수식모델 ( + 7)", 11},
    {8, "Cold Forging Material Form ( + 8)", "냉간단조 수식모델 ( + 8)", 12},
    {9, "Hot   Forging Material Form ( + 9)", "열간단조 수식모델 ( + 9)", 13},
    {10, "Cold Forging Material Form (  10)", "냉간단조 수식모델 (  10)", 14},
    {13, "Cold Forging Material Form (  13)", "냉간단조 수식모델 (  13)", 15},
    {16, "Hot   Forging Material Form (  16)", "열간단조 수식모델 (  16)", 16},
    {101, "Porous Forging Material Form (101)", "분말단조 수식모델 (101)", 7},
};

int Material_Model_Index(int code) {
    for (int i = 0; i < MATERIAL_MODEL_COUNT; ++i)
        if (MATERIAL_MODELS[i].Code == code) return i;
    return -1;
}

std::string Material_Model_Item(int index, int language) {
    if (index < 0 || index >= MATERIAL_MODEL_COUNT) return {};
    return English_Or_Korean(MATERIAL_MODELS[index].English, MATERIAL_MODELS[index].Korean, language);
}

Material_Table_Layout Material_Table_Of(int code) {
    switch (code) {
    case 6:
        return {6, 6, {"e ", "T ", "Cc", "Cn", "Cm", "Wt"}};
    case 7:
        return {4, 4, {"T ", "Cc", "Cn", "Cm"}};
    case 8:
        return {3, 2, {"e ", "K "}};
    case 13:
        return {4, 4, {"e ", "T ", "K ", "n "}};
    case 16:
        return {4, 4, {"e ", "T ", "C ", "m "}};
    default:
        return {};
    }
}

std::string Material_Fixed_Text(double value, int decimals) {
    std::string text = Format_Fixed(value, 260, decimals);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string Material_Box_Text(double value, int decimals) { return Trimmed_Fixed_Text(value, decimals); }

namespace {

struct Label {
    const char* English;
    const char* Korean;
};

// The page's labels read in Korean in Korean and in English in every other language.
const char* Material_Models_Pick(const Label& l, int language) {
    return English_Or_Korean(l.English, l.Korean, language);
}

constexpr Label TITLE{"Constants for Material Form", "수식모델의 상수"};
constexpr Label ADVANCED{"&Advanced", "고급(&A)"};

constexpr Label Y0_STRENGTH{" Minimum Yield Strength (Y0)", " 최소 항복강도 (Y0)"};
constexpr Label HARDENING_A{" Strain Hardening Exp. (a)", " 변형률 경화지수 (a)"};
constexpr Label REDUCTION_B{" Strain Reduction Ratio (b)", " 변형률 감소비 (b)"};
constexpr Label STRENGTH_A{" Strength Coefficient (a)", " 강도계수 (a)"};
constexpr Label RATE_HARDENING_B{" Strain Rate Hardening Exp. (b)", " 변형률속도 경화지수 (b)"};
constexpr Label MIN_RATE{" Minimum Yield Strain Rate (Emin)", " 최소 항복변형률속도 (Emin)"};
constexpr Label HARDENING_B{" Strain Hardening Exp. (b)", " 변형률 경화지수 (b)"};
constexpr Label MIN_STRAIN{" Minimum Yield Strain (Emin)", " 최소 항복변형률 (Emin)"};
constexpr Label OFFSET_A{" Offset (a)", " 강도계수 (a)"};
constexpr Label YIELD_B{" Yield Constant (b)", " 항복상수 (b)"};
constexpr Label HARDENING_C{" Strain Hardening Exp. (c)", " 변형률 경화지수 (c)"};
constexpr Label DAMAGE[3] = {{" Damage Factor (delta 1)", " 손상도 계수 (delta 1)"},
                             {" Damage Factor (delta 2)", " 손상도 계수 (delta 2)"},
                             {" Damage Factor (delta 3)", " 손상도 계수 (delta 3)"}};
constexpr Label ALPHA{" Alpha", " 알파"};
constexpr Label BETA{" Beta", " 베타"};
constexpr Label GAMMA{" Gamma", " 감마"};
constexpr Label EPSILON_R{" Epsilon Exp. (R)", " 지수 (R)"};
constexpr Label CONSTANT_C[9] = {
    {" Constant (c1)", " 상수 (c1)"}, {" Constant (c2)", " 상수 (c2)"}, {" Constant (c3)", " 상수 (c3)"},
    {" Constant (c4)", " 상수 (c4)"}, {" Constant (c5)", " 상수 (c5)"}, {" Constant (c6)", " 상수 (c6)"},
    {" Constant (c7)", " 상수 (c7)"}, {" Constant (c8)", " 상수 (c8)"}, {" Constant (c9)", " 상수 (c9)"}};
constexpr Label STRAIN_BLOCKS{" Number of Strain Block (ME)", " 변형률 블럭의 수 (ME)"};
constexpr Label RATE_BLOCKS{" Number of Strain Rate Block (ME)", " 변형률속도 블럭의 수 (ME)"};
constexpr Label TEMPERATURE_BLOCKS{" Number of Temperature Block (MT)", " 온도 블럭의 수 (MT)"};
constexpr Label DEGREE_LP{" Degree of Interpolation Function (LP)", " 보간함수의 차수 (LP)"};
constexpr Label HARDENING_N{" Strain Hardening Exp. (n)", " 변형률 경화지수 (n)"};
constexpr Label Y0_STRESS{" Minimum Yield Sress (Y0)", " 최소 항복응력 (Y0)"};
constexpr Label COMPONENTS_MP{" Number of Strain Components (MP)", " 변형률 성분의 수 (MP)"};
// Model 9: the text, tab characters and the range of the input.
constexpr Label CARBON{" Carbon Content\t\t(0.0-1.2)", " 탄소비\t\t(0.0-1.2)"};
constexpr Label MIN_YIELD_STRAIN{" Minimum Yield Strain\t(0.0)", " 최소 항복변형률\t(0.0)"};
constexpr Label MAX_YIELD_STRAIN{" Maximum Yield Strain\t(0.7)", " 최대 항복변형률\t(0.7)"};
constexpr Label MIN_TEMPERATURE{" Minimum Temperature\t(750)", " 최소 온도\t(750)"};
constexpr Label MAX_TEMPERATURE{" Maximum Temperature\t(1250)", " 최대 온도\t(1250)"};
constexpr Label YIELD_STRENGTH{" Yield Strength (a)", " 항복강도 (a)"};
constexpr Label TENSILE_STRENGTH{" Tensile Strength (b)", " 인장강도 (b)"};

// Element k (from 1) of the flow table.
double Table_At(const Material& m, int k) { return m.FlowTable[k - 1]; }

class View_Builder {
public:
    View_Builder(Material_Constants_View& v, int language) : v_(v), language_(language) {}

    void Row(int row, const Label& label) { Show(MATERIAL_ROW_LABEL + row - 1, label); }
    void Count_Label(int box, const Label& label) { Show(MATERIAL_COUNT_LABEL + box - 1, label); }
    void Numbered_Label(int row, const Label& label) { Show(MATERIAL_NUMBERED_LABEL + row - 1, label); }
    // Value boxes and unit lists of rows first .. last shown.
    void Value_Boxes(int first, int last) {
        for (int r = first; r <= last; ++r) v_.Visible[MATERIAL_VALUE_BOX + r - 1] = true;
    }
    void Numbered_Boxes(int last) {
        for (int r = 1; r <= last; ++r) v_.Visible[MATERIAL_NUMBERED_BOX + r - 1] = true;
    }
    void Unit(int row, const char* item) {
        v_.Unit_Item[row - 1] = item;
        v_.Visible[MATERIAL_UNIT_BOX + row - 1] = true;
    }
    void Count(int box, int items, int value) {
        v_.Count[box - 1] = {items, value - 1};
        v_.Visible[MATERIAL_COUNT_BOX + box - 1] = true;
    }
    void Value(int row, double value) { v_.Value[row - 1] = {true, Material_Box_Text(value, 5), value}; }
    void Numbered(int row, double value) {
        v_.Numbered[row - 1] = {true, Material_Box_Text(value, 10), value};
    }
    void Table_And_Advanced() {
        v_.Visible[MATERIAL_FLOW_TABLE] = true;
        Show(MATERIAL_ADVANCED, ADVANCED);
    }

private:
    void Show(int control, const Label& label) {
        v_.Visible[control] = true;
        v_.Text[control] = Material_Models_Pick(label, language_);
    }

    Material_Constants_View& v_;
    int language_;
};

// The three numbered rows of the damage factors (or of alpha, beta, gamma) with C4..C6.
void Damage_Rows(View_Builder& b, const Material& m, bool porous) {
    for (int r = 1; r <= 3; ++r) {
        b.Numbered_Label(r, porous ? (r == 1 ? ALPHA : r == 2 ? BETA : GAMMA) : DAMAGE[r - 1]);
        b.Numbered(r, m.FormConstants[r + 2]);
    }
    b.Numbered_Boxes(3);
}

// The two count lists of the block models and the product rule.
void Block_Counts(Material& m) {
    m.ME = std::clamp(m.ME, 1, MATERIAL_TABLE_ROWS_MAX);
    m.MT = std::clamp(m.MT, 1, MATERIAL_TABLE_ROWS_MAX);
    // A product beyond the table's rows is refused: the temperature blocks that fit are kept.
    if (m.ME * m.MT > MATERIAL_TABLE_ROWS_MAX) m.MT = std::max(1, MATERIAL_TABLE_ROWS_MAX / m.ME);
    m.nRow = m.ME * m.MT;
}

void Material_Models_Table_Rows(Material_Constants_View& v, const Material& m) {
    const Material_Table_Layout layout = Material_Table_Of(m.PlasticityModel);
    if (layout.Row_Width == 0) return;
    for (int c = 0; c < layout.Shown; ++c) v.Columns.emplace_back(layout.Titles[static_cast<std::size_t>(c)]);
    v.Column_Shares = m.PlasticityModel == 8 ? 3 : layout.Shown;
    // Never past the table, whatever the count says.
    const int rows =
        std::clamp(m.nRow, 0, std::min(MATERIAL_TABLE_ROWS_MAX, MATERIAL_FLOW_TABLE_SIZE / layout.Row_Width));
    v.Rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < layout.Shown; ++c)
            cells.push_back(Material_Fixed_Text(m.FlowTable[r * layout.Row_Width + c], 5));
        v.Rows.push_back(std::move(cells));
    }
}

} // namespace

Material_Constants_View Material_Constants_Show(Material& m, int language) {
    Material_Constants_View v;
    const int code = m.PlasticityModel;
    v.Code = code;
    v.Known = Material_Model_Index(code) >= 0;
    if (!v.Known) return v;
    v.Group_Title = Material_Models_Pick(TITLE, language);
    const char* stress = m.Unit <= 1 ? "kgf/mm^2" : "MPa";
    const double* c = m.FormConstants;
    View_Builder b(v, language);

    switch (code) {
    case 1:
    case -1:
    case 2:
    case -2:
    case 3:
    case -3: {
        const int base = code < 0 ? -code : code;
        if (base == 1) {
            b.Row(1, Y0_STRENGTH);
            b.Row(2, HARDENING_A);
            b.Row(3, REDUCTION_B);
        } else if (base == 2) {
            b.Row(1, STRENGTH_A);
            b.Row(2, RATE_HARDENING_B);
            b.Row(3, MIN_RATE);
        } else {
            b.Row(1, STRENGTH_A);
            b.Row(2, HARDENING_B);
            b.Row(3, MIN_STRAIN);
        }
        for (int r = 1; r <= 3; ++r) b.Value(r, c[r - 1]);
        b.Value_Boxes(1, 3);
        b.Unit(1, stress);
        if (code < 0) Damage_Rows(b, m, false);
        break;
    }
    case 4:
    case -4:
    case 101:
        b.Row(1, OFFSET_A);
        b.Row(2, YIELD_B);
        b.Row(3, HARDENING_C);
        for (int r = 1; r <= 3; ++r) b.Value(r, c[r - 1]);
        b.Value_Boxes(1, 3);
        b.Unit(1, stress);
        b.Unit(2, stress);
        if (code != 4) Damage_Rows(b, m, code == 101);
        break;
    case 5:
        b.Row(1, ALPHA);
        b.Row(2, EPSILON_R);
        b.Row(3, MIN_STRAIN);
        b.Value(1, c[4]);
        b.Value(2, c[5]);
        b.Value(3, c[0]);
        b.Value_Boxes(1, 3);
        b.Unit(1, stress);
        for (int r = 1; r <= 9; ++r) {
            b.Numbered_Label(r, CONSTANT_C[r - 1]);
            b.Numbered(r, Table_At(m, r));
        }
        b.Numbered_Boxes(9);
        break;
    case 6:
        Block_Counts(m);
        m.FormOption = std::clamp(m.FormOption, 1, 3);
        b.Count_Label(1, STRAIN_BLOCKS);
        b.Count_Label(2, TEMPERATURE_BLOCKS);
        b.Count_Label(3, DEGREE_LP);
        b.Count(1, MATERIAL_TABLE_ROWS_MAX, m.ME);
        b.Count(2, MATERIAL_TABLE_ROWS_MAX, m.MT);
        b.Count(3, 3, m.FormOption);
        b.Table_And_Advanced();
        break;
    case 7:
        m.ME = 1;
        m.MT = std::clamp(m.MT, 1, MATERIAL_TABLE_ROWS_MAX);
        m.nRow = m.MT;
        b.Count_Label(1, STRAIN_BLOCKS);
        b.Count_Label(2, TEMPERATURE_BLOCKS);
        b.Count(1, 1, m.ME);
        b.Count(2, MATERIAL_TABLE_ROWS_MAX, m.MT);
        b.Table_And_Advanced();
        break;
    case 13:
    case 16:
        Block_Counts(m);
        b.Count_Label(1, code == 13 ? RATE_BLOCKS : STRAIN_BLOCKS);
        b.Count_Label(2, TEMPERATURE_BLOCKS);
        b.Count(1, MATERIAL_TABLE_ROWS_MAX, m.ME);
        b.Count(2, MATERIAL_TABLE_ROWS_MAX, m.MT);
        b.Table_And_Advanced();
        break;
    case 8:
        m.nRow = std::clamp(m.nRow, 1, MATERIAL_TABLE_ROWS_MAX);
        b.Row(1, HARDENING_N);
        b.Row(2, Y0_STRESS);
        b.Value(1, c[4]);
        b.Value(2, c[5]);
        b.Value_Boxes(1, 2);
        b.Unit(2, stress);
        b.Count_Label(3, COMPONENTS_MP);
        b.Count(3, MATERIAL_TABLE_ROWS_MAX, m.nRow);
        b.Table_And_Advanced();
        break;
    case 9:
        b.Row(1, CARBON);
        b.Row(2, MIN_YIELD_STRAIN);
        b.Row(3, MAX_YIELD_STRAIN);
        b.Row(4, MIN_TEMPERATURE);
        b.Row(5, MAX_TEMPERATURE);
        for (int r = 1; r <= 5; ++r) b.Value(r, c[r]);
        b.Value_Boxes(1, 5);
        b.Unit(1, "%");
        b.Unit(4, "C");
        b.Unit(5, "C");
        break;
    case 10:
        b.Row(1, YIELD_STRENGTH);
        b.Row(2, TENSILE_STRENGTH);
        b.Row(3, MIN_STRAIN);
        for (int r = 1; r <= 3; ++r) b.Value(r, c[r + 2]);
        b.Value_Boxes(1, 3);
        b.Unit(1, stress);
        b.Unit(2, stress);
        break;
    default:
        break;
    }
    const bool carries_switch = (code >= -4 && code <= 4) || code == 101;
    if (carries_switch) v.Removing_Checked = m.FormSwitch == 1;
    Material_Models_Table_Rows(v, m);
    return v;
}

std::vector<int> Material_Table_Column_Widths(const Material_Constants_View& view, int client_width,
                                              int scroll_width) {
    std::vector<int> widths;
    const int k = static_cast<int>(view.Columns.size());
    if (k == 0 || view.Column_Shares <= 0) return widths;
    const int room = client_width - scroll_width;
    const int w = room / view.Column_Shares;
    for (int c = 0; c < k; ++c) widths.push_back(w);
    if (view.Column_Shares == k) widths.back() = room - (k - 1) * w - 2;
    for (int& x : widths) x = std::max(x, 0);
    return widths;
}
