/*
 * Lets the user choose between an automatic and a typed or dragged deformation scale, writing
 * straight into PST.Scale while the window is open. The slider stores its position and refreshes
 * at once; typed text counts only after Return or OK, when Read_Value accepts it. OK, Cancel and
 * the title bar all end in Close_Window, which runs once and deletes the dialog later.
 * Scale_Dialog_Instance keeps it to one window, and Pst_Scale_Dialog_Open brings an open one to
 * the front instead of making a second.
 */
#include "ui/post_view/scale_dialog.h"

#include "model/post_view/post_services.h"
#include "model/post_view/post_view_texts.h"
#include "model/project/deformation_scale.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <string>

namespace {

// Cleared by Close_Window, before the deferred deletion, so a dialog that is closing no longer
// counts as open.
QPointer<Dialog_PST_Scale> Scale_Dialog_Instance;

// The sizes fall back to fixed values while the shell's own are still zero, so the dialog never
// gets an empty layout.
int Scale_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 20; }
int Scale_Dialog_Width_Unit() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}

QString Scale_Dialog_Text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

QString Scale_Dialog_Factor_Text() { return Scale_Dialog_Text(Pst_Scale_Factor_Text(PST.Scale.Factor)); }

} // namespace

Dialog_PST_Scale::Dialog_PST_Scale(QWidget* owner) : QDialog(owner) {
    setObjectName("Dialog_PST_Scale");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowTitle(QString::fromStdString(
        Post_View_Text("Deformation Scale Factor...", "변형 스케일 계수...", Language_Index)));
    group_ = new QGroupBox(this);
    automatic_ = new QRadioButton(this);
    automatic_->setObjectName("29222");
    user_ = new QRadioButton(this);
    user_->setObjectName("29223");
    value_ = new QLineEdit(this);
    value_->setObjectName("29224");
    value_->setAlignment(Qt::AlignCenter);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("29225");
    slider_->setRange(PST_SCALE_SLIDER_MIN, PST_SCALE_SLIDER_MAX);
    ok_ = new QPushButton(this);
    ok_->setObjectName("29226");
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("29227");
    Set_Texts();

    (PST.Scale.Mode != 0 ? user_ : automatic_)->setChecked(true);
    Mode_Chosen(PST.Scale.Mode != 0);
    shown_ = Scale_Dialog_Factor_Text();
    value_->setText(shown_);
    {
        const QSignalBlocker block(slider_);
        slider_->setValue(Pst_Scale_Slider_Position(PST.Scale.Factor));
    }
    // The fields are filled before the signals are connected, so opening the dialog cannot run
    // Slider_Moved and replace a fractional factor with a whole one.
    value_->installEventFilter(this);

    // `clicked` comes from the user's action and not from setChecked, so setting a button by code
    // does not change the mode.
    connect(automatic_, &QRadioButton::clicked, this, [this] { Mode_Chosen(false); });
    connect(user_, &QRadioButton::clicked, this, [this] { Mode_Chosen(true); });
    // Every thumb movement and the final position refresh; the end of the drag does not.
    connect(slider_, &QSlider::valueChanged, this, [this](int position) { Slider_Moved(position); });
    connect(ok_, &QPushButton::clicked, this, [this] { OK(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });

    setFixedSize(3 * Scale_Dialog_Width_Unit() + 5, 7 * Scale_Dialog_Row_Height() + 5);
    move(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
}

Dialog_PST_Scale::~Dialog_PST_Scale() {
    // Covers a dialog destroyed with its owner, without Close_Window. The comparison matters
    // because a new dialog may already be registered while a closed one waits for deletion.
    if (Scale_Dialog_Instance == this) Scale_Dialog_Instance = nullptr;
}

void Dialog_PST_Scale::Set_Texts() {
    // The dialog's own texts read in English in every language but Korean.
    const auto text = [](const char* english, const char* korean) {
        return QString::fromUtf8(English_Or_Korean(english, korean, Language_Index));
    };
    setWindowTitle(QString::fromUtf8(
        Language_Index == LANGUAGE_KOREAN ? "스케일 설정" : "Customize Deformation Scale Factor..."));
    group_->setTitle(Scale_Dialog_Text(Pst_Scale_Field_Name(Language_Index)));
    automatic_->setText(text("&Automatic", "자동생성(&A)"));
    user_->setText(text("&User Defined...", "사용자 정의(&U)"));
    ok_->setText(text("&OK", "확인(&O)"));
    cancel_->setText(text("&Cancel", "취소(&C)"));
}

// Takes effect on PST.Scale.Mode at once but does not refresh the view; the field and the slider
// are shown only for the user-defined scale.
void Dialog_PST_Scale::Mode_Chosen(bool user) {
    value_->setVisible(user);
    slider_->setVisible(user);
    PST.Scale.Mode = user ? 1 : 0;
}

void Dialog_PST_Scale::Slider_Moved(int position) {
    // The slider gives whole factors only; a fraction has to be typed.
    PST.Scale.Factor = position;
    // `shown_` holds the text the program last put into the field. Read_Value passes it on beside
    // the typed text, so set both together.
    shown_ = Scale_Dialog_Factor_Text();
    value_->setText(shown_);
    Pst_Update('R');
}

bool Dialog_PST_Scale::Read_Value() {
    double factor = 0;
    std::string message;
    if (!Pst_Scale_Read(value_->text().toStdString(), shown_.toStdString(), PST.Scale.Factor, Language_Index,
                        factor, message)) {
        // A refused text leaves PST.Scale.Factor as it was, and the false result keeps the callers
        // from refreshing or closing.
        Typed_Field_Refuse(value_, message);
        return false;
    }
    PST.Scale.Factor = factor;
    return true;
}

void Dialog_PST_Scale::Enter() {
    if (!Read_Value()) return;
    {
        // Without the block, moving the thumb would run Slider_Moved and overwrite the typed
        // factor, 2.5 for example, with the slider's whole number.
        const QSignalBlocker block(slider_);
        slider_->setValue(Pst_Scale_Slider_Position(PST.Scale.Factor));
    }
    Pst_Update('R');
}

void Dialog_PST_Scale::OK() {
    // `closing_` is tested first, so a closing dialog does not read its field again.
    if (closing_ || !Read_Value()) return;
    Pst_Update('R');
    Close_Window();
}

void Dialog_PST_Scale::Cancel() {
    if (closing_) return;
    Pst_Scale_Cancel();
    Close_Window();
}

bool Dialog_PST_Scale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == value_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Enter();
            // Return is consumed here, otherwise it would go on to the default button and close
            // the dialog through OK.
            return true;
        }
        // Escape in the field only puts the text of the current factor back; consumed, it does not
        // reach QDialog, which would dismiss the window.
        if (key == Qt::Key_Escape) {
            shown_ = Scale_Dialog_Factor_Text();
            value_->setText(shown_);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog_PST_Scale::closeEvent(QCloseEvent* event) {
    // The title bar neither reads the field nor calls Pst_Scale_Cancel, so mode and factor stay as
    // last set.
    Close_Window();
    event->accept();
}

void Dialog_PST_Scale::Close_Window() {
    if (closing_) return;
    closing_ = true;
    // The frame is recorded while the window is still visible.
    Record_Dialog_Frame(*this);
    value_->removeEventFilter(this);
    if (Scale_Dialog_Instance == this) Scale_Dialog_Instance = nullptr;
    // The instance is already cleared here, so a receiver that asks for the dialog gets nullptr
    // and may open a new one.
    emit Closed();
    hide();
    // Deletion has to wait for the event loop, because this runs inside signals and events of the
    // dialog and its buttons.
    deleteLater();
}

void Dialog_PST_Scale::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // With H 20 and W 100 the window is 305 x 145: rows at y 20, 40 and 60, the group ending at
    // 115, the buttons at y 120 from x 100 and 200. The value field starts at 155, just where the
    // user button ends. Changing the fixed size in the constructor means checking these sums too.
    const int W = Scale_Dialog_Width_Unit(), H = Scale_Dialog_Row_Height();
    const int L = 5, T = 5, R = width() - 5, B = height() - 5;
    group_->setGeometry(L, T, R - L, B - H - 5 - T);
    automatic_->setGeometry(L + 10, T + H - 5, R - W - L - 20, H);
    user_->setGeometry(L + 10, T + 2 * H - 5, W + 40, H);
    value_->setGeometry(L + W + 50, T + 2 * H - 5, std::max(20, R - L - W - 65), H);
    slider_->setGeometry(L + 20, T + 3 * H - 5, R - L - 25, H + 1);
    ok_->setGeometry(R - 2 * W, B - H, W, H);
    cancel_->setGeometry(R - W, B - H, W, H);
}

Dialog_PST_Scale* Pst_Scale_Dialog() { return Scale_Dialog_Instance.data(); }

Dialog_PST_Scale* Pst_Scale_Dialog_Open(QWidget* owner) {
    // For an open dialog the `owner` argument is ignored; it keeps its first parent.
    if (Dialog_PST_Scale* open = Scale_Dialog_Instance.data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* dialog = new Dialog_PST_Scale(owner);
    Scale_Dialog_Instance = dialog;
    dialog->show();
    // The position taken from Dialog_Placement may not suit the present screen, so it is checked
    // once the window is shown.
    Keep_On_Screen(dialog);
    return dialog;
}
