// The profile offset dialog ("Define Offset..."), opened modally by the offset tool of the DXF window
// for one profile: it shows the profile's identifier (DXF.Offset_ID) and edits its offset
// (DXF.Offset_Value). OK writes the value only when the check accepts it (model/dxf/profile_offset.h) and
// ends with result 1; Cancel, Esc and the close box end with 0. Every way out stores the dialog's
// rectangle as the place of the next dialog and clears the status text.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class DXF_Offset_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit DXF_Offset_Dialog(QWidget* owner);

    QLabel* Picture() const { return picture_; }
    QLabel* ID_Text() const { return id_text_; }
    QLineEdit* Value_Edit() const { return edit_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    QGroupBox* ID_Group() const { return id_group_; }
    QGroupBox* Offset_Group() const { return offset_group_; }

    // OK: the check of the entered text; the dialog stays open when it refuses.
    void accept() override;
    // Cancel, Esc and the close box.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Closing_Steps();

    int u_ = 0; // width unit of the dialogs
    int h_ = 0; // row unit of the dialogs
    QLabel* picture_ = nullptr;
    QFrame* separator_ = nullptr;
    QGroupBox* id_group_ = nullptr;
    QLabel* id_text_ = nullptr;
    QGroupBox* offset_group_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally over owner; 1 when a value was accepted (it is then in DXF.Offset_Value),
// else 0.
int DXF_Offset_Dialog_Run(QWidget* owner);
