/*
 * Keeps the HTML report's wording in five languages and picks the column by Language_Index at each
 * call, so nothing is cached when the language changes. Messages are found by position, their id
 * being the subscript of the row. Page words are found by their English text instead, so that
 * column is both the key and the English wording.
 */
#include "export/html_report_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Html_Report_Text_Row {
    // Not read by the lookup, which goes by position; it lets the compile-time check below compare
    // each row with its place.
    Html_Report_Text_Id Id;
    // A row with fewer than five texts still compiles and leaves null pointers at its end.
    const char* Text[5];
};

constexpr Html_Report_Text_Row HTML_REPORT_ROWS[] = {
    {HTML_REPORT_TEXT_FOLDER,
     {"The picture folder of the HTML report could not be created; no report was written:\n%1\n%2",
      "无法创建 HTML 报告的图片文件夹；未写入报告：\n%1\n%2",
      "無法建立 HTML 報告的圖片資料夾；未寫入報告：\n%1\n%2",
      "HTML レポートの画像フォルダーを作成できません。レポートは書き込まれていません:\n%1\n%2",
      "HTML 보고서의 그림 폴더를 만들 수 없어 보고서를 쓰지 않았습니다:\n%1\n%2"}},
    {HTML_REPORT_TEXT_OLD_PICTURE,
     {"A picture of an earlier report could not be removed; no report was written:\n%1\n%2",
      "无法删除先前报告的图片；未写入报告：\n%1\n%2", "無法刪除先前報告的圖片；未寫入報告：\n%1\n%2",
      "以前のレポートの画像を削除できません。レポートは書き込まれていません:\n%1\n%2",
      "이전 보고서의 그림을 지울 수 없어 보고서를 쓰지 않았습니다:\n%1\n%2"}},
};

// The page's words: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
const char* const HTML_REPORT_WORDS[][5] = {
    {" REPORT", " 报告", " 報告", " レポート", " 보고서"},
    {" Simulation", " 模拟", " 模擬", " シミュレーション", " 시뮬레이션"},
    {"Version No.", "版本号", "版本號", "バージョン番号", "버전 번호"},
    {"Simulation Date", "模拟日期", "模擬日期", "シミュレーション日時", "시뮬레이션 날짜"},
    {"Run Time", "运行时间", "執行時間", "実行時間", "경과시간"},
    {"File Name", "文件名", "文檔名", "ファイル名", "파일 이름"},
    {"Simulation Result: Workpiece", "模拟结果: 工件", "模擬結果: 工件", "シミュレーション結果: 素材",
     "시뮬레이션 결과: 소재"},
    {"Nodes", "节点数", "節點數", "節点数", "절점수"},
    {"Elements", "单元数", "單元數", "要素数", "요소수"},
    {"Volume Change: Workpiece", "体积变化: 工件", "體積變化: 工件", "体積変化: 素材", "부피변화: 소재"},
    {"Minimum", "最小值", "最小值", "最小値", "최소값"},
    {"Maximum", "最大值", "最大值", "最大値", "최대값"},
    {"Load: XX (ton)", "载荷: XX (ton)", "載荷: XX (ton)", "荷重: XX (ton)", "하중: XX (ton)"},
    {"Load: YY (ton)", "载荷: YY (ton)", "載荷: YY (ton)", "荷重: YY (ton)", "하중: YY (ton)"},
    {"Load: ZZ (ton)", "载荷: ZZ (ton)", "載荷: ZZ (ton)", "荷重: ZZ (ton)", "하중: ZZ (ton)"},
    {"Torque", "扭矩", "扭矩", "トルク", "토크"},
    {"Power", "功率", "功率", "パワー", "파워"},
    {"Energy", "能量", "能量", "エネルギー", "에너지"},
    {"Time Step", "时间步长", "時間步長", "時間増分", "시간증분"},
    {"Simulation Information", "模拟信息", "模擬資訊", "シミュレーション情報", "시뮬레이션 정보"},
    {"Simulation Mode", "模拟类型", "模擬類型", "シミュレーションタイプ", "시뮬레이션 유형"},
    {"Units", "单位制", "單位制", "単位系", "단위계"},
    {"Unknown", "未知", "未知", "不明", "알 수 없음"},
};

// With a row left out, the last id would read past the table; with two swapped, the wrong message
// would appear.
static_assert(std::size(HTML_REPORT_ROWS) == HTML_REPORT_TEXT_COUNT_TEXTS &&
                  Text_Rows_In_Order(HTML_REPORT_ROWS),
              "one row per text, in the order of the ids");

} // namespace

// The match includes leading spaces: " REPORT" is a key, "REPORT" is not.
std::string_view Html_Report_Word(std::string_view english) {
    return Language_Text_Of(HTML_REPORT_WORDS, english, Language_Index);
}

// The enum can hold any int, so the range is checked before the subscript: -1 and
// HTML_REPORT_TEXT_COUNT_TEXTS (2) both give an empty string.
std::string Html_Report_Text(Html_Report_Text_Id id, std::initializer_list<std::string_view> arguments) {
    if (id < 0 || id >= HTML_REPORT_TEXT_COUNT_TEXTS) return {};
    return Text_Fill(Language_Text(HTML_REPORT_ROWS[id].Text, Language_Index), arguments);
}
