// The "Stroke" page: the stroke-control method and its values, and the picking of P1 and P2.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit).
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class Forming_Stroke_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Stroke_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Stroke_Values Values() const;
    // The working record went to another unit system (`before` is what it held): a force limit left
    // as shown shows the converted value, and the force caption names the new unit.
    void Show_Converted(const Zaveduv_Carried& before);
    // The method list (its selected row is the stroke method).
    QComboBox* Method_List() const { return method_list_; }
    // The one-entry caption lists of the value rows (row 2: time, distance or ratio; row 3: the limit).
    QComboBox* Value_Caption() const { return value_caption_; }
    QComboBox* Limit_Caption() const { return limit_caption_; }
    QLineEdit* Time_Edit() const { return time_edit_; }
    QLineEdit* Distance_Edit() const { return distance_edit_; }
    QLineEdit* Ratio_Edit() const { return ratio_edit_; }
    QLineEdit* Limit_Edit() const { return limit_edit_; }
    QPushButton* Pick_Button() const { return pick_button_; }
    QCheckBox* Piercing_Check() const { return piercing_check_; }

private:
    void Show_Method();
    void Pick_Nodes();

    Zaveduv& working_;
    bool two_d_ = false;
    QComboBox* method_list_ = nullptr;
    QComboBox* value_caption_ = nullptr;
    QComboBox* limit_caption_ = nullptr;
    QLineEdit* time_edit_ = nullptr;
    QLineEdit* distance_edit_ = nullptr;
    QLineEdit* ratio_edit_ = nullptr;
    QLineEdit* limit_edit_ = nullptr;
    QPushButton* pick_button_ = nullptr;
    QCheckBox* piercing_check_ = nullptr;
};
