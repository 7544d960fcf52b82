/*
 * Runs the modeless contour-editing window: a corner grid, buttons that edit the corners, and a
 * field for the heat-transfer element number. An opener first closes a dialog of another document,
 * then prepares the data, and Create fills AutoEdit_State and shows the dialog. The buttons and
 * Esc end in Command, which calls the model functions; a typed cell goes through setData instead.
 * After a corner is inserted or deleted, Build_Table reads the whole work profile again, so the
 * grid holds only texts and no second copy of the geometry. AutoEdit_State and AutoEdit_Cell are
 * shared with the model code, so they must be set before the grid or the view uses them.
 */
#include "ui/bodies/autoedit_dialog.h"

#include "model/dxf/autoedit.h"
#include "model/dxf/autoedit_heat.h"
#include "model/dxf/autoedit_state.h"
#include "model/dxf/autoedit_texts.h"
#include "model/dxf/profile_transfer.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace {

// The one dialog the openers know of. The QPointer turns null by itself when a parent destroys the
// dialog, and closeEvent clears it earlier on a normal close.
QPointer<AutoEdit_Dialog> open_dialog;

// Width unit and row unit of the dialog layout, pixels.
int Autoedit_Dialog_Unit_W() { return std::max<int>(Dialog_Placement.W, 40); }
// The lower limits keep the layout usable while the stored sizes are zero or small: with 40 and 22
// the starting dialog is 5 * 40 = 200 by 19 * 22 = 418 pixels.
int Autoedit_Dialog_Unit_H() { return std::max<int>(Menu_Height, 22); }

QString Text_Of(AutoEdit_Text_Id id) {
    // The length is passed along, so the conversion does not depend on a terminating zero.
    return QString::fromUtf8(AutoEdit_Text(id).data(), AutoEdit_Text(id).size());
}

// The ">>" button's two images: a double chevron pointing right (narrow table) or left (wide table).
QIcon Chevron_Icon(bool right) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int k = 0; k < 2; ++k) {
        // The strokes start at x = 3.5 and 8.5 and are 4 wide, so the pair covers 3.5 to 12.5 and
        // sits nearly centred in the 16 pixel square.
        const double x = 3.5 + 5.0 * k;
        QPainterPath path;
        if (right) {
            path.moveTo(x, 3.5);
            path.lineTo(x + 4, 8);
            path.lineTo(x, 12.5);
        } else {
            path.moveTo(x + 4, 3.5);
            path.lineTo(x, 8);
            path.lineTo(x + 4, 12.5);
        }
        p.drawPath(path);
    }
    return QIcon(pixmap);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Table model

void AutoEdit_Table_Model::Rebuild(const QStringList& headers) {
    // The whole content is replaced inside a model reset, which also drops the view's selection.
    // Callers must therefore read the selected row before they rebuild.
    beginResetModel();
    headers_ = headers;
    cells_.clear();
    const Model* work = AutoEdit_Work_Profile();
    // Without a work profile the headers still appear over an empty table; without headers there
    // are neither columns nor rows.
    if (work && !headers_.isEmpty()) {
        for (int r = 0; r < work->Line.nLine; ++r) {
            QStringList row;
            for (int c = 0; c < headers_.size(); ++c)
                row.append(QString::fromStdString(AutoEdit_Cell_Text(*work, r, c)));
            cells_.push_back(row);
        }
    }
    endResetModel();
}

int AutoEdit_Table_Model::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells of a flat table have no children, so the count there
    // must be 0.
    return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int AutoEdit_Table_Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant AutoEdit_Table_Model::data(const QModelIndex& index, int role) const {
    // The bounds are checked here because the vector access below does not check them.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cells_[static_cast<std::size_t>(r)][c];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        // The row number looks like a header cell; the data cells form bands of five rows.
        if (c == AUTOEDIT_COL_NUMBER) return QApplication::palette().color(QPalette::Button);
        return c >= AUTOEDIT_COL_X ? Grid_Band_Background(r, c) : QVariant();
    }
    case Qt::ForegroundRole: {
        if (c == AUTOEDIT_COL_NUMBER) return QApplication::palette().color(QPalette::ButtonText);
        return c >= AUTOEDIT_COL_X ? Grid_Band_Foreground(r, c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant AutoEdit_Table_Model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size()) return {};
    if (role == Qt::DisplayRole) return headers_[section];
    // Matches the alignment of the cells, so each header stands above the right edge of its
    // numbers.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags AutoEdit_Table_Model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The view opens an editor only where this flag is set; setData tests the same column limit
    // again for calls that come from elsewhere.
    if (index.column() >= AUTOEDIT_COL_X) f |= Qt::ItemIsEditable;
    return f;
}

bool AutoEdit_Table_Model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() < AUTOEDIT_COL_X) return false;
    // A message box of the commit takes the focus from the editor, which would commit it again.
    static bool committing = false;
    if (committing) return false;
    committing = true;
    std::string shown;
    const bool ok =
        AutoEdit_End_Cell_Edit(index.row(), index.column(), value.toString().toStdString(), shown);
    committing = false;
    if (ok) {
        // The cell takes the text handed back by the commit, not the one typed, so the table shows
        // the value in the model's own format. After a refused commit the old text stays, and the
        // document view is brought forward and redrawn instead.
        cells_[static_cast<std::size_t>(index.row())][index.column()] = QString::fromStdString(shown);
        emit dataChanged(index, index);
        AutoEdit_Preview_Refresh();
    } else {
        AutoEdit_Activate_View();
        AutoEdit_Repaint_View();
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Dialog

AutoEdit_Dialog::AutoEdit_Dialog(std::int32_t doc, bool heat, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      doc_(doc), heat_(heat) {
    setObjectName(QStringLiteral("Dialog_AutoEdit"));
    // Closing deletes the object, but only later from the event loop. The code after close() in
    // Command may still run, and the destructor can come after a new dialog has already opened.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    group_ = new QGroupBox(this);
    table_ = new Inplace_Grid(this);
    model_ = new AutoEdit_Table_Model(this);
    table_->setModel(model_);
    table_->Show_Row_Numbers(false); // the table's own column 1 numbers the corners
    // The drawing and the radius check read the cell in edit from AutoEdit_Cell; the document's
    // window comes to the front, showing the corner in edit.
    table_->Set_Edit_Hooks(
        [](int row, int column) {
            // A row of 0 or more in AutoEdit_Cell is also what makes Command ignore OK and Cancel
            // during an edit.
            AutoEdit_Cell.Row = row;
            AutoEdit_Cell.Column = column;
            AutoEdit_Cell.Mode = static_cast<std::int8_t>(Cell_Editor.Mode);
            AutoEdit_Activate_View();
            AutoEdit_Repaint_View();
        },
        [] { AutoEdit_Cell_Reset(); });

    auto button = [this](int id) {
        auto* b = new QPushButton(this);
        // An auto-default button would take over the Enter key when it gets the focus. With this
        // off, Enter keeps pressing OK, the default button set below.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, id] { Command(id); });
        return b;
    };
    columns_ = button(AUTOEDIT_ID_COLUMNS);
    columns_->setIconSize(QSize(16, 16));
    insert_ = button(AUTOEDIT_ID_INSERT);
    add_ = button(AUTOEDIT_ID_ADD);
    delete_ = button(AUTOEDIT_ID_DELETE);
    default_ = button(AUTOEDIT_ID_DEFAULT);
    ok_ = button(AUTOEDIT_ID_OK);
    ok_->setDefault(true);
    cancel_ = button(AUTOEDIT_ID_CANCEL);
    heat_label_ = new QLabel(this);
    heat_edit_ = new QLineEdit(this);
    heat_edit_->setAlignment(Qt::AlignRight);
    separator_ = new QFrame(this);
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);

    setFixedSize(5 * Autoedit_Dialog_Unit_W(), 19 * Autoedit_Dialog_Unit_H());
    // At the place of the last dialog closed, on the screen.
    QPoint at(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // does not allow; a dialog wider than the screen then starts at its left edge. On a screen
        // from 0 to 1919 with a width of 400, a stored x of 1800 becomes 1519. The size must be
        // fixed before this.
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - width())));
        at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - height())));
    }
    move(at);

    AutoEdit_State.Open = 1;
    AutoEdit_State.Doc = doc;
    // The object's own address serves as the key by which closeEvent and the destructor recognise
    // that the shared state belongs to this dialog.
    AutoEdit_State.Dialog_Window = reinterpret_cast<Window_Key>(this);
    Set_Texts();
    Lay_Out();
}

AutoEdit_Dialog::~AutoEdit_Dialog() {
    // When a new dialog was opened before this one is deleted, the key is already the new one's,
    // and clearing the state here would take it away from the open dialog.
    if (AutoEdit_State.Dialog_Window == reinterpret_cast<Window_Key>(this)) AutoEdit_State_Close();
}

QPushButton* AutoEdit_Dialog::Button(int id) const {
    switch (id) {
    case AUTOEDIT_ID_COLUMNS:
        return columns_;
    case AUTOEDIT_ID_OK:
        return ok_;
    case AUTOEDIT_ID_CANCEL:
        return cancel_;
    case AUTOEDIT_ID_INSERT:
        return insert_;
    case AUTOEDIT_ID_ADD:
        return add_;
    case AUTOEDIT_ID_DELETE:
        return delete_;
    case AUTOEDIT_ID_DEFAULT:
        return default_;
    default:
        return nullptr;
    }
}

// A negative Column_Mode is the narrow table, so the arrow points to the side towards which a
// click changes the width.
void AutoEdit_Dialog::Set_Columns_Icon() { columns_->setIcon(Chevron_Icon(AutoEdit_State.Column_Mode < 0)); }

void AutoEdit_Dialog::Set_Texts() {
    // 0 means that no width was chosen yet and becomes narrow. This has to happen before the icon
    // and the table, which both read the mode.
    if (AutoEdit_State.Column_Mode == 0) AutoEdit_State.Column_Mode = -1;
    Set_Columns_Icon();
    setWindowTitle(Text_Of(AUTOEDIT_TEXT_CAPTION));
    group_->setTitle(Text_Of(heat_ ? AUTOEDIT_TEXT_GROUP_HEAT : AUTOEDIT_TEXT_GROUP_PLAIN));
    heat_label_->setText(Text_Of(AUTOEDIT_TEXT_HEAT_LABEL));
    ok_->setText(Text_Of(AUTOEDIT_TEXT_OK));
    cancel_->setText(Text_Of(AUTOEDIT_TEXT_CANCEL));
    insert_->setText(Text_Of(AUTOEDIT_TEXT_INSERT));
    add_->setText(Text_Of(AUTOEDIT_TEXT_ADD));
    delete_->setText(Text_Of(AUTOEDIT_TEXT_DELETE));
    default_->setText(Text_Of(AUTOEDIT_TEXT_DEFAULT));

    const AutoEdit_Enabling e = heat_ ? AutoEdit_Heat_Enabling(doc_) : AutoEdit_Plain_Enabling(doc_);
    heat_label_->setEnabled(e.Heat);
    heat_edit_->setEnabled(e.Heat);
    default_->setEnabled(e.Heat);
    // Otherwise the field is left as it is, which is empty in a new dialog.
    if (e.Heat_Shows_Value) heat_edit_->setText(QString::number(e.Heat_Value));
    columns_->setEnabled(e.Columns_Button);
    // In the heat-transfer mode the model never gets headers, so the grid stays blank.
    if (!heat_) Build_Table();
}

void AutoEdit_Dialog::Build_Table() {
    const int kind = AutoEdit_Table_Kind(AutoEdit_Family_Of(doc_));
    if (kind == 0) return;
    setFixedSize(AutoEdit_Dialog_Width_Units(kind, AutoEdit_State.Column_Mode) * Autoedit_Dialog_Unit_W(),
                 19 * Autoedit_Dialog_Unit_H());
    // The column widths below are computed from the table's new width. A hidden dialog gets its
    // resize event only when it is shown, so the layout cannot wait for resizeEvent.
    Lay_Out();
    const Model* work = AutoEdit_Work_Profile();
    const int scroll = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    // Room is kept for the vertical scroll bar even when none is needed, so that its appearance
    // does not push the last column out. With a width of 400, a frame of 1 and a bar of 17, 400 -
    // 2 - 17 - 2 = 379 pixels remain, less the number column.
    const int w = table_->width() - 2 * table_->frameWidth() - scroll - 2 - AUTOEDIT_NUMBER_WIDTH;
    std::vector<AutoEdit_Column> columns =
        AutoEdit_Table_Columns(kind, AutoEdit_State.Column_Mode, work ? work->Kind : MODEL_KIND_2D, w);
    // An attribute column narrower than its header ("Weight1" in a wide font) takes the room it
    // needs from the X, Y and R columns, so the table keeps its width and every header reads whole.
    const QFontMetrics header_font(table_->horizontalHeader()->font());
    int taken = 0;
    for (std::size_t c = AUTOEDIT_COL_ATTR; c < columns.size(); ++c) {
        const int need = header_font.horizontalAdvance(QString::fromStdString(columns[c].Header)) + 12;
        if (columns[c].Width < need) {
            taken += need - columns[c].Width;
            columns[c].Width = need;
        }
    }
    for (int c = AUTOEDIT_COL_X; c <= AUTOEDIT_COL_R && taken > 0; ++c)
        columns[c].Width = std::max(0, columns[c].Width - (taken + 2) / 3);
    QStringList headers;
    for (const AutoEdit_Column& c : columns) headers.append(QString::fromStdString(c.Header));
    // The header sections exist only after the model has its columns, so widths and resize modes
    // are set after this call.
    model_->Rebuild(headers);
    if (work) table_->Set_Key_Columns(AUTOEDIT_COL_X, AutoEdit_Last_Key_Column(work->Kind));
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        table_->setColumnWidth(c, columns[c].Width);
        // The hidden column and the row numbers keep their widths.
        header->setSectionResizeMode(c, c <= AUTOEDIT_COL_NUMBER ? QHeaderView::Fixed
                                                                 : QHeaderView::Interactive);
    }
    table_->setColumnHidden(0, true);
}

void AutoEdit_Dialog::Lay_Out() {
    const int U = Autoedit_Dialog_Unit_W(), H = Autoedit_Dialog_Unit_H();
    // Places are measured from the right and bottom edges, so the buttons keep their place when
    // the table widens. With U = 40, H = 22 and a 200 pixel width, the label runs from 5 to 110,
    // its field to 150 and the Default button to 195, meeting without gaps.
    const int L = 5, T = 5, Rr = width() - 5, B = height() - 5;
    group_->setGeometry(L, T, Rr - L, B - 3 * H - T - 10);
    table_->setGeometry(L + 5, T + H, Rr - U - L - 10, B - 4 * H - T - 15);
    ok_->setGeometry(Rr - 2 * U - 5, B - H, U, H);
    cancel_->setGeometry(Rr - U - 5, B - H, U + 5, H);
    insert_->setGeometry(Rr - U, T + 2 * H, U - 5, H);
    add_->setGeometry(Rr - U, T + 3 * H, U - 5, H);
    delete_->setGeometry(Rr - U, T + 5 * H, U - 5, H);
    columns_->setGeometry(Rr - U, B - 4 * H - 15, static_cast<int>(1.5 * H), H);
    default_->setGeometry(Rr - U - 5, B - 2 * H - 20, U + 5, H);
    separator_->setGeometry(L, B - H - 10, Rr - L, 2);
    heat_label_->setGeometry(L, B - 2 * H - 20, Rr - 2 * U - L - 5, H);
    heat_edit_->setGeometry(Rr - 2 * U - 5, B - 2 * H - 20, U, H);
    table_->raise(); // above the group box that frames it
    if (heat_) {
        for (QWidget* w :
             {static_cast<QWidget*>(group_), static_cast<QWidget*>(columns_), static_cast<QWidget*>(insert_),
              static_cast<QWidget*>(add_), static_cast<QWidget*>(delete_), static_cast<QWidget*>(table_)})
            w->setEnabled(false);
    }
}

void AutoEdit_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

int AutoEdit_Dialog::Selected_Row() const {
    // Only a fully selected row counts; a single selected cell gives -1, the value for no row.
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void AutoEdit_Dialog::Start_Cell_Edit(int row, int column) {
    // Mode 2 is passed on and anything else starts as 1. If the grid refuses, the mode returns to
    // 0 so that no edit appears to be running.
    if (!table_->Start_Edit(row, column, AutoEdit_Cell.Mode == 2 ? 2 : 1)) AutoEdit_Cell.Mode = 0;
}

void AutoEdit_Dialog::New_Corner(bool add) {
    // The selection is read first, because Build_Table resets the model and loses it. The same
    // holds in Delete_Corner.
    const int p = AutoEdit_Insert_Position(Selected_Row(), add);
    if (!AutoEdit_New_Corner(p)) return;
    Set_Columns_Icon();
    Build_Table();
    AutoEdit_Cell.Mode = 0;
    Start_Cell_Edit(p, AUTOEDIT_COL_X);
    AutoEdit_Preview_Refresh();
}

void AutoEdit_Dialog::Delete_Corner() {
    const int s = Selected_Row();
    if (s < 0) return;
    const int next = AutoEdit_Delete_Corner_At(s);
    Build_Table();
    // A negative result names no corner to continue with, so no edit starts, but the table and the
    // preview are still brought up to date.
    if (next >= 0) {
        AutoEdit_Cell.Mode = 0;
        Start_Cell_Edit(next, AUTOEDIT_COL_X);
    }
    AutoEdit_Preview_Refresh();
}

void AutoEdit_Dialog::Default_Elements() {
    std::int32_t n = 0;
    const bool done = heat_ ? AutoEdit_Heat_Default_Elements(doc_, n) : AutoEdit_Default_Elements(doc_, n);
    // Only the text of the field changes here; the number reaches the model when OK passes that
    // text on.
    if (done) heat_edit_->setText(QString::number(n));
}

void AutoEdit_Dialog::Command(int id) {
    switch (id) {
    case AUTOEDIT_ID_COLUMNS:
        if (heat_) return;
        AutoEdit_State.Column_Mode = static_cast<std::int8_t>(AutoEdit_State.Column_Mode < 0 ? 1 : -1);
        Set_Columns_Icon();
        Build_Table();
        return;
    case AUTOEDIT_ID_OK:
    case IDOK: {
        // The text in the cell editor reaches the work profile only through setData, so applying
        // now would leave it out.
        if (AutoEdit_Cell.Row >= 0) return; // a cell is being edited
        const std::string text = heat_edit_->text().toStdString();
        if (heat_) {
            // When the text is not accepted the dialog stays open with its contents, so the user
            // can correct the entry.
            if (!AutoEdit_Heat_Apply(doc_, text)) return;
            AutoEdit_State.Open = 0;
        } else if (!AutoEdit_Apply(doc_, text)) {
            return;
        }
        Model_Panel_Refresh_Info();
        close();
        return;
    }
    case AUTOEDIT_ID_CANCEL:
    case IDCANCEL:
        if (AutoEdit_Cell.Row >= 0) return;
        if (heat_)
            AutoEdit_Heat_Cancel(doc_);
        else
            AutoEdit_Cancel();
        close();
        return;
    case AUTOEDIT_ID_INSERT:
    case AUTOEDIT_ID_ADD:
        if (!heat_) New_Corner(id == AUTOEDIT_ID_ADD);
        return;
    case AUTOEDIT_ID_DELETE:
        if (!heat_) Delete_Corner();
        return;
    case AUTOEDIT_ID_DEFAULT:
        Default_Elements();
        return;
    default:
        return;
    }
}

// The base reject would hide the dialog without a close event. Going through Command keeps the
// cancel step and the clean-up in closeEvent, and leaves the dialog open while a cell is in edit.
void AutoEdit_Dialog::reject() { Command(IDCANCEL); }

void AutoEdit_Dialog::closeEvent(QCloseEvent* event) {
    Record_Dialog_Frame(*this);
    if (AutoEdit_State.Dialog_Window == reinterpret_cast<Window_Key>(this)) AutoEdit_State_Close();
    // The object lives on until the event loop deletes it, so the pointer is cleared now and an
    // opener called in between does not find a closing dialog.
    if (open_dialog == this) open_dialog = nullptr;
    // QDialog's own handler is not called: it would call reject() and so run the cancel step even
    // after OK has applied the changes.
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Openers

namespace {

// The open dialog shown again when it belongs to doc; one of another document is closed.
AutoEdit_Dialog* Show_Again_Or_Close(std::int32_t doc) {
    if (open_dialog.isNull()) return nullptr;
    if (open_dialog->Doc() == doc && AutoEdit_State.Open == 1) {
        // Moved off the screen since, it comes back whole onto it.
        Keep_On_Screen(open_dialog.data());
        open_dialog->show();
        open_dialog->raise();
        open_dialog->activateWindow();
        return open_dialog.data();
    }
    open_dialog->close();
    open_dialog = nullptr;
    return nullptr;
}

AutoEdit_Dialog* Create(std::int32_t doc, bool heat, QWidget* parent) {
    AutoEdit_State.Doc = doc;
    // Document numbers start at 1 whatever the table's lower bound is: with a lower bound of 0,
    // document 3 is entry 0 + 3 - 1 = 2. The number must be one the table holds.
    AutoEdit_State.View_Window = MDI.MDI_Table(MDI.MDI_Table.Lower() + doc - 1).hWnd;
    auto* d = new AutoEdit_Dialog(doc, heat, parent);
    open_dialog = d;
    d->show();
    AutoEdit_Repaint_View();
    return d;
}

} // namespace

AutoEdit_Dialog* AutoEdit_Open_Dialog() { return open_dialog.data(); }

AutoEdit_Dialog* Model_Panel_Open_AutoEdit(std::int32_t doc, QWidget* parent) {
    if (AutoEdit_Dialog* d = Show_Again_Or_Close(doc)) return d;
    // This must come after the old dialog is closed, which ends the shared state, and before
    // Create, whose constructor fills the grid from the work profile.
    if (!AutoEdit_Make_Work_Profile(doc)) return nullptr;
    return Create(doc, false, parent);
}

AutoEdit_Dialog* Model_Panel_Open_AutoEdit_Heat(std::int32_t doc, QWidget* parent) {
    if (AutoEdit_Dialog* d = Show_Again_Or_Close(doc)) return d;
    const AutoEdit_Family family = AutoEdit_Family_Of(doc);
    if (family == AUTOEDIT_NONE || family == AUTOEDIT_WORKSPACE || !AutoEdit_Target_Model(doc))
        return nullptr;
    // For a die the transfer runs before the dialog exists, since its constructor already asks
    // AutoEdit_Heat_Enabling for the number to show.
    if (AutoEdit_Is_Die(family)) {
        const std::int32_t o = AutoEdit_Ordinal_Of(doc);
        if (family == AUTOEDIT_UPPER_DIE)
            PRJ_To_PRE_UDIE(o, o);
        else
            PRJ_To_PRE_LDIE(o, o);
        AutoEdit_Heat_Keep(doc);
    }
    return Create(doc, true, parent);
}
