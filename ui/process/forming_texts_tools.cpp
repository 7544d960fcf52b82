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
    // Centering
    {"Centering", "置于中心", "置于中心", "センタリング"},
    {"Center to Origin", "中心点到原点", "中心點到原點", "中心点を原点へ"},
    {"Axis to Y-Axis", "轴到Y轴", "軸到Y軸", "軸をY軸へ"},
    {"Plane to XY-Plane", "面到XY面", "面到XY面", "面をXY面へ"},
    // Measuring
    {"Measure the Distance of Two Nodes", "测量两节点间的距离", "測量兩節點間的距離", "2節点間の距離測定"},
    {"Pick nodes", "选择节点", "選擇節點", "節点選択"},
    {"&Clear", "清除(&C)", "清除(&C)", "クリア(&C)"},
    {" From (P1)", " 起点 (P1)", " 起點 (P1)", " 始点 (P1)"},
    {" To     (P2)", " 终点 (P2)", " 終點 (P2)", " 終点 (P2)"},
    {" Distance", " 距离", " 距離", " 距離"},
    // Symmetry planes
    {"Define Symmetry Planes", "定义对称面", "定義對稱面", "対称面の定義"},
    {"Pick in Pre Window", "在前处理窗口中选择", "在前處理視窗中選擇", "プリウィンドウで選択"},
    {"Planes", "对称面数", "對稱面數", "対称面数"},
    // Positioner
    {"Positioner", "定位", "定位", "位置合わせ"},
    {"Direction / Axis set", "方向 / 轴设定", "方向 / 軸設定", "方向 / 軸設定"},
    {"Chain", "联动", "連動", "連動"},
    {"Upper", "上部", "上部", "上部"},
    {"Lower", "下部", "下部", "下部"},
    {"Positioning", "定位", "定位", "位置決め"},
    {"Tolerance", "容许误差", "容許誤差", "許容誤差"},
    {"Translation", "平移", "平移", "移動"},
    {"Rotation", "旋转", "旋轉", "回転"},
    {"Mirror", "镜像", "鏡像", "ミラー"},
    {"Pitch", "间距", "間距", "ピッチ"},
    {"&Advanced", "高级(&A)", "進階(&A)", "詳細設定(&A)"},
    {"&Basic", "基本(&B)", "基本(&B)", "基本(&B)"},
    {"Upper/lower dies move along +Y/-Y direction until it has reached its initial contact position "
     "relative to workpiece",
     "上/下模具沿 +Y/-Y 方向移动，直到到达与工件的初始接触位置",
     "上/下模具沿 +Y/-Y 方向移動，直到到達與工件的初始接觸位置",
     "上型/下型が素材との初期接触位置に達するまで +Y/-Y 方向に移動します"},
    {"The selected die move along direction set until it has reached its initial contact position "
     "relative to workpiece",
     "所选模具沿设定方向移动，直到到达与工件的初始接触位置",
     "所選模具沿設定方向移動，直到到達與工件的初始接觸位置",
     "選択した金型が素材との初期接触位置に達するまで設定方向に移動します"},
    {"The maximum allowable penetration depth of the dies/workpiece", "模具/工件的最大允许穿透深度",
     "模具/工件的最大允許穿透深度", "金型/素材の最大許容侵入深さ"},
    {"Translate an object along direction set whenever it has reached its pitch using mouse drag",
     "用鼠标拖动，每达到一个间距就沿设定方向平移对象", "用滑鼠拖曳，每達到一個間距就沿設定方向平移物件",
     "マウスドラッグで、ピッチに達するごとに対象を設定方向に移動します"},
    {"Rotate an object along axis set whenever it has reached its pitch using mouse drag",
     "用鼠标拖动，每达到一个间距就绕设定轴旋转对象", "用滑鼠拖曳，每達到一個間距就繞設定軸旋轉物件",
     "マウスドラッグで、ピッチに達するごとに対象を設定軸まわりに回転します"},
    // Transform pages
    {"Angle", "角度", "角度", "角度"},
    {"Displacement", "位移", "位移", "変位"},
    {"2-Point", "2点", "2點", "2点"},
    {"X-Axis", "X轴", "X軸", "X軸"},
    {"Y-Axis", "Y轴", "Y軸", "Y軸"},
    {"Z-Axis", "Z轴", "Z軸", "Z軸"},
    {"XY-Plane", "XY面", "XY面", "XY面"},
    {"YZ-Plane", "YZ面", "YZ面", "YZ面"},
    {"ZX-Plane", "ZX面", "ZX面", "ZX面"},
    {"3-Point", "3点", "3點", "3点"},
    {"&Move", "移动(&M)", "移動(&M)", "移動(&M)"},
    {"&Rotation", "旋转(&R)", "旋轉(&R)", "回転(&R)"},
    {"&Mirror", "镜像(&M)", "鏡像(&M)", "ミラー(&M)"},
    // 2D to 3D conversion
    {"Convert 2D to 3D...", "将二维结果转换为三维结果", "將二維結果轉換為三維結果",
     "2次元結果を3次元結果に変換"},
    {"2D File Information", "二维文件信息", "二維檔案資訊", "2次元ファイル情報"},
    {"3D File Information", "三维文件信息", "三維檔案資訊", "3次元ファイル情報"},
    {"Segments && Angle", "分段数 && 角度", "分段數 && 角度", "分割数 && 角度"},
    {" Name", " 名称", " 名稱", " 名前"},
    {" Path", " 路径", " 路徑", " パス"},
    {" Segments", " 分段数", " 分段數", " 分割数"},
    {" Angle", " 角度", " 角度", " 角度"},
    {"&Run", "运行(&R)", "執行(&R)", "実行(&R)"},
    {"Enter Segments...!", "请输入分段数...!", "請輸入分段數...!", "分割数を入力してください...!"},
    {"Enter Angle...!", "请输入角度...!", "請輸入角度...!", "角度を入力してください...!"},
    {"Too Small Angle...!", "角度太小...!", "角度太小...!", "角度が小さすぎます...!"},
    {"2D Simulation Files (*.q2dsrf)", "二维解析文件 (*.q2dsrf)", "二維解析檔案 (*.q2dsrf)",
     "2次元解析ファイル (*.q2dsrf)"},
    {"3D Simulation Files (*.q3dsrf)", "三维解析文件 (*.q3dsrf)", "三維解析檔案 (*.q3dsrf)",
     "3次元解析ファイル (*.q3dsrf)"},
};

} // namespace

const Text_Translation_Table FORMING_TEXTS_TOOLS = Translation_Table(TOOLS_TEXT_ROWS);
