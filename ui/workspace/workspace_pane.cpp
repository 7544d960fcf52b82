/*
 * Shows the global record WSP.WSP_List as a table and turns mouse, key and drag input into calls
 * to the core. The model keeps no rows of its own: it reads the record at each request, so code
 * that changes the record must call Workspace_Pane_Refresh or Workspace_Pane_Row_Changed for the
 * view to follow. Input goes with the selected rows to WSP_Pane_Command, and a rename comes back
 * through a registered command that opens the editor. Qt rows start at 0 and the record's at 1, so
 * the conversions between them need care.
 */
#include "ui/workspace/workspace_pane.h"
#include "ui/common/cursors.h"

#include "model/conditions/condition_texts.h"
#include "model/records/workspace_list.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_drop.h"
#include "model/workspace/workspace_texts.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

// The one view of the pane. Its parent widget owns it, and QPointer turns null when the view is
// destroyed, which is why the functions below test it before use.
QPointer<Workspace_List_View> workspace_pane_the_view;

// Windows key codes as the message loop hands them on.
constexpr int WORKSPACE_PANE_KEY_RETURN = 0x0D;
constexpr int WORKSPACE_PANE_KEY_ITEM_ENTER = 0x1F;
constexpr int WORKSPACE_PANE_KEY_DELETE = 0x2E;
constexpr int WORKSPACE_PANE_KEY_F2 = 0x71;

// The number of rows that can be read in all columns: the smallest of nList and the column counts.
// With nList 5 and only 3 notes it is 3, so no column is read past its end; a negative nList gives
// 0.
int Rows_In_Use() {
    const WSP_List_Record& l = WSP.WSP_List;
    return std::max(0, std::min({l.nList, l.Name.Count(), l.Kind.Count(), l.Index.Count(), l.Note.Count(),
                                 l.Type.Count()}));
}

QString Workspace_Pane_Text(const Fixed_Text<WSP_TEXT_LENGTH>& t) {
    const std::string_view v = t.View();
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

// A Note or Type cell: the program's own texts in the interface language, any other as stored.
QString Workspace_Pane_Shown_Text(const Fixed_Text<WSP_TEXT_LENGTH>& t) {
    // A null result means that the table does not know the text, so the next one is asked. Text
    // unknown to both is shown unchanged.
    if (const char* shown = Workspace_Row_Text(t.View(), Language_Index)) return QString::fromUtf8(shown);
    if (const char* shown = Condition_Row_Text(t.View(), Language_Index)) return QString::fromUtf8(shown);
    return Workspace_Pane_Text(t);
}

} // namespace

// Draws the icon of a kind on first use and keeps it in a static map, as the view asks for icons
// at each repaint. The mark is one letter per family, so two kinds of a family get equal pictures
// under separate entries. An unknown family gives a grey tile with no letter.
QIcon Workspace_Kind_Icon(std::int32_t kind) {
    static std::map<std::int32_t, QIcon> icons;
    const auto at = icons.find(kind);
    if (at != icons.end()) return at->second;
    // A coloured tile per family with the kind's offset in the family as a mark.
    QColor colour(150, 150, 150);
    QString mark;
    switch (WSP_Row_Family_Of(kind)) {
    case WSP_Row_Family::Model:
        colour = QColor(70, 130, 200), mark = "M";
        break;
    case WSP_Row_Family::Material:
        colour = QColor(200, 120, 40), mark = "m";
        break;
    case WSP_Row_Family::Press:
        colour = QColor(120, 120, 120), mark = "P";
        break;
    case WSP_Row_Family::Friction:
        colour = QColor(60, 160, 90), mark = "F";
        break;
    case WSP_Row_Family::HeatWPCS:
        colour = QColor(210, 60, 60), mark = "H";
        break;
    case WSP_Row_Family::HeatDIES:
        colour = QColor(170, 40, 110), mark = "h";
        break;
    case WSP_Row_Family::TypeDIES:
        colour = QColor(110, 90, 180), mark = "T";
        break;
    case WSP_Row_Family::None:
        break;
    }
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(150));
    // The half-pixel offset puts the one-pixel outline on whole pixels, which keeps it sharp under
    // antialiasing.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, mark);
    // Painting has to be finished before the pixmap is shared with the icon.
    p.end();
    return icons[kind] = QIcon(picture);
}

Workspace_List_Model::Workspace_List_Model(QObject* parent) : QAbstractTableModel(parent) {}

// Nothing stands between the two calls because the record has already been changed by the caller.
// A reset makes the view read everything again, and it also drops the selection and the current
// row, so a change to a single row is better reported through Row_Changed.
void Workspace_List_Model::Refresh() {
    beginResetModel();
    endResetModel();
}

// The row is counted from 1 here: row 3 is reported as index row 2. Rows outside the list, 0
// included, are ignored.
void Workspace_List_Model::Row_Changed(int row) {
    if (row < 1 || row > rowCount()) return;
    emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1));
}

// Sorts the record itself through the core and then tells Qt where the rows went, so that the
// selection stays on the same records. Only the Name column sorts, and a list of fewer than two
// rows is left alone. Returns whether the core reported a new order.
bool Workspace_List_Model::Sort_Column(int column) {
    if (column != 0 || Rows_In_Use() < 2) return false;
    // Has to be sent before the record changes, since views save their positions as persistent
    // indexes at this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<std::int32_t> from = WSP_List_Sort(column);
    // Row k + 1 now holds the record of row from[k]: move each persistent index after its record.
    std::vector<int> to(from.size(), -1);
    // Inverts the order. For from = {3, 1, 2}, to becomes {1, 2, 0}: the record that was first is
    // now second, and the one that was third is now first.
    for (std::size_t k = 0; k < from.size(); ++k)
        if (from[k] >= 1 && static_cast<std::size_t>(from[k]) <= to.size())
            to[static_cast<std::size_t>(from[k] - 1)] = static_cast<int>(k);
    const QModelIndexList old = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(old.size());
    // An index whose old row has no new place becomes invalid instead of pointing at another
    // record.
    for (const QModelIndex& i : old) {
        const int r = i.row();
        moved.push_back(r >= 0 && static_cast<std::size_t>(r) < to.size() &&
                                to[static_cast<std::size_t>(r)] >= 0
                            ? index(to[static_cast<std::size_t>(r)], i.column())
                            : QModelIndex());
    }
    changePersistentIndexList(old, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return !from.empty();
}

// A valid parent means a question about the children of a cell; a flat table has none.
int Workspace_List_Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows_In_Use();
}

int Workspace_List_Model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant Workspace_List_Model::data(const QModelIndex& index, int role) const {
    // The row is tested against the record at this moment, because the list may have become
    // shorter since the view obtained the index.
    if (!index.isValid() || index.row() >= Rows_In_Use()) return {};
    const WSP_List_Record& l = WSP.WSP_List;
    const int r = index.row() + 1;
    // The edit role returns the stored name, so the editor opens with the current text. Note and
    // Type have no edit value.
    if (role == Qt::DisplayRole || (role == Qt::EditRole && index.column() == 0)) {
        switch (index.column()) {
        case 0:
            return Workspace_Pane_Text(l.Name(r));
        case 1:
            return Workspace_Pane_Shown_Text(l.Note(r));
        case 2:
            return Workspace_Pane_Shown_Text(l.Type(r));
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == 0) return Workspace_Kind_Icon(l.Kind(r));
    return {};
}

QVariant Workspace_List_Model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 2) return {};
    // Korean has titles of its own; every other language reads the English ones.
    static constexpr std::array<std::array<const char*, 3>, 2> titles = {{
        {"Name", "Note", "Type"},
        {"이름", "노트", "타입"},
    }};
    const std::size_t row = Language_Index == LANGUAGE_KOREAN ? 1 : 0;
    return QString::fromUtf8(titles[row][static_cast<std::size_t>(section)]);
}

// Stores an edited name. The row is passed to WSP_List_Store_Name counted from 0, unlike the
// accessors in data(). When the core refuses the name, false is returned and no change is
// announced.
bool Workspace_List_Model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0) return false;
    // The bytes need a variable of their own, because the string_view below only points into them.
    const QByteArray text = value.toString().toUtf8();
    if (!WSP_List_Store_Name(index.row(),
                             std::string_view(text.constData(), static_cast<std::size_t>(text.size()))))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags Workspace_List_Model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Rows can be dragged but are not drop targets; the view's own drop handlers take what may be
    // dropped on the pane.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == 0) f |= Qt::ItemIsEditable;
    return f;
}

QStringList Workspace_List_Model::mimeTypes() const { return {QString::fromLatin1(WSP_ROWS_MIME_TYPE)}; }

QMimeData* Workspace_List_Model::mimeData(const QModelIndexList& indexes) const {
    // A selected row brings one index per column, so the set reduces them to one number per row
    // and sorts them. Rows 4 and 1 selected in all three columns give six indexes and the result
    // {1, 4}.
    std::set<std::int32_t> rows;
    for (const QModelIndex& i : indexes)
        if (i.isValid()) rows.insert(i.row());
    // Null tells startDrag that there is nothing to drag.
    if (rows.empty()) return nullptr;
    const std::vector<std::int32_t> ordered(rows.begin(), rows.end());
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(WSP_ROWS_MIME_TYPE),
                  QByteArray::fromStdString(WSP_Rows_Encode(ordered)));
    return data;
}

Qt::DropActions Workspace_List_Model::supportedDragActions() const { return Qt::CopyAction; }

Workspace_List_View::Workspace_List_View(QWidget* parent)
    : QTableView(parent), model_(new Workspace_List_Model(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // F2 through the key routing starts it
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    // Has to follow setDragDropMode, because DragOnly switches the acceptance of drops off.
    setAcceptDrops(true); // the post step only (dropEvent)
    setShowGrid(false);
    setWordWrap(false);
    setSortingEnabled(false); // the core sorts
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->resizeSection(0, 240);
    horizontalHeader()->resizeSection(1, 120);
    horizontalHeader()->resizeSection(2, 120);
    horizontalHeader()->setSortIndicatorShown(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Workspace_List_View::Header_Clicked);
}

namespace {
bool Workspace_Takes_Post_Step(const QMimeData* data) {
    return data && data->hasFormat(QString::fromLatin1(PST_STEP_MIME_TYPE));
}
} // namespace

// The enter, move and drop handlers make the same test, since Qt asks again at each stage and a
// refusal at one of them stops the drop. Other data goes to the base class.
void Workspace_List_View::dragEnterEvent(QDragEnterEvent* event) {
    if (!Workspace_Takes_Post_Step(event->mimeData())) return QTableView::dragEnterEvent(event);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void Workspace_List_View::dragMoveEvent(QDragMoveEvent* event) {
    if (!Workspace_Takes_Post_Step(event->mimeData())) return QTableView::dragMoveEvent(event);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void Workspace_List_View::dropEvent(QDropEvent* event) {
    if (!Workspace_Takes_Post_Step(event->mimeData())) return QTableView::dropEvent(event);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Only the presence of the format matters here: neither the dropped bytes nor the drop
    // position is read, and the core is called without arguments.
    WSP_Drop_PST_Step();
}

// Replaces the base version so that the drag runs through Hand_Cursor_Drag. The QDrag takes
// ownership of the data.
void Workspace_List_View::startDrag(Qt::DropActions actions) {
    QMimeData* data = model_->mimeData(selectedIndexes());
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    Hand_Cursor_Drag(*drag, actions, Qt::CopyAction);
}

// Returns the rows counted from 0, without duplicates and in ascending order whatever the order of
// clicking, so the first element is the topmost selected row.
std::vector<std::int32_t> Workspace_List_View::Selected_Rows() const {
    std::set<std::int32_t> rows;
    if (selectionModel())
        for (const QModelIndex& i : selectionModel()->selectedRows()) rows.insert(i.row());
    return {rows.begin(), rows.end()};
}

// Starts the editor by a direct call, which works although the edit triggers are off. A row
// outside the list gives an invalid index and nothing happens.
void Workspace_List_View::Edit_Name(std::int32_t row) {
    const QModelIndex i = model_->index(row, 0);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    edit(i);
}

void Workspace_List_View::Header_Clicked(int column) {
    // A click on Note or Type returns false and leaves the arrow as it was. The direction is read
    // after the sort because the core keeps it.
    if (model_->Sort_Column(column)) {
        // The arrow of the new direction on the Name column.
        horizontalHeader()->setSortIndicatorShown(true);
        horizontalHeader()->setSortIndicator(0, WSP_Sort_Direction == 1 ? Qt::AscendingOrder
                                                                        : Qt::DescendingOrder);
    }
}

void Workspace_List_View::contextMenuEvent(QContextMenuEvent* event) {
    const std::vector<std::int32_t> rows = Selected_Rows();
    // An empty selection is passed on too, since the pane has a popup for that case. The
    // coordinates are those of the screen, as the popups open at a screen point.
    WSP_Pane_Command(WSP_Pane_Act::Popup, rows, event->globalPos().x(), event->globalPos().y());
    event->accept();
}

void Workspace_List_View::mouseDoubleClickEvent(QMouseEvent* event) {
    // The properties of the first selected row; the view does not start an editor.
    const std::vector<std::int32_t> rows = Selected_Rows();
    WSP_Pane_Command(WSP_Pane_Act::Open, rows);
    event->accept();
}

// Creates the view inside contents, which becomes its owner. While a view exists, later calls
// return it even when they name another widget. A missing layout is added first, because the view
// is placed through it.
Workspace_List_View* Workspace_Pane_Create(QWidget* contents) {
    if (!contents) return nullptr;
    if (workspace_pane_the_view) return workspace_pane_the_view;
    auto* view = new Workspace_List_View(contents);
    if (!contents->layout()) {
        auto* layout = new QVBoxLayout(contents);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    contents->layout()->addWidget(view);
    workspace_pane_the_view = view;
    // Rename is registered once per family with the same handler. It reads the global pointer
    // instead of capturing the view, so it does nothing after the view is gone.
    // WSP_Model_Popup_Install registers Rename for model rows as well, so both places matter when
    // it is changed.
    for (WSP_Row_Family family :
         {WSP_Row_Family::Model, WSP_Row_Family::Material, WSP_Row_Family::Press, WSP_Row_Family::Friction,
          WSP_Row_Family::HeatWPCS, WSP_Row_Family::HeatDIES, WSP_Row_Family::TypeDIES})
        WSP_Set_Command(WSP_Command::Rename, family, [](const WSP_Command_Call& call) {
            if (workspace_pane_the_view) workspace_pane_the_view->Edit_Name(call.Row);
        });
    return view;
}

Workspace_List_View* Workspace_Pane_View() { return workspace_pane_the_view; }

// Receives keys from outside the view, together with the widget they were meant for. Without a
// view they are dropped.
void Workspace_Pane_Key(int key, QWidget* source) {
    Workspace_List_View* view = workspace_pane_the_view;
    if (!view) return;
    const std::vector<std::int32_t> rows = view->Selected_Rows();
    switch (key) {
    case WORKSPACE_PANE_KEY_RETURN:
    case WORKSPACE_PANE_KEY_ITEM_ENTER:
        // Return opens the properties only when the list itself had the key, so confirming an
        // entry in another widget does not open them. Delete and F2 do not look at the source.
        if (source == view) WSP_Pane_Command(WSP_Pane_Act::Open, rows);
        return;
    case WORKSPACE_PANE_KEY_DELETE:
        WSP_Pane_Command(WSP_Pane_Act::Delete, rows);
        return;
    case WORKSPACE_PANE_KEY_F2:
        WSP_Pane_Command(WSP_Pane_Act::Rename, rows);
        return;
    default:
        return;
    }
}

// For changes in the number or order of rows. It may be called before the pane exists and then
// does nothing.
void Workspace_Pane_Refresh() {
    if (workspace_pane_the_view) workspace_pane_the_view->List_Model()->Refresh();
}

// The row is counted from 1, as in the record, and is passed on unconverted.
void Workspace_Pane_Row_Changed(int row) {
    if (workspace_pane_the_view) workspace_pane_the_view->List_Model()->Row_Changed(row);
}
