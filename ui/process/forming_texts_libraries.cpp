/*
 * Pairs the English texts of the library browsers with their Simplified Chinese, Traditional
 * Chinese and Japanese forms, in that order in each row. The rows are private to this file, and
 * other code reaches them through the table built at the end. Where a caption has a shortcut key,
 * the translation keeps the same letter in parentheses, as in "&Load" with "(&L)".
 */
#include "ui/process/forming_texts.h"

namespace {

// The library browsers' frames: captions, tree roots, tabs, buttons, status texts and messages.
const Text_Translation LIBRARIES_TEXT_ROWS[] = {
    {"Cancel", "取消", "取消", "キャンセル"},
    {"&Load", "导入(&L)", "導入(&L)", "読み込み(&L)"},
    {"&Close", "取消(&C)", "取消(&C)", "閉じる(&C)"},
    {"Press Library", "压力机库", "壓力機庫", "プレスライブラリ"},
    {"Press", "压力机", "壓力機", "プレス"},
    {"Press Library >> Press", "压力机库 >> 压力机", "壓力機庫 >> 壓力機", "プレスライブラリ >> プレス"},
    {"Please Pick a Press", "请选择压力机", "請選擇壓力機", "プレスを選択してください"},
    {"TypeDIES Library", "模具类型库", "模具類型庫", "金型タイプライブラリ"},
    {"TypeDIES", "模具类型", "模具類型", "金型タイプ"},
    {"TypeDIES Library >> TypeDIES", "模具类型库 >> 模具类型", "模具類型庫 >> 模具類型",
     "金型タイプライブラリ >> 金型タイプ"},
    {"Please Pick a TypeDIES", "请选择模具类型", "請選擇模具類型", "金型タイプを選択してください"},
    {"HeatWPCS Library", "工件温度库", "工件溫度庫", "素材温度ライブラリ"},
    {"Zaveduv", "成型", "成型", "成形"},
    {"Dwelling / Transfer", "停留 / 传送", "停留 / 傳送", "保持 / 搬送"},
    {"HeatWPCS Library >> Zaveduv", "工件温度库 >> 成型", "工件溫度庫 >> 成型", "素材温度ライブラリ >> 成形"},
    {"HeatWPCS Library >> Dwelling & Transfer", "工件温度库 >> 停留 & 传送", "工件溫度庫 >> 停留 & 傳送",
     "素材温度ライブラリ >> 保持 & 搬送"},
    {"Please Pick a HeatWPCS", "请选择工件温度", "請選擇工件溫度", "素材温度を選択してください"},
    {"Firction Library", "摩擦库", "摩擦庫", "摩擦ライブラリ"},
    {"Friction Library", "摩擦库", "摩擦庫", "摩擦ライブラリ"},
    {"Friction && Touch Limit", "摩擦 / 接触极限", "摩擦 / 接觸極限", "摩擦 / 接触限界"},
    {"Please Pick a Friction", "请选择摩擦", "請選擇摩擦", "摩擦を選択してください"},
    {"HeatDIES Library", "模具温度库", "模具溫度庫", "金型温度ライブラリ"},
    {"Condition", "条件", "條件", "条件"},
    {"Please Pick a HeatDIES", "请选择模具温度", "請選擇模具溫度", "金型温度を選択してください"},
    {"Material Library", "工件库", "工件庫", "材料 ライブラリー"},
    {"Material Library >> Plot", "工件库 >> 绘图", "工件庫 >> 繪圖", "材料 ライブラリー >> 表示"},
    {"Please Pick a Material", "请选择工件", "請選擇工件", "材料を選択してください"},
};

} // namespace

// A const at namespace scope is local to its file by default; the extern declaration in the
// included header is what lets other files link to this table.
const Text_Translation_Table FORMING_TEXTS_LIBRARIES = Translation_Table(LIBRARIES_TEXT_ROWS);
