/*
 * Supplies the texts, input check and layout of the offset dialog, free of any widget code. On OK
 * the typed text runs through the check; an accepted number is stored in the DXF record, while a
 * refusal is turned into a message in the current language and shown through the shared message
 * box. The layout functions are plain arithmetic on the dialog units and keep no state.
 */
#include "model/dxf/profile_offset.h"

#include "base/message_box.h"
#include "base/vector.h"
#include "model/dxf/autoedit_texts.h"
#include "model/dxf/dxf_module.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The strings follow the field order of DXF_Offset_Texts. The letter after an ampersand is the
// button's access key; labels without Latin letters carry it in parentheses.
constexpr DXF_Offset_Texts ENGLISH = {"Define Offset...", "ID", "Offset", "&OK", "&Cancel"};
constexpr DXF_Offset_Texts KOREAN = {"옵셋 설정", "ID", "옵셋양", "확인(&O)", "취소(&C)"};
constexpr DXF_Offset_Texts CHINESE_SIMPLIFIED = {"偏移设定", "ID", "偏移量", "确定(&O)", "取消(&C)"};
constexpr DXF_Offset_Texts CHINESE_TRADITIONAL = {"偏移設定", "ID", "偏移量", "確定(&O)", "取消(&C)"};
constexpr DXF_Offset_Texts JAPANESE = {"オフセット設定", "ID", "オフセット量", "&OK", "キャンセル(&C)"};

constexpr std::size_t EDIT_TEXT_LIMIT = 260;

} // namespace

const DXF_Offset_Texts& DXF_Offset_Dialog_Texts(std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return CHINESE_SIMPLIFIED;
    case LANGUAGE_CHINESE_TRADITIONAL:
        return CHINESE_TRADITIONAL;
    case LANGUAGE_JAPANESE:
        return JAPANESE;
    case LANGUAGE_KOREAN:
        return KOREAN;
    // An unknown language still gets a complete table. The tables are static, so the returned
    // reference stays valid.
    default:
        return ENGLISH;
    }
}

std::string DXF_Offset_ID_Text(std::int32_t id) { return std::to_string(id); }

std::string DXF_Offset_Value_Text(double value) { return AutoEdit_Real_Text_Trimmed(value); }

DXF_Offset_Status DXF_Offset_Check(std::string_view text, double& value) {
    text = text.substr(0, std::min(text.size(), EDIT_TEXT_LIMIT));
    if (text.empty()) return DXF_Offset_Status::Empty;
    // A text that is no number (one with letters after the digits included) is refused.
    const std::optional<double> typed = Typed_Number_Value(text);
    if (!typed) return DXF_Offset_Status::Not_A_Number;
    double v = *typed;
    // The sign is tested before rounding to zero, so a tiny negative such as a rounding remainder
    // passes as 0 and only a real negative is refused.
    if (v < -EPS_R8) return DXF_Offset_Status::Negative;
    if (v < EPS_R8) v = 0.0;
    // Written on acceptance alone; with any other status the caller's variable keeps its content.
    value = v;
    return DXF_Offset_Status::Accepted;
}

std::string DXF_Offset_Message(DXF_Offset_Status status) {
    switch (status) {
    case DXF_Offset_Status::Empty:
    case DXF_Offset_Status::Not_A_Number: {
        // Columns run English, simplified Chinese, traditional Chinese, Japanese, Korean, which is
        // not the order of the tables above. Language_Column has to return 0 to 4 in this order.
        static const char* const enter[5] = {"Enter Offset Value ?", "请输入偏移量 ?", "請輸入偏移量 ?",
                                             "オフセット量を入力してください ?", "옵셋양을 입력하십시오 ?"};
        return enter[Language_Column(Language_Index)];
    }
    case DXF_Offset_Status::Negative: {
        static const char* const negative[5] = {"Negative Offset Value...!", "偏移量为负...!",
                                                "偏移量為負...!", "オフセット量が負です...!",
                                                "옵셋양이 음수입니다...!"};
        return negative[Language_Column(Language_Index)];
    }
    case DXF_Offset_Status::Accepted:
        break;
    }
    return std::string();
}

bool DXF_Offset_Accept(std::string_view text) {
    // The check fills a local, so a refused text cannot disturb the stored offset.
    double v = 0;
    const DXF_Offset_Status status = DXF_Offset_Check(text, v);
    if (status == DXF_Offset_Status::Accepted) {
        DXF.Offset_Value = v;
        return true;
    }
    MsgBox_Set_Text(MsgBox.Text, DXF_Offset_Message(status));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION | MB_OK);
    Show_Message_Box_UTF8(MsgBox);
    return false;
}

void DXF_Offset_Client_Size(int u, int h, int& width, int& height) {
    width = 2 * u + 50;
    height = 8 * h;
}

void DXF_Offset_Control_Rect(int control, int width, int height, int u, int h, int rect[4]) {
    // Margins of 5 pixels on all sides. With u = 100 and h = 20 the client area is 250 by 160,
    // giving R = 245 and B = 155.
    const int L = 5, T = 5, R = width - 5, B = height - 5;
    // Negative sizes become 0 when the area is too small for the controls; positions are not
    // limited.
    auto set = [rect](int x, int y, int w, int ht) {
        rect[0] = x, rect[1] = y, rect[2] = std::max(w, 0), rect[3] = std::max(ht, 0);
    };
    switch (control) {
    case OFFSET_PICTURE:
        set(L, T, R - u - 5 - L, B - h - 10 - T);
        break;
    // For u = 100, h = 20 the picture ends at y = 125, this line covers 128 to 130 and the buttons
    // start at 135.
    case OFFSET_SEPARATOR:
        set(L, B - h - 7, R - L, 2);
        break;
    case OFFSET_ID_GROUP:
        set(R - u, T, u, h + 23);
        break;
    case OFFSET_ID_TEXT:
        set(R - u + 5, T + 18, u - 10, h);
        break;
    // Starts 5 pixels below the identifier group: with h = 20 that one spans y = 5 to 48 and this
    // one 53 to 96.
    case OFFSET_VALUE_GROUP:
        set(R - u, T + h + 28, u, h + 23);
        break;
    case OFFSET_VALUE_EDIT:
        set(R - u + 5, T + h + 46, u - 10, h);
        break;
    case OFFSET_OK:
        set(R - 2 * u - 5, B - h, u, h);
        break;
    case OFFSET_CANCEL:
        set(R - u, B - h, u, h);
        break;
    default:
        set(0, 0, 0, 0);
        break;
    }
}
