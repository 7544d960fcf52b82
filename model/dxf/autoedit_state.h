// The state of the one open contour-editing (AutoEdit) dialog, shared by the dialog, the model panel
// that opens it and the scene drawing of project and workspace windows, which draws the work profile
// into the document named by Doc while Open is 1. The cell-edit state tells which corner-table cell
// is being edited; the drawing and the radius check read its row.
//
// The document record MDI_Table(Doc) selects the model family: a project window (kind 1) showing a
// workpiece (item kinds 30-33), an upper die (34-37) or a lower die (38-41), or a workspace window
// (kind 2) showing a workspace model (30-33); the record's Index is the model's ordinal.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>

struct Model;

struct AutoEdit_State_Record {
    std::int32_t Open = 0;        // 1 while an AutoEdit dialog is open
    std::int32_t Doc = 0;         // MDI_Table record of the document the dialog belongs to
    Window_Key View_Window = 0;   // that document's window
    Window_Key Dialog_Window = 0; // the dialog
    std::int8_t Column_Mode = 0;  // 0 before the first opening of the run, -1 narrow, +1 wide table
    // Heat-transfer dialog: the die's element counts (nHeatElem, nHeatSub) as they were when the
    // dialog opened; Cancel puts them back. Heat_Saved is 0 when nothing was kept.
    std::int32_t Heat_Saved = 0;
    std::int32_t Heat_Elem = 0;
    std::int32_t Heat_Sub = 0;
};

extern AutoEdit_State_Record AutoEdit_State;

// The corner-table cell being edited. Row and Column count from 0 (columns as laid out by
// model/dxf/autoedit_texts.h: 2 X, 3 Y, 4 R, 5 to 8 the attributes); -1 when no cell is edited. Mode:
// 0 not editing, 1 editing started by a click (or by code), 2 by a double click.
struct AutoEdit_Cell_Record {
    std::int32_t Row = -1;
    std::int32_t Column = -1;
    std::int8_t Mode = 0;
};

extern AutoEdit_Cell_Record AutoEdit_Cell;

// Model families of the document a dialog belongs to.
enum AutoEdit_Family : int {
    AUTOEDIT_NONE = 0,
    AUTOEDIT_WORKPIECE = 1, // project workpiece, PRJ_WPCS
    AUTOEDIT_UPPER_DIE = 2, // PRJ_UDIE
    AUTOEDIT_LOWER_DIE = 3, // PRJ_LDIE
    AUTOEDIT_WORKSPACE = 4, // workspace model, WSP_Model
};

// Whether doc names a document record: 1 to MDI.nMDI, within the window table.
bool AutoEdit_Is_Document(std::int32_t doc);

// The family of document record doc (AUTOEDIT_NONE for a record outside the table or any other kind)
// and the ordinal it names.
AutoEdit_Family AutoEdit_Family_Of(std::int32_t doc);
std::int32_t AutoEdit_Ordinal_Of(std::int32_t doc);
inline bool AutoEdit_Is_Die(AutoEdit_Family f) { return f == AUTOEDIT_UPPER_DIE || f == AUTOEDIT_LOWER_DIE; }

// The work profile the plain dialog edits: the last record of the DXF profile array
// (DXF.Model(DXF.nModel)); nullptr when the array holds none.
Model* AutoEdit_Work_Profile();

// Resets the cell-edit state: no row, no column, mode 0.
void AutoEdit_Cell_Reset();

// The state after a dialog closed: Open 0, no document, no windows, cell-edit state reset, no kept
// counts. Column_Mode survives for the rest of the run.
void AutoEdit_State_Close();

// What the dialogs ask of the document windows and of the model panel. Repaint(doc) redraws the
// document's window (the preview of the work profile); Refresh_Info(doc) refreshes the information
// texts of its model panel; Activate(doc) makes the document's window the active one (restored when
// it is minimised), so that the user sees the preview in front. All are no-ops until the program
// installs them.
void AutoEdit_Set_Window_Sinks(std::function<void(std::int32_t doc)> repaint,
                               std::function<void(std::int32_t doc)> refresh_info,
                               std::function<void(std::int32_t doc)> activate = nullptr);
void AutoEdit_Repaint_View();
// Activates the window of the document named by AutoEdit_State.Doc; nothing while no window is kept.
void AutoEdit_Activate_View();

// Refreshes the information texts of the model panel of the document named by AutoEdit_State.Doc;
// nothing when that is not a document record.
void Model_Panel_Refresh_Info();
