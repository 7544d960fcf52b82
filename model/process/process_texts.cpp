/*
 * Maps the English wording of process messages to Simplified Chinese, Traditional Chinese and
 * Japanese, and picks the wording for a given language. The rows are wrapped once into
 * PROCESS_TEXTS, and Process_Text hands that table to the shared lookup together with the caller's
 * English and Korean texts. The rows have no Korean column, so Korean has to come in with the
 * call. Because the English text is the key, a message's wording at its call site and in its row
 * have to change together.
 */
#include "model/process/process_texts.h"

namespace {

// Each row holds English, Simplified Chinese, Traditional Chinese and Japanese, in that order.
// Line breaks, capitals and closing punctuation are part of the English key: "The DISTANCE is
// smaller than zero for stroke control" has no full stop, while "The DISTANCE is nearly zero for
// stroke control." has one. The "press [YES]" row begins with two breaks, so it reads as the tail
// of a longer message. The two out-of-range rows differ by the advice on the delta value, so each
// needs its own translations.
const Text_Translation PROCESS_TEXT_ROWS[] = {
    // The process pages' refusals.
    {"Choose the Remeshing Method from the list.", "请从列表中选择网格重划分方法。",
     "請從清單中選擇網格重劃分方法。", "リストからリメッシュ方法を選択してください。"},
    // Refusals and questions of the forming-condition commit.
    {"Stroke control is not set up correctly\r\rPlease choose a control method.",
     "行程控制设置不正确\r\r请选择控制方法。", "行程控制設定不正確\r\r請選擇控制方法。",
     "ストローク制御が正しく設定されていません\r\r制御方法を選択してください。"},
    {"Pick the first node (P1) on punch/die for stroke control...",
     "请在冲头/模具上选择用于行程控制的第一个节点 (P1)...",
     "請在沖頭/模具上選擇用於行程控制的第一個節點 (P1)...",
     "ストローク制御用の 1 番目の節点 (P1) をパンチ/金型上で選択してください..."},
    {"Pick the second node (P2) on punch/die for stroke control...",
     "请在冲头/模具上选择用于行程控制的第二个节点 (P2)...",
     "請在沖頭/模具上選擇用於行程控制的第二個節點 (P2)...",
     "ストローク制御用の 2 番目の節点 (P2) をパンチ/金型上で選択してください..."},
    {"Pick the first node (P1) on punch/die for piercing...",
     "请在冲头/模具上选择用于冲孔的第一个节点 (P1)...", "請在沖頭/模具上選擇用於沖孔的第一個節點 (P1)...",
     "穴抜き用の 1 番目の節点 (P1) をパンチ/金型上で選択してください..."},
    {"Pick the second node (P2) on punch/die for piercing...",
     "请在冲头/模具上选择用于冲孔的第二个节点 (P2)...", "請在沖頭/模具上選擇用於沖孔的第二個節點 (P2)...",
     "穴抜き用の 2 番目の節点 (P2) をパンチ/金型上で選択してください..."},
    {"Pick the first node (P1) on punch/die for trimming...",
     "请在冲头/模具上选择用于切边的第一个节点 (P1)...", "請在沖頭/模具上選擇用於切邊的第一個節點 (P1)...",
     "トリミング用の 1 番目の節点 (P1) をパンチ/金型上で選択してください..."},
    {"Pick the second node (P2) on punch/die for trimming...",
     "请在冲头/模具上选择用于切边的第二个节点 (P2)...", "請在沖頭/模具上選擇用於切邊的第二個節點 (P2)...",
     "トリミング用の 2 番目の節点 (P2) をパンチ/金型上で選択してください..."},
    {"The TIME is nearly zero for stroke control.", "行程控制的时间接近于零。", "行程控制的時間接近於零。",
     "ストローク制御の時間がほぼゼロです。"},
    {"The DISTANCE is nearly zero for stroke control.", "行程控制的距离接近于零。",
     "行程控制的距離接近於零。", "ストローク制御の距離がほぼゼロです。"},
    {"The DISTANCE is smaller than zero for stroke control", "行程控制的距离小于零", "行程控制的距離小於零",
     "ストローク制御の距離がゼロより小さくなっています"},
    {"The RATIO is nearly zero for stroke control.", "行程控制的比率接近于零。", "行程控制的比率接近於零。",
     "ストローク制御の比率がほぼゼロです。"},
    {"The RATIO is nearly zero for piercing.", "冲孔的比率接近于零。", "沖孔的比率接近於零。",
     "穴抜きの比率がほぼゼロです。"},
    {"The RATIO is nearly zero for trimming.", "切边的比率接近于零。", "切邊的比率接近於零。",
     "トリミングの比率がほぼゼロです。"},
    {"The RADIUS is nearly zero for stroke control.", "行程控制的半径接近于零。", "行程控制的半徑接近於零。",
     "ストローク制御の半径がほぼゼロです。"},
    {"The FORCE is nearly zero for stroke control.", "行程控制的最大载荷接近于零。",
     "行程控制的最大載荷接近於零。", "ストローク制御の最大荷重がほぼゼロです。"},
    {"The LENGTH is nearly zero for stroke control.", "行程控制的表面长度接近于零。",
     "行程控制的表面長度接近於零。", "ストローク制御の表面長さがほぼゼロです。"},
    {"\r\rIf you want to continue, press [YES].", "\r\r如要继续，请按 [是]。", "\r\r如要繼續，請按 [是]。",
     "\r\r続行する場合は [はい] を押してください。"},
    {"Output divisions is not valid...", "输出分割无效...", "輸出分割無效...", "出力分割が無効です..."},
    {"The number of solution steps are zero...", "求解步数为零...", "求解步數為零...",
     "解析ステップ数がゼロです..."},
    // Refusals of the output-point table generator.
    {"Min. Time is not valid", "最小时间无效", "最小時間無效", "最小時間が無効です"},
    {"Min. Distance is not valid", "最小距离无效", "最小距離無效", "最小距離が無効です"},
    {"Max. Time is not valid", "最大时间无效", "最大時間無效", "最大時間が無効です"},
    {"Max. Distance is not valid", "最大距离无效", "最大距離無效", "最大距離が無効です"},
    {"Min and Max. Times are equal", "最小时间与最大时间相同", "最小時間與最大時間相同",
     "最小時間と最大時間が同じです"},
    {"Min and Max. Distances are equal", "最小距离与最大距离相同", "最小距離與最大距離相同",
     "最小距離と最大距離が同じです"},
    {"Delta is not valid", "间隔无效", "間隔無效", "間隔が無効です"},
    {"Delta is smaller than zero", "间隔小于零", "間隔小於零", "間隔がゼロより小さくなっています"},
    {"Number of Outputs is out of range\r\rThe value must be within the range 1 to 100\r\rIncrease the delta "
     "value",
     "输出次数超出范围\r\r该值必须在 1 到 100 之间\r\r请增大间隔值",
     "輸出次數超出範圍\r\r該值必須在 1 到 100 之間\r\r請增大間隔值",
     "出力回数が範囲外です\r\r値は 1 から 100 の範囲にしてください\r\r間隔の値を大きくしてください"},
    {"Number of outputs is not valid", "输出次数无效", "輸出次數無效", "出力回数が無効です"},
    {"Number of outputs is out of range\r\rThe value must be within the range 1 to 100",
     "输出次数超出范围\r\r该值必须在 1 到 100 之间", "輸出次數超出範圍\r\r該值必須在 1 到 100 之間",
     "出力回数が範囲外です\r\r値は 1 から 100 の範囲にしてください"},
};

} // namespace

// The header's extern declaration gives this constant external linkage; without it, a const at
// namespace scope would be private to this source.
const Text_Translation_Table PROCESS_TEXTS = Translation_Table(PROCESS_TEXT_ROWS);

// Adds no rule of its own: the one-entry list limits the search to the process area's table, and
// the Korean text goes through untouched.
const char* Process_Text(const char* english, const char* korean, std::int32_t language) {
    return Translated_Text({PROCESS_TEXTS}, english, korean, language);
}
