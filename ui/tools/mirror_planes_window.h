// The symmetry-plane dialog ("Define Symmetry Planes"): a small modeless tool window over a stage's
// pre-processing window. With Add checked a click on a workpiece face adds a plane, with Delete a
// click on a plane removes it (ui/tools/pick_hit_dispatch.h); the reset button removes every plane. It edits
// the working planes PRE.SYMM, which the opener (PRJ_SYMM_Properties) copied from the project; OK
// copies them into the project and relabels the tree (SYMM_Commit), Cancel, Esc and the close box
// throw the edits away.
#pragma once

#include <QDialog>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Mirror_Planes_Window : public QDialog {
    Q_OBJECT
public:
    explicit Mirror_Planes_Window(QWidget* parent);
    // A dialog destroyed without closing (its parent went) leaves no open state behind.
    ~Mirror_Planes_Window() override;

    // IDOK (1) and IDCANCEL (2) as the OK and Cancel buttons.
    void Command(int id);

    QRadioButton* Add_Button() const { return add_; }
    QRadioButton* Delete_Button() const { return delete_; }
    QPushButton* Reset_Button() const { return reset_; }
    QPushButton* Ok_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    QLineEdit* Count_Field() const { return count_; }

    void reject() override; // Esc: Cancel
    // Shows the number of symmetry planes in the count field.
    void Show_Count();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Set_Texts();
    void Arm(int option); // 1 add, -1 delete
    void Finish();

    QGroupBox* pick_group_ = nullptr;
    QGroupBox* count_group_ = nullptr;
    QRadioButton* add_ = nullptr;
    QRadioButton* delete_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLineEdit* count_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closed_ = false;
};

// Creates and shows the dialog for the stage window the opener chose (SYMM_Dialog.Window_ID), with
// Add armed; returns it.
Mirror_Planes_Window* Mirror_Planes_Open(QWidget* parent);

// The open dialog, nullptr while none is.
Mirror_Planes_Window* Mirror_Planes_Open_Dialog();

// The dialog's sink of the core (SYMM_Set_Changed_Sink): the open dialog shows the plane count again
// and the stage window is repainted, nothing while none is open. Installed once at start.
void Mirror_Planes_Sinks_Install();

// Told when a dialog has opened (the dialog) and when it closes (nullptr), so that the frame lists
// it among its modeless tool dialogs. An empty function is told nothing.
void Mirror_Planes_Set_Open_Sink(std::function<void(Mirror_Planes_Window* dialog)> sink);
