/*
 * Finds the text for an English word in a fixed table, with Language_Index choosing among the
 * forms in its row.
 */
#include "model/post_view/result_words.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

namespace {

// English comes first in each row because it is the key; the other columns must keep the same
// language order throughout.
const char* const RESULT_WORDS[][5] = {
    {"Upper_Die_", "上模_", "上模_", "上型_", "상부금형_"},
    {"Lower_Die_", "下模_", "下模_", "下型_", "하부금형_"},
    {"Workpiece_", "工件_", "工件_", "素材_", "소재_"},
    {"Plane_", "对称面_", "對稱面_", "対称面_", "대칭면_"},
    {"Symm_Axis", "对称轴", "對稱軸", "対称軸", "대칭축"},
    {"Average", "平均", "平均", "平均", "평균"},
    {"Time", "时间", "時間", "時間", "시간"},
    {"Step", "计算步", "計算步", "ステップ", "스텝"},
    {"Node", "节点", "節點", "節点", "절점"},
    {"Element", "单元", "單元", "要素", "요소"},
    {"Volume Change", "体积变化", "體積變化", "体積変化", "부피변화"},
    {"Time step", "时间步长", "時間步長", "時間増分", "시간증분"},
};

} // namespace

std::string_view Result_Word(std::string_view english) {
    return Language_Text_Of(RESULT_WORDS, english, Language_Index);
}
