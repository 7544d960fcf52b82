/*
 * Holds the translations of the tree's dialog labels, messages and window captions, and looks one
 * up for a requested language. The rows carry English, simplified Chinese, traditional Chinese and
 * Japanese, while the Korean text comes from the caller together with the English one. Tree_Text
 * passes both to the shared Translated_Text along with this file's table.
 */
#include "model/tree/tree_texts.h"

namespace {

// There is no key column besides the English text, so a caller's English has to match its row
// exactly, including leading spaces, dots and &. " Young's Modulus" and "Young's Modulus" are
// therefore two rows. An & marks the access key; the Chinese and Japanese texts keep the same
// letter in brackets, as in "全部(&A)". Captions end in ": " or " - " because a label is appended.
// Every translation must keep the %1 and %2 of its English text; "The case name" and the two rows
// after it are worded to fill %1.
const Text_Translation TREE_TEXT_ROWS[] = {
    {"Die Structural Analysis", "模具结构分析", "模具結構分析", "金型構造解析"},
    {"File Information", "文件信息", "檔案資訊", "ファイル情報"},
    {"Step Range", "步范围", "步範圍", "ステップ範囲"},
    {"Number of Elements", "单元数", "元素數", "要素数"},
    {"Constants for Elastic Material", "弹性材料常数", "彈性材料常數", "弾性材料定数"},
    {"Touch Limit", "接触界限", "接觸界限", "接触限界"},
    {"Forced Change", "强制变更", "強制變更", "強制変更"},
    {" Name", " 名称", " 名稱", " 名前"},
    {" Path", " 路径", " 路徑", " パス"},
    {"&All", "全部(&A)", "全部(&A)", "すべて(&A)"},
    {"&User Defined...", "用户定义(&U)...", "使用者定義(&U)...", "任意指定(&U)..."},
    {"User Defined...", "用户定义...", "使用者定義...", "任意指定..."},
    {"Automatic Generation", "自动生成", "自動產生", "自動生成"},
    {" Young's Modulus", " 杨氏模量", " 楊氏模數", " ヤング率"},
    {" Poisson's Ratio", " 泊松比", " 蒲松比", " ポアソン比"},
    {"Young's Modulus", "杨氏模量", "楊氏模數", "ヤング率"},
    {"Poisson's Ratio", "泊松比", "蒲松比", "ポアソン比"},
    {"&Run", "运行(&R)", "執行(&R)", "実行(&R)"},
    {"&Cancel", "取消(&C)", "取消(&C)", "キャンセル(&C)"},
    {"&Advanced    >>", "高级(&A)    >>", "進階(&A)    >>", "詳細(&A)    >>"},
    {"<<    &Basic", "<<    基本(&B)", "<<    基本(&B)", "<<    基本(&B)"},
    {"The result shown holds no step of this stage.", "所显示的结果中没有此工步的步。",
     "所顯示的結果中沒有此工步的步。", "表示中の結果にはこの工程のステップがありません。"},
    {"Enter Young's Modulus...!", "请输入杨氏模量...!", "請輸入楊氏模數...!",
     "ヤング率を入力してください...!"},
    {"Enter Poisson's Ratio...!", "请输入泊松比...!", "請輸入蒲松比...!", "ポアソン比を入力してください...!"},
    {"Enter Touch Limit...!", "请输入接触界限...!", "請輸入接觸界限...!", "接触限界を入力してください...!"},
    {"Too small value for Touch Limit...!", "接触界限值太小...!", "接觸界限值太小...!",
     "接触限界の値が小さすぎます...!"},
    {"Enter Number of elements...!", "请输入单元数...!", "請輸入元素數...!", "要素数を入力してください...!"},
    {"Mesh Generation Module is still running...", "网格生成模块仍在运行...", "網格產生模組仍在執行...",
     "メッシュ生成モジュールはまだ実行中です..."},
    // The notes of a 2-D project's symmetry item and of a result body without faces.
    {"The axis of symmetry is coincide with global Y-axis.", "对称轴与全局 Y 轴重合。",
     "對稱軸與全域 Y 軸重合。", "対称軸は全体座標の Y 軸と一致します。"},
    {"The plane strain problem does not have an axis of symmetry.", "平面应变问题没有对称轴。",
     "平面應變問題沒有對稱軸。", "平面ひずみ問題には対称軸がありません。"},
    {"There is nothing to insert.", "没有可插入的内容。", "沒有可插入的內容。", "挿入するものがありません。"},
    // Captions of the project's model windows, followed by the tree label.
    {"Project->Workpiece: ", "工程->工件: ", "工程->工件: ", "プロジェクト->素材: "},
    {"Project->Upper Die: ", "工程->上模: ", "工程->上模: ", "プロジェクト->上型: "},
    {"Project->Lower Die: ", "工程->下模: ", "工程->下模: ", "プロジェクト->下型: "},
    {"Project->Workpiece - ", "工程->工件 - ", "工程->工件 - ", "プロジェクト->素材 - "},
    {"Project->Upper Die - ", "工程->上模 - ", "工程->上模 - ", "プロジェクト->上型 - "},
    {"Project->Lower Die - ", "工程->下模 - ", "工程->下模 - ", "プロジェクト->下型 - "},
    {"Project->Symmetry Plane - ", "工程->对称面 - ", "工程->對稱面 - ", "プロジェクト->対称面 - "},
    // Refusals of a case's file name; %1 the field, %2 the name typed.
    {"Enter File Name...!", "请输入文件名...!", "請輸入檔案名稱...!", "ファイル名を入力してください...!"},
    {"Enter 2D File Name...!", "请输入 2D 文件名...!", "請輸入 2D 檔案名稱...!",
     "2D ファイル名を入力してください...!"},
    {"Enter 3D File Name...!", "请输入 3D 文件名...!", "請輸入 3D 檔案名稱...!",
     "3D ファイル名を入力してください...!"},
    {"The case name", "案例名", "案例名稱", "ケース名"},
    {"The 2D file name", "2D 文件名", "2D 檔案名稱", "2D ファイル名"},
    {"The 3D file name", "3D 文件名", "3D 檔案名稱", "3D ファイル名"},
    {"%1 may not hold \"/\", \"\\\", \"..\" or a control character: \"%2\".",
     "%1不能包含 \"/\"、\"\\\"、\"..\" 或控制字符：\"%2\"。",
     "%1不能包含 \"/\"、\"\\\"、\"..\" 或控制字元：\"%2\"。",
     "%1には \"/\"、\"\\\"、\"..\" や制御文字は使えません：\"%2\"。"},
    {"The case has no folder for its files: save the project first.",
     "案例没有存放文件的文件夹：请先保存工程。", "案例沒有存放檔案的資料夾：請先儲存工程。",
     "ケースのファイルを置くフォルダがありません。先にプロジェクトを保存してください。"},
    {"%1 with its folder is longer than 260 characters.", "%1连同其文件夹超过 260 个字符。",
     "%1連同其資料夾超過 260 個字元。", "%1はフォルダを含めて 260 文字を超えています。"},
    {"%1 needs a name before its extension, as in disk.q2dsrf: \"%2\".",
     "%1的扩展名前需要有名称，例如 disk.q2dsrf：\"%2\"。",
     "%1的副檔名前需要有名稱，例如 disk.q2dsrf：\"%2\"。",
     "%1には拡張子の前に名前が必要です（例: disk.q2dsrf）：\"%2\"。"},
};

} // namespace

// Built from the array itself with no separate count, so a new row needs no other change here. The
// rows have to stay defined above this line.
const Text_Translation_Table TREE_TEXTS = Translation_Table(TREE_TEXT_ROWS);

// The Korean wording lives at each call site, so changing an English text means changing both the
// row here and the calls that pass it.
const char* Tree_Text(const char* english, const char* korean, std::int32_t language) {
    return Translated_Text({TREE_TEXTS}, english, korean, language);
}
