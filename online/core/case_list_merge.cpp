#include "online/core/case_list_merge.h"

#include "online/core/case_list_contents.h"
#include "online/core/online_client.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

constexpr std::size_t TIME_TEXT_LENGTH = 19; // "YYYY-MM-DD hh:mm:ss"

// The decimal integer that begins at `at` (blanks, then an optional sign, then digits), as the
// service's time texts are read; nothing when no digit is there or the value is absurd.
std::optional<int> Leading_Int(std::string_view text, std::size_t at) {
    std::size_t k = at;
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    if (k >= text.size() || !std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    long long value = 0;
    for (; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); ++k) {
        value = value * 10 + (text[k] - '0');
        if (value > 1000000) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Days_In_Month(int year, int month) {
    constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && Leap(year) ? 29 : DAYS[month - 1];
}

std::int64_t Days_From_Civil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Seconds of a calendar time, for the range of dates the system's clock takes (1601 to 30827).
std::optional<std::int64_t> Seconds_Of(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1601 || year > 30827 || month < 1 || month > 12 || day < 1 ||
        day > Days_In_Month(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    return Days_From_Civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::optional<std::int64_t> Seconds_Of_Text(std::string_view text) {
    if (text.size() < TIME_TEXT_LENGTH) return std::nullopt;
    constexpr std::size_t AT[6] = {0, 5, 8, 11, 14, 17};
    int field[6];
    for (int k = 0; k < 6; ++k) {
        const std::optional<int> value = Leading_Int(text, AT[k]);
        if (!value) return std::nullopt;
        field[k] = *value;
    }
    return Seconds_Of(field[0], field[1], field[2], field[3], field[4], field[5]);
}

std::optional<std::int64_t> Seconds_Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return std::nullopt;
    return Seconds_Of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59));
}

template <std::size_t L> std::string_view Stored(const Fixed_Text<L>& text) { return VEQ_Shown_Text(text); }

// A text of client case `index` read into a cleared buffer of `L` bytes, leading blanks dropped.
template <std::size_t L> std::string Read_Text(int (*get)(int, char*, int), int index) {
    char buffer[L] = {};
    if (get(index, buffer, static_cast<int>(L)) == 0) buffer[0] = '\0';
    std::string_view text(buffer);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

void Set_All(VEQ_Case& c, std::uint8_t value) {
    std::fill(std::begin(c.Changed), std::end(c.Changed), value);
}

} // namespace

std::int8_t VEQ_Case_Kind(std::int32_t service_kind) {
    const int b = static_cast<std::int8_t>(service_kind & 0xFF);
    if (b < 101) return 0;
    switch (b % 100) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
        return static_cast<std::int8_t>(b % 100);
    default:
        return static_cast<std::int8_t>(b);
    }
}

std::int8_t VEQ_Case_State(std::int32_t service_state) {
    switch (static_cast<std::int8_t>(service_state & 0xFF)) {
    case 1:
        return VEQ_CASE_RUNNING;
    case 2:
    case 4:
        return VEQ_CASE_CANCELLED;
    case 3:
        return VEQ_CASE_SUCCESS;
    case 5:
        return VEQ_CASE_ERROR;
    default:
        return VEQ_CASE_READY;
    }
}

int VEQ_Run_Time_Text(std::string_view start, std::string_view end, Fixed_Text<VEQ_TIME_LENGTH>& output) {
    if (start.size() < TIME_TEXT_LENGTH) {
        output.Clear();
        return 0;
    }
    const std::optional<std::int64_t> from = Seconds_Of_Text(start);
    const std::optional<std::int64_t> to = end.empty() ? Seconds_Now() : Seconds_Of_Text(end);
    if (!from || !to || *to < *from) return 0;
    const std::int64_t elapsed = *to - *from;
    const std::int64_t days = elapsed / 86400;
    const int rest = static_cast<int>(elapsed % 86400);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", rest / 3600, rest / 60 % 60, rest % 60);
    std::string text = clock;
    if (days == 1)
        text = "1 day " + text;
    else if (days >= 2)
        text = std::to_string(days) + " days " + text;
    if (text.size() > TIME_TEXT_LENGTH) return 0;
    output.Set(text);
    return 1;
}

int VEQ_Case_Merge() {
    VEQ_Module_Record& m = VEQ_Module;
    std::int32_t selected_id = 0;
    if (m.iCase >= 1 && m.iCase <= m.nCase && m.iCase <= m.Case.Count()) {
        m.iCase_Prev = m.iCase;
        selected_id = m.Case(m.iCase).CaseID;
    } else {
        m.iCase_Prev = 0;
    }
    const int n = std::max(Online_Case_Count(), 0);
    const int old_count = m.nCase;
    VEQ_Resize_Cases(m, n);

    for (int i = 1; i <= m.nCase; ++i) {
        const int k = i - 1;
        VEQ_Case& c = m.Case(i);
        const std::int32_t id = Online_Case_ID(k);
        const std::int8_t kind = VEQ_Case_Kind(Online_Case_Kind(k));
        const auto option = static_cast<std::int8_t>(Online_Case_Option(k) & 0xFF);
        const auto percent = static_cast<std::int8_t>(Online_Case_Progress(k) & 0xFF);
        const auto service_state = static_cast<std::int8_t>(Online_Case_State(k) & 0xFF);
        const std::int32_t data_size = Online_Case_Data_Size(k);
        const std::int32_t server_value = Online_Case_Server_Value(k);

        const std::string name = Read_Text<VEQ_TEXT_LENGTH>(Online_Case_Name, k);
        std::string start = Read_Text<VEQ_TIME_LENGTH>(Online_Case_Start_Time, k);
        std::string end;
        std::string message;
        if (service_state != 1) {
            end = Read_Text<VEQ_TIME_LENGTH>(Online_Case_End_Time, k);
            message = Read_Text<VEQ_MESSAGE_LENGTH>(Online_Case_Message, k);
        }

        const std::int8_t state = VEQ_Case_State(service_state);
        switch (service_state) {
        case 1:
            message = VEQ_MESSAGE_RUNNING;
            break;
        case 2:
        case 4:
            message = VEQ_MESSAGE_CANCELLED;
            break;
        case 3:
            message = VEQ_MESSAGE_SUCCESS;
            break;
        case 5:
            if (message.empty()) message = VEQ_MESSAGE_ERROR;
            break;
        default:
            message = VEQ_MESSAGE_READY;
            break;
        }

        Set_All(c, i <= old_count ? 0 : 1);
        if (state == VEQ_CASE_READY) {
            start.clear();
            end.clear();
        } else if (state == VEQ_CASE_RUNNING) {
            end.clear(); // a running case's run time counts up to now at every listing
            c.Changed[VEQ_CHANGED_RUN_TIME] = 1;
            c.Changed[VEQ_CHANGED_SIZE] = 1;
        }
        if (state != c.CaseState || !VEQ_Same_Ignoring_Case(name, Stored(c.CaseName)) || id != c.CaseID)
            Set_All(c, 1);
        if (percent != c.Percent) {
            c.Changed[VEQ_CHANGED_PERCENT] = 1;
            c.Changed[VEQ_CHANGED_RUN_TIME] = 1;
        }
        if (data_size != c.DataSize) c.Changed[VEQ_CHANGED_SIZE] = 1;
        if (kind != c.CaseKind) c.Changed[VEQ_CHANGED_KIND] = 1;
        if (!VEQ_Same_Ignoring_Case(message, Stored(c.Message))) c.Changed[VEQ_CHANGED_MESSAGE] = 1;
        if (c.Size != std::int64_t{data_size} * 1000) c.Changed[VEQ_CHANGED_SIZE_DETAILS] = 1;
        if (!VEQ_Same_Ignoring_Case(start, Stored(c.StartTime)) ||
            !VEQ_Same_Ignoring_Case(end, Stored(c.EndTime))) {
            c.Changed[VEQ_CHANGED_RUN_TIME] = 1;
            c.Changed[VEQ_CHANGED_START_END] = 1;
        }

        c.CaseKind = kind;
        c.CaseOption = option;
        c.Percent = percent;
        c.CaseID = id;
        c.CaseState = state;
        c.DataSize = data_size;
        c.ServerValue = server_value;
        c.CaseName.Set(name);
        c.Message.Set(message);
        c.StartTime.Set(start);
        c.EndTime.Set(end);

        if (c.Changed[VEQ_CHANGED_RUN_TIME]) {
            Fixed_Text<VEQ_TIME_LENGTH> runtime;
            if (VEQ_Run_Time_Text(Stored(c.StartTime), Stored(c.EndTime), runtime) == 1) c.Runtime = runtime;
        }
        if (c.Changed[VEQ_CHANGED_SIZE]) c.Size = std::int64_t{c.DataSize} * 1000;
    }
    const int changed = m.nCase >= 1 ? 1 : 0;

    if (selected_id > 0) {
        for (int i = 1; i <= m.nCase; ++i) {
            if (m.Case(i).CaseID == selected_id) {
                m.iCase = i;
                break;
            }
        }
        const bool valid = m.iCase >= 1 && m.iCase <= m.nCase;
        if (m.iCase == m.iCase_Prev) {
            if (!valid) {
                // The selected case is gone and its row with it: no button may act on it any more.
                VEQ_Toolbar_States();
            } else {
                const VEQ_Case& c = m.Case(m.iCase);
                if (c.Changed[VEQ_CHANGED_IMAGE] || c.Changed[VEQ_CHANGED_NAME] ||
                    c.Changed[VEQ_CHANGED_ID] || c.Changed[VEQ_CHANGED_MESSAGE])
                    VEQ_Toolbar_States();
            }
        } else {
            for (const int row : {m.iCase_Prev, m.iCase})
                if (row >= 1 && row <= m.nCase) Set_All(m.Case(row), 1);
            VEQ_Details_Update();
            VEQ_Toolbar_States();
        }
    }
    return changed;
}
