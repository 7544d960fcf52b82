// The Elastic page of the material property dialog: Young's modulus, Poisson's ratio, density and
// the coefficient of thermal expansion of the working material, each with its unit in the unit
// system of the dialog's pool. Labels in English, Korean for Language_Index 5.
#pragma once

#include "model/conditions/material_dialog_values.h"
#include "model/records/library_records.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class Material_Elastic_Page : public QWidget {
    Q_OBJECT
public:
    // `unit_system` is the pool's (1 kgf/mm^2, 2 MPa): it chooses the units shown.
    Material_Elastic_Page(Material& work, int unit_system, QWidget* parent = nullptr);

    // Writes the working record's four values into the boxes.
    void Fill();
    // Stores the four boxes into the working record (Material_Elastic_Read_Back): a box left as Fill
    // wrote it keeps the value exactly. False when a box was refused: its message has been shown,
    // the focus is on it and the record is unchanged.
    bool Read_Back();

    QGroupBox* Group() const { return group_; }
    QLabel* Label(int row) const { return labels_[row]; }
    QLineEdit* Edit(int row) const { return edits_[row]; }
    // The unit list of a row; nullptr for Poisson's ratio, which has no unit.
    QComboBox* Unit_List(int row) const { return units_[row]; }

private:
    Material& work_;
    int unit_system_ = 0;
    QGroupBox* group_ = nullptr;
    QLabel* labels_[MATERIAL_ELASTIC_ROWS] = {};
    QLineEdit* edits_[MATERIAL_ELASTIC_ROWS] = {};
    QComboBox* units_[MATERIAL_ELASTIC_ROWS] = {};
    Material_Elastic_Values shown_ = {};
};
