/*
 * Paints the logo and runs the two windows that stand on it. The splash counts timer ticks and
 * closes itself; the start choice turns its buttons, Enter, Escape and the close request into
 * Command, which ends the dialog through done with 0 or 1. The internet check runs on another
 * thread, and a timer polls its future, so the widgets are touched only on the dialog's own
 * thread. Opening the web site is a separate step for the caller after the choice.
 */
#include "online/start_dialogs.h"

#include "model/records/online_module.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "online/login_texts.h"
#include "platform/system_metrics.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QUrl>

#include <chrono>
#include <cmath>

namespace {

constexpr int START_CHOICE_POLL_MS = 100;

// Both dialogs stand in the middle of the screen's free area, above the other windows.
void Place_Logo_Window(QDialog& dialog) {
    // Changing the flags hides a window already shown, so this is called from the constructors,
    // before the first show.
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setFixedSize(VEQ_LOGO_WIDTH, VEQ_LOGO_HEIGHT);
    const int cx = Get_System_Metric(SM_CXFULLSCREEN) / 2;
    const int cy = Get_System_Metric(SM_CYFULLSCREEN) / 2;
    // With a free area of 1920 x 1040 the centre is (960, 520) and the corner goes to (710, 339).
    dialog.move(cx - VEQ_LOGO_WIDTH / 2, cy - VEQ_LOGO_HEIGHT / 2);
}

} // namespace

std::string VEQ_Web_Site() { return std::string(VEQ_Module.Settings.VEQ_Web_Site.View()); }

// The picture is scaled by the area only in part: fonts, die heights and arcs are in fixed pixels,
// fitting the 500 x 362 logo. The caller's painter state is saved and restored.
void VEQ_Logo_Paint(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient night(r.center() + QPointF(0, r.height() * 0.1), r.width() * 0.7);
    night.setColorAt(0.0, QColor(22, 70, 92));
    night.setColorAt(1.0, QColor(6, 16, 30));
    p.fillRect(r, night);

    // A forged part, barrelled by the upset, as a mesh of quadrilaterals bulging at mid-height.
    const double cx = r.center().x();
    const double top = r.top() + r.height() * 0.47, bottom = r.top() + r.height() * 0.82;
    constexpr int columns = 10, rows = 6;
    // Mesh point i across, j down. The half width follows a sine: 0.17 of the area's width at top
    // and bottom, 0.24 at mid-height, so 85 and 120 pixels for a width of 500. u runs from -1 at
    // the left edge to 1 at the right.
    auto node = [&](int i, int j) {
        const double v = static_cast<double>(j) / rows;
        const double half = r.width() * (0.17 + 0.07 * std::sin(v * M_PI));
        const double u = static_cast<double>(i) / columns * 2.0 - 1.0;
        return QPointF(cx + u * half, top + v * (bottom - top));
    };
    QLinearGradient heat(0, top, 0, bottom);
    heat.setColorAt(0.0, QColor(255, 206, 84));
    heat.setColorAt(0.5, QColor(244, 112, 30));
    heat.setColorAt(1.0, QColor(170, 44, 16));
    QPainterPath outline;
    outline.moveTo(node(0, 0));
    // Down the left side, along the bottom and up the right; closing the path adds the top edge.
    // It uses the mesh's own points, so the fill ends exactly at the outer mesh lines.
    for (int j = 1; j <= rows; ++j) outline.lineTo(node(0, j));
    for (int i = 1; i <= columns; ++i) outline.lineTo(node(i, rows));
    for (int j = rows - 1; j >= 0; --j) outline.lineTo(node(columns, j));
    outline.closeSubpath();
    p.fillPath(outline, heat);
    p.setPen(QPen(QColor(90, 30, 10, 170), 1.0));
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i < columns; ++i) p.drawLine(node(i, j), node(i + 1, j));
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j < rows; ++j) p.drawLine(node(i, j), node(i, j + 1));

    // The dies above and below it.
    p.setPen(QPen(QColor(58, 66, 80), 1.2));
    p.setBrush(QColor(150, 160, 176));
    // The dies' half width, 0.24, equals the part's at its widest, and a gap of 2 pixels parts
    // them from it.
    p.drawRect(QRectF(cx - r.width() * 0.24, top - 16, r.width() * 0.48, 14));
    p.drawRect(QRectF(cx - r.width() * 0.24, bottom + 2, r.width() * 0.48, 14));

    // The link to the service: arcs rising from the upper die.
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 3; ++k) {
        p.setPen(QPen(QColor(120, 210, 236, 255 - 50 * k), 3.0, Qt::SolidLine, Qt::RoundCap));
        const double radius = 11.0 * k;
        // The arcs share the centre 22 pixels above the part, with radii 11, 22 and 33, and span
        // 45 to 135 degrees, the quarter facing up. Their opacity falls with the radius: 205, 155,
        // 105.
        p.drawArc(QRectF(cx - radius, top - 22 - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }

    QFont title = p.font();
    title.setPixelSize(44);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(236, 244, 250));
    p.drawText(QRectF(r.left(), r.top() + 24, r.width(), 56), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("ZOVIvovodu"));
    QFont sub = p.font();
    sub.setPixelSize(16);
    // The painter's font is the bold title font by now, so the weight must be taken back.
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(130, 200, 222));
    p.drawText(QRectF(r.left(), r.top() + 80, r.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("SP3 · Velquon"));
    p.restore();
}

// ---- Splash ----

VEQ_Splash_Dialog::VEQ_Splash_Dialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Dialog_VEQ_Logo"));
    Place_Logo_Window(*this);
    timer_.setInterval(VEQ_SPLASH_TICK_MS);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Two ticks of 500 ms make one second.
        if (++ticks_ >= 2) {
            timer_.stop();
            done(0);
        }
    });
}

void VEQ_Splash_Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Counting starts at the show, not at construction, and a repeated show gets its full time
    // again.
    ticks_ = 0;
    timer_.start();
}

void VEQ_Splash_Dialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    VEQ_Logo_Paint(p, QRectF(rect()));
}

void VEQ_Splash(QWidget* owner) {
    VEQ_Splash_Dialog splash(owner);
    splash.exec();
}

// ---- Start choice ----

VEQ_Start_Choice_Dialog::VEQ_Start_Choice_Dialog(bool web_site_known, std::function<bool()> internet_check,
                                                 QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("Dialog_VEQ_Start_Choice"));
    Place_Logo_Window(*this);
    offline_ = new QPushButton(Login_Widget_Text(LOGIN_TEXT_OFFLINE), this);
    offline_->setObjectName(QStringLiteral("Offline"));
    web_ = new QPushButton(Login_Widget_Text(LOGIN_TEXT_WEB), this);
    web_->setObjectName(QStringLiteral("Web"));
    // Enter reaches the dialog, which decides by the web button's state.
    for (QPushButton* b : {offline_, web_}) {
        // Push buttons in a QDialog are auto-default and would take Enter themselves when focused.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(offline_, &QPushButton::clicked, this, [this] { Command(ID_OFFLINE); });
    connect(web_, &QPushButton::clicked, this, [this] { Command(ID_WEB); });
    // Read before the check is moved away below. With a check pending the button starts greyed,
    // and Poll_Check enables it.
    web_->setEnabled(web_site_known && !internet_check);
    // A greyed web button says why.
    if (!web_site_known) web_->setToolTip(Login_Widget_Text(LOGIN_TEXT_WEB_NO_SITE));
    if (web_site_known && internet_check) {
        // The async policy is needed: a deferred task would never report ready to the zero-time
        // wait in Poll_Check.
        check_ = std::async(std::launch::async, std::move(internet_check));
        poll_.setInterval(START_CHOICE_POLL_MS);
        connect(&poll_, &QTimer::timeout, this, [this] { Poll_Check(); });
        poll_.start();
    }
    Lay_Out();
}

VEQ_Start_Choice_Dialog::~VEQ_Start_Choice_Dialog() {
    poll_.stop();
    // Blocks until a running check returns. After get, or without a check, the future is invalid
    // and must not be waited on.
    if (check_.valid()) check_.wait();
}

void VEQ_Start_Choice_Dialog::Poll_Check() {
    if (!check_.valid() || check_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    poll_.stop();
    // get empties the future, which is what makes Check_Done true.
    const bool reachable = check_.get();
    web_->setEnabled(reachable);
    if (!reachable) web_->setToolTip(Login_Widget_Text(LOGIN_TEXT_WEB_NO_INTERNET));
}

void VEQ_Start_Choice_Dialog::Lay_Out() {
    const int h = Menu_Height > 0 ? Menu_Height : 21;
    const QRect inner = rect().adjusted(10, 10, -10, -10);
    // For 500 x 362 the inner area is 480 wide, so each button gets 235 with 10 between them: x 10
    // and 255. At height 21, y is 331, as QRect::bottom is the last row inside (351).
    const int w = (inner.width() - 10) / 2;
    const int y = inner.bottom() + 1 - h;
    offline_->setGeometry(inner.left(), y, w, h);
    web_->setGeometry(inner.left() + w + 10, y, w, h);
}

void VEQ_Start_Choice_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

void VEQ_Start_Choice_Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // Escape goes on to QDialog, which calls reject and so ends with 0.
    QDialog::keyPressEvent(event);
}

void VEQ_Start_Choice_Dialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    VEQ_Logo_Paint(p, QRectF(rect()));
}

void VEQ_Start_Choice_Dialog::Command(int id) {
    if (id == IDOK_COMMAND) {
        // Enter while the check is still running finds the web button greyed and means offline.
        done(web_->isEnabled() ? 1 : 0);
    } else if (id == IDCANCEL_COMMAND || id == ID_OFFLINE) {
        done(0);
    } else if (id == ID_WEB && web_->isEnabled()) {
        done(1);
    }
}

void VEQ_Start_Choice_Dialog::done(int result) {
    // Every way out of Command that closes the dialog comes through here, so no late answer
    // changes the buttons of a closed dialog.
    poll_.stop();
    QDialog::done(result);
}

int VEQ_Start_Choice(QWidget* owner, const std::string& web_site, std::function<bool()> internet_check) {
    // The dialog is destroyed on return, so even after a quick choice this waits for a check still
    // running.
    VEQ_Start_Choice_Dialog choice(!web_site.empty(), std::move(internet_check), owner);
    return choice.exec() == 1 ? 1 : 0;
}

bool VEQ_Open_Web_Site(const std::string& site) {
    const QUrl url(QString::fromStdString(site), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The desktop would hand another scheme, such as file, to whatever program is registered for
    // it. A bare host name has no scheme and is refused too.
    const bool web = url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
    if (web && QDesktopServices::openUrl(url)) return true;
    Login_Error_Box(Login_Text(LOGIN_TEXT_WEB_NOT_OPENED, {site}));
    return false;
}
