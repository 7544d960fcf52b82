/*
 * Shows the read-out of the distance tool and passes user actions back to it. The constructor
 * registers the dialog in a file-wide pointer and then opens the tool; from then on the installed
 * sink calls Refresh, which copies the texts into the fields. Clicks, edits and Esc meet in
 * Command, which resumes picking, starts again or closes. The tool is closed once, by closeEvent
 * or by the destructor, with closed_ deciding which.
 */
#include "ui/tools/measure_dialog.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int MEASURE_CLIENT_WIDTH = 377;
constexpr int MEASURE_COLUMN_WIDTH = 70;

// Falls back to 21 while Menu_Height is not positive, so the client size and the grid never
// collapse.
int Measure_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 21; }

struct Measure_Labels {
    const char* Caption;
    const char* Group;
    const char* Clear;
    const char* From;
    const char* To;
    const char* Distance;
};

constexpr Measure_Labels ENGLISH = {
    "Measure the Distance of Two Nodes", "Pick nodes", "&Clear", " From (P1)", " To     (P2)", " Distance"};
constexpr Measure_Labels KOREAN = {"두 점간의 거리측정", "점 선택",    "비우기(&C)",
                                   " 시작 (P1)",         " 종료 (P2)", " 거리"};

// The dialog's own texts read in English in every language but Korean.
QString Measure_Dialog_Text(const char* english, const char* korean) {
    return QString::fromUtf8(English_Or_Korean(english, korean, Language_Index));
}

// The open dialog, which the tool's read-out refresh reaches.
QPointer<Measure_Dialog> measure_dialog_open_dialog;

} // namespace

void Measure_Dialog_Sinks_Install() {
    Measure_Set_Readout_Sink([] {
        if (measure_dialog_open_dialog) measure_dialog_open_dialog->Refresh();
    });
}

Measure_Dialog::Measure_Dialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_Measuring"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    group_ = new QGroupBox(this);
    const char* headers[3] = {"XX", "YY", "ZZ"};
    for (int c = 0; c < 3; ++c) {
        header_[c] = new QLabel(QString::fromLatin1(headers[c]), this);
        header_[c]->setAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < 3; ++r) {
        row_[r] = new QLabel(this);
        row_[r]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int k = 0; k < MEASURE_FIELD_COUNT; ++k) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Measure_Field_%1").arg(k + 1));
        // The two points are read-only; the difference and the distance are ordinary fields.
        edit->setReadOnly(k < 6);
        edit->installEventFilter(this);
        const int id = ID_FIELD_FIRST + k;
        // textEdited comes from typing only, not from setText, so Refresh can rewrite the fields
        // without resuming picking.
        connect(edit, &QLineEdit::textEdited, this, [this, id] { Command(id); });
        field_[k] = edit;
    }
    clear_ = new QPushButton(this);
    clear_->setAutoDefault(false);
    connect(clear_, &QPushButton::clicked, this, [this] { Command(ID_CLEAR); });

    // Registered after the fields exist and before the tool opens, so a read-out sent during
    // opening already finds a dialog it can fill.
    measure_dialog_open_dialog = this;
    Set_Labels();
    Measure_Tool_Open();

    setFixedSize(Client_Size(Measure_Dialog_Row_Height()));
    // A resize event of a hidden window may arrive only when it is shown, so the first layout is
    // done by hand.
    Lay_Out();
    Move_To_Last_Dialog_Place(this);
    Keep_On_Screen(this);
}

Measure_Dialog::~Measure_Dialog() {
    // Covers a dialog destroyed without a close event, for example along with its parent. The tool
    // is still closed, but no frame is recorded and Closed is not emitted.
    if (!closed_) {
        closed_ = true;
        if (measure_dialog_open_dialog == this) measure_dialog_open_dialog = nullptr;
        Measure_Tool_Close();
    }
}

QSize Measure_Dialog::Client_Size(int row_height) { return {MEASURE_CLIENT_WIDTH, 5 * row_height + 13}; }

void Measure_Dialog::Set_Labels() {
    const Measure_Labels& e = ENGLISH;
    const Measure_Labels& k = KOREAN;
    setWindowTitle(Measure_Dialog_Text(e.Caption, k.Caption));
    group_->setTitle(Measure_Dialog_Text(e.Group, k.Group));
    clear_->setText(Measure_Dialog_Text(e.Clear, k.Clear));
    row_[0]->setText(Measure_Dialog_Text(e.From, k.From));
    row_[1]->setText(Measure_Dialog_Text(e.To, k.To));
    row_[2]->setText(Measure_Dialog_Text(e.Distance, k.Distance));
}

// Places a grid of five columns by row height. With a row height of 21 the client is 377 x 118,
// the columns start at 10, 80, 150, 220 and 290, the headers at y 21 and the three rows at 42, 63
// and 84.
void Measure_Dialog::Lay_Out() {
    const int h = Measure_Dialog_Row_Height();
    const int w = MEASURE_COLUMN_WIDTH;
    const QRect inner = rect().adjusted(5, 5, -5, -5);
    group_->setGeometry(inner);
    auto top = [&](int r) { return inner.top() + r * h - 5; };
    auto left = [&](int c) { return inner.left() + c * w + 5; };
    // QRect::right() is one less than the true edge, hence the + 1. At width 377 this gives 367,
    // so the last column is 367 - 290 = 77 wide.
    const int right = inner.right() + 1 - 5;
    for (int c = 0; c < 3; ++c) header_[c]->setGeometry(left(c + 1), top(1), w, h);
    for (int r = 0; r < 3; ++r) {
        row_[r]->setGeometry(left(0), top(r + 2), w, h);
        // Fields run row by row: 0 to 2 and 3 to 5 are the points, 6 to 8 the differences. Field
        // 9, the distance, stands beside the last row.
        for (int c = 0; c < 3; ++c) field_[3 * r + c]->setGeometry(left(c + 1), top(r + 2), w, h);
    }
    clear_->setGeometry(left(4), top(2), right - left(4), h);
    field_[9]->setGeometry(left(4), top(4), right - left(4), h);
    // Children are raised above the group box, which would otherwise take their clicks.
    group_->lower();
}

void Measure_Dialog::Refresh() {
    for (int k = 0; k < MEASURE_FIELD_COUNT; ++k) {
        const QString text = QString::fromStdString(Measure_Readout.Text[k]);
        // Unchanged fields are left alone, because setText would move the cursor and drop the
        // selection.
        if (field_[k]->text() != text) field_[k]->setText(text);
    }
}

void Measure_Dialog::Command(int id) {
    if (id >= ID_FIELD_FIRST && id <= ID_FIELD_LAST) {
        Measure_Resume_Picking();
        return;
    }
    switch (id) {
    case ID_CLEAR:
        Measure_Start();
        return;
    case IDCANCEL:
        close();
        return;
    default: // IDOK and the rest: nothing
        return;
    }
}

// Esc goes through close(), so closeEvent does the same shutdown as for the close box.
void Measure_Dialog::reject() { Command(IDCANCEL); }

void Measure_Dialog::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set before the tool closes, so the destructor that follows through WA_DeleteOnClose does
        // not close it again.
        closed_ = true;
        Record_Dialog_Frame(*this);
        if (measure_dialog_open_dialog == this) measure_dialog_open_dialog = nullptr;
        Measure_Tool_Close();
        emit Closed();
    }
    event->accept();
}

void Measure_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

bool Measure_Dialog::eventFilter(QObject* object, QEvent* event) {
    // The mouse press is needed too: a click into a field that already has the focus sends no
    // FocusIn. The event is then passed on, so the field still handles it.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < MEASURE_FIELD_COUNT; ++k)
            if (object == field_[k]) Command(ID_FIELD_FIRST + k);
    }
    return QDialog::eventFilter(object, event);
}
