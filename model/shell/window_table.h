// The document windows: one view record per open document window (project, workspace,
// pre-processing, post-processing, graph, plot and stage windows) in the table MDI_Table, and two
// settings shared by all of them. A window is known everywhere by its record number, its document
// id (1 to nMDI); the number changes when a record before it is deleted, so code that keeps an id
// across a deletion finds it again with Get_MDI_ID.
//
// Creating a window: nMDI += 1 and MDI_Resize(MDI_Table, nMDI) give a zeroed record number nMDI,
// which the creator fills before the window exists; when the window's drawing context cannot be set
// up, nMDI -= 1 and MDI_Resize(MDI_Table, nMDI) undo it. Closing a window: MDI_Delete(id, id).
//
// Windows and drawing contexts are held as opaque keys that the user interface maps to its objects.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"

#include <cstdint>

// Document kinds (Window_View.Kind).
constexpr std::int32_t MDI_KIND_PROJECT = 1;
constexpr std::int32_t MDI_KIND_WORKSPACE = 2;
constexpr std::int32_t MDI_KIND_PREPROCESSING = -1;
constexpr std::int32_t MDI_KIND_POSTPROCESSING = -2;
// 20 to 22: graphs (the flow-curve plots of the material dialogs).
constexpr std::int32_t MDI_KIND_GRAPH_FIRST = 20;
constexpr std::int32_t MDI_KIND_GRAPH_LAST = 22;
constexpr std::int32_t MDI_KIND_PLOT = 30;
constexpr std::int32_t MDI_KIND_STAGE = 40;
// The DXF window of the DXF import dialog (the same kind number).
constexpr std::int32_t MDI_KIND_DXF = 40;

// Height in pixels of the model-information panel at the bottom of project and workspace windows.
constexpr int MDI_PANEL_HEIGHT = 90;

// One document window. Every field is zero in a new record, the two matrices included.
struct Window_View {
    std::int32_t Target = 0;   // 1 while drawn for an off-screen picture (print fonts), 0 on screen
    std::int32_t Kind = 0;     // MDI_KIND_...
    std::int32_t Sub_Kind = 0; // project-tree kind of the one object shown (16, 30 to 41), 0 none
    std::int32_t Index = 0;    // ordinal of that object in the array of its kind
    std::int32_t Reserved = 0;
    std::int32_t Item = 0;          // project-tree entry shown (project and pre-processing windows)
    Window_Key hWnd = 0;            // the document window; unique among open windows
    Window_Key hWnd_Panel = 0;      // model-information panel of project and workspace windows
    Window_Key hGLRC = 0;           // the window's drawing context (shares display lists with the frame's)
    std::int32_t View_Word[2] = {}; // for the views
    // 1: the next fit-all frames only the workpieces (every fit-all clears it); the post-processing
    // view sets it from its play settings when it opens.
    std::int32_t Fit_Workpiece_Only = 0;
    std::int32_t Client_Area[4] = {}; // drawing area: x, y (both 0), width, height
    std::int32_t Viewport[4] = {};    // x, y, width, height
    double View_Box[6] = {};          // xmin, ymin, xmax, ymax, zmin, zmax of the orthographic view
    // Accumulated view transform, by column (a point row p maps to p x View_Matrix); identity in a new
    // record.
    double View_Matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Last incremental rotation built for the window, by column; identity in a new record.
    double Step_Matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double Rotation_Centre[3] = {};          // rotations turn about it; its z is the eye height
    double Previous_Rotation_Centre[3] = {}; // the centre before its last change
    double Annotation_Size = 0;              // axis triad and other glyphs (view units)
    double Light_Position[4] = {};           // the window's light x, y, z, w
    // Last mouse position a click tool mapped into the view: x, and y counted up from the bottom of
    // the drawing area (pixels).
    std::int32_t Mouse[2] = {};
};

using MDI_Table_Array = Typed_Array<Window_View>;

struct MDI_Module {
    MDI_Table_Array MDI_Table; // from 1
    std::int32_t nMDI = 0;     // records; the table's length after every table operation
    // "&Axis Directions", "&Axis Range", "&Center Line": 1 shown, -1 hidden. A toggle turns a value of
    // 0 or less into 1 and anything else into -1. Survives every reset.
    std::int8_t Axis[3] = {1, 1, 1};
    double Axis_Length = -1.0; // centre-line margin (View_Center_Line_Margin); below the tolerance: unset
};

// The process-wide document-window record.
extern MDI_Module MDI;

// Releases the table; nMDI := 0; Axis_Length := -1.0. Axis is kept.
void MDI_Init(MDI_Module& mdi);

// Gives the table exactly n records: the first min(length, n) kept, new ones zero in every field;
// n <= 0 releases; n equal to the length changes nothing. Then MDI.nMDI := the table's length.
void MDI_Resize(MDI_Table_Array& table, std::int32_t n);

// Removes records first to last (inclusive) and closes the gap; then MDI.nMDI := the table's length.
// A range outside the table (first < 1, last beyond the end, last < first) changes nothing; removing
// every record releases the table.
void MDI_Delete(MDI_Table_Array& table, std::int32_t first, std::int32_t last);

// The same table operations without touching MDI.nMDI, and the release of a table.
void MDI_Free(MDI_Table_Array& table);
void MDI_Resize_Table(MDI_Table_Array& table, std::int32_t n);
void MDI_Delete_Table(MDI_Table_Array& table, std::int32_t first, std::int32_t last);

// Copies one whole record.
void MDI_Copy_Record(const Window_View& source, Window_View& destination);

// The document id (1 to nMDI) of the window with this key. A key without a record (0 included) is an
// internal error: stops with "ID == 0 (Get_MDI_ID)".
std::int32_t Get_MDI_ID(Window_Key window);

// Lays out a record for a client area of width x height pixels: pre- and post-processing windows
// (kind below 1) draw on all of it; the others leave MDI_PANEL_HEIGHT pixels at the bottom to their
// panel. A client area lower than the panel gives a drawing height of 0.
void MDI_Fit_Client(Window_View& view, std::int32_t width, std::int32_t height);
