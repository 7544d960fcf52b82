#include "post/post_tree_rows.h"

#include "model/records/post_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <iterator>

namespace {

using Pst_Tree_Texts = const char* const[5];

// Headings and the rows with texts of their own in every language (English, simplified Chinese,
// traditional Chinese, Japanese, Korean); nullptr keeps the English text.
constexpr Pst_Tree_Texts PST_TREE_TEXT_CLEAR = {"Clear state variables", "清除状态变量", "清除狀態變量",
                                                "現在のステップ内容をクリア", "등고선 지우기"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_NONE = {"None", "无", "無", "なし", "없음"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_STRAIN_RATE_GROUP = {"Strain / Strain rate", "应变 / 应变速率",
                                                            "應變 / 應變速率", "ひずみ / ひずみ速度",
                                                            "변형률 / 변형률속도"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_PRINCIPAL_STRAIN_RATE = {"Principal strain rate", "主应变速率",
                                                                "主應變速率", "主ひずみ速度", "주변형률속도"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_STRAIN_RATE = {"Strain rate", "应变速率分量", "應變速率分量",
                                                      "ひずみ速度コンポーネント", "변형률속도"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_STRESS_GROUP = {"Stress / Pressure", "应力 / 压力", "應力 / 壓力",
                                                       "応力 / 圧力", "응력 / 압력"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_PRINCIPAL_STRESS = {"Principal stress", "主应力", "主應力", "主応力",
                                                           "주응력"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_STRESS = {"Stress", "应力分量", "應力分量", "応力コンポーネント",
                                                 "응력"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_POROUS = {"Porous", nullptr, nullptr, nullptr, "다공질"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_TEMPERATURE = {"Temperature", "温度", "溫度", "温度", "온도"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_MICROSTRUCTURE = {"Microstructure", "微观结构", "微觀結構", "微細構造",
                                                         "미세구조"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_DEFORMATION = {"Deformation", "变形", "變形", "変形", "변형"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_CUSTOMIZE = {"Customize...", "自定义...", "自定義...", "ユーザ定義...",
                                                    "사용자 정의..."};
constexpr Pst_Tree_Texts PST_TREE_TEXT_DIE_BOUNDARY = {"Die / Boundary", "模具 / 边界", "模具 / 邊界",
                                                       "金型 / 境界", "금형 / 경계"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_FORCE_STRESS = {"Force / Stress", "力 / 应力", "力 / 應力",
                                                       "力 / 応力", "힘 / 응력"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_LOAD = {"Load vs. stroke", "行程-载荷曲线", "行程-載荷曲線",
                                               "荷重 vs. ストローク", "하중 vs. 스트로크"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_TORQUE = {"Torque / Power / Energy", "扭矩 / 功率 / 能量",
                                                 "扭矩 / 功率 / 能量", "トルク / パワー / エネルギー",
                                                 "토크 / 파워 / 에너지"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_FEA = {"FEA Information", "有限元分析信息", "FEA 情報", "FEA 情報",
                                              "FEA 정보"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_BCS = {"BCs", "边界条件", "邊界條件", "境界条件", "경계조건"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_STRAIN_GROUP = {"Strain", "应变", "應變", "ひずみ", "변형률"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_PRINCIPAL_STRAIN = {"Principal strain", "主应变", "主應變", "主ひずみ",
                                                           "주변형률"};
constexpr Pst_Tree_Texts PST_TREE_TEXT_STRAIN = {"Strain", "应变分量", "應變分量", "成分別ひずみ", "변형률"};

// A row of a group: its code, its parent counted within the group (0 for the group's heading, 1 for
// a row under the heading, k for a row under the group's k-th row) and its text: the five-language
// texts where it has them, else the English one in every language.
struct Pst_Tree_Row {
    std::int32_t Code;
    std::int32_t Parent;
    const char* English;
    const Pst_Tree_Texts* Texts;
};

constexpr Pst_Tree_Row PST_TREE_CLEAR[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_CLEAR},
    {5, 1, nullptr, &PST_TREE_TEXT_NONE},
};

constexpr Pst_Tree_Row PST_TREE_STRAIN_RATE_2D[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_STRAIN_RATE_GROUP},
    {2, 1, nullptr, &PST_TREE_TEXT_PRINCIPAL_STRAIN_RATE},
    {48, 2, "max direction", nullptr},
    {49, 2, "Inter direction", nullptr},
    {50, 2, "min direction", nullptr},
    {51, 2, "Mean strain rate", nullptr},
    {2, 1, nullptr, &PST_TREE_TEXT_STRAIN_RATE},
    {42, 7, "XX", nullptr},
    {43, 7, "YY", nullptr},
    {44, 7, "ZZ", nullptr},
    {45, 7, "XY", nullptr},
    {41, 1, "Effective strain rate", nullptr},
    {40, 1, "Effective strain", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_STRESS_2D[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_STRESS_GROUP},
    {2, 1, nullptr, &PST_TREE_TEXT_PRINCIPAL_STRESS},
    {68, 2, "max direction", nullptr},
    {69, 2, "Inter direction", nullptr},
    {70, 2, "min direction", nullptr},
    {71, 2, "Mean stress", nullptr},
    {72, 2, "Shear stress: max", nullptr},
    {73, 2, "von Mises stress", nullptr},
    {2, 1, nullptr, &PST_TREE_TEXT_STRESS},
    {62, 9, "XX", nullptr},
    {63, 9, "YY", nullptr},
    {64, 9, "ZZ", nullptr},
    {65, 9, "XY", nullptr},
    {61, 1, "Effective stress", nullptr},
    {60, 1, "Hydrostatic pressure", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_POROUS[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_POROUS},     {75, 1, "Relative density", nullptr},
    {76, 1, "Volumetric strain rate", nullptr}, {77, 1, "Volumetric strain", nullptr},
    {78, 1, "Crack possibility", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_TEMPERATURE[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_TEMPERATURE},
    {80, 1, "Workpiece", nullptr},
    {81, 1, "Die", nullptr},
    {82, 1, "Workpiece / Die", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_MICROSTRUCTURE[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_MICROSTRUCTURE},
    {101, 1, "Damage", nullptr},
    {102, 1, "Microstructure", nullptr},
    {103, 1, "Hardness", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_DEFORMATION[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_DEFORMATION}, {10, 1, "Flow line", nullptr},
    {12, 1, "Nodal velocity", nullptr},          {14, 1, "Elastic/plastic region", nullptr},
    {19, 1, nullptr, &PST_TREE_TEXT_CUSTOMIZE},
};

constexpr Pst_Tree_Row PST_TREE_DIE_BOUNDARY[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_DIE_BOUNDARY},
    {90, 1, "Under fill", nullptr},
    {91, 1, "Die contact", nullptr},
    {93, 1, "Die wear", nullptr},
    {2, 1, nullptr, &PST_TREE_TEXT_FORCE_STRESS},
    {94, 5, "Nodal force", nullptr},
    {95, 5, "Interfacial stress", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_LOAD_2D[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_LOAD},
    {115, 1, "XX", nullptr},
    {116, 1, "YY", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_TORQUE[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_TORQUE},
    {118, 1, "Torque", nullptr},
    {119, 1, "Power", nullptr},
    {120, 1, "Energy", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_FEA_2D[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_FEA},
    {2, 1, nullptr, &PST_TREE_TEXT_BCS},
    {106, 2, "Die", nullptr},
    {107, 2, "Die Velocity", nullptr},
    {109, 2, "Fixed DOF 1", nullptr},
    {110, 2, "Fixed DOF 2", nullptr},
    {121, 1, "Volume change", nullptr},
    {122, 1, "Node / Element", nullptr},
    {123, 1, "Time step", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_STRAIN_2D[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_STRAIN_GROUP},
    {2, 1, nullptr, &PST_TREE_TEXT_PRINCIPAL_STRAIN},
    {28, 2, "max direction", nullptr},
    {29, 2, "Inter direction", nullptr},
    {30, 2, "min direction", nullptr},
    {31, 2, "Mean strain", nullptr},
    {33, 2, "von Mises strain", nullptr},
    {2, 1, nullptr, &PST_TREE_TEXT_STRAIN},
    {22, 8, "XX", nullptr},
    {23, 8, "YY", nullptr},
    {24, 8, "ZZ", nullptr},
    {25, 8, "XY", nullptr},
    {21, 1, "Effective strain", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_DISPLACEMENT[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_DEFORMATION},
    {12, 1, "Nodal displacement", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_FORCE_STRESS[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_FORCE_STRESS},
    {94, 1, "Nodal force", nullptr},
    {95, 1, "Interfacial stress", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_FEA_2D_DIE[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_FEA},
    {2, 1, nullptr, &PST_TREE_TEXT_BCS},
    {106, 2, "Die", nullptr},
    {109, 2, "Fixed DOF 1", nullptr},
    {110, 2, "Fixed DOF 2", nullptr},
    {122, 1, "Node / Element", nullptr},
};

constexpr Pst_Tree_Row PST_TREE_DEFORMATION_3D[] = {
    {0, 0, nullptr, &PST_TREE_TEXT_DEFORMATION}, {10, 1, "Flow line", nullptr},
    {12, 1, "Nodal velocity", nullptr},          {13, 1, "Folding", nullptr},
    {14, 1, "Elastic/plastic region", nullptr},  {19, 1, nullptr, &PST_TREE_TEXT_CUSTOMIZE},
};

struct Pst_Tree_Group {
    const Pst_Tree_Row* Rows;
    std::int32_t Count;
};

template <std::size_t N> constexpr Pst_Tree_Group Pst_Tree_Group_Of(const Pst_Tree_Row (&rows)[N]) {
    return {rows, static_cast<std::int32_t>(N)};
}

// Every group once; a row's text-table entry (Aux1) is its group's place here times
// PST_TREE_TEXT_STRIDE plus its place in the group, both from 1.
constexpr Pst_Tree_Group PST_TREE_GROUPS[] = {
    Pst_Tree_Group_Of(PST_TREE_CLEAR),        Pst_Tree_Group_Of(PST_TREE_STRAIN_RATE_2D),
    Pst_Tree_Group_Of(PST_TREE_STRESS_2D),    Pst_Tree_Group_Of(PST_TREE_POROUS),
    Pst_Tree_Group_Of(PST_TREE_TEMPERATURE),  Pst_Tree_Group_Of(PST_TREE_MICROSTRUCTURE),
    Pst_Tree_Group_Of(PST_TREE_DEFORMATION),  Pst_Tree_Group_Of(PST_TREE_DIE_BOUNDARY),
    Pst_Tree_Group_Of(PST_TREE_LOAD_2D),      Pst_Tree_Group_Of(PST_TREE_TORQUE),
    Pst_Tree_Group_Of(PST_TREE_FEA_2D),       Pst_Tree_Group_Of(PST_TREE_STRAIN_2D),
    Pst_Tree_Group_Of(PST_TREE_DISPLACEMENT), Pst_Tree_Group_Of(PST_TREE_FORCE_STRESS),
    Pst_Tree_Group_Of(PST_TREE_FEA_2D_DIE),   Pst_Tree_Group_Of(PST_TREE_DEFORMATION_3D),
};
constexpr std::int32_t PST_TREE_TEXT_STRIDE = 100;

// The headings of the groups the default view keeps closed.
constexpr const Pst_Tree_Texts* PST_TREE_CLOSED_HEADINGS[] = {
    &PST_TREE_TEXT_CLEAR,          &PST_TREE_TEXT_POROUS, &PST_TREE_TEXT_TEMPERATURE,
    &PST_TREE_TEXT_MICROSTRUCTURE, &PST_TREE_TEXT_TORQUE, &PST_TREE_TEXT_FEA,
};

constexpr bool Pst_Tree_Groups_Well_Formed() {
    for (const Pst_Tree_Group& g : PST_TREE_GROUPS) {
        if (g.Count < 1 || g.Count >= PST_TREE_TEXT_STRIDE) return false;
        if (g.Rows[0].Code != 0 || g.Rows[0].Parent != 0) return false;
        for (std::int32_t j = 2; j <= g.Count; ++j) {
            const Pst_Tree_Row& r = g.Rows[j - 1];
            // Each row hangs under an earlier heading of its own group.
            if (r.Parent < 1 || r.Parent >= j) return false;
            const std::int32_t parent_code = g.Rows[r.Parent - 1].Code;
            if (parent_code != 0 && parent_code != 2) return false;
            if ((r.English == nullptr) == (r.Texts == nullptr)) return false;
        }
    }
    return true;
}
static_assert(Pst_Tree_Groups_Well_Formed());

std::string_view Pst_Tree_Text_Of(const Pst_Tree_Row& r, std::int32_t language) {
    return r.Texts ? Language_Text(*r.Texts, language) : std::string_view(r.English);
}

// The append rule every builder follows for its group (the group's place in PST_TREE_GROUPS, from 1).
void Pst_Tree_Append(std::int32_t group) {
    const Pst_Tree_Group& g = PST_TREE_GROUPS[group - 1];
    PST_Tree_Items& t = PST.Tree;
    const std::int32_t c = std::max(t.nItem, 0);
    const std::int32_t n = c + g.Count;
    t.nItem = n;
    const std::int32_t held = std::min({t.Name.Count(), t.Code.Count(), t.Aux1.Count(), t.Aux2.Count(),
                                        t.Node.Count(), t.ID.Count(), t.Aux3.Count(), t.Parent.Count()});
    if (held < n) PST_Grow_Tree_Items(t, n);
    for (std::int32_t j = 1; j <= g.Count; ++j) {
        const Pst_Tree_Row& r = g.Rows[j - 1];
        const std::int32_t i = c + j;
        const std::string_view text = Pst_Tree_Text_Of(r, Language_Index);
        t.Name(i).Set(text);
        if (text.size() < PST_TREE_NAME_LENGTH) t.Name(i).C[text.size()] = '\0'; // then blanks
        t.Code(i) = r.Code;
        t.Parent(i) = r.Parent == 0 ? 0 : c + r.Parent;
        t.Aux1(i) = group * PST_TREE_TEXT_STRIDE + j;
        t.Aux2(i) = 1;
        t.ID(i) = i - 1;
        t.Aux3(i) = 0;
    }
}

} // namespace

void Pst_Tree_Add_Clear() { Pst_Tree_Append(1); }
void Pst_Tree_Add_Strain_Rate_2D() { Pst_Tree_Append(2); }
void Pst_Tree_Add_Stress_2D() { Pst_Tree_Append(3); }
void Pst_Tree_Add_Porous() { Pst_Tree_Append(4); }
void Pst_Tree_Add_Temperature() { Pst_Tree_Append(5); }
void Pst_Tree_Add_Microstructure() { Pst_Tree_Append(6); }
void Pst_Tree_Add_Deformation() { Pst_Tree_Append(7); }
void Pst_Tree_Add_Die_Boundary() { Pst_Tree_Append(8); }
void Pst_Tree_Add_Load_2D() { Pst_Tree_Append(9); }
void Pst_Tree_Add_Torque() { Pst_Tree_Append(10); }
void Pst_Tree_Add_FEA_2D() { Pst_Tree_Append(11); }
void Pst_Tree_Add_Strain_2D() { Pst_Tree_Append(12); }
void Pst_Tree_Add_Displacement() { Pst_Tree_Append(13); }
void Pst_Tree_Add_Force_Stress() { Pst_Tree_Append(14); }
void Pst_Tree_Add_FEA_2D_Die() { Pst_Tree_Append(15); }
void Pst_Tree_Add_Deformation_3D() { Pst_Tree_Append(16); }

std::string_view Pst_Tree_Row_Label(std::int32_t text, std::int32_t language) {
    const std::int32_t group = text / PST_TREE_TEXT_STRIDE;
    const std::int32_t j = text % PST_TREE_TEXT_STRIDE;
    if (text < 0 || group < 1 || group > static_cast<std::int32_t>(std::size(PST_TREE_GROUPS))) return {};
    const Pst_Tree_Group& g = PST_TREE_GROUPS[group - 1];
    if (j < 1 || j > g.Count) return {};
    return Pst_Tree_Text_Of(g.Rows[j - 1], language);
}

bool Pst_Tree_Closed_Heading(std::string_view heading, std::int32_t language) {
    for (const Pst_Tree_Texts* texts : PST_TREE_CLOSED_HEADINGS) {
        const std::string_view closed = Language_Text(*texts, language);
        if (heading.size() == closed.size() && Ends_With_No_Case(heading, closed)) return true;
    }
    return false;
}
