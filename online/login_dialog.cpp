/*
 * Runs the two modal log-in forms over one module record. The constructor builds the widgets for
 * the chosen kind, fills them from the record and fixes the size. The buttons, accept() and
 * reject() then lead to Command, which calls Store for OK and ends the dialog through done. Store
 * checks the texts before it writes the first one, so a refusal leaves the record as it was. The
 * password field is overwritten on the way out, and the two functions at the end turn the dialog's
 * result into 1 or 0.
 */
#include "online/login_dialog.h"

#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "online/login_texts.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <string.h>

namespace {

constexpr int LOGIN_CLIENT_WIDTH = 310;
constexpr int LOGIN_PICTURE_HEIGHT = 84;
// Counts UTF-16 units, whereas the fields' limits are UTF-8 bytes. The edit therefore lets a text
// in that is too long for its field, and Login_Text_Refusal turns it down with a message instead
// of the widget cutting it silently.
constexpr int LOGIN_EDIT_CHARACTERS = 260;

// Both units fall back to a default while the shared measure is zero or negative, since the layout
// is built from multiples of them: with Menu_Height 0 a row is 21 pixels high.
int Login_Unit_W() { return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT; }
int Login_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// The result is a view into the caller's text, which must outlive it. Blanks at the end stay and
// count towards the byte limit.
std::string_view Without_Leading_Blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The banner above the fields: a globe of meridians and a key over a dusk gradient, the service's
// name beside them (and "VPN" under it in the VPN's dialog).
QPixmap Login_Banner(QSize size, bool vpn) {
    QPixmap banner(size);
    QPainter p(&banner);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient sky(r.topLeft(), r.topRight());
    sky.setColorAt(0.0, QColor(14, 52, 96));
    sky.setColorAt(1.0, QColor(28, 118, 140));
    // A new pixmap has undefined contents, so the gradient has to cover all of it before anything
    // else is drawn.
    p.fillRect(r, sky);

    // The globe.
    const QPointF centre(42, r.height() / 2);
    const double radius = r.height() * 0.36;
    p.setPen(QPen(QColor(168, 220, 236), 1.6));
    p.setBrush(QColor(40, 96, 150));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    for (double k : {0.35, 0.7}) p.drawEllipse(centre, radius * k, radius);
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    for (double k : {-0.5, 0.0, 0.5}) {
        const double y = centre.y() + k * radius;
        // Half the chord of the circle at height y, so that the parallels end on the outline: at k
        // = 0.5 it is about 0.87 of the radius.
        const double half = radius * std::sqrt(1.0 - k * k);
        p.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }

    // The key, across the globe's lower right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 196, 64));
    const QPointF bow(centre.x() + radius * 0.6, centre.y() + radius * 0.45);
    QPainterPath key;
    key.addEllipse(bow, 8, 8);
    key.addRect(QRectF(bow.x() + 6, bow.y() - 2.5, 26, 5));
    key.addRect(QRectF(bow.x() + 24, bow.y() + 2, 4, 6));
    key.addRect(QRectF(bow.x() + 16, bow.y() + 2, 4, 5));
    // simplified() merges the overlapping ring and bars into one outline. With the path's default
    // odd-even fill their overlaps would come out as holes.
    p.drawPath(key.simplified());
    // The hole of the bow is not cut out but painted over in the globe's colour.
    p.setBrush(QColor(40, 96, 150));
    p.drawEllipse(bow, 3, 3);

    QFont title = p.font();
    title.setPixelSize(28);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(240, 246, 252));
    // The words start at x = 100 to stay clear of the key: in a banner 84 high the radius is about
    // 30, the bow's centre lies near x = 60 and the shaft ends 32 further on, near 92.
    const QRectF words(100, 8, r.width() - 108, r.height() * 0.55);
    p.drawText(words, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Velquon"));
    if (vpn) {
        QFont sub = p.font();
        sub.setPixelSize(15);
        sub.setBold(false);
        p.setFont(sub);
        p.setPen(QColor(176, 214, 230));
        p.drawText(QRectF(102, words.bottom() + 2, r.width() - 110, 20), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("VPN"));
    }
    return banner;
}

// A typed text as UTF-8, its leading blanks dropped.
std::string Typed_Text(const QLineEdit* edit) {
    const QByteArray bytes = edit->text().toUtf8();
    return std::string(Without_Leading_Blanks(std::string_view(bytes.constData(), bytes.size())));
}

} // namespace

std::string Login_Text_Refusal(Login_Field field, std::string_view text, int limit) {
    static constexpr Login_Text_Id EMPTY[] = {LOGIN_TEXT_INVALID_USER_ID, LOGIN_TEXT_INVALID_PASSWORD,
                                              LOGIN_TEXT_INVALID_NAME};
    static constexpr Login_Text_Id LONG[] = {LOGIN_TEXT_USER_ID_TOO_LONG, LOGIN_TEXT_PASSWORD_TOO_LONG,
                                             LOGIN_TEXT_NAME_TOO_LONG};
    // The field's number picks the message, so both tables must keep the order of Login_Field.
    const int k = static_cast<int>(field);
    if (text.empty()) return Login_Text(EMPTY[k]);
    // Bytes are compared, not characters: seven Chinese characters of three bytes each make 21 and
    // are refused as a user identifier, which takes 19. A text of exactly the limit passes.
    if (text.size() > static_cast<std::size_t>(limit)) return Login_Text(LONG[k], {std::to_string(limit)});
    return {};
}

void Line_Edit_Wipe(QLineEdit* edit) {
    if (!edit) return;
    // This copy shares the edit's buffer, so the characters can still be reached after the edit
    // has dropped them.
    QString text = edit->text();
    // A new text (rather than clear(), which keeps the removed characters for undo) releases the
    // edit's buffer and its undo records; then `text` holds the buffer alone and may overwrite it.
    edit->setText(QString());
    // If something else still shared the buffer, data() would detach and a fresh copy would be
    // overwritten instead, hence the test. explicit_bzero is a call the compiler may not remove,
    // unlike a memset on a string about to be destroyed.
    if (!text.isEmpty() && text.isDetached()) explicit_bzero(text.data(), text.size() * sizeof(QChar));
}

Login_Dialog::Login_Dialog(Kind kind, VEQ_Module_Record& module, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      kind_(kind), module_(module) {
    const bool vpn = kind == Kind::VPN;
    setObjectName(vpn ? QStringLiteral("Dialog_VPN_Login") : QStringLiteral("Dialog_VEQ_Login"));
    setModal(true);
    setWindowTitle(Login_Widget_Text(vpn ? LOGIN_TEXT_VPN_CAPTION : LOGIN_TEXT_CAPTION));

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Bitmap_VEQ_Login"));
    group_ = new QGroupBox(Login_Widget_Text(LOGIN_TEXT_USER_INFORMATION), this);
    auto label = [this](Login_Text_Id id) {
        auto* l = new QLabel(Login_Widget_Text(id), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(LOGIN_EDIT_CHARACTERS);
        return e;
    };
    user_id_label_ = label(LOGIN_TEXT_USER_ID_LABEL);
    user_id_ = edit("User_ID");
    password_label_ = label(LOGIN_TEXT_PASSWORD_LABEL);
    password_ = edit("Password");
    password_->setEchoMode(QLineEdit::Password);
    password_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // The label's text carries an & shortcut, which QLabel acts on once it has a buddy; without
    // one the & would be shown as a character. The identifier's label has no shortcut and needs no
    // buddy.
    password_label_->setBuddy(password_);
    if (!vpn) {
        name_label_ = label(LOGIN_TEXT_NAME_LABEL);
        name_ = edit("Name");
        name_label_->setBuddy(name_);
        auto_login_ = new QCheckBox(Login_Widget_Text(LOGIN_TEXT_AUTO_LOGIN), this);
        // The box shows the record's flag but cannot be clicked. A value of 1 ticks it, and Store
        // writes its state back as 1 or 0.
        auto_login_->setEnabled(false);
        auto_login_->setChecked(module.AutoLogin == 1);
    }
    ok_ = new QPushButton(Login_Widget_Text(LOGIN_TEXT_OK), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(Login_Widget_Text(LOGIN_TEXT_CANCEL), this);
    // Buttons in a dialog are auto-default, so Cancel would become the default button while it has
    // the focus. This leaves Enter to OK.
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { Command(ID_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(ID_CANCEL); });

    // The service's log-in starts afresh: opening it empties the three texts the program holds, so
    // that a log-in cancelled here leaves none and the next Update asks again.
    if (!vpn) {
        module.UserID.Clear();
        Secret_Wipe(module.Password);
        module.UserName.Clear();
    }
    // What the program holds already, but never the password itself.
    const Fixed_Text<VEQ_TEXT_LENGTH>& id = vpn ? module.VPN.VPN_User : module.UserID;
    // Kept so that Store can tell an edit from an untouched field. Comparing with the record's own
    // bytes would not do where decoding had to replace invalid UTF-8.
    shown_user_id_ = QString::fromUtf8(id.View().data(), static_cast<qsizetype>(id.View().size()));
    user_id_->setText(shown_user_id_);
    if (name_) {
        const std::string_view name = module.UserName.View();
        shown_name_ = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        name_->setText(shown_name_);
    }
    // Read after the clearing above, so the service's dialog demands a password, while the VPN's
    // may keep the one it has.
    password_held_ = !(vpn ? module.VPN.VPN_Password : module.Password).View().empty();
    if (password_held_) password_->setPlaceholderText(Login_Widget_Text(LOGIN_TEXT_PASSWORD_KEPT));

    const QSize client = Client_Size(kind, Login_Unit_H());
    setFixedSize(client);
    picture_->setPixmap(Login_Banner(QSize(client.width(), LOGIN_PICTURE_HEIGHT), vpn));
    // Qt puts off the resize event of a window that is not shown yet, so the children are placed
    // here as well as in resizeEvent.
    Lay_Out();
    const QRect around =
        owner ? owner->frameGeometry()
              : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                  : QRect(0, 0, client.width(), client.height()));
    move(around.center().x() - client.width() / 2, around.center().y() - client.height() / 2);
    Keep_On_Screen(this);
    user_id_->setFocus();
}

// Covers a dialog destroyed without passing through done. The edit is a child widget, deleted
// later by the base class, so it still exists here.
Login_Dialog::~Login_Dialog() { Line_Edit_Wipe(password_); }

QSize Login_Dialog::Client_Size(Kind kind, int row_height) {
    // With rows of 21 pixels the VPN's height is 2 * ((126 + 90) / 2) = 216 and the service's 8 *
    // 21 + 84 = 252.
    if (kind == Kind::VPN) return {LOGIN_CLIENT_WIDTH, 2 * ((6 * row_height + 90) / 2)};
    return {LOGIN_CLIENT_WIDTH, 8 * row_height + 84};
}

void Login_Dialog::Lay_Out() {
    const int w = Login_Unit_W();
    const int h = Login_Unit_H();
    const QRect client = rect();
    picture_->setGeometry(client.left(), client.top(), client.width(), LOGIN_PICTURE_HEIGHT);
    const int l = client.left() + 5, t = client.top() + 5;
    // right() and bottom() name the last pixel inside a QRect, so 1 is added before the margin of
    // 5 comes off: a width of 310 gives r = 305.
    const int r = client.right() + 1 - 5, b = client.bottom() + 1 - 5;
    // The VPN's form leaves name_label_ and name_ null, so its loop must stop before the third
    // entry.
    const int rows = kind_ == Kind::VPN ? 2 : 3;
    group_->setGeometry(l, t + 89, r - l, kind_ == Kind::VPN ? 2 * h + 30 : 3 * h + 25);
    const int edit_x = l + w + 15;
    QLabel* labels[3] = {user_id_label_, password_label_, name_label_};
    QLineEdit* edits[3] = {user_id_, password_, name_};
    for (int k = 0; k < rows; ++k) {
        labels[k]->setGeometry(l + 5, t + 110 + k * h, w - 5, h);
        edits[k]->setGeometry(edit_x, t + 110 + k * h, r - edit_x - 5, h);
    }
    if (auto_login_) auto_login_->setGeometry(edit_x, t + 3 * h + 115, r - edit_x - 5, h);
    ok_->setGeometry(r - 2 * w - 5, b - h, w, h);
    cancel_->setGeometry(r - w, b - h, w, h);
    // The box and the rows are siblings, so it has to lie behind them to leave them visible and
    // clickable.
    group_->lower();
}

void Login_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

void Login_Dialog::Command(int id) {
    // accept() and reject() come through here too, so Enter cannot get past Store. A failed Store
    // leaves the dialog open, and a number not named here does nothing.
    if (id == IDOK || id == ID_OK) {
        if (Store()) done(1);
        return;
    }
    if (id == IDCANCEL || id == ID_CANCEL) done(0);
}

bool Login_Dialog::Store() {
    const bool vpn = kind_ == Kind::VPN;
    Fixed_Text<VEQ_TEXT_LENGTH>& id_field = vpn ? module_.VPN.VPN_User : module_.UserID;
    Secret_Text<VEQ_TEXT_LENGTH>& password_field = vpn ? module_.VPN.VPN_Password : module_.Password;

    // Identifier: the stored one while its field still shows it.
    const bool id_changed = user_id_->text() != shown_user_id_;
    const std::string id = id_changed ? Typed_Text(user_id_) : std::string(id_field.View());
    std::string refusal =
        Login_Text_Refusal(Login_Field::User_ID, id, vpn ? VPN_TEXT_BYTES : VEQ_USER_ID_BYTES);
    if (!refusal.empty()) {
        Login_Error_Box(refusal);
        user_id_->setFocus();
        return false;
    }

    // Password: the one held while the field is empty. The typed one lives in `typed` only until it
    // is copied into the record or refused; both overwrite it.
    const bool password_typed = !password_->text().isEmpty() || !password_held_;
    QByteArray typed = password_->text().toUtf8();
    const std::string_view password =
        password_typed ? Without_Leading_Blanks(std::string_view(typed.constData(), typed.size()))
                       : password_field.View();
    refusal = Login_Text_Refusal(Login_Field::Password, password, vpn ? VPN_TEXT_BYTES : VEQ_PASSWORD_BYTES);

    // Name: the stored one while its field still shows it.
    const bool name_changed = name_ && name_->text() != shown_name_;
    std::string name;
    if (refusal.empty() && name_) {
        name = name_changed ? Typed_Text(name_) : std::string(module_.UserName.View());
        refusal = Login_Text_Refusal(Login_Field::Name, name, VEQ_USER_NAME_BYTES);
        if (!refusal.empty()) name_->setFocus();
    } else if (!refusal.empty()) {
        password_->setFocus();
    }
    if (!refusal.empty()) {
        // Overwritten before the box opens, since the bytes would otherwise stay in memory for as
        // long as the user leaves the message standing.
        explicit_bzero(typed.data(), static_cast<std::size_t>(typed.size()));
        Login_Error_Box(refusal);
        return false;
    }

    if (id_changed) id_field.Set(id);
    // The view may point into `typed`, so the copy into the record has to come before the
    // overwriting.
    if (password_typed) password_field.Set(password);
    explicit_bzero(typed.data(), static_cast<std::size_t>(typed.size()));
    if (name_changed) module_.UserName.Set(name);
    if (auto_login_) module_.AutoLogin = auto_login_->isChecked() ? 1 : 0;
    return true;
}

void Login_Dialog::done(int result) {
    // Both endings in Command pass through here, so the field is emptied before exec() returns to
    // the caller.
    Line_Edit_Wipe(password_);
    QDialog::done(result);
}

int VEQ_Login(QWidget* owner) {
    Login_Dialog dialog(Login_Dialog::Kind::Service, VEQ_Module, owner);
    return dialog.exec() == 1 ? 1 : 0;
}

int VPN_Login_Dialog(QWidget* owner) {
    Login_Dialog dialog(Login_Dialog::Kind::VPN, VEQ_Module, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
