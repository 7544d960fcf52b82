#include "platform/qt/qt_hooks.h"

#include "platform/log.h"
#include "platform/qt/window_keys.h"
#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

QMessageBox::StandardButton Button_Of(int id) {
    switch (id) {
    case IDOK:
        return QMessageBox::Ok;
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDABORT:
        return QMessageBox::Abort;
    case IDRETRY:
        return QMessageBox::Retry;
    case IDIGNORE:
        return QMessageBox::Ignore;
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

QMessageBox::Icon Icon_Of(unsigned style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Lines of a box wrap at blanks; names from files and from the service may be of any length. A run
// without blanks wider than `width` pixels is shortened in its middle to `width`, and a line that
// would still wrap to more than a few rows is shortened so as a whole.
QString Box_Text_Fitted(const QString& text, const QFontMetrics& metrics, int width) {
    constexpr int Most_Rows = 8;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList runs = line.split(QLatin1Char(' '));
        for (QString& run : runs)
            if (metrics.horizontalAdvance(run) > width) run = metrics.elidedText(run, Qt::ElideMiddle, width);
        line = runs.join(QLatin1Char(' '));
        if (metrics.horizontalAdvance(line) > Most_Rows * width)
            line = metrics.elidedText(line, Qt::ElideMiddle, Most_Rows * width);
    }
    return lines.join(QLatin1Char('\n'));
}

// A box that opens centred over the window it belongs to, once it knows its size, and stays centred
// while that window moves or changes size (a window manager may place a new frame only after the box
// has opened) until the user moves the box.
class Centred_Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        owner_ = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        if (owner_) owner_->installEventFilter(this);
        Centre();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == owner_ && moved && isVisible() && pos() == placed_) Centre();
        return QMessageBox::eventFilter(watched, event);
    }

private:
    void Centre() {
        Center_Window_Over(this, owner_);
        placed_ = pos();
    }

    QPointer<QWidget> owner_;
    QPoint placed_;
};

} // namespace

// The strip: a frame over the status bar, grown by a pixel on every side, holding the message on the
// left, the percentage and the bar on the right. It follows the status bar's size while it shows.
class Qt_Hooks::Strip_View : public QObject, public Progress_Strip_View {
public:
    explicit Strip_View(Qt_Hooks& hooks) : hooks_(hooks) {
        pending_timer_.setSingleShot(true);
        QObject::connect(&pending_timer_, &QTimer::timeout, this, [this] { Show_Pending(); });
    }

    bool Open(const std::string& message) override {
        Close();
        QStatusBar* bar = hooks_.owner_
                              ? hooks_.owner_->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)
                              : nullptr;
        if (!bar) return false;
        status_bar_ = bar;
        strip_ = new QFrame(bar);
        strip_->setObjectName("Progress_Strip");
        strip_->setAutoFillBackground(true);
        message_ = new QLabel(strip_);
        message_->setObjectName("Progress_Message");
        message_->setTextFormat(Qt::PlainText);
        message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        percentage_ = new QLabel(strip_);
        percentage_->setObjectName("Progress_Percentage");
        percentage_->setTextFormat(Qt::PlainText);
        percentage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar_ = new QProgressBar(strip_);
        bar_->setObjectName("Progress_Bar");
        bar_->setRange(0, PROGRESS_BAR_MAXIMUM);
        bar_->setTextVisible(false);
        // The stop button shows once the operation asks whether to stop (Offer_Stop).
        stop_ = new QToolButton(strip_);
        stop_->setObjectName("Progress_Stop");
        stop_->setText(QString::fromUtf8("\u2715"));
        stop_->setAutoRaise(true);
        stop_->hide();
        QObject::connect(stop_, &QToolButton::clicked, this, [this] { hooks_.cancelled_ = true; });
        message_->setText(QString::fromStdString(message));
        bar->installEventFilter(this);
        Lay_Out();
        strip_->show();
        strip_->raise();
        shown_.invalidate();
        shown_new_ = true;
        return true;
    }

    void Set_Message(const std::string& message) override {
        if (!message_) return;
        message_->setText(QString::fromStdString(message));
        shown_new_ = true;
    }

    void Set_Percentage(const std::string& text, int position) override {
        pending_text_ = QString::fromStdString(text);
        pending_position_ = std::clamp(position, 0, PROGRESS_BAR_MAXIMUM);
        has_pending_ = true;
        const qint64 since = shown_.isValid() ? shown_.elapsed() : PROGRESS_REPAINT_MS;
        if (position >= 100 || since >= PROGRESS_REPAINT_MS) {
            Show_Pending();
        } else if (!pending_timer_.isActive()) {
            pending_timer_.start(static_cast<int>(PROGRESS_REPAINT_MS - since));
        }
    }

    void Close() override {
        pending_timer_.stop();
        has_pending_ = false;
        if (status_bar_) status_bar_->removeEventFilter(this);
        // Deleted at once: a status text written right after must not stand under a dying strip.
        delete strip_.data();
    }

    QFrame* Widget() const { return strip_; }
    QToolButton* Stop_Button() const { return stop_; }

    // The running operation can be stopped: its button shows, its tip the Cancel of the program's
    // language and the key.
    void Offer_Stop() {
        if (stop_ && stop_->isHidden()) {
            const std::string label = hooks_.button_text_ ? hooks_.button_text_(IDCANCEL) : std::string();
            QString tip = label.empty() ? QString("Cancel") : QString::fromStdString(label);
            tip.remove(QLatin1Char('&'));
            stop_->setToolTip(tip + " (Esc)");
            stop_->show();
            Lay_Out();
        }
    }

    // True once since the strip last showed something new.
    bool Take_Shown() { return std::exchange(shown_new_, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == status_bar_ && event->type() == QEvent::Resize) Lay_Out();
        return QObject::eventFilter(watched, event);
    }

private:
    // Covers the status bar; the controls are placed against the bar's client rectangle.
    void Lay_Out() {
        if (!strip_ || !status_bar_) return;
        const QRect r = status_bar_->rect();
        strip_->setGeometry(r.left() - 1, r.top() - 1, r.width() + 2, r.height() + 2);
        const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
        message_->setGeometry(left + 5, top, 365, bottom - top);
        bar_->setGeometry(right - 105, top + 2, 100, std::max(bottom - top - 6, 1));
        percentage_->setGeometry(right - 150, top, 40, bottom - top);
        stop_->setGeometry(right - 176, top, 22, bottom - top);
        percentage_->raise();
        bar_->raise();
        stop_->raise();
    }

    void Show_Pending() {
        if (!has_pending_ || !strip_) return;
        has_pending_ = false;
        pending_timer_.stop();
        percentage_->setText(pending_text_);
        bar_->setValue(pending_position_);
        strip_->repaint();
        shown_.start();
        shown_new_ = true;
    }

    Qt_Hooks& hooks_;
    QPointer<QStatusBar> status_bar_;
    QPointer<QFrame> strip_;
    QPointer<QLabel> message_;
    QPointer<QLabel> percentage_;
    QPointer<QProgressBar> bar_;
    QPointer<QToolButton> stop_;
    QTimer pending_timer_;
    QElapsedTimer shown_; // since the strip last showed a new percentage
    QString pending_text_;
    int pending_position_ = 0;
    bool has_pending_ = false;
    bool shown_new_ = false;
};

Qt_Hooks::Qt_Hooks() : strip_view_(std::make_unique<Strip_View>(*this)) {}

Qt_Hooks::~Qt_Hooks() {
    strip_.Set(PROGRESS_CLOSE, std::string(), *strip_view_);
    while (wait_depth_ > 0) Wait_Cursor(false);
}

QFrame* Qt_Hooks::Progress_Strip_Widget() const { return strip_view_->Widget(); }

void Qt_Hooks::Set_Owner(QWidget* owner) { owner_ = owner; }

void Qt_Hooks::Set_Caption_Text(std::function<std::string(const std::string& caption)> text) {
    caption_text_ = std::move(text);
}

void Qt_Hooks::Set_Status_Text_Language(std::function<std::string(const std::string& text)> text) {
    status_text_ = std::move(text);
}

void Qt_Hooks::Set_Button_Text(std::function<std::string(int button)> text) {
    button_text_ = std::move(text);
}

void Qt_Hooks::Set_Status_Sink(std::function<void(const QString&)> sink) { status_sink_ = std::move(sink); }

int Qt_Hooks::Message_Box(const std::string& text, const std::string& caption, unsigned style) {
    return Message_Box_Over(0, text, caption, style);
}

int Qt_Hooks::Message_Box_Over(std::intptr_t owner, const std::string& text, const std::string& caption,
                               unsigned style) {
    QWidget* over = owner != 0 ? Widget_Of(owner) : nullptr;
    if (!over) over = owner_;
    // The system's texts break lines with CR LF or a lone CR.
    QString body = QString::fromStdString(text);
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Centred_Box box(Icon_Of(style), QString::fromStdString(caption), QString(), QMessageBox::NoButton, over);
    // Names in the texts come from files and from the service: shown as they stand, never as markup,
    // shortened where they would take the box past half the screen; the log keeps the whole text.
    box.setTextFormat(Qt::PlainText);
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() / 2 : 640;
    const QString shown = Box_Text_Fitted(body, QFontMetrics(box.font()), width);
    if (shown != body) Log_Write("Message box: " + text);
    box.setText(shown);
    int count = Message_Box_Button_Count(style);
    for (int k = 0; k < count; ++k) {
        const int id = Message_Box_Button(style, k);
        QPushButton* button = box.addButton(Button_Of(id));
        const std::string label = button_text_ && button ? button_text_(id) : std::string();
        if (!label.empty()) button->setText(QString::fromStdString(label));
    }
    box.setDefaultButton(Button_Of(Message_Box_Default_Button(style)));
    if (style & MB_TASKMODAL) box.setWindowModality(Qt::ApplicationModal);
    if (style & (MB_TOPMOST | MB_SYSTEMMODAL)) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A wait cursor must not hide the arrow over a box that asks something.
    bool restore = wait_depth_ > 0;
    if (restore) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (restore) QApplication::restoreOverrideCursor();
    QAbstractButton* clicked = box.clickedButton();
    int answer = Message_Box_Default_Button(style);
    for (int k = 0; k < count; ++k) {
        int id = Message_Box_Button(style, k);
        if (clicked && box.button(Button_Of(id)) == clicked) answer = id;
    }
    // Closing the box with Esc or the title bar answers Cancel where there is one.
    if (!clicked) {
        for (int k = 0; k < count; ++k) {
            if (Message_Box_Button(style, k) == IDCANCEL) answer = IDCANCEL;
        }
    }
    return answer;
}

void Qt_Hooks::Progress(int code, const std::string& caption) {
    // The strip goes with its status bar: a frame that closed leaves nothing open.
    if (strip_.Is_Open() && !strip_view_->Widget()) strip_.Forget();
    const bool was_open = strip_.Is_Open();
    strip_.Set(code, caption_text_ && !caption.empty() ? caption_text_(caption) : caption, *strip_view_);
    if (!strip_.Is_Open()) return;
    // A new operation starts with no stop asked for.
    if (!was_open) cancelled_ = false;
    // A strip opened without a percentage shows "  0%" at its first paint.
    if (!was_open && strip_.Last_Value() == -1) strip_.Repaint(*strip_view_);
    // Only what changed is worth a pass of the event loop.
    if (strip_view_->Take_Shown()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Qt_Hooks::Status_Text(const std::string& text) {
    // A status text never stands beside the strip.
    Progress(PROGRESS_CLOSE, std::string());
    if (status_sink_)
        status_sink_(QString::fromStdString(status_text_ && !text.empty() ? status_text_(text) : text));
}

void Qt_Hooks::Wait_Cursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++wait_depth_;
    } else if (wait_depth_ > 0) {
        QApplication::restoreOverrideCursor();
        --wait_depth_;
    }
}

void Qt_Hooks::Beep() { QApplication::beep(); }

namespace {

// While an operation asks whether to stop: Esc asks for the stop, a click reaches the stop button
// only; every other key and mouse input is held back from the windows.
class Stop_Filter : public QObject {
public:
    Stop_Filter(bool& cancelled, QWidget* stop) : cancelled_(cancelled), stop_(stop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancelled_ = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return !(stop_ && watched == stop_);
        default:
            return false;
        }
    }

private:
    bool& cancelled_;
    QPointer<QWidget> stop_;
};

} // namespace

void Qt_Hooks::Keep_Alive() { QCoreApplication::processEvents(); }

bool Qt_Hooks::Cancel_Requested() {
    if (strip_.Is_Open() && strip_view_->Widget()) strip_view_->Offer_Stop();
    Stop_Filter filter(cancelled_, strip_view_->Stop_Button());
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filter);
    return cancelled_;
}
