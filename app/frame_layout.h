// The frame's layout: the four docked panes (project and workspace at the left, post-processing at
// the right, the job monitor along the bottom) with their rectangles in the Window records, the
// document area that takes what is left, the floating shortcut toolbar that keeps its offset from
// the frame's corner, and the small window-placement helpers that dialogs use.
//
// The records hold each pane's rectangle in frame client coordinates; a pane's width (project,
// workspace, post-processing) or height (job) is kept by the settings between runs, and the layout
// only repairs values that no longer fit: 200 pixels for the left panes, 235 for the
// post-processing pane, 160 (also the least) for the job pane.
#pragma once

#include "base/window_key.h"
#include "model/display_state.h"
#include "platform/qt/window_placement.h"

#include <cstdint>

class Frame_Window;
class QDockWidget;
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
    bool Shown[WINDOW_COUNT] = {}; // panes shown, by Window record
};

// The layout rules on the Window records (no widgets involved).
void Layout_Pane_PRJ(const Frame_Furniture& f);
void Layout_Pane_WSP(const Frame_Furniture& f);
// Also keeps the pane's divider between its variable tree and its step list, PST.Layout
// (model/post_record.h, kept by the settings): state 1 is a free position (3, 6 and 9 are set by the
// pane's window-state popup) and the position counts from the pane's top.
void Layout_Pane_PST(const Frame_Furniture& f);
void Layout_Pane_JOB(const Frame_Furniture& f);
// The document area's rectangle (record 1); true when it was "fresh" (a field of record 1 was 0).
bool Layout_MDI_Client(const Frame_Furniture& f);

// The shortcut toolbar's offset from the frame's top-left corner (dx, dy, 0, 0).
extern std::int32_t Toolbar_Show_Offset[4];
// Where the shortcut toolbar goes: frame and toolbar are screen rectangles (left, top, right,
// bottom). Mode 4 takes the toolbar's present offset as the new one; any mode keeps the toolbar at
// the offset, corrected so that it stays inside the frame. Returns the new left and top in `left`,
// `top`.
void Place_Toolbar_Show_Rect(std::int32_t mode, const std::int32_t frame[4], const std::int32_t toolbar[4],
                             std::int32_t& left, std::int32_t& top);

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
// Part of every layout: creates the shortcut toolbar (ui/shortcut_toolbar.h) once a project,
// workspace or post-processing pane exists, at its saved place (a first one beside the panes) kept
// inside the frame, and shows it; when it exists already, its buttons' states are refreshed
// (Toolbar_Show_States 1004) and it is shown again.
void Create_Toolbar_Show();
// The shortcut toolbar's window, nullptr before Create_Toolbar_Show made it and after
// Toolbar_Show_Close.
QWidget* Toolbar_Show_Window();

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
