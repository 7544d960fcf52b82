// The damage-model popup ("Damage Model..."), opened modally from the damage-model row of the
// integer expert-parameter page: a list of the five damage models, the formula of the selected one
// (drawn in code) and, for McClintock, Oyane and Rice & Tracey, its constant. It edits its own copy
// (model/process/damage_constants.h): OK commits the chosen model and the typed constant into the record,
// Default resets the constants in the copy, Cancel, Esc and the close box change nothing.
#pragma once

#include "model/process/damage_constants.h"

#include <QDialog>
#include <QPixmap>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Damage_Constants_Popup : public QDialog {
    Q_OBJECT
public:
    Damage_Constants_Popup(Process& work, int language, QWidget* owner);

    QComboBox* Model_List() const { return list_; }
    QGroupBox* Group() const { return group_; }
    QLabel* Picture() const { return picture_; }
    QLabel* Constant_Label() const { return label_; }
    QLineEdit* Constant_Edit() const { return edit_; }
    QPushButton* Default_Button() const { return default_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Selection_Changed(int entry);
    void Default();

    Process& work_;
    int language_ = 0;
    Damage_Popup_Work popup_;
    int u_ = 0; // width unit of the dialogs
    int h_ = 0; // row unit of the dialogs
    QComboBox* list_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* default_ = nullptr;
    QFrame* separator_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The formula of a list entry (0 to 4) as the popup shows it: black on white, 420 x 60 pixels; a null
// picture for an entry outside the list.
QPixmap Damage_Formula_Picture(int entry);

// Runs the popup modally over owner on `work`: 1 after OK (work holds the choice), 0 after Cancel,
// Esc or the close box (work unchanged).
int Damage_Popup_Run(Process& work, int language, QWidget* owner);
