/*
 * Checks the typed layer exponent and supplies the dialog's labels and messages in the interface
 * language. An empty field gets its own message here, and all other texts go to the typed-number
 * reader, which is given the field's label and the allowed range. The exponent is written after
 * both checks have passed, so a refused text leaves the caller's value alone.
 */
#include "model/bodies/auto_layer.h"

#include "base/message_box.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <cstdlib>
#include <string>

AutoLayer_Request_Record AutoLayer_Request;

namespace {

constexpr int AUTO_LAYER_MESSAGE_STYLE = 8208; // task-modal, error icon

// The message of an empty field, in the interface language.
const char* AutoLayer_Empty_Message(std::int32_t language) {
    switch (language) {
    case 2:
        return "请输入 n...!";
    case 3:
        return "請輸入 n...!";
    case 4:
        return "n を入力してください...!";
    case 5:
        return "n을 입력하십시오...!";
    default:
        return "Enter n...!";
    }
}

} // namespace

bool AutoLayer_Check_Input(std::string_view text, std::int8_t& exponent) {
    // Characters beyond AUTOLAYER_TEXT_MAX are cut off before the checks and are not read.
    const std::string field(text.substr(0, AUTOLAYER_TEXT_MAX));
    if (field.empty()) {
        MsgBox_Set_Text(MsgBox.Text, AutoLayer_Empty_Message(Language_Index));
        MsgBox.Style = AUTO_LAYER_MESSAGE_STYLE;
        Show_Message_Box(MsgBox);
        return false;
    }
    std::string name(AutoLayer_Text(AutoLayer_Text_Id::Label, Language_Index));
    // The label starts with a space in the table; without it the reader gets the bare name "n".
    name.erase(0, name.find_first_not_of(' '));
    std::int32_t n = 0;
    // The limits are handed to the reader, so a number outside them is refused here instead of
    // being moved to the nearest limit.
    if (!Typed_Whole_Take(field, {name, Typed_Whole(AUTOLAYER_EXPONENT_MIN, AUTOLAYER_EXPONENT_MAX)},
                          Language_Index, n))
        return false;
    // The narrowing to 8 bits relies on the range just checked; both limits must stay within -128
    // to 127.
    exponent = static_cast<std::int8_t>(n);
    return true;
}

std::string_view AutoLayer_Text(AutoLayer_Text_Id id, std::int32_t language) {
    // Rows: English (also for both Chinese and Japanese), Korean, the dialog's original texts.
    static constexpr std::string_view texts[3][5] = {
        {"Auto Layer for Thin Plates", "Number of Layers: 2^n", " n", "&OK", "&Cancel"},
        {"박박용 자동층 설정", "층수: 2^n", " n", "확인(&O)", "취소(&C)"},
        {"AutoLayer for Thin Plate", "Number of Layers: 2^n", " n", "&OK", "&Cancel"},
    };
    // Language 1 and other unlisted values keep row 2.
    int row = 2;
    if (language == 0 || language == 2 || language == 3 || language == 4) row = 0;
    if (language == 5) row = 1;
    // The columns follow the order of AutoLayer_Text_Id, so a new text needs its place in all
    // three rows.
    return texts[row][static_cast<int>(id)];
}
