/*
 * Writes the colour legend as text labels to the right of the collected drawing. The entry routine
 * picks a builder from the code of the shown variable; the builder turns colour levels or die
 * counts into coloured rows, and one common routine places these in the global record HDN.
 * Position and size come from the extent in HDN.Range, so the drawing must be collected first.
 * Labels are stored in lists that have to be reserved before anything is appended.
 */
#include "export/hdn_legend_labels.h"

#include "base/group_length.h"
#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/legend_range_word.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// One legend row; the default colour is black, and a default-made row has no text and serves as a
// gap.
struct DXF_Legend_Label {
    std::string Text;
    double Red = 0, Green = 0, Blue = 0; // 0 .. 1
};

const Color_Map_Record* DXF_Legend_Map() {
    if (Color_Map_Current < 1 || Color_Map_Current > nColor_Map) return nullptr;
    return &Color_Map[Color_Map_Current];
}

// Takes the colour from the mapping that also colours the node arrows, so text and arrows of equal
// value match; the alpha is dropped.
DXF_Legend_Label DXF_Legend_Colored(std::string text, double value) {
    DXF_Legend_Label label{std::move(text)};
    double alpha = 0;
    Result_Value_To_Color(value, label.Red, label.Green, label.Blue, alpha);
    return label;
}

// Appends the labels in rows 0, 1, ... (an empty text leaves its row free).
void DXF_Legend_Append(const std::vector<DXF_Legend_Label>& rows) {
    int count = 0;
    for (const DXF_Legend_Label& row : rows)
        if (!row.Text.empty()) ++count;
    if (count == 0) return;
    HDN_Module& hdn = HDN;
    double s = 0;
    if (!HDN_Legend_Scale(hdn, s)) return;
    // HDN_Append_Label does not grow the lists, so room for every row with text is made here.
    HDN_Reserve_Labels(hdn, hdn.nLabel + count);
    const double xmin = hdn.Range[0], xmax = hdn.Range[1], ymin = hdn.Range[2];
    const double w = xmax - xmin;
    const auto byte = [](double c) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(c * 255.0), 0L, 255L));
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DXF_Legend_Label& row = rows[r];
        if (row.Text.empty()) continue;
        const std::uint8_t rgb[3] = {byte(row.Red), byte(row.Green), byte(row.Blue)};
        // The row number counts empty rows too, which leaves their gap open. A drawing 400 wide
        // and 800 high has s = 1: labels start 20 to the right of it, 13 high and 16.9 apart, row
        // 2 at ymin + 33.8.
        HDN_Append_Label(hdn, xmax + 0.05 * w, ymin + 16.9 * static_cast<double>(r) * s, 13.0 * s, rgb,
                         row.Text);
    }
}

// Codes 14 and 90: one label per level, the second text for every level after the first.
void DXF_Legend_Two_Texts(const Color_Map_Record& map, const char* first, const char* second) {
    std::vector<DXF_Legend_Label> rows;
    for (int k = 1; k <= std::min<int>(map.nLevel, COLOR_MAP_LEVELS); ++k)
        rows.push_back(DXF_Legend_Colored(k == 1 ? first : second, map.Level[k]));
    DXF_Legend_Append(rows);
}

void DXF_Legend_Elastic_Plastic_Labels(const Color_Map_Record& map) {
    DXF_Legend_Two_Texts(map, "Elastic", "Plastic");
}

void DXF_Legend_Fill_Labels(const Color_Map_Record& map) {
    DXF_Legend_Two_Texts(map, "Filled", "Underfilled");
}

// Die labels from row 0 up: the symmetry labels, then the lower and the upper dies, each counted down;
// row r has the colour of the value r + 1.
void DXF_Legend_Die_Rows(std::vector<std::string> symmetry) {
    std::vector<std::string> names = std::move(symmetry);
    for (int m = PST.nLDIE; m >= 1; --m) names.push_back("Lower_Die_" + std::to_string(m));
    for (int m = PST.nUDIE; m >= 1; --m) names.push_back("Upper_Die_" + std::to_string(m));
    std::vector<DXF_Legend_Label> rows;
    // With Symm_Axis, two lower dies and one upper die the rows from the bottom are Symm_Axis,
    // Lower_Die_2, Lower_Die_1, Upper_Die_1, coloured as the values 1 to 4. Changing the order of
    // the names changes their colours as well.
    for (std::size_t r = 0; r < names.size(); ++r)
        rows.push_back(DXF_Legend_Colored(names[r], static_cast<double>(r + 1)));
    DXF_Legend_Append(rows);
}

void DXF_Legend_Die_Axis_Labels() { DXF_Legend_Die_Rows({"Symm_Axis"}); }

void DXF_Legend_Die_Plane_Labels() {
    std::vector<std::string> planes;
    for (int m = PST.nSYMM; m >= 1; --m) planes.push_back("Plane_" + std::to_string(m));
    DXF_Legend_Die_Rows(std::move(planes));
}

void DXF_Legend_Die_Labels() {
    // The low half gives the kind and the high half tells the two forms of 2 and -2 apart: 1 takes
    // the single axis label, anything else the numbered planes. Kinds other than 2, -2, 3 and -3
    // get no labels.
    const int kind = Model_Word_Low(PST.Kind);
    if ((kind == 2 || kind == -2) && Model_Word_High(PST.Kind) == 1)
        DXF_Legend_Die_Axis_Labels();
    else if (kind == 2 || kind == -2 || kind == 3 || kind == -3)
        DXF_Legend_Die_Plane_Labels();
}

// The value a level stands for in the drawing: 0 where its size is below the form's zero limit.
double DXF_Legend_Shown_Value(double value, double g) {
    if (g < 1e10) return std::fabs(value) < 1e-9 ? 0.0 : value;
    if (g < 1e100) return std::fabs(value) < 1e-99 ? 0.0 : value;
    return value;
}

void DXF_Legend_Value_Labels(const Color_Map_Record& map, int code) {
    const int n = std::min<int>(map.nLevel, COLOR_MAP_LEVELS);
    if (n < 1) return;
    // The two end levels choose one number form for the whole column, so its rows do not mix
    // precisions.
    const double g = std::max(std::fabs(map.Level[1]), std::fabs(map.Level[n]));
    std::vector<DXF_Legend_Label> rows;
    for (int k = 1; k <= n; ++k) {
        const double v = DXF_Legend_Shown_Value(map.Level[k], g);
        // The colour is looked up for the value as shown, so a level written as 0 also has the
        // colour of 0.
        rows.push_back(DXF_Legend_Colored(DXF_Legend_Number_Text(v, g), v));
    }
    if (const char* word = PST_Legend_Range_Word(code)) {
        rows.emplace_back();                    // the row above the top level stays empty
        rows.push_back(DXF_Legend_Label{word}); // black
    }
    DXF_Legend_Append(rows);
}

// value with one digit before the point, `decimals` after it, and an exponent of at least `digits`
// digits, both signs written.
std::string DXF_Legend_Scientific(double value, int decimals, int digits) {
    char buffer[64];
    // std::to_chars writes a point in any locale and no closing NUL, hence the length taken from
    // result.ptr.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) return std::string(text); // not finite
    std::string mantissa(text.substr(0, e));
    if (mantissa[0] != '-') mantissa.insert(0, 1, '+');
    // The exponent arrives with a sign and at least two digits; reading it as a number drops the
    // padding. 12340 with 3 decimals and 1 digit goes from 1.234e+04 to +1.234E+4.
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string number = std::to_string(std::abs(exponent));
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + number;
}

} // namespace

// Fewer decimals make up for longer exponents: +1.234E+5, +1.23E+15 and +1.2E+120 are all nine
// characters long.
std::string DXF_Legend_Number_Text(double value, double g) {
    const double v = DXF_Legend_Shown_Value(value, g);
    if (g < 1e10) return DXF_Legend_Scientific(v, 3, 1);
    if (g < 1e100) return DXF_Legend_Scientific(v, 2, 2);
    return DXF_Legend_Scientific(v, 1, 3);
}

void DXF_Build_Legend_Labels(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    if (PST.Step.nStep < 1) return;
    // Only a window with Target 1 heeds Show_Legend; the others get their labels even when it is
    // 0.
    if (MDI.MDI_Table(window).Target == 1 && File_Names.Show_Legend == 0) return;
    const Color_Map_Record* map = DXF_Legend_Map();
    if (map == nullptr) return;
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if (code == 5 || code == 10 || code == 11) return;
    // Code 107 lies between the die codes 106 and 108 to 111 but is not one of them; it gets
    // numbers like any code not named here.
    if (code == 14)
        DXF_Legend_Elastic_Plastic_Labels(*map);
    else if (code == 90)
        DXF_Legend_Fill_Labels(*map);
    else if (code == 91 || code == 106 || (code >= 108 && code <= 111))
        DXF_Legend_Die_Labels();
    else
        DXF_Legend_Value_Labels(*map, code);
}

bool HDN_Legend_Scale(const HDN_Module& hdn, double& s) {
    const double xmin = hdn.Range[0], xmax = hdn.Range[1], ymin = hdn.Range[2], ymax = hdn.Range[3];
    // Written so that a NaN fails as well as a cleared extent; s is then left unset, and the
    // caller must not use it.
    if (!(xmin <= xmax && ymin <= ymax)) return false;
    s = std::max(xmax - xmin, ymax - ymin) / 800.0;
    return std::isfinite(s) && std::isfinite(xmin) && std::isfinite(ymin);
}

// n is the total number of labels, not the number to add. Each list is checked for its own length,
// as kLabel alone does not prove that all of them were grown.
void HDN_Reserve_Labels(HDN_Module& hdn, int n) {
    if (n <= hdn.kLabel && hdn.Label_Text.Count() >= n && hdn.Label_Value.Count() >= 3 * n &&
        hdn.Label_Flag.Count() >= 3 * n)
        return;
    hdn.kLabel = std::max(hdn.kLabel, n);
    Array_Resize_R4(hdn.Label_Value, Group_Length(3, hdn.kLabel));
    hdn.Label_Flag.Resize(Group_Length(3, hdn.kLabel));
    Array_Resize_Chr(hdn.Label_Text, hdn.kLabel);
}

// Needs room from HDN_Reserve_Labels. Label i takes places 3i - 2 to 3i in both number lists, so
// label 2 has x, y and height at 4, 5 and 6.
void HDN_Append_Label(HDN_Module& hdn, double x, double y, double height, const std::uint8_t* rgb,
                      std::string_view text) {
    const int i = ++hdn.nLabel;
    hdn.Label_Value(3 * i - 2) = static_cast<float>(x);
    hdn.Label_Value(3 * i - 1) = static_cast<float>(y);
    hdn.Label_Value(3 * i) = static_cast<float>(height);
    for (int c = 0; c < 3; ++c) hdn.Label_Flag(3 * i - 2 + c) = rgb[c];
    Fixed_Text<261>& stored = hdn.Label_Text(i);
    std::size_t n = std::min(text.size(), stored.Length - 1); // room for the NUL
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    stored.Set(text.substr(0, n));
    stored.C[n] = '\0';
}
