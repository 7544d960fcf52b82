/*
 * Connects the row callbacks of the model to the one workspace pane. The list sinks look the pane
 * up on each call, so they can be installed before it exists and do nothing while there is none.
 */
#include "ui/workspace/workspace_rows_view.h"

#include "model/records/workspace_rows.h"
#include "ui/workspace/workspace_pane.h"

#include <QItemSelectionModel>

#include <utility>

namespace {

// Rows count from 0; a negative row clears the selection, while one past the end gives an invalid
// index and leaves the selection alone.
void Select_Row(std::int32_t row) {
    Workspace_List_View* view = Workspace_Pane_View();
    if (!view || !view->selectionModel()) return;
    QItemSelectionModel* selection = view->selectionModel();
    if (row < 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = view->List_Model()->index(row, 0);
    if (!index.isValid()) return;
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index);
}

// Adds the row to the selection and makes it the current row, keeping the rows already selected.
void Select_More(std::int32_t row) {
    Workspace_List_View* view = Workspace_Pane_View();
    if (!view || !view->selectionModel() || row < 0) return;
    const QModelIndex index = view->List_Model()->index(row, 0);
    if (!index.isValid()) return;
    // Select without Clear keeps the earlier rows, and Rows widens the cell in column 0 to its
    // whole row.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->scrollTo(index);
}

} // namespace

void Workspace_Row_Sinks_Install(std::function<void()> show_pane) {
    WSP_Set_List_View_Sinks(Workspace_Pane_Refresh, Select_Row, std::move(show_pane));
    WSP_Set_List_Select_More_Sink(Select_More);
    WSP_Set_List_Edit_Label_Sink([](std::int32_t row) {
        if (Workspace_List_View* view = Workspace_Pane_View()) view->Edit_Name(row);
    });
}
