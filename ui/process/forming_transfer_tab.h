// The "Flip / Rotation / Transfer" page: how the workpiece is repositioned before the stage.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit).
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// Where the page's eight values sit in Zaveduv::Transfer_Value (the vector form's angle and
// distance, the table form's rotations and translations about and along X, Y, Z).
constexpr int TRANSFER_ANGLE = 0;
constexpr int TRANSFER_ROTATION_X = 1;
constexpr int TRANSFER_DISTANCE = 7;
constexpr int TRANSFER_TRANSLATION_X = 8;

class Forming_Transfer_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Transfer_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Transfer_Values Values() const;

    QComboBox* Kind_List() const { return kind_list_; }
    QComboBox* Rotation_Axis_List() const { return axis_list_[0]; }
    QComboBox* Translation_Axis_List() const { return axis_list_[1]; }
    QGroupBox* Rotation_Group() const { return group_[0]; }
    QGroupBox* Translation_Group() const { return group_[1]; }
    // The six table boxes: rotation X, Y, Z, translation X, Y, Z.
    QLineEdit* Table_Edit(int k) const { return table_edit_[k / 3][k % 3]; }
    QLineEdit* Angle_Edit() const { return vector_edit_[0]; }
    QLineEdit* Distance_Edit() const { return vector_edit_[1]; }
    // The captions above the boxes: group 0 rotation, 1 translation; column 0 to 2.
    QLabel* Caption(int group, int column) const { return caption_[group][column]; }

private:
    void Show_Kind();

    Zaveduv& working_;
    QComboBox* kind_list_ = nullptr;
    QGroupBox* group_[2] = {};
    QLabel* caption_[2][3] = {};
    QLineEdit* table_edit_[2][3] = {};
    QComboBox* axis_list_[2] = {};
    QLineEdit* vector_edit_[2] = {};
};
