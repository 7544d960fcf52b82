// The DXF import dialog: shows the profiles made from a DXF drawing in the DXF window, with the DXF
// window's tool bar strip in its top right corner, and OK and Cancel below. The window fills the
// client area less 5 pixels at the sides, 31 at the top and 30 at the bottom. While the dialog is open
// the click tools repaint the window through it and the offset tool opens the offset dialog through
// it. OK works out the stage and position of every profile (Profile_Assign_Stages); turning the
// profiles into workspace models is not part of this build, and the user is told so.
#pragma once

#include <QDialog>

#include <string_view>

class DXF_Window;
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

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();

    DXF_Window* window_ = nullptr;
    QWidget* strip_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Insert, Model with a DXF file: reads the file (Open_DXF_File, which reports a file it cannot read),
// builds, numbers and stages the profiles (DXF_Import_Profiles) and shows them in the import dialog.
// An internal check that stops the building is shown in an error box and the drawing is released.
// Nothing is added to the workspace yet: always false.
bool DXF_Import_File(std::string_view path);
