// The two expert-parameter pages of the process-control dialog: "I Default", the thirty integer
// parameters with the damage model, and "R Default", the thirty real parameters. Each is a grid of
// thirty numbered rows (value and description, model/process/expert_param_rows.h) edited in place with the
// shared cell editor (ui/common/inplace_grid.h), and a Default button that puts the dimension's defaults
// back. The pages write the dialog's working record themselves, cell by cell; the dialog reads
// nothing back from them.
//
// The integer page's damage-model row shows the model's name; clicking it, or reaching it with a
// key, opens the damage-model popup in place of the cell editor.
#pragma once

#include "model/records/process_record.h"

#include <QWidget>

class Expert_Grid_Model;
class Inplace_Grid;
class QPushButton;

// What the two pages share: the grid over the working record, the Default button and the layout.
class Expert_Grid_Page : public QWidget {
    Q_OBJECT
public:
    Inplace_Grid* Grid() const { return grid_; }
    QPushButton* Default_Button() const { return default_; }

protected:
    Expert_Grid_Page(Process& work, bool two_d, bool integer, int language, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;
    // Shows the record's values again (after Default or the popup).
    void Refresh();

    Process& work_;
    bool two_d_ = false;
    int language_ = 0;

private:
    void Size_Columns();

    Expert_Grid_Model* model_ = nullptr;
    Inplace_Grid* grid_ = nullptr;
    QPushButton* default_ = nullptr;
};

class Expert_Int_Page : public Expert_Grid_Page {
    Q_OBJECT
public:
    Expert_Int_Page(Process& work, bool two_d, int language, QWidget* parent = nullptr);

private:
    bool Open_Damage_Popup(int row, int column);
};

class Expert_Real_Page : public Expert_Grid_Page {
    Q_OBJECT
public:
    Expert_Real_Page(Process& work, bool two_d, int language, QWidget* parent = nullptr);
};
