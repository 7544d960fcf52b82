// The rotation-axis tool without its widgets: the working axis of Tool.Axis_State, its binding to
// one document window, node picks that fill its points, the typed coordinates of its two-row grid,
// Flip, Delete, and OK, which checks the working axis and stores it into the bound model with the
// item kind that marks a model with an axis (workspace model 33, upper die 35, lower die 39).
//
// A model's axis is the pair Ref_P1, Ref_P2 of its record (direction Ref_P1 -> Ref_P2); two points
// closer than AXIS_MIN_LENGTH count as no axis. Where the axis of a bound document lives:
//     project window, item kind 16        PRJ_SYMM, and its display copy PRE_SYMM
//     project window, item kind 30 to 33  PRJ_WPCS, and PRE_WPCS
//     project window, item kind 34 to 37  PRJ_UDIE, and PRE_UDIE
//     project window, item kind 38 to 41  PRJ_LDIE, and PRE_LDIE
//     workspace window, item kind 30-33   WSP_Model (while the ordinal is within its count)
// Other windows have no axis store.
//
// The dialog shows what the grid sinks ask for and forwards its buttons and cell edits here; the
// tests call these routines directly.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct Model;

constexpr double AXIS_MIN_LENGTH = 0.001;
constexpr std::int32_t AXIS_POINT_SET = 9999; // P1_Set / P2_Set of a point that holds a value
constexpr std::int32_t PICK_TOOL_AXIS = 5;    // Select.Pick_Tool while the tool takes node picks

// Grid of the dialog: rows 0 (P1) and 1 (P2); columns 0 (hidden), 1 (row name), 2 X, 3 Y, 4 Z.
constexpr int AXIS_COL_X = 2;
constexpr int AXIS_COL_Z = 4;

enum Axis_Text_Id {
    AXIS_TEXT_CAPTION,
    AXIS_TEXT_TAB,
    AXIS_TEXT_OK,
    AXIS_TEXT_CANCEL,
    AXIS_TEXT_FLIP,
    AXIS_TEXT_DELETE,
    AXIS_TEXT_GROUP,
    AXIS_TEXT_P1_MISSING,
    AXIS_TEXT_P2_MISSING,
    AXIS_TEXT_TOO_SHORT,
};

// A text of the tool in a language (Language_Index values): Korean for 5 where it has one, English
// otherwise. The three messages are English in every language.
const char* Axis_Text(Axis_Text_Id id, std::int32_t language);

// |p2 - p1|.
double Axis_Length(const double p1[3], const double p2[3]);

// What the tool asks of the user interface; with no sink a request does nothing beyond its data.
//   refresh      rewrite the grid's six cells from the working axis (Axis_Cell_Text)
//   redraw       repaint a document window
//   kind_changed a tree item (pane 1, entry number) or workspace row (pane 2, row) changed its kind
void Axis_Set_Sinks(std::function<void()> refresh, std::function<void(Window_Key)> redraw,
                    std::function<void(int pane, std::int32_t entry)> kind_changed);

// The text a coordinate cell shows: five decimals, trailing zeros and a bare point removed ("0" for
// what rounds to zero). Written without the user's locale.
std::string Axis_Coordinate_Text(double value);

// The text of cell (row, column) from the working axis: the coordinate while its point is set, else
// empty; "P1" / "P2" in column 1.
std::string Axis_Cell_Text(int row, int column);

// The document id (1 to nMDI) of the window of document kind `doc_kind` that shows item kind
// `item_kind` with ordinal `ordinal`; 0 when none does.
std::int32_t Axis_Find_Document(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal);

// The model that holds the axis of document doc (see the table above) and its display copy (nullptr
// for a workspace model or when the copy is missing); nullptr when the document has no axis store or
// its ordinal lies outside the array.
Model* Axis_Store_Of(std::int32_t doc, Model** copy);

// Opening for document doc: the tool binds to it (MDI_ID, Ordinal, Window) and the working axis
// takes the stored axis of its model; a document without a store keeps the working axis. False (and
// nothing changed) for an id outside the table.
bool Axis_Open_Bind(std::int32_t doc);

// The page's first fill (and Delete's): the flags from the working axis (both points set and
// Last_Point 2 when it is at least AXIS_MIN_LENGTH long, else all 0), the grid refreshed, and the
// bound window redrawn for a real axis.
void Axis_Page_Fill();

// The page's set-up after its first fill: clicks pick, node picks go to the tool; edit_row (0 or 1,
// -1 none) is a grid row being edited, which then counts as the point being defined.
void Axis_Start_Picking(int edit_row);

// Rewrites the grid (refresh sink).
void Axis_List_Refresh();

// The bound model's stored axis into the working axis (see Axis_Open_Bind), then the flags from its
// length and the grid refreshed. A project window of another item kind, a pre-processing or any other
// window clears the working axis and the flags; a workspace ordinal beyond the model count changes
// nothing; an id outside the table changes nothing.
void Axis_Load_From_Document();

// A click on a coordinate cell of row `row` starts its editing: picks are on, and the row is the
// point being defined.
void Axis_Cell_Edit_Start(int row);

// A finished cell edit of (row, column), column AXIS_COL_X .. AXIS_COL_Z: an empty text sets the
// coordinate to 0 and leaves the flags; a text that is no number changes nothing and answers false;
// a number sets the coordinate, marks the
// point set and makes it the last defined. The bound window is redrawn. Other cells change nothing.
bool Axis_Cell_Commit(int row, int column, std::string_view text);

// The keys that move the cell editor.
enum Axis_Cell_Key { AXIS_KEY_TAB, AXIS_KEY_UP, AXIS_KEY_DOWN };

// The cell after (row, column) for a key, with or without Shift: Tab runs along the rows P1 X .. Z,
// P2 X .. Z and wraps; Down runs down the columns and wraps; Up and Shift+Down run back; Shift+Up
// runs as Down.
void Axis_Next_Cell(Axis_Cell_Key key, bool shift, int& row, int& column);

// A node pick in document doc: the hit workspace model, upper die and lower die (ordinals from 1, 0
// when not hit), a further hit value the tool ignores, and the node number. The tool rebinds to doc
// when it was bound to another window that is still open (loading that model's axis first), then
// fills the next point: P1, then P2, and from then on the old P2 moves into P1 and the node fills
// P2. A model or node outside its array marks that point as not set.
void Axis_Pick(std::int32_t& doc, std::int32_t& wsp_model, std::int32_t& upper_die, std::int32_t& lower_die,
               std::int32_t& other, std::int32_t& node);

enum Axis_OK_Result { AXIS_OK_STAYS_OPEN, AXIS_OK_CLOSES };

// OK: while a point is being defined (Last_Point not 0) the working axis must have both points and
// be at least AXIS_MIN_LENGTH long, else a task-modal error box says which check failed and the
// dialog stays open. Then the working axis is stored into the bound model (and its display copy) and
// the item kind follows it (Axis_Update_Item_Kind). A window without an axis store closes the dialog
// without storing; an id outside the table or an ordinal outside the array leaves it open.
Axis_OK_Result Axis_OK();

// After a stored axis: a project upper or lower die item and a workspace model row change between
// their plain and their rotating kind by the working axis's length; the document record follows.
void Axis_Update_Item_Kind();

// Exchanges P1 and P2 with their flags; Last_Point stays.
void Axis_Flip();

// Empties the working axis and its flags; the model keeps its axis until OK stores the empty one.
void Axis_Delete();

// Closing: picking reset, status text cleared, Open := 0 and the dialog key released, the bound
// window redrawn when it still exists; then the workspace row or project item the dialog was opened
// from is selected again. The working axis and the binding stay.
void Axis_Close();
