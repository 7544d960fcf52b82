// The "Spring Back" page: a spring-back analysis after the stage, offered in elastoplastic projects,
// with its number of solution steps and the multiple of step at which its results are stored.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit). The page itself stores nothing.
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

class Forming_Spring_Back_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Spring_Back_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Spring_Back_Values Values() const;

    QComboBox* Analysis_List() const { return analysis_list_; }
    QComboBox* Division_List() const { return division_list_; }
    QLineEdit* Multiple_Edit() const { return multiple_; }
    QLineEdit* Steps_Edit() const { return steps_; }

private:
    void Analysis_Changed(int row);

    Zaveduv& working_;
    QComboBox* analysis_list_ = nullptr;
    QComboBox* division_list_ = nullptr;
    QLineEdit* multiple_ = nullptr;
    QLineEdit* steps_ = nullptr;
};
