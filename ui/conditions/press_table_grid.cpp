#include "ui/conditions/press_table_grid.h"

#include "model/conditions/press_pages.h"
#include "model/process/forming_commit.h"
#include "ui/common/typed_table_model.h"

#include <QColor>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

// The record's motion table as the grid shows it.
class Press_Table_Model : public Typed_Table_Model {
public:
    Press_Table_Model(Press& record, bool editable, QObject* parent)
        : Typed_Table_Model(PRESS_TABLE_COLUMNS, editable, parent), record_(record) {}

protected:
    int Rows() const override { return Press_Table_Rows(record_); }
    QString Value_Text(int r, int c) const override {
        return QString::fromStdString(Forming_Real_Text(record_.PressTable[PRESS_TABLE_COLUMNS * r + c]));
    }
    bool Commit(int row, int column, const std::string& text) override {
        return Press_Table_Commit(record_, row, column, text);
    }
    // Bands of five rows: the time and velocity columns of even bands, the angular velocity of odd ones.
    QVariant Background(int r, int c) const override {
        const bool even = (r / 5) % 2 == 0;
        if (c == 1 ? even : !even) return {};
        return c == 0 ? GRID_BAND_BLUE : c == 1 ? GRID_BAND_YELLOW : GRID_BAND_RED;
    }

private:
    Press& record_;
};

Press_Table_Grid::Press_Table_Grid(Press& record, bool editable, QWidget* parent)
    : Inplace_Grid(parent), record_(record) {
    model_ = new Press_Table_Model(record, editable, this);
    setModel(model_);
    Set_Key_Columns(0, PRESS_TABLE_COLUMNS - 1);
    Show_Row_Numbers(false);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Press_Table_Grid::Fill(bool listed) {
    Commit_Edit();
    model_->Fill(listed);
    Fit_Columns();
}

bool Press_Table_Grid::Listed() const { return model_->Listed(); }

void Press_Table_Grid::Add_Row() {
    Commit_Edit(); // a cell still open keeps what was typed into it
    if (!Press_Table_Add_Row(record_)) return;
    model_->Row_Added();
    if (record_.nRow >= 2) Start_Edit(record_.nRow - 1, 0, 1);
}

void Press_Table_Grid::Delete_Row() {
    const int s = Selected_Row();
    if (s < 0) return;
    Commit_Edit();
    const int next = Press_Table_Delete_Row(record_, s);
    if (next == -2) return;
    model_->Row_Deleted(s);
    if (next < 0) return;
    selectRow(next);
    Start_Edit(next, 0, 1);
}

int Press_Table_Grid::Selected_Row() const { return Typed_Table_Selected_Row(*this); }

QString Press_Table_Grid::Cell_Text(int row, int column) const {
    return model_->data(model_->index(row, column - 1), Qt::DisplayRole).toString();
}

void Press_Table_Grid::resizeEvent(QResizeEvent* event) {
    Inplace_Grid::resizeEvent(event);
    Fit_Columns();
}

void Press_Table_Grid::Fit_Columns() {
    // Two columns of a fifth of the width, three narrower by a third of a vertical scroll bar each,
    // so that the five fit beside the scroll bar.
    const int l = viewport()->width() + (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    const int v = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int c = 0; c < PRESS_TABLE_COLUMNS; ++c)
        setColumnWidth(c, std::max(c < 2 ? l / 5 : l / 5 - v / 3, 10));
}
