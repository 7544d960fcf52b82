// What the model panel under a project or workspace model window shows, without its widgets: the
// twelve information texts of the document's model (bounding box, two counts, volume or area, the
// three surface-check messages), the texts of its labels and buttons in the user's language, and
// which of its buttons, messages and count rows are shown. The panel sets these into its controls;
// nothing here computes geometry: range, volume and the check counts (nMulti, nNull, nOpen) are the
// ones the finishing steps stored in the Model record.
#pragma once

#include "base/window_key.h"
#include "mesh/model_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Control ids of the panel.
enum Panel_Control : std::int32_t {
    PANEL_RANGE_LABEL = 5300,
    PANEL_X_MIN = 5302,
    PANEL_X_MAX = 5304,
    PANEL_Y_MIN = 5307,
    PANEL_Y_MAX = 5309,
    PANEL_Z_MIN = 5312,
    PANEL_Z_MAX = 5314,
    PANEL_COUNT1_LABEL = 5316,
    PANEL_COUNT1 = 5317,
    PANEL_COUNT2_LABEL = 5318,
    PANEL_COUNT2 = 5319,
    PANEL_VOLUME_LABEL = 5320,
    PANEL_VOLUME = 5321,
    PANEL_UNIT_LABEL = 5322,
    PANEL_CHECK_NONMANIFOLD = 5323,
    PANEL_CHECK_NONORMAL = 5324,
    PANEL_CHECK_OPEN = 5325,
    PANEL_CLOSE = 5330,
    PANEL_SHAPE_BUTTON = 5331,
    PANEL_LAYER_BUTTON = 5332,
};

constexpr int PANEL_INFO_TEXTS = 12;
// Longest information text (characters, without the terminating zero).
constexpr int PANEL_INFO_TEXT_MAX = 260;

// The twelve information texts, in order: x min, x max, y min, y max, z min, z max, first count,
// second count, volume (area), and the non-manifold, no-normal and open-surface messages.
using Panel_Info_Texts = std::array<std::string, PANEL_INFO_TEXTS>;

// The control each information text goes into (index 0 to 11).
const std::array<std::int32_t, PANEL_INFO_TEXTS>& Panel_Info_Controls();

// The last texts composed by each refresh path: the panel's own refresh (Panel_Fill_Info) and the
// refresh the contour-editing dialogs ask for (Panel_Refresh_AutoEdit_Document). They keep their
// contents until the next refresh, so a model outside the lists leaves them as they were.
extern Panel_Info_Texts Panel_Info_Fill;
extern Panel_Info_Texts Panel_Info_AutoEdit;

// A number as the panel shows it: fixed point with 5 decimals, trailing zeros and a bare point
// removed, no leading blanks ("12.5", "3", "-120.125", "0" for 0.000004 and -0.000004). A value
// whose fixed-point form would exceed the field is written in exponent form with 5 decimals;
// infinities and NaN as the C library writes them.
std::string Real_To_Text(double value);

// Composes the texts for document record doc of a project window (item kinds 30-41) or a workspace
// window (item kinds 30-33) whose ordinal lies within its model array. Returns false, with `texts`
// untouched, for any other document or item. With a dimension other than 2 or 3 the two counts keep
// their previous contents.
bool Panel_Info_PRJ_Model(std::int32_t doc, Panel_Info_Texts& texts);
bool Panel_Info_WSP_Model(std::int32_t doc, Panel_Info_Texts& texts);

// The texts of one model into `texts` (what both of the above do once they found the model).
void Panel_Info_Of_Model(const Model& m, Panel_Info_Texts& texts);

// The first document record whose window is `window` (the panel's parent); 0 for none.
std::int32_t Panel_Document_Of(Window_Key window);

// Refreshes Panel_Info_Fill for document doc. True when the panel is to set the texts into its
// controls: doc is a project or a workspace document (an item outside the lists then leaves the texts
// as they were); false for no document or any other kind (the controls are left alone).
bool Panel_Fill_Info(std::int32_t doc);

// The same into Panel_Info_AutoEdit for the document of the open contour-editing dialog
// (AutoEdit_State.Doc); `doc` receives it. False when that is not a document record or not a project
// or workspace document.
bool Panel_Refresh_AutoEdit_Document(std::int32_t& doc);

// One label or button text (UTF-8) for a control.
struct Panel_Label {
    std::int32_t Control = 0;
    std::string Text;
    bool operator==(const Panel_Label&) const = default;
};

// Label and button texts for an analysis kind (the project information's Type word) and a language
// (Language_Index): English for 0, 2, 3 and 4, Korean for 5, nothing for any other value (the labels
// keep their texts). A 2-D analysis leaves the facet label alone.
std::vector<Panel_Label> Panel_Set_Labels(std::int32_t type, std::int32_t language);

// The buttons of a model edited by the contour-editing dialogs: "&AutoEdit" and the layer or grid
// button; same language rule.
std::vector<Panel_Label> Panel_Label_AutoEdit(std::int32_t type, std::int32_t language);

// What the panel does with a control group: leave it, show it or hide it.
enum Panel_Show : std::int8_t { PANEL_KEEP = 0, PANEL_SHOW = 1, PANEL_HIDE = -1 };

struct Panel_Visibility {
    Panel_Show Shape_Button = PANEL_KEEP; // 5331
    Panel_Show Messages = PANEL_KEEP;     // 5323-5325
    Panel_Show Count1 = PANEL_KEEP;       // 5316, 5317
    Panel_Show Count2 = PANEL_KEEP;       // 5318, 5319
    Panel_Show Layer_Button = PANEL_KEEP; // 5332
    // The buttons become the contour-editing ones (Panel_Label_AutoEdit), after the other changes and
    // before the layer button's.
    bool Relabel = false;
    bool operator==(const Panel_Visibility&) const = default;
};

// The visibility of the panel of document doc by its model's dimension, source (Kind 1-3 automatic
// shape) and the project's Problem; all PANEL_KEEP for a document, item or dimension outside the
// lists.
Panel_Visibility Panel_Show_Controls(std::int32_t doc);
