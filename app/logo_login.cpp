#include "app/logo_login.h"

#include "app/frame_window.h"
#include "app/startup.h"
#include "base/dialog_font.h"
#include "base/message_box.h"
#include "base/ui_language.h"
#include "model/records/online_module.h"
#include "online/core/connectivity.h"
#include "online/login_dialog.h"
#include "online/start_dialogs.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"
#include "platform/system_metrics.h"

#include <QDialog>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <string.h>
#include <string_view>
#include <unistd.h>

extern char** environ;

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
constexpr const char* ONLINE_PASSWORD_SWITCH_REFUSED_TEXTS[5] = {
    "The password is not taken from the command line, where every user of this machine can read it.\r\n"
    "Pass it on standard input or in the environment variable QUELM_UWPASS.",
    "不从命令行读取密码，因为本机的每个用户都能看到命令行。\r\n"
    "请通过标准输入或环境变量 QUELM_UWPASS 传递密码。",
    "不從命令列讀取密碼，因為本機的每個使用者都能看到命令列。\r\n"
    "請透過標準輸入或環境變數 QUELM_UWPASS 傳遞密碼。",
    "コマンドラインはこのマシンのすべてのユーザーが読み取れるため、"
    "パスワードはコマンドラインから受け取りません。\r\n"
    "標準入力または環境変数 QUELM_UWPASS で渡してください。",
    "명령줄은 이 컴퓨터의 모든 사용자가 읽을 수 있으므로 비밀번호를 명령줄에서 받지 않습니다.\r\n"
    "표준 입력이나 환경 변수 QUELM_UWPASS로 전달하십시오."};

const char* const ONLINE_PASSWORD_SWITCH_REFUSED = ONLINE_PASSWORD_SWITCH_REFUSED_TEXTS[0];

std::string_view Online_Password_Switch_Refused_Text(std::int32_t language) {
    return Language_Text(ONLINE_PASSWORD_SWITCH_REFUSED_TEXTS, language);
}

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Trim_Right(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

// Finds a switch (lower case first, then upper case) and takes the argument after it as its value.
// The password switch is found with its value joined to it as well.
bool Find_Switch(const std::vector<std::string>& args, const char* name, std::string* value) {
    const bool password = std::string_view(name) == SWITCH_PASSWORD;
    for (const std::string& spelling : {std::string(name), Upper(name)}) {
        for (std::size_t k = 1; k < args.size(); ++k) {
            if (password && Is_Joined_Password_Switch(args[k])) return true;
            if (args[k] != spelling) continue;
            if (value && k + 1 < args.size() && !Is_Online_Switch(args[k + 1]))
                *value = Trim_Right(args[k + 1]);
            return true;
        }
    }
    return false;
}

// The logo: the product's name over a stylised pair of dies closing on a glowing billet.
class Logo_Dialog : public QDialog {
public:
    Logo_Dialog(QWidget* owner, bool online) : QDialog(owner), online_(online) {
        setObjectName("Dialog_Logo");
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        Dialog_Font_Apply(Window_Key_Of(this));
        const int cx = Get_System_Metric(SM_CXFULLSCREEN) / 2;
        const int cy = Get_System_Metric(SM_CYFULLSCREEN) / 2;
        setFixedSize(LOGO_WIDTH, LOGO_HEIGHT);
        move(cx - LOGO_WIDTH / 2, cy - LOGO_HEIGHT / 2);
        timer_.setInterval(LOGO_TICK_MS);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (++ticks_ >= 2) close();
        });
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        ticks_ = 0;
        timer_.start();
    }
    void closeEvent(QCloseEvent* event) override {
        timer_.stop();
        QDialog::closeEvent(event);
        done(0);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0.0, QColor(18, 38, 74));
        sky.setColorAt(1.0, QColor(6, 12, 28));
        p.fillRect(r, sky);

        // Upper and lower die.
        QLinearGradient steel(0, 0, 0, r.height());
        steel.setColorAt(0.0, QColor(190, 198, 210));
        steel.setColorAt(1.0, QColor(110, 120, 136));
        p.setPen(QPen(QColor(60, 68, 82), 1.5));
        p.setBrush(steel);
        const double w = r.width();
        QPolygonF upper(
            {QPointF(w * 0.22, 150), QPointF(w * 0.78, 150), QPointF(w * 0.68, 205), QPointF(w * 0.32, 205)});
        QPolygonF lower(
            {QPointF(w * 0.32, 255), QPointF(w * 0.68, 255), QPointF(w * 0.78, 310), QPointF(w * 0.22, 310)});
        p.drawPolygon(upper);
        p.drawPolygon(lower);

        // The billet between them, hot.
        QLinearGradient heat(0, 205, 0, 255);
        heat.setColorAt(0.0, QColor(255, 214, 90));
        heat.setColorAt(0.5, QColor(255, 128, 24));
        heat.setColorAt(1.0, QColor(196, 60, 10));
        QPainterPath billet;
        billet.addRoundedRect(QRectF(w * 0.27, 209, w * 0.46, 42), 14, 14);
        p.setPen(Qt::NoPen);
        p.fillPath(billet, heat);

        // Name and edition.
        p.setPen(QColor(236, 242, 250));
        QFont title = font();
        title.setPixelSize(46);
        title.setBold(true);
        p.setFont(title);
        p.drawText(QRectF(0, 36, w, 60), Qt::AlignHCenter | Qt::AlignVCenter,
                   online_ ? QStringLiteral("ZOVIvovodu") : QStringLiteral("QUELM 2014"));
        QFont sub = font();
        sub.setPixelSize(16);
        p.setFont(sub);
        p.setPen(QColor(150, 178, 214));
        p.drawText(QRectF(0, 96, w, 28), Qt::AlignHCenter | Qt::AlignVCenter,
                   QString::fromLatin1(online_ ? CAPTION_ONLINE_EDITION : CAPTION_OFFLINE_EDITION));
        p.setPen(QColor(255, 150, 40));
        p.drawLine(QPointF(w * 0.2, 132), QPointF(w * 0.8, 132));
    }

private:
    bool online_;
    QTimer timer_;
    int ticks_ = 0;
};

// The online edition's choice at a start without credentials and without a file: 0 offline, 1 the
// service's web site, which is opened. The internet check runs off the GUI thread, so it takes a copy
// of the settings and leaves the log alone.
int Start_Choice_Dialog(QWidget& frame) {
    const std::string site = VEQ_Web_Site();
    auto check = [r = Internet_Check_Request_From(VEQ_Module.Settings)] {
        return Internet_Check_Run(r).Result == 1;
    };
    if (VEQ_Start_Choice(&frame, site, check) == 0) return 0;
    VEQ_Open_Web_Site(site);
    return 1;
}

// A log-in text from the start that is longer than the service takes is refused whole, with the
// message that names its field, and counts as not given.
bool Start_Text_Too_Long(Login_Field field, std::string_view text, int limit) {
    if (text.size() <= static_cast<std::size_t>(limit)) return false;
    MsgBox_Set_Text(MsgBox.Text, Login_Text_Refusal(field, text, limit));
    MsgBox.Style = static_cast<int>(MB_OK | MB_ICONWARNING);
    Show_Message_Box_UTF8(MsgBox);
    return true;
}

void Online_Texts_Clear() {
    VEQ_Module.UserID.Clear();
    VEQ_Module.UserName.Clear();
    Secret_Wipe(VEQ_Module.Password);
}

} // namespace

Online_Start_Switches Online_Start_From_Arguments(const std::vector<std::string>& args) {
    Online_Start_Switches s;
    s.User_ID_Found = Find_Switch(args, SWITCH_USER_ID, &s.User_ID);
    s.User_Name_Found = Find_Switch(args, SWITCH_USER_NAME, &s.User_Name);
    s.Password_Found = Find_Switch(args, SWITCH_PASSWORD, nullptr);
    return s;
}

std::int32_t Online_Login_State(const Online_Start_Switches& s, bool password_given) {
    const bool complete = !s.User_ID.empty() && !s.User_Name.empty() && password_given;
    return complete ? VEQ_LOGIN_GIVEN : VEQ_LOGIN_PENDING;
}

namespace {

std::string_view Without_Line_End(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

// The password the start took from the environment, until the log-in asks for it or the start road
// turns out to need none.
Secret_Text<VEQ_TEXT_LENGTH> Taken_Password;
bool Password_Taken = false;

void Forget_Taken_Password() {
    Secret_Wipe(Taken_Password);
    Password_Taken = false;
}

// Takes ONLINE_PASSWORD_VARIABLE out of the environment: the value getenv would give is kept, the
// value of every entry of the name (a block may hold it twice) is overwritten where it lies, and the
// variable is unset.
void Take_Password_Variable() {
    const std::size_t name_length = ::strlen(ONLINE_PASSWORD_VARIABLE);
    bool first = true;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        if (::strncmp(*e, ONLINE_PASSWORD_VARIABLE, name_length) != 0 || (*e)[name_length] != '=') continue;
        char* value = *e + name_length + 1;
        if (first) {
            Taken_Password.Set(Without_Line_End(value));
            Password_Taken = true;
            first = false;
        }
        explicit_bzero(value, ::strlen(value));
    }
    ::unsetenv(ONLINE_PASSWORD_VARIABLE);
}

// The password switch, in lower or upper case as the switches are looked for.
bool Is_Password_Switch(const char* arg) {
    return arg == std::string(SWITCH_PASSWORD) || arg == Upper(SWITCH_PASSWORD);
}

// One line of standard input, read from the descriptor a byte at a time: no input buffer keeps a copy,
// and what follows the line is left for whoever reads next. A line longer than the text holds is cut
// (and then refused as too long).
void Read_Input_Line(Secret_Text<VEQ_TEXT_LENGTH>& password) {
    char line[VEQ_TEXT_LENGTH + 1];
    std::size_t length = 0;
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') break;
        if (length < sizeof line) line[length++] = c;
    }
    password.Set(Without_Line_End(std::string_view(line, length)));
    explicit_bzero(line, sizeof line);
    explicit_bzero(&c, sizeof c);
}

} // namespace

void Online_Start_Secrets_Take(int argc, char** argv) {
    Take_Password_Variable();
    for (int k = 1; k < argc && argv[k] != nullptr; ++k) {
        // A value written into the switch goes; "=" stays in its place, so that what is left still
        // reads as the switch with its value joined (and the next argument as an argument).
        if (Is_Joined_Password_Switch(argv[k])) {
            char* value = argv[k] + ::strlen(SWITCH_PASSWORD);
            explicit_bzero(value, ::strlen(value));
            value[0] = '=';
            continue;
        }
        if (k + 1 >= argc || argv[k + 1] == nullptr || !Is_Password_Switch(argv[k])) continue;
        // A switch right after it is no value, as the switches are read.
        if (Is_Online_Switch(argv[k + 1])) continue;
        explicit_bzero(argv[k + 1], ::strlen(argv[k + 1]));
    }
}

Secret_Text<VEQ_TEXT_LENGTH> Online_Password_Input() {
    Secret_Text<VEQ_TEXT_LENGTH> password;
    Take_Password_Variable();
    if (Password_Taken) {
        password = Taken_Password;
        Forget_Taken_Password();
    } else if (!::isatty(STDIN_FILENO)) {
        Read_Input_Line(password);
    }
    return password;
}

QDialog* Logo_Dialog_Create(QWidget* owner, bool online_edition) {
    return new Logo_Dialog(owner, online_edition);
}

void Online_Start_Secrets_Forget() { Forget_Taken_Password(); }

bool Online_Logo_Login(QWidget& frame) {
    const bool online = Edition != 0;
    // Whatever the environment still holds goes now; a road that takes no password leaves none kept.
    Take_Password_Variable();
    struct Forget_At_End {
        ~Forget_At_End() { Forget_Taken_Password(); }
    } forget;
    frame.hide();
    Online_Start_Switches s = Online_Start_From_Arguments(Program_Arguments);
    // Only the log-in with both switches takes the password: every other road lets it go before its
    // first dialog waits.
    if (!online || !s.User_ID_Found || !s.User_Name_Found) Forget_Taken_Password();
    if (online) {
        Online_Texts_Clear();
        if (s.Password_Found) {
            MsgBox_Set_Text(MsgBox.Text, Online_Password_Switch_Refused_Text(Language_Index));
            MsgBox.Style = static_cast<int>(MB_OK | MB_ICONWARNING);
            Show_Message_Box(MsgBox);
        }
        if (s.User_ID_Found && s.User_Name_Found) {
            Secret_Text<VEQ_TEXT_LENGTH> password = Online_Password_Input();
            if (Start_Text_Too_Long(Login_Field::User_ID, s.User_ID, VEQ_USER_ID_BYTES)) s.User_ID.clear();
            if (Start_Text_Too_Long(Login_Field::Password, password.View(), VEQ_PASSWORD_BYTES)) {
                Secret_Wipe(password);
            }
            if (Start_Text_Too_Long(Login_Field::Name, s.User_Name, VEQ_USER_NAME_BYTES)) s.User_Name.clear();
            VEQ_Module.Online_State = Online_Login_State(s, !password.View().empty());
            // Only a complete log-in is kept; with a text missing the three stay empty and the log-in
            // dialog asks for all of them.
            if (VEQ_Module.Online_State == VEQ_LOGIN_GIVEN) {
                VEQ_Module.UserID.Set(s.User_ID);
                VEQ_Module.UserName.Set(s.User_Name);
                VEQ_Module.Password = password;
            }
        } else if (!Command_Line_Argument.empty()) {
            VEQ_Module.Online_State = VEQ_LOGIN_OFFLINE; // a file to open: the offline mode
        } else {
            VEQ_Module.Online_State = VEQ_LOGIN_PENDING;
            // The web site: the program ends here, the frame never shown.
            if (Start_Choice_Dialog(frame) != 0) return false;
            VEQ_Module.Online_State = VEQ_LOGIN_OFFLINE;
            Frame_Show_And_Login();
            return true;
        }
        VEQ_Splash(&frame);
    } else {
        QDialog* logo = Logo_Dialog_Create(&frame, false);
        logo->exec();
        delete logo;
    }
    Frame_Show_And_Login();
    return true;
}
