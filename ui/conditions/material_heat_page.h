// The Heat page of the material property dialog: the thermal-conductivity and volumetric heat-capacity
// tables of the working material, each with Add and Delete. Cells are stored as they are typed; the
// page's logic is model/conditions/material_heat_page.h.
#pragma once

#include "model/records/library_records.h"

#include <QWidget>

class QGroupBox;
class QPushButton;
class Material_Cell_Grid;

class Material_Heat_Page : public QWidget {
    Q_OBJECT
public:
    Material_Heat_Page(Material& work, QWidget* parent = nullptr);
    // Commits the cell in edit; the tables store every value as it is typed.
    void Read_Back();

    // The controls of table 1 (conductivity) or 2 (heat capacity), for the dialog's tests.
    Material_Cell_Grid* Table(int table) const { return table == 1 ? conductivity_ : capacity_; }
    QPushButton* Add_Button(int table) const { return table == 1 ? add_[0] : add_[1]; }
    QPushButton* Delete_Button(int table) const { return table == 1 ? delete_[0] : delete_[1]; }
    QGroupBox* Group(int table) const { return table == 1 ? group_[0] : group_[1]; }

    // Add and Delete of table 1 or 2, as their buttons run them.
    void Add_Row(int table);
    void Delete_Row(int table);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place_Controls();

    Material& work_;
    QGroupBox* group_[2] = {};
    Material_Cell_Grid* conductivity_ = nullptr;
    Material_Cell_Grid* capacity_ = nullptr;
    QPushButton* add_[2] = {};
    QPushButton* delete_[2] = {};
};
