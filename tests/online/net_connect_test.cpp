// The connect to a server that never answers, through the library's C interface with the program's
// own dialogs installed, as a user meets it: the window keeps turning its event loop behind the
// connecting dialog, Cancel ends the wait at once, and the connect time-out ends it with the message
// of an unreachable server.
#include "../qt_test_app.h"
#include "tests/netclient/test_server.h"
#include "tests/platform/settings_env.h"
#include "tests/shots.h"

#include "model/shell/shell_settings.h"
#include "netclient/veq_net_module.h"
#include "online/net_progress_dialogs.h"
#include "online/net_texts.h"
#include "platform/folders.h"
#include "platform/recorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

class Net_Connect_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        language_ = Language_Index;
        owner = std::make_unique<QWidget>();
        owner->resize(600, 400);
        owner->show();
        VEQ_Net_Dialogs_Install();
    }
    void TearDown() override {
        VEQ_Net_Set_Dialogs({});
        owner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Language_Index = language_;
    }
    void Point_At(std::uint16_t port, int connect_ms) {
        ASSERT_TRUE(Net_Test::Write_Server_Info(Settings_Folder(), port));
        std::ofstream(Settings_Folder() + "downloadfileinfo.ini", std::ios::binary | std::ios::trunc)
            << "[DOWNLOADFILEINFO]\r\nFILE_PATH=Input\\\r\n[CONNECTION]\r\nCONNECT_TIMEOUT=" << connect_ms
            << "\r\nREADY_WAIT=0\r\n";
    }
    // Deletes a case while `on_dialog` runs once on the connecting dialog, after the event loop has
    // turned the tick timer ten times with the dialog up. The result of the call.
    std::int32_t Delete_With(const std::function<void(CVisualConnectDlg&)>& on_dialog) {
        ticks = 0;
        QTimer tick;
        tick.setInterval(20);
        QObject::connect(&tick, &QTimer::timeout, [this, &on_dialog] {
            ++ticks;
            auto* dialog = owner->findChild<CVisualConnectDlg*>();
            if (!dialog || !dialog->isVisible()) return;
            if (++ticks_with_dialog == 10 && on_dialog) on_dialog(*dialog);
        });
        tick.start();
        ticks_with_dialog = 0;
        std::string id = "kim01", name = "Kim", password = "pw", case_name = "press 1";
        DllUserInfo user{{6, id.data()}, {4, name.data()}, {3, password.data()}};
        DllCaseInfo info{};
        info.CaseID = 4;
        info.CaseName = {8, case_name.data()};
        QElapsedTimer clock;
        clock.start();
        const std::int32_t result = DLLInterface_DeleteCaseInfo(&user, &info, owner.get());
        took_ms = clock.elapsed();
        return result;
    }

    Scoped_Settings_Env env;
    Scoped_Hook_Recorder boxes;
    std::unique_ptr<QWidget> owner;
    int ticks = 0, ticks_with_dialog = 0;
    qint64 took_ms = 0;
    std::int32_t language_ = LANGUAGE_ENGLISH;
};

TEST_F(Net_Connect_Test, TheWindowKeepsTurningAndCancelEndsTheWait) {
    Net_Test::Unanswering_Listener silent;
    ASSERT_NE(silent.Port(), 0);
    Point_At(silent.Port(), 20000);
    for (const shots::Language& language : {shots::LANGUAGES[0], shots::LANGUAGES[3]}) {
        SCOPED_TRACE(language.Tag);
        Language_Index = language.Index;
        QString status, cancel;
        bool modal = false;
        EXPECT_EQ(Delete_With([&](CVisualConnectDlg& dialog) {
                      status = dialog.findChild<QLabel*>("status")->text();
                      auto* button = dialog.findChild<QPushButton*>("1");
                      cancel = button->text();
                      modal = dialog.isModal();
                      shots::Expect_Drawn_Translated(dialog, std::string("net_dialog_1003_") + language.Tag);
                      button->click();
                  }),
                  0);
        EXPECT_EQ(status.toStdString(), VEQ_Net_Text(1057, language.Index));
        EXPECT_EQ(cancel.toStdString(), VEQ_Dialog_Text(VEQ_TEXT_CANCEL, language.Index));
        EXPECT_TRUE(modal);
        EXPECT_GE(ticks_with_dialog, 10);
        EXPECT_LT(took_ms, 10000); // the connect time-out is 20 s
        // The user who cancelled is told nothing more, and the dialog has gone.
        EXPECT_TRUE(boxes.Boxes.empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(owner->findChild<CVisualConnectDlg*>(), nullptr);
    }
}

TEST_F(Net_Connect_Test, TheConnectTimeOutEndsTheWaitWithTheMessageOfAnUnreachableServer) {
    Net_Test::Unanswering_Listener silent;
    ASSERT_NE(silent.Port(), 0);
    Point_At(silent.Port(), 1500);
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(Delete_With({}), 0);
    EXPECT_GE(took_ms, 1400);
    EXPECT_GE(ticks_with_dialog, 10); // drawn and turning all the while
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, "Cannot connect to the server.");
}

} // namespace
