/*
 * Looks up one of the pane's messages by id in a constant table, takes the column of the current
 * user-interface language and fills its places with the caller's arguments. The table is checked
 * during compilation, so the lookup can use the id as the row number. No text is cached, so a
 * changed Language_Index takes effect on the next call.
 */
#include "online/core/online_command_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct VEQ_Pane_Text_Row {
    VEQ_Pane_Text_Id Id;
    // Language_Index selects the column, so the order of the five texts matters; %1 has to stand
    // in each translation that is to show the argument.
    const char* Text[5];
};

constexpr VEQ_Pane_Text_Row VEQ_PANE_TEXT_ROWS[] = {
    {VEQ_PANE_TEXT_REMOVE_QUESTION,
     {"Are you sure you want to delete '%1' ?", "确定要删除 '%1' 吗？", "確定要刪除 '%1' 嗎？",
      "'%1' を削除してもよろしいですか？", "'%1'을(를) 삭제하시겠습니까?"}},
    {VEQ_PANE_TEXT_OPEN_QUESTION,
     {"Are you want to open '%1' ?", "要打开 '%1' 吗？", "要開啟 '%1' 嗎？", "'%1' を開きますか？",
      "'%1'을(를) 여시겠습니까?"}},
    {VEQ_PANE_TEXT_NAME_REFUSED,
     {"The case name '%1' cannot be used as a folder name. The case is not downloaded.",
      "案例名称 '%1' 不能用作文件夹名称。未下载该案例。", "案例名稱 '%1' 不能用作資料夾名稱。未下載該案例。",
      "ケース名 '%1' はフォルダー名に使用できません。ケースはダウンロードされません。",
      "케이스 이름 '%1'은(는) 폴더 이름으로 사용할 수 없습니다. 케이스를 다운로드하지 않습니다."}},
    {VEQ_PANE_TEXT_PATH_TOO_LONG,
     {"The path of the downloaded case is too long to be opened:\r\r%1",
      "下载的案例路径太长，无法打开：\r\r%1", "下載的案例路徑太長，無法開啟：\r\r%1",
      "ダウンロードしたケースのパスが長すぎて開けません：\r\r%1",
      "다운로드한 케이스의 경로가 너무 길어 열 수 없습니다:\r\r%1"}},
    {VEQ_PANE_TEXT_USER_TOO_LONG,
     {"The user ID, name or password is longer than the service accepts.",
      "用户 ID、名称或密码超过了服务允许的长度。", "使用者 ID、名稱或密碼超過了服務允許的長度。",
      "ユーザー ID、名前またはパスワードがサービスの許容する長さを超えています。",
      "사용자 ID, 이름 또는 암호가 서비스에서 허용하는 길이보다 깁니다."}},
    {VEQ_PANE_TEXT_NETWORK_SILENT,
     {"The private network did not answer when the program started (no answer from %1), so the "
      "service's case list cannot be fetched.\r\rCheck the VPN connection, then start the program again.",
      "程序启动时专用网络没有应答（%1 无应答），因此无法获取服务的案例列表。\r\r"
      "请检查 VPN 连接，然后重新启动程序。",
      "程式啟動時私人網路沒有回應（%1 無回應），因此無法取得服務的案例清單。\r\r"
      "請檢查 VPN 連線，然後重新啟動程式。",
      "起動時にプライベートネットワークが応答しなかったため（%1 から応答なし）、サービスのケース一覧を"
      "取得できません。\r\rVPN 接続を確認し、プログラムを再起動してください。",
      "시작할 때 사설 네트워크가 응답하지 않아(%1에서 응답 없음) 서비스의 케이스 목록을 가져올 수 "
      "없습니다.\r\rVPN 연결을 확인한 다음 프로그램을 다시 시작하십시오."}},
};

// The lookup does not compare Id, so a misplaced row would show the wrong message and a missing
// one could lead past the table.
static_assert(std::size(VEQ_PANE_TEXT_ROWS) == VEQ_PANE_TEXT_COUNT && Text_Rows_In_Order(VEQ_PANE_TEXT_ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string VEQ_Pane_Text(VEQ_Pane_Text_Id id, std::initializer_list<std::string_view> arguments) {
    // The end marker is refused as well: with six texts the valid ids are 0 to 5.
    if (id < 0 || id >= VEQ_PANE_TEXT_COUNT) return {};
    return Text_Fill(Language_Text(VEQ_PANE_TEXT_ROWS[id].Text, Language_Index), arguments);
}
