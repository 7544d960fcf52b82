#include "online/net_texts.h"

#include "model/shell/program_texts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Net_Text_Row {
    int Number;
    const char* Text[5];
};

constexpr Net_Text_Row NET_TEXTS[] = {
    {1013,
     {"Cannot connect to the server.", "无法连接到服务器。", "無法連線到伺服器。",
      "サーバーに接続できません。", "서버에 연결할 수 없습니다."}},
    {1014,
     {"Failed to send the information of the files to transfer.", "发送传输文件信息失败。",
      "傳送傳輸檔案資訊失敗。", "転送ファイル情報の送信に失敗しました。", "전송파일 정보 보내기 실패."}},
    {1015,
     {"The file does not exist.", "文件不存在。", "檔案不存在。", "ファイルがありません。",
      "파일이 없습니다."}},
    {1016,
     {"Failed to send the file.", "文件发送失败。", "檔案傳送失敗。", "ファイルの送信に失敗しました。",
      "파일 전송 실패."}},
    {1017,
     {"Processing error on the server.", "服务器端处理错误。", "伺服器端處理錯誤。",
      "サーバー側の処理エラーです。", "서버측 처리 오류."}},
    {1018,
     {"Database connection error on the server.", "服务器数据库连接错误。", "伺服器資料庫連線錯誤。",
      "サーバーのデータベース接続エラーです。", "서버 데이터베이스 연결 오류."}},
    {1019,
     {"Not enough storage space.", "存储空间不足。", "儲存空間不足。", "ストレージの容量が不足しています。",
      "스토리지 용량이 부족합니다."}},
    {1020,
     {"Solver run error.", "求解器运行错误。", "求解器執行錯誤。", "ソルバーの実行エラーです。",
      "솔버 실행 오류."}},
    {1021,
     {"The ID is not registered or the password is wrong.", "该 ID 未注册或密码错误。",
      "該 ID 未註冊或密碼錯誤。", "登録されていない ID か、パスワードが違います。",
      "등록된 ID가 아니거나 비밀번호가 다릅니다."}},
    {1022,
     {"CASE data query error.", "CASE 数据查询错误。", "CASE 資料查詢錯誤。",
      "CASE データのクエリエラーです。", "CASE 데이터 쿼리 오류."}},
    {1023,
     {"Failed to create the case directory.", "创建 case 目录失败。", "建立 case 目錄失敗。",
      "case ディレクトリの作成に失敗しました。", "case 디렉터리 생성 실패."}},
    {1024,
     {"A case with the same name exists. Change the case name and try again.",
      "已存在同名的案例。请更改案例名称后重试。", "已存在同名的案例。請變更案例名稱後重試。",
      "同じ名前のケースが存在します。ケース名を変更してから再度確認してください。",
      "같은 이름의 케이스가 존제합니다. 케이스이름을 변경후 다시 확인바랍니다. "}},
    {1025,
     {"Failed to receive the case information.", "接收案例信息失败。", "接收案例資訊失敗。",
      "ケース情報の受信に失敗しました。", "케이스 정보 수신 실패."}},
    {1026,
     {"There is more than one record of this case, or none.", "该案例信息有多条或不存在。",
      "該案例資訊有多筆或不存在。", "該当するケース情報が複数あるか、ありません。",
      "해당 케이스정보가 1개이상이거나 없습니다."}},
    {1027,
     {"The analysis of this case has not finished.", "该案例的分析处理尚未完成。",
      "該案例的分析處理尚未完成。", "該当ケースの解析処理が完了していません。",
      "해당 케이스의 해석처리가 완료되지 않았습니다."}},
    {1028,
     {"The storage folder of this case does not exist on the server.", "该案例的保存路径在服务器上不存在。",
      "該案例的儲存路徑在伺服器上不存在。", "該当ケースの保存先がサーバーに存在しません。",
      "해당 케이스의 저장경로가 서버에 존제하지 않습니다."}},
    {1029,
     {"The case information exists, but its files do not.", "案例信息存在，但其文件不存在。",
      "案例資訊存在，但其檔案不存在。", "ケース情報はありますが、該当するファイルがありません。",
      "케이스정보는 존제하나 해당파일들이 존제하지 않습니다."}},
    {1030,
     {"Failed to receive the analysis files of the case.", "接收案例分析文件失败。", "接收案例分析檔案失敗。",
      "ケースの解析ファイルの受信に失敗しました。", "케이스 해석파일 수신 실패."}},
    {1031,
     {"Failed to delete the case information.", "删除案例信息失败。", "刪除案例資訊失敗。",
      "ケース情報の削除に失敗しました。", "케이스 정보 삭제 실패."}},
    {1032,
     {"Undefined request. Please update the program.", "未定义的请求。请更新程序。",
      "未定義的要求。請更新程式。", "定義されていない要求です。プログラムを更新してください。",
      "정의되지 않은 요청. 프로그램 업데이트 요망."}},
    {1033,
     {"Undefined result. Update the program and use it again.", "未定义的结果。请更新程序后再使用。",
      "未定義的結果。請更新程式後再使用。",
      "定義されていない結果です。プログラムを更新してから再度ご使用ください。",
      "정의되지 않은 결과입니다. 프로그램을 업데이트 후 재 사용하세요."}},
    {1034,
     {"Failed to send the request data.", "发送请求数据失败。", "傳送要求資料失敗。",
      "要求データの送信に失敗しました。", "요청 데이터 전송 실패."}},
    {1035,
     {"Failed to receive the processing result.", "接收处理结果失败。", "接收處理結果失敗。",
      "処理結果の受信に失敗しました。", "처리결과 받기 실패."}},
    {1036,
     {"Failed to send the analysis files.", "发送分析文件失败。", "傳送分析檔案失敗。",
      "解析ファイルの送信に失敗しました。", "해석파일 전송 실패."}},
    {1037,
     {"Failed to send the solver run request.", "发送求解器运行请求数据失败。",
      "傳送求解器執行要求資料失敗。", "ソルバー実行要求データの送信に失敗しました。",
      "솔버실행요청 데이터 전송 실패."}},
    {1038,
     {"Failed to get the case information.", "获取案例信息失败。", "取得案例資訊失敗。",
      "ケース情報の取得に失敗しました。", "케이스 정보 받기 실패."}},
    {1039,
     {"Failed to get the extended case information.", "获取扩展案例信息失败。", "取得擴充案例資訊失敗。",
      "拡張ケース情報の取得に失敗しました。", "확장 케이스 정보 받기 실패."}},
    {1040,
     {"Failed to get the analysis files of the case.", "获取案例分析文件失败。", "取得案例分析檔案失敗。",
      "ケースの解析ファイルの取得に失敗しました。", "케이스 해석 파일 받기 실패."}},
    {1041,
     {"Failed to get the compressed analysis file of the case.", "获取案例分析压缩文件失败。",
      "取得案例分析壓縮檔失敗。", "ケースの解析圧縮ファイルの取得に失敗しました。",
      "케이스 해석 압축파일 받기 실패."}},
    {1042,
     {"Updating the case information...", "正在更新案例信息...", "正在更新案例資訊...",
      "ケース情報を更新しています...", "케이스 정보를 업데이트 중입니다..."}},
    {1043,
     {"Failed to get the number of cases.", "获取案例信息数量失败。", "取得案例資訊數量失敗。",
      "ケース情報の件数の取得に失敗しました。", "케이스정보 갯수 받기 실패."}},
    {1044,
     {"Failed to get a case record.", "获取案例记录失败。", "取得案例記錄失敗。",
      "ケースレコードの取得に失敗しました。", "케이스정보 받기 실패."}},
    {1045,
     {"Failed to get the number of files to transfer.", "获取传输文件数量失败。", "取得傳輸檔案數量失敗。",
      "転送ファイル数の取得に失敗しました。", "전송 파일갯수 받기 실패."}},
    {1046,
     {"Failed to get the file information.", "获取文件信息失败。", "取得檔案資訊失敗。",
      "ファイル情報の取得に失敗しました。", "파일정보 받기 실패."}},
    {1047,
     {"Failed to receive the file.", "文件接收失败。", "檔案接收失敗。", "ファイルの受信に失敗しました。",
      "파일 수신 실패."}},
    {1048,
     {"The text entered is longer than allowed.", "输入的内容超过了允许的长度。",
      "輸入的內容超過了允許的長度。", "入力された内容が許容される長さを超えています。",
      "입력한 내용이 허용된 길이를 넘습니다."}},
    {1050,
     {"Deleting the case information...", "正在删除案例信息...", "正在刪除案例資訊...",
      "ケース情報を削除しています...", "케이스 정보를 삭제 중입니다..."}},
    {1051, {"Confirm", "确认", "確認", "確認", "확인"}},
    {1052, {"Compressing..", "正在压缩..", "正在壓縮..", "圧縮中..", "압축진행중.."}},
    {1053,
     {"The request to stop the analysis failed.", "停止分析的请求失败。", "停止分析的要求失敗。",
      "解析の停止要求に失敗しました。", "해석 중지 요청이 실패하였습니다."}},
    {1054,
     {"The analysis has already finished or is stopped.", "分析已完成或已处于停止状态。",
      "分析已完成或已處於停止狀態。", "解析はすでに完了しているか、停止状態です。",
      "해석이 이미 완료되었거나 중지 상태입니다.  "}},
    {1055,
     {"Requesting the cancellation of the case analysis.", "正在请求取消案例分析。", "正在要求取消案例分析。",
      "ケース解析の取り消しを要求しています。", "케이스 해석 취소를 요청중입니다."}},
};

constexpr bool Numbers_Increase() {
    for (std::size_t k = 1; k < std::size(NET_TEXTS); ++k)
        if (NET_TEXTS[k].Number <= NET_TEXTS[k - 1].Number) return false;
    return true;
}
static_assert(Numbers_Increase(), "the library's texts are kept in increasing order of their numbers");

constexpr auto NUMBERS = [] {
    std::array<int, std::size(NET_TEXTS)> numbers{};
    for (std::size_t k = 0; k < numbers.size(); ++k) numbers[k] = NET_TEXTS[k].Number;
    return numbers;
}();

struct Dialog_Text_Row {
    VEQ_Dialog_Text_Id Id;
    const char* Text[5];
};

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
    const auto row = std::lower_bound(std::begin(NET_TEXTS), std::end(NET_TEXTS), number,
                                      [](const Net_Text_Row& r, int n) { return r.Number < n; });
    if (row == std::end(NET_TEXTS) || row->Number != number) return {};
    return Language_Text(row->Text, language);
}

std::string_view VEQ_Dialog_Text(VEQ_Dialog_Text_Id id, std::int32_t language) {
    if (id < 0 || id >= VEQ_DIALOG_TEXT_COUNT) return {};
    return Language_Text(DIALOG_TEXTS[id].Text, language);
}

std::span<const int> VEQ_Net_Text_Numbers() { return NUMBERS; }
