/*
 * Checks the network probes against real sockets on the loopback, and the decisions built on them.
 * Probe_Ports supplies a listening, a closed and a silent port, which lead to an answer, an error
 * answer and no answer. A Ping_Request goes into Ping_Probe, and the result brings back status,
 * code, method and log lines; Internet_Check_Run goes through a list of hosts until one passes.
 * Both also have a form that returns a future. Ping_Host and Internet_Check read the global
 * settings and write to the log, so their tests restore the settings and capture the log.
 */
#include "online/core/connectivity.h"

#include "platform/log.h"
#include "tests/online/core/probe_ports.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Probe_Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::array<std::uint8_t, 4> LOOPBACK = {127, 0, 0, 1};

// Whether this system lets the test's user open an ICMP datagram socket.
bool Probe_Icmp_Allowed() {
    // A datagram socket needs no raw socket rights, but the system may still refuse it. The ICMP
    // test therefore chooses its expectations at run time.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// rfind with position 0 can match just at the start of a line, so a text further along in a line
// does not count.
bool Probe_Logged(const std::vector<std::string>& log, std::string_view start) {
    for (const std::string& line : log)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

// A probe of the loopback.
Ping_Request Probe_Request(int port, int timeout_ms, Ping_Method method = Ping_Method::Tcp) {
    Ping_Request request;
    request.Address = LOOPBACK;
    request.Port = port;
    request.Timeout_ms = timeout_ms;
    request.Method = method;
    return request;
}

// The steady clock is not moved by changes of the system time. Fractions are cut off, so 399.9 ms
// reads as 399.
long Probe_Elapsed_ms(Probe_Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Probe_Clock::now() - start).count());
}

// Every status text as the log shows it, and the text of a code the table does not hold.
TEST(Ping_Status_Text, CodesGiveTheirTextsAndOthersTheUnknownText) {
    struct Case {
        int Code;
        std::string_view Text;
    } cases[] = {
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
        {11024, "unknown  msg returned"},
        {-1, "unknown  msg returned"},
        {1, "unknown  msg returned"},
    };
    // The last entries of the table lie beside known codes: 11024 follows 11023, and -1 and 1
    // surround 0. They must not borrow a neighbour's text. The two blanks in the unknown text
    // belong to it.
    for (const Case& c : cases) EXPECT_EQ(Ping_Status_Text(c.Code), c.Text) << c.Code;
}

// Type 3 is destination unreachable, and its code picks the status: 4, fragmentation needed,
// becomes packet too big, and 5, source route failed, becomes bad route. A code without an entry,
// such as 99, gives the general failure 11050. Types 11, 12 and 4 are time exceeded, parameter
// problem and source quench; a redirect, type 5, has no status of its own.
TEST(Ping_Icmp_Error_Code, ErrorMessagesGiveTheirStatusCodes) {
    struct Case {
        int Type, Code, Status_Code;
    } cases[] = {
        {3, 0, 11002},  {3, 1, 11003},  {3, 2, 11004},  {3, 3, 11005},  {3, 4, 11009},
        {3, 5, 11012},  {3, 13, 11003}, {3, 99, 11050}, {11, 0, 11013}, {11, 1, 11014},
        {12, 0, 11015}, {4, 0, 11016},  {5, 1, 11050},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ping_Icmp_Error_Code(c.Type, c.Code), c.Status_Code) << c.Type << "/" << c.Code;
}

// A refused connection is also an answer from the host, so the closed port gives an error answer
// with the code for an unreachable port, while silence gives the code for a timed-out request.
TEST(Ping_Probe, OnlyAnAnswerWithinTheTimeLimitCounts) {
    Probe_Ports ports;
    ASSERT_TRUE(ports.Ready());
    struct Case {
        const char* Port_Kind;
        int Port, Status, Code;
    } cases[] = {
        {"listening", ports.Listening(), PING_ANSWERED, 0},
        {"closed", ports.Closed(), PING_ERROR_ANSWER, 11005},
        {"silent", ports.Silent(), PING_NO_ANSWER, 11010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Port_Kind);
        const Probe_Clock::time_point start = Probe_Clock::now();
        const Ping_Result result = Ping_Probe(Probe_Request(c.Port, 300));
        // The limit of the probe is 300 ms. The other 500 ms allow for a busy machine, yet a probe
        // that waited for the system's own connection time-out would still fail here.
        EXPECT_LT(Probe_Elapsed_ms(start), 800);
        EXPECT_EQ(result.Status, c.Status);
        EXPECT_EQ(result.Code, c.Code);
        EXPECT_EQ(result.Method, Ping_Method::Tcp);
        // The log names the target and, on a line of its own, the text of the status code.
        EXPECT_TRUE(Probe_Logged(result.Log, "Ping 127.0.0.1 TCP port " + std::to_string(c.Port)));
        EXPECT_TRUE(Probe_Logged(result.Log, Ping_Status_Text(c.Code)));
    }
}

TEST(Ping_Probe, IcmpWhereTheSystemAllowsItElseTheTcpProbe) {
    Probe_Ports ports;
    ASSERT_TRUE(ports.Ready());
    // The closed port tells the methods apart: a TCP probe is refused there, while an echo does
    // not depend on a port.
    const Ping_Result icmp = Ping_Probe(Probe_Request(ports.Closed(), 500, Ping_Method::Icmp));
    const Ping_Result automatic = Ping_Probe(Probe_Request(ports.Closed(), 500, Ping_Method::Auto));
    if (Probe_Icmp_Allowed()) {
        // The loopback answers an echo whatever its ports do.
        EXPECT_EQ(icmp.Status, PING_ANSWERED);
        EXPECT_EQ(automatic.Status, PING_ANSWERED);
        EXPECT_EQ(automatic.Method, Ping_Method::Icmp);
        EXPECT_TRUE(Probe_Logged(automatic.Log, "127.0.0.1"));
    } else {
        // Without a socket, a probe that asks for ICMP reports no answer and does not switch to
        // TCP; Auto does switch.
        EXPECT_EQ(icmp.Status, PING_NO_ANSWER);
        EXPECT_TRUE(Probe_Logged(icmp.Log, "hPort == INVALID_HANDLE_VALUE"));
        EXPECT_EQ(automatic.Status, PING_ERROR_ANSWER); // the closed port's reset
        EXPECT_EQ(automatic.Method, Ping_Method::Tcp);
        EXPECT_TRUE(Probe_Logged(automatic.Log, "ICMP socket not allowed"));
    }
}

TEST(Ping_Probe, TheAsynchronousFormLeavesTheCallerFreeAndEndsWithinItsLimit) {
    Probe_Ports ports;
    ASSERT_TRUE(ports.Ready());
    const Probe_Clock::time_point start = Probe_Clock::now();
    std::future<Ping_Result> pending = Ping_Probe_Async(Probe_Request(ports.Silent(), 400));
    EXPECT_LT(Probe_Elapsed_ms(start), 100);
    // A task deferred until get() would report deferred here, so the timeout shows that the probe
    // is running on its own.
    EXPECT_EQ(pending.wait_for(0s), std::future_status::timeout);
    // Checked with ASSERT because get() below would block for as long as the probe is not
    // finished.
    ASSERT_EQ(pending.wait_for(2s), std::future_status::ready);
    // The start was taken before the launch, so the measured time covers the full limit of 400 ms.
    // Less would mean that the probe gave up early.
    EXPECT_GE(Probe_Elapsed_ms(start), 400);
    const Ping_Result result = pending.get();
    EXPECT_EQ(result.Status, PING_NO_ANSWER);

    // The lines reach the log only when the caller writes them.
    std::vector<std::string> log;
    Log_Capture(&log);
    Ping_Log(result);
    // The capture was given the address of log, so it has to end before log goes out of scope.
    Log_Capture(nullptr);
    EXPECT_EQ(log, result.Log);
}

TEST(Ping_Host, TheSettingsPortAndTimeOutAndTheLog) {
    Probe_Ports ports;
    ASSERT_TRUE(ports.Ready());
    // The settings are global, so a copy is kept and put back before the expectations run.
    const VEQ_Settings_Record kept = VEQ_Module.Settings;
    VEQ_Module.Settings.Probe_Port = ports.Listening();
    VEQ_Module.Settings.Probe_Timeout = 500;
    std::vector<std::string> log;
    Log_Capture(&log);
    const std::uint8_t address[4] = {127, 0, 0, 1};
    // -7 is no expected outcome, so it shows up if Ping_Host leaves the status unwritten.
    int status = -7;
    Ping_Host(address, status);
    Log_Capture(nullptr);
    VEQ_Module.Settings = kept;
    EXPECT_EQ(status, PING_ANSWERED);
    EXPECT_TRUE(Probe_Logged(log, "127.0.0.1"));
    EXPECT_TRUE(Probe_Logged(log, "The status was success."));
}

// A host name is not resolved here and fails like an empty text, an address with three parts or
// one with 400, which does not fit a byte. The port and time limit come from the settings, and a
// failure leaves its reason in the last argument.
TEST(Ping_Request_For_Check_Host, OnlyAnIPv4AddressIsProbed) {
    struct Case {
        const char* Host;
        bool Usable;
        std::array<std::uint8_t, 4> Address;
    } cases[] = {
        {"10.20.30.40", true, {10, 20, 30, 40}},
        {"", false, {}},
        {"vpn.velquon.example", false, {}},
        {"10.20.30", false, {}},
        {"10.20.30.400", false, {}},
    };
    VEQ_Settings_Record settings;
    settings.Probe_Port = 9901;
    settings.Probe_Timeout = 700;
    for (const Case& c : cases) {
        settings.VPN_Check_Host.Set(c.Host);
        // A fresh request and reason for each entry keep values of the previous one from passing
        // the checks.
        Ping_Request request;
        std::string failure;
        EXPECT_EQ(Ping_Request_For_Check_Host(settings, request, failure), c.Usable) << c.Host;
        if (c.Usable) {
            EXPECT_EQ(request.Address, c.Address);
            EXPECT_EQ(request.Port, 9901);
            EXPECT_EQ(request.Timeout_ms, 700);
        } else {
            EXPECT_FALSE(failure.empty());
        }
    }
}

// A host passes if it answers or if it resolves and stays silent; a refusal, a name that does not
// resolve and a malformed entry send the check on to the next host. An empty list gives 0. Ports
// have to lie between 1 and 65535, so 0, 70000 and x are rejected. Names under .invalid are
// reserved and do not resolve, which keeps these entries independent of the network.
TEST(Internet_Check, AHostThatResolvesPassesUnlessItAnswersWithAnError) {
    Probe_Ports ports;
    ASSERT_TRUE(ports.Ready());
    const std::string closed = "localhost:" + std::to_string(ports.Closed());
    const std::string silent = "localhost:" + std::to_string(ports.Silent());
    const std::string listening = "localhost:" + std::to_string(ports.Listening());
    struct Case {
        const char* Name;
        std::vector<std::string> Hosts;
        int Result;
    } cases[] = {
        {"the last one answers", {closed, "no-such-host.invalid", "bad host!", "-x", listening}, 1},
        {"resolves but never answers", {silent}, 1},
        {"refused, then silent", {closed, silent}, 1},
        {"refused", {closed}, 0},
        {"does not resolve", {"no-such-host.invalid"}, 0},
        {"a host without a port takes the default port", {"127.0.0.1"}, 1},
        {"a port that is no port", {"localhost:0", "localhost:70000", "localhost:x"}, 0},
        {"none listed", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Internet_Check_Request request;
        request.Hosts = c.Hosts;
        request.Default_Port = ports.Listening();
        request.Timeout_ms = 300;
        request.Method = Ping_Method::Tcp;
        const Internet_Check_Result result = Internet_Check_Run(request);
        EXPECT_EQ(result.Result, c.Result);
    }

    // Every host tried before the one that passed is in the log, the passing one last.
    Internet_Check_Request request;
    // The silent host would pass as well, but it stands behind the listening one and must not be
    // tried.
    request.Hosts = {closed, "no-such-host.invalid", "bad host!", listening, silent};
    request.Timeout_ms = 300;
    request.Method = Ping_Method::Tcp;
    const Internet_Check_Result result = Internet_Check_Run(request);
    EXPECT_EQ(result.Result, 1);
    EXPECT_TRUE(Probe_Logged(result.Log, "Internet check: " + closed));
    EXPECT_TRUE(Probe_Logged(result.Log, "Internet check: no-such-host.invalid does not resolve"));
    EXPECT_TRUE(Probe_Logged(result.Log, "Internet check: not a host: bad host!"));
    EXPECT_TRUE(Probe_Logged(result.Log, "Internet check: " + listening));
    // No line for the silent host shows that the check stopped at the first one that passed.
    EXPECT_FALSE(Probe_Logged(result.Log, "Internet check: " + silent));
}

TEST(Internet_Check, TheSettingsListAndTheLog) {
    Probe_Ports ports;
    ASSERT_TRUE(ports.Ready());
    // Kept for the whole test, since the loop below changes the host list on each pass.
    const VEQ_Settings_Record kept = VEQ_Module.Settings;
    VEQ_Module.Settings.Probe_Timeout = 300;
    struct Case {
        std::vector<std::string> Hosts;
        int Result;
    } cases[] = {
        {{"no-such-host.invalid", "localhost:" + std::to_string(ports.Listening())}, 1},
        {{"no-such-host.invalid"}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        VEQ_Module.Settings.Internet_Check_Hosts = c.Hosts;
        std::vector<std::string> log;
        Log_Capture(&log);
        EXPECT_EQ(Internet_Check(), c.Result);
        Log_Capture(nullptr);
        // The log gets at least one line in each case, even with no hosts listed.
        EXPECT_FALSE(log.empty());
    }
    VEQ_Module.Settings = kept;

    // The asynchronous form gives the same answer.
    Internet_Check_Request request;
    // No time limit is set here, so the request keeps its default. The listening port answers at
    // once, and the 5 s wait below is just an upper bound.
    request.Hosts = {"localhost:" + std::to_string(ports.Listening())};
    request.Method = Ping_Method::Tcp;
    std::future<Internet_Check_Result> pending = Internet_Check_Async(request);
    ASSERT_EQ(pending.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(pending.get().Result, 1);
}

} // namespace
