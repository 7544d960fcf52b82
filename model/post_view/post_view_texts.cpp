/*
 * Supplies Chinese and Japanese texts from one constant table whose first column, the English
 * text, is the key. A caller with English and Korean only uses the first Post_View_Text, which
 * goes straight to the table. A caller with five columns uses the second, which takes its own
 * column when there is one and otherwise falls back on the first. A key has to change together
 * with the text its callers pass: "Full" and "&Full" are separate rows with translations of their
 * own.
 */
#include "model/post_view/post_view_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

namespace {

// English, simplified Chinese, traditional Chinese, Japanese.
const Text_Translation POST_VIEW_TEXT_ROWS[] = {
    // Buttons shared by the dialogs.
    {"&OK", "确定(&O)", "確定(&O)", "&OK"},
    {"&Cancel", "取消(&C)", "取消(&C)", "キャンセル(&C)"},
    {"&Close", "取消(&C)", "取消(&C)", "閉じる(&C)"},
    {"&Apply", "应用(&A)", "套用(&A)", "適用(&A)"},
    {"Defa&ult", "默认(&U)", "默認(&U)", "デフォルト(&U)"},
    {"&Advanced", "高级(&A)", "進階(&A)", "詳細(&A)"},
    {"&Advanced >>", "高级(&A) >>", "進階(&A) >>", "詳細(&A) >>"},
    {"&Basic", "基本(&B)", "基本(&B)", "基本(&B)"},
    {"&Reset", "重置(&R)", "重設(&R)", "リセット(&R)"},
    {"&Flip Direction", "反转方向(&F)", "反轉方向(&F)", "方向反転(&F)"},
    {"&Automatic", "自动(&A)", "自動(&A)", "自動(&A)"},
    {"&User Defined...", "用户定义(&U)...", "使用者定義(&U)...", "ユーザ定義(&U)..."},
    {"&User", "用户(&U)", "使用者(&U)", "ユーザ(&U)"},

    // Contour levels.
    {"Customize Contour Levels...", "自定义等值线级别...", "自定義等值線級別...", "等高線レベルの設定..."},
    {"Contour Levels", "等值线级别", "等值線級別", "等高線レベル"},
    {"&Local", "局部(&L)", "局部(&L)", "ローカル(&L)"},
    {"&Global", "全局(&G)", "全域(&G)", "グローバル(&G)"},
    {"Min:", "最小:", "最小:", "最小:"},
    {"Max:", "最大:", "最大:", "最大:"},
    {"User Min", "用户最小值", "使用者最小值", "ユーザ最小値"},
    {"User Max", "用户最大值", "使用者最大值", "ユーザ最大値"},
    {"Enter Minimum Value...!", "请输入最小值...!", "請輸入最小值...!", "最小値を入力してください...!"},
    {"Enter Maximum Value...!", "请输入最大值...!", "請輸入最大值...!", "最大値を入力してください...!"},

    // Flow lines of 2-D and 3-D results.
    {"Customize Flow Line...", "自定义金属流线...", "自定義金屬流線...", "鍛流線の設定..."},
    {"Full", "全部", "全部", "全体"},
    {"Boundary", "边界", "邊界", "境界"},
    {"Horizontal", "水平方向", "水平方向", "水平方向"},
    {"Vertical", "垂直方向", "垂直方向", "垂直方向"},
    {"Rotational", "旋转方向", "旋轉方向", "回転方向"},
    {"Line Width", "线宽", "線寬", "線の太さ"},
    {"Pattern", "样式", "樣式", "パターン"},
    {"&Line", "线(&L)", "線(&L)", "線(&L)"},
    {"Line && &Knot", "线 && 标记点(&K)", "線 && 標記點(&K)", "線 && マーク(&K)"},
    {"&Banded", "带状(&B)", "帶狀(&B)", "バンド(&B)"},
    {"Fixed", "固定", "固定", "固定"},
    {"Circular Cylinder", "圆柱", "圓柱", "円柱"},
    {"Cube", "立方体", "立方體", "立方体"},
    {"Sphere", "球", "球", "球"},

    {"Enter # of Grid Line...!", "请输入网格线数...!", "請輸入網格線數...!",
     "格子線の数を入力してください...!"},
    {"# of Grid Line for Horizontal Direction", "水平方向网格线数", "水平方向網格線數",
     "水平方向の格子線の数"},
    {"# of Grid Line for Vertical Direction", "垂直方向网格线数", "垂直方向網格線數", "垂直方向の格子線の数"},

    // Mirror.
    {"Customize Mirror...", "自定义镜像...", "自定義鏡像...", "鏡面複写の設定..."},
    {"Workpiece", "工件", "工件", "素材"},
    {"Upper Die", "上模", "上模", "上型"},
    {"Lower Die", "下模", "下模", "下型"},
    {"&Full", "全部(&F)", "全部(&F)", "全体(&F)"},
    {"&Half", "一半(&H)", "一半(&H)", "半分(&H)"},
    {"Max. # of mirror planes:", "镜像面最大数:", "鏡像面最大數:", "鏡面の最大数:"},

    // Tracking points: the messages (the dialog's own texts are English but in Korean).
    {"Some points were added after last tracking...\r\r\nIf you want to continue, press [YES].",
     "上次跟踪之后又添加了一些点...\r\r\n要继续，请按 [是]。",
     "上次追蹤之後又新增了一些點...\r\r\n要繼續，請按 [是]。",
     "前回の追跡の後に点が追加されました...\r\r\n続けるには [はい] を押してください。"},
    {"%1 point(s) could not be attached to the flow lines of this step and were removed.",
     "有 %1 个点无法附着到此步的金属流线上，已删除。", "有 %1 個點無法附著到此步的金屬流線上，已刪除。",
     "%1 個の点をこのステップの鍛流線に付けられなかったため、削除しました。"},
    {"Point Tracking...", "点跟踪...", "點追蹤...", "点の追跡..."},

    // Extracting a step of a result file.
    {" Extract workpiece from simulation result file)", " 从模拟结果文件中提取工件",
     " 從模擬結果檔案中擷取工件", " シミュレーション結果ファイルから素材を抽出"},
    {"File information", "文件信息", "檔案資訊", "ファイル情報"},
    {"Simulation result information", "模拟结果信息", "模擬結果資訊", "シミュレーション結果情報"},
    {"  Name", "  名称", "  名稱", "  名前"},
    {"  Path", "  路径", "  路徑", "  パス"},
    {"# Step", "# 计算步", "# 計算步", "# ステップ"},
    {"# Stage", "# 工步", "# 工步", "# ステージ"},

    // Section plane: the messages (the dialog's own texts are English but in Korean).
    {"Enter range value...!", "请输入范围值...!", "請輸入範圍值...!", "範囲の値を入力してください...!"},
    {"Position", "位置", "位置", "位置"},

    // Playing the steps, and a symmetry plane without a normal.
    {"Press ESC to Stop", "按 ESC 停止", "按 ESC 停止", "ESC キーで停止"},
    {"Could not find the NORMAL VECTOR of SYMMETRY PLANE", "找不到对称面的法向量", "找不到對稱面的法向量",
     "対称面の法線ベクトルが見つかりません"},

    // Deformation scale.
    {"Deformation Scale Factor...", "变形比例系数...", "變形比例係數...", "変形倍率..."},
    {"Enter scale factor...!", "请输入比例系数...!", "請輸入比例係數...!", "倍率を入力してください...!"},
    {"Scale Factor", "比例系数", "比例係數", "倍率"},
};

} // namespace

// The extern declaration in the header gives this constant external linkage; without it the name
// would be private to this source file. It is built from the row array itself, so a new row needs
// no count kept up here.
const Text_Translation_Table POST_VIEW_TEXTS = Translation_Table(POST_VIEW_TEXT_ROWS);

// For "Workpiece" the simplified Chinese result is 工件 and the Japanese one 素材, both from the
// table, while the Korean text comes from the argument. A text that has no row is shown in
// English, so a forgotten row shows up as an untranslated label and not as an error.
std::string Post_View_Text(const char* english, const char* korean, std::int32_t language) {
    // The braces form a list that holds this one table; the lookup and the choice by language are
    // left to Translated_Text.
    return Translated_Text({POST_VIEW_TEXTS}, english, korean, language);
}

// Taking the array by reference fixes its length, so an array declared with four columns does not
// compile instead of being read past its end. The order of the columns matters: the fallback uses
// column 0 as English and column 4 as Korean.
std::string Post_View_Text(const char* const (&texts)[5], std::int32_t language) {
    // The index is used without a check, so Language_Column has to give 0 to 4 for whatever
    // language is passed.
    const char* own = texts[Language_Column(language)];
    // The test is for a null pointer and not for the length of the text, so a column is left to
    // the table by giving null.
    if (own) return own;
    // Column 0 is the key here and must be filled. A text with "Sphere" in column 0 and null in
    // column 3 comes back in Japanese as 球 from the table. A null Korean column ends as the
    // English text, by the rule of the two-language form.
    return Post_View_Text(texts[0], texts[4], language);
}
