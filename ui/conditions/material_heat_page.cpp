/*
 * Edits two temperature tables of a material, conductivity above and heat capacity below, each in
 * a grid with its own add and delete buttons. The grids write typed cells into the shared working
 * record themselves, so reading the page back only means closing open edits. Adding or deleting a
 * point follows a fixed order: commit the open cell, change the record, refill the grid, then set
 * widths and selection or start an edit.
 */
#include "ui/conditions/material_heat_page.h"

#include "model/conditions/material_cells.h"
#include "model/conditions/material_heat_page.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/conditions/material_cell_grid.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

namespace {

int Material_Heat_Page_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Material_Heat_Page_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

QString Material_Heat_Page_Text(int id) {
    return QString::fromStdString(Material_Heat_Text(id, Language_Index));
}

// Tables are numbered 1 and 2 here; any number but 1 means the capacity table.
int Cells_Of(int table) { return table == 1 ? MATERIAL_CELLS_CONDUCTIVITY : MATERIAL_CELLS_CAPACITY; }

// The temperature column 150 pixels wide, the value column 200.
void Fit_Columns(Material_Cell_Grid* grid) {
    grid->horizontalHeader()->resizeSection(0, 150);
    grid->horizontalHeader()->resizeSection(1, 200);
}

} // namespace

Material_Heat_Page::Material_Heat_Page(Material& work, QWidget* parent) : QWidget(parent), work_(work) {
    setObjectName(QStringLiteral("Material_Heat_Page"));
    // The group boxes are only frames: grids and buttons are their siblings, created later so that
    // they lie on top.
    group_[0] = new QGroupBox(Material_Heat_Page_Text(MATERIAL_HEAT_CONDUCTIVITY_GROUP), this);
    group_[1] = new QGroupBox(Material_Heat_Page_Text(MATERIAL_HEAT_CAPACITY_GROUP), this);
    conductivity_ = new Material_Cell_Grid(work_, MATERIAL_CELLS_CONDUCTIVITY, this);
    capacity_ = new Material_Cell_Grid(work_, MATERIAL_CELLS_CAPACITY, this);
    conductivity_->Refill({Material_Heat_Page_Text(MATERIAL_HEAT_TEMPERATURE_COLUMN),
                           Material_Heat_Page_Text(MATERIAL_HEAT_CONDUCTIVITY_COLUMN)});
    capacity_->Refill({Material_Heat_Page_Text(MATERIAL_HEAT_TEMPERATURE_COLUMN),
                       Material_Heat_Page_Text(MATERIAL_HEAT_CAPACITY_COLUMN)});
    Fit_Columns(conductivity_);
    Fit_Columns(capacity_);
    for (int t = 0; t < 2; ++t) {
        add_[t] = new QPushButton(Material_Heat_Page_Text(MATERIAL_HEAT_ADD), this);
        delete_[t] = new QPushButton(Material_Heat_Page_Text(MATERIAL_HEAT_DELETE), this);
        // The arrays count from 0, the row functions from 1.
        connect(add_[t], &QPushButton::clicked, this, [this, t] { Add_Row(t + 1); });
        connect(delete_[t], &QPushButton::clicked, this, [this, t] { Delete_Row(t + 1); });
    }
    Place_Controls();
}

void Material_Heat_Page::Read_Back() {
    conductivity_->Commit_Edit();
    capacity_->Commit_Edit();
}

void Material_Heat_Page::Add_Row(int table) {
    Material_Cell_Grid* grid = Table(table);
    grid->Commit_Edit(); // a cell still open keeps what was typed
    // When no row was added, the grid keeps its rows and no edit opens.
    if (!Material_Heat_Row_Add(work_, Cells_Of(table))) return;
    grid->Refill();
    // A model reset can make the header rebuild its sections, so the widths are set again.
    Fit_Columns(grid);
    const int n = Material_Cells_Rows(work_, Cells_Of(table));
    grid->scrollToBottom();
    // From the second point on, the new point's temperature opens for typing.
    if (n >= 2) grid->Start_Edit(n - 1, 0, 1);
}

void Material_Heat_Page::Delete_Row(int table) {
    Material_Cell_Grid* grid = Table(table);
    // Without a selected row nothing happens; an open edit is not even committed.
    const int s = grid->Selected_Row();
    if (s < 0) return;
    grid->Commit_Edit();
    // Answers the row to select next. -2 ends here without a refill; another negative number
    // clears the selection in Select_Row.
    const int next = Material_Heat_Row_Delete(work_, Cells_Of(table), s);
    if (next == -2) return;
    grid->Refill();
    Fit_Columns(grid);
    grid->Select_Row(next);
    update();
}

void Material_Heat_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place_Controls();
}

// Places everything by hand, as the page has no layout. With 500 by 415 pixels and 100 by 21
// buttons, h is 200: the frames start at 5 and 215, the grids are 390 wide and the buttons 95 wide
// from x 400.
void Material_Heat_Page::Place_Controls() {
    const QRect c = rect();
    // Left plus width, because QRect::right() is one pixel less.
    const int L = c.left(), T = c.top(), R = c.left() + c.width(), B = c.top() + c.height();
    const int bw = Material_Heat_Page_Unit_W(), bh = Material_Heat_Page_Unit_H();
    const int w1 = R - L - bw;
    const int h = (B - T - 15) / 2;
    group_[0]->setGeometry(L, T + 5, R - L, h);
    group_[1]->setGeometry(L, T + h + 15, R - L, h);
    // A page 30 pixels high gives h = 7, and the grid height would be -18 without the limit.
    conductivity_->setGeometry(L + 5, T + 25, w1 - 10, std::max(h - 25, 0));
    capacity_->setGeometry(L + 5, T + h + 35, w1 - 10, std::max(h - 25, 0));
    const int x = L + w1, width = R - 5 - (L + w1);
    add_[0]->setGeometry(x, T + bh + 25, width, bh);
    delete_[0]->setGeometry(x, T + 3 * bh + 25, width, bh);
    add_[1]->setGeometry(x, T + h + bh + 35, width, bh);
    delete_[1]->setGeometry(x, T + h + 3 * bh + 35, width, bh);
}
