#include "files/stl_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct STL_Text_Row {
    STL_Text_Id Id;
    const char* Text[5];
};

constexpr STL_Text_Row ROWS[] = {
    {STL_TEXT_NO_MODEL,
     {"No model was made of the file.", "未能从该文件生成模型。", "未能從該檔案產生模型。",
      "このファイルからモデルを作成できませんでした。", "이 파일에서 모델을 만들지 못했습니다."}},
    {STL_TEXT_NO_FACET,
     {"The file holds no usable facet: it has none, or the corners of each one fall together.",
      "文件中没有可用的面片：文件中没有面片，或每个面片的顶点都重合。",
      "檔案中沒有可用的面片：檔案中沒有面片，或每個面片的頂點都重合。",
      "ファイルに使用できるファセットがありません。ファセットがないか、どのファセットも頂点が重なっています"
      "。",
      "파일에 사용할 수 있는 패싯이 없습니다. 패싯이 없거나 모든 패싯의 꼭짓점이 겹칩니다."}},
    {STL_TEXT_FIELD,
     {"%1, %2: expected %3", "%1，%2：应为%3", "%1，%2：應為%3", "%1、%2：%3 が必要です",
      "%1, %2: %3이(가) 필요합니다"}},
    {STL_TEXT_FIELD_FOUND,
     {"%1, %2: expected %3, found \"%4\"", "%1，%2：应为%3，读到“%4”", "%1，%2：應為%3，讀到「%4」",
      "%1、%2：%3 が必要ですが \"%4\" でした", "%1, %2: %3이(가) 필요하지만 \"%4\"입니다"}},
    {STL_TEXT_FIELD_FOUND_PLAIN,
     {"%1, %2: expected %3, found %4", "%1，%2：应为%3，读到%4", "%1，%2：應為%3，讀到%4",
      "%1、%2：%3 が必要ですが %4 でした", "%1, %2: %3이(가) 필요하지만 %4입니다"}},
    {STL_TEXT_FACET, {"Facet %1", "面片 %1", "面片 %1", "ファセット %1", "패싯 %1"}},
    {STL_TEXT_SOLID, {"Solid %1", "实体 %1", "實體 %1", "ソリッド %1", "솔리드 %1"}},
    {STL_TEXT_BLOCK, {"Block %1", "数据块 %1", "資料塊 %1", "ブロック %1", "블록 %1"}},
    {STL_TEXT_LINE, {"Line", "行", "行", "行", "줄"}},
    {STL_TEXT_FILE, {"File", "文件", "檔案", "ファイル", "파일"}},
    {STL_TEXT_KEYWORD, {"keyword", "关键字", "關鍵字", "キーワード", "키워드"}},
    {STL_TEXT_VERTEX_LINES, {"vertex lines", "vertex 行", "vertex 行", "vertex 行", "vertex 줄"}},
    {STL_TEXT_COORDINATE,
     {"vertex %1, %2 coordinate", "顶点 %1 的 %2 坐标", "頂點 %1 的 %2 座標", "頂点 %1 の %2 座標",
      "꼭짓점 %1의 %2 좌표"}},
    {STL_TEXT_NORMAL,
     {"normal, %1 component", "法向量的 %1 分量", "法向量的 %1 分量", "法線の %1 成分", "법선의 %1 성분"}},
    {STL_TEXT_TRIANGLE_COUNT, {"triangle count", "三角形数", "三角形數", "三角形の数", "삼각형 수"}},
    {STL_TEXT_CHARACTERS, {"characters", "字符", "字元", "文字", "문자"}},
    {STL_TEXT_FACETS, {"facets", "面片数", "面片數", "ファセット数", "패싯 수"}},
    {STL_TEXT_SOLIDS, {"solids", "实体数", "實體數", "ソリッド数", "솔리드 수"}},
    {STL_TEXT_RECORD, {"record", "记录", "記錄", "レコード", "레코드"}},
    {STL_TEXT_KEYWORD_BEFORE,
     {"\"%1\" before \"%2\"", "“%2”之前的“%1”", "「%2」之前的「%1」", "「%2」の前に「%1」",
      "\"%2\" 앞에 \"%1\""}},
    {STL_TEXT_THREE_VERTICES,
     {"three \"vertex\" lines", "三个“vertex”行", "三個「vertex」行", "3 つの「vertex」行",
      "\"vertex\" 줄 세 개"}},
    {STL_TEXT_SINGLE_NUMBER,
     {"a number of at most 3.4028235E+38 in magnitude", "绝对值不大于 3.4028235E+38 的数值",
      "絕對值不大於 3.4028235E+38 的數值", "絶対値が 3.4028235E+38 以下の数値",
      "절댓값이 3.4028235E+38 이하인 숫자"}},
    {STL_TEXT_FINITE_NUMBER, {"a finite number", "有限数值", "有限數值", "有限の数値", "유한한 숫자"}},
    {STL_TEXT_AT_MOST, {"at most %1", "不大于 %1", "不大於 %1", "%1 以下", "%1 이하"}},
    {STL_TEXT_AT_MOST_FOUND,
     {"at most %1, the facets that follow", "不大于其后的面片数 %1", "不大於其後的面片數 %1",
      "後に続くファセット数 %1 以下", "뒤따르는 패싯 수 %1 이하"}},
    {STL_TEXT_BYTES, {"%1 bytes", "%1 字节", "%1 位元組", "%1 バイト", "%1바이트"}},
    {STL_TEXT_TEXT, {"text", "文本", "文字", "テキスト", "텍스트"}},
    {STL_TEXT_END_OF_FILE, {"the end of the file", "文件结尾", "檔案結尾", "ファイルの終わり", "파일의 끝"}},
    {STL_TEXT_ZERO_BYTE, {"a zero byte", "零字节", "零位元組", "値 0 のバイト", "0 바이트"}},
    {STL_TEXT_FOURTH_VERTEX, {"a fourth", "第四个", "第四個", "4 つ目", "네 번째 줄"}},
};

static_assert(std::size(ROWS) == STL_TEXT_COUNT && Text_Rows_In_Order(ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string STL_Text(STL_Text_Id id, std::initializer_list<std::string_view> arguments) {
    if (id < 0 || id >= STL_TEXT_COUNT) return {};
    return Text_Fill(Language_Text(ROWS[id].Text, Language_Index), arguments);
}

namespace {

std::string Refusal;

// Text of a file for a message: at most 40 characters (cut at a character boundary), control
// characters as "?".
std::string Shown_Text(std::string_view found) {
    constexpr std::size_t MAX_CHARS = 40;
    std::string out;
    std::size_t chars = 0;
    for (const char ch : found) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) != 0x80 && ++chars > MAX_CHARS) {
            out += "...";
            break;
        }
        out += (c < 0x20 || c == 0x7F) ? '?' : ch;
    }
    return out;
}

} // namespace

std::string STL_Field_Text(std::string_view item, std::string_view field, std::string_view expected,
                           std::string_view found, bool found_text) {
    if (found.empty()) return STL_Text(STL_TEXT_FIELD, {item, field, expected});
    if (!found_text) return STL_Text(STL_TEXT_FIELD_FOUND_PLAIN, {item, field, expected, found});
    return STL_Text(STL_TEXT_FIELD_FOUND, {item, field, expected, Shown_Text(found)});
}

std::string STL_Value_Text(std::int64_t facet, int corner, int axis, STL_Text_Id expected,
                           std::string_view found) {
    const std::string letter(1, "xyz"[std::clamp(axis, 0, 2)]);
    return STL_Field_Text(STL_Text(STL_TEXT_FACET, {std::to_string(facet)}),
                          corner > 0 ? STL_Text(STL_TEXT_COORDINATE, {std::to_string(corner), letter})
                                     : STL_Text(STL_TEXT_NORMAL, {letter}),
                          STL_Text(expected), found);
}

const std::string& STL_Refusal_Detail() { return Refusal; }
void STL_Set_Refusal_Detail(std::string detail) { Refusal = std::move(detail); }
