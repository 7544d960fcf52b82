// The project pane: the project tree shown as a QTreeView over a model that mirrors the item table
// PRJ.Tree_Item. The pane holds no project data. A rebuild resets the model from the table (the shape
// of model/tree/project_tree_rebuild.h), writes the node keys back into the table and expands the entries
// whose Expanded is 1; the core's tree sinks (rebuild, save expanded, select, re-activate, label
// editor, item update, symmetry relabel, selected properties) act on the one pane that exists.
//
// The user's acts reach the item routines by kind: Enter on the tree and double click the
// properties (a double click neither expands nor collapses), F2 the rename, Delete the delete, a
// right click the popup of the item under the cursor (the root's popup on empty space). Enter, Esc,
// F2 and Delete come from the message loop's key routing (Project_Pane_Key). An edited label is
// stored through PRJ_Tree_Store_Label; Esc in the label editor leaves tree and records unchanged.
// Workspace rows dragged onto an item are inserted into that item's stage group.
#pragma once

#include "model/tree/project_tree_rebuild.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QPoint>
#include <QTreeView>

#include <cstdint>
#include <functional>

class QWidget;

// The picture of an item kind, 16 by 16 pixels, drawn once per kind.
QIcon Project_Kind_Icon(std::int32_t kind);

// The tree model: one row per entry that has a node, the entry number as the index's internal id.
class Project_Tree_Model : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit Project_Tree_Model(QObject* parent = nullptr);

    // Reads the table again (a model reset) and writes Node and Parent_Node of every entry: the
    // entry number for an entry with a node, 0 without.
    void Rebuild();
    // The index of an entry, invalid when it has no node.
    QModelIndex Index_Of(std::int32_t entry) const;
    // The entry of an index, 0 for an invalid one.
    static std::int32_t Entry_Of(const QModelIndex& index);
    const PRJ_Tree_Shape& Shape() const { return shape_; }
    // Set by Esc in the label editor: the next label commit is dropped.
    bool Label_Edit_Cancelled = false;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Drops: workspace rows on an item (copies only).
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Tells the view that an entry's label or picture changed.
    void Entry_Changed(std::int32_t entry);

private:
    PRJ_Tree_Shape shape_;
};

// The tree view of the pane, with the label editor's end and cancel open to the key routing.
class Project_Tree_View : public QTreeView {
    Q_OBJECT
public:
    explicit Project_Tree_View(QWidget* parent = nullptr);
    Project_Tree_Model* Tree_Model() const { return model_; }
    // The open label editor, nullptr when none.
    QWidget* Label_Editor() const;
    // Ends the label edit: stores the text (commit true) or drops it.
    void End_Label_Edit(bool commit);
    // The caret item as the item routines take it; false when there is none.
    bool Caret_Item(PRJ_Tree_Target& item) const;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A double click anywhere in the tree, on an item or on the empty space below the items, opens
    // the properties of the caret item.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // While a result step is dragged over the tree, the item under the cursor is selected, so the
    // user sees where the bodies would go.
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    Project_Tree_Model* model_;
};

// Creates the pane's tree in `contents` (the project pane's widget) when it has none, gives an
// empty table its first items and rebuilds.
// Returns the view.
Project_Tree_View* Project_Pane_Create(QWidget* contents);
// The project tree's sinks of the core (rebuild, save expanded, select, reactivate, edit label,
// update item, relabel symmetry, properties of the selection), each reaching the pane's view when
// there is one and doing nothing otherwise. Installed once at start.
void Project_Pane_Sinks_Install();
// The pane's view, nullptr when there is none.
Project_Tree_View* Project_Pane_View();

// A key routed to the pane: VK_RETURN or VK_ESCAPE from the label editor (`source`), VK_ITEM_ENTER,
// VK_DELETE or VK_F2 on the tree.
void Project_Pane_Key(int key, QWidget* source);

// The popup of the item by kind at the screen point: the root's (also for kind 0 below the root),
// the upper-die group's and the material's, and any installed for other kinds; kinds without a
// popup show nothing.
void Project_Pane_Popup(PRJ_Tree_Target& item, const QPoint& global);
using Project_Pane_Popup_Routine =
    std::function<void(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global)>;
void Project_Pane_Set_Popup(std::int32_t first_kind, std::int32_t last_kind,
                            Project_Pane_Popup_Routine routine);
// The kind of the active document window (0 none) that the popups grey by; 0 while unset.
extern std::function<std::int32_t()> Project_Pane_Active_Window_Kind;
