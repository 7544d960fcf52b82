#include "model/stages/model_dimension.h"

#include "base/message_box.h"
#include "mesh/model_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

std::int32_t Dimension_Of_Kind(std::int32_t type) {
    if (Model_Word_Low(type) == 0) return 0;
    return PRJ_Type_Is_2D(type) ? 2 : 3;
}

// Per language (English, simplified Chinese, traditional Chinese, Japanese, Korean); %1 the models.
const char* const THREE_IN_TWO[2][5] = {
    {"3-D models cannot join a 2-D workspace (of 2-D models or of a 2-D project); not added: %1",
     "三维模型不能加入二维工作区（含二维模型或属于二维项目）；未添加：%1",
     "三維模型不能加入二維工作區（含二維模型或屬於二維專案）；未加入：%1",
     "3次元モデルは2次元の作業領域（2次元モデルまたは2次元プロジェクト）に追加できません。追加しなかったモデ"
     "ル：%1",
     "3차원 모델은 2차원 작업 영역(2차원 모델 또는 2차원 프로젝트)에 추가할 수 없습니다. 추가하지 않은 모델: "
     "%1"},
    {"3-D models cannot join a stage of a 2-D project; not added: %1",
     "三维模型不能加入二维项目的工步；未添加：%1", "三維模型不能加入二維專案的工步；未加入：%1",
     "3次元モデルは2次元プロジェクトの工程に追加できません。追加しなかったモデル：%1",
     "3차원 모델은 2차원 프로젝트의 공정에 추가할 수 없습니다. 추가하지 않은 모델: %1"},
};
const char* const TWO_IN_THREE[2][5] = {
    {"2-D models cannot join a 3-D workspace (of 3-D models or of a 3-D project); not added: %1",
     "二维模型不能加入三维工作区（含三维模型或属于三维项目）；未添加：%1",
     "二維模型不能加入三維工作區（含三維模型或屬於三維專案）；未加入：%1",
     "2次元モデルは3次元の作業領域（3次元モデルまたは3次元プロジェクト）に追加できません。追加しなかったモデ"
     "ル：%1",
     "2차원 모델은 3차원 작업 영역(3차원 모델 또는 3차원 프로젝트)에 추가할 수 없습니다. 추가하지 않은 모델: "
     "%1"},
    {"2-D models cannot join a stage of a 3-D project; not added: %1",
     "二维模型不能加入三维项目的工步；未添加：%1", "二維模型不能加入三維專案的工步；未加入：%1",
     "2次元モデルは3次元プロジェクトの工程に追加できません。追加しなかったモデル：%1",
     "2차원 모델은 3차원 프로젝트의 공정에 추가할 수 없습니다. 추가하지 않은 모델: %1"},
};

} // namespace

std::int32_t WSP_Model_Dimension() {
    for (std::int32_t i = 1; i <= std::min(WSP.nModel, WSP_Model.Count()); ++i) {
        const std::int32_t d = WSP_Model(i).Dim;
        if (d == 2 || d == 3) return d;
    }
    return Dimension_Of_Kind(WSP.Info.Type);
}

bool WSP_Holds_Dimension(std::int32_t dimension) {
    for (std::int32_t i = 1; i <= std::min(WSP.nModel, WSP_Model.Count()); ++i)
        if (WSP_Model(i).Dim == dimension) return true;
    return false;
}

std::int32_t PRJ_Stage_Dimension() { return Dimension_Of_Kind(PRJ.Info.Type); }

bool Model_Dimension_Fits(std::int32_t model, std::int32_t place) {
    if ((model != 2 && model != 3) || (place != 2 && place != 3)) return true;
    return model == place;
}

std::string Dimension_Refused_Text(std::int32_t place, const std::vector<std::string>& names, bool stage,
                                   std::int32_t language) {
    constexpr std::size_t NAMED = 10;
    std::string list;
    for (std::size_t i = 0; i < std::min(names.size(), NAMED); ++i)
        list += (i > 0 ? ", \"" : "\"") + names[i] + "\"";
    if (names.size() > NAMED) list += ", ... (" + std::to_string(names.size()) + ")";
    const char* const(&table)[2][5] = place == 2 ? THREE_IN_TWO : TWO_IN_THREE;
    return Text_Fill(table[stage ? 1 : 0][Language_Column(language)], {list});
}

void Tell_Dimension_Refused(std::int32_t place, const std::vector<std::string>& names, bool stage) {
    if (names.empty()) return;
    Hook_Message_Box(Dimension_Refused_Text(place, names, stage, Language_Index),
                     MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}
