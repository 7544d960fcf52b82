/*
 * Builds and runs the modal Help, About box for either edition. About_Box picks the edition from
 * the global Edition and passes the frame as owner; both edition entry points end in Run_About,
 * which keeps the dialog on the stack until it closes. The constructor creates the controls and
 * fixes the size, and the resize handler then places them. The status line names the box once it
 * shows and is cleared after it closes.
 */
#include "app/about_box.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "base/dialog_font.h"
#include "base/message_box.h"
#include "model/records/online_module.h"
#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The product's picture, 40 by 40 pixels: a pair of dies closing on a hot billet.
QPixmap About_Picture(bool online) {
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The backplate colour is the one part of the picture that depends on the edition.
    p.setBrush(online ? QColor(20, 90, 120) : QColor(18, 38, 74));
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 39), 6, 6);
    p.setBrush(QColor(180, 188, 200));
    // The dies leave a gap from y = 15 to y = 25. The billet below fills 16.5 to 23.5, so 1.5
    // pixels stay free on either side.
    p.drawPolygon(QPolygonF({QPointF(6, 7), QPointF(34, 7), QPointF(29, 15), QPointF(11, 15)}));
    p.drawPolygon(QPolygonF({QPointF(11, 25), QPointF(29, 25), QPointF(34, 33), QPointF(6, 33)}));
    // The gradient runs in picture coordinates, not relative to the shape, so its ends must follow
    // the billet if that is moved.
    QLinearGradient heat(0, 16, 0, 24);
    heat.setColorAt(0.0, QColor(255, 210, 80));
    heat.setColorAt(1.0, QColor(210, 70, 12));
    p.setBrush(heat);
    p.drawRoundedRect(QRectF(9, 16.5, 22, 7), 3, 3);
    return picture;
}

class About_Dialog : public QDialog {
public:
    About_Dialog(QWidget* owner, bool online) : QDialog(owner) {
        setObjectName("Dialog_Help_About");
        // Setting the flags replaces the default ones: the box gets a title and a close button,
        // but no minimise or maximise button.
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setWindowTitle(QString::fromStdString(
            Program_Text(online ? TEXT_ABOUT_TITLE_ONLINE : TEXT_ABOUT_TITLE_OFFLINE)));
        picture_ = new QLabel(this);
        picture_->setObjectName("About_Picture");
        picture_->setPixmap(About_Picture(online));
        text_ = new QPlainTextEdit(this);
        text_->setObjectName("About_Text");
        text_->setReadOnly(true);
        QString text = QString::fromStdString(About_Text(online));
        // About_Text separates its lines with CR LF; the control is given a single LF for each
        // break.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text_->setPlainText(text);
        line_ = new QFrame(this);
        line_->setObjectName("About_Line");
        line_->setFrameShape(QFrame::HLine);
        line_->setFrameShadow(QFrame::Sunken);
        ok_ = new QPushButton(QStringLiteral("OK"), this);
        ok_->setObjectName("About_OK");
        ok_->setDefault(true);
        connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
        Dialog_Font_Apply(Window_Key_Of(this));

        // Centred over the frame; no resizing border, so the layout runs once.
        QRect area(0, 0, ABOUT_WIDTH, ABOUT_HEIGHT);
        // An owner frame of 1000 by 800 at (100, 100) has its centre at (599, 499), which puts the
        // box at (375, 400). Without an owner the rectangle stays at (0, 0).
        if (owner) area.moveCenter(owner->frameGeometry().center());
        setFixedSize(area.size());
        move(area.topLeft());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        const int w = width();
        const int h = height();
        const int bw = Dialog_Placement.W;
        // The button keeps a height of at least 22, also while Menu_Height is smaller or still
        // zero.
        const int bh = std::max(Menu_Height, 22);
        picture_->setGeometry(10, 10, 40, 40);
        text_->setGeometry(65, 15, std::max(0, w - 10 - 65), std::max(0, h - bh - 20 - 15));
        line_->setGeometry(65, h - bh - 17, std::max(0, w - 10 - 65), 2);
        ok_->setGeometry(w - 10 - bw, h - 5 - bh, bw, bh);
    }
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        Set_Status_Text("Help >> About");
    }

private:
    // The dialog owns these controls as their parent. resizeEvent uses all four without a check,
    // so the constructor must create them before it sets the size.
    QLabel* picture_;
    QPlainTextEdit* text_;
    QFrame* line_;
    QPushButton* ok_;
};

void Run_About(QWidget* owner, bool online) {
    About_Dialog box(owner, online);
    // exec returns only when the box has closed, by OK or by its close button, so the status text
    // is cleared either way.
    box.exec();
    Set_Status_Text("");
}

} // namespace

std::string About_Text(bool online_edition) {
    if (online_edition)
        return std::string(CAPTION_ONLINE_EDITION) + "\r\n" + Program_Text(TEXT_ABOUT_NOTICE_ONLINE);
    return std::string(CAPTION_OFFLINE_EDITION) + "\r\n" + Program_Text(TEXT_ABOUT_NOTICE_OFFLINE);
}

void About_Box_Offline(QWidget* owner) { Run_About(owner, false); }

void About_Box_Online(QWidget* owner) { Run_About(owner, true); }

void About_Box() {
    // Any value other than 0 counts as the online edition.
    if (Edition != 0)
        About_Box_Online(Frame());
    else
        About_Box_Offline(Frame());
}
