/*
 * Composes what the model panel shows as plain data, from the document table, the document's model
 * and the project settings. A refresh looks at the document's kind, goes through the function for
 * that kind, finds the model and overwrites the texts in place. Each of the two refresh paths has
 * its own process-wide text array, so one does not disturb the other's last contents. Labels and
 * visibility are worked out anew on each call and returned by value.
 */
#include "model/bodies/model_information.h"

#include "model/bodies/bodies_texts.h"

#include "base/text_helpers.h"
#include "model/dxf/autoedit.h"
#include "model/dxf/autoedit_state.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

Panel_Info_Texts Panel_Info_Fill;
Panel_Info_Texts Panel_Info_AutoEdit;

namespace {

// These strings are also the keys of the translation rows in bodies_texts.cpp and must match them
// letter for letter.
constexpr const char* TEXT_NONMANIFOLD = "NON-Manifold triangles";
constexpr const char* TEXT_NONORMAL = "Could not find normal vector";
constexpr const char* TEXT_OPEN = "Triangular surface is open";

// Document numbers start at 1 whatever the table's lower bound is. There is no range check here,
// so callers have to validate doc first.
const Window_View& Doc_Record(std::int32_t doc) { return MDI.MDI_Table(MDI.MDI_Table.Lower() + doc - 1); }

// A model made by the automatic-shape tools (sources 1 to 3).
bool Is_Shape(const Model& m) { return m.Kind >= 1 && m.Kind <= 3; }

// Texts for document doc when it is of kind `kind` and shows a model of its arrays.
bool Compose(std::int32_t doc, std::int32_t kind, Panel_Info_Texts& texts) {
    // The order matters: the record is read after doc has been accepted as a document.
    if (!AutoEdit_Is_Document(doc) || Doc_Record(doc).Kind != kind) return false;
    const Model* m = AutoEdit_Target_Model(doc);
    if (m == nullptr) return false;
    Panel_Info_Of_Model(*m, texts);
    return true;
}

bool Refresh(std::int32_t doc, Panel_Info_Texts& texts) {
    if (!AutoEdit_Is_Document(doc)) return false;
    const std::int32_t kind = Doc_Record(doc).Kind;
    if (kind == MDI_KIND_PROJECT) {
        // The result is dropped on purpose of the contract: true means the document is of a panel
        // kind, even if no model was found and the old texts stay.
        Panel_Info_PRJ_Model(doc, texts);
        return true;
    }
    if (kind == MDI_KIND_WORKSPACE) {
        Panel_Info_WSP_Model(doc, texts);
        return true;
    }
    return false;
}

// Language rule of the panel: -1 for an index outside the five, whose texts stay as they are.
int Language_Choice(std::int32_t language) {
    switch (language) {
    case 0:
    case 2:
    case 3:
    case 4:
        return 0;
    case 5:
        return 1;
    default:
        return -1;
    }
}

} // namespace

const std::array<std::int32_t, PANEL_INFO_TEXTS>& Panel_Info_Controls() {
    // Position k here belongs to text k of Panel_Info_Texts; reordering one without the other puts
    // values into the wrong controls.
    static const std::array<std::int32_t, PANEL_INFO_TEXTS> ids = {
        PANEL_X_MIN,          PANEL_X_MAX,     PANEL_Y_MIN,  PANEL_Y_MAX,  PANEL_Z_MIN,
        PANEL_Z_MAX,          PANEL_COUNT1,    PANEL_COUNT2, PANEL_VOLUME, PANEL_CHECK_NONMANIFOLD,
        PANEL_CHECK_NONORMAL, PANEL_CHECK_OPEN};
    return ids;
}

std::string Real_To_Text(double value) {
    std::string text = Trimmed_Fixed_Text(value, 5);
    // The limit is met by huge values: 1e300 has 301 digits before the point.
    if (static_cast<int>(text.size()) <= PANEL_INFO_TEXT_MAX) return text;
    // Too long for its field in fixed point: the exponent form.
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.5e", value);
    if (n <= 0) return text;
    int len = n;
    // Trims inside buf and shortens len, so the text is taken by len and not by the terminating
    // zero.
    Str_Trim_Zeros(std::span<char>(buf, static_cast<std::size_t>(n)), len);
    text.assign(buf, static_cast<std::size_t>(std::max(len, 0)));
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string("0") : text.substr(first);
}

void Panel_Info_Of_Model(const Model& m, Panel_Info_Texts& texts) {
    // Range is taken in its stored order, which has to be the minimum and maximum of x, y and z in
    // turn, as the controls expect.
    for (int k = 0; k < 6; ++k) texts[k] = Real_To_Text(m.Range[k]);
    if (m.Dim == 3) {
        texts[6] = std::to_string(m.V3.nXYZ);
        texts[7] = std::to_string(m.T3.nFace);
    } else if (m.Dim == 2) {
        texts[6] = std::to_string(m.Line.nLine);
        // A 2-D body has no facet count; writing "0" keeps the number of an earlier 3-D model from
        // staying in the text.
        texts[7] = "0";
    }
    texts[8] = Real_To_Text(m.Volume);
    // A zero count writes an empty text, which clears the message of an earlier model. The count
    // itself is not shown.
    texts[9] = m.nMulti != 0 ? Bodies_Text(TEXT_NONMANIFOLD, "비다양체 삼각형", Language_Index) : "";
    texts[10] =
        m.nNull != 0 ? Bodies_Text(TEXT_NONORMAL, "법선 벡터를 찾을 수 없습니다", Language_Index) : "";
    texts[11] = m.nOpen != 0 ? Bodies_Text(TEXT_OPEN, "삼각형 표면이 열려 있습니다", Language_Index) : "";
}

bool Panel_Info_PRJ_Model(std::int32_t doc, Panel_Info_Texts& texts) {
    return Compose(doc, MDI_KIND_PROJECT, texts);
}

bool Panel_Info_WSP_Model(std::int32_t doc, Panel_Info_Texts& texts) {
    return Compose(doc, MDI_KIND_WORKSPACE, texts);
}

std::int32_t Panel_Document_Of(Window_Key window) {
    // Zero is refused up front, as it would otherwise match a record whose window is 0.
    if (window == 0) return 0;
    // The document count is capped by the table's size, so the search stays inside the table.
    const std::int32_t n = std::min<std::int32_t>(MDI.nMDI, MDI.MDI_Table.Count());
    for (std::int32_t d = 1; d <= n; ++d)
        if (Doc_Record(d).hWnd == window) return d;
    return 0;
}

bool Panel_Fill_Info(std::int32_t doc) { return Refresh(doc, Panel_Info_Fill); }

bool Panel_Refresh_AutoEdit_Document(std::int32_t& doc) {
    // Set before the check, so the caller receives the number even when the result is false.
    doc = AutoEdit_State.Doc;
    return Refresh(doc, Panel_Info_AutoEdit);
}

std::vector<Panel_Label> Panel_Set_Labels(std::int32_t type, std::int32_t language) {
    // Serves as a gate for unknown languages; the wording itself is chosen from language by
    // English_Or_Korean.
    const int l = Language_Choice(language);
    if (l < 0) return {};
    std::vector<Panel_Label> labels;
    labels.push_back({PANEL_RANGE_LABEL, English_Or_Korean("Range", "영역", language)});
    if (PRJ_Type_Is_2D(type)) {
        labels.push_back({PANEL_COUNT1_LABEL, English_Or_Korean("Corners", "모서리", language)});
        labels.push_back({PANEL_VOLUME_LABEL, English_Or_Korean("Area", "면적", language)});
        labels.push_back({PANEL_UNIT_LABEL, "mm^2"});
    } else {
        labels.push_back({PANEL_COUNT1_LABEL, English_Or_Korean("Vertexes", "절점수", language)});
        labels.push_back({PANEL_COUNT2_LABEL, English_Or_Korean("Facets", "요소수", language)});
        labels.push_back({PANEL_VOLUME_LABEL, English_Or_Korean("Volume", "부피", language)});
        labels.push_back({PANEL_UNIT_LABEL, "mm^3"});
    }
    labels.push_back({PANEL_CLOSE, English_Or_Korean("&Close", "닫기(&C)", language)});
    labels.push_back({PANEL_SHAPE_BUTTON, English_Or_Korean("&AutoShape", "자동형상(&A)", language)});
    // Both analysis kinds use the same button, so its text has to be set in either case or the one
    // of the other kind would remain.
    if (PRJ_Type_Is_2D(type))
        labels.push_back({PANEL_LAYER_BUTTON, English_Or_Korean("Auto&Grid", "자동격자(&G)", language)});
    else
        labels.push_back({PANEL_LAYER_BUTTON, English_Or_Korean("Auto&Layer", "자동층(&L)", language)});
    return labels;
}

std::vector<Panel_Label> Panel_Label_AutoEdit(std::int32_t type, std::int32_t language) {
    const int l = Language_Choice(language);
    if (l < 0) return {};
    std::vector<Panel_Label> labels;
    labels.push_back({PANEL_SHAPE_BUTTON, English_Or_Korean("&AutoEdit", "자동편집(&A)", language)});
    if (PRJ_Type_Is_2D(type))
        labels.push_back({PANEL_LAYER_BUTTON, English_Or_Korean("Auto&Grid", "자동격자(&G)", language)});
    else
        labels.push_back({PANEL_LAYER_BUTTON, English_Or_Korean("Auto&Layer", "자동층(&L)", language)});
    return labels;
}

// Starts from PANEL_KEEP for each group and changes the groups that the model's case decides; a
// 3-D model therefore leaves both count rows alone. Example: an imported 3-D die with Problem 3
// shows the shape button and the messages, asks for the contour-editing labels and hides the layer
// button. With Problem 2 the shape button is hidden and the labels are kept.
Panel_Visibility Panel_Show_Controls(std::int32_t doc) {
    const AutoEdit_Family family = AutoEdit_Family_Of(doc);
    const Model* m = AutoEdit_Target_Model(doc);
    if (m == nullptr || (m->Dim != 2 && m->Dim != 3)) return {};
    const bool shape = Is_Shape(*m);
    const bool heat = PRJ.Info.Problem >= 3; // coupled analysis of workpiece and dies
    const bool die = AutoEdit_Is_Die(family);
    const bool workspace = family == AUTOEDIT_WORKSPACE;
    Panel_Visibility v;
    if (m->Dim == 3) {
        if (shape) {
            v.Shape_Button = PANEL_SHOW;
            v.Messages = PANEL_HIDE;
        } else {
            // An imported die of a coupled die analysis is edited with the heat-transfer dialog.
            v.Shape_Button = die && heat ? PANEL_SHOW : PANEL_HIDE;
            v.Messages = PANEL_SHOW;
            // Depends on the problem alone, so it is also set for a workpiece whose shape button
            // has just been hidden.
            v.Relabel = heat;
        }
        // In a workspace the layer button needs a surface model with Tag 1; in a project it is
        // shown for everything but dies.
        if (workspace)
            v.Layer_Button = m->Kind == MODEL_KIND_SURFACE && m->Tag == 1 ? PANEL_SHOW : PANEL_HIDE;
        else
            v.Layer_Button = die ? PANEL_HIDE : PANEL_SHOW;
        return v;
    }
    v.Shape_Button = PANEL_SHOW;
    v.Count2 = PANEL_HIDE;
    v.Layer_Button = die || workspace ? PANEL_HIDE : PANEL_SHOW;
    if (shape) {
        v.Messages = PANEL_HIDE;
        v.Count1 = PANEL_HIDE;
    } else {
        v.Messages = die || workspace ? PANEL_SHOW : PANEL_HIDE;
        // Unlike in 3-D, an imported 2-D body gets the contour-editing labels whatever the problem
        // is.
        v.Relabel = true;
    }
    return v;
}
