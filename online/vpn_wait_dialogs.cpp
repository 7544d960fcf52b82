/*
 * Draws the two wait animations and runs them as modal dialogs whose result tells how the wait
 * ended. Showing a dialog resets its counters and starts the timer; Tick then advances the frame,
 * hands a completed cycle to Cycle_End, polls the probe and repaints. In the connect wait
 * Cycle_End starts the probes one at a time and Take_Probe_Answer collects them, with the future
 * as the only link between the two. Finish stops the timer before it ends the dialog, and a
 * stopped timer is how the other methods know that the wait is over.
 */
#include "online/vpn_wait_dialogs.h"

#include "model/records/online_module.h"
#include "platform/log.h"
#include "platform/system_metrics.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <chrono>
#include <string>

namespace {

// Tick_ms is read when a dialog is constructed and Method when it is shown, so a change does not
// reach a wait already running.
VPN_Wait_Timing wait_timing;

// A desk computer on the left, the service's gateway on the right, and the tunnel between them. The
// connect animation sends a packet along the tunnel to the gateway, which lights up step by step;
// the disconnect animation draws the tunnel fading out from the gateway's side.
void Paint_Computer(QPainter& p, const QRectF& screen) {
    p.setPen(QPen(QColor(40, 48, 60), 2));
    p.setBrush(QColor(70, 82, 100));
    p.drawRoundedRect(screen.adjusted(-6, -6, 6, 6), 6, 6);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0.0, QColor(120, 190, 240));
    glass.setColorAt(1.0, QColor(30, 90, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRect(screen);
    p.setBrush(QColor(70, 82, 100));
    const double cx = screen.center().x();
    p.drawRect(QRectF(cx - 6, screen.bottom() + 6, 12, 14));
    p.drawRoundedRect(QRectF(cx - 30, screen.bottom() + 20, 60, 8), 3, 3);
}

// Lamps are counted from the top: with `lit` 2 the upper two are green and the other three red; 0
// leaves all red.
void Paint_Gateway(QPainter& p, const QRectF& box, int lit) {
    p.setPen(QPen(QColor(40, 48, 60), 2));
    p.setBrush(QColor(86, 96, 112));
    p.drawRoundedRect(box, 5, 5);
    const double slot = box.height() / 5.0;
    for (int k = 0; k < 5; ++k) {
        const QRectF row(box.left() + 8, box.top() + k * slot + 5, box.width() - 16, slot - 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(56, 64, 78));
        p.drawRoundedRect(row, 2, 2);
        p.setBrush(k < lit ? QColor(90, 230, 120) : QColor(120, 60, 60));
        p.drawEllipse(QPointF(row.right() - 8, row.center().y()), 3.5, 3.5);
    }
}

} // namespace

VPN_Wait_Timing VPN_Set_Wait_Timing(const VPN_Wait_Timing& timing) {
    const VPN_Wait_Timing before = wait_timing;
    wait_timing = timing;
    return before;
}

void VPN_Wait_Frame_Paint(QPainter& p, bool connect, int frame) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, VPN_WAIT_WIDTH, VPN_WAIT_HEIGHT);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, connect ? QColor(16, 40, 70) : QColor(44, 40, 46));
    sky.setColorAt(1.0, connect ? QColor(6, 14, 30) : QColor(18, 16, 20));
    p.fillRect(r, sky);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));

    // frame_ is 0 until the first tick, and a paint can come before it; the clamp draws that as
    // frame 1.
    const int step = frame < 1 ? 1 : (frame > VPN_WAIT_FRAMES ? VPN_WAIT_FRAMES : frame);
    const QRectF screen(30, 80, 90, 62);
    const QRectF gateway(262, 66, 70, 110);
    Paint_Computer(p, screen);
    // At step 2 the connect picture has 2 lamps lit, the disconnect picture 5 - 2 = 3; step 5
    // gives 5 and 0.
    Paint_Gateway(p, gateway, connect ? step : VPN_WAIT_FRAMES - step);

    // The tunnel: an arc of five segments between the two.
    QPainterPath tunnel;
    const QPointF from(screen.right() + 10, screen.center().y());
    const QPointF to(gateway.left() - 8, gateway.center().y());
    tunnel.moveTo(from);
    tunnel.cubicTo(QPointF(from.x() + 40, 40), QPointF(to.x() - 40, 40), to);
    for (int k = 0; k < VPN_WAIT_FRAMES; ++k) {
        // A curve's percent does not grow evenly with its length, so equal segments are measured
        // by length and converted. Each piece covers 0.8 of its fifth, which leaves a gap before
        // the next.
        const double a = tunnel.percentAtLength(tunnel.length() * k / VPN_WAIT_FRAMES);
        const double b = tunnel.percentAtLength(tunnel.length() * (k + 0.8) / VPN_WAIT_FRAMES);
        QPainterPath piece;
        piece.moveTo(tunnel.pointAtPercent(a));
        for (double t = a; t <= b; t += 0.01) piece.lineTo(tunnel.pointAtPercent(t));
        // Segments are numbered from the computer, so connecting opens them towards the gateway
        // and disconnecting dims them from the gateway back: at step 1 segment 4 is the first to
        // go.
        const bool open = connect ? k < step : k < VPN_WAIT_FRAMES - step;
        const QColor colour =
            open ? (connect ? QColor(90, 200, 255) : QColor(255, 170, 70)) : QColor(255, 255, 255, 45);
        p.setPen(QPen(colour, 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(piece);
    }

    // The packet travelling the tunnel (connect) or the gap growing back (disconnect).
    const double at = connect ? (step - 0.5) / VPN_WAIT_FRAMES : 1.0 - (step - 0.5) / VPN_WAIT_FRAMES;
    // `at` is the middle of the segment that changes in this step: 0.1, 0.3 up to 0.9 when
    // connecting, and 0.9 down to 0.1 when disconnecting.
    const QPointF packet = tunnel.pointAtPercent(tunnel.percentAtLength(tunnel.length() * at));
    QRadialGradient glow(packet, 16);
    glow.setColorAt(0.0, connect ? QColor(220, 250, 255) : QColor(255, 230, 190));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(packet, 16, 16);

    // A lock over the gateway: closed while connecting, opening while disconnecting.
    const QPointF lock(gateway.center().x(), gateway.top() - 26);
    // The shackle rises 2 pixels a step, 10 at the last, while the lock's body stays in place.
    const double lift = connect ? 0.0 : 2.0 * step;
    p.setPen(QPen(QColor(230, 210, 120), 4));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse.
    p.drawArc(QRectF(lock.x() - 10, lock.y() - 14 - lift, 20, 24), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 210, 120));
    p.drawRoundedRect(QRectF(lock.x() - 14, lock.y() - 2, 28, 20), 3, 3);

    // The progress of the cycle, five dots along the bottom.
    for (int k = 0; k < VPN_WAIT_FRAMES; ++k) {
        p.setBrush(k < step ? QColor(240, 240, 240) : QColor(255, 255, 255, 50));
        p.drawEllipse(QPointF(r.center().x() + (k - 2) * 18, r.bottom() - 26), 4, 4);
    }
    p.restore();
}

VPN_Wait_Dialog::VPN_Wait_Dialog(Kind kind, QWidget* owner) : QDialog(owner), kind_(kind) {
    setObjectName(kind == Kind::Connect ? QStringLiteral("Dialog_VPN_Connect_Wait")
                                        : QStringLiteral("Dialog_VPN_Disconnect_Wait"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(VPN_WAIT_WIDTH, VPN_WAIT_HEIGHT);
    const int cx = Get_System_Metric(SM_CXFULLSCREEN) / 2;
    const int cy = Get_System_Metric(SM_CYFULLSCREEN) / 2;
    move(cx - VPN_WAIT_WIDTH / 2, cy - VPN_WAIT_HEIGHT / 2);
    timer_.setInterval(wait_timing.Tick_ms);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

// A probe still under way is waited for here (at most its time-out).
VPN_Wait_Dialog::~VPN_Wait_Dialog() { timer_.stop(); }

// Every start of the wait sets its state up here rather than in the constructor, which is what
// lets one dialog be run again.
void VPN_Wait_Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event that arrives while the wait runs must not reset the counters or drop the
    // request.
    if (timer_.isActive()) return;
    frame_ = 0;
    cycles_ = 0;
    ticks_ = 0;
    giving_up_ = false;
    // Divides by the standard tick, not by wait_timing.Tick_ms, so a shortened tick makes the wait
    // quicker but leaves its number of ticks and probes as it was.
    max_ticks_ = VEQ_Module.Settings.VPN_Connect_Wait / VPN_WAIT_TICK_MS;
    request_.reset();
    if (kind_ == Kind::Connect) {
        Ping_Request request;
        std::string failure;
        // On failure request_ stays empty; the animation still starts, and Cycle_End gives up at
        // the second cycle.
        if (Ping_Request_For_Check_Host(VEQ_Module.Settings, request, failure)) {
            request.Method = wait_timing.Method;
            request_ = request;
        } else {
            Log_Write(failure);
        }
    }
    timer_.start();
    raise();
    activateWindow();
}

// A cycle is counted on the tick that returns to frame 1, so cycle n completes at tick 5n + 1:
// cycle 1 at tick 6, cycle 2 at tick 11. With 106 ticks allowed, cycle 21 is the one that gives
// up.
void VPN_Wait_Dialog::Tick() {
    ++ticks_;
    if (++frame_ > VPN_WAIT_FRAMES) {
        frame_ = 1;
        ++cycles_;
        Cycle_End();
    }
    // Polled on each tick, not just at the end of a cycle, so an answer ends the wait within about
    // one tick. Nothing may be repainted once the dialog has finished.
    if (kind_ == Kind::Connect && probe_.valid() && Take_Probe_Answer()) return;
    if (timer_.isActive()) update();
}

void VPN_Wait_Dialog::Cycle_End() {
    // The disconnect wait ends at its first completed cycle, on tick 6, and never probes.
    if (kind_ == Kind::Disconnect) {
        Finish(1);
        return;
    }
    if (cycles_ == 1) return;
    if (ticks_ >= max_ticks_ || !request_) {
        // The answer of a probe under way still counts.
        giving_up_ = true;
        // With a probe still out, giving_up_ leaves the ending to Take_Probe_Answer, which
        // finishes with 1 or 0 by that last answer.
        if (!probe_.valid()) Finish(0);
        return;
    }
    if (probe_.valid()) return; // the last probe has not answered yet: no second one beside it
    // The answer may come some cycles later, when cycles_ has moved on; the log line needs the
    // number the probe was started in.
    probe_cycle_ = cycles_;
    probe_ = Ping_Probe_Async(*request_);
}

// The return value is true only when the answer ended the wait. A silent host with time left gives
// false, and Tick goes on to repaint.
bool VPN_Wait_Dialog::Take_Probe_Answer() {
    // A wait of zero seconds only asks for the state, so the user interface is not held up.
    if (probe_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // get() leaves the future invalid, which is what allows Cycle_End to start the next probe.
    const Ping_Result result = probe_.get();
    Ping_Log(result);
    Log_Write("Ping " + std::to_string(probe_cycle_) + " " + std::to_string(result.Status));
    if (result.Status == PING_ANSWERED)
        Finish(1);
    else if (giving_up_)
        Finish(0);
    return !timer_.isActive();
}

// The timer has to stop first: Tick and Take_Probe_Answer test it after this returns.
void VPN_Wait_Dialog::Finish(int result) {
    timer_.stop();
    done(result);
}

void VPN_Wait_Dialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    VPN_Wait_Frame_Paint(p, kind_ == Kind::Connect, frame_);
}

void VPN_Wait_Dialog::keyPressEvent(QKeyEvent* event) {
    // Esc and Enter do not end the wait; it ends by itself.
    event->accept();
}

// Closing counts as 0 for both kinds, so closing the disconnect wait also keeps VPN_Disconnect
// from starting the client.
void VPN_Wait_Dialog::closeEvent(QCloseEvent* event) {
    event->accept();
    Finish(0);
}

int VPN_Connect_Wait(QWidget* owner) {
    VPN_Wait_Dialog wait(VPN_Wait_Dialog::Kind::Connect, owner);
    return wait.exec() == 1 ? 1 : 0;
}

int VPN_Disconnect_Wait() {
    VPN_Wait_Dialog wait(VPN_Wait_Dialog::Kind::Disconnect, nullptr);
    return wait.exec() == 1 ? 1 : 0;
}
