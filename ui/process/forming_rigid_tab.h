// The "Rigid / Elastic Zone" page: the strain-rate limits of the rigid zone.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit). The page never writes the record itself.
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

class Forming_Rigid_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Rigid_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Rigid_Values Values() const;

    QRadioButton* Automatic_Radio() const { return automatic_; }
    QRadioButton* User_Radio() const { return user_; }
    QLineEdit* Min_Edit() const { return min_; }
    QLineEdit* Max_Edit() const { return max_; }
    QLabel* Note_Label() const { return note_; }

private:
    void Show_Automatic();
    void Show_User();

    Zaveduv& working_;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* user_ = nullptr;
    QLabel* min_label_ = nullptr;
    QLabel* max_label_ = nullptr;
    QLineEdit* min_ = nullptr;
    QLineEdit* max_ = nullptr;
    QLabel* note_ = nullptr;
};
