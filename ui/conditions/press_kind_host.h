// The kind page host of the press dialog and of the press library browser: a combobox of the five
// press kinds ("Tabular Motion", "Periodic Motion", "Hammer", "Crank Press", "Slave Motion") over the
// five kind pages, which cover the host and leave the band of the combobox free; the page of the
// chosen entry is shown.
//
// Editable (the press dialog), it opens on the entry of the record's Kind, and choosing an entry sets
// the Kind (2, -2, 3, 4, 102) and lists the record's rows on the motion pages. Read-only (the library
// browser's preview), choosing an entry only shows its page: the record stays as it is and the
// browser fills the pages itself (their Refresh). The five kinds share the one table of the record:
// switching neither clears nor converts it.
#pragma once

#include "model/conditions/press_checks.h"
#include "model/conditions/press_pages.h"
#include "model/records/library_records.h"

#include <QString>
#include <QWidget>

class QComboBox;
class Press_Crank_Page;
class Press_Hammer_Page;
class Press_Motion_Page;
class Press_Slave_Page;

// The layout units of the press pages and dialogs: the width of a value column or button and the
// height of a row of controls, pixels.
int Press_Column_Width();
int Press_Row_Height();

class Press_Kind_Host : public QWidget {
    Q_OBJECT
public:
    // `record` is the record the pages show (and, editable, edit); `context` gives the analysis and
    // unit system the hammer page shows and whether it is the project's dialog (its slave page picks
    // the stroke-control nodes; the workspace's shows the distance disabled).
    Press_Kind_Host(Press& record, const Press_Dialog_Context& context, bool editable,
                    QWidget* parent = nullptr);

    QComboBox* Kind_Box() const { return kinds_; }
    // The selected entry (PRESS_ENTRY_*), -1 when none.
    int Entry() const;
    // Selects the entry and shows its page as a choice of the user does.
    void Select_Entry(int entry);
    // The page of an entry, and the one shown.
    QWidget* Page(int entry) const;
    QWidget* Shown_Page() const;
    Press_Motion_Page* Tabular_Page() const { return tabular_; }
    Press_Motion_Page* Periodic_Page() const { return periodic_; }
    Press_Hammer_Page* Hammer_Page() const { return hammer_; }
    Press_Crank_Page* Crank_Page() const { return crank_; }
    Press_Slave_Page* Slave_Page() const { return slave_; }

    // What the dialog's OK reads: the entry and the values of the hammer, crank and slave pages.
    Press_Page_Values Values() const;

signals:
    // The project's slave page asks for the stroke-control nodes to be picked.
    void Pick_Nodes_Requested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Entry_Chosen(int entry);

    Press& record_;
    bool editable_;
    QComboBox* kinds_ = nullptr;
    QWidget* shown_ = nullptr;
    Press_Motion_Page* tabular_ = nullptr;
    Press_Motion_Page* periodic_ = nullptr;
    Press_Hammer_Page* hammer_ = nullptr;
    Press_Crank_Page* crank_ = nullptr;
    Press_Slave_Page* slave_ = nullptr;
};
