/*
 * Works out the four grid counts of a workpiece and checks the ones typed by the user.
 * AutoGrid_Defaults decides by the signs whether the counts are kept or go through AutoGrid_Rule,
 * and AutoGrid_Check_Input puts the signs on when the dialog is accepted. The sign is thus the
 * shared state between the two: a negative count is the user's and the rule passes over it.
 */
#include "model/bodies/auto_grid.h"

#include "base/message_box.h"
#include "model/dxf/autoedit.h"
#include "model/dxf/autoedit_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

AutoGrid_Request_Record AutoGrid_Request;

namespace {

constexpr int MESSAGE_STYLE = 8208; // task-modal, error icon

// round(value), halves away from zero, kept in 1 .. the largest 32-bit value.
std::int32_t Count_Of(double value) {
    const double most = std::numeric_limits<std::int32_t>::max();
    // The negated test also catches a value that is not a number. It must come before the cast,
    // which is undefined for values outside the 32-bit range.
    if (!(value < most)) return std::numeric_limits<std::int32_t>::max();
    // A small share such as 0.3 rounds to 0 and is raised to 1.
    return std::max<std::int32_t>(static_cast<std::int32_t>(std::round(value)), 1);
}

} // namespace

bool AutoGrid_Automatic(const std::int32_t counts[4]) {
    return std::all_of(counts, counts + 4, [](std::int32_t c) { return c >= 0; });
}

std::int32_t AutoGrid_Magnitude(std::int32_t count) {
    // Negating the smallest 32-bit value would overflow, so it is handled apart.
    if (count == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
    return count < 0 ? -count : count;
}

int AutoGrid_Rule(const Model& m, std::int32_t counts[4]) {
    const double dx = m.Range[1] - m.Range[0];
    const double dy = m.Range[3] - m.Range[2];
    // The negated tests also stop on a range that is not a number.
    if (!(dx >= AUTOGRID_TOLERANCE) || !(dy >= AUTOGRID_TOLERANCE)) return 0;
    // Writes a count unless it is negative. The return values below do not depend on this, so 4
    // can be returned with some counts left as they were.
    const auto set = [counts](int k, double value) {
        if (counts[k] >= 0) counts[k] = Count_Of(value);
    };
    const double longer = std::max(dx, dy), shorter = std::min(dx, dy);
    // A ratio of exactly 20 still gets the normal number. A box of 10 by 40 gets 64 and 256 flow
    // lines; one of 10 by 250 is slender and gets 20 (from 20.48) and 512.
    const double f = longer > 20.0 * shorter ? AUTOGRID_FLOW_LINES_SLENDER : AUTOGRID_FLOW_LINES;
    if (dy > dx) {
        set(0, dx / dy * f);
        set(1, f);
    } else {
        set(0, f);
        set(1, dy / dx * f);
    }
    // The stored volume, a flat model's signed area: none, or a negative one, leaves the grid counts.
    const double area = m.Volume;
    if (!(area >= AUTOGRID_TOLERANCE)) return 2;
    // An area of 4000 gives cells of side 2, so a box of 100 by 40 gets 50 and 20 grid lines.
    const double side = std::sqrt(area / AUTOGRID_CELLS); // of a square cell; 1000 of them cover the area
    set(2, dx / side);
    set(3, dy / side);
    return 4;
}

const Model* AutoGrid_Workpiece(std::int32_t doc) {
    return AutoEdit_Family_Of(doc) == AUTOEDIT_WORKPIECE ? AutoEdit_Target_Model(doc) : nullptr;
}

void AutoGrid_Defaults(std::int32_t counts[4], std::int32_t doc, int keep) {
    // The defaults are all positive, so for a workpiece the rule may then replace each of them;
    // for other documents they stand.
    if (keep == 0) {
        std::copy(AUTOGRID_DEFAULT_COUNTS, AUTOGRID_DEFAULT_COUNTS + 4, counts);
    } else if (!AutoGrid_Automatic(counts)) {
        // One negative count makes all four negative: 100, -50, 20, 20 becomes -100, -50, -20,
        // -20. Taking the magnitude first keeps counts that are negative already from turning
        // positive.
        for (int k = 0; k < 4; ++k) counts[k] = -AutoGrid_Magnitude(counts[k]);
        return;
    }
    if (const Model* m = AutoGrid_Workpiece(doc)) AutoGrid_Rule(*m, counts);
}

bool AutoGrid_Check_Input(const std::array<std::string, 4>& fields, bool automatic, std::int32_t counts[4],
                          int* refused) {
    // The message of an empty field by language (English, simplified Chinese, traditional Chinese,
    // Japanese, Korean).
    static constexpr std::string_view empty_messages[5][4] = {
        {"Enter the Number of horizontal Flow Lines..!", "Enter the Number of Vertical Flow Lines..!",
         "Enter the Number of horizontal Grids..!", "Enter the Number of Vertical Grids..!"},
        {"请输入水平方向的金属流线数..!", "请输入垂直方向的金属流线数..!", "请输入水平方向的网格数..!",
         "请输入垂直方向的网格数..!"},
        {"請輸入水平方向的金屬流線數..!", "請輸入垂直方向的金屬流線數..!", "請輸入水平方向的網格數..!",
         "請輸入垂直方向的網格數..!"},
        {"横方向のメタルフローライン数を入力してください..!",
         "縦方向のメタルフローライン数を入力してください..!", "横方向のグリッド数を入力してください..!",
         "縦方向のグリッド数を入力してください..!"},
        {"가로방향 금속유동선 수를 입력하십시오..!", "세로방향 금속유동선 수를 입력하십시오..!",
         "가로방향 격자 수를 입력하십시오..!", "세로방향 격자 수를 입력하십시오..!"},
    };
    // Languages 2 to 5 use rows 1 to 4; any other value falls back to English.
    const int message_row = Language_Index >= 2 && Language_Index <= 5 ? Language_Index - 1 : 0;
    // The numbers are gathered here and copied at the end, so a refusal at the fourth field does
    // not leave the first three changed in counts.
    std::int32_t read[4] = {};
    for (int k = 0; k < 4; ++k) {
        const std::string text = fields[static_cast<std::size_t>(k)].substr(0, AUTOGRID_TEXT_MAX);
        if (text.empty()) {
            MsgBox_Set_Text(MsgBox.Text, empty_messages[message_row][k]);
            MsgBox.Style = MESSAGE_STYLE;
            Show_Message_Box(MsgBox);
            return false;
        }
        // The group and the row name the field: "Flow Lines (horizontal)".
        const AutoGrid_Text_Id group = k < 2 ? AutoGrid_Text_Id::Flow_Lines : AutoGrid_Text_Id::Regular_Grid;
        const AutoGrid_Text_Id row = k % 2 == 0 ? AutoGrid_Text_Id::Horizontal : AutoGrid_Text_Id::Vertical;
        std::string name(AutoGrid_Text(row, Language_Index));
        // The row labels begin with a space, which would otherwise show up inside the parentheses.
        name.erase(0, name.find_first_not_of(' '));
        name = std::string(AutoGrid_Text(group, Language_Index)) + " (" + name + ")";
        std::int32_t n = 0;
        if (!Typed_Whole_Take(text, {name, Typed_Whole(0)}, Language_Index, n)) {
            // Set for a text the reader rejects, not for an empty field, so a caller that needs to
            // tell the two apart must preset it.
            if (refused) *refused = k;
            return false;
        }
        read[k] = automatic ? n : -n;
    }
    std::copy(read, read + 4, counts);
    return true;
}

std::string_view AutoGrid_Text(AutoGrid_Text_Id id, std::int32_t language) {
    static constexpr std::string_view english[10] = {
        "AutoGrid...", "Flow Lines", " horizontal", " Vertical", "Regular Grid",
        "Defa&ult",    "&OK",        "&Cancel",     "Automatic", "User Defined",
    };
    static constexpr std::string_view korean[10] = {
        "자동격자 설정", "금속유동선", " 가로방향", " 세로방향", "정규격자",
        "초기화(&U)",    "확인(&O)",   "취소(&C)",  "자동생성",  "사용자 정의",
    };
    // The enumerator is the index into the table, so AutoGrid_Text_Id and both lists must keep the
    // same order.
    return (language == 5 ? korean : english)[static_cast<int>(id)];
}
