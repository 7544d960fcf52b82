// What the library's unit tests share: a progress sink that records every call, a connection over one
// end of a socket pair whose other end the test writes crafted frames into and reads back, frame and
// field builders, and a temporary folder that can list every path below it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "netclient/net_connection.h"
#include "netclient/veq_net_dialogs.h"

class Recording_Sink : public VEQ_Progress_Dialog {
public:
    Recording_Sink() { ready = 1; }
    void AddTransferred(std::int32_t bytes) override {
        Note([&] { transferred.push_back(bytes); });
    }
    void JobEnded() override {
        Note([&] { ++ended; });
    }
    std::int32_t NotifyCaller(std::int32_t message, const std::string& parameter) override {
        Note([&] { notified.push_back(std::to_string(message) + " " + parameter); });
        return 0;
    }
    void ShowError(const std::string& text) override {
        Note([&] { errors.push_back(text); });
    }
    void BeginFile(const std::string& name, std::int64_t size) override {
        Note([&] { files.push_back(name + " " + std::to_string(size)); });
    }
    void SetTotal(std::int64_t size) override {
        Note([&] { totals.push_back(size); });
    }
    void SetStatusText(const std::string&, const std::string&) override {}
    void Run_Modal() override {}
    void Show_Modeless() override {}

    std::vector<std::int32_t> transferred;
    std::vector<std::int64_t> totals;
    std::vector<std::string> files, errors, notified;
    int ended = 0;

private:
    template <class F> void Note(F f) {
        std::lock_guard<std::mutex> lock(lock_);
        f();
    }
    std::mutex lock_;
};

// Bytes of a record or a frame, built field by field.
class Bytes {
public:
    explicit Bytes(std::size_t size = 0) : data(size, 0) {}
    Bytes& I32(std::size_t at, std::int32_t v) {
        for (int k = 0; k < 4; ++k)
            data[at + k] = static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * k));
        return *this;
    }
    Bytes& I64(std::size_t at, std::int64_t v) {
        for (int k = 0; k < 8; ++k)
            data[at + k] = static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * k));
        return *this;
    }
    Bytes& Text(std::size_t at, const std::string& text) {
        std::copy(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
        return *this;
    }
    std::vector<unsigned char> data;
};

inline std::int32_t Le32(const unsigned char* p) {
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= std::uint32_t{p[k]} << (8 * k);
    return static_cast<std::int32_t>(u);
}

// A listening socket on 127.0.0.1 at a port the system picks; its descriptor, and the port in `port`.
inline int Listen_On_Loopback(int& port, int flags = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | flags, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length) != 0) {
        ADD_FAILURE() << "no listening socket on 127.0.0.1";
    }
    port = ntohs(at.sin_port);
    return fd;
}

// One connection of the library over a socket pair; the test plays the server on `peer`.
class Pair_Test : public ::testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        peer = fds[1];
        sent.clear();
        // Room for every crafted reply a test writes before the library reads.
        const int size = 8 << 20;
        ::setsockopt(peer, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        ::setsockopt(fds[0], SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        Net_Timeouts timeouts;
        timeouts.Receive_Ms = 2000;
        timeouts.Send_Ms = 2000;
        connection = std::make_unique<Net_Connection>(fds[0], timeouts);
        // What the library sends is read at once, so that it never waits for room.
        reader = std::thread([this] {
            unsigned char buffer[65536];
            ssize_t n;
            while ((n = ::read(peer, buffer, sizeof buffer)) > 0) sent.insert(sent.end(), buffer, buffer + n);
        });
    }
    void TearDown() override {
        connection.reset();
        if (reader.joinable()) reader.join();
        if (peer >= 0) ::close(peer);
    }
    // Writes raw bytes as the server; false once the library has shut the connection.
    bool Raw(const std::vector<unsigned char>& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::send(peer, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += static_cast<std::size_t>(n);
        }
        return true;
    }
    void Length(std::uint32_t length) { Raw(Bytes(4).I32(0, static_cast<std::int32_t>(length)).data); }
    // One frame holding the bytes.
    void Frame(const std::vector<unsigned char>& payload) {
        Length(static_cast<std::uint32_t>(payload.size()));
        Raw(payload);
    }
    void Frame(const Bytes& payload) { Frame(payload.data); }
    void Reply(std::int32_t kind, std::int32_t code) { Frame(Bytes(12).I32(4, kind).I32(8, code)); }
    // The server sends nothing more.
    void End_Replies() { ::shutdown(peer, SHUT_WR); }
    // Every frame the library sent, as payloads; the library's end is closed for it.
    std::vector<std::vector<unsigned char>> Frames_Sent() {
        if (connection) connection->Flush();
        connection.reset();
        if (reader.joinable()) reader.join();
        std::vector<std::vector<unsigned char>> frames;
        std::size_t at = 0;
        while (at + 4 <= sent.size()) {
            const auto length = static_cast<std::size_t>(static_cast<std::uint32_t>(Le32(sent.data() + at)));
            if (at + 4 + length > sent.size()) break;
            frames.emplace_back(sent.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                sent.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
            at += 4 + length;
        }
        return frames;
    }

    int peer = -1;
    std::unique_ptr<Net_Connection> connection;
    std::thread reader;
    std::vector<unsigned char> sent;
};

// A fresh temporary folder (ending with '/'), removed afterwards.
class Scratch_Folder {
public:
    Scratch_Folder() {
        char pattern[] = "/tmp/quelm_netlib_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path = made ? std::string(made) + "/" : std::string();
    }
    ~Scratch_Folder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    Scratch_Folder(const Scratch_Folder&) = delete;
    Scratch_Folder& operator=(const Scratch_Folder&) = delete;

    // Every path below the folder, relative, sorted; folders end with '/'.
    std::vector<std::string> Tree() const {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            std::string relative = entry.path().string().substr(path.size());
            if (entry.is_directory() && !entry.is_symlink()) relative += '/';
            paths.push_back(relative);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    std::string path;
};
