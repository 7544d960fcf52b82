/*
 * Shows the solver job held in the global JOB record and turns clicks, keys and popup choices into
 * a new current row, an opened folder or a process command. The free functions reach the pane
 * through one guarded pointer that Job_Pane_Create sets. A row change first writes the new row
 * into JOB and then runs Current_Row_Moved, which redraws the rows and updates details and
 * buttons. Process commands leave through a registered hook and are dropped while it is empty.
 * Column widths go round in a loop: drags are stored in JOB as shares, and Layout_Lists turns the
 * shares back into pixels.
 */
#include "ui/jobs/job_monitor_pane.h"

#include "base/message_box.h"
#include "model/records/job_module.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "post/post_refresh.h"
#include "ui/common/desktop_open.h"
#include "ui/common/popup_menu_items.h"
#include "ui/common/progress_bar_paint.h"
#include "ui/jobs/job_monitor_models.h"
#include "ui/jobs/job_monitor_texts.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The QPointer turns null by itself when the pane is destroyed along with its parent, so the
// routines that ask Job_Pane() see nullptr afterwards and not a dangling address.
QPointer<Job_Monitor_Pane>& Current_Pane() {
    static QPointer<Job_Monitor_Pane> pane;
    return pane;
}

// Being a function-local static, the hook is constructed on first use, whichever static
// initialiser or caller asks for it first.
std::function<void(std::int32_t)>& Process_Command_Hook() {
    static std::function<void(std::int32_t)> hook;
    return hook;
}

// Hands the registry two callbacks: one tells whether a process-command hook is set, the other
// empties it.
const Hook_Registration JOB_Set_Process_Command_Hook_Registration(
    "JOB_Set_Process_Command_Hook", [] { return static_cast<bool>(Process_Command_Hook()); },
    [] { Process_Command_Hook() = {}; });

// The length is passed along because a string_view need not end in a zero byte.
QString JOB_MONITOR_PANE_Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// What the user does when no file manager opens the job folder: the folder is named so it can be
// opened by hand.
const char* const FOLDER_NOT_SHOWN[5] = {
    "The job folder could not be shown: no file manager is set to open folders.\r\rThe folder is "
    "%1\r\rOpen it in a file manager yourself, or set a file manager for folders (xdg-mime default "
    "<file manager>.desktop inode/directory) and try again.",
    "无法显示作业文件夹：没有设置用于打开文件夹的文件管理器。\r\r文件夹：%"
    "1\r\r请自行用文件管理器打开该文件夹，"
    "或为文件夹设置文件管理器（xdg-mime default <文件管理器>.desktop inode/directory）后重试。",
    "無法顯示作業資料夾：沒有設定用來開啟資料夾的檔案管理員。\r\r資料夾：%"
    "1\r\r請自行以檔案管理員開啟該資料夾，"
    "或為資料夾設定檔案管理員（xdg-mime default <檔案管理員>.desktop inode/directory）後再試一次。",
    "ジョブ フォルダーを表示できませんでした: フォルダーを開くファイル マネージャーが設定されていません。\r\r"
    "フォルダー: %1\r\rファイル マネージャーでこのフォルダーを開くか、フォルダー用のファイル "
    "マネージャーを設定して"
    "（xdg-mime default <ファイル マネージャー>.desktop inode/directory）もう一度お試しください。",
    "작업 폴더를 표시할 수 없습니다: 폴더를 여는 파일 관리자가 설정되어 있지 않습니다.\r\r폴더: %1\r\r파일 "
    "관리자에서 이 폴더를 직접 열거나, 폴더용 파일 관리자를 설정한 후(xdg-mime default <파일 "
    "관리자>.desktop inode/directory) 다시 시도하십시오."};

// The toolbar's pictures: a small sign for each button, drawn beside its label.
QIcon Toolbar_Icon(int position) {
    QPixmap pixmap(16, 16);
    // A new QPixmap holds undefined pixels, so it is cleared before the sign is drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    switch (position) {
    case 0: // Stop: a red square
        p.fillRect(QRect(3, 3, 10, 10), QColor(200, 30, 30));
        break;
    case 1: // Pause: two bars
        p.fillRect(QRect(4, 3, 3, 10), QColor(40, 90, 200));
        p.fillRect(QRect(9, 3, 3, 10), QColor(40, 90, 200));
        break;
    case 2: // Resume: a triangle
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 150, 60));
        p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(13, 8), QPointF(4, 14)}));
        break;
    case 3: // Remove: a cross
        p.setPen(QPen(ink, 2));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    case 4: // Move Up
    case 5: // Move Down
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        if (position == 4)
            p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 10), QPointF(2, 10)}));
        else
            p.drawPolygon(QPolygonF({QPointF(8, 14), QPointF(14, 6), QPointF(2, 6)}));
        break;
    default: // Setup: three sliders
        p.setPen(QPen(ink, 1));
        for (int k = 0; k < 3; ++k) {
            // The lines lie at y = 3, 8 and 13. The knob's left edge is 4 + 4 * ((k + 1) % 3),
            // which gives x = 8, 12 and 4, so the three knobs stand at different places.
            const int y = 3 + 5 * k;
            p.drawLine(2, y, 14, y);
            p.fillRect(QRect(4 + 4 * ((k + 1) % 3), y - 2, 3, 5), QColor(40, 90, 200));
        }
        break;
    }
    return QIcon(pixmap);
}

// Draws the progress cells of the job list as bars; every other cell as the model's colours say.
class Job_List_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option is const, so a copy loses the focus and selection flags. The current row is
        // marked by the model's colours, and the style's own highlight would be drawn over them.
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        // A valid value under JOB_PERCENT_ROLE is what makes a cell a bar. Cells without one, in
        // either list, take the ordinary painting path.
        const QVariant percent = index.data(JOB_PERCENT_ROLE);
        if (!percent.isValid()) {
            QStyledItemDelegate::paint(painter, plain, index);
            return;
        }
        // A negative percentage is drawn and written as 0; there is no upper limit here, so a
        // value above 100 reaches the bar painter as it is.
        const int p = std::max(percent.toInt(), 0);
        const bool ended = index.data(JOB_BAR_ENDED_ROLE).toBool();
        // Column 3 is the overall progress: blue, or red once ended. The other bar column is cyan,
        // or magenta once ended.
        const bool overall = index.column() == 3;
        const QColor bar = overall ? (ended ? QColor(255, 0, 0) : QColor(0, 0, 255))
                                   : (ended ? QColor(255, 0, 255) : QColor(0, 255, 255));
        Progress_Bar_Paint(painter, option.rect, p, bar, option.font,
                           JOB_MONITOR_PANE_Q(Job_Percent_Text(p)));
    }
};

// Collects the palette colours for both models. Window is filled from the palette's Base role, the
// background of item views, and not from its Window role.
Job_List_Colours Colours_Of(const QWidget& w) {
    const QPalette& pal = w.palette();
    Job_List_Colours c;
    c.Text = pal.color(QPalette::Text);
    c.Window = pal.color(QPalette::Base);
    c.Current_Text = pal.color(QPalette::HighlightedText);
    c.Current_Back = pal.color(QPalette::Highlight);
    c.Face = pal.color(QPalette::Button);
    return c;
}

// The current row changed: both rows drawn anew, the details and the buttons follow.
void Current_Row_Moved() {
    // Expects Current_Row and Previous_Row to be set already, since it redraws exactly those two
    // rows. When they are equal no row is redrawn, but the details and buttons are still brought
    // up to date.
    Job_Monitor_Pane* pane = Job_Pane();
    if (!pane) return;
    if (JOB.nJob != 0 && JOB.List_State.Current_Row != JOB.List_State.Previous_Row) {
        pane->Queue_Model()->Row_Changed(JOB.List_State.Previous_Row);
        pane->Queue_Model()->Row_Changed(JOB.List_State.Current_Row);
    }
    JOB_Detail_Refresh();
    JOB_Toolbar_Update(0);
}

// The row (from 1) of the job list at a point of its viewport, 0 for none.
std::int32_t Hit_Row(const QTableView& view, const QPoint& at) {
    const QModelIndex i = view.indexAt(at);
    // Model rows count from 0 and job rows from 1, so a hit on model row 0 returns 1. A model row
    // at or beyond nJob counts as no job and gives 0.
    return i.isValid() && i.row() < JOB.nJob ? i.row() + 1 : 0;
}

// Both conditions matter: a job may be counted in nJob while its state is still JOB_STATE_NONE,
// and then clicks do not choose a row or open a folder.
bool Job_Listed() { return JOB.nJob != 0 && JOB.Job.State != JOB_STATE_NONE; }

// A click in the lists brings the post-processing window forward, where the job's results show.
void Bring_Results_Forward() {
    if (JOB.nJob < 1) return;
    std::int32_t id = 0;
    Pst_Find_View(id);
}

// Height of the details at the bottom of the page: their rows and a small border.
int Detail_Height(int row) { return JOB_DETAIL_ROWS * row + 4; }

} // namespace

// ---- The pane ----

Job_Monitor_Pane::Job_Monitor_Pane(QWidget* parent) : QWidget(parent) {
    setObjectName("Job_Monitor_Pane");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(0);
    Build_Toolbar();
    layout->addWidget(toolbar_);

    tabs_ = new QTabWidget(this);
    tabs_->setTabPosition(QTabWidget::South);
    tabs_->setDocumentMode(true);
    page_ = new QWidget(tabs_);
    page_->setObjectName("Job_Monitor_Page");
    Build_Lists(page_);
    tabs_->addTab(page_, JOB_MONITOR_PANE_Q(Job_Tab_Title(Language_Index)));
    layout->addWidget(tabs_, 1);
    // Adding the first tab has already made it current, before the connection below exists, so the
    // index is set by hand.
    JOB.Tab_Index = 0;
    connect(tabs_, &QTabWidget::currentChanged, this, [](int index) {
        // QTabWidget reports -1 when it has no tab left; the index is stored unsigned, so that is
        // turned into 0 and not into 255.
        JOB.Tab_Index = static_cast<std::uint8_t>(std::max(index, 0));
        JOB_Toolbar_Update(0);
    });
}

Job_Monitor_Pane::~Job_Monitor_Pane() = default;

QAction* Job_Monitor_Pane::Toolbar_Action(int position) const {
    // A position outside 0 to JOB_TOOLBAR_BUTTONS - 1 gives nullptr. JOB_Toolbar_Update uses the
    // result unchecked, which holds because it asks for 0, 1 and 2.
    return position >= 0 && position < JOB_TOOLBAR_BUTTONS ? actions_[position] : nullptr;
}

void Job_Monitor_Pane::Build_Toolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Job_Toolbar");
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    // A narrow band over the tab: the pane is 160 pixels high at first (more in a taller font) and its
    // lists want the rest.
    toolbar_->setFixedHeight(24);
    for (int k = 0; k < JOB_TOOLBAR_BUTTONS; ++k) {
        QAction* a =
            toolbar_->addAction(Toolbar_Icon(k), JOB_MONITOR_PANE_Q(Job_Toolbar_Label(k, Language_Index)));
        a->setToolTip(JOB_MONITOR_PANE_Q(Job_Toolbar_Tooltip(k, Language_Index)));
        a->setData(JOB_TOOLBAR_FIRST + k);
        // Buttons start greyed. JOB_Toolbar_Update later sets positions 0 to 2 from the job's
        // state and leaves the rest as they are.
        a->setEnabled(false);
        // The button's place fixes its command: with Stop at 28831, k = 2 gives 28833, Resume. The
        // lambda below copies the number, as k has changed by the time the button is pressed.
        const std::int32_t command = JOB_TOOLBAR_FIRST + k;
        // Remove, Move Up, Move Down and Setup have no action.
        if (k < 3) connect(a, &QAction::triggered, this, [command] { JOB_Toolbar_Command(command); });
        actions_[k] = a;
    }
}

void Job_Monitor_Pane::Build_Lists(QWidget* page) {
    const Job_List_Colours colours = Colours_Of(*page);
    // A view does not take ownership of its model, so both models are given the pane as parent.
    // They refer to the global JOB and read the job from there.
    queue_ = new Job_Queue_Model(JOB, this);
    queue_->Set_Colours(colours);
    detail_ = new Job_Detail_Model(JOB, this);
    detail_->Set_Colours(colours);

    auto make_view = [page](QAbstractItemModel* model, const char* name) {
        auto* view = new QTableView(page);
        view->setObjectName(name);
        view->setModel(model);
        // setItemDelegate leaves ownership with the caller; making the view the delegate's parent
        // ties their lifetimes together.
        view->setItemDelegate(new Job_List_Delegate(view));
        // Qt's own selection is switched off because the current row is kept in JOB.List_State and
        // set by eventFilter and JOB_Monitor_Key.
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->verticalHeader()->hide();
        view->setWordWrap(false);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        return view;
    };
    queue_view_ = make_view(queue_, "Job_List");
    detail_view_ = make_view(detail_, "Job_Details");
    for (QTableView* view : {queue_view_, detail_view_}) {
        // Mouse events of a table arrive at its viewport, not at the view itself, so the filter
        // has to sit there.
        view->viewport()->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this, [] { JOB_Process_Popup(); });
    }
    // Installed after both views exist, because eventFilter uses queue_view_ and detail_view_
    // without testing them.
    page->installEventFilter(this);
    // A cell that grows past its column (the run time passing a day, another analysis) widens it.
    connect(queue_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // Columns 0 and 1 are skipped: one is hidden, the other has a fixed width. One
                // column that is too narrow is enough, as Layout_Lists works out all of them
                // again. The cast is needed because QTableView declares sizeHintForColumn
                // protected, while the base class has it public.
                for (int c = std::max(from.column(), 2); c <= to.column(); ++c)
                    if (static_cast<const QAbstractItemView*>(queue_view_)->sizeHintForColumn(c) >
                        queue_view_->columnWidth(c)) {
                        Layout_Lists();
                        return;
                    }
            });

    // Rows of the small-icon height, or of the text where that is taller.
    const int row = std::max(style()->pixelMetric(QStyle::PM_SmallIconSize), fontMetrics().height());
    // Lowers the header's own minimum so that it does not limit the row heights set here and in
    // Layout_Lists, which may go down to 1.
    for (QTableView* view : {queue_view_, detail_view_}) view->verticalHeader()->setMinimumSectionSize(1);
    queue_view_->verticalHeader()->setDefaultSectionSize(row);
    queue_view_->setIconSize(QSize(16, 16));
    QHeaderView* header = queue_view_->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->hideSection(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    // Connected after the header has been set up, so that the size changes made above are not
    // taken for the user's drags.
    connect(header, &QHeaderView::sectionResized, this,
            [this](int section, int, int width) { Store_Column_Widths(section, width); });

    detail_view_->horizontalHeader()->hide();
    detail_view_->horizontalHeader()->setMinimumSectionSize(0);
    detail_view_->horizontalHeader()->hideSection(0);
    detail_view_->horizontalHeader()->setStretchLastSection(true);
    // The details get a height that fits their rows and a last column that stretches, so scroll
    // bars would just cover part of the text.
    detail_view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detail_view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detail_view_->verticalHeader()->setDefaultSectionSize(row);
    detail_view_->setColumnWidth(1, 100);

    queue_->Setup(Language_Index);
    detail_->Setup(Language_Index);
    // The page never gets less than the job list's header and one row above the details, so that a
    // job row stands whole in the pane's font (the Japanese font is taller than the Latin one).
    const int list =
        queue_view_->horizontalHeader()->sizeHint().height() + row + 2 * queue_view_->frameWidth();
    // With a header of 24, rows of 16 and a frame of 1, the list part is 24 + 16 + 2 = 42. Four
    // detail rows add 4 * 16 + 4 = 68, so the page is at least 110 high.
    page->setMinimumHeight(list + Detail_Height(row));
}

// Runs on every resize of the page and when a cell outgrows its column. The details keep their
// height at the bottom and the job list takes what is left, down to 0.
void Job_Monitor_Pane::Layout_Lists() {
    const int w = page_->width();
    const int h = page_->height();
    const int s = queue_view_->verticalHeader()->defaultSectionSize();
    const int detail_height = Detail_Height(s);
    detail_view_->setGeometry(0, h - detail_height, w, detail_height);
    const int frame = detail_view_->frameWidth();
    // Shares the inside of the frame among the detail rows. With rows of 16 the height is 68; a
    // frame of 1 leaves 66, and 66 / 4 gives 16. A thicker frame of 3 leaves 62 and gives 15, so
    // the last row is not cut off.
    detail_view_->verticalHeader()->setDefaultSectionSize(
        std::max((detail_height - 2 * frame) / JOB_DETAIL_ROWS, 1));
    queue_view_->setGeometry(0, 0, w, std::max(h - detail_height, 0));

    // Space kept free beside the columns for a vertical scroll bar and both frame edges, so that
    // its appearance does not push the last column out of sight.
    const int room = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * queue_view_->frameWidth();
    // setColumnWidth emits sectionResized at once. While this flag is 1 Store_Column_Widths
    // ignores the signal; otherwise widths adjusted for the present page would replace the stored
    // shares at every layout.
    JOB.List_State.Resizing = 1;
    // A column's widest cell or its title, whichever is wider, stands whole where the others spare it.
    std::array<int, JOB_QUEUE_COLUMNS> needed{};
    for (int c = 2; c < JOB_QUEUE_COLUMNS; ++c)
        needed[static_cast<std::size_t>(c)] =
            std::max(static_cast<const QAbstractItemView*>(queue_view_)->sizeHintForColumn(c),
                     queue_view_->horizontalHeader()->sectionSizeHint(c));
    const std::array<int, JOB_QUEUE_COLUMNS> widths =
        Job_Queue_Column_Widths(JOB.Column_Widths, w, room, needed);
    for (int c = 1; c < JOB_QUEUE_COLUMNS; ++c)
        queue_view_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    JOB.List_State.Resizing = 0;
    detail_view_->setColumnWidth(1, 100);
}

void Job_Monitor_Pane::Store_Column_Widths(int section, int) {
    // Sizes set by Layout_Lists and those of the hidden column 0 are not the user's choice and are
    // not stored.
    if (JOB.List_State.Resizing != 0 || section < 1) return;
    const QHeaderView* header = queue_view_->horizontalHeader();
    // Slot c - 1 belongs to column c. All widths are stored together, since they serve as
    // proportions: a single new pixel value among older shares would have no common scale.
    for (int c = 1; c < JOB_QUEUE_COLUMNS; ++c) JOB.Column_Widths[c - 1] = header->sectionSize(c);
}

bool Job_Monitor_Pane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize) {
        // Returning false lets the page handle its own resize as well.
        Layout_Lists();
        return false;
    }
    const bool queue = watched == queue_view_->viewport();
    const bool details = watched == detail_view_->viewport();
    if (!queue && !details) return QWidget::eventFilter(watched, event);
    // Events of the viewports other than presses and double clicks pass through untouched, as do
    // buttons other than the left one.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if (queue && !Job_Listed()) return false;
        if (queue) {
            const std::int32_t hit = Hit_Row(*queue_view_, mouse->position().toPoint());
            // A press below the last job gives 0, which clears the current row; the row check
            // behind the toolbar then fails and Stop, Pause and Resume go grey. A press on the row
            // that is already current changes nothing.
            if (hit != JOB.List_State.Current_Row) {
                Job_Current_Row_Set(JOB, hit);
                Current_Row_Moved();
            }
        }
        Bring_Results_Forward();
        // The press is passed on, so the view still sees it. A double click that opens the folder
        // is used up below.
        return false;
    }
    if (!Job_Listed()) return false;
    // A double click opens the folder of the job under the mouse, or of the current job in the details.
    if (queue) {
        const std::int32_t hit = Hit_Row(*queue_view_, mouse->position().toPoint());
        if (hit == 0) return false;
        if (hit != JOB.List_State.Current_Row) {
            Job_Current_Row_Set(JOB, hit);
            Current_Row_Moved();
        }
    } else if (JOB.List_State.Current_Row < 1) {
        // In the details there is no row to hit, so the current one must exist.
        return false;
    }
    JOB_Open_Folder();
    Bring_Results_Forward();
    return true;
}

Job_Monitor_Pane* Job_Pane_Create(QWidget* contents) {
    if (!contents) return nullptr;
    auto* pane = new Job_Monitor_Pane(contents);
    // Without a layout the pane is still a child of contents, but nothing places or sizes it.
    if (contents->layout()) contents->layout()->addWidget(pane);
    // Has to come before the two refreshes, which find the pane through Job_Pane() and would
    // otherwise do nothing or act on an earlier pane.
    Current_Pane() = pane;
    JOB_Detail_Refresh();
    JOB_Toolbar_Update(0);
    return pane;
}

Job_Monitor_Pane* Job_Pane() { return Current_Pane().data(); }

// ---- Refresh ----

void JOB_Toolbar_Update(std::int32_t skip) {
    Job_Monitor_Pane* pane = Job_Pane();
    if (skip != 0 || !pane) return;
    const Job_Toolbar_States states = Job_Toolbar_Enabled(JOB);
    pane->Toolbar_Action(0)->setEnabled(states.Stop);
    pane->Toolbar_Action(1)->setEnabled(states.Pause);
    pane->Toolbar_Action(2)->setEnabled(states.Resume);
}

void JOB_Monitor_Refresh() {
    // The same condition as Job_Listed, turned round: without a job the lists keep what they show.
    // Emptying the job list is left to Job_Queue_List_Clear.
    if (JOB.nJob < 1 || JOB.Job.State == JOB_STATE_NONE) return;
    JOB_Queue_Refresh();
    JOB_Detail_Refresh();
}

void JOB_Queue_Refresh() {
    Job_Monitor_Pane* pane = Job_Pane();
    if (!pane) return;
    // The buttons are recomputed just when the model's Refresh returns true, not at every call.
    if (pane->Queue_Model()->Refresh()) JOB_Toolbar_Update(0);
}

void JOB_Detail_Refresh() {
    if (Job_Monitor_Pane* pane = Job_Pane()) pane->Detail_Model()->Refresh();
}

void Job_Queue_List_Clear() {
    if (Job_Monitor_Pane* pane = Job_Pane()) pane->Queue_Model()->Clear();
}

// ---- Commands ----

bool JOB_Toolbar_Command(std::int32_t command) {
    // Returning false here tells the caller that nothing was sent, whether the tab or the empty
    // hook was the reason.
    if (JOB.Tab_Index != 0 || !Process_Command_Hook()) return false;
    switch (command) {
    case JOB_TOOLBAR_STOP:
        Process_Command_Hook()(JOB_POPUP_STOP);
        return true;
    case JOB_TOOLBAR_PAUSE:
        Process_Command_Hook()(JOB_POPUP_PAUSE);
        return true;
    case JOB_TOOLBAR_RESUME:
        Process_Command_Hook()(JOB_POPUP_RESUME);
        return true;
    default:
        return false;
    }
}

bool JOB_Monitor_Key(int key) {
    // Job_List_Key changes the row in JOB and this function carries out the visible part. Enter
    // opens the folder without a redraw. Escape and Delete redraw but return false, so the caller
    // can pass the key on.
    const Job_Key_Action action = Job_List_Key(JOB, key);
    if (action.Open_Folder) JOB_Open_Folder();
    if (action.Tail) Current_Row_Moved();
    return action.Handled;
}

std::unique_ptr<QMenu> Job_Process_Popup_Build(QWidget* parent) {
    // The array is local and the second lambda refers to it, so the builder has to ask for the
    // states before this function returns. Position is the index into it, not the command number.
    const std::array<bool, JOB_POPUP_POSITIONS> enabled = Job_Popup_Enabled(JOB);
    const std::int32_t language = Language_Index;
    return Popup_Menu_Build(
        Job_Popup_Entries(), parent,
        [language](const Job_Popup_Entry& e) { return Job_Popup_Text(e, language); },
        [&enabled](const Job_Popup_Entry& e) { return enabled[static_cast<std::size_t>(e.Position)]; });
}

void Job_Process_Popup_Command(std::int32_t command) {
    // Opening the folder needs no job manager, so it is handled before the hook is looked at.
    if (command == JOB_POPUP_EXPLORER) {
        JOB_Open_Folder();
        return;
    }
    // The range test relies on update, stop, pause and resume having consecutive numbers, 2 to 5.
    // The 0 of a dismissed popup falls outside it.
    if (command >= JOB_POPUP_UPDATE && command <= JOB_POPUP_RESUME && Process_Command_Hook())
        Process_Command_Hook()(command);
}

void JOB_Process_Popup() {
    Job_Monitor_Pane* pane = Job_Pane();
    // Without a pane the popup can still be shown over the active window.
    QWidget* owner = pane ? pane->window() : QApplication::activeWindow();
    const std::int32_t command = Popup_Menu_Track(Job_Process_Popup_Build(owner), owner, QCursor::pos());
    Job_Process_Popup_Command(command);
}

void JOB_Open_Folder() {
    // Works on a copy, because the trailing slash is removed for the desktop but has to stay in
    // the job's record.
    std::string folder(JOB.Job.Folder.View());
    if (folder.empty()) return;
    // "/data/a/" becomes "/data/a", while the root "/" is kept, as removing its only character
    // would leave an empty path.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Holds its own copy of the folder name, so the callback stays valid even if it is called
    // after this function has returned.
    const auto not_shown = [folder] {
        // Straight to the box: the message record's text field would cut a long folder name.
        Hook_Message_Box(Text_Fill(Language_Text(FOLDER_NOT_SHOWN, Language_Index), {folder}),
                         MsgBox_Text_Of(MsgBox.Caption), MB_TASKMODAL | MB_ICONERROR);
    };
    // A missing folder, or a path that names a plain file, is reported before the desktop is
    // asked. A symbolic link to a folder passes, as QFileInfo follows it.
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) return not_shown();
    Desktop_Open(folder, not_shown);
}

void JOB_Set_Process_Command_Hook(std::function<void(std::int32_t command)> hook) {
    // The new function replaces the earlier one; there is a single hook, not a list of them.
    Process_Command_Hook() = std::move(hook);
}
