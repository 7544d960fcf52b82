/*
 * Keeps the result-variable tree as constant tables of rows and copies them, group by group, into
 * PST.Tree. Each public builder names one place in PST_TREE_GROUPS, and the shared append routine
 * turns parents counted within that group into table rows and stores a number that leads back to
 * the row's texts. The label lookup decodes that number, so a row can be named again in another
 * language without a rebuild. The tables are checked during compilation; the append routine and
 * the lookup rely on those checks and do not repeat them at run time.
 */
#include "post/post_tree_rows.h"

#include "model/records/post_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <iterator>

namespace {

// A row's text in English, simplified Chinese, traditional Chinese, Japanese and Korean.
struct Pst_Tree_Text {
    // The index is the language in the order given above. An initializer with fewer than five
    // texts leaves null pointers, which the compile-time check of the groups refuses for each text
    // used in a row.
    const char* Language[5];
};

// Headings and the rows shared by several groups.
constexpr Pst_Tree_Text PST_TREE_TEXT_CLEAR = {
    {"Clear state variables", "清除状态变量", "清除狀態變量", "現在のステップ内容をクリア", "등고선 지우기"}};
// Text of the code 5 row, the one Pst_Variable_Tree_Shown_Row looks for when no field is shown.
constexpr Pst_Tree_Text PST_TREE_TEXT_NONE = {{"None", "无", "無", "なし", "없음"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_STRAIN_RATE_GROUP = {{"Strain / Strain rate", "应变 / 应变速率",
                                                            "應變 / 應變速率", "ひずみ / ひずみ速度",
                                                            "변형률 / 변형률속도"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_PRINCIPAL_STRAIN_RATE = {
    {"Principal strain rate", "主应变速率", "主應變速率", "主ひずみ速度", "주변형률속도"}};
// In English and Korean this names the same thing as a plain strain rate, while Chinese and
// Japanese speak of components. It labels an inner heading, not a result that can be chosen.
constexpr Pst_Tree_Text PST_TREE_TEXT_STRAIN_RATE = {
    {"Strain rate", "应变速率分量", "應變速率分量", "ひずみ速度コンポーネント", "변형률속도"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_STRESS_GROUP = {
    {"Stress / Pressure", "应力 / 压力", "應力 / 壓力", "応力 / 圧力", "응력 / 압력"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_PRINCIPAL_STRESS = {
    {"Principal stress", "主应力", "主應力", "主応力", "주응력"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_STRESS = {
    {"Stress", "应力分量", "應力分量", "応力コンポーネント", "응력"}};
// The porous group keeps its English texts in Chinese and Japanese: it has texts of its own in Korean
// only.
constexpr Pst_Tree_Text PST_TREE_TEXT_POROUS = {{"Porous", "Porous", "Porous", "Porous", "다공질"}};
// Serves as a group heading and as an entry of PST_TREE_CLOSED_HEADINGS. That list points at this
// constant, so a changed wording reaches the row and the comparison together.
constexpr Pst_Tree_Text PST_TREE_TEXT_TEMPERATURE = {{"Temperature", "温度", "溫度", "温度", "온도"}};
// Used twice in its group: as the heading with code 0 and as the selectable row with code 102.
// Only the code tells the two apart.
constexpr Pst_Tree_Text PST_TREE_TEXT_MICROSTRUCTURE = {
    {"Microstructure", "微观结构", "微觀結構", "微細構造", "미세구조"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_DEFORMATION = {{"Deformation", "变形", "變形", "変形", "변형"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_CUSTOMIZE = {
    {"Customize...", "自定义...", "自定義...", "ユーザ定義...", "사용자 정의..."}};
constexpr Pst_Tree_Text PST_TREE_TEXT_DIE_BOUNDARY = {
    {"Die / Boundary", "模具 / 边界", "模具 / 邊界", "金型 / 境界", "금형 / 경계"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_FORCE_STRESS = {
    {"Force / Stress", "力 / 应力", "力 / 應力", "力 / 応力", "힘 / 응력"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_LOAD = {
    {"Load vs. stroke", "行程-载荷曲线", "行程-載荷曲線", "荷重 vs. ストローク", "하중 vs. 스트로크"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_TORQUE = {{"Torque / Power / Energy", "扭矩 / 功率 / 能量",
                                                 "扭矩 / 功率 / 能量", "トルク / パワー / エネルギー",
                                                 "토크 / 파워 / 에너지"}};
// Heading of four groups, the forming and die analysis versions in 2-D and 3-D. All four therefore
// start closed.
constexpr Pst_Tree_Text PST_TREE_TEXT_FEA = {
    {"FEA Information", "有限元分析信息", "FEA 情報", "FEA 情報", "FEA 정보"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_BCS = {{"BCs", "边界条件", "邊界條件", "境界条件", "경계조건"}};
// Heading of the 2-D die analysis strain group. It reads like PST_TREE_TEXT_STRAIN in English and
// Korean but differs in Chinese and Japanese, so the two cannot be merged.
constexpr Pst_Tree_Text PST_TREE_TEXT_STRAIN_GROUP = {{"Strain", "应变", "應變", "ひずみ", "변형률"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_PRINCIPAL_STRAIN = {
    {"Principal strain", "主应变", "主應變", "主ひずみ", "주변형률"}};
// Inner heading above the strain components, hence the wording about components in Chinese and
// Japanese.
constexpr Pst_Tree_Text PST_TREE_TEXT_STRAIN = {{"Strain", "应变分量", "應變分量", "成分別ひずみ", "변형률"}};

// The result rows of the three-dimensional groups, which speak every language.
constexpr Pst_Tree_Text PST_TREE_TEXT_MAX_DIRECTION = {
    {"max direction", "最大方向", "最大方向", "最大方向", "최대"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_INTER_DIRECTION = {
    {"Inter direction", "第二方向", "第二方向", "中間方向", "중간"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_MIN_DIRECTION = {
    {"min direction", "最小方向", "最小方向", "最小方向", "최소"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_FIXED_DOF_1 = {
    {"Fixed DOF 1", "自由度 1", "自由度 1", "自由度 1", "자유도 1"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_FIXED_DOF_2 = {
    {"Fixed DOF 2", "自由度 2", "自由度 2", "自由度 2", "자유도 2"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_FIXED_DOF_3 = {
    {"Fixed DOF 3", "自由度 3", "自由度 3", "自由度 3", "자유도 3"}};
// Labels the boundary condition row 106 and also the temperature row 81, so a change of wording
// shows in both groups.
constexpr Pst_Tree_Text PST_TREE_TEXT_BC_DIE = {{"Die", "模具", "模具", "金型", "금형"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_SYMMETRY_PLANE = {
    {"Symmetry Plane", "对称面", "對稱面", "対称面", "대칭면"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_NODE_ELEMENT = {
    {"Node / Element", "节点 / 单元", "節點 / 單元", "節点 / 要素", "절점 / 요소"}};

// The result rows the forming and die analysis trees share, in every language.
constexpr Pst_Tree_Text PST_TREE_TEXT_MEAN_STRAIN_RATE = {
    {"Mean strain rate", "平均应变速率", "平均應變速率", "平均ひずみ速度", "평균변형률속도"}};
// Axis names are the same in all languages, yet all five entries must be filled because a null
// text fails the compile-time check.
constexpr Pst_Tree_Text PST_TREE_TEXT_XX = {{"XX", "XX", "XX", "XX", "XX"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_YY = {{"YY", "YY", "YY", "YY", "YY"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_ZZ = {{"ZZ", "ZZ", "ZZ", "ZZ", "ZZ"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_XY = {{"XY", "XY", "XY", "XY", "XY"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_EFFECTIVE_STRAIN_RATE = {
    {"Effective strain rate", "等效应变速率", "等效應變速率", "相当塑性ひずみ速度", "유효변형률속도"}};
// Shared by code 40 in the strain rate groups and code 21 in the 2-D die analysis group: one
// label, two different variables.
constexpr Pst_Tree_Text PST_TREE_TEXT_EFFECTIVE_STRAIN = {
    {"Effective strain", "等效应变", "等效應變", "相当塑性ひずみ", "유효변형률"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_MEAN_STRESS = {
    {"Mean stress", "平均应力", "平均應力", "平均応力", "평균응력"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_SHEAR_STRESS_MAX = {
    {"Shear stress: max", "最大剪切应力", "最大剪切應力", "最大せん断応力", "최대 전단응력"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_VON_MISES_STRESS = {{"von Mises stress", "von Mises应力",
                                                           "von Mises應力", "ミーゼス相当応力(von Mises)",
                                                           "등가응력(von Mises)"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_EFFECTIVE_STRESS = {
    {"Effective stress", "等效应力", "等效應力", "相当応力", "유효응력"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_HYDROSTATIC_PRESSURE = {
    {"Hydrostatic pressure", "静水压力", "靜水壓力", "静水圧", "정수압"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_FLOW_LINE = {
    {"Flow line", "金属流线", "金屬流線", "鍛流線", "금속유동선"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_NODAL_VELOCITY = {
    {"Nodal velocity", "节点速度", "節點速度", "節点速度", "절점속도"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_ELASTIC_PLASTIC = {{"Elastic/plastic region", "弹性 / 塑性变形区",
                                                          "彈性 / 塑性變形區", "弾性 / 塑性領域",
                                                          "탄성 / 소성 영역"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_NODAL_FORCE = {{"Nodal force", "节点力", "節點力", "節点力", "절점력"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_INTERFACIAL_STRESS = {
    {"Interfacial stress", "接触面应力", "接觸面應力", "接触面圧", "면압"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_DIE_VELOCITY = {
    {"Die Velocity", "模具速度", "模具速度", "金型速度", "금형속도"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_VOLUME_CHANGE = {
    {"Volume change", "体积变化", "體積變化", "体積変化", "부피변화"}};
constexpr Pst_Tree_Text PST_TREE_TEXT_TIME_STEP = {
    {"Time step", "时间步长", "時間步長", "時間増分", "시간증분"}};

// A row of a group: its code, its parent counted within the group (0 for the group's heading, 1 for
// a row under the heading, k for a row under the group's k-th row) and its texts.
struct Pst_Tree_Row {
    // 0 and 2 mark headings and may repeat within a tree. The other codes are what
    // Pst_Variable_Action_Of sorts into fields, history curves and the settings dialog.
    std::int32_t Code;
    // Counts from 1 and includes the heading, so it must be adjusted when a row is inserted before
    // the parent it names. The append routine adds the number of rows already in the tree.
    std::int32_t Parent;
    // Held by value: a row carries its own five pointers to string literals, and shared texts are
    // copied in during compilation.
    Pst_Tree_Text Text;
};

// Row 2 is a selectable child with code 5, not a heading, although its code is below 10.
constexpr Pst_Tree_Row PST_TREE_CLEAR[] = {
    {0, 0, PST_TREE_TEXT_CLEAR},
    {5, 1, PST_TREE_TEXT_NONE},
};

// Two inner headings stand at rows 2 and 7. Behind the two rows of the clear group this table
// fills rows 3 to 15, and XX with parent 7 gets parent 2 + 7 = 9. Adding a row under the principal
// heading moves the second heading to 8, and the four component parents must follow.
constexpr Pst_Tree_Row PST_TREE_STRAIN_RATE_2D[] = {
    {0, 0, PST_TREE_TEXT_STRAIN_RATE_GROUP},
    {2, 1, PST_TREE_TEXT_PRINCIPAL_STRAIN_RATE},
    {48, 2, PST_TREE_TEXT_MAX_DIRECTION},
    {49, 2, PST_TREE_TEXT_INTER_DIRECTION},
    {50, 2, PST_TREE_TEXT_MIN_DIRECTION},
    {51, 2, PST_TREE_TEXT_MEAN_STRAIN_RATE},
    {2, 1, PST_TREE_TEXT_STRAIN_RATE},
    {42, 7, PST_TREE_TEXT_XX},
    {43, 7, PST_TREE_TEXT_YY},
    {44, 7, PST_TREE_TEXT_ZZ},
    {45, 7, PST_TREE_TEXT_XY},
    {41, 1, PST_TREE_TEXT_EFFECTIVE_STRAIN_RATE},
    {40, 1, PST_TREE_TEXT_EFFECTIVE_STRAIN},
};

// Six rows under the principal heading, 3 to 8, put the component heading at row 9, which is why
// the components name parent 9 here and 7 in the strain rate table.
constexpr Pst_Tree_Row PST_TREE_STRESS_2D[] = {
    {0, 0, PST_TREE_TEXT_STRESS_GROUP},
    {2, 1, PST_TREE_TEXT_PRINCIPAL_STRESS},
    {68, 2, PST_TREE_TEXT_MAX_DIRECTION},
    {69, 2, PST_TREE_TEXT_INTER_DIRECTION},
    {70, 2, PST_TREE_TEXT_MIN_DIRECTION},
    {71, 2, PST_TREE_TEXT_MEAN_STRESS},
    {72, 2, PST_TREE_TEXT_SHEAR_STRESS_MAX},
    {73, 2, PST_TREE_TEXT_VON_MISES_STRESS},
    {2, 1, PST_TREE_TEXT_STRESS},
    {62, 9, PST_TREE_TEXT_XX},
    {63, 9, PST_TREE_TEXT_YY},
    {64, 9, PST_TREE_TEXT_ZZ},
    {65, 9, PST_TREE_TEXT_XY},
    {61, 1, PST_TREE_TEXT_EFFECTIVE_STRESS},
    {60, 1, PST_TREE_TEXT_HYDROSTATIC_PRESSURE},
};

// Also the porous group of the 3-D forming tree.
constexpr Pst_Tree_Row PST_TREE_POROUS[] = {
    {0, 0, PST_TREE_TEXT_POROUS},
    {75, 1, {{"Relative density", "Relative density", "Relative density", "Relative density", "상대밀도"}}},
    {76,
     1,
     {{"Volumetric strain rate", "Volumetric strain rate", "Volumetric strain rate", "Volumetric strain rate",
       "체적변형률속도"}}},
    {77,
     1,
     {{"Volumetric strain", "Volumetric strain", "Volumetric strain", "Volumetric strain", "체적 변형률"}}},
    {78,
     1,
     {{"Crack possibility", "Crack possibility", "Crack possibility", "Crack possibility",
       "크랙발생 가능성"}}},
};

// A flat group: its three results hang directly under the heading.
constexpr Pst_Tree_Row PST_TREE_TEMPERATURE[] = {
    {0, 0, PST_TREE_TEXT_TEMPERATURE},
    {80, 1, {{"Workpiece", "工件", "工件", "素材", "소재"}}},
    {81, 1, PST_TREE_TEXT_BC_DIE},
    {82, 1, {{"Workpiece / Die", "工件 / 模具", "工件 / 模具", "素材 / 金型", "소재 / 금형"}}},
};

// Row 3 repeats the text of the heading with a code of its own, 102, so that looking a row up by
// code still separates the two.
constexpr Pst_Tree_Row PST_TREE_MICROSTRUCTURE[] = {
    {0, 0, PST_TREE_TEXT_MICROSTRUCTURE},
    {101, 1, {{"Damage", "损伤", "損傷", "損傷", "손상"}}},
    {102, 1, PST_TREE_TEXT_MICROSTRUCTURE},
    {103, 1, {{"Hardness", "硬度", "硬度", "硬さ", "경도"}}},
};

// Two rows stand on a source line and are counted from left to right: code 12 is row 3 and code 19
// is row 5.
constexpr Pst_Tree_Row PST_TREE_DEFORMATION[] = {
    {0, 0, PST_TREE_TEXT_DEFORMATION},     {10, 1, PST_TREE_TEXT_FLOW_LINE},
    {12, 1, PST_TREE_TEXT_NODAL_VELOCITY}, {14, 1, PST_TREE_TEXT_ELASTIC_PLASTIC},
    {19, 1, PST_TREE_TEXT_CUSTOMIZE},
};

// The inner heading comes after three plain results and is therefore row 5, the parent of the two
// rows behind it. The same two results hang directly under the heading in PST_TREE_FORCE_STRESS.
constexpr Pst_Tree_Row PST_TREE_DIE_BOUNDARY[] = {
    {0, 0, PST_TREE_TEXT_DIE_BOUNDARY},
    {90, 1, {{"Under fill", "充填不足", "充填不足", "欠肉", "미충만"}}},
    {91, 1, {{"Die contact", "模具接触", "模具接觸", "金型接触", "금형 접촉"}}},
    {93, 1, {{"Die wear", "模具磨损", "模具磨損", "金型摩耗", "금형 마모"}}},
    {2, 1, PST_TREE_TEXT_FORCE_STRESS},
    {94, 5, PST_TREE_TEXT_NODAL_FORCE},
    {95, 5, PST_TREE_TEXT_INTERFACIAL_STRESS},
};

constexpr Pst_Tree_Row PST_TREE_LOAD_2D[] = {
    {0, 0, PST_TREE_TEXT_LOAD},
    {115, 1, PST_TREE_TEXT_XX},
    {116, 1, PST_TREE_TEXT_YY},
};

constexpr Pst_Tree_Row PST_TREE_TORQUE[] = {
    {0, 0, PST_TREE_TEXT_TORQUE},
    {118, 1, {{"Torque", "扭矩", "扭矩", "トルク", "토크"}}},
    {119, 1, {{"Power", "功率", "功率", "パワー", "파워"}}},
    {120, 1, {{"Energy", "能量", "能量", "エネルギー", "에너지"}}},
};

// Mixes both kinds of result: codes 106 to 110 are drawn as fields, while 121 to 123 are history
// curves.
constexpr Pst_Tree_Row PST_TREE_FEA_2D[] = {
    {0, 0, PST_TREE_TEXT_FEA},
    {2, 1, PST_TREE_TEXT_BCS},
    {106, 2, PST_TREE_TEXT_BC_DIE},
    {107, 2, PST_TREE_TEXT_DIE_VELOCITY},
    {109, 2, PST_TREE_TEXT_FIXED_DOF_1},
    {110, 2, PST_TREE_TEXT_FIXED_DOF_2},
    {121, 1, PST_TREE_TEXT_VOLUME_CHANGE},
    {122, 1, PST_TREE_TEXT_NODE_ELEMENT},
    {123, 1, PST_TREE_TEXT_TIME_STEP},
};

// Five rows under the principal heading, 3 to 7, make the component heading row 8. Strain codes
// lie in the twenties and thirties here, so they never meet the strain rate codes from 41 on.
constexpr Pst_Tree_Row PST_TREE_STRAIN_2D[] = {
    {0, 0, PST_TREE_TEXT_STRAIN_GROUP},
    {2, 1, PST_TREE_TEXT_PRINCIPAL_STRAIN},
    {28, 2, PST_TREE_TEXT_MAX_DIRECTION},
    {29, 2, PST_TREE_TEXT_INTER_DIRECTION},
    {30, 2, PST_TREE_TEXT_MIN_DIRECTION},
    {31, 2, {{"Mean strain", "平均应变", "平均應變", "平均ひずみ", "평균변형률"}}},
    {33,
     2,
     {{"von Mises strain", "von Mises应变", "von Mises應變", "ミーゼス相当ひずみ(von Mises)",
       "등가변형률(von Mises)"}}},
    {2, 1, PST_TREE_TEXT_STRAIN},
    {22, 8, PST_TREE_TEXT_XX},
    {23, 8, PST_TREE_TEXT_YY},
    {24, 8, PST_TREE_TEXT_ZZ},
    {25, 8, PST_TREE_TEXT_XY},
    {21, 1, PST_TREE_TEXT_EFFECTIVE_STRAIN},
};

// Also the deformation group of the 3-D die analysis tree.
constexpr Pst_Tree_Row PST_TREE_DISPLACEMENT[] = {
    {0, 0, PST_TREE_TEXT_DEFORMATION},
    {12, 1, {{"Nodal displacement", "変位场", "變位場", "節点変位", "절점변위"}}},
};

// Also the force group of the 3-D die analysis tree.
constexpr Pst_Tree_Row PST_TREE_FORCE_STRESS[] = {
    {0, 0, PST_TREE_TEXT_FORCE_STRESS},
    {94, 1, PST_TREE_TEXT_NODAL_FORCE},
    {95, 1, PST_TREE_TEXT_INTERFACIAL_STRESS},
};

// Counted across each line: BCs is row 2, and codes 106, 109 and 110 are rows 3 to 5 beneath it.
// Code 122 is row 6 and returns to the group heading.
constexpr Pst_Tree_Row PST_TREE_FEA_2D_DIE[] = {
    {0, 0, PST_TREE_TEXT_FEA},           {2, 1, PST_TREE_TEXT_BCS},
    {106, 2, PST_TREE_TEXT_BC_DIE},      {109, 2, PST_TREE_TEXT_FIXED_DOF_1},
    {110, 2, PST_TREE_TEXT_FIXED_DOF_2}, {122, 1, PST_TREE_TEXT_NODE_ELEMENT},
};

// The five rows of the 2-D forming group with code 13 placed between 12 and 14.
constexpr Pst_Tree_Row PST_TREE_DEFORMATION_3D[] = {
    {0, 0, PST_TREE_TEXT_DEFORMATION},
    {10, 1, PST_TREE_TEXT_FLOW_LINE},
    {12, 1, PST_TREE_TEXT_NODAL_VELOCITY},
    {13, 1, {{"Folding", "折叠", "折疊", "フォールディング", "접힘"}}},
    {14, 1, PST_TREE_TEXT_ELASTIC_PLASTIC},
    {19, 1, PST_TREE_TEXT_CUSTOMIZE},
};

// The two extra shear components follow XY, behind both inner headings, so the parents 2 and 7 are
// the same as in the 2-D table.
constexpr Pst_Tree_Row PST_TREE_STRAIN_3D[] = {
    {0, 0, PST_TREE_TEXT_STRAIN_RATE_GROUP},
    {2, 1, PST_TREE_TEXT_PRINCIPAL_STRAIN_RATE},
    {48, 2, PST_TREE_TEXT_MAX_DIRECTION},
    {49, 2, PST_TREE_TEXT_INTER_DIRECTION},
    {50, 2, PST_TREE_TEXT_MIN_DIRECTION},
    {51, 2, PST_TREE_TEXT_MEAN_STRAIN_RATE},
    {2, 1, PST_TREE_TEXT_STRAIN_RATE},
    {42, 7, PST_TREE_TEXT_XX},
    {43, 7, PST_TREE_TEXT_YY},
    {44, 7, PST_TREE_TEXT_ZZ},
    {45, 7, PST_TREE_TEXT_XY},
    {46, 7, {{"YZ", "YZ", "YZ", "YZ", "YZ"}}},
    {47, 7, {{"ZX", "ZX", "ZX", "ZX", "ZX"}}},
    {41, 1, PST_TREE_TEXT_EFFECTIVE_STRAIN_RATE},
    {40, 1, PST_TREE_TEXT_EFFECTIVE_STRAIN},
};

// Starts like the 2-D stress table and adds codes 66 and 67 after XY. The inner headings therefore
// remain at rows 2 and 9.
constexpr Pst_Tree_Row PST_TREE_STRESS_3D[] = {
    {0, 0, PST_TREE_TEXT_STRESS_GROUP},
    {2, 1, PST_TREE_TEXT_PRINCIPAL_STRESS},
    {68, 2, PST_TREE_TEXT_MAX_DIRECTION},
    {69, 2, PST_TREE_TEXT_INTER_DIRECTION},
    {70, 2, PST_TREE_TEXT_MIN_DIRECTION},
    {71, 2, PST_TREE_TEXT_MEAN_STRESS},
    {72, 2, PST_TREE_TEXT_SHEAR_STRESS_MAX},
    {73, 2, PST_TREE_TEXT_VON_MISES_STRESS},
    {2, 1, PST_TREE_TEXT_STRESS},
    {62, 9, PST_TREE_TEXT_XX},
    {63, 9, PST_TREE_TEXT_YY},
    {64, 9, PST_TREE_TEXT_ZZ},
    {65, 9, PST_TREE_TEXT_XY},
    {66, 9, {{"YZ", "YZ", "YZ", "YZ", "YZ"}}},
    {67, 9, {{"ZX", "ZX", "ZX", "ZX", "ZX"}}},
    {61, 1, PST_TREE_TEXT_EFFECTIVE_STRESS},
    {60, 1, PST_TREE_TEXT_HYDROSTATIC_PRESSURE},
};

constexpr Pst_Tree_Row PST_TREE_LOAD_3D[] = {
    {0, 0, PST_TREE_TEXT_LOAD},
    {115, 1, PST_TREE_TEXT_XX},
    {116, 1, PST_TREE_TEXT_YY},
    {117, 1, PST_TREE_TEXT_ZZ},
};

// Six boundary condition rows hang under row 2. The last three rows name parent 1 again and so
// leave that branch.
constexpr Pst_Tree_Row PST_TREE_FEA_3D[] = {
    {0, 0, PST_TREE_TEXT_FEA},
    {2, 1, PST_TREE_TEXT_BCS},
    {106, 2, PST_TREE_TEXT_BC_DIE},
    {107, 2, PST_TREE_TEXT_DIE_VELOCITY},
    {108, 2, PST_TREE_TEXT_SYMMETRY_PLANE},
    {109, 2, PST_TREE_TEXT_FIXED_DOF_1},
    {110, 2, PST_TREE_TEXT_FIXED_DOF_2},
    {111, 2, PST_TREE_TEXT_FIXED_DOF_3},
    {121, 1, PST_TREE_TEXT_VOLUME_CHANGE},
    {122, 1, PST_TREE_TEXT_NODE_ELEMENT},
    {123, 1, PST_TREE_TEXT_TIME_STEP},
};

// Row 2 is the parent of rows 3 to 7, and row 8 returns to the heading. The numbers run across the
// lines.
constexpr Pst_Tree_Row PST_TREE_FEA_DIE_3D[] = {
    {0, 0, PST_TREE_TEXT_FEA},           {2, 1, PST_TREE_TEXT_BCS},
    {106, 2, PST_TREE_TEXT_BC_DIE},      {108, 2, PST_TREE_TEXT_SYMMETRY_PLANE},
    {109, 2, PST_TREE_TEXT_FIXED_DOF_1}, {110, 2, PST_TREE_TEXT_FIXED_DOF_2},
    {111, 2, PST_TREE_TEXT_FIXED_DOF_3}, {122, 1, PST_TREE_TEXT_NODE_ELEMENT},
};

// A view of one of the row tables above. It owns nothing, and the tables live as long as the
// program.
struct Pst_Tree_Group {
    // Points at the group's heading; row k of the group is Rows[k - 1].
    const Pst_Tree_Row* Rows;
    // Includes the heading, so it is also the number of rows the append routine adds to the tree.
    std::int32_t Count;
};

// Takes the row count from the array's type, so a table can gain or lose rows without a count
// being kept in step by hand.
template <std::size_t N> constexpr Pst_Tree_Group Pst_Tree_Group_Of(const Pst_Tree_Row (&rows)[N]) {
    return {rows, static_cast<std::int32_t>(N)};
}

// The groups by their place in PST_TREE_GROUPS, from 1.
enum Pst_Tree_Group_Place : std::int32_t {
    // Starting at 1 keeps every valid text entry above 100, so an Aux1 of 0 can never name a row.
    PST_TREE_PLACE_CLEAR = 1,
    PST_TREE_PLACE_STRAIN_RATE_2D,
    PST_TREE_PLACE_STRESS_2D,
    PST_TREE_PLACE_POROUS,
    PST_TREE_PLACE_TEMPERATURE,
    PST_TREE_PLACE_MICROSTRUCTURE,
    PST_TREE_PLACE_DEFORMATION,
    PST_TREE_PLACE_DIE_BOUNDARY,
    PST_TREE_PLACE_LOAD_2D,
    PST_TREE_PLACE_TORQUE,
    PST_TREE_PLACE_FEA_2D,
    PST_TREE_PLACE_STRAIN_2D,
    PST_TREE_PLACE_DISPLACEMENT,
    PST_TREE_PLACE_FORCE_STRESS,
    PST_TREE_PLACE_FEA_2D_DIE,
    PST_TREE_PLACE_DEFORMATION_3D,
    PST_TREE_PLACE_STRAIN_3D,
    PST_TREE_PLACE_STRESS_3D,
    PST_TREE_PLACE_LOAD_3D,
    PST_TREE_PLACE_FEA_3D,
    // Must remain the last enumerator, because the assertion below takes its value as the number
    // of groups.
    PST_TREE_PLACE_FEA_DIE_3D,
};

// Every group once, in the order of Pst_Tree_Group_Place; a row's text-table entry (Aux1) is its
// group's place times PST_TREE_TEXT_STRIDE plus its place in the group, both from 1.
constexpr Pst_Tree_Group PST_TREE_GROUPS[] = {
    Pst_Tree_Group_Of(PST_TREE_CLEAR),        Pst_Tree_Group_Of(PST_TREE_STRAIN_RATE_2D),
    Pst_Tree_Group_Of(PST_TREE_STRESS_2D),    Pst_Tree_Group_Of(PST_TREE_POROUS),
    Pst_Tree_Group_Of(PST_TREE_TEMPERATURE),  Pst_Tree_Group_Of(PST_TREE_MICROSTRUCTURE),
    Pst_Tree_Group_Of(PST_TREE_DEFORMATION),  Pst_Tree_Group_Of(PST_TREE_DIE_BOUNDARY),
    Pst_Tree_Group_Of(PST_TREE_LOAD_2D),      Pst_Tree_Group_Of(PST_TREE_TORQUE),
    Pst_Tree_Group_Of(PST_TREE_FEA_2D),       Pst_Tree_Group_Of(PST_TREE_STRAIN_2D),
    Pst_Tree_Group_Of(PST_TREE_DISPLACEMENT), Pst_Tree_Group_Of(PST_TREE_FORCE_STRESS),
    Pst_Tree_Group_Of(PST_TREE_FEA_2D_DIE),   Pst_Tree_Group_Of(PST_TREE_DEFORMATION_3D),
    Pst_Tree_Group_Of(PST_TREE_STRAIN_3D),    Pst_Tree_Group_Of(PST_TREE_STRESS_3D),
    Pst_Tree_Group_Of(PST_TREE_LOAD_3D),      Pst_Tree_Group_Of(PST_TREE_FEA_3D),
    Pst_Tree_Group_Of(PST_TREE_FEA_DIE_3D),
};
// Compares the number of groups only. Two entries swapped in the array would still compile and
// give builders each other's rows, so a new group needs the same position in the enum and in the
// array.
static_assert(std::size(PST_TREE_GROUPS) == PST_TREE_PLACE_FEA_DIE_3D);
// Leaves room for 99 rows in a group. Row 8 of the second group becomes 2 * 100 + 8 = 208, and
// division and remainder give back 2 and 8.
constexpr std::int32_t PST_TREE_TEXT_STRIDE = 100;

// The headings of the groups the default view keeps closed.
constexpr const Pst_Tree_Text* PST_TREE_CLOSED_HEADINGS[] = {
    &PST_TREE_TEXT_CLEAR,          &PST_TREE_TEXT_POROUS, &PST_TREE_TEXT_TEMPERATURE,
    &PST_TREE_TEXT_MICROSTRUCTURE, &PST_TREE_TEXT_TORQUE, &PST_TREE_TEXT_FEA,
};

// Walks through every group and stops at the first broken rule. Being constexpr, it runs in the
// assertion below, so a bad table stops the build instead of producing a damaged tree.
constexpr bool Pst_Tree_Groups_Well_Formed() {
    for (const Pst_Tree_Group& g : PST_TREE_GROUPS) {
        // A group needs its heading, and a row number of 100 would carry into the next group's
        // numbers: 2 * 100 + 100 is 300, whose remainder 0 names no row.
        if (g.Count < 1 || g.Count >= PST_TREE_TEXT_STRIDE) return false;
        // The first row must be the heading. Parent 0 is what the append routine stores unchanged
        // instead of shifting it.
        if (g.Rows[0].Code != 0 || g.Rows[0].Parent != 0) return false;
        for (std::int32_t j = 1; j <= g.Count; ++j) {
            const Pst_Tree_Row& r = g.Rows[j - 1];
            for (const char* text : r.Text.Language)
                if (text == nullptr) return false; // every row speaks all five languages
            // The heading has no parent, so the tests below would refuse it.
            if (j == 1) continue;
            // Each row hangs under an earlier heading of its own group.
            if (r.Parent < 1 || r.Parent >= j) return false;
            // Only rows with code 0 or 2 may have children. Pst_Variable_Tree_Order depends on
            // this: it lists these codes before the results, so a parent comes ahead of the
            // results under it.
            const std::int32_t parent_code = g.Rows[r.Parent - 1].Code;
            if (parent_code != 0 && parent_code != 2) return false;
        }
    }
    return true;
}
// Lets the code below index Rows[0], follow parents and read any of the five texts without testing
// them again.
static_assert(Pst_Tree_Groups_Well_Formed());

// The single way from a row's texts to one language, used for filling, relabelling and comparing
// headings. All three thus agree on how a language number is treated.
std::string_view Pst_Tree_Text_Of(const Pst_Tree_Text& text, std::int32_t language) {
    return Language_Text(text.Language, language);
}

// The append rule every builder follows for its group.
void Pst_Tree_Append(Pst_Tree_Group_Place group) {
    // Places count from 1 and the array from 0. The enum type limits callers to the named places.
    const Pst_Tree_Group& g = PST_TREE_GROUPS[group - 1];
    PST_Tree_Items& t = PST.Tree;
    // Rows already in the tree, and the offset for everything written below. A negative count is
    // taken as an empty tree.
    const std::int32_t c = std::max(t.nItem, 0);
    const std::int32_t n = c + g.Count;
    t.nItem = n;
    // The smallest of the eight arrays decides, since one short array is enough to make the writes
    // below run past its end. Node is measured too, although this routine does not fill it.
    const std::int32_t held = std::min({t.Name.Count(), t.Code.Count(), t.Aux1.Count(), t.Aux2.Count(),
                                        t.Node.Count(), t.ID.Count(), t.Aux3.Count(), t.Parent.Count()});
    // Must come before the loop, which writes up to row n. When the arrays are already long
    // enough, the old storage is reused.
    if (held < n) PST_Grow_Tree_Items(t, n);
    for (std::int32_t j = 1; j <= g.Count; ++j) {
        const Pst_Tree_Row& r = g.Rows[j - 1];
        const std::int32_t i = c + j;
        // The language is read while the row is written. A later change leaves Name as it was, and
        // the text entry in Aux1 serves to find the new label.
        const std::string_view text = Pst_Tree_Text_Of(r.Text, Language_Index);
        t.Name(i).Set(text);
        // The size is in bytes, not characters: "Strain" and "应变" both take six, so the zero goes
        // to C[6]. A text that fills the whole field gets no zero byte, as there is no position
        // left for it.
        if (text.size() < PST_TREE_NAME_LENGTH) t.Name(i).C[text.size()] = '\0'; // then blanks
        t.Code(i) = r.Code;
        // With c = 2, parent 7 becomes row 9, while the heading's 0 stays 0 and keeps it at the
        // top level.
        t.Parent(i) = r.Parent == 0 ? 0 : c + r.Parent;
        // Built from the place within the group, not from the table row i, so it is the same
        // wherever the group lands in a tree.
        t.Aux1(i) = group * PST_TREE_TEXT_STRIDE + j;
        t.Aux2(i) = 1;
        // The value by which the selection routines address a row; Pst_Variable_Tree_Code adds the
        // 1 back.
        t.ID(i) = i - 1;
        t.Aux3(i) = 0;
    }
}

} // namespace

// The builders differ only in the place they pass on. None of them clears the tree, so nItem must
// be set to 0 before the first call of a rebuild, and calling one twice adds its rows twice.
void Pst_Tree_Add_Clear() { Pst_Tree_Append(PST_TREE_PLACE_CLEAR); }
void Pst_Tree_Add_Strain_Rate_2D() { Pst_Tree_Append(PST_TREE_PLACE_STRAIN_RATE_2D); }
void Pst_Tree_Add_Stress_2D() { Pst_Tree_Append(PST_TREE_PLACE_STRESS_2D); }
void Pst_Tree_Add_Porous() { Pst_Tree_Append(PST_TREE_PLACE_POROUS); }
void Pst_Tree_Add_Temperature() { Pst_Tree_Append(PST_TREE_PLACE_TEMPERATURE); }
void Pst_Tree_Add_Microstructure() { Pst_Tree_Append(PST_TREE_PLACE_MICROSTRUCTURE); }
void Pst_Tree_Add_Deformation() { Pst_Tree_Append(PST_TREE_PLACE_DEFORMATION); }
void Pst_Tree_Add_Die_Boundary() { Pst_Tree_Append(PST_TREE_PLACE_DIE_BOUNDARY); }
void Pst_Tree_Add_Load_2D() { Pst_Tree_Append(PST_TREE_PLACE_LOAD_2D); }
void Pst_Tree_Add_Torque() { Pst_Tree_Append(PST_TREE_PLACE_TORQUE); }
void Pst_Tree_Add_FEA_2D() { Pst_Tree_Append(PST_TREE_PLACE_FEA_2D); }
void Pst_Tree_Add_Strain_2D() { Pst_Tree_Append(PST_TREE_PLACE_STRAIN_2D); }
void Pst_Tree_Add_Displacement() { Pst_Tree_Append(PST_TREE_PLACE_DISPLACEMENT); }
void Pst_Tree_Add_Force_Stress() { Pst_Tree_Append(PST_TREE_PLACE_FORCE_STRESS); }
void Pst_Tree_Add_FEA_2D_Die() { Pst_Tree_Append(PST_TREE_PLACE_FEA_2D_DIE); }
void Pst_Tree_Group_Strain_3D() { Pst_Tree_Append(PST_TREE_PLACE_STRAIN_3D); }
void Pst_Tree_Group_Stress_3D() { Pst_Tree_Append(PST_TREE_PLACE_STRESS_3D); }
void Pst_Tree_Group_Deformation_3D() { Pst_Tree_Append(PST_TREE_PLACE_DEFORMATION_3D); }
void Pst_Tree_Group_Load_3D() { Pst_Tree_Append(PST_TREE_PLACE_LOAD_3D); }
void Pst_Tree_Group_FEA_3D() { Pst_Tree_Append(PST_TREE_PLACE_FEA_3D); }
void Pst_Tree_Group_FEA_Die_3D() { Pst_Tree_Append(PST_TREE_PLACE_FEA_DIE_3D); }

// Undoes the numbering of the append routine: 208 gives group 2, row 8, which is "XX". Any number
// that does not lead to an existing row yields an empty view, which the caller can answer with the
// stored name.
std::string_view Pst_Tree_Row_Label(std::int32_t text, std::int32_t language) {
    const std::int32_t group = text / PST_TREE_TEXT_STRIDE;
    const std::int32_t j = text % PST_TREE_TEXT_STRIDE;
    // Refuses 0, negative numbers and groups past the table before anything is indexed. An entry
    // such as 2201 fails here, as there are 21 groups.
    if (text < 0 || group < 1 || group > static_cast<std::int32_t>(std::size(PST_TREE_GROUPS))) return {};
    const Pst_Tree_Group& g = PST_TREE_GROUPS[group - 1];
    // A remainder of 0, or one beyond the group's rows, names nothing: 206 is valid, 214 is not,
    // because the second group has 13 rows.
    if (j < 1 || j > g.Count) return {};
    return Pst_Tree_Text_Of(g.Rows[j - 1].Text, language);
}

// Compares wording, not codes or places, so heading and language must belong together: an English
// heading tested against another language is normally not found.
bool Pst_Tree_Closed_Heading(std::string_view heading, std::int32_t language) {
    for (const Pst_Tree_Text* texts : PST_TREE_CLOSED_HEADINGS) {
        const std::string_view closed = Pst_Tree_Text_Of(*texts, language);
        // Equal length turns the ends-with test into a comparison of the whole text without regard
        // to case. Without it, a longer heading that merely ends in a closed one would match too.
        if (heading.size() == closed.size() && Ends_With_No_Case(heading, closed)) return true;
    }
    return false;
}
