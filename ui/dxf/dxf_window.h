// The DXF window: the drawing area of the DXF import dialog, which shows the profiles of a DXF drawing
// (gl/dxf_window_draw.h) and carries out the click tools of the DXF window's tool word DXF.Tool_Mode
// (numbering, deleting, offset; model/dxf/dxf_profile_ids.h). Presses, moves, releases and the wheel go
// to the view gestures of every OpenGL window (gl/view_gestures.h) with the same key state as in the
// document windows: the mouse tool word (the high half of Select.Mouse: pan, zoom window, dynamic
// zoom) steers a plain left drag, Shift, Ctrl and the middle button force their gestures, and a drag
// shows its quick frame.
//
// While it exists its document-window record (kind MDI_KIND_DXF) is the last record of MDI_Table; it
// appends the record when it is made (identity view, fitted to the drawing on first show) and removes
// it when it goes. A left click (the gesture's release less than 3 pixels from where it went down)
// runs the click tool and repaints when the tool reports a change. Ctrl+E and Ctrl+F send the "Zoom Extents"
// command (-118) through the command sink, which the dialog points at its tool bar.
//
// The wheel zooms about the pointer like in the document windows (whole notches of 120, parts of a
// notch summed); after a wheel zoom a 300 ms single-shot timer clears the wheel marker and repaints.
// The timer takes no events of its own: keys, paints and closes pressed meanwhile arrive as usual.
#pragma once

#include "ui/common/mouse_keys.h"

#include "gl/view_gestures.h"

#include <QOpenGLWidget>
#include <QPoint>
#include <QTimer>

#include <cstdint>
#include <functional>

class DXF_Window;
class QRubberBand;

// What the view gestures ask of a DXF window: repaints, the rubber band, and its own fit of the
// drawing for the zoom extents. It has no selection pass, pick tools or context menu.
class DXF_Gesture_Acts : public View_Gesture_Acts {
public:
    explicit DXF_Gesture_Acts(DXF_Window& window) : window_(window) {}
    void Zoom(std::int32_t id, std::int32_t mode) override;
    void Quick_Frame(std::int32_t id) override;
    void Redraw(std::int32_t id) override;
    void Rubber_Band(std::int32_t id) override;
    std::int32_t Pick_Hit(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t Symmetry_Plane_Delete(std::int32_t, std::int32_t) override { return 0; }

private:
    DXF_Window& window_;
};

class DXF_Window : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit DXF_Window(QWidget* parent = nullptr);
    ~DXF_Window() override;

    // The window's number in MDI_Table (0 once the record is gone).
    std::int32_t Record() const;

    // Where Ctrl+E and Ctrl+F send their command; without a sink the window fits itself.
    void Set_Command_Sink(std::function<void(int command)> sink) { command_sink_ = std::move(sink); }

    // The click at a widget point, as a release within 3 pixels of the press does it.
    void Click_At(QPoint point);

    // The wheel timer, running from a wheel zoom until its repaint.
    const QTimer& Wheel_Timer() const { return wheel_timer_; }

    // The rubber band of a zoom window between two points in the gesture handlers' form (device
    // pixels, y up from the bottom); it goes at the next button release.
    void Show_Rubber_Band(const std::int32_t p0[2], const std::int32_t p2[2]);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Fit_Record_To_Widget();
    QPoint Device(QPoint p) const;
    // The record id with the window's acts installed for the gesture handlers; 0 without a record.
    std::int32_t Gesture_Record();

    std::function<void(int command)> command_sink_;
    bool fitted_ = false;
    bool pressed_ = false; // a left press of this window is in progress
    QTimer wheel_timer_;
    Wheel_Notches wheel_notches_; // the part of a notch not yet turned into a zoom
    DXF_Gesture_Acts acts_{*this};
    QRubberBand* rubber_band_ = nullptr;
};
