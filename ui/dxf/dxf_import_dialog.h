// The DXF import dialog: shows the profiles made from a DXF drawing in the DXF window, with the DXF
// window's tool bar strip in its top right corner, the number of line segments and arcs still open at
// the top left, and OK and Cancel below. The window fills the client area less 5 pixels at the sides,
// 31 at the top and 30 at the bottom. While the dialog is open the click tools repaint the window
// through it and the offset tool opens the offset dialog through it.
//
// Over a frame window the dialog takes the frame's size less 3 button widths across and 4 down (at
// least 8 and 6 button widths), centred on it. OK lays the profiles out and names them
// (DXF_Import_Accept) and ends the dialog accepted when there were profiles, rejected otherwise;
// Cancel and the close box end it rejected. Any end clears the status bar text.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>

class DXF_Window;
class QLabel;
class QPushButton;

class DXF_Import_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit DXF_Import_Dialog(QWidget* parent = nullptr);
    ~DXF_Import_Dialog() override;

    DXF_Window* Window() const { return window_; }
    QWidget* Toolbar_Strip() const { return strip_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    QLabel* Open_Label() const { return label_; }
    QLabel* Count_Label() const { return count_; }

    // The name of the DXF file being imported, which the accepted profiles carry in their names.
    void Set_File_Name(std::string_view name) { file_name_ = name; }

    void accept() override;
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();

    DXF_Window* window_ = nullptr;
    QWidget* strip_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::string file_name_;
};

// The dialog's client size over a frame of frame_w x frame_h pixels, b the dialog button width:
// max(frame_w - 3b, 8b) x max(frame_h - 4b, 6b).
QSize DXF_Import_Dialog_Size(int frame_w, int frame_h, int b);

// The dialog as the DXF import shows it, modally over the active window, with the profiles named
// after `file_name` on OK: 1 when accepted with profiles, else 0. DXF_Import_Dialog_Install makes it
// the dialog of every DXF import (Install_DXF_Import_Dialog, model/dxf/drawing_bodies.h) and sends the
// core's repaint requests (DXF_Set_Repaint_Sink) to the drawing of the dialog that is open.
int DXF_Import_Dialog_Run(std::string_view file_name);
void DXF_Import_Dialog_Install();

// Insert, Model with a DXF file: the workspace import (Import_DXF_File), which runs this dialog once
// the program's wiring has installed it. True when profiles were added to the workspace.
bool DXF_Import_File(std::string_view path);
