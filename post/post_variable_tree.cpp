#include "post/post_variable_tree.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

Pst_Variable_Tree_Acts& Pst_Variable_Tree_Installed() {
    static Pst_Variable_Tree_Acts acts;
    return acts;
}

const Hook_Registration Pst_Set_Variable_Tree_Acts_Registration(
    "Pst_Set_Variable_Tree_Acts",
    [] {
        const Pst_Variable_Tree_Acts& a = Pst_Variable_Tree_Installed();
        return Hooks_Set(a.Close_Modeless, a.Run_Flow_Dialog, a.Select_Code);
    },
    [] { Pst_Variable_Tree_Installed() = {}; });

struct Pst_Variable_Tree_Row {
    std::int32_t Code;
    std::int32_t Parent; // 0 for a group, else the 1-based row of its group in this table
    bool Three_D_Only;
    const char* Text[5];
};

// The rows of the least form; a group's row number is its place in this table.
constexpr Pst_Variable_Tree_Row PST_VARIABLE_TREE_ROWS[] = {
    {0, 0, false, {"Deformation", nullptr, nullptr, nullptr, nullptr}},
    {10, 1, false, {"Flow line", nullptr, nullptr, nullptr, nullptr}},
    {12, 1, false, {"Nodal velocity", nullptr, nullptr, nullptr, nullptr}},
    {13, 1, true, {"Folding", nullptr, nullptr, nullptr, nullptr}},
    {14, 1, false, {"Elastic/plastic region", nullptr, nullptr, nullptr, nullptr}},
    {19, 1, false, {"Customize...", nullptr, nullptr, nullptr, nullptr}},
    {0,
     0,
     false,
     {"Clear state variables", "清除状态变量", "清除狀態變量", "現在のステップ内容をクリア",
      "등고선 지우기"}},
    {5, 7, false, {"None", nullptr, nullptr, nullptr, nullptr}},
};

bool Pst_Variable_Tree_Two_D() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

std::int32_t Pst_Variable_Tree_Rows() {
    const PST_Tree_Items& t = PST.Tree;
    return std::max(std::min({t.nItem, t.Code.Count(), t.Name.Count()}), 0);
}

// The headings of the groups the default view keeps closed, in each language as the group builders
// write them: the clearing group, porous, temperature, microstructure, torque and the analysis
// information.
constexpr const char* PST_VARIABLE_TREE_CLOSED_GROUPS[][5] = {
    {"Clear state variables", "清除状态变量", "清除狀態變量", "現在のステップ内容をクリア", "등고선 지우기"},
    {"Porous", "Porous", "Porous", "Porous", "다공질"},
    {"Temperature", "温度", "溫度", "温度", "온도"},
    {"Microstructure", "微观结构", "微觀結構", "微細構造", "미세구조"},
    {"Torque / Power / Energy", "扭矩 / 功率 / 能量", "扭矩 / 功率 / 能量", "トルク / パワー / エネルギー",
     "토크 / 파워 / 에너지"},
    {"FEA Information", "有限元分析信息", "FEA 情報", "FEA 情報", "FEA 정보"},
};

} // namespace

Pst_Variable_Action Pst_Variable_Action_Of(std::int32_t code) {
    struct Range {
        std::int32_t First, Last;
    };
    static constexpr Range fields[] = {{5, 5},   {10, 14}, {21, 31}, {33, 33},   {40, 51},  {60, 73},
                                       {75, 78}, {80, 82}, {90, 95}, {101, 104}, {106, 111}};
    if (code == 19) return PST_VARIABLE_FLOW_SETTINGS;
    if (code >= 115 && code <= 123) return PST_VARIABLE_HISTORY;
    for (const Range& r : fields)
        if (code >= r.First && code <= r.Last) return PST_VARIABLE_FIELD;
    return PST_VARIABLE_NOTHING;
}

void Pst_Fill_Variable_Tree() {
    PST_Tree_Items& t = PST.Tree;
    PST_Free_Tree_Items(t);
    const bool two_d = Pst_Variable_Tree_Two_D();
    std::int32_t n = 0;
    for (const Pst_Variable_Tree_Row& r : PST_VARIABLE_TREE_ROWS)
        if (!(two_d && r.Three_D_Only)) ++n;
    PST_Grow_Tree_Items(t, n);
    std::int32_t row = 0;
    std::int32_t group_row = 0;
    for (std::size_t k = 0; k < std::size(PST_VARIABLE_TREE_ROWS); ++k) {
        const Pst_Variable_Tree_Row& r = PST_VARIABLE_TREE_ROWS[k];
        if (two_d && r.Three_D_Only) continue;
        ++row;
        t.Aux1(row) = static_cast<std::int32_t>(k) + 1; // the row of the text table, for relabelling
        if (r.Parent == 0) group_row = row;
        t.Name(row).Set(r.Text[0]);
        t.Code(row) = r.Code;
        t.ID(row) = row - 1;
        t.Parent(row) = r.Parent == 0 ? 0 : group_row;
    }
    t.nItem = n;
}

std::int32_t Pst_Variable_Tree_Code(std::int32_t data) {
    const std::int32_t row = data + 1;
    if (row < 1 || row > Pst_Variable_Tree_Rows()) return -1;
    return PST.Tree.Code(row);
}

std::string_view Pst_Variable_Tree_Label(std::int32_t data) {
    const std::int32_t row = data + 1;
    if (row < 1 || row > Pst_Variable_Tree_Rows()) return {};
    const std::int32_t text = row <= PST.Tree.Aux1.Count() ? PST.Tree.Aux1(row) : 0;
    if (text >= 1 && text <= static_cast<std::int32_t>(std::size(PST_VARIABLE_TREE_ROWS)))
        return Language_Text(PST_VARIABLE_TREE_ROWS[text - 1].Text, Language_Index);
    return PST.Tree.Name(row).View();
}

bool Pst_Variable_Tree_Default_Open(std::int32_t data) {
    if (Pst_Variable_Tree_Code(data) != 0) return false;
    const std::string_view label = Pst_Variable_Tree_Label(data);
    for (const auto& group : PST_VARIABLE_TREE_CLOSED_GROUPS) {
        const std::string_view heading = Language_Text(group, Language_Index);
        if (label.size() == heading.size() && Ends_With_No_Case(label, heading)) return false; // case aside
    }
    return true;
}

Pst_Variable_Tree_Acts Pst_Set_Variable_Tree_Acts(Pst_Variable_Tree_Acts acts) {
    return std::exchange(Pst_Variable_Tree_Installed(), std::move(acts));
}

void Pst_Variable_Tree_Selected(std::int32_t old_data, std::int32_t new_data) {
    if (PST.Tree.Busy == 1 || old_data == new_data) return;
    const std::int32_t code = Pst_Variable_Tree_Code(new_data);
    switch (Pst_Variable_Action_Of(code)) {
    case PST_VARIABLE_FIELD:
        PST.Variable_Previous = PST.Variable;
        PST.Variable = code & 0xFFFF;
        Pst_Update('R');
        return;
    case PST_VARIABLE_HISTORY:
        PST.Variable_Previous = PST.Variable;
        PST.Variable = static_cast<std::int32_t>((static_cast<std::uint32_t>(code) << 16) |
                                                 (static_cast<std::uint32_t>(PST.Variable) & 0xFFFFu));
        Pst_Update('R');
        return;
    case PST_VARIABLE_FLOW_SETTINGS: {
        // The act may be replaced while the dialog runs: hold a copy.
        const Pst_Variable_Tree_Acts acts = Pst_Variable_Tree_Installed();
        if (acts.Close_Modeless) acts.Close_Modeless();
        if (acts.Run_Flow_Dialog) acts.Run_Flow_Dialog(Pst_Variable_Tree_Two_D());
        const std::int32_t shown = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
        if (acts.Select_Code) acts.Select_Code(shown == 11 ? 11 : 10);
        return;
    }
    default:
        return;
    }
}
