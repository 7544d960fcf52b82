#include "netclient/net_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr std::size_t Write_Buffer_Size = 1 << 20;

bool Write_All(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string Net_Folder_Of(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string Net_Name_Of(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Net_Extension(std::string_view name) {
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot));
}

std::string Net_Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool Net_Is_Safe_Name(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool Net_Folder_Text(std::string_view text, std::string& relative) {
    std::string normal(text);
    for (char& c : normal) {
        if (c == '\\') c = '/';
    }
    relative.clear();
    if (!normal.empty() && normal.front() == '/') return false;
    size_t start = 0;
    while (start < normal.size()) {
        size_t end = normal.find('/', start);
        if (end == std::string::npos) end = normal.size();
        const std::string_view part(normal.data() + start, end - start);
        // Repeated separators stand for one.
        if (!part.empty()) {
            if (!Net_Is_Safe_Name(part)) return false;
            relative.append(part);
            if (end < normal.size()) relative += '/';
        }
        start = end + 1;
    }
    return true;
}

Net_Folder::~Net_Folder() {
    if (fd_ >= 0) ::close(fd_);
}

Net_Folder& Net_Folder::operator=(Net_Folder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Net_Folder Net_Open_Folder(const std::string& path) {
    return Net_Folder(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

namespace {

bool Split_Parts(std::string_view relative, std::vector<std::string>& parts) {
    for (size_t start = 0; start < relative.size();) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        if (!Net_Is_Safe_Name(part)) return false;
        parts.emplace_back(part);
    }
    return true;
}

int Open_Below(int base, const std::string& name) {
    return ::openat(base, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

void Net_Made_Folders::Add(const Net_Folder& parent, std::string name) {
    Net_Folder held(::fcntl(parent.Fd(), F_DUPFD_CLOEXEC, 0));
    if (held.Is_Open()) made_.push_back({std::move(held), std::move(name)});
}

void Net_Made_Folders::Remove() {
    for (auto m = made_.rbegin(); m != made_.rend(); ++m)
        ::unlinkat(m->Parent.Fd(), m->Name.c_str(), AT_REMOVEDIR);
    made_.clear();
}

Net_Folder_Status Net_Make_Folders_At(const Net_Folder& base, std::string_view relative, Net_Folder& made,
                                      Net_Made_Folders* record) {
    made = Net_Folder();
    // Every part is checked before the first folder is made.
    std::vector<std::string> parts;
    if (!base.Is_Open() || !Split_Parts(relative, parts)) return Net_Folder_Status::Refused;
    Net_Folder at(::fcntl(base.Fd(), F_DUPFD_CLOEXEC, 0));
    if (!at.Is_Open()) return Net_Folder_Status::Not_Made;
    for (const std::string& part : parts) {
        if (::mkdirat(at.Fd(), part.c_str(), 0755) == 0) {
            if (record) record->Add(at, part);
        } else if (errno != EEXIST) {
            struct stat st {};
            if (::fstatat(at.Fd(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
                return Net_Folder_Status::Refused;
            }
            return Net_Folder_Status::Not_Made;
        }
        Net_Folder next(Open_Below(at.Fd(), part));
        if (!next.Is_Open()) {
            return errno == ELOOP || errno == ENOTDIR ? Net_Folder_Status::Refused
                                                      : Net_Folder_Status::Not_Made;
        }
        at = std::move(next);
    }
    made = std::move(at);
    return Net_Folder_Status::Made;
}

bool Net_Exists_At(const Net_Folder& base, std::string_view relative) {
    std::vector<std::string> parts;
    if (!base.Is_Open() || !Split_Parts(relative, parts)) return false;
    if (parts.empty()) return true; // the folder itself
    Net_Folder at(::fcntl(base.Fd(), F_DUPFD_CLOEXEC, 0));
    for (std::size_t k = 0; at.Is_Open() && k + 1 < parts.size(); ++k)
        at = Net_Folder(Open_Below(at.Fd(), parts[k]));
    struct stat st {};
    return at.Is_Open() && ::fstatat(at.Fd(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

std::int64_t Net_Free_Space(const Net_Folder& folder) {
    struct statvfs fs {};
    if (!folder.Is_Open() || ::fstatvfs(folder.Fd(), &fs) != 0) return -1;
    return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

Net_Temp_File::Net_Temp_File(const std::string& folder, unsigned mode)
    : folder_fd_(AT_FDCWD), prefix_(folder) {
    Open(mode);
}

Net_Temp_File::Net_Temp_File(const Net_Folder& folder, unsigned mode) : folder_fd_(folder.Fd()) {
    if (folder.Is_Open()) Open(mode);
}

void Net_Temp_File::Open(unsigned mode) {
    std::random_device random;
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".veqnet-%08x%08x", random(), random());
        path_ = prefix_ + name;
        fd_ = ::openat(folder_fd_, path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) path_.clear();
}

Net_Temp_File::~Net_Temp_File() { Discard(); }

bool Net_Temp_File::Flush() {
    if (used_ > 0 && !failed_) failed_ = !Write_All(fd_, buffer_.data(), used_);
    used_ = 0;
    return !failed_;
}

bool Net_Temp_File::Write(const void* data, std::size_t size) {
    if (fd_ < 0 || failed_) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (buffer_.empty()) buffer_.resize(Write_Buffer_Size);
    if (used_ + size > buffer_.size() && !Flush()) return false;
    if (size >= buffer_.size()) {
        failed_ = !Write_All(fd_, bytes, size);
        return !failed_;
    }
    std::memcpy(buffer_.data() + used_, bytes, size);
    used_ += size;
    return true;
}

bool Net_Temp_File::Close() {
    if (fd_ < 0) return false;
    const bool flushed = Flush();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    failed_ = failed_ || !flushed || !closed;
    return !failed_;
}

bool Net_Temp_File::Commit(const std::string& path) {
    if (path_.empty() || (fd_ >= 0 && !Close()) || failed_) return false;
    if (::renameat(folder_fd_, path_.c_str(), folder_fd_, path.c_str()) != 0) return false;
    path_.clear();
    return true;
}

void Net_Temp_File::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!path_.empty()) ::unlinkat(folder_fd_, path_.c_str(), 0);
    path_.clear();
}
