// The result-variable trees as rows: the golden tables of the 2-D forming and die analysis trees
// (texts, codes, parents and the constant columns) with their headings in every language, and of the
// 3-D forming and die analysis trees in all five languages; the order the tree control takes the
// rows in, the groups the default view opens and the row it starts on, a rebuild into a longer
// tree's arrays, and what choosing a row does to the shown variable.
#include "post/post_tree_rows.h"
#include "post/post_variable_tree.h"

#include "post_update_fixture.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Expected rows for four result-variable trees, and tests that fill PST.Tree and compare it with
// them. Each table is put together from a block two trees share and a part of its own, then cut
// down to one language's texts. Fill builds the tree from PST.Kind and the current Language_Index,
// so both must be set first; the tree, the language and the shown variable are globals that carry
// over from step to step. Rows count from 1 in PST.Tree and in the order, row-of-code and
// shown-row results, where 0 means none; the label, code, default-open and selection functions
// take row - 1.
struct Tree_Golden_Row {
    const char* Text;
    // Parent is the number of the heading row a row hangs under, counted from 1, and 0 at the top
    // level. Code 0 marks a top-level heading and code 2 an inner one; another code names a single
    // variable within its tree. In the shared stress block {2, 16} is an inner heading under row
    // 16, and {68, 17} is a variable under that inner heading.
    std::int32_t Code, Parent;
};

// A row with its texts in English, simplified Chinese, traditional Chinese, Japanese and Korean.
struct Tree3D_Golden_Row {
    std::int32_t Code, Parent;
    // The column order must stay that of TREE3D_LANGUAGES, because the tests use one index for
    // both: column 3 is the Japanese text and entry 3 the Japanese language.
    const char* Text[5];
};

// Rows 16 to 30 of both 2-D trees: the stress group they share.
const std::vector<Tree3D_Golden_Row> TREE_GOLDEN_STRESS = {
    {0, 0, {"Stress / Pressure", "应力 / 压力", "應力 / 壓力", "応力 / 圧力", "응력 / 압력"}}, // 16
    {2, 16, {"Principal stress", "主应力", "主應力", "主応力", "주응력"}},
    {68, 17, {"max direction", "最大方向", "最大方向", "最大方向", "최대"}},
    {69, 17, {"Inter direction", "第二方向", "第二方向", "中間方向", "중간"}},
    {70, 17, {"min direction", "最小方向", "最小方向", "最小方向", "최소"}},
    {71, 17, {"Mean stress", "平均应力", "平均應力", "平均応力", "평균응력"}},
    {72, 17, {"Shear stress: max", "最大剪切应力", "最大剪切應力", "最大せん断応力", "최대 전단응력"}},
    {73,
     17,
     {"von Mises stress", "von Mises应力", "von Mises應力", "ミーゼス相当応力(von Mises)",
      "등가응력(von Mises)"}},
    {2, 16, {"Stress", "应力分量", "應力分量", "応力コンポーネント", "응력"}},
    {62, 24, {"XX", "XX", "XX", "XX", "XX"}},
    {63, 24, {"YY", "YY", "YY", "YY", "YY"}},
    {64, 24, {"ZZ", "ZZ", "ZZ", "ZZ", "ZZ"}},
    {65, 24, {"XY", "XY", "XY", "XY", "XY"}},
    {61, 16, {"Effective stress", "等效应力", "等效應力", "相当応力", "유효응력"}},
    {60, 16, {"Hydrostatic pressure", "静水压力", "靜水壓力", "静水圧", "정수압"}},
};

// The 2-D forming tree, 71 rows.
const std::vector<Tree3D_Golden_Row> TREE_GOLDEN_FORMING_HEAD = {
    {0,
     0,
     {"Clear state variables", "清除状态变量", "清除狀態變量", "現在のステップ内容をクリア",
      "등고선 지우기"}}, // 1
    {5, 1, {"None", "无", "無", "なし", "없음"}},
    {0,
     0,
     {"Strain / Strain rate", "应变 / 应变速率", "應變 / 應變速率", "ひずみ / ひずみ速度",
      "변형률 / 변형률속도"}}, // 3
    {2, 3, {"Principal strain rate", "主应变速率", "主應變速率", "主ひずみ速度", "주변형률속도"}},
    {48, 4, {"max direction", "最大方向", "最大方向", "最大方向", "최대"}},
    {49, 4, {"Inter direction", "第二方向", "第二方向", "中間方向", "중간"}},
    {50, 4, {"min direction", "最小方向", "最小方向", "最小方向", "최소"}},
    {51, 4, {"Mean strain rate", "平均应变速率", "平均應變速率", "平均ひずみ速度", "평균변형률속도"}},
    {2, 3, {"Strain rate", "应变速率分量", "應變速率分量", "ひずみ速度コンポーネント", "변형률속도"}},
    {42, 9, {"XX", "XX", "XX", "XX", "XX"}},
    {43, 9, {"YY", "YY", "YY", "YY", "YY"}},
    {44, 9, {"ZZ", "ZZ", "ZZ", "ZZ", "ZZ"}},
    {45, 9, {"XY", "XY", "XY", "XY", "XY"}},
    {41,
     3,
     {"Effective strain rate", "等效应变速率", "等效應變速率", "相当塑性ひずみ速度", "유효변형률속도"}},
    {40, 3, {"Effective strain", "等效应变", "等效應變", "相当塑性ひずみ", "유효변형률"}},
};

// Starts at row 31, after 15 head rows and 15 stress rows, and its 41 entries end at row 71.
// Parents are row numbers of the joined table, not of this part, so a row inserted earlier means
// renumbering the parents here and the row numbers written out in the tests.
const std::vector<Tree3D_Golden_Row> TREE_GOLDEN_FORMING_TAIL = {
    {0, 0, {"Porous", "Porous", "Porous", "Porous", "다공질"}}, // 31
    {75, 31, {"Relative density", "Relative density", "Relative density", "Relative density", "상대밀도"}},
    {76,
     31,
     {"Volumetric strain rate", "Volumetric strain rate", "Volumetric strain rate", "Volumetric strain rate",
      "체적변형률속도"}},
    {77,
     31,
     {"Volumetric strain", "Volumetric strain", "Volumetric strain", "Volumetric strain", "체적 변형률"}},
    {78,
     31,
     {"Crack possibility", "Crack possibility", "Crack possibility", "Crack possibility", "크랙발생 가능성"}},
    {0, 0, {"Temperature", "温度", "溫度", "温度", "온도"}}, // 36
    {80, 36, {"Workpiece", "工件", "工件", "素材", "소재"}},
    {81, 36, {"Die", "模具", "模具", "金型", "금형"}},
    {82, 36, {"Workpiece / Die", "工件 / 模具", "工件 / 模具", "素材 / 金型", "소재 / 금형"}},
    {0, 0, {"Microstructure", "微观结构", "微觀結構", "微細構造", "미세구조"}}, // 40
    {101, 40, {"Damage", "损伤", "損傷", "損傷", "손상"}},
    {102, 40, {"Microstructure", "微观结构", "微觀結構", "微細構造", "미세구조"}},
    {103, 40, {"Hardness", "硬度", "硬度", "硬さ", "경도"}},
    {0, 0, {"Deformation", "变形", "變形", "変形", "변형"}}, // 44
    {10, 44, {"Flow line", "金属流线", "金屬流線", "鍛流線", "금속유동선"}},
    {12, 44, {"Nodal velocity", "节点速度", "節點速度", "節点速度", "절점속도"}},
    {14,
     44,
     {"Elastic/plastic region", "弹性 / 塑性变形区", "彈性 / 塑性變形區", "弾性 / 塑性領域",
      "탄성 / 소성 영역"}},
    {19, 44, {"Customize...", "自定义...", "自定義...", "ユーザ定義...", "사용자 정의..."}},
    {0, 0, {"Die / Boundary", "模具 / 边界", "模具 / 邊界", "金型 / 境界", "금형 / 경계"}}, // 49
    {90, 49, {"Under fill", "充填不足", "充填不足", "欠肉", "미충만"}},
    {91, 49, {"Die contact", "模具接触", "模具接觸", "金型接触", "금형 접촉"}},
    {93, 49, {"Die wear", "模具磨损", "模具磨損", "金型摩耗", "금형 마모"}},
    {2, 49, {"Force / Stress", "力 / 应力", "力 / 應力", "力 / 応力", "힘 / 응력"}},
    {94, 53, {"Nodal force", "节点力", "節點力", "節点力", "절점력"}},
    {95, 53, {"Interfacial stress", "接触面应力", "接觸面應力", "接触面圧", "면압"}},
    {0,
     0,
     {"Load vs. stroke", "行程-载荷曲线", "行程-載荷曲線", "荷重 vs. ストローク", "하중 vs. 스트로크"}}, // 56
    {115, 56, {"XX", "XX", "XX", "XX", "XX"}},
    {116, 56, {"YY", "YY", "YY", "YY", "YY"}},
    {0,
     0,
     {"Torque / Power / Energy", "扭矩 / 功率 / 能量", "扭矩 / 功率 / 能量", "トルク / パワー / エネルギー",
      "토크 / 파워 / 에너지"}}, // 59
    {118, 59, {"Torque", "扭矩", "扭矩", "トルク", "토크"}},
    {119, 59, {"Power", "功率", "功率", "パワー", "파워"}},
    {120, 59, {"Energy", "能量", "能量", "エネルギー", "에너지"}},
    {0, 0, {"FEA Information", "有限元分析信息", "FEA 情報", "FEA 情報", "FEA 정보"}}, // 63
    {2, 63, {"BCs", "边界条件", "邊界條件", "境界条件", "경계조건"}},
    {106, 64, {"Die", "模具", "模具", "金型", "금형"}},
    {107, 64, {"Die Velocity", "模具速度", "模具速度", "金型速度", "금형속도"}},
    {109, 64, {"Fixed DOF 1", "自由度 1", "自由度 1", "自由度 1", "자유도 1"}},
    {110, 64, {"Fixed DOF 2", "自由度 2", "自由度 2", "自由度 2", "자유도 2"}},
    {121, 63, {"Volume change", "体积变化", "體積變化", "体積変化", "부피변화"}},
    {122, 63, {"Node / Element", "节点 / 单元", "節點 / 單元", "節点 / 要素", "절점 / 요소"}},
    {123, 63, {"Time step", "时间步长", "時間步長", "時間増分", "시간증분"}},
};

// The 2-D die analysis tree, 41 rows.
const std::vector<Tree3D_Golden_Row> TREE_GOLDEN_DIE_HEAD = {
    {0,
     0,
     {"Clear state variables", "清除状态变量", "清除狀態變量", "現在のステップ内容をクリア",
      "등고선 지우기"}}, // 1
    {5, 1, {"None", "无", "無", "なし", "없음"}},
    {0, 0, {"Strain", "应变", "應變", "ひずみ", "변형률"}}, // 3
    {2, 3, {"Principal strain", "主应变", "主應變", "主ひずみ", "주변형률"}},
    {28, 4, {"max direction", "最大方向", "最大方向", "最大方向", "최대"}},
    {29, 4, {"Inter direction", "第二方向", "第二方向", "中間方向", "중간"}},
    {30, 4, {"min direction", "最小方向", "最小方向", "最小方向", "최소"}},
    {31, 4, {"Mean strain", "平均应变", "平均應變", "平均ひずみ", "평균변형률"}},
    {33,
     4,
     {"von Mises strain", "von Mises应变", "von Mises應變", "ミーゼス相当ひずみ(von Mises)",
      "등가변형률(von Mises)"}},
    {2, 3, {"Strain", "应变分量", "應變分量", "成分別ひずみ", "변형률"}},
    {22, 10, {"XX", "XX", "XX", "XX", "XX"}},
    {23, 10, {"YY", "YY", "YY", "YY", "YY"}},
    {24, 10, {"ZZ", "ZZ", "ZZ", "ZZ", "ZZ"}},
    {25, 10, {"XY", "XY", "XY", "XY", "XY"}},
    {21, 3, {"Effective strain", "等效应变", "等效應變", "相当塑性ひずみ", "유효변형률"}},
};

// Also starts at row 31, and its 11 entries end at row 41. "Force / Stress" is a top-level group
// here (code 0, row 33), while the forming tree holds it as an inner heading (code 2) under row
// 49. The die velocity, volume change and time step rows of the forming tree are absent.
const std::vector<Tree3D_Golden_Row> TREE_GOLDEN_DIE_TAIL = {
    {0, 0, {"Deformation", "变形", "變形", "変形", "변형"}}, // 31
    {12, 31, {"Nodal displacement", "変位场", "變位場", "節点変位", "절점변위"}},
    {0, 0, {"Force / Stress", "力 / 应力", "力 / 應力", "力 / 応力", "힘 / 응력"}}, // 33
    {94, 33, {"Nodal force", "节点力", "節點力", "節点力", "절점력"}},
    {95, 33, {"Interfacial stress", "接触面应力", "接觸面應力", "接触面圧", "면압"}},
    {0, 0, {"FEA Information", "有限元分析信息", "FEA 情報", "FEA 情報", "FEA 정보"}}, // 36
    {2, 36, {"BCs", "边界条件", "邊界條件", "境界条件", "경계조건"}},
    {106, 37, {"Die", "模具", "模具", "金型", "금형"}},
    {109, 37, {"Fixed DOF 1", "自由度 1", "自由度 1", "自由度 1", "자유도 1"}},
    {110, 37, {"Fixed DOF 2", "自由度 2", "自由度 2", "自由度 2", "자유도 2"}},
    {122, 36, {"Node / Element", "节点 / 单元", "節點 / 單元", "節点 / 要素", "절점 / 요소"}},
};

// Puts the shared stress rows between a tree's own two parts. The order matters because a row's
// position is its number, and parents refer to that number.
std::vector<Tree3D_Golden_Row> Tree_Golden_Join(const std::vector<Tree3D_Golden_Row>& head,
                                                const std::vector<Tree3D_Golden_Row>& tail) {
    std::vector<Tree3D_Golden_Row> rows = head;
    // These rows go in unchanged with parents 16, 17 and 24, which are right only if the head has
    // exactly 15 rows. A head of 16 rows would leave the stress heading at row 17 while its
    // children still pointed to row 16.
    rows.insert(rows.end(), TREE_GOLDEN_STRESS.begin(), TREE_GOLDEN_STRESS.end());
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}
// `rows` in the language of column `column`.
std::vector<Tree_Golden_Row> Tree_Golden_Column(const std::vector<Tree3D_Golden_Row>& rows, int column) {
    std::vector<Tree_Golden_Row> shown;
    // Only the text pointers are copied. They point to string literals, which live as long as the
    // program, so the result stays valid after a temporary `rows` is gone.
    for (const Tree3D_Golden_Row& r : rows) shown.push_back({r.Text[column], r.Code, r.Parent});
    return shown;
}
// Built before the tests run, from the vectors above. Objects of one source file are initialised
// in the order of their definitions, so this must stay below TREE_GOLDEN_STRESS and both parts;
// placed above them it would copy vectors not yet constructed.
const std::vector<Tree3D_Golden_Row> TREE_GOLDEN_FORMING_TEXTS =
    Tree_Golden_Join(TREE_GOLDEN_FORMING_HEAD, TREE_GOLDEN_FORMING_TAIL);
// 15 + 15 + 11 = 41 rows.
const std::vector<Tree3D_Golden_Row> TREE_GOLDEN_DIE_TEXTS =
    Tree_Golden_Join(TREE_GOLDEN_DIE_HEAD, TREE_GOLDEN_DIE_TAIL);
// Column 0 is English. The tests that do not vary the language compare with these two tables, and
// the heading test takes its expected codes, parents and relabelled texts from the forming one.
const std::vector<Tree_Golden_Row> TREE_GOLDEN_FORMING = Tree_Golden_Column(TREE_GOLDEN_FORMING_TEXTS, 0);
const std::vector<Tree_Golden_Row> TREE_GOLDEN_DIE = Tree_Golden_Column(TREE_GOLDEN_DIE_TEXTS, 0);

// The 3-D trees. Rows 1 to 34 (clearing, strain and strain rate, stress and pressure) are those of
// both.

const std::vector<Tree3D_Golden_Row> TREE3D_GOLDEN_HEAD = {
    {0,
     0,
     {"Clear state variables", "清除状态变量", "清除狀態變量", "現在のステップ内容をクリア",
      "등고선 지우기"}},                          // 1
    {5, 1, {"None", "无", "無", "なし", "없음"}}, // 2
    {0,
     0,
     {"Strain / Strain rate", "应变 / 应变速率", "應變 / 應變速率", "ひずみ / ひずみ速度",
      "변형률 / 변형률속도"}},                                                                         // 3
    {2, 3, {"Principal strain rate", "主应变速率", "主應變速率", "主ひずみ速度", "주변형률속도"}},     // 4
    {48, 4, {"max direction", "最大方向", "最大方向", "最大方向", "최대"}},                            // 5
    {49, 4, {"Inter direction", "第二方向", "第二方向", "中間方向", "중간"}},                          // 6
    {50, 4, {"min direction", "最小方向", "最小方向", "最小方向", "최소"}},                            // 7
    {51, 4, {"Mean strain rate", "平均应变速率", "平均應變速率", "平均ひずみ速度", "평균변형률속도"}}, // 8
    {2, 3, {"Strain rate", "应变速率分量", "應變速率分量", "ひずみ速度コンポーネント", "변형률속도"}}, // 9
    {42, 9, {"XX", "XX", "XX", "XX", "XX"}},                                                           // 10
    {43, 9, {"YY", "YY", "YY", "YY", "YY"}},                                                           // 11
    {44, 9, {"ZZ", "ZZ", "ZZ", "ZZ", "ZZ"}},                                                           // 12
    {45, 9, {"XY", "XY", "XY", "XY", "XY"}},                                                           // 13
    {46, 9, {"YZ", "YZ", "YZ", "YZ", "YZ"}},                                                           // 14
    {47, 9, {"ZX", "ZX", "ZX", "ZX", "ZX"}},                                                           // 15
    {41,
     3,
     {"Effective strain rate", "等效应变速率", "等效應變速率", "相当塑性ひずみ速度", "유효변형률속도"}}, // 16
    {40, 3, {"Effective strain", "等效应变", "等效應變", "相当塑性ひずみ", "유효변형률"}},               // 17
    {0, 0, {"Stress / Pressure", "应力 / 压力", "應力 / 壓力", "応力 / 圧力", "응력 / 압력"}},           // 18
    {2, 18, {"Principal stress", "主应力", "主應力", "主応力", "주응력"}},                               // 19
    {68, 19, {"max direction", "最大方向", "最大方向", "最大方向", "최대"}},                             // 20
    {69, 19, {"Inter direction", "第二方向", "第二方向", "中間方向", "중간"}},                           // 21
    {70, 19, {"min direction", "最小方向", "最小方向", "最小方向", "최소"}},                             // 22
    {71, 19, {"Mean stress", "平均应力", "平均應力", "平均応力", "평균응력"}},                           // 23
    {72, 19, {"Shear stress: max", "最大剪切应力", "最大剪切應力", "最大せん断応力", "최대 전단응력"}},  // 24
    {73,
     19,
     {"von Mises stress", "von Mises应力", "von Mises應力", "ミーゼス相当応力(von Mises)",
      "등가응력(von Mises)"}},                                                      // 25
    {2, 18, {"Stress", "应力分量", "應力分量", "応力コンポーネント", "응력"}},      // 26
    {62, 26, {"XX", "XX", "XX", "XX", "XX"}},                                       // 27
    {63, 26, {"YY", "YY", "YY", "YY", "YY"}},                                       // 28
    {64, 26, {"ZZ", "ZZ", "ZZ", "ZZ", "ZZ"}},                                       // 29
    {65, 26, {"XY", "XY", "XY", "XY", "XY"}},                                       // 30
    {66, 26, {"YZ", "YZ", "YZ", "YZ", "YZ"}},                                       // 31
    {67, 26, {"ZX", "ZX", "ZX", "ZX", "ZX"}},                                       // 32
    {61, 18, {"Effective stress", "等效应力", "等效應力", "相当応力", "유효응력"}}, // 33
    {60, 18, {"Hydrostatic pressure", "静水压力", "靜水壓力", "静水圧", "정수압"}}, // 34
};
// Starts at row 35, after the 34 shared rows, and its 45 entries end at row 79. It has four rows
// more than the 2-D tail: "Folding" (13), the ZZ load (117), "Symmetry Plane" (108) and "Fixed DOF
// 3" (111). Each of them shifts the parents of the groups below it.
const std::vector<Tree3D_Golden_Row> TREE3D_GOLDEN_FORMING_TAIL = {
    {0, 0, {"Porous", "Porous", "Porous", "Porous", "다공질"}}, // 35
    {75,
     35,
     {"Relative density", "Relative density", "Relative density", "Relative density", "상대밀도"}}, // 36
    {76,
     35,
     {"Volumetric strain rate", "Volumetric strain rate", "Volumetric strain rate", "Volumetric strain rate",
      "체적변형률속도"}}, // 37
    {77,
     35,
     {"Volumetric strain", "Volumetric strain", "Volumetric strain", "Volumetric strain",
      "체적 변형률"}}, // 38
    {78,
     35,
     {"Crack possibility", "Crack possibility", "Crack possibility", "Crack possibility",
      "크랙발생 가능성"}},                                                                     // 39
    {0, 0, {"Temperature", "温度", "溫度", "温度", "온도"}},                                   // 40
    {80, 40, {"Workpiece", "工件", "工件", "素材", "소재"}},                                   // 41
    {81, 40, {"Die", "模具", "模具", "金型", "금형"}},                                         // 42
    {82, 40, {"Workpiece / Die", "工件 / 模具", "工件 / 模具", "素材 / 金型", "소재 / 금형"}}, // 43
    {0, 0, {"Microstructure", "微观结构", "微觀結構", "微細構造", "미세구조"}},                // 44
    {101, 44, {"Damage", "损伤", "損傷", "損傷", "손상"}},                                     // 45
    {102, 44, {"Microstructure", "微观结构", "微觀結構", "微細構造", "미세구조"}},             // 46
    {103, 44, {"Hardness", "硬度", "硬度", "硬さ", "경도"}},                                   // 47
    {0, 0, {"Deformation", "变形", "變形", "変形", "변형"}},                                   // 48
    {10, 48, {"Flow line", "金属流线", "金屬流線", "鍛流線", "금속유동선"}},                   // 49
    {12, 48, {"Nodal velocity", "节点速度", "節點速度", "節点速度", "절점속도"}},              // 50
    {13, 48, {"Folding", "折叠", "折疊", "フォールディング", "접힘"}},                         // 51
    {14,
     48,
     {"Elastic/plastic region", "弹性 / 塑性变形区", "彈性 / 塑性變形區", "弾性 / 塑性領域",
      "탄성 / 소성 영역"}},                                                                  // 52
    {19, 48, {"Customize...", "自定义...", "自定義...", "ユーザ定義...", "사용자 정의..."}}, // 53
    {0, 0, {"Die / Boundary", "模具 / 边界", "模具 / 邊界", "金型 / 境界", "금형 / 경계"}},  // 54
    {90, 54, {"Under fill", "充填不足", "充填不足", "欠肉", "미충만"}},                      // 55
    {91, 54, {"Die contact", "模具接触", "模具接觸", "金型接触", "금형 접촉"}},              // 56
    {93, 54, {"Die wear", "模具磨损", "模具磨損", "金型摩耗", "금형 마모"}},                 // 57
    {2, 54, {"Force / Stress", "力 / 应力", "力 / 應力", "力 / 応力", "힘 / 응력"}},         // 58
    {94, 58, {"Nodal force", "节点力", "節點力", "節点力", "절점력"}},                       // 59
    {95, 58, {"Interfacial stress", "接触面应力", "接觸面應力", "接触面圧", "면압"}},        // 60
    {0,
     0,
     {"Load vs. stroke", "行程-载荷曲线", "行程-載荷曲線", "荷重 vs. ストローク", "하중 vs. 스트로크"}}, // 61
    {115, 61, {"XX", "XX", "XX", "XX", "XX"}},                                                           // 62
    {116, 61, {"YY", "YY", "YY", "YY", "YY"}},                                                           // 63
    {117, 61, {"ZZ", "ZZ", "ZZ", "ZZ", "ZZ"}},                                                           // 64
    {0,
     0,
     {"Torque / Power / Energy", "扭矩 / 功率 / 能量", "扭矩 / 功率 / 能量", "トルク / パワー / エネルギー",
      "토크 / 파워 / 에너지"}},                                                                // 65
    {118, 65, {"Torque", "扭矩", "扭矩", "トルク", "토크"}},                                   // 66
    {119, 65, {"Power", "功率", "功率", "パワー", "파워"}},                                    // 67
    {120, 65, {"Energy", "能量", "能量", "エネルギー", "에너지"}},                             // 68
    {0, 0, {"FEA Information", "有限元分析信息", "FEA 情報", "FEA 情報", "FEA 정보"}},         // 69
    {2, 69, {"BCs", "边界条件", "邊界條件", "境界条件", "경계조건"}},                          // 70
    {106, 70, {"Die", "模具", "模具", "金型", "금형"}},                                        // 71
    {107, 70, {"Die Velocity", "模具速度", "模具速度", "金型速度", "금형속도"}},               // 72
    {108, 70, {"Symmetry Plane", "对称面", "對稱面", "対称面", "대칭면"}},                     // 73
    {109, 70, {"Fixed DOF 1", "自由度 1", "自由度 1", "自由度 1", "자유도 1"}},                // 74
    {110, 70, {"Fixed DOF 2", "自由度 2", "自由度 2", "自由度 2", "자유도 2"}},                // 75
    {111, 70, {"Fixed DOF 3", "自由度 3", "自由度 3", "自由度 3", "자유도 3"}},                // 76
    {121, 69, {"Volume change", "体积变化", "體積變化", "体積変化", "부피변화"}},              // 77
    {122, 69, {"Node / Element", "节点 / 单元", "節點 / 單元", "節点 / 要素", "절점 / 요소"}}, // 78
    {123, 69, {"Time step", "时间步长", "時間步長", "時間増分", "시간증분"}},                  // 79
};
// Starts at row 35, and its 13 entries end at row 47. Since the head is shared with the forming
// tree, this die tree lists strain rates and the effective strain of code 40, while the 2-D die
// tree has strains with codes 21 to 33 and no code 40. The row lookups further down depend on that
// difference.
const std::vector<Tree3D_Golden_Row> TREE3D_GOLDEN_DIE_TAIL = {
    {0, 0, {"Deformation", "变形", "變形", "変形", "변형"}},                                   // 35
    {12, 35, {"Nodal displacement", "変位场", "變位場", "節点変位", "절점변위"}},              // 36
    {0, 0, {"Force / Stress", "力 / 应力", "力 / 應力", "力 / 応力", "힘 / 응력"}},            // 37
    {94, 37, {"Nodal force", "节点力", "節點力", "節点力", "절점력"}},                         // 38
    {95, 37, {"Interfacial stress", "接触面应力", "接觸面應力", "接触面圧", "면압"}},          // 39
    {0, 0, {"FEA Information", "有限元分析信息", "FEA 情報", "FEA 情報", "FEA 정보"}},         // 40
    {2, 40, {"BCs", "边界条件", "邊界條件", "境界条件", "경계조건"}},                          // 41
    {106, 41, {"Die", "模具", "模具", "金型", "금형"}},                                        // 42
    {108, 41, {"Symmetry Plane", "对称面", "對稱面", "対称面", "대칭면"}},                     // 43
    {109, 41, {"Fixed DOF 1", "自由度 1", "自由度 1", "自由度 1", "자유도 1"}},                // 44
    {110, 41, {"Fixed DOF 2", "自由度 2", "自由度 2", "自由度 2", "자유도 2"}},                // 45
    {111, 41, {"Fixed DOF 3", "自由度 3", "自由度 3", "自由度 3", "자유도 3"}},                // 46
    {122, 40, {"Node / Element", "节点 / 单元", "節點 / 單元", "節点 / 要素", "절점 / 요소"}}, // 47
};

// Entry i is the language of Text[i], so a change of order here needs the same change in every
// table row.
const std::int32_t TREE3D_LANGUAGES[5] = {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                          LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN};

// A 3-D tree's rows (the shared head, then `tail`) in the language of column `column`.
std::vector<Tree_Golden_Row> Tree3D_Golden_In(const std::vector<Tree3D_Golden_Row>& tail, int column) {
    std::vector<Tree_Golden_Row> rows;
    // The list holds pointers because a braced list of vectors would copy both tables. The shared
    // head comes first, which puts the first row of `tail` at 35, the number its parents expect.
    for (const std::vector<Tree3D_Golden_Row>* part : {&TREE3D_GOLDEN_HEAD, &tail})
        for (const Tree3D_Golden_Row& r : *part) rows.push_back({r.Text[column], r.Code, r.Parent});
    return rows;
}

// Helpers for the tree tests. They are static and work on the global PST, so a check always
// concerns the tree filled last.
class Post_Tree_Rows : public Post_Update_Fixture {
protected:
    // Rebuilds PST.Tree for `kind`. The row texts are written in the language current at this
    // moment, so a test sets Language_Index before the call; changing it afterwards leaves the
    // stored names as they are.
    static void Fill(std::int32_t kind) {
        PST.Kind = kind;
        Pst_Fill_Variable_Tree();
    }
    // Checks rows 1 to nItem against a golden table, the constant columns and the name fields.
    static void Expect_Rows(const std::vector<Tree_Golden_Row>& golden) {
        const PST_Tree_Items& t = PST.Tree;
        // A wrong count ends this helper before the loop can index past the end of the golden
        // table. ASSERT_EQ returns only from the function it stands in, so the calling test
        // carries on with its next step.
        ASSERT_EQ(t.nItem, static_cast<std::int32_t>(golden.size()));
        for (std::int32_t row = 1; row <= t.nItem; ++row) {
            // Adds the row number to each failure message, since the checks below are the same for
            // all rows.
            SCOPED_TRACE(row);
            // Rows count from 1 and the vector from 0: row 16 is golden[15].
            const Tree_Golden_Row& g = golden[static_cast<std::size_t>(row - 1)];
            EXPECT_EQ(t.Name(row).View(), g.Text);
            EXPECT_EQ(t.Code(row), g.Code);
            EXPECT_EQ(t.Parent(row), g.Parent);
            // The ID counts from 0, like the index the label and code functions take: row 1 has ID
            // 0 and row 71 has ID 70.
            EXPECT_EQ(t.ID(row), row - 1);
            // Aux2 and Aux3 hold the same values in every row of every tree, so they are checked
            // against literals and have no column in the golden tables.
            EXPECT_EQ(t.Aux2(row), 1);
            EXPECT_EQ(t.Aux3(row), 0);
            // The text, one zero byte, blanks to the end of the field.
            const std::size_t n = std::strlen(g.Text);
            // n counts bytes, not characters, which matters for the Asian texts. For "XX" n is 2:
            // the zero byte is C[2] and the blanks start at C[3].
            EXPECT_EQ(t.Name(row).C[n], '\0');
            // The string is built with an explicit length, so the comparison covers the field to
            // its last byte and does not stop at a zero byte. A golden text must be shorter than
            // PST_TREE_NAME_LENGTH, or the unsigned subtraction would wrap to a huge length.
            EXPECT_EQ(std::string(t.Name(row).C + n + 1, PST_TREE_NAME_LENGTH - n - 1),
                      std::string(PST_TREE_NAME_LENGTH - n - 1, ' '));
        }
    }
    // The structure every tree keeps: groups consecutive, each opened by its heading; a parent is an
    // earlier heading (code 0 or 2) of the same group; a code other than 0 and 2 names one row.
    static void Expect_Well_Formed() {
        const PST_Tree_Items& t = PST.Tree;
        // The top-level heading of the group being walked; 0 until the first one is met.
        std::int32_t heading = 0;
        std::map<std::int32_t, int> seen;
        for (std::int32_t row = 1; row <= t.nItem; ++row) {
            SCOPED_TRACE(row);
            // A top-level row opens a new group and must have code 0. The checks below need a
            // parent row to look at, so they are skipped for it.
            if (t.Parent(row) == 0) {
                EXPECT_EQ(t.Code(row), 0);
                heading = row;
                continue;
            }
            // Code 0 is kept for the top level, so a heading inside a group has to use code 2.
            EXPECT_NE(t.Code(row), 0);
            // With the next check this keeps the parent inside the current group and above its
            // child. Row 54 of the 2-D forming tree has parent 53 in the group opened by row 49:
            // 49 <= 53 < 54. A parent of 44 would point into the group before and fail.
            EXPECT_GE(t.Parent(row), heading);
            EXPECT_LT(t.Parent(row), row);
            const std::int32_t parent_code = t.Code(t.Parent(row));
            // A variable cannot have children: row 55 of that tree may hang under row 53 (code 2),
            // but not under row 52 (code 93).
            EXPECT_TRUE(parent_code == 0 || parent_code == 2) << parent_code;
            // Code 2 is left out because inner headings share it; the 2-D forming tree uses it in
            // rows 4, 9, 17, 24, 53 and 64. For other codes the counter starts at 0, so the first
            // row gives 1 and a second row with the same code gives 2 and fails. Looking up a row
            // by its code relies on this.
            if (t.Code(row) != 2) {
                EXPECT_EQ(++seen[t.Code(row)], 1) << "code " << t.Code(row);
            }
        }
    }
};

// Goes through the five languages, filling both 2-D trees anew in each. Every fill replaces the
// rows of the one before, so the checks follow directly after their own fill.
TEST_F(Post_Tree_Rows, TheTwoDimensionalTreesAreTheirGoldenTablesInEveryLanguage) {
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(TREE3D_LANGUAGES[column]);
        // Must come before Fill, which writes the names in the current language.
        Language_Index = TREE3D_LANGUAGES[column];
        // Model_Word packs two halves into one word, and the low half selects the tree: 2 is the
        // 2-D forming tree here and -2 below is the 2-D die analysis tree.
        Fill(Model_Word(2, 1));
        Expect_Rows(Tree_Golden_Column(TREE_GOLDEN_FORMING_TEXTS, column));
        Expect_Well_Formed();
        Fill(Model_Word(-2, 0));
        Expect_Rows(Tree_Golden_Column(TREE_GOLDEN_DIE_TEXTS, column));
        Expect_Well_Formed();
    }
    // The fill that follows is compared with the English table, while the loop ends in Korean.
    Language_Index = LANGUAGE_ENGLISH;

    // The symmetry kind in the high half does not change the tree.
    Fill(Model_Word(2, 2));
    // High halves 1 and 2 give the same 71 rows, so the choice of tree must look at the low half
    // alone and not compare the whole word.
    Expect_Rows(TREE_GOLDEN_FORMING);
}

// The same comparison for the 3-D trees, with two additions: several kinds lead to the forming
// tree, and labels are read in another language than the one the tree was filled in.
TEST_F(Post_Tree_Rows, TheThreeDimensionalTreesAreTheirGoldenTablesInEveryLanguage) {
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(TREE3D_LANGUAGES[column]);
        Language_Index = TREE3D_LANGUAGES[column];
        // 3-D forming, and any kind the other trees do not claim.
        for (std::int32_t kind : {3, Model_Word(3, 2), 0, 7}) {
            // The four kinds share one expected table, so the trace is what tells which of them
            // failed.
            SCOPED_TRACE(kind);
            Fill(kind);
            Expect_Rows(Tree3D_Golden_In(TREE3D_GOLDEN_FORMING_TAIL, column));
        }
        // One call is enough for the four kinds, since their rows have all been compared with the
        // same table; it looks at the tree of the last one.
        Expect_Well_Formed();
        Fill(Model_Word(-3, 0));
        // -3 in the low half selects the 47-row die analysis tree. It is filled right after a
        // 79-row tree, so this also checks that the count comes down.
        Expect_Rows(Tree3D_Golden_In(TREE3D_GOLDEN_DIE_TAIL, column));
        Expect_Well_Formed();
        // Filled in this language, relabelled in English.
        Language_Index = LANGUAGE_ENGLISH;
        // The stored names are still in the language of this round; only Language_Index has
        // changed. The labels must therefore follow the current language and not return the stored
        // names.
        const std::vector<Tree_Golden_Row> english = Tree3D_Golden_In(TREE3D_GOLDEN_DIE_TAIL, 0);
        for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
            EXPECT_EQ(Pst_Variable_Tree_Label(row - 1), english[static_cast<std::size_t>(row - 1)].Text)
                << row;
    }
}

// Follows the arrays of PST.Tree through fills of different lengths. They grow when a tree does
// not fit and do not shrink, so rows past nItem can hold an earlier tree, and nItem alone says
// which rows count.
TEST_F(Post_Tree_Rows, ARebuildWritesTheShorterTreeAndLeavesTheRowsBeyondIt) {
    Fill(Model_Word(2, 1));
    ASSERT_EQ(PST.Tree.nItem, 71);
    // Count is the length of the arrays, not the number of rows in use; that is nItem.
    const std::int32_t capacity = PST.Tree.Code.Count();
    // The address of the first name's bytes is kept to tell storage that was reused from new
    // storage of the same length.
    const char* names = PST.Tree.Name(1).C;
    Fill(Model_Word(-2, 0));
    // The 41 rows in use must be the die tree's own, with nothing left from the 71 forming rows
    // they overwrite.
    Expect_Rows(TREE_GOLDEN_DIE);
    // Nothing allocated: the arrays and the forming tree's rows 42 to 71 stay.
    EXPECT_EQ(PST.Tree.Code.Count(), capacity);
    // An equal address shows that the names were written into the same array.
    EXPECT_EQ(PST.Tree.Name(1).C, names);
    EXPECT_EQ(PST.Tree.Name(71).View(), "Time step");
    EXPECT_EQ(PST.Tree.Code(71), 123);
    // Readers stop at nItem.
    EXPECT_EQ(Pst_Variable_Tree_Code(41), -1);
    // Index 70 is row 71, whose stored name has just been seen to be "Time step"; the label is
    // empty because the row is not in use.
    EXPECT_EQ(Pst_Variable_Tree_Label(70), "");
    EXPECT_EQ(Pst_Variable_Tree_Order().size(), 41u);
    // And back: the same forming rows again.
    Fill(Model_Word(2, 1));
    // Overwriting the same arrays in the other direction must leave no die rows among the 71.
    Expect_Rows(TREE_GOLDEN_FORMING);

    // The 3-D die analysis tree as the first fill takes arrays of its own size; after the 3-D
    // forming tree it keeps the longer arrays and their last rows.
    PST_Free_Tree_Items(PST.Tree);
    // Clears the count after the arrays are released, so that no row counts as present before the
    // next fill.
    PST.Tree.nItem = 0;
    Fill(Model_Word(-3, 0));
    // With no arrays to reuse, the fill takes exactly the tree's 47 rows.
    EXPECT_EQ(PST.Tree.Code.Count(), 47);
    EXPECT_EQ(PST.Tree.Name.Count(), 47);
    Fill(3);
    // 47 entries are too few for the 79 forming rows, so the arrays grow to that size.
    EXPECT_EQ(PST.Tree.Code.Count(), 79);
    Fill(Model_Word(-3, 0));
    Expect_Rows(Tree3D_Golden_In(TREE3D_GOLDEN_DIE_TAIL, 0));
    // The length goes 47, 79, 79: the shorter tree fits and the arrays are not cut back. Row 79
    // below therefore still has the forming tree's last name.
    EXPECT_EQ(PST.Tree.Code.Count(), 79);
    EXPECT_EQ(PST.Tree.Name(79).View(), "Time step");
    // The order lists only the 47 rows in use, although the arrays have 79.
    EXPECT_EQ(Pst_Variable_Tree_Order().size(), 47u);
}

// Three parts: single forming rows with their codes and relabelling, single die analysis rows, and
// the groups that start open. Row numbers and texts are written out here, so a wrong entry in the
// joined tables does not pass unnoticed in both places.
TEST_F(Post_Tree_Rows, TheHeadingsSpeakEveryLanguageAndTheDefaultViewOpensTheSameGroups) {
    struct Case {
        std::int32_t Language;
        // Counts from 1, like PST.Tree; one is subtracted wherever a golden vector or the label
        // function is used.
        std::int32_t Row;
        const char* Text;
    } forming[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, 1, "清除状态变量"},
        {LANGUAGE_CHINESE_TRADITIONAL, 1, "清除狀態變量"},
        {LANGUAGE_JAPANESE, 1, "現在のステップ内容をクリア"},
        {LANGUAGE_KOREAN, 1, "등고선 지우기"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 2, "无"},
        {LANGUAGE_KOREAN, 2, "없음"},
        {LANGUAGE_JAPANESE, 3, "ひずみ / ひずみ速度"},
        {LANGUAGE_KOREAN, 4, "주변형률속도"},
        {LANGUAGE_JAPANESE, 9, "ひずみ速度コンポーネント"},
        {LANGUAGE_CHINESE_TRADITIONAL, 16, "應力 / 壓力"},
        {LANGUAGE_KOREAN, 17, "주응력"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 24, "应力分量"},
        {LANGUAGE_KOREAN, 31, "다공질"},
        {LANGUAGE_JAPANESE, 31, "Porous"},
        {LANGUAGE_JAPANESE, 32, "Relative density"},
        {LANGUAGE_KOREAN, 35, "크랙발생 가능성"},
        {LANGUAGE_CHINESE_TRADITIONAL, 36, "溫度"},
        {LANGUAGE_JAPANESE, 40, "微細構造"},
        {LANGUAGE_KOREAN, 44, "변형"},
        {LANGUAGE_JAPANESE, 48, "ユーザ定義..."},
        {LANGUAGE_KOREAN, 48, "사용자 정의..."},
        {LANGUAGE_CHINESE_SIMPLIFIED, 49, "模具 / 边界"},
        {LANGUAGE_KOREAN, 53, "힘 / 응력"},
        {LANGUAGE_JAPANESE, 56, "荷重 vs. ストローク"},
        {LANGUAGE_KOREAN, 59, "토크 / 파워 / 에너지"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 63, "有限元分析信息"},
        {LANGUAGE_JAPANESE, 63, "FEA 情報"},
        {LANGUAGE_CHINESE_TRADITIONAL, 64, "邊界條件"},
        {LANGUAGE_KOREAN, 15, "유효변형률"},
        {LANGUAGE_JAPANESE, 50, "欠肉"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 51, "模具接触"},
        {LANGUAGE_CHINESE_TRADITIONAL, 52, "模具磨損"},
        // Component names stay as they are in every language.
        {LANGUAGE_CHINESE_SIMPLIFIED, 57, "XX"},
    };
    // Each case refills the tree, since the names are fixed at the time of the fill and the
    // language changes from case to case.
    for (const Case& c : forming) {
        SCOPED_TRACE(std::to_string(c.Language) + " row " + std::to_string(c.Row));
        Language_Index = c.Language;
        Fill(Model_Word(2, 1));
        EXPECT_EQ(PST.Tree.Name(c.Row).View(), c.Text);
        // The codes and parents do not depend on the language.
        EXPECT_EQ(PST.Tree.Code(c.Row), TREE_GOLDEN_FORMING[static_cast<std::size_t>(c.Row - 1)].Code);
        // The parent comes from the English table although the tree was filled in another
        // language, which ties the structure to the kind of tree alone.
        EXPECT_EQ(PST.Tree.Parent(c.Row), TREE_GOLDEN_FORMING[static_cast<std::size_t>(c.Row - 1)].Parent);
        // The row is relabelled from its table entry after a change of language.
        Language_Index = LANGUAGE_ENGLISH;
        // The stored name is still c.Text in the case's language, so the English label has to be
        // looked up in the table of texts. For case 1 the stored name is Chinese and the label
        // "Clear state variables".
        EXPECT_EQ(Pst_Variable_Tree_Label(c.Row - 1),
                  TREE_GOLDEN_FORMING[static_cast<std::size_t>(c.Row - 1)].Text);
    }
    // Rows 3 and 10 have the same Korean text, and the same English one too, while the Chinese and
    // Japanese texts tell the group from its inner heading. A row of this tree therefore cannot be
    // identified by its text.
    const Case die[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, 3, "应变"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 10, "应变分量"},
        {LANGUAGE_JAPANESE, 3, "ひずみ"},
        {LANGUAGE_JAPANESE, 10, "成分別ひずみ"},
        {LANGUAGE_KOREAN, 3, "변형률"},
        {LANGUAGE_KOREAN, 10, "변형률"},
        {LANGUAGE_CHINESE_TRADITIONAL, 4, "主應變"},
        {LANGUAGE_KOREAN, 31, "변형"},
        {LANGUAGE_JAPANESE, 33, "力 / 応力"},
        {LANGUAGE_KOREAN, 36, "FEA 정보"},
        {LANGUAGE_JAPANESE, 37, "境界条件"},
        // The deformation and force groups the 3-D die analysis tree shares bring their texts.
        {LANGUAGE_CHINESE_SIMPLIFIED, 32, "変位场"},
        {LANGUAGE_JAPANESE, 35, "接触面圧"},
    };
    for (const Case& c : die) {
        SCOPED_TRACE(std::to_string(c.Language) + " die row " + std::to_string(c.Row));
        Language_Index = c.Language;
        // A low half of -2 fills the 41-row tree; rows 3, 10 and 31 to 37 mean something else in
        // the forming tree checked above.
        Fill(Model_Word(-2, 0));
        EXPECT_EQ(PST.Tree.Name(c.Row).View(), c.Text);
    }

    // The headings the default view opens, in every language.
    for (std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                  LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
        SCOPED_TRACE(language);
        Language_Index = language;
        // Open lists the rows expected to start open, in rising order. The groups match between
        // 2-D and 3-D but their rows differ: stress is row 16 in 2-D and row 18 in 3-D. Only
        // top-level headings appear; inner headings such as row 4 and groups such as "Temperature"
        // stay closed.
        struct Tree {
            std::int32_t Kind;
            std::vector<std::int32_t> Open;
        } trees[] = {{Model_Word(2, 1), {3, 16, 44, 49, 56}},
                     {Model_Word(-2, 0), {3, 16, 31, 33}},
                     {3, {3, 18, 48, 54, 61}},
                     {Model_Word(-3, 0), {3, 18, 35, 37}}};
        for (const Tree& tree : trees) {
            Fill(tree.Kind);
            std::vector<std::int32_t> open;
            // Asks for every row in use, so a row that opens without being listed fails as surely
            // as a listed one that stays closed.
            for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
                if (Pst_Variable_Tree_Default_Open(row - 1)) open.push_back(row);
            EXPECT_EQ(open, tree.Open);
        }
    }
}

// Compares the order the control receives with the order of the table. Among rows of one parent,
// inner headings (code 2) move to the front, and apart from that the table's order is kept.
TEST_F(Post_Tree_Rows, UnderOneParentTheInnerHeadingsComeBeforeTheVariables) {
    Fill(Model_Word(2, 1));
    // The order is a list of row numbers counting from 1, so its entries go straight into
    // PST.Tree.Parent.
    const std::vector<std::int32_t> order = Pst_Variable_Tree_Order();
    ASSERT_EQ(order.size(), 71u);
    // Each parent's children in the order the control receives them.
    std::map<std::int32_t, std::vector<std::int32_t>> children;
    // Appending in the order of arrival keeps each parent's children in the sequence the control
    // gets them; key 0 collects the top-level rows.
    for (std::int32_t row : order) children[PST.Tree.Parent(row)].push_back(row);
    EXPECT_EQ(children[0], (std::vector<std::int32_t>{1, 3, 16, 31, 36, 40, 44, 49, 56, 59, 63}));
    EXPECT_EQ(children[3], (std::vector<std::int32_t>{4, 9, 14, 15}));
    // "Force / Stress" is the last of its siblings in the table, at row 53, and moves ahead of the
    // variables 50, 51 and 52, which keep their own order.
    EXPECT_EQ(children[49], (std::vector<std::int32_t>{53, 50, 51, 52}));
    EXPECT_EQ(children[53], (std::vector<std::int32_t>{54, 55}));
    // Nothing moves here: "BCs" (row 64) already stands first, and its own children, rows 65 to
    // 68, belong to key 64.
    EXPECT_EQ(children[63], (std::vector<std::int32_t>{64, 69, 70, 71}));
    // A parent is always placed before its children.
    std::vector<bool> placed(72, false);
    // The root counts as placed from the start; otherwise each top-level row, whose parent is 0,
    // would fail.
    placed[0] = true;
    for (std::int32_t row : order) {
        // Checked before the row itself is marked. A control that attaches a child to an existing
        // parent item could not take a child that came first.
        EXPECT_TRUE(placed[static_cast<std::size_t>(PST.Tree.Parent(row))]) << row;
        placed[static_cast<std::size_t>(row)] = true;
    }
    // The 3-D forming tree moves "Force / Stress" above the variables of "Die / Boundary" only.
    Fill(3);
    std::map<std::int32_t, std::vector<std::int32_t>> forming_3d;
    for (std::int32_t row : Pst_Variable_Tree_Order()) forming_3d[PST.Tree.Parent(row)].push_back(row);
    EXPECT_EQ(forming_3d[0], (std::vector<std::int32_t>{1, 3, 18, 35, 40, 44, 48, 54, 61, 65, 69}));
    // The same move as in 2-D, five rows further down: heading 58 comes before 55, 56 and 57.
    EXPECT_EQ(forming_3d[54], (std::vector<std::int32_t>{58, 55, 56, 57}));
    EXPECT_EQ(forming_3d[69], (std::vector<std::int32_t>{70, 77, 78, 79}));
    // The die analysis trees already have their headings first under every parent: the control
    // shows their rows in the table's order.
    for (std::int32_t kind : {Model_Word(-2, 0), Model_Word(-3, 0)}) {
        SCOPED_TRACE(kind);
        Fill(kind);
        std::map<std::int32_t, std::vector<std::int32_t>> die_children, table_children;
        for (std::int32_t row : Pst_Variable_Tree_Order()) die_children[PST.Tree.Parent(row)].push_back(row);
        for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
            table_children[PST.Tree.Parent(row)].push_back(row);
        // Compares the children parent by parent and not the two full sequences, so it fixes the
        // order among siblings only.
        EXPECT_EQ(die_children, table_children);
    }
}

// The lookup takes a code and returns a row counting from 1, or 0 when the tree has no such code.
// The same code can be at another row in another tree: 40 is row 17 in both 3-D trees, row 15 in
// 2-D forming and nowhere in the 2-D die analysis.
TEST_F(Post_Tree_Rows, RowsAreFoundByTheirCodesTheFirstOfSeveral) {
    struct Case {
        std::int32_t Kind, Code, Row;
    } cases[] = {
        {3, 40, 17},                 // effective strain
        {Model_Word(-3, 0), 40, 17}, //
        {Model_Word(2, 1), 40, 15},  //
        {Model_Word(-2, 0), 40, 0},  // no effective strain
        {3, 2, 4},                   // a code of several rows: the first
        {3, 121, 77},                // "Volume change"
        {Model_Word(-3, 0), 121, 0}, // not in the die analysis tree
        {3, 11, 0},                  // no tree holds the flow surfaces
        {3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " code " + std::to_string(c.Code));
        // The result depends on the tree last filled, so each case fills its own kind first.
        Fill(c.Kind);
        EXPECT_EQ(Pst_Variable_Tree_Row_Of_Code(c.Code), c.Row);
    }
    // An empty table has none.
    PST.Tree.nItem = 0;
    // Only the count was set to 0; the arrays still hold the last tree, whose first row has code
    // 0. A search that ignored nItem would find that row.
    EXPECT_EQ(Pst_Variable_Tree_Row_Of_Code(0), 0);
    EXPECT_TRUE(Pst_Variable_Tree_Order().empty());
}

// The row a built tree highlights is the one of what the view shows: the curve while one is shown,
// else the field, whatever its sign; no variable chosen is "None"; a code the tree lacks, none.
TEST_F(Post_Tree_Rows, TheTreeHighlightsTheRowOfTheShownVariable) {
    // Variable is a packed word: the low half is the field and the high half the curve, and either
    // may be negative. Model_Word(62, 121) is field 62 with curve 121, and row 77 is the one with
    // code 121. When the tree lacks the curve the result is 0 with no return to the field: field
    // 61 has row 33 in the 3-D die tree, yet the expected row is 0.
    struct Case {
        std::int32_t Kind, Variable, Row;
    } cases[] = {
        {3, 0, 2},                                   // the opening: no variable, "None"
        {3, 5, 2},                                   // the mesh alone
        {3, Model_Word(-40, 0), 17},                 // effective strain, its step still to be read
        {3, Model_Word(-61, 0), 33},                 // effective stress
        {3, Model_Word(62, 121), 77},                // "Volume change" over a stress: the curve
        {3, Model_Word(-62, -121), 77},              //
        {3, Model_Word(61, 7), 33},                  // a high half that is no curve: the field
        {Model_Word(-3, 0), Model_Word(61, 121), 0}, // a curve the die analysis has not
        {Model_Word(-2, 0), 40, 0},                  // no effective strain in the 2-D die analysis
        {Model_Word(-2, 0), 0, 2},                   //
        {3, 11, 0},                                  // the flow surfaces have no row
        {3, Model_Word(-32768, 0), 0},               // the most negative half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " variable " + std::to_string(c.Variable));
        Fill(c.Kind);
        // Set after the fill; the row is worked out from this word and the rows now in the tree.
        PST.Variable = c.Variable;
        EXPECT_EQ(Pst_Variable_Tree_Shown_Row(), c.Row);
        // Asking for the row must not alter the word, including the sign of its halves.
        EXPECT_EQ(PST.Variable, c.Variable);
    }
    PST.Tree.nItem = 0;
    PST.Variable = 0;
    // Variable 0 stands for "None", row 2 of a filled tree, but with no rows in use the answer
    // must be 0.
    EXPECT_EQ(Pst_Variable_Tree_Shown_Row(), 0);
}

// One run of choices in which each expected word builds on the one before, so cases cannot be
// reordered or removed alone. A curve's code goes into the high half and keeps the field: 118 over
// 40 gives Model_Word(40, 118). A field's code replaces the whole word and so drops the curve: 102
// after Model_Word(40, 123) gives 102. Headings change nothing.
TEST_F(Post_Tree_Rows, ChoosingRowsOfTheFormingTreeSetsTheShownVariableByTheirCodes) {
    Fill(Model_Word(2, 1));
    // Rows chosen in turn: the shown word afterwards and whether the display was refreshed.
    struct Case {
        const char* What;
        std::int32_t Row;
        std::int32_t Word;
        bool Refresh;
    } cases[] = {
        {"Effective strain", 15, 40, true},
        {"Torque keeps the field", 60, Model_Word(40, 118), true},
        {"Time step replaces the curve", 71, Model_Word(40, 123), true},
        {"the Microstructure heading", 40, Model_Word(40, 123), false},
        {"the BCs heading", 64, Model_Word(40, 123), false},
        {"Microstructure clears the curve", 42, 102, true},
        {"Fixed DOF 2", 68, 110, true},
        {"Load XX", 57, Model_Word(110, 115), true},
        {"None", 2, 5, true},
        {"Hydrostatic pressure", 30, 60, true},
    };
    // -1 stands for no earlier choice; after that it is the index of the row chosen last.
    std::int32_t before = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Drops what earlier cases recorded, so that the comparison below sees this choice alone.
        updates.clear();
        // Read before the call, which overwrites PST.Variable.
        const std::int32_t previous = PST.Variable;
        Pst_Variable_Tree_Selected(before, c.Row - 1);
        EXPECT_EQ(PST.Variable, c.Word);
        // The whole record must be "R": one refresh and nothing else for a variable, and no entry
        // for a heading.
        EXPECT_EQ(updates, c.Refresh ? "R" : "");
        if (c.Refresh) {
            // The previous word is kept whole, with both halves: after "Time step" it is
            // Model_Word(40, 118). Headings are left out since they change no variable.
            EXPECT_EQ(PST.Variable_Previous, previous);
        }
        // Updated after a heading too, because the heading is then the row selected last.
        before = c.Row - 1;
    }
}

// The same rules in the 3-D trees, with a change of tree in the middle of the run. The expected
// words hold only if a fill leaves PST.Variable alone: 61 has to survive the refill before "Volume
// change" to give Model_Word(61, 121).
TEST_F(Post_Tree_Rows, ChoosingRowsOfTheThreeDimensionalTreesSetsTheShownVariableByTheirCodes) {
    struct Case {
        const char* What;
        std::int32_t Kind, Row;
        std::int32_t Word;
        bool Refresh;
    } cases[] = {
        {"Effective stress", 3, 33, 61, true},
        {"Volume change keeps the field", 3, 77, Model_Word(61, 121), true},
        {"the BCs heading", 3, 70, Model_Word(61, 121), false},
        {"Hydrostatic pressure clears the curve", 3, 34, 60, true},
        {"Load ZZ", 3, 64, Model_Word(60, 117), true},
        {"Folding", 3, 51, 13, true},
        {"Strain rate ZX", 3, 15, 47, true},
        {"Fixed DOF 3 of the die analysis", Model_Word(-3, 0), 46, 111, true},
        {"Node / Element of the die analysis", Model_Word(-3, 0), 47, Model_Word(111, 122), true},
        {"Nodal displacement", Model_Word(-3, 0), 36, 12, true},
    };
    std::int32_t before = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Every case refills its tree, even when the kind stays the same. At "Fixed DOF 3" the
        // tree changes from forming to die analysis, so `before` is then an index into the tree
        // shown earlier.
        Fill(c.Kind);
        // Cleared after the fill, so that only what the choice itself records is compared.
        updates.clear();
        Pst_Variable_Tree_Selected(before, c.Row - 1);
        // Code 111 is a field and replaces the whole word, while 122 of the next case is a curve
        // and goes above it as Model_Word(111, 122).
        EXPECT_EQ(PST.Variable, c.Word);
        EXPECT_EQ(updates, c.Refresh ? "R" : "");
        before = c.Row - 1;
    }
}

} // namespace
