/*
 * Holds the online mode's texts in one constant table and looks them up by id. The id is the row's
 * index, so the enum in the header and the table must keep the same order, which is checked when
 * the program is compiled. The plain lookup picks the column by Language_Index at the moment of
 * the call, so a text fetched earlier does not follow a later change of language. The second
 * overload builds on the first and fills the places.
 */
#include "online/core/online_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct VEQ_Text_Row {
    // Repeats the row's own index, so that the order of the table can be checked against the enum.
    VEQ_Text_Id Id;
    // The column is chosen by Language_Index, so the order of the languages must be the same in
    // each row.
    const char* Text[5];
};

// A new text needs an id in the header and a row at the same position here. "%1" must stand in
// each translation of a text that takes an argument, though its position in the sentence may
// differ.
constexpr VEQ_Text_Row VEQ_TEXT_ROWS[] = {
    {VEQ_TEXT_TIP_UPDATE, {"Update", "更新", "更新", "更新", "업데이트"}},
    {VEQ_TEXT_TIP_STOP, {"Stop", "停止", "停止", "停止", "중지"}},
    {VEQ_TEXT_TIP_REMOVE, {"Remove", "删除", "刪除", "削除", "삭제"}},
    {VEQ_TEXT_TIP_DOWNLOAD, {"Download", "下载", "下載", "ダウンロード", "다운로드"}},
    {VEQ_TEXT_TIP_USER, {"User", "用户", "使用者", "ユーザー", "사용자"}},
    {VEQ_TEXT_ITEM_UPDATE,
     {"Up&date Process", "更新作业(&D)", "更新作業(&D)", "ジョブの更新(&D)", "작업 업데이트(&D)"}},
    {VEQ_TEXT_ITEM_STOP,
     {"&Stop Process", "停止作业(&S)", "停止作業(&S)", "ジョブの停止(&S)", "작업 중지(&S)"}},
    {VEQ_TEXT_ITEM_REMOVE,
     {"&Remove Process", "删除作业(&R)", "刪除作業(&R)", "ジョブの削除(&R)", "작업 삭제(&R)"}},
    {VEQ_TEXT_ITEM_DOWNLOAD,
     {"&Download Process", "下载作业(&D)", "下載作業(&D)", "ジョブのダウンロード(&D)", "작업 다운로드(&D)"}},
    {VEQ_TEXT_ITEM_USER, {"&User", "用户(&U)", "使用者(&U)", "ユーザー(&U)", "사용자(&U)"}},
    {VEQ_TEXT_MESSAGE_READY, {"Ready...", "就绪...", "就緒...", "待機中...", "대기 중..."}},
    {VEQ_TEXT_MESSAGE_RUNNING, {"Running...", "正在运行...", "正在執行...", "実行中...", "실행 중..."}},
    {VEQ_TEXT_MESSAGE_CANCELLED,
     {"User cancelled...", "用户已取消...", "使用者已取消...", "ユーザーが取り消しました...",
      "사용자가 취소했습니다..."}},
    {VEQ_TEXT_MESSAGE_SUCCESS,
     {"Congratulations on your successful run", "恭喜，运行成功", "恭喜，執行成功",
      "おめでとうございます。実行に成功しました", "축하합니다. 실행에 성공했습니다"}},
    {VEQ_TEXT_MESSAGE_ERROR,
     {"Unknown error...", "未知错误...", "未知錯誤...", "不明なエラー...", "알 수 없는 오류..."}},
    {VEQ_TEXT_SAME_NAME_RUNNING,
     {"The same case name '%1' is running.", "同名的案例 '%1' 正在运行。", "同名的案例 '%1' 正在執行。",
      "同じケース名 '%1' が実行中です。", "같은 케이스 이름 '%1'이(가) 실행 중입니다."}},
    {VEQ_TEXT_SAME_NAME_EXISTS,
     {"The same case name '%1' is exists.", "同名的案例 '%1' 已存在。", "同名的案例 '%1' 已存在。",
      "同じケース名 '%1' が既に存在します。", "같은 케이스 이름 '%1'이(가) 이미 있습니다."}},
    {VEQ_TEXT_NO_PREVIEW,
     {"No preview pictures could be made for '%1' (a project without a stage has none).\r\rSend the case "
      "without them?",
      "无法为 '%1' 生成预览图片（没有工步的项目没有图片）。\r\r不带图片发送该案例吗？",
      "無法為 '%1' 產生預覽圖片（沒有工步的專案沒有圖片）。\r\r不帶圖片傳送該案例嗎？",
      "'%1' のプレビュー画像を作成できませんでした（ステージのないプロジェクトには画像がありません）。\r\r"
      "画像なしでケースを送信しますか？",
      "'%1'의 미리 보기 그림을 만들 수 없습니다(단이 없는 프로젝트에는 그림이 없습니다).\r\r그림 없이 "
      "케이스를 보내시겠습니까?"}},
    // The case list's headers, the details' titles and the kind names read the same in every language.
    {VEQ_TEXT_HEADER_FILE, {"File", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_HEADER_PERCENT, {"Percent", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_HEADER_RUNTIME, {"Runtime", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_HEADER_SIZE, {"Size", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_HEADER_ANALYSIS, {"Analysis", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_DETAIL_CASE_ID, {"CaseID", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_DETAIL_MESSAGE, {"Message", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_DETAIL_SIZE, {"Size", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_DETAIL_START_END, {"Start / End", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_PANE_TAB, {"VEQ Monitor", "VEQ 监视器", "VEQ 監視器", "VEQ モニター", "VEQ 모니터"}},
    {VEQ_TEXT_KIND_2D_FLOW, {"2D Flow", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_KIND_2D_COUPLED, {"2D Coupled", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_KIND_2D_DIE, {"2D Die Analysis", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_KIND_3D_FLOW, {"3D Flow", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_KIND_3D_COUPLED, {"3D Coupled", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_KIND_3D_DIE, {"3D Die Analysis", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_KIND_UNKNOWN, {"Unknown", nullptr, nullptr, nullptr, nullptr}},
};

// The array takes its size from its rows, so a forgotten row shows up as a wrong count. Two
// swapped rows keep the count right and are caught by the order test.
static_assert(std::size(VEQ_TEXT_ROWS) == VEQ_TEXT_COUNT && Text_Rows_In_Order(VEQ_TEXT_ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string_view VEQ_Text(VEQ_Text_Id id) {
    // The enum is stored as an int, so a converted number can lie outside the table.
    // VEQ_TEXT_COUNT is no text either and gives an empty view.
    if (id < 0 || id >= VEQ_TEXT_COUNT) return {};
    return Language_Text(VEQ_TEXT_ROWS[id].Text, Language_Index);
}

// Arguments are given in the order of the places: {name} puts the name where "%1" stands.
std::string VEQ_Text(VEQ_Text_Id id, std::initializer_list<std::string_view> arguments) {
    return Text_Fill(VEQ_Text(id), arguments);
}
