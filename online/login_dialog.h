// The two log-in dialogs of the online edition, one class: the service's (user identifier, password,
// name and the automatic log-in flag, into VEQ_Module) and the VPN's (the VPN user and password, into
// VEQ_Module.VPN).
//
// The service's dialog empties the identifier, password and name the program holds as it opens, and
// shows empty fields: a log-in cancelled there leaves the program without them, so the next Update
// asks again. The VPN's dialog opens with the VPN user the program holds and never with a password:
// the password field stays empty, and while a password is held an empty field keeps it. OK checks the
// fields in the order identifier, password, name; the first that is empty (blanks only count as
// empty) or longer than its field takes is refused with a message that names it, and the dialog stays
// open with what was typed. Leading blanks of a typed text are dropped; nothing is ever cut. A field
// the user did not change keeps its stored value exactly, so OK without edits changes nothing; Cancel
// and the close box change nothing more (the service's texts stay empty). The typed password goes
// straight into the Secret_Text of the record, and every copy the dialog made of it on the way, the
// field's own text among them, is overwritten when the dialog ends.
#pragma once

#include "model/records/online_module.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <string_view>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the service takes of each text, in UTF-8 bytes; a VPN text may fill its record field.
constexpr int VEQ_USER_ID_BYTES = 19;
constexpr int VEQ_USER_NAME_BYTES = 39;
constexpr int VEQ_PASSWORD_BYTES = 11;
constexpr int VPN_TEXT_BYTES = VEQ_TEXT_LENGTH - 1;

enum class Login_Field { User_ID, Password, Name };

// The message that refuses `text` for a field that takes at most `limit` bytes: "Invalid ...!" when
// it is empty, the field's too-long message when it is longer; empty when the text passes.
std::string Login_Text_Refusal(Login_Field field, std::string_view text, int limit);

class Login_Dialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Service, VPN };

    // Control numbers.
    enum : int {
        ID_OK = 28861,
        ID_CANCEL = 28862,
        ID_PICTURE = 28866,
        ID_GROUP = 28867,
        ID_USER_ID_LABEL = 28871,
        ID_PASSWORD_LABEL = 28872,
        ID_NAME_LABEL = 28873,
        ID_USER_ID = 28881,
        ID_PASSWORD = 28882,
        ID_NAME = 28883,
        ID_AUTO_LOGIN = 28891,
    };

    // The dialog over the record it edits, centred on `owner` (on the screen without one).
    Login_Dialog(Kind kind, VEQ_Module_Record& module, QWidget* owner = nullptr);
    ~Login_Dialog() override;

    // A command by control number: IDOK 1 or 28861 checks and stores, ending with 1 when every field
    // passed; IDCANCEL 2 or 28862 ends with 0.
    void Command(int id);

    QLineEdit* User_ID_Field() const { return user_id_; }
    QLineEdit* Password_Field() const { return password_; }
    QLineEdit* Name_Field() const { return name_; }
    QCheckBox* Auto_Login_Box() const { return auto_login_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // Client size from the row height H: 310 x (8 H + 84) for the service, 310 x 2 ((6 H + 90) / 2)
    // for the VPN.
    static QSize Client_Size(Kind kind, int row_height);

public slots:
    void done(int result) override;
    void accept() override { Command(ID_OK); }
    void reject() override { Command(ID_CANCEL); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Lay_Out();
    bool Store();

    Kind kind_;
    VEQ_Module_Record& module_;
    // The texts the fields opened with: a field that still shows its text was not changed.
    QString shown_user_id_;
    QString shown_name_;
    bool password_held_ = false;

    QLabel* picture_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLabel* user_id_label_ = nullptr;
    QLabel* password_label_ = nullptr;
    QLabel* name_label_ = nullptr;
    QLineEdit* user_id_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* auto_login_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the service's log-in dialog over VEQ_Module, owned by `owner`: 1 when it ended with OK (the
// texts stored), else 0.
int VEQ_Login(QWidget* owner);

// Runs the VPN log-in dialog over VEQ_Module.VPN, owned by `owner`: 1 when it ended with OK (user and
// password stored), else 0.
int VPN_Login_Dialog(QWidget* owner);

// Overwrites the text a line edit holds and empties it: the buffer the edit kept its text in is
// cleared once the edit has let go of it.
void Line_Edit_Wipe(QLineEdit* edit);
