/*
 * Supplies the messages and body names of the 2-D result reader in the program's current language,
 * with the caller's values filled in. A constant table holds one row per text id, and the lookup
 * uses the id directly as the row index, so the order of the rows is part of the contract and is
 * checked at compile time. Nothing here keeps state; the language setting is read at each call, so
 * a string already returned stays in the language it was made in.
 */
#include "post/q2dsrf_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Q2DSRF_Text_Row {
    // Not read by the lookup; it lets the compile-time check prove that the row stands at its own
    // index.
    Q2DSRF_Text_Id Id;
    // Text[0] is English and Text[4] Korean. A row with fewer than five texts still compiles and
    // leaves null pointers at its end.
    const char* Text[5];
};

// Arguments go by number, not by place: Q2DSRF_TEXT_PAST_END has %2 before %3 in English but %3
// before %2 in Chinese, so a number must mean the same value in all five texts of a row.
// Neighbouring literals without a comma join into one text, which is how long messages span lines;
// a comma lost between two languages would merge them and shift the later ones. The Korean texts
// write both particle forms, as in 을(를), because the right one depends on how the inserted value
// ends.
constexpr Q2DSRF_Text_Row ROWS[] = {
    {Q2DSRF_TEXT_CAPACITY,
     {"The number of stored data exceeds %1", "存储的数据数量超过 %1", "儲存的資料數量超過 %1",
      "格納データの数が %1 を超えています", "저장된 데이터 수가 %1을(를) 초과합니다"}},
    {Q2DSRF_TEXT_CONTACT,
     {"Please contact local sales representative or developer", "请联系当地销售代表或开发人员",
      "請聯絡當地銷售代表或開發人員", "販売代理店または開発元にお問い合わせください",
      "현지 영업 담당자나 개발자에게 문의하십시오"}},
    {Q2DSRF_TEXT_UNREADABLE,
     {"Record %1 could not be read.", "无法读取记录 %1。", "無法讀取記錄 %1。",
      "レコード %1 を読み込めませんでした。", "레코드 %1을(를) 읽을 수 없습니다."}},
    {Q2DSRF_TEXT_DIRECTORY_PAST,
     {"The step directory runs past the end of the file (record %1).", "步骤目录超出了文件末尾（记录 %1）。",
      "步驟目錄超出了檔案結尾（記錄 %1）。", "ステップ目録がファイルの終わりを越えています（レコード %1）。",
      "스텝 목록이 파일 끝을 넘습니다(레코드 %1)."}},
    {Q2DSRF_TEXT_NO_STEP,
     {"Step %1 is not in the file.", "文件中没有步骤 %1。", "檔案中沒有步驟 %1。",
      "ファイルにステップ %1 がありません。", "파일에 스텝 %1이(가) 없습니다."}},
    {Q2DSRF_TEXT_PAST_END,
     {"Step %1: %2 at record %3 runs past the end of the file.", "步骤 %1：记录 %3 处的 %2 超出了文件末尾。",
      "步驟 %1：記錄 %3 處的 %2 超出了檔案結尾。",
      "ステップ %1: レコード %3 の %2 がファイルの終わりを越えています。",
      "스텝 %1: 레코드 %3의 %2이(가) 파일 끝을 넘습니다."}},
    {Q2DSRF_TEXT_COUNT_RANGE,
     {"Step %1: %2 is %3, outside %4 to %5.", "步骤 %1：%2 为 %3，不在 %4 到 %5 之间。",
      "步驟 %1：%2 為 %3，不在 %4 到 %5 之間。", "ステップ %1: %2 が %3 で、%4 から %5 の範囲外です。",
      "스텝 %1: %2이(가) %3(으)로 %4에서 %5 범위를 벗어납니다."}},
    {Q2DSRF_TEXT_SECTION_SHORT,
     {"Step %1: %2", "步骤 %1：%2", "步驟 %1：%2", "ステップ %1: %2", "스텝 %1: %2"}},
    {Q2DSRF_TEXT_DIE_WORD,
     {"Step %1, die body %2: word %3 (%4) reaches past the body's data.",
      "步骤 %1，模具体 %2：第 %3 字（%4）超出了该体的数据。",
      "步驟 %1，模具體 %2：第 %3 字（%4）超出了該體的資料。",
      "ステップ %1、金型ボディ %2: ワード %3（%4）がボディのデータを越えています。",
      "스텝 %1, 금형 바디 %2: 워드 %3(%4)이(가) 바디 데이터를 넘습니다."}},
    {Q2DSRF_TEXT_DIE_REAL,
     {"Step %1, die body %2: real %3 is not a finite number.",
      "步骤 %1，模具体 %2：第 %3 个实数不是有限数值。", "步驟 %1，模具體 %2：第 %3 個實數不是有限數值。",
      "ステップ %1、金型ボディ %2: 実数 %3 が有限の数値ではありません。",
      "스텝 %1, 금형 바디 %2: 실수 %3이(가) 유한한 숫자가 아닙니다."}},
    {Q2DSRF_TEXT_NODE_REAL,
     {"Step %1: the position or the interfacial stress of node %2 is not a finite number.",
      "步骤 %1：节点 %2 的位置或界面应力不是有限数值。", "步驟 %1：節點 %2 的位置或界面應力不是有限數值。",
      "ステップ %1: 節点 %2 の位置または界面応力が有限の数値ではありません。",
      "스텝 %1: 절점 %2의 위치 또는 계면 응력이 유한한 숫자가 아닙니다."}},
    // Workpiece body.
    {Q2DSRF_TEXT_WORKPIECE_UNREADABLE,
     {"The workpiece mesh of step %1 cannot be read (%2 nodes, %3 elements).",
      "无法读取步骤 %1 的工件网格（%2 个节点，%3 个单元）。",
      "無法讀取步驟 %1 的工件網格（%2 個節點，%3 個元素）。",
      "ステップ %1 のワークメッシュを読み込めません（節点 %2、要素 %3）。",
      "스텝 %1의 소재 메시를 읽을 수 없습니다(절점 %2개, 요소 %3개)."}},
    {Q2DSRF_TEXT_ELEMENT_NODE,
     {"Step %1: element %2 names node %3, outside 1 to %4.",
      "步骤 %1：单元 %2 引用了节点 %3，不在 1 到 %4 之间。",
      "步驟 %1：元素 %2 引用了節點 %3，不在 1 到 %4 之間。",
      "ステップ %1: 要素 %2 が節点 %3 を指していますが、1 から %4 の範囲外です。",
      "스텝 %1: 요소 %2이(가) 절점 %3을(를) 가리키지만 1에서 %4 범위를 벗어납니다."}},
    {Q2DSRF_TEXT_LOOP_CODE,
     {"Step %1: the boundary loop code %3 of node %2 names no loop of the mesh.",
      "步骤 %1：节点 %2 的边界环代码 %3 不对应网格的任何边界环。",
      "步驟 %1：節點 %2 的邊界環代碼 %3 不對應網格的任何邊界環。",
      "ステップ %1: 節点 %2 の境界ループコード %3 はメッシュのどのループも指していません。",
      "스텝 %1: 절점 %2의 경계 루프 코드 %3은(는) 메시의 어떤 루프도 가리키지 않습니다."}},
    // Die bodies.
    {Q2DSRF_TEXT_NO_DIE_TEMPERATURE,
     {"Could Not Find Die Temperature Results...!", "找不到模具温度结果...!", "找不到模具溫度結果...!",
      "金型温度の結果が見つかりません...!", "금형 온도 결과를 찾을 수 없습니다...!"}},
    // The step read and the stage registration.
    {Q2DSRF_TEXT_STAGE_ZERO,
     {"Step %1 names stage 0, which no stage is: its bodies are shown without a stage.",
      "步骤 %1 的工序号为 0，不是有效工序：其物体将不归入任何工序显示。",
      "步驟 %1 的工序號為 0，不是有效工序：其物體將不歸入任何工序顯示。",
      "ステップ %1 の工程番号は 0 で、工程ではありません。ボディは工程なしで表示されます。",
      "스텝 %1의 공정 번호가 0이며 공정이 아닙니다. 바디는 공정 없이 표시됩니다."}},
    // A result whose newest step is not whole.
    {Q2DSRF_TEXT_ENDS_INSIDE,
     {"The result file ends inside step %1: the solver did not finish writing it.",
      "结果文件在步骤 %1 中途结束：求解器未写完该步骤。", "結果檔案在步驟 %1 中途結束：求解器未寫完該步驟。",
      "結果ファイルはステップ %1 の途中で終わっています。ソルバーはこのステップを書き終えていません。",
      "결과 파일이 스텝 %1 도중에 끝납니다. 솔버가 이 스텝을 다 쓰지 못했습니다."}},
    {Q2DSRF_TEXT_STEPS_SHOWN,
     {"The %1 whole steps before it are shown, steps %2 to %3.",
      "显示其之前的 %1 个完整步骤：步骤 %2 至 %3。", "顯示其之前的 %1 個完整步驟：步驟 %2 至 %3。",
      "それより前の完全な %1 個のステップ（ステップ %2 ～ %3）を表示します。",
      "그 이전의 완전한 스텝 %1개(스텝 %2 ~ %3)를 표시합니다."}},
    {Q2DSRF_TEXT_ONE_STEP_SHOWN,
     {"The whole step before it is shown, step %1.", "显示其之前的完整步骤：步骤 %1。",
      "顯示其之前的完整步驟：步驟 %1。", "それより前の完全なステップ（ステップ %1）を表示します。",
      "그 이전의 완전한 스텝(스텝 %1)을 표시합니다."}},
    {Q2DSRF_TEXT_NO_STEP_SHOWN,
     {"No step before it is whole: nothing can be shown.", "其之前没有完整的步骤：无法显示任何内容。",
      "其之前沒有完整的步驟：無法顯示任何內容。",
      "それより前に完全なステップがないため、何も表示できません。",
      "그 이전에 완전한 스텝이 없어 아무것도 표시할 수 없습니다."}},
    // Node coordinates and the bodies they belong to.
    {Q2DSRF_TEXT_NODE_NOT_FINITE,
     {"Step %1, %2: the coordinates of node %3 are not finite numbers.",
      "步骤 %1，%2：节点 %3 的坐标不是有限数值。", "步驟 %1，%2：節點 %3 的座標不是有限數值。",
      "ステップ %1、%2: 節点 %3 の座標が有限の数値ではありません。",
      "스텝 %1, %2: 절점 %3의 좌표가 유한한 숫자가 아닙니다."}},
    {Q2DSRF_TEXT_BODY_WORKPIECE, {"Workpiece", "工件", "工件", "ワーク", "소재"}},
    {Q2DSRF_TEXT_BODY_UPPER_DIE, {"Upper Die %1", "上模 %1", "上模 %1", "上型 %1", "상부금형 %1"}},
    {Q2DSRF_TEXT_BODY_LOWER_DIE, {"Lower Die %1", "下模 %1", "下模 %1", "下型 %1", "하부금형 %1"}},
    {Q2DSRF_TEXT_BODY_SYMMETRY, {"Plane_%1", "对称面_%1", "對稱面_%1", "対称面_%1", "대칭면_%1"}},
    {Q2DSRF_TEXT_DIE_MESH_BEYOND,
     {"The result file holds %1 die temperature meshes; only the first %2 can be shown.",
      "结果文件包含 %1 个模具温度网格；只能显示前 %2 个。",
      "結果檔案包含 %1 個模具溫度網格；只能顯示前 %2 個。",
      "結果ファイルには金型温度メッシュが %1 個あります。表示できるのは最初の %2 個だけです。",
      "결과 파일에 금형 온도 메시가 %1개 있습니다. 처음 %2개만 표시할 수 있습니다."}},
    {Q2DSRF_TEXT_STEPS_NOT_IN_FILE,
     {"The step directory claims %1 entries, but only the first %2 steps lie in the file; only those are "
      "offered.",
      "步骤目录声称有 %1 个条目，但文件中只有前 %2 个步骤；只提供这些步骤。",
      "步驟目錄聲稱有 %1 個條目，但檔案中只有前 %2 個步驟；只提供這些步驟。",
      "ステップ目録には %1 個の項目があるとされていますが、ファイルにあるのは最初の %2 ステップだけです。"
      "それらだけを表示します。",
      "스텝 목록에는 항목이 %1개라고 되어 있지만 파일에는 처음 %2개 스텝만 있습니다. 그 스텝만 제공합니다."}},
    {Q2DSRF_TEXT_HEADER_VERSION,
     {"The header of the file names the current layout (version %2) but gives version %1: the file is "
      "damaged.",
      "文件头表明为当前格式（版本 %2），但给出的版本为 %1：文件已损坏。",
      "檔案標頭表明為目前格式（版本 %2），但給出的版本為 %1：檔案已損壞。",
      "ファイルのヘッダーは現在の形式（バージョン %2）を示していますが、バージョンは %1 "
      "です。ファイルが壊れています。",
      "파일 헤더는 현재 형식(버전 %2)을 나타내지만 버전은 %1입니다. 파일이 손상되었습니다."}},
    {Q2DSRF_TEXT_OUTLINE_CROSSES,
     {"The outline of %1 crosses itself: its area is shown filled only in part.",
      "%1 的轮廓自相交：其区域只显示部分填充。", "%1 的輪廓自相交：其區域只顯示部分填滿。",
      "%1 の輪郭が自身と交差しています。領域は一部だけ塗りつぶして表示されます。",
      "%1의 윤곽이 스스로 교차합니다. 영역은 일부만 채워져 표시됩니다."}},
};

// Both halves are needed. The count alone would accept two swapped rows, each id then showing the
// other's message; the order alone could miss absent rows at the end, which the lookup would index
// past. A new text therefore needs its id and its row at the same position.
static_assert(std::size(ROWS) == Q2DSRF_TEXT_COUNT_TEXTS && Text_Rows_In_Order(ROWS),
              "one row per text, in the order of the ids");

} // namespace

// Arguments are text, so callers convert numbers first. The views need to live only for the call:
// a std::to_string result written directly in the argument list lasts long enough, and the
// returned string is the caller's own.
std::string Q2DSRF_Text(Q2DSRF_Text_Id id, std::initializer_list<std::string_view> arguments) {
    // Valid ids run from 0 to Q2DSRF_TEXT_COUNT_TEXTS - 1. Any other value, the count itself
    // included, gives an empty string before the table is touched.
    if (id < 0 || id >= Q2DSRF_TEXT_COUNT_TEXTS) return {};
    // The language is chosen before the arguments are filled in, so each translation's own order
    // of placeholders applies.
    return Text_Fill(Language_Text(ROWS[id].Text, Language_Index), arguments);
}
