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
#include "tests/online/fake_vpn_client.h"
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

    Scoped_Edition edition_{1};
    Scoped_Settings_Env env_;
    Net_Test::Test_Server server_{Net_Test::Serve({})};
    std::string scratch_;
};

} // namespace online_run_fixture
