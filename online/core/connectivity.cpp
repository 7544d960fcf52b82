/*
 * Finds out whether an IPv4 host answers, by an ICMP echo or a TCP connect, and tries a list of
 * named hosts the same way. Ping_Probe opens the socket and picks the method; the echo and connect
 * routines then end in Ping_Answered or Ping_Silent, which fill the result and its log lines.
 * Waits are measured against a fixed deadline on the steady clock, so interruptions and stray
 * packets do not lengthen them. Probes take their settings from a request and collect text in the
 * result, while the separate log functions do the writing, which lets a probe run on another
 * thread.
 */
#include "online/core/connectivity.h"

#include "platform/log.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <linux/errqueue.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace {

using Ping_Clock = std::chrono::steady_clock;

struct Ping_Text_Row {
    int Code;
    const char* Text;
};

// Ping_Status_Text looks rows up by equal code, so gaps and order do not matter, but each
// PING_CODE constant needs a row with its number or its text becomes the unknown one.
constexpr Ping_Text_Row PING_TEXTS[] = {
    {0, "The status was success."},
    {500, "ping timeout"},
    {11001, "The reply buffer was too small."},
    {11002, "The destination network was unreachable."},
    {11003, "The destination host was unreachable."},
    {11004, "The destination protocol was unreachable."},
    {11005, "The destination port was unreachable."},
    {11006, "Insufficient IP resources were available."},
    {11007, "A bad IP option was specified."},
    {11008, "A hardware error occurred."},
    {11009, "The packet was too big."},
    {11010, "The request timed out."},
    {11011, "A bad request."},
    {11012, "A bad route."},
    {11013, "The time to live (TTL) expired in transit."},
    {11014, "The time to live expired during fragment reassembly."},
    {11015, "A parameter problem."},
    {11016, "Datagrams are arriving too fast to be processed and datagrams may have been discarded."},
    {11017, "An IP option was too big."},
    {11018, "A bad destination."},
    {11019, "ip addr deleted"},
    {11020, "ip spec mtu change"},
    {11021, "ip mtu_change"},
    {11022, "ip unload"},
    {11023, "ip addr added"},
    {11050, "A general failure. This error can be returned for some malformed ICMP packets."},
    {11255, "ip pending"},
};

// A socket closed whatever happens.
struct Ping_Socket {
    // A negative value means no socket, and the destructor then closes nothing. The struct owns
    // the descriptor and must not be copied, since both copies would close the same number.
    int Fd = -1;
    ~Ping_Socket() {
        if (Fd >= 0) ::close(Fd);
    }
};

std::string Ping_Address_Text(const std::array<std::uint8_t, 4>& a) {
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." +
           std::to_string(a[3]);
}

// The port is turned into network byte order, but the address is copied as it stands: its first
// byte is the first number of the dotted form, which is already network order.
sockaddr_in Ping_Socket_Address(const std::array<std::uint8_t, 4>& a, int port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    std::memcpy(&to.sin_addr, a.data(), 4);
    return to;
}

// The time left until the deadline, in the form poll takes. With 0.3 ms left it gives 1 and not 0,
// and once the deadline has passed it gives 0, never a negative number, which poll would take as
// waiting without limit.
int Ping_Remaining_ms(Ping_Clock::time_point deadline) {
    // Rounded up: a probe never gives up before its time is out.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Ping_Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The status code of a failed TCP connect.
int Ping_Errno_Code(int error) {
    // The ICMP echo uses this mapping too, for the errno of a sendto that failed.
    switch (error) {
    case ECONNREFUSED:
        return PING_CODE_PORT_UNREACHABLE;
    case EHOSTUNREACH:
        return PING_CODE_HOST_UNREACHABLE;
    case ENETUNREACH:
        return PING_CODE_NET_UNREACHABLE;
    case ETIMEDOUT:
        return PING_CODE_TIMED_OUT;
    default:
        return PING_CODE_GENERAL_FAILURE;
    }
}

// Records an answer, good or bad. The round trip runs from start to this call, so it has to be
// called as soon as the answer is in; parts of a millisecond are cut off, and 0.9 ms is logged as
// 0 mSec.
void Ping_Answered(Ping_Result& result, const std::array<std::uint8_t, 4>& from, int status, int code,
                   Ping_Clock::time_point start) {
    result.Status = status;
    result.Code = code;
    result.Round_Trip_ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Ping_Clock::now() - start).count());
    result.Log.push_back(Ping_Address_Text(from));
    result.Log.push_back(std::to_string(result.Round_Trip_ms) + " mSec");
    result.Log.emplace_back(Ping_Status_Text(code));
}

// Records that no answer came. The errno value goes into the log line as a number while code
// selects the text below it; Round_Trip_ms keeps its 0.
void Ping_Silent(Ping_Result& result, std::string_view label, int error, int code) {
    result.Status = PING_NO_ANSWER;
    result.Code = code;
    result.Log.push_back(std::string(label) + " " + std::to_string(error));
    result.Log.emplace_back(Ping_Status_Text(code));
}

// An ICMP error the kernel queued for the socket: the offender and its type and code. False when
// the queue held nothing of ICMP.
bool Ping_Icmp_Error(int fd, std::array<std::uint8_t, 4>& from, int& code) {
    char data[64];
    // Room for the control messages, which carry the error record and the address behind it. The
    // payload buffer above may be small, as its content is not looked at.
    char control[512];
    sockaddr_in offender{};
    iovec io{data, sizeof data};
    msghdr message{};
    message.msg_name = &offender;
    message.msg_namelen = sizeof offender;
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    if (::recvmsg(fd, &message, MSG_ERRQUEUE | MSG_DONTWAIT) < 0) return false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        // Other control messages can come along with the error, so the loop passes over them until
        // it meets the IP_RECVERR record.
        if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_RECVERR) continue;
        sock_extended_err error{};
        std::memcpy(&error, CMSG_DATA(c), sizeof error);
        // Errors raised by the local system carry another origin. They are skipped, and the
        // function returns false if no ICMP one is found.
        if (error.ee_origin != SO_EE_ORIGIN_ICMP) continue;
        sockaddr_in source{};
        // The sender of the ICMP error, often a router on the way, is stored directly behind the
        // error record. The address recvmsg puts in msg_name is the echo's original destination
        // instead. Both structures are copied out so that the alignment of the control data does
        // not matter.
        std::memcpy(&source, CMSG_DATA(c) + sizeof error, sizeof source);
        std::memcpy(from.data(), &source.sin_addr, 4);
        code = Ping_Icmp_Error_Code(error.ee_type, error.ee_code);
        return true;
    }
    return false;
}

// One echo through an ICMP datagram socket already open; the kernel fills in the identifier and
// the checksum. The request carries no data.
void Ping_Icmp_Echo(int fd, const Ping_Request& request, Ping_Result& result) {
    // IP_RECVERR makes the kernel queue ICMP errors with their details; without it Ping_Icmp_Error
    // would find nothing to read. The TTL allows 32 hops, after which a router may answer with
    // time exceeded, code 11013.
    const int ttl = 32, on = 1;
    ::setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    ::setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
    // Replies reach only the socket that sent the echo; the sequence tells this echo's reply from a
    // late one.
    static std::atomic<std::uint16_t> next_sequence{0};
    // fetch_add gives the old value, so the first echo has sequence 1, and after 65535 the cast
    // wraps to 0. The counter is atomic because probes may run on several threads at once.
    const std::uint16_t sequence = static_cast<std::uint16_t>(next_sequence.fetch_add(1) + 1);
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    echo.un.echo.sequence = htons(sequence);
    const sockaddr_in to = Ping_Socket_Address(request.Address, 0);
    result.Log.push_back("Ping " + Ping_Address_Text(request.Address) + " ICMP echo, time-out " +
                         std::to_string(request.Timeout_ms) + " ms");
    const Ping_Clock::time_point start = Ping_Clock::now();
    const Ping_Clock::time_point deadline = start + std::chrono::milliseconds(request.Timeout_ms);
    if (::sendto(fd, &echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        // errno is saved first, since building the log strings could change it.
        const int error = errno;
        Ping_Silent(result, "IcmpSendEcho Fail", error, Ping_Errno_Code(error));
        return;
    }
    for (;;) {
        // Worked out anew in each round, so a wait resumed after a signal or a foreign packet
        // lasts just for the rest of the time-out.
        const int wait = Ping_Remaining_ms(deadline);
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, wait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // poll returning 0 sets no errno, so ETIMEDOUT is put in its place for the log.
            Ping_Silent(result, "IcmpSendEcho Fail", n < 0 ? errno : ETIMEDOUT, PING_CODE_TIMED_OUT);
            return;
        }
        // poll reports POLLERR without being asked for it. The error queue is read before any
        // reply, and since Ping_Probe opens a new socket for each echo, an ICMP error found there
        // belongs to this echo.
        if ((p.revents & POLLERR) != 0) {
            std::array<std::uint8_t, 4> from{};
            int code = PING_CODE_GENERAL_FAILURE;
            if (Ping_Icmp_Error(fd, from, code)) {
                Ping_Answered(result, from, PING_ERROR_ANSWER, code, start);
                return;
            }
            // Not of ICMP: the pending error is cleared so that the wait goes on.
            int pending = 0;
            socklen_t length = sizeof pending;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length);
        }
        if ((p.revents & POLLIN) != 0) {
            unsigned char reply[256];
            sockaddr_in source{};
            socklen_t length = sizeof source;
            // Does not block if the packet has gone by the time it is read. The source address is
            // kept because the log names the host that replied.
            const ssize_t got = ::recvfrom(fd, reply, sizeof reply, MSG_DONTWAIT,
                                           reinterpret_cast<sockaddr*>(&source), &length);
            // The size is cast to a signed type on purpose: compared as unsigned, a failed read of
            // -1 would count as a huge length and pass. On this kind of socket the data begins
            // with the ICMP header, without an IP header before it.
            if (got >= static_cast<ssize_t>(sizeof(icmphdr))) {
                icmphdr header{};
                std::memcpy(&header, reply, sizeof header);
                if (header.type == ICMP_ECHOREPLY && ntohs(header.un.echo.sequence) == sequence) {
                    std::array<std::uint8_t, 4> from{};
                    std::memcpy(from.data(), &source.sin_addr, 4);
                    Ping_Answered(result, from, PING_ANSWERED, PING_CODE_SUCCESS, start);
                    return;
                }
            }
        }
        // Ends the loop even when unrelated packets keep arriving, because poll with a wait of 0
        // would go on reporting them as ready.
        if (Ping_Remaining_ms(deadline) == 0) {
            Ping_Silent(result, "IcmpSendEcho Fail", ETIMEDOUT, PING_CODE_TIMED_OUT);
            return;
        }
    }
}

// A TCP connect: the handshake completed is the answer, a refusal an error answer.
void Ping_Tcp_Connect(const Ping_Request& request, Ping_Result& result) {
    // Set before anything can fail, so that the result names TCP also when ICMP was tried first or
    // the port is refused.
    result.Method = Ping_Method::Tcp;
    result.Log.push_back("Ping " + Ping_Address_Text(request.Address) + " TCP port " +
                         std::to_string(request.Port) + ", time-out " + std::to_string(request.Timeout_ms) +
                         " ms");
    // Checked here because Ping_Socket_Address cuts the port to 16 bits: 65616 would become port
    // 80 and probe the wrong service.
    if (request.Port < 1 || request.Port > 65535) {
        Ping_Silent(result, "TCP probe Fail", EINVAL, PING_CODE_GENERAL_FAILURE);
        return;
    }
    Ping_Socket s;
    s.Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s.Fd < 0) {
        Ping_Silent(result, "TCP probe Fail", errno, PING_CODE_GENERAL_FAILURE);
        return;
    }
    // Closing sends a reset: the probe leaves no connection waiting behind it.
    const linger abort_on_close{1, 0};
    ::setsockopt(s.Fd, SOL_SOCKET, SO_LINGER, &abort_on_close, sizeof abort_on_close);
    const sockaddr_in to = Ping_Socket_Address(request.Address, request.Port);
    const Ping_Clock::time_point start = Ping_Clock::now();
    const Ping_Clock::time_point deadline = start + std::chrono::milliseconds(request.Timeout_ms);
    int error = 0;
    if (::connect(s.Fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        // The socket does not block, so EINPROGRESS is the normal case and means the handshake is
        // under way. A connect that returns 0 skips this whole block and leaves error at 0.
        if (errno != EINPROGRESS) {
            error = errno;
            // Refused at once is still the host's answer; anything else never left this machine.
            if (error == ECONNREFUSED) {
                Ping_Answered(result, request.Address, PING_ERROR_ANSWER, PING_CODE_PORT_UNREACHABLE, start);
            } else {
                Ping_Silent(result, "TCP probe Fail", error, Ping_Errno_Code(error));
            }
            return;
        }
        // Repeats just for an interrupted poll; a ready socket leaves through the break, and a
        // time-out or failure returns.
        for (;;) {
            pollfd p{s.Fd, POLLOUT, 0};
            const int n = ::poll(&p, 1, Ping_Remaining_ms(deadline));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                Ping_Silent(result, "TCP probe Fail", n < 0 ? errno : ETIMEDOUT, PING_CODE_TIMED_OUT);
                return;
            }
            break;
        }
        socklen_t length = sizeof error;
        // A writable socket does not yet mean a connection, as a failed handshake wakes poll too.
        // SO_ERROR tells them apart: 0 for connected, else the errno of the failure.
        if (::getsockopt(s.Fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    }
    if (error == 0) {
        Ping_Answered(result, request.Address, PING_ANSWERED, PING_CODE_SUCCESS, start);
    } else if (error == ECONNREFUSED || error == EHOSTUNREACH || error == ENETUNREACH) {
        // A reset from the host, or an ICMP error from the way to it.
        Ping_Answered(result, request.Address, PING_ERROR_ANSWER, Ping_Errno_Code(error), start);
    } else {
        Ping_Silent(result, "TCP probe Fail", error, Ping_Errno_Code(error));
    }
}

// Starts run on its own thread, or runs it here if the system can start none. A future from
// std::async waits in its destructor, so a caller that drops it early still blocks until the probe
// ends.
template <class Result, class Run> std::future<Result> Ping_Run_Async(Run run) {
    try {
        return std::async(std::launch::async, run);
    } catch (const std::system_error&) {
        std::promise<Result> done;
        // The work is done before the future is handed out, so a caller that polls it finds it
        // ready at the first look.
        done.set_value(run());
        return done.get_future();
    }
}

// A host entry: a host name or IPv4 address of letters, digits, '-' and '.', not beginning with '-'
// or '.', optionally followed by ":port".
bool Ping_Host_Entry(const std::string& entry, int default_port, std::string& name, int& port) {
    port = default_port;
    name = entry;
    // Splits at the last colon. "host:8080" gives "host" and 8080, while in "a:b:80" the name
    // keeps a colon and is refused by the character check below.
    const std::size_t colon = entry.rfind(':');
    if (colon != std::string::npos) {
        name = entry.substr(0, colon);
        const std::string digits = entry.substr(colon + 1);
        // Five digits at most keep the sum small, 99999 at the highest, so the int cannot overflow
        // before the range check. Leading zeros are accepted: "00080" is port 80.
        if (digits.empty() || digits.size() > 5) return false;
        port = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return false;
    }
    // 253 characters is the longest host name DNS allows in text form.
    if (name.empty() || name.size() > 253 || name[0] == '-' || name[0] == '.') return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '-' && c != '.') return false;
    }
    return true;
}

} // namespace

// The returned view points at string literals, so it stays valid for as long as the program runs.
std::string_view Ping_Status_Text(int code) {
    for (const Ping_Text_Row& row : PING_TEXTS) {
        if (row.Code == code) return row.Text;
    }
    return "unknown  msg returned";
}

int Ping_Icmp_Error_Code(int type, int code) {
    switch (type) {
    case ICMP_DEST_UNREACH:
        switch (code) {
        case ICMP_NET_UNREACH:
        case ICMP_NET_UNKNOWN:
        case ICMP_NET_ANO:
        case ICMP_NET_UNR_TOS:
            return PING_CODE_NET_UNREACHABLE;
        case ICMP_HOST_UNREACH:
        case ICMP_HOST_UNKNOWN:
        case ICMP_HOST_ISOLATED:
        case ICMP_HOST_ANO:
        case ICMP_HOST_UNR_TOS:
        // A packet dropped by a filter counts as an unreachable host, together with the unknown
        // and isolated ones.
        case ICMP_PKT_FILTERED:
            return PING_CODE_HOST_UNREACHABLE;
        case ICMP_PROT_UNREACH:
            return PING_CODE_PROTOCOL_UNREACHABLE;
        case ICMP_PORT_UNREACH:
            return PING_CODE_PORT_UNREACHABLE;
        case ICMP_FRAG_NEEDED:
            return PING_CODE_PACKET_TOO_BIG;
        case ICMP_SR_FAILED:
            return PING_CODE_BAD_ROUTE;
        default:
            return PING_CODE_GENERAL_FAILURE;
        }
    case ICMP_TIME_EXCEEDED:
        // Just the fragment time-out has its own code; any other time exceeded message is taken as
        // expired on the way.
        return code == ICMP_EXC_FRAGTIME ? PING_CODE_TTL_EXPIRED_REASSEMBLY : PING_CODE_TTL_EXPIRED_TRANSIT;
    case ICMP_PARAMETERPROB:
        return PING_CODE_PARAMETER_PROBLEM;
    case ICMP_SOURCE_QUENCH:
        return PING_CODE_SOURCE_QUENCH;
    default:
        return PING_CODE_GENERAL_FAILURE;
    }
}

Ping_Result Ping_Probe(const Ping_Request& request) {
    Ping_Result result;
    if (request.Method == Ping_Method::Tcp) {
        Ping_Tcp_Connect(request, result);
        return result;
    }
    Ping_Socket s;
    s.Fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s.Fd < 0) {
        const int error = errno;
        // A caller that asked for ICMP by name gets the failure and no TCP probe; the fallback
        // below is for Auto.
        if (request.Method == Ping_Method::Icmp) {
            result.Log.push_back("hPort == INVALID_HANDLE_VALUE " + std::to_string(error));
            result.Status = PING_NO_ANSWER;
            result.Code = PING_CODE_GENERAL_FAILURE;
            return result;
        }
        // The system keeps ICMP sockets to privileged groups (net.ipv4.ping_group_range).
        result.Log.push_back("ICMP socket not allowed (" + std::string(std::strerror(error)) +
                             "): TCP probe");
        Ping_Tcp_Connect(request, result);
        return result;
    }
    result.Method = Ping_Method::Icmp;
    Ping_Icmp_Echo(s.Fd, request, result);
    return result;
}

std::future<Ping_Result> Ping_Probe_Async(const Ping_Request& request) {
    // The request is captured by value, so the caller's may go out of scope while the probe still
    // runs.
    return Ping_Run_Async<Ping_Result>([request] { return Ping_Probe(request); });
}

void Ping_Log(const Ping_Result& result) {
    for (const std::string& line : result.Log) Log_Write(line);
}

// Reads exactly four bytes from address, first number first. It logs as well, so unlike Ping_Probe
// it belongs on the log's thread.
void Ping_Host(const std::uint8_t address[4], int& status) {
    Ping_Request request;
    std::memcpy(request.Address.data(), address, 4);
    request.Port = VEQ_Module.Settings.Probe_Port;
    request.Timeout_ms = VEQ_Module.Settings.Probe_Timeout;
    const Ping_Result result = Ping_Probe(request);
    Ping_Log(result);
    status = result.Status;
}

bool Ping_Request_For_Check_Host(const VEQ_Settings_Record& settings, Ping_Request& request,
                                 std::string& failure) {
    const std::string host(settings.VPN_Check_Host.View());
    in_addr address{};
    // inet_pton accepts just the dotted form of four numbers and looks up no names. On failure
    // request is left as it was, and on success failure is.
    if (host.empty() || ::inet_pton(AF_INET, host.c_str(), &address) != 1) {
        failure = host.empty() ? "VPN_Check_Host not configured" : "VPN_Check_Host not an IPv4 address";
        return false;
    }
    // Starts from a fresh request so that nothing the caller left in it survives, and the method
    // is back to Auto.
    request = Ping_Request{};
    std::memcpy(request.Address.data(), &address, 4);
    request.Port = settings.Probe_Port;
    request.Timeout_ms = settings.Probe_Timeout;
    return true;
}

// Copies what the check needs, so that a run on another thread works from its own data and does
// not read the settings meanwhile.
Internet_Check_Request Internet_Check_Request_From(const VEQ_Settings_Record& settings) {
    Internet_Check_Request request;
    request.Hosts = settings.Internet_Check_Hosts;
    request.Default_Port = settings.Probe_Port;
    request.Timeout_ms = settings.Probe_Timeout;
    return request;
}

Internet_Check_Result Internet_Check_Run(const Internet_Check_Request& request) {
    Internet_Check_Result result;
    // With no hosts the loop below does not run and the result stays 0; this line in the log tells
    // that apart from hosts that failed.
    if (request.Hosts.empty()) result.Log.emplace_back("Internet_Check_Hosts not configured");
    for (const std::string& entry : request.Hosts) {
        std::string name;
        int port = 0;
        if (!Ping_Host_Entry(entry, request.Default_Port, name, port)) {
            result.Log.push_back("Internet check: not a host: " + entry);
            continue;
        }
        addrinfo hints{};
        hints.ai_family = AF_INET;
        // One socket type is asked for because the resolver would otherwise list the same address
        // once per type. No service is passed, as the port comes from the entry.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
            result.Log.push_back("Internet check: " + name + " does not resolve");
            continue;
        }
        Ping_Request ping;
        // The address is copied out before the list is freed, since found points into it.
        std::memcpy(ping.Address.data(), &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, 4);
        ::freeaddrinfo(found);
        ping.Port = port;
        ping.Timeout_ms = request.Timeout_ms;
        ping.Method = request.Method;
        Ping_Result answer = Ping_Probe(ping);
        result.Log.push_back("Internet check: " + entry);
        result.Log.insert(result.Log.end(), answer.Log.begin(), answer.Log.end());
        // Only an answer with an error status rules a host out: one that resolves and stays silent may
        // merely drop echoes at its firewall.
        if (answer.Status != PING_ERROR_ANSWER) {
            result.Result = 1;
            return result;
        }
    }
    return result;
}

std::future<Internet_Check_Result> Internet_Check_Async(const Internet_Check_Request& request) {
    return Ping_Run_Async<Internet_Check_Result>([request] { return Internet_Check_Run(request); });
}

void Internet_Check_Log(const Internet_Check_Result& result) {
    for (const std::string& line : result.Log) Log_Write(line);
}

int Internet_Check() {
    // Runs on the calling thread and logs there, so it must be called on the log's thread. A
    // dialog that may not block uses Internet_Check_Async and Internet_Check_Log instead.
    const Internet_Check_Result result = Internet_Check_Run(Internet_Check_Request_From(VEQ_Module.Settings));
    Internet_Check_Log(result);
    return result.Result;
}
