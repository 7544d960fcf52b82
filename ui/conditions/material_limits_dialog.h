// The limits dialog ("Assign Limits") of a material's flow-stress data: automatic from the model and
// table, or typed in by hand. Its rules are model/conditions/material_limits.h: it works on a copy of the
// working record, so only OK changes the record. Texts in English, Korean for Language_Index 5.
#pragma once

#include "model/conditions/material_limits.h"
#include "model/records/library_records.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Material_Limits_Dialog : public QDialog {
    Q_OBJECT
public:
    // Centred over `owner`.
    explicit Material_Limits_Dialog(Material& work, QWidget* owner = nullptr);

    QComboBox* Mode_List() const { return mode_; }
    QGroupBox* Group() const { return group_; }
    QLabel* Label(int row) const { return labels_[row]; }
    QLineEdit* Edit(int row) const { return edits_[row]; }
    QComboBox* Unit_List(int row) const { return units_[row]; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Mode_Chosen(int index);
    void Show_Values();
    void Close_Frame();

    Material& work_;
    Material_Limits_Edit edit_;
    QComboBox* mode_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLabel* labels_[MATERIAL_LIMIT_ROWS] = {};
    QLineEdit* edits_[MATERIAL_LIMIT_ROWS] = {};
    QComboBox* units_[MATERIAL_LIMIT_ROWS] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool placed_ = false;
};

// Runs the dialog modally over `owner` on the working record of the material dialog that opened it;
// 1 OK, 0 Cancel.
int Material_Limits_Dialog_Run(Material& work, QWidget* owner);
