/*
 * Gives the check dialog's texts and stage lines in the language asked for, looking each up by its
 * English wording. CHK_Translated handles whole sentences, with the Korean text handed in by the
 * caller. CHK_Stage_Line_Text first builds a sentence form with %d for the stage number, then
 * finds its translation and puts the number in. Korean stage lines have a table of their own,
 * since CHK_TEXT_ROWS holds only Chinese and Japanese beside the English. Both tables have to
 * cover the same stage sentences, which CHK_Stage_Line_Faults tests.
 */
#include "model/shell/run_check_texts.h"

#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

// Each row is the English key, then simplified Chinese, traditional Chinese and Japanese. Keys are
// compared byte for byte, so even the double space in "not entered  in stage" has to match the
// text passed in; a key changed on one side only makes the line fall back to English. In a stage
// sentence each translation needs its own %d, because the number goes where that mark is found.
const Text_Translation CHK_TEXT_ROWS[] = {
    // the lines of the checks
    {"The workpiece of 1st stage does not have geometry data.", "第1工步的工件没有几何数据。",
     "第1工步的工件沒有幾何數據。", "ステージ1の素材に形状データがありません。"},
    {"The first step is smaller than 1.", "开始步小于1。", "開始步小於1。",
     "開始ステップが1より小さいです。"},
    {"The last step is smaller than 1.", "结束步小于1。", "結束步小於1。", "終了ステップが1より小さいです。"},
    {"The first step is larger than the last step.", "开始步大于结束步。", "開始步大於結束步。",
     "開始ステップが終了ステップより大きいです。"},
    {"The existence of (first step-1) can not be checked in the simulation result file.",
     "无法在模拟结果文件中确认(开始步-1)步是否存在。", "無法在模擬結果檔案中確認(開始步-1)步是否存在。",
     "解析結果ファイルで(開始ステップ-1)の有無を確認できません。"},
    {"The first step-1th step can not be found in the simulation result file.",
     "在模拟结果文件中找不到开始步-1步。", "在模擬結果檔案中找不到開始步-1步。",
     "解析結果ファイルに開始ステップ-1のステップが見つかりません。"},
    {"There is an upper die in stage %d that does not have geometry data.", "第%d工步中有上模没有几何数据。",
     "第%d工步中有上模沒有幾何數據。", "ステージ%dに形状データのない上型があります。"},
    {"There is a lower die in stage %d that does not have geometry data.", "第%d工步中有下模没有几何数据。",
     "第%d工步中有下模沒有幾何數據。", "ステージ%dに形状データのない下型があります。"},
    {"There is an upper die in stage %d that does not have friction data.", "第%d工步中有上模没有摩擦数据。",
     "第%d工步中有上模沒有摩擦數據。", "ステージ%dに摩擦データのない上型があります。"},
    {"There is a lower die in stage %d that does not have friction data.", "第%d工步中有下模没有摩擦数据。",
     "第%d工步中有下模沒有摩擦數據。", "ステージ%dに摩擦データのない下型があります。"},
    {"There is an upper die in stage %d that does not have press data.", "第%d工步中有上模没有压力机数据。",
     "第%d工步中有上模沒有壓力機數據。", "ステージ%dにプレスデータのない上型があります。"},
    {"There is a lower die in stage %d that does not have press data.", "第%d工步中有下模没有压力机数据。",
     "第%d工步中有下模沒有壓力機數據。", "ステージ%dにプレスデータのない下型があります。"},
    {"There is an upper die in stage %d that does not have material data.", "第%d工步中有上模没有材料数据。",
     "第%d工步中有上模沒有材料數據。", "ステージ%dに材料データのない上型があります。"},
    {"There is a lower die in stage %d that does not have material data.", "第%d工步中有下模没有材料数据。",
     "第%d工步中有下模沒有材料數據。", "ステージ%dに材料データのない下型があります。"},
    {"There is an upper die in stage %d that does not have heat transfer data.",
     "第%d工步中有上模没有传热数据。", "第%d工步中有上模沒有傳熱數據。",
     "ステージ%dに伝熱データのない上型があります。"},
    {"There is a lower die in stage %d that does not have heat transfer data.",
     "第%d工步中有下模没有传热数据。", "第%d工步中有下模沒有傳熱數據。",
     "ステージ%dに伝熱データのない下型があります。"},
    {"There is a workpiece in stage %d that does not have material data.", "第%d工步中有工件没有材料数据。",
     "第%d工步中有工件沒有材料數據。", "ステージ%dに材料データのない素材があります。"},
    {"There is a workpiece in stage %d that does not have heat transfer data.",
     "第%d工步中有工件没有传热数据。", "第%d工步中有工件沒有傳熱數據。",
     "ステージ%dに伝熱データのない素材があります。"},
    {"The total number of dies is zero in stage %d.", "第%d工步的模具总数为零。", "第%d工步的模具總數為零。",
     "ステージ%dの金型の総数がゼロです。"},
    {"The friction is zero for all upper/lower dies in stage %d.", "第%d工步所有上模/下模的摩擦为零。",
     "第%d工步所有上模/下模的摩擦為零。", "ステージ%dのすべての上型/下型の摩擦がゼロです。"},
    {"The translation/rotational velocity has not been entered in stage %d.", "第%d工步未输入平移/旋转速度。",
     "第%d工步未輸入平移/旋轉速度。", "ステージ%dの並進/回転速度が入力されていません。"},
    {"The point for stroke control is not entered  in stage %d.", "第%d工步未输入行程控制点。",
     "第%d工步未輸入行程控制點。", "ステージ%dのストローク制御点が入力されていません。"},
    {"The point for stroke control is invalid in stage %d.", "第%d工步的行程控制点无效。",
     "第%d工步的行程控制點無效。", "ステージ%dのストローク制御点が無効です。"},
    {"The time for stroke control is too small in stage %d.", "第%d工步的行程控制时间太小。",
     "第%d工步的行程控制時間太小。", "ステージ%dのストローク制御の時間が小さすぎます。"},
    {"Negative time was entered stroke control in stage %d.", "第%d工步的行程控制输入了负的时间。",
     "第%d工步的行程控制輸入了負的時間。", "ステージ%dのストローク制御に負の時間が入力されました。"},
    {"The distance for stroke control is too small in stage %d.", "第%d工步的行程控制距离太小。",
     "第%d工步的行程控制距離太小。", "ステージ%dのストローク制御の距離が小さすぎます。"},
    {"Negative distance was entered stroke control in stage %d.", "第%d工步的行程控制输入了负的距离。",
     "第%d工步的行程控制輸入了負的距離。", "ステージ%dのストローク制御に負の距離が入力されました。"},
    {"The ratio for stroke control is too small in stage %d.", "第%d工步的行程控制比率太小。",
     "第%d工步的行程控制比率太小。", "ステージ%dのストローク制御の比率が小さすぎます。"},
    {"Negative ratio is entered for stroke control in stage %d.", "第%d工步的行程控制输入了负的比率。",
     "第%d工步的行程控制輸入了負的比率。", "ステージ%dのストローク制御に負の比率が入力されました。"},
    {"The radius for stroke control is too small in stage %d.", "第%d工步的行程控制半径太小。",
     "第%d工步的行程控制半徑太小。", "ステージ%dのストローク制御の半径が小さすぎます。"},
    {"Negative radius is entered for stroke control in stage %d.", "第%d工步的行程控制输入了负的半径。",
     "第%d工步的行程控制輸入了負的半徑。", "ステージ%dのストローク制御に負の半径が入力されました。"},
    {"The length for stroke control is too small in stage %d.", "第%d工步的行程控制长度太小。",
     "第%d工步的行程控制長度太小。", "ステージ%dのストローク制御の長さが小さすぎます。"},
    {"Negative length is entered for stroke control in stage %d.", "第%d工步的行程控制输入了负的长度。",
     "第%d工步的行程控制輸入了負的長度。", "ステージ%dのストローク制御に負の長さが入力されました。"},
    {"The force limit for stroke control is too small in stage %d.", "第%d工步的行程控制力限值太小。",
     "第%d工步的行程控制力限值太小。", "ステージ%dのストローク制御の荷重制限が小さすぎます。"},
    {"Negative force limit is entered for stroke control in stage %d.",
     "第%d工步的行程控制输入了负的力限值。", "第%d工步的行程控制輸入了負的力限值。",
     "ステージ%dのストローク制御に負の荷重制限が入力されました。"},
};

// The Korean forms of the stage lines, which were English in Korean too.
struct Stage_Line_Korean {
    // The lookup key, spelled exactly as in CHK_TEXT_ROWS, %d included.
    const char* English;
    // Has a %d of its own, at the start of the sentence as Korean word order wants it: stage 3
    // gives "3단에 ..." or "3단의 ...".
    const char* Korean;
};
// A stage sentence added to CHK_TEXT_ROWS needs a row here too, or its Korean line comes out in
// English. The order of the rows has no effect while each key stands once.
constexpr Stage_Line_Korean STAGE_LINES_KOREAN[] = {
    {"There is an upper die in stage %d that does not have geometry data.",
     "%d단에 형상 데이터가 없는 상금형이 있습니다."},
    {"There is a lower die in stage %d that does not have geometry data.",
     "%d단에 형상 데이터가 없는 하금형이 있습니다."},
    {"There is an upper die in stage %d that does not have friction data.",
     "%d단에 마찰 데이터가 없는 상금형이 있습니다."},
    {"There is a lower die in stage %d that does not have friction data.",
     "%d단에 마찰 데이터가 없는 하금형이 있습니다."},
    {"There is an upper die in stage %d that does not have press data.",
     "%d단에 프레스 데이터가 없는 상금형이 있습니다."},
    {"There is a lower die in stage %d that does not have press data.",
     "%d단에 프레스 데이터가 없는 하금형이 있습니다."},
    {"There is an upper die in stage %d that does not have material data.",
     "%d단에 재료 데이터가 없는 상금형이 있습니다."},
    {"There is a lower die in stage %d that does not have material data.",
     "%d단에 재료 데이터가 없는 하금형이 있습니다."},
    {"There is an upper die in stage %d that does not have heat transfer data.",
     "%d단에 열전달 데이터가 없는 상금형이 있습니다."},
    {"There is a lower die in stage %d that does not have heat transfer data.",
     "%d단에 열전달 데이터가 없는 하금형이 있습니다."},
    {"There is a workpiece in stage %d that does not have material data.",
     "%d단에 재료 데이터가 없는 소재가 있습니다."},
    {"There is a workpiece in stage %d that does not have heat transfer data.",
     "%d단에 열전달 데이터가 없는 소재가 있습니다."},
    {"The total number of dies is zero in stage %d.", "%d단의 금형 수가 0입니다."},
    {"The friction is zero for all upper/lower dies in stage %d.",
     "%d단의 모든 상/하 금형의 마찰이 0입니다."},
    {"The translation/rotational velocity has not been entered in stage %d.",
     "%d단의 병진/회전 속도가 입력되지 않았습니다."},
    {"The point for stroke control is not entered  in stage %d.",
     "%d단의 스트로크 제어 점이 입력되지 않았습니다."},
    {"The point for stroke control is invalid in stage %d.", "%d단의 스트로크 제어 점이 올바르지 않습니다."},
    {"The time for stroke control is too small in stage %d.", "%d단의 스트로크 제어 시간이 너무 작습니다."},
    {"Negative time was entered stroke control in stage %d.",
     "%d단의 스트로크 제어에 음의 시간이 입력되었습니다."},
    {"The distance for stroke control is too small in stage %d.",
     "%d단의 스트로크 제어 거리가 너무 작습니다."},
    {"Negative distance was entered stroke control in stage %d.",
     "%d단의 스트로크 제어에 음의 거리가 입력되었습니다."},
    {"The ratio for stroke control is too small in stage %d.", "%d단의 스트로크 제어 비율이 너무 작습니다."},
    {"Negative ratio is entered for stroke control in stage %d.",
     "%d단의 스트로크 제어에 음의 비율이 입력되었습니다."},
    {"The radius for stroke control is too small in stage %d.", "%d단의 스트로크 제어 반경이 너무 작습니다."},
    {"Negative radius is entered for stroke control in stage %d.",
     "%d단의 스트로크 제어에 음의 반경이 입력되었습니다."},
    {"The length for stroke control is too small in stage %d.", "%d단의 스트로크 제어 길이가 너무 작습니다."},
    {"Negative length is entered for stroke control in stage %d.",
     "%d단의 스트로크 제어에 음의 길이가 입력되었습니다."},
    {"The force limit for stroke control is too small in stage %d.",
     "%d단의 스트로크 제어 하중 한계가 너무 작습니다."},
    {"Negative force limit is entered for stroke control in stage %d.",
     "%d단의 스트로크 제어에 음의 하중 한계가 입력되었습니다."},
};

// A plain marker that is searched for and replaced; the sentences are not used as printf formats
// here.
constexpr std::string_view STAGE_MARK = "%d";

// Joins the parts the way the tables spell them, adding the space before the mark that head does
// not bring: "... in stage" and "." give "... in stage %d.". A head that already ended with a
// space would give two and match no row.
std::string Stage_Form(std::string_view head, std::string_view tail) {
    std::string form(head);
    form += ' ';
    form += STAGE_MARK;
    form += tail;
    return form;
}

// Returns a literal from the table, which outlives english. On nullptr CHK_Stage_Line_Text keeps
// the English line and CHK_Stage_Line_Faults reports the sentence.
const char* Korean_Stage_Form(const std::string& english) {
    for (const Stage_Line_Korean& row : STAGE_LINES_KOREAN)
        if (english == row.English) return row.Korean;
    return nullptr;
}

} // namespace

const Text_Translation_Table CHK_TEXTS = Translation_Table(CHK_TEXT_ROWS);

std::string_view CHK_Translated(std::string_view english, std::string_view korean, std::int32_t language) {
    // Korean is settled before the lookup because the table has no column for it.
    if (language == LANGUAGE_KOREAN) return korean.empty() ? english : korean;
    // The lookup needs a text ended by a NUL, which a view does not promise, hence the copy.
    const std::string key(english);
    const char* text = Translated_Text({CHK_TEXTS}, key.c_str(), nullptr, language);
    // Translated_Text hands back its own argument when it finds no translation. That pointer
    // belongs to key, which ends with this function, so the caller's english is returned instead;
    // a translation found is a table literal and stays valid.
    return text == key.c_str() ? english : std::string_view(text);
}

// For stage 12 in Japanese, "There is a workpiece in stage" and " that does not have material
// data." become the key with " %d" between them, and its row gives "ステージ12に材料データのない素材があります。".
std::string CHK_Stage_Line_Text(std::string_view head, std::int32_t stage, std::string_view tail,
                                std::int32_t language) {
    const std::string english = Stage_Form(head, tail);
    // form starts at the buffer of english, and the test further down compares addresses, not
    // letters: the same pointer still there means that no translation was found. english must stay
    // unchanged until then, or its buffer could move.
    const char* form = english.c_str();
    if (language == LANGUAGE_KOREAN) {
        if (const char* korean = Korean_Stage_Form(english)) form = korean;
    } else {
        // Gives back english.c_str() itself for English and for a sentence with no row or an empty
        // column, which is what the address test looks for.
        form = Translated_Text({CHK_TEXTS}, english.c_str(), nullptr, language);
    }
    // The English lines (and a sentence without a translation) carry the number right after "stage".
    if (form == english.c_str()) return std::string(head) + std::to_string(stage) + std::string(tail);
    std::string line(form);
    const std::size_t at = line.find(STAGE_MARK);
    // A form without the mark is returned with no number; calling replace at npos would throw
    // std::out_of_range.
    if (at != std::string::npos) line.replace(at, STAGE_MARK.size(), std::to_string(stage));
    return line;
}

// Compares the tables both ways: each Korean row must have its key in CHK_TEXT_ROWS, and each row
// there with a %d must have a Korean form. Rows without %d name no stage number and are passed
// over. Only the English keys are looked at, not the marks inside the translations.
std::string CHK_Stage_Line_Faults() {
    std::string faults;
    for (const Stage_Line_Korean& row : STAGE_LINES_KOREAN) {
        bool found = false;
        for (const Text_Translation& t : CHK_TEXT_ROWS)
            found = found || std::string_view(t.English) == row.English;
        if (!found) faults += std::string(row.English) + ": no row in the table\n";
    }
    for (const Text_Translation& t : CHK_TEXT_ROWS) {
        const std::string_view english(t.English);
        if (english.find(STAGE_MARK) != std::string_view::npos && !Korean_Stage_Form(std::string(english)))
            faults += std::string(english) + ": no Korean form\n";
    }
    return faults;
}
