/*
 * Shows the project's item table as a Qt tree and carries user input back to the core. Entries are
 * numbered from 1 and serve as node keys and model index ids, while PRJ_Tree_Target.Param is the
 * same number less one. The core drives the pane through installed sinks, which find the current
 * view through one shared pointer and do nothing without it. After the table changes, the model
 * must be rebuilt; expansion is kept in the table across that reset. Keys, double clicks, popups
 * and drops are turned into a target and passed to the core's actions.
 */
#include "ui/tree/project_pane.h"

#include "model/records/project_record.h"
#include "model/stages/stage_windows.h"
#include "model/stages/tree_highlight.h"
#include "model/tree/die_group_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "model/workspace/workspace_drop.h"
#include "ui/common/kind_picture.h"
#include "ui/tree/die_group_popup.h"
#include "ui/tree/material_popup.h"
#include "ui/tree/project_root_popup.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

// Optional hook: while it is unset, the popups that ask for the active window kind get 0.
std::function<std::int32_t()> Project_Pane_Active_Window_Kind;

namespace {

// The key codes of the message loop's routing (app/message_loop.h).
constexpr int KEY_RETURN = 0x0D;
constexpr int KEY_ESCAPE = 0x1B;
// This code means properties, whereas KEY_RETURN first serves to commit a label whose editor is
// open.
constexpr int KEY_ITEM_ENTER = 0x1F;
constexpr int KEY_DELETE = 0x2E;
constexpr int KEY_F2 = 0x71;

// Qt clears this pointer when the view is destroyed, so each user tests it before use and no one
// has to reset it.
QPointer<Project_Tree_View> the_view;

// One slot per item kind, 0 to 127. The table is created on first use, so popups can be registered
// regardless of static initialisation order.
std::array<Project_Pane_Popup_Routine, 128>& Popups() {
    static std::array<Project_Pane_Popup_Routine, 128> table;
    return table;
}

std::int32_t Project_Pane_Active_Kind() {
    return Project_Pane_Active_Window_Kind ? Project_Pane_Active_Window_Kind() : 0;
}

// The picture of an entry's node: a group shows its normal or marked picture, and in its selected
// state the picture the highlight gives it (model/stages/tree_highlight.h).
QIcon Entry_Icon(std::int32_t entry, std::int32_t kind) {
    // Kinds 10 to 15 are the groups whose picture depends on state; other kinds have one fixed
    // icon.
    if (kind < 10 || kind > 15) return Project_Kind_Icon(kind);
    const std::int32_t normal = PRJ_Tree_Item_Picture(entry, false);
    const std::int32_t selected = PRJ_Tree_Item_Picture(entry, true);
    static std::map<std::pair<std::int32_t, std::int32_t>, QIcon> icons;
    // The cache is keyed by the picture pair, not by entry, so groups in the same state share an
    // icon and a changed highlight simply selects another key.
    QIcon& icon = icons[{normal, selected}];
    if (icon.isNull()) {
        icon.addPixmap(Project_Kind_Picture(normal), QIcon::Normal);
        icon.addPixmap(Project_Kind_Picture(selected), QIcon::Selected);
    }
    return icon;
}

PRJ_Tree_Target Target_Of(std::int32_t entry) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    PRJ_Tree_Target item;
    // Entry 5 becomes Param 4. An entry beyond the node table gets node 0, the value the rebuild
    // also gives to entries that are not shown.
    item.Param = entry - 1;
    item.Node = entry <= t.Node.Count() ? t.Node(entry) : 0;
    return item;
}

// The entry of a node key: the key is the entry number written by the last rebuild.
std::int32_t Entry_Of_Node(Tree_Node_Key node) { return PRJ_Tree_Get_Item_Param(node) + 1; }

// Copies the view's open branches into the table, so it has to run before a rebuild resets the
// model. `param` names an entry, less one, to be marked open whatever the view says; -1 names
// none.
void Save_Expanded(std::int32_t param) {
    Project_Tree_View* view = the_view.data();
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (!view) return;
    const Project_Tree_Model* model = view->Tree_Model();
    const PRJ_Tree_Shape& shape = model->Shape();
    // Slot 0 of the shape is not an entry, hence the -1. With 12 items, 200 expansion slots and a
    // shape of 11 rows, the loop stops at entry 10.
    const std::int32_t n =
        std::min({t.nItem, t.Expanded.Count(), static_cast<std::int32_t>(shape.Row.size()) - 1});
    for (std::int32_t entry = 1; entry <= n; ++entry)
        if (shape.Shown(entry)) t.Expanded(entry) = view->isExpanded(model->Index_Of(entry)) ? 1 : 0;
    if (param + 1 >= 1 && param + 1 <= n) t.Expanded(param + 1) = 1;
}

// The model reset collapses the tree, so the open branches are put back from the table afterwards.
// Painting is held off meanwhile to keep the collapsed state from showing.
void Rebuild() {
    Project_Tree_View* view = the_view.data();
    if (!view) return;
    view->setUpdatesEnabled(false);
    Project_Tree_Model* model = view->Tree_Model();
    model->Rebuild();
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = std::min(t.nItem, t.Expanded.Count());
    for (std::int32_t entry = 1; entry <= n; ++entry)
        if (t.Expanded(entry) == 1 && model->Shape().Shown(entry)) view->expand(model->Index_Of(entry));
    view->setUpdatesEnabled(true);
}

void Select_Entry(std::int32_t entry) {
    Project_Tree_View* view = the_view.data();
    if (!view) return;
    const QModelIndex index = view->Tree_Model()->Index_Of(entry);
    // An entry that is not shown has no valid index; the current selection then stays.
    if (!index.isValid()) return;
    view->setCurrentIndex(index);
    view->scrollTo(index);
}

// Selects the entry and gives the tree the focus on it, as after a modal dialog: the keys the user
// presses next (Delete, F2, Enter) act on that item.
void Activate_Entry(std::int32_t entry) {
    Project_Tree_View* view = the_view.data();
    if (!view) return;
    Select_Entry(entry);
    view->setFocus(Qt::OtherFocusReason);
}

void Reactivate(Tree_Node_Key node) { Activate_Entry(Entry_Of_Node(node)); }

void Edit_Label(PRJ_Tree_Target& item) {
    Project_Tree_View* view = the_view.data();
    if (!view) return;
    const QModelIndex index = view->Tree_Model()->Index_Of(item.Param + 1);
    // The test comes before the caret is moved, so a request for a fixed label changes nothing.
    if (!index.isValid() || !(view->Tree_Model()->flags(index) & Qt::ItemIsEditable)) return;
    view->setCurrentIndex(index);
    view->edit(index);
}

void Selected_Properties() {
    Project_Tree_View* view = the_view.data();
    PRJ_Tree_Target item;
    if (view && view->Caret_Item(item)) PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, item);
}

} // namespace

// The routines look up the view when they are called and do not capture it. They may therefore be
// installed before the pane exists and keep working when another view takes its place.
void Project_Pane_Sinks_Install() {
    PRJ_Set_Tree_Rebuild_Sink(Rebuild);
    PRJ_Set_Tree_Save_Expanded_Sink(Save_Expanded);
    PRJ_Set_Tree_Select_Sink(Activate_Entry);
    PRJ_Set_Tree_Reactivate_Sink(Reactivate);
    PRJ_Set_Tree_Edit_Label_Sink(Edit_Label);
    PRJ_Set_Tree_Update_Item_Sink([](PRJ_Tree_Target& item) {
        // Only this entry is redrawn; the shape stays as it was, so this does not suit added or
        // removed items.
        if (Project_Tree_View* view = the_view.data()) view->Tree_Model()->Entry_Changed(item.Param + 1);
    });
    PRJ_Set_Tree_Relabel_Symmetry_Sink([] {
        Project_Tree_View* view = the_view.data();
        if (!view) return;
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (std::int32_t entry = 1; entry <= std::min(t.nItem, t.Kind.Count()); ++entry)
            if (t.Kind(entry) == PRJ_ITEM_SYMMETRY) view->Tree_Model()->Entry_Changed(entry);
    });
    PRJ_Set_Tree_Properties_Sink(Selected_Properties);
}

QIcon Project_Kind_Icon(std::int32_t kind) {
    static std::array<QIcon, 128> icons;
    // The bounds match the array; a kind outside 0 to 127 gets an empty icon.
    if (kind < 0 || kind >= 128) return {};
    if (icons[kind].isNull()) icons[kind] = QIcon(Project_Kind_Picture(kind));
    return icons[kind];
}

// ---- Model ----

Project_Tree_Model::Project_Tree_Model(QObject* parent) : QAbstractItemModel(parent) {}

// Rebuilds the shape from the table and writes the node keys back into it. The begin and end calls
// must enclose all of this, because earlier indexes hold entry numbers that may now mean something
// else.
void Project_Tree_Model::Rebuild() {
    beginResetModel();
    PRJ_Tree_Reset_Pictures(); // every group shows its normal picture again
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    PRJ_Tree_Shape_Build(t, shape_);
    const std::int32_t n = static_cast<std::int32_t>(shape_.Row.size()) - 1;
    for (std::int32_t entry = 1; entry <= std::min(n, t.Node.Count()); ++entry)
        t.Node(entry) = shape_.Shown(entry) ? entry : 0;
    // This needs a second pass, since it reads the node keys written by the first. Entry 1 is
    // skipped. Parent_ID counts from 0, so a value of 3 points to entry 4; a parent out of range
    // gives 0.
    for (std::int32_t entry = 2; entry <= std::min(n, t.Parent_Node.Count()); ++entry) {
        const std::int32_t parent = t.Parent_ID(entry) + 1;
        t.Parent_Node(entry) = parent >= 1 && parent <= std::min(n, t.Node.Count()) ? t.Node(parent) : 0;
    }
    endResetModel();
}

QModelIndex Project_Tree_Model::Index_Of(std::int32_t entry) const {
    if (!shape_.Shown(entry)) return {};
    // The entry travels as the internal id, which is how Entry_Of recovers it without a search.
    return createIndex(shape_.Row[entry], 0, static_cast<quintptr>(entry));
}

std::int32_t Project_Tree_Model::Entry_Of(const QModelIndex& index) {
    // Zero stands for the invisible root, so an invalid parent index leads to Children[0], the
    // list of top-level items.
    return index.isValid() ? static_cast<std::int32_t>(index.internalId()) : 0;
}

QModelIndex Project_Tree_Model::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    const std::int32_t p = Entry_Of(parent);
    if (p < 0 || p >= static_cast<std::int32_t>(shape_.Children.size())) return {};
    const std::vector<std::int32_t>& children = shape_.Children[p];
    if (row >= static_cast<int>(children.size())) return {};
    return createIndex(row, 0, static_cast<quintptr>(children[row]));
}

QModelIndex Project_Tree_Model::parent(const QModelIndex& child) const {
    const std::int32_t entry = Entry_Of(child);
    // The index may be older than the shape, so the entry is checked before its parent is looked
    // up.
    if (!shape_.Shown(entry)) return {};
    return Index_Of(shape_.Parent[entry]);
}

int Project_Tree_Model::rowCount(const QModelIndex& parent) const {
    // By Qt convention only column 0 has children.
    if (parent.isValid() && parent.column() != 0) return 0;
    const std::int32_t p = Entry_Of(parent);
    if (p < 0 || p >= static_cast<std::int32_t>(shape_.Children.size())) return 0;
    return static_cast<int>(shape_.Children[p].size());
}

int Project_Tree_Model::columnCount(const QModelIndex&) const { return 1; }

QVariant Project_Tree_Model::data(const QModelIndex& index, int role) const {
    const std::int32_t entry = Entry_Of(index);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Between a change of the table and the rebuild after it the shape may name entries gone.
    if (entry < 1 || entry > std::min({t.nItem, t.Name.Count(), t.Kind.Count()})) return {};
    switch (role) {
    case Qt::DisplayRole:
    // The editor opens with the same text as the tree shows.
    case Qt::EditRole: {
        const std::string_view label = t.Name(entry).View();
        return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    }
    case Qt::DecorationRole:
        return Entry_Icon(entry, t.Kind(entry));
    default:
        return {};
    }
}

// Called when a label edit is committed. The new text goes to the core, and the view then reads
// the label back from the table, so it shows what was actually stored.
bool Project_Tree_Model::setData(const QModelIndex& index, const QVariant& value, int role) {
    const std::int32_t entry = Entry_Of(index);
    if (role != Qt::EditRole || entry < 1) return false;
    // A cancelled edit uses up the flag and stores nothing, even if the editor still delivers its
    // text.
    if (Label_Edit_Cancelled) {
        Label_Edit_Cancelled = false;
        return false;
    }
    if (!(flags(index) & Qt::ItemIsEditable)) return false;
    PRJ_Tree_Store_Label(entry, value.toString().toStdString());
    Entry_Changed(entry);
    return true;
}

Qt::ItemFlags Project_Tree_Model::flags(const QModelIndex& index) const {
    const std::int32_t entry = Entry_Of(index);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (entry < 1 || entry > std::min(t.nItem, t.Kind.Count())) return Qt::NoItemFlags;
    // Each existing item accepts drops as far as Qt is concerned; whether the dropped data suits
    // it is decided in the drop itself.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (PRJ_Tree_Label_Editable(t.Kind(entry))) f |= Qt::ItemIsEditable;
    return f;
}

QStringList Project_Tree_Model::mimeTypes() const {
    return {QString::fromLatin1(WSP_ROWS_MIME_TYPE), QString::fromLatin1(PST_STEP_MIME_TYPE)};
}

Qt::DropActions Project_Tree_Model::supportedDropActions() const { return Qt::CopyAction; }

bool Project_Tree_Model::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                         const QModelIndex& parent) const {
    // Row and column are ignored, but a valid parent is required, so a drop on empty space is
    // refused.
    return data && action == Qt::CopyAction && parent.isValid() &&
           (data->hasFormat(QString::fromLatin1(WSP_ROWS_MIME_TYPE)) ||
            data->hasFormat(QString::fromLatin1(PST_STEP_MIME_TYPE)));
}

bool Project_Tree_Model::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                      const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    // The view drops on items only (overwrite mode): `parent` is the item under the cursor.
    if (data->hasFormat(QString::fromLatin1(PST_STEP_MIME_TYPE))) {
        PRJ_Drop_PST_Step(Target_Of(Entry_Of(parent)));
        return true;
    }
    const QByteArray bytes = data->data(QString::fromLatin1(WSP_ROWS_MIME_TYPE));
    const std::vector<std::int32_t> rows = WSP_Rows_Decode(std::string_view(bytes.constData(), bytes.size()));
    if (rows.empty()) return false;
    const PRJ_Tree_Target target = Target_Of(Entry_Of(parent));
    // The drop counts as accepted when the core took at least one row.
    return PRJ_Drop_Workspace_Rows(target, rows) > 0;
}

void Project_Tree_Model::Entry_Changed(std::int32_t entry) {
    const QModelIndex index = Index_Of(entry);
    if (index.isValid()) emit dataChanged(index, index);
}

// ---- View ----

Project_Tree_View::Project_Tree_View(QWidget* parent)
    : QTreeView(parent), model_(new Project_Tree_Model(this)) {
    setObjectName("Project_Tree");
    setModel(model_);
    setHeaderHidden(true);
    // The column as wide as its widest label, so a long body name scrolls into sight instead of
    // being cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Lets Qt measure one row instead of each of them, which requires rows of equal height.
    setUniformRowHeights(true);
    // A double click opens the properties, so it must not also fold the branch.
    setExpandsOnDoubleClick(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // labels are edited by F2 and the popups only
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDragDropOverwriteMode(true); // drops land on the item under the cursor, never between items
    setDefaultDropAction(Qt::CopyAction);
    // setModel creates a new selection model, so this connection has to come after it. An index
    // that is not valid is reported as entry 0.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [](const QModelIndex& now, const QModelIndex& before) {
                PRJ_Pane_Selection_Changed(Project_Tree_Model::Entry_Of(before),
                                           Project_Tree_Model::Entry_Of(now));
            });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = indexAt(at);
        PRJ_Tree_Target item;
        if (!index.isValid()) {
            item = Target_Of(1); // empty space: the root's popup
            item.Param = 0;
        } else {
            // The caret moves first, so the popup's commands and the highlighted item agree.
            setCurrentIndex(index);
            item = Target_Of(Project_Tree_Model::Entry_Of(index));
        }
        // The request gives the point in viewport coordinates, while the menu needs a screen
        // position.
        Project_Pane_Popup(item, viewport()->mapToGlobal(at));
    });
}

QWidget* Project_Tree_View::Label_Editor() const {
    if (state() != QAbstractItemView::EditingState) return nullptr;
    // The delegate's editor is the one visible child of the viewport while an edit runs.
    for (QWidget* w : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}

// Does nothing when no edit is running. A commit passes through setData before the editor closes;
// a cancel sets the flag first, so that text arriving during the close is refused.
void Project_Tree_View::End_Label_Edit(bool commit) {
    QWidget* editor = Label_Editor();
    if (!editor) return;
    if (commit) {
        commitData(editor);
    } else {
        model_->Label_Edit_Cancelled = true;
    }
    closeEditor(editor, commit ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
}

void Project_Tree_View::dragMoveEvent(QDragMoveEvent* event) {
    QTreeView::dragMoveEvent(event);
    // Under a dragged step or workspace row the item below the cursor becomes the caret, so the
    // selection shows where the drop will land.
    const QMimeData* data = event->mimeData();
    if (!data || !(data->hasFormat(QString::fromLatin1(PST_STEP_MIME_TYPE)) ||
                   data->hasFormat(QString::fromLatin1(WSP_ROWS_MIME_TYPE))))
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // Moving the caret also reports a selection change to the core, so a drag over several items
    // reports each one it enters.
    if (index.isValid() && index != currentIndex()) setCurrentIndex(index);
}

void Project_Tree_View::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTreeView::closeEditor(editor, hint);
    // The cancel flag concerns the edit that just ended, never the next one.
    model_->Label_Edit_Cancelled = false;
}

void Project_Tree_View::mouseDoubleClickEvent(QMouseEvent* event) {
    // The view's own handling would ignore empty space; on an item the first click made it the caret.
    if (event->button() != Qt::LeftButton) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    // This acts on the caret, not on the point clicked, so a double click on empty space opens the
    // current item's properties.
    Selected_Properties();
}

bool Project_Tree_View::Caret_Item(PRJ_Tree_Target& item) const {
    const std::int32_t entry = Project_Tree_Model::Entry_Of(currentIndex());
    // The index can outlive a shrinking table, so the entry is checked against the present item
    // count. `item` is left untouched on false.
    if (entry < 1 || entry > PRJ.Tree_Item.nItem) return false;
    item = Target_Of(entry);
    return true;
}

// ---- Pane ----

Project_Tree_View* Project_Pane_Create(QWidget* contents) {
    if (!contents) return nullptr;
    // A second call on the same contents reuses the view it finds there. A new one is owned by
    // `contents` as its Qt parent.
    Project_Tree_View* view = contents->findChild<Project_Tree_View*>();
    if (!view) {
        view = new Project_Tree_View(contents);
        if (contents->layout()) contents->layout()->addWidget(view);
    }
    // Must be set before the rebuild below, which finds the view through this pointer and would
    // otherwise return at once.
    the_view = view;
    PRJ_Tree_Init_Items();
    Rebuild();
    return view;
}

Project_Tree_View* Project_Pane_View() { return the_view.data(); }

void Project_Pane_Key(int key, QWidget* source) {
    Project_Tree_View* view = the_view.data();
    if (!view) return;
    // An open label editor is a descendant of the view, which tells its keys apart from those of
    // the tree itself.
    const bool from_editor = source && source != view && view->isAncestorOf(source);
    if (key == KEY_RETURN && from_editor) {
        view->End_Label_Edit(true);
        return;
    }
    if (key == KEY_ESCAPE) {
        if (from_editor) view->End_Label_Edit(false);
        // Escape ends here even without an editor, as it has no item action.
        return;
    }
    int action = -1;
    if (key == KEY_RETURN || key == KEY_ITEM_ENTER) action = PRJ_ACTION_PROPERTIES;
    if (key == KEY_DELETE) action = PRJ_ACTION_DELETE;
    if (key == KEY_F2) action = PRJ_ACTION_RENAME;
    PRJ_Tree_Target item;
    if (action < 0 || !view->Caret_Item(item)) return;
    // Brings the item into view before the action; Param counts from 0, hence the +1.
    Select_Entry(item.Param + 1);
    PRJ_Tree_Item_Action(action, item);
}

void Project_Pane_Set_Popup(std::int32_t first_kind, std::int32_t last_kind,
                            Project_Pane_Popup_Routine routine) {
    // The range is clamped to the table: kinds 120 to 140 fill 120 to 127. A later registration
    // replaces an earlier one for the same kind.
    for (std::int32_t k = std::max(0, first_kind); k <= std::min(last_kind, 127); ++k) Popups()[k] = routine;
}

// A registered popup takes precedence over the fixed choices below. A kind with neither shows
// nothing, and a target outside the item table is ignored.
void Project_Pane_Popup(PRJ_Tree_Target& item, const QPoint& global) {
    Project_Tree_View* view = the_view.data();
    // The top-level window is the owner, since the show routines activate it before the menu
    // opens.
    QWidget* owner = view ? view->window() : nullptr;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t entry = item.Param + 1;
    if (entry < 1 || entry > std::min(t.nItem, t.Kind.Count())) return;
    const std::int32_t kind = t.Kind(entry);
    if (kind >= 0 && kind < 128 && Popups()[kind]) {
        Popups()[kind](owner, item, global);
        return;
    }
    if (kind == PRJ_ITEM_ROOT)
        Show_Menu_Popup_PRJ_Insert(owner, item, global, Project_Pane_Active_Kind());
    else if (kind == 12 || kind == 13)
        Show_Menu_Popup_PRJ_Type_UDIE(owner, item, global, Project_Pane_Active_Kind());
    else if (kind >= 50 && kind <= 53)
        Show_Menu_Popup_PRJ_Material(owner, item, global);
}
