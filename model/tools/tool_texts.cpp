/*
 * Looks up a tool message in the interface language. The callers pass the English and Korean
 * wording, and the rows here add the other languages, found by the English text.
 */
#include "model/tools/tool_texts.h"

#include "model/shell/shell_settings.h"

namespace {

// Columns are English, Simplified Chinese, Traditional Chinese and Japanese. The English column is
// the key, so it must equal the caller's text, dots included. If STROKE_NO_P1_TEXT changes without
// its row, the translations are no longer found.
const Text_Translation TOOL_TEXT_ROWS[] = {
    // Transform pages
    {"Invalid value for first point", "第一点的值无效", "第一點的值無效", "1点目の値が無効です"},
    {"Invalid value for second point", "第二点的值无效", "第二點的值無效", "2点目の値が無効です"},
    {"Invalid value for third point", "第三点的值无效", "第三點的值無效", "3点目の値が無効です"},
    {"Invalid value for displacement", "位移值无效", "位移值無效", "変位の値が無効です"},
    {"Invalid value for angle", "角度值无效", "角度值無效", "角度の値が無効です"},
    {"The distance between 2-point is zero", "两点之间的距离为零", "兩點之間的距離為零",
     "2点間の距離がゼロです"},
    {"The distance between first and second point is zero", "第一点与第二点之间的距离为零",
     "第一點與第二點之間的距離為零", "1点目と2点目の距離がゼロです"},
    {"The distance between second and third point is zero", "第二点与第三点之间的距离为零",
     "第二點與第三點之間的距離為零", "2点目と3点目の距離がゼロです"},
    {"Three points are on a line", "三点在一条直线上", "三點在一條直線上", "3点が一直線上にあります"},
    // Positioner
    {"Want to initialize all stages... ?", "要初始化所有工步吗... ?", "要初始化所有工步嗎... ?",
     "すべてのステージを初期化しますか... ?"},
    // Symmetry planes
    {"The plane is already defined...", "该对称面已定义...", "該對稱面已定義...",
     "この対称面はすでに定義されています..."},
    // Stroke nodes
    {"Pick the first node (P1) on punch/die for stroke control...",
     "请在冲头/模具上选择行程控制的第一个节点 (P1)...", "請在衝頭/模具上選擇行程控制的第一個節點 (P1)...",
     "ストローク制御の1番目の節点 (P1) をパンチ/金型上で選択してください..."},
    {"Pick the second node (P2) on punch/die for stroke control...",
     "请在冲头/模具上选择行程控制的第二个节点 (P2)...", "請在衝頭/模具上選擇行程控制的第二個節點 (P2)...",
     "ストローク制御の2番目の節点 (P2) をパンチ/金型上で選択してください..."},
    {"At least one node should be on the slave for stroke control...",
     "行程控制至少需要一个节点位于从动模具上...", "行程控制至少需要一個節點位於從動模具上...",
     "ストローク制御には少なくとも1つの節点がスレーブ上に必要です..."},
};

} // namespace

// The rows are private to this unit. The extern declaration in the header gives this constant
// external linkage.
const Text_Translation_Table TOOL_TEXTS = Translation_Table(TOOL_TEXT_ROWS);

// Language_Index is read at each call, so a language switch applies from the next message on.
const char* Tool_Text(const char* english, const char* korean) {
    return Translated_Text({TOOL_TEXTS}, english, korean, Language_Index);
}
