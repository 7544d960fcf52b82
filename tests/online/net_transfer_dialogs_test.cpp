// Downloads through the library's C interface with the program's own dialogs installed, against the
// tests' server on 127.0.0.1, as a user meets them: Cancel in the download dialog is answered by one
// box, and the transfer goes on while the window's thread is busy elsewhere (the progress waits for
// the window, the worker does not).
#include "../qt_test_app.h"
#include "tests/netclient/test_server.h"
#include "tests/platform/settings_env.h"

#include "model/shell/shell_settings.h"
#include "netclient/veq_net_module.h"
#include "online/net_progress_dialogs.h"
#include "online/net_texts.h"
#include "platform/folders.h"
#include "platform/recorder.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

class Net_Transfer_Dialogs_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
        owner = std::make_unique<QWidget>();
        owner->resize(600, 400);
        owner->show();
        VEQ_Net_Dialogs_Install();
        down = env.Root() + "down/";
        fs::create_directories(down);
    }
    void TearDown() override {
        VEQ_Net_Set_Dialogs({});
        owner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Language_Index = language_;
    }
    void Point_At(std::uint16_t port) {
        ASSERT_TRUE(Net_Test::Write_Server_Info(Settings_Folder(), port));
        std::ofstream(Settings_Folder() + "downloadfileinfo.ini", std::ios::binary | std::ios::trunc)
            << "[DOWNLOADFILEINFO]\r\nFILE_PATH=Input\\\r\n[CONNECTION]\r\nREADY_WAIT=0\r\n";
    }
    // Downloads the case while `poll` runs every 10 ms on this thread. The result of the call.
    std::int32_t Download(const std::function<void()>& poll) {
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, poll);
        tick.start();
        std::string id = "kim01", name = "Kim", password = "pw", case_name = "press 1";
        DllUserInfo user{{6, id.data()}, {4, name.data()}, {3, password.data()}};
        DllCaseInfo info{};
        info.CaseID = 4;
        info.CaseName = {8, case_name.data()};
        return DLLInterface_GetFilesInCase(&user, &info, down.c_str(), owner.get(), 1);
    }
    // The download dialog and the name of the file it shows, when it is up.
    CVisualFilesDownDlg* Dialog() const {
        auto* dialog = owner->findChild<CVisualFilesDownDlg*>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    static QString Shown_File(CVisualFilesDownDlg& dialog) {
        auto* name = dialog.findChild<QLabel*>("1003");
        return name ? name->text() : QString();
    }
    // Bytes written below the case folder so far, temporary files included.
    std::int64_t On_Disk() const {
        std::int64_t bytes = 0;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(down, ec))
            if (e.is_regular_file(ec)) bytes += static_cast<std::int64_t>(e.file_size(ec));
        return bytes;
    }

    Scoped_Settings_Env env;
    Scoped_Hook_Recorder hooks;
    std::unique_ptr<QWidget> owner;
    std::string down;
    std::int32_t language_ = LANGUAGE_ENGLISH;
};

// Cancel pressed while a file comes in: the download ends with one box, the step's failure.
TEST_F(Net_Transfer_Dialogs_Test, ACancelDuringADownloadIsAnsweredByOneBox) {
    Net_Test::Test_Server server([](Net_Test::Session& s) {
        s.Receive_Request();
        s.Step(Net_Test::STEP_DOWNLOAD);
        constexpr std::int64_t size = 8 << 20;
        s.Send_Frame(Net_Test::Download_Header(2, 5 + size));
        s.Send_Frame(Net_Test::File_Record(5, "small.txt"));
        s.Send_Frame(Net_Test::File_Header("small.txt", 5));
        s.Send_Frame("small");
        s.Send_Frame(Net_Test::File_Record(size, "big.bin"));
        s.Send_Frame(Net_Test::File_Header("big.bin", size));
        // About 6 MB a second: the user has time to press Cancel.
        const std::string frame(64 * 1024, 'x');
        for (std::int64_t at = 0; at < size; at += std::int64_t(frame.size())) {
            s.Send_Length(static_cast<std::uint32_t>(frame.size()));
            s.Send_Raw(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        s.Result(0);
    });
    Point_At(server.Port());
    std::vector<std::string> boxes;
    bool cancelled = false;
    const std::int32_t result = Download([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            boxes.push_back(box->text().toStdString());
            box->buttons().first()->click();
            return;
        }
        CVisualFilesDownDlg* dialog = Dialog();
        if (cancelled || !dialog || Shown_File(*dialog) != "big.bin") return;
        cancelled = true;
        dialog->findChild<QPushButton*>("1")->click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(boxes, std::vector<std::string>{std::string(VEQ_Net_Text(1040, LANGUAGE_ENGLISH))});
    EXPECT_TRUE(hooks.Boxes.empty());
    EXPECT_TRUE(server.Wait_Idle(10000));
}

// The window's thread busy for a second while a file comes in (a long repaint, another dialog's
// work): the download goes on meanwhile, and the dialog catches up once the thread is back.
TEST_F(Net_Transfer_Dialogs_Test, TheDownloadGoesOnWhileTheWindowsThreadIsBusy) {
    constexpr std::int64_t size = 64 << 20;
    Net_Test::Service s;
    s.Files = {Net_Test::Pattern_File("big.bin", size)};
    Net_Test::Test_Server server(Net_Test::Serve(s));
    Point_At(server.Port());
    std::int64_t before = -1, after = -1;
    const std::int32_t result = Download([&] {
        CVisualFilesDownDlg* dialog = Dialog();
        if (before >= 0 || !dialog || Shown_File(*dialog) != "big.bin") return;
        before = On_Disk();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        after = On_Disk();
    });
    EXPECT_EQ(result, 1);
    ASSERT_GE(before, 0) << "the dialog never showed the file";
    EXPECT_GE(after - before, std::int64_t{16} << 20) << before << " then " << after;
    EXPECT_EQ(fs::file_size(down + "press 1/big.bin"), static_cast<std::uintmax_t>(size));
    EXPECT_TRUE(hooks.Boxes.empty());
    EXPECT_TRUE(server.Wait_Idle(10000));
}

} // namespace
