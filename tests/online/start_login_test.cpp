// The online edition's start with the log-in switches: a text longer than the service takes is
// refused whole, with a message naming its field and never the password, and counts as not given
// (the log-in stays pending and none of the three texts is kept, so the log-in dialog asks for all of
// them, as it does when a text is empty); texts at their limits are taken whole. The record is read
// while the splash shows, before the frame's start-up step takes over.
#include "../app/frame_fixture.h"
#include "../app/scoped_env.h"

#include "app/logo_login.h"
#include "app/startup.h"
#include "model/records/online_module.h"
#include "online/login_dialog.h"
#include "online/start_dialogs.h"
#include "tests/online/core/probe_ports.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Scoped_Online_Edition {
public:
    Scoped_Online_Edition() : old_(Edition) { Edition = 1; }
    ~Scoped_Online_Edition() { Edition = old_; }
    Scoped_Online_Edition(const Scoped_Online_Edition&) = delete;
    Scoped_Online_Edition& operator=(const Scoped_Online_Edition&) = delete;

private:
    std::int32_t old_;
};

class Online_Start_Login : public Frame_Fixture {};

TEST_F(Online_Start_Login, OverlongTextsAreRefusedWholeAndLeaveTheLogInPending) {
    Scoped_Online_Edition online;
    const std::string id19(19, 'i'), name39(39, 'n');
    const struct {
        const char* What;
        std::string Id, Name, Password;
        std::vector<std::string> Boxes;
        std::int32_t State;
        std::string Kept_Id, Kept_Name, Kept_Password;
    } cases[] = {
        {"every text at its limit",
         id19,
         name39,
         "12345678901",
         {},
         VEQ_LOGIN_GIVEN,
         id19,
         name39,
         "12345678901"},
        {"identifier of 20 bytes",
         id19 + "i",
         "bob",
         "Secret#1",
         {"The User ID is too long: at most 19 bytes."},
         VEQ_LOGIN_PENDING,
         "",
         "",
         ""},
        {"password of 12 bytes",
         "42",
         "bob",
         "Secret#12345",
         {"The Password is too long: at most 11 bytes."},
         VEQ_LOGIN_PENDING,
         "",
         "",
         ""},
        {"an empty name", "42", "", "Secret#1", {}, VEQ_LOGIN_PENDING, "", "", ""},
        {"name of 40 bytes",
         "42",
         name39 + "n",
         "Secret#1",
         {"The Name is too long: at most 39 bytes."},
         VEQ_LOGIN_PENDING,
         "",
         "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Frame_Window& frame = Make_Frame(false);
        VEQ_Init(VEQ_Module);
        hooks_.Clear();
        Program_Arguments = {"/q/ZOVIvovodu_SP3", "-uwid", c.Id, "-uwname", c.Name};
        Parse_Command_Line(true);
        Scoped_Env password(ONLINE_PASSWORD_VARIABLE, c.Password);
        std::int32_t state = -9;
        std::string id, name, held;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == "Dialog_VEQ_Logo" && w->isVisible()) {
                    state = VEQ_Module.Online_State;
                    id = VEQ_Module.UserID.View();
                    name = VEQ_Module.UserName.View();
                    held = VEQ_Module.Password.View();
                }
                // The log-in that follows the splash is not this test's: it is cancelled.
                if (auto* login = qobject_cast<Login_Dialog*>(w); login && login->isVisible())
                    login->Cancel_Button()->click();
            }
        });
        poll.start();
        EXPECT_TRUE(Online_Logo_Login(frame));
        poll.stop();

        ASSERT_EQ(hooks_.Boxes.size(), c.Boxes.size());
        for (std::size_t k = 0; k < c.Boxes.size(); ++k) {
            EXPECT_EQ(hooks_.Boxes[k].Text, c.Boxes[k]);
            EXPECT_EQ(hooks_.Boxes[k].Text.find("Secret"), std::string::npos);
        }
        EXPECT_EQ(state, c.State);
        EXPECT_EQ(id, c.Kept_Id);
        EXPECT_EQ(name, c.Kept_Name);
        EXPECT_EQ(held, c.Kept_Password);
        frame_.reset();
    }
    Program_Arguments.clear();
    Parse_Command_Line(false);
}

// Keeps the addresses handed to the browser instead of opening them.
class Start_Url_Catcher : public QObject {
    Q_OBJECT
public:
    Start_Url_Catcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~Start_Url_Catcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    std::vector<std::string> Opened;
public slots:
    void Open(const QUrl& url) { Opened.push_back(url.toString().toStdString()); }
};

// The start choice's web button, enabled once the internet check over the configured hosts found
// one that resolves and gives no error answer (a host that drops the probe silently counts): the site
// is opened and the program ends there, the frame never shown. With every host refusing the button
// stays disabled.
TEST_F(Online_Start_Login, TheWebChoiceOpensTheSiteAndTheFrameIsNeverShown) {
    Scoped_Online_Edition online;
    Probe_Ports ports;
    ASSERT_TRUE(ports.Ready());
    Start_Url_Catcher catcher;
    const std::string site = "https://www.velquon.example/start";
    const struct {
        const char* What;
        int Port;
        bool Web;
    } cases[] = {
        {"a host answers", ports.Listening(), true},
        {"a host resolves but stays silent", ports.Silent(), true},
        {"the host refuses", ports.Closed(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Frame_Window& frame = Make_Frame(false);
        VEQ_Init(VEQ_Module);
        VEQ_Module.Settings = VEQ_Settings_Record{};
        VEQ_Module.Settings.VEQ_Web_Site.Set(site);
        VEQ_Module.Settings.Internet_Check_Hosts = {"127.0.0.1:" + std::to_string(c.Port)};
        VEQ_Module.Settings.Probe_Timeout = 300;
        catcher.Opened.clear();
        Program_Arguments = {"/q/ZOVIvovodu_SP3"};
        Parse_Command_Line(true);
        bool enabled_seen = false, answered = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* choice = qobject_cast<VEQ_Start_Choice_Dialog*>(w);
                if (!choice || !choice->isVisible() || !choice->Check_Done() || answered) continue;
                answered = true;
                enabled_seen = choice->Web_Button()->isEnabled();
                (enabled_seen ? choice->Web_Button() : choice->Offline_Button())->click();
            }
        });
        poll.start();
        EXPECT_EQ(Online_Logo_Login(frame), !c.Web);
        poll.stop();
        EXPECT_EQ(enabled_seen, c.Web);
        EXPECT_EQ(catcher.Opened, c.Web ? std::vector<std::string>{site} : std::vector<std::string>{});
        EXPECT_EQ(frame.isVisible(), !c.Web);
        frame_.reset();
    }
    VEQ_Module.Settings = VEQ_Settings_Record{};
    Program_Arguments.clear();
    Parse_Command_Line(false);
}

} // namespace

#include "start_login_test.moc"
