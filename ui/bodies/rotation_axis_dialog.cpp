/*
 * Runs a single modeless dialog that edits the axis held in the shared Tool.Axis_State.
 * Rotation_Axis_Open finds the document, closes a dialog open on another model, binds the tool and
 * only then creates the new dialog, whose constructor fills the grid and starts picking. Typed
 * text travels from the cell editor through the delegate and the grid model to Axis_Cell_Commit,
 * while changes in the tool come back through the installed refresh sink. Closing or destroying
 * the dialog ends the tool session once, guarded by a flag.
 */
#include "ui/bodies/rotation_axis_dialog.h"

#include "model/bodies/rotation_axis_edit.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Turns null by itself when the dialog is deleted. WA_DeleteOnClose deletes later, from the event
// loop, so for a moment after closing it still points to the closed dialog; that is why the code
// below also tests Tool.Axis_State.Open.
QPointer<Rotation_Axis_Dialog> rotation_axis_dialog_open_dialog;

// The sinks are empty until the frame installs them, and each is tested before its call because
// calling an empty std::function throws.
std::function<void(Window_Key)> redraw_sink;
std::function<void(std::int32_t)> activate_sink;
std::function<void(int, std::int32_t)> kind_changed_sink;
std::function<void(Rotation_Axis_Dialog*)> rotation_axis_dialog_open_sink;

void Rotation_Axis_Dialog_Tell_Open(Rotation_Axis_Dialog* dialog) {
    if (rotation_axis_dialog_open_sink) rotation_axis_dialog_open_sink(dialog);
}

// Both must match the dimensions of cells_ in the header (2 by 5), which is indexed with them.
constexpr int ROWS = 2;
constexpr int COLUMNS = 5;

// The lower limits keep the layout usable when the shared sizes are small or still zero: a
// Menu_Height of 0 gives rows of 22 pixels.
int Rotation_Axis_Dialog_Row_Height() { return std::max<int>(Menu_Height, 22); }
int Button_Width() { return std::max<int>(Dialog_Placement.W, 40); }

QString Rotation_Axis_Dialog_Text_Of(Axis_Text_Id id) {
    return QString::fromUtf8(Axis_Text(id, Language_Index));
}

// Where to return after closing: the project item or the workspace row of the model.
void Remember_Origin(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal) {
    // One of the two origins is reset before the other is looked up, so the project item and the
    // workspace row do not both point somewhere.
    if (doc_kind == MDI_KIND_PROJECT) {
        WSP.SelRow = 0;
        const PRJ_Tree_Item& items = PRJ.Tree_Item;
        // The smallest of the stored count and the upper bounds of the arrays, so a count larger
        // than an array never leads to a read past its end. The entries are numbered from 1.
        const std::int32_t n =
            std::min({items.nItem, items.Kind.Upper(), items.Ordinal.Upper(), items.Node.Upper()});
        for (std::int32_t i = 1; i <= n; ++i)
            if (items.Kind(i) == item_kind && items.Ordinal(i) == ordinal) {
                // The first match wins. Without a match Pending_Item keeps its former value, and
                // the same holds for SelRow in the workspace branch.
                PRJ.Pending_Item = items.Node(i);
                break;
            }
    } else {
        PRJ.Pending_Item = 0;
        const WSP_List_Record& list = WSP.WSP_List;
        const std::int32_t n = std::min({list.nList, list.Kind.Upper(), list.Index.Upper()});
        for (std::int32_t r = 1; r <= n; ++r)
            if (list.Kind(r) == item_kind && list.Index(r) == ordinal) {
                WSP.SelRow = r;
                break;
            }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Grid

void Axis_Grid_Model::Refresh() {
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c)
            cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                QString::fromStdString(Axis_Cell_Text(r, c));
    // One signal covers the whole grid, so the view repaints all cells, those with typed text
    // included.
    emit dataChanged(index(0, 0), index(ROWS - 1, COLUMNS - 1));
}

// A valid parent is a cell, and cells of a flat table have no children. Qt's model rules expect 0
// in that case.
int Axis_Grid_Model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ROWS; }

int Axis_Grid_Model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMNS; }

QVariant Axis_Grid_Model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= ROWS || index.column() >= COLUMNS) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        // The name column takes the button colours to look like a row header.
        if (c == 1) return QApplication::palette().color(QPalette::Button);
        // Tints come in bands of five rows: rows 0 to 4 are tinted, rows 5 to 9 would not be. With
        // two rows, r / 5 is 0 and the coordinate cells are all tinted.
        if (c < AXIS_COL_X || (r / 5) % 2 != 0) return {};
        static const QColor tint[3] = {QColor(230, 230, 255), QColor(255, 255, 190), QColor(255, 230, 230)};
        // The coordinate columns follow each other, so the difference is 0 for X, 1 for Y and 2
        // for Z.
        return tint[c - AXIS_COL_X];
    }
    case Qt::ForegroundRole:
        if (c == 1) return QApplication::palette().color(QPalette::ButtonText);
        // The tints are light whatever the palette, so the text on them is fixed to black; a light
        // palette text would be hard to read there.
        if (c >= AXIS_COL_X && (r / 5) % 2 == 0) return QColor(Qt::black);
        return {};
    default:
        return {};
    }
}

// setData also takes its column names from here when it words a refusal, so changing a title
// changes that message too.
QVariant Axis_Grid_Model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titles[COLUMNS] = {"", "", "X", "Y", "Z"};
    return section >= 0 && section < COLUMNS ? QString::fromLatin1(titles[section]) : QVariant();
}

Qt::ItemFlags Axis_Grid_Model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() >= AXIS_COL_X) f |= Qt::ItemIsEditable;
    return f;
}

// Called by the view when a cell editor commits. Returning false leaves cells_ untouched, so the
// old text shows again once the editor is gone.
bool Axis_Grid_Model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() < AXIS_COL_X || index.row() >= ROWS)
        return false;
    const QString text = value.toString().left(261);
    if (!Axis_Cell_Commit(index.row(), index.column(), text.toStdString())) {
        // No number: refused naming the cell ("X (P1)"); the cell keeps what it showed.
        const QByteArray name = (headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() +
                                 QStringLiteral(" (P%1)").arg(index.row() + 1))
                                    .toUtf8();
        const std::string message = Typed_Refusal_Text(name.toStdString(), Typed_Any(), Language_Index);
        // Shown from the event loop, after the commit has returned. The editor can then close, and
        // a Tab or arrow move can finish, before the message appears. The text is captured by
        // value because the local string is gone by then.
        QTimer::singleShot(0, [message] { Typed_Refusal_Show(message); });
        return false;
    }
    // The cell shows what was typed; an empty text empties it.
    cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())] = text;
    emit dataChanged(index, index);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Cell editor

void Axis_Cell_Delegate::Finish(QWidget* editor) {
    // The order matters: commitData makes the view read the editor and call setData, and
    // closeEditor then removes the editor. NoHint keeps the view from opening a neighbouring cell
    // by itself, since Move_Cell chooses the next one.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Sees the editor's events before the editor does. The four movement keys are consumed here, so
// the base class does not also apply its own Tab handling; other keys, Enter and Esc among them,
// go on to it.
bool Axis_Cell_Delegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key_event = static_cast<QKeyEvent*>(event);
        bool shift = key_event->modifiers() & Qt::ShiftModifier;
        int key = -1;
        switch (key_event->key()) {
        case Qt::Key_Tab:
            key = AXIS_KEY_TAB;
            break;
        // Qt reports Shift+Tab as a key of its own, so the shift flag is set here rather than
        // taken from the modifiers.
        case Qt::Key_Backtab:
            key = AXIS_KEY_TAB;
            shift = true;
            break;
        case Qt::Key_Up:
            key = AXIS_KEY_UP;
            break;
        case Qt::Key_Down:
            key = AXIS_KEY_DOWN;
            break;
        default:
            break;
        }
        if (key >= 0) {
            if (auto* editor = qobject_cast<QWidget*>(object)) emit Move_Requested(editor, key, shift);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// ---------------------------------------------------------------------------------------------
// Dialog

Rotation_Axis_Dialog::Rotation_Axis_Dialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_Axis"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    tabs_ = new QTabWidget(this);
    page_ = new QWidget;
    // The tab widget sizes the page itself, so the grid is laid out again when the page reports a
    // resize.
    page_->installEventFilter(this);
    tabs_->addTab(page_, QString());
    group_ = new QGroupBox(page_);
    table_ = new QTableView(page_);
    table_->setObjectName(QStringLiteral("Axis_List"));
    model_ = new Axis_Grid_Model(this);
    delegate_ = new Axis_Cell_Delegate(this);
    table_->setModel(model_);
    table_->setItemDelegate(delegate_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers); // started by the clicks below
    table_->setShowGrid(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(table_, &QTableView::clicked, this,
            [this](const QModelIndex& i) { Start_Cell_Edit(i.row(), i.column()); });
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { Start_Cell_Edit(i.row(), i.column()); });
    connect(delegate_, &Axis_Cell_Delegate::Move_Requested, this, &Rotation_Axis_Dialog::Move_Cell);
    // Move_Cell relies on this running inside Finish: the row goes back to -1 first, and
    // Start_Cell_Edit then sets the new one.
    connect(delegate_, &QAbstractItemDelegate::closeEditor, this, [this] { edit_row_ = -1; });

    auto button = [this](int id) {
        auto* b = new QPushButton(this);
        // Without this, a focused button would take over as the default and Enter would press it
        // instead of OK.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, id] { Command(id); });
        return b;
    };
    delete_ = button(AXIS_ID_DELETE);
    flip_ = button(AXIS_ID_FLIP);
    ok_ = button(AXIS_ID_OK);
    ok_->setDefault(true);
    cancel_ = button(AXIS_ID_CANCEL);

    // The texts must be set before measuring, because the tab bar's size hint depends on its
    // title.
    Set_Texts();
    // Client size from the standard button width and row height; the height leaves the tab rows,
    // the group box title, the grid header and the two grid rows.
    const int row = Rotation_Axis_Dialog_Row_Height();
    const int grid = table_->horizontalHeader()->sizeHint().height() +
                     2 * table_->verticalHeader()->defaultSectionSize() + 4;
    const int tab_bar = tabs_->tabBar()->sizeHint().height();
    // From top to bottom: margin, tab bar, group title, grid, the page's lower margin, gap, button
    // row, margin. With a row of 22 this comes to 59 pixels plus the tab bar and the grid. It must
    // agree with the offsets in Lay_Out and Lay_Out_Page.
    setFixedSize(4 * Button_Width() + 27, 5 + tab_bar + (row - 5) + grid + 5 + 5 + row + 5);
    Move_To_Last_Dialog_Place(this);
    // Comes after the move, because the remembered place may lie outside the present screens; both
    // need the size fixed above.
    Keep_On_Screen(this);
    // A hidden widget gets its resize event only when shown, so the first layout is made by hand.
    Lay_Out();

    Tool_Axis& t = Tool.Axis_State;
    // The keys are the addresses of the widgets, not native window handles. The destructor
    // compares hDlg to find out whether the tool still belongs to this dialog.
    t.hDlg = reinterpret_cast<Window_Key>(this);
    t.List = reinterpret_cast<Window_Key>(table_);
    Axis_Page_Fill();
    // Refreshed directly, because the refresh sink does nothing until Open is 1 and the global
    // pointer is set, which happens after construction.
    model_->Refresh();
    Axis_Start_Picking(edit_row_);
    t.Open = 1;
    Set_Status_Text(Axis_Text(AXIS_TEXT_TAB, LANGUAGE_ENGLISH));
}

Rotation_Axis_Dialog::~Rotation_Axis_Dialog() {
    // True when no close event came first, for example when the parent is deleted. The key test
    // keeps an old dialog from ending the session of a newer one.
    if (!closed_ && Tool.Axis_State.hDlg == reinterpret_cast<Window_Key>(this)) {
        Axis_Close();
        Rotation_Axis_Dialog_Tell_Open(nullptr);
    }
}

QPushButton* Rotation_Axis_Dialog::Button(int id) const {
    switch (id) {
    case AXIS_ID_OK:
        return ok_;
    case AXIS_ID_CANCEL:
        return cancel_;
    case AXIS_ID_FLIP:
        return flip_;
    case AXIS_ID_DELETE:
        return delete_;
    default:
        return nullptr;
    }
}

void Rotation_Axis_Dialog::Set_Texts() {
    setWindowTitle(Rotation_Axis_Dialog_Text_Of(AXIS_TEXT_CAPTION));
    tabs_->setTabText(0, Rotation_Axis_Dialog_Text_Of(AXIS_TEXT_TAB));
    group_->setTitle(Rotation_Axis_Dialog_Text_Of(AXIS_TEXT_GROUP));
    ok_->setText(Rotation_Axis_Dialog_Text_Of(AXIS_TEXT_OK));
    cancel_->setText(Rotation_Axis_Dialog_Text_Of(AXIS_TEXT_CANCEL));
    flip_->setText(Rotation_Axis_Dialog_Text_Of(AXIS_TEXT_FLIP));
    delete_->setText(Rotation_Axis_Dialog_Text_Of(AXIS_TEXT_DELETE));
}

void Rotation_Axis_Dialog::Lay_Out() {
    const int row = Rotation_Axis_Dialog_Row_Height();
    const QRect inset = rect().adjusted(5, 5, -5, -5);
    // The button row at the bottom: Delete, Flip, OK, Cancel, a quarter of the width each.
    const int quarter = inset.width() / 4;
    const int y = inset.bottom() + 1 - row;
    QPushButton* order[4] = {delete_, flip_, ok_, cancel_};
    for (int k = 0; k < 4; ++k) {
        // Cancel takes the rest of the division. Example: a button width of 80 gives a dialog of
        // 347 and an inset of 337, so three buttons are 84 wide and the last is 337 - 252 = 85.
        const int w = k < 3 ? quarter : inset.width() - 3 * quarter;
        order[k]->setGeometry(inset.left() + k * quarter, y, w, row);
    }
    tabs_->setGeometry(inset.left(), inset.top(), inset.width(), y - 5 - inset.top());

    // Called directly as well, since the page sends no resize event when its size stays the same.
    Lay_Out_Page();
}

void Rotation_Axis_Dialog::Lay_Out_Page() {
    // The group box fills the page; the grid lies inside it below the group's title.
    const int row = Rotation_Axis_Dialog_Row_Height();
    const QRect page = page_->rect();
    group_->setGeometry(page);
    const QRect grid = page.adjusted(5, row - 5, -5, -5);
    table_->setGeometry(grid);
    // The columns must fill the inside of the frame exactly, because the scroll bars are off and
    // anything wider would be cut off. Example: 330 pixels give 47 for the name, 94 for X and Y,
    // and 330 - 47 - 188 = 95 for Z.
    const int w = std::max(0, grid.width() - 2 * table_->frameWidth());
    const int name = w / 7;
    const int coordinate = (w - name) / 3;
    table_->setColumnWidth(0, 0);
    table_->setColumnHidden(0, true);
    table_->setColumnWidth(1, name);
    table_->setColumnWidth(2, coordinate);
    table_->setColumnWidth(3, coordinate);
    table_->setColumnWidth(4, std::max(0, w - name - 2 * coordinate));
}

bool Rotation_Axis_Dialog::eventFilter(QObject* object, QEvent* event) {
    if (object == page_ && event->type() == QEvent::Resize) Lay_Out_Page();
    return QDialog::eventFilter(object, event);
}

void Rotation_Axis_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

void Rotation_Axis_Dialog::Start_Cell_Edit(int row, int column) {
    // Clicks on the name column end here, leaving just the selection the view has made.
    if (row < 0 || row >= ROWS || column < AXIS_COL_X || column > AXIS_COL_Z) return;
    const QModelIndex index = model_->index(row, column);
    table_->setCurrentIndex(index);
    table_->scrollTo(index);
    edit_row_ = row;
    // The tool hears of the row before the editor opens. The explicit edit() call works although
    // the view's own edit triggers are switched off.
    Axis_Cell_Edit_Start(row);
    table_->edit(index);
}

void Rotation_Axis_Dialog::Move_Cell(QWidget* editor, int key, bool shift) {
    const QModelIndex current = table_->currentIndex();
    // The position is read before Finish, while the edited cell is still the current one.
    int row = current.row(), column = current.column();
    delegate_->Finish(editor);
    if (row < 0) return;
    Axis_Next_Cell(static_cast<Axis_Cell_Key>(key), shift, row, column);
    // The move goes on even if the typed text was refused. Start_Cell_Edit checks the range again,
    // so a cell outside the grid opens nothing.
    Start_Cell_Edit(row, column);
}

void Rotation_Axis_Dialog::Command(int id) {
    switch (id) {
    case AXIS_ID_OK:
    case IDOK:
        // A cell still being typed counts as entered.
        if (QWidget* editor = table_->indexWidget(table_->currentIndex())) delegate_->Finish(editor);
        // With another result the dialog stays open and the session goes on.
        if (Axis_OK() == AXIS_OK_CLOSES) close();
        break;
    case AXIS_ID_CANCEL:
    case IDCANCEL:
        close();
        break;
    case AXIS_ID_FLIP:
        Axis_Flip();
        break;
    case AXIS_ID_DELETE:
        Axis_Delete();
        break;
    default:
        break;
    }
}

// QDialog sends Esc here. Going through Command makes it end in closeEvent like the Cancel button,
// so the tool session is ended as well.
void Rotation_Axis_Dialog::reject() { Command(IDCANCEL); }

void Rotation_Axis_Dialog::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set first, so that a second close event or the destructor does not end the session
        // again. The base handler is not called, as it would call reject() and lead back to
        // close().
        closed_ = true;
        Record_Dialog_Frame(*this);
        Axis_Close();
        Rotation_Axis_Dialog_Tell_Open(nullptr);
    }
    event->accept();
}

void Rotation_Axis_Set_Window_Sinks(std::function<void(Window_Key)> redraw,
                                    std::function<void(std::int32_t)> activate,
                                    std::function<void(int pane, std::int32_t entry)> kind_changed) {
    redraw_sink = std::move(redraw);
    activate_sink = std::move(activate);
    kind_changed_sink = std::move(kind_changed);
}

Rotation_Axis_Dialog* Rotation_Axis_Open(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal,
                                         QWidget* parent) {
    const std::int32_t doc = Axis_Find_Document(doc_kind, item_kind, ordinal);
    Tool_Axis& t = Tool.Axis_State;
    // Open on this very document: shown again where it is, on the screen.
    if (rotation_axis_dialog_open_dialog && t.Open == 1 && doc != 0 && t.MDI_ID == doc &&
        t.Ordinal == ordinal) {
        Keep_On_Screen(rotation_axis_dialog_open_dialog);
        rotation_axis_dialog_open_dialog->show();
        rotation_axis_dialog_open_dialog->raise();
        return rotation_axis_dialog_open_dialog;
    }
    // The old session must end before Axis_Open_Bind starts a new one, since both use the same
    // Tool.Axis_State. This also happens when no document is found for the new model.
    if (rotation_axis_dialog_open_dialog) rotation_axis_dialog_open_dialog->close();
    if (doc == 0) return nullptr;
    if (activate_sink) activate_sink(doc);
    // Must precede the constructor, which fills its page from the bound tool.
    Axis_Open_Bind(doc);
    Remember_Origin(doc_kind, item_kind, ordinal);
    rotation_axis_dialog_open_dialog = new Rotation_Axis_Dialog(parent);
    rotation_axis_dialog_open_dialog->show();
    Rotation_Axis_Dialog_Tell_Open(rotation_axis_dialog_open_dialog);
    return rotation_axis_dialog_open_dialog;
}

Rotation_Axis_Dialog* Rotation_Axis_Open_Dialog() { return rotation_axis_dialog_open_dialog; }

void Rotation_Axis_Sinks_Install() {
    // The lambdas look up the dialog and the frame's sinks at each call, so this may be installed
    // before either exists.
    Axis_Set_Sinks(
        [] {
            if (rotation_axis_dialog_open_dialog && Tool.Axis_State.Open == 1)
                rotation_axis_dialog_open_dialog->Grid()->Refresh();
        },
        [](Window_Key w) {
            if (redraw_sink) redraw_sink(w);
        },
        [](int pane, std::int32_t entry) {
            if (kind_changed_sink) kind_changed_sink(pane, entry);
        });
}

// A dialog that is already open is not reported to a newly set sink; the next opening or closing
// is.
void Rotation_Axis_Set_Open_Sink(std::function<void(Rotation_Axis_Dialog*)> sink) {
    rotation_axis_dialog_open_sink = std::move(sink);
}
