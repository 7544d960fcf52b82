#include "app/status_bar.h"

#include "app/frame_menu.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "platform/hooks.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// The text kept by the bar: it is drawn again from here on every repaint.
std::string status_text;

// Cuts a UTF-8 text to at most `limit` bytes without splitting a character.
std::string Cut_Text(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void Show(const std::string& text) {
    status_text = text;
    if (QLabel* label = Status_Bar_Label()) label->setText(QString::fromStdString(status_text));
}

} // namespace

QLabel* Status_Bar_Label() {
    Frame_Window* f = Frame();
    return f ? f->statusBar()->findChild<QLabel*>("Status_Text") : nullptr;
}

void Status_Bar_Create(Frame_Window& frame) {
    auto* label = new QLabel(frame.statusBar());
    label->setObjectName("Status_Text");
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Long texts are clipped at the bar's end instead of widening the frame.
    label->setMinimumWidth(1);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    frame.statusBar()->addWidget(label, 1);
    frame.statusBar()->setSizeGripEnabled(true);
    status_text = Web_Site_Address();
    label->setText(QString::fromStdString(status_text));
}

void Status_Bar_Set_Text(std::int32_t mode, std::string& text) {
    if (mode != 0 && mode != 1) return;
    Set_Progress(PROGRESS_CLOSE);
    if (mode == 0) {
        text.clear();
        Show(std::string());
        return;
    }
    const std::size_t end = text.find('\0');
    Show(Cut_Text(end == std::string::npos ? text : text.substr(0, end), STATUS_TEXT_LIMIT));
}

void Status_Bar_Hook_Text(const std::string& text) {
    std::string copy = text;
    Status_Bar_Set_Text(copy.empty() ? 0 : 1, copy);
}

std::string Status_Bar_Text() { return Frame() ? status_text : std::string(); }
