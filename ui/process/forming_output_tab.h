// The "Output Divisions" page: when results are stored and how many solution steps the stage has.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit).
//
// The page writes into the working record at once only what the user settles here and no OK reads:
// the weight while the slider moves, and through "..." the stroke control (re-read from the Stroke
// page, whose method decides the table's unit), the user-division type and, when the table dialog
// ends with OK, the table and its row count.
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

class Forming_Output_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Output_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Output_Values Values() const;

    // Rows of the type list.
    enum Kind_Row : int { ROW_MULTIPLE = 0, ROW_WEIGHTED = 1, ROW_SEPARATOR = 2, ROW_USER = 3 };

    // The user-division table dialog; Output_Steps_Popup_Run unless a test puts its own in place.
    using Table_Runner = std::function<int(Zaveduv& working, bool time_based, QWidget* owner)>;
    void Set_Table_Runner(Table_Runner runner) { table_runner_ = std::move(runner); }

    // "...": takes the stroke method from the Stroke page, then runs the table dialog on a copy of
    // the table. Returns false when the Stroke page shows a separator (the message was shown and
    // nothing changed).
    bool Open_Table();

    QComboBox* Kind_List() const { return kind_list_; }
    QLineEdit* Multiple_Edit() const { return multiple_; }
    QLineEdit* Weighted_Edit() const { return weighted_; }
    QLineEdit* Table_Count_Edit() const { return table_count_; }
    QPushButton* Table_Button() const { return table_button_; }
    QSlider* Weight_Slider() const { return weight_; }
    QLabel* Weight_Label() const { return weight_value_; }
    QRadioButton* Steps_Automatic() const { return steps_automatic_; }
    QRadioButton* Steps_User() const { return steps_user_; }
    QLineEdit* Steps_Edit() const { return steps_; }

private:
    void Kind_Changed(int row);
    void Weight_Moved(int weight);
    void Steps_Choice_Changed();

    Zaveduv& working_;
    Table_Runner table_runner_;
    QComboBox* kind_list_ = nullptr;
    QLabel* multiple_label_ = nullptr;
    QLabel* weighted_label_ = nullptr;
    QLabel* table_label_ = nullptr;
    QLineEdit* multiple_ = nullptr;
    QLineEdit* weighted_ = nullptr;
    QLineEdit* table_count_ = nullptr;
    QPushButton* table_button_ = nullptr;
    QWidget* table_row_ = nullptr;
    QLabel* weight_caption_ = nullptr;
    QWidget* weight_box_ = nullptr; // the scale above, the slider and the scale below
    QSlider* weight_ = nullptr;
    QLabel* weight_value_ = nullptr;
    QRadioButton* steps_automatic_ = nullptr;
    QRadioButton* steps_user_ = nullptr;
    QLineEdit* steps_ = nullptr;
};
