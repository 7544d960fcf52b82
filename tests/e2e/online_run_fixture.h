// The online edition's run against the service's test server: a frame of the online edition with the
// program's wiring, a private settings folder whose server file names the test server, a fake VPN
// client whose check host answers on 127.0.0.1, and the answers a user gives to the dialogs that show
// on the way (the VPN log-in, the folder chooser).
#pragma once

#include "../app/frame_fixture.h"
#include "../app/scoped_env.h"

#include "app/program_wiring.h"
#include "model/records/online_module.h"
#include "online/core/vpn_client.h"
#include "online/login_dialog.h"
#include "online/vpn_wait_dialogs.h"
#include "platform/folders.h"
#include "platform/hook_registry.h"
#include "tests/netclient/test_server.h"
#include "tests/online/core/probe_ports.h"
#include "tests/platform/settings_env.h"
#include "ui/common/offscreen_context.h"
#include "ui/libraries/folder_slot_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace online_run_fixture {

constexpr const char* SERVICE_PASSWORD = "Svc-4e2!o";
constexpr const char* VPN_PASSWORD = "Vpn-8w1#q";

// A VPN client that only notes its commands, in a folder of its own; the check host is a port on
// 127.0.0.1 that answers, and the waits tick quickly.
class Online_Run_VPN {
public:
    explicit Online_Run_VPN(const std::string& folder) : folder_(folder) {
        ::mkdir(folder_.c_str(), 0755);
        const std::string client = folder_ + "sslvpn";
        const int fd = ::open(client.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
        const std::string script = "#!/bin/sh\necho \"$1\" >> '" + folder_ + "commands'\ncat > /dev/null\n";
        EXPECT_EQ(::write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
        ::close(fd);
        timing_ = VPN_Set_Wait_Timing({15, Ping_Method::Tcp});
    }
    ~Online_Run_VPN() {
        VPN_Set_Wait_Timing(timing_);
        VEQ_Module.Settings = VEQ_Settings_Record{};
        for (int k = 0; k < 200 && VPN_Client_Reap() > 0; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Online_Run_VPN(const Online_Run_VPN&) = delete;
    Online_Run_VPN& operator=(const Online_Run_VPN&) = delete;

    void Configure() const {
        VEQ_Settings_Record& s = VEQ_Module.Settings;
        s.VPN_Client_Path.Set(folder_ + "sslvpn");
        s.VPN_Gateway.Set("gw.velquon.example");
        s.VPN_Check_Host.Set("127.0.0.1");
        s.Probe_Port = ports_.Listening();
        s.Probe_Timeout = 100;
        s.VPN_Connect_Wait = 16 * VPN_WAIT_TICK_MS;
    }
    bool Ready() const { return ports_.Ready(); }
    std::string Commands() const { return Scoped_Settings_Env::Read(folder_ + "commands"); }

private:
    std::string folder_;
    Probe_Ports ports_;
    VPN_Wait_Timing timing_;
};

// The online edition for the life of the object.
class Online_Run_Edition {
public:
    Online_Run_Edition() : old_(Edition) { Edition = 1; }
    ~Online_Run_Edition() { Edition = old_; }
    Online_Run_Edition(const Online_Run_Edition&) = delete;
    Online_Run_Edition& operator=(const Online_Run_Edition&) = delete;

private:
    std::int32_t old_;
};

// Answers the VPN log-in dialog, when it shows, through the keyboard and its OK button; true when
// it did.
inline bool Online_Run_Answer_VPN_Login() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<Login_Dialog*>(w);
        if (!dialog || !w->isVisible() || w->objectName() != "Dialog_VPN_Login") continue;
        dialog->User_ID_Field()->clear();
        QTest::keyClicks(dialog->User_ID_Field(), "alice");
        QTest::keyClicks(dialog->Password_Field(), VPN_PASSWORD);
        dialog->OK_Button()->click();
        return true;
    }
    return false;
}

// The frame of the online edition with every hook of the program's windows installed, message
// boxes in the recorder, a test server on 127.0.0.1 named by the library's server file, and a
// scratch folder for the project and the downloads.
class Online_Run_Fixture : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Program_Window_Wiring_Install();
        // The run's preview pictures are drawn off screen, as the program's start installs it.
        Offscreen_Render_Install();
        VEQ_Init(VEQ_Module);
        scratch_ = env_.Root() + "work/";
        Make_Folders(scratch_);
        Make_Folders(Settings_Folder());
        ASSERT_TRUE(Net_Test::Write_Server_Info(Settings_Folder(), server_.Port()));
    }
    void TearDown() override {
        Set_Folder_Browse_Hook({});
        Offscreen_Render_Remove();
        Hook_Registrations_Empty();
        VEQ_Init(VEQ_Module);
        Frame_Fixture::TearDown();
    }

    Online_Run_Edition edition_;
    Scoped_Settings_Env env_;
    Net_Test::Test_Server server_{Net_Test::Serve({})};
    std::string scratch_;
};

} // namespace online_run_fixture
