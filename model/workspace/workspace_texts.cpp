/*
 * Two lookups keyed by the English text: window captions go through the shared translation table,
 * and the texts stored in list rows go through a local table with one column per language. The
 * second returns null when there is nothing to replace, which leaves the stored text to the
 * caller.
 */
#include "model/workspace/workspace_texts.h"

#include "model/shell/program_texts.h"

namespace {

// These rows stop at Japanese, because Workspace_Text receives the Korean text as an argument.
const Text_Translation WORKSPACE_TEXT_ROWS[] = {
    // Caption of a workspace model's window, followed by the row's name.
    {"Workspace->Model: ", "作业->模型: ", "作業->模型: ", "作業->モデル: "},
};

// English (as stored), simplified Chinese, traditional Chinese, Japanese, Korean.
const char* const WORKSPACE_ROW_TEXTS[][5] = {
    // Types of the rows.
    {"Model", "模型", "模型", "モデル", "모델"},
    {"Heat", "热", "熱", "熱", "열"},
    {"HeatWPCS", "热(工件)", "熱(工件)", "熱(素材)", "열(소재)"},
    {"HeatDIES", "热(模具)", "熱(模具)", "熱(金型)", "열(금형)"},
    {"Material", "工件特性", "工件特性", "材料物性値", "재료물성치"},
    {"Press", "压力机", "壓力機", "プレス", "프레스"},
    {"Friction", "摩擦", "摩擦", "摩擦", "마찰"},
    {"Die", "模具", "模具", "金型", "금형"},
    // Notes the workspace writes.
    {"Workpiece", "工件", "工件", "素材", "소재"},
    {"Temperature", "温度", "溫度", "温度", "온도"},
    {"STL File", "STL 文件", "STL 檔案", "STL ファイル", "STL 파일"},
    {"SRF File", "SRF 文件", "SRF 檔案", "SRF ファイル", "SRF 파일"},
    {"DXF File", "DXF 文件", "DXF 檔案", "DXF ファイル", "DXF 파일"},
    {"BDF File", "BDF 文件", "BDF 檔案", "BDF ファイル", "BDF 파일"},
    {"from POST", "来自 POST", "來自 POST", "POST から", "POST에서"},
};

} // namespace

// The extern declaration in the header gives this constant external linkage; without it, a const
// object at namespace scope would be local to this file.
const Text_Translation_Table WORKSPACE_TEXTS = Translation_Table(WORKSPACE_TEXT_ROWS);

const char* Workspace_Text(const char* english, const char* korean, std::int32_t language) {
    return Translated_Text({WORKSPACE_TEXTS}, english, korean, language);
}

const char* Workspace_Row_Text(std::string_view stored, std::int32_t language) {
    const int column = Language_Column(language);
    // Column 0 is the English text, which is the stored form already.
    if (column == 0) return nullptr;
    // The whole text must match, case included: "Press" is found, "press" or "Press 1" is not.
    for (const auto& row : WORKSPACE_ROW_TEXTS)
        if (stored == row[0]) return row[column];
    return nullptr;
}
