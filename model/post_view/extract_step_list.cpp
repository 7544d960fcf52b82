#include "model/post_view/extract_step_list.h"

#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"

#include <algorithm>

std::vector<Extract_Step_Row> Extract_Step_Rows(const PST_Step_Directory& step) {
    std::vector<Extract_Step_Row> rows;
    const Array_I4& number = step.Step_Number;
    const Array_I4& stage = step.Stage_Word;
    if (number.Lower() != 1 || stage.Lower() != 1) return rows;
    const std::int32_t n = std::max(0, std::min({step.nStep, number.Upper(), stage.Upper()}));
    rows.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i)
        rows.push_back({std::to_string(i), std::to_string(number(i)),
                        std::to_string(static_cast<std::int16_t>(stage(i) & 0xFFFF))});
    return rows;
}

Extract_Step_File Extract_Step_Current_File() {
    const std::int32_t k = File_Names.File_Kind;
    if (k < 0 || k >= FILE_NAME_ENTRIES) return {};
    const File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_MODEL_IN][k];
    return {std::string(e.Name.View()), std::string(e.Folder.View())};
}

std::int32_t Extract_Step_Choice(int first_selected, int rows) {
    return first_selected >= 0 && first_selected < rows ? first_selected + 1 : 0;
}
