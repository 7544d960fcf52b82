/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target. A
 * Replacing_File opens the temporary file when constructed, takes any number of Write calls and
 * ends with one Commit, which passes the finished file to Replacing_Group::Hold. Hold renames it
 * at once, or queues it while a group is active. The active group and the failure set for tests
 * are process-wide state, so groups and commits belong on one thread.
 */
#include "platform/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// A single write may take fewer bytes than asked, so the loop carries on from where it stopped. On
// false, errno holds the reason, which the callers pass on.
bool Write_All(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing sets no errno, so one is supplied, and the loop ends where it
        // could otherwise spin.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

Replace_Step Failing_Step = Replace_Step::None;
int Failing_Error = EIO;

// The errno that a test made `step` fail with, else 0.
int Injected(Replace_Step step) { return Failing_Step == step ? Failing_Error : 0; }

} // namespace

void Replace_Fail_At(Replace_Step step, int error) {
    Failing_Step = step;
    Failing_Error = error != 0 ? error : EIO;
}

Replacing_File::Replacing_File(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        open_error_ = ENOENT;
        return;
    }
    if ((open_error_ = Injected(Replace_Step::Open)) != 0) return;
    // The old file must be one the user may replace: a folder or a read-only file refuses the open.
    struct stat st {};
    const bool exists = ::stat(path_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        open_error_ = EISDIR;
        return;
    }
    if (exists && ::access(path_.c_str(), W_OK) != 0) {
        open_error_ = errno;
        return;
    }
    // mkstemp creates its file readable and writable by the owner alone, so the old file's
    // permission bits are kept for Commit to apply. A new file gets the 0644 of the field's
    // default.
    if (exists) mode_ = st.st_mode & 07777;
    std::string pattern = path_ + ".XXXXXX";
    // mkstemp writes the chosen name over the six X characters, hence a writable buffer with its
    // own terminating zero.
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    errno = 0;
    fd_ = ::mkstemp(temp.data());
    if (fd_ < 0) {
        open_error_ = errno != 0 ? errno : EIO;
        return;
    }
    temp_.assign(temp.data());
}

Replacing_File::~Replacing_File() {
    if (fd_ >= 0) ::close(fd_);
    // The name is empty once Commit has handed the file on, so only an unfinished one is removed
    // here.
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

int Replacing_File::Write(std::string_view chunk) {
    if (fd_ < 0) return open_error_ != 0 ? open_error_ : EBADF;
    if (write_error_ != 0) return write_error_;
    const int injected = Injected(Replace_Step::Write);
    errno = 0;
    if (!Write_All(fd_, injected != 0 ? chunk.substr(0, chunk.size() / 2) : chunk))
        write_error_ = errno != 0 ? errno : EIO;
    else if (injected != 0)
        write_error_ = injected;
    return write_error_;
}

int Replacing_File::Commit(std::string_view text, bool& at_close) {
    at_close = false;
    if (fd_ < 0) return open_error_ != 0 ? open_error_ : EBADF;
    if (write_error_ != 0) {
        ::close(fd_);
        // Keeps the destructor from closing the descriptor again, and makes a further Commit
        // return EBADF.
        fd_ = -1;
        return write_error_; // the destructor removes the temporary file
    }
    int error = 0;
    // A write made to fail stops half way, as on a full disk.
    const int write_error = Injected(Replace_Step::Write);
    errno = 0;
    // The flush must come before the rename: otherwise a crash could leave the target's name on a
    // file whose data never reached the disk.
    if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0 ||
        !Write_All(fd_, write_error != 0 ? text.substr(0, text.size() / 2) : text) || ::fsync(fd_) != 0)
        error = errno != 0 ? errno : EIO;
    if (error == 0) error = write_error != 0 ? write_error : Injected(Replace_Step::Flush);
    errno = 0;
    // Closed even after an earlier error, but that earlier error is the one returned, so at_close
    // is true only when the close was the first thing to fail.
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
        at_close = true;
    }
    if (error == 0 && (error = Injected(Replace_Step::Close)) != 0) at_close = true;
    if (error == 0) error = Injected(Replace_Step::Rename);
    if (error == 0) {
        // If the rename fails, Hold has removed the temporary file itself, so the name can be
        // dropped in either case.
        error = Replacing_Group::Hold(temp_, path_);
        temp_.clear(); // now the file itself, or the group's
    }
    return error;
}

namespace {

Replacing_Group* Active_Group = nullptr;

} // namespace

Replacing_Group::Replacing_Group() {
    if (Active_Group) return;
    Active_Group = this;
    active_ = true;
}

Replacing_Group::~Replacing_Group() {
    for (const Held& h : held_) ::unlink(h.Temp.c_str());
    // A group made while another was active must leave the pointer alone, or it would end the
    // first group's hold.
    if (active_) Active_Group = nullptr;
}

int Replacing_Group::Hold(std::string temp, std::string path) {
    if (Active_Group) {
        Active_Group->held_.push_back({std::move(temp), std::move(path)});
        return 0;
    }
    errno = 0;
    if (std::rename(temp.c_str(), path.c_str()) == 0) return 0;
    const int error = errno != 0 ? errno : EIO;
    ::unlink(temp.c_str());
    return error;
}

int Replacing_Group::Commit(std::string& failed_path) {
    if (active_) Active_Group = nullptr; // from now on nothing more is held
    active_ = false;
    std::size_t k = 0;
    int error = 0;
    for (; k < held_.size(); ++k) {
        errno = 0;
        if (std::rename(held_[k].Temp.c_str(), held_[k].Path.c_str()) != 0) {
            error = errno != 0 ? errno : EIO;
            failed_path = held_[k].Path;
            break;
        }
    }
    // Drops the entries already renamed. If the second of three renames fails, k is 1: the first
    // entry goes, and the other two stay for the destructor to unlink.
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(k));
    return error; // the destructor removes what was not renamed
}

bool Write_File_Replacing(const std::string& path, std::string_view text) {
    Replacing_File file(path);
    if (file.Open_Error() != 0) return false;
    bool at_close = false;
    return file.Commit(text, at_close) == 0;
}
