/*
 * Holds the monitor's wording and those of its rules that need no widget: which commands a job
 * allows, what a key does, and how wide the columns are. The functions work on the JOB_Module or
 * the values passed in and return plain results, which the pane then applies. Job_Current_Row_Set
 * and Job_List_Key also change the module's current row, and Job_Queue_Column_Widths may repair
 * the shares it is given. Rows count from 1, with 0 for no current row, and the enabling rules
 * rest on that.
 */
#include "ui/jobs/job_monitor_texts.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// The first index is the button's position on the toolbar, so the order here must match the icons
// and command numbers. The English entries double as the button labels.
const char* const TOOLBAR_TOOLTIPS[JOB_TOOLBAR_BUTTONS][5] = {
    {"Stop", "停止", "停止", "停止", "멈춤"},
    {"Pause", "一时停止", "一時停止", "一時停止", "잠시 멈춤"},
    {"Resume", "再开", "再開", "再開", "계속 실행"},
    {"Remove", "去除", "去除", "削除", "지우기"},
    {"Move Up", "向上移动", "向上移動", "上へ移動", "위로 이동"},
    {"Move Down", "向下移动", "向下移動", "下へ移動", "아래로 이동"},
    {"Setup", "设定", "設定", "環境設定", "환경설정"},
};

// "Job Monitor" in every language but Korean.
const char* const TAB_TITLE[5] = {"Job Monitor", nullptr, nullptr, nullptr, "작업 관리자"};

// Indexed by model column. Column 0 is the one the view hides, and column 1 holds the state icon.
const char* const QUEUE_TITLES[JOB_QUEUE_COLUMNS][5] = {
    {"", "", "", "", ""},
    {"...", "...", "...", "...", "..."},
    {"File", "文件", "文檔", "ファイル", "이름"},
    {"Overall", "整体进程", "整體進程", "すべて", "전체 진행률"},
    {"Current", "当前进程", "當前進程", "現在", "현재 진행률"},
    {"Runtime", "运行时间", "執行時間", "実行時", "경과시간"},
    {"Size", "文件大小", "文檔大小", "サイズ", "크기"},
    {"Analysis", "解析类型", "解析類型", "解析類型", "해석유형"},
};

const char* const DETAIL_TITLES[JOB_DETAIL_ROWS][5] = {
    {"Path", "路径", "路徑", "パス", "경로"},
    {"Message", "讯息", "訊息", "メッセージ", "메세지"},
    {"Size", "大小", "大小", "サイズ", "크기"},
    {"Start / End", "开始 / 结束", "開始 / 結束", "開始 / 終了", "시작 / 종료"},
};

// The status words the program writes into a job's message, each in the five languages.
const char* const STATUS_WORDS[][5] = {
    {"Running...", "运行中...", "執行中...", "実行中...", "실행 중..."},
    {"Paused...", "一时停止...", "一時停止...", "一時停止中...", "잠시 멈춤..."},
    {"Unknown...", "未知...", "未知...", "不明...", "알 수 없음..."},
    {"Success...", "成功...", "成功...", "成功...", "성공..."},
    {"Ready...", "就绪...", "就緒...", "準備完了...", "준비 완료..."},
};

// With nJob at 0 no row passes, so an empty list needs no test of its own.
bool Current_Row_Valid(const JOB_Module& module) {
    return module.List_State.Current_Row >= 1 && module.List_State.Current_Row <= module.nJob;
}

// Digits of a non-negative value grouped in threes from the right with ",".
std::string Grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t k = 0; k < n; ++k) {
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gets
        // one before the 2 (six left) and one before the 5 (three left). The test of k prevents a
        // leading comma in "123456".
        if (k > 0 && (n - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return out;
}

} // namespace

std::string_view Job_Toolbar_Label(int position, std::int32_t) {
    // Labels stay English whatever language is passed; the tooltips follow the language.
    return Job_Toolbar_Tooltip(position, LANGUAGE_ENGLISH);
}

std::string_view Job_Toolbar_Tooltip(int position, std::int32_t language) {
    if (position < 0 || position >= JOB_TOOLBAR_BUTTONS) return {};
    return Language_Text(TOOLBAR_TOOLTIPS[position], language);
}

Job_Toolbar_States Job_Toolbar_Enabled(const JOB_Module& module) {
    // The default result has Stop, Pause and Resume off. It is also returned for run states not
    // named below.
    if (!Current_Row_Valid(module)) return {};
    switch (module.Job.RunState) {
    // A run state that has not been read yet is treated as running, so the job can be stopped or
    // paused before the first reading.
    case JOB_RUN_NOT_READ:
    case JOB_RUN_RUNNING:
        return {true, true, false};
    case JOB_RUN_PAUSED:
        return {true, false, true};
    default:
        return {};
    }
}

std::string_view Job_Tab_Title(std::int32_t language) { return Language_Text(TAB_TITLE, language); }

std::string_view Job_Queue_Column_Title(int column, std::int32_t language) {
    if (column < 0 || column >= JOB_QUEUE_COLUMNS) return {};
    return Language_Text(QUEUE_TITLES[column], language);
}

std::string_view Job_Detail_Row_Title(int row, std::int32_t language) {
    if (row < 0 || row >= JOB_DETAIL_ROWS) return {};
    return Language_Text(DETAIL_TITLES[row], language);
}

std::string_view Job_Analysis_Text(std::int32_t analysis_type, std::int32_t pst_kind, std::int32_t language) {
    // Just the low 16 bits count, read as a signed number: 2 and 0x0002FFFE (low half -2) both
    // pass the test below.
    const auto kind = static_cast<std::int16_t>(pst_kind & 0xFFFF);
    return Analysis_Kind_Name(analysis_type, kind == 2 || kind == -2, language);
}

std::string JOB_Size_Text(std::int64_t size, bool long_form) {
    const bool negative = size < 0;
    // The magnitude's digits; the most negative value has one more digit than fits its negation.
    std::string digits = std::to_string(size);
    if (negative) digits.erase(0, 1);
    const std::size_t n = digits.size();
    // Up to three digits are written as bytes, without the long form: 999 gives "999 bytes".
    if (n < 4) return (negative ? "-" : "") + digits + " bytes";

    static const char* const UNITS[] = {" kB", " MB", " GB", " TB"};
    // The unit follows the number of decimal digits, though the division is by 1024. 1500 has four
    // digits, step 0, and gives "1.46 kB"; 1000000 has seven, step 1, and gives "0.95 MB". From 13
    // digits on the unit stays TB.
    const std::size_t step = std::min<std::size_t>((n - 4) / 3, 3);
    double quotient = static_cast<double>(size);
    for (std::size_t k = 0; k <= step; ++k) quotient /= 1024.0;
    char buffer[64];
    // std::to_chars does not depend on the locale, so the decimal sign is a point in every
    // language. It writes no terminating zero, hence the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    text += UNITS[step];
    if (long_form) text += " (" + std::string(negative ? "-" : "") + Grouped(digits) + " bytes)";
    return text;
}

std::string Job_Percent_Text(int percent) {
    char buffer[16];
    // Padded to three places, so 7 becomes "  7%" and lines up with "100%".
    std::snprintf(buffer, sizeof buffer, "%3d%%", percent);
    return buffer;
}

bool Job_Message_Is_Normal(const Fixed_Text<JOB_MESSAGE_LENGTH>& message) {
    // Compares with the English words, so it must be given the stored message and not its
    // translation. "Paused..." and "Unknown..." do not count as normal.
    const std::string_view text = message.View();
    return text == "Running..." || text == "Ready..." || text == "Success...";
}

std::string_view Job_Message_Text(std::string_view message, std::int32_t language) {
    return Language_Text_Of(STATUS_WORDS, message, language);
}

void Job_Current_Row_Set(JOB_Module& module, std::int32_t row) {
    // The old row is saved before it is overwritten, since the pane redraws both. The row is not
    // checked here: 0 is a proper value and means no current row.
    module.List_State.Previous_Row = module.List_State.Current_Row;
    module.List_State.Current_Row = row;
    for (std::uint8_t& flag : module.Job.Changed) flag = 1;
}

Job_Key_Action Job_List_Key(JOB_Module& module, int key) {
    Job_Key_Action action;
    const std::int32_t row = module.List_State.Current_Row;
    // Without a current row no key is used, not even Home or End, so the keyboard cannot choose a
    // first row.
    if (row < 1) return action;
    std::int32_t target = row;
    switch (key) {
    case JOB_KEY_RETURN:
        action.Handled = true;
        action.Open_Folder = true;
        return action;
    case JOB_KEY_ESCAPE:
    case JOB_KEY_DELETE:
        // Refreshes what the list shows; the key goes on to the list.
        action.Tail = true;
        break;
    case JOB_KEY_HOME:
        target = 1;
        break;
    case JOB_KEY_END:
        target = module.nJob;
        break;
    case JOB_KEY_LEFT:
    case JOB_KEY_UP:
        target = row - 1;
        break;
    case JOB_KEY_RIGHT:
    case JOB_KEY_DOWN:
        target = row + 1;
        break;
    default:
        return action;
    }
    if (!action.Tail) {
        // A move that leads nowhere leaves the key unhandled and the module unchanged. With one
        // job, Up aims at 0 and Down at 2, and both end here.
        if (target == row || target < 1 || target > module.nJob) return action;
        module.List_State.Previous_Row = row;
        module.List_State.Current_Row = target;
        action.Handled = true;
        action.Tail = true;
    }
    // Reached after a real move and also for Escape and Delete, which mark everything as changed
    // without moving the row.
    for (std::uint8_t& flag : module.Job.Changed) flag = 1;
    return action;
}

const std::array<Job_Popup_Entry, 5>& Job_Popup_Entries() {
    // The first number is the position used to index the result of Job_Popup_Enabled, the second
    // the command sent. They differ: the update entry has position 2. Position 1 has no entry.
    static const std::array<Job_Popup_Entry, 5> entries = {{
        {0,
         JOB_POPUP_EXPLORER,
         {"&Explorer", "资源管理器(&E)", "檔案總管(&E)", "エクスプローラー(&E)", "탐색기(&E)"}},
        {2,
         JOB_POPUP_UPDATE,
         {"&Update Process", "更新进程(&U)", "更新進程(&U)", "プロセスの更新(&U)", "프로세스 업데이트(&U)"}},
        {3,
         JOB_POPUP_STOP,
         {"&Stop Process", "停止进程(&S)", "停止進程(&S)", "プロセスの停止(&S)", "프로세스 멈춤(&S)"}},
        {4,
         JOB_POPUP_PAUSE,
         {"&Pause Process", "一时停止进程(&P)", "一時停止進程(&P)", "プロセスの一時停止(&P)",
          "프로세스 잠시 멈춤(&P)"}},
        {5,
         JOB_POPUP_RESUME,
         {"&Resume Process", "再开进程(&R)", "再開進程(&R)", "プロセスの再開(&R)", "프로세스 계속 실행(&R)"}},
    }};
    return entries;
}

std::string_view Job_Popup_Text(const Job_Popup_Entry& entry, std::int32_t language) {
    return Language_Text(entry.Text, language);
}

std::array<bool, JOB_POPUP_POSITIONS> Job_Popup_Enabled(const JOB_Module& module) {
    std::array<bool, JOB_POPUP_POSITIONS> enabled;
    // Starts with everything allowed and then greys by position. Position 2, update, is in none of
    // the lists below, so it can be chosen in every state.
    enabled.fill(true);
    auto grey = [&enabled](std::initializer_list<int> positions) {
        for (int p : positions) enabled[static_cast<std::size_t>(p)] = false;
    };
    // A folder text under five characters counts as no folder, which greys opening it as well as
    // stop, pause and resume. In the later cases the folder can still be opened.
    if (module.nJob == 0 || module.Job.Folder.View().size() < 5)
        grey({0, 1, 3, 4, 5});
    else if (!Current_Row_Valid(module))
        grey({3, 4, 5});
    else if (module.Job.RunState == JOB_RUN_NOT_READ || module.Job.RunState == JOB_RUN_RUNNING)
        grey({5});
    else if (module.Job.RunState == JOB_RUN_PAUSED)
        grey({4});
    else
        grey({3, 4, 5});
    return enabled;
}

// Moves width from columns that have more than they need to those that have less, and keeps the
// sum. Widths {50, 50, 10} with needs {45, 40, 20} lack 10 and can spare 15; the result is {47,
// 43, 20}, again 110 in all.
void Column_Widths_Give_Way(std::span<int> widths, std::span<const int> needed) {
    const std::size_t n = std::min(widths.size(), needed.size());
    std::int64_t short_by = 0, spare = 0;
    for (std::size_t c = 0; c < n; ++c) {
        short_by += std::max(needed[c] - widths[c], 0);
        spare += std::max(widths[c] - needed[c], 0);
    }
    // If nothing is lacking or nothing can be spared, this is 0 and the function returns, so
    // neither division below meets a zero divisor. Since it is at most the spare total, no giving
    // column falls below its need.
    const std::int64_t moved = std::min(short_by, spare);
    if (moved <= 0) return;
    // Running totals, so that what is given and what is taken both come to `moved` exactly.
    std::int64_t given = 0, taken = 0, spare_seen = 0, short_seen = 0;
    for (std::size_t c = 0; c < n; ++c) {
        if (widths[c] > needed[c]) {
            spare_seen += widths[c] - needed[c];
            // In the example above the first column gives 10 * 5 / 15 = 3 and the running total
            // after the second is 10, so the second gives 7. Rounding each part on its own would
            // give 3 and 6 and lose a pixel.
            const std::int64_t until = moved * spare_seen / spare;
            widths[c] -= static_cast<int>(until - taken);
            taken = until;
        } else if (widths[c] < needed[c]) {
            short_seen += needed[c] - widths[c];
            const std::int64_t until = moved * short_seen / short_by;
            widths[c] += static_cast<int>(until - given);
            given = until;
        }
    }
}

std::array<int, JOB_QUEUE_COLUMNS> Job_Queue_Column_Widths(std::int32_t (&column_widths)[JOB_COLUMN_COUNT],
                                                           int width, int room,
                                                           const std::array<int, JOB_QUEUE_COLUMNS>& needed) {
    static constexpr std::int32_t DEFAULTS[JOB_COLUMN_COUNT] = {20, 8, 8, 8, 4, 4, 4};
    // One share below 1 makes the whole set be replaced, in the caller's array too. After that the
    // total is positive and can be divided by. Slot 0 is left out of the test because it is set to
    // 20 in any case.
    const bool damaged = std::any_of(column_widths + 1, column_widths + JOB_COLUMN_COUNT,
                                     [](std::int32_t w) { return w < 1; });
    if (damaged) std::copy(DEFAULTS, DEFAULTS + JOB_COLUMN_COUNT, column_widths);
    column_widths[0] = 20;
    std::int64_t total = 0;
    for (int k = 1; k < JOB_COLUMN_COUNT; ++k) total += column_widths[k];

    std::array<int, JOB_QUEUE_COLUMNS> out{};
    out[1] = 20;
    // What is left beside the fixed icon column; a pane narrower than 20 gives 0 and not a
    // negative width.
    const std::int64_t a = std::max(width - 20, 0);
    std::int64_t used = 0;
    for (int c = 2; c <= 6; ++c) {
        const std::int64_t w = a * column_widths[c - 1] / total;
        out[static_cast<std::size_t>(c)] = static_cast<int>(w);
        used += w;
    }
    // The last column takes the rounding remainder. For a = 100 and shares 8, 8, 8, 4, 4, 4 the
    // others get 22, 22, 22, 11 and 11, which leaves 12 for it and not 11.
    out[7] = static_cast<int>(a - used);
    // Divides the reserved room among six columns, rounded up so that enough is freed: a room of
    // 17 takes 3 from each, 18 together. A column too narrow for that stops at 0.
    const int d = (std::max(room, 0) + 5) / 6;
    for (int c = 2; c <= 7; ++c)
        out[static_cast<std::size_t>(c)] = std::max(out[static_cast<std::size_t>(c)] - d, 0);

    // The hidden column and the icon column take no part. As the sum does not change, the room
    // freed above stays free.
    Column_Widths_Give_Way(std::span<int>(out).subspan(2), std::span<const int>(needed).subspan(2));
    return out;
}
