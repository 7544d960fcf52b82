// Local TCP ports on 127.0.0.1 for the tests of the probes and of what waits on them.
#pragma once

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Three local TCP ports that a probe can meet:
// - listening: a socket that listens and never accepts; the system still completes the handshake;
// - closed: a socket bound but not listening; the system refuses a connection with a reset;
// - silent: a listening socket whose one-place queue another connection already fills, so the
//   system drops every further handshake without a word.
class Probe_Ports {
public:
    Probe_Ports() {
        listening_ = Bound(), closed_ = Bound(), silent_ = Bound();
        ::listen(listening_, 16);
        ::listen(silent_, 0);
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to = Address(Port(silent_));
        connected_ = ::connect(filler_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~Probe_Ports() {
        for (int fd : {listening_, closed_, silent_, filler_}) ::close(fd);
    }
    Probe_Ports(const Probe_Ports&) = delete;
    Probe_Ports& operator=(const Probe_Ports&) = delete;

    bool Ready() const { return listening_ >= 0 && closed_ >= 0 && silent_ >= 0 && connected_; }
    int Listening() const { return Port(listening_); }
    int Closed() const { return Port(closed_); }
    int Silent() const { return Port(silent_); }

private:
    static sockaddr_in Address(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    static int Bound() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = Address(0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return -1;
        return fd;
    }
    static int Port(int fd) {
        sockaddr_in a{};
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        return ntohs(a.sin_port);
    }
    int listening_ = -1, closed_ = -1, silent_ = -1, filler_ = -1;
    bool connected_ = false;
};
