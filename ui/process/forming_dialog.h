// The forming-condition dialog of one stage: a modeless window beside the frame with the tree of page
// names on the left, the page of the selected name on the right and "&OK" / "&Cancel" at the bottom
// right. It works on the working record Zaveduv_Edit, which the forming item's opener
// (PRJ_Forming_Properties) has loaded from the project and whose header names the stage and the
// ordinal to write back.
//
// The ten tree items carry their page slot as item data (Forming_Slot); "Advanced" is a group
// without a page, so selecting it keeps the page shown. Slot 4 is the relative-density page in a
// porous project (PRJ.Info.Plastic 3) and the Reset page otherwise. While the dialog is open it is
// Forming_Dialog_Window, its pages are in Forming_Page_Table (ui/process/forming_page_common.h) and
// Zaveduv_Edit.Dialog_Open is 1.
//
// OK gathers what the pages hold and runs Dialog_Forming_Commit on the working record; only when
// that accepts does the dialog close and copy the working record (less its header and exchange
// fields) into the project's forming record of Zaveduv_Edit.Ordinal. A refusal leaves the dialog
// open as it is. Cancel, Esc, the close box and close() end without committing. Every close records
// the window's frame in Dialog_Placement (where the next one opens), clears the dialog's entries in
// the working record and the page table, has the project tree reactivated and deletes the dialog.
#pragma once

#include "model/process/forming_commit.h"

#include <QDialog>

class QCloseEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class Forming_Dialog : public QDialog {
    Q_OBJECT
public:
    // Builds the pages from Zaveduv_Edit, the tree with "Stroke" selected, and publishes the dialog;
    // `owner` is the program's frame. The client area is Forming_Client_Size() (more when the pages
    // need it), at the corner recorded in Dialog_Placement, kept on the screen.
    explicit Forming_Dialog(QWidget* owner = nullptr);
    ~Forming_Dialog() override;

    QTreeWidget* Tree() const { return tree_; }
    QStackedWidget* Page_Host() const { return host_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    // The tree item of a slot (1 to 10), the page of a slot (nullptr for "Advanced") and the page
    // shown now.
    QTreeWidgetItem* Item_Of(int slot) const;
    QWidget* Page_Of(int slot) const;
    QWidget* Shown_Page() const;

    // What the pages hold now, as OK hands it to the commit.
    Forming_Page_Values Values() const;
    // True when closing would lose something: a page holds other values than it showed when it was
    // built, or the working record differs from the project's record of its ordinal.
    bool Edited() const;
    // The working record was converted to another unit system with the stages (`before` is what it
    // held): the pages show the converted values that the user left as shown, and the new units;
    // what the user typed stays. A field changed this way does not count as an edit.
    void Show_Converted(const Zaveduv_Carried& before);

    // IDOK and IDCANCEL as the two buttons (the message loop's Enter and Esc).
    void Command(int command);
    // OK: the commit, then close and write back, or stay open on a refusal.
    void accept() override;
    // Cancel, Esc: close without committing.
    void reject() override;
    // The edit of a typed field (Forming_Typed_Field) of a page slot; nullptr for none.
    QLineEdit* Typed_Edit(int slot, int field) const;

signals:
    // The dialog has closed (committed or not); it is deleted once control returns to the event loop.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build_Pages();
    void Set_Texts();
    void Show_Page(QTreeWidgetItem* item);
    void Place();
    void Close_Frame();
    void Forget();
    // A typed number the commit refused: its page shown, the message naming the field as the page
    // labels it, the focus on the field.
    void Show_Typed_Refusal(const Forming_Typed_Refusal& refused);

    QTreeWidget* tree_ = nullptr;
    QStackedWidget* host_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* pages_[FORMING_SLOT_SHOWN] = {}; // slots 1 to 10; entry 0 unused
    bool porous_ = false;
    bool placed_ = false;
    bool closed_ = false;
    Forming_Page_Values shown_; // what the pages showed when they were built
};

// The open forming-condition dialog, nullptr when none is open.
Forming_Dialog* Forming_Dialog_Current();
