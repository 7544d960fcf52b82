// The workspace pane: the workspace list WSP_List shown as a table of three columns (Name, Note,
// Type) over a model that reads the list row for row and keeps nothing of its own. A click on the
// Name header sorts the list in the core (type, then name, natural order, stable; each click turns
// the direction), and the selection stays with the rows the user chose. An edited name is stored
// through WSP_List_Store_Name. Selected rows drag as WSP_ROWS_MIME_TYPE (model/workspace/workspace_drop.h),
// which the project pane takes. Keys, double clicks and right clicks run the commands of
// model/workspace/workspace_commands.h; the rename of every family starts the label editor here.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QTableView>

#include <cstdint>
#include <vector>

class QWidget;

// The picture of a row kind, 16 by 16 pixels, drawn once per kind.
QIcon Workspace_Kind_Icon(std::int32_t kind);

class Workspace_List_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Workspace_List_Model(QObject* parent = nullptr);

    // Reads the list again (a model reset), after rows were added, removed or rewritten.
    void Refresh();
    // The texts of row `row` (from 1) were rewritten; a row outside the list changes nothing.
    void Row_Changed(int row);
    // A click on a column header: sorts the list when it is the Name column, moving every
    // persistent index (and so the selection) with its row. True when the list was sorted.
    bool Sort_Column(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
};

class Workspace_List_View : public QTableView {
    Q_OBJECT
public:
    explicit Workspace_List_View(QWidget* parent = nullptr);
    Workspace_List_Model* List_Model() const { return model_; }
    // The selected rows, 0-based, in list order.
    std::vector<std::int32_t> Selected_Rows() const;
    // Starts the label editor on a row's name.
    void Edit_Name(std::int32_t row);
    // A click on header section `column` (what the header's click does).
    void Header_Clicked(int column);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The shown post step dragged out of the post-processing pane is taken anywhere on the list.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The selected rows dragged out of the list (onto the project tree), under the hand cursor.
    void startDrag(Qt::DropActions actions) override;

private:
    Workspace_List_Model* model_;
};

// Creates the list in `contents` once (a pane holds one), registers the rename commands and the
// key routing's list widget; returns the view.
Workspace_List_View* Workspace_Pane_Create(QWidget* contents);
// The one view, nullptr when there is none.
Workspace_List_View* Workspace_Pane_View();
// A key the message loop routed to the pane (Windows key codes of app/message_loop.h): Enter from
// the list opens the properties of the first selected row, Delete deletes, F2 renames.
void Workspace_Pane_Key(int key, QWidget* source);
// Reads WSP_List again; nothing when there is no pane.
void Workspace_Pane_Refresh();
// Shows the texts of list row `row` (from 1) again; nothing without a pane or for a row outside the
// list.
void Workspace_Pane_Row_Changed(int row);
