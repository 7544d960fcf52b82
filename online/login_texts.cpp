/*
 * Looks up the log-in texts by id and language and hands them on in the form a caller needs. The
 * table has one row per id; the Login_Text that takes a language picks the row and the column, and
 * the other two lookups build on it with the current Language_Index, one filling places, the other
 * making a QString. The language is read at each call, so a text already set on a widget does not
 * follow a later change. Login_Error_Box shows a finished text through the shared message-box
 * record.
 */
#include "online/login_texts.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

namespace {

struct Login_Text_Row {
    Login_Text_Id Id;
    // The position is the language: English, Simplified Chinese, Traditional Chinese, Japanese,
    // Korean.
    const char* const Texts[5];
};

// An & marks the shortcut key of a label or button. The East Asian texts carry it in brackets
// after the words, as in (&P), so the key stays a Latin letter.
constexpr Login_Text_Row LOGIN_TEXTS[] = {
    {LOGIN_TEXT_CAPTION,
     {"Login to Velquon", "登录 Velquon", "登入 Velquon", "Velquon にログイン", "Velquon 로그인"}},
    {LOGIN_TEXT_VPN_CAPTION,
     {"Login to VPN...", "登录 VPN...", "登入 VPN...", "VPN にログイン...", "VPN 로그인..."}},
    {LOGIN_TEXT_USER_INFORMATION,
     {"User Information", "用户信息", "使用者資訊", "ユーザー情報", "사용자 정보"}},
    {LOGIN_TEXT_USER_ID_LABEL, {"User ID:", "用户 ID:", "使用者 ID:", "ユーザー ID:", "사용자 ID:"}},
    {LOGIN_TEXT_PASSWORD_LABEL, {"&Password:", "密码(&P):", "密碼(&P):", "パスワード(&P):", "비밀번호(&P):"}},
    {LOGIN_TEXT_NAME_LABEL, {"&Name:", "姓名(&N):", "姓名(&N):", "名前(&N):", "이름(&N):"}},
    {LOGIN_TEXT_AUTO_LOGIN,
     {"&Enable Automatic Login", "启用自动登录(&E)", "啟用自動登入(&E)", "自動ログインを有効にする(&E)",
      "자동 로그인 사용(&E)"}},
    {LOGIN_TEXT_OK, {"&OK", "确定(&O)", "確定(&O)", "OK(&O)", "확인(&O)"}},
    {LOGIN_TEXT_CANCEL, {"&Cancel", "取消(&C)", "取消(&C)", "キャンセル(&C)", "취소(&C)"}},
    {LOGIN_TEXT_PASSWORD_KEPT, {"(unchanged)", "(不变)", "(不變)", "(変更なし)", "(변경 없음)"}},
    {LOGIN_TEXT_INVALID_USER_ID,
     {"Invalid User ID...!", "用户 ID 无效...!", "使用者 ID 無效...!", "ユーザー ID が無効です...!",
      "사용자 ID가 올바르지 않습니다...!"}},
    {LOGIN_TEXT_INVALID_PASSWORD,
     {"Invalid Password...!", "密码无效...!", "密碼無效...!", "パスワードが無効です...!",
      "비밀번호가 올바르지 않습니다...!"}},
    {LOGIN_TEXT_INVALID_NAME,
     {"Invalid Name...!", "姓名无效...!", "姓名無效...!", "名前が無効です...!",
      "이름이 올바르지 않습니다...!"}},
    {LOGIN_TEXT_USER_ID_TOO_LONG,
     {"The User ID is too long: at most %1 bytes.", "用户 ID 过长: 最多 %1 字节。",
      "使用者 ID 過長: 最多 %1 位元組。", "ユーザー ID が長すぎます: %1 バイトまでです。",
      "사용자 ID가 너무 깁니다: 최대 %1바이트입니다."}},
    {LOGIN_TEXT_PASSWORD_TOO_LONG,
     {"The Password is too long: at most %1 bytes.", "密码过长: 最多 %1 字节。", "密碼過長: 最多 %1 位元組。",
      "パスワードが長すぎます: %1 バイトまでです。", "비밀번호가 너무 깁니다: 최대 %1바이트입니다."}},
    {LOGIN_TEXT_NAME_TOO_LONG,
     {"The Name is too long: at most %1 bytes.", "姓名过长: 最多 %1 字节。", "姓名過長: 最多 %1 位元組。",
      "名前が長すぎます: %1 バイトまでです。", "이름이 너무 깁니다: 최대 %1바이트입니다."}},
    {LOGIN_TEXT_OFFLINE, {"O&ffline", "离线(&F)", "離線(&F)", "オフライン(&F)", "오프라인(&F)"}},
    {LOGIN_TEXT_WEB, {"VEQ &Web", "VEQ 网站(&W)", "VEQ 網站(&W)", "VEQ ウェブ(&W)", "VEQ 웹(&W)"}},
    {LOGIN_TEXT_WEB_NOT_OPENED,
     {"The web site could not be opened:\r\n%1", "无法打开网站:\r\n%1", "無法開啟網站:\r\n%1",
      "ウェブサイトを開けませんでした:\r\n%1", "웹 사이트를 열 수 없습니다:\r\n%1"}},
    {LOGIN_TEXT_WEB_NO_SITE,
     {"No web site of the service is set (VEQ_Web_Site in the settings).",
      "未设置服务的网站（设置中的 VEQ_Web_Site）。", "未設定服務的網站（設定中的 VEQ_Web_Site）。",
      "サービスのウェブサイトが設定されていません（設定の VEQ_Web_Site）。",
      "서비스 웹 사이트가 설정되어 있지 않습니다(설정의 VEQ_Web_Site)."}},
    {LOGIN_TEXT_WEB_NO_INTERNET,
     {"The internet cannot be reached, so the web site cannot be opened now.",
      "无法连接到互联网，因此现在无法打开网站。", "無法連線到網際網路，因此現在無法開啟網站。",
      "インターネットに接続できないため、今はウェブサイトを開けません。",
      "인터넷에 연결할 수 없어 지금은 웹 사이트를 열 수 없습니다."}},
};
// Login_Text uses the id as an index, so a new enumerator needs its row at the same position here.
static_assert(std::size(LOGIN_TEXTS) == LOGIN_TEXT_COUNT && Text_Rows_In_Order(LOGIN_TEXTS));

} // namespace

std::string_view Login_Text(Login_Text_Id id, std::int32_t language) {
    // LOGIN_TEXT_COUNT is an enumerator without a row, so it gives an empty text like a number
    // outside the table.
    if (id < 0 || id >= LOGIN_TEXT_COUNT) return {};
    return Language_Text(LOGIN_TEXTS[id].Texts, language);
}

std::string Login_Text(Login_Text_Id id, std::initializer_list<std::string_view> arguments) {
    // With "11" as the argument, the English LOGIN_TEXT_PASSWORD_TOO_LONG reads "The Password is
    // too long: at most 11 bytes."
    return Text_Fill(Login_Text(id, Language_Index), arguments);
}

QString Login_Widget_Text(Login_Text_Id id) {
    // Places are not filled on this path, so a text with "%1" would show it as it stands.
    const std::string_view text = Login_Text(id, Language_Index);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Login_Error_Box(const std::string& text) {
    // MsgBox is shared: this replaces its text and style, and they stay in it after the box has
    // closed.
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);
    Show_Message_Box_UTF8(MsgBox);
}
