#include "files/q2dscf_access.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "files/q2dscf_reader.h"
#include "files/q2dscf_writer.h"
#include "model/process_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/number_text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Q2DSCF_CURRENT_VERSION = 60;
constexpr int Q2DSCF_OLD_VERSION_MAX = 50;
constexpr unsigned STYLE_ERROR = MB_TASKMODAL | MB_ICONERROR; // 8208

std::string_view Up_To_Nul(std::string_view text) {
    std::size_t n = text.find('\0');
    return n == std::string_view::npos ? text : text.substr(0, n);
}

std::string_view Trim_Trailing_Blanks(std::string_view text) {
    std::size_t n = text.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string_view() : text.substr(0, n + 1);
}

void Show_Error_Text(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(STYLE_ERROR);
    // The path may make the message longer than the shared record holds; the box shows it whole.
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), STYLE_ERROR);
}

void Log_Failure(std::int32_t row) {
    Log_Write(" Error at Column(Open_QUELM2D_Q2DSCF) " + std::to_string(row));
}

// The end of every failed read or write: progress closed, then the status code explained, or for
// code 0 the malformed-file message with the row.
void Failure_Tail(int code, std::string_view shown_path, std::int32_t row) {
    Set_Progress(PROGRESS_CLOSE);
    if (code != 0) {
        Show_IOSTAT_Error(code);
        return;
    }
    const long long at = row < 0 ? -static_cast<long long>(row) : row;
    std::string text = "severe : Q2DSCF file is illegal";
    text += "\r\r";
    text += "file : ";
    text += shown_path;
    text += "\r\r";
    text += "Check on " + std::to_string(at) + " row";
    Show_Error_Text(text);
}

// Reads the whole file; 0 or the status code of the failed open or read.
int Read_Whole_File(const std::string& path, std::string& text) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return IOSTAT_From_Errno(errno, IO_Operation::Open);
    char buf[65536];
    int code = 0;
    for (;;) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f);
        text.append(buf, n);
        if (n < sizeof buf) {
            if (std::ferror(f)) code = IOSTAT_From_Errno(errno, IO_Operation::Read);
            break;
        }
    }
    std::fclose(f);
    return code;
}

// The version probe's second statement: three integers in free format (blanks, tabs and commas
// separate them), taken from as many lines as needed.
bool Read_Three_Integers(std::istream& in, long long& first) {
    int found = 0;
    std::string line;
    while (found < 3 && std::getline(in, line)) {
        std::size_t p = 0;
        while (found < 3) {
            p = line.find_first_not_of(" \t,\r", p);
            if (p == std::string::npos) break;
            std::size_t e = line.find_first_of(" \t,\r", p);
            if (e == std::string::npos) e = line.size();
            std::optional<long long> v = Parse_Integer(std::string_view(line).substr(p, e - p));
            if (!v) return false;
            if (found == 0) first = *v;
            ++found;
            p = e;
        }
    }
    return found == 3;
}

bool Read_Steps(const std::string& open_path, std::string_view shown_path) {
    std::string text;
    if (int code = Read_Whole_File(open_path, text); code != 0) {
        Failure_Tail(code, shown_path, 0);
        return false;
    }
    Set_Progress(999, "Q2DSCF Reading...");

    // The file is read into a freshly reset record; the project's record comes back on any failure.
    SCF previous = PM2D.SCF;
    std::int32_t row = 0;
    PM2D_Free_SCF();
    auto fail = [&](std::int32_t failed_row) {
        PM2D.SCF = std::move(previous);
        Log_Failure(failed_row);
        Failure_Tail(0, shown_path, failed_row);
        return false;
    };

    std::istringstream unit(text);
    std::string title;
    ++row; // the title line; the end of the file is no failure here
    std::getline(unit, title);
    ++row;
    long long version = 0;
    if (!Read_Three_Integers(unit, version)) return fail(-row);
    unit.clear();
    unit.seekg(0);
    if (!unit) return fail(-row);

    if (version > Q2DSCF_CURRENT_VERSION) {
        PM2D.SCF = std::move(previous);
        Set_Progress(PROGRESS_CLOSE);
        Show_Error_Text("Q2DSCF is HIGHER than current version");
        return false;
    }
    try {
        if (version <= Q2DSCF_OLD_VERSION_MAX)
            Q2DSCF_Read_Old(unit, row);
        else
            Q2DSCF_Read_V51(unit, row);
    } catch (...) {
        // An internal check of a reader stopped it: the project keeps its record.
        PM2D.SCF = std::move(previous);
        Set_Progress(PROGRESS_CLOSE);
        throw;
    }
    if (row < 0) return fail(row);
    Set_Progress(PROGRESS_CLOSE);
    return true;
}

// Writes all of `text` to the descriptor; false with errno set when a write fails.
bool Write_All(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool Write_Steps(const std::string& open_path, std::string_view shown_path) {
    // The old file must be one the user may replace: a read-only file or a folder refuses the open.
    struct stat st {};
    const bool exists = ::stat(open_path.c_str(), &st) == 0;
    int open_errno = 0;
    if (open_path.empty())
        open_errno = ENOENT;
    else if (exists && S_ISDIR(st.st_mode))
        open_errno = EISDIR;
    else if (exists && ::access(open_path.c_str(), W_OK) != 0)
        open_errno = errno;
    std::vector<char> temp;
    int fd = -1;
    if (open_errno == 0) {
        std::string pattern = open_path + ".XXXXXX";
        temp.assign(pattern.begin(), pattern.end());
        temp.push_back('\0');
        errno = 0;
        fd = ::mkstemp(temp.data());
        if (fd < 0) open_errno = errno;
    }
    if (fd < 0) {
        Failure_Tail(IOSTAT_From_Errno(open_errno, IO_Operation::Open), shown_path, 0);
        return false;
    }
    Set_Progress(999, "Q2DSCF Writting...");

    std::int32_t row = 0;
    PM2D.SCF.Version = Q2DSCF_CURRENT_VERSION;
    std::ostringstream unit;
    Q2DSCF_Write(unit, row);
    if (row < 0) {
        ::close(fd);
        ::unlink(temp.data());
        Log_Failure(row);
        Failure_Tail(0, shown_path, row);
        return false;
    }

    // Every line is in memory; now the temporary file takes it, then replaces the old file.
    int code = 0;
    const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
    errno = 0;
    if (::fchmod(fd, mode) != 0 || !Write_All(fd, unit.str()) || ::fsync(fd) != 0)
        code = IOSTAT_From_Errno(errno, IO_Operation::Write);
    errno = 0;
    if (::close(fd) != 0 && code == 0) code = IOSTAT_From_Errno(errno, IO_Operation::Close);
    errno = 0;
    if (code == 0 && std::rename(temp.data(), open_path.c_str()) != 0)
        code = IOSTAT_From_Errno(errno, IO_Operation::Write);
    if (code != 0) {
        ::unlink(temp.data());
        Log_Write(" Error at Column(Open_QUELM2D_Q2DSCF) status " + std::to_string(code));
        Failure_Tail(code, shown_path, 0);
        return false;
    }
    Set_Progress(PROGRESS_CLOSE);
    return true;
}

} // namespace

bool Open_QUELM2D_Q2DSCF(std::string_view path, std::string_view mode) {
    Wait_Cursor_Scope wait;
    const std::string_view shown_path = Up_To_Nul(path);
    const std::string open_path(Trim_Trailing_Blanks(shown_path));
    const std::string_view m = Trim_Trailing_Blanks(mode);
    if (m == "R") return Read_Steps(open_path, shown_path);
    if (m == "W") return Write_Steps(open_path, shown_path);
    return false;
}
