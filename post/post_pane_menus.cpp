/*
 * Builds the two popup menus from constant tables and turns a chosen play item into a command
 * number. Both menus pass through Pst_Popup_Items_Of, which picks the text by Language_Index; the
 * play menu then adds its check mark. The item numbers in the tables are what a caller hands back
 * to Pst_Play_Popup_Command.
 */
#include "post/post_pane_menus.h"

#include "model/post_view/post_view_texts.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "post/post_pane_layout.h"
#include "post/post_play.h"

namespace {

// The language whose menus have no items.
constexpr std::int32_t PST_POPUP_LANGUAGE_WITHOUT_TEXTS = 1;

// Text is indexed by language. A separator row leaves all five pointers null.
struct Pst_Popup_Row {
    std::int32_t Item; // 0: a separator
    const char* Text[5];
};

constexpr Pst_Popup_Row PST_TREE_POPUP_ROWS[] = {
    {PST_TREE_POPUP_COLLAPSE_ALL,
     {"&Collapse All", "折叠全部(&C)", "折疊全部(&C)", "すべて折りたたむ(&C)", "모두 닫기(&C)"}},
    {PST_TREE_POPUP_EXPAND_ALL,
     {"&Expand All", "展开全部(&E)", "展開全部(&E)", "すべてを展開(&E)", "모두 늘이기(&E)"}},
    {0, {}},
    {PST_TREE_POPUP_DEFAULT, {"Defa&ult", "默认(&D)", "默認(&D)", "デフォルト(&D)", "기본 설정(&D)"}},
};

// Also the upper limit of the items that Pst_Play_Popup_Command accepts, so a play item with a
// higher number would be answered with 0.
constexpr std::int32_t PST_PLAY_POPUP_REPEAT = 9;

// Each number is tied to its command by a fixed offset, so rows may change places but must keep
// their numbers.
constexpr Pst_Popup_Row PST_PLAY_POPUP_ROWS[] = {
    {1, {"&Update...", "更新(&U)...", "更新(&U)...", "更新(&U)...", "업데이트(&U)..."}},
    {0, {}},
    {2, {"&First Step", "第一步(&F)", "第一步(&F)", "開始ステップ(&F)", "처음 스텝(&F)"}},
    {3, {"&Previous Step", "前一步(&P)", "前一步(&P)", "前のステップ(&P)", "이전 스텝(&P)"}},
    {4, {"&Backward Play", "向后播放(&B)", "向後播放(&B)", "逆再生(&B)", "역재생(&B)"}},
    {5, {"&Stop", "停止(&S)", "停止(&S)", "停止(&S)", "정지(&S)"}},
    {6, {"&Forward Play", "向前播放(&F)", "向前播放(&F)", "再生(&F)", "재생(&F)"}},
    {7, {"&Next Step", "下一步(&N)", "下一步(&N)", "次のステップ(&N)", "다음 스텝(&N)"}},
    {8, {"&Last Step", "最后一步(&L)", "最後一步(&L)", "最後ステップ(&L)", "마지막 스텝(&L)"}},
    {0, {}},
    {PST_PLAY_POPUP_REPEAT, {"&Repeat", "重复(&R)", "重複(&R)", "反復(&R)", "반복(&R)"}},
};

template <std::size_t N> std::vector<Pst_Popup_Item> Pst_Popup_Items_Of(const Pst_Popup_Row (&rows)[N]) {
    std::vector<Pst_Popup_Item> items;
    if (Language_Index == PST_POPUP_LANGUAGE_WITHOUT_TEXTS) return items;
    for (const Pst_Popup_Row& r : rows) {
        Pst_Popup_Item& item = items.emplace_back();
        item.Item = r.Item;
        // Skipped for a separator, whose null texts must not be looked up.
        if (r.Item != 0) item.Text = Language_Text(r.Text, Language_Index);
    }
    return items;
}

} // namespace

std::vector<Pst_Popup_Item> Pst_Tree_Popup_Items() { return Pst_Popup_Items_Of(PST_TREE_POPUP_ROWS); }

std::vector<Pst_Popup_Item> Pst_Play_Popup_Items() {
    std::vector<Pst_Popup_Item> items = Pst_Popup_Items_Of(PST_PLAY_POPUP_ROWS);
    // Read anew on each call, so the list has to be built again to show a changed repeat flag.
    const bool repeat = Pst_Play_Repeat_On();
    for (Pst_Popup_Item& item : items)
        if (item.Item == PST_PLAY_POPUP_REPEAT) item.Checked = repeat;
    return items;
}

std::int32_t Pst_Play_Popup_Command(std::int32_t item) {
    if (item < 1 || item > PST_PLAY_POPUP_REPEAT) return 0;
    if (item == 4 || item == 6)
        Set_Status_Text(Post_View_Text("Press ESC to Stop", "ESC 키를 누르면 정지합니다", Language_Index));
    // Item 2 gives 5221, the first-step command of the toolbar, and item 9 gives 5228, the repeat
    // button.
    return 5219 + item;
}
