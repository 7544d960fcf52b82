/*
 * Holds the Chinese and Japanese wording of the body dialogs' messages and picks the text for a
 * language, with the English text as the lookup key.
 */
#include "model/bodies/bodies_texts.h"

namespace {

// Column order is English, simplified Chinese, traditional Chinese, Japanese. Changing the English
// here without its callers breaks the match.
const Text_Translation BODIES_TEXT_ROWS[] = {
    {"The first point(P1) is not defined...!", "第一点(P1)未定义...!", "第一點(P1)未定義...!",
     "第1点(P1)が定義されていません...!"},
    {"The second point(P2) is not defined...!", "第二点(P2)未定义...!", "第二點(P2)未定義...!",
     "第2点(P2)が定義されていません...!"},
    {"The distance between two points is too small...!", "两点之间的距离太小...!", "兩點之間的距離太小...!",
     "2点間の距離が小さすぎます...!"},
    {"NON-Manifold triangles", "非流形三角形", "非流形三角形", "非多様体三角形"},
    {"Could not find normal vector", "找不到法向量", "找不到法向量", "法線ベクトルが見つかりません"},
    {"Triangular surface is open", "三角形表面未封闭", "三角形表面未封閉", "三角形表面が開いています"},
};

} // namespace

const Text_Translation_Table BODIES_TEXTS = Translation_Table(BODIES_TEXT_ROWS);

const char* Bodies_Text(const char* english, const char* korean, std::int32_t language) {
    return Translated_Text({BODIES_TEXTS}, english, korean, language);
}
