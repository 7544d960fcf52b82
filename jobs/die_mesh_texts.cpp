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
     {"Mesh Generation: Extract Die Information...", "网格生成：提取模具信息...", "網格產生：擷取模具資訊...",
      "メッシュ生成：金型情報を抽出中...", "메시 생성: 금형 정보 추출 중..."}},
    {DIE_MESH_TEXT_MESHING,
     {"Mesh Generation for Die Structural Analysis...", "生成模具结构分析网格...", "產生模具結構分析網格...",
      "金型構造解析のメッシュ生成中...", "금형 구조 해석용 메시 생성 중..."}},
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
    {DIE_MESH_TEXT_UNSOUND_AT,
     {"The last attempt could not make a sound quadrilateral at %1.",
      "最后一次尝试无法在 %1 处生成合格的四边形。", "最後一次嘗試無法在 %1 處產生合格的四邊形。",
      "最後の試行では %1 に正常な四角形を作れませんでした。", "마지막 시도에서 %1 위치에 올바른 사각형을 만들지 못했습니다."}},
    {DIE_MESH_TEXT_SPRINGBACK_NO_RESULT,
     {"The springback case was not written: there is no result file\r\r%1",
      "未写入回弹案例：结果文件不存在\r\r%1", "未寫入回彈案例：結果檔案不存在\r\r%1",
      "スプリングバックのケースを書き出しませんでした。結果ファイルがありません\r\r%1",
      "스프링백 케이스를 쓰지 않았습니다. 결과 파일이 없습니다\r\r%1"}},
    {DIE_MESH_TEXT_SPRINGBACK_NO_WORKPIECE,
     {"The springback case was not written: step %1 of the result holds no workpiece mesh of "
      "quadrilaterals.\r\r%2",
      "未写入回弹案例：结果的第 %1 步没有四边形工件网格。\r\r%2",
      "未寫入回彈案例：結果的第 %1 步沒有四邊形工件網格。\r\r%2",
      "スプリングバックのケースを書き出しませんでした。結果のステップ %1 "
      "に四角形要素の素材メッシュがありません。\r\r%2",
      "스프링백 케이스를 쓰지 않았습니다. 결과의 스텝 %1에 사각형 소재 메시가 없습니다.\r\r%2"}},
    {DIE_MESH_TEXT_SPRINGBACK_UNREADABLE,
     {"The springback case was not written.\r\r%1", "未写入回弹案例。\r\r%1", "未寫入回彈案例。\r\r%1",
      "スプリングバックのケースを書き出しませんでした。\r\r%1", "스프링백 케이스를 쓰지 않았습니다.\r\r%1"}},
};

static_assert(std::size(ROWS) == DIE_MESH_TEXT_COUNT && Text_Rows_In_Order(ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string Die_Mesh_Text(Die_Mesh_Text_Id id, std::initializer_list<std::string_view> arguments) {
    if (id < 0 || id >= DIE_MESH_TEXT_COUNT) return {};
    return Text_Fill(Language_Text(ROWS[id].Text, Language_Index), arguments);
}
