/*
 * Reads the layer exponent from the dialog's text and supplies the dialog's labels. An empty field
 * is refused with a message box, while any other text is accepted and its number forced into the
 * allowed range.
 */
#include "model/auto_layer.h"

#include "base/message_box.h"
#include "model/flow_grid_options.h"

#include <algorithm>
#include <cstdlib>
#include <string>

AutoLayer_Request_Record AutoLayer_Request;

namespace {

constexpr int MESSAGE_STYLE = 8208; // task-modal, error icon

} // namespace

bool AutoLayer_Check_Input(std::string_view text, std::int8_t& exponent) {
    const std::string field(text.substr(0, AUTOLAYER_TEXT_MAX));
    if (field.empty()) {
        MsgBox_Set_Text(MsgBox.Text, "Enter n...!");
        MsgBox.Style = MESSAGE_STYLE;
        Show_Message_Box(MsgBox);
        return false;
    }
    // The reader keeps the magnitude within 32 bits, so taking it cannot overflow.
    const std::int32_t n = std::abs(Flow_Grid_Leading_Integer(field));
    // The limits are applied before the narrowing to 8 bits; the other way round, 300 would wrap
    // to 44 and could pass as a typed value.
    exponent =
        static_cast<std::int8_t>(std::clamp<std::int32_t>(n, AUTOLAYER_EXPONENT_MIN, AUTOLAYER_EXPONENT_MAX));
    return true;
}

std::string_view AutoLayer_Text(AutoLayer_Text_Id id, std::int32_t language) {
    // Rows: English, Korean, the dialog's original texts.
    static constexpr std::string_view texts[3][5] = {
        {"Auto Layer for Thin Plates", "Number of Layers: 2^n", " n", "&OK", "&Cancel"},
        {"박박용 자동층 설정", "층수: 2^n", " n", "확인(&O)", "취소(&C)"},
        {"AutoLayer for Thin Plate", "Number of Layers: 2^n", " n", "&OK", "&Cancel"},
    };
    // Row 2 stays for any language value not named below, such as 1.
    int row = 2;
    if (language == 0 || language == 2 || language == 3 || language == 4) row = 0;
    if (language == 5) row = 1;
    return texts[row][static_cast<int>(id)];
}
