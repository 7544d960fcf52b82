#include "jobs/job_texts.h"

#include "base/message_box.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

namespace {

// English, simplified Chinese, traditional Chinese, Japanese, Korean; empty: the English text.
const char* const TEXTS[JOB_TEXT_COUNT][5] = {
    {"The solver could not be started: %1", "无法启动求解器：%1", "無法啟動求解器：%1",
     "ソルバーを起動できませんでした：%1", "솔버를 시작할 수 없습니다: %1"},
    {"The solver could not be paused: %1", "无法暂停求解器：%1", "無法暫停求解器：%1",
     "ソルバーを一時停止できませんでした：%1", "솔버를 일시 정지할 수 없습니다: %1"},
    {"The solver could not be resumed: %1", "无法继续求解器：%1", "無法繼續求解器：%1",
     "ソルバーを再開できませんでした：%1", "솔버를 재개할 수 없습니다: %1"},
    {"The solver could not be stopped: %1", "无法停止求解器：%1", "無法停止求解器：%1",
     "ソルバーを停止できませんでした：%1", "솔버를 중지할 수 없습니다: %1"},
    {"You can not run in offline mode", "", "", "", ""},
    {"The analysis could not be started: %1", "无法启动分析：%1", "無法啟動分析：%1",
     "解析を開始できませんでした：%1", "해석을 시작할 수 없습니다: %1"},
    {"The solver ended without reporting its progress: see its output in %1",
     "求解器未报告进度即已结束：请查看 %1 中的输出", "求解器未回報進度即已結束：請查看 %1 中的輸出",
     "ソルバーは進捗を報告せずに終了しました：%1 の出力を確認してください",
     "솔버가 진행 상황을 보고하지 않고 종료했습니다: %1 의 출력을 확인하십시오"},
};

int Column() {
    switch (Language_Index) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 0;
    }
}

} // namespace

std::string Job_Text(Job_Text_Id id, std::string_view argument) {
    if (id < 0 || id >= JOB_TEXT_COUNT) return {};
    const char* text = TEXTS[id][Column()];
    if (text[0] == '\0') text = TEXTS[id][0];
    std::string s(text);
    const std::size_t at = s.find("%1");
    if (at != std::string::npos) s.replace(at, 2, argument);
    return s;
}

void Job_Error_Box(std::string_view text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}
