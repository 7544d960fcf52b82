#include "ui/process/forming_texts.h"

namespace {

// The model tools' dialogs: centering, measuring, symmetry planes, positioner, transform pages and the
// 2D to 3D conversion.
const Text_Translation TOOLS_TEXT_ROWS[] = {
    {"Cancel", "取消", "取消", "キャンセル"},
    {"&OK", "确定(&O)", "確定(&O)", "&OK"},
    {"&Cancel", "取消(&C)", "取消(&C)", "キャンセル(&C)"},
    {"&Close", "取消(&C)", "取消(&C)", "閉じる(&C)"},
    {"&Apply", "应用(&A)", "應用(&A)", "適用(&A)"},
    {"A&pply", "应用(&P)", "應用(&P)", "適用(&P)"},
    {"&Preview", "预览(&P)", "預覽(&P)", "プレビュー(&P)"},
    {"&Undo", "撤销(&U)", "復原(&U)", "元に戻す(&U)"},
    {"&Add", "添加(&A)", "新增(&A)", "追加(&A)"},
    {"&Delete", "删除(&D)", "刪除(&D)", "削除(&D)"},
    // Symmetry planes
    {"Define Symmetry Planes", "定义对称面", "定義對稱面", "対称面の定義"},
    {"Pick in Pre Window", "在前处理窗口中选择", "在前處理視窗中選擇", "プリウィンドウで選択"},
    {"Planes", "对称面数", "對稱面數", "対称面数"},
    // 2D to 3D conversion: its messages (its controls read in English but in Korean)
    {" Name", " 名称", " 名稱", " 名前"},
    {" Path", " 路径", " 路徑", " パス"},
    {"&Run", "运行(&R)", "執行(&R)", "実行(&R)"},
    {"Enter Segments...!", "请输入分段数...!", "請輸入分段數...!", "分割数を入力してください...!"},
    {"Enter Angle...!", "请输入角度...!", "請輸入角度...!", "角度を入力してください...!"},
    {"Too Small Segments...!", "分段数太小...!", "分段數太小...!", "分割数が小さすぎます...!"},
    {"Too Small Angle...!", "角度太小...!", "角度太小...!", "角度が小さすぎます...!"},
    {"2D Simulation Files (*.q2dsrf)", "二维解析文件 (*.q2dsrf)", "二維解析檔案 (*.q2dsrf)",
     "2次元解析ファイル (*.q2dsrf)"},
    {"3D Simulation Files (*.q3dsrf)", "三维解析文件 (*.q3dsrf)", "三維解析檔案 (*.q3dsrf)",
     "3次元解析ファイル (*.q3dsrf)"},
};

} // namespace

const Text_Translation_Table FORMING_TEXTS_TOOLS = Translation_Table(TOOLS_TEXT_ROWS);
