/*
 * Translates the texts of headings, legends and graphs part by part. A text is cut at its joining
 * characters, each part is looked up as a whole in one table, and the result is put together with
 * the joiners and blanks where they were. Composed titles, such as those of the flow lines,
 * therefore need table rows for their parts and not for each combination.
 */
#include "model/post_view/legend_words.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

namespace {

// Each row holds the English text first, then simplified Chinese, traditional Chinese, Japanese
// and Korean; the order of columns must be the same throughout, as one language number picks the
// column for the whole table. An English entry must contain none of the characters Legend_Join
// accepts, because Legend_Words would cut the text there and never ask for the whole entry. Thus
// "LOAD vs. STROKE: XX" is served by the row "LOAD vs. STROKE", and "Time (s)" by the row "Time".
const char* const LEGEND_WORDS[][5] = {
    // The labels of the heading, the legend and the readouts.
    {"TIME", "时间", "時間", "時間", "시간"},
    {"UNIT", "单位", "單位", "単位", "단위"},
    {"DEFORMATION SCALE FACTOR", "变形比例系数", "變形比例係數", "変形倍率", "변형 스케일 계수"},
    {"LOCAL", "局部", "局部", "ローカル", "지역"},
    {"GLOBAL", "全局", "全域", "グローバル", "전역"},
    {"USER", "用户", "使用者", "ユーザ", "사용자"},
    {"MIN", "最小", "最小", "最小", "최소"},
    {"MAX", "最大", "最大", "最大", "최대"},
    {"INTER", "第二", "第二", "中間", "중간"},
    {"Elastic", "弹性", "彈性", "弾性", "탄성"},
    {"Plastic", "塑性", "塑性", "塑性", "소성"},
    {"Filled", "已充填", "已充填", "充満", "충만"},
    {"Underfilled", "充填不足", "充填不足", "欠肉", "미충만"},

    // The result variables.
    {"CLEAR STATE VARIABLES", "清除状态变量", "清除狀態變量", "現在のステップ内容をクリア", "등고선 지우기"},
    {"FLOW LINE", "金属流线", "金屬流線", "鍛流線", "금속유동선"},
    {"FLOW SURFACE", "金属流面", "金屬流面", "鍛流面", "금속유동면"},
    {"NODAL VELOCITY", "节点速度", "節點速度", "節点速度", "절점속도"},
    {"NODAL DISPLACEMENT", "変位场", "變位場", "節点変位", "절점변위"},
    {"FOLDING", "折叠", "折疊", "フォールディング", "접힘"},
    {"ELASTIC/PLASTIC REGION", "弹性 / 塑性变形区", "彈性 / 塑性變形區", "弾性 / 塑性領域",
     "탄성 / 소성 영역"},
    {"EFFECTIVE STRAIN", "等效应变", "等效應變", "相当塑性ひずみ", "유효변형률"},
    {"STRAIN", "应变", "應變", "ひずみ", "변형률"},
    {"PRINCIPAL STRAIN", "主应变", "主應變", "主ひずみ", "주변형률"},
    {"MEAN STRAIN", "平均应变", "平均應變", "平均ひずみ", "평균변형률"},
    {"SHEAR STRAIN", "剪切应变", "剪切應變", "せん断ひずみ", "전단변형률"},
    {"VON MISES STRAIN", "von Mises应变", "von Mises應變", "ミーゼス相当ひずみ(von Mises)",
     "등가변형률(von Mises)"},
    {"EFFECTIVE STRAIN RATE", "等效应变速率", "等效應變速率", "相当塑性ひずみ速度", "유효변형률속도"},
    {"STRAIN RATE", "应变速率", "應變速率", "ひずみ速度", "변형률속도"},
    {"PRINCIPAL STRAIN RATE", "主应变速率", "主應變速率", "主ひずみ速度", "주변형률속도"},
    {"MEAN STRAIN RATE", "平均应变速率", "平均應變速率", "平均ひずみ速度", "평균변형률속도"},
    {"SHEAR STRAIN RATE", "剪切应变速率", "剪切應變速率", "せん断ひずみ速度", "전단변형률속도"},
    {"VON MISES STRAIN RATE", "von Mises应变速率", "von Mises應變速率", "ミーゼス相当ひずみ速度(von Mises)",
     "등가변형률속도(von Mises)"},
    {"HYDROSTATIC PRESSURE", "静水压力", "靜水壓力", "静水圧", "정수압"},
    {"EFFECTIVE STRESS", "等效应力", "等效應力", "相当応力", "유효응력"},
    {"STRESS", "应力", "應力", "応力", "응력"},
    {"PRINCIPAL STRESS", "主应力", "主應力", "主応力", "주응력"},
    {"MEAN STRESS", "平均应力", "平均應力", "平均応力", "평균응력"},
    {"SHEAR STRESS", "剪切应力", "剪切應力", "せん断応力", "전단응력"},
    {"VON MISES STRESS", "von Mises应力", "von Mises應力", "ミーゼス相当応力(von Mises)",
     "등가응력(von Mises)"},
    {"POROUS", "多孔质", "多孔質", "多孔質", "다공질"},
    {"RELATIVE DENSITY", "相对密度", "相對密度", "相対密度", "상대밀도"},
    {"VOLUMETRIC STRAIN RATE", "体积应变速率", "體積應變速率", "体積ひずみ速度", "체적변형률속도"},
    {"VOLUMETRIC STRAIN", "体积应变", "體積應變", "体積ひずみ", "체적 변형률"},
    {"CRACK POSSIBILITY", "裂纹可能性", "裂紋可能性", "割れ発生の可能性", "크랙발생 가능성"},
    {"TEMPERATURE", "温度", "溫度", "温度", "온도"},
    {"WORKPIECE", "工件", "工件", "素材", "소재"},
    {"DIE", "模具", "模具", "金型", "금형"},
    {"UNDERFILL", "充填不足", "充填不足", "欠肉", "미충만"},
    {"DIE CONTACT", "模具接触", "模具接觸", "金型接触", "금형 접촉"},
    {"MINIMUM DISTANCE", "最小距离", "最小距離", "最小距離", "최소거리"},
    {"DIE WEAR", "模具磨损", "模具磨損", "金型摩耗", "금형 마모"},
    {"NODAL FORCE", "节点力", "節點力", "節点力", "절점력"},
    {"INTERFACIAL STRESS", "接触面应力", "接觸面應力", "接触面圧", "면압"},
    {"DAMAGE", "损伤", "損傷", "損傷", "손상"},
    {"MICROSTRUCTURE", "微观结构", "微觀結構", "微細構造", "미세구조"},
    {"HARDNESS", "硬度", "硬度", "硬さ", "경도"},
    {"VICKERS", "维氏", "維氏", "ビッカース", "비커스"},
    {"GRAIN FLOW", "晶粒流动", "晶粒流動", "グレインフロー", "그레인 플로우"},
    {"BOUNDARY CONDITION", "边界条件", "邊界條件", "境界条件", "경계조건"},
    {"DIE VELOCITY", "模具速度", "模具速度", "金型速度", "금형속도"},
    {"SYMMETRY PLANE", "对称面", "對稱面", "対称面", "대칭면"},
    {"FIXED DOF1", "自由度 1", "自由度 1", "自由度 1", "자유도 1"},
    {"FIXED DOF2", "自由度 2", "自由度 2", "自由度 2", "자유도 2"},
    {"FIXED DOF3", "自由度 3", "自由度 3", "自由度 3", "자유도 3"},
    // The shapes and directions of flow lines and surfaces.
    {"CYLINDER", "圆柱", "圓柱", "円柱", "원기둥"},
    {"CUBE", "立方体", "立方體", "立方体", "정육면체"},
    {"SPHERE", "球", "球", "球", "구"},
    {"CIRCLE", "圆", "圓", "円", "원"},
    {"BOX", "矩形", "矩形", "矩形", "사각형"},
    {"BOUNDARY", "边界", "邊界", "境界", "경계"},
    {"CYLINDER BOUNDARY", "圆柱边界", "圓柱邊界", "円柱境界", "원기둥 경계"},
    {"HORZ", "水平方向", "水平方向", "水平方向", "가로방향"},
    {"VERT", "垂直方向", "垂直方向", "垂直方向", "세로방향"},

    // The history graphs' titles and units.
    {"LOAD vs. STROKE", "载荷 vs. 行程", "載荷 vs. 行程", "荷重 vs. ストローク", "하중 vs. 스트로크"},
    {"TORQUE vs. STROKE", "扭矩 vs. 行程", "扭矩 vs. 行程", "トルク vs. ストローク", "토크 vs. 스트로크"},
    {"POWER vs. STROKE", "功率 vs. 行程", "功率 vs. 行程", "パワー vs. ストローク", "파워 vs. 스트로크"},
    {"ENERGY vs. STROKE", "能量 vs. 行程", "能量 vs. 行程", "エネルギー vs. ストローク",
     "에너지 vs. 스트로크"},
    {"VOLUME CHANGE vs. STROKE", "体积变化 vs. 行程", "體積變化 vs. 行程", "体積変化 vs. ストローク",
     "부피변화 vs. 스트로크"},
    {"NODE / ELEMENT vs. STROKE", "节点 / 单元 vs. 行程", "節點 / 單元 vs. 行程",
     "節点 / 要素 vs. ストローク", "절점 / 요소 vs. 스트로크"},
    {"NODE / ELEMENT vs. STEP", "节点 / 单元 vs. 计算步", "節點 / 單元 vs. 計算步",
     "節点 / 要素 vs. ステップ", "절점 / 요소 vs. 스텝"},
    {"TIME STEP vs. STROKE", "时间步长 vs. 行程", "時間步長 vs. 行程", "時間増分 vs. ストローク",
     "시간증분 vs. 스트로크"},
    {"NUMBER", "个数", "個數", "個数", "개수"},
    {"Time", "时间", "時間", "時間", "시간"},
};

// The slash, the full stop and the blank are not joiners, so "NODE / ELEMENT vs. STROKE" stays one
// part and matches its row. Adding one of them here would break up such entries.
bool Legend_Join(char c) { return c == ':' || c == '(' || c == ')' || c == '&' || c == '|'; }

} // namespace

// "FLOW LINE: BOX (HORZ)" gives the parts "FLOW LINE", " BOX " and "HORZ", with the colon and the
// brackets copied between them. Of " BOX " just the word is looked up, and its two blanks are put
// back round the translation.
std::string Legend_Words(std::string_view english, std::int32_t language) {
    std::string out;
    // Only a first estimate, since a translation may take more bytes than the English; the string
    // grows when needed.
    out.reserve(english.size());
    std::size_t i = 0;
    while (i < english.size()) {
        // Joiners are copied one at a time, so several in a row are kept. Past this test the part
        // holds at least one character, which makes each pass of the loop advance.
        if (Legend_Join(english[i])) {
            out += english[i++];
            continue;
        }
        std::size_t end = i;
        while (end < english.size() && !Legend_Join(english[end])) ++end;
        // The part without the blanks beside it, which stay where they are.
        std::size_t first = i, last = end;
        while (first < last && english[first] == ' ') ++first;
        while (last > first && english[last - 1] == ' ') --last;
        // For a part of blanks alone, first has run up to end: this append copies all of them and
        // the last append adds nothing, so no blank is lost or doubled.
        out.append(english.substr(i, first - i));
        out.append(Language_Text_Of(LEGEND_WORDS, english.substr(first, last - first), language));
        out.append(english.substr(last, end - last));
        // Here end is either the end of the text or a joiner, which the next pass copies.
        i = end;
    }
    return out;
}

// The language is read at each call, so texts made after a change of Language_Index follow it,
// while a string already built keeps its old language.
std::string Legend_Words(std::string_view english) { return Legend_Words(english, Language_Index); }
