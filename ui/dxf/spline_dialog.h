// The spline conversion dialog: asked once per DXF import when the drawing holds splines. It lists
// the splines (type, degree and counts), and asks for the tolerance, relative to each spline's size
// or absolute, and whether the splines become point lists (lines) or biarc lists (arcs). OK runs the
// checks of model/dxf/dxf_spline_dialog.h, which store the settings into the DXF record; Cancel and the
// close box leave them as they were. The dialog opens where the last property dialog was closed and
// stores its own rectangle there when it closes.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class Dialog_DXF_Spline : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_DXF_Spline(QWidget* owner);

    // A command of the dialog by its control identifier (IDC_SPLINE_... of model/dxf/dxf_spline_dialog.h,
    // or IDOK / IDCANCEL).
    void Command(int id);

    QRadioButton* Relative_Button() const { return relative_; }
    QRadioButton* Absolute_Button() const { return absolute_; }
    QLineEdit* Relative_Edit() const { return relative_edit_; }
    QLineEdit* Absolute_Edit() const { return absolute_edit_; }
    QRadioButton* Point_List_Button() const { return point_list_; }
    QRadioButton* Biarc_List_Button() const { return biarc_list_; }
    QTableWidget* Spline_List() const { return list_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override; // Enter: the checks of OK
    void reject() override; // Esc and the close box: Cancel

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    void Close(int result);

    QLabel* picture_ = nullptr;
    QGroupBox* curve_group_ = nullptr;
    QTableWidget* list_ = nullptr;
    QGroupBox* tolerance_group_ = nullptr;
    QRadioButton* relative_ = nullptr;
    QRadioButton* absolute_ = nullptr;
    QLineEdit* relative_edit_ = nullptr;
    QLineEdit* absolute_edit_ = nullptr;
    QGroupBox* convert_group_ = nullptr;
    QRadioButton* point_list_ = nullptr;
    QRadioButton* biarc_list_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally, owned by owner (the frame): 1 after an accepted OK, 0 after Cancel or
// closing. The runner the program installs for Open_Dialog_DXF_Spline.
int DXF_Spline_Proc(QWidget* owner);
