/*
 * Looks up a refusal text by its id and the current user-interface language and puts the caller's
 * names and numbers in its places. ROWS is indexed by the id itself, without a search, so its rows
 * must stand in the order of the enum. Texts are nested: the result of one call can be an argument
 * of the next, as when "the value of group code 10" fills %1 of "The file ends before %1".
 */
#include "files/dxf_fault_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// English, simplified Chinese, traditional Chinese, Japanese, Korean.
struct DXF_Fault_Text_Row {
    // Repeats the row's own index so that the order can be checked at compile time; the lookup
    // does not read it.
    DXF_Fault_Text_Id Id;
    const char* Text[5];
};

// The markers name arguments, not positions, so a translation may turn them round: for LINE and B
// the English row gives "LINE entity of block B", while the Chinese row puts %2 first. One
// argument list serves all five languages, so a translation has to keep the markers of its English
// text.
constexpr DXF_Fault_Text_Row ROWS[] = {
    {DXF_TEXT_ITEM_ENTITY, {"%1 entity", "%1 实体", "%1 實體", "%1 エンティティ", "%1 엔티티"}},
    {DXF_TEXT_ITEM_SECTION, {"%1 section", "%1 段", "%1 段", "%1 セクション", "%1 섹션"}},
    {DXF_TEXT_ITEM_LAYER_ENTRY,
     {"LAYER table entry", "LAYER 表项", "LAYER 表項", "LAYER テーブル項目", "LAYER 테이블 항목"}},
    {DXF_TEXT_ITEM_BLOCK_ENTITY,
     {"%1 entity of block %2", "块 %2 的 %1 实体", "圖塊 %2 的 %1 實體", "ブロック %2 の %1 エンティティ",
      "블록 %2의 %1 엔티티"}},
    {DXF_TEXT_ITEM_LOOP_POLYLINE,
     {"POLYLINE of loop %1", "环 %1 的 POLYLINE", "迴圈 %1 的 POLYLINE", "ループ %1 の POLYLINE",
      "루프 %1의 POLYLINE"}},
    {DXF_TEXT_ITEM_CURVE_POLYLINE,
     {"POLYLINE of %1 %2", "%1 %2 的 POLYLINE", "%1 %2 的 POLYLINE", "%1 %2 の POLYLINE",
      "%1 %2의 POLYLINE"}},
    {DXF_TEXT_GROUP_CODE, {"group code %1", "组码 %1", "組碼 %1", "グループコード %1", "그룹 코드 %1"}},
    {DXF_TEXT_GROUP_CODE_LINE, {"group code line", "组码行", "組碼行", "グループコードの行", "그룹 코드 줄"}},
    {DXF_TEXT_EXPECT_GROUP_CODE,
     {"a group code (an integer)", "组码（整数）", "組碼（整數）", "グループコード（整数）",
      "그룹 코드(정수)"}},
    {DXF_TEXT_EXPECT_RELEASE,
     {"\"AC\" and a release number", "“AC”加版本号", "「AC」加版本號", "\"AC\" とリリース番号",
      "\"AC\"와 릴리스 번호"}},
    {DXF_TEXT_ENDS_BEFORE,
     {"The file ends before %1", "文件在%1之前结束", "檔案在%1之前結束", "%1の前でファイルが終わっています",
      "%1 전에 파일이 끝났습니다"}},
    {DXF_TEXT_ITEM_ENDS_BEFORE,
     {"%1: the file ends before %2", "%1：文件在%2之前结束", "%1：檔案在%2之前結束",
      "%1：%2の前でファイルが終わっています", "%1: %2 전에 파일이 끝났습니다"}},
    {DXF_TEXT_END_VALUE,
     {"the value of group code %1", "组码 %1 的值", "組碼 %1 的值", "グループコード %1 の値",
      "그룹 코드 %1의 값"}},
    {DXF_TEXT_END_EOF,
     {"its closing line \"EOF\" (in the first column)", "结束行“EOF”（在第一列）",
      "結束行「EOF」（在第一欄）", "終わりの行 \"EOF\"（1 桁目）", "마지막 줄 \"EOF\"(첫 번째 열)"}},
    {DXF_TEXT_NOT_FINITE,
     {"group code %1 is not a finite number", "组码 %1 不是有限数值", "組碼 %1 不是有限數值",
      "グループコード %1 が有限の数値ではありません", "그룹 코드 %1이(가) 유한한 숫자가 아닙니다"}},
    {DXF_TEXT_ITEM_NOT_FINITE,
     {"%1, group code %2 is not a finite number", "%1，组码 %2 不是有限数值", "%1，組碼 %2 不是有限數值",
      "%1、グループコード %2 が有限の数値ではありません", "%1, 그룹 코드 %2이(가) 유한한 숫자가 아닙니다"}},
    {DXF_TEXT_BINARY,
     {"Binary DXF is not read: save the drawing as ASCII DXF.",
      "不读取二进制 DXF：请将图纸另存为 ASCII DXF。", "不讀取二進位 DXF：請將圖面另存為 ASCII DXF。",
      "バイナリ DXF は読み込みません。図面を ASCII DXF として保存してください。",
      "이진 DXF는 읽지 않습니다. 도면을 ASCII DXF로 저장하십시오."}},
    {DXF_TEXT_INSERT_TOO_LARGE,
     {"The INSERT of block %1 with the blocks it nests makes more than %2 of entities, more than a drawing "
      "of %3 bytes may expand to: the drawing is not read.",
      "块 %1 的 INSERT 连同其嵌套的块生成的实体超过 %2，超出 %3 字节的图纸可展开的大小：不读取该图纸。",
      "圖塊 %1 的 INSERT 連同其巢狀的圖塊產生的實體超過 %2，超出 %3 位元組的圖面可展開的大小：不讀取該圖面。",
      "ブロック %1 の INSERT は入れ子のブロックと合わせて %2 を超えるエンティティになり、%3 "
      "バイトの図面が展開できる量を超えます。図面は読み込みません。",
      "블록 %1의 INSERT가 중첩된 블록과 함께 %2를 넘는 엔티티가 되어 %3바이트 도면이 펼쳐질 수 있는 양을 "
      "넘습니다. 도면을 읽지 않습니다."}},
};

// An id added without its row, or a row put in at another place, stops the build here. Otherwise
// ROWS[id] would give the words of another text or read past the end.
static_assert(std::size(ROWS) == DXF_TEXT_COUNT && Text_Rows_In_Order(ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string DXF_Fault_Text(DXF_Fault_Text_Id id, std::initializer_list<std::string_view> arguments) {
    // DXF_Item_Text casts a plain int to the enum, so the range is tested before it indexes the
    // table.
    if (id < 0 || id >= DXF_TEXT_COUNT) return {};
    // The language is read at each call: a text already stored, such as a file's Fault, keeps the
    // language it was made in.
    return Text_Fill(Language_Text(ROWS[id].Text, Language_Index), arguments);
}
