/*
 * Builds and checks the names of analysis cases and reads from the shown result the steps and the
 * unit a case needs. A refusal is a plain text, empty when the name passes, so a caller only tests
 * for emptiness; the checks run in a fixed order and the first that fails picks the text. The
 * conversion dialog's two checks pass through the same general check, each first settling which
 * name and how many extra characters it has to measure. Apart from the step list, which the caller
 * supplies, nothing is stored.
 */
#include "model/tree/analysis_case_names.h"

#include "mesh/model_record.h"
#include "model/post_view/t3d_convert_names.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/tree_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t PATH_LIMIT = 260;

// A refusal in the user-interface language: the template with "%1" the field and "%2" the name.
std::string Case_Name_Text(const char* english, const char* korean, std::string_view what = {},
                           std::string_view name = {}) {
    std::string text = Tree_Text(english, korean, Language_Index);
    const std::string english_field(what);
    // A new field name needs its own entry in this chain; otherwise Tree_Text receives a null
    // pointer in place of the Korean wording.
    const char* korean_field = english_field == "The case name"      ? "케이스 이름"
                               : english_field == "The 2D file name" ? "2D 파일 이름"
                               : english_field == "The 3D file name" ? "3D 파일 이름"
                                                                     : nullptr;
    const std::string field = Tree_Text(english_field.c_str(), korean_field, Language_Index);
    // Each placeholder is replaced once, at its first occurrence. The typed name goes in last, so
    // a "%1" or "%2" inside it stays as typed.
    for (const auto& [place, value] :
         {std::pair<std::string_view, std::string_view>{"%1", field}, {"%2", name}}) {
        const std::size_t at = text.find(place);
        if (at != std::string::npos) text.replace(at, place.size(), value);
    }
    return text;
}

// Any character but a folder separator and a control character: blanks, quotes and letters of any
// language stand in a case name, as the scripts quote every word they hold.
bool Safe_Character(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the lower bound; the
    // cast keeps such letters allowed.
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7F && c != '/' && c != '\\';
}

std::size_t Analysis_Case_Names_Last_Separator(std::string_view path) { return path.find_last_of("/\\"); }

} // namespace

std::string Analysis_Case_Name(std::string_view stem, std::int32_t stage, std::string_view preset) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(stage));
    std::string suffix(preset);
    for (char& c : suffix) {
        if (c == ' ')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return std::string(stem) + "_stage" + digits + "_" + suffix;
}

// An empty name passes here. Single dots are fine: "a.b" passes, "a..b" does not.
bool Analysis_Case_Name_Safe(std::string_view name) {
    return std::all_of(name.begin(), name.end(), Safe_Character) && name.find("..") == std::string_view::npos;
}

std::string Analysis_Case_Name_Refusal(std::string_view name, std::string_view folder, std::size_t extension,
                                       std::string_view what, std::string_view empty_message) {
    // Must come first, since an empty name would pass the character check below.
    if (name.empty()) {
        const std::string empty(empty_message);
        const char* korean = empty == "Enter 2D File Name...!" ? "2D 파일 이름을 입력하십시오...!"
                             : empty == "Enter File Name...!"  ? "파일 이름을 입력하십시오...!"
                                                               : nullptr;
        return Case_Name_Text(empty.c_str(), korean);
    }
    if (!Analysis_Case_Name_Safe(name))
        return Case_Name_Text("%1 may not hold \"/\", \"\\\", \"..\" or a control character: \"%2\".",
                              "%1에는 \"/\", \"\\\", \"..\" 또는 제어 문자를 쓸 수 없습니다: \"%2\".", what,
                              name);
    // Without a folder the files would go wherever the program happens to run.
    if (folder.empty())
        return Case_Name_Text("The case has no folder for its files: save the project first.",
                              "케이스 파일을 둘 폴더가 없습니다. 먼저 프로젝트를 저장하십시오.");
    // Exactly 260 still passes: a folder of 200, a name of 50 and an extension of 10 are accepted,
    // one more is refused.
    if (folder.size() + name.size() + extension > PATH_LIMIT)
        return Case_Name_Text("%1 with its folder is longer than 260 characters.",
                              "%1이(가) 폴더와 함께 260자를 넘습니다.", what);
    return {};
}

// The result is a view into `path` and is valid only as long as that text lives.
std::string_view Path_Folder_Of(std::string_view path) {
    const std::size_t s = Analysis_Case_Names_Last_Separator(path);
    return s == std::string_view::npos ? std::string_view() : path.substr(0, s + 1);
}

std::string_view Path_Stem_Of(std::string_view path) {
    const std::size_t s = Analysis_Case_Names_Last_Separator(path);
    // The folder is cut off before the dot is sought, so "run.1/disk" gives an empty stem and not
    // "run".
    const std::string_view name = s == std::string_view::npos ? path : path.substr(s + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
}

void Analysis_Stage_Steps(std::int32_t stage, bool forming_only, Array_I4& list, std::int32_t& count) {
    const PST_Step_Directory& step = PST.Step;
    int last = step.nStep;
    // The step count is cut to what both arrays hold. An array that is empty or does not start at
    // 1 makes it 0, so no entry outside them is read.
    for (const Array_I4* a : {&step.Step_Number, &step.Stage_Word})
        last = a->Count() > 0 && a->Lower() == 1 ? std::min(last, a->Upper()) : 0;
    auto taken = [&](int i) {
        const std::int32_t word = step.Stage_Word(i);
        return Model_Word_Low(word) == stage && !(forming_only && Model_Word_High(word) != 0);
    };
    count = 0;
    for (int i = 1; i <= last; ++i) count += taken(i) ? 1 : 0;
    // Freed before the test for 0, so a list from an earlier call never survives beside a count of
    // 0.
    list.Free();
    if (count == 0) return;
    list.Alloc(count, 1);
    int k = 0;
    for (int i = 1; i <= last; ++i) {
        if (!taken(i)) continue;
        const std::int32_t n = step.Step_Number(i);
        // The smallest 32-bit integer has no positive counterpart and std::abs would overflow on
        // it, so the largest one stands in.
        list(++k) = n == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                  : std::abs(n);
    }
}

std::int32_t Analysis_Result_Unit() { return PST.Unit == 1 ? 1 : 2; }

std::string T3D_Source_Refusal(std::string_view name, std::string_view folder) {
    const std::string_view stem = T3D_Source_Stem(name);
    // The longest derived name, stem + "_2d3d.q3dsrf", must fit with the folder.
    const std::size_t derived = std::string_view("_2d3d.q3dsrf").size() + stem.size();
    // The surplus of the derived name is passed as the extension. For "disk.q2dsrf" the derived
    // name has 4 + 12 = 16 characters and the typed one 11, so 5 are added. The test for a longer
    // typed name keeps the unsigned subtraction from wrapping.
    std::string refusal =
        Analysis_Case_Name_Refusal(name, folder, derived > name.size() ? derived - name.size() : 0,
                                   "The 2D file name", "Enter 2D File Name...!");
    if (refusal.empty() && stem.empty())
        refusal = Case_Name_Text("%1 needs a name before its extension, as in disk.q2dsrf: \"%2\".",
                                 "%1에는 확장자 앞에 이름이 있어야 합니다(예: disk.q2dsrf): \"%2\".",
                                 "The 2D file name", name);
    return refusal;
}

std::string T3D_Target_Refusal(std::string_view typed, std::string_view folder) {
    // Tested on the typed text, because T3D_Target_Name adds an extension and its result would no
    // longer be empty.
    if (typed.empty()) return Case_Name_Text("Enter 3D File Name...!", "3D 파일 이름을 입력하십시오...!");
    return Analysis_Case_Name_Refusal(T3D_Target_Name(typed), folder, 0, "The 3D file name");
}
