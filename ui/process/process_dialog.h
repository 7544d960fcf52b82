// The "Process Control" dialog: a tree of pages on the left (Step; Set Default with the integer and
// real expert parameters; Advanced with remeshing and solver), the page of the selected item on the
// right, OK and Cancel below. Every page works on the one working record; the expert pages write it
// as their cells are committed, the step, remeshing and solver pages are read back on OK through
// Process_Dialog_Commit (model/process/process_page_values.h). A refused value keeps the dialog open on the
// page of the field, with the field focused. Cancel, Esc and the close box end with 0 and commit
// nothing.
#pragma once

#include "model/records/process_record.h"

#include <QDialog>

class Expert_Int_Page;
class Expert_Real_Page;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class Remesh_Criteria_Page;
class Solver_Options_Tab;
class Step_Range_Page;

class Process_Pages_Dialog : public QDialog {
    Q_OBJECT
public:
    // `work` is the record the pages show and OK writes; OK also copies the solver and remeshing
    // defaults into `accepted`. Texts in the language (Language_Index values: Korean for 5).
    Process_Pages_Dialog(Process& work, Process& accepted, bool two_d, int processors, int language,
                         QWidget* owner = nullptr);

    QTreeWidget* Tree() const { return tree_; }
    QStackedWidget* Page_Area() const { return pages_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    // The tree item of a slot (PROCESS_SLOT_*), the page of a slot (nullptr for the two groups) and the
    // page shown now.
    QTreeWidgetItem* Item_Of(int slot) const;
    QWidget* Page_Of(int slot) const;
    QWidget* Shown_Page() const;

    Step_Range_Page* Step_Page() const { return step_; }
    Expert_Int_Page* Expert_I_Page() const { return expert_i_; }
    Expert_Real_Page* Expert_R_Page() const { return expert_r_; }
    Remesh_Criteria_Page* Remeshing_Page() const { return remesh_; }
    Solver_Options_Tab* Solver_Page() const { return solver_; }

    // OK and Enter: the commit; on a refusal the message, the refused field, and the dialog stays.
    void accept() override;
    // Cancel, Esc and the close box: result 0.
    void reject() override;

private:
    void Page_Selected(QTreeWidgetItem* item);
    void Focus_Refused(int slot, int field);

    Process& work_;
    Process& accepted_;
    bool two_d_ = false;
    int processors_ = 1;
    int language_ = 0;
    QTreeWidget* tree_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    Step_Range_Page* step_ = nullptr;
    Expert_Int_Page* expert_i_ = nullptr;
    Expert_Real_Page* expert_r_ = nullptr;
    Remesh_Criteria_Page* remesh_ = nullptr;
    Solver_Options_Tab* solver_ = nullptr;
};

// Runs the dialog modally over owner on Process_Edit and Process_Accepted, for the open project's
// dimension, the machine's processors and the current language: 1 after OK, 0 otherwise.
int Process_Dialog_Run(QWidget* owner);
