/*
 * Looks up the dialogs' texts, reads typed fields, lays out the corner table and decides which
 * controls start enabled. A lookup goes from text id to table row to language column and falls
 * back to English. Typed input passes through AutoEdit_Field first and then through one of the
 * number readers, which refuse inner separators. The table kind worked out from a document's
 * family steers the dialog width and the column list, and cell texts use the same column numbers
 * as that list. The enabling rules read the shared project record and the current work profile or
 * die, and change neither.
 */
#include "model/dxf/autoedit_texts.h"

#include "base/text_helpers.h"
#include "model/dxf/autoedit_heat.h"
#include "model/records/project_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct AutoEdit_Text_Row {
    // Lookup goes by position, not by this member, so the rows must stand in the order of the
    // enumeration.
    AutoEdit_Text_Id Id;
    const char* Text[5];
};

// The dialog's own controls read in English in every language but Korean (a null entry stands for
// the English text).
constexpr AutoEdit_Text_Row ROWS[] = {
    {AUTOEDIT_TEXT_CAPTION, {"AutoEdit", nullptr, nullptr, nullptr, "자동편집"}},
    {AUTOEDIT_TEXT_GROUP_PLAIN, {"Line / Arc Segments", nullptr, nullptr, nullptr, "직선 / 원호 세그먼트"}},
    {AUTOEDIT_TEXT_GROUP_HEAT,
     {"Triangular / Tetrahedral Elements", nullptr, nullptr, nullptr, "삼각형 / 사면체 요소"}},
    {AUTOEDIT_TEXT_HEAT_LABEL,
     {"# of Elements for Heat Transfer Analysis", nullptr, nullptr, nullptr, "열전달 해석용 요소망 수"}},
    {AUTOEDIT_TEXT_OK, {"&OK", nullptr, nullptr, nullptr, "확인(&O)"}},
    {AUTOEDIT_TEXT_CANCEL, {"&Cancel", nullptr, nullptr, nullptr, "취소(&C)"}},
    {AUTOEDIT_TEXT_INSERT, {"&Insert", nullptr, nullptr, nullptr, "삽입(&I)"}},
    {AUTOEDIT_TEXT_ADD, {"&Add", nullptr, nullptr, nullptr, "추가(&A)"}},
    {AUTOEDIT_TEXT_DELETE, {"&Delete", nullptr, nullptr, nullptr, "삭제(&D)"}},
    {AUTOEDIT_TEXT_DEFAULT, {"Defa&ult", nullptr, nullptr, nullptr, "초기화(&U)"}},
    // The dialog's messages, in every language.
    {AUTOEDIT_TEXT_RADIUS_NEGATIVE,
     {"Radius is smaller than zero...", "半径小于零...", "半徑小於零...", "半径がゼロより小さいです...",
      "반지름이 0보다 작습니다..."}},
    {AUTOEDIT_TEXT_RADIUS_TOO_LARGE,
     {"Radius is too large...", "半径太大...", "半徑太大...", "半径が大きすぎます...",
      "반지름이 너무 큽니다..."}},
    {AUTOEDIT_TEXT_RADIUS_TOO_LARGE_AT,
     {"Radius is too large at point ", "半径太大, 点 ", "半徑太大, 點 ", "半径が大きすぎます: 点 ",
      "반지름이 너무 큽니다: 점 "}},
    {AUTOEDIT_TEXT_MAXIMUM_RADIUS,
     {"The acceptable maximum radius is ", "允许的最大半径为 ", "允許的最大半徑為 ", "許容される最大半径は ",
      "허용되는 최대 반지름은 "}},
    {AUTOEDIT_TEXT_ENTER_HEAT_ELEMENTS,
     {"Enter the Number of Elements for Heat Transfer Analysis..!", "请输入传热分析用单元数..!",
      "請輸入傳熱分析用元素數..!", "伝熱解析用要素数を入力してください..!",
      "열전달 해석용 요소망 수를 입력하십시오..!"}},
    {AUTOEDIT_TEXT_NOT_A_NUMBER,
     {"Enter a number..!", "请输入数字..!", "請輸入數字..!", "数値を入力してください..!",
      "숫자를 입력하십시오..!"}},
    {AUTOEDIT_TEXT_TOO_FEW_CORNERS,
     {"A profile needs at least 3 points...", "轮廓至少需要 3 个点...", "輪廓至少需要 3 個點...",
      "プロファイルには 3 点以上が必要です...", "프로파일에는 최소 3개의 점이 필요합니다..."}},
};
// Stops the build when an id is added without its row, or a row without its id. It compares the
// number of rows only, not their order.
static_assert(std::size(ROWS) == AUTOEDIT_TEXT_COUNT);

} // namespace

std::string_view AutoEdit_Text(AutoEdit_Text_Id id, std::int32_t language) {
    // Checked before the row is indexed; AUTOEDIT_TEXT_COUNT itself is no text and gives an empty
    // view.
    if (id < 0 || id >= AUTOEDIT_TEXT_COUNT) return {};
    const AutoEdit_Text_Row& row = ROWS[id];
    const char* text = row.Text[Language_Column(language)];
    // Either way the view points at a string literal, so a caller may keep it.
    return text ? text : row.Text[0];
}

std::string_view AutoEdit_Text(AutoEdit_Text_Id id) { return AutoEdit_Text(id, Language_Index); }

std::string AutoEdit_Field(std::string_view text) {
    // The cut comes before the trimming, so leading blanks use up part of the 261 characters.
    text = text.substr(0, 261);
    const std::size_t first = text.find_first_not_of(" \t");
    // An empty text or one of blanks alone ends here, so the subtraction below has two valid
    // positions.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    // For " 12.5 " first is 1 and last is 4, which gives 4 characters, "12.5".
    return std::string(text.substr(first, last - first + 1));
}

namespace {
// Outer blanks count as separators too, so a field has to come trimmed from AutoEdit_Field: "5 "
// is refused here. An empty field passes and is left to the number reader.
bool One_Field(std::string_view field) { return field.find_first_of(" \t,/") == std::string_view::npos; }
} // namespace

std::optional<int> AutoEdit_Field_Int(std::string_view field) {
    return One_Field(field) ? Str_Read_Int(field) : std::nullopt;
}

std::optional<double> AutoEdit_Field_Real(std::string_view field) {
    return One_Field(field) ? Str_Read_Real(field) : std::nullopt;
}

int AutoEdit_Table_Kind(AutoEdit_Family family) {
    if (family == AUTOEDIT_WORKPIECE || family == AUTOEDIT_WORKSPACE) return 1;
    if (AutoEdit_Is_Die(family)) return 2;
    return 0;
}

int AutoEdit_Dialog_Width_Units(int table_kind, std::int8_t column_mode) {
    // Tested first, since the narrow dialog has one width for every table kind.
    if (column_mode <= 0) return 5;
    return table_kind == 2 ? 7 : 6;
}

namespace {
// The attribute columns' headers (weight, first weight, keep, trap, second weight), the same in
// every language.
const char* AutoEdit_Header_Text(int header) {
    static const char* const headers[5] = {"Weight", "Weight1", "Keep", "Trap", "Weight2"};
    return headers[header];
}
} // namespace

std::vector<AutoEdit_Column> AutoEdit_Table_Columns(int table_kind, std::int8_t column_mode,
                                                    std::int32_t model_kind, int w) {
    std::vector<AutoEdit_Column> columns;
    if (table_kind != 1 && table_kind != 2) return columns;
    const bool wide = column_mode > 0;
    // The divisor makes the columns of a two-dimensional model fill w. With w = 400 the wide die
    // table gets c = 80: three columns of 80 and four of 40 make 400. The wide workpiece table
    // gets c = 100: three of 100 and two of 50. A negative w gives width 0.
    const int c = std::max(0, wide ? w / (table_kind == 2 ? 5 : 4) : w / 3);
    // The empty first entry keeps each position in the list equal to its AUTOEDIT_COL_ number.
    columns.push_back({"", 0});
    columns.push_back({"", AUTOEDIT_NUMBER_WIDTH});
    columns.push_back({"X", c});
    columns.push_back({"Y", c});
    // Leaves before the attributes as well, so such a model has four columns even in the wide
    // table.
    if (model_kind != MODEL_KIND_2D) return columns;
    columns.push_back({"R", c});
    if (!wide) return columns;
    columns.push_back({AutoEdit_Header_Text(table_kind == 2 ? 1 : 0), c / 2});
    columns.push_back({AutoEdit_Header_Text(2), c / 2});
    if (table_kind == 2) {
        columns.push_back({AutoEdit_Header_Text(3), c / 2});
        columns.push_back({AutoEdit_Header_Text(4), c / 2});
    }
    return columns;
}

std::string AutoEdit_Cell_Text(const Model& profile, int row, int column) {
    if (row < 0 || row >= profile.Line.nLine) return {};
    if (column == AUTOEDIT_COL_NUMBER) return AutoEdit_Int_Text(row + 1);
    if (column >= AUTOEDIT_COL_X && column <= AUTOEDIT_COL_R) {
        const Array_R8& v = profile.Line.Line_Val;
        // Three values per corner: row 2, column R gives 6 + 4 - 2 = 8, the ninth value.
        const int k = 3 * row + column - AUTOEDIT_COL_X; // from 0
        // The list may be shorter than nLine promises; the missing values show as empty cells.
        if (k >= v.Count()) return {};
        return AutoEdit_Real_Text(v(v.Lower() + k));
    }
    if (column >= AUTOEDIT_COL_ATTR && column <= AUTOEDIT_COL_LAST) {
        const Array_I4& a = profile.Line.Line_Idx;
        // Four attributes per corner: row 2, column 7 gives 8 + 7 - 5 = 10.
        const int k = 4 * row + column - AUTOEDIT_COL_ATTR;
        if (k >= a.Count()) return {};
        return AutoEdit_Int_Text(a(a.Lower() + k));
    }
    return {};
}

int AutoEdit_Last_Key_Column(std::int32_t model_kind) {
    return model_kind == MODEL_KIND_2D ? AUTOEDIT_COL_R : AUTOEDIT_COL_Y;
}

AutoEdit_Enabling AutoEdit_Plain_Enabling(std::int32_t doc) {
    AutoEdit_Enabling e;
    const AutoEdit_Family family = AutoEdit_Family_Of(doc);
    e.Table_Kind = AutoEdit_Table_Kind(family);
    const Model* work = AutoEdit_Work_Profile();
    if (AutoEdit_Is_Die(family)) {
        // The controls are enabled even without a work profile; only the shown number depends on
        // one.
        e.Heat = PRJ.Info.Problem >= 2;
        if (e.Heat && work) {
            e.Heat_Shows_Value = true;
            e.Heat_Value = Model_nHeatElem(*work);
        }
    } else if (e.Table_Kind == 1) {
        // A missing work profile turns the button off. The die branch does not touch it, so there
        // it keeps its default, on.
        e.Columns_Button = work && work->Kind == MODEL_KIND_2D;
    }
    return e;
}

AutoEdit_Enabling AutoEdit_Heat_Enabling(std::int32_t doc) {
    AutoEdit_Enabling e;
    // Switched off because the structure's default is on; Table_Kind stays at its default 0, which
    // builds no table.
    e.Columns_Button = false;
    const Model* die = AutoEdit_Project_Die(doc);
    if (AutoEdit_Is_Die(AutoEdit_Family_Of(doc)) && PRJ.Info.Problem >= 3) {
        e.Heat = true;
        // Without a die record the controls are still enabled, but no number is shown.
        if (die) {
            e.Heat_Shows_Value = true;
            e.Heat_Value = Model_nHeatElem(*die);
        }
    }
    return e;
}
