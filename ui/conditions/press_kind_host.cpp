/*
 * Holds the five press kind pages on top of each other and shows the one that the selector names.
 * User choices, Select_Entry and the constructor all end in Entry_Chosen, which swaps the page
 * and, on an editable host, writes the kind into the record before refreshing the pages that
 * depend on it. All pages share that one record.
 */
#include "ui/conditions/press_kind_host.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/conditions/press_crank_page.h"
#include "ui/conditions/press_hammer_page.h"
#include "ui/conditions/press_motion_page.h"
#include "ui/conditions/press_slave_page.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>

#include <algorithm>

namespace {

// The kind entries in their fixed order.
constexpr const char* KIND_TEXTS[PRESS_ENTRY_COUNT][2] = {
    {"Tabular Motion", "테이블 운동"}, {"Periodic Motion", "주기 운동"}, {"Hammer", "해머"},
    {"Crank Press", "크랭크 프레스"},  {"Slave Motion", "종속 운동"},
};

// The band above the pages' first rows that the kind selector takes; its left part stays empty.
constexpr int KIND_BOX_X = 115;

} // namespace

int Press_Column_Width() { return std::max<int>(Dialog_Placement.W, 40); }

int Press_Row_Height() {
    // A height below 1 counts as not yet set up. The result is never under 22, so a menu height of
    // 18 still gives 22.
    if (Menu_Height < 1) Setup_Menu_Height();
    return std::max<int>(Menu_Height, 22);
}

Press_Kind_Host::Press_Kind_Host(Press& record, const Press_Dialog_Context& context, bool editable,
                                 QWidget* parent)
    : QWidget(parent), record_(record), editable_(editable) {
    setObjectName(QStringLiteral("Dialog_Press_Type"));
    // The pages in entry order, each covering the host; the selector stands over their free band.
    tabular_ = new Press_Motion_Page(record_, PRESS_ENTRY_TABULAR, editable_, this);
    periodic_ = new Press_Motion_Page(record_, PRESS_ENTRY_PERIODIC, editable_, this);
    hammer_ = new Press_Hammer_Page(record_, context, editable_, this);
    crank_ = new Press_Crank_Page(record_, editable_, this);
    slave_ = new Press_Slave_Page(record_, editable_, context.Project, this);
    // Page must already return all five pages here, so this loop follows their creation.
    for (int e = 0; e < PRESS_ENTRY_COUNT; ++e) Page(e)->hide();
    connect(slave_, &Press_Slave_Page::Pick_Requested, this, &Press_Kind_Host::Pick_Nodes_Requested);

    kinds_ = new QComboBox(this);
    kinds_->setObjectName(QStringLiteral("Press_Kind"));
    for (const auto& text : KIND_TEXTS) kinds_->addItem(Forming_Text(text[0], text[1]));
    kinds_->raise();
    // A read-only host starts on the tabular page whatever the record's kind.
    const int first = editable_ ? Press_Entry_Of_Kind(record_.PressModel) : PRESS_ENTRY_TABULAR;
    kinds_->setCurrentIndex(first);
    connect(kinds_, &QComboBox::activated, this, &Press_Kind_Host::Entry_Chosen);
    // QComboBox::activated is emitted for user choices only, not by setCurrentIndex, so the first
    // page is shown by a direct call. On an editable host this call also sets the record's
    // PressModel.
    Entry_Chosen(first);
}

int Press_Kind_Host::Entry() const { return kinds_->currentIndex(); }

void Press_Kind_Host::Select_Entry(int entry) {
    if (entry < 0 || entry >= PRESS_ENTRY_COUNT) return;
    kinds_->setCurrentIndex(entry);
    // Called directly for the same reason: setting the index does not emit activated.
    Entry_Chosen(entry);
}

QWidget* Press_Kind_Host::Page(int entry) const {
    switch (entry) {
    case PRESS_ENTRY_TABULAR:
        return tabular_;
    case PRESS_ENTRY_PERIODIC:
        return periodic_;
    case PRESS_ENTRY_HAMMER:
        return hammer_;
    case PRESS_ENTRY_CRANK:
        return crank_;
    case PRESS_ENTRY_SLAVE:
        return slave_;
    default:
        return nullptr;
    }
}

QWidget* Press_Kind_Host::Shown_Page() const { return shown_; }

void Press_Kind_Host::Entry_Chosen(int entry) {
    QWidget* page = Page(entry);
    if (!page) return;
    // Choosing the entry already shown skips the hiding but still runs the rest, including the
    // refresh.
    if (shown_ && shown_ != page) shown_->hide();
    shown_ = page;
    page->setGeometry(rect());
    page->show();
    kinds_->raise();
    if (!editable_) return; // the library's preview only shows the page
    // Set before the refreshes, which read the record: the periodic entry stores -2, for example.
    // Since hammer and crank are not refreshed, text typed there survives a switch to another kind
    // and back.
    record_.PressModel = static_cast<std::int8_t>(Press_Kind_Of_Entry(entry));
    // The motion pages list the rows of the kind now chosen; hammer and crank keep what they show.
    if (entry == PRESS_ENTRY_TABULAR) tabular_->Refresh();
    if (entry == PRESS_ENTRY_PERIODIC) periodic_->Refresh();
    if (entry == PRESS_ENTRY_SLAVE) slave_->Refresh();
}

Press_Page_Values Press_Kind_Host::Values() const {
    Press_Page_Values v;
    v.Entry = Entry();
    // These three pages are read whichever entry is selected; Entry tells the receiver which
    // values count.
    v.Hammer = hammer_->Values();
    v.Crank = crank_->Values();
    v.Slave = slave_->Values();
    return v;
}

void Press_Kind_Host::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Hidden pages are resized too, so all five keep covering the host.
    for (int e = 0; e < PRESS_ENTRY_COUNT; ++e) Page(e)->setGeometry(rect());
    // The selector reaches to the right edge: a host 260 wide gives it 145 pixels, and one 100
    // wide the minimum of 10.
    kinds_->setGeometry(KIND_BOX_X, 5, std::max(width() - KIND_BOX_X, 10), Press_Row_Height());
}
