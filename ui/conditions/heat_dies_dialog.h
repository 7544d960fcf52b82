// The die heat-condition dialog ("Die Temperature"): one tab, "Condition", with the initial die
// temperature and the heat-transfer coefficient between die and workpiece, over OK and Cancel; the
// frame of the workpiece heat dialog. Texts in English and Korean (Language_Index 5).
//
// It works on a working record, which only an accepted OK writes (model/conditions/heat_conditions.h:
// HeatDIES_Check, which also stamps the unit system of the use); Cancel, Esc and the close box answer
// 0 and write nothing. The page shows any record and gives back its texts only when asked, so a
// library browser can show a record in it and read nothing back.
#pragma once

#include "model/conditions/condition_dialog_use.h"
#include "model/conditions/heat_conditions.h"
#include "model/records/library_records.h"
#include "ui/conditions/heat_condition_page.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

// The "Condition" page.
class HeatDIES_Page : public Heat_Condition_Page {
    Q_OBJECT
public:
    explicit HeatDIES_Page(QWidget* parent = nullptr);
    void Show_Record(const HeatDIES& record); // HeatDIES_Page_Show
    HeatDIES_Values Values() const;
};

// The page inside the die heat library browser (HeatDIES_Library_Page_Proc): the browser fills it
// from its record with Show_Record; it reads nothing back and Enter on it does nothing.
class HeatDIES_Library_Page : public HeatDIES_Page {
    Q_OBJECT
public:
    explicit HeatDIES_Library_Page(QWidget* parent = nullptr);
};

class HeatDIES_Dialog : public QDialog {
    Q_OBJECT
public:
    // Opens on `work` at the place of the last property dialog; `use` gives the unit stamped on OK
    // and what takes the focus back after closing.
    HeatDIES_Dialog(HeatDIES& work, Condition_Dialog_Use use, QWidget* owner = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    HeatDIES_Page* Page() const { return page_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Closing_Steps();

    HeatDIES& work_;
    const HeatDIES shown_;
    Condition_Dialog_Use use_;
    QTabWidget* tabs_ = nullptr;
    HeatDIES_Page* page_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally over `owner` on `work`: 1 after an accepted OK, else 0 with `work` as it was.
int HeatDIES_Dialog_Run(HeatDIES& work, Condition_Dialog_Use use, QWidget* owner);
