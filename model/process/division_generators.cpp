#include "model/process/division_generators.h"

#include "model/process/process_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Below this two values count as equal, and a step counts as none.
constexpr double DIVISION_TOLERANCE = 0.00001;

// A message in the interface language from its English and Korean.
std::string Division_Text(const char* english, const char* korean) {
    return Process_Text(english, korean, Language_Index);
}

// The message of the table's kind: {English, Korean} of times and of distances.
std::string Kind_Word(bool time_based, const char* const (&time_text)[2],
                      const char* const (&distance_text)[2]) {
    const char* const(&t)[2] = time_based ? time_text : distance_text;
    return Division_Text(t[0], t[1]);
}

constexpr const char* MIN_TIME_INVALID[2] = {"Min. Time is not valid", "최소 시간이 올바르지 않습니다"};
constexpr const char* MIN_DISTANCE_INVALID[2] = {"Min. Distance is not valid",
                                                 "최소 거리가 올바르지 않습니다"};
constexpr const char* MAX_TIME_INVALID[2] = {"Max. Time is not valid", "최대 시간이 올바르지 않습니다"};
constexpr const char* MAX_DISTANCE_INVALID[2] = {"Max. Distance is not valid",
                                                 "최대 거리가 올바르지 않습니다"};
constexpr const char* TIMES_EQUAL[2] = {"Min and Max. Times are equal", "최소 시간과 최대 시간이 같습니다"};
constexpr const char* DISTANCES_EQUAL[2] = {"Min and Max. Distances are equal",
                                            "최소 거리와 최대 거리가 같습니다"};

// The exponential spacing of n >= 2 points from 0 to 1: t(k) = e^(2.5 (k-1)/(n-1)) - 1, scaled so
// that the last point is 1. t[0] is t(1).
std::vector<double> Exponential_Steps(int n) {
    std::vector<double> t(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) t[static_cast<size_t>(k)] = std::exp(2.5 * k / (n - 1)) - 1.0;
    const double last = t.back();
    for (double& v : t) v /= last;
    return t;
}

} // namespace

std::optional<double> Division_Read_Real(std::string_view text) {
    const Typed_Number v = Typed_Number_Read(text, {{}, Typed_Any()}, LANGUAGE_ENGLISH);
    return v ? std::optional<double>(v.Value) : std::nullopt;
}

std::optional<std::int32_t> Division_Read_Int(std::string_view text) { return Typed_Whole_Of(text); }

std::string Division_Cell_Text(double value) { return AutoEdit_Real_Text(value); }

bool Division_Insert_Row(const Division_Table& table, int at) {
    // A count below zero holds no rows; one at or past the array's end leaves no room.
    const int n = std::max(*table.Rows, 0);
    if (n >= table.Max_Rows) return false;
    const int per = table.Per_Row;
    at = std::clamp(at, 0, n);
    double* v = table.Values;
    std::copy_backward(v + per * at, v + per * n, v + per * (n + 1));
    std::fill(v + per * at, v + per * (at + 1), 0.0);
    *table.Rows = n + 1;
    return true;
}

int Division_Delete_Row(const Division_Table& table, int s) {
    const int n = std::clamp(*table.Rows, 0, table.Max_Rows); // never past the array
    if (s < 0 || s >= n) return -2;
    const int per = table.Per_Row;
    double* v = table.Values;
    std::copy(v + per * (s + 1), v + per * n, v + per * s);
    std::fill(v + per * (n - 1), v + per * n, 0.0);
    *table.Rows = n - 1;
    return std::min(s, n - 2);
}

std::string Division_Generate(int mode, bool time_based, const Division_Inputs& inputs, std::int32_t& count,
                              double* values) {
    // A field that is empty or holds no number is "not valid", as the dialog names it.
    const std::optional<double> min = Division_Read_Real(inputs.Minimum);
    if (!min) return Kind_Word(time_based, MIN_TIME_INVALID, MIN_DISTANCE_INVALID);
    const std::optional<double> max = Division_Read_Real(inputs.Maximum);
    if (!max) return Kind_Word(time_based, MAX_TIME_INVALID, MAX_DISTANCE_INVALID);
    const double a = *min, b = *max;
    if (a > b - DIVISION_TOLERANCE) return Kind_Word(time_based, TIMES_EQUAL, DISTANCES_EQUAL);
    const double d = b - a;

    if (mode == DIVISION_EVEN_STEP) {
        const std::optional<double> typed_delta = Division_Read_Real(inputs.Delta);
        if (!typed_delta) return Division_Text("Delta is not valid", "간격이 올바르지 않습니다");
        const double delta = *typed_delta;
        if (delta < DIVISION_TOLERANCE)
            return Division_Text("Delta is smaller than zero", "간격이 0보다 작습니다");
        const double steps = std::round(d / delta) + 1.0; // half away from zero
        if (steps < 1.0 || steps > DIVISION_TABLE_ROWS)
            return Division_Text("Number of Outputs is out of range\r\r"
                                 "The value must be within the range 1 to 100\r\r"
                                 "Increase the delta value",
                                 "출력 개수가 범위를 벗어났습니다\r\r"
                                 "값은 1에서 100 사이여야 합니다\r\r"
                                 "간격 값을 늘리십시오");
        values[0] = a;
        int rows = DIVISION_TABLE_ROWS;
        for (int i = 2; i <= DIVISION_TABLE_ROWS; ++i) {
            const double u = a + (i - 1) * delta;
            if (std::fabs(u - b) < DIVISION_TOLERANCE || u - b > DIVISION_TOLERANCE) {
                values[i - 1] = b; // the last step may be shorter than delta
                rows = i;
                break;
            }
            values[i - 1] = u;
        }
        count = rows;
        return {};
    }

    // A number that is no whole one, or a whole one beyond 32 bits, is out of the range too.
    if (!Division_Read_Real(inputs.Count))
        return Division_Text("Number of outputs is not valid", "출력 개수가 올바르지 않습니다");
    const std::int32_t n = Division_Read_Int(inputs.Count).value_or(0);
    if (n < 1 || n > DIVISION_TABLE_ROWS)
        return Division_Text(
            "Number of outputs is out of range\r\rThe value must be within the range 1 to 100",
            "출력 개수가 범위를 벗어났습니다\r\r값은 1에서 100 사이여야 합니다");
    if (n == 1) {
        values[0] = a;
        count = 1;
        return {};
    }
    if (mode == DIVISION_EXPONENTIAL || mode == DIVISION_INVERSE_EXPONENTIAL) {
        const std::vector<double> t = Exponential_Steps(n);
        for (int i = 1; i <= n; ++i)
            values[i - 1] = mode == DIVISION_EXPONENTIAL ? a + d * (1.0 - t[static_cast<size_t>(n - i)])
                                                         : a + d * t[static_cast<size_t>(i - 1)];
    } else {
        for (int i = 1; i <= n; ++i) values[i - 1] = a + (i - 1) * d / (n - 1);
    }
    count = n;
    return {};
}
