// The Plastic page of the material property dialog: the flow-stress model of the working material,
// its constants and its flow-stress table. The page draws the constants area that
// Material_Constants_Show describes for the chosen model; its logic is
// model/conditions/material_plastic_page.h.
#pragma once

#include "model/conditions/material_models.h"
#include "model/records/library_records.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Material_Cell_Grid;

class Material_Plastic_Page : public QWidget {
    Q_OBJECT
public:
    // `work` is the dialog's working record, `unit_system` the unit system of its pool (1 kgf/mm^2,
    // 2 MPa), to which the page brings the record.
    Material_Plastic_Page(Material& work, int unit_system, QWidget* parent = nullptr);
    // Stores the page's controls into the working record. A record whose unit the read-back changed
    // is shown again, in the pool's unit. False when a box was refused: its message has been shown,
    // the focus is on it and the record is unchanged.
    bool Read_Back();

    // The controls, for the dialog's tests.
    QComboBox* Model_List() const { return model_list_; }
    QLabel* Picture() const { return picture_; }
    QGroupBox* Group() const { return group_; }
    QLabel* Row_Label(int row) const { return row_labels_[static_cast<std::size_t>(row - 1)]; }
    QLineEdit* Value_Box(int row) const { return value_boxes_[static_cast<std::size_t>(row - 1)]; }
    QComboBox* Unit_Box(int row) const { return unit_boxes_[static_cast<std::size_t>(row - 1)]; }
    QLabel* Count_Label(int box) const { return count_labels_[static_cast<std::size_t>(box - 1)]; }
    QComboBox* Count_Box(int box) const { return count_boxes_[static_cast<std::size_t>(box - 1)]; }
    QLabel* Numbered_Label(int row) const { return numbered_labels_[static_cast<std::size_t>(row - 1)]; }
    QLineEdit* Numbered_Box(int row) const { return numbered_boxes_[static_cast<std::size_t>(row - 1)]; }
    Material_Cell_Grid* Table() const { return table_; }
    QPushButton* Advanced() const { return advanced_; }
    // The formula picture of slot 1 to 16 (model list order; 101 shows that of 4), 245 by 60 pixels
    // or the size given; a slot outside gives a blank picture.
    static QPixmap Formula_Picture(int slot, QSize size = QSize(245, 60));

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Model_Chosen(int index);
    void Count_Chosen(int box, int selection);
    void Show_Constants();
    void Show_Picture();
    void Place_Controls();
    void Fit_Table_Columns();
    QWidget* Control(int id) const;

    Material& work_;
    int unit_system_;
    int picture_slot_ = 0;
    Material_Constants_View view_; // what the boxes were filled from

    QComboBox* model_list_ = nullptr;
    QLabel* picture_ = nullptr;
    QGroupBox* group_ = nullptr;
    std::array<QLabel*, 5> row_labels_{};
    std::array<QLineEdit*, 5> value_boxes_{};
    std::array<QComboBox*, 5> unit_boxes_{};
    std::array<QLabel*, 3> count_labels_{};
    std::array<QComboBox*, 3> count_boxes_{};
    std::array<QLabel*, 9> numbered_labels_{};
    std::array<QLineEdit*, 9> numbered_boxes_{};
    Material_Cell_Grid* table_ = nullptr;
    QPushButton* advanced_ = nullptr;
    QCheckBox* removing_ = nullptr;
};
