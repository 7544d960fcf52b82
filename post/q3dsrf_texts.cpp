/*
 * Builds the messages of the 3-D result layer from one constant table, a row per text and a column
 * per language. A lookup takes the row by id and the column by Language_Index, then fills in the
 * caller's arguments. The contact message joins one of these texts to one of the 2-D layer's and
 * to the support setting's lines.
 */
#include "post/q3dsrf_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "post/q2dsrf_texts.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Q3DSRF_Text_Row {
    Q3DSRF_Text_Id Id;
    const char* Text[5];
};

constexpr Q3DSRF_Text_Row Q3DSRF_ROWS[] = {
    {Q3DSRF_TEXT_DEVELOPER_CONTACT,
     {"Developer contact information", "开发人员联系信息", "開發人員聯絡資訊", "開発元の連絡先",
      "개발자 연락처"}},
    {Q3DSRF_TEXT_VERSION,
     {"The file is of version %1, which this program does not read.", "该文件的版本为 %1，本程序无法读取。",
      "該檔案的版本為 %1，本程式無法讀取。", "ファイルのバージョン %1 はこのプログラムでは読み込めません。",
      "파일 버전 %1은(는) 이 프로그램에서 읽을 수 없습니다."}},
    {Q3DSRF_TEXT_INITIAL_STATE,
     {"Step %1 is the initial state of the run and holds no results.", "步骤 %1 是运行的初始状态，没有结果。",
      "步驟 %1 是執行的初始狀態，沒有結果。", "ステップ %1 は解析の初期状態で、結果を持ちません。",
      "스텝 %1은(는) 해석의 초기 상태로 결과가 없습니다."}},
    {Q3DSRF_TEXT_DIE_TABLE,
     {"Step %1: the die table names %2 die meshes, more than the %3 it holds.",
      "步骤 %1：模具表列出 %2 个模具网格，超过其可容纳的 %3 个。",
      "步驟 %1：模具表列出 %2 個模具網格，超過其可容納的 %3 個。",
      "ステップ %1: 金型表が %2 個の金型メッシュを示していますが、保持できるのは %3 個までです。",
      "스텝 %1: 금형 표가 %2개의 금형 메시를 가리키지만 최대 %3개까지만 담을 수 있습니다."}},
    {Q3DSRF_TEXT_MISSING_STEP,
     {"Could not find information from %1 step\r\rfile : %2", "无法找到步骤 %1 的信息\r\r文件：%2",
      "無法找到步驟 %1 的資訊\r\r檔案：%2", "ステップ %1 の情報が見つかりません\r\rファイル：%2",
      "스텝 %1의 정보를 찾을 수 없습니다\r\r파일: %2"}},
};

// The lookup indexes by position and never compares Id, so a misplaced row would show another
// message; here it stops the build instead.
static_assert(std::size(Q3DSRF_ROWS) == Q3DSRF_TEXT_COUNT_TEXTS && Text_Rows_In_Order(Q3DSRF_ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string Q3DSRF_Text(Q3DSRF_Text_Id id, std::initializer_list<std::string_view> arguments) {
    // The count id has no row of its own, so it gives an empty string like any id outside the
    // table.
    if (id < 0 || id >= Q3DSRF_TEXT_COUNT_TEXTS) return {};
    return Text_Fill(Language_Text(Q3DSRF_ROWS[id].Text, Language_Index), arguments);
}

std::string Result_Contact_Message(std::string_view head) {
    std::string text = std::string(head) + "\r\r" + Q2DSRF_Text(Q2DSRF_TEXT_CONTACT) + "\r\r" +
                       Q3DSRF_Text(Q3DSRF_TEXT_DEVELOPER_CONTACT);
    // Telephone comes before e-mail; with both empty the message ends at the contact heading.
    for (const std::string& line : {Support_Contact.Telephone, Support_Contact.Email})
        if (!line.empty()) text += "\r" + line;
    return text;
}
