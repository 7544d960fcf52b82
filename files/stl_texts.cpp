#include "files/stl_texts.h"

#include "model/program_texts.h"
#include "model/shell_settings.h"

#include <iterator>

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
};

constexpr bool Rows_In_Order() {
    for (std::size_t i = 0; i < std::size(ROWS); ++i)
        if (ROWS[i].Id != static_cast<STL_Text_Id>(i)) return false;
    return true;
}
static_assert(std::size(ROWS) == STL_TEXT_COUNT && Rows_In_Order(),
              "one row per text, in the order of the ids");

} // namespace

std::string STL_Text(STL_Text_Id id, std::initializer_list<std::string_view> arguments) {
    if (id < 0 || id >= STL_TEXT_COUNT) return {};
    const char* text = ROWS[id].Text[Language_Column(Language_Index)];
    return Text_Fill(text ? text : ROWS[id].Text[0], arguments);
}
