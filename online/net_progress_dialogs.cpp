/*
 * Carries a network worker's reports to Qt dialogs on the user-interface thread. Make_Dialog
 * creates a dialog, the sink the library holds and a link both share, so either may be destroyed
 * first. Amounts moved and file names are left in the link under its lock, where the dialog's
 * timer fetches them; totals, status texts, errors and caller notifications run on the interface
 * thread while the worker waits. JobEnded closes the dialog and the sink's destructor deletes it.
 * Since the worker may be held in such a call, the interface thread must not block waiting for it.
 */
#include "online/net_progress_dialogs.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "online/net_animations.h"
#include "online/net_texts.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMovie>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <utility>

// What a sink and its dialog share. The worker's side (the sink, ready, ended, gone) is guarded by
// the lock; Dialog, Owner and Modal are read and written on the user-interface thread only.
struct VEQ_Dialog_Link {
    std::mutex Lock;
    // Signalled after Ready, Ended or Gone has been set. The waits test all three, so a worker is
    // not left waiting for a dialog that will not come up any more.
    std::condition_variable Changed;
    VisualInterface* Sink = nullptr; // null once the library has freed the sink
    bool Ready = false;              // the dialog is up
    bool Ended = false;              // JobEnded has come
    bool Gone = false;               // the dialog has been destroyed

    VEQ_Progress_State Progress;        // the latest progress, under the lock
    std::uint64_t Progress_Version = 0; // counts the changes of Progress, under the lock

    // Turns null when the dialog is destroyed, for example together with its parent, so code that
    // runs later must allow for null.
    QPointer<VEQ_Visual_Dialog> Dialog;
    QPointer<QWidget> Owner;
    bool Modal = true;
};

namespace {

// Has no lock: NotifyCaller reads it on the interface thread, so it should be set there too.
VEQ_Download_Completion_Sink Download_Completion;

// The first function tells whether a sink is set, the second removes it.
const Hook_Registration VEQ_Set_Download_Completion_Sink_Registration(
    "VEQ_Set_Download_Completion_Sink", [] { return static_cast<bool>(Download_Completion); },
    [] { Download_Completion = {}; }, Hook_Kind::Observer);

QString Text_Of(VEQ_Dialog_Text_Id id) { return QString::fromUtf8(VEQ_Dialog_Text(id, Language_Index)); }
QString Net_Text_Of(int number) { return QString::fromUtf8(VEQ_Net_Text(number, Language_Index)); }
QString From_UTF8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "n Kbyte" for an amount of bytes (thousands, truncated).
QString Kbyte(std::int64_t bytes) { return QString::number(bytes / 1000) + QStringLiteral(" Kbyte"); }

// The bars count thousands of bytes because their range is an int: 5,000,000,000 bytes would not
// fit, 5,000,000 does. A negative size gives 0 and an enormous one stops at INT_MAX. Positions
// have to be divided by the same 1000.
int Range_Of(std::int64_t bytes) {
    return static_cast<int>(std::clamp<std::int64_t>(bytes / 1000, 0, INT_MAX));
}

// Runs `work` on the user-interface thread: at once when called there, else queued to it, the caller
// waiting until it has run when `wait` is set. Nothing runs once the application has gone.
template <class Work> void On_Interface(Work work, bool wait) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // A blocking queued call to the caller's own thread would wait for itself for good, so the
    // work is run directly here.
    if (QThread::currentThread() == app->thread()) {
        work();
        return;
    }
    // Without `wait` the work outlives this call, so it must hold what it needs by value, as the
    // lambdas that copy link_ do. Captures by reference are for waiting calls.
    QMetaObject::invokeMethod(app, std::move(work),
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Names from the server are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// The sink the library holds: keeps the progress for the dialog to fetch and hands every other
// report to the dialog on the user-interface thread.
class Qt_Progress_Sink final : public VEQ_Progress_Dialog {
public:
    Qt_Progress_Sink(std::shared_ptr<VEQ_Dialog_Link> link, bool reports)
        : link_(std::move(link)), reports_(reports) {
        // Through this pointer the dialog sets the sink's ready and running flags.
        std::lock_guard<std::mutex> hold(link_->Lock);
        link_->Sink = this;
    }

    ~Qt_Progress_Sink() override {
        {
            // The dialog uses the pointer under this same lock, so it either finishes with the
            // sink before destruction goes on or finds null.
            std::lock_guard<std::mutex> hold(link_->Lock);
            link_->Sink = nullptr;
        }
        // Not waiting: the user-interface thread may itself be waiting for this worker.
        On_Interface([link = link_] { delete link->Dialog.data(); }, false);
    }

    void AddTransferred(std::int32_t bytes) override {
        if (!reports_) return;
        Progress_Changed([bytes](VEQ_Progress_State& p) {
            p.Reported = true;
            // Moved runs on over the whole job while File_Moved starts again with each BeginFile:
            // after a file of 3000 bytes and 500 bytes of the next they stand at 3500 and 500.
            p.Moved += bytes;
            p.File_Moved += bytes;
        });
    }

    void JobEnded() override {
        {
            // Set before End_Job is queued, so that a Run_Modal or Show_Modeless coming late sees
            // it and does not open a dialog whose end has already passed.
            std::lock_guard<std::mutex> hold(link_->Lock);
            link_->Ended = true;
        }
        link_->Changed.notify_all();
        // Not waiting: the dialog may not be up yet, and then Run_Modal returns without its loop.
        On_Interface(
            [link = link_] {
                if (link->Dialog) link->Dialog->End_Job(link->Modal);
            },
            false);
    }

    std::int32_t NotifyCaller(std::int32_t message, const std::string& parameter) override {
        if (!reports_ || message == 0) return 0;
        // Stays 0 when no completion sink is set or the application has gone. The lambda may refer
        // to it because the call waits.
        std::int32_t answer = 0;
        On_Interface(
            [&] {
                if (Download_Completion)
                    answer = Download_Completion(link_->Owner.data(), message, parameter);
            },
            true);
        return answer;
    }

    void ShowError(const std::string& text) override {
        On_Interface(
            [link = link_, text] {
                // The box belongs to the progress dialog while that exists, else to the dialog's
                // owner. If both are gone it has no parent. The worker goes on once the user has
                // closed it.
                QWidget* owner =
                    link->Dialog ? static_cast<QWidget*>(link->Dialog.data()) : link->Owner.data();
                QMessageBox box(owner);
                box.setWindowTitle(Net_Text_Of(1051));
                box.setTextFormat(Qt::PlainText);
                box.setText(From_UTF8(text));
                box.addButton(QString::fromUtf8(Message_Box_Button_Text(IDOK, Language_Index)),
                              QMessageBox::AcceptRole);
                box.exec();
            },
            true);
    }

    void BeginFile(const std::string& name, std::int64_t size) override {
        if (!reports_) return;
        // The serial, not the name, marks a new file, so two files of the same name in a row still
        // restart the file's bar. Moved is left alone, as the job's total goes on.
        Progress_Changed([&](VEQ_Progress_State& p) {
            p.File_Moved = 0;
            ++p.File_Serial;
            p.File_Name = name;
            p.File_Size = size;
        });
    }

    void SetTotal(std::int64_t size) override {
        if (!reports_) return;
        {
            // Holds the worker until the dialog has been shown. This must not be called on the
            // interface thread before that, because it would hold up the very showing it waits
            // for.
            std::unique_lock<std::mutex> hold(link_->Lock);
            link_->Changed.wait(hold, [this] { return link_->Ready || link_->Gone || link_->Ended; });
        }
        Show([size](VEQ_Visual_Dialog& d) { d.Set_Total(size); });
    }

    // The dialog's showing wakes the worker: it does not look for it.
    void Wait_Ready(std::chrono::steady_clock::time_point until) override {
        // Returns at `until` at the latest and does not tell the caller whether the dialog came up
        // or the time ran out.
        std::unique_lock<std::mutex> hold(link_->Lock);
        link_->Changed.wait_until(hold, until,
                                  [this] { return link_->Ready || link_->Gone || link_->Ended; });
    }

    void SetStatusText(const std::string& first, const std::string& second) override {
        if (!reports_) return;
        // The text is decoded before the call and copied into the report, which then depends on
        // neither argument.
        Show([text = From_UTF8(first + second)](VEQ_Visual_Dialog& d) { d.Set_Status_Text(text); });
    }

    void Run_Modal() override {
        {
            // The lock is let go before exec(), whose showEvent takes it again; holding it here
            // would lock the interface thread against itself. If the job ends just after this
            // test, the queued End_Job runs inside exec() and closes the dialog.
            std::lock_guard<std::mutex> hold(link_->Lock);
            if (link_->Ended) return;
        }
        if (link_->Dialog) link_->Dialog->exec();
    }

    void Show_Modeless() override {
        {
            std::lock_guard<std::mutex> hold(link_->Lock);
            if (link_->Ended) return;
        }
        if (link_->Dialog) link_->Dialog->show();
    }

private:
    std::shared_ptr<VEQ_Dialog_Link> link_;
    const bool reports_; // dialogs 1000 and 1002 show the progress; 1001 only its status text

    // The progress reported before comes first, as the worker reported it.
    template <class Report> void Show(Report report) {
        On_Interface(
            [link = link_, report] {
                // Tested on the interface thread, where the dialog is also deleted, so it cannot
                // vanish between the test and the report.
                if (!link->Dialog) return;
                link->Dialog->Fetch_Progress();
                report(*link->Dialog);
            },
            true);
    }

    // Changes the latest progress; the dialog fetches it on its own clock, so the worker never
    // waits for the user-interface thread nor wakes it.
    template <class Change> void Progress_Changed(Change change) {
        // `change` runs with the lock held and std::mutex is not recursive, so it may alter the
        // state it is given but must not call anything that takes this lock.
        std::lock_guard<std::mutex> hold(link_->Lock);
        change(link_->Progress);
        ++link_->Progress_Version;
    }
};

std::unique_ptr<VEQ_Progress_Dialog> Make_Dialog(int resource, QWidget* owner, bool modal,
                                                 const std::string& text) {
    // An unknown number gives null before anything has been created.
    if (resource != VEQ_DIALOG_TRANSFER && resource != VEQ_DIALOG_CASE_INFORMATION &&
        resource != VEQ_DIALOG_DOWNLOAD && resource != VEQ_DIALOG_CONNECT)
        return nullptr;
    auto link = std::make_shared<VEQ_Dialog_Link>();
    // The owner becomes the dialog's Qt parent and may delete it. Otherwise that is left to the
    // sink's destructor or, for a modeless dialog, to End_Job.
    link->Owner = owner;
    link->Modal = modal;
    const QString shown = From_UTF8(text);
    if (resource == VEQ_DIALOG_TRANSFER)
        link->Dialog = new CVisualDataInfo(owner, link);
    else if (resource == VEQ_DIALOG_DOWNLOAD)
        link->Dialog = new CVisualFilesDownDlg(owner, link, shown);
    else if (resource == VEQ_DIALOG_CONNECT)
        link->Dialog = new CVisualConnectDlg(owner, link, shown);
    else
        link->Dialog = new CVisualCaseDataUpdateDlg(owner, link, shown);
    // The flag makes the sink drop amounts, files, totals, status texts and notifications for the
    // other two dialogs. Errors and the job's end still get through.
    return std::make_unique<Qt_Progress_Sink>(link, resource == VEQ_DIALOG_TRANSFER ||
                                                        resource == VEQ_DIALOG_DOWNLOAD);
}

} // namespace

void VEQ_Set_Download_Completion_Sink(VEQ_Download_Completion_Sink sink) {
    Download_Completion = std::move(sink);
}

VEQ_Net_Dialogs VEQ_Qt_Net_Dialogs() {
    VEQ_Net_Dialogs dialogs;
    dialogs.Make = [](int resource, void* owner, bool modal, const std::string& text) {
        std::unique_ptr<VEQ_Progress_Dialog> made;
        // Widgets must be created on the interface thread, so a worker waits here for its sink.
        // `made` stays null without an application or for an unknown number. `owner` must have
        // been a QWidget* when it was turned into void*, as the cast back does not adjust a
        // pointer to another base.
        On_Interface([&] { made = Make_Dialog(resource, static_cast<QWidget*>(owner), modal, text); }, true);
        return made;
    };
    // The boxes of the library's own go through the program's message-box hook like every other box.
    dialogs.Message_Box = [](void*, const std::string& text) {
        On_Interface([&] { Hook_Message_Box(text, VEQ_LIBRARY_NAME, MB_OK); }, true);
    };
    // Evaluated at each call, so a change of language is followed.
    dialogs.Language = [] { return Language_Column(Language_Index); };
    return dialogs;
}

void VEQ_Net_Dialogs_Install() { VEQ_Net_Set_Dialogs(VEQ_Qt_Net_Dialogs()); }

// ---- VEQ_Visual_Dialog

VEQ_Visual_Dialog::VEQ_Visual_Dialog(QWidget* parent, bool grey, std::shared_ptr<VEQ_Dialog_Link> link)
    : CExDialog(parent, grey), link_(std::move(link)) {
    // The timer is created stopped. Dialogs that show amounts start it through Follow_Progress;
    // the others leave it idle.
    progress_clock_ = new QTimer(this);
    progress_clock_->setInterval(Progress_Interval_Ms);
    connect(progress_clock_, &QTimer::timeout, this, [this] { Fetch_Progress(); });
}

VEQ_Visual_Dialog::~VEQ_Visual_Dialog() {
    {
        // Releases a worker that still waits for the dialog to come up. The link itself lives on
        // for as long as the sink holds it.
        std::lock_guard<std::mutex> hold(link_->Lock);
        link_->Gone = true;
    }
    link_->Changed.notify_all();
}

void VEQ_Visual_Dialog::showEvent(QShowEvent* event) {
    CExDialog::showEvent(event);
    // A window can be shown more than once; the set-up and the signal to the worker belong to the
    // first time.
    if (initialised_) return;
    initialised_ = true;
    Initialised();
    {
        std::lock_guard<std::mutex> hold(link_->Lock);
        // Set after Initialised, so a worker that was waiting finds a dialog already set up. The
        // sink may have been freed by now, hence the test under the lock.
        link_->Ready = true;
        if (link_->Sink) link_->Sink->ready = 1;
    }
    link_->Changed.notify_all();
}

void VEQ_Visual_Dialog::Fetch_Progress() {
    VEQ_Progress_State latest;
    {
        std::lock_guard<std::mutex> hold(link_->Lock);
        // An unchanged version means nothing was reported since the last tick, so neither the copy
        // nor the repainting is needed. Several reports between two ticks are shown as one.
        if (link_->Progress_Version == shown_version_) return;
        shown_version_ = link_->Progress_Version;
        latest = link_->Progress;
    }
    // Works on the copy with the lock released, so the worker can go on reporting while the
    // widgets are updated.
    Show_Progress(latest);
}

void VEQ_Visual_Dialog::Follow_Progress(bool on) {
    if (on)
        progress_clock_->start();
    else
        progress_clock_->stop();
}

void VEQ_Visual_Dialog::Cancel_Pressed() {
    // Clears the sink's running flag and leaves the dialog open; it closes when JobEnded arrives.
    std::lock_guard<std::mutex> hold(link_->Lock);
    if (link_->Sink) link_->Sink->running = 0;
}

void VEQ_Visual_Dialog::End_Job(bool modal) {
    progress_clock_->stop();
    Fetch_Progress(); // the last report stands, the whole job moved
    Allow_Close();
    // done() ends the exec() in Run_Modal, and the dialog then waits for the sink's destructor. A
    // modeless one has no such loop, so it hides and deletes itself once control is back in the
    // event loop; the sink later finds a null pointer, which is harmless to delete.
    if (modal) {
        done(QDialog::Accepted);
        return;
    }
    hide();
    deleteLater();
}

// ---- CVisualDataInfo, CVisualFilesDownDlg

// A dialog's layout in dialog units; the picture in pixels.
struct CVisualDataInfo::Layout {
    struct Place {
        int X, W; // across; the row's labels stand at Row_Y, ROW_H high
    };
    int Width, Height;
    QRect Cancel, Total_Bar, File_Bar;
    int Row_Y;
    Place File_Label, Name, Moved_Label, Moved, Of, Total;
    int Picture_Height, Animation;
    VEQ_Dialog_Text_Id Caption, Moved_Text;
};

namespace {

// In dialog units. Where it is used, the result is raised to the font's height if that is larger.
constexpr int ROW_H = 8;

// From top to bottom: the row at 92, the file's bar from 105 to 114, the total's bar from 116 to
// 125, then Cancel at 129.
const CVisualDataInfo::Layout TRANSFER_LAYOUT = {
    .Width = 255,
    .Height = 150,
    .Cancel = QRect(213, 129, 35, 14),
    .Total_Bar = QRect(7, 116, 241, 9),
    .File_Bar = QRect(7, 105, 241, 9),
    .Row_Y = 92,
    .File_Label = {4, 23},
    .Name = {30, 59},
    .Moved_Label = {108, 24},
    .Moved = {134, 43},
    .Of = {180, 8},
    .Total = {187, 58},
    .Picture_Height = 130,
    .Animation = 1034,
    .Caption = VEQ_TEXT_TRANSFER_CAPTION,
    .Moved_Text = VEQ_TEXT_MOVED,
};

// The row stands lower than in the transfer dialog, at 103 instead of 92, because the save path's
// label and field take the units from 74 to 98 above it.
const CVisualDataInfo::Layout DOWNLOAD_LAYOUT = {
    .Width = 255,
    .Height = 154,
    .Cancel = QRect(217, 137, 33, 14),
    .Total_Bar = QRect(4, 127, 246, 9),
    .File_Bar = QRect(4, 116, 246, 9),
    .Row_Y = 103,
    .File_Label = {4, 22},
    .Name = {30, 68},
    .Moved_Label = {102, 25},
    .Moved = {129, 55},
    .Of = {186, 8},
    .Total = {195, 55},
    .Picture_Height = 107,
    .Animation = 1030,
    .Caption = VEQ_TEXT_DOWNLOAD_CAPTION,
    .Moved_Text = VEQ_TEXT_MOVED_DOWNLOAD,
};

} // namespace

CVisualDataInfo::CVisualDataInfo(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link)
    : CVisualDataInfo(parent, std::move(link), TRANSFER_LAYOUT) {}

CVisualDataInfo::CVisualDataInfo(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link, const Layout& layout)
    : VEQ_Visual_Dialog(parent, true, std::move(link)), layout_(layout) {
    setWindowTitle(Text_Of(layout.Caption));
    setFixedSize(Dialog_Units(0, 0, layout.Width, layout.Height).size());

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("STATE"));
    picture_->setGeometry(0, 0, 380, layout.Picture_Height);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const std::string_view gif = VEQ_Animation(layout.Animation);
    auto* bytes = new QBuffer(picture_);
    // The movie reads from this buffer while it plays, so both are children of the label and go
    // with it.
    bytes->setData(gif.data(), static_cast<qsizetype>(gif.size()));
    auto* movie = new QMovie(bytes, QByteArray("gif"), picture_);
    movie->setCacheMode(QMovie::CacheAll);
    picture_->setMovie(movie);

    cancel_ = new QPushButton(Text_Of(VEQ_TEXT_CANCEL), this);
    cancel_->setObjectName(QStringLiteral("1"));
    // Otherwise the dialog would make this its default button when shown, and Enter would cancel
    // the transfer.
    cancel_->setAutoDefault(false);
    // A text wider than the button widens it to the left.
    QRect cancel =
        Dialog_Units(layout.Cancel.x(), layout.Cancel.y(), layout.Cancel.width(), layout.Cancel.height());
    const int needed = cancel_->fontMetrics().horizontalAdvance(cancel_->text()) + 16;
    // Moves the left edge and keeps the right one: a button from 300 to 349 that needs 70 pixels
    // gets left = 349 + 1 - 70 = 280.
    if (needed > cancel.width()) cancel.setLeft(cancel.right() + 1 - needed);
    cancel_->setGeometry(cancel);
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel_Pressed(); });

    total_bar_ = new CImageProgressCtrl(this);
    total_bar_->setObjectName(QStringLiteral("1000"));
    file_bar_ = new CImageProgressCtrl(this);
    file_bar_->setObjectName(QStringLiteral("1001"));
    const QRect& t = layout.Total_Bar;
    const QRect& f = layout.File_Bar;
    total_bar_->setGeometry(Dialog_Units(t.x(), t.y(), t.width(), t.height()));
    file_bar_->setGeometry(Dialog_Units(f.x(), f.y(), f.width(), f.height()));
    // Both bars empty: the total comes with the first report.
    for (CImageProgressCtrl* bar : {total_bar_, file_bar_}) {
        bar->setRange(0, 0);
        bar->Set_Position(0);
    }
    total_bar_->Skin(1010);
    file_bar_->Skin(1012);

    file_label_ = Label(this, "1011", Text_Of(VEQ_TEXT_FILE));
    name_ = Label(this, "1003", QString());
    moved_label_ = Label(this, "1012", Text_Of(layout.Moved_Text));
    moved_ = Label(this, "1002", QStringLiteral("0"));
    of_ = Label(this, "1013", Text_Of(VEQ_TEXT_OF));
    total_ = Label(this, "1004", QStringLiteral("0"), Qt::AlignRight);
    // Comes after the labels have their texts, because their widths are measured.
    Place_Row();
    Hold_Keys();
}

// The row of the file name and the amounts at the layout's places; a label whose text is wider than
// its place in the user's language takes the room it needs from the file name's place.
void CVisualDataInfo::Place_Row() {
    const Layout& l = layout_;
    const QRect row = Dialog_Units(0, l.Row_Y, 0, ROW_H);
    const int height = std::max(row.height(), fontMetrics().height());
    auto x_of = [this](const Layout::Place& p) { return Dialog_Units(p.X, 0, 0, 0).x(); };
    auto width_of = [this](const Layout::Place& p) { return Dialog_Units(0, 0, p.W, 0).width(); };
    // How much wider than its place a label's text is.
    auto excess = [&](QLabel* label, const Layout::Place& p) {
        // The 2 extra pixels keep the last letter from being cut. A text that fits gives 0, so its
        // label keeps the place's width.
        return std::max(0, label->fontMetrics().horizontalAdvance(label->text()) + 2 - width_of(p));
    };
    const int file_excess = excess(file_label_, l.File_Label),
              moved_excess = excess(moved_label_, l.Moved_Label), of_excess = excess(of_, l.Of);
    // With places of 23 and 59 pixels for the file label and the name, and labels 10 and 5 too
    // wide, the name shrinks to 59 - 15 = 44. It cannot go below 0.
    const int name_w = std::max(width_of(l.Name) - file_excess - moved_excess - of_excess, 0);
    int shift = 0;
    auto place = [&](QLabel* label, const Layout::Place& p, int w) {
        label->setGeometry(x_of(p) + shift, row.y(), w, height);
        // Carries the difference on to the next label. In that example it is 10 after the file
        // label, 10 - 15 = -5 after the name and 0 after the moved label, so the amounts stand at
        // their own places. If the name cannot give enough, the rest of the row moves right.
        shift += w - width_of(p);
    };
    place(file_label_, l.File_Label, width_of(l.File_Label) + file_excess);
    place(name_, l.Name, name_w);
    place(moved_label_, l.Moved_Label, width_of(l.Moved_Label) + moved_excess);
    place(moved_, l.Moved, width_of(l.Moved));
    place(of_, l.Of, width_of(l.Of) + of_excess);
    place(total_, l.Total, width_of(l.Total));
}

void CVisualDataInfo::Initialised() {
    // Started when the dialog is first shown rather than in the constructor, so nothing plays or
    // polls for a dialog that never comes up.
    if (QMovie* movie = picture_->movie()) movie->start();
    Follow_Progress(true);
}

void CVisualDataInfo::hideEvent(QHideEvent* event) {
    // Also reached through End_Job, whose closing hides the window.
    if (QMovie* movie = picture_->movie()) movie->stop();
    Follow_Progress(false);
    VEQ_Visual_Dialog::hideEvent(event);
}

void CVisualDataInfo::Show_Progress(const VEQ_Progress_State& progress) {
    // A new serial means another file, so its name and range are set before the position below,
    // which belongs to that range.
    if (progress.File_Serial != file_serial_) {
        file_serial_ = progress.File_Serial;
        name_->setText(From_UTF8(progress.File_Name));
        file_size_ = progress.File_Size;
        file_bar_->setRange(0, Range_Of(progress.File_Size));
    }
    // In the same thousands as Range_Of: 2,500,000 bytes of 10,000,000 put the bar at 2500 of
    // 10000.
    file_bar_->Set_Position(progress.File_Moved / 1000);
    if (!progress.Reported) return; // the amounts stand as the dialog began them
    total_bar_->Set_Position(progress.Moved / 1000);
    moved_->setText(Kbyte(progress.Moved));
}

void CVisualDataInfo::Set_Total(std::int64_t size) {
    total_size_ = size;
    // The bar's range stops at INT_MAX thousands, while the label shows the size unclamped.
    total_bar_->setRange(0, Range_Of(size));
    total_bar_->Set_Position(0);
    total_->setText(Kbyte(size));
}

// The transfer dialog has no status line of its own, so the text takes the file name's place until
// the next file begins.
void CVisualDataInfo::Set_Status_Text(const QString& text) { name_->setText(text); }

CVisualFilesDownDlg::CVisualFilesDownDlg(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link,
                                         const QString& save_path)
    : CVisualDataInfo(parent, std::move(link), DOWNLOAD_LAYOUT) {
    auto* label = Label(this, "save_path_label", Text_Of(VEQ_TEXT_SAVE_PATH));
    QRect place = Dialog_Units(4, 74, 58, ROW_H);
    place.setHeight(std::max(place.height(), fontMetrics().height()));
    // Widened for languages whose label is longer than its place. The field stands on the line
    // below, so the two do not collide.
    place.setWidth(std::max(place.width(), label->fontMetrics().horizontalAdvance(label->text()) + 2));
    label->setGeometry(place);
    save_path_ = new QLineEdit(save_path, this);
    save_path_->setObjectName(QStringLiteral("1005"));
    save_path_->setReadOnly(true);
    save_path_->setGeometry(Dialog_Units(4, 84, 246, 14));
    QPalette grey = save_path_->palette();
    // Gives the read-only field the dialog's background, so it does not look like a place to type.
    grey.setColor(QPalette::Base, Background());
    save_path_->setPalette(grey);
    // Stands in the file name's place until the first file or a status text replaces it.
    name_->setText(Net_Text_Of(1052));
    Hold_Keys();
}

void CVisualFilesDownDlg::Set_Status_Text(const QString& text) {
    // A status text uses the whole row, so the labels around the name give way. Nothing in this
    // class shows them again.
    for (QWidget* w : std::initializer_list<QWidget*>{file_label_, moved_label_, of_, moved_, total_})
        w->hide();
    const QRect place = name_->geometry();
    // Runs from 15 pixels in to the right edge of the window; the row's height and vertical place
    // stay.
    name_->setGeometry(15, place.y(), width() - 15, place.height());
    name_->setText(text);
}

// ---- CVisualCaseDataUpdateDlg

CVisualCaseDataUpdateDlg::CVisualCaseDataUpdateDlg(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link,
                                                   const QString& status)
    : VEQ_Visual_Dialog(parent, false, std::move(link)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    status_ = Label(this, "status", status, Qt::AlignHCenter);
    const QRect size = Dialog_Units(0, 0, 175, 22);
    const QRect place = Dialog_Units(0, 7, 174, ROW_H);
    const int height = std::max(place.height(), fontMetrics().height());
    // The window grows with a long status text, leaving 12 pixels to spare for the centred line.
    const int needed = status_->fontMetrics().horizontalAdvance(status) + 12;
    setFixedSize(std::max(size.width(), needed), std::max(size.height(), place.y() + height + 4));
    // width() already gives the new value, because setFixedSize resizes the widget at once.
    status_->setGeometry(0, place.y(), width(), height);
    Hold_Keys();
}

void CVisualCaseDataUpdateDlg::paintEvent(QPaintEvent* event) {
    VEQ_Visual_Dialog::paintEvent(event);
    // The thin border of a window without a title bar.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so
    // without the adjustment they would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- CVisualConnectDlg

CVisualConnectDlg::CVisualConnectDlg(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link,
                                     const QString& status)
    : VEQ_Visual_Dialog(parent, true, std::move(link)) {
    setWindowTitle(Text_Of(VEQ_TEXT_TRANSFER_CAPTION));
    auto* label = Label(this, "status", status);
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("busy"));
    bar->setRange(0, 0); // moves without an end: how long the server takes is not known
    bar->setTextVisible(false);
    auto* cancel = new QPushButton(Text_Of(VEQ_TEXT_CANCEL), this);
    cancel->setObjectName(QStringLiteral("1"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Pressed(); });
    const QRect size = Dialog_Units(0, 0, 200, 56);
    const int text_w = label->fontMetrics().horizontalAdvance(status) + 2;
    // Whichever is wider: the normal 200 units, or the status text plus a margin of 7 units on
    // both sides.
    const int width = std::max(size.width(), text_w + Dialog_Units(0, 0, 14, 0).width());
    const int line = std::max(Dialog_Units(0, 0, 0, ROW_H).height(), fontMetrics().height());
    const QRect margin = Dialog_Units(7, 7, 0, 0);
    label->setGeometry(margin.x(), margin.y(), width - 2 * margin.x(), line);
    // From here on the parts are stacked, each placed below the one before, so a taller font
    // pushes the bar and the button down instead of overlapping them.
    const int bar_y = margin.y() + line + Dialog_Units(0, 4, 0, 0).y();
    bar->setGeometry(margin.x(), bar_y, width - 2 * margin.x(), Dialog_Units(0, 0, 0, 9).height());
    QRect button = Dialog_Units(0, 0, 40, 14);
    button.setWidth(std::max(button.width(), cancel->fontMetrics().horizontalAdvance(cancel->text()) + 16));
    const int button_y = bar->geometry().bottom() + 1 + Dialog_Units(0, 5, 0, 0).y();
    cancel->setGeometry(width - margin.x() - button.width(), button_y, button.width(), button.height());
    // In that example the content ends at 33 + 14 + 7 = 54, so the normal 56 applies; a taller
    // font makes the window grow.
    setFixedSize(width, std::max(size.height(), button_y + button.height() + margin.y()));
    Hold_Keys();
}
