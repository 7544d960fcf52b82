/*
 * Looks up the library's texts by number and the dialogs' fixed texts by id. Numbered messages are
 * passed on to the library's own table; the dialog texts stand in a table here, whose row index is
 * the id.
 */
#include "online/net_texts.h"

#include "model/shell/program_texts.h"
#include "netclient/veq_net_dialogs.h"

#include <iterator>

namespace {

struct Dialog_Text_Row {
    VEQ_Dialog_Text_Id Id;
    const char* Text[5];
};

// Ids and rows must change together: VEQ_TEXT_CANCEL is 2 and so reads the third row.
constexpr Dialog_Text_Row DIALOG_TEXTS[] = {
    {VEQ_TEXT_TRANSFER_CAPTION, {"Data Transfer", "数据传输", "資料傳輸", "データ転送", "데이터 전송"}},
    {VEQ_TEXT_DOWNLOAD_CAPTION,
     {"Data Download", "数据下载", "資料下載", "データダウンロード", "데이터 다운로드"}},
    {VEQ_TEXT_CANCEL, {"Cancel", "取消", "取消", "キャンセル", "취소"}},
    {VEQ_TEXT_FILE, {"File:", "文件:", "檔案:", "ファイル:", "파일:"}},
    {VEQ_TEXT_MOVED, {"Transferred:", "传输量:", "傳輸量:", "転送量:", "전송량:"}},
    {VEQ_TEXT_MOVED_DOWNLOAD, {"Transferred :", "传输量 :", "傳輸量 :", "転送量 :", "전송량 :"}},
    {VEQ_TEXT_OF, {"/", nullptr, nullptr, nullptr, nullptr}},
    {VEQ_TEXT_SAVE_PATH, {"Save to", "保存路径", "儲存路徑", "保存先", "저장경로"}},
};
static_assert(Text_Rows_In_Order(DIALOG_TEXTS) && std::size(DIALOG_TEXTS) == VEQ_DIALOG_TEXT_COUNT,
              "one row per dialog text, in the order of their ids");

} // namespace

std::string_view VEQ_Net_Text(int number, std::int32_t language) {
    return VEQ_Net_Library_Text(number, Language_Column(language));
}

std::string_view VEQ_Dialog_Text(VEQ_Dialog_Text_Id id, std::int32_t language) {
    // The id indexes the table directly, and its int-based enum can hold a value outside it.
    if (id < 0 || id >= VEQ_DIALOG_TEXT_COUNT) return {};
    return Language_Text(DIALOG_TEXTS[id].Text, language);
}

std::span<const int> VEQ_Net_Text_Numbers() { return VEQ_Net_Library_Text_Numbers(); }
