/*
 * Supplies the wording of the die mesh and springback messages in the current language. A text is
 * found by using its id as the row number, then its numbered places are filled from the arguments.
 * The place and failure helpers turn numbers and a mesher's failure record into such texts, and
 * their results can in turn be an argument of another text, as the mesh generation does with the
 * reason of a failure.
 */
#include "jobs/die_mesh_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <cstdio>
#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Die_Mesh_Text_Row {
    Die_Mesh_Text_Id Id;
    // One entry per language, in the order given above the struct. The mesh generation shows these
    // in a UTF-8 message box, so the literals have to stay UTF-8.
    const char* Text[5];
};

// The places %1, %2 and so on are numbered by argument, not by where they stand, so a translation
// may move them within its sentence but must keep their meaning. A new text needs all five
// languages and a row at the position of its id.
constexpr Die_Mesh_Text_Row ROWS[] = {
    {DIE_MESH_TEXT_EXTRACT,
     {"Mesh Generation: Extract Die Information...", "网格生成：提取模具信息...", "網格產生：擷取模具資訊...",
      "メッシュ生成：金型情報を抽出中...", "메시 생성: 금형 정보 추출 중..."}},
    {DIE_MESH_TEXT_MESHING,
     {"Mesh Generation for Die Structural Analysis...", "生成模具结构分析网格...", "產生模具結構分析網格...",
      "金型構造解析のメッシュ生成中...", "금형 구조 해석용 메시 생성 중..."}},
    {DIE_MESH_TEXT_NO_RESULT,
     {"The die mesh could not be generated: there is no result file\r\r%1",
      "无法生成模具网格：结果文件不存在\r\r%1", "無法產生模具網格：結果檔案不存在\r\r%1",
      "金型メッシュを生成できませんでした。結果ファイルがありません\r\r%1",
      "금형 메시를 생성할 수 없습니다. 결과 파일이 없습니다\r\r%1"}},
    {DIE_MESH_TEXT_STEP_RANGE,
     {"The die mesh could not be generated: the step range %1 to %2 is not within the %3 steps offered.",
      "无法生成模具网格：步骤范围 %1 到 %2 不在提供的 %3 个步骤之内。",
      "無法產生模具網格：步驟範圍 %1 到 %2 不在提供的 %3 個步驟之內。",
      "金型メッシュを生成できませんでした。ステップ範囲 %1 から %2 が提示された %3 ステップの範囲外です。",
      "금형 메시를 생성할 수 없습니다. 스텝 범위 %1~%2이(가) 제시된 %3개 스텝 안에 있지 않습니다."}},
    {DIE_MESH_TEXT_NOT_GENERATED,
     {"The die mesh could not be generated.\r\r%1", "无法生成模具网格。\r\r%1", "無法產生模具網格。\r\r%1",
      "金型メッシュを生成できませんでした。\r\r%1", "금형 메시를 생성할 수 없습니다.\r\r%1"}},
    {DIE_MESH_TEXT_UNSOUND_AT,
     {"The last attempt could not make a sound quadrilateral at %1.",
      "最后一次尝试无法在 %1 处生成合格的四边形。", "最後一次嘗試無法在 %1 處產生合格的四邊形。",
      "最後の試行では %1 に正常な四角形を作れませんでした。",
      "마지막 시도에서 %1 위치에 올바른 사각형을 만들지 못했습니다."}},
    {DIE_MESH_TEXT_PLACE,
     {"x %1 to %2, y %3 to %4", "x %1 至 %2，y %3 至 %4", "x %1 至 %2，y %3 至 %4", "x %1～%2、y %3～%4",
      "x %1 ~ %2, y %3 ~ %4"}},
    {DIE_MESH_TEXT_SPRINGBACK_NO_RESULT,
     {"The springback case was not written: there is no result file\r\r%1",
      "未写入回弹案例：结果文件不存在\r\r%1", "未寫入回彈案例：結果檔案不存在\r\r%1",
      "スプリングバックのケースを書き出しませんでした。結果ファイルがありません\r\r%1",
      "스프링백 케이스를 쓰지 않았습니다. 결과 파일이 없습니다\r\r%1"}},
    {DIE_MESH_TEXT_SPRINGBACK_NO_WORKPIECE,
     {"The springback case was not written: step %1 of the result holds no workpiece mesh of "
      "quadrilaterals.\r\r%2",
      "未写入回弹案例：结果的第 %1 步没有四边形工件网格。\r\r%2",
      "未寫入回彈案例：結果的第 %1 步沒有四邊形工件網格。\r\r%2",
      "スプリングバックのケースを書き出しませんでした。結果のステップ %1 "
      "に四角形要素の素材メッシュがありません。\r\r%2",
      "스프링백 케이스를 쓰지 않았습니다. 결과의 스텝 %1에 사각형 소재 메시가 없습니다.\r\r%2"}},
    {DIE_MESH_TEXT_SPRINGBACK_UNREADABLE,
     {"The springback case was not written.\r\r%1", "未写入回弹案例。\r\r%1", "未寫入回彈案例。\r\r%1",
      "スプリングバックのケースを書き出しませんでした。\r\r%1", "스프링백 케이스를 쓰지 않았습니다.\r\r%1"}},
    {DIE_MESH_TEXT_SPRINGBACK_NODE,
     {"step %1, workpiece node %2: a coordinate is not a number", "第 %1 步，工件节点 %2：坐标不是数值",
      "第 %1 步，工件節點 %2：座標不是數值", "ステップ %1、素材の節点 %2：座標が数値ではありません",
      "스텝 %1, 소재 절점 %2: 좌표가 숫자가 아닙니다"}},
    {DIE_MESH_TEXT_SPRINGBACK_ELEMENT,
     {"step %1, workpiece element %2: node %3 outside 1..%4",
      "第 %1 步，工件单元 %2：节点 %3 不在 1..%4 之内", "第 %1 步，工件單元 %2：節點 %3 不在 1..%4 之內",
      "ステップ %1、素材の要素 %2：節点 %3 が 1..%4 の範囲外です",
      "스텝 %1, 소재 요소 %2: 절점 %3이(가) 1..%4 범위 밖입니다"}},
    {DIE_MESH_TEXT_EMPTY_BOUNDARY,
     {"The die boundary is empty.", "模具边界为空。", "模具邊界為空。", "金型の境界が空です。",
      "금형 경계가 비어 있습니다."}},
    {DIE_MESH_TEXT_TARGET_BELOW_ONE,
     {"The number of elements asked for is below 1.", "要求的单元数小于1。", "要求的單元數小於1。",
      "指定された要素数が1未満です。", "요청한 요소 수가 1보다 작습니다."}},
    {DIE_MESH_TEXT_TARGET_ABOVE_LIMIT,
     {"The number of elements asked for is above %1, the most the mesher makes.",
      "要求的单元数超过了网格生成的上限 %1。", "要求的單元數超過了網格產生的上限 %1。",
      "指定された要素数がメッシュ生成の上限 %1 を超えています。",
      "요청한 요소 수가 메시 생성 한도 %1을(를) 넘습니다."}},
    {DIE_MESH_TEXT_AREA_NOT_POSITIVE,
     {"The die's area is not positive.", "模具的面积不为正。", "模具的面積不為正。",
      "金型の面積が正ではありません。", "금형 면적이 양수가 아닙니다."}},
    {DIE_MESH_TEXT_AREA_TOO_SMALL,
     {"The die's area %1 is too small for its extent %2: the outline crosses itself or runs back on itself.",
      "模具的面积 %1 相对于其范围 %2 太小：轮廓自相交或折回。",
      "模具的面積 %1 相對於其範圍 %2 太小：輪廓自相交或折回。",
      "金型の面積 %1 が範囲 %2 に対して小さすぎます。輪郭が自己交差しているか折り返しています。",
      "금형 면적 %1이(가) 범위 %2에 비해 너무 작습니다. 윤곽선이 스스로 교차하거나 되돌아갑니다."}},
    {DIE_MESH_TEXT_COORDINATE_NOT_FINITE,
     {"A coordinate of the die boundary at node %1 is not a finite number.",
      "模具边界节点 %1 的坐标不是有限数。", "模具邊界節點 %1 的座標不是有限數。",
      "金型の境界の節点 %1 の座標が有限の数値ではありません。",
      "금형 경계 절점 %1의 좌표가 유한한 수가 아닙니다."}},
    {DIE_MESH_TEXT_BOUNDARY_LISTS_SHORT,
     {"The die boundary holds fewer coordinates than nodes.", "模具边界的坐标少于节点数。",
      "模具邊界的座標少於節點數。", "金型の境界の座標が節点数より少なくなっています。",
      "금형 경계의 좌표가 절점 수보다 적습니다."}},
    {DIE_MESH_TEXT_REPAIR_CHANGED_NOTHING,
     {"The die boundary could not be meshed: repairing it after a failed attempt changed nothing.",
      "无法为模具边界生成网格：失败后的修复没有任何改变。",
      "無法為模具邊界產生網格：失敗後的修復沒有任何改變。",
      "金型の境界にメッシュを生成できませんでした。失敗後の修復で何も変わりませんでした。",
      "금형 경계에 메시를 생성할 수 없습니다. 실패 후 수정으로 아무것도 바뀌지 않았습니다."}},
    {DIE_MESH_TEXT_ATTEMPTS_EXHAUSTED,
     {"The die boundary could not be meshed in %1 attempts.", "尝试 %1 次仍无法为模具边界生成网格。",
      "嘗試 %1 次仍無法為模具邊界產生網格。", "%1 回の試行で金型の境界にメッシュを生成できませんでした。",
      "%1회 시도했지만 금형 경계에 메시를 생성할 수 없습니다."}},
    {DIE_MESH_TEXT_INTERNAL_CHECK,
     {"An internal check stopped the meshing: %1", "内部检查中止了网格生成：%1", "內部檢查中止了網格產生：%1",
      "内部チェックによりメッシュ生成が中止されました：%1", "내부 검사로 메시 생성이 중지되었습니다: %1"}},
};

// The lookup indexes ROWS by id without searching. A forgotten or swapped row would show the wrong
// message, so it stops the build instead.
static_assert(std::size(ROWS) == DIE_MESH_TEXT_COUNT && Text_Rows_In_Order(ROWS),
              "one row per text, in the order of the ids");

// A size for the user to read, in six digits as the place of an unsound quadrilateral is given.
std::string Six_Digits(double value) {
    // Six digits with sign, point and exponent, such as -1.23457e-308, take 13 characters, so 32
    // leave ample room.
    char text[32];
    // The form follows the size of the number: 12.3456789 gives 12.3457, 0.00012345678 gives
    // 0.000123457 and 1234567.8 gives 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

} // namespace

// The arguments are views, often of strings made within the call itself, which live only until the
// calling expression ends. The text returned is a string of its own, so it can be kept.
std::string Die_Mesh_Text(Die_Mesh_Text_Id id, std::initializer_list<std::string_view> arguments) {
    // An id outside the table gives an empty text instead of reading past the rows.
    if (id < 0 || id >= DIE_MESH_TEXT_COUNT) return {};
    // The language is looked up at each call, so a change of Language_Index shows in the next
    // text; strings already built keep their language.
    return Text_Fill(Language_Text(ROWS[id].Text, Language_Index), arguments);
}

std::string Die_Mesh_Place_Text(double x_min, double x_max, double y_min, double y_max) {
    return Die_Mesh_Text(DIE_MESH_TEXT_PLACE,
                         {Six_Digits(x_min), Six_Digits(x_max), Six_Digits(y_min), Six_Digits(y_max)});
}

// Which fields of the record are read depends on its kind: Count for a limit, a node or a number
// of attempts, Area and Extent for a die that is too small, Check for an internal stop. The mesher
// has to fill the fields that belong to the kind it reports.
std::string Die_Mesh_Failure_Text(const Remesh_Failure& f) {
    using K = Remesh_Failure_Kind;
    // There is no default case, so a compiler can warn when a kind is added without a text.
    switch (f.Kind) {
    case K::None:
        // An empty reason; a caller that puts it into a longer message gets that message with
        // nothing in its place.
        return {};
    case K::Empty_Boundary:
        return Die_Mesh_Text(DIE_MESH_TEXT_EMPTY_BOUNDARY);
    case K::Target_Below_One:
        return Die_Mesh_Text(DIE_MESH_TEXT_TARGET_BELOW_ONE);
    case K::Target_Above_Limit:
        // Count is here the limit of the mesher, not the number asked for, as the sentence names
        // the most it makes.
        return Die_Mesh_Text(DIE_MESH_TEXT_TARGET_ABOVE_LIMIT, {std::to_string(f.Count)});
    case K::Area_Not_Positive:
        return Die_Mesh_Text(DIE_MESH_TEXT_AREA_NOT_POSITIVE);
    case K::Area_Too_Small:
        // Both sizes are given because the area is judged against the extent; a small die is not
        // refused for its area alone.
        return Die_Mesh_Text(DIE_MESH_TEXT_AREA_TOO_SMALL, {Six_Digits(f.Area), Six_Digits(f.Extent)});
    case K::Coordinate_Not_Finite:
        // Count is here the number of the boundary node.
        return Die_Mesh_Text(DIE_MESH_TEXT_COORDINATE_NOT_FINITE, {std::to_string(f.Count)});
    case K::Boundary_Lists_Short:
        return Die_Mesh_Text(DIE_MESH_TEXT_BOUNDARY_LISTS_SHORT);
    case K::Repair_Changed_Nothing:
        return Die_Mesh_Text(DIE_MESH_TEXT_REPAIR_CHANGED_NOTHING);
    case K::Attempts_Exhausted:
        // Count is here the number of attempts made.
        return Die_Mesh_Text(DIE_MESH_TEXT_ATTEMPTS_EXHAUSTED, {std::to_string(f.Count)});
    case K::Internal_Check:
        // The name of the check goes in as it comes, so this part is the same in every language.
        return Die_Mesh_Text(DIE_MESH_TEXT_INTERNAL_CHECK, {f.Check});
    }
    // Reached only by a kind outside the listed values; it is reported as an internal check so
    // that the user still gets a reason.
    return Die_Mesh_Text(DIE_MESH_TEXT_INTERNAL_CHECK, {f.Check});
}
