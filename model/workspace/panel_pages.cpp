#include "model/workspace/panel_pages.h"

#include "model/dxf/autoedit.h"
#include "model/dxf/autoedit_state.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_model_lists.h"
#include "model/workspace/auto_shape_checks.h"
#include "model/workspace/auto_shape_models.h"
#include "model/workspace/auto_shape_names.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <utility>

namespace {

Panel_Page_Services& Services() {
    static Panel_Page_Services services;
    return services;
}

const Hook_Registration Panel_Pages_Set_Services_Registration(
    "Panel_Pages_Set_Services", [] { return static_cast<bool>(Services().Close_Modeless); },
    [] { Services().Close_Modeless = {}; });
} // namespace

void Panel_Pages_Set_Services(Panel_Page_Services services) { Services() = std::move(services); }

bool Panel_AutoShape_Load(const Model& m) {
    // Tag is the generation mode of a shape; a body rebuilt from the simulation files carries its
    // identifier there and is no shape to regenerate.
    if (m.Kind < 1 || m.Kind > 3 || m.Tag < 0 || m.Tag > 2 || (m.Dim != 2 && m.Dim != 3)) return false;
    AutoShape_Record& a = AutoShape;
    a.Dimension = m.Dim;
    a.Mode = m.Tag;
    a.Sweep1 = m.Local_B[1];
    a.Sweep2 = m.Local_B[2];
    if (m.Kind == 2) {
        a.Radius = m.Local_A[0];
        a.Shape = AUTOSHAPE_SPHERE;
        return true;
    }
    a.X1 = m.Local_A[0];
    a.Y1 = m.Local_A[1];
    a.X2 = m.Local_A[2];
    a.Y2 = m.Local_B[0];
    a.Shape = AutoShape_Shape_Of(m.Kind, a.Mode, a.X1);
    return true;
}

void Panel_AutoShape_Edit(std::int32_t doc, const std::function<int()>& run_dialog) {
    const AutoEdit_Family family = AutoEdit_Family_Of(doc);
    if (family == AUTOEDIT_NONE) return;
    Model* m = AutoEdit_Target_Model(doc);
    if (!m) return;
    // Another body loads no shape; the dialog then opens on the record's values, but with a
    // dimension its checks know, so that it can be confirmed.
    if (!Panel_AutoShape_Load(*m) && AutoShape.Dimension != 2 && AutoShape.Dimension != 3)
        AutoShape.Dimension = m->Dim == 2 ? 2 : 3;

    const Panel_Page_Services& s = Services();
    if (s.Close_Modeless) s.Close_Modeless();
    if (!run_dialog || run_dialog() == 0) return;
    // The dialog may have run the event loop: find the model again.
    m = AutoEdit_Target_Model(doc);
    if (!m) return;

    AutoShape_Record& a = AutoShape;
    std::copy(m->Local_O, m->Local_O + 3, a.Origin);
    std::copy(m->Local_U, m->Local_U + 3, a.Axis1);
    std::copy(m->Local_V, m->Local_V + 3, a.Axis2);
    bool rebuilt = false;
    switch (a.Shape) {
    case AUTOSHAPE_CIRCULAR_CYLINDER:
    case AUTOSHAPE_CYLINDRICAL_PIPE:
    case AUTOSHAPE_BOX:
        rebuilt = AutoShape_Regenerate(a.X1, a.Y1, a.X2, a.Y2, a.Mode, a.Dimension, a.Sweep1, a.Sweep2,
                                       a.Origin, a.Axis1, a.Axis2, *m);
        break;
    case AUTOSHAPE_SPHERE:
        rebuilt = AutoShape_Regenerate_1(a.Radius, a.Mode, a.Dimension, a.Sweep1, a.Sweep2, a.Origin, a.Axis1,
                                         a.Axis2, *m);
        break;
    case AUTOSHAPE_ELLIPTIC_CYLINDER:
        rebuilt = AutoShape_Regenerate_2(a.X1, a.Y1, a.X2, a.Y2, a.Mode, a.Dimension, a.Sweep1, a.Sweep2,
                                         a.Origin, a.Axis1, a.Axis2, *m);
        break;
    default:
        break;
    }
    // A shape that yielded no surface has been reported and left the model as it was.
    if (!rebuilt) return;
    const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
    if (acts.Facing) acts.Facing(doc, *m);

    const std::int32_t o = AutoEdit_Ordinal_Of(doc);
    if (family == AUTOEDIT_WORKSPACE) {
        AutoShape_Rename_WSP_Row(doc);
    } else {
        if (family == AUTOEDIT_WORKPIECE) PRJ_To_PRE_WPCS(o, o);
        if (family == AUTOEDIT_UPPER_DIE) PRJ_To_PRE_UDIE(o, o);
        if (family == AUTOEDIT_LOWER_DIE) PRJ_To_PRE_LDIE(o, o);
        AutoShape_Rename_PRJ_Item(doc);
    }
    if (acts.Fit) acts.Fit(doc);
    if (acts.Repaint) acts.Repaint(doc);
}
