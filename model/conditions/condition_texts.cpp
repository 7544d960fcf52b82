/*
 * Looks a stored English Note up in a fixed table and returns the same row's text in another
 * language. The first column is both the search key and the English text, so a new Note needs its
 * stored wording there, letter for letter. The texts are string constants, so the returned pointer
 * stays valid and nobody frees it.
 */
#include "model/conditions/condition_texts.h"

#include "model/shell/program_texts.h"

namespace {

// The Notes of the workspace rows: English (as stored), simplified Chinese, traditional Chinese,
// Japanese, Korean.
const char* const CONDITION_ROW_TEXTS[][5] = {
    // Die types.
    {"with Spring", "弹簧", "彈簧", "スプリング", "스프링"},
    {"with Back-Pressure vs. Time", "背压力 (时间)", "背壓力 (時間)", "背圧力 (時間)", "배압력 (시간)"},
    {"with Back-Pressure vs. Distance", "背压力 (距离)", "背壓力 (距離)", "背圧力 (距離)", "배압력 (거리)"},
    {"with Force Limit", "荷重极限", "荷重極限", "荷重限界", "하중한계"},
    {"Sliding", "滑动", "滑動", "スライディング", "슬라이딩"},
    {"Sticking", "粘着", "黏著", "固着", "접착"},
    {"Binder vs. Time", "压边圈 (时间)", "壓邊圈 (時間)", "しわ押さえ (時間)", "바인더 (시간)"},
    {"Binder vs. Distance", "压边圈 (距离)", "壓邊圈 (距離)", "しわ押さえ (距離)", "바인더 (거리)"},
    // Presses.
    {"Periodic Motion", "周期运动", "週期運動", "周期運動", "주기 운동"},
    {"Tabular Motion", "表格运动", "表格運動", "テーブル運動", "테이블 운동"},
    {"Hammer Die", "锻锤", "鍛錘", "ハンマー", "해머"},
    {"Crank Press", "曲柄压力机", "曲柄壓力機", "クランクプレス", "크랭크 프레스"},
    {"Slave", "从动运动", "從動運動", "従属運動", "종속 운동"},
    // Frictions.
    {"Coulomb", "库仑摩擦", "庫侖摩擦", "クーロン摩擦", "쿨롱 마찰"},
    {"Shear", "常剪切摩擦", "常剪切摩擦", "一定せん断摩擦", "일정전단 마찰"},
    {"hybrid", "混合摩擦", "混合摩擦", "ハイブリッド摩擦", "하이브리드 마찰"},
};

} // namespace

const char* Condition_Row_Text(std::string_view stored, std::int32_t language) {
    const int column = Language_Column(language);
    if (column == 0) return nullptr;
    // The match is exact, case included: "hybrid" is found, "Hybrid" is not. "Shear" with column 3
    // gives the Japanese text.
    for (const auto& row : CONDITION_ROW_TEXTS)
        if (stored == row[0]) return row[column];
    return nullptr;
}
