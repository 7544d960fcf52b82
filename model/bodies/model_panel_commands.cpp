/*
 * Decides which page a panel button opens for a document's model and runs it through the acts of
 * the caller. The page functions just read the records, and the commands switch on their answer.
 * The layer and grid pages edit local copies: values are read from the model, the tool dialogs are
 * closed, the page runs, and on OK the model is looked up afresh and written.
 */
#include "model/bodies/model_panel_commands.h"

#include "mesh/model_record.h"
#include "model/dxf/autoedit.h"
#include "model/dxf/autoedit_state.h"
#include "model/records/project_info.h"
#include "model/records/workspace_module.h"

namespace {

// Sources 1 to 3 are the automatic shapes; every other source is an imported (or rebuilt) body,
// which must never be regenerated as a shape.
bool Model_Panel_Commands_Is_Shape(const Model& m) { return m.Kind >= 1 && m.Kind <= 3; }

// The contour editor is one of the modeless tool dialogs: the others close before it opens. Its own
// dialog open for this document stays, to be shown again.
void Panel_Close_Tools_For_AutoEdit(std::int32_t doc, const Panel_Command_Acts& acts) {
    if (AutoEdit_State.Open == 1 && AutoEdit_State.Doc == doc) return;
    if (acts.Close_Modeless) acts.Close_Modeless();
}

} // namespace

Panel_Shape_Page Panel_Shape_Page_Of(std::int32_t doc) {
    const Model* m = AutoEdit_Target_Model(doc);
    // Checked before the source, so an automatic shape of another dimension opens no page either.
    if (m == nullptr || (m->Dim != 2 && m->Dim != 3)) return PANEL_PAGE_NONE;
    if (Model_Panel_Commands_Is_Shape(*m)) return PANEL_PAGE_AUTOSHAPE;
    return m->Dim == 2 ? PANEL_PAGE_AUTOEDIT : PANEL_PAGE_AUTOEDIT_HEAT;
}

Panel_Layer_Page Panel_Layer_Page_Of(std::int32_t doc) {
    const AutoEdit_Family family = AutoEdit_Family_Of(doc);
    if (family != AUTOEDIT_WORKPIECE && family != AUTOEDIT_WORKSPACE) return PANEL_PAGE_NO_LAYER;
    if (AutoEdit_Target_Model(doc) == nullptr) return PANEL_PAGE_NO_LAYER;
    // Grid or layers follows the workspace's analysis kind, not the dimension of the model itself.
    return PRJ_Type_Is_2D(WSP.Info.Type) ? PANEL_PAGE_AUTOGRID : PANEL_PAGE_AUTOLAYER;
}

bool Panel_AutoShape_Command(std::int32_t doc, const Panel_Command_Acts& acts) {
    if (!AutoEdit_Is_Document(doc)) return false;
    switch (Panel_Shape_Page_Of(doc)) {
    case PANEL_PAGE_AUTOSHAPE:
        // The shape page opens without closing the tool dialogs here, unlike the two editors
        // below.
        if (acts.AutoShape_Edit) acts.AutoShape_Edit(doc);
        break;
    case PANEL_PAGE_AUTOEDIT:
        Panel_Close_Tools_For_AutoEdit(doc, acts);
        if (acts.AutoEdit_Open) acts.AutoEdit_Open(doc);
        break;
    case PANEL_PAGE_AUTOEDIT_HEAT:
        Panel_Close_Tools_For_AutoEdit(doc, acts);
        if (acts.AutoEdit_Heat_Open) acts.AutoEdit_Heat_Open(doc);
        break;
    default:
        break;
    }
    // Also reached when no page fits or the act is empty, since the result reports a valid
    // document and not an opened page.
    return true;
}

void Panel_Layer_Command(std::int32_t doc, const Panel_Command_Acts& acts) {
    switch (Panel_Layer_Page_Of(doc)) {
    case PANEL_PAGE_AUTOGRID:
        Panel_AutoGrid_Open(doc, acts);
        return;
    case PANEL_PAGE_AUTOLAYER:
        Panel_AutoLayer_Open(doc, acts);
        return;
    default:
        return;
    }
}

bool Panel_AutoLayer_Open(std::int32_t doc, const Panel_Command_Acts& acts) {
    const Model* m = AutoEdit_Target_Model(doc);
    if (m == nullptr) return false;
    // A local copy, so a cancelled page leaves the model's value as it was.
    std::int8_t exponent = static_cast<std::int8_t>(m->Layer_Exp);
    if (acts.Close_Modeless) acts.Close_Modeless();
    // An empty act counts as cancel, but by then the tool dialogs have been closed.
    if (!acts.AutoLayer || acts.AutoLayer(doc, exponent) == 0) return false;
    // The pointer from before the page may no longer be valid, so it is not reused.
    Model* after = AutoEdit_Target_Model(doc);
    if (after == nullptr) return false;
    after->Layer_Exp = exponent;
    return true;
}

bool Panel_AutoGrid_Open(std::int32_t doc, const Panel_Command_Acts& acts) {
    Model* m = AutoEdit_Target_Model(doc);
    if (m == nullptr) return false;
    std::int32_t counts[4];
    // Model_AutoGrid numbers the counts from 1, the array from 0: counts[0] is count 1 and
    // counts[3] is count 4.
    for (int k = 0; k < 4; ++k) counts[k] = Model_AutoGrid(*m, k + 1);
    if (acts.Close_Modeless) acts.Close_Modeless();
    if (!acts.AutoGrid || acts.AutoGrid(doc, counts) == 0) return false;
    Model* after = AutoEdit_Target_Model(doc);
    if (after == nullptr) return false;
    // All four are stored together after OK, with the same shift by one as when they were read.
    for (int k = 0; k < 4; ++k) Model_AutoGrid(*after, k + 1) = counts[k];
    return true;
}
