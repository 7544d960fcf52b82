// The plain contour-editing (AutoEdit) dialog without its widgets: the work profile it edits, the
// corner commands (insert, add, delete), the commit of one corner-table cell with its radius check,
// the keyboard moves between cells, and OK and Cancel. The dialog calls these and shows the table;
// the tests call them directly.
//
// The dialog never edits the project or workspace model itself: the opener copies the model into the
// work profile (the one record of the DXF profile array), every command edits that copy and rebuilds
// its outline for the preview, and only an OK whose checks all passed copies it back.
#pragma once

#include "mesh/model_record.h"
#include "model/shell/grid_walk.h"

#include <cstdint>
#include <string>
#include <string_view>

// The project or workspace model that document doc shows: an entry of PRJ_WPCS, PRJ_UDIE, PRJ_LDIE or
// WSP_Model by the document's family and ordinal; nullptr when the family or the ordinal does not fit.
Model* AutoEdit_Target_Model(std::int32_t doc);

// The opener's part: the DXF profile array becomes exactly one record, a copy of the model document
// doc shows, and its outline is rebuilt from its corners. False (nothing changed) when the document
// shows no model the dialog edits.
bool AutoEdit_Make_Work_Profile(std::int32_t doc);

// After every change of the work profile: the document's window is activated, the outline rebuilt
// and the window repainted.
void AutoEdit_Preview_Refresh();

// Insert and Add: the position (from 0) a new corner takes, for the selected row (-1 for none):
// Insert before the selection (first without one), Add after it (last without one).
int AutoEdit_Insert_Position(int selected, bool add);

// Puts a new corner (0, 0, radius 0; attributes 100, 1, 0, 100) at position p (from 0, limited to
// 0 .. nCorner) of the work profile; the corner lists grow by ten corners at a time when full. False
// without a work profile.
bool AutoEdit_New_Corner(int p);

// Deletes corner s (from 0) of the work profile. Returns the row to select afterwards (the same
// place, or the new last row), -1 when none is left or s names no corner (then nothing changes).
int AutoEdit_Delete_Corner_At(int s);

// The cell the editor moves to from (row, column): Tab runs along X, Y (and R) of a row and on to the
// next row, Up and Down run along a column and on to the neighbouring column, both wrapping around
// the table. last_column is the last column keys reach (AutoEdit_Last_Key_Column), last_row the last
// row (nCorner - 1); row -1 and column -1 come back when the table has no row.
void AutoEdit_Next_Cell(int key, bool shift, int last_column, int last_row, int& row, int& column);

// Commits the text typed into cell (row, column) of the corner table (columns 2 X, 3 Y, 4 R, 5 to 8
// the attributes) into the work profile. True when the value was taken; shown is then the text the
// cell shows (empty for an empty text, which keeps the corner's value). False, with the profile as
// it was, for a text that is not a number, a negative radius, and a value that leaves some corner's
// rounding without room (the message names the corner and the largest radius that fits there).
// Messages go through the shared message request.
bool AutoEdit_End_Cell_Edit(int row, int column, std::string_view text, std::string& shown);

// OK for document doc: the work profile must have three corners or more and a valid triangulation;
// for a die the heat-transfer element count typed (heat_text) is read into it (when the project
// needs it). Then it is copied back into the model and the dialog state is closed. False, with the
// dialog to stay open and the model unchanged, when a check fails (the user was told). A document
// that shows no editable model closes without a copy.
bool AutoEdit_Apply(std::int32_t doc, std::string_view heat_text);

// Cancel: nothing is written back; the dialog state is closed.
void AutoEdit_Cancel();
