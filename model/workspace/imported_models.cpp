/*
 * Checks converted bodies for numbers that are not finite, composes their names and moves the
 * bodies that fit into the workspace. The finite check only reads the bodies and stops at the
 * first bad value, so it belongs before the append, which empties the caller's vector. The append
 * first sifts that vector by dimension, then grows the workspace array, moves the bodies in and
 * builds their rows from the records now in the workspace. Texts come from five-language tables
 * whose %1, %2 and %3 are filled in at run time.
 */
#include "model/workspace/imported_models.h"

#include "base/message_box.h"
#include "base/typed_array.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/stages/model_dimension.h"
#include "model/workspace/workspace_model_commands.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>

namespace {

// Divides by ten until one digit is left: 120 goes to 12 and then 1, which gives 3. Zero and
// negative numbers count as one digit.
int Digits_Of(std::int32_t n) {
    int digits = 1;
    for (std::int64_t v = std::max<std::int64_t>(n, 0); v >= 10; v /= 10) ++digits;
    return digits;
}

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
using Language_Texts = const char* [5];

// %1 the value (below), %2 the body's name, %3 the file's path.
constexpr Language_Texts NOT_FINITE_TEXT = {
    "No model was imported: %1 of model %2 is not a finite number.\n%3",
    "未导入任何模型：模型 %2 的%1不是有限数值。\n%3",
    "未匯入任何模型：模型 %2 的%1不是有限數值。\n%3",
    "モデルを取り込みませんでした：モデル %2 の%1が有限の数値ではありません。\n%3",
    "모델을 가져오지 않았습니다: 모델 %2의 %1 값이 유한한 숫자가 아닙니다.\n%3",
};
constexpr Language_Texts VOLUME_TEXT = {"the volume", "体积", "體積", "体積", "부피"};
constexpr Language_Texts AREA_TEXT = {"the area", "面积", "面積", "面積", "면적"};
constexpr Language_Texts RANGE_TEXT = {"the range", "范围", "範圍", "範囲", "범위"};
// %1 the point's number, %2 the axis letter.
constexpr Language_Texts VERTEX_TEXT = {"the %2 coordinate of vertex %1", "顶点 %1 的 %2 坐标",
                                        "頂點 %1 的 %2 座標", "頂点 %1 の %2 座標", "꼭짓점 %1의 %2 좌표"};
// The number is always the first fill value and the axis letter the second, so a language may
// place %2 before %1.
constexpr Language_Texts PROFILE_POINT_TEXT = {"the %2 coordinate of profile point %1",
                                               "轮廓点 %1 的 %2 坐标", "輪廓點 %1 的 %2 座標",
                                               "輪郭点 %1 の %2 座標", "윤곽점 %1의 %2 좌표"};

// The status line after an import; %1 the number of models.
constexpr Language_Texts ADDED_ONE_TEXT = {
    "%1 model added to the workspace", "已将 %1 个模型添加到工作区", "已將 %1 個模型加入工作區",
    "%1 個のモデルを作業領域に追加しました", "%1개의 모델을 작업 영역에 추가했습니다"};
// Only the English wording differs from the text for one model; the other languages repeat it.
constexpr Language_Texts ADDED_TEXT = {"%1 models added to the workspace", "已将 %1 个模型添加到工作区",
                                       "已將 %1 個模型加入工作區", "%1 個のモデルを作業領域に追加しました",
                                       "%1개의 모델을 작업 영역에 추가했습니다"};

std::string_view Imported_Models_In_Language(const Language_Texts& texts) {
    return Language_Text(texts, Language_Index);
}

// The first coordinate of points 1 .. n of a list of three per point that is not finite, named.
std::string Non_Finite_Point(const Array_R8& xyz, std::int32_t n, const Language_Texts& what) {
    // The smaller of the announced and the stored number of values is the limit, so a count larger
    // than the array never reads past its end. The product is formed in 64 bits because 3 * n can
    // exceed 32 bits, and a negative n checks nothing.
    const std::int64_t values = std::min<std::int64_t>(3 * std::int64_t(std::max(n, 0)), xyz.Count());
    const double* v = xyz.Data();
    // The flat index gives both parts of the name: i = 34 is point 34 / 3 + 1 = 12 and axis 34 % 3
    // = 1, the y coordinate of vertex 12.
    for (std::int64_t i = 0; i < values; ++i)
        if (!std::isfinite(v[i]))
            return Text_Fill(Imported_Models_In_Language(what),
                             {std::to_string(i / 3 + 1), std::string(1, "xyz"[i % 3])});
    return {};
}

} // namespace

// The first find wins, so a body with both a bad vertex and a bad volume is reported by its
// vertex.
std::string Model_Non_Finite_Value(const Model& m) {
    std::string value = Non_Finite_Point(m.V3.XYZ, m.V3.nXYZ, VERTEX_TEXT);
    if (value.empty()) value = Non_Finite_Point(m.Line.Line_Val, m.Line.nLine, PROFILE_POINT_TEXT);
    if (!value.empty()) return value;
    if (!std::all_of(m.Range, m.Range + 6, [](double r) { return std::isfinite(r); }))
        return std::string(Imported_Models_In_Language(RANGE_TEXT));
    // Volume is one field for both dimensions; for a body with Dim 2 the message calls it the
    // area.
    if (!std::isfinite(m.Volume))
        return std::string(Imported_Models_In_Language(m.Dim == 2 ? AREA_TEXT : VOLUME_TEXT));
    return {};
}

bool WSP_Imported_Models_Finite(const std::vector<Model>& models, std::string_view path) {
    for (const Model& m : models) {
        const std::string value = Model_Non_Finite_Value(m);
        if (value.empty()) continue;
        // The progress display is closed first, so that it does not stay up while the box waits
        // for an answer.
        Set_Progress(PROGRESS_CLOSE);
        Hook_Message_Box(
            Text_Fill(Imported_Models_In_Language(NOT_FINITE_TEXT), {value, m.Name.View(), path}),
            MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
    return true;
}

std::string WSP_Imported_Model_Name(std::string_view prefix, std::int32_t number,
                                    std::string_view file_name) {
    // A count of 0 has one digit, so the width falls back to the minimum of two: number 7 is
    // written "07".
    return WSP_Imported_Model_Name(prefix, number, 0, file_name);
}

std::string WSP_Imported_Model_Name(std::string_view prefix, std::int32_t number, std::int32_t count,
                                    std::string_view file_name) {
    // Both slash and backslash end a folder; a name without either is used whole.
    const std::size_t slash = file_name.find_last_of("/\\");
    if (slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
    const int width = std::max(2, Digits_Of(count));
    std::string digits = std::to_string(std::max(number, 0));
    // Zeros are only added, never digits cut: number 123 with a count of 5 stays "123".
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    // The prefix and number stand in front, so a name that is too long loses the end of its file
    // name and keeps its number.
    Fixed_Text<80> name;
    name.Set(std::string(prefix) + digits + "_" + std::string(file_name));
    return std::string(name.View());
}

std::int32_t WSP_Append_Imported_Models(std::vector<Model>& models, std::string_view note,
                                        std::vector<std::string> row_names) {
    // Names that do not pair one to one with the bodies are all dropped, and the rows then take
    // the bodies' own names.
    if (row_names.size() != models.size()) row_names.clear();
    // Models of the other dimension than the workspace's stay out, and so do their row names.
    const std::int32_t dimension = WSP_Model_Dimension();
    std::vector<std::string> refused;
    std::size_t kept = 0;
    // Closes the gaps in place and keeps the order. With the second of three bodies refused, the
    // third moves from index 2 to 1, kept ends at 2 and the resize below cuts off the moved-from
    // rest.
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (!Model_Dimension_Fits(models[i].Dim, dimension)) {
            refused.emplace_back(models[i].Name.View());
            continue;
        }
        // Skipped while nothing has been refused, since moving an element onto itself could lose
        // its contents.
        if (kept != i) {
            models[kept] = std::move(models[i]);
            if (!row_names.empty()) row_names[kept] = std::move(row_names[i]);
        }
        ++kept;
    }
    models.resize(kept);
    if (!row_names.empty()) row_names.resize(kept);
    // Comes before the early return, so the user is told even when no body is left to add.
    Tell_Dimension_Refused(dimension, refused, false);
    const auto n = static_cast<std::int32_t>(models.size());
    if (n == 0) return 0;
    // Taken before the array grows: with 4 bodies present, three new ones get positions 5, 6 and
    // 7.
    const std::int32_t first = WSP.nModel + 1;
    WSP_Resize_Model(WSP_Model, WSP.nModel + n);
    for (std::int32_t i = 0; i < n; ++i)
        WSP_Model(first + i) = std::move(models[static_cast<std::size_t>(i)]);
    models.clear();

    // Each row names its body by the body's position, which is also the count of the body rows before
    // it plus one while every body has its one row.
    std::vector<WSP_New_Row> rows(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        WSP_New_Row& row = rows[static_cast<std::size_t>(i)];
        // The name is read from the workspace record because the vector has already been emptied.
        row.Name = row_names.empty() ? std::string(WSP_Model(first + i).Name.View())
                                     : std::move(row_names[static_cast<std::size_t>(i)]);
        row.Kind = 30;
        row.Ordinal = first + i;
        row.Note = std::string(note);
        row.Type = "Model";
    }
    const std::int32_t first_row = WSP_List_Append_Rows(rows);
    // This call takes a row number one lower than the selection does: with first_row 8 and three
    // bodies it opens rows 7 to 9, while entries 8 to 10 are selected.
    for (std::int32_t i = 0; i < n; ++i) Open_Dialog_Model_WSP(first_row - 1 + i);
    WSP_List_Select_Rows(first_row, first_row + n - 1);
    std::string added(Imported_Models_In_Language(n == 1 ? ADDED_ONE_TEXT : ADDED_TEXT));
    // Each language's text must contain "%1"; without it find returns npos and replace throws
    // std::out_of_range.
    added.replace(added.find("%1"), 2, std::to_string(n));
    Set_Status_Text(added);
    return n;
}
