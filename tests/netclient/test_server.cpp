#include "test_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Net_Test {

void Put_I32(std::string& record, std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) record.at(at + i) = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void Put_I64(std::string& record, std::size_t at, std::int64_t value) {
    const auto u = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) record.at(at + i) = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void Put_Text(std::string& record, std::size_t at, std::size_t field, std::string_view text) {
    const std::size_t n = std::min(field, text.size());
    record.replace(at, n, text.substr(0, n));
}

std::int32_t Get_I32(std::string_view record, std::size_t at) {
    if (at + 4 > record.size()) return 0;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= std::uint32_t(static_cast<unsigned char>(record[at + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::int64_t Get_I64(std::string_view record, std::size_t at) {
    if (at + 8 > record.size()) return 0;
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= std::uint64_t(static_cast<unsigned char>(record[at + i])) << (8 * i);
    return static_cast<std::int64_t>(u);
}

std::string Get_Text(std::string_view record, std::size_t at, std::size_t field) {
    if (at >= record.size()) return {};
    std::string_view f = record.substr(at, field);
    return std::string(f.substr(0, f.find('\0')));
}

std::string Reply_Header(std::int32_t kind, std::int32_t code) {
    std::string r(REPLY_HEADER_SIZE, '\0');
    Put_I32(r, 4, kind);
    Put_I32(r, 8, code);
    return r;
}

std::string Count_Header(std::int32_t count) {
    std::string r(COUNT_HEADER_SIZE, '\0');
    Put_I32(r, 8, count);
    return r;
}

std::string Case_Ex_Record(const Case_Row& row) {
    std::string r(CASE_EX_RECORD_SIZE, '\0');
    Put_I32(r, 8, row.CaseID);
    Put_Text(r, 12, 256, row.CaseName);
    Put_I32(r, 268, row.CaseKind);
    Put_Text(r, 272, 20, row.StartTime);
    Put_Text(r, 292, 20, row.EndTime);
    Put_I32(r, 312, row.Progress);
    Put_I32(r, 316, row.CaseState);
    Put_I32(r, 320, row.ServerValue);
    Put_I32(r, 324, row.DataSize);
    Put_I32(r, 328, row.CaseOption);
    Put_Text(r, 332, 256, row.Message);
    return r;
}

std::string Case_Record(std::int32_t id, std::int32_t v1, std::int32_t v2, std::int32_t v3,
                        std::string_view name) {
    std::string r(CASE_RECORD_SIZE, '\0');
    Put_I32(r, 8, id);
    Put_I32(r, 12, v1);
    Put_I32(r, 16, v2);
    Put_I32(r, 20, v3);
    Put_Text(r, 24, 256, name);
    return r;
}

std::string Download_Header(std::int32_t count, std::int64_t total) {
    std::string r(DOWNLOAD_HEADER_SIZE, '\0');
    Put_I32(r, 8, count);
    Put_I64(r, 16, total);
    return r;
}

std::string File_Record(std::int64_t size, std::string_view name) {
    std::string r(FILE_RECORD_SIZE, '\0');
    Put_I64(r, 8, size);
    Put_Text(r, 16, 256, name);
    return r;
}

std::string File_Header(std::string_view name, std::int64_t size) {
    std::string r(FILE_HEADER_SIZE, '\0');
    Put_Text(r, 0, 256, name);
    Put_I64(r, 256, size);
    return r;
}

Request Parse_Request(std::string_view payload) {
    Request r;
    r.Raw = std::string(payload);
    r.Lead = Get_I32(payload, 0);
    r.Kind = Get_I32(payload, 4);
    r.UserName = Get_Text(payload, 8, 40);
    r.Password = Get_Text(payload, 48, 12);
    r.UserID = Get_Text(payload, 60, 20);
    if (r.Kind == REQ_START) {
        r.CaseKind = Get_I32(payload, 80);
        r.CaseName = Get_Text(payload, 84, 256);
        r.CaseOption = Get_I32(payload, 340);
        r.Total = Get_I64(payload, 344);
    } else {
        r.CaseID = Get_I32(payload, 80);
        if (r.Kind == REQ_DOWNLOAD) r.UserID_Again = Get_Text(payload, 84, 20);
    }
    return r;
}

// Period 251 (a prime), so the pattern never lines up with frame or block lengths.
unsigned char Pattern_Byte(std::int64_t at) { return static_cast<unsigned char>(at % 251); }

namespace {

using Clock = std::chrono::steady_clock;

// Waits for `events` on the socket in short slices, so that a stopping server is noticed.
bool Wait_For(int fd, short events, int timeout_ms, const std::atomic<bool>& stop) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!stop) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, 50);
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
        if (Clock::now() >= end) return false;
    }
    return false;
}

} // namespace

void Session::Read_Exact(char* into, std::size_t size, const char* what) {
    std::size_t got = 0;
    while (got < size) {
        if (pos_ == in_.size()) {
            // Reads what has arrived, up to a buffer's worth, so small frames cost no call each.
            if (!Wait_For(fd_, POLLIN, server_.io_timeout_ms_, server_.stop_))
                throw Session_Ended{std::string("time-out reading ") + what};
            in_.resize(64 * 1024);
            const ssize_t n = ::recv(fd_, in_.data(), in_.size(), 0);
            if (n == 0) throw Session_Ended{std::string("client closed reading ") + what};
            if (n < 0) {
                in_.clear();
                pos_ = 0;
                if (errno == EINTR || errno == EAGAIN) continue;
                throw Session_Ended{std::string("receive failed reading ") + what + ": " +
                                    std::strerror(errno)};
            }
            in_.resize(std::size_t(n));
            pos_ = 0;
            if (server_.keep_content_) {
                std::lock_guard lock(server_.mutex_);
                server_.received_ += in_;
            }
        }
        const std::size_t n = std::min(size - got, in_.size() - pos_);
        std::memcpy(into + got, in_.data() + pos_, n);
        pos_ += n;
        got += n;
    }
}

std::string Session::Receive_Frame(std::size_t limit) {
    char prefix[4];
    Read_Exact(prefix, 4, "a frame length");
    const auto length = static_cast<std::uint32_t>(Get_I32(std::string_view(prefix, 4), 0));
    server_.Record([&] { server_.frames_.push_back(length); });
    if (length > limit) throw Session_Ended{"frame of " + std::to_string(length) + " bytes"};
    std::string payload(length, '\0');
    Read_Exact(payload.data(), length, "a frame");
    return payload;
}

Request Session::Receive_Request() {
    Request r = Parse_Request(Receive_Frame(4096));
    server_.Record([&] { server_.requests_.push_back(r); });
    return r;
}

Upload Session::Receive_Upload() {
    Upload u;
    auto record = [&] { server_.Record([&] { server_.uploads_.push_back(u); }); };
    try {
        u.Raw = Receive_Frame(4096);
        u.Lead = Get_I32(u.Raw, 0);
        u.Kind = Get_I32(u.Raw, 4);
        u.UserID = Get_Text(u.Raw, 8, 20);
        u.CaseName = Get_Text(u.Raw, 28, 256);
        u.Inputs = Get_I32(u.Raw, 284);
        u.Pictures = Get_I32(u.Raw, 296);
        if (u.Raw.size() != UPLOAD_HEADER_SIZE)
            throw Session_Ended{"upload header of " + std::to_string(u.Raw.size()) + " bytes"};
        const std::int64_t files = std::int64_t(u.Inputs) + u.Pictures;
        if (u.Inputs < 0 || u.Pictures < 0 || files > 10000)
            throw Session_Ended{"upload header announces " + std::to_string(files) + " files"};
        for (std::int64_t i = 0; i < files; ++i) {
            Uploaded_File f;
            const std::string header = Receive_Frame(4096);
            f.Header_Frame = header.size();
            f.Name = Get_Text(header, 0, 256);
            f.Size = Get_I64(header, 256);
            u.Files.push_back(f);
            if (header.size() != FILE_HEADER_SIZE)
                throw Session_Ended{"file header of " + std::to_string(header.size()) + " bytes"};
            if (f.Size < 0) throw Session_Ended{"file header with a negative size"};
            Uploaded_File& into = u.Files.back();
            while (into.Received < into.Size) {
                const std::string chunk = Receive_Frame();
                into.Frames.push_back(std::uint32_t(chunk.size()));
                into.Received += std::int64_t(chunk.size());
                if (server_.keep_content_) into.Content += chunk;
                if (into.Received > into.Size) throw Session_Ended{"content past the file's size"};
            }
        }
    } catch (...) {
        record();
        throw;
    }
    record();
    return u;
}

Start_Record Session::Receive_Start() {
    Start_Record s;
    s.Raw = Receive_Frame(4096);
    s.Lead = Get_I32(s.Raw, 0);
    s.Kind = Get_I32(s.Raw, 4);
    s.UserID = Get_Text(s.Raw, 8, 20);
    s.CaseName = Get_Text(s.Raw, 28, 256);
    server_.Record([&] { server_.starts_.push_back(s); });
    return s;
}

void Session::Send_Raw(std::string_view bytes) {
    // Waits (in slices that notice a stopping server) only while the socket is full.
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (server_.stop_) throw Session_Ended{"server stopped sending"};
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (!Wait_For(fd_, POLLOUT, server_.io_timeout_ms_, server_.stop_))
                    throw Session_Ended{"time-out sending"};
                continue;
            }
            throw Session_Ended{std::string("send failed: ") + std::strerror(errno)};
        }
        sent += std::size_t(n);
    }
}

void Session::Send_Length(std::uint32_t length) {
    std::string prefix(4, '\0');
    Put_I32(prefix, 0, static_cast<std::int32_t>(length));
    Send_Raw(prefix);
}

void Session::Send_Frame(std::string_view payload) {
    // Length and payload in one send: the client may read both in one receive.
    std::string frame(4, '\0');
    Put_I32(frame, 0, static_cast<std::int32_t>(payload.size()));
    frame += payload;
    Send_Raw(frame);
}

void Session::Send_Case_List(const std::vector<Case_Row>& rows) {
    Send_Frame(Count_Header(std::int32_t(rows.size())));
    for (const Case_Row& row : rows) Send_Frame(Case_Ex_Record(row));
}

void Session::Send_Content(const Served_File& file, std::size_t chunk) {
    if (file.Pattern_Size < 0) {
        for (std::size_t at = 0; at < file.Content.size(); at += chunk)
            Send_Frame(std::string_view(file.Content).substr(at, chunk));
        return;
    }
    // One pattern block long enough for any chunk at any phase of the period.
    std::string block(chunk + 251, '\0');
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(Pattern_Byte(std::int64_t(i)));
    std::string frame;
    for (std::int64_t at = 0; at < file.Pattern_Size; at += std::int64_t(chunk)) {
        const auto n = std::size_t(std::min<std::int64_t>(std::int64_t(chunk), file.Pattern_Size - at));
        frame.assign(4, '\0');
        Put_I32(frame, 0, std::int32_t(n));
        frame.append(block, std::size_t(at % 251), n);
        Send_Raw(frame);
    }
}

void Session::Send_Download(const std::vector<Served_File>& files, std::size_t chunk) {
    std::int64_t total = 0;
    for (const Served_File& f : files) total += f.Size();
    Send_Frame(Download_Header(std::int32_t(files.size()), total));
    for (const Served_File& f : files) {
        Send_Frame(File_Record(f.Size(), f.Name));
        Send_Frame(File_Header(f.Name, f.Size()));
        Send_Content(f, chunk);
    }
}

bool Session::Wait_For_Close(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    char scratch[4096];
    while (!server_.stop_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        if (!Wait_For(fd_, POLLIN, int(left), server_.stop_)) return false;
        const ssize_t n = ::recv(fd_, scratch, sizeof scratch, 0);
        if (n == 0) return true;
        if (n < 0 && errno != EINTR && errno != EAGAIN) return true; // reset by the client
    }
    return false;
}

void Session::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw Session_Ended{"closed by the script"};
}

Script Serve(Service s) {
    return [s](Session& io) {
        const Request r = io.Receive_Request();
        switch (r.Kind) {
        case REQ_START:
            io.Step(STEP_UPLOAD);
            io.Receive_Upload();
            io.Step(STEP_START);
            io.Receive_Start();
            io.Result(s.Start_Result);
            break;
        case REQ_LIST:
            io.Step(STEP_CASE_LIST);
            io.Send_Case_List(s.Cases);
            io.Result(s.List_Result);
            break;
        case REQ_DOWNLOAD:
            io.Step(STEP_DOWNLOAD);
            io.Send_Download(s.Files, s.Chunk);
            io.Result(s.Download_Result);
            break;
        case REQ_DELETE:
            io.Result(s.Delete_Result);
            break;
        case REQ_CANCEL:
            io.Result(s.Cancel_Result);
            break;
        default:
            io.Result(-100);
        }
    };
}

Test_Server::Test_Server(Script script, int io_timeout_ms)
    : io_timeout_ms_(io_timeout_ms), script_(std::move(script)) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listen_fd_, 4) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        throw std::runtime_error(std::string("test server cannot listen: ") + std::strerror(errno));
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Run(); });
}

Test_Server::~Test_Server() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_fd_ >= 0) ::close(listen_fd_);
}

void Test_Server::Set_Script(Script script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

void Test_Server::Record(const std::function<void()>& change) {
    std::lock_guard lock(mutex_);
    change();
}

void Test_Server::Run() {
    while (!stop_) {
        pollfd p{listen_fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        // Accepted under the lock, so that Wait_Idle never sees the connection neither queued nor busy.
        int fd = -1;
        Script script;
        {
            std::lock_guard lock(mutex_);
            fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            busy_ = true;
            ++connections_;
            script = script_;
        }
        Session session(*this, fd);
        std::string ended;
        try {
            if (script) script(session);
        } catch (const Session_Ended& e) {
            ended = e.What;
        } catch (const std::exception& e) {
            ended = std::string("script failed: ") + e.what();
        }
        // Closes whatever the script left open (a script that closed itself ended with the throw).
        if (ended != "closed by the script") ::close(fd);
        std::lock_guard lock(mutex_);
        if (!ended.empty() && ended != "closed by the script") ended_early_.push_back(ended);
        busy_ = false;
        idle_.notify_all();
    }
}

bool Test_Server::Wait_Idle(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!busy_) {
            // A connection the kernel holds that is not yet accepted counts as busy.
            pollfd p{listen_fd_, POLLIN, 0};
            if (::poll(&p, 1, 0) == 0) return true;
        }
        if (idle_.wait_until(lock, std::min(end, Clock::now() + std::chrono::milliseconds(20))) ==
                std::cv_status::timeout &&
            Clock::now() >= end)
            return false;
    }
}

std::vector<Request> Test_Server::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}
std::vector<Upload> Test_Server::Uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}
std::vector<Start_Record> Test_Server::Starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}
std::vector<std::uint32_t> Test_Server::Frame_Sizes() const {
    std::lock_guard lock(mutex_);
    return frames_;
}
std::vector<std::string> Test_Server::Ended_Early() const {
    std::lock_guard lock(mutex_);
    return ended_early_;
}
int Test_Server::Connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}
std::string Test_Server::All_Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

Unanswering_Listener::Unanswering_Listener() {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listen_fd_, 0) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return;
    // Connects until one no longer completes at once: from then on the queue is full.
    for (int k = 0; k < 8; ++k) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return;
        fillers_.push_back(fd);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) continue;
        pollfd p{fd, POLLOUT, 0};
        if (errno != EINPROGRESS || ::poll(&p, 1, 200) == 0) {
            port_ = ntohs(a.sin_port);
            return;
        }
    }
}

Unanswering_Listener::~Unanswering_Listener() {
    for (int fd : fillers_) ::close(fd);
    if (listen_fd_ >= 0) ::close(listen_fd_);
}

std::uint16_t Unused_Port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    std::uint16_t port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

bool Write_Server_Info(const std::string& folder, std::uint16_t port, unsigned mode) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "serverinfo.dat";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    std::string bytes(8, '\0');
    Put_I32(bytes, 0, port);
    bytes[4] = 127;
    bytes[5] = 0;
    bytes[6] = 0;
    bytes[7] = 1;
    const bool ok = ::fchmod(fd, mode) == 0 && ::write(fd, bytes.data(), bytes.size()) == 8;
    return ::close(fd) == 0 && ok;
}

} // namespace Net_Test
