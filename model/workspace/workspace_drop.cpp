/*
 * Turns dragged workspace rows into text and back, and carries out drops by running the project
 * tree's insert command or by making workspace models from the post step. The pane's rows travel
 * as encoded text, are checked against the list on decoding, and then go one by one to the tree.
 * Both post-step drops read PST.Extract first and free its lists last.
 */
#include "model/workspace/workspace_drop.h"

#include "model/records/post_record.h"
#include "model/records/workspace_module.h"
#include "model/tree/tree_commands.h"
#include "model/workspace/result_step_models.h"

#include <charconv>

std::string WSP_Rows_Encode(std::span<const std::int32_t> rows) {
    std::string data;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k > 0) data += ',';
        data += std::to_string(rows[k]);
    }
    return data;
}

std::vector<std::int32_t> WSP_Rows_Decode(std::string_view data) {
    std::vector<std::int32_t> rows;
    const std::int32_t n = WSP.WSP_List.nList;
    std::size_t p = 0;
    // The test is <= so that a trailing comma still yields a last, empty field, which is refused.
    // "3,12" gives 3 at p = 0 and 12 at p = 2, then p = 5 ends the loop; "3," reaches p = 2 = size
    // and gives an empty result.
    while (p <= data.size()) {
        std::size_t end = data.find(',', p);
        if (end == std::string_view::npos) end = data.size();
        const std::string_view field = data.substr(p, end - p);
        std::int32_t row = -1;
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), row);
        // Digits only: from_chars would take a leading minus sign.
        if (field.empty() || field.front() == '-' || ec != std::errc() ||
            ptr != field.data() + field.size() || row < 0 || row >= n)
            return {};
        rows.push_back(row);
        p = end + 1;
    }
    return rows;
}

int PRJ_Drop_Workspace_Rows(const PRJ_Tree_Target& target, std::span<const std::int32_t> rows) {
    int handed = 0;
    for (const std::int32_t row : rows) {
        if (row < 0 || row >= WSP.WSP_List.nList) continue;
        // The command moves its target to the group; every row starts again from the item hit.
        PRJ_Tree_Target hit = target;
        std::int32_t source_row = row;
        PRJ_Insert_Menu_Command(hit, source_row, PRJ_CMD_INSERT_SOURCE, "WSP");
        // Counts rows passed to the command, whatever it made of them.
        ++handed;
    }
    return handed;
}

std::int32_t WSP_Drop_PST_Step() {
    const std::int32_t added = Model_From_PST_Step();
    PST_Free_Extract_Lists(PST.Extract);
    return added;
}

void PRJ_Drop_PST_Step(const PRJ_Tree_Target& target) {
    PRJ_Tree_Target hit = target;
    std::int32_t source_row = -1; // the chooser of the result bodies picks the entry
    PRJ_Insert_Menu_Command(hit, source_row, PRJ_CMD_INSERT_SOURCE, "PST");
    PST_Free_Extract_Lists(PST.Extract);
}
