// The frame's layout: the four docked panes (project and workspace at the left, post-processing at
// the right, the job monitor along the bottom) with their rectangles in the Window records, the
// document area that takes what is left, the shortcut toolbar's column beside the panes, and the
// small window-placement helpers that dialogs use.
//
// The records hold each pane's rectangle in frame client coordinates; a pane's width (project,
// workspace, post-processing) or height (job) is kept by the settings between runs, and the layout
// only repairs values that no longer fit: 200 pixels for the left panes, 235 for the
// post-processing pane, 160 (also the least) for the job pane, or more where its contents need more
// in the frame's font (Frame_Furniture::Job_Contents_Height).
#pragma once

#include "base/window_key.h"
#include "model/shell/display_state.h"
#include "platform/qt/window_placement.h"

#include <cstdint>

class Frame_Window;
class QDockWidget;
class Shortcut_Palette;
class QWidget;

constexpr std::int32_t PANE_LEFT_DEFAULT_WIDTH = 200;
constexpr std::int32_t PANE_PST_DEFAULT_WIDTH = 235;
constexpr std::int32_t PANE_JOB_MINIMUM_HEIGHT = 160;
// What a left or right pane must leave of the frame's width.
constexpr std::int32_t PANE_EDGE_MARGIN = 100;

// The frame's client area and its fixed furniture, as the layout sees them: sizes count only for
// what is shown.
struct Frame_Furniture {
    std::int32_t Client_Width = 0;
    std::int32_t Client_Height = 0;
    std::int32_t Top_Row = 0;     // height of the file toolbar's row
    std::int32_t Left_Column = 0; // width of the panel toolbar
    std::int32_t Status_Height = 0;
    bool Shown[WINDOW_COUNT] = {};   // panes shown, by Window record
    std::int32_t Shortcut_Left = 0;  // width of the shortcut toolbar's column beside the left panes
    std::int32_t Shortcut_Right = 0; // the same beside the post-processing pane
    // Least height of the job pane's contents: its toolbar, the job list's header and one row, the
    // details and the tab, in the pane's font (0: no job pane).
    std::int32_t Job_Contents_Height = 0;
};

// The job pane's least height: 160 pixels, or its contents' least height where that is taller (a
// taller font, such as the Japanese one), so that a job row always stands whole.
std::int32_t Job_Pane_Least_Height(const Frame_Furniture& f);

// The layout rules on the Window records (no widgets involved).
void Layout_Pane_PRJ(const Frame_Furniture& f);
void Layout_Pane_WSP(const Frame_Furniture& f);
// Also keeps the pane's divider between its variable tree and its step list, PST.Layout
// (model/records/post_record.h, kept by the settings): state 1 is a free position (3, 6 and 9 are set by the
// pane's window-state popup) and the position counts from the pane's top.
void Layout_Pane_PST(const Frame_Furniture& f);
void Layout_Pane_JOB(const Frame_Furniture& f);
// The document area's rectangle (record 1); true when it was "fresh" (a field of record 1 was 0).
bool Layout_MDI_Client(const Frame_Furniture& f);

// The furniture of the running frame.
Frame_Furniture Frame_Furniture_Now();
// The dock of a pane, nullptr when it does not exist.
QDockWidget* Pane_Dock(int pane);
// The whole layout after the frame was resized: record 0 takes the frame's rectangle, then the
// panes and the document area as in Relayout_Frame.
void Layout_Frame();

// Keeps the frame's screen rectangle in its Window record (inside the window manager's border; the
// whole maximised area while maximised) and clears the document area's, so that the next layout
// places the area afresh.
void Frame_Store_Geometry(const Frame_Window& frame);
// Gives a new frame the rectangle its Window record keeps (1024 by 768 pixels while it keeps none):
// the same geometry Frame_Store_Geometry stored.
void Frame_Restore_Geometry(Frame_Window& frame);
// Part of every layout: creates the shortcut toolbar (ui/project/shortcut_toolbar.h) once a project,
// workspace or post-processing pane exists, in a column of its own docked beside the panes (right of
// the left panes, or left of the post-processing pane when no left pane shows), the palette 200
// pixels below the column's top where the column has room; so it never covers a pane, a list or a
// view. When it exists already, its buttons' states are refreshed (Toolbar_Show_States 1004), the
// column follows the panes shown and is shown again.
void Create_Toolbar_Show();
// The shortcut toolbar's column, nullptr before Create_Toolbar_Show made it and after
// Toolbar_Show_Close; and the palette in it.
QWidget* Toolbar_Show_Window();
Shortcut_Palette* Toolbar_Show_Palette_Widget();

// Moves and sizes a window so that its outer top-left corner is at the rectangle's and its client
// area has the rectangle's size, kept on the screen; the rectangle (left, top, right, bottom,
// screen coordinates) receives the final outer rectangle.
void Fit_Window_To_Client(QWidget* window, std::int32_t rect[4]);
// Height of the window's frame above its client area: caption, menu bar and top border.
std::int32_t Get_Menu_Bar_Height(QWidget* window);
// Makes a document window the active one, restoring it when it is minimised.
void Activate_MDI(QWidget* document);
// Brings a top-level window to the top and keeps it above the others.
void Bring_To_Top(QWidget* window);
// Brings a top-level window to the top of the others at its position.
void Window_Reapply_Position(QWidget* window);
