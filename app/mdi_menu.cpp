/*
 * Builds the menu bar with English texts, then rewrites its labels in place for one of five
 * languages and for the edition. Menu_MDI_Build fixes where each item stands, and
 * Localise_Mdi_Menu finds the items again by position alone, through the table in Groups, so the
 * two must change together. Row_Text composes a label from table text, edition and shortcut.
 * Mdi_Menu_Text gives the same label from the table without needing a menu.
 */
#include "app/mdi_menu.h"

#include "app/frame_menu.h"
#include "app/recent_menus.h"
#include "model/records/online_module.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <vector>

namespace {

// Columns of the text tables: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
constexpr int MDI_MENU_LANGUAGES = 5;

// One label of the table. Position counts from 0 within its own menu and separators count too: in
// File, Save is 4 because a separator holds 3.
struct Row {
    int Position;
    // Handed to Menu_Modify_By_Position together with the text, so it has to equal the id that
    // Menu_MDI_Build gives the item at this position. It is also the key into SHORTCUTS.
    std::int32_t Id; // 0 for a bar item and for an item that opens a sub-menu
    // All five texts must be filled in. A shorter list still compiles and leaves null pointers at
    // the end, from which Row_Text cannot make a string.
    const char* Text[MDI_MENU_LANGUAGES];
};

// One drop-down or sub-menu: where it is (bar position, then sub-menu positions), the rows it
// relabels and the positions it greys afterwards.
struct Group {
    // Number of steps in Path that count. 0 stands for the bar itself, 1 for a drop-down, 2 and 3
    // for the sub-menus below it.
    int Depth;
    // Steps beyond Depth are filled with 0, which is also a valid position, so Path means nothing
    // without Depth.
    int Path[3];
    std::vector<Row> Rows;
    // Positions of this same menu, counted like those of the rows. One may hold a sub-menu instead
    // of a command, as 7 in File does with Import.
    std::vector<int> Greyed;
};

// In the order the relabelling takes them: the bar, then File, Export, Edit, View, Zoom, Pan,
// 3D Views, Display, Label, Insert, Model, Material, Press, Friction, Heat, Heat's Workpiece, Heat's
// Die, DieType, Tools, Info, Window, Help.
const std::vector<Group>& Groups() {
    // Built on the first call and shared by all later ones. Paths are made of positions and not of
    // texts, so relabelling a parent does not disturb the way to its children.
    static const std::vector<Group> groups = {
        {0,
         {},
         {
             {0, 0, {"&File", "文件(&F)", "文檔(&F)", "ファイル(&F)", "파일(&F)"}},
             {1, 0, {"&Edit", "编辑(&E)", "编辑(&E)", "編集(&E)", "편집(&E)"}},
             {2, 0, {"&View", "视图(&V)", "视图(&V)", "ビュー(&V)", "보기(&V)"}},
             {3, 0, {"&Insert", "输入(&I)", "输入(&I)", "挿入(&I)", "삽입(&I)"}},
             {4, 0, {"&Tools", "工具(&T)", "工具(&T)", "ツール(&T)", "도구(&T)"}},
             {5, 0, {"&Window", "窗口(&W)", "窗口(&W)", "ウィンドウ(&W)", "창(&W)"}},
             {6, 0, {"&Help", "帮助(&H)", "帮助(&H)", "コンテンツ(&H)", "도움말(&H)"}},
         },
         {}},
        {1,
         {0},
         {
             {0,
              2110,
              {"&New Project", "创建新工程(&N)", "創建新工程(&N)", "新規にファイルを作成(&N)",
               "프로젝터 새로 만들기(&N)"}},
             {1,
              2120,
              {"&Open Project", "打开工程(&O)", "打開工程(&O)", "プロジェクトを開く(&O)",
               "프로젝트 열기(&O)"}},
             {2,
              2130,
              {"&Close Project", "关闭工程(&C)", "關閉工程(&C)", "プロジェクトを閉じる(&C)",
               "프로젝트 닫기(&C)"}},
             {4, 2140, {"&Save", "保存(&S)", "保存(&S)", "上書き保存(&S)", "저장(&S)"}},
             {5,
              2150,
              {"Save &As", "另存为(&A)", "另存為(&A)", "現在のファイルを別名で保存",
               "다른 이름으로 저장(&A)"}},
             {7, 0, {"&Import...", "导入(&I)...", "導入(&I)...", "インポート(&I)...", "가져오기(&I)..."}},
             {8, 0, {"&Export...", "导出(&E)...", "導出(&E)...", "エクスポート(&E)...", "내보내기(&E)..."}},
             {10,
              2191,
              {"Print Pre&view", "打印预览(&V)", "列印預覽(&V)", "印刷プレビュー(&V)", "인쇄 미리 보기(&V)"}},
             {11, 2192, {"&Print", "打印(&P)", "列印(&P)", "印刷(&P)", "인쇄(&P)"}},
             {13, 2193, {"Recent Files", "最近的文件", "最近的文檔", "最近使ったファイル", "최근 파일열기"}},
             {14,
              2194,
              {"Recent Projects", "最近的工程", "最近的工程", "最近使ったプロジェクト", "최근 프로젝트열기"}},
             {16, 2200, {"&Exit", "退出(&E)", "退出(&E)", "QUELM_2014 を終了(&X)", "끝내기(&X)"}},
         },
         {0, 1, 7}},
        {2,
         {0, 8},
         {
             {0,
              2170,
              {"&Simulation Result", "模拟结果(&S)", "模擬結果(&S)", "シミュレーション結果(&S)",
               "해석 결과(&S)"}},
             {2, 0, {"&Image", "图像(&I)", "圖像(&I)", "画像(&I)", "이미지(&I)"}},
             {3, 0, {"&Movie", "动画(&M)", "動畫(&M)", "動画(&M)", "동영상(&M)"}},
         },
         {0}},
        {1,
         {1},
         {
             {0, 2210, {"&Undo", "撤销(&U)", "復原(&U)", "元に戻す(&U)", "실행 취소(&U)"}},
             {1, 2220, {"&Redo", "重做(&R)", "重做(&R)", "やり直し(&R)", "다시 실행(&R)"}},
             {3, 2230, {"&Cut", "剪切(&T)", "剪下(&T)", "切り取り(&T)", "잘라내기(&T)"}},
             {4, 2240, {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사(&C)"}},
             {5, 2250, {"&Paste", "粘贴(&P)", "貼上(&P)", "貼り付け(&P)", "붙여넣기(&P)"}},
         },
         {0, 1, 3, 4, 5}},
        {1,
         {2},
         {
             {0, 2300, {"&Color", "颜色(&C)", "顏色(&C)", "色(&C)", "색상(&C)"}},
             {2, 2310, {"&Redraw", "重画(&R)", "重畫(&R)", "再描画(&R)", "다시 그리기(&R)"}},
             {3, 0, {"&Zoom", "缩放(&Z)", "縮放(&Z)", "ズーム(&Z)", "확대/축소(&Z)"}},
             {4, 0, {"&Pan", "平移(&P)", "平移(&P)", "パン(&P)", "이동(&P)"}},
             {5, 0, {"&3D Views", "三维视图(&3)", "三維視圖(&3)", "3D ビュー(&3)", "3D 보기(&3)"}},
             {6, 2350, {"3D &Orbit", "三维旋转(&O)", "三維旋轉(&O)", "3D 回転(&O)", "3D 회전(&O)"}},
             {8, 0, {"&Display", "显示(&D)", "顯示(&D)", "表示(&D)", "표시(&D)"}},
             {10, 0, {"&Label", "标签(&L)", "標籤(&L)", "ラベル(&L)", "레이블(&L)"}},
             {12,
              2391,
              {"&Axis Directions", "坐标轴方向(&A)", "座標軸方向(&A)", "座標軸の方向(&A)", "축 방향(&A)"}},
             {13, 2392, {"Axis &Range", "Axis &Range", "Axis &Range", "Axis &Range", "축 세부정보(&R)"}},
             {14, 2393, {"&Center Line", "&Center Line", "&Center Line", "&Center Line", "중심선(&C)"}},
             {16,
              0,
              {"&Tool Windows", "工具窗口(&T)", "工具視窗(&T)", "ツール ウィンドウ(&T)", "도구 창(&T)"}},
         },
         {13}},
        {2,
         {2, 3},
         {
             {0, 2321, {"&Real-Time", "实时(&R)", "即時(&R)", "リアルタイム(&R)", "실시간(&R)"}},
             {2, 2322, {"&Window", "窗口(&W)", "視窗(&W)", "ウィンドウ(&W)", "창(&W)"}},
             {3, 2323, {"&Extents", "全部(&E)", "全部(&E)", "全体表示(&E)", "전체(&E)"}},
             {5, 2324, {"&In", "放大(&I)", "放大(&I)", "拡大(&I)", "확대(&I)"}},
             {6, 2325, {"&Out", "缩小(&O)", "縮小(&O)", "縮小(&O)", "축소(&O)"}},
         },
         {}},
        {2,
         {2, 4},
         {
             {0, 2331, {"&Real-Time", "实时(&R)", "即時(&R)", "リアルタイム(&R)", "실시간(&R)"}},
             {2, 2332, {"&Left", "左(&L)", "左(&L)", "左(&L)", "왼쪽(&L)"}},
             {3, 2333, {"Righ&t", "右(&T)", "右(&T)", "右(&T)", "오른쪽(&T)"}},
             {4, 2334, {"&Up", "上(&U)", "上(&U)", "上(&U)", "위(&U)"}},
             {5, 2335, {"&Down", "下(&D)", "下(&D)", "下(&D)", "아래(&D)"}},
         },
         {}},
        {2,
         {2, 5},
         {
             {0, 2341, {"X-Y Plane", "X-Y 平面", "X-Y 平面", "X-Y 平面", "X-Y 평면"}},
             {1, 2342, {"Y-Z Plane", "Y-Z 平面", "Y-Z 平面", "Y-Z 平面", "Y-Z 평면"}},
             {2, 2343, {"Z-X Plane", "Z-X 平面", "Z-X 平面", "Z-X 平面", "Z-X 평면"}},
             {3, 2344, {"ISO", "等轴测", "等軸測", "等角投影", "등각 보기"}},
         },
         {}},
        {2,
         {2, 8},
         {
             {0, 2361, {"&Shade", "着色(&S)", "著色(&S)", "シェーディング(&S)", "음영(&S)"}},
             {1,
              2362,
              {"Shade + Out&line", "着色 + 轮廓(&L)", "著色 + 輪廓(&L)", "シェーディング + 輪郭(&L)",
               "음영 + 윤곽선(&L)"}},
             {2,
              2363,
              {"Shade + &Mesh", "着色 + 网格(&M)", "著色 + 網格(&M)", "シェーディング + メッシュ(&M)",
               "음영 + 메시(&M)"}},
             {3, 2364, {"&Outline", "轮廓(&O)", "輪廓(&O)", "輪郭(&O)", "윤곽선(&O)"}},
             {4, 2365, {"&Wireframe", "线框(&W)", "線框(&W)", "&Wireframe", "와이어 프레임(&W)"}},
             {6, 2366, {"&Transparency", "透明(&T)", "透明(&T)", "透明(&T)", "투명(&T)"}},
             {7,
              2367,
              {"Swap &Visibility", "切换可见性(&V)", "切換可見性(&V)", "表示の切り替え(&V)",
               "표시 전환(&V)"}},
         },
         {}},
        {2,
         {2, 10},
         {
             {0, 2381, {"Nodes(&N)", "节点(&N)", "節點(&N)", "節点(&N)", "절점(&N)"}},
             {1, 2382, {"Elements(&E)", "单元(&E)", "單元(&E)", "要素(&E)", "요소(&E)"}},
         },
         {}},
        {1,
         {3},
         {
             {0, 2400, {"&Stage", "工步(&S)", "工步(&S)", "工程(&S)", "공정(&S)"}},
             {1, 2410, {"&Workpiece", "工件(&W)", "工件(&W)", "素材(&W)", "소재(&W)"}},
             {2, 2420, {"&Upper Die", "上模(&U)", "上模(&U)", "上型(&U)", "상부 금형(&U)"}},
             {3, 2430, {"&Lower Die", "下模(&L)", "下模(&L)", "下型(&L)", "하부 금형(&L)"}},
             {4, 2440, {"Symmetry Plane", "对称面", "對稱面", "対称面", "대칭면"}},
             {6, 0, {"Mod&el", "模型(&E)", "模型(&E)", "モデル(&E)", "모델(&E)"}},
             {7, 0, {"&Material", "材料(&M)", "材料(&M)", "材料(&M)", "재료(&M)"}},
             {8, 0, {"&Press", "压力机(&P)", "壓力機(&P)", "プレス(&P)", "프레스(&P)"}},
             {9, 0, {"&Friction", "摩擦(&F)", "摩擦(&F)", "摩擦(&F)", "마찰(&F)"}},
             {10, 0, {"&Heat", "热传导(&H)", "熱傳導(&H)", "熱(&H)", "열(&H)"}},
             {11, 0, {"&DieType", "模具类型(&D)", "模具類型(&D)", "金型タイプ(&D)", "금형 유형(&D)"}},
         },
         {4}},
        {2,
         {3, 6},
         {
             {0, 2451, {"From &File", "从文件(&F)", "從檔案(&F)", "ファイルから(&F)", "파일에서(&F)"}},
             {1, 2452, {"&Auto Shape", "自动形状(&A)", "自動形狀(&A)", "自動形状(&A)", "자동 형상(&A)"}},
         },
         {}},
        {2,
         {3, 7},
         {
             {0, 2461, {"&Manual", "手动(&M)", "手動(&M)", "手動(&M)", "수동(&M)"}},
             {1, 2462, {"From &Library", "从库(&L)", "從庫(&L)", "ライブラリから(&L)", "라이브러리에서(&L)"}},
         },
         {}},
        {2,
         {3, 8},
         {
             {0, 2471, {"&Manual", "手动(&M)", "手動(&M)", "手動(&M)", "수동(&M)"}},
             {1, 2472, {"From &Library", "从库(&L)", "從庫(&L)", "ライブラリから(&L)", "라이브러리에서(&L)"}},
         },
         {}},
        {2,
         {3, 9},
         {
             {0, 2481, {"&Manual", "手动(&M)", "手動(&M)", "手動(&M)", "수동(&M)"}},
             {1, 2482, {"From &Library", "从库(&L)", "從庫(&L)", "ライブラリから(&L)", "라이브러리에서(&L)"}},
         },
         {}},
        {2,
         {3, 10},
         {
             {0, 0, {"&Workpiece", "工件(&W)", "工件(&W)", "素材(&W)", "소재(&W)"}},
             {1, 0, {"&Die", "模具(&D)", "模具(&D)", "金型(&D)", "금형(&D)"}},
         },
         {}},
        {3,
         {3, 10, 0},
         {
             {0, 2491, {"&Manual", "手动(&M)", "手動(&M)", "手動(&M)", "수동(&M)"}},
             {1, 2492, {"From &Library", "从库(&L)", "從庫(&L)", "ライブラリから(&L)", "라이브러리에서(&L)"}},
         },
         {}},
        {3,
         {3, 10, 1},
         {
             {0, 2493, {"&Manual", "手动(&M)", "手動(&M)", "手動(&M)", "수동(&M)"}},
             {1, 2494, {"From &Library", "从库(&L)", "從庫(&L)", "ライブラリから(&L)", "라이브러리에서(&L)"}},
         },
         {}},
        {2,
         {3, 11},
         {
             {0, 2510, {"&Manual", "手动(&M)", "手動(&M)", "手動(&M)", "수동(&M)"}},
             {1, 2520, {"From &Library", "从库(&L)", "從庫(&L)", "ライブラリから(&L)", "라이브러리에서(&L)"}},
         },
         {}},
        {1,
         {4},
         {
             {0, 2810, {"&Positioner", "定位器(&P)", "定位器(&P)", "ポジショナー(&P)", "포지셔너(&P)"}},
             {1, 2820, {"&Centering", "对中(&C)", "對中(&C)", "センタリング(&C)", "센터링(&C)"}},
             {2, 2830, {"Co&arsener", "粗化(&A)", "粗化(&A)", "Co&arsener", "코어셔너(&A)"}},
             {4, 2850, {"&Measuring", "测量(&M)", "測量(&M)", "測定(&M)", "측정(&M)"}},
             {6,
              2860,
              {"2D3&D Conversion", "二维到三维转换(&D)", "二維到三維轉換(&D)", "2D3D 変換(&D)",
               "2D3D 변환(&D)"}},
             {8, 0, {"&Info", "信息(&I)", "資訊(&I)", "情報(&I)", "정보(&I)"}},
             {10, 2930, {"&Options", "选项(&O)", "選項(&O)", "オプション(&O)", "옵션(&O)"}},
         },
         {2, 8, 10}},
        {2,
         {4, 8},
         {
             {0, 2921, {"&Node", "节点(&N)", "節點(&N)", "節点(&N)", "절점(&N)"}},
             {1, 2922, {"&Element", "单元(&E)", "單元(&E)", "要素(&E)", "요소(&E)"}},
         },
         {1}},
        {1,
         {5},
         {
             {0, 3010, {"Cl&ose", "关闭(&O)", "關閉(&O)", "閉じる(&O)", "닫기(&O)"}},
             {1, 3020, {"Close Al&l", "全部关闭(&L)", "全部關閉(&L)", "すべて閉じる(&L)", "모두 닫기(&L)"}},
             {3, 3030, {"Ne&xt", "下一个(&X)", "下一個(&X)", "次へ(&X)", "다음(&X)"}},
             {4, 3040, {"Pre&vious", "上一个(&V)", "上一個(&V)", "前へ(&V)", "이전(&V)"}},
             {6, 3050, {"&Cascade", "层叠(&C)", "層疊(&C)", "重ねて表示(&C)", "계단식 배열(&C)"}},
             {7,
              3060,
              {"Tile &Horizontally", "水平平铺(&H)", "水平並排(&H)", "上下に並べて表示(&H)",
               "가로 바둑판식 배열(&H)"}},
             {8,
              3070,
              {"&Tile Vertically", "垂直平铺(&T)", "垂直並排(&T)", "左右に並べて表示(&T)",
               "세로 바둑판식 배열(&T)"}},
         },
         {}},
        {1,
         {6},
         {
             {0,
              3110,
              {"&About QUELM_2014", "关于 QUELM_2014(&A)", "關於 QUELM_2014(&A)", "QUELM_2014 について(&A)",
               "QUELM_2014 정보(&A)"}},
             {1, 3120, {"&Contents", "帮助(&C)", "帮助(&C)", "コンテンツ(&C)", "도움말(&C)"}},
             {2,
              3130,
              {"&Shortcut / Function Keys", "快捷键 / 功能键(&S)", "快速鍵 / 功能鍵(&S)",
               "ショートカット / ファンクション キー(&S)", "단축키 / 기능키(&S)"}},
             {4,
              3140,
              {"TOVK &Website", "TOVK 公司网站(&W)", "TOVK 公司網站(&W)", "TOVK サイト(&W)",
               "TOVK &Website"}},
         },
         {1}},
    };
    // What has no row here keeps the English text of Menu_MDI_Build in every language: the items
    // under Import, Image, Movie, CAD and Tool Windows, and in Export the CAD entry and the three
    // text formats after it.
    return groups;
}

// Shortcut texts, the same in every language; `tight` ones follow the label directly with a tab,
// the others after five blanks and a tab.
struct Shortcut {
    // Matched against Row::Id, so one entry serves the item in all five languages.
    std::int32_t Id;
    const char* Text;
    bool Tight;
};

// Only the text shown in the menu; no key is bound here. Menu_MDI_Build has the same shortcuts
// written into its own labels, so a changed shortcut has to be changed in both places or it will
// differ before and after localising.
constexpr Shortcut SHORTCUTS[] = {
    {2110, "Ctrl+N", false},         {2120, "Ctrl+O", false}, {2130, "Ctrl+W", false},
    {2140, "Ctrl+S", false},         {2150, "F12", true},     {2192, "Ctrl+P", false},
    {2200, "Ctrl+X", false},         {2210, "Ctrl+Z", false}, {2220, "Ctrl+Y", false},
    {2230, "Ctrl+X", false},         {2240, "Ctrl+C", false}, {2250, "Ctrl+P", false},
    {2323, "Ctrl+E, Ctrl+F", false}, {3120, "F1", true},
};

// Picks the language's text, lets the online edition replace it, and adds the shortcut last, so
// that a replaced label is treated like any other. In English, id 2140 gives "&Save", five blanks,
// a tab and "Ctrl+S", while 2150 gives "Save &As", a tab and "F12", the same as the labels of the
// template.
std::string Row_Text(const Row& row, int column, bool online) {
    // The column is not checked here and must be 0 to 4; both callers get it from Language_Column.
    std::string text = row.Text[column];
    if (online) {
        if (row.Id == 3110 && column == 0) text = "&About ZOVIvovodu";
        // Column 4 of this row holds the English label, so it is replaced along with column 0.
        if (row.Id == 3140 && (column == 0 || column == 4)) text = Web_Site_Label_Online;
    }
    // The loop does not stop at a match, so an id entered twice in SHORTCUTS would get both texts.
    // Rows with id 0, the bar items and sub-menu entries, get none.
    for (const Shortcut& s : SHORTCUTS) {
        if (s.Id != row.Id || row.Id == 0) continue;
        text += s.Tight ? "\t" : "     \t";
        text += s.Text;
    }
    return text;
}

// The drop-down or sub-menu at a path, found afresh from the bar.
Menu_Handle Sub_Menu_At(Menu_Handle menu, const Group& group) {
    // With Depth 0 the loop below does not run and the bar itself is the result.
    Menu_Handle sub = menu;
    // Path {3, 10, 1} goes from the bar to Insert, then Heat, then Die. A step that finds no
    // sub-menu yields 0, which ends the walk and tells the caller to skip the group.
    for (int i = 0; i < group.Depth && sub != 0; ++i) sub = Menu_Sub_Menu(sub, group.Path[i]);
    return sub;
}

// Builders of the template.
void Item(Menu_Handle menu, std::int32_t id, const char* text, bool greyed = false) {
    // Offers enabled or greyed only; an item that starts with another state has to be appended
    // directly.
    Menu_Append_Item(menu, id, text, greyed ? MENU_GRAYED : MENU_ENABLED);
}

// Attaches the new sub-menu while it is still empty and returns its handle, so the caller fills it
// afterwards. That also lets a call stand directly as the argument of Manual_Library.
Menu_Handle Popup(Menu_Handle menu, const char* text, bool greyed = false) {
    const Menu_Handle sub = Menu_Create();
    Menu_Append_Popup(menu, sub, text);
    // The popup is appended without a state, so it is greyed in a second step. It has just become
    // the last entry, hence count minus 1.
    if (greyed) Menu_Enable_Item(menu, Menu_Item_Count(menu) - 1, MENU_BY_POSITION | MENU_GRAYED);
    return sub;
}

// Manual / From Library pairs of the Insert menu.
void Manual_Library(Menu_Handle menu, std::int32_t manual, std::int32_t library) {
    // Manual has to stay at position 0 and the library at 1, because the groups for Material,
    // Press, Friction, DieType and the two Heat sub-menus label them by these positions.
    Item(menu, manual, "&Manual");
    Item(menu, library, "From &Library");
}

} // namespace

// The order of the calls is the layout that Groups refers to. An item or separator put in the
// middle moves everything after it: one added behind Close Project would push Save from 4 to 5,
// and the row for 4 would then put Save's label and id on the wrong entry. The rows, the Greyed
// lists and the paths through that menu must be renumbered with it.
Menu_Handle Menu_MDI_Build() {
    const Menu_Handle bar = Menu_Create();

    const Menu_Handle file = Popup(bar, "&File");
    // Items greyed here that lie in a menu with a group stand in its Greyed list too, this one as
    // position 0 of File.
    Item(file, 2110, "&New Project     \tCtrl+N", true);
    Item(file, 2120, "&Open Project     \tCtrl+O", true);
    Item(file, 2130, "&Close Project     \tCtrl+W");
    Menu_Append_Separator(file);
    Item(file, 2140, "&Save     \tCtrl+S");
    Item(file, 2150, "Save &As\tF12");
    Menu_Append_Separator(file);
    // The Import entry itself is greyed, while the item below it is appended enabled.
    const Menu_Handle import = Popup(file, "&Import...", true);
    Item(import, 2161, "&Simulation Result");
    const Menu_Handle exports = Popup(file, "&Export...");
    Item(exports, 2170, "&Simulation Result", true);
    Menu_Append_Separator(exports);
    const Menu_Handle image = Popup(exports, "&Image");
    Item(image, 2171, "&BMP");
    Item(image, 2172, "&JPG");
    Item(image, 2173, "&GIF");
    // No writer takes PNG, TIF, WMF or AVI: their items stay greyed, their reason in the tooltip.
    Item(image, 2174, "&PNG", true);
    Item(image, 2175, "&TIF", true);
    Item(image, 2176, "&WMF", true);
    const Menu_Handle movie = Popup(exports, "&Movie");
    Item(movie, 2177, "&GIF");
    // The greyed formats, 2174 to 2176 and 2178, are named again in
    // Mdi_Menu_Unwritten_Format_Reason, which supplies their explanation. An item enabled here
    // should lose its reason there.
    Item(movie, 2178, "&AVI", true);
    const Menu_Handle cad = Popup(exports, "&CAD");
    Item(cad, 2179, "&DXF (AutoCAD)");
    Item(cad, 2180, "&STL (STero Lithography)");
    Menu_Append_Separator(exports);
    Item(exports, 2181, "&TXT (Text File)");
    Item(exports, 2182, "&DAT (Tecplot)");
    Item(exports, 2183, "CSV (&Excel)");
    Menu_Append_Separator(file);
    Item(file, 2191, "Print Pre&view");
    Item(file, 2192, "&Print     \tCtrl+P");
    Menu_Append_Separator(file);
    // The table counts each of the two recent entries as one position, 13 and 14, which puts the
    // separator at 15 and Exit at 16.
    Recent_Menus_Append(file, 2193, "Recent Files");
    Recent_Menus_Append(file, 2194, "Recent Projects");
    Menu_Append_Separator(file);
    Item(file, 2200, "&Exit     \tCtrl+X");

    const Menu_Handle edit = Popup(bar, "&Edit");
    Item(edit, 2210, "&Undo     \tCtrl+Z", true);
    Item(edit, 2220, "&Redo     \tCtrl+Y", true);
    Menu_Append_Separator(edit);
    Item(edit, 2230, "&Cut     \tCtrl+X", true);
    Item(edit, 2240, "&Copy     \tCtrl+C", true);
    Item(edit, 2250, "&Paste     \tCtrl+P", true);

    const Menu_Handle view = Popup(bar, "&View");
    Item(view, 2300, "&Color");
    Menu_Append_Separator(view);
    Item(view, 2310, "&Redraw");
    // Zoom is at 3, after Color, a separator and Redraw, so its group has the path {2, 3}. Inside
    // it the first separator holds 1, and Window therefore has position 2.
    const Menu_Handle zoom = Popup(view, "&Zoom");
    Item(zoom, 2321, "&Real-Time");
    Menu_Append_Separator(zoom);
    Item(zoom, 2322, "&Window");
    Item(zoom, 2323, "&Extents     \tCtrl+E, Ctrl+F");
    Menu_Append_Separator(zoom);
    Item(zoom, 2324, "&In");
    Item(zoom, 2325, "&Out");
    const Menu_Handle pan = Popup(view, "&Pan");
    Item(pan, 2331, "&Real-Time");
    Menu_Append_Separator(pan);
    Item(pan, 2332, "&Left");
    Item(pan, 2333, "Righ&t");
    Item(pan, 2334, "&Up");
    Item(pan, 2335, "&Down");
    const Menu_Handle views3d = Popup(view, "&3D Views");
    Item(views3d, 2341, "X-Y Plane");
    Item(views3d, 2342, "Y-Z Plane");
    Item(views3d, 2343, "Z-X Plane");
    Item(views3d, 2344, "ISO");
    Item(view, 2350, "3D &Orbit");
    Menu_Append_Separator(view);
    const Menu_Handle display = Popup(view, "&Display");
    Item(display, 2361, "&Shade");
    Item(display, 2362, "Shade + Out&line");
    Item(display, 2363, "Shade + &Mesh");
    Item(display, 2364, "&Outline");
    Item(display, 2365, "&Wireframe");
    Menu_Append_Separator(display);
    Item(display, 2366, "&Transparency");
    Item(display, 2367, "Swap &Visibility");
    Menu_Append_Separator(view);
    const Menu_Handle label = Popup(view, "&Label");
    Item(label, 2381, "Nodes(&N)");
    Item(label, 2382, "Elements(&E)");
    Menu_Append_Separator(view);
    // Axis Directions and Center Line start out checked, a state that Item cannot give, so they
    // are appended without it.
    Menu_Append_Item(view, 2391, "&Axis Directions", MENU_CHECKED);
    Item(view, 2392, "Axis &Range", true);
    Menu_Append_Item(view, 2393, "&Center Line", MENU_CHECKED);
    Menu_Append_Separator(view);
    // Ids do not follow the menus: 2401 to 2404 belong here although 2400 and 2410 are items of
    // Insert. The menu of a command cannot be told from a range of ids.
    const Menu_Handle tools_windows = Popup(view, "&Tool Windows");
    Item(tools_windows, 2401, "Project &Explorer");
    Item(tools_windows, 2402, "&Workspace Window");
    Item(tools_windows, 2403, "&Post Processing");
    Item(tools_windows, 2404, "&Job Manager");

    const Menu_Handle insert = Popup(bar, "&Insert");
    Item(insert, 2400, "&Stage");
    Item(insert, 2410, "&Workpiece");
    Item(insert, 2420, "&Upper Die");
    Item(insert, 2430, "&Lower Die");
    Item(insert, 2440, "Symmetry Plane", true);
    Menu_Append_Separator(insert);
    // Model has to be entry 6 of Insert, since the path of its group is {3, 6}.
    const Menu_Handle model = Popup(insert, "Mod&el");
    Item(model, 2451, "From &File");
    Item(model, 2452, "&Auto Shape");
    Manual_Library(Popup(insert, "&Material"), 2461, 2462);
    Manual_Library(Popup(insert, "&Press"), 2471, 2472);
    Manual_Library(Popup(insert, "&Friction"), 2481, 2482);
    // The two sub-menus of Heat are the only groups three steps deep, with the paths {3, 10, 0}
    // and {3, 10, 1}. A deeper level would need a longer Path array.
    const Menu_Handle heat = Popup(insert, "&Heat");
    Manual_Library(Popup(heat, "&Workpiece"), 2491, 2492);
    Manual_Library(Popup(heat, "&Die"), 2493, 2494);
    Manual_Library(Popup(insert, "&DieType"), 2510, 2520);

    const Menu_Handle tools = Popup(bar, "&Tools");
    Item(tools, 2810, "&Positioner");
    Item(tools, 2820, "&Centering");
    Item(tools, 2830, "Co&arsener", true);
    Menu_Append_Separator(tools);
    Item(tools, 2850, "&Measuring");
    Menu_Append_Separator(tools);
    Item(tools, 2860, "2D3&D Conversion");
    Menu_Append_Separator(tools);
    // Greyed on two levels: the Info entry as position 8 of Tools, and Element inside it as
    // position 1 of its own group.
    const Menu_Handle info = Popup(tools, "&Info", true);
    Item(info, 2921, "&Node");
    Item(info, 2922, "&Element", true);
    Menu_Append_Separator(tools);
    Item(tools, 2930, "&Options", true);

    const Menu_Handle window = Popup(bar, "&Window");
    Item(window, 3010, "Cl&ose");
    Item(window, 3020, "Close Al&l");
    Menu_Append_Separator(window);
    Item(window, 3030, "Ne&xt");
    Item(window, 3040, "Pre&vious");
    Menu_Append_Separator(window);
    Item(window, 3050, "&Cascade");
    Item(window, 3060, "Tile &Horizontally");
    Item(window, 3070, "&Tile Vertically");

    const Menu_Handle help = Popup(bar, "&Help");
    // This label and the website label below are those of the offline edition. The online ones
    // come in through Row_Text when the menu is localised.
    Item(help, 3110, "&About QUELM_2014");
    Item(help, 3120, "&Contents\tF1", true);
    Item(help, 3130, "&Shortcut / Function Keys");
    Menu_Append_Separator(help);
    Item(help, 3140, "TOVK &Website");
    return bar;
}

// Every label is made from the table and not from what the menu shows at the time, so one language
// can follow another without a return to English. Positions are not checked against the items
// found there; the table has to fit the menu.
void Localise_Mdi_Menu(Menu_Handle menu, std::int32_t language, bool online) {
    if (!Menu_Exists(menu)) return;
    const int column = Language_Column(language);
    for (const Group& group : Groups()) {
        const Menu_Handle sub = Sub_Menu_At(menu, group);
        // A path that leads to no sub-menu costs only its own group; the remaining ones are still
        // labelled.
        if (sub == 0) continue;
        for (const Row& row : group.Rows)
            Menu_Modify_By_Position(sub, row.Position, row.Id, Row_Text(row, column, online));
        // This only ever greys. To make an item available, its position has to leave the Greyed
        // list and its flag in Menu_MDI_Build has to go as well.
        for (int position : group.Greyed) Menu_Enable_Item(sub, position, MENU_BY_POSITION | MENU_GRAYED);
    }
    // Done after the loop, when the File rows, among them those of the two recent entries, already
    // have their labels in the new language.
    Recent_Menus_Fill(Menu_Sub_Menu(menu, MDI_MENU_FILE), MDI_RECENT_FILES, MDI_RECENT_PROJECTS);
}

// Uses the current interface language, and any Edition other than 0 counts as online. The longer
// form takes both as arguments and so does not depend on these two globals.
void Localise_Mdi_Menu(Menu_Handle menu) { Localise_Mdi_Menu(menu, Language_Index, Edition != 0); }

// Looks a label up in the table, with path and position counted as in Groups. In English, path {0}
// with depth 1 and position 4 gives Save with its shortcut. Position 3 there is a separator and
// gives an empty string, as does every place without a row or with an unknown path.
std::string Mdi_Menu_Text(const int* path, int depth, int position, std::int32_t language, bool online) {
    for (const Group& group : Groups()) {
        // Depth has to be compared as well as the path: Heat is stored as {3, 10, 0} with depth 2,
        // and its Workpiece sub-menu has the same three numbers with depth 3. The test also keeps
        // the loop below within the three elements of Path, because no group is deeper than that.
        if (group.Depth != depth) continue;
        bool same = true;
        // The caller's path needs at least depth elements. For the bar, depth 0, it is not read at
        // all and the match holds.
        for (int i = 0; i < depth; ++i) same = same && group.Path[i] == path[i];
        if (!same) continue;
        for (const Row& row : group.Rows)
            if (row.Position == position) return Row_Text(row, Language_Column(language), online);
    }
    return {};
}

// Counts the labels the table holds for one language, for example 7 for the bar and 12 for File.
// Separators and entries without a row are not included.
int Mdi_Menu_Text_Rows() {
    int rows = 0;
    for (const Group& group : Groups()) rows += static_cast<int>(group.Rows.size());
    return rows;
}

// Gives the explanation for an item greyed because its format cannot be written. An empty result
// means only that the id is none of these four; 2110 is greyed too and has no text here.
std::string Mdi_Menu_Unwritten_Format_Reason(std::int32_t id, std::int32_t language) {
    // The three picture formats share one message, into which the name is filled: 2175 puts "TIF"
    // there. Any other id leaves the pointer null and goes on to the movie test.
    const char* picture = id == 2174 ? "PNG" : id == 2175 ? "TIF" : id == 2176 ? "WMF" : nullptr;
    if (picture) return Text_Fill(Program_Text(TEXT_PICTURE_FORMAT_NOT_WRITTEN, language), {picture});
    if (id == 2178) return std::string(Program_Text(TEXT_MOVIE_FORMAT_NOT_WRITTEN, language));
    return {};
}
