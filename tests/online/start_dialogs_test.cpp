// The online edition's splash and start choice: the splash ends by itself on its second tick, the
// start choice's buttons and keys give offline or the web site as the web site and the internet check
// allow, the check never holds up the dialog, and only a web address is handed to the browser.
#include "../qt_test_app.h"
#include "../shots.h"

#include "model/shell/shell_settings.h"
#include "online/start_dialogs.h"
#include "platform/recorder.h"
#include "platform/system_metrics.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Keeps the addresses handed to the browser instead of opening them.
class Url_Catcher : public QObject {
    Q_OBJECT
public:
    Url_Catcher() {
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    ~Url_Catcher() override {
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    std::vector<std::string> Opened;
public slots:
    void Open(const QUrl& url) { Opened.push_back(url.toString().toStdString()); }
};

class Start_Dialogs_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override { Language_Index = language_; }

    Scoped_Hook_Recorder recorder_;
    std::int32_t language_ = LANGUAGE_ENGLISH;
};

TEST_F(Start_Dialogs_Test, TheSplashClosesByItselfOnItsSecondTick) {
    Set_System_Metric(SM_CXFULLSCREEN, 1280);
    Set_System_Metric(SM_CYFULLSCREEN, 1000);
    bool seen = false;
    QRect where;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Dialog_VEQ_Logo" && w->isVisible()) {
                seen = true;
                where = w->geometry();
            }
    });
    poll.start();
    QElapsedTimer clock;
    clock.start();
    VEQ_Splash(nullptr);
    const qint64 elapsed = clock.elapsed();
    poll.stop();
    EXPECT_TRUE(seen);
    EXPECT_EQ(where.size(), QSize(VEQ_LOGO_WIDTH, VEQ_LOGO_HEIGHT));
    EXPECT_EQ(where.left(), 640 - VEQ_LOGO_WIDTH / 2);
    EXPECT_GE(elapsed, 2 * VEQ_SPLASH_TICK_MS - 50) << "not on the first tick";
    EXPECT_LT(elapsed, 4 * VEQ_SPLASH_TICK_MS);
}

// What each way out of the start choice gives, by web site and internet check.
TEST_F(Start_Dialogs_Test, TheStartChoiceEndsOfflineOrWithTheWebSite) {
    enum Check { NONE, REACHABLE, UNREACHABLE };
    enum Way { OFFLINE_BUTTON, WEB_BUTTON, ENTER, ESCAPE };
    const struct {
        const char* What;
        bool Site;
        Check Internet;
        Way How;
        bool Web_Enabled;
        int Result; // -1: still open
    } cases[] = {
        {"no web site: Enter is offline", false, NONE, ENTER, false, 0},
        {"no web site: the web button does nothing", false, NONE, WEB_BUTTON, false, -1},
        {"no web site: Offline", false, NONE, OFFLINE_BUTTON, false, 0},
        {"a web site and no check: Enter takes the web", true, NONE, ENTER, true, 1},
        {"a web site and no check: the web button", true, NONE, WEB_BUTTON, true, 1},
        {"a web site: Esc is offline", true, NONE, ESCAPE, true, 0},
        {"a web site: Offline", true, NONE, OFFLINE_BUTTON, true, 0},
        {"internet reachable: the web button", true, REACHABLE, WEB_BUTTON, true, 1},
        {"internet unreachable: Enter is offline", true, UNREACHABLE, ENTER, false, 0},
        {"internet unreachable: the web button does nothing", true, UNREACHABLE, WEB_BUTTON, false, -1},
    };
    // A greyed web button's tip says why; an enabled one needs none.
    const auto tip_of = [](bool site, Check internet) -> std::string {
        if (!site) return "No web site of the service is set (VEQ_Web_Site in the settings).";
        if (internet == UNREACHABLE)
            return "The internet cannot be reached, so the web site cannot be opened now.";
        return "";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::function<bool()> check;
        if (c.Internet != NONE) check = [reachable = c.Internet == REACHABLE] { return reachable; };
        VEQ_Start_Choice_Dialog d(c.Site, check);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.Check_Done(); }, 2000));
        QCoreApplication::processEvents();
        EXPECT_EQ(d.Web_Button()->isEnabled(), c.Web_Enabled);
        EXPECT_TRUE(d.Offline_Button()->isEnabled());
        EXPECT_EQ(d.Offline_Button()->text().toStdString(), "O&ffline");
        EXPECT_EQ(d.Web_Button()->text().toStdString(), "VEQ &Web");
        EXPECT_EQ(d.Web_Button()->toolTip().toStdString(), tip_of(c.Site, c.Internet));
        switch (c.How) {
        case OFFLINE_BUTTON:
            QTest::mouseClick(d.Offline_Button(), Qt::LeftButton);
            break;
        case WEB_BUTTON:
            QTest::mouseClick(d.Web_Button(), Qt::LeftButton);
            break;
        case ENTER:
            QTest::keyClick(&d, Qt::Key_Return);
            break;
        case ESCAPE:
            QTest::keyClick(&d, Qt::Key_Escape);
            break;
        }
        EXPECT_EQ(d.isVisible(), c.Result < 0);
        if (c.Result >= 0) {
            EXPECT_EQ(d.result(), c.Result);
        }
    }
}

// A check that takes its time runs beside the dialog: the web button waits for its answer, Offline
// answers at once, and the dialog ends cleanly while the check is still out.
TEST_F(Start_Dialogs_Test, TheInternetCheckNeverHoldsUpTheStartChoice) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> off_gui_thread{false};
    const std::thread::id gui = std::this_thread::get_id();
    auto check = [&, released] {
        off_gui_thread = std::this_thread::get_id() != gui;
        released.wait();
        return true;
    };
    {
        VEQ_Start_Choice_Dialog d(true, check);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(150);
        EXPECT_FALSE(d.Check_Done());
        EXPECT_FALSE(d.Web_Button()->isEnabled()) << "no answer yet";
        release.set_value();
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.Web_Button()->isEnabled(); }, 2000));
    }
    EXPECT_TRUE(off_gui_thread);

    // Offline, pressed while the check is still out, ends the choice; the check's end is waited for.
    std::promise<void> late;
    std::shared_future<void> late_released = late.get_future().share();
    std::atomic<bool> check_out{true};
    bool pressed_while_out = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = w->findChild<QPushButton*>("Offline"); b && w->isVisible()) {
                pressed_while_out = check_out;
                b->click();
            }
    });
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        late.set_value();
    });
    const int result = VEQ_Start_Choice(nullptr, "https://velquon.example/", [&check_out, late_released] {
        late_released.wait();
        check_out = false;
        return true;
    });
    releaser.join();
    EXPECT_TRUE(pressed_while_out);
    EXPECT_FALSE(check_out);
    EXPECT_EQ(result, 0);
}

TEST_F(Start_Dialogs_Test, OnlyAWebAddressIsOpened) {
    Url_Catcher catcher;
    const struct {
        const char* Site;
        bool Opened;
    } cases[] = {
        {"https://velquon.example/service", true},
        {"http://velquon.example", true},
        {"file:///usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"velquon.example", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Site);
        catcher.Opened.clear();
        recorder_.Clear();
        EXPECT_EQ(VEQ_Open_Web_Site(c.Site), c.Opened);
        if (c.Opened) {
            ASSERT_EQ(catcher.Opened.size(), 1u);
            EXPECT_EQ(QUrl(QString::fromStdString(catcher.Opened[0])), QUrl(QString::fromLatin1(c.Site)));
            EXPECT_TRUE(recorder_.Boxes.empty());
        } else {
            EXPECT_TRUE(catcher.Opened.empty());
            ASSERT_EQ(recorder_.Boxes.size(), 1u);
            EXPECT_EQ(recorder_.Boxes[0].Text, std::string("The web site could not be opened:\r\n") + c.Site);
        }
    }
}

TEST_F(Start_Dialogs_Test, TheStartChoiceIsDrawnInEveryLanguage) {
    for (const auto& language : shots::LANGUAGES) {
        Language_Index = language.Index;
        VEQ_Start_Choice_Dialog d(true, nullptr);
        shots::Expect_Drawn_Translated(d, std::string("veq_start_choice_") + language.Tag, {"Velquon"});
        d.reject();
    }
    // The greyed web button's tip in the user's language.
    Language_Index = LANGUAGE_JAPANESE;
    {
        VEQ_Start_Choice_Dialog d(false, nullptr);
        EXPECT_EQ(d.Web_Button()->toolTip().toStdString(),
                  "サービスのウェブサイトが設定されていません（設定の VEQ_Web_Site）。");
    }
    VEQ_Splash_Dialog splash;
    shots::Expect_Drawn(splash, "veq_splash");
    splash.reject();
}

} // namespace

#include "start_dialogs_test.moc"
