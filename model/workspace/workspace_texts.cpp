#include "model/workspace/workspace_texts.h"

namespace {

const Text_Translation WORKSPACE_TEXT_ROWS[] = {
    // Caption of a workspace model's window, followed by the row's name.
    {"Workspace->Model: ", "作业->模型: ", "作業->模型: ", "作業->モデル: "},
};

} // namespace

const Text_Translation_Table WORKSPACE_TEXTS = Translation_Table(WORKSPACE_TEXT_ROWS);

const char* Workspace_Text(const char* english, const char* korean, std::int32_t language) {
    return Translated_Text({WORKSPACE_TEXTS}, english, korean, language);
}
