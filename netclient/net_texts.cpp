#include "netclient/net_texts.h"

#include <array>
#include <condition_variable>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean. The Korean texts are the
// library's own, kept exactly as it has always shown them, trailing blanks included. Message 1013 has
// one row per cause (Net_Connect_Failure), all under the one number callers know.
struct Own_Text {
    int Number;
    int Cause;
    const char* Text[5];
};

constexpr int Korean_Column = 4;

constexpr Own_Text Own_Texts[] = {
    {1013,
     0,
     {"Cannot connect to the server.", "无法连接到服务器。", "無法連線到伺服器。",
      "サーバーに接続できません。", "서버에 연결할 수 없습니다."}},
    {1013,
     1,
     {"Cannot connect to the server: the server file serverinfo.dat cannot be used (damaged, or writable by "
      "other users).",
      "无法连接到服务器：服务器文件 serverinfo.dat 无法使用（已损坏，或其他用户可写）。",
      "無法連線到伺服器：伺服器檔案 serverinfo.dat 無法使用（已損壞，或其他使用者可寫入）。",
      "サーバーに接続できません。サーバーファイル serverinfo.dat "
      "を使用できません（破損しているか、他のユーザーが書き込めます）。",
      "서버에 연결할 수 없습니다. 서버 파일 serverinfo.dat를 사용할 수 없습니다(손상되었거나 다른 사용자가 "
      "쓸 수 있음)."}},
    {1013,
     2,
     {"Cannot connect to the server: another transfer with the server is still running.",
      "无法连接到服务器：与服务器的另一项传输仍在进行。", "無法連線到伺服器：與伺服器的另一項傳輸仍在進行。",
      "サーバーに接続できません。サーバーとの別の転送がまだ実行中です。",
      "서버에 연결할 수 없습니다. 서버와의 다른 전송이 아직 진행 중입니다."}},
    {1014,
     0,
     {"Failed to send the information of the files to transfer.", "发送传输文件信息失败。",
      "傳送傳輸檔案資訊失敗。", "転送ファイル情報の送信に失敗しました。", "전송파일 정보 보내기 실패."}},
    {1015,
     0,
     {"The file does not exist.", "文件不存在。", "檔案不存在。", "ファイルがありません。",
      "파일이 없습니다."}},
    {1016,
     0,
     {"Failed to send the file.", "文件发送失败。", "檔案傳送失敗。", "ファイルの送信に失敗しました。",
      "파일 전송 실패."}},
    {1017,
     0,
     {"Processing error on the server.", "服务器端处理错误。", "伺服器端處理錯誤。",
      "サーバー側の処理エラーです。", "서버측 처리 오류."}},
    {1018,
     0,
     {"Database connection error on the server.", "服务器数据库连接错误。", "伺服器資料庫連線錯誤。",
      "サーバーのデータベース接続エラーです。", "서버 데이터베이스 연결 오류."}},
    {1019,
     0,
     {"Not enough storage space.", "存储空间不足。", "儲存空間不足。", "ストレージの容量が不足しています。",
      "스토리지 용량이 부족합니다."}},
    {1020,
     0,
     {"Solver run error.", "求解器运行错误。", "求解器執行錯誤。", "ソルバーの実行エラーです。",
      "솔버 실행 오류."}},
    {1021,
     0,
     {"The ID is not registered or the password is wrong.", "该 ID 未注册或密码错误。",
      "該 ID 未註冊或密碼錯誤。", "登録されていない ID か、パスワードが違います。",
      "등록된 ID가 아니거나 비밀번호가 다릅니다."}},
    {1022,
     0,
     {"CASE data query error.", "CASE 数据查询错误。", "CASE 資料查詢錯誤。",
      "CASE データのクエリエラーです。", "CASE 데이터 쿼리 오류."}},
    {1023,
     0,
     {"Failed to create the case directory.", "创建 case 目录失败。", "建立 case 目錄失敗。",
      "case ディレクトリの作成に失敗しました。", "case 디렉터리 생성 실패."}},
    {1024,
     0,
     {"A case with the same name exists. Change the case name and try again.",
      "已存在同名的案例。请更改案例名称后重试。", "已存在同名的案例。請變更案例名稱後重試。",
      "同じ名前のケースが存在します。ケース名を変更してから再度確認してください。",
      "같은 이름의 케이스가 존제합니다. 케이스이름을 변경후 다시 확인바랍니다. "}},
    {1025,
     0,
     {"Failed to receive the case information.", "接收案例信息失败。", "接收案例資訊失敗。",
      "ケース情報の受信に失敗しました。", "케이스 정보 수신 실패."}},
    {1026,
     0,
     {"There is more than one record of this case, or none.", "该案例信息有多条或不存在。",
      "該案例資訊有多筆或不存在。", "該当するケース情報が複数あるか、ありません。",
      "해당 케이스정보가 1개이상이거나 없습니다."}},
    {1027,
     0,
     {"The analysis of this case has not finished.", "该案例的分析处理尚未完成。",
      "該案例的分析處理尚未完成。", "該当ケースの解析処理が完了していません。",
      "해당 케이스의 해석처리가 완료되지 않았습니다."}},
    {1028,
     0,
     {"The storage folder of this case does not exist on the server.", "该案例的保存路径在服务器上不存在。",
      "該案例的儲存路徑在伺服器上不存在。", "該当ケースの保存先がサーバーに存在しません。",
      "해당 케이스의 저장경로가 서버에 존제하지 않습니다."}},
    {1029,
     0,
     {"The case information exists, but its files do not.", "案例信息存在，但其文件不存在。",
      "案例資訊存在，但其檔案不存在。", "ケース情報はありますが、該当するファイルがありません。",
      "케이스정보는 존제하나 해당파일들이 존제하지 않습니다."}},
    {1030,
     0,
     {"Failed to receive the analysis files of the case.", "接收案例分析文件失败。", "接收案例分析檔案失敗。",
      "ケースの解析ファイルの受信に失敗しました。", "케이스 해석파일 수신 실패."}},
    {1031,
     0,
     {"Failed to delete the case information.", "删除案例信息失败。", "刪除案例資訊失敗。",
      "ケース情報の削除に失敗しました。", "케이스 정보 삭제 실패."}},
    {1032,
     0,
     {"Undefined request. Please update the program.", "未定义的请求。请更新程序。",
      "未定義的要求。請更新程式。", "定義されていない要求です。プログラムを更新してください。",
      "정의되지 않은 요청. 프로그램 업데이트 요망."}},
    {1033,
     0,
     {"Undefined result. Update the program and use it again.", "未定义的结果。请更新程序后再使用。",
      "未定義的結果。請更新程式後再使用。",
      "定義されていない結果です。プログラムを更新してから再度ご使用ください。",
      "정의되지 않은 결과입니다. 프로그램을 업데이트 후 재 사용하세요."}},
    {1034,
     0,
     {"Failed to send the request data.", "发送请求数据失败。", "傳送要求資料失敗。",
      "要求データの送信に失敗しました。", "요청 데이터 전송 실패."}},
    {1035,
     0,
     {"Failed to receive the processing result.", "接收处理结果失败。", "接收處理結果失敗。",
      "処理結果の受信に失敗しました。", "처리결과 받기 실패."}},
    {1036,
     0,
     {"Failed to send the analysis files.", "发送分析文件失败。", "傳送分析檔案失敗。",
      "解析ファイルの送信に失敗しました。", "해석파일 전송 실패."}},
    {1037,
     0,
     {"Failed to send the solver run request.", "发送求解器运行请求数据失败。",
      "傳送求解器執行要求資料失敗。", "ソルバー実行要求データの送信に失敗しました。",
      "솔버실행요청 데이터 전송 실패."}},
    {1038,
     0,
     {"Failed to get the case information.", "获取案例信息失败。", "取得案例資訊失敗。",
      "ケース情報の取得に失敗しました。", "케이스 정보 받기 실패."}},
    {1039,
     0,
     {"Failed to get the extended case information.", "获取扩展案例信息失败。", "取得擴充案例資訊失敗。",
      "拡張ケース情報の取得に失敗しました。", "확장 케이스 정보 받기 실패."}},
    {1040,
     0,
     {"Failed to get the analysis files of the case.", "获取案例分析文件失败。", "取得案例分析檔案失敗。",
      "ケースの解析ファイルの取得に失敗しました。", "케이스 해석 파일 받기 실패."}},
    {1041,
     0,
     {"Failed to get the compressed analysis file of the case.", "获取案例分析压缩文件失败。",
      "取得案例分析壓縮檔失敗。", "ケースの解析圧縮ファイルの取得に失敗しました。",
      "케이스 해석 압축파일 받기 실패."}},
    {1042,
     0,
     {"Updating the case information...", "正在更新案例信息...", "正在更新案例資訊...",
      "ケース情報を更新しています...", "케이스 정보를 업데이트 중입니다..."}},
    {1043,
     0,
     {"Failed to get the number of cases.", "获取案例信息数量失败。", "取得案例資訊數量失敗。",
      "ケース情報の件数の取得に失敗しました。", "케이스정보 갯수 받기 실패."}},
    {1044,
     0,
     {"Failed to get a case record.", "获取案例记录失败。", "取得案例記錄失敗。",
      "ケースレコードの取得に失敗しました。", "케이스정보 받기 실패."}},
    {1045,
     0,
     {"Failed to get the number of files to transfer.", "获取传输文件数量失败。", "取得傳輸檔案數量失敗。",
      "転送ファイル数の取得に失敗しました。", "전송 파일갯수 받기 실패."}},
    {1046,
     0,
     {"Failed to get the file information.", "获取文件信息失败。", "取得檔案資訊失敗。",
      "ファイル情報の取得に失敗しました。", "파일정보 받기 실패."}},
    {1047,
     0,
     {"Failed to receive the file.", "文件接收失败。", "檔案接收失敗。", "ファイルの受信に失敗しました。",
      "파일 수신 실패."}},
    {1048,
     0,
     {"The text entered is longer than allowed.", "输入的内容超过了允许的长度。",
      "輸入的內容超過了允許的長度。", "入力された内容が許容される長さを超えています。",
      "입력한 내용이 허용된 길이를 넘습니다."}},
    {1050,
     0,
     {"Deleting the case information...", "正在删除案例信息...", "正在刪除案例資訊...",
      "ケース情報を削除しています...", "케이스 정보를 삭제 중입니다..."}},
    {1051, 0, {"Confirm", "确认", "確認", "確認", "확인"}},
    {1052, 0, {"Compressing..", "正在压缩..", "正在壓縮..", "圧縮中..", "압축진행중.."}},
    {1053,
     0,
     {"The request to stop the analysis failed.", "停止分析的请求失败。", "停止分析的要求失敗。",
      "解析の停止要求に失敗しました。", "해석 중지 요청이 실패하였습니다."}},
    {1054,
     0,
     {"The analysis has already finished or is stopped.", "分析已完成或已处于停止状态。",
      "分析已完成或已處於停止狀態。", "解析はすでに完了しているか、停止状態です。",
      "해석이 이미 완료되었거나 중지 상태입니다.  "}},
    {1055,
     0,
     {"Requesting the cancellation of the case analysis.", "正在请求取消案例分析。", "正在要求取消案例分析。",
      "ケース解析の取り消しを要求しています。", "케이스 해석 취소를 요청중입니다."}},
    {1056,
     0,
     {"The server was slower than %2 bytes per second for longer than %1 s; the request was ended.",
      "服务器的速度低于每秒 %2 字节的时间超过 %1 秒，请求已终止。",
      "伺服器的速度低於每秒 %2 位元組的時間超過 %1 秒，要求已終止。",
      "サーバーの速度が毎秒 %2 バイトを下回った状態が %1 秒を超えたため、要求を終了しました。",
      "서버 속도가 초당 %2바이트보다 느린 상태가 %1초를 넘어 요청을 종료했습니다."}},
    {1057,
     0,
     {"Connecting to the server...", "正在连接服务器...", "正在連線到伺服器...",
      "サーバーに接続しています...", "서버에 연결하는 중입니다..."}},
};

constexpr bool Rows_Increase() {
    for (std::size_t k = 1; k < std::size(Own_Texts); ++k) {
        const Own_Text &a = Own_Texts[k - 1], &b = Own_Texts[k];
        if (b.Number < a.Number || (b.Number == a.Number && b.Cause <= a.Cause)) return false;
    }
    return true;
}
static_assert(Rows_Increase(), "the library's texts are kept in increasing order of number and cause");

constexpr std::size_t Number_Count() {
    std::size_t n = 0;
    for (std::size_t k = 0; k < std::size(Own_Texts); ++k) n += Own_Texts[k].Cause == 0;
    return n;
}

constexpr auto Numbers = [] {
    std::array<int, Number_Count()> numbers{};
    std::size_t n = 0;
    for (const Own_Text& t : Own_Texts)
        if (t.Cause == 0) numbers[n++] = t.Number;
    return numbers;
}();

std::mutex Dialogs_Lock;
VEQ_Net_Dialogs& Installed() {
    static VEQ_Net_Dialogs dialogs;
    return dialogs;
}

VEQ_Net_Dialogs Installed_Copy() {
    std::lock_guard<std::mutex> lock(Dialogs_Lock);
    return Installed();
}

void To_Standard_Error(const std::string& text) { std::fprintf(stderr, "VEQNet: %s\n", text.c_str()); }

class Headless_Dialog final : public VEQ_Progress_Dialog {
public:
    Headless_Dialog() { ready = 1; }
    void AddTransferred(std::int32_t) override {}
    void JobEnded() override {
        std::lock_guard<std::mutex> lock(lock_);
        ended_ = true;
        changed_.notify_all();
    }
    std::int32_t NotifyCaller(std::int32_t, const std::string&) override { return 0; }
    void ShowError(const std::string& text) override { To_Standard_Error(text); }
    void BeginFile(const std::string&, std::int64_t) override {}
    void SetTotal(std::int64_t) override {}
    void SetStatusText(const std::string&, const std::string&) override {}
    void Run_Modal() override {
        std::unique_lock<std::mutex> lock(lock_);
        changed_.wait(lock, [this] { return ended_; });
    }
    void Show_Modeless() override {}

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool ended_ = false;
};

} // namespace

std::string_view Net_Text_In(int number, int column, Net_Connect_Failure cause) {
    const int wanted = number == 1013 ? static_cast<int>(cause) : 0;
    for (const Own_Text& t : Own_Texts) {
        if (t.Number == number && t.Cause == wanted) return t.Text[column >= 0 && column < 5 ? column : 0];
    }
    return {};
}

std::span<const int> Net_Text_Numbers() { return Numbers; }

namespace {

int Language_Column_Now() {
    VEQ_Net_Dialogs dialogs = Installed_Copy();
    return dialogs.Language ? dialogs.Language() : Korean_Column;
}

} // namespace

std::string Net_Text(int number) { return std::string(Net_Text_In(number, Language_Column_Now())); }

std::string Net_Connect_Failure_Text(Net_Connect_Failure cause) {
    return std::string(Net_Text_In(1013, Language_Column_Now(), cause));
}

std::string Net_Seconds_Text(int ms) {
    std::string text = std::to_string(ms / 1000);
    if (int rest = ms % 1000; rest != 0) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03d", rest);
        text += fraction;
        while (text.back() == '0') text.pop_back();
    }
    return text;
}

std::string Net_Deadline_Text(const Net_Timeouts& timeouts) {
    std::string text = Net_Text(1056);
    for (const auto& [mark, value] :
         {std::pair<const char*, std::string>{"%1", Net_Seconds_Text(timeouts.Receive_Ms)},
          {"%2", std::to_string(timeouts.Min_Rate)}}) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 2, value);
    }
    return text;
}

void Net_Install_Dialogs(VEQ_Net_Dialogs dialogs) {
    std::lock_guard<std::mutex> lock(Dialogs_Lock);
    Installed() = dialogs.Make ? std::move(dialogs) : VEQ_Net_Dialogs{};
}

void Net_Message_Box(void* owner, const std::string& text) {
    VEQ_Net_Dialogs dialogs = Installed_Copy();
    if (dialogs.Message_Box) {
        dialogs.Message_Box(owner, text);
    } else {
        To_Standard_Error(text);
    }
}

std::unique_ptr<VEQ_Progress_Dialog> Net_Headless_Dialog() { return std::make_unique<Headless_Dialog>(); }

std::unique_ptr<VEQ_Progress_Dialog> Net_Make_Dialog(int resource, void* owner, bool modal,
                                                     const std::string& text) {
    VEQ_Net_Dialogs dialogs = Installed_Copy();
    std::unique_ptr<VEQ_Progress_Dialog> dialog;
    if (dialogs.Make) dialog = dialogs.Make(resource, owner, modal, text);
    return dialog ? std::move(dialog) : Net_Headless_Dialog();
}
