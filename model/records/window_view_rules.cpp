#include "model/records/window_view_rules.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"

namespace {

bool Window_Word_Is_2D(std::int32_t word) {
    const std::int16_t low = Model_Word_Low(word);
    return low == 2 || low == -2;
}

} // namespace

bool Window_View_Is_2D(const Window_View& view) {
    switch (view.Kind) {
    case MDI_KIND_PROJECT:
        return Window_Word_Is_2D(PRJ.Info.Type);
    case MDI_KIND_WORKSPACE:
        return Window_Word_Is_2D(WSP.Info.Type);
    case MDI_KIND_POSTPROCESSING:
        return Window_Word_Is_2D(PST.Kind) && Model_Word_Low(PST.Mirror.On) == 0;
    default:
        return false;
    }
}

bool Face_Mode_Is(std::string_view word, std::string_view mode) {
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    return word == mode;
}
