/*
 * Shows the global CHK record as two tables, the checked items and their message lines, and can
 * start the simulation. The tables do not manage a selection themselves: eventFilter turns clicks
 * and keys into calls of the CHK functions, and Apply carries out the CHK_Row_Change they answer
 * with, by repainting rows, refilling the lines or closing. The current rows are therefore
 * CHK.ItemSel and CHK.ListSel, counted from 1, while the tables count from 0.
 * Run_Check_Window_Open brings an open window forward instead of making a second, and closing
 * resets CHK.
 */
#include "ui/project/run_check_window.h"

#include "model/project/job_run.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/common/screen_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

// Cleared in closeEvent, ahead of the deferred deletion, so a window that is closed but not yet
// deleted is not taken for the open one.
QPointer<Run_Check_Window> current_dialog;
std::function<void(Run_Check_Window*)> run_check_window_open_sink;

void Run_Check_Window_Tell_Open(Run_Check_Window* dialog) {
    if (run_check_window_open_sink) run_check_window_open_sink(dialog);
}

// W and H of a standard control.
int Control_Width() { return std::max<int>(Dialog_Placement.W, 40); }
int Control_Height() { return std::max<int>(Menu_Height, 21); }

QString Run_Check_Window_Text_Of(CHK_Text_Id id) { return QString::fromUtf8(CHK_Text(id, Language_Index)); }

QColor Disc_Colour(int status) {
    switch (status) {
    case CHK_STATUS_PASSED:
        return QColor(40, 160, 60);
    case CHK_STATUS_ERROR:
        return QColor(210, 40, 40);
    case CHK_STATUS_NOT_RUN:
        return QColor(150, 150, 150);
    // Warnings have no case of their own and get this blue, which the Run button uses too.
    default:
        return QColor(40, 90, 210);
    }
}

// A disc with a mark: 0 three dots, 1 a tick, 2 an exclamation mark, 3 an arrow.
QPixmap Disc_Picture(const QColor& colour, int mark) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The rim is drawn in a darker shade of the disc; the marks after it are white.
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (mark) {
    case 0:
        // The dots start at x = 3.5, 7 and 10.5, evenly spread over the 16-pixel picture.
        for (int k = 0; k < 3; ++k) p.drawEllipse(QRectF(3.5 + 3.5 * k, 7, 2.2, 2.2));
        break;
    case 1: {
        // The tick is a stroked line and needs a pen and no brush, the opposite of the filled
        // marks.
        QPen tick(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.8), QPointF(11.5, 5.2)}));
        break;
    }
    case 2:
        p.drawRoundedRect(QRectF(7, 3.5, 2, 6), 1, 1);
        p.drawEllipse(QRectF(7, 10.5, 2, 2));
        break;
    default: {
        QPainterPath arrow;
        arrow.moveTo(5, 6.5);
        arrow.lineTo(8, 6.5);
        arrow.lineTo(8, 4);
        arrow.lineTo(12, 8);
        arrow.lineTo(8, 12);
        arrow.lineTo(8, 9.5);
        arrow.lineTo(5, 9.5);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    }
    return picture;
}

// `parent` must be the window that does the event filtering, since it is installed as filter here.
// The id decides only the object name.
QTableWidget* Make_List(QWidget* parent, int id, int columns) {
    auto* list = new QTableWidget(0, columns, parent);
    list->setObjectName(id == CHK_ID_ITEMS ? QStringLiteral("CHK_Items") : QStringLiteral("CHK_Lines"));
    // The table's own selection is off; Paint_Row colours the current row instead.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets Tab leave the list for the next control rather than step through its cells.
    list->setTabKeyNavigation(false);
    list->setShowGrid(true);
    list->setWordWrap(false);
    list->setIconSize(QSize(16, 16));
    list->setFocusPolicy(Qt::StrongFocus);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(std::max(18, list->fontMetrics().height() + 4));
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A style's larger minimum could otherwise widen the 20-pixel picture column set below.
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    // The hidden first column and the picture column keep their widths; the others may be dragged.
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Has to follow the call without a column, which sets the mode of every section.
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    list->setColumnHidden(0, true);
    list->setColumnWidth(1, 20);
    // Mouse presses arrive at the viewport but key presses at the table itself, so both are
    // watched.
    list->viewport()->installEventFilter(parent);
    list->installEventFilter(parent);
    return list;
}

// A new table row has no items yet, so the cell is created on first use and then belongs to the
// table. The flags leave it enabled but neither selectable nor editable.
QTableWidgetItem* Cell(QTableWidget* list, int row, int column) {
    QTableWidgetItem* cell = list->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        list->setItem(row, column, cell);
    }
    return cell;
}

} // namespace

QPixmap Run_Check_Status_Picture(int status) {
    // Relies on the order of the status values: after passed has been ruled out, everything from
    // CHK_STATUS_ERROR up gets the exclamation mark and the rest the dots.
    const int mark = status == CHK_STATUS_PASSED ? 1 : status >= CHK_STATUS_ERROR ? 2 : 0;
    return Disc_Picture(Disc_Colour(status), mark);
}

// ---------------------------------------------------------------------------------------------

Run_Check_Window::Run_Check_Window(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_CHK_Data"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    items_ = Make_List(this, CHK_ID_ITEMS, 5);
    lines_ = Make_List(this, CHK_ID_LINES, 3);
    auto button = [this](int id, int mark, CHK_Text_Id text) {
        // The Check button carries a tick on the passed colour, any other mark goes on the warning
        // colour.
        auto* b = new QPushButton(
            QIcon(Disc_Picture(mark == 1 ? Disc_Colour(CHK_STATUS_PASSED) : Disc_Colour(CHK_STATUS_WARNING),
                               mark)),
            Run_Check_Window_Text_Of(text), this);
        b->setIconSize(QSize(16, 16));
        connect(b, &QPushButton::clicked, this, [this, id] { Command(id); });
        return b;
    };
    check_ = button(CHK_ID_CHECK, 1, CHK_TEXT_CHECK);
    run_ = button(CHK_ID_RUN, 3, CHK_TEXT_RUN);
    check_->setDefault(true);
    setTabOrder(items_, lines_);
    setTabOrder(lines_, check_);
    setTabOrder(check_, run_);

    CHK.Opened = 1;
    // Set before the sink is called, so Run_Check_Window_Current already answers with this window
    // there.
    current_dialog = this;
    Run_Check_Window_Tell_Open(this); // the frame gives the dialog font and takes the keys

    // Client area from the standard control size, centred on the owner (the frame) or the screen.
    const int w = Control_Width(), h = Control_Height();
    // Half sizes are taken first, so the doubled size is even and the same halves centre the
    // window: w = 80 and h = 22 give 215 and 247, a window of 430 by 494.
    const int a = (5 * w + 30) / 2, b = (22 * h + 10) / 2;
    setFixedSize(2 * a, 2 * b);
    QRect around;
    if (owner)
        around = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    move(around.center().x() - a, around.center().y() - b);
    Keep_On_Screen(this);
    // Comes after the sink call, and the layout after the final size, so that texts and columns
    // are set up on the finished window.
    Set_Texts();
    Lay_Out();
}

Run_Check_Window::~Run_Check_Window() {
    // For a window destroyed without a close event, for instance with its owner. If another window
    // has become current, its CHK data and its entry with the sink are left alone.
    if (!closed_ && current_dialog == this) {
        CHK_Reset(CHK);
        current_dialog = nullptr;
        Run_Check_Window_Tell_Open(nullptr);
    }
}

QPushButton* Run_Check_Window::Button(int id) const {
    if (id == CHK_ID_CHECK) return check_;
    if (id == CHK_ID_RUN) return run_;
    return nullptr;
}

void Run_Check_Window::Set_Texts() {
    setWindowTitle(Run_Check_Window_Text_Of(CHK_TEXT_CAPTION));
    items_->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("..."), Run_Check_Window_Text_Of(CHK_TEXT_COLUMN_LIST),
         Run_Check_Window_Text_Of(CHK_TEXT_COLUMN_ERROR), Run_Check_Window_Text_Of(CHK_TEXT_COLUMN_WARNING)});
    lines_->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("..."), Run_Check_Window_Text_Of(CHK_TEXT_COLUMN_MESSAGE)});
    // More than new wording: the items are reset before they are shown, so calling this again also
    // starts the item list afresh.
    CHK_Reset_Items();
    Show_Items();
}

void Run_Check_Window::Lay_Out() {
    const int h = Control_Height(), w = Control_Width();
    const QRect r = rect().adjusted(5, 5, -5, -5);
    // QRect's right() and bottom() name the last pixel inside, hence the added one.
    const int bottom = r.bottom() + 1, right = r.right() + 1;
    // The lists meet a little above the middle. For a height of 494 and h = 22, m is 244: the
    // items run from 5 to 212, the lines from 217 to 462, and the buttons start at 467.
    const int m = bottom / 2;
    // A small gap keeps the two lists' frames apart.
    items_->setGeometry(r.left(), r.top(), r.width(), m - h - 10 - r.top());
    lines_->setGeometry(r.left(), m - h - 5, r.width(), bottom - h - 5 - (m - h - 5));
    check_->setGeometry(right - 2 * w, bottom - h, w, h);
    run_->setGeometry(right - w, bottom - h, w, h);

    const int client = items_->width() - 2 * items_->frameWidth();
    // 26 pixels are held back, 20 of them for the picture column; the rest is split 4:1:1. A
    // client width of 418 gives a unit of 65 and columns of 260, 65 and 65.
    const int unit = std::max(0, (client - 26) / 6);
    items_->setColumnWidth(2, 4 * unit);
    items_->setColumnWidth(3, unit);
    items_->setColumnWidth(4, unit);
    lines_->setColumnWidth(2, std::max(0, lines_->width() - 2 * lines_->frameWidth() - 26));
}

void Run_Check_Window::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

void Run_Check_Window::Show_Items() {
    // Takes the smaller of the counter and the table's real length, and no less than zero, so
    // CHK.Item is not indexed past its end.
    const int n = std::max(0, std::min(CHK.nItem, CHK.Item.Count()));
    items_->setRowCount(n);
    for (int i = 1; i <= n; ++i) {
        const CHK_Item& item = CHK.Item(i);
        Cell(items_, i - 1, 0);
        Cell(items_, i - 1, 1)->setData(Qt::DecorationRole, Run_Check_Status_Picture(item.Status));
        // The text is copied into a std::string because c_str() guarantees the terminating zero
        // that fromUtf8 needs here.
        Cell(items_, i - 1, 2)->setText(QString::fromUtf8(std::string(item.Label.View()).c_str()));
        Cell(items_, i - 1, 3)->setText(QString::number(item.nError));
        Cell(items_, i - 1, 4)->setText(QString::number(item.nWarning));
        // Also needed for rows that are not current: cells are reused and may still carry
        // highlight colours.
        Paint_Row(CHK_LIST_ITEMS, i);
    }
}

void Run_Check_Window::Show_Lines() {
    // Stops painting while the rows are rebuilt, so no half-filled list appears; it must be
    // switched on again at the end.
    lines_->setUpdatesEnabled(false);
    const CHK_Line_Rows rows = CHK_Show_Line_Rows();
    // With Keep set the rows stay as they are and only their colours are renewed below.
    if (!rows.Keep) {
        const int n = static_cast<int>(rows.Lines.size());
        lines_->setRowCount(n);
        for (int r = 0; r < n; ++r) {
            // rows.Lines holds positions in CHK.List, so a table row and its position in CHK.List
            // can differ.
            const CHK_List& line = CHK.List(rows.Lines[r]);
            Cell(lines_, r, 0);
            Cell(lines_, r, 1)->setData(Qt::DecorationRole, Run_Check_Status_Picture(line.Kind));
            Cell(lines_, r, 2)->setText(QString::fromUtf8(std::string(line.Text.View()).c_str()));
        }
    }
    for (int r = 1; r <= lines_->rowCount(); ++r) Paint_Row(CHK_LIST_LINES, r);
    lines_->setUpdatesEnabled(true);
}

void Run_Check_Window::Paint_Row(CHK_List_Id list, int row) {
    QTableWidget* view = list == CHK_LIST_ITEMS ? items_ : lines_;
    // Lets callers pass a row that does not exist, such as 0 for no previous row.
    if (row < 1 || row > view->rowCount()) return;
    const bool current = row == (list == CHK_LIST_ITEMS ? CHK.ItemSel : CHK.ListSel);
    // The current row is painted from the name column on; the picture keeps the normal colours.
    for (int column = 2; column < view->columnCount(); ++column) {
        QTableWidgetItem* cell = Cell(view, row - 1, column);
        if (current) {
            // The Active group is named outright, so the row keeps its colour while another window
            // has the focus.
            cell->setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
            cell->setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
        } else {
            // An empty value gives the cell back to the view's normal colours instead of fixing
            // one.
            cell->setData(Qt::BackgroundRole, QVariant());
            cell->setData(Qt::ForegroundRole, QVariant());
        }
    }
}

void Run_Check_Window::Apply(const CHK_Row_Change& change) {
    // Handled alone and first: close() resets CHK, so the rows named in the change must not be
    // painted afterwards.
    if (change.Close) {
        close();
        return;
    }
    if (change.List != CHK_LIST_NONE) {
        // Paint_Row compares with the selection in CHK, which must already be the new one: the
        // previous row then loses its highlight and the current row gains it.
        Paint_Row(change.List, change.Previous);
        Paint_Row(change.List, change.Current);
    }
    if (change.Refill_Lines) Show_Lines();
}

void Run_Check_Window::Check() {
    // Both lists are emptied before the check, so old results do not stand beside new ones. If the
    // change is not taken, the lines list stays empty.
    items_->setRowCount(0);
    lines_->setRowCount(0);
    const CHK_Row_Change change = CHK_Check_All();
    Show_Items();
    if (change.Taken) {
        // The arrow keys act on the focused list, so the focus goes to the items to let them work
        // at once.
        items_->setFocus();
        Apply(change);
    }
}

void Run_Check_Window::Run() {
    // Only hidden, not closed, so CHK and the lists are still there if the run does not start.
    hide();
    QPointer<Run_Check_Window> self(this);
    // Starts at 0, so a status that is left untouched counts as not started.
    std::int32_t status = 0;
    JOB_Run_Simulation(reinterpret_cast<Window_Key>(this), status);
    // self is tested first, because closed_ may be read only while the window still exists.
    if (!self || closed_) return; // the starter handed the run on and closed the dialog
    if (status == 0)
        show(); // not started: everything as it was
    else
        close();
}

void Run_Check_Window::Command(int id) {
    if (id == CHK_ID_CHECK) Check();
    if (id == CHK_ID_RUN) Run();
}

CHK_List_Id Run_Check_Window::Focused_List() const {
    const QWidget* focus = focusWidget(); // the dialog's focus child, also while another window is active
    // The focus may sit on a child of the table, so descendants count as the list too.
    if (focus && (focus == items_ || items_->isAncestorOf(focus))) return CHK_LIST_ITEMS;
    if (focus && (focus == lines_ || lines_->isAncestorOf(focus))) return CHK_LIST_LINES;
    return CHK_LIST_NONE;
}

void Run_Check_Window::Key_Down(int key) { Apply(CHK_Key_Down(key, Focused_List())); }

bool Run_Check_Window::eventFilter(QObject* object, QEvent* event) {
    // Make_List installs this filter before the constructor has assigned both members, so events
    // can arrive while they are null.
    if (!items_ || !lines_) return QDialog::eventFilter(object, event); // still being made
    const bool items = object == items_->viewport(), lines = object == lines_->viewport();
    if ((items || lines) && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        QTableWidget* view = items ? items_ : lines_;
        // The press is consumed below and never reaches the table, so the focus has to be given
        // here.
        view->setFocus(Qt::MouseFocusReason);
        // indexAt takes viewport coordinates, so scrolling is allowed for. A click below the last
        // row gives -1, which is passed on as it is.
        const int hit = view->indexAt(e->position().toPoint()).row();
        Apply(CHK_Click(items ? CHK_LIST_ITEMS : CHK_LIST_LINES, hit));
        return true;
    }
    // Without the message loop's routing the lists' own keys would move their own current cells.
    if ((object == items_ || object == lines_) && event->type() == QEvent::KeyPress) {
        // 0 stands for a key without a mapping; such a key goes on to the base class and then the
        // table.
        int key = 0;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Home:
            key = CHK_KEY_HOME;
            break;
        case Qt::Key_End:
            key = CHK_KEY_END;
            break;
        case Qt::Key_Left:
            key = CHK_KEY_LEFT;
            break;
        case Qt::Key_Up:
            key = CHK_KEY_UP;
            break;
        case Qt::Key_Right:
            key = CHK_KEY_RIGHT;
            break;
        case Qt::Key_Down:
            key = CHK_KEY_DOWN;
            break;
        case Qt::Key_Delete:
            key = CHK_KEY_DELETE;
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Swallowed without effect, since the table would otherwise move its own current cell,
            // which CHK knows nothing of.
            return true;
        default:
            break;
        }
        if (key != 0) {
            Key_Down(key);
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

// Sends Esc through closeEvent, where the cleanup is. That handler does not call QDialog's
// version, which would call reject() again.
void Run_Check_Window::reject() { close(); }

void Run_Check_Window::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set first, so neither a second close event nor the destructor repeats the reset and the
        // message to the sink.
        closed_ = true;
        CHK_Reset(CHK);
        if (current_dialog == this) current_dialog = nullptr;
        Run_Check_Window_Tell_Open(nullptr);
    }
    event->accept();
}

// ---------------------------------------------------------------------------------------------

Run_Check_Window* Run_Check_Window_Open(QWidget* owner, const std::function<void()>& close_others) {
    // Both must agree, the pointer and the flag in CHK; otherwise a new window is made.
    if (Run_Check_Window* open = current_dialog.data(); open && CHK.Opened == 1) {
        if (open->isMinimized()) open->showNormal();
        open->show();
        Keep_On_Screen(open);
        open->raise();
        open->activateWindow();
        return open;
    }
    // Reached only when a new window is due; bringing the open one forward closes nothing. An
    // empty function is allowed.
    if (close_others) close_others();
    // Nobody needs to delete it: the constructor registers the window and sets it to be deleted on
    // close. Callers should not hold the returned pointer beyond that.
    auto* dialog = new Run_Check_Window(owner);
    dialog->show();
    return dialog;
}

Run_Check_Window* Run_Check_Window_Current() { return current_dialog.data(); }

void Run_Check_Window_Set_Open_Sink(std::function<void(Run_Check_Window*)> sink) {
    // Takes effect from the next opening or closing; a window already open is not reported to the
    // new sink.
    run_check_window_open_sink = std::move(sink);
}
