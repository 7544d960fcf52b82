#include "model/imported_models.h"

#include "base/typed_array.h"
#include "model/model_dimension.h"
#include "model/workspace_model_commands.h"
#include "model/workspace_module.h"
#include "model/workspace_rows.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

int Digits_Of(std::int32_t n) {
    int digits = 1;
    for (std::int64_t v = std::max<std::int64_t>(n, 0); v >= 10; v /= 10) ++digits;
    return digits;
}

} // namespace

std::string WSP_Imported_Model_Name(std::string_view prefix, std::int32_t number,
                                    std::string_view file_name) {
    return WSP_Imported_Model_Name(prefix, number, 0, file_name);
}

std::string WSP_Imported_Model_Name(std::string_view prefix, std::int32_t number, std::int32_t count,
                                    std::string_view file_name) {
    const std::size_t slash = file_name.find_last_of("/\\");
    if (slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
    const int width = std::max(2, Digits_Of(count));
    std::string digits = std::to_string(std::max(number, 0));
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    Fixed_Text<80> name;
    name.Set(std::string(prefix) + digits + "_" + std::string(file_name));
    return std::string(name.View());
}

std::int32_t WSP_Append_Imported_Models(std::vector<Model>& models, std::string_view note) {
    // Models of the other dimension than the workspace's stay out.
    const std::int32_t dimension = WSP_Model_Dimension();
    std::vector<std::string> refused;
    const auto misfit = [dimension](const Model& m) { return !Model_Dimension_Fits(m.Dim, dimension); };
    for (const Model& m : models)
        if (misfit(m)) refused.emplace_back(m.Name.View());
    models.erase(std::remove_if(models.begin(), models.end(), misfit), models.end());
    Tell_Dimension_Refused(dimension, refused, false);
    const auto n = static_cast<std::int32_t>(models.size());
    if (n == 0) return 0;
    const std::int32_t first = WSP.nModel + 1;
    WSP_Resize_Model(WSP_Model, WSP.nModel + n);
    for (std::int32_t i = 0; i < n; ++i)
        WSP_Model(first + i) = std::move(models[static_cast<std::size_t>(i)]);
    models.clear();

    // Each row names its body by the body's position, which is also the count of the body rows before
    // it plus one while every body has its one row.
    std::vector<WSP_New_Row> rows(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        WSP_New_Row& row = rows[static_cast<std::size_t>(i)];
        row.Name = std::string(WSP_Model(first + i).Name.View());
        row.Kind = 30;
        row.Ordinal = first + i;
        row.Note = std::string(note);
        row.Type = "Model";
    }
    const std::int32_t first_row = WSP_List_Append_Rows(rows);
    for (std::int32_t i = 0; i < std::min(n, WSP_IMPORT_WINDOWS); ++i)
        Open_Dialog_Model_WSP(first_row - 1 + i);
    WSP_List_Select_Rows(first_row, first_row + n - 1);
    Set_Status_Text(std::to_string(n) +
                    (n == 1 ? " model added to the workspace" : " models added to the workspace"));
    return n;
}
