// The online log-in dialogs driven as a user drives them: what OK refuses (with the field named, the
// dialog left open and the record untouched), what it stores, that the service's log-in empties its
// texts as it opens, that the VPN's keeps its record byte for byte without edits or on Cancel, and
// that no password is ever on the screen.
#include "../qt_test_app.h"
#include "../shots.h"

#include "model/records/online_module.h"
#include "model/shell/shell_settings.h"
#include "online/login_dialog.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr unsigned LOGIN_ERROR_STYLE = 0x2010; // task-modal error box with OK

// The record as bytes, for "exactly as it was".
struct Login_Bytes {
    Fixed_Text<VEQ_TEXT_LENGTH> User_ID, Password, Name, VPN_User, VPN_Password;
    std::uint8_t Auto = 0;
    explicit Login_Bytes(const VEQ_Module_Record& m)
        : User_ID(m.UserID), Password(m.Password), Name(m.UserName), VPN_User(m.VPN.VPN_User),
          VPN_Password(m.VPN.VPN_Password), Auto(m.AutoLogin) {}
    bool operator==(const Login_Bytes&) const = default;
};

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

class Login_Dialog_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        dialog_.reset();
        Language_Index = language_;
    }

    Login_Dialog& Open(Login_Dialog::Kind kind) {
        dialog_ = std::make_unique<Login_Dialog>(kind, module_, nullptr);
        dialog_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        return *dialog_;
    }
    // Replaces what a field shows by `text`, typed key by key (characters outside ASCII, which the
    // test's keyboard has no keys for, as one input).
    static void Type(QLineEdit* edit, const std::string& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        const QString typed = QString::fromStdString(text);
        bool ascii = true;
        for (QChar c : typed) ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(edit, typed);
        else
            edit->insert(typed);
    }
    void Press_OK() { QTest::mouseClick(dialog_->OK_Button(), Qt::LeftButton); }

    VEQ_Module_Record module_;
    Scoped_Hook_Recorder recorder_;
    std::unique_ptr<Login_Dialog> dialog_;
    std::int32_t language_ = LANGUAGE_ENGLISH;
};

TEST_F(Login_Dialog_Test, OkRefusesTheFirstEmptyOrOverlongFieldByNameAndKeepsWhatWasTyped) {
    const std::string korean7 = "가나다라마바사";              // 7 characters, 21 bytes
    const std::string korean13 = "가나다라마바사아자차카타파"; // 13 characters, 39 bytes
    const struct {
        const char* What;
        std::string Id, Password, Name, Message; // Message empty: accepted
    } cases[] = {
        {"all empty: only the identifier is named", "", "", "", "Invalid User ID...!"},
        {"blanks only count as empty", "   ", "pw", "Bob", "Invalid User ID...!"},
        {"identifier of 20 bytes", std::string(20, 'u'), "pw", "Bob",
         "The User ID is too long: at most 19 bytes."},
        {"identifier of 7 Korean characters is 21 bytes", korean7, "pw", "Bob",
         "The User ID is too long: at most 19 bytes."},
        {"password missing", "u1", "", "Bob", "Invalid Password...!"},
        {"password of 12 bytes", "u1", "123456789012", "Bob", "The Password is too long: at most 11 bytes."},
        {"name missing", "u1", "pw", "", "Invalid Name...!"},
        {"name of 40 bytes", "u1", "pw", std::string(40, 'n'), "The Name is too long: at most 39 bytes."},
        {"every text at its limit is taken whole", std::string(19, 'u'), "12345678901", korean13, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        module_ = VEQ_Module_Record{};
        const Login_Bytes before(module_);
        recorder_.Clear();
        Login_Dialog& d = Open(Login_Dialog::Kind::Service);
        Type(d.User_ID_Field(), c.Id);
        Type(d.Password_Field(), c.Password);
        Type(d.Name_Field(), c.Name);
        Press_OK();
        if (c.Message.empty()) {
            EXPECT_TRUE(recorder_.Boxes.empty());
            EXPECT_EQ(d.result(), 1);
            EXPECT_EQ(module_.UserID.View(), c.Id);
            EXPECT_EQ(module_.Password.View(), c.Password);
            EXPECT_EQ(module_.UserName.View(), c.Name);
            continue;
        }
        ASSERT_EQ(recorder_.Boxes.size(), 1u);
        EXPECT_EQ(recorder_.Boxes[0].Text, c.Message);
        EXPECT_EQ(recorder_.Boxes[0].Style, LOGIN_ERROR_STYLE);
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_EQ(Login_Bytes(module_), before) << "nothing stored";
        EXPECT_EQ(Text(d.User_ID_Field()), c.Id) << "nothing cut";
        EXPECT_EQ(Text(d.Name_Field()), c.Name);
        EXPECT_EQ(d.Password_Field()->text().toStdString(), c.Password);
        d.reject();
    }
}

TEST_F(Login_Dialog_Test, OkStoresTypedTextsWithoutTheirLeadingBlanks) {
    module_.AutoLogin = 1;
    Login_Dialog& d = Open(Login_Dialog::Kind::Service);
    EXPECT_FALSE(d.Auto_Login_Box()->isEnabled());
    EXPECT_TRUE(d.Auto_Login_Box()->isChecked());
    Type(d.User_ID_Field(), "  ab c");
    Type(d.Password_Field(), " p w");
    Type(d.Name_Field(), "\tKim Min");
    QTest::keyClick(d.Name_Field(), Qt::Key_Return);
    EXPECT_TRUE(recorder_.Boxes.empty());
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(module_.UserID.View(), "ab c");
    EXPECT_EQ(module_.Password.View(), "p w");
    EXPECT_EQ(module_.UserName.View(), "Kim Min");
    EXPECT_EQ(module_.AutoLogin, 1) << "the box's state goes back unchanged";
    EXPECT_TRUE(d.Password_Field()->text().isEmpty()) << "the field's password is gone with the dialog";
}

// The service's log-in starts afresh: opening it empties the identifier, password and name the
// program holds and shows empty fields; Cancel, Esc and the close box leave the three texts empty (so
// the next Update asks again), the automatic log-in flag and the VPN's texts as they were.
TEST_F(Login_Dialog_Test, OpeningTheServiceLogInEmptiesItsTextsAndCancelLeavesThemEmpty) {
    const struct {
        const char* What;
        int Finish; // IDCANCEL, 0 for the Esc key, -1 for the close box
    } cases[] = {{"Cancel", IDCANCEL}, {"Esc", 0}, {"close box", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        module_ = VEQ_Module_Record{};
        module_.UserID.Set("u-42");
        module_.UserName.Set("홍길동");
        module_.Password.Set("pw1");
        module_.AutoLogin = 1;
        module_.VPN.VPN_User.Set("vpn-user");
        module_.VPN.VPN_Password.Set("vpn-pw");
        Login_Dialog& d = Open(Login_Dialog::Kind::Service);
        EXPECT_TRUE(module_.UserID.View().empty());
        EXPECT_TRUE(module_.Password.View().empty());
        EXPECT_TRUE(module_.UserName.View().empty());
        EXPECT_TRUE(d.User_ID_Field()->text().isEmpty());
        EXPECT_TRUE(d.Password_Field()->text().isEmpty());
        EXPECT_TRUE(d.Password_Field()->placeholderText().isEmpty()) << "no password is held";
        EXPECT_TRUE(d.Name_Field()->text().isEmpty());
        EXPECT_TRUE(d.Auto_Login_Box()->isChecked());
        Type(d.User_ID_Field(), "other");
        Type(d.Password_Field(), "new");
        Type(d.Name_Field(), "Someone");
        if (c.Finish == IDCANCEL)
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        else if (c.Finish == 0)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(recorder_.Boxes.empty());
        EXPECT_TRUE(module_.UserID.View().empty());
        EXPECT_TRUE(module_.Password.View().empty());
        EXPECT_TRUE(module_.UserName.View().empty());
        EXPECT_EQ(module_.AutoLogin, 1);
        EXPECT_EQ(module_.VPN.VPN_User.View(), "vpn-user");
        EXPECT_EQ(module_.VPN.VPN_Password.View(), "vpn-pw");
    }
}

// The VPN's dialog shows the VPN user the program holds and keeps a held password while its field
// stays empty. OK without edits, and Cancel or Esc after edits, leave every byte as it was; a new
// password replaces the held one only when typed.
TEST_F(Login_Dialog_Test, VpnOkUnchangedCancelAndEscapeKeepTheRecordExactly) {
    const struct {
        const char* What;
        bool Edit;
        int Finish; // IDOK, IDCANCEL, or 0 for the Esc key
        int Result;
    } cases[] = {
        {"OK without edits", false, IDOK, 1},
        {"Cancel after edits", true, IDCANCEL, 0},
        {"Esc after edits", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        module_ = VEQ_Module_Record{};
        module_.UserID.Set("service-id");
        module_.VPN.VPN_User.Set("  v-42"); // leading blanks that a typed text would lose
        module_.VPN.VPN_Password.Set("pw1");
        const Login_Bytes before(module_);
        Login_Dialog& d = Open(Login_Dialog::Kind::VPN);
        EXPECT_EQ(Text(d.User_ID_Field()), "  v-42");
        EXPECT_TRUE(d.Password_Field()->text().isEmpty());
        EXPECT_EQ(d.Password_Field()->placeholderText().toStdString(), "(unchanged)");
        if (c.Edit) {
            Type(d.User_ID_Field(), "other");
            Type(d.Password_Field(), "new");
        }
        if (c.Finish == IDOK)
            Press_OK();
        else if (c.Finish == IDCANCEL)
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), c.Result);
        EXPECT_TRUE(recorder_.Boxes.empty());
        EXPECT_EQ(Login_Bytes(module_), before);
    }

    // A field set back to what it showed counts as unchanged; a typed password replaces the held one.
    Login_Dialog& d = Open(Login_Dialog::Kind::VPN);
    Type(d.User_ID_Field(), "x");
    Type(d.User_ID_Field(), "  v-42");
    Type(d.Password_Field(), "pw2");
    Press_OK();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(module_.VPN.VPN_User.View(), "  v-42");
    EXPECT_EQ(module_.VPN.VPN_Password.View(), "pw2");
}

// No text the dialog shows (fields, placeholders, labels, title) holds the password, neither the one
// held when it opens nor one typed and refused; what is typed is masked.
TEST_F(Login_Dialog_Test, ThePasswordIsNeverShown) {
    module_.UserID.Set("u1");
    module_.UserName.Set("Bob");
    module_.Password.Set("Held#77");
    Login_Dialog& d = Open(Login_Dialog::Kind::Service);
    auto shown = [&d] {
        std::string all = d.windowTitle().toStdString();
        for (const QLineEdit* e : d.findChildren<QLineEdit*>())
            all += "|" + e->displayText().toStdString() + "|" + e->placeholderText().toStdString();
        for (const QLabel* l : d.findChildren<QLabel*>()) all += "|" + l->text().toStdString();
        return all;
    };
    EXPECT_EQ(shown().find("Held#77"), std::string::npos);
    EXPECT_TRUE(module_.Password.View().empty()) << "the held password is gone as the dialog opens";
    EXPECT_TRUE(d.Password_Field()->text().isEmpty());
    EXPECT_EQ(d.Password_Field()->echoMode(), QLineEdit::Password);
    Type(d.User_ID_Field(), "u1");
    Type(d.Name_Field(), "Bob");
    Type(d.Password_Field(), "Typed#123456");
    EXPECT_EQ(shown().find("Typed#123456"), std::string::npos);
    Press_OK(); // refused: 12 bytes
    ASSERT_EQ(recorder_.Boxes.size(), 1u);
    EXPECT_EQ(recorder_.Boxes[0].Text, "The Password is too long: at most 11 bytes.");
    EXPECT_TRUE(module_.Password.View().empty());
}

TEST_F(Login_Dialog_Test, TheVpnDialogFillsTheVpnRecordOnly) {
    module_.UserID.Set("service-id");
    module_.Password.Set("svc");
    const Login_Bytes before(module_);
    Login_Dialog& d = Open(Login_Dialog::Kind::VPN);
    EXPECT_EQ(d.windowTitle().toStdString(), "Login to VPN...");
    EXPECT_EQ(d.Name_Field(), nullptr);
    EXPECT_EQ(d.Auto_Login_Box(), nullptr);
    EXPECT_TRUE(d.User_ID_Field()->text().isEmpty());

    // Refused: an empty user, an empty password, a user longer than its field (100 Korean characters
    // are 300 bytes).
    Press_OK();
    Type(d.User_ID_Field(), "vpn.user");
    Press_OK();
    std::string korean100;
    for (int k = 0; k < 100; ++k) korean100 += "가";
    Type(d.User_ID_Field(), korean100);
    Type(d.Password_Field(), "vpn pass");
    Press_OK();
    ASSERT_EQ(recorder_.Boxes.size(), 3u);
    EXPECT_EQ(recorder_.Boxes[0].Text, "Invalid User ID...!");
    EXPECT_EQ(recorder_.Boxes[1].Text, "Invalid Password...!");
    EXPECT_EQ(recorder_.Boxes[2].Text, "The User ID is too long: at most 260 bytes.");
    EXPECT_EQ(Login_Bytes(module_), before);

    Type(d.User_ID_Field(), "  vpn.user");
    Press_OK();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(module_.VPN.VPN_User.View(), "vpn.user");
    EXPECT_EQ(module_.VPN.VPN_Password.View(), "vpn pass");
    EXPECT_EQ(module_.UserID.View(), "service-id");
    EXPECT_EQ(module_.Password.View(), "svc");
}

// Both dialogs in every language: every text drawn whole with real glyphs and none left in English in
// a translated dialog; pictures kept.
TEST_F(Login_Dialog_Test, TextsAreDrawnInEveryLanguage) {
    module_.UserID.Set("u-42");
    module_.UserName.Set("홍길동");
    module_.Password.Set("pw1");
    for (const auto& language : shots::LANGUAGES) {
        Language_Index = language.Index;
        for (auto kind : {Login_Dialog::Kind::Service, Login_Dialog::Kind::VPN}) {
            Login_Dialog& d = Open(kind);
            const std::string name =
                std::string(kind == Login_Dialog::Kind::VPN ? "vpn_login_" : "veq_login_") + language.Tag;
            shots::Expect_Drawn_Translated(d, name, {"Velquon"});
            d.reject();
        }
    }
}

} // namespace
