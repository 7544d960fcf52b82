// The two wait dialogs the online edition shows while its VPN client brings the private network up
// or down: a borderless picture of one animation frame (366 x 246 pixels) centred on the screen's
// free area, stepping through five frames on a 300 ms timer.
//
// The connect wait decides whether the connect succeeded: after each completed cycle of five frames
// from the second on, it probes VPN_Check_Host (VEQ_Module.Settings) on a thread of its own and polls
// the answer from its timer, so the user interface never blocks on the network; it ends with 1 as
// soon as a probe answers. It gives up with 0 at the first completed cycle at or past
// VPN_Connect_Wait / 300 ticks (106 ticks by default: pings at cycles 2 to 20), after the probe still
// under way has answered. The GUI thread writes the probes' log lines and "Ping <cycle> <status>".
// The disconnect wait plays one cycle and ends with 1. Closing either ends it with 0; Esc does
// nothing. A second run starts again from frame 1 and cycle 0.
#pragma once

#include "online/core/connectivity.h"

#include <QDialog>
#include <QTimer>

#include <future>
#include <optional>

class QPainter;

constexpr int VPN_WAIT_WIDTH = 366;
constexpr int VPN_WAIT_HEIGHT = 246;
constexpr int VPN_WAIT_FRAMES = 5;
constexpr int VPN_WAIT_TICK_MS = 300;

// How the waits run: the tick period, and the probe method of the connect wait. The program keeps
// the standard values; only tests change them (a short tick, a TCP probe of a local port).
struct VPN_Wait_Timing {
    int Tick_ms = VPN_WAIT_TICK_MS;
    Ping_Method Method = Ping_Method::Auto;
};
// Sets the timing the waits run with from now on and returns the one set before.
VPN_Wait_Timing VPN_Set_Wait_Timing(const VPN_Wait_Timing& timing);

// Draws animation frame `frame` (1 to 5) of the connect or the disconnect animation, 366 x 246.
void VPN_Wait_Frame_Paint(QPainter& painter, bool connect, int frame);

class VPN_Wait_Dialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Connect, Disconnect };

    explicit VPN_Wait_Dialog(Kind kind, QWidget* owner = nullptr);
    ~VPN_Wait_Dialog() override;

    int Frame_Index() const { return frame_; }
    int Cycles() const { return cycles_; }
    int Ticks() const { return ticks_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Tick();
    void Cycle_End();
    // Takes the answer of the probe under way once it has come; true when it came.
    bool Take_Probe_Answer();
    void Finish(int result);

    Kind kind_;
    QTimer timer_;
    int frame_ = 0;
    int cycles_ = 0;
    int ticks_ = 0;
    int max_ticks_ = 0;
    bool giving_up_ = false;
    std::optional<Ping_Request> request_; // none when the check host is no usable address
    std::future<Ping_Result> probe_;
    int probe_cycle_ = 0;
};

// Runs the connect wait modally, owned by `owner`: 1 when the private network answered, else 0.
int VPN_Connect_Wait(QWidget* owner);
// Runs the disconnect wait modally with no owner: 1 after its cycle, 0 when it was closed.
int VPN_Disconnect_Wait();
