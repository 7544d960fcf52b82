#include "netclient/net_texts.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

struct Own_Text {
    int Number;
    const char* Text;
};

// Kept exactly as the library shows them, trailing blanks included.
constexpr Own_Text Own_Texts[] = {
    {1013, "서버에 연결할 수 없습니다."},
    {1014, "전송파일 정보 보내기 실패."},
    {1015, "파일이 없습니다."},
    {1016, "파일 전송 실패."},
    {1017, "서버측 처리 오류."},
    {1018, "서버 데이터베이스 연결 오류."},
    {1019, "스토리지 용량이 부족합니다."},
    {1020, "솔버 실행 오류."},
    {1021, "등록된 ID가 아니거나 비밀번호가 다릅니다."},
    {1022, "CASE 데이터 쿼리 오류."},
    {1023, "case 디렉터리 생성 실패."},
    {1024, "같은 이름의 케이스가 존제합니다. 케이스이름을 변경후 다시 확인바랍니다. "},
    {1025, "케이스 정보 수신 실패."},
    {1026, "해당 케이스정보가 1개이상이거나 없습니다."},
    {1027, "해당 케이스의 해석처리가 완료되지 않았습니다."},
    {1028, "해당 케이스의 저장경로가 서버에 존제하지 않습니다."},
    {1029, "케이스정보는 존제하나 해당파일들이 존제하지 않습니다."},
    {1030, "케이스 해석파일 수신 실패."},
    {1031, "케이스 정보 삭제 실패."},
    {1032, "정의되지 않은 요청. 프로그램 업데이트 요망."},
    {1033, "정의되지 않은 결과입니다. 프로그램을 업데이트 후 재 사용하세요."},
    {1034, "요청 데이터 전송 실패."},
    {1035, "처리결과 받기 실패."},
    {1036, "해석파일 전송 실패."},
    {1037, "솔버실행요청 데이터 전송 실패."},
    {1038, "케이스 정보 받기 실패."},
    {1039, "확장 케이스 정보 받기 실패."},
    {1040, "케이스 해석 파일 받기 실패."},
    {1041, "케이스 해석 압축파일 받기 실패."},
    {1042, "케이스 정보를 업데이트 중입니다..."},
    {1043, "케이스정보 갯수 받기 실패."},
    {1044, "케이스정보 받기 실패."},
    {1045, "전송 파일갯수 받기 실패."},
    {1046, "파일정보 받기 실패."},
    {1047, "파일 수신 실패."},
    // A text handed to the library that does not fit its field on the wire (it is never cut).
    {1048, "입력한 내용이 허용된 길이를 넘습니다."},
    {1050, "케이스 정보를 삭제 중입니다..."},
    {1051, "확인"},
    {1052, "압축진행중.."},
    {1053, "해석 중지 요청이 실패하였습니다."},
    {1054, "해석이 이미 완료되었거나 중지 상태입니다.  "},
    {1055, "케이스 해석 취소를 요청중입니다."},
};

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

const char* Net_Own_Text(int number) {
    for (const Own_Text& t : Own_Texts) {
        if (t.Number == number) return t.Text;
    }
    return "";
}

std::string Net_Text(int number) {
    VEQ_Net_Dialogs dialogs = Installed_Copy();
    if (dialogs.Text) {
        std::string text = dialogs.Text(number);
        if (!text.empty()) return text;
    }
    return Net_Own_Text(number);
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
