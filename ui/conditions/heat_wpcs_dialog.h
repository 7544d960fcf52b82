// The workpiece heat-condition dialog ("Workpiece Temperature"): two tabs over OK and Cancel,
// "Zaveduv" with the ambient temperature and the heat-transfer and radiation coefficients while the
// workpiece is formed, and "Dwelling / Transfer" with the same three while it waits and is carried,
// whether that is analysed at all ("Analysis") and, behind "&Advanced", the sub-dialog
// "Advanced..." with the times of the three phases (dwelling before forging, dwelling after
// forging, transfer after dwelling) that become time steps. Texts in English and Korean
// (Language_Index 5); the project's pages write the units with the degree sign.
//
// The dialog works on a working record: the sub-dialog's OK writes its phases into it at once, the
// dialog's OK checks both pages and writes them (model/conditions/heat_conditions.h: HeatWPCS_Dialog_Check)
// and answers 1; the opener copies the record back only then. Cancel, Esc and the close box answer 0. The
// pages show any record and give back their texts only when asked, so a library browser can show a record in
// them and read nothing back. The system's procedure names: Heat_Page_Proc (the dialog),
// HeatWPCS_Forming_Page_WSP and _PRJ, HeatWPCS_Dwelling_Page_WSP and _PRJ (the pages),
// Heat_Advanced_Proc (the sub-dialog), HeatWPCS_Open_Advanced and Open_Dialog_Heat_Advanced (its
// opening from the page).
#pragma once

#include "model/conditions/condition_dialog_use.h"
#include "model/conditions/heat_conditions.h"
#include "model/records/library_records.h"
#include "ui/conditions/heat_condition_page.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The "Zaveduv" page. `degree_units`: the unit boxes read "°C" rather than "C".
class HeatWPCS_Forming_Page : public Heat_Condition_Page {
    Q_OBJECT
public:
    HeatWPCS_Forming_Page(bool degree_units, QWidget* parent = nullptr);
    void Show_Record(const HeatWPCS& record); // HeatWPCS_Forming_Show
    HeatWPCS_Forming_Values Values() const;
};

// The "Dwelling / Transfer" page; its "&Advanced" button is Advanced_Button(), which the owner
// connects.
class HeatWPCS_Dwelling_Page : public Heat_Condition_Page {
    Q_OBJECT
public:
    HeatWPCS_Dwelling_Page(bool degree_units, QWidget* parent = nullptr);
    void Show_Record(const HeatWPCS& record); // HeatWPCS_Dwelling_Show
    HeatWPCS_Dwelling_Values Values() const;
};

// The "Advanced..." sub-dialog over `owner` (the Dwelling / Transfer page), centred on it, on the phases of
// `work`.
class HeatWPCS_Advanced_Dialog : public QDialog {
    Q_OBJECT
public:
    HeatWPCS_Advanced_Dialog(HeatWPCS& work, QWidget* owner = nullptr);
    // The library browser's viewer (Heat_Advanced_Proc_LIB): shows the phases of `shown` as they
    // stand (Heat_Advanced_Show_LIB); its boxes still enable their edits, OK does nothing and leaves
    // it open, Cancel and the close box close it. Nothing is written anywhere.
    struct Library_View {};
    HeatWPCS_Advanced_Dialog(const HeatWPCS& shown, Library_View, QWidget* owner = nullptr);

    QCheckBox* Phase_Box(int k) const { return boxes_[k]; } // k = 0, 1, 2
    QLineEdit* Time_Edit(int k) const { return times_[k]; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    HeatWPCS_Advanced_Values Values() const;

    // OK: HeatWPCS_Advanced_Check; accepted, the phases are written and the dialog ends with 1.
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build(const HeatWPCS_Advanced_Values& v, QWidget* owner);

    HeatWPCS* work_ = nullptr; // nullptr in the library viewer
    const HeatWPCS shown_;
    std::array<QGroupBox*, 3> frames_{};
    std::array<QCheckBox*, 3> boxes_{};
    std::array<QLabel*, 3> pictures_{};
    std::array<QLineEdit*, 3> times_{};
    std::array<QComboBox*, 3> units_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The two pages inside the workpiece heat library browser (HeatWPCS_Forming_Page_LIB and
// HeatWPCS_Dwelling_Page_LIB): the browser fills them from its record with Show_Record; they read
// nothing back, Enter on them does nothing, and "&Advanced" shows the phases of `shown` (the
// browser's current record) in the read-only "Advanced...".
class HeatWPCS_Forming_Page_LIB : public HeatWPCS_Forming_Page {
    Q_OBJECT
public:
    explicit HeatWPCS_Forming_Page_LIB(QWidget* parent = nullptr);
};

class HeatWPCS_Dwelling_Page_LIB : public HeatWPCS_Dwelling_Page {
    Q_OBJECT
public:
    explicit HeatWPCS_Dwelling_Page_LIB(const HeatWPCS& shown, QWidget* parent = nullptr);

private:
    const HeatWPCS& shown_;
};

class HeatWPCS_Dialog : public QDialog {
    Q_OBJECT
public:
    // Opens on `work` at the place of the last property dialog; `use` gives the unit stamped on OK,
    // the unit texts and what takes the focus back after closing.
    HeatWPCS_Dialog(HeatWPCS& work, Condition_Dialog_Use use, QWidget* owner = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    HeatWPCS_Forming_Page* Forming_Page() const { return forming_; }
    HeatWPCS_Dwelling_Page* Dwelling_Page() const { return dwelling_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Open_Advanced();
    void Closing_Steps();

    HeatWPCS& work_;
    const HeatWPCS shown_;
    Condition_Dialog_Use use_;
    QTabWidget* tabs_ = nullptr;
    HeatWPCS_Forming_Page* forming_ = nullptr;
    HeatWPCS_Dwelling_Page* dwelling_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally over `owner` on `work`: 1 after an accepted OK, else 0 (`work` may then
// hold phases an accepted "Advanced..." wrote; the opener discards it).
int HeatWPCS_Dialog_Run(HeatWPCS& work, Condition_Dialog_Use use, QWidget* owner);
