// The document windows: one MDI sub-window per record of MDI_Table (model/shell/window_table.h), holding
// an OpenGL view that shares display lists and textures with every other context of the program.
// Positive kinds (project, workspace, graphs, plot, stage) keep a strip of MDI_PANEL_HEIGHT pixels
// at the bottom of the view for their panel. A window knows its record through its key in the
// record's hWnd; records are renumbered when one before them is closed, so code finds the id again
// with Document_Window_ID instead of keeping it.
#pragma once

#include "app/view_mouse.h"
#include "base/window_key.h"
#include "model/shell/window_table.h"

#include <QList>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <string_view>

class QMdiArea;
class QRubberBand;
class QTimer;

// The drawing surface of a document window: each paint draws the window's whole frame through the
// render pipeline (View_Render, gl/view_render.h) in a context that shares the frame's fonts and
// contour textures, or the quick frame a drag step asked for. The window's record holds its layout
// in device pixels (the surface's size times the device pixel ratio); the mouse goes to the view
// gestures (gl/view_gestures.h, app/view_mouse.h) in the same device pixels.
class Document_View : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit Document_View(QWidget* parent = nullptr);
    ~Document_View() override;
    // The strip at the bottom of positive kinds that holds the document's panel; nullptr for kinds
    // without one.
    QWidget* Panel_Host() const { return panel_host_; }
    void Set_Panel_Strip(bool shown);
    // The rubber band of a zoom window or box pick between two points in the gesture handlers' form
    // (device pixels, y up from the drawing area's bottom); it goes at the next button release.
    void Show_Rubber_Band(const std::int32_t p0[2], const std::int32_t p2[2]);

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    std::int32_t Record_Id() const;
    // The event's position in device pixels, from the top left.
    QPoint Device_Point(const QPointF& position) const;
    // A new window shows its whole scene: the first time it is laid out with a drawing area and has
    // a context, a view box without extent is fitted (and the facing flags set for the view). With
    // `current` the context is current already (in paintGL).
    void First_Fit(std::int32_t id, bool current);

    // Keeps the picture framed through resizes: the aspect fit only widens the view box, so a window
    // made narrower and wider again would show its scene smaller each time. Each resize fits the box
    // the user last chose (by a zoom, pan or fit) to the new shape, not the box the previous resize
    // widened.
    void Fit_Kept_Box(std::int32_t id);

    QWidget* panel_host_ = nullptr;
    bool first_fit_pending_ = true;
    bool box_kept_ = false;
    double kept_box_[4] = {};    // the box the user last chose (xmin, ymin, xmax, ymax)
    double resized_box_[4] = {}; // the box the last resize left
    // Repaints in full once a burst of wheel steps has ended; it only repaints, taking no event.
    QTimer* wheel_timer_ = nullptr;
    Wheel_Notches wheel_notches_;
    QRubberBand* rubber_band_ = nullptr;
};

// Lays out a record for a drawing surface of w x h logical pixels shown at device pixel ratio `ratio`:
// Client_Area and Viewport in device pixels, the panel band of positive kinds MDI_PANEL_HEIGHT logical
// pixels high (a surface lower than the band gives a drawing height of 0).
void Document_Layout(Window_View& view, int w, int h, double ratio);

// A position in logical pixels as device pixels (rounded).
QPoint Document_Device_Point(const QPointF& position, double ratio);

class Document_Window : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit Document_Window(QWidget* parent = nullptr);
    Document_View* View() const { return view_; }
    // Set while the window's record is being removed: the close is then final.
    void Set_Closing() { closing_ = true; }

signals:
    // A command that the frame hands on to the active document (accelerators, control notifications
    // and commands no menu handler took): the word with the identifier in the low 16 bits.
    void Command(std::int32_t word);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Document_View* view_;
    bool closing_ = false;
};

// Creates the document window of record `id` with a UTF-8 title: maximised when no document is
// active or the active one is maximised, else normal. Kinds above 0 open at the area's next
// cascade position with the size the record asks for, the others at the record's rectangle.
// The rectangle asked for is the record's Client_Area (left, top, right, bottom in the area's
// coordinates). On return the record holds the window (hWnd) and its drawing surface (hGLRC).
// False, after an "OpenGL Error" box, when no OpenGL context can be made for it; the record stays
// for the caller to remove.
bool Set_MDI_Title(std::int32_t id, std::string_view title);

// The document id of a window: 0 while no document is open; a window without a record while
// documents are open stops with "ID == 0 (Get_MDI_ID)" (Fatal_Stop).
std::int32_t Document_Window_ID(Window_Key window);

// The record of a window without the fatal check: 0 when none holds it. For paint and resize
// events, which may still reach a window whose record has just been removed, and for tools that
// keep a window key past its document.
std::int32_t Document_Record_Of(Window_Key key);

// The window of a record, nullptr outside the table or when the record holds no live window.
Document_Window* Document_Window_Of(std::int32_t id);

// The document windows in record order (1 to nMDI), live ones only.
QList<QMdiSubWindow*> Document_Windows_In_Order();

// Runs `run` with document id's drawing context current (routines that set GL state, such as fit
// all, which places the window's light) and leaves no context current afterwards. Without a live
// window it runs with whatever context is current.
void Document_With_Context(std::int32_t id, const std::function<void()>& run);

// Hands a command on to the active document window; false when there is none.
bool Document_Window_Command(std::int32_t word);

// Closes document `id`: its record leaves MDI_Table, the later records move down and every window's
// id follows its new position; then the window goes. Logged as "WM_CLOSE" and "MemCut_MDI, ...".
void Document_Close(std::int32_t id);
// The same when the item the document shows was removed (a workspace cut, a tree delete); logged
// as "WM_EXIT".
void Document_Exit(std::int32_t id);

// Connects the frame's MDI area: activating a document installs the document menu with its marks.
void Document_Windows_Attach(QMdiArea* area);
// Drops every record's window and surface keys (the frame is going away with its windows).
void Document_Windows_Forget();
