// The commands of the model panel's two page buttons, without widgets: which page the shape button
// (5331) and the layer/grid button (5332) open for a document, and the layer and grid pages' round
// trip through the model record. The pages themselves (dialogs) are reached through acts that the
// user interface supplies; an act left empty does nothing and reports cancel.
//
// A document shows its model through its record's item kind and ordinal (AutoEdit_Target_Model): a
// project workpiece, upper or lower die (item kinds 30-41) or a workspace model (30-33 in a
// workspace document). Any other document, item or ordinal makes every command do nothing.
#pragma once

#include <cstdint>
#include <functional>

// The page the shape button opens, by the model's dimension and source (Model.Kind): an automatic
// shape (source 1-3, dimension 2 or 3) is edited as a shape, an imported 2-D profile (source 4 or
// more) with the contour editor, an imported 3-D surface with the heat-transfer editor.
enum Panel_Shape_Page : std::int8_t {
    PANEL_PAGE_NONE = 0,
    PANEL_PAGE_AUTOSHAPE = 1,
    PANEL_PAGE_AUTOEDIT = 2,
    PANEL_PAGE_AUTOEDIT_HEAT = 3,
};
Panel_Shape_Page Panel_Shape_Page_Of(std::int32_t doc);

// The page the layer/grid button opens: the automatic grid in 2-D work (the low half of the
// workspace's analysis kind WSP.Info.Type 2 or -2), the automatic layers otherwise; only for a
// project workpiece or a workspace model within its array.
enum Panel_Layer_Page : std::int8_t {
    PANEL_PAGE_NO_LAYER = 0,
    PANEL_PAGE_AUTOLAYER = 1,
    PANEL_PAGE_AUTOGRID = 2,
};
Panel_Layer_Page Panel_Layer_Page_Of(std::int32_t doc);

struct Panel_Command_Acts {
    std::function<void(std::int32_t doc)> AutoShape_Edit;
    std::function<void(std::int32_t doc)> AutoEdit_Open;
    std::function<void(std::int32_t doc)> AutoEdit_Heat_Open;
    // The modal pages edit the value handed to them; nonzero means OK.
    std::function<int(std::int32_t doc, std::int8_t& exponent)> AutoLayer;
    std::function<int(std::int32_t doc, std::int32_t (&counts)[4])> AutoGrid;
    // Closes every modeless tool dialog before a modal page opens.
    std::function<void()> Close_Modeless;
};

// Button 5331: opens the page of Panel_Shape_Page_Of(doc). True when doc is a document record (the
// panel then refreshes its information, whatever the page did).
bool Panel_AutoShape_Command(std::int32_t doc, const Panel_Command_Acts& acts);

// Button 5332: Panel_AutoGrid_Open or Panel_AutoLayer_Open by Panel_Layer_Page_Of(doc).
void Panel_Layer_Command(std::int32_t doc, const Panel_Command_Acts& acts);

// The automatic-layer page on the model's Layer_Exp (narrowed to a signed byte): the tool dialogs
// are closed, the page runs, and on OK its exponent (sign-extended) goes back into Layer_Exp. The
// model is looked up again after the page, so a model gone meanwhile is not written. True when the
// exponent was stored.
bool Panel_AutoLayer_Open(std::int32_t doc, const Panel_Command_Acts& acts);

// The automatic-grid page on the model's four AutoGrid counts (Model_AutoGrid 1 to 4), the same
// way; on OK the four counts go back.
bool Panel_AutoGrid_Open(std::int32_t doc, const Panel_Command_Acts& acts);
