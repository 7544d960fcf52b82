// The "Local Remeshing" dialog of a forming stage: the 25 local remeshing values of the stage as a
// table with a value column "Param" and a column "Description", the values typed in place on the
// in-place grid (ui/common/inplace_grid.h). Only the value column is edited; Tab and Down open the next
// row's value, Shift+Tab and Up the previous one's, wrapping from row 25 to row 1 and back. Every
// committed cell goes at once into the working record the dialog was given (the rules of
// model/process/local_remeshing_values.h); the opener copies that record back into the stage only after OK.
//
// OK and Cancel do nothing while a cell is open; the close box ends the dialog as Cancel does. The
// dialog opens where the last property dialog was closed and stores its own frame there on closing.
#pragma once

#include "model/records/project_conditions.h"

#include <QDialog>

class Inplace_Grid;
class Local_Remeshing_Model;
class QGroupBox;
class QPushButton;

class Local_Remeshing_Dialog : public QDialog {
    Q_OBJECT
public:
    Local_Remeshing_Dialog(Local_Remesh& working, QWidget* owner = nullptr);
    ~Local_Remeshing_Dialog() override;

    Inplace_Grid* Grid() const { return grid_; }
    QGroupBox* Group() const { return group_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    Local_Remesh& Working() const { return working_; }
    Local_Remeshing_Model* Table_Model() const { return model_; }

    // Whether a cell of the table is open.
    bool Editing() const;

    void accept() override; // OK and Enter
    void reject() override; // Cancel and Esc

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Close(int result);

    Local_Remesh& working_;
    QGroupBox* group_ = nullptr;
    Inplace_Grid* grid_ = nullptr;
    Local_Remeshing_Model* model_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closing_ = false;
};

// Sets the caption, the group box's title and the buttons' texts in the user-interface language.
void Local_Remeshing_Texts(Local_Remeshing_Dialog& dialog);
// Builds the table anew from the working record: 25 rows, each its value and its description.
void Local_Remeshing_Fill(Local_Remeshing_Dialog& dialog);

// Runs the dialog modally on the working record, owned by owner (the frame): 1 after OK, 0 after
// Cancel or the close box. The act the program installs for the forming item's "Local Remeshing".
int Local_Remeshing_Proc(QWidget* owner, Local_Remesh& working);
