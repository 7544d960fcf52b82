// The VPN wait dialogs: the connect wait ends with 1 only when the check host answers and gives up
// with 0 once its ticks are spent, the probe never holding up the dialog's timer; the disconnect wait
// plays one cycle and ends with 1. Short ticks and TCP probes of local ports stand in for the 300 ms
// timer and the private network.
#include "../qt_test_app.h"
#include "../shots.h"

#include "model/records/online_module.h"
#include "online/vpn_wait_dialogs.h"
#include "platform/log.h"
#include "tests/online/core/probe_ports.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int WAIT_TEST_TICK_MS = 15;

class VPN_Wait_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        ASSERT_TRUE(ports_.Ready());
        timing_ = VPN_Set_Wait_Timing({WAIT_TEST_TICK_MS, Ping_Method::Tcp});
        VEQ_Module.Settings = VEQ_Settings_Record{};
        VEQ_Module.Settings.VPN_Check_Host.Set("127.0.0.1");
        // 16 ticks: one probe at the second cycle (tick 11), the end at the third (tick 16).
        VEQ_Module.Settings.VPN_Connect_Wait = 16 * VPN_WAIT_TICK_MS;
        VEQ_Module.Settings.Probe_Timeout = 300;
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        VPN_Set_Wait_Timing(timing_);
        VEQ_Module.Settings = VEQ_Settings_Record{};
    }
    bool Logged(const std::string& line) const { return std::count(log_.begin(), log_.end(), line) > 0; }

    Probe_Ports ports_;
    VPN_Wait_Timing timing_;
    std::vector<std::string> log_;
};

TEST_F(VPN_Wait_Test, ConnectEndsWithOneOnlyWhenTheCheckHostAnswers) {
    const struct {
        const char* What;
        const char* Host;
        int Port;
        int Result;
        int First_Tick, Last_Tick; // it ends between these ticks
        const char* Log;           // a line the run wrote
    } cases[] = {
        {"answers at the first probe", "127.0.0.1", ports_.Listening(), 1, 11, 15, "Ping 2 1"},
        {"an error answer goes on to the end", "127.0.0.1", ports_.Closed(), 0, 16, 16, "Ping 2 0"},
        {"no usable check host", "10.1.2", ports_.Listening(), 0, 11, 11,
         "VPN_Check_Host not an IPv4 address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        log_.clear();
        VEQ_Module.Settings.VPN_Check_Host.Set(c.Host);
        VEQ_Module.Settings.Probe_Port = c.Port;
        VPN_Wait_Dialog wait(VPN_Wait_Dialog::Kind::Connect);
        EXPECT_EQ(wait.exec(), c.Result);
        EXPECT_GE(wait.Ticks(), c.First_Tick);
        EXPECT_LE(wait.Ticks(), c.Last_Tick);
        EXPECT_TRUE(Logged(c.Log));
    }
}

TEST_F(VPN_Wait_Test, TheSilentHostNeverBlocksTheTimer) {
    // A probe that waits longer than the whole wait: the frames go on while it is under way.
    VEQ_Module.Settings.Probe_Port = ports_.Silent();
    VEQ_Module.Settings.Probe_Timeout = 600;
    VPN_Wait_Dialog wait(VPN_Wait_Dialog::Kind::Connect);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(wait.exec(), 0);
    EXPECT_GE(clock.elapsed(), 550) << "the last probe's answer was waited for";
    EXPECT_GT(wait.Ticks(), 16) << "ticks went on while the probe waited";
    EXPECT_TRUE(Logged("Ping 2 -1"));
    EXPECT_FALSE(Logged("Ping 3 -1")) << "no second probe beside the one under way";
}

TEST_F(VPN_Wait_Test, DisconnectPlaysOneCycleAndEndsWithOne) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        VPN_Wait_Dialog wait(VPN_Wait_Dialog::Kind::Disconnect);
        std::vector<int> frames;
        QTimer watch;
        watch.setInterval(2);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (frames.empty() || frames.back() != wait.Frame_Index()) frames.push_back(wait.Frame_Index());
        });
        watch.start();
        EXPECT_EQ(wait.exec(), 1);
        EXPECT_EQ(wait.Ticks(), 6);
        EXPECT_EQ(wait.Cycles(), 1);
        EXPECT_EQ(frames.front(), 0) << "each run starts before frame 1";
        EXPECT_EQ(wait.Frame_Index(), 1);
        EXPECT_TRUE(log_.empty()) << "the disconnect wait probes nothing";
    }
}

TEST_F(VPN_Wait_Test, ClosingEndsWithZero) {
    for (auto kind : {VPN_Wait_Dialog::Kind::Connect, VPN_Wait_Dialog::Kind::Disconnect}) {
        VPN_Wait_Dialog wait(kind);
        QTimer::singleShot(2 * WAIT_TEST_TICK_MS, &wait, [&] {
            QTest::keyClick(&wait, Qt::Key_Escape); // ignored
            wait.close();
        });
        EXPECT_EQ(wait.exec(), 0);
        EXPECT_LT(wait.Ticks(), 6);
    }
}

TEST_F(VPN_Wait_Test, TheFramesAreDrawn) {
    // The dialogs carry no text; each frame differs from the others.
    for (bool connect : {true, false}) {
        std::vector<QImage> frames;
        for (int k = 1; k <= VPN_WAIT_FRAMES; ++k) {
            QImage image(VPN_WAIT_WIDTH, VPN_WAIT_HEIGHT, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter p(&image);
            VPN_Wait_Frame_Paint(p, connect, k);
            p.end();
            for (const QImage& before : frames) EXPECT_NE(image, before) << k;
            frames.push_back(image);
        }
    }
    {
        VPN_Wait_Dialog wait(VPN_Wait_Dialog::Kind::Connect);
        shots::Expect_Drawn(wait, "vpn_connect_wait");
        wait.reject();
    }
    VPN_Wait_Dialog wait(VPN_Wait_Dialog::Kind::Disconnect);
    shots::Expect_Drawn(wait, "vpn_disconnect_wait");
    wait.reject();
}

} // namespace
