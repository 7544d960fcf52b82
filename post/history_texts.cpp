/*
 * Looks a history message up by its id, takes the text of the current language and fills in the
 * arguments. The id serves directly as the row index, so the table has to follow the order of the
 * ids, which is checked at compile time.
 */
#include "post/history_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct PST_History_Text_Row {
    PST_History_Text_Id Id;
    // Each row needs all five texts: a shorter list still compiles and leaves null pointers at its
    // end, as the check below covers only row count and order.
    const char* Text[5];
};

// Placeholders go by number, not position, since languages order them differently: the first
// Chinese text names %2 before %1. Arguments 3 and "Stroke(s)" turn the last English text into
// "point 3 (Stroke(s))".
constexpr PST_History_Text_Row PST_HISTORY_ROWS[] = {
    {PST_HISTORY_TEXT_BLOCK_PAST,
     {"The history block of %1 words at record %2 runs past the end of the file.",
      "记录 %2 处的 %1 字历程数据块超出了文件末尾。", "記錄 %2 處的 %1 字歷程資料區塊超出了檔案結尾。",
      "レコード %2 の %1 ワードの履歴ブロックがファイルの終わりを越えています。",
      "레코드 %2의 %1 워드 이력 블록이 파일 끝을 넘어갑니다."}},
    {PST_HISTORY_TEXT_ROWS,
     {"The history count at record %1 is %2, outside 0 to %3.",
      "记录 %1 处的历程数据个数为 %2，不在 0 到 %3 之间。",
      "記錄 %1 處的歷程資料個數為 %2，不在 0 到 %3 之間。",
      "レコード %1 の履歴データ数が %2 で、0 から %3 の範囲外です。",
      "레코드 %1의 이력 데이터 개수가 %2(으)로 0에서 %3 범위를 벗어납니다."}},
    {PST_HISTORY_TEXT_DIES,
     {"The result has %1 dies; its history block holds %2 per row.",
      "结果有 %1 个模具；其历程数据块每行只能容纳 %2 个。",
      "結果有 %1 個模具；其歷程資料區塊每列只能容納 %2 個。",
      "結果には金型が %1 個ありますが、履歴ブロックは 1 行に %2 個までです。",
      "결과에 금형이 %1개 있으나 이력 블록은 행마다 %2개만 담습니다."}},
    {PST_HISTORY_TEXT_DIE_BLOCK,
     {"Step %1: each die's block holds %2 reals and %3 integers, fewer than 174 and 7.",
      "步骤 %1：每个模具的数据块有 %2 个实数和 %3 个整数，少于 174 和 7。",
      "步驟 %1：每個模具的資料區塊有 %2 個實數和 %3 個整數，少於 174 和 7。",
      "ステップ %1: 各金型のブロックは実数 %2 個と整数 %3 個で、174 個と 7 個に足りません。",
      "스텝 %1: 각 금형 블록의 실수 %2개와 정수 %3개가 174개와 7개보다 적습니다."}},
    {PST_HISTORY_TEXT_POINT, {"point %1 (%2)", "点 %1 (%2)", "點 %1 (%2)", "点 %1 (%2)", "점 %1 (%2)"}},
};

static_assert(std::size(PST_HISTORY_ROWS) == PST_HISTORY_TEXT_COUNT_TEXTS &&
                  Text_Rows_In_Order(PST_HISTORY_ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string PST_History_Text(PST_History_Text_Id id, std::initializer_list<std::string_view> arguments) {
    // An id outside the table gives an empty string instead of indexing past the rows.
    if (id < 0 || id >= PST_HISTORY_TEXT_COUNT_TEXTS) return {};
    return Text_Fill(Language_Text(PST_HISTORY_ROWS[id].Text, Language_Index), arguments);
}
