// The binder spring dialog ("Advanced..."), opened modally from the die-type page of the binder kinds:
// a picture of the binder on its spring and damper beside the spring constant (k), preload (F),
// stroke (S), damping coefficient (C) and deformation exponent (n), the first three with the unit of
// the owner's unit system, over OK and Cancel. Texts in English and Korean (Language_Index 5).
//
// Editable, OK writes the five values into the record at once (TypeDIES_Advanced_Accept: the eight
// binder spring values are cleared first, nothing is checked or converted); they reach the owner's
// record only with the die-type dialog's OK. Read-only (the library browser) and on Cancel, Esc or
// the close box nothing is stored.
#pragma once

#include "model/records/library_records.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TypeDIES_Advanced_Dialog : public QDialog {
    Q_OBJECT
public:
    // Centred on `owner`; `unit` is the owner's unit system.
    TypeDIES_Advanced_Dialog(TypeDIES& record, std::int32_t unit, bool editable, QWidget* owner = nullptr);

    QLabel* Picture() const { return picture_; }
    // Rows 1 to 5: k, F, S, C, n.
    QLabel* Label(int row) const { return labels_[static_cast<std::size_t>(row - 1)]; }
    QLineEdit* Edit(int row) const { return edits_[static_cast<std::size_t>(row - 1)]; }
    // Rows 1 to 3; nullptr for rows 4 and 5, which have no unit.
    QComboBox* Unit_Box(int row) const {
        return row >= 1 && row <= 3 ? units_[static_cast<std::size_t>(row - 1)] : nullptr;
    }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TypeDIES& record_;
    bool editable_;
    bool placed_ = false;
    QLabel* picture_ = nullptr;
    QGroupBox* group_ = nullptr;
    std::array<QLabel*, 5> labels_{};
    std::array<QLineEdit*, 5> edits_{};
    std::array<QComboBox*, 3> units_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
