// Transfers through the library's C interface with the program's own dialogs installed, against the
// tests' server on 127.0.0.1, as a user meets them: the dialog shows the whole transfer done as it
// goes, Cancel in the download dialog is answered by one box, and the transfer goes on while the
// window's thread is busy elsewhere (the progress waits for the window, the worker does not).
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
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Sends a file's `size` bytes as content frames of `frame_size` bytes, 10 ms apart.
void Send_Paced(Net_Test::Session& s, std::int64_t size, std::size_t frame_size) {
    const std::string frame(frame_size, 'x');
    for (std::int64_t at = 0; at < size; at += std::int64_t(frame.size())) {
        const auto n =
            static_cast<std::size_t>(std::min<std::int64_t>(std::int64_t(frame.size()), size - at));
        s.Send_Length(static_cast<std::uint32_t>(n));
        s.Send_Raw(std::string_view(frame).substr(0, n));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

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
    // Starts a case of the one input file `path` while `poll` runs every 10 ms. The result of the call.
    std::int32_t Upload(const std::string& path, const std::function<void()>& poll) {
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, poll);
        tick.start();
        std::string id = "kim01", name = "Kim", password = "pw", case_name = "press 1";
        Text_Entry input{static_cast<std::int32_t>(path.size() + 1), const_cast<char*>(path.c_str())};
        DllRunSolverInfo info{};
        info.User = {{6, id.data()}, {4, name.data()}, {3, password.data()}};
        info.CaseKind = 106;
        info.CaseName = {8, case_name.data()};
        info.CaseOption = 1;
        info.InputFiles = {&input, 1, 1, 0};
        return DLLInterface_RunSolver(&info, owner.get());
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

// What a transfer dialog shows as it goes away: its bars and the amounts of its row.
struct Shown_At_Close {
    bool Seen = false;
    int Total_Value = -1, Total_Max = -1, File_Value = -1, File_Max = -1;
    std::string Moved, Total, Name;
};

class Close_Watch : public QObject {
public:
    explicit Close_Watch(Shown_At_Close& shown) : shown_(shown) {}
    // Installed on the owner window, it watches each dialog the window gets.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        auto* dialog = qobject_cast<CVisualDataInfo*>(watched);
        if (dialog && event->type() == QEvent::Hide && !shown_.Seen) {
            shown_.Seen = true;
            shown_.Total_Value = dialog->Total_Bar()->value();
            shown_.Total_Max = dialog->Total_Bar()->maximum();
            shown_.File_Value = dialog->File_Bar()->value();
            shown_.File_Max = dialog->File_Bar()->maximum();
            auto text = [&](const char* name) {
                auto* label = dialog->findChild<QLabel*>(name);
                return label ? label->text().toStdString() : std::string("(none)");
            };
            shown_.Moved = text("1002");
            shown_.Total = text("1004");
            shown_.Name = text("1003");
        }
        return false;
    }

private:
    Shown_At_Close& shown_;
};

// The upload and the download of a file of several lumps through the real dialogs: when the dialog
// closes it shows all of it moved, both bars full (the last report is not left behind its clock).
TEST_F(Net_Transfer_Dialogs_Test, TheDialogShowsTheWholeTransferDoneWhenItCloses) {
    constexpr std::int64_t size = 3456789;
    const std::string input = env.Root() + "case1.isp";
    {
        std::ofstream out(input, std::ios::binary);
        for (std::int64_t k = 0; k < size; ++k) out.put(static_cast<char>(Net_Test::Pattern_Byte(k)));
    }
    for (const bool upload : {true, false}) {
        SCOPED_TRACE(upload ? "upload" : "download");
        // A downloaded project file would be renamed: the download's file is another.
        const std::string name = upload ? "case1.isp" : "case1.bin";
        Net_Test::Service s;
        s.Files = {Net_Test::Pattern_File(name, size)};
        Net_Test::Test_Server server(upload ? Net_Test::Serve({}) : Net_Test::Serve(s));
        Point_At(server.Port());
        fs::remove_all(down + "press 1");
        Shown_At_Close shown;
        Close_Watch watch(shown);
        owner->installEventFilter(&watch);
        const std::int32_t result = upload ? Upload(input, [] {}) : Download([] {});
        owner->removeEventFilter(&watch);
        EXPECT_EQ(result, 1);
        ASSERT_TRUE(shown.Seen) << "the dialog was not seen to close";
        EXPECT_EQ(shown.Total_Max, size / 1000);
        EXPECT_EQ(shown.Total_Value, size / 1000);
        EXPECT_EQ(shown.File_Max, size / 1000);
        EXPECT_EQ(shown.File_Value, size / 1000);
        EXPECT_EQ(shown.Moved, "3456 Kbyte");
        EXPECT_EQ(shown.Total, "3456 Kbyte");
        EXPECT_EQ(shown.Name, name);
        EXPECT_TRUE(hooks.Boxes.empty());
        EXPECT_TRUE(server.Wait_Idle(10000));
        if (upload) {
            const auto uploads = server.Uploads();
            ASSERT_EQ(uploads.size(), 1u);
            ASSERT_EQ(uploads[0].Files.size(), 1u);
            EXPECT_EQ(uploads[0].Files[0].Received, size);
        } else {
            EXPECT_EQ(fs::file_size(down + "press 1/case1.bin"), static_cast<std::uintmax_t>(size));
        }
    }
}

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
        Send_Paced(s, size, 64 * 1024); // about 6 MB a second: the user has time to press Cancel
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
    Net_Test::Test_Server server([](Net_Test::Session& s) {
        s.Receive_Request();
        s.Step(Net_Test::STEP_DOWNLOAD);
        s.Send_Frame(Net_Test::Download_Header(1, size));
        s.Send_Frame(Net_Test::File_Record(size, "big.bin"));
        s.Send_Frame(Net_Test::File_Header("big.bin", size));
        // About 50 MB a second, so that the file is still coming while the window's thread is busy.
        Send_Paced(s, size, 512 * 1024);
        s.Result(0);
    });
    Point_At(server.Port());
    std::int64_t before = -1, after = -1, shown_after = -1;
    const std::int32_t result = Download([&] {
        CVisualFilesDownDlg* dialog = Dialog();
        if (!dialog || Shown_File(*dialog) != "big.bin") return;
        if (before >= 0) {
            // "n Kbyte": the amount the dialog shows once the thread is back.
            auto* moved = dialog->findChild<QLabel*>("1002");
            if (moved)
                shown_after =
                    std::max(shown_after, std::int64_t{moved->text().section(' ', 0, 0).toLongLong()});
            return;
        }
        before = On_Disk();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        after = On_Disk();
    });
    EXPECT_EQ(result, 1);
    ASSERT_GE(before, 0) << "the dialog never showed the file";
    EXPECT_GE(after - before, std::int64_t{16} << 20) << before << " then " << after;
    EXPECT_GE(shown_after * 1000, after - (std::int64_t{1} << 20)) << "the dialog did not catch up";
    EXPECT_EQ(fs::file_size(down + "press 1/big.bin"), static_cast<std::uintmax_t>(size));
    EXPECT_TRUE(hooks.Boxes.empty());
    EXPECT_TRUE(server.Wait_Idle(10000));
}

} // namespace
