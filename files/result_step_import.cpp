/*
 * Imports one step of a result file as workspace models: the installed reader fills the shared
 * buffer SRF, and WSP_Models_From_SRF then builds models from it. A reader must first be set
 * through WSP_Set_Result_Step_Reader; without one, Import_SRF_File logs, shows a notice and
 * answers false.
 */
#include "files/result_step_import.h"
#include "files/workspace_import.h"

#include "base/message_box.h"
#include "model/records/result_models.h"
#include "model/shell/program_texts.h"
#include "model/workspace/result_step_models.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <string>
#include <utility>

namespace {

// The holder is built on first use, so a reader can be set during another file's static
// initialization whatever the order.
Result_Step_Reader& Result_Step_Import_Reader() {
    static Result_Step_Reader reader;
    return reader;
}

const Hook_Registration WSP_Set_Result_Step_Reader_Registration(
    "WSP_Set_Result_Step_Reader", [] { return static_cast<bool>(Result_Step_Import_Reader()); },
    [] { Result_Step_Import_Reader() = {}; });
} // namespace

void WSP_Set_Result_Step_Reader(Result_Step_Reader reader) {
    Result_Step_Import_Reader() = std::move(reader);
}

void Result_Step_Not_Available(std::string_view path, std::int32_t dimension) {
    Log_Write(std::string(" Import_SRF_File: no ") + (dimension == 2 ? "2-D" : "3-D") +
              " result reader in this build " + std::string(path));
    Hook_Message_Box(Program_Text(TEXT_RESULT_NOT_AVAILABLE) + "\n" + std::string(path),
                     MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION);
}

bool Import_SRF_File(std::string_view path, std::int32_t dimension) {
    if (!Result_Step_Import_Reader()) {
        Result_Step_Not_Available(path, dimension);
        return false;
    }
    // The buffer holds only what this read leaves in it.
    SRF_Reset(SRF);
    if (!Result_Step_Import_Reader()(path, dimension)) {
        // A failed read may have filled the buffer in part, so it is emptied again.
        SRF_Reset(SRF);
        return false;
    }
    return WSP_Models_From_SRF(path) > 0;
}
