// The die-type page ("TypeDIES"): a picture of the kind, the kind list and, by kind (the kind's
// layout of model/conditions/die_type_kinds.h), the spring values k, F and S, the force limit, a line of
// explanation, or the force table over time or distance with Add and Delete, which the binder kinds
// show together with the choice between automatic and user-defined limits of penetration depth and
// interfacial stress and the Advanced button of the binder spring.
//
// The page works on a record it does not own: the die-type dialog's working record, or the library
// browser's current die type. Editable, choosing a kind writes it into the record at once, and so do
// the table's cells, Add and Delete (at most 20 rows; a 21st is refused with "Maximum # of Items
// should be <= 20...!"); the value rows are read only by the dialog's OK (Values). A change of kind
// keeps the table and every value and lays the page out again from the record. Read-only (the
// library browser), choosing a kind only shows that layout: the record stays as it is, cells open
// nothing and Add and Delete do nothing; the binder spring dialog shows the values and stores nothing.
//
// The unit labels follow the unit system given (the owner's) and do not change while the page is open.
// The pictures are drawn in code.
#pragma once

#include "model/conditions/die_type_checks.h"
#include "model/records/library_records.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class Inplace_Grid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TypeDIES_Table_Model;

// The picture of a kind (1 to 8), or with kind 9 the binder spring's, drawn at `size`.
QPixmap TypeDIES_Picture(int kind, QSize size);

class TypeDIES_Page : public QWidget {
    Q_OBJECT
public:
    // `record` is shown (and, editable, edited); `unit` is the owner's unit system.
    TypeDIES_Page(TypeDIES& record, std::int32_t unit, bool editable, QWidget* parent = nullptr);

    QLabel* Picture() const { return picture_; }
    QComboBox* Kind_Box() const { return kind_; }
    QGroupBox* Value_Group() const { return values_; }
    QGroupBox* Limit_Group() const { return limits_; }
    QLabel* Explanation() const { return explanation_; }
    // Value rows 1 to 5.
    QLabel* Label(int row) const { return labels_[static_cast<std::size_t>(row - 1)]; }
    QLineEdit* Edit(int row) const { return edits_[static_cast<std::size_t>(row - 1)]; }
    QComboBox* Unit_Box(int row) const { return units_[static_cast<std::size_t>(row - 1)]; }
    Inplace_Grid* Table() const { return table_; }
    QPushButton* Add_Button() const { return add_; }
    QPushButton* Delete_Button() const { return delete_; }
    QPushButton* Advanced_Button() const { return advanced_; }
    QRadioButton* Automatic_Button() const { return automatic_; }
    QRadioButton* User_Defined_Button() const { return user_defined_; }

    // The kind the page is laid out for (0 before any).
    int Shown_Kind() const { return shown_kind_; }
    // Selects the kind's entry (1 to 8; any other kind clears the selection) and lays the page out
    // for it from the record, also when the entry was selected already.
    void Select_Kind(int kind);
    // What OK reads.
    TypeDIES_Page_Values Values() const;
    // A table cell as shown: row from 0, column 1 or 2.
    QString Cell_Text(int row, int column) const;
    // The selected table row (from 0), -1 when none.
    int Selected_Row() const;

    // Add and Delete of the table (the buttons' work; nothing on a read-only page).
    void Add_Row();
    void Delete_Row();
    // Opens the binder spring dialog over the page on the same record.
    void Open_Advanced();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Kind_Changed(int index);
    void Layout_Kind(int kind);
    void Limits_Chosen();
    void Place();

    TypeDIES& record_;
    std::int32_t unit_;
    bool editable_;
    int shown_kind_ = 0;
    QLabel* picture_ = nullptr;
    QComboBox* kind_ = nullptr;
    QGroupBox* values_ = nullptr;
    QGroupBox* limits_ = nullptr;
    QLabel* explanation_ = nullptr;
    std::array<QLabel*, TYPEDIES_VALUE_ROWS> labels_{};
    std::array<QLineEdit*, TYPEDIES_VALUE_ROWS> edits_{};
    std::array<QComboBox*, TYPEDIES_VALUE_ROWS> units_{};
    Inplace_Grid* table_ = nullptr;
    TypeDIES_Table_Model* model_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* insert_ = nullptr; // never shown
    QPushButton* advanced_ = nullptr;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* user_defined_ = nullptr;
};
