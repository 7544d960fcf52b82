#include "export/html_report_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Html_Report_Text_Row {
    Html_Report_Text_Id Id;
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

static_assert(std::size(HTML_REPORT_ROWS) == HTML_REPORT_TEXT_COUNT_TEXTS &&
                  Text_Rows_In_Order(HTML_REPORT_ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string Html_Report_Text(Html_Report_Text_Id id, std::initializer_list<std::string_view> arguments) {
    if (id < 0 || id >= HTML_REPORT_TEXT_COUNT_TEXTS) return {};
    return Text_Fill(Language_Text(HTML_REPORT_ROWS[id].Text, Language_Index), arguments);
}
