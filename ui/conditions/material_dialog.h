// The material property dialog: one working material on four tab pages (Elastic, Plastic, Heat,
// Plot) over OK and Cancel. It serves two instances (model/conditions/material_dialog_values.h), the
// project's and the workspace's, which differ only in the working record, the unit system, the plot kind and
// what is activated again when the dialog closes.
//
// The pages edit the working record in place. It opens on the Plastic page, which is read back once
// before the user acts (so the record is in the pool's units), and the Elastic page is then filled
// from the record as converted. Leaving the Elastic, Plastic or Heat page reads that page back; the
// Plot page reads nothing and is filled again whenever it is shown. OK (or Enter) reads back the
// Elastic, Plastic and Heat pages and ends with 1; Cancel, Esc in any page and the close box end
// with 0. Whichever way it closes it records its frame in Dialog_Placement, where the next property
// dialog opens, and clears the status bar. The opener copies the working record back only on 1.
#pragma once

#include "model/conditions/material_dialog_values.h"

#include <QDialog>

class Material_Elastic_Page;
class Material_Heat_Page;
class Material_Plastic_Page;
class Material_Plot_Page;
class QPushButton;
class QTabWidget;

class Material_Property_Dialog : public QDialog {
    Q_OBJECT
public:
    // Texts in the language of Language_Index.
    explicit Material_Property_Dialog(const Material_Dialog_Instance& instance, QWidget* owner = nullptr);

    // The tab control with the four pages in tab order (entries 0 Elastic to 3 Plot).
    QTabWidget* Page_Windows() const { return tabs_; }
    Material_Elastic_Page* Elastic_Page() const { return elastic_; }
    Material_Plastic_Page* Plastic_Page() const { return plastic_; }
    Material_Heat_Page* Heat_Page() const { return heat_; }
    Material_Plot_Page* Plot_Page() const { return plot_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    // The page shown now and the one shown before it.
    int Current_Page() const { return current_; }
    int Previous_Page() const { return previous_; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Page_Switch(int selected);
    // Reads a page back into the working record; false when a box of it was refused.
    bool Read_Back(int page);
    void Close_Frame();

    Material_Dialog_Instance instance_;
    QTabWidget* tabs_ = nullptr;
    Material_Elastic_Page* elastic_ = nullptr;
    Material_Plastic_Page* plastic_ = nullptr;
    Material_Heat_Page* heat_ = nullptr;
    Material_Plot_Page* plot_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int current_ = MATERIAL_PAGE_FIRST;
    int previous_ = MATERIAL_PAGE_FIRST;
    bool placed_ = false;
    bool closed_ = false;
};

// Runs the dialog of `instance` modally over `owner`; re-activates the instance's remembered item or
// row when it has closed. 1 after OK, 0 otherwise. Without a working record it answers 0.
int Material_Dialog_Run(const Material_Dialog_Instance& instance, QWidget* owner);
