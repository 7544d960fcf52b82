/*
 * Shows the user's cases in a table, with the details of the selected case in a second table
 * pinned below it. Both tables draw from copies: Show_Lists takes the texts from VEQ_Lists and the
 * progress, state and selection from VEQ_Module, and reports just the rows that differ, so both
 * records must be up to date before it is called. A click travels the other way: the page's event
 * filter hands the row to VEQ_Monitor_Click and then asks the pane to show the lists again. Column
 * widths come either from the page's own layout or from the user's dragging, and
 * VEQ_Module.Redraw_Lock tells the two apart.
 */
#include "online/case_list_page.h"

#include "model/records/online_module.h"
#include "online/core/case_list_contents.h"
#include "online/core/case_list_page_rules.h"
#include "online/core/online_texts.h"
#include "online/online_pane.h"
#include "ui/common/progress_bar_paint.h"
#include "ui/jobs/job_monitor_models.h"
#include "ui/jobs/job_monitor_texts.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace {

// The size is passed along because a string_view need not end in a zero; the QString holds its own
// copy, so the view may go away afterwards.
QString VEQ_Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Layout_Lists and Column_Resized index arrays of seven widths by column number, so this count
// must not exceed 7 unless those arrays grow with it.
constexpr int CASE_COLUMNS = VEQ_COLUMN_COUNT;
constexpr int DETAIL_COLUMNS = 3;

// Case numbers start at 1, so an iCase of 0 means no selection and gives null. The number is
// checked against both nCase and the array's own count before the element is touched. The pointer
// refers into VEQ_Module and is meant for immediate use, not for keeping.
const VEQ_Case* Page_Selected_Case() {
    const VEQ_Module_Record& m = VEQ_Module;
    if (m.iCase < 1 || m.iCase > m.nCase || m.iCase > m.Case.Count()) return nullptr;
    return &m.Case(m.iCase);
}

// The cells as the model gives them, without the view's own selection (the page draws the selected
// case itself), column 3 as the bar of the case's progress in its state's colour. Texts are the
// system's or the service's: drawn as they stand, never as markup.
class VEQ_List_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option is const, so the state flags are cleared on a copy; the base class would
        // otherwise paint its own focus frame or selection over the model's colours.
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        const QVariant percent = index.data(VEQ_PERCENT_ROLE);
        if (index.column() != VEQ_CASE_LIST_COLUMN_PERCENT) {
            QStyledItemDelegate::paint(painter, plain, index);
            return;
        }
        // The bar cell never reaches the base class, so its background has to be filled here, also
        // for a row that gets no bar.
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        if (!percent.isValid()) return; // a row beyond the cases
        // Bar and text both use the clamped value: a reported 130 is drawn as a full bar with the
        // text for 100.
        const int p = std::clamp(percent.toInt(), 0, 100);
        const int state = index.data(VEQ_STATE_ROLE).toInt();
        const QColor bar = state == VEQ_CASE_ERROR       ? QColor(255, 0, 0)
                           : state == VEQ_CASE_CANCELLED ? QColor(255, 0, 255)
                                                         : QColor(0, 255, 255);
        Progress_Bar_Paint(painter, option.rect, p, bar, option.font, VEQ_Q(Job_Percent_Text(p)));
    }
};

// Takes the colours once from the palette; the constructor hands the same set to both models,
// which answer their colour roles from it.
VEQ_List_Colours Colours_Of(const QWidget& w) {
    const QPalette& pal = w.palette();
    VEQ_List_Colours c;
    c.Text = pal.color(QPalette::Text);
    c.Window = pal.color(QPalette::Base);
    c.Selected_Text = pal.color(QPalette::HighlightedText);
    c.Selected_Back = pal.color(QPalette::Highlight);
    c.Face = pal.color(QPalette::Button);
    return c;
}

} // namespace

// ---- Case list ----

int VEQ_Case_List_Model::rowCount(const QModelIndex& parent) const {
    // A table has no child rows: Qt asks with a valid parent for the children of a cell, and the
    // answer must be 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int VEQ_Case_List_Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CASE_COLUMNS;
}

QVariant VEQ_Case_List_Model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    // The name, run time, size and analysis of the selected case are highlighted.
    const bool highlight = row.Selected && column != 1 && column != VEQ_CASE_LIST_COLUMN_PERCENT;
    switch (role) {
    case Qt::DisplayRole:
        // The bar column's text only makes the list draw the cell again; the bar says it.
        if (column == VEQ_CASE_LIST_COLUMN_PERCENT) return {};
        return VEQ_Q(row.Text[static_cast<std::size_t>(column)]);
    case Qt::DecorationRole:
        if (column == VEQ_CASE_LIST_COLUMN_IMAGE && row.Image >= 0) return Job_State_Icon(row.Image);
        return {};
    case Qt::ForegroundRole:
        return highlight ? colours_.Selected_Text : colours_.Text;
    case Qt::BackgroundRole:
        return highlight ? colours_.Selected_Back : colours_.Window;
    case VEQ_PERCENT_ROLE:
        // A negative Percent gives an invalid value, which the delegate reads as a row without a
        // case and leaves without a bar.
        if (column == VEQ_CASE_LIST_COLUMN_PERCENT && row.Percent >= 0) return row.Percent;
        return {};
    case VEQ_STATE_ROLE:
        return row.State;
    default:
        return {};
    }
}

QVariant VEQ_Case_List_Model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= CASE_COLUMNS)
        return {};
    if (section < 2) return VEQ_Q(section == 1 ? "..." : "");
    // Titles follow each other in the text table from VEQ_TEXT_HEADER_FILE on: section 2 takes
    // that entry itself, section 4 the entry two further. The order of those text ids must
    // therefore match the column order.
    return VEQ_Q(VEQ_Text(static_cast<VEQ_Text_Id>(VEQ_TEXT_HEADER_FILE + section - 2)));
}

// Builds the complete new rows first and then brings rows_ to them in three steps: cut the
// surplus, compare the common part, append the rest. Going from 5 rows to 3 removes rows 3 and 4
// and compares 0 to 2; going from 3 to 5 compares 0 to 2 and inserts 3 and 4.
void VEQ_Case_List_Model::Show_Lists() {
    const VEQ_Module_Record& m = VEQ_Module;
    std::vector<Row> now(VEQ_Lists.Rows.size());
    for (std::size_t r = 0; r < now.size(); ++r) {
        const VEQ_Case_List_Row& cells = VEQ_Lists.Rows[r];
        Row& row = now[r];
        row.Text = cells.Text;
        row.Image = cells.Image;
        // Rows count from 0 and cases from 1: row 2 shows case 3 and is highlighted when iCase is
        // 3.
        const int i = static_cast<int>(r) + 1;
        if (i <= m.nCase && i <= m.Case.Count()) {
            row.Percent = m.Case(i).Percent;
            row.State = m.Case(i).CaseState;
        }
        row.Selected = i == m.iCase;
    }
    const int old_count = static_cast<int>(rows_.size());
    const int new_count = static_cast<int>(now.size());
    // Rows inserted and removed, never the model reset: a reset gives the header its default sections.
    if (new_count < old_count) {
        // Qt wants the begin call before the rows change and the end call after, with both row
        // numbers inclusive; the insertion below follows the same rule.
        beginRemoveRows(QModelIndex(), new_count, old_count - 1);
        rows_.resize(static_cast<std::size_t>(new_count));
        endRemoveRows();
    }
    for (int r = 0; r < std::min(old_count, new_count); ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        // Unchanged rows are skipped, so a refresh that brings nothing new causes no repainting.
        // The comparison has to cover every field that data() draws from.
        if (row == now[static_cast<std::size_t>(r)]) continue;
        row = now[static_cast<std::size_t>(r)];
        emit dataChanged(index(r, 0), index(r, CASE_COLUMNS - 1));
    }
    if (new_count > old_count) {
        beginInsertRows(QModelIndex(), old_count, new_count - 1);
        rows_.insert(rows_.end(), now.begin() + old_count, now.end());
        endInsertRows();
    }
}

// ---- Details ----

int VEQ_Details_Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : VEQ_DETAILS_ROW_COUNT;
}

int VEQ_Details_Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DETAIL_COLUMNS;
}

QVariant VEQ_Details_Model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= VEQ_DETAILS_ROW_COUNT) return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The labels are consecutive text ids as well: row r takes the r-th entry after
        // VEQ_TEXT_DETAIL_CASE_ID, so the ids must stay in the order of the detail rows.
        if (column == 1) return VEQ_Q(VEQ_Text(static_cast<VEQ_Text_Id>(VEQ_TEXT_DETAIL_CASE_ID + row)));
        if (column == 2) return VEQ_Q(values_[static_cast<std::size_t>(row)]);
        return {};
    case Qt::ForegroundRole:
        // Row 1 holds the message, and just its value turns red; the label beside it keeps the
        // normal colour.
        if (column == 2 && row == 1 && alert_) return QColor(VEQ_MESSAGE_ALERT);
        return colours_.Text;
    case Qt::BackgroundRole:
        return column == 0 ? colours_.Window : colours_.Face;
    default:
        return {};
    }
}

void VEQ_Details_Model::Show_Lists() {
    // A message that is none of the healthy states' shows in red: a failure the user should read.
    bool alert = false;
    // Without a selected case the alert stays false, so nothing is shown in red.
    if (const VEQ_Case* c = Page_Selected_Case()) {
        const std::string_view message = c->Message.View();
        alert = !VEQ_Same_Ignoring_Case(message, VEQ_MESSAGE_RUNNING) &&
                !VEQ_Same_Ignoring_Case(message, VEQ_MESSAGE_READY) &&
                !VEQ_Same_Ignoring_Case(message, "Success...");
    }
    for (int r = 0; r < VEQ_DETAILS_ROW_COUNT; ++r) {
        std::string& value = values_[static_cast<std::size_t>(r)];
        const std::string& now = VEQ_Lists.Details[static_cast<std::size_t>(r)];
        // Row 1 must also be reported when its text is the same but the alert has changed, since
        // then the colour alone differs.
        if (value == now && (r != 1 || alert == alert_)) continue;
        value = now;
        emit dataChanged(index(r, 0), index(r, DETAIL_COLUMNS - 1));
    }
    // Stored after the loop because the comparison above needs the previous value. The views
    // repaint later from the event loop and by then read the new one.
    alert_ = alert;
}

// ---- Page ----

int VEQ_Case_List_Page::Details_Height(int row) const {
    // Exactly the rows plus the frame at top and bottom: the details have neither a visible header
    // nor scroll bars, so nothing else needs room.
    return VEQ_DETAILS_ROW_COUNT * row + 2 * details_->frameWidth();
}

VEQ_Case_List_Page::VEQ_Case_List_Page(QWidget* parent) : QWidget(parent) {
    setObjectName("Dialog_JOB_Monitor");
    const VEQ_List_Colours colours = Colours_Of(*this);
    case_model_ = new VEQ_Case_List_Model(this);
    case_model_->Set_Colours(colours);
    details_model_ = new VEQ_Details_Model(this);
    details_model_->Set_Colours(colours);

    auto make_view = [this](QAbstractItemModel* model, const char* name) {
        auto* view = new QTableView(this);
        view->setObjectName(name);
        view->setModel(model);
        // The view keeps no selection of its own; the selected case is VEQ_Module.iCase, and the
        // model's colours show it.
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setFocusPolicy(Qt::StrongFocus);
        view->verticalHeader()->hide();
        view->verticalHeader()->setMinimumSectionSize(1);
        view->setWordWrap(false);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // Mouse events arrive at the viewport and not at the table itself, so the filter has to
        // sit there.
        view->viewport()->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this, [] { VEQ_Case_Popup(); });
        return view;
    };
    cases_ = make_view(case_model_, "Case_List");
    // setItemDelegate does not take ownership; the view as parent is what deletes the delegate.
    cases_->setItemDelegate(new VEQ_List_Delegate(cases_));
    details_ = make_view(details_model_, "Case_Details");
    details_->setItemDelegate(new VEQ_List_Delegate(details_));

    // The row height must hold the icon as well as a line of text. Layout_Lists reads it back from
    // the case list's vertical header to size the details.
    const int row = std::max(style()->pixelMetric(QStyle::PM_SmallIconSize), fontMetrics().height());
    cases_->verticalHeader()->setDefaultSectionSize(row);
    cases_->setIconSize(QSize(16, 16));
    QHeaderView* header = cases_->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // Lets a column shrink as far as 0, the lower bound Layout_Lists uses when the page is narrow.
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Columns 0 and 1 keep their widths: 0 hidden, 1 the state image.
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->hideSection(0);
    // This signal comes for the user's dragging and equally for every setColumnWidth of
    // Layout_Lists; Column_Resized sorts them out.
    connect(header, &QHeaderView::sectionResized, this,
            [this](int section, int, int) { Column_Resized(section); });

    QHeaderView* detail_header = details_->horizontalHeader();
    detail_header->hide();
    detail_header->setMinimumSectionSize(0);
    detail_header->hideSection(0);
    detail_header->setStretchLastSection(true);
    details_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    details_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    details_->verticalHeader()->setDefaultSectionSize(row);
    details_->setColumnWidth(1, 100);
    // The page never gets less than the case list's header and one row above the details, so that a
    // case row stands whole in the pane's font (the Japanese font is taller than the Latin one).
    const int list = header->sizeHint().height() + row + 2 * cases_->frameWidth();
    setMinimumHeight(list + Details_Height(row));
}

void VEQ_Case_List_Page::Show_Lists() {
    // Both models are refreshed before anything is measured, because the width check below reads
    // the new cell texts.
    case_model_->Show_Lists();
    details_model_->Show_Lists();
    // A cell that grew past its column (a run passing a day) widens it.
    for (int c = 2; c < CASE_COLUMNS; ++c)
        if (static_cast<const QAbstractItemView*>(cases_)->sizeHintForColumn(c) > cases_->columnWidth(c)) {
            // One layout treats all the columns, so the first one found too narrow ends the
            // search.
            Layout_Lists();
            return;
        }
}

// The two tables are placed by hand, with no Qt layout, so this must run whenever the size
// changes. The details keep their full height at the bottom and the list gets the rest: with a
// height of 400 and details of 120, the list fills 0 to 280. On a page lower than the details the
// list's height becomes 0, never negative.
void VEQ_Case_List_Page::Layout_Lists() {
    const int w = width();
    const int h = height();
    const int detail_height = Details_Height(cases_->verticalHeader()->defaultSectionSize());
    details_->setGeometry(0, std::max(h - detail_height, 0), w, detail_height);
    cases_->setGeometry(0, 0, w, std::max(h - detail_height, 0));

    // The vertical scroll bar's width is set aside whether or not the bar is showing, together
    // with the frame on both sides.
    const int room = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * cases_->frameWidth();
    // setColumnWidth emits sectionResized at once, inside the call. Without the lock these
    // computed widths would be stored as if the user had dragged them.
    VEQ_Module.Redraw_Lock = 1;
    std::array<std::int32_t, 7> widths = VEQ_Case_List_Widths(w, room);
    // A column's widest cell or its title, whichever is wider, stands whole where the others spare it.
    std::array<int, 7> needed{};
    // The cast is needed because QTableView makes sizeHintForColumn protected while its base class
    // has it public; the call is virtual and still reaches the table's version.
    for (int c = 2; c < CASE_COLUMNS; ++c)
        needed[static_cast<std::size_t>(c)] =
            std::max(static_cast<const QAbstractItemView*>(cases_)->sizeHintForColumn(c),
                     cases_->horizontalHeader()->sectionSizeHint(c));
    // Both spans leave out columns 0 and 1, whose widths are fixed, so that equal positions in
    // them mean the same column.
    Column_Widths_Give_Way(std::span<int>(widths).subspan(2), std::span<const int>(needed).subspan(2));
    cases_->setUpdatesEnabled(false);
    for (int c = 1; c < CASE_COLUMNS; ++c)
        cases_->setColumnWidth(c, std::max(widths[static_cast<std::size_t>(c)], 0));
    cases_->setUpdatesEnabled(true);
    VEQ_Module.Redraw_Lock = 0;
    details_->setColumnWidth(1, 100);
}

void VEQ_Case_List_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout_Lists();
}

void VEQ_Case_List_Page::Column_Resized(int section) {
    // The page's own layout is no choice of the user's.
    if (VEQ_Module.Redraw_Lock != 0 || section < 2) return;
    const QHeaderView* header = cases_->horizontalHeader();
    std::array<std::int32_t, 7> widths{};
    // All widths are stored, not just that of the dragged column; entry 0 stays 0 for the hidden
    // column.
    for (int c = 1; c < CASE_COLUMNS; ++c) widths[static_cast<std::size_t>(c)] = header->sectionSize(c);
    VEQ_Case_List_Store_Widths(widths);
}

bool VEQ_Case_List_Page::eventFilter(QObject* watched, QEvent* event) {
    if (watched != cases_->viewport() || event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Other buttons pass through untouched; the context menu has its own signal.
    if (mouse->button() != Qt::LeftButton) return false;
    // indexAt expects viewport coordinates, which the event already has, as it was sent to the
    // viewport.
    const QModelIndex at = cases_->indexAt(mouse->position().toPoint());
    // The row is passed counting from 0, and a click below the last row or beside the columns is
    // passed as -1.
    VEQ_Monitor_Click(at.isValid() ? at.row() : -1);
    // The highlight is worked out in Show_Lists alone, so a new selection needs a refresh to
    // become visible.
    VEQ_Pane_Show_Lists();
    // Returning false lets the table handle the press as well.
    return false;
}
