#include "platform/qt/qt_hooks.h"

#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>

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

// A box that opens centred over the window it belongs to, once it knows its size.
class Centred_Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        Center_Window_Over(this, owner);
    }
};

} // namespace

Qt_Hooks::Qt_Hooks() = default;

Qt_Hooks::~Qt_Hooks() {
    while (wait_depth_ > 0) Wait_Cursor(false);
}

void Qt_Hooks::Set_Owner(QWidget* owner) { owner_ = owner; }

void Qt_Hooks::Set_Status_Sink(std::function<void(const QString&)> sink) { status_sink_ = std::move(sink); }

int Qt_Hooks::Message_Box(const std::string& text, const std::string& caption, unsigned style) {
    // The system's texts break lines with CR LF or a lone CR.
    QString body = QString::fromStdString(text);
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Centred_Box box(Icon_Of(style), QString::fromStdString(caption), body, QMessageBox::NoButton, owner_);
    int count = Message_Box_Button_Count(style);
    for (int k = 0; k < count; ++k) box.addButton(Button_Of(Message_Box_Button(style, k)));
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
    if (code == PROGRESS_CLOSE) {
        progress_.reset();
        return;
    }
    if (code == 0 || code == 888 || code == 999) {
        if (!progress_) {
            progress_ = std::make_unique<QProgressDialog>(owner_);
            progress_->setCancelButton(nullptr);
            progress_->setRange(0, 100);
            progress_->setMinimumDuration(0);
            progress_->setWindowModality(Qt::ApplicationModal);
            progress_->setAutoClose(false);
            progress_->setAutoReset(false);
        }
        progress_->setWindowTitle(QString::fromStdString(caption));
        progress_->setLabelText(QString::fromStdString(caption));
        progress_->setValue(0);
        progress_->show();
        progress_shown_.start();
    } else if (progress_) {
        const int value = code >= 100 ? 100 : (code < 0 ? 0 : code);
        if (value < 100 && progress_shown_.isValid() && progress_shown_.elapsed() < PROGRESS_REPAINT_MS)
            return;
        progress_->setValue(value);
        progress_shown_.start();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Qt_Hooks::Status_Text(const std::string& text) {
    if (status_sink_) status_sink_(QString::fromStdString(text));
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

void Qt_Hooks::Keep_Alive() { QCoreApplication::processEvents(); }
