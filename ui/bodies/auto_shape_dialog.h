// The automatic-shape dialog: five picture buttons (circular cylinder, cylindrical pipe, box, sphere,
// elliptic cylinder; in two-dimensional work only the first, second and fourth) and up to four
// dimension fields, with its texts in five languages. It opens on a copy of AutoShape (the shown
// shape, never a hidden one, and the stored values) and commits to AutoShape only on OK after
// AutoShape_Check has accepted the input; a failing check shows its message and keeps the dialog
// open. Cancel, Escape and the close box change nothing. The dialog opens at the remembered dialog
// position, kept on the screen, and stores its rectangle there when it closes.
#pragma once

#include "model/workspace/auto_shape_checks.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class AutoShape_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoShape_Dialog(QWidget* parent = nullptr);

    // Button of shape k (1 to 5), label and field of dimension row k (1 to 4).
    QPushButton* Shape_Button(int k) const { return shape_[k - 1]; }
    QLabel* Row_Label(int k) const { return label_[k - 1]; }
    QLineEdit* Row_Field(int k) const { return field_[k - 1]; }
    QGroupBox* Type_Group() const { return type_; }
    QGroupBox* Size_Group() const { return size_; }
    QLabel* Unit_Label() const { return unit_label_; }
    QComboBox* Unit_List() const { return unit_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    // The shape whose button is checked (0 none).
    std::int32_t Checked_Shape() const;

    void accept() override; // runs the checks; closes with 1 only when they pass
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Set_Labels();
    void Shape_Command(std::int32_t shape);
    void Place();

    AutoShape_Record work_;
    std::array<QPushButton*, 5> shape_{};
    std::array<QLabel*, 4> label_{};
    std::array<QLineEdit*, 4> field_{};
    QGroupBox* type_ = nullptr;
    QGroupBox* size_ = nullptr;
    QLabel* unit_label_ = nullptr;
    QComboBox* unit_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The text a field shows for a value: fixed point with 11 decimals, trailing zeros and a bare point
// removed, no leading blanks ("0" for zero and for anything that rounds to it).
std::string AutoShape_Field_Text(double value);

// The picture of a shape button (1 to 5), drawn in code, 48 x 48 pixels.
QPixmap AutoShape_Picture(std::int32_t shape);

// Runs the dialog modally over `owner`: 1 when the input was accepted and AutoShape holds it, 0 when
// the user cancelled or closed the dialog.
int AutoShape_Dimension_Dialog(QWidget* owner);
