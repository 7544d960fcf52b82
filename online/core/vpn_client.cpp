/*
 * Finds the configured VPN client, starts it with a command and keeps track of its process until
 * it is reaped. VPN_Client_Start runs the whole path: search, checks of the texts, password pipe,
 * spawn and a bounded wait. The search writes the folder and program name into the module's VPN
 * record, from which the argument list is then built, so it has to come first. Clients that
 * outlive the wait are kept in one static list, which VPN_Client_Reap shortens. That list has no
 * lock and relies on all calls coming from one thread.
 */
#include "online/core/vpn_client.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>

namespace {

enum VPN_Text_Id : int {
    VPN_TEXT_NOT_FOUND,
    VPN_TEXT_GATEWAY_REFUSED,
    VPN_TEXT_USER_REFUSED,
    VPN_TEXT_PASSWORD_REFUSED,
    // Must stay last: it is the number of rows the table below has to have.
    VPN_TEXT_COUNT
};

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct VPN_Text_Row {
    VPN_Text_Id Id;
    const char* Text[5];
};

constexpr VPN_Text_Row VPN_TEXT_ROWS[] = {
    {VPN_TEXT_NOT_FOUND,
     {"Could not find VPN install location", "找不到 VPN 安装位置", "找不到 VPN 安裝位置",
      "VPN のインストール場所が見つかりません", "VPN 설치 위치를 찾을 수 없습니다"}},
    {VPN_TEXT_GATEWAY_REFUSED,
     {"The VPN gateway cannot be used: it is empty, holds blanks, quotation marks or control characters, "
      "or begins with \"-\".",
      "无法使用 VPN 网关：它为空，含有空格、引号或控制字符，或以“-”开头。",
      "無法使用 VPN 閘道：它為空，含有空格、引號或控制字元，或以「-」開頭。",
      "VPN ゲートウェイを使用できません。空であるか、空白・引用符・制御文字を含むか、「-」で始まっています。",
      "VPN 게이트웨이를 사용할 수 없습니다. 비어 있거나 공백, 따옴표, 제어 문자가 있거나 \"-\"(으)로 "
      "시작합니다."}},
    {VPN_TEXT_USER_REFUSED,
     {"The VPN user ID cannot be used: it is empty, holds blanks, quotation marks or control characters, "
      "or begins with \"-\".",
      "无法使用 VPN 用户 ID：它为空，含有空格、引号或控制字符，或以“-”开头。",
      "無法使用 VPN 使用者 ID：它為空，含有空格、引號或控制字元，或以「-」開頭。",
      "VPN ユーザー ID を使用できません。空であるか、空白・引用符・制御文字を含むか、「-」で始まっています。",
      "VPN 사용자 ID를 사용할 수 없습니다. 비어 있거나 공백, 따옴표, 제어 문자가 있거나 \"-\"(으)로 "
      "시작합니다."}},
    {VPN_TEXT_PASSWORD_REFUSED,
     {"The VPN password cannot be used: it holds a line break.", "无法使用 VPN 密码：它含有换行符。",
      "無法使用 VPN 密碼：它含有換行字元。", "VPN パスワードを使用できません。改行が含まれています。",
      "VPN 비밀번호를 사용할 수 없습니다. 줄 바꿈이 들어 있습니다."}},
};

static_assert(std::size(VPN_TEXT_ROWS) == VPN_TEXT_COUNT && Text_Rows_In_Order(VPN_TEXT_ROWS),
              "one row per text, in the order of the ids");

// The id is used as an index without a range check, so only ids that have a row may be passed.
void VPN_Error_Box(VPN_Text_Id id) {
    MsgBox_Set_Text(MsgBox.Text, Language_Text(VPN_TEXT_ROWS[id].Text, Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box_UTF8(MsgBox);
}

// Why the configured path names no client: empty when it names an executable file.
std::string VPN_Path_Problem(std::string_view path) {
    if (path.empty()) return "VPN_Client_Path not configured";
    // The length test refuses a bare "/", which names no file.
    if (path.size() < 2 || path[0] != '/') return "VPN_Client_Path not an absolute path";
    const std::string file(path);
    struct stat st {};
    // The test for a regular file is needed besides the execute permission, since a directory can
    // carry that permission too.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(file.c_str(), X_OK) != 0)
        return "VPN_Client_Path not an executable file: " + file;
    return {};
}

// Expects a path that VPN_Path_Problem accepted, so it has a '/'. For "/opt/vpn/client" the last
// slash is at 8: the folder becomes "/opt/vpn/" and the program "client".
void VPN_Take_Path(std::string_view path, VEQ_VPN_Record& vpn) {
    const std::size_t slash = path.rfind('/');
    vpn.VPN_Folder.Set(path.substr(0, slash + 1));
    vpn.VPN_Exe.Set(path.substr(slash + 1));
}

// Clients started and not yet reaped.
std::vector<pid_t>& VPN_Started_Clients() {
    // Filled by VPN_Wait_For_Client and rewritten by VPN_Client_Reap. A process id may leave the
    // list only once it is reaped, or the ended client would stay behind as a zombie.
    static std::vector<pid_t> clients;
    return clients;
}

// Owns one file descriptor and closes it on every way out of a scope; -1 means none. Pass it by
// reference: a copy would close the same number a second time, by then perhaps another file's.
struct VPN_Descriptor {
    int Fd = -1;
    ~VPN_Descriptor() { Close(); }
    void Close() {
        if (Fd >= 0) ::close(Fd);
        Fd = -1;
    }
};

// The password and a line end into a fresh pipe whose read end becomes the client's standard input.
// The program holds the read end while it writes, so the write never meets a closed pipe, and the
// pipe's buffer takes the whole text at once. No copy of the password is made.
bool VPN_Password_Pipe(std::string_view password, VPN_Descriptor& read_end) {
    int ends[2];
    // Close-on-exec keeps both ends from leaking into programs started by the process. A write end
    // left open in the client would keep it from ever seeing the end of its input.
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    // Handed to the caller's object before the write, so the read end is closed there even when
    // the write fails.
    read_end.Fd = ends[0];
    // Closed when the function returns, which makes the client read end-of-file after the password
    // line.
    VPN_Descriptor write_end{ends[1]};
    char line_end[] = "\n";
    // The cast is needed because iovec has no const pointer; writev only reads from it.
    iovec parts[2] = {{const_cast<char*>(password.data()), password.size()}, {line_end, 1}};
    const std::size_t total = password.size() + 1;
    ssize_t written;
    do {
        written = ::writev(write_end.Fd, parts, 2);
    } while (written < 0 && errno == EINTR);
    // A partial write counts as failure, so the client is never started with a cut password.
    return written == static_cast<ssize_t>(total);
}

// Waits up to the client wait for the client to end; reaps it when it did (its status unread).
void VPN_Wait_For_Client(pid_t pid) {
    int status = 0;
    const int pidfd = Process_Open(pid);
    if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        // Fixed before the loop, so signals can't lengthen the wait: when one interrupts poll
        // after 300 ms, the next poll gets the remaining 700.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(VPN_CLIENT_WAIT_MS);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            const int n = ::poll(&p, 1, static_cast<int>(left.count()));
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        Process_Close(pidfd);
    } else {
        // Without a process descriptor the end is polled for: 100 rounds of 10 ms add up to the
        // same 1000 ms.
        for (int k = 0; k < VPN_CLIENT_WAIT_MS / 10 && Process_Reap(pid, status) == 0; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A result of 0 means the client is still running; it goes on the list for a later reap.
    if (Process_Reap(pid, status) == 0) VPN_Started_Clients().push_back(pid);
}

// The client reads the password as one line, so a line break inside it would cut it short. An
// empty password passes.
bool VPN_Password_Usable(std::string_view password) {
    return password.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

int VPN_Find_Default_Folder(VEQ_Module_Record& module) {
    const std::string_view path = module.Settings.VPN_Client_Path.View();
    if (!VPN_Path_Problem(path).empty()) return 0;
    VPN_Take_Path(path, module.VPN);
    Log_Write("HDD VEQ.VPN.Path " + std::string(module.VPN.VPN_Folder.View()));
    return 1;
}

int VPN_Find_Installed_Folder(VEQ_Module_Record& module) {
    const std::string_view path = module.Settings.VPN_Client_Path.View();
    const std::string problem = VPN_Path_Problem(path);
    int found = 0;
    if (problem.empty()) {
        VPN_Take_Path(path, module.VPN);
        found = 1;
    } else {
        // The reason is logged before the folder is emptied and the closing line written, so that
        // line then shows an empty folder.
        Log_Write(problem);
        module.VPN.VPN_Folder.Clear();
    }
    Log_Write("REG VEQ.VPN.Path " + std::string(module.VPN.VPN_Folder.View()));
    return found;
}

int VPN_Client_Find(VEQ_Module_Record& module) {
    if (VPN_Find_Default_Folder(module) == 1 || VPN_Find_Installed_Folder(module) == 1) return 1;
    VPN_Error_Box(VPN_TEXT_NOT_FOUND);
    return 0;
}

bool VPN_Argument_Usable(std::string_view text) {
    if (text.empty() || text[0] == '-') return false;
    for (char c : text) {
        // Through unsigned char, bytes from 0x80 up pass, so UTF-8 letters are accepted. As a
        // signed char they would be negative and be refused as control characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'') return false;
    }
    return true;
}

std::vector<std::string> VPN_Client_Arguments(std::string_view command, const VEQ_Module_Record& module) {
    // Joined without a separator: the folder already ends in '/', as VPN_Take_Path leaves it.
    const std::string client =
        std::string(module.VPN.VPN_Folder.View()) + std::string(module.VPN.VPN_Exe.View());
    if (command == VPN_COMMAND_CONNECT) {
        // Each option and each value is an element of its own, so no quoting is needed. A gateway
        // "gate" becomes "gate:10443".
        return {
            client, std::string(VPN_COMMAND_CONNECT),
            "-h",   std::string(module.Settings.VPN_Gateway.View()) + ":" + std::to_string(VPN_GATEWAY_PORT),
            "-u",   std::string(module.VPN.VPN_User.View())};
    }
    if (command == VPN_COMMAND_DISCONNECT) return {client, std::string(VPN_COMMAND_DISCONNECT)};
    return {};
}

int VPN_Client_Start(std::string_view command, VEQ_Module_Record& module) {
    const bool connect = command == VPN_COMMAND_CONNECT;
    // Refused before the search, so no box appears, and the argument list below is never empty
    // when its first element is taken.
    if (!connect && command != VPN_COMMAND_DISCONNECT) {
        Log_Write("VPN client: no command " + std::string(command));
        return 0;
    }
    if (VPN_Client_Find(module) != 1) return 0;
    if (connect) {
        if (!VPN_Argument_Usable(module.Settings.VPN_Gateway.View())) {
            VPN_Error_Box(VPN_TEXT_GATEWAY_REFUSED);
            return 0;
        }
        if (!VPN_Argument_Usable(module.VPN.VPN_User.View())) {
            VPN_Error_Box(VPN_TEXT_USER_REFUSED);
            return 0;
        }
        if (!VPN_Password_Usable(module.VPN.VPN_Password.View())) {
            VPN_Error_Box(VPN_TEXT_PASSWORD_REFUSED);
            return 0;
        }
    }
    // Clients left over from earlier starts are collected here, so they don't pile up over a long
    // session.
    VPN_Client_Reap();

    const std::string label = "CreateProcess " + std::string(command);
    VPN_Descriptor input;
    if (connect && !VPN_Password_Pipe(module.VPN.VPN_Password.View(), input)) {
        Log_Write(label + " 0: no pipe for the client's input (" + std::strerror(errno) + ")");
        return 0;
    }
    pid_t pid = 0;
    const std::vector<std::string> arguments = VPN_Client_Arguments(command, module);
    // For a disconnect no pipe was made, and -1 stands for no input.
    const int error = Process_Spawn(arguments[0], arguments, connect ? input.Fd : -1, "", "", pid);
    // The program's copy of the read end is not needed once the client has its own, so it is
    // closed before the wait.
    input.Close();
    if (error != 0) {
        Log_Write(label + " 0: " + std::strerror(error));
        return 0;
    }
    Log_Write(label + " 1");
    VPN_Wait_For_Client(pid);
    return 1;
}

int VPN_Client_Reap() {
    std::vector<pid_t>& clients = VPN_Started_Clients();
    std::vector<pid_t> running;
    for (pid_t pid : clients) {
        int status = 0;
        // Those still running are gathered in a new list instead of being erased from the one the
        // loop walks. With three clients of which one has ended, two stay and 2 is returned.
        if (Process_Reap(pid, status) == 0) running.push_back(pid);
    }
    clients = std::move(running);
    return static_cast<int>(clients.size());
}
