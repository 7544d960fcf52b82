/*
 * Builds the text rows of the step selection list, finds the name and folder shown with it, and
 * turns the selected row into a 1-based entry number. Both row builders end in the pointer form,
 * so a step directory and a file's own lists are formatted alike.
 */
#include "model/post_view/extract_step_list.h"

#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"

#include <algorithm>

std::vector<Extract_Step_Row> Extract_Step_Rows(const PST_Step_Directory& step) {
    const Array_I4& number = step.Step_Number;
    const Array_I4& stage = step.Stage_Word;
    if (number.Lower() != 1 || stage.Lower() != 1) return {};
    // The shortest of the three bounds the rows: nStep 12 with lists ending at 10 gives 10 rows,
    // and a negative count gives none.
    const std::int32_t n = std::max(0, std::min({step.nStep, number.Upper(), stage.Upper()}));
    if (n == 0) return {};
    return Extract_Step_Rows(number.At(1), stage.At(1), n);
}

std::vector<Extract_Step_Row> Extract_Step_Rows(const std::int32_t* step_numbers,
                                                const std::int32_t* stage_words, std::int32_t count) {
    std::vector<Extract_Step_Row> rows;
    if (count <= 0) return rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        rows.push_back({std::to_string(i + 1), std::to_string(step_numbers[i]),
                        std::to_string(static_cast<std::int16_t>(stage_words[i] & 0xFFFF))});
    return rows;
}

Extract_Step_File Extract_Step_Current_File() {
    const std::int32_t k = File_Names.File_Kind;
    if (k < 0 || k >= FILE_NAME_ENTRIES) return {};
    const File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_MODEL_IN][k];
    return {std::string(e.Name.View()), std::string(e.Folder.View())};
}

Extract_Step_File Extract_Step_File_Of(const std::string& path) {
    // "a/b/c" splits into the name "c" and the folder "a/b/".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {path, {}};
    return {path.substr(slash + 1), path.substr(0, slash + 1)};
}

std::int32_t Extract_Step_Choice(int first_selected, int rows) {
    return first_selected >= 0 && first_selected < rows ? first_selected + 1 : 0;
}
