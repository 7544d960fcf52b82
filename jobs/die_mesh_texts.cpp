#include "jobs/die_mesh_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Die_Mesh_Text_Row {
    Die_Mesh_Text_Id Id;
    const char* Text[5];
};

constexpr Die_Mesh_Text_Row ROWS[] = {
    {DIE_MESH_TEXT_EXTRACT,
     {"Mesh Generation: Extract Die Information...", nullptr, nullptr, nullptr, nullptr}},
    {DIE_MESH_TEXT_MESHING,
     {"Mesh Generation for Die Structural Analysis...", nullptr, nullptr, nullptr, nullptr}},
    {DIE_MESH_TEXT_NO_RESULT,
     {"The die mesh could not be generated: there is no result file\r\r%1",
      "无法生成模具网格：结果文件不存在\r\r%1", "無法產生模具網格：結果檔案不存在\r\r%1",
      "金型メッシュを生成できませんでした。結果ファイルがありません\r\r%1",
      "금형 메시를 생성할 수 없습니다. 결과 파일이 없습니다\r\r%1"}},
    {DIE_MESH_TEXT_STEP_RANGE,
     {"The die mesh could not be generated: the step range %1 to %2 is not within the %3 steps offered.",
      "无法生成模具网格：步骤范围 %1 到 %2 不在提供的 %3 个步骤之内。",
      "無法產生模具網格：步驟範圍 %1 到 %2 不在提供的 %3 個步驟之內。",
      "金型メッシュを生成できませんでした。ステップ範囲 %1 から %2 が提示された %3 ステップの範囲外です。",
      "금형 메시를 생성할 수 없습니다. 스텝 범위 %1~%2이(가) 제시된 %3개 스텝 안에 있지 않습니다."}},
    {DIE_MESH_TEXT_NOT_GENERATED,
     {"The die mesh could not be generated.\r\r%1", "无法生成模具网格。\r\r%1", "無法產生模具網格。\r\r%1",
      "金型メッシュを生成できませんでした。\r\r%1", "금형 메시를 생성할 수 없습니다.\r\r%1"}},
};

static_assert(std::size(ROWS) == DIE_MESH_TEXT_COUNT && Text_Rows_In_Order(ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string Die_Mesh_Text(Die_Mesh_Text_Id id, std::initializer_list<std::string_view> arguments) {
    if (id < 0 || id >= DIE_MESH_TEXT_COUNT) return {};
    return Text_Fill(Language_Text(ROWS[id].Text, Language_Index), arguments);
}
