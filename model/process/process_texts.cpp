#include "model/process/process_texts.h"

namespace {

const Text_Translation PROCESS_TEXT_ROWS[] = {
    // Damage model popup.
    {"Damage Model...", "损伤模型...", "損傷模型...", "損傷モデル..."},
    {"Damage Model", "损伤模型", "損傷模型", "損傷モデル"},
    {"Defa&ult", "默认值(&U)", "預設值(&U)", "デフォルト(&U)"},
    {"&OK", "确定(&O)", "確定(&O)", "&OK"},
    {"&Cancel", "取消(&C)", "取消(&C)", "キャンセル(&C)"},
    {" Strain Hardening Coefficient (n)", " 应变硬化系数 (n)", " 應變硬化係數 (n)", " ひずみ硬化係数 (n)"},
    {" Oyane Constant (c)", " Oyane 常数 (c)", " Oyane 常數 (c)", " Oyane 定数 (c)"},
    {" Rice && Tracey Constant (A)", " Rice && Tracey 常数 (A)", " Rice && Tracey 常數 (A)",
     " Rice && Tracey 定数 (A)"},
    // Local remeshing dialog.
    {"Local Remeshing...", "局部网格重划分...", "局部網格重劃分...", "ローカルリメッシュ..."},
    {"Local Remeshing", "局部网格重划分", "局部網格重劃分", "ローカルリメッシュ"},
    {"Param", "参数", "參數", "パラメータ"},
    {"Description", "说明", "說明", "説明"},
    // Fields of the process pages, as refusals name them.
    {"First Step (IS)", "开始步 (IS)", "開始步 (IS)", "開始ステップ (IS)"},
    {"Last Step (LS)", "结束步 (LS)", "結束步 (LS)", "終了ステップ (LS)"},
    {"Remeshing Method", "网格重划分方法", "網格重劃分方法", "リメッシュ方法"},
    {"Distortion Angle", "畸变角度", "畸變角度", "ゆがみ角度"},
    {"Relative Distortion", "相对畸变", "相對畸變", "相対ゆがみ"},
    {"Penetration Depth", "穿透深度", "穿透深度", "貫通深さ"},
    {"Relative Penetration", "相对穿透量", "相對穿透量", "相対貫通量"},
    {"Boundary Stretching", "边界伸长", "邊界伸長", "境界伸び"},
    {"Surface Expansion", "表面扩展率", "表面擴展率", "表面拡大率"},
    {"After Last Remeshing", "上次网格重划分之后", "上次網格重劃分之後", "前回のリメッシュ以降"},
    {"Number of Cores", "核心数", "核心數", "コア数"},
    {"Velocity / Pressure Error", "速度 / 压力误差", "速度 / 壓力誤差", "速度 / 圧力誤差"},
    {"FE Error", "有限元误差", "有限元誤差", "有限要素誤差"},
    {"Step ID for Node Separation Criterion2", "节点分离准则2 的适用步", "節點分離準則2 的適用步",
     "節点分離基準2 の適用ステップ"},
    {"Node Separation Criterion1", "节点分离准则1", "節點分離準則1", "節点分離基準1"},
    {"Node Separation Criterion2", "节点分离准则2", "節點分離準則2", "節点分離基準2"},
    {"Choose the Remeshing Method from the list.", "请从列表中选择网格重划分方法。",
     "請從清單中選擇網格重劃分方法。", "リストからリメッシュ方法を選択してください。"},
};

} // namespace

const Text_Translation_Table PROCESS_TEXTS = Translation_Table(PROCESS_TEXT_ROWS);

const char* Process_Text(const char* english, const char* korean, std::int32_t language) {
    return Translated_Text({PROCESS_TEXTS}, english, korean, language);
}
