/*
 * Supplies the job messages in the user's language and shows them. Job_Text picks a row of the
 * table by its id and a cell by Column, falls back to English for an empty cell, and fills the
 * numbered places; Job_Spawn_Failure_Text maps a failed start onto those rows. The language is
 * read at each call, so a change shows in the next text. The rows have to stand in the order of
 * Job_Text_Id, and each row needs all five strings, an empty one where there is no translation,
 * since Job_Text reads the first character without a null test.
 */
#include "jobs/job_texts.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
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
    {"You can not run in offline mode", "离线模式下不能运行", "離線模式下不能執行",
     "オフラインモードでは実行できません", "오프라인 모드에서는 실행할 수 없습니다"},
    {"The analysis could not be started: %1", "无法启动分析：%1", "無法啟動分析：%1",
     "解析を開始できませんでした：%1", "해석을 시작할 수 없습니다: %1"},
    {"The solver ended without reporting its progress: see its output in %1",
     "求解器未报告进度即已结束：请查看 %1 中的输出", "求解器未回報進度即已結束：請查看 %1 中的輸出",
     "ソルバーは進捗を報告せずに終了しました：%1 の出力を確認してください",
     "솔버가 진행 상황을 보고하지 않고 종료했습니다: %1 의 출력을 확인하십시오"},
    {"the launcher \"%1\" is missing: place it in the program folder \"%2\"",
     "缺少启动器“%1”：请将其放在程序文件夹“%2”中", "缺少啟動器「%1」：請將其放在程式資料夾「%2」中",
     "ランチャー「%1」がありません：プログラムフォルダー「%2」に置いてください",
     "실행기 \"%1\"이(가) 없습니다: 프로그램 폴더 \"%2\"에 두십시오"},
    {"After Stop these processes of the job still run: %1", "停止后该作业的以下进程仍在运行：%1",
     "停止後該作業的下列程序仍在執行：%1", "停止後もこのジョブの次のプロセスが動作しています：%1",
     "중지 후에도 작업의 다음 프로세스가 계속 실행 중입니다: %1"},
    {"The job was stopped", "作业已停止", "作業已停止", "ジョブは停止されました", "작업이 중지되었습니다"},
    {"The solver of the case \"%1\" is still running: wait for its job to end, or stop it in the Job "
     "Monitor, before running the case again",
     "案例“%1”的求解器仍在运行：请等待其作业结束，或在作业管理器中停止它，然后再运行该案例",
     "案例「%1」的求解器仍在執行：請等待其作業結束，或在作業管理器中停止它，然後再執行該案例",
     "ケース「%1」のソルバーはまだ実行中です：ジョブが終わるのを待つか、ジョブ管理で停止してから、"
     "もう一度実行してください",
     "케이스 \"%1\"의 솔버가 아직 실행 중입니다: 작업이 끝날 때까지 기다리거나 작업 관리자에서 "
     "중지한 후 다시 실행하십시오"},
    {"The die structural analysis is not available in the online edition.", "在线版不提供模具结构分析。",
     "線上版不提供模具結構分析。", "オンライン版では金型構造解析を利用できません。",
     "온라인 버전에서는 금형 구조 해석을 사용할 수 없습니다."},
    {"The springback analysis is not available in the online edition.", "在线版不提供回弹分析。",
     "線上版不提供回彈分析。", "オンライン版ではスプリングバック解析を利用できません。",
     "온라인 버전에서는 스프링백 해석을 사용할 수 없습니다."},
    {"a path is no absolute path: \"%1\"", "路径不是绝对路径：“%1”", "路徑不是絕對路徑：「%1」",
     "パスが絶対パスではありません：「%1」", "경로가 절대 경로가 아닙니다: \"%1\""},
    {"a path is longer than 260 characters: \"%1\"", "路径超过 260 个字符：“%1”",
     "路徑超過 260 個字元：「%1」", "パスが 260 文字を超えています：「%1」",
     "경로가 260자를 넘습니다: \"%1\""},
    {"the title is longer than 260 characters: \"%1\"", "标题超过 260 个字符：“%1”",
     "標題超過 260 個字元：「%1」", "タイトルが 260 文字を超えています：「%1」",
     "제목이 260자를 넘습니다: \"%1\""},
    {"no solver process is known yet", "尚无已知的求解器进程", "尚無已知的求解器程序",
     "ソルバーのプロセスがまだわかりません", "아직 알려진 솔버 프로세스가 없습니다"},
    {"the solver process %1 has ended", "求解器进程 %1 已结束", "求解器程序 %1 已結束",
     "ソルバーのプロセス %1 は終了しています", "솔버 프로세스 %1이(가) 종료되었습니다"},
    {"the process %1 named by the status file is no solver", "状态文件指明的进程 %1 不是求解器",
     "狀態檔案指明的程序 %1 不是求解器", "状態ファイルが示すプロセス %1 はソルバーではありません",
     "상태 파일이 가리키는 프로세스 %1은(는) 솔버가 아닙니다"},
    {"the solver process %1 belongs to another user", "求解器进程 %1 属于其他用户",
     "求解器程序 %1 屬於其他使用者", "ソルバーのプロセス %1 は別のユーザーのものです",
     "솔버 프로세스 %1은(는) 다른 사용자의 것입니다"},
    {"the solver process %1 runs in the program's own group", "求解器进程 %1 在本程序自身的进程组中运行",
     "求解器程序 %1 在本程式自身的程序群組中執行",
     "ソルバーのプロセス %1 はこのプログラム自身のグループで動作しています",
     "솔버 프로세스 %1이(가) 프로그램 자신의 그룹에서 실행 중입니다"},
    {"the signal could not be sent: %1", "无法发送信号：%1", "無法傳送訊號：%1",
     "シグナルを送れませんでした：%1", "신호를 보낼 수 없습니다: %1"},
    {"the project's solver script \"%1\" is no absolute path", "项目的求解器脚本“%1”不是绝对路径",
     "專案的求解器指令碼「%1」不是絕對路徑", "プロジェクトのソルバースクリプト「%1」が絶対パスではありません",
     "프로젝트의 솔버 스크립트 \"%1\"이(가) 절대 경로가 아닙니다"},
    {"the shell, the script, its folder and the log must be absolute paths",
     "外壳、脚本、其文件夹和日志必须是绝对路径", "殼層、指令碼、其資料夾和日誌必須是絕對路徑",
     "シェル、スクリプト、そのフォルダーとログは絶対パスでなければなりません",
     "셸, 스크립트, 그 폴더와 로그는 절대 경로여야 합니다"},
    {"the script %1 cannot be read", "无法读取脚本 %1", "無法讀取指令碼 %1", "スクリプト %1 を読み込めません",
     "스크립트 %1을(를) 읽을 수 없습니다"},
    {"the folder %1 cannot be entered", "无法进入文件夹 %1", "無法進入資料夾 %1",
     "フォルダー %1 に入れません", "폴더 %1에 들어갈 수 없습니다"},
    {"the start of %1 could not be prepared", "无法准备 %1 的启动", "無法準備 %1 的啟動",
     "%1 の起動を準備できませんでした", "%1의 시작을 준비할 수 없습니다"},
    {"%1 could not be started in %2 with its output to %3", "无法在 %2 中启动 %1 并将其输出写入 %3",
     "無法在 %2 中啟動 %1 並將其輸出寫入 %3", "%1 を %2 で起動し出力を %3 に書き込むことができませんでした",
     "%2에서 %1을(를) 시작하고 출력을 %3에 쓸 수 없습니다"},
};

// Turns the language setting into a column of the table: 2 to 5 become 1 to 4, so 4 picks the
// Japanese text in column 3. A value outside that range, 1 included, picks English in column 0,
// which keeps the index within the five columns.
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

// Builds the message from up to three arguments, which go to the places by number and not by
// position. A translation may therefore reorder them, as the Chinese text for a start that failed
// does by naming %2, the folder, before %1, the shell.
std::string Job_Text(Job_Text_Id id, std::string_view argument, std::string_view second,
                     std::string_view third) {
    // An id outside the table, JOB_TEXT_COUNT included, gives an empty string instead of a read
    // past the last row.
    if (id < 0 || id >= JOB_TEXT_COUNT) return {};
    const char* text = TEXTS[id][Column()];
    if (text[0] == '\0') text = TEXTS[id][0];
    return Text_Fill(text, {argument, second, third});
}

// Picks the reason's text and passes on just the paths that its places name: the script for an
// unreadable script, the folder for an unusable one. Not_Absolute gets none, because its text
// covers all four paths at once.
std::string Job_Spawn_Failure_Text(Spawn_Failure failure, std::string_view shell, std::string_view script,
                                   std::string_view folder, std::string_view log) {
    switch (failure) {
    case Spawn_Failure::None:
        return {};
    case Spawn_Failure::Not_Absolute:
        return Job_Text(JOB_TEXT_SPAWN_NOT_ABSOLUTE);
    case Spawn_Failure::Script_Unreadable:
        return Job_Text(JOB_TEXT_SPAWN_SCRIPT_UNREADABLE, script);
    case Spawn_Failure::Folder_Unusable:
        return Job_Text(JOB_TEXT_SPAWN_FOLDER_UNUSABLE, folder);
    case Spawn_Failure::Not_Prepared:
        return Job_Text(JOB_TEXT_SPAWN_NOT_PREPARED, script);
    case Spawn_Failure::Not_Started:
        // The order matters here: the shell fills %1, the folder %2 and the log %3.
        return Job_Text(JOB_TEXT_SPAWN_NOT_STARTED, shell, folder, log);
    }
    // Reached only by a value without a case above, such as an enumerator added later; it yields
    // the same empty text as None.
    return {};
}

// Shows the text as an error through the shared MsgBox record. Text and style are both set before
// the box is shown, so neither is left over from an earlier message.
void Job_Error_Box(std::string_view text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}
