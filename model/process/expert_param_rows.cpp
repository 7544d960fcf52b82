#include "model/process/expert_param_rows.h"

#include "base/text_helpers.h"
#include "model/process/process_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

// The analysis-kind words that choose the defaults of each dimension.
constexpr std::int32_t TYPE_2D = 2;
constexpr std::int32_t TYPE_3D = 3;

// Longest text a cell commit reads.
constexpr std::size_t CELL_TEXT_LIMIT = 260;

using Descriptions = std::array<std::string_view, EXPERT_ROW_COUNT>;

// Row n of each table is element n - 1. The spellings are the solver's documented ones.
constexpr Descriptions INT_2D = {
    "Treat bulging at the rigid region: -50< I1 <+50",
    "Microstructure model",
    "Die wear model",
    "Volume compensation scheme",
    "",
    "Damage model",
    "",
    "Nodal values from elemental ones",
    "Simple calculation of temperature",
    "Workpiece alignment just after each stage",
    "",
    "",
    "Enclosed condition of workpiece",
    "Local remeshing parameter",
    "Number of local mesh density controls",
    "Smoothing option for force prescibed die",
    "",
    "",
    "",
    "",
    "Keep or not, a small die corner in remeshing",
    "Checking the symmetric line violation of the nodes",
    "",
    "",
    "",
    "",
    "",
    "",
    "Uniformity of mesh",
    "",
};

constexpr Descriptions INT_3D = {
    "Treat bulging at the rigid region: -50< I1 <+50",
    "Microstructure model",
    "Die wear model",
    "Volume compensation scheme",
    "Multiple of volume compensation",
    "Damage model",
    "Iteration policy for the node detaching routine",
    "",
    "Simple calculation of temperature",
    "Workpiece alignments just after each stage",
    "Judging forming load jump",
    "",
    "Enclosed condition of workpiece",
    "",
    "",
    "Smoothing option for force prescibed die",
    "Damage coupled flow stress",
    "Normal vector check at the corner",
    "Corner node treatment scheme",
    "",
    "",
    "",
    "Workpiece rocking prevention scheme",
    "",
    "Smoothing parameter for sticking area: > 0",
    "",
    "",
    "",
    "Uniformity of mesh",
    "",
};

constexpr Descriptions REAL_2D = {
    "Critical aspect ratio",
    "Allowable peneratration depth between workpieces",
    "Allowable volume change(%): 0.0-10.0",
    "Ratio of frictional heat between a workpiece and a die: 0.0-0.5",
    "Coefficient for preventing the smoothing of nodal values: 0.0-5.0",
    "Scale factor",
    "Workpiece's mean thermal capacity",
    "Frictional hill estimation parameter in rolling: about 0.4",
    "Sticking region defining parameter in rolling: 0.0-1.0",
    "",
    "",
    "",
    "Peneration increasing factor for safe initialization of new stage",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "Minimum nodal displacement",
    "",
    "",
    "",
    "",
    "",
    "Penalty constant for workpiece-workpiece contact",
    "Node-to-node distance to split workpiece",
    "Relative penetration ratio to die corner radius",
    "",
};

constexpr Descriptions REAL_3D = {
    "Critical aspect ratio",
    "",
    "Allowable volume change(%): 0.0-10.0",
    "Ratio of frictional heat between a workpiece and a die: 0.0-0.5",
    "",
    "",
    "",
    "",
    "",
    "Theta value",
    "Maximum incremental time reduction ratio: > 1.0",
    "Surface modification factor for volume modification(%): 0.0-10.0",
    "Peneration increasing factor for safe initialization of new stage",
    "Maximum nodal increment allowed: > 0.0",
    "",
    "",
    "",
    "",
    "",
    "",
    "Minimum nodal displacement",
    "",
    "",
    "",
    "Limit of sticking node(%): 10-20",
    "",
    "Penalty constant for workpiece-workpiece contact",
    "Node-to-node distance to split workpiece",
    "Relative penetration ratio to die corner radius",
    "",
};

// The descriptions in Korean (the other languages from PROCESS_TEXTS), by the English text.
constexpr const char* KOREAN_DESCRIPTIONS[][2] = {
    {"Treat bulging at the rigid region: -50< I1 <+50", "강체 영역의 부풂 처리: -50< I1 <+50"},
    {"Microstructure model", "미세조직 모델"},
    {"Die wear model", "금형 마모 모델"},
    {"Volume compensation scheme", "체적 보정 방식"},
    {"Multiple of volume compensation", "체적 보정 배수"},
    {"Damage model", "손상 모델"},
    {"Iteration policy for the node detaching routine", "절점 분리 루틴의 반복 방침"},
    {"Nodal values from elemental ones", "요소값으로부터의 절점값"},
    {"Simple calculation of temperature", "온도의 간이 계산"},
    {"Workpiece alignment just after each stage", "각 단 직후의 소재 정렬"},
    {"Workpiece alignments just after each stage", "각 단 직후의 소재 정렬"},
    {"Judging forming load jump", "성형 하중 급변 판정"},
    {"Enclosed condition of workpiece", "소재의 밀폐 조건"},
    {"Local remeshing parameter", "로컬 리메싱 파라미터"},
    {"Number of local mesh density controls", "로컬 메쉬 밀도 제어 수"},
    {"Smoothing option for force prescibed die", "하중 지정 금형의 평활화 옵션"},
    {"Damage coupled flow stress", "손상 연성 유동응력"},
    {"Normal vector check at the corner", "모서리의 법선 벡터 검사"},
    {"Corner node treatment scheme", "모서리 절점 처리 방식"},
    {"Keep or not, a small die corner in remeshing", "리메싱 시 작은 금형 모서리 유지 여부"},
    {"Checking the symmetric line violation of the nodes", "절점의 대칭선 위반 검사"},
    {"Workpiece rocking prevention scheme", "소재 흔들림 방지 방식"},
    {"Smoothing parameter for sticking area: > 0", "접착 영역의 평활화 파라미터: > 0"},
    {"Uniformity of mesh", "메쉬의 균일성"},
    {"Critical aspect ratio", "임계 종횡비"},
    {"Allowable peneratration depth between workpieces", "소재 간 허용 침투 깊이"},
    {"Allowable volume change(%): 0.0-10.0", "허용 체적 변화(%): 0.0-10.0"},
    {"Ratio of frictional heat between a workpiece and a die: 0.0-0.5",
     "소재와 금형 사이 마찰열의 비율: 0.0-0.5"},
    {"Coefficient for preventing the smoothing of nodal values: 0.0-5.0", "절점값 평활화 방지 계수: 0.0-5.0"},
    {"Scale factor", "배율"},
    {"Workpiece's mean thermal capacity", "소재의 평균 열용량"},
    {"Frictional hill estimation parameter in rolling: about 0.4", "압연 시 마찰 언덕 추정 파라미터: 약 0.4"},
    {"Sticking region defining parameter in rolling: 0.0-1.0", "압연 시 접착 영역 정의 파라미터: 0.0-1.0"},
    {"Theta value", "θ 값"},
    {"Maximum incremental time reduction ratio: > 1.0", "최대 증분 시간 감소비: > 1.0"},
    {"Surface modification factor for volume modification(%): 0.0-10.0",
     "체적 수정을 위한 표면 수정 계수(%): 0.0-10.0"},
    {"Peneration increasing factor for safe initialization of new stage",
     "새 단의 안전한 초기화를 위한 침투 증가 계수"},
    {"Maximum nodal increment allowed: > 0.0", "허용 최대 절점 증분: > 0.0"},
    {"Minimum nodal displacement", "최소 절점 변위"},
    {"Limit of sticking node(%): 10-20", "접착 절점의 한계(%): 10-20"},
    {"Penalty constant for workpiece-workpiece contact", "소재-소재 접촉의 벌칙 상수"},
    {"Node-to-node distance to split workpiece", "소재 분리를 위한 절점 간 거리"},
    {"Relative penetration ratio to die corner radius", "금형 모서리 반경에 대한 상대 침투비"},
};

// A description in `language`.
std::string_view Description_In(std::string_view english, std::int32_t language) {
    if (english.empty() || language == LANGUAGE_ENGLISH) return english;
    for (const auto& row : KOREAN_DESCRIPTIONS)
        if (english == row[0]) return Process_Text(row[0], row[1], language);
    return english;
}

bool Row_In_Grid(int row) { return row >= 1 && row <= EXPERT_ROW_COUNT; }

// The typed text as the commit reads it: at most CELL_TEXT_LIMIT characters. Empty when nothing but
// blanks was typed.
std::string_view Cell_Text(std::string_view typed) {
    typed = typed.substr(0, std::min(typed.size(), CELL_TEXT_LIMIT));
    const std::size_t first = typed.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : typed.substr(first);
}

// The name of a cell in a refusal: the grid's heading and the row, with the row's description.
std::string Cell_Name(std::string_view heading, int row, std::string_view description) {
    std::string name = std::string(heading) + " " + std::to_string(row);
    if (!description.empty()) name += " (" + std::string(description) + ")";
    return name;
}

// The integer rows hold codes and options the solver reads as they are, any whole numbers; the 2-D
// number of local mesh density controls is a count.
Typed_Range Int_Range(int row, bool two_d) { return two_d && row == 15 ? Typed_Whole(0) : Typed_Any_Whole(); }

} // namespace

std::string_view Expert_Int_Description(int row, bool two_d, std::int32_t language) {
    if (!Row_In_Grid(row)) return {};
    return Description_In((two_d ? INT_2D : INT_3D)[static_cast<std::size_t>(row - 1)], language);
}

std::string_view Expert_Real_Description(int row, bool two_d, std::int32_t language) {
    if (!Row_In_Grid(row)) return {};
    return Description_In((two_d ? REAL_2D : REAL_3D)[static_cast<std::size_t>(row - 1)], language);
}

std::string Expert_Int_Text(std::int32_t value) { return std::to_string(value); }

std::string Expert_Real_Text(double value) { return Trimmed_Fixed_Text(value, 7); }

std::string Expert_Int_Commit(Process& work, int row, std::string_view typed, bool two_d,
                              std::int32_t language, std::string& refusal) {
    refusal.clear();
    if (!Row_In_Grid(row)) return {};
    std::int32_t& element = work.Expert_I[row - 1];
    const std::string_view number = Cell_Text(typed);
    if (!number.empty() && row != EXPERT_DAMAGE_ROW) {
        const Typed_Field field{Cell_Name(Process_Text(EXPERT_INT_HEADING.data(), "I 기본값", language), row,
                                          Expert_Int_Description(row, two_d, language)),
                                Int_Range(row, two_d)};
        const Typed_Number v = Typed_Number_Read(number, Expert_Int_Text(element), element, field, language);
        if (v)
            element = Typed_Whole_Value(v);
        else
            refusal = v.Refusal;
    }
    return Expert_Int_Text(element);
}

std::string Expert_Real_Commit(Process& work, int row, std::string_view typed, bool two_d,
                               std::int32_t language, std::string& refusal) {
    refusal.clear();
    if (!Row_In_Grid(row)) return {};
    double& element = work.Expert_R[row - 1];
    const std::string_view number = Cell_Text(typed);
    if (!number.empty()) {
        // The ranges in the descriptions are advice: any number is stored.
        const Typed_Field field{Cell_Name(Process_Text(EXPERT_REAL_HEADING.data(), "R 기본값", language), row,
                                          Expert_Real_Description(row, two_d, language)),
                                Typed_Any()};
        const Typed_Number v = Typed_Number_Read(number, Expert_Real_Text(element), element, field, language);
        if (v)
            element = v.Value;
        else
            refusal = v.Refusal;
    }
    return Expert_Real_Text(element);
}

void Expert_Int_Default(Process& work, bool two_d) {
    PRJ_Process_Default_Expert(work, two_d ? TYPE_2D : TYPE_3D);
}

void Expert_Real_Default(Process& work, bool two_d) {
    PRJ_Process_Default_Expert_R(work, two_d ? TYPE_2D : TYPE_3D);
}

std::string Expert_Default_Label(std::int32_t language) {
    return Process_Text("Defa&ult", "초기화(&U)", language);
}
