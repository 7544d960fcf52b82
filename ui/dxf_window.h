// The DXF window: the drawing area of the DXF import dialog, which shows the profiles of a DXF drawing
// (gl/dxf_window_draw.h) and carries out the click tools of the DXF window's tool word DXF.Tool_Mode
// (numbering, deleting, offset; model/dxf_profile_ids.h) and the view drags of the mouse tool word
// (pan, zoom window, dynamic zoom; the high half of Select.Mouse).
//
// While it exists its document-window record (kind MDI_KIND_DXF) is the last record of MDI_Table; it
// appends the record when it is made (identity view, fitted to the drawing on first show) and removes
// it when it goes. A left click (button released less than 3 pixels from where it went down) runs the
// click tool and repaints when the tool reports a change. Ctrl+E and Ctrl+F send the "Zoom Extents"
// command (-118) through the command sink, which the dialog points at its tool bar.
//
// The wheel zooms about the pointer like in the document windows (whole notches of 120, parts of a
// notch summed); after a wheel zoom a 300 ms single-shot timer clears the wheel marker and repaints.
// The timer takes no events of its own: keys, paints and closes pressed meanwhile arrive as usual.
#pragma once

#include <QOpenGLWidget>
#include <QPoint>
#include <QTimer>

#include <cstdint>
#include <functional>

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

    std::function<void(int command)> command_sink_;
    bool fitted_ = false;
    bool pressed_ = false;
    QPoint press_;
    QPoint last_;
    QTimer wheel_timer_;
    int wheel_delta_ = 0; // the part of a notch not yet turned into a zoom
};
